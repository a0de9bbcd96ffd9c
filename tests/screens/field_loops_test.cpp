// The get/put section generator's field loops: the receive loop of a
// G-GET section (loop paragraphs, segments, designer lines, field blocks),
// the G-PUT section (head, field blocks, end) and the ISPF clear, reset and
// clear-occurs sections, as the requests handed to the statement and model
// generators, in order. The layout describer and the edit-type lookup are
// scripted stand-ins; the design-line decoder and the name builders are
// the real ones.
#include <map>
#include <optional>

#include "common/design_key.h"
#include "tests/support/generated_lines.h"

namespace vrx::test {
namespace {

struct Object {
  std::string accessKind, tpKind, unit, fileName;
  char kind = 'G';
};

// One X3 layout line: level, name (30), picture code (7), edit code in
// column 47, clause code and text from column 48.
std::string layoutLine(std::string_view level, std::string_view name, std::string_view picture = {},
                       char editCode = ' ', std::string_view clause = {}) {
  std::string s = padded(level, 2) + padded(name, 30) + padded(picture, 7) + padded("", 7) + editCode;
  return s + std::string(clause);
}

class FieldLoops : public GenTest {
 protected:
  FieldLoops() : files(dir) { loadGeneratorLibraries(); }

  void object(std::string_view pass, long long seq, std::string_view name, const Object& o) {
    objects[std::string(name)] = o;
    files.design('M', "PROG", pass, seq, name);
  }
  void layout(std::string_view unit, const std::vector<std::string>& lines, char kind = 'G') {
    long long seq = 0;
    for (const std::string& l : lines) files.design(kind, unit, "X3", seq++, l);
  }

  // Run VKS5 with the statement writers recorded.
  std::vector<std::string> run() {
    files.write(lk());
    lk().set(GEN_PROGRAM_NAME, "PROG");
    setDesignKey(lk(), JLGAB_KEY, 'M', "PROG", "  ", 0);
    CallRecorder recorder;
    recorder.recordStatementWriters();
    recorder.record({"VKSEX", "VKVXZ", "VKT1A", "VKT1C", "VKTA", "VKX8", "VKRIX", "VKRDXB", "VKRDXD"});
    StandIn vkrgx("VKRGX", [this](Params p) {
      GenLinkage l(p);
      const Object& o = objects[std::string(l.text(JLGAB_TEXT).substr(0, 5))];
      l.set(ACCESS_KIND, o.accessKind);
      l.set(FILE_TP_WORD, o.tpKind);
      l.set(GNAME_PREFIX, o.unit);
      l.set(JNAME_PREFIX, o.unit.substr(0, 2) + "J" + o.unit.substr(3));
      l.set(XNAME_PREFIX, o.fileName);
      l.set(ACCESS_TYPE_LETTER, o.kind);
      return int16_t{0};
    });
    // The layout describer: the scripted innermost counts and verify
    // options of the fields.
    std::optional<StandIn> vkr9d;
    if (scriptedDescriber) vkr9d.emplace("VKR9D", [this](Params p) {
      GenLinkage l(p);
      const std::string name(trimRight(l.text(FLD_VALUE)));
      l.set(CARRIED_OCCURS_COUNT, innerCounts[name]);
      l.set(VERIFY_OPTION_SW, verifyOption[name]);
      return int16_t{0};
    });
    // The edit-type lookup: found only for the scripted types.
    StandIn vkw1srch("VKW1SRCH", [this](Params p) {
      GenLinkage l(p);
      const std::string type(trimRight(l.text(SEARCH_KEY)));
      auto found = editTypes.find(type);
      if (found == editTypes.end()) {
        l.set(SEARCH_RESULT, "NF");
        l.clear(DOMAIN_CLASS);
        return int16_t{0};
      }
      l.clear(SEARCH_RESULT);
      l.set(DOMAIN_CLASS, found->second);
      l.set(SEARCH_ENTRY.part(11, 2), "06");  // the length of the type
      return int16_t{0};
    });
    callProgram("VKS5");
    calls_.clear();
    for (const RecordedCall& c : recorder.calls()) {
      calls_.push_back(c);
      describedCalls.push_back(describe(c));
    }
    return describedCalls;
  }

  // "VKVXY <request>" with a second part after " / ", a template request
  // filled with its operands, "@<qualifier>" after SC and DO requests;
  // "VKX7 <code>"; others by name.
  static std::string describe(const RecordedCall& c) {
    auto t = [](std::string_view s) { return std::string(trimRight(s)); };
    if (c.program == "VKX7" || c.program == "VKX8") return c.program + " " + t(c.requestCode);
    if (c.program != "VKVXY") return c.program;
    std::string line;
    if (isBlank(c.slot1)) {
      line = std::string(c.records->linkage().text(STATEMENT_LINE));
    } else {
      line = c.templateLine;
      auto fill = [&line](char mark, const std::string& with) {
        const std::size_t at = line.find(mark);
        if (at != std::string::npos) line.replace(at, 1, with);
      };
      fill('%', t(c.slot1));
      if (!isBlank(c.slot2)) fill('?', t(c.slot2));
      if (!isBlank(c.slot3)) fill('?', t(c.slot3));
      line = padded(line, 64).substr(0, 64);
    }
    std::string s = "VKVXY " + t(line.substr(0, 32));
    if (!isBlank(line.substr(32))) s += " / " + t(line.substr(32));
    if (!isBlank(c.qualifier) && (s.starts_with("VKVXY SC") || s.starts_with("VKVXY DOG-")))
      s += " @" + t(c.qualifier);
    return s;
  }

