// The DATA DEFINITION report: one decoded statement of an object's data
// definition as its numbered report lines, with the field's definition
// text, size and record positions, its clause lines, its where-used
// entries and (when the run asks for them) its definition cards. Also the
// registration of data names and data elements for the where-used list,
// and the column headings of the data-definition, where-used and time
// reports.
//
// The caller decodes each statement (parseDataDefinition()), prints the
// column heading at the top of each page and resets the per-object state
// (ddLineNumber, levelCount, the OCCURS slots, db2ColumnFlag) before an
// object's first statement.
#include "document/vrxac.h"

namespace vrx::document {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// the last three digits, leading zeros blank (the last digit always shown)
std::string lastThree(int value) { return zeroSuppressed(value % 1000, 3); }

// Modulus for sizes and positions: sums wrap within 0 to 99999 instead of growing past five
// digits.
constexpr int kFiveDigits = 100000;

}  // namespace

void Vrxac::printArea(std::string_view text) {
  printLine_.clear();
  printLine_.put(1, text);
  printLine();
}

void Vrxac::dataDefinitionHeading() {
  Text<72> line;
  line.put(2, "NO. LEV DATA NAME");
  line.put(25, "DATA DEFINITION START/END ADDITIONAL INFORMATION");
  printArea(line.view());
  printArea("");
}

void Vrxac::timeReportHeading() {
  Text<66> title;
  title.put(18, "TASK LIST TIME REPORTING SUMMARY");
  Text<70> columns;
  columns.put(17, "DESIGN");
  columns.put(26, "DEVELOPMENT/TEST");
  columns.put(44, "MAINTENANCE/MISC.");
  printArea(title.view());
  printArea("");
  printArea(columns.view());
  printArea("");
}

// Compares the monitor without a trailing period, unlike databaseMethod ("DB2."). programForm()
// loads the value from the program's P1 record, and elementaryFieldSize() asks here whether a size
// needs the TP additions.
bool Vrxac::tpProgram() const {
  for (std::string_view monitor : {"CICS", "E/1", "IMS", "TP"})
    if (programTpMonitor.is(monitor)) return true;
  return false;
}

// Leaves ddPrintLine as it is, so a caller that goes on to another line must clear it, as
// definitionClauseLines() does.
void Vrxac::printDefinitionLine() {
  printLine_.clear();
  printLine_.put(1, ddPrintLine.view());
  printLine();
}

