// PJLGAZ, the put-line request of VKIO: every generated line passes here. It
// counts the line, fills the operands still in the slots, expands the
// name-class slots and name references, turns the quote placeholder into
// the target's quote, chooses the line's columns from its area code, folds
// a text that is too long, numbers each line, hands it to the line writer
// and records contents entries.
#include <algorithm>
#include <array>
#include <cassert>
#include <bit>
#include <cstdint>
#include <cstring>
#include <tuple>

#include "common/records.h"
#include "services/text_steps.h"
#include "services/vkio.h"

namespace vrx {

namespace {

constexpr std::size_t kLine = 132;
constexpr std::string_view kItSub = "Q-IT-Q-SUB";

// Start (1-based) of the first "@@@@" that starts within positions 1..129
// of the line, or 0: each "@" is looked at as a start, the first of a slot
// being the one found.
std::size_t findSlotMarks(const char* line) {
  constexpr std::size_t kLastStart = 129;
  for (std::size_t at = lineFind(line, '@', kLastStart); at < kLastStart; at = lineFind(line, '@', kLastStart, at + 1))
    if (std::memcmp(line + at, "@@@@", 4) == 0) return at + 1;
  return 0;
}

// How many characters of the suffix behind a name-class slot stand at `p`,
// with `room` characters left on the line: up to a blank or a period, at
// most eleven, and none behind a closing parenthesis. Where the line holds
// sixteen characters from `p` on, one look at them finds the stop.
std::size_t slotSuffixLength(const char* p, std::size_t room) {
  constexpr std::size_t kLongest = 11;
  if (room == 0 || p[0] == ')') return 0;
  if (room >= 16)
    return static_cast<std::size_t>(std::countr_zero(matches16(p, ' ') | matches16(p, '.') | 1u << kLongest));
  std::size_t n = 0;
  while (n < kLongest && n < room && p[n] != ' ' && p[n] != '.') ++n;
  return n;
}

bool packedDigits(unsigned char b) { return (b >> 4) <= 9 && (b & 0x0f) <= 9; }

// The line counters are three-byte packed fields counted modulo 100000.
// With clean digits and the plain sign the count is stepped in its digits:
// the last one, and a 9 becomes 0 and carries into the one before (five 9s
// wrap to 0, as the count modulo 100000 does); another sign or an unclean
// field takes the whole read and write.
[[gnu::noinline]] void addPackedInFull(const GenLinkage& r, const Field& f) {
  r.setNum(f, (r.num(f) + 1) % 100000);
}
// Whether a count of the three bytes read as `w` (the first in its low
// byte) steps in its last digit: the plain sign (F) in the third byte's low
// nibble, digits (0-9) in the four nibbles of the first two bytes and a last
// digit (the third byte's high nibble) below 9. 6 added to each digit and 1
// to the sign carries out of a nibble only from one that is not a digit, and
// out of the sign only from F, which adds that carry to the last digit's 6;
// the first carry shows in the bit above its nibble (the sum's bit differs
// from the bits added there). So the sign's carry alone is the common count.
constexpr bool stepsInItsLastDigit(std::uint32_t w) {
  constexpr std::uint32_t kAdd = 0x616666u;
  constexpr std::uint32_t kCarries = 0x1111110u;  // above each nibble
  constexpr std::uint32_t kSignCarry = 0x100000u;
  return (((w + kAdd) ^ w ^ kAdd) & kCarries) == kSignCarry;
}
// Each nibble at each of its values, the others those of a common count.
static_assert([] {
  for (unsigned nibble = 0; nibble < 6; ++nibble)
    for (std::uint32_t v = 0; v < 16; ++v) {
      const std::uint32_t w = (0x5f3412u & ~(0xfu << 4 * nibble)) | v << 4 * nibble;
      const bool common = nibble == 4 ? v == 0xf : nibble == 5 ? v < 9 : v <= 9;
      if (stepsInItsLastDigit(w) != common) return false;
    }
  return true;
}());
// A fourth byte above the three changes no answer.
static_assert(stepsInItsLastDigit(0xff5f3412) && !stepsInItsLastDigit(0xff9f0000) && !stepsInItsLastDigit(0x010f000a));
static_assert(stepsInItsLastDigit(0x5f3412) && stepsInItsLastDigit(0x8f9999) && !stepsInItsLastDigit(0x9f0000) &&
              !stepsInItsLastDigit(0x0f000a) && !stepsInItsLastDigit(0x0f00a0) && !stepsInItsLastDigit(0x0fa000) &&
              !stepsInItsLastDigit(0x0f0a00) && !stepsInItsLastDigit(0x0c0000) && !stepsInItsLastDigit(0xff0000));

// `at`: the counter's place, which the caller holds.
inline void addPacked(const GenLinkage& r, const Field& f, char* at) {
  static_assert(SOURCE_LINES_TOTAL.len == 3 && SOURCE_LINES_DATA.len == 3 && SOURCE_LINES_PROC.len == 3);
  static_assert(fits(Field{SOURCE_LINES_PROC.rec, SOURCE_LINES_PROC.off, 4}));  // the last of the three
  auto* b = reinterpret_cast<unsigned char*>(at);
  if (f.len != 3) {
    addPackedInFull(r, f);
    return;
  }
  // The common count, tested on the three bytes at once. They are read as
  // one word with the byte behind them, the next field's (each counter has
  // one, within the record): the test looks no higher than the carry into
  // that byte's lowest bit, which its own bits do not change.
  std::uint32_t w;
  std::memcpy(&w, b, 4);
  if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap32(w);
  if (stepsInItsLastDigit(w)) {
    b[2] = static_cast<unsigned char>(b[2] + 0x10);
    return;
  }
  if ((b[2] & 0x0f) != 0x0f || (b[2] >> 4) > 9 || !packedDigits(b[0]) || !packedDigits(b[1])) {
    addPackedInFull(r, f);
    return;
  }
  b[2] &= 0x0f;
  for (int i = 1; i >= 0; --i) {
    if ((b[i] & 0x0f) < 9) {
      ++b[i];
      return;
    }
    b[i] &= 0xf0;
    if ((b[i] >> 4) < 9) {
      b[i] = static_cast<unsigned char>(b[i] + 0x10);
      return;
    }
    b[i] &= 0x0f;
  }
}

// LINE-SEQUENCE (six display digits) + 10 modulo 1000000, and the new
// number into the six characters at `to` as well (columns 1-6 of a line).
// On a little-endian machine the six characters are read as one word and,
// when all are digits, stepped in it: the carry runs from the tens digit up
// and off the top, and the word is stored whole into both places (reading
// back bytes just stored one by one, as a copy of them would, stalls the
// read). Anything else takes the whole read and write. `d` is LINE-SEQUENCE's
// place, which a caller that writes the line first takes before it.
// Inline in its callers: as a call it saved and restored registers each line.
[[gnu::always_inline]] inline void nextSequenceNumber(const GenLinkage& r, char* d, char* to) {
  static_assert(LINE_SEQUENCE.len == 6 && LINE_SEQUENCE.enc == Enc::Digits);
  if constexpr (std::endian::native == std::endian::little) {
    std::uint32_t four;
    std::uint16_t two;
    std::memcpy(&four, d, 4);
    std::memcpy(&two, d + 4, 2);
    std::uint64_t six = four | std::uint64_t{two} << 32;
    const auto put = [&](std::uint64_t number) {
      four = static_cast<std::uint32_t>(number);
      two = static_cast<std::uint16_t>(number >> 32);
      std::memcpy(d, &four, 4);
      std::memcpy(d + 4, &two, 2);
      std::memcpy(to, &four, 4);
      std::memcpy(to + 4, &two, 2);
    };
    // All digits: no top bit set in the bytes, in "0" taken from them or in
    // 0x46 added to them. Where all are digits nothing borrows or carries;
    // otherwise the lowest byte that is not shows its top bit in one of the
    // three, as nothing below it borrows or carries into it.
    constexpr std::uint64_t kHigh = 0x808080808080ULL;
    // Nine numbers in ten step in their tens digit (character 5) alone: the
    // word with it stepped is all digits, that one "1"-"9" (so no carry ran
    // out of it), exactly when all were digits and the tens below "9".
    if (const std::uint64_t next = six + (std::uint64_t{1} << 32);
        ((next | (next - 0x303130303030ULL) | (next + 0x464646464646ULL)) & kHigh) == 0) {
      put(next);
      return;
    }
    if (((six | (six - 0x303030303030ULL) | (six + 0x464646464646ULL)) & kHigh) == 0) {
      for (unsigned shift = 32;; shift -= 8) {
        if (((six >> shift) & 0xff) != '9') {
          six += std::uint64_t{1} << shift;
          break;
        }
        six -= std::uint64_t{'9' - '0'} << shift;
        if (shift == 0) break;
      }
      put(six);
      return;
    }
  } else {
    if (std::all_of(d, d + 6, [](char c) { return c >= '0' && c <= '9'; })) {
      for (int i = 4; i >= 0; --i) {
        if (d[i] != '9') {
          ++d[i];
          break;
        }
        d[i] = '0';
      }
      std::memcpy(to, d, 6);
      return;
    }
  }
  r.setNum(LINE_SEQUENCE, (r.num(LINE_SEQUENCE) + 10) % 1000000);
  std::memcpy(to, d, 6);
}

// Whether SYSTEM-OPTION names a target whose literals take apostrophes,
// "OS", "OS.", "DOS" or "DOS." and blanks: its first four characters are
// compared as one word, and the rest must be blank. Every line of a run
// for such a target asks.
bool apostropheTarget(std::string_view system) {
  static_assert(SYSTEM_OPTION.len == 30);
  const char* head = system.data();
  if (head[0] != 'O' && head[0] != 'D') return false;  // most runs: the first character tells
  if (std::memcmp(head, "OS  ", 4) != 0 && std::memcmp(head, "OS. ", 4) != 0 && std::memcmp(head, "DOS ", 4) != 0 &&
      std::memcmp(head, "DOS.", 4) != 0)
    return false;
  return longFieldIsBlank(system.substr(4));
}

// Whether the four characters at `p` read "NAME", in one compare.
bool isName(const char* p) {
  std::uint32_t word, name;
  std::memcpy(&word, p, 4);
  std::memcpy(&name, "NAME", 4);
  return word == name;
}

// The quotes and the blanks among the first 64 characters of a line, bit
// i for position i: one read of each sixteen characters gives both.
struct QuotesAndBlanks {
  std::uint64_t quotes, blanks;
};
QuotesAndBlanks quotesAndBlanks64(const char* line, char q) {
  std::uint64_t quotes = 0, blanks = 0;
  for (int i = 0; i < 4; ++i) {
    quotes |= std::uint64_t{matches16(line + 16 * i, q)} << (16 * i);
    blanks |= std::uint64_t{matches16(line + 16 * i, ' ')} << (16 * i);
  }
  return {quotes, blanks};
}

// Where a line whose text ends at `end` is split for a break column `brk`
// (1-based, within the first 64 positions): the 1-based position of the
// last blank outside a literal at or before the break, or 0 when there is
// none. The break lies inside a literal when a quote stands at it or an
// odd count of quotes behind it (the line's text is looked at only up to
// its end); the split then comes before the literal's opening quote.
std::size_t splitWithinFirst64(const char* buf, std::size_t brk, std::size_t end, char q) {
  const auto [quotes, blanks] = quotesAndBlanks64(buf, q);
  const std::uint64_t upToBreak = brk == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << brk) - 1;
  // The quotes behind the break, folded into one word whose parity is
  // their count's.
  std::uint64_t behind = quotes & ~upToBreak;
  for (std::size_t at = 64; at < end; at += 16) {
    // The step from position 128 takes the line's last sixteen.
    const std::size_t from = at + 16 <= kLine ? at : kLine - 16;
    behind ^= matches16(buf + from, q) >> (at - from);
  }
  const bool inside = (buf[brk - 1] == q) != (__builtin_parityll(behind) != 0);
  std::uint64_t before = upToBreak;
  if (inside) {
    const std::uint64_t opening = quotes & (upToBreak >> 1);
    if (opening == 0) return 0;
    before = (std::uint64_t{1} << (63 - std::countl_zero(opening))) - 1;
  }
  const std::uint64_t split = blanks & before;
  return split == 0 ? 0 : static_cast<std::size_t>(64 - std::countl_zero(split));
}

// The same for a break column past position 64: a walk back from it.
std::size_t splitByWalk(const char* buf, std::size_t brk, std::size_t end, char q) {
  bool inside = (buf[brk - 1] == q) != oddCountFrom(buf, brk, q, end);
  std::size_t p = brk;
  for (; p >= 1; --p) {
    const char c = buf[p - 1];
    if (c == q && p < brk) inside = false;
    if (!inside && c == ' ') break;
  }
  return p;
}

// Family placeholder words of template lines and the prefix fields that
// replace them.
struct FamilyWord {
  std::string_view word;
  Field prefix;
};
constexpr FamilyWord kFamilyWords[] = {
    {"WNAME", WNAME_PREFIX},           {"CNAME", CNAME_PREFIX}, {"GNAME", GNAME_PREFIX},
    {"JNAME", JNAME_PREFIX},           {"KNAME", KNAME_PREFIX}, {"FNAME", FNAME_PREFIX},
    {"ENAME", ENAME_PREFIX},           {"HNAME", HNAME_PREFIX}, {"RNAME", RNAME_PREFIX},
    {"BNAME", BNAME_VALUE.part(1, 5)}, {"YNAME", YNAME_PREFIX},
};

// The family word of each class letter "A" to "Z": its place in
// kFamilyWords, or -1 for a letter that starts none.
constexpr std::array<std::int8_t, 26> kFamilyOfLetter = [] {
  std::array<std::int8_t, 26> of{};
  of.fill(-1);
  for (std::size_t i = 0; i < std::size(kFamilyWords); ++i)
    of[static_cast<std::size_t>(kFamilyWords[i].word[0] - 'A')] = static_cast<std::int8_t>(i);
  return of;
}();

// Whether one of the four characters of `w` lies outside X'20'-X'5F'. A
// character c lies inside when c + X'20' (modulo 256) is X'40'-X'7F': its
// top bit clear and the next set. The four sums are taken at once on the
// low seven bits of each, which cannot carry out of their byte; the top
// bit of a sum is then that of the seven bits' sum flipped by c's own.
constexpr bool fourOutsideTextRange(std::uint32_t w) {
  const std::uint32_t sums = ((w & 0x7f7f7f7fu) + 0x20202020u) ^ (w & 0x80808080u);
  return ((sums & 0x80808080u) | (~sums & 0x40404040u)) != 0;
}
static_assert([] {
  for (unsigned c = 0; c < 256; ++c)
    for (unsigned shift = 0; shift < 32; shift += 8)
      if (fourOutsideTextRange((0x41414141u & ~(0xffu << shift)) | c << shift) != (c < 0x20 || c > 0x5f)) return false;
  return true;
}());

// The same for the five characters at `p` (a family prefix).
bool fiveOutsideTextRange(const char* p) {
  std::uint32_t four;
  std::memcpy(&four, p, 4);
  return fourOutsideTextRange(four) || static_cast<unsigned char>(p[4] - 0x20) >= 0x40;
}

// The places of the four records the request reads its switches from,
// taken once. The line is written through char pointers, which may point
// anywhere: a field reached through the linkage after such a store has its
// record's place loaded anew (two loads), one reached from a place held
// here does not (the records stay where they are for the whole call).
class HeldRecords {
 public:
  explicit HeldRecords(const GenLinkage& r)
      : r_(r),
        genControl_(r.record(Rec::GenControl).data()),
        genWork_(r.record(Rec::GenWork).data()),
        operand_(r.record(Rec::Operand).data()),
        nameTable_(r.record(Rec::NameTable).data()) {}

