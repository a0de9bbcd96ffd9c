// The get/put section generator: the passes over the program's objects,
// the G-GET frame of a screen, the message-routing and error sections, as
// the requests it hands the statement and model generators, in order.
#include <map>

#include "common/design_key.h"
#include "tests/support/generated_lines.h"

namespace vrx::test {
namespace {

// One design object as the access-type resolver describes it.
struct Object {
  std::string accessKind, tpKind, unit, fileName;
  char kind = 'G';
};

class GetPut : public GenTest {
 protected:
  GetPut() : files(dir) { loadGeneratorLibraries(); }

  // JLJAB record of the program naming an object in a pass.
  void object(std::string_view pass, long long seq, std::string_view text) {
    files.design('M', "PROG", pass, seq, text);
  }

  // Run VKS5 with the statement writers recorded; every object's JLJAB text
  // begins with its unit name, which the resolver looks up in `objects`.
  std::vector<std::string> run() {
    files.write(lk());
    lk().set(GEN_PROGRAM_NAME, "PROG");
    setDesignKey(lk(), JLGAB_KEY, 'M', "PROG", "  ", 0);
    CallRecorder recorder;
    recorder.recordStatementWriters();
    recorder.record({"VKSEX", "VKVXZ", "VKT1A", "VKT1C", "VKTA", "VKX8"});
    StandIn vkrgx("VKRGX", [this](Params p) {
      GenLinkage l(p);
      const std::string unit(l.text(JLGAB_TEXT).substr(0, 5));
      const Object& o = objects[unit];
      l.set(ACCESS_KIND, o.accessKind);
      l.set(FILE_TP_WORD, o.tpKind);
      l.set(GNAME_PREFIX, o.unit);
      l.set(XNAME_PREFIX, o.fileName);
      l.set(ACCESS_TYPE_LETTER, o.kind);
      return int16_t{0};
    });
    callProgram("VKS5");
    std::vector<std::string> out;
    for (const RecordedCall& c : recorder.calls()) out.push_back(describe(c));
    return out;
  }

  // "VKVXY <request>" (a template request as "<template> [<slot 1>]", a
  // qualified one with "@<qualifier>"), "VKX7 <code>", others by name.
  static std::string describe(const RecordedCall& c) {
    auto t = [](std::string_view s) { return std::string(trimRight(s)); };
    if (c.program == "VKVXY") {
      std::string s = "VKVXY ";
      s += isBlank(c.slot1) ? t(c.records->linkage().text(STATEMENT_LINE))
                            : t(c.templateLine) + " [" + t(c.slot1) + "]";
      if (!isBlank(c.qualifier) && (s.starts_with("VKVXY SC") || s.starts_with("VKVXY DOG-")))
        s += " @" + t(c.qualifier);
      return s;
    }
    if (c.program == "VKX7" || c.program == "VKX8") return c.program + " " + t(c.requestCode);
    return c.program;
  }

  static std::vector<std::string> only(const std::vector<std::string>& calls, std::string_view prefix) {
    std::vector<std::string> out;
    for (const std::string& c : calls)
      if (c.starts_with(prefix)) out.push_back(c);
    return out;
  }
  static bool has(const std::vector<std::string>& calls, std::string_view call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }

