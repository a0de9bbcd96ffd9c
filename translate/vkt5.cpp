// VKT5: the data-description generator. Writes one COBOL data description
// entry per call from the item fields its caller put in OPERAND-AREA: level
// and name, then PICTURE, USAGE, OCCURS [n TO m DEPENDING ON], INDEXED BY,
// REDEFINES, SIGN, JUSTIFIED RIGHT, BLANK WHEN ZERO and VALUE, each clause on
// a line of its own. The scopes that span items (open OCCURS, open
// REDEFINES, the name suffix of a group, the names written per level) stay
// in OPERAND-AREA between calls, so a layout is described by calling it for
// its items in order, group before members; the group VALUE scope and the
// option-hold decision stay in its own storage. Every line goes out
// through VKIO "PJLGAZ"; returns the return code of the last program called.
#include <algorithm>
#include <string>
#include <vector>

#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

namespace {

// The item fields under their names in this program.
constexpr Field kItemName = FLD_VALUE;                 // ITEM-NAME
constexpr Field kItemPrefix = W_TEST_NAME;             // ITEM-PREFIX
constexpr Field kItemOccurs = FIELD_I_OCCURS;          // ITEM-OCCURS
constexpr Field kDependingOn = W_QUALIFY_NAME;         // DEPENDING-ON-NAME
constexpr Field kUnprefixedItem = NAME_PREFIX_OFF_SW;  // UNPREFIXED-ITEM-SWITCH
constexpr Field kNoValue = REDEFINING_RECORD_SW;       // NO-VALUE-SWITCH
constexpr Field kOccursScope = ITEM_DESC_FLAGS_1;      // OCCURS-SCOPE-LEVEL
constexpr Field kRedefinesScope = ITEM_DESC_FLAGS_2;   // REDEFINES-SCOPE-LEVEL
constexpr Field kSuffixScope = ITEM_DESC_WORK_1;       // SUFFIX-SCOPE-LEVEL
constexpr Field kSuffixText = ITEM_DESC_WORK_2;        // SUFFIX-SCOPE-TEXT
constexpr Field kItemClause = POSITION_CODE;           // ITEM-CLAUSE
constexpr Field kDefaultValue = DEPENDING_NAME_SW;     // DEFAULT-VALUE-SWITCH
constexpr Field kItemNameClass = SEARCH_TABLE_NAME;    // ITEM-NAME-CLASS
constexpr Field kValueEdit = ITEM_PICTURE_TEXT;        // ITEM-VALUE-EDIT
constexpr Field kClassLetter = FIELD_CLASS_WORD.part(1, 1);
constexpr Field kLength = FIELD_CLASS_WORD.part(2, 3);    // ITEM-LENGTH
constexpr Field kDecimals = FIELD_CLASS_WORD.part(5, 2);  // ITEM-DECIMALS
constexpr Field kRecordLength = ITEM_LENGTH;              // RECORD-LENGTH
constexpr Field kUsage = DESCRIPTION_WORK_FIELD;          // USAGE-TEXT
constexpr Field kPrepared1 = BASE_NAME_BLOCK;             // PREPARED-OPERAND-1
constexpr Field kUnprefixedNames = W_QUALIFY_OFF_SW;      // UNPREFIXED-NAMES-SWITCH
constexpr Field kTableAccessMode = ACCESS_KIND_WORD;      // TABLE-ACCESS-MODE
constexpr Field kSkipCondition = EDIT_COMPANION_SW;       // SKIP-CONDITION-SWITCH
constexpr Field kTypeWord = PICTURE_CODE_WORK;            // ROUNDED-PHRASE
constexpr Field kStatistics = VERB_COUNT_SW;              // STATISTICS-OPTION
constexpr Field kPeriod = PERIOD_PAIR.part(2, 1);         // PERIOD-CHARACTER
constexpr Field kGFamilyItem = TV_RECORD_SW;              // G-FAMILY-ITEM-SWITCH
constexpr Field kLayoutSw = FIXED_INDENT_SW;              // CONTINUATION-LAYOUT-SWITCH
constexpr Field kOutputText = JLGAZ_LINE.part(7, 66);     // the put line after its sequence number

constexpr int kIndexNames = 10;

struct ClassEntry {
  char letter;
  std::string_view head, usage;
};
constexpr ClassEntry kClasses[] = {
    {'X', "X(", ""},
    {'A', "A(", ""},
    {'9', "S9(", ""},
    {'N', "9(", ""},
    {'5', "S9(", "COMP-5."},
    {'6', "9(", "COMP-5."},
    {'S', "S9(", "COMP SYNC."},
    {'B', "S9(", "COMPUTATIONAL."},
    {'K', "9(", "COMPUTATIONAL."},
    {'W', "9(", "COMPUTATIONAL."},
    {'P', "S9(", "COMP-2."},
    {'Q', "9(", "COMP-2."},
    {'U', "9(", "COMP-2."},
    {'G', "G(", "DISPLAY-1."},
    {'H', "G(", "DISPLAY-1."},
    {'V', "X(", "VARYING."},
    {'O', "", "USAGE POINTER."},
    {'I', "", "USAGE INDEX."},
};

bool inSet(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

bool twoDigits(std::string_view level) { return level.size() == 2 && allDigits(level); }

// Level text compared as two characters, as the levels are kept.
bool notHigher(std::string_view level, std::string_view scope) { return level <= scope; }

std::string levelText(int level) {
  std::string s = std::to_string(level % 100);
  return s.size() < 2 ? "0" + s : s;
}

// Positions (1-based) of the level and the name on the entry line.
std::pair<int, int> entryColumns(int level, bool group) {
  if (level == 1) return {1, 5};
  if (level <= 9) return {1, 4};
  if (level <= 14) return {4, 7};
  if (level <= 19) return {7, 10};
  if (level == 77 || level == 88) return group ? std::pair{10, 13} : std::pair{1, 4};
  return {10, 13};
}

// A line of the template's width with `text` placed from position `at`.
void place(std::string& line, int at, std::string_view text) {
  if (line.size() < static_cast<std::size_t>(at - 1) + text.size()) line.resize(at - 1 + text.size(), ' ');
  line.replace(at - 1, text.size(), text);
}

// The period into the first blank of positions from..to (1-based) of `line`.
void periodInto(std::string& line, int from, int to, char period) {
  if (line.size() < static_cast<std::size_t>(to)) line.resize(to, ' ');
  for (int p = from; p <= to; ++p) {
    if (line[p - 1] == ' ') {
      line[p - 1] = period;
      return;
    }
  }
}

// Leading zeros inside parentheses dropped, one digit kept: S9(005)V9(02)
// becomes S9(5)V9(2).
std::string dropLeadingZeros(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] != '(') continue;
    std::size_t j = i + 1;
    while (j + 1 < text.size() && text[j] == '0' && text[j + 1] >= '0' && text[j + 1] <= '9') ++j;
    i = j - 1;
  }
  return out;
}

}  // namespace

