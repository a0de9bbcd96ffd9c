// VRXP1: the front end to the CICS product's own preprocessor. The first
// call loads the product's two libraries and calls its preprocessor
// program (chosen by the option word that follows VRXP1 in the checker's
// directives, DFHQD200 when there is none) with the check file's name;
// every later call asks that program for lines, drops the DFHAID and
// DFHBMSCA COPY lines and the lines it marks for dropping (X'02' in column
// 6), adds the CICS library call (a sentence) after the PROCEDURE DIVISION
// USING header (after END DECLARATIVES when declaratives follow it), and
// tags each line with the X4-line classification.
//
// The product is loaded only from its configured folder (CICS, else
// "C:\MFCICS" through the drive mapping), only from absolute paths, and
// only under its library names and its six program names; anything else
// ends the check with a message naming what could not be loaded.
#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "common/text.h"
#include "platform/console/console.h"
#include "platform/loader/loader.h"
#include "platform/loader/program.h"
#include "platform/process/paths.h"
#include "preproc/common/interface.h"
#include "preproc/common/x4_lines.h"

namespace vrx {

namespace {

constexpr std::size_t kPassWidth = 75;
constexpr std::string_view kProgramNames[] = {"DFH00O00 ", "DFH00200 ", "DFHQDO00 ",
                                              "DFHQD200 ", "DFHQX200 ", "DFHQXO00 "};

bool contains(std::string_view line, std::string_view text) {
  return line.find(text) != std::string_view::npos;
}

std::string_view firstWordOf(std::string_view text) { return text.substr(0, text.find(' ')); }

[[noreturn]] void notLoaded(std::string_view name, std::string_view why) {
  console::error("PROGRAM NOT FOUND: " + std::string(name) + " - " + std::string(why));
  std::exit(3);
}

}  // namespace

class VRXP1 final : public Program {
 public:
  VRXP1() {
    (void)wsBegins_;
    (void)wsEnds_;
  }

  int16_t enter(Params params) override {
    const pp::PpCall call(params);
    char& function = params[0][0];
    if (call.firstCall()) {
      checkFileName_ = pp::replaceExtension(call.line(), "$$$");
      if (!loaded_) {
        loaded_ = true;
        cicsEnded_ = false;
        passFunction_ = function;
        passLine_ = checkFileName_.substr(0, kPassWidth);
        loadCicsPrograms();
        function = passFunction_;
      }
      call.setFirstStatus();
    } else {
      nextLine(call, function);
    }
    call.blankIdentification();
    return returnCode_;
  }

 private:
  void loadCicsPrograms() {
    const char* cics = std::getenv("CICS");
    const std::string directory = padded(cics ? cics : "C:\\MFCICS", 80);
    const std::string folder(firstWordOf(directory));
    std::string tail = padded(trimLeft(loader::programOptions("VRXP1")), 209);
    std::string program = "DFHQD200";
    for (std::string_view name : kProgramNames)
      if (tail.compare(0, name.size(), name) == 0) program = std::string(firstWordOf(name));
    programName_ = folder + "\\" + program;
    const std::string prepLibrary = folder + "\\DFHPRPRC.LBR";
    const std::string cicsLibrary = folder + "\\DFHCICS.LBR";

    // The product's folder on this host, absolute.
    const auto host = paths::hostPath(folder);
    if (!host || !std::filesystem::path(*host).is_absolute())
      notLoaded(prepLibrary, "the CICS folder \"" + folder + "\" is not an absolute path");
    hostFolder_ = *host;
    callLibrary(prepLibrary);
    callLibrary(cicsLibrary);
    callCicsProgram();
  }

  // The product's file `name` (in its folder) on this host.
  std::string hostFile(std::string_view name) const {
    return hostFolder_ + "/" + std::string(name.substr(paths::fileNameStart(name)));
  }

