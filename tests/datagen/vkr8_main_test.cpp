// VKR8's main line and unit passes: which units are worked and in what
// order, their heading comments, the relational members, the call
// paragraph and SET-DOMAIN-FLAG.
#include "datagen/shared_paragraphs.h"
#include "tests/datagen/datagen_fixture.h"

namespace vrx::test {
namespace {

using Vkr8MainTest = DatagenTest;

std::string heading(std::string_view code, std::string_view description) {
  return std::string(trimRight(std::string("ABCDE   ") + std::string(code) + padded(description, 50)));
}

TEST_F(Vkr8MainTest, PassesWorkA2ThenB2ThenC2AndPassOverBlankAndLinkageUnits) {
  lk().set(UNIT_HEADING_CODE, "WS1");
  unitRecord("C2", 0, "UNITC", {"VS", "", "", "THIRD"});
  unitRecord("A2", 0, "UNITA", {"VS", "", "", "FIRST"});
  unitRecord("A2", 1, " NOUNIT", {"VS", "", "", "NONE"});
  unitRecord("A2", 2, "LNK01", {"LINK", "", "", "LINK"});
  unitRecord("A2", 3, "LNK02", {"LINKA", "", "", "LINKA"});
  unitRecord("B2", 0, "LNK03", {"LINKT", "", "", "LINKT"});
  unitRecord("B2", 1, "LNK04", {"LINK01", "", "", "LINK01"});
  unitRecord("B2", 2, "UNITB", {"VS", "", "", "SECOND"});
  runVkr8();
  EXPECT_EQ(headings(), (std::vector<std::string>{heading("WS1", "FIRST"), heading("WS1", "SECOND"),
                                                  heading("WS1", "THIRD")}));
  // The unit record that stands for no unit is not even resolved.
  EXPECT_EQ(callsOf("VKRGX").size(), 7u);
  // Every comment line is 62 characters: prefix, three blanks, the code,
  // the description and a blank.
  EXPECT_EQ(callsOf("VKT1A")[0].text(COMMENT_LINE_1), "ABCDE   WS1" + padded("FIRST", 50) + " ");
}

TEST_F(Vkr8MainTest, FrameCallWorksOnlyCicsUnits) {
  lk().set(FRAME_CALL_SW, 'X');
  unitRecord("A2", 0, "UNIT1", {"VS", "IMS", "", "IMS UNIT"});
  unitRecord("A2", 1, "UNIT2", {"VS", "CICS", "", "CICS UNIT"});
  unitRecord("A2", 2, "UNIT3", {"VS", "", "", "BATCH UNIT"});
  runVkr8();
  ASSERT_EQ(headings().size(), 1u);
  EXPECT_NE(headings()[0].find("CICS UNIT"), std::string::npos);
}

TEST_F(Vkr8MainTest, TableViewWithGroupLevelSuppressionGetsSecondHeadingLine) {
  lk().set(UNIT_HEADING_CODE, "TV1");
  // The "GL" record is read under the unit's key class, named by the
  // program prefix.
  unitRecord("A2", 0, "VIEW1", {"TV", "", "DB2", "YES", 'G'});
  unitRecord("A2", 1, "VIEW2", {"TV", "", "DLIDB2", "Y", 'I'});
  unitRecord("A2", 2, "VIEW3", {"TV", "", "DB2", "NO", 'K'});
  unitRecord("A2", 3, "VIEW4", {"TV", "", "DB2", "NONE", 'L'});
  unitRecord("A2", 4, "FILE1", {"VS", "", "DB2", "NOT A VIEW", 'M'});
  design.design('G', kPrefix, "GL", 0, "YES");
  design.design('I', kPrefix, "GL", 0, "Y");
  design.design('K', kPrefix, "GL", 0, "NO");
  design.design('M', kPrefix, "GL", 0, "YES");
  runVkr8();
  const std::string suppression =
      std::string(8, ' ') + "TV1" + "WITH GROUP LEVEL SUPPRESSION" + std::string(23, ' ');
  const std::string empty(62, 'X');
  std::vector<std::string> second;
  // The unit headings only (prefix, three blanks, the code).
  for (const Call& c : callsOf("VKT1A"))
    if (c.text(COMMENT_LINE_1).rfind("ABCDE   ", 0) == 0) second.push_back(c.text(COMMENT_LINE_2));
  EXPECT_EQ(second, (std::vector<std::string>{suppression, suppression, empty, empty, empty}));
}

TEST_F(Vkr8MainTest, OracleMembersComeOnceAroundTheFirstRelationalUnit) {
  lk().set(DATABASE_OPTION, "ORACLE.");
  unitRecord("A2", 0, "REL01", {"DB", "", "ORACLE", "FIRST L", 'L'});
  unitRecord("A2", 1, "REL02", {"DB", "", "ORACLE", "SECOND L", 'L'});
  unitRecord("B2", 0, "FILE1", {"VS", "", "", "A FILE", 'G'});
  runVkr8();
  std::vector<std::string> expanded;
  std::size_t x6 = 0, x7 = 0, t1 = 0;
  for (const std::string& p : order()) {
    if (p == "VKX7") expanded.push_back("VKX7 " + callsOf("VKX7")[x7++].trimmed(MEMBER_NAME));
    if (p == "VKX6") expanded.push_back("VKX6 " + callsOf("VKX6")[x6++].trimmed(MEMBER_NAME));
    if (p == "VKT1A") expanded.push_back("HEADING " + callsOf("VKT1A")[t1++].trimmed(UNIT_DESCRIPTION));
  }
  EXPECT_EQ(expanded, (std::vector<std::string>{"VKX7 RD001", "VKX6 RD008", "HEADING FIRST L",
                                                "HEADING SECOND L", "VKX7 RD002", "HEADING A FILE"}));
}

TEST_F(Vkr8MainTest, RelationalCloseMemberFollowsThePassesWhenNoOtherUnitComes) {
  lk().set(DATABASE_OPTION, "SYBASE.");
  unitRecord("C2", 0, "REL01", {"DB", "", "SYBASE", "ONLY L", 'L'});
  // The display set's member is the last call of the main line.
  lk().set(DISPLAY_SET_RECORD_SW, 'Y');
  returnCodes_["VKX6"] = 7;
  const int16_t rc = runVkr8();
  ASSERT_EQ(callsOf("VKX7").size(), 2u);
  EXPECT_EQ(callsOf("VKX7")[0].trimmed(MEMBER_NAME), "RD001");
  EXPECT_EQ(callsOf("VKX7")[1].trimmed(MEMBER_NAME), "RD002");
  // RD008 is Oracle's: the one VKX6 call is the display set.
  ASSERT_EQ(callsOf("VKX6").size(), 1u);
  EXPECT_EQ(callsOf("VKX6")[0].trimmed(MEMBER_NAME), "XP105");
  const std::vector<std::string> calls = order();
  EXPECT_EQ(calls.back(), "VKX6");
  // VKR8 hands back the return code of the last program it called.
  EXPECT_EQ(rc, 7);
  // A second call of the run (the frame call) expands neither again.
  runVkr8();
  EXPECT_EQ(callsOf("VKX7").size(), 2u);
}

TEST_F(Vkr8MainTest, ProgramB5RecordIsAskedForOnTheFirstCallOnly) {
  design.design('M', kProgram, "B5", 0, "COMMA");
  runVkr8();
  EXPECT_EQ(std::string(lk().text(JLJAD_KEY_TYPE)), "B5");
  EXPECT_EQ(std::string(trimRight(lk().text(JLJAD_KEY_NAME))), kProgram);
  lk().clear(JLGAD_KEY);
  runVkr8();
  EXPECT_TRUE(lk().blank(JLJAD_KEY_TYPE));
}

TEST_F(Vkr8MainTest, CallParagraphKeepsFunctionCodeForBlankFunctionStrings) {
  lk().set(JLLXY_RECORD_SW, 'X');
  runVkr8();
  // VKX6 is called with a blank function string after VKIO's GJLGAB: the
  // request stays in FUNCTION-CODE.
  ASSERT_EQ(callsOf("VKX6").size(), 1u);
  EXPECT_EQ(callsOf("VKX6")[0].text(FUNCTION_CODE), "GJLGAB");
  EXPECT_EQ(callsOf("VKX6")[0].trimmed(MEMBER_NAME), "XP101");
  EXPECT_EQ(callsOf("VKX6")[0].trimmed(XREF_NAME), "JLLXY");
  EXPECT_EQ(callsOf("VKX6")[0].text(XREF_KIND), "3");
  EXPECT_EQ(callsOf("VKX6")[0].text(XREF_USAGE_WORD), "RECORD  ");
}

TEST(SetDomainFlagTest, MeasuresTheNameAndTellsDomainWordsFromPictureCodes) {
  struct Case {
    std::string name, code;
    std::string length;
    char flag;
  };
  const std::vector<Case> cases{
      {"", "X001", "00", ' '},
      {"CUSTOMER-NAME", "X030", "13", ' '},
      {std::string(30, 'A'), "N005", "30", ' '},
      {"A", "ST", "01", 'X'},
      {"A", "STATUS", "01", 'X'},
      {"A", "COUNTRY", "01", 'X'},
      {"A", "S00400", "01", ' '},
      {"A", "STX", "01", ' '},
      {"A", "D010", "01", 'X'},
      {"A", "Y001", "01", 'X'},
      {"A", "7010", "01", 'X'},
      {"A", "5004", "01", ' '},
      {"A", "", "01", ' '},
  };
  GenRecords records;
  const GenLinkage& lk = records.linkage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + "/" + c.code);
    lk.set(ITEM_NAME, c.name);
    lk.set(ITEM_PICTURE_CODE, c.code);
    datagen::setDomainFlag(lk);
    EXPECT_EQ(std::string(lk.text(FIELD_NAME_LENGTH)), c.length);
    EXPECT_EQ(lk.num(CARD_SCAN_INDEX), std::stoll(c.length));
    EXPECT_EQ(lk.ch(DOMAIN_FIELD_SW), c.flag);
  }
}

}  // namespace
}  // namespace vrx::test
