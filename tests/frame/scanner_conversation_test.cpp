// VKR1E: APPC conversations: the P1 look-up and renaming, and the entries
// of conversation accesses spread over continuation lines.
#include "tests/frame/scanner_fixture.h"

namespace vrx::test {
namespace {

// ABCNV is a conversation because the text of its P1 record is APPC; ABFIL is an ordinary
// sequential file. A conversation access may stay pending in the work entry across several scans,
// so the order of the scan calls within a test matters, and the table count shows when the entry
// is finally stored.
class Conversations : public ScannerTest {
 protected:
  Conversations() {
    readingUnder('M', "X3");
    design.design('K', "ABCNV", "A1", 0, "CONVERSATION").design('K', "ABCNV", "P1", 0, "APPC");
    file("ABFIL", "SEQ");
    design.write(lk());
  }
};

TEST_F(Conversations, FileStatementsOfAConversationAreRenamed) {
  struct Case {
    const char* code;
    const char* file;
    const char* after;
  };
  // FR, PT and GT on the conversation become HA, PA and GA. CV keeps its code but still sets the
  // switch, while ABFIL and ABNON, which has no design records here, leave both alone.
  const Case cases[] = {{"FR", "ABCNV", "HA"}, {"PT", "ABCNV", "PA"}, {"GT", "ABCNV", "GA"},
                        {"CV", "ABCNV", "CV"}, {"FR", "ABFIL", "FR"}, {"FR", "ABNON", "FR"}};
  for (const Case& c : cases) {
    // Both fields outlast a call, so without clearing them the ABFIL case would still see the X of
    // the ABCNV cases.
    lk().clear(APPC_SW);
    lk().clear(ACCESS_KIND);
    statement(c.code, c.file, "PARTNER");
    callProgram("VKR1E");
    EXPECT_EQ(lk().text(STATEMENT_CODE), c.after) << c.code << " " << c.file;
    EXPECT_EQ(lk().ch(APPC_SW), std::string(c.file) == "ABCNV" ? 'X' : ' ') << c.code << " " << c.file;
  }
}

TEST_F(Conversations, PendingVerbTakesTheConversationNameFromTheNextLine) {
  scan("PA", "ABCNV", "INVITE");
  EXPECT_EQ(count(), 1) << "stored with the next statement";
  // A blank code marks a continuation line. Its first operand becomes the object, and the entry is
  // complete and stored.
  scan("  ", "CONV-A");
  ASSERT_EQ(count(), 2);
  EXPECT_EQ(at(2, ACCESS_ENTRY_KIND), "PA");  // ACCESS-FUNCTION
  EXPECT_EQ(at(2, ACCESS_VERB_WORD), "INVITE");
  EXPECT_EQ(at(2, ACCESS_OBJECT), "CONV-A");
  EXPECT_EQ(at(2, ACCESS_ENTRY_TYPE), "DB");

  // Followed by a coded statement: stored without a conversation name.
  scan("PA", "ABCNV", "CONFIRM");
  // The MV only flushes the pending entry and is not stored itself, so the count goes from 2 to 3
  // and not to 4.
  scan("MV", "A", "B");
  ASSERT_EQ(count(), 3);
  EXPECT_EQ(at(3, ACCESS_VERB_WORD), "CONFIRM");
  EXPECT_EQ(at(3, ACCESS_OBJECT), "");
}

// SENDING leaves the entry open. The line with RECEIVING supplies the first name, A, and keeps it
// open for one more line, whose B goes to the qualification value.
TEST_F(Conversations, SendingThenReceivingIsOneEntry) {
  scan("CV", "ABCNV", "SENDING");
  scan("  ", "A", "RECEIVING");
  EXPECT_EQ(count(), 1);
  scan("  ", "B");
  ASSERT_EQ(count(), 2);
  EXPECT_EQ(at(2, ACCESS_ENTRY_KIND), "CV");
  EXPECT_EQ(at(2, ACCESS_OBJECT), "A");
  EXPECT_EQ(at(2, ACCESS_QUAL_VALUE), "B");
}

// CONFIRMATION starts with the pending verb CONFIRM, so a comparison on the beginning alone would
// hold it back and leave the count at 1.
TEST_F(Conversations, WordsCompareOverTheWholeOperand) {
  scan("PA", "ABCNV", "CONFIRMATION");  // not a pending verb: stored at once
  ASSERT_EQ(count(), 2);
  EXPECT_EQ(at(2, ACCESS_OBJECT), "CONFIRMATION");
  EXPECT_EQ(at(2, ACCESS_VERB_WORD), "");
}

// UE has its operands the other way round: the verb comes first and the conversation second, yet
// the entry ends up with the same fields filled as for PA.
TEST_F(Conversations, UeVerbIsStoredByTheOrdinaryPath) {
  scan("UE", "ERROR", "ABCNV");
  EXPECT_EQ(trimRight(lk().text(CONVERSATION_VERB_NAME)), "ABCNV");
  ASSERT_EQ(count(), 2);
  EXPECT_EQ(at(2, ACCESS_ENTRY_KIND), "UE");
  EXPECT_EQ(at(2, ACCESS_VERB_WORD), "ERROR");
  EXPECT_EQ(at(2, ACCESS_ENTRY_NAME), "ABCNV");
}

TEST_F(Conversations, SxSetsItsSwitchAndStoresNothing) {
  scan("SX", "ABFIL");
  EXPECT_EQ(lk().ch(FILE_OPTION_SW), 'X');  // SX-RECORD-SW
  EXPECT_EQ(count(), 1);
}

}  // namespace
}  // namespace vrx::test
