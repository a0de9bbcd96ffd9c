// The layout line describer VKR9D: the attribute records behind a field
// record fill the data-item fields, and the caller's reading position is
// the same afterwards.
#include <string>
#include <vector>

#include "common/design_key.h"
#include "tests/support/generated_lines.h"

namespace vrx::test {
namespace {

class FieldAttributes : public GenTest {
 protected:
  FieldAttributes() {
    loadGeneratorLibraries();
    lk().set(PATH_PRINT, dir.file("PRINT.LST"));
  }

  // The layout of screen ABG01 (or of another record type), one record per
  // line, sequence from 0.
  void layout(const std::vector<std::string>& lines, char type = 'G') {
    type_ = type;
    long long seq = 0;
    for (const std::string& line : lines) design.design(type, owner_, "X3", seq++, line);
  }

  // A case of a table: fresh records and program instances, and a screen
  // of its own in the design files.
  void fresh() {
    records.reset();
    loader::resetInstances();
    owner_ = "ABG" + std::to_string(10 + ++cases_);
  }

  // Stand on line `n` of the layout as a caller does (level and name
  // decoded), then call VKR9D.
  void describe(std::size_t n = 0) {
    design.write(lk());
    stand(0);
    lk().set(JLGAD_START_SW, 'N');
    for (std::size_t i = 0; i < n; ++i) vkio("GJLGAD");
    const std::string text(lk().text(JLGAD_TEXT));
    lk().set(ITEM_LEVEL, text.substr(0, 2));
    lk().set(FLD_VALUE, text.substr(2, 30));
    if (text.size() > 32) lk().set(FIELD_CLASS_WORD, text.substr(32, 7));
    keyAtCall_ = std::string(lk().text(JLGAD_KEY));
    EXPECT_EQ(callProgram("VKR9D"), 0);
  }

  // Read line `seq` of the layout.
  void stand(long long seq) {
    setDesignKey(lk(), JLGAD_KEY, type_, owner_, "X3", seq);
    lk().set(JLGAD_START_SW, '1');
    vkio("GJLGAD");
  }

  std::string str(const Field& f) { return std::string(trimRight(lk().text(f))); }

  // A field line: level and name, picture code in text positions 33-39.
  static std::string field(std::string_view levelName, std::string_view picture = "") {
    return padded(levelName, 32) + std::string(picture);
  }

