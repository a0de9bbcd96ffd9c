// Support procedures of the generator's families: the template edits and
// the continuation test of a design statement.
#include <string>
#include <vector>

#include "tests/translate/generator_fixture.h"
#include "translate/generator_support.h"

namespace vrx::test {
namespace {

// Lets GeneratorSupport run without the statement generator: it works on the test's own records,
// and calls by name go to the loader.
class SupportHost final : public StatementHost {
 public:
  explicit SupportHost(GenLinkage& lk) : lk_(lk) {}
  const GenLinkage& records() const override { return lk_; }
  void callByName(std::string_view callName) override {
    // The first 8 characters are the blank-padded program name, the next 6 the function. A blank
    // function leaves FUNCTION_CODE as it was.
    const std::string_view function = callName.substr(8, 6);
    if (!isBlank(function)) lk_.set(FUNCTION_CODE, function);
    loader::call(callName.substr(0, 8), lk_.params());
  }
  void translateStatement() override {}

 private:
  GenLinkage& lk_;
};

class Support : public GeneratorTest {
 protected:
  // The host is declared first because the support object is built on it.
  SupportHost host{lk()};
  GeneratorSupport support{host};
};

TEST_F(Support, DroppedOperandAndPeriodFollowTheSentenceEnd) {
  struct Case {
    std::string_view templ;
    char sentenceEnd;
    std::string_view result;
  };
  // In "% ?." the ? goes together with the blank before it; the period then stays for '.' and goes
  // for ' '. The third row shows that the earlier operand !%! is left alone.
  const Case cases[] = {
      {"% ?.", '.', "%."},
      {"% ?.", ' ', "%"},
      {"TRANSFER CONTROL TO !%! ?.", '.', "TRANSFER CONTROL TO !%!."},
  };
  for (const Case& c : cases) {
    lk().set(TEMPLATE_LINE, c.templ);
    lk().set(SENTENCE_END, c.sentenceEnd);
    support.dropLastOperand();
    support.periodOff();
    // Comparing all 132 characters also catches remains of the longer template behind the
    // shortened text.
    EXPECT_EQ(lk().text(TEMPLATE_LINE), padded(c.result, 132)) << c.templ << c.sentenceEnd;
  }
  lk().set(TEMPLATE_LINE, "ROLLBACK %.");
  support.dropOnlyOperand();
  EXPECT_EQ(lk().text(TEMPLATE_LINE), padded("ROLLBACK.", 132));
  lk().set(TEMPLATE_LINE, "ROLLBACK.");
  lk().set(SENTENCE_END, '.');
  // With true the period goes even though SENTENCE_END is '.', which made the plain call above
  // keep it.
  support.periodOff(true);
  EXPECT_EQ(lk().text(TEMPLATE_LINE), padded("ROLLBACK", 132));
  lk().set(TEMPLATE_LINE, "A-NAME");
  support.periodOn();
  EXPECT_EQ(lk().text(TEMPLATE_LINE), padded("A-NAME.", 132));
}

TEST_F(Support, ContinuationIsABlankCodedX3RecordAfterTheStatement) {
  // JLJAB and JLJAD are one file: statements (X3) of two programs.
  writeDesign("JLJAB.FIL", {designRecord(designKey('M', "PROG1", "X3", 0), "CASUBPROG"),
                            designRecord(designKey('M', "PROG1", "X3", 1), "  USING-A"),
                            designRecord(designKey('M', "PROG1", "X3", 2), "  USING-B"),
                            designRecord(designKey('M', "PROG1", "X3", 3), "M A B"),
                            designRecord(designKey('M', "PROG2", "X3", 0), "  OTHER")});
  position(JLGAB_START_SW, JLGAB_KEY, designKey('M', "PROG1", "X3", 0), "GJLGAB");
  lk().set(JLGAB_START_SW, 'N');
  std::vector<std::string> lines;
  // The test must not use up the record it looks at, or "  USING-A" would be missing from the
  // lines. The loop ends at sequence 3, whose code is M.
  while (support.continuationFollows()) {
    support.readContinuationLine();
    lines.push_back(std::string(trimRight(lk().text(STATEMENT_LINE))));
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"  USING-A", "  USING-B"}));
  // The last statement of a program: the next record is another program's.
  position(JLGAB_START_SW, JLGAB_KEY, designKey('M', "PROG1", "X3", 3), "GJLGAB");
  // PROG2's first record has a blank code too, so the code alone would pass it as a continuation;
  // the key has to decide.
  EXPECT_FALSE(support.continuationFollows());
}

TEST_F(Support, IndentationGoesOneLevelDeeperAndBack) {
  lk().set(LINE_AREA_CODE, '3');
  support.deeper();
  EXPECT_TRUE(lk().is(LINE_AREA_CODE, "4"));
  support.shallower();
  EXPECT_TRUE(lk().is(LINE_AREA_CODE, "3"));
  // Each comma becomes one blank, so the text keeps its length and B and C stay in their columns.
  lk().set(TEMPLATE_LINE, "A, B, C");
  support.commasOff(TEMPLATE_LINE);
  EXPECT_EQ(lk().text(TEMPLATE_LINE).substr(0, 7), "A  B  C");
}

}  // namespace
}  // namespace vrx::test
