// Working storage of the documentation generator VRXAC.
//
// VRXAC is one program; all its routines share this storage. The routines
// and fields go by different names in different corners of the system's
// description; each has one C++ name here (that of the routine's or field's
// owner) and the other names are listed below so a reader can find them.
//
// Alias map (C++ name <- other names):
//   chapterPage()          <- chapter-page routine, PRINT-PAGE-HEADING, PAGE-HEADING
//   printLine()            <- PRINT-LINE routine, page printer
//   printLine_ (field)     <- PRINT-LINE (the line), PRINT-LINE-AREA, PRINT-AREA
//   printHeaderBlock()     <- PRINT-HEADER-BLOCK, PRINT-FOOTNOTES
//   writeMessage()         <- message routine, WRITE-MESSAGE, WRITE-MESSAGE-LINE
//   messageLine            <- MESSAGE-LINE, MESSAGE-TEXT, MESSAGE-LINE-TEXT
//   endOfRun()             <- end-of-run routine, END-OF-JOB
//   chapterPreface()       <- chapter-preface routine, CHAPTER-PRINT
//   checkObjectSelected()  <- the membership test, CHECK-OBJECT-SELECTED
//   addWhereUsedEntry()    <- ADD-WHERE-USED-ENTRY, RECORD-REFERENCE, REGISTER-WHERE-USED
//   referenceRecord        <- REFERENCE-RECORD; its characters 1-135 are WHERE-USED-RECORD
//   writeJljclLine()       <- WRITE-JLJCL-LINE, PUT-DEFINITION-CARD
//   pageCounter            <- PAGE-COUNTER, PAGE-NUMBER
//   lineCounter            <- LINE-COUNTER, PAGE-LINE-COUNT, LINE-COUNT
//   pageLength             <- PAGE-LENGTH, PAGE-BODY-LIMIT
//   pageLengthOption       <- PAGE-LENGTH-OPTION, PAGE-DEPTH
//   headerLineCount        <- HEADER-LINE-COUNT, FOOTNOTE-LINE-COUNT
//   headerTextName         <- HEADER-TEXT-NAME (the footnote records' name, "XA075")
//   lineAdvance            <- LINE-ADVANCE, LINE-SPACING
//   extraSpacing           <- EXTRA-SPACING, LINES-AFTER
//   formFeedSwitch         <- FORM-FEED-SWITCH, PAGE-EJECT-FLAG
//   overprintSwitch        <- OVERPRINT-SWITCH, OVERPRINT-FLAG
//   suppressSwitch         <- SUPPRESS-SWITCH, PRINT-LINE-CONTROL
//   tocMark                <- TOC-MARK, CONTENTS-MARKER, INDEX-MARKER
//   tocRecord              <- TOC-RECORD, CONTENTS-ENTRY
//   shortContents          <- SHORT-CONTENTS (queued contents entries of the right margin)
//   bookCapture            <- book-mode capture, PAGE-BLOCK-FLAG
//   pageBlock              <- PAGE-BLOCK, HELD-LINE-TABLE
//   printSuppression       <- the print-suppression field, CONTENTS-FROM-FIELD-FLAG, PRINT-MODE-SWITCH
//   captureKind            <- the capture-kind character, CAPTURE-KIND, LINE-MARK-CODE
//   dictionaryState        <- DICTIONARY-STATE, CARD-OUTPUT-STATE
//   dictionarySwitch1/2    <- the two dictionary switches, CARD-OUTPUT-OPTION / FIELD-CARD-OPTION
//   applicationTitle       <- APPLICATION-TITLE, DOCUMENT-TITLE
//   indexTitle             <- the index title, SECTION-NAME, CHAPTER-TITLE
//   heading                <- the heading, SECTION-TITLE, CHAPTER-HEADING-LINE
//   endFlag                <- the end flag, END-OF-DOCUMENT-SWITCH, FINAL-PAGE-SWITCH
//   pageParity             <- PAGE-PARITY, BOOK-PRINT-MODE
//   runStamp               <- RUN-STAMP, RUN-DATE-TIME
//   presence               <- PRESENCE-FLAGS, OBJECT-TYPE-PRESENT
//   section selection      <- SECTION-SELECTION, OBJECT-TYPE-LIST (control-card columns 21-46)
//   systemSelection        <- SYSTEM-SELECTION, SELECTION-CODE
//   trim option            <- TRIM-OPTION, DOCUMENT-STYLE, TRIM-MANUAL-OPTION (column 49)
//   line-kind option       <- LINE-KIND-OPTION, VOCABULARY-OPTION (column 60)
//   overheadNumbers        <- OVERHEAD-NUMBERS, ESTIMATE-TEAM-SIZE .. ESTIMATE-WORK-DAYS
//   extraLine1             <- EXTRA-LINE-1, SELECTION-LIST (15 codes of 5)
// Narrative text printer (narrative_*.cpp):
//   textBlock()            <- text-block routine, FORMAT-NARRATIVE-TEXT, TEXT-BOX-PRINT
//   nextTextLine()         <- GET-NEXT-TEXT-LINE
//   fillPageBottom()       <- FILL-PAGE-BOTTOM, SKIP-LINES (remainingLines <- SKIP-LINE-COUNT)
//   chartOpen              <- the chart-open switch, BOX-OPEN-FLAG
//   chartLeftColumn/Right  <- the chart's two edge columns, BOX-LEFT-COLUMN / BOX-RIGHT-COLUMN
//   printHeaderBlock()     <- PRINT-FOOTNOTES;  suppressSwitch <- PRINT-LINE-CONTROL
//   bookCapture / pageBlock <- PAGE-BLOCK-FLAG / HELD-LINE-TABLE (pageBlock.size() <- HELD-LINE-COUNT)
//   frameTableLine()       <- LAYOUT-TABLE-ROW; frameCharacter, tabCharacter, columnStops,
//                             textWidth <- the border, separator and stops of TABLE-DEFINITION
//                             and LINE-WIDTH; workText / workResult <- the row in and out
//   narrow option          <- NARROW-TEXT-OPTION, SCHEDULE-OPTION (control-card column 11, "H")
//   spacing option         <- SPACING-OPTION (control-card column 50)
//   vocabulary option      <- VOCABULARY-OPTION = LINE-KIND-OPTION (column 60, "V")
//   tocMark / tocRecord    <- CONTENTS-MARKER / CONTENTS-ENTRY (tocTitle, tocSubtitle: its first
//                             and second titles, 50 characters each)
//   lineCounter / pageLength / pageCounter <- PAGE-LINE-COUNT / PAGE-BODY-LIMIT / PAGE-NUMBER
//   chapterPage()          <- PRINT-PAGE-HEADING;  lineAdvance <- LINE-SPACING
//   jljad.objectChanged    <- JLJAD-ANY-CHANGE;  jljad.request <- JLJAD-READ-MODE
// Cross-reference scan of the extended where-used list (xref_*.cpp):
//   systemSelection        <- also DOCUMENT-CODE;  extraLine1 <- also EXTRA-DOCUMENT-CODES
//   objectSelectedFlag     <- OBJECT-SELECTED-FLAG (was the membership test's result)
//   jljaf.key[0]           <- the kind the caller sets for CHECK-OBJECT-SELECTED
//   findNamedReference()   <- OBJECT-LIST-SEARCH (namedPrograms <- the run's object list)
//   readJljab/Jljad/Jljaf  <- OBJECT-CATALOGUE-READ, DESIGN-LINE-READ, JLJAF-READ;
//                             jljad.objectChanged <- DESIGN-LINE-FOUND
//   splitWords(), wordTable <- SPLIT-LINE-INTO-WORDS, TOKEN-TABLE (T10 is the tenth word)
//   nextTableDefinition()  <- NEXT-TABLE-DEFINITION, GET-DD-EXPANSION-LINE, the expansion routine
//   parseDataDefinition()  <- PARSE-DATA-DEFINITION, DECODE-DATA-DEFINITION (record layout's
//                             field-line step); tableDefinitionCount <- also the repeat count
//   remainingText, restText, wordText, nameTable <- the extended-list work fields
//                             (three of 250 and five of 35 characters)
//   referenceRecord col 69 <- USAGE-CODE;  tokenIndex <- TOKEN-INDEX
//   crossReferenceScan()'s loop <- SCAN-NEXT-OBJECT, its return <- SCAN-EXIT;
//   scanObjectLines()'s loop <- SCAN-NEXT-LINE (a statement family ends a line by returning)
// Where-used list, index and their sorts (where_used_list.cpp, index_lines.cpp, xref_sort.cpp):
//   whereUsedListing()     <- where-used listing; it performs sortWhereUsedRecords()
//   indexChapter()         <- INDEX chapter; it performs sortIndexRecords()
//   chapterPage()          <- also PAGE-HEADING;  chapterPreface() <- CHAPTER-PRINT
//   indexTitle / heading   <- CHAPTER-TITLE / CHAPTER-HEADING-LINE
//   prefaceName            <- CHAPTER-TEXT-KEY;  pageStarted <- CHAPTER-STARTED;
//   prefaceKind            <- the catalogue kind CHAPTER-PRINT lists
//   lineCounter / pageLength <- LINE-COUNT / LINES-PER-PAGE;  lineAdvance <- LINE-SPACING;
//   extraSpacing           <- LINE-GROUP, the print-control count;  printLine_ <- PRINT-AREA
//   tocMark / tocTitle / tocSubtitle <- INDEX-MARKER / INDEX-TERM-1 / INDEX-TERM-2
//   printSuppression       <- PRINT-MODE-SWITCH;  controlCard col 49 <- DOCUMENT-STYLE;
//   controlCard col 13     <- WHERE-USED-OPTION;  jljagRecord <- INDEX-RECORD
//   referenceRecord col 69-98, 99-100, 101, 102-106 <- REF-OTHER-OPERAND, REF-OPERATOR,
//                             REF-POSITION, REF-QUALIFIER; 39-45, 46-52 <- REF-DEF-ATTR-1/2
// Edit types, picture text, letters and the run record (edit_types.cpp,
// picture_text.cpp, letters.cpp, run_record.cpp):
//   lookUpEditType()       <- LOOK-UP-EDIT-TYPE;  editTypeResult <- EDIT-TYPE-RESULT, EDIT-TYPE-FOUND
//   buildPictureText()     <- BUILD-PICTURE-TEXT;  squeezeBlanks() <- REMOVE-BLANKS
//   printLetterBlocks()    <- PRINT-LETTER-BLOCKS, the first letter routine (40 characters)
//   printLetterBody()      <- PRINT-LETTER of the letter printing, the second letter routine
//                             (printLetter() is the front matter's PRINT-LETTER, which performs both)
//   keepLinesTogether()    <- PAGE-BLOCK-STEP;  suppressSwitch "H" <- the new-page request
//   layoutPrefix           <- the prefix field of RECORD-LAYOUT-LINE
//   layoutComment / layoutStarMark / layoutYzMark <- LAYOUT-COMMENT / -STAR-MARK / -YZ-MARK
//   reportLevel            <- the report's level the field-line step keeps for the sample
//   substitutionValue / textLine <- MACRO-FILL-SOURCE / the line as FILL-TEXT-LINE takes them
//   writeRunRecord()       <- WRITE-RUN-RECORD, STATISTICS chapter (control-card column 53,
//                             STATISTICS-OPTION, ACTION-HISTORY-OPTION)
//   writeCapturedLine()    <- WRITE-CAPTURED-LINE, the capture routine
//   writeStatistics()      <- the JLJAS paragraph, statistics writer;  jljas.request <- its function
//   recordsReadTotal       <- the count of catalogue and selection records read
//   writtenCount           <- the report file's record count
// Data definition report, field cards and data-name registration (data_definition.cpp):
//   printDataDefinition()  <- PRINT-DATA-DEFINITION;  writeFieldCards() <- WRITE-FIELD-CARDS
//   definitionLevel / definitionName <- DEF-LEVEL / DEF-NAME
//   definitionAttribute1   <- DD-TYPE-LENGTH (DEF-TYPE, DEF-LENGTH, DEF-DECIMALS)
//   definitionAttribute2   <- DEF-SHORT-NAME, the where-used request's attribute 2
//   pictureText            <- DEF-PICTURE;  parserCarryOver <- DD-REFERENCE-MARK
//   tableDefinitionCount / tableDefinitions <- DD-LINE-COUNT / DD-LINE-TABLE
//   valueClauseCode        <- DEF-VALUE-CODE;  definitionValue <- DEF-VALUE
//   rightJustifyNumber()   <- EDIT-COUNT-FIELD (numberField <- COUNT-FIELD)
//   measureTextLength()    <- MEASURE-PICTURE (text40 / textLength <- PICTURE-WORK / PICTURE-LENGTH)
//   manufacturer           <- COMPUTER-WORD;  databaseMethod <- DATABASE-OPTION
//   xrefShortName          <- SHORT-NAME-OPTION;  dictionarySwitch2 <- FIELD-CARD-OPTION
//   registerDataName()     <- REGISTER-DATA-NAME;  whereUsedPreparation() <- REGISTER-DATA-ELEMENTS
//   dataDefinitionHeading(), whereUsedHeadings(), timeReportHeading() <- the three column headings
//   chapterIndexByCatalogue() <- LIST-SECTION-OBJECTS (kind in the jljad key, as the callers set it)
// Documentation forms (object_narrative.cpp, form_field.cpp, field_values.cpp,
// time_entries.cpp, time_report.cpp):
//   printNarrative()       <- PRINT-NARRATIVE, the description routine
//   printFormField()       <- PRINT-FORM-FIELD, the form-field routine
//   formFieldCaption       <- FORM-FIELD-CAPTION, FIELD-LABEL
//   formFieldPrompt        <- FORM-FIELD-PROMPT, FIELD-HINT
//   formSubheading         <- FORM-SUBHEADING, GROUP-HEADING
//   formSpacingSwitch      <- FORM-SPACING-SWITCH, the group state
//   fieldXrefSwitch        <- FIELD-XREF-SWITCH, SHOW-TITLES
//   fieldContentsSwitch    <- FIELD-CONTENTS-SWITCH, INDEX-VALUES
//   printSuppression       <- also CONTENTS-FROM-FIELD-FLAG
//   jljahRecord 1-55       <- TIME-RECORD;  jljahGroupKey <- PREVIOUS-TIME-KEY
//   installation           <- INSTALLATION-NAME
// Reference, glossary and notes chapters (reference_chapters.cpp):
//   notesBox()             <- the notes-box paragraph, notes-field routine
//   textBlock()            <- TEXT-BOX-PRINT; fillMode <- the text mode;
//   chartLeftColumn/Right  <- the box columns (the box layout is not held apart)
//
// The three parameters are those the run-state store keeps, whose first area
// the store gives 25 characters; this program takes it as 32 and never
// looks at it, so only areas 2 and 3 are checked for their widths.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/text.h"

