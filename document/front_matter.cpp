// Front matter of the manual: presence of the object kinds, the overhead
// object, the letter of a letter run, the title page, the two tables of
// contents and (through options.cpp) the options in effect.
#include "document/vrxac.h"

namespace vrx::document {

namespace {
// The position in this string equals the slot in presence: C is 0, Z is 23, 1 is 24 and 3 is 25.
// The slot arithmetic below needs consecutive codes for C to Z, as in ASCII.
constexpr std::string_view kPresenceKinds = "CDEFGHIJKLMNOPQRSTUVWXYZ13";
}  // namespace

void Vrxac::setPresenceFlags() {
  for (std::size_t i = 0; i < kPresenceKinds.size(); ++i) {
    const char kind = kPresenceKinds[i];
    // With name and code blank the read starts at the front of the kind; a blank kindEnded means
    // the kind has a record.
    startJljab(kind, "", "");
    const std::size_t slot = kind == '1' ? 24 : kind == '3' ? 25 : static_cast<std::size_t>(kind - 'C');
    presence[slot] = jljab.kindEnded == kBlank ? 'X' : kBlank;
  }
}

// Takes the next seven jljab records by position, without looking at their codes, so the caller
// must have left the reader just before the first. If the kind ends within the first six, a
// message goes out and the remaining fields keep their old values; a missing seventh is accepted
// silently.
void Vrxac::readOverhead() {
  for (int field = 1; field <= 7; ++field) {
    jljab.request = 'N';
    readJljab();
    if (jljab.kindEnded == 'X') {
      if (field == 7) break;
      message("MISSING A 1-6");
      message(std::string_view(jljab.record).substr(0, 80));
      break;
    }
    const std::string_view text = jljab.text();
    switch (field) {
      case 1:
        overheadCode = text.substr(0, 2);
        break;
      case 2:
        applicationTitle = text.substr(0, 30);
        break;
      case 3:
        overheadField3 = text.substr(0, 5);
        break;
      case 4:
        overheadField4 = text.substr(0, 10);
        break;
      case 5:
        overheadField5 = text.substr(0, 30);
        break;
      case 6:
        overheadField6 = text.substr(0, 2);
        break;
      case 7:
        overheadNumbers = text.substr(0, 10);
        break;
    }
  }
  // four numbers of 2, 2, 3 and 3 digits; one that is not numeric is 1
  static constexpr struct {
    std::size_t from, to;
    std::string_view one;
  } kNumbers[] = {{1, 2, "01"}, {3, 4, "01"}, {5, 7, "001"}, {8, 10, "001"}};
  // Runs after an early end of the loop too. For example 12XX005010 becomes 1201005010: just the
  // second number is replaced.
  for (const auto& n : kNumbers)
    if (!allDigits(overheadNumbers.cols(n.from, n.to))) overheadNumbers.putField(n.from, n.to, n.one);
}

// The letter is the Y object named in control card columns 16-20. Without its A1 record nothing is
// printed and returnCode is set.
void Vrxac::printLetter() {
  startJljab('Y', controlCard.cols(16, 20), "A1");
  if (jljab.objectChanged == 'X') {
    message("MISSING LETTER");
    returnCode = kRcEndedOnMessage;
    return;
  }
  printLetterBlocks();
  printLetterBody();
}

void Vrxac::printFrontMatter() {
  setTitles("APPLICATION MANUAL", "");
  printLine_.clear();
  chapterPage();
  Text<61> title;
  title.put(1, " TITLE:");
  title.put(9, applicationTitle.view());
  printText(title.view(), 3);
  printText("", 1);

  if (namedProgram()) printText("===== " + std::string(controlCard.cols(16, 20)) + " =====", 2);

  // Cover text: the first cover object that belongs to the selected system.
  startJljad('C', "", "");
  // Goes record by record through kind C and tests the A1 records. The scan ends at the first
  // match, so the key can then be moved to that object's A3 text. With no match the page has no
  // cover text.
  while (jljad.kindEnded != 'X') {
    if (jljad.code() == "A1") {
      bool qualifies = systemSelection.blank();
      if (!qualifies) {
        jljab.record = jljad.record;  // the membership test looks at the catalogue record
        jljaf.key[0] = 'C';
        checkObjectSelected();
        qualifies = objectSelectedFlag == 'X';
      }
      if (qualifies) {
        jljad.setKey('C', jljad.objectName(), "A3");
        textBlock();
        break;
      }
    }
    jljad.request = 'N';
    readJljad();
  }

  // In book mode the title page is all; both tables of contents and the options are left out.
  if (bookMode()) return;

  if (!isBlank(controlCard.cols(16, 20)) || !systemSelection.blank()) {
    // When both names are given, the one on the control card wins.
    const std::string name(isBlank(controlCard.cols(16, 20)) ? systemSelection.view()
                                                             : controlCard.cols(16, 20));
    printText("===== " + name + " =====", 2);
  }

  printShortContents();
  printOptionsInEffect();
  printDetailedContents();
}

void Vrxac::printShortContents() {
  setTitles("TABLE OF CONTENTS", ". TABLE OF CONTENTS");
  chapterPage();
  // Column 49 is also the trim option of printFormField(). Values from 4 up drop the preface; a
  // blank sorts below 4 in ASCII and keeps it.
  if (controlCard.col(49) < '4') {
    prefaceName = "TOFC";
    chapterPreface();
  }
  printText("TABLE OF CONTENTS", 1);

  auto chapter = [&](char letter, bool presentToo) {
    return selected(letter) && (!presentToo || present(letter));
  };
  const bool whole = wholeSystem();
  const bool ibm = manufacturer.is("IBM.");
  struct Entry {
    std::string_view title;
    bool printed;
  };
  // The conditions are worked out while the table is built, before the first line prints. At most
  // one of the two section VI titles can hold, since column 13 has one value, and at most one of
  // the two section XI titles, since ibm picks between them.
  const Entry upToXi[] = {
      {"INTRODUCTION", whole && chapter('D', true)},
      {"SYSTEM FLOW CHARTS", whole && chapter('E', true)},
      {"TARVO MACROS ", whole && controlCard.col(58) == '1' && selected('B')},
      {"SECTION I.    REPORTS", chapter('F', true)},
      {"SECTION II.   SCREENS", chapter('G', true)},
      {"SECTION III.  INPUTS", chapter('I', true)},
      {"SECTION IV.   FILES", chapter('K', true)},
      {"SECTION V.    DATABASES", chapter('L', true)},
      {"SECTION VI.   EXTENDED WHERE-USED LIST", controlCard.col(13) == '2'},
      {"SECTION VI.   WHERE-USED LIST", controlCard.col(13) == '1'},
      {"SECTION VII.  PROGRAMS", chapter('M', true)},
      {"SECTION VIII. PROCESSING RULES", chapter('O', true)},
      {"SECTION IX.   OPERATOR INSTRUCTIONS", chapter('P', true)},
      {"SECTION X.    KEYIN INSTRUCTIONS", chapter('Q', true)},
      {"SECTION XI.   JOB CONTROL (JCL)", chapter('R', true) && ibm},
      {"SECTION XI.   WORK FLOW (WFL)", chapter('R', true) && !ibm},
  };
  for (const auto& e : upToXi)
    if (e.printed) printText(e.title);
  // For a named program the table ends with section XI; even the status report and index lines,
  // which have no condition of their own, are dropped.
  if (namedProgram()) return;
  const Entry rest[] = {
      {"GLOSSARY", chapter('T', true)},
      {"REFERENCES", chapter('U', true)},
      {"NOTES", chapter('V', true)},
      {"BILLING", billingFlag == 'Y'},
      {"APPENDICES", chapter('S', true)},
      {"SECTION XII.  TASK LIST", chapter('W', true)},
      {"SECTION XIII. DATA DICTIONARY", chapter('Z', true)},
      {"MAINTENANCE LOG", chapter('X', true)},
      {"MISCELLANEOUS INFORMATION", chapter('Y', true)},
      {"STATUS REPORT", true},
      {"SCHEDULING", controlCard.col(11) == '1'},
      {"MANAGEMENT INFORMATION", controlCard.col(54) != '0'},
      {"INDEX", true},
      {"STATISTICS", controlCard.col(53) == '1'},
  };
  for (const auto& e : rest)
    if (e.printed) printText(e.title);
}

void Vrxac::printDetailedContents() {
  setTitles("TABLE OF CONTENTS", "      . TABLE OF CONTENTS");
  chapterPage();
  if (controlCard.col(49) < '4') {
    prefaceName = "MAJOR   ";
    chapterPreface();
  }
  const bool ibm = manufacturer.is("IBM.");
  // kind ' ' = the where-used line, which lists nothing and needs no kind
  struct Entry {
    std::string_view title;
    char kind;
    bool listed;
  };
  const Entry upToXi[] = {
      {"SECTION I.   - REPORTS", 'F', true},
      {"SECTION II.  - SCREENS", 'G', true},
      {"SECTION III.  - INPUTS", 'I', true},
      {"SECTION IV.   - FILES", 'K', true},
      {"SECTION V.   - DATABASES", 'L', true},
      {"SECTION VI.   - WHERE-USED LIST", ' ', false},
      {"SECTION VII.  - PROGRAMS", 'M', true},
      {"SECTION VIII. - PROCESSING RULES", 'O', true},
      {"SECTION IX.   - OPERATOR INSTRUCTIONS", 'P', true},
      {"SECTION X.    - KEYIN INSTRUCTIONS", 'Q', true},
      {ibm ? "SECTION XI.   - JOB CONTROL (JCL)" : "SECTION XI.   - WORK FLOW (WFL)", 'R', true},
  };
  // Glossary, references and notes get a title line without an index below it.
  const Entry rest[] = {
      {"GLOSSARY", 'T', false},
      {"REFERENCES", 'U', false},
      {"NOTES", 'V', false},
      {"APPENDICES", 'S', true},
      {"SECTION XII.   - TASK LIST", 'W', true},
      {"SECTION XIII.  - DATA DICTIONARY", 'Z', true},
  };
  auto print = [&](const Entry& e) {
    // Column 13 decides the where-used line: 1 and 2, which give different titles in the short
    // table, share one title here.
    const bool wanted = e.kind == ' ' ? controlCard.col(13) != '0' : selected(e.kind) && present(e.kind);
    if (!wanted) return;
    // Checked before the heading prints, so that a heading does not start on a full page.
    if (lineCounter >= pageLength) chapterPage();
    if (e.listed) extraSpacing = 1;
    printText(e.title, 2);
    // Unlisted titles leave before jljad is touched, so the blank kind never becomes a key.
    if (!e.listed) return;
    // The key holds the kind alone, so the index starts at the front of that kind. F, G, I, K, L
    // and M then go by entries, the other listed kinds, such as O and R, by catalogue.
    jljad.setKey(e.kind, "", "");
    if (std::string_view("FGIKLM").find(e.kind) != std::string_view::npos)
      chapterIndexByEntries();
    else
      chapterIndexByCatalogue();
  };
  for (const auto& e : upToXi) print(e);
  if (namedProgram()) return;
  for (const auto& e : rest) print(e);
}

}  // namespace vrx::document
