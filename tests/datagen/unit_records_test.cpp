// A unit's records: SQL include members, the unit start under its key
// class, record headers and the item loop over the design records and the
// units of the unit table.
#include <algorithm>

#include "tests/datagen/datagen_fixture.h"

namespace vrx::test {
namespace {

using UnitRecordsTest = DatagenTest;

TEST_F(UnitRecordsTest, UnitStoredUnderClassKIsReadUnderK) {
  unitRecord("A2", 0, "UNIT1", {"VS", "", "", "FILE"});
  layout('K', "UNIT1", {line("05", "FIELD-K", "X005")});
  layout('L', "UNIT1", {line("05", "FIELD-L", "X005")});
  runVkr8();
  EXPECT_EQ(items("VKU8"), (std::vector<std::string>{"02 FIELD-K X005"}));
  EXPECT_EQ(callsOf("VKU8").at(0).text(JLJAD_KEY_KIND), "K");
}

TEST_F(UnitRecordsTest, LnRecordYesWritesTheUnitWithoutPrefix) {
  struct Case {
    std::string ln;
    char noPrefix;
  };
  long long seq = 0;
  const std::vector<Case> cases{{"YES", 'X'}, {"Y", 'X'}, {"NO", ' '}, {"YESNO", ' '}, {"", ' '}};
  for (const Case& c : cases) {
    const std::string unit = "UNIT" + std::to_string(seq);
    unitRecord("A2", seq++, unit);
    if (!c.ln.empty()) design.design('G', unit, "LN", 0, c.ln);
    layout('G', unit, {line("05", "F-" + unit, "X005")});
  }
  runVkr8();
  const std::vector<Call> written = callsOf("VKU8");
  ASSERT_EQ(written.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].ln);
    EXPECT_EQ(written[i].text(NO_PREFIX_SW)[0], cases[i].noPrefix);
    EXPECT_EQ(written[i].text(NAME_PREFIX), std::string(kPrefix));
  }
}

TEST_F(UnitRecordsTest, TableViewIncludeMembers) {
  lk().set(CURRENT_ACCESS_CODE, "TV");
  lk().set(SITE_OPTION, "SITE OPTION TEXT");
  // A view's design records are read under its prefix (the cursor step
  // leaves the key on it): the view is named as its prefix.
  unitRecord("A2", 0, kPrefix, {"TV", "", "", "VIEW"});
  design.design('G', kPrefix, "P9", 0, "SQLMEM01");
  design.design('G', kPrefix, "P9", 1, "SQLMEM02");
  layout('G', kPrefix, {line("05", "NOT-LAID-OUT", "X005")});
  runVkr8();
  // Per member: the work variable, the two comment texts, the include line.
  std::vector<Call> work;
  for (const Call& c : callsOf("VKT5"))
    if (c.trimmed(ITEM_NAME) == "WORK-VARIABLE") work.push_back(c);
  ASSERT_EQ(work.size(), 2u);
  for (const Call& c : work) {
    EXPECT_EQ(describe(c), "10 WORK-VARIABLE X001");
    EXPECT_TRUE(c.text(ITEM_VALUE_TEXT).find_first_not_of(' ') == std::string::npos);
  }
  EXPECT_EQ(headings(), (std::vector<std::string>{"ABCDE      VIEW", "SITE OPTION TEXT", "SQL COBOL COPYBOOK",
                                                  "SITE OPTION TEXT", "SQL COBOL COPYBOOK"}));
  EXPECT_TRUE(items("VKU8").empty());
  // The view's own 01 line, then the include lines.
  std::vector<SourceLine> lines = source.lines(lk());
  ASSERT_EQ(lines.size(), 3u);
  lines.erase(lines.begin());
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(lines[i].firstColumn(), 16u);
    EXPECT_EQ(lines[i].columns(16, 32), "EXEC SQL INCLUDE ");
    EXPECT_EQ(lines[i].columns(34, 41), i == 0 ? "SQLMEM01" : "SQLMEM02");
    EXPECT_EQ(lines[i].columns(43, 51), "END-EXEC.");
  }
}

