// VKT1: one comment text in a box of asterisks. The caller leaves the text
// in TEMPLATE-LINE; with the operation word "**" in STATEMENT-LINE the text
// is written as a plain "* " line without box lines. A run of designer
// comments shares one box: PREVIOUS-OP and FOLLOWING-OP "* " leave out the
// opening and closing lines between them. TEMPLATE-LINE and LINE-AREA-CODE
// come back as the caller left them.
#include "statements/line_writer.h"

namespace vrx {

class VKT1 final : public LineWriter {
 protected:
  void run() override {
    if (commentOption('4')) return;
    lk().move(TEMPLATE_SAVE, TEMPLATE_LINE);
    keepAreaCode();
    const bool plain = lk().is(STATEMENT_LINE.part(1, 2), "**");
    const bool boxLines = !plain && !noBoxLines();

    if (boxLines && !lk().is(PREVIOUS_OP, "* ")) putBoxRule('*');
    if (!lk().blank(TEMPLATE_SAVE)) {
      if (plain)
        putWithOperand("* %", lk().text(TEMPLATE_SAVE).substr(0, 72));
      else
        putBoxText(lk().text(TEMPLATE_SAVE));
    }
    if (boxLines && !lk().is(FIRST_NEXT_CODE, "* ")) {  // FIRST-NEXT-CODE: the following op
      putBoxRule('*');
      lk().clear(PREVIOUS_OP);
    }

    lk().move(TEMPLATE_LINE, TEMPLATE_SAVE);
    restoreAreaCode();
  }
};

VRX_PROGRAM(VKT1, VKT1);

}  // namespace vrx
