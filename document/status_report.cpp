// The STATUS REPORT chapter and the MISCELLANEOUS INFORMATION chapter.
//
// The status report lists every design object that has status notes
// ("N2"), then gives each a page with its six captioned note sections
// ("N2" to "N7"). The miscellaneous chapter lists the kind "Y" items, then
// gives each a page with its narrative, its text and its form fields. Both
// pages open the same way (itemPageHead()).
#include "document/vrxac.h"

namespace vrx::document {

namespace {

// control-card column 49 1, 3, 5 or 7: the captions end in dashes
bool typeCodesHidden(char trim) { return trim == '1' || trim == '3' || trim == '5' || trim == '7'; }

struct StatusSection {
  std::string_view code, tagged, plain;
};
constexpr StatusSection kStatusSections[] = {
    {"N2", "PRIORITY:  -----<N2>", "PRIORITY:  ---------"}, {"N3", "ASSIGNED TO:  --<N3>", "ASSIGNED TO:  ------"},
    {"N4", "CURRENT STATE  -<N4>", "CURRENT STATE  -----"}, {"N5", "LEFT TO DO:  ---<N5>", "LEFT TO DO:  -------"},
    {"N6", "PROBLEM AREAS:  <N6>", "PROBLEM AREAS:  ----"}, {"N7", "WHEN PLANNED:  -<N7>", "WHEN PLANNED:  -----"},
};

struct MiscField {
  std::string_view code, caption;
};
// the first field prints the "X0" records under the caption "<D2>"
constexpr MiscField kMiscFields[] = {
    {"X0", "APPLICABLE SYSTEM --<D2>"}, {"X8", "ACTION HISTORY  ----<X8>"}, {"D2", "DATE  --------------<D2>"},
    {"D3", "TIME  --------------<D3>"}, {"D4", "SUBJECT  -----------<D4>"}, {"D5", "FROM:  -------------<D5>"},
    {"D6", "TO:  ---------------<D6>"}, {"D7", "NAME  --------------<D7>"}, {"D8", "ADDRESS  -----------<D8>"},
    {"D9", "PHONE  -------------<D9>"}, {"DA", "COMPANY  -----------<DA>"}, {"DB", "POSITION  ----------<DB>"},
    {"DC", "PARTICIPANTS  ------<DC>"}, {"DD", "EVENT  -------------<DD>"}, {"DE", "LOCATION  ----------<DE>"},
    {"DS", "SALUTATION  --------<DS>"}, {"DT", "TERMINATION  -------<DT>"}, {"DF", "AMOUNT  ------------<DF>"},
    {"DX", "NOTES  -------------<DX>"},
};

}  // namespace

bool Vrxac::catalogueItemCounts() {
  if (jljab.code() != "A1") return false;
  if (systemSelection.blank()) return true;
  jljaf.key[0] = jljab.kind();
  checkObjectSelected();
  return objectSelectedFlag == 'X';
}

void Vrxac::itemPageHead(std::string_view titleWord, std::string_view contentsWord) {
  const std::string name5(formObject.cols(1, 5));
  Text<27> title;
  title.put(1, std::string(titleWord) + " (   ");
  title.put(19, formObject.view());
  title.put(27, ")");
  setTitles(title.view(), ". " + name5 + " - " + formTitle.str());
  chapterPage();
  const std::string codeTitle = name5 + " - " + formTitle.str();
  formIndexEntry(contentsWord, "BY CODE", codeTitle);
  formIndexEntry(contentsWord, "BY TITLE", formTitle.view());
  formIndexEntry(codeTitle, contentsWord);
  formIndexEntry(formTitle.view(), contentsWord);
}

void Vrxac::statusReportChapter() {
  if (!wholeSystem()) return;
  setTitles("STATUS REPORT INDEX", ". STATUS REPORT INDEX");
  chapterPage();
  if (controlCard.col(49) < '4') {
    pageStarted = 'X';
    prefaceName = "STATU   ";
    chapterPreface();
  }
  printTocMark(indexTitle.view(), "STATUS REPORT");

  // An object takes part when it has an "N2" record; both passes read the
  // whole catalogue in key order.
  auto hasNotes = [&] {
    startJljad(jljab.kind(), jljab.objectName(), "N2");
    return jljad.objectChanged == kBlank;
  };
  for (startJljab(' ', "", ""); jljab.endStatus == "  "; readJljab()) {
    jljab.request = 'N';
    if (!catalogueItemCounts() || !hasNotes()) continue;
    if (lineCounter >= pageLength) chapterPage();
    Text<73> line;
    line.put(5, jljab.objectName().substr(0, 5));
    line.setCol(11, '-');
    line.put(24, jljab.text().substr(0, 50));
    printText(line.view());
  }

  const bool plain = typeCodesHidden(controlCard.col(49));
  for (startJljab(' ', "", ""); jljab.endStatus == "  "; readJljab()) {
    jljab.request = 'N';
    if (!catalogueItemCounts() || !hasNotes()) continue;
    const char kind = jljab.kind();
    formObject = jljab.objectName();
    formTitle = jljab.text().substr(0, 50);
    itemPageHead("STATUS REPORT", "STATUS REPORT");
    for (const StatusSection& s : kStatusSections) {
      extraSpacing = 1;
      printText(plain ? s.plain : s.tagged, 2);
      jljad.setKey(kind, formObject.view(), s.code);
      textBlock();
    }
  }
}

void Vrxac::miscellaneousChapter() {
  setTitles("MISCELLANEOUS INFORMATION", ". MISCELLANEOUS INFO");
  chapterPage();
  if (controlCard.col(49) < '4') {
    pageStarted = 'X';
    prefaceName = "MISC    ";
    chapterPreface();
  }
  printTocMark(indexTitle.view(), "MISCELLANEOUS INFO");

  for (startJljab('Y', "", ""); jljab.kindEnded == kBlank; readJljab()) {
    jljab.request = 'N';
    if (!catalogueItemCounts()) continue;
    Text<63> line;
    line.put(1, jljab.objectName().substr(0, 5));
    line.setCol(7, '-');
    line.put(9, jljab.text().substr(0, 40));
    startJljad('Y', jljab.objectName(), "D1");
    if (jljad.objectChanged == kBlank) line.put(49, jljad.text().substr(0, 15));
    printText(line.view());
  }

  const bool plain = typeCodesHidden(controlCard.col(49));
  for (startJljab('Y', "", ""); jljab.kindEnded == kBlank; readJljab()) {
    jljab.request = 'N';
    if (!catalogueItemCounts()) continue;
    formKind = 'Y';
    formObject = jljab.objectName();
    formTitle = jljab.text().substr(0, 50);
    itemPageHead("MISCELLANEOUS", "MISCELLANEOUS");
    jljad.setKey('Y', formObject.view(), "B1");
    printNarrative();
    extraSpacing = 1;
    printText(plain ? "TEXT -------------------" : "TEXT ---------------<A3>");
    jljad.setKey('Y', formObject.view(), "A3");
    textBlock();
    for (const MiscField& f : kMiscFields) {
      if (f.code == "X8" && controlCard.col(53) == 'N') continue;
      formField(f.caption, f.code);
    }
  }
}

}  // namespace vrx::document
