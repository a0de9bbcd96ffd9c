// The reports section generator VKS1: the banner and the report browse, the
// control section H-REPORT (first-time block, break test, footings, final,
// heading blocks), and the sections of the report's lines, as the requests
// it hands the statement and model generators, in order. The layout
// decoder, the report-name step and the field-table lookup are stand-ins
// that read the test's own layout records.
#include <cstdlib>
#include <set>

#include "common/design_key.h"
#include "tests/support/generated_lines.h"

namespace vrx::test {
namespace {

using Calls = std::vector<std::string>;

class ReportSection : public GenTest {
 protected:
  ReportSection() {
    loadGeneratorLibraries();
    fresh();
  }
  // Fresh records and design files (for a table of cases).
  void fresh() {
    records.reset();
    loader::resetInstances();
    files = std::make_unique<DesignFiles>(dir);
    reports_ = layout_ = controls_ = 0;
    lk().set(BEGIN_STORAGE_OPTION, 'Y');  // OPTION-7-SW
  }

  void report(std::string_view name) { files->design('M', "PROG", "D2", reports_++, name); }
  // A layout line: type letter in the name, the line code and its
  // LINE-CONTROL in the edit type.
  void line(char type, std::string_view code) { layout("1 ", std::string(1, type) + "LINE", code, ' '); }
  void field(std::string_view name, std::string_view editType = "X010", char code = 'X') {
    layout("B ", name, editType, code);
  }
  void image() { layout("A ", "IMAGE", "", ' '); }
  void layout(std::string_view level, std::string_view name, std::string_view editType, char code) {
    files->design('F', "ABHR1", "X3", layout_++, std::string(level) + padded(name, 30) + padded(editType, 7) + code);
  }
  void control(std::string_view fieldName, std::string_view word) {
    files->design('F', "ABHR1", "H1", controls_++, padded(fieldName, 30) + std::string(word));
  }

  Calls run() {
    files->write(lk());
    setDesignKey(lk(), JLGAB_KEY, 'M', "PROG", "  ", 0);
    CallRecorder recorder;
    recorder.recordStatementWriters();
    recorder.record({"VKX8", "VKT1C", "VKTA", "VKT7", "VKS2", "VKS1A", "VKVXZ", "VKT1A"});
    StandIn vkrhx("VKRHX", [](Params p) {
      GenLinkage l(p);
      std::string name(l.text(JLGAB_TEXT).substr(0, 5));
      l.set(HNAME_PREFIX, name);
      l.set(RNAME_PREFIX, name);
      for (auto [f, letter] : {std::pair{FNAME_PREFIX, 'F'}, {ENAME_PREFIX, 'E'}, {KNAME_PREFIX, 'K'}}) {
        std::string p5 = name;
        p5[2] = letter;
        l.set(f, p5);
      }
      return int16_t{0};
    });
    StandIn vkrfx("VKRFX", [](Params p) {
      GenLinkage l(p);
      const std::string t(l.text(JLGAD_TEXT));
      l.set(ITEM_LEVEL, t.substr(0, 2));
      l.set(FLD_VALUE, t.substr(2, 30));
      l.set(FIELD_CLASS_WORD, t.substr(32, 7));
      l.set(PICTURE_CODE_WORK, t.substr(32, 7) + " ");
      l.set(MESSAGE_FIELD_MARK, t.substr(39, 1));
      return int16_t{0};
    });
    StandIn vkw1srch("VKW1SRCH", [this](Params p) {
      GenLinkage l(p);
      const std::string key(trimRight(l.text(SEARCH_KEY)));
      l.set(SEARCH_RESULT, composite.count(key) ? "  " : "NF");
      return int16_t{0};
    });
    callProgram("VKS1");
    recorded = recorder.calls();
    Calls out;
    for (const RecordedCall& c : recorded) out.push_back(describe(c));
    return out;
  }

