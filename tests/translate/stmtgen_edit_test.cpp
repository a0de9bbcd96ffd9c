// VKVXY: AC (accept with field editing by the field's screen description),
// TM / TN / TZ (the field through the work field and an edit routine) and
// ?X (values of the lines after the statement joined by X8-STRINGING).
#include <algorithm>

#include "tests/translate/stmtgen_fixture.h"

namespace vrx::test {
namespace {

class EditStatements : public StmtGenTest {
 protected:
  EditStatements() {
    lk().set(WNAME_PREFIX, "ABWXX");
    lk().set(PREVIOUS_PARAGRAPH, "010 ");
    lk().set(CURRENT_PARAGRAPH, "020 ");
    lk().set(PARAGRAPH_NAME, "M1-MAINLINE");
    lk().set(SYSTEM_OPTION, "OS.");
  }
  // The field's screen description: class (or edit word), length and
  // decimal places after the 37-character key.
  void screenFields(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::vector<std::string> records;
    for (const auto& [name, description] : fields)
      records.push_back(" " + padded("D" + name, 37) + padded(description, 52));
    std::sort(records.begin(), records.end());
    writeDesign("JLJAR.FIL", records, 90, {1, 37});
  }
  bool has(std::string_view text) {
    for (const std::string& l : texts())
      if (l == text) return true;
    return false;
  }
  StandIn vkt1a{"VKT1A"};
};

TEST_F(EditStatements, AcceptWithoutScreenDescription) {
  screenFields({{"OTHER-FIELD", "X010"}});
  statement(statementLine("AC", "CUSTM-CODE"));
  const Lines lines = texts();
  EXPECT_EQ(lines, (Lines{"MOVE SPACES TO XX-ACCEPT.", "PERFORM X2-ACCEPT.", "IF XX-ACCEPT = '<'",
                          "GO TO M1-MAINLINE-010.", "IF XX-ACCEPT = '*'", "GO TO M1-MAINLINE-EXIT.",
                          "MOVE XX-ACCEPT TO CUSTM-CODE."}))
      << ::testing::PrintToString(lines);
}

// Class N, length 007 and two decimal places: an entry of nine characters
// at most, right adjusted and checked for a number.
TEST_F(EditStatements, AcceptOfANumericField) {
  screenFields({{"CUSTM-AMT", "N00702"}});
  statement(statementLine("AC", "CUSTM-AMT"));
  EXPECT_TRUE(has("MOVE 009 TO SUB1.")) << ::testing::PrintToString(texts());
  EXPECT_TRUE(has("PERFORM X9-LENGTH-CHECK."));
  EXPECT_TRUE(has("IF IND1 NOT = SPACES"));
  EXPECT_TRUE(has("GO TO M1-MAINLINE-020."));
  EXPECT_TRUE(has("PERFORM X9-RIGHT-ADJUST."));
  EXPECT_TRUE(has("IF XX-RIGHT-ADJUST-N NOT NUMERIC"));
  EXPECT_TRUE(has("MOVE XX-RIGHT-ADJUST-N TO CUSTM-AMT."));
}

TEST_F(EditStatements, AcceptLengthByEditWord) {
  screenFields({{"CUSTM-D1", "DDMMMYY"}, {"CUSTM-D2", "YYDDD"}, {"CUSTM-D3", "SSN"}, {"CUSTM-D4", "TEL"}});
  for (const char* field : {"CUSTM-D1", "CUSTM-D2", "CUSTM-D3", "CUSTM-D4"}) statement(statementLine("AC", field));
  int seen = 0;
  for (const std::string& l : texts()) {
    for (const char* want : {"MOVE 007 TO SUB1.", "MOVE 005 TO SUB1.", "MOVE 009 TO SUB1.", "MOVE 010 TO SUB1."})
      if (l == want) ++seen;
    EXPECT_NE(l, "PERFORM X9-RIGHT-ADJUST.");  // no numeric check for edit words
  }
  EXPECT_EQ(seen, 4);
}

TEST_F(EditStatements, TrimAndEliminate) {
  statement(statementLine("TN", "CUSTM-NAME"));
  statement(statementLine("TZ", "CUSTM-NO", "CUSTM-OUT"));
  EXPECT_EQ(texts(), (Lines{"MOVE CUSTM-NAME TO ABWXX-WORK100.", "PERFORM X9-ELIMINATE-SPACES.",
                            "MOVE ABWXX-WORK100 TO CUSTM-NAME.", "MOVE CUSTM-NO TO ABWXX-WORK100.",
                            "PERFORM X9-ELIMINATE-ZEROS.", "MOVE ABWXX-WORK100 TO CUSTM-OUT."}));
}

// The value lines follow the statement; the first coded line ends them and
// is generated as a statement of its own.
TEST_F(EditStatements, StringBuildingFromTheLinesAfterIt) {
  StandIn vkvxx("VKVXX");
  procedure({statementLine("?X", "CUSTM-TEXT", "TRIM"), statementLine("  ", "CUSTM-A"), statementLine("  ", "+5"),
             statementLine("  ", "CUSTM-B"), statementLine("M ", "CUSTM-C", "CUSTM-D")});
  EXPECT_EQ(texts(), (Lines{"MOVE ZEROS TO ABWXX-SUB2.", "MOVE SPACES TO ABWXX-STRINGB.",
                            "MOVE CUSTM-A TO ABWXX-STRINGA.", "PERFORM X8-STRINGING.", "MOVE '+5' TO ABWXX-STRINGA.",
                            "PERFORM X8-STRINGING.", "MOVE CUSTM-B TO ABWXX-STRINGA.", "PERFORM X8-STRINGING.",
                            "MOVE ABWXX-STRINGB TO ABWXX-WORK100.", "PERFORM X9-TRIM.",
                            "MOVE ABWXX-WORK100 TO ABWXX-STRINGB.", "MOVE ABWXX-STRINGB TO CUSTM-TEXT.",
                            "MOVE CUSTM-C TO CUSTM-D."}))
      << ::testing::PrintToString(texts());
}

// Given as a template with its operand in slot 1, the statements it
// composes are generated from their own lines, not from the template.
TEST_F(EditStatements, StringBuildingGivenAsATemplate) {
  StandIn vkvxx("VKVXX");
  lk().set(TEMPLATE_LINE, statementLine("?X", "%"));
  lk().set(OPERAND_SLOT_1, "CUSTM-TEXT");
  lk().set(SENTENCE_END, '.');
  callProgram("VKVXY");
  EXPECT_EQ(texts(), (Lines{"MOVE ZEROS TO ABWXX-SUB2.", "MOVE SPACES TO ABWXX-STRINGB.",
                            "MOVE ABWXX-STRINGB TO CUSTM-TEXT."}));
}

}  // namespace
}  // namespace vrx::test
