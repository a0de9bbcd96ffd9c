/*
 * Finds a program, starts it directly with an argument vector, waits for it and turns its end into
 * one number. A command text is logged, split at blanks and handed to run, which looks the program
 * up along PATH, ignores keyboard interrupts in this process while the tool runs and puts the old
 * handling back afterwards. Separate helpers find plain files, expand a fixed set of variables and
 * log a tool's own start. PATH and the settings are read afresh on each call.
 */
#include "platform/process/process.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "common/text.h"
#include "platform/console/console.h"

extern char** environ;

namespace vrx::process {
namespace fs = std::filesystem;

namespace {

bool endsWithNoCase(std::string_view text, std::string_view tail) {
  // `tail` must be given in upper case, since only the text is folded.
  return text.size() >= tail.size() && upper(text.substr(text.size() - tail.size())) == tail;
}

bool isRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isExecutable(const std::string& path) {
  return isRegularFile(path) && ::access(path.c_str(), X_OK) == 0;
}

std::vector<std::string> pathFolders() {
  std::vector<std::string> out;
  const char* path = std::getenv("PATH");
  if (!path) return out;
  std::string_view rest(path);
  while (true) {
    const auto colon = rest.find(':');
    const auto dir = rest.substr(0, colon);
    // An empty entry, as in "/bin::/usr/bin", is skipped rather than taken as the current folder.
    if (!dir.empty()) out.emplace_back(dir);
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return out;
}

std::optional<std::string> findProgram(const std::string& name) {
  if (name.find('/') != std::string::npos) {
    if (isExecutable(name)) return name;
    return std::nullopt;
  }
  for (const auto& dir : pathFolders())
    for (const auto& variant : nameVariants(name)) {
      // Folder order comes before variant order: for "ANIMATE", "ANIMATE.CMD" in the first folder
      // wins over a plain "ANIMATE" in the second.
      const std::string candidate = dir + "/" + variant;
      if (isExecutable(candidate)) return candidate;
    }
  return std::nullopt;
}

void appendLine(const char* setting, std::string_view line) {
  const char* file = std::getenv(setting);
  if (!file || !*file) return;
  if (FILE* f = std::fopen(file, "a")) {
    std::fwrite(line.data(), 1, line.size(), f);
    std::fputc('\n', f);
    std::fclose(f);
  }
}

}  // namespace

std::vector<std::string> splitAtBlanks(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

std::vector<std::string> nameVariants(std::string_view name) {
  std::vector<std::string> out{std::string(name)};
  if (endsWithNoCase(name, ".EXE") || endsWithNoCase(name, ".CMD")) {
    out.emplace_back(name.substr(0, name.size() - 4));
  } else if (name.find('.') == std::string_view::npos) {
    out.push_back(std::string(name) + ".EXE");
    out.push_back(std::string(name) + ".CMD");
  }
  return out;
}

std::optional<std::string> findOnPath(std::string_view name, bool currentFirst) {
  std::vector<std::string> dirs;
  if (currentFirst) {
    std::error_code ec;
    const auto cwd = fs::current_path(ec);
    if (!ec) dirs.push_back(cwd.string());
  }
  for (auto& d : pathFolders()) dirs.push_back(std::move(d));
  for (const auto& dir : dirs)
    for (const auto& variant : nameVariants(name)) {
      const std::string candidate = (dir == "/" ? std::string() : dir) + "/" + variant;
      // Being a regular file is enough here; execute permission is asked for only by findProgram.
      if (isRegularFile(candidate)) return candidate;
    }
  return std::nullopt;
}

int run(const std::vector<std::string>& argv) {
  if (argv.empty()) return -1;
  const auto program = findProgram(argv[0]);
  if (!program) {
    console::error("VRX: cannot start " + argv[0] + ": no such program along PATH");
    return -1;
  }
  std::vector<char*> args;
  // The pointers borrow the strings of `argv`, which outlive the spawn; the closing null marks the
  // end of the vector.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  // As a command processor does: the tool gets the keyboard's interrupts,
  // the waiting program does not.
  struct sigaction ignore {
  }, oldInt{}, oldQuit{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &oldInt);
  sigaction(SIGQUIT, &ignore, &oldQuit);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  // Ignored signals stay ignored across an exec, so without this reset the tool would inherit
  // SIG_IGN and Ctrl-C would not end it by default.
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGQUIT);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);

  // Output still buffered here is written first, so it comes before whatever the tool prints.
  std::fflush(nullptr);
  pid_t pid = 0;
  // The error number is the return value, not errno, hence strerror(err) below.
  const int err = posix_spawn(&pid, program->c_str(), nullptr, &attr, args.data(), environ);
  posix_spawnattr_destroy(&attr);
  int result = -1;
  if (err != 0) {
    console::error("VRX: cannot start " + *program + ": " + std::strerror(err));
  } else {
    int status = 0;
    pid_t r;
    do {
      r = ::waitpid(pid, &status, 0);
    } while (r < 0 && errno == EINTR);
    // Exit status 3 gives 3; an end by signal 9 gives 137.
    if (r == pid) result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  // Reached after a failed start too, so the caller's signal handling comes back either way.
  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  return result;
}

int runCommand(std::string_view text, const std::optional<std::string>& lastArgument) {
  std::string logged(trimRight(text));
  // No blank is put between the two: "EDIT " with "a b" logs "EDIT a b", while the vector holds
  // "EDIT" and "a b".
  if (lastArgument) logged = std::string(trimRight(std::string(text) + *lastArgument));
  appendLine("VRX_COMMAND_LOG", logged);
  auto argv = splitAtBlanks(text);
  if (lastArgument) argv.push_back(*lastArgument);
  return run(argv);
}

std::string expandToolVariables(std::string_view text) {
  static constexpr std::string_view kNames[] = {"$XDBDIR", "$IMSDIR", "$CICS"};
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    bool replaced = false;
    if (text[i] == '$') {
      for (auto name : kNames) {
        if (text.substr(i, name.size()) != name) continue;
        const char* value = std::getenv(std::string(name.substr(1)).c_str());
        // Leaving with `replaced` still false copies the "$" as it stands, and the scan goes on
        // after it.
        if (!value) break;
        out += value;
        i += name.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) out += text[i++];
  }
  return out;
}

std::string logToolStart(std::string_view tool, int argc, char** argv) {
  std::error_code ec;
  std::string line = std::string(tool) + " cwd=" + fs::current_path(ec).string() + " args=";
  // Brackets keep argument bounds visible: "a b" and "c" are logged as "[a b] [c]".
  for (int i = 1; i < argc; ++i) line += std::string(i > 1 ? " " : "") + "[" + argv[i] + "]";
  appendLine("VRX_TOOL_LOG", line);
  return line;
}

}  // namespace vrx::process
