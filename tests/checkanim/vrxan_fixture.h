// The fixture of the VRXAN runs: a drive C in a scratch folder, the
// stand-in tools on PATH, the logs, and helpers for the boxes and files a
// run leaves.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/text.h"
#include "platform/files/files.h"
#include "tests/support/run_tool.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace fs = std::filesystem;

// A boxed screen as the user sees it: double-line frame, one blank before
// each text, texts padded to width - 3.
inline std::vector<std::string> box(std::size_t width, std::vector<std::string> texts) {
  std::string horizontal;
  for (std::size_t i = 0; i < width - 2; ++i) horizontal += "\u2550";
  std::vector<std::string> out{"\u2554" + horizontal + "\u2557"};
  for (const auto& t : texts) out.push_back("\u2551 " + padded(t, width - 3) + "\u2551");
  out.push_back("\u255A" + horizontal + "\u255D");
  return out;
}

inline const auto kCheckStart = box(38, {"Check process starting please wait"});
inline const auto kCheckDone =
    box(51, {"Checking complete.", "Do you wish to continue with animation ? Yes/No"});
inline const auto kAnimateStart = box(40, {"Animate process starting please wait"});
inline const auto kReanimate = box(39, {"Animation ended.", "Do you wish to Reanimate ? Yes/No"});
inline const auto kExit = box(36, {"EXITING THE ANIMATOR PLEASE WAIT"});

inline const std::vector<std::string> kPrepared = {
    "       IDENTIFICATION DIVISION.", "       PROGRAM-ID. PAYROLL.",   "       DATA DIVISION.",
    "       WORKING-STORAGE SECTION.", "       01  XXXXX-END-STORAGE.", "           05  FILLER PIC X.",
    "       PROCEDURE DIVISION.",      "X4         DISPLAY 'PAYROLL'.", "           STOP RUN.",
};

// Where `block` stands in `lines` at or after `from`; npos when it does not.
inline std::size_t findBlock(const std::vector<std::string>& lines, const std::vector<std::string>& block,
                             std::size_t from = 0) {
  auto it =
      std::search(lines.begin() + std::min(from, lines.size()), lines.end(), block.begin(), block.end());
  return it == lines.end() ? std::string::npos : static_cast<std::size_t>(it - lines.begin());
}

inline std::size_t count(const std::vector<std::string>& lines, std::string_view line) {
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

inline void writeLines(const fs::path& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary);
  for (const auto& l : lines) out << l << '\n';
}

inline std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::string> listing(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class VrxanTest : public ::testing::Test {
 protected:
  VrxanTest() : driveC(dir.path() / "c"), app(driveC / "APP") {
    fs::create_directories(app);
    settings = {{"VRX_DRIVE_C", driveC.string()},
                {"PATH", std::string(VRX_BIN_DIR) + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "")},
                {"VRX_LIBRARY_PATH", VRX_BIN_DIR},
                {"VRX_COMMAND_LOG", dir.file("command.log")},
                {"VRX_CHECK_LOG", dir.file("check.log")},
                {"VRX_TOOL_LOG", dir.file("tool.log")},
                {"VRX_SCREEN_CODEPAGE", ""},
                {"CICS", ""},
                {"CICSYS", ""}};
  }

  // The record: the nine option characters, the source path, the run mode.
  static std::string record(std::string_view options, std::string_view path, char mode = ' ') {
    return padded(options, 9) + padded(path, 88) + mode;
  }
  ToolRun vrxan(const std::string& rec, const std::string& answers) {
    return runTool("VRXAN", {rec}, settings, answers, dir.path().string());
  }
  std::vector<std::string> log(const char* name) const { return files::readLines(dir.file(name)); }

  TempDir dir;
  fs::path driveC, app;
  std::map<std::string, std::string> settings;
};

}  // namespace vrx::test
