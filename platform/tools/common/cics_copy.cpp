/*
 * Searches the loader's library folders in order for cics-copy and reads members there, repeating
 * the search for each member.
 */
#include "platform/tools/common/cics_copy.h"

#include <filesystem>

#include "platform/files/files.h"
#include "platform/loader/loader.h"

namespace vrx::cics {

std::string copyFolder() {
  std::error_code ec;
  for (const auto& folder : loader::libraryFolders()) {
    const std::filesystem::path members = std::filesystem::path(folder) / "cics-copy";
    if (std::filesystem::is_directory(members, ec)) return members.string();
  }
  return {};
}

std::vector<std::string> member(std::string_view name) {
  const std::string folder = copyFolder();
  // With an empty folder the path below would start at the root, as in "/DFHAID.cpy".
  if (folder.empty()) return {};
  return files::readLines(folder + "/" + std::string(name) + ".cpy");
}

}  // namespace vrx::cics
