// The program flow chart: the text placer's bounds, the chart's page rows,
// the box, caption and PSB rows, the usage kinds handed to the file
// entries, and the print-out's blank-row and page rules.
#include <algorithm>
#include <functional>

#include "platform/files/files.h"
#include "tests/document/list_fixture.h"

namespace vrx::document::test {
namespace {

// Checks the program flow chart at two levels. The ChartText tests set the placing fields of a
// bare object and call its methods directly, then look at the canvas or the row count. The
// FlowChart tests make a whole run in which ChartRun draws the chart of PROGA in place of the
// billing chapter, between the marker lines *BEGIN* and *END*. While that chart is drawn, each
// call for file entries is noted by its key, and a test may place text of its own on the canvas.
struct Placer : Vrxac {
  // Rows are counted from 1, as chartRow is, while the canvas array starts at 0.
  std::string row(int r) const { return chartCanvas[static_cast<std::size_t>(r - 1)].str(); }
};

TEST(ChartText, PlacesWithinTheCanvasOnly) {
  Placer p;
  // along the row: the text is cut at column 132
  p.chartLine = "ABCDEFGHIJKLM";
  p.chartTextLength = 13;
  p.chartRow = 2;
  // From column 125 to 132 there is room for eight of the thirteen letters, A to H.
  p.chartColumn = 125;
  p.chartDirection = 'H';
  p.placeChartText();
  EXPECT_EQ(p.row(2).substr(124), "ABCDEFGH");
  // Placing leaves its input fields as they were, so a caller can place again after changing only
  // what differs.
  EXPECT_EQ(p.chartRow, 2);
  EXPECT_EQ(p.chartColumn, 125);
  EXPECT_EQ(p.chartTextLength, 13);
  EXPECT_EQ(p.chartDirection, 'H');
  // down the column for "V" and any other direction, cut at row 250
  for (char direction : {'V', ' ', 'X'}) {
    Placer q;
    q.chartLine = "1234567";
    q.chartTextLength = 7;
    // The digits 1, 2 and 3 land in rows 248, 249 and 250, and the other four fall past the
    // canvas.
    q.chartRow = 248;
    q.chartColumn = 10;
    q.chartDirection = direction;
    q.placeChartText();
    EXPECT_EQ(q.row(248)[9], '1');
    EXPECT_EQ(q.row(250)[9], '3');
    EXPECT_EQ(q.row(247)[9], ' ');
  }
  // a first cell outside the canvas places nothing
  for (auto [row, column] : {std::pair{1, 0}, {1, -3}, {0, 5}, {251, 5}, {3, 133}}) {
    Placer q;
    q.chartLine = "ABCDEFGHIJKLM";
    q.chartTextLength = 13;
    // The text is not cut at its left or upper end. From column -3 the letter E would fall in
    // column 1, yet nothing at all is placed.
    q.chartRow = row;
    q.chartColumn = column;
    q.chartDirection = 'H';
    q.placeChartText();
    EXPECT_TRUE(std::all_of(q.chartCanvas.begin(), q.chartCanvas.end(), [](const auto& r) { return r.blank(); }))
        << row << "," << column;
  }
  // spaces clear what the cells held; a length of 0 places nothing
  p.chartLine = std::string(20, 'Z');
  p.chartTextLength = 20;
  p.chartRow = 5;
  p.chartColumn = 1;
  p.placeChartText();
  p.chartLine = "*           *";
  p.chartTextLength = 13;
  p.placeChartText();
  // The eleven blanks inside the box side replace the Z's under them, and only columns 14 to 20
  // keep theirs. The direction is still 'H' from the first placing.
  EXPECT_EQ(p.row(5).substr(0, 20), "*           *ZZZZZZZ");
  p.chartLine = "QQQ";
  p.chartTextLength = 0;
  p.placeChartText();
  EXPECT_EQ(p.row(5).substr(0, 20), "*           *ZZZZZZZ");
}

TEST(ChartText, PageRowsHoldWholeBands) {
  struct Case {
    int limit, margin, rows;
  };
  // The rows grow in steps: with margin 7, a limit of 55 gives 48 and 56 gives 55, and 58 adds
  // nothing more. In each case the result stays below the limit.
  for (const Case& c : {Case{58, 7, 55}, Case{58, 9, 57}, Case{56, 7, 55}, Case{56, 9, 49}, Case{55, 7, 48}}) {
    Placer p;
    p.pageLength = c.limit;
    p.chartPageMargin = c.margin;
    p.setChartPageRows();
    EXPECT_EQ(p.chartPageRows, c.rows) << c.limit << " " << c.margin;
  }
}

struct ChartRun : Vrxac {
  std::vector<std::string> kinds;  // usage kinds handed to the file entries
  std::function<void(ChartRun&)> entries;
  std::function<void(ChartRun&)> before;
  std::vector<std::string> contents;
  // A value the chart is not expected to leave, so a run that never gets as far as the chart shows
  // up in the check.
  char startedAfter = '?';
  bool inHook = false;
  void drawFileEntries() override {
    if (!inHook) return;  // the charts of the program chapters
    kinds.push_back(std::string(jljad.keyCode()));
    if (entries) entries(*this);
  }
  // Stands in for the whole chapter, as the base is not called, so the lines between the markers
  // come from this one chart.
  void billingChapter() override {
    indexTitle = "PROGRAMS";
    chartObjectName = "PROGA";
    chartUserName = "PAYROLL-RUN";
    // The hook comes after the names are set, so a test can clear or replace them.
    if (before) before(*this);
    printArea("*BEGIN*");
    // The contents file already has entries from earlier chapters; the count marks where those of
    // the chart begin. From here on the local name hides the hook.
    const auto before = jljag.count;
    inHook = true;
    programFlowChart();
    inHook = false;
    // Taken before the end marker is printed, since printing may change it.
    startedAfter = pageStarted;
    printArea("*END*");
    if (jljag.openSwitch == '1') {
      jljag.request = 'C';
      writeWorkOutput(jljag);
      const auto all = files::readLines(workPath("JLJAG"));
      // The smaller of the two numbers keeps the start within the lines that were read.
      contents.assign(all.begin() + std::min<long>(before, static_cast<long>(all.size())), all.end());
    }
  }
};

std::string card(char charts) {
  std::string c(80, ' ');
  c.replace(0, 8, "$LIBRARY");
  c[13] = charts;
  return c;
}

class FlowChart : public ListFixture {
 protected:
  FlowChart() { design.push_back(designRecord('M', "PROGA", "A1", 0, "PROGRAM A")); }
  std::vector<std::string> chart(ChartRun& p) {
    std::sort(design.begin(), design.end());
    run(&p);
    auto lines = after("*BEGIN*");
    lines.resize(std::find(lines.begin(), lines.end(), "*END*") - lines.begin());
    // the rows after the page heading's lines
    const auto box = std::find(lines.begin(), lines.end(), std::string(60, ' ') + "*************");
    // Lines before the first box top, such as the page heading, are skipped. Without a box the
    // result is empty, which is what the test without charts relies on.
    return std::vector<std::string>(box, lines.end());
  }
};

const std::string kTop = std::string(60, ' ') + "*************";
const std::string kSide = std::string(60, ' ') + "*           *";

TEST_F(FlowChart, TheBoxCaptionAndPsb) {
  design.push_back(designRecord('M', "PROGA", "R1", 0, "PSBPAY01"));
  design.push_back(designRecord('M', "PROGA", "HB", 0, "SORTWK"));
  design.push_back(designRecord('M', "PROGA", "HS", 0, "SORTWK2"));
  cards = {card('M')};
  ChartRun p;
  const auto got = chart(p);
  EXPECT_EQ(got, (std::vector<std::string>{kTop, kSide, std::string(60, ' ') + "*   PROGA   *", kSide, kTop,
                                            std::string(61, ' ') + "PAYROLL-RUN",
                                            std::string(61, ' ') + "PSB PSBPAY01"}));
  // The five fixed kinds come first, in this order. The HB and HS records are both handed on as
  // HX, so it appears twice.
  EXPECT_EQ(p.kinds, (std::vector<std::string>{"A2", "B2", "C2", "D2", "R2", "HX", "HX"}));
  ASSERT_EQ(p.contents.size(), 1u);
  EXPECT_EQ(std::string(trimRight(p.contents[0].substr(51, 50))), "PROGRAM FLOW CHART");
}

TEST_F(FlowChart, BlankRowsCloseUpAndFromRowTenEndTheChart) {
  cards = {card('B')};
  ChartRun p;
  p.before = [](ChartRun& r) {
    r.chartUserName.clear();
    r.pageStarted = 'X';
  };
  p.entries = [](ChartRun& r) {
    if (r.jljad.keyCode() != "A2") return;
    r.chartDirection = 'H';
    r.chartTextLength = 4;
    // With no caption, rows 6 to 8 are blank and close up, so ROW9 follows the box directly. Row
    // 12 is blank too, but lies past row 10 and ends the chart. The text is numbered by the last
    // digit, so row 10 prints as ROW0.
    for (int row : {9, 10, 11, 13}) {  // row 12 is blank: row 13 is not shown
      r.chartLine = "ROW" + std::to_string(row % 10);
      r.chartRow = row;
      r.chartColumn = 1;
      r.placeChartText();
    }
  };
  const auto got = chart(p);
  EXPECT_EQ(got, (std::vector<std::string>{kTop, kSide, std::string(60, ' ') + "*   PROGA   *", kSide, kTop, "ROW9",
                                            "ROW0", "ROW1"}));
  EXPECT_EQ(p.startedAfter, ' ');
}

TEST_F(FlowChart, ABlankContentsMarkerAddsNoLineBeforeTheChart) {
  cards = {card('M'), "U X"};
  ChartRun p;
  p.before = [](ChartRun& r) { r.pageStarted = 'X'; };
  std::sort(design.begin(), design.end());
  run(&p);
  // The lines are taken straight from the marker, because chart() would drop the very line that
  // must not be there.
  const auto lines = after("*BEGIN*");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], kTop);
  EXPECT_TRUE(p.contents.empty());
}

