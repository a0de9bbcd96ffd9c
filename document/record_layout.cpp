// The record layout that ends a definition page, and the decoder of one
// layout (data-definition) text that it, the request area, the code
// printouts, the standard texts and the cross-reference scan share.
//
// recordLayout() finds the object whose "X3" records make the layout (a
// "PX" record borrows another object's), prints a line per item through
// recordLayoutLine() (the DATA DEFINITION report's printDataDefinition())
// and the code printout after it. parseDataDefinition() takes one text
// apart into the layout fields (storage.h: definitionLevel ...), expands a
// "DD" reference to a data element into tableDefinitions and, in a
// layout, collects the item's attribute records ("RE", "OC", "VA" ...).
#include <algorithm>
#include <functional>

#include "document/vrxac.h"

namespace vrx::document {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool twoDigits(std::string_view s) { return s.size() >= 2 && isDigit(s[0]) && isDigit(s[1]); }

bool itemLevel(std::string_view level) { return twoDigits(level) || level == "B " || level == "D "; }

bool attributeCode(std::string_view code) {
  for (std::string_view c : {"RE", "RO", "OC", "OD", "VA", "VD", "VU", "VH", "PI", "US"})
    if (code == c) return true;
  return false;
}

// the attribute records a layout collects with its item, and blank lines
bool passedOver(std::string_view code) {
  for (std::string_view c : {"RE", "RO", "VA", "PI", "US", "OC", "VD", "VU", "OD", "  "})
    if (code == c) return true;
  return false;
}

std::string levelText(int level) {
  return {static_cast<char>('0' + level / 10 % 10), static_cast<char>('0' + level % 10)};
}

bool nullRule(std::string_view level) { return level == "*N" || level == "*F" || level == "*V"; }

// A value clause whose value is a data name rather than a literal or a mark.
bool dataNameValue(std::string_view value) {
  const std::string_view first10 = value.substr(0, 10);
  for (std::string_view f : {"ZERO", "ZEROS", "ZEROES", "SPACE", "SPACES", "LOW-VALUE", "LOW-VALUES", "HIGH-VALUE",
                             "HIGH-VALUES"})
    if (equalsPadded(first10, f)) return false;
  const char c = value[0];
  if (c == '"' || c == ' ' || c == '+' || c == '\'' || c == '-' || c == '@' || c == '.' || isDigit(c)) return false;
  for (std::string_view m : {"E*", "D*", "Y*", "Z*"})
    if (equalsPadded(value, m)) return false;
  return true;
}

// A D1 type shown on a screen: an edit type the table stores packed or
// binary shows its display form (its last letter "P", "U" or "Q" goes);
// any other type letter "P" is shown as "9", "Q" and "U" as "N".
std::string screenType(std::string definition, std::string_view storage) {
  if (storage == "ZP" || storage == "ZU" || storage == "ZQ") {
    const std::size_t last = definition.find_last_not_of(' ');
    if (last != std::string::npos && std::string_view("PUQ").find(definition[last]) != std::string_view::npos)
      definition[last] = ' ';
    return definition;
  }
  if (!storage.empty()) return definition;  // another edit type keeps its name
  if (definition[0] == 'P') definition[0] = '9';
  if (definition[0] == 'Q' || definition[0] == 'U') definition[0] = 'N';
  return definition;
}

constexpr std::size_t kExpansionLines = 900;
constexpr int kOpenComposites = 30;
// A level has two digits: a composite whose components would stand at 100
// or deeper shows its group line only, as the 31st open composite does.
constexpr int kDeepestLevel = 95;
constexpr char kLayoutKinds[] = {'F', 'G', 'I', 'K', 'L', 'M'};

}  // namespace

// --- the decoder ---

