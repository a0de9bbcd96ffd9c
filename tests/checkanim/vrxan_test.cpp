// VRXAN run as a user runs it: the command-line record, piped answers, the
// stand-in tools on PATH, and the boxes, logs and files a run leaves.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/text.h"
#include "platform/files/files.h"
#include "tests/support/run_tool.h"
#include "tests/checkanim/vrxan_fixture.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

TEST_F(VrxanTest, InvalidDirectoryBoxIsExactlyThirtySevenWide) {
  const auto run = vrxan(record("G3  1Y 00", "C:\\NOSUCH\\PAYROLL.CBL"), "\n");
  std::string across;
  for (int i = 0; i < 35; ++i) across += "\u2550";
  const std::vector<std::string> expected = {
      "\u2554" + across + "\u2557",
      "\u2551 INVALID ANIMATION OUTPUT DIRECTORY\u2551",  // 34 characters: no blank before the frame
      "\u2551 PRESS ENTER TO TERMINATE.         \u2551",
      "\u255A" + across + "\u255D",
  };
  EXPECT_EQ(run.lines(), expected);
  EXPECT_NE(run.status, 0);
}

TEST_F(VrxanTest, CodePage437FrameWhenTheSettingAsksForIt) {
  settings["VRX_SCREEN_CODEPAGE"] = "437";
  const auto run = vrxan(record("G3  1Y 00", "D:\\APP\\PAYROLL.CBL"), "\n");
  const auto lines = run.lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "\xC9" + std::string(35, '\xCD') + "\xBB");
  EXPECT_EQ(lines[1], "\xBA " + padded("INVALID ANIMATION OUTPUT DRIVE", 34) + "\xBA");
  EXPECT_EQ(lines[3], "\xC8" + std::string(35, '\xCD') + "\xBC");
}

TEST_F(VrxanTest, RefusedSourcePathsShowTheBoxAndWriteNothing) {
  fs::create_directories(driveC / "APP.OLD");
  writeLines(app / "PAYROLL.L$$", {"E"});
  const std::string longName(56, 'P');
  struct Case {
    std::string path, firstLine;
  };
  const Case cases[] = {
      {"", "INVALID ANIMATION OUTPUT DRIVE"},
      {"C:PAYROLL.CBL", "INVALID ANIMATION OUTPUT DRIVE"},
      {"D:\\APP\\PAYROLL.CBL", "INVALID ANIMATION OUTPUT DRIVE"},
      {"C:\\NOSUCH\\PAYROLL.CBL", "INVALID ANIMATION OUTPUT DIRECTORY"},
      {"C:\\APP\\PAYROLL", "INVALID ANIMATION OUTPUT DIRECTORY"},      // names equal the source
      {"C:\\APP\\PAYROLL.L$$", "INVALID ANIMATION OUTPUT DIRECTORY"},  // the kind marker is the source
      {"C:\\APP.OLD\\PAYROLL", "INVALID ANIMATION OUTPUT DIRECTORY"},  // only a folder has a full stop
      {"C:\\APP\\" + longName + ".CBL", "INVALID ANIMATION OUTPUT DIRECTORY"},  // does not fit 60
  };
  const auto before = listing(app);
  for (const auto& c : cases) {
    const auto run = vrxan(record("G3  1Y 00", c.path), "\nyyyy");
    EXPECT_EQ(run.lines(), box(37, {c.firstLine, "PRESS ENTER TO TERMINATE."})) << c.path;
    EXPECT_NE(run.status, 0) << c.path;
    EXPECT_EQ(listing(app), before) << c.path;
    EXPECT_TRUE(listing(driveC / "APP.OLD").empty()) << c.path;
  }
  // A source path longer than its 88 characters is not cut to fit.
  const auto run = vrxan("G3  1Y 00C:\\APP\\" + std::string(80, 'L') + ".CBL", "\n");
  EXPECT_EQ(run.lines(), box(37, {"INVALID ANIMATION OUTPUT DIRECTORY", "PRESS ENTER TO TERMINATE."}));
  EXPECT_FALSE(fs::exists(dir.file("command.log")));
  EXPECT_EQ(fileText(app / "PAYROLL.L$$"), "E\n");
}

