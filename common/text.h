// Fixed-width text: names, lines and fields are blank-padded to their width
// and compared on the full width, trailing blanks included.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace vrx {

inline constexpr char kBlank = ' ';
// Eight blanks as one word, for fills and blank tests a word at a time.
inline constexpr std::uint64_t kEightBlanks = 0x2020202020202020ULL;

// MOVE of alphanumeric text: left-justified, blank-padded, cut at the width.
// Inline: most moves are of a few characters, and the call would cost more.
// GCC 12 at -O3 takes the bounds of a string temporary for the span's and
// warns of writes it cannot make (the sizes are the span's own).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#pragma GCC diagnostic ignored "-Wstringop-overread"
#endif
// `len` blanks at `p`: sixteen a store, the last store ending at the last
// blank (a shorter pad in two overlapping halves). A pad's length is known
// only at the move, and a library fill of a few dozen bytes costs more than
// the stores; a length known where the move is inlined takes no loop.
[[gnu::always_inline]] inline void padWithBlanks(char* p, std::size_t len) {
  static_assert(kBlank == ' ');
  const auto put8 = [](char* at) { std::memcpy(at, &kEightBlanks, 8); };
  if (len > 128) {
    std::memset(p, kBlank, len);  // a record or a buffer: the library's fill
  } else if (len >= 16) {
    const auto put16 = [&](char* at) {
      put8(at);
      put8(at + 8);
    };
    for (std::size_t at = 0; at + 16 < len; at += 16) put16(p + at);
    put16(p + len - 16);
  } else if (len >= 8) {
    put8(p);
    put8(p + len - 8);
  } else if (len >= 4) {
    std::memcpy(p, &kEightBlanks, 4);
    std::memcpy(p + len - 4, &kEightBlanks, 4);
  } else {
    for (std::size_t i = 0; i < len; ++i) p[i] = kBlank;
  }
}

// The first and the last sizeof(T) of `n` bytes (at least sizeof(T) and at
// most twice that) from `from` to `to`: both loaded before either is stored.
template <class T>
[[gnu::always_inline]] inline void moveEnds(char* to, const char* from, std::size_t n) {
  T first, last;
  std::memcpy(&first, from, sizeof first);
  std::memcpy(&last, from + n - sizeof last, sizeof last);
  std::memcpy(to, &first, sizeof first);
  std::memcpy(to + n - sizeof last, &last, sizeof last);
}

// `n` bytes from `from` to `to`, which may overlap (a field moved onto
// itself or a neighbour): every byte is loaded before any is stored. Most
// moves are a name or a word of a few dozen characters, in at most four
// loads and four stores; a longer one takes the library's move.
[[gnu::always_inline]] inline void moveBytes(char* to, const char* from, std::size_t n) {
  struct Sixteen {
    char b[16];
  };
  struct ThirtyTwo {
    Sixteen half[2];
  };
  if (n > 64) {
    std::memmove(to, from, n);
  } else if (n > 32) {
    moveEnds<ThirtyTwo>(to, from, n);
  } else if (n >= 16) {
    moveEnds<Sixteen>(to, from, n);
  } else if (n >= 8) {
    moveEnds<std::uint64_t>(to, from, n);
  } else if (n >= 4) {
    moveEnds<std::uint32_t>(to, from, n);
  } else if (n != 0) {
    // One to three: the first, the middle and the last (some the same).
    const char first = from[0], middle = from[n / 2], last = from[n - 1];
    to[0] = first;
    to[n / 2] = middle;
    to[n - 1] = last;
  }
}

