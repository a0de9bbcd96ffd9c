// A plain COBOL-85 program in the usual numbered form (sequence numbers in
// columns 1-6, the program's identification in 73-80) whose PROCEDURE
// DIVISION USING header is followed by a section checks without errors on
// every target, as cobc passes it.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/checkanim/vrxan_fixture.h"

namespace vrx::test {
namespace {

// Builds a fixed-format source. The texts leave out columns 1-6, so the blank at the start of each
// is the indicator column 7 and the first letter falls in column 8.
std::vector<std::string> numberedProgram() {
  const std::vector<std::string> text = {
      " IDENTIFICATION DIVISION.",
      " PROGRAM-ID.",
      "     NC101A.",
      " ENVIRONMENT DIVISION.",
      " DATA DIVISION.",
      " WORKING-STORAGE SECTION.",
      " 01  WS-COUNT                PIC 9(4) VALUE ZERO.",
      " LINKAGE SECTION.",
      " 01  LK-AREA                 PIC X(10).",
      " PROCEDURE DIVISION USING",
      "     LK-AREA.",
      " SECT-NC101A-001 SECTION.",
      " PARA-001.",
      "     ADD 1 TO WS-COUNT.",
      "     IF WS-COUNT NOT = 1",
      "         DISPLAY 'FAIL ' LK-AREA.",
      "     EXIT PROGRAM.",
  };
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Numbers rise by 100: the first line gets 000100 and the seventeenth and last gets 001700.
    std::string number = std::to_string((i + 1) * 100);
    // The subtraction is unsigned, so a number may have at most six digits; that holds for up to
    // 9999 lines, whose last number would be 999900.
    number.insert(0, 6 - number.size(), '0');
    // Padding to 72 comes before the identification is added, because its eight characters have to
    // fill exactly columns 73-80. A text that ran past column 72 would push them out of place.
    lines.push_back(padded(number + text[i], 72) + "NC1014.2");
  }
  return lines;
}

// Adds to VrxanTest what the CICS targets need: a work folder, the product's libraries on drive C,
// and a short folder at the head of PATH. The member libs has its initializer in the class, so it
// already holds its path when the constructor body runs.
class NumberedProgram : public VrxanTest {
 protected:
  NumberedProgram() {
    fs::create_directories(driveC / "WRK");
    fs::create_directories(driveC / "MFCICS");
    for (const char* lib : {"DFHPRPRC.LBR", "DFHCICS.LBR"})
      fs::create_symlink(fs::path(VRX_BIN_DIR) / lib, driveC / "MFCICS" / lib);
    // Names the WRK folder made above as VRXAN sees it: driveC stands for C:, so both must change
    // together.
    settings["COBWRK"] = "C:\\WRK";
    settings["VRX_CICSTRAN_MARKERS"] = "Y";
    // VRXP2 and VRXP5 are named by their found paths: a short folder keeps
    // them whole wherever the build lies.
    fs::create_directories(libs);
    for (const char* lib : {"VRXP2.so", "VRXP5.so"})
      fs::create_symlink(fs::path(VRX_BIN_DIR) / lib, libs / lib);
    // Goes in front of the base fixture's PATH, which starts with the build folder. Behind it, the
    // same libraries would be found first under the build's own, possibly long, path.
    settings["PATH"] = libs.string() + ":" + settings["PATH"];
  }
  // The folder lies directly under /tmp, apart from the scratch folder, so it needs its own
  // removal. remove_all deletes the links themselves and does not follow them to the built
  // libraries.
  ~NumberedProgram() override { fs::remove_all(libs); }
  // The process id keeps test processes that run side by side apart. With id 12345 the path
  // without extension, /tmp/vrxn12345/VRXP2, has 20 characters.
  const fs::path libs = "/tmp/vrxn" + std::to_string(::getpid());
};

TEST_F(NumberedProgram, ChecksWithoutErrorsOnEveryTarget) {
  const auto program = numberedProgram();
  writeLines(app / "NC101A.CBL", program);
  // cobc has to accept the program before VRXAN's verdict on it means anything, so a refusal ends
  // the test here. env also returns a failure status when cobc is not installed.
  ASSERT_EQ(runTool("/usr/bin/env", {"cobc", "-fsyntax-only", "-std=ibm", (app / "NC101A.CBL").string()}, {},
                    "", dir.path().string())
                .status,
            0);
  struct Case {
    const char* options;
    bool productPreprocessor;  // CICSPREP.LBR in the CICS folder
    const char* what;
  };
  // In the options, index 0 is the source kind (G or C), index 1 the dialect and index 7 the
  // target: "C3  1Y 10" is kind C, dialect 3, target 1.
  const Case cases[] = {
      {"G3  1Y 00", false, "plain, VRXP0"},
      {"G3  1Y 20", false, "CICS, VRXP1 with the product's libraries"},
      {"G3  1Y 30", true, "CICS, VRXP3 beside the product's preprocessor"},
      {"G3  1Y 10", false, "CICS OS/2, the translator and VRXP2"},
      {"C3  1Y 10", false, "CICS OS/2 source, the translator and VRXP5"},
      {"G3  1Y 40", false, "IMS"},
  };
  for (const auto& c : cases) {
    // Both prepared sources are written anew for each case, since kind G starts from the $$$ file
    // and kind C from the C$$ file, and no case should depend on what the run before left.
    for (const char* suffix : {"NC101A.$$$", "NC101A.C$$"}) writeLines(app / suffix, program);
    // Removed first so that the file written for one case does not reach the next. Removing a file
    // that is not there is no error.
    fs::remove(driveC / "MFCICS" / "CICSPREP.LBR");
    if (c.productPreprocessor) writeLines(driveC / "MFCICS" / "CICSPREP.LBR", {"product"});
    fs::remove(dir.file("check.log"));
    // Every answer is no, so a run ends after its check without animation, even when it asks more
    // than one question.
    const auto run = vrxan(record(c.options, "C:\\APP\\NC101A.CBL"), "n\nn\nn\n");
    EXPECT_NE(run.output.find("found no errors"), std::string::npos)
        << c.what << "\n"
        << run.output << fileText(dir.file("check.log"));
  }
}

}  // namespace
}  // namespace vrx::test

