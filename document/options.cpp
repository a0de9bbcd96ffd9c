// Option cards, stored options, option validation and the OPTIONS IN
// EFFECT listing of the documentation generator.
//
// Option cards follow the control card (and come from the design's stored
// option records, object "XA010"); column 1 names the option field.
// Validation gives every option a defined value: no value stops the run.
#include "document/vrxac.h"

namespace vrx::document {

namespace {

// The value is taken into a 40-character field; a "." goes right after the
// last non-blank character unless it is one already.
template <std::size_t N>
void ensurePeriod(Text<N>& field) {
  if (field.blank()) return;
  Text<40> work(field.view());
  std::size_t last = 40;
  while (last > 0 && work.col(last) == kBlank) --last;
  if (work.col(last) != '.' && last < 40) work.setCol(last + 1, '.');
  field = work.view();
}

template <std::size_t N>
void periodsToBlanks(Text<N>& field) {
  for (char& c : field.c)
    if (c == '.') c = kBlank;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void Vrxac::applyOptionCard() {
  const char key = optionCard.col(1);
  const std::string value(optionCard.cols(2, 80));
  if (isBlank(value)) return;
  const std::string_view first = std::string_view(value).substr(0, 1);
  switch (key) {
    case 'A':
      hostComputer = value;
      break;
    case 'B':
      targetComputer = optionCard.cols(2, 31);
      countryLanguage = optionCard.cols(32, 61);
      break;
    case 'C':
      manufacturer = value;
      break;
    case 'D':
      programLanguage = value;
      break;
    case 'E':
      operatingSystem = value;
      break;
    case 'F':
      databaseMethod = value;
      break;
    case 'G':
      author = value;
      break;
    case 'H':
      installation = value;
      break;
    case 'I':
      diskType = value;
      break;
    case 'J':
      tapeType = value;
      break;
    case 'K':
      printerType = value;
      break;
    case 'L':
      textEditor = value;
      break;
    case 'M':
      commentaryLevel = first;
      break;
    case 'N':
      indentation = value;
      break;
    case 'O':
      alignment = value;
      break;
    case 'P':
      tpMonitor = value;
      break;
    case 'Q':
      pageSeparators = value;
      break;
    case 'R':
      xrefShortName = first;
      break;
    case 'S': {
      std::string v = value;
      const auto slash = v.substr(0, 72).find('/');
      if (slash != std::string::npos) {
        std::size_t end = slash + 1;
        while (end < v.size() && v[end] != kBlank) ++end;
        headerTextName = std::string_view(v).substr(slash + 1, end - slash - 1);
        std::fill(v.begin() + static_cast<std::ptrdiff_t>(slash),
                  v.begin() + static_cast<std::ptrdiff_t>(end), kBlank);
      }
      numberField = std::string_view(v).substr(0, 5);
      rightJustifyNumber();
      pageLengthOption = numberField.cols(3, 5);
      break;
    }
    case 'T':
      displayControl = first;
      break;
    case 'U':
      tocMark = value[0];
      break;
    case 'X':
      x3Control = value;
      break;
    case 'Y':
      yOption = first;
      break;
    case 'Z': {
      dictionaryControl = optionCard.cols(2, 73);
      dictionaryName = optionCard.cols(2, 21);
      if (dictionaryControl.blank()) break;
      const auto text = dictionaryControl.view();
      const auto one = text.find('/');
      const auto two = one == std::string_view::npos ? one : text.find('/', one + 1);
      if (two != std::string_view::npos) {
        dictionarySwitch1 = two + 1 < text.size() ? text[two + 1] : kBlank;
        dictionarySwitch2 = two + 2 < text.size() ? text[two + 2] : kBlank;
      }
      break;
    }
    case '1':
      compilerOptionLine1 = value;
      break;
    case '2':
      compilerOptionLine2 = value;
      break;
    case '3':
      abendSection = value;
      break;
    case '4':
      optionLine = value;
      break;
    case '5': {
      if (equalsPadded(value, "N")) {
        abendArea.putField(1, 8, "N");
        break;
      }
      // Name, then up to four USING items, separated by periods.
      abendArea.clear();
      static constexpr std::size_t kStart[] = {1, 9, 39, 69, 99};
      static constexpr std::size_t kEnd[] = {8, 38, 68, 98, 128};
      std::size_t item = 0;
      std::size_t out = kStart[0];
      for (std::size_t vp = 0; vp < 73 && vp < value.size(); ++vp) {
        const char ch = value[vp];
        if (ch == '.') {
          if (++item > 4) break;
          out = kStart[item];
          continue;
        }
        if (out <= kEnd[item]) abendArea.setCol(out++, ch);
      }
      break;
    }
    case '6':
      specialField6 = value;
      break;
    case '9':
      if (extraLine1.blank())
        extraLine1 = value;
      else
        extraLine2 = value;
      break;
    default:
      break;
  }
}

void Vrxac::loadStoredOptions() {
  startJljat('1', "XA010", "A3");
  while (jljat.objectChanged != 'X') {
    optionCard.clear();
    optionCard.put(1, jljat.text().substr(0, 66));
    applyOptionCard();
    jljat.request = 'N';
    readJljat();
  }
}

void Vrxac::countHeaderLines() {
  int count = 0;
  startJljat('1', headerTextName.view(), "A3");
  while (jljat.objectChanged != 'X') {
    if (count < 99) ++count;
    jljat.request = 'N';
    readJljat();
  }
  headerLineCount = count;
}

void Vrxac::validateOptions() {
  if (!allDigits(pageLengthOption.view()) || readDigits(pageLengthOption.view()) < 11)
    pageLengthOption = "058";
  pageLength = std::max(0, static_cast<int>(readDigits(pageLengthOption.view())) - headerLineCount);

  ensurePeriod(hostComputer);
  ensurePeriod(targetComputer);
  ensurePeriod(manufacturer);
  ensurePeriod(programLanguage);
  ensurePeriod(operatingSystem);
  ensurePeriod(databaseMethod);
  ensurePeriod(tpMonitor);
  ensurePeriod(author);
  ensurePeriod(installation);
  ensurePeriod(textEditor);
  ensurePeriod(specialField6);

  if (databaseMethod.is("DLI.")) databaseMethod = "DL1.";

  periodsToBlanks(commentaryLevel);
  periodsToBlanks(indentation);
  periodsToBlanks(alignment);
  periodsToBlanks(xrefShortName);
  periodsToBlanks(pageLengthOption);
  periodsToBlanks(displayControl);
  periodsToBlanks(x3Control);
  periodsToBlanks(yOption);
  periodsToBlanks(abendSection);

  if (!isDigit(commentaryLevel.col(1))) commentaryLevel = "0";
  if (!allDigits(indentation.view())) indentation = "04";
  if (!allDigits(alignment.view())) alignment = "00";

  struct Column {
    std::size_t col;
    std::string_view values;
    char fallback;
  };
  static constexpr Column kColumns[] = {
      {9, "YN", 'Y'},    {10, "YN", 'Y'}, {11, "01H", '0'},  {12, "YN", 'Y'},  {13, "012", '1'},
      {14, "BNEM", 'E'}, {15, "01", '0'}, {47, "MOB", 'O'},  {48, "01", '0'},  {49, "01234567", '0'},
      {50, "123", '1'},  {51, "01", '0'}, {52, "0123", '0'}, {53, "01N", '0'}, {54, "01", '0'},
      {55, "01", '0'},   {56, "01", '0'}, {58, "01", '0'},   {59, "01", '0'},
  };
  for (const auto& c : kColumns)
    if (c.values.find(controlCard.col(c.col)) == std::string_view::npos)
      controlCard.setCol(c.col, c.fallback);

  if (!displayControl.is("Y")) displayControl = "N";
  if (!yOption.is("Y")) yOption = "N";
}

void Vrxac::printOptionRow(std::string_view label, std::string_view value, std::string_view explanation) {
  const int advance = lineAdvance;
  if (lineCounter >= pageLength) chapterPage();
  Text<80> row;
  row.putField(1, 20, label);
  row.putField(21, 40, value);
  if (bookFlag != 'X' && !explanation.empty()) {
    row.setCol(42, '(');
    row.putField(43, 79, explanation);
    row.setCol(80, ')');
  }
  printText(row.view(), advance);
}

void Vrxac::printOptionsInEffect() {
  setTitles("OPTIONS IN EFFECT", ". OPTIONS IN EFFECT");
  chapterPage();
  if (controlCard.col(49) < '4') {
    prefaceName = "OPTIO   ";
    chapterPreface();
  }
  const Text<80>& cc = controlCard;
  auto pick = [](bool c, std::string_view a, std::string_view b) { return c ? a : b; };

  printOptionRow("LIBRARY  -----------", cc.cols(2, 8), "SOURCE OF NEB/GEN INPUT");
  printOptionRow("BILLING  -----------", cc.cols(12, 12),
                 pick(cc.col(12) == 'Y', "BILLING SECTION TO BE PRINTED", "NO BILLING SECTION PRINTED"));
  printOptionRow("WHERE-USED LIST  ---", cc.cols(13, 13),
                 cc.col(13) == '0'   ? "NO WHERE-USED LIST"
                 : cc.col(13) == '1' ? "STANDARD WHERE-USED LIST"
                                     : "EXTENDED WHERE-USED LIST");
  printOptionRow("FLOW CHARTS  -------", cc.cols(14, 14),
                 cc.col(14) == 'N'   ? "NO FLOW CHARTS"
                 : cc.col(14) == 'E' ? "FLOW CHARTS IN SECTION E ONLY"
                 : cc.col(14) == 'M' ? "FLOW CHARTS IN SECTION M ONLY"
                                     : "FLOW CHARTS IN SECTION E AND M");
  printOptionRow("X3-IN-PROGRAM  -----", cc.cols(15, 15),
                 pick(cc.col(15) == '1', "X3 INTERSPERSED IN PROGRAMS", "X3 NOT INTERSPERSED IN PROGRAMS"));
  printOptionRow(
      "SINGLE PROGRAM  ----", cc.cols(16, 20),
      pick(isBlank(cc.cols(16, 20)), "MANUAL IS FOR ENTIRE SYSTEM", "MANUAL IS FOR NAMED PROGRAM ONLY"));
  printOptionRow("HOST COMPUTER  -----", hostComputer.view(), "MACHINE RUNNING TARVO PROCESSORS");
  printOptionRow("TARGET COMPUTER  ---", targetComputer.view(), "MACHINE RUNNING GENERATED PROGRAMS");
  printOptionRow("LANGUAGE (TYPE)  ---", countryLanguage.view(), "COUNTY LANGUAGE");
  printOptionRow("MANUFACTURER  ------", manufacturer.view(), "MANUFACTURER OF TARGET COMPUTER");
  printOptionRow("LANGUAGE  ----------", programLanguage.view(), "PROGRAMMING LANGUAGE OF TARGET SYSTEM");
  printOptionRow("OPERATING SYSTEM  --", operatingSystem.view(), "OPERATING SYSTEM OF TARGET SYSTEM");
  printOptionRow("DATABASES  ---------", databaseMethod.view(), "DATA BASE METHODOLOGY - TARGET SYSTEM");
  printOptionRow("AUTHOR  ------------", author.view(), "AUTHOR OF TARGET SYSTEM");
  printOptionRow("INSTALLATION  ------", installation.view(), "WHERE TARGET SYSTEM IS TO BE RUN");
  printOptionRow("DISKS  -------------", diskType.view(), "PRIMARY TYPE OF DISK DRIVES AVAILABLE");
  printOptionRow("TAPES  -------------", tapeType.view(), "PRIMARY TYPE OF TAPE DRIVES AVAILABLE");
  printOptionRow("PRINTER  -----------", printerType.view(), "PRIMARY TYPE OF PRINTERS AVAILABLE");
  printOptionRow("TEXT EDITOR  -------", textEditor.view(), "TXT EDITOR USED TO CREATE TARVO INPUT");
  const char cl = commentaryLevel.col(1);
  printOptionRow("COMMENTARY LEVEL  --", commentaryLevel.view(),
                 cl == '0'   ? "ALL COMMENTS PRINTED IN PROGRAMS"
                 : cl == '1' ? "MAJOR AND USER COMMENTS IN PROGRAMS"
                 : cl == '2' ? "SEPARATORS AND USER COMMENTS IN PROGR"
                 : cl == '3' ? "USER COMMENTS ONLY IN PROGRAMS"
                             : "NO COMMENTS IN PROGRAMS");
  printOptionRow("INDENTATION  -------", indentation.view(),
                 pick(indentation.is("00"), "NO INDENTATION IN PROGRAMS", "4 LEVEL INDENTATION IN PROGRAMS"));
  printOptionRow("ALIGNMENT  ---------", alignment.view(), "ALIGNMENT IS UNCONDITIONAL");
  printOptionRow("TP MONITOR  --------", tpMonitor.view(), "TP MONITOR OF TARGET SYSTEM");
  printOptionRow("DATA DICTIONARY  ---", dictionaryControl.cols(1, 20), "DATA DICTIONARY CONTROL");
  printOptionRow("PAGE SEPARATORS  ---", pageSeparators.view(), "PAGE EJECT CHARS USED BY COMPILER");
  printOptionRow(
      "XREF SHORTNAME  ----", xrefShortName.view(),
      pick(xrefShortName.is("Y"), "SHORT NAMES ON WHERE-USED LIST", "SHORT NAMES NOT ON WHERE-USED LIST"));
  std::string length(3, '0');
  putDigits(length, pageLength);
  printOptionRow("PAGE LENGTH  -------", length, "LENGTH OF APPLICATION MANUAL PAGE");
  printOptionRow(
      "DISPLAY CONTROL  ---", displayControl.view(),
      pick(displayControl.is("Y"), "STANDARD MESSAGE FILE GENERATED", "STANDARD MESSAGE FILE NOT GENERATED"));
  printOptionRow("INDEX CONTROL  -----", std::string(1, tocMark), "CHARACTER CHOSEN FOR USER INDEXING");
  printOptionRow("X3 CONTROL  --------", x3Control.view(), "SECTIONS WHICH X3 IS PRINTED IN AM.");
  if (!abendSection.blank())
    printOptionRow("ABEND SECTION  -----", abendSection.view(), "SECTION PERFORMED ON PROGRAM ABORT");
  const bool using1 = !isBlank(abendArea.cols(9, 38));
  printOptionRow("ABEND ROUTINE  -----", std::string(abendArea.cols(1, 8)) + (using1 ? " USING" : ""),
                 "MODULE CALLED ON PROGRAM ABORT");
  for (std::size_t start : {9, 39, 69, 99})
    if (!isBlank(abendArea.cols(start, start + 29)))
      printOptionRow("", abendArea.cols(start, start + 29), "");
  printOptionRow("PROCESSING RULES  --", cc.cols(47, 47),
                 cc.col(47) == 'O'   ? "PROCESSING RULES IN SECTION O"
                 : cc.col(47) == 'M' ? "PROCESSING RULES IN SECTION M"
                                     : "PROCESSING RULES IN SECTION M AND O");
  printOptionRow("SCREEN ERROR MSG  --", cc.cols(64, 64),
                 pick(cc.col(64) == 'Y', "HIGHLIGHTED FIELDS IN ERROR", "NO MESSAGE MOVED"));
  printOptionRow("BLOCK CHARTS  ------", cc.cols(48, 48), "NOT CURRENTLY AVAILABLE");
  const char trim = cc.col(49);
  printOptionRow("TRIM MANUAL  -------", cc.cols(49, 49),
                 (trim == '0' || trim == '4')   ? "OVERHEAD AND TYPE-CODES SHOWN"
                 : (trim == '1' || trim == '5') ? "OVERHEAD AND NO TYPE-CODES SHOWN"
                 : (trim == '2' || trim == '6') ? "ACTIVE OVERHEAD AND TYPE-CODES SHOWN"
                                                : "ACTIVE OVERHEAD AND NO TYPE-CODES (TR");
  printOptionRow("SPACING  -----------", cc.cols(50, 50),
                 cc.col(50) == '1'   ? "MANUAL IS SINGLE-SPACED"
                 : cc.col(50) == '2' ? "MANUAL IS DOUBLE-SPACED"
                                     : "MANUAL IS TRIPLE-SPACED");
  printOptionRow("PROMPTING  ---------", cc.cols(51, 51),
                 pick(cc.col(51) == '0', "MANUAL IS NOT PROMPTED", "MANUAL IS PROMPTED"));
  printOptionRow("REPORT ANALYSIS  ---", cc.cols(52, 52),
                 cc.col(52) == '0'   ? "NO NEB/GEN SAMPLES PRODUCED"
                 : cc.col(52) == '2' ? "TARVO SAMPLES BUT NO A3 PRODUCED"
                 : cc.col(52) == '3' ? "DEVELOPER SAMPLES BUT NO X3 PRODUCED"
                                     : "TARVO SAMPLES ARE PRODUCED");
  printOptionRow("STATISTICS  --------", cc.cols(53, 53),
                 pick(cc.col(53) == '1', "STATISTICS WRITTEN TO JLJAS", "NO STATISTICS WRITTEN TO JLJAS"));
  printOptionRow("MANAGEMENT SUMM.  --", cc.cols(54, 54),
                 pick(cc.col(54) == '1', "MANAGEMENT SUMMARY PRODUCED", "NO MANAGEMENT SUMMARY PRODUCED"));
  printOptionRow("CAPTURE TRANS.  ----", cc.cols(55, 55),
                 pick(cc.col(55) == '0', "TRANSLATION WRITTEN TO DM.", "TRANSLATION NOT WRITTEN TO DM."));
  printOptionRow(
      "X3-IN-DIAGNOSTICS  -", cc.cols(56, 56),
      pick(cc.col(56) == '0', "X3 NOT PRINTED ON DIAGNOSTIC REPORT", "X3 PRINTED ON DIAGNOSTIC REPORT"));
  printOptionRow(
      "PRINT SG'S         -", cc.cols(58, 58),
      pick(cc.col(58) == '0', "NEB/GEN MACROS NOT PRINTED IN AM.", "NEB/GEN MACROS PRINTED IN AM."));
  printOptionRow("SECTION OPTIONS  ---", cc.cols(21, 40),
                 pick(isBlank(cc.cols(21, 46)), "ALL SECTIONS CHOSEN FOR AM.", "SECTIONS CHOSEN FOR AM."));
  if (!systemSelection.blank())
    printOptionRow("SYSTEM SELECTED  ---", systemSelection.view(), "SYSTEM CHOSEN FOR AM.");

  // "MM/DD/YY AT HH.MM.SS", a leading zero of the month shown as a space
  std::string generated = std::string(runStamp.cols(1, 8)) + " AT " + std::string(runStamp.cols(9, 10)) +
                          "." + std::string(runStamp.cols(11, 12)) + "." + std::string(runStamp.cols(13, 14));
  if (generated[0] == '0') generated[0] = kBlank;
  lineAdvance = 2;
  printOptionRow("GENERATED  ---------", generated, "DATE/TIME MANUAL WAS PRODUCED");
  printOptionRow("VERSION STAMP  -----", "10.18.16MAY 12, 1993", "DATE/TIME KOR VERSION WAS COMPILED");
}

}  // namespace vrx::document
