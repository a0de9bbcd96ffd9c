// VKV9: the INSPECT/EXAMINE generator. The designer states the statement
// in the older form: a field, then a TALLYING or REPLACING clause with
// ALL, LEADING, FIRST or UNTIL FIRST. For compilers that have EXAMINE it
// is written as EXAMINE; for COBOL II and for the "PER" compiler variant
// it is translated into INSPECT with the program's tally counter
// (#####-TALLY, zeroed before a TALLYING). The clause comes either as text
// (the statement's second operand) or, when that operand is the bare word
// TALLYING or REPLACING, from the design records that follow, word pair by
// word pair through VKV0B, VKV0C and VKV0D. Counts EXAMINE-COUNT. Returns
// the return code of the last program it called.
#include <array>
#include <string>

#include "common/records.h"
#include "common/sentence_state.h"
#include "verbs/verb_steps.h"

namespace vrx {

namespace {

constexpr Field kField = OPERAND_1_COPY;   // SOURCE-NAME-SAVE: the field examined
constexpr Field kClause = OPERAND_2_COPY;  // TARGET-NAME-WORK: the clause text or its first word
// The clause text goes on past the 30 characters of its first operand; the
// split looks at its first 100 characters.
constexpr Field kClauseText{Rec::Operand, OPERAND_2_COPY.off, 100, Enc::Text};
const Field kClauseWord1 = JLGAD_TEXT.part(3, 30);   // CLAUSE-WORD-1 of the record VKV0C read
const Field kClauseWord2 = JLGAD_TEXT.part(33, 34);  // CLAUSE-WORD-2

constexpr std::size_t kWordLength = 30;

std::string cut(std::string_view text, std::size_t width) {
  return std::string(trimRight(text.substr(0, std::min(width, text.size()))));
}

}  // namespace

class VKV9 final : public VerbProgram {
 protected:
  void run() override {
    const GenLinkage& r = lk();
    returnCode_ = 0;
    for (std::string& w : words_) w.clear();
    if (inspectForm())
      inspect();
    else
      examine();
    closeSentenceWhenEnded(r);
  }

 private:
  std::array<std::string, 6> words_;  // W1..W6
  std::string allPhrase_, leadingPhrase_, charactersPhrase_;

  bool ends() const { return sentenceEnds(lk().ch(SENTENCE_END)); }
  std::string& w(int n) { return words_[n - 1]; }

  bool inspectForm() const {
    const GenLinkage& r = lk();
    if (r.is(DIALECT_OPTION, "COBOL-II.")) return true;
    if (!r.is(PERIOD_OPTION, "PER")) return false;  // alias LANGUAGE-SUFFIX
    return r.blank(TP_PROGRAM_SW) || (r.is(TP_PROGRAM_SW, "X") && !r.is(TP_MONITOR_OPTION, "CICS."));
  }
  // The clause is taken from its text unless it is only its first word in
  // a statement read from the design records.
  bool clauseAsText() const {
    const GenLinkage& r = lk();
    return r.is(RECORD_SOURCE_CODE, "T") || (!r.is(kClause, "REPLACING") && !r.is(kClause, "TALLYING"));
  }

  void putLine(std::string_view line, std::string_view slot1 = {}, std::string_view slot2 = {},
               std::string_view slot3 = {}) {
    const GenLinkage& r = lk();
    r.set(TEMPLATE_LINE, line);
    r.set(OPERAND_SLOT_1, cut(slot1, OPERAND_SLOT_1.len));
    r.set(OPERAND_SLOT_2, cut(slot2, OPERAND_SLOT_2.len));
    r.set(OPERAND_SLOT_3, cut(slot3, OPERAND_SLOT_3.len));
    put();
  }
  // Blanks closed up to one between words (VKRJX).
  std::string squeezed(std::string_view text) {
    const GenLinkage& r = lk();
    r.set(TEXT_WORK, text.substr(0, std::min<std::size_t>(text.size(), TEXT_WORK.len)));
    call("VKRJX         ");
    return std::string(trimRight(r.text(TEXT_WORK)));
  }
  std::string clauseWord1() const { return cut(lk().text(kClauseWord1), kWordLength); }
  std::string clauseWord2() const { return cut(lk().text(kClauseWord2), kWordLength); }
  void nextClauseWords() { call("VKV0C         "); }

