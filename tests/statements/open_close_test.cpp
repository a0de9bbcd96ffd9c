// The OPEN statement generator (VKWAX) and the CLOSE statement generator
// (VKWBX).
#include "tests/statements/line_writers_fixture.h"

namespace vrx::test {
namespace {

// VKWAX and VKWBX turn the file named in the linkage into an OPEN or CLOSE line, or hand the work
// on: VKWAX can request a model through VKX7, and VKWBX can write a call of the display set's own
// program. The constructor describes a plain sequential file, and each test changes the fields
// that lead to another path. SENTENCE_END decides whether the statement ends the sentence, which
// also resets the nesting counters and the level. The fixture's source collects lines over all
// calls of a test, so many tests compare the lines once, after their loop.
class OpenClose : public LineWritersTest {
 protected:
  OpenClose() {
    lk().set(OPTION_DIGIT_1, "4");
    lk().set(GNAME_PREFIX, "ABGFL");     // UNIT-NAME
    lk().set(BASE_NAME_BLOCK, "ABJFL");  // OPERAND-1
    lk().set(ACCESS_KIND, "SEQ");
  }
  void fileOption(uint32_t n, std::string_view name, std::string_view code) {
    // An entry takes seven characters, five for the name and two for the code: entry 1 starts at
    // position 1, entry 2 at 8 and entry 7 at 43.
    lk().set(FILE_OPTION_TABLE.part((n - 1) * 7 + 1, 7), padded(name, 5) + std::string(code));
  }
  // An IF open around the statement: the nesting a sentence end resets.
  void openIf() {
    lk().set(CONDITION_DEPTH, "02");
    lk().set(CONDITION_DEPTH_2, "01");
    lk().set(LINE_AREA_CODE, "4");
  }
  std::vector<std::string> trimmed() {
    std::vector<std::string> out;
    for (const SourceLine& l : lines()) out.push_back(std::string(trim(l.text())));
    return out;
  }
};

// For GS and GI files VKWAX writes no OPEN line but requests model XP867. Only OUTPUT gives
// direction "OUT"; I-O counts as input.
TEST_F(OpenClose, GeneratedFilesAreOpenedByTheirModel) {
  struct Case {
    const char* kind;
    const char* mode;
    const char* direction;
  };
  const Case cases[] = {{"GS", "OUTPUT", "OUT  "}, {"GS", "INPUT", "INP  "}, {"GI", "I-O", "INP  "},
                        {"GI", "OUTPUT", "OUT  "}};
  for (const Case& c : cases) {
    // A new recorder for each case starts empty, so exactly one call can be expected every time.
    CallRecorder vkx7({"VKX7"});
    lk().set(ACCESS_KIND, c.kind);
    lk().set(OPERAND_2, c.mode);
    callProgram("VKWAX");
    ASSERT_EQ(vkx7.calls().size(), 1u) << c.kind << " " << c.mode;
    EXPECT_EQ(vkx7.calls()[0].requestCode, padded("XP867", 8));
    EXPECT_EQ(vkx7.calls()[0].records->linkage().text(MISC_VALUE), c.direction);  // OPEN-DIRECTION
  }
  EXPECT_TRUE(lines().empty());
}

TEST_F(OpenClose, FileOptionTableChoosesTheModel) {
  design.design('K', "ABGFL   ", "A6", 0, "PROFILE RECORD").write(lk());
  struct Case {
    const char* unit;
    std::string model;  // empty: an OPEN line
    const char* word;
    long long index;
  };
  fileOption(1, "ABGXX", "BE");
  fileOption(2, "ABGFL", "FE");
  fileOption(3, "ABGNO", "FE");
  fileOption(4, "ABGBE", "BE");
  fileOption(5, "ABGOT", "ZZ");
  fileOption(7, "ABGLT", "FE");  // after the blank entry 6: never found
  // Code FE leads to XP906 and BE to XP907. ABGOT is found at index 5, but its code ZZ selects no
  // model, so it gets an OPEN line like the units that are not found. The search stops at the
  // blank entry 6, and a search without a match leaves the index at 0.
  const Case cases[] = {
      {"ABGFL", "XP906", "PROFILE", 2},  // with an A6 record
      {"ABGNO", "XP906", "KEEP", 3},     // without one the word is kept
      {"ABGBE", "XP907", "KEEP", 4},
      {"ABGOT", "", "KEEP", 5},
      {"ABGLT", "", "KEEP", 0},
      {"ABGZZ", "", "KEEP", 0},
  };
  for (const Case& c : cases) {
    CallRecorder vkx7({"VKX7"});
    lk().set(GNAME_PREFIX, c.unit);
    // The word is set again for each case, since a unit with an A6 record replaces it with the
    // first word of that record.
    lk().set(MEMBER_WORDS, "KEEP");  // GEN-REQUEST-WORD
    lk().set(OPERAND_2, "INPUT");
    callProgram("VKWAX");
    if (c.model.empty()) {
      EXPECT_TRUE(vkx7.calls().empty()) << c.unit;
    } else {
      ASSERT_EQ(vkx7.calls().size(), 1u) << c.unit;
      EXPECT_EQ(vkx7.calls()[0].requestCode, padded(c.model, 8)) << c.unit;
      EXPECT_EQ(vkx7.calls()[0].word1, padded(c.word, 10)) << c.unit;
    }
    EXPECT_EQ(lk().num(TABLE_INDEX), c.index) << c.unit;
  }
  // The three OPEN lines come from ABGOT, ABGLT and ABGZZ, the cases without a model.
  EXPECT_EQ(trimmed(), std::vector<std::string>(3, "OPEN INPUT ABJFL"));
}

// Both "." and ";" end the sentence, and both are written as a period. A blank or a comma writes
// nothing after the name and leaves the open IF as it was.
TEST_F(OpenClose, OpenLineAndTheSentenceEnd) {
  struct Case {
    const char* mode;
    const char* end;
    const char* expected;
    bool ends;
  };
  const Case cases[] = {
      {"OUTPUT", ".", "OPEN OUTPUT ABJFL.", true},
      {"INPUT", ";", "OPEN INPUT ABJFL.", true},
      {"EXTEND", " ", "OPEN EXTEND ABJFL", false},
      {"I-O", ",", "OPEN I-O ABJFL", false},
  };
  for (const Case& c : cases) {
    // A sentence end resets the level to "2", so the IF is opened again each time; otherwise the
    // lines after the first would start further left than column 20.
    openIf();
    lk().set(OPERAND_2, c.mode);
    lk().set(SENTENCE_END, c.end);
    callProgram("VKWAX");
    EXPECT_EQ(lk().text(CONDITION_DEPTH), c.ends ? "00" : "02") << c.mode;
    EXPECT_EQ(lk().text(CONDITION_DEPTH_2), c.ends ? "00" : "01") << c.mode;
    EXPECT_EQ(lk().text(LINE_AREA_CODE), c.ends ? "2" : "4") << c.mode;
  }
  std::vector<std::string> expected;
  for (const Case& c : cases) expected.push_back(c.expected);
  const std::vector<SourceLine> got = lines();
  ASSERT_EQ(got.size(), 4u);
  for (auto& l : got) std::cerr << l.firstColumn() << " [" << l.columns(7, 72) << "]\n";
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].firstColumn(), 20u);  // the open IF's level
    EXPECT_EQ(trim(got[i].text()), expected[i]);
  }
}