TEST_F(FlowChart, NoChartsPrintsAndReadsNothing) {
  cards = {card('N')};
  ChartRun p;
  const auto got = chart(p);
  EXPECT_TRUE(got.empty());
  EXPECT_TRUE(p.kinds.empty());
  EXPECT_TRUE(p.contents.empty());
}

TEST_F(FlowChart, APageBreakComesOnlyBeforeARowWithText) {
  cards = {card('M')};
  ChartRun p;
  p.before = [](ChartRun& r) { r.pageLength = 15; };  // 15 - 7 = 8: a page takes 8 lines
  p.entries = [](ChartRun& r) {
    if (r.jljad.keyCode() != "A2") return;
    r.chartDirection = 'V';
    r.chartTextLength = 20;
    r.chartLine = std::string(20, '|');
    // The bar fills rows 6 to 25, which leaves no blank row that could end the chart early.
    r.chartRow = 6;
    r.chartColumn = 53;
    r.placeChartText();
  };
  std::sort(design.begin(), design.end());
  run(&p);
  auto lines = after("*BEGIN*");
  lines.resize(std::find(lines.begin(), lines.end(), "*END*") - lines.begin());
  const std::string bar = std::string(52, ' ') + "|";
  // 5 box rows and 20 bar rows at 8 lines a page (heading included)
  const auto pages = std::count_if(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.find("TITLE:") != std::string::npos; });
  // The box and the bar make 25 rows, and at 8 lines a page that takes at least four pages, more
  // when headings use up lines.
  EXPECT_GE(pages, 4);
  // Only the start of the line is compared, as a caption may stand to the right of the bar.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(bar, 0) == 0; }), 20)
      << "every bar row is printed, none twice";
}

}  // namespace
}  // namespace vrx::document::test
