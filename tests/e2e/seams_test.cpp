// Whole generations of programs whose faults lie between two generators:
// the access section's first-call logic of an IDMS and a DL/I batch
// program (the open test, then the close test that leaves the section
// only for the operation code "C"), and an ISPF dialog with a panel,
// whose receive section performs the panel's reset section.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "common/text.h"
#include "platform/files/files.h"
#include "platform/process/process.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(VRX_SOURCE_DIR) / "tests" / "fixtures";

// The design of `fixture` with `cards` added to its control cards, imported
// and generated; the program's lines from column 7 on (blank for short
// lines), trailing blanks dropped.
std::vector<std::string> generated(const TempDir& dir, const std::string& fixture, const std::string& program,
                                   const std::vector<std::string>& cards) {
  const fs::path text = dir.path() / "text";
  fs::create_directories(text);
  for (const auto& e : fs::directory_iterator(kFixtures / fixture)) fs::copy_file(e.path(), text / e.path().filename());
  {
    std::ofstream jllxx(text / "JLLXX.TXT", std::ios::app);
    for (const std::string& card : cards) jllxx << card << "\n";
  }
  const std::string vrx = std::string(VRX_BIN_DIR) + "/vrx";
  EXPECT_EQ(process::run({vrx, "import", text.string(), dir.file("design")}), 0);
  process::run({vrx, "generate", dir.file("design")});
  std::vector<std::string> lines;
  for (const std::string& l : files::readLines(dir.file("design/" + program + ".CBL")))
    lines.emplace_back(l.size() > 6 ? std::string(trimRight(std::string_view(l).substr(6))) : "");
  return lines;
}

std::string trimmed(const std::string& line) { return std::string(trim(line)); }

struct FirstCallCase {
  const char* name;
  const char* fixture;
  const char* program;
  std::vector<std::string> cards;
  const char* tally;  // the counter the open logic clears
};

class FirstCall : public ::testing::TestWithParam<FirstCallCase> {};

// The open test's sentence ends with the counter cleared; the close test
// follows as a sentence of its own: the open switch back to "0", the close
// counts and the leave of the section, so that the status reset and the
// accesses after it run for every other operation code.
TEST_P(FirstCall, CloseTestFollowsTheOpenSentence) {
  const FirstCallCase& c = GetParam();
  TempDir dir;
  const std::vector<std::string> lines = generated(dir, c.fixture, c.program, c.cards);
  const auto section = std::find(lines.begin(), lines.end(), " G-ACC-ABLCU SECTION.");
  const auto end = std::find(section, lines.end(), " G-ACC-ABLCU-EXIT. EXIT.");
  ASSERT_NE(end, lines.end()) << "no access section ABLCU";
  std::vector<std::string> statements;
  for (auto l = section; l < end; ++l)
    if (!l->empty() && (*l)[0] == ' ' && !trimmed(*l).empty()) statements.push_back(trimmed(*l));

  const auto open = std::find(statements.begin(), statements.end(), "IF ABLCU-OPEN-SW NOT = '1'");
  ASSERT_NE(open, statements.end());
  const auto cleared = std::find(open, statements.end(), std::string("MOVE ZEROS TO ") + c.tally + ".");
  ASSERT_LT(cleared + 2, statements.end()) << "the open sentence does not end with the counter cleared";
  // Nothing in the open sentence ends it before the counter does.
  EXPECT_TRUE(std::none_of(open, cleared, [](const std::string& s) { return s.back() == '.'; }));
  EXPECT_EQ(std::vector<std::string>(cleared + 1, cleared + 3),
            (std::vector<std::string>{"IF ABLCU-OP-CODE = 'C'", "MOVE '0' TO ABLCU-OPEN-SW"}));

  const auto leave = std::find(cleared, statements.end(), "GO TO G-ACC-ABLCU-EXIT.");
  ASSERT_NE(leave, statements.end());
  // The close test is one sentence up to the leave, and the status reset
  // comes after it.
  EXPECT_TRUE(std::none_of(cleared + 1, leave, [](const std::string& s) { return s.back() == '.'; }));
  ASSERT_NE(leave + 1, statements.end());
  EXPECT_EQ(*(leave + 1), "MOVE SPACES TO ABLCU-STATUS.");
}

INSTANTIATE_TEST_SUITE_P(
    Batch, FirstCall,
    ::testing::Values(FirstCallCase{"IdmsWithDisplay", "idms-batch", "ABXID", {}, "TALLY"},
                      FirstCallCase{"IdmsCobol2", "idms-batch", "ABXID", {"DCOBOL-II.", "TN"}, "ABWID-TALLY"},
                      FirstCallCase{"DliWithDisplay", "seams/dli-batch", "ABXDL", {}, "TALLY"},
                      FirstCallCase{"DliCobol2", "seams/dli-batch", "ABXDL", {"DCOBOL-II.", "TN"}, "ABWDL-TALLY"}),
    [](const ::testing::TestParamInfo<FirstCallCase>& i) { return std::string(i.param.name); });

// The IDMS access after the close test is written: OBTAIN is reached.
TEST(FirstCallIdms, AccessFollowsTheCloseTest) {
  TempDir dir;
  const std::vector<std::string> lines = generated(dir, "idms-batch", "ABXID", {});
  const auto leave = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return trimmed(l) == "GO TO G-ACC-ABLCU-EXIT."; });
  const auto exit = std::find(leave, lines.end(), " G-ACC-ABLCU-EXIT. EXIT.");
  EXPECT_TRUE(std::any_of(leave, exit, [](const std::string& l) { return trimmed(l) == "OBTAIN CALC CUSTOMER"; }));
}

