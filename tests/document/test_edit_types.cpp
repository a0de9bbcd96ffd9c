// The edit-type lookup and the picture or edit mask of a data element.
#include "tests/document/document_fixture.h"

namespace vrx::document::test {
namespace {

// A row of the edit-type table from its columns: name, stored length,
// picture, shown length, class, storage, digits, decimals, part lengths,
// split flag and separated form.
std::string row(std::string_view name, std::string_view length, std::string_view picture, std::string_view shown,
                std::string_view cls, std::string_view storage, std::string_view digits,
                std::string_view decimals, std::string_view parts, std::string_view flag,
                std::string_view separated) {
  Text<49> r;
  r.put(1, name);
  r.put(9, length);
  r.put(11, picture);
  r.put(23, shown);
  r.put(25, cls);
  r.put(26, storage);
  r.put(28, digits);
  r.put(31, decimals);
  r.put(33, parts);
  r.put(36, flag);
  r.put(38, separated);
  return r.str();
}

class EditTypes : public DocumentFixture {
 protected:
  std::string lookUp(std::string_view name) {
    p.editTypeEntry = name;
    p.lookUpEditType();
    return p.editTypeEntry.str();
  }
  Vrxac p;
};

TEST_F(EditTypes, KnownNamesReturnTheirWholeRow) {
  struct Case {
    std::string name, row;
  };
  const Case cases[] = {
      {"DDMMMYY", row("DDMMMYY", "07", "DD/MMM/YY", "09", "D", "SX", "007", "", "322", "01", "DD/MMM/YY")},
      // the four-digit year of the same form has a name of its own
      {"DDMMMYR", row("DDMMMYR", "09", "DD/MMM/YYYY", "11", "D", "SX", "009", "", "322", "01", "DD/MMM/YYYY")},
      {"AMTP", row("AMTP", "06", "", "12", "S", "ZP", "009", "02", "000", "00", "")},
      {"YRMMDDU", row("YRMMDDU", "05", "YYYY/MM/DD", "10", "D", "ZU", "009", "00", "224", "00", "YYYY/MM/DD")},
      {"HHMMQ", row("HHMMQ", "03", "HH:MM", "05", "T", "ZQ", "005", "00", "220", "00", "HH:MM")},
      {"TEL", row("TEL", "10", "NNN-NNN-NNNN", "12", "S", "SX", "010", "", "334", "01", "NNN-NNN-NNNN")},
      {"ZIP", row("ZIP", "05", "NNNNN", "05", "S", "ZN", "005", "", "000", "00", "NNNNN")},
      {"BOOLEAN", row("BOOLEAN", "00", "", "00", "S", "SX", "", "", "000", "00", "")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lookUp(c.name), c.row) << c.name;
    EXPECT_TRUE(p.editTypeResult.blank()) << c.name;
  }
}

TEST_F(EditTypes, UnknownNamesClearTheEntryUntilTheNextFoundOne) {
  // the whole eight characters are compared
  for (std::string_view name : {"XYZ", "SSN    X", "AMT P", "amt"}) {
    EXPECT_EQ(lookUp(name), std::string(49, ' ')) << name;
    EXPECT_TRUE(p.editTypeResult.is("NF")) << name;
  }
  EXPECT_EQ(lookUp("SSN").substr(0, 10), "SSN     09");
  EXPECT_TRUE(p.editTypeResult.blank());
}

TEST_F(EditTypes, PictureAndEditMaskOfAnElement) {
  struct Case {
    std::string type, integers, decimals, picture, integersAfter, decimalsAfter;
  };
  const Case cases[] = {
      {"X", "030", "00", "X(030)", "030", "00"},
      {"9", "005", "02", "9(005)9(02)", "005", "02"},
      {"N", "012", "00", "9(012)", "012", "00"},
      {"X", "AB ", "00", "X()", "000", "00"},  // not numeric: no digits, and zeros after
      {"P", "005", "02", "ZZ,ZZZ.99-", "005", "02"},
      {"Q", "003", "  ", "ZZZ", "003", "00"},
      {"U", "000", "02", ".99", "000", "02"},
      {"P", "013", "02", ".99-", "013", "02"},  // no integer mask past 12 digits
      {"P", "012", "06", "ZZZ,ZZZ,ZZZ,ZZZ.999999-", "012", "06"},
      {"U", "007", "07", "Z,ZZZ,ZZZ", "007", "07"},  // no decimal mask past 6
      {"Q", "004", "A1", "Z,ZZZ", "004", "00"},
      {"V", "005", "02", "", "005", "02"},
      {"XA", "005", "00", "", "005", "00"},  // a letter with more after it
  };
  for (const auto& c : cases) {
    p.pictureText = "LEFT OVER";
    p.dataType = c.type;
    p.integerDigits = c.integers;
    p.decimalDigits = c.decimals;
    p.buildPictureText();
    const std::string what = c.type + "/" + c.integers + "/" + c.decimals;
    EXPECT_EQ(p.pictureText.str(), padded(c.picture, 30)) << what;
    EXPECT_EQ(p.integerDigits.str(), c.integersAfter) << what;
    EXPECT_EQ(p.decimalDigits.str(), c.decimalsAfter) << what;
  }
}

}  // namespace
}  // namespace vrx::document::test
