// Starting outside tools.
//
// A tool is started with an argument vector and waited for; nothing passes
// through a shell, so no character of a path, a setting or a typed entry can
// change what runs. The command texts the programs build are still what a
// user sees: each is appended to the command log (the file named by the
// setting VRX_COMMAND_LOG) before it is split at blanks into the argument
// vector. A program is found along PATH by its name; a name ending in ".EXE"
// or ".CMD" is also tried without it, and a bare name with them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vrx::process {

// The words of a command text, split at runs of blanks.
std::vector<std::string> splitAtBlanks(std::string_view text);

// The names a program or file is looked for under ("COBOL.EXE" is also
// looked for as "COBOL"; "ANIMATE" also as "ANIMATE.EXE", "ANIMATE.CMD").
std::vector<std::string> nameVariants(std::string_view name);

// Full path of a file found first in the current directory (when
// `currentFirst`) and then in each directory of PATH, in order.
std::optional<std::string> findOnPath(std::string_view name, bool currentFirst);

// Start argv[0] (found along PATH unless it holds a "/") with the argument
// vector and wait for it. Returns its exit status, 128 + signal when a
// signal ended it, or -1 when it could not be started (said on stderr).
int run(const std::vector<std::string>& argv);

// Log `text` (trailing blanks dropped) with `lastArgument` appended, then run
// it: the words of `text`, and `lastArgument` as one argument, blanks
// included, when given.
int runCommand(std::string_view text, const std::optional<std::string>& lastArgument = std::nullopt);

// The variables a shell would have expanded in the command texts, expanded
// by the tools themselves: "$XDBDIR", "$IMSDIR" and "$CICS" take the value
// of the environment variable (the text stays when it is unset).
std::string expandToolVariables(std::string_view text);

// A line for the tools' own log (the file named by VRX_TOOL_LOG): the tool,
// its working folder and its arguments. Also returns the line.
std::string logToolStart(std::string_view tool, int argc, char** argv);

}  // namespace vrx::process
