// VKR1E: IMS message statements (get and put message tables, the
// discarded-put comment) and the CICS queue names.
#include "tests/frame/scanner_fixture.h"

namespace vrx::test {
namespace {

// The fixture describes a DL/I program under IMS; the queue test replaces the monitor option. Put
// statements come in pairs, an NSA put and then a message put, and the scanner remembers the first
// until the second arrives, so the tests scan them in that order.
class Messages : public ScannerTest {
 protected:
  Messages() {
    readingUnder('M', "X3");
    lk().set(DATABASE_OPTION, "DL1.");
    lk().set(TP_MONITOR_OPTION, "IMS.");
    design.write(lk());
  }
  // PUT-MESSAGE-TABLE entry n: first and second operand.
  std::string put(uint32_t n, uint32_t from) {
    // An entry has 60 characters, 30 for each operand, so from is 1 for the first and 31 for the
    // second.
    return std::string(trimRight(lk().text(MESSAGE_NAME_ENTRY.entry(n, 60).part(from, 30))));
  }
};

TEST_F(Messages, GetMessageTableKeepsThirtyNames) {
  // One more get than the table holds: SCREEN-31 is dropped and SCREEN-30 remains the last name.
  for (int n = 1; n <= 31; ++n) scan("GT", "SCREEN-" + std::to_string(n), "MESSAGE");
  EXPECT_EQ(lk().num(SCREEN_NAME_COUNT), 30);  // GET-MESSAGE-COUNT
  EXPECT_EQ(trimRight(lk().text(SCREEN_NAME_ENTRY.entry(30, 30))), "SCREEN-30");
  EXPECT_EQ(lk().ch(IMS_MESSAGE_SW), 'X');
  EXPECT_EQ(lk().ch(IMS_SCREEN_SW), 'X');  // MESSAGE-ACCESS-SW
  EXPECT_EQ(count(), 1) << "a get of MESSAGE is no access";
}

// The NSA put gives the first half of the entry, ABOUT. The message put fills the second half with
// its code XM001 directly followed by its text area, and adds no entry of its own.
TEST_F(Messages, PutAfterAnNsaPutCompletesIt) {
  scan("PT", "ABOUT", "NSA");
  scan("PT", "MESSAGE XM001", "TEXT-AREA");
  EXPECT_EQ(lk().num(MESSAGE_NAME_COUNT), 1);
  EXPECT_EQ(put(1, 1), "ABOUT");
  EXPECT_EQ(put(1, 31), "XM001TEXT-AREA");
  EXPECT_EQ(lk().ch(PUT_MESSAGE_SW), 'X');
  EXPECT_TRUE(lines().empty());
}

TEST_F(Messages, PutWithoutAnNsaPutWritesTheComment) {
  scan("PT", "ABOUT", "SCREEN-A");
  scan("PT", "MESSAGE XM001", "TEXT-AREA");
  // One entry for two puts: the message put is not recorded but turned into comment lines in the
  // generated source.
  EXPECT_EQ(lk().num(MESSAGE_NAME_COUNT), 1);
  std::vector<std::string> text;
  for (const SourceLine& l : lines()) text.push_back(l.text());
  // Looks for the text anywhere in a line, so the test does not depend on the columns or on how
  // many lines the comment takes.
  const auto has = [&](const std::string& s) {
    return std::any_of(text.begin(), text.end(), [&](const std::string& l) { return l.find(s) != std::string::npos; });
  };
  EXPECT_TRUE(has("DISCARDED PUT MESSAGE WITH NO")) << ::testing::PrintToString(text);
  EXPECT_TRUE(has("PRECEDING MOVE TO NSA"));
  EXPECT_TRUE(has("TEXT WAS = MESSAGE XM001"));
}

// Without a code behind MESSAGE the put is passed over entirely: the count stays at 1 and, unlike
// in the test above, no comment is written.
TEST_F(Messages, MessagePutWithoutCodeRecordsNothing) {
  scan("PT", "ABOUT", "SCREEN-A");
  scan("PT", "MESSAGE", "TEXT-AREA");
  EXPECT_EQ(lk().num(MESSAGE_NAME_COUNT), 1);
  EXPECT_TRUE(lines().empty());
}

TEST_F(Messages, CicsQueueNames) {
  lk().set(TP_MONITOR_OPTION, "CICS.");
  scan("WQ", "ABCQUEUE");
  scan("RQ", "ABXQUEUE");
  EXPECT_EQ(lk().ch(SCREEN_QUEUE_SW), 'X');  // QUEUE-STATEMENT-SW
  // The RQ sets the statement switch like the WQ but leaves the count at 1.
  EXPECT_EQ(lk().num(QUEUE_TABLE_INDEX), 1);  // CICS-QUEUE-COUNT
  EXPECT_EQ(trimRight(lk().text(QUEUE_UNIT_TABLE.part(1, 8))), "ABCQUEUE");
  // Adds ABC12 to ABC21, which takes the count to 11. Names are eight characters wide, so position
  // 73 is the tenth slot, (73 - 1) / 8 + 1, and holds the name of n = 10, ABC20.
  for (int n = 2; n <= 11; ++n) scan("WQ", "ABC" + std::to_string(10 + n));
  EXPECT_EQ(lk().num(QUEUE_TABLE_INDEX), 11);
  EXPECT_EQ(trimRight(lk().text(QUEUE_UNIT_TABLE.part(73, 8))), "ABC20");
}

// With operand 2 blank, the form name is copied there, and the stored access takes its object from
// it. The first five characters also become the block code.
TEST_F(Messages, CFormTakesItsFirstOperandAsSecond) {
  scan("PM", "ABCDE-FORM", "");
  EXPECT_EQ(lk().text(PROGRAM_PREFIX_COPY), "ABCDE");  // MESSAGE-BLOCK-CODE
  EXPECT_EQ(trimRight(lk().text(STATEMENT_OPERAND_2)), "ABCDE-FORM");
  ASSERT_EQ(count(), 2);
  EXPECT_EQ(at(2, ACCESS_ENTRY_KIND), "AK");  // a put is stored as AK
  EXPECT_EQ(at(2, ACCESS_OBJECT), "ABCDE-FORM");
}

TEST_F(Messages, MessageTableOfThePutsToTheNsaArea) {
  // Reads all 16 characters untrimmed, because the last position carries a mark that the checks
  // below compare.
  auto entry = [&](uint32_t n) { return std::string(lk().text(MESSAGE_TABLE.entry(n, 16))); };
  scan("PT", "ABOUT", "NSA");
  // Until a message code is known, the output name ABOUT stands in its place as well.
  EXPECT_EQ(entry(1), "PTABOUTABOUT    ");
  EXPECT_EQ(trimRight(lk().text(STATEMENT_OPERAND_2)), "NSA") << "operand 2 comes back";
  scan("PT", "ABOUT", "MESSAGE XM002");
  EXPECT_EQ(entry(1), "PTABOUTXM002   X") << "the NSA put takes the message code";
  // The only NSA entry already has its code, so this put opens entry 2 instead of changing entry
  // 1.
  scan("PT", "ABOUT", "MESSAGE XM003");
  EXPECT_EQ(lk().num(MESSAGE_TABLE_COUNT), 2);
  EXPECT_EQ(entry(2).substr(0, 15), "PTABOUTXM003   ");
  EXPECT_TRUE(lk().blank(MESSAGE_RESOLVED_SW));
}

// MYSELF is no new destination. The first other name makes one entry, stored as WHATP and not
// under its own name, and the second other name adds nothing.
TEST_F(Messages, NewDestinationIsRecordedOnce) {
  lk().set(RS_AUTO_SW, 'X');
  scan("NT", "MYSELF");
  EXPECT_EQ(lk().num(MESSAGE_NAME_COUNT), 0);
  scan("NT", "ABDEST");
  scan("NT", "ABOTHR");
  EXPECT_EQ(lk().num(MESSAGE_NAME_COUNT), 1);
  EXPECT_EQ(put(1, 1), "WHATP");
  EXPECT_EQ(lk().ch(PUT_MESSAGE_SW), 'X');
}

}  // namespace
}  // namespace vrx::test
