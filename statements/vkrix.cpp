// VKRIX: one COPY line from column 12 for the current JLJAD design record
// and each further record of its group: "COPY", the record's text between
// the generated program's quotes, and the period. JLGAD-FOUND-SW is set
// when it returns.
#include "statements/line_writer.h"

namespace vrx {

class VKRIX final : public LineWriter {
 protected:
  void run() override {
    do {
      lk().set(LINE_AREA_CODE, "2");
      putWithOperand("COPY~!%!.", lk().text(JLGAD_TEXT).substr(0, 66));
      lk().set(JLGAD_START_SW, "N");
      call("VKIO    GJLGAD");
    } while (lk().blank(JLGAD_FOUND_SW));
  }
};

VRX_PROGRAM(VKRIX, VKRIX);

}  // namespace vrx