  // The calls from the first one equal to `from` up to and including the
  // first one equal to `to` after it.
  std::vector<std::string> between(std::string_view from, std::string_view to) const {
    auto a = std::find(describedCalls.begin(), describedCalls.end(), from);
    if (a == describedCalls.end()) return {"<" + std::string(from) + " not found>"};
    auto b = std::find(a + 1, describedCalls.end(), to);
    if (b == describedCalls.end()) return {"<" + std::string(to) + " not found>"};
    return std::vector<std::string>(a, b + 1);
  }
  std::size_t count(std::string_view call) const {
    return static_cast<std::size_t>(std::count(describedCalls.begin(), describedCalls.end(), call));
  }
  std::vector<std::string> only(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const std::string& c : describedCalls)
      if (c.starts_with(prefix)) out.push_back(c);
    return out;
  }
  // The recorded call of a block request.
  const RecordedCall* blockCall(std::string_view code) const {
    for (const RecordedCall& c : calls_)
      if (c.program == "VKX7" && trimRight(c.requestCode) == code) return &c;
    return nullptr;
  }

  DesignFiles files;
  std::map<std::string, Object> objects;
  std::map<std::string, std::string> innerCounts, verifyOption;
  bool scriptedDescriber = true;
  std::map<std::string, char> editTypes;
  std::vector<std::string> describedCalls;
  std::vector<RecordedCall> calls_;
};

// --- the receive loop ---

TEST_F(FieldLoops, NestedLoopsOpenAtTheFirstFieldAndCloseInnermostFirst) {
  // A group repeated 3 times (one group in the loop) whose lines occur
  // twice, and a field of 4 occurrences inside it.
  object("A2", 0, "ABSC1", {"", "CICS", "ABGC1", "ABSC1"});
  layout("ABGC1", {layoutLine("10", "01LINES", "", ' ', "OC02   0301"),
                   layoutLine("15", "NAME", "X030"), layoutLine("15", "COUNT", "N005")});
  innerCounts["COUNT"] = "00004";
  run();
  const std::vector<std::string> expected = {
      "VKVXY PGG-GET-ABGC1-G01",
      "VKVXY +1L",
      "VKVXY IFL / GT+03",
      "VKVXY MZIT",
      "VKVXY GOG-GET-ABGC1-G01-END",
      "VKVXY ES",
      "VKVXY PGG-GET-ABGC1-G01-01",
      "VKVXY +1I",
      "VKVXY IFI / GT+02",
      "VKVXY MZIT",
      "VKVXY GOG-GET-ABGC1-G01-01-END",
      "VKVXY ES",
      "VKX7 XT220",  // NAME, subscripted (L I)
      "VKVXY PGG-GET-ABGC1-G01-01-F01",
      "VKVXY +1K",
      "VKVXY IFK / GT+00004",
      "VKVXY MZIT",
      "VKVXY GOG-GET-ABGC1-G01-01-F01-END",
      "VKVXY ES",
      "VKX7 XT255",  // COUNT, subscripted (L I K)
      "VKX7 XT291",
      "VKVXY GOG-GET-ABGC1-G01-01-F01",
      "VKVXY ES",
      "VKVXY PGG-GET-ABGC1-G01-01-F01-END",
      "VKVXY MZTALLY",
      "VKVXY GOG-GET-ABGC1-G01-01",
      "VKVXY ES",
      "VKVXY PGG-GET-ABGC1-G01-01-END",
      "VKVXY MZTALLY",
      "VKVXY GOG-GET-ABGC1-G01",
      "VKVXY ES",
      "VKVXY PGG-GET-ABGC1-G01-END",
      "VKVXY MZTALLY"};
  EXPECT_EQ(between("VKVXY PGG-GET-ABGC1-G01", "VKVXY PGG-GET-ABGC1-G01-END"),
            std::vector<std::string>(expected.begin(), expected.end() - 1));
  const RecordedCall* name = blockCall("XT220");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(trimRight(name->records->linkage().text(SUBSCRIPT_TEXT)), "(L I)");
  EXPECT_EQ(name->word1, padded("NORMEDIT", 10));
  const RecordedCall* count = blockCall("XT291");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(trimRight(count->records->linkage().text(SUBSCRIPT_TEXT)), "(L I K)");
  EXPECT_EQ(lk().ch(NUMERIC_EDIT_USED_SW), 'X');
}

TEST_F(FieldLoops, WithTheLayoutDescriber) {
  // The real describer between the decoder and the blocks: a field's
  // attribute lines behind it are read and the loop goes on after them.
  scriptedDescriber = false;
  object("A2", 0, "ABSC1", {"", "CICS", "ABGC1", "ABSC1"});
  layout("ABGC1", {layoutLine("10", "01LINES", "", ' ', "OC02"), layoutLine("15", "COUNT", "N005"),
                   "VA  ZERO", layoutLine("15", "NAME", "X030")});
  run();
  const std::vector<std::string> section = between("VKVXY SCG-GET @ABGC1", "VKT9");
  EXPECT_EQ(std::count(section.begin(), section.end(), "VKX7 XT255"), 1);
  EXPECT_EQ(std::count(section.begin(), section.end(), "VKX7 XT220"), 1);
  EXPECT_EQ(std::count(section.begin(), section.end(), "VKVXY PGG-GET-ABGC1-G01-01"), 1);
}

TEST_F(FieldLoops, GroupWithoutFieldsWritesNoLoop) {
  object("A2", 0, "ABSC1", {"", "CICS", "ABGC1", "ABSC1"});
  layout("ABGC1", {layoutLine("10", "01LINES", "", ' ', "OC02   0301"), layoutLine("10", "02OTHER"),
                   layoutLine("15", "NAME", "X030")});
  run();
  EXPECT_TRUE(only("VKVXY PGG-GET-ABGC1-G").empty());
  EXPECT_TRUE(only("VKVXY MZTALLY").empty());
  // The field after the empty group is not subscripted.
  EXPECT_NE(blockCall("XT225"), nullptr);
}

// A record header in the layout (M1, MR, M2) opens a record: the receive
// loop hands it on as no designer statement ("M1" became MOVE 1 TO.).
TEST_F(FieldLoops, RecordHeadersAreNoDesignerLines) {
  object("A2", 0, "ABSS1", {"", "ISPF", "ABGS1", "ABSS1"});
  layout("ABGS1", {"M1", layoutLine("05", "NAME", "X030"), "MR", layoutLine("05", "CODE", "X004"), "M2",
                   "MOVE NAME TO WORK."});
  run();
  EXPECT_EQ(count("VKVXZ"), 1u);  // the designer's own line only
}

TEST_F(FieldLoops, ImsMessageOfTwoSegments) {
  object("A2", 0, "ABSI1", {"", "IMS", "ABGI1", "ABSI1"});
  const Field entry = SCREEN_OBJECT_ENTRY.entry(1, 93);
  lk().set(entry.part(1, 8), "ABSI1");
  lk().set(entry.part(46, 4), "X 02");
  layout("ABGI1", {layoutLine("05", "SEG1"), layoutLine("15", "AMOUNT", "N003"), layoutLine("05", "SEG2"),
                   layoutLine("15", "TOTAL", "N005")});
  run();
  EXPECT_EQ(between("VKVXY N1CNAME-XMSG-IN", "VKVXY PGG-GET-ABGI1-SEGXX"),
            (std::vector<std::string>{"VKVXY N1CNAME-XMSG-IN", "VKVXY GOG-GET-ABGI1-SEG02", "VKVXY ES",
                                      "VKX7 XT250", "VKX7 XT290", "VKVXY GOG-GET-ABGI1-SEGXX", "VKVXY ES",
                                      "VKVXY PGG-GET-ABGI1-SEG02", "VKVXY IFCNAME-XMSG-IN / NE02",
                                      "VKVXY GOG-GET-ABGI1-SEGXX", "VKVXY ES", "VKX7 XT250", "VKX7 XT290",
                                      "VKVXY PGG-GET-ABGI1-SEGXX"}));
}

// The end of a receive section: the put in the error test and the end of
// job form one sentence however the section before ended. A stored block
// whose last line is "ES" leaves that code as the look-ahead; the put must
// not see it (it would end the sentence before the PERFORM Z1-EOJ), and
// the code is the caller's again afterwards.
class ReceiveEnd : public FieldLoops {
 protected:
  void expectEnd(const char* monitor, const Object& o, const char* segments, const std::vector<std::string>& end,
                 const std::string& put) {
    lk().set(TP_MONITOR_OPTION, monitor);
    object("A2", 0, o.fileName, o);
    const Field entry = SCREEN_OBJECT_ENTRY.entry(1, 93);
    lk().set(entry.part(1, 8), o.fileName);
    lk().set(entry.part(46, 4), segments);
    layout(o.unit, {layoutLine("15", "AMOUNT", "N003")});
    lk().set(NEXT_STATEMENT_CODE, "ES");
    run();
    EXPECT_EQ(between("VKVXY NSWNAME-TPXX-ANY-ERROR", "VKVXY ES"), end);
    bool seen = false;
    for (const RecordedCall& call : calls_) {
      if (describe(call) != put) continue;
      seen = true;
      EXPECT_TRUE(call.records->linkage().blank(NEXT_STATEMENT_CODE)) << put;
    }
    EXPECT_TRUE(seen) << put;
    EXPECT_EQ(lk().text(NEXT_STATEMENT_CODE), "ES");
  }
};

TEST_F(ReceiveEnd, ImsOneSegment) {
  expectEnd("", {"", "IMS", "ABGI1", "ABSI1"}, "X 01",
            {"VKVXY NSWNAME-TPXX-ANY-ERROR", "VKVXY PTCNAME", "VKVXY DOZ1-EOJ", "VKVXY ES"}, "VKVXY PTCNAME");
}

TEST_F(ReceiveEnd, ImsTwoSegments) {
  expectEnd("", {"", "IMS", "ABGI1", "ABSI1"}, "X 02",
            {"VKVXY NSWNAME-TPXX-ANY-ERROR", "VKVXY PTCNAME", "VKVXY PMCNAME", "VKVXY DOZ1-EOJ", "VKVXY ES"},
            "VKVXY PTCNAME");
}

TEST_F(ReceiveEnd, Cics) {
  expectEnd("CICS. ", {"", "CICS", "ABGC1", "ABSC1"}, "  01",
            {"VKVXY NSWNAME-TPXX-ANY-ERROR", "VKVXY PTABGC1 / DATA", "VKVXY DOZ1-EOJ", "VKVXY ES"},
            "VKVXY PTABGC1 / DATA");
}

TEST_F(FieldLoops, OnlyAnObjectWithTheLayoutFlagUsesTheLayoutTable) {
  // The first IMS message takes its fields from the layout field table;
  // the second, without a table entry, reads its own layout lines.
  object("A2", 0, "ABSI1", {"", "IMS", "ABGI1", "ABSI1"});
  object("A2", 1, "ABSI2", {"", "IMS", "ABGI2", "ABSI2"});
  const Field entry = SCREEN_OBJECT_ENTRY.entry(1, 93);
  lk().set(entry.part(1, 8), "ABSI1");
  lk().set(entry.part(46, 4), "XX01");
  layout("ABGI1", {layoutLine("15", "AMOUNT", "N003")});
  layout("ABGI2", {layoutLine("15", "TOTAL", "N005")});
  StandIn vkr9e("VKR9E");
  StandIn vkr9f("VKR9F", [](Params p) {
    GenLinkage(p).set(JLGAD_FOUND_SW, 'X');
    return int16_t{0};
  });
  run();
  EXPECT_EQ(vkr9e.calls, 1);
  EXPECT_EQ(vkr9f.calls, 1);
  const std::vector<std::string> second = between("VKVXY SCG-GET @ABGI2", "VKT9");
  EXPECT_EQ(std::count(second.begin(), second.end(), "VKX7 XT290"), 1);
}

TEST_F(FieldLoops, LinesThatAreNotFields) {
  // Comment lines go out as comments, designer lines to the designer-line
  // translator (inside a loop as subscripted), clause lines and the IMS
  // system fields nowhere; a CICS screen receives its DATE1.
  const std::vector<std::string> lines = {"* A COMMENT LINE", layoutLine("10", "01LINES", "", ' ', "OC02"),
                                          layoutLine("15", "CODE", "N002"), "MOVE CODE TO WORK.", "OC03",
                                          layoutLine("15", "DATE1", "N006")};
  object("A2", 0, "ABSX1", {"", "CICS", "ABGX1", "ABSX1"});
  object("A2", 1, "ABSX2", {"", "IMS", "ABGX2", "ABSX2"});
  layout("ABGX1", lines);
  layout("ABGX2", lines);
  run();
  for (auto [unit, date1Received] : {std::pair{"ABGX1", true}, std::pair{"ABGX2", false}}) {
    const std::vector<std::string> section = between("VKVXY SCG-GET @" + std::string(unit), "VKT9");
    EXPECT_EQ(std::count(section.begin(), section.end(), "VKVXY * A COMMENT LINE"), 1) << unit;
    EXPECT_EQ(std::count(section.begin(), section.end(), "VKVXZ"), 1) << unit;
    // CODE, and DATE1 when received: one verification block each.
    EXPECT_EQ(std::count(section.begin(), section.end(), "VKX7 XT291"), date1Received ? 2 : 1) << unit;
  }
  std::vector<bool> subscripted;
  for (const RecordedCall& c : calls_) {
    if (c.program != "VKVXZ") continue;
    subscripted.push_back(c.records->linkage().ch(IT_SUBSCRIPT_SW) == 'Y');
    EXPECT_EQ(c.records->linkage().text(DESIGN_GROUP_TYPE), "X3");
  }
  EXPECT_EQ(subscripted, (std::vector<bool>{true, true}));
}

TEST_F(FieldLoops, DigitAndDecimalCountsGoWithTheBlock) {
  object("A2", 0, "ABSC1", {"", "CICS", "ABGC1", "ABSC1"});
  layout("ABGC1", {layoutLine("15", "PRICE", "N00702"), layoutLine("15", "QTY", "N003")});
  run();
  std::vector<std::pair<std::string, std::string>> got;
  for (const RecordedCall& c : calls_) {
    if (c.program != "VKX7" || trimRight(c.requestCode) != "XT290") continue;
    got.emplace_back(trimRight(c.records->linkage().text(STORED_LINE_1)),
                     trimRight(c.records->linkage().text(STORED_LINE_2)));
  }
  const std::string intCount = padded("M 007", 32) + "WNAME-TPXX-INT-COUNT";
  const std::string decCount = padded("M 02", 32) + "WNAME-TPXX-DEC-COUNT";
  EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{
                     {intCount, decCount}, {padded("M 003", 32) + "WNAME-TPXX-INT-COUNT", ""}}));
}

