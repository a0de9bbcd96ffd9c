// VKVAX: the condition generator. Writes one condition of a design
// statement: the opening IF, a further OR / AND / AND NOT / OR NOT line of a
// compound condition, or the condition of an in-line PERFORM UNTIL (COBOL
// II). From the subject (PREPARED-OPERAND-1), the relation code
// (OPERAND-2) and the object (PREPARED-OPERAND-3) it lays out the line in
// fixed columns, squeezed by the put-line function; a long condition puts
// its object on a second line. Then it raises the nesting depth for an
// opening condition, sets the indentation and remembers the subject as IT.
// Called by name by the statement programs and the generators that need a
// condition; returns 0.
#include <string>

#include "common/records.h"
#include "common/relation_words.h"
#include "verbs/verb_steps.h"

namespace vrx {

namespace {

// Columns of PERFORM-LINE (1-based, width).
const Field kConnector = PERFORM_LINE.part(1, 14);
const Field kSubject = PERFORM_LINE.part(15, 31);
const Field kRelation = PERFORM_LINE.part(46, 20);
const Field kObject = PERFORM_LINE.part(71, 31);
const Field kEnd = PERFORM_LINE.part(102, 1);
const Field kPreparedSubject = BASE_NAME_BLOCK;  // alias PREPARED-OPERAND-1
const Field kRelationCode = OPERAND_2;           // alias PREPARED-OPERAND-2

// The class and sign tests beside the relations of every condition.
std::string_view classCondition(std::string_view code) {
  struct Test {
    std::string_view code, word;
  };
  static constexpr Test kTests[] = {
      {"N", "NUMERIC"},      {"NN", "NOT NUMERIC"},    {"\xAAN", "NOT NUMERIC"},
      {"A", "ALPHABETIC"},   {"NA", "NOT ALPHABETIC"}, {"\xAA" "A", "NOT ALPHABETIC"},
      {"-", "NEGATIVE"},     {"M", "NEGATIVE"},        {"N-", "NOT NEGATIVE"},
      {"NM", "NOT NEGATIVE"}, {"\xAA-", "NOT NEGATIVE"}, {"\xAAM", "NOT NEGATIVE"},
      {"+", "POSITIVE"},     {"P", "POSITIVE"},        {"N+", "NOT POSITIVE"},
      {"NP", "NOT POSITIVE"}, {"\xAA+", "NOT POSITIVE"},
  };
  const std::string_view given = trimRight(code);
  for (const Test& t : kTests)
    if (given == t.code) return t.word;
  return {};
}

// A short relation code (one or two letters or digits) that is none of the
// relation and class codes: a typing error such as "NX" for "NE". COBOL
// relation text ("=", "NOT =", "GREATER THAN") passes as it stands.
bool unknownRelationCode(std::string_view code) {
  const std::string_view given = trimRight(code);
  if (given.empty() || given.size() > 2) return false;
  for (char c : given)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

int lastNonBlank(std::string_view columns) { return static_cast<int>(trimRight(columns).size()); }

}  // namespace

class VKVAX final : public VerbProgram {
 protected:
  void run() override {
    const GenLinkage& r = lk();
    returnCode_ = 0;
    if (!r.blank(SUBSCRIPT_2) && r.text(PREPARED_OPERAND_3).substr(0, 5) != "TBTXX")
      joinSubscript(SUBSCRIPT_2, PREPARED_OPERAND_3);
    const std::string_view subject = r.text(kPreparedSubject);
    if (!r.blank(SUBSCRIPT_1) && subject.substr(0, 5) != "TBTXX" && (subject[5] == '-' || subject[5] == '@'))
      joinSubscript(SUBSCRIPT_1, kPreparedSubject);

    r.clear(PERFORM_LINE);
    bool performUntilNot = false;
    const bool performForm = connectorWord();
    if (r.is(TP_MONITOR_OPTION, "ISPF. ") && r.is(kPreparedSubject, "EIBCALEN")) {
      r.set(kPreparedSubject, "VRGQA-PROGRAM-FROM");
      r.set(PREPARED_OPERAND_3, "SPACES");
    }
    const bool itSubject = r.is(kPreparedSubject, "IT");
    r.set(kSubject, itSubject ? r.text(IT_NAME) : r.text(kPreparedSubject).substr(0, 31));
    relationWords(performForm, performUntilNot);
    if (r.is(STATEMENT_DONE_SW, "X")) return;

    r.set(kObject, r.text(PREPARED_OPERAND_3).substr(0, 31));
    if (performUntilNot) {
      r.set(TEMPLATE_LINE, r.text(PERFORM_LINE));
      call("VKRK5         ");
      r.set(PERFORM_LINE, r.text(TEMPLATE_LINE).substr(0, PERFORM_LINE.len));
    }
    measure();
    recordCodeObject();
    writeCondition();

    if (!itSubject) rememberSubject();
    r.clear(SENTENCE_END);
    if (!continues(true)) {
      addToDepth(CONDITION_DEPTH_2, 1);  // alias LOOP-DEPTH
      addToDepth(CONDITION_DEPTH, 1);    // alias IF-DEPTH
    }
    setIndentLevel(levelUnderIf(2));
  }

 private:
  // A connector code in the statement code, or (withContext) in the
  // connector kept from a condition-name test.
  bool has(std::string_view code, bool withContext) const {
    return lk().is(STATEMENT_CODE, code) || (withContext && lk().is(CONDITION_CONTEXT, code));
  }
  bool continues(bool withContext) const {
    return has("OR", withContext) || has("ND", withContext) || has("A#", withContext) || has("O#", withContext);
  }

