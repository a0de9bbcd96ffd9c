// The NARRATIVE item of a documentation form: the heading line and the
// object's B1 text through the narrative formatter.
//
// A narrative whose first line only names another object ("*" and a
// five-character name, nothing else up to column 46) prints that object's
// narrative instead, looked up among the report, screen, input, file,
// database, program and job-control objects; the named narrative may name
// a further one. A chain that comes back to an object already on it is
// not followed round: nothing is printed for it.
#include <algorithm>
#include <vector>

#include "document/vrxac.h"

namespace vrx::document {

namespace {
// Longer chains than this are no designer's intent; they end as a loop does.
constexpr std::size_t kMaxReferences = 32;
}  // namespace

void Vrxac::printNarrative() {
  const char trim = controlCard.col(49);
  printLine_.clear();
  printLine_.put(1, trim == '1' || trim == '3' || trim == '5' || trim == '7' ? "NARRATIVE  -------------"
                                                                             : "NARRATIVE  ---------<B1>");
  extraSpacing = 1;
  printLine();

  if (dictionarySwitch1 != kBlank && dictionaryState == 'X') {
    dictionaryState = 'Y';
    dataDefinitionLine = narrativeCardImage.view();
    recordType = "DBDF";
    writeJljclLine();
  }

  const std::string savedKey = jljad.key;
  std::vector<std::string> chain{std::string(jljad.keyName())};
  bool print = true;
  for (;;) {
    const std::string name(jljad.keyName());
    startJljad(jljad.keyKind(), name, "B1");
    if (jljad.objectChanged != kBlank) break;
    narrativeReference = jljad.text().substr(0, 57);
    if (narrativeReference.col(1) != '*' || !isBlank(narrativeReference.cols(7, 46))) break;
    const std::string referenced = std::string(narrativeReference.cols(2, 6)) + "   ";
    if (referenced == name) break;
    if (std::find(chain.begin(), chain.end(), referenced) != chain.end() || chain.size() > kMaxReferences) {
      print = false;
      break;
    }
    chain.push_back(referenced);
    bool found = false;
    for (char kind : std::string_view("FGIKLMR")) {
      startJljad(kind, referenced, "B1");
      if (jljad.objectChanged == kBlank) {
        found = true;
        break;
      }
    }
    if (!found) break;  // the last try's key (type R) has no lines
  }
  if (print) {
    jljad.setKey(jljad.keyKind(), std::string(jljad.keyName()), "B1");
    textBlock();
  }
  jljad.key = savedKey;
  narrativeReference.clear();

  if (dictionaryState != kBlank && dictionarySwitch1 != kBlank) {
    dscCount = 0;
    dictionaryState = kBlank;
    dataDefinitionLine = cardTemplate("DBDFEND").view();
    recordType = "DBDFEND";
    writeJljclLine();
  }
}

}  // namespace vrx::document
