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
    std::string number = std::to_string((i + 1) * 100);
    number.insert(0, 6 - number.size(), '0');
    lines.push_back(padded(number + text[i], 72) + "NC1014.2");
  }
  return lines;
}

class NumberedProgram : public VrxanTest {
 protected:
  NumberedProgram() {
    fs::create_directories(driveC / "WRK");
    fs::create_directories(driveC / "MFCICS");
    for (const char* lib : {"DFHPRPRC.LBR", "DFHCICS.LBR"})
      fs::create_symlink(fs::path(VRX_BIN_DIR) / lib, driveC / "MFCICS" / lib);
    settings["COBWRK"] = "C:\\WRK";
    settings["VRX_CICSTRAN_MARKERS"] = "Y";
    // VRXP2 and VRXP5 are named by their found paths: a short folder keeps
    // them whole wherever the build lies.
    fs::create_directories(libs);
    for (const char* lib : {"VRXP2.so", "VRXP5.so"})
      fs::create_symlink(fs::path(VRX_BIN_DIR) / lib, libs / lib);
    settings["PATH"] = libs.string() + ":" + settings["PATH"];
  }
  ~NumberedProgram() override { fs::remove_all(libs); }
  const fs::path libs = "/tmp/vrxn" + std::to_string(::getpid());
};

TEST_F(NumberedProgram, ChecksWithoutErrorsOnEveryTarget) {
  const auto program = numberedProgram();
  writeLines(app / "NC101A.CBL", program);
  ASSERT_EQ(runTool("/usr/bin/env", {"cobc", "-fsyntax-only", "-std=ibm", (app / "NC101A.CBL").string()}, {},
                    "", dir.path().string())
                .status,
            0);
  struct Case {
    const char* options;
    bool productPreprocessor;  // CICSPREP.LBR in the CICS folder
    const char* what;
  };
  const Case cases[] = {
      {"G3  1Y 00", false, "plain, VRXP0"},
      {"G3  1Y 20", false, "CICS, VRXP1 with the product's libraries"},
      {"G3  1Y 30", true, "CICS, VRXP3 beside the product's preprocessor"},
      {"G3  1Y 10", false, "CICS OS/2, the translator and VRXP2"},
      {"C3  1Y 10", false, "CICS OS/2 source, the translator and VRXP5"},
      {"G3  1Y 40", false, "IMS"},
  };
  for (const auto& c : cases) {
    for (const char* suffix : {"NC101A.$$$", "NC101A.C$$"}) writeLines(app / suffix, program);
    fs::remove(driveC / "MFCICS" / "CICSPREP.LBR");
    if (c.productPreprocessor) writeLines(driveC / "MFCICS" / "CICSPREP.LBR", {"product"});
    fs::remove(dir.file("check.log"));
    const auto run = vrxan(record(c.options, "C:\\APP\\NC101A.CBL"), "n\nn\nn\n");
    EXPECT_NE(run.output.find("found no errors"), std::string::npos)
        << c.what << "\n"
        << run.output << fileText(dir.file("check.log"));
  }
}

}  // namespace
}  // namespace vrx::test
