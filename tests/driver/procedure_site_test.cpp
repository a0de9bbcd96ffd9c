// Site settings of the procedure steps: the sections the sequential-device
// site passes over, the sorts taken from the program's own sections, and
// the report-skip site's end-of-job statements. With none set no site
// branch applies (the other procedure tests run so).
#include <cstdlib>

#include "driver/procedure_fields.h"
#include "tests/driver/procedure_fixture.h"

namespace vrx::test {
namespace {

std::string req(std::string_view a, std::string_view b) { return padded(a, 32) + std::string(b); }

class ProcedureSiteTest : public ProcedureTest {
 protected:
  ~ProcedureSiteTest() override {
    for (const char* n : {"VRX_SITE_SEQ_DEVICE", "VRX_SITE_SORT_OWN_CODE", "VRX_SITE_REPORT_SKIP",
                          "VRX_SITE_REPORT_SKIP_STATEMENT_1", "VRX_SITE_REPORT_SKIP_STATEMENT_2"})
      unsetenv(n);
  }
  // The installation option as the option step leaves it: "ZUR" with its
  // period.
  void site(const char* setting) { setenv(setting, "ZUR.", 1); }
  void statementsOf(std::initializer_list<std::string> texts) {
    long long seq = 0;
    for (const std::string& t : texts) {
      design('M', "ABXPR", "X3", seq, t);
      seq += 10;
    }
  }
};

TEST_F(ProcedureSiteTest, SeqDeviceSitePassesOverSectionsMarkedS) {
  site("VRX_SITE_SEQ_DEVICE");
  onCall["VKR1"] = [](const GenLinkage& l) { l.set(PARMDATA_SW, 'X'); };
  firstCard("ABXPR");
  statementsOf({"M A B", req("SCSKIPPED", "S"), "M B C", "SCKEPT", "M C D"});
  runDriver();
  ASSERT_TRUE(driverRecords().is(SITE_OPTION, "ZUR."));
  const auto all = statements();
  auto from = std::find(all.begin(), all.end(), "M A B");
  ASSERT_NE(from, all.end());
  EXPECT_EQ(std::vector<std::string>(from, from + 3), (std::vector<std::string>{"M A B", "SCKEPT", "M C D"}));
  EXPECT_EQ(count(all, "RUDA000600"), 1) << "the site's call in the end-of-job section";
}

TEST_F(ProcedureSiteTest, SortsFromTheProgramsOwnSection) {
  site("VRX_SITE_SORT_OWN_CODE");
  std::vector<std::string> ownLines;
  effect = [&](const std::string& program, const GenLinkage& l) {
    if (program != "VKVXZ") return;
    EXPECT_TRUE(l.is(DESIGN_GROUP_TYPE, "X3"));
    EXPECT_EQ(l.ch(RECORD_SOURCE_CODE), 'D');
    ownLines.emplace_back(trimRight(l.text(JLGAD_TEXT)));
  };
  firstCard("ABXPR");
  design('M', "ABXPR", "H2", 0, "ABXS1-SORT-RECORD");
  design('M', "ABXPR", "H9", 0, "ABXF1-SORT-FILE");
  statementsOf({"M A B", "SCSORT1", "M S1 X", "M S2 X", "SCOTHER", "M O X"});
  runDriver();
  EXPECT_EQ(ownLines, (std::vector<std::string>{"M S1 X", "M S2 X"}));
  const auto sort = slice(req("M !ABXS1 CLOSED - COUNT      !", "WNAME-END-MSG"), "VKT9");
  EXPECT_EQ(texts(sort),
            (std::vector<std::string>{req("M !ABXS1 CLOSED - COUNT      !", "WNAME-END-MSG"), "NZSORT-RETURN",
                                      req("M +200", "WNAME-ABORT"), "DOZ1-EOJ", "ES", "MZWNAME-SORT-COUNT"}));
}

TEST_F(ProcedureSiteTest, ReportSkipSiteStatementsInTheEndOfJob) {
  site("VRX_SITE_REPORT_SKIP");
  setenv("VRX_SITE_REPORT_SKIP_STATEMENT_1", "DOSITE-CLOSE", 1);
  setenv("VRX_SITE_REPORT_SKIP_STATEMENT_2", "MZSITE-COUNT", 1);
  firstCard("ABXPR");
  design('M', "ABXPR", "A1", 0, "A PROGRAM");
  runDriver();
  const auto eoj = texts(slice("SCZ1-EOJ", "VKT9"));
  ASSERT_GE(eoj.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(eoj.begin(), eoj.begin() + 5),
            (std::vector<std::string>{"SCZ1-EOJ", "VKX8 XC900", "DOSITE-CLOSE", "MZSITE-COUNT",
                                      "DS!ABXPR - EOJ!"}));
}

}  // namespace
}  // namespace vrx::test
