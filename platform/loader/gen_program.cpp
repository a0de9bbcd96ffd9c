#include "platform/loader/gen_program.h"

#include <algorithm>

#include "common/records/io_request.h"
#include "platform/loader/loader.h"

namespace vrx {

int16_t GenProgram::enter(Params params) {
  GenLinkage linkage(params);
  // Calls nest and a program may be re-entered while active; each
  // activation works on its caller's records.
  const GenLinkage* outer = lk_;
  lk_ = &linkage;
  run();
  lk_ = outer;
  return returnCode_;
}

void GenProgram::callStep(CallName& cn) {
  const std::string_view fn(cn.data() + 8, 6);
  if (!isBlank(fn)) {
    lk().set(FUNCTION_CODE, fn);
    std::fill(cn.begin() + 8, cn.end(), kBlank);
  }
  returnCode_ = loader::call(std::string_view(cn.data(), 8), lk().params());
}

void GenProgram::call(std::string_view literal) {
  moveText(callName_, literal);
  callStep(callName_);
}

}  // namespace vrx
