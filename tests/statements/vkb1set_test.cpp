// VKB1SET: one option card sets the fields its column-1 letter names.
#include "tests/support/generated_lines.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

// Tests feed cards through apply, which also checks for a zero return code, and then read the
// linkage. Fields keep their values from card to card within a test, so a test clears by hand what
// an earlier card could have left.
class Vkb1set : public GenTest {
 protected:
  Vkb1set() { loadGeneratorLibraries(); }
  void apply(std::string_view card) {
    lk().set(CONTROL_CARD, card);
    EXPECT_EQ(callProgram("VKB1SET"), 0);
  }
  // Columns from..to of a card: `value` starting in column `from`.
  static std::string at(int from, std::string_view value, std::string card = "") {
    card.resize(std::max<std::size_t>(card.size(), from - 1 + value.size()), ' ');
    card.replace(from - 1, value.size(), value);
    return card;
  }
};

TEST_F(Vkb1set, CodeLettersSetTheirFields) {
  struct Case {
    std::string card;
    Field field;
    std::string_view value;
  };
  const Case cases[] = {
      {"AIBM4381.", SOURCE_COMPUTER_OPTION, "IBM4381."},
      {"CAMDAHL.", COMPUTER_OPTION, "AMDAHL."},
      {"DCOBOL-II.", DIALECT_OPTION, "COBOL-II."},
      {at(41, "PER", "D"), PERIOD_OPTION, "PER"},
      {"EVSE.", SYSTEM_OPTION, "VSE."},
      {"FDB2.", DATABASE_OPTION, "DB2."},
      {"HBER", SITE_OPTION, "BER"},
      {at(41, "X", "H"), SITE_OPTION_SW, "X"},
      {"I3390", DISK_DEVICE_OPTION, "3390"},
      {"J3480", TAPE_DEVICE_OPTION, "3480"},
      {"K3211", PRINTER_DEVICE_OPTION, "3211"},
      {"LCMS.", ONLINE_OPTION, "CMS."},
      {"M3", OPTION_DIGIT_1, "3"},
      {at(41, "5", "M"), OPTION_DIGIT_2, "5"},
      {"N99", OPTION_NUMBER_1, "04"},  // always 04
      {"O12", OPTION_NUMBER_2, "12"},
      {"PIMS.", TP_MONITOR_OPTION, "IMS."},
      {"Q     SKIP1", EJECT_OPTION, "     SKIP1"},
      {"RX", OPTION_DIGIT_3, "X"},
      {"S123", OPTION_NUMBER_3, "123"},
      {"UY", OPTION_U_CHAR, "Y"},
      {"XQ", OPTION_FLAG_1, "Q"},
      {"YY", YES_OPTION_2, "Y"},
      {"ZG", OUTPUT_MODE, "G"},
      {"1 CBL APOST", BATCH_CBL_LINE, " CBL APOST"},
      {"2 CBL CICS", CICS_CBL_LINE, " CBL CICS"},
      {"3ABEND-SECTION", OPTION_TEXT_1, "ABEND-SECTION"},
      {"4OPTION PRINT=ALL", OPTION_PRINT_LINE, "OPTION PRINT=ALL"},
      {"6TEXT", OPTION_TEXT_2, "TEXT"},
      {at(41, "ABC", "7Y"), OPTION_7_CODE, "ABC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.card);
    apply(c.card);
    // Trimming is on the right alone, so leading blanks count: the Q card must store five blanks
    // before SKIP1, and the 1 card one blank before CBL.
    EXPECT_EQ(std::string(trimRight(lk().text(c.field))), c.value);
  }
}

TEST_F(Vkb1set, UnknownCodesChangeNothing) {
  for (std::string_view card : {"VXYZ", "WXYZ", "0XYZ", "8XYZ", " XYZ"}) {
    std::vector<std::string> before;
    // Copies the bytes before apply stores the card, so the comparison also relies on CONTROL_CARD
    // lying outside records 2 to 12. Record 2 lands at index 0, hence the r - 2 below.
    for (int r = 2; r <= 12; ++r) before.emplace_back(view(records.record(static_cast<Rec>(r))));
    apply(card);
    for (int r = 2; r <= 12; ++r)
      EXPECT_EQ(view(records.record(static_cast<Rec>(r))), before[r - 2]) << card << " record " << r;
  }
}

// The language is read from column 41. Some words are turned into another form, such as RUSSIA
// into RUSSIAN, while an unknown one like KLINGO passes unchanged. The BIBM3081. card follows
// KLINGO on purpose of order: its blank column 41 must bring back ENGLISH, not keep the last
// language.
TEST_F(Vkb1set, LanguageFromABCard) {
  struct Case {
    std::string card;
    std::string_view language;
  };
  const Case cases[] = {
      {at(41, "RUSSIA", "B"), "RUSSIAN"},
      {at(41, "ITALIA", "B"), "ITALIAN"},
      {at(41, "JAPANESE", "B"), "JAPANESE"},
      {at(41, "PORTUGUESE", "B"), "PORTUGESE"},
      {at(41, "GERMAN", "B"), "GERMAN"},
      {at(41, "KLINGO", "B"), "KLINGO"},
      {"BIBM3081.", "ENGLISH"},
      {"B", "ENGLISH"},
  };
  for (const auto& c : cases) {
    apply(c.card);
    EXPECT_TRUE(lk().is(LANGUAGE_WORD, c.language)) << c.card << ": " << lk().text(LANGUAGE_WORD);
  }
}

// A value in column 41 makes the card count as filled, so its blank computer columns are stored
// over IBM3081. as well. The next test holds the contrast, where nothing follows the letter and
// the old value stays.
TEST_F(Vkb1set, BCardWithOnlyALanguageBlanksTheComputer) {
  lk().set(OBJECT_COMPUTER_OPTION, "IBM3081.");
  apply(at(41, "FRENCH", "B"));
  EXPECT_TRUE(lk().blank(OBJECT_COMPUTER_OPTION));
  EXPECT_TRUE(lk().is(LANGUAGE_WORD, "FRENCH"));
}

TEST_F(Vkb1set, ACardOfItsLetterAloneIsEmpty) {
  lk().set(OBJECT_COMPUTER_OPTION, "IBM3081.");
  // An N card with a value stores 04 whatever it says, so 07 can survive only if the empty card
  // stores nothing.
  lk().set(OPTION_NUMBER_1, "07");
  apply("B");
  EXPECT_TRUE(lk().is(OBJECT_COMPUTER_OPTION, "IBM3081."));
  apply("N");
  EXPECT_TRUE(lk().is(OPTION_NUMBER_1, "07"));
}

TEST_F(Vkb1set, GValuePastColumn40FillsBothFields) {
  const std::string value = std::string(39, 'I') + "XPATH";
  apply("G" + value);
  EXPECT_EQ(lk().text(INSTALLATION_OPTION), std::string(39, 'I') + "X");
  EXPECT_TRUE(lk().is(ENCYCLOPEDIA_PATH, "XPATH"));
}

// N alone and X. with a file name are special forms; other text, as in DISPPGM, is taken as a
// program name. The third case also shows that the file name returns to JLKXX after MYDISP.
TEST_F(Vkb1set, TCardDisplaySetControl) {
  struct Case {
    std::string_view card;
    char callSw;
    std::string_view fileName, program;
  };
  const Case cases[] = {
      {"TN", 'N', "JLKXX", ""},
      {"TX.MYDISP", 'X', "MYDISP", ""},
      {"TDISPPGM", 'Y', "JLKXX", "DISPPGM"},
  };
  for (const auto& c : cases) {
    // Without this a program name left by an earlier card could hide in the cases that expect a
    // blank one.
    lk().clear(JLKXX_PROGRAM);
    apply(c.card);
    EXPECT_EQ(lk().ch(YES_OPTION_1), c.callSw) << c.card;
    EXPECT_TRUE(lk().is(DISPLAY_SET_OPTION, c.fileName)) << c.card << ": " << lk().text(DISPLAY_SET_OPTION);
    EXPECT_TRUE(lk().is(JLKXX_PROGRAM, c.program)) << c.card;
  }
}

TEST_F(Vkb1set, AbendListCard) {
  // The list is an eight-byte routine name and two 30-byte parameters, so they start at offsets 0,
  // 8 and 38, the offsets used in the checks below.
  lk().set(ABEND_ROUTINE_LIST, "OLDROUTN" + padded("OLDPARM1", 30) + padded("OLDPARM2", 30));
  apply("5N");
  EXPECT_TRUE(lk().is(ABEND_OPTION, "N"));
  EXPECT_EQ(lk().text(ABEND_ROUTINE_LIST).substr(8, 8), "OLDPARM1") << "parameters keep their content";
  EXPECT_EQ(lk().ch(ABEND_LIST_SW), 'X');

  lk().clear(ABEND_ROUTINE_LIST);
  apply("5ILBOABN0.PARM1.PARM2");
  EXPECT_EQ(lk().text(ABEND_ROUTINE_LIST).substr(0, 8), "ILBOABN0");
  EXPECT_EQ(lk().text(ABEND_ROUTINE_LIST).substr(8, 5), "PARM1");
  EXPECT_EQ(lk().text(ABEND_ROUTINE_LIST).substr(38, 5), "PARM2");

  // a nine-character name: its ninth character is the first of parameter
  // 1, and the period moves storing on to parameter 2
  lk().clear(ABEND_ROUTINE_LIST);
  apply("5ROUTINE99.PARM");
  EXPECT_EQ(lk().text(ABEND_ROUTINE_LIST).substr(0, 9), "ROUTINE99");
  EXPECT_EQ(lk().text(ABEND_ROUTINE_LIST).substr(38, 4), "PARM");
}

TEST_F(Vkb1set, SevenCardBeginStorage) {
  apply(at(41, "XYZ", "7"));
  EXPECT_EQ(lk().ch(BEGIN_STORAGE_OPTION), 'Y') << "blank columns 2-8";
  // Follows a card that stored Y, so the N must come from this card.
  apply("7N");
  EXPECT_EQ(lk().ch(BEGIN_STORAGE_OPTION), 'N');
}

// EXTENDED begins with EXTEND yet sets neither switch, so a matching beginning is not enough;
// ALIGNEXTEND is a word of its own that sets both.
TEST_F(Vkb1set, AlignmentWordsSetSwitchesOnly) {
  struct Case {
    std::string_view word;
    char aligned, extended;
  };
  const Case cases[] = {
      {"ALIGNEXTEND", 'Y', 'X'}, {"ALIGNED", 'Y', ' '}, {"EXTEND", ' ', 'X'}, {"EXTENDED", ' ', ' '}};
  for (const auto& c : cases) {
    // Cards set these switches but do not blank them, so each case has to start by clearing both.
    lk().clear(ALIGNED_SW);
    lk().clear(EXTENDED_ATTRIBUTES_SW);
    apply(at(41, c.word, "PCICS."));
    EXPECT_EQ(lk().ch(ALIGNED_SW), c.aligned) << c.word;
    EXPECT_EQ(lk().ch(EXTENDED_ATTRIBUTES_SW), c.extended) << c.word;
    // never cleared by a later card
    apply("AIBM.");
    EXPECT_EQ(lk().ch(ALIGNED_SW), c.aligned) << c.word;
  }
}

}  // namespace
}  // namespace vrx::test
