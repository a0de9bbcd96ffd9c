// The translator's IDMS-DC statements in a loop body (source "D"): the
// queue statements, the get, put and free of scratch areas, storage areas
// and the terminal line, the task end and the map request, their
// continuation lines taken from the statement's own group.
#include "tests/translate/vkt9_block.h"

namespace vrx::test {
namespace {

struct Case {
  const char* name;
  std::vector<std::string> body;
  Lines expected;
};

class Vkt9IdmsDc : public Vkt9Block, public ::testing::WithParamInterface<Case> {
 protected:
  Vkt9IdmsDc() {
    lk().set(TP_MONITOR_OPTION, "IDMS. ");
    lk().set(UPGM_VALUE, "ABXIT");  // the program's own task code
    lk().set(CONDITION_DEPTH, "00");
    lk().set(CONDITION_DEPTH_2, "00");
    lk().setNum(IF_COUNT, 0);
    lk().setNum(RETURN_CODE_OVERRIDE, 0);
    design.design('K', "ABS01", "P1", 0, "SCRTCH");
    design.design('K', "ABT01", "P1", 0, "STORE");
    design.design('K', "ABL01", "P1", 0, "LINE");
    design.design('K', "ABU01", "P1", 0, "TERMINAL");
  }
  // The body's coded statements in order, each with the sentence end the
  // body walk gives it: "." at sentence level.
  void run(const std::vector<std::string>& body) {
    statements(body);
    for (std::size_t i = 0; i < body.size(); ++i) {
      if (body[i].substr(0, 2) == "  ") continue;  // the walk writes nothing for these
      lk().set(SENTENCE_END, lk().is(CONDITION_DEPTH, "00") ? "." : " ");
      dispatchRecord(static_cast<int>(i));
      // the reader is back on the statement for the walk
      EXPECT_EQ(lk().text(JLGAD_RECORD_KEY), designKeyOf('M', "PROG1", "GB", static_cast<long long>(i))) << body[i];
    }
  }
};

TEST_P(Vkt9IdmsDc, WritesItsLines) {
  run(GetParam().body);
  EXPECT_EQ(written(), GetParam().expected);
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 0);
}

const Case kCases[] = {
    {"ScratchGet",
     {st("GT", "ABS01", "KEEP,LAST")},
     {{12, "GET SCRATCH AREA ID ABJ01-SCRID"},
      {16, "KEEP LAST"},
      {16, "INTO ABS01 TO ABS01-END"},
      {16, "RETURN LENGTH INTO ABJ01-LENGTH."}}},
    {"ScratchPut", {st("PT", "ABS01")}, {{12, "PUT SCRATCH AREA ID ABJ01-SCRID"}, {16, "FROM ABS01 TO ABS01-END."}}},
    // the clause line takes the period
    {"ScratchFree",
     {st("FR", "ABS01", "KEEP")},
     {{12, "DELETE SCRATCH AREA ID ABJ01-SCRID"}, {16, "KEEP."}}},
    // the continuation line of the body gives the VALUE IS line and is not
    // translated again
    {"StorageGetWithValue",
     {st("GT", "ABT01"), st("  ", "", "ABT01-INIT"), st("DQ", "ABS01")},
     {{12, "GET STORAGE FOR ABT01 TO ABT01-END"},
      {16, "STGID ABJ01-STGID"},
      {16, "VALUE IS ABT01-INIT."},
      {12, "DELETE QUEUE ID ABJ01-QID."}}},
    {"StorageFree", {st("FR", "ABT01")}, {{12, "FREE STORAGE STGID ABJ01-STGID."}}},
    // no statement for these, and none of the later rows either
    {"StoragePutAndLineFree", {st("PT", "ABT01"), st("FR", "ABL01")}, {}},
    {"LineRead",
     {st("GT", "ABL01")},
     {{12, "READ LINE FROM TERMINAL"}, {16, "INTO ABL01 TO ABL01-END"}, {16, "RETURN LENGTH INTO ABJ01-LENGTH."}}},
    {"LineWriteWithHeader",
     {st("PT", "ABL01", "NEWPAGE,ERASE"), st("  ", "", "ABL01-HEADER")},
     {{12, "WRITE LINE TO TERMINAL"},
      {16, "NEWPAGE ERASE"},
      {16, "FROM ABL01 TO ABL01-END"},
      {16, "HEADER ABL01-HEADER."}}},
    {"QueueGet",
     {st("RQ", "ABS01", "NEXT,KEEP")},
     {{12, "GET QUEUE ID ABJ01-QID NEXT KEEP"},
      {16, "INTO ABS01 TO ABS01-END"},
      {16, "RETURN LENGTH INTO ABJ01-LENGTH."}}},
    {"QueuePut", {st("WQ", "ABS01")}, {{12, "PUT QUEUE ID ABJ01-QID"}, {16, "FROM ABS01 TO ABS01-END."}}},
    // the translator's exclusive word is the second one
    {"EnqueueSecondWord",
     {st("SQ", "RES1", "WAIT EXCLUSIVE"), st("SQ", "RES1", "WAIT LONG EXCLUSIVE")},
     {{12, "ENQUEUE WAIT NAME REJ1-QID LENGTH REJ1-LENGTH EXCLUSIVE."},
      {12, "ENQUEUE WAIT NAME REJ1-QID LENGTH REJ1-LENGTH ."}}},
    {"TaskEnds",
     {st("NT", "DC"), st("NT", "MYSELF"), st("NT", "TASK2")},
     {{12, "DC RETURN."}, {12, "DC RETURN NEXT TASK CODE ABXIT."}, {12, "DC RETURN NEXT TASK CODE TASK2."}}},
    {"TransferControlUsing",
     {st("NT", "ABXPG"), st("  ", "ABL01"), st("  ", "ABS01"), st("NT", "DC")},
     {{12, "TRANSFER CONTROL TO 'ABXPG'"}, {14, "USING"}, {16, "ABL01"}, {16, "ABS01."}, {12, "DC RETURN."}}},
    {"MapRequest",
     {st("SI", "MAP OUT", "ABCMP"), st("  ", "DETAIL NEW KEY ABCMP-KEY")},
     {{12, "MAP OUT MAP ABCMP"}, {14, "DETAIL NEW KEY ABCMP-KEY."}}},
};

INSTANTIATE_TEST_SUITE_P(Statements, Vkt9IdmsDc, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

class Vkt9IdmsDcOther : public Vkt9IdmsDc {};

// Each IF line of a map request stays open: the depths and the
// indentation are raised once for each, and the request has no period.
TEST_F(Vkt9IdmsDcOther, MapRequestIfLinesRaiseTheDepths) {
  run({st("SI", "INQUIRE", "ABCMP"), st("  ", "IF CURSOR AT DFLD ABCMP-NAME"), st("  ", "IF CURSOR AT DFLD ABCMP-CODE")});
  EXPECT_EQ(written(), (Lines{{12, "INQUIRE MAP ABCMP"}, {18, "IF CURSOR AT DFLD ABCMP-NAME"},
                              {22, "IF CURSOR AT DFLD ABCMP-CODE"}}));
  EXPECT_EQ(lk().text(CONDITION_DEPTH), "02");
  EXPECT_EQ(lk().text(CONDITION_DEPTH_2), "02");
  EXPECT_TRUE(lk().is(LINE_AREA_CODE, "4"));
  EXPECT_EQ(lk().num(IF_COUNT), 2);
}

// Inside an open condition no line takes a period, the RETURN LENGTH line
// of a scratch area's get included.
TEST_F(Vkt9IdmsDcOther, InsideAConditionNoPeriod) {
  lk().set(CONDITION_DEPTH, "01");
  lk().set(LINE_AREA_CODE, "3");
  run({st("GT", "ABS01"), st("FR", "ABS01", "KEEP"), st("PT", "ABL01"), st("  ", "", "ABL01-HEADER")});
  EXPECT_EQ(written(), (Lines{{16, "GET SCRATCH AREA ID ABJ01-SCRID"},
                              {20, "INTO ABS01 TO ABS01-END"},
                              {20, "RETURN LENGTH INTO ABJ01-LENGTH"},
                              {16, "DELETE SCRATCH AREA ID ABJ01-SCRID"},
                              {20, "KEEP"},
                              {16, "WRITE LINE TO TERMINAL"},
                              {20, "FROM ABL01 TO ABL01-END"},
                              {20, "HEADER ABL01-HEADER"}}));
  EXPECT_TRUE(lk().is(LINE_AREA_CODE, "3"));
}

// Under another TP monitor the task end is not this family's, and an
// object of another kind goes on to the general get rows.
TEST_F(Vkt9IdmsDcOther, OtherMonitorsAndObjects) {
  run({st("GT", "ABU01")});
  lk().set(TP_MONITOR_OPTION, "CICS. ");
  run({st("NT", "DC")});
  for (const auto& [column, text] : written()) {
    EXPECT_EQ(text.find("SCRATCH"), std::string::npos) << text;
    EXPECT_EQ(text.find("DC RETURN"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace vrx::test
