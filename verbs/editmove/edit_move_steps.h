// The statement steps of the edit-move generator (VKWVX) and its
// date-record load (VKWVX2): suffixed data names through VKRKX (the name
// registers "A@@@@@" and "B@@@@@" keep their word and take the suffixed
// name), one MOVE per VKV1 call with the century expansion of a year, one
// PERFORM per VKV8 call, the month conversions and the date-routine
// requests, and the edit-type groups the conversion rules test.
#pragma once

#include <initializer_list>
#include <string>

#include "common/records.h"
#include "verbs/verb_steps.h"

namespace vrx {

class EditMoveSteps : public VerbProgram {
 protected:
  // A name as the MOVE writes it; a register word carries the name its
  // register is to hold when the statement is written.
  struct Ref {
    std::string word;
    std::string registerName;
  };

  // The register names as the statement began: suffixed names are built
  // from them, whatever an earlier statement left in the registers.
  void saveRegisters() {
    registerBase(1) = std::string(trimRight(lk().text(RECORD_NAME)));
    registerBase(2) = std::string(trimRight(lk().text(SECOND_NAME)));
  }

  static int registerOf(std::string_view word) {
    if (word == "A@@@@@") return 1;
    if (word == "B@@@@@") return 2;
    return 0;
  }
  Ref ref(std::string_view word) const {
    const int reg = registerOf(word);
    return Ref{std::string(word), reg ? registerBase(reg) : std::string()};
  }
  // X-sfx: the data name VKRKX builds from a name and a suffix.
  Ref name(std::string_view base, std::string_view suffix) {
    const int reg = registerOf(base);
    const std::string built = buildName(reg ? registerBase(reg) : std::string(base), suffix);
    return reg ? Ref{std::string(base), built} : Ref{built, {}};
  }
  std::string buildName(std::string_view base, std::string_view suffix) {
    const GenLinkage& r = lk();
    r.clear(BASE_NAME_BLOCK);
    r.set(BASE_NAME, base.substr(0, std::min<std::size_t>(base.size(), BASE_NAME.len)));
    r.set(NAME_SUFFIX, suffix);
    r.move(TEXT_WORK, BASE_NAME_BLOCK);
    call("VKRKX         ");
    return std::string(trimRight(r.text(TEXT_WORK).substr(0, 30)));
  }
  void applyRegister(const Ref& n) const {
    const int reg = registerOf(n.word);
    if (reg == 1) lk().set(RECORD_NAME, n.registerName.substr(0, RECORD_NAME.len));
    if (reg == 2) lk().set(SECOND_NAME, n.registerName.substr(0, SECOND_NAME.len));
  }

  void move(const Ref& from, const Ref& to) {
    const GenLinkage& r = lk();
    applyRegister(from);
    applyRegister(to);
    r.clear(BASE_NAME_BLOCK);
    r.set(BASE_NAME_BLOCK, from.word.substr(0, BASE_NAME_BLOCK.len));
    r.set(OPERAND_2, to.word.substr(0, OPERAND_2.len));
    call("VKV1          ");
  }
  void perform(std::string_view paragraph) {
    const GenLinkage& r = lk();
    r.clear(BASE_NAME_BLOCK);
    r.set(BASE_NAME_BLOCK, paragraph);
    r.clear(OPERAND_2);
    call("VKV8          ");
  }
  // MOVE the quoted request code TO TBTXX-DATE-FLAG, PERFORM X9-DATE.
  void request(char code) {
    move(ref(std::string("!") + code + "!"), ref("TBTXX-DATE-FLAG"));
    perform("X9-DATE");
  }

  // The source of a step that takes it from OPERAND-1: a name the rule
  // left pending there serves once, else the source itself.
  std::string takeFrom(const std::string& from) {
    if (from != S() || pendingFrom_.empty()) return from;
    std::string pending;
    pending.swap(pendingFrom_);
    return pending;
  }

