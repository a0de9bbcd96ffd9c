// The call step of the generator programs.
#include "platform/loader/gen_program.h"

#include <memory>
#include <string>
#include <vector>

#include "common/records.h"
#include "common/text.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

// Calls the program named in `literal` through the call step and keeps
// what it saw after the call.
class Caller final : public GenProgram {
 public:
  std::string literal;
  std::string callNameAfter;
  long long moveCountAfter = -1;

 protected:
  void run() override {
    call(literal);
    callNameAfter.assign(callName_.begin(), callName_.end());
    moveCountAfter = lk().num(MOVE_COUNT);
  }
};

class CallStepTest : public GenTest {
 protected:
  CallStepTest() { loader::registerTestProgram("VXCALLER", &caller); }
  // The programs below die before GenTest ends the run.
  ~CallStepTest() override { loader::clearTestPrograms(); }
  Caller caller;
  StandIn callee{"VXCALLEE", [](Params p) -> int16_t {
                   GenLinkage(p).setNum(MOVE_COUNT, 42);
                   return 5;
                 }};
};

TEST_F(CallStepTest, FunctionStringMovesIntoFunctionCodeAndIsCleared) {
  struct Case {
    const char* literal;
    const char* seen;  // FUNCTION-CODE as the callee finds it
  };
  const Case cases[] = {
      {"VXCALLEE      ", "ABCDEF"},  // blank: FUNCTION-CODE unchanged
      {"VXCALLEEGJLGAD", "GJLGAD"},
      {"VXCALLEEG5X   ", "G5X   "},
      {"VXCALLEE     X", "     X"},  // one non-blank is enough
  };
  for (const auto& c : cases) {
    lk().set(FUNCTION_CODE, "ABCDEF");
    lk().setNum(MOVE_COUNT, 0);
    callee.functionCodes.clear();
    caller.literal = c.literal;
    EXPECT_EQ(callProgram("VXCALLER"), 5) << c.literal << ": the callee's return code";
    ASSERT_EQ(callee.functionCodes.size(), 1u) << c.literal;
    EXPECT_EQ(callee.functionCodes[0], c.seen) << c.literal;
    EXPECT_EQ(lk().text(FUNCTION_CODE), c.seen) << c.literal;
    EXPECT_EQ(caller.callNameAfter, "VXCALLEE      ") << c.literal << ": characters 9-14 blank";
    EXPECT_EQ(caller.moveCountAfter, 42) << c.literal << ": the callee's field is the caller's";
  }
}

TEST_F(CallStepTest, ACallReachesTheProgramRegisteredUnderTheNameNow) {
  // The call step keeps the programs it reached; a stand-in put in place
  // between two calls, or taken away, is what the next call reaches.
  caller.literal = "VXCALLEE      ";
  StandIn other{"VXOTHER", [](Params) -> int16_t { return 7; }};
  EXPECT_EQ(callProgram("VXCALLER"), 5);
  loader::registerTestProgram("VXCALLEE", &other);
  EXPECT_EQ(callProgram("VXCALLER"), 7);
  EXPECT_EQ(other.calls, 1);
  loader::registerTestProgram("VXCALLEE", &callee);
  EXPECT_EQ(callProgram("VXCALLER"), 5);
  EXPECT_EQ(callee.calls, 2);
}

TEST_F(CallStepTest, EveryNameReachesItsOwnProgramWhenMoreAreCalledThanKept) {
  // Forty callees, more than the call step keeps, called in turn and then
  // back and forth: each call reaches the program of its name, whichever
  // names were kept or pushed out before it.
  std::vector<std::unique_ptr<StandIn>> callees;
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i) {
    names.push_back("VXC" + std::to_string(10 + i));
    const int16_t rc = static_cast<int16_t>(100 + i);
    callees.push_back(std::make_unique<StandIn>(names.back(), [rc](Params) -> int16_t { return rc; }));
  }
  for (int round = 0; round < 3; ++round)
    for (int i = 0; i < 40; ++i) {
      caller.literal = padded(names[i], 14);
      EXPECT_EQ(callProgram("VXCALLER"), 100 + i) << names[i] << ", round " << round;
    }
  // Every two of seventeen names in turn, so that some two share what the
  // call step keeps them in.
  for (int i = 0; i < 17; ++i)
    for (int j = i + 1; j < 17; ++j)
      for (int k : {i, j, i, j}) {
        caller.literal = padded(names[k], 14);
        EXPECT_EQ(callProgram("VXCALLER"), 100 + k) << names[k] << " after " << names[k == i ? j : i];
      }
  for (int i = 0; i < 40; ++i) EXPECT_EQ(callees[i]->calls, 3 + (i < 17 ? 32 : 0)) << names[i];
}