TEST_F(UnitRecordsTest, IncludeMembersOfOtherUnitsAreCopyStatements) {
  unitRecord("A2", 0, "FILE1", {"VS", "", "", "FILE"});
  design.design('G', "FILE1", "CW", 0, "OWNER-TABLE");  // TABLE-NAME
  design.design('G', "FILE1", "P9", 0, "MEMBERA");
  runVkr8();
  ASSERT_EQ(callsOf("VKT4B").size(), 1u);
  EXPECT_EQ(callsOf("VKT4B")[0].trimmed(INCLUDE_OWNER_NAME), "OWNER-TABLE");
  EXPECT_EQ(callsOf("VKT4B")[0].trimmed(COPY_MEMBER_NAME), "MEMBERA");
  std::vector<SourceLine> lines = source.lines(lk());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(std::string(trim(lines[0].text())), "COPY MEMBERA.");
  EXPECT_EQ(lines[0].firstColumn(), 8u);
}

TEST_F(UnitRecordsTest, IncludeRecordWithBlankNameIsLaidOutItemByItem) {
  unitRecord("A2", 0, "FILE1", {"VS", "", "", "FILE"});
  design.design('G', "FILE1", "P9", 0, "AB");  // blank in data positions 3-32
  layout('G', "FILE1", {line("05", "FIELD", "X005")});
  runVkr8();
  EXPECT_TRUE(callsOf("VKT4B").empty());
  EXPECT_EQ(items("VKU8"), (std::vector<std::string>{"02 FIELD X005"}));
}

TEST_F(UnitRecordsTest, RecordHeadersNameTheirRecords) {
  unitRecord("A2", 0, "UNIT1", {"VS", "", "", "FILE"});
  layout('G', "UNIT1",
         {line("M1"), line("05", "IN-FIRST", "X001"), line("MR"), line("05", "IN-REDEF", "X001"),
          line("M1", "NAMED-RECORD WITH BLANK"), line("05", "AFTER-M1", "X001"), line("MR"), line("M2"),
          line("05", "AFTER-M2", "X001"), line("M1", "A234567890123456789012345678901"),
          line("MR", "SHORT-REDEF"), line("MR", "A23456789012345678901234")});
  runVkr8();
  std::vector<std::string> templates, clauses;
  for (const Call& c : callsOf("VKT4A")) {
    templates.push_back(c.trimmed(TEMPLATE_LINE));
    clauses.push_back(c.trimmed(RECORD_CLAUSE));
    EXPECT_EQ(c.trimmed(OPERAND_SLOT_1), "ABCDE");
    EXPECT_EQ(c.trimmed(XREF_NAME), "ABCDE");
    EXPECT_EQ(c.text(XREF_KIND), "3");
  }
  // The layout opens with "M1", so the unit has no 01 line of its own: each
  // redefining record redefines the record the last "M1" header opened.
  EXPECT_EQ(templates, (std::vector<std::string>{
                           "#####C", "#####-R001", "#####-R002  REDEFINES ABCDE-R001", "#####-NAMED-RECORD",
                           "#####-R003  REDEFINES ABCDE-NAMED-RECORD", "#####-A234567890123456789012345678",
                           "#####-SHORT-REDEF", "#####-A23456789012345678901234", "#####-PSEUDO-ERROR-FIELDS"}));
  // A REDEFINES that does not fit the record-name text goes into the clause
  // of the 01 line (a redefined name over 30 characters is cut there).
  EXPECT_EQ(clauses, (std::vector<std::string>{"", "", "", "", "", "", "REDEFINES ABCDE-A2345678901234",
                                               "REDEFINES ABCDE-A2345678901234", ""}));
  std::vector<std::string> redefining;
  for (const Call& c : callsOf("VKU8"))
    redefining.push_back(c.trimmed(ITEM_NAME) + c.text(REDEFINING_RECORD_SW));
  EXPECT_EQ(redefining, (std::vector<std::string>{"IN-FIRST ", "IN-REDEFX", "AFTER-M1 ", "AFTER-M2 "}));
  EXPECT_EQ(std::string(lk().text(RECORD_HEADER_SW)), "X");
}

