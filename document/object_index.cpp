// The index of one object kind (reports, screens, inputs, files, databases,
// programs): a line for every title record of the kind in JLJAD, with the
// object's name, its user name and its title, for the objects the run
// documents. The index chapters and the section summary print it under
// their own headings.
#include "document/vrxac.h"

namespace vrx::document {

// The kind is the one the caller put into the jljad key.
void Vrxac::chapterIndexByEntries() {
  const char kind = jljad.keyKind();
  startJljad(kind, "", "");
  for (;; readJljad()) {
    jljad.request = 'N';
    if (jljad.kindEnded != kBlank) break;
    if (jljad.code() != "A1") continue;
    const std::string name(jljad.objectName());
    if (!wholeSystem()) {
      namedPrograms[0] = std::string_view(name).substr(0, 5);
      if (findNamedReference() == 0) continue;
    }
    if (!systemSelection.blank()) {
      // the membership test takes the name from the catalogue record
      const std::string kept(jljab.record.substr(2, 5));
      jljab.record.replace(2, 8, name);
      jljaf.key[0] = kind;
      checkObjectSelected();
      jljab.record.replace(2, 8, kept + "   ");
      if (objectSelectedFlag == kBlank) continue;
    }

    if (lineCounter >= pageLength) chapterPage();
    Text<73> line;
    line.put(5, std::string_view(name).substr(0, 5));
    line.setCol(11, '-');
    line.put(24, jljad.text().substr(0, 50));
    jljaf.setKey(kind, name, "C1");
    jljaf.request = '1';
    readJljaf();
    if (jljaf.objectChanged == kBlank) {
      line.put(13, jljaf.text().substr(0, 8));
      line.put(21, " - ");
    }
    printArea(line.view());
  }
  jljad.setKey(kind, "", "");
  jljad.request = 'N';
}

}  // namespace vrx::document
