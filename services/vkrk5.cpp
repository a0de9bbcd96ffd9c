#include "services/vkrk5.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "common/records.h"
#include "services/text_steps.h"

namespace vrx {

VRX_PROGRAM(VKRK5, VKRK5);

namespace {

constexpr std::size_t kLine = 132;
constexpr std::size_t kOperand = 72;

struct Keyword {
  std::string_view word;  // five characters
  Field value;
  bool prefix;  // replaces positions 1-5 only; else the whole operand
};

// Operand keywords at positions 1-5, compared on all five characters.
constexpr Keyword kFirstKeywords[] = {
    {"JNAME", JNAME_PREFIX, true},     {"GNAME", GNAME_PREFIX, true},
    {"ENAME", ENAME_PREFIX, true},     {"FNAME", FNAME_PREFIX, true},
    {"CNAME", CNAME_PREFIX, true},     {"HNAME", HNAME_PREFIX, true},
    {"KNAME", KNAME_PREFIX, true},     {"WNAME", WNAME_PREFIX, true},
    {"MNAME", MNAME_VALUE, false},     {"UNAME", UNAME_VALUE, false},
    {"DBNAM", DBNAM_VALUE, false},     {"BNAME", BNAME_VALUE, false},
    {"@FLD@", FLD_VALUE, false},       {"VAR1@", VAR1_VALUE, false},
    {"HOLDF", HOLD_FIELD_MARK, false}, {"AFLD ", BASE_NAME_BLOCK, false},
    {"UPGM@", UPGM_VALUE, false},      {"RDFLD", RDFLD_VALUE, false},
    {"SRBA ", SRBA_VALUE, false},      {"SRRN ", SRRN_VALUE, false},
    {"GTEQ ", GTEQ_VALUE, false},      {"SMAP ", SMAP_VALUE, false},
    {"MAPST", MAPST_VALUE, false},     {"AIXPT", AIXPT_VALUE, false},
    {"AIXKY", AIXKY_VALUE, false},     {"IMSC@", IMSC_VALUE, false},
    {"SEG@ ", SEG_VALUE, false},       {"SEGN@", SEGN_VALUE, false},
    {"SEGL@", SEGL_VALUE, false},      {"MISC@", MISC_VALUE, false},
    {"MISC1", MISC1_VALUE, false},     {"MISC2", MISC2_VALUE, false},
    {"MISC3", MISC3_VALUE, false},     {"MISC4", MISC4_VALUE, false},
    {"MISC5", MISC5_VALUE, false},     {"FCTNM", FCTNM_VALUE, false},
    {"FLDZZ", FIELD_ZZ_MARK, false},   {"FLDXX", FIELD_XX_MARK, false},
    {"FLDZX", FIELD_ZX_MARK, false},   {"GADTX", JLGAD_TEXT.part(1, 66), false},
    {"ABNDR", ABEND_OPTION, false},    {"ABND1", ABND1_VALUE, false},
    {"ABND2", ABND2_VALUE, false},     {"ABND3", ABND3_VALUE, false},
    {"ABND4", ABND4_VALUE, false},
};

// Keywords at positions 6-10: replaced by the first five characters of
// their value, the rest of the operand kept.
constexpr Keyword kSecondKeywords[] = {
    {"JNAME", JNAME_PREFIX, true}, {"MNAME", MNAME_VALUE, true},     {"UNAME", UNAME_VALUE, true},
    {"DBNAM", DBNAM_VALUE, true},  {"GNAME", GNAME_PREFIX, true},    {"ENAME", ENAME_PREFIX, true},
    {"CNAME", CNAME_PREFIX, true}, {"FNAME", FNAME_PREFIX, true},    {"HNAME", HNAME_PREFIX, true},
    {"KNAME", KNAME_PREFIX, true}, {"WNAME", WNAME_PREFIX, true},    {"@FLD@", FLD_VALUE, true},
    {"AIXPT", AIXPT_VALUE, true},  {"AIXKY", AIXKY_VALUE, true},     {"BNAME", BNAME_VALUE, true},
    {"SEG@ ", SEG_VALUE, true},    {"SEGN@", SEGN_VALUE, true},      {"SEGL@", SEGL_VALUE, true},
    {"MISC@", MISC_VALUE, true},   {"MISC1", MISC1_VALUE, true},     {"MISC2", MISC2_VALUE, true},
    {"MISC3", MISC3_VALUE, true},  {"ABNDR", ABEND_OPTION, true},    {"ABND1", ABND1_VALUE, true},
    {"ABND2", ABND2_VALUE, true},  {"ABND3", ABND3_VALUE, true},     {"ABND4", ABND4_VALUE, true},
    {"CSIZE", CSIZE_VALUE, true},  {"AFLD ", BASE_NAME_BLOCK, true}, {"HOLDF", HOLD_FIELD_MARK, true},
};

// Five characters as one integer, the first in the lowest byte.
constexpr std::uint64_t wordKey(std::string_view five) {
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < 5; ++i) key |= std::uint64_t{static_cast<unsigned char>(five[i])} << (8 * i);
  return key;
}

std::uint64_t textKey(const char* text) {
  std::uint32_t first4;
  std::memcpy(&first4, text, 4);
  if constexpr (std::endian::native == std::endian::little)
    return first4 | std::uint64_t{static_cast<unsigned char>(text[4])} << 32;
  else
    return wordKey(std::string_view(text, 5));
}

// The first two characters of a set of words: by the first, within
// X'40'-X'7F' ("@", the letters), a bit for each second one within
// X'20'-X'5F' (blank, digits, "@", the letters). A text that starts none
// of the words (a blank, a hyphen, a name behind its prefix) is looked at
// no further.
class StartPairs {
 public:
  constexpr void add(std::string_view word) {
    const unsigned first = static_cast<unsigned char>(word[0]) - unsigned{kFirstFrom};
    const unsigned second = static_cast<unsigned char>(word[1]) - unsigned{kSecondFrom};
    if (first >= 64 || second >= 64) throw "a word starts outside the characters kept";  // stops the compile
    starts_[first] |= std::uint64_t{1} << second;
  }
  // By the first character less X'40' and the second less X'20'.
  constexpr bool has(unsigned first, unsigned second) const { return ((starts_[first] >> second) & 1u) != 0; }

