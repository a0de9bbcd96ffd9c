// The data-base access section's statements: the first-call logic and the
// status resets, the IDMS clause lines and area readiness, the DL/I call
// with its key-value moves and status test, EXEC DLI, and the close. One
// transcript in call order holds the lines put, the statement requests and
// the blocks asked for.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/loader/loader.h"
#include "tests/support/generated_lines.h"

namespace vrx::test {
namespace {

std::string trimmed(std::string_view s) { return std::string(trimRight(s)); }

struct EntryRow {
  std::string code, area, name;
  std::vector<std::pair<uint32_t, std::string>> parts = {};  // 1-based position, text
};

class AccessStatements : public GenTest {
 protected:
  AccessStatements() {
    loadGeneratorLibraries();
    Program* vkio = loader::find("VKIO");
    // The put lines are logged, then the real VKIO writes them.
    standIns_.push_back(std::make_unique<StandIn>("VKIO", [this, vkio](Params p) -> int16_t {
      GenLinkage l(p);
      if (l.text(FUNCTION_CODE).substr(0, 6) == "PJLGAZ") {
        log.push_back("PUT " + rendered(l));
        putIndents.push_back(l.ch(LINE_AREA_CODE));
      }
      return vkio->enter(p);
    }));
    for (const char* name : {"VKVXY", "VKX7", "VKT1A", "VKT9", "VKRSX", "VKX8", "VKVXZ", "VKRIX", "VKWAX", "VKV1",
                             "VKVAX", "VKV7", "VKVPX", "VKU2", "VKVX3"})
      standIns_.push_back(std::make_unique<StandIn>(name, [this, name](Params p) -> int16_t {
        const GenLinkage l(p);
        log.push_back(entry(name, l));
        // A stored block stands for the line it would write, unless the
        // test says the site lacks it.
        if (std::string_view(name) == "VKX7" && !missingBlocks.count(trimmed(l.text(MEMBER_NAME))))
          l.setNum(JLGAZ_LINE_COUNT, l.num(JLGAZ_LINE_COUNT) + 1);
        if (std::string_view(name) == "VKX7")
          blockTexts.push_back(trimmed(l.text(JLGAT_CURRENT_2)) + "|" + trimmed(l.text(JLGAT_CURRENT_3)) + "|" +
                               trimmed(l.text(MISC2_VALUE)) + "|" + trimmed(l.text(MISC3_VALUE)));
        return 0;
      }));
    lk().set(GEN_PROGRAM_NAME, "ABXPROG");
    lk().set(GNAME_PREFIX, "ABG01");  // UNIT-NAME
    lk().set(JNAME_PREFIX, "ABJ01");
    lk().set(WNAME_PREFIX, "ABW01");
    lk().set(XNAME_PREFIX, "ABG01");  // FILE-OBJECT-NAME
    lk().set(ACCESS_TYPE_LETTER, "L");
    lk().set(ACCESS_KIND, "DB");
    lk().set(PATH_PRINT, dir.file("PRINT.LST"));
    lk().set(SOURCE_PATH, dir.file("PROG.CBL"));
    lk().set(QUOTE_OPEN, '"');
    lk().set(QUOTE_CLOSE, '"');
  }

  static std::string rendered(const GenLinkage& l) {
    if (l.ch(LINE_SOURCE_SW) == 'J') return trimmed(l.text(TEXT_WORK));
    std::string line = trimmed(l.text(TEMPLATE_LINE));
    for (const auto& [mark, slot] : {std::pair{'%', OPERAND_SLOT_1}, std::pair{'?', OPERAND_SLOT_2}})
      for (std::size_t at; !l.blank(slot) && (at = line.find(mark)) != std::string::npos;)
        line.replace(at, 1, trimmed(l.text(slot)));
    return line;
  }

  static std::string entry(std::string_view program, const GenLinkage& l) {
    const std::string_view st = l.text(STATEMENT_LINE);
    if (program == "VKVXY") {
      std::string r = std::string(st.substr(0, 2)) + "|" + trimmed(st.substr(2, 30)) + "|" +
                      std::string(st.substr(32, 2)) + "|" + trimmed(st.substr(34, 30));
      while (!r.empty() && (r.back() == ' ' || r.back() == '|')) r.pop_back();
      return r;
    }
    std::string e(program);
    if (program == "VKX7") {
      e += " " + trimmed(l.text(MEMBER_NAME));
      if (!l.blank(MEMBER_WORDS)) e += " " + trimmed(l.text(MEMBER_WORDS));
      if (!l.blank(JLGAT_CURRENT_2)) e += " " + trimmed(l.text(JLGAT_CURRENT_2));  // GEN-REQUEST-WORD-3
    } else if (program == "VKT1A") {
      e += " " + trimmed(l.text(COMMENT_LINE));
    } else if (program == "VKWAX" || program == "VKV1") {
      e += " " + trimmed(l.text(BASE_NAME_BLOCK)) + ">" + trimmed(l.text(OPERAND_2));
    } else if (program == "VKVAX") {
      e += " " + trimmed(l.text(BASE_NAME_BLOCK)) + " " + trimmed(l.text(OPERAND_2)) + " " +
           trimmed(l.text(PREPARED_OPERAND_3));
    } else if (program == "VKV7") {
      e += " " + trimmed(l.text(PARAGRAPH_OPERAND));
    }
    return e;
  }

  void table(const std::vector<EntryRow>& entries) {
    uint32_t n = 2;
    for (const EntryRow& e : entries) {
      const Field f = ACCESS_ENTRY.entry(n++, 193);
      lk().clear(f.part(1, 193));
      lk().set(f.part(1, 2), e.code);
      lk().set(f.part(3, 5), e.area);
      lk().set(f.part(8, 20), e.name);
      lk().set(f.part(28, 2), "DB");
      for (const auto& [from, text] : e.parts) lk().set(f.part(from, static_cast<uint32_t>(text.size())), text);
    }
    lk().setNum(ACCESS_TABLE_COUNT, n - 1);
  }

  // The design file is written once: VKIO keeps it open between calls.
  int16_t run() {
    if (!written_) design.write(lk());
    written_ = true;
    return callProgram("VKSEX");
  }
  bool written_ = false;

  // The transcript from the first item that begins with `from` up to, not
  // including, the next one that begins with `to` (to the end when none).
  std::vector<std::string> slice(std::string_view from, std::string_view to = {}) const {
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& e : log) {
      if (in && !to.empty() && e.rfind(to, 0) == 0) break;
      if (!in && e.rfind(from, 0) == 0) in = true;
      if (in) out.push_back(e);
    }
    return out;
  }
  bool has(std::string_view item) const {
    for (const std::string& e : log)
      if (e == item) return true;
    return false;
  }
  bool hasPrefix(std::string_view start) const {
    for (const std::string& e : log)
      if (e.rfind(start, 0) == 0) return true;
    return false;
  }