  // "<request>" for VKVXY ("<request> [.]" when it ends the sentence, "@q"
  // with a qualifier), "VKX7 <code> <word>", "VKT7 <paragraph>", "VKS1A
  // <field>", other programs by name.
  static std::string describe(const RecordedCall& c) {
    auto t = [](std::string_view s) { return std::string(trimRight(s)); };
    const GenLinkage& l = c.records->linkage();
    if (c.program == "VKVXY") {
      std::string s = isBlank(c.slot1) ? t(l.text(STATEMENT_LINE)) : t(c.templateLine) + " [" + t(c.slot1) + "]";
      if (c.sentenceEnd == ".") s += " (.)";
      if (!isBlank(c.qualifier)) s += " @" + t(c.qualifier);
      return s;
    }
    if (c.program == "VKX7" || c.program == "VKX8")
      return t(c.program + " " + t(c.requestCode) + " " + t(c.word1));
    if (c.program == "VKT7") return "VKT7 " + t(l.text(PARAGRAPH_OPERAND));
    if (c.program == "VKS1A") return "VKS1A " + t(l.text(HOLD_FIELD_MARK));
    return c.program;
  }
  static std::string req(std::string_view first, std::string_view second) {
    return padded(first, 32) + std::string(second);
  }
  // The calls from `from` up to and including `to`.
  static Calls slice(const Calls& calls, std::string_view from, std::string_view to) {
    auto b = std::find(calls.begin(), calls.end(), from);
    if (b == calls.end()) return {};
    auto e = std::find(b, calls.end(), to);
    return Calls(b, e == calls.end() ? e : e + 1);
  }
  static bool has(const Calls& calls, std::string_view call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }

  std::unique_ptr<DesignFiles> files;
  std::set<std::string> composite;  // edit types the field table splits
  std::vector<RecordedCall> recorded;  // the last run's calls
  long long reports_ = 0, layout_ = 0, controls_ = 0;
};

TEST_F(ReportSection, ProgramWithoutReportsGetsNothing) {
  EXPECT_TRUE(run().empty());
}

TEST_F(ReportSection, ControlSectionOfADetailReport) {
  report("ABHR1");
  line('D', "*11");
  image();
  field("AMOUNT", "N007", 'N');
  const Calls calls = run();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0], "VKT1C");
  EXPECT_EQ(calls[1], "VKTA");
  EXPECT_EQ(slice(calls, "SCH-REPORT @ABHR1", "VKX7 XP605"),
            (Calls{"SCH-REPORT @ABHR1", "VKX8 XC130", req("IFFNAME-FIRST-SW", "NE!1!"), req("M !1!", "IT"),
                   req("MZFNAME-PAGE-CTR", "FNAME-LINE-CTR") + " (.)", "NSFNAME-FINAL-SW",
                   req("M ALL !1!", "FNAME-SWITCHES") + " (.)", "ES (.)", "NSFNAME-FINAL-SW", "MSFNAME-FINAL-SW",
                   "XT (.)", "VKX7 XP605"}));
  // The detail line: its paragraph, the numeric field's test and move, the
  // hold field cleared, the line closed, the designer's statements.
  EXPECT_EQ(slice(calls, "PGH-ABHR1-D-01-START", "VKT9"),
            (Calls{"PGH-ABHR1-D-01-START", "INFNAME-AMOUNT", req("M IT", "ABER1"), "EL",
                   req("M FNAME-AMOUNT-X", "ABER1") + " (.)", "ES (.)", "MZFNAME-AMOUNT", "VKS2", "VKT9"}));
  EXPECT_EQ(calls.back(), "VKX7 XP197");
  const GenLinkage& l = lk();
  EXPECT_EQ(l.text(CONTENTS_TITLE), padded("REPORTS", 30));
  EXPECT_EQ(l.text(CONTENTS_KEYWORD), "REPORT  ");
}

// The line id is the driver's line-record name: a "*" line's number among
// the lines of its type, else its code. The class letter of a field (not
// the message-field mark) chooses ZEROS or SPACES for its hold field.
TEST_F(ReportSection, DetailLinesNamedAsTheDriverNamesTheirRecords) {
  report("ABHR1");
  line('D', "*1 ");
  image();
  field("AMOUNT", "9007", ' ');
  line('D', "*1 ");
  image();
  field("TEXT", "X010", ' ');
  line('D', "A1 ");
  image();
  const Calls calls = run();
  for (const char* paragraph : {"PGH-ABHR1-D-01-START", "PGH-ABHR1-D-02-START", "PGH-ABHR1-D-A-START"})
    EXPECT_TRUE(has(calls, paragraph)) << paragraph;
  EXPECT_TRUE(has(calls, "MZFNAME-AMOUNT"));
  EXPECT_TRUE(has(calls, "MSFNAME-TEXT"));
  EXPECT_FALSE(has(calls, "MSFNAME-AMOUNT"));
}

