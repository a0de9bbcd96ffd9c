// Where-used name extraction: the data names of a phrase of design
// code, with their unit prefixes, and the recording of the last one.
//
// extractDataNames() drops literals, numbers, figurative constants and AND
// and OR, and keeps at most five names in nameTable; a phrase with more
// keeps its first five there and its last name in lastExtractedName, so
// recordUsage() still files the phrase's last name. "IT" stands for the
// name recorded last.
#include "document/vrxac.h"
#include "document/xref_words.h"

namespace vrx::document {

namespace {

constexpr std::string_view kFigurativeWords[] = {"SPACE",     "SPACES",     "ZERO",       "ZEROS",
                                                 "LOW-VALUE", "LOW-VALUES", "HIGH-VALUE", "HIGH-VALUES",
                                                 "QUOTE",     "QUOTES"};
constexpr std::string_view kPrefixLetters = "GHISJKLWEFC";
constexpr std::string_view kPrefixWords[] = {"WNAME", "FNAME", "ENAME", "GNAME", "CNAME", "JNAME", "KNAME"};

bool figurative(std::string_view text) {
  for (std::string_view w : kFigurativeWords)
    if (equalsPadded(text, w)) return true;
  return false;
}

bool noise(std::string_view word) {
  return figurative(word) || equalsPadded(word, "AND") || equalsPadded(word, "OR");
}

bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void Vrxac::splitNextWord() {
  wordText.clear();
  restText.clear();
  const std::size_t n = remainingText.size();
  std::size_t pos = static_cast<std::size_t>(splitPosition) + 1;
  std::size_t out = 1;
  for (; pos <= n; ++pos) {
    if (remainingText.col(pos) == splitDelimiter) break;
    wordText.setCol(out++, remainingText.col(pos));
  }
  if (pos > n) return;  // no delimiter: nothing follows
  restText.put(1, remainingText.view().substr(pos));
}

void Vrxac::extractDataNames() {
  namesFoundFlag = kBlank;
  if (usagePhrase.is("IT")) usagePhrase = lastNameForIt.view();
  if (usagePhrase.cols(1, 4) == "ALL ") return;
  extractedNameCount = 0;
  remainingText = usagePhrase.view();
  for (char& c : remainingText.c)
    if (c == '(' || c == ')') c = kBlank;

  for (;;) {
    if (remainingText.blank() || figurative(remainingText.view())) return;
    const std::string_view text = remainingText.view();
    if (text[0] == kBlank) {
      const std::size_t lead = text.find_first_not_of(kBlank);
      remainingText = text.substr(lead);
      continue;
    }
    if (literalDelimiter(text[0]) || text[0] == '+' || text[0] == '-' || digit(text[0]) ||
        (text[0] == '.' && digit(text[1]))) {
      // a literal or a number: split it off and drop it
      splitPosition = 1;
      splitDelimiter = literalDelimiter(text[0]) ? text[0] : kBlank;
      splitNextWord();
    } else {
      const bool prefixed =
          (text[5] == '-' && kPrefixLetters.find(text[2]) != std::string_view::npos) || [&] {
            for (std::string_view w : kPrefixWords)
              if (text.substr(0, 5) == w) return true;
            return false;
          }();
      nameQualifier = prefixed ? text.substr(0, 5) : "IT";
      splitPosition = prefixed ? 6 : 0;
      splitDelimiter = text[5] == '.' ? '.' : kBlank;
      splitNextWord();
      if (!wordText.blank() && !noise(wordText.view())) {
        namesFoundFlag = 'X';
        Text<35> entry(wordText.view().substr(0, 30));
        entry.put(31, nameQualifier.view());
        lastExtractedName = entry;
        // the table holds five names; later ones are not stored
        if (extractedNameCount < static_cast<int>(nameTable.size()))
          nameTable[static_cast<std::size_t>(extractedNameCount++)] = entry;
      }
    }
    remainingText = restText.view();
  }
}

void Vrxac::recordUsage() {
  extractDataNames();
  if (namesFoundFlag != 'X') return;
  referenceRecord.put(70, referenceRecord.cols(136, 201));
  const std::string name(lastExtractedName.cols(1, 25));
  referenceRecord.putField(1, 25, name);
  addWhereUsedEntry();
  if (!equalsPadded(name, "IT")) lastNameForIt = name;
}

}  // namespace vrx::document