  std::vector<std::string> log;
  std::vector<char> putIndents;  // INDENT-LEVEL of each put line, in order
  // Of each VKX7 call: GEN-REQUEST-WORD-3 | -4 | BLOCK-TEXT-1 | BLOCK-TEXT-2.
  std::vector<std::string> blockTexts;
  std::set<std::string> missingBlocks;  // stored blocks the site lacks: they write no line
  std::vector<std::unique_ptr<StandIn>> standIns_;
  DesignFiles design{dir};
};

using Lines = std::vector<std::string>;

// --- first-call logic and status resets ---

TEST_F(AccessStatements, FileOpenModeByPassAndExtendRecord) {
  struct Case {
    const char* pass;
    bool extendRecord;
    const char* mode;
  };
  const Case cases[] = {{"B2", true, "EXTEND"}, {"B2", false, "OUTPUT"}, {"A2", true, "INPUT"}, {"C2", false, "I-O"}};
  // One object per case, all in one design file.
  const char* objects[] = {"OBJE1", "OBJE2", "OBJE3", "OBJE4"};
  for (int i = 0; i < 4; ++i)
    if (cases[i].extendRecord) design.design('L', objects[i], "PE", 0, "EXTEND");
  lk().set(ACCESS_KIND, "VS");
  lk().set(FILE_KEYS_SW, "X");
  table({});
  for (int i = 0; i < 4; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(std::string(c.pass) + (c.extendRecord ? " with PE" : ""));
    log.clear();
    lk().set(XNAME_PREFIX, objects[i]);
    lk().set(JLGAB_KEY.part(10, 2), c.pass);  // PASS-TYPE
    run();
    EXPECT_TRUE(has(std::string("VKWAX ABJ01>") + c.mode));
  }
  // The batch file's open logic in order: the counter, the open switch
  // (the move's target "IT" is operand 2 from its first column), the open,
  // the blocks and the record move. A file that is not external declares
  // no EXT-INIT-SW and gets no initialisation block.
  EXPECT_EQ(slice("MS|JNAME-STATUS", "VKWAX"),
            (Lines{"MS|JNAME-STATUS|  |DMSXX-INTERNAL-STATUS", "IF|JNAME-OPEN-SW|NE|!1!", "M |!1!|IT",
                   "MZ|JNAME-COUNT", "+1|JNAME-ITER"}));
  EXPECT_EQ(slice("VKX7 XP820", "MS|GNAME-STATUS"),
            (Lines{"VKX7 XP820 HANDLE", "IF|JNAME-OP-CODE|= |!C!", "VKX7 XP868 HANDLE", "XT", "ES",
                   "M |GNAME|  |JNAME-R"}));
}

// An external file ("Y" in its file record, the byte the data structure
// reads to declare <J>-EXT-INIT-SW) is initialised once.
TEST_F(AccessStatements, ExternalFileIsInitialisedOnce) {
  lk().set(ACCESS_KIND, "VI");
  lk().set(FILE_KEYS_SW, "X");
  lk().set(EXT_INIT_OPTION, 'Y');
  table({});
  lk().set(JLGAB_KEY.part(10, 2), "C2");  // PASS-TYPE
  run();
  EXPECT_EQ(slice("IF|JNAME-EXT-INIT-SW", "IF|JNAME-OPEN-SW"),
            (Lines{"IF|JNAME-EXT-INIT-SW|NE|!INITIALIZE!", "M |!INITIALIZE!|IT", "II|GNAMEC", "E-"}));
}

// The conversation's open model ends with no period: the first-call test
// is closed after it, before the close request's test.
TEST_F(AccessStatements, ConversationOpenHasNoSwitchMoveAndNoCounter) {
  lk().set(ACCESS_KIND, "APPC");
  table({});
  run();
  EXPECT_EQ(slice("IF|JNAME-OPEN-SW", "MS|DMSXX-FUNCTION-SELECTED"),
            (Lines{"IF|JNAME-OPEN-SW|NE|!1!", "VKWAX ABJ01>I-O", "PUT .", "ES", "IF|JNAME-OP-CODE|= |!C!",
                   "VKV1 !OK!>ABG01-IPC-STATUS", "VKV1 SPACE>ABJ01-OP-CODE", "XT", "ES"}));
  EXPECT_FALSE(hasPrefix("MZ|JNAME-COUNT"));
  EXPECT_FALSE(hasPrefix("+1|"));
  EXPECT_FALSE(has("MS|GNAME-STATUS"));
  EXPECT_TRUE(hasPrefix("VKX7 XP744"));
}

TEST_F(AccessStatements, BatchDataBaseOpenAndStatusResets) {
  lk().set(DATABASE_OPTION, "DL1.");
  table({});
  run();
  EXPECT_EQ(slice("IF|JNAME-OPEN-SW", "VKX7"),
            (Lines{"IF|JNAME-OPEN-SW|NE|!1!", "M |!1!|  |JNAME-OPEN-SW", "MS|JNAME-OP-CODE", "MZ|TALLY", "ES",
                   "IF|JNAME-OP-CODE|= |!C!", "M |!0!|  |JNAME-OPEN-SW", "VKU2", "XT", "ES", "MS|GNAME-STATUS",
                   "MS|DMSXX-FUNCTION-SELECTED"}));
}

TEST_F(AccessStatements, IdmsAreasAreReadiedUnlessTheProgramSaysNo) {
  lk().set(DATABASE_OPTION, "IDMS.");
  lk().set(IDMS_AREA_COUNT, "002");
  lk().set(IDMS_AREA_ENTRY.part(1, 68), padded("CUST-AREA", 30) + padded("ABG01", 8) + "PROTECTED UPDATE");
  lk().set(IDMS_AREA_ENTRY.entry(2, 68).part(1, 68), padded("OTHER-AREA", 30) + padded("ZZG09", 8) + "RETRIEVAL");
  lk().set(ACCESS_POINT_NUMBER, "0007");
  table({});
  run();
  EXPECT_EQ(slice("IF|WNAME-CUST-AREA-SW", "VKX7"),
            (Lines{"IF|WNAME-CUST-AREA-SW|NE|!1!", "M |!1!|  |WNAME-CUST-AREA-SW",
                   "VKT1A READY AREA USED BY DATA BASE.", "M |!RD!|  |DMSXX-ROUTINE",
                   "M |0008|  |WNAME-DL1-FAILURE", "PUT READY CUST-AREA USAGE-MODE IS PROTECTED UPDATE",
                   "NZ|ERROR-STATUS", "M |ERROR-STATUS|  |DMSXX-RETURN-CODE-X", "DO|G-ACC-ERRORS", "ES"}));
  EXPECT_FALSE(hasPrefix("IF|WNAME-OTHER-AREA"));  // another unit's area
}

TEST_F(AccessStatements, NoIdmsAreasWhenTheProgramSaysNo) {
  lk().set(DATABASE_OPTION, "IDMS.");
  lk().set(IDMS_AREA_COUNT, "001");
  lk().set(IDMS_AREA_ENTRY.part(1, 68), padded("CUST-AREA", 30) + padded("ABG01", 8) + "UPDATE");
  design.design('M', "ABXPROG", "RB", 0, "NO");
  table({});
  run();
  EXPECT_FALSE(hasPrefix("PUT READY"));
}

// --- IDMS verb line ---

TEST_F(AccessStatements, IdmsVerbLines) {
  struct Case {
    const char* code;
    const char* option;
    std::string line;
  };
  const Case cases[] = {
      {"FK", "MEM", padded("IF", 20) + "CUSTOMER-REC"},
      {"LX", "", padded("OBTAIN  KEEP", 20) + "CUSTOMER-REC"},
      {"LM", "", padded("OBTAIN KEEP DUPLICATE", 29) + "CUSTOMER-REC"},
      {"LN", "EXCLUSIV", padded("OBTAIN KEEP NEXT EXCLUSIVE", 29) + "CUSTOMER-REC"},
      {"DK", "", padded("ERASE", 20) + "CUSTOMER-REC"},
      {"FH", "POINTER", "FIND OWNER"},
      {"FK", "CURR", "OBTAIN CURRENT"},  // a set name of its own: no record name
  };
  lk().set(DATABASE_OPTION, "IDMS.");
  lk().set(RECORD_NAME_WORK, "CUSTOMER-REC");
  design.design('M', "ABXPROG", "RB", 0, "NO");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code + std::string(" ") + c.option);
    log.clear();
    table({{c.code, "ABG01", "CUST-SET", {{58, c.option}}}});
    run();
    EXPECT_EQ(slice("PUT").at(0), "PUT " + c.line);
    EXPECT_EQ(lk().text(LONG_VERB_LINE).substr(0, 20), padded(std::string(c.line).substr(0, 20), 20));
  }
}

