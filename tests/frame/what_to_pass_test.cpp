// VKRCX3: the what-to-pass area in its three modes: the FILLER area, the
// COPY members of a module, and its data items with the VARCHAR and time
// stamp splits, the waiting comment lines and the user-exit lengths.
#include <map>

#include "common/design_key.h"
#include "common/numeric.h"
#include "services/vkio.h"
#include "tests/frame/frame_fixture.h"

namespace vrx::test {
namespace {

// Runs VKRCX3 against scripted neighbours. A test fills records and exits, calls the program, and
// compares events, which the answers append to in call order, so the expected lists check sequence
// as well as content.
class WhatToPass : public FrameTest {
 protected:
  WhatToPass() {
    log.standIn({"VKIO", "VKT4A", "VKT4B", "VKT5", "VKU8", "VKRFX", "VKRKX", "VKACC", "VKX6", "VKR9D", "VKT1A",
                 "VKT1B", "VKT1D"});
    log.onCall = [this](const LoggedCall& c, const GenLinkage& l) { answer(c, l); };
    lk().set(WNAME_PREFIX, "ABWPR");
    lk().setNum(CSIZE_VALUE, 0);
  }
  // The design records of one type and name, by kind, in order.
  std::map<std::string, std::vector<std::string>> records;  // "K ABGMO A1" -> texts
  std::map<char, std::vector<std::string>> exits;           // position -> lines
  std::vector<std::string> events;

  // Trailing blanks are dropped so that the fixed eight-column name cut from a read key finds the
  // entry a test stored under its short name, such as "K ABGMO A1".
  static std::string key(char type, std::string_view name, std::string_view kind) {
    return std::string(1, type) + " " + std::string(trimRight(name)) + " " + std::string(kind);
  }
  // Order matters among the VKIO branches: the design reads, exit reads and PJLGAZ are picked out
  // first, and the remaining VKIO functions then return without an event.
  void answer(const LoggedCall& c, const GenLinkage& l) {
    if (c.program == "VKIO" && (c.function == "GJLGAD" || c.function == "G9X")) {
      const std::string_view k = l.text(JLGAD_KEY);
      // GJLGAD carries the kind inside its key, after the type letter and the eight-column name;
      // G9X passes it apart, in ATTRIBUTE_CODE.
      const std::string kind(c.function == "G9X" ? l.text(ATTRIBUTE_CODE) : k.substr(9, 2));
      const std::string group = key(k[0], k.substr(1, 8), kind);
      // A G9X read or a start switch of '1' moves the single cursor to a new group. A later read
      // without the switch continues in group_, whatever its own key says, so a G9X in between
      // moves a running scan.
      if (c.function == "G9X" || l.ch(JLGAD_START_SW) == '1') {
        group_ = group;
        next_ = 0;
      }
      const auto it = records.find(group_);
      // An unknown group and an exhausted one look alike to the caller: the switch turns 'X' and
      // the old text stays. next_ is not advanced, so repeated reads keep reporting the end.
      if (it == records.end() || next_ >= it->second.size()) {
        l.set(JLGAD_FOUND_SW, 'X');
        return;
      }
      l.set(JLGAD_FOUND_SW, ' ');
      l.set(JLGAD_TEXT, it->second[next_++]);
      return;
    }
    // Must stand before the scripted GJLGUX branch, which would otherwise answer from the exits
    // map. Other VKIO functions stay scripted even when realExits is set.
    if (c.program == "VKIO" && c.function == "GJLGUX" && realExits) {
      realExits->enter(l.params());
      return;
    }
    if (c.program == "VKIO" && c.function == "GJLGUX") {
      const char position = l.ch(JLGUX_SEARCH_KIND);
      if (l.ch(JLGUX_START_SW) == '1') exitNext_ = 0;
      // Indexing creates an empty list for a position the test never filled, which then reads as
      // an exit without lines.
      const std::vector<std::string>& lines = exits[position];
      if (exitNext_ >= lines.size()) {
        l.set(JLGUX_FOUND_SW, 'X');
        l.clear(JLGUX_TEXT);
        return;
      }
      l.set(JLGUX_FOUND_SW, ' ');
      l.set(JLGUX_TEXT, lines[exitNext_++]);
      return;
    }
    if (c.program == "VKIO" && c.function == "PJLGAZ") {
      events.push_back("PUT " + std::string(trimRight(l.text(TEMPLATE_LINE))));
      return;
    }
    if (c.program == "VKIO") return;
    // Cuts up the 39 columns that x3() lays out. Columns from 3 on also go to FD_ENTRY_TEXT uncut,
    // since records such as the "W$" ones do not follow the name and picture layout.
    if (c.program == "VKRFX") {
      // The record text: level (2), name (30), picture code (7).
      const std::string text(l.text(JLGAD_TEXT));
      l.set(ITEM_LEVEL, text.substr(0, 2));
      l.set(FLD_VALUE, text.substr(2, 30));
      l.set(FIELD_CLASS_WORD, text.substr(32, 7));
      l.set(FD_ENTRY_TEXT.part(3, 62), text.substr(2, 62));
      return;
    }
    // Joins base name and suffix without the blanks between them. Like VKRFX, it logs nothing, so
    // neither shows in the expected lists.
    if (c.program == "VKRKX") {
      l.set(TEXT_WORK, std::string(trimRight(l.text(BASE_NAME_BLOCK).substr(0, 30))) +
                           std::string(trimRight(l.text(NAME_SUFFIX))));
      return;
    }
    // The class word and the RE mark are added only when present, giving "VKT5 05 ABPMO-STAMP-FULL
    // RE" for an entry with no picture.
    if (c.program == "VKT5" || c.program == "VKU8") {
      std::string e = c.program + " " + std::string(l.text(ITEM_LEVEL)) + " " +
                      std::string(trimRight(l.text(FLD_VALUE)));
      if (!l.blank(FIELD_CLASS_WORD)) e += " " + std::string(trimRight(l.text(FIELD_CLASS_WORD)));
      if (l.is(POSITION_CODE, "RE")) e += " RE";
      events.push_back(e);
      return;
    }
    if (c.program == "VKT4A") {
      events.push_back("VKT4A " + std::string(trimRight(l.text(TEMPLATE_LINE))) + " " +
                       std::string(trimRight(l.text(OPERAND_SLOT_1))));
      return;
    }
    if (c.program == "VKT4B") {
      events.push_back("VKT4B " + std::string(trimRight(l.text(INCLUDE_OWNER_NAME))) + " " +
                       std::string(trimRight(l.text(COPY_MEMBER_NAME))));
      // The reply goes into TEMPLATE_LINE, the field PJLGAZ logs from; that is why "PUT COPY
      // ABCOPY1." follows the VKT4B event.
      l.set(TEMPLATE_LINE, "COPY " + std::string(trimRight(l.text(COPY_MEMBER_NAME))) + ".");
      return;
    }
    if (c.program == "VKX6") {
      events.push_back("VKX6 " + std::string(trimRight(l.text(MEMBER_NAME))));
      return;
    }
    if (c.program == "VKR9D") return;
    events.push_back(c.program);
  }
  static std::string x3(std::string_view level, std::string_view name, std::string_view picture) {
    return padded(level, 2) + padded(name, 30) + padded(picture, 7);
  }

