// Narrative lines on the page: placing a line between the margins, right
// aligned or centred, underlining, margins and outline numbers in the
// gutter, and the page, spacing, rule, box and table commands.
#include <algorithm>
#include <string>

#include "document/vrxac.h"

namespace vrx::document {

namespace {
// Places one line at a time on the page: the text waits in chartLine, is moved to its columns in
// outputLine and leaves through printOutputLine, which hands it to printLine. The routines for
// plain, right-aligned and centred lines also leave behind the columns that a following underline
// needs. A margin command sets leftMargin, rightMargin and lineWidth and stays in
// marginCommandImage, so that printTextLine can set its text beside the next line. Rules and table
// rows load chartLine themselves, so its earlier contents are lost.
constexpr std::size_t kImage = 250;

bool inImage(int column) { return column >= 1 && column <= static_cast<int>(kImage); }

// 1-based place of the last non-blank character within the first `span`.
int lastNonBlank(std::string_view text, std::size_t span) {
  const std::string_view part = text.substr(0, std::min(span, text.size()));
  const auto p = part.find_last_not_of(kBlank);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

// Level marks of the outline numbers, level 1 to 5.
constexpr std::string_view kLevelMarks = "%$#@!";
// '%' gives 1 and '!' gives 5. Any other character gives 0, which must be ruled out before level -
// 1 is used as an index.
int levelOf(char mark) {
  const auto p = kLevelMarks.find(mark);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

constexpr std::string_view kRomanNumerals[30] = {
    "I",   "II",   "III",   "IV",   "V",   "VI",   "VII",   "VIII",   "IX",   "X",
    "XI",  "XII",  "XIII",  "XIV",  "XV",  "XVI",  "XVII",  "XVIII",  "XIX",  "XX",
    "XXI", "XXII", "XXIII", "XXIV", "XXV", "XXVI", "XXVII", "XXVIII", "XXIX", "XXX"};

int threeDigits(std::string_view s) { return allDigits(s) ? static_cast<int>(readDigits(s)) : -1; }

// The clamp keeps the number to three characters, so the count of leading zeros cannot go
// negative: 7 gives 007, -2 gives 000, 1200 gives 999.
std::string digits3(int n) {
  std::string s = std::to_string(std::clamp(n, 0, 999));
  return std::string(3 - s.size(), '0') + s;
}
}  // namespace

void Vrxac::printOutputLine() {
  printLine_ = outputLine.view().substr(0, printLine_.size());
  lineAdvance = textSpacing();
  printLine();
  outputLine.clear();
}

// Column 1 of chartLine lands on leftMargin and text past rightMargin is dropped, so margins 3 and
// 66 leave room for 64 characters. The line is built in outputLine, which is cleared first; a
// caller with text there must copy it to chartLine before the call.
void Vrxac::printTextLine() {
  outputLine.clear();
  if (lineCounter >= pageLength) chapterPage();
  for (int col = leftMargin, src = 1; col <= rightMargin && src <= static_cast<int>(kImage); ++col, ++src) {
    if (!inImage(col)) continue;
    const char c = chartLine.col(static_cast<std::size_t>(src));
    outputLine.setCol(static_cast<std::size_t>(col), c);
    // A blank line leaves the earlier value standing. underlineLastLine draws its dashes up to
    // this column.
    if (c != kBlank) lastTextColumn = col;
  }
  addGutterMarks();
  printOutputLine();
}

// Copies backwards from the last non-blank character, which lands on rightMargin. Five characters
// against margin 66 fill columns 62 to 66 and leave rightAlignColumn at 61. A blank line prints
// nothing.
void Vrxac::printRightAlignedLine() {
  outputLine.clear();
  const int last = lastNonBlank(chartLine.view(), 66);
  if (last == 0) return;
  int col = rightMargin;
  for (int src = last; src >= 1 && col >= 1; --src, --col) {
    if (col > static_cast<int>(kImage)) continue;
    outputLine.setCol(static_cast<std::size_t>(col), chartLine.col(static_cast<std::size_t>(src)));
    rightAlignColumn = col - 1;
  }
  printOutputLine();
}

// Leading blanks count as part of the length. With margins 3 and 66 half is 31, so ten characters
// start at 31 - 5 + 3 = 29 and end at 38; the same range is kept for the underline.
void Vrxac::printCentredLine() {
  outputLine.clear();
  const int half = (rightMargin - leftMargin) / 2;
  const int n = lastNonBlank(chartLine.view(), 66);
  const int start = half - n / 2 + leftMargin;
  underlineFrom = start;
  underlineTo = start + n - 1 < 2 ? start + n : start + n - 1;
  for (int src = 1; src <= n; ++src) {
    const int col = start + src - 1;
    if (inImage(col))
      outputLine.setCol(static_cast<std::size_t>(col), chartLine.col(static_cast<std::size_t>(src)));
  }
  if (chartOpen != kBlank) {
    if (inImage(chartLeftColumn)) outputLine.setCol(static_cast<std::size_t>(chartLeftColumn), ']');
    if (inImage(chartRightColumn)) outputLine.setCol(static_cast<std::size_t>(chartRightColumn), ']');
  }
  printOutputLine();
}

// Works out the columns the text takes once printTextLine has shifted it: with leftMargin 3, text
// in columns 5 to 10 gives 7 to 12. For a blank line the start lies beyond the end, so no dash is
// set.
void Vrxac::measureTextExtent() {
  const auto first = chartLine.view().find_first_not_of(kBlank);
  const int leading = first == std::string_view::npos ? static_cast<int>(kImage) : static_cast<int>(first);
  underlineFrom = leading + leftMargin;
  underlineTo = lastNonBlank(chartLine.view(), 66) + leftMargin - 1;
}

void Vrxac::underlineLastLine() {
  if (fillMode.is(".B") || fillMode.is(".V")) {
    outputLine.clear();
    // The loop uses up underlineFrom, so a second .U straight after this one prints a line without
    // dashes.
    for (; underlineFrom <= underlineTo; ++underlineFrom)
      if (inImage(underlineFrom)) outputLine.setCol(static_cast<std::size_t>(underlineFrom), '-');
    printOutputLine();
    return;
  }
  chartLine.clear();
  const bool right = fillMode.is(".R");
  const int end = right ? rightMargin : lastTextColumn;
  int src = right ? rightAlignColumn - 1 : 1;
  for (int col = leftMargin; col <= end; ++col, ++src)
    if (inImage(src)) chartLine.setCol(static_cast<std::size_t>(src), '-');
  printTextLine();
}

// Columns 3-5 hold the left margin, 6-8 the right one, 9-11 the side and distance of the gutter
// text and 12-66 that text. image is a reference: assigning to it replaces marginCommandImage,
// which addGutterMarks reads later.
void Vrxac::applyMarginCommand() {
  marginCommandImage = narrativeLine();
  Text<66>& image = marginCommandImage;

  if (image.col(3) == 'X' && levelOf(image.col(4)) > 0 && image.col(5) == kBlank) {
    // With '$' this zeroes levels 2 to 5 and keeps level 1, so the next '$' item counts from 1
    // again.
    for (int l = levelOf(image.col(4)); l <= 5; ++l) outlineNumber[static_cast<std::size_t>(l - 1)] = 0;
    return;
  }

  if (chartOpen != kBlank) {
    printLine_.clear();
    if (chartLeftColumn >= 1 && chartLeftColumn <= static_cast<int>(printLine_.size()))
      printLine_.setCol(static_cast<std::size_t>(chartLeftColumn), ']');
    if (chartRightColumn >= 1 && chartRightColumn <= static_cast<int>(printLine_.size()))
      printLine_.setCol(static_cast<std::size_t>(chartRightColumn), ']');
    printLine();
  } else {
    skipLines(1);
  }

  if (image.col(3) == 'R' && image.col(5) == kBlank) {
    if (image.col(4) == kBlank) {
      image = lastMarginCommand.view();
      return;
    }
    // The image kept for the level replaces the command and is then worked through as if it had
    // just been read.
    if (const int level = levelOf(image.col(4)); level > 0)
      image = levelMarginCommand[static_cast<std::size_t>(level - 1)].view();
  }

  const char form = image.col(3);
  const bool step = (form == 'I' || form == 'E') && image.cols(4, 5) == "  ";
  lastMarginCommand = image;
  if (form == 'I' || form == 'E') lastMarginCommand.setCol(3, kBlank);
  if (!allDigits(lastMarginCommand.cols(3, 5))) lastMarginCommand.putField(3, 5, digits3(leftMargin));
  if (!allDigits(lastMarginCommand.cols(6, 8))) lastMarginCommand.putField(6, 8, digits3(rightMargin));
  levelMarginWork = lastMarginCommand;
  const int definedLevel = levelOf(lastMarginCommand.col(12));
  if (definedLevel > 0) levelMarginCommand[static_cast<std::size_t>(definedLevel - 1)] = lastMarginCommand;

  const int left = threeDigits(image.cols(3, 5)), right = threeDigits(image.cols(6, 8));
  if (step) {
    const int given = threeDigits(image.cols(6, 8));
    const int by = given >= 0 && given < 20 ? given : 4;
    leftMargin += form == 'I' ? by : -by;
    levelMarginWork.putField(3, 5, digits3(leftMargin));
    levelMarginWork.putField(6, 8, digits3(rightMargin));
    // The level keeps the resulting margins in place of the step, so recalling it does not move
    // the text a second time.
    if (definedLevel > 0) levelMarginCommand[static_cast<std::size_t>(definedLevel - 1)] = levelMarginWork;
  } else if (left >= 0 && right >= 0) {
    // The right margin must be more than ten columns past the left one: 10 and 21 are taken, 10
    // and 20 leave the old margins in force.
    if (left < right && left + 10 < right && left >= 1 && right <= 132) {
      leftMargin = left;
      rightMargin = right;
    }
  } else {
    leftMargin = 3;
    rightMargin = narrowManual() ? 61 : 66;
    lineWidth = rightMargin + 1 - leftMargin;
    return;
  }

  if (leftMargin < 1 || leftMargin > 120) leftMargin = 3;
  if (rightMargin < 20 || rightMargin > 132) rightMargin = 66;
  if (narrowManual() && rightMargin > 61) rightMargin = 61;
  lineWidth = std::max(20, rightMargin + 1 - leftMargin);
}

// Gutter text prints beside one line and is then cleared from the image, so a margin command moves
// its outline number on by one, however many lines follow.
void Vrxac::addGutterMarks() {
  if (chartOpen != kBlank) {
    if (inImage(chartLeftColumn)) outputLine.setCol(static_cast<std::size_t>(chartLeftColumn), ']');
    if (inImage(chartRightColumn)) outputLine.setCol(static_cast<std::size_t>(chartRightColumn), ']');
  }
  Text<66>& image = marginCommandImage;
  if (isBlank(image.cols(12, 66))) return;
  if (image.col(9) != 'L' && image.col(9) != 'R') image.setCol(9, 'R');
  if (!allDigits(image.cols(10, 11)) || image.cols(10, 11) == "00") image.putField(10, 11, "01");
  const int gap = static_cast<int>(readDigits(image.cols(10, 11)));

  tableRowLine.clear();
  tableRowLine.put(1, image.cols(12, 66));
  const auto markAt = tableRowLine.view().substr(0, 66).find_first_of(kLevelMarks);
  if (markAt != std::string_view::npos) {
    const std::size_t at = markAt + 1;
    const int level = levelOf(tableRowLine.col(at));
    // Deeper levels start over, so the first '#' after a new '$' is numbered 1.
    for (int l = level + 1; l <= 5; ++l) outlineNumber[static_cast<std::size_t>(l - 1)] = 0;
    int& count = outlineNumber[static_cast<std::size_t>(level - 1)];
    count = (count + 1) % 100000;
    const int lastTwo = count % 100;
    if (level == 3 || level == 5) {
      tableRowLine.setCol(at, lastTwo < 10 ? kBlank : static_cast<char>('0' + lastTwo / 10));
      tableRowLine.setCol(at + 1, static_cast<char>('0' + lastTwo % 10));
    } else if (level == 2 || level == 4) {
      // counts past the alphabet have no letter
      tableRowLine.setCol(at, lastTwo >= 1 && lastTwo <= 26 ? static_cast<char>('A' + lastTwo - 1) : '?');
    } else {
      tableRowLine.putField(at, at + 4, count >= 1 && count <= 30 ? kRomanNumerals[count - 1] : "?");
    }
  }
  image.putField(12, 66, tableRowLine.cols(1, 55));

  const int length = std::max(1, lastNonBlank(image.cols(12, 66), 55));
  // p is the column before the text. With leftMargin 20, a gap of 1 and two characters set to the
  // right, p is 16: they fill columns 17 and 18, and 19 stays blank. Under L the gap is measured
  // back from the margin to the start of the text.
  int p = image.col(9) == 'L' ? leftMargin - gap - 1 : leftMargin - length - gap - 1;
  p = std::max(p, 1);
  for (int t = 1; t <= 55; ++t) {
    const int col = p + t;
    if (col > static_cast<int>(kImage) || col > leftMargin - 1) break;
    outputLine.setCol(static_cast<std::size_t>(col), image.col(static_cast<std::size_t>(11 + t)));
  }
  image.putField(12, 66, "");
}

void Vrxac::skipLines(int lines) {
  if (lines < 1) return;
  // Blank lines of an open page block stay with the block; before the
  // manual's first line there is no page to advance on.
  if (bookCapture != kBlank || manualOpen != '1') {
    for (int i = 0; i < lines; ++i) {
      printLine_.clear();
      if (chartOpen != kBlank) {
        if (chartLeftColumn >= 1 && chartLeftColumn <= static_cast<int>(printLine_.size()))
          printLine_.setCol(static_cast<std::size_t>(chartLeftColumn), ']');
        if (chartRightColumn >= 1 && chartRightColumn <= static_cast<int>(printLine_.size()))
          printLine_.setCol(static_cast<std::size_t>(chartRightColumn), ']');
      }
      printLine();
    }
    return;
  }
  remainingLines = lines;
  fillPageBottom();
}

void Vrxac::pageCommand() {
  const std::string_view what = narrativeLine().substr(2, 2);
  if (what == "B ") {
    bookCapture = 'X';
  } else if (what == "E ") {
    endPageBlock();
  } else if (what == "P ") {
    pageBreakWithBlankPage();
  } else if (allDigits(what)) {
    keepLinesTogether(static_cast<int>(readDigits(what)));
  } else {
    if (bookCapture == 'X') endPageBlock();
    chapterPage();
  }
}

void Vrxac::keepLinesTogether(int lines) {
  // With pageLength 60 and lineCounter 50, nine lines stay on the page and ten move to the next.
  if (lines >= pageLength - lineCounter) chapterPage();
}

void Vrxac::endPageBlock() {
  // The flag goes down and the lines move to a local list before the first one prints, so the loop
  // does not depend on pageBlock while printLine runs.
  bookCapture = kBlank;
  const std::vector<HeldLine> held = std::move(pageBlock);
  pageBlock.clear();
  keepLinesTogether(static_cast<int>(held.size()));
  for (const HeldLine& line : held) {
    printLine_.clear();
    if (line.contents) {
      // the entry takes the page on which the block lands
      printLine_.setCol(1, tocMark);
      tocTitle = line.text.cols(3, 52);
      tocSubtitle = line.text.cols(53, 102);
      tocThirdTitle = line.text.cols(103, 152);
    } else {
      printLine_.put(1, line.text.view());
    }
    lineAdvance = 1;
    printLine();
  }
}

void Vrxac::pageBreakWithBlankPage() {
  chapterPage();
  if (pageCounter / 2 == 0) return;
  chartLine = "THIS PAGE INTENTIONALLY LEFT BLANK";
  printTextLine();
  chapterPage();
}

void Vrxac::spacingCommand() {
  const std::string_view what = narrativeLine().substr(2, 2);
  if (allDigits(what))
    skipLines(static_cast<int>(readDigits(what)));
  else if (what == "B ")
    skipLines(pageLength - lineCounter - textSpacing());
}

void Vrxac::printRule() {
  chartLine = std::string(132, '-');
  printTextLine();
}

// The marks stand just outside the margins: 3 and 66 give columns 2 and 67. Both rules must carry
// them, so the flag is set before the opening rule and cleared after the closing one.
void Vrxac::boxCommand() {
  chartLeftColumn = leftMargin - 1;
  chartRightColumn = rightMargin + 1;
  if (chartOpen == kBlank) {
    chartOpen = 'X';
    printRule();
  } else {
    printRule();
    chartOpen = kBlank;
  }
}

void Vrxac::printTableRow() {
  workText = narrativeLine();
  textWidth = lineWidth;
  frameTableLine();
  chartLine = workResult.view();
  printTextLine();
}

}  // namespace vrx::document
