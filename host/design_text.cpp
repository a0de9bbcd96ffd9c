// The text form of the design work files: layouts, line <-> record, and
// the folder import and export.
#include "host/design_text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "common/numeric.h"
#include "common/text.h"

namespace vrx::host {

namespace fs = std::filesystem;
using Form = NumberField::Form;

namespace {

// Sorts a copy by offset, so the table stays as it is. recordFromLine and lineFromRecord walk a
// record from left to right and take the text between two numbers as offset minus position; out of
// order, that unsigned difference would wrap round.
std::vector<NumberField> sortedNumbers(const WorkFile& f) {
  std::vector<NumberField> n = f.numbers;
  std::sort(n.begin(), n.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });
  return n;
}

// Bytes from X'80' up are refused whether char is signed or not: they compare either as negative
// or as above X'7E'.
bool printable(char c) { return c >= 0x20 && c <= 0x7e; }

// The byte X'9B' (the set-empty condition's code "I" + X'9B') is written
// as the cent sign, its character in code page 437, in UTF-8; no other
// byte outside printable text has a text form.
constexpr char kCentByte = '\x9b';
// Two bytes in the text stand for one byte in the record, so a text line may be longer in bytes
// than in columns.
constexpr std::string_view kCentSign = "\xc2\xa2";

bool textByte(char c) { return printable(c) || c == kCentByte; }

// The line with each cent sign turned into its byte.
std::string withCentBytes(std::string_view line) {
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Near the end of the line substr returns fewer bytes than asked for, so a lone first byte of
    // the pair does not match and is copied as it is.
    if (line.substr(i, kCentSign.size()) == kCentSign) {
      out += kCentByte;
      // Steps over the second byte of the sign; the loop's own increment takes the first.
      i += kCentSign.size() - 1;
    } else {
      out += line[i];
    }
  }
  return out;
}

// The first column counts from 1 and both ends are included: from 13 with width 5 gives "columns
// 13-17".
std::string columns(std::size_t from, std::size_t width) {
  return width == 1 ? "column " + std::to_string(from)
                    : "columns " + std::to_string(from) + "-" + std::to_string(from + width - 1);
}

// The largest value that the field's digits can show: 3 digits give 10 * 10 * 10 - 1 = 999.
long long maxFor(const NumberField& n) {
  long long m = 1;
  for (int i = 0; i < n.digits; ++i) m *= 10;
  return m - 1;
}

// Packed decimal digits of a field, or -1 when the bytes are no positive
// packed number.
long long readPackedStrict(std::string_view bytes) {
  // Two digits come from a byte, but the low half of the last byte is the sign, F or C. X'00123F'
  // is read as 0, 0, 1, 2, 3 and gives 123; X'00123D' is negative and gives -1.
  long long v = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    const int hi = b >> 4, lo = b & 0xf;
    if (hi > 9) return -1;
    v = v * 10 + hi;
    if (i + 1 < bytes.size()) {
      if (lo > 9) return -1;
      v = v * 10 + lo;
    } else if (lo != 0xf && lo != 0xc) {
      return -1;
    }
  }
  return v;
}

// Blank lines are kept, so an index plus 1 is the line number shown in messages. A newline at the
// very end adds no further line, and one carriage return before a newline is dropped.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t nl = text.find('\n', from);
    if (nl == std::string::npos) nl = text.size();
    std::string line = text.substr(from, nl - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    from = nl + 1;
  }
  return lines;
}

}  // namespace

// A file that cannot be opened gives the same empty string as an empty file, so the callers here
// test that it exists first.
std::string readWholeFile(const fs::path& p) {
  // One read into a string of the file's size, through stdio: no stream
  // (and no locale) is set up for it, and nothing grows while it reads.
  std::string text;
  std::FILE* in = std::fopen(p.c_str(), "rb");
  if (!in) return text;
  std::error_code ec;
  if (const auto size = fs::file_size(p, ec); !ec && size > 0) {
    text.resize(static_cast<std::size_t>(size));
    // Cuts the string back to the bytes really read, in case the file shrank after its size was
    // taken.
    text.resize(std::fread(text.data(), 1, text.size(), in));
  }
  // What the file holds past the size first taken (a file that grew).
  char chunk[1 << 12];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;) text.append(chunk, n);
  std::fclose(in);
  return text;
}

