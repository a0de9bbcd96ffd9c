// PJLGAZ: operands, area columns, quotes, folding, include lines, name-class
// slots, family words, name references and the contents table.
#include <string>
#include <vector>

#include "platform/loader/gen_program.h"
#include "tests/services/design_files_fixture.h"

namespace vrx::test {
namespace {

class PutLine : public VkioFilesTest {
 protected:
  PutLine() {
    lk().set(SOURCE_PATH, dir.file("PROG.CBL"));
    lk().set(LINE_AREA_CODE, '2');
  }
  void put(std::string_view tmpl, std::string_view s1 = {}, std::string_view s2 = {}) {
    lk().set(TEMPLATE_LINE, tmpl);
    lk().set(OPERAND_SLOT_1, s1);
    lk().set(OPERAND_SLOT_2, s2);
    vkio("PJLGAZ");
  }
  // The generated source as written, after its close.
  std::vector<std::string> source() {
    lk().set(JLGAZ_CLOSE_SW, 'C');
    vkio("WJLJAZ");
    lk().set(JLGAZ_CLOSE_SW, ' ');
    return files::readLines(dir.file("PROG.CBL"));
  }
  // Name store record `key` with its entries (owner, type, name).
  static std::string nameStore(std::string_view key,
                               const std::vector<std::tuple<std::string, char, std::string>>& entries) {
    std::string rec = std::string(key) + "100";
    for (const auto& [owner, type, name] : entries) rec += owner + type + padded(name, 30);
    return padded(rec, 3606);
  }
};

std::size_t firstTextColumn(const std::string& line) {
  const auto p = line.find_first_not_of(' ', 6);
  return p == std::string::npos ? 0 : p + 1;
}

TEST_F(PutLine, FillsNumbersAndPlacesByArea) {
  put("MOVE % TO ?", "SPACES", "WS-A");
  put("EXIT.");
  const auto lines = source();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "000010     MOVE SPACES TO WS-A");
  EXPECT_EQ(lines[1], "000020     EXIT.");
  EXPECT_EQ(lk().num(SOURCE_LINES_TOTAL), 2);
  EXPECT_EQ(lk().num(SOURCE_LINES_PROC), 2);
}

TEST_F(PutLine, EachLineTakesTheSequenceNumberTenOn) {
  // The number counts modulo 1000000; a character that is no digit (a
  // blank among them) reads as 0.
  struct Case {
    std::string_view before, written;
  };
  const Case cases[] = {{"000010", "000020"}, {"000085", "000095"}, {"000095", "000105"},
                        {"009990", "010000"}, {"999990", "000000"}, {"999999", "000009"},
                        {"0000/0", "000010"}, {"0000:0", "000010"}, {"  1230", "001240"}};
  for (const auto& [before, written] : cases) {
    lk().set(LINE_SEQUENCE, before);
    put("EXIT.");
    EXPECT_EQ(lk().text(LINE_SEQUENCE), written) << before;
  }
  const auto lines = source();
  ASSERT_EQ(lines.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(lines[i].substr(0, 6), cases[i].written);
}

TEST_F(PutLine, TheLineCountersCountModulo100000WhateverFollowsThem) {
  // The count of the division's lines steps beside the total, through each
  // carry and the wrap, with the next field's bytes at any value.
  lk().setNum(CODED_LINES_TOTAL, 0);
  lk().bytes(CODED_LINES_TOTAL)[0] = '\xff';
  lk().set(DIVISION_SW, 'D');
  for (const long long count : {0LL, 8LL, 9LL, 99LL, 9999LL, 99998LL, 99999LL}) {
    lk().setNum(SOURCE_LINES_TOTAL, count);
    lk().setNum(SOURCE_LINES_DATA, count);
    lk().setNum(SOURCE_LINES_PROC, 7);
    put("01  A PIC X.");
    EXPECT_EQ(lk().num(SOURCE_LINES_TOTAL), (count + 1) % 100000) << count;
    EXPECT_EQ(lk().num(SOURCE_LINES_DATA), (count + 1) % 100000) << count;
    EXPECT_EQ(lk().num(SOURCE_LINES_PROC), 7) << count;
  }
  EXPECT_EQ(lk().bytes(CODED_LINES_TOTAL)[0], '\xff');
}

TEST_F(PutLine, TheFillerInPlaceWhenTheLineIsPutIsTheOneCalled) {
  // The filler is called at most lines: a program put in place of it
  // between two lines is the one that fills the next, and its return code
  // is the request's; taken away, the filler fills again.
  put("MOVE % TO ?", "SPACE", "WS-A");
  {
    StandIn both("VKRK5A", [](Params p) {
      GenLinkage(p).set(TEMPLATE_LINE, "DISPLAY 'STAND-IN'");
      return int16_t{7};
    });
    lk().set(TEMPLATE_LINE, "MOVE % TO ?");
    lk().set(OPERAND_SLOT_1, "SPACE");
    lk().set(OPERAND_SLOT_2, "WS-B");
    EXPECT_EQ(vkio("PJLGAZ"), 7);
    EXPECT_EQ(both.calls, 1);
  }
  put("MOVE % TO ?", "ZERO", "WS-C");
  const auto lines = source();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "000010     MOVE SPACES TO WS-A");
  EXPECT_EQ(lines[1], "000020     DISPLAY 'STAND-IN'");
  EXPECT_EQ(lines[2], "000030     MOVE ZERO TO WS-C");
}

// A generator program put in place of the filler: it works on the records
// it is called with and sets its own return code.
class FillerInPlace : public GenProgram {
 public:
  int calls = 0;

