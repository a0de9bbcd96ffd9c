// The skim of the design records: a pass that only looks at the records a
// run of VKIO "GJLGAB" (JLJAB) or "GJLGAD" (JLJAD) requests would hand out
// one after another, each with START-SW "N", has VKIO walk the file's
// records in key order without a request for each. When the walk ends VKIO
// stands as the same requests would have left it: the read counter, the
// record area (the last record handed out), the status, result and found
// switch, the file's position, and at the end of the file its close and
// CLOSED-FILE-COUNT. Where a request could do more than hand out the record
// (the file not yet open, a comma language that converts texts, a DEBUG
// trace, a "NOKEY" record the request passes over, the end of the file)
// the walk makes the request itself.
//
// The look is called with each record handed out, as the request leaves
// it; it returns false to end the walk there (VKIO then stands as after
// the request that handed that record out). After a record no request
// found (the result not blank) the walk ends whatever the look says.
// Before the look does anything that calls a program, or changes a record
// VKIO reads, it calls `settle()`: VKIO then stands as after the request
// of the record in hand, and the walk goes on from there.
//
// When VKIO is not the run's own (a test's stand-in) the walk makes every
// request through the caller's call step.
#pragma once

#include <cassert>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "common/records.h"
#include "platform/loader/loader.h"
#include "services/direct_call.h"

namespace vrx {

enum class DesignFile : std::uint8_t { Jljab, Jljad };

class DesignRecordSkim;

// A record as the get request leaves it.
class SkimmedRecord {
 public:
  std::string_view record;  // the record area's 84 bytes
  char result[2] = {' ', ' '};
  char foundSw = ' ';
  bool found() const { return result[0] == ' ' && result[1] == ' '; }
  std::string_view key() const { return record.substr(1, 14); }   // the record key, positions 2-15
  std::string_view text() const { return record.substr(15, 69); }  // the text, positions 16-84
  void settle() {
    if (settle_) settle_(context_);
  }

 private:
  friend class VKIO;
  void (*settle_)(void*) = nullptr;
  void* context_ = nullptr;
};

// VKIO's side of the walk (services/vkio.h).
class DesignRecordSkim {
 public:
  using Look = bool (*)(void* context, SkimmedRecord& record);
  // The walk over the records of `file`; returns VKIO's return code, which
  // the caller's call step would have taken.
  virtual int16_t skim(Params params, DesignFile file, Look look, void* context) = 0;

 protected:
  ~DesignRecordSkim() = default;
};

// The walk on the records `lk` holds: `look(SkimmedRecord&)` as above,
// `request()` the caller's call of VKIO with the file's get request (the
// way without VKIO's skim). `returnCode` is the caller's: VKIO's return
// code, as its call step would have left it.
template <class Look, class Request>
void skimDesignRecords(const GenLinkage& lk, DesignFile file, int16_t& returnCode, Look&& look, Request&& request) {
  Program* vkio = loader::find("VKIO");
  if (auto* skim = dynamic_cast<DesignRecordSkim*>(vkio)) {
    returnCode = skim->skim(
        lk.params(), file,
        [](void* context, SkimmedRecord& r) { return (*static_cast<std::remove_reference_t<Look>*>(context))(r); },
        &look);
    return;
  }
  const bool ab = file == DesignFile::Jljab;
  for (;;) {
    lk.set(ab ? JLGAB_START_SW : JLGAD_START_SW, 'N');
    request();
    SkimmedRecord r;
    r.record = lk.text(ab ? JLGAB_RECORD : JLGAD_RECORD);
    const std::string_view result = lk.text(ab ? JLGAB_RESULT : JLGAD_RESULT);
    r.result[0] = result[0];
    r.result[1] = result[1];
    r.foundSw = lk.ch(ab ? JLGAB_FOUND_SW : JLGAD_FOUND_SW);
    if (!look(r) || !r.found()) return;
  }
}

// A record key moved into another field of a record key (the readers save
// and put back their positions by them): fourteen characters, moved as one
// block, with no library call.
inline void moveKey(const GenLinkage& lk, const Field& to, const Field& from) {
  constexpr std::size_t kKeyLength = 14;
  assert(to.len == kKeyLength && from.len == kKeyLength);
  std::memcpy(lk.bytes(to).data(), lk.bytes(from).data(), kKeyLength);
}

// A get request of VKIO from a program that reads the design records at
// nearly every statement (the reader's look-ahead and put-back, the fetch):
// made as the caller's call step makes "VKIO    " with the function
// string, the string into FUNCTION-CODE and VKIO called with the caller's
// records, but VKIO found once and kept while the loader's resolutions
// stand. Returns VKIO's return code.
class VkioRequest {
 public:
  int16_t operator()(const GenLinkage& lk, std::string_view function) {
    static_assert(FUNCTION_CODE.len == 6);
    std::memcpy(lk.bytes(FUNCTION_CODE).data(), function.data(), FUNCTION_CODE.len);
    return vkio_(lk);
  }

 private:
  DirectCall vkio_{"VKIO"};
};

}  // namespace vrx
