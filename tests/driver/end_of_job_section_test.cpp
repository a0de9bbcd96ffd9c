// The generated end-of-job section: its requests (section head, batch end
// message, abend members), the lines the driver puts itself (CICS return
// guard, XCTL or RETURN, IDMS FINISH and ROLLBACK, GOBACK) and the closes
// of files and conversations by access kind.
#include "tests/driver/procedure_fixture.h"

namespace vrx::test {
namespace {

// Builds the expected text of a two-operand request: the first part is padded to 32 characters, so
// the second starts in column 33.
std::string req(std::string_view a, std::string_view b) { return padded(a, 32) + std::string(b); }

// Base for the tests that need to change the driver's records early in the run. A test sets its
// switches and hook first, then calls program() to supply the card and header record, and
// runDriver() last, because the hook fires only from within the run.
class EndOfJobSectionTest : public ProcedureTest {
 protected:
  EndOfJobSectionTest() {
    // The lambda reads tpProgram and atStart when VKR1 is called, not when the fixture is built,
    // so a test may set both in its body. The TP switch is set first, so atStart already sees it
    // and can override it.
    onCall["VKR1"] = [this](const GenLinkage& l) {
      if (tpProgram) l.set(TP_PROGRAM_SW, 'X');
      if (atStart) atStart(l);
    };
  }
  // The same name goes on the control card and on the A1 record, so the two cannot disagree.
  void program(std::string_view name = "ABXPR") {
    firstCard(name);
    design('M', name, "A1", 0, "A PROGRAM");
  }
  std::function<void(const GenLinkage&)> atStart;
};

TEST_F(EndOfJobSectionTest, BatchProgramRequestsInOrder) {
  program();
  runDriver();
  // The slice starts with the section head and stops before the VKT9 request, which is why VKT9 is
  // missing from the expected list.
  const auto eoj = slice("SCZ1-EOJ", "VKT9");
  // YES-OPTION-1 "Y" (its default): the display set is closed
  EXPECT_EQ(texts(eoj), (std::vector<std::string>{"SCZ1-EOJ", "VKX8 XC900", "DS!ABXPR - EOJ!", "ES",
                                                  req("IFJLKXX-OPEN-SW", "= !1!"), "VKWBX", "NZWNAME-ABORT",
                                                  "VKX7 XP915", "PG999"}));
  // The text comparison above ignores sentence ends, so the period after the display is checked on
  // the request itself.
  const auto eojMessage = std::find(eoj.begin(), eoj.end(), "DS!ABXPR - EOJ!");
  ASSERT_NE(eojMessage, eoj.end());
  EXPECT_EQ(eojMessage->sentenceEnd, '.');
  EXPECT_EQ(of("VKT9").size(), 3u) << "main line, end of the statements, closing call";
  EXPECT_EQ(count(sourceTexts(), "GOBACK."), 1);
}

// One row of the abend table: how many of the four parameters hold a value, counted from the
// first, and the one member that must then be requested.
struct AbendCase {
  int filled;
  std::string member;
};

class AbendMemberTest : public EndOfJobSectionTest, public testing::WithParamInterface<AbendCase> {};

TEST_P(AbendMemberTest, MemberByTheAbendParameters) {
  const int filled = GetParam().filled;
  atStart = [filled](const GenLinkage& l) {
    const Field parms[] = {ABND1_VALUE, ABND2_VALUE, ABND3_VALUE, ABND4_VALUE};
    // Fills the parameters from the front without gaps. With filled = 2, ABND1_VALUE gets PARM-1
    // and ABND2_VALUE gets PARM-2, and XP917 is expected: the member number is 915 plus the count.
    for (int n = 0; n < filled; ++n) l.set(parms[n], "PARM-" + std::to_string(n + 1));
  };
  program();
  runDriver();
  // Collects every member whose name starts with XP91 instead of searching for the expected one,
  // so a second abend member in the same run also fails the test. XC900 is left out by the prefix.
  std::vector<std::string> abend;
  for (const std::string& m : members())
    if (m.rfind("XP91", 0) == 0) abend.push_back(m);
  EXPECT_EQ(abend, std::vector<std::string>{GetParam().member});
}

INSTANTIATE_TEST_SUITE_P(Parameters, AbendMemberTest,
                         testing::Values(AbendCase{0, "XP915"}, AbendCase{1, "XP916"}, AbendCase{2, "XP917"},
                                         AbendCase{3, "XP918"}, AbendCase{4, "XP919"}));

TEST_F(EndOfJobSectionTest, AbendOptionDInATpProgram) {
  tpProgram = true;
  program();
  card("PIMS.");
  // The option is set from the hook because the driver's records are reached only during the run.
  atStart = [](const GenLinkage& l) { l.set(ABEND_OPTION, "D"); };
  runDriver();
  const auto all = statements();
  EXPECT_EQ(count(all, "9XMOVE ZEROS TO COUNT1"), 1);
  EXPECT_EQ(count(all, "9XDIVIDE COUNT1 INTO COUNT2."), 1);
  // the abort test's sentence ends after the DIVIDE, not after the MOVE
  const auto calls = of("VKVXY");
  // Looks at VKVXY requests only, so std::next gives the following statement request even if
  // another program was called between the two.
  const auto move = std::find(calls.begin(), calls.end(), "9XMOVE ZEROS TO COUNT1");
  ASSERT_NE(move, calls.end());
  ASSERT_NE(std::next(move), calls.end());
  EXPECT_NE(move->sentenceEnd, '.');
  EXPECT_EQ(std::next(move)->statement, "9XDIVIDE COUNT1 INTO COUNT2.");
  EXPECT_EQ(std::next(move)->sentenceEnd, '.');
  EXPECT_EQ(count(all, "NZWNAME-ABORT"), 1);
  // Compares the whole member list, so any of XP915 to XP919 turning up beside XP910 would fail.
  EXPECT_EQ(members(), (std::vector<std::string>{"XC900", "XP910"})) << "no abend member";
}

// One CICS ending: whether the design has a B6 record and a W2 record, and the consecutive source
// lines expected. The first of those lines also serves as the search key for finding the place in
// the source.
struct CicsCase {
  bool b6, w2;
  std::vector<std::string> lines;  // from the end-of-job section head on, without leading blanks
};

class CicsEndTest : public EndOfJobSectionTest, public testing::WithParamInterface<CicsCase> {};

TEST_P(CicsEndTest, ReturnGuardAndTransferOfControl) {
  const CicsCase& c = GetParam();
  tpProgram = true;
  program();
  card("PCICS.");
  if (c.b6) design('M', "ABXPR", "B6", 0, "A MAP");
  // The text of this record must come back as the program name in the XCTL command, PROGRAM
  // ('NEXTPGM').
  if (c.w2) design('M', "ABXPR", "W2", 0, "NEXTPGM");
  runDriver();
  const auto all = sourceTexts();
  auto from = std::find(all.begin(), all.end(), c.lines.front());
  ASSERT_NE(from, all.end()) << c.lines.front();
  EXPECT_EQ(std::vector<std::string>(from, std::min(from + c.lines.size(), all.end())), c.lines);
  // Counted over the whole source: with the B6 record there is one GOBACK in the guard and one at
  // the end, without it only the last.
  EXPECT_EQ(count(all, "GOBACK."), c.b6 ? 2 : 1);
  EXPECT_EQ(members(), (std::vector<std::string>{"XC900", "XP900"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cics, CicsEndTest,
    testing::Values(CicsCase{true,
                             true,
                             {"IF ABWPR-WHEN-TO-GOBACK NOT = SPACES", "AND ABWPR-ABORT = ZEROES", "GOBACK.",
                              "EXEC CICS XCTL", "PROGRAM  ('NEXTPGM')", "END-EXEC.", "GOBACK."}},
                    CicsCase{false, false, {"EXEC CICS RETURN", "END-EXEC.", "GOBACK."}}));

TEST_F(EndOfJobSectionTest, IdmsAbortChecksWithTheNormalisedDatabaseWord) {
  program();
  card("FIDMS");  // the option step adds the period
  atStart = [](const GenLinkage& l) { l.set(IDMS_RECORD_SW, 'X'); };
  runDriver();
  const auto all = sourceTexts();
  auto finish = std::find(all.begin(), all.end(), "FINISH");
  ASSERT_NE(finish, all.end());
  // The two rollback forms are counted apart, as whole lines, so one cannot stand in for the
  // other.
  EXPECT_EQ(count(all, "ROLLBACK CONTINUE"), 1);
  EXPECT_EQ(count(all, "ROLLBACK."), 1);
  const auto reqs = statements();
  const auto iz = std::find(reqs.begin(), reqs.end(), "IZWNAME-ABORT");
  ASSERT_NE(iz, reqs.end());
  // Takes seven consecutive requests from the abort test on, so a request slipped in between or a
  // changed order fails, not just a missing one.
  EXPECT_EQ(std::vector<std::string>(iz, iz + 7),
            (std::vector<std::string>{"IZWNAME-ABORT", "EL", req("IFWNAME-ABORT", "LT5"), "MZWNAME-ABORT",
                                      "EL", "ES", "ES"}));
}

TEST_F(EndOfJobSectionTest, ClosesByAccessKind) {
  program();
  design('M', "ABXPR", "A2", 0, "ABXCV-CONVERSATION");
  // The text starts with a blank, and no VKRGX request is expected for it: the one after VKV1
  // already belongs to ABXSQ.
  design('M', "ABXPR", "A2", 1, " A SPARE RECORD");
  design('M', "ABXPR", "B2", 0, "ABXSQ-OUTPUT");
  design('M', "ABXPR", "B2", 1, "ABXAP-APPC-OUTPUT");
  design('M', "ABXPR", "B2", 2, "ABXTB-TABLE");
  design('M', "ABXPR", "C2", 0, "ABXVS-UPDATE");
  // VKRGX leaves the attributes of the file record in hand.
  const std::map<std::string, std::string> kinds = {
      {"ABXCV", "EHLLAPI"}, {"ABXSQ", "SEQ"}, {"ABXAP", "APPC"}, {"ABXTB", "TABLE"}, {"ABXVS", "VS"}};
  // Plays the part of VKRGX: the first five characters of the record text select the access kind.
  // Texts not in the map leave the driver's records untouched.
  effect = [&](const std::string& program, const GenLinkage& l) {
    if (program != "VKRGX") return;
    const auto it = kinds.find(std::string(l.text(JLGAB_TEXT).substr(0, 5)));
    if (it == kinds.end()) return;
    l.set(ACCESS_KIND, it->second);
    // The first two letters of the kind make the prefixes distinct, so each close shows which file
    // it is for. SEQ gives ABGSE and ABJSE, hence the expected DOG-WRITE / ABJSE; EHLLAPI gives
    // ABGEH, hence USING ABGEHC in the last check.
    const std::string tag = it->second.substr(0, 2);
    l.set(GNAME_PREFIX, "ABG" + tag);
    l.set(JNAME_PREFIX, "ABJ" + tag);
  };
  runDriver();
  std::vector<std::string> got;
  // The slice begins at the first open-switch test, after the VKRGX call for ABXCV, so only four
  // of the five calls appear. Requests to VKVXY are shown by statement, with the target added for
  // the DOG- ones, and the others by program name.
  for (const Request& r : slice(req("IFJNAME-OPEN-SW", "= !1!"), "VKX7"))
    got.push_back(r.program != "VKVXY"                ? r.program
                  : r.statement.rfind("DOG-", 0) == 0 ? r.statement + " / " + r.target
                                                      : r.statement);
  // The write names the J prefix as its target, while the DOG-ACC forms name the G prefix. The
  // APPC close has no open-switch test before it, unlike the SEQ and VS closes.
  const std::vector<std::string> expected = {req("IFJNAME-OPEN-SW", "= !1!"),
                                             "VKT1A",
                                             "VKV1",  // EHLLAPI input: disconnect
                                             "VKRGX",
                                             req("IFJNAME-OPEN-SW", "= !1!"),
                                             req("M !C!", "JNAME-OP-CODE"),  // SEQ output
                                             "DOG-WRITE / ABJSE",
                                             "ES",
                                             "VKRGX",
                                             req("M !C!", "JNAME-OP-CODE"),
                                             "DOG-ACC-APPC / ABGAP",
                                             "ES",     // APPC output
                                             "VKRGX",  // TABLE: passed over
                                             "VKRGX",
                                             req("IFJNAME-OPEN-SW", "= !1!"),
                                             req("M !C!", "JNAME-OP-CODE"),  // VS update
                                             "DOG-ACC / ABGVS",
                                             "ES",
                                             "DS!ABXPR - EOJ!",
                                             "ES",
                                             req("IFJLKXX-OPEN-SW", "= !1!"),
                                             "VKWBX",
                                             "NZWNAME-ABORT"};
  EXPECT_EQ(got, expected);
  // The disconnect's CALL does not show in the request list above, so it is looked for in the
  // source lines.
  EXPECT_EQ(count(sourceTexts(), "CALL 'EHLRTN' USING ABGEHC."), 1);
}

// A conversation close through the real MOVE generator: the quoted action
// code goes to the conversation's own action-code item, inside the
// open-switch sentence that the routine's CALL ends.
struct ConversationCase {
  std::string kind, routine;
};

class ConversationCloseTest : public ProcedureTest, public testing::WithParamInterface<ConversationCase> {
 protected:
  // Derives from ProcedureTest directly, so there is no VKR1 hook and no program() helper here;
  // the test writes its own card and header record.
  ConversationCloseTest() : ProcedureTest(/*realMoves=*/true) {}
};

TEST_P(ConversationCloseTest, DisconnectMovesTheQuotedCodeAndCallsTheRoutine) {
  const ConversationCase& c = GetParam();
  firstCard("ABXPR");
  design('M', "ABXPR", "A1", 0, "A PROGRAM");
  design('M', "ABXPR", "A2", 0, "ABXCV-CONVERSATION");
  effect = [&](const std::string& program, const GenLinkage& l) {
    // Answers for the conversation's record alone; other calls leave the kind and prefixes alone.
    if (program != "VKRGX" || l.text(JLGAB_TEXT).substr(0, 5) != "ABXCV") return;
    l.set(ACCESS_KIND, c.kind);
    l.set(GNAME_PREFIX, "ABGCV");
    l.set(JNAME_PREFIX, "ABJCV");
  };
  runDriver();
  const auto all = sourceTexts();
  const auto move = std::find(all.begin(), all.end(), "MOVE 'FR' TO ABJCV-ACTION-CODE");
  ASSERT_NE(move, all.end());
  ASSERT_NE(move + 1, all.end());
  // The operand is the G prefix ABGCV followed by C, the same for each kind; only the routine name
  // changes. The closing period matters, since the MOVE line before it has none.
  EXPECT_EQ(*(move + 1), "CALL '" + c.routine + "' USING ABGCVC.");
}

INSTANTIATE_TEST_SUITE_P(Kinds, ConversationCloseTest,
                         testing::Values(ConversationCase{"CPI-C", "CPICRT"}, ConversationCase{"EHLLAPI", "EHLRTN"},
                                         ConversationCase{"NPIPE", "NMPRTN"}));

TEST_F(EndOfJobSectionTest, CicsProgramClosesOnlyItsDatabases) {
  tpProgram = true;
  program();
  card("PCICS.");
  design('M', "ABXPR", "A2", 0, "ABXSQ-INPUT");
  design('M', "ABXPR", "A2", 1, "ABXDB-DATABASE");
  effect = [](const std::string& program, const GenLinkage& l) {
    if (program != "VKRGX") return;
    const std::string_view file = l.text(JLGAB_TEXT).substr(0, 5);
    // Any other record gets an empty kind, so the kind of the file before it does not linger in
    // the driver's records.
    l.set(ACCESS_KIND, file == "ABXDB" ? "DB" : file == "ABXSQ" ? "SEQ" : "");
    l.set(GNAME_PREFIX, "ABGDB");
  };
  runDriver();
  std::vector<std::string> got;
  for (const Request& r : slice("SCZ1-EOJ", "VKX7"))
    got.push_back(r.program == "VKVXY" ? r.statement : r.program);
  // Compares from the first open-switch test to the end of the slice, so nothing may follow the
  // database's close. Its close carries a second switch test, NDDMSXX-OPEN-SW, which the SEQ and
  // VS closes do not have.
  const auto at = std::find(got.begin(), got.end(), req("IFJNAME-OPEN-SW", "= !1!"));
  ASSERT_NE(at, got.end());
  EXPECT_EQ(std::vector<std::string>(at, got.end()),
            (std::vector<std::string>{req("IFJNAME-OPEN-SW", "= !1!"), req("NDDMSXX-OPEN-SW", "= !1!"),
                                      req("M !C!", "JNAME-OP-CODE"), "DOG-ACC", "ES"}))
      << "the sequential input gets no close in a CICS program";
}

TEST_F(EndOfJobSectionTest, IspfTpProgramHasNoFileCloses) {
  tpProgram = true;
  program();
  card("PISPF.");
  design('M', "ABXPR", "A2", 0, "ABXSQ-INPUT");
  effect = [](const std::string& program, const GenLinkage& l) {
    // Every file record is reported as sequential, so the missing close comes from the program
    // type and not from an unknown access kind.
    if (program == "VKRGX") l.set(ACCESS_KIND, "SEQ");
  };
  runDriver();
  // Uses all statements of the run, not a slice, so a DOG-READ anywhere in the program would be
  // counted.
  const auto all = statements();
  EXPECT_EQ(count(all, "DOG-READ"), 0);
  EXPECT_EQ(count(all, req("M WNAME-WHAT-TO-PASS", "DFHCOMMAREA")), 1);
  EXPECT_EQ(members(), (std::vector<std::string>{"XC900", "XP792"}));
}

}  // namespace
}  // namespace vrx::test