// A level that is not two digits prints the statement's text as it stands. Otherwise type '0' or
// blank is a group, which only records the running position under its level, and any other type is
// an elementary field, measured first so that its main line can show start and end. Positions run
// on from statement to statement through fieldEnd and levelTable, so the statements must come in
// the order of the record.
void Vrxac::printDataDefinition() {
  const bool db2Run = databaseMethod.is("DB2.");
  const bool db2Table = db2Run && jljab.record[1] == 'L';
  const std::string level(definitionLevel.view());
  const char type = definitionAttribute1.col(1);

  // Returns before the numbering, so a skipped statement uses up no line number.
  if (db2Table && (level == "67" || level == "*N" || level == "*F" || level == "*V")) return;
  // Stays on for the statements that follow, until the caller resets it. While it is on, main
  // lines take the short column form, without clauses or positions, beginning with the level 05
  // line that turns it on.
  if (db2Table && level == "05" && !definitionName.is("C")) db2ColumnFlag = '1';

  // the statement's number: a text that begins with a digit within its
  // first 30 columns is numbered
  const std::string_view text = std::string_view(jljad.record).substr(1 + kKeyLength, 66);
  const std::size_t first = text.find_first_not_of(kBlank);
  if (first != std::string_view::npos && first < 30 && isDigit(text[first])) {
    // The counter wraps after 9999, while ddNumber keeps only the last three digits for printing:
    // 1012 prints as 12.
    ddLineNumber = (ddLineNumber + 1) % 10000;
    ddNumber = ddLineNumber % 1000;
    ddNumberDot = '.';
  } else {
    ddNumber = 0;
    ddNumberDot = kBlank;
  }
  statementText = text;

  if (level == "EJ") {
    chapterPage();
    endDefinitionStatement();
    return;
  }
  if (!isDigit(level[0]) || !isDigit(level[1])) {
    ddPrintLine.clear();
    if (ddNumber != 0) ddPrintLine.put(1, zeroSuppressed(ddNumber, 3));
    ddPrintLine.setCol(4, ddNumberDot);
    ddPrintLine.put(6, statementText.view());
    printDefinitionLine();
    endDefinitionStatement();
    return;
  }
  // the main line gives the number again
  if (ddNumber != 0) ddLineNumber = (ddLineNumber + 9999) % 10000;

  if (dictionarySwitch2 != kBlank && !definitionName.blank() && !definitionName.is("FILLER")) writeFieldCards();

  // Leaving must come first: it clears slots at this level or deeper, and would otherwise drop the
  // slot that enterOccursGroup() fills for this very statement.
  leaveOccursGroups();
  enterOccursGroup();

  auto mainLineStart = [&] {
    ddPrintLine.clear();
    ddLineNumber = (ddLineNumber + 1) % 10000;
    ddPrintLine.put(1, lastThree(ddLineNumber));
    ddPrintLine.setCol(4, '.');
    ddPrintLine.setCol(5, parserCarryOver);
    ddPrintLine.put(6, definitionLevel.view());
    // Cut to 24 characters so that the name ends in column 32, just before the definition text at
    // 33.
    ddPrintLine.put(9, definitionName.view().substr(0, 24));
  };
  auto registerName = [&] {
    whereUsedName = definitionName.view();
    whereUsedAttribute1 = definitionAttribute1.view();
    registerDataName();
  };
  // the column form: the definition's commas blanked, its digits kept
  auto db2Column = [](std::string_view s) {
    std::string out(s);
    for (char& c : out)
      if (c == ',') c = kBlank;
    return out;
  };

  if (type == '0' || type == kBlank) {
    const std::string hyphens(78, '-');
    if (tpProgram() && level == "10") printArea(hyphens);
    if (level == "05") printArea(hyphens);
    if (db2Table && level == "05") {
      printArea(" DEFAULT COLUMN NAME  = DATA_NAME");
      printArea(" DEFAULT COLUMN VALUE = NOT NULL");
    }
    mainLineStart();
    // The column form ends here: the group's level is not entered in levelTable and its name is
    // not registered.
    if (db2Run && db2ColumnFlag == '1') {
      ddPrintLine.put(33, db2Column(pictureText.view()).substr(0, 10));
      printDefinitionLine();
      return;
    }
    definitionClauseLines(true);
    // Must precede enterLevel(), which overwrites this level's stored position with fieldEnd; a
    // redefining group would otherwise lose the place where the item it redefines began.
    redefinedPosition();
    if (!enterLevel()) return;
    // A name that starts with two digits is kept out of the where-used list.
    if (!(isDigit(definitionName.col(1)) && isDigit(definitionName.col(2)))) registerName();
    endDefinitionStatement();
    return;
  }

  // Sets usageText, fieldStart and fieldEnd, which the main line below prints.
  elementaryFieldSize();
  if (lineCounter >= pageLength) chapterPage();
  mainLineStart();
  std::string_view kind;
  const bool len4 = definitionAttribute1.cols(2, 4) == "004", len8 = definitionAttribute1.cols(2, 4) == "008";
  if (type == 'V' && db2Run) {
    kind = "VAR CHAR";
    // Two positions more than the text itself: a field of 30 starting at 11 ends at 42 instead of
    // 40, and the next one starts at 43. This holds for any DB2 run, while the other DB2 kinds
    // below need db2Table as well.
    fieldEnd = (fieldEnd + 2) % kFiveDigits;
  } else if (type == 'X' && db2Table) {
    kind = "CHAR";
  } else if (type == 'P' && db2Table) {
    kind = "DECIMAL";
  } else if (type == 'B' && len4 && db2Table) {
    kind = "SMAL INT";
  } else if (type == 'B' && len8 && db2Table) {
    kind = "INTEGER";
  } else {
    switch (type) {
      case 'X':
        kind = "ALPHANUM";
        break;
      case 'B':
        kind = "BINARY";
        break;
      case 'S':
        kind = "BIN SYNC";
        break;
      case 'N':
        kind = "UNSI NUM";
        break;
      case '9':
        kind = "SIGN NUM";
        break;
      case 'P':
        kind = "SIGN PAC";
        break;
      case 'Q':
        kind = "UNSI PAC";
        break;
      default:
        break;
    }
  }
  ddPrintLine.put(51, kind);
  if (db2Run && db2ColumnFlag == '1') {
    ddPrintLine.put(33, db2Column(usageText.view()) + " ");
    printDefinitionLine();
    return;
  }
  ddPrintLine.put(33, usageText.view());
  // Positions show their last three digits only: 1043 prints as 43.
  ddPrintLine.put(43, lastThree(fieldStart));
  ddPrintLine.setCol(46, '-');
  ddPrintLine.put(47, lastThree(fieldEnd));
  ddPrintLine.setCol(60, definitionMark);
  definitionClauseLines(false);

  registerName();
  // The second entry overwrites whereUsedName, so it comes after the field's own entry;
  // whereUsedAttribute1 still holds the field's format.
  if (!definitionAttribute2.blank() && xrefShortName.col(1) != kBlank) {
    whereUsedName = "*" + std::string(definitionAttribute2.view());
    whereUsedUsage = "DE";
    registerDataName();
  }
  endDefinitionStatement();
}

