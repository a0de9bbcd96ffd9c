// VKR1E: SSA paths and set searches of a DL/I program, their limits, and
// the high-level DL/I qualification of the access after a Q statement.
#include "tests/frame/scanner_fixture.h"

namespace vrx::test {
namespace {

// Paths and set searches live in two tables but are linked: a search notes the number of the path
// open at that moment, and the next access takes both and closes the path. The helpers read the
// tables by position, so they depend on the entry layout.
class SsaPaths : public ScannerTest {
 protected:
  SsaPaths() {
    readingUnder('M', "X3");
    lk().set(DATABASE_OPTION, "DL1.");
    design.write(lk());
  }
  std::string pathItem(uint32_t path, uint32_t item) {
    // Items are 14 characters apart from position 2, so item 4 starts at 2 + 14 * 3 = 44. The nine
    // characters read are five of the segment name and four of the qualifier.
    return std::string(lk().text(PATH_GROUP.entry(path, 212).part(2 + 14 * (item - 1), 9)));
  }
  Field searchItem(uint32_t search, uint32_t item) {
    return LEVEL_LIST.entry(search, 600).part(1 + 40 * (item - 1), 38);
  }
  long long searchPath(uint32_t search) {
    const Field s = LEVEL_LIST.entry(search, 600);
    // The path number is binary, in the two bytes behind the 38 characters of the first item; 0
    // means that no path was open.
    return lk().num(Field{s.rec, s.off + 38, 2, Enc::Binary});
  }
};

TEST_F(SsaPaths, PathWithContinuationLinesEndsAtACodedStatement) {
  scan("SP", "SEGA1-X", "QUA1");
  scan("  ", "SEGB1", "QUB1");
  scan("  ", "SEGC1", "QUC1");
  scan("  ", "SEGD1", "QUD1");
  scan("MV", "A", "B");
  // The MV has closed the path, so this continuation line belongs to nothing and item 5 stays
  // blank. SEGA1-X above is cut to its five-character segment name.
  scan("  ", "SEGE1", "QUE1");
  EXPECT_EQ(lk().ch(SSA_TABLE_USED_SW), 'X');
  EXPECT_EQ(lk().num(SSA_PATH_COUNT), 1);
  EXPECT_EQ(lk().num(SSA_ITEM_COUNT), 4);
  EXPECT_EQ(pathItem(1, 1), "SEGA1QUA1");
  EXPECT_EQ(pathItem(1, 4), "SEGD1QUD1");
  EXPECT_EQ(pathItem(1, 5), std::string(9, ' '));
}

TEST_F(SsaPaths, SetSearchRecordsTheOpenPath) {
  scan("SP", "SEGA1", "QUA1");
  scan("SS", "SETNAME1", "VALUE-1");
  scan("  ", "SETNAME2", "VALUE-2");
  EXPECT_EQ(searchPath(1), 1);
  EXPECT_EQ(trimRight(lk().text(searchItem(1, 2))), "SETNAME2VALUE-2");
  scan("FK", "ABFIL", "KEY");  // the access takes the path and closes it
  ASSERT_EQ(count(), 2);
  EXPECT_EQ(at(2, ACCESS_SSA_SW), "X");
  EXPECT_EQ(at(2, ACCESS_SET_SEARCH_SW), "X");
  EXPECT_EQ(lk().num(ACCESS_SET_SEARCH_COUNT.entry(2, kEntry)), 1);
  // The FK has taken path 1, so this second search is recorded without a path.
  scan("SS", "SETNAME3", "VALUE-3");
  EXPECT_EQ(searchPath(2), 0);
}

TEST_F(SsaPaths, LimitsReportAndRecordNothing) {
  // S101 to S121 are 21 searches; S121 is refused and S120 remains the last.
  for (int n = 1; n <= 21; ++n) scan("SS", "S" + std::to_string(100 + n), "V");
  EXPECT_EQ(lk().num(SET_SEARCH_COUNT), 20);
  EXPECT_EQ(trimRight(lk().text(searchItem(20, 1))).substr(0, 4), "S120");
  scan("SP", "SEGA1", "QUA1");
  // Together with SEGA1 this offers 16 items to a path that holds 15.
  for (int n = 2; n <= 16; ++n) scan("  ", "SEG" + std::to_string(10 + n), "Q");
  EXPECT_EQ(lk().num(SSA_ITEM_COUNT), 15);
  // Twenty more paths after the first make 21, one above the limit.
  for (int n = 2; n <= 21; ++n) scan("SP", "SEGX" + std::to_string(n % 10), "Q");
  EXPECT_EQ(lk().num(SSA_PATH_COUNT), 20) << "a 21st path would overwrite the set searches";
  EXPECT_EQ(trimRight(lk().text(searchItem(1, 1))).substr(0, 4), "S101");
  const std::vector<std::string> out = messages();
  EXPECT_EQ(std::count(out.begin(), out.end(), "TABLE FULL THERE IS A LIMIT OF 20 SET SEARCHS"), 1);
  // One message for the sixteenth item and one for the twenty-first path.
  EXPECT_EQ(std::count(out.begin(), out.end(), " SSA TABLE FULL"), 2);
}

TEST_F(SsaPaths, Db2AloneRecordsNothing) {
  lk().set(DATABASE_OPTION, "DB2.");
  scan("SP", "SEGA1", "QUA1");
  scan("SS", "SETNAME1", "VALUE-1");
  EXPECT_TRUE(lk().blank(SSA_TABLE_USED_SW));
  EXPECT_EQ(lk().num(SET_SEARCH_COUNT), 0);
  // DL/I as part of the second option is enough to have paths recorded again, although the first
  // option is still DB2.
  lk().set(DATABASE_OPTION_COPY, "DLIDB2.");  // SECOND-DATABASE-OPTION
  scan("SP", "SEGA1", "QUA1");
  EXPECT_EQ(lk().ch(SSA_TABLE_USED_SW), 'X');
}

TEST_F(SsaPaths, QualificationGoesToTheNextAccessWithTheSameOperands) {
  lk().set(DATABASE_OPTION, "HLPI.");
  // QL is "less than", as the DL/I form's LT.
  scan("QL", "ABFLD", "SOME-VALUE");
  EXPECT_EQ(lk().text(HLPI_QUAL_OPERATOR), " <");
  scan("FK", "ABFLD", "SOME-VALUE");
  ASSERT_EQ(count(), 2);
  EXPECT_EQ(at(2, ACCESS_QUAL_OPERATOR), " <");
  EXPECT_EQ(at(2, ACCESS_QUAL_FIELD), "ABFLD");
  EXPECT_EQ(at(2, ACCESS_QUAL_VALUE), "SOME-VALUE");

  scan("QE", "ABFLD", "OTHER");
  // A statement between the Q statement and the access drops the qualification, so the FK below is
  // stored without an operator although its operands match.
  scan("MV", "A", "B");
  EXPECT_TRUE(lk().blank(HLPI_QUAL_VALUE));
  scan("FK", "ABFLD", "OTHER");
  EXPECT_EQ(at(3, ACCESS_QUAL_OPERATOR), "");
}

}  // namespace
}  // namespace vrx::test
