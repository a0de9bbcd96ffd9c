// Whole documentation runs that print a letter, and a run that files its
// run record in JLJAS: designs in the text form written by the test, run
// through build/bin/vrx document.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/text.h"
#include "platform/files/files.h"
#include "platform/process/process.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

namespace fs = std::filesystem;

// The stream closes when the function returns, so the whole file is on disk before a run reads it.
// An ofstream creates no folders, which is why each test makes its design folder first.
void writeLines(const std::string& file, std::initializer_list<std::string_view> lines) {
  std::ofstream out(file);
  for (std::string_view l : lines) out << l << "\n";
}

// gtest builds a new fixture for each test, so every test has its own folder, and the pinned clock
// makes the dates and times in the output fixed text that can be compared.
class DocumentFiles : public ::testing::Test {
 protected:
  // The last argument, 1, replaces a value already in the environment, so a clock set in the
  // calling shell cannot change the expected stamps.
  DocumentFiles() { setenv("VRX_CLOCK", "2026-03-04 10:11:12", 1); }
  ~DocumentFiles() override { unsetenv("VRX_CLOCK"); }
  // Returns the exit status. The output folder is fixed as "run" under dir, and manual() and the
  // run record check read from there, so this has to run before them.
  int document(const std::string& design) {
    return process::run({std::string(VRX_BIN_DIR) + "/vrx", "document", design, "--output", dir.file("run")});
  }
  // the manual's lines, form feeds and trailing blanks left out
  std::vector<std::string> manual() const {
    std::vector<std::string> lines;
    for (std::string l : files::readLines(dir.file("run/MANUAL.PRN"))) {
      // The form feed stands in front of the carriage control blank, so without this step the
      // first line of a page would not equal the same text elsewhere. Only one is removed, and
      // only at the start of the line.
      if (!l.empty() && l[0] == '\f') l.erase(0, 1);
      lines.emplace_back(trimRight(l));
    }
    return lines;
  }
  TempDir dir;
};

// Records have fixed columns: a blank, one character, a name padded to eight, a seven-character
// key, then the text from offset 17. The name must keep its padding, or the key and text shift.
constexpr std::string_view kOverhead[] = {
    " AOVERHEADA100000SMALL SYSTEM OVERHEAD", " AOVERHEADA200000SS", " AOVERHEADA300000SMALL ORDER SYSTEM",
    " AOVERHEADA400000SS001",                 " AOVERHEADA500000DATE",
    " AOVERHEADA600000MERIDIANFORGE",         " AOVERHEADA70000001",
    " AOVERHEADA8000000202010010",
};

TEST_F(DocumentFiles, ALetterRunPrintsTheBlocksThenTheLetter) {
  const std::string design = dir.file("letters");
  fs::create_directories(design);
  {
    // The enclosing braces end the stream's life, so the file is flushed and closed before
    // document() starts the program that reads it.
    std::ofstream out(design + "/JLJAB.TXT");
    for (std::string_view l : kOverhead) out << l << "\n";
    // The key's last digit counts lines, so "D6000012 LOW ROAD" is key D600001 with the text "2
    // LOW ROAD". The text *007 refers to the standard text stored as LA007 in JLJAT.TXT.
    for (std::string_view l : {" YLET01   A100000A LETTER TO A CUSTOMER", " YLET01   A300000THANK YOU FOR YOUR ORDER.",
                               " YLET01   D500000*007", " YLET01   D600000MR A CUSTOMER", " YLET01   D6000012 LOW ROAD",
                               " YLET01   DS00000SUBJECT: YOUR ORDER OF MAY 3", " YLET01   DT00000YOURS FAITHFULLY"})
      out << l << "\n";
  }
  writeLines(design + "/JLJAT.TXT", {" 1LA007   A300000SMALL SHOP LTD", " 1LA007   A3000011 HIGH STREET"});
  writeLines(design + "/JLLDC.TXT", {"$LETTERS       LET01LETTER"});
  ASSERT_EQ(document(design), 0);

  const auto lines = manual();
  // One blank for carriage control comes before the given number, so at(16, "2 LOW ROAD") has 17
  // blanks in front. Lines are compared whole, so this checks the column as well as the text.
  auto at = [](std::size_t blanks, std::string_view text) { return " " + std::string(blanks, ' ') + std::string(text); };
  // the sender is the standard text LA007; the letter's lines in this order
  const std::vector<std::string> order = {
      at(1, "SMALL SHOP LTD"),  at(1, "1 HIGH STREET"),   at(16, "MR A CUSTOMER"), at(16, "2 LOW ROAD"),
      at(41, "SMALL SHOP LTD"), at(41, "1 HIGH STREET"),  at(1, "MR A CUSTOMER"),  at(1, "2 LOW ROAD"),
      at(1, "SUBJECT: YOUR ORDER OF MAY 3"),
  };
  // Each search starts at the line found last, which proves the order while allowing other lines
  // between. The start is not moved past the match, so two neighbouring entries in the list must
  // differ, or one printed line would satisfy both.
  auto from = lines.begin();
  for (const auto& line : order) {
    from = std::find(from, lines.end(), line);
    ASSERT_NE(from, lines.end()) << "missing or out of order: [" << line << "]";
  }
  // The body is looked for as part of a line, so its column is left open, unlike the lines above.
  const auto body = std::find_if(from, lines.end(), [](const std::string& l) {
    return l.find("THANK YOU FOR YOUR ORDER.") != std::string::npos;
  });
  ASSERT_NE(body, lines.end());
  EXPECT_NE(std::find(body, lines.end(), at(1, "YOURS FAITHFULLY")), lines.end());
  // This exact comparison relies on manual() having removed the form feed, since a title line
  // opening a page would otherwise go unnoticed.
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "  TITLE: SMALL ORDER SYSTEM"), lines.end())
      << "a letter has no title page";
}

