// VKVXY: the extended attributes of a screen field under CICS and IMS, one
// MOVE of the value name to the field's attribute item.
#include <algorithm>

#include "tests/translate/stmtgen_fixture.h"

namespace vrx::test {
namespace {

class ExtendedAttributes : public StmtGenTest {
 protected:
  ExtendedAttributes() {
    lk().set(SYSTEM_OPTION, "OS.");
    lk().set(EXTENDED_ATTRIBUTES_SW, 'X');
  }
};

TEST_F(ExtendedAttributes, ValueNamesByCodeWordAndMonitor) {
  struct Case {
    const char *monitor, *code, *word;
  };
  for (const Case& c : {Case{"CICS.", "K*", "T"}, Case{"CICS.", "K*", "NOCOLOR"}, Case{"IMS.", "K*", "S"},
                        Case{"CICS.", "R*", "YES"}, Case{"IMS.", "R*", "N"}, Case{"CICS.", "V*", "FILL-ENTER"},
                        Case{"IMS.", "V*", "SYSTEM"}, Case{"CICS.", "SY", "STAR"}, Case{"IMS.", "B*", "S"}}) {
    lk().set(TP_MONITOR_OPTION, c.monitor);
    statement(statementLine(c.code, "FIELD", c.word));
  }
  EXPECT_EQ(texts(), (Lines{"MOVE TURQ TO FIELD-C.", "MOVE LOW-VALUES TO FIELD-C.", "MOVE DEFAULT-COLOR TO FIELD-C.",
                            "MOVE REVERSE TO FIELD-H.", "MOVE SPACES TO FIELD-H.",
                            "MOVE MUSTFILL-AND-MUSTENTER TO FIELD-V.", "MOVE DEFAULT-VALIDATION TO FIELD-V.",
                            "MOVE STAR TO FIELD-P.", "MOVE DEFAULT-HILIGHT TO FIELD-H."}));
}

// SY takes its symbol set from the operand: without one the MOVE had no
// source ("MOVE TO FIELD-P"), so it is reported and the next statement
// goes on.
TEST_F(ExtendedAttributes, SymbolSetWithoutAWordIsReported) {
  lk().set(TP_MONITOR_OPTION, "CICS.");
  statement(statementLine("SY", "FIELD"));
  statement(statementLine("U*", "FIELD"));
  EXPECT_EQ(texts(), (Lines{"FORCED COBOL ERROR", "SY FIELD NAMES NO SYMBOL SET", "CHECK TARVO SYNTAX",
                            "MOVE UNDERLINES TO FIELD-H."}));
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
}

TEST_F(ExtendedAttributes, NothingWithTheSwitchBlank) {
  lk().set(TP_MONITOR_OPTION, "CICS.");
  lk().clear(EXTENDED_ATTRIBUTES_SW);
  statement(statementLine("K*", "FIELD", "T"));
  EXPECT_TRUE(texts().empty());
}

}  // namespace
}  // namespace vrx::test

namespace vrx::test {
namespace {

class FieldAttributes : public StmtGenTest {
 protected:
  FieldAttributes() {
    lk().set(SYSTEM_OPTION, "OS.");
    lk().set(WNAME_PREFIX, "ABWXX");
    lk().set(TP_PROGRAM_SW, 'X');  // an online program
  }
};

// Under CICS the cursor and lock constants; a code that names no constant
// outside IDMS-DC (P*) is reported; under IMS L* writes nothing.
TEST_F(FieldAttributes, ConstantsByCodeAndMonitor) {
  lk().set(TP_MONITOR_OPTION, "CICS.");
  statement(statementLine("C*", "FIELD"));
  statement(statementLine("L*", "FIELD"));
  statement(statementLine("P*", "FIELD"));
  lk().set(TP_MONITOR_OPTION, "IMS.");
  statement(statementLine("L*", "FIELD"));
  statement(statementLine("C*", "FIELD"));
  EXPECT_EQ(texts(), (Lines{"MOVE ABWXX-IC TO FIELD-L.", "MOVE ABWXX-LOCK TO FIELD-F.", "FORCED COBOL ERROR",
                            "STATEMENT P* NOT GENERATED FOR THIS PROGRAM'S KIND", "CHECK TARVO SYNTAX",
                            "MOVE ABWXX-IC TO FIELD-L."}));
}

// A batch program has no screen field, so no cursor, length or attribute
// item: each code that moves one is reported and writes no MOVE.
TEST_F(FieldAttributes, BatchProgramsReportTheScreenCodes) {
  lk().set(TP_MONITOR_OPTION, "CICS.");
  lk().clear(TP_PROGRAM_SW);
  Lines expected;
  // (B* under CICS is an extended attribute, taken before.)
  for (const char* code : {"H*", "C*", "L*", "D*"}) {
    lk().setNum(RETURN_CODE_OVERRIDE, 0);
    statement(statementLine(code, "CUST-NAME"));
    EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000) << code;
    expected.insert(expected.end(), {"FORCED COBOL ERROR",
                                     std::string(code) + " CUST-NAME: NO SCREEN FIELD IN A BATCH PROGRAM",
                                     "CHECK TARVO SYNTAX"});
  }
  EXPECT_EQ(texts(), expected);
}

// A numeric field is highlighted through the -N constant, the cursor put
// there first.
TEST_F(FieldAttributes, HighlightOfANumericField) {
  lk().set(TP_MONITOR_OPTION, "CICS.");
  StandIn vkwux1("VKWUX1", [](Params p) {
    GenLinkage(p).set(LOOKUP_EDIT_TYPE, "AMT    ");
    return int16_t{0};
  });
  statement(statementLine("H*", "AMOUNT"));
  EXPECT_EQ(texts(), (Lines{"MOVE ABWXX-IC TO AMOUNT-L.", "MOVE ABWXX-HIGHLIGHT-N TO AMOUNT-F."}));
}

}  // namespace
}  // namespace vrx::test

