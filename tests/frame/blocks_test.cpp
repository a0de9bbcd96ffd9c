// Stored working-storage blocks: VKX5's control lines and VKX6's
// expansion of a JLJAT block into items, group headers, literal lines and
// comments.
#include "tests/frame/frame_fixture.h"

namespace vrx::test {
namespace {

// A block line in the layout of a design record's text: level (2), name
// (30), picture code (7).
std::string itemLine(std::string_view level, std::string_view name, std::string_view picture = {}) {
  return std::string(level) + padded(name, 30) + padded(picture, 7);
}

class ControlLines : public FrameTest {};

TEST_F(ControlLines, EachCodeSetsItsField) {
  struct Case {
    const char* line;
    char marginBefore;
    const char* prefix;
    const char* slot1;
    const char* slot2;
    char margin;
    char asIs;
  };
  const Case cases[] = {
      {"1@ABCDE-REST", '1', "ABCDE", "", "", '1', ' '},
      {"1@KNAME", '1', "ABKRP", "", "", '1', ' '},  // the family word: the unit's own prefix
      {"2@SOME-OPERAND                  XYZ", '1', "", "SOME-OPERAND", "", '1', ' '},
      {"3@", '1', "", "", "", '2', ' '},
      {"4@", '2', "", "", "", '1', ' '},
      {"3@", '9', "", "", "", '9', ' '},  // the margin stays one digit
      {"4@", '0', "", "", "", '0', ' '},
      {"5@", '1', "", "", "", '1', 'X'},
      {"7@ABCDE12345", '1', "", "ABCDE", "12345", '1', ' '},
      {"7@ABCDE12345FGH", '1', "", "ABCDE     FGH", "12345", '1', ' '},
      {"8@ABCDE", '1', "", "", "", '1', ' '},
      {"@@ABCDE", '1', "", "", "", '1', ' '},
  };
  for (const Case& c : cases) {
    initialRecords();
    lk().set(KNAME_PREFIX, "ABKRP");
    lk().set(LINE_AREA_CODE, c.marginBefore);
    lk().set(JLGAT_TEXT, c.line);
    callProgram("VKX5");
    EXPECT_EQ(trimRight(lk().text(W_TEST_NAME)), c.prefix) << c.line;
    EXPECT_EQ(trimRight(lk().text(OPERAND_SLOT_1)), c.slot1) << c.line;
    EXPECT_EQ(trimRight(lk().text(OPERAND_SLOT_2)), c.slot2) << c.line;
    EXPECT_EQ(lk().ch(LINE_AREA_CODE), c.margin) << c.line;
    EXPECT_EQ(lk().ch(NAME_PREFIX_OFF_SW), c.asIs) << c.line;
  }
  lk().set(NAME_PREFIX_OFF_SW, 'X');
  lk().set(JLGAT_TEXT, "6@");
  callProgram("VKX5");
  EXPECT_EQ(lk().ch(NAME_PREFIX_OFF_SW), ' ');
}

class StoredBlock : public FrameTest {
 protected:
  StoredBlock() { recorder.record({"VKX4", "VKT1A", "VKT1B", "VKT4", "VKT4A", "VKT5", "VKU8"}); }
  void expand(std::string_view code) {
    design.write(lk());
    lk().set(MEMBER_NAME, code);  // BLOCK-CODE
    callProgram("VKX6");
  }
  // What each writer was handed, in call order: "VKT5 <level> <name>
  // <picture>", "VKT4 <prefix>", "VKT4A <record name>", "VKT1A <first
  // comment>|<second>..." (the held ones), "VKT1B", "VKU8 <name>".
  std::vector<std::string> written() const {
    std::vector<std::string> out;
    for (const RecordedCall& c : recorder.calls()) {
      const GenLinkage l = c.records->linkage();
      std::string s = c.program;
      if (c.program == "VKT5" || c.program == "VKU8")
        s += " " + std::string(l.text(ITEM_LEVEL)) + " " + std::string(trimRight(l.text(FLD_VALUE))) + " " +
             std::string(trimRight(l.text(FIELD_CLASS_WORD)));
      if (c.program == "VKT4") s += " " + std::string(l.text(W_TEST_NAME));
      if (c.program == "VKT4A") s += " " + std::string(trimRight(l.text(BASE_NAME_BLOCK)));
      if (c.program == "VKT1A")
        for (long long n = 1; n <= l.num(HELD_COMMENT_COUNT); ++n)
          s += (n == 1 ? " " : "|") +
               std::string(trimRight(l.text(COMMENT_LINE.entry(static_cast<uint32_t>(n), 62))));
      if (c.program != "VKX4") out.push_back(s);
    }
    return out;
  }
  CallRecorder recorder;
};

TEST_F(StoredBlock, LinesBecomeItemsHeadersCommentsAndSourceLines) {
  design.catalogueEntry(
      "XP900", {itemLine("01", "ABWPR"), "* FIRST COMMENT", "* SECOND COMMENT",
                itemLine("10", "ITEM-A", "X010"), itemLine("01", "WORK-RECORD"), "9XMOVE SPACES TO ITEM-A.",
                itemLine("10", "ITEM-B", "N00400"), itemLine("10", "ITEM-SSN", "SSN"), "*E", "** A NOTE",
                itemLine("10", "ITEM-C", "P00300"), "* NOT WRITTEN AT THE END"});
  lk().set(OPTION_DIGIT_1, "0");  // COMMENTARY-LEVEL
  lk().set(LINE_AREA_CODE, '3');
  expand("XP900");
  EXPECT_EQ(written(), (std::vector<std::string>{"VKT4 ABWPR", "VKT1A FIRST COMMENT|SECOND COMMENT",
                                                 "VKT5 10 ITEM-A X010", "VKT4A WORK-RECORD",
                                                 "VKT5 10 ITEM-B N00400", "VKU8 10 ITEM-SSN SSN", "VKT1B",
                                                 "VKT1A  A NOTE", "VKT5 10 ITEM-C P00300"}));
  const std::vector<SourceLine> out = lines();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].text(), " MOVE SPACES TO ITEM-A.");
  EXPECT_EQ(out[0].firstColumn(), 8u);
  EXPECT_EQ(lk().ch(LINE_AREA_CODE), '3') << "the caller's margin is kept";
}

