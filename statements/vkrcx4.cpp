// VKRCX4: the work-area blocks of the program skeleton, written by VKX6
// from the catalogue: with IMS-INSERT-SW "X" block XV154 once per
// BLOCK-REPEAT-COUNT, indexed from "01"; otherwise block XP153 and one
// block XP154 per "R8" record of the program whose kind is "I".
#include <string>

#include "common/design_key.h"
#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

class VKRCX4 final : public GenProgram {
 protected:
  void run() override {
    if (lk().is(IMS_INSERT_SW, "X")) {
      repeatedBlocks();
      return;
    }
    lk().set(NAME_PREFIX_OFF_SW, "X");  // alias BLOCK-DONE-SW
    writeBlock("XP153");
    insertBlocks();
  }

 private:
  void writeBlock(std::string_view id) {
    lk().set(MEMBER_NAME, id);  // GEN-REQUEST-CODE
    call("VKX6");
  }

  void repeatedBlocks() {
    // A count that is not two digits asks for no block.
    if (!allDigits(lk().text(BLOCK_REPEAT_COUNT)) || lk().num(BLOCK_REPEAT_COUNT) < 1) return;
    lk().setNum(BLOCK_INDEX, 1);
    lk().move(BLOCK_REMAINING, BLOCK_REPEAT_COUNT);
    do {
      lk().move(SRBA_VALUE, BLOCK_INDEX);  // the index and a blank
      lk().set(OPERAND_SLOT_1, "SRBA");
      writeBlock("XV154");
      lk().setNum(BLOCK_REMAINING, lk().num(BLOCK_REMAINING) - 1);
      lk().setNum(BLOCK_INDEX, (lk().num(BLOCK_INDEX) + 1) % 100);
    } while (lk().num(BLOCK_REMAINING) >= 1);
  }

  // The program's "R8" records of kind "I" each give block XP154 for the
  // record's J-class name.
  void insertBlocks() {
    setDesignKey(lk(), JLGAB_KEY, 'M', lk().text(GEN_PROGRAM_NAME), "R8", 0);
    lk().set(JLGAB_START_SW, "1");
    for (;;) {
      call("VKIO    GJLGAB");
      lk().set(JLGAB_START_SW, "N");
      if (!lk().blank(JLGAB_FOUND_SW)) return;
      if (!equalsPadded(lk().text(JLGAB_TEXT).substr(32, 32), "I")) continue;
      std::string name(lk().text(JLGAB_TEXT).substr(0, 5));
      name[2] = 'J';
      lk().set(MISC_VALUE, name);  // alias J-NAME-WORK
      writeBlock("XP154");
    }
  }
};

VRX_PROGRAM(VKRCX4, VKRCX4);

}  // namespace vrx