class VKT5 final : public GenProgram {
 protected:
  void run() override {
    const GenLinkage& r = lk();
    returnCode_ = 0;
    callerSuffix_ = std::string(r.text(NAME_SUFFIX));
    optionHoldDecision();
    groupValueScope();
    r.clear(kGFamilyItem);
    const std::string level(r.text(ITEM_LEVEL));
    if (level == "EJ") {
      call("VKT1C         ");
      return;
    }
    if (!twoDigits(level) || level == "67") return;
    if (level == "88" && !r.blank(kSkipCondition)) {
      r.clear(kSkipCondition);
      return;
    }
    // A quote mark in a name would open a literal in the program ("!" is the
    // design's own quote): the item is written, the design error told.
    if (const std::string_view name = trimRight(r.text(kItemName));
        name.find_first_of("!'\"") != std::string_view::npos)
      forcedError("FIELD NAME " + std::string(name) + " HOLDS A QUOTE");
    if (r.is(kTypeWord, "BOOLEAN") && r.is(DIALECT_OPTION, "MBP-COBOL.")) {
      booleanEntry();
      return;
    }
    if (r.is(kTableAccessMode, "TV") && r.text(kItemPrefix) == r.text(GNAME_PREFIX)) r.set(kGFamilyItem, 'Y');
    if (inSet(r.ch(kClassLetter), "BS5")) plusSign();
    r.move(SAVED_ITEM_LEVEL, ITEM_LEVEL);
    r.setNum(SQUEEZE_LIMIT, 146);
    r.set(kUsage, r.text(kPeriod));
    level_ = std::stoi(level);
    picture_.clear();
    wideLength_ = false;
    const std::string_view edit = r.text(kValueEdit);
    if (!isBlank(edit) && !equalsPadded(edit, "BZ")) {
      picture_ = std::string(trimRight(edit));
      elementaryPath();
      return;
    }
    scopes();
    if (r.blank(kItemName)) r.set(kItemName, "FILLER");
    defaultValue();
    if (inSet(r.ch(kClassLetter), "P9")) plusSign();
    pictureAndUsage();
    countLength();
    const char cls = r.ch(kClassLetter);
    if ((cls == ' ' || cls == '0') && level != "88")
      groupPath();
    else
      elementaryPath();
  }

