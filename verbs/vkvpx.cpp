// VKVPX: the ELSE generator. Writes the ELSE of the open IF one level to
// the left of the statements under it, and sets the indentation of the
// statements that follow: a following condition or class test stays at
// the ELSE's level, anything else goes under the ELSE. Called by name by
// the statement programs; returns the return code of the put-line call.
#include "common/records.h"
#include "verbs/verb_steps.h"

namespace vrx {

class VKVPX final : public VerbProgram {
 protected:
  void run() override {
    const GenLinkage& r = lk();
    returnCode_ = 0;
    setIndentLevel(indentLevel() - 1);
    addToDepth(CONDITION_DEPTH_2, -1);  // alias LOOP-DEPTH
    const int reduced = indentLevel();
    setIndentLevel(std::max(levelUnderIf(1), 2));
    r.set(TEMPLATE_LINE, "  ELSE");
    put();
    setIndentLevel(reduced);
    const std::string_view next = r.text(NEXT_STATEMENT_CODE);
    if (next[0] == 'I' || (next[0] == 'N' && next != "NT") || next == "S$" || next == "$S") return;
    setIndentLevel(levelUnderIf(2));
  }
};

VRX_PROGRAM(VKVPX, VKVPX);

}  // namespace vrx