  // Where the field starts; a field of another record is reached through
  // the linkage. Inline, with the field known, this is one add.
  [[gnu::always_inline]] char* at(const Field& f) const {
    assert(f.end() <= r_.record(f.rec).size());
    switch (f.rec) {
      case Rec::GenControl:
        return genControl_ + f.off;
      case Rec::GenWork:
        return genWork_ + f.off;
      case Rec::Operand:
        return operand_ + f.off;
      case Rec::NameTable:
        return nameTable_ + f.off;
      default:
        return r_.bytes(f).data();
    }
  }
  [[gnu::always_inline]] char ch(const Field& f) const { return *at(f); }
  [[gnu::always_inline]] std::string_view text(const Field& f) const { return {at(f), f.len}; }
  // A one-character switch set.
  [[gnu::always_inline]] void set(const Field& f, char c) const {
    char* p = at(f);
    p[0] = c;
    if (f.len > 1) std::memset(p + 1, ' ', f.len - 1);
  }

 private:
  const GenLinkage& r_;
  char* genControl_;
  char* genWork_;
  char* operand_;
  char* nameTable_;
};

}  // namespace

void VKIO::putJlgaz() {
  const GenLinkage& r = lk();
  const HeldRecords h(r);
  char* line = h.at(TEMPLATE_LINE);

  addPacked(r, SOURCE_LINES_TOTAL, h.at(SOURCE_LINES_TOTAL));
  // Each counter a constant field: its bytes' place is known in the code.
  if (h.ch(DIVISION_SW) == 'D')
    addPacked(r, SOURCE_LINES_DATA, h.at(SOURCE_LINES_DATA));
  else
    addPacked(r, SOURCE_LINES_PROC, h.at(SOURCE_LINES_PROC));

  if (!longFieldIsBlank(h.text(OPERAND_SLOT_2)))
    fillOperands();
  else if (!longFieldIsBlank(h.text(OPERAND_SLOT_1)))
    fillOperand();
  if (!longFieldIsBlank(h.text(PENDING_OPERAND))) {
    r.move(OPERAND_SLOT_2, PENDING_OPERAND);
    fillOperands();
  }

  const char area = h.ch(LINE_AREA_CODE);
  if (area >= '5' && area <= '9' && h.ch(INDENT_CAP_SW) == 'X') {
    h.set(INDENT_CAP_SW, ' ');
    h.set(LINE_AREA_CODE, '4');
  }

  const char source = h.ch(LINE_SOURCE_SW);
  if (source == 'J' || source == 'K') {
    if (source == 'J')
      call("VKRJX         ");
    else
      removeBlanks(r);
    std::memcpy(line, h.at(TEXT_WORK), kLine);
  }
  h.set(LINE_SOURCE_SW, ' ');

  if (h.ch(IT_SUBSCRIPT_SW) == 'Y') {
    // Each round replaces one placeholder; the bound stops a name that
    // itself reads "Q-IT-Q-SUB".
    for (int round = 0; round < 14 && itSubscriptStep(); ++round) {
    }
  }

  // Where the text ends: the scans and the fit test below look no further,
  // and it is found again only after a step that may move it.
  std::size_t end = lineTextEnd(line);

  // Most lines hold no placeholder and no escape: one pass finds the "!" of
  // this step, the "@" of the slot steps below (nothing between them writes
  // or removes an "@") and whether the text may hold an escape, "~" among
  // them. The "~" is looked for only then.
  const LineMarkMasks marks = lineMarkMasks(line, '!', '@', end);
  const bool quoteMark = marks.mark1 != 0, slotMark = marks.mark2 != 0, mayEscape = marks.outside != 0;
  const bool tilde = mayEscape && lineMarks<'~'>(line, end) != 0;
  if (tilde) {
    lineReplace<'~', ' ', '!', '"'>(line, end);
    end = lineTextEnd(line);
  } else if (quoteMark) {
    lineReplace<'!', '"'>(line, end);
  }
  if (apostropheTarget(h.text(SYSTEM_OPTION))) {
    quoteCharacter_ = '\'';
    // Mark to mark: most lines hold none or a pair.
    for (std::size_t q = lineFind(line, '"', end); q < end; q = lineFind(line, '"', end, q + 1)) line[q] = '\'';
  }

  char* out = h.at(JLGAZ_LINE);
  std::memset(out, ' ', kLine);
  if (h.ch(CONTINUATION_SW) != ' ') {
    out[6] = '-';
    h.set(CONTINUATION_SW, ' ');
  }

  if (h.ch(AREA_OVERRIDE_SW) == 'X') {
    const char code = h.ch(AREA_OVERRIDE_CODE);
    if (code < '3') h.set(AREA_OVERRIDE_CODE, '2');
    if (line[0] != '*') h.set(LINE_AREA_CODE, h.ch(AREA_OVERRIDE_CODE));
  }

  chooseFoldColumns(h.ch(LINE_AREA_CODE), h.ch(FIXED_INDENT_SW));

  if (slotMark) {
    // The slot step looks for its "@@@@" itself and leaves a line without
    // one as it is; the references want an "@" that is left, looked for up
    // to the text's end, which each step may move (the slot step says when
    // it left none).
    const bool slotMarkLeft = nameClassSlotStep();
    end = lineTextEnd(line);
    if (slotMarkLeft && h.ch(PUT_CONTROL_SW) == ' ' && lineFind(line, '@', end) < end) {
      nameReferenceExpansion();
      end = lineTextEnd(line);
    }
  }

  // Whether the text may hold a template escape for the line writer to turn
  // back: known here, on the text, and not looked at again on each line
  // written from it (the steps below move its characters and add "*" and
  // family prefixes, whose step says so itself). The first pass told it,
  // unless a "~" went or the slot steps wrote the line; a quote placed
  // since is no escape.
  const bool escapes =
      tilde || slotMark ? lineMayHoldEscapes(line, end) : mayEscape;

  if (line[0] != '*') {
    // A line that fits is not folded; the fold would only note that it is
    // no comment.
    if (end <= breakColumn_) {
      commentFold_ = false;
    } else {
      end = foldTemplateLine(end, escapes);
    }
  }
  if (end == 0) return;

  placeText(end, escapes);
}

