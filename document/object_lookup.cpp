// The description of an object that may be stored under any of several
// object kinds: the first kind, in the order F, G, I, K, L, M, R, under
// which the object named in the catalogue record has a "B1" record is
// printed through the narrative item. The next line is double spaced.
#include "document/vrxac.h"

namespace vrx::document {

void Vrxac::printObjectNarrative() {
  const std::string name(jljab.objectName());
  for (char kind : {'F', 'G', 'I', 'K', 'L', 'M', 'R'}) {
    startJljad(kind, name, "B1");
    if (jljad.objectChanged == kBlank) {
      printNarrative();
      break;
    }
  }
  lineAdvance = 2;
}

}  // namespace vrx::document
