// Start values of the common records: a fresh set is all blanks, then these.
// The driver's working storage holds them when a run starts; tests get them
// from a fresh GenRecords.
#include "common/linkage.h"
#include "common/records.h"

namespace vrx {

void applyStartValues(const GenLinkage& lk) {
  // Numeric control fields of the files start at zero.
  for (const Field& f : {JLGAB_READ_COUNT, JLGAB_OPEN_COUNT, JLGAD_READ_COUNT, JLGAD_OPEN_COUNT,
                         JLGAR_READ_COUNT, JLGAR_OPEN_COUNT, JLGAT_READ_COUNT, JLGAT_OPEN_COUNT,
                         JLGEX_READ_COUNT, JLGEX_OPEN_COUNT, JLGXR_READ_COUNT, JLGXR_OPEN_COUNT,
                         JLGAZ_LINE_COUNT, JLGAZ_OPEN_COUNT, PRINT_LINE_COUNT, JLGUX_READ_COUNT,
                         JLGUX_OPEN_COUNT, JLJX4_READ_COUNT, JLJX4_OPEN_COUNT})
    lk.setNum(f, 0);
  lk.set(JLGEX_MARKER, "<<<JLGEX>>>");
  lk.set(JLGXR_MARKER, "<<<JLGXR>>>");
  lk.set(KEY_NOT_FOUND_SW, "00000000000");
}

}  // namespace vrx