void Vrxac::decodeLayoutText() {
  const Text<66> t(jljad.text().substr(0, 66));
  definitionLevel = t.cols(1, 2);
  definitionName = t.cols(3, 32);
  definitionAttribute1 = t.cols(33, 39);
  definitionAttribute2 = t.cols(40, 46);
  definitionMark = t.col(47);
  definitionClause = t.cols(48, 49);
  pictureText.clear();
  definitionValue.clear();
  definitionOccurs.clear();
  occursRange.clear();
  dependingOn.clear();
  redefinesFlag = kBlank;
  valueKind = kBlank;
  valueClauseCode.clear();
  layoutComment.clear();
  if (definitionLevel.is("* ")) layoutComment = t.cols(3, 66);
  if (nullRule(definitionLevel.view())) {
    setValueMarks();
    return;
  }

  const std::string_view clause = definitionClause.view();
  const bool valueClause = clause == "VA" || clause == "VH" || clause == "VD" || clause == "VU";
  if (valueClause && dataNameValue(t.cols(50, 66))) definitionClause = "PI";
  const std::string code(definitionClause.view());
  if (code == "PI" || code == "  " || twoDigits(code)) pictureText = t.cols(50, 66);
  if (code[0] == 'V') {
    definitionValue = t.cols(50, 66);
    if (code == "VH" || code == "VD" || code == "VU")
      valueKind = code[1];
    else
      valueClauseCode = code;
  }
  if (code == "OC" || code == "RO") definitionOccurs = t.cols(50, 54);
  if (code == "RE" || code == "RO") redefinesFlag = 'X';
  setValueMarks();
}

void Vrxac::setValueMarks() {
  const std::string_view value = definitionValue.view();
  const bool star = equalsPadded(value, "E*") || equalsPadded(value, "D*") || equalsPadded(value, "C*");
  layoutStarMark = star ? "E*" : "";
  layoutYzMark = equalsPadded(value, "Y*") || equalsPadded(value, "Z*") ? 'X' : kBlank;
}

// The item's attribute records that follow it, up to the first record of
// another object, another record code or another kind; that record is held
// back for the next read and the item's own record stays in hand.
void Vrxac::collectAttributes() {
  const DesignFileBlock item = jljad;
  for (;;) {
    jljad.request = 'N';
    readJljad();
    const std::string_view a = jljad.text().substr(0, 66);
    if (jljad.objectChanged != kBlank || !attributeCode(a.substr(0, 2))) break;
    const std::string_view code = a.substr(0, 2);
    if (code == "VA") {
      definitionValue = a.substr(2, 64);
    } else if (code == "VH" || code == "VD" || code == "VU") {
      valueKind = code[1];
      definitionValue = a.substr(2, 64);
    } else if (code == "OC" || code == "OD") {
      definitionOccurs = a.substr(2, 5);
      if (code == "OD") {
        occursRange = a.substr(2, 20);
        dependingOn = a.substr(32, 30);
      }
      if (definitionClause.is("RE")) {
        definitionClause = "RO";
        redefinesFlag = 'X';
      }
    } else if (code == "RE") {
      redefinesFlag = 'X';
      if (definitionClause.is("OC")) definitionClause = "RO";
    } else if (code == "PI") {
      pictureText = a.substr(2, 30);
    } else if (code == "US") {
      // the usage word: an edit type's name is the definition; then its
      // type letter (and, when it has more, its size)
      editTypeEntry.clear();
      editTypeEntry.putField(1, 8, a.substr(2, 8));
      lookUpEditType();
      if (editTypeResult.blank()) definitionAttribute1 = a.substr(2, 7);
      const char u = a[2];
      if (u == 'P')
        definitionAttribute1.setCol(1, definitionAttribute1.col(1) == 'N' ? 'Q' : 'P');
      else if (std::string_view("BXN9S").find(u) != std::string_view::npos)
        definitionAttribute1.setCol(1, u);
      if (!isBlank(a.substr(3, 62))) definitionAttribute1.put(2, a.substr(3, 6));
    }
  }
  jljadHeld = jljad;
  jljad = item;
  jljadPushBack = 'Y';
  setValueMarks();
}

void Vrxac::parseDataDefinition() {
  // a text that is not the record last read (a table line, a standard
  // text's line) has no attribute records after it
  const bool inHand = jljad.record == jljadLastRead && tableDefinitionIndex == 0;
  const Text<66> t(jljad.text().substr(0, 66));
  // a report's own level, which the lines of an element it names take
  if (formKind == 'F' && parserCarryOver != 'D' && tableDefinitionIndex == 0) reportLevel = t.cols(1, 2);
  if (parserCarryOver != 'D' && tableDefinitionIndex == 0 && itemLevel(t.cols(1, 2)) && t.cols(33, 34) == "DD" &&
      isBlank(t.cols(35, 38))) {
    expandDataElement();
    if (tableDefinitionCount != 0 || parserCarryOver == 'D') {
      decodeLayoutText();
      return;
    }
  }
  decodeLayoutText();
  if (nullRule(definitionLevel.view())) return;
  if (layoutCollecting == 'X' && inHand && itemLevel(definitionLevel.view()) && parserCarryOver != 'D' &&
      requestAreaMode == kBlank)
    collectAttributes();
}

