// The DB2 table declaration of a table-view unit: the explain table when
// EXPLAIN is asked for, the comment block naming the table or view and its
// DDL type, and the EXEC SQL DECLARE ... TABLE statement with the column
// list taken from the unit's item lines.
#include <algorithm>

#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

namespace {

// The characters of a text up to its first blank.
std::string upToBlank(std::string_view text) {
  const std::size_t end = text.find(' ');
  return std::string(text.substr(0, end));
}

// The request key on the design lines of `kind` and `name`, sequence zero.
void designKey(const GenLinkage& lk, std::string_view kind, std::string_view name) {
  lk.set(JLJAD_KEY_KIND, kind);
  lk.set(JLJAD_KEY_NAME, name);
  lk.setNum(keySequence(JLGAD_KEY), 0);
}

// The same key on the first line of type `type`, for GJLGAD.
void readFirst(const GenLinkage& lk, std::string_view kind, std::string_view name, std::string_view type) {
  designKey(lk, kind, name);
  lk.set(JLJAD_KEY_TYPE, type);
  lk.set(JLGAD_START_SW, '1');
}

}  // namespace

// The unit's design lines stand under class "L", or, for a unit whose
// layout stands under another class (the unit start takes the first of
// G, I, K, L that holds one), under that class: read under "L" alone, such
// a unit's table had no name, creator or DDL type of its own and was
// declared with no columns, which is no SQL.
std::string VKR8::tableUnitKind(std::string_view prefix) {
  for (const char* kind : {"L", "G", "I", "K"}) {
    readFirst(lk(), kind, prefix, "X3");
    callVkio("GJLGAD");
    if (lk().blank(JLGAD_FOUND_SW)) return kind;
  }
  return "L";
}

