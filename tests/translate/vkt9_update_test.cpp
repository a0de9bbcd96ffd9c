// Update-if-present ("UP", "U9"): the composed statements handed back to
// the dispatcher.
#include "tests/translate/vkt9_block.h"

namespace vrx::test {
namespace {

class Vkt9Update : public Vkt9Block {
 protected:
  Vkt9Update() { writeDesign(); }
};

// The source is tested; if the test holds the target is cleared, otherwise the source is moved to
// it. "UP" tests the plain name and clears with "MS"; "U9" tests the "-X" name and clears with
// "MZ".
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
    // Must be set again for each case, because the dispatch leaves it blank, as checked below.
    lk().set(X_SUFFIX_SWITCH, c.suffix);
    std::vector<std::string> seen = composed(st(c.code, "NEW-NAME", "OLD-NAME"));
    ASSERT_FALSE(seen.empty()) << c.code;
    seen.erase(seen.begin());  // the statement itself
    EXPECT_EQ(seen, c.lines) << c.code << c.suffix;
    EXPECT_EQ(lk().ch(X_SUFFIX_SWITCH), ' ') << c.code;
    // The mode follows the second character of the code: '9' gives 'N', and the "UP" cases give
    // 'X'.
    EXPECT_EQ(lk().ch(UPDATE_MODE), c.code[1] == '9' ? 'N' : 'X');
    ASSERT_FALSE(callsOf("VKT1A").empty()) << c.code;
    EXPECT_EQ(callsOf("VKT1A")[0].commentLine1, "NEW-NAME") << c.code;
  }
}

class Vkt9UpdateCorresponding : public Vkt9Layouts {};

TEST_F(Vkt9UpdateCorresponding, GuardedMovesForTheFieldsBothLayoutsShare) {
  // INNER stands in both layouts with the same class, but below an OCCURS item in each, so it
  // tests the exclusion and not a missing match. NOTE is in the target alone.
  layouts({layoutField("01", "CUSTREC"), layoutField("05", "AMOUNT", "9007"), layoutField("05", "CITY", "X020"),
           layoutField("05", "SRC-TAB", "", "OC"), layoutField("10", "INNER", "X005"), layoutField("05", "KEY", "X005"),
           layoutField("05", "FILLER", "X005")},
          {layoutField("01", "ORDRREC"), layoutField("05", "AMOUNT", "9007"), layoutField("05", "NOTE", "X010"),
           layoutField("05", "GRP-T"), layoutField("10", "CITY", "X020"), layoutField("05", "TGT-TAB", "", "OC"),
           layoutField("10", "INNER", "X005"), layoutField("05", "KEY", "X005"), layoutField("05", "FILLER", "X005")});
  // The first five characters of each record name become the prefix of its fields: CUSTRREC gives
  // CUSTR-AMOUNT and ORDRREC's fields are addressed as ORDRR-AMOUNT.
  std::vector<std::string> seen = composed(st("UC", "CUSTRREC", "ORDRRREC"));
  ASSERT_FALSE(seen.empty());
  seen.erase(seen.begin());  // the statement itself
  // AMOUNT is tested through its "-X" name and cleared with zeros; CITY
  // (under a target group, after a source OCCURS table) with spaces;
  // fields under an OCCURS item, KEY and FILLER give nothing
  EXPECT_EQ(seen, (std::vector<std::string>{st("NS", "CUSTR-AMOUNT-X"), "I$IT", st("MZ", "ORDRR-AMOUNT"), "EL",
                                            st("M ", "CUSTR-AMOUNT", "ORDRR-AMOUNT"), "ES", st("NS", "CUSTR-CITY"),
                                            "I$IT", st("MS", "ORDRR-CITY"), "EL", st("M ", "CUSTR-CITY", "ORDRR-CITY"),
                                            "ES"}));
  EXPECT_EQ(callsOf("VKVPX").size(), 2u);
}

}  // namespace
}  // namespace vrx::test