  static constexpr unsigned char kFirstFrom = 0x40, kSecondFrom = 0x20;

 private:
  std::array<std::uint64_t, 64> starts_{};
};

// A table's words by their five characters, in a table built at compile
// time where no two words share a slot (the hash's multiplier is searched
// for there): an operand is looked up at one slot, and most are no keyword.
class KeywordIndex {
 public:
  template <std::size_t N>
  constexpr explicit KeywordIndex(const Keyword (&table)[N]) {
    for (const Keyword& k : table) starts_.add(k.word);
    // Odd multipliers from a linear congruential sequence, the golden
    // ratio's first: for the tables here one comes within a few dozen.
    std::uint64_t multiplier = 0x9E3779B97F4A7C15ULL;
    for (int tries = 0;; ++tries) {
      if (tries == kTries) throw "no multiplier spreads the keywords";  // stops the compile
      multiplier_ = multiplier;
      multiplier = (multiplier * 6364136223846793005ULL + 1442695040888963407ULL) | 1u;
      slots_ = {};
      bool spread = true;
      for (const Keyword& k : table) {
        const std::uint64_t key = wordKey(k.word);
        Slot& slot = slots_[slotOf(key)];
        if (slot.keyword != nullptr) {
          if (slot.key == key) throw "a keyword is in its table twice";  // stops the compile
          spread = false;
          break;
        }
        slot = {key, &k};
      }
      if (spread) return;
    }
  }
  constexpr const StartPairs& starts() const { return starts_; }
  // The keyword that positions 1-5 of `text` spell, or null. Asked only
  // where the text's first two characters start one of the table's words.
  const Keyword* find(const char* text) const {
    const std::uint64_t key = textKey(text);
    const Slot& slot = slots_[slotOf(key)];
    return slot.key == key ? slot.keyword : nullptr;
  }

