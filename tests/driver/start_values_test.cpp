// The driver's initial storage: the start values every run begins with.
#include <gtest/gtest.h>

#include "common/linkage.h"
#include "common/records.h"
#include "tests/support/generated_lines.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

// Positions 1109-1118 of GEN-WORK-AREA: three quoted slots whose middle
// characters the callers fill.
struct QuoteByte { uint32_t position; char value; };
// The slots have middles of one, two and one characters: 1109-1111, 1112-1115 and 1116-1118, ten
// positions in all.
constexpr QuoteByte kQuoteBytes[] = {{1109, '"'}, {1110, ' '}, {1111, '"'}, {1112, '"'}, {1113, ' '},
                                     {1114, ' '}, {1115, '"'}, {1116, '"'}, {1117, ' '}, {1118, '"'}};

TEST(StartValues, QuoteCharactersHoldDoubleQuotesAroundBlankMiddles) {
  GenRecords fresh;
  for (auto [position, value] : kQuoteBytes) {
    // Positions count from 1 and field offsets from 0, so position 1109 is read at offset 1108.
    const Field byte{Rec::GenWork, position - 1, 1, Enc::Text};
    EXPECT_EQ(fresh.linkage().text(byte), std::string(1, value)) << position;
  }
}

TEST(StartValues, ResetRestoresTheQuoteCharacters) {
  GenRecords records;
  // Both fields are spoiled first, so the checks below pass only if reset writes the start values
  // again and does not merely leave them alone.
  records.linkage().set(QUOTE_PAIR.part(2, 1), 'X');
  records.linkage().set(QUOTE_OPEN, ' ');
  records.reset();
  EXPECT_EQ(records.linkage().text(QUOTE_PAIR), "\" \"");
  EXPECT_EQ(records.linkage().text(QUOTE_OPEN), "\"");
}

// The date-format table as a run starts, through the real look-up and the
// real date writers; VKIO finds no design or dictionary records.
class DateTable : public GenTest {
 protected:
  DateTable()
      : vkio_("VKIO", [](Params p) {
          const GenLinkage l(p);
          const std::string fn(trimRight(l.text(FUNCTION_CODE)));
          // The two kinds of look-up report a miss in different fields: GJLGAR by NF in its
          // result, the others by X in the found switch.
          if (fn == "GJLGAR") l.set(JLGAR_RESULT, "NF");
          if (fn == "G9X" || fn == "GJLGAD") l.set(JLGAD_FOUND_SW, 'X');
          return int16_t{0};
        }),
        vkt5_("VKT5", [this](Params p) {
          const GenLinkage l(p);
          // Level, name and class are joined with single blanks. The outer trim drops the blank
          // left by an empty class, so a group reads as 05 BIRTH.
          written.emplace_back(trimRight(std::string(l.text(ITEM_LEVEL)) + " " +
                                         std::string(trimRight(l.text(FLD_VALUE))) + " " +
                                         std::string(trimRight(l.text(FIELD_CLASS_WORD)))));
          return int16_t{0};
        }) {
    loadGeneratorLibraries();
  }
  std::string search(std::string_view word) {
    // The result is returned as a copy, but the entry and lengths found stay in the records, where
    // the tests read them until the next search.
    lk().set(SEARCH_KEY, word);
    callProgram("VKW1SRCH");
    return std::string(lk().text(SEARCH_RESULT));
  }
  std::vector<std::string> written;

 private:
  StandIn vkio_, vkt5_;
};

struct FormatCase {
  std::string word, result;
  long long plain, edited;
  std::string kind;
};