namespace vrx::document {

// A fixed-width text field of working storage, blank-padded.
template <std::size_t N>
struct Text {
  std::array<char, N> c;
  Text() { c.fill(kBlank); }
  Text(std::string_view s) { set(s); }  // NOLINT: a MOVE of a literal
  Text& operator=(std::string_view s) {
    set(s);
    return *this;
  }
  void set(std::string_view s) { moveText(c, s); }
  void clear() { c.fill(kBlank); }
  std::string_view view() const { return {c.data(), N}; }
  std::string str() const { return std::string(c.data(), N); }
  bool is(std::string_view s) const { return equalsPadded(view(), s); }
  bool blank() const { return isBlank(view()); }
  // 1-based columns, as the layouts give them.
  char col(std::size_t n) const { return c[n - 1]; }
  void setCol(std::size_t n, char ch) { c[n - 1] = ch; }
  std::string_view cols(std::size_t from, std::size_t to) const {
    return view().substr(from - 1, to - from + 1);
  }
  // Put `s` at column `from`, cut at the end of the field.
  void put(std::size_t from, std::string_view s) {
    for (std::size_t i = 0; i < s.size() && from - 1 + i < N; ++i) c[from - 1 + i] = s[i];
  }
  // Blank-padded MOVE into columns from..to.
  void putField(std::size_t from, std::size_t to, std::string_view s) {
    for (std::size_t i = 0; from - 1 + i < to && from - 1 + i < N; ++i)
      c[from - 1 + i] = i < s.size() ? s[i] : kBlank;
  }
  static constexpr std::size_t size() { return N; }
};

// Key of the design records (characters 2-15): kind, name, code, sequence.
inline constexpr std::size_t kKeyLength = 14;
inline constexpr std::size_t kDesignRecordLength = 84;

// Control block of a design file (JLJAB, JLJAD, JLJAF, JLJAT, JLJBR, JLJRO).
struct DesignFileBlock {
  std::string name;  // "JLJAB"
  std::string status = "  ";
  char openSwitch = '0';  // "1" while open
  char request = ' ';     // "1" start, "N" next, "C" close; JLJBR also "D", "W"
  char notFound = ' ';
  int openCount = 0;
  long readCount = 0;
  std::string key;     // FILE-KEY, the key length of the file
  std::string record;  // the last record read
  // reader results
  char objectChanged = ' ';
  char kindEnded = ' ';
  char codeChanged = ' ';
  std::string endStatus = "  ";

