// Runs that do not finish: a full disk while the run writes, and runs
// killed at any moment. Either way the design's work files stay byte for
// byte as they were, the last good source stays in place, and no half
// file is left for a later run to read.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

namespace fs = std::filesystem;

std::string vrxPath() { return std::string(VRX_BIN_DIR) + "/vrx"; }

std::string contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(folder)) files[e.path().filename().string()] = contents(e.path());
  return files;
}

struct Child {
  pid_t pid = -1;
  int wait() {
    int st = 0;
    ::waitpid(pid, &st, 0);
    return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  }
};

// Starts vrx with its output in `log`; `fileLimit` > 0 caps the size of
// every file it writes (writes past it fail, as on a full disk).
Child startVrx(const std::vector<std::string>& args, const std::string& log, rlim_t fileLimit = 0) {
  Child c;
  c.pid = ::fork();
  if (c.pid == 0) {
    std::freopen(log.c_str(), "w", stdout);
    ::dup2(1, 2);
    if (fileLimit) {
      ::signal(SIGXFSZ, SIG_IGN);
      const rlimit lim{fileLimit, fileLimit};
      ::setrlimit(RLIMIT_FSIZE, &lim);
    }
    ::setenv("VRX_CLOCK", "2026-01-01 12:00:00", 1);
    std::vector<char*> argv{const_cast<char*>("vrx")};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(vrxPath().c_str(), argv.data());
    ::_exit(127);
  }
  return c;
}

int runVrx(const std::vector<std::string>& args, const std::string& log, rlim_t fileLimit = 0) {
  return startVrx(args, log, fileLimit).wait();
}

std::string designLine(int seq, const std::string& text) {
  char digits[12];  // room for any int: the optimiser checks the width
  std::snprintf(digits, sizeof digits, "%05d", seq);
  return " MRLXPR   X3" + std::string(digits) + text;
}

class Reliability : public ::testing::Test {
 protected:
  // A batch design of `statements` statements in the text form, imported.
  void makeDesign(int statements) {
    const fs::path text = dir.path() / "text";
    fs::create_directories(text);
    std::ofstream ab(text / "JLJAB.TXT");
    ab << " MRLXPR   A100000RELIABILITY TEST PROGRAM\n";
    ab << designLine(0, "SCM1-MAINLINE") << '\n';
    for (int n = 1; n < statements; ++n) ab << designLine(n, "DS!STATEMENT " + std::to_string(n) + "!") << '\n';
    std::ofstream(text / "JLLXX.TXT") << "GENERATE       RLXPR\n";
    std::ofstream(text / "LIBRARY.LST") << "*\n";  // the frame's stored members
    for (const char* f : {"JLJAT", "JLJUX", "JLJAR", "JLJEX", "JLJX4", "JLJXR", "JLJAS"})
      std::ofstream(text / (std::string(f) + ".TXT"));
    ab.close();
    ASSERT_EQ(runVrx({"import", text.string(), design()}, dir.file("import.log")), 0) << contents(dir.file("import.log"));
  }
  std::string design() const { return dir.file("design"); }
  // The work files (*.FIL) of the design.
  std::map<std::string, std::string> workFiles() const {
    auto all = snapshot(design());
    std::erase_if(all, [](const auto& kv) { return kv.first.size() < 4 || kv.first.substr(kv.first.size() - 4) != ".FIL"; });
    return all;
  }
  std::vector<std::string> temporaries() const {
    std::vector<std::string> t;
    for (const auto& e : fs::directory_iterator(design()))
      if (e.path().filename().string().find(".tmp") != std::string::npos) t.push_back(e.path().filename());
    return t;
  }
  TempDir dir;
};

TEST_F(Reliability, AFullDiskEndsTheRunWithAFileErrorAndChangesNothing) {
  makeDesign(400);
  ASSERT_EQ(runVrx({"generate", design()}, dir.file("good.log")), 0) << contents(dir.file("good.log"));
  const auto work = workFiles();
  const std::string source = contents(fs::path(design()) / "RLXPR.CBL");
  ASSERT_FALSE(source.empty());
  // Limits that fail the run at different files: the first output written,
  // the middle of the source, just short of the whole source.
  for (rlim_t limit : {rlim_t{64}, rlim_t{4096}, rlim_t{source.size() - 10}}) {
    const std::string log = dir.file("full.log");
    const int status = runVrx({"generate", design()}, log, limit);
    const std::string out = contents(log);
    EXPECT_NE(status, 0) << limit << "\n" << out;
    EXPECT_NE(out.find("VRX FILE ERROR: "), std::string::npos) << limit << "\n" << out;
    EXPECT_NE(out.find(" ended with status 3"), std::string::npos) << limit << "\n" << out;
    EXPECT_EQ(workFiles(), work) << limit;
    EXPECT_EQ(contents(fs::path(design()) / "RLXPR.CBL"), source) << "the last good source stays, limit " << limit;
    EXPECT_EQ(temporaries(), std::vector<std::string>{}) << limit;
  }
}

TEST_F(Reliability, AKilledRunLeavesTheWorkFilesAsTheyWere) {
  makeDesign(8000);
  const auto work = workFiles();
  for (int ms : {0, 5, 20, 60, 150, 400}) {
    Child c = startVrx({"generate", design()}, dir.file("killed.log"));
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    ::kill(c.pid, SIGKILL);
    c.wait();
    EXPECT_EQ(workFiles(), work) << "killed after " << ms << " ms";
  }
  // A later run generates as if nothing had happened and leaves no
  // temporary of the killed runs behind.
  ASSERT_EQ(runVrx({"generate", design()}, dir.file("after.log")), 0) << contents(dir.file("after.log"));
  EXPECT_EQ(workFiles(), work);
  EXPECT_EQ(temporaries(), std::vector<std::string>{});
}

}  // namespace
}  // namespace vrx::test
