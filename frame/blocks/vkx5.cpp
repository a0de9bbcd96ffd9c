// VKX5: one control line of a stored text block (second character "@").
// It writes nothing; it sets what the block's following lines use: the
// data-name prefix, the operands, the line margin and the as-is switch.
#include <string_view>

#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

namespace {
constexpr Field CONTROL_LINE = JLGAT_TEXT.part(1, 66);
constexpr Field CONTROL_CODE = CONTROL_LINE.part(1, 2);
struct Family {
  std::string_view word;
  Field prefix;
};
constexpr Family kFamilies[] = {
    {"JNAME", JNAME_PREFIX}, {"GNAME", GNAME_PREFIX}, {"WNAME", WNAME_PREFIX}, {"KNAME", KNAME_PREFIX}};
}  // namespace

class VKX5 final : public GenProgram {
 protected:
  void run() override {
    const std::string_view code = lk().text(CONTROL_CODE);
    if (code.size() < 2 || code[1] != '@') return;
    switch (code[0]) {
      case '1':
        lk().move(W_TEST_NAME, CONTROL_LINE.part(3, 5));  // DATA-NAME-PREFIX
        // A family word names the prefix of the unit the block is expanded
        // for, as in a group header line: one member then serves every
        // unit (XP105 for each print file and for the display set).
        for (const auto& [word, prefix] : kFamilies)
          if (lk().is(W_TEST_NAME, word)) lk().move(W_TEST_NAME, prefix);
        break;
      case '2':
        lk().move(OPERAND_SLOT_1, CONTROL_LINE.part(3, 30));
        break;
      case '3':
        stepMargin(+1);
        break;
      case '4':
        stepMargin(-1);
        break;
      case '5':
        lk().set(NAME_PREFIX_OFF_SW, 'X');  // DATA-NAME-AS-IS-SW
        break;
      case '6':
        lk().set(NAME_PREFIX_OFF_SW, ' ');
        break;
      case '7':
        // Operand 1 is the text's first five characters, operand 2 the
        // next five.
        lk().move(OPERAND_SLOT_1, CONTROL_LINE.part(3, 30));
        lk().clear(OPERAND_SLOT_1.part(6, 5));
        lk().move(OPERAND_SLOT_2, CONTROL_LINE.part(8, 5));
        break;
      default:
        break;
    }
  }

 private:
  // The margin is one digit: a step past "0" or "9" leaves it as it is.
  void stepMargin(int step) {
    const char margin = lk().ch(LINE_AREA_CODE);  // LINE-MARGIN
    if (margin < '0' || margin > '9') return;
    const int next = margin - '0' + step;
    if (next < 0 || next > 9) return;
    lk().set(LINE_AREA_CODE, static_cast<char>('0' + next));
  }
};

VRX_PROGRAM(VKX5, VKX5);

}  // namespace vrx
