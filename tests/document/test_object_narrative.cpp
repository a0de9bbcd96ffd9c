// The NARRATIVE item of a form: its heading by trim option, the text of
// the object or of the object its first line names, the key put back, and
// the DBDF ... DBDFEND block of definition cards.
#include <functional>

#include "platform/files/files.h"
#include "platform/loader/loader.h"
#include "tests/document/list_fixture.h"

namespace vrx::document::test {
namespace {

struct NarrativeRun : Vrxac {
  std::function<void(NarrativeRun&)> hook;
  void chapterPreface() override {}  // the chapter openings' texts are not under test
  bool recordText = true;
  std::vector<std::string> texts;  // the keys handed to the formatter
  std::vector<std::string> cards;  // JLJCL when the hook ends
  void textBlock() override {
    texts.push_back(std::string(1, jljad.keyKind()) + std::string(trimRight(jljad.keyName())) + " " +
                    std::string(jljad.keyCode()));
    if (!recordText) Vrxac::textBlock();
  }
  void billingChapter() override {
    printArea("*BEGIN*");
    texts.clear();  // the front matter's texts
    if (hook) hook(*this);
    printArea("*END*");
    if (jljcl.openSwitch == '1') {
      jljcl.request = 'C';
      writeWorkOutput(jljcl);
      cards = files::readLines(workPath("JLJCL"));
      for (auto& c : cards) c = std::string(trimRight(c));
    }
  }
  void narrativeOf(char kind, std::string_view name) {
    jljad.setKey(kind, name, "");
    printNarrative();
  }
};

std::string card(char trim = '0') {
  std::string c(80, ' ');
  c.replace(0, 8, "$LIBRARY");
  c[48] = trim;
  return c;
}

class ObjectNarrative : public ListFixture {
 protected:
  std::vector<std::string> printed(NarrativeRun& p) {
    run(&p);
    auto lines = after("*BEGIN*");
    lines.resize(std::find(lines.begin(), lines.end(), "*END*") - lines.begin());
    return lines;
  }
  void narrative(char kind, std::string_view name, std::string_view first, std::string_view second = {}) {
    design.push_back(designRecord(kind, name, "A1", 0, "TITLE OF " + std::string(name)));
    design.push_back(designRecord(kind, name, "B1", 0, first));
    if (!second.empty()) design.push_back(designRecord(kind, name, "B1", 1, second));
  }
};

TEST_F(ObjectNarrative, HeadingByTrimOptionThenTheTextOfTheObject) {
  for (char trim : {'0', '2', '3', '7'}) {
    loader::resetInstances();
    design.clear();
    addOverhead();
    narrative('K', "CUSTF", "THE CUSTOMER FILE HOLDS ONE RECORD PER CUSTOMER.");
    cards = {card(trim)};
    NarrativeRun p;
    p.recordText = false;
    p.hook = [](NarrativeRun& r) { r.narrativeOf('K', "CUSTF"); };
    const auto lines = printed(p);
    ASSERT_GE(lines.size(), 3u) << trim;
    const bool tagHidden = trim == '3' || trim == '7';
    EXPECT_EQ(lines[0], tagHidden ? "NARRATIVE  -------------" : "NARRATIVE  ---------<B1>") << trim;
    EXPECT_EQ(lines[1], "") << "a blank line follows the heading";
    bool text = false;
    for (const auto& l : lines)
      text = text || l.find("THE CUSTOMER FILE HOLDS ONE RECORD") != std::string::npos;
    EXPECT_TRUE(text) << trim;
  }
}

TEST_F(ObjectNarrative, AReferenceLinePrintsTheNamedObjectsNarrative) {
  const std::string ref = "*ABCDE";
  struct Case {
    std::string first;
    std::vector<std::string> others;  // further objects: kind, name, first line
    std::string printedKey;           // the formatter's key, "" when it is not called
  };
  const Case cases[] = {
      // found as a report
      {ref, {"FABCDE|THE REPORT'S OWN TEXT"}, "FABCDE B1"},
      // found as a program only: the kinds are tried in order F G I K L M R
      {ref, {"MABCDE|PROGRAM TEXT", "RABCDE|JOB TEXT"}, "MABCDE B1"},
      // nothing of the name: the last try's key, which has no lines
      {ref, {}, "RABCDE B1"},
      // text in columns 7-46: ordinary text
      {ref + "  IS THE REPORT", {"FABCDE|THE REPORT'S OWN TEXT"}, "KSELF B1"},
      // the object's own name
      {"*SELF", {}, "KSELF B1"},
      // a reference that names a further one
      {ref, {"GABCDE|*FGHIJ", "LFGHIJ|THE DATABASE"}, "LFGHIJ B1"},
      // round in a circle: nothing is printed
      {ref, {"GABCDE|*FGHIJ", "LFGHIJ|*ABCDE"}, ""},
      {ref, {"GABCDE|*SELF"}, ""},
  };
  for (const auto& c : cases) {
    loader::resetInstances();
    design.clear();
    addOverhead();
    narrative('K', "SELF", c.first, "A SECOND LINE");
    for (const auto& o : c.others) {
      const auto bar = o.find('|');
      narrative(o[0], o.substr(1, bar - 1), o.substr(bar + 1));
    }
    std::sort(design.begin(), design.end());
    cards = {card()};
    NarrativeRun p;
    std::string keyAfter;
    p.hook = [&](NarrativeRun& r) {
      r.jljad.setKey('K', "SELF", "ZZ");
      r.printNarrative();
      keyAfter = r.jljad.key;
    };
    const auto lines = printed(p);
    EXPECT_EQ(p.texts,
              c.printedKey.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.printedKey})
        << c.first << " " << c.others.size();
    std::string expectedKey(14, ' ');
    expectedKey.replace(0, 7, "KSELF  ");
    expectedKey.replace(9, 2, "ZZ");
    expectedKey.replace(11, 3, std::string("\0\0\x0c", 3));
    EXPECT_EQ(keyAfter, expectedKey) << "the caller's key is put back";
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "NARRATIVE  ---------<B1>");
  }
}