// Calls itself once; both activations share the counter.
class Reentrant final : public GenProgram {
 public:
  int entries = 0;
  int entriesSeenByOuter = 0;

 protected:
  void run() override {
    const int mine = ++entries;
    if (mine == 1) {
      call("VXREENTR      ");
      entriesSeenByOuter = entries;
      lk().set(FUNCTION_CODE, "OUTER ");  // the outer activation still has its records
    }
  }
};

TEST_F(CallStepTest, ReentryWhileActiveSharesWorkingStorage) {
  Reentrant program;
  loader::registerTestProgram("VXREENTR", &program);
  callProgram("VXREENTR");
  EXPECT_EQ(program.entries, 2);
  EXPECT_EQ(program.entriesSeenByOuter, 2);
  EXPECT_EQ(lk().text(FUNCTION_CODE), "OUTER ");
}

// Keeps the sizes of the records it was entered with.
class RecordSizes final : public GenProgram {
 public:
  std::vector<std::size_t> sizes;

 protected:
  void run() override {
    sizes.clear();
    for (int rec = 1; rec <= static_cast<int>(GenLinkage::kRecords); ++rec)
      sizes.push_back(lk().record(static_cast<Rec>(rec)).size());
  }
};

TEST_F(CallStepTest, AShortListOfRecordsIsEnteredWithTheMissingOnesEmpty) {
  RecordSizes program;
  char first[3], second[5];
  const Area two[] = {Area(first, 3), Area(second, 5)};
  EXPECT_EQ(program.enter(Params(two, 2)), 0);
  std::vector<std::size_t> expected(GenLinkage::kRecords, 0);
  expected[0] = 3;
  expected[1] = 5;
  EXPECT_EQ(program.sizes, expected);
  // A full list is the caller's own.
  program.enter(records.params());
  EXPECT_EQ(program.sizes[static_cast<int>(Rec::NameTable) - 1], kRecordSizes[static_cast<int>(Rec::NameTable)]);
}

// Meets the bound of a walk of design records.
class Walker final : public GenProgram {
 protected:
  void run() override { designBound("RECORDS READ", 10000, "MABXPR   X3 00120 DS!LINE!        "); }
};

TEST_F(CallStepTest, ABoundMetIsAForcedErrorInTheProgramAndOnThePrintFile) {
  std::vector<std::string> lines, printed;
  StandIn vkio{"VKIO", [&](Params p) -> int16_t {
                 GenLinkage r(p);
                 if (r.text(FUNCTION_CODE) == "PJLGAZ") lines.emplace_back(trimRight(r.text(TEMPLATE_LINE)));
                 if (r.text(FUNCTION_CODE) == "X1DISP") printed.emplace_back(trimRight(r.text(MESSAGE_LINE)));
                 return 0;
               }};
  Walker walker;
  loader::registerTestProgram("VXWALKER", &walker);
  lk().set(OPERAND_SLOT_1, "KEPT");
  callProgram("VXWALKER");
  const std::string middle = "BOUND 10000 RECORDS READ AT MABXPR   X3 00120 DS!LIN";
  EXPECT_EQ(lines, (std::vector<std::string>{"FORCED COBOL ERROR", middle, "CHECK TARVO SYNTAX"}));
  EXPECT_EQ(printed, std::vector<std::string>{middle});
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
  EXPECT_EQ(trimRight(lk().text(OPERAND_SLOT_1)), "KEPT") << "the slots are kept";
}

}  // namespace
}  // namespace vrx::test
