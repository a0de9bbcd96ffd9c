// The get-next requests of VKIO: GJLGAB, GJLGAD, GJLGAR, GJLGAT, GJLGUX
// and GJLGXR hand the generators the next record of a design work file.
// Each runs the file's access step (which opens, positions, reads on or
// closes as START-SW says), turns the file status into the result codes the
// generators test, checks that the record belongs to the key asked for and
// passes over the records that do not apply to this generation. Beside
// them: the JLJEX get and the JLJXR write of the name services, the JLJX4
// get of the trace steps, and PRESWS, which writes the pre-stored reset
// lines kept in JLJXR.
#include <cstdint>
#include <cstring>

#include "common/records.h"
#include "services/vkio.h"

namespace vrx {

namespace {

// Result codes of a get: "  " found, "E " end of file, "DK" duplicate key,
// "NF" not found; any other status stays as it is.
std::string_view resultCode(std::string_view status, bool nameStore) {
  if (status == "00" || (nameStore && status == "02")) return "  ";
  if (status == "10") return "E ";
  if (status == "22") return "DK";
  if (status == "23") return "NF";
  return status;
}

bool hasNoStar(std::string_view s) { return s.find('*') == std::string_view::npos; }

}  // namespace

void VKIO::mapStatus(const Field& status, const Field& result) const {
  mapStatusBytes(lk().bytes(status).data(), lk().bytes(result).data());
}

// The code byte by byte into the status and the result (two characters
// each, every keyed file's).
inline void VKIO::mapStatusBytes(char* status, char* result) {
  char a = status[0], b = status[1];
  if (a == '0' && b == '0') {
    a = b = ' ';
  } else if (a == '1' && b == '0') {
    a = 'E';
    b = ' ';
  } else if (a == '2' && b == '2') {
    a = 'D';
    b = 'K';
  } else if (a == '2' && b == '3') {
    a = 'N';
    b = 'F';
  }
  status[0] = result[0] = a;
  status[1] = result[1] = b;
}

inline bool VKIO::getDesignRecord(const KeyedFile& f, const Field& foundSw) {
  char* const status = lk().bytes(f.status).data();
  char* const result = lk().bytes(*f.result).data();
  status[0] = status[1] = ' ';
  result[0] = result[1] = ' ';
  lk().bytes(foundSw)[0] = ' ';
  accessKeyedFile(f);
  mapStatusBytes(status, result);
  return result[0] == ' ' && result[1] == ' ';
}

static_assert(JLGAB_RECORD.len == 84 && JLGAD_RECORD.len == 84);
static_assert(JLGAB_READ_COUNT.len == 4 && JLGAD_READ_COUNT.len == 4 && JLGAB_READ_COUNT.enc == Enc::Binary &&
              JLGAD_READ_COUNT.enc == Enc::Binary);

inline void VKIO::storeReadOns(const ReadOnFields& to, const char* last, char lastFoundSw, std::size_t n) {
  std::memcpy(to.area, last, 84);
  to.status[0] = to.status[1] = to.result[0] = to.result[1] = ' ';
  *to.found = lastFoundSw;
  addReads(to.readCount, n);
}

// A type L, kind R1 record whose text is "NOKEY": a get request passes
// over it.
inline bool VKIO::noKeyRecord(const Field& record) const {
  const char* rec = lk().bytes(record).data();
  return rec[1] == 'L' && rec[10] == 'R' && rec[11] == '1' && lk().is(record.part(16, 69), "NOKEY");
}

// A read-on (START-SW neither "1" nor "C") of an open file that no language
// converts and no trace follows, not at the end of the file: the next
// record goes to the record area as the request's read and tests would
// leave it, the file read past it. A record of the key may be a "NOKEY"
// record, which the request then passes over.
inline bool VKIO::readOnInPlaceStep(const KeyedFile& f, const Field& foundSw) {
  const char startSw = lk().ch(f.startSw);
  if (startSw == '1' || startSw == 'C' || !readOnInPlace(f)) return false;
  const char* rec = (this->*f.file).readNextHeld();
  if (rec == nullptr) return false;
  const GenLinkage& r = lk();
  const bool keyMatches = keyBytesMatch(r.bytes(f.key).data(), rec, 11);
  storeReadOns({r.bytes(f.record).data(), r.bytes(f.status).data(), r.bytes(*f.result).data(),
                r.bytes(foundSw).data(), r.bytes(f.readCount).data()},
               rec, keyMatches ? ' ' : 'X', 1);
  return true;
}

// GJLGAB and GJLGAD: the next record of the key asked for; "NOKEY" records
// of type L, kind R1 are never handed out.
void VKIO::getNextDesignRecord(const KeyedFile& f, const Field& foundSw) {
  // A record read in place: one of the key may be a NOKEY record, which
  // the request passes over by reading on.
  if (readOnInPlaceStep(f, foundSw) || positionInPlaceStep(f, foundSw)) {
    if (lk().ch(foundSw) != ' ' || !noKeyRecord(f.record)) return;
    lk().set(f.startSw, 'N');
  }
  for (;;) {
    if (!getDesignRecord(f, foundSw)) {
      lk().set(foundSw, 'X');
      lk().clear(f.record.part(11, 2));
      lk().clear(f.record.part(16, 66));
      if (&f == &kJljab) x4JljabEndSw_ = 'X';
      return;
    }
    if (!designKeyMatches(f.key, f.record, 11)) {
      lk().set(foundSw, 'X');
      return;
    }
    if (!noKeyRecord(f.record)) return;
    lk().set(f.startSw, 'N');
  }
}

// --- the skim of a look-only pass (services/design_skim.h) ---

int16_t VKIO::skim(Params params, DesignFile file, Look look, void* context) {
  skimAsked_ = SkimAsked{file, look, context};
  return enter(params);
}

// The records handed out in place and not yet in the record area: how many
// requests they stand for and the last of them. The fields a request sets
// are taken once: the records stay where they are for the whole walk.
struct VKIO::SkimWalk {
  const KeyedFile& f;
  const Field& foundSw;
  std::string_view request;  // the function string the caller's call step moves
  std::size_t pending = 0;
  const char* last = nullptr;
  char lastFoundSw = ' ';
  bool settled = false;
  std::uint64_t movesSettled = 0;  // the file's moves once settled
  VKIO* vkio;
  ReadOnFields fields;
  char *startSw, *functionCode, *speedTableSw;
};

// VKIO as the requests of the records handed out in place have left it.
void VKIO::settleSkim(SkimWalk& walk) {
  walk.settled = true;
  if (walk.pending == 0) return;
  static_assert(FUNCTION_CODE.len == 6);
  files::File& file = this->*walk.f.file;
  file.passOver(walk.pending);
  walk.movesSettled = file.moves();
  storeReadOns(walk.fields, walk.last, walk.lastFoundSw, walk.pending);
  *walk.startSw = 'N';
  std::memcpy(walk.functionCode, walk.request.data(), 6);
  *walk.speedTableSw = ' ';  // every call of VKIO blanks it
  walk.pending = 0;
}

void VKIO::skimDesignFile(const SkimAsked& asked) {
  const bool ab = asked.file == DesignFile::Jljab;
  const KeyedFile& file = ab ? kJljab : kJljad;
  const Field& foundSw = ab ? JLGAB_FOUND_SW : JLGAD_FOUND_SW;
  SkimWalk walk{file,
                foundSw,
                ab ? "GJLGAB" : "GJLGAD",
                0,
                nullptr,
                ' ',
                false,
                0,
                this,
                {lk().bytes(file.record).data(), lk().bytes(file.status).data(), lk().bytes(*file.result).data(),
                 lk().bytes(foundSw).data(), lk().bytes(file.readCount).data()},
                lk().bytes(file.startSw).data(),
                lk().bytes(FUNCTION_CODE).data(),
                lk().bytes(SPEED_TABLE_SW).data()};
  const KeyedFile& f = walk.f;
  SkimmedRecord r;
  r.settle_ = [](void* w) {
    auto* skimWalk = static_cast<SkimWalk*>(w);
    skimWalk->vkio->settleSkim(*skimWalk);
  };
  r.context_ = &walk;
  files::File& records = this->*f.file;
  for (;;) {
    if (readOnInPlace(f)) {
      const files::File::RecordsAhead ahead = records.recordsAhead();
      const char* const key = lk().bytes(f.key).data();
      bool lookAgain = false;
      for (std::size_t i = 0; i < ahead.size(); ++i) {
        const std::string_view rec = ahead[i];
        const bool keyMatches = keyBytesMatch(key, rec.data(), 11);
        // A request passes over a "NOKEY" record of type L, kind R1: it
        // makes that read itself.
        if (keyMatches && rec[1] == 'L' && rec[10] == 'R' && rec[11] == '1') break;
        ++walk.pending;
        walk.last = rec.data();
        walk.lastFoundSw = keyMatches ? ' ' : 'X';
        r.record = rec;
        r.result[0] = r.result[1] = ' ';
        r.foundSw = walk.lastFoundSw;
        walk.settled = false;
        if (!asked.look(asked.context, r)) {
          settleSkim(walk);
          return;
        }
        // The look settled and may have called others: the walk goes on in
        // place while nobody else moved the file and a request would still
        // do no more than hand out the record; else it looks again.
        if (walk.settled && (records.moves() != walk.movesSettled || !readOnInPlace(f))) {
          lookAgain = true;
          break;
        }
      }
      if (lookAgain) continue;
    }
    // The request itself: the records before it first into place.
    settleSkim(walk);
    std::memcpy(lk().bytes(FUNCTION_CODE).data(), walk.request.data(), FUNCTION_CODE.len);
    perCallSetUp();
    lk().set(f.startSw, 'N');
    getNextDesignRecord(f, walk.foundSw);
    r.record = lk().text(f.record);
    const std::string_view result = lk().text(*f.result);
    r.result[0] = result[0];
    r.result[1] = result[1];
    r.foundSw = lk().ch(walk.foundSw);
    if (!asked.look(asked.context, r) || !r.found()) return;
  }
}

void VKIO::getJlgab() { getNextDesignRecord(kJljab, JLGAB_FOUND_SW); }
void VKIO::getJlgad() { getNextDesignRecord(kJljad, JLGAD_FOUND_SW); }

void VKIO::getJlgar() {
  lk().clear(JLGAR_STATUS);
  lk().clear(JLGAR_RESULT);
  accessKeyedFile(kJljar);
  mapStatus(JLGAR_STATUS, JLGAR_RESULT);
}

// JLJAT: condition records set the current conditions and are never handed
// out; a record is handed out only while every condition that is set equals
// its current value.
void VKIO::getJlgat() {
  static const Field kConditions[] = {JLGAT_CONDITION_1, JLGAT_CONDITION_2, JLGAT_CONDITION_3,
                                      JLGAT_CONDITION_4};
  // MEMBER-WORDS is the first current value (JLGAT-CURRENT-1).
  static const Field kCurrent[] = {MEMBER_WORDS, JLGAT_CURRENT_2, JLGAT_CURRENT_3, JLGAT_CURRENT_4};
  static constexpr std::string_view kMarks[] = {"@@", "@1", "@2", "@3"};
  for (;;) {
    if (!getDesignRecord(kJljat, JLGAT_FOUND_SW)) {
      lk().set(JLGAT_FOUND_SW, 'X');
      lk().clear(JLGAT_RECORD.part(2, 11));
      lk().clear(JLGAT_CONDITION_1);
      return;
    }
    if (!designKeyMatches(JLGAT_KEY, JLGAT_RECORD, 11)) {
      lk().set(JLGAT_FOUND_SW, 'X');
      for (int n = 0; n < 3; ++n) lk().clear(kConditions[n]);
      return;
    }
    bool conditionRecord = false;
    for (int n = 0; n < 4; ++n) {
      if (lk().is(JLGAT_RECORD.part(16, 2), kMarks[n])) {
        lk().move(kConditions[n], JLGAT_RECORD.part(18, 10));
        conditionRecord = true;
        break;
      }
    }
    if (conditionRecord) {
      lk().set(JLGAT_START_SW, 'N');
      continue;
    }
    bool applies = true;
    for (int n = 0; n < 4; ++n) {
      if (!lk().blank(kConditions[n]) && lk().text(kConditions[n]) != lk().text(kCurrent[n])) applies = false;
    }
    if (applies) return;
    lk().set(JLGAT_START_SW, 'N');
  }
}

void VKIO::getJlgux() {
  const GenLinkage& r = lk();
  r.clear(JLGUX_TARGET_SW);
  if (!getDesignRecord(kJljux, JLGUX_FOUND_SW)) {
    r.set(JLGUX_FOUND_SW, 'X');
    r.clear(JLGUX_RECORD.part(52, 80));
    return;
  }
  targetWordsStep();

  // Key check: a "*" in the record's key positions matches any character.
  const std::string_view key = r.text(JLGUX_KEY);
  const std::string_view rec = r.text(JLGUX_RECORD);
  bool matches;
  if (hasNoStar(rec.substr(0, 30))) {
    matches = key.substr(0, 30) == rec.substr(1, 30);
  } else {
    matches = true;
    for (std::size_t pos = 2; pos <= 30 && rec[pos - 1] != ' '; ++pos) {
      const char c = rec[pos - 1];
      if (c != '*' && c != key[pos - 2]) matches = false;
    }
  }
  if (!matches || key[30] != rec[31]) {
    r.set(JLGUX_FOUND_SW, 'X');
    return;
  }
  if (uxRecordForOtherTarget()) r.set(JLGUX_TARGET_SW, 'X');
}

// A JLJUX record is for another target when one of its target words is
// neither "*", blank nor the generation's own option. A program under no
// TP monitor (TP-PROGRAM-SW blank) has the TP word "NONE".
bool VKIO::uxRecordForOtherTarget() {
  const GenLinkage& r = lk();
  auto open = [&](const Field& word) { return r.blank(word) || r.is(word, "*"); };
  const bool tpProgram = !r.blank(TP_PROGRAM_SW);
  const bool tpApplies =
      open(UX_TP_MONITOR_WORD) || (tpProgram ? r.text(UX_TP_MONITOR_WORD) == r.text(TP_MONITOR_OPTION)
                                             : r.is(UX_TP_MONITOR_WORD, "NONE"));
  const bool dbApplies = open(UX_DATABASE_WORD) || r.text(UX_DATABASE_WORD) == r.text(DATABASE_OPTION);
  const bool osApplies = open(UX_SYSTEM_WORD) || r.text(UX_SYSTEM_WORD) == r.text(SYSTEM_OPTION);
  return !(tpApplies && dbApplies && osApplies);
}

void VKIO::getJlgxr() {
  const GenLinkage& r = lk();
  auto once = [&] {
    jljxrBuffer_ = std::string(r.text(JLGXR_RECORD));
    r.clear(JLGXR_STATUS);
    r.clear(JLGXR_END);
    accessNameStore(kJljxr);
    r.set(JLGXR_END, resultCode(r.text(JLGXR_STATUS), true));
  };
  once();
  if (r.is(JLGXR_END, "E ")) {
    r.clear(JLGXR_RECORD);
    r.set(JLGXR_START_SW, 'C');
    once();
  }
}

void VKIO::getJljex() {
  const GenLinkage& r = lk();
  for (;;) {
    r.clear(JLGEX_STATUS);
    r.clear(JLGEX_END);
    accessNameStore(kJljex);
    if (r.is(JLGEX_STATUS, "E ")) return;  // a close
    r.set(JLGEX_END, resultCode(r.text(JLGEX_STATUS), true));
    if (!r.is(JLGEX_END, "E ")) return;
    r.clear(JLGEX_RECORD);
    r.set(JLGEX_START_SW, 'C');
  }
}

void VKIO::getJljx4() {
  const GenLinkage& r = lk();
  if (!getDesignRecord(kJljx4, JLJX4_FOUND_SW)) {
    r.set(JLJX4_FOUND_SW, 'X');
    r.clear(JLJX4_RECORD.part(11, 2));
    r.clear(JLJX4_RECORD.part(18, 66));
    return;
  }
  if (!designKeyMatches(JLJX4_KEY, JLJX4_RECORD, 14)) r.set(JLJX4_FOUND_SW, 'X');
}

void VKIO::writeJljxr() {
  const GenLinkage& r = lk();
  r.clear(JLGXR_STATUS);
  r.clear(JLGXR_END);
  if (!r.is(JLGXR_OPEN_SW, "1")) {
    r.set(JLGXR_OPEN_SW, '1');
    r.setNum(JLGXR_READ_COUNT, 0);
    r.setNum(JLGXR_OPEN_COUNT, (r.num(JLGXR_OPEN_COUNT) + 1) % 1000);
    namesFromPaths();
    const files::Status s = jljxr_.open(nameJljxr_, files::OpenMode::InputOutput);
    r.set(JLGXR_STATUS, s.text());
    if (s != "00" && s != "  ") {
      reportOpenFailure("JLJXR OPEN ERROR", s);
      r.set(JLGXR_END, "NF");
      abort();
    }
  }
  if (r.is(JLGXR_START_SW, "C")) {
    const files::Status s = jljxr_.isOpen() ? jljxr_.close() : files::Status{'4', '2'};
    r.set(JLGXR_STATUS, s.text());
    r.set(JLGXR_STATUS, "E ");
    r.set(JLGXR_END, "E ");
    r.clear(JLGXR_START_SW);
    r.set(JLGXR_OPEN_SW, '0');
  } else {
    if (r.is(JLGXR_START_SW, "1")) jljxr_.start(r.text(JLGXR_RECORD));
    const files::Status s = jljxr_.write(r.text(JLGXR_RECORD));
    r.set(JLGXR_STATUS, s.text());
    r.setNum(JLGXR_READ_COUNT, (r.num(JLGXR_READ_COUNT) + 1) % 1000000000);
  }
  r.set(JLGXR_END, resultCode(r.text(JLGXR_STATUS), true));
}

// PRESWS: the "#" records of JLJXR, in key order, become generated lines:
// the line sequence in columns 1-6 and the stored text in columns 7-72.
void VKIO::presws() {
  const GenLinkage& r = lk();
  std::string first(JLGXR_RECORD.len, '\0');
  first[0] = '#';
  r.set(JLGXR_RECORD, first);
  r.set(JLGXR_START_SW, '1');
  jljxrBuffer_ = first;
  accessNameStore(kJljxr);
  r.clear(JLGXR_START_SW);
  while (r.ch(JLGXR_RECORD) == '#' && r.is(JLGXR_STATUS, "00")) {
    r.move(PRESTORED_LINE, JLGXR_RECORD);
    r.setNum(LINE_SEQUENCE, (r.num(LINE_SEQUENCE) + 10) % 1000000);
    r.clear(JLGAZ_LINE);
    r.move(JLGAZ_LINE.part(1, 6), LINE_SEQUENCE);
    r.move(JLGAZ_LINE.part(7, 66), JLGXR_RECORD.part(6, 66));
    writeLine();
    accessNameStore(kJljxr);
  }
}

}  // namespace vrx
