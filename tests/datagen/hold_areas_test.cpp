// Multiple-record hold areas of CICS programs with screen companions: the
// held records of the access table, their lengths, the hold areas of FILLER
// items and the units' notes in the unit-hold table.
#include "tests/datagen/datagen_fixture.h"

namespace vrx::test {
namespace {

class HoldAreasTest : public DatagenTest {
 protected:
  HoldAreasTest() {
    lk().set(TP_OPTION, "CICS.");
    lk().set(COMPANION_WRITTEN_SW, 'X');
    // Each hold area as its record name and its FILLER items, in call
    // order.
    auto record01 = after_["VKT4A"];
    after_["VKT4A"] = [this, record01](const GenLinkage& l) {
      in_ = trimRight(l.text(TEMPLATE_LINE)) == "#####-MULT-REC-HOLD";
      if (in_) areas_.emplace_back(trimRight(l.text(OPERAND_SLOT_1)));
      record01(l);
    };
    auto item = after_["VKT5"];
    after_["VKT5"] = [this, item](const GenLinkage& l) {
      if (in_)
        areas_.back() += " " + std::string(l.text(ITEM_LEVEL)) + std::string(trimRight(l.text(ITEM_NAME))) +
                         ":" + std::string(trimRight(l.text(ITEM_PICTURE_CODE)));
      item(l);
    };
  }
  // Access-table entry n for `record`, marked for holding or not.
  void accessEntry(uint32_t n, std::string_view record, bool held = true) {
    const Field entry = ACCESS_ENTRY.entry(n, 193);
    lk().set(entry.part(1, 2), "DB");
    lk().set(entry.part(3, 5), record);
    if (held) lk().set(entry.part(66, 30), "HOLD");
    lk().setNum(ACCESS_TABLE_COUNT, n);
  }
  void length(std::string_view record, std::string_view len) { design.design('K', record, "P3", 0, len); }

  std::vector<std::string> areas_;
  bool in_ = false;
};

TEST_F(HoldAreasTest, HeldRecordsGetAreasOfFillersOfAtMost999) {
  accessEntry(1, "REC01");
  accessEntry(2, "REC01");  // collected once
  accessEntry(3, "REC02");
  accessEntry(4, "REC03", false);
  accessEntry(5, "REC04");  // no length record: no area
  accessEntry(6, "REC05");
  accessEntry(7, "REC07");
  length("REC01", "00500");
  length("REC02", "01998");
  length("REC03", "00100");
  length("REC05", "00000");
  length("REC07", "02500");
  runVkr8();
  EXPECT_EQ(areas_, (std::vector<std::string>{"REC01 10FILLER:X500", "REC02 10FILLER:X999 10FILLER:X999",
                                              "REC05 10FILLER:X000",
                                              "REC07 10FILLER:X999 10FILLER:X999 10FILLER:X502"}));
  EXPECT_EQ(lk().num(HOLD_SCAN_ENTRY), 0);
}

TEST_F(HoldAreasTest, NineSlotsAtMost) {
  for (uint32_t n = 1; n <= 10; ++n) {
    const std::string record = "REC" + std::string(n < 10 ? "0" : "") + std::to_string(n);
    accessEntry(n, record);
    length(record, "00010");
  }
  runVkr8();
  ASSERT_EQ(areas_.size(), 9u);
  EXPECT_EQ(areas_.back(), "REC09 10FILLER:X010");
}

TEST_F(HoldAreasTest, NoHoldAreasWithoutScreenCompanions) {
  lk().clear(COMPANION_WRITTEN_SW);
  accessEntry(1, "REC01");
  length("REC01", "00500");
  runVkr8();
  EXPECT_TRUE(areas_.empty());
}

TEST_F(HoldAreasTest, UnitsNoteWhetherTheirRecordIsHeld) {
  auto resolve = after_["VKRGX"];
  after_["VKRGX"] = [resolve](const GenLinkage& l) {
    resolve(l);
    l.set(PROGRAM_PREFIX, l.text(JLJAB_RECORD_DATA).substr(0, 5));
  };
  accessEntry(1, "REC01");
  length("REC01", "00500");
  unitRecord("A2", 0, "REC01", {"VS", "", "", "HELD"});
  layout('G', "REC01", {line("M1"), line("05", "A", "X001"), line("M1"), line("05", "B", "X001")});
  unitRecord("A2", 1, "OTHER", {"VS", "", "", "NOT HELD"});
  layout('G', "OTHER", {line("MR"), line("05", "C", "X001")});
  design.design('G', "OTHER", "LN", 0, "YES");
  runVkr8();
  EXPECT_EQ(lk().text(UNIT_HOLD_INDEX), "02");
  EXPECT_EQ(lk().text(UNIT_HOLD_ENTRY.entry(1, 13)), "REC01NX00500 ");
  // An "MR" header sets no M1 flag; the unit's prefix option is noted.
  EXPECT_EQ(lk().text(UNIT_HOLD_ENTRY.entry(2, 13)).substr(0, 5), "OTHER");
  EXPECT_EQ(lk().text(UNIT_HOLD_ENTRY.entry(2, 13)).substr(6), " 00000X");
}

}  // namespace
}  // namespace vrx::test
