// The driver's small paragraphs, each performed on a fresh set of records:
// statement hand-over to VKVXY, name words, the domain-field test and the
// record-description steps.
#include "driver/vrxag.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

class SharedStepsTest : public GenTest {
 protected:
  // run_ points at the run held by the loaded VRXAG and is not owned here. Fields of the run
  // itself, such as fillerLength and recordLevel, are not part of the records, so a test sets them
  // before it performs a step.
  SharedStepsTest() { run_ = &dynamic_cast<VRXAG*>(loader::find("VRXAG"))->generationRun(); }
  void perform(GenerationRun::Step step) { run_->performStep(records.params(), step); }
  // A stand-in that keeps, for each call, the given field as it was.
  std::unique_ptr<StandIn> keep(const std::string& name, const Field& f, std::vector<std::string>& into) {
    return std::make_unique<StandIn>(name, [&into, f](Params p) {
      into.emplace_back(trimRight(GenLinkage(p).text(f)));
      return int16_t{0};
    });
  }
  GenerationRun* run_ = nullptr;
};

TEST_F(SharedStepsTest, TranslateSentenceEndsWithES) {
  std::vector<std::string> statements;
  auto vkvxy = keep("VKVXY", STATEMENT_LINE, statements);
  lk().set(STATEMENT_LINE, "M ABXPR-A");
  perform(&GenerationRun::translateSentence);
  // One statement in the record gives two calls: the statement itself, then an ES that closes the
  // sentence.
  EXPECT_EQ(statements, (std::vector<std::string>{"M ABXPR-A", "ES"}));
  EXPECT_EQ(lk().ch(SENTENCE_END), '.');
}

TEST_F(SharedStepsTest, TranslateQueueSendsEntriesUpToTheFirstBlank) {
  std::vector<std::string> statements, comments;
  auto vkvxy = keep("VKVXY", STATEMENT_LINE, statements);
  auto vkt1a = keep("VKT1A", PENDING_COMMENT_SW, comments);
  // A pending comment goes out even when there is no statement. The step then blanks the switch,
  // which is why the second perform below leaves the count of VKT1A calls at one.
  lk().set(PENDING_COMMENT_SW, 'X');
  perform(&GenerationRun::translateQueue);
  EXPECT_EQ(comments.size(), 1u) << "an empty queue only flushes the comment";
  EXPECT_TRUE(statements.empty());
  EXPECT_EQ(lk().ch(PENDING_COMMENT_SW), ' ');

  // Queue entries are 66 characters wide. The third, at offset 132, is blank and stops the loop,
  // so the fourth is not sent, yet the whole queue is blank afterwards, the unsent entry included.
  lk().set(STATEMENT_QUEUE, padded("DOABXPR-PARA", 66) + padded("GOABXPR-EXIT", 66) + std::string(66, ' ') +
                                padded("M NEVER-SENT", 66));
  perform(&GenerationRun::translateQueue);
  EXPECT_EQ(statements, (std::vector<std::string>{"DOABXPR-PARA", "GOABXPR-EXIT"}));
  EXPECT_TRUE(lk().blank(STATEMENT_QUEUE));
  EXPECT_EQ(comments.size(), 1u);

  // Ten entries of 66 characters make 660 and leave no blank entry to stop at, so the step has to
  // end by its own count.
  std::string full;
  for (int n = 1; n <= 10; ++n) full += padded("DS" + std::to_string(n), 66);
  lk().set(STATEMENT_QUEUE, full);
  statements.clear();
  perform(&GenerationRun::translateQueue);
  EXPECT_EQ(statements.size(), 10u) << "a full queue ends after the tenth";
}

TEST_F(SharedStepsTest, NameWordFixup) {
  lk().set(GNAME_PREFIX, "ABGCU");
  lk().set(JNAME_PREFIX, "ABJCU");
  lk().set(IT_NAME, "ABXPR-CURRENT-ITEM");
  struct Case {
    std::string_view word, result;
    char itSubscript = ' ';
  };
  // Only the first five characters are compared and replaced, so GNAMEX becomes ABGCUX without a
  // hyphen, while ZNAME-FIELD stays as it is. IT gives the item's name, or the subscripted name
  // when the switch is Y.
  const Case cases[] = {{"GNAME-CUSTOMER-NO", "ABGCU-CUSTOMER-NO"},
                        {"JNAME-RECORD", "ABJCU-RECORD"},
                        {"ZNAME-FIELD", "ZNAME-FIELD"},
                        {"GNAMEX", "ABGCUX"},
                        {"IT", "ABXPR-CURRENT-ITEM"},
                        {"IT", "Q-IT-Q-SUB", 'Y'}};
  for (const auto& c : cases) {
    lk().set(SUBST_WORD, c.word);
    // Set for every case, blank included, so that no case depends on the one before it.
    lk().set(IT_SUBSCRIPT_SW, c.itSubscript);
    perform(&GenerationRun::nameWordFixup);
    EXPECT_TRUE(lk().is(SUBST_WORD, c.result)) << c.word << ": " << lk().text(SUBST_WORD);
  }
  EXPECT_EQ(lk().ch(JNAME_SEEN_SW), ' ') << "cleared after every word";
}

