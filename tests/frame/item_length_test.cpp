// The item services of the frame generator: the date-format look-up
// VKW1SRCH, the data-item length VKRDXB, and the repeated-item fillers
// VKRDXC and VKRDXD of screen and message layouts.
#include "tests/frame/frame_fixture.h"

namespace vrx::test {
namespace {

// A date-format entry: word, plain and edited length, kind.
std::string dateEntry(std::string_view word, std::string_view plain, std::string_view edited,
                      std::string_view kind = "DS") {
  // The parts sit at fixed places: the word fills 8 positions, then come two each for the plain
  // length, the edited length and the kind. MMDDYY with 06 and 08 gives "MMDDYY  0608DS", 14
  // characters of the 38 an entry has. A length passed with one digit would shift what follows it.
  return padded(word, 8) + std::string(plain) + std::string(edited) + std::string(kind);
}

// Input and results both travel through the shared records behind lk(). A field keeps its value
// from one call to the next, so the loops below set their input again for every case.
class ItemServices : public FrameTest {
 protected:
  // Entries 2.. of the table, and its count (entry 1 included).
  void table(const std::vector<std::string>& entries) {
    // entry() counts from 0, so k + 1 passes over entry 1: the first element goes to index 1,
    // which is entry 2.
    for (uint32_t k = 0; k < entries.size(); ++k) lk().set(DATE_FORMAT_ENTRY.entry(k + 1, 38), entries[k]);
    // Three elements give a count of 4. A count of 3 would hide the last of them from the search.
    lk().setNum(DOMAIN_TABLE_COUNT, static_cast<long long>(entries.size()) + 1);
  }
  // Returns the two-character result, blanks for a hit and NF for a miss. The entry found and its
  // lengths stay in the records for the caller to check.
  std::string search(std::string_view word) {
    lk().set(SEARCH_KEY, word);
    callProgram("VKW1SRCH");
    return std::string(lk().text(SEARCH_RESULT));
  }
};

// --- VKW1SRCH ---

TEST_F(ItemServices, DateFormatSearch) {
  // MMDDYY is in the table twice with different lengths, so a search that ran on to the last match
  // would show 99 and 99 instead of 6 and 8.
  table({dateEntry("DDMMMYY", "07", "09"), dateEntry("MMDDYY", "06", "08"), dateEntry("MMDDYY", "99", "99")});
  EXPECT_EQ(search("MMDDYY"), "  ");
  EXPECT_EQ(lk().text(SEARCH_ENTRY), padded(dateEntry("MMDDYY", "06", "08"), 38)) << "the first equal entry";
  EXPECT_EQ(lk().num(DATE_PLAIN_LENGTH), 6);
  EXPECT_EQ(lk().num(DATE_EDITED_LENGTH), 8);

  EXPECT_EQ(search("YYDDD"), "NF");
  // The hit before left an entry in this field, so a blank here shows that a miss clears it.
  EXPECT_TRUE(lk().blank(SEARCH_ENTRY));

  // Entry 1 is the argument, never compared with itself.
  lk().setNum(DOMAIN_TABLE_COUNT, 1);
  // DDMMMYY is still in entry 2; the count of 1 is what keeps it from being found.
  EXPECT_EQ(search("DDMMMYY"), "NF");
  // A count that is not a number finds nothing; one above 99 searches
  // the entries 2-99 the table holds.
  lk().set(DOMAIN_TABLE_COUNT, "   ");
  EXPECT_EQ(search("DDMMMYY"), "NF");
  lk().set(DATE_FORMAT_ENTRY.entry(98, 38), dateEntry("LASTONE", "01", "01"));  // entry 99
  lk().set(DATE_FORMAT_ENTRY.entry(99, 38), dateEntry("BEYOND", "01", "01"));   // entry 100
  lk().setNum(DOMAIN_TABLE_COUNT, 150);
  // Both words are in place, so the limit alone tells them apart: index 98 is entry 99 and is
  // still searched, index 99 is entry 100 and is not, although a count of 150 would take it in.
  EXPECT_EQ(search("LASTONE"), "  ");
  EXPECT_EQ(search("BEYOND"), "NF");
}

// --- VKRDXB ---

TEST_F(ItemServices, LengthOfAnItemByItsPictureCode) {
  struct Case {
    const char* picture;
    // A true flag puts an X in its switch, and the first two take positions away: 900502 is 9 long
    // with both off, 8 with signPosition on and 7 with editPositions on.
    bool editPositions, signPosition, storageSize;
    long long length;
  };
  // After the kind character come three digits of length and two of decimals, while X also takes a
  // five-digit length. With the storage switch on, P and B give bytes: P008 gives 4 and B009 gives
  // 4. With it off they give their digits, 8 and 9.
  const Case cases[] = {
      {"X00120 ", true, false, true, 120},  // five-digit length
      {"A00120 ", false, false, false, 120}, {"X010   ", true, false, true, 10},
      {"900502 ", false, false, true, 9},  // 5 + 2, the decimal point, the sign
      {"900502 ", false, true, false, 8},  // no sign position
      {"900502 ", true, false, false, 7},    {"P00702 ", true, false, true, 5},  // (9 + 1) / 2
      {"P007   ", true, false, true, 4},                                         // (7 + 1) / 2
      {"P008   ", true, false, true, 4},  // (8 + 1) / 2, the remainder dropped
      {"P008   ", true, false, false, 8},    {"B004   ", true, false, true, 2},
      {"B009   ", true, false, true, 4},     {"5005   ", true, false, true, 4},
      {"B009   ", true, false, false, 9},    {"XABC   ", true, false, true, 0},  // no digits
  };
  for (const Case& c : cases) {
    // Both fields must be blank to reach the picture code: the switch leads to the date look-up,
    // and a clause text is measured in place of the code.
    lk().clear(DOMAIN_FIELD_SW);
    lk().clear(ITEM_PICTURE_TEXT);
    lk().set(FIELD_CLASS_WORD, c.picture);
    lk().set(OPTION_HOLD_SW, c.editPositions ? 'X' : ' ');  // EDIT-POSITIONS-SW
    lk().set(SIGN_POSITION_SW, c.signPosition ? 'X' : ' ');
    lk().set(STORAGE_SIZE_SW, c.storageSize ? 'X' : ' ');
    // Filled with letters so that a result left from the case before cannot pass; P007 and P008
    // follow each other and both expect 4.
    lk().set(VERB_TOTAL_DISPLAY, "XXXXXXXXX");
    callProgram("VKRDXB");
    // Compared as text to check the leading zeros too: 120 must come back as 000000120.
    EXPECT_EQ(lk().text(VERB_TOTAL_DISPLAY),
              std::string(9 - std::to_string(c.length).size(), '0') + std::to_string(c.length))
        << c.picture << " edit " << c.editPositions << " sign " << c.signPosition << " storage "
        << c.storageSize;  // ITEM-LENGTH
  }
}

TEST_F(ItemServices, LengthOfAnExplicitClause) {
  // The length is the number of characters up to the first blank, not the size the clause
  // describes: "X(10)ABCD" counts 9 and "S9(4)" counts 5.
  for (const auto& [clause, length] : std::vector<std::pair<std::string, long long>>{
           {"X(10)ABCD DEPENDING", 9}, {std::string(30, 'Z'), 30}, {"S9(4)", 5}}) {
    // This code alone would give 1, which is none of the expected lengths, so the clause is seen
    // to win over it.
    lk().set(FIELD_CLASS_WORD, "X001   ");
    lk().set(ITEM_PICTURE_TEXT, clause);  // DATA-CLAUSE
    callProgram("VKRDXB");
    EXPECT_EQ(lk().num(VERB_TOTAL_DISPLAY), length) << clause;
  }
}

TEST_F(ItemServices, LengthOfADateItemByItsEditText) {
  // The edit text just chooses between the two lengths of the format's table entry: one with
  // separators takes the edited length 8, a blank one the plain length 6.
  design.dictionary("ABGCU-BIRTH-DATE", "MMDDYY", {}, "MM/DD/YY")
      .dictionary("ABGCU-HIRE-DATE", "MMDDYY", {}, "MM-DD-YY")
      .dictionary("ABGCU-PLAIN-DATE", "MMDDYY", {}, "        ");
  design.write(lk());
  table({dateEntry("DDMMMYY", "07", "09"), dateEntry("MMDDYY", "06", "08")});
  struct Case {
    const char* name;
    const char* format;
    long long length;
  };
  const Case cases[] = {
      {"BIRTH-DATE", "MMDDYY", 8}, {"HIRE-DATE", "MMDDYY", 8},
      {"PLAIN-DATE", "MMDDYY", 6}, {"NO-RECORD", "MMDDYY", 8},  // no edit record: with separators
      {"BIRTH-DATE", "YYDDD", 0},                               // a format the table does not hold
  };
  for (const Case& c : cases) {
    lk().set(DOMAIN_FIELD_SW, 'X');         // DOMAIN-CLASS-SW
    lk().set(PICTURE_CODE_WORK, c.format);  // DATE-FORMAT
    lk().set(XNAME_PREFIX, "ABGCU");        // GNAME-SAVE
    lk().set(FLD_VALUE, c.name);
    // Seven characters long, a length no case expects, so measuring the clause by mistake would
    // fail the test.
    lk().set(ITEM_PICTURE_TEXT, "IGNORED");
    callProgram("VKRDXB");
    EXPECT_EQ(lk().num(VERB_TOTAL_DISPLAY), c.length) << c.name << " " << c.format;
  }
}

// --- VKRDXC and VKRDXD ---

class RepeatedItems : public ItemServices {
 protected:
  RepeatedItems() {
    vkt5_ = std::make_unique<StandIn>("VKT5", [this](Params p) -> int16_t {
      GenLinkage l(p);
      // The line is built during the call, because the program puts the current item back into
      // these same fields before it returns.
      written.push_back(std::string(l.text(ITEM_LEVEL)) + " " + std::string(trimRight(l.text(FLD_VALUE))) +
                        " [" + std::string(trimRight(l.text(FIELD_CLASS_WORD))) + "] occurs " +
                        std::string(trimRight(l.text(FIELD_I_OCCURS))) + " value " +
                        std::string(trimRight(l.text(ITEM_VALUE))));
      return 0;
    });
  }
  // The current item of the layout and the repetition in front of it.
  void current(std::string_view groupRepeat, std::string_view count) {
    // The values of the current item differ from those of the lines expected before it. If its
    // picture, its OCCURS of 00003 or its value leaked into a written line, the comparison would
    // show it.
    lk().set(ITEM_LEVEL, "15");
    lk().set(FLD_VALUE, "CUSTOMER-NAME");
    lk().set(FIELD_CLASS_WORD, "X030   ");
    lk().set(ITEM_PICTURE_TEXT, "X(30)");
    lk().set(ITEM_VALUE, "SPACES");
    lk().set(FIELD_I_OCCURS, "00003");
    lk().set(CURRENT_LINE_NAME, "CL");    // REPEAT-ITEM-CODE
    lk().set(FILLER_LENGTH_WORK, count);  // REPEAT-COUNT
    lk().set(GROUP_REPEAT, groupRepeat);  // FILLER-OCCURS-CODE
    lk().set(ISPF_LINE_NUMBER, "05");     // LINE-NUMBER-WORK
    lk().set(LINE_NUMBER_WORK_2, "10");
    lk().set(REPEAT_COUNTDOWN, "03");
  }
  std::vector<std::string> written;