// The read and write statements name an opening header's record by the 19
// characters the file's record-area name holds: a longer name is a forced
// error, unless the header's first item is the group C, whose name they
// take instead.
struct LongHeaderCase {
  std::vector<std::string> layout;  // code and name of each line
  bool forced;
};
class LongHeaderTest : public DatagenTest, public ::testing::WithParamInterface<LongHeaderCase> {};

TEST_P(LongHeaderTest, OpeningHeaderNameLongerThanTheRecordAreaIsAForcedError) {
  unitRecord("A2", 0, "UNIT1", {"VS", "", "", "FILE"});
  std::vector<std::string> lines;
  for (const std::string& l : GetParam().layout) lines.push_back(line(l.substr(0, 2), l.substr(2)));
  layout('G', "UNIT1", lines);
  runVkr8();
  const std::vector<std::string> texts = source.texts(lk());
  const bool forced = std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
    return t.find("RECORD NAME ORDER-RECORD-OF-20-CH LONGER THAN") != std::string::npos;
  });
  EXPECT_EQ(forced, GetParam().forced) << ::testing::PrintToString(texts);
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE) == 4000, GetParam().forced);
}

INSTANTIATE_TEST_SUITE_P(Layouts, LongHeaderTest,
                         ::testing::Values(LongHeaderCase{{"M1ORDER-RECORD-OF-20-CH", "05ORD-NO"}, true},
                                           LongHeaderCase{{"M1ORDER-RECORD-OF-19C", "05ORD-NO"}, false},
                                           LongHeaderCase{{"M1ORDER-RECORD-OF-20-CH", "05C", "10ORD-NO"}, false},
                                           // the header does not open the layout: the group C is the record
                                           LongHeaderCase{{"05C", "M1ORDER-RECORD-OF-20-CH", "05ORD-NO"}, false}));

// A redefining header that opens the layout would redefine the unit's 01
// line before it has any item: a forced error, once; an "MR" after an
// opening "M1" is not one.
class OpeningRedefineTest : public DatagenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OpeningRedefineTest, RedefiningHeaderOpeningTheLayoutIsAForcedError) {
  const bool opensWithMr = GetParam();
  unitRecord("A2", 0, "UNIT1", {"VS", "", "", "FILE"});
  std::vector<std::string> lines{line("MR"), line("05", "ORD-NO", "X001"), line("MR", "SECOND"),
                                 line("05", "ORD-TEXT", "X001")};
  if (!opensWithMr) lines.insert(lines.begin(), line("M1"));
  layout('G', "UNIT1", lines);
  runVkr8();
  const std::vector<std::string> texts = source.texts(lk());
  const std::string fault = "MR HEADER OPENS THE LAYOUT OF " + std::string(kPrefix);
  const auto count = std::count_if(texts.begin(), texts.end(),
                                   [&](const std::string& t) { return t.find(fault) != std::string::npos; });
  EXPECT_EQ(count, opensWithMr ? 1 : 0) << ::testing::PrintToString(texts);
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE) == 4000, opensWithMr);
}

INSTANTIATE_TEST_SUITE_P(Layouts, OpeningRedefineTest, ::testing::Bool());

TEST_F(UnitRecordsTest, RecordLinesThroughTheRecordWriter) {
  useReal("VKT4A");
  useReal("VKT1A");
  unitRecord("A2", 0, "UNIT1", {"VS", "", "", "FILE"});
  layout('G', "UNIT1",
         {line("M1"), line("MR"), line("MR", "REDEFINED-RECORD-OF-26-CHAR"),
          line("MR", "A-NAME-OF-23-CHARACTERS")});
  runVkr8();
  std::vector<std::string> records;
  for (const std::string& t : source.texts(lk()))
    if (trim(t).rfind("01", 0) == 0) records.push_back(std::string(trim(t)));
  EXPECT_EQ(records, (std::vector<std::string>{"01  ABCDEC.", "01  ABCDE-R001.", "01  ABCDE-R002  REDEFINES ABCDE-R001.",
                                               "01  ABCDE-REDEFINED-RECORD-OF-26-CHAR REDEFINES ABCDE-R001.",
                                               "01  ABCDE-A-NAME-OF-23-CHARACTERS REDEFINES ABCDE-R001.",
                                               "01  ABCDE-PSEUDO-ERROR-FIELDS."}));
}

