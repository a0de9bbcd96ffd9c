// The generated-source line writer of VKIO. Every generated line reaches
// the disk here: WJLJAZ and every request that emits lines fill JLGAZ-LINE
// and run writeLine(). It opens the generated source (and in output mode
// "G" with SECOND-OUTPUT-SW "C" the second output) on first use, turns the
// template escapes back into their characters, adjusts some data-division
// level numbers, removes sentence periods on request, writes columns 1-80,
// feeds the working-storage copy step and the listing program VRXLC, and
// counts the line.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "common/records.h"
#include "platform/console/console.h"
#include "platform/loader/loader.h"
#include "services/text_steps.h"
#include "services/vkio.h"

namespace vrx {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool endsRun(char c) { return c == '.' || c == ' '; }
bool isGJ(char c) { return c == 'G' || c == 'J'; }

// The path cut after its first full stop, with `ext` behind it. Only the
// file-name part is searched, so a full stop in a directory never cuts the
// path; without a full stop the path is unchanged.
std::string derivedName(std::string_view path, std::string_view ext) {
  const std::size_t slash = path.find_last_of("\\/");
  const std::size_t from = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = path.find('.', from);
  if (dot == std::string_view::npos) return std::string(path);
  return std::string(path.substr(0, dot + 1)) + std::string(ext);
}

// Number of digits (1 to 3) at `from` (0-based) that a period or blank
// ends; 0 when there is no such run.
int digitRun(std::string_view s, std::size_t from) {
  for (int n = 1; n <= 3; ++n) {
    const std::size_t at = from + n - 1;
    if (at >= s.size() || !isDigit(s[at])) return 0;
    if (at + 1 < s.size() && endsRun(s[at + 1])) return n;
  }
  return 0;
}

// The line count past its highest: the whole read and write (out of line,
// so that the common count below calls nothing).
[[gnu::noinline, gnu::cold]] void countPastHighest(const GenLinkage& r) {
  r.setNum(JLGAZ_LINE_COUNT, r.num(JLGAZ_LINE_COUNT) + 1);
}

// JLGAZ-LINE-COUNT + 1 in GEN-CONTROL-AREA `gen`: its four bytes
// (big-endian) stepped at once when the last one carries.
inline void countLine(const GenLinkage& r, char* gen) {
  static_assert(JLGAZ_LINE_COUNT.len == 4 && JLGAZ_LINE_COUNT.enc == Enc::Binary &&
                JLGAZ_LINE_COUNT.rec == Rec::GenControl);
  char* b = gen + JLGAZ_LINE_COUNT.off;
  // Nearly every count steps in its last byte, the lowest of the four:
  // only one that carries out of it takes the whole word.
  auto& lowest = reinterpret_cast<unsigned char&>(b[3]);
  if (lowest != 0xff) {
    ++lowest;
    return;
  }
  std::uint32_t n;
  std::memcpy(&n, b, 4);
  if constexpr (std::endian::native == std::endian::little) n = __builtin_bswap32(n);
  if (n == UINT32_MAX) return countPastHighest(r);
  ++n;
  if constexpr (std::endian::native == std::endian::little) n = __builtin_bswap32(n);
  std::memcpy(b, &n, 4);
}

}  // namespace

void VKIO::writeJljaz() { writeLine(); }

void VKIO::nameOutputs(char mode) {
  namesMade_ = true;
  namesMode_ = mode;
  if (mode == 'G') {
    const std::string_view copy = trimRight(sourcePathCopy_);
    nameJljx4o_ = derivedName(copy, "G$$");
    nameSource_ = derivedName(copy, "C$$");
    nameJljcx4_ = derivedName(copy, "$$$");
  }
  if (mode == ' ' || mode == 'C')
    nameSource_ = sourcePathCopy_;
  else
    nameSecondOutput_ = sourcePathCopy_;
}

inline void VKIO::writeSourceLine(std::string_view columns, std::size_t textEnd) {
  // A write of a line-sequential file is a write after one line. The report
  // of a failed write is out of line: a line that went out costs one test.
  if (const files::Status s = source_.writeLine(columns, textEnd); s.failed()) files::checked(source_, "WRITE", s);
  if (lk().ch(OUTPUT_MODE) == 'G' && lk().ch(SECOND_OUTPUT_SW) == 'C')
    files::checked(secondOutput_, "WRITE", secondOutput_.write(columns));
}

