// Screen-field statements under IDMS: a temporary MODIFY MAP of the map
// that holds the field, then the cursor line or the FOR DFLD line of the
// attribute, blanks closed up.
#include "tests/translate/vkt9_block.h"

namespace vrx::test {
namespace {

class Vkt9IdmsMaps : public Vkt9Block {
 protected:
  Vkt9IdmsMaps() {
    lk().set(WNAME_PREFIX, "ABXPR");
    lk().set(TP_MONITOR_OPTION, "IDMS. ");
    lk().set(CONDITION_DEPTH, "00");
    lk().set(VERIFY_OPTION_SW, "Y");  // HIGHLIGHT-SWITCH
    writeDesign();
  }
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const auto& [column, text] : written()) out.push_back(text);
    return out;
  }
  // One statement ending its sentence.
  void ending(const std::string& statement) {
    lk().set(SENTENCE_END, ".");
    dispatch(statement);
  }
};

using Texts = std::vector<std::string>;

TEST_F(Vkt9IdmsMaps, EachCodeModifiesTheFieldsMap) {
  struct Case {
    const char *code, *value, *second;
  };
  const Case cases[] = {
      {"B*", "NO", "FOR DFLD ABCDE-NAME ATTRIBUTES NOBLINK."},
      {"B*", "", "FOR DFLD ABCDE-NAME ATTRIBUTES BLINK."},
      {"K*", "R", "FOR DFLD ABCDE-NAME ATTRIBUTES RED."},
      {"K*", "Y", "FOR DFLD ABCDE-NAME ATTRIBUTES YELLOW."},
      {"K*", "TURQUOISE", "FOR DFLD ABCDE-NAME ATTRIBUTES TURQUOISE."},
      {"K*", "ORANGE", "FOR DFLD ABCDE-NAME ATTRIBUTES NOCOLOR."},
      {"R*", "N", "FOR DFLD ABCDE-NAME ATTRIBUTES NORMAL-VIDEO."},
      {"U*", "YES", "FOR DFLD ABCDE-NAME ATTRIBUTES UNDERSCORE."},
      {"P*", "NO", "FOR DFLD ABCDE-NAME ATTRIBUTES UNPROTECTED."},
      {"T*", "", "FOR DFLD ABCDE-NAME ATTRIBUTES MDT."},
      {"S*", "NO", "FOR DFLD ABCDE-NAME ATTRIBUTES SKIP."},
      {"D*", "NO", "FOR DFLD ABCDE-NAME ATTRIBUTES DETECT."},
      {"A*", "N", "FOR DFLD ABCDE-NAME ATTRIBUTES NUMERIC."},
      {"BK", "N", "FOR DFLD ABCDE-NAME NOBACKSCAN."},
      {"DA", "", "FOR DFLD ABCDE-NAME INPUT DATA IS YES."},
      {"DP", "E", "FOR DFLD ABCDE-NAME OUTPUT DATA IS YES."},
      {"DP", "ATTRIBUTE", "FOR DFLD ABCDE-NAME OUTPUT DATA IS ATTRIBUTE."},
      {"DZ", "E", "FOR DFLD ABCDE-NAME OUTPUT DATA IS ERASE."},
      {"DZ", "A", "FOR DFLD ABCDE-NAME OUTPUT DATA IS ATTRIBUTE."},
      {"DZ", "NO", "FOR DFLD ABCDE-NAME OUTPUT DATA IS NO."},
      // the phrase rows keep the sentence end in its own position
      {"J*", "R", "FOR DFLD ABCDE-NAME RIGHT JUSTIFY."},
      {"J*", "", "FOR DFLD ABCDE-NAME LEFT JUSTIFY."},
      {"O*", "N", "FOR DFLD ABCDE-NAME OPTIONAL."},
      {"O*", "", "FOR DFLD ABCDE-NAME REQUIRED."},
      {"C*", "", "CURSOR AT DFLD ABCDE-NAME."},
      // the pad character: the first 20 characters of the operand
      {"MF", "!*!", "FOR DFLD ABCDE-NAME PAD '*'."},
      {"MF", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "FOR DFLD ABCDE-NAME PAD ABCDEFGHIJKLMNOPQRST."},
  };
  Texts expected;
  for (const Case& c : cases) {
    ending(st(c.code, "ABCDE-NAME", c.value));
    expected.insert(expected.end(), {"MODIFY MAP ABCDE TEMPORARY", c.second});
  }
  EXPECT_EQ(texts(), expected);
}

TEST_F(Vkt9IdmsMaps, HighlightIntensity) {
  struct Case {
    const char *value, *word;
  };
  Texts expected;
  for (const Case& c : {Case{"N", "DISPLAY"}, Case{"NORMAL", "DISPLAY"}, Case{"", "BRIGHT"}, Case{"D", "DARK"},
                        Case{"DARK", "DARK"}, Case{"NORMALLY", "BRIGHT"}}) {
    ending(st("H*", "ABCDE-NAME", c.value));
    expected.insert(expected.end(),
                    {"MODIFY MAP ABCDE TEMPORARY", std::string("FOR DFLD ABCDE-NAME ATTRIBUTES ") + c.word + "."});
  }
  EXPECT_EQ(texts(), expected);
}

