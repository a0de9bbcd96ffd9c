// VKWVX: the edit-move generator. Writes the statements of a MOVE between
// two fields whose edit types differ (dates in many layouts, times,
// social-security, social-insurance and telephone numbers, day counts and
// date texts): a comment block naming both operands and their masks, the
// four-digit-year switch, the conversion chosen by the pair of edit types,
// the separator moves into the target and the sentence end. Every MOVE is
// written by VKV1 and every PERFORM by VKV8; the generated statements work
// on the generated program's date work area ("TBTXX-" names) and its date
// routine X9-DATE, whose request codes are moved into TBTXX-DATE-FLAG.
// VKWVX2 is the date-record load step, a program of its own. Both return
// the return code of the last program they called.
#include <string>

#include "common/records.h"
#include "verbs/editmove/edit_move_steps.h"

namespace vrx {

namespace {

// The switch is only read here: endProcessing leaves the generated four-digit-year switch on while
// it holds "I".
constexpr Field kDateIf = THIRD_OPERAND_SW;   // alias DATE-IF-SW: "I" while a date comparison is written
constexpr Field kDateRoutine = DATE_EDIT_SW;  // alias DATE-ROUTINE-SW
constexpr Field kCommentOption = OPTION_DIGIT_1;
// A numeric-item source restarts the conversion with its work record, a
// plain-number source with the date record; neither comes back to itself.
constexpr int kMostRestarts = 3;

// The comparison is on the whole word, so the caller must pass the name without trailing blanks,
// as op1 does. "SPACES-X" is an ordinary name, not a constant.
bool figurative(std::string_view name) {
  for (std::string_view w : {"SPACES", "SPACE", "ZERO", "ZEROES", "ZEROS", "LOW-VALUES", "HIGH-VALUES"})
    if (name == w) return true;
  return false;
}

}  // namespace

// The work runs in one line: run prepares the operands, convert picks a family of rules by the
// source type, the family picks a row by the target type, and endProcessing adds separators and
// the sentence end. S is the working source and T the target that the rows write to. A rule may
// swap the source for a work record and set restart_, and then convert runs again on that record.
class VKWVX final : public EditMoveSteps {
 protected:
  void run() override {
    const GenLinkage& r = lk();
    returnCode_ = 0;
    // Within a condition (depth other than "00") the sentence end is held back, since a period
    // written halfway would close the condition. The saved value comes back in endProcessing,
    // after the last statement of the move.
    r.move(SENTENCE_END_SAVE, SENTENCE_END);
    if (!r.is(CONDITION_DEPTH, "00")) r.clear(SENTENCE_END);
    // The renaming comes before VKWUX so that the look-up finds the edit type of the "-N" name and
    // not that of the name first given.
    acceptDate();
    call("VKVXX         ");
    call("VKWUX         ");
    // The look-up above builds dictionary keys from these same two prefixes for "A@@@@@" and
    // "B@@@@@" names, so they are changed only after it has run.
    for (const Field& prefix : {RECORD_PREFIX, SECOND_PREFIX})
      if (r.text(prefix) == r.text(HNAME_PREFIX)) r.move(prefix, FNAME_PREFIX);
    saveRegisters();
    // The comment block is built before the subscripts are cut off, so it shows the operands as
    // they were given.
    commentBlock();
    // A subscript field that is already filled is kept and its operand is not split. This relies
    // on endProcessing blanking both fields, or a subscript of one move would carry over to the
    // next.
    if (r.blank(SUBSCRIPT_1)) splitSubscript(BASE_NAME_BLOCK, SUBSCRIPT_1);
    if (r.blank(SUBSCRIPT_2)) splitSubscript(OPERAND_2, SUBSCRIPT_2);
    const std::string source = op1();
    r.set(SOURCE_NAME_COPY, source);
    setS(source);
    setW(op2());
    flag_ = ' ';
    pendingFrom_.clear();
    // The count includes the first round. Example: a day-number source with target MMDDYY writes
    // the move to TBTXX-DAYS-SINCE and request 4 in round one, then round two converts
    // TBTXX-DATER, now typed DDMMMYR, by the month-name rules and ends.
    for (int round = 0; round < kMostRestarts; ++round) {
      if (round > 0) {  // the restart point
        // The rule that asked for the restart has put the name of its work record into operand 1
        // and the target into operand 2, so both working names are read again from there.
        setS(op1());
        setW(op2());
      }
      // Cleared before every round, because convert only ever sets it; left on, it would run the
      // finished conversion again and write its statements twice.
      restart_ = false;
      convert();
      if (!restart_) break;
    }
    endProcessing();
  }

