// The design statement feeder VKVXZ (sentence ends from the records that
// follow, DO groups passed over, the caller's position kept) and VKVXZA
// (report fields of heading and footing lines redirected to their line
// copies), with the real I/O program and the statement generator recorded.
#include "common/design_key.h"
#include "tests/support/generated_lines.h"

namespace vrx::test {
namespace {

class Feeder : public GenTest {
 protected:
  Feeder() : files(dir) {
    loadGeneratorLibraries();
    lk().set(HNAME_PREFIX, "ABHR1");
    lk().set(CONDITION_DEPTH, "00");
  }

  // The designer's records of one group (kind "F", owner ABHR1, type "X3").
  void group(const std::vector<std::string>& texts, std::string_view owner = "ABHR1") {
    owner_ = owner;
    for (std::size_t i = 0; i < texts.size(); ++i) files.design('F', owner, "X3", i, texts[i]);
    files.design('F', owner, "Z9", 0, "NEXT GROUP");
  }
  // Start the group and get record n (0-based).
  void positionAt(std::size_t n) {
    files.write(lk());
    setDesignKey(lk(), JLGAD_KEY, 'F', owner_, "X3", 0);
    lk().set(JLGAD_START_SW, '1');
    vkio("GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    for (std::size_t i = 0; i < n; ++i) vkio("GJLGAD");
  }
  // Feed the current record; the request and sentence end VKVXY was given.
  std::vector<std::string> feed() {
    CallRecorder recorder({"VKVXY"});
    callProgram("VKVXZ");
    std::vector<std::string> out;
    for (const RecordedCall& c : recorder.callsOf("VKVXY"))
      out.push_back(std::string(trimRight(c.records->linkage().text(STATEMENT_LINE))) + " [" + c.sentenceEnd + "]");
    return out;
  }
  static std::string request(std::string_view op, std::string_view operand1, std::string_view operand2 = {}) {
    return std::string(op) + padded(operand1, 30) + std::string(operand2);
  }

  DesignFiles files;
  std::string owner_ = "ABHR1";
};

TEST_F(Feeder, SentenceEndFromTheNextRecord) {
  struct Case {
    const char* what;
    const char* depth;
    std::vector<std::string> records;
    std::size_t at;
    const char* end;
  };
  const Case cases[] = {
      {"outside any IF", "00", {request("M ", "FNAME-A", "FNAME-B"), "EL"}, 0, "."},
      {"inside an IF, ELSE follows", "01", {request("M ", "FNAME-A", "FNAME-B"), "EL"}, 0, " "},
      {"inside an IF, ES follows", "01", {request("M ", "FNAME-A", "FNAME-B"), "ES"}, 0, "."},
      {"inside an IF, a paragraph follows", "01", {request("M ", "FNAME-A", "FNAME-B"), "PGX"}, 0, "."},
      {"inside an IF, the last of its group", "01", {"EL", request("M ", "FNAME-A", "FNAME-B")}, 1, "."},
      {"comments passed over", "01", {request("M ", "FNAME-A", "FNAME-B"), "* A NOTE", "**", "", "ES"}, 0, "."},
      {"a DO group passed over", "01",
       {request("M ", "FNAME-A", "FNAME-B"), "DWFNAME-X", "ESINNER", "ED", "EL"}, 0, " "},
      {"GO TO inside an IF", "01", {"GOEXIT", request("M ", "FNAME-A", "FNAME-B")}, 0, "."},
      {"GO TO before its ELSE", "01", {"GOEXIT", "EL"}, 0, " "},
  };
  int n = 0;
  for (const Case& c : cases) {
    records.reset();
    loader::resetInstances();
    group(c.records, "ABHC" + std::to_string(++n));
    positionAt(c.at);
    lk().set(CONDITION_DEPTH, c.depth);
    lk().set(SENTENCE_END, '?');
    const std::vector<std::string> sent = feed();
    ASSERT_EQ(sent.size(), 1u) << c.what;
    EXPECT_EQ(sent[0], std::string(trimRight(padded(c.records[c.at], 64))) + " [" + c.end + "]") << c.what;
    EXPECT_EQ(lk().text(RECORD_SOURCE_CODE), "D") << c.what;
    EXPECT_TRUE(lk().blank(GENERATION_MODE)) << c.what;  // DESIGN-EXIT-SW
  }
}

// After the look-ahead the caller's next read delivers the record after
// the one fed, not one the look-ahead passed.
TEST_F(Feeder, TheCallersPositionIsKept) {
  group({request("M ", "FNAME-A", "FNAME-B"), "* NOTE", "ES", request("M ", "FNAME-C", "FNAME-D")});
  positionAt(0);
  lk().set(CONDITION_DEPTH, "01");
  feed();
  EXPECT_EQ(lk().text(JLGAD_RECORD_KEY), designKeyOf('F', "ABHR1", "X3", 0));
  vkio("GJLGAD");
  EXPECT_EQ(lk().text(JLGAD_TEXT).substr(0, 6), "* NOTE");
}

TEST_F(Feeder, SkippedDoGroupIsNotSent) {
  group({"DWFNAME-X", request("M ", "FNAME-A", "FNAME-B"), "DUFNAME-Y", "ED", "ED", "M FNAME-C"});
  files.write(lk());
  lk().set(LOOP_RESTATED_MARK, "XX");  // DO-SKIP-SW: the group is being passed over
  lk().set(LOOP_AUX_COUNT, "01");      // DO-DEPTH
  lk().set(LOOP_COUNT, "01");
  std::vector<std::string> sent;
  for (std::size_t n = 1; n <= 4; ++n) {
    positionAt(n);
    for (const std::string& s : feed()) sent.push_back(s);
  }
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(lk().blank(LOOP_RESTATED_MARK));  // the closing ED ends the skip
  EXPECT_EQ(lk().text(LOOP_AUX_COUNT), "00");
  positionAt(5);
  EXPECT_EQ(feed().size(), 1u);
}

TEST_F(Feeder, DoGroupsAreCounted) {
  group({"DWFNAME-X", "ED"});
  positionAt(0);
  lk().set(LOOP_COUNT, "00");
  feed();
  EXPECT_EQ(lk().text(LOOP_COUNT), "01");
  EXPECT_EQ(lk().text(LOOP_AUX_COUNT), "01");
  EXPECT_EQ(lk().text(SECTION_SOURCE_KEY), designKeyOf('F', "ABHR1", "X3", 0));  // DO-START-KEY
  positionAt(1);
  feed();
  EXPECT_EQ(lk().text(LOOP_AUX_COUNT), "00");
  feed();  // an "ED" without its DO
  EXPECT_EQ(lk().text(LOOP_AUX_COUNT), "00");
}

// Report fields named in a heading or footing line's statements.
class FieldReferences : public Feeder {
 protected:
  FieldReferences() {
    files.dictionary("ABHR1-TOTAL", "N07", {}, {}, 'H');
    files.dictionary("ABHR1-SUM", "N07", {}, {}, 'F');
    files.dictionary("ABHR1-AMOUNT", "P07", {}, {}, 'H');
    files.dictionary("ABHR1-RUN-DATE", "X08", {}, {}, 'H');
    files.dictionary("ABHR1-RUN-DATE-MO", "X02", {}, {}, 'H');
    files.dictionary("ABHR1-PAGE-CTR", "N04", {}, {}, 'H');
    files.dictionary("ABHR1-DETAIL", "X10", {}, {}, ' ');
  }
  std::string rewritten(const std::string& statement, char lineKind = 'H') {
    records.reset();
    loader::resetInstances();
    lk().set(HNAME_PREFIX, "ABHR1");
    lk().set(CONDITION_DEPTH, "00");
    files.write(lk());
    lk().set(STATEMENT_LINE, statement);
    lk().set(SCREEN_TEXT_SW, lineKind);  // REPORT-LINE-KIND
    callProgram("VKVXZA");
    return std::string(trimRight(lk().text(STATEMENT_LINE)));
  }
};

TEST_F(FieldReferences, OperandsTakeTheLineCopy) {
  struct Case {
    std::string statement, expected;
  };
  const Case cases[] = {
      {request("M ", "FNAME-TOTAL", "WNAME-X"), request("M ", "FNAME-TOTAL-H", "WNAME-X")},
      {request("M ", "WNAME-X", "ABFR1-SUM"), request("M ", "WNAME-X", "ABFR1-SUM-F")},
      {request("+ ", "!5!", "FNAME-TOTAL"), request("+ ", "!5!", "FNAME-TOTAL-H")},
      // the relation stays in front of a condition's second operand
      {request("IF", "FNAME-TOTAL", "EQFNAME-SUM"), request("IF", "FNAME-TOTAL-H", "EQFNAME-SUM-F")},
      // a component suffix stays at the end when its base is a field
      {request("M ", "FNAME-RUN-DATE-MO", "WNAME-X"), request("M ", "FNAME-RUN-DATE-H-MO", "WNAME-X")},
      // the second character of an I/N/M word selects it
      {request("N7", "FNAME-TOTAL"), request("N7", "FNAME-TOTAL-H")},
  };
  for (const Case& c : cases) EXPECT_EQ(rewritten(c.statement), trimRight(padded(c.expected, 64))) << c.statement;
}

TEST_F(FieldReferences, OperandsLeftAlone) {
  const std::string cases[] = {
      request("M ", "'FNAME-TOTAL'", "WNAME-X"),     // a literal
      request("M ", "FNAME-AMOUNT", "WNAME-X"),      // packed edit class
      request("M ", "FNAME-PAGE-CTR", "WNAME-X"),    // the page counter
      request("M ", "FNAME-DETAIL", "WNAME-X"),      // no heading or footing line kind
      request("M ", "FNAME-UNKNOWN", "WNAME-X"),     // not in the dictionary
      request("M ", "WNAME-TOTAL", "GNAME-TOTAL"),   // not a report field
      request("GO", "FNAME-TOTAL"),                  // a statement that is not examined
  };
  for (const std::string& s : cases) EXPECT_EQ(rewritten(s), trimRight(padded(s, 64))) << s;
}

// The feeder hands heading and footing statements through VKVXZA first.
TEST_F(FieldReferences, FeederRedirectsInHeadingLines) {
  group({request("M ", "FNAME-TOTAL", "WNAME-X")});
  files.dictionary("ABHR1-TOTAL", "N07", {}, {}, 'H');
  positionAt(0);
  lk().set(SCREEN_TEXT_SW, 'H');
  const std::vector<std::string> sent = feed();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string(trimRight(request("M ", "FNAME-TOTAL-H", "WNAME-X"))) + " [.]");
}

}  // namespace
}  // namespace vrx::test
