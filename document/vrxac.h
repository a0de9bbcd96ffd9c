// VRXAC: the documentation generator.
//
// Entered by name by the front end with three areas: the run-state area (32
// characters, not used), the manual print file's name (88) and the
// file-name table (a 2-character request code and 40 names of 60). It reads
// the design files itself, prints the system manual to the manual file and
// writes its progress and error messages to the message file. The second
// entry point closes every file still open.
//
// The chapters and routines that later work builds are the virtual members
// under "built later": each is empty here, and a test may put a recording
// routine in its place by deriving from Vrxac.
#pragma once

#include <memory>
#include <string>

#include "document/storage.h"
#include "platform/files/files.h"
#include "platform/loader/program.h"

namespace vrx::document {

// Thrown inside the program only, to leave the routines after the
// end-of-run routine has run; caught by the entry.
struct RunEnded {};

class Vrxac : public Program, public DocumentStorage {
 public:
  Vrxac();
  ~Vrxac() override;
  int16_t enter(Params params) override;
  bool hasCloseEntry() const override { return true; }
  int16_t closeEntry() override;

  // --- entry and chapter order ---
  bool takeNames(Params params);
  void versionMessage();
  void resetRun();
  bool readControlCards();
  void documentKindAndSelection();
  void chapterDriver();
  void objectChapter(char kind);
  void whereUsedChapter();
  bool selected(char letter) const;
  bool wholeSystem() const { return controlCard.cols(16, 20) == "     "; }
  bool namedProgram() const;
  bool bookMode() const { return controlCard.cols(16, 20) == "BOOK "; }
  bool present(char kind) const;
  bool detailExists(char kind);
  void endRunWith(int16_t rc);  // end-of-run routine, then leave

  // --- design-file readers and work files ---
  void designAccess(DesignFileBlock& b);
  void readDesign(DesignFileBlock& b);
  void readJljab() { readDesign(jljab); }
  void readJljad();
  void readJljaf() { readDesign(jljaf); }
  void readJljat() { readDesign(jljat); }
  void readJljro();
  // Ask the reader for the first record at the key, then for the next ones.
  void startJljab(char kind, std::string_view name, std::string_view code);
  void startJljad(char kind, std::string_view name, std::string_view code);
  void startJljat(char kind, std::string_view name, std::string_view code);
  void readWorkInput(WorkFileBlock& w);
  void writeWorkOutput(WorkFileBlock& w);
  void closeWork(WorkFileBlock& w);
  void writeJljcl();
  void writeStatistics();
  void writeJljclLine();
  void buildNamedProgramTable();
  int findNamedReference();
  void fetchObjectTitle();

  // --- print line and page layout ---
  void printLine();
  void printText(std::string_view text, int advance = 1);
  void printTocMark(std::string_view title, std::string_view subtitle);
  void newPage();
  void printHeaderBlock();
  void fillPageBottom();
  void sectionParityPage();
  void manualWriter(char request = ' ');
  void chapterPage();
  void setTitles(std::string_view title, std::string_view head);

  // --- control card, option cards and options in effect ---
  void applyOptionCard();
  void loadStoredOptions();
  void countHeaderLines();
  void validateOptions();
  void printOptionsInEffect();
  void printOptionRow(std::string_view label, std::string_view value, std::string_view explanation);

  // --- front matter ---
  void setPresenceFlags();
  void readOverhead();
  void printLetter();
  void printFrontMatter();
  void printShortContents();
  void printDetailedContents();

  // --- where-used entries and field routines ---
  void addWhereUsedEntry();
  void rightJustifyNumber();
  void measureTextLength();

  // --- text utilities ---
  void squeezeBlanks();
  void squeezeQuotes();
  void splitWords();
  void fillTextLine();
  void frameTableLine();

  // --- narrative text printer ---
  // Prints the text of the jljad key (or, by narrativeTableSwitch, the
  // JLJAT text of the jljat key or narrativeTable) between the margins.
  // Virtual so that tests can record the texts a chapter hands it.
  virtual void textBlock();
  void justifyOutputLine();
  void nextTextLine();
  void printPendingLine();
  void checkConditionalText();
  void printTextLine();
  void printRightAlignedLine();
  void printCentredLine();
  void measureTextExtent();
  void underlineLastLine();
  void applyMarginCommand();
  void addGutterMarks();
  void pageCommand();
  void endPageBlock();
  void keepLinesTogether(int lines);
  void pageBreakWithBlankPage();
  void spacingCommand();
  void printRule();
  void boxCommand();
  void printTableRow();
  void enterVocabularyWord();
  void contentsFromText();
  void printBlockLetters();
  void skipLines(int lines);
  void holdLine(bool contents);
  void printOutputLine();
  int textSpacing() const;
  bool narrowManual() const { return controlCard.col(11) == 'H'; }
  bool vocabularyWanted() const { return controlCard.col(60) == 'V'; }
  // The current narrative line: characters 16-81 of the JLJAD record.
  std::string_view narrativeLine() const { return std::string_view(jljad.record).substr(15, 66); }

