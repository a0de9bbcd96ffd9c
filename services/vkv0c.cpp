#include "services/vkv0c.h"

#include <cstring>

#include "common/name_word.h"
#include "common/records.h"

namespace vrx {

VRX_PROGRAM(VKV0C, VKV0C);

namespace {

// The statement text of a design record: code (2), text A (30), text B (34).
constexpr uint32_t kTextFrom = 16, kTextWidth = 66;

}  // namespace

void VKV0C::run() {
  if (lk().ch(RECORD_SOURCE_CODE) == 'T')
    fetchStatementRecord();
  else
    fetchFieldRecord();
}

void VKV0C::fetchStatementRecord() {
  const GenLinkage& r = lk();
  for (;;) {
    r.set(JLGAT_START_SW, 'N');
    returnCode_ = vkio_(r, "GJLGAT");
    // A control record; the end of the file is no control record, however
    // the record last read looks, so the fetch cannot run round forever.
    if (r.ch(JLGAT_RECORD.part(17, 1)) != '@' || r.ch(JLGAT_FOUND_SW) == 'X') break;
    call("VKX5          ");
  }

  // Held and work fields whose marker stands in the first text part lose
  // the marker's six characters; other texts get the name-class prefixes.
  struct Shift {
    std::string_view word;
    Field field;
    std::string_view value;
  };
  const Shift shifts[] = {
      {"HOLDF", HOLD_FIELD_MARK, "A@@@@@"},
      {"FLDZZ", FIELD_ZZ_MARK, "Z@@@@@"},
      {"FLDXX", FIELD_XX_MARK, "X@@@@@"},
      {"FLDZX", FIELD_ZX_MARK, "ZX@@@@"},
      {"GADTX", JLGAD_RECORD.part(16, 66), "A@@@@@"},
  };
  bool shifted = false;
  for (const Shift& s : shifts) {
    if (r.text(OPERAND_SLOT_1).substr(0, 5) == s.word && r.is(s.field, s.value)) {
      const Field textA = JLGAT_RECORD.part(18, 30);
      const std::string rest(r.text(textA).substr(6));
      r.set(textA, rest);
      shifted = true;
      break;
    }
  }
  if (!shifted) substituteTexts(JLGAT_RECORD);
  fillPlaceholders();
}

// The statement text goes through the template filler: VKRK5A when a
// second operand is given, VKRK5 when only the first is.
void VKV0C::fillPlaceholders() {
  const GenLinkage& r = lk();
  const Field text = JLGAT_RECORD.part(kTextFrom, kTextWidth);
  const char* filler = !r.blank(OPERAND_SLOT_2)   ? "VKRK5A        "
                       : !r.blank(OPERAND_SLOT_1) ? "VKRK5         "
                                                  : nullptr;
  if (!filler) return;
  r.clear(TEMPLATE_LINE);
  r.move(TEMPLATE_LINE.part(1, kTextWidth), text);
  call(filler);
  r.move(text, TEMPLATE_LINE.part(1, kTextWidth));
}

void VKV0C::fetchFieldRecord() {
  const GenLinkage& r = lk();
  r.set(JLGAD_START_SW, 'N');
  returnCode_ = vkio_(r, "GJLGAD");
  substituteTexts(JLGAD_RECORD);
  const char kind = r.ch(SCREEN_TEXT_SW);
  if (kind != 'H' && kind != 'F') return;
  // Screen and form texts are rewritten by VKVXZA on STATEMENT-LINE.
  r.move(STATEMENT_LINE_SAVE, STATEMENT_LINE);
  r.move(STATEMENT_LINE, JLGAD_RECORD.part(kTextFrom, 64));
  r.clear(REQUEST_CHAR_7);
  call("VKVXZA        ");
  r.move(JLGAD_RECORD.part(kTextFrom, kTextWidth), STATEMENT_LINE);
  r.move(STATEMENT_LINE, STATEMENT_LINE_SAVE);
}

// The record's texts through the name-word step: text A, text B, and text B
// from its third character. A text the step would leave as it is (no
// "xNAME" class word, no "IT", no PCB prefix pending) is not rewritten:
// only the step's two switches are cleared, as it clears them. The last
// text is still moved into SUBST-WORD, so that SUBST-WORD ends as the step
// leaves it.
void VKV0C::substituteTexts(const Field& record) {
  const GenLinkage& r = lk();
  static_assert(JNAME_SEEN_SW.len == 1 && XP_PCB_SW.len == 1 && XP_RECORD_SW.len == 1 && JNAME_SEEN_SW.enc == Enc::Text &&
                XP_PCB_SW.enc == Enc::Text);
  // The switches and the record where they stand: the step below writes
  // them, never moves them.
  char* const jnameSeen = r.bytes(JNAME_SEEN_SW).data();
  char* const xpPcb = r.bytes(XP_PCB_SW).data();
  const char* const xpRecord = r.bytes(XP_RECORD_SW).data();
  const char* const texts = r.bytes(record).data();
  static constexpr std::pair<uint32_t, uint32_t> kTexts[] = {{18, 30}, {48, 34}, {50, 32}};
  for (const auto& [from, width] : kTexts) {
    const char* const text = texts + from - 1;
    const bool pcbPending = *jnameSeen == 'X' && *xpRecord == 'X' && *xpPcb == 'X';
    const bool classWord = text[1] == 'N' && text[2] == 'A' && text[3] == 'M' && text[4] == 'E';
    const bool it = text[0] == 'I' && text[1] == 'T' && text[2] == ' ' && text[3] == ' ' && text[4] == ' ';
    if (!classWord && !it && !pcbPending) {
      if (from == kTexts[2].first) {
        // MOVE of the text into SUBST-WORD: its characters, then blanks.
        static_assert(SUBST_WORD.len == 40 && kTexts[2].second == 32);
        char* const word = r.bytes(SUBST_WORD).data();
        std::memcpy(word, text, 32);
        std::memset(word + 32, ' ', SUBST_WORD.len - 32);
      }
      *jnameSeen = ' ';
      *xpPcb = ' ';
    } else {
      substitute(record, from, width);
    }
  }
}

void VKV0C::substitute(const Field& record, uint32_t from, uint32_t width) {
  const GenLinkage& r = lk();
  const Field part = record.part(from, width);
  r.move(SUBST_WORD, part);
  substituteWord();
  r.move(part, SUBST_WORD);
}

void VKV0C::substituteWord() { substituteNameWord(lk()); }

}  // namespace vrx
