// VKTA: a banner of five comment lines around the title the caller left in
// TEMPLATE-LINE: a rule of "*.", "*", "* " and the title, "*", the rule
// again. The eject line comes first when the Q card has a second word and
// no eject was written since the last banner. Comment options "3" and "4"
// write no banner. TEMPLATE-LINE and LINE-AREA-CODE come back.
#include "statements/line_writer.h"

namespace vrx {

class VKTA final : public LineWriter {
 protected:
  void run() override {
    if (commentOption('3') || commentOption('4')) return;
    // The title is kept before the eject line is put, which leaves its own
    // text in TEMPLATE-LINE.
    lk().move(TEMPLATE_SAVE, TEMPLATE_LINE);
    if (lk().blank(EJECT_DONE_SW) && !lk().blank(EJECT_WORD_2)) call("VKT1C");
    lk().clear(EJECT_DONE_SW);

    keepAreaCode();
    constexpr std::string_view kRule = "*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*";
    putText(kRule);
    putText("*");
    putWithOperand("* %", lk().text(TEMPLATE_SAVE).substr(0, 72));
    putText("*");
    putText(kRule);

    lk().move(TEMPLATE_LINE, TEMPLATE_SAVE);
    restoreAreaCode();
  }
};

VRX_PROGRAM(VKTA, VKTA);

}  // namespace vrx