 private:
  static constexpr std::size_t kSlots = 256;
  static constexpr int kTries = 1000;
  constexpr std::size_t slotOf(std::uint64_t key) const { return static_cast<std::size_t>((key * multiplier_) >> 56); }
  struct Slot {
    std::uint64_t key = 0;  // an empty slot's 0 is no text's five characters
    const Keyword* keyword = nullptr;
  };
  std::uint64_t multiplier_ = 0;
  std::array<Slot, kSlots> slots_{};
  StartPairs starts_;
};

// Whether every prefix of a table is a field of OPERAND-AREA, the record
// of the slot.
template <std::size_t N>
constexpr bool prefixesBesideTheSlot(const Keyword (&table)[N]) {
  for (const Keyword& k : table)
    if (k.prefix && k.value.rec != OPERAND_SLOT_1.rec) return false;
  return true;
}

constexpr KeywordIndex kFirstIndex(kFirstKeywords);
constexpr KeywordIndex kSecondIndex(kSecondKeywords);

// The words that the rarer steps ahead of the fill rewrite: "SPACE", the
// data-name and value words and "NSIGN". An operand that starts none of
// them (nearly all) skips those steps at one look.
constexpr StartPairs rarerStarts() {
  StartPairs pairs;
  for (const std::string_view w : {"SPACE", "FLDM", "FLDF", "FLDFC", "CSIZE", "CENTBRK@", "MODNAME@", "WSCPY", "NSIGN"})
    pairs.add(w);
  return pairs;
}
constexpr StartPairs kRarerStarts = rarerStarts();

// What a text's first two characters may start, one byte for each of the
// 65,536 pairs, so that every test on them ahead of the fill is one load
// (an operand asks two or three times): a stored line's name ("VR001"), a
// first or second keyword, one of the rarer words. Only the few entries of
// the pairs an operand holds are ever read.
enum StartBit : unsigned { kStoredLineStart = 1, kFirstKeywordStart = 2, kRarerWordStart = 4, kSecondKeywordStart = 8 };

class StartTable {
 public:
  constexpr StartTable() {
    constexpr unsigned kFrom1 = StartPairs::kFirstFrom, kFrom2 = StartPairs::kSecondFrom;
    for (unsigned first = 0; first < 64; ++first)
      for (unsigned second = 0; second < 64; ++second)
        bits_[(first + kFrom1) | (second + kFrom2) << 8] = static_cast<std::uint8_t>(
            (first + kFrom1 == 'V' && second + kFrom2 == 'R' ? kStoredLineStart : 0u) |
            (kFirstIndex.starts().has(first, second) ? kFirstKeywordStart : 0u) |
            (kRarerStarts.has(first, second) ? kRarerWordStart : 0u) |
            (kSecondIndex.starts().has(first, second) ? kSecondKeywordStart : 0u));
  }
  // The StartBit values of the words that `text` may start: the two
  // characters are the index, with no range to test.
  unsigned of(const char* text) const {
    return bits_[static_cast<unsigned char>(text[0]) | static_cast<unsigned>(static_cast<unsigned char>(text[1])) << 8];
  }

 private:
  std::array<std::uint8_t, 256 * 256> bits_{};
};

constexpr StartTable kStarts;

// Whether the operand starts with one of the words the data-name and value
// step rewrites (FLDM, FLDF, FLDFC, CSIZE, CENTBRK@, MODNAME@, WSCPY), by
// their first five characters behind their first letter: most operands are
// names that start with the same letters, and the step is called only for
// one of its words.
inline bool namesDataOrValue(const char* operand) {
  const std::uint64_t key = textKey(operand);
  switch (operand[0]) {
    case 'F':
      return key == wordKey("FLDM ") || key == wordKey("FLDF ") || key == wordKey("FLDFC");
    case 'C':
      return key == wordKey("CSIZE") || key == wordKey("CENTB");
    case 'M':
      return key == wordKey("MODNA");
    case 'W':
      return key == wordKey("WSCPY");
    default:
      return false;
  }
}

}  // namespace