  // The user exits as JLJUX records that the real VKIO reads.
  void exitFile(const std::vector<std::pair<char, std::string>>& lines) {
    std::vector<std::string> recs;
    long long seq = 0;
    for (const auto& [position, text] : lines) {
      // The bytes before the packed sequence add up to 1 + 30 + 1 + 16 = 48, the offset used
      // below. With 3 for the sequence and 80 for the text the record is 131 long. The key, 50
      // bytes from offset 1, ends with the sequence, so lines of one exit get different keys.
      std::string r = " " + padded("WHAT-TO-PASS", 30) + position + std::string(16, ' ') + std::string(3, '\0');
      putPacked(std::span<char>(r).subspan(48, 3), seq++);
      recs.push_back(r + padded(text, 80));
    }
    ASSERT_TRUE(files::writeIndexedFile(dir.file("JLJUX.FIL"), 131, {1, 50}, recs).ok());
    lk().set(PATH_JLJAT, dir.file("JLJAT.FIL"));
    realExits = std::make_unique<VKIO>();
  }

  CallLog log;
  std::unique_ptr<VKIO> realExits;  // set: GJLGUX goes to the real VKIO

 private:
  std::string group_;
  std::size_t next_ = 0, exitNext_ = 0;
};

TEST_F(WhatToPass, NoModuleGetsTheFillerAreaAndTheExitLengths) {
  exits['F'] = {"120   LENGTH OF THE FIRST LINES", "       05 ABWPR-EXIT-F PIC X(120)."};
  exits['L'] = {"8", "       05 ABWPR-EXIT-L PIC X(8)."};
  lk().setNum(CSIZE_VALUE, 100);
  callProgram("VKRCX3");
  EXPECT_EQ(events, (std::vector<std::string>{"VKT4A #####-WHAT-TO-PASS ABWPR",
                                              "PUT        05 ABWPR-EXIT-F PIC X(120).", "VKT5 10 FILLER X500",
                                              "PUT        05 ABWPR-EXIT-L PIC X(8)."}));
  // 100 at the start, plus 120 from exit F and 8 from exit L. The 500 of the FILLER is not added.
  EXPECT_EQ(lk().text(CSIZE_VALUE), "00228");

  initialRecords();
  events.clear();
  exits.clear();
  // With this option the FILLER is expected at level 05 instead of 10, after a VKX6 call for
  // XP791.
  lk().set(TP_MONITOR_OPTION, "IMS.");
  lk().setNum(CSIZE_VALUE, 0);
  callProgram("VKRCX3");
  EXPECT_EQ(events, (std::vector<std::string>{"VKT4A #####-WHAT-TO-PASS ABWPR", "VKX6 XP791", "VKT5 05 FILLER X500"}));
}

// At the end of an exit the real GJLGUX hands back the next exit's record
// with the end switch set; only the lines of the exit asked for count.
TEST_F(WhatToPass, ExitLengthsCountOnlyTheExitsOwnLines) {
  struct Case {
    std::vector<std::pair<char, std::string>> exits;
    std::string size;
  };
  // The L length must count once: 120 in the first case and 50 + 120 = 170 in the second. Counting
  // it twice would give 240 and 290.
  const Case cases[] = {
      {{{'L', "120      LENGTH OF THE LAST LINES"}, {'L', "       05 ABWPR-EXIT-L PIC X(120)."}}, "00120"},
      {{{'F', "050      LENGTH OF THE FIRST LINES"},
        {'F', "       05 ABWPR-EXIT-F PIC X(50)."},
        {'L', "120      LENGTH OF THE LAST LINES"},
        {'L', "       05 ABWPR-EXIT-L PIC X(120)."}},
       "00170"},
  };
  for (const Case& c : cases) {
    initialRecords();
    lk().set(WNAME_PREFIX, "ABWPR");
    lk().setNum(CSIZE_VALUE, 0);
    events.clear();
    exitFile(c.exits);
    callProgram("VKRCX3");
    EXPECT_EQ(lk().text(CSIZE_VALUE), c.size) << c.exits.size();
    std::vector<std::string> puts;
    for (const std::string& e : events)
      if (e.rfind("PUT", 0) == 0) puts.push_back(e);
    std::vector<std::string> want;
    // Code lines begin with a blank and length lines with a digit, so the first character tells
    // which ones must be written.
    for (const auto& [position, text] : c.exits)
      if (text[0] == ' ') want.push_back("PUT " + text);
    EXPECT_EQ(puts, want) << "each exit line once, the length lines left out";
  }
}

// First a module with no design records, which falls back to the FILLER under its 02 line; then
// one whose P9 records name copy members. Those take the place of the X3 items and the L exit
// lines, and the P3 record supplies the size, 01500.
TEST_F(WhatToPass, ModuleWithoutDesignAndModuleWithCopyMembers) {
  lk().set(PASS_MODULE_CODE, "ABGMO");
  lk().set(OUTPUT_MODE, 'G');
  callProgram("VKRCX3");
  EXPECT_EQ(events, (std::vector<std::string>{"VKT4A #####-WHAT-TO-PASS ABWPR", "PUT   02 ABGMO.",
                                              "VKT5 10 FILLER X500"}));
  EXPECT_TRUE(lk().blank(X4_COPY_SW)) << "reset at the FILLER ending";

  initialRecords();
  events.clear();
  lk().set(PASS_MODULE_CODE, "ABGMO");
  lk().set(PASS_NAME_PREFIX, "ABPMO");
  lk().setNum(CSIZE_VALUE, 0);
  records[key('L', "ABGMO", "A1")] = {"MODULE"};
  records[key('L', "ABGMO", "P3")] = {"1500  "};
  records[key('L', "ABGMO", "P9")] = {"ABCOPY1", "ABCOPY2"};
  records[key('L', "ABGMO", "X3")] = {x3("05", "NEVER-WRITTEN", "X010")};
  exits['L'] = {"       05 ABWPR-NOT-WRITTEN PIC X."};
  lk().set(OUTPUT_MODE, 'G');
  callProgram("VKRCX3");
  EXPECT_TRUE(lk().blank(X4_COPY_SW)) << "reset at the copy members' ending";
  EXPECT_EQ(events, (std::vector<std::string>{"VKT4A #####-WHAT-TO-PASS ABWPR", "PUT   02 ABGMO.",
                                              "VKT4B ABJMO ABCOPY1", "PUT COPY ABCOPY1.", "VKT4B ABJMO ABCOPY2",
                                              "PUT COPY ABCOPY2."}));
  EXPECT_EQ(lk().text(CSIZE_VALUE), "01500");
  EXPECT_EQ(lk().text(W_TEST_NAME), "ABPMO");  // DATA-NAME-PREFIX
}

TEST_F(WhatToPass, ItemsOfTheModuleWithSplitsAndComments) {
  lk().set(PASS_MODULE_CODE, "ABGMO");
  records[key('K', "ABGMO", "A1")] = {"MODULE"};
  records[key('K', "ABGMO", "PX")] = {"ABGOT"};  // the items of another design
  // Stored under ABGOT, not ABGMO, so the items appear only if the PX record is followed. The "**"
  // records log no item of their own; their texts are checked in COMMENT_LINE.
  records[key('K', "ABGOT", "X3")] = {
      x3("**", "FIRST COMMENT", ""), x3("**", "SECOND COMMENT", ""), x3("05", "ABPMO-KEY", "X010"),
      x3("05", "ABPMO-TEXT", "V0200"), x3("05", "ABPMO-STAMP", "TSTAMP"), x3("*D", "", "")};
  callProgram("VKRCX3");
  // V0200 becomes a group with a B004 length and an X0200 text at level 49. The stamp's parts fill
  // its X026 exactly: 4 + five times 2 + 6 = 20, plus six one-byte FILLERs.
  const std::vector<std::string> expected = {
      "VKT4A #####-WHAT-TO-PASS ABWPR", "PUT   02 ABGMO.", "VKT1A", "VKU8 05 ABPMO-KEY X010",
      "VKT5 05 ABPMO-TEXT", "VKT5 49 ABPMO-TEXT-L B004", "VKT5 49 ABPMO-TEXT-T X0200",
      "VKT5 05 ABPMO-STAMP X026", "VKT5 05 ABPMO-STAMP-FULL RE", "VKT5 06 ABPMO-STAMP-YR X004",
      "VKT5 06 FILLER X001", "VKT5 06 ABPMO-STAMP-MO X002", "VKT5 06 FILLER X001", "VKT5 06 ABPMO-STAMP-DY X002",
      "VKT5 06 FILLER X001", "VKT5 06 ABPMO-STAMP-HR X002", "VKT5 06 FILLER X001", "VKT5 06 ABPMO-STAMP-MN X002",
      "VKT5 06 FILLER X001", "VKT5 06 ABPMO-STAMP-SC X002", "VKT5 06 FILLER X001", "VKT5 06 ABPMO-STAMP-MS X006",
      "VKT1D"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(trimRight(lk().text(COMMENT_LINE.entry(1, 62))), "FIRST COMMENT");
  EXPECT_EQ(trimRight(lk().text(COMMENT_LINE.entry(2, 62))), "SECOND COMMENT");
  EXPECT_TRUE(lk().blank(X4_COPY_SW));
}

TEST_F(WhatToPass, CopyGroupInTheItems) {
  lk().set(PASS_MODULE_CODE, "ABGMO");
  records[key('K', "ABGMO", "A1")] = {"MODULE"};
  // "W$" opens a COPY statement and records with a blank level continue it. The closing period
  // comes once the next item, or the end of the records as for ABLAST, shows that nothing more
  // follows.
  records[key('K', "ABGMO", "X3")] = {
      "W$" + padded("ABMEMB", 30) + "ABLIB", "  SUPPRESS", "  " + padded("REPLACING", 30) + "==A==",
      "  ==B==", x3("05", "ABPMO-AFTER", "X001"), "W$ABLAST"};
  callProgram("VKRCX3");
  // Skips the VKT4A call and the 02 line, so at least two events must have been logged.
  const std::vector<std::string> tail(events.begin() + 2, events.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"PUT COPY ABMEMB OF ABLIB", "PUT SUPPRESS", "PUT REPLACING  ==A== BY ==B==.",
                                            "VKU8 05 ABPMO-AFTER X001", "PUT COPY ABLAST."}));
}

}  // namespace
}  // namespace vrx::test
