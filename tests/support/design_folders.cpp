/*
 * Locates design folders for the suites and reads back the files a run leaves, in a form that can
 * be compared directly. Missing folders count as empty and do not raise an error.
 */
#include "tests/support/design_folders.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "common/text.h"

namespace vrx::test {

namespace fs = std::filesystem;

std::vector<fs::path> designFolders(const fs::path& source, const std::string& cardFile) {
  std::vector<fs::path> out;
  for (const char* top : {"tests/designs", "tests/fixtures", "examples"}) {
    if (!fs::is_directory(source / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(source / top))
      if (entry.is_regular_file() && entry.path().filename() == cardFile) out.push_back(entry.path().parent_path());
  }
  // Directory iteration has no fixed order; sorting keeps the test order the same on every
  // machine.
  std::sort(out.begin(), out.end());
  return out;
}

std::map<std::string, std::string> filesUnder(const fs::path& folder) {
  std::map<std::string, std::string> out;
  if (!fs::is_directory(folder)) return out;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    // Binary mode keeps line ends as they are on disk.
    std::ifstream in(entry.path(), std::ios::binary);
    out[fs::relative(entry.path(), folder).string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return out;
}

std::string squeezed(std::string_view text) {
  std::string out;
  // A blank is dropped when the last kept character is a blank: "A   B" becomes "A B".
  for (char ch : trim(text))
    if (ch != ' ' || out.empty() || out.back() != ' ') out += ch;
  return out;
}

}  // namespace vrx::test
