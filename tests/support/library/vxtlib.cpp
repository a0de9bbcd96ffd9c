// A program library for the loader's tests, loaded by name from a folder
// of VRX_LIBRARY_PATH. VXTLIB puts "VXTLIB" and its call count into its
// first area; its close entry says so on the console.
#include <algorithm>
#include <string>

#include "platform/console/console.h"
#include "platform/loader/program.h"

namespace {

class VXTLIB final : public vrx::Program {
 public:
  int16_t enter(vrx::Params params) override {
    const std::string text = "VXTLIB " + std::to_string(++calls_);
    std::copy_n(text.begin(), std::min(text.size(), params[0].size()), params[0].begin());
    return 7;
  }
  bool hasCloseEntry() const override { return true; }
  int16_t closeEntry() override {
    vrx::console::display("VXTLIB CLOSED");
    return 0;
  }

 private:
  int calls_ = 0;
};

}  // namespace

VRX_PROGRAM(VXTLIB, VXTLIB);
