// The code printout of a program: its design code as a chapter of
// the manual. A program whose design holds enriched-syntax lines ("X4")
// gets the enriched printout, any other the native printout of its "X3"
// lines; both show the "X2" lines first. Each code line is printed beside
// its number, and for the statements the printout recognises a keyword and
// an operand in the two right-hand columns.
//
// codePrintLine (125 characters): type 1, kind 2-3, the code line 9-74,
// the number 75-79, the keyword 83-91 and the operand 92-125 (83-125 is one
// area for the longer texts). It is cleared after every decoded line and
// expansion line and kept after "X2" lines and banners, so those show the
// number, keyword and operand columns the area held before.
#include <algorithm>
#include <initializer_list>

#include "common/numeric.h"
#include "document/vrxac.h"

namespace vrx::document {

namespace {

constexpr std::string_view kNativeBanner = "        THE FOLLOWING CODE IS IN NATIVE TARVO SYNTAX";
constexpr std::string_view kEnrichedBanner = "        THE FOLLOWING CODE IS IN ENRICHED SYNTAX";

bool twoDigits(std::string_view code) {
  return code.size() == 2 && code[0] >= '0' && code[0] <= '9' && code[1] >= '0' && code[1] <= '9';
}

// 'E' for ". ENRICH", 'T' for ". TARVO" in the compared columns, else blank.
char directive(std::string_view text, std::size_t columns) {
  const std::string_view compared = text.substr(0, columns);
  if (equalsPadded(compared, ". ENRICH")) return 'E';
  if (equalsPadded(compared, ". TARVO")) return 'T';
  return ' ';
}

}  // namespace

bool Vrxac::tpMonitorLines() const { return oneOfPadded(programTpMonitor.view(), {"CICS", "E/1", "IMS", "TP"}); }

void Vrxac::printCodeLine() { printText(codePrintLine.view()); }

void Vrxac::codeDividingLine() { printText(std::string(216, '-')); }

void Vrxac::codePageCheck() {
  if (lineCounter >= pageLength) chapterPage();
}

// The line number packed in the record's last three characters; "00000"
// when they hold no packed number (a design written without numbers).
std::string Vrxac::codeLineNumber() const {
  std::string digits(5, '0');
  if (jljad.record.size() < kDesignRecordLength) return digits;
  const std::span<const char> bytes(jljad.record.data() + kDesignRecordLength - 3, 3);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    const unsigned low = b & 0x0f;
    if ((b >> 4) > 9 || (i + 1 < bytes.size() ? low > 9 : (low != 0x0c && low != 0x0f && low != 0x0d))) return digits;
  }
  putDigits(digits, magnitude(readPacked(bytes)) % 100000);
  return digits;
}

// A directive line as its banner; false when it is a repeated directive
// whose banner is still the last line printed (skipped).
bool Vrxac::printBanner(char which, bool typeAndKind) {
  char& own = which == 'E' ? enrichBannerDone : nativeBannerDone;
  if (own == '1') return false;
  enrichBannerDone = nativeBannerDone = kBlank;
  if (typeAndKind) {
    codePrintLine.setCol(1, jljad.kind());
    codePrintLine.putField(2, 3, jljad.code());
  } else {
    codePrintLine.putField(1, 3, "");
  }
  codePrintLine.putField(4, 8, "");
  codePrintLine.putField(9, 74, which == 'E' ? kEnrichedBanner : kNativeBanner);
  own = '1';
  printCodeLine();
  return true;
}

namespace {
// Reads the records of one code kind of the program, from its first.
template <typename Handle>
void readCodeKind(Vrxac& p, std::string_view kind, Handle handle) {
  const std::string name(p.jljad.keyName());
  p.jljad.setKey(p.jljad.keyKind(), name, kind);
  p.jljad.request = '1';
  for (;;) {
    p.readJljad();
    p.jljad.request = 'N';
    if (p.jljad.objectChanged != kBlank) return;
    p.codePageCheck();
    handle();
  }
}
}  // namespace

void Vrxac::codeColumnHeader(bool enriched) {
  const std::string rule(80, '-');
  printText(rule);
  Text<80> middle;
  if (enriched) {
    middle.put(6, "ENRICHED SYNTAX");
  } else {
    middle.put(1, "1");
    middle.put(9, "9");
    middle.put(11, "11");
    middle.put(41, "41");
    middle.put(56, "56");
  }
  printText(middle.view());
  printText(rule);
}

// The printout's own contents entry; a blank marker makes none, and then
// nothing is printed in its place.
void Vrxac::codeContentsEntry(std::string_view subtitle) {
  if (tocMark == kBlank) return;
  tocTitle = indexTitle.view();
  tocSubtitle = subtitle;
  printLine_.clear();
  printLine_.setCol(1, tocMark);
  lineAdvance = 1;
  printLine();
}