// An access function no IDMS verb stands for writes no verb line (it held
// the record's name alone) but a forced error naming code and unit.
TEST_F(AccessStatements, IdmsAccessWithoutVerbIsAForcedError) {
  lk().set(DATABASE_OPTION, "IDMS.");
  lk().set(RECORD_NAME_WORK, "CUSTOMER-REC");
  design.design('M', "ABXPROG", "RB", 0, "NO");
  for (const char* code : {"UT", "SO", "DT"}) {
    SCOPED_TRACE(code);
    log.clear();
    table({{code, "ABG01", "CUST-SET"}});
    run();
    EXPECT_EQ(slice("PUT").at(0), "PUT FORCED COBOL ERROR");  // no verb line before it
    EXPECT_TRUE(has("PUT ACCESS " + std::string(code) + " OF ABG01 HAS NO IDMS VERB"));
  }
}

// --- IDMS clause lines ---

TEST_F(AccessStatements, IdmsClauseLines) {
  struct Case {
    const char* code;
    const char* option;
    const char* name;
    Lines clause;
  };
  const Case cases[] = {
      {"FK", "DBKEY", "CUSTOMER", {"PUT DB-KEY IS CUSTOMER"}},
      {"DK", "ALL", "CUSTOMER", {"PUT ALL MEMBERS"}},
      {"FK", "", "CUSTOMER", {"PUT WITHIN CUSTOMER"}},
      {"FN", "", "ABG01", {}},  // the unit's own name: no WITHIN
      {"FX", "", "CUST-SET", {"PUT WITHIN CUST-SET", "PUT USING CUST-SORT"}},
  };
  lk().set(DATABASE_OPTION, "IDMS.");
  lk().set(DATABASE_KIND, "IDMS");
  lk().set(ACCESS_TYPE_LETTER, "L");
  design.design('M', "ABXPROG", "RB", 0, "NO");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code + std::string(" ") + c.option);
    log.clear();
    table({{c.code, "ABG01", c.name, {{58, c.option}, {66, "CUST-SORT"}}}});
    run();
    // The verb line (the IDMS verb step's), the clause lines, the status block.
    Lines got = slice("PUT", "VKX7 XP34");
    ASSERT_FALSE(got.empty());
    got.erase(got.begin());
    EXPECT_EQ(got, c.clause);
  }
}

TEST_F(AccessStatements, IdmsLogicalRecordTakesWhereInsteadOfWithin) {
  lk().set(DATABASE_OPTION, "IDMS.");
  lk().set(ACCESS_TYPE_LETTER, "L");
  design.design('M', "ABXPROG", "RB", 0, "NO");
  design.design('L', "ABG01", "R2", 0, padded("CUST-LR", 32) + "L");
  table({{"FN", "ABG01", "CUST-LR"}, {"FK", "ABG01", "CUST-LR"}});
  run();
  EXPECT_FALSE(hasPrefix("PUT WITHIN"));
  int where = 0;
  for (const std::string& e : log) where += e == "PUT WHERE CUST-LR";
  EXPECT_EQ(where, 2);
}

TEST_F(AccessStatements, DesignerLinesOfAnIdmsAccessUpToTheirTerminator) {
  lk().set(DATABASE_OPTION, "IDMS.");
  design.design('M', "ABXPROG", "RB", 0, "NO");
  design.design('L', "ABG01", "R1", 0, padded("CUST-SET", 32) + "*");
  design.design('L', "ABG01", "R1", 1, "WHERE CUST-AMOUNT > LIMIT * 2");
  design.design('L', "ABG01", "R1", 2, padded("", 32) + "*");
  design.design('L', "ABG01", "R1", 3, "NOT A DESIGNER LINE");
  table({{"FK", "ABG01", "CUST-SET"}});
  run();
  // The terminator line is not copied, nor what follows it.
  EXPECT_EQ(slice("PUT WHERE CUST-AMOUNT", "VKX7"), (Lines{"PUT WHERE CUST-AMOUNT > LIMIT * 2"}));
  EXPECT_FALSE(hasPrefix("PUT NOT A DESIGNER LINE"));
}

// --- DL/I call ---

class DliCall : public AccessStatements {
 protected:
  DliCall() {
    lk().set(DATABASE_OPTION, "DL1.");
    // ABG02 is ABG01's parent (and the root, which names the PCB): its
    // alternate name is its own.
    design.design('M', "ABX01", "A2", 0, "ABG02   ABG02");
    design.design('L', "ABG01", "R4", 0, "ABG02");
    design.design('L', "ABG02", "R1", 0, "PKEY");
  }
  Lines callLines() const { return slice("PUT CALL !CBLTDLI! USING", "VKX7"); }
};

TEST_F(DliCall, CallArgumentsFromTheRootDown) {
  table({{"FK", "ABG01", "ROOTKEY"}});
  run();
  EXPECT_EQ(callLines(), (Lines{"PUT CALL !CBLTDLI! USING", "PUT ABW01-GU", "PUT ABJ02-PCB", "PUT ABG01",
                                "PUT ABJ02-SSA-PKEY", "PUT ABJ01-SSA-ROOTKEY", "M |ABJ02-PCB|  |WNAME-DB-ERROR-PCB"}));
  EXPECT_EQ(slice("VKX7 XP349"), (Lines{"VKX7 XP349", "VKX7 XP346", "VKX7 XP505", "VKX7 XP893 OTHER", "VKT9"}));
}

// An access function that no DL/I call stands for writes no call (it would
// take the function the entry before it left) but a forced error naming
// the code and the segment; one that has a call writes no error.
TEST_F(DliCall, AccessWithoutDliCallIsAForcedError) {
  struct Case {
    const char* code;
    bool error;
  };
  // The end of a transaction has no DL/I call either: the checkpoint
  // statements commit a DL/I data base's changes.
  for (const Case& c : {Case{"FP", true}, Case{"UT", true}, Case{"DT", true}, Case{"ET", true}, Case{"FC", false}}) {
    SCOPED_TRACE(c.code);
    log.clear();
    table({{c.code, "ABG01", "ROOTKEY"}});
    run();
    EXPECT_EQ(has("PUT ACCESS " + std::string(c.code) + " OF ABG01 HAS NO DL/I CALL"), c.error);
    EXPECT_EQ(has("PUT FORCED COBOL ERROR"), c.error);
    EXPECT_EQ(has("PUT CALL !CBLTDLI! USING"), !c.error);
  }
}

TEST_F(DliCall, PcbNameNsaAreaAndIndentLimit) {
  lk().set(LINE_AREA_CODE, "5");
  table({{"FK", "ABG01", "ROOTKEY/PCBX1", {{43, "X"}}}});
  run();
  const Lines got = callLines();
  ASSERT_GE(got.size(), 4u);
  EXPECT_EQ(got[2], "PUT PCJX1-PCB");  // the PCB name after the "/"
  EXPECT_EQ(got[3], "PUT ABW01-NSA");
}

