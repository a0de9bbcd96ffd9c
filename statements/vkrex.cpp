// VKREX: the position filler of print and display line layouts. A field's
// two-character POSITION-CODE ("01".."99", or a letter "A".."K" for the
// hundreds and tens from 100 to 200 and a digit) becomes a three-digit
// number. In length mode (POSITION-MODE blank) the number is the field's
// length; in column mode ("L") it is the column the field starts in, and
// the gap between the line filled so far (LINE-POSITION) and that column is
// the number. A number of at least 1 is added to LINE-POSITION and written
// as a FILLER item of that many characters through VKT5.
#include <string>

#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

namespace {

constexpr long long kPositionLimit = 1000;  // LINE-POSITION has three digits

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number a code stands for; -1 when it stands for none (a first
// character outside "A".."K" or a second character that is not a digit).
long long positionNumber(std::string_view code) {
  if (isDigit(code[0]) && isDigit(code[1])) return (code[0] - '0') * 10 + (code[1] - '0');
  if (code[0] < 'A' || code[0] > 'K' || !isDigit(code[1])) return -1;
  return 100 + (code[0] - 'A') * 10 + (code[1] - '0');
}

std::string threeDigits(long long n) {
  std::string digits = "000";
  for (int i = 2; i >= 0 && n > 0; --i, n /= 10) digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + n % 10);
  return digits;
}

}  // namespace

class VKREX final : public GenProgram {
 protected:
  void run() override {
    const bool columnMode = lk().ch(POSITION_MODE) == 'L';
    const std::string code(lk().text(POSITION_CODE));
    if (!columnMode && (code == "00" || code == "  ")) return;

    lk().set(LEVEL_WORK, code);  // POSITION-WORK
    long long number = positionNumber(code);
    if (number < 0) number = 0;
    if (columnMode) {
      const long long filled = allDigits(lk().text(LAYOUT_LENGTH)) ? lk().num(LAYOUT_LENGTH) : 0;  // LINE-POSITION
      // The gap before the column: a column at or before the filled
      // position leaves none (it is never taken as a positive distance).
      number = number - filled - 1;
    } else {
      lk().set(FIELD_CLASS_WORD.part(2, 3), threeDigits(number));
    }
    lk().set(SIZE_WORK, threeDigits(number < 0 ? 0 : number));  // POSITION-NUMBER
    if (number < 1) return;

    const long long filled = allDigits(lk().text(LAYOUT_LENGTH)) ? lk().num(LAYOUT_LENGTH) : 0;
    lk().setNum(LAYOUT_LENGTH, (filled + number) % kPositionLimit);
    fillerItem(threeDigits(number));
  }

 private:
  // Level 10, no name (a FILLER), class "X" and the length.
  void fillerItem(const std::string& length) {
    lk().set(ITEM_LEVEL, "10");                          // FIELD-LEVEL
    lk().clear(FLD_VALUE);                               // FIELD-NAME
    lk().set(FIELD_CLASS_WORD.part(1, 4), "X" + length);  // FIELD-EDIT-TYPE
    lk().clear(FIELD_CLASS_WORD.part(5, 2));
    lk().set(DEPENDING_NAME_SW, 'X');
    // The layout line's picture text must not become the filler's.
    const std::string picture(lk().text(ITEM_PICTURE_TEXT));
    lk().clear(ITEM_PICTURE_TEXT);
    call("VKT5          ");
    lk().set(ITEM_PICTURE_TEXT, picture);
  }
};

VRX_PROGRAM(VKREX, VKREX);

}  // namespace vrx