// The main line takes the first clause; every further clause has a line
// of its own holding only the clause.
void Vrxac::definitionClauseLines(bool group) {
  // ddPrintLine arrives holding the main line, not yet printed. Each clause fills columns 61 to
  // 78, prints the line and clears it, which is why the next clause stands alone. Clause text is
  // cut to 15 characters.
  auto clause = [&](std::string_view code, std::string_view text) {
    ddPrintLine.put(61, code);
    ddPrintLine.putField(64, 78, text.substr(0, std::min<std::size_t>(text.size(), 15)));
    printDefinitionLine();
    linePrintedFlag = 'X';
    ddPrintLine.clear();
  };
  if (!pictureText.blank()) clause("PI", pictureText.view());
  if (redefinesFlag != kBlank) clause("RE", "(REDEFINES)");
  if (!definitionOccurs.blank()) {
    if (group && !dependingOn.blank()) {
      clause("OC", occursRange.view());
      occursRange.clear();
    } else {
      clause("OC", std::string(definitionOccurs.view()) + std::string(10, kBlank));
    }
  }
  if (!dependingOn.blank()) clause("  ", "DEPENDING ON");
  // Kinds H, D and U print their clause even when the value is blank; with any other kind a blank
  // value gives no clause.
  if (valueKind == 'H')
    clause("VH", definitionValue.view());
  else if (valueKind == 'D')
    clause("VD", definitionValue.view());
  else if (valueKind == 'U')
    clause("VU", definitionValue.view());
  else if (!definitionValue.blank())
    clause(valueClauseCode.view(), definitionValue.view());
  // No clause has taken the main line out, so it prints now with just the value code; without this
  // step an item that has no clauses would not appear at all.
  if (linePrintedFlag == kBlank) {
    ddPrintLine.put(61, valueClauseCode.view());
    printDefinitionLine();
  }
  linePrintedFlag = kBlank;
}

// Clears what must not reach the next statement: the mark printed in column 5 of the main line,
// and the measured length and decimals.
void Vrxac::endDefinitionStatement() {
  parserCarryOver = kBlank;
  fieldLength = 0;
  fieldDecimals = 0;
}