// The level adjustments apply to the lines before the level-01 line of the
// Z record (the W prefix with "Z" as its third character) and to the lines
// from the LINKAGE SECTION header up to the PROCEDURE DIVISION header.
inline bool VKIO::levelAdjustmentsApply() {
  const std::string_view cols = lk().text(JLGAZ_LINE.part(7, 44));
  if (zRecordSw_ == 'N') {
    // Nearly every line differs from the level-01 line in its first two
    // columns already.
    if (cols[0] != ' ' || cols[1] != '0') return true;
    // " 01  ", the W prefix with "Z" as its third character, and ".",
    // built in place (no allocation per line).
    const std::string_view prefix = lk().text(WNAME_PREFIX);
    std::array<char, 5 + WNAME_PREFIX.len + 1> zLine{};
    std::copy_n(" 01  ", 5, zLine.begin());
    std::copy(prefix.begin(), prefix.end(), zLine.begin() + 5);
    zLine[5 + 2] = 'Z';
    zLine.back() = '.';
    if (!equalsPadded(cols, std::string_view(zLine.data(), zLine.size()))) return true;
    zRecordSw_ = 'Y';
    return false;
  }
  if (linkageSw_ == 'N') {
    if (!equalsPadded(cols, " LINKAGE SECTION.")) return false;
    linkageSw_ = 'Y';
    return true;
  }
  if (procedureSw_ == 'N') {
    if (!equalsPadded(cols, " PROCEDURE DIVISION.")) return true;
    procedureSw_ = 'Y';
    return false;
  }
  return false;
}

// Whether the level step leaves the line and its section switches as they
// are: once the PROCEDURE DIVISION header has passed (its switch is the
// last set), or when the line is none of those it looks at: a level-01
// line (columns 8-9, the Z record's too), a level-05 line (columns 12-13),
// " LINKAGE SECTION." or " PROCEDURE DIVISION." (column 8 "L" or "P").
inline bool VKIO::levelStepIdle(const char* line) const {
  if (procedureSw_ == 'Y') return true;
  // Column 8 of nearly every line is none of "0", "L" and "P": one look
  // in a table of the three tells, and only a "0" looks at column 9.
  static constexpr auto kColumn8Looked = [] {
    std::array<bool, 256> looked{};
    looked['0'] = looked['L'] = looked['P'] = true;
    return looked;
  }();
  const bool column8 = kColumn8Looked[static_cast<unsigned char>(line[7])];
  return !(column8 && (line[7] != '0' || line[8] == '1')) && !(line[11] == '0' && line[12] == '5');
}

// The common line: its file open and staying open, in output mode blank or
// "C" without a marker line, with no escape, nothing for the level step,
// and no switch of period removal, debug display, working-storage copy or
// listing on. Its only steps are the write and the count. The switches live
// in the records, so they are read at every line: GEN-CONTROL-AREA `gen`
// and NAME-TABLE-AREA `names`, each taken once.
inline bool VKIO::lineNeedsOnlyTheWrite(const char* gen, const char* names, std::size_t escapeEnd) const {
  static_assert(JLGAZ_OPEN_SW.rec == Rec::GenControl && JLGAZ_CLOSE_SW.rec == Rec::GenControl &&
                DEBUG_WORD.rec == Rec::GenControl && LISTING_SW.rec == Rec::GenControl &&
                JLGAZ_LINE.rec == Rec::GenControl);
  static_assert(OUTPUT_MODE.rec == Rec::NameTable && MARKER_LINE_SW.rec == Rec::NameTable &&
                AREA_OVERRIDE_SW.rec == Rec::NameTable && WS_COPY_SW.rec == Rec::NameTable);
  const char mode = names[OUTPUT_MODE.off];
  const char* line = gen + JLGAZ_LINE.off;
  // While no names are made the mode kept is none a line can have (see
  // forgetting them below and at the run's set-up): its compare tells both.
  return (mode == ' ' || (mode == 'C' && names[MARKER_LINE_SW.off] != 'X')) && mode == namesMode_ &&
         gen[JLGAZ_OPEN_SW.off] == '1' && gen[JLGAZ_CLOSE_SW.off] != 'C' && levelStepIdle(line) &&
         names[AREA_OVERRIDE_SW.off] != 'X' && gen[DEBUG_WORD.off] != 'D' && names[WS_COPY_SW.off] != 'X' &&
         gen[LISTING_SW.off] != '1' && !lineMayHoldEscapes(line, escapeEnd);
}

