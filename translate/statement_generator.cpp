// VKX7 and VKVXY: block generation, the look-ahead inside a condition, the
// statement procedure (operand preparation, comment codes, dispatch on the
// statement code) and the end of statement.
#include "translate/statement_generator.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/field_classes.h"
#include "common/records.h"
#include "common/text.h"
#include "common/sentence_state.h"
#include "common/site_library.h"
#include "services/text_steps.h"
#include "translate/shared/literal_operand.h"
#include "translate/shared/idms_statements.h"
#include "translate/shared/statement_codes.h"

namespace vrx {

VRX_PROGRAM(VKX7, VKX7);
VRX_PROGRAM(VKVXY, VKVXY);

namespace {

constexpr uint32_t kHeldComments = 50;
constexpr uint32_t kHeldCommentWidth = 62;
const Field TEXT_LINE = JLGAT_TEXT.part(1, 66);
// The third operand of a statement line: 30 characters from position 35.
constexpr Field STATEMENT_OPERAND_3 = STATEMENT_LINE.part(35, 30);
const Field kConditions[] = {JLGAT_CONDITION_1, JLGAT_CONDITION_2, JLGAT_CONDITION_3, JLGAT_CONDITION_4};

bool isConditionCode(std::string_view code) {
  return codeIn(code, "IFORNDIDTHWVP$A#O#");
}

int indentLevel(const GenLinkage& r) {
  const char c = r.ch(LINE_AREA_CODE);
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

// Family prefix fields by the first letter of a family word ("WNAME-...").
struct Family {
  char letter;
  Field prefix;
};
const Family kFamilies[] = {
    {'W', WNAME_PREFIX}, {'C', CNAME_PREFIX}, {'G', GNAME_PREFIX}, {'J', JNAME_PREFIX},
    {'K', KNAME_PREFIX}, {'F', FNAME_PREFIX}, {'E', ENAME_PREFIX}, {'H', HNAME_PREFIX},
    {'R', RNAME_PREFIX}, {'B', BNAME_VALUE.part(1, 5)}, {'Y', YNAME_PREFIX},
};

// Name placeholders of statement operands and the registers they draw on.
struct Placeholder {
  std::string_view word;   // operand positions 2-12
  std::string_view shortForm;
  Field base, result;
};
constexpr Placeholder kPlaceholders[] = {
    {"NAME-A@@@@@", "A@@@@@", NAME_A_BASE, RECORD_NAME},
    {"NAME-Z@@@@@", "Z@@@@@", Z_SLOT_NAME, Z_SLOT_NAME},
    {"NAME-X@@@@@", "X@@@@@", X_SLOT_NAME, X_SLOT_NAME},
    {"NAME-ZX@@@@", "ZX@@@@", ZX_SLOT_NAME, ZX_SLOT_NAME},
};


}  // namespace

StatementGenerator::StatementGenerator(std::string_view name, bool blockMode) : blockMode_(blockMode) {
  moveText(programName_, name);
}

void StatementGenerator::oneTimeInitialisation() {
  if (firstCallSwitch_ == '\xFF') return;
  firstCallSwitch_ = '\xFF';
  services_.oneTimeInitialisation();
}

void StatementGenerator::run() {
  oneTimeInitialisation();
  if (blockMode_)
    generateBlock();
  else
    generateStatement();
}

// A block may reach itself through a line that generates a block (directly
// or through other blocks): the nesting is bounded, and a block beyond the
// bound is reported instead of generated.
void StatementGenerator::generateBlock() {
  const GenLinkage& r = lk();
  if (blockDepth_ >= kBlockDepthLimit) {
    services_.forcedError("STORED BLOCK " + std::string(trimRight(r.text(MEMBER_NAME))) + " NOT GENERATED");
    return;
  }
  ++blockDepth_;
  generateBlockLines();
  --blockDepth_;
}

void StatementGenerator::generateBlockLines() {
  const GenLinkage& r = lk();
  ++blocksStarted_;
  r.set(BLOCK_GENERATION_SW, 'T');
  call("VKX4          ");
  r.set(JLGAT_KEY.part(1, 1), '1');
  r.set(JLGAT_KEY.part(10, 2), "A3");
  putPacked(r.bytes(JLGAT_KEY.part(12, 3)), 0);
  r.set(JLGAT_START_SW, '1');
  savedGenerationMode_ = r.ch(GENERATION_MODE);
  r.set(GENERATION_MODE, 'Y');
  r.setNum(HELD_COMMENT_COUNT, 0);
  // This activation's own state, for going on after a block that one of
  // its lines generates through VKX7.
  const Activation own{std::string(r.text(JLGAT_KEY)), savedGenerationMode_, std::string(r.text(OPERAND_SLOT_1))};
  for (bool first = true;; first = false) {
    call("VKIO    GJLGAT");
    r.set(JLGAT_START_SW, 'N');
    if (!r.blank(JLGAT_FOUND_SW)) {
      // A block the design lacks and the site library holds: the design
      // forgot to ask for it, and its lines are missing from the program.
      if (first && siteLibraryHolds(r.text(MEMBER_NAME)))
        services_.forcedError("STORED MEMBER " + std::string(trimRight(r.text(MEMBER_NAME))) + " NOT IN THE DESIGN");
      // Comment lines still held are not written.
      r.set(GENERATION_MODE, savedGenerationMode_);
      r.clear(OPERAND_SLOT_1);
      r.clear(BLOCK_GENERATION_SW);
      return;
    }
    const std::string lineKey(r.text(JLGAT_RECORD_KEY));
    std::string conditions;
    for (const Field& c : kConditions) conditions += r.text(c);
    const int blocksBefore = blocksStarted_;
    generateBlockLine(own);
    if (blocksStarted_ != blocksBefore) resumeBlock(own, lineKey, conditions);
  }
}

void StatementGenerator::generateBlockLine(const Activation& own) {
  const GenLinkage& r = lk();
  const std::string_view code = r.text(TEXT_LINE).substr(0, 2);
  if (code == "  ") return;
  if (code[1] == '@') {
    call("VKX5          ");
    return;
  }
  // A comment beyond the fiftieth replaces the fiftieth.
  if (r.num(HELD_COMMENT_COUNT) >= kHeldComments) r.setNum(HELD_COMMENT_COUNT, kHeldComments - 1);
  // The caller's operand serves every "%" of the block; a statement whose
  // put used up the slot leaves it blank.
  if (r.blank(OPERAND_SLOT_1)) r.set(OPERAND_SLOT_1, own.operand);
  if (!r.blank(OPERAND_SLOT_1)) {
    r.set(TEMPLATE_LINE, r.text(TEXT_LINE));
    fillTemplate(false);
    r.set(TEXT_LINE, r.text(TEMPLATE_LINE).substr(0, 66));
  }
  r.set(STATEMENT_LINE, r.text(TEXT_LINE).substr(0, 64));
  if (r.is(STATEMENT_CODE, "* ") || (r.is(STATEMENT_CODE, "**") && r.is(OPTION_DIGIT_1, "0"))) {
    const long long n = r.num(HELD_COMMENT_COUNT) + 1;
    r.setNum(HELD_COMMENT_COUNT, n);
    r.set(COMMENT_LINE.entry(static_cast<uint32_t>(n), kHeldCommentWidth), r.text(STATEMENT_LINE).substr(2, 62));
    return;
  }
  if (r.num(HELD_COMMENT_COUNT) > 0) {
    call("VKT1A         ");
    r.setNum(HELD_COMMENT_COUNT, 0);
  }
  const bool nested = !r.is(CONDITION_DEPTH, "00");
  if (!nested) r.set(SENTENCE_END, '.');
  r.set(RECORD_SOURCE_CODE, 'T');
  r.move(JLGAT_ALT_KEY, JLGAT_RECORD_KEY);
  if (nested) lookAheadInCondition();
  generateStatement();
}

// A line generated another block: this block goes on after that line with
// its own code, key, saved mode and selections.
void StatementGenerator::resumeBlock(const Activation& own, std::string_view lineKey, std::string_view conditions) {
  const GenLinkage& r = lk();
  savedGenerationMode_ = own.savedMode;
  r.set(GENERATION_MODE, 'Y');
  r.set(BLOCK_GENERATION_SW, 'T');
  r.set(JLGAT_ALT_KEY, lineKey);
  auto restoreConditions = [&] {
    for (std::size_t n = 0; n < std::size(kConditions); ++n) r.set(kConditions[n], conditions.substr(n * 10, 10));
  };
  restoreConditions();
  repositionOnCurrentLine(own.blockKey);
  restoreConditions();
}

// Inside a condition the statement ends the sentence when the next
// statement line closes it.
void StatementGenerator::lookAheadInCondition() {
  const GenLinkage& r = lk();
  const std::string blockKey(r.text(JLGAT_KEY));
  std::string next = "  ";
  for (;;) {
    call("VKIO    GJLGAT");
    r.set(JLGAT_START_SW, 'N');
    // The end of the block: no further statement (the record read belongs
    // to another block).
    if (!r.blank(JLGAT_FOUND_SW)) break;
    const std::string_view code = r.text(TEXT_LINE).substr(0, 2);
    if (code == "  " || code[1] == '@') continue;
    next = code;
    break;
  }
  r.set(NEXT_STATEMENT_CODE, next);
  r.set(SENTENCE_END, codeIn(next, "ESPGSCRT") ? '.' : ' ');
  if (!codeIn(next, "ELENE-EEWN") && r.is(STATEMENT_CODE, "GO")) r.set(SENTENCE_END, '.');
  repositionOnCurrentLine(blockKey);
}

void StatementGenerator::repositionOnCurrentLine(std::string_view blockKey) {
  const GenLinkage& r = lk();
  r.move(JLGAT_KEY, JLGAT_ALT_KEY);
  r.set(JLGAT_START_SW, '1');
  call("VKIO    GJLGAT");
  r.set(JLGAT_KEY, blockKey);
  r.set(JLGAT_START_SW, 'N');
}

void StatementGenerator::fillTemplate(bool withFurtherSlots) {
  const GenLinkage& r = lk();
  // The last text used stays in slot 1 for the "%" of later lines.
  std::string last(r.text(OPERAND_SLOT_1));
  if (withFurtherSlots) {
    if (!r.blank(OPERAND_SLOT_2)) last = r.text(OPERAND_SLOT_2);
    if (!r.blank(OPERAND_SLOT_3)) last = r.text(OPERAND_SLOT_3);
  }
  call(withFurtherSlots ? "VKRK5A        " : "VKRK5         ");
  if (r.blank(OPERAND_SLOT_1)) r.set(OPERAND_SLOT_1, last);
}

void StatementGenerator::generateStatement() {
  const GenLinkage& r = lk();
  const DesignRecordInHand inHand(r.ch(RECORD_SOURCE_CODE), statementRecordKey(r));
  if (prepareAndDispatch()) endOfStatement();
}

// False only for a statement that leaves without the end of statement.
bool StatementGenerator::prepareAndDispatch() {
  const GenLinkage& r = lk();
  r.clear(MESSAGE_PERFORM_SW);
  if (!r.blank(STATEMENT_CODE)) spListSwitch_ = 'N';
  if (r.is(STATEMENT_CODE, "EZ")) return true;
  if (!r.blank(OPERAND_SLOT_2)) {
    fillTemplate(true);
    r.set(STATEMENT_LINE, r.text(TEMPLATE_LINE).substr(0, 64));
  } else if (!r.blank(OPERAND_SLOT_1)) {
    fillTemplate(false);
    r.set(STATEMENT_LINE, r.text(TEMPLATE_LINE).substr(0, 64));
  }
  namePlaceholders();
  if (codeIn(r.text(STATEMENT_CODE), "C1C3C4")) {
    conversionStatement();
    return true;
  }
  if (codeIn(r.text(STATEMENT_CODE), "PTGTFR")) conversationVerbCheck();
  if (conversationPending_ == 'X') {
    const PendingLine pending = pendingConversationLine();
    if (pending == PendingLine::Wait) return false;
    if (pending == PendingLine::Done) return true;
  }
  measureOperands();
  closeOpenCall();
  if (commentCode()) return true;
  if (openStatements()) return true;
  prepareOperands();
  if (recognisedBeforeVerbs()) return true;
  r.move(STATEMENT_CODE_COPY, STATEMENT_CODE);
  const std::string_view code = r.text(STATEMENT_CODE);
  const bool conditionName = (code[0] == 'I' || code[0] == 'N') &&
                             !codeIn(code, "IDICNCNTNYNRIYIRI\x9B");
  if (!conditionName) r.clear(CONDITION_CONTEXT);
  if (whereList()) return true;
  continuedList();
  if (!r.blank(STATEMENT_DONE_SW)) {
    r.clear(STATEMENT_DONE_SW);
    return true;
  }
  dispatch();
  if (leaveWithoutEnd_) {
    leaveWithoutEnd_ = false;
    return false;
  }
  return true;
}

// Data-base and TP-monitor statements taken before the verbs; true when
// the statement is complete.
bool StatementGenerator::recognisedBeforeVerbs() {
  const GenLinkage& r = lk();
  const std::string_view code = r.text(STATEMENT_CODE);
  if (r.is(DATABASE_OPTION, "IDMS.")) {
    if (codeIn(code, "LIRYULBIKPAIRNRB")) {
      shared::idmsStatement(*this, services_);
      return true;
    }
  } else if (r.is(TP_MONITOR_OPTION, "IMS.") && code == "RB") {
    imsRollbackBlock();
    return false;
  }
  if (r.is(TP_MONITOR_OPTION, "IDMS.") && codeIn(code, "NTSI")) {
    idmsDcTaskOrMap();
    return true;
  }
  return false;
}

// Under IMS the rollback block comes first; the statement then goes on to
// the access row as it was.
void StatementGenerator::imsRollbackBlock() {
  keepingStatement([this] {
    lk().set(MEMBER_NAME, "XP981");
    callProgram("VKX7");
  });
}

// A stored block generated for the statement writes its own statements
// over the statement's fields; they are given back for its end.
void StatementGenerator::keepingStatement(const std::function<void()>& generate) {
  const GenLinkage& r = lk();
  const Field kept[] = {STATEMENT_LINE, BASE_NAME_BLOCK, OPERAND_2,     PREPARED_OPERAND_3, OPERAND_1_COPY,
                        OPERAND_2_COPY, OPERAND_3_COPY,  SENTENCE_END, STATEMENT_CODE_COPY};
  std::vector<std::string> saved;
  for (const Field& f : kept) saved.emplace_back(r.text(f));
  generate();
  for (std::size_t n = 0; n < std::size(kept); ++n) r.set(kept[n], saved[n]);
}

void StatementGenerator::endOfStatement() {
  const GenLinkage& r = lk();
  r.set(FIELD_NAME_LENGTH, "00");
  closeSentenceWhenEnded(r);
  r.move(PREVIOUS_OP, STATEMENT_CODE);
  r.clear(STATEMENT_LINE);
}

// NAME-A@@@@@ and the like: the name the data-name builder makes of the
// register and the suffix takes the place of the short placeholder.
void StatementGenerator::namePlaceholders() {
  const GenLinkage& r = lk();
  static constexpr Field kOperands[] = {STATEMENT_OPERAND_1, STATEMENT_OPERAND_2, STATEMENT_OPERAND_3};
  for (const Field& operand : kOperands) {
    // An operand whose second character starts no placeholder holds none.
    const char second = r.text(operand)[1];
    if (std::none_of(std::begin(kPlaceholders), std::end(kPlaceholders),
                     [second](const Placeholder& p) { return p.word[0] == second; }))
      continue;
    for (const Placeholder& p : kPlaceholders) {
      // Looked at in place: nearly no operand holds a placeholder.
      const std::string_view work = r.text(operand);
      if (work.size() < 2 || work[1] != p.word[0] || work.substr(1, 11) != p.word) continue;
      std::string name(r.text(p.base));
      name += work.substr(12, 10);
      r.set(BASE_NAME_BLOCK, name);
      r.set(TEXT_WORK, name);
      call("VKRKX         ");
      r.set(p.result, r.text(TEXT_WORK).substr(0, 30));
      r.set(operand, p.shortForm);
    }
  }
}

// Each operand passes through the measuring field, which keeps the last;
// an operand is as wide as the field, so its length is its own.
void StatementGenerator::measureOperands() {
  const GenLinkage& r = lk();
  static_assert(STATEMENT_OPERAND_1.len == FLD_VALUE.len && STATEMENT_OPERAND_2.len == FLD_VALUE.len &&
                STATEMENT_OPERAND_3.len == FLD_VALUE.len);
  // The lengths are at most 30: two digits each, written in place.
  const auto putLength = [&r](const Field& field, std::size_t n) {
    char* digits = r.bytes(field).data();
    digits[0] = static_cast<char>('0' + n / 10 % 10);
    digits[1] = static_cast<char>('0' + n % 10);
  };
  static_assert(OPERAND_1_LENGTH.len == 2 && OPERAND_2_LENGTH.len == 2 && OPERAND_3_LENGTH.len == 2 &&
                FIELD_NAME_LENGTH.len == 2);
  // Two steps of sixteen measure an operand of 30.
  static_assert(FLD_VALUE.len >= 16);
  const auto measured = [&r](const Field& operand) { return fieldTextEnd(r.bytes(operand).data(), operand.len); };
  const std::size_t first = measured(STATEMENT_OPERAND_1);
  const std::size_t second = measured(STATEMENT_OPERAND_2);
  putLength(OPERAND_1_LENGTH, first);
  putLength(OPERAND_2_LENGTH, second);
  putLength(OPERAND_3_LENGTH, measured(STATEMENT_OPERAND_3));
  r.move(FLD_VALUE, STATEMENT_OPERAND_3);
  std::size_t length = first + second;
  const int indent = indentLevel(r);
  if (indent >= 3) length += 4 * static_cast<std::size_t>(indent - 2);
  putLength(FIELD_NAME_LENGTH, length % 100);
  // The class switch the same measuring sets.
  r.set(DOMAIN_FIELD_SW, isMeasuredClass(r.text(FIELD_CLASS_WORD)) ? 'X' : ' ');
}

bool StatementGenerator::commentCode() {
  const GenLinkage& r = lk();
  if (r.is(STATEMENT_CODE, "* ") || r.is(STATEMENT_CODE, "**")) {
    r.set(TEMPLATE_LINE, r.text(STATEMENT_LINE).substr(2, 62));
    call("VKT1          ");
    return true;
  }
  if (r.is(STATEMENT_CODE, "*D")) return true;
  if (r.is(STATEMENT_CODE, "*E")) {
    call("VKT1B         ");
    return true;
  }
  if (r.is(STATEMENT_CODE, "EJ")) {
    call("VKT1C         ");
    return true;
  }
  return false;
}

void StatementGenerator::prepareOperands() {
  const GenLinkage& r = lk();
  const std::string_view code = r.text(STATEMENT_CODE);
  const bool condition = isConditionCode(code);
  if (condition) {
    r.move(BASE_NAME_BLOCK, STATEMENT_OPERAND_1);
    r.move(OPERAND_2, STATEMENT_RELATION);
    r.move(PREPARED_OPERAND_3, CONDITION_OPERAND_2);
  } else if (codeIn(code, "OCNCIC")) {
    r.move(BASE_NAME_BLOCK, STATEMENT_OPERAND_1);
    r.move(PREPARED_OPERAND_3, STATEMENT_RELATION);
    r.move(OPERAND_2, STATEMENT_OPERAND_3);
  } else {
    r.move(BASE_NAME_BLOCK, STATEMENT_OPERAND_1);
    r.move(OPERAND_2, STATEMENT_OPERAND_2);
  }
  // Opening parentheses of a condition operand: up to four are set aside
  // while the name is rewritten.
  std::string parentheses;
  if (condition && r.ch(BASE_NAME_BLOCK) == '(') {
    const std::string_view op = r.text(BASE_NAME_BLOCK).substr(0, 30);
    const std::size_t count = std::min(op.find_first_not_of('('), op.size());
    if (count <= 4) {
      parentheses.assign(count, '(');
      r.set(BASE_NAME_BLOCK, r.text(BASE_NAME_BLOCK).substr(count));
    }
  }
  rewriteOperand(BASE_NAME_BLOCK.part(1, 40), true);
  if (!parentheses.empty())
    r.set(BASE_NAME_BLOCK, (parentheses + std::string(r.text(BASE_NAME_BLOCK))).substr(0, BASE_NAME_BLOCK.len));
  rewriteOperand(OPERAND_2, false);
  rewriteOperand(PREPARED_OPERAND_3, false);
  r.clear(BASE_NAME_BLOCK.part(41, 5));
  if (r.text(OPERAND_2)[2] == 'H' && codeIn(code, "MCMI+C-CXC/CNCOCIC"))
    r.set(OPERAND_2.part(3, 1), 'F');
  r.move(OPERAND_1_COPY, BASE_NAME_BLOCK);
  r.move(OPERAND_2_COPY, OPERAND_2);
  r.move(OPERAND_3_COPY, PREPARED_OPERAND_3);
}

// Family words take the program's prefixes; a J name in operand 1 may take
// the pending J prefix; IT becomes the current subject.
void StatementGenerator::rewriteOperand(const Field& operand, bool subject) {
  const GenLinkage& r = lk();
  // The switches are set and cleared within the step: they are kept in
  // hand and both left blank, as the step leaves them.
  const std::string_view text = r.text(operand);
  bool jName = r.ch(JNAME_SEEN_SW) == 'X';
  if (text.substr(1, 4) == "NAME") {
    for (const Family& f : kFamilies) {
      if (text[0] != f.letter) continue;
      r.set(operand.part(1, 5), r.text(f.prefix));
      if (f.letter == 'J') jName = true;
      break;
    }
  }
  if (jName && r.ch(XP_RECORD_SW) == 'X' && (subject || r.ch(XP_PCB_SW) == 'X')) {
    r.set(PCB_PREFIX.part(3, 1), 'J');
    r.move(operand.part(1, 5), PCB_PREFIX);
    r.clear(XP_RECORD_SW);
  }
  r.clear(JNAME_SEEN_SW);
  r.clear(XP_PCB_SW);
  if (text[0] == 'I' && r.is(operand, "IT")) {
    if (r.is(IT_SUBSCRIPT_SW, "Y"))
      r.set(operand, "Q-IT-Q-SUB");
    else
      r.move(operand, IT_NAME);
  }
}

// A WHERE list begun by WV: its WV, OR, ND and blank lines generate
// nothing; the first other line ends it.
bool StatementGenerator::whereList() {
  const GenLinkage& r = lk();
  if (r.is(STATEMENT_CODE, "WV")) r.set(WHERE_LIST_SW, 'X');
  if (!r.is(WHERE_LIST_SW, "X")) return false;
  if (codeIn(r.text(STATEMENT_CODE), "WVORND  ")) return true;
  r.clear(WHERE_LIST_SW);
  return false;
}

// --- dispatch ---

#define ROW(codes, option, step, family) {Match::Codes, codes, Option::option, &StatementGenerator::step, family}

// In the order the codes are tested: the first row that takes a code (with
// its option holding) generates the statement; a code no row takes
// generates nothing.
const StatementGenerator::Row StatementGenerator::kDispatch[] = {
    {Match::Codes, "M MN", Option::None, &StatementGenerator::moveStatement, "MOVE"},
    ROW("MD", None, editMoveStatement, "edit-type MOVE"),
    ROW("+D-D", None, dateArithmetic, "date arithmetic"),
    ROW("+ +R+L+M", None, addStatement, "ADD"),
    ROW("- -R-L-M", None, subtractStatement, "SUBTRACT"),
    ROW("X XRXEXM", None, multiplyStatement, "MULTIPLY"),
    ROW("/ /N/L/M", None, divideStatement, "DIVIDE"),
    ROW("% ", None, blockCall, "block call"),
    ROW("1C1R1B", Ims, imsCheckpoint, "checkpoint, restart and rollback"),
    ROW("SC", None, sectionStatement, "section start"),
    ROW("O$", None, onStatement, "ON"),
    ROW("F$L$", None, idmsRetrieval, "IDMS find and obtain"),
    ROW("SE", None, setTrueStatement, "SET TO TRUE"),
    ROW("EVWNEE", None, evaluateFamily, "EVALUATE, WHEN, END-EVALUATE"),
    ROW("IISGUNSA", None, openStatementFamily, "INITIALIZE, STRING, UNSTRING, SET"),
    ROW("CT", None, continueStatement, "CONTINUE"),
    ROW("PG", None, paragraphStatement, "paragraph start"),
    {Match::Codes, "DO", Option::None, &StatementGenerator::performStatement, "PERFORM"},
    ROW("SR", None, serviceReload, "SERVICE RELOAD"),
    ROW("EC", None, execCicsStatement, "EXEC CICS"),
    ROW("XQ", None, execSqlStatement, "EXEC SQL"),
    ROW("C$D$", None, copyOrDliStatement, "COPY and EXEC DLI"),
    ROW("U$", None, endPerformStatement, "END-PERFORM"),
    ROW("4 DWDUDI", None, loopStatement, "loop statements"),
    ROW("NT", None, nextTransaction, "next transaction"),
    ROW("GO", None, goToStatement, "GO TO"),
    ROW("IFP$", None, conditionStatement, "condition"),
    ROW("ORNDA#O#", None, furtherCondition, "further condition"),
    ROW("EX", None, inspectStatement, "INSPECT or EXAMINE"),
    ROW("EL", None, elseStatement, "ELSE"),
    ROW("PS", None, nextSentenceStatement, "NEXT SENTENCE"),
    ROW("EN", None, elseNextSentence, "ELSE NEXT SENTENCE"),
    ROW("B0", None, leadingZeros, "leading zeros"),
    ROW("MCMI+C-CXC/COCNCIC", None, correspondingStatement, "corresponding statements"),
    ROW("UC", None, updateCorresponding, "update corresponding"),
    ROW("UPU9", None, updateItem, "item update"),
    ROW("THTS", None, testHeader, "test header and test line"),
    ROW("XLXTSL", None, jumpStatement, "GO TO END, EXIT, START"),
    ROW("XP", None, gobackStatement, "GOBACK"),
    // MF under IDMS-DC is the map's pad character, not a figurative MOVE:
    // its row stands before the one that takes every other "M" code (no row
    // between the two takes MF, so no other code changes its route).
    ROW("MF", IdmsDc, mapPadCharacter, "screen-field attributes"),
    {Match::FirstLetterM, "", Option::None, &StatementGenerator::figurativeMove, "MOVE of a figurative constant"},
    ROW("S$$S", None, spaceCondition, "space condition"),
    ROW("EM", None, memoStatement, "remembered message operands"),
    ROW("SMRMRH", None, messageStatement, "error messages"),
    {Match::SignAndDigit, "", Option::None, &StatementGenerator::digitArithmetic, "ADD or SUBTRACT n"},
    ROW("ID", None, ifDateStatement, "IF DATE"),
    ROW("LT", None, tableLookup, "table look-up"),
    ROW("LU", None, descriptionLookup, "description look-up"),
    ROW("CPCE", None, computeStatement, "COMPUTE"),
    ROW("DS", None, displayStatement, "DISPLAY"),
    ROW("DB", None, displayStatement, "DISPLAY"),
    ROW("AC", None, acceptStatement, "ACCEPT with field editing"),
    ROW("AS", None, acceptStatus, "accept-status list"),
    ROW("GTPTFR", IdmsDc, idmsDcGetPut, "IDMS-DC get, put and free"),
    ROW("CS", None, closeFile, "close a file"),
    ROW("GTGMPTPM", None, getPutMessage, "get and put of messages"),
    ROW("PU", None, pcbStatement, "PCB statement"),
    ROW("RD", None, receiveBlock, "stored message blocks"),
    ROW("RQWQUQDQSQ", Cics, cicsQueueStatement, "temporary-storage and transient-data queues"),
    ROW("RQWQDQSQ", IdmsDc, idmsDcQueue, "IDMS-DC queues"),
    ROW("RP", None, reportPerform, "report PERFORM"),
    ROW("IYIRNYNRI\x9B", None, idmsSetTest, "IDMS set and indicator tests"),
    {Match::FirstLetterIOrN, "", Option::None, &StatementGenerator::conditionNameTest, "condition-name test"},
    ROW("AP", None, applyStatement, "APPLY"),
    ROW("DNDX", None, defaultToZero, "default to zero"),
    ROW("CL", None, clearStatement, "CLEAR"),
    ROW("LALBTATB", None, memoStatement, "remembered corresponding operands"),
    ROW("SP", None, searchKeyList, "search-key list"),
    ROW("SS", None, searchKeySwitch, "search-key switch"),
    {Match::SearchKeyContinuation, "", Option::Dl1Only, &StatementGenerator::searchKeyEntry,
     "further search-key entry"},
    ROW("RICGUEPAGAHACV", None, conversationStatement, "conversation statements"),
    ROW("AKSKDKFKLKFNLNFFLFFLLLFPLPFGLGFRFCLCFHLHFSLSFMLMGTPTGMPMDTETRBFXLXGXFACOCCEAXADFPJAFALDLOBUTDGPOFDPNSOSXAX",
        None, accessStatement, "data-access and message statements"),
    ROW("CACDEPCNC2", None, callStatement, "CALL, ENTRY, CANCEL, LINK"),
    ROW("QOQFQNQGQLQEQPQDQRQXQY", Dl1, qualificationStatement, "qualification statements"),
    ROW("1P1T1C", Dl1Schedule, dliSchedule, "PSB scheduling and checkpoint"),
    ROW("RL", None, relationalKey, "relational access"),
    ROW("B*K*R*U*V*SY", CicsOrIms, extendedAttribute, "extended attributes"),
    ROW("H*B*C*L*D*P*U*S*A*R*K*BKDAJ*T*O*DP", None, fieldAttribute, "screen-field attributes"),
    ROW("TMTNTZ", None, trimStatement, "trim and eliminate"),
    ROW("BT", None, transactionState, "transaction state"),
    ROW("9X", None, freeLineStatement, "free COBOL line"),
    ROW("?S", None, selectStatement, "SELECT"),
    ROW("OFRR?RWRWSRSCF", None, fileStatement, "file statements"),
    ROW("?G", None, genericKeyStart, "generic-key positioning"),
    ROW("?X", None, stringBuilding, "string building"),
    ROW("CM", None, commitStatement, "COMMIT"),
    ROW("ES", None, endOfSentence, "end of sentence"),
    ROW("E-", None, endIfStatement, "END-IF"),
};

#undef ROW

bool StatementGenerator::optionHolds(Option option) const {
  // Each option tested only when its row asks: most rows ask none.
  const GenLinkage& r = lk();
  const auto ims = [&r] { return r.is(TP_MONITOR_OPTION, "IMS."); };
  const auto cics = [&r] { return r.is(TP_MONITOR_OPTION, "CICS."); };
  const auto dl1 = [&r] { return r.is(DATABASE_OPTION, "DL1."); };
  const auto hlpi = [&r] { return r.is(DATABASE_OPTION, "HLPI."); };
  const auto hlpiDb2 = [&r] { return r.is(DATABASE_OPTION_COPY, "HLPIDB2."); };
  switch (option) {
    case Option::None: return true;
    case Option::Ims: return ims();
    case Option::Cics: return cics();
    case Option::IdmsDc: return r.is(TP_MONITOR_OPTION, "IDMS.");
    case Option::Idms: return r.is(DATABASE_OPTION, "IDMS.");
    case Option::Dl1: return dl1() || hlpi() || hlpiDb2() || r.is(DATABASE_OPTION_COPY, "DLIDB2.");
    case Option::Dl1Schedule: return dl1() || hlpi() || hlpiDb2();
    case Option::Dl1Only: return dl1();
    case Option::CicsOrIms: return cics() || ims();
  }
  return false;
}

bool StatementGenerator::rowTakes(const Row& row, std::string_view code) const {
  switch (row.match) {
    case Match::Codes: return codeIn(code, row.codes);
    case Match::FirstLetterM: return code[0] == 'M';
    case Match::SignAndDigit: return (code[0] == '+' || code[0] == '-') && code[1] >= '0' && code[1] <= '9';
    case Match::FirstLetterIOrN: return code[0] == 'I' || code[0] == 'N';
    case Match::SearchKeyContinuation: return code == "  " && spListSwitch_ == 'Y';
  }
  return false;
}

void StatementGenerator::dispatch() {
  const std::string code(lk().text(STATEMENT_CODE));
  // The rows that can take a code, in table order, found once per code: a
  // run tests the same few codes thousands of times. Only the search-key
  // row depends on more than the code; it stays a candidate of the blank
  // code and rowTakes decides at the time.
  static std::unordered_map<uint16_t, std::vector<uint16_t>> candidates;
  const auto pair = static_cast<uint16_t>(static_cast<unsigned char>(code[0]) << 8 | static_cast<unsigned char>(code[1]));
  auto found = candidates.find(pair);
  if (found == candidates.end()) {
    std::vector<uint16_t> rows;
    for (std::size_t n = 0; n < std::size(kDispatch); ++n) {
      const Row& row = kDispatch[n];
      if (row.match == Match::SearchKeyContinuation ? code == "  " : rowTakes(row, code))
        rows.push_back(static_cast<uint16_t>(n));
    }
    found = candidates.emplace(pair, std::move(rows)).first;
  }
  // A literal without its closing "!" would open a COBOL literal that
  // never ends.
  if (const std::string cut = cutLiteralInStatement(lk()); !cut.empty()) {
    services_.forcedError(cut);
    return;
  }
  bool taken = false;
  for (const uint16_t n : found->second) {
    const Row& row = kDispatch[n];
    // The candidates take the code; the search-key row is decided now.
    if ((row.match != Match::SearchKeyContinuation || rowTakes(row, code)) && optionHolds(row.option)) {
      taken = true;
      idmsDcDone_ = true;
      (this->*row.step)();
      // IDMS-DC's get and put of an object that is no scratch, storage or
      // line area go on to the message and access rows.
      if (idmsDcDone_) return;
    }
  }
  // A statement no row takes would be lost without a word. An "8X" line is
  // the source text of the EXEC CICS before it, which wrote it.
  if (taken || code == "  " || code == "8X") return;
  services_.forcedError(knownStatementCode(code) ? statementNotForKindError(code) : unknownStatementError(code));
}

void StatementGenerator::moveStatement() { call("VKV1          "); }

// MF under IDMS-DC: the map's prefix from operand 1, then the screen-field
// attribute (FOR DFLD ... PAD).
void StatementGenerator::mapPadCharacter() {
  lk().move(GNAME_PREFIX, BASE_NAME_BLOCK.part(1, 5));
  fieldAttribute();
}

}  // namespace vrx
