// VKU8: date and time-stamp items in front of the data-description writer.
// Called in place of VKT5 with the item's fields in OPERAND-AREA: an item
// without a date or time-stamp type goes straight to VKT5; a date becomes a
// group with one field per date part (from its entry of the class table),
// separator fields when its edit format has separators, and alphanumeric
// and numeric redefinitions; a time stamp becomes 26 characters with a
// redefinition into its parts. Every entry is one call of VKT5. Returns the
// return code of the last program called.
#include <string>

#include "common/design_key.h"
#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

namespace {

constexpr Field kItemName = FLD_VALUE;                // ITEM-NAME
constexpr Field kItemPrefix = W_TEST_NAME;            // ITEM-PREFIX
constexpr Field kItemOccurs = FIELD_I_OCCURS;         // ITEM-OCCURS
constexpr Field kItemClause = POSITION_CODE;          // ITEM-CLAUSE
constexpr Field kItemClass = FIELD_CLASS_WORD;        // ITEM-CLASS
constexpr Field kValueEdit = ITEM_PICTURE_TEXT;       // ITEM-VALUE-EDIT
constexpr Field kItemNameClass = SEARCH_TABLE_NAME;   // ITEM-NAME-CLASS
constexpr Field kTypeSwitch = DOMAIN_FIELD_SW;        // ITEM-CLASS-SWITCH
constexpr Field kTypeWord = PICTURE_CODE_WORK;        // ROUNDED-PHRASE: the item's type word
constexpr Field kUnprefixedNames = W_QUALIFY_OFF_SW;  // UNPREFIXED-NAMES-SWITCH
constexpr Field kStatementSource = RECORD_SOURCE_CODE;
constexpr Field kFileDesignCode = XNAME_PREFIX;    // FILE-DESIGN-CODE
constexpr Field kSavedClass = SAVED_PICTURE_CODE;  // the time stamp's class, kept
constexpr Field kSavedName = HOLD_FIELD_MARK;      // the time stamp's name, kept

// Parts of the class-table entry found (1-based entry positions).
constexpr Field kShortLength = SEARCH_ENTRY.part(9, 2);
constexpr Field kEditedLength = SEARCH_ENTRY.part(11, 2);
Field partSuffix(int n) { return SEARCH_ENTRY.part(15 + 8 * (n - 1), 2); }
Field partClass(int n) { return SEARCH_ENTRY.part(17 + 8 * (n - 1), 6); }

// Formats whose month is a name: no numeric view.
constexpr std::string_view kNamedMonthFormats[] = {"DDMMMYY", "DDMMMYR", "MMM", "MMMYR", "MMMDDYR"};

// A base-record chain longer than this is a loop in the design.
constexpr int kChainLimit = 20;

struct Part {
  std::string_view suffix, cls;
};
constexpr Part kStampParts[] = {
    {"-YR", "X004"}, {"", "X001"},    {"-MO", "X002"}, {"", "X001"},    {"-DY", "X002"},
    {"", "X001"},    {"-HR", "X002"}, {"", "X001"},    {"-MN", "X002"}, {"", "X001"},
    {"-SC", "X002"}, {"", "X001"},    {"-MS", "X006"},
};

std::string levelText(int level) {
  std::string s = std::to_string(level % 100);
  return s.size() < 2 ? "0" + s : s;
}

}  // namespace

class VKU8 final : public GenProgram {
 protected:
  void run() override {
    const GenLinkage& r = lk();
    returnCode_ = 0;
    if (r.is(ITEM_LEVEL, "VA")) return;
    if (!r.is(kTypeSwitch, "X")) {
      call("VKT5          ");
      return;
    }
    occurs_ = std::string(r.text(kItemOccurs));
    r.set(SEARCH_KEY, r.text(kTypeWord));
    call("VKW1SRCH      ");
    if (r.is(SEARCH_RESULT, "NF")) {
      if (r.is(kTypeWord, "TSTAMP")) {
        if (allDigits(r.text(ITEM_LEVEL))) timeStamp();
      } else if (allDigits(r.text(ITEM_LEVEL))) {
        // A field (not a text line of the layout) would be left out of its record (or written with no
        // PICTURE), and every statement naming it would fail.
        forcedError("TYPE " + std::string(trimRight(r.text(kTypeWord))) + " OF FIELD " +
                    std::string(trimRight(r.text(kItemName))) + " NOT KNOWN");
      }
      finish();
      return;
    }
    date();
    finish();
  }

