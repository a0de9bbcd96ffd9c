// Entries a narrative makes besides its printed lines: vocabulary words,
// index entries asked for by a text line, and block-letter banners.
#include <algorithm>
#include <array>

#include "document/vrxac.h"

namespace vrx::document {

namespace {
// Compared with the whole word after its marks are stripped, so THE is dropped but THEM is
// entered. The lone signs + and - count as words here.
constexpr std::string_view kStopWords[] = {
    "A",   "AN",   "AT",   "AND", "AS",      "ALSO", "BE",    "BEEN", "BY",  "DESIGN", "DOCUMENT",
    "DO",  "DONT", "FOR",  "GO",  "IN",      "IS",   "IT",    "NO",   "NOT", "OF",     "OR",
    "THE", "THAT", "THIS", "TO",  "THROUGH", "WHEN", "WHICH", "WILL", "+",   "-"};

// Marks taken off the end of a word, at most two of them. Opening marks are handled apart, by
// shifting the word left.
constexpr std::string_view kTrailingMarks = ".,);:?!\"";

// The rows are views of string literals, which last for the whole run, so the glyphs own no
// storage. Each row must be eleven columns wide, since printBlockLetters places the cells eleven
// columns apart.
struct Glyph {
  char ch;
  std::array<std::string_view, 10> rows;
};

// Ten rows of eleven columns each; the last two columns stay blank.
constexpr Glyph kBannerFont[] = {
    {'A',
     {"   ***     ", "  *****    ", " **   **   ", "**     **  ", "**     **  ", "*********  ", "*********  ",
      "**     **  ", "**     **  ", "**     **  "}},
    {'B',
     {"*******    ", "********   ", "**    **   ", "**    **   ", "*******    ", "*******    ", "**    **   ",
      "**    **   ", "********   ", "*******    "}},
    {'C',
     {" *******   ", "*********  ", "**         ", "**         ", "**         ", "**         ", "**         ",
      "**         ", "*********  ", " *******   "}},
    {'D',
     {"*******    ", "********   ", "**    **   ", "**     **  ", "**     **  ", "**     **  ", "**     **  ",
      "**    **   ", "********   ", "*******    "}},
    {'E',
     {"*********  ", "*********  ", "**         ", "**         ", "*******    ", "*******    ", "**         ",
      "**         ", "*********  ", "*********  "}},
    {'F',
     {"*********  ", "*********  ", "**         ", "**         ", "*******    ", "*******    ", "**         ",
      "**         ", "**         ", "**         "}},
    {'G',
     {" *******   ", "*********  ", "**         ", "**         ", "**  *****  ", "**  *****  ", "**     **  ",
      "**     **  ", "*********  ", " *******   "}},
    {'H',
     {"**     **  ", "**     **  ", "**     **  ", "**     **  ", "*********  ", "*********  ", "**     **  ",
      "**     **  ", "**     **  ", "**     **  "}},
    {'I',
     {" ******    ", " ******    ", "   **      ", "   **      ", "   **      ", "   **      ", "   **      ",
      "   **      ", " ******    ", " ******    "}},
    {'J',
     {"     ****  ", "     ****  ", "      **   ", "      **   ", "      **   ", "      **   ", "**    **   ",
      "**    **   ", "********   ", " ******    "}},
    {'K',
     {"**    **   ", "**   **    ", "**  **     ", "** **      ", "****       ", "****       ", "** **      ",
      "**  **     ", "**   **    ", "**    **   "}},
    {'L',
     {"**         ", "**         ", "**         ", "**         ", "**         ", "**         ", "**         ",
      "**         ", "*********  ", "*********  "}},
    {'M',
     {"*       *  ", "**     **  ", "***   ***  ", "**** ****  ", "** *** **  ", "**  *  **  ", "**     **  ",
      "**     **  ", "**     **  ", "**     **  "}},
    {'N',
     {"*      **  ", "**     **  ", "***    **  ", "****   **  ", "** **  **  ", "**  ** **  ", "**   ****  ",
      "**    ***  ", "**     **  ", "**      *  "}},
    {'O',
     {" *******   ", "*********  ", "**     **  ", "**     **  ", "**     **  ", "**     **  ", "**     **  ",
      "**     **  ", "*********  ", " *******   "}},
    {'P',
     {"********   ", "*********  ", "**     **  ", "**     **  ", "*********  ", "********   ", "**         ",
      "**         ", "**         ", "**         "}},
    {'Q',
     {" *******   ", "*********  ", "**     **  ", "**     **  ", "**     **  ", "**     **  ", "**  ** **  ",
      "**   ****  ", "*********  ", " ****** *  "}},
    {'R',
     {"********   ", "*********  ", "**     **  ", "**     **  ", "*********  ", "********   ", "** **      ",
      "**  **     ", "**   **    ", "**    **   "}},
    {'S',
     {" *******   ", "*********  ", "**         ", "**         ", "********   ", " ********  ", "       **  ",
      "       **  ", "*********  ", " *******   "}},
    {'T',
     {"*********  ", "*********  ", "   **      ", "   **      ", "   **      ", "   **      ", "   **      ",
      "   **      ", "   **      ", "   **      "}},
    {'U',
     {"**     **  ", "**     **  ", "**     **  ", "**     **  ", "**     **  ", "**     **  ", "**     **  ",
      "**     **  ", "*********  ", " *******   "}},
    {'V',
     {"**     **  ", "**     **  ", "**     **  ", "**     **  ", " **   **   ", " **   **   ", "  ** **    ",
      "  ** **    ", "   ***     ", "    *      "}},
    {'W',
     {"**     **  ", "**     **  ", "**     **  ", "**     **  ", "**  *  **  ", "** *** **  ", "**** ****  ",
      "***   ***  ", "**     **  ", "*       *  "}},
    {'X',
     {"**     **  ", " **   **   ", "  ** **    ", "   ***     ", "   ***     ", "   ***     ", "   ***     ",
      "  ** **    ", " **   **   ", "**     **  "}},
    {'Y',
     {"**    **   ", "**    **   ", " **  **    ", "  ****     ", "   **      ", "   **      ", "   **      ",
      "   **      ", "   **      ", "   **      "}},
    {'Z',
     {"*********  ", "*********  ", "      **   ", "     **    ", "    **     ", "   **      ", "  **       ",
      " **        ", "*********  ", "*********  "}},
    {'0',
     {" *******   ", "*********  ", "**    ***  ", "**   ****  ", "**  ** **  ", "** **  **  ", "****   **  ",
      "***    **  ", "*********  ", " *******   "}},
    {'1',
     {"      *    ", "     **    ", "    ***    ", "     **    ", "     **    ", "     **    ", "     **    ",
      "     **    ", "   ******  ", "   ******  "}},
    {'2',
     {" *******   ", "*********  ", "       **  ", "       **  ", " *******   ", "********   ", "**         ",
      "**         ", "*********  ", "*********  "}},
    {'3',
     {" *******   ", "*********  ", "       **  ", "       **  ", "   *****   ", "   *****   ", "       **  ",
      "       **  ", "*********  ", " *******   "}},
    {'4',
     {"**    **   ", "**    **   ", "**    **   ", "**    **   ", "*********  ", "*********  ", "      **   ",
      "      **   ", "      **   ", "      **   "}},
    {'5',
     {"*********  ", "*********  ", "**         ", "**         ", "********   ", " ********  ", "       **  ",
      "       **  ", "*********  ", " *******   "}},
    {'6',
     {" *******   ", "*********  ", "**         ", "**         ", "********   ", "*********  ", "**     **  ",
      "**     **  ", "*********  ", " *******   "}},
    {'7',
     {"*********  ", "*********  ", "      **   ", "      **   ", "     **    ", "     **    ", "    **     ",
      "    **     ", "   **      ", "   **      "}},
    {'8',
     {" *******   ", "*********  ", "**     **  ", "**     **  ", " *******   ", " *******   ", "**     **  ",
      "**     **  ", "*********  ", " *******   "}},
    {'9',
     {" *******   ", "*********  ", "**     **  ", "**     **  ", "*********  ", " ********  ", "       **  ",
      "       **  ", "*********  ", " *******   "}},
    {'-',
     {"           ", "           ", "           ", "           ", " *******   ", " *******   ", "           ",
      "           ", "           ", "           "}},
};
}  // namespace

// Strips the marks around the word in vocabularyWord, drops stop words and files the rest under
// VOCABULARY through printLine. Repeats are not looked for here: indexEntry skips a VOCABULARY
// entry whose word equals the one before it in the sorted records.
void Vrxac::enterVocabularyWord() {
  // The zero-based position of the first blank equals the number of characters before it, and so
  // also the one-based column of the last character. A word that fills the field has no blank and
  // takes the full size; one that starts with a blank has length 0.
  auto length = [&] {
    const auto p = vocabularyWord.view().find(kBlank);
    return p == std::string_view::npos ? vocabularyWord.size() : p;
  };
  std::size_t n = length();
  // Each turn removes one opening mark by moving the rest one column left, then blanks the freed
  // last column so that its character does not stay twice. The word gets shorter every time, so a
  // word made only of such marks ends empty and the loop stops.
  while (n >= 1 && (vocabularyWord.col(1) == '(' || vocabularyWord.col(1) == '"')) {
    for (std::size_t i = 1; i < n; ++i) vocabularyWord.setCol(i, vocabularyWord.col(i + 1));
    vocabularyWord.setCol(n, kBlank);
    n = length();
  }
  // Two passes remove two marks at most. For example, ("TAX") has already become TAX") here; the
  // first pass takes the parenthesis, the second the quote, and TAX is left. With a period after
  // the parenthesis, the quote would stay. The test of n comes first because column 0 does not
  // exist.
  for (int pass = 0; pass < 2; ++pass) {
    if (n >= 1 && kTrailingMarks.find(vocabularyWord.col(n)) != std::string_view::npos) {
      vocabularyWord.setCol(n, kBlank);
      --n;
    }
  }
  // A blank that ends no word leaves the word empty: nothing to enter.
  const bool stop = std::any_of(std::begin(kStopWords), std::end(kStopWords),
                                [&](std::string_view w) { return vocabularyWord.is(w); });
  // a blank marker makes no entries: nothing goes to the page either
  if (!stop && !vocabularyWord.blank() && tocMark != kBlank) {
    printLine_.clear();
    // The marker in column 1, together with tocTitle and tocSubtitle, makes this line an entry for
    // printLine, so all three must be set before the call.
    printLine_.setCol(1, tocMark);
    tocTitle = "VOCABULARY";
    tocSubtitle = vocabularyWord.view();
    printLine();
  }
  // Runs for stop words and empty words too, so the next word always starts from an empty field
  // with length 0.
  vocabularyWord.clear();
  vocabularyWordLength = 0;
}

// Takes two terms from the narrative line, each ended by an equals sign, and files them as title
// and subtitle. With PAYROLL in columns 3 to 9 and = in 10, the second term starts in 11; TAX
// TABLES then fills 11 to 20 and the = in 21 ends it. The Text copy keeps the line as it was, as
// column 2 is tested again after printLine.
void Vrxac::contentsFromText() {
  Text<250> scan(narrativeLine());
  std::string first, second;
  std::size_t pos = 2;
  for (;;) {
    // The first term lies in columns 3 to 32, 30 characters at most. Without an equals sign there,
    // pos is set back to 32 because the next loop advances before it reads, so the second term
    // begins in column 33 and no column is skipped.
    if (++pos == 33) {
      pos = 32;
      break;
    }
    if (scan.col(pos) == '=') break;
    first += scan.col(pos);
  }
  for (;;) {
    // The second term ends at an equals sign or after column 62, in which case it includes any
    // blanks up to there.
    if (++pos == 63) break;
    if (scan.col(pos) == '=') break;
    second += scan.col(pos);
  }
  // The cut matters for the second term: after a short first term it can be much longer than 30
  // characters, up to 59 when the first is empty. The first never exceeds 30.
  const std::string keptFirst = first.substr(0, 30), keptSecond = second.substr(0, 30);

  printLine_.clear();
  printLine_.setCol(1, tocMark);
  tocTitle = first;
  tocSubtitle = second;
  printLine();

  // The marker repeated in column 2 asks for the entry in reverse order as well: PAYROLL with TAX
  // TABLES is then also filed as TAX TABLES with PAYROLL. The print line is built afresh for this
  // second call.
  if (scan.col(2) == tocMark) {
    printLine_.clear();
    printLine_.setCol(1, tocMark);
    tocTitle = keptSecond;
    tocSubtitle = keptFirst;
    printLine();
  }
}

// Prints the first twelve characters of bannerText as letters ten rows high. The glyphs are looked
// up once, then each row is put together across all twelve cells. Ten rows are printed even when
// no character has a glyph.
void Vrxac::printBlockLetters() {
  // The braces set every pointer to null. A character without a glyph, such as a blank, stays null
  // and leaves its eleven columns empty, so the letters after it keep their places.
  std::array<const Glyph*, 12> cells{};
  for (std::size_t i = 0; i < cells.size(); ++i)
    for (const Glyph& g : kBannerFont)
      if (g.ch == bannerText.col(i + 1)) cells[i] = &g;
  for (std::size_t row = 0; row < 10; ++row) {
    chartLine.clear();
    for (std::size_t i = 0; i < cells.size(); ++i)
      if (cells[i]) chartLine.put(1 + 11 * i, cells[i]->rows[row]);
    printTextLine();
  }
}

}  // namespace vrx::document