// --- the data-element expansion ---

// The data elements by the first 30 characters of their A1 texts, read
// once a run from the catalogue.
const std::string* Vrxac::findDataElement(std::string_view name) {
  if (!elementNamesRead) {
    elementNamesRead = true;
    jljaf.setKey('Z', "", "");
    jljaf.request = '1';
    for (readJljaf(); jljaf.status == "  " && jljaf.kind() == 'Z'; readJljaf()) {
      jljaf.request = 'N';
      if (jljaf.code() != "A1") continue;
      elementNames.emplace(std::string(trimRight(jljaf.text().substr(0, 30))), std::string(jljaf.objectName()));
    }
  }
  // looked up by name: a layout of many references costs no pass over the dictionary each
  const auto found = elementNames.find(std::string(trimRight(name)));
  return found == elementNames.end() ? nullptr : &found->second;
}

// The records of an element of one code, in order, through JLJAF (the
// layout's own reader is not moved).
std::vector<std::string> Vrxac::elementRecords(std::string_view element, std::string_view code) {
  std::vector<std::string> out;
  jljaf.setKey('Z', element, code);
  jljaf.request = '1';
  for (readJljaf(); jljaf.status == "  " && jljaf.kind() == 'Z' && jljaf.objectName() == padded(element, 8) &&
                    jljaf.code() == code;
       readJljaf()) {
    jljaf.request = 'N';
    out.push_back(std::string(jljaf.text().substr(0, 66)));
  }
  return out;
}

// An elementary element's fields into the layout text `line`.
void Vrxac::elementaryLine(Text<66>& line, std::string_view element) {
  const bool screen = formKind == 'G', report = formKind == 'F';
  auto first = [&](std::string_view code) {
    const auto r = elementRecords(element, code);
    return r.empty() ? std::string() : r.front();
  };
  const std::string d1 = first("D1");
  std::string definition = d1.empty() ? std::string("*******") : padded(d1, 7).substr(0, 7);
  if (screen && !d1.empty()) {
    editTypeEntry.clear();
    editTypeEntry.putField(1, 8, definition);
    lookUpEditType();
    definition = screenType(definition, editTypeResult.blank() ? editTypeEntry.cols(26, 27) : std::string_view());
  }
  line.putField(33, 39, definition);
  const std::string d2 = first("D2");
  if (!d2.empty()) line.putField(34, 36, d2.substr(0, 3));
  const std::string d3 = first("D3");
  if (!d3.empty()) line.putField(37, 38, allDigits(d3.substr(0, 3)) ? d3.substr(1, 2) : d3.substr(0, 2));
  if ((report || screen) && isBlank(line.cols(50, 66))) {
    const std::string d4 = first("D4");
    if (!d4.empty()) line.putField(50, 66, d4);
  }
  const std::string h1 = first("H1");
  if (!h1.empty()) line.putField(40, 46, h1);
  const std::string d6 = first("D6");
  if (!d6.empty()) {
    line.putField(48, 49, "OC");
    line.putField(50, 66, d6);
  }
  if (!first("D7").empty()) line.putField(48, 49, line.cols(48, 49) == "OC" ? "RO" : "RE");
  const std::string d8 = first("D8");
  if (!d8.empty()) {
    line.putField(48, 49, "VA");
    line.putField(50, 66, d8);
  }
  if (screen) {
    const std::string d9 = first("D9");
    if (!d9.empty()) {
      line.putField(48, 49, "VP");
      line.putField(50, 66, d9);
    }
    const std::string da = first("DA");
    if (!da.empty()) line.putField(48, 49, da.substr(0, 2));
  }
  const std::string dc = first("DC");
  const std::string db = screen ? first("DB") : std::string();
  for (const std::string& condition : {db, dc}) {  // in key order, the later replacing
    if (condition.empty()) continue;
    line.putField(48, 49, "88");
    line.putField(50, 66, condition);
  }
  if (screen) {
    const std::string de = first("DE");
    if (!de.empty()) line.setCol(47, de[0]);
  }
}

void Vrxac::reportDeepElement(std::string_view name) {
  const std::string element(trimRight(name));
  for (const std::string& e : deepElementsReported)
    if (e == element) return;
  deepElementsReported.push_back(element);
  message("DATA ELEMENT " + element + " NESTED BEYOND LEVEL " + std::to_string(kDeepestLevel));
}

