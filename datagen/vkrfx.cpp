// VKRFX: the design-line decoder. It turns one 66-character design line of
// a record layout or data-definition member (DESIGN-RECORD-DATA) into the
// fields of the current data item: level, name (FILLER for an unnamed
// item), picture code, picture text, VALUE text, OCCURS count, clause kind
// and the message-field marks. A plain VALUE word becomes a PICTURE. It
// writes the "9W" verbatim lines of kind "M" records and the "8C" text
// lines itself, except the FD/SD text of a file of fixed or undefined
// format, which it hands back in FD-ENTRY-TEXT.
#include <algorithm>
#include <array>
#include <string>

#include "datagen/fields.h"
#include "platform/loader/gen_program.h"

namespace vrx {

using namespace datagen;

namespace {

// The columns of the decoded line (positions within the line).
constexpr Field LINE = DESIGN_LINE_WORK;
constexpr Field LINE_CODE = LINE.part(1, 2);
constexpr Field LINE_NAME = LINE.part(3, 30);
constexpr Field LINE_BODY = LINE.part(3, 64);
constexpr Field LINE_PICTURE_CODE = LINE.part(33, 7);
constexpr Field LINE_DECIMALS = LINE.part(37, 2);
constexpr Field LINE_ATTRIBUTES = LINE.part(40, 8);
constexpr Field LINE_MARKER = LINE.part(47, 1);
constexpr Field LINE_CLAUSE_CODE = LINE.part(48, 2);
constexpr Field LINE_TP_CLAUSE = LINE.part(48, 11);
constexpr Field LINE_GROUP_REPEAT = LINE.part(55, 4);
constexpr Field LINE_CLAUSE = LINE.part(48, 17);
constexpr Field LINE_CLAUSE_TEXT = LINE.part(50, 17);

constexpr std::array<std::string_view, 11> kFigurative{"ZERO",       "ZEROS",      "ZEROES",      "SPACE",
                                                       "SPACES",     "HIGH-VALUE", "HIGH-VALUES", "LOW-VALUE",
                                                       "LOW-VALUES", "QUOTE",      "QUOTES"};
constexpr std::array<std::string_view, 10> kContinuationCodes{"VA", "PI", "OC", "RE", "RO",
                                                              "US", "VH", "VU", "VD", "OD"};

bool digit(char c) { return c >= '0' && c <= '9'; }
// Whether the first two characters (all there are, when fewer) are digits:
// asked of every line, so in place.
bool twoDigits(std::string_view s) {
  if (s.size() < 2) return !s.empty() && digit(s[0]);
  return digit(s[0]) && digit(s[1]);
}
// The continuation codes as a set of the two-character codes.
constexpr std::array<bool, 65536> kContinuation = [] {
  std::array<bool, 65536> set{};
  for (std::string_view c : kContinuationCodes)
    set[static_cast<std::size_t>(static_cast<unsigned char>(c[0])) << 8 | static_cast<unsigned char>(c[1])] = true;
  return set;
}();

// A VALUE text that stays a VALUE: a figurative constant, ALL, a literal,
// a number or a message mark. A literal may open with "!", the program's
// quote as a VALUE text writes it (VA!S!): taken for a picture it gave
// PIC 'S', which no compiler takes.
bool staysValue(std::string_view text) {
  const std::string_view head = text.substr(0, 15);
  for (std::string_view w : kFigurative)
    if (equalsPadded(head, w)) return true;
  if (head.substr(0, 3) == "ALL") return true;
  if (std::string_view("\" '!+-@.0123456789").find(head[0]) != std::string_view::npos) return true;
  const std::string_view two = head.substr(0, 2);
  return two == "D*" || two == "E*" || two == "Y*" || two == "Z*";
}

// The type code of a report field that gives an edit picture and no type
// code: its hold copy in the print area is declared from the type alone. An
// alphanumeric picture (X, A, 9, B, 0, /, at least one X or A) is X of its
// size; any other is a number of the picture's digit positions (9, Z, *,
// and a floating +, - or $ string less its first symbol) before and after
// its point, signed when the picture shows a sign. Empty: none to be had.
std::string typeFromPicture(std::string_view text) {
  std::string picture;
  for (std::size_t i = 0; i < text.size() && text[i] != ' '; ++i) {
    if (text[i] == '(' && !picture.empty()) {
      const std::size_t close = text.find(')', i);
      if (close == std::string_view::npos) return {};
      const std::string_view count = text.substr(i + 1, close - i - 1);
      if (count.empty() || count.size() > 3 || !allDigits(count)) return {};
      picture.append(static_cast<std::size_t>(std::stoi(std::string(count))) - 1, picture.back());
      i = close;
      continue;
    }
    picture += text[i];
  }
  if (picture.empty() || picture.size() > 999) return {};
  auto three = [](std::size_t n) {
    std::string d = std::to_string(n);
    return std::string(3 - d.size(), '0') + d;
  };
  if (picture.find_first_not_of("XA9B0/") == std::string::npos && picture.find_first_of("XA") != std::string::npos)
    return "X" + three(picture.size()) + "   ";
  const bool sign = picture.find_first_of("+-S") != std::string::npos || picture.find("CR") != std::string::npos ||
                    picture.find("DB") != std::string::npos;
  const std::size_t point = picture.find_first_of(".V");
  auto digits = [](std::string_view part) {
    std::size_t n = 0;
    for (char c : part)
      if (c == '9' || c == 'Z' || c == '*') ++n;
    for (char floating : {'+', '-', '$'}) {
      const auto count = static_cast<std::size_t>(std::count(part.begin(), part.end(), floating));
      if (count > 1) n += count - 1;
    }
    return n;
  };
  const std::string_view all(picture);
  const std::size_t whole = digits(all.substr(0, point));
  const std::size_t decimals = point == std::string::npos ? 0 : digits(all.substr(point + 1));
  if (whole + decimals == 0 || whole + decimals > 18) return {};
  return std::string(1, sign ? '9' : 'N') + three(whole) + three(decimals).substr(1) + " ";
}

}  // namespace

class VKRFX final : public GenProgram {
 protected:
  void run() override {
    lk().move(LINE, DESIGN_RECORD_DATA);
    // The line's code as it came: the steps below may blank it in the line.
    const std::string_view line = lk().text(LINE_CODE);
    const char codeChars[2] = {line[0], line[1]};
    const std::string_view code(codeChars, 2);
    if (code == "**" || code == "* ")
      lk().move(FD_ENTRY_TEXT, LINE);
    else
      lk().clear(FD_ENTRY_TEXT);
    lk().clear(INCLUDE_LINE_TEXT);  // ITEM-RECORD-TEXT

    const bool fdText = code == "8C" && (lk().is(XREF_USAGE_WORD, "FD") || lk().is(XREF_USAGE_WORD, "SD")) &&
                        !lk().is(RECORD_FORMAT, "V");
    if (fdText) {
      lk().move(FD_ENTRY_TEXT, LINE);
    } else {
      if (code == "9W" || code == "8C") lk().move(INCLUDE_LINE_TEXT, LINE);
      if ((code == "9W" && lk().is(DESIGN_RECORD_KIND, "M")) ||
          (code == "8C" && lk().blank(FD_TEXT_SUPPRESS_SW)))
        textLine();
    }

    const bool level = twoDigits(code);
    if (level && lk().is(DESIGN_RECORD_KIND, "M") && lk().blank(LINE_BODY)) {
      lk().clear(LINE_CODE);
      return;
    }
    if (level && lk().blank(LINE_NAME)) lk().set(LINE_NAME, "FILLER");
    valueVariant();
    itemFields(code);
    clauseFields();
    messageKind();
    // A report field that gives only its edit picture takes the type the
    // picture shows: its hold copy, declared from the type alone, would
    // have no PICTURE.
    if (code == "B " && lk().blank(ITEM_PICTURE_CODE) && lk().is(ITEM_CLAUSE_KIND, "PI") &&
        !lk().blank(ITEM_PICTURE_TEXT)) {
      const std::string type = typeFromPicture(lk().text(ITEM_PICTURE_TEXT));
      if (!type.empty()) {
        lk().set(ITEM_PICTURE_CODE, type);
        lk().set(PICTURE_CODE_WORK, type);
      }
    }
  }