// A mode of 40 characters must arrive whole, with the file name and the period still behind it.
// The two parts are looked for in the joined text, so the check does not depend on where the lines
// break.
TEST_F(OpenClose, OpenModeFillingItsField) {
  const std::string mode(40, 'M');
  lk().set(OPERAND_2, mode);
  lk().set(SENTENCE_END, ".");
  callProgram("VKWAX");
  std::string all;
  for (const std::string& t : trimmed()) all += t + " ";
  EXPECT_NE(all.find(mode), std::string::npos) << all;
  EXPECT_NE(all.find("ABJFL."), std::string::npos) << all;
}

// Unlike OPEN, CLOSE writes ";" as it is, after a blank, but ";" resets the nesting here as well.
// The 30-character name, 6 + 24, shows that the end mark is not lost behind a long name.
TEST_F(OpenClose, CloseLine) {
  struct Case {
    std::string file;
    const char* end;
    std::string expected;
  };
  const std::string name30 = "ABJFL-" + std::string(24, 'N');
  const Case cases[] = {
      {"ABJFL", ".", "CLOSE ABJFL."},
      {"ABJFL", " ", "CLOSE ABJFL"},
      {"ABJFL", ";", "CLOSE ABJFL ;"},
      {name30, ";", "CLOSE " + name30 + " ;"},
      {name30, ".", "CLOSE " + name30 + "."},
  };
  for (const Case& c : cases) {
    openIf();
    lk().set(DISPLAY_SET_NAME, "MAIN");  // PROGRAM-TYPE
    lk().set(BASE_NAME_BLOCK, c.file);
    // An operand left from an earlier statement must not get into the CLOSE line, and the program
    // blanks it.
    lk().set(OPERAND_2, "LEFT OVER");
    lk().set(SENTENCE_END, c.end);
    callProgram("VKWBX");
    EXPECT_TRUE(lk().blank(OPERAND_2));
    EXPECT_TRUE(lk().blank(LINE_SOURCE_SW));
    const bool ends = *c.end == '.' || *c.end == ';';
    EXPECT_EQ(lk().text(CONDITION_DEPTH), ends ? "00" : "02") << c.expected;
    EXPECT_EQ(lk().text(LINE_AREA_CODE), ends ? "2" : "4") << c.expected;
  }
  std::vector<std::string> expected;
  for (const Case& c : cases) expected.push_back(c.expected);
  EXPECT_EQ(trimmed(), expected);
}