namespace {

// Bit i for lane i of a compare's result.
inline unsigned laneBits(line_scan::Chunk lanes) {
#if defined(__SSE2__)
  return static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i>(lanes)));
#else
  unsigned mask = 0;
  for (int i = 0; i < 16; ++i) mask |= unsigned{lanes[i] != 0} << i;
  return mask;
#endif
}

// How many characters of the 72-character operand run up to its last one
// that is not blank (0 for a blank operand).
inline std::size_t operandTextEnd(const char* operand) {
  static_assert(kOperand == 72);
  // Most operands are a name that ends within position 32: positions 33-72
  // are found blank by one test of three steps, and the first 32 give the
  // end by one mask.
  using namespace line_scan;
  const Chunk far = (load(operand + 32) == splat(' ')) & (load(operand + 48) == splat(' ')) &
                    (load(operand + 56) == splat(' '));
  if (laneBits(far) == 0xffffu) {
    const unsigned head = nonBlanks16(operand) | nonBlanks16(operand + 16) << 16;
    return head == 0 ? 0 : 32 - static_cast<std::size_t>(__builtin_clz(head));
  }
  // A longer one: positions 1-64 and 65-72 as two masks.
  const unsigned tail = nonBlanks16(operand + 56) >> 8;  // positions 65-72
  if (tail != 0) return 96 - static_cast<std::size_t>(__builtin_clz(tail));
  const std::uint64_t head = ~lineMask64(operand, ' ');
  return head == 0 ? 0 : 64 - static_cast<std::size_t>(__builtin_clzll(head));
}

// The "#" of one step of the line (bit i for at[i]) take the operand's
// characters in turn from its `taken`th; the count taken after them. Out
// of line: few templates hold a "#".
[[gnu::noinline]] std::size_t fillHashMarks(char* at, unsigned marks, const char* operand, std::size_t taken) {
  while (marks != 0) {
    // A run of "#" is taken at once. A template with more "#" ahead of its
    // "%" than the operand has characters is not supported; such "#"
    // become blanks.
    const unsigned first = static_cast<unsigned>(__builtin_ctz(marks));
    const unsigned run = static_cast<unsigned>(__builtin_ctz(~(marks >> first)));
    char* const h = at + first;
    if (taken + run <= kOperand)
      moveBytes(h, operand + taken, run);
    else
      for (unsigned i = 0; i < run; ++i) h[i] = taken + i < kOperand ? operand[taken + i] : ' ';
    taken += run;
    marks &= ~0u << (first + run);
  }
  return taken;
}

// Every "#" ahead of the line's first "%" takes the operand's next
// character; where that "%" is (132 when the line has none). One pass,
// sixteen characters a step (the last moved back over positions already
// looked at). A step's marks are found before its "#" are written, and a
// later step reads none of them: a "#" or "%" the operand writes is no
// placeholder.
inline std::size_t fillHashesToPercent(char* line, const char* operand) {
  std::size_t taken = 0;
  for (std::size_t at = 0; at < kLine; at += 16) {
    const std::size_t from = at + 16 <= kLine ? at : kLine - 16;
    const unsigned ahead = ~0u << (at - from);
    const line_scan::Chunk v = line_scan::load(line + from);
    const unsigned percents = laneBits(v == line_scan::splat('%')) & ahead;
    unsigned hashMarks = laneBits(v == line_scan::splat('#')) & ahead;
    if (percents != 0) {
      const unsigned first = static_cast<unsigned>(__builtin_ctz(percents));
      hashMarks &= (1u << first) - 1;
      if (hashMarks != 0) fillHashMarks(line + from, hashMarks, operand, taken);
      return from + first;
    }
    if (hashMarks != 0) taken = fillHashMarks(line + from, hashMarks, operand, taken);
  }
  return kLine;
}