TEST_F(DliCall, NossaWritesNoSsaAndNoKeyFeedback) {
  table({{"FS", "ABG01", "NOSSA"}});
  run();
  EXPECT_EQ(callLines(),
            (Lines{"PUT CALL !CBLTDLI! USING", "PUT ABW01-GNP", "PUT ABJ02-PCB", "PUT ABG01",
                   "M |ABJ02-PCB|  |WNAME-DB-ERROR-PCB"}));
  EXPECT_FALSE(hasPrefix("M |JNAME-WORK2"));
}

TEST_F(DliCall, KeyFeedbackAndSsaStack) {
  lk().set(SSA_STACK_SW, "1");
  table({{"FS", "ABG01", "ROOTKEY"}});
  run();
  EXPECT_EQ(slice("PUT ABJ02-SSA-PKEY", "M |ABJ02-PCB"),
            (Lines{"PUT ABJ02-SSA-PKEY", "PUT ABJ01-SSA-ROOTKEY", "M |ABJ02-SSA-PKEY|  |DMSXX-SSA-STACK (01)",
                   "M |ABJ01-SSA-ROOTKEY|  |DMSXX-SSA-STACK (02)", "M |02|  |DMSXX-SSA-LEVELS",
                   "M |JNAME-WORK2|  |JNAME-BBQ-ROOTKEY"}));
  EXPECT_TRUE(has("MZ|DMSXX-SSA-LEVELS"));
}

TEST_F(DliCall, WithoutTheStackSwitchNoStackStatements) {
  table({{"FS", "ABG01", "ROOTKEY"}});
  run();
  for (const std::string& e : log) EXPECT_EQ(e.find("DMSXX-SSA-"), std::string::npos) << e;
}

TEST_F(DliCall, LevelListQualifierWithSlashIsADesignerName) {
  const Field entry = ACCESS_ENTRY.entry(2, 193);
  table({{"FK", "ABG01", "ROOTKEY", {{54, "X"}}}});
  lk().setNum(Field{entry.rec, entry.off + 54, 2, Enc::Binary}, 1);  // level-list group 1
  lk().set(LEVEL_LIST.part(1, 40), padded("ROOTSEG", 8) + "/WNAME-OWN-SSA");
  lk().set(LEVEL_LIST.part(41, 40), padded("ABG01", 8) + "KEY1");
  run();
  // The list's last level is level 1; written from the root down.
  EXPECT_EQ(slice("PUT ABW01-OWN-SSA", "M |"), (Lines{"PUT ABW01-OWN-SSA", "PUT ABJ01-SSA-KEY1"}));
}

TEST_F(DliCall, VerbWordsAndFunctionOfALockedGenericGet) {
  lk().set(RECORD_NAME_WORK, "CUSTOMER-RECORD");
  table({{"LG", "ABG01", "ROOTKEY"}});
  run();
  EXPECT_EQ(lk().text(DLI_FUNCTION_LINE), "ABW01-GHU       ");
  // Verb, qualifier, name and the AT word of the short verb line.
  EXPECT_EQ(lk().text(ENTRY_CLAUSE_WORK), padded("LOCK", 7) + padded("GENERI", 6) + padded("ROOTKEY", 20) + "AT   ");
  // The key work moves before the call.
  EXPECT_EQ(slice("M |JNAME-ROO-ROOTKEY", "PUT CALL"),
            (Lines{"M |JNAME-ROO-ROOTKEY|  |JNAME-WORK2", "M |!GE!|  |JNAME-ROO-ROOTKEY"}));
}

TEST_F(DliCall, FreeWritesNoCall) {
  table({{"FR", "ABG01", "ROOTKEY"}});
  run();
  EXPECT_FALSE(hasPrefix("PUT CALL"));
  EXPECT_FALSE(hasPrefix("VKX7 XP349"));
}

// --- key-value moves ---

TEST_F(DliCall, SegmentWithoutKeyRecordMovesItsKeyAndWalksItsParents) {
  design.design('L', "ABG01", "R1", 0, "CUSTOMER SEGMENT");
  table({{"FK", "ABG01", "ROOTKEY"}});
  run();
  EXPECT_TRUE(has("M |GNAME-KEY|  |JNAME-VAL"));
}

TEST_F(DliCall, KeyFieldsMoveToTheirValueNames) {
  design.design('L', "ABG01", "R1", 0, padded("OTHERKEY", 32) + "*");
  design.design('L', "ABG01", "R1", 1, "FIELD-X");
  design.design('L', "ABG01", "R1", 2, padded("CUSTNO", 22) + padded("CUSTNO", 10) + "*");
  design.design('L', "ABG01", "R1", 3, "FIELD-A");
  design.design('L', "ABG01", "R1", 4, "FIELD-B");
  design.design('L', "ABG01", "R1", 5, "FIELD-C");
  design.design('L', "ABG01", "R1", 6, padded("THIRDKEY", 32) + "*");
  design.design('L', "ABG01", "R1", 7, "FIELD-Y");
  table({{"FK", "ABG01", "CUSTNO"}});
  run();
  EXPECT_TRUE(has("M |ABG01-FIELD-A|  |ABJ01-VAL-CUSTNO-001"));
  EXPECT_TRUE(has("M |ABG01-FIELD-C|  |ABJ01-VAL-CUSTNO-003"));
  EXPECT_FALSE(hasPrefix("M |ABG01-FIELD-X"));  // other keys' fields
  EXPECT_FALSE(hasPrefix("M |ABG01-FIELD-Y"));
}

TEST_F(DliCall, AddSavesTheAncestorsKeyAroundTheCall) {
  design.design('L', "ABG01", "R1", 0, padded("CUSTNO", 32) + "*");
  design.design('L', "ABG01", "R1", 1, "FIELD-A");
  design.design('L', "ABG02", "R1", 0, padded("PKEY", 32) + "*");  // the parent's key
  design.design('L', "ABG02", "R1", 1, "PFIELD");
  table({{"AK", "ABG01", "CUSTNO", {{43, "X"}}}});
  run();
  EXPECT_FALSE(hasPrefix("M |ABG01-FIELD-A"));  // none for the segment added
  EXPECT_EQ(slice("M |ABJ02-BBQ-PKEY", "M |JNAME-BBQ"),
            (Lines{"M |ABJ02-BBQ-PKEY|  |ABJ02-WORK2", "MS|ABJ02-BBQ-PKEY"}));
  // After the call: the key feedback, then the queued restore.
  EXPECT_EQ(slice("M |JNAME-WORK2|  |JNAME-BBQ-CUSTNO", "M |ABJ02-PCB"),
            (Lines{"M |JNAME-WORK2|  |JNAME-BBQ-CUSTNO", "M |ABJ02-WORK2|  |ABJ02-BBQ-PKEY"}));
}

TEST_F(DliCall, ASegmentAsItsOwnParentEndsTheCall) {
  design.design('L', "ABG01", "R4", 0, "ABG01");
  lk().set(PCB_NUMBER, "00000");
  table({{"FK", "ABG01", "ROOTKEY"}});
  console::Capture console;
  run();
  EXPECT_TRUE(console.contains(" SEGMENT CANNOT BE A PARENT OF ITSELF"));
  EXPECT_TRUE(has("VKT1A  -------------* LOGIC  ERROR *---------------"));
  EXPECT_TRUE(has("VKT1A  --- SEGMENT CANNOT BE A PARENT OF ITSELF ---"));
  EXPECT_FALSE(hasPrefix("PUT CALL"));
  EXPECT_FALSE(hasPrefix("VKT9"));  // the section is not closed
}

