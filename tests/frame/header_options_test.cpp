// VKR1's option records: what each option of a program's design sets, read
// through VKIO from a design file.
#include <cstdlib>

#include "frame/header/vkr1.h"
#include "tests/frame/frame_fixture.h"

namespace vrx::test {
namespace {

// Gives VKR1 a program design made of option records and checks which fields of the shared records
// each option sets. A row of a table is one Case: fields set beforehand, the option records, and
// the fields expected afterwards. run writes the records to a design file, applies the presets,
// calls VKR1 and compares just the fields the row names. The tests group the rows by names and
// codes, data base, online or batch, and the site-bound option, which also depends on an
// environment variable.
struct Option {
  const char* kind;
  std::string text;
  // Tells records of the same kind apart; a program with two C2 callers gives the second one
  // sequence 1.
  long long seq = 0;
};
struct Expect {
  Field field;
  std::string value;  // compared blank-padded on the field's width
};
struct Case {
  const char* what;
  // Applied after the initial values and the program name, so a preset wins over both.
  std::vector<std::pair<Field, std::string>> preset;
  std::vector<Option> options;
  std::vector<Expect> expected;
};

// Places tail at position 33 of an option text, where several options keep their second half:
// ERRC1 is followed by 27 blanks, then ERRC2. The head may have at most 32 characters, because the
// difference is unsigned and would wrap.
std::string at33(std::string_view head, std::string_view tail) {
  return std::string(head) + std::string(32 - head.size(), ' ') + std::string(tail);
}

class HeaderOptions : public FrameTest {
 protected:
  // Removed at the start too, so that a value from the calling shell does not count as the site.
  HeaderOptions() { unsetenv("VRX_SITE_VALUE_1"); }
  ~HeaderOptions() override { unsetenv("VRX_SITE_VALUE_1"); }

