// VKX6: writes one stored working-storage block of JLJAT (type "1",
// BLOCK-CODE, kind "A3") in the program's national language. Each line is
// a control line (VKX5), a literal source line ("9X"), a comment line
// held for VKT1A until the next item, a separator ("*E"), a group header
// ("01") or a data item decoded by VKRFX and written by VKT5 or VKU8.
#include <string>

#include "common/design_key.h"
#include "common/site_library.h"
#include "frame/frame_program.h"

namespace vrx {

namespace {
constexpr long long kHeldComments = 50;
constexpr uint32_t kCommentWidth = 62;
constexpr uint32_t kBlockLineWidth = 66;

constexpr Field BLOCK_LINE = JLGAT_TEXT.part(1, kBlockLineWidth);
constexpr Field LEVEL_CODE = DESIGN_LINE_WORK.part(1, 2);  // ALIAS-TEXT 1-2, as VKRFX copied it
constexpr Field DATA_COMMENT_TEXT = FD_ENTRY_TEXT.part(3, kCommentWidth);
}  // namespace

class VKX6 final : public FrameProgram {
 protected:
  void mainLine() override {
    call("VKX4");
    lk().setNum(HELD_COMMENT_COUNT, 0);                                   // BLOCK-COMMENT-COUNT
    setDesignKey(lk(), JLGAT_KEY, '1', lk().text(MEMBER_NAME), "A3", 0);  // MEMBER-NAME: BLOCK-CODE
    lk().set(JLGAT_START_SW, '1');
    for (bool first = true;; first = false) {
      call("VKIO    GJLGAT");
      lk().set(JLGAT_START_SW, 'N');
      if (!lk().blank(JLGAT_FOUND_SW)) {  // JLGAT-END-SW
        if (first) missingMember();
        return;
      }
      blockLine();
    }
  }

 private:
  // A member the design lacks writes nothing; when the site library holds
  // it, the design forgot to ask for it, and its items are missing from a
  // program that names them: a design error. A member no library holds
  // (the comment members of a report among them) is one the design may
  // leave out, and stays silent.
  void missingMember() {
    const std::string name(trimRight(lk().text(MEMBER_NAME)));
    if (!siteLibraryHolds(name)) return;
    // In area B, as the other forced errors: a block may be asked for
    // while the margin is column 7, where the line would be no text.
    const char margin = lk().ch(LINE_AREA_CODE);
    lk().set(LINE_AREA_CODE, '2');
    forcedError("STORED MEMBER " + name + " NOT IN THE DESIGN");
    lk().set(LINE_AREA_CODE, margin);
  }

  void blockLine() {
    if (lk().text(BLOCK_LINE)[1] == '@') {
      call("VKX5");
      return;
    }
    std::string text(lk().text(BLOCK_LINE));
    if (!lk().blank(OPERAND_SLOT_1)) {
      lk().set(TEMPLATE_LINE, text);
      call("VKRK5");
      text = lk().text(TEMPLATE_LINE).substr(0, kBlockLineWidth);
    }
    lk().set(JLGAD_TEXT, text);
    if (text.starts_with("9X")) {
      sourceLine(text);
      return;
    }
    call("VKRFX");
    measureDataName();

    const bool fullCommentary = lk().is(OPTION_DIGIT_1, "0");  // COMMENTARY-LEVEL
    const std::string level(lk().text(LEVEL_CODE));
    if (lk().num(HELD_COMMENT_COUNT) >= kHeldComments) lk().setNum(HELD_COMMENT_COUNT, kHeldComments - 1);
    if (level == "* " || (level == "**" && fullCommentary)) {
      const long long n = lk().num(HELD_COMMENT_COUNT) + 1;
      lk().setNum(HELD_COMMENT_COUNT, n);
      lk().move(COMMENT_LINE.entry(static_cast<uint32_t>(n), kCommentWidth), DATA_COMMENT_TEXT);
      return;
    }
    // The held comments stand just above the item they describe.
    if (lk().num(HELD_COMMENT_COUNT) >= 1) {
      call("VKT1A");
      lk().setNum(HELD_COMMENT_COUNT, 0);
    }
    if (level == "*E" && fullCommentary) {
      call("VKT1B");
      return;
    }
    if (level == "01") {
      groupHeader();
      return;
    }
    if (level == "05" && lk().is(FLD_VALUE, "C") && lk().is(W_QUALIFY_OFF_SW, "X")) prefixedGroupName();
    call(lk().is(DOMAIN_FIELD_SW, "X") ? "VKU8" : "VKT5");  // DOMAIN-CLASS-SW
  }

  // Characters 3-64 of a "9X" line, from column 8.
  void sourceLine(const std::string& text) {
    const char margin = lk().ch(LINE_AREA_CODE);  // LINE-MARGIN
    lk().set(LINE_AREA_CODE, '1');
    lk().set(STATEMENT_LINE, std::string_view(text).substr(0, STATEMENT_LINE.len));
    put(std::string_view(text).substr(2, 62));
    lk().set(LINE_AREA_CODE, margin);
  }

  // A bare five-character name is a prefix: VKT4 writes its group; any
  // other name is the record name of VKT4A's.
  void groupHeader() {
    if (lk().num(CARD_SCAN_INDEX) == 5) {                        // NAME-LENGTH-WORK
      lk().set(W_TEST_NAME, lk().text(FLD_VALUE).substr(0, 5));  // DATA-NAME-PREFIX
      call("VKT4");
      return;
    }
    lk().move(BASE_NAME_BLOCK, FLD_VALUE);  // RECORD-NAME
    call("VKT4A");
  }

  // Without name prefixes the group "C" is named by the prefix and "-C".
  void prefixedGroupName() {
    lk().move(BASE_NAME_BLOCK, W_TEST_NAME);  // RECORD-NAME := DATA-NAME-PREFIX
    lk().set(NAME_SUFFIX, "-C");              // RECORD-NAME-SUFFIX
    lk().move(TEXT_WORK, BASE_NAME_BLOCK);    // NAME-BUILD-AREA
    call("VKRKX");
    lk().move(FLD_VALUE, TEXT_WORK.part(1, 30));  // DATA-NAME
  }
};

VRX_PROGRAM(VKX6, VKX6);

}  // namespace vrx
