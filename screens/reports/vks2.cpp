// VKS2: closes one printed line of a report. For the line that the reports
// section generator (VKS1) has just completed it writes the page-overflow
// test, the long-spacing move, the move of the line image to the print
// record, the carriage control and spacing, the perform of the report's
// G-PUT paragraph and the line paragraph's end. LINE-CONTROL,
// LINE-TYPE-CODE, LINE-ID and the footing line number describe the line;
// on return LINE-CONTROL and LINE-ID are blank and LINE-IMAGE-COUNT is "000".
#include "screens/reports/report_program.h"

namespace vrx {

using namespace reports;

namespace {
constexpr Field NEW_PAGE = LINE_CONTROL.part(1, 1);
constexpr Field SPACING_BEFORE = LINE_CONTROL.part(2, 1);
constexpr Field SPACING_AFTER = LINE_CONTROL.part(3, 1);
constexpr Field LINE_TYPE_AND_ID = Field{Rec::Operand, LINE_TYPE_CODE.off, 3, Enc::Text};  // OPERAND-AREA 9020-9022
}  // namespace

class VKS2 final : public ReportProgram {
 protected:
  void run() override {
    lk().set(LINE_POSITION, "000");
    // A blank LINE-ID: no line is open. A line whose design gives no
    // control characters is still printed, single spaced.
    if (!lk().blank(LINE_ID)) {
      if (lk().num(LINE_IMAGE_COUNT) != 0)
        printLine();
      else
        closeOpenSentence();  // the field moves before the paragraph end
      endParagraph();
    }
    lk().clear(LINE_CONTROL);
    lk().clear(LINE_ID);
    lk().set(LINE_IMAGE_COUNT, "000");
  }

 private:
  bool footing() const { return lk().ch(LINE_TYPE_CODE) == 'F'; }

  void printLine() {
    const char before = lk().ch(SPACING_BEFORE);
    char spacing = '1';
    if (isDigit(before)) spacing = before >= '4' ? static_cast<char>(before - 1) : before == '0' ? '1' : before;
    lk().set(LEVEL_INDEX, spacing);

    const char type = lk().ch(LINE_TYPE_CODE);
    if ((type == 'D' || type == 'F') && lk().ch(REPORT_HEAD_SW) == 'X') {
      putLine(" IF (FNAME-LINE-CTR + %) GREATER FNAME-PAGE-SIZE", std::string(1, spacing));
      // A page that a line overflows ends with the page footing, as a
      // page the call finds full does (the site's block XP607).
      if (lk().ch(REPORT_FOOT_SW) == 'X') putLine("    PERFORM H-FOOT-PAGE-%", str(H_CLASS_PREFIX));
      putLine("    PERFORM H-HEAD-%.", str(H_CLASS_PREFIX));
    }
    if (isDigit(before) && before >= '4') {
      lk().set(LEVEL_INDEX, static_cast<char>(before - 1));
      templateRequest("M#FNAME-CNT-SPACES-CTL", str(LEVEL_INDEX));
      Area key = lk().bytes(JLGAD_KEY);
      key[0] = 'F';
      moveText(key.subspan(1, 8), lk().text(REPORT_UNIT_NAME));
      block("XP204");
    }

    if (footing()) {
      lk().set(FOOTING_IMAGE_NAME, str(E_CLASS_PREFIX) + "-F-" + str(FOOTING_LINE_NUMBER));
      request("M " + str(FOOTING_IMAGE_NAME), "FNAME-PRINT-DATA");
    } else {
      templateRequest("M ENAME-#-##", str(LINE_TYPE_AND_ID), "FNAME-PRINT-DATA");
    }

    if (lk().ch(NEW_PAGE) == '1') {
      request("M !F!", "FNAME-CC");
    } else {
      // A spacing character that is no digit below 4 prints on the next line.
      const char c = (isDigit(before) && before < '4') ? before : '1';
      lk().set(EDITED_FIELD_SW, c);
      templateRequest("M#FNAME-CCN", std::string(1, c));
    }
    const char after = lk().ch(SPACING_AFTER);
    if (isDigit(after)) templateRequest("M#FNAME-SPACE-AFTER", std::string(1, after));
    lk().move(STATEMENT_TARGET, H_CLASS_PREFIX);
    // The line paragraph's end follows as a paragraph header: the PERFORM
    // closes its sentence first.
    const char sentenceEnd = lk().ch(SENTENCE_END);
    if (!lk().blank(LINE_ID)) lk().set(SENTENCE_END, '.');
    request("DOG-PUT");
    lk().set(SENTENCE_END, sentenceEnd);
    lk().clear(STATEMENT_TARGET);
  }

  // A line of the generated program put directly through the put-line
  // function, the template standing from its second character. Its report
  // names are given their F-class prefix here: the put-line function
  // expands class words only where a data name begins a word.
  void putLine(std::string_view templ, std::string_view slot1) {
    std::string line(templ);
    const std::string prefix = str(F_CLASS_PREFIX);
    for (std::size_t at = line.find("FNAME"); at != std::string::npos; at = line.find("FNAME", at + 5))
      line.replace(at, 5, prefix);
    lk().set(TEMPLATE_LINE, line);
    lk().set(OPERAND_SLOT_1, slot1);
    call("VKIO    PJLGAZ");
    clearSlots();
  }

  // A line without image records is not printed; the moves of its fields
  // still end their sentence (a period line) before the paragraph end.
  void closeOpenSentence() {
    lk().set(SENTENCE_END, '.');
    call("VKWXX         ");
    lk().clear(SENTENCE_END);
  }

  void endParagraph() {
    if (lk().blank(LINE_ID)) return;
    if (footing()) {
      lk().set(FOOTING_END_NAME, "H-" + str(H_CLASS_PREFIX) + "-F-" + str(FOOTING_LINE_NUMBER) + "-END");
      request("PG" + str(FOOTING_END_NAME));
    } else {
      const std::string name = filled("PGH-#####-#-##-END", str(H_CLASS_PREFIX) + str(LINE_TYPE_AND_ID));
      request("PG" + suffixed(name.substr(2), ""));
    }
    if (lk().ch(SPACING_AFTER) == 'H') request("M !H!", "FNAME-OP-CODE");
  }
};

VRX_PROGRAM(VKS2, VKS2);

}  // namespace vrx
