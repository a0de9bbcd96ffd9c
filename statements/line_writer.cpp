/*
 * Sets up the template and comment-box fields of the shared linkage and hands each finished line
 * to the put call. The box helpers change COMMENT-BOX-LINE first and then send its text through
 * putText, like any other line.
 */
#include "statements/line_writer.h"

namespace vrx {

namespace {
constexpr uint32_t kBoxMarkPosition = 23;  // COMMENT-BOX-LINE positions 23-64
constexpr uint32_t kBoxTextPosition = 24;
constexpr uint32_t kBoxTextWidth = 41;
}  // namespace

void LineWriter::putText(std::string_view text) {
  lk().set(TEMPLATE_LINE, text);
  putLine();
}

void LineWriter::putWithOperand(std::string_view templ, std::string_view operand) {
  lk().set(TEMPLATE_LINE, templ);
  lk().set(OPERAND_SLOT_1, operand);
  putLine();
}

void LineWriter::putBoxRule(char fill) {
  lk().set(COMMENT_BOX_LINE.part(kBoxMarkPosition, 1), fill);
  lk().set(COMMENT_BOX_LINE.part(kBoxTextPosition, kBoxTextWidth), std::string(kBoxTextWidth, fill));
  putText(lk().text(COMMENT_BOX_LINE));
}

void LineWriter::putBoxText(std::string_view text) {
  // Position 23 may still hold the fill of an earlier putBoxRule.
  lk().clear(COMMENT_BOX_LINE.part(kBoxMarkPosition, 1));
  lk().set(COMMENT_BOX_LINE.part(kBoxTextPosition, kBoxTextWidth), text.substr(0, kBoxTextWidth));
  putText(lk().text(COMMENT_BOX_LINE));
}

// There is one save slot: a second keepAreaCode before restoreAreaCode would replace the caller's
// code with "0".
void LineWriter::keepAreaCode() {
  lk().move(SAVED_LINE_AREA_CODE, LINE_AREA_CODE);
  lk().set(LINE_AREA_CODE, "0");
}

void LineWriter::restoreAreaCode() { lk().move(LINE_AREA_CODE, SAVED_LINE_AREA_CODE); }

}  // namespace vrx
