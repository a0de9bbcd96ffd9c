// VKIO request dispatch: set-up steps, the table of function strings and
// the unknown-request message.
#include "services/vkio.h"

#include <utility>

#include "common/records.h"

namespace vrx {

VRX_PROGRAM(VKIO, VKIO);

namespace {

using Request = void (VKIO::*)();

}  // namespace

VKIO::VKIO() = default;

void VKIO::run() {
  fileSetUp();
  perCallSetUp();
  runSetUp();

  // The function strings in the order they are tested; each is compared
  // with all six characters of FUNCTION-CODE.
  static constexpr std::pair<std::string_view, Request> kRequests[] = {
      {"GJLGAD", &VKIO::getJlgad}, {"GJLGAT", &VKIO::getJlgat}, {"PJLGAZ", &VKIO::putJlgaz},
      {"GJLGAB", &VKIO::getJlgab}, {"GTNAME", &VKIO::gtName},   {"GJLGUX", &VKIO::getJlgux},
      {"GJLGAR", &VKIO::getJlgar}, {"PJLGAS", &VKIO::putJlgas}, {"PRESWS", &VKIO::presws},
      {"G5X   ", &VKIO::g5x},      {"G9X   ", &VKIO::g9x},      {"RJLJAB", &VKIO::readJljab},
      {"RJLJAD", &VKIO::readJljad}, {"RJLJAR", &VKIO::readJljar}, {"RJLJAT", &VKIO::readJljat},
      {"RJLJX4", &VKIO::readJljx4}, {"JLJCX4", &VKIO::jljcx4},   {"JLJX4O", &VKIO::jljx4o},
      {"WJLJAS", &VKIO::writeJljas}, {"WJLJAZ", &VKIO::writeJljaz}, {"RJLLXX", &VKIO::readJllxx},
      {"X1DISP", &VKIO::x1disp},   {"GJLGXR", &VKIO::getJlgxr}, {"GENAME", &VKIO::gename},
      {"GTOKEN", &VKIO::gtoken},   {"GQUAL ", &VKIO::gqual},    {"RJLJXR", &VKIO::readJljxr},
      {"RJLJEX", &VKIO::readJljex},
  };

  const std::string_view fn = lk().text(FUNCTION_CODE);
  try {
    for (const auto& [name, request] : kRequests) {
      if (fn == name) {
        (this->*request)();
        return;
      }
    }
    unknownRequest();
  } catch (const AbortRequest&) {
    // the abort closed the files; the call of VKIO ends here
  }
}

void VKIO::fileSetUp() {
  // Files are bound to their name fields and buffers when they are opened;
  // only the switch remains of this step.
  fileSetUpDone_ = true;
}

void VKIO::perCallSetUp() {
  lk().set(SPEED_TABLE_SW, ' ');
  auto inputName = [&](const Field& path) { return std::string(lk().text(path)) + "    "; };
  nameJllxx_ = inputName(PATH_JLLXX);
  nameJljab_ = inputName(PATH_JLJAB);
  nameJljar_ = inputName(PATH_JLJAR);
  nameJljxr_ = inputName(PATH_JLJXR);
  nameJljex_ = inputName(PATH_JLJEX);
  nameJljas_ = inputName(PATH_JLJAS);
  namePrint_ = inputName(PATH_PRINT);
  nameJljx4_ = inputName(PATH_JLJX4);
  nameJljat_ = inputName(PATH_JLJAT);
  nameJljux_ = nameJljat_;
  // JLJUX lives beside JLJAT: the first "JLJAT.FIL" at positions 1-56
  // becomes "JLJUX.FIL".
  for (std::size_t p = 0; p < 56; ++p) {
    if (nameJljux_.compare(p, 9, "JLJAT.FIL") == 0) {
      nameJljux_.replace(p, 9, "JLJUX.FIL");
      break;
    }
  }
}

void VKIO::runSetUp() {
  if (runSetUpDone_) return;
  lk().setNum(FRAME_RUN_BYTE, 0);
  lk().setNum(FRAME_RUN_COUNT, 28);
  runSetUpDone_ = true;
  // The directory of the generated source ends at its last separator; "/"
  // separates here as "\" does on the workstation.
  const std::string_view source = lk().text(SOURCE_PATH);
  const auto last = source.find_last_of("\\/");
  if (last != std::string_view::npos) lk().set(SOURCE_DIRECTORY, source.substr(0, last + 1));
  sourcePathCopy_ = std::string(source);
}

void VKIO::unknownRequest() { printMessage("INVALID I/O OPERATION - ABORTING VRXAG."); }

}  // namespace vrx
