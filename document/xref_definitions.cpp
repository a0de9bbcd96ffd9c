// Where-used entries of data definitions, of the definitions a design line
// stands for, and of old-format coded lines (a two-character statement or
// condition code with operands in fixed columns).
//
// A definition files one "DE" entry (a table of them "DD" entries); a
// coded line one entry per data name of its operands, naming the operand
// it stood in: "A" operand 1 or the condition's subject, "B" operand 2,
// "C" the compared operand. Section and paragraph lines keep the context.
#include "common/numeric.h"
#include "document/vrxac.h"
#include "document/xref_words.h"

namespace vrx::document {

namespace {

bool ignoredCode(std::string_view code) {
  return anyOf(code, {"* ", "**", "A ", "*E", "*D", "ES", "EL", "PS", "XT", "SL", "DO", "GO", "9X", "NT"});
}

// Any code beginning with "I" or "N" qualifies, so the caller has to try ignoredCode() first: "NT"
// is on that list but would match here too.
bool conditionCode(std::string_view code) {
  return code[0] == 'I' || code[0] == 'N' || anyOf(code, {"TH", "ND", "OR", "DW", "DU"});
}

// Checks the nibbles before readPacked() is trusted with them: two digits per byte, except that
// the last low nibble must be the sign C or F. 12 34 5F passes as 12345; 12 34 5D fails on its
// sign.
bool packedNumeric(std::span<const char> bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if ((b >> 4) > 9) return false;
    const unsigned low = b & 0x0f;
    if (i + 1 < bytes.size() ? low > 9 : (low != 0x0c && low != 0x0f)) return false;
  }
  return true;
}

// The fields every entry of a coded line carries.
void codedEntryHeader(Vrxac& p, std::string_view code, char position, std::string_view other) {
  Text<201>& r = p.referenceRecord;
  r.putField(27, 31, p.jljab.objectName().substr(0, 5));
  r.putField(32, 33, code);
  r.putField(34, 38, p.catalogueSequence());
  r.setCol(101, position);
  r.putField(69, 98, other);
}

// A definition the parser left: false when it files nothing.
bool definitionFiled(Vrxac& p, char objectKind) {
  if (p.definitionName.is("FILLER") || p.definitionName.blank()) return false;
  if (p.definitionLevel.is("10") && objectKind == 'G') return false;
  Text<201>& r = p.referenceRecord;
  r.putField(1, 25, p.definitionName.cols(1, 25));
  r.putField(39, 45, p.definitionAttribute1.view());
  r.putField(46, 52, p.definitionAttribute2.view());
  r.putField(54, 55, p.definitionClause.view());
  r.putField(56, 72, p.pictureText.cols(1, 17));
  // Has to follow the first write to 39-45, because for a level 88 it replaces the attribute
  // stored there.
  if (p.definitionLevel.is("88")) r.putField(39, 45, "88");
  return true;
}

}  // namespace

void Vrxac::definitionOrCodedLine() {
  parseDataDefinition();
  parserCarryOver = kBlank;
  // A nonzero count means the parsed line stands for several definitions, which are filed one by
  // one instead of the line itself.
  if (tableDefinitionCount != 0) {
    recordTableDefinitions();
    return;
  }
  referenceRecord.clear();
  const std::string_view level = definitionLevel.view();
  if (allDigits(level) || level == "B " || level == "D ") {
    if (!definitionFiled(*this, jljad.kind())) return;
    referenceRecord.putField(27, 31, jljab.objectName().substr(0, 5));
    referenceRecord.putField(32, 33, "DE");
    referenceRecord.putField(34, 38, catalogueSequence());
    addWhereUsedEntry();
    return;
  }

  // 64 columns cover the longer of the two layouts: code 2, subject 30, relation 2, compared
  // operand 30. A statement line ends at column 62.
  const std::string line(jljad.text().substr(0, 64));
  // Definitions were handled above, so in an object that has free-form lines only the coded lines
  // are passed over.
  if (hasFreeFormLines == '1') return;
  const std::string_view code = std::string_view(line).substr(0, 2);
  const std::string_view operand1 = std::string_view(line).substr(2, 30);
  if (code == "SC") {
    // From here to the end of the object a "PG" line no longer sets the context, only
    // paragraphKind; crossReferenceScan() sets the flag back to 'Y' for each object.
    noSectionYet = 'N';
    currentContext = operand1;
  } else if (code == "PG" && noSectionYet == 'Y') {
    currentContext = operand1;
  } else if (code == "PG") {
    paragraphKind = line.substr(2, 3);
  } else if (ignoredCode(code)) {
  } else if (conditionCode(code)) {
    conditionLine(line);
  } else if (code == "1 ") {
    paragraphKind = line.substr(2, 3);
    // This letter later replaces the "%" of a context pattern in fillMacroName(); a 'C' leaves the
    // earlier letter in force.
    if (line[32] != 'C') lineKindLetter = line[32];
  } else {
    statementLine(line);
  }
}

