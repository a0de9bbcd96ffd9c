// The readable text form of the design work files, as people write
// designs. Every record is one line, column for column as in the record,
// except that numeric fields held in binary form (packed decimal, and the
// few binary counts) are written as decimal digits. Trailing blanks may be
// left out; a line is blank-padded to its record.
//
// Import reads a text folder (one <FILE>.TXT per work file) and writes the
// work files of a design folder (<FILE>.FIL, every one, empty ones
// included); nothing is written when any line is malformed. Export does the
// reverse. The tables of work files are parameters, so that generation and
// documentation designs share the readers and writers.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/files.h"

namespace vrx::host {

// A numeric field of a record that the text form shows as digits.
struct NumberField {
  enum class Form { Packed, Binary };
  std::size_t offset;  // 0-based in the record
  std::size_t length;  // bytes in the record
  Form form;
  int digits;  // columns in the text form
  std::string_view what;
};

struct WorkFile {
  std::string_view name;      // "JLJAB"
  std::string_view fileName;  // in the design folder: "JLJAB.FIL"
  std::size_t recordLength;
  files::KeySpec key;  // length 0: line sequential (control cards)
  std::vector<NumberField> numbers;

  bool lineSequential() const { return key.length == 0; }
  std::string textFileName() const { return std::string(name) + ".TXT"; }
  std::size_t textWidth() const;
};

// The work files of a generation design, in the order they are imported.
const std::vector<WorkFile>& generationWorkFiles();
// Every work file of a design, the generation's and the documentation's
// (vrx import, vrx export and vrx document take these).
const std::vector<WorkFile>& designWorkFiles();
const WorkFile* findWorkFile(const std::vector<WorkFile>& table, std::string_view name);

// One line of the text form into its record; false with `error` saying
// what is wrong (columns and expectation).
bool recordFromLine(const WorkFile& file, std::string_view line, std::string& record, std::string& error);
// One record into its line (trailing blanks dropped); false when a byte
// cannot be shown in text.
bool lineFromRecord(const WorkFile& file, std::string_view record, std::string& line, std::string& error);

struct Outcome {
  bool ok = true;
  std::string message;  // for the user: which file, which line, what is wrong
  bool refused = false;  // the folder given cannot be used at all (exit status 2)
};

Outcome importDesign(const std::string& textFolder, const std::string& designFolder,
                     const std::vector<WorkFile>& table);
Outcome exportDesign(const std::string& designFolder, const std::string& textFolder,
                     const std::vector<WorkFile>& table);

// The whole of a file ("" when it cannot be read).
std::string readWholeFile(const std::filesystem::path& path);

// The site's standard library: stored members (JLJAT records of type 1)
// kept once, in the text form. A text folder holding the file
// LIBRARY.LST asks for them: each line names a member code ("*" every
// member); import adds each named member to the design's JLJAT unless the
// design holds a member of that code itself. VRX_SITE_LIBRARY names
// another library folder.
inline constexpr std::string_view kLibraryRequestFile = "LIBRARY.LST";
std::string siteLibraryFolder();
// The codes of the site library's members, blank-separated ("" without a library).
std::string siteLibraryMemberNames();
Outcome mergeSiteLibrary(const std::string& textFolder, const WorkFile& jljat, std::vector<std::string>& records);

// The folder of the bundled example design (VRX_EXAMPLES overrides it).
std::string examplesFolder();

}  // namespace vrx::host