 protected:
  void run() override {
    ++calls;
    lk().set(TEMPLATE_LINE, "DISPLAY 'IN PLACE'");
    returnCode_ = 9;
  }
};

TEST_F(PutLine, AGeneratorProgramInPlaceOfTheFillerIsTheOneCalled) {
  // Entered as a generator program, the one in place still gets the
  // request's records, and its return code is the request's.
  put("MOVE % TO ?", "SPACE", "WS-A");
  {
    FillerInPlace inPlace;
    loader::registerTestProgram("VKRK5A", &inPlace);
    lk().set(TEMPLATE_LINE, "MOVE % TO ?");
    lk().set(OPERAND_SLOT_1, "SPACE");
    lk().set(OPERAND_SLOT_2, "WS-B");
    EXPECT_EQ(vkio("PJLGAZ"), 9);
    EXPECT_EQ(inPlace.calls, 1);
    loader::unregisterTestProgram("VKRK5A");
  }
  put("MOVE % TO ?", "ZERO", "WS-C");
  const auto lines = source();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "000020     DISPLAY 'IN PLACE'");
  EXPECT_EQ(lines[2], "000030     MOVE ZERO TO WS-C");
}

TEST_F(PutLine, LineCountersCarryAndWrapModulo100000) {
  // The packed counters step in their digits: each 9 carries, five 9s wrap.
  for (const long long before : {0LL, 8LL, 9LL, 19LL, 99LL, 909LL, 999LL, 9999LL, 89999LL, 99999LL}) {
    lk().setNum(SOURCE_LINES_TOTAL, before);
    lk().setNum(SOURCE_LINES_PROC, before);
    put("EXIT.");
    EXPECT_EQ(lk().num(SOURCE_LINES_TOTAL), (before + 1) % 100000) << before;
    EXPECT_EQ(lk().num(SOURCE_LINES_PROC), (before + 1) % 100000) << before;
    EXPECT_EQ(lk().bytes(SOURCE_LINES_TOTAL)[2] & 0x0f, 0x0f) << before;
  }
  // A counter with another sign is read and written whole: the plain sign.
  char* total = lk().bytes(SOURCE_LINES_TOTAL).data();
  total[0] = 0x00;
  total[1] = 0x01;
  total[2] = 0x2c;
  put("EXIT.");
  EXPECT_EQ(lk().num(SOURCE_LINES_TOTAL), 13);
  EXPECT_EQ(total[2] & 0x0f, 0x0f);
}