 private:
  // Holds 'X' or blank. It is worked out anew in each round of convert, and the last round's value
  // is what endProcessing saves and uses to decide whether the generated switch must be reset.
  char flag_ = ' ';       // the four-digit-year flag
  bool restart_ = false;  // a rule asked for the main line again

  std::string op1() const { return std::string(trimRight(lk().text(BASE_NAME))); }
  std::string op2() const { return std::string(trimRight(lk().text(OPERAND_2).substr(0, 30))); }

  // WNAME-ACCEPT-DATE is moved from its numeric form.
  void acceptDate() {
    const GenLinkage& r = lk();
    const std::string_view name = r.text(BASE_NAME);
    if (name.substr(0, 5) == r.text(WNAME_PREFIX) && trimRight(name.substr(5)) == "-ACCEPT-DATE")
      r.set(BASE_NAME, std::string(name.substr(0, 5)) + "-ACCEPT-DATE-N");
  }

  void commentBlock() {
    const GenLinkage& r = lk();
    r.set(COMMENT_LINE.entry(1, 62), "MOVE DATE");
    const std::string source = op1();
    // A figurative constant has no mask or edit type to show, so its line is filled from the
    // one-operand template.
    if (figurative(source)) {
      r.set(TEMPLATE_LINE, "%");
      r.set(OPERAND_SLOT_1, source);
      call("VKRK5         ");
    } else {
      // A token name starting with "@" means nothing to a reader of the generated program, so the
      // name that VKWUX resolved for it is shown instead. An empty source is harmless here, as
      // index 0 of an empty std::string reads as the null character.
      const std::string shown =
          source[0] == '@' ? std::string(trimRight(r.text(OPERAND_1_RESOLVED_NAME))) : source;
      fillTwo("% -?", squeezed(shown), maskOrType(OPERAND_1_EDIT_MASK, OPERAND_1_EDIT_TYPE));
    }
    r.set(COMMENT_LINE.entry(2, 62), r.text(TEMPLATE_LINE).substr(0, 62));
    const std::string target = op2();
    const std::string shownTarget =
        target[0] == '@' ? std::string(trimRight(r.text(OPERAND_2_RESOLVED_NAME))) : squeezed(target);
    fillTwo("TO % -?", shownTarget, maskOrType(OPERAND_2_EDIT_MASK, OPERAND_2_EDIT_TYPE));
    r.set(COMMENT_LINE.entry(3, 62), r.text(TEMPLATE_LINE).substr(0, 62));
    r.clear(TEMPLATE_LINE);
    r.set(COMMENT_STYLE, '2');
    call("VKT1A         ");
  }
  // The display mask is preferred and the edit type stands in when the mask is blank. With both
  // blank the result is empty, which fillTwo turns into "~".
  std::string maskOrType(const Field& mask, const Field& type) const {
    return std::string(trimRight(lk().blank(mask) ? lk().text(type) : lk().text(mask)));
  }
  void fillTwo(std::string_view templ, const std::string& first, const std::string& second) {
    const GenLinkage& r = lk();
    r.set(TEMPLATE_LINE, templ);
    r.set(OPERAND_SLOT_1, first.substr(0, OPERAND_SLOT_1.len));
    // The second slot is never handed over empty: a "~" takes the place of a missing mask and
    // type.
    r.set(OPERAND_SLOT_2, second.empty() ? std::string("~") : second);
    call("VKRK5A        ");
  }

  // A subscript behind the name, "NAME (SUB)", is held apart in the
  // operand's subscript field with its inner blanks as X'B3', so that the
  // suffixed names are built from the name alone.
  void splitSubscript(const Field& operand, const Field& subscript) {
    const GenLinkage& r = lk();
    const std::string line = padded(r.text(operand), TEXT_WORK.len);
    const std::size_t paren = line.find('(');
    // The count is the number of characters before the parenthesis, or the whole line when there
    // is none. Fewer than 3 or more than 30 means that there is no subscript to split: the switch
    // is cleared and the operand stays as it was.
    const std::size_t count = paren == std::string::npos ? line.size() : paren;
    if (count >= 31 || count < 3) {
      r.clear(SUBSCRIPT_FOUND_SW);
      return;
    }
    r.set(SUBSCRIPT_FOUND_SW, 'X');
    std::string text = line, name = line;
    bool inside = false;
    // One pass makes two copies of the line, each blanked where the other keeps its text. For
    // "HDATE-DUE (SUB 1)" the count is 10: name keeps columns 0 to 9, and text keeps "SUB" and "1"
    // with X'B3' between them, the parentheses being blanked in both. The columns do not shift, so
    // the subscript still stands at its old place, behind ten blanks.
    for (std::size_t k = 0; k < 30; ++k) {
      const char c = line[k];
      if (c == '(') inside = true;
      if (c == ')') inside = false;
      if (inside && c == ' ') text[k] = '\xB3';
      if (k <= count - 1 || c == '(' || c == ')') text[k] = ' ';
      if (k > count - 1 || c == '(' || c == ')') name[k] = ' ';
    }
    r.set(TEXT_WORK, text);
    // VKRJX works on TEXT_WORK in place, so the field must be filled before the call and the
    // subscript read from it only afterwards.
    call("VKRJX         ");
    r.set(subscript, r.text(TEXT_WORK).substr(0, subscript.len));
    r.set(operand, std::string_view(name).substr(0, operand.len));
  }