TEST_F(StoredBlock, CommentLinesAreItemsBelowFullCommentary) {
  design.catalogueEntry("XP901", {"** NOTE", "*E", itemLine("10", "ITEM-A", "X001")});
  lk().set(OPTION_DIGIT_1, "1");
  expand("XP901");
  const std::vector<std::string> got = written();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].substr(0, 8), "VKT5 ** ");
  EXPECT_EQ(got[1].substr(0, 8), "VKT5 *E ");
  EXPECT_EQ(got[2], "VKT5 10 ITEM-A X001");
}

TEST_F(StoredBlock, ControlLinesAndOperands) {
  // The caller's operand fills the first line only; a "2@" line gives the
  // next "%" its value. The line is filled before it is decoded: the block
  // leaves room for the operand ahead of the picture code.
  const std::string first = "10" + padded("%-FIRST", 25) + "X001";  // "CALLER": 5 more
  const std::string third = "10" + padded("%-THIRD", 27) + "X001";  // "OPER": 3 more
  design.catalogueEntry(
      "XP902", {first, itemLine("10", "%-SECOND", "X001"), "2@OPER", third, "1@CDWPR", itemLine("05", "C")});
  lk().set(OPERAND_SLOT_1, "CALLER");
  lk().set(W_QUALIFY_OFF_SW, 'X');  // UNPREFIXED-NAMES-SW
  expand("XP902");
  EXPECT_EQ(written(), (std::vector<std::string>{"VKT5 10 CALLER-FIRST X001", "VKT5 10 %-SECOND X001",
                                                 "VKT5 10 OPER-THIRD X001", "VKT5 05 CDWPR-C "}));
}

TEST_F(StoredBlock, NationalVariantAndMissingBlock) {
  // VKX4 turns the code into the variant that is read.
  StandIn vkx4("VKX4", [](Params p) {
    GenLinkage l(p);
    l.set(MEMBER_NAME.part(1, 1), "F");
    return int16_t{0};
  });
  design.catalogueEntry("XP903", {itemLine("10", "ENGLISH", "X001")})
      .catalogueEntry("FP903", {itemLine("10", "FRENCH", "X001")});
  expand("XP903");
  EXPECT_EQ(written(), (std::vector<std::string>{"VKT5 10 FRENCH X001"}));

  recorder.clear();
  expand("XP999");
  EXPECT_TRUE(written().empty());
  EXPECT_TRUE(lines().empty());
}

}  // namespace
}  // namespace vrx::test
