// VKV1: the MOVE generator. Writes the COBOL MOVE for statement code "M"
// (MOVE source TO target) and "MN" (MOVE LENGTH OF source TO target) from
// PREPARED-OPERAND-1 and PREPARED-OPERAND-2, laid out in fixed columns and
// squeezed by the put-line function (mode "J"). Subscripted operands are
// joined to their names or carried on a second line, a target written as a
// bare suffix ("-L") becomes a name derived from the source, long
// statements go over two lines, and under the ISPF dialog manager the CICS
// attribute names and some work-area names are replaced and some moves are
// dropped or become PERFORMs. Counts MOVE-STATEMENT-COUNT. Called by name
// by the statement programs and by other generators; returns the return
// code of the last program it called.
#include <algorithm>
#include <array>
#include <cstring>

#include "common/records.h"
#include "common/sentence_state.h"
#include "platform/loader/gen_program.h"

namespace vrx {

namespace {

// Columns of VERB-LINE (1-based, width).
const Field kVerb = VERB_LINE.part(1, 10);
const Field kSource = VERB_LINE.part(11, 31);
const Field kTo = VERB_LINE.part(42, 10);
const Field kTarget = VERB_LINE.part(52, 31);
const Field kCarriedTo = VERB_LINE.part(83, 10);
const Field kAfterTarget = VERB_LINE.part(83, 16);
const Field kEnd = VERB_LINE.part(99, 1);
// Columns of LENGTH-STATEMENT-LINE.
const Field kLengthHead = LENGTH_STATEMENT_LINE.part(1, 20);
const Field kLengthSource = LENGTH_STATEMENT_LINE.part(21, 30);
const Field kLengthTo = LENGTH_STATEMENT_LINE.part(51, 6);
const Field kLengthTarget = LENGTH_STATEMENT_LINE.part(57, 30);
const Field kLengthEnd = LENGTH_STATEMENT_LINE.part(87, 1);

constexpr std::string_view kContinuation = "~~~~";

struct Rename {
  std::string_view written, generated;
};
constexpr Rename kIspfWorkAreas[] = {
    {"VRJWT-C", "VRGWT-C"},
    {"VRJWT-BROWSE-KEY", "VRGWT-BROWSE-KEY"},
    {"VRJWT-MAIN-KEY", "VRGWT-MAIN-KEY"},
    {"VRJWT-DATA", "VRGWT-DATA"},
    {"VRJWT-CONTROL-DATA", "VRGWT-CONTROL-DATA"},
    {"VRJWT-NAVIGATION-DATA", "VRGWT-NAVIGATION-DATA"},
    {"VRJWT-VRGQA-1", "VRGWT-VRGQA-1"},
    {"VRJWT-SWAP-SCREEN-1", "VRGWT-SWAP-SCREEN-1"},
    {"VRJWT-SWAP-PSEUDO-1", "VRGWT-SWAP-PSEUDO-1"},
    {"VRJWT-VRGQA-2", "VRGWT-VRGQA-2"},
    {"VRJWT-SWAP-SCREEN-2", "VRGWT-SWAP-SCREEN-2"},
    {"VRJWT-SWAP-PSEUDO-2", "VRGWT-SWAP-PSEUDO-2"},
};

}  // namespace

class VKV1 final : public GenProgram {
 protected:
  void run() override {
    const GenLinkage& r = lk();
    returnCode_ = 0;
    sourceHold_.fill(' ');
    targetHold_.fill(' ');
    const bool ispf = r.is(TP_MONITOR_OPTION, "ISPF. ");
    if (ispf && droppedLengthMove()) return;
    if (ispf) renameWorkAreas();
    r.setNum(MOVE_COUNT, (r.num(MOVE_COUNT) + 1) % 100000);
    const std::string_view source = r.text(BASE_NAME_BLOCK);
    if (!r.blank(SUBSCRIPT_1) && source.substr(0, 5) != "TBTXX" && (source[5] == '-' || source[5] == '@'))
      joinSubscript(SUBSCRIPT_1, BASE_NAME_BLOCK, sourceHold_);
    if (!r.blank(SUBSCRIPT_2) && r.text(OPERAND_2).substr(0, 5) != "TBTXX")
      joinSubscript(SUBSCRIPT_2, OPERAND_2, targetHold_);
    if (r.ch(OPERAND_2) == '-') suffixTarget();
    call("VKVXX         ");
    if (equalsPadded(r.text(BASE_NAME_BLOCK), r.text(OPERAND_2))) {
      endOfStatement();
      return;
    }
    // The target's periods become blanks; most targets hold none.
    if (const Area target = r.bytes(OPERAND_2); std::memchr(target.data(), '.', target.size()) != nullptr)
      std::replace(target.begin(), target.end(), '.', ' ');
    r.setNum(SQUEEZE_LIMIT, 110);
    r.clear(VERB_LINE);
    const bool lengthOf = r.is(STATEMENT_CODE, "MN");
    if (lengthOf) {
      // The line is shared with ADD LENGTH OF, whose ROUNDED stands after
      // the sentence end's column: none of it is left over.
      r.clear(LENGTH_STATEMENT_LINE);
      r.set(kLengthHead, "MOVE LENGTH OF");
      r.set(kLengthSource, r.text(BASE_NAME_BLOCK).substr(0, 30));
    } else {
      r.set(kVerb, "MOVE");
      r.set(kSource, r.text(BASE_NAME_BLOCK).substr(0, 31));
    }
    if (ispf) attributeNames();
    if (ispf && lowValuesToScreen()) return;
    // A blank ahead of "TO": a source of 30 characters fills its columns.
    if (lengthOf)
      r.set(kLengthTo, " TO");
    else
      r.set(kTo, "TO");
    if (!thirdOperand()) layOut(lengthOf);
    r.setNum(SQUEEZE_LIMIT, 130);
    endOfStatement();
  }