// A called program leaves the files to its caller. That holds for the ordinary file and also for
// JLKXX, although a closing program is named.
TEST_F(OpenClose, CalledProgramClosesNothing) {
  lk().set(DISPLAY_SET_NAME, "CALLED");
  lk().set(SENTENCE_END, ".");
  for (const char* file : {"ABJFL", "JLKXX"}) {
    lk().set(BASE_NAME_BLOCK, file);
    lk().set(JLKXX_PROGRAM, "JLKCLOSE");
    callProgram("VKWBX");
  }
  EXPECT_TRUE(lines().empty());
}

// The call is written when three things come together: type MAIN, file JLKXX and a program in
// JLKXX_PROGRAM. The last parameter always ends the sentence, so a blank SENTENCE_END comes back
// as "." and the level returns to "2".
TEST_F(OpenClose, DisplaySetOfAMainProgramIsClosedByItsProgram) {
  lk().set(DISPLAY_SET_NAME, "MAIN");
  lk().set(BASE_NAME_BLOCK, "JLKXX");
  lk().set(JLKXX_PROGRAM, "JLKCLOSE");
  lk().set(SENTENCE_END, " ");
  callProgram("VKWBX");
  EXPECT_EQ(lk().text(SENTENCE_END), ".");
  EXPECT_EQ(lk().text(LINE_AREA_CODE), "2");
  std::vector<std::string> got;
  for (const SourceLine& l : lines()) got.push_back(std::string(trimRight(l.columns(7, 72))));
  const std::vector<std::string> expected = {
      at(12, "MOVE 'C' TO JLKXX-OP-CODE"),
      at(12, "CALL 'JLKCLOSE' USING"),
      at(16, "XX-DISPLAY-ALL"),
      at(16, "JLKXX-OP-CODE."),
  };
  EXPECT_EQ(got, expected);
}

