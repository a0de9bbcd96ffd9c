// VKSGX's DL/I checkpoint and restart routines: the entry test they share,
// X9-RESET-WS, X9-CHECKPOINT and X9-RESTART with the length moves and the
// DL/I call in its CALL and high-level forms.
#include <fstream>

#include "platform/process/process.h"
#include "tests/frame/system_routines_fixture.h"

namespace vrx::test {
namespace {

using Lines = std::vector<std::pair<std::size_t, std::string>>;

// Drives the checkpoint and restart steps of VKSGX with small setup helpers and compares the
// logged events and the COBOL or EXEC DLI lines they produce. imsProgram() chooses monitor and
// data base, checkpoint() asks for the checkpoint record, area() adds save areas, and run()
// performs the steps. imsProgram() sets the area count to zero, so it has to come after
// initialRecords() and before area(). Events hold the section headings, length moves and member
// calls; the DL/I call itself is found in the generated source.
class DliRoutines : public SystemRoutinesTest {
 protected:
  DliRoutines() { imsProgram("DL1."); }
  // The data base value picks the form of the call in these tests: "DL1." leads to CALL 'CBLTDLI',
  // "HLPI." to EXEC DLI.
  void imsProgram(const char* database) {
    lk().set(TP_MONITOR_OPTION, "IMS.");
    lk().set(DATABASE_OPTION, database);
    lk().set(GNAME_PREFIX, "ABGPR");
    lk().set(LINE_AREA_CODE, '2');
    lk().setNum(CHKP_AREA_COUNT, 0);
  }
  void area(int n, std::string_view length, std::string_view name) {
    lk().set(CHKP_AREA_LENGTH.entry(n, 35), length);
    lk().set(CHKP_AREA_NAME.entry(n, 35), name);
    // The count is only ever raised, so entries may be filled in any order. A blank name still
    // counts as an entry, which the blank first area case relies on.
    if (lk().num(CHKP_AREA_COUNT) < n) lk().setNum(CHKP_AREA_COUNT, n);
  }
  void checkpoint() {
    lk().set(TP_RECORD_SW, 'X');
    lk().set(CHKP_ID_VALUE, "!CHKP0001!");
  }
  // Runs the checkpoint step (and the restart step when it goes on).
  bool run() {
    bool more = false;
    VKSGX& p = vksgx();
    // Both steps run in one perform on the same object, so the restart step starts from what the
    // checkpoint step left. A false result means the entry test failed, and the restart step is
    // skipped.
    p.perform(records.params(), [&] {
      more = p.checkpointRoutine();
      if (more) p.restartRoutine();
    });
    return more;
  }
  Lines written() {
    return placed(source.lines(lk()));
  }
};

TEST_F(DliRoutines, EntryTestTpMonitorAndDataBase) {
  struct Case {
    const char* tp;
    const char* database;
    const char* second;
    bool dli;
  };
  // Both the monitor and a data base must fit. A blank or IDMS monitor fails even with DL1., while
  // under IMS or CICS either data base option is enough: IDMS. with HLPIDB2. as the second passes,
  // IDMS. twice does not.
  const std::vector<Case> cases = {
      {"", "DL1.", "", false},          {"IDMS.", "DL1.", "", false},      {"IMS.", "IDMS.", "IDMS.", false},
      {"IMS.", "DL1.", "", true},       {"CICS.", "HLPI.", "", true},      {"IMS.", "DB2.", "", true},
      {"CICS.", "IDMS.", "HLPIDB2.", true}, {"IMS.", "SQL.", "DLIDB2.", true}, {"CICS.", "DL1DB2.", "", true},
  };
  for (const Case& c : cases) {
    initialRecords();
    events.clear();
    lk().set(TP_MONITOR_OPTION, c.tp);
    lk().set(DATABASE_OPTION, c.database);
    lk().set(DATABASE_OPTION_COPY, c.second);  // SECOND-DATABASE-OPTION
    // Set in every row, so the reset section shows up even where the entry test fails. No row asks
    // for a checkpoint or restart record, so nothing else may follow it.
    lk().set(WS_COPY_SW, 'X');                 // RS-OPTION-SW
    EXPECT_EQ(run(), c.dli) << c.tp << c.database << c.second;
    // The reset section comes with the RS option, DL/I or not.
    EXPECT_EQ(events, std::vector<std::string>{"S SCX9-RESET-WS"}) << c.tp << c.database << c.second;
  }
}

TEST_F(DliRoutines, CallFormWithTwoAreas) {
  checkpoint();
  // A blank length stands for 100: this area is moved as 00100, the next one as 00250, and the
  // larger of the two becomes the maximum.
  area(1, "", "WNAME-SAVE-1");
  area(2, "250", "GNAME-SAVE-2");
  EXPECT_TRUE(run());
  EXPECT_EQ(events, (std::vector<std::string>{
                        "S SCX9-CHECKPOINT",
                        statement("M ", "!CHKP0001!", "DMSXX-CHKP-ID"),
                        statement("M", "00100", "DMSXX-CHKP-LENGTH-AREA1"),
                        statement("M", "00250", "DMSXX-CHKP-LENGTH-AREA2"),
                        statement("M", "00250", "DMSXX-CHKP-LENGTH-MAX"),
                        "XP823/NOHLPI.",
                        "VKT9",
                    }));
  const Lines expected = {
      // The delimiters are the quote of an OS program, the apostrophe.
      {12, "CALL 'CBLTDLI' USING"}, {16, "ABWPR-CHKP"},   {16, "IO-PCB-AREA"},
      {16, "DMSXX-CHKP-LENGTH-MAX"},  {16, "DMSXX-CHKP-ID"}, {16, "DMSXX-CHKP-LENGTH-AREA1"},
      {16, "ABWPR-SAVE-1"},           {16, "DMSXX-CHKP-LENGTH-AREA2"}, {16, "ABGPR-SAVE-2."}};
  const Lines out = written();
  EXPECT_EQ(out, expected);
  // The filled-in length is stored back in the table: entry 1 was blank before the run.
  EXPECT_EQ(lk().text(CHKP_AREA_LENGTH), "00100");
  EXPECT_EQ(lk().text(CHKP_LENGTH_MAX), "00250");
  EXPECT_EQ(lk().ch(SENTENCE_END), '.');
  EXPECT_EQ(lk().ch(LINE_AREA_CODE), '2');
  EXPECT_EQ(lk().text(CONDITION_DEPTH), "00");

  // The call passes the COBOL checker.
  const std::string path = dir.file("CHKP.CBL");
  {
    std::ofstream cbl(path);
    cbl << "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. CHKP.\n       DATA DIVISION.\n"
           "       WORKING-STORAGE SECTION.\n";
    // Each operand of the call needs a data item here, or cobc rejects the program for an
    // undefined name. A new operand in the expected lines therefore needs an entry in this list
    // too.
    for (const char* item : {"ABWPR-CHKP PIC X(4)", "IO-PCB-AREA PIC X(40)", "DMSXX-CHKP-LENGTH-MAX PIC 9(5)",
                             "DMSXX-CHKP-ID PIC X(8)", "DMSXX-CHKP-LENGTH-AREA1 PIC 9(5)", "ABWPR-SAVE-1 PIC X(100)",
                             "DMSXX-CHKP-LENGTH-AREA2 PIC 9(5)", "ABGPR-SAVE-2 PIC X(250)"})
      cbl << "       01 " << item << ".\n";
    cbl << "       PROCEDURE DIVISION.\n";
    for (const auto& [column, text] : out) cbl << std::string(column - 1, ' ') << text << "\n";
    cbl << "           GOBACK.\n";
  }
  EXPECT_EQ(process::run({"/usr/bin/cobc", "-fsyntax-only", path}), 0);
}

TEST_F(DliRoutines, HighLevelCheckpointForms) {
  struct Case {
    const char* name;
    int areas;  // entries named A1.. (0: none; -1: one entry with a blank name)
    Lines lines;
  };
  Lines six = {{12, "EXEC DLI SYMCHKP"}, {20, "ID(DMSXX-CHKP-ID)"}};
  // Stops at six although the last case defines seven areas: the seventh must be dropped, and
  // END-EXEC. follows LENGTH6.
  for (int i = 1; i <= 6; ++i) {
    const std::string d(1, char('0' + i));
    six.emplace_back(20, "AREA" + d + "(ABWPR-A" + d + ")");
    six.emplace_back(20, "LENGTH" + d + "(DMSXX-CHKP-LENGTH-AREA" + d + ")");
  }
  six.emplace_back(12, "END-EXEC.");
  // The area count picks the verb, not the names: with no entries it is CHKP, with one blank entry
  // it is already SYMCHKP, though no AREA line is written.
  const std::vector<Case> cases = {
      {"no areas", 0, {{12, "EXEC DLI CHKP"}, {14, "ID(DMSXX-CHKP-ID)"}, {12, "END-EXEC."}}},
      {"blank first area", -1, {{12, "EXEC DLI SYMCHKP"}, {20, "ID(DMSXX-CHKP-ID)"}, {12, "END-EXEC."}}},
      {"seven areas", 7, six},
  };
  for (const Case& c : cases) {
    initialRecords();
    events.clear();
    GeneratedSource src(dir, lk());
    imsProgram("HLPI.");
    checkpoint();
    if (c.areas < 0) area(1, "", "");
    // The digit is built from a single character, so this works for up to nine areas. With -1 the
    // loop doesn't run and the blank entry stays alone.
    for (int i = 1; i <= c.areas; ++i) area(i, "", "WNAME-A" + std::string(1, char('0' + i)));
    run();
    const Lines out = placed(src.lines(lk()));
    EXPECT_EQ(out, c.lines) << c.name;
    // Must stop the test here: with fewer than two events the unsigned size() - 2 below would wrap
    // round and index far outside the vector.
    ASSERT_GE(events.size(), 2u) << c.name;
    EXPECT_EQ(events[events.size() - 2], "XP823/HLPI.") << c.name;
  }
}

TEST_F(DliRoutines, NameClassStep) {
  struct Case {
    const char* name;
    char itSubscript;
    bool pcb;  // JNAME of a PCB line with its prefix pending
    const char* result;
  };
  // IT is replaced only as a whole word, so IT-OTHER stays. A class word gives way to its
  // five-character prefix and the rest of the name is kept: JNAME-AREA becomes ABJPR-AREA. BNAME
  // takes just the first five characters of its ten-character value, and XNAME is left alone.
  const std::vector<Case> cases = {
      {"IT", 'Y', false, "Q-IT-Q-SUB"},
      {"IT", ' ', false, "ABWPR-CURRENT-ROW"},
      {"IT-OTHER", 'Y', false, "IT-OTHER"},
      {"JNAME-AREA", ' ', false, "ABJPR-AREA"},
      {"JNAME-AREA", ' ', true, "ABJPC-AREA"},
      {"GNAME-AREA", ' ', true, "ABGPR-AREA"},
      {"BNAME-AREA", ' ', false, "ABBNM-AREA"},
      {"YNAME-AREA", ' ', false, "ABYPR-AREA"},
      {"XNAME-AREA", ' ', false, "XNAME-AREA"},
      {"ABXPR-PLAIN", ' ', false, "ABXPR-PLAIN"},
  };
  for (const Case& c : cases) {
    initialRecords();
    imsProgram("DL1.");
    lk().set(JNAME_PREFIX, "ABJPR");
    lk().set(YNAME_PREFIX, "ABYPR");
    lk().set(BNAME_VALUE, "ABBNMXXXXX");
    lk().set(IT_SUBSCRIPT_SW, c.itSubscript);
    lk().set(IT_NAME, "ABWPR-CURRENT-ROW");
    lk().set(PCB_PREFIX, "ABZPC");
    // With both switches on, JNAME gets ABJPC, which differs from the PCB prefix ABZPC in the
    // third letter, instead of its usual ABJPR.
    if (c.pcb) {
      lk().set(XP_RECORD_SW, 'X');  // PCB-PREFIX-SW
      lk().set(XP_PCB_SW, 'X');     // PCB-JNAME-SW
    }
    lk().set(SUBST_WORD, c.name);  // OPERAND-NAME-WORK
    perform(&VKSGX::nameClassStep);
    EXPECT_EQ(trimRight(lk().text(SUBST_WORD)), c.result) << c.name;
    EXPECT_TRUE(lk().blank(JNAME_SEEN_SW)) << c.name;
    EXPECT_TRUE(lk().blank(XP_PCB_SW)) << c.name;
    // The pending prefix is used up by the JNAME row but outlives the GNAME row, which doesn't
    // take it; the other PCB switch is cleared in both.
    EXPECT_EQ(lk().ch(XP_RECORD_SW), c.pcb && std::string(c.name).starts_with("G") ? 'X' : ' ') << c.name;
  }
}

TEST_F(DliRoutines, LengthsCompareAsCharactersAfterJustification) {
  checkpoint();
  // As typed, "900" would sort above "1000" because 9 is greater than 1. Filled to five digits,
  // 00900 is below 01000, so area 3 must win.
  area(1, "900", "ABWPR-X");
  area(2, "100", "ABWPR-Y");
  area(3, "1000", "ABWPR-Z");
  run();
  // Events 0 and 1 are the section and the id move; the lengths follow from 2 on, one for each
  // area, and then the maximum. With three areas the maximum is event 5, with two it is event 4.
  EXPECT_EQ(events[2], statement("M", "00900", "DMSXX-CHKP-LENGTH-AREA1"));
  EXPECT_EQ(events[4], statement("M", "01000", "DMSXX-CHKP-LENGTH-AREA3"));
  EXPECT_EQ(events[5], statement("M", "01000", "DMSXX-CHKP-LENGTH-MAX"));
  EXPECT_EQ(written().back(), (std::pair<std::size_t, std::string>{16, "ABWPR-Z."}));

  // Only 900 and 100: the largest is 00900.
  initialRecords();
  events.clear();
  imsProgram("DL1.");
  checkpoint();
  area(1, "100", "ABWPR-Y");
  area(2, "900", "ABWPR-X");
  run();
  EXPECT_EQ(events[4], statement("M", "00900", "DMSXX-CHKP-LENGTH-MAX"));
}

TEST_F(DliRoutines, ResetSectionWithoutCheckpointRecord) {
  lk().set(WS_COPY_SW, 'X');
  // True although no checkpoint is written: the result tells that DL/I is in use, not that lines
  // were produced.
  EXPECT_TRUE(run());
  EXPECT_EQ(events, (std::vector<std::string>{"S SCX9-RESET-WS"}));
  EXPECT_TRUE(written().empty());
}

TEST_F(DliRoutines, RestartRoutine) {
  // The "1B" block alone.
  lk().set(XP610_SW, 'X');
  lk().set(XP610_OPERAND_1, "ABWPR-FIRST");
  lk().set(XP610_OPERAND_2, "ABWPR-SECOND");
  std::string operands;
  onStandIn = [&](const LoggedCall& c, const GenLinkage& l) {
    // The callback runs for other calls too, so the member name picks out the one whose operands
    // count.
    if (c.program == "VKX7" && l.text(MEMBER_NAME).starts_with("XP610"))
      operands = std::string(trimRight(l.text(MISC2_VALUE))) + " " + std::string(trimRight(l.text(MISC3_VALUE)));
  };
  EXPECT_TRUE(run());
  EXPECT_EQ(events, (std::vector<std::string>{"XP610"}));
  EXPECT_EQ(operands, "ABWPR-FIRST ABWPR-SECOND");
  EXPECT_TRUE(written().empty());

  // A restart record without a checkpoint record: no areas, CALL form;
  // the id ends the sentence before the section's exit paragraph.
  initialRecords();
  events.clear();
  {
    // The enclosing block ends this output before the next one is set up on the same directory and
    // records.
    GeneratedSource src(dir, lk());
    imsProgram("DL1.");
    lk().set(RESTART_RECORD_SW, 'X');
    run();
    // With no areas there is no default length to fall back on, so the maximum is moved as 00000.
    EXPECT_EQ(events, (std::vector<std::string>{"S SCX9-RESTART", statement("M", "00000", "DMSXX-CHKP-LENGTH-MAX"),
                                                "XP796/NOHLPI.", "VKT9"}));
    const Lines out = placed(src.lines(lk()));
    EXPECT_EQ(out, (Lines{{12, "CALL 'CBLTDLI' USING"},
                          {16, "ABWPR-XRST"},
                          {16, "IO-PCB-AREA"},
                          {16, "DMSXX-CHKP-LENGTH-MAX"},
                          {16, "DMSXX-XRST-ID."}}));
  }

  // High-level form, one area.
  initialRecords();
  events.clear();
  GeneratedSource src(dir, lk());
  imsProgram("HLPI.");
  lk().set(RESTART_RECORD_SW, 'X');
  area(1, "20", "WNAME-A1");
  run();
  EXPECT_EQ(events.back(), "VKT9");
  // Counted from the end, because the number of length moves ahead of the member call depends on
  // the areas.
  EXPECT_EQ(events[events.size() - 2], "XP796/HLPI.");
  const Lines out = placed(src.lines(lk()));
  EXPECT_EQ(out, (Lines{{12, "EXEC DLI XRST"},
                        {20, "MAXLENGTH(DMSXX-CHKP-LENGTH-MAX)"},
                        {20, "ID(DMSXX-CHKP-ID)"},
                        {20, "AREA1(ABWPR-A1)"},
                        {20, "LENGTH1(DMSXX-CHKP-LENGTH-AREA1)"},
                        {12, "END-EXEC."}}));
}

}  // namespace
}  // namespace vrx::test