// Adds the requested library members to the JLJAT records that importDesign has already read from
// the design. Records are appended only after the request and the whole library text have passed
// their checks; a requested code that is missing still ends the merge with an error.
Outcome mergeSiteLibrary(const std::string& textFolder, const WorkFile& jljat, std::vector<std::string>& records) {
  std::error_code ec;
  const fs::path ask = fs::path(textFolder) / kLibraryRequestFile;
  // Without a request file nothing is merged, and the library need not exist.
  if (!fs::exists(ask, ec)) return {};
  // The members asked for: one code a line ("*" every member); "#" begins a comment.
  std::vector<std::string> wanted;
  bool every = false;
  const auto requestLines = splitLines(readWholeFile(ask));
  for (std::size_t n = 0; n < requestLines.size(); ++n) {
    // With no "#" in the line, find returns npos and substr keeps the whole line. A line holding
    // only a comment becomes empty and is skipped.
    const std::string code(trim(requestLines[n].substr(0, requestLines[n].find('#'))));
    if (code.empty()) continue;
    if (code == "*") {
      every = true;
    } else if (code.size() > 8 || code.find(' ') != std::string::npos) {
      return {false, ask.string() + " line " + std::to_string(n + 1) + ": \"" + code +
                         "\" is no member code (at most 8 characters, no blank)"};
    } else {
      wanted.push_back(code);
    }
  }
  const fs::path libraryText = fs::path(siteLibraryFolder()) / jljat.textFileName();
  if (!fs::exists(libraryText, ec))
    return {false, "vrx import: " + ask.string() + " asks for the site library, and " + libraryText.string() +
                       " is not there"};
  // The library's members by code (type "1", owner in positions 3-10).
  std::map<std::string, std::vector<std::string>> members;
  const auto lines = splitLines(readWholeFile(libraryText));
  for (std::size_t n = 0; n < lines.size(); ++n) {
    std::string record, error;
    if (!recordFromLine(jljat, lines[n], record, error))
      return {false, libraryText.string() + " line " + std::to_string(n + 1) + ": " + error};
    // Index 1 is column 2. The rule holds for the whole library text, so a wrong line stops the
    // import even if its member was not asked for.
    if (record[1] != '1')
      return {false, libraryText.string() + " line " + std::to_string(n + 1) +
                         ": a library member's record has type 1 in column 2"};
    // The code without its trailing blanks is the map key, in the form the request file gives it.
    // A member's records keep their order in the text.
    members[std::string(trimRight(record.substr(2, 8)))].push_back(std::move(record));
  }
  // A member the design holds itself is the design's: the library's copy stays out.
  std::map<std::string, bool> own;
  for (const auto& r : records)
    if (r[1] == '1') own[std::string(trimRight(r.substr(2, 8)))] = true;
  // Codes listed by name may now be in the list twice; the test against own below takes them once.
  if (every)
    for (const auto& [code, member] : members) wanted.push_back(code);
  for (const auto& code : wanted) {
    const auto it = members.find(code);
    // This test comes before the one for the design's own members, so a requested code must be in
    // the library even when the design's copy will be used.
    if (it == members.end())
      return {false, ask.string() + ": the site library " + libraryText.string() + " has no member " + code};
    if (own.count(code)) continue;
    // Marks the member as taken. A second request for it would otherwise append the same keys
    // again, and importDesign's duplicate check has already run by then.
    own[code] = true;
    records.insert(records.end(), it->second.begin(), it->second.end());
  }
  return {};
}

// Returns the member codes in ascending order, separated by one blank, or an empty string when
// there is no library text. Unlike the merge, it skips lines that do not fit instead of reporting
// them.
std::string siteLibraryMemberNames() {
  const fs::path libraryText = fs::path(siteLibraryFolder()) / "JLJAT.TXT";
  std::error_code ec;
  if (!fs::exists(libraryText, ec)) return {};
  // Every run asks for the list: the names are taken where they stand in
  // the text, with no line copied, then sorted and each kept once.
  const std::string text = readWholeFile(libraryText);
  // The names are views into text, which must stay alive and unchanged until the list is built.
  std::vector<std::string_view> names;
  // The eight columns of the member last taken, as one word: a member's
  // lines stand together, its name is taken once, and its other lines
  // cost one compare.
  std::uint64_t lastCode = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The length test comes first: it keeps the access to column 2 and the eight-byte copy from
    // column 3 inside the line.
    if (line.size() > 10 && line[1] == '1') {
      std::uint64_t code;
      std::memcpy(&code, line.data() + 2, sizeof code);
      // The word is compared for equality only, so the machine's byte order does not matter. The
      // test for an empty list takes the first member whatever lastCode starts as.
      if (names.empty() || code != lastCode) {
        lastCode = code;
        names.push_back(trimRight(line.substr(2, 8)));
      }
    }
    at = end + 1;
  }
  std::sort(names.begin(), names.end());
  // unique drops only neighbours that are equal, hence the sort before it. This also covers a
  // member whose lines are scattered through the text.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  std::string list;
  for (const std::string_view name : names) {
    if (!list.empty()) list += ' ';
    list += name;
  }
  return list;
}