TEST_F(FieldLoops, VerifiedDateField) {
  // A date field with the verify option: the length request, the date
  // blocks with the hold name of the unit, and the separator request that
  // the operand step's mask gives.
  object("A2", 0, "ABSC1", {"", "CICS", "ABGC1", "ABSC1"});
  layout("ABGC1", {layoutLine("15", "START-DATE", "MMDDYY", 'F')});
  verifyOption["START-DATE"] = "Y";
  editTypes["MMDDYY"] = 'D';
  StandIn vkwux("VKWUX", [](Params p) {
    GenLinkage l(p);
    EXPECT_EQ(trimRight(l.text(OPERAND_2)), "ABGC1-HOLDF");
    l.set(SEPARATOR_COUNT, '2');
    l.set(SEPARATOR_LITERAL, "!/!");
    return int16_t{0};
  });
  run();
  EXPECT_EQ(between("VKVXY M 06 / J", "VKX7 XT280"),
            (std::vector<std::string>{"VKVXY M 06 / J", "VKX7 XT227", "VKX7 XT270", "VKX7 XT280"}));
  const RecordedCall* dates = blockCall("XT270");
  ASSERT_NE(dates, nullptr);
  EXPECT_EQ(dates->word1, padded("DATE", 10));
  EXPECT_EQ(trimRight(dates->records->linkage().text(STORED_LINE_1)),
            padded("EXWNAME-TPXX-WORK8", 32) + "REPLACING ALL !/! BY SPACE");
}

