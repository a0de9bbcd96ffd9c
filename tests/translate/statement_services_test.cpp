// The shared emission and look-ahead services: the queue, the relation
// normaliser, the WHEN indentation digit, the parenthesising, the
// condition look-ahead with its re-positioning, the source-item table and
// the "@" operand parts.
#include <string>
#include <vector>

#include "common/records.h"
#include "tests/services/design_files_fixture.h"
#include "translate/statement_services.h"

namespace vrx::test {
namespace {

// A holder of the services that records each statement it is asked to
// translate (with the sentence end it had) and calls by name for real.
class RecordingHost final : public StatementHost {
 public:
  explicit RecordingHost(GenLinkage& lk) : lk_(lk) {}
  const GenLinkage& records() const override { return lk_; }
  // The first eight characters name the program and the next six the function. A blank function
  // leaves FUNCTION_CODE as it was. The name must have at least eight characters, because substr
  // throws when its start lies past the end.
  void callByName(std::string_view callName) override {
    const std::string_view function = callName.substr(8, 6);
    if (!isBlank(function)) lk_.set(FUNCTION_CODE, function);
    loader::call(callName.substr(0, 8), lk_.params());
  }
  // The line is kept without its trailing blanks, then a bar and the sentence end in force at the
  // call. "M AMOUNT| " therefore means that the statement was translated with a blank sentence
  // end.
  void translateStatement() override {
    translated.push_back(std::string(trimRight(lk_.text(STATEMENT_LINE))) + "|" +
                         std::string(lk_.text(SENTENCE_END)));
  }
  std::vector<std::string> translated;

