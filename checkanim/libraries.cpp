// Preprocessor library installation: for a source of kind "G" the checker's
// preprocessor (VRXP0, or VRXP1 and VRXP3) is found along PATH and copied
// into the output folder, where the checker looks for it, and the copies go
// again at the end of the run. For the CICS OS/2 target a library is named
// by the full path where PATH finds it.
#include <unistd.h>

#include <filesystem>

#include "checkanim/vrxan.h"
#include "common/text.h"
#include "platform/process/paths.h"
#include "platform/process/process.h"

namespace vrx {
namespace fs = std::filesystem;

namespace {
// Search results: 0 found; 2 (file not found) otherwise, which also covers a
// path that does not fit the 60-character result, so no cut path is used.
constexpr int kNotFound = 2;

// Replace the first `from` starting at a position below `limit`.
void replaceFirst(std::string& text, std::string_view from, std::string_view to, std::size_t limit) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos && at < limit) text.replace(at, from.size(), to);
}
}  // namespace

std::string VRXAN::libraryFile(std::string_view program) { return std::string(program) + ".so"; }

void VRXAN::findOnPath(std::string_view fileName) {
  const auto found = process::findOnPath(fileName, /*currentFirst=*/true);
  if (!found || found->size() > foundPath_.size()) {
    searchStatus_ = kNotFound;
    return;
  }
  foundPath_ = padded(*found, foundPath_.size());
  searchStatus_ = 0;
}

// Copy with replace, through a temporary file beside the target that is
// moved over it only when the copy is complete. A library is never copied
// onto itself, and only a copy that made a new file is remembered for
// removal.
void VRXAN::copyLibrary(std::size_t slot) {
  const std::string source(trimRight(copySource_));
  const auto target = paths::hostPath(trimRight(copyTarget_));
  std::error_code ec;
  searchStatus_ = kNotFound;
  if (source.empty() || !target || !fs::is_regular_file(source, ec)) return;
  if (fs::exists(*target, ec) && fs::equivalent(source, *target, ec)) return;
  const bool existed = fs::exists(*target, ec);
  const std::string temp = *target + ".vrxcopy" + std::to_string(::getpid());
  fs::copy_file(source, temp, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(temp, *target, ec);
  if (ec) {
    fs::remove(temp, ec);
    return;
  }
  searchStatus_ = 0;
  if (!existed) createdLibraries_[slot] = *target;
}

void VRXAN::installLibraries() {
  const std::string folder(trimRight(outputDirectory_));
  const char separator = paths::hasDriveLetter(folder) ? '\\' : '/';
  auto install = [&](std::string_view program) {
    findOnPath(libraryFile(program));
    copySource_ = padded(trimRight(foundPath_), copySource_.size());
    copyTarget_ = padded(folder + separator + libraryFile(program), copyTarget_.size());
    copyLibrary(0);
  };
  if (target() == '0' || target() == '4') {
    install("VRXP0");
    libraryDirective_ = padded("PREPROCESS(VRXP0)", libraryDirective_.size());
    return;
  }
  install("VRXP1");
  // VRXP3 comes from the folder VRXP1 was found in; it is not searched for.
  replaceFirst(copySource_, libraryFile("VRXP1"), libraryFile("VRXP3"), copySource_.size());
  replaceFirst(copyTarget_, libraryFile("VRXP1"), libraryFile("VRXP3"), copyTarget_.size());
  copyLibrary(1);
  libraryDirective_ = padded("PREPROCESS(VRXP1)", libraryDirective_.size());
}

std::string VRXAN::nameFoundLibrary(std::string_view libraryFileName) {
  findOnPath(libraryFileName);
  // Not found: the bare name, which the checker looks for in the current
  // folder; the path of an earlier search would name another library.
  std::string text = searchStatus_ == 0 ? foundPath_ : padded(libraryFileName, foundPath_.size());
  // The path without the extension of its file name, then ")".
  const std::size_t stop = text.find('.', paths::fileNameStart(trimRight(text)));
  if (stop != std::string::npos) text.replace(stop, std::string::npos, text.size() - stop, ' ');
  const std::size_t blank = text.find(' ');
  if (blank != std::string::npos) text[blank] = ')';
  // The whole path: a library found in a folder deeper than 30 characters
  // cut to 30 named a program that does not exist, and the check stopped.
  // The directive record holds the path field's 88 characters.
  const std::string directive = "PREPROCESS(" + std::string(trimRight(text));
  return directive.size() < 41 ? padded(directive, 41) : directive;
}

void VRXAN::removeLibraries() {
  std::error_code ec;
  for (std::size_t slot = createdLibraries_.size(); slot > 0; --slot) {
    std::string& created = createdLibraries_[slot - 1];
    if (created.empty()) continue;
    fs::remove(created, ec);
    created.clear();
  }
}

}  // namespace vrx