  // The connector columns; true for the in-line PERFORM forms.
  bool connectorWord() {
    const GenLinkage& r = lk();
    std::string_view word = "IF";
    bool perform = false;
    if (has("OR", true)) {
      word = "OR";
    } else if (has("ND", true)) {
      word = "AND";
    } else if (has("A#", true)) {
      word = "AND NOT";
    } else if (has("O#", true)) {
      word = "OR NOT";
    } else if (r.is(STATEMENT_CODE, "P$") && r.is(DIALECT_OPTION, "COBOL-II.")) {
      perform = true;
      const bool bare = r.blank(kPreparedSubject) && r.blank(kRelationCode);
      word = bare ? "PERFORM" : "PERFORM UNTIL ";
    }
    r.set(kConnector, word);
    return perform;
  }

  // The relation columns from the relation code; "NT" negates the whole
  // condition instead. A continuation keeps its connector with the NOT (a
  // second IF would open inside the condition), and the PERFORM UNTIL NOT
  // form is the in-line PERFORM's: elsewhere P$ is an IF.
  void relationWords(bool performForm, bool& performUntilNot) {
    const GenLinkage& r = lk();
    const std::string_view code = r.text(kRelationCode).substr(0, 20);
    std::string_view word = cobolRelation(code);
    if (word.empty()) word = classCondition(code);
    if (trimRight(code) != "NT") {
      if (word.empty() && unknownRelationCode(code)) forcedError("RELATION " + std::string(trimRight(code)) + " NOT KNOWN");
      r.set(kRelation, word.empty() ? code : word);
      return;
    }
    if (has("ND", true) || has("A#", true)) {
      r.set(kConnector, "AND NOT");
    } else if (has("OR", true) || has("O#", true)) {
      r.set(kConnector, "OR NOT");
    } else if (performForm) {
      r.set(kConnector, "%");
      r.set(OPERAND_SLOT_1, "PERFORM UNTIL NOT ");
      performUntilNot = true;
    } else {
      r.set(kConnector, "IF NOT");
    }
    r.clear(kRelation);
  }

  void measure() {
    const GenLinkage& r = lk();
    const int subject = lastNonBlank(r.text(PERFORM_LINE.part(15, 30)));
    const int relation = lastNonBlank(r.text(PERFORM_LINE.part(46, 20)));
    const int object = lastNonBlank(r.text(PERFORM_LINE.part(71, 30)));
    r.setNum(OPERAND_1_LENGTH, subject);
    r.setNum(OPERAND_2_LENGTH, relation);
    r.setNum(OPERAND_3_LENGTH, object);
    int length = subject + relation + object;
    if (indentLevel() >= 3) length += (indentLevel() - 2) * 4;
    r.setNum(FIELD_NAME_LENGTH, length % 100);  // alias STATEMENT-LENGTH
  }

  // A bare five-character design code as object names the subject's field
  // of that record: the code, a hyphen and the subject's name part.
  void recordCodeObject() {
    const GenLinkage& r = lk();
    const std::string_view object = r.text(PREPARED_OPERAND_3);
    if (r.num(OPERAND_3_LENGTH) != 5 || object[0] == '"' || object[0] == '!') return;
    if (std::string_view("EFGIWS").find(object[2]) == std::string_view::npos) return;
    std::string named(object.substr(0, 5));
    named += '-';
    named += r.text(kPreparedSubject).substr(6, 34);
    r.set(PREPARED_OPERAND_3, named);
    r.set(kObject, r.text(PREPARED_OPERAND_3).substr(0, 31));
    measure();
  }

  void writeCondition() {
    const GenLinkage& r = lk();
    const bool doCondition = r.is(DO_CONDITION_SW, "X");
    if (r.num(FIELD_NAME_LENGTH) >= 46) {
      // The object under the condition, the DO's sentence end behind it.
      const bool shift = continues(false);
      r.clear(kObject);
      if (shift) setIndentLevel(indentLevel() - 1);
      writeLine(r.text(PERFORM_LINE));
      std::string second = "~~~" + std::string(27, ' ');
      second += r.text(PREPARED_OPERAND_3).substr(0, 30);
      if (doCondition) second += r.ch(DO_CONDITION_END);
      writeLine(second);
      if (shift) setIndentLevel(indentLevel() + 1);
      return;
    }
    if (doCondition) r.move(kEnd, DO_CONDITION_END);
    const bool shift = continues(true);
    if (shift) setIndentLevel(indentLevel() - 1);
    writeLine(r.text(PERFORM_LINE));
    if (shift) setIndentLevel(indentLevel() + 1);
  }

  void writeLine(std::string_view text) {
    lk().set(TEXT_WORK, text);
    lk().set(LINE_SOURCE_SW, 'J');  // alias PUT-LINE-MODE
    put();
  }

  // IT stands for this subject from now on, up to four opening
  // parentheses taken off.
  void rememberSubject() {
    const GenLinkage& r = lk();
    const std::string_view subject = r.text(kPreparedSubject).substr(0, 30);
    std::size_t open = 0;
    while (open < subject.size() && subject[open] == '(') ++open;
    r.set(IT_NAME, (open >= 1 && open <= 4) ? subject.substr(open) : subject);
  }
};

VRX_PROGRAM(VKVAX, VKVAX);

}  // namespace vrx
