// Sort sections: the SORT statement lines the driver puts itself, and the
// requests of the input and output procedures.
#include "tests/driver/procedure_fixture.h"

namespace vrx::test {
namespace {

// The second operand of a request starts in column 33, so the first is padded to 32.
std::string req(std::string_view a, std::string_view b) { return padded(a, 32) + std::string(b); }

class SortSectionsTest : public ProcedureTest {
 protected:
  SortSectionsTest() {
    // The name part of an input line stays as the design has it.
    suffixJoin_ = std::make_unique<StandIn>("VKRKX");
    // The first card comes before the design records, and each test adds its own kinds to these
    // two. H2 and H9 are here because a sort lacking its sort file ends in a forced error.
    firstCard("ABXPR");
    design('M', "ABXPR", "H2", 0, "ABXS1-SORT-RECORD");
    design('M', "ABXPR", "H9", 0, "ABXF1-SORT-FILE");
  }
  // The SORT statement: the lines from "SORT <prefix> ON" on.
  std::vector<std::string> sortLines(std::size_t n) {
    const auto all = sourceTexts();
    auto at = std::find(all.begin(), all.end(), "SORT ABXS1 ON");
    EXPECT_NE(at, all.end());
    // When the SORT line is absent, at equals the end and the smaller count is zero, so the caller
    // compares with an empty list instead of reading past the source.
    return std::vector<std::string>(at, at + std::min<std::ptrdiff_t>(n, all.end() - at));
  }

 private:
  std::unique_ptr<StandIn> suffixJoin_;
};

TEST_F(SortSectionsTest, KeysInputFileAndOutputLines) {
  design('M', "ABXPR", "H4", 0, "ABXIN-INPUT-FILE");
  design('M', "ABXPR", "H5", 0, "WRITE-OUT");
  design('M', "ABXPR", "H8", 0, "CUST-NO");
  // The D for descending is accepted in column 31, as here, and in column 33, as on the next line.
  // CUST-NO has none and sorts ascending. Every key gets the prefix of the sort record.
  design('M', "ABXPR", "H8", 1, padded("AMOUNT", 30) + "D");
  design('M', "ABXPR", "H8", 2, padded("REGION", 32) + "D");
  runDriver();
  EXPECT_EQ(sortLines(6),
            (std::vector<std::string>{"SORT ABXS1 ON", "ASCENDING  ABXS1-CUST-NO", "DESCENDING ABXS1-AMOUNT",
                                      "DESCENDING ABXS1-REGION", "INPUT PROCEDURE  Y1-INPUT-ABXS1",
                                      "OUTPUT PROCEDURE Y2-OUTPUT-ABXS1."}));
  EXPECT_EQ(texts(slice("SCY-SORT", "VKT9")),
            (std::vector<std::string>{"SCY-SORT", "DS!ABXS1 OPEN FOR SORTING!",
                                      req("M !ABXS1 CLOSED - COUNT      !", "WNAME-END-MSG"),
                                      req("M WNAME-SORT-COUNT", "WNAME-END-COUNT"), "DSWNAME-END-MESSAGE",
                                      "NZSORT-RETURN", req("M SORT-RETURN", "DMSXX-RETURN-CODE"),
                                      "M9WNAME-ABORT", "DOZ1-EOJ", "ES", "MZWNAME-SORT-COUNT"}));
  // The text SCY-SORT does not name the sort, so the sort record has to travel in the target.
  EXPECT_EQ(slice("SCY-SORT", "VKT9").front().target, "ABXS1-SORT-RECORD");
  EXPECT_EQ(texts(slice("SCY1-INPUT", "VKT9")),
            (std::vector<std::string>{"SCY1-INPUT", "GTABXIN", "NSABXIN-STATUS", "MSIT", "XT", "VKWKX",
                                      "+1WNAME-SORT-COUNT", "GO010"}));
  EXPECT_EQ(texts(slice("SCY2-OUTPUT", "VKT9")),
            (std::vector<std::string>{"SCY2-OUTPUT", "NZWNAME-ABORT", "XT", "ES", "NSABXF1-STATUS", "XT",
                                      "ES", "VKWLX", "MEABXF1-STATUS", "ES", "NEABXF1-STATUS",
                                      req("M ABXS1-R", "ABXF1."), "ES", "DOWRITE-OUT", "GO010"}));
}

TEST_F(SortSectionsTest, InputProcedureParagraphsWithoutKeys) {
  // With no H8 record a single key, ABXS1-KEY-1, is made up, because a SORT needs one. STEP-B
  // carries THEN, so STEP-A and STEP-B share the first paragraph and STEP-C opens paragraph 020.
  design('M', "ABXPR", "H3", 0, "STEP-A");
  design('M', "ABXPR", "H3", 1, padded("STEP-B", 30) + "THEN");
  design('M', "ABXPR", "H3", 2, "STEP-C");
  design('M', "ABXPR", "H6", 0, "XXH-HEADER-LINE");
  runDriver();
  EXPECT_EQ(sortLines(4), (std::vector<std::string>{"SORT ABXS1 ON", "ASCENDING ABXS1-KEY-1",
                                                    "INPUT PROCEDURE  Y1-INPUT-ABXS1",
                                                    "OUTPUT PROCEDURE Y2-OUTPUT-ABXS1."}));
  // The empty string holds the place of the exit jump, the one request here that differs between
  // paragraphs: GO020 in the first, since another follows, and GOEXIT in the last.
  const std::vector<std::string> paragraphEnd = {
      "NSABXF1-STATUS",    "MSIT", "", "NZWNAME-ABORT", "XT", "ES", req("IFWNAME-SORT-SW", "NE!DR!"), "VKWKX",
      "+1WNAME-SORT-COUNT"};
  std::vector<std::string> expected = {"SCY1-INPUT", "DOSTEP-A", "DOSTEP-B"};
  for (std::string s : paragraphEnd) expected.push_back(s.empty() ? "GO020" : s);
  expected.insert(expected.end(), {"GO010", "PG020", "DOSTEP-C"});
  for (std::string s : paragraphEnd) expected.push_back(s.empty() ? "GOEXIT" : s);
  expected.push_back("GO020");
  EXPECT_EQ(texts(slice("SCY1-INPUT", "VKT9")), expected)
      << "a THEN line makes the next paragraph the exit target; each paragraph goes back to itself";
  // Kind 5 without output-file records: one block per record.
  const auto out = texts(slice("SCY2-OUTPUT", "VKT9"));
  // Only the last five requests are compared, where the H6 line is moved to the output record and
  // written before the procedure goes back to 010.
  const std::vector<std::string> tail(out.end() - 5, out.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"NSABXF1-STATUS", "XT", req("MCABXF1", "XXH-HEADER-LINE"),
                                            "RPXXH-HEADER-LINE", "GO010"}));
}