// --- the send section ---

TEST_F(FieldLoops, CicsSendSection) {
  // Pass B2 of a CICS screen: no receive, the send head with the map name
  // of the R0 record, the field blocks, the cursor with its subscript
  // made constant, and the write.
  lk().set(TP_MONITOR_OPTION, "CICS. ");
  object("B2", 0, "ABSC1", {"", "CICS", "ABCS1", "ABSC1"});
  files.design('G', "ABCS1", "R0", 0, "ABMAP1");
  layout("ABCS1", {layoutLine("15", "NAME", "X030"), "MOVE A TO B.", layoutLine("88", "NAME-OK"),
                   layoutLine("15", "COUNT", "N005")});
  lk().set(CURSOR_SUBSCRIPT, "(L I) ");
  GeneratedSource source(dir, lk());
  run();
  EXPECT_TRUE(only("VKVXY SCG-GET").empty());
  EXPECT_EQ(between("VKVXY SCG-PUT @ABCS1", "VKVXY DOG-WRITE @ABCS1"),
            (std::vector<std::string>{"VKVXY SCG-PUT @ABCS1",
                                      "VKVXY MSGNAME-STATUS",
                                      "VKVXY NSWNAME-TPXX-ANY-ERROR",
                                      "VKVXY ES",
                                      "VKVXY GO900",
                                      "VKVXY ES",
                                      "VKVXY MZL / I",
                                      "VKVXY MZK",
                                      "VKVXY MSCNAME-CRSR",
                                      "VKX7 XT302",  // NAME: the map move, no number blocks
                                      "VKX7 XT302",  // COUNT
                                      "VKX7 XT205",
                                      "VKVXY PG900",
                                      "VKVXY ISCNAME-CRSR",
                                      "VKVXY NDWNAME-TPXX-ANY-ERROR / EQSPACES",
                                      "VKVXY M WNAME-IC / CNAME-ABMAP1-L",
                                      "VKVXY DOG-WRITE @ABCS1"}));
  EXPECT_EQ(count("VKVXZ"), 0u);  // designer lines belong to the receive section
  EXPECT_EQ(describedCalls.back(), "VKT9");
  bool cursorLine = false;
  for (const std::string& text : source.texts(lk())) cursorLine = cursorLine || text.find("(1 1).") != std::string::npos;
  EXPECT_TRUE(cursorLine);
}

