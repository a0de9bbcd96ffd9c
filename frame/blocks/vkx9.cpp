// VKX9: the SUBSCRIPTS, INDICATORS, ETC block of working storage. The
// stored block BLOCK-CODE (JLJAT type "1", kind "A3") lists the standard
// items in six groups of ten lines ("01" header, then "10" items); an item
// is declared only when one of the program's statements that names its
// group's keyword also names the item. Nothing is written when no item is
// used.
#include <array>
#include <string>

#include "common/design_key.h"
#include "frame/frame_program.h"
#include "services/design_skim.h"

namespace vrx {

namespace {
constexpr std::size_t kStoredLines = 100;
constexpr std::size_t kGroupLines = 10;
constexpr std::size_t kGroups = 6;
constexpr std::size_t kLineWidth = 66;

// Columns of a stored line.
constexpr std::size_t kNameColumn = 2;
constexpr std::size_t kNameWidth = 30;
constexpr std::size_t kPictureColumn = 32;
constexpr std::size_t kPictureWidth = 7;

// Line codes of statement records that are not looked at.
constexpr std::array<std::string_view, 20> kPassedOverCodes = {"VA", "OC", "PI", "**", "* ", "ES", "EL",
                                                               "SC", "ED", "EE", "EJ", "EN", "E-", "GO",
                                                               "GT", "GM", "PT", "PM", "RP", "SK"};
constexpr std::array<std::string_view, 5> kStatementKinds = {"X3", "PB", "PA", "GB", "GA"};

std::string_view levelOf(const std::string& line) { return std::string_view(line).substr(0, 2); }
std::string_view nameOf(const std::string& line) {
  return std::string_view(line).substr(kNameColumn, kNameWidth);
}
bool contains(std::string_view text, std::string_view word) {
  return text.find(word) != std::string_view::npos;
}
// Whether a two-character code is one of the list, compared in place: the
// scan asks it of every design record.
template <std::size_t N>
bool listedCode(std::string_view code, const std::array<std::string_view, N>& codes) {
  if (code.size() != 2) {
    for (std::string_view c : codes)
      if (code == c) return true;
    return false;
  }
  for (std::string_view c : codes)
    if (c.size() == 2 && c[0] == code[0] && c[1] == code[1]) return true;
  return false;
}
}  // namespace

class VKX9 final : public FrameProgram {
 protected:
  void mainLine() override {
    loadStoredLines();
    scanStatements();
    if (itemsUsedSw_ == 'X') writeBlock();
  }

 private:
  void loadStoredLines() {
    storedLines_.fill(std::string(kLineWidth, ' '));
    setDesignKey(lk(), JLGAT_KEY, '1', lk().text(MEMBER_NAME), "A3", 0);  // MEMBER-NAME: BLOCK-CODE
    lk().set(JLGAT_START_SW, '1');
    std::size_t taken = 0;
    for (;;) {
      call("VKIO    GJLGAT");
      lk().set(JLGAT_START_SW, 'N');
      if (!lk().blank(JLGAT_FOUND_SW)) return;  // JLGAT-END-SW
      const std::string_view text = lk().text(JLGAT_TEXT).substr(0, kLineWidth);
      // Lines beyond the table's room are not taken.
      if ((text.starts_with("01") || text.starts_with("10")) && taken < kStoredLines)
        storedLines_[taken++] = std::string(text);
    }
  }

