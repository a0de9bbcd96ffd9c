// FILE-FD-ENTRIES: the FD entry of each input, output or update file of a
// kind with its record: one FILLER of the record length, a COPY of the
// record member, a variable-length header, a list of fields, or the
// record layout of the design taken line by line.
#include <cctype>
#include <vector>

#include "common/design_key.h"
#include "common/records.h"
#include "driver/file_fields.h"
#include "driver/vrxag.h"

namespace vrx {

using namespace driver;

namespace {

// Access kinds whose files get no FD. The whole kind is compared, so an
// EHLLAPI conversation gets none, as it gets no SELECT.
constexpr std::string_view kNoFdKinds[] = {
    "DB",   "RECORD", "SORT", "CICS", "GEMCOS", "DBU",   "TABLE", "CICSR",  "LINK", "TP",
    "TPS",  "QUEUE",  "GI",   "GS",   "FP",     "TR",    "HV",    "LIST",   "RECA", "LINKA",
    "DBL",  "LINKT",  "LINK01", "TV", "CPI-C",  "NPIPE", "EHLLAPI"};

constexpr uint32_t kLayoutComments = 50;
// The records of one unit's layout a walk reads at most.
constexpr int kUnitLayoutRecords = 99999;
const Field kFillerPicture = FILLER_ITEM_LINE.part(40, 9);

bool numericLevel(std::string_view type) { return allDigits(type.substr(0, 2)); }

}  // namespace

void GenerationRun::fileFdEntries() {
  lk().clear(DELETE_CODE_SW);
  lk().setNum(keySequence(JLGAB_KEY), 0);
  lk().set(JLGAB_START_SW, '1');
  for (;;) {
    call("VKIO    GJLGAB");
    if (!lk().blank(JLGAB_FOUND_SW)) return;
    lk().set(JLGAB_START_SW, 'N');
    if (lk().text(JLGAB_TEXT)[0] == ' ' || lk().text(JLGAB_TEXT)[1] == ' ') continue;
    callProgram("VKRGX");
    const std::string jname(trimRight(lk().text(JNAME_PREFIX)));
    if (lk().is(RECORD_QUALIFIER, jname + "-R") || lk().is(RECORD_QUALIFIER, jname + "-V"))
      lk().clear(RECORD_QUALIFIER);

    // The banner comment; it becomes the pending comment only for a file
    // that gets an FD, so a skipped file leaves none for a later writer.
    lk().set(CONNECTION_COMMENT, std::string(lk().text(GNAME_PREFIX)) + "   " + std::string(lk().text(UNIT_DESCRIPTION)));
    const bool tp = underTpMonitor();
    if (lk().is(ACCESS_KIND, "APPC")) continue;
    if (tp && oneOf(lk(), ACCESS_KIND, {"VI", "VS", "RR", "RS"})) continue;
    if (tp && lk().is(TP_MONITOR_OPTION, "CICS.") && oneOf(lk(), ACCESS_KIND, {"IR", "IS"})) continue;
    if (oneOf(lk(), ACCESS_KIND, kNoFdKinds)) continue;

    const bool vsam = oneOf(lk(), ACCESS_KIND, {"VS", "VI", "RS", "RR"});
    const bool keyed = vsam || oneOf(lk(), ACCESS_KIND, {"IS", "IR"});
    const bool mbp = lk().is(DIALECT_OPTION, "MBP-COBOL.");
    const bool os = lk().is(SYSTEM_OPTION, "OS.");
    const bool dos = lk().is(SYSTEM_OPTION, "DOS.");
    lk().move(COMMENT_LINE, CONNECTION_COMMENT);
    callProgram("VKT1A");
    lk().set(CONTENTS_LEVEL, '3');
    lk().set(LINE_AREA_CODE, '1');
    lk().move(OPERAND_SLOT_1, SELECT_NAME);
    put("FD  %");
    lk().set(LINE_AREA_CODE, '2');

    // A missing P2 record means no format: the text of the record read in
    // its place is not this file's.
    const std::string p2 = lookUp(lk().ch(keyType(JLGAD_KEY)), lk().text(keyOwner(JLGAD_KEY)), "P2")
                               ? std::string(lk().text(JLGAD_TEXT))
                               : std::string(69, ' ');
    if (oneOf(lk(), keyKind(JLGAB_RECORD_KEY), {"A2", "B2", "C2"}) && lk().text(JLGAB_TEXT)[57] == 'Y')
      put("IS EXTERNAL ");
    lk().set(RECORD_FORMAT, (equalsPadded(p2, "V") || equalsPadded(p2, "U") || equalsPadded(p2, "S")) ? p2[0] : ' ');
    const char format = lk().ch(RECORD_FORMAT);
    if (!keyed && !mbp && (os || dos)) {
      // The blocked formats FB and VB record in mode F and V: the
      // RECORDING MODE clause knows no blocking letter.
      std::string mode = isBlank(p2) ? std::string("F") : std::string(trimRight(p2));
      if (mode == "FB" || mode == "VB") mode.resize(1);
      lk().set(OPERAND_SLOT_1, mode);
      put("RECORDING MODE %");
      lk().clear(OPERAND_SLOT_1);
    }

    lk().set(ATTRIBUTE_CODE, "P4");
    call("VKIO    G9X   ");
    if (lk().blank(JLGAD_FOUND_SW)) {
      const std::string block(lk().text(JLGAD_TEXT).substr(0, 5));
      lk().set(ATTRIBUTE_CODE, "P5");
      call("VKIO    G9X   ");
      if (lk().blank(JLGAD_FOUND_SW) && !vsam && format != 'U' && !(lk().is(ACCESS_KIND, "DIRECT") && os) && !mbp) {
        lk().set(OPERAND_SLOT_1, block);
        put(format == 'S' || format == 'V' ? "BLOCK CONTAINS % CHARACTERS" : "BLOCK CONTAINS % RECORDS");
      }
    }
    bool omitted = dos && lk().is(ACCESS_KIND, "CARD");
    lk().set(ATTRIBUTE_CODE, "P6");
    call("VKIO    G9X   ");
    if (lk().blank(JLGAD_FOUND_SW)) omitted = lk().is(JLGAD_TEXT, "OMITTED");
    if (mbp) omitted = true;
    put(lk().text(omitted ? LABEL_OMITTED_TEXT : LABEL_STANDARD_TEXT));
    lk().set(COMMENT_RECORD_TYPE, "DN");
    callProgram("VKWJXA");

    lk().clear(RECORD_LENGTH_3);
    lk().set(RECORD_LENGTH_TEXT, "080");
    lk().set(ATTRIBUTE_CODE, "P3");
    call("VKIO    G9X   ");
    if (lk().blank(JLGAD_FOUND_SW)) {
      lk().set(RECORD_LENGTH_TEXT, lk().text(JLGAD_TEXT).substr(0, 5));
      minimumLength_ = lk().text(JLGAD_TEXT).substr(32, 5);
    }
    lk().set(RECORD_LENGTH_3, lk().text(RECORD_LENGTH_TEXT).substr(0, 3));
    const std::string length(lk().text(RECORD_LENGTH_TEXT));
    checkLayoutFits(length);
    lk().set(ATTRIBUTE_CODE, "PM");
    call("VKIO    G9X   ");
    if (lk().blank(JLGAD_FOUND_SW)) {
      fileFieldList();
      lk().clear(W_QUALIFY_NAME);
      continue;
    }
    lk().set(JLGAD_TEXT, length);

    if (format == 'V' || format == 'U') {
      if (!allDigits(minimumLength_) || readDigits(minimumLength_) == 0) minimumLength_ = "00001";
      resetRecordDescription();
      lk().set(TEMPLATE_LINE, "%-V");
      lk().move(OPERAND_SLOT_1, JNAME_PREFIX);
      callProgram("VKT4A");
      lk().set(TEMPLATE_LINE, "10 FILLER PIC X(1) OCCURS ? TO % TIMES");
      lk().set(OPERAND_SLOT_1, trimRight(length));
      lk().set(OPERAND_SLOT_2, minimumLength_);
      callProgram("VKRK5A");
      putTemplate();
      lk().move(OPERAND_SLOT_1, JNAME_PREFIX);
      put("DEPENDING ON %-LENGTH.");
      if (format == 'U') continue;
    }
    if (format != 'V') resetRecordDescription();

    if (!lk().blank(RECORD_COPY_MEMBER)) {
      if (!allDigits(lk().text(RECORD_LENGTH_3))) lk().set(RECORD_LENGTH_3, "080");
      if (!lk().blank(RECORD_QUALIFIER)) {
        lk().move(INCLUDE_OWNER_NAME, RECORD_QUALIFIER);
      } else {
        lk().clear(TEXT_WORK);
        lk().set(TEXT_WORK.part(1, 30), jname);
        lk().set(TEXT_WORK.part(31, 10), "-R");
        callProgram("VKRKX");
        lk().set(INCLUDE_OWNER_NAME, lk().text(TEXT_WORK).substr(0, 30));
      }
      lk().move(COPY_MEMBER_NAME, RECORD_COPY_MEMBER);
      resetRecordDescription();
      callProgram("VKT4B");
      lk().set(LINE_AREA_CODE, '1');
      putTemplate();
      continue;
    }
    if (!lk().blank(RECORD_QUALIFIER)) {
      // VKT4 takes the name as it stands when no operand is left to fill
      lk().clear(OPERAND_SLOT_1);
      lk().clear(OPERAND_SLOT_2);
      lk().move(BASE_NAME_BLOCK, RECORD_QUALIFIER);
    } else {
      lk().set(TEMPLATE_LINE, "#####-R");
      lk().move(OPERAND_SLOT_1, JNAME_PREFIX);
    }
    callProgram("VKT4A");

    if (!keyed && format == ' ') {
      lk().set(TEMPLATE_LINE, "X(%).");
      lk().set(OPERAND_SLOT_1, trimRight(length));
      callProgram("VKRK5");
      lk().set(TEXT_WORK, lk().text(TEMPLATE_LINE));
      callProgram("VKRKX");
      lk().set(kFillerPicture, lk().text(TEXT_WORK).substr(0, 9));
      lk().set(LINE_AREA_CODE, '2');
      put(lk().text(FILLER_ITEM_LINE));
      checkLayoutOpening();
      continue;
    }
    fileRecordLayout();
  }
}

// The bytes of a plain layout: every item of class X, N or 9 counted by its
// digits and decimals. A condition name (88), whatever its columns hold,
// and the further value lines after it take none. A layout holding anything
// else (packed or binary items, dates, OCCURS or REDEFINES columns, an
// item's own clause, which may be a picture, record headers) is not
// measured: -1. `afterCondition` tells whether the line before was an 88's.
static long plainLayoutBytes(std::string_view text, long sum, bool& afterCondition) {
  const std::string_view code = text.substr(0, 2);
  const bool further = code == "VA" || code == "VH" || code == "VU" || code == "VD";
  if (code == "88" || (further && afterCondition)) {
    afterCondition = true;
    return sum;
  }
  afterCondition = false;
  if (text[0] == '*' || isBlank(code)) return sum;
  if (!std::isdigit(static_cast<unsigned char>(text[0])) || !std::isdigit(static_cast<unsigned char>(text[1])))
    return -1;
  const std::string_view cls = text.substr(32, 7);
  if (!isBlank(text.substr(39))) return -1;
  if (isBlank(cls)) return sum;  // a group
  const char letter = cls[0];
  if (letter != 'X' && letter != 'N' && letter != '9') return -1;
  const std::string_view digits = cls.substr(1, 3), decimals = cls.substr(4, 2);
  if (!allDigits(digits) || !(isBlank(cls.substr(4)) || (letter != 'X' && allDigits(decimals) && isBlank(cls.substr(6)))))
    return -1;
  return sum + readDigits(digits) + (isBlank(decimals) ? 0 : readDigits(decimals));
}

// A plain layout longer than its file's record length ("P3") never has its
// last bytes read or written: a forced error names the layout.
void GenerationRun::checkLayoutFits(std::string_view recordLength) {
  const std::string_view digits = trimRight(recordLength);
  if (digits.empty() || !allDigits(digits)) return;
  const char type = lk().ch(keyType(JLGAD_KEY));
  const std::string owner(lk().text(keyOwner(JLGAD_KEY)));
  long bytes = 0;
  bool afterCondition = false;
  std::string layoutKey;  // the layout's first record, which the error names
  for (int n = 0; bytes >= 0 && nextDesignLine(type, owner, "X3", n == 0) &&
                  withinBound(n, kUnitLayoutRecords, "RECORDS READ", JLGAD_RECORD_KEY);
       ++n) {
    if (n == 0) layoutKey = lk().text(JLGAD_RECORD_KEY);
    bytes = plainLayoutBytes(padded(lk().text(JLGAD_TEXT), 69), bytes, afterCondition);
  }
  const long length = readDigits(digits);
  if (bytes <= length) return;
  const DesignRecordInHand layout('D', layoutKey);
  forcedError("LAYOUT OF " + std::string(trimRight(owner)) + " IS " + std::to_string(bytes) + " BYTES, RECORD LENGTH " +
          std::to_string(length));
}

// A file whose record is one FILLER is read INTO and written FROM its
// unit's area <prefix>-C, which only a layout opening with the group "05C"
// and an item under it declares (or a record header, which names the area
// itself). Any other opening left the statements naming an area nothing
// declares.
void GenerationRun::checkLayoutOpening() {
  const char type = lk().ch(keyType(JLGAD_KEY));
  const std::string owner(lk().text(keyOwner(JLGAD_KEY)));
  if (type != 'G' && type != 'I' && type != 'K' && type != 'L') return;
  std::vector<std::string> opening;
  bool commentFirst = false;
  std::string firstKey, openingKey;  // the layout's first record, and its first that is no comment
  for (int n = 0; opening.size() < 2 && nextDesignLine(type, owner, "X3", n == 0) &&
                  withinBound(n, kUnitLayoutRecords, "RECORDS READ", JLGAD_RECORD_KEY);
       ++n) {
    const std::string text(padded(lk().text(JLGAD_TEXT), 32).substr(0, 32));
    if (n == 0) firstKey = lk().text(JLGAD_RECORD_KEY);
    if (text[0] != '*') {
      if (opening.empty()) openingKey = lk().text(JLGAD_RECORD_KEY);
      opening.push_back(text);
    } else if (n == 0) {
      commentFirst = true;
    }
  }
  const std::string prefix(trimRight(owner));
  // Each error names the record the designer mends.
  const auto layoutError = [this](const std::string& key, const std::string& what) {
    const DesignRecordInHand layout('D', key);
    forcedError(what);
  };
  if (opening.empty()) {
    // Records under an owner of kind F (a report's kind) are never laid out
    // as a file's: the area the statements name is never declared.
    if (lookUp('F', owner, "X3"))
      layoutError(std::string(lk().text(JLGAD_RECORD_KEY)), "UNIT " + prefix + " HAS NO RECORD LAYOUT (OWNER KIND F)");
    return;
  }
  if (type != 'G') return;
  const std::string code = opening[0].substr(0, 2);
  // The header is taken as the layout's opening only on its first line.
  if ((code == "M1" || code == "MR") && commentFirst) {
    layoutError(firstKey, "LAYOUT OF " + prefix + " HAS A COMMENT BEFORE ITS RECORD HEADER");
    return;
  }
  if (code == "M1" || code == "MR") return;
  if (code != "05" || !equalsPadded(opening[0].substr(2, 30), "C")) {
    layoutError(openingKey, "LAYOUT OF " + prefix + " DOES NOT OPEN WITH THE GROUP 05C (" + prefix + "-C)");
    return;
  }
  const bool item = opening.size() > 1 && std::isdigit(static_cast<unsigned char>(opening[1][0])) &&
                    std::isdigit(static_cast<unsigned char>(opening[1][1]));
  if (!item) layoutError(openingKey, "GROUP 05C OF " + prefix + " HOLDS NO ITEM");
}

// The record layout of the design (JLJAD kind X3 under the file's or its
// PX owner) below the file's 01-level record.
void GenerationRun::fileRecordLayout() {
  lk().setNum(RECORD_ITEM_COUNT, 0);
  lk().move(W_TEST_NAME, JNAME_PREFIX);
  lk().set(ATTRIBUTE_CODE, "PX");
  call("VKIO    G9X   ");
  if (lk().blank(JLGAD_FOUND_SW)) lk().set(keyOwner(JLGAD_KEY), lk().text(JLGAD_TEXT).substr(0, 8));
  bool found = false;
  for (char type : {lk().ch(keyType(JLGAD_KEY)), 'I', 'K', 'L'}) {
    lk().set(keyType(JLGAD_KEY), type);
    lk().set(keyKind(JLGAD_KEY), "X3");
    lk().setNum(keySequence(JLGAD_KEY), 0);
    lk().set(JLGAD_START_SW, '1');
    call("VKIO    GJLGAD");
    if (lk().blank(JLGAD_FOUND_SW)) {
      found = true;
      break;
    }
  }
  if (!found) return;
  // The first get found the first line; the loop reads it again from there.
  lk().set(JLGAD_START_SW, '1');
  lk().set(GROUP_05_COUNT, "0");
  const bool variable = lk().ch(RECORD_FORMAT) == 'V';
  for (;;) {
    call("VKIO    GJLGAD");
    if (!lk().blank(JLGAD_FOUND_SW)) return;
    lk().set(JLGAD_START_SW, 'N');
    lk().set(FIELD_CLASS_WORD, " 0  0  ");
    callProgram("VKRFX");
    if (lk().num(RECORD_ITEM_COUNT) >= kLayoutComments) lk().setNum(RECORD_ITEM_COUNT, kLayoutComments - 1);
    std::string type(lk().text(ITEM_LEVEL));
    if (type == "VA" || type == "  " || type == "SN" || type == "IB") continue;
    if (type == "88" || type == "8C") level88Sw_ = 'Y';
    if ((numericLevel(type) && type != "88") || type == "M1" || type == "MR") level88Sw_ = 'N';
    bool conditionComment = false;
    if (level88Sw_ == 'Y' && !variable) {
      lk().set(ITEM_LEVEL, "* ");
      lk().set(COMMENT_TEXT_62, "88 LEVELS APPEAR IN W/S RECORD LAYOUTS");
      if (lk().num(RECORD_ITEM_COUNT) >= 1) lk().setNum(RECORD_ITEM_COUNT, lk().num(RECORD_ITEM_COUNT) - 1);
      type = "* ";
      conditionComment = true;
    }

    if (!conditionComment && !numericLevel(type) && level88Sw_ != 'Y') {
      if (type == "M1" || type == "MR") {
        lk().set(GROUP_05_COUNT, "0");
        recordLevel = "01";
        recordNameStep();
        lineNumberStep();
      } else if (type == "M2") {
        lk().set(GROUP_05_COUNT, "0");
        const std::string_view counter = lk().text(JLGAD_TEXT).substr(2, 6);
        if (recordNameSw_ == 'Y' && copySw_ == 'Y' && allDigits(counter)) {
          fillerLength = readDigits(counter);
          while (fillerLength != 0) fillerStep();
        }
      } else if (type == "*D") {
        callProgram("VKT1D");
      } else if (type == "*E") {
        callProgram("VKT1B");
      } else {
        if (type == "* ") lk().set(COMMENT_STYLE, '2');
        collectLayoutComment(type == "**" || type == "* " ? lk().text(COMMENT_TEXT_62)
                                                          : lk().text(JLGAD_TEXT).substr(0, 62));
        if (type == "W$") {
          copySw_ = 'Y';
          lk().set(LINE_AREA_CODE, '2');
          lk().set(OPERAND_SLOT_1, lk().text(JLGAD_TEXT).substr(2, 30));
          put("COPY %.");
        }
      }
      continue;
    }

    copySw_ = ' ';
    flushLayoutComments();
    if (type == "05" && recordNameSw_ != 'Y') {
      const long long n = lk().num(GROUP_05_COUNT) + 1;
      lk().setNum(GROUP_05_COUNT, n % 10);
      if (n > 1) return;
    }
    if ((lk().is(SYSTEM_OPTION, "OS.") || lk().is(SYSTEM_OPTION, "DOS.")) && oneOf(lk(), ACCESS_KIND, {"IS", "IR"}) &&
        lk().is(FIELD_CLASS_WORD, "X001") && lk().blank(DELETE_CODE_SW)) {
      lk().set(DELETE_CODE_SW, 'X');
      lk().set(FLD_VALUE, "DELETE-CD");
    }
    domainFieldCheck();
    if (numericLevel(type)) callProgram("VKR9D");
    if (level88Sw_ != 'Y') lk().clear(ITEM_VALUE);
    if (conditionComment) continue;
    layoutItemName(JNAME_PREFIX, GNAME_PREFIX);
    if (type == "05" && lk().is(W_QUALIFY_OFF_SW, "X") && lk().is(W_QUALIFY_NAME, "C")) {
      lk().set(BASE_NAME_BLOCK, std::string(lk().text(W_TEST_NAME)) + "-C");
      lk().move(W_QUALIFY_NAME, BASE_NAME);
      lk().set(ITEM_LEVEL, "02");
    }
    if (lk().is(ITEM_LEVEL, "02") && !lk().blank(W_QUALIFY_OFF_SW)) {
      const std::string_view name = trimRight(lk().text(W_QUALIFY_NAME));
      if (name.size() >= 3 && name.size() <= 5 && name.substr(0, 2) == "C-" && allDigits(name.substr(2)))
        lk().set(W_QUALIFY_NAME, std::string(lk().text(W_TEST_NAME)) + "-" + std::string(name));
    }
    callProgram("VKU8");
  }
}

// A comment line of the layout waiting for the next data line; the 51st
// and later of one block overwrite the 50th.
void GenerationRun::collectLayoutComment(std::string_view text) {
  long long n = lk().num(RECORD_ITEM_COUNT) + 1;
  if (n > kLayoutComments) n = kLayoutComments;
  lk().setNum(RECORD_ITEM_COUNT, n);
  lk().set(COMMENT_SOURCE_SW, 'U');
  lk().set(COMMENT_LINE.entry(static_cast<uint32_t>(n), 62), text.substr(0, 62));
}

void GenerationRun::flushLayoutComments() {
  if (lk().num(RECORD_ITEM_COUNT) < 1) return;
  lk().setNum(RECORD_ITEM_COUNT, 0);
  lk().set(COMMENT_STYLE, '2');
  callProgram("VKT1A");
}

// The item name of a layout line: a name beginning with a family word or
// one of the file's two prefixes takes the new prefix instead.
void GenerationRun::layoutItemName(const Field& newPrefix, const Field& otherPrefix) {
  if (lk().blank(W_QUALIFY_NAME) || !lk().blank(W_QUALIFY_OFF_SW)) return;
  std::string name(lk().text(W_QUALIFY_NAME));
  const std::string_view head = std::string_view(name).substr(0, 6);
  if (head == "JNAME-" || head == "GNAME-" ||
      head == std::string(lk().text(newPrefix)) + "-" || head == std::string(lk().text(otherPrefix)) + "-")
    name = name.substr(6);
  lk().set(W_QUALIFY_NAME, std::string(trimRight(lk().text(newPrefix))) + "-" + name.substr(0, 24));
}

// FILE-FIELD-LIST: the record as "%-V" with one item per PM record.
void GenerationRun::fileFieldList() {
  resetRecordDescription();
  lk().set(TEMPLATE_LINE, "%-V");
  lk().move(OPERAND_SLOT_1, JNAME_PREFIX);
  lk().move(W_TEST_NAME, JNAME_PREFIX);
  callProgram("VKT4A");
  const std::string kind(lk().text(keyKind(JLGAD_RECORD_KEY)));
  const std::string key(lk().text(JLGAD_RECORD_KEY).substr(0, 11));
  lk().set(JLGAD_START_SW, 'N');
  for (;;) {
    const std::string_view t = lk().text(JLGAD_TEXT);
    lk().set(DESIGN_LINE_WORK, t.substr(0, 66));
    lk().set(ITEM_LEVEL, t.substr(0, 2));
    lk().set(FLD_VALUE, t.substr(2, 30));
    lk().set(FIELD_CLASS_WORD, t.substr(32, 7));
    callProgram("VKR9D");
    layoutItemName(GNAME_PREFIX, JNAME_PREFIX);
    callProgram("VKT5");
    call("VKIO    GJLGAD");
    if (!lk().blank(JLGAD_FOUND_SW) || lk().text(JLGAD_RECORD_KEY).substr(0, 11) != key) return;
  }
}

}  // namespace vrx
