// The head of the item chain: record headers ("M1", "MR", "M2") open a
// record with its 01 line; any other design record is a data item, counted,
// decoded by VKRFX and, in an SQL table view, adjusted for the column
// steps.
#include <cctype>
#include <cstdio>

#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

namespace {

// The 01-line text VKT4 takes the record name from is 45 characters.
constexpr std::size_t kRecordNameText = 45;
constexpr std::size_t kHeaderLine = 49;
constexpr std::size_t kHeaderName = 28;
// The record-area name of a file's FD entry holds 19 characters after its
// hyphen.
constexpr std::size_t kRecordAreaName = 19;

bool isRelationalKind(const GenLinkage& lk) {
  for (std::string_view kind : {"DB2", "DLIDB2", "ORACLE", "SYBASE"})
    if (lk.is(DATABASE_KIND, kind)) return true;
  return false;
}

}  // namespace

VKR8::Item VKR8::recordHead() {
  sqlColumnItem_ = false;
  if (lk().is(OUTPUT_MODE, "G")) lk().set(X4_COPY_SW, 'X');  // ITEM-STEP-MODE, ITEM-STEP-MARK
  const std::string_view code = lk().text(DESIGN_RECORD_CODE);
  if (code == "M2") {
    lk().clear(REDEFINING_RECORD_SW);
    return Item::NextRecord;
  }
  if (code == "M1" || code == "MR") {
    longOpeningHeader_.clear();
    recordHeader();
    if ((lk().is(TP_OPTION, "CICS") || lk().is(TP_OPTION, "CICS.")) && lk().is(COMPANION_WRITTEN_SW, "X"))
      noteUnitHold();
    return Item::NextRecord;
  }

  if (!longOpeningHeader_.empty() && code.size() == 2 && std::isdigit(static_cast<unsigned char>(code[0])) &&
      std::isdigit(static_cast<unsigned char>(code[1]))) {
    // Only the group C under the header keeps the unit's record area "-C";
    // otherwise the read and write statements would name the header's
    // record cut to the 19 characters of its record-area name.
    if (!(code == "05" && trimRight(lk().text(DESIGN_RECORD_NAME)) == "C"))
      forcedError("RECORD NAME " + longOpeningHeader_ + " LONGER THAN " + std::to_string(kRecordAreaName) +
                  " CHARACTERS");
    longOpeningHeader_.clear();
  }
  if (lk().is(TP_MONITOR, "CICS") && lk().is(CONVERSATION_OPTION, "SCRATCHPAD") &&
      !lk().is(FRAME_CALL_SW, "X"))
    return Item::LeaveRecords;
  if (lk().is(TP_MONITOR, "IDMSDC") && lk().is(JLJAD_KEY_KIND, "G")) {
    lk().move(IDMS_MAP_NAME, JLJAD_KEY_NAME);
    lk().clear(IDMS_MAP_LINE.part(26, 22));
    lk().move(TEMPLATE_LINE, IDMS_MAP_LINE);
    callVkio("PJLGAZ");
    return Item::LeaveRecords;
  }
  for (const Field& f : {CODED_LINES_TOTAL, CODED_LINES_DATA})  // ITEM-COUNT-1, ITEM-COUNT-2
    lk().setNum(f, (lk().num(f) + 1) % 100000);
  lk().set(ITEM_PICTURE_CODE, " 00000 ");
  call("VKRFX");
  if (!(isRelationalKind(lk()) && lk().is(CURRENT_ACCESS_CODE, "TV"))) return Item::GoOn;
  return sqlViewItem();
}

