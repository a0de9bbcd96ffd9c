// Steps the condition, DIVIDE, GO TO and ELSE generators share: the
// subscript joined to its operand's name, the one-digit indentation and the
// two-digit depths of the sentence state.
#pragma once

#include <algorithm>

#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

class VerbProgram : public GenProgram {
 protected:
  void put() { call("VKIO    PJLGAZ"); }

  // The subscript in parentheses behind the operand's name, squeezed to
  // one blank between them; the operand keeps its own width.
  void joinSubscript(const Field& subscript, const Field& operand) {
    const GenLinkage& r = lk();
    r.move(TEXT_WORK, subscript);
    r.set(ENCLOSE_PAIR, "()");
    call("VKRK4         ");
    call("VKRKX         ");
    for (char& c : r.bytes(TEXT_WORK))
      if (c == '\xB3') c = ' ';
    std::string join(r.text(operand).substr(0, 30));
    join += r.text(TEXT_WORK).substr(0, 60);
    r.set(SUBSCRIPT_JOIN_AREA, join);
    r.move(TEXT_WORK, SUBSCRIPT_JOIN_AREA);
    call("VKRJX         ");
    r.set(operand, r.text(TEXT_WORK).substr(0, operand.len));
  }

  int indentLevel() const {
    const char c = lk().ch(LINE_AREA_CODE);  // alias INDENT-LEVEL
    return (c >= '0' && c <= '9') ? c - '0' : 2;
  }
  void setIndentLevel(int level) const { lk().set(LINE_AREA_CODE, static_cast<char>('0' + std::clamp(level, 0, 9))); }

  // The level under an open IF: "7" from six open scopes on, else the
  // units digit of IF-DEPTH plus `plus`.
  int levelUnderIf(int plus) const {
    const long long depth = lk().num(CONDITION_DEPTH);  // alias IF-DEPTH
    return depth >= 6 ? 7 : static_cast<int>(depth % 10) + plus;
  }

  void addToDepth(const Field& depth, int by) const {
    lk().setNum(depth, std::clamp<long long>(lk().num(depth) + by, 0, 99));
  }
};

}  // namespace vrx
