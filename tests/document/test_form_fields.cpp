// The captioned fields of the documentation forms: caption and first line,
// further lines, defaults and prompts by the trim and prompting options,
// sub-headings, index entries of field lines, and the values that print
// converted (data types, action stamps, DB2 names, referenced titles,
// file lists).
#include <functional>

#include "platform/files/files.h"
#include "platform/loader/loader.h"
#include "tests/document/list_fixture.h"

namespace vrx::document::test {
namespace {

// One form field as a test asks for it. The switches are passed on even when blank, so a setting
// from an earlier field does not carry over; an empty subheading is not passed on.
struct Field {
  std::string caption, defaultValue{}, prompt{}, subheading{};
  char xref = ' ', contents = ' ', skipBlank = ' ';
};

struct FormRun : Vrxac {
  std::function<void(FormRun&)> hook;
  std::vector<std::string> entries;  // JLJAG when the hook ends
  // Runs the hook between two printed markers, so printed() can cut the hook's lines out of the
  // whole listing. JLJAG gets request 'C' before it is read back from its path; if it is not open,
  // entries stays empty.
  void billingChapter() override {
    printArea("*BEGIN*");
    if (hook) hook(*this);
    printArea("*END*");
    if (jljag.openSwitch == '1') {
      jljag.request = 'C';
      writeWorkOutput(jljag);
      for (const auto& e : files::readLines(workPath("JLJAG"))) entries.push_back(std::string(trimRight(e)));
    }
  }
  void field(char kind, std::string_view name, std::string_view code, const Field& f) {
    jljad.setKey(kind, name, code);
    formFieldCaption = f.caption;
    formFieldDefault = f.defaultValue;
    formFieldPrompt = f.prompt;
    // Assigned only when given: a sub-heading still waiting from a field that printed nothing must
    // survive the next call, as ASubheadingOpensASingleSpacedGroup relies on.
    if (!f.subheading.empty()) formSubheading = f.subheading;
    fieldXrefSwitch = f.xref;
    fieldContentsSwitch = f.contents;
    skipBlankLinesSwitch = f.skipBlank;
    printFormField();
  }
};

// Indexes count from 0, so the trim option sits in column 49 of the 80-column card and the
// prompting option in column 51.
std::string card(char trim = '0', char prompting = '0') {
  std::string c(80, ' ');
  c.replace(0, 8, "$LIBRARY");
  c[48] = trim;
  c[50] = prompting;
  return c;
}

// The expected form line: caption from column 1, value from column 25, trailing blanks cut. An
// empty caption gives a further line, 24 blanks and then the value.
std::string line(std::string_view caption, std::string_view value) {
  return std::string(trimRight(Cols{}.at(1, caption).at(25, value).text));
}

class FormFields : public ListFixture {
 protected:
  // Sorts the records first, so tests may add them in any order, then keeps the lines between the
  // markers. Should *END* be missing, find() gives end() and the lines are kept to the last one.
  std::vector<std::string> printed(FormRun& p) {
    std::sort(design.begin(), design.end());
    run(&p);
    auto lines = after("*BEGIN*");
    lines.resize(std::find(lines.begin(), lines.end(), "*END*") - lines.begin());
    return lines;
  }
  void add(char kind, std::string_view name, std::string_view code, std::vector<std::string> texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
      design.push_back(designRecord(kind, name, code, static_cast<int>(i), texts[i]));
  }
};

// One field with a prompt and no default, one with a default and no prompt: the trim test can tell
// a field that prints its default from one that has nothing to print.
const Field kUsers{"USERS NAME  --------<C1>", "", "____________________(INSTALLATION STANDARD NAME)"};
const Field kMachine{"   MACHINE  --------<U2>", "IBM3081."};

TEST_F(FormFields, AFieldWithoutRecordsByTrimOption) {
  for (char trim : {'0', '1', '2', '3', '4', '5', '6', '7'}) {
    loader::resetInstances();
    design.clear();
    addOverhead();
    cards = {card(trim)};
    FormRun p;
    p.hook = [](FormRun& r) {
      r.field('M', "PROG1", "U2", kMachine);
      r.field('M', "PROG1", "C1", kUsers);
    };
    auto lines = printed(p);
    std::erase(lines, "");
    std::vector<std::string> expected;
    // Odd options print dashes in place of the code in angle brackets. Options 2, 3 and 6 drop
    // both fields; 7 drops only the one without a default. So 7 leaves the machine line alone,
    // with dashes, and 6 leaves nothing.
    const bool hideCodes = trim == '1' || trim == '3' || trim == '5' || trim == '7';
    if (trim != '2' && trim != '3' && trim != '6')
      expected.push_back(line(hideCodes ? "   MACHINE  ------------" : kMachine.caption, "IBM3081."));
    if (trim != '2' && trim != '3' && trim != '6' && trim != '7')
      expected.push_back(line(hideCodes ? "USERS NAME  ------------" : kUsers.caption, ""));
    EXPECT_EQ(lines, expected) << trim;
  }
}

TEST_F(FormFields, PromptsShowInAPromptedManualAndForImsTransactionFields) {
  struct Case {
    char prompting;
    std::string monitor;
    std::vector<std::string> expected;
  };
  const std::string prompt = kUsers.prompt;
  // Prompting 1 shows both prompts. With prompting 0 they stay hidden, except that the IMS monitor
  // brings out the one for OP, while C1 stays blank.
  const Case cases[] = {
      {'1',
       "CICS.",
       {line(kUsers.caption, prompt), line("OPTIONS  -----------<OP>", "(OPTION PROMPT)"),
        line("NEXT  --------------<C2>", "")}},
      {'0',
       "CICS.",
       {line(kUsers.caption, ""), line("OPTIONS  -----------<OP>", ""),
        line("NEXT  --------------<C2>", "")}},
      {'0',
       "IMS.",
       {line(kUsers.caption, ""), line("OPTIONS  -----------<OP>", "(OPTION PROMPT)"),
        line("NEXT  --------------<C2>", "")}},
  };
  for (const auto& c : cases) {
    loader::resetInstances();
    cards = {card('0', c.prompting)};
    FormRun p;
    p.hook = [&](FormRun& r) {
      r.tpMonitor = c.monitor;
      r.field('M', "PROG1", "C1", kUsers);
      r.field('M', "PROG1", "OP", {"OPTIONS  -----------<OP>", "", "(OPTION PROMPT)"});
      // no prompt of its own: the one moved away is not shown again
      r.jljad.setKey('M', "PROG1", "C2");
      // Set by hand because field() would blank formFieldPrompt itself. Here the prompt is
      // whatever the OP field left behind, so a blank value shows that printFormField() cleared
      // it.
      r.formFieldCaption = "NEXT  --------------<C2>";
      r.printFormField();
    };
    auto lines = printed(p);
    std::erase(lines, "");
    EXPECT_EQ(lines, c.expected) << c.prompting << c.monitor;
  }
}

TEST_F(FormFields, FirstAndFurtherLinesUntilTheKindEnds) {
  add('M', "PROG1", "C1", {"PAYROLL1", "SECOND LINE"});
  // the skip switch leaves out lines whose first two columns are blank
  add('M', "PROG1", "T1", {"000 EMPTY FIRST LINE", "FURTHER LINE", "  SKIPPED", "AFTER A SKIPPED ONE"});
  add('M', "PROG2", "T1", {"040 01/02/93 AB"});  // same kind, another object: the field goes on
  // Sorted, PROG2's T1 record comes straight after PROG1's, so the author field runs on into it;
  // this record's other code ends the field, and COBOL is not among the expected lines.
  add('M', "PROG2", "U3", {"COBOL"});
  cards = {card()};
  FormRun p;
  std::string firstText;
  p.hook = [&](FormRun& r) {
    r.field('M', "PROG1", "C1", kUsers);
    // Taken before the next field can overwrite it: formFieldFirstText holds the first line alone,
    // filled with blanks to 60.
    firstText = r.formFieldFirstText.str();
    r.field('M', "PROG1", "T1", {"AUTHOR  ------------<T1>", "", "", "", ' ', ' ', 'X'});
  };
  const auto lines = printed(p);
  // the first time line is an empty template: not printed, and the next
  // printed line keeps the double spacing
  EXPECT_EQ(lines, (std::vector<std::string>{"", line(kUsers.caption, "PAYROLL1"), line("", "SECOND LINE"),
                                             "", line("", "FURTHER LINE"), line("", "AFTER A SKIPPED ONE"),
                                             line("", "040 01/02/93 AB")}));
  EXPECT_EQ(firstText, padded("PAYROLL1", 60));
}

TEST_F(FormFields, ASubheadingOpensASingleSpacedGroup) {
  add('M', "PROG1", "U2", {"IBM370"});
  add('M', "PROG1", "U3", {"COBOL II"});
  add('M', "PROG1", "U4", {"MVS"});
  add('M', "PROG1", "U5", {"AFTER"});
  cards = {card('2')};  // fields without a value are left out
  FormRun p;
  p.hook = [](FormRun& r) {
    // U1 has no record and trim option 2 leaves it out, but its sub-heading waits and prints above
    // the machine field, the first with a value.
    r.field('M', "PROG1", "U1", {"   NONE  -----------<U1>", "", "", "ENVIRONMENT"});
    r.field('M', "PROG1", "U2", {"   MACHINE  --------<U2>"});
    r.field('M', "PROG1", "U3", {"   LANGUAGE  -------<U3>"});
    r.field('M', "PROG1", "U4", {"   OPER SYSTEM  ----<U4>"});
    // Ends the single-spaced group: without it the U2, U3 and U4 lines follow one another
    // directly, and with it U5 gets a blank line above.
    r.formSpacingSwitch = '1';
    r.field('M', "PROG1", "U5", {"NEXT  --------------<U5>"});
  };
  const auto lines = printed(p);
  EXPECT_EQ(lines, (std::vector<std::string>{"", "ENVIRONMENT", line("   MACHINE  --------<U2>", "IBM370"),
                                             line("   LANGUAGE  -------<U3>", "COBOL II"),
                                             line("   OPER SYSTEM  ----<U4>", "MVS"), "",
                                             line("NEXT  --------------<U5>", "AFTER")}));
}

TEST_F(FormFields, FieldLinesAsIndexEntriesAndContentsMarkerLines) {
  // The line holding just = is neither printed nor filed, so three records give two printed lines
  // and two index terms.
  add('M', "PROG1", "M1", {"PAYROLL DEPARTMENT", "=", "ACCOUNTING"});
  cards = {card()};
  FormRun p;
  p.hook = [](FormRun& r) {
    r.pageCounter = 7;
    r.field('M', "PROG1", "M1", {"DISTRIBUTION  ------<M1>", "", "", "", ' ', 'X'});
  };
  const auto lines = printed(p);
  EXPECT_EQ(lines, (std::vector<std::string>{"", line("DISTRIBUTION  ------<M1>", "PAYROLL DEPARTMENT"),
                                             line("", "ACCOUNTING")}));
  std::vector<std::string> terms;
  for (const auto& e : p.entries) terms.push_back(std::string(trimRight(e.substr(1, 50))));
  ASSERT_GE(terms.size(), 2u);
  terms.erase(terms.begin(), terms.end() - 2);  // the front matter's entries before them
  EXPECT_EQ(terms, (std::vector<std::string>{"PAYROLL DEPARTMENT", "ACCOUNTING"}));
  // The page number is five digits with leading zeros at offset 151, taken from the pageCounter of
  // 7 set in the hook.
  EXPECT_EQ(p.entries.back().substr(151, 5), "00007");
}

TEST_F(FormFields, DataTypesOfAnElementAreSpelledOut) {
  struct Case {
    std::string stored, shown;
  };
  // A type is spelled out only when a known code stands alone: XX, X EXTRA and B print unchanged.
  // U is shown under Q.
  const Case cases[] = {
      {"V", "V (VARIABLE CHARACTER)"}, {"X", "X (ALPHANUMERIC)"},
      {"Q", "Q (PACKED, UNSIGNED)"},   {"U", "Q (PACKED, UNSIGNED)"},
      {"P", "P (PACKED, SIGNED)"},     {"N", "N (NUMERIC, UNSIGNED)"},
      {"9", "9 (NUMERIC, SIGNED)"},    {"XX", "XX"},
      {"X EXTRA", "X EXTRA"},          {"B", "B"},
  };
  for (const auto& c : cases) {
    loader::resetInstances();
    design.clear();
    addOverhead();
    add('Z', "AMOUNT", "D1", {c.stored});
    add('Z', "AMOUNT", "D2", {"007"});
    add('Z', "AMOUNT", "D3", {"02"});
    cards = {card()};
    FormRun p;
    std::string kept;
    p.hook = [&](FormRun& r) {
      r.field('Z', "AMOUNT", "D1", {"USE  ---------------<D1>"});
      r.field('Z', "AMOUNT", "D2", {"INTEGERS  ----------<D2>"});
      r.field('Z', "AMOUNT", "D3", {"DECIMALS  ----------<D3>"});
      kept = r.elementType.str() + "|" + r.elementIntegers.str() + "|" + r.elementDecimals.str();
    };
    const auto lines = printed(p);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], line("USE  ---------------<D1>", c.shown));
    // The program keeps the type as stored, not as shown: for U it holds U and six blanks,
    // although the line prints Q. X EXTRA just fills the seven positions.
    EXPECT_EQ(kept, padded(c.stored, 7) + "|007|02");
  }
}