TEST_F(FieldLoops, SendParagraphKeptAsACopyMember) {
  lk().set(TP_MONITOR_OPTION, "CICS. ");
  object("B2", 0, "ABSC1", {"", "CICS", "ABGC1", "ABSC1"});
  files.design('G', "ABGC1", "PP", 0, "ABCOPY");
  layout("ABGC1", {layoutLine("15", "NAME", "X030")});
  run();
  const std::vector<std::string> head = between("VKVXY SCG-PUT @ABGC1", "VKRIX");
  EXPECT_EQ(head.back(), "VKRIX");
  EXPECT_EQ(describedCalls.back(), "VKRIX");
  EXPECT_TRUE(only("VKVXY PG900").empty());
  EXPECT_TRUE(only("VKX7 XT30").empty());
}

TEST_F(FieldLoops, ImsMessageEnd) {
  // One segment: the length from the object's table entry (owned by
  // another prefix: the J name), the MOD destination, the transaction code
  // with its quotes made the program's.
  object("C2", 0, "ABSI1", {"", "IMS", "ABGI1", "ABSI1"});
  const Field entry = SCREEN_OBJECT_ENTRY.entry(1, 93);
  lk().set(entry.part(1, 8), "ABSI1");
  lk().set(entry.part(18, 4), "0123");
  lk().set(entry.part(30, 8), "ABMOD1");
  lk().set(entry.part(46, 4), "  01");
  lk().set(IMS_INSERT_SW, 'X');
  layout("ABGI1", {layoutLine("15", "TRAN-CD", "X008", ' ', "VA'TRN1'")}, 'G');
  run();
  EXPECT_EQ(between("VKVXY PG900", "VKVXY M WNAME-SCA / CNAME-SCA").size(), 4u);
  EXPECT_EQ(only("VKVXY M +"), std::vector<std::string>{"VKVXY M +0123 / JNAME-MSG-LENGTH"});
  EXPECT_EQ(only("VKVXY M !"), std::vector<std::string>{"VKVXY M !ABMOD1! / WNAME-TPXX-MOD-DEST"});
  std::vector<std::string> moves;
  for (const RecordedCall& c : calls_)
    if (c.program == "VKV1") moves.push_back(std::string(trimRight(c.statementOperand1)) + " TO " + std::string(trimRight(c.statementOperand2)));
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back(), "!TRN1! TO CNAME-TRAN-CD");
}

