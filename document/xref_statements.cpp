// Free-form statement lines of the cross-reference scan: the filters, the
// section and paragraph context, the statement text every entry of the
// line carries, literal removal and the close-up of the tokens, and the
// first family of the statement chain, the data-access verbs.
//
// A line that passes goes on to dataAccessStatement() or, when it is no
// data-access statement, to bindFamily(), the next family of the chain.
#include <algorithm>

#include "document/vrxac.h"
#include "document/xref_words.h"

namespace vrx::document {

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// Lines that cannot hold a data reference, by their first two characters
// or by their first word.
bool skippedStart(std::string_view two) {
  for (std::string_view s : {"A ", "B ", "D ", "* ", "**", "*D", "*E", "& ", "EA", "EQ", "QQ", "XA"})
    if (two == s) return true;
  return false;
}

bool skippedWord(std::string_view t1) {
  return anyOf(t1, {"ENDIF",     "END",  "END-CASE",  "ENDDO", "END-DO", "ENDSTACK", "ELSE",         "EJECT",
                    "PAGE",      "EXIT", "GOTO",      "SEEK",  "NEXT",   "PASS",     "NEXTSENTENCE", "OCCURS",
                    "DEPENDING", "PIC",  "REDEFINES", "VALUE", "ED",     "EJ",       "VA",           "EL",
                    "EN",        "XT",   "XL",        "GM",    "GO",     "NT",       "PS",           "SL",
                    "OC",        "OD",   "PI",        "RE",    "RO",     "US"});
}

}  // namespace

void Vrxac::freeFormLine() {
  splitWords();
  const std::string_view text = jljad.text().substr(0, 66);
  if (digit(text[0]) && digit(text[1])) return;
  if (skippedStart(text.substr(0, 2))) return;
  const std::string_view t1 = token(1).view();
  const std::string_view t2 = token(2).view();
  if (equalsPadded(t2, "SECTION") || equalsPadded(t1, "SECTION")) {
    noSectionYet = 'N';
    currentContext = t1.substr(0, 30);
    return;
  }
  if (equalsPadded(t2, "PARAGRAPH") && noSectionYet == 'Y') {
    currentContext = t1.substr(0, 30);
    return;
  }
  if (equalsPadded(t2, "PARAGRAPH")) {
    paragraphKind = t1.substr(0, 3);
    return;
  }
  if ((equalsPadded(t1, "END") && equalsPadded(t2, "DC")) || equalsPadded(t1, "THEN")) {
    dfldContinuation = '0';
    return;
  }
  if (dfldContinuation == '1') {
    recordDfldOperands();
    return;
  }
  if (skippedWord(t1)) return;
  applyContextRules(false);

  referenceRecord.setCol(26, kBlank);
  referenceRecord.putField(27, 31, jljad.objectName().substr(0, 5));
  referenceRecord.putField(32, 33, "X4");
  referenceRecord.putField(34, 38, catalogueSequence());
  referenceRecord.putField(39, 68, currentContext.view());
  buildStatementText();
  removeLiterals();
  closeUpTokens();
  dataAccessVerbs();
}

// The statement as written, single-spaced from column 1 and cut at column
// 66, in characters 136-201; characters 70-135 are cleared for it.
void Vrxac::buildStatementText() {
  referenceRecord.putField(70, 201, "");
  std::size_t column = 1;
  for (tokenIndex = 1; tokenIndex <= 10 && !token(tokenIndex).blank(); ++tokenIndex) {
    const std::string_view word = token(tokenIndex).view();
    if (column <= 66) {
      const std::size_t length = std::min(word.find(kBlank), word.size());
      const std::size_t room = std::min(67 - column, length);
      referenceRecord.put(135 + column, word.substr(0, room));
      column += room;
    }
    ++column;
  }
}

// A literal (between quotation marks or between "!") becomes one token
// "FILLER"; the tokens inside it and its closing part become blank.
void Vrxac::removeLiterals() {
  bool inLiteral = false;
  for (auto& t : wordTable) {
    const auto quotes = std::count_if(t.c.begin(), t.c.end(), literalDelimiter);
    if (quotes >= 2) {
      t = "FILLER";
    } else if (quotes == 1) {
      t = inLiteral ? "" : "FILLER";
      inLiteral = !inLiteral;
    } else if (inLiteral) {
      t.clear();
    }
  }
}

// Blank tokens are closed up; the places behind the last token copied
// keep what they held.
void Vrxac::closeUpTokens() {
  std::size_t target = 0;
  for (std::size_t source = 0; source < wordTable.size(); ++source) {
    if (wordTable[source].blank()) continue;
    wordTable[target++] = wordTable[source];
  }
}

void Vrxac::dataAccessVerbs() {
  const std::string_view t1 = token(1).view();
  const std::string_view t2 = token(2).view();
  const bool dataAccess =
      anyOf(t1, {"LOCK", "FIND", "STORE", "REWRITE", "MODIFY", "INQUIRE", "ADD", "DELETE", "OPEN"}) ||
      (equalsPadded(t1, "DEL") && equalsPadded(t2, "KEY")) ||
      (equalsPadded(t1, "CLOSE") && equalsPadded(t2, "CURSOR"));
  if (!dataAccess) {
    bindFamily();
    return;
  }
  tokenIndex = anyOf(t2, {"KEY", "NEXT", "PRIOR", "FIRST", "LAST", "MORE", "GENERIC", "CHILD", "HIGHER",
                          "SIBLING", "INDEX", "ALL", "CURSOR"})
                   ? 3
                   : 2;
  if (anyOf(t1, {"MODIFY", "INQUIRE"}) || !equalsPadded(t2, "RECORD")) keepRecordWord();
  dataAccessStatement();
}

}  // namespace vrx::document