 private:
  char hold_ = ' ';              // the option-hold decision
  std::string groupValueLevel_;  // level of the open group VALUE scope; empty: none
  int level_ = 0;
  std::string picture_;
  std::string callerSuffix_;  // NAME-SUFFIX as the caller left it (the names put theirs there)

  bool held() const { return hold_ == 'X'; }
  char period() const { return lk().ch(kPeriod); }
  bool usageFollows() const {
    const std::string_view u = trimRight(lk().text(kUsage));
    return !u.empty() && !(u.size() == 1 && u[0] == period());
  }
  bool redefines() const { return lk().is(kItemClause, "RE") || lk().is(kItemClause, "RO"); }
  bool isFiller() const { return lk().is(kItemName, "FILLER"); }
  bool optionsPending() const { return !lk().blank(SIGN_OPTION) || !lk().blank(JUSTIFY_BLANK_OPTION); }

  void optionHoldDecision() {
    const GenLinkage& r = lk();
    if ((r.blank(NAME_SUFFIX) || r.is(NAME_SUFFIX, "-Z")) && !r.is(OPTION_HOLD_SW, "X"))
      hold_ = ' ';
    else if (!r.is(kItemNameClass, "ENAME"))
      hold_ = 'X';
  }

  void groupValueScope() {
    const GenLinkage& r = lk();
    if (!groupValueLevel_.empty() && notHigher(r.text(ITEM_LEVEL), groupValueLevel_))
      groupValueLevel_.clear();
    if (r.blank(kClassLetter) && !r.blank(ITEM_VALUE) && r.blank(kValueEdit)) {
      groupValueLevel_ = std::string(r.text(ITEM_LEVEL));
      r.set(kClassLetter, 'Z');
    }
  }

  // "01  #####-name VALUE value COMP-1." for a boolean item of MBP COBOL.
  void booleanEntry() {
    const GenLinkage& r = lk();
    r.set(LINE_AREA_CODE, '1');
    r.set(TEMPLATE_LINE, "01  ~~~~~-? VALUE % COMP-1.");
    r.move(OPERAND_SLOT_1, ITEM_VALUE);
    r.move(OPERAND_SLOT_2, kItemName);
    call("VKRK5         ");
    for (char& c : r.bytes(TEMPLATE_LINE))
      if (c == '~') c = '#';
    r.move(OPERAND_SLOT_1, WNAME_PREFIX);
    call("VKIO    PJLGAZ");
  }

  // A value beginning with a digit gets a plus sign in front.
  void plusSign() {
    const GenLinkage& r = lk();
    const char first = r.ch(ITEM_VALUE);
    if (first < '0' || first > '9') return;
    r.move(TEXT_WORK, ITEM_VALUE);
    r.set(ENCLOSE_PAIR, "+ ");
    call("VKRK4         ");
    r.set(ITEM_VALUE, r.text(TEXT_WORK).substr(0, ITEM_VALUE.len));
  }

