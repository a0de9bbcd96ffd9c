// The layout field table: VKR9E builds, sorts and marks the fields of a
// screen layout in DOMAIN-WORK-AREA; VKR9F hands them back in table order,
// with the lines stored behind each field, fillers and the end.
#include <memory>
#include <string>
#include <vector>

#include "common/design_key.h"
#include "tests/support/generated_lines.h"

namespace vrx::test {
namespace {

const std::string kFillerName(24, 'X');

// A field line: level and name, picture code in text positions 33-39.
std::string field(std::string_view levelName, std::string_view picture = "") {
  return padded(levelName, 32) + std::string(picture);
}

// A line without its trailing blanks.
std::string line(std::string_view text) { return std::string(trimRight(text)); }

class LayoutFieldTable : public GenTest {
 protected:
  LayoutFieldTable() {
    loadGeneratorLibraries();
    recorder.record({"VKT5", "VKVXZ"});
    // The field's storage length: its digit count (the data-item length
    // program is not part of this test).
    lengths_ = std::make_unique<StandIn>("VKRDXB", [this](Params p) -> int16_t {
      const GenLinkage l(p);
      lengthCallSw_ += std::string(l.text(OPTION_HOLD_SW));  // LENGTH-CALL-SW
      const std::string_view digits = l.text(FIELD_CLASS_WORD.part(2, 3));
      l.setNum(VERB_TOTAL_DISPLAY, allDigits(digits) ? readDigits(digits) : 0);  // FIELD-LENGTH-RESULT
      return 0;
    });
    lk().set(XNAME_PREFIX, "ABG01");       // FILE-OBJECT-NAME
    lk().set(ACCESS_TYPE_LETTER, 'G');     // OBJECT-KIND
    lk().set(GNAME_PREFIX, "ABU01");       // UNIT-NAME
  }

  // The object's X3 lines, sequence from 0; another object's lines around
  // them.
  void layout(const std::vector<std::string>& lines) {
    design_ = std::make_unique<DesignFiles>(dir);
    design_->design('G', "ABA00", "X3", 0, field("15OTHER-OBJECT", "X009   "));
    long long seq = 0;
    for (const std::string& line : lines) design_->design('G', "ABG01", "X3", seq++, line);
    design_->design('G', "ABG01", "X4", 0, field("15NEXT-KIND", "X009   "));
  }

  // As the callers do: the key on the object's layout, its first line
  // read, the mode set; then VKR9E.
  void build(char mode) {
    design_->write(lk());
    setDesignKey(lk(), JLGAD_KEY, 'G', "ABG01", "X3", 0);
    lk().set(JLGAD_START_SW, '1');
    vkio("GJLGAD");
    keyAtEntry_ = std::string(lk().text(JLGAD_KEY));
    recordAtEntry_ = std::string(lk().text(JLGAD_RECORD));
    lk().set(DOMAIN_WORK_MODE, mode);  // GET-PUT-MODE
    callProgram("VKR9E");
  }

  static Field entry(uint32_t n) { return LAYOUT_FIELD_ENTRY.entry(n, 39); }

  // The table: segment|group|position|name|length|mark|flag|occurs, with
  // high-values shown as "~".
  std::vector<std::string> table() {
    std::vector<std::string> out;
    for (uint32_t n = 1; n <= lk().num(LAYOUT_ENTRY_COUNT); ++n) {
      const Field e = entry(n);
      std::string row;
      for (auto [from, width] : {std::pair{1u, 2u}, {3u, 3u}, {6u, 2u}, {8u, 24u}, {32u, 4u}, {36u, 1u}, {37u, 1u},
                                 {38u, 2u}}) {
        std::string part(from == 8 ? trimRight(lk().text(e.part(from, width))) : lk().text(e.part(from, width)));
        for (char& c : part)
          if (c == '\xff') c = '~';
        row += (row.empty() ? "" : "|") + part;
      }
      out.push_back(row);
    }
    return out;
  }

  // VKR9F until the end: each delivered line (level and name), or
  // "filler n" for a filler entry handed to the caller.
  std::vector<std::string> walk() {
    std::vector<std::string> out;
    for (int guard = 0; guard < 100; ++guard) {
      callProgram("VKR9F");
      if (!lk().blank(JLGAD_FOUND_SW)) return out;
      const auto n = static_cast<uint32_t>(lk().num(DELIVER_INDEX));
      if (lk().is(entry(n).part(8, 24), kFillerName))
        out.push_back("filler " + std::to_string(n));
      else
        out.push_back(std::string(trimRight(lk().text(JLGAD_TEXT).substr(0, 32))));
    }
    ADD_FAILURE() << "VKR9F does not end";
    return out;
  }