  // Every design record of JLJAD from its lowest key, whatever its type
  // and name.
  void scanStatements() {
    Area key = lk().bytes(JLGAD_KEY);
    std::fill(key.begin(), key.end(), '\0');
    lk().clear(keyOwner(JLGAD_KEY));
    lk().set(JLGAD_START_SW, '1');
    // With no item stored no statement can name one; the records are read
    // all the same, as the scan leaves the file at its end.
    const bool anyItem = anyStoredItem();
    // The positioning, then the gets: the scan only looks at the records
    // (VKIO skims them).
    call("VKIO    GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    if (!lk().blank(JLGAD_RESULT)) return;  // JLGAD-STATUS
    auto take = [&](std::string_view key, std::string_view text) {
      if (anyItem && isStatement(key, text)) examineStatement(text.substr(0, kLineWidth));
    };
    take(lk().text(JLGAD_RECORD_KEY), lk().text(JLGAD_TEXT));
    skimDesignRecords(
        lk(), DesignFile::Jljad, returnCode_,
        [&](SkimmedRecord& r) {
          if (!r.found()) return false;
          take(r.key(), r.text());
          return true;
        },
        [this] { call("VKIO    GJLGAD"); });
  }

  // Whether any stored line names an item or header: examineStatement
  // stops at the first blank name of a group it looks at.
  bool anyStoredItem() const {
    for (const std::string& line : storedLines_)
      if (!isBlank(nameOf(line))) return true;
    return false;
  }

  // A record (its key and text) that holds a statement.
  static bool isStatement(std::string_view key, std::string_view text) {
    if (!listedCode(key.substr(kKeyKindOffset, 2), kStatementKinds)) return false;
    const std::string_view code = text.substr(0, 2);
    if (allDigits(code)) return false;
    return !listedCode(code, kPassedOverCodes);
  }

  // The groups whose keyword the statement names; in each, the header and
  // the items the statement names. A blank entry is the block's end.
  void examineStatement(std::string_view text) {
    const std::array<bool, kGroups> named = namedGroups(text);
    for (std::size_t group = 0; group < kGroups; ++group) {
      if (!named[group]) continue;
      for (std::size_t n = group * kGroupLines; n < (group + 1) * kGroupLines; ++n) {
        const std::string& entry = storedLines_[n];
        const std::string_view name = nameOf(entry);
        if (isBlank(name)) return;
        if (levelOf(entry) == "01") {
          usedLines_[n] = entry;
        } else if (contains(text, name.substr(0, name.find(' ')))) {
          usedLines_[n] = entry;
          itemsUsedSw_ = 'X';
        }
      }
    }
  }

  // The groups whose keyword the text names (the last group's also as
  // AKKUM), found in one pass over the text: the scan looks at every
  // statement line of the design.
  static std::array<bool, kGroups> namedGroups(std::string_view text) {
    static constexpr std::array<std::string_view, kGroups> kKeywords = {"SUB",   "IND",  "ACCUM",
                                                                        "COUNT", "WORK", "TOTALISER"};
    static constexpr std::string_view kLastGroupAlso = "AKKUM";
    static const std::array<bool, 256> kFirstLetters = [] {
      std::array<bool, 256> first{};
      for (std::string_view k : kKeywords) first[static_cast<unsigned char>(k[0])] = true;
      first[static_cast<unsigned char>(kLastGroupAlso[0])] = true;
      return first;
    }();
    std::array<bool, kGroups> named{};
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (!kFirstLetters[static_cast<unsigned char>(text[i])]) continue;
      const std::string_view rest = text.substr(i);
      for (std::size_t g = 0; g < kGroups; ++g)
        if (rest.starts_with(kKeywords[g])) named[g] = true;
      if (rest.starts_with(kLastGroupAlso)) named[kGroups - 1] = true;
    }
    return named;
  }

  void writeBlock() {
    dropEmptyGroups();
    bool any = false;
    for (const std::string& line : usedLines_) any = any || !isBlank(line);
    if (!any) return;
    const bool copyOutput = lk().is(OUTPUT_MODE, "G");  // OUTPUT-MODE-SW
    if (copyOutput) lk().set(X4_COPY_SW, 'X');          // AREA-COPY-SW
    lk().set(LINE_AREA_CODE, '0');                      // LINE-MARGIN
    put(std::string(40, '*'));
    put("* SUBSCRIPTS, INDICATORS, ETC");
    put("* GENERATED FOR ALL PROGRAMS");
    for (const std::string& line : usedLines_) {
      if (levelOf(line) == "01") {
        lk().set(LINE_AREA_CODE, '0');
        put(std::string(39, '*'));
        lk().set(LINE_AREA_CODE, '1');
        put("01  %.", nameOf(line));
      } else if (levelOf(line) == "10") {
        lk().set(ITEM_LEVEL, "10");  // DATA-LEVEL
        lk().set(FLD_VALUE, nameOf(line));
        lk().set(FIELD_CLASS_WORD, std::string_view(line).substr(kPictureColumn, kPictureWidth));
        call("VKT5");
      }
    }
    if (copyOutput) lk().clear(X4_COPY_SW);
  }

  // A header with no item under it is not written.
  void dropEmptyGroups() {
    for (std::size_t n = 0; n < kStoredLines; ++n) {
      if (levelOf(usedLines_[n]) != "01") continue;
      std::size_t next = n + 1;
      while (next < kStoredLines && levelOf(usedLines_[next]) != "01" && levelOf(usedLines_[next]) != "10")
        ++next;
      if (next == kStoredLines || levelOf(usedLines_[next]) != "10") usedLines_[n].assign(kLineWidth, ' ');
    }
  }

  std::array<std::string, kStoredLines> storedLines_;               // STORED-LINES
  std::array<std::string, kStoredLines> usedLines_ = blankLines();  // USED-LINES
  char itemsUsedSw_ = ' ';                                          // ITEMS-USED-SW

  static std::array<std::string, kStoredLines> blankLines() {
    std::array<std::string, kStoredLines> lines;
    lines.fill(std::string(kLineWidth, ' '));
    return lines;
  }
};

VRX_PROGRAM(VKX9, VKX9);

}  // namespace vrx