void Vrxac::expandDataElement() {
  const Text<66> ddLine(jljad.text().substr(0, 66));
  tableDefinitionCount = 0;
  tableDefinitions.clear();

  // a "/" in the name: the rest is a suffix every produced name carries
  std::string name(trimRight(ddLine.cols(3, 32)));
  const std::string level(ddLine.cols(1, 2));
  if (!nameSuffix.empty() && level <= suffixLevel) nameSuffix.clear();
  const std::size_t slash = name.find('/');
  if (slash != std::string::npos && slash < 24) {
    nameSuffix = name.substr(slash + 1);
    nameSuffix = nameSuffix.substr(0, nameSuffix.find(' '));
    suffixLevel = level;
    name = name.substr(0, slash);
  }
  auto withSuffix = [&](std::string_view n) {
    std::string out(trimRight(n));
    if (!nameSuffix.empty()) out += "-" + nameSuffix;
    return padded(out, 30).substr(0, 30);
  };

  const std::string* element = findDataElement(name);
  if (!element) return;  // an ordinary line
  const std::string top = *element;
  parserCarryOver = 'D';
  // the IBMTAR dictionary adds no table lines for elementary elements
  const bool elementaryLines = !dictionaryName.is("IBMTAR");

  // screens and inputs show an element's "DP" lines after its own
  const bool promptLines = formKind == 'G' || formKind == 'I';
  auto addPromptLines = [&](const std::string& object) {
    if (!promptLines) return;
    for (const std::string& dp : elementRecords(object, "DP")) {
      if (tableDefinitions.size() >= kExpansionLines) return;
      Text<66> line(dp);
      line.putField(3, 32, withSuffix(line.cols(3, 32)));
      tableDefinitions.push_back(line);
    }
  };

  if (elementRecords(top, "E1").empty()) {
    // an elementary element fills the "DD" line in place (no table line)
    Text<66> line = ddLine;
    line.putField(3, 32, withSuffix(name));
    elementaryLine(line, top);
    std::copy(line.c.begin(), line.c.end(), jljad.record.begin() + 1 + kKeyLength);
    if (elementaryLines && promptLines && !elementRecords(top, "DP").empty()) {
      tableDefinitions.push_back(line);  // its own line first, then its prompt lines
      addPromptLines(top);
      tableDefinitionCount = static_cast<int>(tableDefinitions.size());
    }
    return;
  }

  // a composite: its group line, then its components depth first, five
  // levels deeper each; the table holds 900 lines and the walk stops there
  const int firstLevel = twoDigits(level) ? (level[0] - '0') * 10 + (level[1] - '0') : 10;
  auto add = [&](const Text<66>& line) {
    if (tableDefinitions.size() < kExpansionLines) tableDefinitions.push_back(line);
  };
  std::function<void(const std::string&, std::string_view, int, int)> walk =
      [&](const std::string& object, std::string_view shownName, int lineLevel, int open) {
        if (tableDefinitions.size() >= kExpansionLines) return;
        Text<66> line;
        line.put(1, levelText(lineLevel));
        line.putField(3, 32, withSuffix(shownName));
        const auto components = elementRecords(object, "E1");
        if (components.empty() && !elementaryLines) return;
        const bool tooDeep = !components.empty() && lineLevel + 5 > kDeepestLevel;
        if (tooDeep) reportDeepElement(shownName);
        if (components.empty() || open >= kOpenComposites || tooDeep) {
          if (components.empty()) {
            elementaryLine(line, object);
            if (formKind == 'F') line.putField(1, 2, reportLevel.view());  // a report's item level
          }
          add(line);
          if (components.empty()) addPromptLines(object);
          return;
        }
        add(line);  // the group line: level and name
        for (const std::string& e1 : components) {
          if (tableDefinitions.size() >= kExpansionLines) return;
          const std::string component(trimRight(std::string_view(e1).substr(0, 30)));
          const std::string* sub = component.empty() || component == "FILLER" ? nullptr : findDataElement(component);
          if (!sub) {
            Text<66> filler;
            filler.put(1, levelText(lineLevel + 5));
            filler.putField(3, 32, "FILLER");
            filler.putField(33, 39, padded(e1, 39).substr(32, 7));
            add(filler);
            continue;
          }
          walk(*sub, component, lineLevel + 5, open + 1);
        }
      };
  walk(top, name, firstLevel, 1);
  tableDefinitionCount = static_cast<int>(tableDefinitions.size());
}

// --- the layout ---

void Vrxac::recordLayoutLine() { printDataDefinition(); }

void Vrxac::recordLayoutHeading() {
  chapterPage();
  dataDefinitionHeading();
}

