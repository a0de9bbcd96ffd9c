// VKR9F: hands back the next line of the layout field table that VKR9E
// built: the entry's X3 line in JLGAD-RECORD (found again by its name), an
// "88" line behind it (record descriptions, GET-PUT-MODE "D"), a filler
// entry for the caller to handle (other modes), or JLGAD-END-SW "X" when
// the table is used up. Designer lines behind a field go to VKVXZ in the
// get/put mode.
#include <string>

#include "common/design_key.h"
#include "common/records.h"
#include "dbaccess/layout_fields.h"
#include "platform/loader/gen_program.h"

namespace vrx {

class VKR9F final : public GenProgram {
 protected:
  void run() override {
    const char resume = lk().ch(LAYOUT_RESUME_SW);
    lk().clear(LAYOUT_RESUME_SW);
    if (resume == ' ') return nextEntry();
    if (resume == 'Y') return readOn();
    // Find the current entry's line again, then read on after it.
    position();
    const std::string wanted(lk().text(layout::entry(deliverIndex()).part(8, 24)));
    for (bool first = true;; first = false) {
      if (!first) read();
      if (!lk().blank(JLGAD_FOUND_SW)) return nextEntry();
      const std::string text(lk().text(JLGAD_TEXT));
      if (text.substr(2, 24) == wanted && isBlank(text.substr(26, 6))) break;
    }
    readOn();
  }

 private:
  uint32_t deliverIndex() const { return static_cast<uint32_t>(lk().num(DELIVER_INDEX)); }
  bool modeIs(char mode) const { return lk().ch(DOMAIN_WORK_MODE) == mode; }  // GET-PUT-MODE

  void position() {
    setDesignKey(lk(), JLGAD_KEY, lk().ch(ACCESS_TYPE_LETTER), lk().text(XNAME_PREFIX), "X3", 0);
    lk().set(JLGAD_START_SW, '1');
    call("VKIO    GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
  }
  void read() {
    lk().set(JLGAD_START_SW, 'N');
    call("VKIO    GJLGAD");
  }

  void nextEntry() {
    for (;;) {
      const long long n = lk().num(DELIVER_INDEX) + 1;
      lk().setNum(DELIVER_INDEX, n);
      const long long count = lk().num(LAYOUT_ENTRY_COUNT);
      if (n > count || n > layout::kEntries) {
        lk().set(JLGAD_FOUND_SW, 'X');  // JLGAD-END-SW
        return;
      }
      const auto index = static_cast<uint32_t>(n);
      if (layout::isFiller(lk(), index) && n < count) {
        if (!modeIs('D')) return;
        writeFillerDescription();
        continue;
      }
      if (findEntryLine(index)) return;
    }
  }

  void writeFillerDescription() {
    lk().set(ITEM_LEVEL_NAME, "12FILLER");
    lk().clear(ITEM_PICTURE_TEXT);
    lk().clear(FIELD_CLASS_WORD);
    call("VKT5          ");
    if (!lk().blank(OPTION_HOLD_SW)) lk().clear(FILLER_LENGTH_WORK);  // LENGTH-CALL-SW
  }

  // The entry's line; false when the layout has none (the entry is passed over).
  bool findEntryLine(uint32_t index) {
    const std::string wanted(lk().text(layout::entry(index).part(8, 24)));
    position();
    for (;; read()) {
      if (!lk().blank(JLGAD_FOUND_SW)) return false;
      const std::string text(lk().text(JLGAD_TEXT));
      const std::string name = text.substr(2, 30);
      if (!layout::beginsWithDigits(text) || isBlank(name) || equalsPadded(name, "FILLER")) continue;
      if (text.substr(2, 24) != wanted || !isBlank(text.substr(26, 6))) continue;
      const std::string level = text.substr(0, 2);
      if (modeIs('P') && level == "88") continue;
      if (level != "05") lk().move(VERIFY_OPTION_SW, layout::entry(index).part(37, 1));
      if (level >= "11" && level != "88") lk().set(LAYOUT_RESUME_SW, 'X');
      return true;
    }
  }

  // The lines stored behind a field, up to the next field line.
  void readOn() {
    for (;;) {
      read();
      if (!lk().blank(JLGAD_FOUND_SW)) return nextEntry();
      const std::string text(lk().text(JLGAD_TEXT));
      const std::string code = text.substr(0, 2);
      if (isPassedOver(code)) continue;
      if (code == "88") {
        if (!modeIs('D')) continue;
        lk().set(VERIFY_OPTION_SW, 'N');
        lk().set(LAYOUT_RESUME_SW, 'Y');
        return;
      }
      if (layout::beginsWithDigits(text)) return nextEntry();
      if (modeIs('P') && lk().blank(FIELD_DESIGN_LINES_OFF)) translateDesignerLine();
    }
  }

  static bool isPassedOver(const std::string& code) {
    for (const char* c : {"* ", "*E", "*D", "VA", "VD", "**", "VU", "VH", "RO", "RE", "OC", "OD", "US", "MP", "PI", "MA"})
      if (code == c) return true;
    return false;
  }

  void translateDesignerLine() {
    lk().set(RECORD_SOURCE_CODE, 'D');
    lk().clear(SCREEN_TEXT_SW);
    lk().set(QUALIFIED_FIELD_NAME.part(1, 5), lk().text(GNAME_PREFIX));
    lk().move(IT_NAME, QUALIFIED_FIELD_NAME);
    lk().set(DESIGN_GROUP_TYPE, "X3");
    call("VKVXZ         ");
  }
};

VRX_PROGRAM(VKR9F, VKR9F);

}  // namespace vrx
