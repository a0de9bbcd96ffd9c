// VKIO: the I/O program. Every generator program reads the design work
// files and the control cards, puts generated lines and uses the name,
// token, display and print services through it. A caller puts a function
// string into FUNCTION-CODE and calls VKIO with the twelve common records;
// VKIO runs the one request named and leaves its results in the records.
// Its files, their positions and its one-time switches live here from the
// first call to the end of the run.
//
// The requests are member functions defined in files named for what they
// do (design files, line writer, get-next, put-line, name services ...).
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "platform/files/files.h"
#include "platform/loader/gen_program.h"
#include "services/design_skim.h"
#include "services/direct_call.h"

namespace vrx {

class VKIO final : public GenProgram, public DesignRecordSkim {
 public:
  VKIO();
  bool hasCloseEntry() const override { return true; }
  // The second entry point: close every open file in the order of the file
  // list and return VKIO's return code.
  int16_t closeEntry() override;
  // The walk of a look-only pass over JLJAB or JLJAD (services/design_skim.h).
  int16_t skim(Params params, DesignFile file, Look look, void* context) override;

 protected:
  void run() override;

 private:
  // Thrown by abort() inside a request; caught in run(): the abort ends the
  // call of VKIO, never the request's caller.
  struct AbortRequest {};

  inline void fileSetUp();
  inline void perCallSetUp();
  void namesFromPaths();  // before every open of a file named by a path field
  inline void runSetUp();

  // --- the requests, in the order of the dispatch table ---
  void getJlgad();     // GJLGAD
  void getJlgat();     // GJLGAT
  void putJlgaz();     // PJLGAZ
  void getJlgab();     // GJLGAB
  void gtName();       // GTNAME
  void getJlgux();     // GJLGUX
  void getJlgar();     // GJLGAR
  void putJlgas();     // PJLGAS
  void presws();       // PRESWS
  void g5x();          // G5X
  void g9x();          // G9X
  void readJljab();    // RJLJAB
  void readJljad();    // RJLJAD
  void readJljar();    // RJLJAR
  void readJljat();    // RJLJAT
  void readJljx4();    // RJLJX4
  void jljcx4();       // JLJCX4
  void jljx4o();       // JLJX4O
  void writeJljas();   // WJLJAS
  void writeJljaz();   // WJLJAZ
  void readJllxx();    // RJLLXX
  void x1disp();       // X1DISP
  void getJlgxr();     // GJLGXR
  void gename();       // GENAME
  void gtoken();       // GTOKEN
  void gqual();        // GQUAL
  void readJljxr();    // RJLJXR
  void readJljex();    // RJLJEX

  void unknownRequest();

  // Message printing and abort.
  void printMessage(std::string_view text);  // MESSAGE-LINE := text, then X1DISP
  [[noreturn]] void abort();

  // --- one-time switches and the run's copy of SOURCE-PATH ---
  bool fileSetUpDone_ = false;
  bool runSetUpDone_ = false;
  std::string sourcePathCopy_ = std::string(88, ' ');

  // --- file names: input names 64 characters (a 60-character path and 4
  // blanks), output names 88 ---
  std::string nameJllxx_, nameJljab_, nameJljar_, nameJljxr_, nameJljex_, nameJljas_,
      namePrint_, nameJljx4_, nameJljat_, nameJljux_;

  // --- the files, in the order of the file list (the close entry closes
  // them in this order) ---
  files::File controlCards_{files::Org::LineSequential, 80};
  files::File jljab_{files::Org::Indexed, 84, {1, 14}};
  files::File jljad_{files::Org::Indexed, 84, {1, 14}};
  files::File jljx4_{files::Org::Indexed, 86, {1, 16}};
  files::File jljar_{files::Org::Indexed, 90, {1, 37}};
  files::File jljat_{files::Org::Indexed, 84, {1, 14}};
  files::File jljxr_{files::Org::Indexed, 71, {0, 71}};
  files::File jljex_{files::Org::Indexed, 3606, {0, 3}};
  files::File jljux_{files::Org::Indexed, 131, {1, 50}};
  files::File source_{files::Org::LineSequential, 80};
  files::File secondOutput_{files::Org::LineSequential, 80};
  files::File jljcx4Out_{files::Org::LineSequential, 80};
  files::File jljx4oOut_{files::Org::LineSequential, 80};
  files::File jljas_{files::Org::Indexed, 84, {1, 24}};
  files::File print_{files::Org::LineSequential, 133};