void VKIO::writeLine(std::size_t escapeEnd, std::size_t textEnd) {
  const GenLinkage& r = lk();
  char* const gen = r.record(Rec::GenControl).data();
  // In these modes the line goes to the generated source alone. A line the
  // file's block has no room for takes the steps, whose write makes room.
  if (lineNeedsOnlyTheWrite(gen, r.record(Rec::NameTable).data(), escapeEnd) &&
      source_.putInBlock(std::span<const char>(gen + JLGAZ_LINE.off, 80), textEnd)) {
    countLine(r, gen);
    return;
  }
  writeLineInSteps(escapeEnd, textEnd);
}

void VKIO::writeLineInSteps(std::size_t escapeEnd, std::size_t textEnd) {
  constexpr std::size_t kLineEnd = 132;
  const GenLinkage& r = lk();
  const char mode = r.ch(OUTPUT_MODE);
  const bool writes = mode == ' ' || mode == 'C' || mode == 'G';
  const bool second = mode == 'G' && r.ch(SECOND_OUTPUT_SW) == 'C';

  // Names: they follow from the mode and the source copy alone, so they
  // are made again only when the mode differs from the last line's.
  if (!namesMade_ || mode != namesMode_) nameOutputs(mode);

  // Open on first use.
  if (writes && r.ch(JLGAZ_OPEN_SW) != '1') {
    r.set(JLGAZ_OPEN_SW, '1');
    r.setNum(JLGAZ_LINE_COUNT, 0);
    r.setNum(JLGAZ_OPEN_COUNT, r.num(JLGAZ_OPEN_COUNT) + 1);
    files::checked(nameSource_, "OPEN", source_.open(nameSource_, files::OpenMode::Output));
    if (second)
      files::checked(nameSecondOutput_, "OPEN",
                     secondOutput_.open(nameSecondOutput_, files::OpenMode::Output));
  }

  // Close on request; the request is counted like a line.
  if (writes && r.ch(JLGAZ_CLOSE_SW) == 'C') {
    files::checked(source_, "CLOSE", source_.close());
    r.set(JLGAZ_END, "E ");
    r.set(JLGAZ_OPEN_SW, '0');
    if (second && secondOutput_.isOpen()) files::checked(secondOutput_, "CLOSE", secondOutput_.close());
    countLine(r, r.record(Rec::GenControl).data());
    return;
  }

  // Escapes of the template language.
  Area line = r.bytes(JLGAZ_LINE);
  // Most lines hold no escape at all: one pass spares them the rewrite.
  static_assert(JLGAZ_LINE.len == 132);
  if (lineMayHoldEscapes(line.data(), escapeEnd)) {
    if (std::memchr(line.data(), '`', line.size()) != nullptr) {
      for (std::size_t i = 0; i + 2 < line.size(); ++i) {
        if (line[i] == '\'' && line[i + 1] == '`' && line[i + 2] == '\'') {
          line[i + 1] = '?';
          break;
        }
      }
    }
    for (char& c : line) {
      const char e = c;
      c = (e == '`' || e == '\x01') ? '%' : e == '~' ? '@' : e == '\x02' ? '!' : e;
    }
  }

  // Only a level-01 or level-05 line can be adjusted (columns 8-9 or
  // 12-13); the section switches follow every line.
  if (levelAdjustmentsApply() && ((line[7] == '0' && line[8] == '1') || (line[11] == '0' && line[12] == '5')))
    adjustLevels();
  if (r.ch(AREA_OVERRIDE_SW) == 'X' && r.ch(KEEP_PERIODS_SW) != 'Y') removeSentencePeriods();

  // Marker line: it replaces the line and is written before it as well.
  if ((mode == 'C' || mode == 'G') && r.ch(MARKER_LINE_SW) == 'X') {
    r.clear(JLGAZ_LINE);
    r.set(JLGAZ_LINE.part(1, 7), "SET   *");
    r.move(JLGAZ_LINE.part(8, 64), MARKER_TEXT);
    writeSourceLine(r.text(JLGAZ_LINE.part(1, 80)));
    textEnd = kLineEnd;
  }

  // The trace-line step may put another line in place.
  if (mode == 'G') {
    traceLine();
    textEnd = kLineEnd;
  }
  // The rewrites above change no blank into text: the text still ends
  // at `textEnd` at the latest.
  if (writes) writeSourceLine(r.text(JLGAZ_LINE.part(1, 80)), textEnd);

  const std::string_view debug = r.text(DEBUG_WORD);
  if (debug[0] == 'D' && (debug == "DEBUG2 " || debug == "DEBUG3 " || debug == "DEBUG4 "))
    console::display(r.text(JLGAZ_LINE));

  // Working-storage copy: from the WORKING-STORAGE SECTION header to the
  // LINKAGE SECTION header, which is read once more.
  if (r.ch(WS_COPY_SW) == 'X') {
    const std::string_view text = r.text(JLGAZ_LINE.part(7, 66));
    if (equalsPadded(text, " WORKING-STORAGE SECTION.")) {
      r.set(WS_COPY_ACTIVE_SW, 'Y');
    } else if (equalsPadded(text, " LINKAGE SECTION.")) {
      wsCopyStep();
      r.set(WS_COPY_ACTIVE_SW, 'N');
    } else if (r.ch(WS_COPY_ACTIVE_SW) == 'Y') {
      wsCopyStep();
    }
  }

  // The listing program gets the line and the generated source's path,
  // beside which it keeps the listing.
  if (r.ch(LISTING_SW) == '1') {
    std::array<Area, 2> params{r.bytes(JLGAZ_LINE), Area(sourcePathCopy_.data(), sourcePathCopy_.size())};
    returnCode_ = loader::call("VRXLC", Params(params.data(), params.size()));
    // The listing program has the copy by reference: the names are made
    // again, and no mode is kept for them.
    namesMade_ = false;
    namesMode_ = '\0';
  }

  countLine(r, r.record(Rec::GenControl).data());
}