void VKR8::declareDb2Table() {
  lk().set(FD_TEXT_SUPPRESS_SW, 'X');
  lk().clear(SQL_QUALIFIER_WORD);  // SQL-CREATOR
  const std::string prefix(lk().text(PROGRAM_PREFIX));
  const std::string unitKind = tableUnitKind(prefix);

  // The creator of the unit's tables: the unit's "T1" line, else the
  // program's.
  designKey(lk(), unitKind, prefix);
  if (firstRecord("T1") && !lk().blank(DESIGN_RECORD_DATA.part(33, 34)))
    lk().set(SQL_QUALIFIER_WORD, lk().text(DESIGN_RECORD_DATA).substr(32, 9));
  if (lk().blank(SQL_QUALIFIER_WORD)) {
    designKey(lk(), "M", lk().text(PROGRAM_NAME));
    if (firstRecord("T1") && !lk().blank(DESIGN_RECORD_DATA.part(33, 34)))
      lk().set(SQL_QUALIFIER_WORD, lk().text(DESIGN_RECORD_DATA).substr(32, 9));
  }
  const std::string creator = upToBlank(lk().text(SQL_QUALIFIER_WORD));

  if (lk().is(EXPLAIN_OPTION, "EXPLAIN")) {
    lk().clear(TV_SW_1);
    lk().set(SQL_TABLE_NAME, creator.empty() ? std::string("PLAN_TABLE") : creator + ".PLAN_TABLE");
    lk().set(COMMENT_LINE_1, "TARVO EXPLAIN TABLE DECLARE");
    call("VKT1A");
    lk().set(OUTPUT_INDENT, '3');
    lk().set(TEMPLATE_LINE, "  EXEC SQL");
    callVkio("PJLGAZ");
    lk().set(OUTPUT_INDENT, '4');
    lk().move(OPERAND_SLOT_1, SQL_TABLE_NAME);
    lk().set(TEMPLATE_LINE, "DECLARE % TABLE");
    callVkio("PJLGAZ");
    lk().set(OPERAND_SLOT_1, "CREATE");
    lk().move(OPERAND_SLOT_2, SQL_TABLE_NAME);
    lk().set(TEMPLATE_LINE, "% TABLE ?");
    call("VKRK5A");
    lk().set(TV_SW_1, 'Y');
    expandMember("XP646", "VKX7");
    lk().clear(TV_SW_1);
    lk().set(TEMPLATE_LINE, "  END-EXEC.");
    lk().set(OUTPUT_INDENT, '3');
    callVkio("PJLGAZ");
    lk().clear(TV_RECORD_SW);  // TV-SW-2
    lk().clear(TV_SW_1);
  }

  lk().clear(SQL_TABLE_NAME);
  lk().clear(SQL_OBJECT_TYPE);
  // The object type and the table's name from the unit's "R2" line.
  readFirst(lk(), unitKind, prefix, "R2");
  callVkio("GJLGAD");
  const std::string defaultName = std::string(trimRight(prefix)) + "_TBL";
  if (!lk().blank(JLGAD_FOUND_SW)) {
    lk().set(SQL_OBJECT_TYPE, "TABLE");
    lk().set(SQL_TABLE_NAME, defaultName);
  } else {
    lk().set(SQL_OBJECT_TYPE, lk().text(DESIGN_RECORD_DATA).substr(0, 5));
    // An ad hoc unit declares the tables it lists itself.
    if (lk().is(SQL_OBJECT_TYPE, "ADHOC")) {
      lk().clear(FD_TEXT_SUPPRESS_SW);
      return;
    }
    if (!lk().is(SQL_OBJECT_TYPE, "TABLE") && !lk().is(SQL_OBJECT_TYPE, "VIEW"))
      lk().set(SQL_OBJECT_TYPE, "TABLE");
    if (lk().blank(DESIGN_RECORD_DATA.part(33, 34)))
      lk().set(SQL_TABLE_NAME, defaultName);
    else
      lk().set(SQL_TABLE_NAME, lk().text(DESIGN_RECORD_DATA).substr(32, 30));
  }
  if (!creator.empty()) {
    const std::string qualified = creator + "." + upToBlank(lk().text(SQL_TABLE_NAME));
    lk().set(SQL_QUALIFIED_NAME, qualified.substr(0, 30));
    lk().move(SQL_TABLE_NAME, SQL_QUALIFIED_NAME);
  } else {
    lk().clear(SQL_QUALIFIED_NAME);
  }
  std::string tableName(lk().text(SQL_TABLE_NAME));
  std::replace(tableName.begin(), tableName.end(), '-', '_');
  lk().set(SQL_TABLE_NAME, tableName);
  // The entry whose prefix the group end has just stored.
  const long long count = allDigits(lk().text(TV_TABLE_COUNT)) ? lk().num(TV_TABLE_COUNT) : 0;
  if (count >= 1 && count <= 5)
    lk().move(TV_TABLE.entry(static_cast<uint32_t>(count), 35).part(6, 30), SQL_TABLE_NAME);

  readFirst(lk(), unitKind, prefix, "R3");
  callVkio("GJLGAD");
  lk().clear(SQL_DDL_TYPE);
  if (lk().blank(JLGAD_FOUND_SW)) lk().set(SQL_DDL_TYPE, lk().text(DESIGN_RECORD_DATA).substr(0, 6));
  if (!lk().is(SQL_DDL_TYPE, "ALTER") && !lk().is(SQL_DDL_TYPE, "DROP")) lk().set(SQL_DDL_TYPE, "CREATE");
  const bool drop = lk().is(SQL_DDL_TYPE, "DROP");

  lk().clear(TV_SW_1);
  lk().set(TEMPLATE_LINE, lk().is(SQL_OBJECT_TYPE, "TABLE") ? "##### TABLE DECLARE" : "##### VIEW  DECLARE");
  lk().set(OPERAND_SLOT_1, prefix);
  call("VKRK5");
  lk().move(COMMENT_LINE_1, TEMPLATE_LINE);
  lk().set(TV_RECORD_SW, drop ? ' ' : 'Y');
  call("VKT1A");
  lk().set(TEMPLATE_LINE, "TARVO SQL DDL TYPE = ######");
  lk().move(OPERAND_SLOT_1, SQL_DDL_TYPE);
  call("VKRK5");
  lk().move(COMMENT_LINE_1, TEMPLATE_LINE);
  call("VKT1A");

  if (!drop) {
    lk().set(OUTPUT_INDENT, '3');
    lk().set(TEMPLATE_LINE, "  EXEC SQL");
    callVkio("PJLGAZ");
    lk().set(OUTPUT_INDENT, '4');
    lk().move(OPERAND_SLOT_1, SQL_TABLE_NAME);
    lk().set(TEMPLATE_LINE, "DECLARE % TABLE");
    callVkio("PJLGAZ");
    lk().set(TV_RECORD_SW, 'Y');
    lk().set(TV_SW_1, 'Y');
    db2ColumnList();
    lk().clear(TV_SW_1);
    lk().set(TV_RECORD_SW, 'Y');
    lk().set(TEMPLATE_LINE, "  END-EXEC.");
    lk().set(OUTPUT_INDENT, '3');
    callVkio("PJLGAZ");
  }
  lk().clear(TV_SW_1);
  lk().clear(TV_RECORD_SW);
  lk().clear(FD_TEXT_SUPPRESS_SW);
}

