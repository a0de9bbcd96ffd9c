// The unit control record and the items of a unit under a TP monitor, the
// module switches of an IMS unit and the connection records of an Oracle
// or Sybase program.
#include "tests/datagen/datagen_fixture.h"

namespace vrx::test {
namespace {

using Strings = std::vector<std::string>;

using ControlRecordTest = DatagenTest;

TEST_F(ControlRecordTest, ItemsFollowTheUnitsTpMonitor) {
  unitRecord("A2", 0, "CICS1", {"VS", "CICS", "", "CICS UNIT"});
  unitRecord("A2", 1, "ISPF1", {"VS", "ISPF", "", "ISPF UNIT"});
  unitRecord("A2", 2, "IDMS1", {"VS", "IDMSDC", "", "IDMSDC UNIT"});
  unitRecord("A2", 3, "IMS01", {"VS", "IMS", "", "IMS UNIT"});
  runVkr8();
  EXPECT_EQ(unitItems("CICS1"),
            (Strings{"10 OP-CODE X001", "10 STATUS X002", "10 XSND-TYPE X009", "10 CRSR X001", "10 SUB1 S004"}));
  const Strings ispf{"10 OP-CODE X001", "10 STATUS X002", "10 XSND-TYPE X009", "10 SUB1 S004"};
  EXPECT_EQ(unitItems("IDMS1"), ispf);
  // An ISPF unit's records open with the group "C".
  Strings panel = ispf;
  panel.push_back("05 C");
  EXPECT_EQ(unitItems("ISPF1"), panel);
  // An IMS unit's op code is the one the send section moves the DL/I
  // function to (a unit of the parameter form takes it from XP112).
  EXPECT_EQ(unitItems("IMS01"), (Strings{"10 OP-CODE X001", "10 STATUS X002", "10 MOD-SW X001", "10 XMSG-IN N002",
                                         "10 XMSG-OUT N002", "10 IMS-OP-CODE X004", "10 SUB1 S004"}));
  // Every control record is "01  " with the prefix and "C", entered in the
  // cross reference.
  const std::vector<Call> records = callsOf("VKT4A");
  ASSERT_EQ(records.size(), 4u);
  for (const Call& c : records) {
    EXPECT_EQ(c.trimmed(OPERAND_SLOT_1), "ABCDE");
    EXPECT_EQ(c.trimmed(XREF_NAME), "ABCDE");
    EXPECT_EQ(c.text(XREF_KIND), "3");
  }
  // The items carry the program prefix.
  for (const Call& c : callsOf("VKT5")) EXPECT_EQ(c.text(NAME_PREFIX), "ABCDE");
}

TEST_F(ControlRecordTest, ImsUnitGetsModuleSwitchesAndThePassGoesOn) {
  unitRecord("A2", 0, "IMS01", {"VS", "IMS", "", "IMS UNIT"});
  unitRecord("A2", 1, "CICS1", {"VS", "CICS", "", "AFTER IMS"});
  unitRecord("B2", 0, "CICS2", {"VS", "CICS", "", "B2 UNIT"});
  // The program's modules; a short name is joined to "-MOD-SW".
  design.design('M', kProgram, "R8", 0, "MODA1");
  design.design('M', kProgram, "R8", 1, "MB");
  runVkr8();
  EXPECT_EQ(unitItems("IMS01"),
            (Strings{"10 OP-CODE X001", "10 STATUS X002", "10 MODA1-MOD-SW X001", "10 MB-MOD-SW X001",
                     "10 MOD-SW X001", "10 XMSG-IN N002", "10 XMSG-OUT N002", "10 IMS-OP-CODE X004",
                     "10 SUB1 S004"}));
  // The units after the IMS unit are still read in their passes.
  EXPECT_EQ(headings().size(), 3u);
  EXPECT_NE(headings()[1].find("AFTER IMS"), std::string::npos);
  EXPECT_NE(headings()[2].find("B2 UNIT"), std::string::npos);
}

TEST_F(ControlRecordTest, PurgeFlagOnlyForPrinterDevices) {
  struct Case {
    std::string device;
    bool purge;
  };
  const std::vector<Case> cases{{"3270P", true}, {"SCSI", true}, {"SCS1", true}, {"3270", false}, {"", false}};
  long long seq = 0;
  for (const Case& c : cases) {
    const std::string unit = "IMS0" + std::to_string(seq);
    unitRecord("A2", seq++, unit, {"VS", "IMS", "", "IMS UNIT"});
    if (!c.device.empty()) design.design('G', unit, "O5", 0, c.device);
  }
  runVkr8();
  seq = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    const Strings got = unitItems("IMS0" + std::to_string(seq++));
    EXPECT_EQ(std::count(got.begin(), got.end(), "10 PURGE-FLAG X001"), c.purge ? 1 : 0);
  }
}

TEST_F(ControlRecordTest, UnitLengthOfAProgramWithScreenCompanions) {
  lk().set(COMPANION_WRITTEN_SW, 'X');
  struct Case {
    std::string p3;
    std::string length;
  };
  const std::vector<Case> cases{{"01234", "01234"}, {"00000", "00080"}, {"", "00080"}, {"12AB5", "00080"}};
  long long seq = 0;
  for (const Case& c : cases) {
    const std::string unit = "CICS" + std::to_string(seq);
    unitRecord("A2", seq++, unit, {"VS", "CICS", "", "SCREEN"});
    if (!c.p3.empty()) design.design('G', unit, "P3", 0, c.p3);
  }
  runVkr8();
  // The length is there when the send type is written.
  std::vector<std::string> lengths;
  for (const Call& c : callsOf("VKT5"))
    if (c.trimmed(ITEM_NAME) == "XSND-TYPE") lengths.push_back(c.text(UNIT_LENGTH));
  std::vector<std::string> expected;
  for (const Case& c : cases) expected.push_back(c.length);
  EXPECT_EQ(lengths, expected);
}

TEST_F(ControlRecordTest, MarkedUnitRecordIsExternalWithoutValues) {
  unitRecord("A2", 0, padded("FILE1", 57) + "Y", {"VS", "", "", "MARKED"});
  unitRecord("A2", 1, "FILE2", {"VS", "", "", "NOT MARKED"});
  runVkr8();
  const std::vector<Call> records = callsOf("VKT4A");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].text(UNIT_MARK_SW), "Y");
  EXPECT_EQ(records[0].text(REDEFINING_RECORD_SW), "X");
  EXPECT_EQ(records[1].text(UNIT_MARK_SW), " ");
  EXPECT_EQ(records[1].text(REDEFINING_RECORD_SW), " ");
  const Strings marked = unitItems("FILE1");
  EXPECT_NE(std::find(marked.begin(), marked.end(), "10 EXT-INIT-SW X010"), marked.end());
  const Strings plain = unitItems("FILE2");
  EXPECT_EQ(std::find(plain.begin(), plain.end(), "10 EXT-INIT-SW X010"), plain.end());
}

