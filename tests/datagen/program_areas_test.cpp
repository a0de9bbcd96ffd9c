// The program-wide areas after the unit passes: the IMS screen work area,
// the print-file records and the display set.
#include "tests/datagen/datagen_fixture.h"

namespace vrx::test {
namespace {

using Strings = std::vector<std::string>;

// Each test starts as an IMS screen program with no preset length, changes one or two conditions,
// calls runVkr8 and then checks the calls the fixture recorded. The sizes wanted show up as FILLER
// items of at most 999 characters after each member, so parts() puts members and items back into
// one sequence.
class ScreenWorkAreaTest : public DatagenTest {
 protected:
  ScreenWorkAreaTest() {
    lk().set(TP_OPTION, "IMS.");
    lk().set(IMS_SCREEN_SW, 'X');
    lk().set(W_FAMILY_PREFIX, "ABWDE");
    // With a preset of zero only the screen sizes decide the area, until PresetLengthIsCoveredToo
    // sets another value.
    lk().set(PRESET_AREA_LENGTH, "00000");
  }
  // The members and FILLER items in call order: "XT400/qualifier/MISC@" or
  // "level FILLER code".
  Strings parts() const {
    Strings out;
    // order() gives only program names, so each program has its own index into its own call list.
    // An index may move only when its program turns up in order(); otherwise members and items
    // would be paired wrongly or read past the end.
    std::size_t x6 = 0, t5 = 0;
    const std::vector<Call> members = callsOf("VKX6"), items = callsOf("VKT5");
    for (const std::string& p : order()) {
      if (p == "VKX6") {
        const Call& c = members[x6++];
        // A member without a qualifier leaves two slashes side by side, as in "XT403//000".
        out.push_back(c.trimmed(MEMBER_ID) + "/" + c.trimmed(MEMBER_QUALIFIER) + "/" + c.trimmed(MISC_AT_VALUE));
      }
      if (p == "VKT5") out.push_back(describe(items[t5++]));
    }
    return out;
  }
};

TEST_F(ScreenWorkAreaTest, EmptyScreenTableGivesTheDefaultScreen) {
  lk().set(SCREEN_AREA_LENGTH, "0000");
  // The value 2 of this record is the count expected in the members, as the three digits 002.
  design.design('M', kProgram, "R9", 0, "2");
  runVkr8();
  ASSERT_EQ(callsOf("VKT4A").size(), 1u);
  EXPECT_EQ(callsOf("VKT4A")[0].trimmed(TEMPLATE_LINE), "#####-NSA-SCREEN");
  EXPECT_EQ(callsOf("VKT4A")[0].trimmed(OPERAND_SLOT_1), "ABWDE");
  // 1920 characters: a FILLER of 999 and one of 921 after each part.
  EXPECT_EQ(parts(), (Strings{"XT400/TRAN/002", "25 FILLER X999", "25 FILLER X921", "XT401/TRAN/002",
                              "10 FILLER X999", "10 FILLER X921", "XT402/TRAN/002", "15 FILLER X999",
                              "15 FILLER X921"}));
  // The call is copied, so it stays usable whatever the lifetime of the list it comes from.
  const Call first = callsOf("VKX6")[0];
  EXPECT_EQ(first.trimmed(MISC2_VALUE), "032");
  EXPECT_EQ(first.text(NAME_PREFIX), "ABWDE");
  // The default of 1920 goes into SCREEN_AREA_LENGTH only; the largest size found in the table
  // stays zero.
  EXPECT_EQ(std::string(lk().text(LARGEST_SCREEN_SIZE)), "0000");
  EXPECT_EQ(std::string(lk().text(SCREEN_AREA_LENGTH)), "1920");
}

// The area must hold the largest of 0500, 0999 and 0800. That is 999, exactly one full FILLER, so
// no second item follows. The entry that is not a number is passed over without ending the search,
// which is why a valid third entry comes after it.
TEST_F(ScreenWorkAreaTest, LargestScreenAndTheXt403Members) {
  // This switch adds XT403 and XT404 after the three usual members; both come without a qualifier
  // and with their FILLER at level 15.
  lk().set(XT403_SW, 'X');
  // A count of zero turns the qualifier from TRAN into NOTRAN.
  lk().set(TRANSACTION_CODE_COUNT, "000");
  lk().set(SCREEN_AREA_LENGTH, "0500");
  lk().set(screenEntryName(1), "SCRN1");
  lk().set(screenEntrySize(1), "0999");
  lk().set(screenEntryName(2), "SCRN2");
  lk().set(screenEntrySize(2), "ABCD");  // not a number
  lk().set(screenEntryName(3), "SCRN3");
  lk().set(screenEntrySize(3), "0800");
  // After the first blank name nothing is looked at.
  lk().set(screenEntryName(5), "SCRN5");
  // A size of 1998 would give two FILLER items of 999 per member, so reading past the blank fourth
  // name would show in the expected list.
  lk().set(screenEntrySize(5), "1998");
  runVkr8();
  EXPECT_EQ(parts(), (Strings{"XT400/NOTRAN/000", "25 FILLER X999", "XT401/NOTRAN/000", "10 FILLER X999",
                              "XT402/NOTRAN/000", "15 FILLER X999", "XT403//000", "15 FILLER X999",
                              "XT404//000", "15 FILLER X999"}));
  EXPECT_EQ(std::string(lk().text(LARGEST_SCREEN_SIZE)), "0999");
}

// The preset length of 1998 wins over the screen length of 100. It is twice 999, so two full items
// cover it with nothing left over.
TEST_F(ScreenWorkAreaTest, PresetLengthIsCoveredToo) {
  lk().set(SCREEN_AREA_LENGTH, "0100");
  lk().set(PRESET_AREA_LENGTH, "01998");
  lk().set(TRANSACTION_CODE_COUNT, "004");
  runVkr8();
  const Strings got = parts();
  // This must stop the test when there are too few parts, because begin() + 3 past the end of the
  // vector is undefined.
  ASSERT_GE(got.size(), 3u);
  EXPECT_EQ(Strings(got.begin(), got.begin() + 3), (Strings{"XT400/TRAN/004", "25 FILLER X999", "25 FILLER X999"}));
  // XT402 is expanded under the qualifier of XT400.
  EXPECT_EQ(callsOf("VKX6")[2].trimmed(MEMBER_ID), "XT402");
  EXPECT_EQ(callsOf("VKX6")[2].trimmed(MEMBER_QUALIFIER), "TRAN");
}

// TP_OPTION is still IMS here, so the option alone does not bring the area; the two
// screen-companion switches do not bring it either.
TEST_F(ScreenWorkAreaTest, NotForAScreenProgramWithScreenExtras) {
  lk().clear(IMS_SCREEN_SW);
  lk().set(COMPANION_WRITTEN_SW, 'X');
  lk().set(SCREEN_EXTRA_SW, 'X');
  runVkr8();
  EXPECT_TRUE(callsOf("VKX6").empty());
  EXPECT_TRUE(callsOf("VKT4A").empty());
}

// A batch message program's loop (the RS option) receives each message into
// the screen work area, with no statement of the design getting one.
TEST_F(ScreenWorkAreaTest, TheMessageLoopOfAnImsProgramHasTheArea) {
  // The screen switch is cleared so that WS_COPY_SW is the only reason left for the area.
  lk().clear(IMS_SCREEN_SW);
  lk().set(WS_COPY_SW, 'X');  // IMS-ACCESS-SW
  runVkr8();
  ASSERT_EQ(callsOf("VKT4A").size(), 1u);
  EXPECT_EQ(callsOf("VKT4A")[0].trimmed(TEMPLATE_LINE), "#####-NSA-SCREEN");
  EXPECT_EQ(callsOf("VKT4A")[0].trimmed(OPERAND_SLOT_1), "ABWDE");
  ASSERT_GE(callsOf("VKX6").size(), 3u);
  EXPECT_EQ(callsOf("VKX6")[0].trimmed(MEMBER_ID), "XT400");
}

// Same switches as in the test before; only the TP option differs, so it decides.
TEST_F(ScreenWorkAreaTest, TheMessageLoopGivesNoAreaOutsideIms) {
  lk().clear(IMS_SCREEN_SW);
  lk().set(WS_COPY_SW, 'X');  // IMS-ACCESS-SW
  lk().set(TP_OPTION, "CICS.");
  runVkr8();
  EXPECT_TRUE(callsOf("VKT4A").empty());
  EXPECT_TRUE(callsOf("VKX6").empty());
}

// These tests describe print files by "D2" unit records and check the XP105 member and the comment
// line written for each one.
class PrintRecordsTest : public DatagenTest {
 protected:
  Strings members() const {
    Strings out;
    // Qualifier and switch are joined without a blank: an empty qualifier leaves "X" alone, while
    // NRTH would give "NRTHX".
    for (const Call& c : callsOf("VKX6"))
      out.push_back(c.trimmed(MEMBER_ID) + " " + c.text(NAME_PREFIX) + " " + c.trimmed(MISC_AT_VALUE) + " " +
                    c.trimmed(MEMBER_QUALIFIER) + c.text(DEPENDING_NAME_SW) + " " + c.trimmed(XREF_NAME));
    return out;
  }
};

// The prefix is the text after the eight-character file name, PRTAA for the first unit; without it
// the first five characters of the name serve, as in FICHE. FICHE002 and PRINT003 both have an
// "I2" record but get 2 and A, so that record does not choose the value. Only the "A1" text
// reaches the comment line.
TEST_F(PrintRecordsTest, OneRecordAreaPerPrintFile) {
  lk().set(PRINT_FILE_HEADING, padded("**", 60));
  unitRecord("D2", 0, "PRINT001PRTAA", {});
  unitRecord("D2", 1, "FICHE002", {});
  unitRecord("D2", 2, "PRINT003", {});
  design.design('F', "PRINT001", "A1", 0, "MONTHLY SALES REPORT");
  design.design('F', "FICHE002", "I2", 0, "FICHE");
  design.design('F', "PRINT003", "I2", 0, "PAPER");
  runVkr8();
  EXPECT_EQ(members(), (Strings{"XP105 PRTAA A X PRTAA", "XP105 FICHE 2 X FICHE", "XP105 PRINT A X PRINT"}));
  Strings comments;
  for (const Call& c : callsOf("VKT1A")) comments.push_back(c.text(COMMENT_LINE_1));
  EXPECT_EQ(comments, (Strings{padded("**PRTAA   MONTHLY SALES REPORT", 62), padded("**FICHE", 62),
                               padded("**PRINT", 62)}));
  // The switch is X during each call and must be blank again afterwards, or later steps would see
  // it.
  EXPECT_TRUE(lk().blank(DEPENDING_NAME_SW));
}

TEST_F(PrintRecordsTest, ConfiguredSiteSelectsItsLines) {
  // The last argument replaces a value already in the environment, so the outcome does not depend
  // on the shell that starts the test.
  setenv("VRX_SITE_PRINT_SITE", "SITE NORTH.", 1);
  setenv("VRX_SITE_PRINT_CODE", "NRTH", 1);
  lk().set(SITE_OPTION, "SITE NORTH.");
  unitRecord("D2", 0, "PRINT001", {});
  runVkr8();
  lk().set(SITE_OPTION, "SITE SOUTH.");
  unitRecord("D2", 1, "PRINT002", {});
  // The environment belongs to the whole process. The variables are removed before the assertions
  // because a failing ASSERT leaves the function at once and would pass them on to later tests.
  unsetenv("VRX_SITE_PRINT_SITE");
  unsetenv("VRX_SITE_PRINT_CODE");
  ASSERT_EQ(callsOf("VKX6").size(), 1u);
  EXPECT_EQ(callsOf("VKX6")[0].text(MEMBER_QUALIFIER), padded("NRTH", 10));
  EXPECT_TRUE(lk().blank(MEMBER_QUALIFIER));
}

// The display set comes after the print files, so back() finds it. Its call still has the prefix
// and the value 2 of the last print file; JLKXX appears in the cross-reference name and the K
// prefix.
TEST_F(PrintRecordsTest, DisplaySetUnlessSwitchedOff) {
  lk().set(DISPLAY_SET_RECORD_SW, 'Y');
  unitRecord("D2", 0, "FICHE002", {});
  design.design('F', "FICHE002", "I2", 0, "FICHE");
  runVkr8();
  EXPECT_EQ(members(), (Strings{"XP105 FICHE 2 X FICHE", "XP105 FICHE 2 X JLKXX"}));
  EXPECT_EQ(callsOf("VKT1A").back().trimmed(COMMENT_LINE_1), "JLKXX   - DISPLAY SET");
  EXPECT_EQ(callsOf("VKX6").back().text(K_FAMILY_PREFIX), "JLKXX");
}

TEST_F(PrintRecordsTest, NoDisplaySetUnderTheOptionOrWithScreenCompanions) {
  lk().set(DISPLAY_SET_RECORD_SW, 'Y');
  lk().set(DISPLAY_OPTION, "%DISPLAY");
  // No print file is defined, so a VKX6 call here could only come from the display set.
  runVkr8();
  EXPECT_TRUE(callsOf("VKX6").empty());
  // The option is cleared first, so that in the second run the companion switch alone holds the
  // display set back.
  lk().clear(DISPLAY_OPTION);
  lk().set(COMPANION_WRITTEN_SW, 'X');
  runVkr8();
  EXPECT_TRUE(callsOf("VKX6").empty());
}

}  // namespace
}  // namespace vrx::test
