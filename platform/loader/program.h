// Programs and their registration.
//
// A program is a class whose data members are its working storage. One
// instance lives as long as its library is loaded, so state carries from call
// to call. Each program registers itself, at library load, under its name;
// a call by name finds it in any loaded library or loads the library named
// like it (see loader.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "common/linkage.h"

namespace vrx {

class Program {
 public:
  virtual ~Program() = default;
  // The main entry: every parameter is an area passed by reference.
  virtual int16_t enter(Params params) = 0;
  // The second entry point, through which the run time ends the program.
  virtual bool hasCloseEntry() const { return false; }
  virtual int16_t closeEntry() { return 0; }
};

using ProgramFactory = std::unique_ptr<Program> (*)();

namespace loader {
// Called by the registration objects below when a library is loaded.
void registerProgram(std::string_view name, ProgramFactory make, bool empty);
}  // namespace loader

template <class P>
struct ProgramRegistration {
  ProgramRegistration(std::string_view name, bool empty = false) {
    loader::registerProgram(name, [] () -> std::unique_ptr<Program> { return std::make_unique<P>(); },
                            empty);
  }
};

}  // namespace vrx

// Registers class `cls` as the program `NAME` of the library it is linked into.
#define VRX_PROGRAM(NAME, cls) \
  static const ::vrx::ProgramRegistration<cls> vrx_registration_##NAME{#NAME}

// A program that a later piece of work builds: it exists so that callers run
// through their whole order, does nothing and returns 0. Every one of these
// is still to be written; `grep VRX_EMPTY_PROGRAM` lists them.
#define VRX_EMPTY_PROGRAM(NAME)                                                      \
  namespace {                                                                        \
  class EmptyProgram_##NAME final : public ::vrx::Program {                          \
   public:                                                                           \
    int16_t enter(::vrx::Params) override { return 0; }                              \
  };                                                                                 \
  }                                                                                  \
  static const ::vrx::ProgramRegistration<EmptyProgram_##NAME> vrx_registration_##NAME{ \
      #NAME, true}
