// VKWAX: the OPEN statement of one file, or the statement model that opens
// it: GS and GI files and the files the FILE-OPTION-TABLE marks "FE" or
// "BE" have open logic of their own in the design's models.
#include <string>

#include "common/design_key.h"
#include "common/records.h"
#include "common/sentence_state.h"
#include "statements/line_writer.h"

namespace vrx {

namespace {
constexpr uint32_t kFileOptionEntries = 50;
constexpr uint32_t kFileOptionWidth = 7;
}  // namespace

class VKWAX final : public LineWriter {
 protected:
  void run() override {
    if (lk().is(ACCESS_KIND, "GS") || lk().is(ACCESS_KIND, "GI")) {
      lk().set(MISC_VALUE, lk().is(OPERAND_2, "OUTPUT") ? "OUT  " : "INP  ");  // OPEN-DIRECTION
      model("XP867");
      return;
    }
    const std::string_view option = fileOption();
    if (option == "FE" || option == "BE") {
      readProfile();
      model(option == "FE" ? "XP906" : "XP907");
      return;
    }
    openLine();
  }

 private:
  void model(std::string_view id) {
    lk().set(MEMBER_NAME, id);  // GEN-REQUEST-CODE
    call("VKX7          ");
  }

  // TABLE-INDEX := the entry of UNIT-NAME in FILE-OPTION-TABLE (0 when it
  // has none); its option code.
  std::string_view fileOption() {
    const std::string_view unit = lk().text(GNAME_PREFIX);
    for (uint32_t k = 1; k <= kFileOptionEntries; ++k) {
      const Field entry = FILE_OPTION_TABLE.part((k - 1) * kFileOptionWidth + 1, kFileOptionWidth);
      const std::string_view name = lk().text(entry.part(1, 5));
      if (isBlank(name)) break;
      if (name == unit) {
        lk().setNum(TABLE_INDEX, k);
        return lk().text(entry.part(6, 2));
      }
    }
    lk().setNum(TABLE_INDEX, 0);
    return {};
  }

  // GEN-REQUEST-WORD := "PROFILE" when the unit has an "A6" record.
  void readProfile() {
    setDesignKey(lk(), JLGAD_KEY, 'K', std::string(lk().text(GNAME_PREFIX)) + "   ", "A6", 0);
    lk().set(JLGAD_START_SW, '1');
    call("VKIO    GJLGAD");
    if (lk().blank(JLGAD_FOUND_SW)) lk().set(MEMBER_WORDS, "PROFILE");
  }

  void openLine() {
    lk().set(TEMPLATE_LINE, "OPEN % ?");
    lk().move(OPERAND_SLOT_1, OPERAND_2);
    call("VKRK5         ");
    std::string line(lk().text(TEMPLATE_LINE));
    const std::size_t mark = line.find('?');
    if (mark != std::string::npos) lk().set(TEMPLATE_LINE.part(static_cast<uint32_t>(mark) + 1, 1), '%');
    lk().move(OPERAND_SLOT_1, BASE_NAME_BLOCK);  // OPERAND-1
    if (sentenceEnds(lk().ch(SENTENCE_END))) {
      const std::size_t blank = lk().text(OPERAND_SLOT_1).find(' ');
      if (blank != std::string_view::npos) lk().set(OPERAND_SLOT_1.part(static_cast<uint32_t>(blank) + 1, 1), '.');
    }
    putLine();
    closeSentenceWhenEnded(lk());
  }
};

VRX_PROGRAM(VKWAX, VKWAX);

}  // namespace vrx
