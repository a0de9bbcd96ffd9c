// Sections VIII to XI of the manual: processing rules, operator
// instructions, keyin instructions and job control. Each chapter has an
// index page, then a page per object with its narrative, a short form and
// its discussion text; a job also gets its job-control fields and the job
// control generated for it.
#include "document/vrxac.h"

namespace vrx::document {

namespace {
std::string hint(std::string_view text) { return std::string(20, '_') + std::string(text); }

struct RuleChapter {
  char kind;
  std::string_view title, head, label, textKey, objectPrefix;
};

constexpr RuleChapter kRuleChapters[] = {
    {'O', "PROCESSING RULES INDEX", "SECTION VIII. - PROCESSING RULES INDEX", "PROCESSING RULES", "PRULE   ",
     "PROCESSING RULES ("},
    {'P', "OPER. INST. INDEX", "SECTION IX.  - OPER. INST.", "OPERATOR INSTRUCTIONS", "ORULE   ",
     "OPER. INST. ("},
    {'Q', "KEYIN INST. INDEX", "SECTION X.    - KEYIN INST.", "KEYIN INSTRUCTIONS", "KRULE   ",
     "KEYIN INST. ("},
    {'R', "JOB CONTROL INDEX", "SECTION XI. - JOB CONTROL", "JOB CONTROL", "JCL     ", "JOB CONTROL ("},
};

const RuleChapter& ruleChapterOf(char kind) {
  for (const auto& c : kRuleChapters)
    if (c.kind == kind) return c;
  return kRuleChapters[0];
}
}  // namespace

void Vrxac::processingRulesChapter() { ruleChapter('O'); }
void Vrxac::operatorInstructionsChapter() { ruleChapter('P'); }
void Vrxac::keyinInstructionsChapter() { ruleChapter('Q'); }
void Vrxac::jobControlChapter() { ruleChapter('R'); }

bool Vrxac::recordCodesShown() const {
  const char trim = controlCard.col(49);
  return trim == '0' || trim == '2' || trim == '4' || trim == '6';
}

void Vrxac::discussionHeading() {
  extraSpacing = 1;
  printText(recordCodesShown() ? "DISCUSSION  --------<A3>" : "DISCUSSION  ------------", 2);
}

void Vrxac::ruleChapter(char kind) {
  const RuleChapter& c = ruleChapterOf(kind);
  setTitles(c.title, c.head);
  chapterPage();
  formIndexEntry(c.label, "INDEX");
  if (controlCard.col(49) < '4') {
    pageStarted = 'X';
    prefaceName = c.textKey;
    chapterPreface();
    pageStarted = kBlank;
  }
  jljad.setKey(kind, "", "");
  chapterIndexByCatalogue();

  startJljab(kind, "", "");
  for (; jljab.kindEnded == kBlank; readJljab()) {
    jljab.request = 'N';
    if (jljab.code() != "A1") continue;
    if (kind != 'R' && namedProgram()) {
      namedPrograms[0] = jljab.objectName().substr(0, 5);
      if (findNamedReference() == 0) continue;
    }
    if (!systemSelection.blank()) {
      jljaf.key[0] = kind;
      checkObjectSelected();
      if (objectSelectedFlag == kBlank) continue;
    }
    formKind = kind;
    formObject = jljab.objectName();
    ruleObjectPage(kind);
  }
}

void Vrxac::ruleObjectPage(char kind) {
  const RuleChapter& c = ruleChapterOf(kind);
  const std::string name(formObject.view());
  fetchObjectTitle();
  formTitle = jljad.text().substr(0, 49);
  const std::string name5(formObject.cols(1, 5));
  const std::string titleText(trimRight(formTitle.view()));
  setTitles(std::string(c.objectPrefix) + name + ")", ". " + name5 + " - " + formTitle.str());
  chapterPage();

  const std::string label(c.label);
  const std::string codeAndTitle = name5 + " - " + titleText;
  formIndexEntry(label, "BY CODE", codeAndTitle);
  if (kind == 'O' || !titleText.empty()) {
    formIndexEntry(label, "BY TITLE", titleText);
    formIndexEntry(titleText, label);
    formIndexEntry(codeAndTitle);
  }

  // the narrative: the first "B1" of the object's name under the kinds
  // F, G, I, K, L, M, R (nothing at all when there is none); a job without
  // a "B1" of its own gets its description on its own key
  bool ownNarrative = true;
  if (kind == 'R') {
    startJljad(kind, name, "B1");
    ownNarrative = jljad.objectChanged == kBlank;
  }
  if (ownNarrative) {
    printObjectNarrative();
  } else {
    jljad.setKey(kind, name, "");
    printNarrative();
  }

  formField("SYSTEM SELECTION(S) <X0>", "X0", hint("(SYSTEM SELECTION LIST)"));
  if (kind == 'R') {
    formField("JOBS/PGMS USED  ----<E1>", "E1", hint("(LIST OF COMPONENT PROGRAMS)  "), ' ', 'X');
    formField("JOBS USED BY  ------<F1>", "F1", hint("(AUTOMATIC)"));
    formField("JOBLIB(S)  ---------<H1>", "H1");
    formField("STEPLIB(S)  --------<H2>", "H2");
    formField("SYSOUT  ------------<H3>", "H3");
  }
  if (controlCard.col(53) != 'N') formField("ACTION HISTORY  ----<X8>", "X8");

  bool discussion = true;
  if (kind == 'R') {
    startJljad(kind, name, "A3");
    discussion = jljad.objectChanged == kBlank;
  }
  if (discussion) {
    discussionHeading();
    jljad.setKey(kind, name, "A3");
    textBlock();
  }
  if (kind == 'R') generatedJobControl();
}

}  // namespace vrx::document
