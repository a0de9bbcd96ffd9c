// VKRCX3: the what-to-pass area of a generated program, the record through
// which it hands data to a called module, laid out from that module's
// design records. The frame driver calls it in three modes: normal (its own
// 01 level "#####-WHAT-TO-PASS"), scratchpad (SCRATCHPAD-SW "X": the area
// of one scratchpad record) and locate (LOCATE-MODE-SW "L": the area under
// DFHCOMMAREA). The area is a FILLER of 500, the module's COPY members (P9
// records) or its data items (X3 records). On the way it sets
// COMMAREA-SIZE. Returns the return code of the last program it called.
#include <string>

#include "common/design_key.h"
#include "frame/frame_program.h"

namespace vrx {

namespace {
constexpr uint32_t kCommentLines = 50;
constexpr uint32_t kCommentWidth = 62;
// The comment text VKRFX leaves after the level of a comment record.
constexpr Field kDataCommentText = FD_ENTRY_TEXT.part(3, 62);  // DATA-COMMENT-TEXT
// Records of one design read in one area: bounded by the 5-digit sequence.
constexpr int kRecordsPerArea = 99999;

bool twoDigits(std::string_view s) {
  return s.size() >= 2 && s[0] >= '0' && s[0] <= '9' && s[1] >= '0' && s[1] <= '9';
}
}  // namespace

class VKRCX3 final : public FrameProgram {
 public:
  // The user-exit lines of position "F" or "L"; in the length pre-pass
  // only the length of the first line is added up.
  void userExitLines(char position);
  // The number in the first six columns of JLGUX-LINE, right-aligned.
  long long lineNumber() const;
  // The COPY statement of a "W$" record and its continuation records.
  void copyGroup();

 protected:
  void mainLine() override;

 private:
  bool scratchpad() const { return lk().is(FRAME_CALL_SW, "X"); }  // SCRATCHPAD-SW
  bool locate() const { return lk().is(LOCATE_MODE_SW, "L"); }
  bool normal() const { return !scratchpad() && !locate(); }
  // One design record of the module (type of JLGAD-KEY-TYPE) by kind.
  bool readKind(char type, std::string_view kind);
  bool readNext();
  void addExitLengths();
  void fillerArea(std::string_view level);
  void items();
  // False when the item loop ends (the COPY group stopped at the end).
  bool item();
  void storeComment();
  std::string builtName(std::string_view base, std::string_view suffix, bool withBase);
  void varcharSplit();
  void timestampSplit();
  void writeItem(std::string_view level, std::string_view name, std::string_view picture,
                 std::string_view redefines = "");

