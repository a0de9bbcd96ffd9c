// The call step of the generator programs.
#include "platform/loader/gen_program.h"

#include <string>

#include "common/records.h"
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

}  // namespace
}  // namespace vrx::test
