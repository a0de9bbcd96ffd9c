// The frame driver's record areas of the program's files: per file-usage
// record the COPY members, the LINKT work items, the 01 levels and the
// items of the file's field records, with VKRGX standing in for the access
// kinds and the line writers recorded.
#include <map>

#include "common/design_key.h"
#include "frame/skeleton/vkrcx.h"
#include "tests/frame/frame_fixture.h"

namespace vrx::test {
namespace {

// A field line: level, name, picture code, then the clause code and text.
std::string field(std::string_view level, std::string_view name, std::string_view picture = {},
                  std::string_view clause = {}, std::string_view text = {}) {
  // Level, name, picture and the 8 blanks take 2 + 30 + 7 + 8 = 47 positions, so the clause code
  // always starts at 47 and its text at 49. A part passed empty still fills its place.
  return padded(level, 2) + padded(name, 30) + padded(picture, 7) + std::string(8, ' ') + padded(clause, 2) +
         std::string(text);
}

class RecordAreas : public FrameTest {
 protected:
  RecordAreas() { fresh(); }
  // Fresh records and design files: a case of a table starts here.
  void fresh() {
    // Resets the records as well, so a case has to set its options after calling fresh().
    initialRecords();
    files_ = std::make_unique<DesignFiles>(dir);
    usages_ = 0;
    access_.clear();
    keyTypes_.clear();
  }
  // fresh() replaces the object, so a reference taken from here must not be kept across that call.
  DesignFiles& d() { return *files_; }
  struct Access {
    std::string kind, qualifier;
  };
  // A file-usage record of kind A2 for the file group `group` (type G),
  // which the VKRGX stand-in resolves to `kind` and `qualifier`.
  void file(const std::string& group, std::string_view kind, std::string_view qualifier = {}) {
    d().design('M', "ABXPR", "A2", usages_++, padded(group, 8));
    access_[group] = {std::string(kind), std::string(qualifier)};
  }
  // The group's field records, numbered from 0.
  void fields(const std::string& group, const std::vector<std::string>& lines, char type = 'K') {
    // The position in the vector becomes the record number, so the fields are read in the order
    // given.
    for (size_t n = 0; n < lines.size(); ++n) d().design(type, group, "X3", static_cast<int>(n), lines[n]);
  }

  // The record areas of usage kind A2, one recorded writer call a line.
  std::vector<std::string> run() {
    d().write(lk());
    StandIn vkrgx("VKRGX", [this](Params p) -> int16_t {
      GenLinkage l(p);
      // The usage record just read names the group, which is the key into the table of kinds.
      const std::string group(trimRight(l.text(JLGAB_TEXT).substr(0, 8)));
      const Access& a = access_[group];
      l.set(ACCESS_KIND, a.kind);
      l.set(ACCESS_QUALIFIER, a.qualifier);
      // The first five letters are the prefix; with the third letter set to J, ABGCU also gives
      // ABJCU. Group names therefore need at least five letters here.
      l.set(GNAME_PREFIX, group.substr(0, 5));
      std::string j = group.substr(0, 5);
      j[2] = 'J';
      l.set(JNAME_PREFIX, j);
      // Leaves the key on the group's P1 record, so the design type set here is the one the reads
      // start from. count() is asked first because operator[] on a missing group would add an
      // entry with a zero type instead of giving K.
      setDesignKey(l, JLGAD_KEY, keyTypes_.count(group) ? keyTypes_[group] : 'K', group, "P1", 0);
      return 0;
    });
    CallRecorder recorder({"VKT1B", "VKT1D", "VKT4", "VKT4A", "VKT4B", "VKT5", "VKU8", "VKX6", "VKR9D"});
    VKRCX& p = program<VKRCX>("VKRCX");
    p.perform(records.params(), [&p] { p.recordAreas("A2"); });
    std::vector<std::string> out;
    for (const RecordedCall& c : recorder.calls()) {
      // VKR9D is replaced like the writers, but its calls are left out of the list.
      if (c.program == "VKR9D") continue;
      out.push_back(describe(c));
    }
    return out;
  }
  static std::string describe(const RecordedCall& c) {
    // Reads the records kept with this call. Those behind lk() hold the values of the last item by
    // the time the list is built.
    const GenLinkage l = c.records->linkage();
    auto t = [&l](const Field& f) { return std::string(trimRight(l.text(f))); };
    std::string s = c.program;
    if (c.program == "VKT5" || c.program == "VKU8") {
      // Blank parts are left out, so a group item shows level and name alone, and a condition
      // shows as: VKU8 88 ACTIVE = "A".
      s += " " + t(ITEM_LEVEL) + " " + t(FLD_VALUE);
      if (!l.blank(FIELD_CLASS_WORD)) s += " " + t(FIELD_CLASS_WORD);
      if (!l.blank(ITEM_VALUE)) s += " = " + t(ITEM_VALUE);
      if (l.is(POSITION_CODE, "RE")) s += " RE";  // REDEFINES the item before
    }
    if (c.program == "VKX6") s += " " + t(MEMBER_NAME);
    if (c.program == "VKT4" || c.program == "VKT4A") s += " " + t(W_TEST_NAME);
    if (c.program == "VKT4B") s += " " + t(INCLUDE_OWNER_NAME) + " " + t(COPY_MEMBER_NAME);
    return s;
  }
  void idms() {
    lk().set(TP_MONITOR_OPTION, "IDMS. ");
    lk().set(DATABASE_OPTION, "IDMS.");
  }