TEST_F(ControlRecordTest, ImsMembersTransactionCountAndNoPrefixSwitch) {
  lk().set(TP_OPTION, "IMS.");
  lk().set(SCREEN_EXTRA_SW, 'X');
  lk().set(XT450_SW, 'X');
  unitRecord("A2", 0, "IMS01", {"VS", "IMS", "", "IMS UNIT"});
  design.design('G', "IMS01", "LN", 0, "YES");
  design.design('M', kProgram, "R9", 0, "3");
  runVkr8();
  // The parameter form's XP112 brings the op code: none of the unit's own.
  const Strings items = unitItems("IMS01");
  EXPECT_EQ(std::find(items.begin(), items.end(), "10 IMS-OP-CODE X004"), items.end());
  // The IMS message area member XT455 comes last.
  const std::vector<Call> members = callsOf("VKX6");
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(members[2].trimmed(MEMBER_ID), "XT455");
  EXPECT_EQ(members[0].trimmed(MEMBER_ID), "XP112");
  EXPECT_EQ(members[0].text(NO_PREFIX_SW), "X");  // from the "LN" record
  EXPECT_EQ(members[1].trimmed(MEMBER_ID), "XT450");
  EXPECT_EQ(members[1].text(NO_PREFIX_SW), " ");
  EXPECT_EQ(members[1].text(TRANSACTION_CODE_COUNT), "003");
  EXPECT_EQ(members[1].text(TRAN_COUNT_DIGIT), "3");
  EXPECT_EQ(members[1].text(SIZE_WORK), "031");
  EXPECT_EQ(members[1].trimmed(MISC2_VALUE), "031");
  // The JLJAD request key is the unit's again after the "R9" read.
  EXPECT_EQ(members[1].text(JLJAD_KEY_KIND), "G");
  EXPECT_EQ(members[1].trimmed(JLJAD_KEY_NAME), "IMS01");
  EXPECT_EQ(members[1].text(JLJAD_KEY_TYPE), "LN");
  // NO-PREFIX-SW is put back after XT450: the unit's 01 line, which comes
  // next, is written with it (the record writer's own comment call).
  const std::vector<Call> comments = callsOf("VKT1A");
  const auto line = std::find_if(comments.begin(), comments.end(),
                                 [](const Call& c) { return c.text(COMMENT_LINE_1) == std::string(62, 'X'); });
  ASSERT_NE(line, comments.end());
  EXPECT_EQ(line->text(NO_PREFIX_SW), "X");
}