TEST_F(VrxanTest, GeneratedBatchProgramCheckedAndAnimated) {
  writeLines(app / "PAYROLL.$$$", kPrepared);
  writeLines(app / "PAYROLL.CBL", kPrepared);
  const auto run = vrxan(record("G3  1Y 00", "C:\\APP\\PAYROLL.CBL"), "y\nn");
  EXPECT_EQ(run.status, 0);
  const auto lines = run.lines();
  std::size_t at = 0;
  for (const auto* screen : {&kCheckStart, &kCheckDone, &kAnimateStart, &kReanimate, &kExit}) {
    at = findBlock(lines, *screen, at);
    ASSERT_NE(at, std::string::npos) << run.output;
    EXPECT_EQ(lines[at - 1], " ");
    EXPECT_EQ(lines[at + screen->size()], " ");
  }
  EXPECT_EQ(count(lines, "COBOL: check of PAYROLL.G$$ found no errors"), 1u) << run.output;

  EXPECT_EQ(
      files::readLines((app / "PAYROLL.D$$").string()),
      (std::vector<std::string>{"ERRQ", "VSC2(1)", "LIST", "XREF", "ANIM", "NOGNT", "PREPROCESS(VRXP0)"}));
  EXPECT_EQ(log("command.log"),
            (std::vector<std::string>{"COBOL PAYROLL.G$$,NUL,NUL,NUL, DIRECTIVES\"PAYROLL.D$$\";",
                                      "ANIMATE C:\\APP\\PAYROLL"}));
  const auto check = log("check.log");
  const std::vector<std::string> replayed = {
      "LIBRARY " + (app / "VRXP0.so").string(),  // the copy in the output folder
      "PREPROCESS VRXP0",
      "FIRST VRXP0 RC 0 STATUS 00 PAYROLL.G$$",
      "01 00 " + kPrepared[0],
      "01 00 " + kPrepared[1],
      "01 00 " + kPrepared[2],
      "01 00 " + kPrepared[3],
      "01 00 " + kPrepared[4],
      "01 00 " + kPrepared[5],
      "01 00 " + kPrepared[6],
      "02 00 " + kPrepared[7],
      "01 12 " + kPrepared[8],
      "00 00 ",
      "CLOSE ENTRIES VRXP0 RC 0",
      "COBC ibm STATUS 0",
  };
  EXPECT_NE(findBlock(check, replayed), std::string::npos) << fileText(dir.file("check.log"));
  EXPECT_FALSE(fs::exists(app / "VRXP0.so"));
  EXPECT_EQ(fileText(app / "PAYROLL.L$$"), "E\n");
  const auto tools = log("tool.log");
  ASSERT_EQ(tools.size(), 2u);
  EXPECT_EQ(tools[0],
            "COBOL cwd=" + app.string() + " args=[PAYROLL.G$$,NUL,NUL,NUL,] [DIRECTIVES\"PAYROLL.D$$\";]");
  EXPECT_EQ(tools[1], "ANIMATE cwd=" + app.string() + " args=[C:\\APP\\PAYROLL]");
}