 private:
  std::string occurs_;  // ITEM-OCCURS as the caller gave it
  std::string name_;    // the item's name, kept
  int level_ = 0;

  bool prefixed() const { return lk().blank(kUnprefixedNames); }

  void finish() {
    lk().set(NO_ALTERNATE_VIEW_SW, 'Y');
    lk().clear(kItemClause);
  }

  // The kept name joined with a suffix by VKRKX.
  std::string joined(std::string_view suffix) {
    const GenLinkage& r = lk();
    r.set(TEXT_WORK, padded(name_, 30) + std::string(suffix));
    call("VKRKX         ");
    std::string name(trimRight(r.text(TEXT_WORK).substr(0, 30)));
    for (char& c : name)
      if (c == '\xB3') c = ' ';
    return std::string(trimRight(name));
  }

  // One entry through VKT5.
  void entry(int level, std::string_view name, std::string_view cls, std::string_view occurs = {},
             std::string_view clause = {}) {
    const GenLinkage& r = lk();
    r.set(ITEM_LEVEL, levelText(level));
    r.set(kItemName, name.substr(0, std::min<std::size_t>(name.size(), 30)));
    r.set(kItemClass, cls);
    r.set(kItemOccurs, occurs);
    r.set(kItemClause, clause);
    call("VKT5          ");
  }

  void timeStamp() {
    const GenLinkage& r = lk();
    r.move(kSavedClass, kItemClass);
    r.move(kSavedName, kItemName);
    name_ = std::string(trimRight(r.text(kItemName)));
    const int level = static_cast<int>(r.num(ITEM_LEVEL));
    r.clear(ITEM_VALUE);
    r.clear(kValueEdit);
    entry(level, name_, "X026", occurs_);
    entry(level, joined("-FULL"), "", {}, "RE");
    for (const Part& p : kStampParts) entry(level + 1, p.suffix.empty() ? "FILLER" : joined(p.suffix), p.cls);
  }

  void date() {
    const GenLinkage& r = lk();
    name_ = std::string(trimRight(r.text(kItemName)));
    level_ = allDigits(r.text(ITEM_LEVEL)) ? static_cast<int>(r.num(ITEM_LEVEL)) : 0;
    const bool parts = !r.blank(partSuffix(1));
    if (parts) {
      r.clear(kItemClass);
      r.clear(kValueEdit);
    }
    const bool occurring = !isBlank(occurs_) && prefixed() && parts;
    int level = level_;
    if (occurring) {
      entry(level, joined("-D1"), "");
      ++level;
    }
    if (!parts) {
      addLayoutLength(kShortLength);
      entry(level, name_, r.text(partClass(1)), occurs_);
      return;
    }
    entry(level, name_, "", occurs_);
    ++level;
    editFormat();
    const bool separated = !r.blank(DATE_SEPARATOR);
    addLayoutLength(separated ? kEditedLength : kShortLength);
    const bool fFamily = r.text(kItemPrefix) == r.text(FNAME_PREFIX);
    int separators = 0;
    for (int n = 1; n <= 3 && !r.blank(partSuffix(n)); ++n) {
      if (n > 1 && separated && !r.is(kItemPrefix, "FNAME"))
        entry(level, joined("-S" + std::to_string(++separators)), "X001");
      entry(level, joined("-" + std::string(trimRight(r.text(partSuffix(n))))), r.text(partClass(n)));
    }
    if (r.is(kItemNameClass, "ENAME") || (separated && !fFamily)) return;
    // The redefinitions: an alphanumeric group over the date and its
    // numeric view.
    --level;
    for (std::string_view format : kNamedMonthFormats)
      if (r.is(SEARCH_ENTRY.part(1, 8), format)) return;
    if (occurring) {
      if (!prefixed()) return;
      entry(level - 1, joined("-D2"), "", {}, "RE");
    }
    // The groups take no length text: a suffix scope would rename the view.
    if (isBlank(occurs_))
      entry(level, joined("-X"), "", {}, "RE");
    else
      entry(level, joined("-X"), "", occurs_);
    const char saved = r.ch(NO_ALTERNATE_VIEW_SW);
    r.set(NO_ALTERNATE_VIEW_SW, 'N');
    entry(level + 1, joined("-N"), "N0" + std::string(r.text(kShortLength)) + "00");
    r.set(NO_ALTERNATE_VIEW_SW, saved);
  }

  void addLayoutLength(const Field& length) {
    const GenLinkage& r = lk();
    const long long add = allDigits(r.text(length)) ? r.num(length) : 0;
    const long long have = allDigits(r.text(LAYOUT_LENGTH)) ? r.num(LAYOUT_LENGTH) : 0;
    r.setNum(LAYOUT_LENGTH, (have + add) % 1000);
  }

