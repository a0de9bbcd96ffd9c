// Shared steps of the source-line writers: every writer puts its lines
// through VKIO PJLGAZ, most of them at LINE-AREA-CODE "0" with the caller's
// code kept aside and put back, and the comment writers build their box
// lines on COMMENT-BOX-LINE ("*", 62 blanks, "*"), changing only its
// positions 23-64.
#pragma once

#include <string_view>

#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

class LineWriter : public GenProgram {
 protected:
  // COMMENT-OPTION: "0" all comments, "1" generator and user, "2"
  // separator and user, "3" user only, "4" none.
  bool commentOption(char value) const { return lk().ch(OPTION_DIGIT_1) == value; }
  // COMMENT-OPTION-2 "5": no asterisk box lines.
  bool noBoxLines() const { return lk().ch(OPTION_DIGIT_2) == '5'; }

  // TEMPLATE-LINE := text and blanks; put it.
  void putText(std::string_view text);
  // TEMPLATE-LINE := a template, OPERAND-SLOT 1 := its operand; put it (the
  // put fills the "%").
  void putWithOperand(std::string_view templ, std::string_view operand);
  void putLine() { call("VKIO    PJLGAZ"); }
  // LINE-AREA-CODE one level deeper (+1) or back (-1), kept within "0"-"9".
  void stepLevel(int by) { stepLevelOf(lk(), by); }

 public:
  // The same on the given records (for writers that are not programs).
  static void stepLevelOf(const GenLinkage& lk, int by) {
    const char level = lk.ch(LINE_AREA_CODE);
    if ((by > 0 && level < '9') || (by < 0 && level > '0')) lk.set(LINE_AREA_CODE, static_cast<char>(level + by));
  }

 protected:

  // A box line: position 23 and positions 24-64 all `fill`.
  void putBoxRule(char fill);
  // A boxed text line: position 23 blank, the text's first 41 characters in
  // positions 24-64.
  void putBoxText(std::string_view text);

  // Keep the caller's LINE-AREA-CODE in SAVED-LINE-AREA-CODE and write at
  // "0" (column 7); put it back afterwards.
  void keepAreaCode();
  void restoreAreaCode();
};

}  // namespace vrx