TEST_F(FormFields, ActionHistoryStampsPrintAsDateAndTime) {
  struct Case {
    std::string stored, shown;
  };
  // In the first, 94 is at least 13 and so a year: 940315 gives 03/15/94, and the remark is
  // blanked up to column 32. In the second, 03 is a month; the time ends in column 17, the remark
  // moves from column 13 to 18, and COL33 still starts in column 33.
  const Case cases[] = {
      // year first: the year is 13 or more
      {"940315142530REMARK-13-24" + padded("", 8) + "COL33-39REST-OF-LINE",
       "03/15/94 14:25:30" + std::string(15, ' ') + "COL33-39REST-OF-LINE"},
      // month first: the remark follows the time; columns 40-66 go
      {"031594142530REMARK-13-24" + padded("", 8) + "COL33-39REST-OF-LINE",
       "03/15/94 14:25:30REMARK-13-24" + std::string(3, ' ') + "COL33-3"},
      {"121599235959", "12/15/99 23:59:59"},
      {"13159923595 ", "13159923595"},  // a blank among the twelve: unchanged
      {"0315A4142530", "0315A4142530"},
  };
  for (const auto& c : cases) {
    loader::resetInstances();
    design.clear();
    addOverhead();
    add('K', "CUSTF", "X8", {c.stored});
    cards = {card()};
    FormRun p;
    p.hook = [&](FormRun& r) { r.field('K', "CUSTF", "X8", {"ACTION HISTORY  ----<X8>"}); };
    const auto lines = printed(p);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], line("ACTION HISTORY  ----<X8>", c.shown)) << c.stored;
  }
}

