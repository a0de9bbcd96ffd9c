// The index and vocabulary from their sorted entries: levels of terms,
// repeated terms, letter dividers, dot leaders and page numbers.
#include "tests/document/list_fixture.h"

namespace vrx::document::test {
namespace {

// An index line: the text at its column, the leader dots from..to (none
// when from is 0) and the page number right-aligned in columns 61-65.
std::string indexLine(std::size_t column, std::string_view text, std::size_t dotsFrom, int page) {
  Cols l;
  l.at(column, text);
  if (dotsFrom > 0) l.at(dotsFrom, std::string(59 - dotsFrom, '.'));
  if (page > 0) l.at(61, zeroSuppressed(page, 5));
  return std::string(trimRight(l.text));
}

std::string divider(char letter) {
  return Cols{}.at(25, "-").at(27, std::string(1, letter)).at(29, "-").text;
}

class IndexLines : public ListFixture {
 protected:
  std::vector<std::string> print(const std::vector<std::string>& entries) {
    cards = {"$LIBRARY"};
    ListRun p;
    p.atIndex = [&](ListRun& r) {
      r.lineCounter = 99;  // what the index sort leaves: the chapter's first entry
      for (const auto& e : entries) {
        r.jljagRecord = e;
        r.indexEntry();
      }
    };
    run(&p);
    return after(". INDEX");
  }
};

TEST_F(IndexLines, TermsShownOnceWithTheirPagesLinedUnderTheLeader) {
  const std::string wide(48, 'X'), wider(47, 'Y');
  const auto lines = print({
      indexRecord("ALPHA", "", "", 3),
      indexRecord("ALPHA", "", "", 7),
      indexRecord("ALPHA", "BETA", "", 2),
      indexRecord("ALPHA", "GAMMA", "", 4),
      indexRecord("ALPHA", "GAMMA", "DELTA", 5),
      indexRecord("ALPHA", "GAMMA", "DELTA", 6),
      indexRecord("BRAVO", "CHARLIE", "", 8),
      indexRecord("TYPE T", "", "", 1, 'T'),
      indexRecord("BRAVO", "", "", 9),
      indexRecord(" ZULU", "", "", 10),
      indexRecord("VOCABULARY", "WORD", "", 5),
      indexRecord("VOCABULARY", "WORD", "", 9),
      indexRecord("WIDE", "S", wide, 11),
      indexRecord("WIDE", "S", wider, 12),
  });
  const std::vector<std::string> expected = {
      "",  // the heading's overprint
      "",
      divider('A'),
      "",
      indexLine(1, "ALPHA", 7, 3),
      indexLine(1, "", 7, 7),  // the same term: dots only, in the same columns
      indexLine(6, "BETA", 11, 2),
      indexLine(6, "GAMMA", 12, 4),
      indexLine(11, "DELTA", 17, 5),
      indexLine(11, "", 17, 6),  // a repeated sub-sub-term keeps no text
      "",
      divider('B'),
      "",
      indexLine(1, "BRAVO", 0, 0),  // introduces its sub-term: no leader, no page
      indexLine(6, "CHARLIE", 14, 8),
      indexLine(1, "", 14, 9),       // a type "T" entry changed nothing remembered
      indexLine(1, " ZULU", 7, 10),  // a blank initial: no divider
      "",
      divider('V'),
      "",
      indexLine(1, "VOCABULARY", 0, 0),
      indexLine(6, "WORD", 11, 5),  // a vocabulary word once, with its first page
      "",
      divider('W'),
      "",
      indexLine(1, "WIDE", 0, 0),
      indexLine(6, "S", 0, 0),
      indexLine(11, wide, 0, 11),   // the text reaches column 58: no dots
      indexLine(11, wider, 0, 12),  // it ends in column 57: column 58 stays blank
  };
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(expected.size())),
            expected);
}

TEST_F(IndexLines, TheIndexSortPrintsTheRunsEntriesInTermOrder) {
  std::string c(80, ' ');
  c.replace(0, 8, "$LIBRARY");
  c[12] = '1';  // a where-used chapter, whose listing hook files the entries
  cards = {c};
  ListRun p;
  // filed unordered; the entry type in position 1 takes no part in the order
  p.afterList = [&](ListRun& r) {
    for (const auto& e : {indexRecord("MIKE", "", "", 4), indexRecord("KILO", "", "", 9),
                          indexRecord("KILO", "", "", 2, 'Z')}) {
      r.jljagRecord = e;
      r.writeWorkOutput(r.jljag);
    }
  };
  run(&p);
  std::vector<std::string> got;
  for (const auto& l : after(". INDEX")) {
    if (l.find("TITLE:") != std::string::npos) break;
    if (!l.empty()) got.push_back(l);
  }
  const std::vector<std::string> expected = {
      divider('K'), indexLine(1, "KILO", 6, 2), indexLine(1, "", 6, 9),
      divider('M'), indexLine(1, "MIKE", 6, 4),
  };
  EXPECT_EQ(got, expected);
}

}  // namespace
}  // namespace vrx::document::test
