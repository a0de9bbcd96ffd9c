// VKSGX's table function usage: the flags of the table-usage list that the
// access table's "TB" entries, the "W1-" data names and VKRSX's kept names
// set, and the switch that lets table routines be written at all.
#include "tests/frame/system_routines_fixture.h"

namespace vrx::test {
namespace {

class TableUsage : public SystemRoutinesTest {
 protected:
  TableUsage() {
    // Three tables; the access table starts with its work entry only.
    lk().setNum(TABLE_USAGE_COUNT, 3);
    for (int n = 1; n <= 3; ++n) {
      const std::string tail = std::string(1, static_cast<char>('A' + n - 1));
      lk().set(TABLE_USAGE_NAME.entry(n, 25), "ABJT" + tail);
      lk().set(TABLE_USAGE_NAME_2.entry(n, 25), "ABGT" + tail);
    }
    lk().setNum(ACCESS_TABLE_COUNT, 1);
    lk().setNum(FRAME_TABLE_COUNT, 0);
  }
  void access(int entry, std::string_view function, std::string_view name, std::string_view kind) {
    lk().set(ACCESS_ENTRY_KIND.entry(entry, 193), function);
    lk().set(ACCESS_ENTRY_NAME.entry(entry, 193), name);
    lk().set(ACCESS_ENTRY_TYPE.entry(entry, 193), kind);
    if (lk().num(ACCESS_TABLE_COUNT) < entry) lk().setNum(ACCESS_TABLE_COUNT, entry);
  }
  void dataName(std::string_view name) {
    const long long n = lk().num(FRAME_TABLE_COUNT) + 1;
    lk().set(FRAME_TABLE_NAME.entry(static_cast<uint32_t>(n), 55), name);
    lk().setNum(FRAME_TABLE_COUNT, n);
  }
  std::string flags(int entry) { return std::string(lk().text(TABLE_USAGE_FLAGS.entry(entry, 25))); }
  // A flag string with "Y" at the given function numbers.
  static std::string used(std::initializer_list<int> functions) {
    std::string f(14, ' ');
    for (int n : functions) f[n - 1] = 'Y';
    return f;
  }
};

TEST_F(TableUsage, NothingUsedWritesNoTableRoutine) {
  access(2, "SO", "ABGTA", "DB");  // not an in-memory table
  dataName("ABWPR-COUNTER");
  perform(&VKSGX::tableFunctionUsage);
  perform(&VKSGX::tableRoutines);
  EXPECT_FALSE(vksgx().tableFunctionSeen());
  EXPECT_EQ(flags(1), used({}));
  EXPECT_EQ(events, (std::vector<std::string>{"VKRSX"}));
}

TEST_F(TableUsage, AccessCodesSetTheFlagOfTheirFunction) {
  access(2, "SO", "ABGTA", "TB");  // third character becomes "J"
  access(3, "LK", "ABGTA", "TB");
  access(4, "SO", "ABGTA", "TB");  // a second use changes nothing
  access(5, "DG", "ABLTB", "TB");
  access(6, "XX", "ABGTC", "TB");  // no function: the switch stays off for it
  access(7, "AK", "ABGTZ", "TB");  // a table not in the list
  perform(&VKSGX::tableFunctionUsage);
  EXPECT_TRUE(vksgx().tableFunctionSeen());
  EXPECT_EQ(flags(1), used({1, 3}));
  EXPECT_EQ(flags(2), used({14}));
  EXPECT_EQ(flags(3), used({}));
}

TEST_F(TableUsage, UnknownAccessCodeAloneLeavesTheSwitchOff) {
  access(2, "XX", "ABGTA", "TB");
  perform(&VKSGX::tableFunctionUsage);
  EXPECT_FALSE(vksgx().tableFunctionSeen());
}

TEST_F(TableUsage, EntriesAfterThe199thAreNotExamined) {
  access(200, "SO", "ABGTA", "TB");
  perform(&VKSGX::tableFunctionUsage);
  EXPECT_FALSE(vksgx().tableFunctionSeen());
  EXPECT_EQ(flags(1), used({}));
  access(199, "PT", "ABGTA", "TB");
  perform(&VKSGX::tableFunctionUsage);
  EXPECT_EQ(flags(1), used({2}));
}

TEST_F(TableUsage, W1NamesSetTheFlagOfTheirWord) {
  struct Case {
    std::string name;
    int entry;
    std::string flags;
  };
  const std::vector<Case> cases = {
      {"W1-REPLACE-ABGTB", 2, used({8})},
      {"W1-SORT-ABGTA", 1, used({1})},
      {"W1-POT-ABGTA", 1, used({2})},
      {"W1-RESET-ABGTC", 3, used({14})},
      {"W1-LAST-ABGTC", 3, used({13})},
      {"W1-GENERIC-ABGTA", 1, used({11})},
      {"W1-PREV-ABGTB", 2, used({9})},
      {"W1-NEXT-ABGTB", 2, used({10})},
      {"W1-FIRST-ABGTC", 3, used({12})},
  };
  for (const Case& c : cases) {
    initialRecords();
    lk().setNum(TABLE_USAGE_COUNT, 3);
    for (int n = 1; n <= 3; ++n) lk().set(TABLE_USAGE_NAME.entry(n, 25), "ABJT" + std::string(1, char('A' + n - 1)));
    lk().setNum(ACCESS_TABLE_COUNT, 1);
    lk().setNum(FRAME_TABLE_COUNT, 0);
    dataName("ABWPR-OTHER");
    dataName(c.name);
    perform(&VKSGX::tableFunctionUsage);
    EXPECT_EQ(flags(c.entry), c.flags) << c.name;
    EXPECT_TRUE(vksgx().tableFunctionSeen()) << c.name;
  }
}

TEST_F(TableUsage, W1NameWithoutFunctionWordSetsOnlyTheSwitch) {
  dataName("W1-COUNTER-ABGTA");
  perform(&VKSGX::tableFunctionUsage);
  EXPECT_TRUE(vksgx().tableFunctionSeen());
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(flags(n), used({})) << n;
}

TEST_F(TableUsage, TheHandlerRecordsItsKeptNamesUnderTheCountMinus999) {
  dataName("ABWPR-A");
  dataName("ABWPR-B");
  long long seen = 0;
  onStandIn = [&](const LoggedCall& c, const GenLinkage& l) {
    if (c.program != "VKRSX") return;
    seen = l.num(FRAME_TABLE_COUNT);
    // The handler records a use as VKSGX does.
    l.set(TABLE_USAGE_FLAGS.entry(2, 25).part(4, 1), 'Y');
  };
  perform(&VKSGX::tableFunctionUsage);
  EXPECT_EQ(seen, -999);
  EXPECT_EQ(lk().num(FRAME_TABLE_COUNT), 2);
  EXPECT_EQ(flags(2), used({4}));
}

TEST_F(TableUsage, ListLongerThan99EntriesStopsAtEntry99) {
  // Only the last two digits of the subscript address an entry: entry 100
  // would be the 25 characters before the list.
  lk().setNum(TABLE_USAGE_COUNT, 150);
  const Field entryZero{Rec::Operand, TABLE_USAGE_NAME.off - 25, 25, Enc::Text};
  lk().set(entryZero, "ABJTQ");
  lk().set(TABLE_USAGE_NAME.entry(100, 25), "ABJTQ");
  const std::string before(lk().text(entryZero)), hundred(lk().text(TABLE_USAGE_FLAGS.entry(100, 25)));
  access(2, "SO", "ABGTQ", "TB");
  perform(&VKSGX::tableFunctionUsage);
  EXPECT_EQ(lk().text(entryZero), before);
  EXPECT_EQ(lk().text(TABLE_USAGE_FLAGS.entry(100, 25)), hundred);
}

}  // namespace
}  // namespace vrx::test
