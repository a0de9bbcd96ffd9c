// Queue, scratch-pad, storage and paging items, the length item of
// variable-length records, and the data-set and browse items of VSAM and
// relative files in programs with screen companions.
#include "tests/datagen/datagen_fixture.h"

namespace vrx::test {
namespace {

using Strings = std::vector<std::string>;

// Tests describe units with "A2" records, add design records and layouts, run the generator once
// and look items up by name among the calls of one unit. Expected texts hold level, name, picture
// code and value; trailing blanks are cut, so an item without a value ends at its code.
class QueueItemsTest : public DatagenTest {
 protected:
  QueueItemsTest() { lk().set(J_FAMILY_PREFIX, "ABJDE"); }
  // The item named `name` of the unit, as "level name code value".
  std::string itemOf(std::string_view unit, std::string_view name) const {
    // The first item of that name wins. For names that occur twice in a unit, such as STATUS, use
    // itemsBetween.
    for (const Call& c : unitCalls(unit))
      if (c.trimmed(ITEM_NAME) == name) return std::string(trimRight(describe(c) + " " + c.trimmed(ITEM_VALUE_TEXT)));
    return "";
  }
  // The unit's items from the first one named `from` up to (without) the
  // first one named `to`.
  Strings itemsBetween(std::string_view unit, std::string_view from, std::string_view to) const {
    // The list stays empty when `from` is not found, and runs to the unit's last item when `to` is
    // not found. A `to` that comes before `from` has no effect.
    Strings out;
    bool in = false;
    for (const Call& c : unitCalls(unit)) {
      in = in || c.trimmed(ITEM_NAME) == from;
      // This test comes before the push, so the item named `to` is left out.
      if (in && c.trimmed(ITEM_NAME) == to) break;
      if (in) out.push_back(std::string(trimRight(describe(c) + " " + c.trimmed(ITEM_VALUE_TEXT))));
    }
    return out;
  }
};

// The queue identifier is the program prefix and Q, six characters; the scratch identifier is the
// prefix and SCR, eight characters; the storage identifier is the first four characters of the
// prefix. The picture length follows each text. The "P3" length of 12000 is cut to 9999, the
// largest four-digit number, and units without that record start at 0.
TEST_F(QueueItemsTest, IdmsIdentifiersFromThePrefix) {
  lk().set(TP_OPTION, "IDMS.");
  unitRecord("A2", 0, "QUE01", {"QUEUE", "", "", "QUEUE"});
  unitRecord("A2", 1, "SCR01", {"SCRATCH", "", "", "SCRATCH"});
  unitRecord("A2", 2, "STG01", {"STORAGE", "", "", "STORAGE"});
  unitRecord("A2", 3, "LIN01", {"LINE", "", "", "LINE"});
  design.design('G', "QUE01", "P3", 0, "12000");
  runVkr8();
  EXPECT_EQ(itemsBetween("QUE01", "QID", "STATUS"),
            (Strings{"10 QID X006 \"ABCDEQ\"", "10 ITEM S00400 +1", "10 LENGTH S00400 9999"}));
  EXPECT_EQ(itemsBetween("SCR01", "SCRID", "STATUS"),
            (Strings{"10 SCRID X008 \"ABCDESCR\"", "10 LENGTH S00400 0"}));
  EXPECT_EQ(itemOf("STG01", "STGID"), "10 STGID X004 \"ABCD\"");
  EXPECT_EQ(itemOf("LIN01", "LENGTH"), "10 LENGTH S00400 0");
  // The identifiers and counters carry the unit's J prefix.
  for (const Call& c : unitCalls("QUE01"))
    if (c.trimmed(ITEM_NAME) == "QID") {
      // Reached only when a QID item exists, which the first expectation of this test has already
      // checked.
      EXPECT_EQ(c.text(NAME_PREFIX), "ABJDE");
    }
}

// The name from the record replaces the one built from the prefix, and its 13 characters give the
// picture X013.
TEST_F(QueueItemsTest, IdentifierNamedByTheQ6RecordTakesItsLength) {
  lk().set(TP_OPTION, "IDMS.");
  unitRecord("A2", 0, "QUE01", {"QUEUE", "", "", "QUEUE"});
  design.design('G', "QUE01", "Q6", 0, "ORDER-QUEUE-1");
  runVkr8();
  EXPECT_EQ(itemOf("QUE01", "QID"), "10 QID X013 \"ORDER-QUEUE-1\"");
}

TEST_F(QueueItemsTest, QueueLengthFromTheP3Record) {
  unitRecord("A2", 0, "QUE01", {"QUEUE", "", "", "QUEUE"});
  unitRecord("A2", 1, "QUE02", {"QUEUE", "", "", "QUEUE"});
  // 9999 is the highest length that is kept. Values within the limit are written as the record has
  // them, with their leading zeros.
  design.design('G', "QUE01", "P3", 0, "09999");
  design.design('G', "QUE02", "P3", 0, "00800");
  runVkr8();
  // No identifier outside IDMS.
  EXPECT_EQ(itemOf("QUE01", "QID"), "");
  EXPECT_EQ(itemOf("QUE01", "LENGTH"), "10 LENGTH S00400 09999");
  EXPECT_EQ(itemOf("QUE02", "LENGTH"), "10 LENGTH S00400 00800");
}

// The table has entries of eight characters, so positions 1, 9 and 25 are entries one, two and
// four. Entry three is blank and ends the search: TSQ01 is found, while TSQ02 counts as not listed
// and gets no counters.
TEST_F(QueueItemsTest, CicsUnitInTheQueueTableGetsCountersOnly) {
  lk().set(QUEUE_UNIT_TABLE.part(1, 8), "OTHER");
  lk().set(QUEUE_UNIT_TABLE.part(9, 8), "TSQ01");
  // Names after a blank entry are not looked at.
  lk().set(QUEUE_UNIT_TABLE.part(25, 8), "TSQ02");
  unitRecord("A2", 0, "TSQ01", {"TABLE", "CICS", "", "QUEUE"});
  unitRecord("A2", 1, "TSQ02", {"TABLE", "CICS", "", "QUEUE"});
  // The length may also be a data name, which becomes the item's value unchanged.
  design.design('G', "TSQ01", "P5", 0, "LENGTH-OF-TSQ");
  lk().set(SCREEN_QUEUE_SW, 'X');
  lk().set(screenEntryName(1), "TSQ01");
  lk().set(screenEntryName(2), "TSQ02");
  runVkr8();
  EXPECT_EQ(itemsBetween("TSQ01", "ITEM", ""), (Strings{"10 ITEM S00400 +1", "10 LENGTH S00400 LENGTH-OF-TSQ"}));
  // Neither unit gets paging or data-set items.
  EXPECT_EQ(itemsBetween("TSQ02", "SUB1", "")[0], "10 SUB1 S004");
  EXPECT_EQ(itemsBetween("TSQ02", "SUB1", "").size(), 1u);
  // The switch must not stay set after the run, or a later unit could be taken for a queue unit.
  EXPECT_TRUE(lk().blank(QUEUE_UNIT_SW));
}

// The "P3" length sizes only the work area, as X(800). Without a "Q1" record SIZE is 100. The
// first STATUS item belongs to the table and has HIGH-VALUES; the second one has no value.
TEST_F(QueueItemsTest, TablePagingItemsAndWorkArea) {
  unitRecord("A2", 0, "TAB01", {"TABLE", "", "", "TABLE"});
  design.design('G', "TAB01", "P3", 0, "800");
  layout('G', "TAB01", {line("01", "TABLE-ROW"), line("05", "ROW-ENTRY", "X010")});
  runVkr8();
  EXPECT_EQ(itemsBetween("TAB01", "SUB1", "STATUS-CODE"),
            (Strings{"10 SUB1 S00400", "10 SUB2 S00400 100", "10 SUB3 S00400", "10 SUB4 S00400",
                     "10 SUB5 S00400", "10 SUB6 S00400", "10 ITEM N005", "10 ROUTINE X002",
                     "10 PAGING-HOLD-ITEM N005", "10 PAGE-LENGTH N005 8989", "10 HALF-SIZE B004 50",
                     "10 SPILL-COUNT B004", "10 HIGH-SIZE B004", "10 SIZE B004 100", "10 SPILL-SW X001",
                     "10 SPILL-FIRST X001", "10 STATUS X002 HIGH-VALUES", "10 STATUS X002"}));
  EXPECT_EQ(std::string(lk().text(SPILL_VALUE_SW)), "X");
  // The work area's lines, before the unit's own 01 line.
  std::vector<SourceLine> lines = source.lines(lk());
  ASSERT_EQ(lines.size(), 3u);
  // The last line is the 01 line of the layout; what is left is the work area item and its VALUE
  // on a second line.
  lines.pop_back();
  // From column 12: three blanks, the level and name, the picture from
  // column 55; then VALUE at column 44 and SPACES. at column 54.
  EXPECT_EQ(lines[0].firstColumn(), 15u);
  EXPECT_EQ(lines[0].columns(12, 54), padded("   10 ABJDE-WORK", 43));
  // Columns 55 to 72 are 18 characters, and the expected text is padded to that width because
  // columns() keeps the blanks.
  EXPECT_EQ(lines[0].columns(55, 72), padded("PIC X(800)", 18));
  EXPECT_EQ(lines[1].firstColumn(), 44u);
  EXPECT_EQ(lines[1].columns(44, 72), padded("VALUE     SPACES.", 29));
}

// The default of 80 is written with five digits, unlike a "P3" length, which appears as it was
// entered.
TEST_F(QueueItemsTest, TableWithoutLengthGetsTheDefaultWorkArea) {
  unitRecord("A2", 0, "TAB01", {"TABLE", "", "", "TABLE"});
  runVkr8();
  // Without a layout the unit has no 01 line of its own.
  std::vector<SourceLine> lines = source.lines(lk());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].columns(55, 72), padded("PIC X(00080)", 18));
  // Without "Q1" record the size is 100.
  EXPECT_EQ(itemOf("TAB01", "SIZE"), "10 SIZE B004 100");
}

