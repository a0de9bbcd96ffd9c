// VKR1's entries in the paragraph table, its walk over the program's design
// records (statements to VKR1E, RT records to VKR1D, file usage flags,
// sizes and totals, the PY table), and VKX4.
#include <cstdlib>
#include <map>

#include "common/design_key.h"
#include "frame/header/vkr1.h"
#include "tests/frame/frame_fixture.h"

namespace vrx::test {
namespace {

struct Paragraph {
  std::string name, parent, suffix;
  bool operator==(const Paragraph&) const = default;
};
// gtest finds this operator and prints a failed comparison of paragraph vectors readably instead
// of as raw bytes.
std::ostream& operator<<(std::ostream& os, const Paragraph& p) {
  return os << "{" << p.name << " <- " << p.parent << " " << p.suffix << "}";
}

class HeaderScan : public FrameTest {
 protected:
  HeaderScan() {
    // The environment belongs to the whole process, so a value set outside the test would reach
    // VKR1. The destructor removes it again for the tests that follow.
    unsetenv("VRX_SITE_VALUE_1");
    // VKRSX as the header relies on it: a slot that is not blank fills
    // the template's "#####", whose first 45 characters name the entry.
    vkrsx_ = std::make_unique<StandIn>("VKRSX", [this](Params p) -> int16_t {
      GenLinkage l(p);
      if (!l.blank(OPERAND_SLOT_1)) {
        std::string t(l.text(TEMPLATE_LINE));
        const std::size_t at = t.find("#####");
        // Exactly five characters replace the five marks, so text after them keeps its column:
        // "AB-#####" with GETIN in the slot becomes "AB-GETIN".
        if (at != std::string::npos) t.replace(at, 5, l.text(OPERAND_SLOT_1).substr(0, 5));
        l.set(BASE_NAME_BLOCK, t.substr(0, 45));
        // The slot has to be blank again on return. If it stayed filled, the next registration
        // would be rebuilt from the template and its own name in BASE_NAME_BLOCK lost.
        l.clear(OPERAND_SLOT_1);
      }
      paragraphs.push_back({std::string(trimRight(l.text(BASE_NAME_BLOCK))),
                            std::string(trimRight(l.text(PARA_PARENT))),
                            std::string(trimRight(l.text(PARA_SUFFIX)))});
      return 0;
    });
    scanner_ = std::make_unique<StandIn>("VKR1E", [this](Params p) -> int16_t {
      GenLinkage l(p);
      // Format of an entry: statement, bar, record type joined to the record name, then the
      // sequence number with four and with five digits. Sequence 12347 therefore shows as "2347
      // 12347", the short form having lost its first digit.
      scanned.push_back(std::string(trimRight(l.text(STATEMENT_LINE))) + " | " +
                        std::string(l.text(SCAN_RECORD_TYPE)) + std::string(l.text(SCAN_RECORD_NAME)) + " " +
                        std::string(l.text(SCAN_RECORD_SEQ_4)) + " " +
                        std::string(l.text(SCAN_RECORD_SEQ_5)));
      return 0;
    });
    rt_ = std::make_unique<StandIn>("VKR1D", [this](Params p) -> int16_t {
      // An RT record is marked with the program's name instead of a record key, which tells it
      // apart from the statements VKR1E received.
      scanned.push_back("VKR1D " + std::string(trimRight(GenLinkage(p).text(STATEMENT_LINE))));
      return 0;
    });
    // VKRGX resolves a file record by its name (text positions 1-8).
    resolver_ = std::make_unique<StandIn>("VKRGX", [this](Params p) -> int16_t {
      GenLinkage l(p);
      // The name is trimmed before the lookup, so the keys of accesses are written without
      // trailing blanks.
      const auto it = accesses.find(std::string(trimRight(l.text(JLGAB_TEXT).substr(0, 8))));
      // An unknown name still returns 0 and sets no field, so the values of the file resolved
      // before it stay in the linkage area.
      if (it == accesses.end()) return 0;
      for (const auto& [f, v] : it->second) l.set(f, v);
      return 0;
    });
  }
  ~HeaderScan() override { unsetenv("VRX_SITE_VALUE_1"); }

