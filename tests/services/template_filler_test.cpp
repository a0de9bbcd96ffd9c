// The template filler VKRK5 / VKRK5A: operand keywords, the fill pass, the
// "?" places and the subscript placeholders.
#include <string>

#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

class TemplateFiller : public GenTest {
 protected:
  std::string fill(std::string_view program, std::string_view tmpl, std::string_view s1,
                   std::string_view s2 = {}, std::string_view s3 = {}) {
    lk().set(TEMPLATE_LINE, tmpl);
    lk().set(OPERAND_SLOT_1, s1);
    lk().set(OPERAND_SLOT_2, s2);
    lk().set(OPERAND_SLOT_3, s3);
    callProgram(program);
    return std::string(trimRight(lk().text(TEMPLATE_LINE)));
  }
};

TEST_F(TemplateFiller, OperandKeywordsAndFill) {
  lk().set(JNAME_PREFIX, "JAB01");
  lk().set(MNAME_VALUE, "PROG0001");
  lk().set(WNAME_PREFIX, "WAB01");
  struct Case {
    std::string_view program, tmpl, s1, s2, expected;
  };
  const Case cases[] = {
      {"VKRK5A", "MOVE % TO ?", "SPACE", "WS-A", "MOVE SPACES TO WS-A"},
      {"VKRK5", "MOVE % TO X", "JNAME-SW", "", "MOVE JAB01-SW TO X"},
      // a whole keyword replaces the whole operand
      {"VKRK5", "MOVE % TO X", "MNAME-SW", "", "MOVE PROG0001 TO X"},
      // the rest of the slot is not blank: no SPACES
      {"VKRK5", "MOVE % TO X", "SPACE X", "", "MOVE SPACE X TO X"},
      {"VKRK5", "A#B%C", "", "", "A B C"},
      {"VKRK5", "#####-PSB-NAME", "JNAME", "", "JAB01-PSB-NAME"},
      {"VKRK5A", "#####-?", "JNAME", "PSB-NAME", "JAB01-PSB-NAME"},
      {"VKRK5A", "#####-?", "", "PSB-NAME", "     -PSB-NAME"},
      // "#" behind the "%" stays for a later operand
      {"VKRK5", "% ##", "AB", "", "AB ##"},
      {"VKRK5", "MOVE %", "XXXXXWNAME-A", "", "MOVE XXXXXWAB01-A"},
      // no "?": slot 2 still fills the next "%" or "#"
      {"VKRK5A", "% #", "A", "B", "A B"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fill(c.program, c.tmpl, c.s1, c.s2), c.expected) << c.tmpl << " / " << c.s1;
  EXPECT_TRUE(lk().blank(OPERAND_SLOT_1));
  EXPECT_TRUE(lk().blank(OPERAND_SLOT_2));
}

TEST_F(TemplateFiller, LongOperandIsCutAtColumn132) {
  std::string tmpl(99, 'A');
  tmpl += "% TAIL";
  const std::string op(72, 'X');
  const std::string line = fill("VKRK5", tmpl, op);
  ASSERT_EQ(line.size(), 132u);
  EXPECT_EQ(line.substr(99), std::string(33, 'X'));
}

TEST_F(TemplateFiller, TheRestOfTheLineMovesWithTheOperandHoweverLongItIs) {
  // A "%" near the start moves up to 131 characters behind it, one near
  // the end a few: every character behind the "%" up to column 132
  // follows the operand, and what passes column 132 is lost.
  std::string digits;
  for (int i = 0; i < 13; ++i) digits += "0123456789";
  for (const std::size_t percent : {0u, 1u, 2u, 5u, 40u, 68u, 120u}) {
    for (const std::size_t length : {1u, 2u, 3u, 32u, 33u}) {
      const std::string head(percent, 'A');
      const std::string rest = "B" + digits.substr(0, 129 - percent) + "Z";
      const std::string op(length, 'X');
      const std::string expected = (head + op + rest).substr(0, 132);
      EXPECT_EQ(fill("VKRK5", head + "%" + rest, op), trimRight(expected)) << percent << " " << length;
    }
  }
}

TEST_F(TemplateFiller, SpaceWithTextAnywhereBehindItIsNoKeyword) {
  // "SPACE" becomes "SPACES" only when the rest of the slot is blank: a
  // character at any column up to the slot's 72nd keeps it as it is.
  for (const std::size_t column : {7u, 22u, 57u, 71u, 72u}) {
    std::string op = "SPACE" + std::string(column - 6, ' ') + "Z";
    EXPECT_EQ(fill("VKRK5", "MOVE % TO B", op), "MOVE " + op + " TO B") << column;
  }
}

TEST_F(TemplateFiller, TheOperandRunsToItsLastCharacterWhereverThatIs) {
  // Operands of every length up to the slot's 72, a blank inside each: the
  // "%" takes the operand up to its last character, and the text behind
  // the "%" follows it.
  for (const std::size_t length : {1u, 2u, 15u, 16u, 17u, 56u, 57u, 63u, 64u, 65u, 71u, 72u}) {
    std::string op(length, 'X');
    if (length > 2) op[length / 2] = ' ';
    EXPECT_EQ(fill("VKRK5", "MOVE % TO B", op), "MOVE " + op + " TO B") << length;
  }
}

TEST_F(TemplateFiller, TextAnywhereBehindThePercentMovesWithTheOperand) {
  // A single character behind the "%" at every distance that matters: in
  // the sixteen columns behind it, past them, at column 132 after the fill
  // (kept) and pushed past it (lost).
  for (const std::size_t gap : {0u, 1u, 15u, 16u, 17u, 40u, 119u, 120u, 125u}) {
    const std::string blanks(gap, ' ');
    const std::string filled = "MOVE WS-NAME" + blanks + "Z";
    const std::string expected = filled.size() <= 132 ? filled : "MOVE WS-NAME";
    EXPECT_EQ(fill("VKRK5", "MOVE %" + blanks + "Z", "WS-NAME"), expected) << gap;
  }
  // A "%" with only blanks behind it takes the operand to its end, or to
  // column 132 when the operand would pass it.
  const std::string op(70, 'X');
  for (const std::size_t at : {0u, 59u, 60u, 61u, 62u, 100u, 131u}) {
    const std::string head(at, 'A');
    EXPECT_EQ(fill("VKRK5", head + "%", op + "YZ"), (head + op + "YZ").substr(0, 132)) << at;
  }
}

TEST_F(TemplateFiller, AHashTheOperandWritesIsNoPlaceholder) {
  // Each run of "#" takes the operand's next characters, a "#" among them
  // included, and the search goes on behind the run.
  EXPECT_EQ(fill("VKRK5", "##-## %", "A#C#E"), "A#-C# A#C#E");
  // A "%" the "#" take is no placeholder either: the first "%" of the
  // template takes the operand, near the line's end as well.
  EXPECT_EQ(fill("VKRK5", "## %", "%%"), "%% %%");
  const std::string far(118, 'A');
  EXPECT_EQ(fill("VKRK5", far + "##" + std::string(10, ' ') + "%", "%%"), far + "%%" + std::string(10, ' ') + "%%");
  // Placeholders in the last sixteen columns.
  const std::string head(120, 'A');
  EXPECT_EQ(fill("VKRK5", head + "##%", "XY"), head + "XYXY");
  EXPECT_EQ(fill("VKRK5A", head + "% ?", "XY", "Z"), head + "XY Z");
  // A run across columns 64 and 65, and one across 128 and 129.
  EXPECT_EQ(fill("VKRK5", std::string(60, 'A') + "######## %", "ABCDEFGH"),
            std::string(60, 'A') + "ABCDEFGH ABCDEFGH");
  EXPECT_EQ(fill("VKRK5", std::string(124, 'A') + "######", "ABCDEF"), std::string(124, 'A') + "ABCDEF");
  // More "#" than the slot's 72 characters: the rest become blanks.
  const std::string op(72, 'X');
  EXPECT_EQ(fill("VKRK5", std::string(80, '#') + "-B", op), op + std::string(8, ' ') + "-B");
}

TEST_F(TemplateFiller, SubscriptsAndStoredLines) {
  lk().set(SUBSCRIPT_TEXT, "(WS-IX)");
  EXPECT_EQ(fill("VKRK5", "A(SUBSC) B(SUBSC)", ""), "A(WS-IX) B(WS-IX)");
  lk().clear(SUBSCRIPT_TEXT);
  EXPECT_EQ(fill("VKRK5", "A(SUBSC) B(SUBSC)", ""), "A(SUBSC) B(SUBSC)");
  // a subscript text that reads "(SUBSC)" again must not loop for ever
  lk().set(SUBSCRIPT_TEXT, "(SUBSC)");
  EXPECT_EQ(fill("VKRK5", "A(SUBSC)", ""), "A(SUBSC)");

  lk().set(STORED_LINE_2, "STORED LINE TWO");
  EXPECT_EQ(fill("VKRK5", "MOVE % TO X", "VR002"), "STORED LINE TWO");
  EXPECT_TRUE(lk().blank(OPERAND_SLOT_1));
}

TEST_F(TemplateFiller, WordValuesAndSign) {
  lk().set(WSCPY_VALUE, "COPYMEMBER");
  lk().set(GNAME_PREFIX, "GAB01");
  EXPECT_EQ(fill("VKRK5", "%", "WSCPY"), "GAB01");
  lk().set(WSCPY_SW, "X");
  EXPECT_EQ(fill("VKRK5", "%", "WSCPY"), "COPYMEMBER");
  lk().set(NSIGN_SW, "Q");
  EXPECT_EQ(fill("VKRK5", "SIGN %", "NSIGN"), "SIGN N");
  lk().set(NSIGN_SW, "A");
  EXPECT_EQ(fill("VKRK5", "SIGN %", "NSIGN"), "SIGN Y");
  lk().set(CENTURY_BREAK, "50");
  EXPECT_EQ(fill("VKRK5", "VALUE %.", "CENTBRK@"), "VALUE 50.");
  // "SRBA " is compared with its blank: "SRBAX" is no keyword
  lk().set(SRBA_VALUE, "RBA");
  EXPECT_EQ(fill("VKRK5", "%", "SRBA"), "RBA");
  EXPECT_EQ(fill("VKRK5", "%", "SRBAX"), "SRBAX");
}

TEST_F(TemplateFiller, AKeywordsValueGoesThroughTheStepsBehindIt) {
  // The value a whole keyword puts in the slot is an operand like any
  // other: "SPACE" becomes "SPACES", a keyword at positions 6-10 its value.
  lk().set(MNAME_VALUE, "SPACE");
  lk().set(BNAME_VALUE, "XXXXXJNAME");
  lk().set(JNAME_PREFIX, "JAB01");
  EXPECT_EQ(fill("VKRK5", "MOVE % TO X", "MNAME"), "MOVE SPACES TO X");
  EXPECT_EQ(fill("VKRK5", "MOVE % TO X", "BNAME"), "MOVE XXXXXJAB01 TO X");
}

TEST_F(TemplateFiller, WQualification) {
  lk().set(WNAME_PREFIX, "WAB01");
  lk().set(W_TEST_NAME, "WAB01");
  lk().set(W_QUALIFY_NAME, "COUNTER");
  fill("VKRK5", "%", "X");
  EXPECT_TRUE(lk().is(W_QUALIFY_NAME, "WAB01-COUNTER"));
  fill("VKRK5", "%", "X");  // already qualified
  EXPECT_TRUE(lk().is(W_QUALIFY_NAME, "WAB01-COUNTER"));
}

TEST_F(TemplateFiller, FieldDataNamesComeFromTheBuilder) {
  lk().set(HOLD_FIELD_MARK, "ORDER-DATE");
  lk().set(BASE_NAME, "CALLER-BASE");
  lk().set(NAME_SUFFIX, "-X");
  EXPECT_EQ(fill("VKRK5", "MOVE % TO X", "FLDM"), "MOVE ORDER-DATE-M TO X");
  EXPECT_EQ(fill("VKRK5", "MOVE % TO X", "FLDFC"), "MOVE ORDER-DATE-K TO X");
  // the caller's base name and suffix come back
  EXPECT_TRUE(lk().is(BASE_NAME, "CALLER-BASE"));
  EXPECT_TRUE(lk().is(NAME_SUFFIX, "-X"));
}

}  // namespace
}  // namespace vrx::test
