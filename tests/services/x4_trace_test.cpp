// Output mode "G": the JLJCX4 and JLJX4O trace outputs and the X4 lines of
// the design statements.
#include <string>
#include <vector>

#include "tests/services/design_files_fixture.h"

namespace vrx::test {
namespace {

// Puts template lines through VKIO one at a time, then compares whole output files line by line.
// PROG.$$$ holds the trace, where numbered copies of the lines stand among marked X4 lines, and
// PROG.G$$ holds the X4 lines unmarked, from column 8. Switches and the current design record are
// linkage fields that keep their values between puts, so a test changes them just before the line
// they concern. The last test instead calls the JLJX4O request directly and reads the changed line
// back from the linkage.
class X4Trace : public VkioFilesTest {
 protected:
  X4Trace() {
    lk().set(SOURCE_PATH, dir.file("PROG.CBL"));
    lk().set(OUTPUT_MODE, 'G');
    lk().set(WNAME_PREFIX, "WAB01");
    lk().set(LINE_AREA_CODE, '0');
  }
  // The area code decides where the text starts: '0' gives column 7, which a comment's asterisk
  // needs, '1' column 8 and '2' column 12. It stays set after the call.
  void put(std::string_view tmpl, char area = '1') {
    lk().set(LINE_AREA_CODE, area);
    lk().set(TEMPLATE_LINE, tmpl);
    vkio("PJLGAZ");
  }
  // The close entries run before the file is read, so call this after the last put of a test.
  std::vector<std::string> output(std::string_view name) {
    loader::callCloseEntries();
    return files::readLines(dir.file(std::string(name)));
  }
  // JLJX4 records of the groups of design statements 1, 2, ...: each
  // group's texts in order.
  void x4Groups(const std::vector<std::pair<int, std::vector<std::string>>>& groups) {
    std::vector<std::string> records;
    for (const auto& [statement, texts] : groups) {
      for (std::size_t i = 0; i < texts.size(); ++i) {
        std::string seq(2, '\0');
        // Texts count from 0 within their group, and the packed two-byte number directly follows
        // the statement's key.
        putPacked(seq, static_cast<long long>(i));
        records.push_back(
            padded(" " + designKey('L', "PROG1", "X4", statement) + seq + padded(texts[i], 66), 86));
      }
    }
    writeDesign("JLJX4.FIL", records, 86, {1, 16});
  }
  // The procedure division has begun and JLJAB holds design statement n.
  void statement(int n, std::string_view code, std::string_view name = "A") {
    lk().set(STATEMENT_LEVEL, "00");
    lk().set(X4_SOURCE_SW, 'B');
    lk().set(JLGAB_OPEN_SW, '1');
    lk().set(JLGAB_RECORD, designRecord(designKey('L', "PROG1", "X3", n), designText(code, name)));
  }
  // Builds a trace line at full width: the six-byte mark, an asterisk in column 7, the text in
  // columns 8 to 72 and the mark again from column 73. The second mark loses its trailing blanks,
  // so "X4    " ends the line as "X4".
  static std::string marked(std::string_view mark, std::string_view text) {
    return std::string(mark) + "*" + padded(text, 65) + std::string(trimRight(mark));
  }
};

TEST_F(X4Trace, CopiesBannerAndMarkerBeforeTheProcedureDivision) {
  lk().set(SECOND_OUTPUT_SW, 'G');
  put("IDENTIFICATION DIVISION.");
  lk().set(X4_COPY_SW, 'X');
  // The banner is written once, ahead of the next copied line, and the switch is blanked by that
  // put. The second 01 line therefore has no banner before it.
  lk().set(X4_BANNER_SW, 'X');
  put("01  WNAME-A PIC X.");
  put("01  WNAME-B PIC X.");
  EXPECT_TRUE(lk().blank(X4_BANNER_SW));
  lk().clear(X4_COPY_SW);
  lk().set(MARKER_LINE_SW, 'X');
  lk().set(MARKER_TEXT, "MARK TEXT");
  // While the marker switch is on, the trace gets the marker text in place of a numbered copy of
  // this line. PROG.C$$ still receives the line itself.
  put("MOVE A TO B.");
  lk().clear(MARKER_LINE_SW);

  const std::string stars = ".*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*";
  const std::string title = "         L I N K A G E   S E C T I O N";
  const std::vector<std::string> cx4 = {
      "000010 IDENTIFICATION DIVISION.",
      marked("X4    ", stars),
      marked("X4    ", title),
      marked("X4    ", stars),
      marked("X4    ", "01  WNAME-A PIC X."),
      "000020 01  WNAME-A PIC X.",
      marked("X4    ", "01  WNAME-B PIC X."),
      "000030 01  WNAME-B PIC X.",
      "SET   *MARK TEXT",
  };
  // The marked lines in the trace keep WNAME as it was put, while the JLJX4O lines carry the
  // prefix WAB01 from the linkage.
  const std::vector<std::string> x4o = {
      "       " + stars,           "       " + title,           "       " + stars,
      "       01  WAB01-A PIC X.", "       01  WAB01-B PIC X.",
  };
  EXPECT_EQ(output("PROG.$$$"), cx4);
  EXPECT_EQ(output("PROG.G$$"), x4o);
  // with SECOND-OUTPUT-SW "G" the JLJX4O lines also reach the second output
  EXPECT_EQ(output("PROG.CBL"), x4o);
  EXPECT_EQ(output("PROG.C$$").size(), 5u);  // four lines and the marker line
}

TEST_F(X4Trace, SecondOutputCopiesTheSourceUnderC) {
  lk().set(SECOND_OUTPUT_SW, 'C');
  put("IDENTIFICATION DIVISION.");
  put("PROGRAM-ID. PROG.");
  EXPECT_EQ(output("PROG.CBL"), output("PROG.C$$"));
  // Without this count, two empty files would also pass as equal.
  EXPECT_EQ(output("PROG.CBL").size(), 2u);
}

TEST_F(X4Trace, GroupLinesFrameTheirStatements) {
  auto x4Record = [](int designSeq, int seq, std::string_view text) {
    std::string s(2, '\0');
    putPacked(s, seq);
    return padded(" " + designKey('L', "PROG1", "X4", designSeq) + s + padded(text, 66), 86);
  };
  writeDesign("JLJX4.FIL",
              {x4Record(1, 0, "TEXT ONE"), x4Record(1, 1, "TEXT TWO"), x4Record(1, 2, std::string(70, 'T')),
               x4Record(5, 0, "OTHER GROUP")},
              86, {1, 16});
  put("PROCEDURE DIVISION.", '1');
  lk().set(STATEMENT_LEVEL, "00");
  lk().set(X4_SOURCE_SW, 'B');
  lk().set(JLGAB_OPEN_SW, '1');
  lk().set(JLGAB_RECORD, designRecord(designKey('L', "PROG1", "X3", 1), designText("MV", "A")));
  put("MOVE A TO B.", '2');
  // This is still statement 1, whose first text is already out, so no X4 line comes between the
  // two MOVE lines.
  put("MOVE A TO C.", '2');
  // Statement 2 has no X4 records, but the change of key releases the two texts left over from
  // statement 1, marked X4X, ahead of the next line. The record of group 5 must not appear, as the
  // group ends where its statement number changes.
  lk().set(JLGAB_RECORD, designRecord(designKey('L', "PROG1", "X3", 2), designText("MV", "C")));
  put("MOVE C TO D.", '2');

  const std::string cut(64, 'T');  // an X4 text is cut at position 64
  const std::vector<std::string> cx4 = {
      "000010 PROCEDURE DIVISION.", marked("X4    ", "TEXT ONE"), "000020     MOVE A TO B.",
      "000030     MOVE A TO C.",    marked("X4X   ", "TEXT TWO"), "X4X   *" + cut + " X4X",
      "000040     MOVE C TO D.",
  };
  EXPECT_EQ(output("PROG.$$$"), cx4);
  const std::vector<std::string> x4o = {"       TEXT ONE", "       TEXT TWO", "       " + cut};
  EXPECT_EQ(output("PROG.G$$"), x4o);
}

TEST_F(X4Trace, ElseIfPutsTheGeneratedLineFirst) {
  x4Groups({{1, {"ELSE IF A = B", "REST ONE"}}});
  put("PROCEDURE DIVISION.");
  // With code "EI" the order turns round: the numbered ELSE comes first and the group's texts
  // follow it. With the "MV" statements of the other tests the first text stands before the line.
  statement(1, "EI");
  put("ELSE", '2');
  statement(2, "MV");
  put("MOVE A TO B.", '2');
  const std::vector<std::string> cx4 = {
      "000010 PROCEDURE DIVISION.",      "000020     ELSE",
      marked("X4    ", "ELSE IF A = B"), marked("X4    ", "REST ONE"),  // the rest of the group is not "X4X"
      "000030     MOVE A TO B.",
  };
  EXPECT_EQ(output("PROG.$$$"), cx4);
}

TEST_F(X4Trace, CommentLinesComeBeforeTheWaitingText) {
  x4Groups({{1, {"TEXT ONE"}}});
  put("PROCEDURE DIVISION.");
  statement(1, "MV");
  // Comment lines pass through without releasing the group's first text, which waits for the MOVE
  // and so stands directly above it.
  put("* COMMENT 1", '0');
  put("* COMMENT 2", '0');
  put("MOVE A TO B.", '2');
  const std::vector<std::string> cx4 = {
      "000010 PROCEDURE DIVISION.", "000020* COMMENT 1",       "000030* COMMENT 2",
      marked("X4    ", "TEXT ONE"), "000040     MOVE A TO B.",
  };
  EXPECT_EQ(output("PROG.$$$"), cx4);
}

TEST_F(X4Trace, PerformingFormAndSectionHeaders) {
  // The first text starts with blanks and is rewritten as a PERFORMING comment. The second already
  // starts with an asterisk and comes out unchanged, although the switch is still on.
  x4Groups({{1, {"   PARA-NAME"}}, {2, {"* PLAIN TEXT"}}});
  lk().set(PERFORMING_FORM_SW, 'X');
  put("PROCEDURE DIVISION.");
  statement(1, "PF");
  put("PERFORM PARA-NAME.", '2');
  statement(2, "PF");
  put("PERFORM OTHER.", '2');
  lk().clear(PERFORMING_FORM_SW);
  // No X4 group exists for statement 3, so the marked line before the header can't come from the
  // JLJX4 file.
  statement(3, "SC", "MAIN-PROCESS");
  put("MAIN-PROCESS SECTION.");
  const std::vector<std::string> cx4 = {
      "000010 PROCEDURE DIVISION.",
      marked("X4    ", " * PERFORMING PARA-NAME"),
      "000020     PERFORM PARA-NAME.",
      marked("X4    ", "* PLAIN TEXT"),
      "000030     PERFORM OTHER.",
      marked("X4    ", "MAIN-PROCESS SECTION"),  // the header without its period
      "000040 MAIN-PROCESS SECTION.",
  };
  EXPECT_EQ(output("PROG.$$$"), cx4);
}

TEST_F(X4Trace, SomeStatementCodesStartNoGroup) {
  x4Groups({{1, {"TEXT ONE"}}, {2, {"TEXT TWO"}}});
  put("PROCEDURE DIVISION.");
  statement(1, "PI");
  put("MOVE 1 TO A.", '2');  // no group for "PI", and the key is tried again
  statement(1, "MV");
  put("MOVE 2 TO A.", '2');
  // Group 2 does exist in the file, so the absence of TEXT TWO from the trace is due to the code
  // "12" and not to a missing record.
  statement(2, "12");
  put("MOVE 3 TO A.", '2');  // two digits stop the step before any lookup
  const std::vector<std::string> cx4 = {
      "000010 PROCEDURE DIVISION.", "000020     MOVE 1 TO A.", marked("X4    ", "TEXT ONE"),
      "000030     MOVE 2 TO A.",    "000040     MOVE 3 TO A.",
  };
  EXPECT_EQ(output("PROG.$$$"), cx4);
}

TEST_F(X4Trace, Jljx4oLinesTakeTheFamilyPrefixes) {
  lk().set(ENAME_PREFIX, "EAB01");
  lk().set(XNAME_PREFIX, "XAB01");
  lk().set(CNAME_PREFIX, "CAB01");
  struct Case {
    std::string in, out;
  };
  // The name fills the last five bytes of the 132-byte line, 128 to 132, and is left as it is.
  const std::string far = std::string(127, ' ') + "WNAME";  // starts at position 128
  // A family name is replaced when a hyphen follows it or when blanks stand on both sides. In the
  // fifth row X@@@@ has blanks around it and becomes XAB01, but the parenthesis and the period
  // keep CNAME and WNAME unchanged.
  const Case cases[] = {
      // column 7 is blanked by the request
      {"       MOVE WNAME-A TO ENAME-B", "       MOVE WAB01-A TO EAB01-B"},
      {"       MOVE A TO WNAME OF X", "       MOVE A TO WAB01 OF X"},
      {"WNAME)  X", "WNAME)  X"},  // no blank before it and no hyphen after it
      {"WNAME-  X", "WAB01-  X"},
      {"       X@@@@ (CNAME) WNAME.", "       XAB01 (CNAME) WNAME."},
      {far, far},
  };
  for (const Case& c : cases) {
    lk().set(JLJX4O_LINE, c.in);
    vkio("JLJX4O");
    EXPECT_EQ(lk().text(JLJX4O_LINE), padded(c.out, 132)) << c.in;
  }
}

}  // namespace
}  // namespace vrx::test
