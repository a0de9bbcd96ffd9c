// The opening of a chapter: its page, its contents entry, its general
// narrative and the narratives of the objects of one kind.
//
// The caller sets the requests before the call: indexTitle (the chapter's
// title), pageStarted ("X" when it printed its own page heading),
// prefaceName (the general narrative's JLJAT name, blank for none),
// prefaceSubtitle (the contents entry's second title), objectsSwitch ("X":
// the object narratives too) and prefaceKind (their catalogue kind). The
// name, the subtitle, the objects switch and the kind are one-shot requests
// that the routine consumes.
#include "document/vrxac.h"

namespace vrx::document {

void Vrxac::chapterPreface() {
  if (pageStarted == kBlank && !indexTitle.blank()) {
    chapterPage();
    pageStarted = 'X';
  }
  if (tocMark != kBlank) printTocMark(indexTitle.view(), prefaceSubtitle.view());
  prefaceSubtitle.clear();

  if (!prefaceName.blank()) {
    const bool trimmed = controlCard.col(49) >= '4';
    if (!trimmed) {
      jljat.setKey('1', prefaceName.view(), "A3");
      jljat.request = '1';
      narrativeTableSwitch = 'E';
      const std::string keptKey = jljad.key;
      textBlock();
      jljad.key = keptKey;
    }
    prefaceName.clear();
    pageStarted = kBlank;
    narrativeTableSwitch = kBlank;
    jljat.endStatus = "  ";
    narrativeEndFlag.clear();
    if (!trimmed) {
      if (objectsSwitch == kBlank) return;
      objectsSwitch = kBlank;
    }
  }

  if (narrativeTableSwitch == 'X') textBlock();

  // the narratives of the objects of the kind, in key order
  const char kind = prefaceKind;
  prefaceKind = kBlank;
  jljab.setKey(kind, "", "");
  jljab.request = '1';
  for (;;) {
    readJljab();
    jljab.request = 'N';
    if (jljab.kindEnded != kBlank) return;
    if (jljab.code() != "A1") continue;
    jljaf.key[0] = jljab.kind();
    checkObjectSelected();
    if (!systemSelection.blank() && objectSelectedFlag == kBlank) continue;
    jljad.setKey(jljab.kind(), jljab.objectName(), "A3");
    pageStarted = kBlank;
    textBlock();
  }
}

}  // namespace vrx::document
