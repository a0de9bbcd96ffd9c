// The run-state store: save and restore of the three areas, the load
// values, and the two lines every call prints.
#include <cstdlib>
#include <string>
#include <vector>

#include "build_stamp.h"
#include "common/linkage.h"
#include "platform/console/console.h"
#include "platform/files/files.h"
#include "platform/loader/loader.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

struct RunState {
  std::string a1 = std::string(25, ' '), a2 = std::string(88, ' '), a3 = std::string(2402, ' ');
};

class RunStateTest : public ::testing::Test {
 protected:
  RunStateTest() {
    unsetenv("VRX_RUNSTATE_LOG");
    loader::resetInstances();  // a fresh load: the images hold their load values
  }
  ~RunStateTest() override {
    loader::callCloseEntries();
    loader::resetInstances();
    unsetenv("VRX_RUNSTATE_LOG");
  }

  int16_t call(RunState& s) {
    const Area areas[] = {Area(s.a1), Area(s.a2), Area(s.a3)};
    return loader::call("VRXVG", Params(areas));
  }

  // Distinct bytes in every position, so a shifted or short copy shows.
  static std::string pattern(std::size_t n, int seed) {
    std::string out(n, ' ');
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<char>(0x21 + (i * 7 + seed) % 90);
    return out;
  }

  // The start line: a blank, then the banner in positions 2-61.
  static std::string startLine() {
    const std::string stamp(kBuildStamp);
    std::string banner(60, ' ');
    banner.replace(0, 13, "VRXVG - VRXVG");      // 1-20
    banner.replace(20, 8, "BEGIN - ");           // 21-28
    banner.replace(28, 11, "COMPILED - ");       // 29-39
    banner.replace(41, 12, stamp.substr(8, 12)); // 42-53, date part
    banner.replace(55, 5, stamp.substr(0, 5));   // 56-60, hh.mm
    return " " + banner;
  }

  TempDir dir;
};

TEST_F(RunStateTest, SaveThenRestoreReturnsTheAreasExactly) {
  RunState saved{pattern(25, 1), pattern(88, 2), "SV" + pattern(2400, 3)};
  RunState caller = saved;
  EXPECT_EQ(call(caller), 0);
  EXPECT_EQ(caller.a3, saved.a3) << "a save leaves the caller's areas alone";

  RunState later;  // another caller's areas, fully different
  later.a1 = pattern(25, 11);
  later.a2 = pattern(88, 12);
  later.a3 = "RS" + pattern(2400, 13);
  EXPECT_EQ(call(later), 0);
  EXPECT_EQ(later.a1, saved.a1);
  EXPECT_EQ(later.a2, saved.a2);
  EXPECT_EQ(later.a3, saved.a3);
  EXPECT_EQ(later.a3.substr(0, 2), "SV");

  // The images stay until the next save.
  RunState again;
  again.a3.replace(0, 2, "RS");
  call(again);
  EXPECT_EQ(again.a1, saved.a1);
  EXPECT_EQ(again.a3, saved.a3);
}

TEST_F(RunStateTest, RestoreWithNothingSavedGivesTheLoadValues) {
  RunState s{pattern(25, 4), pattern(88, 5), "RS" + pattern(2400, 6)};
  call(s);
  EXPECT_EQ(s.a1, "00000" + std::string(20, ' '));
  EXPECT_EQ(s.a2, std::string(88, ' '));
  EXPECT_EQ(s.a3, std::string(2402, ' '));
}

TEST_F(RunStateTest, AnyOtherRequestCopiesNothing) {
  // First save something, so a stray restore would show too.
  RunState saved{pattern(25, 7), pattern(88, 8), "SV" + pattern(2400, 9)};
  call(saved);
  for (std::string code : {"  ", "sv", "RX", "S ", "XS"}) {
    RunState s{pattern(25, 20), pattern(88, 21), code + pattern(2400, 22)};
    const RunState before = s;
    console::Capture out;
    EXPECT_EQ(call(s), 0) << code;
    EXPECT_EQ(s.a1, before.a1) << code;
    EXPECT_EQ(s.a2, before.a2) << code;
    EXPECT_EQ(s.a3, before.a3) << code;
    EXPECT_EQ(out.lines(), (std::vector<std::string>{startLine(), " VRXVG - EOJ"})) << code;
  }
  // ... and the image is still the one saved.
  RunState r;
  r.a3.replace(0, 2, "RS");
  call(r);
  EXPECT_EQ(r.a3, saved.a3);
}

TEST_F(RunStateTest, EveryCallPrintsTheStartAndEndLines) {
  console::Capture out;
  for (const char* code : {"SV", "RS"}) {
    RunState s;
    s.a3.replace(0, 2, code);
    call(s);
  }
  const std::vector<std::string> expected = {startLine(), " VRXVG - EOJ", startLine(), " VRXVG - EOJ"};
  EXPECT_EQ(out.lines(), expected);
  ASSERT_EQ(startLine().size(), 61u);
  EXPECT_EQ(startLine().substr(41, 1), " ") << "positions 40-41 of the banner are blank";
}

TEST_F(RunStateTest, PrintFileIsReopenedForExtendOnLaterCalls) {
  const std::string log = dir.file("runstate.log");
  files::File old(files::Org::LineSequential, 20);
  ASSERT_TRUE(old.open(log, files::OpenMode::Output).ok());
  ASSERT_TRUE(old.write(std::string("FROM AN EARLIER RUN")).ok());
  ASSERT_TRUE(old.close().ok());
  setenv("VRX_RUNSTATE_LOG", log.c_str(), 1);

  console::Capture out;
  RunState s;
  s.a3.replace(0, 2, "SV");
  call(s);
  // Each call closes its print file: the lines are in place on return.
  EXPECT_EQ(files::readLines(log), (std::vector<std::string>{startLine(), " VRXVG - EOJ"}))
      << "the first call of a load replaces the file";
  s.a3.replace(0, 2, "RS");
  call(s);
  call(s);
  EXPECT_EQ(files::readLines(log).size(), 6u) << "later calls extend it";
  EXPECT_EQ(files::readLines(log)[4], startLine());
  EXPECT_TRUE(out.lines().empty()) << "with a print file nothing goes to the console";

  // The close entry with the file already closed ends cleanly.
  EXPECT_EQ(loader::callCloseEntries(), 0);
  EXPECT_EQ(files::readLines(log).size(), 6u);
}

TEST_F(RunStateTest, UnwritablePrintFileLosesOnlyTheLines) {
  setenv("VRX_RUNSTATE_LOG", dir.file("no-such-folder/runstate.log").c_str(), 1);
  RunState s{pattern(25, 1), pattern(88, 2), "SV" + pattern(2400, 3)};
  const RunState saved = s;
  EXPECT_EQ(call(s), 0);
  RunState r;
  r.a3.replace(0, 2, "RS");
  EXPECT_EQ(call(r), 0);
  EXPECT_EQ(r.a2, saved.a2);
  EXPECT_EQ(r.a3, saved.a3);
}

}  // namespace
}  // namespace vrx::test
