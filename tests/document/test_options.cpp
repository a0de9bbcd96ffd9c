// Option cards, validation and the control card's document kind and
// section selection.
#include "tests/document/document_fixture.h"

namespace vrx::document::test {
namespace {

// Feeds option cards to a Vrxac object without running a document and checks the fields they set.
// A card first goes through applyOptionCard, which stores its value, and validateOptions then
// supplies defaults and final forms, so tests of raw card values stop before that second call. The
// selection test instead fills control card columns and calls documentKindAndSelection directly.
struct OptionsTest : ::testing::Test {
  Vrxac p;
  void card(std::string_view text) {
    p.optionCard = text;
    p.applyOptionCard();
  }
};

TEST_F(OptionsTest, PageLengthAndHeaderTextFromTheSCard) {
  struct Case {
    std::string card, pageLength, header;
  };
  const Case cases[] = {
      {"S12/HDR01", "012", "HDR01"}, {"S60", "060", "XA075"}, {"S5", "058", "XA075"},  // below 11
      {"S/HDR02", "058", "HDR02"},                                                     // no number
      {"SAB", "058", "XA075"},       {"S", "056", "XA075"},  // nothing after the key: unchanged, then valid
  };
  for (const auto& c : cases) {
    // A new object for each card, so that a header name or page length set by one case cannot pass
    // for the default in the next.
    Vrxac v;
    v.optionCard = c.card;
    v.applyOptionCard();
    v.validateOptions();
    EXPECT_EQ(v.pageLengthOption.str(), c.pageLength) << c.card;
    EXPECT_EQ(v.headerTextName.str(), c.header) << c.card;
  }
}

TEST_F(OptionsTest, PeriodRuleAndDatabaseWord) {
  // DLI is rewritten as DL1 besides gaining its period, Eos keeps its small letters, and IBM3090.
  // already ends in a period and gets no second one.
  card("FDLI");
  card("Eos");
  card("AIBM3090.");
  card("G" + std::string(39, 'A') + "Z");  // 40 characters: no room for the period
  p.validateOptions();
  EXPECT_EQ(p.databaseMethod.str(), padded("DL1.", 30));
  EXPECT_EQ(p.operatingSystem.str(), padded("os.", 30));
  EXPECT_EQ(p.hostComputer.str(), padded("IBM3090.", 30));
  EXPECT_EQ(p.author.str(), std::string(39, 'A') + "Z");
  EXPECT_TRUE(p.specialField6.blank()) << "a blank value stays blank";
}

TEST_F(OptionsTest, CardsWithoutValueOrUnknownKeyChangeNothing) {
  // An untouched object supplies the expected values, because validation is not run here and would
  // alter them.
  const Vrxac before;
  card("E");
  card("W SOMETHING");
  card("7 SOMETHING");
  EXPECT_EQ(p.operatingSystem.str(), before.operatingSystem.str());
  EXPECT_EQ(p.hostComputer.str(), before.hostComputer.str());
}

TEST_F(OptionsTest, AbendRoutineCard) {
  card("5N");
  EXPECT_EQ(p.abendArea.cols(1, 8), "N       ");
  card("5MYABEND.ITEM-ONE.ITEM-TWO");
  EXPECT_EQ(p.abendArea.cols(1, 8), "MYABEND ");
  EXPECT_EQ(p.abendArea.cols(9, 38), padded("ITEM-ONE", 30));
  EXPECT_EQ(p.abendArea.cols(39, 68), padded("ITEM-TWO", 30));
  EXPECT_TRUE(isBlank(p.abendArea.cols(69, 128)));
}

TEST_F(OptionsTest, ExtraLinesAndDictionarySwitches) {
  card("9FIRST");
  card("9SECOND");
  card("9THIRD");
  EXPECT_TRUE(p.extraLine1.is("FIRST"));
  EXPECT_TRUE(p.extraLine2.is("THIRD"));
  // The two characters after the second slash set the switches, yet the name keeps the whole
  // value, slashes and switches included.
  card("ZDICT/PART/YN REST");
  EXPECT_EQ(p.dictionarySwitch1, 'Y');
  EXPECT_EQ(p.dictionarySwitch2, 'N');
  EXPECT_TRUE(p.dictionaryName.is("DICT/PART/YN REST"));
  card("MXYZ");
  EXPECT_TRUE(p.commentaryLevel.is("X"));
}

TEST_F(OptionsTest, ValidationGivesEveryColumnItsDefault) {
  // The Z's fill columns 9-15 and 47-58. Column 58 therefore holds a wrong letter and column 59 a
  // blank, and both end as 0.
  p.controlCard = "$LIB    ZZZZZZZ" + std::string(31, ' ') + "ZZZZZZZZZZZZ";
  card("M.");
  card("NAB");
  card("T.");
  p.validateOptions();
  EXPECT_EQ(p.controlCard.cols(9, 15), "YY0Y1E0");
  EXPECT_EQ(p.controlCard.cols(47, 56), "O001000000");
  EXPECT_EQ(p.controlCard.col(57), 'Z') << "not validated";
  EXPECT_EQ(p.controlCard.cols(58, 59), "00");
  EXPECT_TRUE(p.commentaryLevel.is("0"));
  EXPECT_TRUE(p.indentation.is("04"));
  EXPECT_TRUE(p.displayControl.is("N"));
}

struct SelectionCase {
  std::string kind, selection;
  std::string_view letters;  // letters selected (of A-Z)
  std::string systemSelection, documentKind;
};

TEST(Selection, DocumentKindAndSectionLetters) {
  const SelectionCase cases[] = {
      {"", "FM", "FM", "", "     "},
      {"", "MFM", "FM", "", "     "},
      {"", "", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "", "     "},
      {"S1", "F", "F", "S1   ", "     "},                        // a short name selects a system
      {"PROG1", "", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "", "PROG1"},  // a longer one a program
      {"BOOKE", "SYS", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "SYS  ", "BOOK "},
  };
  for (const auto& c : cases) {
    Vrxac p;
    p.controlCard = "$LIB";
    p.controlCard.putField(16, 20, c.kind);
    p.controlCard.putField(21, 46, c.selection);
    p.documentKindAndSelection();
    std::string letters;
    for (char l = 'A'; l <= 'Z'; ++l)
      if (p.selected(l)) letters += l;
    if (c.kind != "BOOKE") {
      EXPECT_EQ(letters, c.letters) << c.kind << "/" << c.selection;
    }
    // A system name such as S1 moves to systemSelection and leaves columns 16-20 blank. For BOOKE
    // the system comes from the selection columns, and the kind loses its E.
    EXPECT_EQ(p.systemSelection.str(), padded(c.systemSelection, 5)) << c.kind;
    EXPECT_EQ(p.controlCard.cols(16, 20), c.documentKind) << c.kind;
  }
}

}  // namespace
}  // namespace vrx::document::test
