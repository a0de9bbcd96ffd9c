// VKT9's entry: the owed COBOL II terminators, the site's inserted lines of
// the paragraph's class and name, the closing period and the EXIT
// paragraph; the call step and the return code.
#include "tests/translate/vkt9_fixture.h"

namespace vrx::test {
namespace {

using Lines = std::vector<std::pair<std::size_t, std::string>>;

class Vkt9Close : public Vkt9Test {
 protected:
  Vkt9Close() {
    siteLine("G-READ", 'L', 0, "* FROM THE G-READ GROUP");
    siteLine("G-READ", 'L', 1, "* FOR CICS PROGRAMS ONLY", 'C');
    siteLine("G-READ", 'L', 2, "     MOVE 1 TO READ-FLAG.");
    siteLine("G-READ", 'F', 0, "* AT THE SECTION HEAD ONLY");
    siteLine("G-READ-MASTER", 'L', 0, "* MASTER LINE");
    siteLine("G-ACC", 'L', 0, "* ACCESS CLASS LINE");
    siteLine("G-ACC-ERRORS", 'L', 0, "* ERRORS LINE");
    siteLine("Z1-EOJ", 'L', 0, "* NEVER INSERTED");
    writeDesign();
  }
  void open(std::string_view name) {
    lk().set(PARAGRAPH_OPEN, "1");
    lk().set(PARAGRAPH_NAME, name);
  }
};

TEST_F(Vkt9Close, InsertedLinesOfClassAndNameThenPeriodAndExitParagraph) {
  struct Case {
    const char* paragraph;
    Lines inserted;
  };
  const Case cases[] = {
      {"G-READ-MASTER", {{7, "* FROM THE G-READ GROUP"}, {12, "MOVE 1 TO READ-FLAG."}, {7, "* MASTER LINE"}}},
      {"G-ACC-ERRORS", {{7, "* ERRORS LINE"}}},
      {"G-ACC-TOTALS", {{7, "* ACCESS CLASS LINE"}}},
      {"Z1-EOJ", {}},
  };
  for (const Case& c : cases) {
    open(c.paragraph);
    lk().set(SENTENCE_END, " ");
    lk().set(LINE_AREA_CODE, "3");
    calls.clear();
    close();
    EXPECT_EQ(programs(), std::vector<std::string>{"VKWXX"}) << c.paragraph;
    EXPECT_EQ(lk().text(PARAGRAPH_OPEN), "0") << c.paragraph;
    EXPECT_EQ(lk().text(SENTENCE_END), ".");
    EXPECT_EQ(lk().text(LINE_AREA_CODE), "2");
  }
  Lines expected;
  for (const Case& c : cases) {
    expected.insert(expected.end(), c.inserted.begin(), c.inserted.end());
    // the period at the paragraph's own indentation, never in column 7
    expected.emplace_back(16, ".");
    expected.emplace_back(8, std::string(c.paragraph) + "-EXIT. EXIT.");
  }
  EXPECT_EQ(written(), expected);
}

TEST_F(Vkt9Close, NoSecondPeriodAfterALonePeriodOrAnEndedSentence) {
  struct Case {
    const char* templateLine;
    const char* sentenceEnd;
    bool periodWritten;
  };
  const Case cases[] = {
      {".", " ", false}, {"MOVE A TO B", ".", false}, {"MOVE A TO B", ";", true}, {"MOVE A TO B", " ", true}};
  for (const Case& c : cases) {
    open("B100-MAIN");
    lk().set(TEMPLATE_LINE, c.templateLine);
    lk().set(SENTENCE_END, c.sentenceEnd);
    calls.clear();
    close();
    EXPECT_EQ(callsOf("VKWXX").size(), c.periodWritten ? 1u : 0u) << c.templateLine << "|" << c.sentenceEnd;
  }
}

TEST_F(Vkt9Close, OwedTerminatorsUnderCobolTwoOnly) {
  struct Case {
    const char* dialect;
    const char* code;
    char source;
    const char* groupEnd;  // of JLJAD
    bool written;
  };
  const Case cases[] = {
      {"COBOL-II.", "M ", 'D', " ", true},   // a statement waits
      {"COBOL-II.", "  ", 'D', "X", true},   // the source is at its end
      {"COBOL-II.", "  ", 'D', " ", false},  // a continuation line may yet come
      {"COBOL-I.", "M ", 'D', " ", false},
  };
  Lines expected;
  for (const Case& c : cases) {
    lk().set(DIALECT_OPTION, c.dialect);
    lk().set(STATEMENT_CODE, c.code);
    lk().set(RECORD_SOURCE_CODE, c.source);
    lk().set(JLGAD_FOUND_SW, c.groupEnd);
    for (const Field& f : {END_STRING_PENDING, END_UNSTRING_PENDING, END_CALL_PENDING}) lk().set(f, "X");
    lk().set(LINE_AREA_CODE, "3");
    lk().set(SENTENCE_END, ";");
    close();  // no paragraph open: only the terminators
    for (const Field& f : {END_STRING_PENDING, END_UNSTRING_PENDING, END_CALL_PENDING})
      EXPECT_EQ(lk().text(f), c.written ? " " : "X") << c.dialect << "|" << c.code;
    // the sentence end in force before the last terminator line any call
    // wrote: the period the line before it set
    EXPECT_EQ(lk().text(SENTENCE_END), ".") << c.dialect << "|" << c.code;
    if (c.written) {
      for (const char* t : {"END-STRING.", "END-UNSTRING.", "END-CALL."}) expected.emplace_back(16, t);
    }
    lk().set(SENTENCE_END, " ");
  }
  EXPECT_EQ(written(), expected);
  EXPECT_TRUE(calls.empty());
}

TEST_F(Vkt9Close, WithNoParagraphOpenTheSentenceEndIsTheOneKeptBeforeTheLastTerminator) {
  lk().set(SENTENCE_END, ";");
  close();  // no terminator since load: a space
  EXPECT_EQ(lk().text(SENTENCE_END), " ");
  lk().set(DIALECT_OPTION, "COBOL-II.");
  lk().set(STATEMENT_CODE, "M ");
  lk().set(END_CALL_PENDING, "X");
  lk().set(SENTENCE_END, ";");
  close();
  EXPECT_EQ(lk().text(SENTENCE_END), ";");
  EXPECT_EQ(written(), (Lines{{12, "END-CALL."}}));
}

TEST_F(Vkt9Close, CallStepAndReturnCode) {
  // nothing called since load: 0
  lk().set(PARAGRAPH_OPEN, "0");
  EXPECT_EQ(close(), 0);
  returnCodes["VKV1"] = 9;
  dispatch("M A                             B");
  EXPECT_EQ(lk().text(FUNCTION_CODE).substr(0, 6), "      ");  // VKV1 has no function string
  // the last callee's return code stays VKT9's own
  EXPECT_EQ(close(), 9);
  open("B100-MAIN");
  lk().set(SENTENCE_END, ".");
  EXPECT_EQ(close(), 0);
  EXPECT_EQ(lk().text(FUNCTION_CODE), "PJLGAZ");
  EXPECT_EQ(vkt9.callName(), "VKIO          ");
}

}  // namespace
}  // namespace vrx::test
