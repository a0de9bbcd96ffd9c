// The statement codes of the design language: every code a row of the
// statement generator or of the translator takes, under any monitor or data
// base, and the codes both take before their rows. A code outside this list
// is a design error ("STATEMENT KL NOT KNOWN"); a code in it that no row
// takes for the program's monitor and data base is "NOT GENERATED FOR THIS
// PROGRAM'S KIND".
#pragma once

#include <bitset>
#include <string>
#include <string_view>

#include "common/linkage.h"
#include "common/records.h"

namespace vrx {

namespace statement_codes {
// Two characters a code; both statement programs' rows together.
inline constexpr std::string_view kTwoCharacterCodes[] = {
    "EZC1C3C4PTGTFR* ***D*EEJWVORNDLIRYULBIKPAIRNRBNTSIIISGUNSA",
    "M MNMD+D-D+ +R+L+M- -R-L-MX XRXEXM/ /N/L/M% 1C1R1BSCO$F$L$SEEVWNEECTPGDOSRECXQC$D$U$4 DWDUDIGOIFP$",
    "ORNDA#O#EXELPSENB0MCMI+C-CXC/COCNCICUCUPU9THTSXLXTSLXPMFS$$SEMSMRMRHIDLTLUCPCEDSDBACASCSGMPMPURD",
    "RQWQUQDQSQRPIYIRNYNRI\x9b" "APDNDXCLLALBTATBSPSSRICGUEPAGAHACV",
    "AKSKDKFKLKFNLNFFLFFLLLFPLPFGLGFRFCLCFHLHFSLSFMLMDTETRBFXLXGXFACOCCEAXADFPJAFALDLOBUTDGPOFDPNSOSXAX",
    "CACDEPCNC2QOQFQNQGQLQEQPQDQRQXQY1P1TB*K*R*U*V*SYH*C*L*D*P*U*S*A*K*BKDAJ*T*O*DPDZTMTNTZBT9X?SOFRR?RWR",
    "WSRSCF?G?XCMESE-RLEDEAH?PNQQ8X",
};
constexpr bool pairsOnly() {
  for (std::string_view codes : kTwoCharacterCodes)
    if (codes.size() % 2 != 0) return false;
  return true;
}
static_assert(pairsOnly(), "a code list holds two characters a code");
}  // namespace statement_codes

// Whether a statement code (two characters) is one of `codes`, a string of
// two characters a code ("IFORND"). Every statement passes tests like this
// on its way to its row: the pairs are compared in place.
inline bool codeIn(std::string_view code, std::string_view codes) {
  if (code.size() != 2) return false;
  for (std::size_t i = 0; i + 1 < codes.size(); i += 2)
    if (codes[i] == code[0] && codes[i + 1] == code[1]) return true;
  return false;
}

// True for a code some row takes: the listed codes, every code that opens
// with "M" (a MOVE of a figurative constant), "I" or "N" (a condition-name
// test), "+" or "-" followed by a digit, and the blank code of a line that
// goes on from the one before.
inline bool knownStatementCode(std::string_view code) {
  if (code.size() != 2) return false;
  if (code == "  " || code[0] == 'M' || code[0] == 'I' || code[0] == 'N') return true;
  if ((code[0] == '+' || code[0] == '-') && code[1] >= '0' && code[1] <= '9') return true;
  // The translator asks for every statement of a loop body: the list is
  // made a table of the 65,536 character pairs once.
  static const std::bitset<1 << 16> kKnown = [] {
    std::bitset<1 << 16> known;
    for (std::string_view codes : statement_codes::kTwoCharacterCodes)
      for (std::size_t i = 0; i + 1 < codes.size(); i += 2)
        known.set(static_cast<unsigned char>(codes[i]) << 8 | static_cast<unsigned char>(codes[i + 1]));
    return known;
  }();
  return kKnown.test(static_cast<unsigned char>(code[0]) << 8 | static_cast<unsigned char>(code[1]));
}

// The key of the design record a statement comes from, by its source:
// a stored block's line (JLJAT), a loop body's record (JLJAD), a procedure
// line (JLJAB); empty for a statement a generator made up.
inline std::string_view statementRecordKey(const GenLinkage& r) {
  switch (r.ch(RECORD_SOURCE_CODE)) {
    case 'T': return r.text(JLGAT_RECORD_KEY);
    case 'D': return r.text(JLGAD_RECORD_KEY);
    case 'B': return r.text(JLGAB_RECORD_KEY);
    default: return {};
  }
}

inline std::string unknownStatementError(std::string_view code) {
  return "STATEMENT " + std::string(code) + " NOT KNOWN";
}

inline std::string statementNotForKindError(std::string_view code) {
  return "STATEMENT " + std::string(code) + " NOT GENERATED FOR THIS PROGRAM'S KIND";
}

}  // namespace vrx
