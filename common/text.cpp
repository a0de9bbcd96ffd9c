/*
 * Builds the string-returning forms of the fixed-width helpers on the header's moveText and
 * putDigits, so they cut and pad exactly as moves into fields do.
 */
#include "common/text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

#include "common/numeric.h"

namespace vrx {

std::string padded(std::string_view src, std::size_t width) {
  std::string out(width, kBlank);
  moveText(out, src);
  return out;
}

std::string_view trimLeft(std::string_view text) {
  const auto start = text.find_first_not_of(kBlank);
  return start == std::string_view::npos ? std::string_view{} : text.substr(start);
}

// The sign is dropped and high digits are cut: -1234 at width 3 gives "234".
std::string digitText(long long value, std::size_t width) {
  std::string out(width, '0');
  putDigits(out, value);
  return out;
}

long long readLongDigits(std::string_view text) {
  long long v = 0;
  for (char c : text) v = shiftInDigit(v, c >= '0' && c <= '9' ? c - '0' : 0);
  return v;
}

bool allDigits(std::string_view text) {
  // all_of is true for an empty range, so empty text is refused first.
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string zeroSuppressed(long long value, std::size_t width) {
  std::string out(width, '0');
  putDigits(out, value);
  // Stopping before the last position keeps one digit: 0 at width 3 gives "  0".
  for (std::size_t i = 0; i + 1 < out.size() && out[i] == '0'; ++i) out[i] = kBlank;
  return out;
}

std::string upper(std::string_view text) {
  std::string out(text);
  // toupper is undefined for negative char values, hence the unsigned cast.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace vrx