  void run(const Case& c) {
    // Rows share the fixture, so each starts from fresh records and program instances; nothing set
    // by one row may reach the next.
    initialRecords();
    TempDir caseDir;
    DesignFiles files(caseDir);
    // The records are filed under the same name that GEN_PROGRAM_NAME gets below; the two have to
    // agree for VKR1 to find its options.
    for (const Option& o : c.options) files.design('M', "ABCDEFGH", o.kind, o.seq, o.text);
    files.write(lk());
    GeneratedSource src(caseDir, lk());
    lk().set(GEN_PROGRAM_NAME, "ABCDEFGH");
    // initialRecords puts ABXPR here. It is emptied so that the rows without C1 show VKR1 filling
    // in the program name itself.
    lk().clear(UPGM_VALUE);
    for (const auto& [f, v] : c.preset) lk().set(f, v);
    callProgram("VKR1");
    // Fields not listed are not checked. An empty expected value means the field must be blank
    // over its whole width.
    for (const Expect& e : c.expected)
      EXPECT_EQ(std::string(lk().text(e.field)), padded(e.value, e.field.len))
          << c.what << " (field at +" << std::hex << e.field.off << ")";
    src.lines(lk());
  }
};

// Without C1 and R9 the code is taken from characters 1, 2, 4 and 5 of the name: ABCDEFGH gives
// ABDE. With C1 the text is cut to the field at hand, so ORDERENTRY becomes ORDERENTR as
// transaction code and ORDERENT as UNAME_VALUE.
TEST_F(HeaderOptions, NamesAndCodes) {
  // Missing or bad input is treated differently from option to option. C9 falls back to 00 when
  // absent or not two digits, even over a preset 49, whereas S5 keeps the value it had. A blank U2
  // also changes nothing.
  const Case cases[] = {
      {"U2 gets its period", {}, {{"U2", "IBM-370"}}, {{OBJECT_COMPUTER_OPTION, "IBM-370."}}},
      {"U2 keeps its period", {}, {{"U2", "IBM-370."}}, {{OBJECT_COMPUTER_OPTION, "IBM-370."}}},
      {"U2 blank changes nothing", {}, {{"U2", ""}}, {{OBJECT_COMPUTER_OPTION, "IBM3081."}}},
      {"U3 and U4",
       {},
       {{"U3", "COBOL-II."}, {"U4", "MVS."}},
       {{DIALECT_OPTION, "COBOL-II."}, {SYSTEM_OPTION, "MVS."}}},
      {"C9 of two digits", {}, {{"C9", "49"}}, {{CENTURY_BREAK, "49"}}},
      {"C9 not two digits", {}, {{"C9", "5 "}}, {{CENTURY_BREAK, "00"}}},
      {"C9 absent", {{CENTURY_BREAK, "49"}}, {}, {{CENTURY_BREAK, "00"}}},
      {"no C1 nor R9: the program's name and code",
       {},
       {},
       {{UPGM_VALUE, "ABCDEFGH"},
        {TRANSACTION_CODE, "ABDE"},
        {SHORT_PROGRAM_CODE, "ABDE"},
        {TRANSACTION_ID, "\"ABDE\""},
        {UNAME_VALUE, "ABCDEFGH"}}},
      {"C1 without R9",
       {},
       {{"C1", "ORDERENTRY"}},
       {{UPGM_VALUE, "ORDERENTRY"},
        {TRANSACTION_CODE, "ORDERENTR"},
        {TRANSACTION_ID, "\"ORDERENTR\""},
        {UNAME_VALUE, "ORDERENT"}}},
      {"a blank C1 counts as none",
       {},
       {{"C1", ""}},
       {{UPGM_VALUE, "ABCDEFGH"}, {TRANSACTION_CODE, "ABDE"}}},
      {"R9 under CICS", {}, {{"R9", "TRX1"}}, {{TRANSACTION_CODE, "TRX1"}, {TRANSACTION_ID, "\"TRX1\""}}},
      {"R9 in a batch TP setting is not taken",
       {{TP_MONITOR_OPTION, "NONE."}},
       {{"R9", "TRX1"}},
       {{TRANSACTION_CODE, "ABDE"}}},
      {"RC and RD",
       {},
       {{"RC", at33("ERRC1", "ERRC2")}, {"RD", at33("HLPD1", "HLPD2")}},
       {{JLGAT_CURRENT_3, "ALLERRORS"},
        {JLGAT_CURRENT_2, "HELP"},
        {RC_CODE_1, "ERRC1"},
        {RC_CODE_2, "ERRC2"},
        {RD_CODE_1, "HLPD1"},
        {RD_CODE_2, "HLPD2"},
        {STATEMENT_LINE, at33("HLPD1", "HLPD2")}}},
      {"T1", {}, {{"T1", "J. SMITH"}}, {{INSTALLATION_OPTION, "J. SMITH"}}},
      {"S5 absent", {{S5_VALUE, "0042"}}, {}, {{S5_VALUE, "0042"}}},
      {"S5 right-justified", {}, {{"S5", "12"}}, {{S5_VALUE, "0012"}}},
      {"S5 not a number", {{S5_VALUE, "0042"}}, {{"S5", "1X"}}, {{S5_VALUE, "0042"}}},
  };
  for (const Case& c : cases) run(c);
}

// Which options are read depends on the data base: RA asks for EXPLAIN under DB2 and its mix but
// is ignored on DL1, and PV counts on DL1 but not on DB2.
TEST_F(HeaderOptions, DataBaseOptions) {
  // Counts are stored on two digits, so a PV of 3 becomes 03. Without R1 a DL1 program gets the
  // filler name XXXXXXX and no schema switch. Under IDMS a missing R8 gives the same mode as
  // BATCH, and IDMS-DC is the one that turns the program online.
  const Case cases[] = {
      {"DB2: RA asks for EXPLAIN in the default space",
       {{DATABASE_OPTION, "DB2."}},
       {{"RA", "EXPLAIN"}},
       {{EXPLAIN_OPTION, "EXPLAIN"}, {EXPLAIN_SPACE, "DSNDB04"}, {DB_CONNECTION_SW, "X"}}},
      {"DLIDB2 mix: RA names the space",
       {{DATABASE_OPTION_COPY, "DLIDB2."}},
       {{"RA", at33("EXPLAIN", "MYDB.MYTS")}},
       {{EXPLAIN_OPTION, "EXPLAIN"}, {EXPLAIN_SPACE, "MYDB.MYTS"}}},
      {"RA on DL1 is not read", {}, {{"RA", "EXPLAIN"}}, {{EXPLAIN_OPTION, ""}}},
      {"SYBASE with DB", {{DATABASE_OPTION, "SYBASE."}}, {{"DB", "CONNECT"}}, {{DB_CONNECTION_SW, "Y"}}},
      {"ORACLE without DB", {{DATABASE_OPTION, "ORACLE."}}, {}, {{DB_CONNECTION_SW, "N"}}},
      {"RS yes", {}, {{"RS", "YES"}}, {{WS_COPY_SW, "X"}, {RS_AUTO_SW, ""}}},
      {"RS auto", {}, {{"RS", "A"}}, {{WS_COPY_SW, ""}, {RS_AUTO_SW, "X"}}},
      {"DL1: PV and PW counts, no R1",
       {},
       {{"PV", "3"}, {"PW", "12"}},
       {{IMS_INSERT_SW, "X"},
        {BLOCK_REPEAT_COUNT, "03"},
        {ALT_MOD_IO_PCB_COUNT, "12"},
        {PSB_NAME, "XXXXXXX"},
        {IDMS_SCHEMA_SW, ""}}},
      {"DL1 with R1", {}, {{"R1", "PSBONE"}}, {{PSB_NAME, "PSBONE"}, {IDMS_SCHEMA_SW, "X"}}},
      {"PV on DB2 is not read",
       {{DATABASE_OPTION, "DB2."}},
       {{"PV", "3"}},
       {{IMS_INSERT_SW, ""}, {PSB_NAME, ""}}},
      {"IDMS without R8",
       {{DATABASE_OPTION, "IDMS."}, {TP_MONITOR_OPTION, "IDMS."}},
       {},
       {{IDMS_MODE, "BATCH-AUTOSTATUS DEBUG"}, {TP_PROGRAM_SW, ""}, {IDMS_SCHEMA_SW, ""}}},
      {"IDMS R8 BATCH",
       {{DATABASE_OPTION, "IDMS."}},
       {{"R8", "BATCH"}},
       {{IDMS_MODE, "BATCH-AUTOSTATUS DEBUG"}}},
      {"IDMS R8 CICS-EXEC and RA",
       {{DATABASE_OPTION, "IDMS."}},
       {{"R8", "CICS-EXEC"}, {"RA", "ANY"}},
       {{IDMS_MODE, "CICS-EXEC-AUTO DEBUG"}, {IDMS_SCHEMA_SW, "X"}}},
      {"IDMS R8 IDMS-DC runs online",
       {{DATABASE_OPTION, "IDMS."}, {TP_MONITOR_OPTION, "IDMS."}},
       {{"R8", "IDMS-DC"}},
       {{IDMS_MODE, "IDMS-DC"}, {TP_PROGRAM_SW, "X"}}},
      {"mode words of another data base",
       {{IDMS_MODE, "CICS-STANDARD"}},
       {},
       {{IDMS_MODE, "CICS-STD-AUTO DEBUG"}}},
  };
  for (const Case& c : cases) run(c);
}

// Under CICS and IMS the outcome rests on R2 and, without R2 or with CALLED, on the C2 callers:
// ABCSCRN counts as a screen and makes the program online, ABXFILE does not.
TEST_F(HeaderOptions, OnlineOrBatch) {
  const std::string region = "          IMS ";  // positions 11-14 name a region
  // R2 is read by position: style from 1, LOCATE from 9, entry word from 17, pass module from 33
  // and its prefix from 41. Without a prefix the module code serves as one. In a batch setting an
  // RE region makes the program online unless RI says BMP, and NONE in the region's place leaves
  // it batch.
  const Case cases[] = {
      {"CICS without R2 and no screen caller",
       {},
       {{"C2", "ABXFILE"}},
       {{TP_PROGRAM_SW, ""}, {CICS_NO_R2_SW, "X"}}},
      {"CICS without R2 called from a screen",
       {{PROGRAM_STYLE, "TARVO"}},
       {{"C2", "ABXFILE"}, {"C2", "ABCSCRN", 1}},
       {{TP_PROGRAM_SW, "X"}, {PROGRAM_STYLE, ""}}},
      {"IMS CALLED without a screen caller",
       {{TP_MONITOR_OPTION, "IMS."}},
       {{"R2", "CALLED"}, {"C2", "ABXFILE"}},
       {{IMS_PROGRAM_KIND, "CALLED"}, {TP_PROGRAM_SW, ""}}},
      {"IMS CALLED with a screen caller",
       {{TP_MONITOR_OPTION, "IMS."}},
       {{"R2", "CALLED"}, {"C2", "ABCSCRN"}},
       {{TP_PROGRAM_SW, "X"}}},
      {"IMS PSEUDO",
       {{TP_MONITOR_OPTION, "IMS."}},
       {{"R2", "PSEUDO"}},
       {{IMS_PROGRAM_KIND, "PSEUDO"},
        {TP_PROGRAM_SW, "X"},
        {PROGRAM_STYLE, "PSEUDO"},
        {IMS_PSEUDO_SW, "X"},
        {PCB_TEXT, "PSEUDO"}}},
      {"CICS R2 in LOCATE mode with its pass module",
       {},
       {{"R2", at33("STYLEA  LOCATE  ENTRY", "MODUL   PFXAB")}},
       {{TP_PROGRAM_SW, "X"},
        {LOCATE_MODE_SW, "L"},
        {PROGRAM_STYLE, "STYLEA"},
        {ENTRY_WORD, "ENTRY"},
        {PASS_MODULE_CODE, "MODUL"},
        {PASS_NAME_PREFIX, "PFXAB"}}},
      {"R2 pass module without a prefix",
       {},
       {{"R2", at33("TARVO", "MODUL")}},
       {{PROGRAM_STYLE, "TARVO"},
        {PASS_MODULE_CODE, "MODUL"},
        {PASS_NAME_PREFIX, "MODUL"},
        {LOCATE_MODE_SW, ""}}},
      {"R2 with nothing in it is not online", {}, {{"R2", ""}}, {{TP_PROGRAM_SW, ""}}},
      {"R2 on another machine",
       {{COMPUTER_OPTION, "HONEYWELL."}},
       {{"R2", "TARVO"}},
       {{TP_PROGRAM_SW, ""}, {DATE_EDIT_SW, "X"}}},
      {"batch without RE", {{TP_MONITOR_OPTION, "NONE."}}, {}, {{TP_PROGRAM_SW, ""}}},
      {"batch with RE and RI BMP",
       {{TP_MONITOR_OPTION, "NONE."}},
       {{"RE", region}, {"RI", "BMP"}},
       {{TP_PROGRAM_SW, ""}}},
      {"batch with RE and another RI",
       {{TP_MONITOR_OPTION, "NONE."}},
       {{"RE", region}, {"RI", "MPP"}},
       {{TP_PROGRAM_SW, "X"}}},
      {"batch with RE and no RI", {{TP_MONITOR_OPTION, "NONE."}}, {{"RE", region}}, {{TP_PROGRAM_SW, "X"}}},
      {"batch with RE NONE",
       {{TP_MONITOR_OPTION, "NONE."}},
       {{"RE", "          NONE"}},
       {{TP_PROGRAM_SW, ""}}},
  };
  for (const Case& c : cases) run(c);
}

// The option takes effect only if the site variable is set and equals SITE_OPTION, and S1 says
// PARMDATA; each of the last three rows breaks one of these conditions.
TEST_F(HeaderOptions, ParmdataAtTheFirstSiteOnly) {
  struct SiteCase {
    const char* setting;
    const char* s1;
    const char* sw;
  };
  const SiteCase cases[] = {{"SITE ONE", "PARMDATA", "X"},
                            {"SITE ONE", "OTHER", ""},
                            {"SITE TWO", "PARMDATA", ""},
                            {nullptr, "PARMDATA", ""}};
  for (const SiteCase& s : cases) {
    // A null setting must remove the value left by the row before, which setenv cannot do.
    if (s.setting)
      setenv("VRX_SITE_VALUE_1", s.setting, 1);
    else
      unsetenv("VRX_SITE_VALUE_1");
    // Both switches are expected to go together. The S1 text doubles as the case's label in
    // failure messages.
    run({s.s1,
         {{SITE_OPTION, "SITE ONE"}},
         {{"S1", s.s1}},
         {{PARMDATA_SW, s.sw}, {DISPLAY_SET_USED_SW, s.sw}}});
  }
}

}  // namespace
}  // namespace vrx::test
