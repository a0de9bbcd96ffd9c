// VRXP3: the prepared source with the CICS copy members found along COBCPY,
// the DL/I interface block, the dummy switch and the CICS library call.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/loader/loader.h"
#include "tests/preproc/pp_caller.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {
namespace fs = std::filesystem;

const std::string kMarker = col(12, "XXXXX-END-STORAGE. ");

class Vrxp3Test : public ::testing::Test {
 protected:
  Vrxp3Test() : home_(fs::current_path()) {
    loader::resetInstances();
    fs::current_path(dir.path());
    fs::create_directories(dir.path() / "copy");
    setenv("COBCPY",
           (dir.path() / "none").string().append(":").append((dir.path() / "copy").string()).c_str(), 1);
  }
  ~Vrxp3Test() override {
    loader::callCloseEntries();
    loader::resetInstances();
    fs::current_path(home_);
    unsetenv("COBCPY");
  }
  // The replies for the prepared source PROG.$$$ of the checked PROG.CBL.
  std::vector<Reply> replies(const std::vector<std::string>& source) {
    writeFile("PROG.$$$", source);
    Preprocessor pp("VRXP3");
    pp.first("PROG.CBL");
    std::vector<Reply> out;
    for (int i = 0; i < 200; ++i) {
      out.push_back(pp.next());
      if (out.back().code == kEnd) break;
    }
    return out;
  }
  TempDir dir;

 private:
  fs::path home_;
};

void expectReplies(const std::vector<Reply>& got, const std::vector<Reply>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].code, want[i].code) << "reply " << i;
    EXPECT_EQ(got[i].column, want[i].column) << "reply " << i;
    EXPECT_EQ(got[i].line, padded(want[i].line, 80)) << "reply " << i;
  }
}

TEST_F(Vrxp3Test, DummySwitchCopyMembersAndTheCicsLibraryCall) {
  writeFile((dir.path() / "copy" / "DFHAID.CPY").string(),
            {col(8, "01  DFHAID."), "X4" + col(10, "05 K PIC X.")});
  const std::string copyAid = col(12, "COPY DFHAID.");
  const std::string exec = "X4" + col(14, "EXEC CICS RETURN END-EXEC");
  const std::string using_ = col(8, "PROCEDURE DIVISION USING DFHCOMMAREA.");
  std::string aidComment = copyAid;
  aidComment[6] = '*';
  expectReplies(
      replies({col(8, "WORKING-STORAGE SECTION."), copyAid, kMarker, using_, exec, col(12, "GOBACK.")}),
      {
          {kCode1, 0, col(8, "WORKING-STORAGE SECTION.")},
          {kCode1, 0, col(8, "77 NEB-DUMMY-SW  PIC X(01).")},
          {kCode1, 0, aidComment},  // the COPY line commented out, then the member
          {kCode1, 0, col(8, "01  DFHAID.")},
          {kCodeSpace, 0, "X4" + col(10, "05 K PIC X.")},  // before the marker: code space
          {kCode1, 0, kMarker},
          {kCode1, 0, using_},
          {kCode1, 0, col(20, "CALL 'DFHCICS.LBR'.")},
          {kCode2, 0, exec},
          {kCode1, 16, col(8, "MOVE SPACES TO NEB-DUMMY-SW")},
          {kCode1, 0, col(12, "GOBACK.")},
          {kEnd, 0, ""},
      });
}

TEST_F(Vrxp3Test, TheLibraryCallFollowsAUsingHeaderOverTwoLinesAsASentence) {
  // Sequence numbers in 1-6, the parameter list on a second line, a
  // section next: the call goes after the header's period and ends itself.
  const std::string head = "000600" + col(2, "PROCEDURE DIVISION USING DFHEIBLK");
  const std::string tail = "000700" + col(6, "DFHCOMMAREA.");
  const std::string section = "000800" + col(2, "B0-OVERHEAD SECTION.");
  const auto got = replies({head, tail, section});
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[0].line, padded(head, 80));
  EXPECT_EQ(got[1].line, padded(tail, 80));
  EXPECT_EQ(got[2].line, padded(col(20, "CALL 'DFHCICS.LBR'."), 80));
  EXPECT_EQ(got[3].line, padded(section, 80));
}

TEST_F(Vrxp3Test, MembersWithoutExtensionAndMissingMembers) {
  // DFHAID.CPY is missing but DFHAID lies along COBCPY; DFHBMSCA is nowhere.
  writeFile((dir.path() / "copy" / "DFHAID").string(), {col(8, "01  DFHAID-NO-EXTENSION.")});
  ::testing::internal::CaptureStdout();
  const auto got = replies({col(12, "COPY DFHAID."), col(12, "COPY DFHBMSCA."), col(12, "COPY DFHBMSCA")});
  const std::string out = ::testing::internal::GetCapturedStdout();
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[1].line, padded(col(8, "01  DFHAID-NO-EXTENSION."), 80));
  EXPECT_EQ(got[2].line, padded("      *    COPY DFHBMSCA.", 80));
  EXPECT_EQ(got[3].line, padded(col(12, "COPY DFHBMSCA"), 80));  // without its period: no member
  const std::string notFound = "COPYBOOK " + padded(std::string("DFHBMSCA.") + '\0', 30) + " NOT FOUND IN " +
                               std::string("COBCPY\0", 7) + " VARIABLE\n";
  EXPECT_EQ(out, notFound);
}

TEST_F(Vrxp3Test, DliBlockOnceAndASecondCopyDliuibIsBounded) {
  const std::string copyUib = col(12, "COPY DLIUIB.");
  const auto got = replies({copyUib, col(12, "05 X PIC X."), copyUib, col(12, "05 Y PIC X.")});
  ASSERT_EQ(got.size(), 19u);
  EXPECT_EQ(got[0].line, padded(col(12, "01   DLIUIB."), 80));
  EXPECT_EQ(got[1].line, padded(col(12, "02 UIBPCBAL PICTURE S9(8) USAGE IS COMPUTATIONAL."), 80));
  EXPECT_EQ(got[14].line, padded(col(12, "88 DLTASKNA  VALUE X'02'."), 80));
  for (int i = 0; i < 15; ++i) EXPECT_EQ(got[i].code, kCode1) << i;
  EXPECT_EQ(got[15].line, padded(col(12, "05 X PIC X."), 80));
  // No block is left for the second COPY: it goes back commented out.
  EXPECT_EQ(got[16].line, padded("      *    COPY DLIUIB.", 80));
  EXPECT_EQ(got[17].line, padded(col(12, "05 Y PIC X."), 80));
  EXPECT_EQ(got[18].code, kEnd);
}

}  // namespace
}  // namespace vrx::test
