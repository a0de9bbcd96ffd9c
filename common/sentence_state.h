// The sentence state that every statement generator keeps in the common
// records: a statement whose SENTENCE-END is "." or ";" ends the sentence,
// so the open conditions close and the next line starts in area B again.
#pragma once

#include "common/linkage.h"
#include "common/records.h"

namespace vrx {

inline bool sentenceEnds(char c) { return c == '.' || c == ';'; }

inline void closeSentenceWhenEnded(const GenLinkage& r) {
  if (!sentenceEnds(r.ch(SENTENCE_END))) return;
  r.set(CONDITION_DEPTH, "00");
  r.set(CONDITION_DEPTH_2, "00");
  r.set(LINE_AREA_CODE, '2');
}

}  // namespace vrx