// Here a group lies between the 01 line and the field, and the first STATUS item loses its
// HIGH-VALUES. The "Q1" record sets SIZE to 250 but HALF-SIZE stays 50, so HALF-SIZE is not worked
// out from SIZE. Under this dialect the binary items are B008 instead of B004.
TEST_F(QueueItemsTest, TableOfRowGroupsHasNoSpillValue) {
  lk().set(DIALECT_OPTION, "COBOL-II.");
  unitRecord("A2", 0, "TAB01", {"TABLE", "", "", "TABLE"});
  design.design('G', "TAB01", "Q1", 0, "250");
  layout('G', "TAB01", {line("01", "TABLE-ROW"), line("05", "C"), line("10", "ROW-ENTRY", "X010")});
  runVkr8();
  EXPECT_EQ(itemOf("TAB01", "SUB2"), "10 SUB2 S00800");
  EXPECT_EQ(itemOf("TAB01", "HALF-SIZE"), "10 HALF-SIZE B008 50");
  EXPECT_EQ(itemOf("TAB01", "SIZE"), "10 SIZE B008 250");
  EXPECT_EQ(itemsBetween("TAB01", "SPILL-FIRST", "STATUS-CODE"),
            (Strings{"10 SPILL-FIRST X001", "10 STATUS X002", "10 STATUS X002"}));
}