  // --- storage of the design-file requests ---

  // One keyed design file (JLJAB, JLJAD, JLJAR, JLJAT, JLJX4, JLJUX): its
  // file object and name, its control block in the common records, and what
  // the open-and-read step does differently for it.
  enum class AfterRead : uint8_t { None, Language, Trace, XpTests };
  enum class ExactMatch : uint8_t {
    OwnerRule,  // exact key unless the owner is "AAAAA" + 3 blanks or blank
    Always,     // JLJAR: the key must be found exactly
    Never,      // JLJUX: the next record at or after the key
  };
  struct KeyedFile {
    files::File VKIO::*file;
    std::string VKIO::*name;
    Field readCount, openCount, status, openSw, startSw, key, record;
    std::optional<Field> result;   // JLJAR has none: STATUS carries it
    std::optional<Field> foundSw;  // JLJX4-FOUND-SW
    // Set to "NF" / "X" when the open fails, so that a get request of the
    // file never reads "found" after an aborted open.
    std::optional<Field> getResult, getFoundSw;
    std::string_view openError;  // first line printed on an open failure
    bool acceptBlankOpenStatus;  // "  " accepted besides "00"
    bool abortOnOpenFailure;
    bool countOnPositioning;     // READ-COUNT + 1 after every positioning read
    ExactMatch exactMatch;
    std::array<AfterRead, 3> afterRead;
    constexpr bool has(AfterRead step) const {
      return afterRead[0] == step || afterRead[1] == step || afterRead[2] == step;
    }
    bool traceOnDebug3;          // else the trace is on "DEBUG4 " only
    bool setsClosedFileCount;    // CLOSED-FILE-COUNT at the close at end of file
  };
  static const KeyedFile kJljab, kJljad, kJljar, kJljat, kJljx4, kJljux;

  // The name stores JLJEX and JLJXR: their start key is taken from VKIO's own
  // record buffer (the record last read, or the record a caller put there).
  struct NameStoreFile {
    files::File VKIO::*file;
    std::string VKIO::*name;
    std::string VKIO::*buffer;
    Field readCount, openCount, startSw, status, openSw, end, record;
    std::size_t keyLength;  // the key is at record offset 0
    files::OpenMode mode;
    std::string_view openError;
    bool countReads;  // READ-COUNT + 1 after every record read (JLJXR)
  };
  static const NameStoreFile kJljex, kJljxr;

  // The open-and-read step of a keyed file: opens it on first use (an open
  // failure prints two lines and, but for JLJX4, aborts), positions it at
  // KEY when START-SW is "1", closes it on "C", else reads the next record.
  // The R... requests, GJLGUX and the get-next requests run it.
  void accessKeyedFile(const KeyedFile& f);
  std::string& recordBuffer(std::size_t length);
  inline files::Status readRecordInto(files::File& file, const Field& area);
  files::Status readThroughBuffer(files::File& file, const Field& area);
  std::string readBuffer_;
  std::string pathArea_;  // the path fields as the names were last made from them
  // The language word as last tested, and what the tests gave.
  std::array<char, 15> languageSeen_{};
  bool languageTested_ = false;
  bool commaLanguage_ = false, swedish_ = false;
  // The same for JLJEX and JLJXR (RJLJEX, RJLJXR and their get steps).
  void accessNameStore(const NameStoreFile& f);

  void openKeyedFile(const KeyedFile& f);
  inline void positionKeyedFile(const KeyedFile& f);
  inline void setKeyNotFound(bool notFound);
  inline void readOnKeyedFile(const KeyedFile& f);
  inline void afterReadSteps(const KeyedFile& f, bool positioning, bool recordRead);
  void afterReadStepsInTurn(const KeyedFile& f, bool convert);
  inline bool languageMayConvert();
  void testLanguageWord();
  bool commaConversion(const KeyedFile& f, bool positioning);
  void convertTexts(const KeyedFile& f);
  void reportOpenFailure(std::string_view openError, files::Status status);
  void openPrintFile();

  // The name-store record buffers, low values until the first read.
  std::string jljexBuffer_ = std::string(3606, '\0');
  std::string jljxrBuffer_ = std::string(71, '\0');
  // "X" while the records read continue a COMPUTE statement (decimal-comma
  // conversion), kept for the whole run.
  char computeContinuationSw_ = ' ';
  // Set by the trace-line step once the generated PROCEDURE DIVISION header
  // has passed; JLJX4 is then no longer reopened.
  bool x4ProcedureHeaderSeen_ = false;
  // The print file is created by the first open of the run and extended by
  // every later one, so lines already printed are never lost.
  bool printOpenedOnce_ = false;

