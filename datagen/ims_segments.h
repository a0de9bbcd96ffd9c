// Lengths of the segments of an IMS screen message, worked out when the next
// segment of the message starts.
#pragma once
#include "common/linkage.h"

namespace vrx::datagen {

// At the first segment only a new entry of the screen table is opened; at
// every later segment the length of the segment just completed is stored in
// that entry (its message length as well for segment 1).
void closeImsSegment(const GenLinkage& lk);

}  // namespace vrx::datagen
