// VKR1E: the current section and paragraph name, and the paragraphs that
// statements register with VKRSX (seen here through a stand-in).
#include "tests/frame/scanner_fixture.h"

namespace vrx::test {
namespace {

// What the linkage held at one call of VKRSX, copied at that moment because later statements reuse
// the same fields.
struct Registered {
  std::string name;
  std::string parent;
  std::string suffix;
};

class ParagraphNames : public ScannerTest {
 protected:
  ParagraphNames() {
    design.write(lk());
    log.standIn({"VKRSX"});
    log.onCall = [this](const LoggedCall&, const GenLinkage& r) {
      registered.push_back({std::string(trimRight(r.text(BASE_NAME_BLOCK))),
                            std::string(trimRight(r.text(PARA_PARENT))), std::string(r.text(PARA_SUFFIX))});
    };
    module('M', "ABXPR", "X3");
  }
  // Sets the key being read and the key of the record read to the same place, so both agree on the
  // module that the scanner names the section after.
  void module(char type, std::string_view name, std::string_view kind) {
    setDesignKey(lk(), JLGAD_KEY, type, name, kind, 0);
    setDesignKey(lk(), JLGAD_RECORD_KEY, type, name, kind, 0);
  }
  std::string current() { return std::string(trimRight(lk().text(CURRENT_PARAGRAPH_NAME))); }
  CallLog log;
  std::vector<Registered> registered;
};

TEST_F(ParagraphNames, SectionOfAModule) {
  // The six-character module name is cut to five. Type and kind choose the prefix: G with GB gives
  // G-GET, K with G1 gives G-PUT, L with G1 gives G-ACC.
  module('G', "ABMODX", "GB");
  scan("DO", "ABWPR-PARA");
  EXPECT_EQ(current(), "G-GET-ABMOD");
  ASSERT_EQ(registered.size(), 1u);
  EXPECT_EQ(registered[0].name, "ABWPR-PARA");

  module('K', "ABMODX", "G1");
  scan("DO", "ABWPR-PARA");
  EXPECT_EQ(current(), "G-PUT-ABMOD");
  module('L', "ABMODX", "G1");
  scan("DO", "ABWPR-PARA");
  EXPECT_EQ(current(), "G-ACC-ABMOD");
}

TEST_F(ParagraphNames, ReportSections) {
  module('F', "ABREPX", "X3");
  struct Case {
    const char* operand1;
    const char* operand2;
    const char* name;
  };
  const Case cases[] = {{"D", "", "H-REPORT-ABREP"},
                        {"H", "", "H-HEAD-ABREP"},
                        {"F", "3", "H-ABREP-L3"},
                        {"F", "FINAL", "H-ABREP-FINAL"}};
  for (const Case& c : cases) {
    // A known wrong name, so a case cannot pass on the name left by the one before.
    lk().set(CURRENT_PARAGRAPH_NAME, "BEFORE");
    scan("1 ", c.operand1, c.operand2);
    EXPECT_EQ(current(), c.name) << c.operand1 << c.operand2;
  }
  // X is none of the section letters, so the name of the last case has to remain.
  scan("1 ", "X", "1");
  EXPECT_EQ(current(), "H-ABREP-FINAL") << "no new name";
}

// With a file name the prefix is padded to 30 characters and followed by the first ten characters
// of the file, ABFILE-ONE. A blank file gives the message paragraph, and LT and MD request fixed
// names.
TEST_F(ParagraphNames, AccessParagraphs) {
  scan("FK", "ABFILE-ONE-LONG", "KEY");
  scan("FK", "", "KEY");
  scan("LT", "A");
  scan("MD", "A");
  ASSERT_EQ(registered.size(), 4u);
  EXPECT_EQ(registered[0].name, padded("G-ACC-", 30) + "ABFILE-ONE");
  EXPECT_EQ(registered[1].name, "G-ACC-MESSAGE");
  EXPECT_EQ(registered[2].name, "G-GET-TBGMA");
  EXPECT_EQ(registered[3].name, "X9-DATE");
}

// SC starts a section and resets the loop number; each loop opened by code 4 takes the next one.
// The 13 characters compared are the ten of the section name and a suffix such as -01.
TEST_F(ParagraphNames, LoopParagraphsOfASection) {
  scan("SC", "ABWPR-MAIN");
  EXPECT_EQ(current(), "ABWPR-MAIN");
  EXPECT_EQ(lk().text(PARA_SUFFIX), "010  ");
  scan("4 ", "A", "B");
  scan("ED", "");
  scan("4 ", "A", "B");
  ASSERT_EQ(registered.size(), 2u);
  EXPECT_EQ(registered[0].name.substr(0, 13), "ABWPR-MAIN-01");
  EXPECT_EQ(registered[0].parent, "ABWPR-MAIN");
  EXPECT_EQ(registered[1].name.substr(0, 13), "ABWPR-MAIN-02");
  // The second loop has not been closed by an ED, yet the new section still starts again from 00,
  // and its first loop is 01.
  scan("SC", "ABWPR-NEXT");
  EXPECT_EQ(lk().text(SCAN_PARAGRAPH_NUMBER), "00");
  scan("4 ", "A", "B");
  EXPECT_EQ(registered.back().name.substr(0, 13), "ABWPR-NEXT-01");
}

// A statement of no paragraph of its own stands in the loop paragraph
// around it; a DO there is performed from that paragraph.
TEST_F(ParagraphNames, StatementsInALoopStandInItsParagraph) {
  scan("SC", "ABWPR-MAIN");
  scan("4 ", "A", "B");
  for (const char* code : {"M ", "IF", "DS"}) {
    scan(code, "ABWPR-A", "ABWPR-B");
    EXPECT_EQ(trimRight(lk().text(PARA_PARENT)), "ABWPR-MAIN-01") << code;
  }
  scan("DO", "ABWPR-SUB");
  // Only the loop and the DO were registered; the three statements inside the loop asked for no
  // paragraph.
  ASSERT_EQ(registered.size(), 2u);
  EXPECT_EQ(registered[1].name, "ABWPR-SUB");
  EXPECT_EQ(registered[1].parent, "ABWPR-MAIN-01");
}

// The title is cut to 24 characters and each control word to 8, so WORD-ONE-X loses its last two.
TEST_F(ParagraphNames, TitleAndControlWords) {
  scan("TI", "A TITLE OF TWENTY-FOUR CHARS", "");
  EXPECT_EQ(lk().text(TITLE_TEXT), "A TITLE OF TWENTY-FOUR C");
  scan("CB", "WORD-ONE-X", "WORD-TWO");
  EXPECT_EQ(lk().text(CONTROL_WORD_1), "WORD-ONE");
  EXPECT_EQ(lk().text(CONTROL_WORD_2), "WORD-TWO");
}

}  // namespace
}  // namespace vrx::test
