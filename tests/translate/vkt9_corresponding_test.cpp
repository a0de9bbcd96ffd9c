// CORRESPONDING statements: the target layout walked outside, the source
// layout inside, one verb call per pair of fields whose names agree.
#include "tests/translate/vkt9_block.h"

namespace vrx::test {
namespace {

struct Pair {
  std::string program, one, two, three, sentenceEnd;
  bool operator==(const Pair&) const = default;
};
void PrintTo(const Pair& p, std::ostream* os) {
  *os << p.program << "(" << p.one << "|" << p.two << "|" << p.three << "|" << p.sentenceEnd << ")";
}

class Vkt9Corresponding : public Vkt9Layouts {
 protected:
  Vkt9Corresponding() {
    effects["VKVAX"] = [this](const GenLinkage& l) { conditionCodes.push_back(std::string(l.text(STATEMENT_CODE))); };
    lk().set(CONDITION_DEPTH, "00");
  }
  std::vector<Pair> pairs() const {
    std::vector<Pair> out;
    for (const TranslatorCall& c : calls)
      if (c.program.rfind("VKV", 0) == 0 || c.program == "VKWVX")
        out.push_back({c.program, c.operand1, c.operand2, c.operand3, c.sentenceEnd});
    return out;
  }
  // The name store JLJEX: records of entries, keyed by their first three
  // digits.
  void writeNameStore(const std::vector<std::string>& records) {
    std::vector<std::string> padded3606;
    for (const std::string& r : records) padded3606.push_back(padded(r, 3606));
    ASSERT_EQ(files::writeIndexedFile(dir.file("JLJEX.FIL"), 3606, {0, 3}, padded3606).text(), "00");
    lk().set(PATH_JLJEX, dir.file("JLJEX.FIL"));
  }
  std::vector<std::string> conditionCodes;
};

const std::vector<std::string> kSource = {layoutField("01", "CUSTREC"), layoutField("05", "CUST-NAME", "X030"),
                                          layoutField("05", "CUST-CODE", "X004"), layoutField("05", "CUST-NO", "9005"),
                                          layoutField("05", "CUST-ONLY", "X003")};
const std::vector<std::string> kTarget = {layoutField("01", "ORDRREC"),          layoutField("05", "CUST-NAME", "X030"),
                                          layoutField("05", "ORDR-ONLY", "X010"), layoutField("05", "CUST-CODE", "9004"),
                                          layoutField("05", "CUST-NO", "9005"),   layoutField("05", "ORDR-QTY", "9003")};

TEST_F(Vkt9Corresponding, MovesBetweenFieldsOfTheSameName) {
  layouts(kSource, kTarget);
  lk().set(SENTENCE_END, ".");
  dispatch(st("MC", "CUSTRREC", "ORDRRREC"));
  // an alphanumeric source and a numeric target: the target's "-X" field
  EXPECT_EQ(pairs(), (std::vector<Pair>{{"VKV1", "CUSTR-CUST-NAME", "ORDRR-CUST-NAME", "", "."},
                                        {"VKV1", "CUSTR-CUST-CODE", "ORDRR-CUST-CODE-X", "", "."},
                                        {"VKV1", "CUSTR-CUST-NO", "ORDRR-CUST-NO", "", "."}}));
  ASSERT_EQ(callsOf("VKT1A").size(), 1u);
  EXPECT_EQ(callsOf("VKT1A")[0].commentLine1, "START CORRESPONDING      MOVE");
  EXPECT_TRUE(lk().blank(LIST_OPERAND_AREA));
  // under DB2 a numeric column of an SQL table takes no alphanumeric field
  calls.clear();
  lk().set(DATABASE_OPTION, "DB2.");
  dispatch(st("MC", "CUSTRREC", "ORDRRREC"));
  EXPECT_EQ(pairs(), (std::vector<Pair>{{"VKV1", "CUSTR-CUST-NAME", "ORDRR-CUST-NAME", "", "."},
                                        {"VKV1", "CUSTR-CUST-NO", "ORDRR-CUST-NO", "", "."}}));
}

TEST_F(Vkt9Corresponding, MoveInitializeClearsTheFieldsWithoutPartner) {
  layouts(kSource, kTarget);
  lk().set(SENTENCE_END, ".");
  dispatch(st("MI", "CUSTRREC", "ORDRRREC"));
  EXPECT_EQ(pairs(), (std::vector<Pair>{{"VKV1", "CUSTR-CUST-NAME", "ORDRR-CUST-NAME", "", "."},
                                        {"VKV1", "SPACES", "ORDRR-ORDR-ONLY", "", "."},
                                        {"VKV1", "CUSTR-CUST-CODE", "ORDRR-CUST-CODE-X", "", "."},
                                        {"VKV1", "CUSTR-CUST-NO", "ORDRR-CUST-NO", "", "."},
                                        {"VKV1", "ZEROS", "ORDRR-ORDR-QTY", "", "."}}));
}

TEST_F(Vkt9Corresponding, ArithmeticOnNumericPairsOnly) {
  layouts(kSource, kTarget);
  dispatch(st("+C", "CUSTRREC", "ORDRRREC"));
  EXPECT_EQ(pairs(), (std::vector<Pair>{{"VKV2", "CUSTR-CUST-NO", "ORDRR-CUST-NO", "", " "}}));
}

TEST_F(Vkt9Corresponding, ConditionsOpenAndExtendOneCondition) {
  layouts({layoutField("01", "CUSTREC"), layoutField("05", "F-ONE", "X001"), layoutField("05", "F-TWO", "X001"),
           layoutField("05", "F-THREE", "X001")},
          {layoutField("01", "ORDRREC"), layoutField("05", "F-ONE", "X001"), layoutField("05", "F-TWO", "X001"),
           layoutField("05", "F-THREE", "X001")});
  for (const char* code : {"OC", "IC"}) {
    calls.clear();
    conditionCodes.clear();
    lk().set(SENTENCE_END, ".");
    dispatch(st(code, "CUSTRREC", "= ORDRRREC"));
    const bool orForm = std::string_view(code) == "OC";
    EXPECT_EQ(conditionCodes, (std::vector<std::string>{"IF", orForm ? "OR" : "ND", orForm ? "OR" : "ND"})) << code;
    const std::vector<Pair> p = pairs();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0], (Pair{"VKVAX", "CUSTR-F-ONE", "=", "ORDRR-F-ONE", " "}));
    EXPECT_TRUE(callsOf("VKWXX").empty());
    // the condition stays open for the lines that follow
    EXPECT_EQ(lk().text(PREVIOUS_OP), orForm ? "OR" : "ND");
  }
}

