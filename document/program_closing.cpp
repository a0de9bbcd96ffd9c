// The closing entries of the program definition: the rest of the CICS
// table entries of a transaction program (end of the PCT entry, the PPT
// entry), the INTERNAL SORTS group, notes and action history, then as the
// options ask the flow chart, the processing rule of the program's name
// and the code printout.
#include "document/vrxac.h"

namespace vrx::document {

namespace {
std::string hint(std::string_view text) { return std::string(20, '_') + std::string(text); }

std::string withComma(std::string value, std::size_t from) {
  value.resize(66, kBlank);
  for (std::size_t i = from - 1; i < value.size(); ++i)
    if (value[i] == kBlank) {
      value[i] = ',';
      break;
    }
  return value;
}

struct SortField {
  std::string_view caption;
  std::string_view codes[4];
  std::string_view hintText;
  char indexValues, showTitles;
};
constexpr SortField kSortFields[] = {
    {"   SORT NAME -------", {"H2", "HB", "HK", "HS"}, "(SORT NAME OF FORM AASYY)", 'X', ' '},
    {"   INPUT PROC ------", {"H3", "HC", "HL", "HT"}, "(SORT INPUT SECTION(S))", ' ', ' '},
    {"   USING FILE ------", {"H4", "HD", "HM", "HU"}, "(SORT INPUT FILE)", ' ', ' '},
    {"   OUTPUT PROC -----", {"H5", "HE", "HN", "HV"}, "(SORT OUTPUT SECTION(S))", ' ', ' '},
    {"   GIVING FILE -----", {"H6", "HF", "HO", "HW"}, "(SORT OUTPUT FILE)", ' ', ' '},
    {"   SORT FIELDS -----", {"H8", "HH", "HQ", "HY"}, "(MAJOR TO MINOR SORT FIELDS)  ", ' ', ' '},
    {"   SORT RECORD -----", {"H9", "HI", "HR", "HZ"}, "(FILE FORMAT FOR SORT)", ' ', 'X'},
};
}  // namespace

void Vrxac::programClosingEntries() {
  if (tpMonitor.is("CICS.") && tpStyleSwitch == 'X') {
    tableEntryLine("", withComma("TRANSID=" + transactionCode.str(), 1));
    tableEntryLine("", "PROGRAM=" + programLoadName.str());
    const std::string title(trimRight(indexTitle.view()));
    formIndexEntry(title, "PPT");
    formIndexEntry("PPT", title);
    tableEntryLine("PPT REQUIREMENT  -------", "DFHPPT TYPE=ENTRY,", 2);
    tableEntryLine("", withComma("PROGRAM=" + programLoadName.str(), 1));
    tableEntryLine("", "PGMLANG=COBOL");
  }
  internalSorts();
  formNotesAndHistory();

  const char flowCharts = controlCard.col(14);
  if (flowCharts == 'M' || flowCharts == 'B') {
    chartObjectName = formObject.view();
    chartUserName = programUserName.view();  // the caption: this program's own C1 name
    programFlowChart();
  }
  // column 48 "1" asks for the block chart, which prints nothing

  const char rules = controlCard.col(47);
  if (rules == 'M' || rules == 'B') {
    startJljad('O', formObject.view(), "A1");
    if (jljad.objectChanged == kBlank) {
      extraSpacing = 1;
      printText("PROCESSING RULES  ----------", 2);
      jljad.setKey('O', formObject.view(), "A3");
      textBlock();
    }
    jljad.setKey('M', formObject.view(), "");
  }
  if (x3Control.col(1) == 'A' || x3Control.view().find('M') != std::string_view::npos) codePrintout();
}

void Vrxac::internalSorts() {
  formGroup("INTERNAL SORTS ---------");
  for (int sort = 0; sort < 4; ++sort) {
    if (sort > 0) {
      startJljad('M', formObject.view(), kSortFields[0].codes[sort]);
      if (jljad.objectChanged != kBlank) continue;
    }
    for (const auto& f : kSortFields) {
      const std::string code(f.codes[sort]);
      const std::string caption = std::string(f.caption) + "<" + code + ">";
      formField(caption, code, sort == 0 ? hint(f.hintText) : std::string(), f.indexValues, f.showTitles);
    }
  }
  endFormGroup();
}

}  // namespace vrx::document
