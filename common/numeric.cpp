#include "common/numeric.h"

#include <array>
#include <cassert>
#include <cstdint>

namespace vrx {

namespace {

// Each byte of a packed field but the last as its two digits' value (a
// half-byte that is no digit reads as 0), and each two-digit value as its
// byte: the field is read and written two digits a step.
constexpr std::array<std::uint8_t, 256> kPairValue = [] {
  std::array<std::uint8_t, 256> t{};
  for (unsigned b = 0; b < 256; ++b) {
    const unsigned hi = b >> 4, lo = b & 0x0f;
    t[b] = static_cast<std::uint8_t>((hi <= 9 ? hi : 0) * 10 + (lo <= 9 ? lo : 0));
  }
  return t;
}();
constexpr std::array<std::uint8_t, 100> kPairByte = [] {
  std::array<std::uint8_t, 100> t{};
  for (unsigned v = 0; v < 100; ++v) t[v] = static_cast<std::uint8_t>(((v / 10) << 4) | (v % 10));
  return t;
}();

}  // namespace

long long readPacked(std::span<const char> bytes) {
  const std::size_t n = bytes.size();
  if (n == 0) return 0;
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  long long v = 0;
  const unsigned units = at(n - 1) >> 4, sign = at(n - 1) & 0x0f;
  if (n <= 9) {
    // Up to nine bytes (seventeen digits) no digit is cut off: two digits a
    // byte, shifted in without the cut's division.
    for (std::size_t i = 0; i + 1 < n; ++i) v = v * 100 + kPairValue[at(i)];
    v = v * 10 + (units <= 9 ? units : 0);
  } else {
    for (std::size_t i = 0; i + 1 < n; ++i) {
      v = shiftInDigit(v, at(i) >> 4 <= 9 ? at(i) >> 4 : 0);
      v = shiftInDigit(v, (at(i) & 0x0f) <= 9 ? at(i) & 0x0f : 0);
    }
    v = shiftInDigit(v, units <= 9 ? static_cast<int>(units) : 0);
  }
  return sign == 0x0d || sign == 0x0b ? -v : v;
}

void putPacked(std::span<char> bytes, long long value, char positiveSign) {
  const bool negative = value < 0;
  unsigned long long v = magnitude(value);
  const int sign = negative ? 0x0d : (positiveSign == 'C' ? 0x0c : 0x0f);
  if (bytes.empty()) return;
  // last byte: one digit and the sign
  std::size_t i = bytes.size() - 1;
  bytes[i] = static_cast<char>(((v % 10) << 4) | static_cast<unsigned>(sign));
  v /= 10;
  // the bytes before it: two digits each
  while (i-- > 0) {
    bytes[i] = static_cast<char>(kPairByte[v % 100]);
    v /= 100;
  }
  assert(v == 0 && "packed value does not fit its field");
}

// The step addOnePacked leaves to the library: a carry, or a field that
// is not a clean positive one.
void addOnePackedCarrying(std::span<char> bytes) {
  if (bytes.empty()) return;
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const std::size_t last = bytes.size() - 1;
  const unsigned sign = at(last) & 0x0f;
  bool clean = sign != 0x0d && sign != 0x0b;
  for (std::size_t i = 0; clean && i <= last; ++i)
    clean = (at(i) >> 4) <= 9 && (i == last || (at(i) & 0x0f) <= 9);
  if (!clean) {
    long long limit = 1;
    for (int d = 0; d < packedDigits(bytes.size()); ++d) limit *= 10;
    putPacked(bytes, (readPacked(bytes) + 1) % limit);
    return;
  }
  // The units digit shares the last byte with the sign, which becomes F.
  unsigned units = (at(last) >> 4) + 1;
  bytes[last] = static_cast<char>(((units % 10) << 4) | 0x0f);
  if (units < 10) return;
  for (std::size_t i = last; i-- > 0;) {
    unsigned lo = (at(i) & 0x0f) + 1, hi = at(i) >> 4;
    if (lo == 10) {
      lo = 0;
      ++hi;
    }
    const bool carry = hi == 10;
    bytes[i] = static_cast<char>(((carry ? 0 : hi) << 4) | lo);
    if (!carry) return;
  }
}

uint64_t readBigEndian(std::span<const char> bytes) {
  uint64_t v = 0;
  for (char c : bytes) v = (v << 8) | static_cast<unsigned char>(c);
  return v;
}

void putBigEndian(std::span<char> bytes, uint64_t value) {
  for (std::size_t i = bytes.size(); i-- > 0;) {
    bytes[i] = static_cast<char>(value & 0xff);
    value >>= 8;
  }
  assert((bytes.size() >= 8 || value == 0) && "integer does not fit its field");
}

}  // namespace vrx
