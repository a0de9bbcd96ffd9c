// The operand edit-type look-up. VKWUX fills the edit-type fields (type,
// digits, decimals, attribute, display mask) of the first three operands of
// a statement and finds the separator of the target's display mask. VKWUX1
// looks one name up in the design dictionary (JLJAR through GJLGAR), after
// resolving the names that stand for others: prefix replacements, "@"
// token names, the name registers "A@@@@@" and "B@@@@@", prefix aliases and
// the alternate prefixes ("PX" records) of the name's design object.
// VKWUX2 tells whether a name is an unsigned integer literal. All three are
// called by name, write no line and return their last callee's return code.
#include <algorithm>
#include <string>
#include <string_view>

#include "common/design_key.h"
#include "common/records.h"
#include "common/text.h"
#include "platform/loader/gen_program.h"

namespace vrx {

namespace {

constexpr Field kNameMode = W_QUALIFY_OFF_SW;          // alias NAME-MODE-SW
constexpr Field kLookupDigits = ATTRIBUTE_TEST_FIELD;  // alias LOOKUP-DIGITS
constexpr Field kLookupDecimals = NUMBER_WORK_2;       // alias LOOKUP-DECIMALS
constexpr Field kLookupAttribute = PICTURE_CODE_WORK;  // alias LOOKUP-ATTRIBUTE
const Field kKeyName = JLGAR_KEY.part(2, 36);          // the key's name part
const Field kBuildArea = JLGAR_RECORD.part(3, 36);     // prefix, hyphen and name of the dictionary record
const Field kDictEditType = JLGAR_RECORD.part(39, 7);
const Field kDictAttribute = JLGAR_RECORD.part(46, 7);
const Field kDictEditMask = JLGAR_RECORD.part(54, 14);
const Field kAliasEntry = NAME_ALIAS_TABLE;  // entry n: NAME_ALIAS_TABLE.entry(n, 10)
constexpr int kAliasEntries = 25;
constexpr int kPrefixEntries = 99;
// A chain of alternate prefixes that comes round again ends after this
// many steps.
constexpr int kAlternatePrefixSteps = 20;
// The records of a layout read for a field's type.
constexpr int kLayoutRecordLimit = 10000;

// The date work area of every program with date statements (the site's
// XP128 under 01 TBTXX) is no design item, so the dictionary does not hold
// it; the edit moves of the date statements (IF DATE, the date arithmetic,
// the clear to the run's date) name these items as source or target and
// take their edit types from here: the date record and its other name
// TBTXX-DATE-S (day, month as letters, four-digit year), the two day
// numbers and the work date of the run.
struct WorkAreaType {
  std::string_view name, type;
};
constexpr WorkAreaType kDateWorkArea[] = {{"TBTXX-DATE-S", "DDMMMYR"},   {"TBTXX-DATER", "DDMMMYR"},
                                          {"TBTXX-DAYS-2", "P00700"},    {"TBTXX-DAYS-SINCE", "P00700"},
                                          {"TBTXX-DATE-MMDDYY", "MMDDYY"}};

struct OperandFields {
  Field operand, type, digits, decimals, attribute, mask;
};

}  // namespace

class VKWUX final : public GenProgram {
 protected:
  void run() override {
    const GenLinkage& r = lk();
    returnCode_ = 0;
    lookUp({BASE_NAME_BLOCK, OPERAND_1_EDIT_TYPE, OPERAND_1_DIGITS, OPERAND_1_DECIMALS, OPERAND_1_ATTRIBUTE,
            OPERAND_1_EDIT_MASK});
    r.move(OPERAND_1_RESOLVED_NAME, TOKEN_NAME);
    r.move(OPERAND_1_RESOLVED_QUAL, QUALIFIER_NAME);
    lookUp({OPERAND_2, OPERAND_2_EDIT_TYPE, OPERAND_2_DIGITS, OPERAND_2_DECIMALS, OPERAND_2_ATTRIBUTE,
            OPERAND_2_EDIT_MASK});
    r.move(OPERAND_2_RESOLVED_NAME, TOKEN_NAME);
    r.move(OPERAND_2_RESOLVED_QUAL, QUALIFIER_NAME);
    // Operand 3 is only told apart as an integer literal; the other fields
    // keep what operand 2's look-up left.
    r.move(LOOKUP_NAME, PREPARED_OPERAND_3);
    call("VKWUX2        ");
    copyResults({PREPARED_OPERAND_3, OPERAND_3_EDIT_TYPE, OPERAND_3_DIGITS, OPERAND_3_DECIMALS,
                 OPERAND_3_ATTRIBUTE, OPERAND_3_EDIT_MASK});
    separator();
  }