  CallRecorder recorder;
  std::unique_ptr<DesignFiles> design_;
  std::unique_ptr<StandIn> lengths_;
  std::string lengthCallSw_, keyAtEntry_, recordAtEntry_;
};

// Two segments: fields outside groups, a repeating group closed by a plain
// level-10 line, and in the second segment an MP group stored after a
// plain field.
const std::vector<std::string> kScreen = {
    field("05SEGMENT-1"),
    field("15TITLE", "X002   "),
    field("10LINES"),
    "OC03",
    field("15ITEM", "X004   "),
    "* ITEM COMMENT",
    "VA'X'",
    "MOVE ZERO TO ITEM",
    field("15PRICE", "900702 "),
    field("88PRICE-ZERO"),
    field("10END-OF-LINES"),
    field("15TOTAL", "N005   "),
    field("05SEGMENT-2"),
    field("15NOTE", "X001   "),
    field("10KEYS"),
    "OC02",
    "MP05",
    "MAN",
    field("15KEY-A", "X001   "),
    field("10REST"),
    field("15LAST", "X003   "),
};

TEST_F(LayoutFieldTable, BuildsSortsAndMarksTheFieldsOfTheLayout) {
  layout(kScreen);
  build('P');
  EXPECT_EQ(table(), (std::vector<std::string>{
                         "01|000|00|SEGMENT-1|~~~~| |Y|00",
                         "01|101|00|TITLE|0004|T|Y|00",  // length 2, +2 for the flag
                         "01|102|01|LINES|~~~~| |Y|03",
                         "01|102|02|ITEM|0018| |Y|03",   // (4 + 2) x 3; the total reaches 22: marking stops
                         "01|102|03|PRICE|0033|~|Y|03",  // 7 digits +1 for decimals +1 signed, +2, x 3
                         "01|102|05|" + kFillerName + "|~~~~|~|~|~~",
                         "01|103|00|TOTAL|0007|~|Y|00",
                         "02|000|00|SEGMENT-2|~~~~|~|Y|00",
                         // The MP group (number "0" and its two digits) sorts ahead of the
                         // plain field stored before it; its flag is the verify option.
                         "02|005|01|KEYS|~~~~|~|N|02",
                         "02|005|02|KEY-A|0002|~|N|02",
                         "02|005|04|" + kFillerName + "|~~~~|~|~|~~",
                         "02|104|00|NOTE|0003|~|Y|00",  // its occurs survives the exchanges
                         "02|105|00|LAST|0005|~|Y|00",
                     }));
  EXPECT_EQ(lk().text(LAYOUT_TABLE_SW), "X");
  EXPECT_EQ(lk().num(MARK_INDEX), 4);  // where the marking stopped
  EXPECT_EQ(lk().num(DELIVER_INDEX), 0);
  EXPECT_EQ(lk().num(LEADING_LENGTH_TOTAL), 22);
  EXPECT_EQ(lk().num(LAYOUT_ENTRY_LIMIT), 200);
  // The data-item length is asked for with LENGTH-CALL-SW set, and it is
  // blank again afterwards.
  EXPECT_EQ(lengthCallSw_, std::string(7, 'X'));  // the seven fields with an edit type
  EXPECT_TRUE(lk().blank(OPTION_HOLD_SW));
}

TEST_F(LayoutFieldTable, TheBrowseStandsAgainWhereTheCallerLeftIt) {
  layout(kScreen);
  build('P');
  EXPECT_EQ(lk().text(JLGAD_KEY), keyAtEntry_);
  EXPECT_EQ(lk().text(JLGAD_RECORD), recordAtEntry_);
  EXPECT_EQ(lk().text(JLGAD_START_SW), "N");
  EXPECT_EQ(lk().text(LAYOUT_SAVED_RECORD_KEY), recordAtEntry_.substr(1, 14));
  vkio("GJLGAD");
  EXPECT_EQ(trimRight(lk().text(JLGAD_TEXT)), trimRight(kScreen[1]));
}

TEST_F(LayoutFieldTable, GetPutModeDeliversFieldsFillersAndDesignerLines) {
  layout(kScreen);
  build('P');
  EXPECT_EQ(walk(), (std::vector<std::string>{"05SEGMENT-1", "15TITLE", "10LINES", "15ITEM", "15PRICE", "filler 6",
                                              "15TOTAL", "05SEGMENT-2", "10KEYS", "15KEY-A", "filler 11", "15NOTE",
                                              "15LAST"}));
  // The designer line behind ITEM, handed over while ITEM is current; its
  // comment and value lines are passed over.
  const auto designer = recorder.callsOf("VKVXZ");
  ASSERT_EQ(designer.size(), 1u);
  const GenLinkage& at = designer[0].records->linkage();
  EXPECT_EQ(trimRight(at.text(JLGAD_TEXT)), "MOVE ZERO TO ITEM");
  EXPECT_EQ(at.text(RECORD_SOURCE_CODE), "D");
  EXPECT_EQ(at.text(DESIGN_GROUP_TYPE), "X3");
  EXPECT_EQ(at.text(QUALIFIED_FIELD_NAME).substr(0, 5), "ABU01");
  EXPECT_EQ(at.text(IT_NAME), at.text(QUALIFIED_FIELD_NAME));
  EXPECT_EQ(at.num(DELIVER_INDEX), 4);
  EXPECT_TRUE(recorder.callsOf("VKT5").empty());
  EXPECT_EQ(lk().num(DELIVER_INDEX), 14);
}

TEST_F(LayoutFieldTable, DesignerLinesStayWhenTheCallerTurnsThemOff) {
  layout(kScreen);
  build('P');
  lk().set(FIELD_DESIGN_LINES_OFF, 'X');
  EXPECT_EQ(walk().size(), 13u);
  EXPECT_TRUE(recorder.callsOf("VKVXZ").empty());
}

TEST_F(LayoutFieldTable, RecordDescriptionModeWritesFillersAndDeliversConditionLines) {
  layout(kScreen);
  build('D');
  lk().set(OPTION_HOLD_SW, 'X');  // LENGTH-CALL-SW, as the pseudo-field steps set it
  lk().set(FILLER_LENGTH_WORK, "07");
  lk().set(VERIFY_OPTION_SW, '-');
  std::vector<std::string> verify;
  std::vector<std::string> delivered;
  for (int guard = 0; guard < 100; ++guard) {
    callProgram("VKR9F");
    if (!lk().blank(JLGAD_FOUND_SW)) break;
    delivered.emplace_back(trimRight(lk().text(JLGAD_TEXT).substr(0, 32)));
    verify.emplace_back(lk().text(VERIFY_OPTION_SW));
  }
  EXPECT_EQ(delivered, (std::vector<std::string>{"05SEGMENT-1", "15TITLE", "10LINES", "15ITEM", "15PRICE",
                                                 "88PRICE-ZERO", "15TOTAL", "05SEGMENT-2", "10KEYS", "15KEY-A",
                                                 "15NOTE", "15LAST"}));
  // The verify option: the entry's flag, "N" for a condition line, left
  // alone at a segment line.
  EXPECT_EQ(verify, (std::vector<std::string>{"-", "Y", "Y", "Y", "Y", "N", "Y", "Y", "N", "N", "Y", "Y"}));
  const auto fillers = recorder.callsOf("VKT5");
  ASSERT_EQ(fillers.size(), 2u);
  for (const RecordedCall& c : fillers) {
    const GenLinkage& at = c.records->linkage();
    EXPECT_EQ(trimRight(at.text(ITEM_LEVEL_NAME)), "12FILLER");
    EXPECT_TRUE(at.blank(FIELD_CLASS_WORD));
    EXPECT_TRUE(at.blank(ITEM_PICTURE_TEXT));
  }
  EXPECT_TRUE(lk().blank(FILLER_LENGTH_WORK));
  EXPECT_TRUE(recorder.callsOf("VKVXZ").empty());
}

TEST_F(LayoutFieldTable, ATrailingFillerIsNeverDelivered) {
  layout({field("10ROWS"), "OC02", field("15CELL", "X001   "), field("10CLOSE")});
  build('D');
  EXPECT_EQ(table(), (std::vector<std::string>{"00|101|01|ROWS|~~~~| |Y|02", "00|101|02|CELL|0006|T|Y|02",
                                               "00|101|04|" + kFillerName + "|~~~~| |~|~~"}));
  EXPECT_EQ(walk(), (std::vector<std::string>{"10ROWS", "15CELL"}));
  EXPECT_TRUE(recorder.callsOf("VKT5").empty());
}

TEST_F(LayoutFieldTable, AnEmptyLayoutGivesAnEmptyTable) {
  layout({});
  build('P');
  EXPECT_EQ(lk().num(LAYOUT_ENTRY_COUNT), 0);
  EXPECT_EQ(lk().text(LAYOUT_TABLE_SW), "X");
  EXPECT_EQ(lk().text(JLGAD_KEY), keyAtEntry_);
  callProgram("VKR9F");
  EXPECT_EQ(lk().text(JLGAD_FOUND_SW), "X");
}

TEST_F(LayoutFieldTable, AFullTableEndsTheReading) {
  layout({field("10ROWS"), "OC02", field("15CELL", "X001   "), field("10CLOSE"), field("15D", "X001   "),
          field("15E", "X001   ")});
  lk().setNum(LAYOUT_ENTRY_LIMIT, 3);
  build('P');
  // No room for the filler after the group (it would be the limit's
  // entry); E finds the table full.
  EXPECT_EQ(table(), (std::vector<std::string>{"00|101|01|ROWS|~~~~| |Y|02", "00|101|02|CELL|0006|T|Y|02",
                                               "00|102|00|D|0003|T|Y|00"}));
  EXPECT_EQ(lk().text(JLGAD_KEY), keyAtEntry_);
  EXPECT_EQ(walk(), (std::vector<std::string>{"10ROWS", "15CELL", "15D"}));
}

TEST_F(LayoutFieldTable, TheLeadingFieldsBelowTenPositionsAreMarked) {
  struct Case {
    std::vector<std::string> names;  // 15-level fields, each of length 1 (+2)
    std::string marks;               // ENTRY-MARK of each entry
    long long markIndex;
  };
  const Case cases[] = {
      {{"A", "B", "D", "E"}, "TTT ", 4},   // totals 3, 6, 9; the fourth would make 12
      {{"A", "B"}, "TT", 3},               // every entry looked at: one past the last
      {{"C", "A", "B", "D"}, " TTT", 5},   // "C" is passed over
      {{"SEG", "A"}, " T", 3},
      {{"TRAN-CD", "A"}, "~~", 0},         // no marking at all
      {{"C", "TRAN-CD", "A"}, "~~~", 0},
      {{"SEG", "TRAN-CD", "A"}, "~~~", 0},
      {{"A", "TRAN-CD"}, "T ", 2},         // only a leading TRAN-CD stops the marking
  };
  for (const Case& c : cases) {
    records.reset();
    loader::resetInstances();
    lk().set(XNAME_PREFIX, "ABG01");
    lk().set(ACCESS_TYPE_LETTER, 'G');
    std::vector<std::string> lines;
    for (const std::string& n : c.names) lines.push_back(field("15" + n, "X001   "));
    layout(lines);
    build('P');
    std::string marks;
    for (uint32_t n = 1; n <= c.names.size(); ++n) {
      const char m = lk().ch(entry(n).part(36, 1));
      marks += m == '\xff' ? '~' : m;
    }
    EXPECT_EQ(marks, c.marks) << c.names.front() << " " << c.names.size();
    EXPECT_EQ(lk().num(MARK_INDEX), c.markIndex) << c.names.front() << " " << c.names.size();
  }
}

TEST_F(LayoutFieldTable, LengthsFourFiveAndThreeMarkTheFirstTwo) {
  layout({field("15FIRST", "X002   "), field("15SECOND", "X003   "), field("15THIRD", "X001   "),
          field("15TRAN-CD", "X004   ")});
  build('P');
  const auto t = table();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0], "00|101|00|FIRST|0004|T|Y|00");
  EXPECT_EQ(t[1], "00|102|00|SECOND|0005|T|Y|00");
  EXPECT_EQ(t[2], "00|103|00|THIRD|0003| |Y|00");  // the total would be 12
  EXPECT_EQ(t[3], "00|104|00|TRAN-CD|0009|~|Y|00");  // TRAN-CD is nine long, whatever its picture
  EXPECT_EQ(lk().num(MARK_INDEX), 3);
  EXPECT_EQ(lk().num(LEADING_LENGTH_TOTAL), 12);
}