  // Main-line steps 8 to 12 on the source S and the working target.
  void convert() {
    const GenLinkage& r = lk();
    if (r.is(kDateRoutine, "X")) move(ref("ZERO"), ref("TBTXX-NUMERIC-MO"));
    // After a restart the source type has changed, so the flag of the round before must not count.
    flag_ = ' ';
    const std::string source = sourceType(), target = targetType();
    // A plain number has no year of its own and leaves the flag blank. Otherwise the source is
    // asked first, and CENTURY_TARGET_SW is set only when the target alone has a four-digit year.
    // That switch stays set across a restart until endProcessing clears it.
    if (!plainNumber(source)) {
      if (fourDigitYear(source)) {
        flag_ = 'X';
      } else if (fourDigitYear(target)) {
        flag_ = 'X';
        r.set(CENTURY_TARGET_SW, 'X');
      }
    }
    // This statement is written ahead of the conversion so that the switch is already on when the
    // generated program reaches the PERFORMs of its date routine.
    if (flag_ == 'X') move(ref("'X'"), ref("TBTXX-DATE-FOUR-DIGIT-YR-SW"));
    r.set(BASE_NAME_BLOCK, S());
    r.set(OPERAND_2, W());
    r.set(TARGET_NAME_SAVE, W());
    // A constant has no day, month or year parts, so it is moved to the target as a whole and the
    // type rules are passed over.
    if (figurative(S())) {
      move(ref(S()), ref(T()));
      return;
    }
    // True means that the source type belongs to a date family, even when no row of it fits the
    // target. The other families are not tried in that case.
    if (dateFamilies()) return;
    otherFamilies();
  }

  void endProcessing() {
    const GenLinkage& r = lk();
    r.set(OPERAND_2, T());
    // With qualifying off, the test looks at the second prefix instead of the target name. Names
    // that begin with "FNAME" or have "F" as their third character get no separator moves.
    const std::string tested = r.blank(W_QUALIFY_OFF_SW)
                                   ? T()
                                   : std::string(trimRight(r.text(SECOND_PREFIX)));  // alias NAME-MODE-SW
    if (tested.substr(0, 5) != "FNAME" && !(tested.size() > 2 && tested[2] == 'F') &&
        r.text(SEPARATOR_LITERAL)[1] != ' ') {
      // The literal and count come from VKWUX. A target mask DD/MM/YY gives "!/!" and 2, so both
      // -S1 and -S2 are written; HH:MM gives "!:!" and 1, so only -S1 is. A blank between the
      // marks means that the mask has no separator.
      const std::string literal(r.text(SEPARATOR_LITERAL));
      move(ref(literal), name(T(), "-S1"));
      if (r.is(SEPARATOR_COUNT, "2")) move(ref(literal), name(T(), "-S2"));
    }
    r.set(FOUR_DIGIT_YR_SAVE, flag_);
    // The switch is reset in the generated program so that it does not affect later date work;
    // during a date comparison it is left on. The flag itself is kept in FOUR_DIGIT_YR_SAVE either
    // way.
    if (!r.is(kDateIf, "I") && flag_ == 'X') move(ref("SPACE"), ref("TBTXX-DATE-FOUR-DIGIT-YR-SW"));
    // This is the other half of the save in run. With depth "01" and a saved ".", the field is
    // blank here, gets its period back, and VKWXX is called for it. If the period was never held
    // back, nothing is done.
    if (!r.is(SENTENCE_END, ".")) {
      r.move(SENTENCE_END, SENTENCE_END_SAVE);
      if (r.is(SENTENCE_END, ".")) call("VKWXX         ");
    }
    r.clear(SENTENCE_END_SAVE);
    r.clear(CENTURY_TARGET_SW);
    r.clear(SUBSCRIPT_1);
    r.clear(SUBSCRIPT_2);
    r.set(OPERAND_2, T());
    if (r.is(kCommentOption, "0") || r.is(kCommentOption, "1")) call("VKT1B         ");
  }

