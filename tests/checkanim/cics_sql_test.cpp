// VRXAN's CICS translation and SQL steps run end to end with the stand-ins:
// the translator CICSTRAN, the checker (also as the XDB preprocessor) and
// the merge preprocessors.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/text.h"
#include "platform/files/files.h"
#include "tests/checkanim/vrxan_fixture.h"

namespace vrx::test {
namespace {

std::string col(std::size_t column, std::string_view text) {
  return std::string(column - 1, ' ') + std::string(text);
}
std::string commented(std::string line) {
  line[6] = '*';
  return line;
}

const std::vector<std::string> kCicsSource = {
    col(8, "IDENTIFICATION DIVISION."),
    col(8, "PROGRAM-ID. PAYROLL."),
    col(8, "DATA DIVISION."),
    col(8, "WORKING-STORAGE SECTION."),
    col(8, "01  WS-MSG PIC X(5) VALUE 'HELLO'."),
    col(8, "PROCEDURE DIVISION."),
    col(12, "EXEC CICS SEND"),
    col(17, "FROM(WS-MSG)"),
    col(12, "END-EXEC."),
    col(12, "EXEC CICS RETURN"),
    col(12, "END-EXEC."),
    col(12, "STOP RUN."),
};

const std::string kCobol = "COBOL PAYROLL.G$$,NUL,NUL,NUL, DIRECTIVES\"PAYROLL.D$$\";";

// What the translator adds before the procedure division of a program
// without a linkage section: the section, the execute interface block and
// a one-byte commarea (the lines as the check log shows them).
std::vector<std::string> translatorLinkage() {
  std::vector<std::string> lines = {col(8, "LINKAGE SECTION.")};
  for (const auto& l : files::readLines(std::string(VRX_BIN_DIR) + "/cics-copy/DFHEIBLK.cpy"))
    lines.emplace_back(trimRight(l));
  lines.push_back(col(8, "01  DFHCOMMAREA          PIC X(1)."));
  return lines;
}

class CicsSqlTest : public VrxanTest {
 protected:
  CicsSqlTest() : work(driveC / "WRK") {
    fs::create_directories(work);
    settings["COBWRK"] = "C:\\WRK";
  }
  fs::path work;
};

TEST_F(CicsSqlTest, CicsSampleTranslatedMergedAndChecked) {
  writeLines(app / "PAYROLL.C$$", kCicsSource);
  // VRXP5 is named by its found path: a short folder keeps it whole.
  const fs::path libs = "/tmp/vrxn" + std::to_string(::getpid());
  fs::create_directories(libs);
  for (const char* lib : {"VRXP4.so", "VRXP5.so"})
    fs::create_symlink(fs::path(VRX_BIN_DIR) / lib, libs / lib);
  settings["PATH"] = libs.string() + ":" + settings["PATH"];
  settings["VRX_CICSTRAN_MARKERS"] = "Y";
  const auto run = vrxan(record("C3  1Y 10", "C:\\APP\\PAYROLL.CBL"), "n");
  fs::remove_all(libs);

  EXPECT_EQ(log("command.log"),
            (std::vector<std::string>{"CICSTRAN C:\\WRK\\PAYROLL COBOL2",
                                      "COBOL PAYROLL.C$$,NUL,NUL,NUL, DIRECTIVES\"PAYROLL.D$$\";"}));
  EXPECT_EQ(log("tool.log").front(), "CICSTRAN cwd=" + app.string() + " args=[C:\\WRK\\PAYROLL] [COBOL2]");
  // The work files, and the translated copy beside the source.
  EXPECT_EQ(files::readLines((work / "PAYROLL.CCP").string()), kCicsSource);
  const auto translated = files::readLines((work / "PAYROLL.CBL").string());
  EXPECT_EQ(files::readLines((app / "PAYROLL.O$$").string()), translated);
  // The translator's linkage section and procedure header, then the calls.
  const auto linkage = translatorLinkage();
  ASSERT_EQ(translated.size(), kCicsSource.size() + 6 + linkage.size());
  EXPECT_EQ(translated[5 + linkage.size()], col(8, "PROCEDURE DIVISION USING DFHEIBLK DFHCOMMAREA."));
  EXPECT_EQ(translated[9 + linkage.size()], col(7, "*--END-EXEC"));

  const std::string call = col(12, "CALL 'DFHEI1'"), end = col(12, "END-CALL.");
  std::vector<std::string> merged = {"FIRST VRXP5 RC 0 STATUS 00 PAYROLL.C$$"};
  for (int i = 0; i < 5; ++i) merged.push_back("20 00 " + kCicsSource[i]);
  for (const auto& l : linkage) merged.push_back("01 00 " + l);
  merged.push_back("20 00 " + col(8, "PROCEDURE DIVISION USING DFHEIBLK DFHCOMMAREA."));
  for (const auto& l : {"02 12 " + commented(kCicsSource[6]), "02 12 " + commented(kCicsSource[7]),
                        "02 12 " + commented(kCicsSource[8]), "01 12 " + call, "01 00 " + end,
                        "02 12 " + commented(kCicsSource[9]), "02 12 " + commented(kCicsSource[10]),
                        "01 12 " + call, "01 00 " + end, "20 00 " + kCicsSource[11], std::string("00 00 ")})
    merged.push_back(l);
  const auto check = log("check.log");
  EXPECT_NE(findBlock(check, merged), std::string::npos) << fileText(dir.file("check.log"));
  EXPECT_EQ(count(check, "COBC ibm STATUS 0"), 1u) << fileText(dir.file("check.log"));
  EXPECT_EQ(findBlock(run.lines(), box(39, {"CICS translator errors found.",
                                            "Do you wish to display the error", "messages ? Yes/No."})),
            std::string::npos);
}

TEST_F(CicsSqlTest, TranslatorGivesTheProgramWhatTheSystemPassesIt) {
  // A program with a commarea of its own, a USING list and the two members.
  const std::vector<std::string> source = {
      col(8, "IDENTIFICATION DIVISION."),
      col(8, "PROGRAM-ID. INQUIRY."),
      col(8, "DATA DIVISION."),
      col(8, "WORKING-STORAGE SECTION."),
      col(8, "COPY DFHAID."),
      col(8, "COPY DFHBMSCA."),
      col(8, "LINKAGE SECTION."),
      col(8, "01  DFHCOMMAREA PIC X(20)."),
      col(8, "PROCEDURE DIVISION USING DFHCOMMAREA."),
      col(8, "B0-OVERHEAD SECTION."),
      col(8, "B0-010."),
      col(12, "IF EIBCALEN = ZERO OR EIBAID = DFHCLEAR"),
      col(16, "MOVE DFHBMPRO TO DFHCOMMAREA."),
      col(12, "EXEC CICS RETURN"),
      col(12, "END-EXEC."),
  };
  writeLines(work / "INQUIRY.CCP", source);
  const auto run = runTool("CICSTRAN", {"C:\\WRK\\INQUIRY", "COBOL2"}, settings, "", dir.path().string());
  EXPECT_EQ(run.status, 0) << run.output;
  std::vector<std::string> out;
  for (const auto& l : files::readLines((work / "INQUIRY.CBL").string())) out.emplace_back(trimRight(l));
  const auto at = [&](std::string_view text) {
    return static_cast<std::size_t>(std::find(out.begin(), out.end(), text) - out.begin());
  };
  // The members follow their commented COPY lines.
  ASSERT_LT(at(commented(col(8, "COPY DFHAID."))), out.size());
  EXPECT_EQ(out[at(commented(col(8, "COPY DFHAID."))) + 3], col(8, "01  DFHAID."));
  EXPECT_LT(at(col(8, "01  DFHBMSCA.")), at(col(8, "LINKAGE SECTION.")));
  // DFHEIBLK first in the linkage section, the program's commarea kept and
  // none added; DFHEIBLK first in the USING list.
  EXPECT_LT(at(col(8, "LINKAGE SECTION.")), at(col(8, "01  DFHEIBLK.")));
  EXPECT_LT(at(col(8, "01  DFHEIBLK.")), at(col(8, "01  DFHCOMMAREA PIC X(20).")));
  EXPECT_EQ(std::count_if(out.begin(), out.end(), [](const std::string& l) { return l.find("DFHCOMMAREA ") != l.npos && l.find(" 01 ") != l.npos; }), 1);
  const std::size_t header = at(col(8, "PROCEDURE DIVISION USING DFHEIBLK"));
  ASSERT_LT(header, out.size());
  EXPECT_EQ(out[header + 1], col(12, "DFHCOMMAREA."));
  // The translated program compiles.
  writeLines(dir.path() / "INQUIRY.cbl", out);
  const auto cobc = runTool("/usr/bin/env", {"cobc", "-fsyntax-only", "-std=ibm", dir.file("INQUIRY.cbl")}, {}, "",
                            dir.path().string(), false, true);
  EXPECT_EQ(cobc.status, 0) << cobc.output;
}

TEST_F(CicsSqlTest, CicsSqlSampleThroughXdbTranslatorAndVrxp4) {
  std::vector<std::string> source(kCicsSource.begin(), kCicsSource.begin() + 6);
  source[4] = col(8, "01  WS-ID PIC 9(4).");
  for (const auto& l :
       {col(12, "EXEC SQL"), col(14, "DELETE FROM PAY WHERE ID = :WS-ID"), col(12, "END-EXEC."),
        col(12, "EXEC CICS RETURN"), col(12, "END-EXEC."), col(12, "STOP RUN.")})
    source.push_back(l);
  writeLines(app / "PAYROLL.C$$", source);
  const fs::path libs = "/tmp/vrxn" + std::to_string(::getpid());
  fs::create_directories(libs);
  for (const char* lib : {"VRXP4.so", "VRXP5.so"})
    fs::create_symlink(fs::path(VRX_BIN_DIR) / lib, libs / lib);
  settings["PATH"] = libs.string() + ":" + settings["PATH"];
  vrxan(record("C3  1Y 11", "C:\\APP\\PAYROLL.CBL"), "n");
  fs::remove_all(libs);

  EXPECT_EQ(log("command.log"),
            (std::vector<std::string>{"COBOL.EXE C:\\APP\\PAYROLL.C$$  P($XDBDIR\\XDB) NOCHECK DEBUG;",
                                      "CICSTRAN C:\\WRK\\PAYROLL COBOL2",
                                      "COBOL PAYROLL.$S$,NUL,NUL,NUL, DIRECTIVES\"PAYROLL.D$$\";"}));
  // The untranslated text (the saved copy) merged with the XDB-prepared,
  // translated work file.
  std::vector<std::string> merged = {"FIRST VRXP4 RC 0 STATUS 00 PAYROLL.$S$"};
  for (int i = 0; i < 5; ++i) merged.push_back("20 00 " + source[i]);
  for (const auto& l : translatorLinkage()) merged.push_back("01 00 " + l);
  merged.push_back("20 00 " + col(8, "PROCEDURE DIVISION USING DFHEIBLK DFHCOMMAREA."));
  for (const auto& l :
       {"02 12 " + commented(source[6]), "02 12 " + commented(source[7]), "02 12 " + commented(source[8]),
        "01 12 " + col(12, "CALL 'SQLXDB'."), "02 12 " + commented(source[9]),
        "02 12 " + commented(source[10]), "01 12 " + col(12, "CALL 'DFHEI1'"),
        "01 00 " + col(12, "END-CALL."), "20 00 " + source[11], std::string("00 00 ")})
    merged.push_back(l);
  const auto check = log("check.log");
  EXPECT_NE(findBlock(check, merged), std::string::npos) << fileText(dir.file("check.log"));
  EXPECT_EQ(count(check, "COBC ibm STATUS 0"), 1u) << fileText(dir.file("check.log"));
  // The exit stage put the unprocessed text back.
  EXPECT_EQ(files::readLines((app / "PAYROLL.C$$").string()), source);
  EXPECT_FALSE(fs::exists(app / "PAYROLL.$S$"));
}

TEST_F(CicsSqlTest, TranslatorErrorsShownOrNotAndTheQuestionToGoOn) {
  writeLines(app / "PAYROLL.$$$", kPrepared);
  settings["VRX_CICSTRAN_ERRORS"] = "3";
  const auto found =
      box(39, {"CICS translator errors found.", "Do you wish to display the error", "messages ? Yes/No."});
  const auto goOn = box(37, {"Translator errors issued, program", "may be unusable. Do you wish to",
                             "continue with the check process ?", " Yes/No"});
  std::string border;
  for (int i = 0; i < 58; ++i) border += "\u2550";
  std::vector<std::string> shown = {border};
  for (int i = 1; i <= 3; ++i)
    shown.push_back(
        padded("ERROR " + std::to_string(i) + ": CICSTRAN stand-in error line asked for by a setting", 80));
  shown.push_back(border);
  struct Case {
    std::string options, answers;
    bool errorsShown, checked;
  };
  const Case cases[] = {
      {"G4  1Y 10", "yyn", true, true},   // shown, the check goes on
      {"G1  1Y 10", "nn", false, false},  // not shown, and the check ends
  };
  for (const auto& c : cases) {
    fs::remove(dir.file("command.log"));
    const auto run = vrxan(record(c.options, "C:\\APP\\PAYROLL.CBL"), c.answers);
    const auto lines = run.lines();
    const auto at = findBlock(lines, found);
    ASSERT_NE(at, std::string::npos) << run.output;
    EXPECT_EQ(findBlock(lines, shown) != std::string::npos, c.errorsShown) << run.output;
    EXPECT_EQ(count(lines, border), c.errorsShown ? 2u : 0u) << c.options;
    EXPECT_GT(findBlock(lines, goOn), at) << run.output;
    const auto commands = log("command.log");
    ASSERT_FALSE(commands.empty());
    // Dialect 4 asks for the COBOL2 form, dialect 1 does not.
    EXPECT_EQ(commands[0],
              c.options[1] == '4' ? "CICSTRAN C:\\WRK\\PAYROLL COBOL2" : "CICSTRAN C:\\WRK\\PAYROLL");
    EXPECT_EQ(commands.size(), c.checked ? 2u : 1u) << c.options;
    // The error lines stay in the translated copy.
    EXPECT_EQ(files::readLines((app / "PAYROLL.O$$").string()).front(), trimRight(shown[1]));
  }
}

TEST_F(CicsSqlTest, TranslationNeverWritesOverTheSource) {
  // The work folder is the source's own: the translator's output would be
  // the source itself, so nothing is translated.
  writeLines(app / "PAYROLL.CBL", kCicsSource);
  writeLines(app / "PAYROLL.C$$", kCicsSource);
  settings["COBWRK"] = "C:\\APP";
  vrxan(record("C3  1Y 10", "C:\\APP\\PAYROLL.CBL"), "n");
  EXPECT_EQ(files::readLines((app / "PAYROLL.CBL").string()), kCicsSource);
  EXPECT_EQ(log("command.log").size(), 1u);  // the checker only
  EXPECT_FALSE(fs::exists(app / "PAYROLL.CCP"));
  // A source whose translated copy would be itself is refused.
  writeLines(app / "PAYROLL.O$$", kCicsSource);
  const auto run = vrxan(record("G3  1Y 10", "C:\\APP\\PAYROLL.O$$"), "\n");
  EXPECT_EQ(run.lines(), box(37, {"INVALID ANIMATION OUTPUT DIRECTORY", "PRESS ENTER TO TERMINATE."}));
  EXPECT_EQ(files::readLines((app / "PAYROLL.O$$").string()), kCicsSource);
}

TEST_F(CicsSqlTest, FullStopsInFolderNamesNeverCutTheTranslationNames) {
  const fs::path folder = driveC / "APP.V1", dotted = driveC / "WRK.D";
  fs::create_directories(folder);
  fs::create_directories(dotted);
  writeLines(folder / "PAYROLL.$$$", kPrepared);
  settings["COBWRK"] = "C:\\WRK.D";
  vrxan(record("G3  1Y 10", "C:\\APP.V1\\PAYROLL.CBL"), "n");
  EXPECT_EQ(log("command.log").front(), "CICSTRAN C:\\WRK.D\\PAYROLL COBOL2");
  EXPECT_EQ(files::readLines((dotted / "PAYROLL.CCP").string()), kPrepared);
  // The translator's output, the copy beside the source.
  EXPECT_EQ(files::readLines((folder / "PAYROLL.O$$").string()),
            files::readLines((dotted / "PAYROLL.CBL").string()));
}

TEST_F(CicsSqlTest, Vrxp1RunsTheProductsPreprocessorFromTheCicsFolder) {
  writeLines(app / "PAYROLL.$$$", kPrepared);
  const fs::path cics = dir.path() / "cics";
  fs::create_directories(cics);
  for (const char* lib : {"DFHPRPRC.LBR", "DFHCICS.LBR"})
    fs::create_symlink(fs::path(VRX_BIN_DIR) / lib, cics / lib);
  settings["CICS"] = cics.string();
  vrxan(record("G1  1Y 20", "C:\\APP\\PAYROLL.CBL"), "n");
  const auto check = log("check.log");
  const std::vector<std::string> start = {"PREPROCESS VRXP1 DFH00O00",
                                          "FIRST VRXP1 RC 0 STATUS 00 PAYROLL.G$$", "01 00 " + kPrepared[0]};
  EXPECT_NE(findBlock(check, start), std::string::npos) << fileText(dir.file("check.log"));
  EXPECT_EQ(count(check, "COBC ibm STATUS 0"), 1u) << fileText(dir.file("check.log"));
}

TEST_F(CicsSqlTest, XdbSampleReplacesThePreparedSourceForTheCheckAndIsRestored) {
  const std::vector<std::string> sql = {
      col(8, "IDENTIFICATION DIVISION."),
      col(8, "PROGRAM-ID. PAYROLL."),
      col(8, "DATA DIVISION."),
      col(8, "WORKING-STORAGE SECTION."),
      col(8, "01  WS-ID PIC 9(4)."),
      col(8, "PROCEDURE DIVISION."),
      col(12, "EXEC SQL"),
      col(14, "DELETE FROM PAY WHERE ID = :WS-ID"),
      col(12, "END-EXEC."),
      col(12, "STOP RUN."),
  };
  writeLines(app / "PAYROLL.$$$", sql);
  writeLines(app / "$$$.$$$", {"STALE"});
  const auto run = vrxan(record("G3  1Y 01", "C:\\APP\\PAYROLL.CBL"), "n");
  const auto lines = run.lines();
  const auto xdb = findBlock(lines, box(39, {"XDB Preprocess starting please wait."}));
  ASSERT_NE(xdb, std::string::npos) << run.output;
  EXPECT_LT(xdb, findBlock(lines, kCheckStart));
  EXPECT_EQ(
      log("command.log"),
      (std::vector<std::string>{"COBOL.EXE C:\\APP\\PAYROLL.$$$  P($XDBDIR\\XDB) NOCHECK DEBUG;", kCobol}));
  const auto check = log("check.log");
  EXPECT_EQ(count(check, "XDB C:\\APP\\PAYROLL.$$$ -> $$$.$$$"), 1u) << fileText(dir.file("check.log"));
  // The check saw the XDB output, not the stale file.
  const std::vector<std::string> checked = {"01 00 " + commented(sql[6]), "01 00 " + commented(sql[7]),
                                            "01 00 " + commented(sql[8]),
                                            "01 00 " + col(12, "CALL 'SQLXDB'."), "01 00 " + sql[9]};
  EXPECT_NE(findBlock(check, checked), std::string::npos) << fileText(dir.file("check.log"));
  EXPECT_EQ(count(check, "COBC ibm STATUS 0"), 1u);
  // The exit stage put the unprocessed text back in one step.
  EXPECT_EQ(files::readLines((app / "PAYROLL.$$$").string()), sql);
  EXPECT_FALSE(fs::exists(app / "PAYROLL.$S$"));
  EXPECT_EQ(files::readLines((app / "$$$.$$$").string()).size(), sql.size() + 1);
}

// INCLUDE SQLCA gives the program the communication area, as the SQL
// preprocessor does: SQLCODE and SQLSTATE are known to the check, also when
// the include spans lines.
TEST_F(CicsSqlTest, XdbGivesTheIncludedCommunicationArea) {
  const std::vector<std::string> sql = {
      col(8, "IDENTIFICATION DIVISION."),
      col(8, "PROGRAM-ID. PAYROLL."),
      col(8, "DATA DIVISION."),
      col(8, "WORKING-STORAGE SECTION."),
      col(8, "01  WS-ID PIC 9(4)."),
      col(12, "EXEC SQL INCLUDE SQLCA END-EXEC."),
      col(8, "01  WS-CODE PIC S9(9) COMP."),
      col(8, "01  WS-STATE PIC X(5)."),
      col(8, "PROCEDURE DIVISION."),
      col(12, "EXEC SQL"),
      col(14, "DELETE FROM PAY WHERE ID = :WS-ID"),
      col(12, "END-EXEC."),
      col(12, "MOVE SQLCODE TO WS-CODE."),
      col(12, "MOVE SQLSTATE TO WS-STATE."),
      col(12, "STOP RUN."),
  };
  for (const bool split : {false, true}) {
    std::vector<std::string> source = sql;
    if (split) {
      source[5] = col(12, "EXEC SQL");
      source.insert(source.begin() + 6, {col(14, "INCLUDE SQLCA"), col(12, "END-EXEC.")});
    }
    SCOPED_TRACE(split ? "over three lines" : "on one line");
    writeLines(app / "PAYROLL.$$$", source);
    vrxan(record("G3  1Y 01", "C:\\APP\\PAYROLL.CBL"), "n");
    const auto check = log("check.log");
    EXPECT_NE(findBlock(check, {"01 00 " + col(8, "01  SQLCA.")}), std::string::npos) << fileText(dir.file("check.log"));
    EXPECT_EQ(count(check, "COBC ibm STATUS 0"), 1u) << fileText(dir.file("check.log"));
    fs::remove(dir.file("check.log"));
  }
}

TEST_F(CicsSqlTest, XdbCommandThatCannotHoldItsOptionIsNotRunAndTheCheckEndsInError) {
  // "COBOL.EXE " + the prepared source + the option passes 80 characters.
  const fs::path deep = app / "SQLPROGRAMS" / "PAYROLL2026";
  fs::create_directories(deep);
  const std::string source = R"(C:\APP\SQLPROGRAMS\PAYROLL2026\PAYROLL.CBL)";
  writeLines(deep / "PAYROLL.$$$", kPrepared);
  const auto run = vrxan(record("G3  1Y 01", source), "y\nn");
  EXPECT_NE(run.status, 0);
  // 10 + 42 + 31 characters
  const std::string why = "THE COMMAND WOULD HAVE 83 CHARACTERS, AT MOST 80";
  EXPECT_NE(findBlock(run.lines(), box(why.size() + 3, {"XDB STEP NOT RUN:", why, "SHORTEN THE SOURCE PATH."})),
            std::string::npos)
      << run.output;
  // Neither the XDB run nor a check: the check would pass a program whose SQL was never prepared.
  EXPECT_FALSE(fs::exists(dir.file("command.log"))) << fileText(dir.file("command.log"));
  EXPECT_EQ(findBlock(run.lines(), kCheckStart), std::string::npos);
  const auto check = log("check.log");
  ASSERT_EQ(check.size(), 1u);
  EXPECT_EQ(check[0].rfind("XDB STEP NOT RUN: " + why, 0), 0u) << check[0];
  EXPECT_EQ(files::readLines((deep / "PAYROLL.$$$").string()), kPrepared);
  EXPECT_FALSE(fs::exists(deep / "PAYROLL.$S$"));
}

TEST_F(CicsSqlTest, XdbNeverTakesAStaleOutputAndNeverLosesThePreparedSource) {
  // No prepared source: nothing is saved, and the stale output of an
  // earlier run does not become the prepared source.
  writeLines(app / "$$$.$$$", {"STALE"});
  vrxan(record("G3  1Y 01", "C:\\APP\\PAYROLL.CBL"), "n");
  EXPECT_FALSE(fs::exists(app / "PAYROLL.$$$"));
  EXPECT_FALSE(fs::exists(app / "PAYROLL.$S$"));
  EXPECT_FALSE(fs::exists(app / "$$$.$$$"));
  // The saved copy cannot be written: the prepared source keeps its text.
  writeLines(app / "PAYROLL.$$$", kPrepared);
  fs::create_directories(app / "PAYROLL.$S$");
  vrxan(record("G3  1Y 01", "C:\\APP\\PAYROLL.CBL"), "n");
  EXPECT_EQ(files::readLines((app / "PAYROLL.$$$").string()), kPrepared);
  EXPECT_TRUE(fs::is_directory(app / "PAYROLL.$S$"));
}

TEST_F(CicsSqlTest, DatabasePromptsGiveTheSqlDirectives) {
  writeLines(app / "PAYROLL.$$$", kPrepared);
  const auto run = vrxan(record("G3  1Y 03", "C:\\APP\\PAYROLL.CBL"), "PAY) LIST(\nPAYDB\nx\ny\nn");
  EXPECT_EQ(files::readLines((app / "PAYROLL.D$$").string()),
            (std::vector<std::string>{"ERRQ", "VSC2(1)", "LIST", "XREF", "ANIM", "NOGNT", "NOSQLPASS",
                                      "SQL(IBMES1DBM)", "SQLACCESS(PAYROLL)", "SQLBIND(PAYROLL.BND)",
                                      "SQLDB(PAYDB)", "SQLDB2", "PREPROCESS(VRXP0)"}));
  EXPECT_EQ(log("command.log"), (std::vector<std::string>{"STARTDBM", kCobol}));
  const auto lines = run.lines();
  const auto name = box(51, {"Enter the Database manager database this program", "will be bound to?"});
  const auto first = findBlock(lines, name);
  ASSERT_NE(first, std::string::npos) << run.output;
  EXPECT_EQ(lines[first + name.size() + 1], std::string(11, ' '));
  EXPECT_EQ(lines[first + name.size() + 2], "INVALID DATA ENTERED");
  EXPECT_NE(findBlock(lines, name, first + 1), std::string::npos);    // asked again
  EXPECT_EQ(count(lines, "INVALID DATA ENTERED"), 2u) << run.output;  // the name and the x
  // Answers that run out: no database directive, a blank answer counts as N.
  vrxan(record("G3  1Y 03", "C:\\APP\\PAYROLL.CBL"), "");
  const auto directives = files::readLines((app / "PAYROLL.D$$").string());
  EXPECT_EQ(std::vector<std::string>(directives.begin() + 6, directives.end()),
            (std::vector<std::string>{"NOSQLPASS", "SQL", "SQLACCESS(PAYROLL)", "SQLBIND(PAYROLL.BND)",
                                      "SQLDB2", "PREPROCESS(VRXP0)"}));
}

// The translator reads COBOL: a statement is found only in program text
// outside literals, text before and after it on its lines stays, every line
// it leaves alone keeps all 80 columns, and a statement it cannot translate
// is reported and left whole.
TEST_F(CicsSqlTest, TranslatorLeavesEveryOtherLineWholeAndReportsWhatItCannotTranslate) {
  const auto numbered = [](std::size_t n, std::string text) {
    std::string number = std::to_string(n * 10);
    return std::string(6 - number.size(), '0') + number + padded(text.substr(6), 66) + "SEQ" + number;
  };
  std::vector<std::string> source = {
      col(8, "IDENTIFICATION DIVISION."),
      col(8, "PROGRAM-ID. SHAPES."),
      col(8, "DATA DIVISION."),
      col(8, "WORKING-STORAGE SECTION."),
      col(8, "01  WS-A PIC X(40) VALUE 'EXEC CICS RETURN END-EXEC'."),
      col(8, "01  WS-B PIC X(60) VALUE 'A LITERAL CONTINUED EXEC"),
      col(7, "-    'CICS END-EXEC'."),
      col(8, "PROCEDURE DIVISION."),
      col(12, "DISPLAY 'NO EXEC CICS HERE' WS-A *> EXEC CICS"),
      col(7, "*    EXEC CICS RETURN"),
      col(12, "IF WS-A = SPACES EXEC CICS RETURN END-EXEC END-IF"),
      col(12, "exec cics send from('END-EXEC')"),
      col(12, "end-exec."),
      col(12, "STOP RUN."),
  };
  for (std::size_t i = 0; i < source.size(); ++i) source[i] = numbered(i + 1, source[i]);
  writeLines(work / "SHAPES.CCP", source);
  ASSERT_EQ(runTool("CICSTRAN", {"C:\\WRK\\SHAPES"}, settings, "", dir.path().string()).status, 0);
  const auto out = files::readLines((work / "SHAPES.CBL").string());
  const auto at = [&](const std::string& line) {
    return static_cast<std::size_t>(std::find(out.begin(), out.end(), line) - out.begin());
  };
  // The lines before the statements are all there, whole, in their order.
  std::size_t from = 0;
  for (std::size_t i : {0, 1, 2, 3, 4, 5, 6, 8, 9, 13}) {
    const std::size_t found = at(source[i]);
    ASSERT_LT(found, out.size()) << "line " << i + 1 << " lost or changed";
    EXPECT_GE(found, from) << "line " << i + 1 << " out of order";
    from = found;
  }
  EXPECT_EQ(std::count_if(out.begin(), out.end(), [](const std::string& l) { return l.rfind("ERROR", 0) == 0; }), 0);
  // The statement inside IF: the IF before it, END-IF after it, each in
  // its column and with the line's sequence numbers.
  const std::size_t statement = at(commented(source[10]));
  ASSERT_LT(statement, out.size());
  EXPECT_EQ(out[statement - 1], padded(source[10].substr(0, 28), 72) + source[10].substr(72));
  EXPECT_EQ(out[statement + 1], col(12, "CALL 'DFHEI1'"));
  EXPECT_EQ(out[statement + 2], col(12, "END-CALL"));
  std::string after = source[10];
  after.replace(7, 46, std::string(46, ' '));  // up to END-EXEC and the blank after it
  EXPECT_EQ(out[statement + 3], after);
  // A statement in lower case, its END-EXEC in a literal not taken for its
  // end, its period on the END-CALL.
  const std::size_t send = at(commented(source[11]));
  ASSERT_LT(send, out.size());
  EXPECT_EQ(out[send + 1], commented(source[12]));
  EXPECT_EQ(out[send + 3], col(12, "END-CALL."));

  // EXEC CICS without END-EXEC: an error line before the program, and the
  // program whole, the statement as it was.
  std::vector<std::string> unended = {col(8, "IDENTIFICATION DIVISION."), col(8, "PROGRAM-ID. UNENDED."),
                                      col(8, "PROCEDURE DIVISION."), col(12, "EXEC CICS RETURN"),
                                      col(12, "STOP RUN.")};
  writeLines(work / "UNENDED.CCP", unended);
  ASSERT_EQ(runTool("CICSTRAN", {"C:\\WRK\\UNENDED"}, settings, "", dir.path().string()).status, 0);
  const auto lines = files::readLines((work / "UNENDED.CBL").string());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().rfind("ERROR", 0), 0u) << lines.front();
  EXPECT_NE(lines.front().find("line 4"), std::string::npos) << lines.front();
  for (std::size_t i : {0, 1, 3, 4})  // all but the procedure header, which takes DFHEIBLK
    EXPECT_NE(std::find(lines.begin(), lines.end(), unended[i]), lines.end()) << unended[i];
}

// Statements that share their line with the procedure header or with one
// another are each translated, and the program compiles.
TEST_F(CicsSqlTest, TranslatorTakesStatementsThatShareALine) {
  const std::vector<std::string> source = {
      col(8, "IDENTIFICATION DIVISION."),
      col(8, "PROGRAM-ID. SAMELINE."),
      col(8, "PROCEDURE DIVISION. EXEC CICS RETURN END-EXEC."),
      col(12, "EXEC CICS SEND END-EXEC EXEC CICS RETURN END-EXEC."),
  };
  writeLines(work / "SAMELINE.CCP", source);
  ASSERT_EQ(runTool("CICSTRAN", {"C:\\WRK\\SAMELINE"}, settings, "", dir.path().string()).status, 0);
  const auto out = files::readLines((work / "SAMELINE.CBL").string());
  EXPECT_EQ(std::count_if(out.begin(), out.end(), [](const std::string& l) { return l.rfind("ERROR", 0) == 0; }), 0);
  EXPECT_EQ(count(out, col(12, "CALL 'DFHEI1'")), 3u);
  writeLines(dir.path() / "SAMELINE.cbl", out);
  const auto cobc = runTool("/usr/bin/env", {"cobc", "-fsyntax-only", "-std=ibm", dir.file("SAMELINE.cbl")}, {}, "",
                            dir.path().string(), false, true);
  EXPECT_EQ(cobc.status, 0) << cobc.output;
}

}  // namespace
}  // namespace vrx::test
