// The frame driver's general areas and standard variables: what each
// configuration hands the line writers and block expanders, in order.
#include <cstdlib>

#include "frame/skeleton/vkrcx.h"
#include "tests/frame/frame_fixture.h"

namespace vrx::test {
namespace {

// Runs VKRCX's two sections, generalAreas and workAreasAndStandardVariables, and compares the
// calls they make with expected lists in exact order. A case starts from fresh records, applies
// plainBatch as its baseline and then its own options; run performs the sections with the writers
// recorded, and describe turns each recorded call into one short text. The table tests build their
// expectation from the shared lists below, with the case's own calls set between them. The last
// test leaves the writers unrecorded and looks at the generated source lines instead. The site
// value comes from the process environment, so it has to be removed again after use.
class GeneralAreas : public FrameTest {
 protected:
  // The environment outlives the test object, so the variable is removed here even when a test
  // stops early; otherwise the next test would run with this one's site.
  ~GeneralAreas() override { unsetenv("VRX_SITE_VALUE_1"); }
  // Both sections, with the writers recorded.
  std::vector<std::string> run() {
    // The names recorded here are the ones describe can render; VKT1C has no branch there and
    // shows as its bare name.
    CallRecorder recorder(
        {"VKT1C", "VKTA", "VKT4", "VKT4A", "VKT4B", "VKT5", "VKU8", "VKX4", "VKX6", "VKX9"});
    VKRCX& p = program<VKRCX>("VKRCX");
    // Both sections run inside one perform on the same records, in this order, which is why the
    // banner comes before the work areas in each expected list.
    p.perform(records.params(), [&p] {
      p.generalAreas();
      p.workAreasAndStandardVariables();
    });
    std::vector<std::string> out;
    for (const RecordedCall& c : recorder.calls()) out.push_back(describe(c));
    return out;
  }
  // "VKT5 <level> <name> <picture> [= value] [RE] (<prefix> or as is)",
  // "VKX6 <block>", "VKT4 <area> <prefix>", ...
  static std::string describe(const RecordedCall& c) {
    // Reads the records kept with the call, not the fixture's current ones: the texts are built
    // after the run, when fields such as the item name have long been overwritten by later items.
    const GenLinkage l = c.records->linkage();
    auto t = [&l](const Field& f) { return std::string(trimRight(l.text(f))); };
    std::string s = c.program;
    if (c.program == "VKT5" || c.program == "VKU8") {
      // Level, name and picture are written even when blank. A missing picture therefore leaves
      // two blanks in a row, as in "VKT5 05 C  (ABWPR)" or "FIRST-TIME  = '1'".
      s += " " + t(ITEM_LEVEL) + " " + t(FLD_VALUE) + " " + t(FIELD_CLASS_WORD);
      // Value and position code appear only when filled, so one left over from an earlier item
      // shows up as an extra part and fails the comparison.
      if (!l.blank(ITEM_VALUE)) s += " = " + t(ITEM_VALUE);
      if (!l.blank(POSITION_CODE)) s += " " + t(POSITION_CODE);
      // With the switch at X the name goes out unchanged; otherwise the prefix in force at the
      // time of the call is shown in parentheses.
      s += l.is(NAME_PREFIX_OFF_SW, "X") ? " as is" : " (" + t(W_TEST_NAME) + ")";
      if (c.program == "VKU8") s += " " + t(PICTURE_CODE_WORK) + " " + t(DOMAIN_FIELD_SW);
    }
    if (c.program == "VKX6" || c.program == "VKX9" || c.program == "VKX4") s += " " + t(MEMBER_NAME);
    // Of the blocks, just the XV91 ones show MISC_VALUE, which holds the C class size for them;
    // other blocks are compared by name alone.
    if (c.program == "VKX6" && t(MEMBER_NAME).starts_with("XV91")) s += " " + t(MISC_VALUE);
    if (c.program == "VKTA") s += " " + t(TEMPLATE_LINE);
    if (c.program == "VKT4") s += " " + t(CONTENTS_TITLE) + " " + t(CONTENTS_LEVEL) + " " + t(W_TEST_NAME);
    if (c.program == "VKT4A") s += " " + t(BASE_NAME_BLOCK) + " " + t(CONTENTS_LEVEL);
    if (c.program == "VKT4B") s += " " + t(INCLUDE_OWNER_NAME) + " " + t(COPY_MEMBER_NAME);
    return s;
  }
  // A batch OS program in ANS COBOL without site, dates, times or the
  // standard overhead.
  void plainBatch() {
    // A case calls this before its own settings, so it can still override either option, as the
    // standard overhead case does with Y.
    lk().set(BEGIN_STORAGE_OPTION, "N");
    lk().set(TP_MONITOR_OPTION, "NONE");
  }
};

// Trimming is on the right only, so the blanks that indent the heading inside the template line
// are part of the comparison.
const std::vector<std::string> kBanner = {"VKT1C", "VKTA           G E N E R A L   A R E A S"};
const std::vector<std::string> kWorkAreas = {"VKT1C", "VKT4 ABZPR 3 ABZPR", "VKT5 05 C  (ABWPR)"};
// Joins expected lists in call order; the left operand is a copy and can be extended in place. A
// braced list cannot be an operand of +, hence the spelled-out vector types in the expectations.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
const std::vector<std::string> kIndexes = {"VKT5 10 I B00400 as is", "VKT5 10 J B00400 as is",
                                           "VKT5 10 K B00400 as is", "VKT5 10 L B00400 as is"};
const std::string kDl1Failure = "VKT5 10 DL1-FAILURE N00400 (ABWPR)";

TEST_F(GeneralAreas, PlainBatchProgram) {
  plainBatch();
  // Stale item fields set on purpose. No expected item carries " = " or " OC", so the sections
  // have to clear both fields before their first item.
  lk().set(ITEM_VALUE, "'LEFT BY A BLOCK'");
  lk().set(POSITION_CODE, "OC");
  EXPECT_EQ(run(), kBanner + kWorkAreas + std::vector<std::string>{"VKX6 XP141"} + kIndexes +
                       std::vector<std::string>{kDl1Failure});
  // VKT4 is only recorded, so the title comment stays in the table as the section left it: entries
  // of 62 characters, counted from 1.
  EXPECT_EQ(trimRight(lk().text(COMMENT_LINE.entry(1, 62))), "ABZPR    - WORK AREAS");
  EXPECT_EQ(trimRight(lk().text(COMMENT_LINE.entry(2, 62))), "CONTAINS STANDARD VARIABLES WHICH ARE");
  EXPECT_EQ(trimRight(lk().text(COMMENT_LINE.entry(3, 62))), "GENERATED FOR ALL PROGRAMS.");
  // The VKT4 call shows ABZPR as the name in use while the items show ABWPR; the program's own
  // prefix must be unchanged at the end.
  EXPECT_EQ(lk().text(WNAME_PREFIX), "ABWPR");
}

TEST_F(GeneralAreas, SiteClassesSubscriptsDatesAndTimes) {
  struct Case {
    const char* name;
    std::function<void(const GenLinkage&)> set;
    std::vector<std::string> general;  // after the banner, before the work areas
    std::vector<std::string> blocks;   // after "05 C", before the items I to L
    std::vector<std::string> after;    // after the items I to L
  };
  // Each case pins one choice. A C class size of 00000 becomes 00500 while 01234 is passed on as
  // it is, and the two VKT4B copies come only when SITE_OPTION equals the site variable. XP122 and
  // XP125 are expected in the two cases that set the time switch and not in the last, which sets
  // the date alone.
  const Case cases[] = {
      {"site with PARMDATA, C classes of size 00000",
       [](const GenLinkage& l) {
         setenv("VRX_SITE_VALUE_1", "OUR SITE", 1);
         l.set(SITE_OPTION, "OUR SITE");
         l.set(PARMDATA_SW, "X");
         l.set(C_CLASS_SW, "X");
         l.set(C_CLASS_SIZE, "00000");
       },
       {"VKT4B JCL-PARM-RCD RSY008A", "VKT4B ABEND-RECORD RSY010A", "VKX6 XV912 00500", "VKX6 XV913 00500"},
       {"VKX6 XP141"},
       {}},
      {"another site, C classes of their own size",
       [](const GenLinkage& l) {
         setenv("VRX_SITE_VALUE_1", "OUR SITE", 1);
         l.set(SITE_OPTION, "THEIR SITE");
         l.set(PARMDATA_SW, "X");
         l.set(C_CLASS_SW, "X");
         l.set(C_CLASS_SIZE, "01234");
       },
       {"VKX6 XV912 01234", "VKX6 XV913 01234"},
       {"VKX6 XP141"},
       {}},
      {"standard overhead, dates and times in COBOL-II",
       [](const GenLinkage& l) {
         l.set(BEGIN_STORAGE_OPTION, "Y");
         l.set(DATE_EDIT_SW, "X");
         l.set(TIME_EDIT_SW, "X");
         l.set(DIALECT_OPTION, "COBOL-II.");
         l.set(XP143_SW, "X");
       },
       {"VKX4 XP121", "VKX9 XP121", "VKT4A TBTXX 3", "VKX6 XP122", "VKX6 XP128", "VKX6 XP129"},
       {"VKX6 XP143", "VKX6 XP131", "VKX6 XP132", "VKX6 XP125"},
       {"VKT5 10 ABWPR-TALLY B00400 as is"}},
      {"dates and times under DOS",
       [](const GenLinkage& l) {
         l.set(DATE_EDIT_SW, "X");
         l.set(TIME_EDIT_SW, "X");
         l.set(SYSTEM_OPTION, "DOS.");
       },
       {"VKT4A TBTXX 3", "VKX6 XP122", "VKX6 XP128", "VKX6 XP129"},
       {"VKX6 XP139", "VKX6 XP140", "VKX6 XP125"},
       {}},
      {"a date under another system, the IDMS block",
       [](const GenLinkage& l) {
         l.set(DATE_EDIT_SW, "X");
         l.set(SYSTEM_OPTION, "VSE.");
         l.set(DATABASE_OPTION, "IDMS.");
         l.set(IDMS_SCHEMA_SW, "X");  // HLPI-SW
         l.set(IDMS_RECORD_SW, "X");  // DBL-ACCESS-SW
       },
       {"VKT4A TBTXX 3", "VKX6 XP128", "VKX6 XP129"},
       {"VKU8 10 ACCEPT-DATE  (ABWPR) MMDDYY X", "VKX6 XP141", "VKX6 XP142"},
       {}},
  };
  for (const Case& c : cases) {
    initialRecords();
    plainBatch();
    c.set(lk());
    // The case is picked by the start of its name, so renaming it drops these two values and fails
    // the checks after the loop.
    if (std::string_view(c.name).starts_with("a date")) {
      lk().set(P3_COUNTER, "012");
      lk().set(P3_LENGTH_TOTAL, "0345");
    }
    EXPECT_EQ(run(), kBanner + c.general + kWorkAreas + c.blocks + kIndexes + c.after +
                         std::vector<std::string>{kDl1Failure})
        << c.name;
    // Cases after the second do not set the variable and must not inherit it.
    unsetenv("VRX_SITE_VALUE_1");
  }
  // These read what the last run left behind, so the date case has to stay last in the table: 012
  // and 0345 are carried over from P3_COUNTER and P3_LENGTH_TOTAL.
  EXPECT_EQ(lk().text(SRBA_VALUE), "012");   // NUMBER-TEXT
  EXPECT_EQ(lk().text(SEGL_VALUE), "0345");  // BLOCK-PARAMETER-2
}

TEST_F(GeneralAreas, OnlineStandardVariables) {
  struct Case {
    const char* name;
    std::function<void(const GenLinkage&)> set;
    std::vector<std::string> items;   // after DL1-FAILURE
    // Declared after items but generated earlier: these calls stand before DL1-FAILURE, items
    // after it.
    std::vector<std::string> before;  // between the items I to L and DL1-FAILURE
  };
  // The binary item is followed by a group with RE whose two fields of two characters cover it;
  // CICS cases expect all four calls together.
  const std::vector<std::string> returnItems = {"VKT5 10 DFHRETURNFNB B00900 = +3592 as is",
                                                "VKT5 10 DFHRETURNFNG  RE as is", "VKT5 15 FILLER X002 as is",
                                                "VKT5 15 DFHRETURNFN X002 as is"};
  // FRAME_TABLE_COUNT limits which table entries count. The first case has X4-BIT-TRANSLATE in
  // entry 3 with a count of 3 and expects XP213; the second has the same entry with a count of 2
  // and does not. The second also leaves TP_PROGRAM_SW unset, and still expects the return items
  // but no ITERATION-IND.
  const Case cases[] = {
      {"CICS TARVO with HEX80, APPC, the bit-translate entry and called modules",
       [](const GenLinkage& l) {
         l.set(TP_MONITOR_OPTION, "CICS.");
         l.set(TP_PROGRAM_SW, "X");
         l.set(PROGRAM_STYLE, "TARVO");
         l.set(HEX80_SW, "X");
         l.set(APPC_SW, "X");
         l.setNum(FRAME_TABLE_COUNT, 3);
         l.set(FRAME_TABLE_NAME.entry(3, 55), "X4-BIT-TRANSLATE");
         l.set(JLKXX_PROGRAM, "ABXMOD");  // CALLED-MODULES-OPTION
       },
       std::vector<std::string>{"VKT5 10 ITERATION-IND X001 (ABWPR)", "VKT5 88 FIRST-TIME  = '1' as is"} +
           returnItems +
           std::vector<std::string>{"VKT5 10 HEX80N B00400 = +128 (ABWPR)", "VKT5 10 HEX80R  RE (ABWPR)",
                                    "VKT5 15 FILLER X001 (ABWPR)", "VKT5 15 HEX80X X001 (ABWPR)",
                                    "VKT5 10 COMM-LENGTH B00900 (ABWPR)", "VKX6 XP213",
                                    "VKT5 10 CALLED-MODULE X00800 (ABWPR)"},
       {}},
      {"CICS AUTO, the bit-translate entry past the count",
       [](const GenLinkage& l) {
         l.set(TP_MONITOR_OPTION, "CICS.");
         l.set(PROGRAM_STYLE, "AUTO");
         l.setNum(FRAME_TABLE_COUNT, 2);
         l.set(FRAME_TABLE_NAME.entry(3, 55), "X4-BIT-TRANSLATE");
       },
       returnItems,
       {}},
      {"ISPF online in MBP-COBOL",
       [](const GenLinkage& l) {
         l.set(TP_MONITOR_OPTION, "ISPF.");
         l.set(TP_PROGRAM_SW, "X");
         l.set(DIALECT_OPTION, "MBP-COBOL.");
       },
       {},
       {"VKT5 10 ABWPR-TALLY B00400 as is", "VKT5 10 EIBCPOSN B00800 as is",
        "VKT5 10 EIBTRMID X00800 as is"}},
      {"IMS online without name prefixes: SCA with the prefix, at the level before it",
       [](const GenLinkage& l) {
         l.set(TP_MONITOR_OPTION, "IMS.");
         l.set(TP_PROGRAM_SW, "X");
         l.set(W_QUALIFY_OFF_SW, "X");  // UNPREFIXED-NAMES-SW
         l.set(JLKXX_PROGRAM, "ABXMOD");
       },
       {"VKT5 10 CALLED-MODULE X00800 (ABWPR)", "VKT5 10 SCA B00400 = +160 (ABWPR)"},
       {}},
  };
  for (const Case& c : cases) {
    initialRecords();
    plainBatch();
    c.set(lk());
    std::vector<std::string> got = run();
    const std::vector<std::string> expected = kBanner + kWorkAreas + std::vector<std::string>{"VKX6 XP141"} +
                                              kIndexes + c.before + std::vector<std::string>{kDl1Failure} +
                                              c.items;
    EXPECT_EQ(got, expected) << c.name;
  }
  // Reads the records of the last case, the IMS one, so that case must stay last. SCA is generated
  // with its prefix although the switch is on, and the switch has to be X again afterwards.
  EXPECT_EQ(lk().text(W_QUALIFY_OFF_SW), "X") << "restored after SCA";
}

TEST_F(GeneralAreas, ScaWithoutAnItemBeforeItKeepsTheLevelLeft) {
  // Under IMS the item before SCA is DL1-FAILURE when no module is called.
  plainBatch();
  lk().set(TP_MONITOR_OPTION, "IMS.");
  lk().set(TP_PROGRAM_SW, "X");
  const std::vector<std::string> got = run();
  // Calling back on an empty list is undefined, so the test stops here if nothing was recorded.
  ASSERT_FALSE(got.empty());
  // DL1-FAILURE was written at level 10, and SCA takes over that level.
  EXPECT_EQ(got.back(), "VKT5 10 SCA B00400 = +160 (ABWPR)");
}

}  // namespace
}  // namespace vrx::test

