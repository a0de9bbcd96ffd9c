// The frame driver's procedure prologues: the overhead section, the
// TP-monitor prologue and the IMS prologue with the mainline calls, as the
// statement requests handed to VKVXY, the blocks and the lines put.
#include <memory>

#include "common/design_key.h"
#include "frame/skeleton/vkrcx.h"
#include "tests/frame/frame_fixture.h"

namespace vrx::test {
namespace {

// Runs steps of VKRCX with the programs it calls replaced by recorders, so a test compares the
// order of the calls and not the generated source. The design reads all report a missing record,
// which leaves the option fields set by the test to steer the steps.
class Prologue : public FrameTest {
 protected:
  // The steps with the writers recorded: "VKVXY <code> <op1> [-> op2]",
  // "VKX7 <block>", "PUT <line>" for VKIO PJLGAZ.
  std::vector<std::string> run(const std::function<void(VKRCX&)>& steps) {
    // The design is written before any step runs, so a test has to set it up before it calls run.
    design.write(lk());
    std::vector<std::string> out;
    std::vector<std::unique_ptr<StandIn>> standIns;
    // These programs are recorded by name and do nothing else; for VKX7 and VKX8 the block name is
    // added, as it tells one call from another.
    for (const char* name : {"VKX7", "VKX8", "VKT1A", "VKT1B", "VKT9", "VKVAX", "VKVPX", "VKRK4", "VKRJX"})
      standIns.push_back(std::make_unique<StandIn>(name, [&out, name](Params p) {
        GenLinkage l(p);
        std::string s = name;
        if (s == "VKX7" || s == "VKX8") s += " " + std::string(trimRight(l.text(MEMBER_NAME)));
        out.push_back(s);
        return int16_t{0};
      }));
    // The statement generator takes the sentence-end mark with the
    // statement.
    StandIn vkvxy("VKVXY", [&out](Params p) {
      GenLinkage l(p);
      const std::string_view line = l.text(STATEMENT_LINE);
      std::string s = "VKVXY ";
      // A 9X line carries free text and is kept whole. Cut at 32, "9XACCEPT ABWPR-ACCEPT-DATE FROM
      // DATE." would lose its DATE. to a second operand.
      if (line.starts_with("9X")) {
        s += trimRight(line);
      } else {
        // A two-character code and a first operand of 30 fill positions 0 to 31, and the second
        // operand starts at 32. "M " with WNAME-TRANSID and WNAME-WHERE-TO-GO is recorded as "M
        // WNAME-TRANSID -> WNAME-WHERE-TO-GO".
        s += trimRight(line.substr(0, 32));
        if (!isBlank(line.substr(32))) s += " -> " + std::string(trimRight(line.substr(32)));
      }
      // The mark is read before it is cleared. Left in place, it would add a period to the
      // statements that follow as well.
      if (l.is(SENTENCE_END, ".")) s += " .";
      l.set(SENTENCE_END, ' ');
      out.push_back(s);
      return int16_t{0};
    });
    StandIn vkio("VKIO", [this](Params p) {
      GenLinkage l(p);
      // Lines put go to putLines and not to the returned list, so their order among the statements
      // is not recorded.
      if (l.is(FUNCTION_CODE, "PJLGAZ")) putLines.push_back(std::string(trimRight(l.text(TEMPLATE_LINE))));
      l.set(JLGAD_FOUND_SW, 'X');  // no design record
      l.set(JLGAB_FOUND_SW, 'X');
      return int16_t{0};
    });
    // The steps are called on the program object itself, inside perform, which gives them the
    // test's records to work on.
    VKRCX& p = program<VKRCX>("VKRCX");
    p.perform(records.params(), [&p, &steps] { steps(p); });
    return out;
  }
  // The common starting point: the monitor is CICS, but TP_PROGRAM_SW stays off, so the program
  // counts as batch until a test sets that switch. Tests that change one of these options do so
  // after this call, which would otherwise overwrite it.
  void batch() {
    lk().set(BEGIN_STORAGE_OPTION, "N");
    lk().set(TP_MONITOR_OPTION, "CICS.");
    lk().set(SYSTEM_OPTION, "OS.");
    lk().set(DATABASE_OPTION, "NONE.");
    lk().set(JLKXX_CALL_COPY, "N");  // DISPLAY-H-OPTION
  }
  std::vector<std::string> putLines;
};

TEST_F(Prologue, BatchOverheadAndInitializeSections) {
  batch();
  lk().set(DATE_EDIT_SW, 'X');
  lk().set(DIALECT_OPTION, "COBOL-II.");
  // Both steps run in one perform, so the list shows the overhead statements and the prologue
  // statements in the order they come.
  const std::vector<std::string> got = run([](VKRCX& p) {
    p.overheadSection();
    p.tpMonitorPrologue();
  });
  const std::vector<std::string> expected = {"VKVXY SCB0-OVERHEAD",
                                             "VKVXY DOB0-INITIALIZE.",
                                             "VKVXY SCB0-INITIALIZE",
                                             "VKX8 XC120",
                                             "VKVXY 9XACCEPT ABWPR-ACCEPT-DATE FROM DATE.",
                                             "VKVXY M WNAME-ACCEPT-DATE-MO -> WNAME-ACCEPT-DATE-N-MO",
                                             "VKVXY M WNAME-ACCEPT-DATE-DY -> WNAME-ACCEPT-DATE-N-DY",
                                             "VKVXY M WNAME-ACCEPT-DATE-YR -> WNAME-ACCEPT-DATE-N-YR"};
  EXPECT_EQ(got, expected);
  // The date switch once, at the head of the overhead section.
  EXPECT_EQ(putLines, (std::vector<std::string>{"MOVE !1! TO TBTXX-SUB-DATE-NON-CREL-SW."}));
  EXPECT_EQ(lk().text(SENTENCE_END), ".");
}

TEST_F(Prologue, CompileStampOnlyWithItsOption) {
  for (const char* option : {"Y", "N"}) {
    // Clears what the round before left in the records; it has to come before the options are set,
    // or it would wipe them.
    initialRecords();
    batch();
    lk().set(BEGIN_STORAGE_OPTION, "Y");
    // Overrides the N that batch() has just set, so it must follow that call.
    lk().set(JLKXX_CALL_COPY, option);
    const std::vector<std::string> got = run([](VKRCX& p) { p.overheadSection(); });
    // The searched text includes the period, so the DISPLAY statement counts only when it also
    // closes its sentence.
    const bool display = std::find(got.begin(), got.end(), "VKVXY DSXX-DISPLAY-H .") != got.end();
    EXPECT_EQ(display, std::string_view(option) == "Y") << option;
  }
}

TEST_F(Prologue, MainlineCallsWithAndWithoutTheRsOption) {
  for (bool rs : {true, false}) {
    initialRecords();
    batch();
    // Left blank in the second round, where initialRecords has reset it.
    if (rs) lk().set(WS_COPY_SW, 'X');  // RS-OPTION-SW
    std::vector<std::string> got = run([](VKRCX& p) { p.imsPrologueAndMainline(); });
    // The sentence ends ("ES" after each closed statement) are the
    // statement generator's; the order of the statements is checked.
    std::erase(got, "VKVXY ES");
    // The switch changes the order as well as the number of calls: with it DOZ1-EOJ comes before
    // DOM1-MAINLINE, without it after. VKT9 closes both lists.
    const std::vector<std::string> expected =
        rs ? std::vector<std::string>{"VKVXY PG020",        "VKVXY DOG-ACC-IMS-DC .", "VKVAX",
                                      "VKVXY DOZ1-EOJ",      "VKVPX",                  "VKVXY DOM1-MAINLINE .",
                                      "VKVXY DOX9-RESET-WS", "VKVXY GOB0-OVERHEAD-010 .", "VKT9"}
           : std::vector<std::string>{"VKVXY DOM1-MAINLINE .", "VKVXY DOZ1-EOJ", "VKT9"};
    EXPECT_EQ(got, expected) << (rs ? "RS" : "no RS");
  }
}

TEST_F(Prologue, TarvoStyleGetsTheFirstTimeBlockAndNoStyleStatements) {
  batch();
  // Turns the batch setting into an online one; with CICS as monitor the prologue then writes its
  // statements.
  lk().set(TP_PROGRAM_SW, 'X');
  lk().set(PROGRAM_STYLE, "TARVO");
  lk().set(VERB_COUNT_SW, "T");  // no XP740
  const std::vector<std::string> got = run([](VKRCX& p) { p.tpMonitorPrologue(); });
  // The period after the DFHCOMMAREA move ends the first IF with its else branch, so the EIBFN
  // test that follows is made on every path and not just when EIBCALEN is above zero.
  const std::vector<std::string> expected = {"VKVXY DOB1-ESTABLISH-ADDRESS",
                                             "VKT1A",
                                             "VKVXY M WNAME-TRANSID -> WNAME-WHERE-TO-GO",
                                             "VKVXY IFEIBCALEN -> EQZERO",
                                             "VKVXY M '1' -> WNAME-ITERATION-IND",
                                             "VKVXY EL",
                                             "VKVXY M DFHCOMMAREA -> WNAME-WHAT-TO-PASS .",
                                             "VKVXY IFEIBFN -> NELOW-VALUES",
                                             "VKVXY NDEIBFN -> NEDFHRETURNFN",
                                             "VKVXY M '1' -> WNAME-ITERATION-IND ."};
  EXPECT_EQ(got, expected);
}

TEST_F(Prologue, AnAppcProgramWithoutPrologueStopsAfterItsStyleBlock) {
  batch();
  lk().set(TP_PROGRAM_SW, 'X');
  lk().set(APPC_SW, 'X');
  lk().set(PROGRAM_STYLE, "NO");
  const std::vector<std::string> got = run([](VKRCX& p) { p.tpMonitorPrologue(); });
  // The exact list also proves what is absent: neither the first-time moves nor the EIBFN test
  // follow the block XP171.
  EXPECT_EQ(got, (std::vector<std::string>{"VKVXY DOB1-ESTABLISH-ADDRESS", "VKX7 XP171"}));
}

// The first-time moves of a blank style: CICS and ISPF programs declare
// WHEN-TO-LINK, TRANSID and WHERE-TO-GO; IMS programs and batch programs
// get none of them.
TEST_F(Prologue, FirstTimeMovesByTpMonitor) {
  struct Case {
    const char* tp;
    char online;
    bool moves;
  };
  // The first and last case differ in the online switch alone, the first and second in the monitor
  // alone, so both are seen to decide.
  const Case cases[] = {{"ISPF.", 'X', true}, {"IMS.", 'X', false}, {"ISPF.", ' ', false}};
  // The code takes two positions, so MX stands directly against its operand while M is followed by
  // a blank.
  const std::vector<std::string> moves = {"VKVXY MXWNAME-WHEN-TO-LINK", "VKVXY M WNAME-TRANSID -> WNAME-WHERE-TO-GO"};
  for (const Case& c : cases) {
    initialRecords();
    batch();
    // Replaces the CICS that batch() sets, so it comes after it.
    lk().set(TP_MONITOR_OPTION, c.tp);
    lk().set(TP_PROGRAM_SW, c.online);
    const std::vector<std::string> got = run([](VKRCX& p) { p.tpMonitorPrologue(); });
    EXPECT_EQ(got, c.moves ? moves : std::vector<std::string>{}) << c.tp << c.online;
  }
}

// The monitor option still says CICS here; the online switch being off is enough to keep the list
// empty.
TEST_F(Prologue, ABatchProgramGetsNoStyleStatements) {
  batch();
  const std::vector<std::string> got = run([](VKRCX& p) { p.tpMonitorPrologue(); });
  EXPECT_TRUE(got.empty());
}

}  // namespace
}  // namespace vrx::test

