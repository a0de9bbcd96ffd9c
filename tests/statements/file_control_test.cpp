// The FILE-CONTROL entry generator (VKWJX) and its comment-record copier
// (VKWJXA): clauses by access kind, keys, workstation names, and a check of
// the generated entries with cobc.
#include <fstream>
#include <memory>

#include "common/design_key.h"
#include "platform/files/files.h"
#include "platform/process/process.h"
#include "tests/statements/line_writers_fixture.h"

namespace vrx::test {
namespace {

// A call of VKWJX writes one SELECT entry to the generated source, choosing its clauses by the
// access kind in OPERAND_2, the system and dialect options, and the design records of the file.
// setUpFile() puts the file's names into the linkage, a test adds key or comment records to the
// design, and entry() writes them out, runs the generator and returns the lines. The design must
// be written before the call, since the generator finds keys and comments there. Tests that need
// several independent entries take a new state from freshRun(); the others call the generator
// repeatedly and let the entries collect in one source.
class FileControl : public LineWritersTest {
 protected:
  FileControl() { setUpFile(); }
  // The file ABJFL: design object K ABJFL, unit ABGFL.
  void setUpFile() {
    // Level "4" drops ordinary comments, so the lines under test are the entry's own. The "*DM"
    // lines still appear at this level.
    lk().set(OPTION_DIGIT_1, "4");
    lk().set(ACCESS_TYPE_LETTER, 'K');   // OBJECT-KIND
    lk().set(XNAME_PREFIX, "ABJFL");     // FILE-OBJECT-NAME
    lk().set(GNAME_PREFIX, "ABGFL");     // UNIT-NAME
    lk().set(JNAME_PREFIX, "ABJFL");     // J-CLASS-PREFIX
    lk().set(BASE_NAME_BLOCK, "ABJFL");  // OPERAND-1
    lk().set(SELECT_NAME, "ABJFL");
    lk().set(DIALECT_OPTION, "ANS COBOL.");
  }
  // Fresh programs and records for the next run of a test; its source.
  std::unique_ptr<GeneratedSource> freshRun() {
    // The returned source must stay alive until its lines are read. SYSTEM_OPTION is set here
    // because setUpFile() leaves it out: the constructor gets it from the base fixture, but a
    // reset clears it.
    loader::resetInstances();
    records.reset();
    auto src = std::make_unique<GeneratedSource>(dir, lk());
    setUpFile();
    lk().set(SYSTEM_OPTION, "OS.");
    return src;
  }
  // R1 key records: field name in text 1-30, marker in 33-66.
  void keyRecord(long long seq, std::string_view field, std::string_view marker) {
    // The field is padded to 32, so the marker starts at position 33. An empty field or marker
    // leaves its positions blank, which is itself meaningful to the generator.
    design.design('K', "ABJFL", "R1", seq, padded(field, 32) + std::string(marker));
  }
  // Generate one entry of the given kind; the lines from column 7.
  std::vector<SourceLine> entry(std::string_view kind) {
    // Design records added after this call are not seen by the run, so a test completes its design
    // first.
    design.write(lk());
    lk().set(OPERAND_2, kind);
    callProgram("VKWJX");
    return lines();
  }
  static std::vector<std::string> textsOf(const std::vector<SourceLine>& got) {
    std::vector<std::string> out;
    for (const SourceLine& l : got) out.push_back(std::string(trim(l.text())));
    return out;
  }
};

// The last clause carries the period, whichever it is. PER adds a FILE STATUS clause to PRINTER
// but not to SORT, while the VS, RS and RR kinds have one without it.
TEST_F(FileControl, ClausesByAccessKind) {
  struct Case {
    const char* kind;
    bool per;
    std::vector<std::string> expected;  // after the SELECT line
  };
  const Case cases[] = {
      {"SEQ", false, {"ASSIGN TO UT-S-ABJFL."}},
      {"PRINTER", true, {"ASSIGN TO UT-S-ABJFL", "FILE STATUS ABJFL-STATUS."}},
      {"TAPE", false, {"ASSIGN TO UT-S-ABJFL."}},
      {"SORT", true, {"ASSIGN TO UT-S-ABJFL."}},
      {"DIRECT", false, {"ASSIGN TO DA-W-ABJFL", "ACCESS IS RANDOM", "ACTUAL KEY ABGFL-KEY."}},
      {"VS", false,
       {"ASSIGN TO UT-AS-ABJFL", "ORGANIZATION IS SEQUENTIAL", "ACCESS IS SEQUENTIAL", "FILE STATUS ABJFL-STATUS."}},
      {"RS", false,
       {"ASSIGN TO ABJFL", "ORGANIZATION IS RELATIVE", "ACCESS IS SEQUENTIAL", "FILE STATUS ABJFL-STATUS."}},
      {"RR", false,
       {"ASSIGN TO ABJFL", "ORGANIZATION IS RELATIVE", "FILE STATUS ABJFL-STATUS", "ACCESS IS DYNAMIC",
        "RELATIVE KEY IS ABJFL-COUNT."}},
      {"IS", false,
       {"ASSIGN TO DA-DISK-I-ABJFL", "ACCESS IS SEQUENTIAL", "NOMINAL KEY IS ABGFL-KEY",
        "RECORD KEY IS ABJFL-KEY OF ABJFL-C."}},
      {"IR", false,
       {"ASSIGN TO DA-DISK-I-ABJFL", "ACCESS IS RANDOM", "NOMINAL KEY IS ABGFL-KEY",
        "RECORD KEY IS ABJFL-KEY OF ABJFL-C."}},
      {"VSAMX", false, {"RECORD KEY IS ABJFL-OLDKEY OF ABJFL-C."}},
  };
  for (const Case& c : cases) {
    const auto src = freshRun();
    if (c.per) lk().set(PERIOD_OPTION, "PER");
    // IS and IR replace this name and come out with ABJFL-KEY. VSAMX has no key step, so the text
    // from position 6 on, "-OLDKEY", is joined to the file's name and gives ABJFL-OLDKEY.
    lk().set(KEY_DATA_NAME, "XXXXX-OLDKEY");  // what a kind without key steps finds there
    design.write(lk());
    lk().set(OPERAND_2, c.kind);
    callProgram("VKWJX");
    const std::vector<SourceLine> got = src->lines(lk());
    ASSERT_FALSE(got.empty()) << c.kind;
    // text() begins at column 7, so the five blanks put SELECT in column 12. The clauses stand one
    // level deeper, in column 16.
    EXPECT_EQ(got[0].text(), "     SELECT ABJFL") << c.kind;
    EXPECT_EQ(got[0].firstColumn(), 12u) << c.kind;
    std::vector<std::string> clauses;
    for (std::size_t i = 1; i < got.size(); ++i) {
      EXPECT_EQ(got[i].firstColumn(), 16u) << c.kind << ": " << got[i].raw;
      clauses.push_back(std::string(trim(got[i].text())));
    }
    EXPECT_EQ(clauses, c.expected) << c.kind;
    EXPECT_EQ(lk().text(LINE_AREA_CODE), "2") << c.kind;
  }
}

// The DM records are copied in sequence ahead of SELECT and the DN record of the same file is
// passed over. The four lines are two comments, SELECT and ASSIGN.
TEST_F(FileControl, CommentLinesComeFirstAndTheReaderIsPutBack) {
  design.design('K', "ABJFL", "DM", 0, "CUSTOMER MASTER FILE")
      .design('K', "ABJFL", "DM", 1, std::string(60, 'A') + "BBBBBB")
      .design('K', "ABJFL", "DN", 0, "NOT THIS ONE");
  const std::string callerKey = designKeyOf('M', "ABXPR", "X3", 0);
  lk().set(JLGAD_KEY, callerKey);
  const std::vector<SourceLine> got = entry("SEQ");
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].columns(7, 72), padded("*DM  CUSTOMER MASTER FILE", 66));
  // Level "0": the prefix and 60 characters of the text.
  EXPECT_EQ(got[1].columns(7, 80), padded("*DM  " + std::string(60, 'A'), 74));
  EXPECT_EQ(got[2].text(), "     SELECT ABJFL");
  // The generator sets the record type for the copier itself; the test does not supply it.
  EXPECT_EQ(lk().text(COMMENT_RECORD_TYPE), "DM");
}

