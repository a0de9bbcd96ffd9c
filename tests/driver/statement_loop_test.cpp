// The main-line head and the procedure statement loop: the requests the
// driver hands VKVXY, with the sentence end its look-ahead decides, skipped
// DO blocks, RT expansions (bounded at ten nested), the FROM line of an AK
// statement and the statement listing lines.
#include "tests/driver/procedure_fixture.h"

namespace vrx::test {
namespace {

std::string req(std::string_view a, std::string_view b) { return padded(a, 32) + std::string(b); }

class StatementLoopTest : public ProcedureTest {
 protected:
  void statementsOf(std::string_view owner, std::initializer_list<std::string> texts) {
    long long seq = 0;
    for (const std::string& t : texts) {
      design('M', owner, "X3", seq, t);
      seq += 10;
    }
  }
  // The loop's requests to VKVXY (statement and sentence end): from the
  // statement `first` up to the system routines that follow the loop.
  std::vector<std::pair<std::string, char>> loop(std::string_view first) {
    std::vector<std::pair<std::string, char>> out;
    for (const Request& r : slice(first, "VKSGX"))
      if (r.program == "VKVXY") out.emplace_back(r.statement, r.sentenceEnd);
    return out;
  }
  // Condition depth as a conditional statement generator keeps it.
  void conditionsOpenAtIf() {
    effect = [](const std::string& program, const GenLinkage& l) {
      if (program != "VKVXY") return;
      if (l.is(STATEMENT_CODE, "IF")) l.set(CONDITION_DEPTH, "01");
      if (l.is(STATEMENT_CODE, "ES")) l.set(CONDITION_DEPTH, "00");
    };
  }
};

struct MainLineCase {
  std::vector<std::string> kinds;
  bool displaySet;
  std::vector<std::string> requests;  // VKVXY requests before the first VKT9, "name target" for DOY-SORT
};

class MainLineTest : public StatementLoopTest, public testing::WithParamInterface<MainLineCase> {};

TEST_P(MainLineTest, RequestsBeforeTheFirstTranslatorCall) {
  const MainLineCase& c = GetParam();
  firstCard("ABXPR");
  design('M', "ABXPR", "A1", 0, "A PROGRAM");
  if (c.displaySet) design('M', "ABXPR", "D1", 0, "JLKXX");
  for (const std::string& k : c.kinds) design('M', "ABXPR", k, 0, "ABX" + k.substr(1) + "1-SORT");
  runDriver();
  std::vector<std::string> got;
  for (const Request& r : log) {
    if (r.program == "VKT9") break;
    if (r.program != "VKVXY") continue;
    got.push_back(r.statement == "DOY-SORT" ? r.statement + " " + r.target : r.statement);
  }
  EXPECT_EQ(got, c.requests);
}

INSTANTIATE_TEST_SUITE_P(Sorts, MainLineTest,
                         testing::Values(MainLineCase{{}, false, {}},
                                         MainLineCase{{"HB", "HK"},
                                                      false,
                                                      {"NZWNAME-ABORT", "XT", "ES", "DOY-SORT ABXB1-SORT",
                                                       "NZWNAME-ABORT", "XT", "ES", "DOY-SORT ABXK1-SORT"}},
                                         MainLineCase{{"H2", "HS"},
                                                      false,
                                                      {"SCM1-MAINLINE", "DOY-SORT ABX21-SORT",
                                                       "NZWNAME-ABORT", "XT", "ES", "DOY-SORT ABXS1-SORT"}},
                                         MainLineCase{{"H2"},
                                                      true,
                                                      {"SCM1-MAINLINE", req("IFXX-DISPLAY-OPEN-SW", "EQ!C!"),
                                                       "XT", "EL", req("M XX-DISPLAY-LINK", "XX-DISPLAY-ALL"),
                                                       "DOX1-DISPLAY", "ES"}}));

TEST_F(StatementLoopTest, SentenceEndsByTheLookAhead) {
  conditionsOpenAtIf();
  firstCard("ABXPR");
  statementsOf("ABXPR", {"IFA-FIELD", "M A B", "* A NOTE", "GOP1", "EL", "GOP2", "M C D", "PGP3"});
  runDriver();
  const auto got = loop("IFA-FIELD");
  const std::vector<std::pair<std::string, char>> expected = {
      {"IFA-FIELD", '.'},                 // no condition open yet
      {"M A B", ' '},                     // the comment is passed over: GO follows
      {"* A NOTE", ' '},                  // a comment keeps the end in force
      {"GOP1", ' '},                      // EL follows
      {"EL", ' '},        {"GOP2", '.'},  // a GO before anything but EL, EN, E-, EE, WN
      {"M C D", '.'},                     // PG follows
      {"PGP3", '.'},                      // the end of the group
      {"ES", '.'},                        // the open condition is closed
  };
  EXPECT_EQ(got, expected);
}

TEST_F(StatementLoopTest, SkippedBlockEndsAtItsMatchingEd) {
  effect = [](const std::string& program, const GenLinkage& l) {
    if (program == "VKVXY" && l.is(STATEMENT_CODE, "DW")) l.set(LOOP_RESTATED_MARK, "XX");
  };
  firstCard("ABXPR");
  // The second block has no ED: it runs to the end of the statements.
  statementsOf("ABXPR", {"DWLOOP-A", "M A B", "DIINNER", "M C D", "ED", "ED", "M E F", "DWLOOP-B", "M G H"});
  runDriver();
  std::vector<std::string> got;
  for (const auto& [s, end] : loop("DWLOOP-A")) got.push_back(s);
  EXPECT_EQ(got, (std::vector<std::string>{"DWLOOP-A", "M E F", "DWLOOP-B"}));
}

TEST_F(StatementLoopTest, RoutinesExpandInPlaceWithTheirListingLines) {
  firstCardListing("ABXPR");
  statementsOf("ABXPR", {"M A B", req("RTABXRT", "PART-TWO"), "M C D", "RTABXRT", "* NOT LISTED", "M E F"});
  statementsOf("ABXRT", {"M R1 X", "SCPART-ONE", "M R2 X", "SCPART-TWO", "M R3 X", "SCPART-THREE", "M R4 X"});
  runDriver();
  std::vector<std::string> got;
  for (const auto& [s, end] : loop("M A B")) got.push_back(s);
  EXPECT_EQ(got, (std::vector<std::string>{"M A B", "SCPART-TWO", "M R3 X", "M C D", "M R1 X", "* NOT LISTED",
                                           "M E F"}))
      << "a label starts at its section and ends before the next; no label: up to the first section";
  std::vector<std::string> listing;
  for (const std::string& line : source())
    if (line.rfind("* ", 0) == 0 && line.find("PART") != std::string::npos) listing.push_back(line);
  EXPECT_EQ(listing, (std::vector<std::string>{"* " + req("RTABXRT", "PART-TWO"), "* SCPART-TWO",
                                               "* SCPART-THREE", "* SCPART-ONE"}))
      << "each statement read, from column 7";
  EXPECT_EQ(count(source(), "* M A B"), 1);
  for (const std::string& line : source()) EXPECT_EQ(line.find("NOT LISTED"), std::string::npos) << line;
}

TEST_F(StatementLoopTest, RecursiveRoutineStopsAtTenNestedExpansions) {
  firstCard("ABXPR");
  statementsOf("ABXPR", {"RTABXRT", "M END"});
  statementsOf("ABXRT", {"M R X", "RTABXRT"});
  runDriver();
  const auto got = statements();
  EXPECT_EQ(count(got, "M R X"), GenerationRun::kIncludeCapacity);
  EXPECT_EQ(count(got, "M END"), 1) << "the run goes on after the refused expansion";
  EXPECT_EQ(messages, std::vector<std::string>{"RT ABXRT NOT EXPANDED - RT NESTED MORE THAN 10 DEEP"});
}

TEST_F(StatementLoopTest, FromLineOfAnAkStatement) {
  std::vector<std::string> fromNames;
  effect = [&](const std::string& program, const GenLinkage& l) {
    if (program == "VKVXY" && (l.is(STATEMENT_CODE, "AK") || l.is(STATEMENT_CODE, "SK")))
      fromNames.emplace_back(trimRight(l.text(FROM_NAME)));
  };
  firstCard("ABXPR");
  statementsOf("ABXPR", {"AKFIRST-KEY", "* A NOTE", "**", req("  FROM", "X-NAME"), "SKSECOND-KEY", "M A B",
                         req("  FROM", "Y-NAME")});
  runDriver();
  EXPECT_EQ(fromNames, (std::vector<std::string>{"X-NAME", ""})) << "only a FROM line after comment lines";
}

}  // namespace
}  // namespace vrx::test