  // --- cross-reference scan of the extended where-used list ---
  // Virtual so that chapter tests can record them.
  virtual void checkObjectSelected();
  virtual void crossReferenceScan();
  void scanObjectLines();
  void applyContextRules(bool oldFormat);
  void fillMacroName();
  void extractDataNames();
  void splitNextWord();
  void recordUsage();
  void definitionOrCodedLine();
  void statementLine(std::string_view line);
  void conditionLine(std::string_view line);
  void fileNameTable();
  void recordTableDefinitions();
  void nextTableDefinition();
  void freeFormLine();
  void buildStatementText();
  void removeLiterals();
  void closeUpTokens();
  void dataAccessVerbs();
  // the statement families of the chain that follows the data-access verbs
  // (bindFamily() is its entry); each hands a line it does not take to the next
  bool operandName(bool subscriptForm);  // true when the subscript form applied
  void recordToken(int n, char usage);   // Tn whole, as the phrase
  void subscriptTest();                  // a "(" token at tokenIndex is recorded as used
  void recordOperand(char usage);        // the phrase with the usage, then the next token
  bool operandsEnd() const;              // tokenIndex past T10 or on a blank token
  void freeFamily();
  void setFamily();
  void acceptFamily();
  void returnFamily();
  void keyFamily();
  void arithmeticFamily();
  void keepFamily();
  void computeFamily();
  void percentFamily();
  void classConditionFamily();
  void conditionFamily();
  void conditionOperandLoop();
  void receivingFamily();
  void loopConditionFamily();
  void attributeFamily();
  void examineFamily();
  void forFamily();
  void figurativeMoveFamily();
  void moveFamily();
  void relationalContinuation();
  const Text<32>& token(int n) const { return wordTable[static_cast<std::size_t>(n - 1)]; }
  // The catalogue header's sequence number, as the where-used entries carry it.
  std::string catalogueSequence() const;

  // --- where-used list, index and the cross-reference sorts ---
  void sortWhereUsedRecords();
  void sortIndexRecords();
  void sortJljahRecords();
  void whereUsedEntry();
  bool whereUsedPageCheck();
  void standardListLine();
  void extendedListLines();
  void indexEntry();
  void indexLeader();
  // a text chapter: its standard text, then the texts of its kind's objects
  void textChapter(std::string_view title, std::string_view head, std::string_view textKey, char kind);
  // the boxed NOTES section of the jljad key's object
  void notesBox();

  // --- edit types, picture text, letters and the run record ---
  void lookUpEditType();
  void buildPictureText();
  // the two letter routines (the caller has put kind "Y" and the letter's
  // name into the jljab key); virtual so chapter tests can record them
  virtual void printLetterBlocks();
  virtual void printLetterBody();
  // one text part of the letter, its lines after `column` blanks; false
  // when the letter has no record of the code
  bool printLetterPart(std::string_view code, std::size_t column);
  void printStandardText();  // the standard text of the jljat key's name
  virtual void writeRunRecord();
  void writeCapturedLine();

  // --- data definition report, field cards, data-name registration ---
  // One decoded statement of an object's data definition as report lines.
  void printDataDefinition();
  void printDefinitionLine();
  void definitionClauseLines(bool group);
  void leaveOccursGroups();
  void enterOccursGroup();
  void elementaryFieldSize();
  void redefinedPosition();
  bool enterLevel();  // false when the level table is full
  void endDefinitionStatement();
  bool tpProgram() const;
  void writeFieldCards();
  void writeCard(Text<80>& image, std::string_view type);
  void registerDataName();
  void dataDefinitionHeading();
  void timeReportHeading();
  void printArea(std::string_view text);  // a line without touching the spacing

  // --- documentation forms: narratives, form fields, time entries ---
  // The object's "NARRATIVE" item: its heading and its B1 text, following a
  // text that only names another object's; the jljad key's kind and name
  // give the object and are put back. With dictionaryState "X" the text is
  // also written as a DBDF ... DBDFEND block of cards. Virtual so that form
  // tests can record it.
  virtual void printNarrative();
  // the "B1" description of the jljab record's object under the first of
  // the kinds F, G, I, K, L, M, R that has one (object_lookup.cpp)
  void printObjectNarrative();
  // One captioned field of a form: the jljad key's object and field kind,
  // the form* fields as the form code set them. Virtual for the same reason.
  virtual void printFormField();
  void contentsFromField();  // the current JLJAD text as one index entry
  void printFieldLine();     // fieldLine to the print line
  bool contentsMarkerLine() const;
  // value conversions of the form fields
  void elementFieldValue();
  void actionStampValue();
  void db2DatabaseLines(bool first);
  void referencedObjectTitle(bool first);
  // the time fields of a task and the time reporting summary
  bool timeReportingSite() const;
  bool siteTask(std::string_view name) const;
  void timeReportingHeadline();
  void timeEntryCapture();
  void taskTimeTotal();
  void monthTimeTotal();
  void monthTimeHeading();