TEST_F(ControlRecordTest, TransactionCountKeepsItsValueWithoutR9Record) {
  lk().set(TP_OPTION, "IMS.");
  lk().set(XT450_SW, 'X');
  lk().set(TRANSACTION_CODE_COUNT, "007");
  unitRecord("A2", 0, "IMS01", {"VS", "IMS", "", "IMS UNIT"});
  runVkr8();
  ASSERT_EQ(callsOf("VKX6").size(), 2u);  // XT450, then the message area's XT455
  EXPECT_EQ(callsOf("VKX6")[0].text(TRANSACTION_CODE_COUNT), "007");
  EXPECT_EQ(callsOf("VKX6")[0].text(SIZE_WORK), "027");
}

TEST_F(ControlRecordTest, CicsScreenUnitAmongTheFirstTwentyScreensGetsQueueItems) {
  lk().set(SCREEN_QUEUE_SW, 'X');
  lk().set(screenEntryName(3), "SCRN3");
  lk().set(screenEntryName(21), "SCR21");
  lk().set(QUEUE_UNIT_TABLE.part(1, 8), "SCRN3");
  lk().set(QUEUE_UNIT_TABLE.part(9, 8), "SCR21");
  unitRecord("A2", 0, "SCRN3", {"VS", "CICS", "", "THIRD SCREEN"});
  unitRecord("A2", 1, "SCR21", {"VS", "CICS", "", "LATE SCREEN"});
  design.design('G', "SCRN3", "P5", 0, "00512");
  runVkr8();
  const Strings common{"10 OP-CODE X001", "10 STATUS X002", "10 XSND-TYPE X009", "10 CRSR X001", "10 SUB1 S004"};
  Strings queued = common;
  queued.insert(queued.end(), {"10 ITEM S00400", "10 LENGTH S00400"});
  EXPECT_EQ(unitItems("SCRN3"), queued);
  EXPECT_EQ(unitItems("SCR21"), common);
  const std::vector<Call> t5 = callsOf("VKT5");
  const auto length = std::find_if(t5.begin(), t5.end(), [](const Call& c) { return c.trimmed(ITEM_NAME) == "LENGTH"; });
  ASSERT_NE(length, t5.end());
  EXPECT_EQ(length->trimmed(ITEM_VALUE_TEXT), "00512");
  EXPECT_EQ(length->text(SCREEN_TABLE_INDEX), std::string("\0\3", 2));
  // The unit that is no screen of the first twenty leaves the index at 1.
  EXPECT_EQ(lk().num(SCREEN_TABLE_INDEX), 1);
}

TEST_F(ControlRecordTest, FrameCallWritesNoControlRecord) {
  lk().set(FRAME_CALL_SW, 'X');
  unitRecord("A2", 0, "CICS1", {"VS", "CICS", "", "CICS UNIT"});
  runVkr8();
  EXPECT_TRUE(callsOf("VKT4A").empty());
  EXPECT_TRUE(items().empty());
  EXPECT_EQ(headings().size(), 1u);
}