// --- status test ---

TEST_F(DliCall, StatusBlockChoice) {
  struct Case {
    bool cics, pcbNumber, nsa;
    const char* code;
    Lines after;
  };
  design.design('M', "ABXPCB2", "R8", 0, padded("ABG02", 32) + "00002");
  for (const Case& c : {Case{true, true, false, "AK", {"VKX7 XP345 COBVS", "VKX7 XP346 COBVS"}},
                        Case{false, true, false, "FK", {"VKX7 XP355", "VKX7 XP346"}},
                        Case{false, false, true, "AK", {"VKX7 XP340", "VKX7 XP346"}},
                        Case{false, false, true, "FK", {"VKX7 XP340", "VKX7 XP347"}}}) {
    SCOPED_TRACE(std::string(c.code) + (c.cics ? " CICS" : "") + (c.pcbNumber ? " PCB" : ""));
    log.clear();
    lk().set(TP_PROGRAM_SW, c.cics ? "X" : " ");
    lk().set(TP_MONITOR_OPTION, c.cics ? "CICS." : "");
    lk().set(GEN_PROGRAM_NAME, c.pcbNumber ? "ABXPCB2" : "ABXPROG");
    table({{c.code, "ABG01", "NOSSA", {{43, c.nsa ? "X" : " "}}}});
    run();
    Lines blocks;
    for (const std::string& e : slice("VKX7 XP3"))
      if (e.rfind("VKX7 ", 0) == 0 && blocks.size() < 2) blocks.push_back(e);
    EXPECT_EQ(blocks, c.after);
  }
}

TEST_F(DliCall, LevelTestsOfTheMatchingPathGroup) {
  design.design('L', "STATLIST", "S1", 0, "  ABG02                         01  ");
  design.design('L', "STATLIST", "S1", 1, "  ABG01                         02  ");
  // The list ends at the next statement with a code: the continuation line
  // of the SS after it is no entry.
  design.design('L', "STATLIST", "S1", 2, "SSABG02                         KEY2");
  design.design('L', "STATLIST", "S1", 3, "  ABG01                         KEY1");
  table({{"FK", "ABG01", "NOSSA", {{43, "X"}, {158, designKeyOf('L', "STATLIST", "S1", 0)}}}});
  // Group 1 differs and is cleared; group 2 is empty; group 3 matches. The
  // level tests test the levels of the list; the deeper level's segment
  // comes from path 03's record, named with its period.
  lk().set(PATH_GROUP.part(2, 9), "ZZZZZ01  ");
  const Field g3 = PATH_GROUP.entry(3, 212);
  lk().set(g3.part(2, 9), "ABG0201  ");
  lk().set(g3.part(16, 9), "ABG0102  ");
  run();
  EXPECT_EQ(slice("VKVAX", "VKX7"),
            (Lines{"VKVAX ABJ02-SEGMENT-LEV-PCB EQ !01!", "M |!NF!|  |DMSXX-INTERNAL-STATUS",
                   "M |!NF!|  |JNAME-STATUS", "M |!NF!|  |GNAME-STATUS", "VKVAX ABJ02-SEGMENT-LEV-PCB EQ !02!",
                   "VKV7 900", "VKVPX", "VKV1 ABW01-ABG01-03>ABG01."}));
  EXPECT_TRUE(has("VKX7 XP347"));
  EXPECT_TRUE(lk().blank(PATH_GROUP));     // the group that differs is cleared
  EXPECT_EQ(lk().ch(g3), 'X');             // the one used is flagged
}

// No path group like the access's list: no level test, and a period line
// ends the entry's sentence before the closing block.
TEST_F(DliCall, NoMatchingPathGroupEndsTheSentence) {
  design.design('L', "STATLIST", "S1", 0, "  ABG02                         01  ");
  table({{"FK", "ABG01", "NOSSA", {{43, "X"}, {158, designKeyOf('L', "STATLIST", "S1", 0)}}}});
  lk().set(PATH_GROUP.entry(1, 212).part(2, 9), "ZZZZZ01  ");
  run();
  EXPECT_FALSE(hasPrefix("VKVAX"));
  EXPECT_EQ(slice("VKX7 XP340", "VKX7 XP347"), (Lines{"VKX7 XP340", "PUT ."}));
}

// --- EXEC DLI ---

class ExecDli : public AccessStatements {
 protected:
  ExecDli() {
    lk().set(DATABASE_OPTION, "HLPI.");
    lk().set(R8_NAME_ENTRY.entry(2, 5), "ABG01");  // the PCB table
    design.design('L', "ABG01", "R2", 0, "CUSTSEG");
    design.design('L', "ABG01", "P3", 0, "00120");
    design.design('L', "ABG01", "R1", 0, padded("CUSTNO", 32) + "*");
    design.design('L', "ABG01", "R1", 1, padded("CUST-PACKED", 32) + "P00702");
    design.design('L', "ABG01", "R1", 2, padded("CUST-BINARY", 32) + "B00400");
  }
  Lines command() const { return slice("PUT EXEC DLI", "VKX7 XP350"); }
};

TEST_F(ExecDli, GetFirstWritesFirstBeforeTheSegmentAndIntoTheArea) {
  table({{"FF", "ABG01", "CUSTNO"}});
  run();
  EXPECT_EQ(command(), (Lines{"PUT EXEC DLI", "PUT GET UNIQUE", "PUT USING PCB(02)", "PUT FIRST", "PUT SEGMENT(CUSTSEG)",
                             "PUT WHERE (CUSTNO = ABJ01-VAL-CUSTNO)", "PUT FIELDLENGTH(00007)", "PUT INTO(ABG01)",
                             "PUT SEGLENGTH(00120)", "PUT END-EXEC"}));
}

TEST_F(ExecDli, LockedAddAndCobolTwo) {
  lk().set(DIALECT_OPTION, "COBOL-II.");
  table({{"LK", "ABG01", "CUSTNO"}, {"AK", "ABG01", "CUSTNO"}});
  run();
  EXPECT_FALSE(hasPrefix("PUT FIELDLENGTH"));
  const Lines first = command();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first[first.size() - 2], "PUT LOCKED");
  EXPECT_TRUE(has("PUT FROM(ABG01)"));  // the add
}

TEST_F(ExecDli, UnknownPcbIsTwentyOne) {
  lk().clear(R8_NAME_ENTRY.entry(2, 5));
  table({{"FK", "ABG01", "CUSTNO"}});
  run();
  EXPECT_TRUE(has("PUT USING PCB(21)"));
}

// --- SQL statements ---

class SqlStatements : public AccessStatements {
 protected:
  SqlStatements() {
    lk().set(DATABASE_OPTION, "DB2.");
    lk().set(DATABASE_KIND, "DB2");
    lk().set(ACCESS_KIND_WORD_2, "TV");
    lk().set(TV_TABLE.entry(3, 35), padded("ABG01", 5) + "CUST-TABLE");
    design.design('L', "ABG01", "T1", 0, padded("", 32) + "OWNER1");  // the tables' owner
  }
  // The statement's R1 records: the marker, then the lines.
  void statementText(std::string_view name, std::string_view marker, const std::vector<std::string>& lines) {
    design.design('L', "ABG01", "R1", sequence_++, padded(name, 32) + std::string(marker));
    for (const std::string& l : lines) design.design('L', "ABG01", "R1", sequence_++, l);
  }
  Lines puts() const {
    Lines out;
    for (const std::string& e : log)
      if (e.rfind("PUT ", 0) == 0) out.push_back(e.substr(4));
    return out;
  }
  int sequence_ = 0;
};

