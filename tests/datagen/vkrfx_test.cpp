// VKRFX: design lines decoded into the current data item, and the "8C" and
// "9W" text lines it writes itself.
#include "tests/datagen/datagen_fixture.h"

namespace vrx::test {
namespace {

// Each test puts a design line and its record's kind letter into the linkage, calls VKRFX, and
// reads the decoded item back from the same linkage. The linkage lives through the whole test, so
// a second decode() also shows what VKRFX resets or keeps from the first.
class VkrfxTest : public DatagenTest {
 protected:
  // Decode one design line of a record of the given kind letter.
  void decode(std::string_view designLine, char kind = 'G') {
    lk().set(DESIGN_RECORD_KIND, kind);
    lk().set(DESIGN_RECORD_DATA, designLine);
    callProgram("VKRFX");
  }
  // Trailing blanks are cut, so a blank field compares equal to an empty string; leading blanks
  // stay visible.
  std::string field(const Field& f) { return std::string(trimRight(lk().text(f))); }
};

// A line with a clause in columns 48-66.
std::string clauseLine(std::string_view code, std::string_view name, std::string_view picture,
                       std::string_view clause, std::string_view text) {
  // The widths 2 + 30 + 7 + 8 make 47 columns, so the clause code stands in 48-49 and its text
  // starts in 50.
  return padded(code, 2) + padded(name, 30) + padded(picture, 7) + std::string(8, ' ') + padded(clause, 2) +
         std::string(text);
}

TEST_F(VkrfxTest, PlainValueWordsBecomePicturesAndLiteralsStayValues) {
  struct Case {
    std::string clause, text;
    std::string kind, picture, value, messageKind, fieldKind;
  };
  // A plain word after VA turns the clause into PI and lands in the picture, while figurative
  // constants, quoted text and numbers stay values. D* goes to the message kind instead, and the
  // second letter of VH, VU and VD is kept as the field kind.
  const std::vector<Case> cases{
      {"VA", "ACTIVE", "PI", "ACTIVE", "", "", ""},
      {"VA", "SPACES", "VA", "", "SPACES", "", ""},
      {"VA", "ALL \"*\"", "VA", "", "ALL \"*\"", "", ""},
      {"VA", "\"ABC\"", "VA", "", "\"ABC\"", "", ""},
      {"VA", "'ABC'", "VA", "", "'ABC'", "", ""},
      {"VA", "!S!", "VA", "", "!S!", "", ""},  // "!", the program's quote
      {"VA", "-5", "VA", "", "-5", "", ""},
      {"VA", "100", "VA", "", "100", "", ""},
      {"VA", "D*", "VA", "", "", "D*", ""},
      {"VA", "HIGH-VALUES", "VA", "", "HIGH-VALUES", "", ""},
      {"VH", "SPACES", "VA", "", "SPACES", "", "H"},
      {"VU", "ZERO", "VA", "", "ZERO", "", "U"},
      {"VD", "LOWER", "PI", "LOWER", "", "", "D"},
      {"PI", "X(10)", "PI", "X(10)", "", "", ""},
      {"  ", "9(5)V99", "", "9(5)V99", "", "", ""},
      {"OC", "00012", "OC", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clause + " " + c.text);
    decode(clauseLine("05", "STATE", "X006", c.clause, c.text));
    EXPECT_EQ(field(ITEM_CLAUSE_KIND), c.kind);
    EXPECT_EQ(field(ITEM_PICTURE_TEXT), c.picture);
    EXPECT_EQ(field(ITEM_VALUE_TEXT), c.value);
    EXPECT_EQ(field(FIELD_MESSAGE_KIND), c.messageKind);
    EXPECT_EQ(field(FIELD_KIND), c.fieldKind);
    // Only the OC row fills the count; every other clause must leave it blank.
    EXPECT_EQ(field(ITEM_OCCURS_COUNT), c.clause == "OC" ? "00012" : "");
    EXPECT_EQ(field(ITEM_LEVEL), "05");
    EXPECT_EQ(field(ITEM_NAME), "STATE");
    EXPECT_EQ(field(ITEM_PICTURE_CODE), "X006");
  }
}

TEST_F(VkrfxTest, EditMarksSetTheNinesSwitchAndClearTheValue) {
  decode(clauseLine("05", "AMOUNT", "900502", "VA", "Y*"));
  EXPECT_EQ(field(ITEM_VALUE_TEXT), "");
  EXPECT_EQ(field(FIELD_MESSAGE_KIND), "E*");
  EXPECT_EQ(field(NINES_EDIT_SW), "X");
  // Z* sets the switch without a message kind, so the E* left by the line before must be gone.
  decode(clauseLine("05", "AMOUNT", "900502", "VA", "Z*"));
  EXPECT_EQ(field(ITEM_VALUE_TEXT), "");
  EXPECT_EQ(field(FIELD_MESSAGE_KIND), "");
  EXPECT_EQ(field(NINES_EDIT_SW), "X");
  // An ordinary value must switch the nines edit off again, or it would carry over from the
  // previous item.
  decode(clauseLine("05", "AMOUNT", "900502", "VA", "ZEROS"));
  EXPECT_EQ(field(NINES_EDIT_SW), "");
}

TEST_F(VkrfxTest, MessageFieldMarkerDependsOnTheTpOption) {
  struct Case {
    std::string tpOption;
    char marker;
    std::string kind;
  };
  // The same marker reads differently by monitor: W gives W* under CICS but E* without an option,
  // and X gives EC without an option but E* under ISPF.
  const std::vector<Case> cases{{"CICS.", 'W', "W*"}, {"", 'W', "E*"},      {"IMS.", 'E', "E*"},
                                {"", 'X', "EC"},      {"ISPF.", 'X', "E*"}, {"IDMS.", ' ', ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tpOption + c.marker);
    lk().set(TP_OPTION, c.tpOption);
    std::string l = line("10", "FIELD", "X010");
    l += std::string(7, ' ') + c.marker;
    decode(l);
    EXPECT_EQ(field(FIELD_MESSAGE_KIND), c.kind);
    // The marker itself is kept as it came, whatever kind was derived from it.
    EXPECT_EQ(lk().ch(MESSAGE_FIELD_MARK), c.marker);
  }
}

TEST_F(VkrfxTest, BareLevelLineOfAProgramRecordChangesNoItemField) {
  // The level and name fields overlay this one, so 10KEPT reads back as level 10 and name KEPT.
  lk().set(ITEM_LEVEL_NAME, "10KEPT");
  lk().set(ITEM_PICTURE_CODE, "X010");
  decode("05", 'M');
  EXPECT_EQ(field(ITEM_LEVEL), "10");
  EXPECT_EQ(field(ITEM_NAME), "KEPT");
  EXPECT_EQ(field(ITEM_PICTURE_CODE), "X010");
  EXPECT_TRUE(lk().blank(DESIGN_LINE_WORK));

  // The same line from a G record does start a new item: it gets the name FILLER, whose six
  // letters give the length 00006.
  decode("05", 'G');
  EXPECT_EQ(field(ITEM_LEVEL), "05");
  EXPECT_EQ(field(ITEM_NAME), "FILLER");
  EXPECT_EQ(field(NAME_LENGTH), "00006");
  EXPECT_EQ(field(DESIGN_LINE_WORK), "05FILLER");

  decode(line("05", std::string(30, 'N'), "X001"));
  EXPECT_EQ(field(NAME_LENGTH), "00030");
  // A continuation line is marked for the caller.
  EXPECT_TRUE(lk().is(ITEM_SKIP_SW, " "));
  // VA stands where the level number would be, which makes this a continuation line.
  decode(clauseLine("VA", "", "", "", ""));
  EXPECT_TRUE(lk().is(ITEM_SKIP_SW, "X"));
}

TEST_F(VkrfxTest, FdTextLinesOfFixedFilesComeBackAndOthersAreWritten) {
  const std::string text = "LABEL RECORDS ARE STANDARD";
  lk().set(XREF_USAGE_WORD, "FD");
  lk().set(RECORD_FORMAT, 'F');
  decode("8C" + text);
  EXPECT_EQ(field(FD_ENTRY_TEXT), "8C" + text);
  EXPECT_EQ(field(INCLUDE_LINE_TEXT), "");  // ITEM-RECORD-TEXT

  lk().set(RECORD_FORMAT, 'V');
  // The same text is planted here so that the blank check below proves the field was cleared.
  lk().set(LAST_FD_TEXT_LINE, text);
  decode("8C" + text);
  EXPECT_EQ(field(INCLUDE_LINE_TEXT), "8C" + text);
  EXPECT_TRUE(lk().blank(LAST_FD_TEXT_LINE));
  EXPECT_EQ(field(TV_RECORD_SW), "Y");  // TV-SW-2

  // Suppressed text lines are not written; "9W" lines only of kind "M".
  lk().set(FD_TEXT_SUPPRESS_SW, 'X');
  decode("8CSUPPRESSED TEXT");
  decode("9WNOT A PROGRAM LINE", 'G');
  decode("9W01  VERBATIM-LINE PIC X.", 'M');
  std::vector<std::string> texts;
  // The source is read once, after all the decoding. The text appears a single time, so the
  // fixed-format file's line was handed back and not written as well.
  for (const std::string& t : source.texts(lk())) texts.push_back(std::string(trim(t)));
  EXPECT_EQ(texts, (std::vector<std::string>{text, ".", "01  VERBATIM-LINE PIC X."}));
}

TEST_F(VkrfxTest, TpLineGroupsOfLevel10Lines) {
  lk().set(TP_MONITOR, "CICS");
  lk().set(GROUP_REPEAT, "* ");
  lk().set(LINE_COUNTDOWN, "03");
  // Columns 48-58, with the group columns 55-58 blank: the group stays.
  decode(clauseLine("10", "LINE", "X080", "PI", "X(80)"));
  // Columns 48-58 are eleven characters: PI, X(80) and four blanks.
  EXPECT_EQ(std::string(lk().text(SLOT_SUFFIX)), "PIX(80)    ");  // TP-CLAUSE-WORK
  EXPECT_EQ(std::string(lk().text(GROUP_REPEAT)) + std::string(lk().text(LINE_COUNTDOWN)), "* 03");
  // X(80) fills columns 50-54, so the asterisk group falls in 55-58 and replaces the countdown 03
  // with 05.
  decode(clauseLine("10", "LINE", "X080", "PI", "X(80)* 05"));
  EXPECT_EQ(std::string(lk().text(GROUP_REPEAT)) + std::string(lk().text(LINE_COUNTDOWN)), "* 05");
}

}  // namespace
}  // namespace vrx::test
