// Design-file readers, the named-program table, object titles, where-used
// entries and the small text routines.
#include "tests/document/document_fixture.h"

namespace vrx::document::test {
namespace {

// A program whose files are bound and named: a run that ends at once (no
// control card) leaves it so; the test then drives its routines.
class Readers : public DocumentFixture {
 protected:
  Vrxac p;
  // Tests that need records fill design before this call, because the run is what binds the files
  // to them.
  void bind() {
    cards = {};
    run(&p);
  }
};

TEST_F(Readers, CloseMessageCountsTheRecordsRead) {
  for (int i = 0; i < 7; ++i) design.push_back(designRecord('F', "REP0" + std::to_string(i), "A1", 0, "T"));
  bind();
  p.startJljab('F', "", "");
  // startJljab already delivers the first record, so the loop asks only for the following ones.
  // The read that meets the end clears openSwitch and is not counted, which leaves 7.
  while (p.jljab.openSwitch == '1') {
    p.jljab.request = 'N';
    p.readJljab();
  }
  p.closeEntry();
  const auto m = messages();
  EXPECT_EQ(m.back(), " JLJAB CLOSED - COUNT         7");
  EXPECT_EQ(p.jljab.endStatus, "E ");
}

TEST_F(Readers, RequestBeyondEveryRecordIsNotFoundAndClosesNothing) {
  design = {designRecord('F', "REP01", "A1", 0, "T")};
  bind();
  // A start beyond the last record reports NF and ends the kind but leaves the file open; it takes
  // one more read to close it. No record was delivered, so the count stays 0.
  p.startJljab('Z', "ZZZ", "A1");
  EXPECT_EQ(p.jljab.status, "NF");
  EXPECT_EQ(p.jljab.kindEnded, 'X');
  EXPECT_EQ(p.jljab.openSwitch, '1');
  p.jljab.request = 'N';
  p.readJljab();
  EXPECT_EQ(p.jljab.openSwitch, '0');
  p.closeEntry();
  EXPECT_EQ(messages().back(), " JLJAB CLOSED - COUNT         0");
}

TEST_F(Readers, TwoCursorsOnOneFileKeepTheirPositions) {
  design = {designRecord('F', "REP01", "A1", 0, "ONE"), designRecord('F', "REP02", "A1", 0, "TWO"),
            designRecord('G', "SCR01", "A1", 0, "THREE")};
  bind();
  p.startJljab('F', "", "");
  p.startJljad('F', "", "");
  p.jljad.request = 'N';
  p.readJljad();
  EXPECT_EQ(p.jljab.objectName(), "REP01   ") << "a blank name takes the first record of the kind";
  EXPECT_EQ(p.jljad.objectName(), "REP02   ");
  p.jljab.request = 'N';
  p.readJljab();
  EXPECT_EQ(p.jljab.objectName(), "REP02   ");
  // The read that leaves kind F has already delivered the first record of kind G. A caller must
  // therefore look at kindEnded before using the record.
  p.jljad.request = 'N';
  p.readJljad();
  EXPECT_EQ(p.jljad.kindEnded, 'X');
  EXPECT_EQ(p.jljad.objectName(), "SCR01   ");
}

TEST_F(Readers, NamedProgramTableNeverGoesPastItsHundredEntries) {
  design.push_back(designRecord('M', "PROG1", "A1", 0, "PROGRAM"));
  for (int i = 0; i < 150; ++i)
    design.push_back(designRecord('M', "PROG1", "A2", i, "U" + std::to_string(1000 + i)));
  design.push_back(designRecord('M', "PROG1", "R2", 0, std::string(32, ' ') + "RUNIT"));
  bind();
  p.controlCard.putField(16, 20, "PROG1");
  p.buildNamedProgramTable();
  // The count includes entry 0, which holds the name to search for. PROG1 is entry 1 and U1000
  // entry 2, so entry 99 is U1097 and later units are dropped.
  EXPECT_EQ(p.namedCount, 100);
  EXPECT_TRUE(p.namedPrograms[1].is("PROG1"));
  EXPECT_TRUE(p.namedPrograms[2].is("U1000"));
  EXPECT_TRUE(p.namedPrograms[99].is("U1097"));
  p.namedPrograms[0] = "U1050";
  // The result is one more than the index: U1050 lies in entry 52 and gives 53. Zero means not
  // found, as for U1120, which did not fit.
  EXPECT_EQ(p.findNamedReference(), 53);
  p.namedPrograms[0] = "U1120";
  EXPECT_EQ(p.findNamedReference(), 0);
}

TEST_F(Readers, NamedProgramTableTakesOneRunRecord) {
  design.push_back(designRecord('M', "PROG1", "A1", 0, "PROGRAM"));
  design.push_back(designRecord('M', "PROG1", "B2", 0, "BFILE"));
  design.push_back(designRecord('M', "PROG1", "R2", 0, std::string(32, ' ') + "RUN01"));
  design.push_back(designRecord('M', "PROG1", "R2", 1, std::string(32, ' ') + "RUN02"));
  bind();
  p.controlCard.putField(16, 20, "PROG1");
  p.buildNamedProgramTable();
  // Entry 0, PROG1, BFILE and RUN01 make four; RUN02, from the second R2 record, is not taken.
  EXPECT_EQ(p.namedCount, 4);
  EXPECT_TRUE(p.namedPrograms[2].is("BFILE"));
  EXPECT_TRUE(p.namedPrograms[3].is("RUN01"));
}

TEST_F(Readers, ObjectTitleSearch) {
  struct Case {
    std::vector<std::string> records;
    std::string title;
  };
  // An object's own title wins. If it is blank, other kinds with the same name are tried, passing
  // over blank titles as with F before G. UNTITLED appears only when such an object exists without
  // a title; with none, the title stays blank.
  const Case cases[] = {
      {{designRecord('O', "RULE1", "A1", 0, "OWN TITLE")}, "OWN TITLE"},
      {{designRecord('O', "RULE1", "A1", 0, ""), designRecord('F', "RULE1", "A1", 0, ""),
        designRecord('G', "RULE1", "A1", 0, "SCREEN TITLE")},
       "SCREEN TITLE"},
      {{designRecord('O', "RULE1", "A1", 0, ""), designRecord('Q', "RULE1", "A1", 0, "")}, "UNTITLED"},
      {{designRecord('O', "RULE1", "A1", 0, "")}, ""},
  };
  for (const auto& c : cases) {
    DocumentDesign d;
    d.design = c.records;
    d.cards = {};
    Vrxac v;
    d.run(&v);
    v.startJljab('O', "RULE1", "A1");
    v.fetchObjectTitle();
    EXPECT_EQ(v.jljad.text().substr(0, 66), padded(c.title, 66)) << c.title;
  }
}

TEST_F(Readers, WhereUsedEntries) {
  struct Case {
    std::string name, code, prefix, level;
    char option;
    bool written;
    char usage;
    std::string levelAfter;
  };
  const Case cases[] = {
      {"100", "X4", "ABHCD", "", '1', false, ' ', ""},
      {"100-A", "X4", "ABHCD", "", '1', true, '2', ""},
      {"A100", "X4", "ABICD", "", '1', true, '4', ""},
      {"100", "DE", "ABICD", "", '1', true, '3', ""},
      {"ZERO", "X4", "ABGCD", "", '1', false, ' ', ""},
      {"ZEROX", "X4", "ABGCD", "", '1', true, '6', ""},
      {"HIGH-VALUE", "X4", "ABXCD", "", '1', true, '8', ""},
      {"\"LIT\"", "X4", "ABXCD", "", '1', false, ' ', ""},
      {"!LIT!", "X4", "ABXCD", "", '1', false, ' ', ""},
      {"", "X4", "ABXCD", "", '1', false, ' ', ""},
      {"FIELD-A", "DD", "ABKCD", "0", '2', true, ' ', "AS SEG "},
      {"FIELD-B", "DD", "ABCCD", "88", '2', true, '1', "AS COND"},
      {"FIELD-C", "DD", "ABXCD", "01", '2', true, '7', "01     "},
      {"FIELD-D", "DD", "ABXCD", "0", '1', true, '7', "0      "},
  };
  bind();
  for (const auto& c : cases) {
    p.controlCard.setCol(13, c.option);
    // All cases share one program and its output count keeps growing, so each case is judged by
    // the difference.
    const long before = p.jljam.count;
    // Clearing first keeps columns of the previous case out of this entry.
    p.referenceRecord.clear();
    p.referenceRecord.putField(1, 25, c.name);
    p.referenceRecord.putField(27, 31, c.prefix);
    p.referenceRecord.putField(32, 33, c.code);
    p.referenceRecord.putField(39, 45, c.level);
    p.addWhereUsedEntry();
    EXPECT_EQ(p.jljam.count - before, c.written ? 1 : 0) << c.name;
    if (!c.written) continue;
    EXPECT_EQ(p.jljamRecord.col(26), c.usage) << c.name;
    if (!c.levelAfter.empty()) {
      EXPECT_EQ(p.jljamRecord.cols(39, 45), c.levelAfter) << c.name;
    }
  }
}

TEST(FieldRoutines, RightJustifyNumberAndMeasureText) {
  struct Number {
    std::string in, out;
  };
  // Only digits that start in the first position and are followed by nothing but blanks are
  // shifted right and zero-filled. A leading blank or a letter turns the whole field into zeros.
  const Number numbers[] = {
      {"12   ", "00012"}, {"  12 ", "00000"}, {"1A   ", "00000"}, {"     ", "00000"}, {"12345", "12345"}};
  Vrxac p;
  for (const auto& n : numbers) {
    p.numberField = n.in;
    p.rightJustifyNumber();
    EXPECT_EQ(p.numberField.str(), n.out) << "'" << n.in << "'";
  }
  struct Length {
    std::string text;
    int length;
  };
  // The length is the position of the last nonblank character, so blanks before or between words
  // count.
  const Length lengths[] = {{"A", 1}, {"", 0}, {std::string(39, ' ') + "Z", 40}, {"AB CD", 5}};
  for (const auto& l : lengths) {
    p.text40 = l.text;
    p.measureTextLength();
    EXPECT_EQ(p.textLength, l.length) << l.text;
  }
}

TEST(TextUtilities, SqueezeSplitFillAndFrame) {
  Vrxac p;
  p.workText = "A =  B";
  p.workText.setCol(151, 'Q');
  p.squeezeBlanks();
  EXPECT_EQ(trimRight(p.workText.view()), "A=B") << "the gap closes, position 151 is lost";

  p.workText = "SAY \"HI\" NOW";
  p.squeezeQuotes();
  EXPECT_EQ(trimRight(p.workText.view()), "SAY HI NOW");

  std::string words;
  for (int i = 1; i <= 12; ++i) words += "W" + std::to_string(i) + " ";
  p.jljad.record.replace(15, 66, padded(words, 66));
  p.splitWords();
  EXPECT_TRUE(p.wordTable[9].is("W10"));
  // Leading blanks make no entry, and a word longer than 32 characters is cut: the other eight L's
  // are dropped, not carried into the next entry.
  p.jljad.record.replace(15, 66, padded("  " + std::string(40, 'L') + " NEXT", 66));
  p.splitWords();
  EXPECT_EQ(p.wordTable[0].str(), std::string(32, 'L'));
  EXPECT_TRUE(p.wordTable[1].is("NEXT"));
  EXPECT_TRUE(p.wordTable[2].blank());

  // Each # takes the next character of the value, so X and Y land in separate places, whereas a
  // single % takes the whole value. The call blanks the value, so it must be set again before the
  // next line is filled.
  p.substitutionValue = "XY";
  p.textLine = "A#B#C";
  p.fillTextLine();
  EXPECT_EQ(trimRight(p.textLine.view()), "AXBYC");
  EXPECT_TRUE(p.substitutionValue.blank());
  p.substitutionValue = "XY";
  p.textLine = "NAME % END";
  p.fillTextLine();
  EXPECT_EQ(trimRight(p.textLine.view()), "NAME XY END");
  p.currentObjectName = "SCRN1234";
  // The value GNAME is replaced by the current object's name, and the five # signs take just its
  // first five characters.
  p.substitutionValue = "GNAME";
  p.textLine = "#####";
  p.fillTextLine();
  EXPECT_EQ(trimRight(p.textLine.view()), "SCRN1");

  p.workText = "AB\tCD";
  p.tabCharacter = '\t';
  // Stop B3 puts the divider in column 113. The tab itself is not printed: the text after it
  // starts in column 114, and the closing bar stands at the text width, 120.
  p.columnStops[0] = "B3";
  p.textWidth = 120;
  p.frameTableLine();
  EXPECT_EQ(p.workResult.col(1), '|');
  EXPECT_EQ(p.workResult.cols(2, 3), "AB");
  EXPECT_EQ(p.workResult.col(113), '|');
  EXPECT_EQ(p.workResult.cols(114, 115), "CD");
  EXPECT_EQ(p.workResult.col(120), '|');
}

}  // namespace
}  // namespace vrx::document::test