TEST_F(LayoutFieldTable, AFieldOfAThousandPositionsEndsTheMarking) {
  // 3 + 1000 is no total below ten, although its last three digits are.
  layout({field("15SHORT", "X001   "), field("15LONG", "X998   "), field("15AFTER", "X001   ")});
  build('P');
  const auto t = table();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0], "00|101|00|SHORT|0003|T|Y|00");
  EXPECT_EQ(t[1], "00|102|00|LONG|1000| |Y|00");
  EXPECT_EQ(t[2], "00|103|00|AFTER|0003|~|Y|00");
  EXPECT_EQ(lk().num(MARK_INDEX), 2);
}

TEST_F(LayoutFieldTable, EntriesAreFoundByTheirFirst24Characters) {
  layout({field("15SAME-NAME", "X001   "), field("15OTHER", "X001   "), field("15SAME-NAME", "X002   "),
          field("15A-NAME-OF-MORE-THAN-24-CHARS", "X001   ")});
  build('P');
  std::vector<std::string> pictures;
  for (int guard = 0; guard < 10; ++guard) {
    callProgram("VKR9F");
    if (!lk().blank(JLGAD_FOUND_SW)) break;
    pictures.emplace_back(trimRight(lk().text(JLGAD_TEXT)));
  }
  // The second SAME-NAME delivers the first such line; the long name's
  // line is never found and its entry is passed over.
  EXPECT_EQ(pictures, (std::vector<std::string>{line(field("15SAME-NAME", "X001")), line(field("15OTHER", "X001")),
                                                line(field("15SAME-NAME", "X001"))}));
}

}  // namespace
}  // namespace vrx::test
