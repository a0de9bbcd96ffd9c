// VKU8: date items expanded into their parts, separators and views; time
// stamps into their redefinition; other items passed on to VKT5.
#include <map>
#include <string>
#include <vector>

#include "tests/translate/generator_fixture.h"

namespace vrx::test {
namespace {

using Lines = std::vector<std::string>;

// A class-table entry: format word, lengths, then up to three parts.
std::string tableEntry(std::string_view format, std::string_view shortLength, std::string_view editedLength,
                       std::vector<std::pair<std::string_view, std::string_view>> parts) {
  // The fixed part takes 8 + 2 + 2 + 2 = 14 characters and each part 2 + 6 = 8, so three parts
  // fill the 38 exactly. A shorter list is padded with blanks, which leaves its remaining parts
  // empty.
  std::string e = padded(format, 8) + std::string(shortLength) + std::string(editedLength) + "  ";
  for (const auto& [suffix, cls] : parts) e += padded(suffix, 2) + padded(cls, 6);
  return padded(e, 38);
}

// Runs VKU8 on one item at a time against a small class table held in memory, then looks at the
// source lines and the linkage fields it leaves.
class DateItems : public GeneratorTest {
 protected:
  DateItems()
      : table_("VKW1SRCH", [this](Params params) {
          const GenLinkage l(params);
          const auto found = entries_.find(std::string(trimRight(l.text(SEARCH_KEY))));
          // Both outcomes return 0; the caller can tell them apart by SEARCH_RESULT, "NF" or
          // blank. The entry is cleared on a miss so that no earlier format stays behind in it.
          if (found == entries_.end()) {
            l.clear(SEARCH_ENTRY);
            l.set(SEARCH_RESULT, "NF");
          } else {
            l.set(SEARCH_ENTRY, found->second);
            l.clear(SEARCH_RESULT);
          }
          return int16_t{0};
        }) {
    // The short length is the sum of the parts, 2 + 2 + 2 = 06; the edited length adds two
    // separators and is 08.
    entries_["MMDDYY"] =
        tableEntry("MMDDYY", "06", "08", {{"MO", "X00200"}, {"DY", "X00200"}, {"YR", "X00200"}});
    entries_["DDMMMYY"] =
        tableEntry("DDMMMYY", "07", "09", {{"DD", "X00200"}, {"MM", "X00300"}, {"YY", "X00200"}});
    // A single part without a suffix: the class applies to the item as a whole.
    entries_["JULIAN"] = tableEntry("JULIAN", "05", "05", {{"", "N00500"}});
    lk().set(RECORD_SOURCE_CODE, 'T');  // from a stored block: no base-record look-up
    lk().set(LAYOUT_LENGTH, "000");
    lk().set(NO_ALTERNATE_VIEW_SW, 'N');
  }
  // Fills the linkage for one item and calls VKU8. The name is passed without its prefix; the
  // generated name joins them, as in CUXTM-BIRTH.
  void item(std::string_view level, std::string_view name, std::string_view type,
            std::string_view cls = "X008", std::string_view prefix = "CUXTM") {
    lk().set(ITEM_LEVEL, level);
    lk().set(FLD_VALUE, name);
    lk().set(W_TEST_NAME, prefix);
    lk().set(FIELD_CLASS_WORD, cls);
    lk().set(PICTURE_CODE_WORK, type);  // the type word
    // The switch is on only for an item with a type word, so an empty type makes a plain item.
    lk().set(DOMAIN_FIELD_SW, type.empty() ? ' ' : 'X');
    callProgram("VKU8");
  }
  // Cuts the first seven columns and the outer blanks, so levels and names can be compared without
  // their indentation. The lines of all items generated so far in the test are returned.
  Lines lines() {
    Lines out;
    for (const std::string& line : source())
      out.push_back(std::string(trim(std::string_view(line).substr(7))));
    return out;
  }
  void editFormat(std::string_view name, std::string_view format) {
    // The record is one blank, a key of 37 and data of 52, 90 in all. The key starts at offset 1,
    // as the last argument says, and the format stands behind 15 blanks of data.
    writeDesign(
        "JLJAR.FIL",
        {" " + padded("D" + std::string(name), 37) + padded(std::string(15, ' ') + std::string(format), 52)},
        90, {1, 37});
  }