  // ---- dates (source a date type, "YYDDD", a month-year or a plain number)

  bool dateFamilies() {
    // The families are told apart by the source type alone; each then reads the target type for
    // itself.
    const std::string source = sourceType();
    if (monthNameDate(source)) {
      familyA();
    } else if (source == "YYDDD") {
      familyB();
    } else if (numericDate(source)) {
      familyC();
    } else if (monthYear(source)) {
      familyD();
    } else if (plainNumber(source)) {
      familyE();
    } else if (source == "MMMYR") {
      familyF();
    } else if (source == "MMM") {
      familyG();
    } else {
      return false;
    }
    return true;
  }

  // The work record of a numeric-item target, "TBTXX-DATE-" and its base.
  static std::string dateRecord(std::string_view base) { return "TBTXX-DATE-" + std::string(base); }
  // The "-N" name gives the work record as one number, so its parts must have been filled before
  // this move is written.
  void toItem(const std::string& work) { move(ref(work + "-N"), ref(T())); }

  // Day and year are copied part by part, while a month in letters must be translated for a
  // numeric target. Targets that need a calculation go through the date record: load it, send the
  // request, then move the result, in that order. For an item with base MMDDYY the parts are built
  // in TBTXX-DATE-MMDDYY, and its "-N" form is moved to the target.
  void familyA() {
    const std::string t = targetType();
    const std::string S_ = S(), T_ = T();
    if (t == "DATETIM" && sourceType() == "MMMDDYR" && database("SYBASE.")) {
      // The separators are blanked in the source field itself, so the generated program changes
      // its source before moving it as one text.
      move(ref("SPACES"), name(S_, "-S1"));
      move(ref("SPACES"), name(S_, "-S2"));
      move(ref(S_), ref(T_));
    } else if (monthNameDate(t)) {
      components({"-MO", "-DY", "-YR"}, S_, T_);
    } else if (numericDate(t)) {
      components({"-DY", "-YR"}, S_, T_);
      lettersToNumber(S_, T_);
    } else if (monthYear(t)) {
      components({"-YR"}, S_, T_);
      lettersToNumber(S_, T_);
    } else if (t == "MMMYR") {
      components({"-MO", "-YR"}, S_, T_);
    } else if (t == "MMM") {
      components({"-MO"}, S_, T_);
    } else if (t == "YYDDD") {
      dateRecordLoad();
      request('7');
      move(ref("TBTXX-DATE-YYDDD-DY"), name(T_, "-DY"));
      move(ref("TBTXX-DATE-YYDDD-YR"), name(T_, "-YR"));
    } else if (plainNumber(t)) {
      dateRecordLoad();
      request('3');
      move(ref("TBTXX-DAYS-SINCE"), ref(T_));
    } else if (t == "X009" && database("ORACLE.")) {
      // This row must stand before the general "X" row, which would otherwise take X009 and move a
      // date text instead of the source.
      move(ref(takeFrom(S_)), ref(T_));
    } else if (t[0] == 'X') {
      dateRecordLoad();
      request('9');
      textResult();
    } else if (const std::string base = itemBase(t); !base.empty()) {
      const std::string w = dateRecord(base);
      components({"-DY", "-YR"}, S_, w);
      lettersToNumber(S_, w);
      toItem(w);
    } else if (julianItem(t)) {
      dateRecordLoad();
      request('7');
      move(ref("TBTXX-DATE-YYDDD-N"), ref(T_));
    } else if (const std::string w = monthYearItemRecord(t); !w.empty()) {
      components({"-YR"}, S_, w);
      lettersToNumber(S_, w);
      toItem(w);
    }
  }

