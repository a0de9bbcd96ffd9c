// The design work files: the open-and-read requests RJLJAB, RJLJAD, RJLJAR,
// RJLJAT, RJLJX4, RJLJEX, RJLJXR, the JLJUX access of GJLGUX, and the
// control cards (RJLLXX). Each keyed file opens on its first request,
// positions by key or reads on, closes at its end and reports every outcome
// in its control block; the get-next requests read on through the same
// steps.
#include <cstdint>
#include <cstring>
#include <string>

#include "common/records.h"
#include "platform/console/console.h"
#include "services/decimal_comma.h"
#include "services/vkio.h"

namespace vrx {

namespace {

constexpr std::string_view kFound = "00000000000";
constexpr std::string_view kNotFound = "00000000001";


// Counters of the control blocks are 4- and 2-byte integers; they wrap as
// the binary fields would: the big-endian bytes are stepped in place, the
// carry running to the left.
inline void addOne(const GenLinkage& lk, const Field& counter) {
  if (counter.enc == Enc::Binary) {
    const Area bytes = lk.bytes(counter);
    for (std::size_t i = bytes.size(); i-- > 0;) {
      auto& byte = reinterpret_cast<unsigned char&>(bytes[i]);
      if (++byte != 0) return;
    }
    return;
  }
  const unsigned long long limit = 1ULL << (8 * counter.len);
  lk.setNum(counter, static_cast<long long>((static_cast<unsigned long long>(lk.num(counter)) + 1) % limit));
}

}  // namespace

// The file table: per-file differences of the open-and-read step.
const VKIO::KeyedFile VKIO::kJljab{
    &VKIO::jljab_, &VKIO::nameJljab_, JLGAB_READ_COUNT, JLGAB_OPEN_COUNT, JLGAB_STATUS,
    JLGAB_OPEN_SW, JLGAB_START_SW, JLGAB_KEY, JLGAB_RECORD, JLGAB_RESULT, std::nullopt,
    JLGAB_RESULT, JLGAB_FOUND_SW, "JLJAB OPEN ERROR", true, true, true, ExactMatch::OwnerRule,
    {AfterRead::Language, AfterRead::Trace, AfterRead::None}, true, true};
const VKIO::KeyedFile VKIO::kJljad{
    &VKIO::jljad_, &VKIO::nameJljab_, JLGAD_READ_COUNT, JLGAD_OPEN_COUNT, JLGAD_STATUS,
    JLGAD_OPEN_SW, JLGAD_START_SW, JLGAD_KEY, JLGAD_RECORD, JLGAD_RESULT, std::nullopt,
    JLGAD_RESULT, JLGAD_FOUND_SW, "JLJAD OPEN ERROR", false, true, true, ExactMatch::OwnerRule,
    {AfterRead::Language, AfterRead::Trace, AfterRead::None}, false, false};
const VKIO::KeyedFile VKIO::kJljar{
    &VKIO::jljar_, &VKIO::nameJljar_, JLGAR_READ_COUNT, JLGAR_OPEN_COUNT, JLGAR_STATUS,
    JLGAR_OPEN_SW, JLGAR_START_SW, JLGAR_KEY, JLGAR_RECORD, std::nullopt, std::nullopt,
    JLGAR_RESULT, std::nullopt, "JLJAR OPEN ERROR - STATUS =", false, true, false,
    ExactMatch::Always, {AfterRead::None, AfterRead::None, AfterRead::None}, false, false};
const VKIO::KeyedFile VKIO::kJljat{
    &VKIO::jljat_, &VKIO::nameJljat_, JLGAT_READ_COUNT, JLGAT_OPEN_COUNT, JLGAT_STATUS,
    JLGAT_OPEN_SW, JLGAT_START_SW, JLGAT_KEY, JLGAT_RECORD, JLGAT_RESULT, std::nullopt,
    JLGAT_RESULT, JLGAT_FOUND_SW, "JLJAT OPEN ERROR", false, true, false, ExactMatch::OwnerRule,
    {AfterRead::Trace, AfterRead::XpTests, AfterRead::Language}, false, false};
const VKIO::KeyedFile VKIO::kJljx4{
    &VKIO::jljx4_, &VKIO::nameJljx4_, JLJX4_READ_COUNT, JLJX4_OPEN_COUNT, JLJX4_STATUS,
    JLJX4_OPEN_SW, JLJX4_START_SW, JLJX4_KEY, JLJX4_RECORD, JLJX4_RESULT, JLJX4_FOUND_SW,
    JLJX4_RESULT, JLJX4_FOUND_SW, "JLJX4 OPEN ERROR", true, false, true, ExactMatch::OwnerRule,
    {AfterRead::None, AfterRead::None, AfterRead::None}, false, false};
const VKIO::KeyedFile VKIO::kJljux{
    &VKIO::jljux_, &VKIO::nameJljux_, JLGUX_READ_COUNT, JLGUX_OPEN_COUNT, JLGUX_STATUS,
    JLGUX_OPEN_SW, JLGUX_START_SW, JLGUX_KEY, JLGUX_RECORD, JLGUX_RESULT, std::nullopt,
    JLGUX_RESULT, JLGUX_FOUND_SW, "JLJUX OPEN ERROR", false, true, true, ExactMatch::Never,
    {AfterRead::None, AfterRead::None, AfterRead::None}, false, true};

const VKIO::NameStoreFile VKIO::kJljex{
    &VKIO::jljex_,    &VKIO::nameJljex_,   &VKIO::jljexBuffer_, JLGEX_READ_COUNT,
    JLGEX_OPEN_COUNT, JLGEX_START_SW,      JLGEX_STATUS,        JLGEX_OPEN_SW,
    JLGEX_END,        JLGEX_RECORD,        3, files::OpenMode::Input, "JLJEX OPEN ERROR",
    false};
const VKIO::NameStoreFile VKIO::kJljxr{
    &VKIO::jljxr_,    &VKIO::nameJljxr_,   &VKIO::jljxrBuffer_, JLGXR_READ_COUNT,
    JLGXR_OPEN_COUNT, JLGXR_START_SW,      JLGXR_STATUS,        JLGXR_OPEN_SW,
    JLGXR_END,        JLGXR_RECORD,        71, files::OpenMode::InputOutput, "JLJXR OPEN ERROR",
    true};

// The buffer a design record is read into: blank, of the file's record
// length, kept from call to call (no allocation per read).
std::string& VKIO::recordBuffer(std::size_t length) {
  readBuffer_.assign(length, ' ');
  return readBuffer_;
}

// The next record of `file` into the record area: straight into the area
// when it is as long as the file's records (a read that fails leaves the
// area untouched, as the file layer copies only a record it read), else
// through the blank buffer and a move, blank-padded or cut.
inline files::Status VKIO::readRecordInto(files::File& file, const Field& area) {
  const Area bytes = lk().bytes(area);
  if (bytes.size() == file.recordLength()) return file.readNext(bytes);
  return readThroughBuffer(file, area);
}

files::Status VKIO::readThroughBuffer(files::File& file, const Field& area) {
  std::string& record = recordBuffer(file.recordLength());
  const files::Status s = file.readNext(record);
  if (s.ok()) lk().set(area, record);
  return s;
}

// The steps after a read. The language conversion is decided before the
// trace and the XP tests run (they change neither the status nor the key
// switch it looks at); a read that no language converts, with no trace and
// no XP test to make, nearly every read, passes over them.
inline void VKIO::afterReadSteps(const KeyedFile& f, bool positioning, bool recordRead) {
  const bool language = recordRead && f.has(AfterRead::Language) && languageMayConvert();
  if (language || f.has(AfterRead::XpTests) || lk().ch(DEBUG_WORD) == 'D')
    afterReadStepsInTurn(f, language && commaConversion(f, positioning));
  if (&f == &kJljat && positioning) lk().set(JLGAD_KIND_SAVE, lk().text(JLGAD_RECORD.part(11, 2)));
}


void VKIO::readJljab() { accessKeyedFile(kJljab); }
void VKIO::readJljad() { accessKeyedFile(kJljad); }
void VKIO::readJljar() { accessKeyedFile(kJljar); }
void VKIO::readJljat() { accessKeyedFile(kJljat); }
void VKIO::readJljx4() { accessKeyedFile(kJljx4); }
void VKIO::readJljex() { accessNameStore(kJljex); }
void VKIO::readJljxr() { accessNameStore(kJljxr); }

// Every status and result of the keyed files is two characters, every
// switch one: the steps below take them byte by byte.
static_assert(JLGAB_STATUS.len == 2 && JLGAD_STATUS.len == 2 && JLGAR_STATUS.len == 2 && JLGAT_STATUS.len == 2 &&
              JLJX4_STATUS.len == 2 && JLGUX_STATUS.len == 2);
static_assert(JLGAB_OPEN_SW.len == 1 && JLGAD_OPEN_SW.len == 1 && JLGAR_OPEN_SW.len == 1 && JLGAT_OPEN_SW.len == 1 &&
              JLJX4_OPEN_SW.len == 1 && JLGUX_OPEN_SW.len == 1);
static_assert(JLGAB_START_SW.len == 1 && JLGAD_START_SW.len == 1 && JLGAR_START_SW.len == 1 &&
              JLGAT_START_SW.len == 1 && JLJX4_START_SW.len == 1 && JLGUX_START_SW.len == 1);

void VKIO::accessKeyedFile(const KeyedFile& f) {
  if (&f == &kJljx4) {
    // Once the generated procedure division has begun, a closed JLJX4
    // stays closed.
    if (x4ProcedureHeaderSeen_ && lk().ch(f.openSw) == '0') return;
  } else if (&f == &kJljat) {
    lk().set(XP_RECORD_SW, ' ');
  }
  if (lk().ch(f.openSw) != '1') openKeyedFile(f);
  if (&f == &kJljx4) {
    // The trace keys name the kinds of the input side; JLJX4 holds them
    // under the kinds of the output side.
    static constexpr std::pair<std::string_view, std::string_view> kKinds[] = {
        {"X3", "X4"}, {"PC", "PA"}, {"PD", "PB"}, {"GC", "GA"}, {"GD", "GB"}};
    const Field kind = JLJX4_KEY.part(10, 2);
    for (const auto& [from, to] : kKinds) {
      if (lk().is(kind, from)) {
        lk().set(kind, to);
        break;
      }
    }
  }
  if (lk().ch(f.startSw) == '1') {
    positionKeyedFile(f);
  } else {
    readOnKeyedFile(f);
  }
}

void VKIO::openKeyedFile(const KeyedFile& f) {
  lk().set(f.openSw, '1');
  lk().setNum(f.readCount, 0);
  addOne(lk(), f.openCount);
  namesFromPaths();
  const files::Status s = (this->*f.file).open(this->*f.name, files::OpenMode::Input);
  lk().set(f.status, s.text());
  if (s == "00" || (f.acceptBlankOpenStatus && s == "  ")) return;
  reportOpenFailure(f.openError, s);
  if (!f.abortOnOpenFailure) return;
  // The request ends here: its caller must not read the file as found.
  if (f.getResult) lk().set(*f.getResult, "NF");
  if (f.getFoundSw) lk().set(*f.getFoundSw, 'X');
  abort();
}

void VKIO::reportOpenFailure(std::string_view openError, files::Status status) {
  printMessage(openError);
  printMessage(status.text());
}

// A positioning reads its key where it stands: no step of it writes the
// key field (each lies before its record area, away from the switches and
// counters the steps set).
constexpr bool apart(const Field& a, const Field& b) { return a.rec != b.rec || a.end() <= b.off || b.end() <= a.off; }
static_assert(apart(JLGAB_KEY, JLGAB_RECORD) && apart(JLGAD_KEY, JLGAD_RECORD) && apart(JLGAR_KEY, JLGAR_RECORD) &&
              apart(JLGAT_KEY, JLGAT_RECORD) && apart(JLJX4_KEY, JLJX4_RECORD) && apart(JLGUX_KEY, JLGUX_RECORD));

// KEY-NOT-FOUND-SW, its eleven digits moved as one constant.
inline void VKIO::setKeyNotFound(bool notFound) {
  static_assert(KEY_NOT_FOUND_SW.len == kFound.size() && kFound.size() == kNotFound.size());
  std::memcpy(lk().bytes(KEY_NOT_FOUND_SW).data(), (notFound ? kNotFound : kFound).data(), kFound.size());
}

// A positioning (START-SW "1") of an open file that no language converts
// and no trace follows, at the key of a record the file holds: the record
// goes to the record area as the START, the READ and the request's tests
// would leave it (found, the key found exactly, the record counted, twice
// where the file counts its positionings).
bool VKIO::positionInPlaceStep(const KeyedFile& f, const Field& foundSw) {
  if (lk().ch(f.startSw) != '1' || !readOnInPlace(f)) return false;
  const char* rec = (this->*f.file).startAndReadHeld(lk().text(f.key));
  if (rec == nullptr) return false;
  const GenLinkage& r = lk();
  std::memcpy(r.bytes(f.record).data(), rec, 84);
  char* const status = r.bytes(f.status).data();
  char* const result = r.bytes(*f.result).data();
  status[0] = status[1] = result[0] = result[1] = ' ';
  r.bytes(foundSw)[0] = ' ';
  setKeyNotFound(false);
  addReads(r.bytes(f.readCount).data(), f.countOnPositioning ? 2 : 1);
  return true;
}

inline void VKIO::positionKeyedFile(const KeyedFile& f) {
  files::File& file = this->*f.file;
  const std::string_view key = lk().text(f.key);
  // A start or read that fails outright finds nothing either: the record
  // area then still holds an older record, which must not pass as found.
  const Area area = lk().bytes(f.record);
  files::Status started, s;
  if (area.size() == file.recordLength()) {
    const files::File::StartRead both = file.startAndRead(key, area);
    started = both.started;
    s = both.read;
  } else {
    started = file.start(key);
    s = readThroughBuffer(file, f.record);
  }
  const Area status = lk().bytes(f.status);
  status[0] = s.code[0];
  status[1] = s.code[1];
  const bool recordRead = s.ok();
  bool found = started.ok() && recordRead;
  setKeyNotFound(!found);
  // The key as read: the after-read steps change only the texts behind it.
  const bool keyRead = recordRead && designKeyMatches(f.key, f.record, key.size());
  afterReadSteps(f, true, recordRead);
  if (f.countOnPositioning) addOne(lk(), f.readCount);

  const std::string_view owner = key.substr(1, 8);
  const bool ownerAcceptsNext = owner == "AAAAA   " || owner == "        ";
  const bool exact = f.exactMatch == ExactMatch::Always ||
                     (f.exactMatch == ExactMatch::OwnerRule && !ownerAcceptsNext);
  if (exact && !keyRead) {
    if (found) setKeyNotFound(true);
    found = false;
    if (f.foundSw) lk().set(*f.foundSw, 'X');
  }
  if (found) {
    if (f.result) lk().set(*f.result, "  ");
    status[0] = status[1] = ' ';
    addOne(lk(), f.readCount);
    if (f.foundSw) lk().set(*f.foundSw, ' ');
  } else {
    if (f.result) lk().set(*f.result, "NF");
    status[0] = 'N';
    status[1] = 'F';
  }
}

inline void VKIO::readOnKeyedFile(const KeyedFile& f) {
  files::File& file = this->*f.file;
  const Area status = lk().bytes(f.status);
  files::Status s{'E', ' '};
  bool recordRead = false;
  if (lk().ch(f.startSw) != 'C') {
    s = readRecordInto(file, f.record);
    if (s.ok()) {
      recordRead = true;
    } else if (s.atEnd()) {
      s = files::Status{'E', ' '};
    }
  }
  status[0] = s.code[0];
  status[1] = s.code[1];
  afterReadSteps(f, false, recordRead);
  if (s.code[0] == 'E') {
    // A file the abort closed is not open any more: its close is no error.
    const files::Status c = file.isOpen() ? file.close() : files::Status{'4', '2'};
    lk().set(f.status, c.text());
    if (f.setsClosedFileCount) lk().set(CLOSED_FILE_COUNT, zeroSuppressed(lk().num(f.readCount) % 1000000000, 9));
    lk().set(f.status, "E ");
    lk().set(f.openSw, '0');
  } else {
    addOne(lk(), f.readCount);
  }
}

void VKIO::afterReadStepsInTurn(const KeyedFile& f, bool convert) {
  for (const AfterRead step : f.afterRead) {
    switch (step) {
      case AfterRead::None:
        break;
      case AfterRead::Language:
        // Only a record read by this request is converted: converting the
        // older record again would turn its numbers back.
        if (convert) convertTexts(f);
        break;
      case AfterRead::Trace:
        if (lk().ch(DEBUG_WORD) == 'D' &&
            (lk().is(DEBUG_WORD, "DEBUG4 ") || (f.traceOnDebug3 && lk().is(DEBUG_WORD, "DEBUG3 "))))
          console::display("INPUT " + std::string(lk().text(f.record)));
        break;
      case AfterRead::XpTests: {
        const Field member = JLGAT_RECORD.part(3, 8);
        if ((lk().is(member, "XP861") || lk().is(member, "XP862") || lk().is(member, "XP863")) &&
            !lk().blank(XP_OWNER_NAME)) {
          lk().set(XP_RECORD_SW, 'X');
          if (lk().is(JLGAT_RECORD.part(18, 30), "JNAME-PCB")) lk().set(XP_PCB_SW, 'X');
        }
        break;
      }
    }
  }
}

void VKIO::testLanguageWord() {
  static constexpr std::string_view kCommaLanguages[] = {
      "FRENCH", "DANISH", "EUROPE", "ITALIAN", "DUTCH", "GERMAN", "PORTUGESE", "RUSSIA", "RUSSIAN",
      "SPANISH"};
  languageTested_ = true;
  std::memcpy(languageSeen_.data(), lk().bytes(LANGUAGE_WORD).data(), languageSeen_.size());
  commaLanguage_ = false;
  for (const std::string_view language : kCommaLanguages)
    commaLanguage_ = commaLanguage_ || lk().is(LANGUAGE_WORD, language);
  swedish_ = lk().is(LANGUAGE_WORD, "SWEDISH");
}

// Whether the record just read goes through the decimal-comma conversion:
// always in a comma language, in Swedish when the record was found.
bool VKIO::commaConversion(const KeyedFile& f, bool positioning) {
  if (commaLanguage_) return true;
  if (!swedish_) return false;
  const bool byStatus = !positioning && &f != &kJljat;
  return byStatus ? !lk().is(f.status, "E ") : !lk().is(KEY_NOT_FOUND_SW, kNotFound);
}

void VKIO::convertTexts(const KeyedFile& f) {
  const Field code = f.record.part(16, 2);
  const Field textA = f.record.part(18, 30);
  const Field textB = f.record.part(48, 34);
  std::string a(lk().text(textA)), b(lk().text(textB));
  decimalCommaStep(lk().text(code), a, b, computeContinuationSw_);
  lk().set(textA, a);
  lk().set(textB, b);
}

void VKIO::accessNameStore(const NameStoreFile& f) {
  files::File& file = this->*f.file;
  std::string& buffer = this->*f.buffer;
  if (!lk().is(f.openSw, "1")) {
    lk().set(f.openSw, '1');
    lk().setNum(f.readCount, 0);
    addOnePacked(lk().bytes(f.openCount));
    namesFromPaths();
    const files::Status s = file.open(this->*f.name, f.mode);
    lk().set(f.status, s.text());
    if (s != "00") {
      reportOpenFailure(f.openError, s);
      lk().set(f.end, "NF");
      abort();
    }
  }
  if (lk().is(f.startSw, "C")) {
    const files::Status s = file.isOpen() ? file.close() : files::Status{'4', '2'};
    lk().set(f.status, s.text());
    lk().set(f.end, "E ");
    lk().set(f.status, "E ");
    lk().set(f.startSw, ' ');
    lk().set(f.openSw, '0');
    return;
  }
  if (lk().is(f.startSw, "1")) {
    const files::Status s = file.start(std::string_view(buffer).substr(0, f.keyLength));
    lk().set(f.status, s.text());
  }
  std::string record(buffer.size(), ' ');
  const files::Status s = file.readNext(record);
  lk().set(f.status, s.text());
  if (s.ok()) {
    buffer = record;
    lk().set(f.record, record);
    if (f.countReads) addOnePacked(lk().bytes(f.readCount));
  }
}

void VKIO::readJllxx() {
  if (!lk().is(JLLXX_OPEN_SW, "1")) {
    lk().set(JLLXX_OPEN_SW, '1');
    namesFromPaths();
    const std::string label =
        isBlank(nameJllxx_) ? std::string("the control cards (PATH-JLLXX is blank)") : nameJllxx_;
    files::checked(label, "OPEN", controlCards_.open(nameJllxx_, files::OpenMode::Input));
  }
  if (lk().is(JLLXX_CLOSE_SW, "C")) {
    if (controlCards_.isOpen()) files::checked(controlCards_, "CLOSE", controlCards_.close());
    return;
  }
  std::string card(80, ' ');
  const files::Status s = files::checked(controlCards_, "READ", controlCards_.readNext(card));
  if (s.ok()) {
    lk().set(CONTROL_CARD, card);
  } else if (s.atEnd()) {
    lk().set(JLLXX_EOF, "E ");
  }
}

}  // namespace vrx