void VKIO::adjustLevels() {
  Area line = lk().bytes(JLGAZ_LINE);
  const std::string_view s(line.data(), line.size());
  auto col = [&](std::size_t c) { return s[c - 1]; };
  auto cols = [&](std::size_t from, std::size_t width) { return s.substr(from - 1, width); };
  auto setLevel02 = [&] {
    line[11] = '0';
    line[12] = '2';
  };

  if (cols(8, 2) == "01") {
    groupName_ = "     ";
    if ((col(7) == ' ' && isGJ(col(14)) && col(17) == '.') || (col(17) == '-' && cols(18, 2) == "R."))
      groupName_ = std::string(cols(12, 5));
  }
  const bool level05 = cols(12, 2) == "05" && isBlank(cols(7, 5));
  if (level05 && isGJ(col(17))) {
    if (cols(20, 3) == "-C." || (cols(20, 3) == "-C-" && digitRun(s, 22) > 0)) setLevel02();
    return;
  }
  if (level05 && cols(15, 2) == "C-" && isDigit(col(17)) && !isBlank(groupName_)) {
    const int n = digitRun(s, 16);
    if (n == 0) return;
    // after three digits the two columns behind their end must be blank too
    if (n == 3 && !isBlank(cols(21, 2))) return;
    setLevel02();
  }
}

// Outside apostrophe literals, a period not followed by a digit becomes a
// blank (columns 7-71).
void VKIO::removeSentencePeriods() {
  Area line = lk().bytes(JLGAZ_LINE);
  bool inLiteral = false;
  for (std::size_t i = 6; i < 71; ++i) {
    if (line[i] == '\'') {
      inLiteral = !inLiteral;
    } else if (!inLiteral && line[i] == '.' && !isDigit(line[i + 1])) {
      line[i] = ' ';
    }
  }
}

}  // namespace vrx
