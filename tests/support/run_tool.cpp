/*
 * Starts a program with fork and execve, feeds its standard input through one pipe, collects its
 * output through another until end of file, then takes its exit status.
 */
#include "tests/support/run_tool.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

extern char** environ;

namespace vrx::test {

std::vector<std::string> ToolRun::lines() const {
  std::vector<std::string> out;
  std::size_t start = 0;
  // Output "a\nb" and "a\nb\n" both give two lines; empty output gives none.
  while (start < output.size()) {
    const auto nl = output.find('\n', start);
    out.push_back(output.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return out;
}

ToolRun runTool(const std::string& program, const std::vector<std::string>& args,
                const std::map<std::string, std::string>& settings, const std::string& input,
                const std::string& cwd, bool discardOutput, bool withErrors) {
  // A program that ends without reading its input then makes write fail instead of killing the
  // test process.
  std::signal(SIGPIPE, SIG_IGN);
  const std::string path =
      program.find('/') != std::string::npos ? program : std::string(VRX_BIN_DIR) + "/" + program;
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (!settings.count(entry.substr(0, entry.find('=')))) env.push_back(entry);
  }
  for (const auto& [k, v] : settings)
    if (!v.empty()) env.push_back(k + "=" + v);
  // From here on envp and argv point into path, env and argCopy, so these must not grow or change
  // before execve.
  std::vector<char*> envp, argv{const_cast<char*>(path.c_str())};
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> argCopy = args;
  for (auto& a : argCopy) argv.push_back(a.data());
  argv.push_back(nullptr);

  int in[2], out[2];
  if (::pipe(in) != 0 || ::pipe(out) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(in[0], 0);
    if (discardOutput) {
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 1);
      ::dup2(null, 2);
    } else {
      ::dup2(out[1], 1);
      if (withErrors) ::dup2(out[1], 2);
    }
    ::close(in[1]);
    ::close(out[0]);
    ::close(out[1]);
    // _exit skips the exit handlers and buffered output copied from the test process. Status 126
    // tells that the folder could not be entered, 127 that the program could not be started.
    if (::chdir(cwd.c_str()) != 0) _exit(126);
    ::execve(path.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  (void)!::write(in[1], input.data(), input.size());
  ::close(in[1]);
  ToolRun run;
  char buf[4096];
  ssize_t n;
  while ((n = ::read(out[0], buf, sizeof buf)) > 0) run.output.append(buf, n);
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A program ended by a signal gives -1.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace vrx::test
