// VKRGX4: the access kind of the group an access statement (or a table
// file) names in GNAME-SAVE. It finds the group's design group, takes the
// date format from its PO option and the access kind from its P1 option,
// and puts the caller back on the JLJAD record it stood on, so that the
// caller's next "GJLGAD" reads on after that record. It does not set
// ACCESS-TYPE-LETTER.
#include "frame/access/access_program.h"

namespace vrx {

class VKRGX4 final : public AccessProgram {
 protected:
  void mainLine() override;
};

VRX_PROGRAM(VKRGX4, VKRGX4);

void VKRGX4::mainLine() {
  lk().move(LOOKUP_RECORD_KEY_SAVE, JLGAD_RECORD_KEY);
  lk().move(LOOKUP_READ_KEY_SAVE, JLGAD_KEY);

  findDesignGroup();
  readGroupOption("PO");
  lk().set(PICTURE_CODE_WORK, option(1, 8));  // DATE-FORMAT

  if (readGroupOption("P1")) {
    std::string text = optionText();
    dataBaseLink(text);
    if (!isBlank(text)) {
      lk().set(RECORD_USE_TEXT, text);
      lk().set(ACCESS_KIND, text.substr(0, 7));  // ACCESS-KIND-WORD
      call("VKACC");
      lk().set(VSAM_INDEX_WORD, lk().text(RECORD_USE_TEXT).substr(8, 6));  // ACCESS-QUALIFIER
    }
  }

  // Back on the caller's record: read it again, then the caller's read key.
  lk().move(JLGAD_KEY, LOOKUP_RECORD_KEY_SAVE);
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  lk().set(JLGAD_START_SW, 'N');
  lk().move(JLGAD_KEY, LOOKUP_READ_KEY_SAVE);
}

}  // namespace vrx
