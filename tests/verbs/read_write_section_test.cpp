// VKS3, the read/write section: the passes over the program's files, the
// get and put paragraphs of data files, report files and the message files
// of CICS and IMS, as the statement lines, stored blocks and file
// statements it hands on, in order.
#include <map>
#include <memory>

#include <fstream>

#include "common/design_key.h"
#include "platform/process/process.h"
#include "tests/support/generated_lines.h"

namespace vrx::test {
namespace {

using Calls = std::vector<std::string>;

// One file of the program as the access-type resolver describes it.
struct File {
  // Copied by run() into ACCESS_KIND, FILE_TP_WORD and the G, J and C name prefixes when VKS3 asks
  // for the file.
  std::string access, tp, g, j, c;
  // With 'G' the resolver's answer also changes the first byte of the list record's key, which
  // marks the file as a screen.
  char kind = 'F';
  std::string style = {};
  char format = 'F';
};

const Field kMessageTable = SCREEN_OBJECT_ENTRY;
// The number of entries in use must be set along with the entries themselves; the fixture starts
// it at zero.
const Field kScreenOptionCount{Rec::GenWork, 3169, 3, Enc::Digits};
// The tests fill an entry with a five-character screen key followed directly by the option:
// "SCR03MAP" is option MAP of SCR03.
const Field kScreenOption{Rec::NameTable, 54278, 16, Enc::Text};

// Runs VKS3 against design records built in the test and turns the recorded calls into short
// strings. A test fills fileOf or reportPrefixes, adds records with listed() and attribute(), sets
// option fields, and only then calls run(). Expectations compare whole call lists or slices cut
// with between() and only(), so the order of calls is part of what is checked.
class ReadWriteSection : public GenTest {
 protected:
  ReadWriteSection() : files(std::make_unique<DesignFiles>(dir)) {
    loadGeneratorLibraries();
    lk().set(GEN_PROGRAM_NAME, "PROG");
    lk().set(WNAME_PREFIX, "ABWPG");
    lk().set(SOURCE_PATH, dir.file("PROG.CBL"));
    lk().set(PATH_PRINT, dir.file("PRINT.LST"));
    lk().setNum(kScreenOptionCount, 0);
    lk().set(DATA_WORD_DIGITS, "000");
  }

  // A file-list record; the text begins with the file's design code.
  void listed(std::string_view pass, long long seq, std::string_view code, bool external = false) {
    // The code is padded to 57 characters so that the external mark lands in position 58, whatever
    // the length of the code.
    std::string text = padded(code, 57) + (external ? "Y" : " ");
    files->design('M', "PROG", pass, seq, text);
  }
  // The kind must fit the owner: data files use the default 'F', while the screen attributes O5
  // and O9 are stored under 'G'. The sequence number keeps several records of one type apart, as
  // with the four PM records of CUSPM.
  void attribute(std::string_view code, std::string_view type, std::string_view text, long long seq = 0,
                 char kind = 'F') {
    files->design(kind, code, type, seq, text);
  }

  Calls run() {
    // The collected design records have to be written before VKS3 is called, since it reads its
    // file list from them.
    files->write(lk());
    CallRecorder recorder;
    // Only calls to these programs show up in the result. A program that VKS3 should newly call
    // must be added here, or the expected lists will not notice it.
    recorder.record({"VKVXY", "VKX7", "VKX8", "VKT9", "VKRSX", "VKWAX", "VKWBX", "VKWCX", "VKWDX", "VKWXX",
                     "VKU2", "VKRIX", "VKT1C", "VKTA", "VKT1A", "VKACC", "VKRRX"});
    // Answers the access-type request from fileOf, keyed by the first eight characters of the list
    // record without trailing blanks.
    StandIn vkrgx("VKRGX", [this](Params p) {
      GenLinkage l(p);
      const std::string code(trimRight(l.text(JLGAB_TEXT).substr(0, 8)));
      // A code missing from fileOf does not fail here: the map adds a default File, so VKS3 sees
      // an empty access kind and empty prefixes.
      const File& f = fileOf[code];
      l.set(ACCESS_KIND, f.access);
      l.set(FILE_TP_WORD, f.tp);
      l.set(GNAME_PREFIX, f.g);
      l.set(JNAME_PREFIX, f.j);
      l.set(CNAME_PREFIX, f.c);
      l.set(XNAME_PREFIX, code);
      l.set(ACCESS_TYPE_LETTER, f.kind);
      l.set(PROGRAM_STYLE, f.style);
      l.set(RECORD_FORMAT, f.format);
      // A screen's list record as the resolver leaves it: kind "G".
      if (f.kind == 'G') l.bytes(JLGAB_RECORD_KEY)[0] = 'G';
      return int16_t{0};
    });
    // Does the same for reports, but sets just the fields named in reportPrefixes; a report
    // without an entry leaves the linkage untouched.
    StandIn vkrhx("VKRHX", [this](Params p) {
      GenLinkage l(p);
      const std::string report(trimRight(l.text(JLGAB_TEXT).substr(0, 8)));
      for (const auto& [field, value] : reportPrefixes[report]) l.set(field, value);
      return int16_t{0};
    });
    // The recorder and both replacements are local to run(), so the program has to be called while
    // they are still in scope.
    callProgram("VKS3");
    Calls out;
    for (const RecordedCall& c : recorder.calls()) out.push_back(describe(c));
    return out;
  }

