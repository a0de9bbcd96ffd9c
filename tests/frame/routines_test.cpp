// VKSGX: the banner of the system routines and the return code of its
// last call. With no routine due, the only call after the banner is the
// table handler's recording request, which writes nothing.
#include "tests/frame/frame_fixture.h"

namespace vrx::test {
namespace {

class Routines : public FrameTest {};

TEST_F(Routines, BannerOnlyWhenNoRoutineIsDue) {
  CallLog log;
  log.standIn({"VKT1C", "VKTA", "VKIO", "VKX7", "VKT9", "VKVXY", "VKRSX"});
  std::string title, kind, line;
  log.onCall = [&](const LoggedCall& c, const GenLinkage& l) {
    if (c.program != "VKTA") return;
    title = trimRight(l.text(CONTENTS_TITLE));  // AREA-NAME
    kind = l.text(CONTENTS_LEVEL);              // AREA-NAME-KIND
    line = trimRight(l.text(TEMPLATE_LINE));
  };
  lk().set(ACCESS_KIND, "SEQ");
  lk().set(SYSRTN_PASS_SW, 'X');
  log.returnCode = [](int n) { return int16_t(n == 3 ? 7 : 3); };
  EXPECT_EQ(callProgram("VKSGX"), 7);
  EXPECT_EQ(log.calls, (std::vector<LoggedCall>{{"VKT1C", ""}, {"VKTA", ""}, {"VKRSX", ""}}));
  EXPECT_EQ(title, "SYSTEM ROUTINES");
  EXPECT_EQ(kind, "2");
  EXPECT_EQ(line, "S Y S T E M   R O U T I N E S");
  EXPECT_TRUE(lk().blank(ACCESS_KIND));
  EXPECT_TRUE(lk().blank(SYSRTN_PASS_SW));

  log.calls.clear();
  log.returnCode = [](int n) { return int16_t(n == 1 ? 7 : 3); };
  EXPECT_EQ(callProgram("VKSGX"), 3);
}

}  // namespace
}  // namespace vrx::test