void VKIO::toApostrophes(char* text, std::size_t len) const {
  // A scan from mark to mark: most lines hold none or a pair.
  char* const end = text + len;
  for (char* p = text; (p = static_cast<char*>(std::memchr(p, '"', static_cast<std::size_t>(end - p)))) != nullptr; ++p)
    *p = '\'';
}

// `area` and `fixedIndent`: LINE-AREA-CODE and FIXED-INDENT-SW, as the
// caller reads them from the places it holds.
inline void VKIO::chooseFoldColumns(char area, char fixedIndent) {
  static constexpr std::pair<std::size_t, std::size_t> kByArea[] = {
      {64, 2}, {63, 2}, {59, 6}, {55, 10}, {51, 12}};
  if (fixedIndent != ' ') {
    breakColumn_ = 60;
    indentColumn_ = 6;
  } else if (area >= '0' && area <= '4') {
    std::tie(breakColumn_, indentColumn_) = kByArea[area - '0'];
  } else {
    breakColumn_ = 47;
    indentColumn_ = 18;
  }
}

// The contents entry of a line that carries a contents level, and the
// switches every line put leaves. Inline in both places the request puts a
// line.
[[gnu::always_inline]] inline void VKIO::recordContentsEntry() {
  const GenLinkage& r = lk();
  const char level = r.ch(CONTENTS_LEVEL);
  // Most lines carry no contents level: the count is read only for one.
  const long long count = level >= '1' && level <= '9' ? r.num(CONTENTS_COUNT) : 500;
  if (count < 500) {
    r.setNum(CONTENTS_COUNT, count + 1);
    r.setNum(CONTENTS_LINE_NUMBER, r.num(LINE_SEQUENCE));
    r.move(CONTENTS_ENTRY_KEYWORD, CONTENTS_KEYWORD);
    if (r.blank(CONTENTS_TITLE)) r.set(CONTENTS_TITLE, r.text(TEMPLATE_LINE).substr(0, 30));
    const unsigned entry = static_cast<unsigned>((count + 1) % 1000);
    if (entry >= 1 && entry <= 500) r.move(CONTENTS_ENTRY.entry(entry, CONTENTS_ENTRY.len), CONTENTS_ENTRY);
  }
  // The places of the three are taken before any is written: a store
  // through a char* would make the compiler fetch them again.
  char* const source = r.bytes(LINE_SOURCE_SW).data();
  char* const contentsLevel = r.bytes(CONTENTS_LEVEL).data();
  char* const title = r.bytes(CONTENTS_TITLE).data();
  static_assert(LINE_SOURCE_SW.len == 1 && CONTENTS_LEVEL.len == 1);
  *source = ' ';
  *contentsLevel = '0';
  std::memset(title, ' ', CONTENTS_TITLE.len);
}