// Whether the line is blank behind position p (0-based): the sixteen
// characters behind it first (a line with text there mostly has it
// there), then the rest in steps gathered into one test.
inline bool blankBehind(const char* line, std::size_t p) {
  using namespace line_scan;
  std::size_t at = p + 1;
  if (at >= kLine) return true;
  const std::size_t from = at + 16 <= kLine ? at : kLine - 16;
  if ((nonBlanks16(line + from) & (~0u << (at - from))) != 0) return false;
  Chunk blanks = splat(static_cast<char>(-1));
  // The last step, moved back to position 117, looks only behind p: it
  // runs only when p + 17 is within the line.
  for (at += 16; at < kLine; at += 16) blanks &= load(line + (at + 16 <= kLine ? at : kLine - 16)) == splat(' ');
  return laneBits(blanks) == 0xffffu;
}

// The operand's `len` characters go in at `to - len` and the rest of the
// line behind the "%" (`n` characters at `from`) moves right behind them.
// The rest is mostly 64 to 128 characters (a "%" near the start of a
// template): it moves as its first and last 64, all loaded before any is
// stored, with no call, and an operand within 32 characters goes in
// between as 32 at once, the rest then covering its blanks. A shorter or
// longer rest moves as moveBytes does it.
[[gnu::always_inline]] inline void placeBeforeTail(char* to, const char* from, std::size_t n, const char* operand,
                                                   std::size_t len) {
  if (n < 64 || n > 128) {
    moveBytes(to, from, n);
    copyLineText(to - len, operand, len);
    return;
  }
  using line_scan::load;
  const line_scan::Chunk a0 = load(from), a1 = load(from + 16), a2 = load(from + 32), a3 = load(from + 48);
  const char* const last = from + n - 64;
  const line_scan::Chunk b0 = load(last), b1 = load(last + 16), b2 = load(last + 32), b3 = load(last + 48);
  char* const lastTo = to + n - 64;
  if (len <= 32)
    std::memcpy(to - len, operand, 32);
  else
    copyLineText(to - len, operand, len);
  std::memcpy(to, &a0, 16);
  std::memcpy(to + 16, &a1, 16);
  std::memcpy(to + 32, &a2, 16);
  std::memcpy(to + 48, &a3, 16);
  std::memcpy(lastTo, &b0, 16);
  std::memcpy(lastTo + 16, &b1, 16);
  std::memcpy(lastTo + 32, &b2, 16);
  std::memcpy(lastTo + 48, &b3, 16);
}

// The fill pass of fillTemplate, inline where VKRK5 runs it for every
// operand (forced: with its other callers the compiler keeps it out of
// line, a call and a frame an operand).
[[gnu::always_inline]] inline void fillLine(char* line, const char* operand) {
  const std::size_t p = fillHashesToPercent(line, operand);
  if (p == kLine) return;
  // A "%" with only blanks behind it (the line's last operand, mostly)
  // takes the whole slot, whose blanks fall on the line's: nothing moves
  // and the operand's end is not needed.
  if (p + kOperand <= kLine && blankBehind(line, p)) {
    std::memcpy(line + p, operand, kOperand);
    return;
  }
  const std::size_t len = operandTextEnd(operand);
  if (len == 0) {
    line[p] = ' ';
    return;
  }
  // Text behind the "%" moves right; what passes position 132 is lost.
  if (p + len < kLine)
    placeBeforeTail(line + p + len, line + p + 1, kLine - p - len, operand, len);
  else
    copyLineText(line + p, operand, kLine - p);
}

// Whether SUBSCRIPT-TEXT is blank, as one eight- and one two-character
// compare: every operand filled asks, and it is mostly blank.
inline bool subscriptIsBlank(const GenLinkage& l) {
  static_assert(SUBSCRIPT_TEXT.len == 10);
  const char* p = l.bytes(SUBSCRIPT_TEXT).data();
  std::uint64_t head;
  std::uint16_t tail;
  std::memcpy(&head, p, 8);
  std::memcpy(&tail, p + 8, 2);
  return head == 0x2020202020202020ULL && tail == 0x2020U;
}

}  // namespace