// The copier reads design records through JLGAD_KEY and writes on its own level, so it must
// restore both for its caller. COMMENT_RECORD_TYPE decides which records are read, but not the
// prefix: a DN record also comes out behind "*DM  ".
TEST_F(FileControl, CommentCopyKeepsTheCallersKeyAndLevel) {
  design.design('K', "ABJFL", "DN", 0, "DATABASE ENTRY").write(lk());
  const std::string callerKey = designKeyOf('M', "ABXPR", "X3", 0);
  lk().set(JLGAD_KEY, callerKey);
  lk().set(COMMENT_RECORD_TYPE, "DN");
  lk().set(LINE_AREA_CODE, "3");
  callProgram("VKWJXA");
  EXPECT_EQ(lk().text(JLGAD_KEY), callerKey);
  EXPECT_EQ(lk().text(LINE_AREA_CODE), "3");
  EXPECT_EQ(textsOf(lines()), std::vector<std::string>{"*DM  DATABASE ENTRY"});
}

// The comment records are copied before the system is looked at, so they appear here too. After
// SELECT the entry stops without a period, even for VI, which has many clauses on OS.
TEST_F(FileControl, OtherOperatingSystemGetsTheSelectLineOnly) {
  lk().set(SYSTEM_OPTION, "VSE.");
  design.design('K', "ABJFL", "DM", 0, "NOTE");
  EXPECT_EQ(textsOf(entry("VI")), (std::vector<std::string>{"*DM  NOTE", "SELECT ABJFL"}));
}

