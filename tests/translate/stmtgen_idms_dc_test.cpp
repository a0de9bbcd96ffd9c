// The IDMS-DC statements of the statement generator as the driver hands
// them over: the procedure's statements read from JLJAB one by one, the
// objects' kinds in their K/P1 design records, continuation lines after
// the statement.
#include <algorithm>

#include "tests/translate/stmtgen_fixture.h"

namespace vrx::test {
namespace {

struct Case {
  const char* name;
  std::vector<std::string> lines;
  char sentenceEnd;
  Lines expected;
};

class IdmsDc : public StmtGenTest, public ::testing::WithParamInterface<Case> {
 protected:
  IdmsDc() {
    lk().set(TP_MONITOR_OPTION, "IDMS. ");
    lk().set(UPGM_VALUE, "ABXIT");  // the program's own task code
    lk().set(SYSTEM_OPTION, "OS.");  // literals in apostrophes
    lk().setNum(RETURN_CODE_OVERRIDE, 0);
    lk().setNum(IF_COUNT, 0);
    objects_ = {{"ABS01", "SCRTCH"}, {"ABT01", "STORAGE"}, {"ABL01", "LINE"}, {"ABU01", "TERMINAL"}};
  }
  // The statements (JLJAB kind X3 of the program) handed over as the
  // driver does, with the sentence end given for each coded statement; the
  // lines a statement reads as its own are not handed over.
  void mainLine(const std::vector<std::string>& lines, char sentenceEnd = '.') {
    std::vector<std::string> records;
    for (const auto& [code, kind] : objects_) records.push_back(designRecord(designKey('K', code, "P1", 0), kind));
    for (const auto& [code, text] : extra_) records.push_back(designRecord(designKey('K', code, "Q6", 0), text));
    for (std::size_t i = 0; i < lines.size(); ++i)
      records.push_back(designRecord(designKey('M', "ABXIT", "X3", static_cast<int>(i)), lines[i]));
    std::sort(records.begin(), records.end());
    writeDesign("JLJAB.FIL", records);
    lk().set(JLGAB_KEY, designKey('M', "ABXIT", "X3", 0));
    lk().set(JLGAB_START_SW, '1');
    for (std::size_t i = 0; i < lines.size(); ++i) {
      vkio("GJLGAB");
      lk().set(JLGAB_START_SW, 'N');
      if (!lk().blank(JLGAB_FOUND_SW)) break;
      lk().set(RECORD_SOURCE_CODE, 'B');
      statement(std::string(lk().text(JLGAB_TEXT).substr(0, 64)), sentenceEnd);
    }
  }
  std::vector<std::pair<std::string, std::string>> objects_, extra_;
};

TEST_P(IdmsDc, WritesItsLines) {
  const Case& c = GetParam();
  if (std::string_view(c.name).rfind("SqWithResource", 0) == 0) extra_ = {{"RES1", "CENTRAL-RESOURCE"}};
  mainLine(c.lines, c.sentenceEnd);
  EXPECT_EQ(texts(), c.expected);
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 0);
  // every statement but the map request leaves the indentation as it was
  if (c.lines.front().substr(0, 2) != "SI") {
    EXPECT_TRUE(lk().is(LINE_AREA_CODE, "2"));
  }
}

const Case kCases[] = {
    {"FreeScratch", {statementLine("FR", "ABS01")}, '.', {"DELETE SCRATCH AREA ID ABJ01-SCRID."}},
    // the clause line ends the sentence, not the DELETE line
    {"FreeScratchWithClause",
     {statementLine("FR", "ABS01", "RETURN SCRATCH-ID INTO X")},
     '.',
     {"DELETE SCRATCH AREA ID ABJ01-SCRID", "RETURN SCRATCH-ID INTO X."}},
    {"FreeScratchInsideASentence",
     {statementLine("FR", "ABS01", "KEEP")},
     ' ',
     {"DELETE SCRATCH AREA ID ABJ01-SCRID", "KEEP"}},
    {"FreeStorage", {statementLine("FR", "ABT01")}, '.', {"FREE STORAGE STGID ABJ01-STGID."}},
    {"FreeStorageInsideASentence", {statementLine("FR", "ABT01")}, ' ', {"FREE STORAGE STGID ABJ01-STGID"}},
    // the buffer keeps its code, the length field takes the J form
    {"ReadLine",
     {statementLine("GT", "ABL01", "NOWAIT,NOBACKPAGE")},
     '.',
     {"READ LINE FROM TERMINAL", "NOWAIT NOBACKPAGE", "INTO ABL01 TO ABL01-END", "RETURN LENGTH INTO ABJ01-LENGTH."}},
    {"ReadLineInsideASentence",
     {statementLine("GT", "ABL01")},
     ' ',
     {"READ LINE FROM TERMINAL", "INTO ABL01 TO ABL01-END", "RETURN LENGTH INTO ABJ01-LENGTH"}},
    {"WriteLine",
     {statementLine("PT", "ABL01", "NEWPAGE,ERASE")},
     '.',
     {"WRITE LINE TO TERMINAL", "NEWPAGE ERASE", "FROM ABL01 TO ABL01-END."}},
    // a header clause in the continuation line, which is no statement of
    // its own
    {"WriteLineWithHeader",
     {statementLine("PT", "ABL01"), statementLine("", "", "ABL01-HEADER"), statementLine("NT", "DC")},
     '.',
     {"WRITE LINE TO TERMINAL", "FROM ABL01 TO ABL01-END", "HEADER ABL01-HEADER.", "DC RETURN."}},
    {"WriteLineWithHeaderInsideASentence",
     {statementLine("PT", "ABL01"), statementLine("", "", "ABL01-HEADER")},
     ' ',
     {"WRITE LINE TO TERMINAL", "FROM ABL01 TO ABL01-END", "HEADER ABL01-HEADER"}},
    // PUT of storage and FREE of the line write nothing
    {"NothingForStoragePutAndLineFree", {statementLine("PT", "ABT01"), statementLine("FR", "ABL01")}, '.', {}},
    {"ScratchGetWithClause",
     {statementLine("GT", "ABS01", "KEEP,LAST")},
     ' ',
     {"GET SCRATCH AREA ID ABJ01-SCRID", "KEEP LAST", "INTO ABS01 TO ABS01-END", "RETURN LENGTH INTO ABJ01-LENGTH"}},
    {"StorageGetWithValue",
     {statementLine("GT", "ABT01", "KEEP"), statementLine("", "", "ABT01-INIT")},
     '.',
     {"GET STORAGE FOR ABT01 TO ABT01-END", "KEEP", "STGID ABJ01-STGID", "VALUE IS ABT01-INIT."}},
    {"TaskEndDc", {statementLine("NT", "DC")}, '.', {"DC RETURN."}},
    {"TaskEndDcInsideASentence", {statementLine("NT", "DC")}, ' ', {"DC RETURN"}},
    {"TaskEndOwnTaskCode", {statementLine("NT", "MYSELF")}, '.', {"DC RETURN NEXT TASK CODE ABXIT."}},
    {"TaskEndNextTask", {statementLine("NT", "TASK2")}, ' ', {"DC RETURN NEXT TASK CODE TASK2"}},
    // a program code: the quoted name; a blank operand 2 is dropped
    {"TransferControl", {statementLine("NT", "ABXPG")}, '.', {"TRANSFER CONTROL TO 'ABXPG'."}},
    {"TransferControlReturn",
     {statementLine("NT", "ABXPG", "RETURN")},
     ' ',
     {"TRANSFER CONTROL TO 'ABXPG' RETURN"}},
    {"TransferControlUsing",
     {statementLine("NT", "ABXPG", "LINK"), statementLine("", "ABL01"), statementLine("", "ABS01", "ABS01-END"),
      statementLine("NT", "DC")},
     '.',
     {"TRANSFER CONTROL TO 'ABXPG' LINK", "USING", "ABL01", "ABS01 ABS01-END.", "DC RETURN."}},
    {"MapRequestWithoutLines", {statementLine("SI", "MAP OUT", "ABCMP")}, '.', {"MAP OUT MAP ABCMP"}},
    {"MapRequestLinesCopied",
     {statementLine("SI", "MODIFY", "ABCMP"), statementLine("", "FOR DFLD ABCMP-NAME"),
      statementLine("", "ATTRIBUTES BRIGHT")},
     '.',
     {"MODIFY MAP ABCMP", "FOR DFLD ABCMP-NAME", "ATTRIBUTES BRIGHT."}},
    {"DeleteQueue", {statementLine("DQ", "ABS01")}, '.', {"DELETE QUEUE ID ABJ01-QID."}},
    {"DeleteQueueInsideASentence", {statementLine("DQ", "ABS01", "ALL")}, ' ', {"DELETE QUEUE ID ABJ01-QID ALL"}},
    {"GetQueue",
     {statementLine("RQ", "ABS01", "NEXT,KEEP")},
     '.',
     {"GET QUEUE ID ABJ01-QID NEXT KEEP", "INTO ABS01 TO ABS01-END", "RETURN LENGTH INTO ABJ01-LENGTH."}},
    // the length field is named by the five-character J form
    {"GetQueueOfARecordName",
     {statementLine("RQ", "ABGCD-RECORD")},
     '.',
     {"GET QUEUE ID ABJCD-RECORD-QID", "INTO ABGCD-RECORD TO ABGCD-RECORD-END", "RETURN LENGTH INTO ABJCD-LENGTH."}},
    {"PutQueue", {statementLine("WQ", "ABS01")}, ' ', {"PUT QUEUE ID ABJ01-QID", "FROM ABS01 TO ABS01-END"}},
    {"SqWaitExclusive",
     {statementLine("SQ", "RES1", "WAIT EXCLUSIVE")},
     '.',
     {"ENQUEUE WAIT NAME REJ1-QID LENGTH REJ1-LENGTH EXCLUSIVE."}},
    {"SqPlain", {statementLine("SQ", "RES1")}, '.', {"ENQUEUE NAME REJ1-QID LENGTH REJ1-LENGTH ."}},
    // the generator takes the last further word
    {"SqLastWord",
     {statementLine("SQ", "RES1", "WAIT LONG EXCLUSIVE")},
     '.',
     {"ENQUEUE WAIT NAME REJ1-QID LENGTH REJ1-LENGTH EXCLUSIVE."}},
    {"SqWithResource",
     {statementLine("SQ", "RES1", "WAIT")},
     '.',
     {"ENQUEUE WAIT NAME CENTRAL-RESOURCE LENGTH REJ1-LENGTH ."}},
};

INSTANTIATE_TEST_SUITE_P(Statements, IdmsDc, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// An object of another kind is left to the message and access statements.
class IdmsDcOther : public IdmsDc {};

TEST_F(IdmsDcOther, MapRequestIfLinesStayOpen) {
  lk().set(LINE_AREA_CODE, '6');
  mainLine({statementLine("SI", "INQUIRE", "ABCMP"), statementLine("", "IF CURSOR AT DFLD ABCMP-NAME"),
            statementLine("", "IF CURSOR AT DFLD ABCMP-CODE"), statementLine("", "THEN")});
  // no period: the IFs are closed by the statements after the request
  EXPECT_EQ(texts(), (Lines{"INQUIRE MAP ABCMP", "IF CURSOR AT DFLD ABCMP-NAME", "IF CURSOR AT DFLD ABCMP-CODE",
                            "THEN"}));
  EXPECT_EQ(lk().text(CONDITION_DEPTH), "02");
  EXPECT_EQ(lk().text(CONDITION_DEPTH_2), "02");
  EXPECT_TRUE(lk().is(LINE_AREA_CODE, "7"));  // raised twice, to 7 at most
  EXPECT_EQ(lk().num(IF_COUNT), 2);
}

TEST_F(IdmsDcOther, AnotherObjectGoesOnToTheMessageStatements) {
  StandIn vkvex{"VKVEX"};
  mainLine({statementLine("GT", "ABU01")});
  EXPECT_TRUE(texts().empty());
  EXPECT_GT(vkvex.calls, 0);
}

}  // namespace
}  // namespace vrx::test

namespace vrx::test {
namespace {

// In a stored block the continuation lines are the block's next lines; the
// block goes on after them, and they write nothing of their own.
TEST_F(IdmsDcOther, StoredBlockLinesGoOnInTheBlock) {
  mainLine({});
  blocks({{"XP291",
           {statementLine("GT", "ABT01"), statementLine("", "", "ABT01-INIT"), statementLine("NT", "ABXPG"),
            statementLine("", "ABL01"), statementLine("SI", "MODIFY", "ABCMP"), statementLine("", "FOR DFLD ABCMP-NAME"),
            statementLine("NT", "DC")}}});
  lk().set(SENTENCE_END, '.');
  EXPECT_EQ(generateBlock("XP291"), 0);
  EXPECT_EQ(texts(), (Lines{"GET STORAGE FOR ABT01 TO ABT01-END", "STGID ABJ01-STGID", "VALUE IS ABT01-INIT.",
                            "TRANSFER CONTROL TO 'ABXPG'", "USING", "ABL01.", "MODIFY MAP ABCMP",
                            "FOR DFLD ABCMP-NAME.", "DC RETURN."}));
}

}  // namespace
}  // namespace vrx::test
