// VKVEX: what every access paragraph reads from the data-access block
// before it runs (routine code, dial file, IDMS command, logical-record
// name, sort field, FSA name, set name) and, for DL/I path calls, the
// moves between each search key's concatenated key field and its work
// field with the INSPECTs that turn the key's dashes into the characters
// the access routine expects.
#include <initializer_list>

#include "common/design_key.h"
#include "verbs/vkvex/vkvex.h"

namespace vrx {

using namespace vkvex;

namespace {

constexpr uint32_t kSegments = 20;      // rows of the path table
constexpr uint32_t kSlots = 15;         // key slots of a row
constexpr uint32_t kKeyEntries = 20;    // entries of the key description table
constexpr uint32_t kSlotWidth = 14;
constexpr uint32_t kKeyWidth = 40;
constexpr std::string_view kDashToD = "REPLACING FIRST !-! BY !D!";
constexpr std::string_view kDashToChar = "REPLACING FIRST !-! BY !#!";
// VKV9 reads a clause given as text over the 100 characters from the
// operand copy on: the phrase handed to it must stand there alone.
constexpr Field kClauseText{Rec::Operand, OPERAND_2_COPY.off, 100, Enc::Text};

// Slot `k` of path-table row `s`: the key's code (5) and its four
// replacement characters.
Field slotCode(uint32_t s, uint32_t k) { return PATH_GROUP.entry(s, PATH_GROUP.len).part(2 + (k - 1) * kSlotWidth, 5); }
Field slotCharacters(uint32_t s, uint32_t k) {
  return PATH_GROUP.entry(s, PATH_GROUP.len).part(7 + (k - 1) * kSlotWidth, 4);
}
// Entry `j` of the key description table: key k's code (8) and field
// name (30); the entry's segment number is a 2-byte number after the
// first key's name.
Field keyEntry(uint32_t j) { return LEVEL_LIST.entry(j, LEVEL_LIST.len); }
Field keyCode(uint32_t j, uint32_t k) { return keyEntry(j).part((k - 1) * kKeyWidth + 1, 8); }
Field keyField(uint32_t j, uint32_t k) { return keyEntry(j).part((k - 1) * kKeyWidth + 9, 30); }
Field keySegment(uint32_t j) {
  const Field f = keyEntry(j).part(39, 2);
  return Field{f.rec, f.off, f.len, Enc::Binary};
}

}  // namespace

// MOVE of a quotation mark, the 20 characters (trailing blanks kept) and a
// quotation mark: a blank text still gives a literal of 20 blanks.
void VKVEX::moveQuoted(std::string_view text, std::string_view target) {
  const GenLinkage& r = lk();
  r.set(SET_NAME_WORK, text.substr(0, std::min<std::size_t>(text.size(), SET_NAME_WORK.len)));  // QUOTED-LITERAL-TEXT
  r.set(kQuotedLiteral.part(1, 1), '"');
  r.set(kQuotedLiteral.part(22, 1), '"');
  move(r.text(kQuotedLiteral), target);
}

// The MOVE the earlier steps prepared, then the fixed moves that the
// access paragraph tests, then the search keys and the PERFORM.
void VKVEX::accessParameters() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  const bool idms = r.is(DATABASE_OPTION, "IDMS.");
  const bool logicalRecord = r.is(LOGICAL_RECORD_SW, "L");  // alias ACCESS-KIND-MODIFIER
  call("VKV1          ");
  if (code == "RY") moveLiteral(r.text(OPERAND_1_COPY), "DMSXX-IFDIAL-FILE");
  move(r.text(SHORT_PROGRAM_CODE), "DMSXX-ROUTINE");  // alias ACCESS-FUNCTION-LITERAL

