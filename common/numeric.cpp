#include "common/numeric.h"

#include <cassert>

namespace vrx {

long long readPacked(std::span<const char> bytes) {
  long long v = 0;
  // Up to nine bytes (seventeen digits) no digit is cut off: the plain
  // shift spares the common field the cut's division.
  const bool cut = bytes.size() > 9;
  const auto shift = [cut](long long value, int digit) {
    return cut ? shiftInDigit(value, digit) : value * 10 + digit;
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    const int hi = b >> 4, lo = b & 0x0f;
    v = shift(v, hi <= 9 ? hi : 0);
    if (i + 1 < bytes.size()) v = shift(v, lo <= 9 ? lo : 0);
    else if (lo == 0x0d || lo == 0x0b) v = -v;
  }
  return v;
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
  while (i-- > 0) {
    const unsigned lo = v % 10;
    v /= 10;
    const unsigned hi = v % 10;
    v /= 10;
    bytes[i] = static_cast<char>((hi << 4) | lo);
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
