// Whole line-sequential files of fixed-width records in one read or one
// write, for the tools that take a program's text as a whole (the CICS
// translation stand-ins, VRXAN's copies of a source): the same records a
// line-sequential `files::File` reads and writes, without a call per
// record. A record is a line without its newline (and a carriage return
// before it), cut or blank-padded to the width; a record is written with
// its trailing blanks dropped and a newline.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

namespace vrx::files {

// The records of the file; nothing when it cannot be read.
std::optional<std::vector<std::string>> readRecords(const std::string& path, std::size_t width);

// Writes the records (each taken at most `width` wide) beside the file and
// moves them over it in one rename; false, the file left as it was, when
// that fails.
bool writeRecords(const std::string& path, const std::vector<std::string>& records, std::size_t width);

// Copies the file record by record as the two calls above would, showing
// each record (cut to `width`, not padded) to `look` on the way when given;
// false, the target left as it was, when the input cannot be read or the
// output not written.
bool copyRecords(const std::string& from, const std::string& to, std::size_t width,
                 const std::function<void(std::string_view)>& look = {});

}  // namespace vrx::files