// Columns of the text by the line's kind (step 13 of the request), then
// numbering, the line writer and the contents entry.
// `end`: the text is blank from there on (the family words that the step
// below writes over never move it on); `escapes`: it may hold a template
// escape. Inline in the request, its one caller: as a call of its own it
// saved and restored its registers on every line.
[[gnu::always_inline]] inline void VKIO::placeText(std::size_t end, bool escapes) {
  const GenLinkage& r = lk();
  const char* line = r.bytes(TEMPLATE_LINE).data();
  char* out = r.bytes(JLGAZ_LINE).data();
  char* const sequence = r.bytes(LINE_SEQUENCE).data();  // taken before the line is written
  std::size_t outEnd = kLine;  // where the placed text ends at the latest
  auto place = [&](std::size_t length, std::size_t column) {
    std::memcpy(out + column - 1, line, length);
    outEnd = column - 1 + std::min(length, end);
  };

  // The include rules matter only to a line that starts as an include
  // line does.
  const bool includeRules = (line[0] == '+' || line[0] == '*' || line[0] == '-') &&
                            (r.ch(FAMILY_WORD_ONCE_SW) == 'Y' || !longFieldIsBlank(r.text(INCLUDE_LINE_TEXT)));
  const char area = r.ch(LINE_AREA_CODE);
  if (r.ch(FIXED_INDENT_SW) != ' ') {
    place(61, 12);
  } else if (includeRules && std::memcmp(line, "++INCLUDE ", 10) == 0) {
    place(64, 8);
  } else if (includeRules && std::memcmp(line, "* UNEXPANDED:-INC ", 18) == 0) {
    place(65, 7);
  } else if (includeRules && std::memcmp(line, "-INC ", 5) == 0) {
    // Include lines go out as they stand, without a sequence number.
    std::memcpy(out, line, kLine);
    writeLine(escapes ? end : 0, end);
    recordContentsEntry();
    return;
  } else {
    if (area >= '2' && area <= '9' && familyWordStep()) escapes = true;
    switch (area) {
      case '0':
        place(65, 7);
        break;
      case '1':
        place(64, 8);
        break;
      case '2':
        place(60, 12);
        break;
      case '3':
        place(56, 16);
        break;
      case '4':
        place(52, 20);
        break;
      default:
        place(48, 24);
        break;
    }
  }

  // A text that starts at its first position puts a character on the
  // line; only another is looked for on the line as placed.
  if (line[0] == ' ' && lineIsBlank(out)) {
    r.set(LINE_SOURCE_SW, ' ');
    return;
  }
  nextSequenceNumber(r, sequence, out);
  writeLine(escapes ? outEnd : 0, outEnd);
  recordContentsEntry();
}

