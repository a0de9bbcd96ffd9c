// VKRK5: the template filler for one operand. It rewrites the operand in
// OPERAND-SLOT 1 (operand keywords become the values of their fields,
// "SPACE" becomes "SPACES", FLDM/FLDF/FLDFC become data names built by
// VKRKX), then fills it into TEMPLATE-LINE: every "#" ahead of the first "%"
// takes the next operand character and the first "%" the whole operand.
// Last, each "(SUBSC)" receives SUBSCRIPT-TEXT. Slot 1 is blank on return.
// Called by name by the generators, VKRK5A and the put-line request.
#pragma once

#include "platform/loader/gen_program.h"

namespace vrx {

class VKRK5 final : public GenProgram {
 protected:
  void run() override;

 private:
  // "SPACE", the data-name and value words and "NSIGN" (out of line:
  // nearly no operand is one).
  [[gnu::noinline]] void rewriteRarerWords();
  [[gnu::noinline]] bool takeStoredLine();
  bool rewriteFirstKeyword(char* operands);
  void rewriteDataNameOrValue();
  void rewriteSecondKeyword(char* op);
  // Behind the test that W-TEST-NAME is the W prefix (out of line: few
  // operands are qualified).
  [[gnu::noinline]] void qualifyWName();
  void fillSubscripts();
};

// The fill pass over a 132-character line with a 72-character operand:
// "#" characters ahead of the first "%" take the operand's characters in
// turn, and the first "%" is replaced by the operand up to its last
// non-blank character (a blank operand leaves one blank).
void fillTemplate(char* line, const char* operand);

}  // namespace vrx
