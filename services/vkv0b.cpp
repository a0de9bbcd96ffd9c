#include "services/vkv0b.h"

#include "common/records.h"

namespace vrx {

VRX_PROGRAM(VKV0B, VKV0B);

void VKV0B::run() {
  const GenLinkage& r = lk();
  const char source = r.ch(RECORD_SOURCE_CODE);
  if (source == 'T') {
    r.move(SAVED_JLGAT_RECORD_KEY, JLGAT_RECORD_KEY);
    r.move(SAVED_JLGAT_KEY, JLGAT_KEY);
    r.move(JLGAT_KEY, JLGAT_ALT_KEY);
    r.set(JLGAT_START_SW, '1');
    call("VKIO    GJLGAT");
    return;
  }
  r.move(SAVED_JLGAD_RECORD_KEY, JLGAD_RECORD_KEY);
  r.move(SAVED_JLGAD_KEY, JLGAD_KEY);
  if (source == 'B')
    r.move(JLGAD_KEY, JLGAB_RECORD_KEY);
  else if (source == 'D')
    r.move(JLGAD_KEY, JLGAD_RECORD_KEY);
  else
    return;
  r.set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
}

}  // namespace vrx
