// VRXAC entry, parameters and the order of the manual's chapters.
//
// One call is one manual. The run ends through the end-of-run routine in
// every case; a run that ended on an error message returns a non-zero code
// (see storage.h) so the front end can tell.
#include "document/vrxac.h"

#include <cstdio>
#include <filesystem>

#include "platform/clock/clock.h"
#include "platform/console/console.h"

namespace vrx::document {
namespace fs = std::filesystem;

namespace {

// The table is a 2-character request code and 40 names of 60 characters, 2 + 40 * 60 = 2402 in
// all; takeNames refuses a shorter area.
constexpr std::size_t kNameEntryWidth = 60;
constexpr std::size_t kNameEntries = 40;
constexpr std::size_t kTableWidth = 2 + kNameEntries * kNameEntryWidth;
constexpr std::size_t kManualNameWidth = 88;

// A name field holds a path that ends at its first NUL (or at its width);
// trailing blanks are padding.
std::string pathOf(std::string_view field) {
  // Without a NUL, find returns npos and the minimum is the field's full width.
  field = field.substr(0, std::min(field.find('\0'), field.size()));
  return std::string(trimRight(field));
}

// Entries count from 1: entry 40 starts at offset 2 + 60 * 39 = 2342 and ends with the table.
std::string tableEntry(Area table, int k) {
  return pathOf(view(table).substr(2 + kNameEntryWidth * static_cast<std::size_t>(k - 1), kNameEntryWidth));
}

// Works on the spelling alone, so the file need not exist; "out/./log" and "out/log" come out
// equal.
std::string normalName(const std::string& p) { return fs::path(p).lexically_normal().string(); }

}  // namespace

// Only the part after the last slash counts. For "run/STATS01" that part starts at 4 and has 7
// characters, so index 4 + 7 - 5 = 6 is replaced, giving "run/ST3TS01". Fewer than five characters
// give an empty name, which takeNames refuses.
std::string messageFileName(const std::string& statisticsName) {
  const auto slash = statisticsName.find_last_of('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t n = statisticsName.size() - start;
  if (n < 5) return {};
  std::string out = statisticsName;
  out[start + n - 5] = '3';  // position n - 4 of the file-name part
  return out;
}

// Lays out the 14 key bytes: the kind at 0, the object name at 1 to 8, the code at 9 and 10 and a
// packed sequence number at 11 to 13. Sequence zero (00 00 0C) sorts ahead of sequence one (00 00
// 1C), so the key stands before the numbered records of its kind, name and code.
void DesignFileBlock::setKey(char k, std::string_view objectName, std::string_view c) {
  key.assign(kKeyLength, kBlank);
  key[0] = k;
  moveText(std::span<char>(key.data() + 1, 8), objectName);
  moveText(std::span<char>(key.data() + 9, 2), c);
  // sequence zero, packed with a positive sign
  key[11] = '\0';
  key[12] = '\0';
  key[13] = '\x0c';
}

// Gives every run its starting state, since resetRun assigns a newly constructed DocumentStorage
// over the old one. Keys and records start as blanks at their full length, and the card images
// start from their templates.
DocumentStorage::DocumentStorage() {
  jljab.name = "JLJAB";
  jljad.name = "JLJAD";
  jljaf.name = "JLJAF";
  jljat.name = "JLJAT";
  jljbr.name = "JLJBR";
  jljro.name = "JLJRO";
  for (DesignFileBlock* b : {&jljab, &jljad, &jljaf, &jljat}) {
    b->setKey(' ', "", "");
    b->record.assign(kDesignRecordLength, kBlank);
  }
  jljbr.key.assign(31, kBlank);
  jljbr.record.assign(kDesignRecordLength, kBlank);
  jljro.key.assign(12, kBlank);
  jljro.record.assign(120, kBlank);
  presence.fill(kBlank);
  fieldCardImage = cardTemplate("DBDFFLD").view();
  formatCardImage = cardTemplate("BFA").view();
  cobolCardImage = cardTemplate("CBL").view();
  narrativeCardImage = cardTemplate("DBDF").view();
}

Vrxac::Vrxac() = default;
Vrxac::~Vrxac() { closeAllQuietly(); }

// Takes the file names out of the parameters and opens nothing; on false, enter returns
// kRcRefused. The first parameter only has to be there: its content is not read.
bool Vrxac::takeNames(Params params) {
  if (params.size() < 3 || params[1].size() < kManualNameWidth || params[2].size() < kTableWidth) {
    console::error(
        "VRXAC: the manual file name (88 characters) and the file-name table (2,402 characters) are "
        "required");
    return false;
  }
  const Area table = params[2];
  nameJljat = tableEntry(table, 40);
  nameDesign = tableEntry(table, 6);
  nameJljas = tableEntry(table, 24);
  nameJljbr = tableEntry(table, 8);
  nameJljro = tableEntry(table, 10);
  nameControl = tableEntry(table, 35);
  nameManual = pathOf(view(params[1]).substr(0, kManualNameWidth));
  // The message file's name comes from the statistics file's name; a name
  // that cannot be derived, or that would overwrite another file of the
  // run, is refused before anything is written.
  nameMessage = messageFileName(nameJljas);
  if (nameMessage.empty()) {
    console::error("VRXAC: no message file name can be derived from the statistics file name \"" + nameJljas +
                   "\" (file-name table entry 24 needs a file name of at least 5 characters)");
    return false;
  }
  // Both sides are normalized so that two spellings of one path are caught. An empty name means
  // the table gave no such file and is passed over.
  const std::string msg = normalName(nameMessage);
  for (const std::string* other :
       {&nameDesign, &nameJljat, &nameJljas, &nameJljbr, &nameJljro, &nameControl, &nameManual}) {
    if (!other->empty() && normalName(*other) == msg) {
      console::error(
          "VRXAC: the message file name \"" + nameMessage +
          "\" derived from the statistics file name is the name of another file of the run: " + *other);
      return false;
    }
  }
  return true;
}

// Files are closed first, while the storage still holds the state of the run that opened them. The
// File objects and bound_ are members of Vrxac, not of DocumentStorage, so the assignment leaves
// them alone.
void Vrxac::resetRun() {
  closeAllQuietly();
  static_cast<DocumentStorage&>(*this) = DocumentStorage{};
}

// Runs one manual from start to finish. The storage is reset first, so nothing from an earlier
// call carries over, and names are checked before a file is opened.
int16_t Vrxac::enter(Params params) {
  resetRun();
  if (!takeNames(params)) return kRcRefused;
  // The File objects are built on the first call and reused later. bound_ is set last, so a
  // construction that throws is repeated in full on the next call.
  if (!bound_) {
    using files::File;
    using files::Org;
    const files::KeySpec designKey{1, kKeyLength};
    fJljab_ = std::make_unique<File>(Org::Indexed, kDesignRecordLength, designKey);
    fJljad_ = std::make_unique<File>(Org::Indexed, kDesignRecordLength, designKey);
    fJljaf_ = std::make_unique<File>(Org::Indexed, kDesignRecordLength, designKey);
    fJljat_ = std::make_unique<File>(Org::Indexed, kDesignRecordLength, designKey);
    fJljbr_ = std::make_unique<File>(Org::Indexed, kDesignRecordLength, files::KeySpec{1, 31});
    fJljro_ = std::make_unique<File>(Org::Indexed, 120, files::KeySpec{1, 12});
    fJljam_ = std::make_unique<File>(Org::LineSequential, 135);
    fJljah_ = std::make_unique<File>(Org::LineSequential, 60);
    fJljag_ = std::make_unique<File>(Org::LineSequential, 200);
    fJljcl_ = std::make_unique<File>(Org::LineSequential, 80);
    fJljas_ = std::make_unique<File>(Org::Indexed, kDesignRecordLength, files::KeySpec{1, 24});
    fManual_ = std::make_unique<File>(Org::LineSequential, 203);
    fMessage_ = std::make_unique<File>(Org::LineSequential, 133);
    fControl_ = std::make_unique<File>(Org::LineSequential, 80);
    bound_ = true;
  }
  try {
    versionMessage();
    loadStoredOptions();
    // endRunWith does not return: it runs the end-of-run routine and throws RunEnded, which is why
    // the handler below has nothing left to do.
    if (!readControlCards()) endRunWith(kRcEndedOnMessage);
    countHeaderLines();
    validateOptions();
    documentKindAndSelection();

    const clock::Moment now = clock::now();
    char stamp[32];
    // Month first, with the time run on directly: March 7, 1994 at 14:05:09 gives
    // "03/07/94140509", and the seven characters of card columns 2 to 8 follow.
    std::snprintf(stamp, sizeof stamp, "%02d/%02d/%02d%02d%02d%02d", now.month, now.day, now.year % 100,
                  now.hour, now.minute, now.second);
    runStamp = std::string(stamp) + std::string(controlCard.cols(2, 8));
    billingFlag = controlCard.col(12);

    static constexpr std::string_view kIbmSystems[] = {"DOS.", "OS.",  "MVS.", "VS1.",
                                                       "VM.",  "VSE.", "CMS.", "MFT."};
    for (std::string_view os : kIbmSystems) {
      if (operatingSystem.is(os)) {
        chapterPage();  // the opening page, not counted
        --pageCounter;
        break;
      }
    }
    if (controlCard.col(11) == 'H') defaultRightMargin = 61;
    rightMargin = defaultRightMargin;

    chapterDriver();
    endOfRun();
  } catch (const RunEnded&) {
  }
  return returnCode;
}

int16_t Vrxac::closeEntry() {
  closeAllQuietly();
  return 0;
}

// The return code is stored before endOfRun, and the throw comes after it, so that the routine has
// finished when the callers are unwound.
void Vrxac::endRunWith(int16_t rc) {
  returnCode = rc;
  endOfRun();
  throw RunEnded{};
}

void Vrxac::versionMessage() {
  messageLine.clear();
  messageLine.put(1, "VRXAC NEB/GEN VERSION 2.7");
  messageLine.put(41, "10.18.16");
  messageLine.put(49, "MAY 12, 1993");
  writeMessage();
}

// Reads in two passes: up to the control card, marked "$" in column 1, then the option cards to
// the end of the file. Records with "*" in column 1 are skipped in both. False means a message has
// been written and the file is closed.
bool Vrxac::readControlCards() {
  files::File& f = *fControl_;
  files::checked(nameControl, "OPEN", f.open(nameControl, files::OpenMode::Input));
  controlOpen = '1';
  Text<80> rec;
  for (;;) {
    const files::Status s = files::checked(nameControl, "READ", f.readNext(rec.c));
    if (s.atEnd()) {
      f.close();
      controlOpen = '0';
      message("NO CONTROL CARD");
      return false;
    }
    if (rec.col(1) == '*') continue;
    if (rec.col(1) == '$') break;
    f.close();
    controlOpen = '0';
    message("1ST RECORD NOT CONTROL CARD");
    message(rec.view());
    return false;
  }
  controlCard = rec.view();
  message(controlCard.view());
  // The copy is put back after the last option card, so a change to controlCard made while the
  // option cards are applied does not last.
  keptCard = controlCard;
  for (;;) {
    const files::Status s = files::checked(nameControl, "READ", f.readNext(rec.c));
    if (s.atEnd()) break;
    if (rec.col(1) == '*') continue;
    optionCard = rec.view();
    applyOptionCard();
  }
  controlCard = keptCard;
  f.close();
  controlOpen = '0';
  return true;
}

// Brings the control card into the form that wholeSystem, bookMode, namedProgram and selected
// test, so it must run before the chapter driver.
void Vrxac::documentKindAndSelection() {
  const std::string kind(controlCard.cols(16, 20));
  // The fifth letter moves into pageParity, '0' for BOOKE and '1' for BOOKO, because bookMode
  // compares the field with "BOOK ".
  if (kind == "BOOKE" || kind == "BOOKO") {
    controlCard.putField(16, 20, "BOOK");
    pageParity = kind == "BOOKE" ? '0' : '1';
  }
  // In book mode columns 21 to 25 carry the system selection, not section letters, so they must
  // not be spread by letter below.
  if (bookMode()) {
    systemSelection = controlCard.cols(21, 25);
    return;
  }
  // LETTER is a request word that chapterDriver looks for later; spreading it by letter would
  // destroy it.
  if (equalsPadded(controlCard.cols(21, 46), "LETTER")) return;
  // A value of at most two characters is a system selection: "AB   " moves to systemSelection and
  // the field is blanked, which makes wholeSystem true. A longer one such as "PAY01" stays on the
  // card as a program name, and systemSelection is cleared.
  systemSelection = controlCard.cols(16, 20);
  if (systemSelection.cols(3, 5) == "   ")
    controlCard.putField(16, 20, "");
  else
    systemSelection.clear();
  const std::string selection(controlCard.cols(21, 46));
  if (isBlank(selection)) return;
  // Puts each letter in the column of its place in the alphabet, whatever order it was typed in:
  // "CA" becomes A in column 21 and C in column 23, the rest blank.
  for (int i = 0; i < 26; ++i) {
    const char letter = static_cast<char>('A' + i);
    controlCard.setCol(21 + static_cast<std::size_t>(i),
                       selection.find(letter) != std::string::npos ? letter : kBlank);
  }
}

bool Vrxac::namedProgram() const { return !wholeSystem() && !bookMode(); }

// Relies on the letters standing in their own columns: 'F' is looked for at index 5, column 26. A
// blank selection selects every letter from A to Z.
bool Vrxac::selected(char letter) const {
  if (letter < 'A' || letter > 'Z') return false;
  const auto sel = controlCard.cols(21, 46);
  return isBlank(sel) || sel[static_cast<std::size_t>(letter - 'A')] == letter;
}

namespace {
// Maps C to Z onto 0 to 23 and the kinds '1' and '3' onto 24 and 25. Another kind gives -1, which
// present reports as absent.
int presenceIndex(char kind) {
  if (kind >= 'C' && kind <= 'Z') return kind - 'C';
  if (kind == '1') return 24;
  if (kind == '3') return 25;
  return -1;
}
}  // namespace

bool Vrxac::present(char kind) const {
  const int i = presenceIndex(kind);
  return i >= 0 && presence[static_cast<std::size_t>(i)] == 'X';
}

// The probe goes through jljad and moves its position, so a caller cannot rely on the record it
// had there before.
bool Vrxac::detailExists(char kind) {
  startJljad(kind, "", "");
  return jljad.kindEnded != 'X';
}

// Prints the manual in its fixed order. A missing overhead record or a letter request returns
// early, and book mode takes a shorter path; in each case control goes back to enter, which still
// runs endOfRun.
void Vrxac::chapterDriver() {
  if (bookMode()) bookFlag = 'X';
  setPresenceFlags();

  startJljab('A', "", "");
  if (jljab.kindEnded == 'X') {
    message("MISSING OVERHEAD");
    returnCode = kRcEndedOnMessage;
    return;
  }
  readOverhead();

  if (equalsPadded(controlCard.cols(21, 46), "LETTER")) {
    if (namedProgram()) {
      printLetter();
    } else {
      message("LETTER NOT SELECTED");
      returnCode = kRcEndedOnMessage;
    }
    return;
  }

  if (namedProgram()) buildNamedProgramTable();

  startJljab('C', "", "A1");
  // Checks the record actually in hand, since the read at the key may deliver another one; one
  // further read is tried before the front matter is given up.
  auto coverRecord = [&] { return jljab.endStatus == "  " && jljab.kind() == 'C' && jljab.code() == "A1"; };
  bool cover = coverRecord();
  if (!cover) {
    jljab.request = 'N';
    readJljab();
    cover = coverRecord();
  }
  if (cover) printFrontMatter();

  // Book mode passes whatever columns 21 to 46 hold, because part of them is its system selection
  // there.
  const bool sectionBlank = isBlank(controlCard.cols(21, 46));
  if ((wholeSystem() || bookMode()) && (sectionBlank || selected('D') || bookMode()) && detailExists('D'))
    introductionChapter();

  if (bookMode()) {
    bookContents();
    appendixIndex();
    indexChapter();
    // Set before the last chapterPage call, so that the call finds the end of the manual already
    // marked.
    endFlag = 'X';
    chapterPage();
    return;
  }

  if (controlCard.col(58) == '1' && selected('B')) macrosChapter();
  if (wholeSystem() && selected('E')) {
    startJljab('E', "", "");
    systemFlowCharts();
  }
  // Programs (M) are left out of this loop because their chapter comes after the where-used list.
  for (char kind : {'F', 'G', 'I', 'K', 'L'})
    if (present(kind) && selected(kind)) objectChapter(kind);
  // Runs whether or not a list is wanted; column 13 decides only about the printed chapter, '1'
  // for the standard and '2' for the extended list.
  whereUsedPreparation();
  if (controlCard.col(13) == '1' || controlCard.col(13) == '2') whereUsedChapter();
  if (present('M') && selected('M')) objectChapter('M');
  if (controlCard.col(47) != 'M' && present('O') && selected('O')) processingRulesChapter();
  if (present('P') && selected('P')) operatorInstructionsChapter();
  if (present('Q') && selected('Q')) keyinInstructionsChapter();
  if (wholeSystem() && present('R') && selected('R')) jobControlChapter();
  // A glossary without a detail record is still printed when column 51 is '1'.
  if (wholeSystem() && present('T') && selected('T') && (detailExists('T') || controlCard.col(51) == '1'))
    glossaryChapter();
  if (wholeSystem() && present('U') && selected('U') && detailExists('U')) referencesChapter();
  if (wholeSystem() && present('V') && selected('V') && detailExists('V')) notesChapter();
  billingChapter();
  if (wholeSystem() && present('S') && selected('S')) appendicesChapter();
  if (wholeSystem() && present('W') && selected('W')) taskListChapter();
  if (wholeSystem() && present('Z') && selected('Z')) dataDictionaryChapter();
  if (wholeSystem() && present('X') && selected('X')) maintenanceLogChapter();
  if (wholeSystem() && present('Y') && selected('Y')) miscellaneousChapter();
  if (wholeSystem()) statusReportChapter();
  indexChapter();
  if (controlCard.col(53) == '1') writeRunRecord();
  // the time reporting summary, when a task recorded time
  if (jljah.openSwitch == '1' && jljah.openMode == 'O') sortJljahRecords();
  endFlag = 'X';
  chapterPage();
}

namespace {
// One row of fixed texts per object kind. The preface names are padded to eight characters, and
// word is the contents entry's title.
struct ObjectChapter {
  char kind;
  std::string_view indexTitle, heading, preface, word;
};
constexpr ObjectChapter kObjectChapters[] = {
    {'F', "REPORTS INDEX", "SECTION I.   - REPORTS INDEX", "RPORT   ", "REPORTS"},
    {'G', "SCREENS INDEX", "SECTION II.  - SCREENS INDEX", "SCREN   ", "SCREENS"},
    {'I', "INPUT INDEX", "SECTION III.  - INPUT INDEX", "INPUT   ", "INPUTS"},
    {'K', "FILES INDEX", "SECTION IV.   - FILES INDEX", "FILES   ", "FILES"},
    {'L', "DATABASE INDEX", "SECTION V.   - DATABASE INDEX", "DBASE   ", "DATABASE"},
    {'M', "PROGRAMS INDEX", "SECTION VII.  - PROGRAMS INDEX", "PROGM   ", "PROGRAMS"},
};
}  // namespace

// Prints the chapter head, the optional preface and the index, then one form per "A1" record of
// the kind. A kind without a row in the table prints nothing.
void Vrxac::objectChapter(char kind) {
  const ObjectChapter* ch = nullptr;
  for (const auto& c : kObjectChapters)
    if (c.kind == kind) ch = &c;
  if (!ch) return;
  setTitles(ch->indexTitle, ch->heading);
  chapterPage();
  printTocMark(ch->word, "INDEX");
  // A character comparison, so a blank column passes as well as '0' to '3'.
  if (controlCard.col(49) < '4') {
    prefaceName = ch->preface;
    chapterPreface();
  }
  jljad.setKey(kind, "", "");
  chapterIndexByEntries();

  startJljab(kind, "", "");
  // Other record codes of an object are passed over, so each "A1" record leads to one form. G, K
  // and L have no case of their own and share fileForm.
  while (jljab.kindEnded != 'X') {
    if (jljab.code() == "A1") {
      switch (kind) {
        case 'F':
          reportForm();
          break;
        case 'I':
          inputForm();
          break;
        case 'M':
          programForm();
          break;
        default:
          fileForm();
          break;
      }
    }
    jljab.request = 'N';
    readJljab();
  }
}

// Titles and preface name are set first because chapterPage and chapterPreface are called right
// after them.
void Vrxac::whereUsedChapter() {
  const bool extended = controlCard.col(13) == '2';
  if (extended) {
    setTitles("EXTENDED WHERE-USED", ". EXTENDED WHERE-USED");
    prefaceName = "HOW     ";
  } else {
    setTitles("WHERE-USED LIST", ". WHERE-USED LIST");
    prefaceName = "WHERE   ";
  }
  chapterPage();
  chapterPreface();
  // The scan's text areas and name table are emptied first, so that words left by earlier chapters
  // do not enter the cross-reference. The scan has to finish before the listing is printed.
  if (extended) {
    remainingText.clear();
    restText.clear();
    wordText.clear();
    for (auto& e : nameTable) e.clear();
    crossReferenceScan();
  }
  whereUsedHeadings();
  whereUsedListing();
}

VRX_PROGRAM(VRXAC, Vrxac);

}  // namespace vrx::document
