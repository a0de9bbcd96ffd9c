// VKWEX: the statement that passes control to another program: CALL of a
// literal name ("CA" and every code not listed), CALL of a program named by
// a data item ("CD"), ENTRY ("EP") and CANCEL ("CN"). In a CICS online
// program a CALL becomes EXEC CICS LINK (not for CBLTDLI, not for ENTRY).
// The USING list continues on the statement records that follow: a record
// with a blank code carries up to two parameters (text 3-32 and 33-66);
// each parameter is one line one level deeper, the last one held back so
// that it takes the statement's end character.
#include <string>

#include "common/name_word.h"
#include "common/records.h"
#include "common/sentence_state.h"
#include "statements/line_writer.h"

namespace vrx {

namespace {

constexpr std::size_t kSqueezeLength = 150;
constexpr std::size_t kCallLineHalf = 30;
constexpr uint32_t kEndPosition = 61;  // CALL-STATEMENT: the end character after 60 of text

bool sentenceEndCode(std::string_view code) { return code == "ES" || code == "SC" || code == "PG"; }

}  // namespace

class VKWEX final : public LineWriter {
 protected:
  void run() override;

 private:
  void link();
  void callText(std::string_view code);
  void usingList();
  void takeParameters(std::string_view first, std::string_view second);
  void endOfList();
  void putCallStatement(std::string_view text);
  void cancel();

  // The text of the statement record VKV0C delivered; false at the end of
  // the group.
  bool delivered(std::string& text) const;