TEST_F(FormFields, ADb2DatabaseNamePrintsWithItsTableSpace) {
  // The database name fills 32 columns and the table space name starts in column 33. With DB2 the
  // two are printed on separate lines; with DL1 the whole value prints on one.
  const std::string first = padded("PAYDB01", 32) + "PAYTS01";
  const std::string second = padded("PAYDB02", 32) + "PAYTS02";
  for (std::string method : {"DB2.", "DL1."}) {
    loader::resetInstances();
    design.clear();
    addOverhead();
    add('L', "PAYDB", "C1", {first, second});
    cards = {card()};
    FormRun p;
    p.hook = [&](FormRun& r) {
      r.databaseMethod = method;
      r.field('L', "PAYDB", "C1", kUsers);
    };
    auto lines = printed(p);
    std::erase(lines, "");
    if (method == "DB2.") {
      EXPECT_EQ(lines,
                (std::vector<std::string>{
                    line(kUsers.caption, "PAYDB01"), line("DB2 TABLE SPACE NAME", "PAYTS01"),
                    line("DB2 TABLE SPACE NAME", "PAYDB02"), line("DB2 TABLE SPACE NAME", "PAYTS02")}));
    } else {
      EXPECT_EQ(lines, (std::vector<std::string>{line(kUsers.caption, first), line("", second)}));
    }
  }
}

