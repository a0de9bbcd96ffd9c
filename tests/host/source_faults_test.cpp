// The read of a finished program for the faults no program may hold: its
// lines as the file has them, however long, across the reader's blocks.
#include "host/source_faults.h"

#include "host/generate_run.h"

#include <fstream>

#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

std::string written(TempDir& dir, const std::string& name, const std::string& bytes) {
  const std::string path = dir.file(name);
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::vector<std::string> readAll(const std::string& path) {
  host::LineReader reader(path);
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.next(line)) lines.emplace_back(line);
  return lines;
}

TEST(SourceLines, EveryLineAsTheFileHasIt) {
  TempDir dir;
  const std::string longLine(200000, 'A');  // longer than a block
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"\n", {""}},
      {"ONE\nTWO\n", {"ONE", "TWO"}},
      {"ONE\nLAST WITHOUT NEWLINE", {"ONE", "LAST WITHOUT NEWLINE"}},
      {"A\n\n\nB\n", {"A", "", "", "B"}},
      {"X\n" + longLine + "\nY", {"X", longLine, "Y"}},
  };
  for (const auto& c : cases) EXPECT_EQ(readAll(written(dir, "T.CBL", c.bytes)), c.lines) << c.bytes.substr(0, 40);
  EXPECT_TRUE(readAll(dir.file("NONE.CBL")).empty());
}

// A program of many blocks: the line numbers of a fault past the first
// block, and an open literal carried over a block's end.
TEST(SourceLines, FaultsFoundPastTheFirstBlock) {
  TempDir dir;
  std::string program;
  const std::string plain = "000100     MOVE 'A' TO B.\n";
  for (int n = 0; n < 5000; ++n) program += plain;  // some 130,000 bytes
  const std::string moveFault = written(dir, "M.CBL", program + "000200     MOVE  TO B.\n");
  const auto move = host::sourceFault(moveFault);
  ASSERT_TRUE(move.has_value());
  EXPECT_EQ(move->line, 5001u);
  EXPECT_EQ(move->what, "a MOVE has no source");

  const std::string continued = program + "000200     MOVE 'OPEN LITERAL\n000210-    'CLOSED' TO B.\n";
  EXPECT_FALSE(host::sourceFault(written(dir, "C.CBL", continued)).has_value());
  const auto open = host::sourceFault(written(dir, "O.CBL", program + "000200     MOVE 'OPEN LITERAL\n000210     TO B.\n"));
  ASSERT_TRUE(open.has_value());
  EXPECT_EQ(open->line, 5001u);
  EXPECT_EQ(open->what, "a literal is not closed");
  EXPECT_FALSE(host::sourceFault(written(dir, "P.CBL", program)).has_value());
}

// The forced-error read also finds the source's first fault: every line
// is looked at once, those it reads as a forced error's lines included.
TEST(SourceLines, TheForcedErrorReadFindsTheFaultToo) {
  TempDir dir;
  std::string plain;
  for (int n = 0; n < 5000; ++n) plain += "000100     MOVE 'A' TO B.\n";
  // Lines with no quote and no MOVE, which the read passes over in blocks.
  std::string quiet;
  for (int n = 0; n < 5000; ++n) quiet += "000100     ADD 1 TO B.\n";
  const std::string error = "000300     FORCED COBOL ERROR\n000310     CHECK TARVO SYNTAX\n";
  const struct {
    std::string name, bytes;
    std::size_t errors, faultLine;  // faultLine 0: none
    std::string what;
  } cases[] = {
      {"A.CBL", plain + "000200     MOVE  TO B.\n", 0, 5001, "a MOVE has no source"},
      {"B.CBL", plain + error + "000200     MOVE  TO B.\n", 1, 5003, "a MOVE has no source"},
      {"C.CBL", plain + "000300     FORCED COBOL ERROR\n000305     MOVE  TO B\n000310     CHECK TARVO SYNTAX\n", 1,
       5002, "a MOVE has no source"},
      {"D.CBL", plain + error + "000200     MOVE 'OPEN\n", 1, 5003, "a literal is not closed"},
      {"E.CBL", plain + error + plain, 1, 0, ""},
      {"F.CBL", quiet + "000200     MOVE  TO B.\n", 0, 5001, "a MOVE has no source"},
      {"G.CBL", quiet + "000200     DISPLAY 'OPEN\n" + quiet, 0, 5001, "a literal is not closed"},
      {"H.CBL", "000200     DISPLAY 'OPEN\n000210-    'CLOSED'.\n" + quiet + error + quiet + "000400     MOVE  TO B.\n", 1,
       10005, "a MOVE has no source"},
      {"I.CBL", quiet + error + quiet, 1, 0, ""},
  };
  for (const auto& c : cases) {
    const std::string path = written(dir, c.name, c.bytes);
    std::optional<host::SourceFault> fault;
    EXPECT_EQ(host::findForcedErrors(path, &fault).size(), c.errors) << c.name;
    EXPECT_EQ(fault.has_value() ? fault->line : 0, c.faultLine) << c.name;
    if (fault) {
      EXPECT_EQ(fault->what, c.what) << c.name;
    }
    EXPECT_EQ(host::findForcedErrors(path).size(), c.errors) << c.name;
    // The same fault as the scan of every line finds.
    const auto everyLine = host::sourceFault(path);
    EXPECT_EQ(everyLine.has_value() ? everyLine->line : 0, c.faultLine) << c.name;
  }
}

// A forced error whose lines stand across the reader's first block end:
// each line as the program has it, with its number.
TEST(SourceLines, ForcedErrorAcrossABlockEnd) {
  TempDir dir;
  const auto line = [](int n, const std::string& text) {
    std::string number = std::to_string(n);
    number.insert(0, 6 - number.size(), '0');
    return (number + " " + text).append(79 - 7 - text.size(), ' ') + "\n";  // 80 bytes
  };
  std::string program;
  int n = 0;
  while (program.size() + 80 < 64 * 1024 - 40) program += line(++n, "    MOVE A TO B.");
  const int first = n + 1;
  program += line(++n, "    FORCED COBOL ERROR");  // the line after it crosses the block's end
  program += line(++n, "    MISSING ENDDO OR ENDFOR");
  program += line(++n, "    CHECK TARVO SYNTAX");
  program += line(++n, "    MOVE C TO D.");
  const auto found = host::findForcedErrors(written(dir, "F.CBL", program));
  ASSERT_EQ(found.size(), 1u);
  using Lines = std::vector<std::pair<std::size_t, std::string>>;
  EXPECT_EQ(found[0].lines, (Lines{{first, "FORCED COBOL ERROR"},
                                   {first + 1, "MISSING ENDDO OR ENDFOR"},
                                   {first + 2, "CHECK TARVO SYNTAX"}}));
}

}  // namespace
}  // namespace vrx::test