// The environment variable wins if it is set and not empty, then the folder fixed at build time,
// then a path relative to the current directory.
std::string siteLibraryFolder() {
  if (const char* e = std::getenv("VRX_SITE_LIBRARY"); e && *e) return e;
#ifdef VRX_SITE_LIBRARY_DIR
  return VRX_SITE_LIBRARY_DIR;
#else
  return "examples/library";
#endif
}

// The width of a text line, in which a number takes its digits instead of its stored bytes. For
// JLJX4 that is 86 - 3 + 5 - 2 + 3 = 89 columns.
std::size_t WorkFile::textWidth() const {
  std::size_t w = recordLength;
  for (const auto& n : numbers) w = w - n.length + static_cast<std::size_t>(n.digits);
  return w;
}

// Offsets count from 0. In JLJAB the sequence starts at 12, after position 1 (1 byte), type (1),
// owner (8) and kind (2); its 3 packed bytes hold 5 digits and a sign. A wrong offset, length or
// digit count here shifts the columns of both import and export.
const std::vector<WorkFile>& generationWorkFiles() {
  // Design records of JLJAB, JLJAT (and JLJX4): position 1, the key of type,
  // owner (8), kind (2) and a 3-byte packed sequence, then the text.
  static const std::vector<WorkFile> kFiles = {
      {"JLJAB", "JLJAB.FIL", 84, {1, 14}, {{12, 3, Form::Packed, 5, "sequence"}}},
      {"JLJAT", "JLJAT.FIL", 84, {1, 14}, {{12, 3, Form::Packed, 5, "sequence"}}},
      {"JLJUX", "JLJUX.FIL", 131, {1, 50}, {{48, 3, Form::Packed, 5, "sequence"}}},
      {"JLJAR", "JLJAR.FIL", 90, {1, 37}, {}},
      {"JLJEX", "JLJEX.FIL", 3606, {0, 3}, {{3, 2, Form::Binary, 3, "entry count"}}},
      {"JLJX4",
       "JLJX4.FIL",
       86,
       {1, 16},
       {{12, 3, Form::Packed, 5, "sequence"}, {15, 2, Form::Packed, 3, "order"}}},
      {"JLJXR", "JLJXR.FIL", 71, {0, 71}, {}},
      {"JLJAS", "JLJAS.FIL", 84, {1, 24}, {}},
      {"JLLXX", "JLLXX.FIL", 80, {0, 0}, {}},
  };
  return kFiles;
}

const std::vector<WorkFile>& designWorkFiles() {
  // The documentation run reads three files more: the name index of the
  // data elements (JLJBR), the macros (JLJRO) and its control cards (JLLDC).
  static const std::vector<WorkFile> kFiles = [] {
    // Works on a copy, so the table of the generation run does not gain the three extra files.
    std::vector<WorkFile> all = generationWorkFiles();
    all.push_back({"JLJBR", "JLJBR.FIL", 84, {1, 31}, {}});
    all.push_back({"JLJRO", "JLJRO.FIL", 120, {1, 12}, {}});
    all.push_back({"JLLDC", "JLLDC.FIL", 80, {0, 0}, {}});
    return all;
  }();
  return kFiles;
}

// The pointer leads into the caller's table and is good only as long as that table lives
// unchanged. An unknown name gives nullptr.
const WorkFile* findWorkFile(const std::vector<WorkFile>& table, std::string_view name) {
  for (const auto& f : table)
    if (f.name == name) return &f;
  return nullptr;
}

