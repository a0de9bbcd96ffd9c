// Text steps that several generator-service programs share: closing up the
// text built in TEXT-WORK, and the scan limit the utilities work to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <string_view>

#include "common/linkage.h"

namespace vrx {

// SQUEEZE-LIMIT (130 in every run), kept within TEXT-WORK's 150 positions
// so that an unset limit never reaches past the field.
std::size_t squeezeLimit(const GenLinkage& lk, std::size_t widest = 150);

// REMOVE-BLANKS: every non-blank character of TEXT-WORK positions 1 to
// SQUEEZE-LIMIT, in order, at the front of SQUEEZE-WORK; then the 150
// characters of SQUEEZE-WORK back into TEXT-WORK.
void removeBlanks(const GenLinkage& lk);

// Tests and rewrites of a whole generated line (132 characters). Every
// line passes them and nearly none holds what they look for, so they take
// sixteen characters a step: a step that would pass the line's end (the
// last of a whole line, from position 128) takes its last sixteen, which
// overlap the step before. Most take an end, the end of the line's text,
// and look no further.
namespace line_scan {
using Chunk = char __attribute__((vector_size(16)));
inline constexpr std::size_t kLine = 132;
inline Chunk load(const char* p) {
  Chunk v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
constexpr Chunk splat(char c) { return Chunk{} + c; }
inline bool anyLane(Chunk m) {
  std::uint64_t lanes[2];
  std::memcpy(lanes, &m, sizeof lanes);
  return (lanes[0] | lanes[1]) != 0;
}
}  // namespace line_scan

// Which of the sixteen characters at `p` are `c`, bit i for p[i].
inline unsigned matches16(const char* p, char c) {
#if defined(__SSE2__)
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(c))));
#else
  unsigned mask = 0;
  for (int i = 0; i < 16; ++i) mask |= unsigned{p[i] == c} << i;
  return mask;
#endif
}

// Which of the sixteen characters at `p` are not blank, bit i for p[i].
inline unsigned nonBlanks16(const char* p) { return ~matches16(p, ' ') & 0xffffu; }

// The position (0-based) of the first `c` at or after `start` and before
// `end` in a line (at most 132), or `end` when there is none: sixteen
// characters a step, a step that would pass the line's end moved back.
inline std::size_t lineFind(const char* line, char c, std::size_t end = line_scan::kLine, std::size_t start = 0) {
  using line_scan::kLine;
  for (std::size_t at = start; at < end; at += 16) {
    const std::size_t from = at + 16 <= kLine ? at : kLine - 16;
    // A step moved back passes over the positions before `at`.
    if (const unsigned m = matches16(line + from, c) & (~0u << (at - from)); m != 0) {
      const std::size_t found = from + static_cast<std::size_t>(__builtin_ctz(m));
      return found < end ? found : end;
    }
  }
  return end;
}

// Whether a long field (sixteen characters or more) is all blank: sixteen
// characters a compare, the last overlapping the one before. The operand
// slots tested at every line are long and mostly blank.
inline bool longFieldIsBlank(std::string_view field) {
#if defined(__SSE2__)
  const char* p = field.data();
  const std::size_t n = field.size();
  if (n < 16) return isBlank(field);
  // The compares are gathered and tested once: most of these fields are
  // blank, and a blank field is read to its end anyway.
  const __m128i blank = _mm_set1_epi8(' ');
  __m128i all = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 16)), blank);
  for (std::size_t at = 0; at + 16 < n; at += 16)
    all = _mm_and_si128(all, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at)), blank));
  return _mm_movemask_epi8(all) == 0xffff;
#else
  return isBlank(field);
#endif
}

// How many characters of a field (sixteen or more) run up to its last one
// that is not blank (0 for a blank field): sixteen characters a step from
// the end, a step that would pass the field's start moved up to it.
inline std::size_t fieldTextEnd(const char* p, std::size_t n) {
  for (std::size_t at = n - 16;; at = at >= 16 ? at - 16 : 0) {
    if (const unsigned m = nonBlanks16(p + at); m != 0) return at + 32 - static_cast<std::size_t>(__builtin_clz(m));
    if (at == 0) return 0;
  }
}