TEST_F(VrxanTest, DirectiveLinesFollowTheRecordOptions) {
  writeLines(app / "PAYROLL.$$$", kPrepared);
  struct Case {
    std::string options;
    std::vector<std::string> directives;
  };
  const Case cases[] = {
      {"G0  1Y 00", {"ERRQ", "LIST", "XREF", "ANIM", "NOGNT", "PREPROCESS(VRXP0)"}},
      {"G5YY2 Y00",
       {"ERRQ", "NOOSVS", "VSC2(3)", "CSI", "ANALYZE", "LIST()", "REF", "ANIM", "NOGNT",
        "PREPROCESS(VRXP0)"}},
      {"G2  0  40", {"ERRQ", "ANS85", "NOLIST", "ANIM", "NOGNT", "PREPROCESS(VRXP0)"}},
      {"G1     40", {"ERRQ", "OSVS", "ANIM", "NOGNT", "PREPROCESS(VRXP0)"}},
  };
  for (const auto& c : cases) {
    fs::remove(dir.file("command.log"));
    const auto run = vrxan(record(c.options, "C:\\APP\\PAYROLL.CBL"), "n");
    EXPECT_EQ(files::readLines((app / "PAYROLL.D$$").string()), c.directives) << c.options;
    // "N" after the check: no animation, straight to the exit stage.
    EXPECT_EQ(log("command.log").size(), 1u) << c.options;
    EXPECT_EQ(findBlock(run.lines(), kAnimateStart), std::string::npos) << c.options;
    EXPECT_NE(findBlock(run.lines(), kExit), std::string::npos) << c.options;
  }
}

TEST_F(VrxanTest, AnimatorCommandCutsTheFileNameAtItsFullStop) {
  fs::create_directories(driveC / "APP.V2");
  struct Case {
    std::string options, path, command;
  };
  const Case cases[] = {
      {"G3 Y1Y 00", "C:\\APP\\PAYROLL.CBL", "ANIMATE C:\\APP\\PAYROLL ANALYZE"},
      {"G3  1Y 00", "C:\\APP.V2\\PAYROLL.CBL", "ANIMATE C:\\APP.V2\\PAYROLL"},
  };
  for (const auto& c : cases) {
    fs::remove(dir.file("command.log"));
    vrxan(record(c.options, c.path, 'R'), "\nn");  // no kind marker: straight to animation
    EXPECT_EQ(log("command.log"), std::vector<std::string>{c.command}) << c.path;
  }
}

