// Update-if-present ("UP", "U9"): the composed statements handed back to
// the dispatcher.
#include "tests/translate/vkt9_block.h"

namespace vrx::test {
namespace {

class Vkt9Update : public Vkt9Block {
 protected:
  Vkt9Update() { writeDesign(); }
  std::vector<std::string> composed(const std::string& statement) {
    std::vector<std::string> seen;
    vkt9.onDispatch([&](const GenLinkage& l) { seen.push_back(std::string(trimRight(l.text(STATEMENT_LINE)))); });
    dispatch(statement);
    vkt9.onDispatch({});
    return seen;
  }
};

TEST_F(Vkt9Update, TestsTheSourceThenClearsOrMovesTheTarget) {
  struct Case {
    const char* code;
    char suffix;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"UP", ' ', {st("NS", "NEW-NAME"), "I$IT", st("MS", "OLD-NAME"), "EL", st("M ", "NEW-NAME", "OLD-NAME"), "ES"}},
      {"U9", ' ', {st("NS", "NEW-NAME-X"), "I$IT", st("MZ", "OLD-NAME"), "EL", st("M ", "NEW-NAME", "OLD-NAME"), "ES"}},
      {"UP", 'X', {st("NS", "NEW-NAME"), "I$IT", st("MS", "OLD-NAME"), "EL", st("M ", "NEW-NAME-X", "OLD-NAME-X"), "ES"}},
      {"UP", 'B', {st("NS", "NEW-NAME"), "I$IT", st("MS", "OLD-NAME"), "EL", st("M ", "NEW-NAME", "OLD-NAME-X"), "ES"}},
  };
  for (const Case& c : cases) {
    calls.clear();
    lk().set(X_SUFFIX_SWITCH, c.suffix);
    std::vector<std::string> seen = composed(st(c.code, "NEW-NAME", "OLD-NAME"));
    ASSERT_FALSE(seen.empty()) << c.code;
    seen.erase(seen.begin());  // the statement itself
    EXPECT_EQ(seen, c.lines) << c.code << c.suffix;
    EXPECT_EQ(lk().ch(X_SUFFIX_SWITCH), ' ') << c.code;
    EXPECT_EQ(lk().ch(UPDATE_MODE), c.code[1] == '9' ? 'N' : 'X');
    ASSERT_FALSE(callsOf("VKT1A").empty()) << c.code;
    EXPECT_EQ(callsOf("VKT1A")[0].commentLine1, "NEW-NAME") << c.code;
  }
}

}  // namespace
}  // namespace vrx::test