  // Declared before table_, so it is built first and destroyed last, and the search handler that
  // reads it cannot outlive it.
  std::map<std::string, std::string> entries_;
  StandIn table_;
};

TEST_F(DateItems, PartsAndTheirViews) {
  editFormat("CUXTM-BIRTH", "MMDDYY");
  item("05", "BIRTH", "MMDDYY");
  const Lines got = lines();
  // One group line, three parts, three lines for the redefinition and one numeric view. Without
  // separators the six positions are all digits, so PIC 9(6) can lie over them.
  ASSERT_EQ(got.size(), 8u) << ::testing::PrintToString(got);
  EXPECT_EQ(got[0], "05 CUXTM-BIRTH.");
  EXPECT_EQ(got[1].substr(0, 17), "06 CUXTM-BIRTH-MO");
  EXPECT_EQ(got[1].substr(got[1].find("PIC")), "PIC X(2).");
  EXPECT_EQ(got[2].substr(0, 17), "06 CUXTM-BIRTH-DY");
  EXPECT_EQ(got[3].substr(0, 17), "06 CUXTM-BIRTH-YR");
  EXPECT_EQ(got[4], "05 CUXTM-BIRTH-X");
  EXPECT_EQ(got[5], "REDEFINES");
  EXPECT_EQ(got[6], "CUXTM-BIRTH.");
  EXPECT_EQ(got[7].substr(0, 16), "06 CUXTM-BIRTH-N");
  EXPECT_EQ(got[7].substr(got[7].find("PIC")), "PIC 9(6).");
  EXPECT_EQ(lk().text(LAYOUT_LENGTH), "006");
  EXPECT_EQ(lk().text(NO_ALTERNATE_VIEW_SW), "Y");
}

TEST_F(DateItems, SeparatorsAndNoViews) {
  editFormat("CUXTM-BIRTH", "MM/DD/YY");
  item("05", "BIRTH", "MMDDYY");
  const Lines got = lines();
  // The group and five entries: each separator of the format becomes an item of one character, S1
  // and S2, between the parts. The length grows from 6 to 8, and no redefinition follows.
  ASSERT_EQ(got.size(), 6u) << ::testing::PrintToString(got);
  EXPECT_EQ(got[2].substr(0, 17), "06 CUXTM-BIRTH-S1");
  EXPECT_EQ(got[2].substr(got[2].find("PIC")), "PIC X(1).");
  EXPECT_EQ(got[4].substr(0, 17), "06 CUXTM-BIRTH-S2");
  EXPECT_EQ(got[5].substr(0, 17), "06 CUXTM-BIRTH-YR");
  EXPECT_EQ(lk().text(LAYOUT_LENGTH), "008");
  EXPECT_EQ(lk().text(DATE_SEPARATOR), "/");
}

TEST_F(DateItems, PresetFormatAndMonthNames) {
  // The preset format takes the place of a stored one, so this test writes no edit record.
  lk().set(PRESET_EDIT_FORMAT, "DDMMMYY");
  item("05", "SHIPPED", "DDMMMYY");
  EXPECT_TRUE(lk().blank(PRESET_EDIT_FORMAT));  // used once
  const Lines got = lines();
  ASSERT_EQ(got.size(), 4u) << ::testing::PrintToString(got);  // parts only, never a numeric view
  EXPECT_EQ(got[2].substr(0, 19), "06 CUXTM-SHIPPED-MM");
  EXPECT_EQ(got[2].substr(got[2].find("PIC")), "PIC X(3).");
}

// COBOL does not let an item with OCCURS be redefined. The date therefore gets an outer group, D1,
// which D2 redefines, and the OCCURS stands one level lower in both. The parts move from level 06
// to 07.
TEST_F(DateItems, OccurringDate) {
  editFormat("CUXTM-BIRTH", "MMDDYY");
  lk().set(FIELD_I_OCCURS, "00012");
  item("05", "BIRTH", "MMDDYY");
  const Lines got = lines();
  ASSERT_EQ(got.size(), 12u) << ::testing::PrintToString(got);
  EXPECT_EQ(got[0], "05 CUXTM-BIRTH-D1.");
  EXPECT_EQ(got[1], "06 CUXTM-BIRTH");
  EXPECT_EQ(got[2], "OCCURS    00012.");
  EXPECT_EQ(got[3].substr(0, 17), "07 CUXTM-BIRTH-MO");
  EXPECT_EQ(got[6], "05 CUXTM-BIRTH-D2");
  EXPECT_EQ(got[7], "REDEFINES");
  EXPECT_EQ(got[8], "CUXTM-BIRTH-D1.");
  EXPECT_EQ(got[9], "06 CUXTM-BIRTH-X");
  EXPECT_EQ(got[10], "OCCURS    00012.");
  EXPECT_EQ(got[11].substr(0, 16), "07 CUXTM-BIRTH-N");
}

TEST_F(DateItems, TimeStamp) {
  item("05", "STAMP", "TSTAMP");
  const Lines got = lines();
  // Two entries, the stamp and its redefinition, take the first four lines; the other thirteen are
  // the parts and fillers from index 4 to 16.
  ASSERT_EQ(got.size(), 17u) << ::testing::PrintToString(got);  // 15 entries, the redefinition on 3 lines
  EXPECT_EQ(got[0].substr(got[0].find("PIC")), "PIC X(26).");
  EXPECT_EQ(got[1], "05 CUXTM-STAMP-FULL");
  EXPECT_EQ(got[2], "REDEFINES");
  EXPECT_EQ(got[3], "CUXTM-STAMP.");
  EXPECT_EQ(got[4].substr(0, 15), "06 CUXTM-STAMP-");
  EXPECT_EQ(got[4].substr(got[4].find("PIC")), "PIC X(4).");
  EXPECT_EQ(got[5].substr(0, 9), "06 FILLER");
  EXPECT_EQ(got[16].substr(0, 17), "06 CUXTM-STAMP-MS");
  EXPECT_EQ(got[16].substr(got[16].find("PIC")), "PIC X(6).");
}

TEST_F(DateItems, OtherItemsAndUnknownTypes) {
  item("05", "PLAIN", "", "X004");  // no date type: VKT5 writes it
  item("05", "ODD", "WEEKDAY");     // not in the table: no item, a forced error naming it
  EXPECT_EQ(lk().text(NO_ALTERNATE_VIEW_SW), "Y");
  item("05", "JULIAN", "JULIAN");  // no parts: one item of the table's class
  item("VA", "VALUE", "MMDDYY");
  const Lines got = lines();
  // PLAIN gives one line, the unknown WEEKDAY three and JULIAN two. The "VA" item adds none,
  // although its type is in the table.
  ASSERT_EQ(got.size(), 6u) << ::testing::PrintToString(got);
  EXPECT_EQ(got[0].substr(got[0].find("PIC")), "PIC X(4).");
  EXPECT_EQ(Lines(got.begin() + 1, got.begin() + 4),
            (Lines{"FORCED COBOL ERROR", "TYPE WEEKDAY OF FIELD ODD NOT KNOWN", "CHECK TARVO SYNTAX"}));
  EXPECT_EQ(got[4], "05 CUXTM-JULIAN-X.");
  EXPECT_EQ(got[5].substr(0, 15), "06 CUXTM-JULIAN");
  EXPECT_EQ(got[5].substr(got[5].find("PIC")), "PIC 9(5).");
  // JULIAN's five characters; neither PLAIN's four nor the six of the "VA" item are in it.
  EXPECT_EQ(lk().text(LAYOUT_LENGTH), "005");
}

// An "S" family item takes the prefix of the program's H9 record for its
// edit format; a J family item the file's design code.
TEST_F(DateItems, EditFormatOfTheFamilies) {
  // The item comes in with prefix CUSTM, but the edit format is stored under ABGDE, the value of
  // PROG1's H9 record. Finding the "/" shows that the prefix was exchanged before the look-up, and
  // the key checked last shows the name used.
  writeDesign("JLJAB.FIL", {designRecord(designKey('M', "PROG1", "H9", 0), "ABGDE")});
  lk().set(GEN_PROGRAM_NAME, "PROG1");
  editFormat("ABGDE-BIRTH", "MM/DD/YY");
  item("05", "BIRTH", "MMDDYY", "X008", "CUSTM");
  EXPECT_EQ(lk().text(DATE_SEPARATOR), "/");
  EXPECT_EQ(lk().text(JLGAR_KEY), padded("DABGDE-BIRTH", 37));
}

// The record code is followed through "PX" records to its base record; a
// chain that comes round again ends instead of running on.
TEST_F(DateItems, BaseRecordChain) {
  // CUAAA points to CUBBB, which has no "PX" record, so the chain stops there. The edit format
  // exists only under CUBBB, and the "-" can be found only if the base record's code was used.
  writeDesign("JLJAB.FIL", {designRecord(designKey('F', "CUAAA", "A1", 0), "A"),
                            designRecord(designKey('F', "CUAAA", "PX", 0), "CUBBB"),
                            designRecord(designKey('G', "CUBBB", "A1", 0), "B"),
                            designRecord(designKey('M', "PROG1", "X3", 0), "M A B")});
  editFormat("CUBBB-BIRTH", "MM-DD-YY");
  // Replaces the 'T' of the constructor, which skips the base-record look-up.
  lk().set(RECORD_SOURCE_CODE, 'B');
  lk().set(BASE_RECORD_CODE, "CUAAA");
  item("05", "BIRTH", "MMDDYY", "X008", "CUAAA");
  EXPECT_EQ(lk().text(BASE_RECORD_CODE), "CUBBB");
  EXPECT_EQ(lk().text(DATE_SEPARATOR), "-");
}

// CUAAA and CUBBB name each other as base. The test passes only if the look-up comes to an end and
// the date is still expanded into the eight lines of a date without separators.
TEST_F(DateItems, BaseRecordLoopEnds) {
  writeDesign("JLJAB.FIL", {designRecord(designKey('F', "CUAAA", "A1", 0), "A"),
                            designRecord(designKey('F', "CUAAA", "PX", 0), "CUBBB"),
                            designRecord(designKey('F', "CUBBB", "A1", 0), "B"),
                            designRecord(designKey('F', "CUBBB", "PX", 0), "CUAAA")});
  lk().set(RECORD_SOURCE_CODE, 'B');
  lk().set(PRESET_EDIT_FORMAT, "MMDDYY");
  item("05", "BIRTH", "MMDDYY", "X008", "CUAAA");
  EXPECT_EQ(lines().size(), 8u);
}

}  // namespace
}  // namespace vrx::test