  DesignFiles files;
  std::map<std::string, Object> objects;
};

TEST_F(GetPut, PassesOverTheObjects) {
  // Access objects go to the access generator in every pass that lists
  // them; a table object yields nothing; the DB pass runs for Oracle only.
  objects["ABVS1"] = {"VS", "", "ABGS1", "ABVS1"};
  objects["ABTB1"] = {"TABLE", "", "ABGT1", "ABTB1"};
  for (const char* pass : {"A2", "B2", "C2"}) {
    object(pass, 0, "ABVS1");
    object(pass, 1, "ABTB1");
    object(pass, 2, " NOT AN OBJECT");
  }
  object("DB", 0, padded("ABORA ORACLE TABLE", 32) + "ITS TITLE");
  struct Case {
    const char* database;
    std::vector<std::string> accessCalls;
  };
  const Case cases[] = {
      {"DB2.", {"VKSEX", "VKSEX", "VKSEX"}},
      {"ORACLE.",
       {"VKSEX", "VKSEX", "VKVXY **G-ACC-ABORA FOR ITS TITLE", "VKVXY SCG-ACC @ABORA", "VKX7 RD010",
        "VKSEX"}},
  };
  for (const Case& c : cases) {
    lk().set(DATABASE_OPTION, c.database);
    const std::vector<std::string> calls = run();
    std::vector<std::string> got;
    for (const std::string& s : calls)
      if (s == "VKSEX" || s.find("ACC") != std::string::npos || s == "VKX7 RD010") got.push_back(s);
    EXPECT_EQ(got, c.accessCalls) << c.database;
    EXPECT_EQ(calls.front(), "VKT1C");
    EXPECT_EQ(calls[1], "VKTA");
  }
}

TEST_F(GetPut, BannerLeavesTheContentsEntry) {
  run();
  EXPECT_EQ(lk().text(CONTENTS_TITLE), padded("GET/PUT", 30));
  EXPECT_EQ(lk().text(CONTENTS_KEYWORD), padded("G/P", 8));
  EXPECT_EQ(lk().ch(CONTENTS_LEVEL), '2');
  EXPECT_EQ(trimRight(lk().text(TEMPLATE_LINE)).substr(0, 28), std::string(15, ' ') + "G E T / P U T");
}

TEST_F(GetPut, CicsScreenReceivesInTheFirstPassOnly) {
  objects["ABSC1"] = {"", "CICS", "ABGC1", "ABSC1"};
  object("A2", 0, "ABSC1");
  object("B2", 0, "ABSC1");
  lk().set(TP_MONITOR_OPTION, "CICS. ");
  const std::vector<std::string> calls = run();
  EXPECT_EQ(only(calls, "VKVXY SCG-GET"), std::vector<std::string>{"VKVXY SCG-GET @ABGC1"});
  // The CICS frame: no status move, the read, the error resets, the verify
  // counters, and the end: the send of the map's data and end of job.
  const std::vector<std::string> frame = {"VKVXY SCG-GET @ABGC1",
                                          "VKVXY DOG-READ @ABGC1",
                                          "VKVXY MSWNAME-TPXX-ANY-ERROR",
                                          "VKVXY MSGNAME-PSEUDO-ERROR-FIELDS",
                                          "VKVXY MZL                             WNAME-VERIFY-COUNT",
                                          "VKVXY MZI                             K",
                                          "VKVXY NSWNAME-TPXX-ANY-ERROR",
                                          "VKVXY PTABGC1                         DATA",
                                          "VKVXY DOZ1-EOJ",
                                          "VKVXY ES",
                                          "VKT9"};
  auto at = std::find(calls.begin(), calls.end(), frame.front());
  ASSERT_NE(at, calls.end());
  EXPECT_EQ(std::vector<std::string>(at, at + frame.size()), frame);
}

TEST_F(GetPut, ImsScreenByItsObjectEntry) {
  // An IMS screen marked as input receives in "A2" and "B2"; one whose
  // entry is not marked never does; one without an entry receives in "A2".
  objects["ABSI1"] = {"", "IMS", "ABGI1", "ABSI1"};
  objects["ABSI2"] = {"", "IMS", "ABGI2", "ABSI2"};
  objects["ABSI3"] = {"", "IMS", "ABGI3", "ABSI3"};
  for (const char* pass : {"A2", "B2"}) {
    object(pass, 0, "ABSI1");
    object(pass, 1, "ABSI2");
    object(pass, 2, "ABSI3");
  }
  const Field first = SCREEN_OBJECT_ENTRY.entry(1, 93), second = SCREEN_OBJECT_ENTRY.entry(2, 93);
  lk().set(first.part(1, 8), "ABSI1");
  lk().set(first.part(46, 2), "X ");
  lk().set(second.part(1, 8), "ABSI2");
  EXPECT_EQ(
      only(run(), "VKVXY SCG-GET"),
      (std::vector<std::string>{"VKVXY SCG-GET @ABGI1", "VKVXY SCG-GET @ABGI3", "VKVXY SCG-GET @ABGI1"}));
}

TEST_F(GetPut, FillCharacterOfTheObject) {
  struct Case {
    const char* text;
    char fill;
  };
  const Case cases[] = {{"HEX41", 'A'}, {"?", '`'}, {"NULL", '\0'}, {"PT", ' '},
                        {"NONE", ' '},  {"*", '*'}, {"HEXZ1", 'H'}, {nullptr, ' '}};
  long long seq = 0;
  for (const Case& c : cases) {
    const std::string name = "ABSC" + std::to_string(seq), unit = "ABGC" + std::to_string(seq);
    objects[name] = {"", "CICS", unit, name};
    object("A2", seq++, name);
    if (c.text != nullptr) files.design('G', unit, "O7", 0, c.text);
  }
  lk().set(FILL_CHARACTER, '#');
  files.write(lk());
  setDesignKey(lk(), JLGAB_KEY, 'M', "PROG", "  ", 0);
  CallRecorder recorder;
  recorder.recordStatementWriters();
  recorder.record({"VKVXZ", "VKT1A", "VKT1C", "VKTA", "VKX8"});
  StandIn vkrgx("VKRGX", [this](Params p) {
    GenLinkage l(p);
    const Object& o = objects[std::string(l.text(JLGAB_TEXT).substr(0, 5))];
    l.set(FILE_TP_WORD, o.tpKind);
    l.set(GNAME_PREFIX, o.unit);
    l.set(ACCESS_TYPE_LETTER, o.kind);
    return int16_t{0};
  });
  callProgram("VKS5");
  // The fill character as it stood when each object's error resets went out.
  std::vector<char> got;
  for (const RecordedCall& call : recorder.callsOf("VKVXY"))
    if (call.code == "MS" && trimRight(call.operand1) == "WNAME-TPXX-ANY-ERROR")
      got.push_back(call.records->linkage().ch(FILL_CHARACTER));
  ASSERT_EQ(got.size(), std::size(cases));
  for (std::size_t i = 0; i < got.size(); ++i)
    EXPECT_EQ(got[i], cases[i].fill) << (cases[i].text ? cases[i].text : "no O7 record");
}

TEST_F(GetPut, SetNameKeptOnlyAroundTheObjectsOwnDesignLines) {
  // The first screen has designer lines before its receive; the second has
  // none and gets no restore of a set name it never saved.
  objects["ABSC1"] = {"", "CICS", "ABGC1", "ABSC1"};
  objects["ABSC2"] = {"", "CICS", "ABGC2", "ABSC2"};
  object("A2", 0, "ABSC1");
  object("A2", 1, "ABSC2");
  files.design('G', "ABGC1", "GB", 0, "MOVE A TO B.");
  files.design('G', "ABGC1", "GB", 1, "MOVE C TO D.");
  const std::vector<std::string> calls = run();
  EXPECT_EQ(only(calls, "VKVXY M DMSXX-"),
            (std::vector<std::string>{"VKVXY M DMSXX-SET-NAME                DMSXX-HOLD-SET-NAME",
                                      "VKVXY M DMSXX-HOLD-SET-NAME           DMSXX-SET-NAME"}));
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "VKVXZ"), 2);
}