  void scopes() {
    const GenLinkage& r = lk();
    const std::string_view level = r.text(ITEM_LEVEL);
    for (const Field& scope : {kRedefinesScope, kOccursScope, kSuffixScope}) {
      if (!r.blank(scope) && notHigher(level, r.text(scope))) {
        r.clear(scope);
        if (scope.off == kSuffixScope.off) r.clear(kSuffixText);
      }
    }
    if (redefines() && r.blank(kRedefinesScope)) r.set(kRedefinesScope, level);
    const std::string_view occurs = trimRight(r.text(kItemOccurs));
    if (!occurs.empty() && occurs.find_first_not_of('0') == std::string_view::npos) r.clear(kItemOccurs);
    if (!r.blank(kItemOccurs) && r.blank(kOccursScope)) r.set(kOccursScope, level);
    if (!r.blank(kOccursScope) && level != "88") r.clear(ITEM_VALUE);
  }

  void defaultValue() {
    const GenLinkage& r = lk();
    if (!r.blank(kDefaultValue) && r.blank(ITEM_VALUE) && r.blank(kOccursScope) && r.blank(kRedefinesScope))
      r.set(ITEM_VALUE, inSet(r.ch(kClassLetter), "BSQUPN9CK56") ? "ZERO" : "SPACE");
    if (!groupValueLevel_.empty() && r.text(ITEM_LEVEL) > std::string_view(groupValueLevel_))
      r.clear(ITEM_VALUE);
  }

  void pictureAndUsage() {
    const GenLinkage& r = lk();
    const char cls = r.ch(kClassLetter);
    if (cls == 'C') {
      r.set(kUsage,
            r.text(FIELD_CLASS_WORD).substr(0, 4) == "C002" ? "COMPUTATIONAL-2." : "COMPUTATIONAL-1.");
      return;
    }
    const ClassEntry* entry = nullptr;
    for (const ClassEntry& e : kClasses)
      if (e.letter == cls) entry = &e;
    if (entry == nullptr) return;
    if (!entry->usage.empty()) r.set(kUsage, targetUsage(entry->usage));
    if (entry->head.empty()) return;
    std::string pic(entry->head);
    const std::string_view length = r.text(kLength), decimals = r.text(kDecimals);
    const std::string five = std::string(length) + std::string(decimals);
    wideLength_ = (cls == 'X' || cls == 'A') && allDigits(five) && five > "00999";
    if (wideLength_) {
      pic += five + ")";
    } else {
      const bool noInteger = equalsPadded(length, "0") || equalsPadded(length, "00") || length == "000";
      const bool hasDecimals = !isBlank(decimals) && decimals != "00" && decimals != "0 " && decimals != " 0";
      if (hasDecimals && noInteger)
        pic = inSet(cls, "PB9S") ? "SV9(" : "V9(";
      else
        pic += std::string(length) + ")";
      if (hasDecimals) pic += (noInteger ? std::string(decimals) + ")" : "V9(" + std::string(decimals) + ")");
    }
    std::string joined;
    for (char c : pic)
      if (c != ' ') joined += c;
    picture_ = dropLeadingZeros(joined);
  }

  // "COMP" and "COMP-2." as the target's compiler names them.
  std::string targetUsage(std::string_view usage) const {
    const GenLinkage& r = lk();
    const bool host = r.blank(SYSTEM_OPTION) || r.is(SYSTEM_OPTION, "DOS.") || r.is(SYSTEM_OPTION, "OS.");
    if (!host) return std::string(usage);
    if (usage == "COMP.") return "COMPUTATIONAL.";
    if (usage == "COMP-2.") return "COMPUTATIONAL-3.";
    return std::string(usage);
  }

