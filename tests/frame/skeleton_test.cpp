// VKRCX: its main line and return code, its shared steps (statement-queue
// flush, sentence end, data-name measure, FILLER items) and the procedure
// division header.
#include <cstdlib>

#include "frame/skeleton/vkrcx.h"
#include "tests/frame/frame_fixture.h"

namespace vrx::test {
namespace {

class Skeleton : public FrameTest {
 protected:
  VKRCX& vkrcx() { return program<VKRCX>("VKRCX"); }
  // The step runs inside the program's own perform on the records' parameters, so what a test sets
  // through lk() is what the step reads, and its results can be read there afterwards.
  void perform(void (VKRCX::*step)()) {
    VKRCX& p = vkrcx();
    p.perform(records.params(), [&p, step] { (p.*step)(); });
  }
};

TEST_F(Skeleton, MainLineOrderReturnCodeAndTpContextWord) {
  CallLog log;
  log.standIn({"VKIO", "VKT1A", "VKT1B", "VKT1C", "VKT1D", "VKTA", "VKRK4", "VKRK5", "VKRK5A", "VKRKX", "VKRJX",
               "VKWXX", "VKX4", "VKX6", "VKX7", "VKX8", "VKX9", "VKT4", "VKT4A", "VKT4B", "VKT5", "VKU8", "VKVXY",
               "VKRFX", "VKR9D", "VKT9", "VKRCX3", "VKRCX4"});
  // Every read finds nothing.
  log.onCall = [](const LoggedCall& c, const GenLinkage& l) {
    if (c.function == "G9X" || c.function == "GJLGAD") l.set(JLGAD_FOUND_SW, 'X');
    if (c.function == "G5X" || c.function == "GJLGAB") l.set(JLGAB_FOUND_SW, 'X');
    if (c.function == "GJLGUX") l.set(JLGUX_FOUND_SW, 'X');
  };
  // Filled beforehand so that the blank found after the run proves that the main line clears the
  // word.
  lk().set(FILE_TP_WORD, "CI..");
  lk().set(BEGIN_STORAGE_OPTION, "Y");
  // The count of calls of a first run, so that a second can make its last
  // call return something else.
  log.returnCode = [](int) { return int16_t{3}; };
  EXPECT_EQ(callProgram("VKRCX"), 3);
  EXPECT_TRUE(lk().blank(FILE_TP_WORD));
  const std::vector<LoggedCall> first = log.calls;
  // An empty log has to stop the test here, because first.back() further down needs at least one
  // call.
  ASSERT_FALSE(first.empty());
  // The sections in their order: general areas, work areas, the display
  // areas of the TP-monitor control, the end-of-storage marker, the
  // procedures banner and header, and the hand-over to VKT9 last.
  auto at = [&first](std::size_t from, const LoggedCall& c) {
    // Looks for the call from a given place onwards and passes over others in between, so the test
    // fixes the order of the listed calls but not their neighbours. A result of first.size() means
    // not found.
    for (std::size_t n = from; n < first.size(); ++n)
      if (first[n] == c) return n;
    return first.size();
  };
  // This first result needs no check of its own: if VKTA is missing, n is first.size(), the next
  // search starts beyond the end and also returns first.size(), and the ASSERT_LT in the loop
  // fails.
  std::size_t n = at(0, {"VKTA", ""});
  for (const LoggedCall& c : std::vector<LoggedCall>{{"VKX9", ""}, {"VKT4", ""}, {"VKX8", ""}, {"VKT4A", ""},
                                                      {"VKIO", "GJLGUX"}, {"VKT4A", ""}, {"VKTA", ""},
                                                      {"VKIO", "PJLGAZ"}, {"VKVXY", ""}, {"VKT9", ""}}) {
    // Starting one past the last find makes a repeated entry, such as VKT4A, match two separate
    // calls.
    n = at(n + 1, c);
    ASSERT_LT(n, first.size()) << "missing or out of order: " << c;
  }
  EXPECT_EQ(first.back(), (LoggedCall{"VKT9", ""}));

  // The first run has changed the records. They are set up again with the same storage option so
  // that the second run makes the same number of calls and its last one is number `count`.
  initialRecords();
  lk().set(BEGIN_STORAGE_OPTION, "Y");
  log.calls.clear();
  const int count = static_cast<int>(first.size());
  // Calls are numbered from 1, so with k == count only the last call returns 7.
  log.returnCode = [count](int k) { return int16_t(k == count ? 7 : 3); };
  EXPECT_EQ(callProgram("VKRCX"), 7) << "the last call's return code";
  log.calls.clear();
  // Now the first call alone returns 7 and the later ones 3. The result must be 3, which shows
  // that the program returns its last call's code and not the highest one.
  log.returnCode = [](int k) { return int16_t(k == 1 ? 7 : 3); };
  initialRecords();
  EXPECT_EQ(callProgram("VKRCX"), 3);
}

TEST_F(Skeleton, FillerItemsOfAtMost999) {
  struct Case {
    const char* length;
    std::vector<std::string> pictures;
  };
  // 2500 is split into 999 + 999 + 502, and 1998 into two full items with no empty third. A blank,
  // zero or non-numeric length gives no item at all.
  const Case cases[] = {{"2500", {"X999", "X999", "X502"}},
                        {"0999", {"X999"}},
                        {"1000", {"X999", "X001"}},
                        {"1998", {"X999", "X999"}},
                        {"0001", {"X001"}},
                        {"    ", {}},
                        {"0000", {}},
                        {"12A4", {}}};
  for (const Case& c : cases) {
    std::vector<std::string> pictures;
    StandIn vkt5("VKT5", [&pictures](Params p) {
      GenLinkage l(p);
      pictures.emplace_back(trimRight(l.text(FIELD_CLASS_WORD)));
      // Checked at each call, so the level and name must still be in place for the second and
      // third items.
      EXPECT_EQ(l.text(ITEM_LEVEL_NAME), padded("10FILLER", 32));
      return int16_t{0};
    });
    lk().set(ITEM_LEVEL_NAME, "10FILLER");
    // The class word goes in as "X" and reaches VKT5 with three digits behind it, as in X502.
    lk().set(FIELD_CLASS_WORD, "X");
    lk().set(ZERO_FILL_FIELD, c.length);
    perform(&VKRCX::fillerItems);
    EXPECT_EQ(pictures, c.pictures) << c.length;
  }
}

TEST_F(Skeleton, DataNameLengthAndDomainClass) {
  struct Case {
    const char* name;
    const char* picture;
    const char* length;
    char domain;
  };
  static const std::string kLongName(30, 'N');
  // The length comes back as two digits: "IO-PCB-AREA" has 11 characters, an empty name gives "00"
  // and the longest one here "30". The domain switch is set only when the picture is a whole class
  // word, so SSN sets it and SSNX does not.
  const Case cases[] = {{"IO-PCB-AREA", "X001", "11", ' '},
                        {"", "900300", "00", ' '},
                        {kLongName.c_str(), "SSN", "30", 'X'},
                        {"A", "COUNTRY", "01", 'X'},
                        {"A", "ZIP", "01", 'X'},
                        {"A", "B00800", "01", ' '},
                        {"A", "SSNX", "01", ' '},  // no class: S is a plain picture letter
                        {"A", "", "01", ' '}};
  for (const Case& c : cases) {
    lk().set(FLD_VALUE, c.name);
    lk().set(FIELD_CLASS_WORD, c.picture);
    // A value that no case expects, so the step must write the switch even where the answer is a
    // blank.
    lk().set(DOMAIN_FIELD_SW, '?');
    perform(&VKRCX::measureDataName);
    EXPECT_EQ(lk().text(FIELD_NAME_LENGTH), c.length) << c.name;
    EXPECT_EQ(lk().ch(DOMAIN_FIELD_SW), c.domain) << c.picture;
  }
}

TEST_F(Skeleton, QueueFlushAndSentenceEnd) {
  CallLog log;
  log.standIn({"VKVXY", "VKT1A"});
  std::vector<std::string> statements, ends;
  log.onCall = [&](const LoggedCall& c, const GenLinkage& l) {
    // VKT1A is logged too but carries no statement, so only the VKVXY calls are collected.
    if (c.program != "VKVXY") return;
    statements.emplace_back(trimRight(l.text(STATEMENT_LINE)));
    ends.emplace_back(l.text(SENTENCE_END));
  };
  // An empty flush calls nothing.
  perform(&VKRCX::flushStatementQueue);
  EXPECT_TRUE(log.calls.empty());

  lk().set(QUEUE_COMMENT_SW, 'X');
  // Queue entries are 66 characters wide. The third one is blank and ends the flush, so the fourth
  // is never sent, yet it is cleared with the rest of the queue.
  lk().set(STATEMENT_QUEUE, padded("DOABXPR-PARA", 66) + padded("M ABWPR-A ABWPR-B", 66) +
                                std::string(66, ' ') + padded("M NEVER-SENT", 66));
  perform(&VKRCX::flushStatementQueue);
  // The comment switch brings a single VKT1A call ahead of the two statements.
  EXPECT_EQ(log.calls, (std::vector<LoggedCall>{{"VKT1A", ""}, {"VKVXY", ""}, {"VKVXY", ""}}));
  EXPECT_EQ(statements, (std::vector<std::string>{"DOABXPR-PARA", "M ABWPR-A ABWPR-B"}));
  EXPECT_TRUE(lk().blank(QUEUE_COMMENT_SW));
  EXPECT_TRUE(lk().blank(STATEMENT_QUEUE));

  std::string full;
  // Ten filled entries leave no blank one to stop at, so the flush has to end by count after the
  // tenth.
  for (int n = 1; n <= 10; ++n) full += padded("DS" + std::to_string(n), 66);
  lk().set(STATEMENT_QUEUE, full);
  statements.clear();
  perform(&VKRCX::flushStatementQueue);
  EXPECT_EQ(statements.size(), 10u);

  log.calls.clear();
  statements.clear();
  ends.clear();
  // The sentence end starts blank, so the period seen with both statements, the waiting one and
  // the "ES" after it, comes from the step.
  lk().set(SENTENCE_END, ' ');
  lk().set(STATEMENT_LINE, "DOABXPR-PARA");
  perform(&VKRCX::endSentence);
  EXPECT_EQ(statements, (std::vector<std::string>{"DOABXPR-PARA", "ES"}));
  EXPECT_EQ(ends, (std::vector<std::string>{".", "."}));
}

// The procedure header lines: (column, text) after the banner.
class ProcedureHeader : public Skeleton {
 protected:
  // With VKT1C and VKTA replaced, nothing they would write gets into the source that header()
  // reads.
  ProcedureHeader() { log.standIn({"VKT1C", "VKTA"}); }
  std::vector<std::pair<std::size_t, std::string>> header(GeneratedSource& src) {
    std::vector<std::pair<std::size_t, std::string>> out;
    // The text loses its leading spaces, so the column is kept beside it: 8 for a header or ENTRY
    // line, 16 for a name in the list.
    for (const SourceLine& l : src.lines(lk()))
      out.emplace_back(l.firstColumn(), std::string(trimLeft(l.text())));
    return out;
  }
  CallLog log;
};

TEST_F(ProcedureHeader, HeaderLinesByMonitorAndProgramType) {
  struct Case {
    const char* name;
    const char* tp;
    char online;
    const char* programType;
    std::vector<std::pair<std::size_t, std::string>> lines;
  };
  // In the ISPF and display cases the last name carries the period, while the IMS list ends with a
  // period on a line of its own.
  const Case cases[] = {
      {"batch", "CICS.", ' ', "", {{8, "PROCEDURE DIVISION."}}},
      {"online ISPF",
       "ISPF.",
       'X',
       "",
       {{8, "PROCEDURE DIVISION USING"},
        {16, "DFHCOMMAREA"},
        {16, "ABWPR-ISPF-PASSED-KEY"},
        {16, "ABWPR-ISPF-PASSED-CNAME"},
        {16, "ABWPR-ISPF-PASSED-CPOS"},
        {16, "ABWPR-ISPF-PASSED-SCREEN"},
        {16, "ABWPR-ISPF-TS-QUEUE."}}},
      {"display program",
       "CICS.",
       ' ',
       "JLKXX",
       {{8, "PROCEDURE DIVISION USING"}, {16, "XX-DISPLAY-LINK"}, {16, "XX-DISPLAY-SW."}}},
      // Without PCB records the IO-PCB entry stands alone; the list ends
      // its sentence.
      {"online IMS",
       "IMS.",
       'X',
       "",
       {{8, "PROCEDURE DIVISION."}, {8, "ENTRY 'DLITCBL' USING"}, {16, "IO-PCB-AREA"}, {16, "."}}},
  };
  design.write(lk());
  for (const Case& c : cases) {
    // Each case starts from initial records so that no option carries over from the one before.
    // The fields must therefore be set after this call.
    initialRecords();
    design.write(lk());
    GeneratedSource src(dir, lk());
    lk().set(SYSTEM_OPTION, "OS.");
    lk().set(DATABASE_OPTION, "DL1.");
    lk().set(TP_MONITOR_OPTION, c.tp);
    lk().set(TP_PROGRAM_SW, c.online);
    lk().set(DISPLAY_SET_NAME, c.programType);
    // Starts as 'D' so that the 'P' checked below can only come from the step.
    lk().set(DIVISION_SW, 'D');
    perform(&VKRCX::procedureDivisionHeader);
    EXPECT_EQ(header(src), c.lines) << c.name;
    EXPECT_EQ(lk().ch(DIVISION_SW), 'P') << c.name;
  }
}

// The high-level interface takes no ENTRY line: an IO-PCB entry makes the
// header a USING header; a list with nothing to name leaves the header
// alone, with no period of its own after it.
TEST_F(ProcedureHeader, HighLevelInterfaceHeaders) {
  struct Case {
    const char* name;
    const char* database;  // as the last access left it
    const char* option;    // the program's own option
    char online;
    bool pcbOption;
    std::vector<std::pair<std::size_t, std::string>> lines;
  };
  // In the second case the last access left "DB2.", but the program's own option still begins with
  // HLPI, and the header must follow that one. The batch case keeps the plain header although the
  // PCB record is in the design.
  const Case cases[] = {
      {"message program, no PCB option", "HLPI.", "HLPI.", 'X', false,
       {{8, "PROCEDURE DIVISION USING"}, {16, "IO-PCB-AREA"}, {16, "."}}},
      {"online beside DB2, a PCB option", "DB2.", "HLPIDB2.", 'X', true,
       {{8, "PROCEDURE DIVISION USING"}, {16, "IO-PCB-AREA"}, {16, "ABJPA-PCB"}, {16, "."}}},
      {"batch, a PCB option", "HLPI.", "HLPI.", ' ', true, {{8, "PROCEDURE DIVISION."}}},
  };
  bool pcbRecord = false;  // the cases without the option come first
  for (const Case& c : cases) {
    initialRecords();
    // The design keeps its records from case to case, so the PCB record is added only once and the
    // batch case uses the same one.
    if (c.pcbOption && !pcbRecord) design.design('M', "ABXPR", "R8", 0, "ABGPA-PCB");
    pcbRecord = pcbRecord || c.pcbOption;
    design.write(lk());
    GeneratedSource src(dir, lk());
    lk().set(SYSTEM_OPTION, "OS.");
    lk().set(DATABASE_OPTION, c.database);
    lk().set(DATABASE_OPTION_COPY, c.option);
    lk().set(TP_MONITOR_OPTION, "IMS.");
    lk().set(TP_PROGRAM_SW, c.online);
    lk().set(IMS_MESSAGE_SW, c.pcbOption ? ' ' : 'X');
    lk().set(DIVISION_SW, 'D');
    perform(&VKRCX::procedureDivisionHeader);
    EXPECT_EQ(header(src), c.lines) << c.name;
  }
}

TEST_F(ProcedureHeader, PassedAreaOfTheS1Option) {
  // The area name fills the first 32 columns of record 0 and the entry name follows it. Record 1
  // names only a further area, which joins the same list.
  design.design('M', "ABXPR", "S1", 0, padded("ABWPR-PASSED-AREA", 32) + "ABXENTRY")
      .design('M', "ABXPR", "S1", 1, "ABWPR-SECOND-AREA");
  design.write(lk());
  lk().set(TP_MONITOR_OPTION, "CICS.");
  lk().set(DATABASE_OPTION, "VSAM.");
  perform(&VKRCX::procedureDivisionHeader);
  const std::vector<std::pair<std::size_t, std::string>> expected = {{8, "PROCEDURE DIVISION."},
                                                                     {8, "ENTRY 'ABXENTRY' USING"},
                                                                     {16, "ABWPR-PASSED-AREA"},
                                                                     {16, "ABWPR-SECOND-AREA"},
                                                                     {16, "."}};
  EXPECT_EQ(header(source), expected);
  EXPECT_EQ(lk().ch(DISPLAY_SET_SW), 'X');  // USING-LIST-SW

  // A scratchpad program of the second site takes no S1 option.
  initialRecords();
  design.write(lk());
  GeneratedSource src(dir, lk());
  // The setting and SITE_OPTION get the same text, which makes this the second site. The fixture
  // does not clean the environment, so the variable is unset right after the step.
  setenv("VRX_SITE_VALUE_2", "SCRATCH SITE", 1);
  lk().set(SITE_OPTION, "SCRATCH SITE");
  lk().set(PROGRAM_STYLE, "SCRATCHPAD");
  lk().set(TP_MONITOR_OPTION, "CICS.");
  lk().set(DATABASE_OPTION, "VSAM.");
  perform(&VKRCX::procedureDivisionHeader);
  unsetenv("VRX_SITE_VALUE_2");
  // The S1 records are still in the design, so the plain header shows that they were passed over.
  EXPECT_EQ(header(src), (std::vector<std::pair<std::size_t, std::string>>{{8, "PROCEDURE DIVISION."}}));
}

}  // namespace
}  // namespace vrx::test
