// The DL/I closing paragraph at the end of a unit's record group: member
// XP116 for a unit the access table lists with the code "PO".
#include "tests/datagen/datagen_fixture.h"

namespace vrx::test {
namespace {

class DliCloseTest : public DatagenTest {
 protected:
  DliCloseTest() {
    lk().set(DATABASE_OPTION, "DL1.");
    lk().set(DLI_PARAGRAPH_SW, 'X');
    unitRecord("A2", 0, "SEG01", {"DB", "", "", "SEGMENT"});
    layout('G', "SEG01", {line("05", "FIELD", "X005")});
  }
  void accessEntry(uint32_t n, std::string_view kind, std::string_view name) {
    lk().set(ACCESS_ENTRY.entry(n, 193), std::string(kind) + std::string(name) + std::string(20, ' ') + "DB");
  }
  std::vector<Call> closings() const {
    std::vector<Call> out;
    for (const Call& c : callsOf("VKX6"))
      if (c.trimmed(MEMBER_ID) == "XP116") out.push_back(c);
    return out;
  }
};

TEST_F(DliCloseTest, FirstPoEntryOfTheUnitExpandsTheMemberOnce) {
  accessEntry(1, "FD", kPrefix);
  accessEntry(2, "PO", "OTHER");
  accessEntry(3, "PO", kPrefix);
  accessEntry(4, "PO", kPrefix);
  runVkr8();
  const std::vector<Call> calls = closings();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].text(NAME_PREFIX), std::string(kPrefix));
}

TEST_F(DliCloseTest, NothingWithoutAPoEntryOrAfterTheEndOfTheTable) {
  accessEntry(1, "PO", "OTHER");
  // A blank entry ends the table.
  accessEntry(3, "PO", kPrefix);
  runVkr8();
  EXPECT_TRUE(closings().empty());
}

TEST_F(DliCloseTest, OnlyWhenTheParagraphIsAskedFor) {
  lk().clear(DLI_PARAGRAPH_SW);
  accessEntry(1, "PO", kPrefix);
  runVkr8();
  EXPECT_TRUE(closings().empty());
}

}  // namespace
}  // namespace vrx::test