TEST_F(GetPut, MessageFieldOfAnotherObjectIsLeftAlone) {
  // With names through the register, only the object's own message field
  // becomes "A@@@@@"; a screen without one leaves the others' entries.
  objects["ABSC1"] = {"", "CICS", "ABGC1", "ABSC1"};
  objects["ABSC2"] = {"", "CICS", "ABGC2", "ABSC2"};
  object("A2", 0, "ABSC1");
  object("A2", 1, "ABSC2");
  files.design('G', "ABGC1", "LN", 0, "YES");
  files.design('G', "ABGC2", "LN", 0, "Y");
  lk().set(PY_TABLE.entry(1, 38), padded("ABGC1-ERROR-MESSAGE", 30) + "ABGC1");
  lk().set(PY_TABLE.entry(2, 38), padded("ABXX9-ERROR-MESSAGE", 30) + "ABXX9");
  const std::vector<std::string> calls = run();
  EXPECT_EQ(lk().text(PY_TABLE.entry(1, 38).part(1, 30)), padded("A@@@@@", 30));
  EXPECT_EQ(lk().text(PY_TABLE.entry(2, 38).part(1, 30)), padded("ABXX9-ERROR-MESSAGE", 30));
  EXPECT_EQ(lk().text(RECORD_NAME), padded("ERROR-MESSAGE", 30));
  EXPECT_EQ(only(calls, "VKVXY M !HIGH"),
            std::vector<std::string>{"VKVXY M !HIGHLIGHTED FIELDS IN ERROR! A@@@@@"});
}