// Builds the stored record from a text line, the reverse of lineFromRecord. Two positions advance
// together, pos in the record and col in the text, and drift apart at each number: in JLJAB the
// digits in columns 13-17 fill bytes 12-14, and the text goes on at column 18 and byte 15. When it
// returns false, record may be partly filled.
bool recordFromLine(const WorkFile& file, std::string_view textLine, std::string& record, std::string& error) {
  const std::string bytes = withCentBytes(textLine);
  const std::string_view line = bytes;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\t') {
      error = "a tab at column " + std::to_string(i + 1) + " (columns count: use blanks)";
      return false;
    }
    if (!textByte(line[i])) {
      error = "a character that is not printable text at column " + std::to_string(i + 1);
      return false;
    }
  }
  const std::size_t width = file.textWidth();
  // Trailing blanks count as well, and a cent sign counts as one column because it has been turned
  // into its byte by now.
  if (line.size() > width) {
    error = "the line has " + std::to_string(line.size()) + " columns; a " + std::string(file.name) +
            " line has at most " + std::to_string(width);
    return false;
  }
  // Fills up the blanks that lineFromRecord trims from the end. A number left blank is still
  // refused below, since blanks are no digits.
  const std::string text = padded(line, width);
  record.assign(file.recordLength, ' ');
  std::size_t pos = 0, col = 0;
  for (const auto& n : sortedNumbers(file)) {
    record.replace(pos, n.offset - pos, text, col, n.offset - pos);
    col += n.offset - pos;
    const std::string digits = text.substr(col, static_cast<std::size_t>(n.digits));
    if (!allDigits(digits)) {
      error = columns(col + 1, digits.size()) + " (" + std::string(n.what) + ") must be " +
              std::to_string(n.digits) + " digits, not \"" + digits + "\"";
      return false;
    }
    const long long value = readDigits(digits);
    std::span<char> bytes(record.data() + n.offset, n.length);
    if (n.form == Form::Packed) {
      putPacked(bytes, value);
    } else {
      // Guards a table entry whose digits could exceed its bytes: 2 bytes hold values below 65536,
      // so 3 digits fit. The length test keeps the shift below 64 bits, beyond which it is
      // undefined.
      if (n.length < 8 && value >= (1LL << (8 * n.length))) {
        error = columns(col + 1, digits.size()) + " (" + std::string(n.what) + ") is too large";
        return false;
      }
      putBigEndian(bytes, static_cast<uint64_t>(value));
    }
    col += static_cast<std::size_t>(n.digits);
    pos = n.offset + n.length;
  }
  record.replace(pos, file.recordLength - pos, text, col, file.recordLength - pos);
  return true;
}

// Writes a stored record as a text line and refuses whatever recordFromLine could not turn back.
// The record must reach to the end of its last number field.
bool lineFromRecord(const WorkFile& file, std::string_view record, std::string& line, std::string& error) {
  line.clear();
  std::size_t pos = 0;
  // Checks the stretch from pos to end, then appends it. It sees pos by reference but does not
  // move it; the loop below does so after each number.
  auto textPart = [&](std::size_t end) {
    for (std::size_t i = pos; i < end; ++i) {
      if (!textByte(record[i])) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(record[i]));
        error = "position " + std::to_string(i + 1) + " holds the byte X'" + hex +
                "', which the text form cannot show";
        return false;
      }
    }
    for (std::size_t i = pos; i < end; ++i) {
      if (record[i] == kCentByte)
        line.append(kCentSign);
      else
        line += record[i];
    }
    return true;
  };
  for (const auto& n : sortedNumbers(file)) {
    if (!textPart(n.offset)) return false;
    const std::string_view bytes = record.substr(n.offset, n.length);
    long long value = n.form == Form::Packed
                          ? readPackedStrict(bytes)
                          : static_cast<long long>(readBigEndian(std::span<const char>(bytes)));
    // Catches the -1 of a bad packed field, and a binary value too wide for its columns: 2 bytes
    // can hold 1000, but 3 digits cannot.
    if (value < 0 || value > maxFor(n)) {
      error = "positions " + std::to_string(n.offset + 1) + "-" + std::to_string(n.offset + n.length) + " (" +
              std::string(n.what) + ") hold no number of " + std::to_string(n.digits) + " digits";
      return false;
    }
    // Leading zeros are kept, because recordFromLine expects a digit in every column of the
    // number.
    std::string digits(static_cast<std::size_t>(n.digits), '0');
    putDigits(digits, value);
    line += digits;
    pos = n.offset + n.length;
  }
  if (!textPart(record.size())) return false;
  line = std::string(trimRight(line));
  return true;
}

