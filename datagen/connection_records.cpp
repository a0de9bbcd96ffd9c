// Connection records of an Oracle or Sybase program, one per "DB" record of
// the program (a comment line, the database's connection code from member
// RD009 and a level-01 record with a connect switch, a user id and a
// server-database field), and the module switch of an "R8" record.
#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

namespace {

// The third character of a J-family prefix is "J".
void setJPrefix(const GenLinkage& lk, std::string_view prefix) {
  lk.set(J_FAMILY_PREFIX, prefix.substr(0, 5));
  lk.set(J_FAMILY_PREFIX.part(3, 1), 'J');
}

}  // namespace

void VKR8::writeConnectionRecords() {
  lk().move(KEY_SAVE_AREA, JLGAD_KEY);
  setDesignKey(lk(), JLGAD_KEY, 'M', lk().text(PROGRAM_NAME), "DB", 0);
  lk().set(JLGAD_START_SW, '1');
  for (;;) {
    callVkio("GJLGAD");
    if (!lk().blank(JLGAD_FOUND_SW)) break;
    lk().set(JLGAD_START_SW, 'N');
    const std::string data(lk().text(DESIGN_RECORD_DATA));
    const std::string_view name = std::string_view(data).substr(0, 32);
    if (isBlank(name)) continue;

    lk().clear(ITEM_NO_PREFIX_SW);
    // Positions 9-11 of the comment keep what they hold.
    lk().set(CONNECTION_COMMENT.part(1, 8), std::string_view(data).substr(0, 8));
    lk().set(CONNECTION_COMMENT.part(12, 34), std::string_view(data).substr(32, 34));
    lk().clear(CONNECTION_COMMENT.part(46, 17));
    lk().move(COMMENT_LINE_1, CONNECTION_COMMENT);
    call("VKT1A");

    lk().set(MEMBER_QUALIFIER, lk().is(DATABASE_OPTION, "SYBASE.") ? "SYBASE" : "ORACLE");
    expandMember("RD009", "VKX7");
    lk().clear(MEMBER_QUALIFIER);

    lk().set(TEMPLATE_LINE, "#####C");
    lk().set(OPERAND_SLOT_1, name);
    setJPrefix(lk(), name);
    lk().move(NAME_PREFIX, J_FAMILY_PREFIX);
    call("VKT4A");

    item("10CONNECT-SW", "X001", "!N!");
    lk().set(NAME_PREFIX, name.substr(0, 5));
    item("10USER-ID", "X080", "SPACES");
    item("10SERVER-DATABASE", "X080", "SPACES");
  }
  lk().move(JLGAD_KEY, KEY_SAVE_AREA);
  lk().set(JLGAD_START_SW, '1');
  callVkio("GJLGAD");
  setJPrefix(lk(), lk().text(PROGRAM_PREFIX));
}

// "10", the module's name and "-MOD-SW"; the next "R8" record is read.
// A module name shorter than five characters is joined to "-MOD-SW"
// without the blanks, so that the name stays one word.
void VKR8::writeModuleSwitch() {
  const std::string module(trimRight(lk().text(JLJAB_RECORD_DATA).substr(0, 5)));
  item("10" + module + "-MOD-SW", "X001");
  callVkio("GJLGAB");
}

}  // namespace vrx
