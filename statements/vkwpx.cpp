// VKWPX: the data-name owner resolver. For the one or two data names of a
// statement (OPERAND-1 and, when not blank, OPERAND-2: a five-character
// prefix, "-" and the field name) it finds the design object that owns the
// prefix among the program's file, report and data-base objects, and sets
// from that object what the statement generators need: its access kind and
// data-base switches, its IDMS area code, its name mode, and the range of
// its layout ("X3") records that describe the field. Operand 2 is resolved
// first; its range goes to OPERAND-2-RANGE. Afterwards the JLJAB browse
// stands at the start of operand 1's layout and, when there is an operand
// 2, the JLJAD browse at the start of operand 2's, both with their start
// switches "1"; the record keys the caller stood on are kept for VKWSX.
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#include "common/design_key.h"
#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

namespace {

constexpr long long kToLayoutEnd = 99999;
constexpr std::size_t kSiteWidth = 30;
constexpr std::size_t kFieldNameWidth = 30;
// The program's object records searched for the owner, in this order.
constexpr std::string_view kObjectTypes[] = {"A2", "B2", "C2", "D2", "R2"};
// The kinds an owner's "A1" record is looked for under, in this order.
constexpr std::string_view kOwnerKinds = "FGIKL";

// S6-SEARCH-SITE: the installation whose programs search their "S6"
// objects too, from the environment setting VRX_SITE_S6_SEARCH. A setting
// that is not set, is blank or is longer than 30 characters equals no
// SITE-OPTION.
bool s6SearchSite(const GenLinkage& lk) {
  const char* value = std::getenv("VRX_SITE_S6_SEARCH");
  if (value == nullptr || isBlank(value) || std::strlen(value) > kSiteWidth) return false;
  return lk.is(SITE_OPTION, value);
}

// The key of the first record of an object's layout: type letter, key
// name, kind "X3", sequence zero.
std::string layoutKey(char type, std::string_view keyName) {
  std::string key = std::string(1, type) + padded(keyName, 8) + "X3" + std::string(3, ' ');
  putPacked(std::span<char>(key).subspan(kKeySequenceOffset, 3), 0);
  return key;
}

// FIELD-RANGE-FROM and FIELD-RANGE-TO as one six-character move.
constexpr Field kFieldRange{Rec::Operand, FIELD_RANGE_FROM.off, 6, Enc::Text};

bool twoDigits(std::string_view code) { return allDigits(code.substr(0, 2)); }

// A layout record that describes a field: a level number, or "B " or "D "
// (items without a level).
bool isFieldRecord(std::string_view code) { return twoDigits(code) || code == "B " || code == "D "; }

// Whether `code` ends the group of the field found at `level`: a level
// number ends the group at the same or a higher level (a number not
// above it); an item without a level ends at the next item of the layout
// (a level number or a one-character item code such as "B ", "D ", "A ",
// "1 "), while its attribute and comment records belong to it.
bool endsGroup(std::string_view level, std::string_view code) {
  if (twoDigits(level)) return twoDigits(code) && std::stoi(std::string(code.substr(0, 2))) <= std::stoi(std::string(level));
  return twoDigits(code) || (code[0] != ' ' && code[0] != '*' && code[1] == ' ');
}

}  // namespace

class VKWPX final : public GenProgram {
 protected:
  void run() override {
    lk().clear(W_QUALIFY_OFF_SW);  // NAME-MODE-SW
    lk().clear(OPERAND_1_NAME_MODE);
    lk().clear(OPERAND_2_NAME_MODE);
    lk().move(SAVED_JLGAB_KEY, JLGAB_RECORD_KEY);
    lk().move(RT_KEY_SAVE, JLGAD_RECORD_KEY);

    if (!lk().blank(OPERAND_2)) {
      const std::string layout = resolve(lk().text(OPERAND_2));
      lk().move(OPERAND_2_RANGE, kFieldRange);
      lk().move(OPERAND_2_NAME_MODE, W_QUALIFY_OFF_SW);
      lk().move(OWNER_PREFIX_2, IDMS_ELEMENT_PREFIX);
      lk().set(JLGAD_KEY, layout);
      lk().set(JLGAD_START_SW, '1');
    }
    const std::string layout = resolve(lk().text(BASE_NAME_BLOCK));  // OPERAND-1
    lk().move(OPERAND_1_NAME_MODE, W_QUALIFY_OFF_SW);
    lk().move(OWNER_PREFIX_1, IDMS_ELEMENT_PREFIX);
    lk().set(JLGAB_KEY, layout);
    lk().set(JLGAB_START_SW, '1');
  }

 private:
  // Resolves one name; returns the key of the first record of its owner's
  // layout. A name no object owns gets the range 0 to 0 and a key that
  // names no record, so that a walk over its layout ends at once.
  std::string resolve(std::string_view name);
  bool findOwner(std::string_view prefix);
  char ownerKind();
  void ownerOptions(char kind, std::string& keyName);
  void fieldRange(char kind, const std::string& keyName, std::string_view name);

  // The first JLJAB record of a type of the object (kind, key name).
  bool readValue(char kind, std::string_view keyName, std::string_view type) {
    setDesignKey(lk(), JLGAB_KEY, kind, keyName, "  ", 0);
    lk().set(ATTRIBUTE_CODE, type);  // G9X-RECORD-TYPE
    call("VKIO    G5X   ");
    return lk().blank(JLGAB_FOUND_SW);
  }
  std::string_view valueText() const { return lk().text(JLGAB_TEXT.part(1, 66)); }
  std::string programKeyName() const { return padded(lk().text(GEN_PROGRAM_NAME), 8); }
};