// A numbered line of its own: the next sequence number in columns 1-6,
// `text126` in columns 7-132.
void VKIO::putNumberedLine(std::string_view text126, std::size_t textEnd, bool escapes) {
  const GenLinkage& r = lk();
  char* out = r.bytes(JLGAZ_LINE).data();
  nextSequenceNumber(r, r.bytes(LINE_SEQUENCE).data(), out);
  const std::size_t length = std::min<std::size_t>(text126.size(), kLine - 6);
  std::memcpy(out + 6, text126.data(), length);
  if (length < kLine - 6) std::memset(out + 6 + length, ' ', kLine - 6 - length);
  const std::size_t end = 6 + std::min(length, textEnd);
  writeLine(escapes ? end : 0, end);
  std::memset(out + 6, ' ', kLine - 6);
}

// The numbered line putNumberedLine writes for a head of `length`
// characters at the indent column, put straight into JLGAZ-LINE (the
// numbered line's text is the head alone, blank before and behind it).
inline void VKIO::placeNumberedHead(const char* head, std::size_t length) {
  const GenLinkage& r = lk();
  char* out = r.bytes(JLGAZ_LINE).data();
  nextSequenceNumber(r, r.bytes(LINE_SEQUENCE).data(), out);
  std::memset(out + 6, ' ', kLine - 6);
  const std::size_t at = indentColumn_ - 1;  // within the 126 columns from column 7
  if (at < kLine - 6) copyLineText(out + 6 + at, head, std::min(length, kLine - 6 - at));
}