TEST_F(QueueItemsTest, IspfTableHasNoStatusAndItsValueGoesNowhere) {
  lk().set(TP_OPTION, "ISPF.");
  unitRecord("A2", 0, "TAB01", {"TABLE", "", "", "TABLE"});
  layout('G', "TAB01", {line("05", "ROW-ENTRY", "X010")});
  runVkr8();
  const Strings paging = itemsBetween("TAB01", "SUB1", "STATUS-CODE");
  // back() on an empty vector is undefined, so the test must stop here when no paging item was
  // written.
  ASSERT_FALSE(paging.empty());
  EXPECT_EQ(paging.back(), "10 STATUS X002");  // the file status item, under the program prefix
  // All items of the unit are searched, so the value cannot have moved to another item unnoticed.
  for (const Call& c : unitCalls("TAB01")) EXPECT_NE(c.trimmed(ITEM_VALUE_TEXT), "HIGH-VALUES");
}

// The "P2" record decides: V gives the item and F gives none. The value is the "P3" length with
// its zeros.
TEST_F(QueueItemsTest, VariableLengthRecordsGetALengthItem) {
  unitRecord("A2", 0, "FIL01", {"SEQ", "", "", "VARIABLE"});
  unitRecord("A2", 1, "FIL02", {"SEQ", "", "", "FIXED"});
  design.design('G', "FIL01", "P2", 0, "V");
  design.design('G', "FIL01", "P3", 0, "00120");
  design.design('G', "FIL02", "P2", 0, "F");
  runVkr8();
  EXPECT_EQ(itemOf("FIL01", "LENGTH"), "10 LENGTH S00800 00120");
  EXPECT_EQ(itemOf("FIL02", "LENGTH"), "");
}