  void familyB() {
    const std::string t = targetType();
    const std::string S_ = S(), T_ = T();
    const std::string dater = "TBTXX-DATER";
    // A day-of-year source has no month, so its day and year go to the YYDDD record and request 8
    // follows. The rows below then take their parts from TBTXX-DATER and the month number from
    // TBTXX-NUMERIC-MO, which is why they call this first.
    auto julianAndBack = [&] {
      move(name(S_, "-DY"), ref("TBTXX-DATE-YYDDD-DY"));
      move(name(S_, "-YR"), ref("TBTXX-DATE-YYDDD-YR"));
      request('8');
    };
    if (t == "YYDDD") {
      components({"-DY", "-YR"}, S_, T_);
    } else if (monthNameDate(t)) {
      julianAndBack();
      components({"-DY", "-YR", "-MO"}, dater, T_);
    } else if (numericDate(t)) {
      julianAndBack();
      components({"-DY", "-YR"}, dater, T_);
      lettersToNumber(dater, T_);
    } else if (t[0] == 'X') {
      julianAndBack();
      request('9');
      textResult();
    } else if (plainNumber(t)) {
      julianAndBack();
      setTargetType("YYDDD");
      request('3');
      move(ref("TBTXX-DAYS-SINCE"), ref(T_));
    } else if (monthYear(t)) {
      julianAndBack();
      components({"-YR"}, dater, T_);
      move(ref("TBTXX-NUMERIC-MO"), name(T_, "-MO"));
    } else if (t == "MMM") {
      julianAndBack();
      components({"-MO"}, dater, T_);
    } else if (t == "MMMYR") {
      julianAndBack();
      components({"-MO", "-YR"}, dater, T_);
    } else if (const std::string w = groupedItemRecord(t); !w.empty()) {
      julianAndBack();
      components({"-DY", "-YR"}, dater, w);
      lettersToNumber(dater, w);
      toItem(w);
    } else if (julianItem(t)) {
      // Source and target are both a year with a day number, so the source's own numeric form is
      // moved without the date routine.
      move(name(S_, "-N"), ref(T_));
    } else if (const std::string w = monthYearItemRecord(t); !w.empty()) {
      julianAndBack();
      move(ref("TBTXX-NUMERIC-MO"), ref(w + "-MO"));
      components({"-YR"}, dater, w);
      toItem(w);
    }
  }

  // Numeric date into "TBTXX-DATER", the month as letters, then the result
  // the target type asks for.
  void numericDateToDateRecord(const std::string& S_) {
    components({"-DY", "-YR"}, S_, "TBTXX-DATER");
    // TBTXX-DATER holds its month as letters, so the number passes through request 5 and comes
    // back in TBTXX-ALPHA-MO. The record must be complete before dateRecordResult sends its own
    // request on it.
    move(name(S_, "-MO"), ref("TBTXX-NUMERIC-MO"));
    request('5');
    move(ref("TBTXX-ALPHA-MO"), ref("TBTXX-DATER-MO"));
    dateRecordResult();
  }

  // The month is a number on both sides for numeric targets and is simply copied; for targets with
  // a month name it is translated. An empty target type matches none of the first letters in the
  // last test, so nothing is written for it.
  void familyC() {
    const std::string t = targetType();
    const std::string S_ = S(), T_ = T();
    if (numericDate(t)) {
      components({"-MO", "-DY", "-YR"}, S_, T_);
    } else if (monthNameDate(t)) {
      components({"-DY", "-YR"}, S_, T_);
      numberToLetters(S_, T_);
    } else if (monthYear(t)) {
      components({"-MO", "-YR"}, S_, T_);
    } else if (t == "YYDDD") {
      numericDateToDateRecord(S_);
    } else if (t == "MMMYR") {
      numberToLetters(S_, T_);
      components({"-YR"}, S_, T_);
    } else if (t == "MMM") {
      numberToLetters(S_, T_);
    } else if (const std::string base = itemBase(t); !base.empty()) {
      const std::string w = dateRecord(base);
      components({"-MO", "-DY", "-YR"}, S_, w);
      toItem(w);
    } else if (julianItem(t)) {
      numericDateToDateRecord(S_);
    } else if (const std::string w = monthYearItemRecord(t); !w.empty()) {
      components({"-MO", "-YR"}, S_, w);
      toItem(w);
    } else if (std::string_view("PQN9UXB").find(t[0]) != std::string_view::npos) {
      numericDateToDateRecord(S_);
    }
  }