TEST_F(Vkt9Corresponding, QualifiersLeaveTheirPartsOut) {
  layouts({layoutField("01", "CUSTREC"), layoutField("05", "CUST-AMOUNT", "9007"), layoutField("05", "AMOUNT", "9007")},
          {layoutField("01", "ORDRREC"), layoutField("05", "ORD-AMOUNT", "9007"), layoutField("05", "AMOUNT", "9007")});
  dispatch(st("LA", "CUST-"));
  dispatch(st("LB", "ORD-"));
  calls.clear();
  dispatch(st("MC", "CUSTRREC", "ORDRRREC"));
  // names not beginning with their qualifier are passed over
  EXPECT_EQ(pairs(), (std::vector<Pair>{{"VKV1", "CUSTR-CUST-AMOUNT", "ORDRR-ORD-AMOUNT", "", " "}}));
  EXPECT_TRUE(lk().blank(LIST_OPERAND_AREA));
}

TEST_F(Vkt9Corresponding, InsideAnOpenIfOnePeriodEndsTheStatement) {
  layouts(kSource, kTarget);
  lk().set(CONDITION_DEPTH, "01");
  lk().set(SENTENCE_END, ".");
  dispatch(st("MC", "CUSTRREC", "ORDRRREC"));
  for (const Pair& p : pairs()) EXPECT_EQ(p.sentenceEnd, " ") << p.two;
  EXPECT_EQ(callsOf("VKWXX").size(), 1u);
}

