// FIELD-ATTRIBUTE-STATEMENT: highlight ("H*", and "H?" from RH), cursor
// ("C*"), blink, lock and dark ("B*", "L*", "D*") of one or two screen
// fields, as MOVEs of the work area's attribute constants to the names the
// screen generators give each field; under ISPF the dialog's attribute and
// cursor-position fields. The codes that name no constant outside IDMS-DC
// write nothing there. Under IDMS-DC every code is a temporary MODIFY MAP
// of the field's map with its cursor or attribute line.
#include "translate/shared/attribute_statements.h"

#include <initializer_list>
#include <string>

#include "common/records.h"
#include "common/text.h"
#include "platform/loader/gen_program.h"
#include "translate/shared/statement_codes.h"

namespace vrx::shared {

namespace {

// The data-dictionary record's use code, as the class look-up left it.
const Field DICTIONARY_USE_CODE = JLGAR_RECORD.part(53, 1);
const Field SEARCH_STATUS = SEARCH_RESULT;

const Field HIGHLIGHT_SWITCH = VERIFY_OPTION_SW;
// The name VKIO "GTNAME" translates: the "@" reference in, the name out.
const Field GTNAME_WORK = JLGAR_KEY.part(2, 36);
const Field FIELD_EDIT_CLASS = LOOKUP_EDIT_TYPE;
const Field QUALIFY_SWITCH = W_QUALIFY_OFF_SW;
const Field ONLINE_PROGRAM_SWITCH = TP_PROGRAM_SW;

// "NAME(S)" split into the bare name and "(S)" (up to its first ")").
void splitSubscript(const std::string& field, std::string& name, std::string& subscript) {
  name = field.substr(0, 30);
  subscript.clear();
  const std::size_t open = name.find('(');
  if (open == std::string::npos) return;
  std::size_t i = open;
  for (; i < name.size() && subscript.size() < 24; ++i) {
    subscript += name[i];
    name[i] = ' ';
    if (subscript.back() == ')') break;
  }
}

}  // namespace

namespace {
const Field QUOTED_CHARACTER = SEPARATOR_LITERAL;  // alias QUOTED-X
const Field FIELD_E_NAME = SUFFIX_NAME_E;          // alias ERROR-FLAG-NAME

class FieldAttributes {
 public:
  FieldAttributes(StatementHost& host, bool generatorForm) : host(host), generatorForm(generatorForm) {}
  void run();

