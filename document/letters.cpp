// Letters and standard texts.
//
// A letter is a catalogue object of kind "Y": its "D5" and "D6" records are
// the two address blocks (either may instead name a standard text of JLJAT,
// "*" and a three-digit number: "LA" numbers for "D5", "LC" numbers for
// "D6"), "DS" one line of 66 characters, the body its "A3" design lines and
// "DT" the closing lines. The front matter prints the blocks, then the
// letter itself. A standard text printed for the manual body is a stored
// record layout: each of its lines is parsed as a data definition and
// printed as a layout line.
#include "document/vrxac.h"

namespace vrx::document {

namespace {

// Reads one JLJAT text record by record. The page foot reads its header
// lines through the same reader (and leaves another key behind), so the
// text's key and its count of records read are kept and its place is found
// again before the next read.
class StoredText {
 public:
  StoredText(Vrxac& p, std::string_view name) : p_(p) {
    const std::string copy(name);  // the name may be a view of the key itself
    p_.jljat.setKey('1', copy, "A3");
    key_ = p_.jljat.key;
  }
  // Reads the next record of the text (the first on the first call).
  void next() {
    DesignFileBlock& t = p_.jljat;
    if (reads_ == 0) {
      t.key = key_;
      t.request = '1';
    } else if (t.key != key_) {
      t.key = key_;
      t.request = '1';
      p_.readJljat();
      for (long i = 1; i < reads_ && t.objectChanged != 'X'; ++i) {
        t.request = 'N';
        p_.readJljat();
      }
      t.request = 'N';
    }
    p_.readJljat();
    ++reads_;
    t.request = 'N';
  }
  std::string_view name() const { return std::string_view(key_).substr(1, 8); }

 private:
  Vrxac& p_;
  std::string key_;
  long reads_ = 0;
};

std::string atColumn(std::size_t blanks, std::string_view text) { return std::string(blanks, kBlank) + std::string(text); }

}  // namespace

// One text part of the letter: the first record of the code decides whether
// the part is the letter's own lines or a standard text. False when the
// letter has no record of the code (nothing printed).
bool Vrxac::printLetterPart(std::string_view code, std::size_t column) {
  const std::string letter(jljab.keyName());
  startJljab('Y', letter, code);
  if (jljab.objectChanged != kBlank) return false;
  const std::string_view first = jljab.text();
  if (first[0] == '*') {
    Text<8> name;
    name.put(1, code == "D5" ? "LA" : "LC");
    name.put(3, first.substr(1, 3));
    StoredText text(*this, name.view());
    for (;;) {
      text.next();
      if (jljat.status != "  " || jljat.objectName() != text.name()) break;
      printText(atColumn(column, jljat.text().substr(0, 40)));
    }
    // the key stays the letter's for the parts that follow
    jljab.setKey('Y', letter, code);
    return true;
  }
  while (jljab.objectChanged == kBlank) {
    printText(atColumn(column, jljab.text().substr(0, 40)));
    jljab.request = 'N';
    readJljab();
  }
  return true;
}

void Vrxac::printLetterBlocks() {
  if (!printLetterPart("D5", 1)) return;
  keepLinesTogether(6);
  printLetterPart("D6", 16);
}

void Vrxac::printLetterBody() {
  const std::string letter(jljab.keyName());
  suppressSwitch = 'H';
  printLetterPart("D5", 41);
  printLetterPart("D6", 1);

  startJljab('Y', letter, "DS");
  if (jljab.objectChanged == kBlank) {
    printText(atColumn(1, jljab.text().substr(0, 66)), 2);
    printText("");
  }

  jljad.setKey('Y', letter, "A3");
  jljad.request = '1';
  textBlock();

  keepLinesTogether(2);
  lineAdvance = 1;

  startJljab('Y', letter, "DT");
  while (jljab.objectChanged == kBlank) {
    printText(atColumn(1, jljab.text().substr(0, 66)));
    jljab.request = 'N';
    readJljab();
  }

  suppressSwitch = 'H';
  printText("");
}

void Vrxac::printStandardText() {
  StoredText text(*this, jljat.keyName());
  for (;;) {
    text.next();
    if (jljat.objectChanged != kBlank) return;
    const std::string_view record = jljat.record;
    if (record[16] == '@') {
      const std::string_view directive = record.substr(15, 2);
      if (directive == "1@")
        layoutPrefix = record.substr(17, 5);
      else if (directive == "2@")
        macroFillSource = record.substr(17, 30);
      continue;
    }
    Text<66> line(jljat.text().substr(0, 66));
    if (!macroFillSource.blank()) {
      // the fill source stays for every later line of the text
      substitutionValue = macroFillSource.view();
      textLine = line.view();
      fillTextLine();
      line = textLine.view().substr(0, 66);
    }
    std::copy(line.c.begin(), line.c.end(), jljad.record.begin() + 1 + kKeyLength);
    parseDataDefinition();
    if (line.cols(1, 2) == "01") layoutPrefix = definitionName.view().substr(0, 5);
    recordLayoutLine();
  }
}

}  // namespace vrx::document