TEST_F(DocumentFiles, ARunAskingForItFilesItsRunRecord) {
  const std::string design = dir.file("system");
  fs::create_directories(design);
  {
    std::ofstream out(design + "/JLJAB.TXT");
    for (std::string_view l : kOverhead) out << l << "\n";
    out << " CCOVER   A100000SMALL ORDER SYSTEM\n";
  }
  std::string card(80, ' ');
  card.replace(0, 8, "$SMALLSY");
  // Offset 52, column 53 of the card, is the mark that asks for the run record; the card carries
  // nothing else but its name.
  card[52] = '1';
  writeLines(design + "/JLLDC.TXT", {card});
  ASSERT_EQ(document(design), 0);

  const auto records = files::readLines(dir.file("run/JLJAS.FIL"));
  // The length test comes first because the slices below reach offset 75 (69 + 6), and substr
  // throws when its start lies past the end.
  const auto run = std::find_if(records.begin(), records.end(),
                                [](const std::string& r) { return r.size() >= 75 && r.substr(1, 7) == "A1VRXAC"; });
  ASSERT_NE(run, records.end());
  EXPECT_EQ(run->substr(8, 12), "260304101112") << "the start date and time";
  // This stamp does not follow VRX_CLOCK: 8 characters of time and 12 of date fill the 20 places,
  // the same text that ends the banner in the message file.
  EXPECT_EQ(run->substr(26, 20), "10.18.16MAY 12, 1993");
  EXPECT_EQ(run->substr(56, 4), "0000");
  // These counts depend on what the run printed, so they are only checked to be digits.
  EXPECT_TRUE(allDigits(run->substr(46, 5)) && allDigits(run->substr(60, 9)));
  EXPECT_NE(run->substr(60, 4), "0000") << "the manual has pages";
  // It equals the time part of the start stamp because the pinned clock does not move during the
  // run.
  EXPECT_EQ(run->substr(69, 6), "101112");
}

TEST_F(DocumentFiles, DataElementsStandInTheWhereUsedList) {
  const std::string design = dir.file("dictionary");
  fs::create_directories(design);
  {
    std::ofstream out(design + "/JLJAB.TXT");
    for (std::string_view l : kOverhead) out << l << "\n";
    // The format column joins the texts of D1, D2 and D3: P, 007 and 02 give P00702, while X, 030
    // and an empty text give X030. H1 supplies the short name, which PRICE lacks.
    for (std::string_view l : {" CCOVER   A100000SMALL ORDER SYSTEM", " ZORDNO   A100000ORDER-NUMBER",
                               " ZORDNO   D100000X", " ZORDNO   D200000030", " ZORDNO   D300000",
                               " ZORDNO   H100000ORDNOSH", " ZPRICE   A100000ORDER-PRICE", " ZPRICE   D100000P",
                               " ZPRICE   D200000007", " ZPRICE   D30000002"})
      out << l << "\n";
  }
  std::string card(80, ' ');
  card.replace(0, 8, "$SMALLSY");
  card[12] = '1';  // the standard where-used list
  writeLines(design + "/JLLDC.TXT", {card});
  ASSERT_EQ(document(design), 0);

  // Builds the expected line from 1-based columns. Each replace overwrites as many characters as
  // it inserts, so later columns stay in place; an empty short name changes nothing and the
  // trailing blanks are trimmed.
  auto listLine = [](int number, std::string_view name, std::string_view object, std::string_view format,
                     std::string_view shortName) {
    std::string l(70, ' ');
    auto at = [&](std::size_t column, std::string_view text) { l.replace(column - 1, text.size(), text); };
    at(1, zeroSuppressed(number, 4) + ". ");
    at(7, "DD");
    at(10, name);
    at(40, object);
    at(50, format);
    at(59, shortName);
    return " " + std::string(trimRight(l));
  };
  const auto lines = manual();
  // in name order, each element with its format and short name
  const auto first = std::find(lines.begin(), lines.end(), listLine(1, "ORDER-NUMBER", "ORDNO", "X030", "ORDNOSH"));
  ASSERT_NE(first, lines.end());
  // Searching from the first element's line proves that ORDER-PRICE comes after ORDER-NUMBER.
  EXPECT_NE(std::find(first, lines.end(), listLine(2, "ORDER-PRICE", "PRICE", "P00702", "")), lines.end());
}

}  // namespace
}  // namespace vrx::test