// A field name of all 30 characters stays apart from its keyword.
TEST_F(Vkt9IdmsMaps, FullLengthFieldName) {
  const std::string field = "ABCDE-CUSTOMER-NAME-AND-ADDRES";
  ending(st("R*", field));
  ending(st("BK", field, "N"));
  ending(st("C*", field));
  std::string all;
  for (const std::string& line : texts()) all += line + " ";
  EXPECT_NE(all.find("FOR DFLD " + field + " ATTRIBUTES"), std::string::npos) << all;
  EXPECT_NE(all.find("FOR DFLD " + field + " NOBACKSCAN."), std::string::npos) << all;
  EXPECT_NE(all.find("CURSOR AT DFLD " + field + "."), std::string::npos) << all;
}

// "L*" is no map attribute: reported, nothing else written.
TEST_F(Vkt9IdmsMaps, LockIsReported) {
  ending(st("L*", "ABCDE-NAME"));
  EXPECT_EQ(texts(), (std::vector<std::string>{"FORCED COBOL ERROR", "STATEMENT L* NOT GENERATED FOR THIS PROGRAM'S KIND",
                                               "CHECK TARVO SYNTAX"}));
}

// "MF" reaches its row past the figurative MOVE: the map's prefix, then
// the pad character in place of ATTRIBUTES.
TEST_F(Vkt9IdmsMaps, PadCharacterThroughItsRow) {
  ending(st("MF", "ABCDE-NAME", "LOW-VALUE"));
  EXPECT_EQ(texts(), (Texts{"MODIFY MAP ABCDE TEMPORARY", "FOR DFLD ABCDE-NAME PAD LOW-VALUE."}));
  EXPECT_EQ(lk().text(GNAME_PREFIX), "ABCDE");
  EXPECT_TRUE(callsOf("VKV1").empty());
}

// Inside an open IF no line carries the period; VKWXX writes it once,
// after the statement.
TEST_F(Vkt9IdmsMaps, InsideAnOpenConditionThePeriodFollows) {
  for (const char* code : {"C*", "B*", "H*", "J*"}) {
    lk().set(CONDITION_DEPTH, "01");
    ending(st(code, "ABCDE-NAME", "R"));
  }
  EXPECT_EQ(texts(), (Texts{"MODIFY MAP ABCDE TEMPORARY", "CURSOR AT DFLD ABCDE-NAME", ".",
                            "MODIFY MAP ABCDE TEMPORARY", "FOR DFLD ABCDE-NAME ATTRIBUTES BLINK", ".",
                            "MODIFY MAP ABCDE TEMPORARY", "FOR DFLD ABCDE-NAME ATTRIBUTES BRIGHT", ".",
                            "MODIFY MAP ABCDE TEMPORARY", "FOR DFLD ABCDE-NAME RIGHT JUSTIFY", "."}));
}

// A field given as an "@" reference: C* and H* take the map from the
// translated name, the other codes from the reference as written.
TEST_F(Vkt9IdmsMaps, ReferencedFieldGivesCursorAndHighlightTheTranslatedMap) {
  std::string record = "001100";
  record += "00007R" + padded("ORDRM-QTY", 30);
  ASSERT_EQ(files::writeIndexedFile(dir.file("JLJEX.FIL"), 3606, {0, 3}, {padded(record, 3606)}).text(), "00");
  lk().set(PATH_JLJEX, dir.file("JLJEX.FIL"));
  for (const char* code : {"C*", "H*", "B*"}) ending(st(code, "@00007001001"));
  const Texts lines = texts();
  ASSERT_EQ(lines.size(), 6u) << ::testing::PrintToString(lines);
  EXPECT_EQ(lines[0], "MODIFY MAP ORDRM TEMPORARY");
  EXPECT_EQ(lines[2], "MODIFY MAP ORDRM TEMPORARY");
  EXPECT_EQ(lines[4], "MODIFY MAP @0000 TEMPORARY");
}

// An RH under IDMS: the field marked in error and highlighted in its map;
// no error list.
TEST_F(Vkt9IdmsMaps, RejectHighlightsInTheMap) {
  lk().set(SEPARATOR_LITERAL, "\" \"");
  ending(st("RH", "ABCDE-NAME", "\"MISSING\""));
  const Texts lines = texts();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(Texts(lines.end() - 2, lines.end()),
            (Texts{"MODIFY MAP ABCDE TEMPORARY", "FOR DFLD ABCDE-NAME ATTRIBUTES BRIGHT."}));
  EXPECT_TRUE(callsOf("VKV8").empty());
}

}  // namespace
}  // namespace vrx::test