void Vrxac::codePrintout() {
  const char kind = formKind;
  const std::string name(formObject.view());
  const bool untrimmed = controlCard.col(49) < '4';

  enrichedSyntaxSwitch = '0';
  startJljad(kind, name, "X4");
  const bool enriched = jljad.objectChanged == kBlank;
  if (enriched) enrichedSyntaxSwitch = '1';

  chapterPage();
  if (untrimmed) {
    prefaceName = enriched ? "ALLX4" : "ALLX3";
    pageStarted = 'X';
    chapterPreface();
  }
  codeContentsEntry(enriched ? "X4 PRINTOUT" : "X3 PRINTOUT");
  codeColumnHeader(enriched);
  codePrintoutSwitch = 'X';
  jljad.setKey(kind, name, "");

  if (!enriched) {
    readCodeKind(*this, "X2", [&] {
      const std::string_view text = jljad.text().substr(0, 66);
      const char which = directive(text, 32);
      if (which == 'E' && enrichBannerDone == '1') {
        message("2 ENRICH");
        return;
      }
      if (which == 'T') {
        message("2 TARVO");
        if (nativeBannerDone == '1') return;
      }
      if (which != kBlank) {
        printBanner(which, true);
        return;
      }
      enrichBannerDone = nativeBannerDone = kBlank;
      codePrintLine.setCol(1, jljad.kind());
      codePrintLine.putField(2, 3, jljad.code());
      codePrintLine.putField(4, 8, "");
      codePrintLine.putField(9, 74, text);
      printCodeLine();
    });
    readCodeKind(*this, "X3", [&] {
      const char which = directive(jljad.text().substr(0, 66), 66);
      if (which != kBlank) {
        printBanner(which, false);
        return;
      }
      nativeStatementLine();
    });
  } else {
    readCodeKind(*this, "X2", [&] {
      const std::string_view text = jljad.text().substr(0, 66);
      const char which = directive(text, 66);
      if (which != kBlank) {
        printBanner(which, false);
        return;
      }
      enrichBannerDone = nativeBannerDone = kBlank;
      codePrintLine.putField(1, 8, "");
      codePrintLine.putField(9, 74, text);
      printCodeLine();
    });
    readCodeKind(*this, "X4", [&] {
      const char which = directive(jljad.text().substr(0, 66), 66);
      if (which != kBlank) {
        printBanner(which, false);
        return;
      }
      enrichedStatementLine();
    });
  }
  codePrintoutSwitch = kBlank;
}

// A statement that refers to a data element defined elsewhere: its
// expansion, or the element's line with "DD" for a number. True when the
// expansion was printed (the statement line itself is not).
bool Vrxac::codeDataDefinition() {
  const std::string_view code = statementText.cols(1, 2);
  if (!(code == "B " || code == "D " || twoDigits(code)) || statementText.cols(33, 37) != "DD   ") return false;
  parseDataDefinition();
  parserCarryOver = kBlank;
  if (tableDefinitionCount != 0) {
    printDdExpansion();
    return true;
  }
  codePrintLine.putField(9, 38, statementText.cols(3, 32));
  codePrintLine.putField(39, 40, "");
  codePrintLine.putField(41, 47, definitionAttribute1.view());
  codePrintLine.putField(75, 79, "DD");
  return false;
}

void Vrxac::printDdExpansion() {
  for (;;) {
    nextTableDefinition();
    if (tableDefinitionCount == 0) return;
    codePageCheck();
    statementText = jljad.text().substr(0, 66);
    const bool line = statementText.cols(1, 2) == "10" && tpMonitorLines();
    if (line) codeDividingLine();
    codePrintLine.clear();
    codePrintLine.setCol(1, jljad.kind());
    codePrintLine.putField(2, 3, jljad.code());
    codePrintLine.putField(9, 74, statementText.view());
    codePrintLine.putField(75, 79, "DD");
    if (line) {
      codePrintLine.putField(83, 91, "LINE");
      codePrintLine.putField(92, 125, statementText.cols(3, 32));
    }
    printCodeLine();
    codePrintLine.clear();
  }
}

namespace {
std::string_view reportLineKeyword(char kind) {
  switch (kind) {
    case 'H':
      return "HEADING";
    case 'D':
      return "DETAIL";
    case 'F':
      return "FOOTING";
    case 'A':
      return "ALIGN";
    case 'P':
      return "P FOOT";
    default:
      return "";
  }
}
}  // namespace

void Vrxac::nativeStatementLine() {
  statementText = jljad.text().substr(0, 66);
  const std::string_view code = statementText.cols(1, 2);
  const bool tpLine = code == "10" && tpMonitorLines();
  if (code == "SC" || code == "1 " || tpLine) codeDividingLine();

  codePrintLine.clear();
  codePrintLine.setCol(1, jljad.kind());
  codePrintLine.putField(2, 3, jljad.code());
  codePrintLine.putField(9, 74, statementText.view());
  codePrintLine.putField(75, 79, codeLineNumber());

  const std::string_view operand = statementText.cols(3, 32);
  auto set = [&](std::string_view keyword, std::string_view value) {
    codePrintLine.putField(83, 91, keyword);
    codePrintLine.putField(92, 125, value);
  };
  if (code == "1 ")
    set(reportLineKeyword(statementText.col(3)), statementText.cols(33, 66));
  else if (code == "SC")
    set("SECTION", operand);
  else if (tpLine)
    set("LINE", operand);
  else if (code == "PG")
    set("PG", operand);
  else if (code == "DO")
    set("PERFORM", operand);
  else if (code == "GO")
    set("GO TO", operand);
  else if (code == "XT")
    set("EXIT", operand);
  else if (code == "NT")
    set("NEXT TASK", operand);
  else if (code == "CA" || code == "CD")
    set("CALL", operand);

  if (codeDataDefinition()) return;
  printCodeLine();
  codePrintLine.clear();
}