TEST_F(PutLine, TextStartsInTheAreaColumn) {
  struct AreaCase {
    char area;
    std::size_t column;
  };
  constexpr AreaCase kAreas[] = {{'0', 7}, {'1', 8}, {'2', 12}, {'3', 16}, {'4', 20}, {'9', 24}};
  for (auto [area, column] : kAreas) {
    lk().set(LINE_AREA_CODE, area);
    put("DISPLAY X");
  }
  const auto lines = source();
  ASSERT_EQ(lines.size(), std::size(kAreas));
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(firstTextColumn(lines[i]), kAreas[i].column) << kAreas[i].area;
}

TEST_F(PutLine, TextEndsAtColumn71Or72) {
  const std::string word(80, 'W');  // no blank: cannot be folded
  put(word);
  lk().set(FIXED_INDENT_SW, 'X');
  put(word);
  const auto lines = source();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "000010     " + std::string(60, 'W'));  // columns 12-71
  EXPECT_EQ(lines[1], "000020     " + std::string(61, 'W'));  // columns 12-72
}

TEST_F(PutLine, QuotesFollowTheTargetSystem) {
  put("CALL !CBLTDLI! USING");
  lk().set(SYSTEM_OPTION, "OS.");
  put("CALL !CBLTDLI! USING");
  put("MOVE \"A\" TO B~C");
  const auto lines = source();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(11), "CALL \"CBLTDLI\" USING");
  EXPECT_EQ(lines[1].substr(11), "CALL 'CBLTDLI' USING");
  EXPECT_EQ(lines[2].substr(11), "MOVE 'A' TO B C");
}

TEST_F(PutLine, LongStatementFoldsOutsideTheLiteral) {
  // The quote of a target other than OS and DOS is the quotation mark.
  const std::string text = "DISPLAY " + std::string(40, 'A') + " !LITERAL WITH  BLANKS INSIDE!";
  put(text);
  const auto lines = source();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "000010     DISPLAY " + std::string(40, 'A'));
  EXPECT_EQ(lines[1], "000020     \"LITERAL WITH  BLANKS INSIDE\"");
}


TEST_F(PutLine, AQuoteAnywhereBehindTheBreakLeavesItInTheLiteral) {
  // A literal opens at column 54 and holds a blank at 57, before the break
  // at 59; it closes at column `close`, as far as the line's last. The
  // fold comes before the literal, never at the blank inside it.
  for (const std::size_t close : {64u, 65u, 100u, 128u, 129u, 132u}) {
    const std::string head = "DISPLAY " + std::string(44, 'A');
    const std::string literal = "!LL " + std::string(close - 58, 'L') + "!";
    put(head + " " + literal);
    const auto lines = source();
    ASSERT_EQ(lines.size(), 2u) << close;
    EXPECT_EQ(lines[0], "000010     " + head) << close;
    // The rest starts at the area's column and keeps its 60 columns.
    const std::string rest = "\"LL " + std::string(close - 58, 'L') + "\"";
    EXPECT_EQ(lines[1], "000020     " + rest.substr(0, 60)) << close;
    lk().setNum(LINE_SEQUENCE, 0);
  }
}
TEST_F(PutLine, EscapesAreTurnedBackOnEveryLineWrittenFromTheText) {
  // On a line that fits, on both lines of a folded one, and in a family
  // prefix the family-word step writes.
  put("DISPLAY '`' X\x01Y Z\x02.");
  put("DISPLAY X\x02Y " + std::string(46, 'A') + " Z\x01W.");
  lk().set(FAMILY_WORD_SW, 'X');
  lk().set(WNAME_PREFIX, "W`B01");
  put("MOVE A TO WNAME-X.");
  const auto lines = source();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(11), "DISPLAY '?' X%Y Z!.");
  EXPECT_EQ(lines[1].substr(11), "DISPLAY X!Y " + std::string(46, 'A'));
  EXPECT_EQ(lines[2].substr(11), "Z%W.");
  EXPECT_EQ(lines[3].substr(11), "MOVE A TO W%B01-X.");
}

TEST_F(PutLine, PlainCommentIsCutNotFolded) {
  lk().set(LINE_AREA_CODE, '0');
  put("* " + std::string(50, 'C') + " " + std::string(30, 'D'));
  const auto lines = source();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].size(), 71u);
  EXPECT_EQ(lines[0].substr(6, 3), "* C");
}