class ConnectionRecordsTest : public DatagenTest {};

TEST_F(ConnectionRecordsTest, OneRecordPerNamedConnection) {
  lk().set(DATABASE_OPTION, "ORACLE.");
  lk().set(J_FAMILY_PREFIX, "QQQQQ");
  lk().set(CONNECTION_COMMENT.part(9, 3), "=> ");
  unitRecord("A2", 0, "REL01", {"DB", "", "ORACLE", "FIRST L", 'L'});
  design.design('M', kProgram, "DB", 0, padded("", 32) + "NO NAME");
  design.design('M', kProgram, "DB", 1, padded("SALESDB", 32) + "SALES DATABASE");
  design.design('M', kProgram, "DB", 2, padded("STOCKDB1", 32) + "STOCK");
  runVkr8();

  Strings comments;
  for (const Call& c : callsOf("VKT1A")) comments.push_back(c.text(COMMENT_LINE_1));
  ASSERT_GE(comments.size(), 2u);
  EXPECT_EQ(comments[0], padded("SALESDB => SALES DATABASE", 62));
  EXPECT_EQ(comments[1], padded("STOCKDB1=> STOCK", 62));

  Strings members;
  for (const Call& c : callsOf("VKX7")) members.push_back(c.trimmed(MEMBER_ID) + "/" + c.trimmed(MEMBER_QUALIFIER));
  EXPECT_EQ(members, (Strings{"RD001/", "RD009/ORACLE", "RD009/ORACLE", "RD002/"}));
  EXPECT_EQ(callsOf("VKX6").at(0).trimmed(MEMBER_ID), "RD008");

  // The 01 lines: "#####C" filled from the connection name.
  std::vector<Call> records = callsOf("VKT4A");
  ASSERT_GE(records.size(), 2u);
  EXPECT_EQ(records[0].trimmed(TEMPLATE_LINE), "#####C");
  EXPECT_EQ(records[0].trimmed(OPERAND_SLOT_1), "SALESDB");
  EXPECT_EQ(records[1].trimmed(OPERAND_SLOT_1), "STOCKDB1");

  std::vector<std::string> connection;
  for (const Call& c : callsOf("VKT5")) {
    const std::string name = c.trimmed(ITEM_NAME);
    if (name == "CONNECT-SW" || name == "USER-ID" || name == "SERVER-DATABASE")
      connection.push_back(c.text(NAME_PREFIX) + " " + describe(c) + " " + c.trimmed(ITEM_VALUE_TEXT));
  }
  EXPECT_EQ(connection, (Strings{"SAJES 10 CONNECT-SW X001 !N!", "SALES 10 USER-ID X080 SPACES",
                                 "SALES 10 SERVER-DATABASE X080 SPACES", "STJCK 10 CONNECT-SW X001 !N!",
                                 "STOCK 10 USER-ID X080 SPACES", "STOCK 10 SERVER-DATABASE X080 SPACES"}));
  // The J prefix is the program's again, with "J" in its third place.
  EXPECT_EQ(std::string(lk().text(J_FAMILY_PREFIX)), "ABJDE");
}

TEST_F(ConnectionRecordsTest, NoConnectionRecordsRestoreTheKeyOnly) {
  lk().set(DATABASE_OPTION, "SYBASE.");
  unitRecord("A2", 0, "REL01", {"DB", "", "SYBASE", "ONLY L", 'L'});
  runVkr8();
  EXPECT_EQ(callsOf("VKX7").at(0).trimmed(MEMBER_ID), "RD001");
  for (const Call& c : callsOf("VKX7")) EXPECT_NE(c.trimmed(MEMBER_ID), "RD009");
  // The heading comment comes right after RD001: the key is the unit's
  // again.
  const std::vector<Call> comments = callsOf("VKT1A");
  ASSERT_EQ(comments.size(), 1u);
  EXPECT_EQ(comments[0].trimmed(JLJAD_KEY_NAME), "REL01");
  EXPECT_EQ(comments[0].text(JLJAD_KEY_KIND), "L");
  EXPECT_EQ(std::string(lk().text(J_FAMILY_PREFIX)), "ABJDE");
}

}  // namespace
}  // namespace vrx::test
