// The TARVO SAMPLE of a report or screen: its layout lines ("X3") as they
// would look on paper or on the screen, under column rulers.
//
// tarvoSample() settles the width (P3, the name's third letter, the screen
// form, I7), opens the page and prints the rulers; buildSampleLines() makes
// one sample line per line statement, placing literals as text and fields
// as pictures, edit masks or runs of "X", "9" and "N", and prints it
// (repeated for OCCURS; an 80-column layout shows the screen line number
// in columns 82-83). Nothing passes column 202.
#include "document/site_settings.h"
#include "document/vrxac.h"
#include "platform/console/console.h"

namespace vrx::document {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool twoDigits(std::string_view s) { return s.size() >= 2 && isDigit(s[0]) && isDigit(s[1]); }
int digits(std::string_view s) { return allDigits(s) ? static_cast<int>(readDigits(s)) : 0; }

}  // namespace

void Vrxac::tarvoSample() {
  const char kind = formKind;
  const std::string name(formObject.view());
  currentScreenLine = 1;
  auto widthFrom = [&](std::string_view text) {
    numberField = text.substr(0, 5);
    rightJustifyNumber();
    return static_cast<int>(readDigits(numberField.view()) % 10000);
  };
  chartWidth = 0;
  startJljad(kind, name, "P3");
  if (jljad.objectChanged == kBlank)
    chartWidth = widthFrom(jljad.text().substr(0, 2) == "NO" ? jljad.text().substr(32, 5) : jljad.text());
  if (chartWidth == 0) chartWidth = name[2] == 'H' ? 132 : 80;
  // the report form of type "SCREEN" is a screen's width
  if (kind == 'F' && screenReport == 'X') chartWidth = 80;
  startJljad(kind, name, "I7");
  if (jljad.objectChanged == kBlank) chartWidth = widthFrom(jljad.text());

  startJljad(kind, name, "X3");
  if (jljad.objectChanged != kBlank) {
    // no layout: no page, and the chapter's requests stay unused
    prefaceName.clear();
    prefaceSubtitle.clear();
    return;
  }
  const bool report = prefaceName.is("RPOST");
  chapterPage();
  if (controlCard.col(49) < '4' && !prefaceName.blank()) {
    pageStarted = 'X';
    chapterPreface();
  } else {
    prefaceName.clear();
    prefaceSubtitle.clear();
  }
  sampleRulers(chartWidth);
  if (report) lineAdvance = 2;

  outputLine.clear();
  sampleLineStarted = kBlank;
  detailGapDone = kBlank;
  sampleColumn = 0;
  headingNameCount = 0;
  jljad.setKey(kind, name, "X3");
  jljad.request = '1';
  buildSampleLines();
}

// Each character of `text` goes to the next column; the placing stops at
// column 202.
void Vrxac::placeSampleText(std::string_view text) {
  for (char c : text) {
    if (sampleColumn + 1 >= 203) {
      samplePlacingStopped = true;
      return;
    }
    ++sampleColumn;
    outputLine.setCol(static_cast<std::size_t>(sampleColumn), c);
  }
}

void Vrxac::placeSampleTrimmed(std::string_view text) {
  if (samplePlacingStopped) return;
  placeSampleText(trimRight(text));
}

void Vrxac::placeSampleRun(char c, int count) {
  if (samplePlacingStopped) return;
  placeSampleText(std::string(static_cast<std::size_t>(std::max(count, 0)), c));
}