TEST_F(VrxanTest, YesNoTakesOnlyYOrN) {
  writeLines(app / "PAYROLL.$$$", kPrepared);
  const auto rec = record("G3  1Y 00", "C:\\APP\\PAYROLL.CBL");
  // "x" and Enter are no answer; "y" goes on; "Y" reanimates; "n" ends.
  auto run = vrxan(rec, "x\ny\nY\nn");
  auto lines = run.lines();
  EXPECT_EQ(count(lines, "Please enter Y or N"), 2u);
  const auto reminder = findBlock(lines, {"Please enter Y or N", " ", "Please enter Y or N", " "});
  EXPECT_EQ(reminder, findBlock(lines, kCheckDone) + kCheckDone.size() + 1);
  const auto first = findBlock(lines, kAnimateStart);
  EXPECT_NE(findBlock(lines, kAnimateStart, first + 1), std::string::npos);
  EXPECT_EQ(count(log("command.log"), "ANIMATE C:\\APP\\PAYROLL"), 2u);

  // Answers that run out count as "N".
  fs::remove(dir.file("command.log"));
  run = vrxan(rec, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(findBlock(run.lines(), kAnimateStart), std::string::npos);
  EXPECT_NE(findBlock(run.lines(), kExit), std::string::npos);
}

TEST_F(VrxanTest, RunModeRSkipsTheCheckOnlyWhenTheKindMarkerFits) {
  writeLines(app / "PAYROLL.C$$", kPrepared);
  const std::string path = "C:\\APP\\PAYROLL.CBL";
  // No kind marker: animation at once.
  auto run = vrxan(record("C3  1Y 00", path, 'R'), "\nn");
  EXPECT_EQ(findBlock(run.lines(), kCheckStart), std::string::npos);
  EXPECT_EQ(log("command.log"), std::vector<std::string>{"ANIMATE C:\\APP\\PAYROLL"});
  EXPECT_FALSE(fs::exists(app / "PAYROLL.L$$"));

  // A marker of the other kind: the check runs and rewrites it.
  writeLines(app / "PAYROLL.L$$", {"E"});
  fs::remove(dir.file("command.log"));
  run = vrxan(record("C3  1Y 00", path, 'R'), "n");
  EXPECT_NE(findBlock(run.lines(), kCheckStart), std::string::npos);
  EXPECT_EQ(log("command.log"),
            std::vector<std::string>{"COBOL PAYROLL.C$$,NUL,NUL,NUL, DIRECTIVES\"PAYROLL.D$$\";"});
  EXPECT_EQ(fileText(app / "PAYROLL.L$$"), "C\n");

  // The marker now fits: no check.
  fs::remove(dir.file("command.log"));
  run = vrxan(record("C3  1Y 00", path, 'R'), "\nn");
  EXPECT_EQ(findBlock(run.lines(), kCheckStart), std::string::npos);
}

TEST_F(VrxanTest, OnlyLibrariesThisRunCopiedAreRemoved) {
  writeLines(app / "PAYROLL.$$$", kPrepared);
  const auto rec = record("G3  1Y 00", "C:\\APP\\PAYROLL.CBL");
  // The user's own VRXP0 in the output folder is found first and stays.
  writeLines(app / "VRXP0.so", {"mine"});
  vrxan(rec, "n");
  EXPECT_EQ(fileText(app / "VRXP0.so"), "mine\n");
  fs::remove(app / "VRXP0.so");

  // Target 2: VRXP1 and VRXP3 from the folder PATH finds VRXP1 in.
  const fs::path libs = dir.path() / "libs";
  fs::create_directories(libs);
  writeLines(libs / "VRXP1.so", {"one"});
  writeLines(libs / "VRXP3.so", {"three"});
  settings["PATH"] = libs.string() + ":" + settings["PATH"];
  fs::remove(dir.file("check.log"));
  vrxan(record("G3  1Y 20", "C:\\APP\\PAYROLL.CBL"), "n");
  EXPECT_EQ(files::readLines((app / "PAYROLL.D$$").string()).back(), "PREPROCESS(VRXP1) DFH00200");
  // The checker found the copy in the output folder during the check.
  const auto check = log("check.log");
  EXPECT_TRUE(std::any_of(check.begin(), check.end(), [&](const std::string& l) {
    return l.rfind("LOAD FAILED " + (app / "VRXP1.so").string(), 0) == 0;
  })) << fileText(dir.file("check.log"));
  EXPECT_FALSE(fs::exists(app / "VRXP1.so"));
  EXPECT_FALSE(fs::exists(app / "VRXP3.so"));

  // A VRXP3 the user keeps in the output folder is not deleted.
  writeLines(app / "VRXP3.so", {"user's"});
  vrxan(record("G3  1Y 20", "C:\\APP\\PAYROLL.CBL"), "n");
  EXPECT_TRUE(fs::exists(app / "VRXP3.so"));
  EXPECT_FALSE(fs::exists(app / "VRXP1.so"));
}

TEST_F(VrxanTest, LongCheckerCommandReachesTheCheckerWhole) {
  const std::string name(46, 'Q');
  writeLines(app / (name + ".$$$"), kPrepared);
  fs::create_directories(driveC / "MFCICS");
  writeLines(driveC / "MFCICS" / "CICSPREP.LBR", {"product"});
  vrxan(record("G2  1Y 30", "C:\\APP\\" + name + ".CBL"), "n");
  const std::string command = "COBOL " + name + ".G$$ DIRECTIVES\"" + name +
                              ".D$$\" PREPROCESS($CICS\\CICSPREP) OUZNNNN PREPROCESS(VRXP3);";
  ASSERT_GT(command.size(), 127u);
  EXPECT_EQ(log("command.log"), std::vector<std::string>{command});
  const auto check = log("check.log");
  ASSERT_FALSE(check.empty());
  EXPECT_EQ(check[0], "COMMAND " + command.substr(6));
}

}  // namespace
}  // namespace vrx::test

