// The DL/I PSB statements ("1P" schedule, "1T" terminate, "1C" checkpoint)
// in the statement translator: EXEC DLI under HLPI, the PSB name alone
// under IMS, the call of the DL/I interface with its UIB test elsewhere.
#include "tests/translate/vkt9_fixture.h"

namespace vrx::test {
namespace {

class Vkt9DliSchedule : public Vkt9Test {
 protected:
  Vkt9DliSchedule() {
    writeDesign();
    lk().set(WNAME_PREFIX, "ABWPR");
    lk().set(DATABASE_OPTION, "DL1.");
    lk().set(TP_MONITOR_OPTION, "NONE.");
    lk().set(CONDITION_DEPTH, "00");
  }
  void run(std::string_view code, std::string_view operand = {}) {
    calls.clear();
    lk().set(SENTENCE_END, ".");
    dispatch(std::string(code) + std::string(operand));
  }
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const auto& [column, text] : written()) out.push_back(text);
    return out;
  }
  std::vector<std::string> steps() const { return writerSteps(true); }
};

TEST_F(Vkt9DliSchedule, HlpiWritesExecDliCommands) {
  lk().set(DATABASE_OPTION, "HLPI.");
  struct Case {
    std::string code, operand;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"1P", "PSBX", {"EXEC DLI", "SCHEDULE PSB(PSBX)", "END-EXEC."}},
      {"1T", "", {"EXEC DLI", "TERMINATE", "END-EXEC."}},
      {"1C", "CHK1", {"EXEC DLI", "CHECKPOINT ID('CHK1')", "END-EXEC."}},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    run(c.code, c.operand);
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
  }
  // The command one step deeper than EXEC DLI and END-EXEC.
  const auto lines = written();
  std::vector<std::string> got;
  for (const auto& [column, text] : lines) got.push_back(text);
  EXPECT_EQ(got, expected);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_GT(lines[1].first, lines[0].first);
  EXPECT_EQ(lines[2].first, lines[0].first);
}

TEST_F(Vkt9DliSchedule, ImsGetsThePsbNameOnly) {
  lk().set(TP_MONITOR_OPTION, "IMS.  ");
  run("1P", "PSBX");
  EXPECT_EQ(steps(), (std::vector<std::string>{"* ESTABLISH PSB", "MOVE \"PSBX\" TO ABWPR-PSB-NAME"}));
  run("1T");
  EXPECT_EQ(steps(), (std::vector<std::string>{"* TERMINATE PSB"}));
  EXPECT_TRUE(texts().empty());  // no call of the DL/I interface
}

TEST_F(Vkt9DliSchedule, BatchCallWithTheUibTestAndThePcbAddress) {
  lk().set(DIALECT_OPTION, "COBOL-II.");
  run("1P", "PSBX");
  EXPECT_EQ(texts(), (std::vector<std::string>{"CALL 'CBLTDLI' USING", "ABWPR-PCB", "ABWPR-PSB-NAME",
                                               "ADDRESS OF DLIUIB",
                                               "SET ADDRESS OF XX-PCB-POINTERS TO LCP-WS-ADDR-PNTR."}));
  EXPECT_EQ(steps(), (std::vector<std::string>{"* ESTABLISH PSB", "MOVE \"PSBX\" TO ABWPR-PSB-NAME",
                                               "MOVE \"1P\" TO DMSXX-STATUS", "PERFORM G-ACC-ERRORS", "ELSE",
                                               "MOVE UIBPCBAL TO LCP-WS-ADDR-COMP"}));
  // Only the last line ends the sentence: the move before the call does not.
  for (const TranslatorCall& c : callsOf("VKV1")) EXPECT_EQ(c.sentenceEnd, " ") << c.operand1;
}

TEST_F(Vkt9DliSchedule, CheckpointEndsTheSentenceWithItsErrorPerform) {
  lk().set(SITE_OPTION, "ALT-DLI-SITE.");
  run("1C", "CHK1");
  EXPECT_EQ(texts(), (std::vector<std::string>{"CALL 'DLIALT01' USING", "ABWPR-CHKP"}));
  EXPECT_EQ(steps(), (std::vector<std::string>{"* TAKE CHECKPOINT", "MOVE \"1C\" TO DMSXX-STATUS",
                                               "PERFORM G-ACC-ERRORS"}));
  ASSERT_EQ(callsOf("VKV8").size(), 1u);
  EXPECT_EQ(callsOf("VKV8")[0].sentenceEnd, ".");
}

}  // namespace
}  // namespace vrx::test