// A SELECT without ASSIGN compiles nowhere: DOS files are assigned as on OS.
TEST_F(FileControl, DosFilesAreAssignedAsOnOs) {
  lk().set(SYSTEM_OPTION, "DOS.");
  EXPECT_EQ(textsOf(entry("SEQ")), (std::vector<std::string>{"SELECT ABJFL", "ASSIGN TO UT-S-ABJFL."}));
}

TEST_F(FileControl, MbpDialectAssignsTheP7Name) {
  lk().set(DIALECT_OPTION, "MBP-COBOL.");
  // The 32 blanks put the name at position 33, where a P7 record carries it. For this dialect VI
  // gets neither an ORGANIZATION nor a key clause: the quoted name is all that follows SELECT.
  design.design('K', "ABJFL", "P7", 0, padded("", 32) + "CUSTMAST.DAT");
  EXPECT_EQ(textsOf(entry("VI")), (std::vector<std::string>{"SELECT ABJFL", "ASSIGN TO 'DISK-CUSTMAST.DAT'."}));
  EXPECT_TRUE(lk().blank(ASSIGN_NAME));  // the next file looks up its own
}

// Without a P7 record the file name itself goes behind "DISK-", so the clause is not left with an
// empty name.
TEST_F(FileControl, MbpFileWithoutP7IsAssignedUnderItsOwnName) {
  lk().set(DIALECT_OPTION, "MBP-COBOL.");
  EXPECT_EQ(textsOf(entry("SEQ")), (std::vector<std::string>{"SELECT ABJFL", "ASSIGN TO 'DISK-ABJFL'."}));
}

