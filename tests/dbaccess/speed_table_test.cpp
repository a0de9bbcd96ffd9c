// The five-digit number normaliser and the speed-table loader.
#include <algorithm>

#include "platform/console/console.h"
#include "tests/support/generated_lines.h"

namespace vrx::test {
namespace {

// Each case goes through VKR8IA in place: NUMBER_WORK is both the input and the result, so it has
// to be set again before every call.
class NumberNormaliser : public GenTest {
 protected:
  NumberNormaliser() { loadGeneratorLibraries(); }
};

TEST_F(NumberNormaliser, RightJustifiesWithZeros) {
  // Only trailing blanks give way to zeros on the left. " 12  " loses its two trailing blanks,
  // moves two places right and becomes "00 12": the blank ahead of the digits moves along and is
  // not turned into a zero. A blank field ends as all zeros.
  const std::pair<const char*, const char*> cases[] = {
      {"12   ", "00012"}, {"12345", "12345"}, {" 12  ", "00 12"}, {"     ", "00000"}, {"7    ", "00007"}};
  for (auto [in, out] : cases) {
    lk().set(NUMBER_WORK, in);
    EXPECT_EQ(callProgram("VKR8IA"), 0);
    EXPECT_EQ(lk().text(NUMBER_WORK), out) << in;
  }
}

class SpeedTable : public GenTest {
 protected:
  SpeedTable() {
    loadGeneratorLibraries();
    lk().set(GEN_PROGRAM_NAME, "ABXPROG");
    lk().set(PATH_PRINT, dir.file("PRINT.LST"));
  }
  // A design record as the table holds it.
  static std::string rec(char type, std::string_view owner, std::string_view kind, long long seq,
                         std::string_view text) {
    // One blank, the 14-character key and 69 characters of text make up the 84 positions of a
    // table entry, so the result compares directly with what table() reads.
    return " " + designKeyOf(type, owner, kind, seq) + padded(text, 69);
  }
  DesignFiles& add(char type, std::string_view owner, std::string_view kind, long long seq,
                   std::string_view text) {
    return design.design(type, owner, kind, seq, text);
  }
  // Entries are read from 2 on, because the count is the number of the last entry and stands one
  // above the number of records. It also runs on past the limit, where nothing is stored, hence
  // the smaller of the two: limit 3 with count 6 reads entries 2 and 3.
  std::vector<std::string> table() {
    std::vector<std::string> out;
    const long long count = std::min<long long>(lk().num(SPEED_TABLE_COUNT), lk().num(SPEED_TABLE_LIMIT));
    for (long long n = 2; n <= count; ++n)
      out.emplace_back(lk().text(SPEED_TABLE_ENTRY.entry(static_cast<uint32_t>(n), 84)));
    return out;
  }
  DesignFiles design{dir};
};

TEST_F(SpeedTable, LoadsTheProgramsObjectsAndOwnRecordsInKeyOrder) {
  // The program's object lists and own records.
  add('M', "ABXPROG", "A1", 0, "PROGRAM TITLE");
  add('M', "ABXPROG", "A2", 0, "FILEA");
  add('M', "ABXPROG", "A2", 1, "FILEB   NOTBLANK");  // names no object: 9-16 not blank
  add('M', "ABXPROG", "B2", 0, "NOOBJ");             // has no A1 under any kind
  add('M', "ABXPROG", "R2", 0, padded("", 32) + "FILEC");
  add('M', "ABXPROG", "C2", 0, "FILEK");
  add('K', "FILEK", "A1", 0, "FILE K");  // "K" comes before "L"
  add('L', "FILEK", "A1", 0, "NOT LOADED");
  // Of FILEA's records under "G", the table is expected to hold A1, C1 and X1; A5, B1, A3 and N3
  // stay out.
  add('G', "FILEA", "A5", 0, "PROCESSING TEXT");
  // FILEA under "G" and "I": "G" is tried first.
  add('G', "FILEA", "A1", 0, "FILE A");
  add('G', "FILEA", "B1", 0, "NARRATIVE");
  add('G', "FILEA", "A3", 0, "DISCUSSION");
  add('G', "FILEA", "C1", 0, "ATTRIBUTE");
  add('G', "FILEA", "N3", 0, "NOTE");
  // The name behind "RT" brings in MEMB01's A1 and C1 records under "M", although no list of the
  // program names it. The text from position 33 on is what RT_RECORD_TEXT must hold afterwards.
  add('G', "FILEA", "X1", 0, "RTMEMB01" + padded("", 22) + "  RT TEXT OF THE MEMBER");
  add('I', "FILEA", "A1", 0, "NOT LOADED");
  add('M', "MEMB01", "A1", 0, "MEMBER TITLE");
  add('M', "MEMB01", "C1", 0, "MEMBER ATTRIBUTE");
  add('L', "FILEC", "A1", 0, "FILE C");
  add('L', "FILEC", "N7", 0, "NOTE");
  add('N', "OTHER", "A1", 0, "NOT NAMED");
  design.write(lk());

  callProgram("VKR1H");
  std::vector<std::string> expected = {
      rec('M', "ABXPROG", "A1", 0, "PROGRAM TITLE"), rec('M', "ABXPROG", "A2", 0, "FILEA"),
      rec('M', "ABXPROG", "A2", 1, "FILEB   NOTBLANK"), rec('M', "ABXPROG", "B2", 0, "NOOBJ"),
      rec('M', "ABXPROG", "R2", 0, padded("", 32) + "FILEC"), rec('G', "FILEA", "A1", 0, "FILE A"),
      rec('G', "FILEA", "C1", 0, "ATTRIBUTE"),
      rec('G', "FILEA", "X1", 0, "RTMEMB01" + padded("", 22) + "  RT TEXT OF THE MEMBER"),
      rec('M', "MEMB01", "A1", 0, "MEMBER TITLE"), rec('M', "MEMB01", "C1", 0, "MEMBER ATTRIBUTE"),
      rec('L', "FILEC", "A1", 0, "FILE C"), rec('M', "ABXPROG", "C2", 0, "FILEK"),
      rec('K', "FILEK", "A1", 0, "FILE K")};
  // The order is that of the 14-character key alone, without the leading blank and the text.
  std::sort(expected.begin(), expected.end(),
            [](const std::string& a, const std::string& b) { return a.substr(1, 14) < b.substr(1, 14); });
  EXPECT_EQ(table(), expected);
  // Thirteen records, and one more because the entries start at 2.
  EXPECT_EQ(lk().num(SPEED_TABLE_COUNT), 14);
  EXPECT_EQ(lk().text(RT_RECORD_TEXT), padded("RT TEXT OF THE MEMBER", 60));
}

TEST_F(SpeedTable, OneRecordIsNotSorted) {
  add('M', "ABXPROG", "A1", 0, "PROGRAM TITLE");
  design.write(lk());
  callProgram("VKR1H");
  EXPECT_EQ(lk().num(SPEED_TABLE_COUNT), 2);
  EXPECT_EQ(table(), (std::vector<std::string>{rec('M', "ABXPROG", "A1", 0, "PROGRAM TITLE")}));
  EXPECT_EQ(lk().num(SORT_INDEX_I), 0);  // the sort never ran
}

TEST_F(SpeedTable, AboveTheLimitRecordsAreCountedNotStored) {
  // Objects load in list order, "L" before "G": out of key order.
  add('M', "ABXPROG", "A1", 0, "PROGRAM TITLE");
  add('M', "ABXPROG", "A2", 0, "FILEL");
  add('M', "ABXPROG", "B2", 0, "FILEG");
  add('L', "FILEL", "A1", 0, "FILE L");
  add('L', "FILEL", "C1", 0, "FILE L ATTRIBUTE");
  add('G', "FILEG", "A1", 0, "FILE G");
  add('G', "FILEG", "C1", 0, "FILE G ATTRIBUTE");
  design.write(lk());

  // Objects come before the program's own records. With limit 3, FILEL's two fill entries 2 and 3,
  // FILEG's two raise the count to 5 and the first own record to 6. With limit 10, four object
  // records and three own ones give 8.
  struct Case {
    long long limit, count;
    bool sorted;
  };
  // Limit 3: two records stored, two counted, and the first own record
  // end the program unsorted. Limit 10: everything stored and sorted.
  const Case cases[] = {{3, 6, false}, {10, 8, true}};
  for (const Case& c : cases) {
    // The cases share one test, so the records and the loaded programs start afresh; the program
    // name, the design files and the limit must then be set again before the call.
    records.reset();
    loader::resetInstances();
    lk().set(GEN_PROGRAM_NAME, "ABXPROG");
    design.write(lk());
    lk().setNum(SPEED_TABLE_LIMIT, c.limit);
    callProgram("VKR1H");
    EXPECT_EQ(lk().num(SPEED_TABLE_COUNT), c.count) << c.limit;
    const std::vector<std::string> got = table();
    ASSERT_FALSE(got.empty());
    // The first entry tells whether the sort ran: FILEL was loaded first, but "G" sorts ahead of
    // "L".
    EXPECT_EQ(got.front(), c.sorted ? rec('G', "FILEG", "A1", 0, "FILE G") : rec('L', "FILEL", "A1", 0, "FILE L"))
        << c.limit;
    if (!c.sorted) {
      EXPECT_EQ(got.size(), 2u);
    }
  }
}

TEST_F(SpeedTable, IdenticalRecordsStopTheSort) {
  // FILEG named by two lists: its record enters twice.
  add('M', "ABXPROG", "A2", 0, "FILEG");
  add('M', "ABXPROG", "C2", 0, "FILEG");
  add('G', "FILEG", "A1", 0, "FILE G");
  design.write(lk());
  console::Capture console;
  callProgram("VKR1H");
  const std::string record = rec('G', "FILEG", "A1", 0, "FILE G");
  // Both copies are shown, in full and not just by key.
  EXPECT_EQ(console.lines(), (std::vector<std::string>{"FATAL SPEED TABLE ERROR", record, record}));
  // Two records, both FILEG's: the program stopped before the own A2 and C2 records were counted.
  EXPECT_EQ(lk().num(SPEED_TABLE_COUNT), 3);
}

}  // namespace
}  // namespace vrx::test
