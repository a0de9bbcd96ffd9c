// VRXP1: the front end to the CICS product's preprocessor. Scripted
// programs stand under the product's names through the loader; the
// product's stand-in libraries are loaded from a CICS folder of the test.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/loader/loader.h"
#include "platform/tools/COBOL/checker.h"
#include "tests/preproc/pp_caller.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {
namespace fs = std::filesystem;

struct Call {
  std::string name;
  std::size_t params;
  char function;
  std::string line;
};
std::vector<Call> calls;

// A program of the product: records each call; the preprocessor program
// hands out its script, a line per call, column 6 carrying the mark.
class Product : public Program {
 public:
  Product(std::string name, std::vector<std::string> script = {}) : name_(std::move(name)), script_(script) {
    loader::registerTestProgram(name_, this);
  }
  ~Product() override { loader::unregisterTestProgram(name_); }
  int16_t enter(Params p) override {
    if (p.size() < 2) {
      calls.push_back({name_, p.size(), ' ', ""});
      return 0;
    }
    calls.push_back({name_, p.size(), p[0][0], std::string(view(p[1]))});
    if (p[0][0] == '\x00') return 4;
    std::string line = next_ < script_.size() ? script_[next_++] : std::string();
    if (line.empty()) line = std::string(5, ' ') + '\x00';
    moveText(p[1], line);
    return static_cast<int16_t>(10 + next_);
  }

 private:
  std::string name_;
  std::vector<std::string> script_;
  std::size_t next_ = 0;
};

std::string marked(std::string line, char mark) {
  line = padded(line, 75);
  line[5] = mark;
  return line;
}

class Vrxp1Test : public ::testing::Test {
 protected:
  Vrxp1Test() : home_(fs::current_path()) {
    loader::resetInstances();
    calls.clear();
    fs::current_path(dir.path());
    fs::create_directories(dir.path() / "cics");
    setenv("CICS", (dir.path() / "cics").c_str(), 1);
  }
  ~Vrxp1Test() override {
    loader::callCloseEntries();
    loader::resetInstances();
    loader::setProgramOptions("VRXP1", "");
    fs::current_path(home_);
    unsetenv("CICS");
    unsetenv("VRX_CHECK_LOG");
  }
  TempDir dir;

 private:
  fs::path home_;
};

TEST_F(Vrxp1Test, CallsDropsTheLibraryCallLineAndTheColumn75Rule) {
  const std::string x4End = padded(col(12, "DISPLAY 'A'"), 72) + "X4 ";
  const std::string x4Late = padded("X4" + col(14, "DISPLAY 'B'").substr(2), 74) + "X";
  const std::string marker = col(12, "XXXXX-END-STORAGE. ");
  Product prep("DFHPRPRC.LBR"), lib("DFHCICS.LBR");
  Product program("DFH00200", {
                                  marked(col(8, "IDENTIFICATION DIVISION."), ' '),
                                  marked(col(12, "COPY DFHAID."), ' '),
                                  marked(col(12, "MOVE A TO B."), '\x02'),
                                  marked(col(12, "COPY DFHBMSCA."), ' '),
                                  marked(marker, ' '),
                                  marked(col(8, "PROCEDURE DIVISION USING DFHCOMMAREA."), ' '),
                                  marked(x4End, ' '),
                                  marked(x4Late, ' '),
                              });
  Product other("DFHQD200", {});
  loader::setProgramOptions("VRXP1", "DFH00200");
  Preprocessor pp("VRXP1");
  EXPECT_EQ(pp.first("PROG.CBL"), 4);  // the product program's return code
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].name, "DFHPRPRC.LBR");
  EXPECT_EQ(calls[0].params, 0u);
  EXPECT_EQ(calls[1].name, "DFHCICS.LBR");
  EXPECT_EQ(calls[1].params, 0u);
  EXPECT_EQ(calls[2].name, "DFH00200");
  EXPECT_EQ(calls[2].function, '\x00');
  EXPECT_EQ(calls[2].line, padded("PROG.$$$", 75));

  const std::vector<Reply> want = {
      {kCode1, 0, col(8, "IDENTIFICATION DIVISION.")},
      {kCode1, 0, marker},  // the COPY lines and the X'02' line dropped
      {kCode1, 0, col(8, "PROCEDURE DIVISION USING DFHCOMMAREA.")},
      {kCode1, '*', col(20, "CALL 'DFHCICS.LBR'.")},     // no program call, the column not set
      {kCode2, 0, padded(col(12, "DISPLAY 'A'"), 72)},  // X4 in 73-74, blanked with 75
      {kCodeSpace, 12, x4Late.substr(0, 72)},           // "X" in column 75
      {kEnd, 0, ""},
  };
  std::size_t before = 0;
  for (std::size_t i = 0; i < want.size(); ++i) {
    pp.response_[4] = '*';
    before = calls.size();
    const Reply r = pp.next();
    EXPECT_EQ(r.code, want[i].code) << "reply " << i;
    EXPECT_EQ(r.column, want[i].column) << "reply " << i;
    EXPECT_EQ(r.line, padded(want[i].line, 80)) << "reply " << i;
    // The call goes before the first line after the header, which is read
    // to see that it is no DECLARATIVES: that line comes back without a
    // further call.
    if (i == 4) {
      EXPECT_EQ(calls.size(), before) << "the line held behind the library call calls nothing";
    }
  }
  // Later calls pass the function byte and the line in PP-LINE (columns
  // 1-75); every call went to the chosen program only.
  for (std::size_t i = 3; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].name, "DFH00200");
    EXPECT_EQ(calls[i].function, '\x01');
  }
  EXPECT_EQ(calls[3].line, padded("PROG.CBL", 75));
}