TEST_F(FormFields, NamesOfOtherObjectsShowTheirTitles) {
  design.push_back(designRecord('G', "MENU1", "A1", 0, "MAIN MENU SCREEN"));
  design.push_back(designRecord('M', "PROG2", "A1", 0, "NIGHTLY UPDATE"));
  design.push_back(designRecord('K', "CUSTF", "A1", 0, "CUSTOMER FILE"));
  // The title is looked up by name among screens and programs alike; NOSUCH matches nothing and
  // prints bare, without a dash.
  add('M', "PROG1", "V1", {"MENU1", "PROG2", "NOSUCH"});
  add('M', "PROG1", "W1", {""});
  // file lists: name, second name, remark
  add('M', "PROG1", "A2",
      {"CUSTF   CUSTIN" + std::string(20, ' ') + "READ FOR BILLING", "CUSTF   CUSTIN2", "NOSUCH  OTHER",
       "CUSTF"});
  cards = {card()};
  FormRun p;
  p.hook = [](FormRun& r) {
    r.field('M', "PROG1", "V1", {"PREREQUISITE  ------<V1>", "", "", "", 'X'});
    r.field('M', "PROG1", "W1", {"NEXT PROGRAM(S)  ---<W1>", "", "", "", 'X'});
    r.field('M', "PROG1", "A2", {"INPUT FILE(S)  -----<A2>", "", "", "", 'X'});
  };
  auto lines = printed(p);
  std::erase(lines, "");
  EXPECT_EQ(lines, (std::vector<std::string>{
                       line("PREREQUISITE  ------<V1>", "MENU1    - MAIN MENU SCREEN"),
                       line("", "PROG2    - NIGHTLY UPDATE"),
                       line("", "NOSUCH"),
                       line("NEXT PROGRAM(S)  ---<W1>", ""),
                       line("INPUT FILE(S)  -----<A2>", "CUSTIN   - READ FOR BILLING"),
                       line("", "CUSTIN2  - CUSTOMER FILE"),
                       line("", "OTHER    -"),
                       line("", "CUSTF    - CUSTOMER FILE"),
                   }));
}