  // The source has no day, so every row whose target needs a full date calls firstDay on the
  // target or work record. The month-only and month-year rows do without it.
  void familyD() {
    const std::string t = targetType();
    const std::string S_ = S(), T_ = T();
    const std::string dater = "TBTXX-DATER";
    if (numericDate(t)) {
      components({"-MO", "-YR"}, S_, T_);
      firstDay(T_);
    } else if (monthNameDate(t)) {
      components({"-YR"}, S_, T_);
      firstDay(T_);
      numberToLetters(S_, T_);
    } else if (monthYear(t)) {
      components({"-MO", "-YR"}, S_, T_);
    } else if (t == "MMM") {
      numberToLetters(S_, T_);
    } else if (plainNumber(t) || t[0] == 'X') {
      components({"-YR"}, S_, dater);
      firstDay(dater);
      numberToLetters(S_, dater);
      dateRecordResult();
    } else if (t == "YYDDD") {
      components({"-YR"}, S_, dater);
      firstDay(dater);
      move(name(S_, "-MO"), ref("TBTXX-NUMERIC-MO"));
      request('5');
      move(ref("TBTXX-ALPHA-MO"), ref("TBTXX-DATER-MO"));
      request('7');
      move(ref("TBTXX-DATE-YYDDD-YR"), name(T_, "-YR"));
      move(ref("TBTXX-DATE-YYDDD-DY"), name(T_, "-DY"));
    } else if (t == "MMMYR") {
      numberToLetters(S_, T_);
      components({"-YR"}, S_, T_);
    } else if (const std::string base = itemBase(t); !base.empty()) {
      const std::string w = dateRecord(base);
      components({"-MO", "-YR"}, S_, w);
      firstDay(w);
      toItem(w);
    } else if (const std::string w = monthYearItemRecord(t); !w.empty()) {
      components({"-MO", "-YR"}, S_, w);
      toItem(w);
    }
  }

  void familyE() {
    const std::string t = targetType();
    // Number to number is a plain move; for other targets the number is taken as a day count and
    // turned into a date.
    if (std::string_view("9NPQUB").find(t[0]) != std::string_view::npos) {
      move(ref(S()), ref(T()));
      return;
    }
    daysSinceToDate();
    // For these targets daysSinceToDate has already written the moves into the parts, so a restart
    // would write the result a second time.
    if (monthNameDate(t)) return;
    // The date record becomes the source of the month-name rules.
    lk().set(BASE_NAME_BLOCK, "TBTXX-DATER");
    lk().set(OPERAND_2, T());
    setSourceType("DDMMMYR");
    restart_ = true;
  }

  void familyF() {
    const GenLinkage& r = lk();
    const std::string S_ = S();
    components({"-MO"}, S_, "TBTXX-DATE-S");
    components({"-MO"}, S_, "TBTXX-ALPHA");
    components({"-YR"}, S_, "TBTXX-DATE-S");
    move(ref("!01!"), ref("TBTXX-DATER-DY"));
    request('6');
    r.set(OPERAND_2, T());
    r.set(BASE_NAME_BLOCK, "TBTXX-DATER");
    setSourceType("DDMMMYR");
    // The "MMMYR" field has no day part. The pending switch makes the next date-record load write
    // "01" for the day instead of naming a "-DY" item of the source.
    if (r.is(DAY_ONE_OPTION, "Y")) r.set(DAY_ONE_PENDING_SW, 'Y');
    // The first statement that takes its source from OPERAND-1 names the
    // date record; the later ones the "MMMYR" field itself.
    pendingFrom_ = "TBTXX-DATER";
    // The source type is now DDMMMYR, but S still names the "MMMYR" field, because the rules are
    // called directly and not through a restart. The pending name is cleared afterwards so that no
    // later statement picks it up.
    familyA();
    pendingFrom_.clear();
  }

  void familyG() {
    const GenLinkage& r = lk();
    const std::string S_ = S();
    move(name(S_, "-MO"), ref("TBTXX-DATER-MO"));
    move(name(S_, "-MO"), ref("TBTXX-ALPHA-MO"));
    move(ref("!01!"), ref("TBTXX-DATER-YR"));
    move(ref("!01!"), ref("TBTXX-DATER-DY"));
    request('6');
    move(ref("TBTXX-NUMERIC-MO"), ref("TBTXX-DATE-S-MO"));
    r.set(OPERAND_2, T());
    r.set(BASE_NAME_BLOCK, "TBTXX-DATER");
    setSourceType("DDMMMYR");
  }

  // ---- times, the three numbers, database texts, numeric items, same type