TEST_F(SharedStepsTest, JnameOfAPcbRecordTakesThePcbPrefix) {
  // The two prefixes differ after the third character, so the result tells which one was used:
  // ABJCU-PCB would mean the record's prefix, ABJCB-PCB the PCB's.
  lk().set(JNAME_PREFIX, "ABJCU");
  lk().set(PCB_PREFIX, "ABPCB");
  lk().set(XP_RECORD_SW, 'X');
  lk().set(XP_PCB_SW, 'X');
  lk().set(SUBST_WORD, "JNAME-PCB");
  perform(&GenerationRun::nameWordFixup);
  // the switch is the prefix's third character: a J prefix results
  EXPECT_TRUE(lk().is(SUBST_WORD, "ABJCB-PCB")) << lk().text(SUBST_WORD);
  EXPECT_EQ(lk().ch(PCB_PREFIX_SW), 'J');
  // Both switches serve one word only; left on, they would turn the next JNAME into the PCB prefix
  // as well.
  EXPECT_EQ(lk().ch(XP_RECORD_SW), ' ');
  EXPECT_EQ(lk().ch(XP_PCB_SW), ' ');
}

TEST_F(SharedStepsTest, DomainFieldCheck) {
  struct Case {
    std::string_view classWord;
    char domain;
  };
  // The whole word must match: SSN is a domain but SSNX is not. An empty word, X030 and 9005 give
  // a blank. SSNX follows a word that set the switch, so the step must also clear an old X.
  const Case cases[] = {{"SSN", 'X'}, {"COUNTRY", 'X'}, {"SSNX", ' '}, {"X030", ' '},
                        {"Z", 'X'},   {"", ' '},        {"9005", ' '}, {"ST", 'X'}};
  lk().set(FLD_VALUE, "ABXPR-SOCIAL-NO");
  for (const auto& c : cases) {
    lk().set(FIELD_CLASS_WORD, c.classWord);
    perform(&GenerationRun::domainFieldCheck);
    EXPECT_EQ(lk().ch(DOMAIN_FIELD_SW), c.domain) << c.classWord;
  }
  // ABXPR-SOCIAL-NO has 15 characters; the step leaves the length of the field name behind along
  // with the switch.
  EXPECT_TRUE(lk().is(FIELD_NAME_LENGTH, "15"));
}

TEST_F(SharedStepsTest, FillerItemsOfAtMost999) {
  std::vector<std::string> classes;
  auto vkt5 = keep("VKT5", FIELD_CLASS_WORD, classes);
  // Each perform writes at most one item and lowers fillerLength by its size: 1500 gives X999 and
  // leaves 501, the second call gives X501, and the third finds zero.
  run_->fillerLength = 1500;
  perform(&GenerationRun::fillerStep);
  EXPECT_TRUE(lk().is(ITEM_LEVEL_NAME, "10FILLER"));
  perform(&GenerationRun::fillerStep);
  perform(&GenerationRun::fillerStep);  // nothing left: nothing written
  EXPECT_EQ(classes, (std::vector<std::string>{"X999", "X501"}));
  classes.clear();
  // The exact limit must fit in one item, with no empty second one.
  run_->fillerLength = 999;
  perform(&GenerationRun::fillerStep);
  EXPECT_EQ(classes, std::vector<std::string>{"X999"});
  EXPECT_EQ(run_->fillerLength, 0);
}

