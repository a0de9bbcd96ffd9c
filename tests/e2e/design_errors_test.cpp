// Design errors, one row a mistake: a batch account update
// (tests/fixtures/design-errors/account-update), or for the mistakes of a
// sort a new user's order sort (design-errors/order-sort), for the date
// statements tests/designs/batch-date-statements, with one change
// to its text form goes through `vrx import` and `vrx generate`, which must
// print the row's message and end with the row's exit status. A run that
// ends with 0 has generated a program cobc passes; none hangs or ends by a
// signal.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

#include "common/text.h"
#include "tests/support/records_fixture.h"
#include "tests/support/run_tool.h"
#include "tests/support/source_faults.h"

namespace vrx::test {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(VRX_SOURCE_DIR) / "tests/fixtures/design-errors";

// One change of the text form: the line `from` of `file` becomes `to`
// (lines parted by "\n"; empty: the line goes). `from` "*": the whole
// file becomes `to`, and an empty `to` removes it.
struct Edit {
  const char* file;
  const char* from;
  const char* to;
};

struct DesignError {
  const char* name;
  std::vector<Edit> edits;
  const char* message;  // a text the output of vrx generate holds
  int status;
  const char* record = nullptr;  // the design record the run names, as the text form shows it
  bool compiles = true;          // a run that ends with 0 gave a program cobc takes
};

const DesignError kErrors[] = {
    {"the design as written", {}, "generated lines", 0},
    {"an IF without its E- is closed by its sentence",
     {{"JLJAB.TXT", " MBKXUP   X300400E-", ""}},
     "generated lines",
     0},
    {"a record header longer than its record-area name",
     {{"JLJAB.TXT", " GBKGTR   X30000005C", " GBKGTR   X300000M1TRANSACTION-INPUT-RECORD"}},
     "RECORD NAME TRANSACTION-INPUT-RECORD LONGER THAN 19 CHARACTERS",
     1},
    {"a statement code typed wrong",
     {{"JLJAB.TXT", " MBKXUP   X300230LKBKGAC                         ACCTMAS",
       " MBKXUP   X300230KLBKGAC                         ACCTMAS"}},
     "STATEMENT KL NOT KNOWN",
     1,
     "JLJAB.TXT MBKXUP   X300230"},
    {"a record kind typed wrong",
     {{"JLJAB.TXT", " MBKXUP   X300230LKBKGAC                         ACCTMAS",
       " MBKXUP   XE00230LKBKGAC                         ACCTMAS"}},
     "RECORD KIND XE NOT KNOWN FOR PROGRAM BKXUP",
     1,
     "JLJAB.TXT MBKXUP   XE00230"},
    // each record of a kind no program reads, the second of two as well
    {"two records of the same wrong kind",
     {{"JLJAB.TXT", " MBKXUP   X300230LKBKGAC                         ACCTMAS",
       " MBKXUP   XE00230LKBKGAC                         ACCTMAS"},
      {"JLJAB.TXT", " MBKXUP   X300240IFBKJAC-STATUS                  NE!00!",
       " MBKXUP   XE00240IFBKJAC-STATUS                  NE!00!"}},
     "RECORD KIND XE NOT KNOWN FOR PROGRAM BKXUP",
     1,
     "JLJAB.TXT MBKXUP   XE00240"},
    // the program's first record, which the search for the program reads
    {"the kind of the program's first record typed wrong",
     {{"JLJAB.TXT", " MBKXUP   A100000ACCOUNT UPDATE: APPLIES TRANSACTIONS TO THE ACCOUNT MASTER",
       " MBKXUP   1A00000ACCOUNT UPDATE: APPLIES TRANSACTIONS TO THE ACCOUNT MASTER"}},
     "RECORD KIND 1A NOT KNOWN FOR PROGRAM BKXUP",
     1,
     "JLJAB.TXT MBKXUP   1A00000"},
    {"a MOVE to a field the unit's layout does not hold",
     {{"JLJAB.TXT", " MBKXUP   X300220M BKGTR-TRN-ACCT                BKGAC-ACCT-NO",
       " MBKXUP   X300220M BKGTR-TRN-ACCT                BKGAC-ACCT-NUM"}},
     "FIELD BKGAC-ACCT-NUM IS IN NO LAYOUT OF BKGAC",
     1,
     "JLJAB.TXT MBKXUP   X300220"},
    // the alternative view a layout declares for a numeric field passes
    {"a MOVE from a numeric field's alphanumeric view",
     {{"JLJAB.TXT", " MBKXUP   X300220M BKGTR-TRN-ACCT                BKGAC-ACCT-NO",
       " MBKXUP   X300220M BKGTR-TRN-ACCT-X              BKGAC-ACCT-NO-X"}},
     "generated lines",
     0},
    // every unit declares its status: the end-of-file mark set by hand
    {"a MOVE to the unit's status",
     {{"JLJAB.TXT", " MBKXUP   X300220M BKGTR-TRN-ACCT                BKGAC-ACCT-NO",
       " MBKXUP   X300220M !E !                          BKGTR-STATUS"}},
     "generated lines",
     0},
    {"a statement code typed wrong in a loop body",
     {{"JLJAB.TXT", " MBKXUP   X300040+ 1                             BKXUP-READ-COUNT",
       " MBKXUP   X300040=+1                             BKXUP-READ-COUNT"}},
     "STATEMENT =+ NOT KNOWN",
     1,
     "JLJAB.TXT MBKXUP   X300040"},
    // a DL/I program: the qualification codes are its own, but QP sets none
    {"a qualification statement QP",
     {{"JLLXX.TXT", "DCOBOL-II.", "DCOBOL-II.\nFDL1."},
      {"JLJAB.TXT", " MBKXUP   X300200ES", " MBKXUP   X300200QPBKGAC\n MBKXUP   X300201ES"}},
     "STATEMENT QP NOT GENERATED: NO QUALIFICATION IS DEFINED",
     1,
     "JLJAB.TXT MBKXUP   X300200"},
    // ON is a statement of the compilers before COBOL II: in the main line
    // (the statement generator) and in a loop body (the translator) alike
    {"an ON statement under COBOL II",
     {{"JLJAB.TXT", " MBKXUP   X300010DS!ACCOUNT UPDATE STARTED!",
       " MBKXUP   X300005O$1\n MBKXUP   X300010DS!ACCOUNT UPDATE STARTED!"}},
     "STATEMENT O$ NOT GENERATED: COBOL II HAS NO ON STATEMENT",
     1,
     "JLJAB.TXT MBKXUP   X300005"},
    {"an ON statement in a loop body under COBOL II",
     {{"JLJAB.TXT", " MBKXUP   X300050DOB100-APPLY", " MBKXUP   X300045O$1\n MBKXUP   X300050DOB100-APPLY"}},
     "STATEMENT O$ NOT GENERATED: COBOL II HAS NO ON STATEMENT",
     1,
     "JLJAB.TXT MBKXUP   X300045"},
    // XL and SL jump within a report line's loop; the account update's
    // report lines come before its procedure, whose sections open none
    {"a jump to a report loop's end in a loop body",
     {{"JLJAB.TXT", " MBKXUP   X300050DOB100-APPLY", " MBKXUP   X300045XL\n MBKXUP   X300050DOB100-APPLY"}},
     "GO TO END: NO LOOP LABEL IS OPEN",
     1,
     "JLJAB.TXT MBKXUP   X300045"},
    {"a jump to a report loop's start in the main line",
     {{"JLJAB.TXT", " MBKXUP   X300080M BKXUP-READ-COUNT              BKFSU-TOT-READ-F",
       " MBKXUP   X300075SLA                             001\n"
       " MBKXUP   X300080M BKXUP-READ-COUNT              BKFSU-TOT-READ-F"}},
     "GO TO START: NO LOOP LABEL IS OPEN",
     1,
     "JLJAB.TXT MBKXUP   X300075"},
    {"a statement of another monitor",
     {{"JLJAB.TXT", " MBKXUP   X300200ES", " MBKXUP   X3002001R\n MBKXUP   X300201ES"}},
     "STATEMENT 1R NOT GENERATED FOR THIS PROGRAM'S KIND",
     1},
    {"a MOVE literal without its closing !",
     {{"JLJAB.TXT", " MBKXUP   X300250M !ACCOUNT NOT FOUND!           BKGER-ERR-REASON",
       " MBKXUP   X300250M !ACCOUNT NOT FOUND            BKGER-ERR-REASON"}},
     "STATEMENT M LITERAL NOT CLOSED: ACCOUNT NOT FOUND",
     1,
     "JLJAB.TXT MBKXUP   X300250"},
    {"a literal opened inside an operand",
     {{"JLJAB.TXT", " MBKXUP   X300250M !ACCOUNT NOT FOUND!           BKGER-ERR-REASON",
       " MBKXUP   X300250M ACCOUNT !NOT FOUND            BKGER-ERR-REASON"}},
     "STATEMENT M LITERAL NOT CLOSED: ACCOUNT NOT FOUND",
     1,
     "JLJAB.TXT MBKXUP   X300250"},
    {"a loop condition literal without its closing !",
     {{"JLJAB.TXT", " MBKXUP   X300030DWBKGTR-STATUS                  NE!E !",
       " MBKXUP   X300030DWBKGTR-STATUS                  NE!E"}},
     "STATEMENT DW LITERAL NOT CLOSED: E",
     1},
    {"a quote mark in a working-storage line the program copies",
     {{"JLJUX.TXT", " WORKING-STORAGE               F                00001     05  BKXUP-READ-COUNT         PIC 9(7) VALUE ZERO.",
       " WORKING-STORAGE               F                00001     05  BKXUP-READ-COUNT         PIC 9(7) VALUE 'ZERO."}},
     "a literal is not closed",
     1},
    {"a relation code that is none",
     {{"JLJAB.TXT", " MBKXUP   X300030DWBKGTR-STATUS                  NE!E !",
       " MBKXUP   X300030DWBKGTR-STATUS                  NX!E !"}},
     "RELATION NX NOT KNOWN",
     1,
     "JLJAB.TXT MBKXUP   X300030"},
    {"a field name with the design's quote in it",
     {{"JLJAB.TXT", " GBKGTR   X30000210TRN-CODE                      X001",
       " GBKGTR   X30000210TRN-CODE  !                   X001"}},
     "FIELD NAME TRN-CODE",
     1,
     "JLJAB.TXT GBKGTR   X300002"},
    {"a relation in COBOL's own words",
     {{"JLJAB.TXT", " MBKXUP   X300240IFBKJAC-STATUS                  NE!00!",
       " MBKXUP   X300240IFBKJAC-STATUS                  = !00!"}},
     "generated lines",
     0},
    {"a control card naming a program the design does not hold",
     {{"JLLXX.TXT", "GENERATE       BKXUP", "GENERATE       BKXZZ"}},
     "PROGRAM BKXZZ NOT IN THE DESIGN",
     1},
    {"a program name without its X",
     {{"JLLXX.TXT", "GENERATE       BKXUP", "GENERATE       BKYUP"}},
     "PROGRAM NAME BKYUP HAS NO X AS ITS THIRD CHARACTER",
     1},
    {"control cards holding only a comment card",
     {{"JLLXX.TXT", "*", "* ACCOUNT UPDATE BATCH PROGRAM"}},
     "THE FIRST CONTROL CARD NAMES NO PROGRAM IN COLUMNS 16-20",
     1},
    {"a type code that does not exist on a file's field",
     {{"JLJAB.TXT", " GBKGTR   X30000310TRN-AMOUNT                    N00702",
       " GBKGTR   X30000310TRN-AMOUNT                    Z00902"}},
     "TYPE Z00902 OF FIELD TRN-AMOUNT NOT KNOWN",
     1,
     "JLJAB.TXT GBKGTR   X300003"},
    {"a type word that does not exist on a report field",
     {{"JLJAB.TXT", " FBKHSU   X300007B ACCT-BALANCE                  900902",
       " FBKHSU   X300007B ACCT-BALANCE                  DOLLAR"}},
     "TYPE DOLLAR OF FIELD ACCT-BALANCE NOT KNOWN",
     1,
     "JLJAB.TXT FBKHSU   X300007"},
    {"a domain class the format table does not hold yet",
     {{"JLJAB.TXT", " GBKGER   X30000210ERR-CODE                      X001",
       " GBKGER   X30000210ERR-CODE                      AMT"}},
     "TYPE AMT OF FIELD ERR-CODE NOT KNOWN",
     1},
    {"an SQL text without its QQ line",
     {{"JLJAB.TXT", " MBKXUP   X300610PTBKGER",
       " MBKXUP   X300610XQ\n MBKXUP   X300611  SELECT COUNT(*) INTO :BKXUP-REJ-COUNT FROM REJECTS\n"
       " MBKXUP   X300612PTBKGER"}},
     "EXEC SQL TEXT HAS NO QQ LINE",
     1},
    {"a statement naming a unit the design does not hold",
     {{"JLJAB.TXT", " MBKXUP   X300020GTBKGTR", " MBKXUP   X300020GTBKGTX"}},
     "UNIT BKGTX OF STATEMENT GT IS IN NONE OF THE PROGRAM'S FILE LISTS",
     1,
     "JLJAB.TXT MBKXUP   X300020"},
    {"a layout opening with a named group",
     {{"JLJAB.TXT", " GBKGTR   X30000005C", " GBKGTR   X30000005TRN-RECORD"}},
     "LAYOUT OF BKGTR DOES NOT OPEN WITH THE GROUP 05C (BKGTR-C)",
     1,
     "JLJAB.TXT GBKGTR   X300000"},
    {"a layout whose 05C is followed at once by a record header",
     {{"JLJAB.TXT", " GBKGER   X30000110ERR-ACCT                      N008", " GBKGER   X300001M1ERR-RECORD"}},
     "GROUP 05C OF BKGER HOLDS NO ITEM",
     1,
     "JLJAB.TXT GBKGER   X300000"},
    {"a layout with a comment before its record header",
     {{"JLJAB.TXT", " GBKGTR   X30000410FILLER                        X062",
       " GBKGTR   X30000510FILLER                        X062"},
      {"JLJAB.TXT", " GBKGTR   X30000310TRN-AMOUNT                    N00702",
       " GBKGTR   X30000410TRN-AMOUNT                    N00702"},
      {"JLJAB.TXT", " GBKGTR   X30000210TRN-CODE                      X001",
       " GBKGTR   X30000310TRN-CODE                      X001"},
      {"JLJAB.TXT", " GBKGTR   X30000110TRN-ACCT                      N008",
       " GBKGTR   X30000210TRN-ACCT                      N008"},
      {"JLJAB.TXT", " GBKGTR   X30000005C", " GBKGTR   X300000* THE TRANSACTION\n GBKGTR   X300001M1TRN-RECORD"}},
     "LAYOUT OF BKGTR HAS A COMMENT BEFORE ITS RECORD HEADER",
     1,
     "JLJAB.TXT GBKGTR   X300000"},
    // A valid design: the value test of a CLEAR names the alphanumeric
    // view of a long numeric name as the data division declares it.
    {"a CLEAR after a test header with a value, over a long numeric name",
     {{"JLJAB.TXT", " GBKGAC   X30000410FILLER                        X051",
       " GBKGAC   X30000410ACCT-LAST-DEPOSIT-AMNT1       N00702\n"
       " GBKGAC   X30000510FILLER                        X042"},
      {"JLJAB.TXT", " MBKXUP   X300470SCB300-STORE",
       " MBKXUP   X300470SCB300-STORE\n MBKXUP   X300471TH!$!                           EQZERO\n"
       " MBKXUP   X300472CLBKGAC"}},
     "generated lines",
     0},
    {"a report line of a type no section prints",
     {{"JLJAB.TXT", " FBKHSU   X3000081 FINAL                         F 2",
       " FBKHSU   X3000081 TOTAL                         F 2"}},
     "REPORT BKHSU LINE TOTAL: NO STEP PRINTS IT",
     1,
     "JLJAB.TXT FBKHSU   X300008"},
    {"a field twice on one report line",
     {{"JLJAB.TXT", " FBKHSU   X300005B ACCT-NAME                     X030",
       " FBKHSU   X300005B ACCT-NO                       N008"}},
     "REPORT BKHSU LINE DETAIL: FIELD ACCT-NO TWICE ON THE LINE",
     1,
     "JLJAB.TXT FBKHSU   X300005"},
    {"a report field of no type code and no picture",
     {{"JLJAB.TXT", " FBKHSU   X300007B ACCT-BALANCE                  900902", " FBKHSU   X300007B ACCT-BALANCE"}},
     "REPORT BKHSU FIELD ACCT-BALANCE HAS NO TYPE CODE AND NO PICTURE THAT GIVES ONE",
     1,
     "JLJAB.TXT FBKHSU   X300007"},
    // the picture gives the type: the hold field is a number of its digits
    {"a report field that gives only its edit picture",
     {{"JLJAB.TXT", " FBKHSU   X300007B ACCT-BALANCE                  900902",
       " FBKHSU   X300007B ACCT-BALANCE                                 PIZZZZZZZ9.99-"}},
     "generated lines",
     0},
    {"a file whose records stand under an owner of kind F",
     {
      {"JLJAB.TXT", " GBKGER   A100000REJECTED TRANSACTIONS", " FBKGER   A100000REJECTED TRANSACTIONS"},
      {"JLJAB.TXT", " GBKGER   P200000F", " FBKGER   P200000F"},
      {"JLJAB.TXT", " GBKGER   P300000080", " FBKGER   P300000080"},
      {"JLJAB.TXT", " GBKGER   X30000005C", " FBKGER   X30000005C"},
      {"JLJAB.TXT", " GBKGER   X30000110ERR-ACCT                      N008", " FBKGER   X30000110ERR-ACCT                      N008"},
      {"JLJAB.TXT", " GBKGER   X30000210ERR-CODE                      X001", " FBKGER   X30000210ERR-CODE                      X001"},
      {"JLJAB.TXT", " GBKGER   X30000310ERR-AMOUNT                    N00702", " FBKGER   X30000310ERR-AMOUNT                    N00702"},
      {"JLJAB.TXT", " GBKGER   X30000410ERR-REASON                    X030", " FBKGER   X30000410ERR-REASON                    X030"},
      {"JLJAB.TXT", " GBKGER   X30000510FILLER                        X032", " FBKGER   X30000510FILLER                        X032"}},
     "UNIT BKGER HAS NO RECORD LAYOUT (OWNER KIND F)",
     1,
     "JLJAB.TXT FBKGER   X300000"},
    // each member the site library holds and the run expands is named
    {"a design without its site library",
     {{"LIBRARY.LST", "*", ""}},
     "STORED MEMBER XV900 NOT IN THE DESIGN",
     1,
     "JLJAB.TXT MBKXUP   A100000"},
    // and the run says where the designer asks for them
    {"a design without its site library is told of its request list",
     {{"LIBRARY.LST", "*", ""}},
     "the design asks for them in its LIBRARY.LST",
     1},
    // the members it names are in the design: the one it leaves out, the
    // display heading XV900, is the run's only error
    {"a site library list that leaves out a working-storage member",
     {{"LIBRARY.LST", "*",
       "# the display heading is forgotten\nXP105\nXP125\nXP130\nXP156\nXP190\nXP197\nXP207\nXP275\nXP820\nXP868\nXP915"}},
     "vrx generate: 1 forced COBOL error in the program",
     1},
    // a block of the procedure, named at the statement that asked for it:
    // the return-code handling after an SQL text
    {"a site library list that leaves out a statement's block",
     {{"LIBRARY.LST", "*",
       "# the block after an SQL text is forgotten\nXP105\nXP125\nXP130\nXP156\nXP190\nXP197\nXP207\nXP275\nXP820\nXP868\n"
       "XP915\nXV900"},
      {"JLJAB.TXT", " MBKXUP   X300610PTBKGER",
       " MBKXUP   X300610XQ\n MBKXUP   X300611  SELECT COUNT(*) INTO :BKXUP-REJ-COUNT FROM REJECTS\n"
       " MBKXUP   X300612QQ\n MBKXUP   X300613PTBKGER"}},
     "STORED MEMBER XP632 NOT IN THE DESIGN",
     1,
     "JLJAB.TXT MBKXUP   X300610"},
    // a file's layout holds its fields at level 10, which a corresponding
    // move does not pair: the names agree at level 15 only
    {"a corresponding move of records whose names do not agree",
     {{"JLJAB.TXT", " MBKXUP   X300580M BKGTR-TRN-ACCT                BKGER-ERR-ACCT",
       " MBKXUP   X300580MCBKGTR                         BKGER"}},
     "CORRESPONDING MOVE PAIRS NO FIELDS OF BKGTR AND BKGER",
     1,
     "JLJAB.TXT MBKXUP   X300580"},
    {"a corresponding move with initialize of two fields, in a loop body",
     {{"JLJAB.TXT", " MBKXUP   X300040+ 1                             BKXUP-READ-COUNT",
       " MBKXUP   X300040+ 1                             BKXUP-READ-COUNT\n"
       " MBKXUP   X300041MIBKGTR-TRN-ACCT                BKGER-ERR-ACCT"}},
     "CORRESPONDING MOVE PAIRS NO FIELDS OF BKGTR-TRN-ACCT AND BKGER-ERR-ACCT",
     1,
     "JLJAB.TXT MBKXUP   X300041"},
    // the arithmetic forms name their verb
    {"a corresponding add of records whose names do not agree",
     {{"JLJAB.TXT", " MBKXUP   X300580M BKGTR-TRN-ACCT                BKGER-ERR-ACCT",
       " MBKXUP   X300580+CBKGTR                         BKGER"}},
     "CORRESPONDING ADD PAIRS NO FIELDS OF BKGTR AND BKGER",
     1,
     "JLJAB.TXT MBKXUP   X300580"},
    {"a corresponding divide of two fields, in a loop body",
     {{"JLJAB.TXT", " MBKXUP   X300040+ 1                             BKXUP-READ-COUNT",
       " MBKXUP   X300040+ 1                             BKXUP-READ-COUNT\n"
       " MBKXUP   X300041/CBKGTR-TRN-ACCT                BKGER-ERR-ACCT"}},
     "CORRESPONDING DIVIDE PAIRS NO FIELDS OF BKGTR-TRN-ACCT AND BKGER-ERR-ACCT",
     1,
     "JLJAB.TXT MBKXUP   X300041"},
    {"a date added to a field with no date type",
     {{"JLJAB.TXT", " MBKXUP   X300040+ 1                             BKXUP-READ-COUNT",
       " MBKXUP   X300040+ 1                             BKXUP-READ-COUNT\n"
       " MBKXUP   X300041+D30                            BKGTR-TRN-ACCT"}},
     "+D BKGTR-TRN-ACCT: NO DATE TYPE",
     1,
     "JLJAB.TXT MBKXUP   X300041"},
    // a cursor belongs to a table view: an indexed file's access section
    // holds no entry for the code the statement hands it
    {"a cursor opened on an indexed file",
     {{"JLJAB.TXT", " MBKXUP   X300220M BKGTR-TRN-ACCT                BKGAC-ACCT-NO",
       " MBKXUP   X300220M BKGTR-TRN-ACCT                BKGAC-ACCT-NO\n"
       " MBKXUP   X300221COBKGAC                         ACCTCUR"}},
     "ACCESS CO OF BKGAC HAS NO FUNCTION FOR ITS KIND",
     1,
     "JLJAB.TXT MBKXUP   X300221"},
    {"a sync point whose section the design does not write",
     {{"JLJAB.TXT", " MBKXUP   X300010DS!ACCOUNT UPDATE STARTED!",
       " MBKXUP   X300010DS!ACCOUNT UPDATE STARTED!\n MBKXUP   X300011SX"}},
     "SX: SECTION G-ACC-APPC-SYNCPOINT NOT IN THE DESIGN",
     1,
     "JLJAB.TXT MBKXUP   X300011"},
    {"a transaction state whose begin section the design does not write",
     {{"JLJAB.TXT", " MBKXUP   X300040+ 1                             BKXUP-READ-COUNT",
       " MBKXUP   X300040+ 1                             BKXUP-READ-COUNT\n MBKXUP   X300041BTACCTMAS"}},
     "BT ACCTMAS: SECTION G-BEGIN-ACCTMAS NOT IN THE DESIGN",
     1,
     "JLJAB.TXT MBKXUP   X300041"},
    // on a unit ET is the unit's END TRANSACTION; on another name the
    // design's section G-END-<name>
    {"a transaction state's end whose section the design does not write",
     {{"JLJAB.TXT", " MBKXUP   X300040+ 1                             BKXUP-READ-COUNT",
       " MBKXUP   X300040+ 1                             BKXUP-READ-COUNT\n MBKXUP   X300041ETPAYROLL"}},
     "ET PAYROLL: SECTION G-END-PAYROLL NOT IN THE DESIGN",
     1,
     "JLJAB.TXT MBKXUP   X300041"},
    {"a transaction state with its begin section",
     {{"JLJAB.TXT", " MBKXUP   X300040+ 1                             BKXUP-READ-COUNT",
       " MBKXUP   X300040+ 1                             BKXUP-READ-COUNT\n MBKXUP   X300041BTACCTMAS"},
      {"JLJAB.TXT", " MBKXUP   X300620ES",
       " MBKXUP   X300620ES\n MBKXUP   X300630SCG-BEGIN-ACCTMAS\n MBKXUP   X300640DS!TRANSACTION STATE!\n"
       " MBKXUP   X300650ES"}},
     "generated lines",
     0},
    {"a layout longer than its file's record length",
     {{"JLJAB.TXT", " GBKGTR   X30000410FILLER                        X062",
       " GBKGTR   X30000410FILLER                        X070"}},
     "LAYOUT OF BKGTR IS 88 BYTES, RECORD LENGTH 80",
     1,
     "JLJAB.TXT GBKGTR   X300000"},
    // a condition name takes no byte: the layout is measured all the same
    {"a layout holding a condition name, longer than its record length",
     {{"JLJAB.TXT", " GBKGTR   X30000410FILLER                        X062",
       " GBKGTR   X30000510FILLER                        X070"},
      {"JLJAB.TXT", " GBKGTR   X30000310TRN-AMOUNT                    N00702",
       " GBKGTR   X30000410TRN-AMOUNT                    N00702"},
      {"JLJAB.TXT", " GBKGTR   X30000210TRN-CODE                      X001",
       " GBKGTR   X30000210TRN-CODE                      X001\n"
       " GBKGTR   X30000388TRN-DEPOSIT                   X001           VA'D'"}},
     "LAYOUT OF BKGTR IS 88 BYTES, RECORD LENGTH 80",
     1,
     "JLJAB.TXT GBKGTR   X300000"},
    {"a layout holding a condition name, as long as its record",
     {{"JLJAB.TXT", " GBKGTR   X30000410FILLER                        X062",
       " GBKGTR   X30000510FILLER                        X062"},
      {"JLJAB.TXT", " GBKGTR   X30000310TRN-AMOUNT                    N00702",
       " GBKGTR   X30000410TRN-AMOUNT                    N00702"},
      {"JLJAB.TXT", " GBKGTR   X30000210TRN-CODE                      X001",
       " GBKGTR   X30000210TRN-CODE                      X001\n"
       " GBKGTR   X30000388TRN-DEPOSIT                   X001           VA'D'"}},
     "generated lines",
     0},
    // a START positions the file the last access statement reached, on that
    // access's key path: before any access of the master it has none
    {"a START before any access of its file",
     {{"JLJAB.TXT", " MBKXUP   X300010DS!ACCOUNT UPDATE STARTED!",
       " MBKXUP   X300010DS!ACCOUNT UPDATE STARTED!\n MBKXUP   X300011?SBKJAC\n MBKXUP   X300012?GBKGAC"}},
     "START BKJAC: THE LAST ACCESS STATEMENT BEFORE IT IS NOT ON BKJAC",
     1,
     "JLJAB.TXT MBKXUP   X300012"},
};

// The order sort: an input procedure keeps the orders over 100.00, the sort
// orders them by region and amount, the output procedure writes them with
// a report.
const DesignError kSortErrors[] = {
    {"the sort as written", {}, "generated lines", 0},
    {"a sort without its sort file record",
     {{"JLJAB.TXT", " MORXSR   H900000ORGOR", ""}},
     "SORT ORSSR HAS NO SORT FILE RECORD H9",
     1,
     "JLJAB.TXT MORXSR   H200000"},
    // the frame writes the main line of a sort program itself
    {"a sort program's section named as the frame's main line",
     {{"JLJAB.TXT", " MORXSR   X300000SCB100-SELECT-ORDERS", " MORXSR   X300000SCM1-MAINLINE"}},
     "SC M1-MAINLINE: NAME OF THE MAIN LINE THE FRAME WRITES",
     1,
     "JLJAB.TXT MORXSR   X300000"},
};

// The date statements of tests/designs/batch-date-statements: IF DATE,
// the date arithmetic and the edit moves of invoice dates.
const DesignError kDateErrors[] = {
    // the layout types the dates as the dictionary does
    {"dates the dictionary lacks, typed by their layout",
     {{"JLJAR.TXT", " DABGIV-INV-DATE                      MMDDYR", ""},
      {"JLJAR.TXT", " DABGDU-DUE-DATE                      MMDDYR", ""}},
     "generated lines",
     0},
    {"a date the dictionary lacks and its layout types as text",
     {{"JLJAR.TXT", " DABGDU-DUE-DATE                      MMDDYR", ""},
      {"JLJAB.TXT", " GABGDU   X30000415DUE-DATE                      MMDDYR",
       " GABGDU   X30000415DUE-DATE                      X006"}},
     "+D ABGDU-DUE-DATE: NO DATE TYPE",
     1,
     "JLJAB.TXT MABXDT   X300090"},
    {"an IF DATE on a field the dictionary lacks, in no layout",
     {{"JLJAB.TXT", " MABXDT   X300060IDABGIV-INV-DATE                V ",
       " MABXDT   X300060IDABGIV-INV-DAT                 V "}},
     "ID ABGIV-INV-DAT: NO DATE TYPE",
     1,
     "JLJAB.TXT MABXDT   X300060"},
    // the dictionary holds the field, as a number of days
    {"an IF DATE on a field the dictionary types as a number",
     {{"JLJAB.TXT", " MABXDT   X300060IDABGIV-INV-DATE                V ",
       " MABXDT   X300060IDABGIV-TERMS                   V "}},
     "ID ABGIV-TERMS: NO DATE TYPE",
     1,
     "JLJAB.TXT MABXDT   X300060"},
    {"a date compared with a field the dictionary types as text",
     {{"JLJAB.TXT", " MABXDT   X300200IDABGIV-PAID-DATE               GTABGDU-DUE-DATE",
       " MABXDT   X300200IDABGIV-PAID-DATE               GTABGDU-DUE-TEXT"}},
     "ID ABGDU-DUE-TEXT: NO DATE TYPE",
     1,
     "JLJAB.TXT MABXDT   X300200"},
};

std::vector<std::string> readLines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

void writeLines(const fs::path& file, const std::vector<std::string>& lines) {
  std::ofstream out(file);
  for (const std::string& l : lines) out << l << '\n';
}

// The base design with the row's changes, in `text`.
void writeDesign(const DesignError& e, const fs::path& base, const fs::path& text) {
  fs::create_directories(text);
  for (const auto& f : fs::directory_iterator(base))
    if (f.is_regular_file()) fs::copy_file(f.path(), text / f.path().filename());
  for (const Edit& edit : e.edits) {
    const fs::path file = text / edit.file;
    if (std::string_view(edit.from) == "*") {
      fs::remove(file);
      if (*edit.to) writeLines(file, {edit.to});
      continue;
    }
    std::vector<std::string> lines = readLines(file);
    const auto at = std::find(lines.begin(), lines.end(), edit.from);
    ASSERT_NE(at, lines.end()) << e.name << ": no line " << edit.from << " in " << edit.file;
    std::vector<std::string> with;
    std::istringstream to(edit.to);
    for (std::string l; std::getline(to, l);) with.push_back(l);
    const auto next = lines.erase(at);
    lines.insert(next, with.begin(), with.end());
    writeLines(file, lines);
  }
}

// Each row on the base design `base`, whose program is `source`.
void checkRows(std::span<const DesignError> rows, const std::string& base, const std::string& source) {
  for (const DesignError& e : rows) {
    TempDir dir;
    writeDesign(e, kFixtures / base, dir.path() / "text");
    const ToolRun imported = runTool("vrx", {"import", dir.file("text"), dir.file("design")}, {}, "", dir.path().string());
    ASSERT_EQ(imported.status, 0) << e.name << "\n" << imported.output;
    const ToolRun run = runTool("/usr/bin/timeout", {"-s", "KILL", "20", std::string(VRX_BIN_DIR) + "/vrx", "generate", dir.file("design")},
                                {{"VRX_CLOCK", "2026-03-02 09:30:00"}}, "", dir.path().string(), false, true);
    EXPECT_EQ(run.status, e.status) << e.name << "\n" << run.output;
    EXPECT_NE(run.output.find(e.message), std::string::npos) << e.name << "\n" << run.output;
    if (e.record) {
      EXPECT_NE(run.output.find(std::string("DESIGN RECORD ") + e.record), std::string::npos) << e.name << "\n" << run.output;
    }
    if (run.output.find("no program generated") != std::string::npos) {
      for (const auto& f : fs::directory_iterator(dir.path() / "design")) {
        EXPECT_NE(f.path().extension(), ".CBL") << e.name << ": a run that generated nothing leaves " << f.path();
      }
    }
    if (run.status != 0) continue;
    const auto fault = sourceFault(dir.file("design/" + source));
    EXPECT_FALSE(fault) << e.name << ": line " << fault->line << ": " << fault->what;
    if (!e.compiles || !fs::exists("/usr/bin/cobc")) continue;
    const ToolRun cobc =
        runTool("/usr/bin/cobc", {"-fsyntax-only", "-std=ibm", dir.file("design/" + source)}, {}, "", dir.path().string(), false, true);
    EXPECT_EQ(cobc.status, 0) << e.name << "\n" << cobc.output;
  }
}

TEST(DesignErrors, EachMistakeIsReportedAndTheRunEndsWithItsStatus) {
  checkRows(kErrors, "account-update", "BKXUP.CBL");
}

TEST(DesignErrors, EachDateWithoutItsTypeIsReportedAtItsRecord) {
  checkRows(kDateErrors, "../../designs/batch-date-statements", "ABXDT.CBL");
}

TEST(DesignErrors, EachMistakeOfASortIsReportedAtItsRecord) { checkRows(kSortErrors, "order-sort", "ORXSR.CBL"); }

// The checks a run that ended with 0 must pass, on small sources.
TEST(SourceFaults, OpenLiteralsAndMovesWithoutSourceAreFound) {
  struct Case {
    std::vector<std::string> lines;
    std::size_t line;  // 0: no fault
    const char* what;
  };
  const Case cases[] = {
      {{"000100     MOVE 'ACCOUNT NOT FOUND' TO BKGER-ERR-REASON."}, 0, ""},
      {{"000100     MOVE 'ACCOUNT NOT FOUND TO BKGER-ERR-REASON.", "000200     MOVE 1 TO A."}, 1,
       "a literal is not closed"},
      // a literal continued on the next line the COBOL way is closed there
      {{"000100     MOVE 'A LONG LITERAL THAT GOES ON", "000200-    'AND ENDS HERE' TO A."}, 0, ""},
      {{"000100*    DON'T COUNT A COMMENT", "000200     MOVE 'IT''S' TO A."}, 0, ""},
      {{"000100     MOVE TO DMSXX-ACCEPT-STATUS (0001)."}, 1, "a MOVE has no source"},
      {{"000100     DISPLAY 'MOVE TO THE NEXT' UPON CONSOLE."}, 0, ""},
      // the code on either side of a literal, which parts the words
      {{"000100     DISPLAY 'A' MOVE  TO B."}, 1, "a MOVE has no source"},
      {{"000100     MOVE  TO 'A'."}, 1, "a MOVE has no source"},
      {{"000100     DISPLAY 'A'MOVE TO B."}, 0, ""},
      {{"000100     MOVE TO'A'."}, 0, ""},
      {{"000100     MOVE 'A'TO B."}, 0, ""},
      {{"000100     MOVE 'A LONG LITERAL THAT GOES ON", "000200-    'AND ENDS' MOVE  TO A."}, 2, "a MOVE has no source"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    writeLines(dir.path() / "P.CBL", c.lines);
    const auto fault = sourceFault(dir.file("P.CBL"));
    if (c.line == 0) {
      EXPECT_FALSE(fault) << c.lines.front();
      continue;
    }
    ASSERT_TRUE(fault) << c.lines.front();
    EXPECT_EQ(fault->line, c.line) << c.lines.front();
    EXPECT_EQ(fault->what, c.what) << c.lines.front();
  }
}

}  // namespace
}  // namespace vrx::test
