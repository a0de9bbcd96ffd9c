// Repeated fields of screen and message layouts.
//
// VKRDXC writes, in front of the current data item, the FILLER group item
// that opens a repeated screen line (with OCCURS when FILLER-OCCURS-CODE
// holds a count) and the repeated item itself with OCCURS REPEAT-COUNT,
// through the data-description writer VKT5, and advances the layout's line
// counters by the lines the repetition takes. The current item's level,
// name, picture, clause and value are put back afterwards.
//
// VKRDXD gives a FILLER item that carries a value a numbered name of its
// own (code, '-', counter) in layouts of the MHGEM context.
#include <algorithm>

#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

namespace {
// Two-digit line arithmetic: a counter that is not a number counts as 0,
// and a counter never goes below 0.
std::string twoDigits(long long v) {
  v = std::clamp(v, 0LL, 99LL);
  return {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
}
}  // namespace

class VKRDXC final : public GenProgram {
 protected:
  void run() override;

 private:
  void fillerGroup(std::string_view level, std::string_view occurs);
  void repeatedItem(bool ims);
  void advanceCounters();
};

VRX_PROGRAM(VKRDXC, VKRDXC);

void VKRDXC::run() {
  returnCode_ = 0;
  if (lk().blank(CURRENT_LINE_NAME)) return;      // REPEAT-ITEM-CODE
  const bool ims = lk().is(FILE_TP_WORD, "IMS");  // TP-CONTEXT-WORD

  // The current item is kept while the group items are written.
  lk().move(CLEAR_DESCRIPTION, ITEM_VALUE);        // FILLER-VALUE-SAVE
  lk().move(HELD_PICTURE_CODE, FIELD_CLASS_WORD);  // PICTURE-CODE-SAVE
  lk().move(DATA_LEVEL_SAVE, ITEM_LEVEL);
  lk().move(HOLD_FIELD_MARK, FLD_VALUE);        // DATA-NAME-SAVE
  lk().move(SAVED_PICTURE, ITEM_PICTURE_TEXT);  // DATA-CLAUSE-SAVE
  lk().clear(ITEM_VALUE);

  const std::string_view level = ims ? "11" : "09";
  if (lk().is(GROUP_REPEAT, "* ")) {  // FILLER-OCCURS-CODE
    lk().clear(GROUP_REPEAT);
    fillerGroup(level, "");
  }
  if (!lk().blank(GROUP_REPEAT)) {
    fillerGroup(level, lk().text(GROUP_REPEAT));
    lk().clear(GROUP_REPEAT);
  }
  repeatedItem(ims);
  advanceCounters();

  lk().move(FIELD_CLASS_WORD, HELD_PICTURE_CODE);
  lk().move(ITEM_LEVEL, DATA_LEVEL_SAVE);
  lk().move(FLD_VALUE, HOLD_FIELD_MARK);
  lk().move(ITEM_PICTURE_TEXT, SAVED_PICTURE);
  lk().move(ITEM_VALUE, CLEAR_DESCRIPTION);
  lk().clear(CURRENT_LINE_NAME);
  lk().clear(FILLER_LENGTH_WORK);  // REPEAT-COUNT
}

// A FILLER group item of the level, with OCCURS `occurs` when not empty;
// the item's own OCCURS is put back after it.
void VKRDXC::fillerGroup(std::string_view level, std::string_view occurs) {
  const std::string count(occurs);
  lk().clear(ITEM_PICTURE_TEXT);
  lk().clear(FIELD_CLASS_WORD);
  lk().move(OCCURS_MAX_SAVE, FIELD_I_OCCURS);  // OCCURS-MAX
  lk().set(FIELD_I_OCCURS, count);
  lk().set(ITEM_LEVEL, level);
  lk().set(FLD_VALUE, "FILLER");
  call("VKT5");
  lk().move(FIELD_I_OCCURS, OCCURS_MAX_SAVE);
}

// The repeated item, one level below the group, with OCCURS REPEAT-COUNT.
void VKRDXC::repeatedItem(bool ims) {
  lk().set(ITEM_LEVEL, ims ? "12" : "10");
  lk().move(FLD_VALUE, CURRENT_LINE_NAME);
  lk().clear(FIELD_CLASS_WORD);
  lk().clear(ITEM_PICTURE_TEXT);
  lk().move(FIELD_I_OCCURS, FILLER_LENGTH_WORK);  // REPEAT-COUNT
  if (lk().is(OPTION_HOLD_SW, "X")) {             // EDIT-POSITIONS-SW: the name gets "-PS"
    lk().move(BASE_NAME_BLOCK, FLD_VALUE);        // RECORD-NAME
    lk().set(NAME_SUFFIX, "-PS");
    lk().move(TEXT_WORK, BASE_NAME_BLOCK);  // NAME-BUILD-AREA
    call("VKRKX");
    lk().set(FLD_VALUE, lk().text(TEXT_WORK).substr(0, 30));
  }
  if (lk().is(W_QUALIFY_OFF_SW, "X")) {  // UNPREFIXED-NAMES-SW
    const std::string name = std::string(lk().text(W_TEST_NAME)) + "-" + std::string(lk().text(FLD_VALUE));
    lk().set(FLD_VALUE, name.substr(0, 30));  // DATA-NAME-PREFIX, '-', DATA-NAME
  }
  call("VKT5");
}

// The lines of the layout after the repetition: the line counters advance
// by REPEAT-COUNT - 1 (a count of 01 leaves them as they are).
void VKRDXC::advanceCounters() {
  lk().move(LINE_NUMBER_SAVE, ISPF_LINE_NUMBER);  // LINE-NUMBER-WORK
  const std::string_view count = lk().text(FILLER_LENGTH_WORK);
  if (allDigits(count)) {
    const long long more = std::max(readDigits(count) - 1, 0LL);
    lk().set(ISPF_LINE_NUMBER, twoDigits((readDigits(lk().text(ISPF_LINE_NUMBER)) + more) % 100));
    lk().set(LINE_NUMBER_WORK_2, twoDigits((readDigits(lk().text(LINE_NUMBER_WORK_2)) + more) % 100));
  }
  if (allDigits(lk().text(REPEAT_COUNTDOWN))) {
    lk().set(REPEAT_COUNTDOWN, twoDigits(readDigits(lk().text(REPEAT_COUNTDOWN)) - 1));
  } else {
    lk().clear(REPEAT_COUNTDOWN);
  }
}

class VKRDXD final : public GenProgram {
 protected:
  void run() override {
    returnCode_ = 0;
    if (!allDigits(lk().text(FILLER_LENGTH_WORK)) || !lk().is(FILE_TP_WORD, "MHGEM") ||  // REPEAT-COUNT
        !lk().is(FLD_VALUE, "FILLER") || lk().blank(ITEM_VALUE))
      return;
    lk().set(FILLER_NAME_FORM.part(1, 8), lk().text(CURRENT_LINE_NAME));  // REPEAT-ITEM-CODE
    lk().set(FILLER_NAME_FORM.part(9, 3), " - ");
    lk().setNum(FILLER_NAME_COUNTER, (lk().num(FILLER_NAME_COUNTER) + 1) % 100);
    lk().set(WRITE_AS_IS_SW, 'Y');  // FILLER-NUMBERED-SW
    lk().move(FILLER_NAME_FORM.part(12, 60), FILLER_NAME_COUNTER);
    lk().move(TEXT_WORK, FILLER_NAME_FORM);  // NAME-BUILD-AREA
    call("VKRKX");                           // the blanks go: code, '-' and the counter
    lk().set(FLD_VALUE, lk().text(TEXT_WORK).substr(0, 30));
  }
};

VRX_PROGRAM(VKRDXD, VKRDXD);

}  // namespace vrx