TEST_F(FieldLoops, MapNameWithAParenthesisDropsTheCursorSubscript) {
  lk().set(TP_MONITOR_OPTION, "CICS. ");
  object("B2", 0, "ABSC1", {"", "CICS", "ABCS1", "ABSC1"});
  files.design('G', "ABCS1", "R0", 0, "ABMAP(CURS)");
  layout("ABCS1", {layoutLine("15", "NAME", "X030")});
  lk().set(CURSOR_SUBSCRIPT, "(L I) ");
  run();
  EXPECT_EQ(between("VKVXY ISCNAME-CRSR", "VKVXY ES"),
            (std::vector<std::string>{"VKVXY ISCNAME-CRSR", "VKVXY NDWNAME-TPXX-ANY-ERROR / EQSPACES",
                                      "VKVXY M WNAME-IC / CNAME-ABMAP(CURS)-L", "VKVXY ES"}));
  EXPECT_TRUE(lk().blank(CURSOR_SUBSCRIPT));
}

// The cursor's length item is named as the map's record names its fields:
// with the prefix (above), or unprefixed and qualified by the "-C30"
// record when the program's "LN" record asks for names without prefix;
// the qualified MOVE ends its sentence on the OF line alone.
TEST_F(FieldLoops, CursorLengthItemOfUnprefixedNamesIsQualified) {
  lk().set(TP_MONITOR_OPTION, "CICS. ");
  object("B2", 0, "ABSC1", {"", "CICS", "ABCS1", "ABSC1"});
  files.design('G', "ABCS1", "R0", 0, "ABMAP1");
  layout("ABCS1", {layoutLine("15", "NAME", "X030")});
  lk().set(W_QUALIFY_OFF_SW, 'X');  // NAME-MODE-SW
  run();
  EXPECT_EQ(between("VKVXY ISCNAME-CRSR", "VKVXY 9XOF ABCS1-C30."),
            (std::vector<std::string>{"VKVXY ISCNAME-CRSR", "VKVXY NDWNAME-TPXX-ANY-ERROR / EQSPACES",
                                      "VKVXY M WNAME-IC / ABMAP1-L", "VKVXY 9XOF ABCS1-C30."}));
}

TEST_F(FieldLoops, ImsSendOfTwoSegments) {
  object("C2", 0, "ABSI1", {"", "IMS", "ABGI1", "ABSI1"});
  const Field entry = SCREEN_OBJECT_ENTRY.entry(1, 93);
  lk().set(entry.part(1, 8), "ABSI1");
  lk().set(entry.part(46, 4), "  02");
  layout("ABGI1", {layoutLine("05", "SEG1"), layoutLine("15", "AMOUNT", "N003"), layoutLine("15", "C", "N001"),
                   layoutLine("05", "SEG2"), layoutLine("15", "TOTAL", "N005")});
  run();
  EXPECT_TRUE(only("VKVXY SCG-GET").empty());
  EXPECT_EQ(between("VKVXY SCG-PUT @ABGI1", "VKVXY DOG-WRITE @ABGI1"),
            (std::vector<std::string>{"VKVXY SCG-PUT @ABGI1",
                                      "VKVXY MSGNAME-STATUS",
                                      "VKVXY M WNAME-ISRT / CNAME-IMS-OP-CODE",
                                      "VKVXY NSWNAME-TPXX-ANY-ERROR",
                                      "VKVXY GO900",
                                      "VKVXY ES",
                                      "VKVXY MZL / I",
                                      "VKVXY MZK",
                                      "VKVXY N1CNAME-XMSG-OUT",
                                      "VKVXY GOG-PUT-ABGI1-SEG02",
                                      "VKVXY ES",
                                      "VKX7 XT205",  // AMOUNT; the field C is not sent
                                      "VKVXY GOG-PUT-ABGI1-SEGXX",
                                      "VKVXY ES",
                                      "VKVXY PGG-PUT-ABGI1-SEG02",
                                      "VKVXY IFCNAME-XMSG-OUT / NE02",
                                      "VKVXY GOG-PUT-ABGI1-SEGXX",
                                      "VKVXY ES",
                                      "VKX7 XT205",  // TOTAL
                                      "VKVXY PGG-PUT-ABGI1-SEGXX",
                                      "VKVXY PG900",
                                      "VKVXY I1CNAME-XMSG-OUT",
                                      "VKVXY M WNAME-SCA / CNAME-SCA",
                                      "VKVXY ES",
                                      "VKVXY DOG-WRITE @ABGI1"}));
}

