// Decision table, trim, transaction state, PCB and date arithmetic: the
// statements each composes, translated in its place, and the stored blocks
// handed to the statement generator.
#include "tests/translate/vkt9_block.h"

namespace vrx::test {
namespace {

class Vkt9TableState : public Vkt9Block {
 protected:
  Vkt9TableState() {
    lk().set(CONDITION_DEPTH, "00");
    lk().set(SENTENCE_END, ".");
    lk().set(WNAME_PREFIX, "ABXPR");
    // The member name is trimmed but MISC_VALUE is kept at its full width, so a comparison with
    // the whole string also fixes the length of the value passed.
    standIns.push_back(std::make_unique<StandIn>("VKX7", [this](Params p) {
      GenLinkage l(p);
      blocks.push_back(std::string(trimRight(l.text(MEMBER_NAME))) + "|" + std::string(l.text(MISC_VALUE)));
      return int16_t{0};
    }));
    writeDesign();
  }
  // One entry for each VKX7 call, in call order, as name, bar, value; tests that compose no stored
  // block leave it empty.
  std::vector<std::string> blocks;
};

// Each case needs two dispatches in this order: the "TH" head leaves the field and the action in
// the translator's state, and the "TS" entry is then composed against them. The entry itself comes
// first in the composed list.
TEST_F(Vkt9TableState, EachEntryIsAnIfAndItsAction) {
  struct Case {
    std::string head, entry;
    std::vector<std::string> composed;
  };
  // With head "GO" the entry's 1 is compared as "= 1" and P100 becomes the operand of the GO. With
  // head "EQB" the entry's 5 joins the operator as "EQ5", and the B left over is the target to
  // which X is moved.
  const Case cases[] = {
      {st("TH", "A", "GO"), st("TS", "1", "P100"), {st("TS", "1", "P100"), st("IF", "A", "= 1"), st("GO", "P100")}},
      {st("TH", "A", "EQB"), st("TS", "5", "X"), {st("TS", "5", "X"), st("IF", "A", "EQ5"), st("M ", "X", "B")}},
      // a transfer entry writes nothing in a program without a TP monitor
      {st("TH", "A", "NT"), st("TS", "1", "TRN1"), {st("TS", "1", "TRN1")}},
  };
  for (const Case& c : cases) {
    dispatch(c.head);
    EXPECT_EQ(composed(c.entry), c.composed) << c.head;
  }
  // The action closes the sentence.
  const std::vector<TranslatorCall> moves = callsOf("VKV1");
  // The calls pile up over the three cases, so one VKV1 in the whole run means that the second
  // case alone makes a move.
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].sentenceEnd, ".");
  EXPECT_EQ(moves[0].operand1, "X");
  EXPECT_EQ(moves[0].operand2, "B");
}