// Asked to end the sentence (the end of job's open test), the call still
// ends it, never the MOVE before it.
TEST_F(OpenClose, DisplaySetCloseEndsTheSentenceAfterTheCallOnly) {
  lk().set(DISPLAY_SET_NAME, "MAIN");
  lk().set(BASE_NAME_BLOCK, "JLKXX");
  lk().set(JLKXX_PROGRAM, "JLKCLOSE");
  lk().set(SENTENCE_END, ".");
  // The statement starts on level "3" and the level is "2" afterwards, because the period behind
  // the last parameter also closes the caller's test.
  lk().set(LINE_AREA_CODE, '3');  // inside the caller's open test
  callProgram("VKWBX");
  std::vector<std::string> got;
  for (const SourceLine& l : lines()) got.push_back(std::string(trim(l.columns(7, 72))));
  EXPECT_EQ(got, (std::vector<std::string>{"MOVE 'C' TO JLKXX-OP-CODE", "CALL 'JLKCLOSE' USING",
                                           "XX-DISPLAY-ALL", "JLKXX-OP-CODE."}));
  EXPECT_EQ(lk().text(SENTENCE_END), ".");
  EXPECT_EQ(lk().text(LINE_AREA_CODE), "2");
}

// The level steps stay within "0"-"9": at the deepest level the call's
// parameter lines go where they go one level up.
TEST_F(OpenClose, DisplaySetCloseAtTheDeepestLevel) {
  std::vector<std::vector<std::string>> runs;
  for (char level : {'8', '9'}) {
    // The source still holds the lines of the run before, so only those from this index on belong
    // to the current level.
    const std::size_t before = lines().size();
    lk().set(DISPLAY_SET_NAME, "MAIN");
    lk().set(BASE_NAME_BLOCK, "JLKXX");
    lk().set(JLKXX_PROGRAM, "JLKCLOSE");
    // The previous run left "." here, so it is blanked again to give both levels the same start.
    lk().set(SENTENCE_END, " ");
    lk().set(LINE_AREA_CODE, level);
    callProgram("VKWBX");
    const auto all = lines();
    std::vector<std::string> got;
    for (std::size_t n = before; n < all.size(); ++n)
      if (all[n].columns(7, 72).find("XX-DISPLAY-ALL") != std::string_view::npos)
        got.push_back(std::to_string(all[n].firstColumn()));
    runs.push_back(got);
    EXPECT_LE(lk().ch(LINE_AREA_CODE), '9') << level;
  }
  // From "8" the parameters go one step deeper, to "9"; from "9" there is no further step, so both
  // runs must show the same column.
  EXPECT_EQ(runs[0], runs[1]);
}

// Without a closing program, or in a program that is not MAIN, JLKXX is closed by a plain CLOSE
// line. INDENT_CAP_SW must be blank after this path too, so that it does not affect the
// indentation of later lines.
TEST_F(OpenClose, DisplaySetIsAnOrdinaryFileOtherwise) {
  struct Case {
    const char* type;
    const char* program;
  };
  const Case cases[] = {{"MAIN", ""}, {"SUBPROGRAM", "JLKCLOSE"}};
  for (const Case& c : cases) {
    lk().set(DISPLAY_SET_NAME, c.type);
    lk().set(BASE_NAME_BLOCK, "JLKXX");
    lk().set(JLKXX_PROGRAM, c.program);
    lk().set(SENTENCE_END, ".");
    callProgram("VKWBX");
    EXPECT_TRUE(lk().blank(INDENT_CAP_SW)) << c.type;
  }
  EXPECT_EQ(trimmed(), (std::vector<std::string>{"CLOSE JLKXX.", "CLOSE JLKXX."}));
}

}  // namespace
}  // namespace vrx::test