TEST_F(UnitRecordsTest, IdmsDcUnitUnderClassGGetsOnlyItsMapCopy) {
  unitRecord("A2", 0, "MAP01", {"VS", "IDMSDC", "", "MAP"});
  layout('G', "MAP01", {line("05", "FIELD-1", "X005"), line("05", "FIELD-2", "X005")});
  runVkr8();
  // Then the closing FILLERs of its pseudo-field and error-field records.
  EXPECT_EQ(items(), (std::vector<std::string>{"10 OP-CODE X001", "10 STATUS X002", "10 XSND-TYPE X009",
                                               "10 SUB1 S004", "09  X001", "08  X001"}));
  EXPECT_TRUE(items("VKU8").empty());
  // The unit's own 01 line, then the map copy.
  const std::vector<std::string> texts = source.texts(lk());
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(std::string(trim(texts[0])), "01  ABCDE.");
  EXPECT_EQ(std::string(trim(texts[1])), "05 COPY IDMS MAP MAP01");
}

TEST_F(UnitRecordsTest, LoopSkipsUnknownLineCodesAndWalksTheUnitTable) {
  // The unit table from the unit's "PX" records: three units, a blank
  // entry, then one that is never reached.
  unitRecord("A2", 0, "UNIT1", {"VS", "", "", "FILE"});
  long long seq = 0;
  for (std::string_view sub : {"UNIT1", "UNIT2", "UNIT3", "", "UNIT5"})
    design.design('G', "UNIT1", "PX", seq++, padded(sub, 32) + "AB");
  layout('G', "UNIT1",
         {line("05", "ONE-A", "X001"), line("ZZ", "SKIPPED"), line("VA", "CONTINUATION"),
          line("W$", "READ-AHEAD"), line("05", "ONE-B", "X001")});
  layout('I', "UNIT2", {line("05", "TWO", "X001")});
  layout('G', "UNIT3", {line("05", "THREE", "X001")});
  layout('G', "UNIT5", {line("05", "FIVE", "X001")});
  runVkr8();
  EXPECT_EQ(items("VKU8"),
            (std::vector<std::string>{"02 ONE-A X001", "02 ONE-B X001", "02 TWO X001", "02 THREE X001"}));
  EXPECT_EQ(std::string(lk().text(UNIT_TABLE_COUNT)), "05");
  EXPECT_EQ(std::string(lk().text(UNIT_TABLE.entry(2, 7))), "UNIT2AB");
}

TEST_F(UnitRecordsTest, UnitTableKeepsSixteenSubUnits) {
  // What follows the table in the record is not touched.
  const Field after{UNIT_TABLE.rec, UNIT_TABLE.off + 16 * 7, 7, Enc::Text};
  lk().set(after, "KEEPME!");
  unitRecord("A2", 0, "UNITB", {"VS", "", "", "FILE"});
  for (long long n = 1; n <= 17; ++n) {
    const std::string sub = "UNIT" + std::string(1, static_cast<char>('A' + n));
    design.design('G', "UNITB", "PX", n - 1, sub);
    layout('G', sub, {line("05", "F", "X001")});
  }
  runVkr8();
  EXPECT_EQ(items("VKU8").size(), 16u);
  EXPECT_EQ(std::string(lk().text(UNIT_TABLE_COUNT)), "16");
  EXPECT_EQ(std::string(lk().text(after)), "KEEPME!");
}

