/*
 * Prepares the disk side of a fuzz run. An input is cut into named text parts in memory, and these
 * are then written as files into a folder the caller supplies, such as one from freshScratch.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/design_text.h"

namespace vrx::fuzz {
namespace fs = std::filesystem;

std::string freshScratch(const std::string& name) {
  // The process id keeps parallel fuzz processes apart; the same name used twice in one process
  // wipes the earlier content.
  const fs::path dir = fs::temp_directory_path() / ("vrx-fuzz-" + std::to_string(::getpid())) / name;
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir, ec);
  return dir.string();
}

std::vector<std::pair<std::string, std::string>> splitDesign(const uint8_t* data, std::size_t size) {
  std::vector<std::pair<std::string, std::string>> files;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t nl = text.find('\n', pos);
    // An unterminated last line runs to the end, and pos then passes the size and stops the loop.
    if (nl == std::string::npos) nl = text.size();
    const std::string line = text.substr(pos, nl - pos);
    if (!line.empty() && line[0] == '=') {
      files.emplace_back(line.substr(1), std::string());
    } else if (!files.empty()) {
      files.back().second += line;
      files.back().second += '\n';
    }
    pos = nl + 1;
  }
  return files;
}

bool writeDesignText(const std::string& folder,
                     const std::vector<std::pair<std::string, std::string>>& files) {
  for (const auto& [name, body] : files) {
    // The library request keeps its own name; every other part is a work file's text.
    const bool libraryRequest = name == vrx::host::kLibraryRequestFile;
    // The explicit count of 4 makes the search include the NUL character. Parts written before a
    // refused name stay on disk.
    if (!libraryRequest &&
        (name.empty() || name.size() > 12 || name.find_first_of("/\\.\0", 0, 4) != std::string::npos))
      return false;
    std::ofstream out(fs::path(folder) / (libraryRequest ? name : name + ".TXT"), std::ios::binary | std::ios::trunc);
    out << body;
  }
  return true;
}

}  // namespace vrx::fuzz
