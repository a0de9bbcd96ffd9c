// VRXP4 and VRXP5: the untranslated source (the check file) merged with the
// translator's output (the work file in the COBWRK folder), line by line
// with codes and columns.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/loader/loader.h"
#include "tests/preproc/pp_caller.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {
namespace fs = std::filesystem;

// Index 6 is column 7, where an asterisk turns a fixed-format COBOL line into a comment. The line
// needs at least seven characters, and the caller's own copy stays as it was.
std::string commented(std::string line) {
  line[6] = '*';
  return line;
}

const std::string kId = col(8, "IDENTIFICATION DIVISION.");
const std::string kProcedure = col(8, "PROCEDURE DIVISION.");
// The worked example: A (a live EXEC CICS line), B, C (holding END-EXEC)
// and D; the translator's lines T1 and T2 and its marker line M.
const std::string kA = col(12, "EXEC CICS SEND");
const std::string kB = col(16, "FROM(WS-MSG)");
const std::string kC = col(12, "END-EXEC.");
const std::string kD = col(12, "STOP RUN.");
const std::string kT1 = col(12, "CALL 'DFHEI1'");
const std::string kT2 = col(12, "END-CALL.");
// The marker is itself a comment line, yet it contains END-EXEC. That is why its place relative to
// C decides how it is taken.
const std::string kM = col(7, "*--END-EXEC");
// The two bytes between the last quotes are the raw values 10 and 02 in hexadecimal, not printable
// digits.
const std::string kGuardLine = col(13, "AND EIBFN NOT = DFHRETURNFN AND EIBFN NOT = '\x10\x02'");

class MergeTest : public ::testing::Test {
 protected:
  MergeTest() : home_(fs::current_path()) {
    loader::resetInstances();
    fs::current_path(dir.path());
    fs::create_directories(dir.path() / "wrk");
    const char* old = std::getenv("COBWRK");
    // The copy is made before setenv, which may invalidate the pointer. The optional tells an
    // absent variable from an empty one when the destructor restores it.
    if (old) oldCobwrk_ = old;
    setenv("COBWRK", (dir.path() / "wrk").c_str(), 1);
  }
  // The close entries are called while the instances are still there and the temporary folder is
  // still the working folder. Only then are the instances reset and the folder left.
  ~MergeTest() override {
    loader::callCloseEntries();
    loader::resetInstances();
    fs::current_path(home_);
    if (oldCobwrk_)
      setenv("COBWRK", oldCobwrk_->c_str(), 1);
    else
      unsetenv("COBWRK");
  }
  // The check file PAYROLL.C$$ here, its translation wrk/PAYROLL.CBL.
  void files(const std::vector<std::string>& check, const std::vector<std::string>& work) {
    // The two files share the base name PAYROLL. The check file is found through the working
    // folder and the work file through COBWRK.
    writeFile("PAYROLL.C$$", check);
    writeFile((dir.path() / "wrk" / "PAYROLL.CBL").string(), work);
  }
  // Collects the replies up to and including the end reply. The limit of 100 calls keeps a
  // preprocessor that never reports the end from hanging the test.
  static std::vector<Reply> all(Preprocessor& pp) {
    std::vector<Reply> out;
    pp.first("PAYROLL.C$$");
    for (int i = 0; i < 100; ++i) {
      out.push_back(pp.next());
      if (out.back().code == kEnd) break;
    }
    return out;
  }
  TempDir dir;

 private:
  fs::path home_;
  std::optional<std::string> oldCobwrk_;
};

void expectReplies(const std::vector<Reply>& got, const std::vector<Reply>& want, const std::string& label) {
  // A fatal assertion leaves only this function, which is enough to keep the loop below from
  // indexing past the shorter list.
  ASSERT_EQ(got.size(), want.size()) << label;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].code, want[i].code) << label << " reply " << i;
    EXPECT_EQ(got[i].column, want[i].column) << label << " reply " << i;
    // The line area is always 80 characters long, so the expected text is filled up to that before
    // comparing.
    EXPECT_EQ(got[i].line, padded(want[i].line, 80)) << label << " reply " << i;
  }
}

