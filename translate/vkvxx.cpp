// VKVXX: the operand classifier. Called by the verb generators and the
// statement families just before they lay out a statement: resolves the
// word IT in the two prepared operands, measures them, and estimates the
// statement's length from the measures and the indentation (callers decide
// from STATEMENT-LENGTH whether a statement fits on one line). For a
// two-operand statement it supplies a missing second operand from the first
// and lets a five-character family prefix given as operand 2 become the
// prefix of the first. Writes no line, calls nothing, returns 0.
#include <algorithm>

#include "common/records.h"
#include "platform/loader/gen_program.h"
#include "services/text_steps.h"

namespace vrx {

namespace {

constexpr std::string_view kWorkTablePrefixes[] = {"VRGWT", "VRGTB", "VRGTC", "VRGTD", "VRGTE", "VRGTF",
                                                   "VRGTG", "VRGTH", "VRGTI", "VRGTJ", "VRGT9"};

// Position of the last non-blank character among the first 30, 0 when blank.
int operandLength(std::string_view operand) {
  // Two steps of sixteen: the operands are 30 characters or more.
  return operand.size() >= 30 ? static_cast<int>(fieldTextEnd(operand.data(), 30))
                              : static_cast<int>(trimRight(operand).size());
}

}  // namespace

class VKVXX final : public GenProgram {
 protected:
  void run() override {
    const GenLinkage& r = lk();
    returnCode_ = 0;
    if (r.is(BASE_NAME_BLOCK, "IT")) r.set(BASE_NAME_BLOCK, r.text(IT_NAME));
    if (r.is(OPERAND_2, "IT")) r.set(OPERAND_2, r.text(IT_NAME));
    const int length1 = operandLength(r.text(BASE_NAME_BLOCK));
    r.setNum(OPERAND_1_LENGTH, length1);
    int length2 = measureSecond();
    if (!r.is(FIRST_OPERAND_ONLY_SW, "X") && !figurative()) {
      takeFamilyPrefix(length1, length2);
      if (r.blank(OPERAND_2)) {
        supplySecond();
        length2 = measureSecond();
      }
    }
    r.clear(FIRST_OPERAND_ONLY_SW);
    int length = length1 + length2;
    const char indent = r.ch(LINE_AREA_CODE);
    if (indent >= '3' && indent <= '9') length += 4 * (indent - '2');
    r.setNum(FIELD_NAME_LENGTH, length % 100);
  }

 private:
  int measureSecond() {
    const int length = operandLength(lk().text(OPERAND_2));
    lk().setNum(OPERAND_2_LENGTH, length);
    return length;
  }
  bool figurative() const {
    const GenLinkage& r = lk();
    return r.is(BASE_NAME_BLOCK, "SPACES") || r.is(BASE_NAME_BLOCK, "SPACE") || r.is(BASE_NAME_BLOCK, "ZERO") ||
           r.is(BASE_NAME_BLOCK, "ZEROS");
  }
  // A family prefix as operand 2 ("CAB01" beside "CUSTM-NAME") becomes the
  // prefix of the supplied operand.
  void takeFamilyPrefix(int length1, int length2) {
    const GenLinkage& r = lk();
    const std::string_view op1 = r.text(BASE_NAME_BLOCK);
    const std::string_view op2 = r.text(OPERAND_2);
    if (length2 != 5 || length1 < 6 || op1[5] != '-') return;
    const std::string_view prefix = op2.substr(0, 5);
    if (std::find(std::begin(kWorkTablePrefixes), std::end(kWorkTablePrefixes), prefix) !=
        std::end(kWorkTablePrefixes))
      return;
    if (std::string_view("CEFGIWS").find(op2[2]) == std::string_view::npos) return;
    if (op2[1] == '-' || op2[3] == '-') return;
    r.set(DEFAULT_OPERAND_PREFIX, prefix);
    r.clear(OPERAND_2);
  }
  void supplySecond() {
    const GenLinkage& r = lk();
    std::string second(r.text(BASE_NAME_BLOCK).substr(0, 30));
    second.replace(0, 5, r.text(DEFAULT_OPERAND_PREFIX));
    r.set(OPERAND_2, second);
  }
};

VRX_PROGRAM(VKVXX, VKVXX);

}  // namespace vrx
