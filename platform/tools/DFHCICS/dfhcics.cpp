// The stand-in for the CICS product's run-time library: loading it is all
// a check needs (the checked program calls it by the name DFHCICS.LBR; the
// check runs nothing). Its program, called when the library is called by
// name, does nothing.
#include "platform/loader/program.h"

namespace vrx {
namespace {

class CicsLibrary final : public Program {
 public:
  int16_t enter(Params) override { return 0; }
};

const ProgramRegistration<CicsLibrary> registration{"DFHCICS.LBR"};

}  // namespace
}  // namespace vrx