 private:
  std::unique_ptr<StandIn> vkt5_;
};

TEST_F(RepeatedItems, FillerGroupAndRepeatedItemBeforeTheCurrentItem) {
  struct Case {
    const char* groupRepeat;
    const char* tp;
    std::vector<std::string> items;
  };
  // The group code decides the FILLER line: "* " writes it without OCCURS, "12" writes it with
  // OCCURS 12, and blanks leave it out. The TP word decides the levels, 09 and 10 for CICS, 11 and
  // 12 for IMS.
  const Case cases[] = {
      {"* ", "CICS", {"09 FILLER [] occurs  value ", "10 CL [] occurs 04 value "}},
      {"12", "CICS", {"09 FILLER [] occurs 12 value ", "10 CL [] occurs 04 value "}},
      {"  ", "IMS", {"12 CL [] occurs 04 value "}},
      {"* ", "IMS", {"11 FILLER [] occurs  value ", "12 CL [] occurs 04 value "}},
  };
  for (const Case& c : cases) {
    written.clear();
    // Needed for each case, since the call blanks the item code and the count and moves the
    // counters.
    current(c.groupRepeat, "04");
    lk().set(FILE_TP_WORD, c.tp);  // TP-CONTEXT-WORD
    callProgram("VKRDXC");
    SCOPED_TRACE(std::string(c.groupRepeat) + " " + c.tp);
    EXPECT_EQ(written, c.items);
    EXPECT_TRUE(lk().blank(GROUP_REPEAT));
    // The current item is back, the repetition used up.
    EXPECT_EQ(lk().text(ITEM_LEVEL), "15");
    EXPECT_EQ(trimRight(lk().text(FLD_VALUE)), "CUSTOMER-NAME");
    EXPECT_EQ(trimRight(lk().text(FIELD_CLASS_WORD)), "X030");
    EXPECT_EQ(trimRight(lk().text(ITEM_PICTURE_TEXT)), "X(30)");
    EXPECT_EQ(trimRight(lk().text(ITEM_VALUE)), "SPACES");
    EXPECT_TRUE(lk().blank(CURRENT_LINE_NAME));
    EXPECT_TRUE(lk().blank(FILLER_LENGTH_WORK));
    // Four lines: the counters move on by three.
    EXPECT_EQ(lk().text(LINE_NUMBER_SAVE), "05");
    // The repeated item takes 4 lines where the counters already allow for one: 05 + 4 - 1 = 08,
    // and 10 becomes 13 in the same way. The number before the move is kept in LINE_NUMBER_SAVE.
    EXPECT_EQ(lk().text(ISPF_LINE_NUMBER), "08");
    EXPECT_EQ(lk().text(LINE_NUMBER_WORK_2), "13");
    // The countdown goes down by one for the call, not by the number of lines.
    EXPECT_EQ(lk().text(REPEAT_COUNTDOWN), "02");
  }
}

TEST_F(RepeatedItems, CountersAndNamesOfTheRepeatedItem) {
  current("  ", "01");
  lk().set(REPEAT_COUNTDOWN, "  ");
  callProgram("VKRDXC");
  EXPECT_EQ(lk().text(ISPF_LINE_NUMBER), "05") << "a count of 01 takes no more lines";
  EXPECT_EQ(lk().text(LINE_NUMBER_WORK_2), "10");
  EXPECT_TRUE(lk().blank(REPEAT_COUNTDOWN));

  written.clear();
  current("  ", "02");
  lk().set(W_QUALIFY_OFF_SW, 'X');  // UNPREFIXED-NAMES-SW
  lk().set(W_TEST_NAME, "ABCCU");   // DATA-NAME-PREFIX
  callProgram("VKRDXC");
  EXPECT_EQ(written, std::vector<std::string>{"10 ABCCU-CL [] occurs 02 value "});

  // Nothing is repeated: nothing is written.
  written.clear();
  current("* ", "02");
  // Without an item code the program leaves at once, so the group code is still there afterwards;
  // in the cases above it was blanked.
  lk().clear(CURRENT_LINE_NAME);
  callProgram("VKRDXC");
  EXPECT_TRUE(written.empty());
  EXPECT_EQ(lk().text(GROUP_REPEAT), "* ");
}

TEST_F(RepeatedItems, FillerWithAValueGetsANumberedName) {
  // Sets the name back to FILLER for every call, because a numbered name replaces it in the same
  // field.
  const auto filler = [this](std::string_view value) {
    lk().set(FILE_TP_WORD, "MHGEM");
    lk().set(FILLER_LENGTH_WORK, "02");
    lk().set(CURRENT_LINE_NAME, "HD");
    lk().set(FLD_VALUE, "FILLER");
    lk().set(ITEM_VALUE, value);
    callProgram("VKRDXD");
    return std::string(trimRight(lk().text(FLD_VALUE)));
  };
  EXPECT_EQ(filler("!TOTAL!"), "HD-01");
  EXPECT_EQ(lk().ch(WRITE_AS_IS_SW), 'Y');  // FILLER-NUMBERED-SW
  // The number runs on from the call before, which keeps the names in one layout distinct.
  EXPECT_EQ(filler("!SUM!"), "HD-02");
  EXPECT_EQ(filler(""), "FILLER") << "a FILLER without value keeps its name";
  lk().set(FILE_TP_WORD, "CICS");
  lk().set(FLD_VALUE, "FILLER");
  callProgram("VKRDXD");
  EXPECT_EQ(trimRight(lk().text(FLD_VALUE)), "FILLER");
}

}  // namespace
}  // namespace vrx::test
