// VKU2: the end-of-job close count of one file or data-base object. While
// the access generator writes an object's close, VKU2 writes the three
// statements that display the object's prefix with " CLOSED - COUNT" and
// its record count, when the program displays its messages. An object whose
// "D1" design value is "HBX" gets none. The caller's JLJAD key is kept.
#include "common/design_key.h"
#include "screens/reports/report_program.h"

namespace vrx {

using namespace reports;

class VKU2 final : public ReportProgram {
 protected:
  void run() override {
    if (lk().ch(ERROR_DISPLAY_SW) != 'Y' || !lk().blank(CLOSE_COUNT_SKIP)) return;
    lk().move(CLOSE_SAVED_KEY, JLGAD_KEY);
    const std::string kind = str(keyKind(JLGAD_KEY));
    setDesignKey(lk(), JLGAD_KEY, 'F', str(REPORT_UNIT_NAME), kind, 0);  // the group's first record
    lk().set(ATTRIBUTE_CODE, "D1");  // G9X-RECORD-TYPE
    call("VKIO    G9X   ");
    const bool noCount = lk().blank(JLGAD_FOUND_SW) && lk().is(JLGAD_TEXT, "HBX");
    if (!noCount) {
      const std::string prefix = str(LEVEL_SEGMENT);
      // The six blanks of the message are written "~": the statement
      // generator's blank squeeze leaves them, and the put-line function
      // turns them into blanks.
      templateRequest("M !##### CLOSED - COUNT~~~~~~!", prefix, "WNAME-END-MSG");
      templateRequest("M #####-COUNT", prefix, "WNAME-END-COUNT");
      templateRequest("DSWNAME-END-MESSAGE", prefix);
    }
    lk().move(JLGAD_KEY, CLOSE_SAVED_KEY);
  }
};

VRX_PROGRAM(VKU2, VKU2);

}  // namespace vrx