 private:
  // The text of an "8C" or "9W" line from column 8, and a period line when
  // it is the text that closes an FD entry.
  void textLine() {
    const std::string text(lk().text(LINE_BODY));
    lk().set(TEMPLATE_LINE, text);
    lk().set(TV_RECORD_SW, 'Y');  // TV-SW-2
    call("VKIO    PJLGAZ");
    if (lk().is(LAST_FD_TEXT_LINE, text)) {
      lk().set(TEMPLATE_LINE, ".");
      lk().clear(LAST_FD_TEXT_LINE);
      lk().set(TV_RECORD_SW, 'Y');
      call("VKIO    PJLGAZ");
    }
  }

  void valueVariant() {
    lk().clear(FIELD_KIND);
    const std::string_view clause = lk().text(LINE_CLAUSE_CODE);
    char kind = clause == "VH" ? 'H' : clause == "VU" ? 'U' : clause == "VD" ? 'D' : ' ';
    if (kind == ' ') return;
    lk().set(FIELD_KIND, kind);
    lk().set(LINE_CLAUSE_CODE, "VA");
  }

  // Every line of a layout and every design statement passes here: the
  // code is compared by its two characters.
  void itemFields(std::string_view code) {
    lk().set(ITEM_LEVEL, code);
    const bool continuation =
        kContinuation[static_cast<std::size_t>(static_cast<unsigned char>(code[0])) << 8 |
                      static_cast<unsigned char>(code[1])];
    lk().set(ITEM_SKIP_SW, continuation ? 'X' : ' ');
    lk().move(ITEM_NAME, LINE_NAME);
    const std::string_view name = lk().text(ITEM_NAME);
    lk().setNum(NAME_LENGTH, static_cast<long long>(trimRight(name).size()));
    lk().move(ITEM_PICTURE_CODE, LINE_PICTURE_CODE);
    lk().move(MESSAGE_FIELD_MARK, LINE_MARKER);
    if (lk().is(ITEM_LEVEL, "1") && name[0] == 'A' && !lk().blank(LINE_DECIMALS) &&
        lk().is(REPORT_CONTROL_NUMBER, "01"))
      lk().move(REPORT_CONTROL_NUMBER, LINE_DECIMALS);
    lk().move(SLOT_QUALIFIER_WORK, LINE_ATTRIBUTES);  // LINE-ATTRIBUTE-WORK
    if (code == "10" && oneOfPadded(lk().text(TP_MONITOR), {"CICS", "IMS", "IDMSDC"})) {
      lk().move(SLOT_SUFFIX, LINE_TP_CLAUSE);  // TP-CLAUSE-WORK
      if (!lk().blank(LINE_GROUP_REPEAT)) lk().move(GROUP_REPEAT.part(1, 4), LINE_GROUP_REPEAT);
    }
  }