[[gnu::always_inline]] inline void moveText(std::span<char> dst, std::string_view src) {
  // Switches and statuses (one and two characters) are most moves: they
  // take no library call. Both characters are read before either is
  // written, as the source may be the field itself.
  if (dst.size() == 1) {
    dst[0] = src.empty() ? kBlank : src[0];
    return;
  }
  if (dst.size() == 2) {
    const char first = src.empty() ? kBlank : src[0];
    const char second = src.size() < 2 ? kBlank : src[1];
    dst[0] = first;
    dst[1] = second;
    return;
  }
  const std::size_t n = dst.size() < src.size() ? dst.size() : src.size();
  moveBytes(dst.data(), src.data(), n);
  if (dst.size() != n) padWithBlanks(dst.data() + n, dst.size() - n);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
[[gnu::always_inline]] inline void fillBlanks(std::span<char> dst) { moveText(dst, {}); }

// The value blank-padded (or cut) to `width` characters.
std::string padded(std::string_view src, std::size_t width);

// Sixteen characters a step: the fields tested are long and mostly blank.
inline bool isBlank(std::string_view text) {
  static_assert(kBlank == ' ');
  const char* p = text.data();
  std::size_t n = text.size();
  for (; n >= 16; p += 16, n -= 16) {
    std::uint64_t a, b;
    std::memcpy(&a, p, 8);
    std::memcpy(&b, p + 8, 8);
    if (((a ^ kEightBlanks) | (b ^ kEightBlanks)) != 0) return false;
  }
  if (n >= 8) {
    std::uint64_t a;
    std::memcpy(&a, p, 8);
    if (a != kEightBlanks) return false;
    p += 8;
    n -= 8;
  }
  for (; n > 0; ++p, --n)
    if (*p != kBlank) return false;
  return true;
}
// The length trimRight leaves, for lines written one after another: sixteen
// characters a step from the end, and the blanks that end the last word
// that is not all blank counted at once. Inline: every line and every
// operand filled is trimmed.
inline std::size_t trimmedLength(std::string_view text) {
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
// Inline: an operand measured, a word looked up or a line written is
// trimmed first, a million times in a large generation.
// An all-blank text trims to the empty view.
inline std::string_view trimRight(std::string_view text) {
  const std::size_t n = trimmedLength(text);
  return n == 0 ? std::string_view{} : std::string_view(text.data(), n);
}
std::string_view trimLeft(std::string_view text);
inline std::string_view trim(std::string_view t) { return trimLeft(trimRight(t)); }

// Full-width comparison: `value` is taken blank-padded to the field's width.
// The value byte by byte, ending at the first difference (the values
// compared are short and most comparisons fail at their first character);
// the blanks after it many at a time.
inline bool equalsPadded(std::string_view field, std::string_view value) {
  if (value.size() > field.size()) return false;
  const char* f = field.data();
  for (const char c : value)
    if (*f++ != c) return false;
  return isBlank(field.substr(value.size()));
}
// Whether the field equals one of the words, trailing blanks aside.
inline bool oneOfPadded(std::string_view field, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words)
    if (equalsPadded(field, w)) return true;
  return false;
}

inline std::string_view view(std::span<const char> s) { return {s.data(), s.size()}; }
inline std::string_view view(std::span<char> s) { return {s.data(), s.size()}; }

// Display digits: leading zeros, cut on the left to the width (COBOL MOVE of
// a number to a numeric display field). Inline: the counters are a few
// digits wide, known where they are written.
inline void putDigits(std::span<char> dst, long long value) {
  unsigned long long v = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                   : static_cast<unsigned long long>(value);
  for (std::size_t i = dst.size(); i-- > 0;) {
    dst[i] = static_cast<char>('0' + v % 10);
    v /= 10;
  }
}
// The same digits as a string of `width` characters.
std::string digitText(long long value, std::size_t width);
// Value of display digits; blanks count as zeros, anything else that is not
// a digit also reads as zero (as a run time tolerates unclean fields).
// Up to eighteen digits no digit is cut off (inline, the common field);
// a longer field keeps its low-order eighteen.
long long readLongDigits(std::string_view text);
inline long long readDigits(std::string_view text) {
  if (text.size() > 18) return readLongDigits(text);
  long long v = 0;
  for (const char c : text) v = v * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
  return v;
}
bool allDigits(std::string_view text);

// A count with leading zeros shown as blanks, the last digit always shown.
std::string zeroSuppressed(long long value, std::size_t width);

std::string upper(std::string_view text);

}  // namespace vrx