  void examine() {
    const GenLinkage& r = lk();
    r.setNum(EXAMINE_COUNT, (r.num(EXAMINE_COUNT) + 1) % 100000);
    putLine("EXAMINE %", r.text(kField));
    if (clauseAsText()) {
      putLine(ends() ? "    %." : "    % ", r.text(kClauseText).substr(0, OPERAND_SLOT_1.len));
      return;
    }
    const bool replacing = r.is(kClause, "REPLACING");
    call("VKV0B         ");
    nextClauseWords();
    std::string first = clauseWord1();
    if (first == "UNTIL") first = "UNTIL FIRST";
    const std::string second = clauseWord2();
    nextClauseWords();
    std::string line, third;
    if (replacing) {
      third = clauseWord1();
      line = ends() ? "   REPLACING % ? BY ?." : "   REPLACING % ? BY ? ";
    } else if (clauseWord1() == "REPLACING") {
      third = clauseWord2();
      line = ends() ? "   TALLYING % ? REPLACING BY ?." : "   TALLYING % ? REPLACING BY ?";
    } else {
      line = ends() ? "   TALLYING % ?." : "   TALLYING % ?";
    }
    call("VKV0D         ");
    putLine(line, first, second, third);
  }

  void buildTallyPhrases() {
    const GenLinkage& r = lk();
    auto phrase = [&](std::string_view templ) {
      r.set(TEMPLATE_LINE, templ);
      r.set(OPERAND_SLOT_1, r.text(WNAME_PREFIX));
      call("VKRK5         ");
      return std::string(trimRight(r.text(TEMPLATE_LINE))) + " ";
    };
    allPhrase_ = phrase("TALLYING #####-TALLY FOR ALL ");
    leadingPhrase_ = phrase("TALLYING #####-TALLY FOR LEADING ");
    charactersPhrase_ = phrase("TALLYING #####-TALLY FOR CHARACTERS ");
    r.clear(TEMPLATE_LINE);
    r.set(TALLY_PHRASES_SW, 'X');
  }

  // The clause text split into words: a blank outside quotes ends a word;
  // an apostrophe or a double quote opens a quoted part that the same
  // character closes (a doubled quote closes and reopens it); a first word
  // that begins with "(" is held together up to its ")". A word keeps at
  // most 30 characters; words past the sixth are dropped.
  void splitClauseText() {
    const std::string_view text = lk().text(kClauseText);
    const bool subscriptFirst = !trimLeft(text).empty() && trimLeft(text)[0] == '(';
    std::size_t n = 0;
    char closer = 0;  // the character that ends the open quoted part
    lk().clear(QUOTE_STATE);
    std::string word;
    auto endWord = [&] {
      if (!word.empty() && n < words_.size()) words_[n++] = word;
      word.clear();
    };
    for (char c : text) {
      if (closer != 0) {
        if (word.size() < kWordLength) word += c;
        if (c == closer) closer = 0;
        continue;
      }
      if (c == ' ') {
        endWord();
        continue;
      }
      if (c == '\'' || c == '"')
        closer = c;
      else if (c == '(' && subscriptFirst && n == 0)
        closer = ')';
      if (closer != 0) lk().set(QUOTE_STATE, c);
      if (word.size() < kWordLength) word += c;
    }
    endWord();
  }

  // The clause from the design records: the first word is the operand
  // itself, the rest comes pair by pair.
  void readClauseWords() {
    const GenLinkage& r = lk();
    const bool replacing = r.is(kClause, "REPLACING");
    w(1) = cut(r.text(kClause), kWordLength);
    call("VKV0B         ");
    nextClauseWords();
    w(2) = clauseWord1();
    if (replacing) {
      if (w(2) == "UNTIL") {
        w(3) = "FIRST";
        w(4) = clauseWord2();
        nextClauseWords();
        w(5) = "BY";
        w(6) = clauseWord1();
      } else {
        w(3) = clauseWord2();
        nextClauseWords();
        w(4) = "BY";
        w(5) = clauseWord1();
      }
    } else if (w(2) == "UNTIL") {
      w(3) = "FIRST";
      w(4) = clauseWord2();
      nextClauseWords();
      if (clauseWord1() == "REPLACING") {
        w(5) = "REPLACING";
        w(6) = clauseWord2();
      }
    } else {
      w(3) = clauseWord2();
      nextClauseWords();
      if (clauseWord1() == "REPLACING") {
        w(4) = "REPLACING";
        w(5) = "BY";
        w(6) = clauseWord2();
      }
    }
    call("VKV0D         ");
  }

