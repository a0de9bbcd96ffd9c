// The data-name owner resolver (VKWPX) and the design browse helpers
// (VKWSX, VKRGX5): owners among the program's objects, the F-class and
// work names, the owner's options, the field ranges in the layouts, where
// the browses are left and how they are put back. VKRHX and VKACC are
// stand-ins in most tests: VKRHX derives the names of a file-usage record
// as the file-usage step does (the R name from text 9-13 when 9-16 are not
// blank, else 1-5; the object name from 1-5); one test runs the real ones.
#include <cstdlib>

#include "common/design_key.h"
#include "tests/statements/line_writers_fixture.h"

namespace vrx::test {
namespace {

class OwnerDesign : public LineWritersTest {
 protected:
  OwnerDesign() {
    lk().set(GEN_PROGRAM_NAME, "ABXPR");
    // The program's objects.
    design.design('M', "ABXPR", "A2", 0, "ABGIN")
        .design('M', "ABXPR", "A2", 1, "ABGOU")
        .design('M', "ABXPR", "B2", 0, "ABGUP   ABGAL")  // reached by its alternate name
        .design('M', "ABXPR", "D2", 0, "ABHRP")
        .design('M', "ABXPR", "R2", 0, "ABLDB")
        .design('M', "ABXPR", "R2", 1, "ABLTB")
        .design('M', "ABXPR", "LN", 0, "Y")
        .design('M', "ABXPR", "X3", 0, "01WORK-AREA")
        .design('M', "ABXPR", "X3", 1, "05COUNT")
        .design('M', "ABXPR", "X3", 2, "05TOTAL");
    // A file with a record layout.
    design.design('G', "ABGIN", "A1", 0, "CUSTOMER INPUT")
        .design('G', "ABGIN", "X3", 0, "01IN-RECORD")
        .design('G', "ABGIN", "X3", 1, "05CUST-KEY")
        .design('G', "ABGIN", "X3", 2, "05CUST-ADDR")
        .design('G', "ABGIN", "X3", 3, "10STREET")
        .design('G', "ABGIN", "X3", 4, "VA'MAIN STREET'")
        .design('G', "ABGIN", "X3", 5, "10CITY")
        .design('G', "ABGIN", "X3", 6, "05CUST-BAL");
    // A file whose layout is the one of ABGIN.
    design.design('G', "ABGOU", "A1", 0, "CUSTOMER OUTPUT").design('G', "ABGOU", "PX", 0, "ABGIN");
    design.design('I', "ABGUP", "A1", 0, "UPDATE FILE").design('I', "ABGUP", "X3", 0, "01UP-RECORD");
    // A report: a line, a constant and two fields.
    design.design('F', "ABHRP", "A1", 0, "SALES REPORT")
        .design('F', "ABHRP", "LN", 0, "YES")
        .design('F', "ABHRP", "X3", 0, "1 D1")
        .design('F', "ABHRP", "X3", 1, "A TOTAL:")
        .design('F', "ABHRP", "X3", 2, "B TOTAL")
        .design('F', "ABHRP", "X3", 3, "PIZZZ9")
        .design('F', "ABHRP", "X3", 4, "B COUNT");
    // Data bases: an IDMS record and an SQL table.
    design.design('L', "ABLDB", "A1", 0, "CUSTOMER RECORD")
        .design('L', "ABLDB", "P1", 0, "MS")
        .design('L', "ABLDB", "C1", 0, "12")
        .design('L', "ABLDB", "LN", 0, "YES")
        .design('L', "ABLDB", "X3", 0, "01CUST-REC")
        .design('L', "ABLDB", "X3", 1, "05CUST-NAME");
    design.design('L', "ABLTB", "A1", 0, "CUSTOMER TABLE")
        .design('L', "ABLTB", "P1", 0, "TV")
        .design('L', "ABLTB", "X3", 0, "01C")
        .design('L', "ABLTB", "X3", 1, "05COL-A")
        .design('L', "ABLTB", "X3", 2, "05COL-B")
        .design('L', "ABLTB", "X3", 3, "01OTHER");
  }

