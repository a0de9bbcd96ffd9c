// The designs in text form that the suites generate whole, and the files
// a run leaves in a folder.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vrx::test {

// Every folder under tests/designs, tests/fixtures and examples of
// `source` that holds `cardFile` (JLLXX.TXT: a generation design;
// JLLDC.TXT: a documentation design), in name order.
std::vector<std::filesystem::path> designFolders(const std::filesystem::path& source, const std::string& cardFile);

// A line of a program as the design checks compare it: blanks trimmed at
// both ends, each run of blanks inside made one.
std::string squeezed(std::string_view text);

// The files under `folder` by their names relative to it, with their bytes.
std::map<std::string, std::string> filesUnder(const std::filesystem::path& folder);

}  // namespace vrx::test