namespace vrx::test {
namespace {

// With the real VKIO: the queue-length moves of a CICS program in COBOL II
// and the value moves of a screen of the screen list.
class PrologueDesign : public FrameTest {
 protected:
  // Here just the statement generator and the comment writer are replaced. Statements come back
  // unsplit, the second operand still at position 32, and comments are marked with "* ". Design
  // reads go to the files written first, so the test's design records must exist before this call.
  std::vector<std::string> statements(const std::function<void(VKRCX&)>& steps) {
    design.write(lk());
    std::vector<std::string> out;
    StandIn vkvxy("VKVXY", [&out](Params p) {
      GenLinkage l(p);
      out.emplace_back(trimRight(l.text(STATEMENT_LINE)));
      return int16_t{0};
    });
    StandIn vkt1a("VKT1A", [&out](Params p) {
      GenLinkage l(p);
      // Index 1 is the second 62-character line of the comment.
      out.push_back("* " + std::string(trimRight(l.text(COMMENT_LINE.entry(1, 62)))));
      return int16_t{0};
    });
    VKRCX& p = program<VKRCX>("VKRCX");
    p.perform(records.params(), [&p, &steps] { steps(p); });
    return out;
  }
  std::vector<std::string> sourceTexts() {
    std::vector<std::string> out;
    for (const SourceLine& l : lines()) {
      const std::string text(trim(l.columns(7, 72)));
      if (!text.empty()) out.push_back(text);
    }
    return out;
  }
};

TEST_F(PrologueDesign, QueueLengthMovesOfLargeQueuesOnly) {
  lk().set(TP_MONITOR_OPTION, "CICS.");
  lk().set(TP_PROGRAM_SW, 'X');
  lk().set(DIALECT_OPTION, "COBOL-II.");
  lk().set(PROGRAM_STYLE, "SCRATCHPAD");  // no address perform
  // The A2 records list the files the walk goes through. The RB record has nothing to do with it
  // and serves to show that the walk keeps the caller's record.
  design.design('M', "ABXPR", "A2", 0, "ABQBIG");
  design.design('M', "ABXPR", "A2", 1, "ABQSML");
  design.design('M', "ABXPR", "A2", 2, "ABFIL");
  design.design('M', "ABXPR", "RB", 0, "CALLER'S RECORD");
  for (const char* file : {"ABQBIG", "ABQSML"}) design.design('K', file, "P1", 0, "QUEUE");
  // 12000 is over the limit of 9999 and gets a move; 09999 is just at it and gets none. ABFIL is
  // no queue and has no length record.
  design.design('K', "ABQBIG", "P5", 0, "12000");
  design.design('K', "ABQSML", "P5", 0, "09999");
  design.design('K', "ABFIL", "P1", 0, "VSAM");
  std::string current;
  const std::vector<std::string> got = statements([this, &current](VKRCX& p) {
    // The caller's record, read before the walk.
    setDesignKey(lk(), JLGAD_KEY, 'M', "ABXPR", "RB", 0);
    lk().set(JLGAD_START_SW, '1');
    vkio("GJLGAD");
    p.queueLengthMoves("A2");
    // Taken inside the step, right after the walk, so it shows the record the caller would go on
    // with.
    current = trimRight(lk().text(JLGAD_TEXT));
  });
  EXPECT_EQ(got, (std::vector<std::string>{"* PRIME QUEUE LENGTH OVER 9999"}));
  // The third letter of the file name becomes J: ABQBIG gives ABJBIG-LENGTH.
  EXPECT_EQ(sourceTexts(), (std::vector<std::string>{"MOVE +12000 TO ABJBIG-LENGTH."}));
  EXPECT_EQ(current, "CALLER'S RECORD");
}


TEST_F(PrologueDesign, ValueMovesOfTheNumericFieldsOfAListedScreen) {
  // ABCSL asks for long names.
  for (const char* screen : {"ABCSC", "ABCSL"}) {
    // A VA line belongs to the field line before it. AMOUNT is numeric with a value and gets a
    // move; COUNT is numeric without one, and TITLE has a value but is not numeric, so neither
    // gets any.
    design.design('G', screen, "X3", 0, "SCSCREEN");
    design.design('G', screen, "X3", 1, "05AMOUNT                        900500 ");
    design.design('G', screen, "X3", 2, "VA00100");
    design.design('G', screen, "X3", 3, "05COUNT                         900300 ");
    design.design('G', screen, "X3", 4, "05TITLE                         X010   ");
    design.design('G', screen, "X3", 5, "VAMR");
  }
  design.design('G', "ABCSL", "LN", 0, "YES");
  for (const char* screen : {"ABCSC", "ABCSL"}) {
    initialRecords();
    lk().set(CNAME_PREFIX, screen);
    // Puts the screen in the list. Without this entry no value move is written, as the next test
    // shows.
    lk().set(VALUE_UNIT_LIST.part(6, 5), screen);  // SCREEN-NAME-TABLE
    const std::vector<std::string> got = statements([](VKRCX& p) { p.screenCheck(); });
    const std::string target = std::string_view(screen) == "ABCSL" ? "A@@@@@" : "ABCSC-AMOUNT";
    // The code and the operand padded to 30 fill 32 positions, which puts the target where the
    // second operand starts.
    EXPECT_EQ(got, (std::vector<std::string>{"M " + padded("00100", 30) + target})) << screen;
    EXPECT_TRUE(lk().blank(W_QUALIFY_OFF_SW)) << "kept through the test";
  }
}

TEST_F(PrologueDesign, AScreenOutsideTheListGetsNoValueMove) {
  // The screen is current but its name is not put in VALUE_UNIT_LIST. The field and its value
  // would give a move otherwise, so the empty result comes from the list.
  lk().set(CNAME_PREFIX, "ABCSC");
  design.design('G', "ABCSC", "X3", 0, "SCABCSC");
  design.design('G', "ABCSC", "X3", 1, "05AMOUNT                        900500 ");
  design.design('G', "ABCSC", "X3", 2, "VA00100");
  EXPECT_TRUE(statements([](VKRCX& p) { p.screenCheck(); }).empty());
}

}  // namespace
}  // namespace vrx::test