// The value goes out to the work field, a DOX9 paragraph works on it there, and it is moved back.
// With one operand it returns to its source, as A does for "TZ" and "TN"; with two, as in "TM", it
// goes to the second and A keeps its content.
TEST_F(Vkt9TableState, TrimThroughTheWorkField) {
  struct Case {
    std::string statement;
    std::vector<std::string> composed;
  };
  const Case cases[] = {
      {st("TZ", "A"), {st("M ", "A", "WNAME-WORK100"), "DOX9-ELIMINATE-ZEROS", st("M ", "WNAME-WORK100", "A")}},
      {st("TM", "A", "B"), {st("M ", "A", "WNAME-WORK100"), "DOX9-TRIM", st("M ", "WNAME-WORK100", "B")}},
      {st("TN", "A"), {st("M ", "A", "WNAME-WORK100"), "DOX9-ELIMINATE-SPACES", st("M ", "WNAME-WORK100", "A")}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> seen = composed(c.statement);
    // The composed list opens with the dispatched statement; dropping it leaves what the statement
    // produced.
    seen.erase(seen.begin());
    EXPECT_EQ(seen, c.composed) << c.statement;
  }
}

TEST_F(Vkt9TableState, TransactionStatePerformsItsParagraph) {
  dispatch(st("BT", "UNIT1"));
  const std::vector<TranslatorCall> comments = callsOf("VKT1A");
  ASSERT_EQ(comments.size(), 1u);
  EXPECT_EQ(comments[0].commentLine1.substr(0, 23), "ENTER TRANSACTION STATE");
  const std::vector<TranslatorCall> performs = callsOf("VKV8");
  ASSERT_EQ(performs.size(), 1u);
  // The paragraph name is "G-BEGIN-" with the unit's name behind it; the end of the transaction
  // uses "G-END-" in the same way.
  EXPECT_EQ(performs[0].operand1, "G-BEGIN-UNIT1");
}

// "ET" is also an access code: on a unit with an access section it is the
// access generator's END TRANSACTION; on a sequential file or a name that
// is no unit it leaves the transaction state.
TEST_F(Vkt9TableState, EndOfTransactionByTheUnitsKind) {
  // The constructor has already written the design, so these records need the second writeDesign
  // below. TRANS1 is left out on purpose: it is the name that is no unit.
  design.design('G', "ABGLG", "P1", 0, "SEQ");
  design.design('G', "ABGCM", "P1", 0, "VI");
  design.design('L', "ABGCU", "P1", 0, "DB");
  writeDesign();
  struct Case {
    const char* unit;
    const char* perform;  // empty: the access generator's
  };
  const Case cases[] = {{"ABGLG", "G-END-ABGLG"}, {"TRANS1", "G-END-TRANS1"}, {"ABGCM", ""}, {"ABGCU", ""}};
  for (const Case& c : cases) {
    // Without this, the comment at index 0 would still be the first unit's, and the performs of
    // earlier units would be counted again.
    calls.clear();
    dispatch(st("ET", c.unit));
    const std::vector<TranslatorCall> performs = callsOf("VKV8");
    const std::vector<TranslatorCall> comments = callsOf("VKT1A");
    const bool left = !comments.empty() && comments[0].commentLine1.starts_with("LEAVE TRANSACTION STATE");
    // For these units the test asks only that the statement stays out of the transaction state: no
    // LEAVE comment and no perform. What the access generator writes is not compared.
    if (*c.perform == '\0') {
      EXPECT_FALSE(left) << c.unit;
      EXPECT_TRUE(performs.empty()) << c.unit;
      continue;
    }
    EXPECT_TRUE(left) << c.unit;
    ASSERT_EQ(performs.size(), 1u) << c.unit;
    EXPECT_EQ(performs[0].operand1, c.perform);
  }
}

// The I/O PCB has its own block, XP809. Another PCB name selects XP982 and passes the five
// characters before "-PCB" with the third one replaced by J, so ABCDE becomes ABJDE.
TEST_F(Vkt9TableState, PcbStoredBlocks) {
  dispatch(st("PU", "IO-PCB-AREA"));
  dispatch(st("PU", "ABCDE-PCB"));
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].substr(0, 6), "XP809|");
  EXPECT_EQ(blocks[1], "XP982|ABJDE");
}

// The date is turned into a day count in DAYS-2 and the 10 is put into DAYS-SINCE; the sum forms
// in DAYS-2, which is then converted back into DUE-DATE. Both conversions must surround the
// addition, since it works on day counts and not on dates.
TEST_F(Vkt9TableState, DateArithmeticThroughDayCounts) {
  EXPECT_EQ(composed(st("+D", "10", "DUE-DATE")),
            (std::vector<std::string>{st("+D", "10", "DUE-DATE"), st("MD", "DUE-DATE", "TBTXX-DAYS-2"),
                                      st("MD", "10", "TBTXX-DAYS-SINCE"), st("+ ", "TBTXX-DAYS-SINCE", "TBTXX-DAYS-2"),
                                      st("MD", "TBTXX-DAYS-2", "DUE-DATE")}));
  const std::vector<TranslatorCall> comments = callsOf("VKT1A");
  ASSERT_EQ(comments.size(), 1u);
  EXPECT_EQ(comments[0].commentLine1.substr(0, 8), "ADD DATE");
  EXPECT_TRUE(lk().is(DAY_ONE_OPTION, "N"));  // DATE-ARITHMETIC-SWITCH
  // At depth "00" no separate period is owed, so VKWXX is not called; the nested case below
  // expects it once.
  EXPECT_TRUE(callsOf("VKWXX").empty());
}

// Inside an open condition the four statements run without the mark; the
// period follows them.
TEST_F(Vkt9TableState, NestedDateArithmeticOwesThePeriod) {
  lk().set(CONDITION_DEPTH, "01");
  const std::vector<std::string> seen = composed(st("-D", "5", "DUE-DATE"));
  // The statement itself and the four it composes. Index 3 is therefore the arithmetic, after the
  // two "MD" moves that load the day counts.
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[3], st("- ", "TBTXX-DAYS-SINCE", "TBTXX-DAYS-2"));
  // The fixture set a period as sentence end. A blank here shows that it was withheld from the
  // inner statements, where a period would end the enclosing IF too early.
  for (const TranslatorCall& c : callsOf("VKWVX")) EXPECT_EQ(c.sentenceEnd, " ");
  EXPECT_EQ(callsOf("VKWXX").size(), 1u);
}

}  // namespace
}  // namespace vrx::test