void Vrxac::recordLayout() {
  fieldStart = fieldEnd = 0;
  // the layout source: a "PX" record borrows the layout of the object it
  // names; a name found under no kind, or a chain back to an object already
  // on it, ends the page without a layout
  char kind = formKind;
  std::string object(formObject.view());
  std::vector<std::string> chain{std::string(1, kind) + object};
  for (;;) {
    startJljad(kind, object, "PX");
    if (jljad.objectChanged != kBlank) break;
    const std::string named(jljad.text().substr(0, 8));
    char found = kBlank;
    for (char k : kLayoutKinds) {
      startJljad(k, named, "A1");
      if (jljad.objectChanged == kBlank) {
        found = k;
        break;
      }
    }
    if (found == kBlank) return;
    const std::string link = std::string(1, found) + named;
    if (std::find(chain.begin(), chain.end(), link) != chain.end()) return;
    chain.push_back(link);
    kind = found;
    object = named;
  }

  const char page = formKind;
  const char skipLetter = page == 'G' ? 'S' : page == 'K' ? 'R' : page == 'L' ? 'D' : kBlank;
  const bool skipLayout = skipLetter != kBlank && x3Control.view().find(skipLetter) != std::string_view::npos;
  if (!skipLayout) {
    startJljad(kind, object, "X3");
    if (jljad.objectChanged != kBlank) return;  // no layout and no printout
    layoutLines(kind, object);
  }

  const bool printout = x3Control.col(1) == 'A' || x3Control.view().find(page) != std::string_view::npos;
  if ((page == 'G' || page == 'I' || page == 'K' || page == 'L') && printout) {
    jljad.setKey(page, formObject.view(), "");
    codePrintout();
  }
  accessMethod.clear();
}

// The report's per-object state starts again with each layout and each
// request area: line numbers, levels, OCCURS groups, positions; the
// where-used list names the page's object.
void Vrxac::startLayoutState() {
  ddLineNumber = 0;
  levelCount = 0;
  for (auto& slot : occursSlots) {
    slot.level.clear();
    slot.factor = 0;
  }
  if (formKind == 'L' && databaseMethod.is("DB2.")) db2ColumnFlag = kBlank;
  fieldStart = fieldEnd = 0;
  nameSuffix.clear();
  whereUsedObject = formObject.view();
  whereUsedUsage = "DE";
}

void Vrxac::layoutLines(char kind, std::string_view object) {
  const bool db2 = formKind == 'L' && databaseMethod.is("DB2.");
  recordLayoutHeading();
  formIndexEntry(trimRight(indexTitle.view()), "FILE LAYOUT");
  startLayoutState();

  layoutCollecting = 'X';
  startJljad(kind, object, "X3");
  for (; jljad.objectChanged == kBlank; readJljad()) {
    jljad.request = 'N';
    const std::string code(jljad.text().substr(0, 2));
    if (passedOver(code)) continue;
    if (lineCounter > pageLength) recordLayoutHeading();
    const bool rule = nullRule(code);
    if (!rule) {
      parserCarryOver = kBlank;
      parseDataDefinition();
    }
    if (tableDefinitionCount == 0) {
      if (!rule) recordLayoutLine();
    } else {
      const DesignFileBlock record = jljad;
      const char pushBack = jljadPushBack;
      for (;;) {
        nextTableDefinition();
        if (tableDefinitionCount == 0) break;
        if (lineCounter > pageLength) recordLayoutHeading();
        parserCarryOver = 'D';
        parseDataDefinition();
        parserCarryOver = 'D';
        recordLayoutLine();
      }
      const DesignFileBlock held = jljadHeld;
      jljad = record;
      jljadHeld = held;
      jljadPushBack = pushBack;
    }
    if (db2) {
      const std::string_view t = jljad.text();
      Text<40> line;
      if (t.substr(0, 2) == "67") {
        line.put(9, " COLUMN NAME  = ");
        line.put(25, t.substr(2, 16));
        printArea(line.view());
      } else if (rule) {
        line.put(9, " COLUMN VALUE = ");
        line.put(25, code == "*N" ? "NULL" : code == "*F" ? "NOT NULL DEFAULT" : "NOT NULL");
        printArea(line.view());
        jljad.record[1 + kKeyLength] = jljad.record[2 + kKeyLength] = kBlank;
      }
    }
  }
  layoutCollecting = kBlank;
  parserCarryOver = kBlank;
}

}  // namespace vrx::document