 private:
  std::array<char, 32> sourceHold_{};  // SOURCE-SUBSCRIPT-HOLD
  std::array<char, 32> targetHold_{};  // TARGET-SUBSCRIPT-HOLD

  std::string_view target() const { return lk().text(OPERAND_2); }
  static std::string_view held(const std::array<char, 32>& hold) { return {hold.data(), hold.size()}; }

  // MOVE ZERO to the length field of a screen field: ISPF keeps no such field.
  bool droppedLengthMove() const {
    const GenLinkage& r = lk();
    if (!(r.is(BASE_NAME_BLOCK, "ZERO") || r.is(BASE_NAME_BLOCK, "ZEROES") || r.is(BASE_NAME_BLOCK, "ZEROS")))
      return false;
    const std::string_view prefix = target().substr(0, 5);
    if (prefix != "CNAME" && prefix != r.text(CNAME_PREFIX)) return false;
    std::string_view name = target();
    name = name.substr(0, std::min(name.find(' '), name.size()));
    return name.size() >= 2 && name.substr(name.size() - 2) == "-L";
  }

  void renameWorkAreas() {
    for (const Field& operand : {BASE_NAME_BLOCK, OPERAND_2}) {
      for (const Rename& n : kIspfWorkAreas) {
        if (lk().is(operand, n.written)) {
          lk().set(operand, n.generated);
          break;
        }
      }
    }
  }

  // Subscript text bracketed and joined to its operand's name; when the
  // joined name would pass 30 characters the bracketed subscript is held for
  // a line of its own.
  void joinSubscript(const Field& subscript, const Field& operand, std::array<char, 32>& hold) {
    const GenLinkage& r = lk();
    r.move(TEXT_WORK, subscript);
    call("VKRKX         ");
    for (char& c : r.bytes(TEXT_WORK))
      if (c == '\xB3') c = ' ';
    r.set(ENCLOSE_PAIR, "()");
    call("VKRK4         ");
    std::string join(r.text(operand).substr(0, 30));
    join += r.text(TEXT_WORK).substr(0, 60);
    r.set(SUBSCRIPT_JOIN_AREA, join);
    r.move(TEXT_WORK, SUBSCRIPT_JOIN_AREA);
    call("VKRJX         ");
    const std::string_view joined = r.text(TEXT_WORK);
    const std::size_t beforeBracket = std::min(joined.find(')'), joined.size());
    if (beforeBracket >= 31) {
      moveText(hold, r.text(SUBSCRIPT_JOIN_AREA).substr(30, 32));
      return;
    }
    r.set(operand, joined.substr(0, operand.len));
  }

  // A target "-L" names the source's field of that class.
  void suffixTarget() {
    const GenLinkage& r = lk();
    std::string join(r.text(BASE_NAME_BLOCK).substr(0, 30));
    join += target().substr(0, 30);
    r.set(SUFFIX_JOIN_AREA, join);
    r.move(TEXT_WORK, SUFFIX_JOIN_AREA);
    call("VKRKX         ");
    r.set(OPERAND_2, r.text(TEXT_WORK).substr(0, 40));
  }

  // CICS attribute names and quoted attribute letters become the W-family
  // attribute fields of the ISPF program.
  void attributeNames() {
    const GenLinkage& r = lk();
    const std::string_view source = r.text(BASE_NAME_BLOCK);
    std::string test(source.substr(0, 3));
    std::replace(test.begin(), test.end(), '"', '\x9B');
    r.set(ATTRIBUTE_TEST_FIELD, test);
    const bool screenTarget = target().substr(0, 5) == r.text(CNAME_PREFIX);
    std::string_view suffix;
    if (r.is(BASE_NAME_BLOCK, "DFHBMASF") || r.is(BASE_NAME_BLOCK, "DFHBMPRO") || r.is(BASE_NAME_BLOCK, "DFHBMPRF"))
      suffix = "-NORMAL-PROT";
    else if (r.is(BASE_NAME_BLOCK, "DFHBMUNP"))
      suffix = "-NORMAL";
    else if (r.is(BASE_NAME_BLOCK, "DFHBMBRY"))
      suffix = "-HIGHLIGHT";
    else if (screenTarget && (test == "\x9BZ\x9B" || test == "\x9B" "9\x9B"))
      suffix = "-HIGHLIGHT-PROT";
    else if (screenTarget && test == "\x9BI\x9B")
      suffix = "-HIGHLIGHT";
    if (suffix.empty()) return;
    r.set(BASE_NAME_BLOCK, std::string(r.text(WNAME_PREFIX)) + std::string(suffix));
    r.set(kSource, r.text(BASE_NAME_BLOCK).substr(0, 31));
  }