TEST_F(SharedStepsTest, RecordNameFromTheTextOrR000) {
  std::vector<std::string> templates;
  auto vkt4a = keep("VKT4A", TEMPLATE_LINE, templates);
  lk().set(JNAME_PREFIX, "ABJCU");
  // A level number with no name after it is the case that falls back to R000. The prefix is not
  // put into the template line: it keeps its % and the prefix travels in OPERAND_SLOT_1.
  lk().set(JLGAD_TEXT, "01");
  perform(&GenerationRun::recordNameStep);
  lk().set(JLGAD_TEXT, "01CUSTOMER-RECORD");
  perform(&GenerationRun::recordNameStep);
  EXPECT_EQ(templates, (std::vector<std::string>{"%-R000", "%-CUSTOMER-RECORD"}));
  EXPECT_TRUE(lk().is(OPERAND_SLOT_1, "ABJCU"));
  EXPECT_EQ(lk().ch(CONTENTS_LEVEL), '3');
}

TEST_F(SharedStepsTest, LineNumberTableHoldsTenFiles) {
  std::vector<std::string> messages;
  auto vkio = std::make_unique<StandIn>("VKIO", [&messages](Params p) {
    GenLinkage l(p);
    if (l.is(FUNCTION_CODE, "X1DISP")) messages.emplace_back(trimRight(l.text(MESSAGE_LINE)));
    if (l.is(FUNCTION_CODE, "GJLGAD")) {
      // The record prefix starts at the key's second character. Only AAG03 gets a record, and a
      // blank switch means found, X not found.
      const bool yes = l.text(JLGAD_KEY).substr(1, 5) == "AAG03";
      l.set(JLGAD_FOUND_SW, yes ? ' ' : 'X');
      l.set(JLGAD_TEXT, yes ? "YES" : "");
    }
    return int16_t{0};
  });
  lk().setNum(LINE_NUMBER_COUNT, 0);
  run_->recordLevel = "01";
  // Eleven level 01 records meet ten places: the last one gives the message and leaves the count
  // at 10.
  for (int n = 1; n <= 11; ++n) {
    lk().set(GNAME_PREFIX, "AAG" + std::string(n < 10 ? "0" : "") + std::to_string(n));
    perform(&GenerationRun::lineNumberStep);
  }
  EXPECT_EQ(lk().num(LINE_NUMBER_COUNT), 10);
  EXPECT_EQ(lk().text(LINE_NUMBER_ENTRY.entry(10, 13)).substr(0, 5), "AAG10");
  EXPECT_EQ(lk().text(LINE_NUMBER_ENTRY.entry(3, 13)).substr(12, 1), "X") << "its LN record says YES";
  EXPECT_EQ(lk().text(LINE_NUMBER_ENTRY.entry(2, 13)).substr(12, 1), " ");
  EXPECT_EQ(messages,
            std::vector<std::string>{"LINE-NUMBER TABLE FULL - ONLY THE FIRST 10 RECORDS ARE KEPT"});

  // an M1 item of the record left out marks nothing
  const std::string tenth(lk().text(LINE_NUMBER_ENTRY.entry(10, 13)));
  // GNAME_PREFIX still names AAG11, the record that was refused. Its M1 item must not fall on the
  // tenth entry, the last one stored.
  run_->recordLevel = "05";
  lk().set(ITEM_LEVEL, "M1");
  perform(&GenerationRun::lineNumberStep);
  EXPECT_EQ(lk().text(LINE_NUMBER_ENTRY.entry(10, 13)), tenth);
  // Ten entries of 13 characters take 130, so this is the first character past the table.
  EXPECT_TRUE(lk().blank(Field{Rec::NameTable, LINE_NUMBER_ENTRY.off + 130, 1, Enc::Text}))
      << "nothing after the table";
}

TEST_F(SharedStepsTest, M1ItemMarksItsRecordsEntry) {
  auto vkio = std::make_unique<StandIn>("VKIO", [](Params p) {
    GenLinkage(p).set(JLGAD_FOUND_SW, 'X');
    return int16_t{0};
  });
  lk().setNum(LINE_NUMBER_COUNT, 0);
  lk().set(GNAME_PREFIX, "AAG01");
  run_->recordLevel = "01";
  // The level 01 step has to come first, since it makes the entry that the M1 item then marks with
  // N in its sixth character, right after the five of the prefix.
  perform(&GenerationRun::lineNumberStep);
  run_->recordLevel = "05";
  lk().set(ITEM_LEVEL, "M1");
  perform(&GenerationRun::lineNumberStep);
  EXPECT_EQ(lk().text(LINE_NUMBER_ENTRY).substr(0, 6), "AAG01N");
}

}  // namespace
}  // namespace vrx::test