  // from-sfx TO to-sfx for each suffix; a year into a target that has four
  // digits where the source has two goes through the century routine. A
  // four-digit year into a target of two digits (or one) keeps its last
  // two (or its last): the parts are text, and a plain MOVE would keep the
  // century instead; the year goes through TBTXX-HOLD-CENTURY-YR, whose
  // last two characters are TBTXX-HOLD-CENTURY-REST, the last one
  // TBTXX-HOLD-CENTURY-LAST.
  void components(std::initializer_list<std::string_view> suffixes, const std::string& from,
                  const std::string& to) {
    for (std::string_view sfx : suffixes) {
      const Ref target = name(to, sfx);
      const std::string source = takeFrom(from);
      const int shorter = sfx == "-YR" && !lk().is(CENTURY_TARGET_SW, "X") && yearDigits(source) == 4
                              ? yearDigits(to)
                              : 0;
      if (shorter == 1 || shorter == 2) {
        move(name(source, sfx), ref("TBTXX-HOLD-CENTURY-YR"));
        move(ref(shorter == 2 ? "TBTXX-HOLD-CENTURY-REST" : "TBTXX-HOLD-CENTURY-LAST"), target);
        continue;
      }
      move(name(source, sfx), target);
      if (sfx == "-YR" && lk().is(CENTURY_TARGET_SW, "X")) {
        lk().set(CENTURY_TARGET_SAVE, target.word.substr(0, CENTURY_TARGET_SAVE.len));
        move(target, ref("TBTXX-HOLD-CENTURY-YR"));
        perform("X9-DATE-800");
        move(ref("TBTXX-HOLD-CENTURY-YR"), target);
      }
    }
  }
  // The digits of the year of a conversion's date: the date record's
  // four, a work record's by its base, the source's and the target's by
  // their types; 0 when the name is none of them.
  int yearDigits(const std::string& date) const {
    if (date == "TBTXX-DATER" || date == "TBTXX-DATE-S") return 4;
    if (date.starts_with("TBTXX-DATE-")) return typeYearDigits(std::string_view(date).substr(11));
    if (date == S()) return typeYearDigits(sourceType());
    if (date == T()) return typeYearDigits(targetType());
    return 0;
  }
  static int typeYearDigits(std::string_view type) {
    if (fourDigitYear(type)) return 4;
    // a numeric item holds the year of its base
    if (!type.empty() && itemForm(type.back())) type.remove_suffix(1);
    if (oneOf(type, {"DDMMY", "MMDDY", "YMMDD"})) return 1;
    if (oneOf(type, {"DDMMYY", "MMDDYY", "YYMMDD", "DDMMMYY", "YYDDD", "YYMM", "MMYY"})) return 2;
    return 0;
  }
  static bool fourDigitYear(std::string_view type) {
    return oneOf(type, {"DDMMYR", "DDMMYRP", "DDMMYRQ", "DDMMYRU", "MMDDYR", "MMDDYRP", "MMDDYRQ", "MMDDYRU",
                        "YRMMDD", "YRMMDDP", "YRMMDDQ", "YRMMDDU", "MMMYR", "DDMMMYR", "MMMDDYR"});
  }
  void lettersToNumber(const std::string& from, const std::string& to) {
    move(name(takeFrom(from), "-MO"), ref("TBTXX-ALPHA-MO"));
    request('6');
    move(ref("TBTXX-NUMERIC-MO"), name(to, "-MO"));
  }
  void numberToLetters(const std::string& from, const std::string& to) {
    move(name(takeFrom(from), "-MO"), ref("TBTXX-NUMERIC-MO"));
    request('5');
    move(ref("TBTXX-ALPHA-MO"), name(to, "-MO"));
  }
  void firstDay(const std::string& to) { move(ref("01"), name(to, "-DY")); }

  // Blanks closed up to one between words (VKRJX).
  std::string squeezed(std::string_view text) {
    lk().set(TEXT_WORK, text.substr(0, std::min<std::size_t>(text.size(), TEXT_WORK.len)));
    call("VKRJX         ");
    return std::string(trimRight(lk().text(TEXT_WORK)));
  }
  void putLine(std::string_view templ, const Ref& operand) {
    applyRegister(operand);
    lk().set(TEMPLATE_LINE, templ);
    lk().set(OPERAND_SLOT_1, operand.word.substr(0, OPERAND_SLOT_1.len));
    put();
  }