  // Storage bytes of the item added to RECORD-LENGTH (APPC records, and
  // the statistics outside a redefinition).
  void countLength() {
    const GenLinkage& r = lk();
    if (!(r.is(ACCESS_KIND, "APPC") || (r.is(kStatistics, "T") && r.blank(kRedefinesScope)))) return;
    const std::string_view length = r.text(kLength), decimals = r.text(kDecimals);
    long long bytes = 0;
    if (wideLength_) {
      bytes = readDigits(std::string(length) + std::string(decimals));  // the length the picture shows
    } else {
      if (allDigits(length)) bytes += readDigits(length);
      if (allDigits(decimals)) bytes += readDigits(decimals);
    }
    const char cls = r.ch(kClassLetter);
    if (cls == 'G' || cls == 'H') bytes *= 2;
    if (inSet(cls, "PQU")) bytes = bytes / 2 + 1;
    if (inSet(cls, "BSWK56")) bytes = bytes < 5 ? 2 : bytes < 10 ? 4 : 8;
    r.setNum(ITEM_BYTE_LENGTH, bytes % 100000);
    r.setNum(kRecordLength, (r.num(kRecordLength) + bytes) % 10000000);
  }

  // The name of the entry: prefix, hyphen and name, unless unprefixed.
  std::string prefixedName(bool group) const {
    const GenLinkage& r = lk();
    const std::string_view name = trimRight(r.text(kItemName));
    const bool keep = group && (name == "TABLE" || name == "KEY");
    if (!keep && (isFiller() || r.is(kUnprefixedItem, "X") || r.is(kUnprefixedNames, "X")))
      return std::string(name);
    return std::string(r.text(kItemPrefix)) + std::string(r.text(HYPHEN_CHARACTER)) + std::string(name);
  }

  // A name joined by VKRKX (blanks out, shortened to 30): `base` in
  // positions 1-30 of the work line and `suffix` behind it.
  std::string joinedName(std::string_view base, std::string_view suffix) {
    const GenLinkage& r = lk();
    // A base over 30 characters (a prefixed name that carries its suffix
    // already) goes whole: VKRKX places that suffix inside the limit.
    std::string work = (base.size() > 30 ? std::string(base.substr(0, 40)) : padded(base, 30)) + std::string(suffix);
    if (work.size() > kPrepared1.len) work.resize(kPrepared1.len);
    r.set(kPrepared1, work);
    r.set(TEXT_WORK, work);
    call("VKRKX         ");
    std::string name(trimRight(r.text(TEXT_WORK).substr(0, 30)));
    for (char& c : name)
      if (c == '\xB3') c = ' ';
    return std::string(trimRight(name));
  }

  void put(const std::string& line) {
    const GenLinkage& r = lk();
    for (const Field& slot : {OPERAND_SLOT_1, OPERAND_SLOT_2, OPERAND_SLOT_3}) r.clear(slot);
    r.set(TEMPLATE_LINE,
          std::string_view(line).substr(0, std::min(line.size(), std::size_t{TEMPLATE_LINE.len})));
    call("VKIO    PJLGAZ");
  }

  // A line with `text` from position 33 (the clause, occurs and option lines).
  void clauseLine(std::string_view text) {
    std::string line;
    place(line, 33, text);
    put(line);
  }

  void recordName(int level, std::string_view name) {
    if (level < 1 || level > 50) return;
    lk().set(NAME_BY_LEVEL.entry(level, 30), name.substr(0, 30));
  }
  std::string nameAtLevel(int level) const {
    if (level < 1 || level > 50) return {};
    return std::string(trimRight(lk().text(NAME_BY_LEVEL.entry(level, 30))));
  }

  void setIndent(int level) { lk().set(LINE_AREA_CODE, level == 1 ? '1' : '2'); }

  std::string entryLine(int level, std::string_view levelText, std::string_view name, bool group) {
    const auto [at, nameAt] = entryColumns(level, group);
    std::string line;
    place(line, at, levelText);
    place(line, nameAt, name.substr(0, std::min<std::size_t>(name.size(), 31)));
    return line;
  }

