// One captioned field of a documentation form.
//
// A field is the object's JLJAD records of one record code: the caption
// (24 characters, the code in angle brackets in columns 21-24) with the
// first text line from column 25, then the further lines under blank
// captions. A field without records shows its default or its fill-in
// prompt, or is left out, as the trim option says. Some field kinds are
// converted before they print (field_values.cpp), and the lines of a
// task's time fields are captured for the time report (time_entries.cpp).
#include "document/vrxac.h"

namespace vrx::document {

namespace {
bool timeField(std::string_view code) { return code == "T1" || code == "T2" || code == "T3"; }
// an hours line nobody filled in: hours "000" or the initials' underscores
bool emptyTimeTemplate(std::string_view value) {
  return value.substr(0, 3) == "000" || value.substr(13, 2) == "__";
}
}  // namespace

bool Vrxac::contentsMarkerLine() const {
  const std::string_view text = jljad.text().substr(0, 66);
  return tocMark != kBlank && text[0] == tocMark && isBlank(text.substr(1));
}

void Vrxac::printFieldLine() {
  printLine_.clear();
  printLine_.put(1, fieldLine.view());
  printLine();
}

void Vrxac::contentsFromField() {
  if (isBlank(jljad.text().substr(0, 66)) || contentsMarkerLine()) return;
  printLine_.clear();
  printLine_.setCol(1, tocMark);
  tocTitle = jljad.text().substr(0, 50);
  tocSubtitle.clear();
  printSuppression = 'X';
  printLine();
  printSuppression = kBlank;
}

void Vrxac::printFormField() {
  if (lineCounter >= pageLength) chapterPage();

  const std::string code(jljad.keyCode());
  if (tpMonitor.is("IMS.") && (code == "OP" || code == "OU" || code == "PY") && formFieldDefault.blank()) {
    formFieldDefault = formFieldPrompt.view();
    formFieldPrompt.clear();
  }
  if (controlCard.col(51) == '1' && formFieldDefault.blank()) {
    formFieldDefault = formFieldPrompt.view();
    formFieldPrompt.clear();
  }
  const char trim = controlCard.col(49);
  if (trim == '1' || trim == '3' || trim == '5' || trim == '7') formFieldCaption.put(21, "----");

  // the group's heading before the field's first printed line
  auto subheading = [&] {
    if (!formSubheading.blank()) {
      printText(formSubheading.view(), 2);
      formSubheading.clear();
      formSpacingSwitch = '2';
    }
    if (formSpacingSwitch != '2') lineAdvance = 2;
  };
  // a line of the contents marker alone prints nothing and makes no entry
  auto markerLine = [&] {
    tocTitle.clear();
    tocSubtitle.clear();
    printLine_.clear();
    printLine_.setCol(1, tocMark);
    printSuppression = 'X';
    printLine();
    printSuppression = kBlank;
  };
  auto finish = [&] {
    skipBlankLinesSwitch = fieldXrefSwitch = fieldContentsSwitch = kBlank;
    formFieldDefault.clear();
  };

  fieldLine.clear();
  formFieldFirstText.clear();
  startJljad(jljad.keyKind(), std::string(jljad.keyName()), code);
  if (jljad.codeChanged != kBlank) {
    if (trim == '2' || trim == '3' || trim == '6' || (trim == '7' && formFieldDefault.blank())) {
      finish();
      return;
    }
    subheading();
    fieldLine.put(1, formFieldCaption.view());
    fieldLine.put(25, formFieldDefault.view());
    printFieldLine();
    finish();
    return;
  }

  // the first line
  formFieldDefault.clear();
  formFieldFirstText = jljad.text().substr(0, 60);
  subheading();
  fieldValue = jljad.text().substr(0, 66);
  elementFieldValue();
  actionStampValue();
  db2DatabaseLines(true);
  const bool time = timeField(jljad.code());
  const bool emptyTemplate = time && emptyTimeTemplate(fieldValue.view());
  if (time && !emptyTemplate) {
    if (timeReportingSite() && jljad.kind() == 'W' && timeHeadingDone == '0') timeReportingHeadline();
    if (jljad.kind() == 'W') timeEntryCapture();
  }
  if (fieldXrefSwitch == 'X' && !(time && (emptyTemplate || jljad.kind() == 'W')))
    referencedObjectTitle(true);

  if (fieldContentsSwitch == 'X') contentsFromField();
  if (contentsMarkerLine()) {
    markerLine();
  } else {
    fieldLine.put(1, formFieldCaption.view());
    fieldLine.put(25, fieldValue.view());
    if (!emptyTimeTemplate(fieldValue.view())) printFieldLine();
  }

  // the further lines: only the object kind and the record code end them
  jljad.request = 'N';
  for (;;) {
    readJljad();
    if (jljad.codeChanged != kBlank) break;
    if (skipBlankLinesSwitch == 'X' && isBlank(jljad.text().substr(0, 2))) continue;
    if (fieldContentsSwitch == 'X') contentsFromField();
    if (contentsMarkerLine()) {
      markerLine();
      continue;
    }
    if (lineCounter >= pageLength) chapterPage();
    fieldValue = jljad.text().substr(0, 66);
    if (fieldXrefSwitch == 'X') referencedObjectTitle(false);
    fieldLine.clear();
    const bool db2 = jljad.code() == "C1" && jljad.kind() == 'L' && databaseMethod.is("DB2.");
    if (db2) {
      db2DatabaseLines(false);
      fieldLine.put(1, formFieldCaption.view());
    }
    if (timeField(code)) {
      if (emptyTimeTemplate(fieldValue.view())) continue;
      if (timeReportingSite() && timeHeadingDone == '0') timeReportingHeadline();
      if (timeReportingSite() && jljab.kind() == 'W') timeEntryCapture();
    }
    fieldLine.put(25, fieldValue.view());
    printFieldLine();
  }
  finish();
}

}  // namespace vrx::document