  // The names of the conversion: S the source (SOURCE-NAME-SAVE), T the
  // target (TARGET-NAME-SAVE), W the working target (TARGET-NAME-WORK).
  std::string S() const { return std::string(trimRight(lk().text(OPERAND_1_COPY))); }
  std::string T() const { return std::string(trimRight(lk().text(TARGET_NAME_SAVE))); }
  std::string W() const { return std::string(trimRight(lk().text(OPERAND_2_COPY))); }
  void setS(std::string_view name) const { lk().set(OPERAND_1_COPY, name.substr(0, OPERAND_1_COPY.len)); }
  void setW(std::string_view name) const { lk().set(OPERAND_2_COPY, name.substr(0, OPERAND_2_COPY.len)); }

  std::string sourceType() const { return std::string(trimRight(lk().text(OPERAND_1_EDIT_TYPE))); }
  std::string targetType() const { return std::string(trimRight(lk().text(OPERAND_2_EDIT_TYPE))); }
  void setSourceType(std::string_view type) const { lk().set(OPERAND_1_EDIT_TYPE, type); }
  void setTargetType(std::string_view type) const { lk().set(OPERAND_2_EDIT_TYPE, type); }

  static bool oneOf(std::string_view type, std::initializer_list<std::string_view> list) {
    for (std::string_view t : list)
      if (type == t) return true;
    return false;
  }
  static bool monthNameDate(std::string_view t) { return oneOf(t, {"DDMMMYY", "DDMMMYR", "MMMDDYR"}); }
  static bool numericDate(std::string_view t) {
    return oneOf(t, {"DDMMYY", "MMDDYY", "YYMMDD", "MMDDY", "DDMMY", "YMMDD", "MMDDYR", "YRMMDD", "DDMMYR"});
  }
  static bool monthYear(std::string_view t) { return oneOf(t, {"MMYY", "YYMM"}); }
  static bool plainNumber(std::string_view t) {
    return !t.empty() && std::string_view("QUPN9B").find(t[0]) != std::string_view::npos;
  }
  static bool itemForm(char c) { return c == 'P' || c == 'Q' || c == 'U'; }
  // The base of a numeric-item date ("DDMMYRP" -> "DDMMYR"), the bases
  // tried in their order; blank for any other type.
  static std::string itemBase(std::string_view t) {
    for (std::string_view base :
         {"DDMMYY", "MMDDYY", "YYMMDD", "DDMMY", "MMDDY", "YMMDD", "DDMMYR", "MMDDYR", "YRMMDD"})
      if (t.size() == base.size() + 1 && t.substr(0, base.size()) == base && itemForm(t.back()))
        return std::string(base);
    return {};
  }
  static bool julianItem(std::string_view t) { return oneOf(t, {"YYDDDP", "YYDDDQ", "YYDDDU"}); }
  static std::string monthYearItemRecord(std::string_view t) {
    if (oneOf(t, {"YYMMP", "YYMMQ", "YYMMU"})) return "TBTXX-DATE-YYMM";
    if (oneOf(t, {"MMYYP", "MMYYQ", "MMYYU"})) return "TBTXX-DATE-MMYY";
    return {};
  }
  // The work record of a numeric-item date reached from a Julian date: one
  // record for the one- and two-digit-year forms of a layout.
  static std::string groupedItemRecord(std::string_view t) {
    const std::string base = itemBase(t);
    if (base == "DDMMYY" || base == "DDMMY") return "TBTXX-DATE-DDMMYY";
    if (base == "DDMMYR") return "TBTXX-DATE-DDMMYR";
    if (base == "MMDDYY" || base == "MMDDY") return "TBTXX-DATE-MMDDYY";
    if (base == "MMDDYR") return "TBTXX-DATE-MMDDYR";
    if (base == "YYMMDD" || base == "YMMDD") return "TBTXX-DATE-YYMMDD";
    if (base == "YRMMDD") return "TBTXX-DATE-YRMMDD";
    return {};
  }

  std::string pendingFrom_;  // the date record named once after the "MMMYR" preparation

 private:
  static std::string& registerBase(int reg) {
    static std::string bases[3];
    return bases[reg];
  }
};

}  // namespace vrx