// A line's id is two digits: the 100th detail line of a report is a
// design error, which the run reports; 99 lines are not.
TEST_F(ReportSection, TheHundredthLineOfATypeIsADesignError) {
  for (const int lines : {99, 100}) {
    fresh();
    report("ABHR1");
    for (int n = 0; n < lines; ++n) {
      line('D', "*1 ");
      image();
    }
    GeneratedSource source(dir, lk());
    run();
    const std::vector<std::string> texts = source.texts(lk());
    const bool reported = std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
      return t.find("REPORT ABHR1 HAS MORE THAN 99 LINES OF TYPE D") != std::string::npos;
    });
    EXPECT_EQ(reported, lines == 100) << lines;
    EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE) == 4000, lines == 100) << lines;
  }
}

// A line of fields without constants is printed all the same: VKS2 gets
// a line with an image, for the detail line as for the footing line; a
// line with neither writes only its paragraph end.
TEST_F(ReportSection, LineOfFieldsAloneIsPrinted) {
  report("ABHR1");
  line('D', "*1 ");
  field("CUST-NO", "N006", 'N');
  field("CUST-NAME", "X030", 'X');
  line('D', "*1 ");
  line('F', "F2 ");
  field("TOTAL", "N007", 'N');
  run();
  // VKS2 is recorded, not run, so the count is not set back to "000" after
  // each line: each line's own count is the growth since the line before.
  std::vector<long long> counts;
  long long before = 0;
  for (const RecordedCall& c : recorded) {
    if (c.program != "VKS2") continue;
    const long long now = c.records->linkage().num(LINE_IMAGE_COUNT);
    counts.push_back(now - before);
    before = now;
  }
  // D-01 (two fields), D-02 (empty), the final line (one field).
  EXPECT_EQ(counts, (std::vector<long long>{2, 0, 1}));
}

TEST_F(ReportSection, HeadingFieldOfClassPKeepsItsName) {
  report("ABHR1");
  line('H', "1 1 ");
  image();
  field("TOTAL", "P007", ' ');
  field("TITLE", "X010", ' ');
  const Calls calls = run();
  EXPECT_TRUE(has(calls, "M FNAME-TOTAL                   ABER1")) << "no -H for a P-class field";
  EXPECT_TRUE(has(calls, "M FNAME-TITLE-H                 ABER1"));
}

TEST_F(ReportSection, HeadingBlockByPageFooting) {
  struct Case {
    bool pageFooting;
    const char* footingOption;
    const char* block;
  };
  const Case cases[] = {
      {false, nullptr, "VKX7 XP606"}, {true, nullptr, "VKX7 XP607 NOFOOT"}, {true, "Y", "VKX7 XP607 FOOT"}};
  for (const Case& c : cases) {
    fresh();
    report("ABHR1");
    line('H', "1   ");
    image();
    if (c.pageFooting) {
      line('P', "P1  ");
      image();
    }
    if (c.footingOption) files->design('F', "ABHR1", "FL", 0, c.footingOption);
    const Calls calls = run();
    EXPECT_EQ(slice(calls, "VKX7 XP605", c.block).size(), 2u) << c.block;
    EXPECT_TRUE(has(calls, "SCH-HEAD-ABHR1")) << c.block;
    EXPECT_EQ(has(calls, "SCH-FOOT-PAGE-ABHR1"), c.pageFooting) << c.block;
  }
}

// With a control-footing line and neither heading nor reset, the first-time
// block ends with the filler statement of the dialect.
TEST_F(ReportSection, TallyByDialect) {
  for (const char* dialect : {"COBOL-II.", "ANS COBOL."}) {
    fresh();
    report("ABHR1");
    line('F', "1   ");
    image();
    lk().set(DIALECT_OPTION, dialect);
    const Calls calls = run();
    const std::string tally = std::string(dialect) == "COBOL-II." ? "MZWNAME-TALLY (.)" : "MZTALLY (.)";
    EXPECT_EQ(slice(calls, req("MZFNAME-PAGE-CTR", "FNAME-LINE-CTR"), tally).size(), 2u) << dialect;
  }
}

