#include "services/vkrjx.h"

#include <algorithm>
#include <cstring>

#include "common/records.h"
#include "services/text_steps.h"

namespace vrx {

VRX_PROGRAM(VKRJX, VKRJX);

namespace {

constexpr std::size_t kWidth = TEXT_WORK.len;
static_assert(kWidth >= 16);

// Quotation marks and apostrophes open and close one and the same literal.
unsigned quotes16(const char* p) { return matches16(p, '"') | matches16(p, '\''); }
unsigned blanksOrQuotes16(const char* p) { return matches16(p, ' ') | quotes16(p); }

// The first position at or after `from` and before `end` whose character
// the mask marks, or `end`: sixteen characters a step, a step that would
// pass the text's 150 positions moved back to their last sixteen.
template <unsigned (*Marks)(const char*)>
std::size_t nextMarked(const char* text, std::size_t from, std::size_t end) {
  for (std::size_t at = from; at < end; at += 16) {
    const std::size_t load = std::min(at, kWidth - 16);
    if (const unsigned m = Marks(text + load) >> (at - load); m != 0)
      return std::min(at + static_cast<std::size_t>(__builtin_ctz(m)), end);
  }
  return end;
}

// A text with no quote or apostrophe (most lines): sixteen characters a
// step, each character that is no blank kept and of each run of blanks
// only the first; the kept characters of a step go over as runs. A run is
// stored sixteen characters at a time: `out` takes what is stored past the
// run (up to fifteen positions past the text's end) and is blanked behind
// the last. `blankBefore` carries whether the step before ended on a
// blank. Returns the characters written, the last of them no blank; or,
// at the first quote, kNotUnquoted, `out` then holding part of the text.
constexpr std::size_t kNotUnquoted = ~std::size_t{0};

std::size_t squeezeUnquoted(const char* text, std::size_t textEnd, char* out) {
  std::size_t w = 0;
  unsigned blankBefore = 0;
  for (std::size_t at = 0; at < textEnd; at += 16) {
    const unsigned inText = textEnd - at >= 16 ? 0xffffu : (1u << (textEnd - at)) - 1;
    if ((quotes16(text + at) & inText) != 0) return kNotUnquoted;
    const unsigned blanks = matches16(text + at, ' ');
    unsigned keep = (~blanks | (blanks & ~(blanks << 1 | blankBefore))) & inText;
    blankBefore = blanks >> 15;
    for (std::size_t from = at; keep != 0;) {
      const unsigned skipped = static_cast<unsigned>(__builtin_ctz(keep));
      keep >>= skipped;
      from += skipped;
      const unsigned run = static_cast<unsigned>(__builtin_ctz(~keep));
      std::memcpy(out + w, text + from, 16);
      w += run;
      from += run;
      keep >>= run;
    }
  }
  std::memset(out + w, ' ', kWidth - w);
  return w;
}

}  // namespace

// The text goes over in runs: a word up to the next blank or quote, a
// literal up to its closing quote, a run of blanks as one blank.
void VKRJX::run() {
  const GenLinkage& l = lk();
  const char* text = l.bytes(TEXT_WORK).data();
  char* work = l.bytes(SQUEEZE_WORK).data();
  const std::size_t limit = squeezeLimit(l);
  // The run of blanks that ends the text is taken as a whole below.
  const std::size_t textEnd = trimRight(std::string_view(text, limit)).size();

  // Positions are 0-based here; `last` is one past the last character
  // written that is no blank outside a literal (0: none yet).
  std::size_t r = 0, w = 0, last = 0;
  bool inside = false;
  // The steps of a text with no literal read up to fifteen characters past
  // the text's end, which lie in SQUEEZE-WORK behind it when the text is
  // long (what they take there is passed over), and store as many past the
  // last character written: a shorter text (most) is written in place.
  static_assert(SQUEEZE_WORK.rec == TEXT_WORK.rec && SQUEEZE_WORK.off == TEXT_WORK.off + TEXT_WORK.len &&
                SQUEEZE_WORK.len >= 16);
  char out[kWidth + 16];
  char* to = textEnd + 15 <= SQUEEZE_WORK.len ? work : out;
  if (const std::size_t written = squeezeUnquoted(text, textEnd, to); written != kNotUnquoted) {
    last = written;
    if (to == out) std::memcpy(work, out, SQUEEZE_WORK.len);
    r = textEnd;
  } else {
    std::memset(work, ' ', SQUEEZE_WORK.len);
  }
  const auto copy = [&](std::size_t to) {
    std::memcpy(work + w, text + r, to - r);
    w += to - r;
    r = to;
    last = w;
  };
  while (r < textEnd) {
    if (const std::size_t stop = nextMarked<blanksOrQuotes16>(text, r, textEnd); stop > r) {
      copy(stop);
      continue;
    }
    if (text[r] != ' ') {
      // A literal, its quotes and blanks kept; one left open runs to the end.
      const std::size_t close = nextMarked<quotes16>(text, r + 1, textEnd);
      inside = close == textEnd;
      copy(inside ? textEnd : close + 1);
      continue;
    }
    // Blanks between the parts close up to one (the text's last character
    // is no blank, so a part follows).
    work[w++] = ' ';
    r = nextMarked<nonBlanks16>(text, r + 1, textEnd);
  }
  // The closing blanks: inside a literal each is kept (and counts as
  // written), outside they close up to one blank; the work area is blank
  // there already.
  if (inside && textEnd < limit) last = w + (limit - textEnd);

  // Closing period: " ." at the end becomes ". ".
  char* pair = l.bytes(PERIOD_PAIR).data();
  pair[0] = '.';
  if (last >= 2 && last <= limit) {
    const char c = work[last - 1];
    if ((c == pair[0] || c == pair[1]) && work[last - 2] == ' ') {
      work[last - 2] = '.';
      work[last - 1] = ' ';
    }
  }
  std::memcpy(l.bytes(TEXT_WORK).data(), work, TEXT_WORK.len);
  returnCode_ = 0;
}

}  // namespace vrx