 private:
  void lookUp(const OperandFields& f) {
    const GenLinkage& r = lk();
    r.move(LOOKUP_NAME, f.operand);
    call("VKWUX1        ");
    if (r.is(LOOKUP_EDIT_TYPE, "E")) {
      const char mode = r.ch(kNameMode);
      r.set(kNameMode, mode == ' ' ? 'X' : ' ');
      call("VKWUX1        ");
      r.set(kNameMode, mode);
    }
    copyResults(f);
  }
  void copyResults(const OperandFields& f) {
    const GenLinkage& r = lk();
    r.move(f.type, LOOKUP_EDIT_TYPE);
    r.move(f.digits, kLookupDigits);
    r.move(f.decimals, kLookupDecimals);
    r.move(f.attribute, kLookupAttribute);
    r.move(f.mask, LOOKUP_EDIT_MASK);
  }
  // The target mask's separator as a quoted one-character literal, and how
  // often it stands in the mask.
  void separator() {
    const GenLinkage& r = lk();
    const std::string_view mask = r.text(OPERAND_2_EDIT_MASK);
    char found = ' ';
    for (char c : {'/', '.', ':', '-'}) {
      if (mask.find(c) != std::string_view::npos) {
        found = c;
        break;
      }
    }
    const std::string literal{'!', found, '!'};
    r.set(SEPARATOR_LITERAL, literal);
    const auto count = found == ' ' ? 0 : std::count(mask.begin(), mask.end(), found);
    r.set(SEPARATOR_COUNT, static_cast<char>('0' + std::min<long>(count, 9)));
  }
};

class VKWUX1 final : public GenProgram {
 protected:
  void run() override {
    const GenLinkage& r = lk();
    returnCode_ = 0;
    for (const Field& f :
         {LOOKUP_EDIT_TYPE, kLookupDigits, kLookupDecimals, kLookupAttribute, LOOKUP_EDIT_MASK})
      r.clear(f);
    const char first = r.ch(LOOKUP_NAME);
    if (first == '"') {
      r.set(LOOKUP_EDIT_TYPE, "X");
      return;
    }
    if (first == '+' || first == '-') {
      r.set(LOOKUP_EDIT_TYPE, "9");
      return;
    }
    if (first >= '0' && first <= '9') {
      call("VKWUX2        ");
      if (r.is(LOOKUP_EDIT_TYPE, "N")) return;
    }
    if (r.text(LOOKUP_NAME)[2] == 'F') r.bytes(LOOKUP_NAME)[2] = 'H';
    r.set(JLGAR_KEY.part(1, 1), "D");
    replacePrefix();
    // The caller's JLJAD position is put back after the alternate-prefix
    // search, whether it found the name or not.
    bool moved = false;
    for (int step = 0;; ++step) {
      if (lookUpKey()) break;
      r.set(LOOKUP_EDIT_TYPE, "E");
      if (step >= kAlternatePrefixSteps) break;
      if (!moved) {
        r.move(LOOKUP_SAVED_RECORD_KEY, JLGAD_RECORD_KEY);
        r.move(LOOKUP_SAVED_KEY, JLGAD_KEY);
        moved = true;
      }
      if (!alternatePrefix()) break;
    }
    if (moved) restorePosition();
    if (r.is(LOOKUP_EDIT_TYPE, "E")) dateWorkAreaType();
    if (r.is(LOOKUP_EDIT_TYPE, "E")) layoutDateType();
  }

 private:
  void replacePrefix() {
    const GenLinkage& r = lk();
    const long long count = std::min<long long>(r.num(PREFIX_TABLE_COUNT), kPrefixEntries);
    const std::string prefix(r.text(LOOKUP_NAME).substr(0, 5));
    for (long long n = 1; n <= count; ++n) {
      r.setNum(PREFIX_TABLE_INDEX, n);
      const std::string_view entry = r.text(PREFIX_TABLE_ENTRY.entry(static_cast<uint32_t>(n), 15));
      if (entry.substr(0, 5) == prefix) {
        r.set(LOOKUP_NAME.part(1, 5), entry.substr(5, 5));
        return;
      }
    }
  }