TEST_F(MergeTest, WorkedExamplesLineByLine) {
  const std::vector<std::string> check = {kId, kProcedure, kA, kB, kC, kD};
  // These stand for the translator's copies of the EXEC lines, which it leaves in its output as
  // comments.
  const auto a = commented(kA), b = commented(kB), c = commented(kC);
  const std::vector<Reply> head = {{kCodeSpace, 0, kId}, {kCodeSpace, 0, kProcedure}};
  // The three EXEC lines come back commented with code 2 and column 12. The added lines carry code
  // 1, with column 12 on the first and 0 on those after it. D is the same in both files and passes
  // with a blank code.
  const std::vector<Reply> example = {{kCode2, 12, a},   {kCode2, 12, b},  {kCode2, 12, c},
                                      {kCode1, 12, kT1}, {kCode1, 0, kT2}, {kCodeSpace, 0, kD},
                                      {kEnd, 0, ""}};
  struct Case {
    const char* program;
    const char* label;
    std::vector<std::string> work;
    std::vector<Reply> replies;
  };
  // In the fourth case the marker comes before C and ends the EXEC block, so the commented C
  // becomes the first added line and takes its column 12. In the last case VRXP5 finds no marker,
  // so T1 and T2 keep code 2 and column 12 until D matches.
  const Case cases[] = {
      {"VRXP4", "no marker", {kId, kProcedure, a, b, c, kT1, kT2, kD}, example},
      {"VRXP4", "marker after C' is skipped", {kId, kProcedure, a, b, c, kM, kT1, kT2, kD}, example},
      {"VRXP4",
       "marker further on is an added line",
       {kId, kProcedure, a, b, c, kT1, kM, kT2, kD},
       {{kCode2, 12, a},
        {kCode2, 12, b},
        {kCode2, 12, c},
        {kCode1, 12, kT1},
        {kCode1, 0, kM},
        {kCode1, 0, kT2},
        {kCodeSpace, 0, kD},
        {kEnd, 0, ""}}},
      {"VRXP4",
       "marker before C' is the END-EXEC line",
       {kId, kProcedure, a, b, kM, c, kT1, kT2, kD},
       {{kCode2, 12, a},
        {kCode2, 12, b},
        {kCode2, 12, kM},
        {kCode1, 12, c},
        {kCode1, 0, kT1},
        {kCode1, 0, kT2},
        {kCodeSpace, 0, kD},
        {kEnd, 0, ""}}},
      {"VRXP5", "marker", {kId, kProcedure, a, b, c, kM, kT1, kT2, kD}, example},
      {"VRXP5",
       "no marker: substitute lines until D matches",
       {kId, kProcedure, a, b, c, kT1, kT2, kD},
       {{kCode2, 12, a},
        {kCode2, 12, b},
        {kCode2, 12, c},
        {kCode2, 12, kT1},
        {kCode2, 12, kT2},
        {kCodeSpace, 0, kD},
        {kEnd, 0, ""}}},
  };
  for (const auto& cs : cases) {
    // The programs keep their position between calls, so each case closes and resets the former
    // instance before its files are replaced.
    loader::callCloseEntries();
    loader::resetInstances();
    files(check, cs.work);
    // The caller holds the pointer it got from the loader, so it has to be made after the reset
    // and not reused across cases.
    Preprocessor pp(cs.program);
    std::vector<Reply> want = head;
    want.insert(want.end(), cs.replies.begin(), cs.replies.end());
    expectReplies(all(pp), want, std::string(cs.program) + ": " + cs.label);
  }
}

TEST_F(MergeTest, TranslatorLinesBeforeTheIdentificationLineAreNeverHandedBack) {
  const std::string error = "ERROR 1: translator message";
  // Both extra lines are in the work file only. One is bare text from column 1 and the other a
  // comment, so neither form may get through.
  files({kId, kProcedure, kD}, {error, col(7, "* translator banner"), kId, kProcedure, kD});
  for (const char* program : {"VRXP4", "VRXP5"}) {
    loader::resetInstances();
    Preprocessor pp(program);
    expectReplies(all(pp),
                  {{kCodeSpace, 0, kId}, {kCodeSpace, 0, kProcedure}, {kCodeSpace, 0, kD}, {kEnd, 0, ""}},
                  program);
  }
}

