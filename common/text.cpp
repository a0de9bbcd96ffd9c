#include "common/text.h"

#include <algorithm>
#include <bit>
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

// From the end, many characters at a time: lines and fields are mostly
// blank on the right.
std::size_t trimmedLength(std::string_view text) {
  constexpr std::uint64_t kEightBlanks = 0x2020202020202020ULL;
  const char* p = text.data();
  std::size_t n = text.size();
  if constexpr (std::endian::native == std::endian::little) {
    // Sixteen characters a step while both words are blank; the last
    // character is the most significant byte of the word that is not.
    const auto upToLast = [](std::size_t wordEnd, std::uint64_t differs) {
      return wordEnd - static_cast<std::size_t>(std::countl_zero(differs) / 8);
    };
    for (; n >= 16; n -= 16) {
      std::uint64_t a, b;
      std::memcpy(&a, p + n - 16, 8);
      std::memcpy(&b, p + n - 8, 8);
      if ((b ^ kEightBlanks) != 0) return upToLast(n, b ^ kEightBlanks);
      if ((a ^ kEightBlanks) != 0) return upToLast(n - 8, a ^ kEightBlanks);
    }
    if (n >= 8) {
      std::uint64_t a;
      std::memcpy(&a, p + n - 8, 8);
      if ((a ^ kEightBlanks) != 0) return upToLast(n, a ^ kEightBlanks);
      n -= 8;
    }
  }
  while (n > 0 && p[n - 1] == kBlank) --n;
  return n;
}

std::string_view trimRight(std::string_view text) {
  const std::size_t n = trimmedLength(text);
  return n == 0 ? std::string_view{} : text.substr(0, n);
}

std::string_view trimLeft(std::string_view text) {
  const auto start = text.find_first_not_of(kBlank);
  return start == std::string_view::npos ? std::string_view{} : text.substr(start);
}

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
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string zeroSuppressed(long long value, std::size_t width) {
  std::string out(width, '0');
  putDigits(out, value);
  for (std::size_t i = 0; i + 1 < out.size() && out[i] == '0'; ++i) out[i] = kBlank;
  return out;
}

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace vrx