TEST_F(SqlStatements, SelectIsCopiedWithItsTablesQualified) {
  statementText("CUSTOMER", "*SELECT", {"SELECT NAME, CITY", "INTO :WNAME-NAME, :WNAME-CITY", "FROM CUSTTAB, ORDERS",
                                       "* THE DESIGNER'S NOTE", "WHERE ID = 1"});
  table({{"FK", "ABG01", "CUSTOMER"}});
  run();
  EXPECT_EQ(slice("VKX7 XP611", "VKX7 XP612"),
            (Lines{"VKX7 XP611", "PUT SELECT NAME, CITY", "PUT INTO :ABW01-NAME, :ABW01-CITY",
                   "PUT FROM OWNER1.CUSTTAB, OWNER1.ORDERS", "PUT * THE DESIGNER'S NOTE", "PUT WHERE ID = 1"}));
  EXPECT_EQ(putIndents.at(3), '0');  // the comment line stands without indentation
  EXPECT_EQ(putIndents.at(4), '4');
  EXPECT_EQ(lk().text(MISC4_VALUE).substr(0, 10), "CUST_TABLE");  // SQL-TABLE-NAME
}

TEST_F(SqlStatements, InsertIntoOnTheNextLineStillQualifies) {
  statementText("CUSTOMER", "*INSERT", {"INSERT", "INTO CUSTTAB", "VALUES (:WNAME-ID)"});
  table({{"AK", "ABG01", "CUSTOMER"}});
  run();
  EXPECT_EQ(slice("VKX7 XP628", "VKX7 XP629"),
            (Lines{"VKX7 XP628", "PUT INSERT", "PUT INTO OWNER1.CUSTTAB", "PUT VALUES (:ABW01-ID)"}));
}

TEST_F(SqlStatements, WithoutMarkerTheMissingStatementBlock) {
  statementText("OTHER", "*SELECT", {"SELECT X FROM Y"});
  table({{"FK", "ABG01", "CUSTOMER"}});
  run();
  EXPECT_TRUE(has("VKX7 XP633"));
  EXPECT_FALSE(has("VKX7 XP612"));
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
}

// A code no SQL form stands for writes a forced error, not the object's
// text without its EXEC SQL frame.
TEST_F(SqlStatements, CodeWithoutSqlFormIsAForcedError) {
  statementText("CUSTOMER", "*EXPERT", {"DELETE FROM CUSTTAB"});
  for (const char* code : {"UT", "SO", "DT"}) {
    SCOPED_TRACE(code);
    log.clear();
    table({{code, "ABG01", "CUSTOMER"}});
    run();
    EXPECT_TRUE(has("PUT ACCESS " + std::string(code) + " OF ABG01 HAS NO SQL STATEMENT"));
    EXPECT_FALSE(has("PUT DELETE FROM OWNER1.CUSTTAB"));
  }
}

TEST_F(SqlStatements, FetchIntoLinesFollowTheRowsBlock) {
  statementText("CUSTOMER", "*CURSOR", {"FETCH CUST-CURSOR", "INTO :WNAME-NAME,", ":WNAME-CITY", "END-EXEC"});
  table({{"FN", "ABG01", "CUSTOMER"}});
  run();
  EXPECT_EQ(slice("VKX7 XP615", "VKX7 XP625"),
            (Lines{"VKX7 XP615", "PUT END-EXEC", "VKX7 XP616", "PUT FETCH CUST-CURSOR", "PUT INTO :ABW01-NAME,",
                   "PUT :ABW01-CITY", "VKX7 XP617"}));
}

// A table view of a program with one SQL data base: the entry is taken by
// its code and SQL name, the cursor's fetch block names the cursor's state
// item (G prefix and object name) for the close, and the entry's sentence
// is closed after the statement, whose last line has no period of its own.
TEST_F(SqlStatements, TableViewEntryIsTestedAndClosedAndItsCursorStateNamed) {
  lk().set(ACCESS_KIND_WORD, "TV");
  lk().set(CONDITION_DEPTH, "01");  // the entry's test, as the statement generator leaves it
  statementText("CUSTCURS", "*CURSOR", {"FETCH CUSTCURS INTO :WNAME-NAME", "SELECT NAME FROM CUSTTAB"});
  std::string stateItem;
  standIns_.push_back(std::make_unique<StandIn>("VKX7", [&](Params p) -> int16_t {
    const GenLinkage l(p);
    log.push_back("VKX7 " + trimmed(l.text(MEMBER_NAME)));
    if (l.is(MEMBER_NAME, "XP616")) stateItem = trimmed(l.text(VAR1_VALUE));
    return 0;
  }));
  table({{"FN", "ABG01", "CUSTCURS"}});
  run();
  EXPECT_EQ(slice("IF|DMSXX-ROUTINE", "VKX7 XP615"),
            (Lines{"IF|DMSXX-ROUTINE|= |\"FN\"", "IF|DMSXX-SQL-NAME|= |\"CUSTCURS            \""}));
  EXPECT_EQ(stateItem, "ABG01-CUSTCURS");
  EXPECT_TRUE(lk().blank(VAR1_VALUE));
  const Lines end = slice("VKX7 XP625");
  ASSERT_GE(end.size(), 3u);
  EXPECT_EQ(end[1], "PUT .");
  EXPECT_EQ(end[2], "ES");
}

// The INTO list keeps 200 lines; the words of the lines beyond are dropped,
// not run into the last line kept.
TEST_F(SqlStatements, FetchIntoLinesBeyondTheTableAreNotKept) {
  std::vector<std::string> text = {"FETCH CUST-CURSOR"};
  for (int n = 1; n <= 205; ++n) text.push_back(":WNAME-F" + std::to_string(n) + ",");
  statementText("CUSTOMER", "*CURSOR", text);
  table({{"FN", "ABG01", "CUSTOMER"}});
  console::Capture console;
  run();
  const Lines into = slice("VKX7 XP616", "VKX7 XP617");
  ASSERT_EQ(into.size(), 201u);  // the block and 200 lines
  EXPECT_EQ(into[1], "PUT FETCH CUST-CURSOR");
  EXPECT_EQ(into.back(), "PUT :ABW01-F199,");
  EXPECT_TRUE(console.contains("FETCH INTO TABLE OVERFLOW"));
}

TEST_F(SqlStatements, ExplainBlocksAreNumbered) {
  lk().set(EXPLAIN_OPTION, "EXPLAIN");
  statementText("CUSTOMER", "*SELECT", {"SELECT NAME FROM CUSTTAB"});
  table({{"FK", "ABG01", "CUSTOMER"}, {"FK", "ABG01", "CUSTOMER"}});
  run();
  int blocks = 0;
  for (const std::string& e : log) blocks += e == "VKX7 XP645";
  EXPECT_EQ(blocks, 2);
  EXPECT_EQ(lk().text(MISC_VALUE), "0002 ");  // OPEN-DIRECTION of the second
}

// --- conversations ---