  // The record's text (after its key) and key parts.
  std::string_view text() const { return std::string_view(record).substr(1 + kKeyLength); }
  char kind() const { return record[1]; }
  std::string_view objectName() const { return std::string_view(record).substr(2, 8); }
  std::string_view code() const { return std::string_view(record).substr(10, 2); }
  // Set the requested key: kind, name, code and a zero sequence.
  void setKey(char kind, std::string_view objectName, std::string_view code);
  char keyKind() const { return key[0]; }
  std::string_view keyName() const { return std::string_view(key).substr(1, 8); }
  std::string_view keyCode() const { return std::string_view(key).substr(9, 2); }
};

// A line held in a page block: the first 201 characters of the print
// line, or the contents marker and the 200-character contents entry.
struct HeldLine {
  Text<201> text;
  bool contents = false;
};
inline constexpr std::size_t kHeldLines = 80;

// Control block of a line-sequential work file or writer-only file.
struct WorkFileBlock {
  std::string name;       // "JLJAM"
  char openSwitch = '0';  // "1" while open
  char openMode = ' ';    // "I" input, "O" output
  char request = ' ';     // "C" close
  std::string status = "  ";
  long count = 0;  // records read or written since the open
};

struct DocumentStorage {
  // --- parameters and names ---
  std::string nameDesign;   // JLJAB, JLJAD and JLJAF (entry 6)
  std::string nameJljat;    // entry 40
  std::string nameJljas;    // entry 24
  std::string nameJljbr;    // entry 8
  std::string nameJljro;    // entry 10
  std::string nameControl;  // entry 35
  std::string nameManual;   // MANUAL-FILE-NAME
  std::string nameMessage;  // derived from entry 24
  std::string workFolder;   // the run's own folder for the fixed-name work files