// A name already in ASSIGN_NAME wins over the file name, but SELECT keeps ABJFL. The field is
// blank afterwards, as it would otherwise also rename the next file.
TEST_F(FileControl, AssignNameReplacesTheFileName) {
  lk().set(ASSIGN_NAME, "CUSTDD");
  EXPECT_EQ(textsOf(entry("SEQ")), (std::vector<std::string>{"SELECT ABJFL", "ASSIGN TO UT-S-CUSTDD."}));
  EXPECT_TRUE(lk().blank(ASSIGN_NAME));
}

// For JLKXX the ASSIGN clause takes the value of DISPLAY_SET_OPTION, while SELECT and the status
// field keep the name JLKXX.
TEST_F(FileControl, ControlFileIsAssignedUnderItsFileName) {
  lk().set(BASE_NAME_BLOCK, "JLKXX");
  lk().set(SELECT_NAME, "JLKXX");
  lk().set(DISPLAY_SET_OPTION, "DSPSET");  // JLKXX-FILE-NAME
  lk().set(PERIOD_OPTION, "PER");
  EXPECT_EQ(textsOf(entry("REMOTE")),
            (std::vector<std::string>{"SELECT JLKXX", "ASSIGN TO UT-S-DSPSET", "FILE STATUS JLKXX-STATUS."}));
}

TEST_F(FileControl, CobolTwoStatusNamesTheVsamStatusToo) {
  lk().set(DIALECT_OPTION, "COBOL-II.");
  const std::vector<std::string> got = textsOf(entry("VS"));
  ASSERT_EQ(got.size(), 5u);
  // The second status name shares the clause and its period with the first, so the entry stays at
  // five lines.
  EXPECT_EQ(got[4], "FILE STATUS ABJFL-STATUS ABJFL-VSAM-STATUS.");
}

TEST_F(FileControl, KeyedVsamFileWithAlternateKeys) {
  // Record 0 is the prime key, although its clause is written last, with the period. The "*UNIQUE"
  // record has no field and makes no clause of its own: CUSTNAME, which stands before it, gets
  // WITH DUPLICATES, and CUSTZIP and CUSTTEL after it do not.
  keyRecord(0, "CUSTNO", "");
  keyRecord(1, "CUSTNAME", "ALT");
  keyRecord(2, "", "*UNIQUE");
  keyRecord(3, "CUSTZIP", "ALT");
  keyRecord(4, "CUSTTEL", "ALT");
  const std::vector<SourceLine> got = entry("VI");
  std::vector<std::string> area;
  // Only the right side is trimmed, so that the indentation is compared too: 12 for SELECT, 16 for
  // a clause, 20 for an alternate key's name.
  for (const SourceLine& l : got) area.push_back(std::string(trimRight(l.columns(7, 72))));
  const std::vector<std::string> expected = {
      at(12, "SELECT ABJFL"),
      at(16, "ASSIGN TO ABJFL"),
      at(16, "ORGANIZATION IS INDEXED"),
      at(16, "FILE STATUS ABJFL-STATUS"),
      at(16, "ACCESS IS DYNAMIC"),
      at(16, "ALTERNATE KEY IS"),
      at(20, "ABJFL-CUSTNAME OF ABJFL-C"),
      at(20, "WITH DUPLICATES"),
      at(16, "ALTERNATE KEY IS"),
      at(20, "ABJFL-CUSTZIP OF ABJFL-C"),
      at(16, "ALTERNATE KEY IS"),
      at(20, "ABJFL-CUSTTEL OF ABJFL-C"),
      at(16, "RECORD KEY IS ABJFL-CUSTNO OF ABJFL-C."),
  };
  EXPECT_EQ(area, expected);
  EXPECT_EQ(lk().text(KEY_DATA_NAME), padded("R@@@@-", 30));  // the name-register word, "-" at 6
}