void VKR8::recordHeader() {
  lk().set(RECORD_HEADER_SW, 'X');
  if (lk().text(JLJAD_KEY_NAME) != savedHeaderUnit_ + "   ") {
    headerCounter_ = 0;
    savedHeaderUnit_ = std::string(lk().text(JLJAD_KEY_NAME).substr(0, 5));
  }
  const std::string_view designName = lk().text(DESIGN_RECORD_NAME);
  const bool unnamed = designName.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
  if (unnamed) headerCounter_ = (headerCounter_ + 1) % 1000;

  const std::string prefix(lk().text(PROGRAM_PREFIX));
  headerSeenSw_ = 'Y';
  lk().set(XREF_KIND, '3');
  lk().set(XREF_NAME, prefix);
  lk().set(OPERAND_SLOT_1, prefix);
  // Where the layout opens with an "M1" header the unit has no 01 line of
  // its own: the record the last "M1" header opened is the one redefined (a
  // REDEFINES must follow the record it redefines).
  const std::string redefines = " REDEFINES " + (redefinedRecord_.empty() ? prefix : redefinedRecord_);

  std::string line = "#####-";
  if (unnamed) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%03d", headerCounter_);
    line += std::string("R") + digits + " ";
  } else {
    line += headerName();
  }
  if (lk().is(DESIGN_RECORD_CODE, "MR")) {
    lk().set(REDEFINING_RECORD_SW, 'X');
    // Opening the layout, the header would redefine the unit's 01 line,
    // which then has no item of its own and does not compile.
    if (redefineOpensLayout_) forcedError("MR HEADER OPENS THE LAYOUT OF " + std::string(trimRight(prefix)));
    redefineOpensLayout_ = false;
    // A REDEFINES that would not fit the record-name text goes whole into
    // the 01 line's clause, so the line still compiles.
    if (line.size() + redefines.size() > kRecordNameText)
      lk().set(RECORD_CLAUSE, redefines.substr(1, RECORD_CLAUSE.len));  // 01-LINE-SUFFIX
    else
      line += redefines;
  } else {
    lk().clear(REDEFINING_RECORD_SW);
    if (headerOpensLayout_ && redefinedRecord_.empty() && !unnamed && headerName().size() > kRecordAreaName)
      longOpeningHeader_ = headerName();
    if (headerOpensLayout_) redefinedRecord_ = prefix + line.substr(5, line.find(' ') - 5);
  }
  lk().set(TEMPLATE_LINE, line.substr(0, kHeaderLine));
  call("VKT4A");
}

// The record name up to its first blank, at most 28 characters; low-values
// count as blanks.
std::string VKR8::headerName() const {
  std::string name(lk().text(DESIGN_RECORD_NAME).substr(0, kHeaderName));
  const std::size_t end = name.find_first_of(std::string_view(" \0", 2));
  return end == std::string::npos ? name : name.substr(0, end);
}

// An item of an SQL table view: class letters of the classes "L" view, the
// items the view does not carry, and the hand-over to the column steps.
VKR8::Item VKR8::sqlViewItem() {
  const bool classL = lk().is(JLJAD_KEY_KIND, "L");
  const char cls = lk().ch(ITEM_CLASS);
  if (classL && (lk().is(DATABASE_OPTION, "ORACLE.") || lk().is(DATABASE_OPTION, "SYBASE.")) &&
      (cls == 'B' || cls == 'K' || cls == '6'))
    lk().set(ITEM_CLASS, '5');
  if (classL && (cls == '9' || cls == 'N' || cls == 'U' || cls == 'Q')) lk().set(ITEM_CLASS, 'P');
  if (classL && lk().is(ITEM_LEVEL, "05")) {
    if (lk().is(FIRST_ITEM_SW, "Y")) {
      lk().set(FIRST_ITEM_SW, 'N');
    } else {
      lk().set(FIRST_ITEM_SW, 'X');
      return Item::EndOfItem;
    }
  }
  if (lk().is(ITEM_LEVEL, "67") || lk().is(ITEM_LEVEL, "*N") || lk().is(ITEM_LEVEL, "*F") ||
      lk().is(FIRST_ITEM_SW, "X"))
    return Item::EndOfItem;
  lk().set(UNIT_TABLE_COUNT, "00");
  sqlColumnItem_ = true;
  return Item::GoOn;
}

}  // namespace vrx