  // Holds the groups whose type is not K. A test sets it before run(), and fresh() empties it.
  std::map<std::string, char> keyTypes_;

 private:
  std::unique_ptr<DesignFiles> files_;
  int usages_ = 0;
  std::map<std::string, Access> access_;
};

TEST_F(RecordAreas, CopyMembersStandForTheFileAreaInAreaA) {
  file("ABGCU", "LINK");
  d().design('K', "ABGCU", "P9", 0, "CUSTREC1");
  d().design('K', "ABGCU", "P9", 1, "CUSTREC2");
  // The field is there to show that it is not written: with COPY members neither the 01 level nor
  // the fields come out.
  fields("ABGCU", {field("05", "CUST-NO", "X006")});
  EXPECT_EQ(run(), (std::vector<std::string>{"VKT4B ABJCU CUSTREC1", "VKT4B ABJCU CUSTREC2"}));
  EXPECT_EQ(lk().ch(LINE_AREA_CODE), '1');  // LINE-MARGIN: area A
}

TEST_F(RecordAreas, CopyItemOverrideNamesTheCopyRecords) {
  file("ABGCU", "LINK");
  d().design('K', "ABGCU", "P9", 0, "CUSTREC1");
  // Takes the place of the name ABJCU that the member had in the test before.
  lk().set(WSCPY_VALUE, "CUSTOMER-AREA");  // COPY-ITEM-OVERRIDE
  EXPECT_EQ(run(), (std::vector<std::string>{"VKT4B CUSTOMER-AREA CUSTREC1"}));
}

TEST_F(RecordAreas, LinktFileGetsItsWorkItemsThe01LevelAndItsFields) {
  file("ABGCU", "LINKT");
  // This length becomes the picture of the WORK item, X120.
  d().design('K', "ABGCU", "P3", 0, "120");
  fields("ABGCU", {field("05", "CUST-NO", "X006"), field("05", "CUST-NAME", "X030")});
  lk().set(ITEM_LEVEL, "10");  // as the work block's last item leaves it
  EXPECT_EQ(run(), (std::vector<std::string>{"VKX6 XP127", "VKT5 10 WORK X120", "VKT5 10 STATUS X002", "VKT4 ABGCU",
                                             "VKU8 05 CUST-NO X006", "VKU8 05 CUST-NAME X030"}));
  EXPECT_EQ(lk().text(MEMBER_WORDS), padded("COBOL", 10));  // KEYWORD-SLOT-1
}

TEST_F(RecordAreas, LinktLengthThatIsNoNumberGivesNoWorkItem) {
  lk().set(DIALECT_OPTION, "COBOL-II.");
  file("ABGCU", "LINKT");
  // With the length unusable just the WORK item is missing; the STATUS item and the 01 level still
  // come.
  d().design('K', "ABGCU", "P3", 0, "1X0");
  EXPECT_EQ(run(), (std::vector<std::string>{"VKX6 XP127", "VKT5 10 STATUS X002", "VKT4 ABGCU"}));
  // The word follows the dialect option without its period; the test before, which sets no
  // dialect, gets COBOL.
  EXPECT_EQ(lk().text(MEMBER_WORDS), padded("COBOL-II", 10));
}

TEST_F(RecordAreas, KindsDecideTheFileAreaOrPassItOver) {
  struct Case {
    const char *kind, *qualifier, *tp;
    std::vector<std::string> calls;
  };
  // Some kinds write the 01 level and the fields, DBL and LINK01 the fields alone, and LINKA a
  // block and two extra items per field. VI needs the qualifier NO and a monitor other than ISPF,
  // and uses VKT4A with the J name. An empty list means the file is passed over.
  const std::vector<Case> cases{
      {"LINK", "", "CICS. ", {"VKT4 ABGCU", "VKU8 05 CUST-NO X006"}},
      {"DBL", "", "CICS. ", {"VKU8 05 CUST-NO X006"}},
      {"LINK01", "", "CICS. ", {"VKU8 05 CUST-NO X006"}},
      {"LINKA", "", "CICS. ", {"VKX6 XP111", "VKT5 05 CUST-NO-L B004", "VKT5 05 CUST-NO-F X001", "VKU8 05 CUST-NO X006"}},
      {"VI", "NO", "CICS. ", {"VKT4A ABJCU", "VKU8 05 CUST-NO X006"}},
      {"VI", "NO", "ISPF. ", {}},
      {"VI", "", "CICS. ", {}},
      {"SEQ", "", "CICS. ", {}},
      {"STORAGE", "", "CICS. ", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.qualifier + " " + c.tp);
    // Comes before the monitor option is set, since it resets the records.
    fresh();
    lk().set(TP_MONITOR_OPTION, c.tp);
    file("ABGCU", c.kind, c.qualifier);
    fields("ABGCU", {field("05", "CUST-NO", "X006")});
    EXPECT_EQ(run(), c.calls);
  }
}

TEST_F(RecordAreas, IdmsStorageFileEndsWithTheEndItem) {
  idms();
  file("ABGCU", "STORAGE");
  fields("ABGCU", {field("05", "CUST-NO", "X006")});
  // The same kind gives nothing under CICS in the table above. Under IDMS it gets its 01 level,
  // its fields and a closing END item.
  EXPECT_EQ(run(), (std::vector<std::string>{"VKT4 ABGCU", "VKU8 05 CUST-NO X006", "VKT5 05 END X001"}));
}

TEST_F(RecordAreas, FieldsComeFromTheLayoutThePxRecordNames) {
  file("ABGCU", "LINK");
  // The fields are read from ABGOT, but the 01 level keeps the name of the file itself; OWN-FIELD
  // must not appear.
  d().design('K', "ABGCU", "PX", 0, "ABGOT");
  fields("ABGCU", {field("05", "OWN-FIELD", "X006")});
  fields("ABGOT", {field("05", "OTHER-FIELD", "X004")});
  EXPECT_EQ(run(), (std::vector<std::string>{"VKT4 ABGCU", "VKU8 05 OTHER-FIELD X004"}));
}

TEST_F(RecordAreas, VariableLengthFieldsTakeTheDataBaseForm) {
  struct Case {
    const char* database;
    std::vector<std::string> calls;
  };
  // V100 is a field of up to 100 characters. DB2 gets a group with a length and a text at level
  // 49, ORACLE a group with LEN and ARR items, and SYBASE one plain item of X100.
  const std::vector<Case> cases{
      {"DB2.", {"VKT5 05 NOTE", "VKT5 49 NOTE-L B004", "VKT5 49 NOTE-T X100"}},
      {"ORACLE.", {"VKT5 05 NOTE", "VKT5 06 NOTE-LEN 5004", "VKT5 06 NOTE-ARR X100"}},
      {"SYBASE.", {"VKT5 05 NOTE X100"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.database);
    fresh();
    lk().set(DATABASE_OPTION, c.database);
    file("ABGCU", "LINK");
    fields("ABGCU", {field("05", "NOTE", "V100")});
    // The 01 level is the same for every data base, so the table lists just the items after it.
    std::vector<std::string> expected{"VKT4 ABGCU"};
    expected.insert(expected.end(), c.calls.begin(), c.calls.end());
    EXPECT_EQ(run(), expected);
  }
}

TEST_F(RecordAreas, TimeStampGivesItsFifteenItems) {
  file("ABGCU", "LINK");
  fields("ABGCU", {field("05", "CHANGED", "TSTAMP")});
  // The parts after the redefinition fill the 26 characters exactly: 4 for the year, 2 each for
  // five parts, 6 for the last and six separators of 1, so 4 + 10 + 6 + 6 = 26.
  EXPECT_EQ(run(), (std::vector<std::string>{
                       "VKT4 ABGCU", "VKT5 05 CHANGED X026", "VKT5 05 CHANGED-FULL RE", "VKT5 06 CHANGED-YR X004",
                       "VKT5 06 FILLER X001", "VKT5 06 CHANGED-MO X002", "VKT5 06 FILLER X001",
                       "VKT5 06 CHANGED-DY X002", "VKT5 06 FILLER X001", "VKT5 06 CHANGED-HR X002",
                       "VKT5 06 FILLER X001", "VKT5 06 CHANGED-MN X002", "VKT5 06 FILLER X001",
                       "VKT5 06 CHANGED-SC X002", "VKT5 06 FILLER X001", "VKT5 06 CHANGED-MS X006"}));
}

TEST_F(RecordAreas, OnlyLevel88ItemsKeepTheirValues) {
  file("ABGCU", "LINK");
  // Both lines carry the same value, so the level alone decides. A level 88 is a condition name
  // and means nothing without its value.
  fields("ABGCU", {field("05", "STATE", "X001", "VA", "\"A\""), field("88", "ACTIVE", "", "VA", "\"A\"")});
  EXPECT_EQ(run(), (std::vector<std::string>{"VKT4 ABGCU", "VKU8 05 STATE X001", "VKU8 88 ACTIVE = \"A\""}));
}

TEST_F(RecordAreas, LinkaFieldsGetLengthFlagAndAttributeItems) {
  lk().set(EXTENDED_ATTRIBUTES_SW, 'X');
  lk().set(FIELD_COLUMN, "00");
  file("ABGCU", "LINKA");
  // The FILLER makes no call at all, neither for itself nor for extra items. With the switch on,
  // CUST-NO gets four items more than the L and F it has without it.
  fields("ABGCU", {field("05", "CUST-NO", "X006"), field("05", "FILLER", "X004")});
  EXPECT_EQ(run(), (std::vector<std::string>{"VKX6 XP111", "VKT5 05 CUST-NO-L B004", "VKT5 05 CUST-NO-F X001",
                                             "VKT5 05 CUST-NO-C X001", "VKT5 05 CUST-NO-P X001",
                                             "VKT5 05 CUST-NO-H X001", "VKT5 05 CUST-NO-V X001",
                                             "VKU8 05 CUST-NO X006"}));
  EXPECT_EQ(lk().num(FIELD_COLUMN), 2);  // LINKA-ADDED-LENGTH
}

TEST_F(RecordAreas, LinkaLevel10FieldUnderImsGetsNoAttributeItems) {
  // The switch is on as in the test before, yet the level 10 field gets just its L and F items,
  // and the block XP111 is missing too.
  lk().set(EXTENDED_ATTRIBUTES_SW, 'X');
  lk().set(TP_MONITOR_OPTION, "IMS.  ");
  lk().set(PROGRAM_STYLE, "AUTO");
  file("ABGCU", "LINKA");
  fields("ABGCU", {field("10", "CUST-NO", "X006")});
  EXPECT_EQ(run(), (std::vector<std::string>{"VKT5 10 CUST-NO-L B004", "VKT5 10 CUST-NO-F X001",
                                             "VKU8 10 CUST-NO X006"}));
}

TEST_F(RecordAreas, CopyGroupInTheLayoutGoesOnWithTheNextField) {
  file("ABGCU", "LINK");
  file("ABGOR", "LINK");
  // A W$ line is no field. Its COPY goes to the source lines instead of the writers, and the walk
  // must go on to AFTER.
  fields("ABGCU", {field("05", "FIRST", "X001"), "W$CUSTCOPY", field("05", "AFTER", "X002")});
  // Here the copy line is the last one, so the walk has to end after it without another field.
  fields("ABGOR", {field("05", "ORDER-NO", "X004"), "W$ORDCOPY"});
  EXPECT_EQ(run(), (std::vector<std::string>{"VKT4 ABGCU", "VKU8 05 FIRST X001", "VKU8 05 AFTER X002",
                                             "VKT4 ABGOR", "VKU8 05 ORDER-NO X004"}));
  std::vector<std::string> copies;
  for (const SourceLine& line : lines())
    if (line.text().find("COPY") != std::string::npos) copies.push_back(std::string(trim(line.columns(7, 72))));
  EXPECT_EQ(copies, (std::vector<std::string>{"COPY CUSTCOPY.", "COPY ORDCOPY."}));
}

TEST_F(RecordAreas, ScreenLevel10WithOnlyFillerSubitemsIsLeftOut) {
  file("ABGSC", "LINK");
  keyTypes_["ABGSC"] = 'G';
  fields("ABGSC", {field("10", "EMPTY-LINE"), field("15", "FILLER", "X010"), field("10", "NAMED-LINE"),
                   field("15", "FILLER", "X004"), field("15", "CUST-NO", "X006")},
         'G');
  // EMPTY-LINE is dropped because its one subitem is a FILLER, though that FILLER is still
  // written. NAMED-LINE has a named subitem, CUST-NO, and stays.
  EXPECT_EQ(run(), (std::vector<std::string>{"VKT4 ABGSC", "VKU8 15 FILLER X010", "VKU8 10 NAMED-LINE",
                                             "VKU8 15 FILLER X004", "VKU8 15 CUST-NO X006"}));
}

// A DBL file reads its dictionary record name and copy option; with the
// option "NORE" its plain fields get no items, its time stamp still does.
TEST_F(RecordAreas, NoreCopyOptionLeavesOutThePlainItems) {
  file("ABGDB", "DBL");
  d().design('K', "ABGDB", "R2", 0, "CUSTOMER-RECORD");
  d().design('K', "ABGDB", "IC", 0, "NORE");
  fields("ABGDB", {field("05", "PLAIN", "X004"), field("05", "CHANGED", "TSTAMP")});
  const std::vector<std::string> calls = run();
  // Fifteen is the number of items of one time stamp, so PLAIN added none. The assertion stops the
  // test here, since front() and back() need a list that is not empty.
  ASSERT_EQ(calls.size(), 15u);
  EXPECT_EQ(calls.front(), "VKT5 05 CHANGED X026");
  EXPECT_EQ(calls.back(), "VKT5 06 CHANGED-MS X006");
  EXPECT_EQ(lk().text(CURRENT_RECORD_NAME), padded("CUSTOMER-RECORD", 25));  // IDD-RECORD-NAME
  EXPECT_EQ(lk().text(IDMS_RECORD_CODE), "NORE");
}

TEST_F(RecordAreas, OtherKindsLeaveTheDictionaryFieldsAsTheyWere) {
  // Set beforehand so that a read of the R2 record would show: the LINK file has one, but the name
  // must stay.
  lk().set(CURRENT_RECORD_NAME, "EARLIER-RECORD");
  file("ABGCU", "LINK");
  d().design('K', "ABGCU", "R2", 0, "CUSTOMER-RECORD");
  fields("ABGCU", {field("05", "PLAIN", "X004")});
  EXPECT_EQ(run(), (std::vector<std::string>{"VKT4 ABGCU", "VKU8 05 PLAIN X004"}));
  EXPECT_EQ(lk().text(CURRENT_RECORD_NAME), padded("EARLIER-RECORD", 25));
}

// The IDMS dictionary record stands for the first level-05 field of a
// file whose R2 record names it.
TEST_F(RecordAreas, IdmsDictionaryRecordTakesTheFirstLevel05Field) {
  struct Case {
    const char* option;
    std::vector<std::string> calls, lines;
  };
  // Without an option the first field is written under the record's name. COPY puts an IDMS copy
  // and a redefinition in its place and goes on with SECOND, while NORE leaves the copy line
  // alone.
  const std::vector<Case> cases{
      {"", {"VKU8 05 CUSTOMER X004", "VKU8 05 SECOND X004"}, {}},
      {"COPY",
       {"VKU8 05 SECOND X004"},
       {"05 COPY IDMS    CUSTOMER.", "05 CUSTOMER-G                     REDEFINES CUSTOMER."}},
      {"NORE", {}, {"05 COPY IDMS    CUSTOMER."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    fresh();
    lk().set(IDMS_SCHEMA_SW, 'X');  // HLPI-SW
    lk().set(IDMS_RECORD_SW, 'X');  // DBL-ACCESS-SW
    lk().set(DATABASE_OPTION, "IDMS.");
    file("ABGDB", "DBL");
    d().design('K', "ABGDB", "R2", 0, "CUSTOMER");
    // An empty option writes no IC record at all, which is the case of a file without a copy
    // option.
    if (*c.option) d().design('K', "ABGDB", "IC", 0, c.option);
    fields("ABGDB", {field("05", "FIRST", "X004"), field("05", "SECOND", "X004")});
    EXPECT_EQ(run(), c.calls);
    std::vector<std::string> texts;
    for (const SourceLine& line : lines())
      if (!isBlank(line.text())) texts.push_back(std::string(trim(line.columns(7, 72))));
    EXPECT_EQ(texts, c.lines);
    // The switch must be blank again in every case, so that it does not carry over to names
    // written later.
    EXPECT_TRUE(lk().blank(NAME_PREFIX_OFF_SW));
  }
}

}  // namespace
}  // namespace vrx::test
