// Chapters and routines of the manual that later work builds. Each is an
// empty routine here, so a run goes through the whole order of chapters;
// the inputs each one takes are set by its callers in the working storage
// (storage.h). A test replaces them by deriving from Vrxac.
#include "document/vrxac.h"

namespace vrx::document {

void Vrxac::billingChapter() {}
void Vrxac::miscellaneousChapter() {}
void Vrxac::statusReportChapter() {}
// the data-definition parser leaves its fields as they stand: no definition
void Vrxac::parseDataDefinition() {}
void Vrxac::recordLayoutLine() {}
void Vrxac::tarvoSample() {}
void Vrxac::recordLayout() {}

}  // namespace vrx::document