TEST_F(MergeTest, ExecSkipEndsAtTheEndOfACheckFileWithoutAFurtherEndExec) {
  // The END-EXEC stands on the EXEC line itself, and no live END-EXEC follows.
  const std::string oneLine = col(12, "EXEC CICS RETURN END-EXEC.");
  // The work file has 6 lines, which with the end reply makes at most 7 replies. The bound of 8
  // below thus catches a skip that runs on towards the limit of 100 calls.
  files({kId, kProcedure, oneLine, kD}, {kId, kProcedure, commented(oneLine), kT1, kT2, kD});
  for (const char* program : {"VRXP4", "VRXP5"}) {
    loader::callCloseEntries();
    loader::resetInstances();
    Preprocessor pp(program);
    const auto replies = all(pp);
    ASSERT_FALSE(replies.empty()) << program;
    EXPECT_EQ(replies.back().code, kEnd) << program;
    EXPECT_LE(replies.size(), 8u) << program;
    // Index 2 is the EXEC line, as the identification and procedure headers take the first two
    // replies.
    EXPECT_EQ(replies[2].code, kCode2) << program;
    EXPECT_EQ(replies[2].line, padded(commented(oneLine), 80)) << program;
  }
}

TEST_F(MergeTest, SqlIncludeCopyLinesSectionHeadersAndTheGuardLine) {
  const std::string sqlca = col(12, "EXEC SQL INCLUDE SQLCA END-EXEC.");
  const std::string guard = col(12, "IF X AND EIBFN NOT = DFHRETURNFN");
  const std::string copyAid = col(12, "COPY DFHAID.");
  const std::string ws = col(8, "WORKING-STORAGE SECTION.");
  const std::string wsTranslated = col(8, "WORKING-STORAGE SECTION. ") + "TRANSLATED";
  const std::string sqlcaArea = col(8, "01  SQLCA.");
  // The translated header differs from the source only by text behind the period, which must not
  // reach the reply. The guard condition is the same in both files, so its replacement comes from
  // the preprocessor and not from the translator.
  files({kId, ws, copyAid, sqlca, kProcedure, guard, kD},
        {kId, wsTranslated, col(12, "COPY DFHAID."), sqlcaArea, kProcedure, guard, kD});
  Preprocessor pp("VRXP4");
  expectReplies(all(pp),
                {{kCodeSpace, 0, kId},
                 {kCodeSpace, 0, ws},                  // the untranslated header
                 {kCodeSpace, 0, commented(copyAid)},  // the COPY line commented out
                 {kCode2, 12, sqlca},                  // from the check file, the work file unread
                 {kCode1, 12, sqlcaArea},              // then the work line as an added line
                 {kCodeSpace, 0, kProcedure},
                 {kCodeSpace, 0, kGuardLine},  // the unchanged line becomes the guard line
                 {kCodeSpace, 0, kD},
                 {kEnd, 0, ""}},
                "VRXP4");
}

TEST_F(MergeTest, EveryCallReturnsMinusOneWhenCobwrkIsNotSet) {
  // The fixture's destructor puts COBWRK back.
  unsetenv("COBWRK");
  // A complete translation is laid out in the folder that C:\USERQTR\WRK maps to, so the -1 cannot
  // be put down to a missing file there.
  const fs::path work = dir.path() / "c" / "USERQTR" / "WRK";
  fs::create_directories(work);
  setenv("VRX_DRIVE_C", (dir.path() / "c").c_str(), 1);
  writeFile("PAYROLL.C$$", {kId, kD});
  writeFile((work / "PAYROLL.CBL").string(), {kId, kD});
  for (const char* program : {"VRXP4", "VRXP5"}) {
    loader::callCloseEntries();
    loader::resetInstances();
    Preprocessor pp(program);
    EXPECT_EQ(pp.first("PAYROLL.C$$"), -1) << program;
    for (int i = 0; i < 3; ++i) {
      const Reply r = pp.next();
      EXPECT_EQ(pp.lastReturn, -1) << program;
      // The check file has two lines, so the first two replies have a blank code and the third
      // reports the end. The return value of -1 does not cut the sequence short.
      EXPECT_EQ(r.code, i < 2 ? kCodeSpace : kEnd) << program;
    }
  }
  unsetenv("VRX_DRIVE_C");
}