// An "@" source whose name-store entries give it two subscripts: the
// statement is refused after its comment, the layouts not positioned;
// inside an open IF its held period is still written. With one subscript
// the walk is made; without any the reference pairs as its name.
TEST_F(Vkt9Corresponding, AnAtOperandWithASecondSubscriptWritesItsCommentOnly) {
  layouts(kSource, kTarget);
  const auto entry = [](char kind, std::string_view name) { return "00007" + std::string(1, kind) + padded(name, 30); };
  writeNameStore({"001003" + entry('R', "CUSTRREC") + entry('S', "CUST-SUB-1") + entry('S', "CUST-SUB-2"),
                  "002002" + entry('R', "CUSTRREC") + entry('S', "CUST-SUB-1")});
  lk().set(CONDITION_DEPTH, "01");
  lk().set(SENTENCE_END, ".");
  {
    CallRecorder positioning({"VKWPX"});
    dispatch(st("MC", "@00007001001", "ORDRRREC"));
    EXPECT_TRUE(positioning.callsOf("VKWPX").empty());
  }
  EXPECT_TRUE(pairs().empty());
  ASSERT_EQ(callsOf("VKT1A").size(), 1u);
  EXPECT_EQ(callsOf("VKT1A")[0].commentLine1, "START CORRESPONDING      MOVE");
  EXPECT_EQ(callsOf("VKWXX").size(), 1u);
  calls.clear();
  CallRecorder positioning({"VKWPX"});
  dispatch(st("MC", "@00007002001", "ORDRRREC"));
  EXPECT_EQ(positioning.callsOf("VKWPX").size(), 1u);
}

TEST_F(Vkt9Corresponding, AnAtOperandWithoutSubscriptsPairsAsItsName) {
  layouts(kSource, kTarget);
  writeNameStore({"001001" "00007R" + padded("CUSTRREC", 30)});
  lk().set(SENTENCE_END, ".");
  dispatch(st("MC", "@00007001001", "ORDRRREC"));
  ASSERT_EQ(pairs().size(), 3u);
  EXPECT_EQ(pairs()[0], (Pair{"VKV1", "CUSTR-CUST-NAME", "ORDRR-CUST-NAME", "", "."}));
}

// A record list as the source ("CUSTA.CUSTB."): each target field takes its
// partner from the first record of the list that has one, named with that
// record's prefix; a field without a partner in any of them is left alone,
// also by "MI".
TEST_F(Vkt9Corresponding, ARecordListPairsEachFieldFromTheFirstRecordThatHasIt) {
  layouts(kSource, kTarget);
  const std::vector<std::string> first = {layoutField("01", "CUSTAREC"), layoutField("05", "CUST-NAME", "X030"),
                                          layoutField("05", "CUST-NO", "9005")};
  const std::vector<std::string> second = {layoutField("01", "CUSTBREC"), layoutField("05", "CUST-NO", "9005"),
                                           layoutField("05", "CUST-CODE", "X004"), layoutField("05", "ORDR-QTY", "9003")};
  for (std::size_t i = 0; i < first.size(); ++i) design.design('L', "CUSTAREC", "X3", static_cast<long long>(i), first[i]);
  for (std::size_t i = 0; i < second.size(); ++i) design.design('L', "CUSTBREC", "X3", static_cast<long long>(i), second[i]);
  writeDesign();
  // The owner resolver: a record's layout by its prefix; the target's when
  // there is a second operand.
  std::vector<std::string> resolved;
  StandIn owners("VKWPX", [&](Params p) {
    GenLinkage l(p);
    const std::string prefix(l.text(BASE_NAME_BLOCK).substr(0, 5));
    resolved.push_back(prefix);
    l.set(JLGAB_KEY, designKeyOf('L', prefix + "REC", "X3", 0));
    l.set(JLGAB_START_SW, "1");
    l.setNum(FIELD_RANGE_FROM, 0);
    l.setNum(FIELD_RANGE_TO, 99999);
    if (!l.blank(OPERAND_2)) {
      l.set(JLGAD_KEY, designKeyOf('L', "ORDRREC", "X3", 0));
      l.set(JLGAD_START_SW, "1");
      l.setNum(Field{OPERAND_2_RANGE.rec, OPERAND_2_RANGE.off, 3, Enc::Packed}, 0);
      l.setNum(Field{OPERAND_2_RANGE.rec, OPERAND_2_RANGE.off + 3, 3, Enc::Packed}, 5);
    }
    l.clear(OPERAND_1_NAME_MODE);
    return int16_t{0};
  });
  lk().set(SENTENCE_END, ".");
  for (std::string_view code : {"MC", "MI"}) {
    calls.clear();
    resolved.clear();
    dispatch(st(code, "CUSTA.CUSTB.", "ORDRRREC"));
    EXPECT_EQ(pairs(), (std::vector<Pair>{{"VKV1", "CUSTA-CUST-NAME", "ORDRR-CUST-NAME", "", "."},
                                          {"VKV1", "CUSTB-CUST-CODE", "ORDRR-CUST-CODE-X", "", "."},
                                          {"VKV1", "CUSTA-CUST-NO", "ORDRR-CUST-NO", "", "."},
                                          {"VKV1", "CUSTB-ORDR-QTY", "ORDRR-ORDR-QTY", "", "."}}))
        << code;
    // the statement's operands once, then each record of the list once
    EXPECT_EQ(resolved, (std::vector<std::string>{"CUSTA", "CUSTA", "CUSTB"})) << code;
  }
}

