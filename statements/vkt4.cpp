// VKT4: the 01-level line that opens a record definition: "01  ", the
// record's prefix (or, with FULL-NAME-SW, the data name built from the
// caller's template), an optional clause or IS EXTERNAL, and the period;
// then the pending comment. A pseudo-conversation record (name mode with
// access kind "TP") is written as "01  <prefix>-C30." with the prefix as its
// level-02 item. With a "T" in the first card's column 60 each record line
// is followed by a boxed comment of its length and the running total.
// VKT4A is the same with FULL-NAME-SW set.
#include <array>
#include <string>

#include "statements/line_writer.h"

namespace vrx {

class VKT4 final : public LineWriter {
 protected:
  void run() override {
    resolveFamilyWord();
    const std::string prefix(lk().text(W_TEST_NAME));  // RECORD-PREFIX
    // The caller's operand as it stood: filling the name blanks the slot.
    const std::string callerSlot(lk().text(OPERAND_SLOT_1));

    buildDataName();
    std::string templ = lk().blank(RECORD_CLAUSE) ? "01  %." : clauseTemplate();
    std::string name = prefix;
    if (lk().is(FULL_NAME_SW, "X")) {
      name = std::string(lk().text(BASE_NAME_BLOCK));  // OPERAND-1
      lk().clear(FULL_NAME_SW);
    }
    if (lk().is(ACCESS_KIND_WORD, "TV") && prefix == lk().text(GNAME_PREFIX)) lk().set(TV_RECORD_SW, "Y");

    bool lineWritten = false;
    // W-QUALIFY-OFF-SW is the name-mode switch of the record's owner.
    if (lk().is(W_QUALIFY_OFF_SW, "X") && lk().is(ACCESS_KIND, "TP")) {
      if (isPseudoItem(callerSlot, prefix)) templ = "    02  %.";
      if (equalsPadded(callerSlot, prefix)) {
        writePseudoRecord(prefix);
        lineWritten = true;
      }
    }
    if (!lineWritten) {
      lk().set(LINE_AREA_CODE, "1");
      if (lk().is(EXTERNAL_SW, "Y")) templ = "01  % IS EXTERNAL.";
      putWithOperand(templ, name);
    }

    cleanUp();
    call("VKT1A");
    lengthComment();
    lk().set(LINE_AREA_CODE, "2");
  }

 private:
  void resolveFamilyWord() {
    struct Family {
      std::string_view word;
      const Field& prefix;
    };
    const std::array<Family, 4> families{{{"JNAME", JNAME_PREFIX},
                                          {"GNAME", GNAME_PREFIX},
                                          {"WNAME", WNAME_PREFIX},
                                          {"KNAME", KNAME_PREFIX}}};
    for (const Family& f : families)
      if (lk().is(W_TEST_NAME, f.word)) lk().move(W_TEST_NAME, f.prefix);
  }

  // OPERAND-1 := the caller's template filled from its operands; a caller
  // without operands has put the name into OPERAND-1 itself.
  void buildDataName() {
    if (!lk().blank(OPERAND_SLOT_2))
      call("VKRK5A");
    else if (!lk().blank(OPERAND_SLOT_1))
      call("VKRK5");
    else
      return;
    lk().set(BASE_NAME_BLOCK, lk().text(TEMPLATE_LINE).substr(0, 45));
  }

  // "01  % <clause>.": the clause fills the template's "%" and its "?"
  // becomes the "%" of the name.
  std::string clauseTemplate() {
    lk().set(TEMPLATE_LINE, "01  ? %.");
    lk().set(OPERAND_SLOT_1, lk().text(RECORD_CLAUSE));
    call("VKRK5");
    std::string t(trimRight(lk().text(TEMPLATE_LINE)));
    if (auto q = t.find('?'); q != std::string::npos) t[q] = '%';
    return t;
  }

  static bool isPseudoItem(std::string_view slot, std::string_view prefix) {
    if (slot.size() < 6 || slot.substr(0, 5) != prefix.substr(0, 5) || slot[5] != '-') return false;
    const std::string_view rest = slot.substr(6);
    for (std::string_view item : {"PSEUDO-ERROR-FIELDS", "PSEUDO-FIELDS", "FILL-CHAR-CNTL-FLAGS",
                                  "DATAONLY-EDIT-FLAGS"})
      if (equalsPadded(rest, item)) return true;
    return false;
  }

  void writePseudoRecord(const std::string& prefix) {
    lk().set(LINE_AREA_CODE, "1");
    lk().set(TEMPLATE_LINE, "01  %-?.");
    lk().set(OPERAND_SLOT_1, prefix);
    lk().set(OPERAND_SLOT_2, "C30");
    putLine();
    putWithOperand("    02  %.", prefix);
  }

  void cleanUp() {
    for (const Field& f : {TV_RECORD_SW, ITEM_DESC_WORK_2, ITEM_DESC_WORK_1, ITEM_DESC_FLAGS_2,
                           POSITION_CODE, ITEM_DESC_FLAGS_1, FIELD_I_OCCURS, FIELD_CLASS_WORD,
                           RECORD_CLAUSE})
      lk().clear(f);
  }

  // An APPC program counts every record into the running total; the length
  // comment (VERB-COUNT-SW "T", alias LENGTH-COMMENT-SW) counts it too, but
  // a record is added once.
  void lengthComment() {
    const bool appc = lk().is(ACCESS_KIND, "APPC");
    if (appc) addItemLength();
    if (!lk().is(VERB_COUNT_SW, "T")) return;
    if (!appc) addItemLength();
    const std::string text = zeroSuppressed(lk().num(ITEM_LENGTH), 7) + " BYTES - " +
                             zeroSuppressed(lk().num(CUMULATIVE_LENGTH), 7) + " CUMULATIVE";
    lk().set(LENGTH_COMMENT_TEXT, text);
    lk().set(COMMENT_LINE, lk().text(LENGTH_COMMENT_TEXT));
    lk().setNum(ITEM_LENGTH, 0);
    lk().move(COMMENT_STYLE_SAVE, COMMENT_STYLE);
    lk().set(COMMENT_STYLE, "2");
    call("VKT1A");
  }

  // The running total holds seven digits; like the COBOL ADD it stands
  // for, a sum past them keeps its low-order digits (an APPC program's
  // records can add up past them) instead of stopping the run.
  void addItemLength() {
    constexpr long long kSevenDigits = 10'000'000;
    lk().setNum(CUMULATIVE_LENGTH, (lk().num(CUMULATIVE_LENGTH) + lk().num(ITEM_LENGTH)) % kSevenDigits);
  }
};

// VKT4A: the record line with the full data name.
class VKT4A final : public GenProgram {
 protected:
  void run() override {
    lk().set(FULL_NAME_SW, "X");
    call("VKT4");
  }
};

VRX_PROGRAM(VKT4, VKT4);
VRX_PROGRAM(VKT4A, VKT4A);

}  // namespace vrx