namespace vrx::test {
namespace {

TEST_F(VrxanTest, CommandsOfEachTarget) {
  writeLines(app / "PAYROLL.$$$", kPrepared);
  writeLines(app / "PAYROLL.C$$", kPrepared);
  writeLines(app / "PAYROLL.O$$", kPrepared);
  fs::create_directories(driveC / "CICS");
  settings["CICSYS"] = "C:\\CICS";
  const std::string cobol = "COBOL PAYROLL.G$$,NUL,NUL,NUL, DIRECTIVES\"PAYROLL.D$$\";";
  struct Case {
    std::string options, answers;
    std::vector<std::string> commands;
  };
  const Case cases[] = {
      {"G3  1Y 20", "yn", {cobol, "PMFCICS ANIMATE"}},
      {"G3  1Y 30", "yn", {cobol, "PCICSVS ANIMATE"}},
      {"G3  1Y 40", "yTRAN1  ARG\nn", {cobol, "WB RUN $IMSDIR\\PCIMS ADVANIMS TRAN1  ARG"}},
      {"G3  1Y 02", "y\nn", {cobol, "WB RUN $IMSDIR\\PCIMS ADVANIMS"}},  // an empty entry still starts it
      {"G3  1Y 03", "n", {"STARTDBM", cobol}},
      {"G3  1Y 10",
       "yn",
       {"CICSTRAN C:\\USERQTR\\WRK\\PAYROLL COBOL2", cobol, "MCSTAR01 /Q /Q /D-V124(ANIM)"}},
      {"C3  1Y 20", "n", {"PMFCICS CHECK PAYROLL.C$$ VSC2 DIRECTIVES\"PAYROLL.D$$\";"}},
      {"C3  1Y 23", "n", {"STARTDBM", "PMFCICS CHECK PAYROLL.C$$ VSC2 DB2 DIRECTIVES\"PAYROLL.D$$\";"}},
      {"C3  1Y 30", "n", {"PCICSVS CHECK PAYROLL.C$$ VSC2 DIRECTIVES\"PAYROLL.D$$\";"}},
  };
  for (const auto& c : cases) {
    fs::remove(dir.file("command.log"));
    fs::remove(dir.file("tool.log"));
    vrxan(record(c.options, "C:\\APP\\PAYROLL.CBL"), c.answers);
    EXPECT_EQ(log("command.log"), c.commands) << c.options;
  }
  // The IMS entry is one argument; the workbench gets the emulator path as
  // written.
  fs::remove(dir.file("tool.log"));
  const auto run = vrxan(record("G3  1Y 40", "C:\\APP\\PAYROLL.CBL"), "yTRAN1  ARG\nn");
  EXPECT_EQ(log("tool.log").back(),
            "WB cwd=" + app.string() + " args=[RUN] [$IMSDIR\\PCIMS] [ADVANIMS] [TRAN1  ARG]");
  const auto lines = run.lines();
  const auto ims =
      findBlock(lines, box(51, {"ENTER the IMS TRANSACTION CODE or", "      the IMS FORMAT COMMAND  or",
                                "      the IMS BMP OR BATCH PROGRAM NAME you",
                                "      wish to animate and press the enter key."}));
  ASSERT_NE(ims, std::string::npos) << run.output;
  EXPECT_EQ(lines[ims - 1], " ");
  EXPECT_EQ(lines[ims + 6].substr(0, 3), "=> ");
  // The CICS region program runs in the CICS system folder.
  fs::remove(dir.file("tool.log"));
  vrxan(record("G3  1Y 10", "C:\\APP\\PAYROLL.CBL"), "yn");
  EXPECT_EQ(log("tool.log").back(),
            "MCSTAR01 cwd=" + (driveC / "CICS").string() + " args=[/Q] [/Q] [/D-V124(ANIM)]");
}

TEST_F(VrxanTest, CicsTargetNamesVrxp2ByItsFoundPath) {
  writeLines(app / "PAYROLL.O$$", kPrepared);
  // Found in a folder deeper than 30 characters: the directive names the
  // whole path without its extension, and ")"; a path cut at 30 would name
  // no program.
  const fs::path deep = dir.path() / "site-libraries";
  fs::create_directories(deep);
  fs::create_symlink(fs::path(VRX_BIN_DIR) / "VRXP2.so", deep / "VRXP2.so");
  settings["PATH"] = deep.string() + ":" + settings["PATH"];
  vrxan(record("G3  1Y 10", "C:\\APP\\PAYROLL.CBL"), "n");
  const std::string found = (deep / "VRXP2").string() + ")";
  ASSERT_GT(found.size(), 30u);
  EXPECT_EQ(files::readLines((app / "PAYROLL.D$$").string()).back(), "PREPROCESS(" + found);
  // VRXP1 and VRXP3 would be copied, but VRXP2 is the one named.
  EXPECT_EQ(log("command.log"),
            (std::vector<std::string>{"CICSTRAN C:\\USERQTR\\WRK\\PAYROLL COBOL2",
                                      "COBOL PAYROLL.G$$,NUL,NUL,NUL, DIRECTIVES\"PAYROLL.D$$\";"}));
}

TEST_F(VrxanTest, CicsTargetNamesVrxp2BareWhenThePathDoesNotFindIt) {
  writeLines(app / "PAYROLL.O$$", kPrepared);
  // The tools alone on PATH: the search for VRXP2 fails after the one for
  // VRXP1 found it, and the directive must not name VRXP1's path.
  const fs::path tools = dir.path() / "tools";
  fs::create_directories(tools);
  for (const char* tool : {"COBOL", "CICSTRAN", "MCSTAR01"})
    fs::create_symlink(fs::path(VRX_BIN_DIR) / tool, tools / tool);
  writeLines(tools / "VRXP1.so", {"one"});
  settings["PATH"] = tools.string() + ":/usr/bin:/bin";
  vrxan(record("G3  1Y 10", "C:\\APP\\PAYROLL.CBL"), "n");
  const auto directives = files::readLines((app / "PAYROLL.D$$").string());
  ASSERT_FALSE(directives.empty());
  EXPECT_EQ(directives.back(), "PREPROCESS(VRXP2)");
}

TEST_F(VrxanTest, NoCicsRegionProgramShowsTheStartError) {
  writeLines(app / "PAYROLL.O$$", kPrepared);
  const fs::path tools = dir.path() / "tools";
  fs::create_directories(tools);
  fs::create_symlink(fs::path(VRX_BIN_DIR) / "COBOL", tools / "COBOL");
  settings["PATH"] = tools.string() + ":/usr/bin:/bin";
  fs::create_directories(driveC / "CICS120" / "OS2QTR");  // CICSYS blank: the default folder
  const auto run = vrxan(record("G3  1Y 10", "C:\\APP\\PAYROLL.CBL"), "yn");
  const auto lines = run.lines();
  const auto error = findBlock(
      lines, box(39, {"ERROR STARTING CICS OS/2.", "Check path for correct CICS OS/2", "directory."}));
  ASSERT_NE(error, std::string::npos) << run.output;
  EXPECT_LT(error, findBlock(lines, kReanimate));
  EXPECT_EQ(log("command.log").size(), 2u);  // the translator and the checker
  EXPECT_EQ(run.status, 0);  // the check's verdict; CICSYS unset does not make the exit code
}

}  // namespace
}  // namespace vrx::test

