// The REFERENCES, GLOSSARY and NOTES chapters as they hand over to the
// chapter-print routine, and the notes box of an object by document style.
#include <algorithm>

#include "platform/loader/loader.h"
#include "tests/document/list_fixture.h"

namespace vrx::document::test {
namespace {

// Stands in for the printing routines and logs what each one is handed. The hook runs in place of
// the billing chapter, so a test can call a single chapter or box from inside a run that has
// already done its set-up.
struct ChapterRun : Vrxac {
  std::vector<std::string> calls;
  std::function<void(ChapterRun&)> hook;
  // prefaceName is logged untrimmed, so a blank name shows as eight blanks between the bars.
  void chapterPreface() override {
    calls.push_back(std::string(trimRight(indexTitle.view())) + "|" + std::string(trimRight(heading.view())) +
                    "|" + prefaceName.str() + "|" + std::string(1, prefaceKind) + "|" +
                    std::string(1, pageStarted));
  }
  // Gives entries such as "text MPROGB N1 .V 3-68": kind and name, code, fill mode, then the left
  // and right margins.
  void textBlock() override {
    calls.push_back("text " + std::string(1, jljad.keyKind()) + std::string(trimRight(jljad.keyName())) +
                    " " + std::string(jljad.keyCode()) + " " + fillMode.str() + " " +
                    std::to_string(leftMargin) + "-" + std::to_string(rightMargin));
  }
  void billingChapter() override {
    // Calling an empty std::function throws, so a run without a hook skips this.
    if (hook) hook(*this);
  }
  void programForm() override {}  // its own NOTES box is not the one under test
  void statusReportChapter() override {}
};

std::string card(char style) {
  std::string c(80, ' ');
  c.replace(0, 8, "$LIBRARY");
  // Offset 48 is column 49 of the card, the document style.
  c[48] = style;
  return c;
}

class TextChapters : public ListFixture {};

TEST_F(TextChapters, EachChapterPrintsItsStandardTextThenItsKindsObjects) {
  cards = {card('0')};
  ChapterRun p;
  // The question marks make the final check fail if the hook never ran.
  char startedAfter[3] = {'?', '?', '?'};
  p.hook = [&](ChapterRun& r) {
    r.glossaryChapter();
    startedAfter[0] = r.pageStarted;
    r.referencesChapter();
    startedAfter[1] = r.pageStarted;
    r.notesChapter();
    startedAfter[2] = r.pageStarted;
  };
  run(&p);
  // Chapters that ran before the hook may have logged calls too, so only the last six, two for
  // each chapter, are compared.
  const std::vector<std::string> tail(p.calls.end() - 6, p.calls.end());
  // The first call of a chapter still carries the kind left by the chapter before it: REFERENCES
  // opens with the T that GLOSSARY set, then sets U for its own objects. The page flag goes from
  // blank to X between the two calls.
  EXPECT_EQ(tail, (std::vector<std::string>{
                      "GLOSSARY|. GLOSSARY|GLOSS   | | ",
                      "GLOSSARY|. GLOSSARY|        |T|X",
                      "REFERENCES|. REFERENCES|REFER   |T| ",
                      "REFERENCES|. REFERENCES|        |U|X",
                      "NOTES|. NOTES|NOTES   |U| ",
                      "NOTES|. NOTES|        |V|X",
                  }));
  // the next chapter starts on a new page
  for (char c : startedAfter) EXPECT_EQ(c, ' ');
}

TEST_F(TextChapters, TheNotesBoxByDocumentStyle) {
  design.push_back(designRecord('M', "PROGA", "A1", 0, "PROGRAM A"));
  design.push_back(designRecord('M', "PROGA", "N1", 0, "A NOTE"));
  design.push_back(designRecord('M', "PROGB", "A1", 0, "PROGRAM B"));
  // The records were appended behind those of the fixture, so the design is put back in order
  // before the run.
  std::sort(design.begin(), design.end());
  const std::string tagged = "NOTES  -------------<N1>", dashes = "NOTES  -----------------";
  struct Case {
    char style;
    std::string object, heading;  // no heading: nothing printed
  };
  // Even styles print the tagged heading and odd ones the dashes. Styles 2, 3, 6 and 7 print the
  // box only for an object with an N1 record: style 3 prints nothing for PROGB but the dashed
  // heading for PROGA. The other four print it for PROGB too, which has no note.
  const Case cases[] = {
      {'0', "PROGB", tagged}, {'1', "PROGB", dashes}, {'4', "PROGB", tagged}, {'5', "PROGB", dashes},
      {'2', "PROGB", ""},     {'3', "PROGB", ""},     {'6', "PROGB", ""},     {'7', "PROGB", ""},
      {'2', "PROGA", tagged}, {'3', "PROGA", dashes}, {'6', "PROGA", tagged}, {'7', "PROGA", dashes},
  };
  for (const auto& c : cases) {
    loader::resetInstances();
    cards = {card(c.style)};
    ChapterRun p;
    std::vector<std::string> calls;
    p.hook = [&](ChapterRun& r) {
      // Clearing before the call and copying right after it leaves only what notesBox itself
      // logged.
      r.calls.clear();
      r.jljad.setKey('M', c.object, "A1");
      r.notesBox();
      calls = r.calls;
    };
    run(&p);
    const auto lines = manual();
    // This shorter text matches both forms of the heading, so a row that expects none rules out
    // either.
    const bool headed = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
      return l.find("NOTES  ---") != std::string::npos;
    });
    const std::string what = std::string("style ") + c.style + " " + c.object;
    if (c.heading.empty()) {
      EXPECT_FALSE(headed) << what;
      EXPECT_TRUE(calls.empty()) << what;
      continue;
    }
    EXPECT_TRUE(hasLine(lines, " " + c.heading)) << what;
    EXPECT_EQ(calls, (std::vector<std::string>{"text M" + c.object + " N1 .V 3-68"})) << what;
  }
}

// The real text printer: a note line of 66 characters prints whole, from
// column 3 to column 68.
struct NotesRun : Vrxac {
  // textBlock is not overridden here, so the note goes through the real printer to the manual.
  void billingChapter() override {
    jljad.setKey('M', "PROGA", "A1");
    notesBox();
  }
  void programForm() override {}
};

TEST_F(TextChapters, ANoteLineOfSixtySixCharactersPrintsToColumn68) {
  // 5 + 56 + 5 characters make 66, and the closing word would be missing if the line were cut
  // short.
  const std::string note = "NOTE " + std::string(56, 'X') + " LAST";
  ASSERT_EQ(note.size(), 66u);
  design.push_back(designRecord('M', "PROGA", "A1", 0, "PROGRAM A"));
  design.push_back(designRecord('M', "PROGA", "N1", 0, note));
  std::sort(design.begin(), design.end());
  cards = {card('0')};
  NotesRun p;
  run(&p);
  // The first blank is the position in front of column 1, the next two are columns 1 and 2. The
  // note then fills columns 3 to 68.
  EXPECT_TRUE(hasLine(manual(), "   " + note));
}

}  // namespace
}  // namespace vrx::document::test
