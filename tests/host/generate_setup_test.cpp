// What `vrx generate` hands the run: the design folder checked, the two
// input-output files created, the run-state areas filled at their
// positions, paths that do not fit refused.
#include <filesystem>

#include "host/design_text.h"
#include "host/generate_run.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

namespace fs = std::filesystem;

// Builds a temporary design folder with the input files that host::prepareRun looks for; the tests
// then call prepareRun on it, on a copy or on a path that is no folder, and read the RunSetup that
// comes back. An empty error text there means the folder and the paths were accepted. The folder
// is built anew for each test, so the files one run creates are not there for the next test.
class GenerateSetup : public ::testing::Test {
 protected:
  GenerateSetup() {
    // JLJXR and JLJAS are not made here, so the first test can tell that prepareRun creates them.
    for (std::string_view name : {"JLJAB", "JLJAR", "JLJAT", "JLJUX", "JLJEX", "JLJX4"}) touch(name);
    files::File cards(files::Org::LineSequential, 80);
    EXPECT_TRUE(cards.open(dir.file("JLLXX.FIL"), files::OpenMode::Output).ok());
    // With no source path given, the name on this card becomes the source file: ABXPR gives
    // ABXPR.CBL.
    EXPECT_TRUE(cards.write(padded("GENERATE       ABXPR", 80)).ok());
    EXPECT_TRUE(cards.close().ok());
  }
  void touch(std::string_view name) {
    const host::WorkFile* f = host::findWorkFile(host::generationWorkFiles(), name);
    EXPECT_TRUE(
        files::writeIndexedFile(dir.file(std::string(f->fileName)), f->recordLength, f->key, {}).ok());
  }
  // Positions count from 1, so position 303 is read from offset 302.
  std::string area3At(const host::RunSetup& s, std::size_t position, std::size_t width = 60) {
    return std::string(trimRight(std::string_view(s.area3.data() + position - 1, width)));
  }
  TempDir dir;
};

TEST_F(GenerateSetup, AreasCarryThePathsAtTheirPositions) {
  const host::RunSetup s = host::prepareRun(dir.path().string(), {});
  ASSERT_TRUE(s.error.empty()) << s.error;
  EXPECT_EQ(std::string(s.area1.data(), 25), "00000" + std::string(20, ' '));
  EXPECT_EQ(std::string(trimRight(std::string_view(s.area2.data(), 88))), "ABXPR.CBL");
  // These positions lie 60 or a multiple of 60 apart; 2283 is the field between 2223 and 2343, and
  // it must stay blank.
  const std::pair<std::size_t, std::string> expected[] = {
      {303, "JLJAB.FIL"},  {423, "JLJAR.FIL"},  {663, "JLJEX.FIL"},  {783, "JLJXR.FIL"},  {963, "PRINT.LST"},
      {1383, "JLJAS.FIL"}, {2043, "JLLXX.FIL"}, {2223, "JLJX4.FIL"}, {2343, "JLJAT.FIL"}, {2283, ""}};
  for (const auto& [pos, name] : expected) EXPECT_EQ(area3At(s, pos), name) << pos;
  EXPECT_EQ(s.sourcePath, (fs::path(s.designFolder) / "ABXPR.CBL").string());
  EXPECT_TRUE(fs::exists(dir.path() / "JLJXR.FIL")) << "created for the run's input-output open";
  EXPECT_TRUE(fs::exists(dir.path() / "JLJAS.FIL"));
}

TEST_F(GenerateSetup, SecondOutputLetterInCharacterSeven) {
  for (char letter : {'C', 'G'}) {
    host::GenerateOptions o;
    o.secondOutput = letter;
    const host::RunSetup s = host::prepareRun(dir.path().string(), o);
    // Index 6 is character 7; the five zeros and the blank before it must not move.
    EXPECT_EQ(s.area1[6], letter);
    EXPECT_EQ(std::string(s.area1.data(), 6), "00000 ");
  }
}

TEST_F(GenerateSetup, MissingInputFileIsNamed) {
  for (std::string_view name : {"JLJAB.FIL", "JLJUX.FIL", "JLLXX.FIL"}) {
    TempDir other;
    // Leaves out one file only, so the error can be about no other.
    for (const auto& entry : fs::directory_iterator(dir.path()))
      if (entry.path().filename() != name) fs::copy(entry.path(), other.path() / entry.path().filename());
    const host::RunSetup s = host::prepareRun(other.path().string(), {});
    EXPECT_NE(s.error.find("has no " + std::string(name)), std::string::npos) << s.error;
  }
}

TEST_F(GenerateSetup, SourcePathMustFitItsField) {
  host::GenerateOptions o;
  // 5 + 90 + 4 makes 99 characters, 11 more than the field holds.
  o.sourcePath = "/tmp/" + std::string(90, 'S') + ".CBL";
  const host::RunSetup s = host::prepareRun(dir.path().string(), o);
  EXPECT_NE(s.error.find("must fit in 88"), std::string::npos) << s.error;

  // The fixture makes no OUT folder, and the path is accepted all the same.
  o.sourcePath = (dir.path() / "OUT" / "PROG.CBL").string();  // inside: passed relative
  const host::RunSetup inside = host::prepareRun(dir.path().string(), o);
  ASSERT_TRUE(inside.error.empty()) << inside.error;
  EXPECT_EQ(std::string(trimRight(std::string_view(inside.area2.data(), 88))), "OUT/PROG.CBL");
}

TEST_F(GenerateSetup, NotAFolder) {
  EXPECT_FALSE(host::prepareRun(dir.file("nothing-here"), {}).error.empty());
}

}  // namespace
}  // namespace vrx::test
