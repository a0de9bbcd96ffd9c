// VRXAN main line and exit stage: the command-line record, the names derived
// from the source path, the output drive and folder, the kind marker, and
// the order of the check, animation and exit stages.
#include "checkanim/vrxan.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "common/text.h"
#include "platform/files/line_records.h"
#include "platform/loader/loader.h"
#include "platform/process/paths.h"
#include "platform/screen/screen.h"

namespace vrx {
namespace fs = std::filesystem;

namespace {
constexpr std::size_t kPathWidth = 88;
// Results of a failed drive selection and directory change, as the
// operating system gives them; they become the exit code.
constexpr int16_t kInvalidDrive = 15;
constexpr int16_t kPathNotFound = 3;
// The check stage ended without a verdict of the checker.
constexpr int16_t kCheckNotRun = 2;

std::string_view firstWord(std::string_view text) { return text.substr(0, text.find(' ')); }

bool fileExists(std::string_view name) {
  const auto host = paths::hostPath(name);
  std::error_code ec;
  return host && fs::is_regular_file(*host, ec);
}
}  // namespace

VRX_PROGRAM(VRXAN, VRXAN);

int16_t VRXAN::enter(Params) {
  const std::string tail = loader::programOptions("VRXAN");
  recordTooLong_ = trimRight(tail).size() > record_.size();
  record_ = padded(tail, record_.size());
  runMode_ = record_[97];
  if (!selectOutputDrive() || !changeToOutputDirectory()) return returnCode_;
  mainLine();
  exitStage();
  return exitCode();
}

// The exit code tells a script the check's verdict: 0 when the checker
// found no errors, its own non-zero status when it found errors or could
// not check (1 errors; 2 or 3 the source or the preprocessor could not be
// read or loaded), kCheckNotRun when the check stage ended before the
// checker ran (the XDB step could not run, or the user stopped after the
// translator's errors). A run that skipped the check stage (run mode "R")
// ends with 0. The COBWRK and CICSYS lookups no longer make it.
int16_t VRXAN::exitCode() const {
  if (!checkStageRan_) return 0;
  if (!checkStatus_ || *checkStatus_ < 0) return kCheckNotRun;
  return static_cast<int16_t>(std::min(*checkStatus_, 255));
}

int16_t VRXAN::closeEntry() {
  for (files::File* f : {&kindMarkerFile_, &directivesFile_})
    if (f->isOpen()) f->close();
  return returnCode_;
}

std::string VRXAN::sourcePath() const { return std::string(trimRight(record_.substr(9, kPathWidth))); }

// A Linux path relative to the current folder is taken from where the run
// started, before the output folder becomes current.
void VRXAN::makeSourcePathAbsolute() {
  const std::string path = sourcePath();
  if (path.empty() || path[0] == '/' || paths::hasDriveLetter(path)) return;
  std::error_code ec;
  const std::string absolute = (fs::current_path(ec) / path).string();
  if (ec || absolute.size() > kPathWidth) {
    recordTooLong_ = true;  // refused with the invalid-directory screen
    return;
  }
  record_.replace(9, kPathWidth, padded(absolute, kPathWidth));
}

bool VRXAN::selectOutputDrive() {
  makeSourcePathAbsolute();
  // The output folder is the source path up to its last separator.
  std::string work = record_.substr(9, kPathWidth);
  nameStart_ = 0;
  for (std::size_t i = kPathWidth; i > 0; --i) {
    const bool separator = paths::isSeparator(work[i - 1]);
    work[i - 1] = ' ';
    if (separator) {
      nameStart_ = i;  // the name begins after the separator
      break;
    }
  }
  outputDirectory_ = work.substr(0, outputDirectory_.size());
  outputDrive_ = outputDirectory_[0];
  const std::string_view dir = trimRight(outputDirectory_);
  const bool valid = !dir.empty() && (!paths::hasDriveLetter(dir) || paths::driveDirectory(outputDrive_));
  returnCode_ = valid ? 0 : kInvalidDrive;
  if (!valid) refuse("INVALID ANIMATION OUTPUT DRIVE", returnCode_);
  return valid;
}

bool VRXAN::changeToOutputDirectory() {
  const auto host = paths::hostPath(trimRight(outputDirectory_));
  const bool changed = host && ::chdir(host->c_str()) == 0;
  returnCode_ = changed ? 0 : kPathNotFound;
  if (!changed || !derivedNamesAreSafe()) {
    refuse("INVALID ANIMATION OUTPUT DIRECTORY", kPathNotFound);
    return false;
  }
  return true;
}

// Every name the run writes or hands to a tool is derived from the source
// path: each must differ from the source, stay in the output folder and fit
// its field whole; otherwise the run is refused before any file is written.
bool VRXAN::derivedNamesAreSafe() const {
  if (recordTooLong_) return false;
  const std::string source = sourcePath();
  if (source.find(' ') != std::string::npos) return false;
  const std::size_t nameAt = paths::fileNameStart(source);
  const std::string folder = source.substr(0, nameAt ? nameAt - 1 : 0);
  if (folder != trimRight(outputDirectory_)) return false;  // cut to fit
  const std::string name = source.substr(nameAt);
  if (name.empty()) return false;

  struct Derived {
    std::string_view suffix;
    std::size_t width;
  };
  const Derived bySource[] = {{"L$$", 60}, {"$$$", 80}, {"C$$", 80}, {"$S$", 60}};
  for (auto [suffix, width] : bySource) {
    const std::string derived(trimRight(setNameSuffix(source, suffix)));
    if (derived == source || derived.size() > width) return false;
    if (derived.substr(0, nameAt) != source.substr(0, nameAt)) return false;
  }
  // The translated copy of the CICS OS/2 target: the source path cut after
  // the first full stop of its file name, then "O$$".
  if (target() == '1') {
    const std::size_t first = source.find('.', nameAt);
    if (first == std::string::npos || source.substr(0, first + 1) + "O$$" == source) return false;
  }
  const Derived byName[] = {{"D$$", 87}, {"G$$", 60}, {"C$$", 60}, {"$S$", 60}};
  for (auto [suffix, width] : byName) {
    const std::string derived(trimRight(setNameSuffix(name, suffix)));
    if (derived == name || derived.size() > width) return false;
    if (paths::fileNameStart(derived) != 0) return false;
  }
  // The animator is given the first 60 characters, up to the file name's
  // full stop.
  const std::size_t stop = source.find('.', nameAt);
  return stop != std::string::npos && stop <= 60;
}

void VRXAN::refuse(std::string_view firstLine, int16_t exitCode) {
  if (firstLine == "INVALID ANIMATION OUTPUT DRIVE")
    showInvalidDrive();
  else
    showInvalidDirectory();
  screen::waitForEnter();
  returnCode_ = exitCode;
}

void VRXAN::mainLine() {
  kindMarkerName_ = setNameSuffix(sourcePath(), "L$$").substr(0, kindMarkerName_.size());
  // Run mode "R" skips the check unless the marker shows a check of the
  // other kind; a missing marker skips it too.
  if (runMode_ == 'R' && fileExists(trimRight(kindMarkerName_))) {
    readKindMarker();
    if ((kind() == 'C' && kindMarker_ != 'C') || (kind() == 'G' && kindMarker_ != 'E')) runMode_ = 'X';
  }
  if (runMode_ != 'R') {
    checkStageRan_ = true;
    if (database() == '1' && kind() == 'G' && !runXdbStep()) return;
    if (runMode_ == 'X') runMode_ = 'R';
    showCheckStart();
    writeKindMarker();
    extractProgramName();
    buildDirectives();
    if (xdbRefused_) return;
    if (target() == '1') {
      translateCicsSource();
      if (errorsFound_ == 'X' && !askContinueAfterTranslatorErrors()) return;
    }
    runChecker();
    if (!askContinueWithAnimation()) return;
  }
  animationStage();
}

void VRXAN::readKindMarker() {
  const auto host = paths::hostPath(trimRight(kindMarkerName_));
  if (!host || !kindMarkerFile_.open(*host, files::OpenMode::Input).ok()) return;
  char record[80];
  if (kindMarkerFile_.readNext(record).ok()) kindMarker_ = record[0];
  kindMarkerFile_.close();
}

void VRXAN::writeKindMarker() {
  const auto host = paths::hostPath(trimRight(kindMarkerName_));
  if (!host || !kindMarkerFile_.open(*host, files::OpenMode::Output).ok()) return;
  std::string record(80, ' ');
  record[0] = kind() == 'G' ? 'E' : 'C';
  kindMarkerFile_.write(record);
  kindMarkerFile_.close();
}

void VRXAN::extractProgramName() {
  const std::string_view rest = std::string_view(record_).substr(9 + nameStart_, kPathWidth - nameStart_);
  programName_ = padded(firstWord(rest), kPathWidth);
}

void VRXAN::animationStage() {
  if (target() == '0') buildAnimateCommand();
  do {
    showAnimateStart();
    runAnimation();
  } while (askReanimate());
}

void VRXAN::exitStage() {
  showExit();
  if (xdbStepRan_) restorePreparedSource();
  if (kind() == 'G') removeLibraries();
}

std::string VRXAN::setNameSuffix(std::string_view rawName, std::string_view suffix) {
  std::string name = padded(rawName, kPathWidth);
  // The rightmost full stop below position 86, in the file-name part only.
  const std::size_t nameAt = paths::fileNameStart(trimRight(name));
  std::size_t stop = std::string::npos;
  for (std::size_t i = std::min<std::size_t>(85, name.size()); i > std::max<std::size_t>(nameAt, 1); --i)
    if (name[i - 1] == '.') {
      stop = i - 1;
      break;
    }
  if (stop == std::string::npos) return name;
  for (char& c : name)
    if (c == '@') c = ' ';
  name.replace(stop + 1, 3, suffix.substr(0, 3));
  for (std::size_t i = stop + 4; i < kPathWidth; ++i) name[i] = ' ';
  return name;
}

bool VRXAN::copyLineFile(std::string_view from, std::string_view to) {
  const auto in = paths::hostPath(from);
  const auto out = paths::hostPath(to);
  // Written beside the target and moved over it only when the whole input
  // was read; a copy whose input fails leaves the target as it was. The
  // file is copied whole, not a call per record: a program of 65,000 lines
  // is copied twice on the CICS OS/2 target.
  return in && out && files::copyRecords(*in, *out, 80);
}

}  // namespace vrx