 private:
  std::string suffixedName(std::string_view name, std::string_view suffix);
  std::string joinedSubscript(std::string_view name, std::string_view subscript);
  void attributeMove(std::string_view source, std::string_view target);
  void idmsMap(const std::string& code);
  void putJoined(const std::string& line);
  StatementHost& host;
  const bool generatorForm;
};
}  // namespace

// A name and its suffix joined by the name service (NAME-WORK).
std::string FieldAttributes::suffixedName(std::string_view name, std::string_view suffix) {
  const GenLinkage& r = host.records();
  r.set(TEXT_WORK, padded(name.substr(0, std::min<std::size_t>(name.size(), 30)), 30) + std::string(suffix));
  host.callByName("VKRKX         ");
  return std::string(trimRight(r.text(TEXT_WORK.part(1, 50))));
}

// A name with its subscript behind it, blanks squeezed.
std::string FieldAttributes::joinedSubscript(std::string_view name, std::string_view subscript) {
  const GenLinkage& r = host.records();
  if (subscript.empty()) return std::string(name);
  r.set(TEXT_WORK, padded(name, 30) + padded(subscript, 30));
  host.callByName("VKRJX         ");
  return std::string(trimRight(r.text(TEXT_WORK.part(1, 50))));
}

void FieldAttributes::attributeMove(std::string_view source, std::string_view target) {
  const GenLinkage& r = host.records();
  r.set(TEMPLATE_LINE, r.is(SENTENCE_END, ".") ? "MOVE % TO ?." : "MOVE % TO ?");
  r.set(OPERAND_SLOT_1, source);
  r.set(OPERAND_SLOT_2, target);
  host.callByName("VKIO    PJLGAZ");
}

// A line image put with its blank runs closed up (the put-line request's
// join mode reads it from the work line).
void FieldAttributes::putJoined(const std::string& line) {
  const GenLinkage& r = host.records();
  r.set(TEXT_WORK, line);
  r.set(LINE_SOURCE_SW, 'J');  // alias PUT-LINE-MODE
  r.clear(OPERAND_SLOT_1);
  r.clear(OPERAND_SLOT_2);
  r.set(TEMPLATE_LINE, line);
  host.callByName("VKIO    PJLGAZ");
}

namespace {

// The attribute of a FOR DFLD line: keyword (11) and value (20), or one
// phrase over both; the value word is compared over the whole operand.
struct MapAttribute {
  bool found = true;
  std::string keyword, value;
};

MapAttribute mapAttribute(const std::string& code, std::string_view operand) {
  auto is = [&](std::initializer_list<std::string_view> words) {
    for (std::string_view w : words)
      if (equalsPadded(operand, w)) return true;
    return false;
  };
  const bool no = is({"NO", "N"});
  auto attributes = [](std::string_view word) { return MapAttribute{true, "ATTRIBUTES", std::string(word)}; };
  auto phrase = [](std::string_view words) { return MapAttribute{true, "", std::string(words)}; };
  if (code == "B*") return attributes(no ? "NOBLINK" : "BLINK");
  if (code == "R*") return attributes(no ? "NORMAL-VIDEO" : "REVERSE-VIDEO");
  if (code == "U*") return attributes(no ? "NOUNDERSCORE" : "UNDERSCORE");
  if (code == "K*") {
    static constexpr std::string_view kColours[][2] = {{"BLUE", "B"},      {"RED", "R"},       {"PINK", "P"},
                                                       {"GREEN", "G"},     {"TURQUOISE", "T"}, {"YELLOW", "Y"},
                                                       {"WHITE", "W"}};
    for (const auto& colour : kColours)
      if (is({colour[0], colour[1]})) return attributes(colour[0]);
    return attributes("NOCOLOR");
  }
  if (code == "S*") return attributes("SKIP");
  if (code == "P*") return attributes(no ? "UNPROTECTED" : "PROTECTED");
  if (code == "T*") return attributes(no ? "NOMDT" : "MDT");
  if (code == "D*") return attributes("DETECT");
  if (code == "A*") return attributes(no ? "NUMERIC" : "ALPHANUMERIC");
  if (code == "MF") return MapAttribute{true, "PAD", std::string(operand.substr(0, 20))};
  if (code == "BK") return phrase(no ? "NOBACKSCAN" : "BACKSCAN");
  if (code == "DA") return phrase(no ? "INPUT DATA IS NO" : "INPUT DATA IS YES");
  if (code == "DP" || code == "DZ") {
    // "DZ" takes the one-letter forms too.
    const bool letters = code == "DZ";
    if (no) return phrase("OUTPUT DATA IS NO");
    if (is({"ERASE"}) || (letters && is({"E"}))) return phrase("OUTPUT DATA IS ERASE");
    if (is({"ATTRIBUTE"}) || (letters && is({"A"}))) return phrase("OUTPUT DATA IS ATTRIBUTE");
    return phrase("OUTPUT DATA IS YES");
  }
  if (code == "J*") return phrase(is({"RIGHT", "R"}) ? "RIGHT JUSTIFY" : "LEFT JUSTIFY");
  if (code == "O*") return phrase(no ? "OPTIONAL" : "REQUIRED");
  return MapAttribute{false, "", ""};  // L* and codes of no map attribute
}

}  // namespace

// IDMS-DC: a temporary MODIFY MAP of the map that holds the field (the
// field's first five characters; for C* and H* an "@" reference is
// translated first), then the cursor line, the intensity line of H* or the
// FOR DFLD line of the attribute. Each line carries the sentence end.
void FieldAttributes::idmsMap(const std::string& code) {
  const GenLinkage& r = host.records();
  const std::string field(r.text(OPERAND_1_COPY.part(1, 30)));  // alias SAVED-OPERAND-1
  const std::string operand(r.text(OPERAND_2_COPY.part(1, 30)));
  const char end = r.is(SENTENCE_END, ".") ? '.' : ' ';
  const MapAttribute attribute = mapAttribute(code, operand);
  if (code != "C*" && code != "H*" && !attribute.found) {
    // A code that names no map attribute (L*): lost without a word otherwise.
    writeForcedError(r, statementNotForKindError(code), [this](std::string_view name) { host.callByName(name); });
    return;
  }
  std::string map = field.substr(0, 5);
  if ((code == "C*" || code == "H*") && field[0] == '@') {
    r.set(GTNAME_WORK, field + std::string(6, ' '));
    host.callByName("VKIO    GTNAME");
    map = std::string(r.text(GTNAME_WORK.part(1, 5)));
  }
  if (code == "H*") {
    const std::string_view word = equalsPadded(operand, "DARK") || equalsPadded(operand, "D")     ? "DARK"
                                  : equalsPadded(operand, "NORMAL") || equalsPadded(operand, "N") ? "DISPLAY"
                                                                                                   : "BRIGHT";
    r.clear(OPERAND_SLOT_2);
    r.set(OPERAND_SLOT_1, trimRight(map));
    r.set(TEMPLATE_LINE, "MODIFY MAP % TEMPORARY");
    host.callByName("VKIO    PJLGAZ");
    r.set(OPERAND_SLOT_1, trimRight(field));
    r.set(OPERAND_SLOT_2, word);
    r.set(TEMPLATE_LINE, end == '.' ? "  FOR DFLD % ATTRIBUTES ?." : "  FOR DFLD % ATTRIBUTES ?");
    host.callByName("VKIO    PJLGAZ");
    return;
  }
  putJoined(padded("MODIFY MAP " + padded(map, 5) + " TEMPORARY", 56));
  if (code == "C*") {
    putJoined("     CURSOR AT DFLD " + padded(field, 30) + end);
    return;
  }
  // The phrase rows fill the keyword and value slots together; the
  // sentence end keeps its own position after them. A blank stands
  // between the field and the keyword: a name of the slot's full 30
  // characters would run into it.
  const std::string slots =
      attribute.keyword.empty() ? padded(attribute.value, 31) : padded(attribute.keyword, 11) + padded(attribute.value, 20);
  putJoined("     FOR DFLD " + padded(field, 30) + " " + slots + end);
}

void FieldAttributes::run() {
  const GenLinkage& r = host.records();
  if (r.is(STATEMENT_CODE, "H?")) {
    r.set(STATEMENT_CODE, "H*");
    // The statement generator reads the switch as its tally mode ("Y": only
    // the tally), the translator as its highlight switch ("Y": highlight).
    if (r.is(HIGHLIGHT_SWITCH, "Y") == generatorForm) {
      r.set(STATEMENT_LINE, r.is(DIALECT_OPTION, "COBOL-II.") ? "MZWNAME-TALLY" : "MZTALLY");
      host.translateStatement();
      // The reason goes with the statement: kept, the next screen-field
      // statement reported it against its own field.
      r.clear(QUOTED_OPERAND);
      return;
    }
  }
  const std::string code(r.text(STATEMENT_CODE));
  const std::string w(trimRight(r.text(WNAME_PREFIX)));
  // The names the length of its own: every name service here works on the
  // whole work line.
  const long long keptLength = r.num(SQUEEZE_LIMIT);
  r.setNum(SQUEEZE_LIMIT, 150);
  for (const Field& operand : {BASE_NAME_BLOCK, OPERAND_2})
    if (r.is(operand, "IT")) r.move(operand, IT_NAME);  // alias IT-REFERENCE-NAME
  const bool nested = !r.is(CONDITION_DEPTH, "00");   // alias NESTING-LEVEL
  if (nested) {
    r.move(SAVED_SENTENCE_END, SENTENCE_END);
    r.clear(SENTENCE_END);
  }
  r.move(OPERAND_1_COPY, BASE_NAME_BLOCK.part(1, 30));  // alias SAVED-OPERAND-1
  r.move(OPERAND_2_COPY, OPERAND_2.part(1, 30));        // alias SAVED-OPERAND-2
  const std::string secondField(trimRight(r.text(OPERAND_2.part(1, 30))));
  const bool ispf = r.is(TP_MONITOR_OPTION, "ISPF. ");
  const bool ims = r.is(TP_MONITOR_OPTION, "IMS.");
  const bool idms = r.is(TP_MONITOR_OPTION, "IDMS. ");
  // A batch program has no screen: no field of it has the cursor, length
  // or attribute item these codes move to, nor the constants they move.
  const bool batch = !r.is(ONLINE_PROGRAM_SWITCH, "X");
  const bool moveCode = code == "H*" || code == "C*" || code == "B*" || code == "L*" || code == "D*";
  if (idms) {
    idmsMap(code);
  } else if (batch && moveCode) {
    const std::string what = code + " " + std::string(trimRight(r.text(OPERAND_1_COPY))) + ": NO SCREEN FIELD IN A BATCH PROGRAM";
    writeForcedError(r, what, [this](std::string_view name) { host.callByName(name); });
    r.clear(QUOTED_OPERAND);
  } else if (!moveCode) {
    // The map codes name no attribute outside IDMS-DC: the statement would
    // be lost without a word.
    writeForcedError(r, statementNotForKindError(code), [this](std::string_view name) { host.callByName(name); });
  } else if (!((code == "L*" || code == "D*") && generatorForm && ims)) {
    // Each field on its own pass, with its own names.
    std::string field(trimRight(r.text(BASE_NAME_BLOCK.part(1, 30))));
    for (int pass = 0; pass < 2 && !field.empty(); ++pass) {
      r.set(TEXT_WORK, padded(field, 40));
      host.callByName("VKWWX2        ");
      const std::string lengthName(trimRight(r.text(SUFFIX_NAME_L)));
      const std::string attributeName(trimRight(r.text(SUFFIX_NAME_F)));
      std::string value;
      if (code == "H*") {
        r.set(LOOKUP_NAME, field);
        host.callByName("VKWUX1        ");
        if (r.is(FIELD_EDIT_CLASS, "E")) {
          const bool off = r.blank(QUALIFY_SWITCH);
          r.set(QUALIFY_SWITCH, off ? 'X' : ' ');
          host.callByName("VKWUX1        ");
          r.set(QUALIFY_SWITCH, off ? ' ' : 'X');
        }
        const char use = r.ch(DICTIONARY_USE_CODE);
        if (!ispf && use != 'E' && use != 'X' && use != 'W') attributeMove(w + "-IC", lengthName);
        const std::string editClass(r.text(FIELD_EDIT_CLASS));
        r.set(SEARCH_KEY, editClass + " ");
        host.callByName("VKW1SRCH      ");
        const std::string klass(trimRight(editClass));
        const bool numeric = klass == "AMT" || klass == "CNT" || klass == "WGT" || klass == "ZIP" || klass == "PCT";
        value = (editClass[0] != 'X' && editClass[0] != 'E' && (!r.blank(SEARCH_STATUS) || numeric))
                    ? w + "-HIGHLIGHT-N"
                    : w + "-HIGHLIGHT";
      }
      std::string name, subscript;
      splitSubscript(padded(field, 30), name, subscript);
      r.set(OPERAND_1_COPY, trimRight(name));
      if (ispf) {
        if (code == "H*") attributeMove(w + "-HIGHLIGHT", joinedSubscript(suffixedName(name, "-F"), subscript));
        if (code == "H*" || code == "C*") {
          r.set(BASE_NAME_BLOCK, joinedSubscript(suffixedName(name, "-P"), subscript));
          r.set(OPERAND_2, w + "-ISPF-CPOS");
          host.callByName("VKV1          ");
        }
      } else {
        if (code == "C*") value = w + "-IC";
        if (code == "B*") value = w + "-BLINK";
        if (code == "L*") value = w + "-LOCK";
        if (code == "D*") value = w + "-DARK";
        r.set(PREPARED_OPERAND_3, value);
        attributeMove(value, code == "C*" ? lengthName : attributeName);
      }
      field = pass == 0 ? secondField : std::string();
    }
  }
  // Outside IDMS the map codes name no attribute: nothing is written.
  // Under IDMS-DC the map request is all: no error list is kept there.
  if (!idms && !r.blank(QUOTED_OPERAND)) {
    r.set(TEXT_WORK, r.text(OPERAND_1_COPY));
    r.set(ENCLOSE_PAIR, "\"\"");
    host.callByName("VKRK4         ");
    r.set(BASE_NAME_BLOCK, trimRight(r.text(TEXT_WORK.part(1, 45))));
    r.set(OPERAND_2, w + "-ALL-ERROR-FIELD");
    host.callByName("VKV1          ");
    r.move(BASE_NAME_BLOCK, QUOTED_OPERAND);
    r.set(OPERAND_2, w + "-ALL-ERROR-REASON");
    host.callByName("VKV1          ");
    r.set(BASE_NAME_BLOCK, suffixedName("G-ALL-ERRORS-", r.text(CNAME_PREFIX)));
    r.clear(OPERAND_2);
    host.callByName("VKV8          ");
    r.clear(QUOTED_OPERAND);
  }
  r.setNum(SQUEEZE_LIMIT, keptLength);
  if (nested && r.is(SAVED_SENTENCE_END, ".")) {
    r.set(SENTENCE_END, '.');
    host.callByName("VKWXX         ");
  }
}


void fieldAttribute(StatementHost& host, bool generatorForm) {
  FieldAttributes(host, generatorForm).run();
}

void markFieldInError(StatementHost& host, bool generatorForm) {
  const GenLinkage& r = host.records();
  // A literal second operand is the message text of the error report.
  const char first = r.ch(OPERAND_2);
  if (first == '"' || first == '\'' || first == '!') {
    r.move(QUOTED_OPERAND, OPERAND_2.part(1, 30));  // alias ERROR-TEXT
    r.clear(OPERAND_2);
  } else {
    r.clear(QUOTED_OPERAND);
  }
  r.move(RH_FIELD, BASE_NAME_BLOCK.part(1, 30));  // alias ERROR-ITEM
  r.move(RH_OPERAND_2, OPERAND_2.part(1, 30));
  const std::string w(trimRight(r.text(WNAME_PREFIX)));
  auto verb = [&](std::string_view program, std::string_view one, std::string_view two) {
    r.clear(OPERAND_SLOT_1);
    r.clear(OPERAND_SLOT_2);
    r.set(BASE_NAME_BLOCK, one);
    r.set(OPERAND_2, two);
    host.callByName(padded(program, 14));
  };
  r.move(SAVED_SENTENCE_END, SENTENCE_END);
  if (!r.is(CONDITION_DEPTH, "00")) r.clear(SENTENCE_END);
  // QUOTED-X shares its middle character with the date separator.
  r.set(QUOTED_CHARACTER.part(2, 1), 'X');
  verb("VKV1", r.text(QUOTED_CHARACTER), w + "-TPXX-ANY-ERROR");
  r.set(TEXT_WORK, r.text(RH_FIELD));  // alias NAME-WORK
  host.callByName("VKWWX2        ");
  verb("VKV1", "!X!", r.text(FIELD_E_NAME).substr(0, 40));
  verb("VKV2", "+1", w + "-VERIFY-COUNT");
  r.move(SENTENCE_END, SAVED_SENTENCE_END);
  // Then the field highlighted and the error reported ("H?").
  r.move(BASE_NAME_BLOCK, RH_FIELD);
  r.move(OPERAND_2, RH_OPERAND_2);
  r.set(STATEMENT_LINE, "H?");
  r.move(STATEMENT_OPERAND_1, RH_FIELD);
  r.move(STATEMENT_OPERAND_2, RH_OPERAND_2);
  fieldAttribute(host, generatorForm);
}
}  // namespace vrx::shared