TEST_F(PutLine, ContinuationAndBlankLines) {
  lk().set(CONTINUATION_SW, 'X');
  put("'REST OF LITERAL'.");
  EXPECT_TRUE(lk().blank(CONTINUATION_SW));
  lk().set(CONTENTS_LEVEL, '2');
  put("");  // blank: nothing written, still counted
  EXPECT_TRUE(lk().is(CONTENTS_LEVEL, "2"));
  const auto lines = source();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "000010-    'REST OF LITERAL'.");
  EXPECT_EQ(lk().num(SOURCE_LINES_TOTAL), 2);
}

TEST_F(PutLine, IncludeLinesCarryNoSequenceNumber) {
  put("-INC MEMBER1");  // the include rules are off: an ordinary line
  lk().set(FAMILY_WORD_ONCE_SW, 'Y');
  put("-INC MEMBER2");
  lk().set(INCLUDE_LINE_TEXT, "COPY TEXT");
  put("++INCLUDE MEMBER3");
  put("-INC MEMBER4");
  lk().clear(INCLUDE_LINE_TEXT);
  put("EXIT.");
  const auto lines = source();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "000010     -INC MEMBER1");
  EXPECT_EQ(lines[1], "-INC MEMBER2");
  EXPECT_EQ(lines[2], "000020 ++INCLUDE MEMBER3");
  EXPECT_EQ(lines[3], "-INC MEMBER4");
  EXPECT_EQ(lines[4], "000030     EXIT.");
}

TEST_F(PutLine, NameClassSlotsAndFamilyWords) {
  lk().set(RECORD_PREFIX, "GAB01");
  lk().set(RECORD_NAME, "CUSTOMER");
  lk().set(ZX_SLOT_NAME, "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
  put("MOVE A@@@@@-FLAG TO B.");
  put("MOVE ZX@@@@ TO B.");
  lk().set(RECORD_PREFIX, "GAC01");
  put("MOVE A@@@@@ TO B.");
  put("MOVE Q@@@@@ TO B.");  // no such class: the slot stays
  lk().set(RECORD_PREFIX, "GAB01");
  put("MOVE X TO A@@@@@.");  // no suffix: the period stays behind the qualifier
  lk().set(FAMILY_WORD_SW, 'X');
  lk().set(WNAME_PREFIX, "WAB01");
  lk().set(CNAME_PREFIX, "CAB01");
  put("MOVE WNAME-A TO (CNAME) XCNAME");
  lk().set(FAMILY_WORD_OFF_SW, 'Y');
  put("MOVE WNAME-A TO B");
  const auto lines = source();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0].substr(11), "MOVE CUSTOMER-FLAG OF GAB01 TO B.");
  EXPECT_EQ(lines[1].substr(11), "MOVE ABCDEFGHIJKLMNOPQRSTUVWXYZ-Z-X OF GAB01 TO B.");
  EXPECT_EQ(lines[2].substr(11), "MOVE CUSTOMER OF GAC01-C30 TO B.");
  EXPECT_EQ(lines[3].substr(11), "MOVE Q@@@@@ TO B.");
  EXPECT_EQ(lines[4].substr(11), "MOVE X TO CUSTOMER OF GAB01.");
  EXPECT_EQ(lines[5].substr(11), "MOVE WAB01-A TO (CAB01) XCNAME");
  EXPECT_EQ(lines[6].substr(11), "MOVE WNAME-A TO B");
}