  // "code|operand 1|operand 2" of a statement line ("@q" for a paragraph
  // header; a statement that ends the sentence is followed by "ES"), "VKX7 code [parameter]",
  // "VKWAX operand 1|operand 2", "VKRSX template[slot] <- parent".
  static std::string describe(const RecordedCall& c) {
    auto t = [](std::string_view s) { return std::string(trimRight(s)); };
    const GenLinkage& l = c.records->linkage();
    if (c.program == "VKVXY") {
      const std::string line(l.text(STATEMENT_LINE));
      // A statement line is a two-character code, a first operand of 30 characters and the rest as
      // second operand. "IF", "JNAME-OPEN-SW" and "NE!1!" become "IF|JNAME-OPEN-SW|NE!1!". The
      // first bar is written even when no operand follows, hence "EL|" and "ES|".
      std::string s = t(line.substr(0, 2)) + "|" + t(line.substr(2, 30));
      if (!isBlank(line.substr(32))) s += "|" + t(line.substr(32));
      if (line.starts_with("SC")) s += " @" + t(c.qualifier);
      return s;
    }
    if (c.program == "VKX7" || c.program == "VKX8") {
      std::string s = c.program + " " + t(c.requestCode);
      // The two fields are joined before trimming, and only trailing blanks go. A word in the
      // second field therefore keeps the blanks of the first, which is how "[          NOPURGE]"
      // differs from "[PURGE]".
      const std::string parameter = std::string(l.text(MEMBER_WORDS)) + std::string(l.text(JLGAT_CURRENT_2));
      if (!isBlank(parameter)) s += " [" + t(parameter) + "]";
      return s;
    }
    // The bar stays when the second operand is blank, so a close without LOCK reads "VKWBX
    // ABJF1|".
    if (c.program == "VKWAX" || c.program == "VKWBX" || c.program == "VKWCX" || c.program == "VKWDX")
      return c.program + " " + t(c.statementOperand1) + "|" + t(c.statementOperand2);
    if (c.program == "VKU2") return "VKU2 " + t(l.text(PROGRAM_PREFIX_COPY));
    // Shows the first 25 characters of the template, the value for its slot and the parent
    // paragraph, enough to tell the references of two files apart.
    if (c.program == "VKRSX")
      return "VKRSX " + t(c.templateLine.substr(0, 25)) + "[" + t(c.slot1) + "] <- " + t(l.text(PARA_PARENT));
    return c.program;
  }