TEST_F(UnitRecordsTest, IdmsQueueUnitClosesWithEndItem) {
  lk().set(TP_OPTION, "IDMS.");
  unitRecord("A2", 0, "QUE01", {"QUEUE", "", "", "QUEUE"});
  layout('G', "QUE01", {line("05", "MESSAGE", "X080")});
  runVkr8();
  // The last item of the layouts, before the error-field record.
  ASSERT_FALSE(layoutItems().empty());
  EXPECT_EQ(layoutItems().back(), "05 END X001");
  EXPECT_TRUE(layoutWrites().back().text(ITEM_VALUE_TEXT).find_first_not_of(' ') == std::string::npos);
}

TEST_F(UnitRecordsTest, SecondLevel05ItemEndsAClassLView) {
  lk().set(CURRENT_ACCESS_CODE, "TV");
  unitRecord("A2", 0, "VIEW1", {"TV", "", "DB2", "VIEW", 'L'});
  layout('L', "VIEW1",
         {line("05", "ROW", ""), line("10", "AMOUNT", "9005"), line("10", "COUNT", "B004"),
          line("05", "SECOND"), line("10", "DROPPED", "X001")});
  runVkr8();
  // Numeric columns become packed: the last item steps write them with
  // their picture codes through the batch writer.
  std::vector<std::string> all = items("VKU8");
  EXPECT_EQ(all, (std::vector<std::string>{"02 ROW", "10 AMOUNT P005", "10 COUNT B004"}));
  EXPECT_EQ(std::string(lk().text(FIRST_ITEM_SW)), "X");
  EXPECT_EQ(std::string(lk().text(UNIT_TABLE_COUNT)), "00");
}

TEST_F(UnitRecordsTest, DomainItemsRunTheChainWhateverTheirLineCode) {
  // The message's screen-table entry says its items come from the domain
  // work area (entry position 30).
  lk().setNum(SCREEN_TABLE_INDEX, 1);
  lk().set(SCREEN_OBJECT_ENTRY.entry(1, 93).part(30, 1), 'X');
  std::vector<std::string> delivered{line("05", "DOMAIN-ONE", "X001"), line("ZZ", "ODD-CODE", "X001")};
  std::size_t next = 0;
  after_["VKR9F"] = [&](const GenLinkage& l) {
    if (next < delivered.size()) {
      l.set(DESIGN_RECORD_DATA, delivered[next++]);
      l.clear(JLGAD_FOUND_SW);
    } else {
      l.set(JLGAD_FOUND_SW, 'X');
    }
  };
  unitRecord("A2", 0, "SCRN1", {"VS", "IMS", "", "SCREEN"});
  layout('G', "SCRN1", {line("05", "NOT-READ", "X001")});
  runVkr8();
  ASSERT_EQ(callsOf("VKR9E").size(), 1u);
  EXPECT_EQ(callsOf("VKR9E")[0].text(DOMAIN_WORK_MODE), "D");
  // Two items and the end for the layouts; the end once more for the
  // pseudo-field record.
  EXPECT_EQ(callsOf("VKR9F").size(), 4u);
  EXPECT_EQ(items("VKU8"), (std::vector<std::string>{"02 DOMAIN-ONE X001", "ZZ ODD-CODE X001"}));
}

TEST_F(UnitRecordsTest, ScratchpadCicsUnitEndsItsLayoutsAtTheFirstItem) {
  lk().set(PROGRAM_STYLE, "SCRATCHPAD");  // CONVERSATION-OPTION
  unitRecord("A2", 0, "UNIT1", {"VS", "CICS", "", "FILE"});
  layout('G', "UNIT1", {line("M1"), line("05", "FIRST", "X001"), line("05", "SECOND", "X001")});
  runVkr8();
  // The unit control record and the record header, then the pseudo-field
  // and error-field records.
  EXPECT_EQ(callsOf("VKT4A").size(), 4u);
  EXPECT_TRUE(items("VKU8").empty());
  // In a frame call the items are laid out.
  lk().set(FRAME_CALL_SW, 'X');
  runVkr8();
  EXPECT_EQ(items("VKU8"), (std::vector<std::string>{"02 FIRST X001", "02 SECOND X001"}));
}

}  // namespace
}  // namespace vrx::test