TEST_F(FieldLoops, AcceptedDateAndTimeOfTheRun) {
  lk().set(TP_MONITOR_OPTION, "CICS. ");
  object("B2", 0, "ABSC1", {"", "CICS", "ABGC1", "ABSC1"});
  layout("ABGC1", {layoutLine("15", "ACCEPT-DATE", "MMDDYY"), layoutLine("15", "ACCEPT-TIME", "HHMMSS"),
                   layoutLine("15", "NOTE", "X008"), layoutLine("15", "WHEN", "MMDDYY")});
  editTypes["MMDDYY"] = 'D';
  editTypes["HHMMSS"] = 'T';
  run();
  // Without a map and a fill character a CICS screen sends its numbers and
  // these two fields only.
  EXPECT_EQ(only("VKVXY MD"), (std::vector<std::string>{"VKVXY MDWNAME-ACCEPT-DATE / CNAME-ACCEPT-DATE",
                                                         "VKVXY MDWNAME-ACCEPT-TIME / CNAME-ACCEPT-TIME"}));
  EXPECT_TRUE(only("VKX7 XT2").empty());
}

TEST_F(FieldLoops, ScratchPadSendNamesTheWholeMapSet) {
  lk().set(TP_MONITOR_OPTION, "CICS. ");
  lk().set(PROGRAM_STYLE, "SCRATCHPAD");
  lk().set(MAPST_VALUE, "ABMAPS7");
  lk().set(SMAP_VALUE, "ABMAP01X");
  object("B2", 0, "ABSC1", {"", "CICS", "ABGC1", "ABSC1"});
  run();
  EXPECT_TRUE(only("VKVXY DOG-WRITE").empty());
  EXPECT_EQ(between("VKVXY PG900", "VKVXY M !ABMAP01X! / SPDMAPN"),
            (std::vector<std::string>{"VKVXY PG900", "VKT1A", "VKVXY M !ABMAPS7! / SPDMAPSN",
                                      "VKVXY M !ABMAP01X! / SPDMAPN"}));
}

TEST_F(FieldLoops, ImsAutomaticWriteEndsTheJob) {
  lk().set(RS_AUTO_SW, 'X');
  object("B2", 0, "ABSI1", {"", "IMS", "ABGI1", "ABSI1"});
  run();
  EXPECT_EQ(between("VKVXY DOG-WRITE @ABGI1", "VKT9"),
            (std::vector<std::string>{"VKVXY DOG-WRITE @ABGI1", "VKVXY DOZ1-EOJ", "VKT9"}));
  EXPECT_EQ(count("VKVXY DOZ1-EOJ"), 1u);
  EXPECT_EQ(count("VKVXY DOG-WRITE @ABGI1"), 1u);
}

// --- ISPF clear sections ---

TEST_F(FieldLoops, IspfClearSectionsOncePerRun) {
  lk().set(TP_MONITOR_OPTION, "ISPF. ");
  for (const char* pass : {"A2", "B2", "C2"}) object(pass, 0, "ABSS1", {"", "ISPF", "ABGS1", "ABSS1"});
  lk().set(SCREEN_OBJECT_ENTRY.entry(1, 93).part(1, 8), "ABGS1");
  layout("ABGS1", {layoutLine("10", "01LINES", "", ' ', "OC02"), layoutLine("15", "ITEM", "X010"),
                   layoutLine("15", "ERRF", "X010", 'E')});
  GeneratedSource source(dir, lk());
  run();
  EXPECT_EQ(count("VKVXY SCG-CLEAR @ABGS1"), 1u);
  EXPECT_EQ(count("VKVXY SCG-RESET-ABGS1"), 1u);
  EXPECT_EQ(count("VKVXY SCG-CLEAR-OCCURS-ABGS1"), 1u);
  // Each occurrence of ITEM is cleared; ERRF, marked for errors, is not,
  // but places the cursor.
  std::vector<std::string> clears;
  for (const std::string& c : between("VKVXY SCG-CLEAR @ABGS1", "VKT9"))
    if (c.starts_with("VKVXY MSGNAME-")) clears.push_back(c);
  EXPECT_EQ(clears, (std::vector<std::string>{"VKVXY MSGNAME-ITEM (01)", "VKVXY MSGNAME-ITEM (02)"}));
  EXPECT_EQ(between("VKVXY SCG-CLEAR-OCCURS-ABGS1", "VKT9"),
            (std::vector<std::string>{"VKVXY SCG-CLEAR-OCCURS-ABGS1", "VKVXY MSGNAME-01 (01)",
                                      "VKVXY MSGNAME-01 (02)", "VKT9"}));
  EXPECT_EQ(only("VKVXY M GNAME-ERRF-"),
            (std::vector<std::string>{"VKVXY M GNAME-ERRF-ROW (1) / GNAME-ROW-NO",
                                      "VKVXY M GNAME-ERRF-COL (1) / GNAME-COL-NO"}));
  bool spaces = false;
  for (const std::string& text : source.texts(lk())) spaces = spaces || text.find("MOVE SPACES TO ABGS1-01LINES IN ABGS1.") != std::string::npos;
  EXPECT_TRUE(spaces);
}

