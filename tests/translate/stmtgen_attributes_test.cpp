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
