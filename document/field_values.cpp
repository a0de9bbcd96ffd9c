// Field values of the documentation forms that print converted: the data
// type of a data element spelled out, action-history stamps as date and
// time, the name record of a DB2 database as two lines, names of other
// objects with their titles, and the file lists of a program.
#include "document/vrxac.h"

namespace vrx::document {

namespace {
struct Legend {
  char type;
  std::string_view text;
};
constexpr Legend kTypeLegends[] = {
    {'V', "V (VARIABLE CHARACTER)"}, {'X', "X (ALPHANUMERIC)"},   {'Q', "Q (PACKED, UNSIGNED)"},
    {'U', "Q (PACKED, UNSIGNED)"},   {'P', "P (PACKED, SIGNED)"}, {'N', "N (NUMERIC, UNSIGNED)"},
    {'9', "9 (NUMERIC, SIGNED)"},
};
}  // namespace

// A data element's USE, INTEGERS and DECIMALS, kept for the element form.
void Vrxac::elementFieldValue() {
  if (jljad.kind() != 'Z') return;
  const std::string_view text = jljad.text().substr(0, 66), code = jljad.code();
  if (code == "D1") {
    elementType = text.substr(0, 7);
    if (isBlank(fieldValue.cols(2, 66)))
      for (const auto& l : kTypeLegends)
        if (fieldValue.col(1) == l.type) fieldValue = l.text;
  } else if (code == "D2") {
    elementIntegers = text.substr(0, 3);
  } else if (code == "D3") {
    elementDecimals = text.substr(0, 2);
  }
}

// A stamp of twelve digits is read year first when it begins with 13 or
// more (no month), else month first with twelve characters of remark
// after the time.
void Vrxac::actionStampValue() {
  if (jljad.code() != "X8") return;
  Text<66> text(jljad.text().substr(0, 66));
  const std::string_view s = text.cols(1, 24);
  if (!allDigits(s.substr(0, 12))) return;
  Text<31> edited;  // positions 18-31 blank unless a remark goes there
  auto put = [&](std::string_view a, std::string_view b, std::string_view c) {
    edited.put(1, std::string(a) + "/" + std::string(b) + "/" + std::string(c) + " " +
                      std::string(s.substr(6, 2)) + ":" + std::string(s.substr(8, 2)) + ":" +
                      std::string(s.substr(10, 2)));
  };
  if (s.substr(0, 2) >= "13") {
    put(s.substr(2, 2), s.substr(4, 2), s.substr(0, 2));
  } else {
    put(s.substr(0, 2), s.substr(2, 2), s.substr(4, 2));
    edited.put(18, s.substr(12, 12));
    text.putField(40, 66, "");
  }
  text.put(1, edited.view());
  text.setCol(32, kBlank);
  fieldValue = text.view();
}

// The name record of a DB2 database: the database name under the form's
// caption, printed here, and the table-space name under its own caption,
// left in fieldValue for the caller.
void Vrxac::db2DatabaseLines(bool first) {
  if (jljad.code() != "C1" || jljad.kind() != 'L' || !databaseMethod.is("DB2.")) return;
  fieldLine.clear();
  fieldLine.put(1, formFieldCaption.view());
  fieldLine.put(25, jljad.text().substr(0, 32));
  if (!first) fieldLine.put(1, "DB2 TABLE SPACE NAME    ");
  printFieldLine();
  formFieldCaption = "DB2 TABLE SPACE NAME    ";
  fieldLine.clear();
  fieldLine.put(1, formFieldCaption.view());
  fieldValue = jljad.text().substr(32, 34);
}

// A line that names another object shows the object's title after it; the
// object is the first report, screen, input, file, database or program of
// the name that has a title record.
void Vrxac::referencedObjectTitle(bool first) {
  const std::string name(fieldValue.cols(1, 8));
  bool found = false;
  if (first && isBlank(name)) {
    fieldValue.clear();
  } else {
    for (char kind : std::string_view("FGIKLM")) {
      jljaf.setKey(kind, name, "A1");
      jljaf.request = '1';
      readJljaf();
      if (jljaf.objectChanged == kBlank) {
        found = true;
        break;
      }
    }
    if (found) fieldValue = name + " - " + std::string(jljaf.text().substr(0, 55));
  }

  // The input, output, update and report lists of a program: the second
  // name, then the remark or the title.
  const std::string_view code = jljad.code();
  if (code != "A2" && code != "B2" && code != "C2" && code != "D2") return;
  const std::string_view text = jljad.text().substr(0, 66);
  if (isBlank(text.substr(8, 8))) return;
  fieldValue.put(1, text.substr(8, 8));
  fieldValue.put(9, " - ");
  fieldValue.putField(12, 66, text.substr(34, 32));
  if (found && isBlank(fieldValue.cols(12, 66))) fieldValue.putField(12, 66, jljaf.text().substr(0, 55));
}

}  // namespace vrx::document