void fillTemplate(char* line, const char* operand) { fillLine(line, operand); }

bool VKRK5::takeStoredLine() {
  const std::string_view op = lk().text(OPERAND_SLOT_1).substr(0, 5);
  const Field* stored = op == "VR001"   ? &STORED_LINE_1
                        : op == "VR002" ? &STORED_LINE_2
                        : op == "VR003" ? &STORED_LINE_3
                                        : nullptr;
  if (!stored) return false;
  lk().move(TEMPLATE_LINE, *stored);
  lk().clear(OPERAND_SLOT_1);
  return true;
}

inline bool VKRK5::rewriteFirstKeyword(char* operands) {
  char* const op = operands + OPERAND_SLOT_1.off;
  const Keyword* found = kFirstIndex.find(op);
  if (found == nullptr) return false;
  const Keyword& k = *found;
  // A prefix is in the slot's own record: reached from the base in hand.
  static_assert(prefixesBesideTheSlot(kFirstKeywords));
  if (k.prefix)
    std::memcpy(op, operands + k.value.off, 5);
  else
    lk().move(OPERAND_SLOT_1, k.value);
  return true;
}

void VKRK5::rewriteDataNameOrValue() {
  const GenLinkage& l = lk();
  const std::string_view op = l.text(OPERAND_SLOT_1);
  const std::string_view word = op.substr(0, 5);
  // Each word is looked for only behind its own first letter.
  const char* suffix = nullptr;
  if (op[0] == 'F') suffix = word == "FLDM " ? "-M" : word == "FLDF " ? "-F" : word == "FLDFC" ? "-K" : nullptr;
  if (suffix) {
    // The builder works on BASE-NAME and NAME-SUFFIX: keep the caller's.
    const Field names = BASE_NAME_BLOCK.part(1, 40);
    std::array<char, 40> saved;
    std::memcpy(saved.data(), l.bytes(names).data(), saved.size());
    l.move(BASE_NAME_BLOCK, HOLD_FIELD_MARK);
    l.set(NAME_SUFFIX, suffix);
    l.move(TEXT_WORK, BASE_NAME_BLOCK);
    call("VKRKX         ");
    l.set(OPERAND_SLOT_1, l.text(TEXT_WORK).substr(0, kOperand));
    l.set(names, std::string_view(saved.data(), saved.size()));
    l.clear(BASE_NAME_BLOCK.part(41, 5));
    return;
  }
  if (op[0] == 'C' && word == "CSIZE") {
    l.move(OPERAND_SLOT_1, CSIZE_VALUE);
  } else if (op[0] == 'C' && op.substr(0, 8) == "CENTBRK@") {
    l.move(OPERAND_SLOT_1, CENTURY_BREAK);
  } else if (op[0] == 'M' && op.substr(0, 8) == "MODNAME@") {
    l.move(OPERAND_SLOT_1, MODNAME_VALUE);
  } else if (op[0] == 'W' && word == "WSCPY") {
    const bool copyOverride = l.ch(WSCPY_SW) == 'X' && !l.blank(WSCPY_VALUE);
    l.move(OPERAND_SLOT_1, copyOverride ? WSCPY_VALUE : GNAME_PREFIX);
  }
}

inline void VKRK5::rewriteSecondKeyword(char* op) {
  if (const Keyword* k = kSecondIndex.find(op + 5)) {
    const std::string_view v = lk().text(k->value);
    for (std::size_t i = 0; i < 5; ++i) op[5 + i] = i < v.size() ? v[i] : ' ';
  }
}

