// The stand-ins for the outside tools the check-and-animate driver starts:
// the COBOL checker, the animator, the two CICS options of the COBOL product
// (their CHECK verb is the checker), the CICS OS/2 region programs, the IMS
// workbench and the database manager. Each logs its arguments and working
// folder (VRX_TOOL_LOG) and says what it stands for; the animator waits for
// Enter, as the user ends an animation. VRX_TOOL_NAME names the tool.
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "platform/console/console.h"
#include "platform/process/paths.h"
#include "platform/process/process.h"
#include "platform/screen/screen.h"
#include "platform/tools/COBOL/checker.h"

namespace {

using vrx::console::display;

std::vector<std::string> arguments(int argc, char** argv, int from) {
  std::vector<std::string> out;
  for (int i = from; i < argc; ++i) out.emplace_back(argv[i]);
  return out;
}

int animate(int argc, char** argv) {
  if (argc < 2) {
    display("ANIMATE stand-in: no program named");
    return 2;
  }
  const auto host = vrx::paths::hostPath(argv[1]);
  display(std::string("ANIMATE stand-in: would animate ") + argv[1] +
          (host && *host != argv[1] ? " (" + *host + ")" : "") +
          (argc > 2 && std::string_view(argv[2]) == "ANALYZE" ? " with ANALYZE" : ""));
  display("Press Enter to end the animation.");
  vrx::screen::waitForEnter();
  return 0;
}

int imsWorkbench(int argc, char** argv) {
  std::string words;
  for (int i = 1; i < argc; ++i)
    words += std::string(i > 1 ? " " : "") + "[" + vrx::process::expandToolVariables(argv[i]) + "]";
  display("WB stand-in: would run " + words);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  constexpr std::string_view tool = VRX_TOOL_NAME;
  vrx::process::logToolStart(tool, argc, argv);
  if (tool == "COBOL") return vrx::checker::runCheck(arguments(argc, argv, 1));
  if (tool == "ANIMATE") return animate(argc, argv);
  if (tool == "WB") return imsWorkbench(argc, argv);
  const bool check = argc > 1 && std::strcmp(argv[1], "CHECK") == 0;
  if ((tool == "PMFCICS" || tool == "PCICSVS") && check)
    return vrx::checker::runCheck(arguments(argc, argv, 2));
  std::string words;
  for (int i = 1; i < argc; ++i) words += std::string(" ") + argv[i];
  display(std::string(tool) + " stand-in: started" + words);
  return 0;
}
