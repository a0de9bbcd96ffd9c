// VKSGX's translate-table routine, display routine X1-DISPLAY in its four
// forms, and the option-selected routines.
#include <fstream>

#include "platform/process/process.h"
#include "tests/frame/system_routines_fixture.h"

namespace vrx::test {
namespace {

class DisplayRoutines : public SystemRoutinesTest {
 protected:
  // Both tests of translateAndDisplayRoutines set this count again after initialRecords(), since
  // it bounds the entries in which the routine looks for a name.
  DisplayRoutines() { lk().setNum(FRAME_TABLE_COUNT, 0); }
};

TEST_F(DisplayRoutines, TranslateTableRoutineWhenTheNameIsDefined) {
  struct Case {
    const char* language;
    long long count;  // X4-BIT-TRANSLATE is entry 3
    std::vector<std::string> events;
  };
  const std::vector<Case> cases = {
      {"COBOL-II.", 3, {"XP750/COBII"}},
      {"ANS COBOL.", 4, {"XP750/COBVS"}},
      {"COBOL-II.", 2, {}},
      {"COBOL-II.", 0, {}},
  };
  for (const Case& c : cases) {
    initialRecords();
    events.clear();
    // The three names are stored in every row, so the count alone decides: with 3 or 4, entry 3 is
    // in range and XP750 is expected; with 2 it lies past the end and must not be found, though
    // the name is still there.
    lk().set(FRAME_TABLE_NAME.entry(1, 55), "ABWPR-A");
    lk().set(FRAME_TABLE_NAME.entry(2, 55), "ABWPR-B");
    lk().set(FRAME_TABLE_NAME.entry(3, 55), "X4-BIT-TRANSLATE");
    lk().setNum(FRAME_TABLE_COUNT, c.count);
    lk().set(DIALECT_OPTION, c.language);
    lk().set(MEMBER_WORDS, "ABCDEFGHIJ");
    perform(&VKSGX::translateAndDisplayRoutines);
    EXPECT_EQ(events, c.events) << c.count;
    // When the routine is written, the first five characters survive and the rest turn blank:
    // ABCDEFGHIJ becomes ABCDE and five blanks. When it is not, the field must stay untouched.
    EXPECT_EQ(lk().text(MEMBER_WORDS), c.events.empty() ? "ABCDEFGHIJ" : "ABCDE     ") << c.count;
  }
}

TEST_F(DisplayRoutines, FormsOfTheDisplayRoutine) {
  struct Case {
    const char* name;
    const char* displayH;
    const char* database;
    const char* tp;
    char online;
    const char* calledModules;
    const char* displayProgram;
    std::vector<std::string> events;
    std::vector<std::pair<std::size_t, std::string>> lines;
  };
  const std::vector<std::string> head = {"S SCX1-DISPLAY", "X8 XC300"};
  // Works on a copy of head, so one row's extra events don't leak into the next.
  auto with = [&](std::vector<std::string> rest) {
    std::vector<std::string> all = head;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  };
  // The rows also fix which option wins. An online program ignores the called modules: online IMS
  // with ABXMOD stops after the head, while the same options in a batch program add DOX1-DISPLAY.
  // Without called modules, %DISPLAY gives a DISPLAY statement and the name JLKXX gives a WRITE to
  // that file.
  const std::vector<Case> cases = {
      {"no display option", "N", "DL1.", "CICS.", 'X', "", "", {}, {}},
      {"IDMS data base and monitor", "Y", "IDMS.", "IDMS.", ' ', "", "%DISPLAY", {}, {}},
      {"IDMS monitor, other data base", "Y", "DL1.", "IDMS.", ' ', "", "%DISPLAY", head,
       {{12, "DISPLAY XX-DISPLAY-ALL."}}},
      {"online IMS", "Y", "DL1.", "IMS.", 'X', "ABXMOD", "", head, {}},
      {"online ISPF", "Y", "DL1.", "ISPF.", 'X', "", "", head, {}},
      {"online CICS", "Y", "DL1.", "CICS.", 'X', "ABXMOD", "", with({"XP725", "VKT9"}), {}},
      {"called modules", "Y", "DL1.", "IMS.", ' ', "ABXMOD", "%DISPLAY", with({"S DOX1-DISPLAY", "VKT9"}), {}},
      {"display statement", "Y", "DL1.", "CICS.", ' ', "", "%DISPLAY", head, {{12, "DISPLAY XX-DISPLAY-ALL."}}},
      {"display file", "Y", "DB2.", "CICS.", ' ', "", "JLKXX",
       with({statement("IF", "JLKXX-OPEN-SW", "NE!1!"), statement("M ", "!1!", "IT"),
             statement("MZ", "JLKXX-COUNT", ""), "VKWAX", "S +1JLKXX-COUNT", "VKT9"}),
       {{12, "WRITE JLKXX-R FROM XX-DISPLAY-ALL"}, {16, "AFTER ADVANCING 1 LINES."}}},
  };
  for (const Case& c : cases) {
    initialRecords();
    events.clear();
    GeneratedSource src(dir, lk());
    // With no table entries the translate-table step adds no event, so the lists show the display
    // routine alone.
    lk().setNum(FRAME_TABLE_COUNT, 0);
    lk().set(JLKXX_CALL_COPY, c.displayH);  // DISPLAY-H-OPTION
    lk().set(DATABASE_OPTION, c.database);
    lk().set(TP_MONITOR_OPTION, c.tp);
    lk().set(TP_PROGRAM_SW, c.online);
    lk().set(JLKXX_PROGRAM, c.calledModules);      // CALLED-MODULES-OPTION
    lk().set(DISPLAY_SET_OPTION, c.displayProgram);  // DISPLAY-PROGRAM-OPTION
    // Filled on purpose: the callback expects this field blank when VKX7 is called, which proves
    // something only if it held a value before.
    lk().set(MEMBER_WORDS, "CICS");
    lk().set(LINE_AREA_CODE, '2');
    std::string open;
    onStandIn = [&](const LoggedCall& call, const GenLinkage& l) {
      // The event for VKWAX is just its name, so the file, the open mode and the sentence end are
      // picked up here, while the call is running.
      if (call.program == "VKWAX")
        open = std::string(trimRight(l.text(BASE_NAME_BLOCK))) + " " + std::string(trimRight(l.text(OPERAND_2))) +
               std::string(l.text(SENTENCE_END));
      if (call.program == "VKX7") {
        EXPECT_TRUE(l.blank(MEMBER_WORDS)) << c.name;
      }
    };
    perform(&VKSGX::translateAndDisplayRoutines);
    EXPECT_EQ(events, c.events) << c.name;
    const auto out = placed(src.lines(lk()));
    EXPECT_EQ(out, c.lines) << c.name;
    if (!out.empty()) {
      // The lines pass the COBOL checker in a program with the display file.
      const std::string path = dir.file("DISPLAY.CBL");
      {
        // The inner block closes the stream, so the whole program is on disk before cobc reads it.
        std::ofstream cbl(path);
        cbl << "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. DISP.\n       ENVIRONMENT DIVISION.\n"
               "       INPUT-OUTPUT SECTION.\n       FILE-CONTROL.\n           SELECT JLKXX ASSIGN TO \"JLKXX.LST\".\n"
               "       DATA DIVISION.\n       FILE SECTION.\n       FD  JLKXX.\n       01  JLKXX-R PIC X(132).\n"
               "       WORKING-STORAGE SECTION.\n       01  XX-DISPLAY-ALL PIC X(132).\n"
               "       PROCEDURE DIVISION.\n";
        // Columns count from 1: text for column 12 gets 11 blanks before it.
        for (const auto& [column, text] : out) cbl << std::string(column - 1, ' ') << text << "\n";
        cbl << "           GOBACK.\n";
      }
      EXPECT_EQ(process::run({"/usr/bin/cobc", "-fsyntax-only", path}), 0) << c.name;
    }
    if (std::string(c.name) == "display file") {
      EXPECT_EQ(open, "JLKXX OUTPUT.");
      // The file form writes in several steps; afterwards the caller's margin must be back and no
      // statement may be left in the queue.
      EXPECT_EQ(lk().ch(LINE_AREA_CODE), '2');
      EXPECT_TRUE(lk().blank(STATEMENT_QUEUE));
    }
  }
}

// The CICS prologue performs B1-ESTABLISH-ADDRESS, so an online CICS
// program gets the section, in every dialect: the translator addresses
// DFHEIBLK and DFHCOMMAREA, the only linkage items of its frame.
TEST_F(DisplayRoutines, AddressRoutineOfAnOnlineCicsProgram) {
  struct Case {
    const char* tp;
    char online;
    const char* dialect;
    std::vector<std::string> events;
    long long returnCode;
  };
  // The last two rows each drop one condition, first the online switch and then the CICS monitor,
  // and either is enough to leave the section out.
  const std::vector<Case> cases = {
      {"CICS.", 'X', "COBOL-II.",
       {"S SCB1-ESTABLISH-ADDRESS", "S **DFHEIBLK AND DFHCOMMAREA ARE ADDRESSED ON ENTRY"}, 0},
      {"CICS.", 'X', "ANS COBOL.",
       {"S SCB1-ESTABLISH-ADDRESS", "S **DFHEIBLK AND DFHCOMMAREA ARE ADDRESSED ON ENTRY"}, 0},
      {"CICS.", ' ', "COBOL-II.", {}, 0},
      {"IMS.", 'X', "COBOL-II.", {}, 0},
  };
  for (const Case& c : cases) {
    initialRecords();
    events.clear();
    lk().set(TP_MONITOR_OPTION, c.tp);
    lk().set(TP_PROGRAM_SW, c.online);
    lk().set(DIALECT_OPTION, c.dialect);
    lk().setNum(RETURN_CODE_OVERRIDE, 0);
    perform(&VKSGX::addressRoutine);
    std::vector<std::string> statements;
    // Keeps just the events that start with "S ", so this test says nothing about other calls the
    // routine makes.
    for (const std::string& e : events)
      if (e.rfind("S ", 0) == 0) statements.push_back(e);
    EXPECT_EQ(statements, c.events) << c.tp << c.online << c.dialect;
    EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), c.returnCode) << c.dialect;
  }
}