TEST_F(AccessStatements, ConversationSendWithItsOptions) {
  lk().set(ACCESS_KIND, "APPC");
  // LAST as second option becomes the first.
  table({{"PA", "ABG01", "CUSTOMER", {{96, "WAITX"}, {111, "LAST"}}}, {"GA", "ABG01", "NODATA"}});
  run();
  std::vector<std::string> blocks;
  for (std::size_t i = 0, b = 0; i < log.size(); ++i)
    if (log[i].rfind("VKX7", 0) == 0) {
      if (log[i] == "VKX7 XP902 DATA OPTION1") blocks.push_back(blockTexts[b]);
      if (log[i] == "VKX7 XP903 NODATA") blocks.push_back(blockTexts[b]);
      ++b;
    }
  EXPECT_EQ(blocks, (std::vector<std::string>{"OPTION1|OPTION2|LAST|WAIT", "|||ABG01"}));
}

TEST_F(AccessStatements, ConversationFreeMovesSpaceToTheOpenSwitch) {
  lk().set(ACCESS_KIND, "APPC");
  table({{"HA", "ABG01", "CUSTOMER"}});
  run();
  EXPECT_EQ(slice("VKV1 SPACE>ABJ01-OPEN-SW", "VKX7 XP908"), (Lines{"VKV1 SPACE>ABJ01-OPEN-SW", "VKX7 XP909 HANDLE"}));
}

// A conversation entry is its block inside the entry's IF: a block the
// site lacks is a forced error naming the entry, never an IF left open
// over the entries after it.
TEST_F(AccessStatements, ConversationEntryWithoutItsBlockIsAForcedError) {
  lk().set(ACCESS_KIND, "APPC");
  lk().set(GNAME_PREFIX, "ABG01");
  missingBlocks = {"XP913", "XP923"};
  table({{"UE", "ABG01", "", {{96, "ABEND"}}}, {"CV", "ABG01", ""}, {"UE", "ABG01", "", {{96, "PREPARE"}}}});
  run();
  EXPECT_EQ(slice("VKX7 XP913", "VKT1A"),
            (Lines{"VKX7 XP913 HANDLE", "PUT FORCED COBOL ERROR", "PUT UE ABEND ABG01: STORED BLOCK XP913 WRITES NO LINE",
                   "PUT CHECK TARVO SYNTAX"}));
  EXPECT_EQ(slice("VKX7 XP923", "VKT1A"),
            (Lines{"VKX7 XP923 DATA", "PUT FORCED COBOL ERROR", "PUT CV ABG01: STORED BLOCK XP923 WRITES NO LINE",
                   "PUT CHECK TARVO SYNTAX"}));
}

// --- files ---

TEST_F(AccessStatements, ReadWithTheDesignersMovesAndTheCopyMove) {
  lk().set(ACCESS_KIND, "VS");
  lk().set(KEY_PART_COUNT, "1");
  design.design('L', "ABG01", "R1", 0, padded("CUSTOMER", 32) + "*");
  design.design('L', "ABG01", "R1", 1, "CUST-KEY");
  design.design('K', "ABG01", "X3", 0, padded("OD", 32) + "JNAME-CUST-TOTAL");
  table({{"FK", "ABG01", "CUSTOMER"}});
  lk().set(OPERAND_2_SAVE, "");
  run();
  // The key lookup leaves the key part count "0": no KEY IS line. The
  // record is moved from the file's record area.
  EXPECT_EQ(slice("PUT READ", "VKX7"), (Lines{"PUT READ ABJ01",
                                             "PUT MOVE ABJ01-CUST-TOTAL TO ABG01-CUST-TOTAL",
                                             "PUT MOVE ABJ01-R TO ABG01-C."}));
  // The name register holds the key name VKSEX3 found.
  EXPECT_EQ(trimmed(lk().text(RECORD_NAME)), "ABJ01-CUST-KEY");
}

TEST_F(AccessStatements, VariableRecordsReadThroughTheRequest) {
  lk().set(ACCESS_KIND, "VS");
  lk().set(RECORD_FORMAT, "V");
  table({{"FK", "ABG01", "CUSTOMER"}, {"FN", "ABG01", "CUSTOMER"}, {"LS", "ABG01", "CUSTOMER"}});
  run();
  EXPECT_FALSE(hasPrefix("PUT READ"));
  int requests = 0;
  for (const std::string& e : log) requests += e == "RR|JNAME|IS" || e == "RR|JNAME|IN";
  EXPECT_EQ(requests, 3);
}

TEST_F(AccessStatements, TeleprocessingObjectsGetKeyRangeBlocks) {
  lk().set(ACCESS_KIND, "VS");
  lk().set(FILE_TP_WORD, "TVS");
  lk().set(SLOT_A_NAME, "CUSTOMER");  // OBJECT-DATA-NAME: the entry's own path
  table({{"LP", "ABG01", "CUSTOMER"}});
  run();
  EXPECT_EQ(slice("VKX7 XP874", "VKX7 XP50"), (Lines{"VKX7 XP874 VI", "VKX7 XP885 VI"}));
  EXPECT_EQ(trimmed(lk().text(RDFLD_VALUE)), "ABJ01-COUNT");  // KEY-FIELD-TEXT
  EXPECT_EQ(lk().text(SRBA_VALUE), "RBA");
}

// A file-control request of a teleprocessing object is its block alone: a
// block the site lacks is a forced error naming the request, not an entry
// left without its statement.
TEST_F(AccessStatements, TeleprocessingRequestWithoutItsBlockIsAForcedError) {
  lk().set(ACCESS_KIND, "VI");
  lk().set(FILE_TP_WORD, "TVI");
  lk().set(SLOT_A_NAME, "CUSTMAS");
  missingBlocks = {"XP876"};
  table({{"FK", "ABG01", "CUSTMAS"}, {"SK", "ABG01", "CUSTMAS"}});
  run();
  EXPECT_EQ(slice("VKX7 XP871", "VKT1A"), (Lines{"VKX7 XP871 VI"}));
  EXPECT_EQ(slice("VKX7 XP876", "VKX7 XP50"),
            (Lines{"VKX7 XP876 VI", "PUT FORCED COBOL ERROR",
                   "PUT SK CUSTMAS: STORED BLOCK XP876 WRITES NO LINE", "PUT CHECK TARVO SYNTAX"}));
}

// A batch file's entry whose code no file statement stands for is a forced
// error ended by a period line: its IF is closed before the next entry's,
// which is not written inside it.
TEST_F(AccessStatements, FileAccessWithoutStatementIsAForcedError) {
  lk().set(ACCESS_KIND, "VI");
  lk().set(SLOT_A_NAME, "CUSTMAS");
  table({{"FF", "ABG01", "CUSTMAS"}, {"FN", "ABG01", "CUSTMAS"}});
  run();
  EXPECT_TRUE(has("PUT ACCESS FF OF ABG01 HAS NO FILE STATEMENT"));
  const Lines between = slice("PUT ACCESS FF OF ABG01 HAS NO FILE STATEMENT", "VKT1A");
  EXPECT_EQ(std::count(between.begin(), between.end(), "PUT ."), 1);
  EXPECT_FALSE(has("PUT ACCESS FN OF ABG01 HAS NO FILE STATEMENT"));
}

