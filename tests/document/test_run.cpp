// Documentation runs: the message file, the control-card checks, the end
// of job and the return codes.
#include <filesystem>

#include "platform/clock/clock.h"
#include "platform/console/console.h"
#include "tests/document/document_fixture.h"

namespace vrx::document::test {
namespace {

const std::string kCard = "$LIBRARY";  // every option at its default

class DocumentRun : public DocumentFixture {
 protected:
  // The clock is fixed so that the date and time of a run are the same each time. The destructor
  // releases it, or later tests would keep the fixed time.
  DocumentRun() { clock::fix({2026, 1, 5, 9, 8, 7, 0}); }
  ~DocumentRun() override { clock::release(); }
};

TEST_F(DocumentRun, VersionMessageIsTheFirstRecordInItsColumns) {
  // The only card is a comment, so the run ends early, yet the version message must already have
  // been written.
  cards = {"*ONLY A COMMENT"};
  run();
  // Read directly from the file, as this test is about the exact columns of the record.
  const auto raw = files::readLines(path("JLJA3.DAT"));
  ASSERT_FALSE(raw.empty());
  const std::string& first = raw[0];
  EXPECT_EQ(first.substr(0, 1), " ");
  EXPECT_EQ(first.substr(1, 25), "VRXAC NEB/GEN VERSION 2.7");
  EXPECT_EQ(first.substr(41, 8), "10.18.16");
  EXPECT_EQ(first.substr(49, 12), "MAY 12, 1993");
}

TEST_F(DocumentRun, RunsThatEndOnAControlCardMessage) {
  struct Case {
    std::vector<std::string> cards;
    std::vector<std::string> expected;  // the messages after the version message
  };
  // The first card that is not a comment decides. In the last row the valid card comes too late:
  // the run ends on the card before it and echoes that card below its message.
  const Case cases[] = {
      {{}, {" NO CONTROL CARD"}},
      {{"* COMMENT", "*ANOTHER"}, {" NO CONTROL CARD"}},
      {{"* COMMENT", "XNOT A CARD", "$LIBRARY"}, {" 1ST RECORD NOT CONTROL CARD", " XNOT A CARD"}},
  };
  for (const auto& c : cases) {
    // Each row has its own design and files, so a manual left by one row could not upset the check
    // of the next.
    DocumentDesign f;
    f.texts = {designRecord('1', "XA010", "A3", 0, "CMY COMPANY."),
               designRecord('1', "ZZZZZ", "A3", 0, "TEXT")};
    f.addOverhead();
    f.cards = c.cards;
    EXPECT_EQ(f.run(), kRcEndedOnMessage);
    std::vector<std::string> expected = {" JLJAT OPEN FOR INPUT"};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    // the records read: the stored option and the record after its group
    expected.push_back(" JLJAT CLOSED - COUNT         2");
    expected.push_back(" VRXAC - EOJ.");
    auto got = f.messages();
    ASSERT_FALSE(got.empty());
    // The version message has its own test and is dropped here.
    got.erase(got.begin());
    EXPECT_EQ(got, expected) << (c.cards.empty() ? "empty" : c.cards.back());
    EXPECT_FALSE(std::filesystem::exists(f.path("MANUAL.PRN"))) << "nothing is printed";
  }
}

TEST_F(DocumentRun, MissingOverheadEndsTheRunWithItsMessage) {
  // The design holds a cover and nothing else, which leaves the overhead out.
  design = {designRecord('C', "COVER", "A1", 0, "COVER")};
  cards = {kCard};
  EXPECT_EQ(run(), kRcEndedOnMessage);
  const auto m = messages();
  EXPECT_TRUE(hasLine(m, " MISSING OVERHEAD"));
  EXPECT_EQ(m.back(), " VRXAC - EOJ.");
}

TEST_F(DocumentRun, LetterWithoutANamedLetterIsNotSelected) {
  addOverhead();
  // The eight characters of the card and twelve blanks put LETTER at offset 20. The card ends
  // there, so no letter is named.
  cards = {std::string(kCard) + std::string(12, ' ') + "LETTER"};
  ASSERT_EQ(cards[0].substr(20, 6), "LETTER");
  EXPECT_EQ(run(), kRcEndedOnMessage);
  const auto m = messages();
  EXPECT_TRUE(hasLine(m, " LETTER NOT SELECTED"));
  // the run printed nothing of its own: the manual holds no title line
  for (const auto& line : manual()) EXPECT_EQ(line.find("TITLE:"), std::string::npos) << line;
}

TEST_F(DocumentRun, MissingDesignFileEndsWithItsOpenErrorAndANonZeroCode) {
  addOverhead();
  cards = {kCard};
  prepare();
  std::filesystem::remove(path("JLJAB.DAT"));
  // The files are written first and the design is then removed. Clearing this flag keeps run from
  // writing it again.
  writeDesign = false;
  EXPECT_EQ(run(), kRcOpenError);
  const auto m = messages();
  const auto at = std::find(m.begin(), m.end(), " JLJAB OPEN ERROR");
  ASSERT_NE(at, m.end());
  EXPECT_EQ(*(at + 1), " 35");
  EXPECT_EQ(m.back(), " VRXAC - EOJ.");
  EXPECT_FALSE(hasLine(m, " JLJAB CLOSED - COUNT         0")) << "a file that never opened is not closed";
}

TEST_F(DocumentRun, MessageFileNameIsRefusedWhenItCannotBeDerivedOrClashes) {
  struct Case {
    std::string statistics;  // entry 24
    std::string control;     // entry 35
  };
  // The message file name is the statistics name with its fifth character from the end replaced by
  // 3. JLJA3.DAT already has a 3 there and gives itself, AB has no such character, and CARDSSTXT
  // gives CARD3STXT, the control-card name of that row.
  const Case cases[] = {
      {"JLJA3.DAT", "CARDS.TXT"},  // the message file would be the statistics file itself
      {"AB", "CARDS.TXT"},         // too short a file name to derive from
      {"CARDSSTXT", "CARD3STXT"},  // the message file would be the control-card file
  };
  for (const auto& c : cases) {
    DocumentDesign f;
    f.addOverhead();
    f.cards = {kCard};
    f.statisticsName = c.statistics;
    f.prepare();
    // The entries of area3 are 60 characters wide and start after the first two, so entry 35 is at
    // 2 + 60 * 34 = 2042.
    moveText(std::span<char>(f.area3.data() + 2 + 60 * 34, 60), f.path(c.control));
    // With its file name refused, the run has no message file to write to, so its message is
    // looked for on the console.
    console::Capture capture;
    Vrxac p;
    std::vector<Area> areas{Area(f.area1), Area(f.area2), Area(f.area3)};
    EXPECT_EQ(p.enter(Params(areas)), kRcRefused) << c.statistics;
    p.closeEntry();
    EXPECT_FALSE(capture.lines().empty()) << c.statistics;
    EXPECT_FALSE(std::filesystem::exists(f.path("JLJA3.DAT"))) << c.statistics;
    EXPECT_FALSE(std::filesystem::exists(f.path("MANUAL.PRN"))) << c.statistics;
  }
}

TEST_F(DocumentRun, FileNamesEndAtTheirFirstNulOrTheirPadding) {
  addOverhead();
  cards = {kCard};
  prepare();
  // entry 24: the name, a NUL and what a front end may leave behind it
  const std::string entry = path("JLJAS.DAT") + std::string(1, '\0') + "GARBAGE";
  moveText(std::span<char>(area3.data() + 2 + 60 * 23, 60), entry);
  Vrxac p;
  std::vector<Area> areas{Area(area1), Area(area2), Area(area3)};
  EXPECT_EQ(p.enter(Params(areas)), 0);
  p.closeEntry();
  EXPECT_EQ(messages().back(), " VRXAC - EOJ.") << "the message file is JLJA3.DAT";
}

TEST(MessageFileName, TheCharacterFourBeforeTheEndOfTheFileNameBecomesThree) {
  struct Case {
    std::string statistics, message;
  };
  // The rule looks at the file name alone, never the folder: STATS has five characters and changes
  // its first, while ABCD has four and gives an empty name even though its path is long enough.
  const Case cases[] = {
      {"JLJAS.DAT", "JLJA3.DAT"},
      {"/data/design.v2/JLJAS.DAT", "/data/design.v2/JLJA3.DAT"},
      {"/data/STATS", "/data/3TATS"},
      {"/data.dir/ABCD", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(messageFileName(c.statistics), c.message) << c.statistics;
}

// Opens every file from a chapter, as the later chapters do.
class OpensEveryFile : public Vrxac {
 public:
  void statusReportChapter() override {}  // it reads JLJAB to its end, which closes it
  void billingChapter() override {
    startJljab('A', "", "");
    startJljad('A', "", "");
    jljaf.setKey('A', "", "");
    jljaf.request = '1';
    readJljaf();
    startJljat('1', "", "");
    jljro.key = "A";
    // The key is filled with blanks to the 12 characters of the file's key; the JLJBR key below is
    // filled to 31 in the same way.
    jljro.key.resize(12, ' ');
    jljro.request = '1';
    readJljro();
    jljbr.key = "A";
    jljbr.key.resize(31, ' ');
    jljbr.request = '1';
    readDesign(jljbr);
    jljagRecord = "CONTENTS";
    writeWorkOutput(jljag);
    jljamRecord = "NAME";
    writeWorkOutput(jljam);
    jljahRecord = "TIME";
    writeWorkOutput(jljah);
    dataDefinitionLine = "CARD";
    writeJljcl();
    jljasRecord = designRecord('A', "VRXAC", "A1", 0, "RUN");
    writeStatistics();
  }
};

TEST_F(DocumentRun, EndOfJobClosesTheTenInOrderThenJljbrAndJljah) {
  addOverhead();
  cards = {kCard};
  prepare();
  // The run needs this file to exist before it can read from it. The key begins at offset 1, so
  // the X stands in front of it and "JLJRO RECORD" is exactly its 12 characters.
  ASSERT_TRUE(files::writeIndexedFile(path("JLJRO.DAT"), 120, {1, 12}, {"XJLJRO RECORD"}).ok());
  OpensEveryFile p;
  EXPECT_EQ(run(&p), 0);
  const auto m = messages();
  std::vector<std::string> closes;
  for (const auto& line : m)
    if (line.find(" CLOSED - COUNT") != std::string::npos) closes.push_back(line.substr(1, 5));
  const std::vector<std::string> order = {"JLJAB", "JLJAD", "JLJAF", "JLJAG", "JLJAM", "JLJAT",
                                          "JLJRO", "JLJCL", "JLJAS", "JLKAB", "JLJBR", "JLJAH"};
  // Files closed earlier in the run log a line too, so only the last twelve are compared. This
  // check comes first because stepping back twelve places in a shorter list would be undefined.
  ASSERT_GE(closes.size(), order.size());
  EXPECT_EQ(std::vector<std::string>(closes.end() - static_cast<long>(order.size()), closes.end()), order);
  EXPECT_EQ(m.back(), " VRXAC - EOJ.");
  EXPECT_TRUE(hasLine(m, " JLJBR OPEN FOR I-O"));
  EXPECT_TRUE(hasLine(m, " JLJAH CLOSED - COUNT         1"));
  EXPECT_TRUE(hasLine(m, " JLJAS OPEN FOR I-O"));
  std::vector<std::string> stats;
  ASSERT_TRUE(files::readFixedFile(path("JLJAS.DAT"), kDesignRecordLength, stats).ok());
  EXPECT_EQ(stats.size(), 1u);
}

TEST_F(DocumentRun, WorkFilesLiveInTheRunsOwnFolderAndGoWithIt) {
  addOverhead();
  cards = {kCard};
  // Writes a work file during billing and notes the folder in the later index chapter. The path is
  // copied out while the run is going, so the test can look for the folder afterwards.
  struct Probe : Vrxac {
    std::string folder;
    void billingChapter() override {
      jljahRecord = "TIME";
      writeWorkOutput(jljah);
    }
    void indexChapter() override { folder = workFolder; }
  } p;
  const auto cwd = std::filesystem::current_path();
  EXPECT_EQ(run(&p), 0);
  ASSERT_FALSE(p.folder.empty());
  EXPECT_NE(std::filesystem::path(p.folder), cwd);
  EXPECT_FALSE(std::filesystem::exists(p.folder));
  // The work file must not turn up under its plain name in the current folder either.
  EXPECT_FALSE(std::filesystem::exists(cwd / "$JLJAH.$$$"));
}

}  // namespace
}  // namespace vrx::document::test