  // Keeps the order of the calls. The match is on the beginning of the string, so "VKX7" selects
  // its blocks with and without a parameter.
  static Calls only(const Calls& calls, std::string_view prefix) {
    Calls out;
    for (const std::string& c : calls)
      if (c.starts_with(prefix)) out.push_back(c);
    return out;
  }
  // Compares the whole string, unlike only() and between(): a call with a parameter or second
  // operand is found only when that is given too.
  static bool has(const Calls& calls, std::string_view call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
  // The calls from the first that begins with `from` up to (not including)
  // the next that begins with `to`.
  static Calls between(const Calls& calls, std::string_view from, std::string_view to) {
    // Stays empty when `from` never occurs. When `to` never occurs the slice runs to the last
    // call, which is why tests pass "none" for the last paragraph of a run.
    Calls out;
    bool in = false;
    for (const std::string& c : calls) {
      if (!in && c.starts_with(from)) in = true;
      else if (in && c.starts_with(to)) break;
      if (in) out.push_back(c);
    }
    return out;
  }

  std::unique_ptr<DesignFiles> files;
  // Keyed by design code, not by name prefix: "CUSIN" leads to the file whose prefixes are ABGF1
  // and ABJF1.
  std::map<std::string, File> fileOf;
  std::map<std::string, std::vector<std::pair<Field, std::string>>> reportPrefixes;
};

TEST_F(ReadWriteSection, FilesOfOtherGeneratorsGetOnlyTheBanner) {
  fileOf["CUSDB"] = {"DB", "", "ABGDB", "ABJDB", ""};
  fileOf["CUSTB"] = {"TABLE", "", "ABGTB", "ABJTB", ""};
  listed("A2", 0, "CUSDB");
  listed("C2", 0, "CUSTB");
  // The code begins with a blank, so this record yields no paragraph even though it stands in a
  // pass that produces put paragraphs.
  listed("B2", 0, " NOTHING");
  EXPECT_EQ(run(), (Calls{"VKT1C", "VKTA"}));
  EXPECT_EQ(std::string(lk().text(CONTENTS_KEYWORD)), padded("I/O", 8));
}

TEST_F(ReadWriteSection, GetParagraphOfAnInputFile) {
  fileOf["CUSIN"] = {"SEQ", "", "ABGF1", "ABJF1", ""};
  listed("A2", 0, "CUSIN");
  const Calls calls = run();
  // The first two calls are the banner, VKT1C and VKTA, and are skipped. In the get paragraph the
  // open comes first, guarded by the open switch, then the read through VKWCX, and the close
  // through VKWBX stands after the read. The open error is handled by lines within the paragraph
  // and leads to Z1-EOJ.
  EXPECT_EQ(Calls(calls.begin() + 2, calls.end()),
            (Calls{"VKRSX G-READ-#####[ABJF1] <- G-GET-ABGF1",
                   "VKRSX G-READ-#####[ABJF1] <- Z1-EOJ",
                   "SC|G-READ @ABJF1",
                   "VKX8 XC150",
                   "IF|JNAME-OPEN-SW|NE!1!",
                   "M|!1!|IT",
                   "MZ|JNAME-COUNT",
                   "MS|JNAME-STATUS",
                   "+1|JNAME-ITER",
                   "DS|!ABJF1 OPEN FOR INPUT!",
                   "VKWAX ABJF1|INPUT",
                   "IF|JNAME-STATUS|EQ!00!",
                   "OR|IT|EQSPACES",
                   "MS|IT",
                   "EL|",
                   "M|!0!|JNAME-OPEN-SW",
                   "DS|!ABJF1 OPEN ERROR!",
                   "DS|JNAME-STATUS",
                   "M9|WNAME-ABORT",
                   "DO|Z1-EOJ",
                   "ES|",
                   "IF|JNAME-OP-CODE|= !C!",
                   "ME|JNAME-STATUS",
                   "EL|",
                   "VKWCX ABJF1|SEQ",
                   "NE|JNAME-STATUS",
                   "+1|JNAME-COUNT",
                   "EL|",
                   "VKU2 ABJF1",
                   "VKWBX ABJF1|",
                   "ME|GNAME-STATUS",
                   "ME|JNAME-STATUS",
                   "MS|JNAME-OP-CODE",
                   "M|!0!|JNAME-OPEN-SW",
                   "ES|",
                   "VKT9"}));
}

TEST_F(ReadWriteSection, OpenModesAndCloseByRecordType) {
  // The pass decides which paragraphs a file gets, and together with the access type it decides
  // the open mode.
  struct Case {
    const char* pass;
    const char* access;
    const char* j;
    Calls opens;  // the VKWAX and VKWBX calls of the file
  };
  // For the C2 rows the first two calls come from the get paragraph and the third from the put
  // paragraph, so the order of the strings matters.
  const Case cases[] = {
      {"A2", "SEQ", "ABJF1", {"VKWAX ABJF1|INPUT", "VKWBX ABJF1|"}},
      {"B2", "SEQ", "ABJF2", {"VKWAX ABJF2|OUTPUT", "VKWBX ABJF2|LOCK"}},
      // An update file opens I-O on its get side only when it is SEQ; its
      // put side opens I-O and never closes with LOCK.
      {"C2", "SEQ", "ABJF3", {"VKWAX ABJF3|I-O", "VKWBX ABJF3|", "VKWAX ABJF3|I-O"}},
      {"C2", "SEQSC", "ABJF4", {"VKWAX ABJF4|INPUT", "VKWBX ABJF4|", "VKWAX ABJF4|I-O"}},
      {"B2", "TAPE", "ABJF5", {"VKWAX ABJF5|OUTPUT", "VKWBX ABJF5|LOCK"}},
  };
  std::map<std::string, long long> seq;
  for (const Case& c : cases) {
    // Code and G prefix are derived from the last two characters of the J prefix: "ABJF3" gives
    // "CUSF3" and "ABGF3".
    const std::string code = "CUS" + std::string(c.j).substr(3);
    fileOf[code] = {c.access, "", "ABG" + std::string(c.j).substr(3), c.j, ""};
    // Sequence numbers run within a pass and start at 0, because the map creates a missing counter
    // as zero. Two records of one pass with the same number would share a key.
    listed(c.pass, seq[c.pass]++, code);
  }
  // All five files go through one run, so the calls are told apart below by the J prefix in their
  // text.
  const Calls calls = run();
  for (const Case& c : cases) {
    Calls got;
    for (const std::string& s : calls)
      if ((s.starts_with("VKWAX") || s.starts_with("VKWBX")) && s.find(c.j) != std::string::npos) got.push_back(s);
    EXPECT_EQ(got, c.opens) << c.pass << " " << c.access;
    // A2 files have only a get paragraph, B2 files only a put paragraph, and C2 files have both.
    EXPECT_EQ(has(calls, "SC|G-READ @" + std::string(c.j)), std::string(c.pass) != "B2") << c.pass;
    EXPECT_EQ(has(calls, "SC|G-WRITE @" + std::string(c.j)), std::string(c.pass) != "A2") << c.pass;
  }
}

TEST_F(ReadWriteSection, PutParagraphOfAnOutputFile) {
  fileOf["CUSOT"] = {"SEQ", "", "ABGF2", "ABJF2", ""};
  listed("B2", 0, "CUSOT");
  const Calls calls = run();
  // Unlike the get paragraph, the close request is tested before the record is handled: VKWBX with
  // LOCK precedes VKWDX. After the open, VKWXX takes the place of the error lines seen on the get
  // side.
  EXPECT_EQ(Calls(calls.begin() + 2, calls.end()),
            (Calls{"VKRSX G-WRITE-#####[ABJF2] <- G-PUT-ABGF2",
                   "VKRSX G-WRITE-#####[ABJF2] <- Z1-EOJ",
                   "SC|G-WRITE @ABJF2",
                   "VKX8 XC160",
                   "IF|JNAME-OPEN-SW|NE!1!",
                   "M|!1!|IT",
                   "MZ|JNAME-COUNT",
                   "+1|JNAME-ITER",
                   "DS|!ABJF2 OPEN FOR OUTPUT!",
                   "VKWAX ABJF2|OUTPUT",
                   "VKWXX",
                   "IF|JNAME-OP-CODE|EQ!C!",
                   "VKWBX ABJF2|LOCK",
                   "VKU2 ABJF2",
                   "ME|JNAME-STATUS",
                   "M|!0!|JNAME-OPEN-SW",
                   "MS|JNAME-OP-CODE",
                   "EL|",
                   "VKWDX ABJF2|SEQ",
                   "IS|JNAME-STATUS",
                   "OR|IT|EQ!00!",
                   "+1|JNAME-COUNT",
                   "ES|",
                   "VKT9"}));
}

TEST_F(ReadWriteSection, CopyMembersPackNamesAndRecordMoves) {
  fileOf["CUSPR"] = {"SEQ", "", "ABGF3", "ABJF3", ""};
  fileOf["CUSPW"] = {"SEQ", "", "ABGF4", "ABJF4", ""};
  fileOf["CUSPM"] = {"SEQ", "", "ABGF5", "ABJF5", ""};
  listed("C2", 0, "CUSPR");
  listed("C2", 1, "CUSPW");
  listed("A2", 0, "CUSPM");
  attribute("CUSPR", "PR", "CUSPRCPY");
  attribute("CUSPW", "PW", "CUSPWCPY");
  // A PM text is a two-digit level followed by a field name. Levels 01 and 10 produce moves; 11
  // and a text without a number are passed over.
  attribute("CUSPM", "PM", "01NAME");
  attribute("CUSPM", "PM", "10AMOUNT", 1);
  attribute("CUSPM", "PM", "11TOO-FAR", 2);
  attribute("CUSPM", "PM", "XXNOT-A-NUMBER", 3);
  lk().set(P8_OPTION_LITERAL, "!PACK01    !");
  const Calls calls = run();

  // A PR file has only its header and the copy member on the get side.
  EXPECT_EQ(between(calls, "SC|G-READ @ABJF3", "VKRSX"), (Calls{"SC|G-READ @ABJF3", "VKRIX"}));
  // A PW file: the header, the XC160 text and the copy member.
  EXPECT_EQ(between(calls, "SC|G-WRITE @ABJF4", "VKRSX"), (Calls{"SC|G-WRITE @ABJF4", "VKX8 XC160", "VKRIX"}));

  const Calls pm = between(calls, "SC|G-READ @ABJF5", "VKRSX");
  EXPECT_TRUE(has(pm, "VKWCX ABJF5|PM"));
  // The name after the level is joined to both prefixes: "10AMOUNT" becomes a move from
  // ABJF5-AMOUNT to ABGF5-AMOUNT. The exact list also proves that the last two PM records add
  // nothing.
  EXPECT_EQ(only(pm, "M|ABJF5"), (Calls{"M|ABJF5-NAME|ABGF5-NAME", "M|ABJF5-AMOUNT|ABGF5-AMOUNT"}));
  EXPECT_TRUE(has(pm, "SE|ABJF5 (KIND)|17"));
  // The pack name is carried over with its delimiters and inner blanks, exactly as the option
  // holds it.
  EXPECT_TRUE(has(pm, "SE|ABJF5 (PACKNAME)|!PACK01    !"));
}

TEST_F(ReadWriteSection, ExternalFileAndScreenPrefixes) {
  // The last value is the record format; kind and style are spelled out only to reach it. The
  // external mark comes from the list record below, not from here.
  fileOf["CUSEX"] = {"SEQ", "", "ABGF6", "ABJF6", "", 'F', "", 'V'};
  // The J prefix differs from the C prefix on purpose, so that the expectations show which of the
  // two names the paragraph.
  fileOf["SCR01"] = {"SEQ", "", "ABGS1", "ABJS1", "ABCS1", 'G'};
  listed("A2", 0, "CUSEX", true);
  listed("B2", 0, "SCR01");
  const Calls calls = run();
  // A variable-length sequential external file is closed once before its
  // first open; any other is initialised.
  EXPECT_EQ(between(calls, "IF|JNAME-EXT-INIT-SW", "IF|JNAME-OPEN-SW"),
            (Calls{"IF|JNAME-EXT-INIT-SW|NE!INITIALIZE!", "CL|GNAMEC", "M|!INITIALIZE!|IT", "E-|"}));
  // A screen's G and J families are its C prefix.
  EXPECT_TRUE(has(calls, "VKRSX G-WRITE-#####[ABCS1] <- G-PUT-ABCS1"));
  EXPECT_TRUE(has(calls, "SC|G-WRITE @ABCS1"));
}

TEST_F(ReadWriteSection, CicsScreenSendOptions) {
  // SCR02 has no O9 attribute and is sent with ERASE; SCR03's O9 gives 1
  // only for its first value: NOERASE.
  fileOf["SCR02"] = {"SEQ", "CICS", "ABGS2", "ABJS2", "ABCS2", 'G'};
  fileOf["SCR03"] = {"SEQ", "CICS", "ABGS3", "ABJS3", "ABCS3", 'G'};
  listed("C2", 0, "SCR02");
  listed("C2", 1, "SCR03");
  // Stored under the design code SCR03, with kind 'G'. SCR02 gets no such record and so shows the
  // default.
  attribute("SCR03", "O9", "01", 0, 'G');
  lk().setNum(kScreenOptionCount, 3);
  // MAP and ASIS belong to SCR03 alone, so XP842 and XP817 must be absent from the exact lists of
  // SCR02.
  lk().set(kScreenOption.entry(1, 16), "SCR03MAP");
  lk().set(kScreenOption.entry(2, 16), "CNAMEROUTE");
  lk().set(kScreenOption.entry(3, 16), "SCR03ASIS");
  const Calls calls = run();
  EXPECT_EQ(between(calls, "VKRSX G-READ-#####[ABCS2]", "SC|G-READ"),
            (Calls{"VKRSX G-READ-#####[ABCS2] <- G-GET-ABCS2", "VKRSX G-READ-#####[ABCS2] <- Z1-EOJ"}));
  // Slices end at the next VKRSX because the references of a paragraph are issued ahead of its
  // header.
  EXPECT_EQ(between(calls, "SC|G-READ @ABCS2", "VKRSX"), (Calls{"SC|G-READ @ABCS2", "VKX7 XP801", "VKT9"}));
  EXPECT_EQ(between(calls, "SC|G-WRITE @ABCS2", "VKRSX"),
            (Calls{"SC|G-WRITE @ABCS2", "VKX7 XP837", "VKX7 XP844", "VKX7 XP840 [ERASE]", "VKX7 XP080", "VKT9"}));
  // ASIS on the get side; the send options of the screen and of every
  // screen ("CNAME") on the put side.
  EXPECT_EQ(only(between(calls, "SC|G-READ @ABCS3", "VKRSX"), "VKX7"), (Calls{"VKX7 XP801", "VKX7 XP817"}));
  EXPECT_EQ(only(between(calls, "SC|G-WRITE @ABCS3", "none"), "VKX7"),
            (Calls{"VKX7 XP842", "VKX7 XP837", "VKX7 XP844", "VKX7 XP840 [NOERASE]", "VKX7 XP080"}));
}

TEST_F(ReadWriteSection, ImsMessageOfOneSegment) {
  // MSG01 goes to a printer terminal (O5 "SCS1"), MSG02 to a display.
  fileOf["MSG01"] = {"SEQ", "IMS", "ABGM1", "ABJM1", "ABCM1", 'G'};
  fileOf["MSG02"] = {"SEQ", "IMS", "ABGM2", "ABJM2", "ABCM2", 'G'};
  listed("B2", 0, "MSG01");
  listed("B2", 1, "MSG02");
  // The terminal type is looked up by the C prefix, ABCM1, and not by the design code MSG01.
  attribute("ABCM1", "O5", "SCS1", 0, 'G');
  attribute("ABCM2", "O5", "3277", 0, 'G');
  uint32_t n = 1;
  for (const char* c : {"ABCM1", "ABCM2"}) {
    // Table entries are 93 bytes long. The parts filled here are the name, the message length, the
    // terminal and the number of segments; length and terminal come back in the first two moves of
    // the put paragraph.
    const Field entry = kMessageTable.entry(n, 93);
    lk().set(entry.part(1, 8), c);
    lk().set(entry.part(18, 4), "0080");
    lk().set(entry.part(30, 8), n == 1 ? "TERM01" : "TERM02");
    lk().set(entry.part(48, 2), "01");
    // Each screen takes two consecutive options: n = 1 fills entries 1 and 2, n = 2 fills 3 and 4.
    // The count set after the loop has to match.
    lk().set(kScreenOption.entry(2 * n - 1, 16), std::string(c) + c);          // the screen's own block
    lk().set(kScreenOption.entry(2 * n, 16), std::string(c) + "ABHX" + std::to_string(n));  // an output option
    ++n;
  }
  lk().setNum(kScreenOptionCount, 4);
  struct Case {
    const char* site;
    Calls first, second;
  };
  // Without a site option the printer message asks for PURGE and the display message for NOPURGE.
  // With ALT-DLI-SITE both use the XU blocks, which carry no parameter.
  const Case cases[] = {
      {"", {"VKX7 XP795", "VKX7 XP802 [PURGE]"}, {"VKX7 XP795", "VKX7 XP802 [          NOPURGE]"}},
      {"ALT-DLI-SITE.", {"VKX7 XU795", "VKX7 XU802"}, {"VKX7 XU795", "VKX7 XU802"}},
  };
  for (const Case& c : cases) {
    lk().set(SITE_OPTION, c.site);
    // Linkage survives from one case to the next, so this work field is cleared to let both runs
    // start alike.
    lk().clear(Field{Rec::Operand, 3853, 5, Enc::Text});
    const Calls calls = run();
    const Calls first = between(calls, "SC|G-WRITE @ABCM1", "VKRSX");
    const Calls second = between(calls, "SC|G-WRITE @ABCM2", "none");
    // Skips the paragraph header itself; the terminal and length moves must follow it directly.
    EXPECT_EQ(Calls(first.begin() + 1, first.begin() + 3),
              (Calls{"M|\"TERM01\"|WNAME-TPXX-MOD-DEST", "M|+0080|CNAME-MSG-LENGTH"}));
    EXPECT_EQ(only(first, "VKX7"), c.first) << c.site;
    EXPECT_EQ(only(second, "VKX7"), c.second) << c.site;
    EXPECT_EQ(second.back(), "VKT9");
  }
}

TEST_F(ReadWriteSection, ReportParagraphs) {
  // REPORT1 is a plain report, REPORT2 has the HBX form.
  reportPrefixes["REPORT1"] = {{RNAME_PREFIX, "ABRR1"}, {HNAME_PREFIX, "ABHR1"}, {KNAME_PREFIX, "ABKR1"},
                               {FNAME_PREFIX, "ABFR1"}};
  reportPrefixes["REPORT2"] = {{RNAME_PREFIX, "ABRR2"}, {HNAME_PREFIX, "ABHR2"}, {KNAME_PREFIX, "ABKR2"},
                               {FNAME_PREFIX, "ABFR2"}};
  // Reports are listed in pass D2 with the report name as text, and their prefixes come from
  // reportPrefixes instead of fileOf.
  files->design('M', "PROG", "D2", 0, "REPORT1");
  files->design('M', "PROG", "D2", 1, "REPORT2");
  // The attribute hangs on the R prefix of the report, ABRR2, not on its name REPORT2.
  attribute("ABRR2", "D1", "HBX");
  // The two five-character slots take different prefixes: the first the K prefix, the second the F
  // prefix, giving "WRITE ABKR1-PRINT FROM ABFR1-PRINT-DATA".
  lk().set(Field{Rec::DataWork, 138, 40, Enc::Text}, "WRITE #####-PRINT FROM #####-PRINT-DATA");
  struct Case {
    const char* system;
    const char* site;
    bool open;             // OPEN and CLOSE statements
    std::string pageLine;  // REPORT1: the put-line after the page-skip write ("": no lines)
    std::string lastBlock; // REPORT1: the block before XP207
  };
  const Case cases[] = {
      {"OS.", "", true, "AFTER ADVANCING PAGE-HEAD", "VKX7 XP207"},
      {"RPS.", "", true, "MOVE ZEROS TO TALLY.", "VKX7 XP207"},
      {"OS.", "SPECIAL-PRINT-B.", false, "", "VKX7 XP217"},
  };
  for (const Case& c : cases) {
    lk().set(SYSTEM_OPTION, c.system);
    lk().set(SITE_OPTION, c.site);
    // A new source for each case, so the lines read after the run are those of this case alone.
    GeneratedSource source(dir, lk());
    const Calls calls = run();
    std::vector<std::string> lines;
    for (const std::string& l : source.texts(lk())) lines.push_back(std::string(trim(l)));
    const Calls one = between(calls, "VKRSX G-PUT-#####[ABHR1]", "VKRSX G-PUT-#####[ABHR2]");
    const Calls two = between(calls, "VKRSX G-PUT-#####[ABHR2]", "none");
    EXPECT_TRUE(has(one, "DS|!ABKR1 OPEN FOR REPORTING!")) << c.site;
    EXPECT_EQ(has(one, "VKWAX ABKR1|OUTPUT"), c.open) << c.site;
    EXPECT_EQ(has(one, "VKWBX ABKR1|"), c.open) << c.site;
    EXPECT_TRUE(has(one, "SC|G-WRITE @ABKR1"));
    EXPECT_EQ(Calls(one.begin(), one.begin() + 3),
              (Calls{"VKRSX G-PUT-#####[ABHR1] <- H-REPORT-ABHR1", "VKRSX H-SPACE-#####[ABHR1] <- H-SPACE-ABHR1",
                     "VKRSX H-SPACE-#####[ABHR1] <- H-REPORT-"}));
    // Each call that does not close prints one line and counts it, so the
    // close message shows the lines printed: after the close request's end,
    // before the page-skip test, in every form of printing.
    for (const Calls* report : {&one, &two}) {
      // Comparing with a one-element list checks that the count is present and also that it is not
      // written twice.
      EXPECT_EQ(only(*report, "+1|KNAME-COUNT"), Calls{"+1|KNAME-COUNT"}) << c.site;
      const auto count = std::find(report->begin(), report->end(), "+1|KNAME-COUNT");
      // The search result is dereferenced with offsets below, so a missing count has to end the
      // test here.
      ASSERT_NE(count, report->end());
      EXPECT_EQ(*(count - 2), "XT|") << c.site;
      EXPECT_EQ(*(count + 1), "ES|") << c.site;
    }
    if (c.lastBlock == "VKX7 XP207") {
      const auto count = std::find(one.begin(), one.end(), "+1|KNAME-COUNT");
      ASSERT_TRUE(has(one, "IF|FNAME-CC|= !F!"));
      EXPECT_LT(count, std::find(one.begin(), one.end(), "IF|FNAME-CC|= !F!")) << c.site;
    }
    const Calls blocks = only(one, "VKX7");
    ASSERT_GE(blocks.size(), 1u);
    // XP207 closes the report in all three cases. What sets the special print site apart is the
    // block just before it, checked further down.
    EXPECT_EQ(blocks.back(), "VKX7 XP207");
    // The HBX form: no OPEN FOR REPORTING display, block XP203 with the
    // dialect word.
    EXPECT_FALSE(has(two, "DS|!ABKR2 OPEN FOR REPORTING!"));
    const Calls hbx = only(two, "VKX7");
    if (c.open) {
      EXPECT_EQ(hbx, (Calls{"VKX7 XP203 [COBVS]", "VKX7 XP207"}));
    }
    if (c.lastBlock == "VKX7 XP207") {
      // The source holds the lines of both reports, so exactly four also shows that the HBX report
      // writes none of its own.
      ASSERT_EQ(lines.size(), 4u) << ::testing::PrintToString(lines);
      EXPECT_EQ(lines[0], "WRITE ABKR1-PRINT FROM ABFR1-PRINT-DATA");
      EXPECT_EQ(lines[1], c.pageLine);
      EXPECT_EQ(lines[2], "WRITE ABKR1-PRINT FROM ABFR1-PRINT-DATA");
      EXPECT_EQ(lines[3], "AFTER ADVANCING ABFR1-CCN LINES.");
    } else {
      // For SPECIAL-PRINT-B printing is left to block XP217, and no print line reaches the source.
      EXPECT_EQ(blocks[blocks.size() - 2], c.lastBlock) << c.site;
      EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
    }
  }
}

TEST_F(ReadWriteSection, ImsMessageGetSides) {
  // MSG11: a message of three segments with its get mark; MSG12: found
  // without the mark (no get side); MSG13: not in the table (entry 1).
  fileOf["MSG11"] = {"SEQ", "IMS", "ABGM1", "ABJM1", "ABCM1"};
  fileOf["MSG12"] = {"SEQ", "IMS", "ABGM2", "ABJM2", "ABCM2"};
  fileOf["MSG13"] = {"SEQ", "IMS", "ABGM3", "ABJM3", "ABCM3"};
  listed("A2", 0, "MSG11");
  listed("A2", 1, "MSG12");
  listed("A2", 2, "MSG13");
  // Here the entry is found by the design code. Part 46 is the get mark and part 48 the number of
  // segments.
  lk().set(kMessageTable.entry(1, 93).part(1, 8), "MSG11");
  lk().set(kMessageTable.entry(1, 93).part(46, 1), "X");
  lk().set(kMessageTable.entry(1, 93).part(48, 2), "03");
  lk().set(kMessageTable.entry(2, 93).part(1, 8), "MSG12");
  const Calls calls = run();
  EXPECT_FALSE(has(calls, "SC|G-READ @ABJM2"));
  const Calls multi = between(calls, "SC|G-READ @ABJM1", "VKRSX");
  // Segment count 03 gives two tests after paragraph 210, one for segment 02 and one for 03; the
  // first segment is moved before that, in paragraph 110.
  EXPECT_EQ(Calls(multi.begin() + 1, multi.end()),
            (Calls{"NS|DMSXX-BYPASS-READ", "MS|IT", "GO|110", "ES|", "I1|CNAME-XMSG-IN", "VKX7 XP803",
                   "VKX7 XP804", "PG|110", "N1|CNAME-XMSG-IN", "GO|210", "ES|",
                   "M|WNAME-NSA-MSG-LENGTH|CNAME-MSG-LENGTH", "M|WNAME-NSA-ATTR|CNAME-ATTR",
                   "M|WNAME-NSA-MSG-2|CNAME.", "XT|", "ES|", "PG|210", "IF|CNAME-XMSG-IN|EQ02",
                   "M|WNAME-NSA-MSG|ABCM1-SEG02", "ES|", "IF|CNAME-XMSG-IN|EQ03", "M|WNAME-NSA-MSG|ABCM1-SEG03",
                   "ES|", "VKT9"}));
  // Not in the table: the get side with entry 1's segments.
  EXPECT_TRUE(has(between(calls, "SC|G-READ @ABJM3", "none"), "PG|210"));
}

TEST_F(ReadWriteSection, ImsParameterFormCountsEachPcb) {
  fileOf["MSG21"] = {"SEQ", "IMS", "ABGM1", "ABJM1", "ABCM1"};
  listed("C2", 0, "MSG21");
  lk().set(IMS_INSERT_SW, 'X');
  // The two counts add up: 2 + 1 gives three PCBs, and neither count alone would lead to the three
  // names expected below.
  lk().set(Field{Rec::Operand, 2395, 2, Enc::Text}, "02");  // PCB-COUNT-A
  lk().set(Field{Rec::Operand, 2393, 2, Enc::Text}, "01");  // PCB-COUNT-B
  const Calls calls = run();
  EXPECT_EQ(only(between(calls, "SC|G-READ", "SC|G-WRITE"), "MZ"),
            (Calls{"MZ|WNAME-IO-PCB-1-REC-CNT", "MZ|WNAME-IO-PCB-02-REC-CNT", "MZ|WNAME-IO-PCB-03-REC-CNT"}));
  const Calls put = between(calls, "SC|G-WRITE", "none");
  // The PCB numbers tested on the put side run one ahead of the counters, 02 to 04 for three PCBs,
  // and each number is tested twice.
  EXPECT_EQ(only(put, "IF|JNAME-PCB-NO"),
            (Calls{"IF|JNAME-PCB-NO|= 02", "IF|JNAME-PCB-NO|= 02", "IF|JNAME-PCB-NO|= 03", "IF|JNAME-PCB-NO|= 03",
                   "IF|JNAME-PCB-NO|= 04", "IF|JNAME-PCB-NO|= 04"}));
  EXPECT_EQ(only(put, "VKX7"),
            (Calls{"VKX7 XV802", "VKX7 XV812", "VKX7 XV803", "VKX7 XV803", "VKX7 XV804"}));
  EXPECT_TRUE(has(put, "IF|WNAME-IO-PCB-03-REC-CNT|GTZERO"));
}

TEST_F(ReadWriteSection, IspfAndIdmsDcFiles) {
  // The kind stays 'F', so the paragraphs keep the J prefix ABJS1; only the reset paragraph is
  // named with the C prefix.
  fileOf["SCR31"] = {"SEQ", "ISPF", "ABGS1", "ABJS1", "ABCS1"};
  fileOf["TRM32"] = {"TP", "", "ABGT2", "ABJT2", ""};
  listed("C2", 0, "SCR31");
  listed("C2", 1, "TRM32");
  lk().set(Field{Rec::Operand, 8722, 1, Enc::Text}, "X");  // the screen reset is performed
  // TRM32 has no TP word of its own; this option is what puts it under IDMS-DC.
  lk().set(TP_MONITOR_OPTION, "IDMS. ");
  const Calls calls = run();
  // The ISPF screen: its get side takes the passed screen and performs the
  // reset; its put side is block XP892.
  EXPECT_EQ(between(calls, "SC|G-READ @ABJS1", "VKRSX"),
            (Calls{"SC|G-READ @ABJS1", "M|WNAME-ISPF-PASSED-SCREEN|GNAME.", "DO|G-RESET-ABCS1"}));
  EXPECT_EQ(between(calls, "SC|G-WRITE @ABJS1", "VKRSX"), (Calls{"SC|G-WRITE @ABJS1", "VKX7 XP892"}));
  // Under IDMS-DC a file that is not SEQ is read and written by blocks.
  EXPECT_EQ(between(calls, "SC|G-READ @ABJT2", "VKRSX"), (Calls{"SC|G-READ @ABJT2", "VKX7 XP960", "VKT9"}));
  EXPECT_EQ(between(calls, "SC|G-WRITE @ABJT2", "none"), (Calls{"SC|G-WRITE @ABJT2", "VKX7 XP961", "VKT9"}));
}

TEST_F(ReadWriteSection, ReportWithItsIdentifier) {
  reportPrefixes["REPORT3"] = {{RNAME_PREFIX, "ABRR3"}, {HNAME_PREFIX, "ABHR3"}, {KNAME_PREFIX, "ABKR3"},
                               {FNAME_PREFIX, "ABFR3"}};
  files->design('M', "PROG", "D2", 0, "REPORT3");
  // The T1 attribute on the R prefix supplies ABTR3, the prefix of the record that carries the
  // report identifier.
  attribute("ABRR3", "T1", "ABTR3");
  lk().set(SYSTEM_OPTION, "OS.");
  GeneratedSource source(dir, lk());
  const Calls calls = run();
  const Calls page = between(calls, "IF|FNAME-CC", "M1|");
  EXPECT_EQ(page, (Calls{"IF|FNAME-CC|= !F!", "M|!ABHR3!|ABTR3-REPORT-ID", "M|!F!|ABTR3-CCN-X",
                         "M|FNAME-PRINT-DATA|ABTR3-PRINT-LINE", "SK|ABTR3"}));
  const Calls line = between(calls, "M1|", "VKX7 XP207");
  // The first four calls of the line branch are skipped. The rest mirrors the page branch, except
  // that the carriage control is the line count FNAME-CCN instead of the letter F.
  EXPECT_EQ(Calls(line.begin() + 4, line.end()),
            (Calls{"M|!ABHR3!|ABTR3-REPORT-ID", "M|FNAME-CCN|ABTR3-CCN", "M|FNAME-PRINT-DATA|ABTR3-PRINT-LINE",
                   "SK|ABTR3"}));
  std::vector<std::string> lines;
  for (const std::string& l : source.texts(lk())) lines.push_back(std::string(trim(l)));
  // With an identifier the records go out through the SK statements, so the page skip is the only
  // line left that the paragraph writes itself.
  EXPECT_EQ(lines, (std::vector<std::string>{"AFTER ADVANCING PAGE-HEAD"}));
}

// The print lines the report paragraph writes itself (the filled write
// template, the page skip, the template with the carriage-control count)
// are valid COBOL in the branches the statement generator opens for them.
TEST_F(ReadWriteSection, ReportPrintLinesCompile) {
  reportPrefixes["REPORT1"] = {{RNAME_PREFIX, "ABRR1"}, {HNAME_PREFIX, "ABHR1"}, {KNAME_PREFIX, "ABKR1"},
                               {FNAME_PREFIX, "ABFR1"}};
  files->design('M', "PROG", "D2", 0, "REPORT1");
  lk().set(Field{Rec::DataWork, 138, 40, Enc::Text}, "WRITE #####-PRINT FROM #####-PRINT-DATA");
  lk().set(SYSTEM_OPTION, "OS.");
  GeneratedSource source(dir, lk());
  run();
  const std::vector<SourceLine> lines = source.lines(lk());
  // The lines are used by index below, two for each branch of the IF.
  ASSERT_EQ(lines.size(), 4u);
  const std::string path = dir.file("CHECK.CBL");
  {
    // The inner block closes the stream, so the file is complete before the compiler reads it.
    std::ofstream out(path);
    // Declares just what the four lines refer to: the mnemonic PAGE-HEAD, the record ABKR1-PRINT,
    // and the ABFR1 data and count fields.
    out << "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. CHECK.\n"
           "       ENVIRONMENT DIVISION.\n       CONFIGURATION SECTION.\n"
           "       SPECIAL-NAMES.\n           C01 IS PAGE-HEAD.\n"
           "       INPUT-OUTPUT SECTION.\n       FILE-CONTROL.\n"
           "           SELECT ABKR1 ASSIGN TO PRINTER.\n"
           "       DATA DIVISION.\n       FILE SECTION.\n"
           "       FD  ABKR1.\n       01  ABKR1-PRINT PIC X(132).\n"
           "       WORKING-STORAGE SECTION.\n"
           "       01  ABFR1-PRINT-DATA PIC X(132).\n       01  ABFR1-CC PIC X.\n"
           "       01  ABFR1-CCN PIC 9.\n"
           "       PROCEDURE DIVISION.\n       G-WRITE-ABKR1.\n"
           "           IF ABFR1-CC = 'F'\n";
    // The raw lines keep their columns, which fixed-format COBOL depends on. This pair must not
    // end in a period, or the ELSE that follows would have no open IF.
    out << lines[0].raw << "\n" << lines[1].raw << "\n";
    out << "           ELSE\n";
    out << lines[2].raw << "\n" << lines[3].raw << "\n";
    out << "           GOBACK.\n";
  }
  std::vector<std::string> texts;
  for (const SourceLine& l : lines) texts.push_back(l.raw);
  // Needs GnuCOBOL at this path. Only the syntax is checked, nothing is built, and a failure
  // prints the generated lines.
  EXPECT_EQ(process::run({"/usr/bin/cobc", "-fsyntax-only", path}), 0) << ::testing::PrintToString(texts);
}

TEST_F(ReadWriteSection, ReportWithoutAWriteTemplateWritesItsRecordFromThePrintRecord) {
  reportPrefixes["REPORT1"] = {{RNAME_PREFIX, "ABRR1"}, {HNAME_PREFIX, "ABHR1"}, {KNAME_PREFIX, "ABKR1"},
                               {FNAME_PREFIX, "ABFR1"}};
  files->design('M', "PROG", "D2", 0, "REPORT1");
  // No write template is set in this test, so the names are formed without one: K prefix with
  // "-R", F prefix with "-PRINT-RECORD".
  lk().set(SYSTEM_OPTION, "OS.");
  GeneratedSource source(dir, lk());
  run();
  std::vector<std::string> lines;
  for (const std::string& l : source.texts(lk())) lines.push_back(std::string(trim(l)));
  // The advancing lines are the same as with a template; only the two WRITE lines differ.
  EXPECT_EQ(lines, (std::vector<std::string>{"WRITE ABKR1-R FROM ABFR1-PRINT-RECORD", "AFTER ADVANCING PAGE-HEAD",
                                             "WRITE ABKR1-R FROM ABFR1-PRINT-RECORD",
                                             "AFTER ADVANCING ABFR1-CCN LINES."}));
}

}  // namespace
}  // namespace vrx::test
