// Base of the generator programs: entered by name with the twelve common
// records, they make every call through one call step.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "common/records/field.h"
#include "platform/loader/program.h"

namespace vrx {

// CALL-NAME: program name in characters 1-8, VKIO function string in 9-14.
using CallName = std::array<char, 14>;

// The forced-error lines of a design error, made through `call` (the
// caller's call step): see GenProgram::forcedError. Programs that call
// through a host of their own (the statement services) use it directly.
void writeForcedError(const GenLinkage& r, std::string_view what,
                      const std::function<void(std::string_view)>& call);

// The print-file line that names the design record in hand ("DESIGN RECORD
// JLJAB.TXT MBKXUP   X300230"), after a message of a design error; nothing
// when no record is held.
void printDesignRecord(const GenLinkage& r, const std::function<void(std::string_view)>& call);

// The design record whose statement is being generated, held while the
// statement programs work on it: a forced error then tells the print file
// which record it came from, "DESIGN RECORD JLJAB.TXT MBKXUP   X300230"
// (the work file's text form and the record's key as that text shows it).
// Nested statements hold their own record and give the outer one back.
class DesignRecordInHand {
 public:
  // `source` is the statement's design file ("T" JLJAT, else JLJAB),
  // `key` the 14 bytes of its record key.
  DesignRecordInHand(char source, std::string_view key);
  ~DesignRecordInHand();
  DesignRecordInHand(const DesignRecordInHand&) = delete;
  DesignRecordInHand& operator=(const DesignRecordInHand&) = delete;
  // The record's text, made when a message asks for it: a statement holds
  // its record at every step, and only a forced error reads it.
  static const std::string& current();

  // What is held: the file and the 14 key bytes as they were given.
  struct Held {
    bool held = false;
    char source = ' ';
    std::array<char, 14> key{};
  };

 private:
  Held saved_;
};

class GenProgram : public Program {
 public:
  int16_t enter(Params params) final;
  // The entry of a caller that holds its twelve records as a linkage (the
  // list is then always full): what `enter` does on the same records,
  // without the test of the list and a new view of it. Calls nest and a
  // program may be re-entered while active; each activation works on its
  // caller's records.
  int16_t enterOn(const GenLinkage& records) {
    const GenLinkage* outer = lk_;
    lk_ = &records;
    run();
    lk_ = outer;
    return returnCode_;
  }

 protected:
  // One call of the program on the records of `lk` (also reachable as lk()).
  virtual void run() = 0;

  const GenLinkage& lk() const { return *lk_; }

  // The call step: a non-blank function string moves into FUNCTION-CODE and
  // is cleared; the named program is called with the same twelve records;
  // its return code becomes this program's.
  void callStep(CallName& callName);
  // Move a 14-character call-name literal ("VKIO    GJLGAD") into CALL-NAME
  // and run the call step. Inline: the literal's length is known where it
  // is written, and most calls are of a few small programs.
  void call(std::string_view callNameLiteral) {
    if (callNameLiteral.size() == callName_.size())
      std::memcpy(callName_.data(), callNameLiteral.data(), callName_.size());
    else
      moveText(callName_, callNameLiteral);
    callStep(callName_);
  }

  // A design error the program reports in the generated program, never by
  // leaving lines out or stopping silently: "FORCED COBOL ERROR", `what` and
  // "CHECK TARVO SYNTAX" are put through VKIO "PJLGAZ" at the current
  // indentation, the run's return code becomes 4000 and `what` goes to the
  // print file (VKIO "X1DISP"). The operand slots are kept as they were.
  void forcedError(std::string_view what);
  // A walk of design records, a nesting or a recursion that met its bound:
  // the forced error names the bound and the design record where it stopped.
  void designBound(std::string_view what, long limit, std::string_view record);
  // The test of a bounded walk, `for (int n = 0; withinBound(n, kLimit,
  // "RECORDS", JLGAD_RECORD_KEY); ++n)`: true below the bound; at the bound
  // the design-bound report names the record in `record`, and false.
  bool withinBound(long n, long limit, std::string_view what, const Field& record);

  CallName callName_{};
  int16_t returnCode_ = 0;

 private:
  const GenLinkage* lk_ = nullptr;
  // The entry of a caller whose list is short of the twelve records (a
  // copy with the missing ones empty).
  [[gnu::noinline, gnu::cold]] int16_t enterOnCopy(Params params);
  // The programs the call step last reached, by the eight bytes of their
  // call name: a program calls a few others, most of them on every call.
  // An empty slot holds no program; the slots are emptied when the
  // loader's resolutions change.
  struct Resolved {
    std::uint64_t name = 0;
    Program* program = nullptr;
  };
  std::uint32_t resolvedEpoch_ = 0;
  // Sixteen pairs of slots by a multiplicative hash of the name, a name
  // kept in either slot of its pair: a caller reaches a dozen programs or
  // more, and with one slot a name two callees share (VKV0B and VKV0D, the
  // reader's look-ahead and its put-back) pushed one another out at every
  // call. The first slot holds the name last looked up.
  static constexpr int kPairBits = 4;
  static std::size_t resolvedPair(std::uint64_t name) {
    return static_cast<std::size_t>((name * 0x9E3779B97F4A7C15ULL) >> (64 - kPairBits)) * 2;
  }
  std::array<Resolved, std::size_t{2} << kPairBits> resolved_{};
  // The look-up of a name not kept (out of line: the call step's common
  // path stays short); null when nothing holds it and the run has ended.
  [[gnu::noinline]] Program* resolve(const CallName& cn, std::uint64_t name);
  // Empties the slots when the loader's resolutions changed.
  [[gnu::noinline, gnu::cold]] void forgetResolved();
};

}  // namespace vrx