TEST_F(MergeTest, NumberedIdentificationLineIsFoundAndTextBeforeColumn73IsNot) {
  // Columns 73-80 hold the source's identification number; anything
  // between column 32 and 72 makes another line.
  const std::string numbered = padded(kId, 72) + "NC1014.2";
  // The line is filled to column 72 and the number takes columns 73 to 80. Three replies, two
  // lines and the end, show that the line was recognised in both files.
  for (const char* program : {"VRXP4", "VRXP5"}) {
    loader::resetInstances();
    files({numbered, kD}, {numbered, kD});
    Preprocessor pp(program);
    const auto got = all(pp);
    ASSERT_FALSE(got.empty()) << program;
    EXPECT_EQ(got.back().code, kEnd) << program;
    EXPECT_EQ(got.size(), 3u) << program;
  }
  for (const char* program : {"VRXP4", "VRXP5"}) {
    loader::resetInstances();
    // The header ends in column 31, and the X lands in column 40, inside the range that counts.
    const std::string text = padded(kId, 39) + "X";
    files({text, kD}, {text, kD});
    Preprocessor pp(program);
    // Leaving with 0 after a normal run makes the test fail if the preprocessor does not stop by
    // itself with 1.
    EXPECT_EXIT(
        {
          ::dup2(2, 1);
          all(pp);
          std::exit(0);
        },
        ::testing::ExitedWithCode(1), "^IDENTIFICATION DIVISION NOT FOUND")
        << program;
  }
}

TEST_F(MergeTest, FatalStops) {
  struct Case {
    const char* program;
    std::vector<std::string> work;
    bool workFile;
    std::string message;
  };
  // The message joins the folder and the file name with a backslash, even though the folder is a
  // host path. Only its first 30 characters are matched below: 14 for the wording and 16 of the
  // path.
  const std::string workName = padded((dir.path() / "wrk").string() + "\\PAYROLL.CBL", 80);
  // The flag tells a work file that is missing from one that is present but has no identification
  // line. For the missing file VRXP4 gives the path, while VRXP5 reports the check file.
  const Case cases[] = {
      {"VRXP4", {col(8, "PROGRAM-ID. X."), kD}, true, "IDENTIFICATION DIVISION NOT FOUND"},
      {"VRXP5", {col(8, "PROGRAM-ID. X."), kD}, true, "IDENTIFICATION DIVISION NOT FOUND"},
      {"VRXP4", {}, false, "ERROR OPENING " + workName},
      {"VRXP5", {}, false, "ERROR OPENING CHECK FILE"},
  };
  for (const auto& c : cases) {
    loader::resetInstances();
    writeFile("PAYROLL.C$$", {kId, kD});
    // The work file of the round before would otherwise still be there for the cases that need it
    // missing. Removing a file that does not exist is no error.
    fs::remove(dir.path() / "wrk" / "PAYROLL.CBL");
    if (c.workFile) writeFile((dir.path() / "wrk" / "PAYROLL.CBL").string(), c.work);
    Preprocessor pp(c.program);
    // The stop may come in the opening call or in a later one, so several lines are requested
    // before the child gives up with 0.
    EXPECT_EXIT(
        {
          ::dup2(2, 1);  // the console line goes to standard output
          pp.first("PAYROLL.C$$");
          for (int i = 0; i < 5; ++i) pp.next();
          std::exit(0);
        },
        ::testing::ExitedWithCode(1), "^" + c.message.substr(0, 30))
        << c.program;
  }
}

}  // namespace
}  // namespace vrx::test