Outcome importDesign(const std::string& textFolder, const std::string& designFolder,
                     const std::vector<WorkFile>& table) {
  std::error_code ec;
  if (!fs::is_directory(textFolder, ec)) return {false, "vrx import: " + textFolder + " is not a folder"};
  bool any = false;
  // One file of the table is enough. A library request alone does not make the folder a design.
  for (const auto& f : table) any = any || fs::exists(fs::path(textFolder) / f.textFileName(), ec);
  if (!any)
    return {false, "vrx import: " + textFolder + " holds no design text file (" +
                       table.front().textFileName() + " ...)"};

  // Every file is read and checked before anything is written.
  std::vector<std::vector<std::string>> records(table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    const WorkFile& f = table[i];
    const fs::path p = fs::path(textFolder) / f.textFileName();
    // A design without stored records of its own still takes the library's.
    const std::vector<std::string> lines =
        fs::exists(p, ec) ? splitLines(readWholeFile(p)) : std::vector<std::string>();
    // Maps a key to the line that first used it, for the message. The map is new for each file, so
    // two files may hold the same key.
    std::map<std::string, std::size_t> keys;
    for (std::size_t n = 0; n < lines.size(); ++n) {
      std::string record, error;
      const std::string where = p.string() + " line " + std::to_string(n + 1) + ": ";
      if (!recordFromLine(f, lines[n], record, error)) return {false, where + error};
      if (!f.lineSequential()) {
        const std::string key = record.substr(f.key.offset, f.key.length);
        const auto [it, fresh] = keys.emplace(key, n + 1);
        if (!fresh)
          return {false,
                  where + "the record's key is the key of line " + std::to_string(it->second) + " already"};
      }
      records[i].push_back(std::move(record));
    }
    // Still part of the checking pass, so a failed merge leaves the design folder untouched.
    if (f.name == "JLJAT")  // after the design's own records, which win
      if (Outcome merged = mergeSiteLibrary(textFolder, f, records[i]); !merged.ok) return merged;
  }

  fs::create_directories(designFolder, ec);
  if (!fs::is_directory(designFolder, ec))
    return {false, "vrx import: cannot create the folder " + designFolder};
  // A file of the table without a text file is written too, with no records. If a write fails, the
  // files before it have already been written.
  for (std::size_t i = 0; i < table.size(); ++i) {
    const WorkFile& f = table[i];
    const std::string path = (fs::path(designFolder) / f.fileName).string();
    files::Status s;
    if (f.lineSequential()) {
      files::File out(files::Org::LineSequential, f.recordLength);
      s = out.open(path, files::OpenMode::Output);
      // After a failed write the remaining records and the close are skipped, so the status of
      // that failure is the one reported.
      for (const auto& r : records[i])
        if (s.ok()) s = out.write(r);
      if (s.ok()) s = out.close();
    } else {
      s = files::writeIndexedFile(path, f.recordLength, f.key, records[i]);
    }
    if (!s.ok())
      return {false, "vrx import: writing " + path + " ended with status " + std::string(s.text())};
  }
  return {};
}

// Turns all records into lines in memory before it creates the text folder, so a record that
// cannot be shown stops the export with nothing written.
Outcome exportDesign(const std::string& designFolder, const std::string& textFolder,
                     const std::vector<WorkFile>& table) {
  std::error_code ec;
  if (!fs::is_directory(designFolder, ec)) return {false, "vrx export: " + designFolder + " is not a folder"};
  std::vector<std::pair<std::string, std::vector<std::string>>> out;
  for (const auto& f : table) {
    const std::string path = (fs::path(designFolder) / f.fileName).string();
    // A missing work file is passed over, and a text file left from an earlier export under its
    // name stays as it is.
    if (!fs::exists(path, ec)) continue;
    std::vector<std::string> records;
    if (f.lineSequential()) {
      records = files::readLines(path);
    } else if (const files::Status s = files::readFixedFile(path, f.recordLength, records);
               !s.ok() && !s.atEnd()) {
      return {false, "vrx export: reading " + path + " ended with status " + std::string(s.text()) +
                         (s == "39" ? " (its size does not fit its record length)" : "")};
    }
    std::vector<std::string> lines;
    for (std::size_t n = 0; n < records.size(); ++n) {
      std::string line, error;
      if (!lineFromRecord(f, records[n], line, error))
        return {false, "vrx export: " + path + " record " + std::to_string(n + 1) + ": " + error};
      lines.push_back(std::move(line));
    }
    out.emplace_back(f.textFileName(), std::move(lines));
  }
  // An empty text folder would pass for an exported design.
  if (out.empty()) return {false, "vrx export: no work file in " + designFolder, true};
  fs::create_directories(textFolder, ec);
  if (!fs::is_directory(textFolder, ec)) return {false, "vrx export: cannot create the folder " + textFolder};
  for (const auto& [name, lines] : out) {
    // Binary mode keeps the line end a single newline on any platform.
    std::ofstream o(fs::path(textFolder) / name, std::ios::binary | std::ios::trunc);
    for (const auto& l : lines) o << l << '\n';
    if (!o) return {false, "vrx export: cannot write " + (fs::path(textFolder) / name).string()};
  }
  return {};
}

// Chosen in the same order as siteLibraryFolder: environment variable, build setting, relative
// path.
std::string examplesFolder() {
  if (const char* e = std::getenv("VRX_EXAMPLES"); e && *e) return e;
#ifdef VRX_EXAMPLES_DIR
  return VRX_EXAMPLES_DIR;
#else
  return "examples";
#endif
}

}  // namespace vrx::host
