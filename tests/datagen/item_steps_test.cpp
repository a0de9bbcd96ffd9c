// The item steps every record runs: level resets, the IMS SCA field,
// varying items, ISPF flag items, FILLER items and numeric edit items.
#include <algorithm>

#include "tests/datagen/datagen_fixture.h"

namespace vrx::test {
namespace {

class ItemStepsTest : public DatagenTest {
 protected:
  // An IMS message unit: its items reach the last item steps (without
  // attribute bytes it gets no companion items).
  const UnitSetting kTpUnit{"VS", "IMS", "", "MESSAGE"};
  std::vector<Call> layoutCalls(std::string_view program) const {
    std::vector<Call> out;
    for (const Call& c : layoutWrites())
      if (c.program == program) out.push_back(c);
    return out;
  }
  // One unit of the given record type whose layout is `lines`.
  void unit(const std::vector<std::string>& lines, UnitSetting s = {"VS", "", "", "FILE"},
            std::string_view type = "A2") {
    unitRecord(type, 0, "UNIT1", s);
    layout('G', "UNIT1", lines);
  }
  // The SCA step looks at the segmented-message switch alone; a unit
  // without TP monitor keeps the IMS message steps out of the way and hands
  // its items to VKU8 (a level-05 item at level 02, the name C with its
  // prefix).
  void segmentedMessage(std::string_view type) {
    lk().set(IMS_SEGMENTED_SW, 'X');
    lk().set(SEG_VALUE, "00");
    lk().set(NO_PREFIX_SW, 'X');
    unit({line("05", "SEG-ONE"), line("10", "A", "X001"), line("05", "SEG-TWO"), line("10", "B", "X001"),
          line("05", "SEG-THREE")},
         {"VS", "", "", "MESSAGE"}, type);
    design.design('G', "UNIT1", "LN", 0, "YES");
    runVkr8();
  }
  // Every item handed to VKT5 or VKU8 in the record layouts, in call order,
  // as "program level name code".
  std::vector<std::string> written() const {
    std::vector<std::string> out;
    for (const Call& c : layoutWrites()) out.push_back(c.program + " " + describe(c));
    return out;
  }
};

TEST_F(ItemStepsTest, SecondLevel05ItemOfASegmentedMessageGetsTheScaField) {
  segmentedMessage("A2");
  EXPECT_EQ(written(), (std::vector<std::string>{"VKU8 02 SEG-ONE", "VKU8 10 A X001", "VKT5 12 SCA B00400",
                                                 "VKU8 02 ABCDE-C", "VKU8 10 B X001", "VKU8 02 SEG-THREE"}));
  EXPECT_EQ(std::string(lk().text(SEG_VALUE)), "03");  // SEGMENT-COUNT
  // The SCA field is written with the name prefix, which is put back after.
  const Call sca = callsOf("VKT5").at(0);
  EXPECT_EQ(sca.text(NO_PREFIX_SW), " ");
  EXPECT_TRUE(sca.text(ITEM_VALUE_TEXT).find_first_not_of(' ') == std::string::npos);
  EXPECT_EQ(callsOf("VKU8").at(2).text(NO_PREFIX_SW), "X");
}

TEST_F(ItemStepsTest, NoScaFieldInTheB2Pass) {
  segmentedMessage("B2");
  EXPECT_EQ(written(), (std::vector<std::string>{"VKU8 02 SEG-ONE", "VKU8 10 A X001", "VKU8 02 SEG-TWO",
                                                 "VKU8 10 B X001", "VKU8 02 SEG-THREE"}));
  EXPECT_EQ(std::string(lk().text(SEG_VALUE)), "03");
}

TEST_F(ItemStepsTest, VaryingItemsBecomeGroupsWithLengthAndText) {
  struct Case {
    std::string database;
    std::vector<std::string> items;
  };
  const std::vector<Case> cases{
      {"ORACLE.", {"05 VNAME", "06 VNAME-LEN 5004", "06 VNAME-ARR X030"}},
      {"", {"05 VNAME", "49 VNAME-L B004", "49 VNAME-T X030"}},
      {"DL1.", {"05 VNAME", "49 VNAME-L B004", "49 VNAME-T X030"}},
  };
  long long seq = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.database);
    lk().set(DATABASE_OPTION, c.database);
    const std::size_t before = layoutItems().size();
    const std::string name = "VARY" + std::to_string(seq);
    unitRecord("A2", seq++, name);
    layout('G', name, {line("05", "VNAME", "V030")});
    runVkr8();
    std::vector<std::string> got = layoutItems();
    got.erase(got.begin(), got.begin() + static_cast<long>(before));
    EXPECT_EQ(got, c.items);
  }
}

