// The forced COBOL errors that `vrx generate` reports: each one's lines,
// with their line numbers, and nothing past them.
#include <fstream>

#include "host/generate_run.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

using Lines = std::vector<std::pair<std::size_t, std::string>>;

// Writes a small COBOL program to a temporary folder, runs host::findForcedErrors on it and
// compares each error found with the expected line numbers and texts. The numbers count the file's
// lines from 1 and are not the sequence numbers in columns 1 to 6, and the texts come without
// those columns and the indent.
TEST(ForcedErrors, EachErrorWithItsLinesAndNothingPastThem) {
  TempDir dir;
  const std::string path = dir.file("PROG.CBL");
  {
    // The inner block closes the stream, so the whole text is in the file before it is read.
    std::ofstream out(path);
    out << "000010 PROCEDURE DIVISION.\n"
           "000020*    FORCED COBOL ERROR IN A COMMENT IS NONE\n"
           "000030 B100-FIRST SECTION.\n"
           "000040     FORCED COBOL ERROR\n"
           "000050     MISSING ENDDO OR ENDFOR\n"
           "000060     CHECK TARVO SYNTAX\n"
           "000070 B200-SECOND SECTION.\n"
           "000080     FORCED COBOL ERROR - DL/I SEGMENT SEARCH ARGUMENTS NOT\n"
           "000090     GENERATED.\n"
           "000100****************************************\n"
           "000110     FORCED COBOL ERROR\n"
           "000120 B300-THIRD SECTION.\n";
  }
  const auto found = host::findForcedErrors(path);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].lines, (Lines{{4, "FORCED COBOL ERROR"}, {5, "MISSING ENDDO OR ENDFOR"}, {6, "CHECK TARVO SYNTAX"}}));
  EXPECT_EQ(found[1].lines,
            (Lines{{8, "FORCED COBOL ERROR - DL/I SEGMENT SEARCH ARGUMENTS NOT"}, {9, "GENERATED."}}));
  EXPECT_EQ(found[2].lines, (Lines{{11, "FORCED COBOL ERROR"}}));
  EXPECT_EQ(found[0].source, path);
}

}  // namespace
}  // namespace vrx::test
