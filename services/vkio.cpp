// VKIO request dispatch: set-up steps, the table of function strings and
// the unknown-request message.
#include "services/vkio.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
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
  // The run's set-up is made once: only its switch is tested here.
  if (!runSetUpDone_) runSetUp();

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

  // The six characters as one number, each entry's likewise: one compare
  // an entry.
  static constexpr auto packed = [](std::string_view six) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < 6; ++i) v = (v << 8) | static_cast<unsigned char>(six[i]);
    return v;
  };
  static constexpr auto kKeys = [] {
    std::array<std::uint64_t, std::size(kRequests)> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = packed(kRequests[i].first);
    return keys;
  }();
  if (skimAsked_) {
    const SkimAsked asked = *skimAsked_;
    skimAsked_.reset();
    try {
      skimDesignFile(asked);
    } catch (const AbortRequest&) {
    }
    return;
  }
  const std::string_view fn = lk().text(FUNCTION_CODE);
  try {
    // Nearly every call puts a line: that request is looked at first.
    if (std::memcmp(fn.data(), "PJLGAZ", 6) == 0) {
      putJlgaz();
      return;
    }
    const std::uint64_t key = packed(fn);
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
      if (kKeys[i] == key) {
        const Request request = kRequests[i].second;
        (this->*request)();
        return;
      }
    }
    unknownRequest();
  } catch (const AbortRequest&) {
    // the abort closed the files; the call of VKIO ends here
  }
}

inline void VKIO::fileSetUp() {
  // Files are bound to their name fields and buffers when they are opened;
  // only the switch remains of this step.
  fileSetUpDone_ = true;
}

namespace {

// An input name is the path field and four blanks. Set again only when the
// field changed, so the common call allocates and copies nothing.
bool takeInputName(std::string& name, std::string_view path) {
  if (name.size() == path.size() + 4 && name.compare(0, path.size(), path) == 0) return false;
  name.assign(path);
  name.append(4, ' ');
  return true;
}

}  // namespace

// The file names are made from the path fields when a file is about to be
// opened, not at every call: only the driver's restore of the run state
// writes the fields, never a request of VKIO or a program it calls, so the
// names are those the call's own set-up would have made.
void VKIO::namesFromPaths() {
  // The path fields lie together in NAME-TABLE-AREA: while their bytes are
  // as at the last open, so are the names made from them.
  const Area paths = lk().record(PATH_JLJAB.rec).subspan(PATH_JLJAB.off, PATH_JLJAT.end() - PATH_JLJAB.off);
  if (pathArea_.size() == paths.size() && std::equal(paths.begin(), paths.end(), pathArea_.begin())) return;
  pathArea_.assign(paths.begin(), paths.end());
  takeInputName(nameJllxx_, lk().text(PATH_JLLXX));
  takeInputName(nameJljab_, lk().text(PATH_JLJAB));
  takeInputName(nameJljar_, lk().text(PATH_JLJAR));
  takeInputName(nameJljxr_, lk().text(PATH_JLJXR));
  takeInputName(nameJljex_, lk().text(PATH_JLJEX));
  takeInputName(nameJljas_, lk().text(PATH_JLJAS));
  takeInputName(namePrint_, lk().text(PATH_PRINT));
  takeInputName(nameJljx4_, lk().text(PATH_JLJX4));
  if (!takeInputName(nameJljat_, lk().text(PATH_JLJAT)) && !nameJljux_.empty()) return;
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

inline void VKIO::runSetUp() {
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
  // No names made, and no mode kept for them (the line writer's common line
  // compares the mode alone).
  namesMade_ = false;
  namesMode_ = '\0';
}

void VKIO::unknownRequest() { printMessage("INVALID I/O OPERATION - ABORTING VRXAG."); }

}  // namespace vrx
