// The access-type resolver VKRGX and its steps VKRHX (the file-usage
// record), VKRGX4 (the access kind of an access statement's group) and
// VKACC (the data-base choice of a program with two data bases).
#include <cstdlib>

#include "common/design_key.h"
#include "tests/frame/frame_fixture.h"

namespace vrx::test {
namespace {

// A file-usage text: group name at 1, the alternate name at 9, the record
// class at 17, the external name at 35, the assign word at 59.
std::string usage(std::string_view group, std::string_view alternate = {}, std::string_view recordClass = {},
                  std::string_view external = {}, std::string_view assign = {}) {
  // Each part is padded to its full width so that the next one starts at its position: 8 + 8 + 6 =
  // 22 characters come before the twelve blanks, which leave both record-use words empty, 34
  // before the external name and 58 before the assign word. An omitted argument is an empty view
  // and gives a blank field, so the text always reaches the assign word.
  return padded(group, 8) + padded(alternate, 8) + padded(recordClass, 6) + std::string(12, ' ') +
         padded(external, 24) + padded(assign, 8);
}

// The tests work in two ways: some call a single step through callProgram on records they set
// themselves, the others run the whole resolver through resolve(). Results are read back from the
// linkage fields, through text() where padding does not matter and through lk().text() where the
// exact width is part of the expectation.
class Access : public FrameTest {
 protected:
  // The environment belongs to the process and not to the fixture, so the site value is removed
  // both before and after each test. A value inherited from the shell or left by another test
  // would change the kind given to a blank record class.
  Access() { unsetenv("VRX_SITE_VALUE_1"); }
  ~Access() override { unsetenv("VRX_SITE_VALUE_1"); }

  // One resolution on fresh records: the group records (with the A1
  // option of group G ABGCU unless `groupG` is false), then the program
  // state, then VKRGX on the file-usage text.
  void resolve(std::string_view usageText, const std::function<void(DesignFiles&)>& records = {},
               const std::function<void()>& preset = {}, bool groupG = true) {
    // The reset comes first, which lets one test call resolve() several times without switches or
    // names from the previous call showing up in the next. The preset runs after the reset, or its
    // values would be lost, and the file-usage text is set last, so a preset cannot replace it.
    initialRecords();
    // A new object for each call starts without the records collected for the previous one.
    // Holding it in a member keeps it alive after resolve() returns.
    files_ = std::make_unique<DesignFiles>(dir);
    files_->design('M', "ABXPR", "A1", 0, "THE PROGRAM");
    if (groupG) files_->design('G', "ABGCU", "A1", 0, "CUSTOMERS");
    // The callback adds its records before the single write below, so they go out together with
    // the A1 records. An empty std::function tests false, which is why callers may pass {} or
    // leave the argument out.
    if (records) records(*files_);
    files_->write(lk());
    if (preset) preset();
    lk().set(JLGAB_TEXT, usageText);
    // EXPECT rather than ASSERT: a failing return code is reported, and the checks in the calling
    // test still run and show which fields differ.
    EXPECT_EQ(callProgram("VKRGX"), 0);
  }
  // Returns an owned string, so the result does not change when a later program call overwrites
  // the record. Trailing blanks are dropped, which makes a blank field compare equal to an empty
  // string.
  std::string text(const Field& f) { return std::string(trimRight(lk().text(f))); }

