// Chapters and routines of the manual that later work builds. Each one
// that is reached says so on the message file (once per run, marker
// "NOT BUILT"), so a run never reports a chapter it did not print; the
// inputs each takes are set by its callers in the working storage
// (storage.h). A test replaces them by deriving from Vrxac.
#include <algorithm>

#include "document/vrxac.h"

namespace vrx::document {

void Vrxac::notBuilt(std::string_view routine) {
  const std::string name(routine);
  if (std::find(notBuiltReported.begin(), notBuiltReported.end(), name) != notBuiltReported.end()) return;
  notBuiltReported.push_back(name);
  message("VRXAC - NOT BUILT: " + name);
}


}  // namespace vrx::document
