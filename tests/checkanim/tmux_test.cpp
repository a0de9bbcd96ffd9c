// VRXAN in a real terminal: tmux runs it, the answers are keys sent to the
// pane, and the screen is read back from the pane.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "common/text.h"
#include "platform/files/files.h"
#include "platform/process/process.h"
#include "tests/support/run_tool.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {
namespace fs = std::filesystem;

// Runs VRXAN in a tmux server of its own. The helpers all address the session "vrxan", so a test
// must start its session under that name before it uses them.
class TmuxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto found = process::findOnPath("tmux", false);
    // A skip leaves SetUp here and the test body does not run, but TearDown still does, with tmux_
    // empty.
    if (!found) GTEST_SKIP() << "tmux is not installed";
    tmux_ = *found;
    // A private socket keeps this server apart from the user's own, so that kill-server in
    // TearDown ends no other session.
    socket_ = "vrxan-test-" + std::to_string(::getpid());
    const fs::path app = dir.path() / "c" / "APP";
    fs::create_directories(app);
    std::ofstream out(app / "PAYROLL.$$$");
    for (const char* l : {"       IDENTIFICATION DIVISION.", "       PROGRAM-ID. PAYROLL.",
                          "       PROCEDURE DIVISION.", "           STOP RUN."})
      out << l << '\n';
    settings_ = {{"VRX_DRIVE_C", (dir.path() / "c").string()},
                 {"PATH", std::string(VRX_BIN_DIR) + ":" + std::getenv("PATH")},
                 {"VRX_LIBRARY_PATH", VRX_BIN_DIR},
                 {"VRX_COMMAND_LOG", dir.file("command.log")},
                 {"VRX_SCREEN_CODEPAGE", ""},
                 {"TERM", "xterm"}};
  }
  void TearDown() override {
    if (!tmux_.empty()) tmux({"kill-server"});
  }

  ToolRun tmux(std::vector<std::string> args, bool startsServer = false) {
    // These options belong to tmux itself and must stand before the command name. The empty
    // configuration keeps the user's settings from changing the outcome.
    args.insert(args.begin(), {"-L", socket_, "-f", "/dev/null"});
    return runTool(tmux_, args, settings_, "", dir.path().string(), startsServer);
  }
  // "-S -" reads from the start of the history, so lines that have scrolled off the 30 rows are
  // returned as well.
  std::string screen() { return tmux({"capture-pane", "-p", "-S", "-", "-t", "vrxan"}).output; }
  // Wait (up to ten seconds) until the pane shows `text`.
  bool waitFor(std::string_view text) {
    // The history is searched too, so a text shown earlier matches at once; wait only for words
    // that have not appeared yet.
    for (int i = 0; i < 200; ++i) {
      if (screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  std::string paneValue(const char* format) {
    const std::string out = tmux({"display-message", "-p", "-t", "vrxan", format}).output;
    // Keeps the first line; without a newline, find gives npos and substr returns the whole
    // output.
    return out.substr(0, out.find('\n'));
  }
  bool waitForEnd() {
    for (int i = 0; i < 200; ++i) {
      // A dead pane can be queried only while remain-on-exit keeps it, so the test must set that
      // option first.
      if (paneValue("#{pane_dead}") == "1") return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  TempDir dir;
  std::string tmux_, socket_;
  std::map<std::string, std::string> settings_;
};

TEST_F(TmuxTest, AnswersAreSingleKeysInATerminal) {
  // The same layout as VrxanTest::record: 9 option characters, 88 for the path and a blank run
  // mode, 98 in all.
  const std::string record = padded("G3  1Y 00", 9) + padded("C:\\APP\\PAYROLL.CBL", 88) + " ";
  ASSERT_EQ(tmux({"new-session", "-d", "-s", "vrxan", "-x", "100", "-y", "30", "-c", dir.path().string(),
                  std::string(VRX_BIN_DIR) + "/VRXAN", record},
                 /*startsServer=*/true)
                .status,
            0);
  // Has to be set before VRXAN ends; otherwise the pane would close with it and the last screen
  // would be lost.
  tmux({"set-option", "-t", "vrxan", "remain-on-exit", "on"});
  ASSERT_TRUE(waitFor("Do you wish to continue with animation ? Yes/No")) << screen();
  // One key, no Enter: "x" gets the reminder, "y" goes on.
  tmux({"send-keys", "-t", "vrxan", "x"});
  ASSERT_TRUE(waitFor("Please enter Y or N")) << screen();
  tmux({"send-keys", "-t", "vrxan", "y"});
  ASSERT_TRUE(waitFor("Press Enter to end the animation.")) << screen();
  tmux({"send-keys", "-t", "vrxan", "Enter"});
  ASSERT_TRUE(waitFor("Do you wish to Reanimate ? Yes/No")) << screen();
  tmux({"send-keys", "-t", "vrxan", "n"});
  ASSERT_TRUE(waitForEnd()) << screen();

  // Read after the program has ended, so this one capture holds the boxes of the whole run, the
  // exit box included.
  const std::string shown = screen();
  for (const char* text : {"\u2551 Check process starting please wait \u2551",
                           "\u2551 Checking complete.                              \u2551",
                           "\u2551 Animate process starting please wait \u2551",
                           "\u2551 EXITING THE ANIMATOR PLEASE WAIT \u2551"})
    EXPECT_NE(shown.find(text), std::string::npos) << text << "\n" << shown;
  // Compares the whole log: one check and one animation, so the "n" to the last question started
  // nothing more.
  EXPECT_EQ(files::readLines(dir.file("command.log")),
            (std::vector<std::string>{"COBOL PAYROLL.G$$,NUL,NUL,NUL, DIRECTIVES\"PAYROLL.D$$\";",
                                      "ANIMATE C:\\APP\\PAYROLL"}));
}

}  // namespace
}  // namespace vrx::test