namespace vrx::test {
namespace {

TEST_F(VrxanTest, CicsSourceNamesVrxp5OrVrxp4FromVrxp5sFolder) {
  writeLines(app / "PAYROLL.C$$", kPrepared);
  // A short folder, so that the name part of 30 characters holds the path.
  fs::create_directories(dir.path() / "l");
  writeLines(dir.path() / "l" / "VRXP5.so", {"five"});
  const fs::path libs = "/tmp/vrx" + std::to_string(::getpid());
  fs::create_directory_symlink(dir.path() / "l", libs);
  settings["PATH"] = libs.string() + ":" + settings["PATH"];
  const std::string named = "PREPROCESS(" + (libs / "VRXP5)").string();
  ASSERT_LE(named.size(), 41u);
  struct Case {
    std::string options, directive, command;
  };
  const Case cases[] = {
      {"C3  1Y 10", named, "COBOL PAYROLL.C$$,NUL,NUL,NUL, DIRECTIVES\"PAYROLL.D$$\";"},
      {"C3  1Y 11", named.substr(0, named.rfind("VRXP5")) + "VRXP4" + named.substr(named.rfind("VRXP5") + 5),
       "COBOL PAYROLL.$S$,NUL,NUL,NUL, DIRECTIVES\"PAYROLL.D$$\";"},
  };
  for (const auto& c : cases) {
    fs::remove(dir.file("command.log"));
    vrxan(record(c.options, "C:\\APP\\PAYROLL.CBL"), "n");
    const auto directives = files::readLines((app / "PAYROLL.D$$").string());
    EXPECT_EQ(directives.back(), c.directive) << c.options;
    EXPECT_EQ(std::count_if(directives.begin(), directives.end(),
                            [](const std::string& d) { return d.rfind("PREPROCESS(", 0) == 0; }),
              1)
        << c.options;
    EXPECT_EQ(log("command.log").back(), c.command) << c.options;
  }
  fs::remove(libs);
}

}  // namespace
}  // namespace vrx::test

