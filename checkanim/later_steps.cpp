// The CICS translation and SQL preparation steps. Not built yet: until they
// are, a check of a CICS or SQL source goes on without them (nothing is
// translated, no XDB run, no SQL directives) and the exit stage has nothing
// to restore.
#include "checkanim/vrxan.h"

namespace vrx {

void VRXAN::runXdbStep() {}

void VRXAN::translateCicsSource() {}

void VRXAN::writeSqlDirectives() {}

void VRXAN::restorePreparedSource() {}

}  // namespace vrx
