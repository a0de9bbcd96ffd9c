// The data-set and browse items of a VSAM or relative file unit in a
// program with screen companions: the data-set name, one browse switch per
// browse key ("R1" record marked "*" in position 33), and the lock,
// key-length, length and browse switches.
#include "datagen/shared_paragraphs.h"
#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

VKR8::UnitStep VKR8::dataSetItems() {
  if (!lk().is(COMPANION_WRITTEN_SW, "X")) return UnitStep::FileWorkItems;
  if (!isOneOf(lk(), ACCESS_KIND, {"VI", "VS", "RR", "RS", "IR", "IS"})) return UnitStep::FileWorkItems;

  lk().set(ITEM_LEVEL_NAME, "10DATASET");
  lk().set(ITEM_PICTURE_CODE, "X008");
  if (lk().is(OS_OPTION, "DOS.") || lk().is(OS_OPTION, "OS.")) call("VKT5");

  // Each "R1" record of the file leaves its first 64 characters in
  // PCB-TEXT; a marked one is a browse key. The switches keep the picture
  // code of DATASET.
  for (bool found = firstRecord("R1"); found; found = lk().blank(JLGAD_FOUND_SW)) {
    lk().set(PCB_TEXT, lk().text(DESIGN_RECORD_DATA).substr(0, PCB_TEXT.len));
    lk().set(DOMAIN_CLASS_FLAG, lk().text(DESIGN_RECORD_DATA)[32]);
    if (lk().is(DOMAIN_CLASS_FLAG, "*")) {
      lk().set(TEMPLATE_LINE, "BROWSE-SW-%");
      lk().set(OPERAND_SLOT_1, lk().text(DESIGN_RECORD_DATA).substr(0, 32));
      call("VKRK5");
      lk().set(ITEM_NAME, lk().text(TEMPLATE_LINE).substr(0, ITEM_NAME.len));
      call("VKT5");
    }
    lk().set(JLGAD_START_SW, 'N');
    callVkio("GJLGAD");
  }

  itemNamed("LOCK-SW", "X001");
  itemNamed("KEY-LENGTH", "S00400");
  itemNamed("LENGTH", "S00400");
  item("10BROWSE-SW", "X001");
  return UnitStep::FileWorkItems;
}

}  // namespace vrx