  bool lengthMode_ = false;      // EXIT-MODE "LENGTH"
  long long exitLengthTotal_ = 0;  // EXIT-LENGTH-TOTAL
};

VRX_PROGRAM(VKRCX3, VKRCX3);

void VKRCX3::mainLine() {
  lengthMode_ = true;
  exitLengthTotal_ = 0;
  userExitLines('F');
  userExitLines('L');
  lengthMode_ = false;

  const bool module = !lk().blank(PASS_MODULE_CODE);
  const bool ims = lk().is(TP_MONITOR_OPTION, "IMS.  ");
  if (normal()) {
    lk().set(TEMPLATE_LINE, "#####-WHAT-TO-PASS");
    lk().move(OPERAND_SLOT_1, WNAME_PREFIX);
    call("VKT4A");
    if (module && lk().is(OUTPUT_MODE, "G")) lk().set(X4_COPY_SW, 'X');  // AREA-COPY-SW
    if (module) {
      lk().set(TEMPLATE_LINE, "  02 %.");
      lk().move(OPERAND_SLOT_1, PASS_MODULE_CODE);
      call("VKRK5");
      lk().set(LINE_AREA_CODE, '1');
      call("VKIO    PJLGAZ");
    }
    userExitLines('F');
    if (ims) {
      lk().set(MEMBER_NAME, "XP791");  // BLOCK-CODE
      lk().move(W_TEST_NAME, WNAME_PREFIX);  // DATA-NAME-PREFIX
      lk().clear(NAME_PREFIX_OFF_SW);        // DATA-NAME-AS-IS-SW
      call("VKX6");
    }
    if (!module) {
      fillerArea(ims ? "05" : "10");
      return;
    }
    lk().move(GNAME_PREFIX, PASS_MODULE_CODE);
  }

  // Module options: unprefixed names.
  if (module) {
    setDesignKey(lk(), JLGAD_KEY, 'K', lk().text(PASS_MODULE_CODE), "LN", 0);
    lk().set(JLGAD_START_SW, '1');
    call("VKIO    GJLGAD");
    const Field text = JLGAD_TEXT.part(1, 66);
    const bool yes = lk().blank(JLGAD_FOUND_SW) && (lk().is(text, "YES") || lk().is(text, "Y"));
    lk().set(W_QUALIFY_OFF_SW, yes ? 'X' : ' ');  // UNPREFIXED-NAMES-SW
  }

  // The module's design: its A1 record under type K, L or I.
  lk().move(JNAME_PREFIX, GNAME_PREFIX);
  lk().set(JNAME_PREFIX.part(3, 1), 'J');
  bool found = false;
  for (char type : {'K', 'L', 'I'}) {
    if ((found = readKind(type, "A1"))) break;
  }
  if (!found) {
    const bool screen = readKind('G', "A1");
    lk().clear(PCB_TEXT);
    fillerArea(screen || ims ? "05" : "10");
    return;
  }
  const char type = lk().text(JLGAD_KEY)[0];

  // Size and link kind.
  lk().set(LINE_AREA_CODE, '2');
  lk().setNum(RECORD_ITEM_COUNT, 0);  // PASS-COMMENT-COUNT
  if (scratchpad()) {
    lk().set(W_TEST_NAME, lk().text(MODULE_COPY_NAME).substr(0, 5));
  } else {
    lk().move(W_TEST_NAME, PASS_NAME_PREFIX);
    lk().set(ATTRIBUTE_CODE, "P3");  // LOOKUP-KIND
    call("VKIO    G9X   ");
    if (lk().blank(JLGAD_FOUND_SW)) {
      lk().set(JLGUX_TEXT, lk().text(JLGAD_TEXT).substr(0, 66));
      lk().setNum(CSIZE_VALUE, lineNumber() % 100000);  // COMMAREA-SIZE
    }
  }
  addExitLengths();
  lk().set(ATTRIBUTE_CODE, "P1");
  call("VKIO    G9X   ");
  if (lk().blank(JLGAD_FOUND_SW)) {
    const Field text = JLGAD_TEXT.part(1, 66);
    if (lk().is(text, "MS")) {
      lk().set(text, "DB");
      lk().set(FSA_SW, 'X');  // DB-LINK-MS-SW
    } else if (lk().is(text, "DE")) {
      lk().set(text, "DB");
      lk().set(DLI_PARAGRAPH_SW, 'X');  // DB-LINK-DE-SW
    }
    lk().set(ACCESS_KIND, lk().text(text).substr(0, 7));
    call("VKACC");
  }

  // Copy members: the area is complete with them.
  bool copies = false;
  for (bool read = readKind(type, "P9"); read; read = readNext()) {
    lk().set(INCLUDE_OWNER_NAME, lk().text(JNAME_PREFIX));  // COPY-ITEM-NAME
    lk().set(COPY_MEMBER_NAME, lk().text(JLGAD_TEXT).substr(0, 30));
    call("VKT4B");
    lk().set(LINE_AREA_CODE, '1');
    call("VKIO    PJLGAZ");
    copies = true;
  }
  if (copies) {
    lk().clear(X4_COPY_SW);
    return;
  }

  // The items of the module's design, or of the design its PX record names.
  lk().set(ATTRIBUTE_CODE, "PX");
  call("VKIO    G9X   ");
  std::string name(lk().text(keyOwner(JLGAD_KEY)));
  if (lk().blank(JLGAD_FOUND_SW)) name = lk().text(JLGAD_TEXT).substr(0, 8);
  setDesignKey(lk(), JLGAD_KEY, type, name, "X3", 0);
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  items();
  lk().clear(X4_COPY_SW);
  userExitLines('L');
}

bool VKRCX3::readKind(char type, std::string_view kind) {
  setDesignKey(lk(), JLGAD_KEY, type, std::string(lk().text(GNAME_PREFIX)) + "   ", kind, 0);
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  return lk().blank(JLGAD_FOUND_SW);
}

bool VKRCX3::readNext() {
  lk().set(JLGAD_START_SW, 'N');
  call("VKIO    GJLGAD");
  return lk().blank(JLGAD_FOUND_SW);
}

void VKRCX3::addExitLengths() {
  lk().setNum(CSIZE_VALUE, (lk().num(CSIZE_VALUE) + exitLengthTotal_) % 100000);
}

void VKRCX3::fillerArea(std::string_view level) {
  lk().set(ITEM_LEVEL, level);
  lk().set(FLD_VALUE, "FILLER");
  lk().set(FIELD_CLASS_WORD, "X500");
  call("VKT5");
  lk().clear(X4_COPY_SW);  // the area ends here: later lines are no trace lines
  userExitLines('L');
  addExitLengths();
}

void VKRCX3::items() {
  bool found = lk().blank(JLGAD_FOUND_SW);
  for (int n = 0; found && n < kRecordsPerArea; ++n) {
    if (!item()) return;
    found = readNext();
  }
}

bool VKRCX3::item() {
  while (true) {
    lk().set(JLGAD_START_SW, 'N');
    lk().set(FIELD_CLASS_WORD, "  0 0  ");
    call("VKRFX");
    measureDataName();
    const std::string level(lk().text(ITEM_LEVEL));
    const bool numeric = twoDigits(level);
    if (numeric) call("VKR9D");
    if (lk().text(FIELD_CLASS_WORD)[0] == 'V' && numeric) {
      varcharSplit();
      return true;
    }
    if (lk().is(FIELD_CLASS_WORD, "TSTAMP ") && numeric) {
      timestampSplit();
      return true;
    }
    if (lk().num(RECORD_ITEM_COUNT) >= kCommentLines) lk().setNum(RECORD_ITEM_COUNT, kCommentLines - 1);
    const bool screen = lk().text(JLGAD_KEY)[0] == 'G';
    if (screen && (level == "10" || lk().is(FLD_VALUE, "FILLER"))) return true;
    if (level == "W$") {
      copyGroup();
      if (!lk().blank(JLGAD_FOUND_SW)) return false;
      continue;  // the record the group stopped at, without a further read
    }
    if (level != "88" && scratchpad()) lk().clear(ITEM_VALUE);
    if (!numeric) {
      if (level == "**" || level == "* ") {
        storeComment();
        if (level == "* ") lk().set(COMMENT_STYLE, '2');
        return true;
      }
      if (level == "*D" || level == "*E") {
        lk().setNum(RECORD_ITEM_COUNT, lk().num(RECORD_ITEM_COUNT) + 1);
        call(level == "*D" ? "VKT1D" : "VKT1B");
        return true;
      }
      if (screen) return true;
    }
    if (lk().num(RECORD_ITEM_COUNT) >= 1) {
      lk().setNum(RECORD_ITEM_COUNT, 0);
      call("VKT1A");
    }
    if (normal()) lk().set(DEPENDING_NAME_SW, 'X');  // DEFAULT-VALUE-SW
    if (locate()) lk().clear(DEPENDING_NAME_SW);
    call("VKU8");
    return true;
  }
}

void VKRCX3::storeComment() {
  const long long count = lk().num(RECORD_ITEM_COUNT) + 1;  // at most 50 (capped before)
  lk().setNum(RECORD_ITEM_COUNT, count);
  lk().set(COMMENT_SOURCE_SW, 'U');  // COMMENT-PENDING-SW
  lk().move(COMMENT_LINE.entry(static_cast<uint32_t>(count), kCommentWidth), kDataCommentText);
}

std::string VKRCX3::builtName(std::string_view base, std::string_view suffix, bool withBase) {
  lk().set(BASE_NAME_BLOCK, base);  // RECORD-NAME
  lk().set(NAME_SUFFIX, suffix);    // RECORD-NAME-SUFFIX
  lk().move(TEXT_WORK, BASE_NAME_BLOCK);  // NAME-BUILD-AREA
  if (withBase) lk().set(W_QUALIFY_SAVE, base);  // NAME-BUILD-BASE
  call("VKRKX");
  return std::string(lk().text(TEXT_WORK).substr(0, FLD_VALUE.len));
}

void VKRCX3::writeItem(std::string_view level, std::string_view name, std::string_view picture,
                       std::string_view redefines) {
  lk().set(ITEM_LEVEL, level);
  lk().set(FLD_VALUE, name);
  lk().set(FIELD_CLASS_WORD, picture);
  lk().set(POSITION_CODE, redefines);  // DATA-REDEFINES-CODE
  call("VKT5");
}

// A VARCHAR item: a group, its length (level 49, B004) and its text.
void VKRCX3::varcharSplit() {
  const std::string level(lk().text(ITEM_LEVEL));
  const std::string picture(lk().text(FIELD_CLASS_WORD));
  const std::string base(trimRight(lk().text(FLD_VALUE)));
  lk().set(SAVED_PICTURE_CODE, picture);  // TSTAMP-PICTURE
  lk().set(HOLD_FIELD_MARK, base);        // DATA-NAME-SAVE
  lk().clear(FIELD_CLASS_WORD);
  lk().set(FLD_VALUE, builtName(base, "", true));
  call("VKT5");
  lk().set(ITEM_LEVEL, "49");
  lk().set(FIELD_CLASS_WORD, "B004");
  lk().set(FLD_VALUE, builtName(base, "-L", true));
  call("VKT5");
  lk().set(FIELD_CLASS_WORD, "X" + picture.substr(1));
  lk().set(FLD_VALUE, builtName(base, "-T", true));
  call("VKT5");
}

// A time stamp: the 26-character item, its redefinition and its parts.
void VKRCX3::timestampSplit() {
  const std::string level(lk().text(ITEM_LEVEL));
  const std::string base(trimRight(lk().text(FLD_VALUE)));
  lk().move(SAVED_PICTURE_CODE, FIELD_CLASS_WORD);
  lk().set(HOLD_FIELD_MARK, base);
  lk().clear(ITEM_VALUE);
  lk().clear(ITEM_PICTURE_TEXT);  // DATA-CLAUSE
  const std::string whole = builtName(base, "", false);
  writeItem(level, whole, "X026");
  writeItem(level, builtName(whole, "-FULL", false), "", "RE");
  lk().set(LEVEL_WORK, level);
  lk().setNum(LEVEL_WORK, (lk().num(LEVEL_WORK) + 1) % 100);
  const std::string sub(lk().text(LEVEL_WORK));
  const struct {
    const char* suffix;
    const char* picture;
  } parts[] = {{"-YR", "X004"}, {"-MO", "X002"}, {"-DY", "X002"}, {"-HR", "X002"},
               {"-MN", "X002"}, {"-SC", "X002"}, {"-MS", "X006"}};
  bool first = true;
  for (const auto& part : parts) {
    if (!first) writeItem(sub, "FILLER", "X001");
    first = false;
    writeItem(sub, builtName(base, part.suffix, false), part.picture);
  }
}

void VKRCX3::userExitLines(char position) {
  lk().set(JLGUX_SEARCH_NAME, "WHAT-TO-PASS");  // JLGUX-KEY-POINT
  lk().set(JLGUX_SEARCH_KIND, position);        // JLGUX-KEY-POSITION
  lk().set(JLGUX_START_SW, '1');
  lk().setNum(JLGUX_SEARCH_SEQ, 0);
  for (int n = 0; withinBound(n, kRecordsPerArea, "RECORDS READ", JLGUX_KEY); ++n) {
    call("VKIO    GJLGUX");
    if (lk().is(JLGUX_TARGET_SW, "X")) {  // JLGUX-SKIP-SW
      lk().clear(JLGUX_TARGET_SW);
      return;
    }
    const char first = lk().text(JLGUX_TEXT)[0];
    const bool lengthLine = first >= '0' && first <= '9';
    // At the end of the exit GJLGUX hands back the next exit's record with
    // the end switch set: only a line of this exit counts or is skipped.
    const bool read = lk().blank(JLGUX_FOUND_SW);  // JLGUX-END-SW
    if (lengthMode_) {
      if (read && lengthLine) exitLengthTotal_ = (exitLengthTotal_ + lineNumber()) % 1000000;
      return;
    }
    lk().set(JLGUX_START_SW, 'N');
    if (!read) return;
    if (lengthLine) continue;
    lk().set(LINE_AREA_CODE, '0');
    put(lk().text(JLGUX_TEXT));
  }
}

// The characters of columns 1 to k (the last non-blank of the first six)
// as a number; a column that is not a digit counts as zero.
long long VKRCX3::lineNumber() const {
  const std::string_view line = lk().text(JLGUX_TEXT).substr(0, 6);
  std::size_t k = line.find_last_not_of(' ');
  if (k == std::string_view::npos) return 0;
  long long n = 0;
  for (std::size_t i = 0; i <= k; ++i) n = n * 10 + (line[i] >= '0' && line[i] <= '9' ? line[i] - '0' : 0);
  return n;
}

void VKRCX3::copyGroup() { writeCopyGroup(kRecordsPerArea); }

}  // namespace vrx
