// EXEC CICS and EXEC SQL in the statement translator: the option lines
// from the continuation lines, the copied "8X" lines, the sentence end of
// END-EXEC, and the SQL text up to its "QQ" record.
#include "tests/translate/vkt9_block.h"

namespace vrx::test {
namespace {

class Vkt9Exec : public Vkt9Block {
 protected:
  Vkt9Exec() { lk().set(CONDITION_DEPTH, "00"); }
};

TEST_F(Vkt9Exec, CicsCommandEndsItsSentenceBeforeAParagraph) {
  lk().set(TP_MONITOR_OPTION, "CICS. ");
  statements({st("EC", "RETURN"), st("  ", "TRANSID", "NAME"), st("  ", "X", "ADR"), st("  ", "PTR"),
              st("  ", "LENGTH", "LENGTH"), st("  ", "N"), st("  ", "NOHANDLE"), st("PG", "0200")});
  dispatchAll(0, 1);
  Lines code;
  for (const auto& line : written())
    if (line.second.find("CICS OPERATION") == std::string::npos && line.second.find_first_not_of("*- ") != std::string::npos)
      code.push_back(line);
  EXPECT_EQ(code, (Lines{{12, "EXEC CICS RETURN"},
                         {16, "TRANSID (NAME)"},
                         {16, "SET (ADDRESS OF PTR)"},
                         {16, "LENGTH (LENGTH OF N)"},
                         {16, "NOHANDLE"},
                         {16, "END-EXEC."}}));
  EXPECT_EQ(lk().text(LINE_AREA_CODE), "2");
}

// A command whose words stand on the 8X lines: "EXEC CICS" alone, then
// the lines as written, one step further in, then END-EXEC.
TEST_F(Vkt9Exec, BlankCommandIsExecCicsAloneBeforeItsCopiedLines) {
  lk().set(TP_MONITOR_OPTION, "CICS. ");
  statements({st("EC"), "8XRETURN TRANSID (NAME)", "8XCOMMAREA (AREA)", st("CT")});
  dispatchAll(0, 1);
  Lines code;
  for (const auto& line : written())
    if (line.second.find("CICS OPERATION") == std::string::npos && line.second.find_first_not_of("*- ") != std::string::npos)
      code.push_back(line);
  EXPECT_EQ(code, (Lines{{12, "EXEC CICS"}, {16, "RETURN TRANSID (NAME)"}, {16, "COMMAREA (AREA)"}, {16, "END-EXEC"}}));
}

// The command takes columns 3-32; its options stand on the lines after it.
// Text past column 32 is reported, naming the statement, not dropped.
TEST_F(Vkt9Exec, TextPastTheCommandIsADesignError) {
  lk().set(TP_MONITOR_OPTION, "CICS. ");
  statements({st("EC", "RETURN TRANSID (NAME)", "COMMAREA (AREA)"), st("CT")});
  dispatchAll(0, 1);
  std::string all;
  for (const auto& line : written()) all += line.second + " ";
  EXPECT_NE(all.find("FORCED COBOL ERROR EC RETURN TRANSID (NAME): TEXT PAST COLUMN 32 IS NO OPTION LINE CHECK TARVO SYNTAX"),
            std::string::npos)
      << all;
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
}

TEST_F(Vkt9Exec, OutsideCicsOnlyTheCopiedLines) {
  lk().set(TP_MONITOR_OPTION, "IMS.  ");
  statements({st("EC", "RETURN"), st("  ", "TRANSID", "NAME"), "8X    DISPLAY 'HERE'", st("CT")});
  dispatchAll(0, 1);
  bool copied = false;
  for (const auto& line : written()) {
    EXPECT_EQ(line.second.find("EXEC CICS"), std::string::npos);
    EXPECT_EQ(line.second.find("TRANSID"), std::string::npos);
    if (line.second.find("DISPLAY 'HERE'") != std::string::npos) copied = true;
  }
  EXPECT_TRUE(copied);
}

TEST_F(Vkt9Exec, SqlTextUpToItsEndRecord) {
  statements({st("XQ"), " SELECT A", "XQ DROPPED", " INTO :B", " FROM T", "QQ", st("CT")});
  dispatchAll(0, 1);
  Lines code;
  for (const auto& line : written())
    if (line.second.find("TARVO") == std::string::npos && line.second.find_first_not_of("*- ") != std::string::npos)
      code.push_back(line);
  EXPECT_EQ(code, (Lines{{12, "EXEC SQL"}, {13, "SELECT A"}, {13, "INTO :B"}, {13, "FROM T"}, {12, "END-EXEC"}}));
  // the stored block that follows every SQL statement
  EXPECT_EQ(trimRight(lk().text(MEMBER_NAME)), "XP632");
}

}  // namespace
}  // namespace vrx::test
