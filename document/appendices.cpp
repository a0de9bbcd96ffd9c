// The APPENDICES chapter, a page per appendix (kind "S") with its
// narrative, short form and discussion, and the MAINTENANCE LOG chapter,
// the discussion texts of the maintenance-log objects (kind "X") one after
// another.
#include "document/vrxac.h"

namespace vrx::document {

void Vrxac::appendicesChapter() {
  if (bookMode() && !detailExists('S')) return;
  setTitles("APPENDIX INDEX", ". APPENDIX INDEX");
  chapterPage();
  formIndexEntry("APPENDICES", "INDEX");
  if (controlCard.col(49) < '4') {
    pageStarted = 'X';
    prefaceName = "APPEN   ";
    chapterPreface();
    pageStarted = kBlank;
  }
  jljad.setKey('S', "", "");
  chapterIndexByCatalogue();

  startJljab('S', "", "");
  for (; jljab.kindEnded == kBlank; readJljab()) {
    jljab.request = 'N';
    if (jljab.code() != "A1") continue;
    if (!systemSelection.blank()) {
      jljaf.key[0] = 'S';
      checkObjectSelected();
      if (objectSelectedFlag == kBlank) continue;
    }
    formKind = 'S';
    formObject = jljab.objectName();
    appendixPage();
  }
}

void Vrxac::appendixPage() {
  const std::string name(formObject.view());
  formTitle = jljab.text().substr(0, 49);
  const std::string name5(formObject.cols(1, 5));
  const std::string titleText(trimRight(formTitle.view()));
  setTitles("APPENDIX (" + std::string(8, ' ') + name + ")", ". " + name5 + " - " + formTitle.str());
  chapterPage();
  const std::string codeAndTitle = name5 + " - " + titleText;
  formIndexEntry("APPENDICES", "BY CODE", codeAndTitle);
  if (!titleText.empty()) {
    formIndexEntry("APPENDICES", "BY TITLE", titleText);
    formIndexEntry(codeAndTitle);
    formIndexEntry(titleText, "APPENDIX");
  }
  jljad.setKey('S', name, "");
  printNarrative();
  lineAdvance = 2;
  formField("SYSTEM SELECTION(S) <X0>", "X0", std::string(20, '_') + "(SYSTEM SELECTION LIST)");
  if (controlCard.col(53) != 'N') formField("ACTION HISTORY  ----<X8>", "X8");
  discussionHeading();
  jljad.setKey('S', name, "A3");
  textBlock();
}

// in book mode the appendices follow the book's chapters
void Vrxac::appendixIndex() { appendicesChapter(); }

void Vrxac::maintenanceLogChapter() {
  setTitles("MAINTENANCE LOG", ". MAINTENANCE LOG");
  prefaceKind = 'X';
  objectsSwitch = 'X';
  prefaceName = "MAINT   ";
  pageStarted = kBlank;  // the preface starts the chapter's page
  chapterPreface();
  objectsSwitch = kBlank;
}

}  // namespace vrx::document