  // Empties both recordings first, so a test may run VKR1 several times and check each run alone.
  // The entries in accesses are kept from run to run.
  void run(const std::function<void(DesignFiles&)>& records, const std::function<void()>& preset = {}) {
    paragraphs.clear();
    scanned.clear();
    runVkr1(records, preset);
  }

  // In call order and with duplicates kept; the tests compare whole vectors, so both matter.
  std::vector<Paragraph> paragraphs;
  std::vector<std::string> scanned;
  std::map<std::string, std::vector<std::pair<Field, std::string>>> accesses;

 private:
  std::unique_ptr<StandIn> vkrsx_, scanner_, rt_, resolver_;
};

// The entries depend on options alone, as no design records are given. The parent of M1-MAINLINE
// tells the kinds apart: B0-INITIALIZE in batch, B0-OVERHEAD under CICS, Z1-EOJ under IMS. Z1-EOJ
// appears twice in both online lists, once below another paragraph and once as an entry point.
TEST_F(HeaderScan, StandardParagraphsByKindOfProgram) {
  struct Case {
    const char* what;
    std::function<void()> preset;
    std::vector<Paragraph> expected;
  };
  const Case cases[] = {
      {"batch",
       [this] { lk().set(TP_MONITOR_OPTION, "NONE."); },
       {{"B0-INITIALIZE", "B0-OVERHEAD", "010"},
        {"B0-OVERHEAD", "ENTRY POINT", ""},
        {"M1-MAINLINE", "B0-INITIALIZE", "010"},
        {"Z1-EOJ", "B0-INITIALIZE", "010"}}},
      {"online CICS with an abend section",
       [this] {
         lk().set(TP_PROGRAM_SW, 'X');
         lk().set(OPTION_TEXT_1, "Z9-ABEND");
       },
       {{"Z9-ABEND", "Z1-EOJ", "010"},
        {"X9-DATE", "B0-OVERHEAD", "010"},
        {"X1-DISPLAY", "B0-OVERHEAD", "010"},
        {"M1-MAINLINE", "B0-OVERHEAD", "010"},
        {"Z1-EOJ", "B0-OVERHEAD", "010"},
        {"B0-OVERHEAD", "ENTRY POINT", ""},
        {"Z1-EOJ", "ENTRY POINT", ""}}},
      {"online IMS with an abend section and an initial get",
       [this] {
         lk().set(TP_MONITOR_OPTION, "IMS.");
         lk().set(TP_PROGRAM_SW, 'X');
         // The abend section's name comes from this option text, and its paragraph is registered
         // ahead of the standard ones.
         lk().set(OPTION_TEXT_1, "Z9-ABEND");
         // The name is joined to "G-GET-", giving the entry point G-GET-INIXY.
         lk().set(INITIAL_GET_NAME, "INIXY");
       },
       {{"Z9-ABEND", "Z1-EOJ", "010"},
        {"M1-MAINLINE", "Z1-EOJ", "010"},
        {"Z1-EOJ", "Z1-EOJ", "010"},
        {"B0-OVERHEAD", "ENTRY POINT", ""},
        {"G-GET-INIXY", "ENTRY POINT", ""},
        {"Z1-EOJ", "ENTRY POINT", ""}}},
  };
  for (const Case& c : cases) {
    run({}, c.preset);
    EXPECT_EQ(paragraphs, c.expected) << c.what;
  }
}

// One sort is described by a group of H records: HB gives its code, SRT01 from the first five
// characters, HC and HE name the input and output paragraphs, HD and HF the get and the put. HG
// adds nothing. The three Y paragraphs come first, then the named ones, then the get and put
// entries.
TEST_F(HeaderScan, SortParagraphs) {
  run(
      [](DesignFiles& f) {
        f.design('M', "ABXPR", "HB", 0, "SRT01 SORT TEXT")
            .design('M', "ABXPR", "HC", 0, "INPUT RECORD")
            .design('M', "ABXPR", "HD", 0, "GETIN")
            .design('M', "ABXPR", "HE", 0, "OUTPT RECORD")
            .design('M', "ABXPR", "HF", 0, "PUTRP")
            .design('M', "ABXPR", "HG", 0, "NOT READ")
            // A list whose sort record is missing registers nothing.
            .design('M', "ABXPR", "H3", 0, "ORPHAN INPUT");
      },
      [this] { lk().set(TP_MONITOR_OPTION, "NONE."); });
  // Guards the iterator arithmetic below: with fewer than four entries, begin() + 4 would point
  // past the end.
  ASSERT_GT(paragraphs.size(), 4u);
  // The first four entries are the batch set that StandardParagraphsByKindOfProgram checks.
  const std::vector<Paragraph> sorts(paragraphs.begin() + 4, paragraphs.end());
  // G-PUT-PUTRP is expected twice because it has two parents, the sort's output paragraph and
  // H-REPORT-PUTRP.
  const std::vector<Paragraph> expected = {
      {"Y-SORT-SRT01", "M1-MAINLINE", "010"},     {"Y1-INPUT-SRT01", "Y-SORT-SRT01", "010"},
      {"Y2-OUTPUT-SRT01", "Y-SORT-SRT01", "010"}, {"INPUT RECORD", "Y1-INPUT-SRT01", "010"},
      {"OUTPT RECORD", "Y2-OUTPUT-SRT01", "010"}, {"G-GET-GETIN", "Y1-INPUT-SRT01", "010"},
      {"G-PUT-PUTRP", "Y2-OUTPUT-SRT01", "010"},  {"G-PUT-PUTRP", "H-REPORT-PUTRP", "010"}};
  EXPECT_EQ(sorts, expected);
  // The field is left with the eight codes HS to HZ, although no record written above has one of
  // them.
  EXPECT_EQ(lk().text(SORT_CODE_LIST), "HSHTHUHVHWHXHYHZ");
}

// Each X3 statement goes one of three ways: to VKR1E, to VKR1D if it begins with RT, or into
// linkage fields without being handed on, as TI and CB do. The two-letter word is cut off the
// stored text, so "TITITLE TEXT" leaves "TITLE TEXT". The ABXPS record belongs to another program
// and must not show up.
TEST_F(HeaderScan, OptionScanHandsOnTheProgramsRecords) {
  run(
      [](DesignFiles& f) {
        // The blanks put the second value in column 33: "C1 CLASS" has 8 characters and 24 blanks
        // follow, "CBNOSOURCE" has 10 and 22 follow.
        f.design('M', "ABXPR", "A1", 0, "THE DESCRIPTION")
            .design('M', "ABXPR", "A1", 1, "SECOND A1")
            .design('M', "ABXPR", "B1", 0, "NARRATIVE")
            .design('M', "ABXPR", "X3", 0, "SCMAIN-LINE")
            .design('M', "ABXPR", "X3", 12345, "RTABXMOD")
            .design('M', "ABXPR", "X3", 12346, "C1 CLASS" + std::string(24, ' ') + "500")
            .design('M', "ABXPR", "X3", 12347, "C3 CLASS" + std::string(24, ' ') + "0300")
            .design('M', "ABXPR", "X3", 12348, "TITITLE TEXT")
            .design('M', "ABXPR", "X3", 12349, "CBNOSOURCE" + std::string(22, ' ') + "NOLIST")
            .design('M', "ABXPS", "X3", 0, "OTHER PROGRAM");
      },
      [this] { lk().set(DIALECT_OPTION, "COBOL-II."); });
  // Records of other kinds than X3 are read over (the A1 description
  // and the narrative); the C1 record that raised the size is not handed
  // on, the C3 record that did not is.
  const std::vector<std::string> expected = {"SCMAIN-LINE | MABXPR 0000 00000", "VKR1D RTABXMOD",
                                             "C3 CLASS" + std::string(24, ' ') + "0300 | MABXPR 2347 12347"};
  EXPECT_EQ(scanned, expected);
  EXPECT_EQ(lk().text(C_CLASS_SW), "X");
  // The size only grows: 500 from the C1 record stands, as the 0300 of the later C3 record is
  // smaller.
  EXPECT_EQ(lk().text(C_CLASS_SIZE), "00500");
  EXPECT_EQ(trimRight(lk().text(TITLE_TEXT)), "TITLE TEXT");
  EXPECT_EQ(lk().text(CONTROL_WORD_1), "NOSOURCE");
  EXPECT_EQ(lk().text(CONTROL_WORD_2), "NOLIST  ");
}

// C_CLASS_SIZE ends as the largest length met, and a conversion without a length counts as 500. So
// 20 and 300 give 300, 20 and a missing length give 500, and a missing length followed by 900
// gives 900.
TEST_F(HeaderScan, ConversionWithoutALengthTakesTheDefaultTable) {
  struct Case {
    const char* name;
    std::vector<std::string> conversions;
    const char* size;
  };
  const std::vector<Case> cases = {
      {"given lengths only", {"C1 CLASS" + std::string(24, ' ') + "20", "C3 CLASS" + std::string(24, ' ') + "0300"}, "00300"},
      {"one without a length", {"C1 CLASS" + std::string(24, ' ') + "20", "C4 CLASS"}, "00500"},
      {"a longer one after it", {"C4 CLASS", "C1 CLASS" + std::string(24, ' ') + "900"}, "00900"},
  };
  for (const Case& c : cases) {
    run([&](DesignFiles& f) {
      int seq = 0;
      f.design('M', "ABXPR", "A1", 0, "THE DESCRIPTION");
      for (const std::string& text : c.conversions) f.design('M', "ABXPR", "X3", ++seq, text);
    });
    EXPECT_EQ(lk().text(C_CLASS_SIZE), c.size) << c.name;
  }
}

// The A2, B2, C2 and D2 records name files, VKRGX resolves them, and the design records of those
// files are then scanned in turn. NOFILE has no entry in accesses and FILEQ has no design records;
// neither may stop the scan or add to it.
TEST_F(HeaderScan, FilesOfTheProgram) {
  accesses["FILEG"] = {{GNAME_PREFIX, "VRGTC"}, {ACCESS_KIND, "DBL"}};
  accesses["FILEF"] = {{ACCESS_KIND, "SEQ"}};
  accesses["FILEI"] = {{ACCESS_KIND, "GI"}};
  accesses["FILEQ"] = {{ACCESS_KIND, "TP"}};
  run([](DesignFiles& f) {
    f.design('M', "ABXPR", "A1", 0, "THE DESCRIPTION")
        .design('M', "ABXPR", "A2", 0, "FILEG")
        .design('M', "ABXPR", "B2", 0, "FILEF")
        .design('M', "ABXPR", "C2", 0, "NOFILE")
        .design('M', "ABXPR", "D2", 0, "FILEI")
        .design('M', "ABXPR", "D2", 1, "FILEQ")
        // A G file: its GA, P3 and X3 records count, P3 values are totalled.
        .design('G', "FILEG", "A1", 0, "G FILE")
        .design('G', "FILEG", "GA", 0, "GA RECORD")
        .design('G', "FILEG", "P3", 0, "00500")
        .design('G', "FILEG", "P3", 1, "09800")
        .design('G', "FILEG", "R1", 0, "NOT SCANNED")
        .design('G', "FILEG", "X3", 0, "RTGMOD")
        .design('G', "FILEG", "X3", 1, "G STATEMENT")
        // An F file: only its X3 records, no total.
        .design('F', "FILEF", "A1", 0, "F FILE")
        .design('F', "FILEF", "P3", 0, "00700")
        .design('F', "FILEF", "X3", 0, "F STATEMENT")
        .design('I', "FILEI", "A1", 0, "I FILE")
        .design('I', "FILEI", "X3", 0, "I STATEMENT");
  });
  const std::vector<std::string> expected = {
      "GA RECORD | GFILEG 0000 00000", "VKR1D RTGMOD", "G STATEMENT | GFILEG 0001 00001",
      "F STATEMENT | FFILEF 0000 00000", "I STATEMENT | IFILEI 0000 00000"};
  EXPECT_EQ(scanned, expected);
  // The F file's 00700 must stay out of the total; added in, it would give 1000.
  EXPECT_EQ(lk().text(P3_LENGTH_TOTAL), "0300") << "0500 + 9800, modulo 10000";
  EXPECT_EQ(lk().text(R8_TABLE_END_SW), "X") << "G-P-RECORD-SW";
  EXPECT_EQ(lk().text(D2_RECORD_SW), "X");
  // Only the second switch is set; the first is checked to stay blank so that a wrong index is
  // noticed.
  EXPECT_EQ(lk().text(GEN_TABLE_SW.entry(2, 1)), "X") << "table VRGTC";
  EXPECT_EQ(lk().text(GEN_TABLE_SW.entry(1, 1)), " ");
  EXPECT_EQ(lk().text(IDMS_RECORD_SW), "X") << "DBL-ACCESS-SW";
  EXPECT_EQ(lk().text(SEQ_FILE_SW), "X");
  EXPECT_EQ(lk().text(G_KIND_ACCESS_SW), " ") << "D2 records are not flagged";
  EXPECT_EQ(lk().text(TP_ACCESS_SW), " ");
}

// Four runs, each adding one condition to how a table entry gets its name. accesses is filled
// before the third run and still holds for the fourth.
TEST_F(HeaderScan, PyTable) {
  // Table entries are 38 characters wide and the name is the first 30 of them.
  auto entry = [this](uint32_t n) {
    return std::string(trimRight(lk().text(PY_TABLE.entry(n, 38).part(1, 30))));
  };
  // The program's own PY name, without C2 records: the table ends empty.
  run([](DesignFiles& f) {
    f.design('M', "ABXPR", "PY", 0, "CUSTNAME").design('M', "ABXPR", "PY", 1, "SECOND PY");
  });
  EXPECT_EQ(entry(1), "");
  // The count is 16 although entry 1 is blank, so it cannot be read as the number of names found.
  EXPECT_EQ(lk().num(PY_COUNT), 16);
  EXPECT_EQ(trimRight(lk().text(PY_SECOND_TEXT)), "SECOND PY");

  // C2 records that name no screen program: the own name, qualified.
  run([](DesignFiles& f) {
    f.design('M', "ABXPR", "PY", 0, "CUSTNAME").design('M', "ABXPR", "C2", 0, "ABXFILE");
  });
  EXPECT_EQ(entry(1), "ABXPR-CUSTNAME");

  // A called CICS program's PY name replaces it; an alias of the G group
  // turns a short name into the long one.
  accesses["ABCSCRN"] = {
      {FILE_TP_WORD, "CICS"}, {XNAME_PREFIX, "ABGSC"}, {CNAME_PREFIX, "ABCSC"}, {ACCESS_TYPE_LETTER, "G"}};
  accesses["ABCSC2"] = {
      {FILE_TP_WORD, "IMS"}, {XNAME_PREFIX, "ABGS2"}, {CNAME_PREFIX, "ABCS2"}, {ACCESS_TYPE_LETTER, "G"}};
  run([](DesignFiles& f) {
    f.design('M', "ABXPR", "PY", 0, "CUSTNAME")
        .design('M', "ABXPR", "C2", 0, "ABCSCRN")
        .design('M', "ABXPR", "C2", 1, "ABCSC2")
        .design('G', "ABGSC", "PY", 0, "SHORTNM")
        .design('G', "ABGSC", "X3", 0,
                "15" + padded("CUSTOMER-LONG-NAME", 30) + std::string(7, ' ') + "SHORTNM")
        .design('G', "ABGS2", "PY", 0, "SECOND-NAME");
  });
  // ABGSC does have an alias record for SHORTNM, but by the time of the lookup ABCSC2 has been
  // resolved and the G name is ABGS2, which has none. The short name therefore stays.
  EXPECT_EQ(entry(1), "ABGSC-SHORTNM") << "the alias is looked up under the G name last resolved";
  EXPECT_EQ(entry(2), "ABGS2-SECOND-NAME");
  // The second called program, ABCSC2, does not overwrite the code of the first.
  EXPECT_EQ(lk().text(FIRST_CALLED_CODE), "ABCSC");
  // With a single called program the G name is still ABGSC at the lookup, so the alias is found.
  // Both X3 records carry SHORTNM in column 40 (2 + 30 + 7 characters before it); only the one
  // beginning with "15" counts as an alias, and the "14" record ahead of it is passed over.
  run([](DesignFiles& f) {
    f.design('M', "ABXPR", "C2", 0, "ABCSCRN")
        .design('G', "ABGSC", "PY", 0, "SHORTNM")
        .design('G', "ABGSC", "X3", 0, "14" + padded("OTHER-NAME", 30) + std::string(7, ' ') + "SHORTNM")
        .design('G', "ABGSC", "X3", 1,
                "15" + padded("CUSTOMER-LONG-NAME", 30) + std::string(7, ' ') + "SHORTNM");
  });
  EXPECT_EQ(entry(1), "ABGSC-CUSTOMER-LONG-NAME");
}

TEST_F(HeaderScan, NationalLanguageBlocks) {
  struct Case {
    const char* code;
    const char* language;
    const char* after;
  };
  const Case cases[] = {
      {"XP121", "ITALIAN", "IP121"}, {"XP121", "PORTUGESE", "IP121"}, {"XP121", "FRENCH", "FP121"},
      {"XP121", "DANISH", "NP121"},  {"XP121", "GERMAN", "XP121"},    {"XP740", "FRENCH", "FP740"},
      {"XP740", "DANISH", "XP740"},  {"XP129", "FRENCH", "FP129"},    {"XP300", "DANISH", "NP300"},
      {"XP129", "ENGLISH", "XP129"}, {"FP300", "ENGLISH", "FP300"},   {"XV913", "FRENCH", "XV913"},
      {"FP121", "FRENCH", "FP121"}};
  for (const Case& c : cases) {
    lk().set(MEMBER_NAME, c.code);  // BLOCK-CODE
    lk().set(LANGUAGE_WORD, c.language);
    // Copied after both inputs are set, so that differences found later come from the call.
    const GenRecords before = records;
    EXPECT_EQ(callProgram("VKX4"), 0);
    EXPECT_EQ(lk().text(MEMBER_NAME), padded(c.after, 8)) << c.code << " " << c.language;
    // Puts the one permitted change back, so the comparison of all twelve records shows whether
    // anything else was touched.
    lk().set(MEMBER_NAME, c.code);
    for (int r = 1; r <= 12; ++r) {
      const Area a = records.record(static_cast<Rec>(r));
      // The copy is only read; the cast is there to call record() on a const object.
      const Area b = const_cast<GenRecords&>(before).record(static_cast<Rec>(r));
      EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin())) << "record " << r << " " << c.code;
    }
  }
}

}  // namespace
}  // namespace vrx::test