// The field sample of a "B " item: its picture, its edit mask, or a run of
// its type's character.
void Vrxac::sampleField() {
  if (!pictureText.blank()) {
    placeSampleTrimmed(pictureText.view());
    return;
  }
  definitionName.clear();
  bool placed = false;
  editTypeEntry.clear();
  editTypeEntry.putField(1, 8, definitionAttribute1.view());
  lookUpEditType();
  if (editTypeResult.blank()) {
    const Text<49> e = editTypeEntry;
    definitionAttribute1.putField(1, 7, e.cols(1, 7));
    const std::string_view etName = e.cols(1, 8), stored = e.cols(9, 10), displayed = e.cols(23, 24);
    const std::string_view displayMask = e.cols(11, 22), screenMask = e.cols(38, 49);
    const bool wide = equalsPadded(etName, "NAME") || equalsPadded(etName, "ADDR");
    const bool place = wide || equalsPadded(etName, "CITY") || equalsPadded(etName, "COUNTRY");
    auto setLength = [&](std::string_view two) { definitionAttribute1.putField(2, 4, "0" + std::string(two)); };
    if (formKind == 'G' && !isBlank(screenMask)) {
      definitionName = screenMask;
      setLength(displayed);
      placeSampleTrimmed(screenMask);
      placed = true;
    } else if (formKind != 'G' && !isBlank(displayMask)) {
      setLength(displayed);
      const int length = digits(definitionAttribute1.cols(2, 4));
      placeSampleTrimmed(displayMask.substr(0, static_cast<std::size_t>(std::min(length, 12))));
      placed = true;
    } else {
      setLength(stored);
      if (place) {
        placeSampleRun('X', wide ? 35 : 20);
        placed = true;
      }
    }
  }
  if (placed) return;
  if (!definitionName.blank()) {
    placeSampleTrimmed(definitionName.view());
    return;
  }
  const char type = definitionAttribute1.col(1);
  const int length = digits(definitionAttribute1.cols(2, 4));
  const std::string_view decimals = definitionAttribute1.cols(5, 6);
  if (type == 'X') {
    placeSampleRun('X', length);
  } else if (type == 'N' || type == '9') {
    placeSampleRun(type, length);
    if (allDigits(decimals) && decimals > "00") {
      placeSampleRun('.', 1);
      placeSampleRun(type, digits(decimals));
    }
    if (type == '9') placeSampleRun('-', 1);
  }
}

void Vrxac::printSampleLine() {
  if (lineControl.col(1) == '+' && isDigit(lineControl.col(2)))
    lineAdvance = lineControl.col(2) - '0';
  else if (lineControl.is("1"))
    lineAdvance = 3;
  if (tpProgram() && currentScreenLine < lineNumber) {
    skipLines(lineNumber - currentScreenLine);
    currentScreenLine = lineNumber;
  }
  auto numbered = [&](int number) {
    if (chartWidth != 80) return;
    outputLine.putField(82, 250, zeroSuppressed(number % 100, 2));
  };
  numbered(currentScreenLine);
  printLine_.clear();
  printLine_.put(1, outputLine.view().substr(0, 202));
  if (isDigit(lineControl.col(3))) extraSpacing = lineControl.col(3) - '0';
  printLine();
  for (int i = 2; i <= lineOccurs; ++i) {
    numbered(currentScreenLine + i - 1);
    printLine_.clear();
    printLine_.put(1, outputLine.view().substr(0, 202));
    printLine();
  }
  currentScreenLine = (currentScreenLine + lineOccurs) % 100;
  lineNumber = nextLineNumber;
  lineOccurs = occursCount;
  outputLine.clear();
  if (headingNameCount != 0 && definitionName.is("D") && detailGapDone == kBlank) {
    detailGapDone = 'X';
    printText("");
  }
  sampleColumn = 0;
  lineControl = definitionAttribute1.cols(2, 4);
}

