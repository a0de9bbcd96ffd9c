// The out-of-line record-clear paragraphs written at a paragraph close: one
// paragraph per clear-table entry, its loop statements, and one clearing
// line per elementary field of the table item's layout.
#include "tests/translate/vkt9_block.h"

namespace vrx::test {
namespace {

// A field line: level, name, edit type (characters 33-39), the clause
// mark at characters 48-49.
std::string field(std::string_view level, std::string_view name, std::string_view editType = {},
                  std::string_view mark = {}) {
  return padded(level, 2) + padded(name, 30) + padded(editType, 7) + std::string(8, ' ') + padded(mark, 2);
}

class Vkt9ClearParagraphs : public Vkt9Block {
 protected:
  Vkt9ClearParagraphs() {
    lk().set(WNAME_PREFIX, "ABXPR");
    lk().set(DIALECT_OPTION, "COBOL-II.");
    // The field decoders read the line as the test wrote it.
    standIns.push_back(std::make_unique<StandIn>("VKRFX", [](Params p) {
      GenLinkage l(p);
      const std::string line(l.text(DESIGN_LINE_WORK));
      l.set(ITEM_LEVEL, line.substr(0, 2));
      l.set(FLD_VALUE, line.substr(2, 30));
      l.set(FIELD_CLASS_WORD, line.substr(32, 7));
      l.set(POSITION_CODE, line.substr(47, 2));
      return int16_t{0};
    }));
    standIns.push_back(std::make_unique<StandIn>("VKR9D"));
    standIns.push_back(std::make_unique<StandIn>("VKW1SRCH", [](Params p) {
      GenLinkage l(p);
      l.clear(FIELD_CLEAR_CLASS);
      l.set(DOMAIN_PICTURE_CODE.part(1, 1), l.text(SEARCH_KEY).substr(0, 1));
      return int16_t{0};
    }));
  }
  // A clear-table entry: hold line, key of the table item, the three
  // occurs counts, the group name and the record prefix.
  void entry(int n, std::string_view hold, long long itemSequence, std::string_view c1, std::string_view c2,
             std::string_view c3) {
    lk().set(CLEAR_TABLE_ENTRY.entry(static_cast<uint32_t>(n), 126),
             padded(hold, 62) + designKeyOf('L', "CUSTREC", "RL", itemSequence) + padded(c1, 5) + padded(c2, 5) +
                 padded(c3, 5) + std::string(30, ' ') + "CUSTM");
    lk().setNum(CLEAR_COUNT, n);
  }
  void layout() {
    const std::vector<std::string> lines = {
        field("01", "CUSTREC"),          field("05", "CUST-KEY", "X010"),
        field("05", "CUST-TABLE", "", "OC"), field("10", "ITEM-NAME", "X030"),
        field("10", "ITEM-AMT", "N007"), field("10", "ITEM-GROUP"),
        field("15", "ITEM-CODE", "9002"), field("10", "FILLER", "X002"),
        field("05", "CUST-AFTER", "X010"), field("03", "CUST-HIGHER", "X010"),
        field("10", "NEVER-CLEARED", "X010")};
    for (std::size_t i = 0; i < lines.size(); ++i)
      design.design('L', "CUSTREC", "RL", static_cast<long long>(i), lines[i]);
    writeDesign();
  }
  void closeParagraph() {
    lk().set(PARAGRAPH_OPEN, "1");
    lk().set(PARAGRAPH_NAME, "B100-CLEAR");
    lk().set(CLEAR_PARAGRAPH_NUMBER, "50");
    close();
  }
  // The clearing lines among the written ones.
  Lines clearing() {
    Lines out;
    for (const auto& l : written())
      if (l.second.rfind("MOVE", 0) == 0 || l.second.rfind("IF", 0) == 0) out.push_back(l);
    return out;
  }
};

TEST_F(Vkt9ClearParagraphs, OneParagraphPerEntry) {
  layout();
  entry(1, "", 2, "0", "0", "5");
  entry(2, "NV", 2, "2", "3", "4");
  closeParagraph();
  EXPECT_EQ(clearing(), (Lines{{12, "MOVE SPACES TO CUSTM-ITEM-NAME (K)."},
                               {12, "MOVE ZEROS TO CUSTM-ITEM-AMT (K)."},
                               {12, "MOVE ZEROS TO CUSTM-ITEM-CODE (K)."},
                               // "NV": numeric fields only, guarded
                               {12, "IF CUSTM-ITEM-AMT (I J K) NOT NUMERIC"},
                               {16, "MOVE ZEROS TO CUSTM-ITEM-AMT (I J K)."},
                               {12, "IF CUSTM-ITEM-CODE (I J K) NOT NUMERIC"},
                               {16, "MOVE ZEROS TO CUSTM-ITEM-CODE (I J K)."}}));
  // each paragraph opens with its section (and its first paragraph) and
  // has the loops over I, J and K
  std::vector<std::string> paragraphs;
  for (const TranslatorCall& c : callsOf("VKT7")) paragraphs.push_back(c.paragraphOperand);
  EXPECT_EQ(paragraphs, (std::vector<std::string>{"010", "110", "210", "310", "010", "110", "210", "310"}));
  EXPECT_EQ(lk().text(CLEAR_COUNT), "000");
  EXPECT_EQ(lk().text(CLEAR_PARAGRAPH_NUMBER), "50");
  EXPECT_TRUE(lk().blank(LOOP_GENERATION_BUSY));
}

TEST_F(Vkt9ClearParagraphs, ValueReplacement) {
  layout();
  entry(1, padded("ABC", 32) + "XYZ", 2, "0", "0", "5");
  closeParagraph();
  EXPECT_EQ(clearing(), (Lines{{12, "IF CUSTM-ITEM-NAME (K) = ABC"},
                               {16, "MOVE XYZ TO CUSTM-ITEM-NAME (K)."},
                               {12, "IF CUSTM-ITEM-AMT-X (K) = ABC"},
                               {16, "MOVE XYZ TO CUSTM-ITEM-AMT-X (K)."},
                               {12, "IF CUSTM-ITEM-CODE-X (K) = ABC"},
                               {16, "MOVE XYZ TO CUSTM-ITEM-CODE-X (K)."}}));
}

// NULL as the replacement is the cleared value of the item's class: SPACES
// for an alphanumeric item, ZEROS for the view of a numeric one.
TEST_F(Vkt9ClearParagraphs, NullReplacementIsTheClassValue) {
  layout();
  entry(1, padded("ABC", 32) + "NULL", 2, "0", "0", "5");
  closeParagraph();
  EXPECT_EQ(clearing(), (Lines{{12, "IF CUSTM-ITEM-NAME (K) = ABC"},
                               {16, "MOVE SPACES TO CUSTM-ITEM-NAME (K)."},
                               {12, "IF CUSTM-ITEM-AMT-X (K) = ABC"},
                               {16, "MOVE ZEROS TO CUSTM-ITEM-AMT-X (K)."},
                               {12, "IF CUSTM-ITEM-CODE-X (K) = ABC"},
                               {16, "MOVE ZEROS TO CUSTM-ITEM-CODE-X (K)."}}));
}

TEST_F(Vkt9ClearParagraphs, NothingWhileBusyOrEmpty) {
  layout();
  closeParagraph();  // no entries
  lk().set(LOOP_GENERATION_BUSY, "X");
  entry(1, "", 2, "0", "0", "5");
  closeParagraph();
  EXPECT_TRUE(clearing().empty());
  EXPECT_TRUE(callsOf("VKT7").empty());
}

}  // namespace
}  // namespace vrx::test
