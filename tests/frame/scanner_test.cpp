// VKRRX (the access table) and VKR1E (the statement scanner): what is
// stored, what counts as equal, the overflow; the scanner's early exit,
// its RT switch, operand 2 and its look-up of another design record.
#include "common/design_key.h"
#include "frame/scanner/vkr1e.h"
#include "tests/frame/frame_fixture.h"

namespace vrx::test {
namespace {

// Width of a table entry and the distance between entries. The work entry has the same width and
// counts as entry 1.
constexpr uint32_t kEntry = 193;

// VKRRX takes the candidate from the work entry, searches the table and either finds an equal
// entry or appends a copy. The tests call it directly, without the scanner, and read back the
// count and the index it leaves. The count starts at 1 because the table's own entries begin at 2.
class AccessTable : public FrameTest {
 protected:
  AccessTable() { lk().setNum(ACCESS_TABLE_COUNT, 1); }
  // A candidate in the work entry: function, name and the rest of the
  // 193 characters.
  void candidate(std::string_view function, std::string_view name, std::string rest = {}) {
    // Two characters of function and five of name, so rest begins at position 8.
    lk().set(ACCESS_ENTRY, std::string(function) + padded(name, 5) + rest);
  }
  std::string entry(uint32_t n) { return std::string(lk().text(ACCESS_ENTRY.entry(n, kEntry))); }
  // A candidate differing from `base` at the 1-based positions given.
  static std::string changed(std::string base, std::initializer_list<std::size_t> positions) {
    // Puts Q at each position, or R where Q already stands, so the character changes in every
    // case.
    for (std::size_t p : positions) base[p - 1] = base[p - 1] == 'Q' ? 'R' : 'Q';
    return base;
  }
  long long count() { return lk().num(ACCESS_TABLE_COUNT); }
  long long index() { return lk().num(CONTENTS_SUB); }  // ACCESS-TABLE-INDEX
};

TEST_F(AccessTable, FirstCandidateIsEntryTwo) {
  candidate("FK", "ABJCU", "KEY-FIELD");
  EXPECT_EQ(callProgram("VKRRX"), 0);
  EXPECT_EQ(count(), 2);
  EXPECT_EQ(index(), 2);
  EXPECT_EQ(entry(2), std::string(lk().text(ACCESS_ENTRY)));
  EXPECT_EQ(lk().ch(ACCESS_TABLE_USED_SW), 'X');
}

// Positions are 1-based and chosen at the edges of what is compared. Under DL1 a difference from
// 158 on is ignored and one at 157 counts. Under IDMS 44 to 53 and everything from 96 on are
// ignored, while 43, 54 and 95 count.
TEST_F(AccessTable, WhichCandidatesAreOneAccess) {
  struct Case {
    const char* database;
    std::initializer_list<std::size_t> differing;
    bool stored;
  };
  const Case cases[] = {
      {"DL1.", {158, 171}, false},  // another source key
      {"DL1.", {172, 193}, false},
      {"DL1.", {157}, true},
      {"DL1.", {44}, true},
      {"IDMS.", {44, 53}, false},
      {"IDMS.", {96, 140, 193}, false},
      {"IDMS.", {43}, true},
      {"IDMS.", {54}, true},
      {"IDMS.", {95}, true},
  };
  std::string base = padded("GTABJCU", kEntry);
  // Fills everything behind GTABJCU with letters from A to T, leaving no blanks. Position 157, for
  // example, is index 156, and 156 % 20 = 16 gives Q, which changed() turns into R.
  for (std::size_t i = 7; i < kEntry; ++i) base[i] = static_cast<char>('A' + i % 20);
  for (const Case& c : cases) {
    // Puts the table back to empty for this case; entries left behind the count are not searched.
    lk().setNum(ACCESS_TABLE_COUNT, 1);
    lk().set(DATABASE_OPTION, c.database);
    // The unchanged base is stored as entry 2. The second call then either finds it, leaving the
    // count at 2, or adds entry 3.
    lk().set(ACCESS_ENTRY, base);
    callProgram("VKRRX");
    lk().set(ACCESS_ENTRY, changed(base, c.differing));
    callProgram("VKRRX");
    EXPECT_EQ(count(), c.stored ? 3 : 2) << c.database << " " << *c.differing.begin();
  }
}

// The used switch is set even though nothing is stored, so the switch does not prove that the
// table has entries.
TEST_F(AccessTable, PnIsNeverStored) {
  candidate("PN", "ABJCU");
  callProgram("VKRRX");
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(lk().ch(ACCESS_TABLE_USED_SW), 'X');
}

// The first case meets all the conditions and the others each break one: the database option, the
// access kind (twice) or the entry type.
TEST_F(AccessTable, DataBaseEntrySetsTheHlpiSwitch) {
  struct Case {
    const char* database;
    const char* accessKind;
    const char* entryType;
    char sw;
  };
  const Case cases[] = {{"DL1.", "DB", "DB", 'X'},
                        {"IDMS.", "DB", "DB", ' '},
                        {"DL1.", "SEQ", "DB", ' '},
                        {"DL1.", "VI", "DB", ' '},
                        {"DL1.", "DB", "TB", ' '}};
  for (const Case& c : cases) {
    lk().clear(IDMS_SCHEMA_SW);
    lk().set(DATABASE_OPTION, c.database);
    lk().set(ACCESS_KIND, c.accessKind);
    candidate("GT", "ABJCU");
    // The type lies inside the work entry, so it has to be set after candidate(), which writes the
    // entry as a whole.
    lk().set(ACCESS_ENTRY_TYPE, c.entryType);
    callProgram("VKRRX");
    EXPECT_EQ(lk().ch(IDMS_SCHEMA_SW), c.sw) << c.database << c.accessKind << c.entryType;  // HLPI-SW
  }
}

TEST_F(AccessTable, FullTableReportsAndKeepsItsEntries) {
  design.write(lk());
  // Stores T1001 to T1198 in entries 2 to 199, which fills the table.
  for (int n = 1; n <= 198; ++n) {
    candidate("FK", "T" + std::to_string(1000 + n));
    callProgram("VKRRX");
  }
  ASSERT_EQ(count(), 199);
  // A full copy of the records, against which entries 2 to 199 are compared once the refused
  // candidate has been tried.
  const GenRecords full = records;

  candidate("FK", "NEWAC");
  callProgram("VKRRX");
  // After a refusal the index stands on the last entry, which is not the candidate's.
  EXPECT_EQ(index(), 199);
  EXPECT_EQ(count(), 199);
  for (uint32_t n = 2; n <= 199; ++n)
    EXPECT_EQ(entry(n),
              std::string(const_cast<GenRecords&>(full).linkage().text(ACCESS_ENTRY.entry(n, kEntry))));

  // T1050 was the fiftieth name and so is entry 51. The search comes before the check for a full
  // table, so known accesses still work when no new one fits.
  candidate("FK", "T1050");
  callProgram("VKRRX");
  EXPECT_EQ(index(), 51) << "an equal candidate is still found";
  EXPECT_EQ(count(), 199);

  const std::vector<std::string> lines = printed();
  const auto overflow = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("JLWAB-ACCESS-TABLE OVERFLOW CALL TARVO HOT LINE") != std::string::npos;
  });
  // Only the refused NEWAC reports; finding T1050 in the full table prints nothing.
  EXPECT_EQ(overflow, 1);
}

