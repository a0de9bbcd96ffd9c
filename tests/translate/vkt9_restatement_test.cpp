// A loop statement restated as a DO of the open paragraph, and the string
// statement "?X" built from the values of the lines after it.
#include "tests/translate/vkt9_block.h"

namespace vrx::test {
namespace {

class Vkt9Restatement : public Vkt9Block {
 protected:
  Vkt9Restatement() {
    lk().set(CONDITION_DEPTH, "00");
    lk().set(SENTENCE_END, ".");
    lk().set(PARAGRAPH_NAME, "P100-LOOP");
  }
};

TEST_F(Vkt9Restatement, LoopStatementsBecomeADoOfTheParagraph) {
  struct Case {
    const char* code;
    const char* pending;
    std::vector<std::string> composed;
    const char* pendingAfter;
  };
  const Case cases[] = {
      {"DW", "00", {st("DW", "A", "EQB"), st("DO", "P100-LOOP")}, "00"},
      {"DI", "00", {st("DI", "A", "EQB"), st("DO", "P100-LOOP")}, "00"},
      // the owed end of a DI loop first
      {"DI", "02", {st("DI", "A", "EQB"), "ED", st("DO", "P100-LOOP")}, "01"},
  };
  for (const Case& c : cases) {
    lk().set(DI_PENDING_COUNT, c.pending);
    lk().clear(LOOP_RESTATED_MARK);
    EXPECT_EQ(composed(st(c.code, "A", "EQB")), c.composed) << c.code << c.pending;
    EXPECT_TRUE(lk().is(DI_PENDING_COUNT, c.pendingAfter));
    EXPECT_TRUE(lk().is(LOOP_RESTATED_MARK, "XX"));
  }
}

TEST_F(Vkt9Restatement, StringStatementJoinsTheValuesOfItsLines) {
  lk().set(GENERATION_MODE, "X");
  statements({st("?X", "CUST-LINE", "TRIM"), st("  ", "CUST-NAME"), st("  ", "@X"), st("PG", "0200")});
  std::vector<std::string> seen;
  vkt9.onDispatch([&](const GenLinkage& l) { seen.push_back(std::string(trimRight(l.text(STATEMENT_LINE)))); });
  dispatchRecord(0);
  vkt9.onDispatch({});
  EXPECT_EQ(seen, (std::vector<std::string>{st("?X", "CUST-LINE", "TRIM"), "MZWNAME-SUB2", "MSWNAME-STRINGB",
                                            st("M ", "CUST-NAME", "WNAME-STRINGA"), "DOX8-STRINGING",
                                            st("M ", "!@X!", "WNAME-STRINGA"), "DOX8-STRINGING",
                                            st("TM", "WNAME-STRINGB"), st("M ", "WNAME-STRINGB", "WNAME-WORK100"),
                                            "DOX9-TRIM", st("M ", "WNAME-WORK100", "WNAME-STRINGB"),
                                            st("M ", "WNAME-STRINGB", "CUST-LINE")}));
  // The value lines are the statement's own: no MOVE takes them as its
  // continuation lines.
  EXPECT_EQ(callsOf("VKV1").size(), 7u);
  EXPECT_TRUE(written().empty());
}

}  // namespace
}  // namespace vrx::test