TEST_F(ReportSection, ControlLevelsOneAndThree) {
  report("ABHR1");
  control("FIELD-A", "L1");
  control("FIELD-B", "L3");
  control("FIELD-N", "");      // no control word: ignored
  control("FIELD-C", "LX");    // no level digit: no level switch
  line('D', "D1 ");
  image();
  for (const char* name : {"FIELD-A", "FIELD-B", "FIELD-N", "FIELD-C"}) field(name);  // a break holds a line's field
  const Calls calls = run();
  EXPECT_TRUE(has(calls, req("M FNAME-FIELD-A", "FNAME-FIELD-A-L1")));
  EXPECT_TRUE(has(calls, req("M FNAME-FIELD-C", "FNAME-FIELD-C-LX")));
  EXPECT_FALSE(has(calls, "M FNAME-FIELD-N"));
  EXPECT_EQ(slice(calls, "NSFNAME-FINAL-SW", "ES (.)"),
            (Calls{"NSFNAME-FINAL-SW", req("M ALL !1!", "FNAME-SWITCHES"), "EL", req("IFFNAME-L1", "NEFNAME-L1-CTL"),
                   req("M ALL !1!", "FNAME-L1-L8"), "EL", req("IFFNAME-L3", "NEFNAME-L3-CTL"),
                   req("M ALL !1!", "FNAME-L3-L8") + " (.)", "ES (.)"}));
  EXPECT_EQ(slice(calls, "NSFNAME-L3-SW", req("M FNAME-L1", "FNAME-L1-CTL") + " (.)"),
            (Calls{"NSFNAME-L3-SW", "DOH-ABHR1-L3", "MSFNAME-L3-SW", req("M FNAME-L3", "FNAME-L3-CTL") + " (.)",
                   "NSFNAME-L1-SW", "DOH-ABHR1-L1", "MSFNAME-L1-SW", req("M FNAME-L1", "FNAME-L1-CTL") + " (.)"}));
  // Footing sections for levels 3 and 1 only, highest first.
  Calls sections;
  for (const std::string& c : calls)
    if (c.starts_with("SCH-ABHR1-L")) sections.push_back(c);
  EXPECT_EQ(sections, (Calls{"SCH-ABHR1-L3", "SCH-ABHR1-L1"}));
  EXPECT_EQ(lk().text(LEVEL_WORD).substr(1), "3");  // LEVEL-DIGIT holds the highest level
}

TEST_F(ReportSection, AlignmentPerformedOnceWithoutCount) {
  report("ABHR1");
  line('A', "*1 ");
  image();
  line('D', "D1 ");
  image();
  const Calls calls = run();
  EXPECT_TRUE(has(calls, "DOH-ALIGN-ABHR1"));
  EXPECT_TRUE(has(calls, "SCH-ALIGN-ABHR1"));
  EXPECT_TRUE(has(calls, "PGH-ABHR1-A-01-START"));
}

TEST_F(ReportSection, HeadingLineFieldsTakeTheLineSuffix) {
  report("ABHR1");
  line('H', "1 1 ");
  image();
  field("TITLE", "X020");
  field("RUN-DATE", "DATE6");
  field("PAGE-CTR", "N004", 'N');
  composite.insert("DATE6");
  line('D', "D1 ");
  image();
  const Calls calls = run();
  EXPECT_EQ(slice(calls, "SCH-HEAD-ABHR1", "VKT9"),
            (Calls{"SCH-HEAD-ABHR1", "MZFNAME-LINE-CTR", "+1FNAME-PAGE-CTR", "PGH-ABHR1-H-1-START",
                   req("M FNAME-TITLE-H", "ABER1"), "VKS1A RUN-DATE-H", req("M FNAME-PAGE-CTR", "ABER1"), "VKS2",
                   "M1FNAME-CNT-SPACES-CTL", "DOH-SPACE @ABHR1", "VKT9"}));
  // A field of a heading line: the reset section moves it to its copy.
  EXPECT_EQ(slice(calls, "SCH-RESET-ABHR1", "VKT9"),
            (Calls{"SCH-RESET-ABHR1", req("M FNAME-TITLE", "FNAME-TITLE-H"), req("M FNAME-RUN-DATE", "FNAME-RUN-DATE-H"),
                   "VKT9"}));
  EXPECT_TRUE(has(calls, "DOH-RESET-ABHR1"));
  // The control section's PERFORM before the detail line's paragraph header
  // ends its sentence.
  EXPECT_TRUE(has(calls, "DOH-RESET-ABHR1 (.)"));
}

TEST_F(ReportSection, FootingLinesOfTheirLevel) {
  report("ABHR1");
  control("BRANCH", "L1");
  line('D', "D1 ");
  image();
  field("BRANCH");
  line('F', "11 ");
  image();
  field("COUNT", "N005", 'N');
  line('F', "*1 ");
  image();
  line('F', "F1 ");
  image();
  field("TOTAL", "N007", 'N');
  const Calls calls = run();
  EXPECT_EQ(slice(calls, "SCH-ABHR1-L1", "VKT9"),
            (Calls{"SCH-ABHR1-L1", "VKT7 H-ABHR1-F-001-START", req("M FNAME-COUNT-F", "ABER1"), "MZFNAME-COUNT-F",
                   "VKS2", "VKT7 H-ABHR1-F-002-START", "VKS2", "VKT9"}));
  EXPECT_EQ(slice(calls, "SCH-ABHR1-FINAL", "VKT9"),
            (Calls{"SCH-ABHR1-FINAL", "VKT7 H-ABHR1-F-003-START", req("M FNAME-TOTAL-F", "ABER1"),
                   "MZFNAME-TOTAL-F", "VKS2", "VKT9"}));
  EXPECT_TRUE(has(calls, "DOH-ABHR1-FINAL"));
}