  // --- storage of the line writer, get-next, kind-positioning, JLJAS and
  // working-storage copy requests ---

  // The line writer: writes columns 1-80 of JLGAZ-LINE to the generated
  // source (opening it on first use, closing it on JLGAZ-CLOSE-SW "C"),
  // hands the line to the working-storage copy step and to VRXLC, counts it.
  // Every request that emits a generated line runs it (line_writer.cpp).
  // A caller that knows the line blank from position `textEnd` (0-based)
  // on says so: the file write looks for the text's end from there. The
  // escape test looks no further than `escapeEnd` (0: the caller knows the
  // line holds no escape).
  void writeLine(std::size_t escapeEnd = 132, std::size_t textEnd = 132);
  // --- the line writer's common line (line_writer.cpp) ---
  // Every step of the line writer in turn, for a line that needs more than
  // the write and the count.
  [[gnu::noinline]] void writeLineInSteps(std::size_t escapeEnd, std::size_t textEnd);
  inline bool lineNeedsOnlyTheWrite(const char* gen, const char* names, std::size_t escapeEnd) const;
  inline bool levelStepIdle(const char* line) const;
  // --- end of the line writer's common line ---
  bool levelAdjustmentsApply();  // the section switches of the line writer
  void adjustLevels();
  void removeSentencePeriods();
  // Columns 1-80 of a line, blank from `textEnd` on, to the generated source.
  void writeSourceLine(std::string_view columns1to80, std::size_t textEnd = 80);
  // Steps of the put-line work the line writer and GJLGUX call:
  void traceLine();        // the trace-line step, output mode "G"
  void targetWordsStep();  // the target-word step of GJLGUX
  // Get-next steps without a function string of their own (get_next.cpp).
  void getJljex();   // the JLJEX get of the name services
  void getJljx4();   // the JLJX4 get of the trace steps
  void writeJljxr(); // the JLJXR write of the name services and the WS copy step
  bool uxRecordForOtherTarget();  // the target rule of GJLGUX
  // The get step of JLJAB, JLJAD, JLJAT and JLJX4: blank the outcome, run
  // the access step, map the status; returns false when no record of the
  // key was found.
  inline bool getDesignRecord(const KeyedFile& f, const Field& foundSw);
  void getNextDesignRecord(const KeyedFile& f, const Field& foundSw);
  // The skim (get_next.cpp): the walk asked for by skim(), run by the next
  // run() in place of a request; its records handed out in place while
  // readOnInPlace says a request would do no more than hand them out.
  struct SkimAsked {
    DesignFile file;
    Look look;
    void* context;
  };
  std::optional<SkimAsked> skimAsked_;
  struct SkimWalk;
  void skimDesignFile(const SkimAsked& asked);
  inline bool readOnInPlace(const KeyedFile& f);
  void settleSkim(SkimWalk& walk);
  // A GJLGAB or GJLGAD read-on that hands out the next record in place.
  inline bool readOnInPlaceStep(const KeyedFile& f, const Field& foundSw);
  // The record area, status, result, found switch and read counter as n
  // read-on requests ending at `last` leave them.
  struct ReadOnFields {
    char *area, *status, *result, *found, *readCount;
  };
  static inline void storeReadOns(const ReadOnFields& to, const char* last, char lastFoundSw, std::size_t n);
  static inline void addReads(char* readCount, std::size_t n);
  // A GJLGAB or GJLGAD positioning that finds the record of its key in place.
  bool positionInPlaceStep(const KeyedFile& f, const Field& foundSw);
  inline bool noKeyRecord(const Field& record) const;
  inline bool designKeyMatches(const Field& key, const Field& record, std::size_t length) const;
  static inline bool keyBytesMatch(const char* key, const char* record, std::size_t length);
  void mapStatus(const Field& status, const Field& result) const;
  static inline void mapStatusBytes(char* status, char* result);
  void jljasStep();  // WJLJAS and PJLGAS
  void positionAtKind(const Field& key, const Field& startSw);  // G5X and G9X
  // The working-storage copy step (ws_copy.cpp).
  void wsCopyStep();
  void wsLevelSearch(std::size_t p);
  void wsValueSearch(std::size_t p);
  void wsValueStart(std::size_t p);
  void wsValueCharacters(std::size_t p);
  void wsRecordSetUp(std::size_t p);
  void wsRecordLine(const Field& line);
  void wsValueTooLong();
  void wsValueCarry();
  void wsValueEnd();
  char wsScan(std::size_t p) const;

