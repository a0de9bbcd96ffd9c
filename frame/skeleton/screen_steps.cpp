// The frame driver's screen steps of the prologues: the clears of a
// screen's fill-character and data-only-edit flag groups, the moves of the
// designed initial values into its numeric fields (for the screens of the
// screen list), and the name-option test that puts a field's name in its
// long form when the screen's LN option asks for long names.
#include "common/design_key.h"
#include "frame/skeleton/vkrcx.h"

namespace vrx {

namespace {
constexpr int kScreenNames = 9;
// A screen field with an initial value is read over a bounded number of
// records: the layout of one screen.
constexpr int kLayoutRecords = 10000;

bool twoDigits(std::string_view s) { return s.size() >= 2 && allDigits(s.substr(0, 2)); }
}  // namespace

void VKRCX::screenCheck() {
  const std::string_view screen = lk().text(CNAME_PREFIX);
  for (int n = 1; n <= kScreenNames; ++n) {
    if (lk().text(VALUE_UNIT_LIST.part(static_cast<uint32_t>(n - 1) * 5 + 1, 5)) == screen) {  // SCREEN-NAME-TABLE
      screenValueMoves();
      return;
    }
  }
}

void VKRCX::screenFlagClears() {
  const struct {
    const char* kind;
    const char* group;
    bool hex80;
  } groups[] = {{"O7", "CNAME-FILL-CHAR-CNTL-FLAGS", false}, {"T4", "CNAME-DATAONLY-EDIT-FLAGS", true}};
  for (const auto& g : groups) {
    if (g.hex80 && !lk().is(HEX80_SW, "X")) continue;
    lk().move(RT_KEY_SAVE, JLGAD_RECORD_KEY);  // JLGAD-KEY-SAVE
    setDesignKey(lk(), JLGAD_KEY, 'G', lk().text(CNAME_PREFIX), "  ", 0);
    lk().set(ATTRIBUTE_CODE, g.kind);
    call("VKIO    G9X   ");
    if (lk().blank(JLGAD_FOUND_SW)) {
      lk().set(STATEMENT_LINE, std::string("MS") + g.group);
      call("VKVXY");
    }
    readAgain(RT_KEY_SAVE);
  }
}

void VKRCX::screenValueMoves() {
  lk().move(RT_KEY_SAVE, JLGAD_RECORD_KEY);
  setDesignKey(lk(), JLGAD_KEY, 'G', lk().text(CNAME_PREFIX), "X3", 0);
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  bool found = lk().blank(JLGAD_FOUND_SW);
  if (found) found = readNextRecord();  // the first record of the group is not a field
  int budget = kLayoutRecords;
  auto takeLevelName = [this] { lk().set(ITEM_LEVEL_NAME, lk().text(JLGAD_TEXT).substr(0, 32)); };
  if (found) takeLevelName();
  while (found && --budget > 0) {
    // A numeric field: the level record of a named item whose picture is 9, N, P or Q.
    if (!twoDigits(lk().text(ITEM_LEVEL)) || lk().blank(FLD_VALUE)) {
      found = readNextRecord();
      if (found) takeLevelName();
      continue;
    }
    call("VKRFX");
    const char cls = lk().text(FIELD_CLASS_WORD)[0];
      if (cls != '9' && cls != 'N' && cls != 'P' && cls != 'Q') {
      found = readNextRecord();
      if (found) takeLevelName();
      continue;
    }
    lk().move(HOLD_FIELD_MARK, FLD_VALUE);  // DATA-NAME-SAVE
    // Its attribute records up to the next level record.
    bool nextField = false;
    while (!nextField && --budget > 0) {
      found = readNextRecord();
      if (!found) break;
      takeLevelName();
      if (twoDigits(lk().text(ITEM_LEVEL))) {
        nextField = true;
        break;
      }
      if (!lk().is(ITEM_LEVEL, "VA") || lk().blank(FLD_VALUE)) continue;
      lk().move(LOOKAHEAD_RECORD_KEY, JLGAD_RECORD_KEY);  // SAVED-RECORD-KEY
      const std::string value(lk().text(FLD_VALUE));
      lk().set(BASE_NAME_BLOCK,
               std::string(trimRight(lk().text(CNAME_PREFIX))) + "-" + std::string(trimRight(lk().text(HOLD_FIELD_MARK))));
      lk().set(STATEMENT_LINE, padded("M ", 2) + padded(value, 30) + std::string(lk().text(BASE_NAME_BLOCK).substr(0, 30)));
      nameOptionTest("L100-3", "CNAME", 'G');
      readAgain(LOOKAHEAD_RECORD_KEY);
      call("VKVXY");
      found = readNextRecord();
      if (found) takeLevelName();
      break;
    }
    if (!found) break;
  }
  readAgain(RT_KEY_SAVE);
}

void VKRCX::nameOptionTest(std::string_view form, std::string_view family, char type) {
  const char keptNoPrefix = lk().ch(W_QUALIFY_OFF_SW);  // UNPREFIXED-NAMES-SW
  const std::string keptKey(lk().text(JLGAD_KEY));
  lk().set(keyType(JLGAD_KEY), type);
  std::string owner(lk().text(keyOwner(JLGAD_KEY)));
  const struct {
    const char* family;
    const Field* prefix;
    uint32_t width;
  } families[] = {{"CNAME", &CNAME_PREFIX, 5}, {"GNAME", &GNAME_PREFIX, 5}, {"JNAME", &JNAME_PREFIX, 5},
                  {"ENAME", &ENAME_PREFIX, 5}, {"WNAME", &WNAME_PREFIX, 5}, {"XNAME", &XNAME_PREFIX, 5},
                  {"BNAME", &BNAME_VALUE, 8},  {"KNAME", &KNAME_PREFIX, 5}, {"HNAME", &HNAME_PREFIX, 5},
                  {"SNAME", &PARAGRAPH_NAME, 8}, {"MNAME", &MNAME_VALUE, 8}, {"UNAME", &UNAME_VALUE, 8},
                  {"FNAME", &FNAME_PREFIX, 5}};
  for (const auto& f : families)
    if (family == f.family) owner = std::string(lk().text(*f.prefix).substr(0, f.width));
  lk().set(keyOwner(JLGAD_KEY), owner);
  lk().set(ATTRIBUTE_CODE, "LN");
  call("VKIO    G9X   ");
  const std::string_view text = lk().text(JLGAD_TEXT).substr(0, 66);
  const bool longNames = lk().blank(JLGAD_FOUND_SW) && (equalsPadded(text, "YES") || equalsPadded(text, "Y"));
  lk().set(W_QUALIFY_OFF_SW, longNames ? 'X' : ' ');
  if (longNames) {
    const std::string mark = padded("A@@@@@", 30);
    if (form == "L100-3") lk().set(STATEMENT_OPERAND_2, mark);
    if (form == "L100-2" || form == "L101-2") lk().set(STATEMENT_OPERAND_1, mark);
    if (form == "L101-4") lk().set(STATEMENT_LINE.part(35, 30), mark);
    lk().clear(RECORD_PREFIX);  // LONG-NAME-PREFIX
    lk().clear(RECORD_NAME);    // LONG-NAME-WORK
  }
  lk().set(W_QUALIFY_OFF_SW, keptNoPrefix);
  lk().set(JLGAD_KEY, keptKey);
}

}  // namespace vrx