// With FILE_KEYS_SW on, record 0 is passed over and record 1, CUSTNO, becomes the prime key. Key
// kind "B2" turns the usual ACCESS IS DYNAMIC of VI into SEQUENTIAL.
TEST_F(FileControl, KeyedFilesSkipTheFirstKeyAndReadSequentiallyOnB2) {
  keyRecord(0, "", "*");
  keyRecord(1, "CUSTNO", "PRIME");
  keyRecord(2, "CUSTNAME", "ALT");
  lk().set(FILE_KEYS_SW, "X");
  lk().set(keyKind(JLGAB_KEY), "B2");
  const std::vector<std::string> got = textsOf(entry("VI"));
  const std::vector<std::string> expected = {"SELECT ABJFL",
                                             "ASSIGN TO ABJFL",
                                             "ORGANIZATION IS INDEXED",
                                             "FILE STATUS ABJFL-STATUS",
                                             "ACCESS IS SEQUENTIAL",
                                             "ALTERNATE KEY IS",
                                             "ABJFL-CUSTNAME OF ABJFL-C",
                                             "WITH DUPLICATES",
                                             "RECORD KEY IS ABJFL-CUSTNO OF ABJFL-C."};
  EXPECT_EQ(got, expected);
}

TEST_F(FileControl, NameModeAndRecordLayoutQualifyTheKeys) {
  keyRecord(0, "CUSTOMER-NUMBER", "");
  keyRecord(1, "CUSTOMER-NAME", "ALT");
  // With this switch the keys lose their "ABJFL-" prefix. The qualifiers then differ: the
  // alternate key is found in ABJFL-C, the record key in ABJFL-R.
  lk().set(W_QUALIFY_OFF_SW, "X");  // NAME-MODE-SW
  std::vector<std::string> got = textsOf(entry("VI"));
  ASSERT_EQ(got.size(), 9u);
  EXPECT_EQ(got[6], "CUSTOMER-NAME OF ABJFL-C");
  EXPECT_EQ(got[8], "RECORD KEY IS CUSTOMER-NUMBER OF ABJFL-R.");

  // The new records start with the switch off again, yet the names stay unprefixed because a
  // record layout is named. Both keys are now qualified by that layout. The key records are still
  // held in design and only need writing again.
  const auto src = freshRun();
  lk().set(RECORD_AREA_NAME, "CUSTOMER-RECORD");  // RECORD-LAYOUT-NAME
  lk().set(RECORD_QUALIFIER, "CUSTOMER-RECORD");
  design.write(lk());
  lk().set(OPERAND_2, "VI");
  callProgram("VKWJX");
  got = textsOf(src->lines(lk()));
  ASSERT_EQ(got.size(), 9u);
  EXPECT_EQ(got[6], "CUSTOMER-NAME OF CUSTOMER-RECORD");
  EXPECT_EQ(got[8], "RECORD KEY IS CUSTOMER-NUMBER OF CUSTOMER-RECORD.");
}

// Record 0, marked "*", gives the prefix and record 1 the field: ABXKY and BLOCKNO become
// ABXKY-BLOCKNO.
TEST_F(FileControl, DirectKeyPrefixComesFromTheFilesOwnRecord) {
  keyRecord(0, "ABXKY", "*");
  keyRecord(1, "BLOCKNO", "");
  design.write(lk());
  lk().set(OPERAND_2, "DIRECT");
  callProgram("VKWJX");
  EXPECT_EQ(lk().text(KEY_DATA_NAME), padded("ABXKY-BLOCKNO", 30));
  // A second DIRECT file without a prefix record gets its own unit name,
  // not the prefix of the file before.
  lk().set(XNAME_PREFIX, "ABJF2");
  lk().set(GNAME_PREFIX, "ABGF2");
  lk().set(OPERAND_2, "DIRECT");
  callProgram("VKWJX");
  const std::vector<std::string> got = textsOf(lines());
  ASSERT_EQ(got.size(), 8u);
  // Each DIRECT entry has four lines, SELECT, ASSIGN, ACCESS and ACTUAL KEY, so the two keys are
  // at index 3 and 7.
  EXPECT_EQ(got[3], "ACTUAL KEY ABXKY-BLOCKNO.");
  EXPECT_EQ(got[7], "ACTUAL KEY ABGF2-KEY.");
}