namespace vrx::test {
namespace {

// ACCEPT: the comment, the accept and retry statements, then by the
// field's data-dictionary record the length check and the numeric
// statements; a field the dictionary lacks takes the entry as it is.
class Vkt9Accept : public Vkt9Block {
 protected:
  // The two paragraph names are the jump targets in the expected statements: 0100 is where the "<"
  // entry goes back to, 0200 is where a rejected entry is asked for again.
  Vkt9Accept() {
    lk().set(CONDITION_DEPTH, "00");
    lk().set(SENTENCE_END, ".");
    lk().set(PREVIOUS_PARAGRAPH, "0100");
    lk().set(CURRENT_PARAGRAPH, "0200");
  }
  // The data-definition record of a field with the given edit type.
  void dictionary(std::string_view field, std::string_view editType) { design.dictionary(field, editType); }
  // The design is written first, so dictionary records must be added before this call. The result
  // leaves out the ACCEPT statement itself.
  std::vector<std::string> accept(std::string_view statement) {
    writeDesign();
    std::vector<std::string> seen = composed(std::string(statement));
    seen.erase(seen.begin());
    return seen;
  }
};

// No record means no length check and no numeric test. The two special entries are still handled
// before the move: "<" goes to the previous paragraph and "*" composes "XT".
TEST_F(Vkt9Accept, WithoutDictionaryRecordTheEntryIsMovedAsItIs) {
  EXPECT_EQ(accept(st("AC", "X-FIELD")),
            (std::vector<std::string>{"MSXX-ACCEPT", "DOX2-ACCEPT", st("IF", "XX-ACCEPT", "= !<!"), st("GO", "0100"),
                                      "ES", st("IF", "XX-ACCEPT", "= !*!"), "XT", "ES",
                                      st("M ", "XX-ACCEPT", "X-FIELD")}));
  const std::vector<TranslatorCall> comments = callsOf("VKT1A");
  ASSERT_FALSE(comments.empty());
  EXPECT_EQ(comments[0].commentLine1.substr(0, 14), "ACCEPT X-FIELD");
}

TEST_F(Vkt9Accept, APromptIsDisplayedFirst) {
  const std::vector<std::string> seen = accept(st("AC", "X-FIELD", "!ENTER CODE!"));
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), st("DS", "!ENTER CODE!"));
}

// For a picture code the length is the sum of its two numbers: N00502 gives 5 + 2 = 007 and X01200
// gives 12 + 0 = 012. For a word it is not the count of its letters: DDMMMYR has seven and gives
// 009.
TEST_F(Vkt9Accept, LengthByEditType) {
  struct Case {
    const char* editType;
    const char* length;
  };
  const Case cases[] = {{"N00502", "007"}, {"X01200", "012"}, {"DDMMMYR", "009"}, {"DDMMMYY", "007"},
                        {"TEL", "010"},    {"YYDDD", "005"},  {"ODDWORD", "010"}};
  int n = 0;
  for (const Case& c : cases) dictionary("F" + std::to_string(n++), c.editType);
  writeDesign();
  // Counting restarts so that the second loop meets F0 to F6 in the order in which the first one
  // declared them.
  n = 0;
  for (const Case& c : cases) {
    const std::vector<std::string> seen = composed(st("AC", "F" + std::to_string(n++)));
    EXPECT_NE(std::find(seen.begin(), seen.end(), st("M ", c.length, "SUB1")), seen.end()) << c.editType;
  }
}

TEST_F(Vkt9Accept, NumericFieldsAreRightAdjustedAndTested) {
  dictionary("AMOUNT", "N00502");
  std::vector<std::string> seen = accept(st("AC", "AMOUNT"));
  std::erase(seen, "MZTALLY");  // the DISPLAY's own statement in a batch program
  const std::vector<std::string> tail(seen.end() - 10, seen.end());
  // The first GO and "ES" end the test before. The entry is then right-adjusted and tested through
  // its numeric view: if it fails, the message is shown and control returns to 0200; otherwise the
  // numeric view, not the raw entry, is moved to AMOUNT.
  EXPECT_EQ(tail, (std::vector<std::string>{st("GO", "0200"), "ES", st("M ", "XX-ACCEPT", "XX-RIGHT-ADJUST"),
                                            "DOX9-RIGHT-ADJUST", "NNXX-RIGHT-ADJUST-N", "DS!NUMERIC REQUIRED!",
                                            st("GO", "0200"), "EL", st("M ", "XX-RIGHT-ADJUST-N", "AMOUNT"), "ES"}));
}

}  // namespace
}  // namespace vrx::test

