// The PRINT-LINE routine, the manual print file and the page heading.
//
// Every line of the manual goes through printLine(): it counts lines and
// pages, turns contents mark lines into contents entries on JLJAG, shows the
// short contents list beside the text, holds lines in book mode and hands
// the rest to the manual writer. chapterPage() starts every page.
#include "document/vrxac.h"

namespace vrx::document {

void Vrxac::printText(std::string_view text, int advance) {
  printLine_.clear();
  printLine_.put(1, text);
  lineAdvance = advance;
  printLine();
}

void Vrxac::printTocMark(std::string_view title, std::string_view subtitle) {
  if (tocMark == kBlank) return;  // option "U" with a space: no contents entries
  tocTitle = title;
  tocSubtitle = subtitle;
  printLine_.clear();
  printLine_.setCol(1, tocMark);
  printLine();
}

void Vrxac::printLine() {
  if (!printStarted) {
    printStarted = true;
    levelChangeMarks.clear();
    levelChangeMarks.setCol(1, '1');
    pageEjectCount = 0;
    physicalLineCount = 0;
    newPage();
  }

  if (levelChangeMarks.col(2) == '1') {
    levelChangeMarks = "1111111";
  } else {
    for (std::size_t k = 0; k < headingFields.size(); ++k) {
      if (headingFields[k].view() == previousHeadings[k].view()) continue;
      for (std::size_t p = k + 3; p <= 7; ++p) levelChangeMarks.setCol(p, '1');
      break;
    }
  }
  previousHeadings = headingFields;

  if (levelChangeMarks.col(2) != kBlank) {
    sectionParityPage();
    levelChangeMarks.setCol(2, kBlank);
    return;
  }

  if (suppressSwitch == 'N') {
    suppressSwitch = kBlank;
    return;
  }
  if (suppressSwitch == 'H') {
    suppressSwitch = kBlank;
    printHeaderBlock();
    newPage();
  }

  if (physicalLineCount >= sheetLimit) newPage();

  // A contents mark line records an entry and is not printed. Only a
  // non-blank mark makes one: with a blank mark a blank line stays a line.
  if (tocMark != kBlank && printLine_.col(1) == tocMark && isBlank(printLine_.cols(2, 80))) {
    if (tocTitle.blank()) return;
    tocRecord.clear();
    tocRecord.put(2, tocTitle.view());
    tocRecord.put(52, tocSubtitle.view());
    tocRecord.put(102, tocThirdTitle.view());
    tocRecord.put(152, std::string(5, '0'));
    putDigits(std::span<char>(tocRecord.c.data() + 151, 5), pageCounter);
    if (bookCapture != kBlank) {
      holdLine(true);
    } else {
      jljagRecord = tocRecord.view();
      writeWorkOutput(jljag);
      if (controlCard.col(60) == 'T' && shortContents.size() < 9) {
        Text<66> entry;
        entry.put(1, tocTitle.view().substr(0, 30));
        entry.put(31, tocSubtitle.view().substr(0, 30));
        entry.put(61, tocRecord.cols(152, 156));
        shortContents.push_back(entry);
      }
    }
    tocRecord.clear();
    tocTitle.clear();
    tocSubtitle.clear();
    tocThirdTitle.clear();
    return;
  }

  if (printSuppression != kBlank && bookCapture == kBlank) return;

  if (bookCapture != kBlank) {
    holdLine(false);
    return;
  }

  if (!shortContents.empty()) {
    printLine_.put(81, shortContents.front().view());
    shortContents.erase(shortContents.begin());
  }

  manualWriter();

  if (dictionarySwitch1 != kBlank && dictionaryState == 'Y') {
    dataDefinitionLine = cardTemplate("DSC").view();
    dataDefinitionLine.put(7, printLine_.view().substr(0, 72));
    recordType = "DSC";
    writeJljclLine();
    ++dscCount;
  }

  if (captureKind != kBlank) {
    jljasRecord.put(26, printLine_.cols(3, 61));
    writeCapturedLine();
  }
}

// A line of an open page block takes the place its spacing gives it; the
// places passed over stay blank lines. A line past the last place is
// reported and dropped.
void Vrxac::holdLine(bool contents) {
  const std::size_t place = pageBlock.size() + static_cast<std::size_t>(std::max(lineAdvance, 1));
  if (place > kHeldLines) {
    message("PAGE BLOCK OVERFLOW");
    message(printLine_.view().substr(0, 80));
  } else {
    pageBlock.resize(place);
    HeldLine& held = pageBlock.back();
    held.contents = contents;
    if (contents) {
      held.text.setCol(1, tocMark);
      held.text.put(2, tocRecord.view());
    } else {
      held.text.put(1, printLine_.view().substr(0, 201));
    }
    pageBlock.resize(std::min(kHeldLines, place + static_cast<std::size_t>(std::max(extraSpacing, 0))));
  }
  lineAdvance = 1;
  extraSpacing = 0;
}

// A new sheet: a page-advance record of one space. The caller's line and
// its spacing switches are kept for the line that follows.
void Vrxac::newPage() {
  const Text<202> line = printLine_;
  const int advance = lineAdvance, extra = extraSpacing, keepLines = lineCounter;
  const char feed = formFeedSwitch, over = overprintSwitch;
  formFeedSwitch = 'F';
  overprintSwitch = kBlank;
  extraSpacing = 0;
  printLine_.clear();
  manualWriter();
  printLine_ = line;
  lineAdvance = advance;
  extraSpacing = extra;
  formFeedSwitch = feed;
  overprintSwitch = over;
  lineCounter = keepLines;
  physicalLineCount = 0;
  ++pageEjectCount;
}

void Vrxac::manualWriter(char request) {
  files::File& f = *fManual_;
  if (request == 'C') {
    if (manualOpen != '1') return;
    files::checked(f, "CLOSE", f.close());
    message("JLKAB CLOSED - COUNT     " + zeroSuppressed(writtenCount, 5));
    manualOpen = '0';
    return;
  }
  if (manualOpen != '1') {
    message("JLKAB OPEN FOR REPORTING");
    files::checked(nameManual, "OPEN", f.open(nameManual, files::OpenMode::Output));
    manualOpen = '1';
    writtenCount = 0;
  }
  Text<203> record;
  record.put(2, printLine_.view());

  // Book printing: a page advance is written only onto a page of the
  // parity the book asks for; otherwise the page is counted and not fed.
  bool pageAdvance = formFeedSwitch == 'F';
  if (pageAdvance && pageParity != '9' && (pageCounter % 2) != (pageParity - '0')) pageAdvance = false;

  if (formFeedSwitch == 'F') {
    files::checked(f, "WRITE", pageAdvance ? f.writeAfterPage(record.c) : f.writeAdvancing(record.c, 1));
    physicalLineCount = 1;
    lineCounter = 1;
    formFeedSwitch = kBlank;
  } else {
    files::checked(f, "WRITE", f.writeAdvancing(record.c, lineAdvance));
    physicalLineCount += lineAdvance;
    lineCounter += lineAdvance;
  }
  if (overprintSwitch == 'X') {
    files::checked(f, "WRITE", f.writeAdvancing(record.c, 0));
    overprintSwitch = kBlank;
  }
  ++writtenCount;
  if (extraSpacing != 0) {
    remainingLines = extraSpacing;
    extraSpacing = 0;
    fillPageBottom();
  }
  lineAdvance = 1;
  formFeedSwitch = kBlank;
}

void Vrxac::fillPageBottom() {
  files::File& f = *fManual_;
  while (remainingLines > 0) {
    Text<203> record;
    int advance = 1;
    if (chartOpen != kBlank) {
      if (chartLeftColumn > 0 && chartLeftColumn <= 202)
        record.setCol(static_cast<std::size_t>(chartLeftColumn) + 1, ']');
      if (chartRightColumn > 0 && chartRightColumn <= 202)
        record.setCol(static_cast<std::size_t>(chartRightColumn) + 1, ']');
    } else {
      advance = remainingLines >= 3 ? 3 : remainingLines >= 2 ? 2 : 1;
    }
    files::checked(f, "WRITE", f.writeAdvancing(record.c, advance));
    physicalLineCount += advance;
    lineCounter += advance;
    ++writtenCount;
    remainingLines -= advance;
  }
}

// The stored header lines stand at the foot of the page that ends: the page
// body is filled to PAGE-LENGTH (the page length option less these lines),
// so they end on the page's last line.
void Vrxac::printHeaderBlock() {
  remainingLines = std::max(0, pageLength - lineCounter);
  if (manualOpen == '1') fillPageBottom();
  remainingLines = 0;
  Text<80> header;
  startJljat('1', headerTextName.view(), "A3");
  bool first = true;
  while (jljat.objectChanged != 'X') {
    if (first) {
      header.put(1, jljat.text().substr(0, 57));
      printLine_.clear();
      first = false;
    } else {
      header.putField(58, 80, jljat.text().substr(0, 23));
      printLine_.clear();
      printLine_.put(1, header.view());
    }
    lineAdvance = 1;
    manualWriter();
    jljat.request = 'N';
    readJljat();
  }
  std::fill_n(jljat.key.begin() + 1, 8, kBlank);
}

void Vrxac::sectionParityPage() {
  if (!bookMode() || pageParity != '0') return;
  ++pageCounter;
  newPage();
}

void Vrxac::setTitles(std::string_view title, std::string_view head) {
  indexTitle = title;
  heading = head;
}

// The page heading: the title page (page 0) has no heading; every other
// page starts with the title line, the section line and the heading.
void Vrxac::chapterPage() {
  continuationSwitch = kBlank;
  if (endFlag == 'X') {
    if (pageParity != '9') return;
    if (headerLineCount != 0) printHeaderBlock();
    lineCounter = 0;
    printLine_.clear();
    formFeedSwitch = 'F';
    printLine();
    return;
  }
  if (pageCounter == 0) {
    pageCounter = 1;
    lineCounter = 0;
    printLine_.clear();
    formFeedSwitch = 'F';
    printLine();
    return;
  }
  if (headerLineCount != 0) printHeaderBlock();
  ++pageCounter;
  lineCounter = 0;

  printLine_.clear();
  printLine_.put(2, "TITLE:");
  printLine_.put(9, applicationTitle.view());
  printLine_.put(62, "PAGE:");
  printLine_.put(68, zeroSuppressed(pageCounter, 4));
  formFeedSwitch = 'F';
  printLine();

  std::string date(runStamp.cols(1, 8));
  if (date[0] == '0') date[0] = kBlank;
  printLine_.clear();
  printLine_.put(2, "SECTION:");
  printLine_.put(11, indexTitle.view());
  printLine_.put(62, "DATE:");
  printLine_.put(68, date);
  lineAdvance = 1;
  printLine();

  printText(heading.view(), 2);

  printLine_.clear();
  overprintSwitch = 'X';
  printLine();

  if (codePrintoutSwitch == kBlank) return;
  const std::string rule(80, '-');
  printText(rule);
  if (enrichedSyntaxSwitch == '1') {
    Text<80> caption;
    caption.put(6, "ENRICHED SYNTAX");
    printText(caption.view());
  } else {
    Text<80> ruler;
    ruler.put(1, "1");
    ruler.put(9, "9");
    ruler.put(11, "11");
    ruler.put(41, "41");
    ruler.put(56, "56");
    printText(ruler.view());
  }
  printText(rule);
}

}  // namespace vrx::document