  // --- the definition forms of the object chapters ---
  // The form's object is formKind and formObject. The common checks read
  // its title record (formTitle) and apply the member list and the
  // selection; false when the object is not documented.
  bool formObjectChecks(bool& titleFound);
  // One field: caption, record code, fill-in hint, and the index-values
  // and show-titles switches ("X").
  void formField(std::string_view caption, std::string_view code, std::string_view hint = {},
                 char indexValues = ' ', char showTitles = ' ');
  void formGroup(std::string_view heading);  // the next printed field opens the group
  void endFormGroup();
  void formIndexEntry(std::string_view t1, std::string_view t2 = {}, std::string_view t3 = {});
  void formPageHead(std::string_view indexTitle, std::string_view formName);
  void formNotesAndHistory();
  void tableEntryLine(std::string_view label, std::string_view value, int advance = 1);
  void developerSample();
  void sampleRulers(int width);
  void fileDefinitionPage();
  void fileDefinitionFields();
  void spaceEstimate();
  void cicsTableEntries();
  void databaseFields();
  void fileGroups();
  void programClosingEntries();
  void internalSorts();
  void screenSample();
  void describeElement(Text<79>& line, std::string_view element);
  void screenCodeLines();
  void restOfScreenCode();
  bool syntaxMarker(std::string_view text, char& which) const;
  void requestArea();
  void dataElementPage();
  // sections VIII to XI (rule_chapters.cpp): the chapter of an object kind
  // ("O", "P", "Q", "R") and the page of its object in formObject
  void ruleChapter(char kind);
  void ruleObjectPage(char kind);
  bool recordCodesShown() const;  // document styles 0, 2, 4 and 6
  void discussionHeading();
  // the job control generated for the job in formObject
  virtual void generatedJobControl();
  // (job_control.cpp) one JCL line printed and written to JLJCL; the first
  // record of a program (kind "M") of the code, in jljaf; a program's step;
  // the DD statements of one file reference of a program (A2-D2 text)
  void jclLine(std::string_view text);
  bool programRecord(std::string_view program, std::string_view code);
  void jobStep(const std::string& program, const std::vector<std::string>& stepLibs);
  void fileDdStatements(const std::string& reference, bool report);
  // appendices (appendices.cpp): the page of the appendix in formObject
  void appendixPage();
  // book mode (book_contents.cpp): the contents lines of one kind ("3"
  // chapters, "S" appendices)
  void bookContentsList(char kind);
  // the macros chapter (macros_chapter.cpp): JLJRO from its first record,
  // and whether the header record in hand is documented in this manual
  void readJljroFromStart();
  bool macroDocumented();
  void taskPage(bool selectedTask);
  // routines of later work the forms call (empty here)
  virtual void programFlowChart();  // the flow chart of chartObjectName
  virtual void codePrintout();      // the design code of the form's object
  virtual void tarvoSample();       // the generator's own sample of the form's object
  virtual void recordLayout();      // the record layout that ends a file page

  // --- code printout (code_printout.cpp): the form's object's code lines ---
  void codeColumnHeader(bool enriched);
  void codeContentsEntry(std::string_view subtitle);
  void codePageCheck();
  void printCodeLine();  // codePrintLine as the print line
  void codeDividingLine();
  bool printBanner(char which, bool typeAndKind);
  std::string codeLineNumber() const;  // the jljad record's line number, five digits
  bool tpMonitorLines() const;         // the program's monitor numbers its "10" lines
  bool codeDataDefinition();           // true when the expansion was printed instead
  void printDdExpansion();
  void nativeStatementLine();
  void enrichedStatementLine();
  void splitStatementWords();

  // --- program flow chart (flow_chart.cpp) ---
  void placeChartText();  // chartLine onto the canvas, as the chart fields give it
  void setChartPageRows();
  // the program's files of the jljad key's usage kind ("HX": the one sort
  // work file of the record in hand) around the box; built later
  virtual void drawFileEntries();
  bool chartFileAttribute(std::string_view code);  // the file's record of the code, in jljaf
  void describeChartFile(std::string_view usageKind);  // fileUsage -> the fd* fields
  void drawChartFileEntry(std::string_view kind);
  // the device symbol of the entry at chartRow, chartColumn
  virtual void drawFileSymbol();