class OptionRoutines : public SystemRoutinesTest {};

TEST_F(OptionRoutines, EachSwitchItsRoutinesInOrder) {
  lk().set(JLLXY_RECORD_SW, 'X');  // AC-RECORD-SW
  lk().set(XP143_SW, 'X');
  lk().set(C_CLASS_SW, 'X');
  lk().set(DATE_EDIT_SW, 'X');
  lk().set(XP160_SW, 'X');
  // Seven characters go in, but the later events show NOHLP: as in the translate-table test, five
  // characters survive the XP200 step, which puts the dialect word in this field for its own call.
  lk().set(MEMBER_WORDS, "NOHLPI.");
  std::string wordAtTranslation;
  onStandIn = [&](const LoggedCall& c, const GenLinkage& l) {
    // The empty() test keeps the word of the first VKT9 call, the one that follows XP200; later
    // calls would overwrite it with NOHLP.
    if (c.program == "VKT9" && wordAtTranslation.empty()) wordAtTranslation = trimRight(l.text(MEMBER_WORDS));
  };
  perform(&VKSGX::optionSelectedRoutines);
  EXPECT_EQ(events, (std::vector<std::string>{"XP200/COBVS", "VKT9", "XP732/NOHLP", "XV911/NOHLP", "X8 XC301",
                                              "XP300/NOHLP", "VKT9", "XP301/NOHLP", "VKT9", "XP302/NOHLP", "VKT9",
                                              "XP400/NOHLP", "VKT9"}));
  EXPECT_EQ(wordAtTranslation, "COBVS");

  initialRecords();
  events.clear();
  // Two switches that are not neighbours in the order: their routines must come out without those
  // between them. The member word is blank now, so the events have no part after a slash.
  lk().set(XP143_SW, 'X');
  lk().set(XP160_SW, 'X');
  lk().set(DIALECT_OPTION, "COBOL-II.");
  perform(&VKSGX::optionSelectedRoutines);
  EXPECT_EQ(events, (std::vector<std::string>{"XP732", "XP400", "VKT9"}));

  initialRecords();
  events.clear();
  lk().set(JLLXY_RECORD_SW, 'X');
  lk().set(DIALECT_OPTION, "COBOL-II.");
  perform(&VKSGX::optionSelectedRoutines);
  EXPECT_EQ(events, (std::vector<std::string>{"XP200/COBII", "VKT9"}));

  initialRecords();
  events.clear();
  perform(&VKSGX::optionSelectedRoutines);
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace vrx::test
