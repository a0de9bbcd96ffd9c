// The generated program's source faults, as `vrx generate` checks them.
#pragma once

#include "host/source_faults.h"

namespace vrx::test {
using host::SourceFault;
using host::sourceFault;
}  // namespace vrx::test