  void write() { design.write(lk()); }
  std::pair<long long, long long> range() { return {lk().num(FIELD_RANGE_FROM), lk().num(FIELD_RANGE_TO)}; }
  // The caller's statement: operand 1 and operand 2.
  void resolve(std::string_view op1, std::string_view op2 = {}) {
    lk().set(BASE_NAME_BLOCK, op1);
    lk().set(OPERAND_2, op2);
    callProgram("VKWPX");
  }
};

class OwnerResolver : public OwnerDesign {
 protected:

  std::vector<std::string> vkaccAccessKinds;
  StandIn vkrhx{"VKRHX", [](Params p) {
                  const GenLinkage l(p);
                  const std::string_view text = l.text(JLGAB_TEXT);
                  l.set(RNAME_PREFIX, isBlank(text.substr(8, 8)) ? text.substr(0, 5) : text.substr(8, 5));
                  l.set(XNAME_PREFIX, text.substr(0, 5));
                  return int16_t{0};
                }};
  // A program with a second data base (SQL) beside the first: a table
  // access is marked "TV".
  StandIn vkacc{"VKACC", [this](Params p) {
                  const GenLinkage l(p);
                  vkaccAccessKinds.emplace_back(l.text(ACCESS_KIND));
                  l.set(ACCESS_KIND_WORD, l.is(ACCESS_KIND, "TV") ? "TV" : "");
                  return int16_t{0};
                }};
};

TEST_F(OwnerResolver, OwnersAndFieldRanges) {
  write();
  struct Case {
    const char* name;
    char type;  // the owner's kind: JLGAB-KEY stands on its layout
    const char* owner;
    long long from, to;
    const char* nameMode;
  };
  const Case cases[] = {
      {"ABGIN-CUST-ADDR", 'G', "ABGIN", 2, 5, " "},   // a group and its members
      {"ABGIN-CUST-KEY", 'G', "ABGIN", 1, 1, " "},    // an elementary item
      {"ABGIN-CITY", 'G', "ABGIN", 5, 5, " "},        // ended by a higher level
      {"ABGIN-CUST-BAL", 'G', "ABGIN", 6, 6, " "},    // the layout's last record
      {"ABGIN-IN-RECORD", 'G', "ABGIN", 0, 6, " "},   // the whole record
      {"ABGIN-NO-SUCH", 'G', "ABGIN", 0, 99999, " "},  // not in the layout
      {"ABGIN", 'G', "ABGIN", 0, 99999, " "},          // no field part
      {"ABGOU-CUST-KEY", 'G', "ABGIN", 1, 1, " "},    // through the base record
      {"ABGAL-UP-RECORD", 'I', "ABGUP", 0, 0, " "},   // alternate name of an update file
      {"ABFRP-TOTAL", 'F', "ABHRP", 2, 3, "X"},       // a report's F-class name
      {"ABHRP-COUNT", 'F', "ABHRP", 4, 4, "X"},
      {"ABLTB-COL-B", 'L', "ABLTB", 0, 2, " "},       // an SQL table: its C group
      {"ABWXX-COUNT", 'M', "ABXPR", 1, 1, "X"},       // a work name: the program's layout
  };
  for (const Case& c : cases) {
    resolve(c.name);
    EXPECT_EQ(range(), std::make_pair(c.from, c.to)) << c.name;
    EXPECT_EQ(lk().text(JLGAB_KEY), designKeyOf(c.type, c.owner, "X3", 0)) << c.name;
    EXPECT_EQ(lk().text(JLGAB_START_SW), "1") << c.name;
    EXPECT_EQ(lk().text(W_QUALIFY_OFF_SW), c.nameMode) << c.name;  // NAME-MODE-SW
    EXPECT_EQ(lk().text(OPERAND_1_NAME_MODE), c.nameMode) << c.name;
  }
}

TEST_F(OwnerResolver, ANameNoObjectOwnsHasNoLayout) {
  write();
  lk().setNum(FIELD_RANGE_FROM, 7);
  lk().setNum(FIELD_RANGE_TO, 9);
  lk().set(W_QUALIFY_OFF_SW, "X");
  resolve("ZZGQQ-FIELD");
  EXPECT_EQ(range(), std::make_pair(0LL, 0LL));
  EXPECT_TRUE(lk().blank(W_QUALIFY_OFF_SW));
  // A walk over its layout ends at the first read.
  lk().set(JLGAB_START_SW, '1');
  vkio("GJLGAB");
  EXPECT_EQ(lk().text(JLGAB_FOUND_SW), "X");
}

TEST_F(OwnerResolver, TwoOperands) {
  write();
  lk().set(DATABASE_OPTION, "IDMS.");
  lk().set(IDMS_ELEMENT_PREFIX, "G0001");
  resolve("ABGIN-CUST-ADDR", "ABLDB-CUST-NAME");
  // operand 2: its range, name mode, element prefix (with the record's
  // area code) and layout (JLJAD)
  EXPECT_EQ(lk().num(OPERAND_2_RANGE_FROM), 1);
  EXPECT_EQ(lk().num(OPERAND_2_RANGE_TO), 1);
  EXPECT_EQ(lk().text(OPERAND_2_NAME_MODE), "X");
  EXPECT_EQ(lk().text(OWNER_PREFIX_2), "G0012");
  EXPECT_EQ(lk().text(JLGAD_KEY), designKeyOf('L', "ABLDB", "X3", 0));
  EXPECT_EQ(lk().text(JLGAD_START_SW), "1");
  // operand 1, resolved last: its range, name mode and layout (JLJAB)
  EXPECT_EQ(range(), std::make_pair(2LL, 5LL));
  EXPECT_EQ(lk().text(OPERAND_1_NAME_MODE), " ");
  EXPECT_EQ(lk().text(W_QUALIFY_OFF_SW), " ");
  EXPECT_EQ(lk().text(OWNER_PREFIX_1), "G    ");
  EXPECT_EQ(lk().text(JLGAB_KEY), designKeyOf('G', "ABGIN", "X3", 0));

  // The caller walks both layouts from their first records.
  vkio("GJLGAD");
  EXPECT_EQ(trimRight(lk().text(JLGAD_TEXT)), "01CUST-REC");
  vkio("GJLGAB");
  EXPECT_EQ(trimRight(lk().text(JLGAB_TEXT)), "01IN-RECORD");
}

TEST_F(OwnerResolver, DataBaseOptionsOfTheOwner) {
  lk().set(DATABASE_OPTION, "IDMS.");
  struct Case {
    const char* p1;
    const char* c1;
    const char* accessKind;
    const char* fsa;
    const char* posArea;
    const char* areaCode;
  };
  const Case cases[] = {
      {"MS", "12", "DB", "X", " ", "0012"},
      {"DE", "345", "DB", " ", "X", "0345"},
      {"DB", "12 CALC", "DB", " ", " ", "    "},  // more than four characters: no area code
      {"VS", "12", "VS", " ", " ", "    "},       // not a data-base access
  };
  for (const Case& c : cases) {
    records.reset();
    loader::resetInstances();
    vkaccAccessKinds.clear();
    lk().set(GEN_PROGRAM_NAME, "ABXPR");
    lk().set(DATABASE_OPTION, "IDMS.");
    lk().set(IDMS_C1_CODE, "9999");
    design.design('L', "ABLDB", "P1", 0, c.p1).design('L', "ABLDB", "C1", 0, c.c1);
    write();
    resolve("ABLDB-CUST-REC");
    EXPECT_EQ(trimRight(lk().text(ACCESS_KIND)), c.accessKind) << c.p1;  // FILE-ACCESS-KIND
    EXPECT_EQ(vkaccAccessKinds, (std::vector<std::string>{padded(c.accessKind, 7)})) << c.p1;
    EXPECT_EQ(lk().text(FSA_SW), c.fsa) << c.p1;
    EXPECT_EQ(lk().text(POS_AREA_SW), c.posArea) << c.p1;
    EXPECT_EQ(lk().text(IDMS_C1_CODE), c.areaCode) << c.p1;  // IDMS-AREA-CODE
    EXPECT_EQ(range(), std::make_pair(0LL, 1LL)) << c.p1;
  }
}

TEST_F(OwnerResolver, OnlyDataBaseOwnersTakeTheirAccessKind) {
  write();
  lk().set(ACCESS_KIND, "SEQ");
  resolve("ABGIN-CUST-KEY");
  resolve("ABFRP-TOTAL");
  EXPECT_TRUE(vkaccAccessKinds.empty());
  EXPECT_EQ(trimRight(lk().text(ACCESS_KIND)), "SEQ");
}

TEST_F(OwnerResolver, S6ObjectsAreSearchedAtTheirSiteOnly) {
  design.design('M', "ABXPR", "S6", 0, "ABGS6").design('G', "ABGS6", "A1", 0, "SITE FILE");
  design.design('G', "ABGS6", "X3", 0, "01S6-RECORD").design('G', "ABGS6", "X3", 1, "05S6-FIELD");
  write();
  lk().set(SITE_OPTION, "NORDBANK");
  unsetenv("VRX_SITE_S6_SEARCH");
  resolve("ABGS6-S6-FIELD");
  EXPECT_EQ(range(), std::make_pair(0LL, 0LL));  // no owner
  setenv("VRX_SITE_S6_SEARCH", "NORDBANK", 1);
  resolve("ABGS6-S6-FIELD");
  unsetenv("VRX_SITE_S6_SEARCH");
  EXPECT_EQ(range(), std::make_pair(1LL, 1LL));
  EXPECT_EQ(lk().text(JLGAB_KEY), designKeyOf('G', "ABGS6", "X3", 0));
}

TEST_F(OwnerResolver, BrowsesPutBackAfterTheLayoutWalks) {
  // The caller stands on its second statement (JLJAB) and on the first
  // record of a text (JLJAD).
  design.design('M', "ABXPR", "GB", 0, "M ONE").design('M', "ABXPR", "GB", 1, "M TWO");
  design.design('M', "ABXPR", "GB", 2, "M THREE");
  design.design('K', "ABTXT", "A3", 0, "LINE ONE").design('K', "ABTXT", "A3", 1, "LINE TWO");
  write();
  setDesignKey(lk(), JLGAB_KEY, 'M', "ABXPR", "GB", 0);
  lk().set(JLGAB_START_SW, '1');
  vkio("GJLGAB");
  lk().set(JLGAB_START_SW, 'N');
  vkio("GJLGAB");
  setDesignKey(lk(), JLGAD_KEY, 'K', "ABTXT", "A3", 0);
  lk().set(JLGAD_START_SW, '1');
  vkio("GJLGAD");
  lk().set(JLGAD_START_SW, 'N');

  resolve("ABGIN-CUST-ADDR", "ABFRP-TOTAL");
  for (int i = 0; i < 3; ++i) {
    vkio("GJLGAB");
    vkio("GJLGAD");
    lk().set(JLGAB_START_SW, 'N');
    lk().set(JLGAD_START_SW, 'N');
  }
  callProgram("VKWSX");
  EXPECT_EQ(trimRight(lk().text(JLGAB_TEXT)), "M TWO");
  EXPECT_EQ(trimRight(lk().text(JLGAD_TEXT)), "LINE ONE");
  EXPECT_EQ(lk().text(JLGAB_START_SW), "N");
  EXPECT_EQ(lk().text(JLGAD_START_SW), "N");
  vkio("GJLGAB");
  vkio("GJLGAD");
  EXPECT_EQ(trimRight(lk().text(JLGAB_TEXT)), "M THREE");
  EXPECT_EQ(trimRight(lk().text(JLGAD_TEXT)), "LINE TWO");
  vkio("GJLGAB");
  EXPECT_EQ(lk().text(JLGAB_FOUND_SW), "X");  // the caller's group ends where it ended
}

// With the file-usage step and the data-base choice themselves.
class OwnerResolverWithFileUsageStep : public OwnerDesign {};

TEST_F(OwnerResolverWithFileUsageStep, Owners) {
  write();
  struct Case {
    const char* name;
    char type;
    const char* owner;
    long long from, to;
  };
  const Case cases[] = {
      {"ABGIN-CUST-ADDR", 'G', "ABGIN", 2, 5}, {"ABGAL-UP-RECORD", 'I', "ABGUP", 0, 0},
      {"ABGOU-CUST-KEY", 'G', "ABGIN", 1, 1},  {"ABFRP-TOTAL", 'F', "ABHRP", 2, 3},
      {"ABWXX-COUNT", 'M', "ABXPR", 1, 1},     {"ZZGQQ-FIELD", ' ', "ZZGQQ", 0, 0},
  };
  for (const Case& c : cases) {
    resolve(c.name);
    EXPECT_EQ(range(), std::make_pair(c.from, c.to)) << c.name;
    EXPECT_EQ(lk().text(JLGAB_KEY), designKeyOf(c.type, c.owner, "X3", 0)) << c.name;
  }
}

class GroupNameLookup : public LineWritersTest {
 protected:
  GroupNameLookup() {
    design.design('L', "ABLDB", "G1", 0, padded("CUST-BY-NAME", 32) + "CUST-NAME")
        .design('L', "ABLDB", "G1", 1, padded("CUST-BY-CITY", 32) + "CUST-CITY")
        .design('L', "ABLDB", "G1", 2, padded("CUST-BY-ZIP", 32) + "CUST-ZIP")
        .design('L', "ABLDB", "X3", 0, "01CUST-REC")
        .design('L', "ABLAL", "G1", 0, padded("ALIAS-SET", 32) + "CUST-NAME")
        .design('K', "ABTXT", "A3", 0, "LINE ONE")
        .design('K', "ABTXT", "A3", 1, "LINE TWO")
        .write(lk());
  }
  std::string groupName(std::string_view object, std::string_view name) {
    setDesignKey(lk(), JLGAD_KEY, 'K', "ABTXT", "A3", 0);
    lk().set(JLGAD_START_SW, '1');
    vkio("GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    lk().set(STATEMENT_OPERAND_1, object);
    lk().set(STATEMENT_OPERAND_2, name);
    lk().set(GROUP_NAME, "OLD VALUE");
    callProgram("VKRGX5");
    return std::string(trimRight(lk().text(GROUP_NAME)));
  }
};

TEST_F(GroupNameLookup, GroupNames) {
  lk().set(NAME_ALIAS_TABLE.entry(2, 10), "ABLXXABLAL");
  lk().set(NAME_ALIAS_INDEX, "02");
  struct Case {
    const char* object;
    const char* name;
    const char* group;
  };
  const Case cases[] = {
      {"ABLDB", "CUST-CITY", "CUST-BY-CITY"},  // the record that serves the name
      {"ABLDB", "CUST-NAME", "CUST-BY-NAME"},  // the first record
      {"ABLDB", "CUST-PHONE", "CUST-BY-ZIP"},  // none: the last record's
      {"ABLDB", "CUST", "CUST-BY-ZIP"},        // the whole name must match
      {"ABLNO", "CUST-NAME", ""},              // an object without G1 records
      {"ABLXX", "CUST-NAME", "ALIAS-SET"},     // through the alias table
  };
  for (const Case& c : cases) {
    EXPECT_EQ(groupName(c.object, c.name), c.group) << c.object << " " << c.name;
    // The caller's browse goes on after the record it stood on.
    EXPECT_EQ(trimRight(lk().text(JLGAD_TEXT)), "LINE ONE");
    EXPECT_EQ(lk().text(JLGAD_KEY), designKeyOf('K', "ABTXT", "A3", 0));
    vkio("GJLGAD");
    EXPECT_EQ(trimRight(lk().text(JLGAD_TEXT)), "LINE TWO");
    // The alias table's count of entries is left as it is.
    EXPECT_EQ(lk().text(NAME_ALIAS_INDEX), "02");
  }
}

}  // namespace
}  // namespace vrx::test