  // MOVE ZEROS to the tally counter; inside an IF it ends no sentence.
  void resetTally() {
    const GenLinkage& r = lk();
    r.set(TEMPLATE_LINE, "#####-TALLY");
    r.set(OPERAND_SLOT_1, r.text(WNAME_PREFIX));
    call("VKRK5         ");
    const std::string counter(trimRight(r.text(TEMPLATE_LINE)));
    r.clear(TEMPLATE_LINE);
    const bool nested = !r.is(CONDITION_DEPTH, "00");
    if (nested) {
      r.move(SAVED_SENTENCE_END, SENTENCE_END);  // alias SENTENCE-END-HOLD
      r.clear(SENTENCE_END);
    }
    r.set(BASE_NAME_BLOCK, "ZEROS");
    r.set(OPERAND_2, counter.substr(0, OPERAND_2.len));
    call("VKV1          ");
    if (nested) r.move(SENTENCE_END, SAVED_SENTENCE_END);
  }

  void inspect() {
    const GenLinkage& r = lk();
    if (r.blank(TALLY_PHRASES_SW) || allPhrase_.empty()) buildTallyPhrases();
    r.setNum(EXAMINE_COUNT, (r.num(EXAMINE_COUNT) + 1) % 100000);  // alias INSPECT-COUNT
    if (clauseAsText())
      splitClauseText();
    else
      readClauseWords();
    if (w(1) == "TALLYING" || w(2) == "TALLYING") resetTally();
    const std::string field(r.text(kField));
    if (w(1) == "TALLYING" || w(1) == "REPLACING") {
      putLine("INSPECT %", field);
    } else {
      putLine("INSPECT % ?", field, w(1));
      for (int k = 1; k < 6; ++k) w(k) = w(k + 1);
      w(6).clear();
    }
    const std::string_view end = ends() ? "  %." : "  % ";
    if (w(1) == "REPLACING")
      replacingClause(end);
    else if (w(1) == "TALLYING")
      tallyingClause(end);
  }

  void replacingClause(std::string_view end) {
    auto pair = [&](std::string_view head, std::size_t width) {
      putLine(end, squeezed(std::string(head) + " " + cut(w(3), width) + " BY " + cut(w(5), width)));
    };
    if (w(2) == "ALL") {
      pair("REPLACING ALL", 21);
    } else if (w(2) == "LEADING") {
      pair("REPLACING LEADING", 19);
    } else if (w(2) == "FIRST") {
      pair("REPLACING FIRST", 20);
    } else if (w(2) == "UNTIL") {
      putLine("  % ", squeezed("REPLACING CHARACTERS BY " + w(6)));
      putLine(end, squeezed("BEFORE INITIAL " + w(4)));
    }
  }

  void tallyingClause(std::string_view end) {
    std::string slot1, slot2;
    if (w(2) == "ALL") {
      slot1 = allPhrase_ + w(3);
    } else if (w(2) == "LEADING") {
      slot1 = leadingPhrase_ + cut(w(3), 27);
    } else if (w(2) == "UNTIL") {
      putLine("  % ", charactersPhrase_);
      slot1 = squeezed("BEFORE INITIAL " + w(4));
    } else {
      return;
    }
    std::string line(end);
    for (int k : {4, 5}) {
      if (w(k) != "REPLACING") continue;
      putLine("  % ", slot1);
      slot1 = "REPLACING CHARACTERS BY";
      slot2 = w(6);
      line = ends() ? "  % ?." : "  % ?";
    }
    putLine(line, slot1, slot2);
  }
};

VRX_PROGRAM(VKV9, VKV9);

}  // namespace vrx
