// Shared ground of the report generators (VKS1, VKS1A, VKS2, VKU2): their
// names for catalogue fields that other programs own, and the request steps
// they all use to hand statements to the statement generator VKVXY and
// catalogue blocks to VKX7.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx::reports {

// The layout line as VKRFX decodes it.
inline constexpr Field FIELD_LEVEL = ITEM_LEVEL;
inline constexpr Field FIELD_NAME = FLD_VALUE;
inline constexpr Field FIELD_EDIT_CODE = MESSAGE_FIELD_MARK;
inline constexpr Field FIELD_EDIT_TYPE = FIELD_CLASS_WORD;
// The field's class, the picture code's first character: the reports'
// move and clear steps test it (the screens' edit code is FIELD_EDIT_CODE).
inline constexpr Field FIELD_CLASS = FIELD_CLASS_WORD.part(1, 1);

// Report names set by VKRHX.
inline constexpr Field E_CLASS_PREFIX = ENAME_PREFIX;
inline constexpr Field F_CLASS_PREFIX = FNAME_PREFIX;
inline constexpr Field H_CLASS_PREFIX = HNAME_PREFIX;
inline constexpr Field REPORT_UNIT_NAME = RNAME_PREFIX;

// Work fields shared with other generators.
inline constexpr Field CURRENT_LINE_TYPE = FIELD_SUFFIX.part(2, 1);
inline constexpr Field FIRST_LINE_SW = FIELD_SUFFIX.part(3, 1);
inline constexpr Field LEVEL_DIGIT = LEVEL_WORD.part(2, 1);
inline constexpr Field LEVEL_INDEX = TRAN_COUNT_DIGIT;
inline constexpr Field EDITED_FIELD_SW = DOMAIN_FIELD_SW;
inline constexpr Field LINE_POSITION = LAYOUT_LENGTH;
inline constexpr Field ALIGN_TIMES = REPORT_CONTROL_NUMBER;
inline constexpr Field REPORT_FIELD_NAME = HOLD_FIELD_MARK;
inline constexpr Field NAME_MODE_SW = W_QUALIFY_OFF_SW;
inline constexpr Field REPORT_LINE_KIND = SCREEN_TEXT_SW;
inline constexpr Field DESIGN_EXIT_SW = GENERATION_MODE;
inline constexpr Field GEN_REQUEST_CODE = MEMBER_NAME;
inline constexpr Field GEN_REQUEST_WORD = MEMBER_WORDS;
inline constexpr Field ERROR_DISPLAY_SW = JLKXX_CALL_COPY;
inline constexpr Field LEVEL_SEGMENT = PROGRAM_PREFIX_COPY;
inline constexpr Field CLOSE_SAVED_KEY = SAVED_JLGAD_START_KEY;
inline constexpr Field COMPONENT_1_EDIT = DOMAIN_PICTURE_CODE;
inline constexpr Field CONVERSION_LITERAL = SEPARATOR_LITERAL;  // VKWUX's answer: the conversion
inline constexpr Field CONVERSION_SW = SEPARATOR_LITERAL.part(2, 1);
inline constexpr Field COMPONENT_EDIT_WORK = W_QUALIFY_SAVE;
inline constexpr Field IF_NEST_LEVEL = CONDITION_DEPTH;
inline constexpr Field ELSE_NEST_COUNT = CONDITION_DEPTH_2;
inline constexpr Field INDENT_LEVEL = LINE_AREA_CODE;
inline constexpr Field NAME_REG_PREFIX = RECORD_PREFIX;
inline constexpr Field NAME_REG_NAME = RECORD_NAME;
inline constexpr Field NAME_REG_PREFIX_2 = SECOND_PREFIX;
inline constexpr Field NAME_REG_NAME_2 = SECOND_NAME;

inline std::string trimmed(std::string_view s) { return std::string(trimRight(s)); }

inline bool oneOf(std::string_view value, std::initializer_list<std::string_view> list) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The request steps of the report generators.
class ReportProgram : public GenProgram {
 protected:
  std::string str(const Field& f) const { return std::string(lk().text(f)); }

  // STATEMENT-REQUEST := the literal, with operand 2 from position 33 when
  // given; call VKVXY.
  void request(std::string_view literal, std::string_view second = {});
  // The same as a sentence: SENTENCE-END ".", the request, then "ES".
  void requestEnded(std::string_view literal, std::string_view second = {});
  // The request in place sent with SENTENCE-END ".", followed by "ES".
  void endSentence();
  // A template request: TEMPLATE-LINE with its operand slots; VKVXY fills
  // it. The slots are blank afterwards.
  void templateRequest(std::string_view templ, std::string_view slot1, std::string_view second = {});
  // Queue one request in the first free entry of PENDING-STATEMENTS.
  void pend(std::string_view literal, std::string_view second = {});
  // The pending comment when asked, then the queued requests in order up to
  // the first blank one; all ten entries blank afterwards.
  void flush();
  // GEN-REQUEST-CODE := code; call VKX7.
  void block(std::string_view code);
  // A name template filled by VKRK5 (VKRK5A when slot 2 is given).
  std::string filled(std::string_view templ, std::string_view slot1, std::string_view slot2 = {});
  // NAME joined to SUFFIX by VKRKX (first 30 characters).
  std::string suffixed(std::string_view name, std::string_view suffix);
  void clearSlots();
};

}  // namespace vrx::reports
