// VRXVG: the run-state store. It keeps three areas of its caller between
// calls: "SV" in characters 1-2 of area 3 copies the caller's areas in,
// "RS" copies them back out. Every call prints a start line with the
// program's name and compile stamp and an end line.
//
// Print file: the file named by the setting VRX_RUNSTATE_LOG, else the
// console. The first call of a load replaces the file, later calls extend
// it; each call closes it again, so its lines are on disk when it returns.
#pragma once

#include <array>
#include <cstdint>

#include "platform/files/files.h"
#include "platform/loader/program.h"

namespace vrx {

class VRXVG final : public Program {
 public:
  static constexpr std::size_t kArea1 = 25, kArea2 = 88, kArea3 = 2402;
  static constexpr std::size_t kPrintRecord = 133;

  VRXVG();
  int16_t enter(Params params) override;
  bool hasCloseEntry() const override { return true; }
  // The second entry point: closes the print file if it is open.
  int16_t closeEntry() override;

 private:
  using PrintRecord = std::array<char, kPrintRecord>;

  void printStartLine();
  void printEndLine();
  void print(const PrintRecord& record);

  // The saved images, with their values at load.
  std::array<char, kArea1> vrgp1_;
  std::array<char, kArea2> vrgp2_;
  std::array<char, kArea3> vrgp3_;

  files::File printFile_{files::Org::LineSequential, kPrintRecord};
  char printOpenSw_ = ' ';  // "1" once the print file has been opened
  files::Status printStatus_;
};

}  // namespace vrx
