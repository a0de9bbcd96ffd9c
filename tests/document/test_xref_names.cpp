// Where-used name extraction and the recording of a phrase's last name.
#include "tests/document/xref_fixture.h"

namespace vrx::document::test {
namespace {

// Runs one phrase through the extraction and returns each name as "name/prefix", from columns 1 to
// 30 and 31 to 35 of its table entry. A name without a prefix shows IT there.
std::vector<std::string> extracted(Vrxac& p, std::string_view phrase) {
  p.usagePhrase = phrase;
  p.extractDataNames();
  std::vector<std::string> names;
  // The table can still hold names of an earlier phrase, so it is read only when the flag says
  // this phrase had some.
  if (p.namesFoundFlag != 'X') return names;
  for (int i = 0; i < p.extractedNameCount; ++i) {
    const Text<35>& e = p.nameTable[static_cast<std::size_t>(i)];
    names.push_back(std::string(trimRight(e.cols(1, 30))) + "/" + std::string(trimRight(e.cols(31, 35))));
  }
  return names;
}

// Every case gets a new Vrxac, because IT depends on names recorded before. A prefix is split off
// into its own columns, so ABE01-AMOUNT gives AMOUNT/ABE01, while ABCDE.TAIL comes apart into two
// names.
TEST(NameExtraction, DataNamesOfAPhrase) {
  const std::string longName(35, 'N');
  struct Case {
    std::string phrase;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"IT", {}},  // no name recorded yet: IT stands for nothing
      {"ALL SPACES", {}},
      {"ALL TOTAL-A", {}},
      {"ZERO", {}},
      {"  ZERO", {}},
      {"TOTAL-A AND TOTAL-B", {"TOTAL-A/IT", "TOTAL-B/IT"}},
      {"TOTAL-A OR ZERO", {"TOTAL-A/IT"}},
      {"TABLE-A(IX-B)", {"TABLE-A/IT", "IX-B/IT"}},
      {"+5", {}},
      {"5", {}},
      {".5", {}},
      {"-1 TOTAL-A", {"TOTAL-A/IT"}},
      {"ABE01-AMOUNT", {"AMOUNT/ABE01"}},
      {"WNAME.FIELD-A", {"FIELD-A/WNAME"}},
      {"ABCDE.TAIL", {"ABCDE/IT", "TAIL/IT"}},
      {"\"A LITERAL\" TOTAL-A", {"TOTAL-A/IT"}},
      // a design literal between "!" is dropped whole, its blanks included
      {"!ACCOUNT NOT FOUND! ERR-REASON", {"ERR-REASON/IT"}},
      {"!X!", {}},
      {"!", {}},
      {"'A B'", {"'A/IT", "B'/IT"}},  // apostrophes open no literal
      {longName, {std::string(30, 'N') + "/IT"}},
  };
  for (const auto& c : cases) {
    Vrxac p;
    EXPECT_EQ(extracted(p, c.phrase), c.names) << c.phrase;
  }
}

TEST(NameExtraction, APhraseOfSevenNamesKeepsItsFirstFiveAndItsLast) {
  Vrxac p;
  EXPECT_EQ(extracted(p, "N1 N2 N3 N4 N5 N6 N7"),
            (std::vector<std::string>{"N1/IT", "N2/IT", "N3/IT", "N4/IT", "N5/IT"}));
  // The last name is tracked beyond the five table entries; recordUsage files this one, as the N7
  // in the RecordUsage test shows.
  EXPECT_TRUE(p.lastExtractedName.cols(1, 30) == padded("N7", 30));
  // a later, shorter phrase: entries past its count keep the earlier names
  EXPECT_EQ(extracted(p, "M1"), (std::vector<std::string>{"M1/IT"}));
  EXPECT_TRUE(p.nameTable[1].is("N2" + std::string(28, ' ') + "IT"));
}

class RecordUsage : public ScanFixture {};

// Eight phrases give six entries. The first IT has no name to stand for, and ZERO files nothing
// and leaves the last name alone, so the IT after it still yields the long name.
TEST_F(RecordUsage, EachPhraseFilesItsLastNameAndItStandsForIt) {
  object('M', "PROGA");
  line('M', "PROGA", "X4", 0, "DISPLAY SOMETHING");
  const std::string longName = "LONGNAME-" + std::string(26, 'X');  // 35 characters
  const std::vector<std::string> phrases = {"IT", "TOTAL-A AND TOTAL-B", "IT", longName, "IT", "ZERO",
                                            "IT", "N1 N2 N3 N4 N5 N6 N7"};
  ScanRun p;
  p.family = [&](ScanRun& s) {
    for (const auto& phrase : phrases) {
      s.usagePhrase = phrase;
      // The caller supplies the usage code here; it comes out in column 69 of the filed entry.
      s.referenceRecord.setCol(69, 'U');
      s.recordUsage();
    }
  };
  const auto filed = scan(p);
  std::vector<std::string> names;
  for (const auto& r : filed) names.push_back(cols(r, 1, 25));
  // An entry has 25 columns for the name, five fewer than the extraction table keeps.
  const std::string cut = longName.substr(0, 25);
  EXPECT_EQ(names, (std::vector<std::string>{padded("TOTAL-B", 25), padded("TOTAL-B", 25), cut, cut, cut,
                                             padded("N7", 25)}));
  ASSERT_FALSE(filed.empty());
  // the statement text goes with every entry, with its usage code
  EXPECT_EQ(cols(filed[0], 69, 135), "U" + padded("DISPLAY SOMETHING", 66));
  EXPECT_EQ(cols(filed[0], 32, 33), "X4");
}

}  // namespace
}  // namespace vrx::document::test
