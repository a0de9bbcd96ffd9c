// VKR1E: the switches by which the frame, data-structure and routine
// generators choose their areas, blocks and routines: checkpoint and
// restart, the checkpoint-area table, the date and time edit routines
// (from the edit formats the statements use) and single statement kinds.
#include <array>

#include "common/design_key.h"
#include "frame/scanner/vkr1e.h"

namespace vrx {

namespace {
constexpr std::array<std::string_view, 20> kDateFormats = {
    "MMDDYY", "DDMMMYY", "DDMMMYR", "MMMDDYR", "DDMMYY", "YYMMDD", "DDMMY", "MMDDY", "YMMDD", "DDMMYR",
    "MMDDYR", "YRMMDD",  "YYDDD",   "YYWWD",   "YYMM",   "MMYY",   "MMDD",  "WWD",   "MMM",   "MMMYR"};
constexpr std::array<std::string_view, 4> kTimeFormats = {"HHMMSS", "HHMMSSP", "HHMM", "HHMMP"};
constexpr uint32_t kChkpAreaWidth = 35;
constexpr long long kChkpAreas = 7;

// The first letters of a list's formats.
template <std::size_t N>
constexpr std::array<bool, 256> firstLetters(const std::array<std::string_view, N>& list) {
  std::array<bool, 256> letters{};
  for (std::string_view w : list) letters[static_cast<unsigned char>(w[0])] = true;
  return letters;
}
constexpr std::array<bool, 256> kDateLetters = firstLetters(kDateFormats);
constexpr std::array<bool, 256> kTimeLetters = firstLetters(kTimeFormats);

// Asked of every statement's operand 2: a word whose first letter starts
// no format of the list is passed at once.
template <std::size_t N>
bool listed(const std::array<std::string_view, N>& list, const std::array<bool, 256>& letters, std::string_view word) {
  if (word.empty() || !letters[static_cast<unsigned char>(word[0])]) return false;
  for (std::string_view w : list)
    if (equalsPadded(word, w)) return true;
  return false;
}
}  // namespace

// `featureCode` is false for a code that sets none of the statement-kind
// switches.
void VKR1E::featureSwitchesAndDateFormats(bool featureCode) {
  if (featureCode) {
    if (code() == "AC") lk().set(JLLXY_RECORD_SW, 'X');  // AC-RECORD-SW
    if (codeIs("TM", "TN", "TZ", "?X")) lk().set(XP160_SW, 'X');
    if (code() == "?X") lk().set(XP143_SW, 'X');
  }

  // The continuation lines after a checkpoint statement list its areas.
  if (lk().ch(CHKP_AREA_PENDING_SW) == 'X' && !lk().blank(STATEMENT_CODE)) lk().clear(CHKP_AREA_PENDING_SW);
  if (lk().ch(CHKP_AREA_PENDING_SW) == 'X' && lk().num(CHKP_AREA_COUNT) < kChkpAreas) {
    const long long n = lk().num(CHKP_AREA_COUNT) + 1;
    lk().setNum(CHKP_AREA_COUNT, n);
    lk().set(CHKP_AREA_NAME.entry(static_cast<uint32_t>(n), kChkpAreaWidth), op1());
    lk().set(CHKP_AREA_LENGTH.entry(static_cast<uint32_t>(n), kChkpAreaWidth), op2(5));
  }
  if (featureCode) {
    const bool tpProgram = imsProgram() || cicsProgram();
    if (code() == "1C" && tpProgram && !isBlank(op1()) && lk().blank(TP_RECORD_SW)) {
      lk().set(TP_RECORD_SW, 'X');
      lk().set(CHKP_AREA_PENDING_SW, 'X');
      // The identifier runs on over the first ten characters of operand 2.
      lk().set(Field{CHKP_ID_VALUE.rec, CHKP_ID_VALUE.off, 40, Enc::Text}, lk().text(STATEMENT_LINE.part(3, 40)));
    }
    if (code() == "1R" && tpProgram) lk().set(RESTART_RECORD_SW, 'X');
    if (code() == "1B" && tpProgram) {
      lk().set(XP610_OPERAND_1, op1());
      lk().set(XP610_OPERAND_2, op2());
      lk().set(XP610_SW, 'X');
    }
  }

  const char type = lk().ch(keyType(JLGAD_KEY));
  const bool editTypes = type == 'G' || type == 'F' || type == 'L' || type == 'K' || type == 'M';
  if (editTypes) {
    // ALIAS-TEXT holds the statement for the format tests and the two
    // ACCEPT tests after them.
    lk().set(DESIGN_LINE_WORK, lk().text(STATEMENT_LINE));
    if (listed(kDateFormats, kDateLetters, op2(7)))
      lk().set(DATE_EDIT_SW, 'X');
    else if (listed(kTimeFormats, kTimeLetters, op2(7)))
      lk().set(TIME_EDIT_SW, 'X');
    if (lk().blank(DATE_EDIT_SW) && equalsPadded(op1(), "ACCEPT-DATE")) lk().set(DATE_EDIT_SW, 'X');
    if (lk().blank(TIME_EDIT_SW) && equalsPadded(op1(), "ACCEPT-TIME")) lk().set(TIME_EDIT_SW, 'X');
  }
  const char sql = lk().ch(DLI_OPTION_SW);  // DB2-SQL-OPTION
  const auto db2 = [this] {
    return lk().is(DATABASE_OPTION, "DB2.") || lk().is(DATABASE_OPTION_COPY, "DLIDB2.") ||
           lk().is(DATABASE_OPTION_COPY, "HLPIDB2.");
  };
  if ((sql == 'X' || (sql == 'Y' && lk().ch(IDMS_SCHEMA_SW) == 'X')) && db2()) {  // HLPI-SW
    lk().set(DATE_EDIT_SW, 'X');
    lk().set(TIME_EDIT_SW, 'X');
  }
  moveApart(OPERAND_PREFIX_1, STATEMENT_OPERAND_1.part(1, OPERAND_PREFIX_1.len));
  moveApart(OPERAND_PREFIX_2, STATEMENT_OPERAND_2.part(1, OPERAND_PREFIX_2.len));
  // A blank prefix would match every blank operand: the work area's own
  // prefix stands for it.
  const std::string_view tbt = lk().blank(TBT_PREFIX) ? std::string_view("TBTXX") : lk().text(TBT_PREFIX);
  if (lk().text(OPERAND_PREFIX_1) == tbt || lk().text(OPERAND_PREFIX_2) == tbt) lk().set(DATE_EDIT_SW, 'X');
  if (featureCode && code() == "DO" && equalsPadded(op1(), "X9-DATE")) lk().set(DATE_EDIT_SW, 'X');
}

}  // namespace vrx
