// The procedure statement loop over a condition block: the look-ahead of
// each statement inside the condition, with VKVXY a stand-in that opens
// and closes the condition as the statements would.
#include <algorithm>

#include "driver/vrxag.h"
#include "tests/services/design_files_fixture.h"

namespace vrx::test {
namespace {

class LookAheadInPlace : public VkioFilesTest {
 protected:
  LookAheadInPlace() { run_ = &dynamic_cast<VRXAG*>(loader::find("VRXAG"))->generationRun(); }
  // What the loop hands VKVXY: the statement line with its sentence end.
  struct Handed {
    std::string line;
    char sentenceEnd;
    bool operator==(const Handed&) const = default;
  };
  std::vector<Handed> handed;

  void runLoop() {
    StandIn vkvxy("VKVXY", [this](Params p) {
      const GenLinkage l(p);
      handed.push_back({std::string(trimRight(l.text(STATEMENT_LINE))), l.ch(SENTENCE_END)});
      if (l.is(STATEMENT_CODE, "IF")) l.set(CONDITION_DEPTH, "01");
      if (l.is(STATEMENT_CODE, "E-")) l.set(CONDITION_DEPTH, "00");
      return int16_t{0};
    });
    run_->performStep(records.params(), &GenerationRun::procedureStatementLoop);
  }
  GenerationRun* run_ = nullptr;
};

// Inside the condition the look-ahead positions JLJAD on each statement's
// record; where JLJAD holds that record already (the look-ahead before read
// it) the positioning is not made. The statements, their sentence ends and
// every record end as when it is made, which it is under a language the
// reader has no conversion for.
TEST_F(LookAheadInPlace, TheLookAheadOnTheRecordInHandLeavesTheRecordsAsItsPositioning) {
  const std::vector<std::string> lines = {"IFPROG1-A                      EQPROG1-B", "M PROG1-C                      PROG1-D",
                                          "M WNAME-E                      PROG1-F", "+ 1                            PROG1-G",
                                          "E-"};
  std::vector<std::string> design;
  for (std::size_t n = 0; n < lines.size(); ++n)
    design.push_back(designRecord(designKey('M', "PROG1", "X3", static_cast<int>(n)), lines[n]));
  // The program after: the walk ends on a record of another key.
  design.push_back(designRecord(designKey('M', "PROG2", "X3", 0), "M PROG2-A"));
  writeDesign("JLJAB.FIL", design);
  lk().set(GEN_PROGRAM_NAME, "PROG1");
  lk().set(WNAME_PREFIX, "PROG1");
  lk().setNum(START_SEQUENCE, 0);
  // Both readers open first, so that a loop begun again from the records
  // kept reads on with them.
  position(JLGAB_START_SW, JLGAB_KEY, designKey('M', "PROG1", "X3", 0), "GJLGAB");
  position(JLGAD_START_SW, JLGAD_KEY, designKey('M', "PROG1", "X3", 0), "GJLGAD");
  const GenRecords start = records;

  lk().set(LANGUAGE_WORD, "NORWEGIAN");
  runLoop();
  GenRecords byRequests = records;
  byRequests.linkage().set(LANGUAGE_WORD, "ENGLISH");
  const std::vector<Handed> handedByRequests = handed;

  records = start;
  handed.clear();
  lk().set(LANGUAGE_WORD, "ENGLISH");
  runLoop();
  for (uint8_t n = 1; n <= 12; ++n) {
    const Area mine = records.record(Rec{n}), theirs = byRequests.record(Rec{n});
    EXPECT_TRUE(std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end())) << "record " << int{n};
  }
  EXPECT_EQ(handed, handedByRequests);
  // Inside the condition no statement ends the sentence; the END-IF at the
  // end of the program's statements does.
  ASSERT_EQ(handed.size(), lines.size());
  for (std::size_t n = 1; n + 1 < lines.size(); ++n) EXPECT_EQ(handed[n].sentenceEnd, ' ') << lines[n];
  EXPECT_EQ(handed.back().sentenceEnd, '.');
}

}  // namespace
}  // namespace vrx::test