namespace vrx::test {
namespace {

// The option scan with the run's own scanner: a statement the scanner
// takes without calling anyone is handed over before VKIO stands at its
// record; a statement whose steps call a program finds VKIO there, as
// the requests leave it: its record in the area, its key the record key.
class OptionScanWithScanner : public FrameTest {
 protected:
  OptionScanWithScanner() {
    unsetenv("VRX_SITE_VALUE_1");
    // VKRGX4, the first program an access statement's step calls.
    access_ = std::make_unique<StandIn>("VKRGX4", [this](Params p) -> int16_t {
      GenLinkage l(p);
      // Records what VKIO holds at the moment of the call, key and text, since later reads replace
      // both.
      seen.push_back(std::string(l.text(JLGAB_RECORD_KEY)) + "|" + std::string(trimRight(l.text(JLGAB_TEXT))));
      return 0;
    });
  }
  std::vector<std::string> seen;

 private:
  std::unique_ptr<StandIn> access_;
};

// Only statements 4 and 6 reach VKRGX4. Statement 5 lies between them and calls nobody, so VKIO
// still has to move from record 4 to record 6 before the second call; a missed step would show the
// wrong key here.
TEST_F(OptionScanWithScanner, AStepThatCallsFindsVkioAtItsStatement) {
  runVkr1([](DesignFiles& f) {
    f.design('M', "ABXPR", "A1", 0, "THE DESCRIPTION")
        .design('M', "ABXPR", "X3", 1, "SCMAIN-LINE")
        .design('M', "ABXPR", "X3", 2, "M ABFIL-A                       ABFIL-B")
        .design('M', "ABXPR", "X3", 3, "DS!HELLO!")
        .design('M', "ABXPR", "X3", 4, "GTABFIL")
        .design('M', "ABXPR", "X3", 5, "M ABFIL-C                       ABFIL-D")
        .design('M', "ABXPR", "X3", 6, "PTABFIL")
        .design('M', "ABXPS", "X3", 1, "DS!OTHER PROGRAM!");
  });
  auto key = [](int seq) { return designKeyOf('M', "ABXPR", "X3", seq); };
  EXPECT_EQ(seen, (std::vector<std::string>{key(4) + "|GTABFIL", key(6) + "|PTABFIL"}));
}

}  // namespace
}  // namespace vrx::test