void VKRK5::qualifyWName() {
  const GenLinkage& l = lk();
  const std::string_view w = l.text(WNAME_PREFIX);
  const std::string_view name = l.text(W_QUALIFY_NAME);
  if (!l.blank(W_QUALIFY_OFF_SW) || isBlank(name)) return;
  if (name.substr(0, 5) == w || name.substr(0, 5) == "WNAME") return;
  l.move(W_QUALIFY_SAVE, W_QUALIFY_NAME);
  // The prefix, "-" and the name's first 24 characters fill the field.
  static_assert(WNAME_PREFIX.len + 1 + 24 == W_QUALIFY_NAME.len);
  std::array<char, W_QUALIFY_NAME.len> qualified;
  std::memcpy(qualified.data(), w.data(), WNAME_PREFIX.len);
  qualified[WNAME_PREFIX.len] = '-';
  std::memcpy(qualified.data() + WNAME_PREFIX.len + 1, name.data(), 24);
  l.set(W_QUALIFY_NAME, std::string_view(qualified.data(), qualified.size()));
}

void VKRK5::fillSubscripts() {
  const GenLinkage& l = lk();
  if (subscriptIsBlank(l)) return;
  char* line = l.bytes(TEMPLATE_LINE).data();
  // A line holds at most 18 placeholders; the bound also ends the loop for
  // a subscript text that itself reads "(SUBSC)".
  std::size_t first = 0;
  for (int round = 0; round < 19 && countPlaceholders(line, "(SUBSC)", 126, &first) > 0; ++round) {
    std::memset(line + first, '#', 7);
    l.move(OPERAND_SLOT_1, SUBSCRIPT_TEXT);
    fillLine(line, l.bytes(OPERAND_SLOT_1).data());
  }
}

void VKRK5::rewriteRarerWords() {
  const GenLinkage& l = lk();
  char* const op = l.bytes(OPERAND_SLOT_1).data();
  // "SPACE" and blanks becomes "SPACES": its sixth character. The other
  // words start otherwise.
  if (textKey(op) == wordKey("SPACE")) {
    if (longFieldIsBlank(std::string_view(op + 5, kOperand - 5))) op[5] = 'S';
    return;
  }
  if (namesDataOrValue(op)) rewriteDataNameOrValue();
  if (op[0] == 'N' && l.text(OPERAND_SLOT_1).substr(0, 5) == "NSIGN") {
    const char sign = l.ch(NSIGN_SW);
    l.set(OPERAND_SLOT_1, sign == 'N' || sign == 'Q' || sign == 'U' ? "N" : "Y");
  }
}

void VKRK5::run() {
  const GenLinkage& l = lk();
  // The slot and the line are reached from their records' bases, taken
  // once: the fill's stores through char pointers would otherwise make
  // every field access load the record list again.
  static_assert(W_TEST_NAME.rec == OPERAND_SLOT_1.rec && WNAME_PREFIX.rec == OPERAND_SLOT_1.rec);
  char* const operands = l.record(OPERAND_SLOT_1.rec).data();
  char* const op = operands + OPERAND_SLOT_1.off;
  char* const line = l.record(TEMPLATE_LINE.rec).data() + TEMPLATE_LINE.off;
  // Each step on the operand's first characters runs only where they may
  // start one of its words; a keyword's value is looked at anew.
  unsigned starts = kStarts.of(op);
  if ((starts & kStoredLineStart) != 0 && takeStoredLine()) return;
  if ((starts & kFirstKeywordStart) != 0 && rewriteFirstKeyword(operands)) starts = kStarts.of(op);
  if ((starts & kRarerWordStart) != 0) rewriteRarerWords();
  if ((kStarts.of(op + 5) & kSecondKeywordStart) != 0) rewriteSecondKeyword(op);
  // The W qualification is asked for by a W-TEST-NAME equal to the W
  // prefix, which few operands meet: the rest of its test is out of line.
  static_assert(W_TEST_NAME.len == WNAME_PREFIX.len);
  if (std::memcmp(operands + W_TEST_NAME.off, operands + WNAME_PREFIX.off, WNAME_PREFIX.len) == 0) qualifyWName();
  fillLine(line, op);
  if (!subscriptIsBlank(l)) fillSubscripts();
  std::memset(op, ' ', OPERAND_SLOT_1.len);
}

}  // namespace vrx
