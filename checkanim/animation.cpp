// The animation step: one pass starts the tool that runs the program under
// the animator in the environment the target chooses (the animator, the
// CICS OS/2 region, the two CICS options, the IMS region emulator).
#include <unistd.h>

#include <cstdlib>

#include "checkanim/vrxan.h"
#include "common/text.h"
#include "platform/process/paths.h"
#include "platform/process/process.h"
#include "platform/screen/screen.h"

namespace vrx {

void VRXAN::buildAnimateCommand() {
  std::string command = "ANIMATE  " + record_.substr(9, 60);
  // The path without the extension of its file name.
  const std::size_t pathAt = 9;
  const std::size_t nameAt = paths::fileNameStart(trimRight(command.substr(pathAt)));
  const std::size_t stop = command.find('.', pathAt + nameAt);
  if (stop != std::string::npos) command.replace(stop, std::string::npos, command.size() - stop, ' ');
  command = padded(command, 77);
  if (analyzeOption() == 'Y') command.replace(69, 8, "ANALYZE ");
  animateCommand_ = squeezeBlanks(command).substr(0, animateCommand_.size());
}

void VRXAN::runAnimation() {
  if (target() == '1') {
    // The CICS OS/2 system folder becomes current for the rest of the run.
    const char* cicsys = std::getenv("CICSYS");
    returnCode_ = cicsys ? 0 : -1;
    const std::string folder = cicsys && *cicsys ? std::string(cicsys) : "C:\\CICS120\\OS2QTR";
    if (const auto host = paths::hostPath(folder)) (void)!::chdir(host->c_str());
    for (std::string_view region : {"MCSTAR01.EXE", "FAAOMPSI.EXE", "MCICSRUN.CMD"}) {
      findOnPath(region);
      if (searchStatus_ != 0) continue;
      const std::string program(region.substr(0, region.find('.')));
      process::runCommand(program + " /Q /Q /D-V124(ANIM) ");
      return;
    }
    showCicsStartError();
    return;
  }
  if (target() == '0' && database() != '2') {
    process::runCommand(animateCommand_);
  } else if (target() == '2') {
    process::runCommand("PMFCICS ANIMATE");
  } else if (target() == '3') {
    process::runCommand("PCICSVS ANIMATE");
  } else if (target() == '4' || target() == '0') {
    askImsEntry();
    // The entry is one argument, whatever it holds.
    process::runCommand("WB RUN $IMSDIR\\PCIMS ADVANIMS ", std::string(trimRight(imsEntry_)));
  }
}

void VRXAN::askImsEntry() {
  screen::clearScreen();
  showImsEntry();
  screen::prompt("=> ");
  imsEntry_ = screen::enterAt(8, 4, imsEntry_.size());
}

}  // namespace vrx
