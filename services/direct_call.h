// A program that a caller calls at nearly every line (the template filler
// from the put-line request and from VKRK5A), kept once it is found: the
// call is the call step's for a call name with a blank function string,
// without the look-up of the name. It is found again when the loader's
// resolutions change, and a name nothing holds is called by name, which
// reports it. A generator program found is entered on the caller's own
// linkage (see GenProgram::enterOn); any other program by its entry.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/linkage.h"
#include "platform/loader/gen_program.h"
#include "platform/loader/loader.h"

namespace vrx {

class DirectCall {
 public:
  explicit constexpr DirectCall(std::string_view name) : name_(name) {}

  // Calls the program with the caller's records; its return code.
  int16_t operator()(const GenLinkage& records) {
    // One test a call: the epoch kept is 0, which the loader's never is,
    // while no program is held.
    if (epoch_ != loader::resolutionEpoch()) {
      program_ = loader::find(name_);
      generator_ = dynamic_cast<GenProgram*>(program_);
      // Loading a library for it changes the resolutions: taken after.
      epoch_ = program_ != nullptr ? loader::resolutionEpoch() : 0;
      if (program_ == nullptr) return loader::call(name_, records.params());
    }
    if (generator_ != nullptr) return generator_->enterOn(records);
    return program_->enter(records.params());
  }

 private:
  std::string_view name_;
  Program* program_ = nullptr;
  GenProgram* generator_ = nullptr;  // program_ when it is a generator program
  std::uint32_t epoch_ = 0;  // the loader's epoch when program_ was found
};

}  // namespace vrx