  // EDIT-FORMAT of the item (its JLJAR record, or the caller's preset
  // format) and the separator it uses.
  void editFormat() {
    const GenLinkage& r = lk();
    std::string prefix(r.text(kItemPrefix));
    const bool fFamily = prefix == r.text(FNAME_PREFIX);
    if (prefix == r.text(JNAME_PREFIX) || prefix == r.text(ENAME_PREFIX))
      prefix = std::string(r.text(kFileDesignCode));
    if (!r.is(kStatementSource, "T")) prefix = baseRecord(prefix);
    r.clear(EDIT_FORMAT);
    if (fFamily) {
    } else if (!r.blank(PRESET_EDIT_FORMAT)) {
      r.set(EDIT_FORMAT, r.text(PRESET_EDIT_FORMAT).substr(0, EDIT_FORMAT.len));
      r.clear(PRESET_EDIT_FORMAT);
    } else {
      if (prefix.size() >= 3 && prefix[2] == 'S') prefix = programPrefix();
      r.set(JLGAR_KEY, "D" + padded(prefix + "-" + name_, JLGAR_KEY.len - 1).substr(0, JLGAR_KEY.len - 1));
      r.set(JLGAR_START_SW, '1');
      call("VKIO    GJLGAR");
      if (r.blank(JLGAR_RESULT)) r.set(EDIT_FORMAT, r.text(JLGAR_RECORD.part(54, 14)));
    }
    r.clear(DATE_SEPARATOR);
    const std::string_view format = r.text(EDIT_FORMAT);
    for (char c : format) {
      if (std::string_view("/.:-,").find(c) != std::string_view::npos) {
        r.set(DATE_SEPARATOR, c);
        break;
      }
    }
  }

  // Design lookups that leave the JLJAD reader where its caller had it: the
  // record last read is read again, then the caller's search key and start
  // switch go back as they were (a start switch left at "1" makes the
  // caller's next read start its walk over again).
  struct KeepReader {
    explicit KeepReader(VKU8& p)
        : p_(p),
          recordKey_(p.lk().text(JLGAD_RECORD_KEY)),
          key_(p.lk().text(JLGAD_KEY)),
          startSw_(p.lk().text(JLGAD_START_SW)) {}
    ~KeepReader() {
      const GenLinkage& r = p_.lk();
      r.set(JLGAD_KEY, recordKey_);
      r.set(JLGAD_START_SW, '1');
      p_.call("VKIO    GJLGAD");
      r.set(JLGAD_KEY, key_);
      r.set(JLGAD_START_SW, startSw_);
    }
    VKU8& p_;
    std::string recordKey_, key_, startSw_;
  };

  bool lookUp(char kind, std::string_view name, std::string_view type) {
    const GenLinkage& r = lk();
    setDesignKey(r, JLGAD_KEY, kind, padded(name, 8).substr(0, 8), "  ", 0);
    r.set(ATTRIBUTE_CODE, type);
    call("VKIO    G9X   ");
    return r.blank(JLGAD_FOUND_SW);
  }

  // The record code followed through its "PX" records to the base record.
  std::string baseRecord(std::string code) {
    const GenLinkage& r = lk();
    KeepReader keep(*this);
    r.set(BASE_RECORD_CODE, code.substr(0, 5));
    for (int step = 0; step < kChainLimit; ++step) {
      bool next = false;
      for (char kind : std::string_view("FGIKL")) {
        if (!lookUp(kind, r.text(BASE_RECORD_CODE), "A1")) continue;
        if (lookUp(kind, r.text(BASE_RECORD_CODE), "PX")) {
          r.set(BASE_RECORD_CODE, r.text(JLGAD_TEXT).substr(0, 5));
          next = true;
        }
        break;
      }
      if (!next) break;
    }
    return std::string(r.text(BASE_RECORD_CODE));
  }

  // The prefix of an "S" family item from the program's H9 record.
  std::string programPrefix() {
    const GenLinkage& r = lk();
    KeepReader keep(*this);
    if (lookUp('M', r.text(GEN_PROGRAM_NAME), "H9")) return std::string(r.text(JLGAD_TEXT).substr(0, 5));
    std::string prefix(r.text(kItemPrefix));
    prefix[2] = 'G';
    return prefix;
  }
};

VRX_PROGRAM(VKU8, VKU8);

}  // namespace vrx
