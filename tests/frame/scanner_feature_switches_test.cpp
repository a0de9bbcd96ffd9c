// VKR1E: feature switches, checkpoint areas and the date and time edit
// formats that select the edit routines.
#include "tests/frame/scanner_fixture.h"

namespace vrx::test {
namespace {

// The switches under test are only ever set by most statements, not reset, so a test clears them
// wherever it checks more than one statement against the same switch.
class FeatureSwitches : public ScannerTest {
 protected:
  FeatureSwitches() {
    readingUnder('M', "X3");
    design.write(lk());
  }
};

TEST_F(FeatureSwitches, DateAndTimeFormats) {
  struct Case {
    char type;
    const char* code;
    const char* operand1;
    const char* operand2;
    char date;
    char time;
  };
  const Case cases[] = {
      {'M', "MV", "A", "DDMMMYY", 'X', ' '},     {'M', "MV", "A", "HHMMSSP", ' ', 'X'},
      {'M', "MV", "A", "YYMMDD MORE", 'X', ' '}, {'M', "MV", "A", "MMDDYYYY", ' ', ' '},
      {'M', "MV", "A", "MMMYR", 'X', ' '},       {'F', "MV", "A", "HHMM", ' ', 'X'},
      {'I', "MV", "A", "MMDDYY", ' ', ' '},      {'G', "MV", "ACCEPT-DATE", "B", 'X', ' '},
      {'K', "MV", "ACCEPT-TIME", "B", ' ', 'X'}, {'M', "DO", "X9-DATE", "", 'X', ' '},
      {'I', "MV", "TBTXX-DAY", "B", 'X', ' '},   {'M', "MV", "A", "TBTXX", 'X', ' '},
      {'M', "MV", "A", "B", ' ', ' '},
  };
  for (const Case& c : cases) {
    // A switch left from the case before would hide a format that no longer sets it, and would
    // fail the cases that expect blanks.
    lk().clear(DATE_EDIT_SW);
    lk().clear(TIME_EDIT_SW);
    readingUnder(c.type, "X3");
    scan(c.code, c.operand1, c.operand2);
    EXPECT_EQ(lk().ch(DATE_EDIT_SW), c.date) << c.type << " " << c.operand1 << " " << c.operand2;
    EXPECT_EQ(lk().ch(TIME_EDIT_SW), c.time) << c.type << " " << c.operand1 << " " << c.operand2;
  }
}

// The same MV, which has no date or time operand, is scanned under both option values, so the edit
// switches can come only from the DB2 option.
TEST_F(FeatureSwitches, Db2SqlSetsBothEditSwitches) {
  lk().set(DATABASE_OPTION, "DB2.");
  lk().set(DLI_OPTION_SW, 'Y');  // DB2-SQL-OPTION
  scan("MV", "A", "B");
  EXPECT_TRUE(lk().blank(DATE_EDIT_SW)) << "Y needs the HLPI switch";
  lk().set(DLI_OPTION_SW, 'X');
  scan("MV", "A", "B");
  EXPECT_EQ(lk().ch(DATE_EDIT_SW), 'X');
  EXPECT_EQ(lk().ch(TIME_EDIT_SW), 'X');
}

// The same three codes set their switches under IMS in the next test; here the monitor option
// alone suppresses them.
TEST_F(FeatureSwitches, CheckpointInABatchProgramSetsNothing) {
  lk().set(TP_MONITOR_OPTION, "BATCH");
  scan("1C", "CHKP-ID", "X");
  scan("1R", "A");
  scan("1B", "A", "B");
  EXPECT_TRUE(lk().blank(TP_RECORD_SW));
  EXPECT_TRUE(lk().blank(RESTART_RECORD_SW));
  EXPECT_TRUE(lk().blank(XP610_SW));
}

// A 1C statement opens a list of areas that continuation lines fill and the next coded statement
// closes. The steps build on each other, since the table and the identifier must survive the later
// statements.
TEST_F(FeatureSwitches, CheckpointAreasOfAnImsProgram) {
  lk().set(TP_MONITOR_OPTION, "IMS.");
  // An explicit zero, so that the 7 expected below counts this test's lines only.
  lk().setNum(CHKP_AREA_COUNT, 0);
  scan("1C", "CHKP-ID", "1234567890ABC");
  EXPECT_EQ(lk().ch(TP_RECORD_SW), 'X');
  // A field of 40 characters laid over the identifier and what follows it: operand 1 in 30
  // positions, then the first 10 characters of operand 2, which drops the ABC.
  EXPECT_EQ(trimRight(lk().text(Field{CHKP_ID_VALUE.rec, CHKP_ID_VALUE.off, 40, Enc::Text})),
            padded("CHKP-ID", 30) + "1234567890");
  // Eight lines are offered and seven kept, so AREA-8 with length 800 is dropped. Entries are 35
  // characters apart, and the length stands left-justified in five of them.
  for (int n = 1; n <= 8; ++n) scan("  ", "AREA-" + std::to_string(n), std::to_string(100 * n));
  EXPECT_EQ(lk().num(CHKP_AREA_COUNT), 7);
  EXPECT_EQ(trimRight(lk().text(CHKP_AREA_NAME.entry(7, 35))), "AREA-7");
  EXPECT_EQ(lk().text(CHKP_AREA_LENGTH.entry(7, 35)), "700  ");
  // Any coded statement will do here; it ends the list, which shows in the blank pending switch.
  scan("MV", "A", "B");
  EXPECT_TRUE(lk().blank(CHKP_AREA_PENDING_SW));

  scan("1C", "OTHER-ID", "X");  // the second changes nothing
  EXPECT_EQ(trimRight(lk().text(CHKP_ID_VALUE)), "CHKP-ID");
  scan("  ", "AREA-9", "900");
  EXPECT_EQ(lk().num(CHKP_AREA_COUNT), 7);

  scan("1B", "OPERAND-A", "OPERAND-B");
  EXPECT_EQ(lk().ch(XP610_SW), 'X');
  EXPECT_EQ(trimRight(lk().text(XP610_OPERAND_2)), "OPERAND-B");
}

TEST_F(FeatureSwitches, SingleStatementSwitches) {
  // CN works the other way round from the rest: it clears its switch, so the switch has to be on
  // beforehand.
  lk().set(CANCEL_AFTER_CALL_SW, 'X');
  scan("CN", "A");
  EXPECT_TRUE(lk().blank(CANCEL_AFTER_CALL_SW));  // NO-CN-RECORD-SW
  scan("AC", "A");
  EXPECT_EQ(lk().ch(JLLXY_RECORD_SW), 'X');  // AC-RECORD-SW
  scan("TN", "A");
  EXPECT_EQ(lk().ch(XP160_SW), 'X');
  // TN and ?X have separate switches; this makes sure TN did not set the other one too.
  EXPECT_TRUE(lk().blank(XP143_SW));
  scan("?X", "A");
  EXPECT_EQ(lk().ch(XP143_SW), 'X');
  // Has to come before AS, which sets the same switch and would make the blank check fail. No IDMS
  // option is set in this test.
  scan("GX", "A");
  EXPECT_TRUE(lk().blank(ACCEPT_STATUS_SW)) << "GX sets it under IDMS only";
  scan("AS", "A");
  EXPECT_EQ(lk().ch(ACCEPT_STATUS_SW), 'X');  // AS-RECORD-SW
}

}  // namespace
}  // namespace vrx::test
