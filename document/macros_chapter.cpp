// The TARVO MACROS chapter: an index page of the macros of the JLJRO file
// with their titles, then a page per macro with its body. JLJRO is read
// from its first record in both passes; a body line before the first
// header record belongs to no macro and is skipped.
#include "document/vrxac.h"

namespace vrx::document {

namespace {
bool headerRecord(const DesignFileBlock& b) { return b.record.size() >= 73 && b.record[9] == 'A'; }
}  // namespace

bool Vrxac::macroDocumented() {
  if (!namedProgram()) return true;
  namedPrograms[0] = std::string_view(jljro.record).substr(1, 5);
  return findNamedReference() != 0;
}

void Vrxac::readJljroFromStart() {
  if (jljro.openSwitch == '1') {
    jljro.request = 'C';
    readJljro();
  }
  jljro.request = 'N';
  readJljro();
}

void Vrxac::macrosChapter() {
  setTitles("TARVO MACROS", "TARVO MACROS INDEX");
  chapterPage();
  formIndexEntry("TARVO MACROS", "INDEX");
  if (controlCard.col(49) < '4') {
    pageStarted = 'X';
    prefaceName = "SG      ";
    chapterPreface();
    pageStarted = kBlank;
  }
  for (readJljroFromStart(); jljro.status == "  "; readJljro()) {
    jljro.request = 'N';
    if (!headerRecord(jljro) || !macroDocumented()) continue;
    if (lineCounter > pageLength) chapterPage();
    Text<73> line;
    line.put(5, std::string_view(jljro.record).substr(1, 5));
    line.put(11, "-");
    line.put(24, std::string_view(jljro.record).substr(23, 50));
    printText(line.view());
  }

  readJljroFromStart();
  while (jljro.status == "  ") {
    jljro.request = 'N';
    if (!headerRecord(jljro) || !macroDocumented()) {
      readJljro();
      continue;
    }
    const std::string name(std::string_view(jljro.record).substr(1, 8));
    const std::string name5 = name.substr(0, 5);
    const std::string title(std::string_view(jljro.record).substr(23, 50));
    const std::string titleText(trimRight(title));
    setTitles("TARVO  MACROS  (  " + name + ")", ". " + name5 + " - " + title);
    chapterPage();
    const std::string codeAndTitle = name5 + " - " + titleText;
    formIndexEntry("TARVO MACROS", "BY CODE", codeAndTitle);
    formIndexEntry("TARVO MACROS", "BY TITLE", titleText);
    formIndexEntry(titleText, "TARVO MACROS");
    formIndexEntry(codeAndTitle);
    extraSpacing = 1;
    printText(recordCodesShown() ? "BODY OF GROUP  -----<A3>" : "BODY OF GROUP  ---------", 2);
    printText(jljro.record);
    for (readJljro(); jljro.status == "  " && !headerRecord(jljro); readJljro()) {
      std::string body = jljro.record;
      body.replace(1, 8, 8, kBlank);
      body.replace(10, 3, 3, kBlank);
      if (lineCounter > pageLength) chapterPage();
      printText(body);
    }
  }
}

}  // namespace vrx::document
