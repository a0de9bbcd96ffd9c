// The frame driver's TP-monitor control items, program areas, end of
// working storage and linkage section: what each configuration hands the
// line writers and block expanders, with the real VKIO reading the design.
#include <algorithm>
#include <cstdlib>

#include "frame/skeleton/vkrcx.h"
#include "tests/frame/frame_fixture.h"

namespace vrx::test {
namespace {

class FrameAreas : public FrameTest {
 protected:
  // One step of VKRCX with the writers recorded, described one call a line.
  std::vector<std::string> run(void (VKRCX::*step)()) {
    design.write(lk());
    CallRecorder recorder({"VKT1A", "VKT1C", "VKTA", "VKT4", "VKT4A", "VKT4B", "VKT5", "VKU8", "VKX4", "VKX6",
                           "VKX8", "VKX9", "VKRCX3", "VKRCX4", "VKR9D"});
    VKRCX& p = program<VKRCX>("VKRCX");
    p.perform(records.params(), [&p, step] { (p.*step)(); });
    std::vector<std::string> out;
    for (const RecordedCall& c : recorder.calls()) out.push_back(describe(c));
    return out;
  }
  static std::string describe(const RecordedCall& c) {
    const GenLinkage l = c.records->linkage();
    auto t = [&l](const Field& f) { return std::string(trimRight(l.text(f))); };
    std::string s = c.program;
    if (c.program == "VKT5" || c.program == "VKU8") {
      s += " " + t(ITEM_LEVEL) + " " + t(FLD_VALUE) + " " + t(FIELD_CLASS_WORD);
      if (!l.blank(ITEM_VALUE)) s += " = " + t(ITEM_VALUE);
      if (!l.blank(POSITION_CODE)) s += " " + t(POSITION_CODE);
    }
    if (c.program == "VKX6" || c.program == "VKX8") s += " " + t(MEMBER_NAME);
    if (c.program == "VKT1A") s += " " + t(COMMENT_LINE.entry(1, 62));
    if (c.program == "VKT4A") s += " " + t(BASE_NAME_BLOCK);
    if (c.program == "VKT4") s += " " + t(COMMENT_LINE.entry(1, 62));
    if (c.program == "VKT4B") s += " " + t(INCLUDE_OWNER_NAME);
    return s;
  }
  // A batch OS program without data base, TP monitor or standard overhead.
  void batch() {
    lk().set(BEGIN_STORAGE_OPTION, "N");
    lk().set(TP_MONITOR_OPTION, "CICS.");
    lk().set(SYSTEM_OPTION, "OS.");
    lk().set(DATABASE_OPTION, "NONE.");
  }
  void onlineCics() {
    batch();
    lk().set(TP_PROGRAM_SW, 'X');
    lk().set(TRANSACTION_ID, "'ABXP'");
  }
  // Generated source lines from column 8 (area A), blank lines dropped.
  std::vector<std::string> sourceTexts() {
    std::vector<std::string> out;
    for (const SourceLine& l : lines()) {
      const std::string text(trim(l.columns(7, 72)));
      if (!text.empty()) out.push_back(text);
    }
    return out;
  }
};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(FrameAreas, TpControlOfABatchProgramEndsWithTheDisplayAreas) {
  batch();
  EXPECT_EQ(run(&VKRCX::tpMonitorControl),
            (std::vector<std::string>{"VKX8 XC107", "VKT4A XX-DISPLAY-ALL", "VKT5 10  X001", "VKT5 10 XX-DISPLAY X132"}));
  EXPECT_EQ(lk().text(JLGAT_CURRENT_2), padded("NODB2SQL", 10));  // KEYWORD-SLOT-2
  EXPECT_TRUE(lk().blank(W_QUALIFY_OFF_SW));
}

// The end of a sort keeps SORT-RETURN in DMSXX-RETURN-CODE: a program with
// a sort of any of the four groups gets that item, under its own name, when
// no data-access block declares it.
TEST_F(FrameAreas, ASortWithoutTheDataAccessBlockGetsItsReturnCodeItem) {
  const std::vector<std::string> tail = {"VKX8 XC107", "VKT4A XX-DISPLAY-ALL", "VKT5 10  X001",
                                         "VKT5 10 XX-DISPLAY X132"};
  const std::vector<std::string> item = {"VKT5 10 DMSXX-RETURN-CODE 900500"};
  struct Case {
    const char* sortKind;  // blank: no sort
    bool getsItem;
  };
  // The records add up from case to case: the kinds that give no item come first.
  for (const Case& c : {Case{"  ", false}, Case{"H9", false}, Case{"HS", true}, Case{"H2", true}}) {
    initialRecords();
    batch();
    if (c.sortKind[0] != ' ') design.design('M', "ABXPR", c.sortKind, 0, "ABSSO");
    EXPECT_EQ(run(&VKRCX::tpMonitorControl), c.getsItem ? item + tail : tail) << c.sortKind;
  }
  // A DB2 program's standard storage declares it in its SQL access block.
  for (const char* db : {"DB2.", "DLIDB2."}) {
    initialRecords();
    batch();
    lk().set(std::string_view(db) == "DB2." ? DATABASE_OPTION : DATABASE_OPTION_COPY, db);
    EXPECT_EQ(run(&VKRCX::tpMonitorControl), tail) << db;
  }
  // The item keeps its name: no W prefix, and the as-is switch is put back.
  initialRecords();
  batch();
  design.design('M', "ABXPR", "H2", 0, "ABSSO");
  design.write(lk());
  CallRecorder recorder({"VKT5"});
  VKRCX& p = program<VKRCX>("VKRCX");
  p.perform(records.params(), [&p] { p.tpMonitorControl(); });
  ASSERT_FALSE(recorder.calls().empty());
  EXPECT_EQ(recorder.calls().front().records->linkage().ch(NAME_PREFIX_OFF_SW), 'X');
}

TEST_F(FrameAreas, TpControlOfAnOnlineCicsProgram) {
  onlineCics();
  lk().set(DLI_OPTION_SW, "Y");  // DB2-SQL-OPTION
  design.design('M', "ABXPR", "W2", 0, "ABXNEXT");
  design.design('M', "ABXPR", "B6", 0, "Y");
  design.design('M', "ABXPR", "LN", 0, "YES");
  const std::vector<std::string> got = run(&VKRCX::tpMonitorControl);
  const std::vector<std::string> expected = {"VKT1A TP MONITOR CONTROL",
                                             "VKX6 XP152",
                                             "VKX6 XP158",
                                             "VKT5 10 WHERE-TO-GO X008 = 'ABXNEXT '",
                                             "VKT5 10 TRANSID X004 = 'ABXP'",
                                             "VKT5 10 WHEN-TO-GOBACK X001 = 'Y'",
                                             "VKX8 XC107",
                                             "VKT4A XX-DISPLAY-ALL",
                                             "VKX6 XP166"};
  EXPECT_EQ(got, expected);
  EXPECT_EQ(lk().text(MEMBER_WORDS), padded("DB2SQL", 10));  // KEYWORD-SLOT-1
  EXPECT_EQ(lk().text(W_QUALIFY_OFF_SW), "X") << "the LN record YES";
}

// The access sections of an online CICS program work in the access block
// (DMSXX-ROUTINE, -SET-NAME ...), whatever the data base: any access entry
// past the work entry brings it in.
TEST_F(FrameAreas, OnlineCicsAccessEntryBringsTheAccessBlock) {
  for (long long count : {1LL, 2LL}) {
    initialRecords();
    onlineCics();
    lk().setNum(ACCESS_TABLE_COUNT, count);
    const std::vector<std::string> got = run(&VKRCX::tpMonitorControl);
    const bool block = std::find(got.begin(), got.end(), "VKX6 XP156") != got.end();
    EXPECT_EQ(block, count == 2) << count;
  }
}

TEST_F(FrameAreas, ImsRecordCountersAndTheDliInterfaceBlock) {
  struct Case {
    const char* alternates;  // ALT-IO-PCB-COUNT, ALT-MOD-IO-PCB-COUNT
    std::vector<std::string> counters;
  };
  const Case cases[] = {
      {"0000", {}},
      {"0100", {"VKT5 10 IO-PCB-02-REC-CNT 900300"}},
      {"0101", {"VKT5 10 IO-PCB-02-REC-CNT 900300", "VKT5 10 IO-PCB-03-REC-CNT 900300"}},
  };
  for (const Case& c : cases) {
    initialRecords();
    batch();
    lk().set(TP_MONITOR_OPTION, "IMS.");
    lk().set(TP_PROGRAM_SW, 'X');
    lk().set(TRANSACTION_ID, "'ABXPR'");
    lk().set(DATABASE_OPTION, "DL1.");
    lk().set(IMS_INSERT_SW, 'X');  // ALT-PCB-SW
    lk().set(BLOCK_REPEAT_COUNT, std::string_view(c.alternates).substr(0, 2));
    lk().set(ALT_MOD_IO_PCB_COUNT, std::string_view(c.alternates).substr(2, 2));
    lk().set(BLOCK_INDEX, "00");  // IO-PCB-COUNT
    lk().set(PSB_NAME, "ABXPSB");
    lk().set(FIELD_CLASS_WORD, "X999XYZ");
    design.design('M', "ABXPR", "H2", 0, "ABSSO");  // the block holds the sort's return code
    const std::vector<std::string> got = run(&VKRCX::tpMonitorControl);
    const std::vector<std::string> expected =
        std::vector<std::string>{"VKX6 XP152", "VKX6 XP165", "VKX6 XP137", "VKT5 10 TRANSID X009XYZ = 'ABXPR'",
                                 "VKT5 10 IO-PCB-1-REC-CNT 900300"} +
        c.counters +
        std::vector<std::string>{"VKX8 XC106", "VKX6 XP156", "VKT5 10 PSB-NAME X008 = \"ABXPSB\"", "VKX8 XC107",
                                 "VKT4A XX-DISPLAY-ALL", "VKX6 XP166"};
    EXPECT_EQ(got, expected) << c.alternates;
  }
}

// A batch program without a data base that reaches a VSAM or indexed file
// gets the data-access block its access section uses; one that reaches
// only sequential files does not.
TEST_F(FrameAreas, KeyedFileAccessBringsTheDataAccessBlock) {
  struct Case {
    const char* kind;
    bool block;
  };
  for (const Case& c : {Case{"VI", true}, Case{"RR", true}, Case{"IS", true}, Case{"SE", false}}) {
    initialRecords();
    batch();
    lk().setNum(ACCESS_TABLE_COUNT, 2);
    lk().set(ACCESS_ENTRY.entry(2, 193).part(192, 2), c.kind);
    const std::vector<std::string> got = run(&VKRCX::tpMonitorControl);
    const bool block = std::find(got.begin(), got.end(), "VKX6 XP156") != got.end();
    EXPECT_EQ(block, c.block) << c.kind;
  }
}

// An APPC conversation's statements and access section set and test the
// data-access block too: a batch program that holds one gets it.
TEST_F(FrameAreas, AppcConversationBringsTheDataAccessBlock) {
  for (const char sw : {'X', ' '}) {
    initialRecords();
    batch();
    lk().set(APPC_SW, sw);
    const std::vector<std::string> got = run(&VKRCX::tpMonitorControl);
    const bool block = std::find(got.begin(), got.end(), "VKX6 XP156") != got.end();
    EXPECT_EQ(block, sw == 'X') << "APPC-SW '" << sw << "'";
  }
}

// A batch message program (option RI "BMP") runs the IMS message loop,
// whose access section tests DMSXX-ROUTINE: it gets the data-access block
// without a data-base access; another batch IMS program does not.
TEST_F(FrameAreas, BatchMessageProgramGetsTheDataAccessBlock) {
  for (const char* kind : {"BMP", "DLI"}) {
    initialRecords();
    batch();
    lk().set(TP_MONITOR_OPTION, "IMS.  ");
    lk().set(DATABASE_OPTION, "DL1.");
    design.design('M', "ABXPR", "RI", 0, kind);
    const std::vector<std::string> got = run(&VKRCX::tpMonitorControl);
    const bool block = std::find(got.begin(), got.end(), "VKX6 XP156") != got.end();
    EXPECT_EQ(block, std::string_view(kind) == "BMP") << kind;
  }
}

TEST_F(FrameAreas, RbNoKeepsTheIdmsAreaSwitchesOut) {
  for (const char* rb : std::vector<const char*>{"NO", "YES", nullptr}) {
    initialRecords();
    batch();
    lk().set(DATABASE_OPTION, "IDMS.");
    lk().set(IDMS_RECORD_SW, 'X');  // DBL-ACCESS-SW
    if (rb) design.design('M', "ABXPR", "RB", 0, rb);
    design.design('M', "ABXPR", "B2", 0, "CUSTREC");
    design.design('L', "CUSTREC", "P1", 0, "DB");
    design.design('L', "CUSTREC", "R7", 0, "CUST-AREA");
    design.design('L', "CUSTREC", "R7", 1, "ORDER-AREA");
    const std::vector<std::string> got = run(&VKRCX::tpMonitorControl);
    const bool switches = std::find(got.begin(), got.end(), "VKT4A XX-AREA-SWITCH") != got.end();
    EXPECT_EQ(switches, rb == nullptr || std::string_view(rb) != "NO") << (rb ? rb : "none");
    if (switches) {
      EXPECT_NE(std::find(got.begin(), got.end(), "VKT5 10 CUST-AREA-SW X001"), got.end());
      EXPECT_NE(std::find(got.begin(), got.end(), "VKT5 10 ORDER-AREA-SW X001"), got.end());
      EXPECT_EQ(lk().text(IDMS_AREA_COUNT), "002");
      EXPECT_EQ(trimRight(lk().text(IDMS_AREA_ENTRY.entry(2, 68))),
                padded("ORDER-AREA", 30) + padded("CUSTREC", 8) + "UPDATE");
    }
  }
}

TEST_F(FrameAreas, ProgramAreasFromX2RecordsWithTheirComments) {
  batch();
  design.design('M', "ABXPR", "X2", 0, "**COUNTERS OF THE RUN");
  design.design('M', "ABXPR", "X2", 1, "10READ-COUNT                    900500");
  const std::vector<std::string> got = run(&VKRCX::programAreas);
  ASSERT_GE(got.size(), 3u) << ::testing::PrintToString(got);
  EXPECT_EQ(got[0], "VKT4 ABWPR    - PROGRAM AREAS");
  EXPECT_EQ(std::count(got.begin(), got.end(), "VKT1A COUNTERS OF THE RUN"), 1) << ::testing::PrintToString(got);
  EXPECT_NE(std::find_if(got.begin(), got.end(), [](const std::string& s) { return s.starts_with("VKU8 10 READ-COUNT"); }),
            got.end());
}

TEST_F(FrameAreas, NoX2OrX3RecordsNoProgramAreas) {
  batch();
  design.design('M', "ABXPR", "X3", 0, "SCMAIN-LINE");
  design.design('M', "ABXPR", "X3", 1, "99NOT-A-LEVEL");
  const std::vector<std::string> got = run(&VKRCX::programAreas);
  EXPECT_EQ(std::count_if(got.begin(), got.end(), [](const std::string& s) { return s.starts_with("VKT4 "); }), 0);
}

TEST_F(FrameAreas, TimeStampSplitIntoItsParts) {
  batch();
  lk().set(ITEM_LEVEL_NAME, "05UPDATED");
  lk().set(FIELD_CLASS_WORD, "TSTAMP ");
  design.write(lk());
  CallRecorder recorder({"VKT5"});
  VKRCX& p = program<VKRCX>("VKRCX");
  p.perform(records.params(), [&p] { p.timestampSplit(); });
  std::vector<std::string> got;
  for (const RecordedCall& c : recorder.calls()) got.push_back(describe(c));
  const std::vector<std::string> expected = {
      "VKT5 05 UPDATED X026",     "VKT5 05 UPDATED-FULL  RE",  "VKT5 06 UPDATED-YR X004", "VKT5 06 FILLER X001",
      "VKT5 06 UPDATED-MO X002",  "VKT5 06 FILLER X001",      "VKT5 06 UPDATED-DY X002", "VKT5 06 FILLER X001",
      "VKT5 06 UPDATED-HR X002",  "VKT5 06 FILLER X001",      "VKT5 06 UPDATED-MN X002", "VKT5 06 FILLER X001",
      "VKT5 06 UPDATED-SC X002",  "VKT5 06 FILLER X001",      "VKT5 06 UPDATED-MS X006"};
  EXPECT_EQ(got, expected);
  EXPECT_EQ(lk().text(SAVED_PICTURE_CODE), "TSTAMP ");  // TSTAMP-PICTURE
  EXPECT_EQ(lk().text(FIELD_CLASS_WORD)[0], 'X');
}

TEST_F(FrameAreas, EndOfWorkingStorageMarkerOnlyWithTheStandardOverhead) {
  for (const char* overhead : {"Y", "N"}) {
    initialRecords();
    batch();
    lk().set(BEGIN_STORAGE_OPTION, overhead);
    const std::vector<std::string> got = run(&VKRCX::endOfWorkingStorage);
    if (std::string_view(overhead) == "Y")
      EXPECT_EQ(got, (std::vector<std::string>{"VKT4A XXXXX-END-STORAGE",
                                               "VKT5 10 FILLER X030 = !WORKING-STORAGE ENDS HERE!"}));
    else
      EXPECT_TRUE(got.empty());
  }
}

TEST_F(FrameAreas, LinkageSectionByProgramKind) {
  // A batch program without PSB, parameter area or data base: no header.
  batch();
  run(&VKRCX::linkageSection);
  EXPECT_TRUE(sourceTexts().empty());

  // An online CICS program without what-to-pass module.
  initialRecords();
  onlineCics();
  const std::vector<std::string> got = run(&VKRCX::linkageSection);
  const std::vector<std::string> texts = sourceTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(trimRight(texts[0]), "LINKAGE SECTION.");
  EXPECT_EQ(trimRight(texts[1]), "01  DFHCOMMAREA PIC X(500).");
  EXPECT_EQ(lk().text(X4_BANNER_SW), "X");  // LINKAGE-WRITTEN-SW
}


// The second special site's linkage items (blocks, parameter lists, TWA):
// for its scratchpad programs and for every program whose data base brings
// no PCB masks.
TEST_F(FrameAreas, SecondSiteItemsUnlessPcbMasksTakeTheirPlace) {
  for (const char* database : {"NONE.", "DL1."}) {
    initialRecords();
    onlineCics();
    setenv("VRX_SITE_VALUE_2", "SCRATCH SITE", 1);
    lk().set(SITE_OPTION, "SCRATCH SITE");
    lk().set(DATABASE_OPTION, database);
    design.design('M', "ABXPR", "S1", 0, "PASSED");
    lk().set(GEN_PROGRAM_NAME, "ABXPR");
    const std::vector<std::string> got = run(&VKRCX::linkageSection);
    unsetenv("VRX_SITE_VALUE_2");
    const bool expected = std::string_view(database) == "NONE.";
    const auto texts = sourceTexts();
    EXPECT_EQ(std::count(got.begin(), got.end(), "VKX6 XP168"), expected ? 1 : 0) << database;
    EXPECT_EQ(std::count_if(got.begin(), got.end(),
                            [](const std::string& c) {
                              return c.starts_with("VKT5") && c.find("PARMLIST-PASSED-BAR B008") != std::string::npos;
                            }),
              expected ? 1 : 0)
        << database << ::testing::PrintToString(got);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "COPY TLATWA."), expected ? 1 : 0) << database;
  }
}

