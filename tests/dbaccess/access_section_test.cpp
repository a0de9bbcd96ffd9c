// The data-base access section: the frame's order, the loop over the
// access table with its comment lines and entry tests, and the shared
// alternate-name table.
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "tests/support/generated_lines.h"

namespace vrx::test {
namespace {

std::string trimmed(std::string_view s) {
  const std::size_t end = s.find_last_not_of(' ');
  return std::string(s.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

struct EntryRow {
  std::string code, area, name, cls = "DB";
  std::vector<std::pair<uint32_t, std::string>> parts = {};  // 1-based position, text
};

class AccessSection : public GenTest {
 protected:
  AccessSection() {
    loadGeneratorLibraries();
    recorder.record({"VKVXY", "VKX7", "VKT1A", "VKT9", "VKRSX", "VKX8", "VKVXZ", "VKRIX"});
    lk().set(GEN_PROGRAM_NAME, "ABXPROG");
    lk().set(GNAME_PREFIX, "ABG01");  // UNIT-NAME
    lk().set(JNAME_PREFIX, "ABJ01");
    lk().set(WNAME_PREFIX, "ABW01");
    lk().set(XNAME_PREFIX, "CUSTF");  // FILE-OBJECT-NAME
    lk().set(ACCESS_KIND, "VS");
    lk().set(PATH_PRINT, dir.file("PRINT.LST"));
    lk().set(SOURCE_PATH, dir.file("PROG.CBL"));  // open statements and clause lines
    lk().set(QUOTE_OPEN, '"');  // as the driver sets them
    lk().set(QUOTE_CLOSE, '"');
  }

  // The section head's requests: the header and the two data-base moves.
  static std::vector<std::string> head(std::string_view kind, std::vector<std::string> then = {}) {
    std::vector<std::string> r{kind == "AP" ? "SC|G-ACC-APPC" : "SC|G-ACC", "M |!#####!|  |DMSXX-DATA-BASE",
                               "M |\"" + std::string(kind) + "\"|  |DMSXX-DATA-BASE-TYPE"};
    r.insert(r.end(), then.begin(), then.end());
    return r;
  }

  void table(const std::vector<EntryRow>& entries) {
    uint32_t n = 2;
    for (const EntryRow& e : entries) {
      const Field entry = ACCESS_ENTRY.entry(n++, 193);
      lk().set(entry.part(1, 2), e.code);
      lk().set(entry.part(3, 5), e.area);
      lk().set(entry.part(8, 20), e.name);
      lk().set(entry.part(28, 2), e.cls);
      for (const auto& [from, text] : e.parts)
        lk().set(entry.part(from, static_cast<uint32_t>(text.size())), text);
    }
    lk().setNum(ACCESS_TABLE_COUNT, n - 1);
  }

  // The requests after the status resets that open every access (the
  // last move of spaces to DMSXX-FUNCTION-SELECTED before the entries).
  std::vector<std::string> entryRequests() const {
    const std::vector<std::string> all = requests();
    std::size_t from = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i] == "MS|DMSXX-FUNCTION-SELECTED") from = i + 1;
    return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
  }
  // The request that follows the one that begins with `start`.
  std::string after(std::string_view start) const {
    const std::vector<std::string> all = requests();
    for (std::size_t i = 0; i + 1 < all.size(); ++i)
      if (all[i].rfind(start, 0) == 0) return all[i + 1];
    return {};
  }

  // The VKVXY requests: code | operand 1 | code 2 | operand 2 (trailing
  // blanks cut).
  std::vector<std::string> requests() const {
    std::vector<std::string> out;
    for (const RecordedCall& c : recorder.callsOf("VKVXY")) {
      std::string r = c.code + "|" + trimmed(c.operand1) + "|" + c.code2 + "|" + trimmed(c.operand2);
      while (!r.empty() && (r.back() == ' ' || r.back() == '|')) r.pop_back();
      out.push_back(r);
    }
    return out;
  }

  int16_t run() {
    design.write(lk());
    return callProgram("VKSEX");
  }

  CallRecorder recorder;
  DesignFiles design{dir};
};

const std::string kSetName = "\"CUSTOMER            \"";  // the 20 characters between quotes

TEST_F(AccessSection, WritesOnlyTheObjectsEntriesFromEntryTwo) {
  // Entry 1 is the work entry; it looks like one of the object's but is never written.
  lk().set(ACCESS_ENTRY.part(1, 2), "DK");
  lk().set(ACCESS_ENTRY.part(3, 5), "ABG01");
  lk().set(ACCESS_ENTRY.part(28, 2), "DB");
  table({{"FK", "ABG01", "CUSTOMER"},
         {"FK", "ZZG09", "OTHER"},             // another object
         {"FK", "ABG01", "NOTWRITTEN", "TB"},  // not a DB, MS or DE entry
         {"SK", "ABJ01", "CUSTOMER", "MS"}});  // the record prefix counts as the object's
  run();
  EXPECT_EQ(entryRequests(), (std::vector<std::string>{
                            "IF|DMSXX-ROUTINE|= |\"FK\"",
                            "IF|DMSXX-SET-NAME|= |" + kSetName,
                            "MX|DMSXX-FUNCTION-SELECTED",
                            "IF|DMSXX-ROUTINE|= |\"SK\"",
                            "IF|DMSXX-SET-NAME|= |" + kSetName,
                            "MX|DMSXX-FUNCTION-SELECTED",
                            "RR|JNAME|IR",  // the rewrite (the read is a line of its own)
                            "ES",
                        }));
  // One comment line per written entry: the code, "-" and the name, squeezed.
  const auto comments = recorder.callsOf("VKT1A");
  ASSERT_EQ(comments.size(), 2u);
  EXPECT_EQ(trimmed(comments[0].records->linkage().text(COMMENT_LINE)), "FK - CUSTOMER");
  EXPECT_EQ(trimmed(comments[1].records->linkage().text(COMMENT_LINE)), "SK - CUSTOMER");
  EXPECT_EQ(lk().num(FIRST_ENTRY_NUMBER), 2);
}

TEST_F(AccessSection, AnObjectWithoutEntriesGetsNoTest) {
  table({{"FK", "ZZG09", "OTHER"}});
  run();
  EXPECT_TRUE(entryRequests().empty());
  EXPECT_TRUE(recorder.callsOf("VKT1A").empty());
}

// A table view's entries are told apart by the code and the SQL name the
// access statement moves; without the test every entry would run at every
// call. No comment and no selected mark.
TEST_F(AccessSection, ProgramLevelTvTestsCodeAndSqlNameWithNoCommentAndNoSelectedMark) {
  lk().set(ACCESS_KIND_WORD, "TV");
  table({{"FK", "ABG01", "CUSTOMER", "DB", {{43, "X"}, {44, "0000000012"}}}});
  run();
  EXPECT_EQ(entryRequests(), (std::vector<std::string>{"IF|DMSXX-ROUTINE|= |\"FK\"",
                                                       "IF|DMSXX-SQL-NAME|= |\"CUSTOMER            \"",
                                                       "ND|DMSXX-ACCESS-NBR|EQ|\"0000000012\""}));
  EXPECT_TRUE(recorder.callsOf("VKT1A").empty());
}

// The open and close entries have no statement of their own: no test.
TEST_F(AccessSection, ProgramLevelTvOpenAndCloseEntriesGetNoTest) {
  lk().set(ACCESS_KIND_WORD, "TV");
  table({{"CO", "ABG01", "CUSTOMER"}, {"CC", "ABG01", "CUSTOMER"}});
  run();
  EXPECT_TRUE(entryRequests().empty());
}

TEST_F(AccessSection, SqlCursorEntriesComeFirst) {
  lk().set(ACCESS_KIND, "DB");
  lk().set(DATABASE_OPTION, "DB2.");
  lk().set(DATABASE_KIND, "DB2");
  lk().set(ACCESS_KIND_WORD_2, "TV");
  table({{"FA", "ABG01", "CUSTOMER"}, {"SK", "ABG01", "CUSTOMER"}, {"FN", "ABG01", "CUSTOMER"}});
  run();
  std::vector<std::string> routines;
  for (const std::string& r : requests())
    if (r.rfind("IF|DMSXX-ROUTINE", 0) == 0) routines.push_back(r.substr(r.size() - 4));
  // Each entry's test is written once, in the pass that writes its statement.
  EXPECT_EQ(routines, (std::vector<std::string>{"\"FA\"", "\"FN\"", "\"SK\""}));
}

TEST_F(AccessSection, AddWithOptionNoTestsTheNameWithNoInPositionsNineToSixteen) {
  table({{"AK", "ABG01", "CUSTOMERXXXXXXXXYY", "DB", {{58, "NO"}}}});
  run();
  EXPECT_EQ(after("IF|DMSXX-ROUTINE"), "IF|DMSXX-SET-NAME|= |\"CUSTOMERNO      YY  \"");
}

TEST_F(AccessSection, UnnamedEntryTakesTheRecordNameOrTheUnitsOwnName) {
  design.design('L', "ABG01", "R1", 0, "CUSTOMER-RECORD");
  table({{"FK", "ABG01", ""}});
  lk().set(SLOT_A_NAME, "");  // no object data name either
  run();
  EXPECT_EQ(after("IF|DMSXX-ROUTINE"), "IF|DMSXX-SET-NAME|= |\"CUSTOMER-RECORD     \"");

  recorder.clear();
  lk().set(ACCESS_KIND, "DB");   // not a file kind: the data name is not used
  table({{"FK", "ABJ01", ""}});  // no R1 record under ABJ01
  design.write(lk());
  callProgram("VKSEX");
  // The access statement moved the unit's own name to DMSXX-SET-NAME; the
  // test compares it, and the entry is written, not dropped.
  EXPECT_EQ(after("IF|DMSXX-ROUTINE"), "IF|DMSXX-SET-NAME|= |\"ABJ01               \"");
}

TEST_F(AccessSection, ConversationOptionsAndCodes) {
  lk().set(ACCESS_KIND, "APPC");
  table({{"PA", "ABG01", "PARTNER", "DB", {{96, "CONFIRM"}, {111, "LAST"}, {138, "SET1"}}},
         {"GA", "ABG01", "PARTNER", "DB", {{96, "BOGUS"}}}});
  run();
  EXPECT_EQ(entryRequests(), (std::vector<std::string>{
                            "IF|DMSXX-ROUTINE|= |\"PT\"",
                            "IF|DMSXX-SET-NAME|= |\"PARTNER             \"",
                            "ND|DMSXX-APPC-SET-NAME|= |\"SET1                \"",
                            // LAST as second option becomes the first
                            "ND|DMSXX-APPC-OPTION|= |\"LAST      CONFIRM   \"",
                            "MX|DMSXX-FUNCTION-SELECTED",
                            "IF|DMSXX-ROUTINE|= |\"GT\"",
                            "IF|DMSXX-SET-NAME|= |\"PARTNER             \"",
                            "ND|DMSXX-APPC-OPTION|= |SPACES",  // an option no verb takes is dropped
                            "MX|DMSXX-FUNCTION-SELECTED",
                        }));
}

TEST_F(AccessSection, FileEntryKeepsItsFsaName) {
  lk().set(FSA_SW, "X");
  table({{"FD", "ABG01", "CUSTOMER", "DB", {{96, "CUSTOMER-FSA-NAME"}}}});
  run();
  EXPECT_EQ(after("IF|DMSXX-SET-NAME"), "ND|DMSXX-FSA-NAME|= |\"CUSTOMER-FSA-NAME   \"");
}

TEST_F(AccessSection, EachPcbSubscriptRepeatsTheEntry) {
  lk().set(PCB_NUMBER_SW, "X");
  lk().set(PCB_NUMBER, "00002");
  table({{"FK", "ABG01", "CUSTOMER"}});
  // VKVXY fills a template from slot 1 and the filler blanks the slot.
  std::vector<std::string> subscripts;
  StandIn vkvxy("VKVXY", [&](Params params) -> int16_t {
    GenLinkage l(params);
    if (!l.blank(OPERAND_SLOT_1) && l.text(TEMPLATE_LINE).substr(0, 2) == "ND") {
      EXPECT_EQ(trimmed(l.text(TEMPLATE_LINE)), "ND" + padded("DMSXX-DB-NBR", 30) + "EQ%");
      subscripts.push_back(trimmed(l.text(OPERAND_SLOT_1)));
    }
    l.clear(OPERAND_SLOT_1);
    return 0;
  });
  run();
  EXPECT_EQ(subscripts, (std::vector<std::string>{"01", "02"}));
  EXPECT_EQ(recorder.callsOf("VKT1A").size(), 1u);  // one comment line for the entry
}

TEST_F(AccessSection, ACountPastTheTableEndsAtItsLastEntry) {
  table({{"FK", "ABG01", "CUSTOMER"}});
  lk().setNum(ACCESS_TABLE_COUNT, 60000);
  EXPECT_EQ(run(), 0);
}

TEST_F(AccessSection, AlternateNameTableOverflowsAfterTwoHundred) {
  for (int n = 0; n < 201; ++n) {
    char name[6];
    std::snprintf(name, sizeof name, "ABG%02d", n % 100);
    char longName[9];
    std::snprintf(longName, sizeof longName, "LONG%04d", n);
    design.design('M', "ABX01", "A2", n, std::string(name) + "   " + longName);
  }
  console::Capture console;
  run();
  EXPECT_TRUE(console.contains("ALTERNATE NAME TABLE OVERFLOW "));
  // The first call of the run built the table; the second builds nothing.
  console.clear();
  callProgram("VKSEX");
  EXPECT_FALSE(console.contains("ALTERNATE NAME TABLE OVERFLOW "));
}

// The conversation units of the C2 list go into the option table from its
// first entry, whatever the binary index held before (blanks at the start
// of a run), so the OPEN generator finds them.
TEST_F(AccessSection, ConversationUnitsFillTheOptionTableFromItsFirstEntry) {
  design.design('M', "ABX01", "C2", 0, "ABGPC           APPC  FE");
  design.design('M', "ABX01", "C2", 1, "ABGPB           APPC  BE");
  lk().set(TABLE_INDEX, "  ");
  table({});
  run();
  EXPECT_EQ(std::string(lk().text(FILE_OPTION_TABLE.part(1, 14))), "ABGPCFEABGPBBE");
}

TEST_F(AccessSection, DesignerStartAndEndLinesStandBehindAJumpAndBeforeTheirLabel) {
  lk().set(ACCESS_TYPE_LETTER, "L");  // OBJECT-KIND
  design.design('L', "CUSTF", "GB", 0, "START LINE 1");
  design.design('L', "CUSTF", "GB", 1, "START LINE 2");
  design.design('L', "CUSTF", "PB", 0, "END LINE");
  table({});
  run();
  std::vector<std::string> order;
  for (const RecordedCall& c : recorder.calls()) {
    if (c.program == "VKX7")
      order.push_back("VKX7 " + trimmed(c.requestCode));
    else if (c.program == "VKVXZ")
      order.push_back("VKVXZ " + std::string(c.records->linkage().text(DESIGN_GROUP_TYPE)));
    else if (c.program == "VKVXY" && (c.code == "GO" || c.code == "PG" || c.code == "ES"))
      order.push_back(trimmed(c.code + c.operand1));
    if (order.size() == 11) break;  // the section head's share
  }
  EXPECT_EQ(order, (std::vector<std::string>{"VKX7 XT500", "GO110", "ES", "VKVXZ GB", "VKVXZ GB", "PG110",
                                             "VKX7 XT505", "GO120", "ES", "VKVXZ PB", "PG120"}));
}

TEST_F(AccessSection, WithoutDesignerLinesNoJumpsAndNoBlocks) {
  lk().set(ACCESS_TYPE_LETTER, "L");
  table({});
  run();
  for (const RecordedCall& c : recorder.callsOf("VKX7"))
    EXPECT_TRUE(trimmed(c.requestCode) != "XT500" && trimmed(c.requestCode) != "XT505") << c.requestCode;
  for (const std::string& r : requests()) EXPECT_TRUE(r.rfind("GO", 0) != 0 && r.rfind("PG", 0) != 0) << r;
  const auto r = requests();
  ASSERT_GE(r.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + 3), head("VS"));
  // The program-level block and the error sections.
  const auto x8 = recorder.callsOf("VKX8");
  ASSERT_EQ(x8.size(), 1u);
  EXPECT_EQ(trimmed(x8[0].requestCode), "XC200");
  const auto rsx = recorder.callsOf("VKRSX");
  ASSERT_EQ(rsx.size(), 2u);
  EXPECT_EQ(trimmed(rsx[0].statementOperand1), "G-ACCESS-ERRORS");
  EXPECT_EQ(trimmed(rsx[1].statementOperand1), "G-ACC-ERRORS");
  EXPECT_EQ(trimmed(rsx[1].records->linkage().text(PARA_PARENT)), "G-ACC-ABG01");
}

TEST_F(AccessSection, IncludedCodeEndsTheSectionAfterItsName) {
  lk().set(ACCESS_TYPE_LETTER, "L");
  design.design('L', "CUSTF", "PR", 0, "INCLUDED");
  table({{"FK", "ABG01", "CUSTOMER"}});
  run();
  EXPECT_EQ(recorder.callsOf("VKRIX").size(), 1u);
  EXPECT_EQ(recorder.callsOf("VKRSX").size(), 2u);
  EXPECT_TRUE(requests().empty());
  EXPECT_TRUE(recorder.callsOf("VKX8").empty());
}

TEST_F(AccessSection, TvSectionGetsTheMonitorBlock) {
  lk().set(ACCESS_KIND_WORD, "TV");
  lk().set(TP_PROGRAM_SW, "X");
  lk().set(TP_MONITOR_OPTION, "CICS.");
  table({});
  run();
  EXPECT_EQ(trimmed(recorder.callsOf("VKX8").at(0).requestCode), "XC203");
  const auto x7 = recorder.callsOf("VKX7");
  ASSERT_GE(x7.size(), 1u);
  EXPECT_EQ(trimmed(x7[0].requestCode), "XP244");
  EXPECT_EQ(trimmed(x7[0].word1), "CICS");
}

TEST_F(AccessSection, PcbNumberFromTheProgramsR8Record) {
  // One program per case, all in one design file.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"ABXPRG1", "00001", "X"}, {"ABXPRG2", "00000", " "}, {"ABXPRG3", "3", "X"}, {"ABXPRG4", "1 2", " "}};
  for (auto [program, number, sw] : cases)
    design.design('M', program, "R8", 0, padded("ABG01", 32) + number);
  lk().set(ACCESS_KIND, "DB");
  lk().set(DATABASE_OPTION, "DL1.");
  lk().set(ACCESS_TYPE_LETTER, "L");
  design.write(lk());
  for (auto [program, number, sw] : cases) {
    lk().set(GEN_PROGRAM_NAME, program);
    recorder.clear();
    callProgram("VKSEX");
    // The number holds for the section; its close resets it.
    EXPECT_EQ(recorder.callsOf("VKX8").at(0).records->linkage().text(PCB_NUMBER_SW), sw) << number;
    EXPECT_EQ(lk().text(PCB_NUMBER), "00000");
  }
}

TEST_F(AccessSection, AnR4ChainInACircleEnds) {
  lk().set(ACCESS_TYPE_LETTER, "L");
  // CUSTF names CUSTG for the (blank) record name; CUSTG names CUSTF.
  design.design('L', "CUSTF", "R4", 0, "CUSTG");
  design.design('L', "CUSTG", "R4", 0, "CUSTF");
  table({});
  console::Capture console;
  run();
  EXPECT_TRUE(console.contains("R4 RECORD CHAIN DOES NOT END"));
}

}  // namespace
}  // namespace vrx::test