  void groupPath() {
    const GenLinkage& r = lk();
    if (!r.blank(kLength)) {
      r.move(kSuffixScope, ITEM_LEVEL);
      r.set(kSuffixText, r.text(kLength));
    }
    const std::string name = prefixedName(true);
    const bool occurs = !r.blank(kItemOccurs);
    const bool re = redefines();
    setIndent(level_);
    std::string line = entryLine(level_, levelText(level_), name, true);
    const int nameAt = entryColumns(level_, true).second;
    if (!re && !occurs) periodInto(line, nameAt, nameAt + 30, period());
    if (re || !occurs) put(line);
    if (!re && !occurs && !isFiller()) recordName(level_, name);
    if (re) {
      clauseLine("REDEFINES");
      std::string object = entryLine(level_, "", nameAtLevel(level_), true);
      if (!occurs) periodInto(object, nameAt, nameAt + 30, period());
      put(object);
    }
    if (occurs && !re) put(line);
    if (occurs) occursLines();
    endOfEntry();
  }

  void elementaryPath() {
    const GenLinkage& r = lk();
    const char cls = r.ch(kClassLetter);
    const bool numeric = cls == 'N' || cls == '9';
    const bool tbt = r.is(kItemPrefix, "TBTXX");
    std::string suffix;
    if (!r.blank(kSuffixScope) && !isFiller()) suffix = "-" + std::string(trimRight(r.text(kSuffixText)));
    const std::string prefixed = prefixedName(false);
    const std::string name = isFiller() ? prefixed : joinedName(prefixed, suffix);
    const std::string xName = joinedName(name, "-X");
    bool re = redefines();
    bool continuation = false;
    int level = level_;
    setIndent(level);
    if (re) {
      // "05 NAME REDEFINES": the object goes on the entry line that follows.
      const std::string shown = (!isFiller() && numeric && !tbt) ? xName : name;
      r.set(TEXT_WORK, levelText(level) + "  " + shown + " REDEFINES ");
      call("VKRJX         ");
      const char indent = r.ch(LINE_AREA_CODE);
      const int raise = level >= 20 ? 3 : level >= 15 ? 2 : level >= 10 ? 1 : 0;
      r.set(LINE_AREA_CODE, static_cast<char>(indent + raise));
      put(std::string(r.text(TEXT_WORK).substr(0, TEMPLATE_LINE.len)));
      r.set(LINE_AREA_CODE, indent);
      r.set(REDEFINES_CONTINUATION_SW, 'X');
      continuation = true;
    }
    if (numeric && !isFiller() && !tbt && !r.is(NO_ALTERNATE_VIEW_SW, "N") && level < 51) {
      std::string line;
      if (continuation) {
        line = entryLine(level, "~~", nameAtLevel(level), false);
        r.clear(REDEFINES_CONTINUATION_SW);
        r.clear(kItemClause);
        continuation = false;
        re = false;
      } else {
        line = entryLine(level, levelText(level), xName, false);
        recordName(level, xName);
      }
      periodInto(line, entryColumns(level, false).second, entryColumns(level, false).second + 30, period());
      put(line);
      ++level;
    }
    setIndent(level);
    const bool noPicture = inSet(cls, "COIZ") || picture_.empty();
    std::string line = continuation ? entryLine(level, "~~", nameAtLevel(level), false)
                                    : entryLine(level, levelText(level), name, false);
    if (continuation) r.clear(REDEFINES_CONTINUATION_SW);
    const int nameAt = entryColumns(level, false).second;

    if (level == 88) {
      put(line);
      conditionValue();
      endOfEntry();
      return;
    }
    if (!re && !isFiller()) recordName(level, name);
    if (r.is(kValueEdit, "BZ")) {
      if (!noPicture) {
        place(line, 44, "PIC ");
        place(line, 48, std::string_view(picture_).substr(0, 25));
      }
      put(line);
      clauseLine("BLANK WHEN ZERO.");
      endOfEntry();
      return;
    }
    if (r.is(kNoValue, "X") || cls == 'I' || cls == 'O' || cls == 'V') r.clear(ITEM_VALUE);
    const bool occurs = !r.blank(kItemOccurs) || !r.blank(kDependingOn);
    const bool endsHere =
        r.blank(ITEM_VALUE) && !occurs && !usageFollows() &&
        (!optionsPending() || (!isBlank(callerSuffix_) && !equalsPadded(callerSuffix_, "-Z")) || held());
    if (noPicture) {
      if (endsHere) periodInto(line, nameAt, nameAt + 30, period());
      put(line);
    } else {
      std::string pic = picture_;
      if (endsHere) pic += period();
      r.set(FIRST_OPERAND_ONLY_SW, 'X');
      r.set(kPrepared1, std::string_view(picture_).substr(0, std::min(picture_.size(), std::size_t{45})));
      call("VKVXX         ");
      if (r.num(OPERAND_1_LENGTH) >= 13) {
        put(line);
        std::string picLine;
        place(picLine, 33, "PIC ");
        place(picLine, 37, std::string_view(pic).substr(0, std::min<std::size_t>(pic.size(), 26)));
        put(picLine);
      } else {
        place(line, 44, "PIC ");
        place(line, 48, pic);
        put(line);
      }
    }
    if (occurs) occursLines();
    options();
    value();
    r.set(LINE_AREA_CODE, '2');
    if (usageFollows()) clauseLine(trimRight(r.text(kUsage)));
    endOfEntry();
  }

