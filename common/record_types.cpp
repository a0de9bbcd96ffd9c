/*
 * Turns the "X3" design records of one unit into record types, and their keys into operands for
 * generated conditions. prepare finds the unit in the file table, keeps its file flag and has load
 * read the records; interpret is a small state machine that gets one text line per call, so the
 * order of the lines decides the result. conditionOf combines a stored key with that flag and the
 * prefixes now in the linkage, and setRegisters passes the names on. prepare therefore has to run
 * before conditionOf, with the same unit in the linkage.
 */
#include "common/record_types.h"

#include <algorithm>

#include "common/design_key.h"
#include "common/records.h"

namespace vrx {

namespace {

// kNoFileEntry is one more than this count, which lets prepare test for a miss with >=; change the
// two together.
constexpr uint32_t kFileEntries = 9;
constexpr uint32_t kFileEntryWidth = 13;
// The file table: RECORD-TYPE-FILES-SW (the driver's RECORD-HEADER-SW
// byte), FILE-TABLE-INDEX (the driver's LINE-NUMBER-COUNT) and the entries
// of unit name (5) ... file flag (13) (LINE-NUMBER-ENTRY).
const Field& kTableInUse = RECORD_HEADER_SW;
const Field& kFileTableIndex = LINE_NUMBER_COUNT;

std::string_view word(std::string_view text, std::size_t from, std::size_t width) {
  return from < text.size() ? text.substr(from, width) : std::string_view{};
}

// Only the part before the first blank is tested: "0012" followed by blanks is numeric, while a
// leading blank, a sign or a decimal point makes the value non-numeric.
bool numericValue(std::string_view value) {
  const std::string_view digits = value.substr(0, value.find(' '));
  return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// The table is searched from its first entry on every lookup: a stale
// index (the entry count the data-structure pass leaves, a "not found")
// never hides an entry.
long long RecordTypeTable::lookupFile(const GenLinkage& lk) {
  long long found = kNoFileEntry;
  if (lk.ch(kTableInUse) == 'X') {
    for (uint32_t k = 1; k <= kFileEntries; ++k) {
      const std::string_view name = lk.text(LINE_NUMBER_ENTRY.entry(k, kFileEntryWidth).part(1, 5));
      // A blank name ends the search, so an entry behind a gap is not found and a blank unit
      // matches nothing.
      if (isBlank(name)) break;
      if (name == lk.text(GNAME_PREFIX)) {
        found = k;
        break;
      }
    }
  }
  lk.setNum(kFileTableIndex, found);
  return found;
}

bool RecordTypeTable::prepare(const GenLinkage& lk, const Call& call) {
  const std::string unit(lk.text(GNAME_PREFIX));
  if (loadCache_.empty()) loadCache_ = std::string(8, ' ');
  // A blank unit equals the initial blank cache and stops here too, before the table index is
  // touched.
  if (loadCache_ == padded(unit, 8)) return false;
  lk.setNum(kFileTableIndex, 0);
  const long long index = lookupFile(lk);
  // The types and flag of the unit loaded before stay in place, so false means that nothing was
  // loaded now, not that there are no types.
  if (index >= kNoFileEntry || isBlank(unit)) return false;
  fileFlag_ = lk.ch(LINE_NUMBER_ENTRY.entry(static_cast<uint32_t>(index), kFileEntryWidth).part(13, 1));
  load(lk, call);
  return true;
}

void RecordTypeTable::load(const GenLinkage& lk, const Call& call) {
  types_.clear();
  inDescription_ = false;
  m1Type_ = false;
  keySlot_ = 0;
  keyStored_ = false;
  generatedNames_ = 0;
  lk.setNum(RECORD_TYPE_COUNT, 0);
  lk.setNum(RECORD_TYPE_LOOP, 0);
  lk.setNum(CURRENT_RECORD_TYPE, 0);

  // The caller's JLJAD position: its key, start switch and current record.
  const std::string savedKey(lk.text(JLGAD_KEY));
  const std::string savedRecord(lk.text(JLGAD_RECORD));
  const char savedStart = lk.ch(JLGAD_START_SW);
  const char savedFound = lk.ch(JLGAD_FOUND_SW);

  const std::string unit(lk.text(GNAME_PREFIX));
  setDesignKey(lk, JLGAD_KEY, 'K', unit + "   ", "X3", 0);
  lk.set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  if (!lk.blank(JLGAD_FOUND_SW)) {
    // The blank cache makes the next prepare for this unit read again; this call still returns
    // true, with no types.
    loadCache_ = std::string(8, ' ');
  } else {
    loadCache_ = padded(unit, 8);
    lk.set(JLGAD_START_SW, 'N');
    // The first X3 record only shows that the unit has them; the group is
    // finite, so the reads end with it.
    for (;;) {
      call("VKIO    GJLGAD");
      if (!lk.blank(JLGAD_FOUND_SW)) break;
      interpret(lk.text(JLGAD_TEXT.part(1, 66)));
    }
  }
  lk.setNum(RECORD_TYPE_COUNT, static_cast<long long>(types_.size()));

  // Record positions 2-15 hold the key. Reading there again moves the file back for the caller's
  // next sequential read; it must come before the fields are restored, because the read changes
  // them.
  lk.set(JLGAD_KEY, std::string_view(savedRecord).substr(1, JLGAD_KEY.len));
  lk.set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  lk.set(JLGAD_RECORD, savedRecord);
  lk.set(JLGAD_KEY, savedKey);
  lk.set(JLGAD_START_SW, savedStart);
  lk.set(JLGAD_FOUND_SW, savedFound);
}

void RecordTypeTable::interpret(std::string_view text) {
  const std::string_view code = word(text, 0, 2);
  const std::string_view name = word(text, 2, 30);
  const std::string_view rest = word(text, 32, 34);
  if (code == "MR" || code == "M1") {
    inDescription_ = true;
    m1Type_ = code == "M1";
    keySlot_ = 0;
    keyStored_ = false;
    if (isBlank(name)) {
      ++generatedNames_;
      // The number wraps after 999: the seventh unnamed description becomes "R007", the thousandth
      // "R000".
      std::string number = std::to_string(generatedNames_ % 1000);
      pendingName_ = "R" + std::string(3 - number.size(), '0') + number;
    } else {
      pendingName_ = padded(name, 30);
    }
    return;
  }
  if (code == "M2") {
    // Without a stored key the description has opened no type, and back() would be the type of an
    // earlier one.
    if (inDescription_ && keySlot_ > 0 && !types_.empty()) types_.back().code = padded(word(name, 0, 6), 6);
    inDescription_ = false;
    return;
  }
  // These lines are skipped without closing the description, unlike the unknown codes that reach
  // the end of the method.
  if (code == "W$" || code == "**" || code == "* " || code == " *") return;
  if (code == "  " && trimRight(name) == "MKEY") {
    keyStored_ = false;
    if (!inDescription_ || keySlot_ >= static_cast<int>(kKeysPerType)) return;  // a sixth key is ignored
    if (keySlot_ == 0) {
      // keySlot_ stays 0 at the limit, so the description's later keys, values and "M2" code are
      // dropped as well.
      if (types_.size() >= kTypeLimit) return;
      types_.push_back(RecordType{});
      types_.back().name = pendingName_;
      if (m1Type_) types_.back().m1Flag = 'N';
    }
    types_.back().keys[static_cast<std::size_t>(keySlot_)].name = padded(word(rest, 0, 30), 30);
    ++keySlot_;
    keyStored_ = true;
    return;
  }
  if (code == "  " && (trimRight(name) == "VA" || trimRight(name) == "VALUE")) {
    // keySlot_ already points past the last key, hence the minus one. After an ignored key
    // keyStored_ is false, which keeps its value from overwriting the fifth key's.
    if (inDescription_ && keyStored_ && !types_.empty())
      types_.back().keys[static_cast<std::size_t>(keySlot_ - 1)].value = padded(word(rest, 0, 24), 24);
    return;
  }
  inDescription_ = false;
}

RecordTypeTable::Condition RecordTypeTable::conditionOf(const GenLinkage& lk, const Key& key, bool first, bool read,
                                                        bool compact) const {
  const bool cicsOnline = lk.ch(TP_PROGRAM_SW) == 'X' && lk.is(TP_MONITOR_OPTION, "CICS.");
  const std::string unit(lk.text(GNAME_PREFIX));
  const std::string j(lk.text(JNAME_PREFIX));
  const std::string w(lk.text(WNAME_PREFIX));
  // Under online CICS the unit prefix is used for a READ as well.
  std::string prefix = cicsOnline ? unit : read ? j : unit;
  // A name is the prefix, "-" and its first 24 characters; a name that
  // begins with the word WNAME takes the W-class prefix in its place.
  auto prefixed = [&](std::string_view name, std::string& usedPrefix) {
    if (name.substr(0, 5) == "WNAME") {
      usedPrefix = w;
      return std::string(trimRight(w + std::string(name.substr(5, kTypeNameInKey))));
    }
    usedPrefix = prefix;
    // Five prefix characters, the hyphen and 24 of the name fill the 30 of the register: prefix
    // "CUST1" and key "KIND" give "CUST1-KIND".
    return std::string(trimRight(prefix + "-" + std::string(name.substr(0, kTypeNameInKey))));
  };
  Condition c;
  std::string used;
  c.regName = prefixed(key.name, used);
  c.regPrefix = used;
  // QUALIFY-W-SW is never set by this toolset: only the file flag selects
  // the plain word.
  const bool plain = fileFlag_ == 'X';
  c.keyWord = plain ? "R@@@@@" : "R@@@@C";
  // A first key that already begins with the unit or J prefix is taken whole, without a second
  // prefix, and gets the "C" word even when the file is flagged plain.
  if (first && compact) {
    for (const std::string& p : {unit, j}) {
      if (!isBlank(p) && std::string_view(key.name).substr(0, 5) == p) {
        c.regName = trimRight(key.name);
        c.regPrefix = p;
        c.keyWord = "R@@@@C";
        break;
      }
    }
  }
  const std::string_view value = trimRight(key.value);
  if (value.empty()) return c;
  if (numericValue(key.value)) {
    c.value = value;
  } else if (value[0] == '"' || value[0] == '\'') {
    c.value = value;
    // Both kinds of quote become "!", inside the literal too: 'A' is passed on as !A!.
    for (char& ch : c.value)
      if (ch == '"' || ch == '\'') ch = '!';
  } else {
    std::string valuePrefix;
    const std::string name = prefixed(value, valuePrefix);
    // For a plain file the name goes to the second register and the value is only the word that
    // refers to it; otherwise the name itself is the value.
    if (plain) {
      c.valueRegName = name;
      c.valuePrefix = valuePrefix;
      c.value = "B@@@@@";
    } else {
      c.value = name;
    }
  }
  return c;
}

void RecordTypeTable::setRegisters(const GenLinkage& lk, const Condition& c) {
  lk.set(RECORD_PREFIX, c.regPrefix);  // NAME-REG-PREFIX
  lk.set(RECORD_NAME, c.regName);      // NAME-REG-NAME
  // Both second-register strings are empty unless the value is a name and the file is flagged
  // plain.
  lk.set(SECOND_PREFIX, c.valuePrefix);
  lk.set(SECOND_NAME, c.valueRegName);
}

}  // namespace vrx
