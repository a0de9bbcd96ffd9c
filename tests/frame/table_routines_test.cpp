// VKSGX's table routines: the per-table loop, the work-table routines of
// CICS and ISPF programs and the routine groups the function flags select,
// with the record blocks of the tables' "TA" and "TR" records.
#include "tests/frame/system_routines_fixture.h"

namespace vrx::test {
namespace {

// Fills the table-usage list, lets VKSGX work out which functions each table needs, and compares
// the blocks it then expands with the expected codes. The selection word after the slash tells
// whether a block was asked for with or without spill. tables() only sets records, so it has to
// follow initialRecords(), and run() comes last. The flags are both input and result: the program
// adds the functions that the given ones imply.
class TableRoutines : public SystemRoutinesTest {
 protected:
  TableRoutines() { tables({}); }
  struct Table {
    std::string jName, gName;
    char spill;
    std::initializer_list<int> flags;
  };
  // The table-usage list; a "W1-" name turns the table-function switch on.
  void tables(std::vector<Table> list) {
    lk().setNum(TABLE_USAGE_COUNT, static_cast<long long>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) {
      const int n = static_cast<int>(i) + 1;
      lk().set(TABLE_USAGE_NAME.entry(n, 25), list[i].jName);
      lk().set(TABLE_USAGE_NAME_2.entry(n, 25), list[i].gName);
      lk().set(TABLE_USAGE_SPILL.entry(n, 25), list[i].spill);
      std::string f(14, ' ');
      // Flags are numbered from 1 and the string from 0, so {2} puts a "Y" in the second of the 14
      // places.
      for (int k : list[i].flags) f[k - 1] = 'Y';
      lk().set(TABLE_USAGE_FLAGS.entry(n, 25), f);
    }
    lk().setNum(ACCESS_TABLE_COUNT, 1);
    lk().set(FRAME_TABLE_NAME, "W1-COUNTER");
    lk().setNum(FRAME_TABLE_COUNT, 1);
  }
  void run() {
    // The order matters: the design must be written before the steps run, and tableFunctionUsage
    // must come before tableRoutines. Events of the first step are dropped, so only the expansions
    // are compared.
    design.write(lk());
    perform(&VKSGX::tableFunctionUsage);
    events.clear();
    perform(&VKSGX::tableRoutines);
  }
  // The events between the first and the last of `codes` kept, in order.
  std::vector<std::string> only(std::initializer_list<std::string_view> codes) const {
    // The codes are prefixes, so "XP65" keeps XP650 to XP656. An event is added once for each code
    // it begins with, so no code should be the beginning of another.
    std::vector<std::string> out;
    for (const std::string& e : events)
      for (std::string_view c : codes)
        if (e.starts_with(c)) out.push_back(e);
    return out;
  }
};

TEST_F(TableRoutines, NoTableFunctionSeenWritesNothing) {
  tables({{"ABJTA", "ABGTA", ' ', {1, 2, 3}}});
  // The name W1-COUNTER is still in the table, but a count of 0 hides it, so flags 1 to 3 lead to
  // nothing. The second half turns this round: the name counts, but no table is listed.
  lk().setNum(FRAME_TABLE_COUNT, 0);
  design.write(lk());
  perform(&VKSGX::tableFunctionUsage);
  events.clear();
  perform(&VKSGX::tableRoutines);
  EXPECT_TRUE(events.empty());

  initialRecords();
  tables({});
  run();
  EXPECT_TRUE(events.empty());
}

TEST_F(TableRoutines, BinaryOnlyGetsTheCommonAndSearchGroups) {
  tables({{"ABJTA", "ABGTA", ' ', {5}}});
  run();
  EXPECT_EQ(events, (std::vector<std::string>{"XP700/NOSPILL", "VKT9", "XP707/NOSPILL", "XP708/NOSPILL", "VKT9"}));
}

TEST_F(TableRoutines, WorkTableRoutinesOfCicsAndIspf) {
  const std::vector<std::string> cics = {
      "XQ100",      "XQ105",      "XQ106/CICS", "XQ110",      "XQ111/CICS", "XQ115",
      "XQ116/CICS", "XQ117/CICS", "XQ118/CICS", "XQ119/CICS", "XQ120/CICS", "XQ121/CICS",
      "XQ122/CICS", "XQ123",      "XQ124/CICS", "XQ125/CICS", "XQ126/CICS", "XQ127/CICS",
      "XQ128/CICS", "XQ129",      "XQ130/CICS", "XQ131/CICS"};
  // No function is given, so the flags checked below come from the program: 2 and 4 to 13 become
  // "Y", while 1, 3 and 14 stay blank.
  tables({{"ABJTA", "ABGTA", ' ', {}}});
  lk().set(TP_PROGRAM_SW, 'X');  // ONLINE-PROGRAM-SW
  lk().set(TP_MONITOR_OPTION, "CICS.");
  lk().set(WORK_TABLE_POINTER_SW, 'X');
  std::vector<std::string> names;
  onStandIn = [&](const LoggedCall& c, const GenLinkage& l) {
    if (c.program == "VKX7" && l.text(MEMBER_NAME).starts_with("XQ"))
      names.push_back(std::string(l.text(GNAME_PREFIX)) + std::string(l.text(JNAME_PREFIX)));
  };
  run();
  // Guards the step to begin() + 22 below, which needs that many events.
  ASSERT_GE(events.size(), cics.size());
  EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 22), cics);
  for (const std::string& n : names) EXPECT_EQ(n, "ABGTAABJTA");
  // Every function but sort, search and reset is implied.
  EXPECT_EQ(lk().text(TABLE_USAGE_FLAGS), " Y YYYYYYYYYY ");
  // ... and written for the table.
  EXPECT_EQ(only({"XP704", "XP701", "XP717", "XP723"}),
            (std::vector<std::string>{"XP717/NOSPILL", "XP723/NOSPILL"}));