// FOLD-LINE on the text in TEMPLATE-LINE, as often as it needs: each
// leading part that passes the break column is written as a line of its own
// and the rest stays in TEMPLATE-LINE for the request to put.
inline std::size_t VKIO::foldTemplateLine(std::size_t end, bool escapes) {
  // The folds work in TEMPLATE-LINE itself: the rest of each moves to its
  // front for the next, and is what the request puts.
  char* line = lk().bytes(TEMPLATE_LINE).data();
  for (;;) {
    commentFold_ = line[0] == '*';
    if (commentFold_) indentColumn_ = 1;
    // A rest that fits is folded no more.
    if (end <= breakColumn_ || !foldOnceIn(line, end, escapes, false)) return end;
  }
}

bool VKIO::foldOnceIn(char* buf, std::size_t& end, bool escapes, bool headInTemplate) {
  // The head is put in TEMPLATE-LINE only from another buffer.
  assert(!headInTemplate || buf != lk().bytes(TEMPLATE_LINE).data());
  const std::size_t brk = breakColumn_;  // 1-based
  if (end <= brk) return false;

  // Every break column lies within the first 64 positions, where one read
  // of them gives the quotes and the blanks as masks, a bit a character;
  // the walk of the whole line stays for any other.
  const char q = quoteCharacter_;
  const std::size_t p = brk <= 64 ? splitWithinFirst64(buf, brk, end, q) : splitByWalk(buf, brk, end, q);
  if (p == 0) return false;

  const std::size_t headLength = std::min(p - 1, kLine - (indentColumn_ - 1));
  if (headInTemplate) {
    char* line = lk().bytes(TEMPLATE_LINE).data();
    std::memset(line, ' ', kLine);
    std::memcpy(line + indentColumn_ - 1, buf, headLength);
  } else {
    placeNumberedHead(buf, headLength);
  }

  // The rest moves to the front of the buffer (it only moves left), behind
  // a "*" when the line is a comment, and the text it leaves becomes
  // blanks: only the characters up to `end` move or change, the buffer
  // being blank behind them. The rest starts at `from` >= 1, its place at
  // `to` <= 1.
  std::size_t from = p;
  while (from < end && buf[from] == ' ') ++from;
  const std::size_t to = commentFold_ ? 1 : 0;
  const std::size_t restLength = end - from;
  moveBytes(buf + to, buf + from, restLength);
  padWithBlanks(buf + to + restLength, from - to);
  if (commentFold_) buf[0] = '*';
  // The text the rest leaves (a comment's at least its "*").
  end = to + restLength;

  if (headInTemplate) {
    putNumberedLine(std::string_view(lk().bytes(TEMPLATE_LINE).data(), kLine - 6), indentColumn_ - 1 + headLength,
                    escapes);
  } else {
    const std::size_t written = 6 + std::min(kLine - 6, indentColumn_ - 1 + headLength);
    writeLine(escapes ? written : 0, written);
    std::memset(lk().bytes(JLGAZ_LINE).data() + 6, ' ', kLine - 6);
  }
  return true;
}