  // --- control card and options ---
  Text<80> controlCard;
  Text<80> keptCard;
  Text<80> optionCard;
  Text<5> systemSelection;
  char bookFlag = ' ';
  char pageParity = '9';
  char billingFlag = ' ';
  Text<21> runStamp;

  Text<30> hostComputer{"IBM3081."};
  Text<30> targetComputer{"IBM3081."};
  Text<30> countryLanguage{"ENGLISH"};
  Text<30> manufacturer{"IBM."};
  Text<30> programLanguage{"ANS COBOL."};
  Text<30> operatingSystem{"OS."};
  Text<30> databaseMethod{"DL1."};
  Text<40> author{"NEB PRODUCT DEVELOPMENT."};
  Text<30> installation{"NEB."};
  Text<4> diskType{"3340"};
  Text<4> tapeType{"2400"};
  Text<4> printerType{"1403"};
  Text<30> textEditor{"TSO."};
  Text<1> commentaryLevel{"0"};
  Text<2> indentation{"04"};
  Text<2> alignment{"00"};
  Text<6> tpMonitor{"CICS. "};
  Text<10> pageSeparators;
  Text<1> xrefShortName{"N"};
  Text<3> pageLengthOption{"056"};
  Text<5> headerTextName{"XA075"};
  Text<1> displayControl{"N"};
  char tocMark = '=';
  Text<8> x3Control{"N"};
  Text<1> yOption{"N"};
  Text<72> dictionaryControl;
  Text<20> dictionaryName{"TARVO"};
  char dictionarySwitch1 = ' ';
  char dictionarySwitch2 = ' ';
  Text<60> compilerOptionLine1{" CBL LIB,NOSEQ,NOXREF,BUF=8192,NOCLIST,NOSYM"};
  Text<60> compilerOptionLine2{" CBL CICS (NOSEQ,DEBUG,XREF,NOLIST,NUM)"};
  Text<30> abendSection;
  Text<22> optionLine{"OPTION PRINT=CRITICAL "};
  Text<128> abendArea{"ABEND"};  // ABEND-ROUTINE (1-8) and ABEND-USING-1..4 (9, 39, 69, 99)
  Text<10> specialField6;
  Text<75> extraLine1;
  Text<75> extraLine2;

