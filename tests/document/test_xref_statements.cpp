// Free-form statement preparation: what reaches the next family of the
// statement chain, and the data-access verbs.
#include "tests/document/xref_fixture.h"

namespace vrx::document::test {
namespace {

using Lines = std::vector<std::string>;

// What the next family of the chain is handed for a line.
struct HandedOn {
  std::string text, context, tokens;
};

class Preparation : public ScanFixture {
 protected:
  // Scans the free-form lines of one object "ABCDEF" and records each line
  // that reaches the next family.
  std::vector<HandedOn> prepare(const Lines& lines, char kind = 'M') {
    object(kind, "ABCDEF");
    for (std::size_t i = 0; i < lines.size(); ++i) line(kind, "ABCDEF", "X4", static_cast<int>(i), lines[i]);
    family = [&](ScanRun& s) {
      const std::string r = s.referenceRecord.str();
      std::string tokens;
      for (int t = 1; t <= 10; ++t) tokens += std::string(trimRight(s.token(t).view())) + (t < 10 ? "|" : "");
      handedOn.push_back(
          {std::string(trimRight(cols(r, 136, 201))), std::string(trimRight(cols(r, 39, 68))), tokens});
    };
    ScanRun p;
    p.family = family;
    scan(p);
    program = std::move(p.accessTokenIndex);
    kept = std::move(p.keptRecordWords);
    return handedOn;
  }
  static Lines texts(const std::vector<HandedOn>& h) {
    Lines out;
    for (const auto& e : h) out.push_back(e.text);
    return out;
  }
  std::function<void(ScanRun&)> family;
  std::vector<HandedOn> handedOn;
  std::vector<int> program;  // TOKEN-INDEX handed to the data-access handler
  Lines kept;                // T2 of the lines whose record word was kept
};

TEST_F(Preparation, LinesThatHoldNoDataReferenceAreSkipped) {
  Lines lines = {"12 MOVE A TO B", "1 MOVE A TO B"};
  for (std::string_view start : {"A ", "B ", "D ", "* ", "**", "*D", "*E", "& ", "EA", "EQ", "QQ", "XA"})
    lines.push_back(std::string(start) + "MOVE A TO B");
  for (std::string_view word :
       {"ENDIF",     "END",  "END-CASE",  "ENDDO", "END-DO", "ENDSTACK", "ELSE",         "EJECT",
        "PAGE",      "EXIT", "GOTO",      "SEEK",  "NEXT",   "PASS",     "NEXTSENTENCE", "OCCURS",
        "DEPENDING", "PIC",  "REDEFINES", "VALUE", "ED",     "EJ",       "VA",           "EL",
        "EN",        "XT",   "XL",        "GM",    "GO",     "NT",       "PS",           "SL",
        "OC",        "OD",   "PI",        "RE",    "RO",     "US"})
    lines.push_back(std::string(word) + " MOVE A TO B");
  lines.push_back("ENDIFX MOVE A TO B");  // T1 is compared whole
  EXPECT_EQ(texts(prepare(lines)), (Lines{"1 MOVE A TO B", "ENDIFX MOVE A TO B"}));
}

TEST_F(Preparation, SectionAndParagraphLinesSetTheContext) {
  const auto got = prepare({
      "DISPLAY BEFORE",
      "MAIN PARAGRAPH",  // no section yet: the paragraph names the context
      "DISPLAY FIRST",
      "INIT SECTION",
      "DISPLAY SECOND",
      "SECTION OF SOMETHING",
      "DISPLAY THIRD",
      "H PARAGRAPH",
      "DISPLAY FOURTH",
      "DISPLAY FIFTH",
  });
  Lines contexts;
  for (const auto& e : got) contexts.push_back(e.context + " " + e.text);
  EXPECT_EQ(contexts, (Lines{
                          " DISPLAY BEFORE",
                          "MAIN DISPLAY FIRST",
                          "INIT DISPLAY SECOND",
                          "SECTION DISPLAY THIRD",
                          "H-HEAD-ABCDE DISPLAY FOURTH",
                          "H-HEAD-ABCDE DISPLAY FIFTH",
                      }));
}

TEST_F(Preparation, StatementTextAndTokensAsHandedOn) {
  const std::string longWord(40, 'W');
  const auto got = prepare({
      "   DISPLAY    \"A B C\"   ITEM-A",
      "MOVE \"TEXT\" TO ITEM-B",
      longWord + " AB CD EF GH IJ KL",
      "W1 W2 W3 W4 W5 W6 W7 W8 W9 W10 W11",
      "DISPLAY !ACCOUNT UPDATE STARTED! ITEM-C",
  });
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[0].text, "DISPLAY \"A B C\" ITEM-A");
  EXPECT_EQ(got[0].tokens, "DISPLAY|FILLER|ITEM-A||ITEM-A|||||");
  EXPECT_EQ(got[1].tokens, "MOVE|FILLER|TO|ITEM-B||||||");
  // tokens are cut at 32 characters and the text at column 66
  EXPECT_EQ(got[2].text, std::string(32, 'W') + " AB CD EF GH IJ KL");
  EXPECT_EQ(got[3].text, "W1 W2 W3 W4 W5 W6 W7 W8 W9 W10");
  EXPECT_EQ(got[3].tokens, "W1|W2|W3|W4|W5|W6|W7|W8|W9|W10");
  // a design literal between "!" is one token as a quoted one is; the text keeps it
  EXPECT_EQ(got[4].text, "DISPLAY !ACCOUNT UPDATE STARTED! ITEM-C");
  EXPECT_EQ(got[4].tokens.substr(0, 22), "DISPLAY|FILLER|ITEM-C|");
}

TEST_F(Preparation, StatementTextIsCutAtColumn66) {
  const std::string a(30, 'A'), b(30, 'B'), c(10, 'C');
  const auto got = prepare({a + " " + b + " " + c});
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].text, a + " " + b + " CCCC");
}

TEST_F(Preparation, DataAccessVerbsGoToTheirHandlerWithTheRecordToken) {
  const auto got = prepare({
      "FIND NEXT ORDER-REC",
      "STORE ORDER-REC",
      "MODIFY RECORD ORDER-REC",
      "DELETE RECORD ORDER-REC",
      "DEL KEY ORDER-KEY",
      "CLOSE CURSOR C1",
      "CLOSE ORDER-FILE",
      "OBTAIN NEXT ORDER-REC",
  });
  EXPECT_EQ(program, (std::vector<int>{3, 2, 2, 2, 3, 3}));
  EXPECT_EQ(kept, (Lines{"NEXT", "ORDER-REC", "RECORD", "KEY", "CURSOR"}));
  EXPECT_EQ(texts(got), (Lines{"CLOSE ORDER-FILE", "OBTAIN NEXT ORDER-REC"}));
}

TEST_F(Preparation, GeneratedAccessParagraphNamesTheFreeFormEntries) {
  object('L', "DBASE1");
  line('L', "DBASE1", "GC", 0, "DISPLAY ITEM-A");
  line('L', "DBASE1", "X4", 0, "DISPLAY ITEM-B");
  ScanRun p;
  Lines contexts;
  p.family = [&](ScanRun& s) {
    contexts.push_back(std::string(trimRight(cols(s.referenceRecord.str(), 27, 68))));
  };
  scan(p);
  // the fill source stays for the free-form lines after the generated one
  EXPECT_EQ(contexts, (Lines{"DBASEX400000G-ACC-DBASE", "DBASEX400000G-ACC-DBASE"}));
}

}  // namespace
}  // namespace vrx::document::test
