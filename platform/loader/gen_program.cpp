#include "platform/loader/gen_program.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/records.h"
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
    static_assert(FUNCTION_CODE.len == 6);
    std::memmove(lk().bytes(FUNCTION_CODE).data(), fn.data(), 6);
    std::fill(cn.begin() + 8, cn.end(), kBlank);
  }
  returnCode_ = loader::call(std::string_view(cn.data(), 8), lk().params());
}

void GenProgram::call(std::string_view literal) {
  // The literals are written at their full fourteen characters.
  if (literal.size() == callName_.size())
    std::memmove(callName_.data(), literal.data(), callName_.size());
  else
    moveText(callName_, literal);
  callStep(callName_);
}

void writeForcedError(const GenLinkage& r, std::string_view what,
                      const std::function<void(std::string_view)>& call) {
  // A filled slot would fill a "%" or "?" of the message.
  const std::string slot1(r.text(OPERAND_SLOT_1)), slot2(r.text(OPERAND_SLOT_2)), pending(r.text(PENDING_OPERAND));
  r.clear(OPERAND_SLOT_1);
  r.clear(OPERAND_SLOT_2);
  r.clear(PENDING_OPERAND);
  r.setNum(RETURN_CODE_OVERRIDE, 4000);  // alias FORCED-ERROR-CODE
  for (std::string_view line : {std::string_view("FORCED COBOL ERROR"), what, std::string_view("CHECK TARVO SYNTAX")}) {
    r.set(TEMPLATE_LINE, line);
    call("VKIO    PJLGAZ");
  }
  r.set(MESSAGE_LINE, what);
  call("VKIO    X1DISP");
  r.set(OPERAND_SLOT_1, slot1);
  r.set(OPERAND_SLOT_2, slot2);
  r.set(PENDING_OPERAND, pending);
}

void GenProgram::forcedError(std::string_view what) {
  writeForcedError(lk(), what, [this](std::string_view name) { call(name); });
}

void GenProgram::designBound(std::string_view what, long limit, std::string_view record) {
  const auto end = record.find_last_not_of(' ');
  record = end == std::string_view::npos ? std::string_view{} : record.substr(0, std::min<std::size_t>(end + 1, 24));
  forcedError("BOUND " + std::to_string(limit) + " " + std::string(what) + " AT " + std::string(record));
}

bool GenProgram::withinBound(long n, long limit, std::string_view what, const Field& record) {
  if (n < limit) return true;
  designBound(what, limit, lk().text(record));
  return false;
}

}  // namespace vrx