// The statements of a section, trimmed, from its header to its exit.
std::vector<std::string> sectionStatements(const std::vector<std::string>& lines, const std::string& name) {
  const auto section = std::find(lines.begin(), lines.end(), " " + name + " SECTION.");
  const auto end = std::find(section, lines.end(), " " + name + "-EXIT. EXIT.");
  std::vector<std::string> statements;
  for (auto l = section; l < end; ++l)
    if (!l->empty() && (*l)[0] == ' ' && !trimmed(*l).empty()) statements.push_back(trimmed(*l));
  return statements;
}

// An APPC front end: the conversation is allocated in the first-call test
// of its access section, and the close request is tested after that
// sentence, so that a "C" leaves the section on any call.
TEST(AppcConversation, CloseTestFollowsTheOpenSentence) {
  TempDir dir;
  const std::vector<std::string> lines = generated(dir, "../designs/appc-conversation", "ABXAP", {});
  const std::vector<std::string> statements = sectionStatements(lines, "G-ACC-APPC-ABGPC");
  const auto open = std::find(statements.begin(), statements.end(), "IF ABJPC-OPEN-SW NOT = '1'");
  const auto close = std::find(open, statements.end(), "IF ABJPC-OP-CODE = 'C'");
  ASSERT_NE(close, statements.end());
  const auto allocate = std::find(open, close, "CALL 'CMALLC' USING");
  ASSERT_NE(allocate, close) << "the conversation is not allocated in the first-call test";
  // The first-call sentence ends before the close test.
  EXPECT_TRUE(std::any_of(allocate, close, [](const std::string& s) { return s.back() == '.'; }));
}

// The display routine of that program opens the display file (not the
// conversation) at the first display and writes every display.
TEST(AppcConversation, DisplayRoutineOpensTheDisplayFile) {
  TempDir dir;
  const std::vector<std::string> lines = generated(dir, "../designs/appc-conversation", "ABXAP", {});
  const std::vector<std::string> statements = sectionStatements(lines, "X1-DISPLAY");
  ASSERT_FALSE(statements.empty());
  EXPECT_TRUE(std::none_of(statements.begin(), statements.end(),
                           [](const std::string& s) { return s.find("CALL 'CM") != std::string::npos; }));
  const auto first = std::find(statements.begin(), statements.end(), "IF JLKXX-OPEN-SW NOT = '1'");
  const auto open = std::find(first, statements.end(), "OPEN OUTPUT JLKXX.");
  ASSERT_NE(open, statements.end());
  EXPECT_EQ(*(open + 1), "WRITE JLKXX-R FROM XX-DISPLAY-ALL");
  EXPECT_EQ(std::count_if(first, open, [](const std::string& s) { return s.back() == '.'; }), 0)
      << "the open does not end the first-display test";
}

// The IDMS access section under the site library: each access entry is
// one sentence, closed by its status test, so the next entry's test and
// the section's -900 paragraph stand at sentence level.
TEST(IdmsAccessSection, EveryEntryEndsItsSentence) {
  for (const char* design : {"../designs/idms-batch", "../designs/idms-batch-areas"}) {
    TempDir dir;
    const std::vector<std::string> lines = generated(dir, design, "ABXID", {});
    const std::vector<std::string> statements = sectionStatements(lines, "G-ACC-ABLCU");
    int entries = 0;
    for (std::size_t n = 1; n < statements.size(); ++n) {
      const std::string& s = statements[n];
      if (s.rfind("IF DMSXX-ROUTINE = ", 0) != 0 && s != "G-ACC-ABLCU-900.") continue;
      entries += s != "G-ACC-ABLCU-900.";
      EXPECT_EQ(statements[n - 1].back(), '.') << design << ": " << s << " follows " << statements[n - 1];
    }
    EXPECT_EQ(entries, 2) << design;
  }
}

// The procedure names a program defines: sections and paragraphs begin in
// area A (column 8) and end with a period.
std::set<std::string> procedureNames(const std::vector<std::string>& lines) {
  std::set<std::string> names;
  bool procedure = false;
  for (const std::string& l : lines) {
    if (l.rfind(" PROCEDURE DIVISION", 0) == 0) procedure = true;
    if (!procedure || l.size() < 2 || l[0] != ' ' || l[1] == ' ' || l[1] == '*') continue;
    const std::string text = trimmed(l);
    const std::string name = text.substr(0, text.find_first_of(" ."));
    names.insert(name);
  }
  return names;
}

// Every PERFORM of the program names a section or paragraph it writes,
// and each panel gets its clear, reset and clear-occurs sections once.
TEST(IspfDialogWithPanel, EveryPerformedSectionIsWritten) {
  TempDir dir;
  const std::vector<std::string> lines = generated(dir, "seams/ispf-panel", "ABXIS", {});
  ASSERT_FALSE(lines.empty());
  const std::set<std::string> names = procedureNames(lines);
  std::vector<std::string> missing;
  bool performsReset = false;
  for (const std::string& l : lines) {
    const std::string text = trimmed(l);
    if (text.rfind("PERFORM ", 0) != 0) continue;
    std::string target = text.substr(8);
    target = target.substr(0, target.find_first_of(" ."));
    performsReset = performsReset || target == "G-RESET-ABCPN";
    if (!names.contains(target)) missing.push_back(target);
  }
  EXPECT_TRUE(performsReset);
  std::string all;
  for (const std::string& m : missing) all += " " + m;
  EXPECT_TRUE(missing.empty()) << "performed, not written:" << all;
  for (const char* header : {" G-CLEAR-ABCPN SECTION.", " G-RESET-ABCPN SECTION.", " G-CLEAR-OCCURS-ABCPN SECTION."})
    EXPECT_EQ(std::count(lines.begin(), lines.end(), header), 1) << header;
}

}  // namespace
}  // namespace vrx::test
