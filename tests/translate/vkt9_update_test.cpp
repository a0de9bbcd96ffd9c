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

// A layout line: level, name, edit type (characters 33-39), the clause
// mark at 48-49.
std::string field(std::string_view level, std::string_view name, std::string_view editType = {},
                  std::string_view mark = {}) {
  return padded(level, 2) + padded(name, 30) + padded(editType, 7) + std::string(8, ' ') + padded(mark, 2);
}

class Vkt9UpdateCorresponding : public Vkt9Update {
 protected:
  // The source layout CUSTREC and the target layout ORDRREC (kind "L",
  // group "X3"); VKWPX positions the two walks and sets their ranges.
  void layouts(const std::vector<std::string>& source, const std::vector<std::string>& target) {
    for (std::size_t i = 0; i < source.size(); ++i) design.design('L', "CUSTREC", "X3", static_cast<long long>(i), source[i]);
    for (std::size_t i = 0; i < target.size(); ++i) design.design('L', "ORDRREC", "X3", static_cast<long long>(i), target[i]);
    // the next record's layout, beyond both ranges
    design.design('L', "ZZZZREC", "X3", 0, field("05", "AMOUNT", "9007"));
    writeDesign();
    const long long sourceLast = static_cast<long long>(source.size()) - 1;
    const long long targetLast = static_cast<long long>(target.size()) - 1;
    standIns.push_back(std::make_unique<StandIn>("VKWPX", [sourceLast, targetLast](Params p) {
      GenLinkage l(p);
      l.set(JLGAB_KEY, designKeyOf('L', "CUSTREC", "X3", 0));
      l.set(JLGAB_START_SW, "1");
      l.set(JLGAD_KEY, designKeyOf('L', "ORDRREC", "X3", 0));
      l.set(JLGAD_START_SW, "1");
      l.setNum(FIELD_RANGE_FROM, 0);
      l.setNum(FIELD_RANGE_TO, sourceLast);
      l.setNum(Field{OPERAND_2_RANGE.rec, OPERAND_2_RANGE.off, 3, Enc::Packed}, 0);
      l.setNum(Field{OPERAND_2_RANGE.rec, OPERAND_2_RANGE.off + 3, 3, Enc::Packed}, targetLast);
      l.clear(OPERAND_1_NAME_MODE);
      l.clear(OPERAND_2_NAME_MODE);
      return int16_t{0};
    }));
    standIns.push_back(std::make_unique<StandIn>("VKWSX"));
  }
};

TEST_F(Vkt9UpdateCorresponding, GuardedMovesForTheFieldsBothLayoutsShare) {
  layouts({field("01", "CUSTREC"), field("05", "AMOUNT", "9007"), field("05", "CITY", "X020"),
           field("05", "SRC-TAB", "", "OC"), field("10", "INNER", "X005"), field("05", "KEY", "X005"),
           field("05", "FILLER", "X005")},
          {field("01", "ORDRREC"), field("05", "AMOUNT", "9007"), field("05", "NOTE", "X010"),
           field("05", "GRP-T"), field("10", "CITY", "X020"), field("05", "TGT-TAB", "", "OC"),
           field("10", "INNER", "X005"), field("05", "KEY", "X005"), field("05", "FILLER", "X005")});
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