// Level numbers compare as two-character texts; a blank slot is below
// every level.
void Vrxac::leaveOccursGroups() {
  // Slots fill from the front with ever deeper levels, so once one is not below the current level,
  // all after it go too: with slots 05, 10 and 15, a level 10 statement keeps 05 and clears the
  // other two.
  const std::string_view level = definitionLevel.view();
  for (std::size_t from = 0; from < occursSlots.size(); ++from) {
    if (occursSlots[from].level.view() < level) continue;
    for (std::size_t i = from; i < occursSlots.size(); ++i) {
      occursSlots[i].level.clear();
      occursSlots[i].factor = 0;
    }
    return;
  }
}

void Vrxac::enterOccursGroup() {
  if (!definitionOccurs.blank()) {
    numberField = definitionOccurs.view();
    rightJustifyNumber();
    // Takes the first empty slot; with all slots in use, the count is not kept and does not enter
    // the sizes.
    for (auto& slot : occursSlots) {
      if (!slot.level.blank()) continue;
      slot.level = definitionLevel.view();
      slot.factor = static_cast<int>(readDigits(numberField.view()));
      break;
    }
  }
  // Type '0' starts the positions over, whether or not it has a count, so that the first field
  // after it starts at 1.
  if (definitionAttribute1.col(1) == '0') fieldStart = fieldEnd = 0;
}

// Length and decimals come from the picture if there is one, else from the attribute (type in
// column 1, length in 2 to 4, decimals in 5 and 6), or for edit types from their table entry.
// Storage size, repetitions and positions are then worked out from these.
void Vrxac::elementaryFieldSize() {
  const char type = definitionAttribute1.col(1);
  const std::string_view length = definitionAttribute1.cols(2, 4), decimals = definitionAttribute1.cols(5, 6);
  bool editType = false;
  if (!pictureText.blank()) {
    fieldDecimals = 0;
    text40 = pictureText.view();
    measureTextLength();
    fieldLength = textLength;
  } else {
    fieldLength = allDigits(length) ? static_cast<int>(readDigits(length)) : 0;
    fieldDecimals = allDigits(decimals) ? static_cast<int>(readDigits(decimals)) : 0;
    // These names start with P, N or S, letters that are also plain types, so the first-letter
    // test below would miss them.
    static constexpr std::string_view kEditNames[] = {"PCT",  "PCTP", "NAME", "SSN",    "SSNP", "SSNQ",  "SSNU",
                                                      "SIN",  "SINP", "SINQ", "SINU",   "STATUS", "ST", "SNAME"};
    for (std::string_view n : kEditNames)
      if (definitionAttribute1.is(n)) editType = true;
    if (std::string_view("X9NPQUBSV").find(type) == std::string_view::npos) editType = true;
    if (editType) {
      // An edit type is shown by its own name, so the composed type text further down is skipped
      // for it.
      usageText = definitionAttribute1.view();
      editTypeEntry.putField(1, 8, definitionAttribute1.view());
      lookUpEditType();
      if (editTypeResult.is("NF"))
        fieldLength = 0;
      else
        fieldLength = static_cast<int>(readDigits(tpProgram() ? editTypeEntry.cols(23, 24) : editTypeEntry.cols(9, 10)));
    }
  }
  if (!editType) {
    // type, length and decimals: "X, 30", "P,  7, 2"
    Text<9> text;
    text.setCol(1, type);
    text.setCol(2, ',');
    text.put(3, zeroSuppressed(fieldLength, 3));
    if (fieldDecimals != 0) {
      text.setCol(6, ',');
      // A tens digit of zero is left blank; 12 decimals after a length of 15 give "P, 15,12".
      text.setCol(7, fieldDecimals / 10 == 0 ? kBlank : static_cast<char>('0' + fieldDecimals / 10));
      text.setCol(8, static_cast<char>('0' + fieldDecimals % 10));
    }
    usageText = text.view();
  }

  // For type P with length 7 and 2 decimals the sum is 9, and halving it plus one gives 5
  // positions. In a TP program the decimals add one, and 10 gives 6.
  int size = fieldLength + fieldDecimals;
  const bool tp = tpProgram();
  if (tp && fieldDecimals >= 1) ++size;
  if (pictureText.blank()) {
    if (tp && type == '9') ++size;
    // PCT and PCTP begin with P but keep the length of their edit entry.
    if (type == 'P' && !definitionAttribute1.is("PCT") && !definitionAttribute1.is("PCTP")) {
      size = size / 2 + 1;
    } else if ((type == 'B' || type == 'S') && allDigits(length)) {
      // Binary storage by number of digits: 4 digits take 2 positions, 8 take 4 and 10 take 8. The
      // digit test on the length keeps names such as SSN, which also begin with S, out of this
      // step.
      size = size <= 4 ? 2 : size <= 9 ? 4 : 8;
    } else if (type == 'Q' || type == 'U') {
      // The two formulas differ only for even sizes: 8 gives 5 with IBM and 4 otherwise, while 7
      // gives 4 in both.
      size = manufacturer.is("IBM.") ? size / 2 + 1 : (size + 1) / 2;
    }
  }
  size %= kFiveDigits;
  // A field takes all its repetitions at once: in a group occurring 3 times, fields of 4 and 2 get
  // 1-12 and 13-18, which adds up to the group's total. Nested counts multiply. The product is
  // formed as long long before the modulo, since a large count could overflow an int.
  if (jljad.record[1] != 'G')
    for (const auto& slot : occursSlots)
      if (slot.factor > 0) size = static_cast<int>((static_cast<long long>(size) * slot.factor) % kFiveDigits);
  fieldSize = size;

  redefinedPosition();
  // a level the full table cannot take still gets its positions
  enterLevel();
  // fieldEnd is the last position used so far: after 30, a field of 5 gets 31 to 35.
  fieldStart = (fieldEnd + 1) % kFiveDigits;
  fieldEnd = (fieldEnd + fieldSize) % kFiveDigits;
}