TEST_F(ItemStepsTest, SybaseVaryingItemGoesOnAsAlphanumeric) {
  lk().set(DATABASE_OPTION, "SYBASE.");
  unit({line("05", "VNAME", "V030")});
  runVkr8();
  EXPECT_TRUE(layoutItems().empty());
  EXPECT_EQ(items("VKU8"), (std::vector<std::string>{"02 VNAME X030"}));
}

TEST_F(ItemStepsTest, LevelResetsOfTheCarriedSwitches) {
  struct Case {
    std::string level;
    bool groupCleared, occursCleared;
  };
  const std::vector<Case> cases{{"15", true, false},  {"14", true, true},   {"8C", false, false},
                                {"88", false, false}, {"EJ", false, false}, {"16", false, false}};
  // Both switches are set again before every item.
  const auto setSwitches = [](const GenLinkage& l) {
    l.set(CICS_GROUP_SW, 'X');
    l.set(CARRIED_OCCURS_COUNT, "00010");
  };
  setSwitches(lk());
  after_["VKU8"] = setSwitches;
  std::vector<std::string> lines;
  for (const Case& c : cases) lines.push_back(line(c.level, "ITEM", "X001"));
  unit(lines);
  runVkr8();
  const std::vector<Call> calls = callsOf("VKU8");
  ASSERT_EQ(calls.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].level);
    EXPECT_EQ(calls[i].text(CICS_GROUP_SW) == " ", cases[i].groupCleared);
    EXPECT_EQ(calls[i].text(CARRIED_OCCURS_COUNT) == "     ", cases[i].occursCleared);
  }
}

TEST_F(ItemStepsTest, IspfFillerGetsAFlagItemBeforeIt) {
  lk().set(ISPF_FLAG_PREFIX, "L1");
  lk().set(ISPF_FLAG_COUNTER, "004");
  lk().set(FIELD_COLUMN, "10");
  unit({line("15", "", "X005")}, {"VS", "ISPF", "", "PANEL"});
  runVkr8();
  // The unit's "C" group before its records, then the flag and the FILLER
  // itself; the FILLER's length and the flag's attribute position count
  // into the column.
  const std::vector<std::string> all = items();
  const auto c = std::find(all.begin(), all.end(), "05 C");
  ASSERT_NE(c, all.end());
  EXPECT_EQ(std::vector<std::string>(c + 1, c + 3), (std::vector<std::string>{"15 L1005-F X001", "15 FILLER X005"}));
  EXPECT_EQ(written(), (std::vector<std::string>{"VKT5 15 L1005-F X001", "VKT5 15 FILLER X005"}));
  EXPECT_EQ(layoutWrites().at(1).text(FIELD_COLUMN), "16");
  EXPECT_EQ(std::string(lk().text(ISPF_FLAG_COUNTER)), "005");
}

