// VKX7 and VKVXY: stored blocks line by line, the held comments, the
// look-ahead inside a condition, blocks generated from inside a block, and
// the operand preparation that every statement passes.
#include <memory>
#include <string>
#include <vector>

#include "tests/translate/generator_fixture.h"

namespace vrx::test {
namespace {

using Lines = std::vector<std::string>;

// Counters start at zero so that a test can expect exact counts for its own statements.
class Generator : public GeneratorTest {
 protected:
  Generator() {
    lk().setNum(MOVE_COUNT, 0);
    lk().setNum(PERFORM_COUNT, 0);
    // A mode that is not blank shows whether VKX7 gives the caller's value back after a block.
    lk().set(GENERATION_MODE, 'X');
  }
  // VKX4 and VKX5 belong to the program frame: recorded, doing nothing.
  StandIn vkx4{"VKX4"};
  StandIn vkx5{"VKX5"};
};

// XP999 sorts after the only stored block, so no record is left to read. VKX4 is still called
// once, and the operand slot is cleared as after a block with lines.
TEST_F(Generator, EmptyBlockWritesNothingAndLeavesTheModeAsItWas) {
  blocks({{"XP100", {"M A B"}}});
  lk().set(OPERAND_SLOT_1, "CUSTM-NAME");
  generateBlock("XP999");
  EXPECT_EQ(vkx4.calls, 1);
  EXPECT_TRUE(texts().empty());
  EXPECT_TRUE(lk().blank(OPERAND_SLOT_1));
  EXPECT_TRUE(lk().blank(BLOCK_GENERATION_SW));
  EXPECT_TRUE(lk().is(GENERATION_MODE, "X"));
}

// Besides the generated text, this pins what the caller finds afterwards: depth, area code, mode
// and block name are as before the call, and the move is counted once.
TEST_F(Generator, BlockMoveIsGeneratedAsAStatementOfTheSentence) {
  blocks({{"XP100", {statementLine("M", "AMOUNT", "TOTAL")}}});
  generateBlock("XP100");
  const auto lines = texts();
  EXPECT_EQ(lines, Lines{"MOVE AMOUNT TO TOTAL."});
  // Area code 2 from the fixture starts the statement in column 12.
  EXPECT_EQ(firstColumn(source()[0]), 12u);
  EXPECT_EQ(lk().num(MOVE_COUNT), 1);
  EXPECT_TRUE(lk().is(CONDITION_DEPTH, "00"));
  EXPECT_TRUE(lk().is(LINE_AREA_CODE, "2"));
  EXPECT_TRUE(lk().is(RECORD_SOURCE_CODE, "T"));
  EXPECT_TRUE(lk().is(GENERATION_MODE, "X"));
  EXPECT_TRUE(lk().is(MEMBER_NAME, "XP100"));
}

// Called directly, VKVXY takes the sentence end from its caller, since no block line follows to
// decide it. It blanks the statement line when done and leaves the code in PREVIOUS_OP.
TEST_F(Generator, SingleStatementOfItsCaller) {
  lk().set(STATEMENT_LINE, statementLine("M", "AMOUNT", "TOTAL"));
  lk().set(SENTENCE_END, '.');
  callProgram("VKVXY");
  EXPECT_EQ(texts(), Lines{"MOVE AMOUNT TO TOTAL."});
  EXPECT_TRUE(lk().blank(STATEMENT_LINE));
  EXPECT_TRUE(lk().is(PREVIOUS_OP, "M "));
  EXPECT_EQ(vkx4.calls, 0);
}

TEST_F(Generator, PerformOfABlock) {
  // The second operand chooses the form: blank gives a plain PERFORM, "10" gives 10 TIMES. Both
  // raise the count.
  blocks({{"XP100", {statementLine("DO", "X"), statementLine("DO", "Y", "10")}}});
  generateBlock("XP100");
  EXPECT_EQ(texts(), (Lines{"PERFORM X.", "PERFORM Y 10 TIMES."}));
  EXPECT_EQ(lk().num(PERFORM_COUNT), 2);
}

// The name has to last until the final line of the block, as either operand of any line may be %.
// It is blanked only then, so a later block does not inherit it.
TEST_F(Generator, PercentOfEveryLineTakesTheCallersName) {
  blocks({{"XP100", {statementLine("M", "%", "TOTAL"), statementLine("M", "ZERO", "%")}}});
  lk().set(OPERAND_SLOT_1, "CUSTM-NAME");
  generateBlock("XP100");
  EXPECT_EQ(texts(), (Lines{"MOVE CUSTM-NAME TO TOTAL.", "MOVE ZERO TO CUSTM-NAME."}));
  EXPECT_TRUE(lk().blank(OPERAND_SLOT_1));
}

TEST_F(Generator, InsideAConditionTheNextLineDecidesThePeriod) {
  blocks({{"XP100", {statementLine("M", "A", "B"), "ES"}},
          {"XP200", {statementLine("M", "C", "D"), "EL"}},
          // The last line of a block: what follows in the file is another
          // block's line, not a statement of this one.
          {"XP300", {statementLine("M", "E", "F")}},
          {"XP301", {"ES"}}});
  // Depth and sentence end are set anew for each block, so no case depends on what the one before
  // left.
  for (std::string_view code : {"XP100", "XP200", "XP300"}) {
    lk().set(CONDITION_DEPTH, "01");
    lk().set(SENTENCE_END, ' ');
    generateBlock(code);
  }
  // ES after the first MOVE gives it the period and writes no line itself. EL leaves the second
  // MOVE open and writes ELSE. The third stays open too, although the next record in the file is
  // an ES, because that one belongs to XP301.
  EXPECT_EQ(texts(), (Lines{"MOVE A TO B.", "MOVE C TO D", "ELSE", "MOVE E TO F"}));
  EXPECT_TRUE(lk().blank(NEXT_STATEMENT_CODE));
}

TEST_F(Generator, FiftyTwoCommentsReachTheWriterAsFifty) {
  std::vector<std::string> held;
  // Takes the place of the comment writer: it collects the 50 entries of 62 characters, treats an
  // entry full of X as unused, and fills each with X again once read.
  StandIn vkt1a("VKT1A", [&](Params p) {
    GenLinkage r(p);
    for (uint32_t n = 1; n <= 50; ++n) {
      const std::string entry(trimRight(r.text(COMMENT_LINE.entry(n, 62))));
      if (entry != std::string(62, 'X')) held.push_back(entry);
      r.set(COMMENT_LINE.entry(n, 62), std::string(62, 'X'));
    }
    return int16_t{0};
  });
  std::vector<std::string> lines;
  for (int n = 1; n <= 52; ++n) lines.push_back("* NOTE " + std::to_string(n));
  lines.push_back(statementLine("M", "A", "B"));
  // No statement follows this comment in the block, so it never reaches the writer and the call
  // count stays at 1.
  lines.push_back("* NOT WRITTEN");
  blocks({{"XP100", lines}});
  generateBlock("XP100");
  EXPECT_EQ(vkt1a.calls, 1);
  ASSERT_EQ(held.size(), 50u);
  EXPECT_EQ(held[0], "NOTE 1");
  EXPECT_EQ(held[48], "NOTE 49");
  // Once the table is full, further comments overwrite its last entry: NOTE 50 gives way to NOTE
  // 51, and that to NOTE 52.
  EXPECT_EQ(held[49], "NOTE 52");
  EXPECT_EQ(texts(), Lines{"MOVE A TO B."});
}

// The inner VKX7 call reads the same file and uses the same records as the outer one. The outer
// block must therefore find its place again after XP200, or MOVE C TO D would be lost.
TEST_F(Generator, ABlockFromInsideABlockRunsWholeThenTheFirstGoesOn) {
  blocks({{"XP100", {statementLine("M", "A", "B"), " @INNER", statementLine("M", "C", "D")}},
          {"XP200", {statementLine("M", "E", "F"), statementLine("M", "G", "H")}}});
  StandIn inner("VKX5", [&](Params p) {
    GenLinkage r(p);
    r.set(MEMBER_NAME, "XP200");
    return loader::call("VKX7", p);
  });
  generateBlock("XP100");
  EXPECT_EQ(texts(), (Lines{"MOVE A TO B.", "MOVE E TO F.", "MOVE G TO H.", "MOVE C TO D."}));
  EXPECT_TRUE(lk().blank(BLOCK_GENERATION_SW));
  EXPECT_TRUE(lk().is(GENERATION_MODE, "X"));
}

// Four lines give only three calls in all, one for each writer, so one of these codes is handled
// without them.
TEST_F(Generator, CommentCodesGoToTheCommentWriters) {
  StandIn vkt1("VKT1"), vkt1b("VKT1B"), vkt1c("VKT1C");
  for (std::string_view line : {"* A REMARK", "*E", "EJ", "*D"}) {
    lk().set(STATEMENT_LINE, line);
    callProgram("VKVXY");
  }
  EXPECT_EQ(vkt1.calls, 1);
  EXPECT_EQ(vkt1b.calls, 1);
  EXPECT_EQ(vkt1c.calls, 1);
}

TEST_F(Generator, NamePlaceholdersBuildOnTheirRegisters) {
  lk().set(Z_SLOT_NAME, "CUSTM-REC");
  lk().set(NAME_A_BASE, "ORDER-REC");
  // This value shows that the A placeholder replaces RECORD_NAME with a name built on NAME_A_BASE,
  // rather than extending what stood there.
  lk().set(RECORD_NAME, "OLD");
  StandIn vkv1("VKV1");
  lk().set(STATEMENT_LINE, statementLine("M", "XNAME-Z@@@@@-X", "XNAME-A@@@@@-X"));
  callProgram("VKVXY");
  // The operand copy keeps the placeholder alone, without the XNAME- before it and the -X after
  // it.
  EXPECT_TRUE(lk().is(OPERAND_1_COPY, "Z@@@@@"));
  EXPECT_TRUE(lk().is(OPERAND_2_COPY, "A@@@@@"));
  const std::string z(trimRight(lk().text(Z_SLOT_NAME)));
  const std::string a(trimRight(lk().text(RECORD_NAME)));
  EXPECT_EQ(z.substr(0, 9), "CUSTM-REC");
  EXPECT_GT(z.size(), 9u);
  EXPECT_EQ(a.substr(0, 9), "ORDER-REC");
  // A second use: Z builds on what it built, A on its base again.
  lk().set(STATEMENT_LINE, statementLine("M", "XNAME-Z@@@@@-X", "XNAME-A@@@@@-X"));
  callProgram("VKVXY");
  EXPECT_GT(trimRight(lk().text(Z_SLOT_NAME)).size(), z.size());
  EXPECT_EQ(std::string(trimRight(lk().text(RECORD_NAME))), a);
}

TEST_F(Generator, OperandsTakeFamilyPrefixesAndTheSubject) {
  StandIn vkv1("VKV1");
  lk().set(WNAME_PREFIX, "WAB01");
  lk().set(IT_NAME, "ORDER-TOTAL");
  struct Case {
    std::string line;
    char qualifiedIt;
    std::string_view op1, op2;
  };
  // WNAME- is replaced by the prefix, also behind opening parentheses, while XNAME- stays as
  // written. IT becomes the stored subject, or Q-IT-Q-SUB when the switch is Y. EQB is split into
  // the operator EQ and the rest, B.
  const Case cases[] = {
      {statementLine("M", "WNAME-COUNT", "IT"), ' ', "WAB01-COUNT", "ORDER-TOTAL"},
      {statementLine("M", "IT", "XNAME-COUNT"), 'Y', "Q-IT-Q-SUB", "XNAME-COUNT"},
      {statementLine("IF", "((WNAME-A", "EQB"), ' ', "((WAB01-A", "EQ"},
  };
  for (const Case& c : cases) {
    lk().set(IT_SUBSCRIPT_SW, c.qualifiedIt);
    lk().set(STATEMENT_LINE, c.line);
    callProgram("VKVXY");
    EXPECT_TRUE(lk().is(OPERAND_1_COPY, c.op1)) << c.line << "|" << lk().text(OPERAND_1_COPY);
    EXPECT_TRUE(lk().is(OPERAND_2_COPY, c.op2)) << c.line;
  }
  // This reads what the last case left behind, so the IF row must remain the last one.
  EXPECT_TRUE(lk().is(OPERAND_3_COPY, "B"));
}

TEST_F(Generator, StatementLengthCountsTheIndentation) {
  lk().set(LINE_AREA_CODE, '4');
  // The operands fill 20 and 12 characters of wider fields, so the expected lengths show that
  // trailing blanks are not counted.
  lk().set(STATEMENT_LINE, statementLine("ZZ", std::string(20, 'A'), std::string(12, 'B')));
  StandIn vkv1("VKV1", [&](Params) {
    return int16_t{0};
  });
  // An unknown code generates only its report; the length is measured on the way.
  callProgram("VKVXY");
  EXPECT_TRUE(lk().is(OPERAND_1_LENGTH, "20"));
  EXPECT_TRUE(lk().is(OPERAND_2_LENGTH, "12"));
  EXPECT_TRUE(lk().is(FIELD_NAME_LENGTH, "00"));  // back to "00" at the end of the statement
  EXPECT_EQ(texts(), (Lines{"FORCED COBOL ERROR", "STATEMENT ZZ NOT KNOWN", "CHECK TARVO SYNTAX"}));
}

}  // namespace
}  // namespace vrx::test