// Both system options are tested on the same two files, a VSAM file with three "R1" records and a
// sequential one for contrast.
class DataSetItemsTest : public QueueItemsTest {
 protected:
  // Runs the generator itself, so a caller must make other settings before the call and can check
  // results right after it.
  void browseKeys(std::string_view os) {
    lk().set(SYSTEM_OPTION, os);
    lk().set(COMPANION_WRITTEN_SW, 'X');
    unitRecord("A2", 0, "VSM01", {"VS", "", "", "VSAM FILE"});
    unitRecord("A2", 1, "SEQ01", {"SEQ", "", "", "SEQUENTIAL"});
    // The key name fills 32 positions so that the mark falls in position 33; an asterisk there
    // asks for a browse switch, a blank does not.
    design.design('G', "VSM01", "R1", 0, padded("CUSTOMER-NUMBER", 32) + "*");
    design.design('G', "VSM01", "R1", 1, padded("NOT-A-BROWSE-KEY", 32) + " ");
    design.design('G', "VSM01", "R1", 2, padded("CUSTOMER-NAME-AND-FIRST-NAME", 32) + "*");
    runVkr8();
  }
};

// "BROWSE-SW-" takes 10 characters and the key name is cut to 20, which keeps the item within the
// 30 characters COBOL-85 allows for a name: CUSTOMER-NAME-AND-FIRST-NAME ends at FI.
TEST_F(DataSetItemsTest, BrowseSwitchPerMarkedKey) {
  browseKeys("OS.");
  EXPECT_EQ(itemsBetween("VSM01", "DATASET", "WORK2"),
            (Strings{"10 DATASET X008", "10 BROWSE-SW-CUSTOMER-NUMBER X008",
                     "10 BROWSE-SW-CUSTOMER-NAME-AND-FI X008", "10 LOCK-SW X001", "10 KEY-LENGTH S00400",
                     "10 LENGTH S00400", "10 BROWSE-SW X001"}));
  // The last "R1" record read stays in PCB-TEXT.
  EXPECT_EQ(std::string(lk().text(PCB_TEXT)), padded("CUSTOMER-NAME-AND-FIRST-NAME", 32) + "*" + std::string(31, ' '));
  // A sequential file gets none of them.
  EXPECT_TRUE(itemsBetween("SEQ01", "LOCK-SW", "").empty());
}

TEST_F(DataSetItemsTest, NoDataSetNameOutsideOsAndDos) {
  browseKeys("VSE.");
  // The six are the two browse switches, LOCK-SW, KEY-LENGTH, LENGTH and BROWSE-SW; only DATASET
  // depends on the system.
  EXPECT_EQ(itemsBetween("VSM01", "BROWSE-SW-CUSTOMER-NUMBER", "WORK2").size(), 6u);
  EXPECT_EQ(itemOf("VSM01", "DATASET"), "");
}

// The unit is set up by hand because browseKeys would set the companion switch, the condition that
// must be absent here.
TEST_F(DataSetItemsTest, NoDataSetItemsWithoutScreenCompanions) {
  unitRecord("A2", 0, "VSM01", {"VS", "", "", "VSAM FILE"});
  design.design('G', "VSM01", "R1", 0, padded("CUSTOMER-NUMBER", 32) + "*");
  runVkr8();
  EXPECT_EQ(itemOf("VSM01", "LOCK-SW"), "");
  EXPECT_EQ(itemOf("VSM01", "BROWSE-SW-CUSTOMER-NUMBER"), "");
}

}  // namespace
}  // namespace vrx::test
