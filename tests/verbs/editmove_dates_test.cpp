// VKWVX (edit moves): the comment block, the four-digit-year switch and the
// century expansion, the date families, the restarts of numeric-item and
// plain-number sources, times and numbers, the separators, the sentence end
// inside an IF, the subscript split, and a cobc check.
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/process/process.h"
#include "tests/translate/generator_fixture.h"

namespace vrx::test {
namespace {

using Lines = std::vector<std::string>;

std::string dictionary(std::string_view name, std::string_view type, std::string_view mask) {
  return " D" + padded(name, 36) + padded(type, 7) + padded("", 7) + " " + padded(mask, 14) +
         std::string(90 - 2 - 36 - 7 - 7 - 1 - 14, ' ');
}

// Field names and their edit types (and masks) in the design dictionary.
const std::map<std::string, std::pair<std::string, std::string>> kFields = {
    {"CUSTM-DMY", {"DDMMYY", ""}},         {"CUSTM-DMY2", {"DDMMYY", "DD/MM/YY"}},
    {"CUSTM-DMMMY", {"DDMMMYY", ""}},      {"CUSTM-MDYR", {"MMDDYR", ""}},
    {"CUSTM-JUL", {"YYDDD", ""}},          {"CUSTM-JULQ", {"YYDDDQ", ""}},
    {"CUSTM-DMYP", {"DDMMYP", ""}},        {"CUSTM-DAYS", {"N00500", ""}},
    {"CUSTM-MMMDDYR", {"MMMDDYR", ""}},    {"CUSTM-MY", {"MMYY", "MM/YY"}},
    {"CUSTM-TEXT", {"X010", ""}},          {"CUSTM-HM", {"HHMM", ""}},
    {"CUSTM-DMYRP", {"DDMMYRP", ""}},      {"CUSTM-DMMMYR", {"DDMMMYR", ""}},
    {"CUSTM-SSNP", {"SSNP", ""}},          {"CUSTM-SSNP2", {"SSNP", ""}},
    {"CUSTM-TIME", {"HHMMSSQ", ""}},       {"CUSTM-HMS", {"HHMMSS", "HH:MM:SS"}},
    {"FNAME-DMY", {"DDMMYY", "DD/MM/YY"}}, {"CUSTM-DMYR", {"DDMMYR", ""}},
    {"CUSTM-MMMYR", {"MMMYR", ""}},        {"CUSTM-MMM", {"MMM", ""}},
    {"CUSTM-DT", {"DATETIM", ""}},         {"CUSTM-X9", {"X009", ""}},
    {"CUSTM-X9B", {"X009", ""}},           {"CUSTM-DMY1", {"DDMMY", ""}},
};

class EditMoveTest : public GeneratorTest {
 protected:
  EditMoveTest() {
    // The comment writers and VKWXX are programs of the generation library.
    EXPECT_TRUE(loader::loadLibrary("VRXAG"));
    std::vector<std::string> records;
    for (const auto& [name, typeMask] : kFields)
      records.push_back(dictionary(name, typeMask.first, typeMask.second));
    std::sort(records.begin(), records.end());
    writeDesign("JLJAR.FIL", records, 90, {1, 37});
    vkio("RJLJAR");
    writeDesign("JLJAB.FIL", {designRecord(designKey('M', "PROG1", "X3", 1), designText("MD", "A", "B"))});
    position(JLGAD_START_SW, JLGAD_KEY, designKey('M', "PROG1", "X3", 1), "GJLGAD");
    lk().set(WNAME_PREFIX, "CUSTW");
    lk().set(OPTION_DIGIT_1, '3');  // user comments only: no separator line
  }
  void editMove(std::string_view source, std::string_view target, char end = '.') {
    lk().set(BASE_NAME_BLOCK, source);
    lk().set(OPERAND_2, target);
    lk().set(SENTENCE_END, end);
    callProgram("VKWVX");
  }
  // The generated statements without the comment block.
  Lines statements() {
    Lines out;
    for (const std::string& t : texts())
      if (t.empty() || t[0] != '*') out.push_back(t);
    return out;
  }
  static Lines join(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  }
};

const Lines kSwitchOn = {"MOVE 'X' TO TBTXX-DATE-FOUR-DIGIT-YR-SW."};
const Lines kSwitchOff = {"MOVE SPACE TO TBTXX-DATE-FOUR-DIGIT-YR-SW."};
Lines request(char code) {
  return {std::string("MOVE \"") + code + "\" TO TBTXX-DATE-FLAG.", "PERFORM X9-DATE."};
}
Lines lettersToNumber(const std::string& from, const std::string& to) {
  return {"MOVE " + from + "-MO TO TBTXX-ALPHA-MO.", "MOVE \"6\" TO TBTXX-DATE-FLAG.", "PERFORM X9-DATE.",
          "MOVE TBTXX-NUMERIC-MO TO " + to + "-MO."};
}
Lines numberToLetters(const std::string& from, const std::string& to) {
  return {"MOVE " + from + "-MO TO TBTXX-NUMERIC-MO.", "MOVE \"5\" TO TBTXX-DATE-FLAG.", "PERFORM X9-DATE.",
          "MOVE TBTXX-ALPHA-MO TO " + to + "-MO."};
}

TEST_F(EditMoveTest, CommentBlockAndFigurativeSource) {
  lk().set(OPTION_DIGIT_1, '0');
  editMove("SPACES", "CUSTM-DMY");
  const Lines all = texts();
  ASSERT_GE(all.size(), 6u);
  EXPECT_EQ(trim(std::string_view(all[1]).substr(1)), "MOVE DATE");
  EXPECT_EQ(trim(std::string_view(all[2]).substr(1)), "SPACES");
  EXPECT_EQ(trim(std::string_view(all[3]).substr(1)), "TO CUSTM-DMY -DDMMYY");
  EXPECT_EQ(statements(), (Lines{"MOVE SPACES TO CUSTM-DMY."}));
}

TEST_F(EditMoveTest, MonthNameDateToFourDigitYear) {
  editMove("CUSTM-DMMMY", "CUSTM-MDYR");
  EXPECT_EQ(statements(),
            join({kSwitchOn,
                  {"MOVE CUSTM-DMMMY-DY TO CUSTM-MDYR-DY.", "MOVE CUSTM-DMMMY-YR TO CUSTM-MDYR-YR.",
                   "MOVE CUSTM-MDYR-YR TO TBTXX-HOLD-CENTURY-YR.", "PERFORM X9-DATE-800.",
                   "MOVE TBTXX-HOLD-CENTURY-YR TO CUSTM-MDYR-YR."},
                  lettersToNumber("CUSTM-DMMMY", "CUSTM-MDYR"),
                  kSwitchOff}));
  EXPECT_EQ(lk().ch(FOUR_DIGIT_YR_SAVE), 'X');
  EXPECT_TRUE(lk().blank(CENTURY_TARGET_SW));
}

TEST_F(EditMoveTest, DateComparisonKeepsTheSwitch) {
  lk().set(THIRD_OPERAND_SW, 'I');
  lk().set(PREPARED_OPERAND_3, "");
  editMove("CUSTM-DMY", "CUSTM-DMYR");
  const Lines all = statements();
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.front(), kSwitchOn[0]);
  EXPECT_NE(all.back(), kSwitchOff[0]);
}

TEST_F(EditMoveTest, DateFamilies) {
  struct Case {
    std::string source, target;
    Lines expected;
  } const cases[] = {
      {"CUSTM-DMY",
       "CUSTM-DMY2",
       {"MOVE CUSTM-DMY-MO TO CUSTM-DMY2-MO.", "MOVE CUSTM-DMY-DY TO CUSTM-DMY2-DY.",
        "MOVE CUSTM-DMY-YR TO CUSTM-DMY2-YR.", "MOVE \"/\" TO CUSTM-DMY2-S1.",
        "MOVE \"/\" TO CUSTM-DMY2-S2."}},
      {"CUSTM-JUL", "CUSTM-JULQ", {"MOVE CUSTM-JUL-N TO CUSTM-JULQ."}},
      {"CUSTM-JUL", "CUSTM-DMYP",
       join({{"MOVE CUSTM-JUL-DY TO TBTXX-DATE-YYDDD-DY.", "MOVE CUSTM-JUL-YR TO TBTXX-DATE-YYDDD-YR."},
             request('8'),
             // the date record's four-digit year keeps its last two digits in the six-digit record
             {"MOVE TBTXX-DATER-DY TO TBTXX-DATE-DDMMYY-DY.", "MOVE TBTXX-DATER-YR TO TBTXX-HOLD-CENTURY-YR.",
              "MOVE TBTXX-HOLD-CENTURY-REST TO TBTXX-DATE-DDMMYY-YR."},
             lettersToNumber("TBTXX-DATER", "TBTXX-DATE-DDMMYY"),
             {"MOVE TBTXX-DATE-DDMMYY-N TO CUSTM-DMYP."}})},
      {"CUSTM-DMY",
       "CUSTM-DMYP",
       {"MOVE CUSTM-DMY-MO TO TBTXX-DATE-DDMMY-MO.", "MOVE CUSTM-DMY-DY TO TBTXX-DATE-DDMMY-DY.",
        "MOVE CUSTM-DMY-YR TO TBTXX-DATE-DDMMY-YR.", "MOVE TBTXX-DATE-DDMMY-N TO CUSTM-DMYP."}},
      {"CUSTM-DAYS", "CUSTM-MMMDDYR",
       join({{"MOVE CUSTM-DAYS TO TBTXX-DAYS-SINCE."},
             request('4'),
             {"MOVE TBTXX-DATER-DY TO CUSTM-MMMDDYR-DY.", "MOVE TBTXX-DATER-MO TO CUSTM-MMMDDYR-MO.",
              "MOVE TBTXX-DATER-YR TO CUSTM-MMMDDYR-YR."}})},
      // After the days count the date record is converted by the month-name rules.
      {"CUSTM-DAYS", "CUSTM-DMY",
       join({{"MOVE CUSTM-DAYS TO TBTXX-DAYS-SINCE."},
             request('4'),
             kSwitchOn,
             {"MOVE TBTXX-DATER-DY TO CUSTM-DMY-DY.", "MOVE TBTXX-DATER-YR TO TBTXX-HOLD-CENTURY-YR.",
              "MOVE TBTXX-HOLD-CENTURY-REST TO CUSTM-DMY-YR."},
             lettersToNumber("TBTXX-DATER", "CUSTM-DMY"),
             kSwitchOff})},
      {"CUSTM-MY", "CUSTM-TEXT",
       join({{"MOVE CUSTM-MY-YR TO TBTXX-DATER-YR.", "MOVE 01 TO TBTXX-DATER-DY."},
             numberToLetters("CUSTM-MY", "TBTXX-DATER"),
             request('9'),
             {"MOVE TBTXX-DATE-FULL-MO TO CUSTM-TEXT."}})},
      // a four-digit year into a year of two digits, or of one, keeps its last
      // two, or its last (the parts are text)
      {"CUSTM-MDYR", "CUSTM-DMY",
       join({kSwitchOn,
             {"MOVE CUSTM-MDYR-MO TO CUSTM-DMY-MO.", "MOVE CUSTM-MDYR-DY TO CUSTM-DMY-DY.",
              "MOVE CUSTM-MDYR-YR TO TBTXX-HOLD-CENTURY-YR.", "MOVE TBTXX-HOLD-CENTURY-REST TO CUSTM-DMY-YR."},
             kSwitchOff})},
      {"CUSTM-MDYR", "CUSTM-DMY1",
       join({kSwitchOn,
             {"MOVE CUSTM-MDYR-MO TO CUSTM-DMY1-MO.", "MOVE CUSTM-MDYR-DY TO CUSTM-DMY1-DY.",
              "MOVE CUSTM-MDYR-YR TO TBTXX-HOLD-CENTURY-YR.", "MOVE TBTXX-HOLD-CENTURY-LAST TO CUSTM-DMY1-YR."},
             kSwitchOff})},
      {"CUSTM-HM", "CUSTM-DMY", {}},
      {"CUSTM-X9", "CUSTM-X9B", {"MOVE CUSTM-X9 TO CUSTM-X9B."}},  // same type
      {"CUSTM-UNKNOWN", "CUSTM-NOWHERE", {}},                      // neither in the dictionary
  };
  for (const Case& c : cases) {
    editMove(c.source, c.target);
  }
  Lines expected;
  for (const Case& c : cases) expected.insert(expected.end(), c.expected.begin(), c.expected.end());
  EXPECT_EQ(statements(), expected);
}

TEST_F(EditMoveTest, NumericItemSourcesRestart) {
  editMove("CUSTM-DMYRP", "CUSTM-DMMMYR");
  editMove("CUSTM-SSNP", "CUSTM-SSNP2");
  editMove("CUSTM-TIME", "CUSTM-HMS");
  EXPECT_EQ(statements(),
            join({kSwitchOn,
                  {"MOVE CUSTM-DMYRP TO TBTXX-DATE-DDMMYR-N."},
                  kSwitchOn,
                  {"MOVE TBTXX-DATE-DDMMYR-DY TO CUSTM-DMMMYR-DY.",
                   "MOVE TBTXX-DATE-DDMMYR-YR TO CUSTM-DMMMYR-YR."},
                  numberToLetters("TBTXX-DATE-DDMMYR", "CUSTM-DMMMYR"),
                  kSwitchOff,
                  // the component moves from the work record into itself are no MOVEs
                  {"MOVE CUSTM-SSNP TO TBTXX-SOC-SEC-NO-N.", "MOVE TBTXX-SOC-SEC-NO-N TO CUSTM-SSNP2."},
                  {"MOVE CUSTM-TIME TO TBTXX-TIME-HHMMSS-N.", "MOVE TBTXX-TIME-HHMMSS-HR TO CUSTM-HMS-HR.",
                   "MOVE TBTXX-TIME-HHMMSS-MN TO CUSTM-HMS-MN.", "MOVE TBTXX-TIME-HHMMSS-SC TO CUSTM-HMS-SC.",
                   "MOVE \":\" TO CUSTM-HMS-S1.", "MOVE \":\" TO CUSTM-HMS-S2."}}));
}

// Inside an IF no MOVE ends the sentence: the period stands alone at the
// end and the nesting goes back to sentence level.
TEST_F(EditMoveTest, SentenceEndInsideAnIf) {
  lk().set(CONDITION_DEPTH, "01");
  lk().set(LINE_AREA_CODE, '3');
  editMove("CUSTM-DMY", "FNAME-DMY");  // an F-class target takes no separators
  EXPECT_EQ(statements(), (Lines{"MOVE CUSTM-DMY-MO TO FNAME-DMY-MO", "MOVE CUSTM-DMY-DY TO FNAME-DMY-DY",
                                 "MOVE CUSTM-DMY-YR TO FNAME-DMY-YR", "."}));
  EXPECT_EQ(lk().text(CONDITION_DEPTH), "00");
  EXPECT_EQ(lk().text(LINE_AREA_CODE), "2");
  EXPECT_TRUE(lk().blank(SENTENCE_END_SAVE));
}

// A subscript the caller left on the name is split off, the suffixes go on
// the name and the subscript back behind each suffixed name.
TEST_F(EditMoveTest, SubscriptSplitOffTheSource) {
  editMove("CUSTM-MY (WS-I)", "CUSTM-MY");
  EXPECT_EQ(statements(), (Lines{"MOVE CUSTM-MY-MO (WS-I) TO CUSTM-MY-MO.",
                                 "MOVE CUSTM-MY-YR (WS-I) TO CUSTM-MY-YR.", "MOVE \"/\" TO CUSTM-MY-S1."}));
  EXPECT_TRUE(lk().blank(SUBSCRIPT_1));
  EXPECT_EQ(trimRight(lk().text(OPERAND_2)), "CUSTM-MY");
}

TEST_F(EditMoveTest, MonthNameSources) {
  editMove("CUSTM-MMMYR", "CUSTM-DMY");
  editMove("CUSTM-MMM", "CUSTM-MMM");
  EXPECT_EQ(statements(),
            join({kSwitchOn,
                  {"MOVE CUSTM-MMMYR-MO TO TBTXX-DATE-S-MO.", "MOVE CUSTM-MMMYR-MO TO TBTXX-ALPHA-MO.",
                   "MOVE CUSTM-MMMYR-YR TO TBTXX-DATE-S-YR.", "MOVE \"01\" TO TBTXX-DATER-DY."},
                  request('6'),
                  // the first source taken from OPERAND-1 is the date record, the later ones the field
                  {"MOVE TBTXX-DATER-DY TO CUSTM-DMY-DY.", "MOVE CUSTM-MMMYR-YR TO TBTXX-HOLD-CENTURY-YR.",
                   "MOVE TBTXX-HOLD-CENTURY-REST TO CUSTM-DMY-YR."},
                  lettersToNumber("CUSTM-MMMYR", "CUSTM-DMY"),
                  kSwitchOff,
                  {"MOVE CUSTM-MMM-MO TO TBTXX-DATER-MO.", "MOVE CUSTM-MMM-MO TO TBTXX-ALPHA-MO.",
                   "MOVE \"01\" TO TBTXX-DATER-YR.", "MOVE \"01\" TO TBTXX-DATER-DY."},
                  request('6'),
                  {"MOVE TBTXX-NUMERIC-MO TO TBTXX-DATE-S-MO."}}));
}

// With the first-day option the date record of an "MMMYR" field takes the
// day "01" once.
TEST_F(EditMoveTest, FirstDayOptionInTheDateRecordLoad) {
  lk().set(DAY_ONE_OPTION, 'Y');
  editMove("CUSTM-MMMYR", "CUSTM-JUL");
  EXPECT_EQ(statements(),
            join({kSwitchOn,
                  {"MOVE CUSTM-MMMYR-MO TO TBTXX-DATE-S-MO.", "MOVE CUSTM-MMMYR-MO TO TBTXX-ALPHA-MO.",
                   "MOVE CUSTM-MMMYR-YR TO TBTXX-DATE-S-YR.", "MOVE \"01\" TO TBTXX-DATER-DY."},
                  request('6'),
                  // the month from the date record into itself is no MOVE
                  {"MOVE \"01\" TO TBTXX-DATER-DY.", "MOVE CUSTM-MMMYR-YR TO TBTXX-DATER-YR."},
                  request('7'),
                  {"MOVE TBTXX-DATE-YYDDD-DY TO CUSTM-JUL-DY.", "MOVE TBTXX-DATE-YYDDD-YR TO CUSTM-JUL-YR."},
                  kSwitchOff}));
  EXPECT_EQ(lk().ch(DAY_ONE_PENDING_SW), 'N');
}

TEST_F(EditMoveTest, DatabaseDateTexts) {
  lk().set(DATABASE_OPTION, "ORACLE.");
  editMove("CUSTM-X9", "CUSTM-DMMMY");
  editMove("CUSTM-DT", "CUSTM-MMMDDYR");  // no rule for Oracle: the switch statements alone
  lk().set(DATABASE_OPTION, "SYBASE.");
  editMove("CUSTM-DT", "CUSTM-MMMDDYR");
  EXPECT_EQ(statements(), join({{"MOVE CUSTM-X9 TO CUSTM-DMMMY."},
                                kSwitchOn,
                                kSwitchOff,
                                kSwitchOn,
                                {"UNSTRING CUSTM-DT", "DELIMITED BY ALL ' '", "INTO  CUSTM-MMMDDYR-MO",
                                 "CUSTM-MMMDDYR-DY", "CUSTM-MMMDDYR-YR"},
                                kSwitchOff}));
}

// Operands named through the name registers keep their words; each
// suffixed name is built from the register's name as the statement began.
TEST_F(EditMoveTest, RegisterOperands) {
  lk().set(RECORD_PREFIX, "CUSTM");
  lk().set(RECORD_NAME, "DMY");
  lk().set(SECOND_PREFIX, "CUSTM");
  lk().set(SECOND_NAME, "DMY2");
  editMove("A@@@@@", "B@@@@@");
  const Lines all = statements();
  ASSERT_EQ(all.size(), 5u) << ::testing::PrintToString(all);
  EXPECT_NE(all[0].find("DMY-MO"), std::string::npos) << all[0];
  EXPECT_NE(all[0].find("DMY2-MO"), std::string::npos) << all[0];
  EXPECT_NE(all[2].find("DMY-YR"), std::string::npos) << all[2];
  EXPECT_NE(all[3].find("DMY2-S1"), std::string::npos) << all[3];
  EXPECT_EQ(all[0].find("@"), std::string::npos) << all[0];
}

TEST_F(EditMoveTest, GeneratedStatementsCompile) {
  editMove("CUSTM-DMMMY", "CUSTM-MDYR");
  editMove("CUSTM-JUL", "CUSTM-DMYP");
  editMove("CUSTM-DAYS", "CUSTM-DMY");
  editMove("CUSTM-MY", "CUSTM-TEXT");
  editMove("CUSTM-TIME", "CUSTM-HMS");
  const std::string path = dir.file("CHECK.CBL");
  const Lines lines = statements();
  std::set<std::string> names;
  {
    std::ofstream out(path);
    out << "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. CHECK.\n       DATA DIVISION.\n"
           "       WORKING-STORAGE SECTION.\n";
    // Every name the statements move from or to, as an item of its own.
    for (const std::string& line : lines) {
      std::string text = line;
      for (char& c : text)
        if (c == '.') c = ' ';
      std::istringstream words(text);
      std::string w;
      while (words >> w)
        if (w.find('-') != std::string::npos && w != "X9-DATE" && w != "X9-DATE-800") names.insert(w);
    }
    for (const std::string& n : names) out << "       01  " << n << " PIC X(8).\n";
    out << "       PROCEDURE DIVISION.\n       CALC SECTION.\n       CALC-START.\n";
    for (const std::string& line : source())
      if (line.size() < 7 || line[6] != '*') out << line << "\n";
    out << "           GOBACK.\n       X9-DATE.\n           CONTINUE.\n       X9-DATE-800.\n           "
           "CONTINUE.\n";
  }
  EXPECT_EQ(process::run({"/usr/bin/cobc", "-fsyntax-only", path}), 0) << ::testing::PrintToString(lines);
}

}  // namespace
}  // namespace vrx::test
