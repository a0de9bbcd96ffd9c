// The program flow chart: the program as a box in the middle of a
// character canvas, its files around it (their entries drawn by
// drawFileEntries()), printed row by row.
//
// placeChartText() is the only writer of the canvas besides the clear at
// the start of a chart. It places chartTextLength characters of chartLine
// from (chartRow, chartColumn), along the row for chartDirection "H" and
// down the column otherwise, and stops at the first cell outside the
// canvas; it changes none of its inputs, so callers draw a series of texts
// by stepping the row and column between calls.
#include "document/vrxac.h"

namespace vrx::document {

void Vrxac::placeChartText() {
  int row = chartRow, column = chartColumn;
  for (int done = 0; done < chartTextLength; ++done) {
    if (row < 1 || row > kChartRows || column < 1 || column > kChartColumns) return;
    chartCanvas[static_cast<std::size_t>(row - 1)].setCol(static_cast<std::size_t>(column),
                                                           chartLine.col(static_cast<std::size_t>(done + 1)));
    if (chartDirection == 'H')
      ++column;
    else
      ++row;
  }
}

// The page-line count at which the chart starts a new page: the heading
// lines and a whole number of 8-row bands, the pitch of the file entries.
void Vrxac::setChartPageRows() {
  chartPageRows = pageLength - chartPageMargin;
  const int remainder = chartPageRows % 8;
  if (remainder != 0) chartPageRows = pageLength - remainder;
}

void Vrxac::programFlowChart() {
  if (controlCard.col(14) == 'N') return;
  const std::string program(chartObjectName.view());

  leftFileCount = rightFileCount = 0;
  for (auto& row : chartCanvas) row.clear();
  chartDirection = 'H';
  chartTextLength = 13;
  auto place = [&](std::string_view text, int row, int column) {
    chartLine = text;
    chartRow = row;
    chartColumn = column;
    placeChartText();
  };
  place("*           *", 3, 61);
  chartTextLength = 5;
  place(program, 3, 65);
  chartTextLength = 13;
  place("*************", 1, 61);
  place("*************", 5, 61);
  place("*           *", 2, 61);
  place("*           *", 4, 61);

  for (const char* kind : {"A2", "B2", "C2", "D2", "R2"}) {
    jljad.setKey('M', program, kind);
    drawFileEntries();
  }
  startJljad('M', program, "R1");
  chartPsbName = jljad.objectChanged == kBlank ? jljad.text().substr(0, 8) : "";
  for (const char* kind : {"H2", "HB", "HK", "HS"}) {
    startJljad('M', program, kind);
    if (jljad.objectChanged != kBlank) continue;
    jljad.setKey('M', program, "HX");
    drawFileEntries();
  }
  chartDirection = 'H';
  chartTextLength = 12;
  place(chartUserName.view(), 7, 62);
  if (!chartPsbName.blank()) {
    chartTextLength = 3;
    place("PSB-", 8, 62);
    chartTextLength = 8;
    place(chartPsbName.view(), 8, 66);
  }

  if (pageStarted != kBlank)
    pageStarted = kBlank;
  else
    chapterPage();
  jljad.setKey('M', program, "");
  codeContentsEntry("PROGRAM FLOW CHART");
  chartPageMargin = 7;
  setChartPageRows();
  for (int r = 1; r <= kChartRows; ++r) {
    const Text<kChartColumns>& row = chartCanvas[static_cast<std::size_t>(r - 1)];
    if (lineCounter >= chartPageRows && !row.blank()) {
      chapterPage();
      chartPageMargin = 9;
      setChartPageRows();
    }
    if (row.blank()) {
      if (r < 10) continue;
      return;
    }
    printLine_.clear();
    printLine_.put(1, row.view());
    printLine();
  }
}

}  // namespace vrx::document