  // Output file names (88 characters; the source copy taken at the first
  // call is their base). The JLJCX4 and JLJX4O names are built here in
  // output mode "G" for the put-line work.
  std::string nameSource_, nameSecondOutput_, nameJljcx4_, nameJljx4o_;
  // The output mode the names were last made for (made again on a change,
  // or when the source copy may have changed); while none are made, no
  // mode a line can have.
  void nameOutputs(char mode);
  bool namesMade_ = false;
  char namesMode_ = '\0';
  // Section switches of the level adjustments: "N" at load, "Y" once the
  // level-01 line of the Z record, the LINKAGE SECTION header and the
  // PROCEDURE DIVISION header have passed.
  char zRecordSw_ = 'N', linkageSw_ = 'N', procedureSw_ = 'N';
  std::string groupName_ = std::string(5, ' ');  // current level-01 group
  // Working-storage copy step: the line being read, its level number and
  // the level-01 line's name.
  std::string wsLineCopy_ = std::string(72, ' ');
  std::string wsLevelNumber_ = "  ";
  std::string wsValueCarried_;  // "ALL " when the word ended its line and the literal is on the next
  std::string level01Name_ = std::string(31, ' ');
  // "X" each time GJLGAB ends without a record; the trace-line step tests
  // and clears it.
  char x4JljabEndSw_ = ' ';

  // --- storage of the put-line request, name services and trace outputs ---

  // Put-line request (put_line.cpp) and its steps.
  void chooseFoldColumns(char area, char fixedIndent);
  // Folds TEMPLATE-LINE, whose text ends at `end` (and may hold a template
  // escape when `escapes`); returns where the text left in it ends.
  std::size_t foldTemplateLine(std::size_t end, bool escapes);
  // FOLD-LINE on the text in foldBuffer_, which ends at `end` (the count of
  // characters up to its last that is not blank): writes its leading part
  // as a line of its own when it passes BREAK-COLUMN and sets `end` to where
  // the rest ends. Returns false when nothing was folded (the text fits or
  // has no blank to fold at). `escapes`: the text may hold a template
  // escape (the line writer must look).
  // `headInTemplate`: the written part is left in TEMPLATE-LINE at the
  // indent column as well (the name-reference step looks there); the
  // request's own fold, which puts the rest there at the end, leaves it out.
  bool foldOnce(std::size_t& end, bool escapes = true, bool headInTemplate = true) {
    return foldOnceIn(foldBuffer_.data(), end, escapes, headInTemplate);
  }
  // The same on the text in `buf` (132 characters): the request's own fold
  // works in TEMPLATE-LINE.
  bool foldOnceIn(char* buf, std::size_t& end, bool escapes, bool headInTemplate);
  bool itSubscriptStep();  // true while "Q-IT-Q-SUB" placeholders remain
  // False when the line is left with no "@" at all.
  bool nameClassSlotStep();
  void nameReferenceExpansion();
  std::size_t expandReference(std::string_view input, std::size_t& in, std::size_t out);
  std::size_t appendToBuffer(std::size_t out, std::string_view text);
  std::size_t foldBufferAt(std::size_t out);
  std::size_t referenceLineBreak(std::size_t at);
  bool familyWordStep();  // true when a prefix it wrote may hold an escape
  void placeText(std::size_t textEnd, bool escapes);
  void recordContentsEntry();
  // `textEnd`: the text is blank from there on (all of it by default);
  // `escapes`: it may hold a template escape.
  void putNumberedLine(std::string_view text126, std::size_t textEnd = 126, bool escapes = true);
  void placeNumberedHead(const char* head, std::size_t length);
  void toApostrophes(char* text, std::size_t len) const;

  char quoteCharacter_ = '"';
  std::size_t breakColumn_ = 59, indentColumn_ = 6;  // 1-based positions
  bool commentFold_ = false;
  // The template filler, called for most lines put.
  void fillOperand() { returnCode_ = vkrk5_(lk()); }
  void fillOperands() { returnCode_ = vkrk5a_(lk()); }
  DirectCall vkrk5_{"VKRK5"}, vkrk5a_{"VKRK5A"};
  std::array<char, 132> foldBuffer_{};  // also the name-reference expansion buffer

