// The cross-reference scan of the extended where-used list: object
// selection by document code, the walk over the object catalogue and each
// object's design lines, and the naming context the entries carry.
//
// The where-used chapter runs the scan once for control-card column 13
// "2". Every catalogue header ("A1") of the kinds before "N" that passes
// the object list and the document code has its lines read in key order;
// definitions and old-format coded lines go to definitionOrCodedLine(),
// free-form lines to freeFormLine(). Their entries reach JLJAM through
// addWhereUsedEntry(); nothing else is written.
#include "common/numeric.h"
#include "document/vrxac.h"
#include "document/xref_words.h"

namespace vrx::document {

namespace {

constexpr char kRedirectionKinds[] = {'F', 'G', 'I', 'K', 'L', 'M'};

}  // namespace

void Vrxac::checkObjectSelected() {
  objectSelectedFlag = kBlank;
  jljaf.setKey(jljaf.keyKind(), jljab.objectName(), "X0");
  jljaf.request = '1';
  readJljaf();
  // an object without selection records belongs to every document
  if (jljaf.objectChanged == 'X') {
    objectSelectedFlag = 'X';
    return;
  }
  do {
    const std::string_view code = jljaf.text().substr(0, 5);
    const bool restBlank = isBlank(std::string_view(jljaf.record).substr(20, 61));
    if (restBlank && code == systemSelection.view()) {
      objectSelectedFlag = 'X';
      return;
    }
    if (!extraLine1.blank()) {
      for (std::size_t i = 0; i < 15; ++i) {
        if (code != extraLine1.view().substr(5 * i, 5)) continue;
        if (restBlank) {
          objectSelectedFlag = 'X';
          return;
        }
        break;
      }
    }
    jljaf.request = 'N';
    readJljaf();
  } while (jljaf.objectChanged != 'X');
}

std::string Vrxac::catalogueSequence() const {
  std::string digits(5, '0');
  putDigits(digits, readPacked(std::span<const char>(jljab.record.data() + 12, 3)));
  return digits;
}

void Vrxac::crossReferenceScan() {
  jljab.setKey('A', "", "");
  jljab.request = '1';
  for (;;) {
    readJljab();
    jljab.request = 'N';
    if (jljab.status != "  " || static_cast<unsigned char>(jljab.kind()) >= 'N') return;
    if (jljab.code() != "A1") continue;
    const std::string name(jljab.objectName());
    if (!isBlank(controlCard.cols(16, 20))) {
      namedPrograms[0] = std::string_view(name).substr(0, 5);
      if (findNamedReference() == 0) continue;
    }
    if (!systemSelection.blank()) {
      jljaf.key[0] = jljab.kind();
      checkObjectSelected();
      if (objectSelectedFlag == kBlank) continue;
    }

    // A "PX" line names the object whose lines this one uses.
    char kind = jljab.kind();
    std::string lines = name;
    startJljad(kind, name, "PX");
    if (jljad.objectChanged != 'X') {
      const std::string target(jljad.text().substr(0, 8));
      bool found = false;
      for (char k : kRedirectionKinds) {
        startJljad(k, target, "A1");
        if (jljad.objectChanged == 'X') continue;
        kind = k;
        lines = target;
        found = true;
        break;
      }
      if (!found) continue;
    }
    startJljad(kind, lines, "X4");
    hasFreeFormLines = jljad.objectChanged == 'X' ? '0' : '1';
    jljad.setKey(kind, lines, "A1");
    jljad.request = '1';
    noSectionYet = 'Y';
    scanObjectLines();
  }
}

void Vrxac::scanObjectLines() {
  for (;;) {
    readJljad();
    jljad.request = 'N';
    // the end of the file reads as the end of the object
    if (jljad.kind() != jljad.keyKind() || jljad.objectName() != jljad.keyName()) return;
    const std::string_view code = jljad.code();
    if (anyOf(code, {"X2", "X3", "GA", "GB", "PA", "PB"}))
      definitionOrCodedLine();
    else if (anyOf(code, {"X4", "GC", "GD", "PC", "PD"}))
      freeFormLine();
  }
}

// The names the generator gives its report and access paragraphs become
// the context of the line's entries; a later rule overrides an earlier one.
void Vrxac::applyContextRules(bool oldFormat) {
  if (oldFormat) macroFillSource.clear();
  const std::string_view code = jljad.code();
  const std::string_view object = jljad.objectName();
  if (anyOf(code, {"GA", "GB", "GC", "GD"})) {
    macroFillSource = object;
    currentContext = jljad.kind() == 'L' ? "G-ACC-#####" : "G-GET-#####";
  }
  if (anyOf(code, {"PA", "PB", "PC", "PD"})) {
    macroFillSource = object;
    currentContext = "G-PUT-#####";
  }
  static constexpr std::pair<std::string_view, std::string_view> kParagraphNames[] = {
      {"H", "H-HEAD-#####"}, {"D", "H-REPORT-#####"}, {"F", "H-#####-L%"}};
  for (const auto& [paragraph, pattern] : kParagraphNames) {
    if (!paragraphKind.is(paragraph)) continue;
    macroFillSource = object;
    currentContext = pattern;
  }
  if (!macroFillSource.blank()) fillMacroName();
  if (oldFormat) {
    macroFillSource.clear();
    paragraphKind.clear();
  }
}

void Vrxac::fillMacroName() {
  std::size_t next = 1;
  for (std::size_t i = 1; i <= currentContext.size(); ++i) {
    if (currentContext.col(i) == '#') {
      currentContext.setCol(i, macroFillSource.col(next));
      if (next < 5) ++next;
    }
    if (currentContext.col(i) == '%') currentContext.setCol(i, lineKindLetter);
  }
}

}  // namespace vrx::document
