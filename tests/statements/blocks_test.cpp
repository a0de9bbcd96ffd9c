// The work-area block step, the access-entry search, the digit fix and the
// sentence end.
#include "tests/statements/line_writers_fixture.h"

namespace vrx::test {
namespace {

// Calls the small generator steps one by one and checks what they leave behind: linkage fields,
// calls to VKX6 caught by a recorder, or lines in the generated source. Most tests loop over a
// table of cases, and since the steps share one linkage, a row sets the fields it depends on again
// before its call.
class SmallSteps : public LineWritersTest {};

TEST_F(SmallSteps, RepeatedInsertBlocks) {
  struct Case {
    const char* count;
    std::vector<std::string> indexes;
  };
  const Case cases[] = {{"03", {"01 ", "02 ", "03 "}}, {"00", {}}, {"01", {"01 "}}};
  for (const Case& c : cases) {
    // A new recorder for each row keeps the calls of one count apart from those of the next.
    CallRecorder vkx6({"VKX6"});
    lk().set(IMS_INSERT_SW, "X");
    lk().set(BLOCK_REPEAT_COUNT, c.count);
    callProgram("VKRCX4");
    std::vector<std::string> got;
    for (const RecordedCall& call : vkx6.calls()) {
      EXPECT_EQ(call.requestCode, padded("XV154", 8));
      EXPECT_EQ(call.slot1, padded("SRBA", 72));
      // The index is read from the linkage kept with the recorded call, because it changes from
      // call to call: count "03" gives "01 ", "02 " and "03 ".
      got.push_back(std::string(call.records->linkage().text(SRBA_VALUE)));
    }
    EXPECT_EQ(got, c.indexes) << c.count;
  }
}

TEST_F(SmallSteps, InsertBlocksPerR8RecordOfKindI) {
  lk().set(GEN_PROGRAM_NAME, "ABXPROG");
  // Only R8 records with "I" after the 32-byte name count. The "O" record and the R9 record get no
  // block, and the third letter of the name turns from R to J, so ABRFL is passed as ABJFL.
  design.design('M', "ABXPROG", "R8", 0, padded("ABRFL", 32) + "I")
      .design('M', "ABXPROG", "R8", 1, padded("ABRSQ", 32) + "O")
      .design('M', "ABXPROG", "R8", 2, padded("CDRXY", 32) + "I")
      .design('M', "ABXPROG", "R9", 0, padded("EFRZZ", 32) + "I")
      .write(lk());
  CallRecorder vkx6({"VKX6"});
  callProgram("VKRCX4");
  std::vector<std::string> got;
  for (const RecordedCall& call : vkx6.calls())
    got.push_back(std::string(trimRight(call.requestCode)) + " " +
                  std::string(call.records->linkage().text(MISC_VALUE)));
  EXPECT_EQ(got, (std::vector<std::string>{"XP153      ", "XP154 ABJFL", "XP154 CDJXY"}));
  EXPECT_EQ(lk().text(NAME_PREFIX_OFF_SW), "X");  // alias BLOCK-DONE-SW
}

TEST_F(SmallSteps, AccessEntrySearch) {
  auto put = [&](uint32_t n, const char* kind, const char* name) {
    lk().set(ACCESS_ENTRY_KIND.entry(n, 193), kind);
    lk().set(ACCESS_ENTRY_NAME.entry(n, 193), name);
  };
  struct Case {
    std::function<void()> fill;
    const char* status;
    long long index;
  };
  // An entry matches when its kind is FD and its name is equal, and the lowest match wins, here 5
  // before 9. The search ends at entry 199: a match at 200 still gives "NF", with the index left
  // at 200.
  const Case cases[] = {
      {[&] { put(3, "FK", "ABFIL"); put(4, "FD", "ABOTH"); put(5, "FD", "ABFIL"); put(9, "FD", "ABFIL"); },
       "  ", 5},
      {[&] { put(199, "FD", "ABFIL"); }, "  ", 199},
      {[&] { put(200, "FD", "ABFIL"); }, "NF", 200},
      {[&] { put(1, "FK", "ABFIL"); }, "NF", 200},
  };
  for (const Case& c : cases) {
    // Entries of an earlier row would otherwise still match, such as entry 5 in the last row.
    records.reset();
    c.fill();
    lk().set(ACCESS_LOOKUP_NAME, "ABFIL");
    EXPECT_EQ(callProgram("VKRGX2"), 0);
    EXPECT_EQ(lk().text(ACCESS_LOOKUP_STATUS), c.status) << c.index;
    EXPECT_EQ(lk().num(ACCESS_ENTRY_INDEX), c.index);
  }
}

TEST_F(SmallSteps, DigitFix) {
  // The first character stays, with a blank turned into 0. A single digit in the last two places
  // moves to the end, so "17 " becomes "107", while a letter there makes both places 0, so "X9Z"
  // becomes "X00".
  const std::pair<const char*, const char*> cases[] = {
      {" 7 ", "007"}, {"17 ", "107"}, {"AB ", "A00"}, {"   ", "000"}, {"123", "123"}, {"1 2", "102"}, {"X9Z", "X00"}};
  for (auto [in, out] : cases) {
    lk().set(DIGIT_FIX_FIELD, in);
    EXPECT_EQ(callProgram("VKRK7"), 0);
    EXPECT_EQ(lk().text(DIGIT_FIX_FIELD), out) << in;
  }
}

TEST_F(SmallSteps, SentenceEnd) {
  struct Case {
    const char* program;
    const char* sentenceEnd;
    bool line, reset;
  };
  const Case cases[] = {{"VKWXX", ".", true, true},
                        {"VKWXX", ";", true, true},
                        {"VKWXX", " ", true, false},
                        {"VKV92", ".", false, true},
                        {"VKV92", " ", false, false}};
  for (const Case& c : cases) {
    loader::resetInstances();
    GeneratedSource src(dir, lk());
    lk().set(SENTENCE_END, c.sentenceEnd);
    lk().set(CONDITION_DEPTH, "03");
    lk().set(CONDITION_DEPTH_2, "01");
    lk().set(LINE_AREA_CODE, "3");
    callProgram(c.program);
    EXPECT_EQ(lk().text(CONDITION_DEPTH), c.reset ? "00" : "03") << c.program << c.sentenceEnd;
    EXPECT_EQ(lk().text(CONDITION_DEPTH_2), c.reset ? "00" : "01");
    EXPECT_EQ(lk().text(LINE_AREA_CODE), c.reset ? "2" : "3");
    const std::vector<SourceLine> got = src.lines(lk());
    ASSERT_EQ(got.size(), c.line ? 1u : 0u) << c.program << c.sentenceEnd;
    // The period stands at the indentation of the statement it closes.
    if (c.line) {
      // Area 3 puts the period in column 16, so the line has to be written before the area code
      // goes back to "2".
      EXPECT_EQ(got[0].raw.substr(6), std::string(9, ' ') + ".");
    }
  }
}

}  // namespace
}  // namespace vrx::test