TEST_F(ReportSection, NameRegistersInNameMode) {
  report("ABHR1");
  files->design('F', "ABHR1", "LN", 0, "YES");
  control("NAME", "L1");
  line('D', "D1 ");
  image();
  field("NAME", "X020");
  const Calls calls = run();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), req("M A@@@@@", "B@@@@@")), 2);
  EXPECT_TRUE(has(calls, "MSA@@@@@"));
}

// The name mode is the report's own: the program's naming switch (the same
// byte) is what it was once the reports are written, whether a report set
// it or left it blank.
TEST_F(ReportSection, NameModeEndsWithTheReports) {
  for (const char program : {' ', 'X'}) {
    fresh();
    report("ABHR1");
    files->design('F', "ABHR1", "LN", 0, program == ' ' ? "YES" : "NO");
    line('D', "D1 ");
    image();
    field("NAME", "X020");
    lk().set(W_QUALIFY_OFF_SW, program);
    const Calls calls = run();
    EXPECT_EQ(has(calls, req("M A@@@@@", "B@@@@@")), program == ' ') << program;
    EXPECT_EQ(lk().ch(W_QUALIFY_OFF_SW), program) << program;
  }
}

// The special print forms of the two form sites: the report's C1 and I4
// design values, or their marks when the report has none.
TEST_F(ReportSection, SpecialFormsAtTheirSites) {
  struct Case {
    const char* site;
    bool values;
    const char* block;
    const char* misc1;
    const char* misc2;
  };
  const Case cases[] = {{"FORMSITE1", true, "VKX7 XP591", "FRM01", "FORM NAME"},
                        {"FORMSITE1", false, "VKX7 XP591", "???  ", "????"},
                        {"FORMSITE2", false, "VKX7 XP592", "???? ", nullptr}};
  setenv("VRX_SITE_SPECIAL_FORM_1", "FORMSITE1", 1);
  setenv("VRX_SITE_SPECIAL_FORM_2", "FORMSITE2", 1);
  for (const Case& c : cases) {
    fresh();
    report("ABHR1");
    line('H', "1   ");
    image();
    if (c.values) {
      files->design('F', "ABHR1", "C1", 0, "FRM01");
      files->design('F', "ABHR1", "I4", 0, "FORM NAME");
    }
    lk().set(SITE_OPTION, c.site);
    const Calls calls = run();
    EXPECT_TRUE(has(calls, c.block)) << c.site;
    EXPECT_EQ(lk().text(MISC1_VALUE), c.misc1) << c.site;  // XV-WORD
    if (c.misc2) {
      EXPECT_EQ(lk().text(MISC2_VALUE), padded(c.misc2, 30)) << c.site;
    }
    // The heading section counts the form's pages at the first site only.
    EXPECT_EQ(has(calls, req("IFFNAME-SPR-SPECIAL-FORM-NO", "NE!\?\?\?\?!")), c.block == std::string("VKX7 XP591"));
  }
  unsetenv("VRX_SITE_SPECIAL_FORM_1");
  unsetenv("VRX_SITE_SPECIAL_FORM_2");
}

TEST_F(ReportSection, PageFootingSection) {
  report("ABHR1");
  line('P', "*1  ");
  image();
  const Calls calls = run();
  EXPECT_EQ(slice(calls, "SCH-FOOT-PAGE-ABHR1", "VKT9"),
            (Calls{"SCH-FOOT-PAGE-ABHR1", req("IFFNAME-LINE-CTR", "LTFNAME-PAGE-SIZE"),
                   req("M FNAME-PAGE-SIZE", "FNAME-CNT-SPACES-CTL"), req("- FNAME-LINE-CTR", "FNAME-CNT-SPACES-CTL"),
                   "DOH-SPACE-ABHR1 (.)", "ES (.)", "PGH-ABHR1-P-01-START", "VKS2", "VKT9"}));
  EXPECT_TRUE(has(calls, "DOH-FOOT-PAGE-ABHR1"));
}

}  // namespace
}  // namespace vrx::test
