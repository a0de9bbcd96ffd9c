/*
 * Loads both libraries before the first lookup, then joins the names that are still empty, in the
 * order given, with single blanks.
 */
#include "tests/support/pending_programs.h"

#include "platform/loader/loader.h"

namespace vrx::test {

std::string stillEmptyPrograms(std::initializer_list<std::string_view> names) {
  loader::loadLibrary("VKIO");
  loader::loadLibrary("VRXAG");
  std::string pending;
  for (std::string_view name : names) {
    if (!loader::isEmptyProgram(name)) continue;
    if (!pending.empty()) pending += ' ';
    pending += name;
  }
  return pending;
}

}  // namespace vrx::test