namespace vrx::test {
namespace {

// The usual shapes of a valid COBOL-85 program, and one with an error the
// check must report. Each is checked on every path of the table below
// under dialects 2 (COBOL-85) and 3 (COBOL II): the verdict is cobc's on the
// program itself, whatever the path adds to it.
std::vector<std::string> areaA(std::initializer_list<const char*> text) {
  std::vector<std::string> lines;
  // Seven blanks put a text in column 8, where area A starts. Texts with four blanks of their own
  // start in column 12, in area B.
  for (const char* t : text) lines.push_back("       " + std::string(t));
  return lines;
}

// cobcSays also chooses the branch of the test: nullptr expects a clean check, a text expects
// errors and must appear in VRXAN's output.
struct Shape {
  const char* what;
  std::vector<std::string> program;
  const char* cobcSays;  // what cobc says of the program's error; nullptr when it has none
};

std::vector<Shape> shapes() {
  std::vector<Shape> out;
  // Only the second of the two PROCEDURE DIVISION headers has a USING phrase and a LINKAGE
  // SECTION, so what holds for one program does not hold for the other.
  out.push_back({"a program without linkage holding a nested one with linkage",
                 areaA({"IDENTIFICATION DIVISION.", "PROGRAM-ID. OUTER.", "PROCEDURE DIVISION.", "MAIN-PARA.",
                        "    CALL 'INNER'.", "    STOP RUN.", "IDENTIFICATION DIVISION.", "PROGRAM-ID. INNER.",
                        "DATA DIVISION.", "LINKAGE SECTION.", "01  LK-AREA PIC X(10).",
                        "PROCEDURE DIVISION USING LK-AREA.", "INNER-PARA.", "    DISPLAY LK-AREA.",
                        "    EXIT PROGRAM.", "END PROGRAM INNER.", "END PROGRAM OUTER."}),
                 nullptr});
  // The header ends at the full stop after LK-B, two lines below PROCEDURE DIVISION; a line put in
  // before that would split it.
  out.push_back({"a USING phrase on the line after the header",
                 areaA({"IDENTIFICATION DIVISION.", "PROGRAM-ID. TWOLINE.", "DATA DIVISION.", "LINKAGE SECTION.",
                        "01  LK-A PIC X(4).", "01  LK-B PIC X(4).", "PROCEDURE DIVISION", "    USING LK-A",
                        "          LK-B.", "MAIN-PARA.", "    DISPLAY LK-A LK-B.", "    EXIT PROGRAM."}),
                 nullptr});
  // DECLARATIVES must follow the header directly, so nothing may come between the two.
  out.push_back({"DECLARATIVES after a USING header",
                 areaA({"IDENTIFICATION DIVISION.", "PROGRAM-ID. DECLS.", "ENVIRONMENT DIVISION.",
                        "INPUT-OUTPUT SECTION.", "FILE-CONTROL.", "    SELECT IN-FILE ASSIGN TO INFILE.",
                        "DATA DIVISION.", "FILE SECTION.", "FD  IN-FILE.", "01  IN-REC PIC X(80).",
                        "LINKAGE SECTION.", "01  LK-AREA PIC X(10).", "PROCEDURE DIVISION USING LK-AREA.",
                        "DECLARATIVES.", "IN-ERROR SECTION.", "    USE AFTER STANDARD ERROR PROCEDURE ON IN-FILE.",
                        "IN-ERROR-PARA.", "    DISPLAY 'IN-FILE ERROR'.", "END DECLARATIVES.", "MAIN SECTION.",
                        "MAIN-PARA.", "    OPEN INPUT IN-FILE.", "    CLOSE IN-FILE.", "    EXIT PROGRAM."}),
                 nullptr});
  // In COBOL's order of sections LINKAGE comes before REPORT, so a linkage section added at the
  // end of this DATA DIVISION would be misplaced.
  out.push_back({"a REPORT SECTION and no linkage",
                 areaA({"IDENTIFICATION DIVISION.", "PROGRAM-ID. REPORTS.", "ENVIRONMENT DIVISION.",
                        "INPUT-OUTPUT SECTION.", "FILE-CONTROL.", "    SELECT PRINT-FILE ASSIGN TO PRINTOUT.",
                        "DATA DIVISION.", "FILE SECTION.", "FD  PRINT-FILE", "    REPORT IS SALES-REPORT.",
                        "WORKING-STORAGE SECTION.", "01  WS-TOTAL PIC 9(6) VALUE ZERO.", "REPORT SECTION.",
                        "RD  SALES-REPORT.", "01  TYPE IS REPORT HEADING.",
                        "    05  LINE 1 COLUMN 1 PIC X(12) VALUE 'SALES REPORT'.", "PROCEDURE DIVISION.",
                        "MAIN-PARA.", "    OPEN OUTPUT PRINT-FILE.", "    INITIATE SALES-REPORT.",
                        "    TERMINATE SALES-REPORT.", "    CLOSE PRINT-FILE.", "    STOP RUN."}),
                 nullptr});
  out.push_back({"no DATA DIVISION",
                 areaA({"IDENTIFICATION DIVISION.", "PROGRAM-ID. NODATA.", "PROCEDURE DIVISION.",
                        "    DISPLAY 'NO DATA'.", "    STOP RUN."}),
                 nullptr});
  // The one invalid shape. The error stands after the literal, so a path that took the literal for
  // a real command must still report the MOVE.
  out.push_back({"\"EXEC CICS\" in a literal and an undefined name after it",
                 areaA({"IDENTIFICATION DIVISION.", "PROGRAM-ID. LITERAL.", "DATA DIVISION.",
                        "WORKING-STORAGE SECTION.", "01  WS-COUNT PIC 9(4) VALUE ZERO.", "PROCEDURE DIVISION.",
                        "    DISPLAY 'NO EXEC CICS HERE'.", "    MOVE 1 TO WS-UNDEFINED.", "    STOP RUN."}),
                 "'WS-UNDEFINED' is not defined"});
  // The extra blank moves only this header to column 9, which is still in area A (columns 8-11).
  auto column9 = areaA({" IDENTIFICATION DIVISION.", "PROGRAM-ID. COLNINE.", "PROCEDURE DIVISION.",
                        "    DISPLAY 'COLUMN 9'.", "    STOP RUN."});
  out.push_back({"the IDENTIFICATION DIVISION header in column 9", column9, nullptr});
  out.push_back({"sequence numbers in columns 1-6 and 73-80", numberedProgram(), nullptr});
  return out;
}

TEST_F(NumberedProgram, EveryShapeKeepsCobcsVerdictOnEveryPathAndDialect) {
  struct Path {
    const char* options;  // the dialect digit is "D"
    bool productPreprocessor;
    const char* what;
  };
  const Path paths[] = {
      {"GD  1Y 00", false, "plain, VRXP0"},
      {"GD  1Y 20", false, "CICS, VRXP1 with the product's libraries"},
      {"GD  1Y 30", true, "CICS, VRXP3 beside the product's preprocessor"},
      {"GD  1Y 10", false, "CICS OS/2, the translator and VRXP2"},
      {"CD  1Y 10", false, "CICS OS/2 source, the translator and VRXP5"},
      {"CD  1Y 11", false, "CICS OS/2 source with SQL, the translator and VRXP4"},
      {"GD  1Y 40", false, "IMS"},
  };
  struct Dialect {
    char digit;
    const char* std;
  };
  // The digit goes into VRXAN's record and std to the direct cobc run, so each pair must name the
  // same dialect or the two verdicts cannot be compared.
  const Dialect dialects[] = {{'2', "-std=cobol85"}, {'3', "-std=ibm"}};
  for (const auto& shape : shapes()) {
    writeLines(app / "SHAPE.CBL", shape.program);
    for (const auto& d : dialects) {
      const auto cobc = runTool("/usr/bin/env", {"cobc", "-fsyntax-only", d.std, (app / "SHAPE.CBL").string()}, {},
                                "", dir.path().string(), false, true);
      // The table holds valid programs and one with the error named.
      ASSERT_EQ(cobc.status == 0, shape.cobcSays == nullptr) << shape.what << " " << d.std << "\n" << cobc.output;
      for (const auto& p : paths) {
        std::string options = p.options;
        // Replaces the "D": with digit 2, "GD  1Y 20" becomes "G2  1Y 20".
        options[1] = d.digit;
        for (const char* suffix : {"SHAPE.$$$", "SHAPE.C$$"}) writeLines(app / suffix, shape.program);
        fs::remove(driveC / "MFCICS" / "CICSPREP.LBR");
        if (p.productPreprocessor) writeLines(driveC / "MFCICS" / "CICSPREP.LBR", {"product"});
        fs::remove(dir.file("check.log"));
        // Calls runTool directly because the vrxan helper does not pass on the last two arguments;
        // they match those of the cobc run above.
        const auto run = runTool("VRXAN", {record(options, "C:\\APP\\SHAPE.CBL")}, settings, "n\nn\nn\n",
                                 dir.path().string(), false, true);
        const std::string context = std::string(shape.what) + ", " + p.what + ", dialect " + d.digit + "\n" +
                                    run.output + fileText(dir.file("check.log"));
        if (!shape.cobcSays) {
          EXPECT_NE(run.output.find("found no errors"), std::string::npos) << context;
        } else {
          // "found no errors" does not contain "found errors", so a passing check cannot satisfy
          // this search.
          EXPECT_NE(run.output.find("found errors"), std::string::npos) << context;
          // The named error must be there too, so that a check failing for some other reason does
          // not count.
          EXPECT_NE(run.output.find(shape.cobcSays), std::string::npos) << context;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vrx::test
