// The developers sample of a screen or TP object: the screen image (A3)
// under column rulers, then the data derivations (A5), each derived element
// described with its edit and video attributes and the code lines its
// layout records (X4, X3 in JLJAF) give it; and the request area page of a
// DATACOM database.
#include <algorithm>

#include "document/vrxac.h"

namespace vrx::document {

namespace {
// Record codes that describeElement() passes over while it looks for an element's video attribute
// or first code line. restOfScreenCode() has a longer list of its own, which adds the video codes.
constexpr std::string_view kPassedOver[] = {"RE", "RO", "PI", "US", "OC", "VA"};

// A blank is a value of its own here; a character that is not listed gives an empty text, which
// prints as blanks.
std::string_view editAttribute(char c) {
  switch (c) {
    case 'E':
      return "ECHO";
    case 'W':
      return "WRITE ONLY";
    case 'R':
      return "REQUIRED";
    case 'F':
      return "FILLED";
    case 'X':
    case 'A':
      return "BYPASS TIER 1 EDITS";
    case ' ':
      return "INTERACTIVE VARIABLE";
    default:
      return "";
  }
}

// When the code is none of the four, the result is false and the text stays as it was.
// describeElement() relies on this to keep the layout line's attribute while it tests the records
// below it.
bool videoAttribute(std::string_view code, Text<25>& text) {
  if (code == "VD")
    text = "DARK";
  else if (code == "VU")
    text = "HIGHLIGHTED/UNPROTECTED";
  else if (code == "VH")
    text = "HIGHLIGHTED/PROTECTED";
  else if (code == "VP")
    text = "VALUE PROMPT";
  else
    return false;
  return true;
}

bool digits2(std::string_view t) { return allDigits(t.substr(0, 2)); }
}  // namespace

// "." and a blank before ENRICH or TARVO, the rest blank: the code lines
// after it are in enriched or in native syntax ('E' or 'T').
bool Vrxac::syntaxMarker(std::string_view text, char& which) const {
  if (equalsPadded(text, ". ENRICH")) {
    which = 'E';
    return true;
  }
  if (equalsPadded(text, ". TARVO")) {
    which = 'T';
    return true;
  }
  return false;
}

void Vrxac::screenSample() {
  if (controlCard.col(52) == '2') return;
  const char kind = formKind;
  startJljad(kind, formObject.view(), "A3");
  if (jljad.objectChanged != kBlank) return;

  codeSearchSwitch = kBlank;
  // The two marks carry over from element to element within one form, so a syntax heading appears
  // only where the syntax changes.
  enrichedMarkSwitch = nativeMarkSwitch = kBlank;
  chapterPage();
  if (controlCard.col(49) < '4') {
    pageStarted = 'X';
    prefaceName = "SCRSP   ";
    prefaceSubtitle = "DEVELOPERS SAMPLE";
    chapterPreface();
    pageStarted = kBlank;
  }
  const std::string size(trimRight(keptRecordSize.view().substr(0, 5)));
  // Zeros are put on the left and the last four of the five digits are used: "80" becomes "00080"
  // and gives 80, a blank size gives 0. A blank or letter inside the number makes the whole width
  // 0.
  std::string justified = std::string(5 - size.size(), '0') + size;
  if (!allDigits(justified)) justified = "00000";
  sampleWidth = static_cast<int>(readDigits(justified.substr(1)));
  sampleRulers(sampleWidth);
  lineAdvance = 2;

  // the sample's records are read again from the first A3 record: the
  // page heading and the rulers read no JLJAD
  startJljad(kind, formObject.view(), "A3");
  auto inObject = [&] {
    return jljad.endStatus == "  " && jljad.kind() == kind && jljad.objectName() == formObject.view();
  };
  auto next = [&] {
    jljad.request = 'N';
    readJljad();
  };
  while (inObject()) {
    if (jljad.code() == "A3") {
      // One screen line takes two A3 records: 66 characters from the first and 14 from the second
      // fill the 80 columns.
      Text<80> line(jljad.text().substr(0, 66));
      next();
      // The record just read is still unhandled; going back to the loop test keeps it, so an A5
      // record after an odd A3 line is not lost.
      if (!inObject() || jljad.code() != "A3") continue;  // a line without its pair is not printed
      line.put(67, jljad.text().substr(0, 14));
      if (lineCounter > pageLength) chapterPage();
      printText(line.view(), lineAdvance);
      next();
      continue;
    }
    if (jljad.code() != "A5") break;
    if (derivationHeading == kBlank) {
      printText(std::string(80, '-'));
      printText("DATA DERIVATIONS FOLLOW. FORM IS (X) <FILE> 'ELEMENT'.");
      printText(std::string(80, '-'));
      derivationHeading = 'X';
    }
    const std::string text(jljad.text().substr(0, 66));
    // In "(X) <FILE> 'ELEMENT'." the quote stands at index 11 and the name starts at 12. A line
    // with no quote or brace at indexes 5 to 18 names no element and is printed as it stands,
    // unless it is just "LINE".
    const std::size_t mark = text.find_first_of("'{", 5);
    if (mark == std::string::npos || mark > 18) {
      if (!equalsPadded(text, "LINE")) printText(text);
      next();
      continue;
    }
    std::string element;
    // The name ends at a quote, blank or closing brace, and at index 31 at the latest: with the
    // quote at index 11 it has at most 20 characters.
    for (std::size_t i = mark + 1; i < 32 && element.size() < 30; ++i) {
      if (text[i] == '\'' || text[i] == kBlank || text[i] == '}') break;
      element += text[i];
    }
    whereUsedObject = formObject.view();
    whereUsedName = element;
    whereUsedUsage = "DE";
    whereUsedAttribute1.clear();
    definitionAttribute2.clear();
    registerDataName();
    if (isBlank(element) || element == "FILLER") {
      printText(text);
    } else {
      Text<79> line(text);
      describeElement(line, element);
    }
    next();
  }
  // JLJAF still stands where the last described element left it, and the rest of the code is read
  // on from there; no other JLJAF read may come between.
  if (kind == 'G' && codeSearchSwitch == '1') restOfScreenCode();
}

// Searches the X4 records, or X3 when there are none, for the element's line, adds the attributes
// found there and below it, then leaves the code lines to screenCodeLines().
void Vrxac::describeElement(Text<79>& line, std::string_view element) {
  subGroupSwitch = kBlank;
  const std::string name(formObject.view());
  auto start = [&](std::string_view code) {
    jljaf.setKey(formKind, name, code);
    jljaf.request = '1';
    readJljaf();
    return jljaf.endStatus == "  ";
  };
  if (!start("X4") && !start("X3")) {
    message("BAD READ1");
    printText(line.view());
    return;
  }
  auto layoutRecord = [&] {
    return jljaf.endStatus == "  " && jljaf.kind() == 'G' && (jljaf.code() == "X3" || jljaf.code() == "X4");
  };
  auto next = [&] {
    jljaf.request = 'N';
    readJljaf();
  };
  // the element's own line
  while (!equalsPadded(jljaf.text().substr(2, 30), element)) {
    // Set once a search has to pass a line; screenSample() tests it to decide whether code remains
    // to be printed after the last element.
    codeSearchSwitch = '1';
    next();
    if (!layoutRecord()) {
      printText(line.view());
      return;
    }
  }
  editAttributeText = editAttribute(jljaf.text()[46]);
  videoAttributeText.clear();
  videoAttribute(jljaf.text().substr(47, 2), videoAttributeText);

  // its attribute records; the first other record ends them
  const std::string code(jljaf.code());
  // Both texts are put in at full width, blanks included: columns 34-54 and 55-79 replace whatever
  // the line held there.
  auto withAttributes = [&] {
    Text<79> l = line;
    l.put(34, editAttributeText.view());
    l.put(55, videoAttributeText.view());
    return l;
  };
  for (;;) {
    next();
    if (!layoutRecord() || jljaf.code() != code || jljaf.objectName() != name) break;
    const std::string_view t = jljaf.text();
    if (digits2(t) ||
        std::find(std::begin(kPassedOver), std::end(kPassedOver), t.substr(0, 2)) != std::end(kPassedOver))
      continue;
    // A video attribute record overrides the one on the element's line and ends the search; the
    // line itself is printed further down.
    if (videoAttribute(t.substr(0, 2), videoAttributeText)) break;
    printText(withAttributes().view());
    editAttributeText.clear();
    videoAttributeText.clear();
    // The element's line is out, so the line is reused for the record that ended the search. If
    // that record is a syntax marker, it only sets its switch and is not printed.
    line.clear();
    line.put(6, t.substr(0, 66));
    break;
  }
  char which = ' ';
  if (layoutRecord() && syntaxMarker(jljaf.text().substr(0, 66), which)) {
    (which == 'E' ? enrichedMarkSwitch : nativeMarkSwitch) = '1';
  } else {
    printText(withAttributes().view());
  }
  editAttributeText.clear();
  videoAttributeText.clear();
  screenCodeLines();
}

// The code lines of one element, up to the next element's line.
void Vrxac::screenCodeLines() {
  const std::string name(formObject.view());
  const std::string code(jljaf.code());
  for (;;) {
    jljaf.request = 'N';
    readJljaf();
    if (jljaf.endStatus != "  ") {
      message("GOT AN ERROR STATUS ");
      return;
    }
    const std::string_view t = jljaf.text().substr(0, 66);
    char which = ' ';
    if (syntaxMarker(t, which)) {
      char& own = which == 'E' ? enrichedMarkSwitch : nativeMarkSwitch;
      if (own == '1') continue;
      // Both marks are cleared before the new one is set, so a later return to the earlier syntax
      // prints its heading again.
      enrichedMarkSwitch = nativeMarkSwitch = kBlank;
      Text<60> l;
      l.put(9, which == 'E' ? "THE FOLLOWING CODE IS IN ENRICHED SYNTAX"
                            : "THE FOLLOWING CODE IS IN NATIVE TARVO SYNTAX");
      printText(l.view());
      own = '1';
      continue;
    }
    if (digits2(t)) return;
    // After an "& " record the code may go on under another record code or object name; two
    // leading digits or a record that is not a G layout record still end it.
    if (subGroupSwitch != '1' && (jljaf.code() != code || jljaf.objectName() != name)) return;
    if (jljaf.kind() != 'G' || (jljaf.code() != "X3" && jljaf.code() != "X4")) return;
    if (t.substr(0, 2) == "& ") {
      message("SUB GROUP");
      subGroupSwitch = '1';
    }
    if (lineCounter >= pageLength) chapterPage();
    Text<66> l;
    l.put(6, t.substr(0, 61));
    printText(l.view());
  }
}

// The code after the last derived element.
void Vrxac::restOfScreenCode() {
  const std::string name(formObject.view());
  const std::string code(jljaf.code());
  for (;;) {
    // Reading first steps past the record that stopped screenCodeLines().
    jljaf.request = 'N';
    readJljaf();
    if (jljaf.endStatus != "  ") {
      message("GOT AN ERROR STATUS ");
      return;
    }
    if (jljaf.code() != code || jljaf.objectName() != name || jljaf.kind() != 'G' ||
        (jljaf.code() != "X3" && jljaf.code() != "X4"))
      return;
    const std::string_view t = jljaf.text().substr(0, 66);
    // Element lines are passed over here, where screenCodeLines() would stop at them.
    if (digits2(t)) continue;
    static constexpr std::string_view kAttributes[] = {"RE", "RO", "VA", "PI", "US",
                                                       "OC", "VH", "VD", "VP", "VU"};
    if (std::find(std::begin(kAttributes), std::end(kAttributes), t.substr(0, 2)) != std::end(kAttributes))
      continue;
    char which = ' ';
    if (syntaxMarker(t, which)) {
      char& own = which == 'E' ? enrichedMarkSwitch : nativeMarkSwitch;
      // The other mark is not cleared in this loop, so each syntax gets at most one heading per
      // call; a repeated marker gives only a message.
      if (own == '1') {
        message(which == 'E' ? "2 ENRICHED" : "2 TARVO");
        continue;
      }
      Text<60> l;
      l.put(9, which == 'E' ? "THE FOLLOWING CODE IS IN ENRICHED SYNTAX"
                            : "THE FOLLOWING CODE IS IN NATIVE TARVO SYNTAX");
      printText(l.view());
      own = '1';
      continue;
    }
    if (lineCounter >= pageLength) chapterPage();
    Text<66> l;
    l.put(6, t.substr(0, 61));
    printText(l.view());
  }
}

// The request area of a DATACOM database: its standard text with the key
// and external names filled in, then the layout line of each key element.
void Vrxac::requestArea() {
  chapterPage();
  startLayoutState();
  formIndexEntry(trimRight(chapterWord.view()), "REQUEST AREA");
  Text<150> visible;
  visible.put(1, chapterWord.view());
  visible.put(51, "REQUEST AREA");
  printText(visible.view());
  startJljad(formKind, formObject.view(), "R1");
  if (jljad.objectChanged != kBlank) return;
  requestAreaFields[0] = keptExternalName.cols(1, 5);
  requestAreaFields[1] = keptExternalName.cols(31, 60);
  requestAreaFields[2] = jljad.text().substr(0, 30);
  jljat.setKey(kBlank, "XP321", "");
  requestAreaMode = 'X';
  printStandardText();

  // a line per key element, from its layout record, named "RA-..."
  std::vector<std::string> keys;
  for (startJljad(formKind, formObject.view(), "R1"); jljad.objectChanged == kBlank; readJljad()) {
    jljad.request = 'N';
    // A record with nothing but "*" in columns 33-66 is left out.
    if (jljad.text().substr(32, 34) != "*" + std::string(33, kBlank)) keys.emplace_back(jljad.text().substr(0, 30));
  }
  // The names were collected first because the search below restarts JLJAD at X3 and would lose
  // the place among the R1 records.
  for (const std::string& element : keys) {
    if (lineCounter >= pageLength) recordLayoutHeading();
    for (startJljad(formKind, formObject.view(), "X3"); jljad.objectChanged == kBlank; readJljad()) {
      jljad.request = 'N';
      // Both sides are 30 characters, blanks included. The first match is printed and ends the
      // search; an element without an X3 record gets no line.
      if (jljad.text().substr(2, 30) != element) continue;
      parserCarryOver = kBlank;
      parseDataDefinition();
      // The parser has just set the name, so the prefix must follow it and come before the line is
      // printed. The name is cut to 21 characters, 24 with "RA-".
      definitionName = "RA-" + std::string(definitionName.view().substr(0, 21));
      recordLayoutLine();
      break;
    }
  }
  requestAreaMode = kBlank;
}

}  // namespace vrx::document
