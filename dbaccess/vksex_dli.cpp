// VKSEX's DL/I access: the key-value moves before the call (from the
// segment descriptions, up the hierarchy or along a level list), the CALL
// of CBLTDLI with one argument per line (function, PCB, I/O area, SSAs),
// the SSA stack and the key feedback, and the status test after the call.
#include <algorithm>
#include <string>

#include "common/design_key.h"
#include "dbaccess/vksex.h"
#include "platform/console/console.h"
#include "platform/loader/loader.h"

namespace vrx {

namespace {
constexpr int kLevelLimit = 15;        // the DL/I hierarchy limit
constexpr int kQueuedMoves = 15;       // QUEUED-KEY-MOVES entries
// One request: code (2), first operand (30), second code (2) and 28 characters of the second
// operand. saveAncestorKey fills the positions and emitQueuedKeyMoves copies them unchanged to
// STATEMENT_LINE, so both depend on this layout.
constexpr uint32_t kQueuedWidth = 62;  // one queued request
// Segment name (8), then the qualifier (30); the readers below use no more than these 38
// characters.
constexpr uint32_t kLevelWidth = 40;   // one level of a level list
constexpr uint32_t kLevelGroups = 20;  // level-list groups that fit their area
constexpr uint32_t kPathGroups = 20;
constexpr int kGroupRecordLimit = 10000;  // records of one design group

// Pads the prefix to five characters before replacing the third, so a shorter or empty prefix is
// no out-of-range access. "ORDER" with 'J' gives "ORJER"; anything after the fifth character is
// dropped.
std::string withClass(std::string_view prefix, char letter) {
  std::string p = padded(prefix.substr(0, std::min<std::size_t>(prefix.size(), 5)), 5);
  p[2] = letter;
  return std::string(trimRight(p));
}


// True when the access names no key, so that no key field can be built from the word. The two
// reserved words still differ for the call itself: dliCall leaves out the SSA list for "NOSSA" but
// not for "NOKEY".
bool noKey(std::string_view key) {
  return isBlank(key) || equalsPadded(key, "NOKEY") || equalsPadded(key, "NOSSA");
}
}  // namespace

// --- the call ---

void VKSEX::setPcbName() {
  // The segment prefix is the default. It is replaced only when the segment word holds exactly one
  // "/": "ORDER/PCB1" gives "PCB1", while a word with no slash or with two keeps the prefix.
  lk().set(PCB_NAME, lk().text(SEGMENT_PREFIX_WORD));
  const std::string_view word = lk().text(XP_OWNER_NAME);  // SEGMENT-PCB-WORD
  if (std::count(word.begin(), word.end(), '/') != 1) return;
  std::string_view rest = word.substr(word.find('/') + 1);
  rest = rest.substr(0, rest.find(' '));
  lk().set(PCB_NAME, rest);
}

// Writes the complete call of one entry. The order is fixed: the clause lines, the PCB name, the
// PCB address under CICS, the argument lines and last the key feedback, which can be moved only
// after the call has run.
void VKSEX::dliCall() {
  clauseLines();
  setPcbName();
  // A view into the record, not a copy: each later prefix[2] assignment changes NAME-PREFIX
  // itself, whatever name stands there at that moment.
  Area prefix = lk().bytes(BNAME_VALUE);  // NAME-PREFIX
  prefix[2] = 'G';
  // Verb and key are copied into strings, so that later writes to the shared work fields cannot
  // change the choices made further down.
  const std::string verb(lk().text(NUMBER_WORK_2));  // ACCESS-VERB-CODE
  const std::string key(trimRight(lk().text(OPERAND_2_SAVE)));  // KEY-OPTION

  // The PCB's address is set before the call. The PCB name stands in NAME-PREFIX while these
  // statements are written, and the five saved characters are put back afterwards.
  if (online() && monitor("CICS.") && isDataBaseType("DL1.") && !hlpiSubtype()) {
    lk().set(SAVED_NAME_PREFIX, lk().text(BNAME_VALUE).substr(0, 5));
    lk().set(BNAME_VALUE, lk().text(PCB_NAME).substr(0, 10));
    prefix[2] = 'J';
    // Taken after the class letter was set: PCB name "PCB1" has become "PCJ1", which gives
    // "PCJ1-PCB" and "PCJ1-B-PCB-PNTR" below. The name is cut at its first blank.
    std::string name(lk().text(BNAME_VALUE).substr(0, 5));
    name = name.substr(0, name.find(' '));
    if (cobol2()) {
      statement("SA", "ADR", "  ", name + "-PCB");
      statement("  ", "TO", "  ", name + "-B-PCB-PNTR");
    } else {
      statement("M ", "BNAME-B-PCB-POINTER", "  ", "BNAME-PCB-POINTER");
      lk().set(TEMPLATE_LINE, "SR#####-PCB");
      lk().set(STATEMENT_LINE, "SR#####-PCB");
      lk().set(OPERAND_SLOT_1, lk().text(BNAME_VALUE));
      callProgram("VKVXY");
    }
    lk().set(BNAME_VALUE.part(1, 5), lk().text(SAVED_NAME_PREFIX));
  }
  if (hlpiSubtype() && tv()) return;  // the status test follows
  // Stands before the CALL; ssaList writes the actual number of levels to the same field after the
  // argument lines.
  if (lk().ch(SSA_STACK_SW) == '1') statement("MZ", "DMSXX-SSA-LEVELS");
  prefix[2] = 'J';
  // The EXEC DLI form is complete in itself: none of the CALL lines, SSA names or feedback moves
  // below apply to it.
  if (hlpi()) {
    execDliCommand();
    return;
  }

  // CBLTDLI takes its arguments by position, so the lines must follow as function, PCB, I/O area
  // and then the SSAs.
  putText("CALL !CBLTDLI! USING");
  indent(+1);
  // Argument lines are held at nesting 5 or less: from level 7 the indent gives 8, which becomes
  // 5.
  if (lk().ch(LINE_AREA_CODE) >= '6') lk().set(LINE_AREA_CODE, '5');
  putText(lk().text(DLI_FUNCTION_LINE));
  const std::string pcb = withClass(lk().text(PCB_NAME), 'J');
  // The subscripted form keeps the whole PCB name, the plain form only its first five characters:
  // "ORDERPCB" gives "ORJERPCB" here and "ORJER" above.
  const std::string pcbFull = [&] {
    std::string p(trimRight(lk().text(PCB_NAME)));
    if (p.size() >= 3) p[2] = 'J';
    return p;
  }();
  // The subscript is used only when the unit has a PCB number and dliKeyMoves has left the switch
  // on; repeatForNextPcb raises it for the next round.
  if (lk().num(PCB_NUMBER) > 0 && lk().ch(PCB_NUMBER_SW) == 'X' && lk().num(PCB_SUBSCRIPT) >= 1)
    putText(pcbFull + "-PCB-" + std::string(lk().text(PCB_SUBSCRIPT)));
  else
    putText(pcb + "-PCB");

  // The I/O area is chosen in order of precedence: the NSA area wins over the position and FSA
  // areas, whatever the verb, and the segment's own area is the fallback.
  const bool nsa = lk().ch(entryField(access_entry::kNsaSw)) == 'X';
  if (nsa)
    putText(std::string(lk().text(WNAME_PREFIX)) + "-NSA");
  else if (verb == "PO" && lk().ch(POS_AREA_SW) == 'X')
    putText(std::string(lk().text(GNAME_PREFIX)) + "-POS-IO-AREA");
  else if (verb == "FD" && lk().ch(FSA_SW) == 'X')
    putText(std::string(lk().text(JNAME_PREFIX)) + "-FSA-" +
            std::string(trimRight(lk().text(entryField(access_entry::kFsaName20)))));
  else
    putText(lk().text(GNAME_PREFIX));
  indent(-1);

  // SSA lines stand one level deeper than the surrounding text; ssaList relies on this when it
  // steps back for its stack statements.
  const auto list = [&](bool deleteForm) {
    indent(+1);
    ssaList(deleteForm);
    indent(-1);
  };
  // "SK" takes SSAs only with the NSA switch, and "DK" takes them in the delete form even when the
  // key is "NOSSA". The other verbs take them unless the key is "NOSSA".
  if (verb == "SK") {
    if (nsa) list(false);
  } else if (verb == "DK") {
    list(true);
  } else if (!equalsPadded(key, "NOSSA")) {
    list(false);
  }

  // Key feedback: the work field is moved to a field named after the key, whose group depends on
  // the verb. Without a key name there is no such field, so nothing is written.
  if (isDataBaseType("DL1.") && !noKey(key)) {
    if (verb == "AK" || verb == "FS" || verb == "LS" || verb == "FM" || verb == "LM") {
      statement("M ", "JNAME-WORK2", "  ", "JNAME-BBQ-" + key);
      // Puts the ancestors' save areas back, which saveAncestorKey moved away and cleared before
      // the call.
      if (verb == "AK" && !lk().blank(QUEUED_KEY_MOVES)) emitQueuedKeyMoves();
    } else if (verb == "FG" || verb == "LG") {
      statement("M ", "JNAME-WORK2", "  ", "JNAME-ROO-" + key);
    } else if (verb == "FF" || verb == "LF" || verb == "FL" || verb == "LL") {
      statement("M ", "DMSXX-WORK5", "  ", "JNAME-CCF-" + key);
    }
  }
}

// The levels of the access, level 1 (the accessed segment) first: from the
// entry's level list, or up the design's parent records.
std::vector<VKSEX::SsaLevel> VKSEX::ssaLevels(bool deleteForm) {
  std::vector<SsaLevel> levels;
  if (lk().ch(entryField(access_entry::kHierarchySw)) == 'X') {  // LEVEL-LIST-SW
    const long long group = lk().num(Field{entryField(access_entry::kLevelListGroup).rec,
                                           entryField(access_entry::kLevelListGroup).off, 2, Enc::Binary});
    // A group number outside the table yields no levels, and the caller then writes no SSA line.
    if (group < 1 || group > kLevelGroups) return levels;
    const Field list = LEVEL_LIST.entry(static_cast<uint32_t>(group), LEVEL_LIST.len);
    // Read from the last slot to the first, because the result starts with the accessed segment.
    // Slots A, B, C give C, B, A, which ssaList turns round again.
    for (int n = kLevelLimit; n >= 1; --n) {
      const std::string_view level = lk().text(list.part((n - 1) * kLevelWidth + 1, kLevelWidth));
      const std::string_view segment = level.substr(0, 8), qualifier = level.substr(8, 30);
      if (isBlank(segment)) continue;
      // A qualifier beginning with "/" is a complete SSA name given by the designer. The marker
      // segment tells ssaName to resolve it instead of building a name; the slash itself is
      // dropped.
      if (qualifier[0] == '/')
        levels.push_back({"XXXXXXXX", padded(qualifier.substr(1, 29), 30)});
      else
        levels.push_back({std::string(segment), std::string(qualifier)});
    }
    return levels;
  }
  // The unit's own segment record gives level 1.
  const std::string unit(lk().text(GNAME_PREFIX));
  std::string qualifier = padded(lk().text(OPERAND_2_SAVE), 30);  // KEY-OPTION
  setDesignKey(lk(), JLGAD_KEY, 'L', unit, "R1", 0);
  // An asterisk in the first column of the "R1" record cancels the key given for the access, and
  // the SSA is then unqualified. Level 1 is added even when there is no such record.
  if (readFirst("R1") && lk().text(JLGAD_TEXT)[0] == '*') qualifier.assign(30, kBlank);
  levels.push_back({padded(unit, 8), qualifier});
  // A "PO" access needs the accessed segment only, so the parents are not looked up.
  if (lk().is(NUMBER_WORK_2, "PO") && !deleteForm) return levels;

  std::string current = padded(unit, 8);
  // The limit also ends a chain of parents that closes on itself through several segments; the
  // direct case is caught by the comparison with `current` below.
  while (static_cast<int>(levels.size()) < kLevelLimit) {
    setDesignKey(lk(), JLGAD_KEY, 'L', current, "R4", 0);
    lk().set(JLGAD_START_SW, '1');
    std::string parent;
    for (int n = 0; readNext() && withinBound(n, kGroupRecordLimit, "RECORDS READ", JLGAD_RECORD_KEY); ++n) {
      const std::string_view text = lk().text(JLGAD_TEXT);
      // A segment can have parents in several data bases; only the record whose name from column
      // 33 is the current object's counts.
      if (equalsPadded(text.substr(32, 30), lk().text(OBJECT_RECORD_NAME))) {
        parent = text.substr(0, 8);
        break;
      }
    }
    if (parent.empty() || parent == current) break;  // the root is reached
    // The "R4" record gives the parent's long name, but the next design key and the SSA need the
    // alternate one. altLongName_ is the input of findAlternateName and altShortName_ its result.
    altLongName_ = parent;
    findAlternateName();
    const std::string segment = padded(altShortName_, 8);
    std::string parentQualifier(30, kBlank);
    setDesignKey(lk(), JLGAD_KEY, 'L', altShortName_, "R1", 0);
    if (readFirst("R1") && lk().text(JLGAD_TEXT)[0] != '*') parentQualifier = padded(lk().text(JLGAD_TEXT).substr(0, 8), 30);
    levels.push_back({segment, parentQualifier});
    if (isBlank(altShortName_)) break;
    current = segment;
  }
  return levels;
}

std::string VKSEX::ssaName(const SsaLevel& level, bool deleteForm) {
  // The name goes in and comes back through SUBST_WORD. Where the loader has no VKVX3, the delete
  // form is resolved like the others.
  if (level.segment == "XXXXXXXX") {
    lk().set(SUBST_WORD, level.qualifier.substr(0, 29));  // COMMAREA-NAME
    if (deleteForm && loader::exists("VKVX3"))
      callProgram("VKVX3");
    else
      nameClassResolve();
    return std::string(trimRight(lk().text(SUBST_WORD)));
  }
  std::string key = level.qualifier.substr(0, 8);
  if (equalsPadded(key, "NOKEY")) key.assign(8, kBlank);
  // Segment "ORDER" with key "ORDNO" gives "ORJER-SSA-ORDNO"; with a blank key or "NOKEY" it gives
  // the unqualified "ORJER-SSA".
  const std::string name = withClass(level.segment, 'J') + "-SSA";
  return isBlank(key) ? name : name + "-" + std::string(trimRight(key));
}

void VKSEX::ssaList(bool deleteForm) {
  // Collecting the levels moves the design position, which the caller's own reading still needs.
  const std::string saved = saveDesignKey();
  const std::vector<SsaLevel> levels = ssaLevels(deleteForm);
  std::vector<std::string> names;
  // DL/I expects the SSAs from the root downwards, so the list, which starts with the accessed
  // segment, is written in reverse.
  for (auto it = levels.rbegin(); it != levels.rend(); ++it) {
    names.push_back(ssaName(*it, deleteForm));
    putText(names.back());
  }
  if (lk().ch(SSA_STACK_SW) == '1') {
    // The stack statements follow the argument list and are no part of it, so they go one level
    // back; the matching step forward keeps the caller's indent(-1) balanced.
    indent(-1);
    for (std::size_t i = 0; i < names.size(); ++i)
      statement("M ", names[i], "  ", "DMSXX-SSA-STACK (" + digitText(static_cast<long long>(i) + 1, 2) + ")");
    statement("M ", digitText(static_cast<long long>(names.size()), 2), "  ", "DMSXX-SSA-LEVELS");
    indent(+1);
  }
  restoreDesignKey(saved);
}

// Works backwards, so the move queued last is written first. parentWalk queues the nearest parent
// first, hence the highest ancestor is restored first.
void VKSEX::emitQueuedKeyMoves() {
  for (int n = kQueuedMoves; n >= 1; --n) {
    const Field entry = QUEUED_KEY_MOVES.part((static_cast<uint32_t>(n) - 1) * kQueuedWidth + 1, kQueuedWidth);
    if (lk().blank(entry)) continue;
    lk().set(STATEMENT_LINE, lk().text(entry));
    callProgram("VKVXY");
  }
}

// --- key-value moves before the call ---

void VKSEX::dliKeyMoves() {
  // Error state and queue belong to one access; leftovers of the previous entry would restore the
  // wrong save areas after the call.
  errorWord_ = false;
  lk().clear(QUEUED_KEY_MOVES);
  queuedMoves_ = 0;
  if (!lk().blank(entryField(access_entry::kHierarchySw))) {  // LEVEL-LIST-SW
    levelKeyValueMoves();
    return;
  }
  const Field key = OPERAND_2_SAVE;  // KEY-OPTION
  const std::size_t slash = lk().text(key).substr(0, 20).find('/');
  // Without a "/" the key leaves the PCB open, and a unit with a PCB number uses the subscripted
  // PCB. A "/" names the PCB, so the switch goes off and the key is cut: "ORDNO/PCB2" has its
  // slash at offset 5, positions 6 to 20 are cleared and "ORDNO" remains.
  if (slash == std::string_view::npos) {
    if (lk().num(PCB_NUMBER) > 0) lk().set(PCB_NUMBER_SW, 'X');
  } else {
    lk().set(PCB_NUMBER_SW, ' ');
    lk().clear(key.part(static_cast<uint32_t>(slash) + 1, 20 - static_cast<uint32_t>(slash)));
  }
  // parentWalk puts each ancestor's name into GNAME_PREFIX and moves the design position; both are
  // restored before an error is reported.
  const std::string savedUnit(lk().text(GNAME_PREFIX));
  const std::string saved = saveDesignKey();

  setDesignKey(lk(), JLGAD_KEY, 'L', lk().text(XNAME_PREFIX), "R1", 0);  // FILE-OBJECT-NAME
  lk().set(JLGAD_START_SW, '1');
  if (readNext()) {
    // Column 33 marks a key record. If the first "R1" record is none, the segment's key is moved
    // as a whole; otherwise the record just read may already be the wanted key, hence
    // findKey(true).
    if (lk().text(JLGAD_TEXT)[32] != '*') {
      statement("M ", "GNAME-KEY", "  ", "JNAME-VAL");
    } else if (findKey(true)) {
      keyFields(true, false);
    }
  }
  parentWalk();

  lk().set(GNAME_PREFIX, savedUnit);
  restoreDesignKey(saved);
  if (errorWord_) hierarchyError();
}

bool VKSEX::findKey(bool alreadyRead) {
  const std::string_view key = lk().text(OPERAND_2_SAVE);
  bool have = alreadyRead;
  // `have` lets the record already read be tested once before the next one is fetched; without it
  // the first key of the group would be passed over.
  for (int n = 0; n < kGroupRecordLimit && (have || readNext()); ++n) {
    have = false;
    const std::string_view text = lk().text(JLGAD_TEXT);
    if (text[32] != '*') continue;
    // The key may be given by its 20-character name or by the 8-character name at offset 22. The
    // short form counts only when the rest of KEY-OPTION is blank, so a longer name that merely
    // begins alike does not match.
    if (text.substr(0, 20) == key.substr(0, 20) ||
        (text.substr(22, 8) == key.substr(0, 8) && isBlank(key.substr(8)))) {
      lk().set(KEY_FOUND_SW, 'X');
      lk().set(SEGMENT_KEY, text.substr(0, 8));
      // Value fields are numbered per key, so every key found starts again at 001.
      fieldCounter_ = 0;
      return true;
    }
  }
  return false;
}

void VKSEX::keyFields(bool accessed, bool levelList) {
  const bool add = lk().is(NUMBER_WORK_2, "AK");
  const bool nsa = lk().ch(entryField(access_entry::kNsaSw)) == 'X';
  // Save areas concern ancestors of an "AK" access with the NSA switch. For a level list the
  // levels qualify too, since they are not marked as accessed. Without a key name there is no save
  // area to address.
  const bool save = nsa && add && !noKey(lk().text(SEGMENT_KEY)) && (levelList || !accessed);
  for (int n = 0; readNext() && withinBound(n, kGroupRecordLimit, "RECORDS READ", JLGAD_RECORD_KEY); ++n) {
    const std::string_view text = lk().text(JLGAD_TEXT);
    if (text[32] == '*') return;  // the next key
    // The fields of the segment being added are read past without a move; they need no key value
    // before the call.
    if (accessed && add && !levelList) continue;
    if (save)
      saveAncestorKey();
    else
      valueMove(text.substr(0, 34));
  }
}

// Writes the move of one key field into its SSA value field. Level "ORDER", key "ORDNO" and first
// field "CUSTNO" give the source "ORDER-CUSTNO" and the target "ORJER-VAL-ORDNO-001".
void VKSEX::valueMove(std::string_view fieldText) {
  const std::string level(trimRight(lk().text(GNAME_PREFIX)));
  const std::string source = level + "-" + std::string(trimRight(fieldText));
  lk().set(BASE_NAME_BLOCK, source.substr(0, BASE_NAME_BLOCK.len));  // OPERAND-1
  ++fieldCounter_;
  char counter[8];
  // The remainder keeps the number at three digits, and thus within the buffer: field 1000 would
  // be written as 000.
  std::snprintf(counter, sizeof counter, "%03d", fieldCounter_ % 1000);
  const std::string value =
      withClass(level, 'J') + "-VAL-" + std::string(trimRight(lk().text(SEGMENT_KEY))) + "-" + counter;
  // VKRKX works on the name in TEXT_WORK: up to 40 characters go in and 30 are taken back, the
  // width of the second operand.
  lk().set(TEXT_WORK, value.substr(0, 40));
  callProgram("VKRKX");
  const std::string shortened(lk().text(TEXT_WORK).substr(0, 30));

  Area req = lk().bytes(STATEMENT_LINE);
  fillBlanks(req);
  moveText(req.subspan(0, 2), "M ");
  moveText(req.subspan(2, 30), source);
  alternateNameOperand();
  moveText(req.subspan(34, 30), shortened);
  callProgram("VKVXY");
}

// The generated program keeps an ancestor's key-feedback save area in its
// work field, clears it before the call and restores it after.
void VKSEX::saveAncestorKey() {
  const std::string level = withClass(lk().text(GNAME_PREFIX), 'J');
  const std::string saveName = level + "-BBQ-" + std::string(trimRight(lk().text(SEGMENT_KEY)));
  const std::string work = level + "-WORK2";
  // For level "ORDER" and key "ORDNO", "ORJER-BBQ-ORDNO" is saved in "ORJER-WORK2". The save has
  // to precede the clearing request set below, or the work field would receive the cleared value.
  setPending(1, "M ", saveName, "  ", work);
  if (queuedMoves_ < kQueuedMoves) {
    ++queuedMoves_;
    // The queued request is the same move with its operands exchanged, held back until the call
    // has been written.
    Area q = lk().bytes(
        QUEUED_KEY_MOVES.part((static_cast<uint32_t>(queuedMoves_) - 1) * kQueuedWidth + 1, kQueuedWidth));
    fillBlanks(q);
    moveText(q.subspan(0, 2), "M ");
    moveText(q.subspan(2, 30), work);
    moveText(q.subspan(34, 28), saveName);
  }
  setPending(2, "MS", saveName, "", "");
  flushPending();
}

void VKSEX::parentWalk() {
  std::string current = padded(lk().text(XNAME_PREFIX), 8);
  for (int hop = 0; hop < kLevelLimit; ++hop) {
    lk().clear(KEY_FOUND_SW);
    setDesignKey(lk(), JLGAD_KEY, 'L', current, "R4", 0);
    lk().set(JLGAD_START_SW, '1');
    std::string parent;
    for (int n = 0; readNext() && withinBound(n, kGroupRecordLimit, "RECORDS READ", JLGAD_RECORD_KEY); ++n) {
      const std::string_view text = lk().text(JLGAD_TEXT);
      // A record with the segment's own name and nothing else makes it its own parent. The walk
      // stops here and leaves the names for hierarchyError, which dliKeyMoves calls after
      // restoring its position.
      if (text.substr(0, 8) == current && isBlank(text.substr(8))) {
        errorWord_ = true;
        errorSegment_ = current;
        errorParent_ = text.substr(0, 5);
        return;
      }
      if (equalsPadded(text.substr(32, 30), lk().text(OBJECT_RECORD_NAME))) {
        parent = text;
        break;
      }
    }
    // No parent in this object: the root has been passed and the walk is complete.
    if (parent.empty()) return;
    // valueMove and saveAncestorKey build their names from GNAME_PREFIX, so it must hold the
    // ancestor's name before keyFields runs.
    lk().set(GNAME_PREFIX, parent.substr(0, 5));
    altLongName_ = parent.substr(0, 8);
    findAlternateName();
    // The same error found through the alternate name: the parent's long name differs, but it
    // leads back to the current segment.
    if (padded(altShortName_, 8) == current) {
      errorWord_ = true;
      errorSegment_ = current;
      errorParent_ = altShortName_;
      return;
    }
    current = padded(altShortName_, 8);
    setDesignKey(lk(), JLGAD_KEY, 'L', current, "R1", 0);
    lk().set(JLGAD_START_SW, '1');
    // A parent whose first "R1" record is no key record ends the walk, so segments above it get no
    // moves either.
    if (!readNext() || lk().text(JLGAD_TEXT)[32] != '*') return;
    // An ancestor uses the first key of its group; KEY-OPTION applies to the accessed segment
    // only.
    lk().set(SEGMENT_KEY, lk().text(JLGAD_TEXT).substr(0, 8));
    fieldCounter_ = 0;
    keyFields(false, false);
  }
}

void VKSEX::levelKeyValueMoves() {
  const std::string saved = saveDesignKey();
  // The group number is stored in binary, so the field is built anew with that encoding instead of
  // the one entryField gives.
  const Field groupField{entryField(access_entry::kLevelListGroup).rec,
                         entryField(access_entry::kLevelListGroup).off, 2, Enc::Binary};
  const long long group = lk().num(groupField);
  if (group >= 1 && group <= kLevelGroups) {
    const std::string savedUnit(lk().text(GNAME_PREFIX));
    const Field list = LEVEL_LIST.entry(static_cast<uint32_t>(group), LEVEL_LIST.len);
    for (int n = kLevelLimit; n >= 1; --n) {
      const std::string level(lk().text(list.part((n - 1) * kLevelWidth + 1, kLevelWidth)));
      const std::string segment = level.substr(0, 8);
      if (isBlank(segment) || segment[0] == '/') continue;
      setDesignKey(lk(), JLGAD_KEY, 'L', segment, "R1", 0);
      lk().set(JLGAD_START_SW, '1');
      // findKey searches by KEY-OPTION, which is therefore overwritten for each level;
      // chooseStatement sets it again from the segment word after dliKeyMoves.
      lk().set(OPERAND_2_SAVE, level.substr(8, 21));  // KEY-OPTION
      // Nothing of the group has been read yet, hence false. A level whose key is not described
      // writes no moves, and the others continue.
      if (!findKey(false)) continue;
      lk().set(GNAME_PREFIX, segment.substr(0, 5));  // the level's name
      keyFields(false, true);
    }
    lk().set(GNAME_PREFIX, savedUnit);
  }
  restoreDesignKey(saved);
}

// A segment named as its own parent: the console message, two comment
// lines, and the call ends.
void VKSEX::hierarchyError() {
  console::display(" **** LOGIC ERROR ");
  console::display(" SEGMENT CANNOT BE A PARENT OF ITSELF");
  console::display("      CURRENT SEGMENT - " + padded(errorSegment_, 8));
  console::display("(R4) ENTRY FOR PARENT - " + padded(errorParent_, 5));
  for (std::string_view line : {" -------------* LOGIC  ERROR *---------------",
                                " --- SEGMENT CANNOT BE A PARENT OF ITSELF ---"}) {
    lk().set(COMMENT_LINE, line);
    callProgram("VKT1A");
  }
  // chooseStatement tests this right after the key moves and writes no call for the entry; run()
  // resets it for the next section.
  abort_ = true;
}

// --- the status test after the call ---

void VKSEX::statusTest() {
  // Data-base calls only: files, conversations and SQL carry their own.
  if (isFileKind() || kind("APPC") || sqlEntry()) return;
  if (hlpi() || tv()) return;
  if (isDataBaseType("IDMS.") && lk().ch(IDMS_RECORD_SW) == 'X') {  // DB-SECTION-SW
    block("XP343");
    return;
  }
  const bool nsa = lk().ch(entryField(access_entry::kNsaSw)) == 'X';
  const bool pcbNumber = lk().num(PCB_NUMBER) > 0 && lk().ch(PCB_NUMBER_SW) == 'X';
  if (isDataBaseType("DL1.")) {
    const std::string pcb = withClass(lk().text(PCB_NAME), 'J');
    if (!lk().blank(PCB_NAME)) {
      // The PCB of the call is kept for the error routine, named as in dliCall. With a PCB number
      // but the switch off, neither form is written.
      if (pcbNumber)
        statement("M ", pcb + "-PCB-" + std::string(lk().text(PCB_SUBSCRIPT)), "  ", "WNAME-DB-ERROR-PCB");
      else if (lk().num(PCB_NUMBER) == 0 && lk().ch(PCB_NUMBER_SW) != 'X')
        statement("M ", pcb + "-PCB", "  ", "WNAME-DB-ERROR-PCB");
    }
    // The status block follows with the PCB's name in NAME-PREFIX; levelTests later takes the
    // prefix of its "-SEGMENT-LEV-PCB" operand from the same field.
    lk().set(BNAME_VALUE, lk().text(PCB_NAME).substr(0, 10));  // NAME-PREFIX
    lk().bytes(BNAME_VALUE)[2] = 'J';
    if (online() && monitor("CICS.")) {
      block("XP345");
    } else if (pcbNumber) {
      lk().set(MISC_VALUE, lk().text(PCB_SUBSCRIPT));  // OPEN-DIRECTION
      block("XP355");
    } else if (nsa) {
      block("XP340");
    } else {
      block("XP349");
    }
  }
  lk().clear(STATUS_LIST);
  if (nsa) {
    const std::string saved = saveDesignKey();
    lk().set(JLGAD_KEY, lk().text(entryField(access_entry::kStatusListKey)));
    lk().set(JLGAD_START_SW, '1');
    uint32_t count = 0;
    // The SP statement and its continuation lines: the first statement with
    // a code ends the list (the continuation lines of a later SS, CALL or
    // COMPUTE are no entries of it).
    for (int n = 0; n < kGroupRecordLimit && count < kLevelLimit && readNext(); ++n) {
      const std::string_view text = lk().text(JLGAD_TEXT);
      if (n > 0 && !isBlank(text.substr(0, 2))) break;
      ++count;
      // Each level takes nine positions, five for the segment and four from column 33. Level 2
      // starts at 10, with its second part at 15. levelTests compares the whole list, so
      // GROUP_LIST must keep the same layout.
      lk().set(STATUS_LIST.part((count - 1) * 9 + 1, 5), text.substr(2, 5));
      lk().set(STATUS_LIST.part((count - 1) * 9 + 6, 4), text.substr(32, 4));
    }
    restoreDesignKey(saved);
  }
  // Only an NSA access that reads goes on to the level tests; everything else needs the one
  // general status block.
  if (!nsa || codeIs({"AK", "SK", "DK"})) {
    block("XP346");
    return;
  }
  // Without a level test the status block's moves still stand in the
  // entry's open sentence: a period line ends it.
  if (!levelTests()) endEntrySentence();
  block("XP347");
}

// One test per level of the first path group whose list is the access's
// status list: the level reached sets the not-found status. A deeper level
// takes its segment from the path record (`<W>-<segment>-<path>`, the path
// records' own names by the path's number), and the last line of the tests
// ends the access's sentence: the paragraph after it is no operand of the
// MOVE.
bool VKSEX::levelTests() {
  for (uint32_t g = 1; g <= kPathGroups; ++g) {
    const Field group = PATH_GROUP.entry(g, PATH_GROUP.len);
    // The mark in the first position shows that an earlier access has used this group, so two
    // accesses with equal lists take different groups.
    if (lk().ch(group) == 'X') continue;
    // Group entries are 14 characters wide after the mark, of which nine are compared: level 2 is
    // read from position 16 and stored at position 10.
    for (uint32_t i = 1; i <= kLevelLimit; ++i)
      lk().set(GROUP_LIST.part((i - 1) * 9 + 1, 9), lk().text(group.part(2 + (i - 1) * 14, 9)));
    if (lk().blank(GROUP_LIST)) continue;
    if (lk().text(GROUP_LIST) != lk().text(STATUS_LIST)) {
      // A group passed over is emptied, so it cannot match a later access either; the order of the
      // groups therefore matters.
      lk().clear(group);
      continue;
    }
    lk().set(group.part(1, 1), 'X');
    uint32_t levels = 0;
    while (levels < kLevelLimit && !lk().blank(GROUP_LIST.part(levels * 9 + 1, 5))) ++levels;
    const std::string pathNumber = digitText(static_cast<long long>(g), 2);
    for (uint32_t i = 1; i <= levels; ++i) {
      const std::string_view entry = lk().text(GROUP_LIST.part((i - 1) * 9 + 1, 9));
      const std::string segment(trimRight(entry.substr(0, 5)));
      const bool last = i == levels;
      lk().set(LEVEL_WORK, entry.substr(5, 2));  // LEVEL-LITERAL
      const std::string levelLiteral(lk().text(LEVEL_WORK));
      const std::string prefix = withClass(lk().text(BNAME_VALUE), 'J');
      lk().set(BASE_NAME_BLOCK, prefix + "-SEGMENT-LEV-PCB");
      lk().set(OPERAND_2, "EQ");
      lk().set(PREPARED_OPERAND_3, "!" + levelLiteral + "!");
      callProgram("VKVAX");
      // Level 1 failing means nothing was found, so all three status fields get the not-found
      // value. A deeper level failing leaves the levels above it valid, and the segment reached is
      // recorded instead.
      if (i == 1) {
        for (std::string_view target : {"DMSXX-INTERNAL-STATUS", "JNAME-STATUS"})
          statement("M ", "!NF!", "  ", target);
        // Must be set before the last statement is written, as the period belongs on that line;
        // with further levels to come it would end the tests too early.
        if (last) lk().set(SENTENCE_END, '.');
        statement("M ", "!NF!", "  ", "GNAME-STATUS");
      } else {
        lk().set(PARAGRAPH_OPERAND, "900");  // GO-TO-TARGET
        callProgram("VKV7");
        callProgram("VKVPX");
        indent(-1);
        // The segment word with its period: a five-character target alone
        // would be taken as a family prefix of the source's name.
        lk().set(BASE_NAME_BLOCK, std::string(lk().text(WNAME_PREFIX)) + "-" + segment + "-" + pathNumber);
        lk().set(OPERAND_2, segment + ".");
        if (last) lk().set(SENTENCE_END, '.');
        callProgram("VKV1");
      }
      if (last) callProgram("VKV92");
    }
    return true;
  }
  return false;
}

}  // namespace vrx
