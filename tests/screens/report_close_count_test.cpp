// The end-of-job close count VKU2: three requests with the object's prefix,
// none when messages are not displayed, when the count is switched off or
// for an "HBX" object; the caller's JLJAD key is kept.
#include "common/design_key.h"
#include "tests/support/generated_lines.h"

namespace vrx::test {
namespace {

class CloseCount : public GenTest {
 protected:
  CloseCount() : files(dir) {
    loadGeneratorLibraries();
    lk().set(JLKXX_CALL_COPY, 'Y');  // ERROR-DISPLAY-SW
    lk().set(RNAME_PREFIX, "ABRF1");
    lk().set(PROGRAM_PREFIX_COPY, "ABJF1");  // LEVEL-SEGMENT
  }
  std::vector<std::string> run() {
    files.write(lk());
    setDesignKey(lk(), JLGAD_KEY, 'M', "PROG", "X3", 7);
    CallRecorder recorder({"VKVXY"});
    callProgram("VKU2");
    EXPECT_EQ(lk().text(JLGAD_KEY), designKeyOf('M', "PROG", "X3", 7));
    std::vector<std::string> out;
    for (const RecordedCall& c : recorder.calls())
      out.push_back(std::string(trimRight(c.templateLine)) + " [" + std::string(trimRight(c.slot1)) + "]");
    return out;
  }
  DesignFiles files;
};

TEST_F(CloseCount, ThreeStatementsWithThePrefix) {
  files.design('F', "ABRF1", "D1", 0, "VSAM");
  const std::vector<std::string> got = run();
  EXPECT_EQ(got, (std::vector<std::string>{
                     padded("M !##### CLOSED - COUNT~~~~~~!", 32) + "WNAME-END-MSG [ABJF1]",
                     padded("M #####-COUNT", 32) + "WNAME-END-COUNT [ABJF1]", "DSWNAME-END-MESSAGE [ABJF1]"}));
}

TEST_F(CloseCount, NothingWritten) {
  struct Case {
    const char* what;
    char display;
    const char* skip;
    const char* d1;
  };
  const Case cases[] = {{"messages not displayed", 'N', "", "VSAM"},
                        {"count switched off", 'Y', "X", "VSAM"},
                        {"HBX object", 'Y', "", "HBX"}};
  for (const Case& c : cases) {
    loader::resetInstances();
    files.design('F', "ABRF1", "D1", 0, c.d1);
    lk().set(JLKXX_CALL_COPY, c.display);
    lk().set(CLOSE_COUNT_SKIP, c.skip);
    EXPECT_TRUE(run().empty()) << c.what;
  }
}

TEST_F(CloseCount, ObjectWithoutDesignValueGetsItsCount) {
  EXPECT_EQ(run().size(), 3u);
}

}  // namespace
}  // namespace vrx::test