  int headerLineCount = 0;  // 2 digits
  int pageLength = 0;       // 3 digits

  // --- page and print state ---
  Text<202> printLine_;
  int lineAdvance = 1;         // 2 digits
  int extraSpacing = 0;        // packed, 1 digit
  char formFeedSwitch = ' ';   // "F"
  char overprintSwitch = ' ';  // "X"
  char suppressSwitch = ' ';   // "N" drop, "H" header block and new page
  int physicalLineCount = 0;   // 5 digits
  int sheetLimit = 77;         // packed, 3 digits
  int lineCounter = 0;         // 3 digits
  int pageCounter = 0;         // 4 digits
  std::array<Text<10>, 5> headingFields;
  std::array<Text<10>, 5> previousHeadings;
  Text<7> levelChangeMarks;
  Text<50> tocTitle;
  Text<50> tocSubtitle;
  Text<50> tocThirdTitle;  // the contents entry's third title
  Text<200> tocRecord;
  std::vector<Text<66>> shortContents;  // at most 9 entries
  std::vector<HeldLine> pageBlock;      // at most kHeldLines
  char bookCapture = ' ';
  char printSuppression = ' ';
  char captureKind = ' ';
  char chartOpen = ' ';
  int chartLeftColumn = 0;
  int chartRightColumn = 0;
  char dictionaryState = ' ';  // "X" block asked for, "Y" block open
  long dscCount = 0;
  long pageEjectCount = 0;
  long writtenCount = 0;      // records written to JLKAB
  bool printStarted = false;  // the PRINT-LINE routine's first call was made
  int remainingLines = 0;     // FILL-PAGE-BOTTOM
  char manualOpen = '0';

  // chapter-page routine (page heading)
  Text<30> applicationTitle;
  Text<50> indexTitle;
  Text<50> heading;
  char endFlag = ' ';
  char continuationSwitch = ' ';
  char codePrintoutSwitch = ' ';
  char enrichedSyntaxSwitch = '0';

  // text-block routine margins
  int defaultLeftMargin = 3;
  int defaultRightMargin = 66;

  // --- narrative text printer ---
  char narrativeTableSwitch = ' ';  // "E" JLJAT text, "X" the table, else JLJAD
  std::array<Text<66>, 30> narrativeTable;
  int narrativeTableIndex = 0;
  int narrativeTableCount = 0;
  Text<2> narrativeEndFlag;
  std::string narrativeKey;  // the JLJAT key of the text being read
  long narrativeReads = 0;   // its records read so far
  char textSkipFlag = ' ';
  Text<2> dotCommand;
  Text<2> fillMode;  // ".J" ".F" ".V" ".B" ".R" ".T"; spaces before the first text ends
  char pairState = '1';
  Text<79> pairLeftLine;
  Text<66> sideTextLine;
  Text<250> outputLine;
  Text<250> chartLine;
  Text<250> justifiedLine;
  int lineWidth = 64;
  int inPos = 0, outPos = 0, wordLength = 0;
  int wordStartIn = 0, wordStartOut = 0, lineWordCount = 0, lineSlack = 0;
  int leftMargin = 3;
  int rightMargin = 66;
  Text<66> marginCommandImage;
  Text<66> lastMarginCommand;
  std::array<Text<66>, 5> levelMarginCommand;
  Text<66> levelMarginWork;
  std::array<int, 5> outlineNumber{};
  Text<250> tableRowLine;
  int lastTextColumn = 0;
  int rightAlignColumn = 0;
  int underlineFrom = 0, underlineTo = 0;
  Text<40> vocabularyWord;
  int vocabularyWordLength = 0;
  Text<12> bannerText;

