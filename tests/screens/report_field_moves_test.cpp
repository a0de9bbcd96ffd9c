// The composite report field moves of VKS1A: packed fields in one move, a
// single field with its numeric test, components with their converted
// moves and the sentence ended after the last one, in both name modes.
#include "tests/support/generated_lines.h"

namespace vrx::test {
namespace {

// One slot of the field-table lookup: the name suffix and the edit code. An empty suffix stands
// for a field that has no parts of its own.
struct Component {
  const char* suffix;
  const char* edit;
};

class FieldMoves : public GenTest {
 protected:
  FieldMoves() {
    loadGeneratorLibraries();
    lk().set(ENAME_PREFIX, "ABER1");
    lk().set(FNAME_PREFIX, "ABFR1");
    lk().set(HNAME_PREFIX, "ABHR1");
    // The name already ends in "-H", and a component suffix goes behind it: "RUN-DATE-H" with "MO"
    // is requested as FNAME-RUN-DATE-H-MO.
    lk().set(HOLD_FIELD_MARK, "RUN-DATE-H");  // REPORT-FIELD-NAME
  }
  // Run VKS1A on the lookup's components; `converted`: VKWUX answers with
  // a conversion for the targets it examines.
  std::vector<std::string> run(std::vector<Component> components, bool converted = false) {
    const Field suffixes[] = {COMPONENT_1_SUFFIX, COMPONENT_2_SUFFIX, COMPONENT_3_SUFFIX};
    const Field edits[] = {DOMAIN_PICTURE_CODE, COMPONENT_2_EDIT, COMPONENT_3_EDIT};
    // All three slots are cleared before filling, because a test calls run() several times on the
    // same records and a shorter list would otherwise keep the components of the run before.
    for (std::size_t i = 0; i < 3; ++i) {
      lk().clear(suffixes[i]);
      lk().clear(edits[i]);
      if (i < components.size()) {
        lk().set(suffixes[i], components[i].suffix);
        lk().set(edits[i], components[i].edit);
      }
    }
    CallRecorder recorder({"VKVXY", "VKWXX", "VKV1", "VKT1A"});
    StandIn vkwux("VKWUX", [converted](Params p) {
      GenLinkage l(p);
      l.set(SEPARATOR_LITERAL, converted ? "'/'" : "   ");
      return int16_t{0};
    });
    callProgram("VKS1A");
    std::vector<std::string> out;
    for (const RecordedCall& c : recorder.calls()) {
      const GenLinkage& l = c.records->linkage();
      std::string s;
      if (c.program == "VKVXY")
        s = std::string(trimRight(l.text(STATEMENT_LINE)));
      else if (c.program == "VKV1")
        s = "VKV1 " + std::string(trimRight(l.text(BASE_NAME_BLOCK))) + " TO " +
            std::string(trimRight(l.text(OPERAND_2)));
      else
        s = c.program;
      // The mark shows which call carries the sentence end, whichever program was called.
      if (c.sentenceEnd == ".") s += " (.)";
      out.push_back(s);
    }
    return out;
  }
  // The 32 columns are the two-character operation and a 30-character first operand, so the second
  // operand starts in the 33rd.
  static std::string req(std::string_view first, std::string_view second) {
    return padded(first, 32) + std::string(second);
  }
};

TEST_F(FieldMoves, PackedFieldInOneMove) {
  // The first component's class letter decides: with "P07" in front, the "DY" part gets no move of
  // its own.
  for (const char* edit : {"P07", "Q05", "U09", "B04", "S04"})
    EXPECT_EQ(run({{"MO", edit}, {"DY", "9002"}}), (std::vector<std::string>{req("M FNAME-RUN-DATE-H", "ABER1")})) << edit;
}

TEST_F(FieldMoves, SingleFields) {
  EXPECT_EQ(run({{"", "X010"}}), (std::vector<std::string>{req("M FNAME-RUN-DATE-H", "ABER1")}));
  // A "9" edit brings the numeric test: the plain move when it holds, the "-X" name after "EL"
  // when not.
  EXPECT_EQ(run({{"", "9005"}}),
            (std::vector<std::string>{"INFNAME-RUN-DATE-H", req("M FNAME-RUN-DATE-H", "ABER1"), "EL",
                                      req("M FNAME-RUN-DATE-H-X", "ABER1") + " (.)", "ES (.)"}));
  EXPECT_TRUE(lk().blank(SENTENCE_END));
}

TEST_F(FieldMoves, ThreeComponentsEndTheSentenceAfterTheLast) {
  // Only "YR", of class N, takes "-X"; the "9" components keep their plain names. The period waits
  // for the third move, since an earlier one would end the IF too soon.
  EXPECT_EQ(run({{"MO", "9002"}, {"DY", "9002"}, {"YR", "N002"}}),
            (std::vector<std::string>{"ISFNAME-RUN-DATE-H", req("M IT", "ABER1"), "EL", req("M FNAME-RUN-DATE-H-MO", "ABER1"),
                                      req("M FNAME-RUN-DATE-H-DY", "ABER1"), req("M FNAME-RUN-DATE-H-YR-X", "ABER1") + " (.)",
                                      "ES (.)"}));
  // Converted moves into the "-S1" and "-S2" forms of the hold field.
  EXPECT_EQ(run({{"MO", "X002"}, {"DY", "X002"}, {"YR", "X002"}}, true),
            (std::vector<std::string>{"ISFNAME-RUN-DATE-H", req("M IT", "ABER1"), "EL", req("M FNAME-RUN-DATE-H-MO", "ABER1"),
                                      req("M FNAME-RUN-DATE-H-DY", "ABER1"), "VKV1 '/' TO ABER1-RUN-DATE-H-S1",
                                      req("M FNAME-RUN-DATE-H-YR", "ABER1"), "VKV1 '/' TO ABER1-RUN-DATE-H-S2 (.)"}));
  EXPECT_EQ(lk().text(LINE_AREA_CODE), "2");
  EXPECT_EQ(lk().text(CONDITION_DEPTH), "00");
}

TEST_F(FieldMoves, TwoComponentsEndWithTheSecond) {
  // With the third slot blank the list closes with a VKWXX call, and no request carries a period
  // or "ES".
  EXPECT_EQ(run({{"MO", "9002"}, {"YR", "9002"}}),
            (std::vector<std::string>{"ISFNAME-RUN-DATE-H", req("M IT", "ABER1"), "EL", req("M FNAME-RUN-DATE-H-MO", "ABER1"),
                                      req("M FNAME-RUN-DATE-H-YR", "ABER1"), "VKWXX"}));
}

TEST_F(FieldMoves, NameRegisterMode) {
  // The switch stays on for all three runs below. Requests then carry the A@@@@@ and B@@@@@ marks,
  // and the real names are read from the registers.
  lk().set(W_QUALIFY_OFF_SW, 'X');  // NAME-MODE-SW
  EXPECT_EQ(run({{"MO", "P07"}}), (std::vector<std::string>{req("M A@@@@@", "B@@@@@")}));
  EXPECT_EQ(lk().text(RECORD_PREFIX), "ABFR1");
  EXPECT_EQ(lk().text(RECORD_NAME), padded("RUN-DATE-H", 30));
  EXPECT_EQ(lk().text(SECOND_PREFIX), "ABER1");
  EXPECT_EQ(run({{"", "N005"}}), (std::vector<std::string>{"INA@@@@@", req("M A@@@@@", "B@@@@@"), "EL",
                                                          req("M A@@@@@", "B@@@@@") + " (.)", "ES (.)"}));
  // The registers keep the latest name only, here that of the move after "EL".
  EXPECT_EQ(lk().text(RECORD_NAME), padded("RUN-DATE-H-X", 30));
  run({{"MO", "X002"}, {"DY", "N002"}, {"YR", "X002"}});
  EXPECT_EQ(lk().text(SECOND_NAME), padded("RUN-DATE-H-YR", 30));  // the last component's name
}

}  // namespace
}  // namespace vrx::test