  void otherFamilies() {
    const std::string s = sourceType(), t = targetType();
    const std::string S_ = S(), T_ = T();
    struct Row {
      std::string_view source, target;
      std::vector<std::string_view> suffixes;
      std::string_view work;  // blank: into the target itself
    };
    // A row applies when both types match exactly. Example: HHMMSS to HHMMSSP moves -HR, -MN and
    // -SC into TBTXX-TIME-HHMMSS and then that record's "-N" form to the target, while HHMMSS to
    // HHMM moves two parts straight into the target.
    static const Row kRows[] = {
        {"HHMMSS", "HHMMSS", {"-HR", "-MN", "-SC"}, ""},
        {"HHMMSS", "HHMM", {"-HR", "-MN"}, ""},
        {"HHMMSS", "HHMMSSP", {"-HR", "-MN", "-SC"}, "TBTXX-TIME-HHMMSS"},
        {"HHMM", "HHMM", {"-HR", "-MN"}, ""},
        {"HHMM", "HHMMSS", {"-HR", "-MN"}, ""},
        {"HHMM", "HHMMP", {"-HR", "-MN"}, "TBTXX-TIME-HHMM"},
        {"SSN", "SSN", {"-13", "-45", "-69"}, ""},
        {"SSN", "SSNP", {"-13", "-45", "-69"}, "TBTXX-SOC-SEC-NO"},
        {"SIN", "SIN", {"-13", "-46", "-79"}, ""},
        {"SIN", "SINP", {"-13", "-46", "-79"}, "TBTXX-SOC-INS-NO"},
        {"TEL", "TEL", {"-AC", "-PX", "-SX"}, ""},
        {"TEL", "TELP", {"-AC", "-PX", "-SX"}, "TBTXX-TELEPHONE"},
    };
    bool sourceHasRows = false;
    for (const Row& row : kRows) {
      if (s != row.source) continue;
      sourceHasRows = true;
      if (t != row.target) continue;
      const std::string to = row.work.empty() ? T_ : std::string(row.work);
      for (std::string_view sfx : row.suffixes) components({sfx}, S_, to);
      if (!row.work.empty()) toItem(to);
      return;
    }
    // A source type listed in the table is settled by the table: without a matching target nothing
    // is written, and the rules below are not tried.
    if (sourceHasRows) return;
    if (s == "X009" && database("ORACLE.") && t == "DDMMMYY") {
      move(ref(S_), ref(T_));
    } else if (s == "DATETIM" && database("SYBASE.") && t == "MMMDDYR") {
      unstringDateTime();
    } else if (numericItemSource(s)) {
      // restarted with the item's work record as the source
    } else if (s == t && s != "E" && !s.empty()) {
      // Two names the dictionary does not hold are no same-type pair.
      move(ref(S_), ref(T_));
    }
  }

  // The database text is cut at its blanks into month, day and year. ALL makes a run of blanks
  // count as one delimiter, so a one-digit day padded with an extra blank still lands in the day
  // part. The sentence end is left to endProcessing.
  void unstringDateTime() {
    const Ref month = name(T(), "-MO"), day = name(T(), "-DY"), year = name(T(), "-YR");
    putLine("UNSTRING % ", ref(S()));
    putLine(" DELIMITED BY ALL ' ' ", Ref{});
    putLine(" INTO  % ", month);
    putLine("       % ", day);
    putLine("       % ", year);
  }

  // A packed or binary item has no parts to address, so its value goes into the "-N" form of a
  // work record, which then becomes the source under the base type. Example: MMDDYYQ moves the
  // item to TBTXX-DATE-MMDDYY-N and restarts with that record typed MMDDYY. For other types it
  // returns false and writes nothing.
  bool numericItemSource(const std::string& s) {
    struct Item {
      std::string_view base, record;
    };
    static const Item kItems[] = {
        {"DDMMYY", "TBTXX-DATE-DDMMYY"}, {"MMDDYY", "TBTXX-DATE-MMDDYY"}, {"YYMMDD", "TBTXX-DATE-YYMMDD"},
        {"DDMMY", "TBTXX-DATE-DDMMY"},   {"MMDDY", "TBTXX-DATE-MMDDY"},   {"YMMDD", "TBTXX-DATE-YMMDD"},
        {"DDMMYR", "TBTXX-DATE-DDMMYR"}, {"MMDDYR", "TBTXX-DATE-MMDDYR"}, {"YRMMDD", "TBTXX-DATE-YRMMDD"},
        {"YYDDD", "TBTXX-DATE-YYDDD"},   {"YYMM", "TBTXX-DATE-YYMM"},     {"MMYY", "TBTXX-DATE-MMYY"},
        {"HHMMSS", "TBTXX-TIME-HHMMSS"}, {"HHMM", "TBTXX-TIME-HHMM"},
    };
    std::string base, record;
    for (const Item& item : kItems) {
      for (char form : {'P', 'Q', 'U'}) {
        if (base.empty() && s == std::string(item.base) + form) {
          base = item.base;
          record = item.record;
        }
      }
    }
    if (base.empty()) {
      if (s == "SSNP") base = "SSN", record = "TBTXX-SOC-SEC-NO";
      if (s == "SINP") base = "SIN", record = "TBTXX-SOC-INS-NO";
      if (s == "TELP") base = "TEL", record = "TBTXX-TELEPHONE";
    }
    if (base.empty()) return false;
    move(ref(S()), ref(record + "-N"));
    const GenLinkage& r = lk();
    r.set(BASE_NAME_BLOCK, record);
    setS(record);
    r.set(OPERAND_2, T());
    setSourceType(base);
    restart_ = true;
    return true;
  }

