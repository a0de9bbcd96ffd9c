// The file definition page of an input, screen, file or database: page
// head and index entries, narrative, the form (its fields by object kind,
// access method and the run's options), the CICS table entries, the
// database, copy and processing fields, then the screen sample, the
// request area, the generator's sample and the record layout.
#include "document/vrxac.h"

namespace vrx::document {

namespace {
// Twenty underscores in front make the prompt begin in column 21 of the value.
std::string hint(std::string_view text) { return std::string(20, '_') + std::string(text); }

// A value column with a comma in its first blank after `from` (1-based);
// none when the column has no blank there.
std::string withComma(std::string value, std::size_t from) {
  // Padding to 66 makes sure that a short value has a blank to take the comma; a longer value is
  // cut to the same width.
  value.resize(66, kBlank);
  // The callers pass 9, the column after the eight characters of PROGRAM= or DATASET=. So
  // PROGRAM=ABC becomes PROGRAM=ABC, with the comma in column 12, and an empty name gives
  // PROGRAM=, with it in column 9.
  for (std::size_t i = from - 1; i < value.size(); ++i)
    if (value[i] == kBlank) {
      value[i] = ',';
      break;
    }
  return value;
}

// Right-justified in its six characters, leading zeros.
std::string rightJustified6(std::string_view v) {
  // "80" becomes 000080 and an all-blank value becomes 000000. Only trailing blanks are removed,
  // so a value with a leading blank keeps it and fails the digit test in spaceEstimate.
  std::string t(trimRight(v.substr(0, 6)));
  return std::string(6 - t.size(), '0') + t;
}
}  // namespace

// The access method is read before the form is printed because nearly every later step depends on
// it: which fields appear, the table entries, the database fields, and whether the samples are
// made.
void Vrxac::fileDefinitionPage() {
  const char kind = formKind;
  const std::string title(indexTitle.view());
  definitionDescription = formTitle.cols(1, 31);
  narrativeCardImage.putField(21, 51, definitionDescription.view());
  formPageHead(trimRight(title), "FILE DEFINITION");
  derivationHeading = kBlank;
  dictionaryState = 'X';
  jljad.setKey(kind, formObject.view(), "");
  printNarrative();

  startJljad(kind, formObject.view(), "P1");
  accessMethod = jljad.objectChanged == kBlank ? jljad.text().substr(0, 6) : "";
  // the monitor the layout's sizes follow: the object's own P1 word. A
  // screen or file without a TP word in it is laid out as the batch record
  // the generator writes for it.
  programTpMonitor.clear();
  // Whichever of these words the object has, accessMethod ends up as TP, so the rest of the page
  // needs to test for that one value only.
  for (std::string_view tp : {"CICS", "E/1", "IMS", "TP"})
    if (accessMethod.is(tp)) {
      programTpMonitor = tp;
      accessMethod = "TP";
    }

  fileDefinitionFields();
  cicsTableEntries();
  const bool tp = accessMethod.is("TP");
  // Kind L gets the database fields whatever its access method; other kinds get them only with DB
  // or DBU.
  if (kind == 'L' || accessMethod.is("DB") || accessMethod.is("DBU")) databaseFields();
  fileGroups();
  formNotesAndHistory();

  if (tp || kind == 'G') screenSample();
  if (kind == 'L' && databaseMethod.is("DATACOM.")) requestArea();
  if ((controlCard.col(52) == '1' || controlCard.col(52) == '2') && (tp || kind == 'G')) {
    prefaceName = "SCRST   ";
    prefaceSubtitle = "TARVO SAMPLE";
    tarvoSample();
  }
  recordLayout();
}

// Prints the first part of the form and keeps some of the values it prints. Each kept value is
// taken from formFieldFirstText directly after its own formField call, so no other field may be
// put between the two. spaceEstimate and fileGroups work from these kept values.
void Vrxac::fileDefinitionFields() {
  const char kind = formKind;
  // screenLike and fileLike exclude each other: an input, file or database with TP access counts
  // as a screen, and kind G does so with any access method.
  const bool tp = accessMethod.is("TP"), screenLike = tp || kind == 'G';
  const bool ikl = kind == 'I' || kind == 'K' || kind == 'L', fileLike = ikl && !tp;
  const bool db2 = databaseMethod.is("DB2."), idms = databaseMethod.is("IDMS.") || databaseMethod.is("IDMS");
  const bool ims = tpMonitor.is("IMS."), cics = tpMonitor.is("CICS."), idmsDc = tpMonitor.is("IDMS.");
  auto first = [&](std::size_t width) { return std::string(formFieldFirstText.view().substr(0, width)); };

  // Several of these are filled in only one branch below, so without the clearing a screen would
  // carry over the label or key of the file before it.
  keptMedia.clear();
  keptRecordFormat.clear();
  keptRecordSize.clear();
  keptRecordsPerBlock.clear();
  keptBlockSize.clear();
  keptLabel.clear();
  keptExternalName.clear();
  keptPackName.clear();
  keptExtend.clear();
  keptKey.clear();

  if (kind == 'L' && db2) formField("DB2 DATA BASE NAME -<C1>", "C1", hint("(DB2 DATA BASE NAME)"), 'X');
  if (tp && kind == 'G')
    formField(ims ? "MID/MOD NAMES-------<C1>" : "USERS NAME  --------<C1>", "C1",
              hint("(A-FIELD AND B-FIELD)"), 'X');
  formField("SYSTEM SELECTION(S) <X0>", "X0", hint("(SYSTEM SELECTION LIST)"));
  formField("INTO PROGRAM(S)  -------", "F1", "", ' ', 'X');
  formField("FROM PROGRAM(S)  -------", "E1", "", ' ', 'X');
  formField("UPDATE PROGRAM(S)  -----", "E2", "", ' ', 'X');
  formField("MEDIA  -------------<O1>", "O1", hint("(TAPE/CARD/DISK/ETC.)"));
  keptMedia = first(10);
  if (screenLike) {
    formField("DEVICE NUMBER ------<O5>", "O5", hint("(DEVICE NUMBER FOR SCREEN)"));
    formField("PF-KEYS ------------<O6>", "O6", hint("(NUMBER OF PFKEYS)"));
    formField("CURSOR POSITION ----<R0>", "R0", hint("(NON DEFAULT CURSOR POSITION) "), 'X');
    if (ims) {
      formField("FILL CHARACTER -----<O7>", "O7", hint("(FILL CHARACTER FOR SCREEN)   "));
      // The default belongs to the MFS OPTION field, so it is set immediately before that call.
      formFieldDefault = "1";
      formField("MFS OPTION ---------<O8>", "O8", hint("(1 2 OR 3)"));
      formField("MFS PASSWORD--------<OP>", "OP", hint("(PASSWORD LENGTH)"));
      formField("MFS EXIT ------<OU>     ", "OU", hint("(EXITNUM,EXITVECT)"));
    }
  }
  if (fileLike) formField("BACKUP  ------------<O4>", "O4", hint("(BACKUP INSTRUCTIONS)"), 'X');
  formGroup("FORMAT  ----------------");
  formField("    ACCESS METHOD  -<P1>", "P1", hint("(SEQ/DB/VI/VS/TABLE/TP/ETC.)  "));
  formField("    RECORD FORMAT  -<P2>", "P2", hint("(F/V/ETC.)"));
  keptRecordFormat = first(6);
  formField("    RECORD SIZE  ---<P3>", "P3", hint("(LOGICAL RECORD LENGTH NNNNN) "));
  keptRecordSize = first(6);
  // The word NO sends the size lookup to the record where jljad now stands, in text columns 33-37.
  // This works only while nothing has read jljad since the P3 field.
  if (keptRecordSize.is("NO")) {
    // the size stands in the record after the P3 records
    const std::string after(trimRight(jljad.text().substr(32, 5)));
    // The result has six digits like the other sizes: 80 gives 000080. Blank columns give 000000,
    // which spaceEstimate turns away as a zero size.
    keptRecordSize = "0" + std::string(5 - after.size(), '0') + after;
  }
  formField("    RCDS PER BLK  --<P4>", "P4", hint("(RECORDS PER BLOCK NNNNN)"));
  keptRecordsPerBlock = first(6);
  formField("    BLOCK SIZE  ----<P5>", "P5", hint("(BLOCK SIZE NNNNN)"));
  keptBlockSize = first(6);
  if (fileLike) {
    formField("    LABEL  ---------<P6>", "P6", hint("(STANDARD/OMITTED)"));
    keptLabel = first(10);
    formField("    EXTERNAL NAME  -<P7>", "P7", hint("(DATASET & EXTERNAL NAME)"), 'X');
    keptExternalName = first(60);
    // Under DB2 the code P8 holds the subsystem name, which is printed below for kind L, so it is
    // not offered as a pack name.
    if (!db2) {
      formField("    PACK NAME  -----<P8>", "P8", hint("(DISK PACK NAME)"), 'X');
      keptPackName = first(10);
    }
  }
  if (kind == 'L' && db2) {
    formField("DB2 SUBSYSTEM NAME <P8> ", "P8", hint("(DB2 SYSTEM)"), 'X');
    formField("DCLGEN COPY MEMBER -<P9>", "P9", hint("(DCL COPY)"), 'X');
  }
  if (fileLike) {
    formField("    EXTEND  --------<PE>", "PE", hint("(MAY BE EXTEND)"));
    keptExtend = first(10);
  }
  endFormGroup();
  formField("VOLUME  ------------<Q1>", "Q1",
            hint(screenLike ? "(ESTIMATED NUMBER DAILY USES) " : "(ESTIMATED NUMBER OF RECORDS) "));
  if (fileLike) {
    // This has to run after media, record size and records per block are kept, and right before
    // Q2, whose default it supplies.
    spaceEstimate();
    formField("ESTIMATED SPACE  ---<Q2>", "Q2", hint("(ESTIMATED SPACE)"));
    formField("FILE ID  -----------<Q6>", "Q6", hint("(QUE/SCRTCH/STOR ID)"));
    if (db2)
      formField("DB2 DATA BASE INDEX <G1>", "G1", hint("(DB2 INDEX)"));
    else
      formField("SEQUENCE  ----------<G1>", "G1", hint("(FILE SEQUENCE)"));
    const std::string_view keyCaption = db2                   ? "SQL DML USING-NAME  <R1>"
                                        : kind == 'L' && idms ? "CALC KEY -----------<R1>"
                                                              : "KEY  ---------------<R1>";
    formField(keyCaption, "R1", hint(db2 ? "(USING-NAME)" : "(FILE KEYS)"));
    keptKey = first(30);
  }
  if (screenLike) {
    // The codes R6 and R7 change meaning with the monitor, so one branch at most prints them; with
    // no known monitor they are left out.
    if (cics) {
      formField("MAP  ---------------<R6>", "R6", hint("(NAME GIVEN TO MAP)"), 'X');
      formField("MAPSET  ------------<R7>", "R7", hint("(NAME GIVEN TO MAPSET)"), 'X');
    } else if (idmsDc) {
      formField("MAP  ---------------<R6>", "R6", hint("(NAME GIVEN TO MAP)"), 'X');
      formField("MAPREC  ------------<R7>", "R7", hint("(NAME GIVEN TO MAPREC)"), 'X');
    } else if (ims) {
      formField("FORMAT NAME --------<R6>", "R6", hint("(NAME GIVEN FORMAT)"), 'X');
      formField("DIF/DOF NAME -------<R7>", "R7", hint("(NAME GIVEN TO DIF/DOF)"), 'X');
      formField("TRAN CODE  /FORMAT -<R9>", "R9", hint("(TRAN CODE /FOR OVERRIDES)"), 'X');
    }
    formField("ERROR MESSAGES  ----<PY>", "PY", hint(ims ? "(USER, IMS SYSTEM)" : "(ERROR MESSAGE LINES)"),
              'X');
    if (cics) formField("LINE/COLUMN  -------<O9>", "O9", hint("(PLACEMENT LINE/COLUMN)"));
  }
}

// The space a disk file takes on a 3330, offered as the ESTIMATED SPACE
// field's value when the file has none of its own.
void Vrxac::spaceEstimate() {
  // Clearing comes first so that each early return below leaves no default, not the one set for an
  // earlier field.
  formFieldDefault.clear();
  // A file with no media entry is treated as a disk file.
  if (!(keptMedia.blank() || keptMedia.is("DISK"))) return;
  if (keptRecordSize.blank() || keptRecordsPerBlock.blank()) return;
  const std::string size = rightJustified6(keptRecordSize.view());
  const std::string perBlock = rightJustified6(keptRecordsPerBlock.view());
  if (!allDigits(size) || !allDigits(perBlock) || !diskType.is("3330")) return;
  const long long recordSize = readDigits(size), records = readDigits(perBlock);
  if (recordSize == 0) return;
  // A record size of 80 with 10 records per block gives 72000 / 80 = 900 tracks and 72000 / 1600 =
  // 45 cylinders, shown as 00900 TRACKS (0045 CYLINDERS). Remainders are dropped. Six-digit input
  // can bring the product above seven thousand million, hence long long.
  const long long tracks = 7200 * records / recordSize;
  const long long cylinders = 7200 * records / (recordSize * 20);
  if (tracks > 99999 || cylinders > 9999) return;  // no estimate rather than a cut one
  std::string t(5, '0'), c(4, '0');
  putDigits(t, tracks);
  putDigits(c, cylinders);
  formFieldDefault = t + " TRACKS (" + c + " CYLINDERS)";
}

// The two parts are independent. The PPT entry needs the CICS monitor and kind G, while the FCT
// entry depends on the access method alone.
void Vrxac::cicsTableEntries() {
  const std::string title(trimRight(indexTitle.view()));
  if (tpMonitor.is("CICS.") && formKind == 'G') {
    startJljad(formKind, formObject.view(), "R7");
    const std::string mapset(jljad.objectChanged == kBlank ? jljad.text().substr(0, 8) : "");
    // Entered both ways round, so the index leads from the object to the table and from the table
    // to the object.
    formIndexEntry(title, "PPT");
    formIndexEntry("PPT", title);
    tableEntryLine("PPT REQUIREMENT  -------", "DFHPPT TYPE=ENTRY,", 2);
    tableEntryLine("", withComma("PROGRAM=" + mapset, 9));
    tableEntryLine("", "USAGE=MAP");
  }
  if (accessMethod.is("VI") || accessMethod.is("VS")) {
    startJljad(formKind, formObject.view(), "C1");
    std::string dataset(jljad.objectChanged == kBlank ? jljad.text().substr(0, 8) : "");
    // Without a C1 record, or with a blank one, the object's own name serves as the dataset name.
    if (isBlank(dataset)) dataset = formObject.view();
    formIndexEntry(title, "FCT");
    formIndexEntry("FCT", title);
    tableEntryLine("FCT REQUIREMENT  -------", "DFHFCT TYPE=DATASET,", 2);
    tableEntryLine("", withComma("DATASET=" + dataset, 9));
    tableEntryLine("", accessMethod.is("VI") ? "ACCMETH=VSAM," : "ACCMETH=(VSAM,ESDS),");
    tableEntryLine("", "SERVREQ=(GET,BROWSE,PUT,UPDATE,NEWREC,DELETE),");
    tableEntryLine("", "FILSTAT=(ENABLED,OPEN),");
    tableEntryLine("", "RECFORM=(FIXED,BLOCKED),");
    // The last operand has no comma, since a comma tells the macro that more operands follow. An
    // operand added after it needs one put here.
    tableEntryLine("", "STRNO=4,STRNOG=2");
  }
}

void Vrxac::databaseFields() {
  const bool l = formKind == 'L', db2 = databaseMethod.is("DB2."), ims = databaseMethod.is("IMS.");
  const bool idms = databaseMethod.is("IDMS.") || databaseMethod.is("IDMS");
  if (db2)
    formField("DB2 TYPE AND NAME   <R2>", "R2", "", 'X');
  else
    formField("SEGMENT NAME  ------<R2>", "R2", hint("(FIELD A=DBA NAME)"));
  // R4 has three meanings: the DB2 subsystem for kind L, the parent segment for kind L under IMS,
  // and the master set when the method is neither. Other kinds under DB2 or IMS do not get the
  // field.
  if (l && db2) {
    formField("SQL DDL TYPE        <R3>", "R3", hint("(DDL TYPE)"));
    formField("DB2 SUB SYSTEM NAME <R4>", "R4", hint("(DB2 SYSTEM)"));
  } else if (l && ims) {
    formField("PARENT SEGMENT -----<R4>", "R4", hint("(PARENT SEG)"));
  } else if (!db2 && !ims) {
    formField("MASTER SET  --------<R4>", "R4");
  }
  if (l && db2) {
    formField("SQL DDL COMMENT ON -<R5>", "R5", hint("(DDL COMM)"));
    formField("SQL DDL VIEW PARMS--<R6>", "R6", hint("(DDL VIEW)"));
    formField("EDITPROC PGM-NAME --<R7>", "R7", hint("(DDL EDIT)"));
    formField("VALIDPROC PGM-NAME -<R8>", "R8", hint("(DDL VALID)"));
    formField("FIELDPROC PGM-NAME -<R9>", "R9", hint("(DDL FIELD)"));
  }
  if (l && idms) {
    formField("OWNER RECORD -------<OW>", "OW", hint("(OWNER RECORD)"));
    formField("DICTIONARY ---------<DI>", "DI", hint("(DICTIONARY NAME)"));
    formField("SCHEMA NAME ---------<SC", "SC", hint("(SCHEMA NAME)"));
  }
}

void Vrxac::fileGroups() {
  const char kind = formKind;
  const bool tp = accessMethod.is("TP");
  // A blank access method counts as plain, so such an object still gets the routine copy names and
  // can get the special processing group.
  const bool plainAccess = !(accessMethod.is("TABLE") || accessMethod.is("RECORD") ||
                             accessMethod.is("LINK") || accessMethod.is("QUEUE"));
  formGroup("COPY INFORMATION  ------");
  formField("    COPYNAME- FILE -<P9>", "P9", hint("(COPY FILE LAYOUT LIB. NAME)  "), 'X');
  if (plainAccess) {
    formField("    COPYNAME- GET --<PG>", "PG", hint("(COPY GET ROUTINE LIB. NAME)  "), 'X');
    formField("    COPYNAME- PUT --<PP>", "PP", hint("(COPY PUT ROUTINE LIB. NAME)  "), 'X');
    formField("    COPYNAME- READ -<PR>", "PR", hint("(COPY READ ROUTINE LIB. NAME) "), 'X');
    formField("    COPYNAME- WRITE-<PW>", "PW", hint("(COPY WRITE ROUTINE LIB. NAME)"), 'X');
  }
  formField("    FROM FILE(S)  --<PX>", "PX", hint("(NAME OF FILE FOR X3 COPY)"), ' ', 'X');
  endFormGroup();

  // A blank access method is enough for the tape fields, even when the media says DISK; with SEQ
  // they appear only if the media is TAPE.
  if (!tp && kind != 'G' && (keptMedia.is("TAPE") || accessMethod.is("TAPE") || accessMethod.blank())) {
    formGroup("MISC INFORMATION  ------");
    formField("    TRACK  ---------<Q3>", "Q3", hint("(7-TRACK/9-TRACK,ETC.)"));
    formField("    DENSITY  -------<Q4>", "Q4", hint("(1600, 6250, ETC.)"));
    formField("    SIZE  ----------<Q5>", "Q5", hint("(1200, 2400, ETC.)"));
    endFormGroup();
  }
  if (!tp && (kind == 'I' || kind == 'K') && specialField6.is("DATAMACS.")) {
    formField("DATAMACS CONTROL ---<DM>", "DM", hint("(DATAMACS BEFORE SELECT)"));
    formField("DATAMACS RCD USE ---<DN>", "DN", hint("(DATAMACS BEFORE RECORD)"));
  }
  if ((kind == 'I' || kind == 'K') && accessMethod.is("TABLE")) {
    formField("ACCUMULATE FIELDS --<TA>", "TA", hint("(ACCUM FIELDS ON = KEY)"));
    formField("REPLACE FIELDS -----<TR>", "TR", hint("(REPLACE FIELDS ON = KEY)"));
  }
  // An A in column 1 selects all kinds. Otherwise the kind letter may stand anywhere in the
  // control, so IK selects inputs and files.
  if (plainAccess && (x3Control.col(1) == 'A' || x3Control.view().find(kind) != std::string_view::npos)) {
    formGroup("SPECIAL PROCESSING -----");
    static constexpr struct {
      std::string_view label, first, second, hintText;
    } kPairs[] = {
        {"   GET, BEFORE ----", "GD", "GB", "(SPECIAL PROCESS BEFORE READ) "},
        {"   GET, AFTER -----", "GC", "GA", "(SPECIAL PROCESS AFTER READ)  "},
        {"   PUT, BEFORE ----", "PD", "PB", "(SPECIAL PROCESS BEFORE WRITE)"},
        {"   PUT, AFTER -----", "PC", "PA", "(SPECIAL PROCESS AFTER WRITE) "},
    };
    for (const auto& pair : kPairs) {
      startJljad(kind, formObject.view(), pair.first);
      // The first code wins when the object has a record for it. If not, the second code is used
      // without checking, so the field is still called for when neither exists.
      const std::string_view code = jljad.objectChanged == kBlank ? pair.first : pair.second;
      Text<24> caption;
      caption.put(1, pair.label);
      // Dashes run through column 20 so that the code in brackets always fills columns 21-24. The
      // label for GET, BEFORE is 19 characters long and gets one more dash.
      for (std::size_t c = pair.label.size() + 1; c <= 20; ++c) caption.setCol(c, '-');
      caption.put(21, "<" + std::string(code) + ">");
      formField(caption.view(), code, hint(pair.hintText));
    }
    endFormGroup();
  }
}

}  // namespace vrx::document