  // --- record layout and the layout-text decoder (record_layout.cpp) ---
  void decodeLayoutText();   // the jljad text -> the layout fields
  void setValueMarks();      // the value text -> layoutStarMark, layoutYzMark
  void collectAttributes();  // the item's attribute records that follow it
  void reportDeepElement(std::string_view name);  // one message a run per element
  void expandDataElement();  // a "DD" reference -> the line in place, or tableDefinitions
  const std::string* findDataElement(std::string_view name);  // the element object of a 30-character name
  std::vector<std::string> elementRecords(std::string_view element, std::string_view code);
  void elementaryLine(Text<66>& line, std::string_view element);
  void recordLayoutHeading();
  void startLayoutState();  // the data definition report's per-object state, for a layout or request area
  void layoutLines(char kind, std::string_view object);

  // --- the TARVO sample (tarvo_sample.cpp) ---
  void buildSampleLines();
  void sampleItem(bool digitsLevel);  // an item of the pending sample line
  void sampleField();                 // a "B " item: picture, edit mask or type sample
  void printSampleLine();
  void placeSampleText(std::string_view text);
  void placeSampleTrimmed(std::string_view text);
  void placeSampleRun(char c, int count);

  // --- billing chapter (billing.cpp) ---
  void getChargeUnits();  // the jljad record's X1 text -> billingUnits
  // one kind block (entry 0-5 of kindTotals); false when it is not listed
  bool billingKindBlock(char kind, std::size_t entry, std::string_view headingText);
  void billingObject(std::size_t entry);  // the A1 record in jljab, when it has an X1
  void billingTotalLine(std::string_view label, long count);
  void billingRecap();
  void systemSummary();

  // --- status report and miscellaneous information (status_report.cpp) ---
  // the jljab record is an "A1" record of an object in the document
  bool catalogueItemCounts();
  // the page of formObject (title formTitle): "WORD (   NAME    )", its
  // heading and its four contents entries under contentsWord
  void itemPageHead(std::string_view titleWord, std::string_view contentsWord);

  // --- messages and end of job ---
  void writeMessage();
  void message(std::string_view text);
  void endOfRun();
  void closeAllQuietly();
  void keepCardFile();

  // --- built later: chapters and routines of later work (empty here) ---
  virtual void chapterPreface();
  virtual void chapterIndexByEntries();
  virtual void chapterIndexByCatalogue();
  virtual void introductionChapter();
  virtual void macrosChapter();
  virtual void systemFlowCharts();
  virtual void reportForm();
  virtual void inputForm();
  virtual void fileForm();
  virtual void programForm();
  virtual void whereUsedPreparation();
  virtual void whereUsedHeadings();
  virtual void whereUsedListing();
  virtual void processingRulesChapter();
  virtual void operatorInstructionsChapter();
  virtual void keyinInstructionsChapter();
  virtual void jobControlChapter();
  virtual void glossaryChapter();
  virtual void referencesChapter();
  virtual void notesChapter();
  virtual void billingChapter();
  virtual void appendicesChapter();
  virtual void taskListChapter();
  virtual void dataDictionaryChapter();
  virtual void maintenanceLogChapter();
  virtual void miscellaneousChapter();
  virtual void statusReportChapter();
  virtual void indexChapter();
  virtual void bookContents();
  virtual void appendixIndex();
  // routines of the cross-reference scan that later work builds
  virtual void parseDataDefinition();
  virtual void dataAccessStatement();
  virtual void bindFamily();
  virtual void keepRecordWord();
  virtual void recordDfldOperands();
  // prints the listing line or lines of one sorted JLJAH record
  virtual void jljahListingEntry();
  // prints one parsed data definition as a record-layout line
  virtual void recordLayoutLine();

 protected:
  files::File& fileOf(const DesignFileBlock& b);
  files::File& fileOf(const WorkFileBlock& w);
  std::string workPath(std::string_view name) const;
  void makeWorkFolder();
  void removeWorkFolder();

  bool bound_ = false;
  std::unique_ptr<files::File> fJljab_, fJljad_, fJljaf_, fJljat_, fJljbr_, fJljro_;
  std::unique_ptr<files::File> fJljam_, fJljah_, fJljag_, fJljcl_, fJljas_;
  std::unique_ptr<files::File> fManual_, fMessage_, fControl_;
};

// The name of the definition-card file the run leaves beside the manual.
inline constexpr std::string_view kCardFileName = "JLJCL.CRD";

// The message file's name for a statistics file name: the character four
// places before the end of the file-name part becomes "3". Empty when the
// file-name part is too short to hold it.
std::string messageFileName(const std::string& statisticsName);

// The template of a definition card type ("DSC", "DBDF" ...) with its fixed
// columns; callers fill the other columns into dataDefinitionLine and set
// recordType before writeJljclLine().
Text<80> cardTemplate(std::string_view type);

}  // namespace vrx::document