  // ---- result steps shared by the date rows

  void dateRecordResult() {
    // TBTXX-DATER must be filled before this is called. The request comes first because the moves
    // below read what the routine leaves: the YYDDD record after 7, the date texts after 9 and
    // TBTXX-DAYS-SINCE after 3.
    const std::string t = targetType();
    const std::string T_ = T();
    if (t == "YYDDD" || julianItem(t))
      request('7');
    else if (t[0] == 'X')
      request('9');
    else if (plainNumber(t))
      request('3');
    if (t[0] == 'X') {
      textResult();
    } else if (t == "YYDDD") {
      move(ref("TBTXX-DATE-YYDDD-YR"), name(T_, "-YR"));
      move(ref("TBTXX-DATE-YYDDD-DY"), name(T_, "-DY"));
    } else if (julianItem(t)) {
      move(ref("TBTXX-DATE-YYDDD-N"), ref(T_));
    } else if (plainNumber(t)) {
      move(ref("TBTXX-DAYS-SINCE"), ref(T_));
    }
  }

  void textResult() {
    const std::string t = targetType();
    // The target's type picks the text: X009 takes the day of the week, X010 and X003 the month,
    // and other lengths the full date. In COBOL a shorter text field keeps the leftmost
    // characters.
    const char* from = t == "X009"                    ? "TBTXX-DAY-OF-WEEK"
                       : (t == "X010" || t == "X003") ? "TBTXX-DATE-FULL-MO"
                                                      : "TBTXX-DATE-FULL";
    move(ref(from), ref(T()));
  }

  void daysSinceToDate() {
    move(ref(S()), ref("TBTXX-DAYS-SINCE"));
    request('4');
    // Only targets with a month name can take the record's parts as they are; for the rest familyE
    // restarts with TBTXX-DATER as the source.
    if (!monthNameDate(targetType())) return;
    move(ref("TBTXX-DATER-DY"), name(T(), "-DY"));
    move(ref("TBTXX-DATER-MO"), name(T(), "-MO"));
    move(ref("TBTXX-DATER-YR"), name(T(), "-YR"));
  }

  // The date record loaded from the source (VKWVX2): the month from the
  // name in OPERAND-1, which the pending source names when there is one.
  void dateRecordLoad() {
    const GenLinkage& r = lk();
    // VKWVX2 reads the month's source name from operand 1, so it is set before the call. The step
    // puts S and W back into the two operands when it ends.
    r.set(BASE_NAME_BLOCK, takeFrom(S()));
    r.set(OPERAND_2, W());
    call("VKWVX2        ");
  }

  bool database(std::string_view kind) const { return lk().is(DATABASE_OPTION, kind); }
};

// The date-record load: MOVE from-MO TO TBTXX-DATER-MO (from: the name in
// OPERAND-1), the day (or "01" once when the first-day rule waits) and the
// year from the source.
class VKWVX2 final : public EditMoveSteps {
 protected:
  void run() override {
    const GenLinkage& r = lk();
    returnCode_ = 0;
    const std::string from(trimRight(r.text(BASE_NAME)));
    move(name(from, "-MO"), ref("TBTXX-DATER-MO"));
    if (r.is(DAY_ONE_OPTION, "Y") && r.is(DAY_ONE_PENDING_SW, "Y")) {
      // The switch is turned off at its first use, so a later load takes the day from its source
      // again.
      r.set(DAY_ONE_PENDING_SW, 'N');
      move(ref("!01!"), ref("TBTXX-DATER-DY"));
    } else {
      move(name(S(), "-DY"), ref("TBTXX-DATER-DY"));
    }
    move(name(S(), "-YR"), ref("TBTXX-DATER-YR"));
    r.set(BASE_NAME_BLOCK, S());
    r.set(OPERAND_2, W());
  }
};

VRX_PROGRAM(VKWVX, VKWVX);
VRX_PROGRAM(VKWVX2, VKWVX2);

}  // namespace vrx