TEST_F(Vrxp1Test, TheOptionWordChoosesOneOfTheSixPrograms) {
  Product prep("DFHPRPRC.LBR"), lib("DFHCICS.LBR");
  std::vector<std::unique_ptr<Product>> programs;
  for (const char* n : {"DFH00O00", "DFH00200", "DFHQDO00", "DFHQD200", "DFHQXO00", "DFHQX200"})
    programs.push_back(std::make_unique<Product>(n));
  struct Case {
    std::string options, program;
  };
  const Case cases[] = {
      {"", "DFHQD200"},         {"DFHQX200", "DFHQX200"},  {"  DFH00O00 MORE", "DFH00O00"},
      {"DFHQDO00", "DFHQDO00"}, {"DFH002000", "DFHQD200"}, {"..\\..\\EVIL", "DFHQD200"},
  };
  for (const auto& c : cases) {
    loader::resetInstances();
    calls.clear();
    loader::setProgramOptions("VRXP1", c.options);
    Preprocessor pp("VRXP1");
    pp.first("PROG.CBL");
    ASSERT_EQ(calls.size(), 3u) << c.options;
    EXPECT_EQ(calls[2].name, c.program) << c.options;
  }
}

TEST_F(Vrxp1Test, NothingIsLoadedFromOutsideAnAbsoluteCicsFolder) {
  struct Case {
    const char* cics;  // nullptr: unset, and no drive mapping for C
    const char* shown;
  };
  const Case cases[] = {{"cics", "PROGRAM NOT FOUND: cics.DFHPRPRC.LBR"},
                        {nullptr, "PROGRAM NOT FOUND: C:.MFCICS.DFHPRPRC.LBR"},
                        {"", "PROGRAM NOT FOUND: .DFHPRPRC.LBR"}};
  for (const auto& c : cases) {
    loader::resetInstances();
    if (c.cics)
      setenv("CICS", c.cics, 1);
    else
      unsetenv("CICS");
    unsetenv("VRX_DRIVE_C");
    Preprocessor pp("VRXP1");
    EXPECT_EXIT(pp.first("PROG.CBL"), ::testing::ExitedWithCode(3), c.shown) << (c.cics ? c.cics : "unset");
  }
  // The folder is absolute but holds no library.
  setenv("CICS", (dir.path() / "cics").c_str(), 1);
  loader::resetInstances();
  Preprocessor pp("VRXP1");
  EXPECT_EXIT(pp.first("PROG.CBL"), ::testing::ExitedWithCode(3), "PROGRAM NOT FOUND: .*DFHPRPRC.LBR");
}

TEST_F(Vrxp1Test, TheProductsStandInLibrariesFromTheCicsFolderThroughTheChecker) {
  for (const char* lib : {"DFHPRPRC.LBR", "DFHCICS.LBR"})
    fs::create_symlink(fs::path(VRX_BIN_DIR) / lib, dir.path() / "cics" / lib);
  setenv("VRX_CHECK_LOG", dir.file("check.log").c_str(), 1);
  writeFile("PROG.D$$", {"ERRQ", "PREPROCESS(VRXP1) DFH00200"});
  writeFile("PROG.$$$", {
                            col(8, "IDENTIFICATION DIVISION."),
                            col(8, "PROGRAM-ID. PROG."),
                            col(8, "DATA DIVISION."),
                            col(8, "WORKING-STORAGE SECTION."),
                            col(8, "01  WS-MSG PIC X(5) VALUE 'HELLO'."),
                            col(8, "LINKAGE SECTION."),
                            col(8, "01  DFHCOMMAREA PIC X."),
                            col(8, "PROCEDURE DIVISION USING DFHCOMMAREA."),
                            col(12, "EXEC CICS SEND"),
                            col(16, "FROM(WS-MSG)"),
                            col(12, "END-EXEC."),
                            col(12, "GOBACK."),
                        });
  EXPECT_EQ(checker::runCheck({"PROG.G$$,NUL,NUL,NUL,", "DIRECTIVES\"PROG.D$$\";"}), 0);
  const auto log = files::readLines(dir.file("check.log"));
  // The product gives the program the execute interface block, first in
  // the linkage section and in the USING phrase.
  const std::vector<std::string> lines = {
      "01 00 " + col(8, "PROCEDURE DIVISION USING DFHEIBLK"),
      "01 00 " + col(12, "DFHCOMMAREA."),
      "01 00 " + col(20, "CALL 'DFHCICS.LBR'."),
      "01 00 " + col(12, "CALL 'DFHEI1'"),  // the statement's lines dropped, its call in their place
      "01 00 " + col(12, "END-CALL."),
      "01 00 " + col(12, "GOBACK."),
      "00 00 ",
  };
  const std::vector<std::string> linkage = {"01 00 " + col(8, "LINKAGE SECTION."),
                                            "01 00 " + col(7, "*    EXECUTE INTERFACE BLOCK: WHAT THE SYSTEM TELLS THE PROGRAM OF")};
  EXPECT_NE(std::search(log.begin(), log.end(), linkage.begin(), linkage.end()), log.end())
      << ::testing::PrintToString(log);
  auto at = std::search(log.begin(), log.end(), lines.begin(), lines.end());
  EXPECT_NE(at, log.end()) << ::testing::PrintToString(log);
  EXPECT_NE(std::find(log.begin(), log.end(), "COBC default STATUS 0"), log.end());
}

}  // namespace
}  // namespace vrx::test
