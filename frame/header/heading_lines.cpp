// VKR1's lines after the options block: the narrative, the AUTHOR,
// INSTALLATION and DATE-WRITTEN paragraphs, the COBOL-II TITLE and
// *CONTROL lines, "*REMARKS.", and the lines of the special sites.
#include "common/design_key.h"
#include "frame/header/vkr1.h"

namespace vrx {

void VKR1::headingLines() {
  if (lk().text(CONTROL_CARD)[66] == 'Y') narrative();  // column 67
  put("*");
  put(lk().text(HEADER_ASTERISK_LINE));
  lk().set(LINE_AREA_CODE, '1');
  put(lk().text(AUTHOR_LINE), lk().text(INSTALLATION_OPTION));  // AUTHOR-OPTION
  put(lk().text(INSTALLATION_LINE), lk().text(SITE_OPTION));
  put(lk().text(DATE_WRITTEN_LINE), lk().text(RUN_DATE));
  lk().set(LINE_AREA_CODE, '0');
  if (lk().is(DIALECT_OPTION, "COBOL-II.")) {
    if (!lk().blank(TITLE_TEXT)) put(" TITLE %.", lk().text(TITLE_TEXT));
    if (!lk().blank(CONTROL_WORD_1)) {
      lk().move(OPERAND_SLOT_1, CONTROL_WORD_1);
      if (lk().blank(CONTROL_WORD_2)) {
        put("*CONTROL %.");
      } else {
        lk().move(OPERAND_SLOT_2, CONTROL_WORD_2);
        put("*CONTROL % ?.");
      }
    }
  }
  put("*REMARKS.  ");
  if (siteIs(frame::SiteSetting::Value1)) put("* VERSION NO. 001");
  lk().set(ATTRIBUTE_TEST_FIELD, lk().text(SITE_OPTION).substr(0, 3));  // SITE-PREFIX
  if (frame::siteInGroup4(lk()) || frame::sitePrefixIsGroup4Fifth(lk())) storedLines();
  lk().set(ATTRIBUTE_TEST_FIELD, lk().text(SITE_OPTION).substr(0, 3));
}

// The B1 records as comment lines; a record beginning "." is left out.
// The first carries text positions 1-64, every further one 1-66.
void VKR1::narrative() {
  put("*   NARRATIVE -");
  put("*");
  if (!readOption("B1")) return;
  const Field text = NARRATIVE_LINE.part(5, 66);
  lk().set(STATEMENT_LINE, optionText(1, 64));
  if (lk().text(STATEMENT_LINE)[0] != '.') {
    lk().move(text, STATEMENT_LINE);
    put(lk().text(NARRATIVE_LINE));
  }
  lk().set(JLGAB_START_SW, 'N');
  call("VKIO    GJLGAB");
  while (lk().blank(JLGAB_FOUND_SW)) {
    lk().set(STATEMENT_LINE, optionText(1, 64));
    if (lk().text(STATEMENT_LINE)[0] != '.') {
      lk().set(text, optionText(1, 66));
      put(lk().text(NARRATIVE_LINE));
    }
    lk().set(JLGAB_START_SW, 'N');
    call("VKIO    GJLGAB");
  }
}

// An EJECT and the lines of the stored block XA055, whose parameter is the
// program's prefix.
void VKR1::storedLines() {
  put("     EJECT");
  lk().set(MISC_VALUE, lk().text(UPGM_VALUE).substr(0, 5));  // BLOCK-PARAMETER-1
  setDesignKey(lk(), JLGAT_KEY, '1', "XA055", "A3", 0);
  lk().set(JLGAT_START_SW, '1');
  call("VKIO    GJLGAT");
  while (lk().blank(JLGAT_FOUND_SW)) {
    lk().set(STORED_LINE.part(3, 66), lk().text(JLGAT_TEXT).substr(0, 66));
    put(lk().text(STORED_LINE));
    lk().set(JLGAT_START_SW, 'N');
    call("VKIO    GJLGAT");
  }
}

}  // namespace vrx