namespace vrx::test {
namespace {

// START of the current file on a key.
class Vkt9Start : public Vkt9Block {
 protected:
  Vkt9Start() {
    lk().set(JNAME_PREFIX, "ABJCD");
    lk().set(GNAME_PREFIX, "ABGCD");
    lk().set(SET_NAME_WORK, "CD-KEY");  // KEY-USING-NAME
    lk().set(CONDITION_DEPTH, "00");
    // Stands in for the key search. A data name is supplied only along with 'Y', so the expected
    // ABGCD-KEY lines depend on this answer.
    standIns.push_back(std::make_unique<StandIn>("VKSEX3", [this](Params p) {
      GenLinkage l(p);
      l.set(KEY_NAME_FOUND_SW, keyFound ? 'Y' : 'N');
      if (keyFound) l.set(KEY_DATA_NAME, "ABGCD-KEY");
      return int16_t{0};
    }));
    writeDesign();
  }
  bool keyFound = true;
};

TEST_F(Vkt9Start, ByAccessKindAndKeyClause) {
  struct Case {
    const char* kind;
    char keyed;
    const char* file;
    std::vector<std::string> lines;
    bool notFoundMove;
  };
  const Case cases[] = {
      {"IS", 'X', "", {"START ABJCD INVALID KEY"}, true},
      {"VI", 'X', "", {"START ABJCD KEY NOT LESS", "ABGCD-KEY."}, false},
      {"RR", 'X', "", {"START ABJCD KEY NOT LESS", "ABJCD-COUNT."}, false},
      {"GI", 'X', "", {"START ABJCD KEY NOT LESS", "ABGCD-KEY INVALID KEY"}, true},
      // no key clause: no closing word and no status move
      {"VI", ' ', "", {"START ABJCD KEY NOT LESS", "ABGCD-KEY"}, false},
      // a file name of nine characters: the key phrase on its own line
      {"IS", 'X', "CUSTFILE9", {"START CUSTFILE9", "INVALID KEY"}, true},
      {"IS", 'X', "CUSTFILE", {"START CUSTFILE INVALID KEY"}, true},
  };
  // Written lines and calls are not cleared between cases. The expected lines are therefore
  // collected over the whole loop and compared once after it, while the running count of moves is
  // checked after each dispatch and ends at four.
  std::vector<std::string> expected;
  std::size_t moves = 0;
  for (const Case& c : cases) {
    lk().set(ACCESS_KIND, c.kind);
    lk().set(FILE_KEYS_SW, c.keyed);
    lk().set(SELECT_NAME, c.file);  // FILE-OPERAND
    lk().set(LINE_AREA_CODE, '2');
    dispatch("?G");
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    if (c.notFoundMove) ++moves;
    EXPECT_EQ(callsOf("VKV1").size(), moves) << c.kind << c.keyed << c.file;
  }
  std::vector<std::string> texts;
  for (const auto& [column, text] : written()) texts.push_back(text);
  EXPECT_EQ(texts, expected);
  // The first move comes from the first "IS" case. Its target is the JNAME prefix with "-STATUS"
  // added, and it carries the period because it closes the INVALID KEY sentence.
  const TranslatorCall move = callsOf("VKV1").front();
  EXPECT_EQ(move.operand1, "!NF!");
  EXPECT_EQ(move.operand2, "ABJCD-STATUS");
  EXPECT_EQ(move.sentenceEnd, ".");
  EXPECT_EQ(move.indent, "3");
}

TEST_F(Vkt9Start, ANameThatIsNoKeyForcesAnError) {
  keyFound = false;
  lk().set(ACCESS_KIND, "VI");
  lk().set(FILE_KEYS_SW, 'X');
  dispatch("?G");
  std::vector<std::string> texts;
  for (const auto& [column, text] : written()) texts.push_back(text);
  ASSERT_GE(texts.size(), 5u);
  // The first written line is passed over; the next four are the forced error, which quotes the
  // key name CD-KEY set in the constructor.
  EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.begin() + 5),
            (std::vector<std::string>{"FORCED COBOL ERROR", "FIND GENERIC SPECIFIED KEY = CD-KEY FOR USING",
                                      "NAME THAT IS NOT A KEY OF THE RECORD", "COMPARE USING NAME TO QTR KEY NAME"}));
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
}

}  // namespace
}  // namespace vrx::test