// Files every entry of nameTable, the last found first, under the fields
// of referenceRecord the caller set.
void Vrxac::fileNameTable() {
  // Only the name and its prefix change per pass, so the names of one operand share all other
  // fields.
  for (int i = extractedNameCount; i >= 1; --i) {
    const Text<35>& e = nameTable[static_cast<std::size_t>(i - 1)];
    referenceRecord.putField(1, 25, e.cols(1, 25));
    referenceRecord.putField(102, 106, e.cols(31, 35));
    addWhereUsedEntry();
  }
}

// Operand 1 is extracted and filed completely before operand 2, since extractDataNames() reuses
// nameTable and the found flag. Each entry also carries the opposite operand as text, so a line
// with one name on each side gives an "A" entry showing operand 2 and a "B" entry showing operand
// 1.
void Vrxac::statementLine(std::string_view line) {
  const std::string_view code = line.substr(0, 2);
  const std::string_view operand1 = line.substr(2, 30);
  const std::string_view operand2 = line.substr(32, 30);
  auto entryHeader = [&](char position, std::string_view other) {
    codedEntryHeader(*this, code, position, other);
  };

  usagePhrase = operand1;
  extractDataNames();
  if (namesFoundFlag == 'X') {
    entryHeader('A', operand2);
    // May replace currentContext, so it runs before the context is copied into the entry. It also
    // clears paragraphKind; when operand 1 holds no name, the kind stays pending for a later line.
    applyContextRules(true);
    referenceRecord.putField(39, 68, currentContext.view());
    fileNameTable();
  }
  // For these two codes the second operand is not searched for names.
  if (code == "EM" || code == "EX") return;

  usagePhrase = operand2;
  extractDataNames();
  if (namesFoundFlag != 'X') return;
  entryHeader('B', operand1);
  referenceRecord.putField(39, 68, currentContext.view());
  fileNameTable();
}

void Vrxac::conditionLine(std::string_view line) {
  const std::string_view subject = line.substr(2, 30);
  const std::string_view relation = line.substr(32, 2);
  const std::string_view compared = line.substr(34, 30);
  auto entryHeader = [&](char position, std::string_view other) {
    codedEntryHeader(*this, line.substr(0, 2), position, other);
    referenceRecord.putField(99, 100, relation);
    referenceRecord.putField(39, 68, currentContext.view());
  };

  usagePhrase = subject;
  extractDataNames();
  if (namesFoundFlag == 'X') {
    entryHeader('A', compared);
    fileNameTable();
    // Set before the compared operand is extracted, so an "IT" there resolves to this subject. A
    // subject that is itself "IT" must not be stored, or the name it refers to would be lost.
    if (!equalsPadded(subject, "IT")) lastNameForIt = subject;
  }

  usagePhrase = compared;
  extractDataNames();
  if (namesFoundFlag != 'X') return;
  entryHeader('C', subject);
  fileNameTable();
}

void Vrxac::recordTableDefinitions() {
  for (;;) {
    nextTableDefinition();
    if (tableDefinitionCount == 0) return;
    referenceRecord.clear();
    parseDataDefinition();
    parserCarryOver = kBlank;
    // A skipped entry has still used up its sequence number, so the numbers filed can have gaps.
    if (!definitionFiled(*this, jljad.kind())) continue;
    std::string sequence(5, '0');
    putDigits(sequence, readPacked(std::span<const char>(jljad.record.data() + 12, 3)));
    referenceRecord.putField(27, 31, std::string_view(jljad.record).substr(2, 5));
    referenceRecord.putField(32, 33, "DD");
    referenceRecord.putField(34, 38, sequence);
    addWhereUsedEntry();
  }
}

void Vrxac::nextTableDefinition() {
  const std::span<char> sequence(jljad.record.data() + 12, 3);
  if (tableDefinitionIndex == 0)
    tableDefinitionSequence = packedNumeric(sequence) ? static_cast<int>(readPacked(sequence) % 1000) : 0;
  ++tableDefinitionIndex;
  if (tableDefinitionIndex > tableDefinitionCount) {
    // Past the last entry, the zero count ends the caller's loop and the zero index makes the next
    // table take its start number afresh.
    tableDefinitionCount = 0;
    tableDefinitionIndex = 0;
  } else {
    const std::size_t i = static_cast<std::size_t>(tableDefinitionIndex - 1);
    const Text<66> entry = i < tableDefinitions.size() ? tableDefinitions[i] : Text<66>{};
    std::copy(entry.c.begin(), entry.c.end(), jljad.record.begin() + 15);
  }
  putPacked(sequence, tableDefinitionSequence, 'F');
  // Stays within three digits: 999 is followed by 0.
  tableDefinitionSequence = (tableDefinitionSequence + 1) % 1000;
}

}  // namespace vrx::document
