// Runs a built executable of the toolset as a user would: an argument
// vector, settings, answers piped to standard input, and its output.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace vrx::test {

struct ToolRun {
  int status = -1;
  std::string output;  // standard output
  std::vector<std::string> lines() const;
};

// Run `program` (a path, or a name in the toolset folder) in `cwd` with the environment of the
// test plus `settings` (an empty value removes the variable), feeding `input` to standard input.
// `withErrors` takes standard error into the output too.
ToolRun runTool(const std::string& program, const std::vector<std::string>& args,
                const std::map<std::string, std::string>& settings, const std::string& input,
                const std::string& cwd, bool discardOutput = false, bool withErrors = false);

}  // namespace vrx::test
