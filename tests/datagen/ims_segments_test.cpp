// Segment lengths of an IMS screen message: a new screen-table entry at the
// first segment, the closed segment's length (domain items plus prefix) in
// the entry at every later one.
#include "datagen/ims_segments.h"

#include "tests/datagen/datagen_fixture.h"

namespace vrx::test {
namespace {

// Each test runs closeImsSegment directly on the linkage, without the whole generator, and reads
// the results back from the screen table.
class ImsSegmentsTest : public DatagenTest {
 protected:
  ImsSegmentsTest() {
    lk().setNum(SCREEN_MESSAGE_INDEX, 2);
    lk().set(DOMAIN_ITEMS_SW, 'X');
    lk().set(JLGAB_KEY.part(10, 2), "A2");
    lk().clear(PROGRAM_STYLE);
  }
  // Stays on entry 2 even when a close moves SCREEN_MESSAGE_INDEX on, so a test can still look at
  // the entry it started with.
  Field entry() const { return SCREEN_OBJECT_ENTRY.entry(2, 93); }
  long long segmentWord(uint32_t k) {
    // The lengths are two-byte binary words side by side: segment 1 at offset 49 from the start of
    // the entry, segment 2 at 51.
    return lk().num(Field{entry().rec, entry().off + 47 + 2 * k, 2, Enc::Binary});
  }
  // The entry count becomes i, so items have to be added in ascending order or the later ones drop
  // out of the count.
  void domainItem(uint32_t i, std::string_view segment, std::string_view name, std::string_view length) {
    const Field item = LAYOUT_FIELD_ENTRY.entry(i, 39);
    lk().set(item.part(1, 2), segment);
    lk().set(item.part(8, 24), name);
    lk().set(item.part(32, 4), length);
    lk().setNum(LAYOUT_ENTRY_COUNT, i);
  }
  // The count is that of the segment being opened, so "02" measures the items of segment "01".
  void close(std::string_view segmentCount) {
    lk().set(SEG_VALUE, segmentCount);
    datagen::closeImsSegment(lk());
  }
};

TEST_F(ImsSegmentsTest, FirstSegmentOnlyOpensANewEntry) {
  lk().set(entry().part(18, 4), "1234");
  close("01");
  EXPECT_EQ(lk().num(SCREEN_MESSAGE_INDEX), 3);
  EXPECT_EQ(lk().text(entry().part(18, 4)), "1234");
}

TEST_F(ImsSegmentsTest, ClosedSegmentsGetTheirLengthsAndTheFirstTheMessageLength) {
  domainItem(1, "01", "FIELD1", "0010");
  domainItem(2, "01", "FIELD2", "0020");
  domainItem(3, "02", "FIELD3", "0010");
  domainItem(4, "02", "FIELD4", "0020");
  close("02");
  EXPECT_EQ(lk().text(entry().part(18, 4)), "0038");  // 30 + 6 + 2
  EXPECT_EQ(segmentWord(1), 38);
  // With the sum back at zero, segment 2 comes to 36 and does not include the 38 of segment 1.
  EXPECT_EQ(lk().num(IMS_MESSAGE_LENGTH), 0);
  close("03");
  EXPECT_EQ(segmentWord(2), 36);  // 30 + 4 + 2
  EXPECT_EQ(lk().text(entry().part(18, 4)), "0038");
  EXPECT_EQ(lk().num(SCREEN_MESSAGE_INDEX), 2);
}

TEST_F(ImsSegmentsTest, FormatItemsAndBadLengthsAddNothing) {
  domainItem(1, "01", "TIME", "0008");
  domainItem(2, "01", "SEG", "0002");
  domainItem(3, "01", "FIELD1", "00X0");
  // Only the whole names TIME and SEG are left out; TIMEX merely starts like one and adds its 5.
  domainItem(4, "01", "TIMEX", "0005");
  close("02");
  EXPECT_EQ(segmentWord(1), 13);  // 5 + 6 + 2
}

TEST_F(ImsSegmentsTest, PrefixDependsOnFormatConversationAndEntryFlag) {
  struct Case {
    const char* keyType;
    const char* style;
    char flag;
    long long expected;
  } cases[] = {
      {"B2", "", ' ', 10 + 4 + 2},
      {"A2", "", 'X', 10 + 6},
      {"A2", "PSEUDO", 'X', 10 + 6 + 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyType + std::string("/") + c.style);
    domainItem(1, "01", "FIELD1", "0010");
    // The linkage carries over between cases, so all three inputs are set anew each time.
    lk().set(JLGAB_KEY.part(10, 2), c.keyType);
    lk().set(PROGRAM_STYLE, c.style);
    lk().set(entry().part(46, 1), c.flag);
    close("02");
    EXPECT_EQ(segmentWord(1), c.expected);
  }
}

TEST_F(ImsSegmentsTest, WithoutDomainItemsTheSummedLengthIsKept) {
  lk().clear(DOMAIN_ITEMS_SW);
  lk().set(IMS_MESSAGE_LENGTH, "0050");
  close("02");
  EXPECT_EQ(segmentWord(1), 58);
  lk().set(IMS_MESSAGE_LENGTH, "ABCD");
  close("03");
  // 0 + 4 + 2, with the smaller prefix of a later segment.
  EXPECT_EQ(segmentWord(2), 6);  // not numeric counts as 0000
}

// The screen table holds 25 entries: entry 26 would lie on other fields,
// so a message numbered past the table stores nothing.
TEST_F(ImsSegmentsTest, EntriesPastTheTableStoreNothing) {
  domainItem(1, "01", "FIELD1", "0010");
  lk().setNum(SCREEN_MESSAGE_INDEX, 25);
  close("02");
  EXPECT_EQ(lk().text(SCREEN_OBJECT_ENTRY.entry(25, 93).part(18, 4)), "0018");
  const Field after = SCREEN_OBJECT_ENTRY.entry(26, 93);
  lk().set(after.part(18, 4), "KEEP");
  lk().set(SEGN_VALUE, "KEEP-SEG-NM");  // SEGMENT-NAME, where entry 51 would start
  // The domain item is still in place, so a store past the table would overwrite KEEP with a real
  // length.
  lk().setNum(SCREEN_MESSAGE_INDEX, 26);
  close("02");
  EXPECT_EQ(lk().text(after.part(18, 4)), "KEEP");
  EXPECT_EQ(lk().text(SEGN_VALUE), "KEEP-SEG-NM");
}

}  // namespace
}  // namespace vrx::test
