// The comment, eject and banner writers and the catalogue comment: where
// their lines stand, what the comment options let through, and the shared
// comment box.
#include "tests/statements/line_writers_fixture.h"

namespace vrx::test {
namespace {

// Each test loads the shared linkage records, calls one writer program by name and compares the
// generated source lines, either as trimmed columns 7-72 or as raw columns, with a literal
// picture. The writers take their text and switches from the linkage and also change it, so the
// tests check what is left there as well as what was written. Tests that loop over cases reset the
// loaded programs and open a new source for each case, because lines and switches would otherwise
// carry over. The catalogue tests further down add design records, which must be written before
// the program is called.
class CommentWriters : public LineWritersTest {};

// The caller is on level "3" and still is afterwards, and the title stays in TEMPLATE_LINE
// blank-padded to 132. The banner borrows both fields, so a caller may go on with its own line
// after the call.
TEST_F(CommentWriters, BannerFramesTheTitleAndGivesBackTheCallersLine) {
  lk().set(TEMPLATE_LINE, "S E L E C T S");
  lk().set(LINE_AREA_CODE, "3");
  callProgram("VKTA");
  EXPECT_EQ(lk().text(TEMPLATE_LINE), padded("S E L E C T S", 132));
  EXPECT_EQ(lk().text(LINE_AREA_CODE), "3");
  EXPECT_EQ(area(), (std::vector<std::string>{kBannerRule, "*", "* S E L E C T S", "*", kBannerRule}));
}

// The eject line needs both a blank EJECT_DONE_SW and a filled EJECT_WORD_2. With "X" the eject
// counts as done already, and with a blank second word none was asked for. In all three cases the
// switch is blank afterwards, so an "X" holds back one eject only.
TEST_F(CommentWriters, BannerPutsTheEjectLineFirstOnceAsked) {
  struct Case {
    const char* ejectDone;
    const char* secondWord;
    bool eject;
  };
  const Case cases[] = {{" ", "PAGE", true}, {"X", "PAGE", false}, {" ", " ", false}};
  for (const Case& c : cases) {
    loader::resetInstances();
    GeneratedSource src(dir, lk());
    lk().set(EJECT_DONE_SW, c.ejectDone);
    lk().set(EJECT_WORD_2, c.secondWord);
    lk().set(TEMPLATE_LINE, "M A P S");
    callProgram("VKTA");
    const std::vector<SourceLine> got = src.lines(lk());
    ASSERT_EQ(got.size(), c.eject ? 6u : 5u) << c.ejectDone << c.secondWord;
    if (c.eject) {
      EXPECT_EQ(got[0].columns(7, 16), "     EJECT");
    }
    // The eject line moves the banner down by one: the title is at index 3 of six lines, or at
    // index 2 of five.
    EXPECT_EQ(got[c.eject ? 3 : 2].text(), "* M A P S");  // the title, not the eject text
    EXPECT_TRUE(lk().blank(EJECT_DONE_SW));
    EXPECT_EQ(lk().text(TEMPLATE_LINE).substr(0, 7), "M A P S");
  }
}

TEST_F(CommentWriters, EjectLineIsTheQCardValue) {
  // The first call writes the fixture's eject line and sets the switch. The second, with a blank
  // EJECT_OPTION, writes nothing and leaves the switch blank, which is why one line is expected
  // from two calls.
  callProgram("VKT1C");
  EXPECT_EQ(lk().text(EJECT_DONE_SW), "X");
  lk().clear(EJECT_OPTION);
  lk().clear(EJECT_DONE_SW);
  callProgram("VKT1C");
  EXPECT_TRUE(lk().blank(EJECT_DONE_SW));
  const std::vector<SourceLine> got = lines();
  ASSERT_EQ(got.size(), 1u);
  // Index 6 is column 7, so the option value is placed from there with its own five leading
  // blanks.
  EXPECT_EQ(got[0].raw.substr(6), "     EJECT");
}

// A boxed text is cut to 41 characters, the width of columns 30-70. With "**" in STATEMENT_LINE
// the same text is written whole behind "* " and without rules, so the five lines are three from
// the first VKT1, one dashed rule from VKT1B and one from the second VKT1.
TEST_F(CommentWriters, BoxLinesAndTheBoxedText) {
  const std::string longText = "THIS COMMENT TEXT IS LONGER THAN FORTY-ONE CHARACTERS";
  lk().set(TEMPLATE_LINE, longText);
  callProgram("VKT1");
  callProgram("VKT1B");
  lk().set(STATEMENT_LINE, "**");
  lk().set(TEMPLATE_LINE, longText);
  callProgram("VKT1");
  EXPECT_EQ(area(), (std::vector<std::string>{boxRule('*'), boxText(longText.substr(0, 41)), boxRule('*'),
                                              boxRule('-'), "* " + longText}));
  EXPECT_EQ(lk().text(TEMPLATE_LINE).substr(0, longText.size()), longText);
  EXPECT_EQ(lk().text(LINE_AREA_CODE), "2");
}

// PREVIOUS_OP "* " leaves out the upper rule and FIRST_NEXT_CODE "* " leaves out the lower one.
// FIRST has a comment only after it and gets the upper rule, SECOND has one on both sides and gets
// neither, THIRD gets the lower rule.
TEST_F(CommentWriters, ConsecutiveDesignerCommentsShareOneBox) {
  const char* texts[] = {"FIRST", "SECOND", "THIRD"};
  const char* before[] = {"  ", "* ", "* "};
  const char* after[] = {"* ", "* ", "  "};
  for (int i = 0; i < 3; ++i) {
    lk().set(PREVIOUS_OP, before[i]);
    lk().set(FIRST_NEXT_CODE, after[i]);
    lk().set(TEMPLATE_LINE, texts[i]);
    callProgram("VKT1");
  }
  EXPECT_EQ(area(), (std::vector<std::string>{boxRule('*'), boxText("FIRST"), boxText("SECOND"),
                                              boxText("THIRD"), boxRule('*')}));
  EXPECT_TRUE(lk().blank(PREVIOUS_OP));
}

// One writer under every comment option: what each writes is given by the
// lines it writes with all comments ("0").
TEST_F(CommentWriters, CommentOptionsForEveryWriter) {
  // ASTERISK_LINE holds 80 asterisks, but the open and close lines of a plain block show 40 of
  // them.
  const std::string open(40, '*');
  struct Case {
    const char* writer;
    const char* option;  // COMMENT-OPTION, or "5" for COMMENT-OPTION-2 "5" with "0"
    std::vector<std::string> expected;
  };
  const std::vector<std::string> box = {boxRule('*'), boxText("PENDING TEXT"), boxRule('*')};
  const std::vector<std::string> plainBlock = {open, "* PENDING TEXT", open};
  const std::vector<std::string> vkt1 = {boxRule('*'), boxText("ONE LINE"), boxRule('*')};
  const std::vector<std::string> banner = {kBannerRule, "*", "* T I T L E", "*", kBannerRule};
  const std::vector<std::string> none;
  // Option "4" silences the comments and the banner but not VKT1C and VKT1D, whose lines are not
  // optional. VKT1A depends on who wrote the text: a generator's block is dropped from "2" on, a
  // designer's still passes under "2" and "3". Under "5" the boxes go: VKT1 keeps its bare text
  // and VKT1A changes to the plain block.
  const std::vector<Case> cases = {
      {"VKT1", "0", vkt1}, {"VKT1", "3", vkt1}, {"VKT1", "4", none}, {"VKT1", "5", {boxText("ONE LINE")}},
      {"generator VKT1A", "0", box}, {"generator VKT1A", "1", box}, {"generator VKT1A", "2", none},
      {"generator VKT1A", "3", none}, {"generator VKT1A", "4", none}, {"generator VKT1A", "5", plainBlock},
      {"designer VKT1A", "2", box}, {"designer VKT1A", "3", box}, {"designer VKT1A", "4", none},
      {"designer VKT1A", "5", plainBlock},
      {"VKT1B", "2", {boxRule('-')}}, {"VKT1B", "3", {boxRule('-')}}, {"VKT1B", "4", none},
      {"VKT1B", "5", {boxRule('-')}},
      {"VKT1C", "4", {"     EJECT"}}, {"VKT1D", "4", {"ABCDEDESIGN TEXT"}},
      {"VKTA", "2", banner}, {"VKTA", "3", none}, {"VKTA", "4", none}, {"VKTA", "5", banner},
      {"VKX8", "0", {open, "* CATALOGUE TEXT", open}}, {"VKX8", "1", none}, {"VKX8", "4", none},
  };
  design.catalogueEntry("XC130", {"CATALOGUE TEXT"});
  for (const Case& c : cases) {
    loader::resetInstances();
    records.reset();
    // The records have just been reset, so the options from the fixture's constructor are gone and
    // each one the writers need is set again here.
    lk().set(OPTION_DIGIT_1, std::string_view(c.option) == "5" ? "0" : c.option);
    lk().set(OPTION_DIGIT_2, std::string_view(c.option) == "5" ? "5" : "0");
    lk().set(ASTERISK_LINE, std::string(80, '*'));
    lk().set(EJECT_OPTION, "     EJECT");
    lk().set(SYSTEM_OPTION, "OS.");
    lk().set(LINE_AREA_CODE, "2");
    design.write(lk());
    GeneratedSource src(dir, lk());
    const std::string writer = c.writer;
    std::string program = writer;
    if (writer == "VKT1") lk().set(TEMPLATE_LINE, "ONE LINE");
    if (writer == "VKTA") lk().set(TEMPLATE_LINE, "T I T L E");
    if (writer == "VKT1D") {
      // VKT1D joins the first five characters of DESIGN_LINE to the text without its leading "* ":
      // "ABCDE" and "* DESIGN TEXT" give "ABCDEDESIGN TEXT".
      lk().set(DESIGN_LINE.part(1, 5), "ABCDE");
      lk().set(JLGAD_TEXT, "* DESIGN TEXT");
    }
    if (writer == "VKX8") lk().set(MEMBER_NAME, "XC130");
    // The word before VKT1A is only a label in the table. It chooses the source switch, and the
    // program is called by its bare name.
    if (writer.ends_with("VKT1A")) {
      program = "VKT1A";
      lk().set(COMMENT_LINE, "PENDING TEXT");
      lk().set(COMMENT_STYLE, "2");
      lk().set(COMMENT_SOURCE_SW, writer.starts_with("designer") ? "X" : " ");
    }
    callProgram(program);
    std::vector<std::string> got;
    for (const SourceLine& l : src.lines(lk())) got.push_back(std::string(trimRight(l.columns(7, 72))));
    EXPECT_EQ(got, c.expected) << c.writer << " under option " << c.option;
  }
}

// The blank entry 2 does not end the block: it comes out as a lone "*" because entry 3 follows. An
// entry is empty when it holds 62 "X", not when it is blank, and that fill is what makes the
// second call write nothing.
TEST_F(CommentWriters, PendingBlockIsWrittenOnceAndEmptied) {
  const std::string full =
      std::string("A DESIGNER LINE OF SIXTY-TWO CHARACTERS KEPT WHOLE IN A PLAIN COMMENT").substr(0, 62);
  pendComment(1, full);
  pendComment(2, "");
  pendComment(3, "LAST");
  lk().set(COMMENT_SOURCE_SW, "X");
  callProgram("VKT1A");
  callProgram("VKT1A");  // nothing pending any more: nothing written
  const std::string open(40, '*');
  // Character 62 of the text is the blank after "PLAIN", so the expected line is trimmed just as
  // area() trims the written one.
  EXPECT_EQ(area(), (std::vector<std::string>{open, std::string(trimRight("* " + full)), "*", "* LAST", open}));
  EXPECT_EQ(lk().text(COMMENT_LINE.entry(1, 62)), std::string(62, 'X'));
  EXPECT_EQ(lk().text(COMMENT_LINE.entry(3, 62)), std::string(62, 'X'));
  EXPECT_TRUE(lk().blank(COMMENT_SOURCE_SW));
}

// Fifty entries still get their closing rule: 1 + 50 + 1 = 52 lines, with entry n at index n.
// Style "2" asks for the box, and the style is cleared after the block so that the next one starts
// plain.
TEST_F(CommentWriters, FiftyLineBlockIsClosed) {
  for (uint32_t n = 1; n <= 50; ++n) pendComment(n, "LINE " + std::to_string(n));
  lk().set(COMMENT_STYLE, "2");
  callProgram("VKT1A");
  const std::vector<std::string> got = area();
  ASSERT_EQ(got.size(), 52u);
  EXPECT_EQ(got[1], boxText("LINE 1"));
  EXPECT_EQ(got[50], boxText("LINE 50"));
  EXPECT_EQ(got[51], boxRule('*'));
  EXPECT_TRUE(lk().blank(COMMENT_STYLE));
}

TEST_F(CommentWriters, SuppressRequestHoldsOrDropsTheNextBlock) {
  struct Case {
    long long count;
    const char* mode;
    bool written, emptied;
  };
  // With a count of 0 the block is held: nothing is written and the entry stays pending. With a
  // count of 2, mode "X" drops the block unwritten and a blank mode writes it. The switch and the
  // count are used up in each case, so one request touches one block.
  const Case cases[] = {{0, " ", false, false}, {2, "X", false, true}, {2, " ", true, true}};
  for (const Case& c : cases) {
    loader::resetInstances();
    GeneratedSource src(dir, lk());
    pendComment(1, "HELD");
    lk().set(COMMENT_SOURCE_SW, "X");
    lk().set(COMMENT_SUPPRESS_SW, "X");
    lk().setNum(RECORD_ITEM_COUNT, c.count);
    lk().set(COMMENT_SUPPRESS_MODE, c.mode);
    callProgram("VKT1A");
    const auto got = src.texts(lk());
    EXPECT_EQ(!got.empty(), c.written) << c.count << c.mode;
    EXPECT_EQ(lk().is(COMMENT_LINE, std::string(62, 'X')), c.emptied) << c.count << c.mode;
    EXPECT_TRUE(lk().blank(COMMENT_SUPPRESS_SW));
    EXPECT_EQ(lk().num(RECORD_ITEM_COUNT), 0);
  }
}

// The "* " in front of the designer's text gives way to the five characters of DESIGN_LINE, while
// STATEMENT_LINE keeps the text with its "* ".
TEST_F(CommentWriters, DesignTextLine) {
  lk().set(DESIGN_LINE.part(1, 5), "*    ");
  lk().set(JLGAD_TEXT, "* THE DESIGNER'S OWN TEXT");
  callProgram("VKT1D");
  EXPECT_EQ(lk().text(STATEMENT_LINE), padded("* THE DESIGNER'S OWN TEXT", 64));
  EXPECT_EQ(texts(), (std::vector<std::string>{"*    THE DESIGNER'S OWN TEXT"}));
}

// MEMBER_NAME selects the catalogue entry, so it must match the name given to catalogueEntry().
// The recorder lets the tests see which calls VKX8 makes to VKX4 and VKX5, and in what order.
class CatalogueComment : public LineWritersTest {
 protected:
  CatalogueComment() { lk().set(MEMBER_NAME, "XC130"); }
  CallRecorder neighbours{{"VKX4", "VKX5"}};
};

TEST_F(CatalogueComment, SixtyLinesGiveFifty) {
  std::vector<std::string> entry;
  for (int n = 1; n <= 60; ++n) entry.push_back("CATALOGUE LINE " + std::to_string(n));
  design.catalogueEntry("XC130", entry).write(lk());
  callProgram("VKX8");
  const std::vector<std::string> got = texts();
  ASSERT_EQ(got.size(), 52u);  // the open line, fifty lines, the close line
  EXPECT_EQ(got[1], "* CATALOGUE LINE 1");
  EXPECT_EQ(got[50], "* CATALOGUE LINE 50");
  EXPECT_EQ(lk().num(CATALOGUE_LINE_INDEX), 60);
  EXPECT_EQ(neighbours.order().front(), "VKX4");
}

// The "@X" line is handed to VKX5 in JLGAT_TEXT and leaves no comment line, so three catalogue
// lines give two texts. "%" is replaced by the first operand in both of them, not just in the
// first line that has one.
TEST_F(CatalogueComment, ControlLinesGoToVkx5AndOperandsFillEveryLine) {
  design.catalogueEntry("XC130", {"@X CONTROL", "SECTION % STARTS", "% ENDS"}).write(lk());
  lk().set(OPERAND_SLOT_1, "G-ACC-PAYROLL");
  callProgram("VKX8");
  EXPECT_EQ(texts(), (std::vector<std::string>{std::string(40, '*'), "* SECTION G-ACC-PAYROLL STARTS",
                                                "* G-ACC-PAYROLL ENDS", std::string(40, '*')}));
  const auto vkx5 = neighbours.callsOf("VKX5");
  ASSERT_EQ(vkx5.size(), 1u);
  EXPECT_EQ(vkx5[0].records->linkage().text(JLGAT_TEXT).substr(0, 10), "@X CONTROL");
}

}  // namespace
}  // namespace vrx::test