// A family word is replaced where it stands as a word of its own and its
// class letter lies within positions 1 to 58 of the text; the text is left
// in TEMPLATE-LINE as the step wrote it. The long texts are comments, which
// are not folded.
struct FamilyWordCase {
  std::string text, replaced;
};
const FamilyWordCase kFamilyWordCases[] = {
    {"WNAME-A TO B", "WAB01-A TO B"},                              // at the first position
    {"ADD JNAME) TO (CNAME-X", "ADD JAB01) TO (CAB01-X"},          // behind "(" and before ")"
    {"MOVE WNAME CNAME TO X", "MOVE WAB01 CAB01 TO X"},            // two words, one blank apart
    {"MOVE WNAME-CNAME TO X", "MOVE WAB01-CNAME TO X"},            // behind a hyphen: no word
    {"MOVE WNAMEX XWNAME CUSTOMER-NAME QNAME", "MOVE WNAMEX XWNAME CUSTOMER-NAME QNAME"},
    {"*" + std::string(55, 'C') + " WNAME-X", "*" + std::string(55, 'C') + " WAB01-X"},  // at 58
    {"*" + std::string(56, 'C') + " WNAME-X", "*" + std::string(56, 'C') + " WNAME-X"},  // at 59
};

TEST_F(PutLine, FamilyWordsTakeTheirPrefixAsWordsOfTheirOwn) {
  lk().set(FAMILY_WORD_SW, 'X');
  lk().set(WNAME_PREFIX, "WAB01");
  lk().set(JNAME_PREFIX, "JAB01");
  lk().set(CNAME_PREFIX, "CAB01");
  for (const auto& [text, replaced] : kFamilyWordCases) {
    put(text);
    EXPECT_EQ(lk().text(TEMPLATE_LINE), padded(replaced, 132)) << text;
  }
}

TEST_F(PutLine, ASlotSuffixEndsAtABlankAPeriodOrItsEleventhCharacter) {
  lk().set(RECORD_PREFIX, "GAB01");
  lk().set(RECORD_NAME, "CUSTOMER");
  struct SuffixCase {
    std::string tmpl, suffix, text;  // text: the line from column 12, when it shows
  };
  const std::string blanks110(110, ' ');
  const SuffixCase kCases[] = {
      {"MOVE A@@@@@-FLAG. TO B.", "-FLAG", "MOVE CUSTOMER-FLAG OF GAB01. TO B."},
      {"MOVE A@@@@@-ABCDEFGHIJKLM TO B.", "-ABCDEFGHIJ", "MOVE CUSTOMER-ABCDEFGHIJ OF GAB01KLM TO B."},
      {"MOVE X TO (A@@@@@).", "", "MOVE X TO (CUSTOMER OF GAB01)."},
      // Suffixes that run to the line's last column, from column 117, 122
      // and 127.
      {blanks110 + "A@@@@@-ABCDEFGHIJKLMNO", "-ABCDEFGHIJ", ""},
      {blanks110 + "     A@@@@@-ABCDEFGHIJ", "-ABCDEFGHIJ", ""},
      {blanks110 + "          A@@@@@-ABCDE", "-ABCDE", ""},
  };
  for (const SuffixCase& c : kCases) {
    ASSERT_EQ(c.tmpl.size() <= 132, true);
    put(c.tmpl);
    EXPECT_EQ(lk().text(SLOT_SUFFIX), padded(c.suffix, 11)) << c.tmpl;
    if (c.text.empty()) continue;
    const auto lines = source();
    ASSERT_EQ(lines.size(), 1u) << c.tmpl;
    EXPECT_EQ(lines[0].substr(11), c.text);
    lk().setNum(LINE_SEQUENCE, 0);
  }
}

TEST_F(PutLine, NameReferencesExpandThroughTheNameStore) {
  lk().set(GNAME_PREFIX, "GAB01");
  writeDesign("JLJEX.FIL",
              {nameStore("001", {{"00001", 'R', "NAME-A"},
                                 {"00001", 'Q', "REC-A"},
                                 {"00001", 'Q', "GNAME-FILE"},
                                 {"00001", 'S', "IX"},
                                 {"00002", 'R', "LONG-NAME-OF-A-COMMENT-ITEM"},
                                 {"00003", 'R', "FIELD-B"},
                                 {"00003", 'P', "IX1"},
                                 {"00003", 'T', "TAB1"}})},
              3606, {0, 3});
  put("MOVE @00001001001 TO X.");
  put("MOVE @ABC TO @00003001006.");
  lk().set(LINE_AREA_CODE, '0');
  put("* CHECK " + std::string(40, 'C') + " @00002001005 AND MORE AFTER IT");
  const auto lines = source();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(11), "MOVE NAME-A OF REC-A OF GAB01-FILE (IX) TO X.");
  EXPECT_EQ(lines[1].substr(11), "MOVE @ABC TO FIELD-B IX1 OF TAB1 .");
  // a comment line holding a reference folds into comment lines
  EXPECT_EQ(lines[2].substr(6, 1), "*");
  EXPECT_EQ(lines[3].substr(6, 1), "*");
  EXPECT_NE(lines[2].find("CHECK"), std::string::npos);
  EXPECT_NE((lines[2] + lines[3]).find("LONG-NAME-OF-A-COMMENT-ITEM"), std::string::npos);
  EXPECT_EQ(lines[3].substr(0, 6), "000040");
}

