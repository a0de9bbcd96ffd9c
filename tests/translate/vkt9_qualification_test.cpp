// The DL/I qualification statements in the statement translator: a comment
// naming the segment, then the move to the SSA's qualification (-BBQ) or
// operator (-ROO) field of the segment's key.
#include "tests/translate/vkt9_fixture.h"

namespace vrx::test {
namespace {

class Vkt9Qualification : public Vkt9Test {
 protected:
  Vkt9Qualification() {
    // The relation record of segment ABCDF: its key first, its DL/I name
    // at 23.
    design.design('L', "ABCDF-RO", "R1", 0, padded("RELKEY", 22) + "RELFLD");
    writeDesign();
    lk().set(DATABASE_OPTION, "DL1.");
    lk().set(CONDITION_DEPTH, "00");
  }
  std::vector<std::string> steps() const { return writerSteps(); }
};

TEST_F(Vkt9Qualification, EachCodeItsCommentAndMove) {
  struct Case {
    std::string statement;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {"QOABCDE-ROOT", {"* RE-QUALIFY ABCDE-ROOT", "MOVE !(! TO ABJDE-BBQ"}},
      {"QFABCDE-ROOT", {"* UN-QUALIFY ABCDE-ROOT", "MOVE SPACE TO ABJDE-BBQ"}},
      {"QG" + padded("ABCDE-ROOT", 30) + "K1", {"* RELATIONAL IS NOW GREATER FOR ABCDE-ROOT", "MOVE \"GT\" TO ABJDE-ROO-K1"}},
      {"QYABCDE-ROOT", {"* RELATIONAL IS NOW GREATER/EQUAL FOR ABCDE-ROOT", "MOVE \"GE\" TO ABJDE-ROO"}},
      // The key from the segment's relation record.
      {"QNABCDF-ROOT", {"* RELATIONAL IS NOW UNEQUAL FOR ABCDF-ROOT", "MOVE \"NE\" TO ABJDF-ROO-RELKEY"}},
      {"QOABCDF-ROOT", {"* RE-QUALIFY ABCDF-ROOT", "MOVE !(! TO ABJDF-BBQ-RELKEY"}},
  };
  for (const Case& c : cases) {
    calls.clear();
    lk().set(SENTENCE_END, ".");
    dispatch(c.statement);
    EXPECT_EQ(steps(), c.steps) << c.statement;
  }
}

// QP has no qualification of its own: no comment, no move, but a forced
// error in its place, and the run's code says so.
TEST_F(Vkt9Qualification, QpIsAForcedError) {
  lk().set(SENTENCE_END, ".");
  dispatch("QPABCDE-ROOT");
  EXPECT_EQ(steps(), std::vector<std::string>{});
  std::string all;
  for (const auto& line : written()) all += line.second + " ";
  EXPECT_NE(all.find("FORCED COBOL ERROR STATEMENT QP NOT GENERATED: NO QUALIFICATION IS DEFINED CHECK TARVO SYNTAX"),
            std::string::npos)
      << all;
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
}

// On the high-level interface (alone or beside DB2) the EXEC DLI command
// carries the relation; the segment has no -BBQ or -ROO field to move to:
// the comment and its separator line.
TEST_F(Vkt9Qualification, HighLevelInterfaceWritesTheCommentOnly) {
  lk().set(OPTION_DIGIT_1, "1");  // statement comments closed by their separator line
  for (std::string_view option : {"HLPI.", "HLPIDB2."}) {
    lk().set(DATABASE_OPTION, option);
    lk().set(DATABASE_OPTION_COPY, option);
    for (const std::string statement : {"QOABCDE-ROOT", "QYABCDF-ROOT"}) {
      calls.clear();
      lk().set(SENTENCE_END, ".");
      dispatch(statement);
      const std::vector<std::string> s = steps();
      ASSERT_EQ(s.size(), 1u) << option << statement;
      EXPECT_EQ(s[0].substr(0, 2), "* ") << option << statement;
      EXPECT_EQ(callsOf("VKT1B").size(), 1u) << option << statement;
    }
  }
}

TEST_F(Vkt9Qualification, NotADliProgramGoesOnDownTheLine) {
  lk().set(DATABASE_OPTION, "IDMS.");
  dispatch("QOABCDE-ROOT");
  for (const TranslatorCall& c : callsOf("VKT1A")) EXPECT_NE(c.commentLine1, "RE-QUALIFY ABCDE-ROOT");
}

}  // namespace
}  // namespace vrx::test