  if (idms) {
    if (lookUp('L', r.text(STATEMENT_OPERAND_1).substr(0, 8), "R2") &&
        equalsPadded(designLine().substr(32), "L"))
      starredSetCheck();
    if (oneOf(code, {"FK", "DK", "FN", "FP", "FF", "FL", "LK", "LN", "LP", "LF", "LL", "FM", "FX", "LX", "FH",
                     "LH", "GX", "LM"}))
      moveQuoted(r.text(RECORD_USE_TEXT).substr(8, 8), "DMSXX-COMMAND");  // the qualifier word
    if (logicalRecord) moveQuoted(r.text(OPERAND_2_COPY).substr(0, 20), "DMSXX-LRF-NAME");
  }
  // A keyed file names its set by the name its key record resolved.
  if (r.is(FILE_KEYS_SW, "X") && r.blank(OPERAND_2_COPY)) r.move(OPERAND_2_COPY, SLOT_A_NAME);
  // "<record> NO" with the record alone as second operand: the whole first
  // operand is the set.
  r.set(RECORD_USE_TEXT, r.text(OPERAND_1_COPY));
  {
    const std::string_view two = r.text(OPERAND_2_COPY), copy = r.text(RECORD_USE_TEXT);
    if (two.substr(0, 8) == copy.substr(0, 8) && isBlank(two.substr(8)) && equalsPadded(copy.substr(8, 8), "NO"))
      r.set(OPERAND_2_COPY, copy.substr(0, 30));
  }
  if (idms && (code == "LX" || code == "FX")) {
    call("VKRGX5        ");
    moveQuoted(r.text(GROUP_NAME).substr(0, 20), "DMSXX-SORT-FIELD");  // alias SORT-FIELD-NAME
  }

  if (idms) {
    if (!logicalRecord) {
      moveQuoted(r.text(OPERAND_2_COPY).substr(0, 20), "DMSXX-SET-NAME");
      r.set(GNAME_PREFIX, r.text(OPERAND_1_COPY).substr(0, 5));
    }
  } else {
    if (code == "FD" && r.is(DATABASE_OPTION, "DL1.") && r.is(FSA_SW, "X")) {
      fsaNameLookup();
      moveQuoted(r.text(FILE_RECORD_NAME).substr(0, 20), "DMSXX-FSA-NAME");  // alias FSA-NAME
    }
    if (!r.blank(OPERAND_2_COPY)) {
      moveQuoted(r.text(OPERAND_2_COPY).substr(0, 20), "DMSXX-SET-NAME");
      r.set(GNAME_PREFIX, r.text(OPERAND_1_COPY).substr(0, 5));
    } else {
      // The unit's key record names the set, looked for under the type
      // letter the last read left; when that misses, under the segment's
      // kind and the file's, where the access section finds it (else its
      // test would compare a name this move never gives).
      const std::string name(r.text(OPERAND_1_COPY).substr(0, 8));
      const char lastKind = r.ch(keyType(JLGAD_KEY));
      const bool found = lookUp(lastKind, name, "R1") || (lastKind != 'L' && lookUp('L', name, "R1")) ||
                         (lastKind != 'K' && lookUp('K', name, "R1"));
      const std::string set = found ? designLine().substr(0, 20) : std::string(r.text(OPERAND_1_COPY).substr(0, 20));
      moveQuoted(set, "DMSXX-SET-NAME");
      unitPrefixLookup();
    }
  }
  if (!r.blank(SCAN_PENDING_CODE)) keyWorkConversion();  // alias DASH-REPLACEMENT-CHARS
  beforeMoves();
  accessCall();
}

// STARRED-SET-SW "YES" when the record's key records list the set with
// a "*" mark.
void VKVEX::starredSetCheck() {
  const GenLinkage& r = lk();
  r.clear(DESIGN_LINES_SW);  // alias STARRED-SET-SW
  bool found = lookUp('L', r.text(STATEMENT_OPERAND_1).substr(0, 8), "R1");
  for (int n = 0; found && n < 10000; ++n) {
    const std::string line = designLine();
    if (line.substr(0, 30) == r.text(OPERAND_2_COPY) && isBlank(line.substr(30, 2)) &&
        equalsPadded(line.substr(32), "*")) {
      r.set(DESIGN_LINES_SW, "YES");
      return;
    }
    r.set(JLGAD_START_SW, 'N');
    call("VKIO    GJLGAD");
    found = r.blank(JLGAD_FOUND_SW);
  }
}

// The field search argument named by the file record after the current
// "FD" record.
void VKVEX::fsaNameLookup() {
  const GenLinkage& r = lk();
  if (r.text(JLGAB_TEXT).substr(0, 2) != "FD") return;
  call("VKIO    GJLGAB");
  if (r.blank(JLGAB_STATUS) && r.text(JLGAB_TEXT).substr(0, 2) == "  ") {
    r.clear(JLGAB_FOUND_SW);
    r.set(FILE_RECORD_NAME, r.text(JLGAB_TEXT).substr(2, 30));
  }
}

