// VKVXZ: the design statement feeder. A designer's procedure statement is a
// JLJAD record whose text already has the form of a statement request; the
// feeder hands the record just read (JLGAD-RECORD) to the statement
// generator VKVXY. It keeps the count of open DO groups, passes over a DO
// group while the statement generator skips one, decides from the records
// that follow whether the statement ends its sentence, and, inside the
// heading or footing lines of a report, lets VKVXZA redirect the
// statement's references to report fields first. Called by the get/put,
// reports and database access generators, the layout field table and the
// driver's sort sections. The caller's position in JLJAD is the current
// record again when it returns.
//
// VKVXZA: rewrites the operands of STATEMENT-REQUEST in place: a report
// field that the dictionary places in a heading or footing line becomes
// the name of that line's copy ("FNAME-TOTAL" in a heading line becomes
// "FNAME-TOTAL-H").
#include <algorithm>

#include "common/design_key.h"
#include "screens/reports/report_program.h"

namespace vrx {

using namespace reports;

namespace {

// Field names of VKVXZ.
constexpr Field DO_DEPTH = LOOP_AUX_COUNT;
constexpr Field DO_COUNT = LOOP_COUNT;
constexpr Field DO_START_KEY = SECTION_SOURCE_KEY;
constexpr Field DO_SKIP_SW = LOOP_RESTATED_MARK;
constexpr Field NEXT_OP = NEXT_STATEMENT_CODE;

// Field names of VKVXZA.
constexpr Field OPERAND_COUNTER = REQUEST_CHAR_7;
constexpr Field OPERAND_WORK = SUBST_WORD;
constexpr Field SAVED_PREFIX = BNAME_VALUE.part(6, 5);  // OPERAND-AREA 2649
constexpr Field DICTIONARY_EDIT_CLASS = JLGAR_RECORD.part(39, 1);  // GEN-CONTROL-AREA 458
constexpr Field DICTIONARY_LINE_KIND = JLGAR_RECORD.part(68, 1);   // GEN-CONTROL-AREA 487

// A look-ahead never reads more records than a design file can hold for
// one object; a chain that seems longer is cut there.
constexpr int kLookAheadLimit = 100000;

bool opensDoGroup(std::string_view op) { return oneOf(op, {"4 ", "DW", "DU", "DI"}); }
bool isComment(std::string_view op) { return oneOf(op, {"* ", "*D", "*E", "  ", "**"}); }

}  // namespace

class VKVXZ final : public GenProgram {
 protected:
  void run() override {
    lk().set(DESIGN_EXIT_SW, 'X');
    lk().set(STATEMENT_LINE, lk().text(JLGAD_TEXT).substr(0, 64));
    const std::string op(lk().text(STATEMENT_CODE));
    countDoGroups(op);
    if (!lk().blank(DO_SKIP_SW)) {
      if (op == "ED" && lk().num(DO_DEPTH) < 1) {
        lk().clear(DO_SKIP_SW);
        lk().setNum(DO_DEPTH, 0);
      }
      lk().clear(DESIGN_EXIT_SW);
      return;
    }
    const char lineKind = lk().ch(REPORT_LINE_KIND);
    if (lineKind == 'H' || lineKind == 'F') {
      lk().clear(OPERAND_COUNTER);
      call("VKVXZA        ");
    }
    const bool outsideIf = lk().num(IF_NEST_LEVEL) == 0;
    if (outsideIf) lk().set(SENTENCE_END, '.');
    if (!outsideIf || op == "* " || op == "**" || op == "*D") lookAhead(op, outsideIf);
    lk().set(RECORD_SOURCE_CODE, 'D');
    call("VKVXY         ");
    lk().clear(DESIGN_EXIT_SW);
  }

 private:
  void countDoGroups(std::string_view op) {
    if (op == "ED") {
      // An "ED" without its DO leaves the depth at zero.
      lk().setNum(DO_DEPTH, std::max(0LL, lk().num(DO_DEPTH) - 1));
      return;
    }
    if (!opensDoGroup(op)) return;
    lk().setNum(DO_COUNT, lk().num(DO_COUNT) + 1);
    if (!lk().blank(DO_SKIP_SW))
      lk().setNum(DO_DEPTH, lk().num(DO_DEPTH) + 1);
    else
      lk().setNum(DO_DEPTH, 1);
    if (lk().num(DO_COUNT) == 1) lk().move(DO_START_KEY, JLGAD_RECORD_KEY);
  }

