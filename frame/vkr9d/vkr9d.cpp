// VKR9D: the layout line describer. Called while the caller's reading of
// JLJAD stands on a field record (its level decoded into OPERAND-AREA by
// VKRFX), it reads the attribute records stored behind the field (value,
// occurs, redefinition, usage, picture, index names, MFS attributes ...)
// and puts what they say into the data-item fields that VKT5 writes from.
// It writes no line. Afterwards the caller's field record is read again by
// its key, so the caller's next "GJLGAD" reads on after its own record.
#include <string>
#include <string_view>

#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

namespace {

// The attribute record: kind in text positions 1-2, its text from 3.
constexpr Field RECORD_TEXT = JLGAD_TEXT.part(1, 66);
constexpr Field RECORD_KIND = JLGAD_TEXT.part(1, 2);
constexpr Field RECORD_TYPE = JLGAD_RECORD_KEY.part(1, 1);

// The data-item fields (OPERAND-AREA) under the names of the item writer.
constexpr Field DATA_VALUE = ITEM_VALUE;
constexpr Field DATA_REDEFINES_CODE = POSITION_CODE;
constexpr Field OCCURS_MAX = FIELD_I_OCCURS;
constexpr Field OCCURS_DEPENDING = W_QUALIFY_NAME;
constexpr Field DATA_CLAUSE = ITEM_PICTURE_TEXT;
constexpr Field PICTURE_CODE = FIELD_CLASS_WORD;
constexpr Field DATA_NAME_CLASS = SEARCH_TABLE_NAME;
constexpr Field DATA_NAME_PREFIX = W_TEST_NAME;
constexpr Field LAST_ATTRIBUTE_KIND = FIRST_NEXT_CODE;
// The MFS attributes of an IMS field (GEN-WORK-AREA), as the layout field
// table reads them.
constexpr Field MFS_OUTPUT_SW = VERIFY_OPTION_SW;
constexpr Field MFS_ATTRIBUTE_COUNT = MP_NUMBER;
constexpr Field MP_ATTRIBUTE_SW = MP_LINE_SW;
constexpr Field PICTURE_CLAUSE_COPY = PRESET_EDIT_FORMAT;
constexpr Field DATE_FORMAT = PICTURE_CODE_WORK;
constexpr Field TWO_DIGIT_WORK = NUMBER_WORK_2;
constexpr Field TP_CONTEXT_WORD = FILE_TP_WORD;
// SN-VALUE-1 is eight characters: the justify/blank option and the sign
// option that follows it; SN-VALUE-2 is the sign option alone.
constexpr Field SN_VALUE_1_HEAD = JUSTIFY_BLANK_OPTION;
constexpr Field SN_VALUE_2 = SIGN_OPTION;

constexpr uint32_t kIndexNames = 10;

bool twoDigits(std::string_view s) {
  return s.size() >= 2 && s[0] >= '0' && s[0] <= '9' && s[1] >= '0' && s[1] <= '9';
}

}  // namespace

class VKR9D final : public GenProgram {
 protected:
  void run() override {
    start();
    readAttributes();
    finish();
  }

 private:
  void start() {
    if (lk().blank(LAYOUT_TABLE_SW)) {
      lk().set(MFS_OUTPUT_SW, 'Y');
      lk().set(MFS_ATTRIBUTE_COUNT, "000");
    }
    if (lk().is(PRINTER_DEVICE_SW, "X")) {
      lk().set(MFS_OUTPUT_SW, 'N');
      lk().set(MFS_ATTRIBUTE_COUNT, "000");
    }
    indexNames_ = 0;
    for (uint32_t n = 1; n <= kIndexNames; ++n) lk().clear(INDEXED_BY_NAMES.entry(n, INDEXED_BY_NAMES.len));
    for (const Field& f : {MP_ATTRIBUTE_SW, ISPF_FILLER_FLAG_SW, ISPF_FILLER_SW_2, PICTURE_CLAUSE_COPY}) lk().clear(f);
    lk().move(LOOKAHEAD_RECORD_KEY, JLGAD_RECORD_KEY);
    lk().move(LOOKAHEAD_KEY, JLGAD_KEY);
    lk().set(JLGAD_START_SW, 'N');
  }

