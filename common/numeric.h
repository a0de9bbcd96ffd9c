// Packed decimal and big-endian integers as the common records hold them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace vrx {

// Packed decimal: two digits a byte, the last half-byte the sign (C or F
// positive, D negative). Values that do not fit keep their low-order digits,
// as a COBOL MOVE does; debug builds assert that they fit.
long long readPacked(std::span<const char> bytes);
void putPacked(std::span<char> bytes, long long value, char positiveSign = 'F');
// The carrying step of addOnePacked (out of line).
void addOnePackedCarrying(std::span<char> bytes);
// Adds one to a packed counter, the high-order digit lost as an ADD loses
// it: the bytes end as putPacked(bytes, (readPacked(bytes) + 1) % 10^digits)
// leaves them. A clean positive field steps in place; any other (a
// negative sign, a half-byte that is no digit) is read, added to and
// written.
inline void addOnePacked(std::span<char> bytes) {
  // Inline the common step: a clean positive field whose units digit is
  // below 9 changes in its last byte alone.
  const std::size_t n = bytes.size();
  if (n == 0) return;
  const auto last = static_cast<unsigned char>(bytes[n - 1]);
  bool inPlace = (last >> 4) < 9 && (last & 0x0f) != 0x0d && (last & 0x0f) != 0x0b;
  for (std::size_t i = 0; inPlace && i + 1 < n; ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    inPlace = (b >> 4) <= 9 && (b & 0x0f) <= 9;
  }
  if (!inPlace) return addOnePackedCarrying(bytes);
  bytes[n - 1] = static_cast<char>((((last >> 4) + 1) << 4) | 0x0f);
}
// Digits a packed field of `len` bytes holds.
constexpr int packedDigits(std::size_t len) { return static_cast<int>(len * 2 - 1); }

// Magnitude of a value, LLONG_MIN included.
constexpr unsigned long long magnitude(long long v) {
  return v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
}
// Append one decimal digit to `v`, keeping its low-order 18 digits (what a
// long long holds safely), as a move into an 18-digit item would.
constexpr long long shiftInDigit(long long v, int digit) {
  return (v % 100'000'000'000'000'000) * 10 + digit;
}

uint64_t readBigEndian(std::span<const char> bytes);
void putBigEndian(std::span<char> bytes, uint64_t value);

}  // namespace vrx
