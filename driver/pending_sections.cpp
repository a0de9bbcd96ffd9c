// Paragraphs of the generation that later work writes. Each stands in its
// place of the run's order and writes nothing yet.
#include "driver/vrxag.h"

namespace vrx {

void GenerationRun::remarksBlock() {}
void GenerationRun::selectEntries() {}
void GenerationRun::fileSectionEntries() {}
void GenerationRun::idmsSchemaEntries() {}
void GenerationRun::idmsMapEntries() {}
void GenerationRun::standardWorkingStorage() {}
void GenerationRun::reportWorkAreas() {}
void GenerationRun::mainLineHead() {}
void GenerationRun::procedureStatementLoop() {}
void GenerationRun::sortSections() {}
void GenerationRun::endOfJobSection() {}

}  // namespace vrx
