// Letters of a letter run (address blocks, the letter with its subject,
// body and closing lines, standard texts in place of a block) and the
// standard texts printed as record-layout lines.
#include <functional>

#include "tests/document/document_fixture.h"

namespace vrx::document::test {
namespace {

std::string letterCard(std::string_view letter) {
  std::string c(80, ' ');
  c.replace(0, 8, "$LIBRARY");
  c.replace(15, letter.size(), letter);
  c.replace(20, 6, "LETTER");
  return c;
}

// The body is printed by the text printer; here it prints one marker line
// with the key it was handed, so its place among the letter's lines shows.
struct LetterRun : Vrxac {
  void textBlock() override {
    printText("BODY " + jljad.key.substr(0, 11) + " " + std::string(1, jljad.request));
  }
};

// A text at a column: the record's carriage space, the blanks and the text.
std::string at(std::size_t blanks, std::string_view text) { return " " + std::string(blanks, ' ') + std::string(text); }

class Letters : public DocumentFixture {
 protected:
  Letters() { addOverhead(); }
  void add(std::string_view code, std::initializer_list<std::string_view> lines) {
    int seq = 0;
    for (std::string_view l : lines) design.push_back(designRecord('Y', "LET01", code, seq++, l));
  }
  void addText(std::string_view name, std::initializer_list<std::string_view> lines) {
    int seq = 0;
    for (std::string_view l : lines) texts.push_back(designRecord('1', name, "A3", seq++, l));
  }
  // The manual's lines with text, form feeds left out.
  std::vector<std::string> printed() const {
    std::vector<std::string> out;
    for (std::string l : manual()) {
      if (!l.empty() && l[0] == '\f') l.erase(0, 1);
      if (!isBlank(l)) out.push_back(l);
    }
    return out;
  }
  int16_t runLetter() {
    design.push_back(designRecord('Y', "LET01", "A1", 0, "A LETTER"));
    cards = {letterCard("LET01")};
    LetterRun p;
    return run(&p);
  }
};

TEST_F(Letters, BlocksThenTheLetterEachPartAtItsColumn) {
  add("D5", {"SENDER LTD", "1 HIGH STREET"});
  add("D6", {"MR A CUSTOMER"});
  add("DS", {"SUBJECT: YOUR ORDER OF MAY 3"});
  add("DT", {"YOURS FAITHFULLY", "THE MANAGER"});
  ASSERT_EQ(runLetter(), 0);
  const std::vector<std::string> expected = {
      // the blocks: sender at column 1, addressee at column 16
      at(1, "SENDER LTD"), at(1, "1 HIGH STREET"), at(16, "MR A CUSTOMER"),
      // the letter: sender at 41, addressee at 1, subject, body, closing
      at(41, "SENDER LTD"), at(41, "1 HIGH STREET"), at(1, "MR A CUSTOMER"), at(1, "SUBJECT: YOUR ORDER OF MAY 3"),
      " BODY YLET01   A3 1", at(1, "YOURS FAITHFULLY"), at(1, "THE MANAGER"),
  };
  EXPECT_EQ(printed(), expected);

  // the letter starts on a new page; the subject has a blank line before
  // and after it; a new page follows the letter
  const auto lines = manual();
  const auto subject = std::find(lines.begin(), lines.end(), at(1, "SUBJECT: YOUR ORDER OF MAY 3"));
  ASSERT_NE(subject, lines.end());
  EXPECT_EQ(*(subject - 1), "");
  EXPECT_EQ(*(subject + 1), "");
  auto feed = [](const std::string& l) { return !l.empty() && l[0] == '\f'; };
  const auto blocksEnd = std::find(lines.begin(), lines.end(), at(16, "MR A CUSTOMER"));
  const auto sender = std::find(lines.begin(), lines.end(), at(41, "SENDER LTD"));
  ASSERT_NE(sender, lines.end());
  EXPECT_TRUE(std::any_of(blocksEnd, sender, feed));
  const auto closing = std::find(lines.begin(), lines.end(), at(1, "THE MANAGER"));
  EXPECT_TRUE(std::any_of(closing, lines.end(), feed));
}

TEST_F(Letters, WithoutSenderTheBlocksPrintNothingAndTheLetterTheRest) {
  add("D6", {"MR A CUSTOMER"});
  add("DS", {"SUBJECT"});
  add("DT", {"REGARDS"});
  ASSERT_EQ(runLetter(), 0);
  EXPECT_EQ(printed(), (std::vector<std::string>{at(1, "MR A CUSTOMER"), at(1, "SUBJECT"),
                                                 " BODY YLET01   A3 1", at(1, "REGARDS")}));
}

TEST_F(Letters, WithoutClosingLinesTheLetterEndsOnANewPage) {
  add("D6", {"MR A CUSTOMER"});
  ASSERT_EQ(runLetter(), 0);
  EXPECT_EQ(printed(), (std::vector<std::string>{at(1, "MR A CUSTOMER"), " BODY YLET01   A3 1"}));
  const auto lines = manual();
  const auto body = std::find(lines.begin(), lines.end(), " BODY YLET01   A3 1");
  ASSERT_NE(body, lines.end());
  // the new page and its blank line end the letter
  ASSERT_GE(lines.end() - body, 3);
  EXPECT_EQ(lines.back(), "");
  EXPECT_EQ(*(lines.end() - 2), "\f");
}

TEST_F(Letters, AStandardTextStandsInForABlock) {
  // "*" and a number: LA texts for the sender, LC texts for the addressee;
  // the block's own further lines are not printed
  add("D5", {"*007", "NOT PRINTED"});
  add("D6", {"*012"});
  addText("LA007", {"STANDARD SENDER", "ITS SECOND LINE"});
  addText("LA008", {"ANOTHER TEXT"});
  addText("LC012", {"STANDARD ADDRESSEE"});
  ASSERT_EQ(runLetter(), 0);
  const std::vector<std::string> expected = {
      at(1, "STANDARD SENDER"),     at(1, "ITS SECOND LINE"),     at(16, "STANDARD ADDRESSEE"),
      // the page foot reads JLJAT when the first of these lines starts the page
      at(41, "STANDARD SENDER"),    at(41, "ITS SECOND LINE"),    at(1, "STANDARD ADDRESSEE"),
      " BODY YLET01   A3 1",
  };
  EXPECT_EQ(printed(), expected);
}

TEST_F(Letters, AMissingStandardTextPrintsNothingInItsPlace) {
  add("D5", {"*099", "NOT PRINTED"});
  add("D6", {"MR A CUSTOMER"});
  ASSERT_EQ(runLetter(), 0);
  EXPECT_EQ(printed(), (std::vector<std::string>{at(16, "MR A CUSTOMER"), at(1, "MR A CUSTOMER"),
                                                 " BODY YLET01   A3 1"}));
}

// A standard text printed as record-layout lines: the parser and the line
// printer record what they are handed.
struct LayoutRun : Vrxac {
  std::vector<std::string> lines;
  std::function<void(LayoutRun&)> hook;
  void parseDataDefinition() override {
    const std::string_view text = std::string_view(jljad.record).substr(15, 66);
    definitionName = text.substr(3, 30);
  }
  void recordLayoutLine() override {
    lines.push_back(layoutPrefix.str() + "|" + std::string(trimRight(std::string_view(jljad.record).substr(15, 66))));
  }
  void billingChapter() override {
    if (hook) hook(*this);
  }
};

TEST_F(Letters, StandardTextLinesGoToTheLayoutPrinterWithPrefixAndFill) {
  addText("XP321", {"1@ABCDE", "05 PLAIN-##", "3@OTHER", "2@CUST", "01 REC-##-A", "05 ##-X"});
  addText("XP322", {"05 NEXT-TEXT"});
  cards = {"$LIBRARY"};
  LayoutRun p;
  p.hook = [](LayoutRun& r) {
    r.jljat.setKey('1', "XP321", "A3");
    r.printStandardText();
  };
  run(&p);
  EXPECT_EQ(p.lines, (std::vector<std::string>{
                         "ABCDE|05 PLAIN-##",  // nothing to fill with yet
                         "REC-C|01 REC-CU-A",  // a level 01 gives the prefix
                         "REC-C|05 CU-X",      // the fill stays for later lines
                     }));
}

}  // namespace
}  // namespace vrx::document::test
