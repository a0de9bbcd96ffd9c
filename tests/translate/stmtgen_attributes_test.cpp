// VKVXY: the extended attributes of a screen field under CICS and IMS, one
// MOVE of the value name to the field's attribute item.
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
  }
};

// Under CICS the cursor and lock constants; codes that name no constant
// outside IDMS-DC (P*), and under IMS L*, write nothing.
TEST_F(FieldAttributes, ConstantsByCodeAndMonitor) {
  lk().set(TP_MONITOR_OPTION, "CICS.");
  statement(statementLine("C*", "FIELD"));
  statement(statementLine("L*", "FIELD"));
  statement(statementLine("P*", "FIELD"));
  lk().set(TP_MONITOR_OPTION, "IMS.");
  statement(statementLine("L*", "FIELD"));
  statement(statementLine("C*", "FIELD"));
  EXPECT_EQ(texts(), (Lines{"MOVE ABWXX-IC TO FIELD-L.", "MOVE ABWXX-LOCK TO FIELD-F.", "MOVE ABWXX-IC TO FIELD-L."}));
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
