// VKWSX: puts the JLJAB and JLJAD browses back on the records they stood
// on when VKWPX looked up the owners of a statement's data names (VKWPX
// keeps their record keys in SAVED-JLGAB-KEY and RT-KEY-SAVE). Each record
// is read again, so the caller's next read of either browse gives the
// record after it.
#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

class VKWSX final : public GenProgram {
 protected:
  void run() override {
    lk().move(JLGAB_KEY, SAVED_JLGAB_KEY);
    lk().set(JLGAB_START_SW, '1');
    call("VKIO    GJLGAB");
    lk().set(JLGAB_START_SW, 'N');

    lk().move(JLGAD_KEY, RT_KEY_SAVE);
    lk().set(JLGAD_START_SW, '1');
    call("VKIO    GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
  }
};

VRX_PROGRAM(VKWSX, VKWSX);

}  // namespace vrx
