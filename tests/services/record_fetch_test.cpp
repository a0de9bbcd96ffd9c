// The record-fetch steps VKV0B (save and reposition), VKV0D (restore) and
// VKV0C (fetch and prepare the next statement record).
#include "tests/services/design_files_fixture.h"

namespace vrx::test {
namespace {

class RecordFetch : public VkioFilesTest {
 protected:
  // JLJAT positioned at a lead record, so that VKV0C reads the X3 records.
  void fetchAfterLead() {
    // The lead must be the current record first; the X3 key with sequence 0 then names the group
    // without matching any record in it, as the X3 records start at 1.
    position(JLGAT_START_SW, JLGAT_KEY, designKey('M', "PROG1", "X2", 1), "GJLGAT");
    lk().set(JLGAT_KEY, designKey('M', "PROG1", "X3", 0));
    lk().set(RECORD_SOURCE_CODE, 'T');
    callProgram("VKV0C");
  }
  // Tests that call fetchAfterLead() have to write this record to JLJAT.FIL ahead of their X3
  // records, since the helper positions on its key.
  const std::string lead = designRecord(designKey('M', "PROG1", "X2", 1), "M LEAD");
  std::string rec(char type, std::string_view owner, std::string_view kind, int seq, std::string_view text) {
    return designRecord(designKey(type, owner, kind, seq), text);
  }
};

TEST_F(RecordFetch, Vkv0bAndVkv0dKeepTheJljadPositionAcrossALookAhead) {
  const std::string d1 = rec('M', "PROG1", "D1", 1, "D1 FIRST");
  const std::string d2 = rec('M', "PROG1", "D1", 2, "D1 SECOND");
  const std::string d3 = rec('M', "PROG1", "D1", 3, "D1 THIRD");
  const std::string f1 = rec('M', "PROG1", "F1", 1, "F1 LOOKED AT");
  const std::string f2 = rec('M', "PROG1", "F1", 2, "F1 NEXT");
  writeDesign("JLJAB.FIL", {d1, d2, d3, f1, f2});
  // JLJAD is reading the D1 records; JLJAB holds the F1 record.
  position(JLGAD_START_SW, JLGAD_KEY, designKey('M', "PROG1", "D1", 1), "GJLGAD");
  // position() leaves D1 sequence 1 current, so one more read makes sequence 2 the record to come
  // back to. Being neither first nor last, it shows a wrong restore in either direction.
  readOn(JLGAD_START_SW, "GJLGAD");
  ASSERT_EQ(lk().text(JLGAD_RECORD), d2);
  position(JLGAB_START_SW, JLGAB_KEY, designKey('M', "PROG1", "F1", 1), "GJLGAB");
  ASSERT_EQ(lk().text(JLGAB_RECORD), f1);
  // Sequence 0 differs from the current record's sequence 2, so the later checks can tell the
  // saved key field apart from the saved file position.
  const std::string callerKey = designKey('M', "PROG1", "D1", 0);
  lk().set(JLGAD_KEY, callerKey);

  lk().set(RECORD_SOURCE_CODE, 'B');
  callProgram("VKV0B");
  EXPECT_EQ(lk().text(JLGAD_RECORD), f1);  // JLJAD now at JLJAB's record
  lk().set(JLGAD_KEY, designKey('M', "PROG1", "F1", 0));
  readOn(JLGAD_START_SW, "GJLGAD");  // the look-ahead
  EXPECT_EQ(lk().text(JLGAD_RECORD), f2);

  callProgram("VKV0D");
  EXPECT_EQ(lk().text(JLGAD_RECORD), d2);  // the former record is current again
  EXPECT_EQ(lk().text(JLGAD_KEY), callerKey);
  // With the start switch at "N" the next GJLGAD reads on instead of positioning again, which is
  // why it yields sequence 3.
  EXPECT_EQ(lk().text(JLGAD_START_SW), "N");
  vkio("GJLGAD");
  EXPECT_EQ(lk().text(JLGAD_RECORD), d3);  // and the caller reads on from it
}

TEST_F(RecordFetch, Vkv0bAndVkv0dOnJljat) {
  const std::string t1 = rec('M', "PROG1", "X3", 1, "M FIRST");
  const std::string t2 = rec('M', "PROG1", "X3", 2, "M SECOND");
  const std::string u1 = rec('M', "PROG1", "X5", 1, "M ELSEWHERE");
  writeDesign("JLJAT.FIL", {t1, t2, u1});
  position(JLGAT_START_SW, JLGAT_KEY, designKey('M', "PROG1", "X3", 1), "GJLGAT");
  const std::string callerKey(lk().text(JLGAT_KEY));
  // For source 'T' the new position is taken from this alternate key: VKV0B moves JLJAT from X3
  // sequence 1 to X5 sequence 1.
  lk().set(JLGAT_ALT_KEY, designKey('M', "PROG1", "X5", 1));
  lk().set(RECORD_SOURCE_CODE, 'T');
  callProgram("VKV0B");
  EXPECT_EQ(lk().text(JLGAT_RECORD), u1);
  callProgram("VKV0D");
  EXPECT_EQ(lk().text(JLGAT_RECORD), t1);
  EXPECT_EQ(lk().text(JLGAT_KEY), callerKey);
  vkio("GJLGAT");
  EXPECT_EQ(lk().text(JLGAT_RECORD), t2);
}

// Each step asks VKIO for its get request as a call by name would: the
// function string in FUNCTION-CODE, VKIO's return code the step's own.
TEST_F(RecordFetch, StepsRequestTheirGetAndReturnVkiosCode) {
  struct Case {
    const char* program;
    char source;
    std::vector<std::string> requests;
  };
  const Case cases[] = {
      {"VKV0B", 'D', {"GJLGAD"}}, {"VKV0B", 'T', {"GJLGAT"}}, {"VKV0D", 'D', {"GJLGAD"}},
      {"VKV0D", 'T', {"GJLGAT"}}, {"VKV0C", 'D', {"GJLGAD"}},
  };
  for (const Case& c : cases) {
    StandIn vkio("VKIO", [](Params) -> int16_t { return 12; });
    lk().set(RECORD_SOURCE_CODE, c.source);
    lk().set(JLGAT_FOUND_SW, 'X');  // VKV0C: JLJAT at its end
    EXPECT_EQ(callProgram(c.program), 12) << c.program << " " << c.source;
    EXPECT_EQ(vkio.functionCodes, c.requests) << c.program << " " << c.source;
  }
}

TEST_F(RecordFetch, Vkv0bWithAnotherSourceSavesAndRequestsNothing) {
  StandIn vkio("VKIO");
  lk().set(JLGAD_KEY, designKey('M', "PROG1", "D1", 4));
  lk().set(RECORD_SOURCE_CODE, 'X');
  callProgram("VKV0B");
  EXPECT_EQ(vkio.calls, 0);
  // The key is saved even though source 'X' leads to no repositioning.
  EXPECT_EQ(lk().text(SAVED_JLGAD_KEY), designKey('M', "PROG1", "D1", 4));
}

TEST_F(RecordFetch, Vkv0cPassesOverControlRecordsAndSubstitutesWords) {
  writeDesign("JLJAT.FIL",
              {lead, rec('M', "PROG1", "X3", 1, "X@CONTROL-1"), rec('M', "PROG1", "X3", 2, "X@CONTROL-2"),
               rec('M', "PROG1", "X3", 3, designText("M ", "WNAME-TOTAL", "IT"))});
  StandIn vkx5("VKX5");
  StandIn vkrk5("VKRK5");
  StandIn vkrk5a("VKRK5A");
  lk().set(WNAME_PREFIX, "WAB01");
  lk().set(IT_NAME, "WAB01-SUBJECT");
  fetchAfterLead();
  // One VKX5 call for each of the two X@CONTROL records; the third record is the one delivered. In
  // it the prefix replaces WNAME, giving WAB01-TOTAL, and IT_NAME replaces the whole word IT.
  EXPECT_EQ(vkx5.calls, 2);
  EXPECT_EQ(lk().text(JLGAT_TEXT.part(1, 66)), designText("M ", "WAB01-TOTAL", "WAB01-SUBJECT"));
  EXPECT_EQ(vkrk5.calls + vkrk5a.calls, 0);  // no operands: nothing to fill
}

TEST_F(RecordFetch, Vkv0cFillsPlaceholdersThroughTheTemplateFiller) {
  writeDesign("JLJAT.FIL", {lead, rec('M', "PROG1", "X3", 1, designText("M ", "%", "?"))});
  auto filler = [&](Params p) {
    GenLinkage(p).set(TEMPLATE_LINE, designText("M ", "FILLED"));
    return int16_t{0};
  };
  struct Case {
    const char* slot1;
    const char* slot2;
    int vkrk5Calls, vkrk5aCalls;
  };
  // The second slot decides the filler: with it blank VKRK5 is called, with OP-2 in it VKRK5A is
  // called instead, never both.
  const Case cases[] = {{"OP-1", "", 1, 0}, {"OP-1", "OP-2", 0, 1}};
  for (const Case& c : cases) {
    StandIn vkrk5("VKRK5", filler);
    StandIn vkrk5a("VKRK5A", filler);
    lk().set(OPERAND_SLOT_1, c.slot1);
    lk().set(OPERAND_SLOT_2, c.slot2);
    // Positions on the lead again, so both cases fetch the same X3 record with its placeholders
    // unfilled.
    fetchAfterLead();
    EXPECT_EQ(vkrk5.calls, c.vkrk5Calls) << c.slot2;
    EXPECT_EQ(vkrk5a.calls, c.vkrk5aCalls) << c.slot2;
    EXPECT_EQ(lk().text(JLGAT_TEXT.part(1, 66)), designText("M ", "FILLED")) << c.slot2;
  }
}

TEST_F(RecordFetch, Vkv0cDropsTheMarkerOfHeldFields) {
  writeDesign("JLJAT.FIL", {lead, rec('M', "PROG1", "X3", 1, designText("M ", "A@@@@@-REST", "WNAME-B"))});
  StandIn vkrk5("VKRK5");
  // HOLDF in slot 1 together with the mark turns "A@@@@@-REST" into "-REST". WNAME-B stays as it
  // is although a prefix is set, unlike in the substitution test above.
  lk().set(OPERAND_SLOT_1, "HOLDF");
  lk().set(HOLD_FIELD_MARK, "A@@@@@");
  lk().set(WNAME_PREFIX, "WAB01");
  fetchAfterLead();
  // the first text part loses six characters; no word is substituted
  EXPECT_EQ(lk().text(JLGAT_TEXT.part(1, 66)), designText("M ", "-REST", "WNAME-B"));
}

}  // namespace
}  // namespace vrx::test
