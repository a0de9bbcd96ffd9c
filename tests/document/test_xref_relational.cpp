// The end of the statement chain: the relational continuation of a
// condition, the order in which the families take a line, and the DFLD
// operand lines after a data-access statement on a screen record.
#include "tests/document/xref_chain_fixture.h"

namespace vrx::document::test {
namespace {

using Relational = ChainFixture;

TEST_F(Relational, ContinuationLinesTestTheirOperands) {
  expectCases({
      {"<= LIMIT-A", {"LIMIT-A T"}},
      {"= -5 LIMIT-B", {"LIMIT-B T"}},
      // this loop passes over signed values only
      {"GREATER LIMIT-C THAN LIMIT-D", {"LIMIT-C T", "THAN T", "LIMIT-D T"}},
      {"V ABE01-AMOUNT", {"AMOUNT T"}},
      // behind a subscript the condition family's loop passes THAN over
      {"< (ABE01-IX) THAN LIMIT-E", {"IX U", "LIMIT-E T"}},
      {">= LIMIT-F (ABE01-IY) GREATER LIMIT-G", {"LIMIT-F T", "IY U", "LIMIT-G T"}},
  });
}

TEST_F(Relational, AWordOfTwoFamiliesBelongsToTheEarlierOne) {
  expectCases({
      {"NOT FLAG-A", {"FLAG-A T"}},
      {"OR FLAG-B THAN FLAG-C", {"FLAG-B T", "FLAG-C T"}},
      {"TO FLAG-D THAN", {"FLAG-D A", "THAN A"}},
      {"GT FLAG-E", {"FLAG-E A"}},
      {"AND FLAG-F", {"FLAG-F T"}},
      {"LT FLAG-G", {"FLAG-G T"}},
      {"OBTAIN FLAG-H", {}},  // no family takes it
  });
}

TEST_F(Relational, DfldOperandLinesFollowAScreenRecord) {
  const auto filed = records({
      "MAIN SECTION",
      "MODIFY ABC-MAP",  // third character "C": DFLD lines follow
      "DFLD F-1 DFLD F-2",
      "LABEL-A DFLD F-3 DFLD DFLD F-4",  // the word after DFLD is not tested
      "A1 A2 A3 A4 A5 A6 A7 A8 A9 DFLD",
      "END DC",
      "DISPLAY F-5",
      "INQUIRE ABD-REC F-6",  // third character "D": no DFLD lines
      "DFLD F-7",
  });
  Entries got;
  for (const auto& r : filed)
    got.push_back(usageEntry(r) + "|" + std::string(trimRight(cols(r, 39, 68))) + "|" +
                  std::string(trimRight(cols(r, 70, 135))));
  EXPECT_EQ(got, (Entries{
                     "ABC-MAP U|MAIN|MODIFY ABC-MAP",
                     // the DFLD entries carry the statement they continue
                     "F-1 U|MAIN|MODIFY ABC-MAP",
                     "F-2 U|MAIN|MODIFY ABC-MAP",
                     "F-3 U|MAIN|MODIFY ABC-MAP",
                     "DFLD U|MAIN|MODIFY ABC-MAP",
                     // the record word is the context of the lines after it
                     "F-5 T|ABC-MAP|DISPLAY F-5",
                     "ABD-REC U|ABC-MAP|INQUIRE ABD-REC F-6",
                     "F-6 U|ABC-MAP|INQUIRE ABD-REC F-6",
                 }));
}

TEST_F(Relational, ThenEndsTheDfldLines) {
  // a record word RECORD is not kept: the line after it is no DFLD line
  EXPECT_EQ(entries({"STORE XXCREC", "DFLD F-1", "THEN", "DFLD F-2", "FIND RECORD XXC", "DFLD F-3"}),
            (Entries{"XXCREC U", "F-1 U", "RECORD U", "XXC U"}));
}

}  // namespace
}  // namespace vrx::document::test