  // The records behind the field, up to the next field (or a record of
  // another type, or the end of the group).
  void readAttributes() {
    for (;;) {
      call("VKIO    GJLGAD");
      if (!lk().blank(JLGAD_FOUND_SW)) {
        lk().clear(LAST_ATTRIBUTE_KIND);
        return;
      }
      const std::string kind(lk().text(RECORD_KIND));
      lk().set(LAST_ATTRIBUTE_KIND, kind);
      lk().move(ATTRIBUTE_TEXT, RECORD_TEXT);
      if (attribute(kind)) continue;
      if (lk().ch(RECORD_TYPE) != 'G') return;
      if (kind == "* " || kind == "*D" || kind == "*E" || kind == "  " || kind == "**" || kind == "BM" || kind == "AT")
        continue;
      if (twoDigits(kind)) {
        ispfFlags(kind);
        return;
      }
      lk().set(UNKNOWN_ATTRIBUTE_SW, '1');
    }
  }

  // One attribute record; false when its kind is not one handled here.
  bool attribute(const std::string& kind) {
    const std::string text(lk().text(RECORD_TEXT));
    const std::string body = text.substr(2);  // text positions 3-66
    if (kind == "MF") return !lk().is(TP_MONITOR_OPTION, "IDMS. ");
    if (kind == "VA" || kind == "VH" || kind == "VD" || kind == "VU") {
      lk().set(DATA_VALUE, body);
      lk().set(DATA_REDEFINES_CODE, "VA");
    } else if (kind == "SN") {
      if (lk().is(DATA_NAME_CLASS, "FNAME")) return true;
      lk().set(SN_VALUE_1_HEAD, text.substr(2, 4));
      lk().clear(SN_VALUE_2);
      if (!lk().is(DATA_NAME_CLASS, "ENAME") && !lk().is(DATA_NAME_CLASS, "CNAME"))
        lk().set(SN_VALUE_2, text.substr(32, 4));
    } else if (kind == "8C") {
      lk().set(LAST_FD_TEXT_LINE, body);  // EIGHTC-TEXT
      lk().set(DATA_REDEFINES_CODE, "8C");
    } else if (kind == "OC") {
      if (firstWordLength(body) < 5) {
        if (cicsOrIms() && lk().is(ITEM_LEVEL, "15")) lk().set(CARRIED_OCCURS_COUNT, text.substr(2, 5));
        lk().set(OCCURS_MAX, text.substr(2, 5));
        occursCode();
      }
    } else if (kind == "RO") {
      if (firstWordLength(body) < 5) {
        lk().set(OCCURS_MAX, text.substr(2, 5));
        lk().set(DATA_REDEFINES_CODE, "RO");
      }
    } else if (kind == "OD") {
      occursDepending(text);
    } else if (kind == "RE") {
      lk().set(DATA_REDEFINES_CODE, lk().is(DATA_REDEFINES_CODE, "OC") ? "RO" : "RE");
    } else if (kind == "IB") {
      if (indexNames_ < kIndexNames && lk().text(DATA_NAME_PREFIX) != lk().text(JNAME_PREFIX))
        lk().set(INDEXED_BY_NAMES.entry(++indexNames_, INDEXED_BY_NAMES.len), text.substr(2, 30));
    } else if (kind == "MR") {
      // not used here
    } else if (kind == "M1" || kind == "M2") {
      lk().clear(DATA_REDEFINES_CODE);
    } else if (kind == "PI") {
      lk().set(DATA_CLAUSE, text.substr(2, 30));
      lk().set(PICTURE_CLAUSE_COPY, text.substr(2, 30));
    } else if (kind == "US") {
      usage(text);
    } else if (kind == "MP") {
      lk().set(MP_ATTRIBUTE_SW, 'X');
      if (lk().blank(LAYOUT_TABLE_SW)) {
        lk().set(TWO_DIGIT_WORK, text.substr(2, 2));
        call("VKRK7         ");
        lk().set(MFS_ATTRIBUTE_COUNT, "0" + std::string(lk().text(TWO_DIGIT_WORK)));
      }
    } else if (kind == "MA") {
      const char verify = text[2];
      lk().set(MFS_OUTPUT_SW, verify == 'Y' || verify == 'N' ? verify : 'Y');
    } else {
      return false;
    }
    return true;
  }

