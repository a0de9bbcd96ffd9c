// The job control generated for a job of the JOB CONTROL chapter.
#include "document/vrxac.h"

namespace vrx::document {

void Vrxac::generatedJobControl() {}

}  // namespace vrx::document