TEST_F(ObjectNarrative, CardsFrameTheNarrativeWhenAskedFor) {
  struct Case {
    bool withText, cardsOn;
    char state;
  };
  for (const Case c :
       {Case{true, true, 'X'}, Case{false, true, 'X'}, Case{true, false, 'X'}, Case{true, true, ' '}}) {
    loader::resetInstances();
    design.clear();
    addOverhead();
    design.push_back(designRecord('K', "CUSTF", "A1", 0, "CUSTOMER FILE"));
    if (c.withText) design.push_back(designRecord('K', "CUSTF", "B1", 0, "ONE RECORD PER CUSTOMER."));
    cards = {card()};
    NarrativeRun p;
    p.recordText = false;
    char stateAfter = '?';
    p.hook = [&](NarrativeRun& r) {
      r.dictionarySwitch1 = c.cardsOn ? 'Y' : ' ';
      r.narrativeCardImage.put(21, "CUSTOMER FILE");
      r.dictionaryState = c.state;
      r.narrativeOf('K', "CUSTF");
      stateAfter = r.dictionaryState;
    };
    run(&p);
    if (!c.cardsOn || c.state == ' ') {
      EXPECT_TRUE(p.cards.empty());
      EXPECT_EQ(stateAfter, c.state) << "the state is left as the caller set it";
      continue;
    }
    EXPECT_EQ(stateAfter, ' ');
    ASSERT_GE(p.cards.size(), 2u);
    EXPECT_EQ(p.cards.front().substr(0, 7), "DBDFDSC");
    EXPECT_EQ(p.cards.front().substr(20, 13), "CUSTOMER FILE");
    EXPECT_EQ(p.cards.back(), "DBDFEND");
    if (!c.withText) {
      EXPECT_EQ(p.cards.size(), 2u) << "no DSC card without text";
      continue;
    }
    bool textCard = false;
    for (std::size_t i = 1; i + 1 < p.cards.size(); ++i) {
      EXPECT_EQ(p.cards[i].substr(0, 6), "DSC000");
      textCard = textCard || p.cards[i].find("ONE RECORD PER CUSTOMER.") != std::string::npos;
      EXPECT_EQ(p.cards[i].find("NARRATIVE  -"), std::string::npos) << "the heading is no card";
    }
    EXPECT_TRUE(textCard);
  }
}

}  // namespace
}  // namespace vrx::document::test