// The end of the line's text: how many characters up to its last one that
// is not blank (0 for a blank line). Sixteen characters a step from the
// end: a generated line rarely runs past column 72, so the steps that
// follow look only at the text.
inline std::size_t lineTextEnd(const char* line) { return fieldTextEnd(line, line_scan::kLine); }

// Which of the marks the line holds in its first `end` characters (the
// whole line by default): bit i for the i-th mark.
template <char... Marks>
unsigned lineMarks(const char* line, std::size_t end = line_scan::kLine) {
  using namespace line_scan;
  constexpr std::size_t kMarks = sizeof...(Marks);
  constexpr char marks[kMarks] = {Marks...};
  Chunk any[kMarks] = {};
  for (std::size_t at = 0; at < end; at += 16) {
    const Chunk v = load(line + (at + 16 <= kLine ? at : kLine - 16));
    for (std::size_t m = 0; m < kMarks; ++m) any[m] |= v == splat(marks[m]);
  }
  unsigned found = 0;
  for (std::size_t m = 0; m < kMarks; ++m) found |= anyLane(any[m]) ? 1u << m : 0u;
  return found;
}

// Whether the line may hold one of the template escapes "`", "~", X'01' and
// X'02'. All four lie outside X'20'-X'5F', where upper-case text, digits and
// the punctuation of a generated line lie: one add and one compare a step
// find any character outside (lower-case letters too). A yes is looked at
// character by character; a no is certain.
// Only the first `end` characters are looked at (the whole line by default).
inline bool lineMayHoldEscapes(const char* line, std::size_t end = line_scan::kLine) {
  using namespace line_scan;
  using Bytes = unsigned char __attribute__((vector_size(16)));
  using Signed = signed char __attribute__((vector_size(16)));
  // X'20'-X'5F' moved to -128..-65: every other byte compares above -65.
  constexpr Bytes kShift = Bytes{} + static_cast<unsigned char>(0x60);
  constexpr Signed kTop = Signed{} + static_cast<signed char>(-65);
  Signed outside{};
  for (std::size_t at = 0; at < end; at += 16) {
    Bytes v;
    std::memcpy(&v, line + (at + 16 <= kLine ? at : kLine - 16), sizeof v);
    outside |= reinterpret_cast<Signed>(v + kShift) > kTop;
  }
  std::uint64_t lanes[2];
  std::memcpy(lanes, &outside, sizeof lanes);
  return (lanes[0] | lanes[1]) != 0;
}

// The two marks and the template escapes a line holds in its first `end`
// characters, found in one pass: each answer is a mask, not zero when the
// line holds it, so that a caller tests it as it stands. `outside`: the line
// may hold a template escape (the test of lineMayHoldEscapes). A mark that
// is itself outside X'20'-X'5F' ("~") needs no compare of its own: only a
// line with `outside` can hold it.
struct LineMarkMasks {
  unsigned mark1, mark2, outside;
};
[[gnu::always_inline]] inline LineMarkMasks lineMarkMasks(const char* line, char mark1, char mark2,
                                                          std::size_t end = line_scan::kLine) {
  using namespace line_scan;
  const Chunk m1 = splat(mark1), m2 = splat(mark2);
  Chunk any1{}, any2{};
#if defined(__SSE2__)
  // X'20'-X'5F' moved to X'00'-X'3F', every other byte above: the highest
  // of the moved bytes tells whether one lies outside.
  const __m128i down = _mm_set1_epi8(-0x20);
  __m128i highest = _mm_setzero_si128();
  for (std::size_t at = 0; at < end; at += 16) {
    const Chunk v = load(line + (at + 16 <= kLine ? at : kLine - 16));
    any1 |= v == m1;
    any2 |= v == m2;
    highest = _mm_max_epu8(highest, _mm_add_epi8(reinterpret_cast<__m128i>(v), down));
  }
  // A lane of a mark's compare is all ones or all zeros: its top bit tells.
  return {static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i>(any1))),
          static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i>(any2))),
          static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(highest, _mm_set1_epi8(0x3f)), highest))) ^
              0xffffu};