// A dialog with a panel runs online, and its receive section performs the
// panel's reset section: the sections are written for it too.
TEST_F(FieldLoops, IspfClearSectionsOfAnOnlineDialog) {
  lk().set(TP_MONITOR_OPTION, "ISPF. ");
  lk().set(TP_PROGRAM_SW, 'X');  // ONLINE-SW
  object("A2", 0, "ABSS1", {"", "ISPF", "ABGS1", "ABSS1"});
  lk().set(SCREEN_OBJECT_ENTRY.entry(1, 93).part(1, 8), "ABGS1");
  layout("ABGS1", {layoutLine("15", "ITEM", "X010")});
  run();
  EXPECT_EQ(count("VKVXY DOG-RESET @ABGS1"), 1u);
  EXPECT_EQ(count("VKVXY SCG-CLEAR @ABGS1"), 1u);
  EXPECT_EQ(count("VKVXY SCG-RESET-ABGS1"), 1u);
  EXPECT_EQ(count("VKVXY SCG-CLEAR-OCCURS-ABGS1"), 1u);
}

// A panel line has no attribute or flag item of its own, and the reset
// sets attributes only: every name the sections move to stands in the
// panel's records.
TEST_F(FieldLoops, IspfLinesGetNoAttributeMovesAndTheResetSetsFlagsOnly) {
  lk().set(TP_MONITOR_OPTION, "ISPF. ");
  object("A2", 0, "ABSS1", {"", "ISPF", "ABGS1", "ABSS1"});
  lk().set(SCREEN_OBJECT_ENTRY.entry(1, 93).part(1, 8), "ABGS1");
  layout("ABGS1", {layoutLine("10", "01"), layoutLine("15", "CODE", "N004"), layoutLine("15", "NAME", "X010")});
  run();
  for (const std::string& c : between("VKVXY SCG-CLEAR @ABGS1", "VKT9")) {
    EXPECT_EQ(c.find("GNAME-01-"), std::string::npos) << c;
  }
  std::vector<std::string> resets;
  for (const std::string& c : between("VKVXY SCG-RESET-ABGS1", "VKT9"))
    if (c.starts_with("VKVXY M ")) resets.push_back(c);
  EXPECT_EQ(resets, (std::vector<std::string>{"VKVXY M WNAME-NORMAL-PROT / GNAME-CODE-F",
                                              "VKVXY M WNAME-NORMAL-PROT / GNAME-NAME-F"}));
}

TEST_F(FieldLoops, NoClearSectionsOutsideIspf) {
  lk().set(TP_MONITOR_OPTION, "CICS. ");
  object("A2", 0, "ABSS1", {"", "CICS", "ABGS1", "ABSS1"});
  lk().set(SCREEN_OBJECT_ENTRY.entry(1, 93).part(1, 8), "ABGS1");
  layout("ABGS1", {layoutLine("15", "ITEM", "N004")});
  run();
  EXPECT_EQ(count("VKVXY SCG-CLEAR @ABGS1"), 0u);
  EXPECT_TRUE(only("VKVXY SCG-RESET").empty());
}

TEST_F(FieldLoops, GroupWithoutRepetitionClearsItsFieldsOnce) {
  lk().set(TP_MONITOR_OPTION, "ISPF. ");
  object("A2", 0, "ABSS1", {"", "ISPF", "ABGS1", "ABSS1"});
  lk().set(SCREEN_OBJECT_ENTRY.entry(1, 93).part(1, 8), "ABGS1");
  layout("ABGS1", {layoutLine("10", "01LINES"), layoutLine("15", "ITEM", "N004")});
  GeneratedSource source(dir, lk());
  run();
  const std::vector<std::string> clear = between("VKVXY SCG-CLEAR @ABGS1", "VKT9");
  EXPECT_EQ(std::count(clear.begin(), clear.end(), "VKVXY MSGNAME-ITEM-Z-X"), 1);
  EXPECT_EQ(between("VKVXY SCG-CLEAR-OCCURS-ABGS1", "VKT9").size(), 2u);
  for (const std::string& text : source.texts(lk())) EXPECT_EQ(text.find("MOVE SPACES"), std::string::npos);
}

}  // namespace
}  // namespace vrx::test