  // --- hand-over fields of the routines built later ---
  Text<8> prefaceName;       // chapter-preface routine: stored text name
  char prefaceKind = ' ';    // its design kind
  char pageStarted = ' ';    // its page-started switch
  char objectsSwitch = ' ';  // its objects switch

  // --- front matter ---
  std::array<char, 28> presence{};  // "C".."Z", "1", "3": "X" when present
  Text<2> overheadCode;
  Text<5> overheadField3;
  Text<10> overheadField4;
  Text<30> overheadField5;
  Text<2> overheadField6;
  Text<10> overheadNumbers;
  long recordsReadTotal = 0;  // packed records-read total of JLJAB and JLJAF

  // --- named-program table ---
  std::array<Text<5>, 100> namedPrograms;
  int namedCount = 0;
  Text<64> namedR2Text;

  // --- data-definition line ---
  Text<7> recordType;
  Text<80> dataDefinitionLine;

  // --- where-used and field routines ---
  Text<201> referenceRecord;  // 1-135 filed to JLJAM, 136-201 the statement text kept
  Text<5> numberField;
  Text<40> text40;
  int textLength = 0;

  // --- cross-reference scan (xref_*.cpp) ---
  char objectSelectedFlag = ' ';  // "X": the object belongs to the document
  char noSectionYet = 'Y';
  char hasFreeFormLines = '0';
  Text<30> currentContext;  // these five carry over from object to object
  Text<3> paragraphKind;
  Text<72> macroFillSource;
  char lineKindLetter = ' ';
  char dfldContinuation = '0';
  int tokenIndex = 0;  // TOKEN-INDEX: the wordTable entry, 1-based
  // statement families
  Text<31> operandWork;  // the token under scan without its 32nd character
  char sourceSeen = '0';  // "1" once a MOVE or arithmetic line handed over an operand
  // name extraction
  Text<250> usagePhrase;
  Text<30> lastNameForIt;
  Text<250> remainingText, restText, wordText;
  int splitPosition = 0;
  char splitDelimiter = ' ';
  Text<5> nameQualifier;
  std::array<Text<35>, 5> nameTable;  // name (30) and unit prefix (5)
  int extractedNameCount = 0;         // names stored: at most the table's five
  Text<35> lastExtractedName;         // the phrase's last name, also past entry 5
  char namesFoundFlag = ' ';
  // what the data-definition parser leaves
  Text<2> definitionLevel;
  Text<30> definitionName;
  Text<7> definitionAttribute1, definitionAttribute2;
  Text<2> definitionClause;
  Text<30> pictureText;  // the first 17 characters are the where-used picture
  char parserCarryOver = ' ';
  int tableDefinitionCount = 0;  // 3 digits: definitions held in tableDefinitions
  std::vector<Text<66>> tableDefinitions;
  int tableDefinitionIndex = 0;
  int tableDefinitionSequence = 0;

  // --- where-used list, index and their sorts ---
  int nameCount = 0;  // 4 digits: names listed
  Text<30> lastCountedName, lastPrintedName, lastObjectId;
  Text<6> savedUseLen;
  Text<7> savedShortName;
  char whereUsedStarted = ' ';  // "X" once the first where-used record was handled
  Text<150> lastIndexTerms;     // the three terms of the last index entry
  char lastIndexLetter = ' ';
  int leaderStart = 0;
  Text<65> indexLine;
  Text<13> jljahGroupKey;  // the JLJAH printer's previous key
  int sortReturn = 0;      // SORT-RETURN of the last sort: 0, or 16 when it failed

  // --- text utilities ---
  Text<250> workText;
  Text<250> workResult;
  std::array<Text<32>, 10> wordTable;
  int wordPosition = 0;
  Text<72> substitutionValue;
  Text<72> textLine;
  char frameCharacter = '|';
  char tabCharacter = ' ';
  std::array<Text<2>, 20> columnStops;
  int textWidth = 0;
  Text<8> currentObjectName;                  // "GNAME"
  std::array<Text<60>, 3> requestAreaFields;  // "MISC1".."MISC3" sources

  // --- messages and end of run ---
  Text<80> messageLine;
  char messageFileOpen = ' ';
  long messageCount = 0;
  int16_t returnCode = 0;

  // --- design and work files ---
  DesignFileBlock jljab, jljad, jljaf, jljat, jljbr, jljro;
  char jljadPushBack = ' ';
  WorkFileBlock jljam{"JLJAM"}, jljah{"JLJAH"}, jljag{"JLJAG"}, jljcl{"JLJCL"}, jljas{"JLJAS"};
  Text<135> jljamRecord;
  Text<60> jljahRecord;
  Text<200> jljagRecord;
  // JLJAS-RECORD: the run record and the captured lines share it, each
  // setting only its own positions
  Text<84> jljasRecord{std::string(8, ' ') + std::string(17, '0') + std::string(21, ' ') + std::string(29, '0')};
  char controlOpen = '0';