TEST_F(GetPut, LanguageSelectsTheDateWord) {
  const std::pair<const char*, const char*> cases[] = {{"ENGLISH", "AMERICAN  "},
                                                       {"EUROPE", "EUROPEAN  "},
                                                       {"SPANISH", "AMERICAN  "},
                                                       {"FRENCH", "EUROPEAN  "}};
  for (auto [language, word] : cases) {
    lk().set(LANGUAGE_WORD, language);
    lk().set(NUMERIC_EDIT_USED_SW, 'X');
    CallRecorder recorder;
    recorder.recordStatementWriters();
    recorder.record({"VKT1C", "VKTA"});
    files.write(lk());
    callProgram("VKS5");
    const std::vector<RecordedCall> blocks = recorder.callsOf("VKX7");
    ASSERT_EQ(blocks.size(), 1u) << language;
    EXPECT_EQ(blocks[0].requestCode, padded("XP220", 8));
    EXPECT_EQ(blocks[0].word3, word) << language;
  }
}

TEST_F(GetPut, ErrorSectionOnlyWhenNeeded) {
  std::vector<std::string> calls = run();
  EXPECT_FALSE(has(calls, "VKVXY SCG-ACC-ERRORS"));
  EXPECT_TRUE(only(calls, "VKX7").empty());

  // A DL/I batch program with an error section: the batch error block, the
  // DL/I blocks, and the stored comment block after the section header.
  lk().set(ERROR_SECTION_SW, 'X');
  lk().set(IDMS_RECORD_SW, 'X');  // DB-SECTION-SW
  lk().set(DATABASE_OPTION, "DL1.");
  calls = run();
  auto at = std::find(calls.begin(), calls.end(), "VKVXY SCG-ACC-ERRORS");
  ASSERT_NE(at, calls.end());
  EXPECT_EQ(std::vector<std::string>(at, calls.end()),
            (std::vector<std::string>{"VKVXY SCG-ACC-ERRORS", "VKX8 XC180", "VKX7 XP230", "VKX7 XP250",
                                      "VKX7 XP252", "VKT9"}));
}

TEST_F(GetPut, MessageAccessSection) {
  lk().set(IMS_SCREEN_SW, 'X');  // MESSAGE-ACCESS-SW
  const Field m1 = MESSAGE_NAME_ENTRY.entry(1, 60), m2 = MESSAGE_NAME_ENTRY.entry(2, 60);
  lk().set(m1, "ABMS1-OUT");
  lk().set(m2, "ABMS1-OUT");
  lk().setNum(MESSAGE_NAME_COUNT, 2);
  // The current access entry: code, AREA-WORD, then OBJECT-NAME from 8.
  lk().setNum(CONTENTS_SUB, 1);  // ACCESS-ENTRY-NUMBER
  lk().set(ACCESS_ENTRY.entry(1, 193), "MSABGXXCUSTOMER-MESSAGE     MS");
  const std::vector<std::string> calls = run();
  EXPECT_EQ(lk().text(SET_NAME_WORK), padded("CUSTOMER-MESSAGE", 20)) << "the entry's OBJECT-NAME";
  auto at = std::find(calls.begin(), calls.end(), "VKVXY SCG-ACC-MESSAGE");
  ASSERT_NE(at, calls.end());
  const std::vector<std::string> head = {"VKVXY SCG-ACC-MESSAGE",
                                         "VKVXY IFDMSXX-ROUTINE                 EQ!PT!",
                                         "VKVXY ORDMSXX-ROUTINE                 EQ!PM!",
                                         "VKVXY GO500",
                                         "VKVXY ES",
                                         "VKX7 XP805",
                                         "VKVXY PG500"};
  EXPECT_EQ(std::vector<std::string>(at, at + head.size()), head);
  // Two entries of the same names: one routing.
  EXPECT_EQ(only(calls, "VKVXY GOG-ACC-MESSAGE-EXIT").size(), 1u);
  EXPECT_EQ(only(calls, "VKVXY DOG-PUT-ABMS1").size(), 2u);
}

}  // namespace
}  // namespace vrx::test