namespace vrx::test {
namespace {

class MarkInError : public StmtGenTest {
 protected:
  MarkInError() {
    lk().set(SYSTEM_OPTION, "OS.");
    lk().set(WNAME_PREFIX, "ABWXX");
    lk().set(TP_MONITOR_OPTION, "CICS.");
    lk().set(CNAME_PREFIX, "ABCXX");
    lk().set(TP_PROGRAM_SW, 'X');  // an online program
  }
};

// RH: the flags and the count, then the field highlighted and the reason
// reported through the program's error routine.
TEST_F(MarkInError, FlagsCountHighlightAndReport) {
  lk().set(SEPARATOR_LITERAL, "'/'");  // the date separator in QUOTED-X's middle
  statement(statementLine("RH", "AMOUNT", "!TOO LARGE!"));
  const Lines lines = texts();
  ASSERT_GE(lines.size(), 5u) << ::testing::PrintToString(lines);
  EXPECT_EQ(lines[0], "MOVE 'X' TO ABWXX-TPXX-ANY-ERROR.");
  EXPECT_EQ(lines[1].substr(0, 12), "MOVE 'X' TO ");
  EXPECT_EQ(lines[2], "ADD +1 TO ABWXX-VERIFY-COUNT.");
  EXPECT_EQ(lines[3], "MOVE ABWXX-IC TO AMOUNT-L.");
  EXPECT_EQ(lines[4], "MOVE ABWXX-HIGHLIGHT TO AMOUNT-F.");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "MOVE 'TOO LARGE' TO ABWXX-ALL-ERROR-REASON."), lines.end())
      << ::testing::PrintToString(lines);
}

// With the verify switch "Y" the statement only clears the tally.
TEST_F(MarkInError, TallyModeOnlyClearsTheTally) {
  lk().set(VERIFY_OPTION_SW, 'Y');
  lk().set(DIALECT_OPTION, "COBOL-II.");
  statement(statementLine("RH", "AMOUNT"));
  const Lines lines = texts();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "MOVE ZEROS TO ABWXX-TALLY.") << ::testing::PrintToString(lines);
}

// The reason of an RH that only clears the tally is not reported by the
// next screen-field statement, against another field.
TEST_F(MarkInError, TallyModeLeavesNoReasonForTheNextField) {
  lk().set(VERIFY_OPTION_SW, 'Y');
  statement(statementLine("RH", "AMOUNT", "!TOO LARGE!"));
  statement(statementLine("H*", "PRICE"));
  for (const std::string& line : texts()) {
    EXPECT_EQ(line.find("ALL-ERROR"), std::string::npos) << line;
    EXPECT_EQ(line.find("TOO LARGE"), std::string::npos) << line;
  }
  EXPECT_NE(texts().back().find("PRICE-F"), std::string::npos) << ::testing::PrintToString(texts());
}

}  // namespace
}  // namespace vrx::test

namespace vrx::test {
namespace {

class ReportMessage : public StmtGenTest {
 protected:
  ReportMessage() { lk().set(SYSTEM_OPTION, "OS."); }
};

// RM: the message, then operand 2 to the second message field; inside an
// IF only the last MOVE ends the sentence.
TEST_F(ReportMessage, SecondOperandToTheSecondMessageField) {
  lk().set(ERROR_MESSAGE_FIELD, "ABWXX-MSG");
  lk().set(ERROR_DATA_FIELD, "ABWXX-MSG-DATA");
  lk().set(CONDITION_DEPTH, "01");
  statement(statementLine("RM", "!BAD CODE!", "CUSTM-CODE"));
  EXPECT_EQ(texts(), (Lines{"MOVE 'BAD CODE' TO ABWXX-MSG", "MOVE CUSTM-CODE TO ABWXX-MSG-DATA."}));
}

}  // namespace
}  // namespace vrx::test