// Matches by level, not by name: a redefining item returns to where the latest item of its level
// began. With an 05 recorded at 10 and fieldEnd now 30, another 05 that redefines it goes back to
// 10, and its first field starts at 11. If the level has no entry, fieldEnd stays.
void Vrxac::redefinedPosition() {
  if (redefinesFlag == kBlank) return;
  for (int i = 0; i < levelCount; ++i) {
    if (levelTable[static_cast<std::size_t>(i)].level.view() != definitionLevel.view()) continue;
    fieldEnd = levelTable[static_cast<std::size_t>(i)].position;
    return;
  }
}

// Keeps one entry per level, with the latest name and the position reached before that item. Only
// a level not yet in the table can fail for want of room; a repeated level overwrites its entry.
bool Vrxac::enterLevel() {
  for (int i = 0; i < levelCount; ++i) {
    LevelEntry& e = levelTable[static_cast<std::size_t>(i)];
    if (e.level.view() != definitionLevel.view()) continue;
    e.name = definitionName.view();
    e.position = fieldEnd;
    return true;
  }
  if (levelCount >= static_cast<int>(levelTable.size())) return false;
  LevelEntry& e = levelTable[static_cast<std::size_t>(levelCount++)];
  e.level = definitionLevel.view();
  e.name = definitionName.view();
  e.position = fieldEnd;
  return true;
}

void Vrxac::writeCard(Text<80>& image, std::string_view type) {
  dataDefinitionLine = image.view();
  recordType = type;
  writeJljclLine();
}

