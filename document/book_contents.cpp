// Book mode: the book's table of contents (its chapters, kind "3", then
// its appendices, kind "S", each with its short description), then the
// chapters themselves. With chapter numbering (control-card column 59
// "1") chapters are shown by number; appendices always by name.
#include "document/vrxac.h"

namespace vrx::document {

namespace {
bool numbering(const Text<80>& card) { return card.col(59) == '1'; }
std::string numberText(int n) { return " " + zeroSuppressed(n % 10000, 4); }
}  // namespace

void Vrxac::bookContents() {
  setTitles("TABLE OF CONTENTS", ". TABLE OF CONTENTS");
  chapterPage();
  formIndexEntry("TABLE OF CONTENTS");
  chapterNumber = 0;
  bookContentsList('3');
  bookContentsList('S');

  for (startJljab('3', "", ""); jljab.kindEnded == kBlank; readJljab()) {
    jljab.request = 'N';
    if (jljab.code() != "A1") continue;
    if (!systemSelection.blank()) {
      jljaf.key[0] = '3';
      checkObjectSelected();
      if (objectSelectedFlag == kBlank) continue;
    }
    const std::string name(jljab.objectName());
    const std::string title(jljab.text().substr(0, 50));
    std::string chapterTitle = name;
    if (numbering(controlCard)) {
      chapterNumber = (chapterNumber + 1) % 10000;
      chapterTitle = numberText(chapterNumber);
    }
    bookChapterName = name;
    bookChapterTitle = title.substr(0, 30);
    setTitles(chapterTitle, title);
    chapterPage();
    formIndexEntry(chapterTitle);
    jljad.setKey('3', name, "A3");
    textBlock();
  }
  chapterNumber = 0;
}

void Vrxac::bookContentsList(char kind) {
  for (startJljab(kind, "", ""); jljab.kindEnded == kBlank; readJljab()) {
    jljab.request = 'N';
    if (!catalogueItemCounts()) continue;
    const std::string name(jljab.objectName());
    Text<57> line;
    line.put(1, kind == '3' ? "CHAPTER  " : "APPENDIX ");
    if (kind == '3' && numbering(controlCard)) {
      chapterNumber = (chapterNumber + 1) % 10000;
      line.put(10, numberText(chapterNumber));
    } else {
      line.put(10, name.substr(0, 5));
    }
    line.put(16, "-");
    line.put(18, jljab.text().substr(0, 40));
    printText(line.view());
    jljad.setKey(kind, name, "B1");
    textBlock();
  }
  chapterNumber = 0;
}

}  // namespace vrx::document