 private:
  GenLinkage& lk_;
};

class StatementServicesTest : public VkioFilesTest {
 protected:
  RecordingHost host{lk()};
  StatementServices services{host};
  // Entries count from 1 and lie 66 bytes apart, so entry 2 starts 66 bytes after the start of the
  // queue.
  Field queueEntry(uint32_t n) const { return Field{Rec::Statement, STATEMENT_QUEUE.off, 66}.entry(n, 66); }
};

TEST_F(StatementServicesTest, RelationWordsBecomeTheirCobolForms) {
  struct Case {
    std::string_view given, result;
  };
  // A word without a COBOL form comes back unchanged, as EQUAL, the last \xAA case and the blank
  // operand show. A hex escape swallows every hex digit behind it, so a new case with a letter
  // from A to F after \xAA needs its literal split in two.
  const Case cases[] = {
      {"E", "="},           {"EQ", "="},           {"EQUAL", "EQUAL"},   {"NE", "NOT ="},
      {"<>", "NOT ="},      {"\xAA=", "NOT ="},    {"G", "GREATER"},     {"GR", "GREATER"},
      {">", "GREATER"},     {"L", "LESS"},         {"<", "LESS"},        {"LE", "NOT GREATER"},
      {"N>", "NOT GREATER"}, {"\xAAG", "NOT GREATER"}, {"GE", "NOT LESS"}, {"G=", "NOT LESS"},
      {"\xAA<", "NOT LESS"}, {"\xAA>", "\xAA>"},   {"", ""},
  };
  for (const Case& c : cases) {
    lk().set(STATEMENT_OPERAND_2, c.given);
    services.normaliseRelation();
    // All 30 characters are compared, so remains of a longer word behind a short result such as
    // "=" would fail the case.
    EXPECT_EQ(lk().text(STATEMENT_OPERAND_2), padded(c.result, 30)) << c.given;
  }
}

TEST_F(StatementServicesTest, QueueStopsAtTheFirstBlankEntryAndIsBlankedWhole) {
  lk().set(queueEntry(1), "M AMOUNT");
  // Entry 2 stays blank, so entry 3 is never reached. It must still be erased, or its statement
  // would come out with a later queue.
  lk().set(queueEntry(3), "MZTOTAL");
  services.emitQueue();
  EXPECT_EQ(host.translated, std::vector<std::string>{"M AMOUNT| "});
  EXPECT_TRUE(lk().blank(STATEMENT_QUEUE));
}

TEST_F(StatementServicesTest, FullQueueTranslatesTenEntriesOnly) {
  // With all ten entries filled no blank one stops the loop, so the number of entries has to end
  // it.
  for (uint32_t n = 1; n <= 10; ++n) lk().set(queueEntry(n), "MZFIELD-" + std::to_string(n));
  services.emitQueue();
  ASSERT_EQ(host.translated.size(), 10u);
  EXPECT_EQ(host.translated.back(), "MZFIELD-10| ");
}

TEST_F(StatementServicesTest, CloseStatementEndsTheSentenceThenTheScope) {
  lk().set(STATEMENT_LINE, "MZTOTAL");
  services.closeStatement();
  // The pending line is translated first and already carries the period. The ES comes second, as a
  // statement of its own.
  EXPECT_EQ(host.translated, (std::vector<std::string>{"MZTOTAL|.", "ES|."}));
}

TEST_F(StatementServicesTest, ParenthesesGoBeforeTheOperand) {
  lk().set(STATEMENT_OPERAND_1, "A");
  lk().set(OPEN_PARENTHESIS_FLAG, '(');
  // The count is held as three digit characters, so "002" puts two parentheses before the A. Count
  // and flag are both used up by the call, which keeps the next operand from getting parentheses
  // too.
  services.parenCount = {'0', '0', '2'};
  services.parenthesiseOperand();
  EXPECT_EQ(lk().text(STATEMENT_OPERAND_1), padded("((A", 30));
  EXPECT_EQ(std::string(services.parenCount.data(), 3), "000");
  EXPECT_TRUE(lk().blank(OPEN_PARENTHESIS_FLAG));
}

TEST_F(StatementServicesTest, WhenLinesOfOneEvaluateShareOneDigit) {
  lk().set(EVALUATE_DEPTH, "01");
  // The first WHEN at depth 01 raises 3 to 4 and stores the 4 for that level. The second finds 6
  // in the field and still gets 4, because the stored digit wins over the one in force.
  lk().set(AREA_OVERRIDE_CODE, '3');
  services.nextWhenIndent();
  EXPECT_EQ(lk().ch(AREA_OVERRIDE_CODE), '4');
  lk().set(AREA_OVERRIDE_CODE, '6');
  services.nextWhenIndent();
  EXPECT_EQ(lk().ch(AREA_OVERRIDE_CODE), '4');

  // A nested EVALUATE whose first WHEN finds "9" keeps "9".
  lk().set(EVALUATE_DEPTH, "02");
  lk().set(AREA_OVERRIDE_CODE, '9');
  services.nextWhenIndent();
  EXPECT_EQ(lk().ch(AREA_OVERRIDE_CODE), '9');

  // Deeper than twenty levels: the digit in force, nothing remembered.
  lk().set(EVALUATE_DEPTH, "21");
  lk().set(AREA_OVERRIDE_CODE, '5');
  services.nextWhenIndent();
  EXPECT_EQ(lk().ch(AREA_OVERRIDE_CODE), '5');
  // One digit for each level: 4 for depth 01, 9 for depth 02, and 0 where no WHEN has come yet.
  // Depth 21 has no place in the twenty and must not write past them.
  EXPECT_EQ(std::string(services.whenLevelIndent.data(), 20), "49000000000000000000");
}

TEST_F(StatementServicesTest, KeyRelation) {
  // Only the first two characters change. NT becomes NE with the key name kept behind it, while an
  // operand that starts with the key name has its PF overwritten by EQ, which leaves "EQ03".
  lk().set(STATEMENT_OPERAND_2, "NTPF03");
  services.keyRelation();
  EXPECT_EQ(lk().text(STATEMENT_OPERAND_2).substr(0, 6), "NEPF03");
  lk().set(STATEMENT_OPERAND_2, "PF03");
  services.keyRelation();
  EXPECT_EQ(lk().text(STATEMENT_OPERAND_2).substr(0, 4), "EQ03");
}

// Procedure statements in JLJAB, one owner per list numbered from line 0
// (a positioning on line 0 finds the owner's first record); a test writes
// them once and positions on the first statement of an owner.
class LookAhead : public StatementServicesTest {
 protected:
  static std::string owner(std::size_t n) { return "PROC" + std::to_string(n); }
  void procedures(const std::vector<std::vector<std::string>>& lists) {
    std::vector<std::string> records;
    for (std::size_t o = 0; o < lists.size(); ++o) {
      int n = 0;
      for (const std::string& c : lists[o]) records.push_back(designRecord(designKey('P', owner(o), "P1", n++), c));
    }
    writeDesign("JLJAB.FIL", records);
  }
  void procedure(const std::vector<std::string>& codes) {
    procedures({codes});
    startAt(0);
  }
  // Makes the owner's first record the current one, so that the next read delivers the second. The
  // switch is set to N after the positioning, for the reads that follow.
  void startAt(std::size_t o) {
    position(JLGAB_START_SW, JLGAB_KEY, designKey('P', owner(o), "P1", 0), "GJLGAB");
    lk().set(JLGAB_START_SW, 'N');
  }
  std::string nextCode() {
    vkio("GJLGAB");
    return std::string(lk().text(JLGAB_TEXT).substr(0, 2));
  }
};

TEST_F(LookAhead, ConditionEndDependsOnWhatFollows) {
  struct Case {
    std::vector<std::string> codes;
    std::string_view ifDepth;
    char end;
  };
  // The same two records, IFA and M, give a period at depth 00 and a blank at depth 01, where an
  // outer IF is still open. ES and PG give the period even at depth 01 or 02.
  const std::vector<Case> cases = {
      {{"IFA", "ORB", "M C"}, "00", ' '},    // the condition goes on
      {{"IFA", "* NOTE", "  B"}, "00", ' '},  // comments are passed over
      {{"IFA"}, "00", '.'},                   // end of the procedure
      {{"IFA"}, "01", ' '},
      {{"IFA", "M C"}, "00", '.'},
      {{"IFA", "M C"}, "01", ' '},
      {{"IFA", "ES"}, "01", '.'},
      {{"IFA", "PGPARA-2"}, "02", '.'},
  };
  std::vector<std::vector<std::string>> lists;
  for (const Case& c : cases) lists.push_back(c.codes);
  // All cases share one file, so behind a lone IFA comes the first record of another owner. The
  // look-ahead has to see the change of owner as the end of the procedure.
  procedures(lists);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    startAt(i);
    lk().set(CONDITION_DEPTH, c.ifDepth);
    services.peekConditionEnd();
    EXPECT_EQ(lk().ch(DO_CONDITION_END), c.end) << i;
    // Put back on the condition: the next read delivers what follows it.
    const std::string next = nextCode();
    // A procedure of one record has no next code to compare, so there the found switch must report
    // the end.
    if (c.codes.size() > 1)
      EXPECT_EQ(next, c.codes[1].substr(0, 2)) << i;
    else
      EXPECT_TRUE(lk().is(JLGAB_FOUND_SW, "X")) << i;
  }
}

TEST_F(LookAhead, InAStoredBlockNothingIsReadAndTheSentenceEndStays) {
  lk().set(BLOCK_GENERATION_SW, 'T');
  // A period left from an earlier condition: applyConditionEnd must not carry it into SENTENCE_END
  // while a block is stored.
  lk().set(DO_CONDITION_END, '.');
  lk().set(SENTENCE_END, ' ');
  services.peekConditionEnd();
  services.applyConditionEnd();
  EXPECT_EQ(lk().ch(SENTENCE_END), ' ');
  // Still zero, which shows that no following statement code was fetched.
  EXPECT_EQ(services.doNextCode[0], '\0');
}

TEST_F(LookAhead, PeriodAfterEsDiffersBetweenTheFiles) {
  procedure({"IIA", "ES"});
  lk().set(CONDITION_DEPTH, "00");
  services.peekPeriod();
  EXPECT_EQ(services.lookAheadEnd, ' ');
  EXPECT_EQ(nextCode(), "ES");
}

TEST_F(LookAhead, StatementEndOfTheLastStatementIsEs) {
  procedure({"PS"});
  // No record follows PS, so the end of the procedure is delivered as the code ES, just as if an
  // ES line stood there.
  services.peekStatementEnd();
  EXPECT_EQ(std::string(services.nextCodeWork.data(), 2), "ES");
}

TEST_F(LookAhead, EndEvaluateBeforeOnlyCommentsEndsTheSentence) {
  // PROC0 ends with two comments, and the statement of PROC9 behind them belongs to another owner.
  // It must not count as a statement that follows the EE.
  writeDesign("JLJAB.FIL", {designRecord(designKey('D', "PROC0", "P1", 0), "EE"),
                            designRecord(designKey('D', "PROC0", "P1", 1), "* A NOTE"),
                            designRecord(designKey('D', "PROC0", "P1", 2), "* ANOTHER"),
                            designRecord(designKey('D', "PROC9", "P1", 0), "M A B")});
  position(JLGAD_START_SW, JLGAD_KEY, designKey('D', "PROC0", "P1", 0), "GJLGAD");
  lk().set(JLGAD_START_SW, 'N');
  lk().set(RECORD_SOURCE_CODE, 'D');
  lk().set(STATEMENT_LINE, "EE");
  lk().set(AREA_OVERRIDE_SW, 'X');
  lk().set(EVALUATE_DEPTH, "01");
  lk().set(CONDITION_DEPTH, "00");
  services.evaluateEndLookahead();
  EXPECT_TRUE(lk().is(KEEP_PERIODS_SW, "Y"));
  // Put back: the next read delivers the comment after the END-EVALUATE.
  vkio("GJLGAD");
  EXPECT_EQ(lk().text(JLGAD_TEXT).substr(0, 8), "* A NOTE");
}

TEST_F(StatementServicesTest, LastNonBlankCharacterOfTheLineDecidesThePeriod) {
  lk().set(TEMPLATE_LINE, "MOVE A TO B.   ");
  EXPECT_TRUE(services.lineEndsWithPeriod());
  lk().set(TEMPLATE_LINE, "MOVE A. TO B");
  EXPECT_FALSE(services.lineEndsWithPeriod());
}

class SourceTable : public LookAhead {
 protected:
  void group(int count, std::string_view lastCodes = {}) {
    std::vector<std::string> codes;
    for (int n = 1; n <= count; ++n) codes.push_back("05ITEM-" + std::to_string(n));
    if (!lastCodes.empty()) codes.push_back(std::string(lastCodes));
    procedure(codes);
    lk().set(JLGAB_START_SW, '1');
    lk().set(JLGAB_KEY, designKey('P', owner(0), "P1", 0));
  }
  std::vector<std::string> fetched() {
    std::vector<std::string> items;
    for (;;) {
      // The count is raised before each fetch and not reset here. A second round starts at the
      // front of the newly loaded table only because the services put the count back.
      lk().setNum(R8_NAME_COUNT, lk().num(R8_NAME_COUNT) + 1);
      services.fetchSourceItem();
      if (!lk().blank(JLGAB_FOUND_SW)) return items;
      items.push_back(std::string(trimRight(lk().text(JLGAB_TEXT).substr(0, 66))));
    }
  }
};

TEST_F(SourceTable, LargeGroupsLoadIn199RecordsAtATime) {
  // 250 items make one load of 199 and one of 51. The X says that records are left over, and
  // ITEM-200 must open the second load, neither lost nor delivered twice.
  group(250);
  services.loadSourceTable();
  EXPECT_TRUE(lk().is(SOURCE_TABLE_OVERFLOW, "X"));
  auto first = fetched();
  ASSERT_EQ(first.size(), 199u);
  EXPECT_EQ(first.back(), "05ITEM-199");
  services.loadSourceTable();
  EXPECT_TRUE(lk().blank(SOURCE_TABLE_OVERFLOW));
  auto second = fetched();
  ASSERT_EQ(second.size(), 51u);
  EXPECT_EQ(second.front(), "05ITEM-200");
  EXPECT_EQ(second.back(), "05ITEM-250");
}

TEST_F(SourceTable, ClauseRecordOfTheLastItemIsHeldBackNotDelivered) {
  group(199, "OCCURS 5");
  services.loadSourceTable();
  EXPECT_EQ(fetched().size(), 199u);
  // The clause record sits in entry 200, right behind the 199 items, where it can be looked at
  // without being handed out as an item.
  EXPECT_EQ(lk().text(SOURCE_ITEM_ENTRY.entry(200, 69)).substr(0, 8), "OCCURS 5");
  services.loadSourceTable();
  EXPECT_TRUE(fetched().empty());
  EXPECT_TRUE(lk().blank(SOURCE_TABLE_OVERFLOW));
}

TEST_F(StatementServicesTest, AtOperandFillsThreeSubscriptsAndFlagsAFourth) {
  std::string record = "001100";
  const std::pair<char, std::string_view> entries[] = {
      {'R', "ORDER-LINE"}, {'Q', "ORDER-RECORD"}, {'S', "SUB-1"},
      {'S', "SUB-2"},      {'S', "SUB-3"},        {'S', "SUB-4"}};
  // Each entry takes 36 characters: five digits, the kind and 30 of text. With the six in front, a
  // record of 3606 has room for 100 entries. The 00007 matches the digits after the "@" of the
  // operand.
  for (const auto& [kind, text] : entries) record += "00007" + std::string(1, kind) + padded(text, 30);
  writeDesign("JLJEX.FIL", {padded(record, 3606)}, 3606, {0, 3});
  lk().set(OPERAND_1_COPY, "@00007001001");
  lk().set(JLGAR_KEY, " @00007001001");
  services.resolveAtOperand();
  EXPECT_EQ(std::string(services.resolvedName.data(), 10), "ORDER-LINE");
  EXPECT_EQ(std::string(services.resolvedQualifier[0].data(), 12), "ORDER-RECORD");
  EXPECT_EQ(std::string(services.resolvedSubscript[0][2].data(), 5), "SUB-3");
  // SUB-4 finds no place after the three subscripts and only sets the flag of the first name. The
  // flag of the second stays blank.
  EXPECT_EQ(services.tooManySubscripts[0], 'X');
  EXPECT_EQ(services.tooManySubscripts[1], ' ');
}

// Both statement programs report what they cannot translate with the same
// lines, whatever the slots hold; the slots are left as they were.
TEST_F(StatementServicesTest, ForcedErrorLinesTheReturnCodeAndThePrintLine) {
  lk().set(SOURCE_PATH, dir.file("PROG.CBL"));
  lk().set(LINE_AREA_CODE, '2');
  lk().setNum(RETURN_CODE_OVERRIDE, 0);
  lk().set(OPERAND_SLOT_1, "CUSTM-A");
  lk().set(STATEMENT_LINE, "% CUSTM-B");
  services.statementNotGenerated();
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
  EXPECT_TRUE(lk().is(OPERAND_SLOT_1, "CUSTM-A"));
  // The source file is closed before it is read back, so that the written lines are in it.
  lk().set(JLGAZ_CLOSE_SW, 'C');
  vkio("WJLJAZ");
  std::vector<std::string> lines;
  // The first six columns are cut off, so the five blanks expected before each text put it in
  // column 12.
  for (const std::string& line : files::readLines(dir.file("PROG.CBL"))) lines.push_back(std::string(trimRight(line.substr(6))));
  // Only the two-character code of the statement is quoted, "%" and a blank, which is why two
  // blanks stand before NOT.
  EXPECT_EQ(lines, (std::vector<std::string>{"     FORCED COBOL ERROR", "     STATEMENT %  NOT GENERATED",
                                             "     CHECK TARVO SYNTAX"}));
  bool printedIt = false;
  for (const std::string& line : printed()) printedIt = printedIt || line.find("STATEMENT %  NOT GENERATED") != std::string::npos;
  EXPECT_TRUE(printedIt);
}

}  // namespace
}  // namespace vrx::test