void Vrxac::writeFieldCards() {
  fieldCardImage.putField(21, 50, definitionName.view());
  fieldCardImage.setCol(51, kBlank);
  const char type = definitionAttribute1.col(1);
  // A group leaves here with no card written, though its name is already in the image.
  if (type == '0' || type == kBlank) return;
  writeCard(fieldCardImage, "DBDFFLD");

  const std::string_view length = definitionAttribute1.cols(2, 4), decimals = definitionAttribute1.cols(5, 6);
  formatCardImage.setCol(4, type);
  if (allDigits(length)) formatCardImage.put(5, "00" + std::string(length));
  if (allDigits(decimals)) {
    std::string size(5, '0');
    // The card carries all digits, decimals included: length 007 and decimals 02 give 00009.
    putDigits(size, (readDigits(formatCardImage.cols(5, 9)) + readDigits(decimals)) % kFiveDigits);
    formatCardImage.put(5, size);
  }
  // Changes only the letter on the card; the usage code below is still chosen from the attribute's
  // own type.
  switch (formatCardImage.col(4)) {
    case 'C':
    case 'X':
      formatCardImage.setCol(4, 'X');
      break;
    case 'F':
    case 'H':
      formatCardImage.setCol(4, 'B');
      break;
    case 'Z':
      formatCardImage.setCol(4, '9');
      break;
    default:
      break;
  }
  writeCard(formatCardImage, "BFA");

  char usage = '?';
  if (type == 'P' || type == 'Q' || type == 'U')
    usage = '3';
  else if (type == 'X' || type == 'N' || type == '9')
    usage = 'D';
  else if (type == 'B')
    usage = '0';
  cobolCardImage.setCol(4, usage);
  cobolCardImage.put(5, type == 'P' || type == '9' ? "L " : "  ");
  cobolCardImage.putField(11, 40, pictureText.view());
  cobolCardImage.putField(41, 45, definitionOccurs.view());
  cobolCardImage.putField(46, 71, definitionValue.view().substr(0, 26));
  writeCard(cobolCardImage, "CBL");

  Text<80> end = cardTemplate("DBDFEND");
  writeCard(end, "DBDFEND");
}

void Vrxac::registerDataName() {
  // The callers fill the whereUsed fields and definitionAttribute2 beforehand, and this method
  // copies them into the record. Nothing is added unless column 13 of the control card is '1'.
  if (whereUsedName.blank() || whereUsedName.is("FILLER")) return;
  if (controlCard.col(13) != '1') return;
  referenceRecord.clear();
  referenceRecord.put(1, whereUsedName.view().substr(0, 25));
  referenceRecord.put(27, whereUsedObject.view().substr(0, 5));
  referenceRecord.put(32, whereUsedUsage.view());
  referenceRecord.put(39, whereUsedAttribute1.view().substr(0, 7));
  referenceRecord.put(46, definitionAttribute2.view());
  addWhereUsedEntry();
}

// Every data element of the dictionary (kind "Z") with its format and short
// name, for the where-used list.
void Vrxac::whereUsedPreparation() {
  startJljab('Z', "", "");
  for (;; readJljab()) {
    // Set before the tests, because continue goes straight to the next read.
    jljab.request = 'N';
    if (jljab.kindEnded != kBlank) return;
    if (jljab.code() != "A1") continue;
    const std::string name(jljab.objectName());
    jljad.setKey(jljab.kind(), name, "");
    jljad.request = '1';
    referenceRecord.clear();
    referenceRecord.put(1, jljab.text().substr(0, 25));
    referenceRecord.put(27, std::string_view(name).substr(0, 5));
    referenceRecord.put(32, "DD");
    // The order matters: D1 writes up to seven columns from 39, and D2 and D3 then overlay 40 to
    // 42 and 43 to 44. P, 007 and 02 become P00702, the same layout as a definition's attribute.
    static constexpr struct {
      std::string_view code;
      std::size_t column, width;
    } kParts[] = {{"D1", 39, 7}, {"D2", 40, 3}, {"D3", 43, 2}, {"H1", 46, 7}};
    for (const auto& part : kParts) {
      // The code replaces two characters of the key at offset 9, so one key serves all four reads;
      // a part without a record puts nothing into the entry.
      std::copy(part.code.begin(), part.code.end(), jljad.key.begin() + 9);
      readJljad();
      if (jljad.codeChanged == kBlank) referenceRecord.put(part.column, jljad.text().substr(0, part.width));
    }
    addWhereUsedEntry();
  }
}

}  // namespace vrx::document
