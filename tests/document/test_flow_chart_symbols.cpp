// The device symbols of the flow chart's file entries.
#include "tests/document/list_fixture.h"

namespace vrx::document::test {
namespace {

struct SymbolProbe : Vrxac {
  // Cuts out the five rows of twelve columns that a symbol covers. Row and column count from 1,
  // the vector and substr from 0, so rows(9, 91) reads canvas entries 8 to 12 from offset 90.
  std::vector<std::string> rows(int row, int column) const {
    std::vector<std::string> out;
    for (int r = row; r < row + 5; ++r)
      out.push_back(chartCanvas[static_cast<std::size_t>(r - 1)].str().substr(static_cast<std::size_t>(column - 1), 12));
    return out;
  }
};

TEST(ChartSymbols, TheDeviceAndTheAccessMethodChooseTheSymbol) {
  // deviceAfter is what fdDevice holds once the symbol is drawn. An access of TAPE, TABLE or QUEUE
  // replaces the device word DISK; with SEQ or CICS the device word stays as it was set.
  struct Case {
    std::string device, access;
    std::vector<std::string> rows;
    std::string deviceAfter;
  };
  const std::vector<std::string> card = {" /XXXXXXXXXX", "X          X", "X   CARD   X", "X          X",
                                         "XXXXXXXXXXXX"};
  const std::vector<std::string> queue = {"----------- ", "            ", "   FILE     ", "            ",
                                          "----------- "};
  const Case cases[] = {
      {"3340", "SEQ", {" XXXXXXXXXXX", "(X       X( ", "X  3340  (  ", "(X       X( ", " XXXXXXXXXXX"}, "3340"},
      {"DISK", "TAPE", {"   .-*-.    ", "  *     *   ", " ( TAPE  )  ", "  *     *   ", "   .-*-.    "}, "TAPE"},
      {"PRINT", "SEQ", {"XXXXXXXXXXXX", "XX         X", "XX REPORT  X", "XX    .-XX/ ", "XXX--/      "}, "PRINT"},
      {"SCREEN", "CICS", {" XXXXXXXXXX ", "(X        X)", "X  SCREEN  X", "(X        X)", " XXXXXXXXXX "}, "SCREEN"},
      {"DISK", "TABLE", {"XXXXXXXXXXX ", "X         X ", " X TABLE X  ", "  X     X   ", "   XXXXX    "}, "TABLE"},
      {"DISK", "QUEUE", queue, "QUEUE"},
      {"COMM", "SEQ", queue, "COMM"},
      {"PROGRA", "SEQ", card, "PROGRA"},
      {"2311", "SEQ", card, "2311"},
  };
  for (const auto& c : cases) {
    SymbolProbe p;
    p.chartLine = std::string(250, '#');
    p.chartTextLength = 132;
    p.chartDirection = 'H';
    p.chartColumn = 1;
    for (int r = 9; r <= 13; ++r) {  // a symbol overwrites what was there, spaces included
      p.chartRow = r;
      p.placeChartText();
    }
    p.fdDevice = c.device;
    p.fdAccess = c.access;
    p.chartRow = 9;
    p.chartColumn = 91;
    // Length 3 and direction V differ from the 12 and H expected below, so those checks pass only
    // if drawFileSymbol() sets both itself.
    p.chartTextLength = 3;
    p.chartDirection = 'V';
    p.drawFileSymbol();
    EXPECT_EQ(p.rows(9, 91), c.rows) << c.device << " " << c.access;
    EXPECT_EQ(p.chartRow, 9);
    EXPECT_EQ(p.chartColumn, 91);
    EXPECT_EQ(p.chartTextLength, 12);
    EXPECT_EQ(p.chartDirection, 'H');
    EXPECT_EQ(std::string(trimRight(p.fdDevice.view())), c.deviceAfter);
    // The symbol covers columns 91 to 102; the fill in 90 and 103 must survive on either side of
    // it.
    EXPECT_EQ(p.chartCanvas[8].col(90), '#');
    EXPECT_EQ(p.chartCanvas[8].col(103), '#');
  }
}

TEST(ChartSymbols, TheDiskKeepsItsLastDeviceWord) {
  SymbolProbe p;
  p.fdAccess = "SEQ";
  p.fdDevice = "3350";
  p.chartRow = 1;
  p.chartColumn = 33;
  p.drawFileSymbol();
  // The same probe draws again, with no reset between: row 1 must still read 3350, while
  // diskSymbolMiddle, the disk's centre row, has taken the newer word.
  p.fdDevice = "DISK";
  p.chartRow = 9;
  p.drawFileSymbol();
  EXPECT_EQ(p.rows(1, 33)[2], "X  3350  (  ");
  EXPECT_EQ(p.rows(9, 33)[2], "X  DISK  (  ");
  EXPECT_EQ(p.diskSymbolMiddle.str(), "X  DISK  (  ");
}

}  // namespace
}  // namespace vrx::document::test