TEST_F(FormFields, AFullPageStartsANewPageBeforeTheFieldAndBeforeAFurtherLine) {
  add('M', "PROG1", "M1", {"FIRST LINE", "SECOND LINE"});
  cards = {card()};
  FormRun p;
  p.hook = [](FormRun& r) {
    r.lineCounter = r.pageLength;  // full before the field
    r.jljad.setKey('M', "PROG1", "M1");
    r.formFieldCaption = "DISTRIBUTION  ------<M1>";
    r.printFormField();
  };
  const auto lines = printed(p);
  const auto first = std::find(lines.begin(), lines.end(), line("DISTRIBUTION  ------<M1>", "FIRST LINE"));
  ASSERT_NE(first, lines.end());
  // find_if() returns first when no line before the field holds a title, so inequality means a
  // heading was printed there.
  EXPECT_NE(std::find_if(lines.begin(), first,
                         [](const std::string& l) { return l.find("TITLE:") != std::string::npos; }),
            first)
      << "the page heading comes before the field";

  // the page fills after the first line: the further line starts the next page
  loader::resetInstances();
  FormRun q;
  q.hook = [](FormRun& r) {
    r.jljad.setKey('M', "PROG1", "M1");
    r.formFieldCaption = "DISTRIBUTION  ------<M1>";
    r.pageLength = r.lineCounter + 2;  // the field's double-spaced first line fills it
    r.printFormField();
  };
  const auto more = printed(q);
  const auto at = std::find(more.begin(), more.end(), line("DISTRIBUTION  ------<M1>", "FIRST LINE"));
  const auto second = std::find(more.begin(), more.end(), line("", "SECOND LINE"));
  ASSERT_TRUE(at != more.end() && second != more.end());
  EXPECT_NE(
      std::find_if(at, second, [](const std::string& l) { return l.find("TITLE:") != std::string::npos; }),
      second);
}

}  // namespace
}  // namespace vrx::document::test
