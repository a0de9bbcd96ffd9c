// The frame driver's program areas and the end of working storage: the
// items the designer coded for the program (its X2 and X3 design records,
// with their comments, screen groups, referenced groups, COPY groups and
// time stamps), the what-to-pass area, the BMS copies of CICS programs, the
// site items, the WORKING-STORAGE user exit and the END-STORAGE marker.
#include "common/design_key.h"
#include "frame/skeleton/vkrcx.h"
#include "services/design_skim.h"

namespace vrx {

namespace {
constexpr uint32_t kCommentWidth = 62;
constexpr long long kCommentLines = 50;
// DATA-COMMENT-TEXT: the comment text VKRFX leaves for a comment record.
constexpr Field DATA_COMMENT_TEXT = FD_ENTRY_TEXT.part(3, kCommentWidth);
using frame::twoDigits;
}  // namespace

void VKRCX::programAreas() {
  x2Records();
  if (lk().is(OUTPUT_MODE, "G")) lk().set(X4_COPY_SW, 'X');  // AREA-COPY-SW
  lk().clear(ACCESS_KIND);
  lk().setNum(CARD_SCAN_INDEX, 0);  // NAME-LENGTH-WORK
  x3Records();

  lk().set(DEPENDING_NAME_SW, ' ');  // DEFAULT-VALUE-SW
  const bool cicsOnline = online() && lk().is(TP_MONITOR_OPTION, "CICS. ");
  if (!(cicsOnline && lk().is(LOCATE_MODE_SW, "L")) && online() &&
      (lk().is(TP_MONITOR_OPTION, "CICS. ") || lk().is(TP_MONITOR_OPTION, "IMS.  ") ||
       lk().is(TP_MONITOR_OPTION, "ISPF. ")))
    call("VKRCX3");
  lk().set(DEPENDING_NAME_SW, ' ');

  if (cicsOnline) {
    copyRecord("DFHBMSCA", "DFHBMSCA");
    copyRecord("DFHAID", "DFHAID");
    if (siteIs(frame::SiteSetting::Value2) && lk().is(PROGRAM_STYLE, "SCRATCHPAD")) {
      copyRecord("QZRBMSRQ", "QZRBMSRQ");
      copyRecord("QZRINDIC", "QZRINDIC");
    }
  }

  lk().set(NAME_PREFIX_OFF_SW, ' ');
  if (readProgramRecords("SU") && lk().text(JLGAD_TEXT).starts_with("L "))
    endStorageSw_ = 'L';
  else
    idmsSubschemaCopies();

  if (siteIs(frame::SiteSetting::Value1)) {
    lk().move(W_TEST_NAME, WNAME_PREFIX);  // DATA-NAME-PREFIX
    standardItem("10", "SEQ-CHECK", "P00300 ", "0");
    standardItem("10", "NOSEQ-CHECK", "P00300 ", "1");
  }
}

void VKRCX::endOfWorkingStorage() {
  userExitLines("WORKING-STORAGE", 'L');
  if (!lk().is(BEGIN_STORAGE_OPTION, "Y")) return;  // STANDARD-OVERHEAD-OPTION
  recordLevel("XXXXX-END-STORAGE");
  lk().clear(W_TEST_NAME);
  standardItem("10", "FILLER", "X030   ", "!WORKING-STORAGE ENDS HERE!");
}

// The PROGRAM AREAS 01 level with its banner.
void VKRCX::programAreasLevel() {
  lk().move(W_TEST_NAME, WNAME_PREFIX);
  lk().set(COMMENT_LINE.entry(1, kCommentWidth), std::string(lk().text(WNAME_PREFIX)) + "    - PROGRAM AREAS");
  lk().set(COMMENT_LINE.entry(2, kCommentWidth), "CONTAINS USER-CODED VARIABLES WHICH ARE");
  lk().set(COMMENT_LINE.entry(3, kCommentWidth), "UNIQUE TO THIS PROGRAM.");
  lk().move(CONTENTS_TITLE, WNAME_PREFIX);  // AREA-NAME
  lk().set(CONTENTS_LEVEL, '3');            // AREA-NAME-KIND
  call("VKT4");
}

// One more stored comment line; past the table's end the last line is
// written over.
void VKRCX::storeComment(std::string_view text) {
  long long count = lk().num(RECORD_ITEM_COUNT);  // PASS-COMMENT-COUNT
  if (count >= kCommentLines) count = kCommentLines - 1;
  ++count;
  lk().setNum(RECORD_ITEM_COUNT, count);
  lk().set(COMMENT_SOURCE_SW, 'U');  // COMMENT-PENDING-SW
  lk().set(COMMENT_LINE.entry(static_cast<uint32_t>(count), kCommentWidth), text.substr(0, kCommentWidth));
}

void VKRCX::x2Records() {
  if (!readProgramRecords("X2")) return;
  programAreasLevel();
  lk().clear(RECORD_CLAUSE);  // LEVEL-01-NAME
  lk().setNum(RECORD_ITEM_COUNT, 0);
  do {
    lk().setNum(CODED_LINES_TOTAL, lk().num(CODED_LINES_TOTAL) + 1);  // WS-ITEM-COUNT
    lk().setNum(CODED_LINES_DATA, lk().num(CODED_LINES_DATA) + 1);    // WS-ITEM-COUNT-2
    lk().set(DEPENDING_NAME_SW, 'X');
    lk().set(FIELD_CLASS_WORD, " 00000 ");
    call("VKRFX");
    if (lk().is(FLD_VALUE, "HIGHLIGHT-PROT") && lk().is(TP_MONITOR_OPTION, "ISPF. ")) continue;
    measureDataName();
    call("VKR9D");
    if (lk().num(RECORD_ITEM_COUNT) >= kCommentLines) lk().setNum(RECORD_ITEM_COUNT, kCommentLines - 1);
    const std::string level(lk().text(ITEM_LEVEL));
    if (level == "**" || level == "* ") {
      storeComment(lk().text(DATA_COMMENT_TEXT));
      if (level == "* ") lk().set(COMMENT_STYLE, '2');
    } else if (level == "*D") {
      call("VKT1D");
    } else if (level == "*E") {
      call("VKT1B");
    } else {
      lk().set(COMMENT_SUPPRESS_SW, 'X');  // COMMENT-FLUSH-SW
      call("VKT1A");
      call("VKU8");
    }
  } while (readNextRecord());
}

bool VKRCX::x3OpensProgramAreas() const {
  const std::string_view text = lk().text(JLGAD_TEXT);
  if (twoDigits(text)) return text.substr(0, 2) != "99";
  return text.starts_with("9W") && twoDigits(text.substr(2));
}

// The program's X3 records: the first by a positioning, the others as
// VKIO's skim hands them out, each brought into the record area before its
// steps run.
void VKRCX::x3Records() {
  bool found = readProgramRecords("X3");
  // The record in the area, and those a COPY group leaves there; true
  // when the next is to be read.
  auto inHand = [&] {
    for (;;) {
      if (programAreaSw_ == ' ' && found && x3OpensProgramAreas()) {
        programAreaSw_ = 'X';
        lk().set(COMMENT_STYLE, '5');
        programAreasLevel();
        lk().setNum(keySequence(JLGAD_KEY), 0);
      }
      if (!found) return false;
      if (x3Record()) return true;
      found = lk().blank(JLGAD_FOUND_SW);
    }
  };
  if (inHand()) {
    skimDesignRecords(
        lk(), DesignFile::Jljad, returnCode_,
        [&](SkimmedRecord& r) {
          found = r.foundSw == ' ';
          if (found) r.settle();
          return inHand();
        },
        [this] { call("VKIO    GJLGAD"); });
  }
  lk().set(X4_COPY_SW, ' ');
}

// One X3 record in the area; false when it began a COPY group, which read
// on.
bool VKRCX::x3Record() {
  // The record's code, kept apart from the record area that the steps
  // below read on in.
  const std::string_view text = lk().text(JLGAD_TEXT);
  const char codeChars[2] = {text[0], text[1]};
  const std::string_view code(codeChars, 2);
  lk().set(NUMBER_WORK_2, code);  // TWO-DIGIT-WORK
  const bool dropping = lk().ch(COMMENT_SUPPRESS_MODE) != ' ';  // COMMENT-DROP-SW
  if (code == "SC" && !dropping) {
    lk().set(COMMENT_SUPPRESS_MODE, 'X');
    lk().set(COMMENT_SUPPRESS_SW, 'X');
    call("VKT1A");
    lk().move(START_SEQUENCE, JLGAD_RECORD_KEY.part(12, 3));  // SCREEN-GROUP-SEQ
  }
  if (lk().num(RECORD_ITEM_COUNT) >= kCommentLines) lk().setNum(RECORD_ITEM_COUNT, kCommentLines - 1);
  if ((code == "**" || code == "* ") && lk().ch(COMMENT_SUPPRESS_MODE) == ' ') {
    storeComment(lk().text(JLGAD_TEXT));
    if (code == "* ") lk().set(COMMENT_STYLE, '2');
    lk().set(COMMENT_SUPPRESS_SW, 'X');
    lk().set(COMMENT_SUPPRESS_MODE, 'X');
    call("VKT1A");
  } else if (code == "SC") {
    lk().set(COMMENT_SUPPRESS_SW, 'X');
    call("VKT1A");
  } else if (code == "RT") {
    referencedScreenGroup();
  } else if (code == "W$") {
    // The group reads on and leaves the record after it in the area.
    copyGroup();
    return false;
  } else {
    call("VKRFX");
    lk().set(FIELD_CLASS_WORD.part(5, 2), lk().text(DESIGN_LINE_WORK).substr(0, 2));  // ALIAS-TEXT
    if (twoDigits(lk().text(DESIGN_LINE_WORK))) {
      lk().set(COMMENT_SUPPRESS_SW, 'X');
      call("VKT1A");
      lk().move(FIELD_CLASS_WORD.part(5, 2), RECORD_DECIMALS);
      measureDataName();
      call("VKR9D");
      call("VKU8");
    }
    if (lk().is(FIELD_CLASS_WORD, "TSTAMP ") && twoDigits(lk().text(ITEM_LEVEL))) timestampSplit();
  }
  return true;
}

// A time stamp as a 26-character item redefined by its parts.
void VKRCX::timestampSplit() {
  lk().move(SAVED_PICTURE_CODE, FIELD_CLASS_WORD);  // TSTAMP-PICTURE
  lk().move(HOLD_FIELD_MARK, FLD_VALUE);            // DATA-NAME-SAVE
  const std::string level(lk().text(ITEM_LEVEL));
  const std::string base(lk().text(HOLD_FIELD_MARK));
  auto built = [this](std::string_view name, std::string_view suffix) {
    lk().set(BASE_NAME_BLOCK, name);  // RECORD-NAME
    lk().set(NAME_SUFFIX, suffix);    // RECORD-NAME-SUFFIX
    lk().move(TEXT_WORK, BASE_NAME_BLOCK);
    call("VKRKX");
    return std::string(lk().text(TEXT_WORK).substr(0, FLD_VALUE.len));
  };
  const std::string whole = built(base, "");
  standardItem(level, whole, "X026   ");
  standardItem(level, built(whole, "-FULL"), "", "", "RE");
  const std::string sub = padded(std::to_string(100 + (std::stoi(level) + 1) % 100).substr(1), 2);
  const struct {
    const char* suffix;
    const char* picture;
  } parts[] = {{"-YR", "X004   "}, {"-MO", "X002   "}, {"-DY", "X002   "}, {"-HR", "X002   "},
               {"-MN", "X002   "}, {"-SC", "X002   "}, {"-MS", "X006   "}};
  bool first = true;
  for (const auto& part : parts) {
    if (!first) standardItem(sub, "FILLER", "X001   ");
    first = false;
    standardItem(sub, built(base, part.suffix), part.picture);
  }
  lk().set(FIELD_CLASS_WORD.part(1, 1), 'X');
}

// An "RT" record: the items of a screen group of another member, then the
// RT record is current again.
void VKRCX::referencedScreenGroup() {
  lk().move(RT_KEY_SAVE, JLGAD_RECORD_KEY);  // JLGAD-KEY-SAVE
  lk().set(STATEMENT_LINE, lk().text(JLGAD_TEXT).substr(0, 64));
  lk().move(W_QUALIFY_SAVE, STATEMENT_OPERAND_2);  // NAME-BUILD-BASE
  const std::string member(lk().text(STATEMENT_OPERAND_1).substr(0, 8));
  setDesignKey(lk(), JLGAD_KEY, 'M', member, "X3", 0);
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  bool found = false;
  for (bool read = lk().blank(JLGAD_FOUND_SW); read; read = readNextRecord()) {
    const std::string_view text = lk().text(JLGAD_TEXT);
    if (text.starts_with("SC") && equalsPadded(text.substr(2, 30), trimRight(lk().text(W_QUALIFY_SAVE)))) {
      found = true;
      break;
    }
  }
  if (found) {
    while (readNextRecord()) {
      call("VKRFX");
      const std::string_view alias = lk().text(DESIGN_LINE_WORK);
      if (alias.starts_with("SC")) break;
      if (!twoDigits(alias)) continue;
      lk().move(FIELD_CLASS_WORD.part(5, 2), RECORD_DECIMALS);
      measureDataName();
      call("VKU8");
    }
  }
  readAgain(RT_KEY_SAVE);
}

void VKRCX::userExitLines(std::string_view point, char position) {
  lk().set(JLGUX_SEARCH_NAME, point);      // JLGUX-KEY-POINT
  lk().set(JLGUX_SEARCH_KIND, position);   // JLGUX-KEY-POSITION
  lk().setNum(JLGUX_SEARCH_SEQ, 0);        // JLGUX-KEY-SEQ
  lk().set(JLGUX_START_SW, '1');
  while (true) {
    call("VKIO    GJLGUX");
    if (lk().is(JLGUX_TARGET_SW, "X")) {  // JLGUX-SKIP-SW
      lk().set(JLGUX_TARGET_SW, ' ');
      lk().set(JLGUX_START_SW, 'N');
      continue;
    }
    if (!lk().blank(JLGUX_FOUND_SW)) return;  // JLGUX-END-SW
    lk().set(LINE_AREA_CODE, '0');
    put(lk().text(JLGUX_TEXT));
    lk().set(JLGUX_START_SW, 'N');
  }
}

}  // namespace vrx