TEST_F(FrameAreas, PcbMasksAndUsingEntriesOfARepeatedPcb) {
  batch();
  lk().set(DATABASE_OPTION, "DL1.");
  design.design('M', "ABXPR", "R8", 0, padded("ABHCD", 32) + "03");
  design.write(lk());
  CallRecorder recorder({"VKT4A", "VKX6"});
  VKRCX& p = program<VKRCX>("VKRCX");
  p.perform(records.params(), [&p] { p.pcbLines("300"); });
  std::vector<std::string> got;
  for (const RecordedCall& c : recorder.calls()) got.push_back(describe(c));
  EXPECT_EQ(got, (std::vector<std::string>{"VKT4A ABKCD-PCB-01", "VKX6 XP184", "VKT4A ABKCD-PCB-02", "VKX6 XP184",
                                           "VKT4A ABKCD-PCB-03", "VKX6 XP184"}));

  p.perform(records.params(), [&p, this] {
    lk().set(LINE_AREA_CODE, '3');
    p.pcbLines("200");
  });
  std::vector<std::string> entries = sourceTexts();
  EXPECT_EQ(entries, (std::vector<std::string>{"ABKCD-PCB-01", "ABKCD-PCB-02", "ABKCD-PCB-03"}));
}

// The USING entries of the alternate PCBs: one per counted area, none for
// a count of "00" (the linkage section then has no such area either).
TEST_F(FrameAreas, AlternatePcbUsingEntriesByTheirCount) {
  struct Case {
    const char* count;
    std::vector<std::string> entries;
  };
  const Case cases[] = {{"00", {}}, {"02", {"ALT-IO-PCB-AREA-01", "ALT-IO-PCB-AREA-02"}}};
  for (const Case& c : cases) {
    initialRecords();
    batch();
    lk().set(DATABASE_OPTION, "DL1.");
    design.design('M', "ABXPR", "R8", 0, padded("ABHCD", 32) + "01");
    design.write(lk());
    GeneratedSource src(dir, lk());
    lk().set(IMS_INSERT_SW, 'X');           // ALT-PCB-SW
    lk().set(BLOCK_REPEAT_COUNT, c.count);  // ALT-IO-PCB-COUNT
    VKRCX& p = program<VKRCX>("VKRCX");
    p.perform(records.params(), [&p, this] {
      lk().set(LINE_AREA_CODE, '3');
      p.pcbLines("340");
    });
    std::vector<std::string> got;
    for (const SourceLine& l : src.lines(lk())) got.emplace_back(trim(l.text()));
    EXPECT_EQ(got, c.entries) << c.count;
  }
}