TEST_F(Vkt9Corresponding, ALongSourceLayoutIsWalkedInBlocks) {
  std::vector<std::string> source = {layoutField("01", "CUSTREC")};
  for (int n = 1; n <= 230; ++n) source.push_back(layoutField("05", "F" + std::to_string(1000 + n), "X001"));
  layouts(source, {layoutField("01", "ORDRREC"), layoutField("05", "F1001", "X001"), layoutField("05", "F1230", "X001")});
  dispatch(st("MC", "CUSTRREC", "ORDRRREC"));
  // F1230 lies past the first 200 source records: the second pass pairs it
  EXPECT_EQ(pairs(), (std::vector<Pair>{{"VKV1", "CUSTR-F1001", "ORDRR-F1001", "", " "},
                                        {"VKV1", "CUSTR-F1230", "ORDRR-F1230", "", " "}}));
}

// A field whose OCCURS clause stands on the record after it is a table
// item, which a pair without subscripts leaves out: near the top of the
// layout, and as the 199th source record with its clause record the 200th,
// the one the source table keeps for the look-ahead.
class Vkt9CorrespondingTableItem : public Vkt9Corresponding, public ::testing::WithParamInterface<int> {};

TEST_P(Vkt9CorrespondingTableItem, WithItsClauseOnTheNextRecordIsLeftOut) {
  const int record = GetParam();  // the table item's place in the source layout
  std::vector<std::string> source = {layoutField("01", "CUSTREC")};
  for (int n = 1; n <= record - 2; ++n) source.push_back(layoutField("05", "F" + std::to_string(1000 + n), "X001"));
  source.push_back(layoutField("05", "TAB-ITEM", "X001"));
  source.push_back("OC003");
  source.push_back(layoutField("05", "LAST-ITEM", "X001"));
  ASSERT_EQ(source[static_cast<std::size_t>(record) - 1].substr(2, 8), "TAB-ITEM");
  layouts(source, {layoutField("01", "ORDRREC"), layoutField("05", "F1001", "X001"),
                   layoutField("05", "TAB-ITEM", "X001"), layoutField("05", "LAST-ITEM", "X001")});
  dispatch(st("MC", "CUSTRREC", "ORDRRREC"));
  EXPECT_EQ(pairs(), (std::vector<Pair>{{"VKV1", "CUSTR-F1001", "ORDRR-F1001", "", " "},
                                        {"VKV1", "CUSTR-LAST-ITEM", "ORDRR-LAST-ITEM", "", " "}}));
}

INSTANTIATE_TEST_SUITE_P(Places, Vkt9CorrespondingTableItem, ::testing::Values(5, 199));

}  // namespace
}  // namespace vrx::test