// A sort whose group has no sort-file record (kind 8) would release and
// return a blank unit: the design error stands in the program and the run
// ends with the forced-error code.
class SortWithoutSortFile : public ProcedureTest {
 protected:
  // Not built on SortSectionsTest, whose constructor would add the H9 record that these tests
  // leave out.
  SortWithoutSortFile() { firstCard("ABXPR"); }
  void expectOneForcedError(std::string_view what) {
    EXPECT_EQ(runDriver(), 4000);
    const auto all = sourceTexts();
    // The error takes three lines in a row: the heading, what is missing and the advice. The
    // second must also be among the messages, word for word.
    auto at = std::find(all.begin(), all.end(), "FORCED COBOL ERROR");
    ASSERT_LT(at + 2, all.end());
    EXPECT_EQ(*(at + 1), what);
    EXPECT_EQ(*(at + 2), "CHECK TARVO SYNTAX");
    EXPECT_EQ(std::count(all.begin(), all.end(), "FORCED COBOL ERROR"), 1) << "a whole sort has no error";
    EXPECT_NE(std::find(messages.begin(), messages.end(), what), messages.end()) << "and the print file says it";
  }
};

TEST_F(SortWithoutSortFile, TheFirstSort) {
  design('M', "ABXPR", "H2", 0, "ABXS1");
  expectOneForcedError("SORT ABXS1 HAS NO SORT FILE RECORD H9");
}

TEST_F(SortWithoutSortFile, ASecondSortAfterAWholeOne) {
  design('M', "ABXPR", "H2", 0, "ABXS1");
  design('M', "ABXPR", "H9", 0, "ABXF1");
  // The second sort has kinds of its own: HB stands where H2 does and HI where H9 does. The
  // message must therefore name HI, and the H9 of the first sort must not satisfy the second.
  design('M', "ABXPR", "HB", 0, "ABXS2");
  expectOneForcedError("SORT ABXS2 HAS NO SORT FILE RECORD HI");
}

}  // namespace
}  // namespace vrx::test
