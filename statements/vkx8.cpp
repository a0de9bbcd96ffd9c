// VKX8: a generator comment whose text is a catalogue entry of JLJAT (type
// "1", owner MEMBER-NAME, kind "A3"), in the generated program's national
// language (VKX4 adapts MEMBER-NAME). The entry's text lines become the
// pending COMMENT-LINES (at most fifty) and VKT1A writes them. A line that
// begins with "@" is a control line for VKX5, not a comment line. Only
// comment option "0" writes catalogue comments.
#include <string>

#include "common/design_key.h"
#include "statements/line_writer.h"

namespace vrx {

namespace {
constexpr long long kCommentLines = 50;
}  // namespace

class VKX8 final : public LineWriter {
 protected:
  void run() override {
    if (!commentOption('0')) return;
    call("VKX4");

    lk().set(JLGAT_START_SW, "1");
    lk().set(keyType(JLGAT_KEY), "1");
    lk().set(keyKind(JLGAT_KEY), "A3");
    lk().setNum(keySequence(JLGAT_KEY), 0);  // from the entry's first record
    lk().setNum(CATALOGUE_LINE_INDEX, 0);
    // The caller's operand fills the placeholders of every line, not only
    // of the first, so it is kept aside and put back for each line.
    const std::string operand(lk().text(OPERAND_SLOT_1));

    for (;;) {
      call("VKIO    GJLGAT");
      lk().set(JLGAT_START_SW, "N");
      if (!lk().blank(JLGAT_FOUND_SW)) break;
      if (lk().text(JLGAT_TEXT)[0] == '@') {
        call("VKX5");
        continue;
      }
      std::string text(lk().text(JLGAT_TEXT).substr(0, 66));
      if (!isBlank(operand)) text = filled(text, operand);
      const long long n = lk().num(CATALOGUE_LINE_INDEX) + 1;
      lk().setNum(CATALOGUE_LINE_INDEX, n);
      if (n <= kCommentLines)
        lk().set(COMMENT_LINE.entry(static_cast<uint32_t>(n), 62), std::string_view(text).substr(0, 62));
    }
    lk().clear(OPERAND_SLOT_1);
    call("VKT1A");
  }

 private:
  // The text filled by the template filler from OPERAND-SLOT 1.
  std::string filled(const std::string& text, const std::string& operand) {
    lk().set(TEMPLATE_LINE, text);
    lk().set(OPERAND_SLOT_1, operand);
    call("VKRK5");
    return std::string(lk().text(TEMPLATE_LINE).substr(0, 66));
  }
};

VRX_PROGRAM(VKX8, VKX8);

}  // namespace vrx