TEST_F(DateTable, LooksUpTheFormatsOfARun) {
  // MMDDYY has 6 characters plain and 8 edited, the two separators included. Misses stand between
  // hits on purpose: TSTAMP follows HHMMP and must give zero lengths and a blank kind, not the
  // values of the word before.
  const FormatCase cases[] = {
      {"MMDDYY", "  ", 6, 8, "DS"},  {"DDMMMYY", "  ", 7, 9, "DS"}, {"DDMMYYP", "  ", 4, 8, "DZ"},
      {"YMMDDU", "  ", 3, 7, "DZ"},  {"YRMMDD", "  ", 8, 10, "DS"}, {"MMMYR", "  ", 7, 8, "DS"},
      {"HHMMSS", "  ", 6, 8, "TS"},  {"HHMMP", "  ", 3, 5, "TZ"},   {"TSTAMP", "NF", 0, 0, "  "},
      // the numbers of the edited classes: nine digits (SSN, SIN), ten (TEL)
      {"SSN", "  ", 9, 11, "SS"},    {"SSNQ", "  ", 5, 11, "SZ"},   {"SIN", "  ", 9, 11, "SS"},
      {"TEL", "  ", 10, 12, "SS"},   {"TELP", "  ", 6, 12, "SZ"},   {"TELQ", "NF", 0, 0, "  "},
      {"WEEKDAY", "NF", 0, 0, "  "}, {"X010", "NF", 0, 0, "  "},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(search(c.word), c.result) << c.word;
    EXPECT_EQ(lk().num(DATE_PLAIN_LENGTH), c.plain) << c.word;
    EXPECT_EQ(lk().num(DATE_EDITED_LENGTH), c.edited) << c.word;
    EXPECT_EQ(lk().text(SEARCH_ENTRY.part(13, 2)), c.kind) << c.word;
  }
}

TEST_F(DateTable, EveryEntryUpToTheCountIsAFormat) {
  const long long count = lk().num(DOMAIN_TABLE_COUNT);
  ASSERT_GE(count, 2);
  // The count is one higher than the number of entries here, so number k sits in entry k - 1: a
  // count of 2 means that entry 1 alone is filled. The entry at the count itself must be blank.
  for (long long k = 2; k <= count; ++k) {
    const std::string_view entry = lk().text(DATE_FORMAT_ENTRY.entry(static_cast<uint32_t>(k - 1), 38));
    EXPECT_NE(entry.substr(0, 8), std::string(8, ' ')) << "entry " << k << " is searched, so it holds a word";
    // Searching an entry's own word has to bring back that same entry. If two entries shared a
    // word but differed in their lengths, one of them would come back for both and the comparison
    // would fail.
    EXPECT_EQ(search(entry.substr(0, 8)), "  ");
    EXPECT_EQ(lk().text(SEARCH_ENTRY), entry) << "each word once";
  }
  EXPECT_TRUE(lk().blank(DATE_FORMAT_ENTRY.entry(static_cast<uint32_t>(count), 38))) << "entry count + 1";
}

TEST_F(DateTable, DateItemLengthWithoutAnEditRecord) {
  lk().set(DOMAIN_FIELD_SW, 'X');         // DOMAIN-CLASS-SW
  lk().set(PICTURE_CODE_WORK, "MMDDYY");  // DATE-FORMAT
  lk().set(XNAME_PREFIX, "ABGCU");        // GNAME-SAVE
  lk().set(FLD_VALUE, "BIRTH-DATE");
  callProgram("VKRDXB");
  // 8 is the edited length of MMDDYY, not the plain length of 6.
  EXPECT_EQ(lk().num(VERB_TOTAL_DISPLAY), 8);
}

TEST_F(DateTable, DateItemBecomesItsGroupOfParts) {
  lk().set(RECORD_SOURCE_CODE, 'T');  // from a stored block: no base-record look-up
  // Starting from zero makes the final length that of this one item.
  lk().set(LAYOUT_LENGTH, "000");
  lk().set(ITEM_LEVEL, "05");
  lk().set(FLD_VALUE, "BIRTH");
  lk().set(W_TEST_NAME, "CUXTM");
  lk().set(FIELD_CLASS_WORD, "X008");
  lk().set(PICTURE_CODE_WORK, "MMDDYY");
  lk().set(DOMAIN_FIELD_SW, 'X');
  callProgram("VKU8");
  // Month, day and year take two characters each, 2 + 2 + 2 = 6. BIRTH-X offers the same six as
  // one number and adds nothing, so the length ends at 006 and not 012. The X008 of the item does
  // not count either.
  EXPECT_EQ(written, (std::vector<std::string>{"05 BIRTH", "06 BIRTH-MO X00200", "06 BIRTH-DY X00200",
                                               "06 BIRTH-YR X00200", "05 BIRTH-X", "06 BIRTH-N N00600"}));
  EXPECT_EQ(lk().text(LAYOUT_LENGTH), "006");
}

}  // namespace
}  // namespace vrx::test