 private:
  std::unique_ptr<DesignFiles> files_;
};

// --- VKRHX ---

TEST_F(Access, PrefixFamiliesFollowTheThirdLetterOfTheRName) {
  struct Case {
    const char* r;
    const char* j;
    const char *c, *e, *f, *h, *k;  // nullptr: not set (stays "-----")
  };
  // Only the third letter changes; the other four are carried over. ABHRP gives ABERP, ABFRP and
  // ABKRP, keeps itself as the H prefix, and its J prefix is the K one. ABCSC is its own J prefix,
  // while ABGCU and ABXFL set a J prefix (ABJCU and ABLFL) but none of the C, E, F, H and K
  // prefixes.
  const Case cases[] = {
      {"ABGCU", "ABJCU", nullptr, nullptr, nullptr, nullptr, nullptr},
      {"ABCSC", "ABCSC", "ABCSC", "ABESC", "ABFSC", nullptr, nullptr},
      {"ABHRP", "ABKRP", nullptr, "ABERP", "ABFRP", "ABHRP", "ABKRP"},
      {"ABXFL", "ABLFL", nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    initialRecords();
    // The dashes mark a prefix as untouched. Without them a prefix the step skipped could not be
    // told from one it blanked. The R, G, X and J prefixes need no marker because every row
    // expects a value for them.
    for (const Field& f :
         {CNAME_PREFIX, C_GROUP_PREFIX, ENAME_PREFIX, FNAME_PREFIX, HNAME_PREFIX, KNAME_PREFIX})
      lk().set(f, "-----");
    lk().set(JLGAB_TEXT, usage(c.r));
    callProgram("VKRHX");
    SCOPED_TRACE(c.r);
    EXPECT_EQ(text(RNAME_PREFIX), c.r);
    EXPECT_EQ(text(GNAME_PREFIX), c.r);
    EXPECT_EQ(text(XNAME_PREFIX), c.r);  // GNAME-SAVE
    EXPECT_EQ(text(JNAME_PREFIX), c.j);
    EXPECT_EQ(text(CNAME_PREFIX), c.c ? c.c : "-----");
    EXPECT_EQ(text(C_GROUP_PREFIX), c.c ? c.c : "-----");
    EXPECT_EQ(text(ENAME_PREFIX), c.e ? c.e : "-----");
    EXPECT_EQ(text(FNAME_PREFIX), c.f ? c.f : "-----");
    EXPECT_EQ(text(HNAME_PREFIX), c.h ? c.h : "-----");
    EXPECT_EQ(text(KNAME_PREFIX), c.k ? c.k : "-----");
  }
}

TEST_F(Access, FileUsageRecordIsTakenApart) {
  lk().set(JLGAB_TEXT, usage("ABGCU", "ABGALTER", "VS", "CUSTOMER.FILE", "S-CUSTOM") + std::string(3, ' '));
  // bytes() counts from 0 while the positions in the comments count from 1, hence index 22 for
  // position 23 and 28 for position 29.
  lk().bytes(JLGAB_TEXT)[22] = 'W';  // first record-use word at 23
  lk().bytes(JLGAB_TEXT)[28] = 'V';  // second at 29
  callProgram("VKRHX");
  EXPECT_EQ(text(RECORD_USE_TEXT), trimRight(lk().text(JLGAB_TEXT).substr(0, 66)));
  // With an alternate name present the two prefixes part: the R prefix comes from ABGALTER, cut to
  // ABGAL, and the saved group name still comes from position 1.
  EXPECT_EQ(text(RNAME_PREFIX), "ABGAL");  // the alternate name's first five
  EXPECT_EQ(text(XNAME_PREFIX), "ABGCU");  // the group name
  EXPECT_EQ(lk().text(ACCESS_KIND), "VS     ");
  EXPECT_EQ(text(RECORD_USE_WORD_1), "W");
  EXPECT_EQ(text(RECORD_USE_WORD_2), "V");
  EXPECT_EQ(text(FILE_EXTERNAL_NAME), "CUSTOMER.FILE");
  EXPECT_EQ(text(ASSIGN_NAME), "S-CUSTOM");

  // An assign word whose positions 60-66 are blank is none.
  lk().set(JLGAB_TEXT, usage("ABGCU", {}, {}, {}, "S"));
  // The old value shows that the step blanks the field itself. The word "S" fills position 59
  // only, so positions 60-66 are blank and nothing is taken.
  lk().set(ASSIGN_NAME, "OLD");
  callProgram("VKRHX");
  EXPECT_TRUE(lk().blank(ASSIGN_NAME));
  EXPECT_TRUE(lk().blank(RECORD_USE_WORD_2));
}

TEST_F(Access, AliasTableKeepsTwentyFiveEntries) {
  lk().set(JLGAB_TEXT, usage("ABGCU"));
  callProgram("VKRHX");
  EXPECT_EQ(lk().num(NAME_ALIAS_INDEX), 0) << "a file named by its group is no alias";

  // The fourth letter makes each alias distinct: n = 1 gives ABGBX, n = 25 gives ABGZX, and n = 26
  // wraps round to ABGAX. Repeated names would not show whether the table fills up, since a step
  // might store a duplicate only once.
  for (int n = 1; n <= 26; ++n) {
    lk().set(JLGAB_TEXT, usage("ABGCU", "ABG" + std::string(1, static_cast<char>('A' + n % 26)) + "X"));
    callProgram("VKRHX");
  }
  EXPECT_EQ(lk().text(NAME_ALIAS_INDEX), "25");
  // An entry is ten characters, the five of the alias followed by the five of the group it stands
  // for.
  EXPECT_EQ(lk().text(NAME_ALIAS_TABLE.entry(1, 10)), "ABGBXABGCU");
  EXPECT_EQ(lk().text(NAME_ALIAS_TABLE.entry(25, 10)), "ABGZXABGCU");
  // Index 26 lies past the last of the 25 entries. The check therefore asks only that the alias
  // was not written there, without expecting any particular content.
  EXPECT_NE(lk().text(NAME_ALIAS_TABLE.entry(26, 10)).substr(0, 5), "ABGAX") << "a 26th alias is dropped";
}

TEST_F(Access, LastDesignRecordMsOrDeReachesADataBase) {
  struct Case {
    const char* designText;
    const char* after;
    char ms, de;
  };
  // The whole text has to be MS or DE: MSX begins with MS but is left as it is and sets no switch.
  // In the other two rows the text becomes DB, and only the switch still tells which word it was.
  const Case cases[] = {{"MS", "DB", 'X', ' '}, {"DE", "DB", ' ', 'X'}, {"MSX", "MSX", ' ', ' '}};
  for (const Case& c : cases) {
    // Needed for each row, because the DE row expects the MS switch to be blank after the MS row
    // has set it.
    initialRecords();
    lk().set(JLGAD_TEXT, c.designText);
    lk().set(JLGAB_TEXT, usage("ABGCU"));
    callProgram("VKRHX");
    EXPECT_EQ(text(JLGAD_TEXT), c.after) << c.designText;
    EXPECT_EQ(lk().ch(FSA_SW), c.ms) << c.designText;       // DB-LINK-MS-SW
    EXPECT_EQ(lk().ch(POS_AREA_SW), c.de) << c.designText;  // DB-LINK-DE-SW
  }
}

// --- VKRGX ---

TEST_F(Access, AccessKindAndItsWords) {
  struct Case {
    const char* what;
    const char* recordClass;  // file-usage 17-22
    const char* p1;           // the group's P1 option; nullptr: none
    bool online;
    const char* tpMonitor;
    const char* database;
    const char* site;  // VRX_SITE_VALUE_1; nullptr: unset
    const char *kind, *tpWord, *dbKind;
  };
  // The two words are derived from the kind. The kind keeps seven characters and the words six, so
  // MSQUEUE9X gives MSQUEUE and then MSQUEU. TP is replaced by the monitor's word, CICS or IDMSDC,
  // and stays TP under others. DB becomes DL1 under DL1. and TV becomes DB2 under DB2., but DB
  // under ADABAS. stays DB. A keyed VS file turns into DB only when the program is online and the
  // monitor is IMS.
  const Case cases[] = {
      {"record class kept, P1 not read", "RR", "DB", false, "CICS.", "DL1.", nullptr, "RR", "RR", "RR"},
      {"kind from P1", "", "VI", false, "CICS.", "DL1.", nullptr, "VI", "VI", "VI"},
      {"P1 MS is a data base", "", "MS", false, "CICS.", "DL1.", nullptr, "DB", "DB", "DL1"},
      {"P1 only beginning with MS", "", "MSQUEUE9X", false, "CICS.", "DL1.", nullptr, "MSQUEUE", "MSQUEU",
       "MSQUEU"},
      {"IMS keyed file of an online program", "", "VS", true, "IMS.", "DL1.", nullptr, "DB", "DB", "DL1"},
      {"CICS keyed file of an online program", "", "VS", true, "CICS.", "DL1.", nullptr, "VS", "TVS", "VS"},
      {"IMS keyed file of a batch program", "", "IS", false, "IMS.", "DL1.", nullptr, "IS", "IS", "IS"},
      {"blank at the site", "", nullptr, false, "CICS.", "DL1.", "ZUR", "SEQSC", "SEQSC", "SEQSC"},
      {"blank elsewhere", "", nullptr, false, "CICS.", "DL1.", "OTHER", "SEQ", "SEQ", "SEQ"},
      {"TP under CICS", "", "TP", false, "CICS.", "DL1.", nullptr, "TP", "CICS", "TP"},
      {"TP under IDMS", "TP", nullptr, false, "IDMS.", "DL1.", nullptr, "TP", "IDMSDC", "TP"},
      {"TP under another monitor", "TP", nullptr, false, "NONE.", "DL1.", nullptr, "TP", "TP", "TP"},
      {"SQL table", "TV", nullptr, false, "CICS.", "DB2.", nullptr, "TV", "TV", "DB2"},
      {"data base of another kind", "DB", nullptr, false, "CICS.", "ADABAS.", nullptr, "DB", "DB", "DB"},
  };
  for (const Case& c : cases) {
    if (c.site) {
      setenv("VRX_SITE_VALUE_1", c.site, 1);
    } else {
      // The unset must be explicit: the rows share one process, and those after the two site rows
      // would otherwise still run with OTHER.
      unsetenv("VRX_SITE_VALUE_1");
    }
    resolve(
        usage("ABGCU", {}, c.recordClass),
        [&](DesignFiles& d) {
          // A null P1 writes no option record at all, which is a different case from a record with
          // a blank text.
          if (c.p1) d.design('G', "ABGCU", "P1", 0, c.p1);
        },
        [&] {
          lk().set(TP_PROGRAM_SW, c.online ? 'X' : ' ');
          lk().set(TP_MONITOR_OPTION, c.tpMonitor);
          lk().set(DATABASE_OPTION, c.database);
        });
    SCOPED_TRACE(c.what);
    EXPECT_EQ(text(ACCESS_KIND), c.kind);
    EXPECT_EQ(text(FILE_TP_WORD), c.tpWord);
    EXPECT_EQ(text(DATABASE_KIND), c.dbKind);
  }
}

// TABLE-ACCESS-MODE: a table view is accessed as a relational table also
// in a program of one SQL data base (where VKACC chooses nothing); a file
// resolved after it does not keep the mode, while the mixed program's "DB"
// choice stays.
TEST_F(Access, TableViewSetsTheTableAccessModeAndOtherFilesClearIt) {
  struct Case {
    const char* what;
    const char* recordClass;
    const char* p1;
    const char* second;  // SECOND-DATABASE-OPTION
    const char* before;  // the mode an earlier file left
    const char* mode;
  };
  // In each row the mode left before differs from the mode expected, so a resolver that did not
  // touch the field would fail every one. Blank has to become TV in the first two, TV has to
  // become blank for the plain files, and in the mixed program TV and DB have to replace each
  // other.
  const Case cases[] = {
      {"table view by its record class", "TV", nullptr, "", "", "TV"},
      {"table view by the group's P1", "", "TV", "", "", "TV"},
      {"a sequential file after a table view", "", nullptr, "", "TV", ""},
      {"an indexed file after a table view", "VS", nullptr, "", "TV", ""},
      {"a DL/I access of a mixed program", "", "DB", "DLIDB2.", "TV", "DB"},
      {"a table view of a mixed program", "", "TV", "DLIDB2.", "DB", "TV"},
  };
  for (const Case& c : cases) {
    resolve(
        usage("ABGCU", {}, c.recordClass),
        [&](DesignFiles& d) {
          if (c.p1) d.design('G', "ABGCU", "P1", 0, c.p1);
        },
        [&] {
          lk().set(DATABASE_OPTION, "DB2.");
          lk().set(DATABASE_OPTION_COPY, c.second);
          lk().set(ACCESS_KIND_WORD, c.before);
        });
    SCOPED_TRACE(c.what);
    EXPECT_EQ(text(ACCESS_KIND_WORD), c.mode);
  }
}

TEST_F(Access, P1OptionStandsForTheFileUsageText) {
  resolve(usage("ABGCU", {}, {}, "EXT.NAME"), [](DesignFiles& d) { d.design('G', "ABGCU", "P1", 0, "DE"); });
  EXPECT_EQ(text(ACCESS_KIND), "DB");
  EXPECT_EQ(lk().ch(POS_AREA_SW), 'X');  // DB-LINK-DE-SW
  EXPECT_EQ(text(RECORD_USE_TEXT), "DB") << "the changed P1 text replaces the file-usage text";
  EXPECT_TRUE(lk().blank(VSAM_INDEX_WORD));  // ACCESS-QUALIFIER of "DB"

  // VS with six blanks fills positions 1-8, NO stands at 9 and ABCDE at 15. Since the P1 text
  // takes the place of the usage text, ABCDE is then found at position 15 of the record-use text.
  resolve(usage("ABGCU"), [](DesignFiles& d) { d.design('G', "ABGCU", "P1", 0, "VS      NO    ABCDE"); });
  EXPECT_EQ(text(ACCESS_KIND), "VS");
  EXPECT_EQ(text(VSAM_INDEX_WORD), "NO");  // ACCESS-QUALIFIER: P1 text 9-14
  EXPECT_EQ(text(RECORD_USE_TEXT.part(15, 5)), "ABCDE");
}

TEST_F(Access, DesignGroupIsFoundUnderItsTypeLetter) {
  // No G record is written, so the search has to go on to other letters. With both K and L present
  // K wins, and the design key is left on the K group.
  resolve(
      usage("ABGCU"),
      [](DesignFiles& d) {
        d.design('K', "ABGCU", "A1", 0, "CUSTOMERS UNDER K");
        d.design('L', "ABGCU", "A1", 0, "CUSTOMERS UNDER L");
      },
      {}, false);
  EXPECT_EQ(lk().ch(ACCESS_TYPE_LETTER), 'K');
  EXPECT_EQ(text(UNIT_DESCRIPTION), "CUSTOMERS UNDER K");  // ACCESS-GROUP-TEXT
  EXPECT_EQ(lk().ch(keyType(JLGAD_KEY)), 'K');
  EXPECT_EQ(lk().text(keyOwner(JLGAD_KEY)), "ABGCU   ");

  // No A1 anywhere: type L, and the later options are read under L.
  resolve(
      usage("ABGCU", {}, {}, "OWN.NAME"), [](DesignFiles& d) { d.design('L', "ABGCU", "P2", 0, "V"); }, {},
      false);
  EXPECT_EQ(lk().ch(ACCESS_TYPE_LETTER), 'L');
  EXPECT_EQ(lk().ch(RECORD_FORMAT), 'V');  // RECORDING-MODE
  EXPECT_EQ(text(UNIT_DESCRIPTION), "OWN.NAME") << "the file's own external name describes it";

  // A P2 text of X is not taken over as the format; the result is F, whereas V in the case above
  // was kept.
  resolve(usage("ABGCU"), [](DesignFiles& d) { d.design('G', "ABGCU", "P2", 0, "X"); });
  EXPECT_EQ(lk().ch(RECORD_FORMAT), 'F');
  EXPECT_EQ(text(UNIT_DESCRIPTION), "CUSTOMERS");
}

TEST_F(Access, KeyedFilesTakeTheirNamesFromR1AndC1) {
  resolve(usage("ABGCU", {}, "VI"), [](DesignFiles& d) {
    // The padding puts the star at position 33, behind the 32 characters of the name. The second
    // R1 line goes to the continuation text, cut to twenty characters: SECOND LINE OF THE K.
    d.design('G', "ABGCU", "R1", 0, padded("CUSTOMER-FILE", 32) + "*");
    d.design('G', "ABGCU", "R1", 1, "SECOND LINE OF THE KEY TEXT");
  });
  EXPECT_EQ(lk().ch(FILE_KEYS_SW), 'X');
  EXPECT_EQ(text(SLOT_A_NAME), "CUSTOMER-FILE");  // ACCESS-FILE-NAME
  EXPECT_EQ(text(R1_CONTINUATION_TEXT), "SECOND LINE OF THE K");

  // A VS file without C1 is named by its J prefix; with a PE option it
  // is extended.
  resolve(usage("ABGCU", {}, "VS"), [](DesignFiles& d) { d.design('G', "ABGCU", "PE", 0, "Y"); });
  EXPECT_EQ(text(SLOT_A_NAME), "ABJCU");
  EXPECT_EQ(lk().ch(EXTEND_SW), 'X');  // VSAM-PE-OPTION-SW

  // An HV access puts its C1 text in a field of its own, cut to sixteen characters, and leaves the
  // file name blank. The SEQ case below shows that a sequential file does not take C1 at all.
  resolve(usage("ABGCU", {}, "HV"),
          [](DesignFiles& d) { d.design('G', "ABGCU", "C1", 0, "HOLD-AREA-NAME-OF-HV"); });
  EXPECT_EQ(lk().ch(FILE_KEYS_SW), ' ');
  EXPECT_EQ(text(HV_ACCESS_NAME), "HOLD-AREA-NAME-O");
  EXPECT_TRUE(lk().blank(SLOT_A_NAME));

  resolve(usage("ABGCU", {}, "SEQ"), [](DesignFiles& d) { d.design('G', "ABGCU", "C1", 0, "NOT TAKEN"); });
  EXPECT_TRUE(lk().blank(SLOT_A_NAME));
}

TEST_F(Access, IdmsRecordCodeOfTypeLGroups) {
  struct Case {
    const char* c1;  // nullptr: none
    const char* code;
  };
  // AB is filled with zeros on the left to 00AB. The other rows end blank although the preset put
  // OLD in the field, so the code is cleared and not merely left when C1 gives none.
  const Case cases[] = {{"12", ""}, {"AB", "00AB"}, {"AB  MORE", ""}, {nullptr, ""}};
  for (const Case& c : cases) {
    // The G record is left out on purpose: with it the type letter would be G, and the code is
    // formed only for type L, the letter used when no A1 is found.
    resolve(
        usage("ABGCU", {}, "DB"),
        [&](DesignFiles& d) {
          if (c.c1) d.design('L', "ABGCU", "C1", 0, c.c1);
        },
        [this] {
          lk().set(DATABASE_OPTION, "IDMS.");
          lk().set(IDMS_C1_CODE, "OLD");
        },
        false);
    EXPECT_EQ(text(IDMS_C1_CODE), c.code) << (c.c1 ? c.c1 : "none");
  }
  // Another type letter leaves the code as it was.
  resolve(usage("ABGCU", {}, "DB"), {}, [this] {
    lk().set(DATABASE_OPTION, "IDMS.");
    lk().set(IDMS_C1_CODE, "OLD");
  });
  EXPECT_EQ(text(IDMS_C1_CODE), "OLD");
}

TEST_F(Access, CopyMemberOfTheRecordUnderTheCopyStyle) {
  struct Case {
    const char* p9;
    const char* style;
    char perSw;
    const char* member;
  };
  // The member stands from position 33, after 32 characters that may hold other text. Under PER
  // the member NO-01 is blanked and sets the switch, while under a blank style it is kept. Text in
  // the first 32 positions also sets the switch under PER, but there the member CUSTREC stays.
  const Case cases[] = {
      {"                                NO-01", "PER", 'X', ""},
      {"                                NO-01", "   ", ' ', "NO-01"},
      {"  OWN COPY                      CUSTREC", "PER", 'X', "CUSTREC"},
      {"                                CUSTREC", "PER", ' ', "CUSTREC"},
  };
  for (const Case& c : cases) {
    resolve(
        usage("ABGCU"),
        [&](DesignFiles& d) {
          d.design('G', "ABGCU", "P9", 0, c.p9);
          d.design('G', "ABGCU", "CW", 0, "CUSTOMER-RECORD");
        },
        [&] { lk().set(PERIOD_OPTION, c.style); });  // COPY-STYLE-OPTION
    SCOPED_TRACE(c.p9);
    EXPECT_EQ(lk().ch(WSCPY_SW), 'X');  // P9-OPTION-SW
    EXPECT_EQ(lk().ch(P9_PER_SW), c.perSw);
    EXPECT_EQ(text(P9_OPTION_TEXT), c.member);
    EXPECT_EQ(text(WSCPY_VALUE), "CUSTOMER-RECORD");  // COPY-ITEM-OVERRIDE
  }
  // Without P9 the override stays as it was.
  resolve(
      usage("ABGCU"), [](DesignFiles& d) { d.design('G', "ABGCU", "CW", 0, "CUSTOMER-RECORD"); },
      [this] { lk().set(WSCPY_VALUE, "KEPT"); });
  EXPECT_EQ(lk().ch(WSCPY_SW), ' ');
  EXPECT_EQ(text(WSCPY_VALUE), "KEPT");
}

TEST_F(Access, ExternalNameFromP7OrTheJPrefixInQuotes) {
  resolve(usage("ABGCU"));
  // The quotes are part of the stored value, unlike in the select name below, which holds the bare
  // prefix.
  EXPECT_EQ(text(FILE_EXTERNAL_NAME), "\"ABJCU\"");
  EXPECT_EQ(text(SELECT_NAME), "ABJCU");  // PS-OPTION-NAME defaults to the J prefix

  resolve(usage("ABGCU"), [](DesignFiles& d) {
    // P7 and PS have the same layout: the first name in positions 1-32, the second from 33. P7
    // thus supplies the external name and the assign word, and PS the select name and the record
    // qualifier.
    d.design('G', "ABGCU", "P7", 0, padded("CUSTOMER.MASTER", 32) + "UT-S-CUSTMAS");
    d.design('G', "ABGCU", "PS", 0, padded("CUSTOMER-FILE", 32) + "CUSTOMER-RECORD");
  });
  EXPECT_EQ(text(FILE_EXTERNAL_NAME), "CUSTOMER.MASTER");
  EXPECT_EQ(text(P7_OPTION_PREFIX), "CUSTO");
  EXPECT_EQ(text(ASSIGN_NAME), "UT-S-CUSTMAS");  // ASSIGN-QUALIFIER
  EXPECT_EQ(text(SELECT_NAME), "CUSTOMER-FILE");
  EXPECT_EQ(text(RECORD_QUALIFIER), "CUSTOMER-RECORD");  // PS-OPTION-NAME-2

  // The file-usage record's assign word keeps P7 out; its external name
  // stays when the group has no P7.
  resolve(usage("ABGCU", {}, {}, "OWN.NAME", "S-OWNASG"),
          [](DesignFiles& d) { d.design('G', "ABGCU", "P7", 0, padded("P7.NAME", 32) + "UT-S-P7"); });
  EXPECT_EQ(text(FILE_EXTERNAL_NAME), "OWN.NAME");
  EXPECT_EQ(text(ASSIGN_NAME), "S-OWNASG");
  resolve(usage("ABGCU", {}, {}, "OWN.NAME"));
  EXPECT_EQ(text(FILE_EXTERNAL_NAME), "OWN.NAME");
}

TEST_F(Access, OptionTextsOfTheGroup) {
  resolve(
      usage("ABGCU"),
      [](DesignFiles& d) {
        d.design('G', "ABGCU", "PT", 0, "CUSTOMER-AREA");
        d.design('G', "ABGCU", "P8", 0, "CUST");
        d.design('G', "ABGCU", "LN", 0, "Y");
        d.design('G', "ABGCU", "R6", 0, "ABGCUM1 ");
        d.design('G', "ABGCU", "R7", 0, "ABGCUS  ");
      },
      [this] {
        lk().set(CNAME_PREFIX, "ABCCU");
        // The switch is set beforehand so that the check below can see it being cleared; on fresh
        // records a blank would prove nothing.
        lk().set(PFK_SW, 'X');
      });
  EXPECT_EQ(text(RECORD_AREA_NAME), "CUSTOMER-AREA");  // PT-OPTION-TEXT
  EXPECT_EQ(text(P8_OPTION_LITERAL), "!CUST.!");
  EXPECT_EQ(lk().ch(W_QUALIFY_OFF_SW), 'X');  // UNPREFIXED-NAMES-SW
  EXPECT_EQ(lk().ch(PFK_SW), ' ') << "O6-OPTION-SW is cleared for a file that is not TP";
  EXPECT_TRUE(lk().blank(SMAP_VALUE)) << "the CICS names are read for CICS accesses only";

  resolve(
      usage("ABGCU", {}, "TP"),
      [](DesignFiles& d) {
        // A map name that begins with the group prefix gets the C prefix instead: ABGCUM1 with
        // ABCCU becomes ABCCUM1. MAPSET7 does not begin with ABGCU and is taken over unchanged.
        d.design('G', "ABGCU", "R6", 0, "ABGCUM1 ");
        d.design('G', "ABGCU", "R7", 0, "MAPSET7 ");
        d.design('G', "ABGCU", "O6", 0, padded("", 32) + "SKIP-FIELD");
      },
      [this] { lk().set(CNAME_PREFIX, "ABCCU"); });
  EXPECT_EQ(text(FILE_TP_WORD), "CICS");
  EXPECT_EQ(text(JNAME_PREFIX), "ABGCU") << "a CICS access's J prefix is its G prefix";
  EXPECT_EQ(text(SMAP_VALUE), "ABCCUM1");           // CICS-R6-NAME
  EXPECT_EQ(text(MAPST_VALUE), "MAPSET7");          // CICS-R7-NAME
  EXPECT_EQ(lk().ch(PFK_SW), 'X');                  // O6-OPTION-SW
  EXPECT_EQ(lk().ch(MESSAGE_LENGTH_PLUS_SW), 'X');  // O6-OPTION-MARK
  EXPECT_EQ(text(SKIP_FIELD_NAME), "SKIP-FIELD");   // O6-OPTION-TEXT
}

TEST_F(Access, ImsPrinterDevice) {
  for (const char* device : {"3270P", "SCS1", "3270"}) {
    resolve(
        usage("ABGCU", {}, "TP"), [&](DesignFiles& d) { d.design('G', "ABGCU", "O5", 0, device); },
        [this] { lk().set(TP_MONITOR_OPTION, "IMS."); });
    EXPECT_EQ(text(PROGRAM_PREFIX_COPY), device);  // MESSAGE-BLOCK-CODE
    // The string_view makes this a comparison of characters; two const char pointers would be
    // compared by address. Both printer names set the switch, while plain 3270 is stored as the
    // device but leaves it blank.
    EXPECT_EQ(lk().ch(PRINTER_DEVICE_SW), std::string_view(device) == "3270" ? ' ' : 'X') << device;
  }
}

TEST_F(Access, CheckpointAreaTakesTheGroupsLengthWithinSixEntries) {
  const auto areas = [this](int matching, const char* length) {
    // The inner lambda runs only inside resolve(), after this function has returned, so it copies
    // its two arguments. References to them would be dangling by then.
    return [this, matching, length] {
      lk().set(TP_RECORD_SW, 'X');
      // The count says seven, so when the seventh entry is not found, the limit of six comes from
      // the search and not from the count.
      lk().setNum(CHKP_AREA_COUNT, 7);
      for (uint32_t n = 1; n <= 7; ++n) {
        lk().set(CHKP_AREA_NAME.entry(n, 35), static_cast<int>(n) == matching ? "ABGCU" : "OTHER");
        lk().clear(CHKP_AREA_LENGTH.entry(n, 35));
      }
      if (length) lk().set(CHKP_AREA_LENGTH.entry(static_cast<uint32_t>(matching), 35), length);
    };
  };
  const auto p3 = [](DesignFiles& d) { d.design('G', "ABGCU", "P3", 0, "00250"); };
  resolve(usage("ABGCU"), p3, areas(6, nullptr));
  EXPECT_EQ(lk().text(CHKP_AREA_LENGTH.entry(6, 35)), "00250");
  resolve(usage("ABGCU"), p3, areas(7, nullptr));
  EXPECT_TRUE(lk().blank(CHKP_AREA_LENGTH.entry(7, 35))) << "only six entries are searched";
  resolve(usage("ABGCU"), p3, areas(2, "00100"));
  EXPECT_EQ(lk().text(CHKP_AREA_LENGTH.entry(2, 35)), "00100") << "a length already there stays";
  resolve(usage("ABGCU"), p3, [&] {
    // areas() only builds the setup, so the second pair of parentheses runs it here. The data-base
    // option is then changed on top of the same entries, which makes it the one thing that can
    // keep the length blank.
    areas(3, nullptr)();
    lk().set(DATABASE_OPTION, "DB2.");
  });
  EXPECT_TRUE(lk().blank(CHKP_AREA_LENGTH.entry(3, 35))) << "only DL/I programs have checkpoint areas";
}

TEST_F(Access, MessageTargetRaisesTheMessageLength) {
  const auto targets = [this](int matching, const char* length) {
    return [this, matching, length] {
      lk().set(IMS_SCREEN_SW, 'X');  // MESSAGE-ACCESS-SW
      lk().set(MESSAGE_LENGTH_REQUEST_SW, 'X');
      // One more than the thirty entries searched, so that a match in the last entry is within the
      // count and still has to be missed.
      lk().setNum(SCREEN_NAME_COUNT, 31);  // GET-MESSAGE-COUNT
      for (uint32_t n = 1; n <= 31; ++n)
        lk().set(SCREEN_NAME_ENTRY.entry(n, 30), static_cast<int>(n) == matching ? "ABGCU" : "OTHER");
      lk().set(MESSAGE_LENGTH_WORD, length);
    };
  };
  const auto p3 = [](DesignFiles& d) { d.design('G', "ABGCU", "P3", 0, "800"); };
  resolve(usage("ABGCU"), p3, targets(30, "0500"));
  // The group's 800 is larger than 0500 and is stored in the four-digit form of the field, 0800.
  EXPECT_EQ(lk().text(MESSAGE_LENGTH_WORD), "0800");
  resolve(usage("ABGCU"), p3, targets(30, "1920"));
  EXPECT_EQ(lk().text(MESSAGE_LENGTH_WORD), "1920") << "a larger length stays";
  resolve(usage("ABGCU"), p3, targets(31, "0500"));
  EXPECT_EQ(lk().text(MESSAGE_LENGTH_WORD), "0500") << "thirty targets are searched at most";
  resolve(
      usage("ABGCU"), [](DesignFiles& d) { d.design('G', "ABGCU", "P3", 0, "8X0"); }, targets(1, "0500"));
  EXPECT_EQ(lk().text(MESSAGE_LENGTH_WORD), "0500") << "a length that is no number raises nothing";
}

// --- VKRGX4 ---

TEST_F(Access, StatementGroupKindLeavesTheCallerWhereItStood) {
  // Three statements, so that the caller can stand on the middle one: the text shows whether the
  // current record was restored, and the third shows whether reading goes on from there.
  design.design('M', "ABXPR", "X3", 0, "STATEMENT ONE")
      .design('M', "ABXPR", "X3", 1, "STATEMENT TWO")
      .design('M', "ABXPR", "X3", 2, "STATEMENT THREE")
      .design('K', "ABGCU", "A1", 0, "CUSTOMERS")
      .design('K', "ABGCU", "PO", 0, "MMDDYY")
      .design('K', "ABGCU", "P1", 0, "TV      NO");
  design.write(lk());
  lk().set(DATABASE_OPTION_COPY, "DLIDB2.");  // SECOND-DATABASE-OPTION
  setDesignKey(lk(), JLGAD_KEY, 'M', "ABXPR", "X3", 0);
  lk().set(JLGAD_START_SW, '1');
  vkio("GJLGAD");
  // The first read starts at the key with '1' and returns statement one; 'N' then moves on to
  // statement two. The switch stays on 'N', so the read after VKRGX4 continues in the same way.
  lk().set(JLGAD_START_SW, 'N');
  vkio("GJLGAD");
  // ASSERT, because the checks after the call mean nothing unless the caller really stands on the
  // second statement.
  ASSERT_EQ(text(JLGAD_TEXT), "STATEMENT TWO");

  lk().set(XNAME_PREFIX, "ABGCU");  // GNAME-SAVE
  // The group is stored under K, so a Z still there afterwards shows that the letter used for the
  // search does not reach the caller.
  lk().set(ACCESS_TYPE_LETTER, 'Z');
  callProgram("VKRGX4");
  EXPECT_EQ(text(PICTURE_CODE_WORK), "MMDDYY");  // DATE-FORMAT
  EXPECT_EQ(text(ACCESS_KIND), "TV");
  EXPECT_EQ(text(VSAM_INDEX_WORD), "NO");  // ACCESS-QUALIFIER
  EXPECT_EQ(text(DATABASE_OPTION), "DB2.") << "VKACC chose the SQL data base";
  EXPECT_EQ(lk().ch(ACCESS_TYPE_LETTER), 'Z');
  EXPECT_EQ(text(JLGAD_TEXT), "STATEMENT TWO");
  // Neither the key nor the switch is set again before this read. It reaches statement three only
  // if the call put back the caller's read position as well as its text.
  vkio("GJLGAD");
  EXPECT_EQ(text(JLGAD_TEXT), "STATEMENT THREE");

  // No PO, no P1: blank date format, the access kind stays.
  lk().set(XNAME_PREFIX, "ABGZZ");
  callProgram("VKRGX4");
  EXPECT_TRUE(lk().blank(PICTURE_CODE_WORK));
  EXPECT_EQ(text(ACCESS_KIND), "TV");
}

// --- VKACC ---

TEST_F(Access, DataBaseOfEachAccessInAMixedProgram) {
  struct Case {
    const char* second;
    const char* kind;
    const char *database, *mixed, *hlpi;
  };
  // A mixed option is split by the kind: DLIDB2. gives DL1. for DB and DB2. for TV, and HLPIDB2.
  // gives HLPI. or DB2. A kind or option with no choice, such as VS or IDMS., leaves the data base
  // at START. but still blanks the mixed kind. A result of "--" means that the second kind word
  // was not touched.
  const Case cases[] = {
      {"DL1.", "DB", "DL1.", "DB", "--"},       {"DB2.", "TV", "DB2.", "TV", "TV"},
      {"ORACLE.", "TV", "ORACLE.", "TV", "--"}, {"SYBASE.", "TV", "SYBASE.", "TV", "--"},
      {"DLIDB2.", "DB", "DL1.", "DB", "--"},    {"DLIDB2.", "TV", "DB2.", "TV", "--"},
      {"HLPIDB2.", "TV", "DB2.", "TV", "TV"},   {"HLPIDB2.", "DB", "HLPI.", "", "DB"},
      {"DLIDB2.", "VS", "START.", "", "--"},    {"IDMS.", "DB", "START.", "", "--"},
  };
  for (const Case& c : cases) {
    lk().set(DATABASE_OPTION_COPY, c.second);  // SECOND-DATABASE-OPTION
    lk().set(ACCESS_KIND, c.kind);
    // These records are not reset between rows, so every output field gets a starting value here.
    // START., XX and -- are no results of a choice, which keeps "left alone", "blanked" and "set"
    // apart.
    lk().set(DATABASE_OPTION, "START.");
    lk().set(ACCESS_KIND_WORD, "XX");    // MIXED-DB-ACCESS-KIND
    lk().set(ACCESS_KIND_WORD_2, "--");  // HLPI-DB-ACCESS-KIND
    callProgram("VKACC");
    SCOPED_TRACE(std::string(c.second) + " " + c.kind);
    EXPECT_EQ(text(DATABASE_OPTION), c.database);
    EXPECT_EQ(text(ACCESS_KIND_WORD), c.mixed);
    EXPECT_EQ(text(ACCESS_KIND_WORD_2), c.hlpi);
  }
}

}  // namespace
}  // namespace vrx::test