class Scanner : public FrameTest {
 protected:
  void statement(std::string_view code, std::string_view operand1, std::string_view operand2) {
    lk().set(STATEMENT_LINE, std::string(code) + padded(operand1, 30) + std::string(operand2));
  }
  void readingUnder(char type, std::string_view kind) {
    setDesignKey(lk(), JLGAD_KEY, type, "ABXMOD", kind, 0);
  }
};

// Compares records 1 to 12 byte for byte, so a scanner call that should do nothing is caught
// changing any field in them.
bool sameRecords(GenRecords& a, GenRecords& b) {
  for (int r = 1; r <= 12; ++r) {
    const Area x = a.record(static_cast<Rec>(r));
    const Area y = b.record(static_cast<Rec>(r));
    if (!std::equal(x.begin(), x.end(), y.begin())) return false;
  }
  return true;
}

// Two digits under kind X3 of types G, I, K and L end the scan before anything is touched. The
// same digits under M, F or kind A1 set the RT switch. 1A is not two digits, so it is scanned as
// an ordinary code without that switch.
TEST_F(Scanner, TwoDigitCodes) {
  struct Case {
    char type;
    const char* kind;
    const char* code;
    bool unchanged;
    char rt;
  };
  const Case cases[] = {
      {'G', "X3", "12", true, ' '},  {'I', "X3", "07", true, ' '},  {'K', "X3", "99", true, ' '},
      {'L', "X3", "00", true, ' '},  {'M', "X3", "12", false, 'X'}, {'F', "X3", "12", false, 'X'},
      {'G', "A1", "12", false, 'X'}, {'G', "X3", "1A", false, ' '}, {'M', "X3", "DO", false, ' '}};
  for (const Case& c : cases) {
    lk().clear(RT_RECORD_SW);
    readingUnder(c.type, c.kind);
    // Thirty Z's in operand 2 make an ordinary scan visible: it blanks the end of the operand, so
    // the records differ even when the statement sets nothing else.
    statement(c.code, "ABWPR-A", std::string(30, 'Z'));
    // Taken after the switch, key and statement are set, so only what the scanner does can make a
    // difference.
    GenRecords before = records;
    EXPECT_EQ(callProgram("VKR1E"), 0);
    EXPECT_EQ(sameRecords(before, records), c.unchanged) << c.type << c.kind << c.code;
    EXPECT_EQ(lk().ch(RT_RECORD_SW), c.rt) << c.type << c.kind << c.code;
  }
}