// The column list of the declaration from the unit's item lines: one column
// per named elementary item, each followed by the null clause its marker
// lines give; the last clause closes the list.
void VKR8::db2ColumnList() {
  const std::string prefix(lk().text(PROGRAM_PREFIX));
  auto next = [this] {
    callVkio("GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    return lk().blank(JLGAD_FOUND_SW);
  };
  auto levelLine = [this] {
    const std::string_view code = lk().text(DESIGN_RECORD_CODE);
    return code[0] == '0' && code[1] >= '1' && code[1] <= '9';
  };
  readFirst(lk(), tableUnitKind(prefix), prefix, "X3");
  bool have = next();
  // The level lines at the start give no columns.
  while (have && levelLine()) have = next();
  if (!have) return;
  lk().set(SQL_COLUMN_LINE, "(");
  auto sqlName = [this] {
    std::string name(lk().text(DESIGN_RECORD_DATA).substr(2, 18));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
  };

  while (have) {
    call("VKRFX");
    const std::string_view kind = lk().text(ITEM_CLAUSE_KIND);
    const bool column = allDigits(lk().text(DESIGN_RECORD_CODE)) && !lk().is(ITEM_NAME, "FILLER") &&
                        !lk().blank(ITEM_NAME) && !lk().blank(ITEM_PICTURE_CODE) && kind != "OC" &&
                        kind != "RE" && kind != "RO";
    if (!column) {
      have = next();
      continue;
    }
    if (!lk().blank(SQL_COLUMN_LINE) && lk().ch(SQL_COLUMN_LINE) != '(') {
      lk().move(TEMPLATE_LINE, SQL_COLUMN_LINE);
      callVkio("PJLGAZ");
      lk().clear(SQL_COLUMN_LINE);
    }
    sqlColumnName_ = sqlName();
    db2ColumnType();
    lk().set(SQL_NULL_CLAUSE, "NOT NULL,");
    // The marker lines after the column.
    for (;;) {
      have = next();
      call("VKRFX");
      if (!have) break;
      const std::string_view code = lk().text(DESIGN_RECORD_CODE);
      if (code == "PI" || code == "VA") continue;
      if (code == "*F")
        lk().set(SQL_NULL_CLAUSE, "NOT NULL WITH DEFAULT,");
      else if (code == "*V")
        lk().set(SQL_NULL_CLAUSE, "NOT NULL,");
      else if (code == "*N")
        lk().set(SQL_NULL_CLAUSE, ",");
      else if (code == "67")
        sqlColumnName_ = sqlName();
      else
        break;
    }
    lk().set(SQL_COLUMN_LINE.part(2, 21), sqlColumnName_);
    call("VKRK5A");
    lk().set(SQL_COLUMN_LINE.part(23, 40), lk().text(TEMPLATE_LINE).substr(0, 40));
    lk().move(TEMPLATE_LINE, SQL_COLUMN_LINE);
    callVkio("PJLGAZ");
    lk().clear(SQL_COLUMN_LINE);
    lk().move(SQL_COLUMN_LINE.part(23, 30), SQL_NULL_CLAUSE);
  }
  std::string closing(lk().text(SQL_COLUMN_LINE));
  std::replace(closing.begin(), closing.end(), ',', ')');
  lk().set(TEMPLATE_LINE, closing);
  callVkio("PJLGAZ");
  lk().clear(SQL_COLUMN_LINE);
}

// The SQL type of the column from its picture code: the template and its
// operands for VKRK5A.
void VKR8::db2ColumnType() {
  const std::string code(lk().text(ITEM_PICTURE_CODE));
  auto type = [this](std::string_view tmpl, std::string_view word, std::string_view op2 = {},
                     std::string_view op3 = {}) {
    lk().set(TEMPLATE_LINE, tmpl);
    lk().set(OPERAND_SLOT_1, word);
    lk().set(OPERAND_SLOT_2, op2);
    lk().set(OPERAND_SLOT_3, op3);
  };
  for (std::string_view date : {"YRMMDD ", "MMDDYR ", "DDMMYR "})
    if (code == date) return type("%", "DATE");
  if (code == "HHMMSS " || code == "HHMM   ") return type("%", "TIME");
  if (code == "TSTAMP ") return type("%", "TIMESTAMP");
  if (code == "C001   ") return type("%(?)", "FLOAT", "4");
  const char cls = code[0];
  if (cls == 'C') return type("%", "FLOAT");
  if (cls == 'G') return type("%(?)", "GRAPHIC", code.substr(1, 3));
  if (cls == 'H' && code != "HHMMP  ") return type("%(?)", "VARGRAPHIC", code.substr(1, 3));

  // A domain code takes the domain's picture code, or an alphanumeric code
  // of the domain's length.
  lk().move(SEARCH_KEY, PICTURE_CODE_WORK);
  call("VKW1SRCH");
  if (lk().blank(SEARCH_RESULT)) {
    if (lk().is(FIELD_CLEAR_CLASS, "Z"))  // DOMAIN-EDIT
      lk().set(ITEM_PICTURE_CODE.part(1, 7), std::string(lk().text(DOMAIN_PICTURE_CODE)) + " ");
    else
      lk().set(ITEM_PICTURE_CODE.part(1, 6), "X0" + std::string(lk().text(DATE_PLAIN_LENGTH)) + "  ");
  }
  const std::string pc(lk().text(ITEM_PICTURE_CODE));
  const std::string_view length = std::string_view(pc).substr(1, 3);
  const std::string_view decimals = std::string_view(pc).substr(4, 2);
  switch (pc[0]) {
    case 'B':
    case 'K':
      return type("%", length < std::string_view("005") ? "SMALLINT" : "INTEGER");
    case 'P':
    case 'U':
    case 'N':
    case '9':
    case 'Q':
      if (allDigits(decimals) && decimals >= std::string_view("01")) {
        type("%(?~?)", "DECIMAL", length, decimals);
        setDecimalComma();
        return;
      }
      return type("%(?)", "DECIMAL", length);
    case 'V':
      return type("%(?)", "VARCHAR", std::string_view(pc).substr(1, 5));
    default: {
      const std::string_view five = std::string_view(pc).substr(1, 5);
      return type("%(?)", "CHAR", allDigits(five) && five < std::string_view("00999") ? five : length);
    }
  }
}

// A program whose decimal point is a comma reads "7, 2" as two numbers.
void VKR8::setDecimalComma() {
  if (lk().is(LANGUAGE_WORD, "DANISH") || b5OptionSw_ == 'Y') {
    lk().set(TEMPLATE_LINE, "%(?, ?)");
    return;
  }
  std::string line(lk().text(TEMPLATE_LINE));
  std::replace(line.begin(), line.end(), '~', ',');
  lk().set(TEMPLATE_LINE, line);
}

}  // namespace vrx