bool VKIO::itSubscriptStep() {
  const GenLinkage& r = lk();
  char* line = r.bytes(TEMPLATE_LINE).data();
  std::size_t first = 0;
  if (countPlaceholders(line, kItSub, 123, &first) > 0) std::memcpy(line + first, "% ?       ", 10);
  r.move(OPERAND_SLOT_1, IT_NAME);
  r.move(OPERAND_SLOT_2, SUBSCRIPT_TEXT);
  r.clear(OPERAND_SLOT_3);
  fillOperands();
  return countPlaceholders(line, kItSub, 123, &first) > 0;
}

// Name-class slots: a class letter and "@@@@@" (or "ZX@@@@") become the
// class's name, the suffix that follows the slot, OF and the record prefix.
inline bool VKIO::nameClassSlotStep() {
  const GenLinkage& r = lk();
  char* line = r.bytes(TEMPLATE_LINE).data();
  // A line holds at most 26 slots; the bound also stops a name that
  // itself holds "@@@@".
  for (int round = 0; round < 27; ++round) {
    const std::size_t found = findSlotMarks(line);
    if (found < 2) return true;
    std::size_t i = found - 1;  // 1-based position of the class letter
    if (i >= 2 && line[i - 1] == 'X' && line[i - 2] == 'Z') --i;
    if (i + 5 > kLine) return true;
    // The slot's fields are written in place, at the sizes they have.
    static_assert(SLOT_CODE.len == 6 && SLOT_SUFFIX.len == 11 && SLOT_QUALIFIER_WORK.len == 9);
    std::memcpy(r.bytes(SLOT_CODE).data(), line + i - 1, 6);

    // The suffix behind the slot, into its field.
    char* const suffix = r.bytes(SLOT_SUFFIX).data();
    const std::size_t after = i + 6;  // 1-based position after the slot
    const std::size_t suffixLength = slotSuffixLength(line + after - 1, kLine + 1 - after);
    std::memset(suffix, ' ', 11);
    copyLineText(suffix, line + after - 1, suffixLength);

    if (r.is(RECORD_PREFIX, "WNAME")) r.move(RECORD_PREFIX, WNAME_PREFIX);
    if (r.is(SECOND_PREFIX, "WNAME")) r.move(SECOND_PREFIX, WNAME_PREFIX);

    // The class letter and the slot's last character tell the codes apart
    // (the four between are the "@@@@" found).
    const char* code = line + i - 1;
    const char letter = code[0], last = code[5];
    // The qualifier, a prefix or a name, is built in the second operand
    // slot itself, blank behind it (its first nine characters are
    // SLOT-QUALIFIER-WORK as well). The slot is written only once the code
    // is known to be one of the classes.
    static_assert(OPERAND_SLOT_2.len == 72 && SECOND_NAME.len + 2 < OPERAND_SLOT_2.len);
    char* const qualifier = r.bytes(OPERAND_SLOT_2).data();
    std::size_t qualifierLength = 0;
    const auto qualifyBy = [&](const Field& f) {
      std::memset(qualifier, ' ', OPERAND_SLOT_2.len);
      std::memcpy(qualifier, r.bytes(f).data(), f.len);
      qualifierLength = f.len;
    };
    const Field* name = &RECORD_NAME;
    if (code[1] != '@') {  // "ZX@@@@"
      if (r.text(ZX_SLOT_NAME)[29] != ' ') r.set(ZX_SLOT_NAME.part(27, 4), "-Z-X");
      name = &ZX_SLOT_NAME;
      qualifyBy(RECORD_PREFIX);
    } else if ((letter == 'A' || letter == 'R') && last == '@') {
      qualifyBy(RECORD_PREFIX);
      if (letter == 'R' && qualifier[2] == 'J') {
        std::memcpy(qualifier + qualifierLength, "-R", 2);
        qualifierLength += 2;
      }
    } else if (letter == 'R' && last == 'C') {
      qualifyBy(RECORD_PREFIX);
      std::memcpy(qualifier + qualifierLength, "-C", 2);
      qualifierLength += 2;
    } else if (letter == 'R' && last == 'D') {
      qualifyBy(SECOND_NAME);
    } else if (letter == 'A' && last == '-') {
      r.set(RECORD_PREFIX, r.text(BASE_NAME).substr(0, 5));
      r.move(RECORD_NAME, SLOT_A_NAME);
      qualifyBy(RECORD_PREFIX);
    } else if (letter == 'B' && last == '@') {
      name = &SECOND_NAME;
      qualifyBy(SECOND_PREFIX);
    } else if ((letter == 'Z' || letter == 'X') && last == '@') {
      name = letter == 'Z' ? &Z_SLOT_NAME : &X_SLOT_NAME;
      qualifyBy(RECORD_PREFIX);
    } else {
      return true;
    }
    // A prefix of the C family is qualified by its "-C30" group.
    if (qualifier[2] == 'C') std::memcpy(qualifier + 5, "-C30", 4);
    std::memcpy(r.bytes(SLOT_QUALIFIER_WORK).data(), qualifier, 9);

    // The six slot characters shrink to "%" and " OF ?" follows the suffix;
    // the line keeps its length.
    char* at = line + i - 1;
    at[0] = '%';
    copyLineText(at + 1, suffix, suffixLength);
    // " OF ?" whole where it fits (nearly always: a copy of a size known here).
    if (const std::size_t room = kLine - (i + suffixLength); room >= 5)
      std::memcpy(at + 1 + suffixLength, " OF ?", 5);
    else
      std::memcpy(at + 1 + suffixLength, " OF ?", room);
    // Every name is thirty characters: a copy of a size known here.
    static_assert(RECORD_NAME.len == 30 && ZX_SLOT_NAME.len == 30 && SECOND_NAME.len == 30 && Z_SLOT_NAME.len == 30 &&
                  X_SLOT_NAME.len == 30 && OPERAND_SLOT_1.len == 72);
    char* const slot1 = r.bytes(OPERAND_SLOT_1).data();
    std::memcpy(slot1, r.bytes(*name).data(), 30);
    std::memset(slot1 + 30, ' ', 72 - 30);
    fillOperands();
    // Most lines hold one slot: a line the fill left with no "@" is done,
    // which one pass over it tells, without the search for the next.
    if (lineMarks<'@'>(line) == 0) return false;
  }
  return true;
}