  // The table operand VRGWT under another TP monitor: the ISPF word.
  initialRecords();
  events.clear();
  tables({{"ABJTA", "ABGTA", ' ', {}}});
  lk().set(TP_MONITOR_OPTION, "IMS.");
  lk().set(OPERAND_1_COPY, "VRGWT");  // TABLE-OPERAND
  run();
  // The blocks keep their places, so index 2 is the third and 21 the last of the 22. Only the
  // selection word differs from the CICS run.
  EXPECT_EQ(events[2], "XQ106/ISPF");
  EXPECT_EQ(events[21], "XQ131/ISPF");
}

TEST_F(TableRoutines, RecordRoutinesAndSpillRoutinesOfTheFirstTable) {
  // A table with spill code and a put, then one without; the first has a
  // long-names record and one "TA" and one "TR" record.
  tables({{"ABJTA", "ABGTA", 'S', {2}}, {"ABJTB", "ABGTB", ' ', {2}}});
  design.design('K', "ABGTA", "LN", 0, "YES")
      .design('K', "ABGTA", "TA", 0, "ABGTA-ROW-NAME-AS-DESIGNED")
      .design('K', "ABGTA", "TR", 0, "ABGTA-RELATION")
      .design('K', "ABGTB", "TA", 0, "ABGTB-ROW");
  std::vector<std::string> recordTexts;
  // The fields are read during the call because later expansions overwrite them.
  onStandIn = [&](const LoggedCall& c, const GenLinkage& l) {
    if (c.program == "VKX7" && l.text(MEMBER_NAME).starts_with("XP65"))
      recordTexts.push_back(std::string(trimRight(l.text(MEMBER_NAME))) + " " +
                            std::string(trimRight(l.text(JLGAD_TEXT.part(1, 66)))) + " " +
                            std::string(trimRight(l.text(NAME_A_BASE))) + " " + std::string(l.text(FNAME_PREFIX)));
  };
  run();
  const std::vector<std::string> expected = {
      // The first table: its put adds sort, binary and add.
      "XP700/SPILL", "VKT9", "XP702/SPILL", "XP698/SPILL", "XP654/SPILL", "XP656/SPILL", "XP699/SPILL",
      "XP697/SPILL", "XP650/SPILL", "XP652/SPILL", "XP703/SPILL", "VKT9", "XP707/SPILL", "XP708/SPILL",
      "VKT9", "XP709/SPILL", "XP710/SPILL", "XP711/SPILL", "VKT9",
      // The second: only the later passes, no spill routines.
      "XP702/NOSPILL", "XP698/NOSPILL", "XP650/NOSPILL", "XP703/NOSPILL", "VKT9"};
  EXPECT_EQ(events, expected);
  // With the long-names record, A@@@@@ stands in the text and the designed name in NAME_A_BASE.
  // ABGTB has no such record, so its row name stays in the text and NAME_A_BASE still shows
  // ABGTA-RELATION from the table before.
  EXPECT_EQ(recordTexts, (std::vector<std::string>{
                             "XP654 A@@@@@ ABGTA-ROW-NAME-AS-DESIGNED S    ",
                             "XP656 A@@@@@ ABGTA-RELATION S    ",
                             "XP650 A@@@@@ ABGTA-ROW-NAME-AS-DESIGNED S    ",
                             "XP652 A@@@@@ ABGTA-RELATION S    ",
                             "XP650 ABGTB-ROW ABGTA-RELATION      ",
                         }));
  // These are the first table's flags: the 2 it was given has brought in 1, 5 and 6.
  EXPECT_EQ(lk().text(TABLE_USAGE_FLAGS), "YY  YY        ");
  EXPECT_TRUE(lk().is(SYSRTN_PASS_SW, "X"));
}

