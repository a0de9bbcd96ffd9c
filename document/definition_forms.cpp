// The definition forms of the object chapters: the shared steps of every
// form (object checks, page head and index entries, fields, groups, notes
// and action history), the introduction and system flow chart chapters,
// the report definition with its developers sample, and the program
// definition up to its CICS table entries (program_closing.cpp goes on).
// Inputs, screens, files and databases get the file definition page
// (file_definition.cpp).
#include <algorithm>

#include "document/site_settings.h"
#include "document/vrxac.h"

namespace vrx::document {

namespace {
std::string hint(std::string_view text) { return std::string(20, '_') + std::string(text); }
}  // namespace

// Returns true only for an object that the run's selections admit and that has a title.
// formOutside tells the two reasons for false apart: on when the program or system selection
// excludes the object, off when only the A1 title is missing. It also leaves formTitle set for the
// page heads.
bool Vrxac::formObjectChecks(bool& titleFound) {
  startJljad(formKind, formObject.view(), "A1");
  titleFound = jljad.objectChanged == kBlank;
  formTitle = titleFound ? jljad.text().substr(0, 50) : "";
  // Raised first, so that each early return below reports the object as excluded.
  formOutside = true;
  if (!wholeSystem()) {
    // Set for findNamedReference(), whose result of 0 excludes the object when the run does not
    // cover the whole system.
    namedPrograms[0] = formObject.cols(1, 5);
    if (findNamedReference() == 0) return false;
  }
  if (!systemSelection.blank()) {
    jljaf.key[0] = formKind;
    checkObjectSelected();
    if (objectSelectedFlag == kBlank) return false;
  }
  formOutside = false;
  return titleFound;
}

void Vrxac::formField(std::string_view caption, std::string_view code, std::string_view hintText,
                      char indexValues, char showTitles) {
  // The caption, prompt and both switches are rewritten for each field, so a switch turned on for
  // one does not stay on for the next. Callers that need the printed value read formFieldFirstText
  // right after this call.
  jljad.setKey(formKind, formObject.view(), code);
  formFieldCaption = caption;
  formFieldPrompt = hintText;
  fieldContentsSwitch = indexValues;
  fieldXrefSwitch = showTitles;
  printFormField();
}

void Vrxac::formGroup(std::string_view heading) {
  // Groups do not nest: a new heading replaces the old one, and endFormGroup() must follow the
  // last field, or the heading would stay set for the fields after it.
  formSubheading.clear();
  formSpacingSwitch = '1';
  formSubheading = heading;
}

void Vrxac::endFormGroup() {
  formSubheading.clear();
  formSpacingSwitch = '1';
}

void Vrxac::formIndexEntry(std::string_view t1, std::string_view t2, std::string_view t3) {
  // The third title travels in a member and is cleared afterwards, so that a later printTocMark()
  // call does not carry it along.
  tocThirdTitle = t3;
  printTocMark(t1, t2);
  tocThirdTitle.clear();
}

// The page of one object: titles, the new page and the index entries of
// its code and title under the chapter's word.
void Vrxac::formPageHead(std::string_view title, std::string_view formName) {
  const std::string name5(formObject.cols(1, 5));
  const std::string titleText(trimRight(formTitle.view()));
  setTitles(title, ". " + name5 + " - " + std::string(formTitle.view()));
  chapterPage();
  // The first ten characters give the chapter word: "PROGRAMS (" becomes "PROGRAMS" once the
  // bracket is blanked and the end trimmed. A title needs its bracket in column ten, since with an
  // earlier one part of the object code would get into the word.
  std::string word(title.substr(0, std::min<std::size_t>(10, title.size())));
  for (char& ch : word)
    if (ch == '(') ch = kBlank;
  chapterWord = word;
  const std::string codeAndTitle = name5 + " - " + titleText;
  formIndexEntry(indexTitle.view(), "OVERHEAD PAGE");
  formIndexEntry(trimRight(chapterWord.view()), "BY CODE", codeAndTitle);
  formIndexEntry(trimRight(chapterWord.view()), "BY TITLE", titleText);
  formIndexEntry(codeAndTitle);
  formIndexEntry(titleText, formName);
}

void Vrxac::formNotesAndHistory() {
  jljad.setKey(formKind, formObject.view(), "N1");
  notesBox();
  if (controlCard.col(53) != 'N') formField("ACTION HISTORY  ----<X8>", "X8");
}

// A line of a CICS table entry: a label column of 24 and a value of 66.
void Vrxac::tableEntryLine(std::string_view label, std::string_view value, int advance) {
  Text<90> line;
  // Longer labels and values are cut, so a label does not run into the value at column 25.
  line.put(1, label.substr(0, std::min<std::size_t>(24, label.size())));
  line.put(25, value.substr(0, std::min<std::size_t>(66, value.size())));
  printText(line.view(), advance);
}

void Vrxac::introductionChapter() {
  setTitles("INTRODUCTION", ". INTRODUCTION");
  // The kind and the objects switch are set only for this one preface and blanked after it,
  // because other callers, such as reportForm(), call chapterPreface() without setting them.
  prefaceKind = 'D';
  prefaceName = bookMode() ? "" : "INTRO   ";
  objectsSwitch = 'X';  // the introduction's own text records
  chapterPreface();
  objectsSwitch = kBlank;
  prefaceKind = kBlank;
}

void Vrxac::systemFlowCharts() {
  const char option = controlCard.col(14);
  // Option E or B in column 14 asks for the charts, and also brings the preface when present('E')
  // is false. Without the option, present('E') alone gives the preface and no charts.
  const bool charts = option == 'E' || option == 'B';
  if (!present('E') && !charts) return;
  setTitles("SYSTEM FLOW CHART", ". SYSTEM FLOW CHART");
  prefaceKind = 'E';
  prefaceName.clear();
  chapterPreface();
  prefaceKind = kBlank;
  if (!charts) return;
  // every program of the run, as the program chapter would list it
  startJljab('M', "", "A1");
  for (; jljab.kindEnded == kBlank; readJljab()) {
    // Requested before the tests, so that continue moves on to the next record.
    jljab.request = 'N';
    if (jljab.code() != "A1") continue;
    formKind = 'M';
    formObject = jljab.objectName();
    bool titleFound = false;
    if (!formObjectChecks(titleFound)) continue;
    // formObjectChecks() has left jljad at the title's A1 lookup, so the user name needs a start
    // of its own.
    startJljad('M', formObject.view(), "C1");
    chartUserName = jljad.objectChanged == kBlank ? jljad.text().substr(0, 12) : "";
    chartObjectName = formObject.view();
    programFlowChart();
  }
}

// --- report definition ---

void Vrxac::reportForm() {
  formKind = 'F';
  formObject = jljab.objectName();
  bool titleFound = false;
  const bool documented = formObjectChecks(titleFound);
  if (formOutside) return;  // not of this manual; without a title only the samples print
  const char trim = controlCard.col(49);
  if (documented) {
    // Cut to 31 characters, the width of columns 21 to 51 in the card image below.
    definitionDescription = formTitle.cols(1, 31);
    narrativeCardImage.putField(21, 51, definitionDescription.view());
    formPageHead("REPORTS  (" + formObject.str() + ")", "REPORT DEFINITION");
    dictionaryState = 'X';
    jljad.setKey('F', formObject.view(), "");
    printNarrative();

    screenReport = kBlank;
    formField("USERS NAME  --------<C1>", "C1", hint("(INSTALLATION STANDARD NAME)"), 'X');
    formField("FROMPGM(S)  ------------", "E1", "", ' ', 'X');
    formField("SYSTEM SELECTION(S) <X0>", "X0", hint("(SYSTEM SELECTION LIST)"));
    formField("SEQUENCE  ----------<G1>", "G1", hint("(REPORT SEQUENCE LIST)"));
    formField("CONTROL BREAKS -----<H1>", "H1", hint("(LIST OF BREAK ELEMENTS & LEV)"));
    formGroup("FORM SPECIFICATION  ----");
    formField("    FORM TYPE  -----<I2>", "I2", hint("(IDENTIFICATION OF FORM)"));
    // Has to be read before the next formField() call, as formFieldFirstText belongs to the field
    // just printed. The flag later sets the sample width to 80.
    if (formFieldFirstText.is("SCREEN")) screenReport = 'X';
    formField("    SUPPLIER  ------<I3>", "I3", hint("(SUPPLIER OF FORM)"), 'X');
    formField("    FORM NO.   -----<I4>", "I4", hint("(NUMBER OF FORM)"), 'X');
    formField("    PARTS  ---------<I5>", "I5", hint("(NUMBER OF COPIES)"));
    formField("    FORM SIZE  -----<I6>", "I6", hint("(DIMENSIONS OF FORM)"));
    endFormGroup();
    formField("UP  ----------------<J1>", "J1", hint("(COLUMNAR STRUCTURE)"));
    formField("FREQUENCY  ---------<K1>", "K1", hint("(WHEN TO PRODUCE)"));
    if (!formFieldFirstText.blank())
      formIndexEntry(trimRight(formFieldFirstText.view()), "REPORTS", trimRight(formObject.view()));
    formField("REPORT DEVICE  -----<O5>", "O5", hint("(REPORT DEVICE)"));
    formField("RECORD SIZE --------<P3>", "P3", hint("(SIZE OF REPORT LINE)"));
    formField("    EXTERNAL NAME  -<P7>", "P7", hint("(VALUE OF ID & EXTERNAL NAME)"), 'X');
    formField("SHARES FILE  -------<O1>", "O1", "", 'X');
    formGroup("MISC INFORMATION  ------");
    formField("    LINES PP  ------<S2>", "S2", hint("(LINES PER PAGE)"));
    formField("    VOLUME  --------<Q1>", "Q1", hint("(APPROX. PAGES)"));
    endFormGroup();
    formField("DISTRIBUTION  ------<M1>", "M1", hint("(LIST OF RECIPIENTS)"), 'X');
    formNotesAndHistory();
  }

  // the width of the samples
  sampleWidth = 132;
  if (screenReport == 'X') {
    sampleWidth = 80;
  } else {
    startJljad('F', formObject.view(), "P3");
    if (jljad.objectChanged == kBlank && !isBlank(jljad.text().substr(0, 4))) {
      const std::string digits(trimRight(jljad.text().substr(0, 4)));
      // Pads on the left to four digits: "80" becomes "0080" and gives 80. A text with anything
      // but digits, a leading blank included, keeps 132.
      std::string justified = std::string(4 - std::min<std::size_t>(4, digits.size()), '0') + digits;
      if (allDigits(justified)) sampleWidth = static_cast<int>(readDigits(justified));
    }
  }

  // Column 52 chooses the samples: '1' prints both kinds, '2' only the second, and anything else
  // only the developers sample, which also needs an A3 record.
  if (controlCard.col(52) != '2') {
    startJljad('F', formObject.view(), "A3");
    if (jljad.objectChanged == kBlank) {
      chapterPage();
      // This compares characters, so a blank counts as below '4' and prints the preface too.
      if (trim < '4') {
        pageStarted = 'X';
        prefaceName = "RPOSP   ";
        prefaceSubtitle = "DEVELOPERS SAMPLE";
        chapterPreface();
        pageStarted = kBlank;
      }
      developerSample();
    }
  }
  if (controlCard.col(52) == '1' || controlCard.col(52) == '2') {
    prefaceName = "RPOST   ";
    prefaceSubtitle = "TARVO SAMPLE";
    tarvoSample();
  }
  if (x3Control.view().find('F') != std::string_view::npos || x3Control.col(1) == 'A') codePrintout();
}

// Column rulers cut to the width: hundreds, tens and units.
void Vrxac::sampleRulers(int width) {
  // Held within 0 to 202, the length of the ruler strings, so that a negative width does not turn
  // into a huge unsigned number and the blanking loop starts inside the string or at its end.
  const std::size_t w = static_cast<std::size_t>(std::clamp(width, 0, 202));
  // Read downwards, the lines give the column number: column 123 shows 1, 2 and 3. The tens line
  // is blank below column 10 and the hundreds line below column 100.
  auto ruler = [&](int which) {
    std::string r(202, kBlank);
    for (std::size_t i = 0; i < 202; ++i) {
      const std::size_t col = i + 1;
      if (which == 1) r[i] = static_cast<char>('0' + col % 10);
      if (which == 2 && col >= 10) r[i] = static_cast<char>('0' + (col / 10) % 10);
      if (which == 3 && col >= 100) r[i] = col < 200 ? '1' : '2';
    }
    for (std::size_t i = w; i < 202; ++i) r[i] = kBlank;
    printText(r);
  };
  // Rulers that would be entirely blank for a narrow sample are not printed; a width of 80 gets
  // tens and units only.
  if (width > 99) ruler(3);
  if (width > 9) ruler(2);
  ruler(1);
}

// The report's own sample lines (A3) under column rulers, then its data
// derivations (A5) with the elements they name.
void Vrxac::developerSample() {
  sampleRulers(sampleWidth);
  // One sample line uses up to two records when the width is at most 133, up to three when it is
  // at most 198, and up to four beyond that.
  const std::size_t parts = 2 + (sampleWidth > 133 ? 1 : 0) + (sampleWidth > 198 ? 1 : 0);
  startJljad('F', formObject.view(), "A3");
  // Tested again after each read, since the object's records can end in the middle of a sample
  // line.
  auto inObject = [&] {
    return jljad.endStatus == "  " && jljad.kind() == 'F' && jljad.objectName() == formObject.view();
  };
  auto next = [&] {
    jljad.request = 'N';
    readJljad();
  };
  bool derivations = false;
  while (inObject()) {
    if (jljad.code() == "A3") {
      // one sample line from consecutive A3 records: 1-66, 81-146, 147-202
      Text<202> line;
      line.put(1, jljad.text().substr(0, 66));
      next();
      // The loop step reads one record ahead, so on leaving the loop jljad stands on the first
      // record not yet used. That is why the outer loop continues without another read; one more
      // would skip a record.
      for (std::size_t part = 2; part <= parts && inObject() && jljad.code() == "A3"; ++part, next()) {
        if (part == 2) line.put(81, jljad.text().substr(0, 66));
        if (part == 3) line.put(147, jljad.text().substr(0, 56));
      }
      if (lineCounter >= pageLength) chapterPage();
      printText(line.view());
      continue;
    }
    // The first record with any other code ends the sample, and the records behind it are not
    // looked at.
    if (jljad.code() != "A5") break;
    if (!derivations) {
      derivations = true;
      printText(std::string(80, '-'));
      printText("DATA DERIVATIONS FOLLOW. FORM IS (X) <FILE> 'ELEMENT'.");
      printText(std::string(80, '-'));
    }
    const std::string text(jljad.text().substr(0, 66));
    if (lineCounter >= pageLength) chapterPage();
    printText(text);
    // the element named between quotes or braces
    const std::size_t mark = text.find_first_of("'{", 5);
    if (mark != std::string::npos && mark <= 18) {
      std::string element;
      // Stops at a blank or closing mark, after 30 characters, or before index 41, whichever comes
      // first.
      for (std::size_t i = mark + 1; i < 41 && element.size() < 30; ++i) {
        if (text[i] == '\'' || text[i] == kBlank || text[i] == '}') break;
        element += text[i];
      }
      whereUsedObject = formObject.view();
      whereUsedName = element;
      whereUsedUsage = "DE";
      // registerDataName() copies both attributes into the entry; without clearing them, those of
      // an earlier data definition would be listed with this element.
      whereUsedAttribute1.clear();
      definitionAttribute2.clear();
      registerDataName();
    }
    next();
  }
}

// --- inputs, screens, files and databases ---

void Vrxac::inputForm() {
  formKind = 'I';
  formObject = jljab.objectName();
  bool titleFound = false;
  // Unlike reportForm(), this prints nothing for an object without a title.
  if (!formObjectChecks(titleFound)) return;
  setTitles("INPUTS  ( " + formObject.str() + ")", "");
  fileDefinitionPage();
}

void Vrxac::fileForm() {
  // The kind comes from the catalogue record because screens, databases and files share this form;
  // kinds other than G and L are titled as files.
  formKind = jljab.kind();
  formObject = jljab.objectName();
  bool titleFound = false;
  if (!formObjectChecks(titleFound)) return;
  const std::string_view word = formKind == 'G'   ? "SCREENS ( "
                                : formKind == 'L' ? "DATABASE ("
                                                  : "FILES   ( ";
  // Each of the three words is ten characters long, so the object code starts in the same column
  // of the title.
  setTitles(std::string(word) + formObject.str() + ")", "");
  fileDefinitionPage();
}

// --- program definition ---

void Vrxac::programForm() {
  formKind = 'M';
  formObject = jljab.objectName();
  bool titleFound = false;
  if (!formObjectChecks(titleFound)) return;
  startJljad('M', formObject.view(), "P1");
  // tpProgram() tests this value, so it must be set before the program's data items are measured.
  // A program without a P1 record blanks it, so the previous program's monitor does not carry
  // over.
  programTpMonitor = jljad.objectChanged == kBlank ? jljad.text().substr(0, 6) : "";
  startJljad('M', formObject.view(), "R2");
  // Only the presence of an R2 record counts here, not its text; the PCT entry at the end depends
  // on it.
  tpStyleSwitch = jljad.objectChanged == kBlank ? 'X' : kBlank;
  const std::string indexTitleText = "PROGRAMS (" + formObject.str() + ")";
  definitionDescription = formTitle.cols(1, 31);
  narrativeCardImage.putField(21, 51, definitionDescription.view());
  formPageHead(indexTitleText, "PROGRAM DEFINITION");
  dictionaryState = 'X';
  jljad.setKey('M', formObject.view(), "");
  printNarrative();

  const bool idms = databaseMethod.is("IDMS."), dl1 = databaseMethod.is("DL1."),
             s2k = databaseMethod.is("S2K.");
  // tpMonitor, whose values here end in a period, is a separate field from the programTpMonitor
  // loaded above: this one decides which fields the form prints, the other how data items are
  // sized.
  const bool ims = tpMonitor.is("IMS."), cics = tpMonitor.is("CICS.");
  formField("AUTHOR  ------------<T1>", "T1", hint("(SYSTEM DEVELOPER)"));
  formGroup("ENVIRONMENT");
  formField("   MACHINE  --------<U2>", "U2", hint("(TARGET MACHINE)"));
  formField("   LANGUAGE  -------<U3>", "U3", hint("(TARGET LANGUAGE)"));
  formField("   OPER SYSTEM  ----<U4>", "U4");
  endFormGroup();
  formField("USERS NAME  --------<C1>", "C1", hint("(INSTALLATION STANDARD NAME)"), 'X');
  // Taken before the next field prints. The load name is the first 8 of these 12 characters, or
  // the object's code when there is no user name.
  programUserName = formFieldFirstText.cols(1, 12);
  programLoadName = programUserName.blank() ? formObject.view() : programUserName.cols(1, 8);
  if (!programUserName.blank()) {
    const std::string value(trimRight(formFieldFirstText.view()));
    formIndexEntry(trimRight(formObject.view()), value);
    formIndexEntry(value);
  }
  formField("FREQUENCY  ---------<K1>", "K1", hint("(WHEN TO EXECUTE)"));
  if (!formFieldFirstText.blank())
    formIndexEntry(trimRight(formFieldFirstText.view()), "PROGRAMS", trimRight(formObject.view()));
  formField("PREREQUISITE  ------<V1>", "V1", hint("(PROGRAMS REQUIRED FIRST)"), ' ', 'X');
  formField("NEXT PROGRAM(S)  ---<W1>", "W1", hint("(PROGRAMS REQUIRING THIS)"), ' ', 'X');
  formField("NEXT PROGRAM LINK --<W2>", "W2", hint("(PROGRAM TO LINK TO AT EOJ)"), ' ', 'X');
  formField("SYSTEM SELECTION(S) <X0>", "X0", hint("(SYSTEM SELECTION LIST)"));
  // Codes RA and RB are captioned by database method: here as the schema and bind fields, further
  // down as the S2K process type and use.
  if (idms) {
    formField("SCHEMA SUBSCHEMA ---<RA>", "RA", hint("(SCHEMA SUBSCHEMA)"));
    formField("GENERATE BIND/READY-<RB>", "RB", hint("(YES OR NO)"));
  }
  formField("INPUT FILE(S)  -----<A2>", "A2", hint("(LIST OF READ-ONLY FILES)"), ' ', 'X');
  formField("OUTPUT FILE(S)  ----<B2>", "B2", hint("(LIST OF WRITE-ONLY FILES)"), ' ', 'X');
  formField("UPDATE FILE(S)  ----<C2>", "C2", hint("(LIST OF UPDATED FILES)"), ' ', 'X');
  formField("REPORT(S)  ---------<D2>", "D2", hint("(LIST OF REPORTS)"), ' ', 'X');
  formField("USING LIST ---------<S1>", "S1", hint("(PROCEDURE DIV USING LIST)"));
  if (dl1) {
    formGroup("DATA BASE --------------");
    formField("   PSB NAME --------<R1>", "R1", hint("(NAME ASSIGNED BY DBA)"), 'X');
    formField("   PCB STACK -------<R8>", "R8", hint("(DATABASES IN DBA'S ORDER)"));
    endFormGroup();
  }
  if (ims || cics) formGroup("PROGRAM STYLE ----------");
  // Cleared first, so that a program printed without the IMS and CICS fields does not keep the
  // transaction code of the one before it.
  transactionCode.clear();
  if (ims) formField("   OVERRIDE NSA ----<R0>", "R0", hint("(NON-SPECIFIC AREA)"));
  if (ims || cics) {
    formField("   TP STYLE  -------<R2>", "R2", hint("(STYLE OF TP PROGRAM)"));
    formField("   TRAN CODE -------<R9>", "R9", hint("(NAME OF TP TRAN CODE)"), 'X');
    transactionCode = formFieldFirstText.cols(1, 4);
  }
  const std::string mapAreaSite = docSetting("VRX_DOC_MAP_AREA_SITE", 30);
  // An empty setting leaves this field out for every installation. The field uses the same R2
  // record as TP STYLE, under another caption.
  if (!mapAreaSite.empty() && installation.is(mapAreaSite)) formField("   MAP AREA --------<R2>", "R2");
  if (s2k) {
    formField("   PROCESS TYPE ----<RA>", "RA", hint("(NO. OF LOC. FILES - USEAGE)"));
    formField("   S2K USE ---------<RB>", "RB", hint("(TYPE OF DB USE)"));
  }
  // Runs even when no heading was opened; in that case it clears a heading that is already blank
  // and sets the spacing switch.
  endFormGroup();

  if (cics && tpStyleSwitch == 'X') {
    formIndexEntry(trimRight(indexTitle.view()), "PCT");
    tableEntryLine("PCT REQUIREMENT  -------", "DFHPCT TYPE=ENTRY,", 2);
  }
  programClosingEntries();
}

}  // namespace vrx::document