  // An OCCURS record turns a redefinition into "RO".
  void occursCode() { lk().set(DATA_REDEFINES_CODE, lk().is(DATA_REDEFINES_CODE, "RE") ? "RO" : "OC"); }

  // "OD": OCCURS min/max (or max) DEPENDING ON the name in positions 33-62.
  void occursDepending(const std::string& text) {
    lk().clear(OCCURS_MINIMUM);
    std::string low, high;
    if (!range(text.substr(2, 11), low, high)) {
      lk().set(OCCURS_MAX, text.substr(2, 5));
    } else {
      lk().set(OCCURS_MINIMUM, low);
      lk().set(OCCURS_MAX, high);
    }
    lk().set(OCCURS_DEPENDING, text.substr(32, 30));
    occursCode();
  }

  // A "min/max" form: a "/" after at least one character, each bound a
  // number of at most five digits. The bounds come back as five digits.
  bool range(const std::string& bounds, std::string& low, std::string& high) {
    const std::size_t slash = bounds.find('/');
    if (slash == std::string::npos || slash == 0) return false;
    std::string after = bounds.substr(slash + 1);
    after = after.substr(0, after.find(' '));
    return fiveDigits(bounds.substr(0, slash), low) && fiveDigits(after, high);
  }

  // A designer's number through the five-digit normaliser; false when it
  // is no number of at most five digits.
  bool fiveDigits(const std::string& typed, std::string& out) {
    if (typed.empty() || typed.size() > NUMBER_WORK.len) return false;
    lk().set(NUMBER_WORK, typed);
    call("VKR8IA        ");
    out = std::string(lk().text(NUMBER_WORK));
    return allDigits(out);
  }

  // "US": a usage that replaces the picture code, or only its class letter.
  void usage(const std::string& text) {
    const char letter = text[2];
    static constexpr std::string_view kPictureLetters = "P9NBQUSKXV";
    if (!isBlank(std::string_view(text).substr(3)) && kPictureLetters.find(letter) != std::string_view::npos) {
      lk().set(PICTURE_CODE, text.substr(2, 7));
      lk().set(DATE_FORMAT, text.substr(2, 8));
    }
    Area picture = lk().bytes(PICTURE_CODE);
    if (letter == 'P')
      picture[0] = picture[0] == 'N' ? 'Q' : 'P';
    else if (letter == 'B' || letter == 'K' || letter == 'S' || letter == 'X' || letter == 'V')
      picture[0] = letter;
  }

  // The record that ends the loop is the next field of an ISPF screen: an
  // unnamed field without value followed by a deeper field stands for a
  // filler.
  void ispfFlags(const std::string& nextLevel) {
    if (!lk().is(TP_CONTEXT_WORD, "ISPF")) return;
    const bool unnamed = lk().blank(FLD_VALUE) || lk().is(FLD_VALUE, "FILLER");  // DATA-NAME
    if (!unnamed || nextLevel < "11" || !lk().blank(DATA_VALUE)) return;
    lk().set(ISPF_FILLER_FLAG_SW, 'Y');  // ISPF-FILLER-SW-1
    const std::string_view nextName = lk().text(JLGAD_TEXT.part(3, 30));
    if (isBlank(nextName) || equalsPadded(nextName, "FILLER")) lk().set(ISPF_FILLER_SW_2, 'Y');
  }

  // The TP word of the unit as VKRGX sets it ("CICS", "IMS"), or in the
  // form of the generation option ("CICS. ", "IMS.  ").
  bool cicsOrIms() const {
    for (std::string_view w : {"CICS", "IMS", "CICS.", "IMS."})
      if (lk().is(TP_CONTEXT_WORD, w)) return true;
    return false;
  }

  static std::size_t firstWordLength(const std::string& s) {
    const std::size_t blank = s.find(' ');
    return blank == std::string::npos ? s.size() : blank;
  }

  // The caller's field record again; its request key as it was.
  void finish() {
    lk().move(JLGAD_KEY, LOOKAHEAD_RECORD_KEY);
    lk().set(JLGAD_START_SW, '1');
    call("VKIO    GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    lk().move(JLGAD_KEY, LOOKAHEAD_KEY);
    returnCode_ = 0;
  }

  uint32_t indexNames_ = 0;  // IB names held for the current field
};

VRX_PROGRAM(VKR9D, VKR9D);

}  // namespace vrx
