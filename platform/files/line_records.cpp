/*
 * Takes a whole file into one string, walks its lines as views of that string, and builds the
 * complete output text before any of it is written. Reading and copying share the line walker;
 * writing and copying share the trimming and the final replacement through a temporary file.
 */
#include "platform/files/line_records.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "common/text.h"

namespace vrx::files {

namespace {

std::optional<std::string> readWhole(const std::string& path) {
  std::error_code ec;
  // An empty regular file passes and gives an empty string, so callers get zero records, not a
  // failed read.
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string data;
  data.resize(std::filesystem::file_size(path, ec));
  if (ec || !in.read(data.data(), static_cast<std::streamsize>(data.size()))) return std::nullopt;
  return data;
}

// Each line of `data`, without its newline and carriage return, cut to
// `width`.
template <typename Take>
void forEachLine(std::string_view data, std::size_t width, Take take) {
  std::size_t start = 0;
  // A newline at the very end starts no further line: "A\n\nB\n" gives "A", "" and "B". A last
  // line without a newline still counts.
  while (start < data.size()) {
    std::size_t nl = data.find('\n', start);
    if (nl == std::string_view::npos) nl = data.size();
    std::string_view line = data.substr(start, nl - start);
    // Dropped before the cut, so a carriage return takes up no column of the width.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    take(line.substr(0, std::min(line.size(), width)));
    start = nl + 1;
  }
}

void append(std::string& out, std::string_view record) {
  out.append(record.substr(0, trimmedLength(record)));
  out += '\n';
}

bool writeWhole(const std::string& path, const std::string& text) {
  // Beside the target, so the rename stays within one file system; the process id keeps two
  // processes off the same temporary file.
  const std::string temp = path + ".vrxrec" + std::to_string(::getpid());
  bool ok = false;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    // The flush brings errors on buffered bytes into `ok`, and the block closes the stream before
    // the rename.
    ok = out && out.write(text.data(), static_cast<std::streamsize>(text.size())) && out.flush();
  }
  std::error_code ec;
  if (ok) std::filesystem::rename(temp, path, ec);
  if (!ok || ec) std::filesystem::remove(temp, ec);
  return ok && !ec;
}

}  // namespace

std::optional<std::vector<std::string>> readRecords(const std::string& path, std::size_t width) {
  const auto data = readWhole(path);
  if (!data) return std::nullopt;
  std::vector<std::string> records;
  // One more than the newlines, for a last line that has none.
  records.reserve(static_cast<std::size_t>(std::count(data->begin(), data->end(), '\n')) + 1);
  forEachLine(*data, width, [&](std::string_view line) {
    std::string& r = records.emplace_back(width, ' ');
    r.replace(0, line.size(), line);
  });
  return records;
}

bool writeRecords(const std::string& path, const std::vector<std::string>& records, std::size_t width) {
  std::string text;
  text.reserve(records.size() * (width / 2 + 1));
  for (const auto& r : records) append(text, std::string_view(r).substr(0, std::min(r.size(), width)));
  return writeWhole(path, text);
}

bool copyRecords(const std::string& from, const std::string& to, std::size_t width,
                 const std::function<void(std::string_view)>& look) {
  const auto data = readWhole(from);
  if (!data) return false;
  std::string text;
  // Lines only shrink, except that an unterminated last one gains a newline: "AB" becomes "AB\n".
  text.reserve(data->size() + 1);
  forEachLine(*data, width, [&](std::string_view line) {
    // The view points into `data`, so `look` must not keep it after the call.
    if (look) look(line);
    append(text, line);
  });
  return writeWhole(to, text);
}

}  // namespace vrx::files