// The file name is mapped before it becomes a path: ABJCD gives ABGCD and ABKCD gives ABHCD, while
// ABGCD and JLKXX stay as they are. ABXCD gets no folder, and TAPE keeps its OS form. With PER the
// PRINTER status follows the file in OPERAND-1 (ABKCD-STATUS); RS and RR keep ABJFL-STATUS because
// only OPERAND-1 changes here.
TEST_F(FileControl, WorkstationNamesTheFileInTheSourceFolder) {
  struct Case {
    const char* file;
    const char* kind;
    bool per;
    std::vector<std::string> expected;  // after the SELECT line
  };
  const Case cases[] = {
      {"ABJCD", "SEQ", false, {"ASSIGN TO '/work/ws/ABGCD.DAT'."}},
      {"ABKCD", "PRINTER", true, {"ASSIGN TO '/work/ws/ABHCD.DAT'", "FILE STATUS ABKCD-STATUS."}},
      {"ABGCD", "REMOTE", false, {"ASSIGN TO '/work/ws/ABGCD.DAT'."}},
      {"JLKXX", "SEQ", false, {"ASSIGN TO '/work/ws/JLKXX.DAT'."}},
      {"ABXCD", "SEQ", false, {"ASSIGN TO 'ABXCD.DAT'."}},
      {"ABJCD", "RS", false,
       {"ASSIGN TO '/work/ws/ABGCD.DAT'", "ORGANIZATION IS RELATIVE", "ACCESS IS SEQUENTIAL",
        "FILE STATUS ABJFL-STATUS."}},
      {"ABJCD", "RR", false,
       {"ASSIGN TO '/work/ws/ABGCD.DAT'", "ORGANIZATION IS RELATIVE", "FILE STATUS ABJFL-STATUS",
        "ACCESS IS DYNAMIC", "RELATIVE KEY IS ABJFL-COUNT."}},
      {"ABJCD", "TAPE", false, {"ASSIGN TO UT-S-ABJCD."}},
  };
  for (const Case& c : cases) {
    const auto src = freshRun();
    lk().set(BASE_NAME_BLOCK, c.file);
    lk().set(DISPLAY_SET_OPTION, "DSPSET");
    if (c.per) lk().set(PERIOD_OPTION, "PER");
    lk().set(OUTPUT_MODE, "G");  // WORKSTATION-TARGET-SW
    design.write(lk());
    lk().set(OPERAND_2, c.kind);
    callProgram("VKWJX");
    src->lines(lk());  // closes the source: in output mode "G" it is the "C$$" copy
    std::vector<SourceLine> written;
    // The lines are read from the copy on disk, so the source has to be closed first or its last
    // lines could be missing.
    for (std::string& raw : files::readLines(dir.file("PROG.C$$"))) written.push_back({std::move(raw)});
    std::vector<std::string> got = textsOf(written);
    ASSERT_FALSE(got.empty()) << c.file << " " << c.kind;
    got.erase(got.begin());
    // The workstation's files are in the folder of the generated source.
    std::vector<std::string> expected = c.expected;
    // The real folder is known only at run time. The table therefore uses a fixed nine-character
    // prefix, and this path replaces it; rows without the prefix are compared unchanged.
    const std::string folder = dir.file("");
    for (std::string& e : expected)
      if (const std::size_t p = e.find("/work/ws/"); p != std::string::npos) e.replace(p, 9, folder);
    EXPECT_EQ(got, expected) << c.file << " " << c.kind;
    // The mapping to ABGCD and the like must not leak into the linkage, where later statements
    // still need the original name.
    EXPECT_EQ(lk().text(BASE_NAME_BLOCK), padded(c.file, 45));  // the name itself is kept
  }
}

