// VKR1's walks over the program's design records: the PY table of the
// names the program and the screen programs it calls give, the file usage
// flags of its A2, B2 and C2 records, and the design option scan that hands
// every record after its first A1 record (and the records of the files it
// names) to the statement scanner VKR1E, or to VKR1D when it begins "RT".
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/design_key.h"
#include "frame/header/vkr1.h"
#include "frame/scanner/vkr1e.h"
#include "services/design_skim.h"

namespace vrx {

namespace {

constexpr uint32_t kPyEntries = 15;
constexpr uint32_t kPyEntryLength = 38;

Field pyName(uint32_t n) { return PY_TABLE.entry(n, kPyEntryLength).part(1, 30); }
Field pyOwner(uint32_t n) { return PY_TABLE.entry(n, kPyEntryLength).part(31, 8); }

// Type, name, kind and sequence of the record last read (JLGAB or JLGAD).
struct RecordKey {
  Field type, name, kind, seq;
};
constexpr RecordKey recordKey(const Field& key) {
  return {key.part(1, 1), key.part(2, 8), key.part(10, 2), Field{key.rec, key.off + 11, 3, Enc::Packed}};
}
const RecordKey kJlgab = recordKey(JLGAB_RECORD_KEY);
const RecordKey kJlgad = recordKey(JLGAD_RECORD_KEY);

long long digitsValue(std::string_view s) { return allDigits(s) ? std::stoll(std::string(s)) : 0; }

// An X3 record that optionRecord only hands to the scanner: no conversion
// code, title or control words, no RT.
bool scannerOnly(std::string_view text, bool cobol2) {
  const char a = text[0], b = text[1];
  if (a == 'C' && (b == '1' || b == '3' || b == '4')) return false;
  if (cobol2 && ((a == 'T' && b == 'I') || (a == 'C' && b == 'B'))) return false;
  return a != 'R' || b != 'T';
}

}  // namespace

// The PY table: the program's own PY name, replaced by those of the
// CICS, IMS or ISPF programs its C2 records name, each then qualified by
// its owner's name.
void VKR1::pyTable() {
  lk().clear(FIRST_CALLED_CODE);
  lk().clear(pyName(1));
  if (readOption("PY")) {
    lk().set(PCB_TEXT, optionText(1, 64));
    lk().move(pyOwner(1), kJlgab.name);
    lk().set(pyName(1), optionText(1, 30));
    lk().set(JLGAB_START_SW, 'N');
    call("VKIO    GJLGAB");
    if (lk().blank(JLGAB_FOUND_SW)) lk().set(PY_SECOND_TEXT, optionText(1, 66));
  }
  const bool c2 = readOption("C2");
  lk().set(JLGAB_START_SW, 'N');
  if (!c2) lk().clear(pyName(1));
  while (c2) {
    call("VKRGX");
    lk().set(PROGRAM_PREFIX_COPY, optionText(1, 5));  // MESSAGE-BLOCK-CODE
    if (lk().text(PROGRAM_PREFIX_COPY)[2] == 'C' && isAny(lk().text(FILE_TP_WORD), {"CICS", "IMS", "ISPF"})) {
      if (lk().blank(FIRST_CALLED_CODE)) lk().move(FIRST_CALLED_CODE, CNAME_PREFIX);
      lk().move(keyOwner(JLGAD_KEY), XNAME_PREFIX);  // GNAME-SAVE
      lk().move(keyType(JLGAD_KEY), ACCESS_TYPE_LETTER);
      lk().set(ATTRIBUTE_CODE, "PY");  // LOOKUP-KIND
      call("VKIO    G9X   ");
      const long long count = lk().num(PY_COUNT);
      if (!lk().blank(JLGAD_FOUND_SW) || count >= kPyEntries) break;
      lk().setNum(PY_COUNT, count + 1);
      lk().set(PCB_TEXT, lk().text(JLGAD_TEXT).substr(0, 64));
      lk().set(pyName(count + 1), lk().text(PCB_TEXT).substr(0, 30));
      lk().move(pyOwner(count + 1), kJlgad.name);
    }
    if (lk().num(PY_COUNT) > kPyEntries) break;
    call("VKIO    GJLGAB");
    if (!lk().blank(JLGAB_FOUND_SW)) break;
  }
  for (uint32_t n = 1; n <= kPyEntries; ++n) {
    lk().setNum(PY_COUNT, n);
    if (!lk().blank(pyName(n))) qualifyPyName(n);
    if (lk().blank(pyName(n))) continue;
    lk().set(TEMPLATE_LINE, "%-?");
    lk().move(OPERAND_SLOT_1, pyOwner(n));
    lk().move(OPERAND_SLOT_2, pyName(n));
    call("VKRK5A");
    lk().set(pyName(n), lk().text(TEMPLATE_LINE).substr(0, 30));
  }
  lk().setNum(PY_COUNT, kPyEntries + 1);
}

// A PY name that is the seven-character short name (positions 40-46) of a
// "15" X3 record of the G group becomes that record's 30-character name.
// JLJAD is put back on the record it stood on.
void VKR1::qualifyPyName(uint32_t entry) {
  const Field name = pyName(entry);
  lk().move(JLGAD_KEY_SAVE_1, JLGAD_RECORD_KEY);
  lk().move(JLGAD_KEY_SAVE_2, JLGAD_KEY);
  setDesignKey(lk(), JLGAD_KEY, 'G', lk().text(XNAME_PREFIX), "X3", 0);
  lk().set(JLGAD_START_SW, '1');
  for (;;) {
    call("VKIO    GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    if (!lk().blank(JLGAD_FOUND_SW)) break;
    lk().set(DESIGN_LINE_WORK, lk().text(JLGAD_TEXT).substr(0, 66));  // ALIAS-TEXT
    const std::string_view text = lk().text(JLGAD_TEXT);
    if (text.substr(0, 2) != "15") continue;
    if (lk().text(name) == text.substr(2, 30)) break;
    if (lk().is(name, lk().text(DESIGN_LINE_WORK).substr(39, 7))) {
      lk().set(name, text.substr(2, 30));
      break;
    }
  }
  lk().move(JLGAD_KEY, JLGAD_KEY_SAVE_1);
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  lk().set(JLGAD_START_SW, 'N');
  lk().move(JLGAD_KEY, JLGAD_KEY_SAVE_2);
}

void VKR1::fileUsageAndOptionScan() {
  fileUsageFlags();
  designOptionScan();
}

// What kinds of file access and which generator tables the program uses.
void VKR1::fileUsageFlags() {
  for (std::string_view kind : {"A2", "B2", "C2"})
    forEachRecord(kind, [this] {
      call("VKRGX");
      const std::string_view g = lk().text(GNAME_PREFIX);
      if (g.substr(0, 4) == "VRGT" && g[4] >= 'B' && g[4] <= 'J')
        lk().set(GEN_TABLE_SW.entry(g[4] - 'B' + 1, 1), 'X');
      const std::string_view access = lk().text(ACCESS_KIND);  // ACCESS-KIND-WORD
      if (isAny(access, {"DB", "DBU", "GS", "GI", "FP", "LIST", "DBL", "TV"}))
        lk().set(IDMS_RECORD_SW, 'X');  // DBL-ACCESS-SW
      if (isAny(access, {"SEQ", "TAPE"}) ||
          (siteIs(frame::SiteSetting::Value1) && isAny(access, {"SEQSC", "SEQNC"})))
        lk().set(SEQ_FILE_SW, 'X');
      if (isAny(access, {"GS", "GI"})) lk().set(G_KIND_ACCESS_SW, 'X');
      if (isAny(access, {"TP"})) lk().set(TP_ACCESS_SW, 'X');
    });
}

// Every record of the program after its first A1 record, whatever its
// kind, until the program's group ends. Only the file lists (A2, B2, C2,
// D2) and the X3 records do anything here: the others are only looked at
// (VKIO skims them), and the kind is tested in place, as every statement
// record passes.
void VKR1::designOptionScan() {
  if (!readOption("A1")) return;
  const bool cobol2 = lk().is(DIALECT_OPTION, "COBOL-II.");
  // The program's name in the read key, as the eight bytes every record
  // of its group holds in its own key: compared as one word.
  const char* const owner = lk().bytes(keyOwner(JLGAB_KEY)).data();
  // Only the run's own scanner settles a statement handed to it unsettled.
  const bool scannerSettles = dynamic_cast<VKR1E*>(loader::find("VKR1E")) != nullptr;
  skimDesignRecords(
      lk(), DesignFile::Jljab, returnCode_,
      [&](SkimmedRecord& r) {
        const std::string_view key = r.key();
        std::uint64_t recordOwner, programOwner;
        std::memcpy(&recordOwner, key.data() + kKeyOwnerOffset, sizeof recordOwner);
        std::memcpy(&programOwner, owner, sizeof programOwner);
        if (recordOwner != programOwner || !r.found()) return false;
        const char kind0 = key[kKeyKindOffset], kind1 = key[kKeyKindOffset + 1];
        const bool fileList = kind1 == '2' && (kind0 == 'A' || kind0 == 'B' || kind0 == 'C' || kind0 == 'D');
        if (!fileList && (kind0 != 'X' || kind1 != '3')) return true;
        if (!fileList && scannerSettles && scannerOnly(r.text(), cobol2)) {
          // The scanner settles the record when it needs VKIO there. The
          // statement is the text's first 64 characters (of its 69).
          static_assert(STATEMENT_LINE.len == 64);
          std::memcpy(lk().bytes(STATEMENT_LINE).data(), r.text().data(), STATEMENT_LINE.len);
          lk().bytes(keyType(JLGAD_KEY))[0] = 'M';
          frame::unsettledStatement = &r;
          handToScanner(r.key());
          frame::unsettledStatement = nullptr;
          return true;
        }
        r.settle();
        if (fileList)
          fileListRecord(kind0);
        else
          optionRecord(cobol2);
        return true;
      },
      [this] { call("VKIO    GJLGAB"); });
}

void VKR1::fileListRecord(char kind) {
  if (kind == 'D') lk().set(D2_RECORD_SW, 'X');
  lk().set(LOOP_AUX_COUNT, "00");  // FILE-STEP-COUNT-1
  lk().set(LOOP_NUMBER, "00");     // FILE-STEP-COUNT-2
  fileLookup();
}

// An X3 record of the option scan, in the record area.
void VKR1::optionRecord(bool cobol2) {
  const std::string_view code = optionText(1, 2);
  if (code[0] == 'C' && (code[1] == '1' || code[1] == '3' || code[1] == '4')) {
    lk().set(C_CLASS_SW, 'X');
    // A conversion without a length takes the whole work table, which
    // then holds at least the 500 characters of the default.
    if (isBlank(optionText(33, 34)) && digitsValue(lk().text(C_CLASS_SIZE)) < 500) lk().set(C_CLASS_SIZE, "00500");
    if (!isBlank(optionText(33, 34))) {
      lk().set(ZERO_FILL_FIELD, optionText(33, 4));  // FILLER-LENGTH
      call("VKRK8");
      const std::string_view size = lk().text(ZERO_FILL_FIELD);
      if (allDigits(size) && digitsValue(size) > digitsValue(lk().text(C_CLASS_SIZE))) {
        lk().set(C_CLASS_SIZE, "0" + std::string(size));
        return;
      }
    }
  }
  if (cobol2 && code == "TI") {
    lk().set(TITLE_TEXT, optionText(3, 24));
    return;
  }
  if (cobol2 && code == "CB") {
    lk().set(CONTROL_WORD_1, optionText(3, 8));
    lk().set(CONTROL_WORD_2, optionText(33, 8));
    return;
  }
  lk().set(STATEMENT_LINE, optionText(1, 64));
  lk().set(keyType(JLGAD_KEY), 'M');
  if (code == "RT")
    call("VKR1D");
  else
    handToScanner(lk().text(JLGAB_RECORD_KEY));
}

// `key` is the statement's record key: type, owner, kind, packed sequence.
void VKR1::handToScanner(std::string_view key) {
  // Every statement of the program comes here: the fields are filled
  // byte by byte, their sizes known.
  static_assert(SCAN_RECORD_TYPE.len == 1 && SCAN_RECORD_NAME.len == 5 && SCAN_RECORD_SEQ_5.len == 5 &&
                SCAN_RECORD_SEQ_4.len == 4);
  lk().bytes(SCAN_RECORD_TYPE)[0] = key[0];
  std::memcpy(lk().bytes(SCAN_RECORD_NAME).data(), key.data() + kKeyOwnerOffset, 5);
  // The sequence in five digits and in its last four. The key's three
  // packed bytes hold the five digits themselves (a nibble that is no
  // digit reads as 0, the sign aside).
  char* const five = lk().bytes(SCAN_RECORD_SEQ_5).data();
  const auto* packed = reinterpret_cast<const unsigned char*>(key.data() + kKeySequenceOffset);
  const auto digit = [](unsigned nibble) { return static_cast<char>('0' + (nibble <= 9 ? nibble : 0)); };
  five[0] = digit(packed[0] >> 4);
  five[1] = digit(packed[0] & 0x0f);
  five[2] = digit(packed[1] >> 4);
  five[3] = digit(packed[1] & 0x0f);
  five[4] = digit(packed[2] >> 4);
  std::memcpy(lk().bytes(SCAN_RECORD_SEQ_4).data(), five + 1, 4);
  call("VKR1E");
}

// The design group of the file a record names (type F, G, I, K or L, the
// first that exists): its statements go to the scanner, its P3 numbers
// into the total.
void VKR1::fileLookup() {
  const std::string file(optionText(1, 8));
  char type = 0;
  for (char t : {'F', 'G', 'I', 'K', 'L'}) {
    lk().set(keyType(JLGAD_KEY), t);
    lk().set(keyOwner(JLGAD_KEY), file);
    lk().set(ATTRIBUTE_CODE, "A1");  // LOOKUP-KIND
    call("VKIO    G9X   ");
    if (lk().blank(JLGAD_FOUND_SW)) {
      type = t;
      break;
    }
  }
  if (type == 0) return;
  for (;;) {
    lk().set(JLGAD_START_SW, 'N');
    call("VKIO    GJLGAD");
    if (!lk().blank(JLGAD_RESULT) || lk().text(kJlgad.name) != lk().text(keyOwner(JLGAD_KEY))) return;
    const std::string_view kind = lk().text(kJlgad.kind);
    const std::string_view text = lk().text(JLGAD_TEXT);
    if (isAny(kind, {"GB", "PB", "PD", "GA", "PA"})) lk().set(R8_TABLE_END_SW, 'X');  // G-P-RECORD-SW
    if (type == 'F' && kind != "X3") continue;
    if (type != 'F' && !isAny(kind, {"GA", "GB", "PA", "PB", "X3", "P3"})) continue;
    if (kind == "P3") {
      lk().set(NUMBER_WORK, text.substr(0, 5));
      call("VKRK8");
      const std::string_view number = lk().text(NUMBER_WORK);
      if (allDigits(number)) {
        const long long total = digitsValue(lk().text(P3_LENGTH_TOTAL)) + digitsValue(number.substr(1, 4));
        lk().setNum(P3_LENGTH_TOTAL, total % 10000);
      }
      continue;
    }
    lk().set(STATEMENT_LINE, text.substr(0, 64));
    if (text.substr(0, 2) == "RT")
      call("VKR1D");
    else
      handToScanner(lk().text(JLGAD_RECORD_KEY));
  }
}

}  // namespace vrx