  // Read on to the next record that decides the sentence end; then read
  // the current record again.
  void lookAhead(std::string_view op, bool outsideIf) {
    lk().move(RT_KEY_SAVE, JLGAD_RECORD_KEY);
    bool groupEnded = false;  // a record of another type, or no record
    int doDepth = 0;
    for (int reads = 0; withinBound(reads, kLookAheadLimit, "RECORDS READ", JLGAD_RECORD_KEY); ++reads) {
      lk().set(JLGAD_START_SW, 'N');
      call("VKIO    GJLGAD");
      if (!lk().blank(JLGAD_FOUND_SW)) {
        groupEnded = true;
        break;
      }
      lk().set(NEXT_OP, lk().text(JLGAD_TEXT).substr(0, 2));
      const std::string next(lk().text(NEXT_OP));
      if (doDepth > 0) {  // a DO group that follows is passed over to its "ED"
        if (next == "ED") --doDepth;
        if (opensDoGroup(next)) ++doDepth;
        continue;
      }
      if (opensDoGroup(next)) {
        ++doDepth;
        continue;
      }
      if (isComment(next)) continue;
      break;
    }
    if (!outsideIf) {
      const std::string next(lk().text(NEXT_OP));
      if (groupEnded || oneOf(next, {"PG", "ES", "1 "}))
        lk().set(SENTENCE_END, '.');
      else
        lk().clear(SENTENCE_END);
      if (op == "GO" && (groupEnded || !oneOf(next, {"EL", "EN", "E-", "EE", "WN"}))) lk().set(SENTENCE_END, '.');
    }
    lk().move(JLGAD_KEY, RT_KEY_SAVE);
    lk().set(JLGAD_START_SW, '1');
    call("VKIO    GJLGAD");
    // The caller reads on from here: a start switch left at "1" would
    // position at this record again on its next read.
    lk().set(JLGAD_START_SW, 'N');
  }
};

VRX_PROGRAM(VKVXZ, VKVXZ);

class VKVXZA final : public GenProgram {
 protected:
  void run() override {
    const std::string op(lk().text(STATEMENT_CODE));
    if (lk().ch(OPERAND_COUNTER) == '2' && isBlank(op)) return;
    lk().clear(OPERAND_COUNTER);
    if (!examined(op)) return;
    lk().set(OPERAND_COUNTER, '1');
    redirect(STATEMENT_OPERAND_1);
    lk().set(OPERAND_COUNTER, '2');
    const bool relation = oneOf(op, {"IF", "OR", "ND", "ID", "TH", "P$"});
    redirect(relation ? CONDITION_OPERAND_2 : STATEMENT_OPERAND_2);
  }

 private:
  static bool examined(std::string_view op) {
    static constexpr std::string_view kOps[] = {
        "- ", "+ ", "M ", "  ", "+R", "-R", "DS", "% ", "X ", "XR", "/ ", "4 ", "IF", "EX", "MZ", "MI", "IS", "NS",
        "NZ", "MS", "M1", "IZ", "MX", "IX", "ME", "IE", "M$", "I$", "NX", "IN", "NN", "IP", "AP", "I-", "I+", "IM",
        "ND", "OR", "TH", "TS", "ID", "CL", "CP", "MD", "+D", "-D", "DW", "DU", "DI", "B0", "DB", "P$"};
    for (std::string_view k : kOps)
      if (op == k) return true;
    if (op[0] != 'I' && op[0] != 'N' && op[0] != 'M') return false;
    static constexpr std::string_view kSecond = "AEHLMNPQSXZ~+*$#@%'?:123456789";
    // The not-sign of the design texts: code page 850's byte AA.
    return kSecond.find(op[1]) != std::string_view::npos || static_cast<unsigned char>(op[1]) == 0xAA;
  }

  // One operand: a report field of a heading or footing line takes the
  // line's copy.
  void redirect(const Field& operand) {
    lk().move(OPERAND_WORK, operand);
    const std::string original(lk().text(operand));
    const char first = original[0];
    if (first == '"' || first == '\'' || first == '!' || first == '+' || first == '-') return;
    const std::string prefix = original.substr(0, 5);
    const bool family = prefix == "FNAME" || prefix == "ENAME";
    if (!family && original[2] != 'F' && original[2] != 'E') return;
    lk().set(SAVED_PREFIX, prefix);
    const std::string rest = trimmed(original.substr(5));  // "-TOTAL"
    const std::string name = rest.size() > 1 ? rest.substr(1) : std::string();
    const std::string dictionaryName = trimmed(lk().text(H_CLASS_PREFIX)) + rest;
    if (!readDictionary(dictionaryName)) return;  // the operand stays as it was
    const char lineKind = lk().ch(DICTIONARY_LINE_KIND);
    if (lineKind != 'H' && lineKind != 'F') return;
    if (oneOf(name, {"PAGE-CTR", "ACCEPT-DATE", "ACCEPT-TIME"})) return;
    const char editClass = lk().ch(DICTIONARY_EDIT_CLASS);
    if (editClass == 'P' || editClass == 'Q' || editClass == 'U') return;

    const std::string kind(1, lineKind);
    std::string target = rest + "-" + kind;
    for (std::string_view suffix : {"-MO", "-DY", "-YR", "-HR", "-MN", "-SC", "-13", "-45", "-69", "-46", "-79",
                                    "-AC", "-PX", "-SX", "-X"}) {
      if (rest.size() <= suffix.size() || !rest.ends_with(suffix)) continue;
      const std::string base = rest.substr(0, rest.size() - suffix.size());
      if (readDictionary(trimmed(lk().text(H_CLASS_PREFIX)) + base)) target = base + "-" + kind + std::string(suffix);
      break;
    }
    lk().set(OPERAND_WORK, (trimmed(lk().text(SAVED_PREFIX)) + target).substr(0, 40));
    lk().set(operand, lk().text(OPERAND_WORK).substr(0, operand.len));
  }

  bool readDictionary(const std::string& name) {
    lk().set(JLGAR_KEY, "D" + name.substr(0, 36));
    lk().set(JLGAR_START_SW, '1');
    call("VKIO    GJLGAR");
    return lk().blank(JLGAR_RESULT);
  }
};

VRX_PROGRAM(VKVXZA, VKVXZA);

}  // namespace vrx
