// VKRGX5: the group name that a data-base object gives to a name. The
// object is operand 1 of STATEMENT-REQUEST (its five-character prefix, or
// the prefix it stands for in the name-alias table); its "G1" records hold
// a group name in characters 1-30 and the name it serves in 33-62. The
// group name of the first record that serves operand 2 goes to GROUP-NAME;
// when none serves it, the last record's (blank when the object has none).
// The caller's JLJAD browse is put back on the record it stood on.
#include <string>

#include "common/design_key.h"
#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

namespace {
constexpr uint32_t kAliasEntries = 25;
constexpr uint32_t kAliasWidth = 10;
}  // namespace

class VKRGX5 final : public GenProgram {
 protected:
  void run() override {
    lk().move(LOOKUP_RECORD_KEY_SAVE, JLGAD_RECORD_KEY);
    lk().move(LOOKUP_READ_KEY_SAVE, JLGAD_KEY);

    const std::string_view object = lk().text(STATEMENT_OPERAND_1);
    std::string keyName(object.substr(0, 8));
    // The search has an index of its own: NAME-ALIAS-INDEX counts the
    // entries VKRHX has filled and must stay as it is.
    for (uint32_t n = 1; n <= kAliasEntries; ++n) {
      const std::string_view entry = lk().text(NAME_ALIAS_TABLE.entry(n, kAliasWidth));
      if (equalsPadded(object, entry.substr(0, 5))) {
        keyName = padded(entry.substr(5, 5), 8);
        break;
      }
    }
    setDesignKey(lk(), JLGAD_KEY, 'L', keyName, "G1", 0);
    lk().set(JLGAD_START_SW, '1');
    lk().clear(GROUP_NAME);

    const std::string wanted = padded(lk().text(STATEMENT_OPERAND_2), 34);
    for (;;) {
      call("VKIO    GJLGAD");
      if (!lk().blank(JLGAD_FOUND_SW) || !lk().blank(JLGAD_STATUS)) break;
      lk().set(JLGAD_START_SW, 'N');
      lk().set(GROUP_NAME, lk().text(JLGAD_TEXT.part(1, 30)));
      if (lk().text(JLGAD_TEXT.part(33, 34)) == wanted) break;
    }

    lk().move(JLGAD_KEY, LOOKUP_RECORD_KEY_SAVE);
    lk().set(JLGAD_START_SW, '1');
    call("VKIO    GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    lk().move(JLGAD_KEY, LOOKUP_READ_KEY_SAVE);
  }
};

VRX_PROGRAM(VKRGX5, VKRGX5);

}  // namespace vrx