  void clauseFields() {
    lk().move(ITEM_CLAUSE_KIND, LINE_CLAUSE_CODE);
    lk().move(CLAUSE_WORK, LINE_CLAUSE);
    const std::string_view text = lk().text(LINE_CLAUSE_TEXT);
    lk().set(DOMAIN_FIELD_SW, text.substr(0, 1));  // DOMAIN-CLASS-FLAG
    lk().set(NUMBER_WORK_2, text.substr(0, 2));
    lk().set(ATTRIBUTE_TEST_FIELD, text.substr(0, 3));  // CLAUSE-TEXT-HEAD
    if (lk().is(ITEM_CLAUSE_KIND, "VA") && !staysValue(text)) {
      lk().set(LINE_CLAUSE_CODE, "PI");
      lk().set(ITEM_CLAUSE_KIND, "PI");
    }
    lk().set(PICTURE_CODE_WORK, lk().text(LINE_PICTURE_CODE));

    for (const Field& f : {ITEM_PICTURE_TEXT, ITEM_VALUE_TEXT, ITEM_OCCURS_COUNT, ITEM_DEPENDING_NAME})
      lk().clear(f);
    const std::string_view kind = lk().text(ITEM_CLAUSE_KIND);
    if (kind == "PI" || twoDigits(kind) || kind == "  ")
      lk().set(ITEM_PICTURE_TEXT, text);
    else if (kind[0] == 'V')
      lk().set(ITEM_VALUE_TEXT, text);
    else if (kind == "OC" || kind == "RO")
      lk().set(ITEM_OCCURS_COUNT, text.substr(0, 5));
  }

  void messageKind() {
    lk().clear(FIELD_MESSAGE_KIND);
    const char marker = lk().ch(MESSAGE_FIELD_MARK);
    if (marker == 'W' || marker == 'E' || marker == 'X') {
      const bool tpOption = oneOfPadded(lk().text(TP_OPTION), {"CICS.", "IMS.", "ISPF.", "IDMS."});
      if (marker == 'W')
        lk().set(FIELD_MESSAGE_KIND, tpOption ? "W*" : "E*");
      else
        lk().set(FIELD_MESSAGE_KIND, tpOption ? "E*" : "EC");
    }
    // Every mark is a letter and "*": a value whose second character is no
    // "*" holds none (most lines, every statement).
    const bool marked = lk().text(ITEM_VALUE_TEXT)[1] == '*';
    if (marked) {
      for (std::string_view mark : {"D*", "E*", "C*", "W*"}) {
        if (!lk().is(ITEM_VALUE_TEXT, mark)) continue;
        lk().set(FIELD_MESSAGE_KIND, mark);
        lk().clear(ITEM_VALUE_TEXT);
      }
    }
    lk().clear(NINES_EDIT_SW);
    if (!marked) return;
    if (lk().is(ITEM_VALUE_TEXT, "Y*")) {
      lk().set(FIELD_MESSAGE_KIND, "E*");
      lk().set(NINES_EDIT_SW, 'X');
      lk().clear(ITEM_VALUE_TEXT);
    } else if (lk().is(ITEM_VALUE_TEXT, "Z*")) {
      lk().set(NINES_EDIT_SW, 'X');
      lk().clear(ITEM_VALUE_TEXT);
    }
  }
};

VRX_PROGRAM(VKRFX, VKRFX);

}  // namespace vrx
