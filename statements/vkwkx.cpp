// VKWKX and VKWLX: the statements that pass records to and take records
// from a sort file inside an input or output procedure. RELEASE moves the
// data's record area (its name followed by -C) to the sort record (the sort
// file's name followed by -R) and releases it; RETURN reads the next sorted
// record, and the statements of its AT END branch follow one level deeper.
#include <string>

#include "common/records.h"
#include "common/sentence_state.h"
#include "statements/line_writer.h"

namespace vrx {

namespace {

constexpr std::size_t kSavedName = 30;

}  // namespace

class SortTransfer : public LineWriter {
 protected:
  // TEMPLATE-LINE := the template filled from `operand` (VKRK5).
  std::string filled(std::string_view templ, std::string_view operand) {
    lk().set(TEMPLATE_LINE, templ);
    lk().set(OPERAND_SLOT_1, operand.substr(0, OPERAND_SLOT_1.len));
    call("VKRK5         ");
    return std::string(lk().text(TEMPLATE_LINE));
  }
};

class VKWKX final : public SortTransfer {
 protected:
  void run() override {
    // RELEASE-NAME-SAVE, RELEASE-KEYWORD-SAVE: the sort file and the data.
    const std::string sortFile(lk().text(BASE_NAME_BLOCK).substr(0, kSavedName));
    const std::string data(lk().text(OPERAND_2).substr(0, kSavedName));
    // A release that names no sort file or no record area would move a
    // blank name: the design error is said in the program instead.
    if (isBlank(sortFile) || isBlank(data)) {
      forcedError(isBlank(sortFile)
                      ? std::string("SORT RELEASE NAMES NO SORT FILE")
                      : "SORT RELEASE " + std::string(trimRight(sortFile)) + " NAMES NO RECORD AREA");
      return;
    }

    const std::string dataArea = filled("%-C", lk().text(OPERAND_2));
    lk().set(BASE_NAME_BLOCK, std::string_view(dataArea).substr(0, BASE_NAME_BLOCK.len));
    const std::string sortRecord = filled("%-R", sortFile);
    lk().set(OPERAND_2, std::string_view(sortRecord).substr(0, OPERAND_2.len));
    call("VKV1          ");

    lk().set(BASE_NAME_BLOCK, sortFile);
    lk().set(OPERAND_2, data);
    // A sentence end of either kind closes the RELEASE with its period.
    filled(sentenceEnds(lk().ch(SENTENCE_END)) ? "RELEASE %-R." : "RELEASE %-R ",
           lk().text(BASE_NAME_BLOCK));
    putLine();
  }
};

class VKWLX final : public SortTransfer {
 protected:
  void run() override {
    filled("RETURN % AT END", lk().text(BASE_NAME_BLOCK));
    putLine();
    // The AT END branch one level deeper; the level is one digit.
    const char level = lk().ch(LINE_AREA_CODE);
    if (level < '9') lk().set(LINE_AREA_CODE, static_cast<char>(level + 1));
  }
};

VRX_PROGRAM(VKWKX, VKWKX);
VRX_PROGRAM(VKWLX, VKWLX);

}  // namespace vrx