TEST_F(TableRoutines, NoSpillCodeOnTheFirstTableMeansNoSpillRoutines) {
  // The spill table now comes second. It gets its blocks with SPILL, XP652 for its "TR" record
  // among them, but not XP656, XP699 or XP697, which a spill table in first place gets.
  tables({{"ABJTA", "ABGTA", ' ', {6}}, {"ABJTB", "ABGTB", 'S', {6}}});
  design.design('K', "ABGTB", "TR", 0, "ABGTB-RELATION");
  run();
  EXPECT_EQ(only({"XP65", "XP69", "XP70"}),
            (std::vector<std::string>{"XP700/NOSPILL", "XP702/NOSPILL", "XP698/NOSPILL", "XP703/NOSPILL",
                                      "XP707/NOSPILL", "XP708/NOSPILL", "XP709/NOSPILL", "XP700/SPILL", "XP702/SPILL", "XP698/SPILL", "XP652/SPILL", "XP703/SPILL",
                                      "XP707/SPILL", "XP708/SPILL", "XP709/SPILL"}));
}

TEST_F(TableRoutines, SpillTableOfAVrgtNameHasNoSecondPass) {
  tables({{"VRJTB", "VRGTB", 'S', {6}}});
  design.design('K', "VRGTB", "TA", 0, "ROW");
  run();
  // XP654 is expanded for the "TA" record, but XP650, which would follow XP697 for a name like
  // ABGTA, must not appear.
  EXPECT_EQ(only({"XP65", "XP69"}), (std::vector<std::string>{"XP698/SPILL", "XP654/SPILL", "XP699/SPILL", "XP697/SPILL"}));
}

TEST_F(TableRoutines, LastFunctionBlockFollowsTheLanguage) {
  // The two runs differ in one block, the one between the first VKT9 and XP729.
  for (const auto& [language, block] : {std::pair{"COBOL-II.", "XP731/NOSPILL"}, std::pair{"ANS COBOL.", "XP728/NOSPILL"}}) {
    initialRecords();
    events.clear();
    tables({{"ABJTA", "ABGTA", ' ', {13}}});
    lk().set(DIALECT_OPTION, language);
    run();
    EXPECT_EQ(events, (std::vector<std::string>{"XP705/NOSPILL", "XP737/NOSPILL", "XP741/NOSPILL", "XP736/NOSPILL",
                                                "VKT9", block, "XP729", "VKT9"}))
        << language;
  }
}

TEST_F(TableRoutines, NextGroupOfASpillTableWithReturnTakesTheSpillAsParameter) {
  // The G name listed is ABLTA, yet ABGTA is expected in MISC2_VALUE: it is formed from the J name
  // ABJTA by changing the third character.
  tables({{"ABJTA", "ABLTA", 'S', {4}}});
  std::vector<std::string> parameters;
  std::string gName;
  onStandIn = [&](const LoggedCall& c, const GenLinkage& l) {
    if (c.program != "VKX7") return;
    if (l.text(MEMBER_NAME).starts_with("XP719") || l.text(MEMBER_NAME).starts_with("XP720")) parameters.emplace_back(l.text(MISC_VALUE));
    if (l.text(MEMBER_NAME).starts_with("XP705")) gName = l.text(MISC2_VALUE).substr(0, 5);
  };
  run();
  EXPECT_EQ(only({"XP719", "XP720"}), (std::vector<std::string>{"XP719/SPILL", "XP720/SPILL"}));
  EXPECT_EQ(parameters, (std::vector<std::string>{"S    ", "S    "}));
  EXPECT_EQ(gName, "ABGTA");

  // A J name whose third character is "L" gets the G name with "I".
  initialRecords();
  events.clear();
  tables({{"ABLTA", "ABLTA", ' ', {4}}});
  run();
  EXPECT_EQ(gName, "ABITA");
}

TEST_F(TableRoutines, ResetGroupWithAndWithoutSpill) {
  tables({{"ABJTA", "ABGTA", 'S', {14}}, {"ABJTB", "ABGTB", ' ', {14}}});
  run();
  // Without spill, XP701 is expanded with blank words rather than NOSPILL, so its event has no
  // slash.
  EXPECT_EQ(events, (std::vector<std::string>{"XP701/SPILL", "VKT9", "XP701", "VKT9"}));
  // The SPILL of the first table must not be left over after the second.
  EXPECT_TRUE(lk().blank(MEMBER_WORDS));
}

}  // namespace
}  // namespace vrx::test