#else
  for (std::size_t at = 0; at < end; at += 16) {
    const Chunk v = load(line + (at + 16 <= kLine ? at : kLine - 16));
    any1 |= v == m1;
    any2 |= v == m2;
  }
  return {anyLane(any1) ? 1u : 0u, anyLane(any2) ? 2u : 0u, lineMayHoldEscapes(line, end) ? 4u : 0u};
#endif
}

// Whether the line is blank from position `from` (0-based) to its end.
inline bool lineIsBlankFrom(const char* line, std::size_t from) {
  return isBlank(std::string_view(line + from, line_scan::kLine - from));
}

// Whether the line is all blank.
inline bool lineIsBlank(const char* line) { return lineIsBlankFrom(line, 0); }

// Which of the first 64 characters of a line are `c`, bit i for position i.
inline std::uint64_t lineMask64(const char* line, char c) {
  std::uint64_t mask = 0;
#if defined(__SSE2__)
  const __m128i wanted = _mm_set1_epi8(c);
  for (int i = 0; i < 4; ++i) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + 16 * i));
    mask |= std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, wanted)))} << (16 * i);
  }
#else
  for (int i = 0; i < 64; ++i) mask |= std::uint64_t{line[i] == c} << i;
#endif
  return mask;
}

// Whether the line holds an odd number of `c` from position `from`
// (0-based) on: the masks of positions 0-63, 64-127 and 128-131, less the
// positions before `from`, folded into one word whose parity is the answer.
// A line blank from `end` on needs only the masks that reach its text.
inline bool oddCountFrom(const char* line, std::size_t from, char c, std::size_t end = 132) {
  const auto atOrAfter = [from](std::size_t base) {
    if (from <= base) return ~std::uint64_t{0};
    return from >= base + 64 ? std::uint64_t{0} : ~std::uint64_t{0} << (from - base);
  };
  std::uint64_t all = lineMask64(line, c) & atOrAfter(0);
  if (end > 64) all ^= lineMask64(line + 64, c) & atOrAfter(64);
  if (end > 128) all ^= (lineMask64(line + 68, c) >> 60) & atOrAfter(128);
  return __builtin_parityll(all) != 0;
}

// Every `from` in the first `end` characters of the line (the whole line
// by default) becomes `to`, for each pair (from, to) in turn. A character a
// pair wrote is never the `from` of that pair or a later one, so the
// overlapping last step changes nothing twice.
template <char... FromTo>
void lineReplace(char* line, std::size_t end = line_scan::kLine) {
  using namespace line_scan;
  constexpr char pairs[] = {FromTo...};
  constexpr std::size_t kPairs = sizeof pairs / 2;
  // No `to` is any pair's `from`.
  static_assert(sizeof pairs % 2 == 0 && [] {
    for (std::size_t i = 0; i < kPairs; ++i)
      for (std::size_t j = 0; j < kPairs; ++j)
        if (pairs[2 * i + 1] == pairs[2 * j]) return false;
    return true;
  }());
  for (std::size_t step = 0; step < end; step += 16) {
    const std::size_t at = step + 16 <= kLine ? step : kLine - 16;
    Chunk v = load(line + at);
    // Where v is `from`, flipping the bits in which `from` and `to` differ
    // gives `to`.
    for (std::size_t i = 0; i < kPairs; ++i)
      v ^= (v == splat(pairs[2 * i])) & splat(static_cast<char>(pairs[2 * i] ^ pairs[2 * i + 1]));
    std::memcpy(line + at, &v, sizeof v);
  }
}

// Copies `n` characters of a line's text (at most a line's) between places
// that do not overlap: in sixteen-character steps, the last ending at the
// last character, a short text in two overlapping halves. A copy of a
// length known only here is otherwise a string move, whose every step
// counts; most are a name or the head of a folded line.
inline void copyLineText(char* to, const char* from, std::size_t n) {
  if (n >= 16) {
    for (std::size_t at = 0; at + 16 < n; at += 16) std::memcpy(to + at, from + at, 16);
    std::memcpy(to + n - 16, from + n - 16, 16);
  } else if (n >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else {
    for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
  }
}

// Placeholders `word` in a line that start at positions 1 to lastStart, a
// found one skipped as a whole; the 0-based start of the first in *first.
std::size_t countPlaceholders(const char* line, std::string_view word, std::size_t lastStart,
                              std::size_t* first);

}  // namespace vrx
