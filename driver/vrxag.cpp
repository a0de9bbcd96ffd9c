// VRXAG: the order of a generation run, the driver's initial storage and
// the records each run re-initialises.
#include "driver/vrxag.h"

#include <algorithm>

#include "build_stamp.h"
#include "common/design_key.h"
#include "common/record_kinds.h"
#include "common/records.h"
#include "common/text.h"
#include "platform/loader/loader.h"
#include "services/design_skim.h"

namespace vrx {

VRX_PROGRAM(VRXAG, VRXAG);

namespace {

constexpr Field area(Rec r, uint32_t off, uint32_t len) { return Field{r, off, len, Enc::Text}; }

// The records one program's key can hold: every kind's five-digit sequences.
constexpr long kProgramRecordBound = 99999L * 20;
constexpr int kLayoutRecordBound = 99999;

// Work areas every run blanks before the options are read, in the order the
// run clears them. Most are shared scratch space of several generators and
// have no single name.
constexpr Field kRunBlankAreas[] = {
    area(Rec::NameTable, 0xddcc, 300), area(Rec::GenWork, 0x277e, 21), area(Rec::GenWork, 0x28b9, 31),
    area(Rec::NameTable, 0x8c89, 130),  // line-number table
};
constexpr Field kRunBlankAreasAfterDomain[] = {
    area(Rec::GenWork, 0x2117, 570),
    area(Rec::Operand, 0x22be, 2),
    area(Rec::GenWork, 0x1f9b, 2),
    area(Rec::GenWork, 0x1f99, 2),
    area(Rec::GenWork, 0xa0c, 24),
    area(Rec::GenWork, 0xd794, 135),
    area(Rec::GenWork, 0x1f0b, 80),
    area(Rec::Statement, 0x10db, 260),
    area(Rec::GenWork, 0xc68, 64),
    area(Rec::NameTable, 0xd404, 2400),
    area(Rec::Operand, 0x2118, 245),
    area(Rec::Operand, 0x160f, 900),
    area(Rec::Operand, 0x1998, 1800),
    area(Rec::GenWork, 0xcc1, 4650),  // screen-file table
    area(Rec::Operand, 0x551, 66),
    area(Rec::Operand, 0x85e, 30),
    area(Rec::Operand, 0x89a, 30),
    area(Rec::Operand, 0x2309, 30),
    area(Rec::Operand, 0xa5d, 125),
    area(Rec::Operand, 0x9c3, 30),
    area(Rec::Operand, 0xb1, 650),
    area(Rec::Operand, 0x355, 216),  // operand slots 1-3
    CONTENTS_TABLE,
};
constexpr Field kRunBlankAreasLate[] = {
    area(Rec::GenWork, 0x97eb, 4240),  area(Rec::GenWork, 0x9584, 600), area(Rec::IoRequest, 0x122f, 6300),
    area(Rec::GenWork, 0xa891, 12000), area(Rec::FrameTable, 0, 27500), area(Rec::Operand, 0x6ae, 30),
    area(Rec::NameTable, 0x39, 2709),
};

void fill(const GenLinkage& lk, const Field& f, char c) {
  auto b = lk.bytes(f);
  std::fill(b.begin(), b.end(), c);
}

}  // namespace

VRXAG::VRXAG() { GenerationRun::initialValues(records_.linkage()); }

int16_t VRXAG::enter(Params) { return run_.enter(records_.params()); }

// The generation defaults and line texts the driver's storage holds at load.
void GenerationRun::initialValues(const GenLinkage& lk) {
  struct Initial {
    Field field;
    std::string_view value;
  };
  static constexpr Initial kInitial[] = {
      {GENERATOR_BANNER, "VRXAG NEB/GEN VER.- 7.02"},
      {SOURCE_COMPUTER_OPTION, "IBM3081."},
      {OBJECT_COMPUTER_OPTION, "IBM3081."},
      {COMPUTER_OPTION, "IBM."},
      {DIALECT_OPTION, "ANS COBOL."},
      {SYSTEM_OPTION, "OS."},
      {DATABASE_OPTION, "DL1."},
      {INSTALLATION_OPTION, "MERIDIANFORGE PRODUCT DEVELOPMENT"},
      {SITE_OPTION, "ZUR"},
      {DISK_DEVICE_OPTION, "3340"},
      {TAPE_DEVICE_OPTION, "2400"},
      {PRINTER_DEVICE_OPTION, "1403"},
      {ONLINE_OPTION, "TSO."},
      {TP_MONITOR_OPTION, "CICS."},
      {LANGUAGE_WORD, "ENGLISH"},
      {OPTION_DIGIT_1, "0"},
      {OPTION_DIGIT_2, "0"},
      {ABEND_OPTION, "ABEND"},
      {BEGIN_STORAGE_OPTION, "Y"},
      {OPTION_NUMBER_1, "04"},
      {OPTION_NUMBER_2, "00"},
      {EJECT_OPTION, "     EJECT"},
      {OPTION_NUMBER_3, "000"},
      {YES_OPTION_1, "Y"},
      {DISPLAY_SET_OPTION, "JLKXX"},
      {OPTION_U_CHAR, "="},
      {BATCH_CBL_LINE, " CBL LIB,NOSEQ,NOXREF,BUF=8192,NOCLI,NOADV,APOST,NOSYM"},
      {CICS_CBL_LINE, " CBL CICS (NOSEQ,DEBUG,XREF,NOLIST,NUM)"},
      {OPTION_PRINT_LINE, "OPTION PRINT=CRITICAL "},
      {YES_OPTION_2, "N"},
      {DATABASES_TITLE, "           D A T A B A S E S  "},
      {WORKING_STORAGE_TITLE, "           W O R K I N G   S T O R A G E"},
      {ID_DIVISION_LINE, "IDENTIFICATION DIVISION."},
      {PROGRAM_ID_LINE, "PROGRAM-ID. %."},
      {HEADER_ASTERISK_LINE, "****************************************"},
      {ENVIRONMENT_TEXT, "ENVIRONMENT DIVISION."},
      {CONFIGURATION_TEXT, "CONFIGURATION SECTION."},
      {SOURCE_COMPUTER_TEXT, "SOURCE-COMPUTER.   %"},
      {OBJECT_COMPUTER_TEXT, "OBJECT-COMPUTER.   %"},
      {SPECIAL_NAMES_TEXT, "SPECIAL-NAMES.     C01 IS PAGE-HEAD. "},
      {RUN_TIME_TEXT, "00.00.00"},
  };
  for (const auto& [field, value] : kInitial) lk.set(field, value);
  // The quotation marks around the OPTION PRINT text.
  lk.set(Field{Rec::GenControl, OPTION_PRINT_LINE.off - 1, 1, Enc::Text}, '"');
  lk.set(Field{Rec::GenControl, OPTION_PRINT_LINE.end(), 1, Enc::Text}, '"');
  lk.setNum(R8_NAME_COUNT, 0);
  lk.setNum(LINE_NUMBER_COUNT, 0);
  lk.setNum(START_SEQUENCE, 0);
  lk.setNum(RETURN_CODE_OVERRIDE, 0);
  for (const Field& f : {SOURCE_LINES_TOTAL,
                         SOURCE_LINES_DATA,
                         SOURCE_LINES_PROC,
                         CODED_LINES_TOTAL,
                         CODED_LINES_DATA,
                         CODED_LINES_PROC,
                         GENERATED_LINES_TOTAL,
                         GENERATED_LINES_DATA,
                         GENERATED_LINES_PROC,
                         MOVE_COUNT,
                         ADD_COUNT,
                         SUB_COUNT,
                         MULT_COUNT,
                         DIV_COUNT,
                         PERFORM_COUNT,
                         GO_COUNT,
                         EXAMINE_COUNT,
                         IF_COUNT,
                         COMPUTE_COUNT,
                         DISPLAY_COUNT,
                         VERB_TOTAL})
    lk.setNum(f, 0);
  fileStepInitialValues(lk);
}

int16_t GenerationRun::performStep(Params params, Step step) {
  pendingStep_ = step;
  const int16_t rc = enter(params);
  pendingStep_ = nullptr;
  return rc;
}

void GenerationRun::run() {
  if (pendingStep_) {
    try {
      (this->*pendingStep_)();
    } catch (const EndRun&) {
    }
    return;
  }
  try {
    restoreRunState();
    initialiseRecords();
    optionsAndControlCards();
    closeControlCards();
    checkInput();
    checkProgramInDesign();
    // A forced error that no walk of design records raised (a stored member
    // the design lacks, say) names the program by its first record.
    const DesignRecordInHand program('B', programRecordKey_);
    displaySetRecord();
    lineNumberOption();
    generateProgram();
    endOfJob();
  } catch (const EndRun&) {
    // the run ended where it was thrown; the saved return code stands
  }
}

// The run state the front end saved: the switch of area 1, the source path
// of area 2 and the work-file paths of area 3.
void GenerationRun::restoreRunState() {
  runState3[0] = 'R';
  runState3[1] = 'S';
  moveText(callName_, "VRXVG");
  const Area areas[] = {Area(runState1), Area(runState2), Area(runState3)};
  returnCode_ = loader::call(std::string_view(callName_.data(), 8), Params(areas));
  lk().set(SECOND_OUTPUT_SW, runState1[6]);
  lk().set(SOURCE_PATH, view(Area(runState2)));
  lk().set(RUN_STATE_COPY, view(Area(runState3)));
}

void GenerationRun::initialiseRecords() {
  for (const Field& f : kRunBlankAreas) lk().clear(f);
  fill(lk(), Field{Rec::DomainWork, 0x64, 7800, Enc::Text}, '\xff');
  for (const Field& f : kRunBlankAreasAfterDomain) lk().clear(f);
  lk().set(CONTENTS_LEVEL, '0');
  for (const Field& f : kRunBlankAreasLate) lk().clear(f);
  lk().set(Field{Rec::NameTable, 0x37, 2, Enc::Text}, "00");
  lk().set(Field{Rec::NameTable, 0x35, 2, Enc::Text}, "00");
  lk().set(Field{Rec::NameTable, 0x8c7b, 1, Enc::Text}, ' ');
  lk().set(Field{Rec::NameTable, 0x8c7c, 1, Enc::Text}, ' ');
  lk().setNum(Field{Rec::NameTable, 0x8c7f, 2, Enc::Binary}, 0);
  lk().setNum(Field{Rec::NameTable, 0x8c7d, 2, Enc::Binary}, 0);
  lk().clear(Field{Rec::NameTable, 0x80bc, 250, Enc::Text});
  lk().set(Field{Rec::NameTable, 0x81b6, 2, Enc::Text}, "00");
  for (uint32_t n = 0; n < 10; ++n) lk().clear(Field{Rec::IoRequest, 0x3ef + 23 * n, 18, Enc::Text});
  for (uint32_t n = 0; n < 20; ++n) lk().set(Field{Rec::GenWork, 0xcf0 + 93 * n, 2, Enc::Text}, "00");
  for (uint32_t n = 0; n < 20; ++n)
    for (uint32_t m = 0; m < 15; ++m)
      lk().set(Field{Rec::GenWork, 0x97f6 + 212 * n + 14 * m, 5, Enc::Text}, "00000");
  lk().clear(Field{Rec::AccessTable, 0, 38600, Enc::Text});
  for (uint32_t n = 0; n < 200; ++n) lk().setNum(Field{Rec::AccessTable, 0x36 + 193 * n, 2, Enc::Binary}, 0);
  lk().set(CONTENTS_LEVEL, '0');
}

void GenerationRun::closeControlCards() {
  if (lk().ch(JLLXX_OPEN_SW) != '1') return;
  lk().set(JLLXX_CLOSE_SW, 'C');
  call("VKIO    RJLLXX");
}

void GenerationRun::checkInput() {
  lk().set(JLGAB_START_SW, 'N');
  call("VKIO    GJLGAB");
  if (lk().blank(JLGAB_RESULT)) return;
  display("NO INPUT - RUN TERMINATED");
  endRun();
}

// A card naming a program the design does not hold would give a frame
// with no procedure. The positioning at the program's lowest key reads the
// first record at or after it, found or not: the program is held when that
// record is one of its own.
void GenerationRun::checkProgramInDesign() {
  setDesignKey(JLGAB_KEY, 'M', programOwner(), "  ");
  lk().set(ATTRIBUTE_CODE, "  ");
  call("VKIO    G5X   ");
  if (lk().ch(keyType(JLGAB_RECORD_KEY)) == 'M' && lk().text(keyOwner(JLGAB_RECORD_KEY)) == programOwner()) {
    checkProgramRecordKinds();
    checkMoveFieldNames();
    checkPerformedSections();
    return;
  }
  display("PROGRAM " + std::string(trimRight(lk().text(GEN_PROGRAM_NAME))) + " NOT IN THE DESIGN");
  endOfJob();
}

// A record of the program under a kind no program of the system reads (XE
// typed for X3) would be lost without a word. The walk reads the
// program's records from its first on.
void GenerationRun::checkProgramRecordKinds() {
  unknownKindRecords_.clear();
  unknownFieldRecords_.clear();
  listedUnits_.clear();
  moveOperands_.clear();
  designSections_.clear();
  performedSections_.clear();
  sectionsUnseen_ = false;
  const std::string owner = programOwner();
  // The plain read keeps the kind of the first record, which a get that
  // finds no exact key blanks; its result stays "not found" (no record has
  // the blank kind), so only the key read tells.
  setDesignKey(JLGAB_KEY, 'M', owner, "  ");
  lk().set(JLGAB_START_SW, '1');
  call("VKIO    RJLJAB");
  lk().set(JLGAB_START_SW, 'N');
  // A program's records stand in the order of their kinds: a kind is looked
  // up when it changes, not at every record.
  char lastKind[2] = {};
  bool kindHeld = false, lastKnown = true;
  auto ownRecord = [&](std::string_view key) {
    return key[0] == 'M' && key.compare(kKeyOwnerOffset, 8, owner) == 0;
  };
  auto take = [&](std::string_view key, std::string_view text) {
    const std::string_view kind = key.substr(kKeyKindOffset, 2);
    if (!kindHeld || kind[0] != lastKind[0] || kind[1] != lastKind[1]) {
      kindHeld = true;
      lastKind[0] = kind[0];
      lastKind[1] = kind[1];
      lastKnown = isBlank(kind) || programRecordKindKnown(kind);
    }
    if (!lastKnown) unknownKindRecords_.emplace_back(key);
    noteMoveOperands(key, text);
  };
  // The record the positioning read, found or not, then the records the
  // gets hand out (a walk that only looks: VKIO skims them).
  const std::string_view first = lk().text(JLGAB_RECORD_KEY);
  if (!ownRecord(first)) return;
  programRecordKey_ = first;
  take(first, lk().text(JLGAB_TEXT));
  long n = 1;
  if (!withinBound(n, kProgramRecordBound, "RECORDS READ", JLGAB_RECORD_KEY)) return;
  bool atBound = false;
  skimDesignRecords(
      lk(), DesignFile::Jljab, returnCode_,
      [&](SkimmedRecord& r) {
        if (!r.found() || !ownRecord(r.key())) return false;
        take(r.key(), r.text());
        atBound = ++n >= kProgramRecordBound;
        return !atBound;
      },
      [this] { call("VKIO    GJLGAB"); });
  if (atBound) withinBound(n, kProgramRecordBound, "RECORDS READ", JLGAB_RECORD_KEY);
}

// The program's file lists (A2, B2, C2: the group name in text 1-5, an
// alternate name in 9-16) and the words of its MOVE statements that begin
// with a unit's prefix, for the field check below.
void GenerationRun::noteMoveOperands(std::string_view key, std::string_view text) {
  const std::string_view kind = key.substr(kKeyKindOffset, 2);  // the text: 69 characters
  if (kind[1] == '2' && (kind[0] == 'A' || kind[0] == 'B' || kind[0] == 'C')) {
    listedUnits_.push_back({std::string(trimRight(text.substr(0, 5))), !isBlank(text.substr(8, 8))});
    return;
  }
  if (kind[0] != 'X' || kind[1] != '3') return;
  if (text[0] != 'M' || text[1] != ' ') {
    notePerformedSection(key, text);
    return;
  }
  for (const std::size_t at : {std::size_t{2}, std::size_t{32}}) {
    const std::string_view word = operandName(text.substr(at, 30));
    if (word.size() <= 6 || word[5] != '-') continue;
    MoveOperand& m = moveOperands_.emplace_back();
    key.copy(m.key.data(), m.key.size());
    m.length = static_cast<std::uint8_t>(word.copy(m.word.data(), m.word.size()));
  }
}

namespace {
// The characters that end an operand's name: asked of every character of
// every MOVE operand, so looked up in one step.
constexpr std::array<bool, 256> kNameEnds = [] {
  std::array<bool, 256> ends{};
  ends[static_cast<unsigned char>(' ')] = ends[static_cast<unsigned char>('(')] = true;
  return ends;
}();
}  // namespace

std::string_view GenerationRun::operandName(std::string_view operand) {
  std::size_t from = 0;
  while (from < operand.size() && operand[from] == ' ') ++from;
  std::size_t to = from;
  while (to < operand.size() && !kNameEnds[static_cast<unsigned char>(operand[to])]) ++to;
  return operand.substr(from, to - from);
}

// The sections of the program's X3 records, and the statements that
// perform a section only the design writes: SX (G-ACC-APPC-SYNCPOINT), BT
// (G-BEGIN-<name>) and ET (G-END-<name>, when the name is no unit). A stored block ("% "), a COPY ("C$") or a free
// COBOL line ("9X") may hold a section the check cannot see: a program
// with any of them is not checked.
void GenerationRun::notePerformedSection(std::string_view key, std::string_view text) {
  const std::string_view code = text.substr(0, 2);
  if (code == "SC") {
    designSections_.emplace_back(trimRight(text.substr(2, 30)));
  } else if (code == "% " || code == "C$" || code == "9X") {
    sectionsUnseen_ = true;
  } else if (code == "SX") {
    performedSections_.push_back({std::string(key), "G-ACC-APPC-SYNCPOINT", "SX"});
  } else if (code == "BT" || code == "ET") {
    const std::string name(trim(text.substr(2, 30)));
    const std::string section = code == "BT" ? "G-BEGIN-" + name : "G-END-" + name;
    // A longer join is shortened to 30 characters: not compared.
    if (!name.empty() && section.size() <= 30)
      performedSections_.push_back({std::string(key), section, std::string(code) + " " + name});
  }
}

// A PERFORM of a section the design does not write gives a program no
// compiler takes. (In the main line an ET on a name that is no unit is
// also the access step's unit error.)
void GenerationRun::checkPerformedSections() {
  if (sectionsUnseen_) return;
  // ET on a unit of the program's lists is that unit's END TRANSACTION
  // access, which the access step checks; a unit listed under another
  // name might be any name, so then no ET is checked.
  const bool alternateNames =
      std::any_of(listedUnits_.begin(), listedUnits_.end(), [](const ListedUnit& u) { return u.alternate; });
  auto unitAccess = [&](const PerformedSection& p) {
    if (!p.statement.starts_with("ET ")) return false;
    if (alternateNames) return true;
    const std::string_view name = std::string_view(p.statement).substr(3);
    return std::any_of(listedUnits_.begin(), listedUnits_.end(),
                       [&](const ListedUnit& u) { return name.substr(0, 5) == u.prefix; });
  };
  for (const PerformedSection& p : performedSections_) {
    if (unitAccess(p)) continue;
    if (std::find(designSections_.begin(), designSections_.end(), p.section) != designSections_.end()) continue;
    unknownFieldRecords_.push_back({p.key, p.statement + ": SECTION " + p.section + " NOT IN THE DESIGN"});
  }
}

// A MOVE naming <prefix>-<name> of a unit of the program's lists whose
// layout (the unit's X3 records under G) holds no field <name> would give
// a statement naming an item nothing declares. Only a plain layout is
// taken: one under G of a unit listed by its own name, with no copy
// member (PR) and no layout owner elsewhere (PX). The names a layout
// declares besides its fields (<prefix>-C, <prefix>-R..., the unit's
// status <prefix>-STATUS, a field's alternative view <field>-X or
// <field>X) pass.
void GenerationRun::checkMoveFieldNames() {
  if (moveOperands_.empty()) return;
  const std::string savedRecordKey(lk().text(JLGAD_RECORD_KEY));
  const std::string savedKey(lk().text(JLGAD_KEY));
  std::vector<std::string> taken;  // a unit in two lists is checked once
  for (const ListedUnit& unit : listedUnits_) {
    if (unit.alternate || unit.prefix.size() != 5 || std::find(taken.begin(), taken.end(), unit.prefix) != taken.end())
      continue;
    taken.push_back(unit.prefix);
    const std::string owner = unit.prefix + "   ";
    if (lookUp('G', owner, "PR") || lookUp('G', owner, "PX")) continue;
    std::vector<std::string> names;
    for (int n = 0; nextDesignLine('G', owner, "X3", n == 0) &&
                    withinBound(n, kLayoutRecordBound, "RECORDS READ", JLGAD_RECORD_KEY);
         ++n) {
      const std::string line(padded(lk().text(JLGAD_TEXT), 32));
      if (line[0] == '*') continue;
      names.emplace_back(trimRight(line.substr(2, 30)));
    }
    if (names.empty()) continue;
    auto declared = [&](std::string_view name) {
      if (name == "C" || name.starts_with("R0") || name == "R" || name == "STATUS") return true;
      for (const std::string& n : names) {
        if (name == n) return true;
        if (name.size() > n.size() && name.starts_with(n) && (name.substr(n.size()) == "-X" || name.substr(n.size()) == "X"))
          return true;
      }
      return false;
    };
    for (const MoveOperand& m : moveOperands_) {
      const std::string_view name = m.name();
      if (name.compare(0, 5, unit.prefix) != 0 || declared(name.substr(6))) continue;
      unknownFieldRecords_.push_back(
          {std::string(m.keyText()), "FIELD " + std::string(name) + " IS IN NO LAYOUT OF " + unit.prefix});
    }
  }
  lk().set(JLGAD_KEY, savedRecordKey);
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  lk().set(JLGAD_START_SW, 'N');
  lk().set(JLGAD_KEY, savedKey);
}

void GenerationRun::reportUnknownRecordKinds() {
  const std::string program(trimRight(lk().text(GEN_PROGRAM_NAME)));
  for (const std::string& key : unknownKindRecords_) {
    const DesignRecordInHand held('B', key);
    forcedError("RECORD KIND " + key.substr(kKeyKindOffset, 2) + " NOT KNOWN FOR PROGRAM " + program);
  }
  for (const auto& [key, what] : unknownFieldRecords_) {
    const DesignRecordInHand held('B', key);
    forcedError(what);
  }
}

// The program's display-set record (kind D1) says whether the display set
// JLKXX is used.
void GenerationRun::displaySetRecord() {
  setDesignKey(JLGAB_KEY, 'M', programOwner(), "  ");
  lk().set(ATTRIBUTE_CODE, "D1");
  call("VKIO    G5X   ");
  if (lk().blank(JLGAB_FOUND_SW))
    lk().set(DISPLAY_SET_NAME, lk().text(JLGAB_TEXT).substr(0, 20));
  else
    lk().clear(DISPLAY_SET_NAME);
  if (lk().is(DISPLAY_SET_NAME, "JLKXX")) {
    lk().set(DISPLAY_SET_SW, 'X');
    lk().set(DISPLAY_SET_USED_SW, 'X');
  }
}

// The program's LN record: "YES" or "Y" asks for line numbers. The JLJAD
// position is put back afterwards.
void GenerationRun::lineNumberOption() {
  lk().clear(LINE_NUMBER_OPTION);
  // The key of the record read last (record positions 2-15), so that the
  // position really returns to it.
  const std::string savedRecordKey(lk().text(JLGAD_RECORD_KEY));
  const std::string savedKey(lk().text(JLGAD_KEY));
  setDesignKey(JLGAD_KEY, 'M', programOwner(), "LN");
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  if ((lk().blank(JLGAD_FOUND_SW) && lk().is(JLGAD_TEXT, "YES")) || lk().is(JLGAD_TEXT, "Y"))
    lk().set(LINE_NUMBER_OPTION, 'Y');
  lk().set(JLGAD_KEY, savedRecordKey);
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  lk().set(JLGAD_START_SW, 'N');
  lk().set(JLGAD_KEY, savedKey);
}

void GenerationRun::generateProgram() {
  lk().clear(CONTENTS_TABLE);
  lk().set(CONTENTS_LEVEL, '0');
  lk().clear(Field{Rec::FrameTable, 0, 25, Enc::Text});
  std::string prefix(lk().text(GEN_PROGRAM_NAME).substr(0, 5));
  prefix[2] = 'W';
  lk().set(WNAME_PREFIX, prefix);
  prefix[2] = 'Y';
  lk().set(YNAME_PREFIX, prefix);
  callProgram("VKR1");
  remarksBlock();
  programSkeleton();
  standardWorkingStorage();
  callProgram("VKR8");
  lk().clear(FILE_TP_WORD);
  reportWorkAreas();
  callProgram("VKRCX");
  callProgram("VKS3");
  callProgram("VKS5");
  callProgram("VKS1");
  lk().set(CONTENTS_KEYWORD, "PROC");
  lk().set(CONTENTS_TITLE, "PROCEDURES");
  lk().set(CONTENTS_LEVEL, '2');
  callProgram("VKT1C");
  mainLineHead();
  reportUnknownRecordKinds();
  procedureStatementLoop();
  callProgram("VKSGX");
  sortSections();
  endOfJobSection();
}

// --- small helpers ---

void GenerationRun::put(std::string_view templateText) {
  lk().set(TEMPLATE_LINE, templateText);
  putTemplate();
}

void GenerationRun::putTemplate() { call("VKIO    PJLGAZ"); }

void GenerationRun::display(std::string_view message) {
  lk().set(MESSAGE_LINE, message);
  call("VKIO    X1DISP");
}

// The call step pads the name to its 14 characters itself.
void GenerationRun::callProgram(std::string_view name) { call(name); }

void GenerationRun::setDesignKey(const Field& key, char type, std::string_view owner, std::string_view kind,
                                 long long sequence) {
  vrx::setDesignKey(lk(), key, type, owner, kind, sequence);
}

std::string GenerationRun::programOwner() const { return std::string(lk().text(GEN_PROGRAM_NAME)); }

}  // namespace vrx
