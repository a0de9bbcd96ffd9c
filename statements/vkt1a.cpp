// VKT1A: writes the pending comment block of COMMENT-LINES (fifty lines of
// 62, "X"-filled when empty) and marks every line it writes empty again.
// COMMENT-STYLE "2" boxes the block in asterisk lines; otherwise it stands
// between COMMENT-OPEN-LINE and COMMENT-CLOSE-LINE as "* " lines. Generator
// comments (COMMENT-SOURCE-SW blank) are dropped under comment options "2"
// and "3"; option "4" writes nothing.
#include <string>

#include "statements/line_writer.h"

namespace vrx {

namespace {
constexpr uint32_t kCommentLines = 50;
constexpr uint32_t kCommentWidth = 62;
}  // namespace

class VKT1A final : public LineWriter {
 protected:
  void run() override {
    if (!lk().blank(COMMENT_SUPPRESS_SW)) {
      lk().clear(COMMENT_SUPPRESS_SW);
      // RECORD-ITEM-COUNT is the pending request's count
      // (COMMENT-SUPPRESS-COUNT): zero leaves the block waiting.
      if (lk().num(RECORD_ITEM_COUNT) == 0) return;
      lk().setNum(RECORD_ITEM_COUNT, 0);
      if (!lk().blank(COMMENT_SUPPRESS_MODE)) {
        dropBlock();
        return;
      }
    }
    if (commentOption('4')) return;
    if ((commentOption('2') || commentOption('3')) && lk().blank(COMMENT_SOURCE_SW)) {
      dropBlock();
      return;
    }
    lk().clear(COMMENT_SOURCE_SW);
    lk().setNum(COMMENT_LINE_INDEX, 1);
    // Nothing pending: no empty box after every caller's line.
    if (empty(1)) return;

    keepAreaCode();
    if (lk().is(COMMENT_STYLE, "2") && !noBoxLines())
      writeBoxed();
    else
      writeUnboxed();
    restoreAreaCode();
  }

 private:
  static Field line(uint32_t n) { return COMMENT_LINE.entry(n, kCommentWidth); }
  bool empty(uint32_t n) const { return lk().is(line(n), std::string(kCommentWidth, 'X')); }
  void markEmpty(uint32_t n) const { lk().set(line(n), std::string(kCommentWidth, 'X')); }
  void dropBlock() const {
    for (uint32_t n = 1; n <= kCommentLines; ++n) markEmpty(n);
  }
  // A blank line keeps a "~" so that the put still has an operand; the put
  // turns it into a blank.
  std::string textOf(uint32_t n) const {
    if (lk().blank(line(n))) return "~";
    return std::string(lk().text(line(n)));
  }

  void writeBoxed() {
    putBoxRule('*');
    uint32_t n = 1;
    for (; n <= kCommentLines && !empty(n); ++n) {
      lk().setNum(COMMENT_LINE_INDEX, n);
      putBoxText(textOf(n));
      markEmpty(n);
    }
    // A block of all fifty lines is closed like a shorter one.
    putBoxRule('*');
    lk().clear(COMMENT_STYLE);
  }

  void writeUnboxed() {
    putText(lk().text(COMMENT_OPEN_LINE));
    for (uint32_t n = 1; n <= kCommentLines && !empty(n); ++n) {
      lk().setNum(COMMENT_LINE_INDEX, n);
      putWithOperand("* %", textOf(n));
      markEmpty(n);
    }
    putText(lk().text(COMMENT_CLOSE_LINE));
  }
};

VRX_PROGRAM(VKT1A, VKT1A);

}  // namespace vrx
