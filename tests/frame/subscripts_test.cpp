// VKX9: the subscripts, indicators and totaliser items that the program's
// statements name, from the stored block's groups of ten.
#include "tests/frame/frame_fixture.h"

namespace vrx::test {
namespace {

std::string storedLine(std::string_view level, std::string_view name, std::string_view picture = {}) {
  return std::string(level) + padded(name, 30) + padded(picture, 7);
}

// A group of ten stored lines: its header, the items given, and items no
// statement names.
std::vector<std::string> group(std::string_view header, const std::vector<std::string>& items, char tag) {
  std::vector<std::string> lines{storedLine("01", header)};
  for (const std::string& item : items) lines.push_back(item);
  for (int n = 1; lines.size() < 10; ++n)
    lines.push_back(storedLine("10", std::string("UNUSED-") + tag + std::to_string(n), "X001"));
  return lines;
}

class Subscripts : public FrameTest {
 protected:
  void storedBlock() {
    std::vector<std::string> block = group("ABWPR-SUBSCRIPTS", {storedLine("10", "SUB1", "B00400")}, 'S');
    for (const std::string& l : group("ABWPR-INDICATORS", {storedLine("10", "IND-A", "X001")}, 'I'))
      block.push_back(l);
    for (const std::string& l : group("ABWPR-ACCUMULATORS", {storedLine("10", "ACCUM-TOTAL", "P00900")}, 'A'))
      block.push_back(l);
    block.insert(block.begin() + 3, "* NOT AN ITEM LINE");  // only "01" and "10" lines are taken
    design.catalogueEntry("XP121", block);
  }
  // A statement record of the program (kind X3 unless given).
  void statement(long long seq, std::string_view text, std::string_view kind = "X3") {
    design.design('M', "ABXPR", kind, seq, text);
  }
  std::vector<std::string> items() {
    std::vector<std::string> out;
    for (const RecordedCall& c : recorder.callsOf("VKT5")) {
      const GenLinkage l = c.records->linkage();
      out.push_back(std::string(l.text(ITEM_LEVEL)) + " " + std::string(trimRight(l.text(FLD_VALUE))) + " " +
                    std::string(trimRight(l.text(FIELD_CLASS_WORD))));
    }
    return out;
  }
  void run() {
    design.write(lk());
    lk().set(MEMBER_NAME, "XP121");  // BLOCK-CODE
    callProgram("VKX9");
  }
  CallRecorder recorder{{"VKT5"}};
};

TEST_F(Subscripts, OnlyTheNamedItemsUnderTheirHeaders) {
  storedBlock();
  statement(0, "M SUB1 TO ACCUM-TOTAL");
  statement(1, "IF INDEX-OF-TABLE = 1");       // names the keyword IND, none of its items
  statement(2, "10SUBX UNUSED-S1 UNUSED-A2");  // a data item: not looked at
  statement(3, "* UNUSED-S3 IN A COMMENT");
  statement(4, "SC UNUSED-S4 SECTION");
  statement(5, "M SUB1 TO UNUSED-A5", "A1");  // not a statement kind
  run();
  EXPECT_EQ(items(), (std::vector<std::string>{"10 SUB1 B00400", "10 ACCUM-TOTAL P00900"}));
  std::vector<std::string> texts;
  for (const SourceLine& l : lines()) texts.push_back(l.text());
  const std::string stars39(39, '*');
  EXPECT_EQ(texts, (std::vector<std::string>{std::string(40, '*'), "* SUBSCRIPTS, INDICATORS, ETC",
                                             "* GENERATED FOR ALL PROGRAMS", stars39,
                                             " 01  ABWPR-SUBSCRIPTS.", stars39, " 01  ABWPR-ACCUMULATORS."}));
}

TEST_F(Subscripts, NothingWhenNoItemIsNamed) {
  storedBlock();
  statement(0, "M INDEX-OF-TABLE TO WORK-AREA");
  statement(1, "TOTALISER");
  run();
  EXPECT_TRUE(items().empty());
  EXPECT_TRUE(lines().empty());
}

TEST_F(Subscripts, ShortBlockAndTheCopyOutputSwitch) {
  // A block of one group holding two items: the blank entries after them
  // end the examination.
  design.catalogueEntry("XP121",
                        {storedLine("01", "ABWPR-SUBS"), storedLine("10", "SUB-LONGER-NAME-OF-22", "B00400"),
                         storedLine("10", "SUB2", "B00400")});
  // A name longer than twenty characters is searched whole, not by its
  // first character.
  statement(0, "ADD 1 TO SUB2, SUB-LONGER-NAME-OF-2");
  lk().set(OUTPUT_MODE, 'G');
  run();
  ASSERT_EQ(recorder.callsOf("VKT5").size(), 1u);
  EXPECT_EQ(items(), (std::vector<std::string>{"10 SUB2 B00400"}));
  EXPECT_EQ(recorder.callsOf("VKT5")[0].records->linkage().text(X4_COPY_SW), "X")
      << "AREA-COPY-SW while written";
  EXPECT_TRUE(lk().blank(X4_COPY_SW));
}

}  // namespace
}  // namespace vrx::test
