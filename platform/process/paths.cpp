/*
 * Turns drive-letter and backslash paths into host paths, taking a drive's folder from the
 * environment, and finds where the file name starts in a path.
 */
#include "platform/process/paths.h"

#include <cctype>
#include <cstdlib>

#include "common/text.h"

namespace vrx::paths {

bool hasDriveLetter(std::string_view path) {
  return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

std::optional<std::string> driveDirectory(char letter) {
  if (!std::isalpha(static_cast<unsigned char>(letter))) return std::nullopt;
  const std::string name =
      std::string("VRX_DRIVE_") + static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  const char* dir = std::getenv(name.c_str());
  if (!dir || !*dir) return std::nullopt;
  return std::string(dir);
}

std::optional<std::string> hostPath(std::string_view raw) {
  std::string_view path = trim(raw);
  std::string out;
  if (hasDriveLetter(path)) {
    auto dir = driveDirectory(path[0]);
    if (!dir) return std::nullopt;
    out = *dir;
    // With VRX_DRIVE_C=/srv/c/, "C:\a\b" gives "/srv/c/a/b": the folder's trailing slashes go, so
    // the path's own separator is not doubled. "C:a" has no separator and gets one, landing under
    // the same folder.
    path.remove_prefix(2);
    while (!out.empty() && out.back() == '/') out.pop_back();
    if (path.empty() || !isSeparator(path[0])) out += '/';
  }
  for (char c : path) out += c == '\\' ? '/' : c;
  return out;
}

std::size_t fileNameStart(std::string_view path) {
  for (std::size_t i = path.size(); i > 0; --i)
    if (isSeparator(path[i - 1])) return i;
  return 0;
}

}  // namespace vrx::paths
