// G5X and G9X: position JLJAB (G5X) or JLJAD (G9X) at the first record of a
// record kind of the design object that the request key already names. The
// kind comes from ATTRIBUTE-CODE, the sequence is zero; the caller reads on
// through the kind with GJLGAB or GJLGAD.
#include "common/records.h"
#include "services/vkio.h"

namespace vrx {

void VKIO::positionAtKind(const Field& key, const Field& startSw) {
  lk().move(key.part(10, 2), ATTRIBUTE_CODE);
  // packed decimal zero with an unsigned sign
  Area sequence = lk().bytes(key.part(12, 3));
  sequence[0] = '\0';
  sequence[1] = '\0';
  sequence[2] = '\x0f';
  lk().set(startSw, '1');
}

void VKIO::g5x() {
  positionAtKind(JLGAB_KEY, JLGAB_START_SW);
  getJlgab();
}

void VKIO::g9x() {
  lk().clear(JLGAD_KIND_SAVE);
  positionAtKind(JLGAD_KEY, JLGAD_START_SW);
  getJlgad();
}

}  // namespace vrx