// Family placeholder words standing as words of their own (after a blank
// or an opening parenthesis, before a hyphen, a closing parenthesis or a
// blank) take the family's prefix.
inline bool VKIO::familyWordStep() {
  const GenLinkage& r = lk();
  char* line = r.bytes(TEMPLATE_LINE).data();
  if (r.ch(FAMILY_WORD_OFF_SW) == 'Y') return false;
  if (r.ch(FAMILY_WORD_ONCE_SW) == 'Y') {
    r.set(FAMILY_WORD_ONCE_SW, ' ');
  } else if (r.ch(FAMILY_WORD_SW) != 'X') {
    return false;
  }
  bool escapes = false;  // whether a prefix written may hold an escape
  // A word starts at positions 1 to 58 (1-based, its class letter), and
  // its "NAME" one on: only the "N"s at positions 1 to 58 (0-based) are
  // looked at, each being where its word starts. A replacement writes only
  // its own word, never a character that a later word is told by: the
  // character behind a word is a hyphen, a parenthesis or a blank, which is
  // no class letter, so the word after it is looked at as it came.
  for (std::uint64_t ns = lineMask64(line, 'N') & ((std::uint64_t{1} << 59) - 2); ns != 0; ns &= ns - 1) {
    const auto s = static_cast<std::size_t>(std::countr_zero(ns));
    if (!isName(line + s)) continue;
    const unsigned letter = static_cast<unsigned char>(line[s - 1]) - unsigned{'A'};
    if (letter >= kFamilyOfLetter.size() || kFamilyOfLetter[letter] < 0) continue;
    const char before = s == 1 ? ' ' : line[s - 2];
    const char after = line[s + 4];
    if ((before != ' ' && before != '(') || (after != '-' && after != ')' && after != ' ')) continue;
    const char* prefix = r.bytes(kFamilyWords[kFamilyOfLetter[letter]].prefix).data();
    std::memcpy(line + s - 1, prefix, 5);
    // A prefix within X'20'-X'5F' (upper-case letters, digits) writes no
    // escape; any other character sends the line writer looking, as its
    // own test would.
    escapes |= fiveOutsideTextRange(prefix);
  }
  return escapes;
}

}  // namespace vrx