namespace vrx::test {
namespace {

// With the real writers: a batch program's working-storage lines, the
// stored block XP141 among them.
TEST_F(GeneralAreas, BatchLinesWithTheStoredBlock) {
  plainBatch();
  // The stored item line holds level 10, the name TODAY and the picture X008; the real writers
  // have to turn it into ABWPR-TODAY with PIC X(8).
  design.catalogueEntry("XP141", {"* TODAY'S DATE", "10TODAY                         X008   "}).write(lk());
  VKRCX& p = program<VKRCX>("VKRCX");
  p.perform(records.params(), [&p] {
    p.generalAreas();
    p.workAreasAndStandardVariables();
  });
  std::string all;
  for (const SourceLine& l : lines()) all += l.text() + "\n";
  // Each part is searched for from the end of the one before, so the order is checked while other
  // text may stand in between.
  std::size_t at = 0;
  for (std::string_view part :
       {"G E N E R A L   A R E A S", "01  ABZPR.", "* ABZPR    - WORK AREAS", "ABWPR-C.", "* TODAY'S DATE",
        "ABWPR-TODAY", "PIC X(8)", " I ", " J ", " K ", " L ", "ABWPR-DL1-FAILURE"}) {
    const std::size_t found = all.find(part, at);
    // Has to stop the test: adding to npos would wrap round and restart the search near the
    // beginning.
    ASSERT_NE(found, std::string::npos) << part << " after " << at << " in\n" << all;
    at = found + part.size();
  }
}

}  // namespace
}  // namespace vrx::test