std::string VKWPX::resolve(std::string_view name) {
  lk().clear(W_QUALIFY_OFF_SW);
  lk().setNum(FIELD_RANGE_FROM, 0);
  lk().setNum(FIELD_RANGE_TO, 0);
  // A report's F-class names belong to the report, whose name is its H
  // prefix.
  std::string prefix(name.substr(0, 5));
  if (prefix[2] == 'F') prefix[2] = 'H';
  const bool workName = prefix[2] == 'W';

  char kind = 'M';
  std::string keyName = programKeyName();
  const bool owned = findOwner(prefix);
  const char found = owned ? ownerKind() : ' ';
  if (found != ' ') {
    kind = found;
    keyName = padded(lk().text(XNAME_PREFIX), 8);  // FILE-OBJECT-NAME
  } else if (!workName) {
    return layoutKey(' ', prefix);
  }
  ownerOptions(kind, keyName);
  fieldRange(kind, keyName, name);
  return layoutKey(kind, keyName);
}

// The program's objects whose names VKRHX derives: the owner is the first
// whose REPORT-UNIT-NAME is the prefix.
bool VKWPX::findOwner(std::string_view prefix) {
  const std::string program = programKeyName();
  const bool s6 = s6SearchSite(lk());
  for (std::size_t t = 0; t <= std::size(kObjectTypes); ++t) {
    if (t == std::size(kObjectTypes) && !s6) break;
    const std::string_view type = t < std::size(kObjectTypes) ? kObjectTypes[t] : std::string_view("S6");
    setDesignKey(lk(), JLGAB_KEY, 'M', program, type, 0);
    lk().set(JLGAB_START_SW, '1');
    for (;;) {
      call("VKIO    GJLGAB");
      if (!lk().blank(JLGAB_FOUND_SW)) break;
      lk().set(JLGAB_START_SW, 'N');
      call("VKRHX         ");
      if (lk().is(RNAME_PREFIX, prefix)) return true;  // REPORT-UNIT-NAME
    }
  }
  return false;
}

// The kind under which the owner has its "A1" record; blank when none.
char VKWPX::ownerKind() {
  const std::string object = padded(lk().text(XNAME_PREFIX), 8);
  for (char kind : kOwnerKinds)
    if (readValue(kind, object, "A1")) return kind;
  return ' ';
}

// The base record ("PX"), the access kind ("P1") of a data-base object,
// its IDMS area code ("C1") and the name mode ("LN").
void VKWPX::ownerOptions(char kind, std::string& keyName) {
  if (readValue(kind, keyName, "PX")) keyName = padded(valueText().substr(0, 5), 8);
  if (kind == 'L' && readValue(kind, keyName, "P1")) {
    std::string access(valueText().substr(0, 7));
    if (equalsPadded(access, "MS")) {
      access = "DB";
      lk().set(FSA_SW, 'X');
    } else if (equalsPadded(access, "DE")) {
      access = "DB";
      lk().set(POS_AREA_SW, 'X');
    }
    lk().set(ACCESS_KIND, access);  // FILE-ACCESS-KIND
    call("VKACC         ");
  }

  lk().clear(IDMS_C1_CODE);  // IDMS-AREA-CODE
  if (kind == 'L' && lk().is(ACCESS_KIND, "DB") && lk().is(DATABASE_OPTION, "IDMS.") &&
      readValue(kind, keyName, "C1") && isBlank(valueText().substr(4))) {
    lk().set(ZERO_FILL_FIELD, valueText().substr(0, 4));
    call("VKRK8         ");
    lk().move(IDMS_C1_CODE, ZERO_FILL_FIELD);
  }

  const bool nameMode = readValue(kind, keyName, "LN") && (equalsPadded(valueText(), "YES") || equalsPadded(valueText(), "Y"));
  lk().set(W_QUALIFY_OFF_SW, nameMode ? 'X' : ' ');
}

// FIELD-RANGE-FROM: the sequence of the layout record of the field;
// FIELD-RANGE-TO: the last record of its group. A name without a field
// part takes the whole layout; a field that is not in the layout gets 0 to
// 99999. The columns of an SQL table are all in its "C" group.
void VKWPX::fieldRange(char kind, const std::string& keyName, std::string_view name) {
  std::string field;
  if (kind == 'L' && lk().is(ACCESS_KIND_WORD, "TV")) {
    field = "C";
    lk().setNum(FIELD_RANGE_TO, kToLayoutEnd);
  }
  if (name.size() < 6 || name[5] != '-') {
    lk().setNum(FIELD_RANGE_TO, kToLayoutEnd);
    return;
  }
  if (field.empty()) field = std::string(name.substr(6, kFieldNameWidth));

  setDesignKey(lk(), JLGAB_KEY, kind, keyName, "X3", 0);
  lk().set(JLGAB_START_SW, '1');
  bool found = false;
  std::string level;
  long long from = 0;
  long long to = kToLayoutEnd;
  for (;;) {
    call("VKIO    GJLGAB");
    if (!lk().blank(JLGAB_FOUND_SW)) break;
    lk().set(JLGAB_START_SW, 'N');
    const std::string code(valueText().substr(0, 2));
    const long long sequence = lk().num(keySequence(JLGAB_RECORD_KEY));
    if (!found) {
      if (isFieldRecord(code) && equalsPadded(valueText().substr(2, kFieldNameWidth), field)) {
        found = true;
        level = code;
        from = to = sequence;
      }
      continue;
    }
    if (endsGroup(level, code)) break;
    to = sequence;
  }
  lk().setNum(FIELD_RANGE_FROM, from);
  lk().setNum(FIELD_RANGE_TO, to);
}

VRX_PROGRAM(VKWPX, VKWPX);

}  // namespace vrx
