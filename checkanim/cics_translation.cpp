// The CICS translation step of the CICS OS/2 target: the prepared source is
// copied into the work folder (COBWRK) as the translator's input, the
// translator runs, and its output is copied back beside the source (the
// "O$$" copy VRXP2 reads), showing its error lines when the user wants to
// see them. The translator's own files stay in the work folder for VRXP4
// and VRXP5.
#include <cstdlib>
#include <filesystem>

#include "checkanim/vrxan.h"
#include "common/text.h"
#include "platform/files/line_records.h"
#include "platform/process/paths.h"
#include "platform/process/process.h"
#include "platform/screen/screen.h"

namespace vrx {
namespace fs = std::filesystem;

namespace {
constexpr std::size_t kNameWidth = 88;

std::string_view firstWordOf(std::string_view text) { return text.substr(0, text.find(' ')); }

// The same file, as far as the host can tell (both need not exist).
bool sameFile(std::string_view a, std::string_view b) {
  const auto ha = paths::hostPath(a), hb = paths::hostPath(b);
  if (!ha || !hb) return false;
  std::error_code ec1, ec2;
  const fs::path ca = fs::weakly_canonical(fs::absolute(*ha, ec1), ec1);
  const fs::path cb = fs::weakly_canonical(fs::absolute(*hb, ec2), ec2);
  return !ec1 && !ec2 && ca == cb;
}

// The name with everything from the rightmost full stop of its file-name
// part (below position 86) blanked.
std::string cutAtLastStop(std::string name) {
  const std::size_t nameAt = paths::fileNameStart(trimRight(name));
  for (std::size_t i = std::min<std::size_t>(85, name.size()); i > nameAt; --i)
    if (name[i - 1] == '.') {
      name.replace(i - 1, std::string::npos, name.size() - (i - 1), ' ');
      break;
    }
  return name;
}
}  // namespace

std::string VRXAN::workBaseName() {
  const char* cobwrk = std::getenv("COBWRK");
  returnCode_ = cobwrk ? 0 : -1;
  std::string directory = cobwrk ? std::string(cobwrk) : std::string();
  if (trimRight(directory).empty()) directory = "C:\\USERQTR\\WRK";
  std::string base(firstWordOf(directory));
  base += '\\';
  const std::string_view name = firstWordOf(programName_);
  // The name goes in only when it fits whole after the folder.
  if (base.size() + name.size() <= kNameWidth) base += name;
  return padded(base, kNameWidth);
}

void VRXAN::translateCicsSource() {
  const std::string source = sourcePath();
  // Copy in.
  const std::string prepared(trimRight(setNameSuffix(source, kind() == 'G' ? "$$$" : "C$$")));
  std::string base = workBaseName();
  const std::string input(trimRight(setNameSuffix(base, "CCP")));
  const std::string output(trimRight(setNameSuffix(base, "CBL")));
  // The translator writes its output under the work folder's name of the
  // program: a work folder that is the source's own folder would have it
  // write over the source, and a name without a suffix would make input
  // and output one file. Such a run is not translated.
  const bool usable = input != trimRight(base) && !sameFile(input, source) && !sameFile(output, source) &&
                      !sameFile(input, prepared);
  if (usable) copyLineFile(prepared, input);

  // Translate.
  base = workBaseName();
  const std::string translatorBase = cutAtLastStop(base).substr(0, 60);
  std::string command = "CICSTRAN " + translatorBase;
  if (dialect() == '3' || dialect() == '4' || dialect() == '5') {
    const std::size_t at = translatorBase.find(std::string(7, ' '));
    if (at != std::string::npos && at < 54) command.replace(9 + at, 7, " COBOL2");
  }
  if (usable) process::runCommand(command);

  // Copy back and show the errors.
  base = workBaseName();
  const std::size_t nameAt = paths::fileNameStart(source);
  const std::size_t stop = source.find('.', nameAt);
  const std::string copy = source.substr(0, stop + 1) + "O$$";
  const auto in = paths::hostPath(output);
  const auto out = paths::hostPath(copy);
  if (!usable || stop == std::string::npos || copy == source || !in || !out) return;
  // A translator output that cannot be read leaves the copy as it was.
  const bool read = files::copyRecords(*in, *out, 80, [this](std::string_view record) {
    if (record.substr(0, 5) == "ERROR" && showErrors_ == "  ") reportTranslatorError(padded(record, 80));
  });
  if (read && errorsFound_ == 'X' && showErrors_ == "  ") screen::line(screen::doubleLine(58));
}

void VRXAN::reportTranslatorError(std::string_view record) {
  if (++errorCount_ == 1) {
    errorsFound_ = 'X';
    if (!askDisplayTranslatorErrors()) {
      showErrors_ = "X ";
      return;
    }
  }
  if (++shownCount_ == 1) screen::line(screen::doubleLine(58));
  screen::line(record);
}

}  // namespace vrx