namespace vrx::test {
namespace {

// A file of two record types in the file table (entry 1, its M1 flag
// "N"): the first type opened by an M1 line, the second by an MR line.
class RecordTypeSection : public AccessSection {
 protected:
  void typedFile(bool onlineCics) {
    if (onlineCics) {
      lk().set(TP_PROGRAM_SW, 'X');
      lk().set(TP_MONITOR_OPTION, "CICS.");
    }
    lk().set(ACCESS_KIND, "IS");
    lk().set(FILE_KEYS_SW, 'X');
    lk().set(RECORD_FORMAT, 'V');
    lk().set(RECORD_HEADER_SW, 'X');  // RECORD-TYPE-FILES-SW
    lk().set(LINE_NUMBER_ENTRY.entry(1, 13), "ABG01N");
    lk().setNum(LINE_NUMBER_COUNT, 1);
    long long seq = 0;
    for (const std::string& t :
         {std::string("**THE CUSTOMER FILE"), std::string("M1TYPEA"), padded("  MKEY", 32) + "REC-CODE",
          padded("  VALUE", 32) + "'A'", std::string("M2A01"), std::string("MRTYPEB"), padded("  MKEY", 32) + "REC-CODE",
          padded("  VALUE", 32) + "'B'", std::string("M2B01")})
      design.design('K', "ABG01", "X3", seq++, t);
    table({{"FK", "ABG01", "CUSTOMER"}});
  }
  std::vector<std::string> between(std::string_view from, std::string_view to) const {
    const std::vector<std::string> all = requests();
    auto b = std::find(all.begin(), all.end(), from);
    if (b == all.end()) return {};
    auto e = std::find(b + 1, all.end(), to);
    return {b, e == all.end() ? e : e + 1};
  }
};

TEST_F(RecordTypeSection, OnlineProgramMovesEachTypesLengthAndItsRecord) {
  typedFile(true);
  run();
  EXPECT_EQ(between("IF|DMSXX-ROUTINE|EQ|!AK!", "ES"),
            (std::vector<std::string>{"IF|DMSXX-ROUTINE|EQ|!AK!", "OR|IT|EQ|!SK!", "IF|R@@@@C|EQ|!A!",
                                      "M |A01|  |JNAME-LENGTH", "EL", "IF|R@@@@C|EQ|!B!", "M |B01|  |JNAME-LENGTH",
                                      "ES"}))
      << ::testing::PrintToString(requests());
  // At the close, after the read request: the M1 type's move only.
  const std::vector<std::string> all = requests();
  auto read = std::find(all.begin(), all.end(), "RR|JNAME|IS");
  ASSERT_NE(read, all.end());
  auto close = std::find(read, all.end(), "IF|DMSXX-ROUTINE|NE|!AK!");
  ASSERT_NE(close, all.end()) << ::testing::PrintToString(all);
  EXPECT_EQ(std::vector<std::string>(close, std::min(close + 5, all.end())),
            (std::vector<std::string>{"IF|DMSXX-ROUTINE|NE|!AK!", "ND|IT|NE|!SK!", "IF|R@@@@C|EQ|!A!",
                                      "M |ABG01|  |ABG01-TYPEA", "ES"}));
  EXPECT_EQ(std::find(all.begin(), all.end(), "M |ABG01|  |ABG01-TYPEB"), all.end()) << "an MR type";
}

// The key-range requests of a teleprocessing object are file requests as
// the statements are: the section close moves the record into its M1
// type's area all the same.
TEST_F(RecordTypeSection, TeleprocessingObjectGetsTheMovesAtTheClose) {
  typedFile(true);
  lk().set(FILE_TP_WORD, "TIS");  // OBJECT-TP-KIND
  run();
  const std::vector<std::string> all = requests();
  EXPECT_EQ(std::find(all.begin(), all.end(), "RR|JNAME|IS"), all.end()) << "no statement: the key-range requests";
  EXPECT_NE(std::find(all.begin(), all.end(), "M |ABG01|  |ABG01-TYPEA"), all.end()) << ::testing::PrintToString(all);
}

TEST_F(RecordTypeSection, BatchProgramRequestsTheReadOfATypedFile) {
  typedFile(false);
  lk().set(RECORD_FORMAT, ' ');  // the loaded types alone make the request
  run();
  const std::vector<std::string> all = requests();
  EXPECT_NE(std::find(all.begin(), all.end(), "RR|JNAME|IS"), all.end()) << ::testing::PrintToString(all);
  EXPECT_EQ(std::find(all.begin(), all.end(), "M |A01|  |JNAME-LENGTH"), all.end());
}

}  // namespace
}  // namespace vrx::test