  std::string callWork_;                      // the filled CALL or ENTRY text
  std::string pendingParameter_;              // PENDING-PARAMETER (40)
  std::string commareaTemplate_;              // COMMAREA-TEMPLATE (31)
  std::string endingCode_;                    // code of the record that ended the list
  bool usingStarted_ = false;                 // USING-STARTED-SW
  bool keywordParameter_ = false;             // KEYWORD-PARAMETER-SW: OPERAND-2 is the first parameter
  char savedLevel_ = '2';                     // SAVED-INDENT-LEVEL
};

void VKWEX::run() {
  lk().clear(SUBSCRIPT_JOIN_AREA);  // CALL-STATEMENT
  lk().clear(CALL_LINE);
  const std::string code(lk().text(STATEMENT_CODE));
  if (code == "CN") {
    cancel();
    closeSentenceWhenEnded(lk());
    return;
  }
  usingStarted_ = false;
  keywordParameter_ = false;
  pendingParameter_.clear();
  savedLevel_ = lk().ch(LINE_AREA_CODE);
  // LINKED-PROGRAM-SW "L": the program is itself a LINK target.
  commareaTemplate_ = lk().ch(LOCATE_MODE_SW) == 'L' ? "COMMAREA(DFHCOMMAREA)" : "COMMAREA(%-WHAT-TO-PASS)";

  if (lk().ch(TP_PROGRAM_SW) == 'X' && lk().is(TP_MONITOR_OPTION, "CICS.") &&
      !lk().is(STATEMENT_OPERAND_1, "CBLTDLI") && code != "EP") {  // ONLINE-SW, CALLED-NAME
    link();
    return;
  }

  callText(code);
  usingList();

  if (sentenceEndCode(endingCode_)) lk().set(SENTENCE_END, '.');
  bool cancelAfter = false;
  if (code == "CD" && lk().is(TP_MONITOR_OPTION, "IMS.") && lk().ch(TP_PROGRAM_SW) == 'X') {
    // The call line without the end character; the CANCEL (when asked)
    // carries it.
    lk().set(TEXT_WORK, lk().text(CALL_LINE));
    lk().set(LINE_SOURCE_SW, 'J');
    putLine();
    cancelAfter = !lk().blank(CANCEL_AFTER_CALL_SW);
  } else {
    putCallStatement(lk().text(CALL_LINE));
  }
  if (cancelAfter) cancel();
  closeSentenceWhenEnded(lk());
  call("VKV0D         ");
  lk().set(LINE_AREA_CODE, savedLevel_);
}

// EXEC CICS LINK: program, COMMAREA and LENGTH one level deeper.
void VKWEX::link() {
  putText("EXEC CICS LINK");
  stepLevel(+1);
  putWithOperand("PROGRAM(!%!)", lk().text(STATEMENT_OPERAND_1));
  if (lk().blank(OPERAND_2)) {
    putWithOperand(commareaTemplate_, lk().text(WNAME_PREFIX));
  } else {
    lk().set(SUBST_WORD, lk().text(OPERAND_2));  // COMMAREA-NAME
    substituteNameWord(lk());
    putWithOperand("COMMAREA(%)", lk().text(SUBST_WORD));
  }
  putWithOperand("LENGTH(%-LENGTH-TO-PASS)", lk().text(WNAME_PREFIX));
  lk().set(TEMPLATE_LINE, "END-EXEC#");
  lk().set(OPERAND_SLOT_1, lk().ch(SENTENCE_END));
  call("VKRK5         ");
  std::string line(lk().text(TEMPLATE_LINE));
  for (char& c : line)
    if (c == '#') c = ' ';
  lk().set(TEMPLATE_LINE, line);
  putLine();
  stepLevel(-1);
  // END-EXEC followed by a period ends the sentence as every statement does.
  closeSentenceWhenEnded(lk());
}

// The CALL or ENTRY text: the name in double quotes (none for "CD"),
// squeezed; CALL-LINE the text, followed by USING when OPERAND-2 is the
// first parameter.
void VKWEX::callText(std::string_view code) {
  lk().setNum(SQUEEZE_LIMIT, kSqueezeLength);
  lk().set(TEXT_WORK, lk().text(BASE_NAME_BLOCK));  // WORK-LINE := OPERAND-1
  lk().set(ENCLOSE_PAIR, "\"\"");                    // QUOTE-PAIR
  call("VKRK4         ");
  call("VKRJX         ");
  std::string slot(lk().text(TEXT_WORK).substr(0, OPERAND_SLOT_1.len));
  if (code == "CD")
    for (char& c : slot)
      if (c == '"') c = ' ';
  lk().set(TEMPLATE_LINE, code == "EP" ? "ENTRY %" : "CALL %");
  lk().set(OPERAND_SLOT_1, slot);
  call("VKRK5         ");
  callWork_ = lk().text(TEMPLATE_LINE);
  lk().set(TEXT_WORK, callWork_);
  if (!lk().blank(OPERAND_2)) {
    keywordParameter_ = true;
    lk().set(TEMPLATE_LINE, "% USING");
    lk().set(OPERAND_SLOT_1, std::string_view(callWork_).substr(0, OPERAND_SLOT_1.len));
    call("VKRK5         ");
    lk().set(CALL_LINE, lk().text(TEMPLATE_LINE).substr(0, CALL_LINE.len));
  } else {
    lk().set(CALL_LINE, std::string_view(callWork_).substr(0, CALL_LINE.len));
  }
}

bool VKWEX::delivered(std::string& text) const {
  const bool fromCatalogue = lk().ch(RECORD_SOURCE_CODE) == 'T';
  text = lk().text((fromCatalogue ? JLGAT_RECORD : JLGAD_RECORD).part(16, 66));
  return lk().blank(fromCatalogue ? JLGAT_FOUND_SW : JLGAD_FOUND_SW);
}

void VKWEX::usingList() {
  call("VKV0B         ");
  // Each pass reads one record further; a group's records are finite, and
  // a read past its end ends the list.
  for (;;) {
    call("VKV0C         ");
    std::string text;
    const bool got = delivered(text);
    endingCode_ = text.substr(0, 2);
    if (!got || endingCode_ != "  ") break;
    const std::string first = text.substr(2, 30);
    const std::string second = text.substr(32, 34);
    if ((isBlank(first) && isBlank(second)) || trimRight(first) == "%" || trimRight(second) == "%") continue;
    takeParameters(first, second);
  }
  endOfList();
}

void VKWEX::takeParameters(std::string_view first, std::string_view second) {
  if (!usingStarted_) {
    putWithOperand("% USING", std::string_view(callWork_).substr(0, OPERAND_SLOT_1.len));
    lk().clear(CALL_LINE);
    stepLevel(+1);
    if (keywordParameter_) putText(lk().text(OPERAND_2));
  }
  // The parameter held back is written now that another one follows; it
  // is written once only.
  if (!isBlank(pendingParameter_)) putText(pendingParameter_);
  pendingParameter_.clear();
  usingStarted_ = true;
  keywordParameter_ = true;
  if (!isBlank(first)) pendingParameter_ = trimRight(first);
  if (!isBlank(second)) {
    if (!isBlank(pendingParameter_)) putText(pendingParameter_);
    pendingParameter_ = trimRight(second);
  }
}

void VKWEX::endOfList() {
  if (usingStarted_) {
    lk().set(CALL_LINE, pendingParameter_);
    return;
  }
  // No continuation record: the call text stays whole (a long name is never
  // cut); with OPERAND-2 the USING line is written and OPERAND-2 is the
  // last line.
  if (!keywordParameter_) return;
  lk().set(TEXT_WORK, lk().text(CALL_LINE));
  lk().set(LINE_SOURCE_SW, 'J');
  putLine();
  stepLevel(+1);
  lk().set(CALL_LINE, lk().text(OPERAND_2));
}

// CALL-STATEMENT: the text and the end character in position 61, squeezed.
void VKWEX::putCallStatement(std::string_view text) {
  lk().clear(SUBSCRIPT_JOIN_AREA);
  lk().set(SUBSCRIPT_JOIN_AREA.part(1, 60), text);
  lk().set(SUBSCRIPT_JOIN_AREA.part(kEndPosition, 1), lk().ch(SENTENCE_END));
  lk().setNum(SQUEEZE_LIMIT, kSqueezeLength);
  lk().set(TEXT_WORK, lk().text(SUBSCRIPT_JOIN_AREA));
  lk().set(LINE_SOURCE_SW, 'J');
  putLine();
}

// CANCEL, the name (30) and the end character one place after it.
void VKWEX::cancel() {
  const std::string name(lk().text(BASE_NAME_BLOCK).substr(0, kCallLineHalf));
  putCallStatement("CANCEL " + name);
}

VRX_PROGRAM(VKWEX, VKWEX);

}  // namespace vrx
