// The layout-text decoder: the fields one layout text gives, and the value
// clauses that name a data name and so become pictures.
#include "tests/document/document_fixture.h"

namespace vrx::document::test {
namespace {

// Lays the parts out at fixed offsets: level at 0, name at 2, definition at 32, eight blanks,
// attribute at 47 and the value from 49. The value is not padded, so a text without one ends right
// after the attribute.
std::string layoutText(std::string_view level, std::string_view name, std::string_view definition,
                       std::string_view attribute = {}, std::string_view value = {}) {
  std::string t = padded(level, 2) + padded(name, 30) + padded(definition, 7) + std::string(8, ' ');
  t += padded(attribute, 2) + std::string(value);
  return t;
}

TEST(LayoutText, TheFieldsOfOneText) {
  struct Case {
    std::string text;
    std::string clause, picture, value, occurs;
    char redefines, video;
  };
  // An attribute of VA keeps a quoted literal, ZEROS or E* as a value. The bare word CUST-CODE is
  // a data name instead, so that row expects the clause to turn into PI, the word to land in the
  // picture and the value to stay blank.
  const Case kCases[] = {
      {layoutText("05", "CUST-NAME", "X030"), "  ", "", "", "", ' ', ' '},
      {layoutText("05", "CUST-CODE", "X003", "VA", "'ABC'"), "VA", "", "'ABC'", "", ' ', ' '},
      {layoutText("05", "CUST-TYPE", "X003", "VA", "CUST-CODE"), "PI", "CUST-CODE", "", "", ' ', ' '},
      {layoutText("05", "CUST-ZERO", "N003", "VA", "ZEROS"), "VA", "", "ZEROS", "", ' ', ' '},
      {layoutText("05", "CUST-MARK", "X001", "VA", "E*"), "VA", "", "E*", "", ' ', ' '},
      {layoutText("05", "CUST-DARK", "X001", "VD", "SPACES"), "VD", "", "SPACES", "", ' ', 'D'},
      {layoutText("05", "CUST-LIST", "X010", "OC", "5"), "OC", "", "", "5", ' ', ' '},
      {layoutText("05", "CUST-BOTH", "X010", "RO", "3"), "RO", "", "", "3", 'X', ' '},
      {layoutText("05", "CUST-PIC", "X010", "PI", "XXBXX"), "PI", "XXBXX", "", "", ' ', ' '},
  };
  for (const auto& c : kCases) {
    // A new object for each row, so a field left by the row before cannot satisfy an expectation.
    Vrxac p;
    p.jljad.record = designRecord('K', "FILE1", "X3", 0, c.text);
    p.decodeLayoutText();
    EXPECT_EQ(p.definitionLevel.str(), "05") << c.text;
    EXPECT_EQ(p.definitionName.str(), padded(c.text.substr(2, 30), 30)) << c.text;
    // The seven definition columns, such as "X003   ", arrive in definitionAttribute1; the two
    // attribute columns arrive in definitionClause.
    EXPECT_EQ(p.definitionAttribute1.str(), c.text.substr(32, 7)) << c.text;
    EXPECT_EQ(p.definitionClause.str(), c.clause) << c.text;
    EXPECT_EQ(std::string(trimRight(p.pictureText.view())), c.picture) << c.text;
    EXPECT_EQ(std::string(trimRight(p.definitionValue.view())), c.value) << c.text;
    EXPECT_EQ(std::string(trimRight(p.definitionOccurs.view())), c.occurs) << c.text;
    EXPECT_EQ(p.redefinesFlag, c.redefines) << c.text;
    EXPECT_EQ(p.valueKind, c.video) << c.text;
  }
}

TEST(LayoutText, CommentTextAndValueMarks) {
  struct Case {
    std::string text;
    std::string comment, star;
    char yz;
  };
  const Case kCases[] = {
      {"* THE CUSTOMER RECORD", "THE CUSTOMER RECORD", "", ' '},
      {layoutText("05", "CUST-MARK", "X001", "VA", "E*"), "", "E*", ' '},
      {layoutText("05", "CUST-DARK", "X001", "VD", "D*"), "", "E*", ' '},
      {layoutText("05", "CUST-Y", "X001", "VU", "Y*"), "", "", 'X'},
      {layoutText("05", "CUST-Z", "X001", "VA", "Z*"), "", "", 'X'},
      {layoutText("05", "CUST-MORE", "X003", "VA", "E*X"), "", "", ' '},  // a mark is followed by blanks
      {layoutText("05", "CUST-PIC", "X002", "", "E*"), "", "", ' '},      // a picture, not a value
  };
  for (const auto& c : kCases) {
    Vrxac p;
    // Both marks start non-blank, so a row that expects blanks passes only when decoding clears
    // them: CUST-MORE starts with E* and X and must end with neither.
    p.layoutStarMark = "E*";
    p.layoutYzMark = 'X';
    p.jljad.record = designRecord('K', "FILE1", "X3", 0, c.text);
    p.decodeLayoutText();
    EXPECT_EQ(std::string(trimRight(p.layoutComment.view())), c.comment) << c.text;
    EXPECT_EQ(std::string(trimRight(p.layoutStarMark.view())), c.star) << c.text;
    EXPECT_EQ(p.layoutYzMark, c.yz) << c.text;
  }
}

TEST(LayoutText, ANullRuleTakesOnlyItsKind) {
  Vrxac p;
  p.jljad.record = designRecord('L', "TABLE1", "X3", 0, "*V");
  // Filled beforehand to show that a text of two characters, which ends before the name column,
  // still resets the picture.
  p.pictureText = "LEFT OVER";
  p.decodeLayoutText();
  EXPECT_EQ(p.definitionLevel.str(), "*V");
  EXPECT_TRUE(p.pictureText.blank());
  EXPECT_TRUE(p.definitionName.blank());
}

}  // namespace
}  // namespace vrx::document::test
