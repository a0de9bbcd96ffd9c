/*
 * Reads the saved record again by its own key; only after that read does the caller's request key
 * go back, since both use the same key field.
 */
#include "services/vkv0d.h"

#include "common/records.h"

namespace vrx {

VRX_PROGRAM(VKV0D, VKV0D);

void VKV0D::run() {
  const GenLinkage& r = lk();
  if (r.ch(RECORD_SOURCE_CODE) == 'T') {
    moveKey(r, JLGAT_KEY, SAVED_JLGAT_RECORD_KEY);
    r.set(JLGAT_START_SW, '1');
    returnCode_ = vkio_(r, "GJLGAT");
    r.set(JLGAT_START_SW, 'N');
    moveKey(r, JLGAT_KEY, SAVED_JLGAT_KEY);
    return;
  }
  moveKey(r, JLGAD_KEY, SAVED_JLGAD_RECORD_KEY);
  r.set(JLGAD_START_SW, '1');
  returnCode_ = vkio_(r, "GJLGAD");
  r.set(JLGAD_START_SW, 'N');
  moveKey(r, JLGAD_KEY, SAVED_JLGAD_KEY);
}

}  // namespace vrx
