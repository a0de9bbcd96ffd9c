// The steps of `vrx generate`, apart from its argument handling, so that
// tests can prepare a run and look at the run-state areas it hands over.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/source_faults.h"

namespace vrx::host {

struct GenerateOptions {
  char secondOutput = 0;   // 'C' or 'G': character 7 of run-state area 1
  std::string sourcePath;  // empty: <design>/<program>.CBL
};

struct RunSetup {
  std::string error;  // not empty: the run cannot start, and why
  std::string designFolder, sourcePath, printPath;
  std::array<char, 25> area1{};
  std::array<char, 88> area2{};
  std::array<char, 2402> area3{};
};

// A design error the generators reported inside the program: the line
// "FORCED COBOL ERROR" and the lines after it that name the fault.
struct ForcedError {
  std::string source;                                // the generated file
  std::vector<std::pair<std::size_t, std::string>> lines;  // line number (from 1), text from column 8
};

struct RunReport {
  std::string error;
  bool generated = true;
  std::string lineCount;              // positions 1-5 of area 1 after the run
  std::vector<std::string> messages;  // the print file's lines
  std::vector<std::string> outputs;   // the generated files found
  std::vector<ForcedError> forcedErrors;
  // The first fault of each program source (.CBL) found in the same read,
  // looked at only when the program holds no forced error.
  std::vector<std::pair<std::string, SourceFault>> sourceFaults;
};

// The forced errors of one generated source; with `fault`, the same read
// also looks for the source's first fault (sourceFault's check).
std::vector<ForcedError> findForcedErrors(const std::string& sourcePath, std::optional<SourceFault>* fault = nullptr);

// Checks the design folder and fills the three areas.
RunSetup prepareRun(const std::string& designFolder, const GenerateOptions& options);
// One run in this process (there is one per process).
RunReport runGeneration(RunSetup& setup);

}  // namespace vrx::host
