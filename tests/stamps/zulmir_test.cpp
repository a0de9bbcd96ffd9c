// zulmir: prints nothing, ends with exit status 2 whatever its arguments,
// and its built file carries the version string, optimised builds included.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/records_fixture.h"

// Starts programs as child processes and checks their exit status, their captured output and the
// bytes of the built file. Both the zulmir runs and the compiler run go through one helper, which
// sends the child's output to a file in the test's temporary directory and reads it back after the
// child has ended. This declaration has to stay outside the namespaces, or it would name a
// different variable from the C library's.
extern char** environ;

namespace vrx::test {
namespace {

constexpr std::string_view kVersion = "ZUL / MIR 01.05.01, 0000000";

struct Ran {
  int status = -1;  // exit status, -1 when it did not exit normally
  std::string output;  // standard output and standard error together
};

// Start `argv[0]` with an argument vector (no shell), standard input empty.
Ran run(const std::vector<std::string>& args, const TempDir& dir) {
  const std::string outFile = dir.file("output");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The actions run in the order they were added, so descriptor 1 already points to the file here.
  // Added earlier, this one would send standard error to the parent's standard output.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<char*> argv;
  // The pointers borrow from args, which outlives the spawn call. The list must end with a null
  // pointer.
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  Ran ran;
  // A name without a slash, such as "c++", is looked up in PATH; a name with one is used as a
  // path.
  const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return ran;
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  // A child ended by a signal keeps the status -1.
  if (WIFEXITED(wstatus)) ran.status = WEXITSTATUS(wstatus);
  std::ifstream in(outFile, std::ios::binary);
  ran.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return ran;
}

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const std::string kZulmir = std::string(VRX_BIN_DIR) + "/zulmir";

TEST(Zulmir, PrintsNothingAndExitsWithTwo) {
  TempDir dir;
  const std::vector<std::vector<std::string>> argLists = {
      {}, {"-h"}, {"--version"}, {"a", "b", "c"}, {""}, {std::string(5000, 'x')}};
  for (const auto& extra : argLists) {
    std::vector<std::string> args = {kZulmir};
    args.insert(args.end(), extra.begin(), extra.end());
    const Ran ran = run(args, dir);
    EXPECT_EQ(ran.status, 2) << extra.size() << " arguments";
    EXPECT_EQ(ran.output, "") << extra.size() << " arguments";
  }
}

TEST(Zulmir, BuiltFileHoldsTheVersionString) {
  EXPECT_NE(contents(kZulmir).find(kVersion), std::string::npos);
}

TEST(Zulmir, OptimisedStrippedBuildKeepsTheVersionString) {
  TempDir dir;
  const std::string out = dir.file("zulmir-O2");
  const Ran built = run({"c++", "-std=c++20", "-O2", "-s", "-o", out,
                         std::string(VRX_SOURCE_DIR) + "/stamps/zulmir.cpp"}, dir);
  if (built.status == -1) GTEST_SKIP() << "no c++ compiler to build with";
  // The compiler's messages were captured with its output, so a failed build shows them here.
  ASSERT_EQ(built.status, 0) << built.output;
  EXPECT_NE(contents(out).find(kVersion), std::string::npos);
  EXPECT_EQ(run({out, "x"}, dir).status, 2);
}

}  // namespace
}  // namespace vrx::test
