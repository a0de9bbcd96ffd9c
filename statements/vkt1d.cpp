// VKT1D: the text of the current JLJAD design record as a line of its own:
// the five characters the caller left at DESIGN-LINE, then the text after
// its two-character operation word. STATEMENT-LINE takes the record's first
// 64 characters. Comment options do not apply.
#include "statements/line_writer.h"

namespace vrx {

class VKT1D final : public LineWriter {
 protected:
  void run() override {
    const std::string_view text = lk().text(JLGAD_TEXT);
    lk().set(STATEMENT_LINE, text.substr(0, 64));
    lk().set(DESIGN_LINE_TEXT, text.substr(2, 62));
    keepAreaCode();
    putText(lk().text(DESIGN_LINE));
    restoreAreaCode();
  }
};

VRX_PROGRAM(VKT1D, VKT1D);

}  // namespace vrx
