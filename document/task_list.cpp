// Section XII, the task list: the index of the tasks, then a page per task
// with its narrative, discussion and task form. At the time-report site
// the tasks' time fields print too (each task's entries on a page of their
// own), the site's own task shows its hours against its budget, and the
// chapter ends with the time reporting summary.
#include <cstdlib>

#include "document/site_settings.h"
#include "document/vrxac.h"

namespace vrx::document {

namespace {
// Twenty underscores to write on, followed by the parenthesised instruction; the result is handed
// to formField as its fill-in hint.
std::string hint(std::string_view text) { return std::string(20, '_') + std::string(text); }
constexpr std::string_view kTimePrompt = "______________(HOURS,DATE,INTIALS)";
constexpr int kDefaultBudgetHours = 960;

// VRX_DOC_BUDGET_HOURS: the site task's budget, three digits.
int budgetHours() {
  // docSetting gives an empty string when the variable is unset, blank or longer than three
  // characters, so "1200" or "9x" falls back to 960 while "80" is taken as 80.
  const std::string v = docSetting("VRX_DOC_BUDGET_HOURS", 3);
  return !v.empty() && allDigits(v) ? static_cast<int>(readDigits(v)) : kDefaultBudgetHours;
}
}  // namespace

// Walks the kind "W" records of the catalogue and hands each "A1" record that passes the selection
// to taskPage. The formKind, formObject and formTitle it sets are the state taskPage and the form
// routines work from.
void Vrxac::taskListChapter() {
  if (!wholeSystem()) return;
  setTitles("TASK LIST", "SECTION XII. -  TASK LIST");
  chapterPage();
  formIndexEntry("TASK LIST", "INDEX");
  if (controlCard.col(49) == '4') {
    pageStarted = 'X';
    prefaceName = "TASKS   ";
    chapterPreface();
    pageStarted = kBlank;
  }
  jljad.setKey('W', "", "");
  chapterIndexByCatalogue();

  const bool timeReporting = timeReportingSite();
  startJljab('W', "", "");
  for (; jljab.kindEnded == kBlank; readJljab()) {
    // Set ahead of both continue statements so that the loop's readJljab asks for the next record,
    // whichever way the body is left.
    jljab.request = 'N';
    if (jljab.code() != "A1") continue;
    bool selectedTask = true;
    // A task outside the selection is still visited at the time-report site, because its hours
    // belong in the summary; elsewhere it is skipped.
    if (!systemSelection.blank()) {
      jljaf.key[0] = 'W';
      checkObjectSelected();
      selectedTask = objectSelectedFlag != kBlank;
      if (!selectedTask && !timeReporting) continue;
    }
    formKind = 'W';
    formObject = jljab.objectName();
    startJljad('W', formObject.view(), "A1");
    if (jljad.objectChanged != kBlank) return;  // the chapter ends here, without its summary
    formTitle = jljad.text().substr(0, 50);
    taskPage(selectedTask);
  }
  heading.clear();
  message("RAX-SUMMARY");
  // The test leaves the sort out when JLJAH is not open for output.
  if (jljah.openSwitch == '1' && jljah.openMode == 'O') sortJljahRecords();
}

// With selectedTask false only the time fields are handled: no page head, index entries, form or
// notes.
void Vrxac::taskPage(bool selectedTask) {
  const std::string name5(formObject.cols(1, 5));
  const std::string titleText(trimRight(formTitle.view()));
  const bool timeReporting = timeReportingSite();
  if (selectedTask) {
    setTitles("TASKS (   " + formObject.str() + ")", ". " + name5 + " - " + formTitle.str());
    chapterPage();
    const std::string codeAndTitle = name5 + " - " + titleText;
    formIndexEntry("TASK LIST", "BY CODE", codeAndTitle);
    if (!titleText.empty()) {
      formIndexEntry("TASK LIST", "BY TITLE", titleText);
      formIndexEntry(codeAndTitle);
      formIndexEntry(titleText, "TASK LIST");
    }
    jljad.setKey('W', formObject.view(), "");
    printNarrative();
    // The odd styles 1, 3, 5 and 7 print the caption without its record code <A3>.
    const char trim = controlCard.col(49);
    extraSpacing = 1;
    printText(trim == '1' || trim == '3' || trim == '5' || trim == '7' ? "DISCUSSION  ------------"
                                                                       : "DISCUSSION  --------<A3>",
              2);
    // textBlock prints the text of the jljad key, so the key must name the discussion record
    // before the call.
    jljad.setKey('W', formObject.view(), "A3");
    textBlock();

    formField("SYSTEM SELECTION(S) <X0>", "X0", hint("(SYSTEM SELECTION LIST)"));
    // The 'X' switches on index values for this field, as it does for the assignments below.
    formField("REQUESTED BY -------<C3>", "C3", hint("(PERSONS REQUESTING)"), 'X');
    formField("ASSIGNED TO  -------<C1>", "C1", hint("(LIST OF ASSIGNMENTS)"), 'X');
    formField("PREREQUISITE(S)  ---<E1>", "E1", hint("(ASSIGNMENTS FIRST)"));
    formField("NEXT TASK(S)  ------<F1>", "F1", hint("(ASSIGNMENTS AFTER)"));
    formField("ESTIMATED TIME  ----<G1>", "G1", hint("(TO COMPLETE ASSIGNMENT)"));
    formField("START DATE  --------<H1>", "H1", hint("(FOR THIS ASSIGNMENT)"));
    formField("END DATE   ---------<H2>", "H2", hint("(FOR THIS ASSIGNMENT)"));
    formField("ACTUAL END  --------<H3>", "H3", hint("(FOR THIS ASSIGNMENT)"));
    formField("RESOURCES  ---------<J1>", "J1", hint("(NEEDED FOR ASSIGNMENT)"));
  }

  if (timeReporting) {
    bool hasTime = false;
    // Probes the three time codes first, so that a task without an entry gets no time captions at
    // all.
    for (std::string_view code : {"T1", "T2", "T3"}) {
      startJljad('W', formObject.view(), code);
      hasTime = hasTime || jljad.objectChanged == kBlank;
    }
    if (hasTime) {
      // a selected task's entries start on a page of their own
      timeHeadingDone = selectedTask ? '0' : '1';
      // timeEntryCapture copies the first 39 characters of objectTitle into each time record, so
      // the title must be in place before the time fields are printed.
      objectTitle = formTitle.view();
      formField(" DESIGN ------------<T1>", "T1", kTimePrompt);
      formField(" DEV./TEST----------<T2>", "T2", kTimePrompt);
      formField(" MAINT./MISC.-------<T3>", "T3", kTimePrompt);
      if (siteTask(formObject.view())) {
        // Kept to four digits to fit the field at column 76: 920 hours against a budget of 960
        // give 40.
        const int remaining = std::abs(budgetHours() - siteTaskHours) % 10000;
        Text<109> line;
        line.put(1, "  TOTAL HOURS TO DATE  ");
        line.put(24, zeroSuppressed(siteTaskHours, 4));
        line.put(28, " REMAINING ");
        line.put(39, formObject.cols(1, 2));
        line.put(41, " SITE-SPECIFIC MODIFICATION HOURS  ");
        line.put(76, zeroSuppressed(remaining, 4));
        printArea("");
        printArea(line.view());
      }
    }
  }
  if (!selectedTask) return;
  formNotesAndHistory();
}

}  // namespace vrx::document
