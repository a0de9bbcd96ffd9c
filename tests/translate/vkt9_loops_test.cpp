// The road of a DO loop: a paragraph closed with two counted loops owed
// (one nested in the other) gets a loop paragraph for each: its header,
// the loop control, the body with the nested loop performed and the SQL
// text passed over, the step and the jump back, and its EXIT paragraph.
// The design is the text-form fixture tests/fixtures/vkt9_do_road.
#include <algorithm>

#include "host/design_text.h"
#include "tests/translate/vkt9_fixture.h"

namespace vrx::test {
namespace {

using Lines = std::vector<std::pair<std::size_t, std::string>>;

class Vkt9Loops : public Vkt9Test {
 protected:
  Vkt9Loops() {
    const host::Outcome imported =
        host::importDesign(std::string(VRX_SOURCE_DIR) + "/tests/fixtures/vkt9_do_road", dir.path().string(),
                           host::generationWorkFiles());
    EXPECT_TRUE(imported.ok) << imported.message;
    lk().set(PATH_JLJAB, dir.file("JLJAB.FIL"));
    lk().set(PATH_JLJAT, dir.file("JLJAT.FIL"));
    lk().set(PATH_PRINT, dir.file("PRINT.LST"));
    lk().setNum(COMMENT_LINE_INDEX, 1);
    vkt9.onDispatch([this](const GenLinkage& l) {
      dispatched.push_back(std::string(trimRight(l.text(STATEMENT_LINE))));
      sentenceEnds.push_back(std::string(l.text(SENTENCE_END)));
    });
  }
  // Put a reader on a statement record of the paragraph, as the statement
  // loop leaves it.
  void position(const Field& key, const Field& startSw, std::string_view request, int sequence) {
    lk().set(key, designKeyOf('M', "ABXDO", "GB", sequence));
    lk().set(startSw, "1");
    ASSERT_EQ(vkio(request), 0);
    lk().set(startSw, "N");
  }
  // The paragraph B300-BODY of these records closed with one loop owed;
  // a MOVE of A opens a conditional block that stays open.
  void closeWithOneLoop(const std::vector<std::string>& records) {
    for (std::size_t i = 0; i < records.size(); ++i)
      design.design('M', "PROG3", "GB", static_cast<long long>(i), records[i]);
    writeDesign();
    effects["VKV1"] = [](const GenLinkage& l) {
      if (!l.is(BASE_NAME_BLOCK, "A")) return;  // not the loop control's moves
      l.set(CONDITION_DEPTH, "01");
      l.set(SENTENCE_END, " ");
    };
    lk().set(PARAGRAPH_OPEN, "1");
    lk().set(PARAGRAPH_NAME, "B300-BODY");
    lk().set(SECTION_SOURCE_KEY, designKeyOf('M', "PROG3", "GB", 0));
    lk().set(GENERATION_MODE, "X");
    lk().set(LOOP_COUNT, "01");
    lk().set(SENTENCE_END, ".");
    close();
  }
  std::vector<std::string> dispatched, sentenceEnds;
};

TEST_F(Vkt9Loops, TwoCountedLoopsGetTheirParagraphs) {
  position(JLGAB_KEY, JLGAB_START_SW, "GJLGAB", 14);
  position(JLGAD_KEY, JLGAD_START_SW, "GJLGAD", 13);
  const std::string abRecord(lk().text(JLGAB_RECORD_KEY)), abRequest(lk().text(JLGAB_KEY));
  const std::string adRecord(lk().text(JLGAD_RECORD_KEY)), adRequest(lk().text(JLGAD_KEY));
  lk().set(PARAGRAPH_OPEN, "1");
  lk().set(PARAGRAPH_NAME, "B100-COUNT");
  lk().set(SECTION_SOURCE_KEY, designKeyOf('M', "ABXDO", "GB", 0));
  lk().set(GENERATION_MODE, "X");
  lk().set(LOOP_COUNT, "02");
  lk().set(SENTENCE_END, ".");
  lk().set(RECORD_SOURCE_CODE, "D");
  close();

  auto loop = [](std::string_view variable, std::string_view limit, std::string_view step,
                 std::vector<std::string> body) {
    std::vector<std::string> s = {st("SC", "B100-COUNT"),
                                  st("M ", "1", variable),
                                  "PG110",
                                  "MSWNAME-4-SW",
                                  st("IF", variable, "GT" + std::string(limit)),
                                  st("- ", step, "IT"),
                                  "MXWNAME-4-SW",
                                  "ES",
                                  "IXWNAME-4-SW",
                                  // once the variable passed the limit the loop leaves
                                  "XT",
                                  "ES"};
    s.insert(s.end(), body.begin(), body.end());
    s.push_back(st("+ ", step, variable));
    s.push_back("GO110");
    return s;
  };
  // Loop 1: TO gives the limit; the nested loop is one DO of its paragraph,
  // its own statements (but for its ED) are passed over, and so is the SQL
  // text after XQ up to QQ.
  std::vector<std::string> expected = loop("LOOP-I", "MAX-I", "+1",
                                           {st("+ ", "1", "TOTAL"), st("DO", "B100-COUNT-02"), "ED",
                                            st("XQ", "SELECT COUNT(*)"), st("M ", "LOOP-I", "LAST-I")});
  // Loop 2: BY gives the step, the limit is the default.
  const std::vector<std::string> second = loop("LOOP-J", "WNAME-SUB1", "2", {st("+ ", "2", "TOTAL")});
  expected.insert(expected.end(), second.begin(), second.end());
  EXPECT_EQ(dispatched, expected);
  // the switch is cleared as the sentence's last statement
  const auto mx = std::find(dispatched.begin(), dispatched.end(), "MXWNAME-4-SW") - dispatched.begin();
  EXPECT_EQ(sentenceEnds[static_cast<std::size_t>(mx)], ".");

  // the SQL pass-through is written where it stood, its text read from
  // the records after it, and the return-code handling after it
  EXPECT_EQ(written(), (Lines{{8, "B100-COUNT-EXIT. EXIT."},
                              {8, "B100-COUNT-01 SECTION."},
                              {12, "EXEC SQL"},
                              {14, "INTO :TOTAL"},
                              {12, "END-EXEC"},
                              // the site library's block after every SQL text (XP632)
                              {16, "MOVE SQLCODE TO DMSXX-RETURN-CODE"},
                              {8, "B100-COUNT-01-EXIT. EXIT."},
                              {8, "B100-COUNT-02 SECTION."},
                              {8, "B100-COUNT-02-EXIT. EXIT."}}));
  EXPECT_EQ(programs(), (std::vector<std::string>{"VKTA", "VKT7",  "VKV1", "VKT7", "VKV1", "VKVAX", "VKV3",
                                                  "VKV1", "VKVAX", "VKV7", "VKV2", "VKV8", "VKT1A", "VKT1A", "VKV1", "VKV2", "VKV7",
                                                  "VKTA", "VKT7",  "VKV1", "VKT7", "VKV1", "VKVAX", "VKV3",
                                                  "VKV1", "VKVAX", "VKV7", "VKV2", "VKV2", "VKV7"}));
  EXPECT_EQ(callsOf("VKV8")[0].operand1, "B100-COUNT-02");
  EXPECT_EQ(callsOf("VKT7")[1].paragraphOperand, "110");

  // both readers are back where they were, the work is done
  EXPECT_EQ(lk().text(JLGAB_RECORD_KEY), abRecord);
  EXPECT_EQ(lk().text(JLGAB_KEY), abRequest);
  EXPECT_EQ(lk().text(JLGAD_RECORD_KEY), adRecord);
  EXPECT_EQ(lk().text(JLGAD_KEY), adRequest);
  EXPECT_EQ(lk().text(LOOP_COUNT), "00");
  EXPECT_EQ(lk().text(PARAGRAPH_NAME), padded("B100-COUNT", 30));
  EXPECT_TRUE(lk().blank(LOOP_GENERATION_BUSY));
  EXPECT_EQ(lk().text(PARAGRAPH_OPEN), "0");
}

TEST_F(Vkt9Loops, NoLoopParagraphsWithoutTheirConditions) {
  struct Case {
    const char* loopCount;
    const char* busy;
    const char* mode;
    const char* style;
    bool generated;
  };
  const Case cases[] = {{"00", " ", "X", " ", false},
                        {"02", "X", "X", " ", false},
                        {"02", " ", " ", " ", false},
                        {"01", " ", " ", "F", true}};  // the loop style asks for them
  for (const Case& c : cases) {
    position(JLGAB_KEY, JLGAB_START_SW, "GJLGAB", 14);
    lk().set(PARAGRAPH_OPEN, "1");
    lk().set(PARAGRAPH_NAME, "B100-COUNT");
    lk().set(SECTION_SOURCE_KEY, designKeyOf('M', "ABXDO", "GB", 0));
    lk().set(LOOP_COUNT, c.loopCount);
    lk().set(LOOP_GENERATION_BUSY, c.busy);
    lk().set(GENERATION_MODE, c.mode);
    lk().set(LOOP_STYLE_CODE, c.style);
    dispatched.clear();
    close();
    EXPECT_EQ(!dispatched.empty(), c.generated) << c.loopCount << c.busy << c.mode << c.style;
    if (!c.generated) {
      EXPECT_EQ(lk().text(LOOP_COUNT), c.loopCount);
    }
    lk().clear(LOOP_GENERATION_BUSY);
  }
}

// Loops designed here: a counted loop whose step has no sign known (a
// name), a DW loop with a continued condition, a DI loop.
TEST_F(Vkt9Loops, LoopKindsComposeTheirControlStatements) {
  const std::vector<std::string> records = {st("SC", "B200-LOOPS"),
                                            st("4 ", "LOOP-K", "START-K"),
                                            st("BY", "STEP-N"),
                                            st("TO", "LIMIT-K"),
                                            st("+ ", "1", "TOTAL"),
                                            "ED",
                                            st("DW", "FLAG-A", "EQ'Y'"),
                                            st("ND", "FLAG-B", "EQ'N'"),
                                            st("M ", "X", "Y"),
                                            "ED",
                                            st("DI", "SELECTOR"),
                                            st("M ", "P", "Q"),
                                            "ED"};
  for (std::size_t i = 0; i < records.size(); ++i)
    design.design('M', "PROG2", "GB", static_cast<long long>(i), records[i]);
  writeDesign();
  lk().set(JLGAB_KEY, designKeyOf('M', "PROG2", "GB", 12));
  lk().set(JLGAB_START_SW, "1");
  vkio("GJLGAB");
  lk().set(JLGAB_START_SW, "N");
  lk().set(PARAGRAPH_OPEN, "1");
  lk().set(PARAGRAPH_NAME, "B200-LOOPS");
  lk().set(SECTION_SOURCE_KEY, designKeyOf('M', "PROG2", "GB", 0));
  lk().set(GENERATION_MODE, "X");
  lk().set(LOOP_COUNT, "03");
  lk().set(DI_PENDING_COUNT, "00");
  lk().set(SENTENCE_END, ".");
  close();
  const std::vector<std::string> expected = {
      // counted, step of either sign: a test for each direction
      st("SC", "B200-LOOPS"), st("M ", "START-K", "LOOP-K"), "PG110", "MSWNAME-4-SW",
      st("IF", "STEP-N", "LTWNAME-ZERO"), st("IF", "LOOP-K", "LTLIMIT-K"), st("- ", "STEP-N", "IT"),
      "MXWNAME-4-SW", "ES", st("IF", "STEP-N", "GTWNAME-ZERO"), st("IF", "LOOP-K", "GTLIMIT-K"),
      st("- ", "STEP-N", "IT"), "MXWNAME-4-SW", "ES", "IXWNAME-4-SW", "XT", "ES", st("+ ", "1", "TOTAL"),
      st("+ ", "STEP-N", "LOOP-K"), "GO110",
      // DW: the condition and its continuation, out when it fails
      st("SC", "B200-LOOPS"), st("IF", "FLAG-A", "EQ'Y'"), st("ND", "FLAG-B", "EQ'N'"), "PS", "XT", "ES",
      st("M ", "X", "Y"), "GO010",
      // DI: the case selector, no jump back
      st("SC", "B200-LOOPS"), st("IF", "SELECTOR"), "PS", "XT", "ES", "M1WNAME-CASE-OF-SELECTOR",
      st("M ", "P", "Q")};
  EXPECT_EQ(dispatched, expected);
  EXPECT_EQ(lk().text(DI_PENDING_COUNT), "01");
  EXPECT_EQ(written(), (Lines{{8, "B200-LOOPS-EXIT. EXIT."},
                              {8, "B200-LOOPS-01 SECTION."},
                              {8, "B200-LOOPS-01-EXIT. EXIT."},
                              {8, "B200-LOOPS-02 SECTION."},
                              {12, "NEXT SENTENCE"},
                              {8, "B200-LOOPS-02-EXIT. EXIT."},
                              {8, "B200-LOOPS-03 SECTION."},
                              {12, "NEXT SENTENCE"},
                              {8, "B200-LOOPS-03-EXIT. EXIT."}}));
}

// Inside an open conditional block a body statement ends the sentence only
// before a paragraph, section or end (comment lines passed over); a GO TO
// does unless an ELSE or another scope word follows. Loops two deep are
// passed over whole.
TEST_F(Vkt9Loops, BodySentenceEndsAndLoopsTwoDeep) {
  const std::vector<std::string> records = {st("SC", "B300-BODY"),
                                            st("4 ", "LOOP-X"),
                                            st("M ", "A", "B"),
                                            st("+ ", "1", "C"),
                                            st("* ", "A COMMENT"),
                                            st("GO", "PARA-X"),
                                            "EL",
                                            st("GO", "PARA-Y"),
                                            st("DW", "FLAG-Q", "EQ'Y'"),
                                            st("4 ", "LOOP-Z"),
                                            st("M ", "Z1", "Z2"),
                                            "ED",
                                            st("+ ", "5", "W"),
                                            "ED",
                                            "ED",
                                            "ES"};
  closeWithOneLoop(records);
  std::vector<std::pair<std::string, std::string>> body;
  const std::size_t first = 11;  // after the header and the loop control with its way out
  for (std::size_t i = first; i + 2 < dispatched.size(); ++i)
    body.emplace_back(dispatched[i], sentenceEnds[i]);
  EXPECT_EQ(body, (std::vector<std::pair<std::string, std::string>>{{st("M ", "A", "B"), "."},
                                                                    {st("+ ", "1", "C"), " "},
                                                                    {st("* ", "A COMMENT"), " "},
                                                                    {st("GO", "PARA-X"), " "},
                                                                    {"EL", " "},
                                                                    {st("GO", "PARA-Y"), "."},
                                                                    {st("DO", "B300-BODY-02"), "."},
                                                                    {"ED", "."}}))
      << ::testing::PrintToString(dispatched);
  EXPECT_EQ(dispatched.back(), "GO110");
}

// A condition the body leaves open ends with the body's last statement:
// the loop end's step and jump back stand outside it.
TEST_F(Vkt9Loops, TheLastBodyStatementClosesAConditionLeftOpen) {
  const std::vector<std::string> records = {st("SC", "B300-BODY"), st("4 ", "LOOP-X"), st("M ", "A", "B"),
                                            st("+ ", "1", "C"),    "ED",                 "ES"};
  closeWithOneLoop(records);
  const auto at = std::find(dispatched.begin(), dispatched.end(), st("+ ", "1", "C"));
  ASSERT_NE(at, dispatched.end()) << ::testing::PrintToString(dispatched);
  EXPECT_EQ(sentenceEnds[static_cast<std::size_t>(at - dispatched.begin())], ".");
  EXPECT_EQ(dispatched.back(), "GO110");
}

// A TO or BY line of a counted loop that names nothing leaves the default
// limit or step in place and is reported: the test would have no operand.
TEST_F(Vkt9Loops, ACountedLoopLineWithoutItsOperandIsAForcedError) {
  const std::vector<std::string> records = {st("SC", "B300-BODY"), st("4 ", "LOOP-X"), "TO", "BY",
                                            st("+ ", "1", "C"),    "ED",                 "ES"};
  closeWithOneLoop(records);
  EXPECT_NE(std::find(dispatched.begin(), dispatched.end(), st("IF", "LOOP-X", "GTWNAME-SUB1")), dispatched.end())
      << ::testing::PrintToString(dispatched);
  EXPECT_NE(std::find(dispatched.begin(), dispatched.end(), st("- ", "+1", "IT")), dispatched.end());
  const Lines lines = written();
  for (std::string_view message : {"TO OF A COUNTED LOOP NAMES NO LIMIT", "BY OF A COUNTED LOOP NAMES NO STEP"})
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.second == message; }))
        << message << " in " << ::testing::PrintToString(lines);
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
}

}  // namespace
}  // namespace vrx::test