TEST_F(Scanner, SecondOperandKeepsOnlyItsFirst21Characters) {
  readingUnder('M', "X3");
  const std::string operand2 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
  statement("M ", "ABWPR-A", operand2);
  callProgram("VKR1E");
  // A to U are the 21 characters kept; the nine behind them, V to Z and 1234, become blanks while
  // the field keeps its length of 30.
  EXPECT_EQ(lk().text(STATEMENT_OPERAND_2), operand2.substr(0, 21) + std::string(9, ' '));
}

// The look-up uses the same read fields as the caller's own reading loop, so it has to restore the
// key, the start switch and the read position, whether or not it finds a record.
TEST_F(Scanner, LookUpLeavesTheCallersPlace) {
  design.design('M', "ABXPR", "X3", 0, "SCMAIN-LINE")
      .design('M', "ABXPR", "X3", 1, "DOABXPR-PARA")
      .design('M', "ABXPR", "X3", 2, "ES")
      .design('K', "ABXCV", "P1", 0, "CONVERSATION FILE")
      .design('K', "ABXCV", "P1", 1, "SECOND P1");
  design.write(lk());
  struct Case {
    char type;
    const char* name;
    const char* kind;
    bool found;
    const char* text;
  };
  // One record that exists, one kind missing from an existing group, and one group that does not
  // exist. ABXCV has two P1 records, and the first is the one returned.
  const Case cases[] = {{'K', "ABXCV", "P1", true, "CONVERSATION FILE"},
                        {'K', "ABXCV", "R2", false, ""},
                        {'Z', "NONE", "P1", false, ""}};
  for (const Case& c : cases) {
    // The caller reads its group up to its second record.
    setDesignKey(lk(), JLGAD_KEY, 'M', "ABXPR", "X3", 0);
    lk().set(JLGAD_START_SW, '1');
    vkio("GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    vkio("GJLGAD");
    ASSERT_EQ(trimRight(lk().text(JLGAD_TEXT)), "DOABXPR-PARA");
    // Copied as a string, since the look-up works with this very field.
    const std::string readKey(lk().text(JLGAD_KEY));

    VKR1E& scanner = program<VKR1E>("VKR1E");
    VKR1E::LookedUp got;
    // Something to be cleared: the slot has to be blank afterwards in the failing cases too.
    lk().set(OPERAND_SLOT_1, "KEPT");
    // lookUpDesignRecord is a method and not a program call, so it runs inside perform with the
    // test's records as parameters.
    scanner.perform(records.params(),
                    [&] { got = scanner.lookUpDesignRecord(c.type, c.name, c.kind, true); });
    EXPECT_EQ(got.found, c.found) << c.kind;
    if (c.found) {
      EXPECT_EQ(trimRight(got.text), c.text);
    }
    EXPECT_TRUE(lk().blank(OPERAND_SLOT_1.part(1, 30)));
    EXPECT_EQ(lk().text(JLGAD_KEY), readKey);
    EXPECT_EQ(lk().ch(JLGAD_START_SW), 'N');

    // An equal key alone would not prove that reading goes on in the right place; this read has to
    // return record 2, the one after DOABXPR-PARA.
    vkio("GJLGAD");
    EXPECT_TRUE(lk().blank(JLGAD_FOUND_SW));
    EXPECT_EQ(trimRight(lk().text(JLGAD_TEXT)), "ES") << "the record after the caller's own";
  }
}

}  // namespace
}  // namespace vrx::test
