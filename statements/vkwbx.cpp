// VKWBX: the CLOSE statement of one file. A called subprogram closes
// nothing; in a main program whose display set JLKXX has a close program,
// the close of JLKXX is a CALL of that program with the operation code "C".
#include <string>

#include "common/records.h"
#include "common/sentence_state.h"
#include "statements/line_writer.h"

namespace vrx {

class VKWBX final : public LineWriter {
 protected:
  void run() override {
    lk().clear(OPERAND_2);
    if (lk().is(DISPLAY_SET_NAME, "CALLED")) return;  // PROGRAM-TYPE
    if (!lk().blank(JLKXX_PROGRAM) && lk().is(BASE_NAME_BLOCK, "JLKXX") && lk().is(DISPLAY_SET_NAME, "MAIN")) {
      displaySetClose();
      return;
    }
    // "CLOSE ", the name (30) and the end character one place after the
    // name: a 30-character name keeps a blank before a ";" as shorter ones
    // do (the squeeze removes the blank before a final period only).
    std::string line = "CLOSE " + padded(lk().text(BASE_NAME_BLOCK).substr(0, 30), 30) + " ";
    line += lk().ch(SENTENCE_END);
    lk().set(TEXT_WORK, line);        // WORK-LINE
    lk().set(LINE_SOURCE_SW, 'J');    // PUT-MODE
    putLine();
    closeSentenceWhenEnded(lk());
  }

 private:
  void displaySetClose() {
    lk().set(BASE_NAME_BLOCK, "!C!");
    lk().set(OPERAND_2, "JLKXX-OP-CODE");
    // The MOVE keeps the sentence open whatever end the caller asked for: a
    // period after it would leave the CALL outside the caller's open test.
    lk().set(SENTENCE_END, ' ');
    call("VKV1          ");
    lk().set(TEMPLATE_LINE, "CALL !%! USING");
    lk().move(OPERAND_SLOT_1, JLKXX_PROGRAM);
    call("VKRK5         ");
    putLine();
    lk().set(INDENT_CAP_SW, 'X');  // JLKXX-CALL-DONE-SW
    stepLevel(+1);
    putText("XX-DISPLAY-ALL");
    lk().set(TEMPLATE_LINE, "JLKXX-OP-CODE.");
    lk().set(SENTENCE_END, '.');
    putLine();
    stepLevel(-1);
    closeSentenceWhenEnded(lk());  // the period closed the caller's conditions too
  }
};

VRX_PROGRAM(VKWBX, VKWBX);

}  // namespace vrx