  // --- edit types, picture text, letters and the run record ---
  Text<49> editTypeEntry;  // in: the name in 1-8; out: the row found, or spaces
  Text<2> editTypeResult;  // spaces, or "NF"
  Text<7> dataType;        // the picture text's type letter and six blanks
  Text<3> integerDigits;
  Text<2> decimalDigits;
  Text<5> layoutPrefix;  // the record-layout line's five-character prefix
  char lastCaptureKind = ' ';
  int captureSequence = 0;  // 6 digits

  // --- data definition report (data_definition.cpp) ---
  // The decoded statement beside the parser's fields above (definitionLevel,
  // definitionName, definitionAttribute1 = type, length and decimals,
  // definitionAttribute2 = short name, pictureText, parserCarryOver).
  Text<66> statementText;
  char definitionMark = ' ';
  char redefinesFlag = ' ';
  Text<5> definitionOccurs;
  Text<20> occursRange;
  Text<30> dependingOn;
  Text<66> definitionValue;
  char valueKind = ' ';  // "H", "D", "U" for VH, VD, VU
  Text<2> valueClauseCode;
  Text<6> programTpMonitor;  // the documented program's monitor word
  // per object (the caller resets them before an object's first statement)
  int ddLineNumber = 0;  // 4 digits
  char db2ColumnFlag = ' ';
  char linePrintedFlag = ' ';
  struct OccursSlot {
    Text<2> level;
    int factor = 0;  // 5 digits
  };
  std::array<OccursSlot, 3> occursSlots;
  struct LevelEntry {
    Text<2> level;
    Text<30> name;
    int position = 0;  // 5 digits
  };
  std::array<LevelEntry, 10> levelTable;
  int levelCount = 0;
  int fieldStart = 0, fieldEnd = 0;  // 5 digits each
  int ddNumber = 0;                  // 3 digits
  char ddNumberDot = ' ';
  int fieldLength = 0;    // 3 digits
  int fieldDecimals = 0;  // 2 digits
  int fieldSize = 0;      // 5 digits
  Text<9> usageText;
  Text<78> ddPrintLine;
  // the definition-card images, each keeping what was last moved into it
  Text<80> fieldCardImage, formatCardImage, cobolCardImage;
  // the where-used request of registerDataName(); its second attribute is
  // definitionAttribute2
  Text<8> whereUsedObject;
  Text<30> whereUsedName;
  Text<2> whereUsedUsage{"DE"};
  Text<9> whereUsedAttribute1;

  // --- documentation forms (object_narrative.cpp, form_field.cpp,
  // field_values.cpp, time_entries.cpp, time_report.cpp) ---
  Text<57> narrativeReference;
  Text<80> narrativeCardImage;  // the DBDF card; columns 21-51 the object's title
  Text<24> formFieldCaption;
  Text<50> formFieldDefault;
  Text<50> formFieldPrompt;
  Text<24> formSubheading;
  char formSpacingSwitch = '1';  // "2" inside a sub-headed group
  char fieldXrefSwitch = ' ';
  char fieldContentsSwitch = ' ';
  char skipBlankLinesSwitch = ' ';
  Text<60> formFieldFirstText;
  Text<66> fieldValue;
  Text<90> fieldLine;
  Text<7> elementType;
  Text<3> elementIntegers;
  Text<2> elementDecimals;
  Text<50> objectTitle;
  char timeHeadingDone = '0';
  int siteTaskHours = 0;  // 4 digits
  // the time reporting summary (jljahGroupKey is PREVIOUS-TIME-KEY)
  std::array<int, 3> taskHours{}, monthHours{};  // 5 digits each
  Text<85> timeTaskLine;
  Text<52> timeMonthLine;
  Text<85> timeHoursLine;
  // the definition forms (definition_forms.cpp, file_definition.cpp,
  // program_closing.cpp, screen_samples.cpp, data_dictionary.cpp,
  // task_list.cpp)
  char formKind = ' ';
  bool formOutside = false;  // the object checks found it outside the manual
  Text<8> formObject;
  Text<50> formTitle;
  Text<31> definitionDescription;  // the first 31 characters of the title
  Text<50> prefaceSubtitle;        // the chapter preface's subtitle
  // book mode (book_contents.cpp): the chapter counter (4 digits) and the
  // chapter's name and short title kept for the page heading
  int chapterNumber = 0;
  Text<8> bookChapterName;
  Text<30> bookChapterTitle;
  int sampleWidth = 0;             // 4 digits
  char screenReport = ' ';
  char tpStyleSwitch = ' ';
  Text<12> programUserName;  // the program's USERS NAME, for its job control
  Text<8> programLoadName;
  Text<4> transactionCode;
  Text<8> chartObjectName;  // the flow chart's program
  Text<12> chartUserName;
  Text<6> accessMethod;
  Text<10> chapterWord;
  Text<10> keptMedia;
  Text<6> keptRecordFormat, keptRecordSize, keptRecordsPerBlock, keptBlockSize;
  Text<10> keptLabel, keptPackName, keptExtend;
  Text<60> keptExternalName;
  Text<30> keptKey;
  char derivationHeading = ' ';
  char codeSearchSwitch = ' ';
  char subGroupSwitch = ' ';
  char enrichedMarkSwitch = ' ', nativeMarkSwitch = ' ';
  Text<21> editAttributeText;
  Text<25> videoAttributeText;
  // the code printout (code_printout.cpp): its line (type 1, kind 2-3,
  // code 9-74, number 75-79, keyword 83-91, operand 92-125), its banner
  // flags and the first, second and last words of an enriched line
  Text<125> codePrintLine{std::string(74, ' ') + "00000"};
  char enrichBannerDone = ' ', nativeBannerDone = ' ';
  std::array<Text<32>, 3> statementWords;
  // the program flow chart (flow_chart.cpp): the canvas, the placing
  // fields of placeChartText() (chartLine is the text), the PSB name, the
  // side counts and the page rows of the print-out
  static constexpr int kChartRows = 250, kChartColumns = 132;
  std::vector<Text<kChartColumns>> chartCanvas = std::vector<Text<kChartColumns>>(kChartRows);
  int chartTextLength = 0;  // 3 digits
  int chartRow = 0, chartColumn = 0;  // 3 digits with a sign
  char chartDirection = ' ';
  Text<8> chartPsbName;
  int leftFileCount = 0, rightFileCount = 0;  // 3 digits
  int chartPageRows = 0, chartPageMargin = 0;
  // a file entry of the chart (flow_chart_files.cpp): the usage record's
  // data and the description shown, kept from one entry to the next
  Text<59> fileUsage;
  Text<5> fdName, fdLocalName, fdLrecl, fdBlock;
  Text<40> fdDescription;
  Text<6> fdDevice, fdAccess;
  Text<30> fdUserName;
  Text<4> fdRecfm;
  Text<15> fdVolume;
  int entryColumn = 0;
  bool chartFileFound = false;
  char jljafKindForUserName = ' ';  // the file's object kind (jljaf key), blank for a sort work file
  Text<12> diskSymbolMiddle{"X        (  "};  // keeps the last disk device written into 4-7