// Splits the statement into its first, second and last words (blank slots
// when there are fewer): a word ends at a space, a "." or a "," (stepped
// over) or past column 66; a run of spaces is stepped over whole.
void Vrxac::splitStatementWords() {
  for (auto& w : statementWords) w.clear();
  const std::string_view t = statementText.view();
  std::size_t pos = 0;
  while (pos < t.size() && t[pos] == kBlank) ++pos;
  int count = 0;
  while (pos < t.size()) {
    const std::size_t start = pos;
    while (pos < t.size() && t[pos] != kBlank && t[pos] != '.' && t[pos] != ',') ++pos;
    const std::string_view word = t.substr(start, pos - start);
    ++count;
    statementWords[static_cast<std::size_t>(std::min(count, 3) - 1)] = word.substr(0, std::min<std::size_t>(32, word.size()));
    if (pos >= t.size()) break;
    if (t[pos] == kBlank) {
      while (pos < t.size() && t[pos] == kBlank) ++pos;
    } else {
      ++pos;
    }
  }
}

void Vrxac::enrichedStatementLine() {
  statementText = jljad.text().substr(0, 66);
  splitStatementWords();
  const Text<32>& w1 = statementWords[0];
  const Text<32>& w2 = statementWords[1];
  const Text<32>& w3 = statementWords[2];
  const std::string_view code = statementText.cols(1, 2);
  const bool tp = tpMonitorLines();

  if (code == "SC" || code == "1 ") codeDividingLine();
  if (w2.is("SECTION") || w1.is("SECTION")) codeDividingLine();
  if (w1.is("10") && tp) codeDividingLine();

  codePrintLine.clear();
  codePrintLine.putField(9, 74, statementText.view());
  codePrintLine.putField(75, 79, codeLineNumber());
  if (code == "1 ") {
    codePrintLine.putField(83, 91, reportLineKeyword(statementText.col(3)));
    codePrintLine.putField(92, 125, statementText.cols(33, 66));
  }

  auto set = [&](std::string_view keyword, const Text<32>* word) {
    codePrintLine.putField(83, 91, keyword);
    codePrintLine.putField(92, 125, word ? word->view() : std::string_view{});
  };
  auto across = [&](std::string_view text) { codePrintLine.putField(83, 125, text); };
  if (w2.is("SECTION"))
    set("SECTION", &w1);
  else if (w1.is("SECTION"))
    set("SECTION", &w2);
  else if (w1.is("PARAGRAPH"))
    set("PARAGRAPH", &w2);
  else if (w1.is("DO") || w1.is("PERFORM"))
    set("PERFORM", &w2);
  else if (w1.is("GOTO"))
    set("GO TO", &w2);
  else if (w1.is("EXIT") && w2.is("ALL"))
    across("TARVO DB2 RDBMS USING CALL (EXIT)");
  else if (w1.is("EXIT"))
    set("EXIT", nullptr);
  else if (w1.is("NEXT") && w2.is("TASK"))
    set("NEXT TASK", &w3);
  else if (w1.is("DYMANIC") || (w1.is("STATIC") && w2.is("CALL")))
    set("CALL", &w3);
  else if (w1.is("STATIC"))
    set("CALL", &w2);
  else if (w1.is("FIND") && w2.is("ALL"))
    across("TARVO DB2 RDBMS USING CALL (FIND ALL START)");
  else if (oneOfPadded(w1.view(), {"GET", "READ", "RECIEVE", "PUT", "SEND", "REPORT", "ADD", "DELETE", "STORE", "FREE",
                             "FIND", "LOCK"})) {
    // data-access and message verbs: the columns stay as they are
  } else if (w1.is("EXEC") || (w1.is("EXECUTE") && w2.is("SQL")))
    across("TARVO DB2 RDBMS DIRECT CALL (START)");
  else if (w1.is("END") && w2.is("SQL"))
    across("TARVO DB2 RDBMS DIRECT CALL (END)");
  else if (w1.is("END") && w2.is("ALL"))
    across("TARVO DB2 RDBMS USING CALL (FIND ALL END)");
  else if (w1.is("10") && tp)
    set("LINE", &w2);

  if (codeDataDefinition()) return;
  // only "DD" is shown in the number column of this printout
  if (codePrintLine.cols(75, 79) != "DD   ") codePrintLine.putField(75, 79, "");
  printCodeLine();
  codePrintLine.clear();
}

}  // namespace vrx::document
