// VKRDXB: the length in characters of the data item a generator is about
// to describe (DATA-NAME, PICTURE-CODE, DATA-CLAUSE, and for a domain-class
// item DOMAIN-CLASS-SW with the date format word), for layouts whose fields
// are added up. The result is ITEM-LENGTH, nine display digits; an item
// whose length cannot be told (a format word the date-format table does
// not hold, a picture code without digits) gives zero. Writes no line.
//
// Picture code: class letter, 3-digit length, 2-digit decimals, one more
// character; for the classes X and A the five characters after the class
// letter may form one 5-digit length.
#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

namespace {
// The JLJAR record's group-and-data name (positions 3-38) and the user's
// date edit text (positions 54-67).
constexpr Field kJlgarName = JLGAR_RECORD.part(3, 36);
constexpr Field kJlgarFormatText = JLGAR_RECORD.part(54, 14);
}  // namespace

class VKRDXB final : public GenProgram {
 protected:
  void run() override;

 private:
  long long dateLength();
  long long clauseLength() const;
  long long pictureLength() const;
};

VRX_PROGRAM(VKRDXB, VKRDXB);

void VKRDXB::run() {
  returnCode_ = 0;
  long long length = 0;
  if (lk().is(DOMAIN_FIELD_SW, "X")) {  // DOMAIN-CLASS-SW
    length = dateLength();
  } else if (!lk().blank(ITEM_PICTURE_TEXT)) {  // DATA-CLAUSE
    length = clauseLength();
  } else {
    length = pictureLength();
  }
  lk().setNum(VERB_TOTAL_DISPLAY, length);  // ITEM-LENGTH
}

// A date item: the length of its format with separators, unless the item's
// own edit record (JLJAR) has an edit text without any of / . : -.
long long VKRDXB::dateLength() {
  lk().set(SEARCH_KEY, lk().text(PICTURE_CODE_WORK));  // DATE-FORMAT
  call("VKW1SRCH");
  if (!lk().blank(SEARCH_RESULT)) return 0;
  lk().set(kJlgarName, std::string(lk().text(XNAME_PREFIX)) + "-" + std::string(lk().text(FLD_VALUE)));
  lk().set(JLGAR_KEY, "D" + std::string(lk().text(kJlgarName)));
  lk().set(JLGAR_START_SW, '1');
  call("VKIO    GJLGAR");
  if (!lk().blank(JLGAR_RESULT)) return lk().num(DATE_EDITED_LENGTH);  // JLGAR-STATUS
  const std::string_view edit = lk().text(kJlgarFormatText);
  const bool separated = edit.find_first_of("/.:-") != std::string_view::npos;
  return lk().num(separated ? DATE_EDITED_LENGTH : DATE_PLAIN_LENGTH);
}

// An explicit clause: its characters before the first blank.
long long VKRDXB::clauseLength() const {
  const std::string_view clause = lk().text(ITEM_PICTURE_TEXT);
  const std::size_t blank = clause.find(' ');
  return static_cast<long long>(blank == std::string_view::npos ? clause.size() : blank);
}

long long VKRDXB::pictureLength() const {
  const std::string_view code = lk().text(FIELD_CLASS_WORD);  // PICTURE-CODE
  const char cls = code[0];
  if ((cls == 'X' || cls == 'A') && allDigits(code.substr(1, 5))) return readDigits(code.substr(1, 5));

  const bool editPositions = lk().blank(OPTION_HOLD_SW);  // EDIT-POSITIONS-SW
  const bool storageSize = lk().is(STORAGE_SIZE_SW, "X");
  const std::string_view digits = code.substr(1, 3), decimals = code.substr(4, 2);
  long long length = 0;
  if (allDigits(digits)) length += readDigits(digits);
  if (allDigits(decimals)) {
    length += readDigits(decimals);
    if (editPositions && decimals >= "01") length += 1;  // the decimal point
  }
  if (cls == '9' && editPositions && lk().blank(SIGN_POSITION_SW)) length += 1;  // the sign
  if ((cls == 'P' || cls == 'U') && storageSize) length = (length + 1) / 2;
  if ((cls == 'B' || cls == 'K' || cls == '5' || cls == '6') && storageSize) length = digits < "005" ? 2 : 4;
  return length;
}

}  // namespace vrx
