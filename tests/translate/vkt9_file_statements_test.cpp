// The close of a file ("CS") and the accept-status list ("AS") in the
// translator: both go through the routines the statement generator writes
// them with, so a loop body's CS or AS writes its lines instead of a forced
// error.
#include "tests/translate/vkt9_fixture.h"

namespace vrx::test {
namespace {

// A file list record of the program: the file's name, a second name, the
// kind word.
std::string fileList(std::string_view name, std::string_view kind) {
  return padded(name, 8) + std::string(8, ' ') + padded(kind, 6);
}

class Vkt9FileStatements : public Vkt9Test {
 protected:
  Vkt9FileStatements() {
    design.design('M', "PROG1", "A2", 0, fileList("ABS02", "VS"));
    design.design('M', "PROG1", "B2", 0, fileList("ABS01", "SEQ"));
    design.design('M', "PROG1", "B2", 1, fileList("ABS03", "IS"));
    design.design('M', "PROG1", "C2", 0, fileList("ABS04", "SORT"));
    writeDesign();
    lk().setNum(RETURN_CODE_OVERRIDE, 0);
  }
};

TEST_F(Vkt9FileStatements, CloseGoesThroughTheFilesOwnRoutineUnderItsOpenSwitch) {
  struct Case {
    const char* file;
    std::vector<std::string> steps;  // comments, MOVEs and PERFORMs in order
    bool condition;                  // the IF on the open switch
  };
  const Case cases[] = {
      // a written sequential file: its write routine
      {"ABS01", {"* CLOSE FOR FILE - ABS01", "MOVE !C! TO ABJ01-OP-CODE", "PERFORM G-WRITE-ABJ01"}, true},
      // a read keyed file: its access routine, named after the file
      {"ABS02", {"* CLOSE FOR FILE - ABS02", "MOVE !C! TO ABJ02-OP-CODE", "PERFORM G-ACC-ABS02"}, true},
      // a written IS file: no IF
      {"ABS03", {"* CLOSE FOR FILE - ABS03", "MOVE !C! TO ABJ03-OP-CODE", "PERFORM G-ACC-ABS03"}, false},
      // a sort file, and a file the program does not list: the box only
      {"ABS04", {"* CLOSE FOR FILE - ABS04"}, false},
      {"ABS09", {"* CLOSE FOR FILE - ABS09"}, false},
  };
  for (const Case& c : cases) {
    calls.clear();
    lk().set(SENTENCE_END, '.');
    dispatch(st("CS", c.file));
    EXPECT_EQ(writerSteps(), c.steps) << c.file;
    const auto conditions = callsOf("VKVAX");
    ASSERT_EQ(conditions.size(), c.condition ? 1u : 0u) << c.file;
    if (c.condition) {
      EXPECT_EQ(conditions[0].operand1, "ABJ" + std::string(c.file).substr(3) + "-OPEN-SW") << c.file;
      EXPECT_EQ(conditions[0].operand2, "=") << c.file;
      EXPECT_EQ(conditions[0].operand3, "!1!") << c.file;
    }
  }
  EXPECT_TRUE(written().empty());
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 0);
}

TEST_F(Vkt9FileStatements, RecordStatementsTakeTheNamedFile) {
  struct Case {
    const char* code;
    const char* file;
    const char* seen;  // the generator called, the G and J prefixes and the kind it sees
  };
  const Case cases[] = {
      {"WR", "ABS01", "VKWDX ABS01 ABJ01 SEQ"},
      {"WR", "ABS03", "VKWDX ABS03 ABJ03 IS"},
      {"WR", "ABS02", "VKWDX ABS02 ABJ02 VS"},
      // the READ takes the file's prefixes; its kind comes with operand 2
      {"RR", "ABS02", "VKWCX ABS02 ABJ02 TAPE"},
      {"?R", "ABS02", "VKWCX ABS02 ABJ02 TAPE"},
      // a file the program does not list: everything as it stood
      {"WR", "ABS09", "VKWDX ABG77 ABJ77 TAPE"},
  };
  std::string seen;
  auto keep = [&seen](std::string name) {
    return [&seen, name](Params p) {
      const GenLinkage l(p);
      seen = name;
      for (const Field& f : {GNAME_PREFIX, JNAME_PREFIX, ACCESS_KIND}) seen += " " + std::string(trimRight(l.text(f)));
      return int16_t{0};
    };
  };
  StandIn vkwdx("VKWDX", keep("VKWDX")), vkwcx("VKWCX", keep("VKWCX"));
  for (const Case& c : cases) {
    // what the statement before and the file the frame handled last left
    lk().set(ACCESS_KIND, "TAPE");
    lk().set(GNAME_PREFIX, "ABG77");
    lk().set(JNAME_PREFIX, "ABJ77");
    seen.clear();
    dispatch(st(c.code, c.file));
    EXPECT_EQ(seen, c.seen) << c.code << " " << c.file;
    EXPECT_EQ(trimRight(lk().text(ACCESS_KIND)), "TAPE") << c.code << " " << c.file;
    EXPECT_EQ(trimRight(lk().text(JNAME_PREFIX)), "ABJ77") << c.code << " " << c.file;
  }
}

TEST_F(Vkt9FileStatements, StatusListMovesEachCodeIntoItsTable) {
  struct Case {
    const char* kind;
    std::string list, more;  // operand 1, operand 2
    std::vector<std::string> moves;
  };
  const Case cases[] = {
      {"DB2.",
       "+100/-803/GE",
       "",
       {"MOVE +100 TO DMSXX-DB2-ACCEPT-STATUS (0001)", "MOVE -803 TO DMSXX-DB2-ACCEPT-STATUS (0002)",
        "MOVE 'GE' TO DMSXX-ACCEPT-STATUS (0001)"}},
      // the table does not depend on the data base
      {"ORACLE.",
       "+100/+200",
       "",
       {"MOVE +100 TO DMSXX-DB2-ACCEPT-STATUS (0001)", "MOVE +200 TO DMSXX-DB2-ACCEPT-STATUS (0002)"}},
      // a doubled slash holds no code and moves nothing
      {"DB2.",
       "+100//-803",
       "",
       {"MOVE +100 TO DMSXX-DB2-ACCEPT-STATUS (0001)", "MOVE -803 TO DMSXX-DB2-ACCEPT-STATUS (0002)"}},
      // an entry longer than its width is cut, the character after it dropped
      {"DB2.", "-80312", "", {"MOVE -803 TO DMSXX-DB2-ACCEPT-STATUS (0001)", "MOVE 2 TO DMSXX-ACCEPT-STATUS (0001)"}},
      // only ten entries move; the list goes on in operand 2 after a "/"
      {"DB2.",
       "+101/+102/+103/+104/+105/+106/",
       "+107/+108/+109/+110/+111",
       {"MOVE +101 TO DMSXX-DB2-ACCEPT-STATUS (0001)", "MOVE +102 TO DMSXX-DB2-ACCEPT-STATUS (0002)",
        "MOVE +103 TO DMSXX-DB2-ACCEPT-STATUS (0003)", "MOVE +104 TO DMSXX-DB2-ACCEPT-STATUS (0004)",
        "MOVE +105 TO DMSXX-DB2-ACCEPT-STATUS (0005)", "MOVE +106 TO DMSXX-DB2-ACCEPT-STATUS (0006)",
        "MOVE +107 TO DMSXX-DB2-ACCEPT-STATUS (0007)", "MOVE +108 TO DMSXX-DB2-ACCEPT-STATUS (0008)",
        "MOVE +109 TO DMSXX-DB2-ACCEPT-STATUS (0009)", "MOVE +110 TO DMSXX-DB2-ACCEPT-STATUS (0010)"}},
  };
  for (const Case& c : cases) {
    lk().set(DATABASE_OPTION, c.kind);
    calls.clear();
    dispatch(st("AS", c.list, c.more));
    EXPECT_EQ(writerSteps(), c.moves) << c.list;
  }
  EXPECT_TRUE(written().empty());
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 0);
}

}  // namespace
}  // namespace vrx::test