  // LOW-VALUES to a screen: the screen's reset and clear paragraphs are
  // performed instead. They take no second operand, and only the second
  // PERFORM may end the sentence, so that both stay inside an open IF.
  bool lowValuesToScreen() {
    const GenLinkage& r = lk();
    if (!r.is(BASE_NAME_BLOCK, "LOW-VALUES") || target().substr(0, 5) != r.text(CNAME_PREFIX)) return false;
    const char sentenceEnd = r.ch(SENTENCE_END);
    r.clear(OPERAND_2);
    for (const std::string_view paragraph : {"G-RESET-#####", "G-CLEAR-#####"}) {
      const bool last = paragraph[2] == 'C';
      r.set(SENTENCE_END, last ? sentenceEnd : ' ');
      r.set(TEMPLATE_LINE, paragraph);
      r.move(OPERAND_SLOT_1, CNAME_PREFIX);
      call("VKRK5         ");
      r.set(BASE_NAME_BLOCK, r.text(TEMPLATE_LINE).substr(0, 45));
      call("VKV8          ");
    }
    return true;
  }

  // The third operand of a date statement goes after the source; the target
  // then follows on a line of its own. False when it does not apply.
  bool thirdOperand() {
    const GenLinkage& r = lk();
    const std::string_view source = r.text(BASE_NAME_BLOCK);
    const bool tableSource = source.substr(0, 5) == "TBTXX";
    const bool tableTarget = target().substr(0, 5) == "TBTXX";
    if (!r.is(THIRD_OPERAND_SW, "I") || r.blank(PREPARED_OPERAND_3) || r.is(BASE_NAME_BLOCK, "ZERO") ||
        (source[0] == '!' && tableTarget) || (tableSource && tableTarget))
      return false;
    r.clear(kAfterTarget);
    if (r.is(BASE_NAME_BLOCK, "'X'")) return false;
    r.set(kTo, (r.is(kSource, "01") || r.is(kSource, "SPACE")) ? "  TO" : "% TO");
    r.set(TEMPLATE_LINE, r.text(VERB_LINE));
    r.move(OPERAND_SLOT_1, PREPARED_OPERAND_3);
    call("VKRK5         ");
    r.set(VERB_LINE, r.text(TEMPLATE_LINE).substr(0, 99));
    r.clear(kEnd);
    writeLine(r.text(VERB_LINE));
    writeTargetLine({});
    return true;
  }

  void layOut(bool lengthOf) {
    const GenLinkage& r = lk();
    if (lengthOf) {
      r.set(kLengthTarget, target().substr(0, 30));
      r.move(kLengthEnd, SENTENCE_END);
      writeLine(r.text(LENGTH_STATEMENT_LINE));
      return;
    }
    if (!isBlank(held(sourceHold_)) || !isBlank(held(targetHold_))) {
      // The subscript takes the place of "TO", which moves behind it.
      r.clear(kTarget);
      r.move(kCarriedTo, kTo);
      r.clear(VERB_LINE.part(93, 6));
      r.set(VERB_LINE.part(42, 41), held(sourceHold_));
      r.clear(kEnd);
      writeLine(r.text(VERB_LINE));
      writeTargetLine(held(targetHold_));
      return;
    }
    if (r.num(FIELD_NAME_LENGTH) >= 48) {
      r.clear(kTarget);
      r.clear(kEnd);
      writeLine(r.text(VERB_LINE));
      writeTargetLine({});
      return;
    }
    r.set(kTarget, target().substr(0, 31));
    r.move(kEnd, SENTENCE_END);
    writeLine(r.text(VERB_LINE));
  }

  // The second line of a statement: the target under the statement, and
  // what follows it, with the sentence end.
  void writeTargetLine(std::string_view afterTarget) {
    const GenLinkage& r = lk();
    r.clear(VERB_LINE);
    r.set(kVerb, kContinuation);
    r.set(kSource, target().substr(0, 31));
    r.set(VERB_LINE.part(42, 41), afterTarget);
    r.move(kEnd, SENTENCE_END);
    writeLine(r.text(VERB_LINE));
  }

  void writeLine(std::string_view text) {
    lk().set(TEXT_WORK, text);
    lk().set(LINE_SOURCE_SW, 'J');
    call("VKIO    PJLGAZ");
  }

  void endOfStatement() { closeSentenceWhenEnded(lk()); }
};

VRX_PROGRAM(VKV1, VKV1);

}  // namespace vrx