  // the record layout (record_layout.cpp): attribute records are collected
  // while a layout prints ("X"), not in the request area ("X"); the record
  // a collection held back for the next read; the last record read; the
  // data elements by the first 30 characters of their A1 texts; the "/"
  // suffix of a "DD" name and the level it was given at
  char layoutCollecting = ' ';
  char requestAreaMode = ' ';
  DesignFileBlock jljadHeld;
  std::string jljadLastRead;
  bool elementNamesRead = false;
  // a data element's object name by its A1 text (trailing blanks dropped);
  // the first in catalogue order holds a text
  std::unordered_map<std::string, std::string> elementNames;
  std::string nameSuffix, suffixLevel;
  // data elements whose components would stand past level 95, each
  // reported once a run
  std::vector<std::string> deepElementsReported;
  // layout fields no printed line shows: a "* " record's text and the
  // value marks ("E*" for a value "E*", "D*" or "C*"; "X" for "Y*" or
  // "Z*"); a report layout's own positions 1-2, the level the lines of an
  // element it refers to take
  Text<64> layoutComment;
  Text<2> layoutStarMark;
  char layoutYzMark = ' ';
  Text<2> reportLevel;

  // the TARVO sample (tarvo_sample.cpp): the layout's width, the line being
  // built and its column, the screen line numbers, the pending line's
  // control and repeat count; the line numbers, control and repeat count
  // carry over from layout to layout
  int chartWidth = 0;  // 4 digits
  int sampleColumn = 0;
  bool samplePlacingStopped = false;
  char sampleLineStarted = ' ', detailGapDone = ' ';
  Text<3> lineControl;
  int occursCount = 1, lineOccurs = 1;
  int nextLineNumber = 0, lineNumber = 0, currentScreenLine = 1;  // 2 digits each
  long headingNameCount = 0;

  // the billing chapter (billing.cpp): KIND-TOTALS, six kinds (reports,
  // screens, inputs, files, databases, programs) of six counters (charged
  // count and units, free count and units, total count and units)
  enum KindCounter { kChargeCount, kChargeUnits, kNoChargeCount, kNoChargeUnits, kTotalCount, kTotalUnits };
  std::array<std::array<long, 6>, 6> kindTotals{};
  long kindUnitsTotal = 0, grandUnitsTotal = 0;
  long estimateLinesOfCode = 0;  // 7 digits
  int billingUnits = 0;          // 5 digits
  std::array<long, 6> recapTotals{};  // the system's six counters, as a kind's

  DocumentStorage();
};

// Return codes of a run: 0 a manual was produced; 4 the run ended early on
// a message (no control card, missing overhead, letter not found ...);
// 8 a design file could not be opened; 12 the parameters were refused.
inline constexpr int16_t kRcEndedOnMessage = 4;
inline constexpr int16_t kRcOpenError = 8;
inline constexpr int16_t kRcRefused = 12;

}  // namespace vrx::document
