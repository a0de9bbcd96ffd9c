// VKSEX3: the data name of the key a keyed file access uses, from the file
// object's "R1" design records, left in KEY-DATA-NAME and the name-register
// fields for the statement generators. It writes no line.
#include <string>

#include "common/design_key.h"
#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

namespace {
constexpr int kGroupRecordLimit = 10000;
}  // namespace

class VKSEX3 final : public GenProgram {
 protected:
  void run() override {
    lk().set(KEY_PART_COUNT, '0');  // KEY-SEQUENCE-DIGIT
    setKey("LN");
    lk().set(ATTRIBUTE_CODE, "LN");  // G9X-RECORD-TYPE
    call("VKIO    G9X");
    const bool named = lk().blank(JLGAD_FOUND_SW) &&
                       (lk().is(JLGAD_TEXT, "YES") || lk().is(JLGAD_TEXT, "Y"));
    lk().set(W_QUALIFY_OFF_SW, named ? 'X' : ' ');  // NAME-MODE-SW

    setKey("R1");
    lk().set(JLGAD_START_SW, '1');
    const std::string_view key = lk().text(OPERAND_2_SAVE);  // KEY-OPTION (21)
    bool found = false;
    for (int n = 0; next() && withinBound(n, kGroupRecordLimit, "RECORDS READ", JLGAD_RECORD_KEY); ++n) {
      const std::string_view text = lk().text(JLGAD_TEXT);
      if (text[32] == '*' && text.substr(0, 21) == key && isBlank(text.substr(21, 11))) {
        found = true;
        break;
      }
    }
    if (!found || !next()) return;  // the key record, then the record of its name
    const std::string text(lk().text(JLGAD_TEXT).substr(0, 30));
    lk().set(KEY_NAME_FOUND_SW, 'Y');

    const bool online = lk().ch(TP_PROGRAM_SW) == 'X';
    const char workRecord = lk().ch(WSCPY_SW);  // WORK-RECORD-SW
    if (workRecord == ' ') {
      const std::string_view prefix = online ? lk().text(GNAME_PREFIX) : lk().text(JNAME_PREFIX);
      lk().set(KEY_DATA_NAME, std::string(prefix) + "-" + text.substr(0, 24));
    } else {
      lk().set(KEY_DATA_NAME, text.substr(0, 24));
    }
    if (workRecord == 'X') {
      lk().set(RECORD_NAME, text);  // NAME-REG-NAME
      if (!online && !lk().blank(RECORD_QUALIFIER))
        lk().set(SECOND_NAME, lk().text(RECORD_QUALIFIER));  // NAME-REG-NAME-2
      else if (online && !lk().blank(WSCPY_VALUE))            // WORK-RECORD-NAME
        lk().set(SECOND_NAME, lk().text(WSCPY_VALUE));
      else
        lk().set(SECOND_NAME, online ? lk().text(GNAME_PREFIX) : lk().text(JNAME_PREFIX));
      lk().set(KEY_DATA_NAME, "R@@@@D");
    } else {
      lk().set(RECORD_NAME, named ? std::string_view(text) : lk().text(KEY_DATA_NAME));
      lk().set(RECORD_PREFIX, lk().text(KEY_DATA_NAME).substr(0, 5));  // NAME-REG-PREFIX
      lk().set(KEY_DATA_NAME, "R@@@@C");
    }
  }

 private:
  void setKey(std::string_view kind) {
    setDesignKey(lk(), JLGAD_KEY, lk().ch(ACCESS_TYPE_LETTER), padded(lk().text(XNAME_PREFIX), 8), kind, 0);
  }
  bool next() {
    call("VKIO    GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    return lk().blank(JLGAD_FOUND_SW);
  }
};

VRX_PROGRAM(VKSEX3, VKSEX3);

}  // namespace vrx
