#include "platform/loader/gen_program.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/numeric.h"
#include "common/records.h"
#include "platform/loader/loader.h"

namespace vrx {

int16_t GenProgram::enter(Params params) {
  // A full list is only viewed; the copy of a short one is out of line.
  if (params.size() < GenLinkage::kRecords) return enterOnCopy(params);
  return enterOn(GenLinkage(params));
}

int16_t GenProgram::enterOnCopy(Params params) { return enterOn(GenLinkage(params)); }

void GenProgram::callStep(CallName& cn) {
  // The function string, characters 9-14, taken as one four- and one
  // two-character word: blank, or moved through a copy (the call name may
  // be anywhere, the records included).
  char function[6];
  std::memcpy(function, cn.data() + 8, 6);
  std::uint32_t first4;
  std::uint16_t last2;
  std::memcpy(&first4, function, 4);
  std::memcpy(&last2, function + 4, 2);
  if (first4 != 0x20202020U || last2 != 0x2020U) {
    static_assert(FUNCTION_CODE.len == 6 && kBlank == ' ');
    std::memcpy(lk().bytes(FUNCTION_CODE).data(), function, 6);
    std::fill(cn.begin() + 8, cn.end(), kBlank);
  }
  // The same eight bytes name the same program until the loader's
  // resolutions change: only a new name, or a changed loader, looks up.
  std::uint64_t name;
  std::memcpy(&name, cn.data(), sizeof name);
  if (resolvedEpoch_ != loader::resolutionEpoch()) forgetResolved();
  const Resolved* pair = &resolved_[resolvedPair(name)];
  Program* program = pair[0].name == name ? pair[0].program : pair[1].name == name ? pair[1].program : nullptr;
  if (program == nullptr) {
    program = resolve(cn, name);
    if (program == nullptr) return;
  }
  returnCode_ = program->enter(lk().params());
}

void GenProgram::forgetResolved() {
  resolved_.fill({});
  resolvedEpoch_ = loader::resolutionEpoch();
}

Program* GenProgram::resolve(const CallName& cn, std::uint64_t name) {
  Program* program = loader::find(std::string_view(cn.data(), 8));
  // A name nothing holds: the loader's call says so and ends the run.
  if (program == nullptr) {
    returnCode_ = loader::call(std::string_view(cn.data(), 8), lk().params());
    return nullptr;
  }
  // Loading a library for it changed the resolutions: the slots kept
  // before are emptied first.
  if (resolvedEpoch_ != loader::resolutionEpoch()) forgetResolved();
  // The name the pair's first slot held moves to its second.
  Resolved* pair = &resolved_[resolvedPair(name)];
  pair[1] = pair[0];
  pair[0] = {name, program};
  return program;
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
  printDesignRecord(r, call);
  r.set(OPERAND_SLOT_1, slot1);
  r.set(OPERAND_SLOT_2, slot2);
  r.set(PENDING_OPERAND, pending);
}

void printDesignRecord(const GenLinkage& r, const std::function<void(std::string_view)>& call) {
  if (DesignRecordInHand::current().empty()) return;
  r.set(MESSAGE_LINE, "DESIGN RECORD " + DesignRecordInHand::current());
  call("VKIO    X1DISP");
}

namespace {
DesignRecordInHand::Held& recordInHand() {
  static DesignRecordInHand::Held held;
  return held;
}
}  // namespace

DesignRecordInHand::DesignRecordInHand(char source, std::string_view key) : saved_(recordInHand()) {
  Held& held = recordInHand();
  // A stored block's line stands for the design's own statement that
  // generated the block: the designer looks for that one.
  if (source == 'T' && saved_.held) return;
  held.held = false;
  if (key.size() < 14 || key[0] == ' ' || key[0] == '\0') return;
  held.held = true;
  held.source = source;
  std::memcpy(held.key.data(), key.data(), held.key.size());
}

DesignRecordInHand::~DesignRecordInHand() { recordInHand() = saved_; }

const std::string& DesignRecordInHand::current() {
  static std::string record;
  record.clear();
  const Held& held = recordInHand();
  if (!held.held) return record;
  const std::string_view key(held.key.data(), held.key.size());
  char seq[8];
  std::snprintf(seq, sizeof seq, "%05lld", readPacked(std::span<const char>(key.data() + 11, 3)) % 100000);
  record = std::string(held.source == 'T' ? "JLJAT.TXT " : "JLJAB.TXT ") + std::string(key.substr(0, 11)) + seq;
  for (char& c : record)
    if (c == '\0') c = ' ';
  return record;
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
