// The REFERENCES, GLOSSARY and NOTES chapters and the notes box of an
// object's page.
//
// Each chapter is its standard text followed by the text of every design
// object of its kind; the chapter-print routine does the printing, these
// paragraphs only set its titles, text key, kind and started switch.
#include "document/vrxac.h"

namespace vrx::document {

void Vrxac::textChapter(std::string_view title, std::string_view head, std::string_view textKey, char kind) {
  setTitles(title, head);
  prefaceName = textKey;
  chapterPreface();  // starts the chapter's page and prints its standard text
  prefaceName.clear();
  prefaceKind = kind;
  pageStarted = 'X';
  chapterPreface();  // the texts of the chapter's objects, on the page in hand
  pageStarted = kBlank;
}

void Vrxac::referencesChapter() { textChapter("REFERENCES", ". REFERENCES", "REFER   ", 'U'); }
void Vrxac::glossaryChapter() { textChapter("GLOSSARY", ". GLOSSARY", "GLOSS   ", 'T'); }
void Vrxac::notesChapter() { textChapter("NOTES", ". NOTES", "NOTES   ", 'V'); }

// The object is the jljad key's kind and name. Styles "2", "3", "6" and
// "7" leave out an empty notes box; the odd styles show no type code.
void Vrxac::notesBox() {
  const char style = controlCard.col(49);
  const std::string name(jljad.keyName());
  if (style == '2' || style == '3' || style == '6' || style == '7') {
    startJljad(jljad.keyKind(), name, "N1");
    if (jljad.objectChanged != kBlank) return;
  }
  jljad.setKey(jljad.keyKind(), name, "N1");
  const bool oddStyle = style == '1' || style == '3' || style == '5' || style == '7';
  fillMode = ".V";
  extraSpacing = 1;
  printText(oddStyle ? "NOTES  -----------------" : "NOTES  -------------<N1>", 2);
  // the notes print between columns 3 and 68 (the text printer puts its
  // default margins back at the end)
  leftMargin = 3;
  rightMargin = 68;
  jljad.request = '1';
  textBlock();
}

}  // namespace vrx::document