  // The VALUE of a level-88 entry: the period right after it unless
  // another value follows ("8C").
  void conditionValue() {
    const GenLinkage& r = lk();
    const std::string_view v = trimRight(r.text(ITEM_VALUE));
    const bool more = r.is(kItemClause, "8C");
    if (v.size() >= 11) {
      longValue(!more);
      return;
    }
    std::string text = "VALUE     " + std::string(v);
    if (!more) text += period();
    clauseLine(text);
  }

  void options() {
    const GenLinkage& r = lk();
    if (held()) return;
    const bool noValue = r.blank(ITEM_VALUE);
    const std::string_view sign = r.text(SIGN_OPTION);
    if (!isBlank(sign)) {
      std::string text = sign.substr(0, 2) == "SL" ? "SIGN IS LEADING" : "SIGN IS TRAILING";
      if (sign[2] == 'S') text += " SEPARATE";
      if (noValue && r.blank(JUSTIFY_BLANK_OPTION)) text += period();
      clauseLine(text);
      r.clear(SIGN_OPTION);
    }
    const std::string_view justify = r.text(JUSTIFY_BLANK_OPTION);
    if (!isBlank(justify)) {
      std::string text = justify.substr(0, 2) == "JR" ? "JUSTIFIED RIGHT" : "BLANK WHEN ZERO";
      if (noValue) text += period();
      clauseLine(text);
      r.clear(JUSTIFY_BLANK_OPTION);
    }
  }

  void value() {
    const GenLinkage& r = lk();
    const std::string_view v = trimRight(r.text(ITEM_VALUE));
    if (v.empty()) return;
    const bool end = !usageFollows();
    if (v.size() < 10) {
      std::string text = "VALUE     " + std::string(v);
      if (end) text += period();
      clauseLine(text);
    } else if (v.size() < 50) {
      clauseLine("VALUE");
      const char indent = r.ch(LINE_AREA_CODE);
      r.set(LINE_AREA_CODE, '4');
      std::string text(v);
      if (end) text += period();
      put(text);
      r.set(LINE_AREA_CODE, indent);
    } else {
      longValue(end);
    }
  }

  // A value of 50 characters or more: "VALUE", then the value laid out as
  // literal lines (columns 12-72), what passes column 72 on a continuation
  // line that begins with a quotation mark.
  void longValue(bool withPeriod) {
    const GenLinkage& r = lk();
    clauseLine("VALUE");
    r.set(kLayoutSw, 'X');
    // The value from column 12, so that its first line reaches column 72
    // without a blank the put-line function would break it at.
    std::string full(trimRight(r.text(ITEM_VALUE)));
    if (withPeriod) full += period();
    put(full.substr(0, std::min<std::size_t>(full.size(), 61)));
    if (full.size() > 61) {
      // The whole rest goes on: nothing of the value or its period is lost.
      // The continuation opens with the literal's own delimiter.
      const char first = full[0];
      const char quote = (first == '\'' || first == '"' || first == '!') ? first : '"';
      std::string rest = std::string(1, quote) + full.substr(61);
      if (rest.size() >= 2 && rest[1] == period()) rest = std::string(1, period());
      r.set(CONTINUATION_SW, '-');
      put(rest);
    }
    r.clear(kOutputText);
    r.clear(kLayoutSw);
  }