  DesignFiles design{dir};
  char type_ = 'G';
  std::string owner_ = "ABG01";
  int cases_ = 0;
  std::string keyAtCall_;
};

TEST_F(FieldAttributes, OccursRedefinitionAndValueRecordsSetTheClauseFields) {
  struct Case {
    std::vector<std::string> attributes;
    std::string code, occursMax, occursMin, depending, value;
  };
  const Case cases[] = {
      {{"OC12"}, "OC", "12", "", "", ""},
      {{"OC12", "RE"}, "RO", "12", "", "", ""},
      {{"RE", "OC7"}, "RO", "7", "", "", ""},
      {{"RE"}, "RE", "", "", "", ""},
      {{"RO03"}, "RO", "03", "", "", ""},
      // A first word of five or more characters is no count.
      {{"OC12345"}, "", "", "", "", ""},
      {{"RO99999"}, "", "", "", "", ""},
      {{padded("OD1/10", 32) + "CUST-COUNT"}, "OC", "00010", "00001", "CUST-COUNT", ""},
      {{"RE", padded("OD20", 32) + "CUST-COUNT"}, "RO", "20", "", "CUST-COUNT", ""},
      // Bounds that are no numbers: the text is the maximum, as without "/".
      {{padded("ODN/10", 32) + "CUST-COUNT"}, "OC", "N/10", "", "CUST-COUNT", ""},
      {{padded("OD/10", 32) + "CUST-COUNT"}, "OC", "/10", "", "CUST-COUNT", ""},
      {{"VA'ABC'"}, "VA", "", "", "", "'ABC'"},
      {{"VHHIGH-VALUES"}, "VA", "", "", "", "HIGH-VALUES"},
      {{"VAZERO", "M1"}, "", "", "", "", "ZERO"},
      {{"8C  SOME TEXT"}, "8C", "", "", "", ""},
  };
  for (const Case& c : cases) {
    fresh();
    std::vector<std::string> lines{field("15AMOUNT", "X010   ")};
    lines.insert(lines.end(), c.attributes.begin(), c.attributes.end());
    lines.push_back(field("15NEXT", "X001   "));
    layout(lines);
    describe();
    const std::string what = c.attributes.front();
    EXPECT_EQ(str(POSITION_CODE), c.code) << what;  // DATA-REDEFINES-CODE
    EXPECT_EQ(str(FIELD_I_OCCURS), c.occursMax) << what;
    EXPECT_EQ(str(OCCURS_MINIMUM), c.occursMin) << what;
    EXPECT_EQ(str(W_QUALIFY_NAME), c.depending) << what;  // OCCURS-DEPENDING
    EXPECT_EQ(str(ITEM_VALUE), c.value) << what;
  }
}

TEST_F(FieldAttributes, TheCallersNextReadIsTheRecordAfterItsField) {
  layout({field("10GROUP"), field("15FIRST", "X005   "), "* A COMMENT", "VA'A'", "OC3", "PIX(5)", "**",
          "ZZ UNKNOWN KIND", field("15SECOND", "X001   ")});
  describe(1);
  EXPECT_EQ(lk().text(JLGAD_KEY), keyAtCall_);
  EXPECT_EQ(lk().text(JLGAD_START_SW), "N");
  EXPECT_EQ(str(JLGAD_TEXT), trimRight(field("15FIRST", "X005   ")));
  EXPECT_EQ(str(FIRST_NEXT_CODE), "15");  // the kind that ended the reading
  EXPECT_EQ(str(ATTRIBUTE_TEXT), "15SECOND" + padded("", 24) + "X001");
  EXPECT_EQ(lk().text(UNKNOWN_ATTRIBUTE_SW), "1");
  EXPECT_EQ(str(ITEM_PICTURE_TEXT), "X(5)");  // DATA-CLAUSE
  EXPECT_EQ(str(PRESET_EDIT_FORMAT), "X(5)");  // PICTURE-CLAUSE-COPY
  vkio("GJLGAD");
  EXPECT_EQ(str(JLGAD_TEXT), "* A COMMENT");
}

TEST_F(FieldAttributes, TheEndOfTheGroupEndsTheReadingWithNoKind) {
  layout({field("15ONLY", "X005   "), "VA'Z'"});
  describe();
  EXPECT_TRUE(lk().blank(FIRST_NEXT_CODE));
  EXPECT_EQ(str(ITEM_VALUE), "'Z'");
  EXPECT_EQ(str(JLGAD_TEXT), trimRight(field("15ONLY", "X005   ")));
  EXPECT_TRUE(lk().blank(JLGAD_FOUND_SW));
  vkio("GJLGAD");
  EXPECT_EQ(str(JLGAD_TEXT), "VA'Z'");
}

TEST_F(FieldAttributes, OnlyScreenRecordsSkipCommentsAndUnknownKinds) {
  // In a record layout (type "L") a comment line ends the field's records.
  layout({field("15AMOUNT", "X010   "), "* NOTE", "VA'X'"}, 'L');
  describe();
  EXPECT_TRUE(lk().blank(ITEM_VALUE));
  EXPECT_EQ(str(FIRST_NEXT_CODE), "*");
  EXPECT_TRUE(lk().blank(UNKNOWN_ATTRIBUTE_SW));
}

TEST_F(FieldAttributes, AnMfRecordCountsOnlyInIdmsPrograms) {
  struct Case {
    std::string tpOption, unknown;
  };
  const Case cases[] = {{"CICS.", ""}, {"IDMS.", "1"}};
  for (const Case& c : cases) {
    fresh();
    layout({field("15AMOUNT", "X005   "), "MFSOMETHING", "VA'Y'", field("15NEXT")});
    lk().set(TP_MONITOR_OPTION, c.tpOption);
    describe();
    EXPECT_EQ(str(UNKNOWN_ATTRIBUTE_SW), c.unknown) << c.tpOption;
    EXPECT_EQ(str(ITEM_VALUE), "'Y'") << c.tpOption;  // the reading goes on after it
  }
}

TEST_F(FieldAttributes, KeepsAtMostTenIndexNamesAndNoneOfTheJFamily) {
  std::vector<std::string> lines{field("15ROW", "X010   ")};
  for (int i = 1; i <= 11; ++i) lines.push_back("IBINDEX-" + std::to_string(i));
  layout(lines);
  lk().set(W_TEST_NAME, "ABG01");  // DATA-NAME-PREFIX
  lk().set(JNAME_PREFIX, "ABJ01");
  describe();
  // The table ends the record: the eleventh name is not kept.
  for (uint32_t n = 1; n <= 10; ++n) EXPECT_EQ(str(INDEXED_BY_NAMES.entry(n, 30)), "INDEX-" + std::to_string(n));

  // Under the J family's own prefix no index name is kept, and the table
  // is cleared first.
  lk().set(W_TEST_NAME, "ABJ01");
  stand(0);
  callProgram("VKR9D");
  EXPECT_TRUE(lk().blank(INDEXED_BY_NAMES.entry(1, 30)));
}

TEST_F(FieldAttributes, UsageRecordsReplaceThePictureCodeOrItsClassLetter) {
  struct Case {
    std::string picture, usage, expected, dateFormat;
  };
  const Case cases[] = {
      {"N00500 ", "USP", "Q00500 ", ""},  // packed: an unsigned number stays unsigned
      {"900500 ", "USP", "P00500 ", ""},
      {"900500 ", "USB", "B00500 ", ""},
      {"900500 ", "USK", "K00500 ", ""},
      {"X00500 ", "US9", "X00500 ", ""},  // a letter alone of another class changes nothing
      {"X00500 ", "USX01000 MMDDYY", "X01000 ", "X01000 M"},
      {"X00500 ", "USP00702 ", "P00702 ", "P00702  "},
      {"X00500 ", "USA00500", "X00500 ", ""},  // "A" is no usage letter
  };
  for (const Case& c : cases) {
    fresh();
    layout({field("15AMOUNT", c.picture), c.usage, field("15NEXT")});
    describe();
    EXPECT_EQ(lk().text(FIELD_CLASS_WORD), c.expected) << c.picture << " " << c.usage;
    EXPECT_EQ(str(PICTURE_CODE_WORK), trimRight(c.dateFormat)) << c.usage;  // DATE-FORMAT
  }
}

TEST_F(FieldAttributes, MfsAttributesOfAnImsField) {
  // Building the layout table (LAYOUT-TABLE-SW blank): the MP number is
  // taken, the verify option defaults to "Y".
  layout({field("10GROUP"), "MP7", "MAN", field("15NEXT")});
  describe();
  EXPECT_EQ(lk().text(MP_LINE_SW), "X");
  EXPECT_EQ(lk().text(MP_NUMBER), "007");
  EXPECT_EQ(lk().text(VERIFY_OPTION_SW), "N");

  // A field without MP and MA records after it: the switch is cleared,
  // number and verify option start again.
  stand(3);
  callProgram("VKR9D");
  EXPECT_TRUE(lk().blank(MP_LINE_SW));
  EXPECT_EQ(lk().text(MP_NUMBER), "000");
  EXPECT_EQ(lk().text(VERIFY_OPTION_SW), "Y");
}

TEST_F(FieldAttributes, MfsAttributesWhileTheLayoutTableIsWalked) {
  layout({field("10GROUP"), "MP12", "MAQ", field("15NEXT")});
  lk().set(LAYOUT_TABLE_SW, 'X');
  lk().set(MP_NUMBER, "004");
  lk().set(VERIFY_OPTION_SW, 'N');
  describe();
  EXPECT_EQ(lk().text(MP_LINE_SW), "X");
  EXPECT_EQ(lk().text(MP_NUMBER), "004");  // kept from the table's build
  EXPECT_EQ(lk().text(VERIFY_OPTION_SW), "Y");  // neither "Y" nor "N" counts as "Y"
}

TEST_F(FieldAttributes, APrinterDeviceHasNoOutputAttributes) {
  layout({field("15FIELD", "X005   "), field("15NEXT")});
  lk().set(LAYOUT_TABLE_SW, 'X');
  lk().set(PRINTER_DEVICE_SW, 'X');
  lk().set(MP_NUMBER, "004");
  describe();
  EXPECT_EQ(lk().text(VERIFY_OPTION_SW), "N");
  EXPECT_EQ(lk().text(MP_NUMBER), "000");
}

TEST_F(FieldAttributes, ALevel15OccursIsCarriedUnderCicsAndIms) {
  struct Case {
    std::string tpWord, levelName, carried;
  };
  const Case cases[] = {
      {"CICS", "15AMOUNT", "4"},   {"IMS", "15AMOUNT", "4"},  {"CICS.", "15AMOUNT", "4"},
      {"ISPF", "15AMOUNT", ""},    {"", "15AMOUNT", ""},      {"CICS", "10AMOUNT", ""},
  };
  for (const Case& c : cases) {
    fresh();
    layout({field(c.levelName, "X005   "), "OC4", field("15NEXT")});
    lk().set(FILE_TP_WORD, c.tpWord);  // TP-CONTEXT-WORD
    describe();
    EXPECT_EQ(str(CARRIED_OCCURS_COUNT), c.carried) << c.tpWord << " " << c.levelName;
    EXPECT_EQ(str(FIELD_I_OCCURS), "4");
  }
}

TEST_F(FieldAttributes, SignRecordsObeyTheNameClass) {
  struct Case {
    std::string nameClass, justify, sign;
  };
  const Case cases[] = {{"WNAME", "JR", "SL"}, {"ENAME", "JR", ""}, {"CNAME", "JR", ""}, {"FNAME", "", ""}};
  for (const Case& c : cases) {
    fresh();
    layout({field("15AMOUNT", "900500 "), padded("SNJR", 32) + "SL", field("15NEXT")});
    lk().set(SEARCH_TABLE_NAME, c.nameClass);  // DATA-NAME-CLASS
    describe();
    EXPECT_EQ(str(JUSTIFY_BLANK_OPTION), c.justify) << c.nameClass;
    EXPECT_EQ(str(SIGN_OPTION), c.sign) << c.nameClass;
  }
}

TEST_F(FieldAttributes, AnIspfFillerAheadOfDeeperFields) {
  struct Case {
    std::string field, next;
    bool value;
    std::string sw1, sw2;
  };
  const Case cases[] = {
      {"10FILLER", "15FILLER", false, "Y", "Y"}, {"10", "15NAMED", false, "Y", ""},
      {"10FILLER", "10NEXT", false, "", ""},     {"10GROUP", "15FILLER", false, "", ""},
      {"10FILLER", "15FILLER", true, "", ""},
  };
  for (const Case& c : cases) {
    fresh();
    std::vector<std::string> lines{field(c.field)};
    if (c.value) lines.push_back("VASPACES");
    lines.push_back(field(c.next));
    layout(lines);
    lk().set(FILE_TP_WORD, "ISPF");
    describe();
    EXPECT_EQ(str(ISPF_FILLER_FLAG_SW), c.sw1) << c.field << " " << c.next;
    EXPECT_EQ(str(ISPF_FILLER_SW_2), c.sw2) << c.field << " " << c.next;
  }
}

}  // namespace
}  // namespace vrx::test