// An item written as it stands (WRITE-AS-IS-SW "Y", which the stand-in of
// VKR9D sets here) needs a length; without one it runs on to the later
// steps.
TEST_F(ItemStepsTest, FillerWithoutLengthRunsOnToTheLaterSteps) {
  unit({line("05", "WHOLE", "X005"), line("05", "EMPTY", "X000"), line("05", "BARE", "X")}, kTpUnit);
  standIn("VKR9D");
  after_["VKR9D"] = [](const GenLinkage& l) { l.set(WRITE_AS_IS_SW, 'Y'); };
  runVkr8();
  EXPECT_EQ(written(), (std::vector<std::string>{"VKT5 02 WHOLE X005", "VKU8 02 EMPTY X000", "VKU8 02 BARE X"}));
}

// A batch item goes to VKU8 under its own name and picture, at level 02.
TEST_F(ItemStepsTest, BatchItemsGoToVku8UnderTheirOwnNameAndPicture) {
  unit({line("05", "AMOUNT", "900902"), line("05", "COUNT", "N005"), line("10", "PART", "X004")});
  runVkr8();
  EXPECT_EQ(written(), (std::vector<std::string>{"VKU8 02 AMOUNT 900902", "VKU8 02 COUNT N005", "VKU8 10 PART X004"}));
}

TEST_F(ItemStepsTest, NumericItemsGetEditPictures) {
  struct Case {
    std::string code, clause, value;
    std::string picture;
  };
  const std::vector<Case> cases{
      {"900502", "", "", "ZZZZZ.ZZ-"}, {"N003", "", "", "ZZZ"},
      {"9004", "VA", "Z*", "9999-"},   {"N000", "", "", ""},
      {"N005", "VA", "100", "ZZZZZ"},
  };
  std::vector<std::string> lines;
  for (const Case& c : cases)
    lines.push_back(line("05", "NUM", c.code, std::string(8, ' ') + padded(c.clause, 2) + c.value));
  unit(lines, kTpUnit);
  runVkr8();
  const std::vector<Call> calls = layoutCalls("VKU8");
  ASSERT_EQ(calls.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].code);
    EXPECT_EQ(calls[i].trimmed(ITEM_NAME), "NUM-Z");
    EXPECT_EQ(calls[i].trimmed(ITEM_PICTURE_TEXT), cases[i].picture);
    EXPECT_EQ(calls[i].trimmed(ITEM_VALUE_TEXT), "");
    EXPECT_EQ(calls[i].text(NINES_EDIT_SW), " ");
  }
  EXPECT_EQ(calls[4].trimmed(SAVED_VALUE), "100");
}

TEST_F(ItemStepsTest, EditPictureIsCutAt150Characters) {
  unit({line("05", "BIG", "N12099")}, kTpUnit);
  runVkr8();
  ASSERT_EQ(layoutCalls("VKU8").size(), 1u);
  EXPECT_EQ(layoutCalls("VKU8")[0].trimmed(ITEM_PICTURE_TEXT), std::string(30, 'Z'));
  EXPECT_EQ(lk().num(CARD_SCAN_INDEX), 150);  // PICTURE-INDEX
}

TEST_F(ItemStepsTest, ConditionNamesAfterAGeneratedEditItemAreDropped) {
  unit({line("05", "AMOUNT", "N005"), line("88", "AMOUNT-ZERO", "", std::string(8, ' ') + "VA0"),
        line("05", "CODE", "X001"), line("88", "CODE-A", "", std::string(8, ' ') + "VA\"A\""),
        line("05", "PICTURED", "N005", std::string(8, ' ') + "PI9(5)"),
        line("88", "PICTURED-ZERO", "", std::string(8, ' ') + "VA0")},
       kTpUnit);
  runVkr8();
  // After PICTURED (an explicit picture) the switch is as CODE left it.
  EXPECT_EQ(layoutItems("VKU8"), (std::vector<std::string>{"02 AMOUNT-Z N005", "02 CODE X001", "88 CODE-A",
                                                           "02 PICTURED-Z N005", "88 PICTURED-ZERO"}));
}

}  // namespace
}  // namespace vrx::test