  // Name, token and qualifier services (name_services.cpp).
  void locateEntry(std::string_view reference);
  void nextEntry();
  void prefixSubstitution();
  bool xrLookup(char type, std::string_view key, std::string_view& found);
  void xrRecord(std::string_view shortName, std::string_view longName);
  void warnSharedShortName(std::string_view name);
  std::string_view entryName() const { return {workEntry_.data() + 6, 30}; }
  char entryType() const { return workEntry_[5]; }

  std::array<char, 3> currentStoreKey_{'0', '0', '0'};
  unsigned entryIndex_ = 0;
  std::array<char, 36> workEntry_{};  // the entry last taken, name substituted
  std::array<char, 5> keptOwner_{};

  // Trace outputs and the X4 trace (x4_trace.cpp).
  void writeTraceOutput(bool x4o);
  void x4oPrefixStep();
  void writeX4Line(std::string_view text64, std::string_view mark);
  void startReadOn(bool afterElseIf);
  void x4LookupStep();
  void x4LineStep();
  void x4xReadOnStep();
  void x4ReadOnStep();
  void sectionLineStep();
  void sectionMatchStep();
  void x4CopyStep();
  void linkageBannerStep();

  bool x4ReadOnSw_ = false;
  bool lineWrittenSw_ = false;
  std::string pendingX4Text_ = std::string(66, ' ');
  std::string x4SectionLine_ = std::string(80, ' ');

};

// Every call of VKIO blanks SPEED-TABLE-SW.
inline void VKIO::perCallSetUp() { lk().set(SPEED_TABLE_SW, ' '); }

// Whether LANGUAGE-WORD names a comma language or Swedish; the word is
// tested again only when it changed (its 15 characters compared as two
// overlapping words of eight).
inline bool VKIO::languageMayConvert() {
  static_assert(std::tuple_size_v<decltype(languageSeen_)> == LANGUAGE_WORD.len && LANGUAGE_WORD.len == 15);
  const char* word = lk().bytes(LANGUAGE_WORD).data();
  std::uint64_t head, tail, seenHead, seenTail;
  std::memcpy(&head, word, 8);
  std::memcpy(&tail, word + 7, 8);
  std::memcpy(&seenHead, languageSeen_.data(), 8);
  std::memcpy(&seenTail, languageSeen_.data() + 7, 8);
  if (!languageTested_ || head != seenHead || tail != seenTail) testLanguageWord();
  return commaLanguage_ || swedish_;
}

// A read-on request with START-SW "N" of an open file with nothing to do
// after its read (no language converts, no trace): it only hands out the
// next record, moves it into the area and counts it.
inline bool VKIO::readOnInPlace(const KeyedFile& f) {
  files::File& file = this->*f.file;
  return lk().ch(f.openSw) == '1' && file.isOpen() && lk().ch(DEBUG_WORD) != 'D' &&
         lk().bytes(f.record).size() == file.recordLength() && !(f.has(AfterRead::Language) && languageMayConvert());
}

// The binary read counter's big-endian bytes stepped by n, wrapping as the
// field would.
inline void VKIO::addReads(char* readCount, std::size_t n) {
  std::uint32_t count;
  std::memcpy(&count, readCount, 4);
  count = __builtin_bswap32(__builtin_bswap32(count) + static_cast<std::uint32_t>(n));
  std::memcpy(readCount, &count, 4);
}

// Key positions 1..length against record positions 2..length+1; the
// lengths the get requests ask for, 11 and 14, as two overlapping words of
// eight.
inline bool VKIO::designKeyMatches(const Field& key, const Field& record, std::size_t length) const {
  const std::string_view k = lk().text(key), rec = lk().text(record);
  if ((length == 11 || length == 14) && k.size() >= length && rec.size() > length)
    return keyBytesMatch(k.data(), rec.data(), length);
  return k.substr(0, length) == rec.substr(1, length);
}

// The same on bytes: `length` (8 to 16) key bytes against the record's from
// its second byte on, as two overlapping words of eight.
inline bool VKIO::keyBytesMatch(const char* key, const char* record, std::size_t length) {
  std::uint64_t a, b, c, d;
  std::memcpy(&a, key, 8);
  std::memcpy(&b, record + 1, 8);
  std::memcpy(&c, key + length - 8, 8);
  std::memcpy(&d, record + 1 + length - 8, 8);
  return a == b && c == d;
}

}  // namespace vrx
