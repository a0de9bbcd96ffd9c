// The lines of the where-used list, one sorted JLJAM record at a time.
//
// The standard list (control-card column 13 "1") gives one numbered line
// per data name with its definitions and marks where the definitions
// disagree; the extended list ("2") gives a name line and then one line
// per reference, with the object's title and what the reference does to
// the name.
#include "document/vrxac.h"

namespace vrx::document {

namespace {

// Entry kinds the list leaves out.
constexpr std::string_view kUnlisted[] = {"VA", "VD", "VH", "VU", "OD", "PI", "OC", "RE", "RO", "US"};

bool oneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// Two USE/LEN values (7 characters each) that name the same kind of field.
bool compatibleUseLen(std::string_view a, std::string_view b) {
  if (a.substr(1, 5) == b.substr(1, 5)) {
    if (oneOf(a[0], "NQU") && oneOf(b[0], "NQU")) return true;
    if (oneOf(a[0], "9P") && oneOf(b[0], "9P")) return true;
  }
  auto member = [](std::string_view v, std::string_view family, std::string_view suffixes) {
    if (equalsPadded(v, family)) return true;
    for (char s : suffixes)
      if (equalsPadded(v, std::string(family) + s)) return true;
    return false;
  };
  static constexpr std::string_view kDateFamilies[] = {"MMDDYY", "DDMMYY", "YYMMDD", "YYDDD",
                                                       "MMDDYR", "DDMMYR", "YRMMDD", "HHMMSS",
                                                       "HHMM",   "SSN",    "SIN",    "TEL"};
  static constexpr std::string_view kAmountFamilies[] = {"AMT", "CNT", "PCT", "WGT"};
  for (std::string_view f : kDateFamilies)
    if (member(a, f, "PQU") && member(b, f, "PQU")) return true;
  for (std::string_view f : kAmountFamilies)
    if (member(a, f, "P") && member(b, f, "P")) return true;
  return false;
}

// The usage word and operand fields of a coded design line's reference.
void codedLineUsage(const Text<201>& r, Text<136>& line) {
  const std::string_view kind = r.cols(32, 33);
  const std::string_view other = r.cols(69, 98), op = r.cols(99, 100), qualifier = r.cols(102, 106);
  const bool first = r.col(101) == 'A';
  static constexpr std::string_view kAltering[] = {"MS", "MX", "MZ", "ME", "MQ",
                                                   "ML", "MH", "CL", "GT", "PT"};
  bool altering = oneOf(kind[0], "M+-X/") && kind[1] >= '0' && kind[1] <= '9';
  for (std::string_view k : kAltering) altering = altering || kind == k;
  if (altering) {
    line.put(50, "ALTERED ");
    line.put(73, qualifier);
    return;
  }
  const bool testing =
      kind[0] == 'I' || (kind[0] == 'N' && kind != "NT") || kind == "TH" || kind == "ND" || kind == "OR";
  if (testing) {
    line.put(50, "TESTED  ");
    if (first) {
      line.put(73, qualifier);
      line.put(79, op);
      line.put(82, other);
    } else {
      line.put(73, other);
      line.put(104, op);
      line.put(107, qualifier);
    }
    return;
  }
  if (first) {
    line.put(50, "USED    ");
    line.put(73, qualifier);
    line.put(79, other);
  } else {
    line.put(50, "ALTERED ");
    line.put(73, other);
    line.put(104, qualifier);
  }
}

std::string countField(int count) { return zeroSuppressed(count, 4) + ". "; }

}  // namespace

void Vrxac::whereUsedHeadings() {
  const char option = controlCard.col(13);
  // the lines keep the spacing in force
  if (option == '1') {
    printArea(" NO. TYPE DATA NAME                   PRODUCT USE/LEN   SHORT NM ERRORS");
  } else if (option == '2') {
    printArea("  NO. DATA NAME");
    printArea("      PRODUCT TITLE                             USAGE/DEFINITION");
  } else {
    return;
  }
  printArea("");
}

// A full page starts a new one with the list's column headings.
bool Vrxac::whereUsedPageCheck() {
  if (lineCounter < pageLength) return false;
  chapterPage();
  whereUsedHeadings();
  return true;
}

void Vrxac::whereUsedEntry() {
  const std::string_view kind = referenceRecord.cols(32, 33);
  for (std::string_view k : kUnlisted)
    if (kind == k) return;
  const std::string_view name = referenceRecord.cols(1, 25);

  indexTitle = "WHERE-USED LIST";
  if (whereUsedPageCheck()) lastPrintedName.clear();  // the name is shown again on the new page

  if (whereUsedStarted == kBlank) {
    // files the index entry of the list's first page (a blank line once
    // the index chapter has blanked the marker)
    whereUsedStarted = 'X';
    printLine_.clear();
    printLine_.setCol(1, tocMark);
    tocTitle = "WHERE-USED LIST";
    printLine();
  }
  if (!lastCountedName.is(name)) {
    nameCount = (nameCount + 1) % 10000;
    lastCountedName = name;
  }
  if (controlCard.col(13) == '2')
    extendedListLines();
  else
    standardListLine();
}

// One line per reference; a name's first line carries its number, kind
// and name, its later ones mark attributes that disagree with the first.
void Vrxac::standardListLine() {
  const Text<201>& r = referenceRecord;
  const std::string_view name = r.cols(1, 25);
  const std::string_view attribute1 = r.cols(39, 45), attribute2 = r.cols(46, 52);
  Text<69> line;
  const bool newName = !lastPrintedName.is(name);
  if (newName) {
    line.put(1, countField(nameCount));
    line.put(7, r.cols(32, 33));
    line.put(10, name);
  }
  line.put(40, r.cols(27, 31));
  line.put(50, attribute1);
  line.put(59, attribute2);
  if (newName) {
    savedUseLen = attribute1.substr(0, 6);
    savedShortName = attribute2;
  } else {
    if (isBlank(attribute1)) {
    } else if (savedUseLen.blank()) {
      savedUseLen = attribute1.substr(0, 6);
    } else if (savedUseLen.str() + " " != attribute1 &&
               !compatibleUseLen(savedUseLen.str() + " ", attribute1)) {
      line.setCol(68, '*');
    }
    if (isBlank(attribute2)) {
    } else if (savedShortName.blank()) {
      savedShortName = attribute2;
    } else if (savedShortName.view() != attribute2) {
      line.setCol(69, '*');
    }
  }
  printText(line.view());
  lastPrintedName = name;
}

// A name line for each name, then a usage line per reference: the object
// and its title (once for references of one object in a row) and what the
// reference does to the name; a free-form statement follows its line.
void Vrxac::extendedListLines() {
  const Text<201>& r = referenceRecord;
  const std::string_view name = r.cols(1, 25), object = r.cols(27, 31), kind = r.cols(32, 33);
  if (!lastPrintedName.is(name)) {
    lastObjectId.clear();
    Text<36> nameLine;
    nameLine.put(1, countField(nameCount));
    nameLine.put(7, name);
    extraSpacing = 1;
    printText(nameLine.view(), 2);
  }
  whereUsedPageCheck();

  Text<136> line;
  if (lastObjectId.is(object)) {
    line.setCol(12, '.');
  } else {
    lastObjectId = object;
    line.put(7, object);
    line.put(13, "- ");
    for (char k : {'F', 'G', 'I', 'K', 'L', 'M'}) {
      startJljad(k, object, "A1");
      if (jljad.objectChanged == kBlank) {
        line.put(15, jljad.text().substr(0, 34));
        break;
      }
    }
  }

  if (kind == "DE" || kind == "DD") {
    line.put(50, "DEFINED ");
    line.put(58, r.cols(39, 45));
    printText(line.view());
  } else if (kind == "X4") {
    const char usage = r.col(69);
    line.put(50, usage == 'U'   ? "USED    "
                 : usage == 'A' ? "ALTERED "
                 : usage == 'T' ? "TESTED  "
                                : "        ");
    printText(line.view());
    Text<132> statement;
    statement.put(21, r.cols(70, 135));
    printText(statement.view());
  } else {
    line.put(70, kind);
    codedLineUsage(r, line);
    printText(line.view());
  }
  lastPrintedName = name;
}

}  // namespace vrx::document