// The data-name prefix of the unit named by the first operand: from the
// unit-prefix table, else its first five characters.
void VKVEX::unitPrefixLookup() {
  const GenLinkage& r = lk();
  const std::string_view unit = r.text(OPERAND_1_COPY);
  const std::string_view table = r.text(kUnitPrefixTable);
  for (std::size_t n = 0; n < 20; ++n) {
    const std::string_view entry = table.substr(n * 13, 13);
    if (isBlank(unit.substr(8)) && entry.substr(0, 8) == unit.substr(0, 8)) {
      r.set(GNAME_PREFIX, entry.substr(8, 5));
      return;
    }
  }
  r.set(GNAME_PREFIX, unit.substr(0, 5));
}

// One INSPECT by VKV9 in its text mode. The statement's operand copies
// are put back after it, as later steps and VKV8 read them.
void VKVEX::inspect(std::string_view field, std::string_view phrase) {
  const GenLinkage& r = lk();
  const std::string one(r.text(OPERAND_1_COPY)), text(r.text(kClauseText));
  const char mode = r.ch(RECORD_SOURCE_CODE);  // alias GENERATION-MODE-FLAG
  const std::string f(field), p(phrase);
  r.set(BASE_NAME_BLOCK, r.text(kKeyFieldWork));
  r.set(OPERAND_2, p);
  r.set(OPERAND_1_COPY, f);
  r.set(kClauseText, p);
  r.set(RECORD_SOURCE_CODE, 'T');
  call("VKV9          ");
  r.set(RECORD_SOURCE_CODE, mode);
  r.set(OPERAND_1_COPY, one);
  r.set(kClauseText, text);
}

// One INSPECT per replacement character, up to the first blank.
void VKVEX::inspectEach(std::string_view field, std::string_view characters) {
  const std::string f(field), chars(characters);
  for (char c : chars) {
    if (c == ' ') return;
    inspect(f, filled(kDashToChar, std::string(1, c)));
  }
}

// The key field of the access table moved to its work field and its
// dashes replaced. The unit's prefix stays for the statement end: the
// replacement characters are read from their own field.
void VKVEX::keyWorkConversion() {
  const GenLinkage& r = lk();
  const std::string key = filled("%-CCF-?", r.text(JNAME_PREFIX), r.text(SET_NAME_WORK));
  convertedKeyField_ = padded(key, 30).substr(0, 30);
  r.set(kKeyFieldWork, convertedKeyField_);
  const std::string work = filled("%-WORK5", r.text(JNAME_PREFIX));
  convertedWorkField_ = padded(work, 30).substr(0, 30);
  move(padded(key, 45).substr(0, 45), padded(work, 40).substr(0, 40));
  inspectEach(convertedKeyField_, r.text(SCAN_PENDING_CODE));
}

void VKVEX::restoreKeyWork() {
  const GenLinkage& r = lk();
  if (r.blank(SCAN_PENDING_CODE)) return;
  move(convertedWorkField_, convertedKeyField_);
  r.clear(SCAN_PENDING_CODE);
}

void VKVEX::keepEntryPosition() {
  lk().move(kEntryRecordKey, JLGAD_RECORD_KEY);
  lk().move(kEntryRequestKey, JLGAD_KEY);
}

void VKVEX::readEntryPositionAgain() {
  const GenLinkage& r = lk();
  r.move(JLGAD_KEY, kEntryRecordKey);
  r.set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  r.set(JLGAD_START_SW, 'N');
  r.move(JLGAD_KEY, kEntryRequestKey);
}

