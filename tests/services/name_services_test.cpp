// Name, token and qualifier services and the GENAME shortening.
#include <string>
#include <tuple>
#include <vector>

#include "platform/console/console.h"
#include "tests/services/design_files_fixture.h"

namespace vrx::test {
namespace {

using Entry = std::tuple<std::string, char, std::string>;

// Builds one name store record: a three-character key, "100", then 36 characters for each entry
// (owner 5, type 1, name 30). The length 3606 is 6 + 100 * 36, so a record has room for 100
// entries.
std::string nameStore(std::string_view key, const std::vector<Entry>& entries) {
  std::string rec = std::string(key) + "100";
  for (const auto& [owner, type, name] : entries) rec += owner + type + padded(name, 30);
  return padded(rec, 3606);
}

class NameServices : public VkioFilesTest {
 protected:
  NameServices() {
    lk().set(WNAME_PREFIX, "WAB01");
    lk().set(CNAME_PREFIX, "CAB01");
    lk().set(GNAME_PREFIX, "GAB01");
  }
  // A reference is five digits of owner, three of record key and three of entry number, counted
  // from 1: "00005001100" reads entry 100 of record "001". The reply is trimmed, so expected names
  // carry no padding.
  std::string token(std::string_view reference) {
    lk().set(TOKEN_REFERENCE, "@" + std::string(reference));
    vkio("GTOKEN");
    return std::string(trimRight(lk().text(TOKEN_NAME)));
  }
};

TEST_F(NameServices, TokensComeBackWithTheirFamilyPrefixes) {
  writeDesign("JLJEX.FIL",
              {nameStore("001", {{"00001", 'R', "WNAME-COUNTER"},
                                 {"00001", 'Q', "NOT WNAME-FLAG"},
                                 {"00002", 'R', "WNAMEX-ITEM"},
                                 {"00002", 'Q', "JNAME QUALIFIER"},
                                 {"00003", 'R', "KNAME"},
                                 {"00004", 'Q', "OTHER-OWNER"}})},
              3606, {0, 3});
  struct Case {
    std::string_view reference, name;
  };
  // A family word is replaced only as a whole word, also behind "NOT ", so WNAMEX-ITEM stays.
  // JNAME takes the CNAME prefix here and KNAME the GNAME prefix.
  const Case cases[] = {{"00001001001", "WAB01-COUNTER"},
                        {"00001001002", "NOT WAB01-FLAG"},
                        {"00002001003", "WNAMEX-ITEM"},
                        {"00002001004", "CAB01 QUALIFIER"},
                        {"00003001005", "GAB01"}};
  for (const Case& c : cases) EXPECT_EQ(token(c.reference), c.name) << c.reference;

  // GTNAME expands the reference inside the key itself: the "X" before the "@" stays and the name
  // fills the 36 characters behind it.
  lk().set(JLGAR_KEY, "X@00001001001");
  vkio("GTNAME");
  EXPECT_EQ(lk().text(JLGAR_KEY), "X" + padded("WAB01-COUNTER", 36));
}

// Owner 5 starts in the last entry of record "001", so its qualifier is found only if the search
// goes on into record "002" and passes the "S" entry there.
TEST_F(NameServices, QualifierOfTheSameOwner) {
  std::vector<Entry> first;
  for (int i = 1; i <= 99; ++i) first.emplace_back("00009", 'R', "FILLER-" + std::to_string(i));
  first.emplace_back("00005", 'R', "LAST-OF-RECORD");
  writeDesign(
      "JLJEX.FIL",
      {nameStore("001", first), nameStore("002", {{"00005", 'S', "IX"}, {"00005", 'Q', "NEXT-REC-QUAL"}})},
      3606, {0, 3});
  EXPECT_EQ(token("00005001100"), "LAST-OF-RECORD");
  // GQUAL gets no reference of its own; it goes on from the entry the token request before it has
  // read, so the order of the two calls matters.
  vkio("GQUAL ");
  EXPECT_TRUE(lk().is(QUALIFIER_NAME, "NEXT-REC-QUAL"));
  EXPECT_TRUE(lk().blank(JLGEX_END));

  // owner 9 has no qualifier before owner 5 begins
  lk().set(QUALIFIER_NAME, "UNCHANGED");
  EXPECT_EQ(token("00009001001"), "FILLER-1");
  vkio("GQUAL ");
  // At the end of the owner the old qualifier name is left in place, so JLGEX_END has to be tested
  // before QUALIFIER_NAME is used.
  EXPECT_TRUE(lk().is(JLGEX_END, "E "));
  EXPECT_TRUE(lk().is(QUALIFIER_NAME, "UNCHANGED"));
}

class Gename : public VkioFilesTest {
 protected:
  // Each test starts with an empty cross reference. The key is the whole record of 71 characters:
  // a letter, a 30-character name and a 40-character name, in either order.
  Gename() { writeDesign("JLJXR.FIL", {}, 71, {0, 71}); }
  std::string shorten(std::string_view name) {
    lk().set(LONG_NAME, name);
    vkio("GENAME");
    return std::string(lk().text(SHORT_NAME));
  }
  // Reads the file directly instead of through VKIO, so the close entries have to run first.
  std::vector<std::string> crossReference() {
    loader::callCloseEntries();
    std::vector<std::string> records;
    files::readFixedFile(dir.file("JLJXR.FIL"), 71, records);
    return records;
  }
};

TEST_F(Gename, GivesEachLongNameOneUniqueShortName) {
  const std::string n29(29, 'A');
  const std::string n30 = "CUSTOMER-ORDER-AMOUNT-TOTAL-YR";
  const std::string longA = "CUSTOMER-ORDER-AMOUNT-TOTAL-YEAR-X";  // 34 characters
  const std::string longB = "CUSTOMER-ORDER-AMOUNT-TOTAZZYEAR-X";  // the same first shortening

  // A blank short name is the reply for a name under 30 characters, and for this "GO~TO " text
  // although it has 36.
  EXPECT_EQ(shorten(n29), std::string(30, ' '));
  EXPECT_EQ(shorten("GO~TO " + std::string(30, 'G')), std::string(30, ' '));
  EXPECT_EQ(shorten(n30), n30);
  // The short name is the first 26 characters and the last four: "...TOTA" + "AR-X". longB gives
  // the same 30, so its character 26 steps from "A" to "B".
  EXPECT_EQ(shorten(longA), "CUSTOMER-ORDER-AMOUNT-TOTAAR-X");
  EXPECT_EQ(shorten(longB), "CUSTOMER-ORDER-AMOUNT-TOTBAR-X");
  EXPECT_EQ(shorten(longA), "CUSTOMER-ORDER-AMOUNT-TOTAAR-X");  // asked again
  EXPECT_EQ(shorten(n30), n30);

  const auto records = crossReference();
  // Three names were stored with two records each; the blank replies and the repeated requests
  // added none.
  ASSERT_EQ(records.size(), 6u);
  // in key order: the "C" records by short name, then the "G" records
  EXPECT_EQ(records[0], "CCUSTOMER-ORDER-AMOUNT-TOTAAR-X" + padded(longA, 40));
  EXPECT_EQ(records[1], "C" + n30 + padded(n30, 40));
  EXPECT_EQ(records[2], "CCUSTOMER-ORDER-AMOUNT-TOTBAR-X" + padded(longB, 40));
  EXPECT_EQ(records[3], "G" + padded(longA, 40) + "CUSTOMER-ORDER-AMOUNT-TOTAAR-X");
  EXPECT_EQ(records[4], "G" + padded(n30, 40) + n30);
}

TEST_F(Gename, ThirtyCharacterNameSharedWithAShortNameIsReported) {
  const std::string longA = "CUSTOMER-ORDER-AMOUNT-TOTAL-YEAR-X";
  const std::string shortA = "CUSTOMER-ORDER-AMOUNT-TOTAAR-X";
  EXPECT_EQ(shorten(longA), shortA);
  // Capturing starts after longA has taken the short name, so the one line expected belongs to the
  // second request.
  console::Capture capture;
  EXPECT_EQ(shorten(shortA), shortA);  // a genuine 30-character name keeps itself
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_NE(capture.lines()[0].find(shortA), std::string::npos);
  EXPECT_NE(capture.lines()[0].find(longA), std::string::npos);
  capture.clear();
  EXPECT_EQ(shorten("ANOTHER-NAME-OF-THIRTY-CHARS-X"), "ANOTHER-NAME-OF-THIRTY-CHARS-X");
  EXPECT_TRUE(capture.lines().empty());
}

TEST_F(Gename, DataNameBuilderShortensThroughGename) {
  lk().set(BASE_NAME, "CUSTOMER-ORDER-AMOUNT-TOTAL-YR");
  lk().set(NAME_SUFFIX, "-M");
  lk().set(TEXT_WORK, "CUSTOMER-ORDER-AMOUNT-TOTAL-YR-M");
  // The text has 32 characters. Its first 28, "CUSTOMER-ORDER-AMOUNT-TOTAL-", and the suffix "-M"
  // make 30, with the step position at 28.
  callProgram("VKRKX");
  // a hyphen at the step position meeting the suffix's hyphen becomes "A"
  EXPECT_EQ(trimRight(lk().text(TEXT_WORK)), "CUSTOMER-ORDER-AMOUNT-TOTALA-M");
}

}  // namespace
}  // namespace vrx::test