  void occursLines() {
    const GenLinkage& r = lk();
    const bool indexed = !r.blank(INDEXED_BY_NAMES.entry(1, 30));
    const bool closes = !indexed && !usageFollows();
    const std::string count(trimRight(r.text(kItemOccurs)));
    std::string last;
    if (r.blank(kDependingOn)) {
      place(last, 33, "OCCURS");
      place(last, 43, count);
      if (closes) periodInto(last, 43, 53, period());
    } else {
      if (r.blank(OCCURS_MINIMUM)) {
        std::string line;
        place(line, 33, "OCCURS 1 TO  ");
        place(line, 46, count);
        put(line);
      } else {
        std::string line;
        place(line, 33, "OCCURS % TO ?");
        for (const Field& slot : {OPERAND_SLOT_1, OPERAND_SLOT_2, OPERAND_SLOT_3}) r.clear(slot);
        r.set(TEMPLATE_LINE, line);
        r.set(OPERAND_SLOT_1, trimRight(r.text(OCCURS_MINIMUM)));
        r.set(OPERAND_SLOT_2, count);
        call("VKIO    PJLGAZ");
      }
      clauseLine("DEPENDING ON ");
      r.clear(OPERAND_SLOT_2);
      r.set(TEMPLATE_LINE, "%");
      r.move(OPERAND_SLOT_1, kDependingOn);
      call("VKRK5         ");
      r.set(kDependingOn, r.text(TEMPLATE_LINE).substr(0, 30));
      if (!r.blank(kUnprefixedNames)) {
        r.set(TEMPLATE_LINE, closes ? "% OF ?." : "% OF ?");
        r.move(OPERAND_SLOT_1, kDependingOn);
        r.move(OPERAND_SLOT_2, GNAME_PREFIX);
        call("VKRK5A        ");
        place(last, 17, r.text(TEMPLATE_LINE).substr(0, 44));
      } else {
        place(last, 33, trimRight(r.text(kDependingOn)));
        if (closes) periodInto(last, 33, 63, period());
      }
    }
    put(last);
    r.clear(kDependingOn);
    if (!indexed) return;
    clauseLine("INDEXED BY");
    std::vector<std::string> names;
    for (int n = 1; n <= kIndexNames && !r.blank(INDEXED_BY_NAMES.entry(n, 30)); ++n)
      names.push_back(std::string(trimRight(r.text(INDEXED_BY_NAMES.entry(n, 30)))));
    for (std::size_t i = 0; i < names.size(); ++i) {
      std::string name =
          joinedName(std::string(r.text(kItemPrefix)) + std::string(r.text(HYPHEN_CHARACTER)) + names[i], "");
      if (i + 1 == names.size() && !usageFollows()) name += period();
      clauseLine(name);
    }
    for (int n = 1; n <= kIndexNames; ++n) r.clear(INDEXED_BY_NAMES.entry(n, 30));
  }

  void endOfEntry() {
    const GenLinkage& r = lk();
    for (const Field& f : {kItemOccurs, kItemClause, ITEM_VALUE, kValueEdit}) r.clear(f);
    r.setNum(SQUEEZE_LIMIT, 150);
    r.move(ITEM_LEVEL, SAVED_ITEM_LEVEL);
    r.clear(kGFamilyItem);
    r.clear(REDEFINES_CONTINUATION_SW);
  }

  bool wideLength_ = false;
};

VRX_PROGRAM(VKT5, VKT5);

}  // namespace vrx
