// The picture or numeric edit mask the data-element form shows for an
// element: X(nnn), 9(nnn)9(nn), or a Z mask with commas, decimals and a
// trailing sign for the packed and unsigned kinds.
#include "document/vrxac.h"

namespace vrx::document {

namespace {
constexpr std::string_view kIntegerMasks[] = {
    "Z",       "ZZ",         "ZZZ",         "Z,ZZZ",         "ZZ,ZZZ",         "ZZZ,ZZZ",
    "Z,ZZZ,ZZZ", "ZZ,ZZZ,ZZZ", "ZZZ,ZZZ,ZZZ", "Z,ZZZ,ZZZ,ZZZ", "ZZ,ZZZ,ZZZ,ZZZ", "ZZZ,ZZZ,ZZZ,ZZZ",
};
constexpr std::string_view kDecimalMasks[] = {".9", ".99", ".999", ".9999", ".99999", ".999999"};
}  // namespace

void Vrxac::buildPictureText() {
  pictureText.clear();
  Text<11> picture(" (");
  if (allDigits(integerDigits.view()))
    picture.put(3, integerDigits.view());
  else
    integerDigits = "000";
  picture.setCol(6, ')');
  if (allDigits(decimalDigits.view()) && !decimalDigits.is("00")) {
    picture.put(7, "9(");
    picture.put(9, decimalDigits.view());
    picture.setCol(11, ')');
  }
  if (!allDigits(decimalDigits.view())) decimalDigits = "00";

  const std::string_view type = dataType.view();
  const bool oneLetter = isBlank(type.substr(1));
  const char letter = oneLetter ? type[0] : kBlank;
  if (letter == 'X' || letter == 'N' || letter == '9') {
    picture.put(1, letter == 'X' ? "X(" : "9(");
    workText = picture.view();
  } else if (letter == 'P' || letter == 'Q' || letter == 'U') {
    Text<41> mask;
    const long long digits = readDigits(integerDigits.view());
    if (digits >= 1 && digits <= 12) mask.put(1, kIntegerMasks[digits - 1]);
    const long long decimals = readDigits(decimalDigits.view());
    if (decimals >= 1 && decimals <= 6) mask.put(21, kDecimalMasks[decimals - 1]);
    if (letter == 'P') mask.setCol(41, '-');
    workText = mask.view();
  } else {
    return;
  }
  squeezeBlanks();
  pictureText = workText.cols(1, 30);
}

}  // namespace vrx::document
