// The frame driver's areas of the linkage section that come from the
// design: the scratchpad areas of the modules a conversational program
// carries, the record areas of the program's parameter files, and the
// moves of the prime length into the length fields of large queues.
#include <initializer_list>

#include "common/design_key.h"
#include "frame/skeleton/vkrcx.h"

namespace vrx {

// One SCRATCHPAD-MAST-AREA per master record, one SCRATCHPAD-USER-AREA
// for all user records; VKRCX3 writes each module's pass area.
void VKRCX::scratchpadAreas() {
  lk().set(FRAME_CALL_SW, 'X');  // SCRATCHPAD-SW
  setDesignKey(lk(), JLGAB_KEY, 'M', lk().text(GEN_PROGRAM_NAME), "S6", 0);
  lk().set(JLGAB_START_SW, '1');
  for (call("VKIO    GJLGAB"); lk().blank(JLGAB_FOUND_SW); call("VKIO    GJLGAB")) {
    lk().set(JLGAB_START_SW, 'N');
    const std::string text(lk().text(JLGAB_TEXT).substr(0, 64));
    lk().set(STATEMENT_LINE, text);
    const bool comment = text.starts_with("* ");
    if (lk().is(STATEMENT_OPERAND_2, "M")) {
      recordLevel("SCRATCHPAD-MAST-AREA");
      lk().set(GNAME_PREFIX, text.substr(0, 5));
      if (comment) continue;
      lk().set(MODULE_COPY_NAME, text.substr(0, 5));
      call("VKRCX3");
      continue;
    }
    if (!lk().is(SCRATCHPAD_USER_SW, "X")) {
      lk().set(SCRATCHPAD_USER_SW, 'X');
      recordLevel("SCRATCHPAD-USER-AREA");
    }
    lk().set(GNAME_PREFIX, text.substr(0, 5));
    if (comment) continue;
    const std::string_view member = std::string_view(text).substr(32, 30);
    lk().set(MODULE_COPY_NAME, isBlank(member) ? text.substr(0, 5) : std::string(member.substr(0, 8)));
    call("VKRCX3");
  }
  lk().set(FRAME_CALL_SW, ' ');
}

namespace {
// The file-usage records and the field records of one layout are read to
// this many at most.
constexpr int kMaxRecords = 99'999;

bool idmsStorage(const GenLinkage& lk) {
  return (lk.is(ACCESS_KIND, "STORAGE") || lk.is(ACCESS_KIND, "STORE")) && lk.is(TP_MONITOR_OPTION, "IDMS. ") &&
         lk.is(DATABASE_OPTION, "IDMS.");
}
bool viWithoutLayout(const GenLinkage& lk) { return lk.is(ACCESS_KIND, "VI") && lk.is(ACCESS_QUALIFIER, "NO"); }
bool kindIn(const GenLinkage& lk, std::initializer_list<std::string_view> kinds) {
  for (std::string_view k : kinds)
    if (lk.is(ACCESS_KIND, k)) return true;
  return false;
}
}  // namespace

// One record area per file-usage record that VKRGX resolves to a linkage
// kind; under output mode "G" every line of the walk also goes as an X4
// copy.
void VKRCX::recordAreas(std::string_view usageKind) {
  setDesignKey(lk(), JLGAB_KEY, 'M', lk().text(GEN_PROGRAM_NAME), usageKind, 0);
  lk().set(JLGAB_START_SW, '1');
  if (lk().is(OUTPUT_MODE, "G")) lk().set(X4_COPY_SW, 'X');  // AREA-COPY-SW
  for (int n = 0; withinBound(n, kMaxRecords, "RECORDS READ", JLGAB_RECORD_KEY); ++n) {
    call("VKIO    GJLGAB");
    if (!lk().blank(JLGAB_FOUND_SW)) break;
    lk().set(JLGAB_START_SW, 'N');
    call("VKRGX");
    fileRecordArea();
  }
  lk().set(X4_COPY_SW, ' ');
}

void VKRCX::fileRecordArea() {
  const bool linkKind = kindIn(lk(), {"LINK", "LINKA", "LINKT", "LINK01", "DBL"}) || idmsStorage(lk());
  const bool vi = viWithoutLayout(lk());
  if (!linkKind && !(vi && !lk().is(TP_MONITOR_OPTION, "ISPF. "))) return;
  dictionaryFormDone_ = false;
  if (linkKind) {
    if (fileCopyMembers()) return;
    if (lk().is(ACCESS_KIND, "LINKT")) {
      linktWorkItems();
    } else {
      lk().move(W_TEST_NAME, GNAME_PREFIX);  // DATA-NAME-PREFIX
      if (!kindIn(lk(), {"LINK", "LINKA", "LINK01"}) && !idmsStorage(lk()) && !vi) {
        lk().set(CURRENT_RECORD_NAME, fileOption("R2").substr(0, 25));  // IDD-RECORD-NAME
        lk().set(IDMS_RECORD_CODE, fileOption("IC").substr(0, 4));      // IDD-COPY-OPTION
      }
    }
    if (!kindIn(lk(), {"DBL", "LINKA", "LINK01"})) call("VKT4");
    if (lk().is(ACCESS_KIND, "LINKA")) {
      const bool passArea = lk().blank(PROGRAM_STYLE) ||
                            [this] {
                              for (std::string_view s : {"PSEUDO", "CALLED", "TARVO", "NO"})
                                if (lk().is(PROGRAM_STYLE, s)) return true;
                              return false;
                            }();
      if (passArea) expandBlock("XP111");
    }
  }
  if (vi) {
    lk().move(W_TEST_NAME, JNAME_PREFIX);
    lk().set(TEMPLATE_LINE, "#####");
    lk().move(OPERAND_SLOT_1, JNAME_PREFIX);
    lk().move(CONTENTS_TITLE, JNAME_PREFIX);  // AREA-NAME
    lk().set(CONTENTS_LEVEL, '3');            // AREA-NAME-KIND
    lk().set(NAME_PREFIX_OFF_SW, ' ');        // DATA-NAME-AS-IS-SW
    call("VKT4A");
  }
  fileFields();
  if (idmsStorage(lk())) {
    lk().set(TEMPLATE_LINE, "05END");
    call("VKRK5");
    lk().set(ITEM_LEVEL_NAME, lk().text(TEMPLATE_LINE).substr(0, ITEM_LEVEL_NAME.len));
    lk().set(FIELD_CLASS_WORD, "X001   ");
    call("VKT5");
  }
}

// The file's COPY members ("P9" records), each under its 01 level; true
// when there was one.
bool VKRCX::fileCopyMembers() {
  lk().set(keyKind(JLGAD_KEY), "P9");
  lk().setNum(keySequence(JLGAD_KEY), 0);
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  bool any = false;
  for (int n = 0; lk().blank(JLGAD_FOUND_SW) && withinBound(n, kMaxRecords, "RECORDS READ", JLGAD_RECORD_KEY); ++n) {
    any = true;
    lk().set(JLGAD_START_SW, 'N');
    const std::string member(lk().text(JLGAD_TEXT).substr(0, 30));
    copyRecord(lk().blank(WSCPY_VALUE) ? std::string(lk().text(JNAME_PREFIX)) : std::string(lk().text(WSCPY_VALUE)),
               member);
    call("VKIO    GJLGAD");
  }
  return any;
}

// The work items of a LINKT file: its language block, the WORK area of
// its "P3" length and the STATUS item.
void VKRCX::linktWorkItems() {
  lk().move(W_TEST_NAME, JNAME_PREFIX);
  lk().set(MEMBER_WORDS, lk().is(DIALECT_OPTION, "COBOL-II.") ? "COBOL-II" : "COBOL");  // KEYWORD-SLOT-1
  expandBlock("XP127");
  lk().set(ATTRIBUTE_CODE, "P3");  // LOOKUP-KIND
  call("VKIO    G9X   ");
  if (lk().blank(JLGAD_FOUND_SW)) {
    lk().set(NUMBER_WORK, lk().text(JLGAD_TEXT).substr(0, 5));
    call("VKR8IA");
    const std::string length(lk().text(NUMBER_WORK));
    if (allDigits(length)) {
      lk().set(FLD_VALUE, "WORK");  // at the level as left
      lk().set(FIELD_CLASS_WORD, "X" + length.substr(2, 3) + "   ");
      call("VKT5");
    }
  }
  lk().move(W_TEST_NAME, GNAME_PREFIX);
  standardItem("10", "STATUS", "X002   ");
}

// The text of one of the file's option records; blanks when it has none.
std::string VKRCX::fileOption(std::string_view kind) {
  lk().set(ATTRIBUTE_CODE, kind);
  call("VKIO    G9X   ");
  if (!lk().blank(JLGAD_FOUND_SW)) return std::string(66, ' ');
  return std::string(lk().text(JLGAD_TEXT).substr(0, 66));
}

// The file's field records ("X3"), of the layout its "PX" record names
// when it has one.
void VKRCX::fileFields() {
  const std::string other = fileOption("PX");
  if (!isBlank(other)) lk().set(keyOwner(JLGAD_KEY), other.substr(0, 8));
  lk().set(keyKind(JLGAD_KEY), "X3");
  lk().setNum(keySequence(JLGAD_KEY), 0);
  lk().set(JLGAD_START_SW, '1');
  lk().setNum(RECORD_ITEM_COUNT, 0);  // PASS-COMMENT-COUNT
  call("VKIO    GJLGAD");
  for (int n = 0; lk().blank(JLGAD_FOUND_SW) && withinBound(n, kMaxRecords, "RECORDS READ", JLGAD_RECORD_KEY); ++n) {
    lk().set(JLGAD_START_SW, 'N');
    if (recordField()) readNextRecord();
  }
}

void VKRCX::queueLengthMoves(std::string_view usageKind) {
  const std::string callerKey(lk().text(JLGAD_RECORD_KEY));
  for (bool found = readProgramRecords(usageKind); found;) {
    const std::string usageKey(lk().text(JLGAD_RECORD_KEY));
    const std::string file(lk().text(JLGAD_TEXT).substr(0, 8));
    auto fileRecord = [&](std::string_view kind) {
      setDesignKey(lk(), JLGAD_KEY, 'K', file, kind, 0);
      lk().set(JLGAD_START_SW, '1');
      call("VKIO    GJLGAD");
      lk().set(JLGAD_START_SW, 'N');
      return lk().blank(JLGAD_FOUND_SW);
    };
    if (fileRecord("P1") && equalsPadded(lk().text(JLGAD_TEXT).substr(0, 32), "QUEUE") && fileRecord("P5")) {
      const std::string length(lk().text(JLGAD_TEXT).substr(0, 5));
      if (allDigits(length) && length > "09999") {
        lk().set(COMMENT_LINE.entry(1, 62), "PRIME QUEUE LENGTH OVER 9999");
        call("VKT1A");
        lk().set(OPERAND_SLOT_2, lk().text(JLGAD_TEXT).substr(0, 32));
        std::string name = file;
        name[2] = 'J';
        lk().set(TEMPLATE_LINE, "MOVE +? TO %-LENGTH.");
        lk().set(OPERAND_SLOT_1, name);
        call("VKRK5");
        call("VKIO    PJLGAZ");
      }
    }
    lk().set(SAVED_JLGAD_KEY, usageKey);
    readAgain(SAVED_JLGAD_KEY);
    found = readNextRecord();
  }
  lk().set(RT_KEY_SAVE, callerKey);  // JLGAD-KEY-SAVE
  readAgain(RT_KEY_SAVE);
}

}  // namespace vrx