// An indexed teleprocessing object's key field: the key name alone, or
// the name, OF and its qualifier when the key lookup gives one (a work
// record); never a dangling OF.
TEST_F(AccessStatements, KeyFieldOfAnIndexedTeleprocessingObject) {
  lk().set(ACCESS_KIND, "VI");
  lk().set(FILE_TP_WORD, "TVI");
  lk().set(SLOT_A_NAME, "CUSTOMER");
  design.design('L', "ABG01", "R1", 0, padded("CUSTOMER", 32) + "*");
  design.design('L', "ABG01", "R1", 1, "CUST-KEY");
  table({{"FK", "ABG01", "CUSTOMER"}});
  run();
  EXPECT_TRUE(hasPrefix("VKX7 XP871"));
  EXPECT_EQ(trimmed(lk().text(RDFLD_VALUE)), "ABJ01-CUST-KEY");

  log.clear();
  lk().set(WSCPY_SW, 'X');  // WORK-RECORD-SW
  lk().set(RECORD_QUALIFIER, "ABG01-WORK");
  table({{"FK", "ABG01", "CUSTOMER"}});
  run();
  EXPECT_EQ(trimmed(lk().text(RDFLD_VALUE)), "CUST-KEY OF ABG01-WORK");
}

TEST_F(AccessStatements, GenericObjectTakesTheRecordPrefixAfterTheSlash) {
  lk().set(ACCESS_KIND, "GS");
  table({{"FK", "ABG01", "CUSTOMER/ABJ09"}});
  run();
  EXPECT_TRUE(hasPrefix("VKX7 XP863"));
  EXPECT_EQ(lk().text(PCB_PREFIX), "ABJ09");  // J-OVERRIDE-PREFIX

  log.clear();
  table({{"FK", "ABG01", "CUSTOMER"}});
  run();
  EXPECT_EQ(lk().text(PCB_PREFIX), "ABJ01");
}

// A generic object's request is its block alone: a block no library holds
// is a forced error naming the entry.
TEST_F(AccessStatements, GenericObjectRequestWithoutItsBlockIsAForcedError) {
  lk().set(ACCESS_KIND, "GS");
  lk().set(GNAME_PREFIX, "ABG01");
  missingBlocks = {"XP862"};
  table({{"FN", "ABG01", "CUSTOMER"}});
  run();
  EXPECT_EQ(slice("VKX7 XP862", "VKX7 XP50"), (Lines{"VKX7 XP862 HANDLE", "PUT FORCED COBOL ERROR",
                                                   "PUT FN ABG01: STORED BLOCK XP862 WRITES NO LINE",
                                                   "PUT CHECK TARVO SYNTAX"}));
}

// --- key paths ---

TEST_F(AccessStatements, TwoBrowsesOfOnePathGetOneBlock) {
  lk().set(ACCESS_KIND, "VI");
  lk().set(FILE_KEYS_SW, "X");
  lk().set(SLOT_A_NAME, "CUSTOMER");  // OBJECT-DATA-NAME: the prime key
  design.design('L', "ABG01", "R1", 0, padded("CUSTOMER", 32) + "*");
  design.design('L', "ABG01", "R1", 1, "CUST-KEY");
  table({{"FN", "ABG01", "CUSTOMER"}, {"LN", "ABG01", "CUSTOMER"}, {"FK", "ABG01", "CUSTOMER"}});
  run();
  int blocks = 0;
  for (const std::string& e : log) blocks += e.rfind("VKX7 XP826", 0) == 0;
  EXPECT_EQ(blocks, 1);
  EXPECT_EQ(lk().text(ACCESS_ENTRY.entry(2, 193).part(43, 1)), "S");
  EXPECT_EQ(lk().text(ACCESS_ENTRY.entry(3, 193).part(43, 1)), "S");  // only marked
  EXPECT_EQ(trimmed(lk().text(RDFLD_VALUE)), "R@@@@C");                // COUNT-NAME: the key name's word
}

TEST_F(AccessStatements, SequencedFileCountsByRba) {
  lk().set(ACCESS_KIND, "VS");
  lk().set(FILE_KEYS_SW, "X");
  lk().set(SLOT_A_NAME, "CUSTOMER");
  table({{"FN", "ABG01", "CUSTOMER"}});
  run();
  EXPECT_TRUE(hasPrefix("VKX7 XP826"));
  EXPECT_EQ(trimmed(lk().text(RDFLD_VALUE)), "ABJ01-COUNT");
  EXPECT_EQ(lk().text(SRBA_VALUE), "RBA");
}

TEST_F(AccessStatements, AlternateKeyPathOfAnIndexedFile) {
  lk().set(ACCESS_KIND, "VI");
  lk().set(FILE_KEYS_SW, "X");
  lk().set(SLOT_A_NAME, "CUSTOMER");
  design.design('L', "ABG01", "R1", 0, padded("CUSTOMER", 32) + "*");
  design.design('L', "ABG01", "R1", 1, "CUST-KEY");
  design.design('L', "ABG01", "R1", 2, padded("BYNAME", 32) + "*");
  design.design('L', "ABG01", "R1", 3, "CUST-NAME");
  table({{"FN", "ABG01", "CUSTOMER"}, {"FN", "ABG01", "BYNAME"}});
  run();
  EXPECT_TRUE(hasPrefix("VKX7 XP826"));
  EXPECT_TRUE(hasPrefix("VKX7 XP828"));
  EXPECT_EQ(trimmed(lk().text(BROWSE_SW_NAME)), "ABJ01-BROWSE-SW-BYNAME");
}

TEST_F(AccessStatements, NoPathBlockUnderIspf) {
  lk().set(ACCESS_KIND, "VS");
  lk().set(FILE_KEYS_SW, "X");
  lk().set(TP_PROGRAM_SW, "X");
  lk().set(TP_MONITOR_OPTION, "ISPF.");
  lk().set(SLOT_A_NAME, "CUSTOMER");
  table({{"FN", "ABG01", "CUSTOMER"}});
  run();
  EXPECT_FALSE(hasPrefix("VKX7 XP826"));
}

// --- close ---

TEST_F(AccessStatements, CloseBlocksByFileKind) {
  struct Case {
    const char* kind;
    bool online;
    const char* index;
    Lines blocks;
  };
  for (const Case& c : {Case{"APPC", false, "", {"VKX7 XP908"}},
                        Case{"VI", true, "NO", {"VKX7 XP507", "VKX7 XP881 VINO", "VKX7 XP893 OTHER"}},
                        Case{"VI", false, "NO", {"VKX7 XP507", "VKX7 XP882 VSAM", "VKX7 XP893 OTHER"}},
                        Case{"DB", false, "", {"VKX7 XP505", "VKX7 XP893 OTHER"}}}) {
    SCOPED_TRACE(c.kind + std::string(c.online ? " online" : ""));
    log.clear();
    lk().set(ACCESS_KIND, c.kind);
    lk().set(TP_PROGRAM_SW, c.online ? "X" : " ");
    lk().set(TP_MONITOR_OPTION, c.online ? "CICS." : "");
    lk().set(VSAM_INDEX_WORD, c.index);
    table({});
    run();
    Lines blocks;
    for (const std::string& e : slice("VKX7 XP50", "VKT9")) blocks.push_back(e);
    if (c.kind == std::string("APPC")) blocks = slice("VKX7 XP908", "VKT9");
    EXPECT_EQ(blocks, c.blocks);
    EXPECT_EQ(log.back(), "VKT9");
  }
}

TEST_F(AccessStatements, ErrorAndExitRoutinesOfTheDesigner) {
  design.design('L', "ABG01", "GA", 0, "ERROR LINE");
  table({});
  run();
  EXPECT_EQ(slice("VKX7 XT500", "VKX7 XP893"), (Lines{"VKX7 XT500", "GO|950", "ES", "VKVXZ", "PG|950"}));
  EXPECT_FALSE(has("GO|990"));
}

}  // namespace
}  // namespace vrx::test