// The entries compile: each wrapped in a small program with the records and
// status fields they name.
TEST_F(FileControl, GeneratedEntriesPassTheCompilersSyntaxCheck) {
  keyRecord(0, "CUSTNO", "");
  keyRecord(1, "CUSTNAME", "ALT");
  keyRecord(2, "", "*UNIQUE");
  keyRecord(3, "CUSTZIP", "ALT");
  // PER gives the SEQ entry its FILE STATUS clause, which is why ABJSQ-STATUS is declared below.
  lk().set(PERIOD_OPTION, "PER");
  design.write(lk());
  lk().set(OPERAND_2, "VI");
  callProgram("VKWJX");
  lk().set(BASE_NAME_BLOCK, "ABJSQ");
  lk().set(SELECT_NAME, "ABJSQ");
  lk().set(OPERAND_2, "SEQ");
  callProgram("VKWJX");
  lk().set(BASE_NAME_BLOCK, "ABJRR");
  lk().set(SELECT_NAME, "ABJRR");
  // The status and count names of RR do not follow OPERAND-1 alone, so the other name fields move
  // with it. The clauses then name ABJRR-STATUS and ABJRR-COUNT, as declared below.
  lk().set(JNAME_PREFIX, "ABJRR");
  lk().set(OPERAND_2, "RR");
  callProgram("VKWJX");
  // The dialect changes only for the last entry. The program declares a VSAM status for ABJVS and
  // for no other file.
  lk().set(DIALECT_OPTION, "COBOL-II.");
  lk().set(BASE_NAME_BLOCK, "ABJVS");
  lk().set(SELECT_NAME, "ABJVS");
  lk().set(JNAME_PREFIX, "ABJVS");
  lk().set(OPERAND_2, "VS");
  callProgram("VKWJX");
  std::vector<std::string> program = {
      "       IDENTIFICATION DIVISION.", "       PROGRAM-ID. ABXPR.", "       ENVIRONMENT DIVISION.",
      "       INPUT-OUTPUT SECTION.", "       FILE-CONTROL."};
  // The raw lines keep their first six columns, so every statement stays in the column the
  // generator gave it; fixed-format COBOL depends on that.
  for (const SourceLine& l : lines()) program.push_back(l.raw);
  // Each SELECT needs its FD, and each name in a clause needs a declaration: the three keys lie
  // inside ABJFL-C because the clauses qualify them with it. A new clause or file above needs its
  // fields added here.
  for (const char* line : {"       DATA DIVISION.", "       FILE SECTION.", "       FD  ABJFL.",
                           "       01  ABJFL-C.", "           05  ABJFL-CUSTNO     PIC X(5).",
                           "           05  ABJFL-CUSTNAME   PIC X(20).", "           05  ABJFL-CUSTZIP    PIC X(5).",
                           "       FD  ABJSQ.", "       01  ABJSQ-R              PIC X(80).", "       FD  ABJRR.",
                           "       01  ABJRR-R              PIC X(80).", "       FD  ABJVS.",
                           "       01  ABJVS-R              PIC X(80).", "       WORKING-STORAGE SECTION.",
                           "       01  ABJVS-STATUS         PIC XX.", "       01  ABJVS-VSAM-STATUS    PIC X(6).",
                           "       01  ABJFL-STATUS         PIC XX.", "       01  ABJSQ-STATUS         PIC XX.",
                           "       01  ABJRR-STATUS         PIC XX.", "       01  ABJRR-COUNT          PIC 9(8).",
                           "       PROCEDURE DIVISION.", "           STOP RUN."})
    program.push_back(line);
  const std::string path = dir.file("ENTRIES.CBL");
  {
    // The inner block closes the stream, so the whole program is on disk before the compiler opens
    // it.
    std::ofstream out(path);
    for (const std::string& l : program) out << l << "\n";
  }
  // The check covers syntax only and builds no program, so the files named in the ASSIGN clauses
  // need not exist.
  EXPECT_EQ(process::run({"/usr/bin/cobc", "-fsyntax-only", "-std=ibm", path}), 0);
}

}  // namespace
}  // namespace vrx::test