// A batch DL/I program with a PCB has a linkage section: its header stands
// before the masks. The IO-PCB block of VKRCX4 marks itself done in the byte
// that keeps names as they are; the masks after it take their prefix again.
TEST_F(FrameAreas, BatchDliPcbMasksStandUnderTheLinkageHeaderWithTheirPrefix) {
  batch();
  lk().set(DATABASE_OPTION, "DL1.");
  lk().set(TP_MONITOR_OPTION, "IMS.  ");
  lk().set(TP_ACCESS_SW, 'X');
  design.design('M', "ABXPR", "R8", 0, padded("ABHCD", 32) + "01");
  design.write(lk());
  CallRecorder recorder({"VKX6", "VKTA", "VKT1C"});
  VKRCX& p = program<VKRCX>("VKRCX");
  p.perform(records.params(), [&p] { p.linkageSection(); });
  const std::vector<std::string> texts = sourceTexts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(trimRight(texts[0]), "LINKAGE SECTION.");
  ASSERT_FALSE(recorder.callsOf("VKX6").empty());
  EXPECT_EQ(trimRight(recorder.callsOf("VKX6")[0].records->linkage().text(MEMBER_NAME)), "XP153");
  EXPECT_EQ(lk().ch(NAME_PREFIX_OFF_SW), ' ');
}

TEST_F(FrameAreas, NoPcbLinesForOtherDataBaseWords) {
  batch();
  lk().set(DATABASE_OPTION, "DL1DB2.");
  design.design('M', "ABXPR", "R8", 0, padded("ABHCD", 32) + "03");
  design.write(lk());
  CallRecorder recorder({"VKT4A", "VKX6", "VKT5"});
  VKRCX& p = program<VKRCX>("VKRCX");
  p.perform(records.params(), [&p] {
    for (std::string_view mode : {"300", "310", "200"}) p.pcbLines(mode);
  });
  EXPECT_TRUE(recorder.calls().empty());
  EXPECT_TRUE(sourceTexts().empty());
}

}  // namespace
}  // namespace vrx::test