  // Builds the dictionary key from LOOKUP-NAME and reads it; true when the
  // dictionary holds the name.
  bool lookUpKey() {
    const GenLinkage& r = lk();
    std::string name = padded(r.text(LOOKUP_NAME), 36);
    // An operand carries its subscript after a blank: both go.
    const std::size_t paren = name.find('(');
    if (paren != std::string::npos && paren < 30) {
      const std::size_t from = paren == 0 ? 0 : paren - 1;
      for (std::size_t k = from; k < 30; ++k) name[k] = ' ';
    }
    r.set(kKeyName, name);
    const bool tokenWord = name[0] == '@';
    if (tokenWord && r.blank(kNameMode)) {
      call("VKIO    GTNAME");
      r.set(TOKEN_NAME, r.text(kKeyName).substr(0, 30));
    } else if (tokenWord) {
      r.set(TOKEN_REFERENCE, std::string_view(name).substr(0, 12));
      call("VKIO    GTOKEN");
      call("VKIO    GQUAL ");
      r.set(kKeyName,
            std::string(r.text(QUALIFIER_NAME).substr(0, 5)) + "-" + std::string(r.text(TOKEN_NAME)));
    }
    const std::string_view head = std::string_view(name).substr(0, 6);
    if (head == "A@@@@@" || head == "B@@@@@") {
      const bool second = head[0] == 'B';
      r.set(kKeyName, std::string(trimRight(r.text(second ? SECOND_PREFIX : RECORD_PREFIX))) + "-" +
                          std::string(r.text(second ? SECOND_NAME : RECORD_NAME)));
      r.clear(kBuildArea);
    }
    if (r.text(kKeyName)[2] != 'W') {
      const std::string keyPrefix(r.text(kKeyName).substr(0, 5));
      for (uint32_t n = 1; n <= kAliasEntries; ++n) {
        const std::string_view entry = r.text(kAliasEntry.entry(n, 10));
        if (entry.substr(0, 5) == keyPrefix && !isBlank(entry.substr(5, 5))) {
          r.set(kKeyName.part(1, 5), entry.substr(5, 5));
          break;
        }
      }
    }
    r.set(JLGAR_START_SW, '1');
    call("VKIO    GJLGAR");
    if (!r.blank(JLGAR_RESULT)) return false;
    r.move(LOOKUP_EDIT_TYPE, kDictEditType);
    r.set(kLookupDigits, r.text(kDictEditType).substr(1, 3));
    r.set(kLookupDecimals, r.text(kDictEditType).substr(4, 2));
    r.set(kLookupAttribute, r.text(kDictAttribute));
    r.move(LOOKUP_EDIT_MASK, kDictEditMask);
    return true;
  }

  // The name's design object (kinds F, G, I, K, L) may name another prefix
  // in its "PX" record: the name takes it and is looked up again.
  bool alternatePrefix() {
    const GenLinkage& r = lk();
    r.set(JLGAD_KEY.part(2, 8), std::string(r.text(LOOKUP_NAME).substr(0, 5)) + "   ");
    r.set(ATTRIBUTE_CODE, "A1");  // alias G9X-RECORD-TYPE
    bool found = false;
    for (char kind : {'F', 'G', 'I', 'K', 'L'}) {
      r.set(JLGAD_KEY.part(1, 1), kind);
      call("VKIO    G9X   ");
      if (r.blank(JLGAD_FOUND_SW)) {
        found = true;
        break;
      }
    }
    if (found) {
      r.set(ATTRIBUTE_CODE, "PX");
      call("VKIO    G9X   ");
      if (r.blank(JLGAD_FOUND_SW) && r.text(JLGAD_TEXT).substr(0, 5) != r.text(LOOKUP_NAME).substr(0, 5)) {
        r.set(LOOKUP_NAME.part(1, 5), r.text(JLGAD_TEXT).substr(0, 5));
        return true;
      }
    }
    return false;
  }

