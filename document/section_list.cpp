// The list of a section's objects: one line for every title record of the
// section's object kind, with the object's name, its reference text and
// its title, for the objects the run documents.
#include "document/vrxac.h"

namespace vrx::document {

// The kind is the one the caller put into the jljad key.
void Vrxac::chapterIndexByCatalogue() {
  const char kind = jljad.keyKind();
  startJljab(kind, "", "");
  for (;; readJljab()) {
    jljab.request = 'N';
    if (jljab.kindEnded != kBlank) return;
    if (jljab.code() != "A1") continue;
    if (!systemSelection.blank()) {
      jljaf.key[0] = jljab.kind();
      checkObjectSelected();
      if (objectSelectedFlag == kBlank) continue;
    }
    const std::string name(jljab.objectName());
    if (namedProgram()) {
      namedPrograms[0] = std::string_view(name).substr(0, 5);
      if (findNamedReference() == 0) continue;
    }

    // the object's own title, else the first one of the same name among
    // these kinds
    Text<66> title(jljab.text().substr(0, 66));
    if (title.blank()) {
      for (char k : std::string_view("FGIKLMOPQ")) {
        jljaf.setKey(k, name, "A1");
        jljaf.request = '1';
        readJljaf();
        const bool found = jljaf.objectChanged == kBlank;
        if (found) title = jljaf.text().substr(0, 66);
        if (found && !title.blank()) break;
        if (k == 'Q') title = found ? "UNTITLED" : "";
      }
    }

    if (lineCounter >= pageLength) chapterPage();
    Text<73> line;
    line.put(5, std::string_view(name).substr(0, 5));
    line.setCol(11, '-');
    line.put(24, title.view().substr(0, 50));
    jljaf.setKey(jljab.kind(), name, "C1");
    jljaf.request = '1';
    readJljaf();
    if (jljaf.objectChanged == kBlank && jljab.kind() != 'W') {
      line.put(13, jljaf.text().substr(0, 8));
      line.put(21, " - ");
    }
    printArea(line.view());
  }
}

}  // namespace vrx::document