TEST_F(PutLine, AReferenceEndingTheTextExpands) {
  // The "@" of a reference is looked for through the last word of the text,
  // also after a name-class slot of the same line.
  lk().set(RECORD_PREFIX, "GAB01");
  lk().set(RECORD_NAME, "CUSTOMER");
  writeDesign("JLJEX.FIL",
              {nameStore("001", {{"00003", 'R', "FIELD-B"}, {"00003", 'P', "IX1"}, {"00003", 'T', "TAB1"}})},
              3606, {0, 3});
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"MOVE X TO @00003001001", "MOVE X TO FIELD-B IX1 OF TAB1"},
      {"MOVE A@@@@@-FLAG TO @00003001001", "MOVE CUSTOMER-FLAG OF GAB01 TO FIELD-B IX1 OF TAB1"}};
  for (const auto& c : cases) put(c.first);
  const auto lines = source();
  ASSERT_EQ(lines.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(lines[i].substr(11), cases[i].second);
}

TEST_F(PutLine, ContentsTableHoldsEntries2To500) {
  lk().set(CONTENTS_KEYWORD, "SECTION");
  for (int i = 1; i <= 501; ++i) {
    lk().set(CONTENTS_LEVEL, '1');
    put("LINE-" + std::to_string(i) + " SECTION.");
  }
  EXPECT_EQ(lk().num(CONTENTS_COUNT), 500);
  const Field second = CONTENTS_ENTRY.entry(2, 46);
  EXPECT_EQ(lk().text(second), padded("LINE-1 SECTION.", 30) + "0000010" + "1" + "SECTION ");
  EXPECT_EQ(lk().text(CONTENTS_ENTRY.entry(500, 46)).substr(0, 17), "LINE-499 SECTION.");
  EXPECT_TRUE(lk().is(CONTENTS_LEVEL, "0"));
}

}  // namespace
}  // namespace vrx::test

namespace vrx::test {
namespace {

TEST_F(PutLine, SubscriptedItExpandsEachPlaceholder) {
  lk().set(IT_SUBSCRIPT_SW, 'Y');
  lk().set(IT_NAME, "CUST-NAME");
  lk().set(SUBSCRIPT_TEXT, "(IX)");
  put("MOVE Q-IT-Q-SUB TO Q-IT-Q-SUB.");
  const auto lines = source();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(11), "MOVE CUST-NAME (IX)        TO CUST-NAME (IX)       .");
}

TEST_F(PutLine, NamesThatReadLikePlaceholdersEndTheirSteps) {
  // a name standing for IT that itself reads Q-IT-Q-SUB, and a slot name
  // that holds "@@@@", must not keep the request going for ever
  lk().set(IT_SUBSCRIPT_SW, 'Y');
  lk().set(IT_NAME, "Q-IT-Q-SUB");
  put("MOVE Q-IT-Q-SUB TO B.");
  lk().clear(IT_SUBSCRIPT_SW);
  lk().set(RECORD_PREFIX, "GAB01");
  lk().set(RECORD_NAME, "A@@@@@");
  lk().set(PUT_CONTROL_SW, 'X');
  put("MOVE A@@@@@ TO B.");
  // both lines are put (folded where they grew) and the request returns
  EXPECT_GE(source().size(), 2u);
}

}  // namespace
}  // namespace vrx::test