  void dateWorkAreaType() {
    const GenLinkage& r = lk();
    std::string name(trimRight(r.text(LOOKUP_NAME)));
    if (const std::size_t blank = name.find(' '); blank != std::string::npos) name.resize(blank);
    for (const WorkAreaType& item : kDateWorkArea) {
      if (name != item.name) continue;
      r.set(LOOKUP_EDIT_TYPE, item.type);
      if (item.type[0] == 'P') {
        r.set(kLookupDigits, item.type.substr(1, 3));
        r.set(kLookupDecimals, item.type.substr(4, 2));
      }
      return;
    }
  }

  // A field the dictionary lacks whose layout (the X3 records of its
  // prefix under G, I, K or L) types it as a date takes that type: the
  // data division declares it so, and the date statements need it. Other
  // layout types are left to the dictionary. The JLJAD position and the
  // format search's fields are put back.
  void layoutDateType() {
    const GenLinkage& r = lk();
    std::string name(trimRight(r.text(LOOKUP_NAME)));
    if (const std::size_t blank = name.find(' '); blank != std::string::npos) name.resize(blank);
    if (name.size() < 7 || name.size() > 36 || name[5] != '-') return;
    const std::string owner = name.substr(0, 5) + "   ";
    const std::string field = name.substr(6);
    r.move(LOOKUP_SAVED_RECORD_KEY, JLGAD_RECORD_KEY);
    r.move(LOOKUP_SAVED_KEY, JLGAD_KEY);
    std::string type;
    for (char kind : {'G', 'I', 'K', 'L'}) {
      setDesignKey(r, JLGAD_KEY, kind, owner, "X3", 0);
      r.set(JLGAD_START_SW, '1');
      for (int n = 0; n < kLayoutRecordLimit && type.empty(); ++n) {
        call("VKIO    GJLGAD");
        r.set(JLGAD_START_SW, 'N');
        if (!r.blank(JLGAD_FOUND_SW)) break;
        const std::string text(padded(r.text(JLGAD_TEXT), 39));
        if (text[0] == '*' || trimRight(std::string_view(text).substr(2, 30)) != field) continue;
        type = trimRight(std::string_view(text).substr(32, 7));
        if (type.empty()) type = " ";  // found, untyped: the search ends
      }
      if (!type.empty()) break;
    }
    restorePosition();
    if (isBlank(type)) return;
    const std::string key(r.text(SEARCH_KEY)), result(r.text(SEARCH_RESULT)), entry(r.text(SEARCH_ENTRY));
    const std::string index(r.text(DATE_TABLE_INDEX));
    r.set(SEARCH_KEY, padded(type, 7) + " ");
    call("VKW1SRCH      ");
    const bool date = r.blank(SEARCH_RESULT) && r.ch(DOMAIN_CLASS) == 'D';
    r.set(SEARCH_KEY, key);
    r.set(SEARCH_RESULT, result);
    r.set(SEARCH_ENTRY, entry);
    r.set(DATE_TABLE_INDEX, index);
    if (!date) return;
    r.set(LOOKUP_EDIT_TYPE, type);
    r.set(kLookupDigits, padded(type, 7).substr(1, 3));
    r.set(kLookupDecimals, padded(type, 7).substr(4, 2));
  }

  void restorePosition() {
    const GenLinkage& r = lk();
    r.move(JLGAD_KEY, LOOKUP_SAVED_RECORD_KEY);
    r.set(JLGAD_START_SW, '1');
    call("VKIO    GJLGAD");
    r.set(JLGAD_START_SW, 'N');
    r.move(JLGAD_KEY, LOOKUP_SAVED_KEY);
  }
};

class VKWUX2 final : public GenProgram {
 protected:
  void run() override {
    const GenLinkage& r = lk();
    returnCode_ = 0;
    r.set(LOOKUP_EDIT_TYPE, "N");
    for (char c : r.text(LOOKUP_NAME)) {
      if (c == ' ') break;
      if (c < '0' || c > '9') {
        r.clear(LOOKUP_EDIT_TYPE);
        break;
      }
    }
  }
};

VRX_PROGRAM(VKWUX, VKWUX);
VRX_PROGRAM(VKWUX1, VKWUX1);
VRX_PROGRAM(VKWUX2, VKWUX2);

}  // namespace vrx