// The name of the key in slot `k`: from the key description table when
// the developer gave the keys, else from the key's design record
// ("NOKEY" without one). False: the slot is passed over.
bool VKVEX::keyName(uint32_t segment, uint32_t k, std::string_view code, char kind, std::string& name) {
  const GenLinkage& r = lk();
  if (r.is(X4_FILE_ORDER_SW, "X")) {  // alias DEVELOPER-KEYS-SW
    uint32_t j = 1;
    while (j <= kKeyEntries && static_cast<uint32_t>(r.num(keySegment(j))) != segment) ++j;
    if (j > kKeyEntries) return false;
    if (!r.blank(keyCode(j, k))) {
      r.move(kKeyNameWork, keyField(j, k));
      if (r.text(kKeyNameWork)[0] == '/') return false;
      name = std::string(r.text(kKeyNameWork));
      r.set(W_QUALIFY_SAVE, name);  // alias UNSUFFIXED-NAME
      return true;
    }
  }
  if (lookUp(kind, std::string(code) + "   ", "R1")) {
    r.set(PCB_TEXT, designLine().substr(0, PCB_TEXT.len));  // alias DESIGN-DATA-COPY
    name = designLine().substr(0, 30);
  } else {
    name = "NOKEY";
  }
  r.set(W_QUALIFY_SAVE, name);
  return true;
}

// The slot code with "J" as third character and "-CCF-<key>" ("-CCF"
// alone without a key record).
std::string VKVEX::keyFieldName(std::string_view code, std::string_view name) const {
  std::string head = padded(code, 5).substr(0, 5);
  head[2] = 'J';
  const std::string field =
      equalsPadded(name, "NOKEY") ? head + "-CCF" : head + "-CCF-" + std::string(trimRight(name));
  return padded(field, 40).substr(0, 40);
}

// Before the PERFORM of a path call: each key field to its work field and
// its dashes replaced, then the key values of an add, store or delete.
void VKVEX::beforeMoves() {
  const GenLinkage& r = lk();
  if (r.blank(SP_LIST_OPEN) || r.is(DATABASE_OPTION, "HLPI.") || r.is(DATABASE_OPTION_COPY, "HLPIDB2.")) return;
  const std::string code(r.text(STATEMENT_CODE));
  keepEntryPosition();
  const long long number = r.num(SSA_ITEM_COUNT);  // alias CURRENT-SEGMENT-NUMBER
  // A number outside the path table reads no slot.
  const uint32_t s = number >= 1 && number <= kSegments ? static_cast<uint32_t>(number) : 0;
  for (uint32_t k = 1; s != 0 && k <= kSlots && !r.blank(slotCode(s, k)); ++k) {
    const std::string slot(r.text(slotCode(s, k)));
    std::string name;
    if (!keyName(s, k, slot, r.ch(ACCESS_TYPE_LETTER), name)) continue;  // alias KEY-RECORD-KIND
    const std::string key = keyFieldName(slot, name);
    move(key, key.substr(0, 5) + "-WORK5");
    const std::string characters(r.text(slotCharacters(s, k)));
    r.set(SHORT_PROGRAM_CODE, characters);
    r.set(kKeyFieldWork, key.substr(0, 30));
    const std::string field = key.substr(0, 30);
    if (code != "SK" && !(code == "AK" && k != 1)) inspect(field, kDashToD);
    for (char c : characters)
      if (c != ' ') inspect(field, filled(kDashToChar, std::string(1, c)));
  }
  readEntryPositionAgain();
  if (s == 0 || !oneOf(code, {"AK", "SK", "DK"})) return;
  for (uint32_t k = 1; k <= kSlots && !r.blank(slotCode(s, k)); ++k) {
    const std::string slot(r.text(slotCode(s, k)));
    const std::string target = filled("#####-?-?", "WNAME", slot, r.text(LEVEL_WORK));
    const std::string source = filled("%", slot);
    move(padded(source, 45).substr(0, 45), padded(target, 40).substr(0, 40));
  }
}

// After the PERFORM of a path call: each work field back to its key field.
void VKVEX::afterMoves() {
  const GenLinkage& r = lk();
  const bool hlpi = r.is(DATABASE_OPTION, "HLPI.") || r.is(DATABASE_OPTION_COPY, "HLPIDB2.");
  keepEntryPosition();
  const long long number = r.num(SSA_ITEM_COUNT);
  const uint32_t s = number >= 1 && number <= kSegments ? static_cast<uint32_t>(number) : 0;
  for (uint32_t k = 1; s != 0 && k <= kSlots && !r.blank(slotCode(s, k)); ++k) {
    const std::string slot(r.text(slotCode(s, k)));
    std::string name;
    if (!keyName(s, k, slot, 'L', name) || hlpi) continue;
    const std::string key = keyFieldName(slot, name);
    move(key.substr(0, 5) + "-WORK5", key);
  }
  readEntryPositionAgain();
}

}  // namespace vrx
