// Packed decimal and big-endian integers as the common records hold them.
#pragma once

#include <cstdint>
#include <span>

namespace vrx {

// Packed decimal: two digits a byte, the last half-byte the sign (C or F
// positive, D negative). Values that do not fit keep their low-order digits,
// as a COBOL MOVE does; debug builds assert that they fit.
long long readPacked(std::span<const char> bytes);
void putPacked(std::span<char> bytes, long long value, char positiveSign = 'F');
// Digits a packed field of `len` bytes holds.
constexpr int packedDigits(std::size_t len) { return static_cast<int>(len * 2 - 1); }

uint64_t readBigEndian(std::span<const char> bytes);
void putBigEndian(std::span<char> bytes, uint64_t value);

}  // namespace vrx
