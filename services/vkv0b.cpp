/*
 * Saves two keys before the request key is overwritten: that of the record last read and that of
 * the request itself.
 */
#include "services/vkv0b.h"

#include "common/records.h"

namespace vrx {

VRX_PROGRAM(VKV0B, VKV0B);

void VKV0B::run() {
  const GenLinkage& r = lk();
  const char source = r.ch(RECORD_SOURCE_CODE);
  if (source == 'T') {
    moveKey(r, SAVED_JLGAT_RECORD_KEY, JLGAT_RECORD_KEY);
    moveKey(r, SAVED_JLGAT_KEY, JLGAT_KEY);
    moveKey(r, JLGAT_KEY, JLGAT_ALT_KEY);
    r.set(JLGAT_START_SW, '1');
    returnCode_ = vkio_(r, "GJLGAT");
    return;
  }
  moveKey(r, SAVED_JLGAD_RECORD_KEY, JLGAD_RECORD_KEY);
  moveKey(r, SAVED_JLGAD_KEY, JLGAD_KEY);
  // Other source codes leave here after the save, without a read and with returnCode_ untouched.
  if (source == 'B')
    moveKey(r, JLGAD_KEY, JLGAB_RECORD_KEY);
  else if (source == 'D')
    moveKey(r, JLGAD_KEY, JLGAD_RECORD_KEY);
  else
    return;
  r.set(JLGAD_START_SW, '1');
  returnCode_ = vkio_(r, "GJLGAD");
}

}  // namespace vrx