void Vrxac::buildSampleLines() {
  const bool tp = tpProgram();
  const std::string trace = docSetting("VRX_DOC_TRACE_DEVELOPER", 7);
  samplePlacingStopped = false;
  for (;;) {
    // the next statement: an expansion line of a reference, or the next record
    if (tableDefinitionCount != 0) nextTableDefinition();
    if (tableDefinitionCount == 0) readJljad();
    jljad.request = 'N';
    if (jljad.objectChanged != kBlank) {
      printSampleLine();
      tableDefinitionCount = 0;
      tableDefinitionIndex = 0;
      return;
    }
    samplePlacingStopped = false;  // a statement cut at column 202 stops only itself
    if (jljad.text()[2] == 'H') ++headingNameCount;
    if (lineCounter >= pageLength) chapterPage();
    // a reference read from the design stands for its expansion's first
    // line; the lines after it come one a statement
    const bool fromDesign = tableDefinitionCount == 0;
    parserCarryOver = kBlank;
    parseDataDefinition();
    parserCarryOver = kBlank;
    if (fromDesign && tableDefinitionCount != 0) nextTableDefinition();

    occursCount = 1;
    const std::string level(definitionLevel.view());
    if (level != "1 ") {
      if (tp && level == "10" && twoDigits(definitionName.view())) nextLineNumber = digits(definitionName.cols(1, 2));
      if (level == "10" && !definitionOccurs.blank()) {
        if (!trace.empty() && equalsPadded(runStamp.cols(15, 21), trace))
          console::display("OCCURS " + definitionOccurs.str() + " LEVEL " + level + " FIELD " + definitionName.str());
        occursCount = digits(trimRight(definitionOccurs.cols(1, 3)));
      }
      editTypeEntry.clear();
      editTypeEntry.putField(1, 8, definitionAttribute1.view());
      lookUpEditType();
      if (editTypeResult.is("NF")) {
        const char t = definitionAttribute1.col(1);
        if (t == 'P') definitionAttribute1.setCol(1, '9');
        if (t == 'U' || t == 'Q') definitionAttribute1.setCol(1, 'N');
        if (!allDigits(definitionAttribute1.cols(2, 4))) definitionAttribute1.putField(2, 4, "000");
        if (!allDigits(definitionAttribute1.cols(5, 6))) definitionAttribute1.putField(5, 6, "00");
      }
    }

    const bool digitsLevel = twoDigits(level);
    if ((jljad.kind() == 'F' && digitsLevel) || !(level == "1 " || level == "A " || level == "B " || digitsLevel))
      continue;
    if (tp ? level == "10" : level == "1 ") {
      if (sampleLineStarted == kBlank) {
        sampleLineStarted = 'X';
        lineControl = definitionAttribute1.cols(2, 4);
        lineNumber = nextLineNumber;
        lineOccurs = occursCount;
        continue;
      }
      printSampleLine();
      continue;
    }
    sampleItem(digitsLevel);
  }
}

void Vrxac::sampleItem(bool digitsLevel) {
  if (!digitsLevel) {
    const std::string_view skip = definitionClause.view();
    if (twoDigits(skip)) {
      sampleColumn += digits(skip);
    } else if (isDigit(skip[1]) && skip[0] >= 'A' && skip[0] <= 'K') {
      sampleColumn += (skip[1] - '0') + 100 + 10 * (skip[0] - 'A');
    }
    if (definitionLevel.is("A ")) placeSampleTrimmed(definitionName.view());
    if (definitionLevel.is("B ")) sampleField();
    return;
  }
  const std::string_view picture = pictureText.view();
  if (definitionValue.blank() && pictureText.blank()) {
  } else if (equalsPadded(picture, "E*") || equalsPadded(picture, "D*") || equalsPadded(picture, "Y*") ||
             equalsPadded(picture, "Z*")) {
    definitionClause.clear();
    pictureText.clear();
    definitionLevel = "B ";
    sampleField();
    return;
  } else if (!definitionValue.blank() && definitionValue.col(1) == '"') {
    // a literal value: its characters without the quotes, as long as the field
    chartLine = definitionValue.view();
    std::string stripped;
    for (char c : chartLine.view().substr(0, 100))
      if (c != '"') stripped += c;
    chartLine = stripped;
    definitionName = chartLine.view().substr(0, 30);
    definitionValue = chartLine.view().substr(0, 66);
    if (allDigits(definitionAttribute1.cols(2, 4))) {
      int count = digits(definitionAttribute1.cols(2, 4));
      if (allDigits(definitionAttribute1.cols(5, 6))) count += digits(definitionAttribute1.cols(5, 6));
      if (!samplePlacingStopped)
        placeSampleText(chartLine.view().substr(0, static_cast<std::size_t>(std::min(count, 250))));
      return;
    }
  }
  if (!pictureText.blank()) {
    placeSampleTrimmed(pictureText.view());
    return;
  }
  if (definitionName.blank() || definitionName.is("FILLER")) {
    sampleColumn += digits(definitionAttribute1.cols(2, 4));
    return;
  }
  definitionLevel = "B ";
  sampleField();
}

}  // namespace vrx::document
