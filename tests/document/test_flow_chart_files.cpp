// The file entries of the program flow chart: the description of each file
// with its defaults, the sides, the arrows and connectors, the print,
// communication and sort work files.
#include <algorithm>
#include <functional>

#include "tests/document/list_fixture.h"

namespace vrx::document::test {
namespace {

struct EntriesRun : Vrxac {
  std::vector<std::string> canvas;
  std::vector<std::string> symbols;  // row, column of each symbol asked for
  bool inHook = false;
  void drawFileSymbol() override {
    if (inHook) symbols.push_back(std::to_string(chartRow) + "," + std::to_string(chartColumn));
  }
  void billingChapter() override {
    chartObjectName = "PROGA";
    chartUserName.clear();
    inHook = true;
    programFlowChart();
    inHook = false;
    for (const auto& r : chartCanvas) canvas.push_back(std::string(trimRight(r.view())));
  }
  // columns from..to of a canvas row
  std::string at(int row, int from, int to) const {
    const std::string& r = canvas[static_cast<std::size_t>(row - 1)];
    std::string cut = r.size() >= static_cast<std::size_t>(from) ? r.substr(from - 1, to - from + 1) : "";
    return std::string(trimRight(cut));
  }
};

std::string card() {
  std::string c(80, ' ');
  c.replace(0, 8, "$LIBRARY");
  // column 14 blank: the chapters draw no charts of their own, the test asks for one
  return c;
}

// A usage record's data: file, local name, access (17-22), device (29-34), description (35-59).
std::string usage(std::string_view file, std::string_view local = {}, std::string_view access = {},
                  std::string_view device = {}, std::string_view description = {}) {
  Text<59> u;
  u.put(1, file);
  u.put(9, local);
  u.put(17, access);
  u.put(29, device);
  u.put(35, description);
  return std::string(trimRight(u.view()));
}

class ChartFiles : public ListFixture {
 protected:
  void file(char kind, std::string_view name, std::string_view title,
            std::initializer_list<std::pair<const char*, const char*>> attributes = {}) {
    design.push_back(designRecord(kind, name, "A1", 0, title));
    for (const auto& [code, text] : attributes) design.push_back(designRecord(kind, name, code, 0, text));
  }
  EntriesRun& chart() {
    std::sort(design.begin(), design.end());
    cards = {card()};
    run(&p_);
    return p_;
  }
  EntriesRun p_;
};

TEST_F(ChartFiles, EntriesOnBothSidesWithTheirDefaults) {
  design.push_back(designRecord('M', "PROGA", "A1", 0, "PROGRAM A"));
  design.push_back(designRecord('M', "PROGA", "A2", 0, usage("CUSTF")));
  design.push_back(designRecord('M', "PROGA", "A2", 1, usage("NOFILE")));  // found nowhere: no entry
  design.push_back(designRecord('M', "PROGA", "C2", 0, usage("ORDDB", "ORDS")));
  design.push_back(designRecord('M', "PROGA", "D2", 0, usage("REPT1")));
  design.push_back(designRecord('M', "PROGA", "H2", 0, "SRTWK1"));
  file('K', "CUSTF", "CUSTOMER MASTER FILE",
       {{"C1", "CUST.MASTER"}, {"P1", "VSAM"}, {"P2", "FB"}, {"P3", "200"}, {"P4", "4000"}, {"Q1", "VOL001"}});
  file('L', "ORDDB", "ORDER DATABASE", {{"C1", "ORDER.DB"}});
  file('F', "REPT1", "DAILY REPORT", {{"P1", "VSAM"}, {"P2", "VB"}, {"P3", "80"}});
  auto& p = chart();
  // left, first entry: rows 1-5, arrow and connector on row 3 up to the box
  EXPECT_EQ(p.at(1, 1, 29), "CUSTF   AM-VSAM   (CUSTF)");
  EXPECT_EQ(p.at(2, 1, 29), "CUSTOMER MASTER FILE");
  EXPECT_EQ(p.at(3, 1, 29), "FB     BLK-4000  LRECL-200");
  EXPECT_EQ(p.at(4, 1, 29), "       VOL-VOL001");
  EXPECT_EQ(p.at(5, 1, 29), "USER NAME-CUST.MASTER");
  EXPECT_EQ(p.at(3, 45, 73), "--------*------>*   PROGA   *");
  // left, second entry (kind C2, a database: no user-name line)
  EXPECT_EQ(p.at(9, 1, 29), "ORDS    AM-SEQ    (ORDDB)");
  EXPECT_EQ(p.at(11, 1, 29), "F      BLK-      LRECL-");
  EXPECT_EQ(p.at(13, 1, 29), "");
  EXPECT_EQ(p.at(11, 45, 53), "<-------*");
  for (int row = 4; row <= 10; ++row) EXPECT_EQ(p.at(row, 53, 53), "]") << row;
  // right: the print file with its fixed values, then the sort work file
  EXPECT_EQ(p.at(1, 104, 132), "REPT1   AM-SEQ    (REPT1)");
  EXPECT_EQ(p.at(3, 104, 132), "FA     BLK-1     LRECL-132");
  EXPECT_EQ(p.at(3, 74, 90), "-------*-------->");
  EXPECT_EQ(p.at(9, 104, 132), "SRTWK   AM-SEQ    (SRTWK)");
  EXPECT_EQ(p.at(10, 104, 132), "SORT WORK");
  EXPECT_EQ(p.at(11, 104, 132), "F      BLK-99999 LRECL-9999");
  EXPECT_EQ(p.at(12, 104, 132), "       VOL-");
  EXPECT_EQ(p.at(13, 104, 132), "");
  for (int row = 4; row <= 10; ++row) EXPECT_EQ(p.at(row, 81, 81), "]") << row;
  EXPECT_EQ(p.symbols, (std::vector<std::string>{"1,33", "9,33", "1,91", "9,91"}));
}

TEST_F(ChartFiles, UsageOverridesAndTheKindsOwnDevices) {
  design.push_back(designRecord('M', "PROGA", "A1", 0, "PROGRAM A"));
  // the usage record's own access and description win; CICS makes a screen
  design.push_back(designRecord('M', "PROGA", "B2", 0, usage("SCRN1", "", "CICS", "", "ORDER ENTRY SCREEN")));
  design.push_back(designRecord('M', "PROGA", "B2", 1, usage("OUTF", "", "", "", "SORT WORK")));
  design.push_back(designRecord('M', "PROGA", "B2", 2, usage("OUTF")));  // after "SORT WORK": not drawn
  // the communication file's data from position 33
  design.push_back(designRecord('M', "PROGA", "R2", 0, std::string(32, ' ') + usage("LINK1")));
  file('G', "SCRN1", "THE SCREEN", {{"C1", "NOT SHOWN"}});
  file('K', "OUTF", "OUTPUT FILE");
  file('K', "LINK1", "PARTNER LINK");
  auto& p = chart();
  EXPECT_EQ(p.at(1, 104, 132), "SCRN1   AM-CICS   (SCRN1)");
  EXPECT_EQ(p.at(2, 104, 132), "ORDER ENTRY SCREEN");
  EXPECT_EQ(p.at(5, 104, 132), "") << "a screen object has no user-name line";
  EXPECT_EQ(p.at(10, 104, 132), "SORT WORK");
  EXPECT_EQ(p.at(17, 104, 132), "LINK1   AM-SEQ    (LINK1)");
  EXPECT_EQ(p.at(18, 104, 132), "PARTNER LINK");
  EXPECT_EQ(p.fdDevice.str(), "COMM  ");
  EXPECT_EQ(p.rightFileCount, 3);
}

}  // namespace
}  // namespace vrx::document::test
