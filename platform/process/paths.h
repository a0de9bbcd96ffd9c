// DOS-form paths on a Linux host.
//
// The check-and-animate tools see paths the way the workstation wrote them
// (drive letter, backslashes) or as Linux paths. A drive letter maps to a
// host directory through the setting VRX_DRIVE_<letter> (VRX_DRIVE_C=/srv/c);
// a letter with no mapping is an invalid drive. A path without a drive
// letter is a Linux path, absolute or relative to the current directory.
// Every scan for "\" takes "/" as a separator too.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vrx::paths {

inline bool isSeparator(char c) { return c == '\\' || c == '/'; }

// True when the path begins with a letter and ":".
bool hasDriveLetter(std::string_view path);

// The host directory a drive letter maps to, if any.
std::optional<std::string> driveDirectory(char letter);

// The host path for a DOS or Linux path (blank-trimmed): backslashes become
// "/", a drive letter is replaced by its directory. Nothing when the drive
// letter has no mapping.
std::optional<std::string> hostPath(std::string_view path);

// Index of the first character of the file-name part (after the last
// separator); 0 when there is no separator.
std::size_t fileNameStart(std::string_view path);

}  // namespace vrx::paths
