// WJLJAS and PJLGAS: the one design work file the generator writes. Both
// run one step: open JLJAS for input-output on first use, close it on
// JLGAS-CLOSE-SW "C", else write JLGAS-RECORD. A key that is already in
// the file leaves the file unchanged and KEY-NOT-FOUND-SW "00000000001".
#include "common/records.h"
#include "services/vkio.h"

namespace vrx {

void VKIO::writeJljas() { jljasStep(); }
void VKIO::putJlgas() { jljasStep(); }

void VKIO::jljasStep() {
  const GenLinkage& r = lk();
  if (!r.is(JLGAS_OPEN_SW, "1")) {
    r.set(JLGAS_OPEN_SW, '1');
    r.setNum(JLGAS_WRITE_COUNT, 0);
    r.setNum(JLGAS_OPEN_COUNT, (r.num(JLGAS_OPEN_COUNT) + 1) % 65536);
    namesFromPaths();
    const files::Status s = jljas_.open(nameJljas_, files::OpenMode::InputOutput);
    r.set(JLGAS_STATUS, s.text());
    if (s != "00" && s != "  ") {
      reportOpenFailure("JLJAS OPEN ERROR - STATUS =", s);
      abort();
    }
  }
  if (r.is(JLGAS_CLOSE_SW, "C")) {
    if (jljas_.isOpen()) jljas_.close();
    r.set(JLGAS_STATUS, "E ");
    r.set(JLGAS_OPEN_SW, '0');
  } else {
    r.set(KEY_NOT_FOUND_SW, "00000000000");
    const files::Status s = jljas_.write(r.text(JLGAS_RECORD));
    r.set(JLGAS_STATUS, s.text());
    if (s.cls() == '2') r.set(KEY_NOT_FOUND_SW, "00000000001");
  }
  r.setNum(JLGAS_WRITE_COUNT, (r.num(JLGAS_WRITE_COUNT) + 1) % 4294967296LL);
}

}  // namespace vrx