namespace vrx::test {
namespace {

TEST_F(VrxanTest, CicsOptionWordOfTheProductsPreprocessor) {
  writeLines(app / "PAYROLL.$$$", kPrepared);
  fs::create_directories(driveC / "MFCICS");
  writeLines(driveC / "MFCICS" / "CICSPREP.LBR", {"product"});
  struct Case {
    std::string options, word;
  };
  const Case cases[] = {
      {"G0  1Y 30", "2UZNNNN"},  // dialect 0 writes no line but has the CICS code 2
      {"G2  1Y 33", "OUZNNYN"},
      {"G5  1Y 21", "3UZNNYN"},
  };
  for (const auto& c : cases) {
    fs::remove(dir.file("command.log"));
    vrxan(record(c.options, "C:\\APP\\PAYROLL.CBL"), "n");
    const auto commands = log("command.log");
    ASSERT_FALSE(commands.empty()) << c.options;
    EXPECT_EQ(commands.back(),
              "COBOL PAYROLL.G$$,NUL,NUL,NUL, DIRECTIVES\"PAYROLL.D$$\" PREPROCESS($CICS\\CICSPREP) " +
                  c.word + " PREPROCESS(VRXP3);")
        << c.options;
    // With the product's preprocessor the directives name no library.
    const auto directives = files::readLines((app / "PAYROLL.D$$").string());
    EXPECT_EQ(std::count_if(directives.begin(), directives.end(),
                            [](const std::string& d) { return d.rfind("PREPROCESS(", 0) == 0; }),
              0)
        << c.options;
  }
}

// A script can tell a failed check: VRXAN exits with the checker's verdict,
// whether COBWRK is set or not.
TEST_F(VrxanTest, ExitCodeIsTheChecksVerdict) {
  std::vector<std::string> wrong = kPrepared;
  wrong[8] = "           MOVE 1 TO WS-UNDEFINED.";
  fs::create_directories(driveC / "USERQTR" / "WRK");  // the work folder when COBWRK is unset
  fs::create_directories(driveC / "WRK");
  struct Case {
    const char* options;
    const std::vector<std::string>* program;  // nullptr: no prepared source
    const char* cobwrk;                       // nullptr: unset
    bool passes;
  };
  const Case cases[] = {
      {"G3  1Y 00", &kPrepared, nullptr, true},  {"G3  1Y 00", &wrong, nullptr, false},
      {"G3  1Y 10", &kPrepared, nullptr, true},  {"G3  1Y 10", &kPrepared, "C:\\WRK", true},
      {"G3  1Y 10", &wrong, nullptr, false},     {"G3  1Y 10", &wrong, "C:\\WRK", false},
      {"C3  1Y 10", &kPrepared, nullptr, true},  {"C3  1Y 10", nullptr, "C:\\WRK", false},
      {"G3  1Y 00", nullptr, nullptr, false},
  };
  for (const auto& c : cases) {
    for (const char* name : {"PAYROLL.$$$", "PAYROLL.C$$", "PAYROLL.O$$"}) fs::remove(app / name);
    if (c.program)
      for (const char* name : {"PAYROLL.$$$", "PAYROLL.C$$"}) writeLines(app / name, *c.program);
    if (c.cobwrk)
      settings["COBWRK"] = c.cobwrk;
    else
      settings.erase("COBWRK");
    const auto run = vrxan(record(c.options, "C:\\APP\\PAYROLL.CBL"), "n\nn\nn\n");
    const std::string what = std::string(c.options) + (c.program == &wrong ? " with an error" : "") +
                             (c.program ? "" : " without its prepared source") +
                             (c.cobwrk ? " COBWRK set" : " COBWRK unset") + "\n" + run.output;
    if (c.passes)
      EXPECT_EQ(run.status, 0) << what;
    else
      EXPECT_NE(run.status, 0) << what;
  }
  // The user stops after the translator's errors: no check ran.
  writeLines(app / "PAYROLL.$$$", kPrepared);
  settings["VRX_CICSTRAN_ERRORS"] = "1";
  fs::remove(dir.file("command.log"));
  const auto stopped = vrxan(record("G3  1Y 10", "C:\\APP\\PAYROLL.CBL"), "n\nn\n");
  EXPECT_EQ(count(log("command.log"), "COBOL PAYROLL.G$$,NUL,NUL,NUL, DIRECTIVES\"PAYROLL.D$$\";"), 0u);
  EXPECT_NE(stopped.status, 0) << stopped.output;
  // Run mode "R" without a kind marker skips the check stage, as asked.
  settings.erase("VRX_CICSTRAN_ERRORS");
  fs::remove(app / "PAYROLL.L$$");
  EXPECT_EQ(vrxan(record("G3  1Y 00", "C:\\APP\\PAYROLL.CBL", 'R'), "n\n").status, 0);
}

// What a check of the CICS OS/2 target needs and lacks is named by the tool
// that meets it, with the file or the setting that makes it.
TEST_F(VrxanTest, MissingPreparedSourceOrWorkFolderIsNamed) {
  fs::create_directories(driveC / "WRK");
  struct Case {
    bool prepared;
    const char* cobwrk;
    std::vector<const char*> said;
  };
  const Case cases[] = {
      {false,
       "C:\\WRK",
       {"CICSTRAN stand-in: cannot read C:\\WRK\\PAYROLL.CCP: there was no prepared source to copy in",
        "COBOL: cannot open PAYROLL.C$$, the prepared source: a copy of the program beside it"}},
      {true,
       "C:\\NOWRK",
       {"CICSTRAN stand-in: cannot read C:\\NOWRK\\PAYROLL.CCP: the work folder",
        "does not exist (COBWRK names it; C:\\USERQTR\\WRK when unset)",
        "COBOL: cannot open the work folder C:\\NOWRK that COBWRK names"}},
  };
  for (const auto& c : cases) {
    fs::remove(app / "PAYROLL.C$$");
    if (c.prepared) writeLines(app / "PAYROLL.C$$", kPrepared);
    settings["COBWRK"] = c.cobwrk;
    const auto run = vrxan(record("C3  1Y 10", "C:\\APP\\PAYROLL.CBL"), "n\nn\nn\n");
    for (const char* text : c.said) EXPECT_NE(run.output.find(text), std::string::npos) << text << "\n" << run.output;
    EXPECT_NE(run.status, 0);
  }
}

}  // namespace
}  // namespace vrx::test
