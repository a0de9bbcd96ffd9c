#include "runstate/vrxvg.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <string>
#include <string_view>

#include "build_stamp.h"
#include "common/text.h"
#include "platform/console/console.h"

namespace vrx {

VRX_PROGRAM(VRXVG, VRXVG);

namespace {

// The compile stamp: time of day "hh.mm.ss", then the date "MMM DD, YYYY".
static_assert(sizeof kBuildStamp - 1 == 20, "compile stamp is hh.mm.ssMMM DD, YYYY");
constexpr std::string_view kStamp(kBuildStamp, 20);
constexpr std::string_view kStampDate = kStamp.substr(8, 12);
constexpr std::string_view kStampHourMinute = kStamp.substr(0, 5);

// Put `text` at 1-based record position `pos`.
void place(std::span<char> record, std::size_t pos, std::string_view text) {
  std::copy(text.begin(), text.end(), record.begin() + static_cast<std::ptrdiff_t>(pos - 1));
}

void copyArea(std::span<char> to, std::span<const char> from) {
  std::copy_n(from.begin(), std::min(to.size(), from.size()), to.begin());
}

}  // namespace

VRXVG::VRXVG() {
  fillBlanks(vrgp1_);
  std::fill_n(vrgp1_.begin(), 5, '0');
  fillBlanks(vrgp2_);
  fillBlanks(vrgp3_);
}

int16_t VRXVG::enter(Params params) {
  assert(params.size() == 3 && params[0].size() >= kArea1 && params[1].size() >= kArea2 &&
         params[2].size() >= kArea3);
  const Area area1 = params[0], area2 = params[1], area3 = params[2];

  printStartLine();
  const std::string_view request(area3.data(), 2);
  if (request == "SV") {
    copyArea(vrgp1_, area1);
    copyArea(vrgp2_, area2);
    copyArea(vrgp3_, area3);
  } else if (request == "RS") {
    copyArea(area1, vrgp1_);
    copyArea(area2, vrgp2_);
    copyArea(area3, vrgp3_);
  }
  printEndLine();
  if (printOpenSw_ == '1' && printFile_.isOpen()) printStatus_ = printFile_.close();
  return 0;
}

int16_t VRXVG::closeEntry() {
  if (printFile_.isOpen()) printStatus_ = printFile_.close();
  return 0;
}

void VRXVG::printStartLine() {
  PrintRecord record;
  fillBlanks(record);
  // The banner takes record positions 2-61; banner position n is record
  // position n + 1.
  place(record, 2, "VRXVG - VRXVG");
  place(record, 22, "BEGIN - ");
  place(record, 30, "COMPILED - ");
  place(record, 43, kStampDate);
  place(record, 57, kStampHourMinute);
  print(record);
}

void VRXVG::printEndLine() {
  PrintRecord record;
  fillBlanks(record);
  place(record, 2, "VRXVG - EOJ");
  print(record);
}

void VRXVG::print(const PrintRecord& record) {
  const char* log = std::getenv("VRX_RUNSTATE_LOG");
  if (!log || !*log) {
    console::display(trimRight(view(std::span<const char>(record))));
    printOpenSw_ = '1';
    return;
  }
  // The open switch stays "1" after the close at the end of a call; a
  // later call reopens the file for extend rather than write to a closed
  // file. No status is tested: a print-file failure loses only the lines.
  if (!printFile_.isOpen()) {
    const auto mode = printOpenSw_ == '1' ? files::OpenMode::Extend : files::OpenMode::Output;
    printStatus_ = printFile_.open(log, mode);
    printOpenSw_ = '1';
  }
  if (printFile_.isOpen()) printStatus_ = printFile_.writeAdvancing(record, 1);
}

}  // namespace vrx