  // Calling a library name loads it, so that its programs can be called.
  void callLibrary(const std::string& name) {
    const std::string base = name.substr(paths::fileNameStart(name));
    if (Program* p = loader::findLoaded(base)) {
      returnCode_ = p->enter({});
      return;
    }
    std::string why;
    if (!loader::loadLibraryFile(hostFile(name), &why)) notLoaded(name, why);
    Program* p = loader::findLoaded(base);
    returnCode_ = p ? p->enter({}) : 0;
  }

  void callCicsProgram() {
    const std::string base = programName_.substr(paths::fileNameStart(programName_));
    if (!program_) program_ = loader::findLoaded(base);
    if (!program_) {
      std::string why = "not in the CICS product's libraries";
      if (loader::loadLibraryFile(hostFile(programName_), &why)) program_ = loader::findLoaded(base);
      if (!program_) notLoaded(programName_, why);
    }
    std::array<Area, 2> params{Area(&passFunction_, 1), Area(passLine_.data(), passLine_.size())};
    returnCode_ = program_->enter(params);
  }

  void nextLine(const pp::PpCall& call, char function) {
    if (insertCall_) {
      insertCall_ = false;
      call.setLine(pp::cicsLibraryCallLine());
      call.setLineCode(pp::kCode1);
      x4_.statementColumn = 0;
      return;
    }
    std::string cicsLine(pp::kLineWidth, ' ');
    const std::string input(call.line().substr(0, kPassWidth));
    const bool held = heldLine_.has_value();
    if (held) {
      cicsLine = *heldLine_;  // the line the call went before
      heldLine_.reset();
    }
    while (!held && !cicsEnded_) {
      passFunction_ = function;
      passLine_ = input;
      callCicsProgram();
      if (passLine_[5] == '\x00') {
        cicsEnded_ = true;  // the product's programs are done with
        break;
      }
      if (contains(passLine_, "DFHAID") && contains(passLine_, "COPY")) continue;
      if (contains(passLine_, "DFHBMSCA.") && contains(passLine_, "COPY")) continue;
      if (passLine_[5] == '\x02') continue;
      const auto place = callPlace_.next(passLine_);
      if (place == pp::LibraryCallPlace::Place::BeforeThisLine) {
        heldLine_ = padded(passLine_, pp::kLineWidth);
        call.setLine(pp::cicsLibraryCallLine());
        call.setLineCode(pp::kCode1);
        x4_.statementColumn = 0;
        return;
      }
      insertCall_ = place == pp::LibraryCallPlace::Place::AfterThisLine;
      cicsLine = padded(passLine_, pp::kLineWidth);
      break;
    }
    call.setColumn(x4_.statementColumn);
    if (cicsEnded_) {
      call.setLine({});
      call.setLineCode(pp::kEndOfSource);
      return;
    }
    if (cicsLine.compare(0, 2, "X4") == 0 || cicsLine.compare(72, 2, "X4") == 0) {
      call.setLineCode(pp::classifyX4Line(cicsLine, x4_, pp::X4Rule::Column75NotX));
    } else {
      if (pp::isEndStorageMarker(cicsLine)) x4_.endStorageSeen = true;
      call.setLineCode(pp::kCode1);
      x4_.statementColumn = 0;
    }
    call.setLine(cicsLine);
  }

  const char wsBegins_[28] = "WORKING-STORAGE BEGINS HERE";
  std::string checkFileName_ = std::string(pp::kLineWidth, ' ');
  std::string programName_;
  std::string hostFolder_;
  Program* program_ = nullptr;
  char passFunction_ = '\x00';
  std::string passLine_ = std::string(kPassWidth, ' ');
  bool loaded_ = false;
  bool cicsEnded_ = false;
  bool insertCall_ = false;
  std::optional<std::string> heldLine_;  // the line the call goes before
  pp::LibraryCallPlace callPlace_;
  pp::X4State x4_;
  int16_t returnCode_ = 0;
  const char wsEnds_[26] = "WORKING-STORAGE ENDS HERE";
};

VRX_PROGRAM(VRXP1, VRXP1);

}  // namespace vrx
