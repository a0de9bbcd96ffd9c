// DISPATCH-STATEMENT: the prologue (pending template, name-class slots),
// the main line as one ordered table of rows, and the common end.
// Families built later fill in their rows' handlers; the order of the rows
// never changes.
#include <string>

#include "common/records.h"
#include "translate/shared/literal_operand.h"
#include "translate/shared/statement_codes.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

// clang-format off
const VKT9::Row VKT9::kMainLine[] = {
    // CONVERT: the conversion word into slot 2, then on
    {"C1C3C4", true, &VKT9::convertStatement},
    // PUT, GET, FREE of a conversation partner recoded; a waiting
    // conversation verb completed
    {"PTGTFR", true, &VKT9::conversationRecoding},
    {"", true, &VKT9::conversationCompletion},
    {"", true, &VKT9::lengthStep},
    // END-CALL owed
    {"", true, &VKT9::callEnd},
    // comment lines, "*E", "EJ"
    {"* ***D*EEJ", false, &VKT9::commentLines},
    {"", true, &VKT9::doConditionLines},
    // EVALUATE subject and WHEN continuation lines
    {"", true, &VKT9::evaluateContinuation},
    // INITIALIZE, STRING, UNSTRING, SET, END-EXEC and LENGTH ends
    // ("ES", "PG", "SC", " *", "EE" ...)
    {"", true, &VKT9::constructEnds},
    {"", true, &VKT9::operandPreparation},
    // IDMS set and DML statements, the IMS rollback "RB"
    {"LIRYULBIKPAIRNRBNTSI", true, &VKT9::dataBaseRouting},
    {"", true, &VKT9::verbPreparation},
    {"M MN", false, &VKT9::moveVerb},
    {"MD", false, &VKT9::editMoveVerb},
    {"+D-D", false, &VKT9::dateArithmetic},
    {"+ +R+L+M", false, &VKT9::addVerb},
    {"- -R-L-M", false, &VKT9::subtractVerb},
    {"X XRXEXM", false, &VKT9::multiplyVerb},
    {"/ /N/L/M", false, &VKT9::divideVerb},
    {"% ", false, &VKT9::storedBlockStatement},
    // IMS checkpoint statements (under IMS only)
    {"1C1R1B", true, &VKT9::imsCheckpoint},
    {"SC", false, &VKT9::sectionStatement},
    {"O$", false, &VKT9::onStatement},
    // IDMS retrieval
    {"F$L$", false, &VKT9::idmsRetrieval},
    {"SE", false, &VKT9::setTrueStatement},
    {"EVWNEE", false, &VKT9::evaluateStatement},
    // INITIALIZE, STRING, UNSTRING with their continuation lines (UNSTRING
    // completes a second operand DELIMITED of every statement passing)
    {"", true, &VKT9::initializeStatements},
    {"", true, &VKT9::stringStatements},
    {"", true, &VKT9::unstringStatements},
    {"CT", false, &VKT9::continueStatement},
    // SET and its continuation lines (a second operand ADDRESS of every
    // statement passing becomes ADDRESS OF)
    {"", true, &VKT9::setStatements},
    {"PG", false, &VKT9::paragraphStatement},
    {"", true, &VKT9::doStatement},
    // The second half of the dispatch, from "SR" to "E-".
    {"SR", false, &VKT9::serviceReload},
    {"EC", false, &VKT9::execCicsStatement},
    {"XQ", false, &VKT9::execSqlStatement},
    {"C$", false, &VKT9::copyStatement},
    {"D$", false, &VKT9::execDliBlock},
    {"U$", false, &VKT9::scopeTerminator},
    {"4 DWDUDI", false, &VKT9::loopRestatement},
    {"NT", false, &VKT9::transferStatement},
    {"GO", false, &VKT9::goTo},
    {"IFP$", false, &VKT9::condition},
    {"ORNDA#O#", false, &VKT9::connector},
    {"EX", false, &VKT9::inspectStatement},
    {"EL", false, &VKT9::elseStatement},
    {"PS", false, &VKT9::nextSentence},
    {"EN", false, &VKT9::elseNextSentence},
    {"B0", false, &VKT9::leadingBlanksToZeros},
    {"MCMI+C-CXC/C", false, &VKT9::correspondingMoves},
    {"IC", true, &VKT9::correspondingAnd},  // becomes "NC", on
    {"OCNC", false, &VKT9::correspondingConditions},
    {"UC", false, &VKT9::updateCorresponding},
    {"UPU9", false, &VKT9::updateIfPresent},
    {"THTS", false, &VKT9::decisionTable},
    {"XLXT", false, &VKT9::loopJump},
    {"XP", false, &VKT9::gobackStatement},
    {"SL", false, &VKT9::loopStartJump},
    {"MF", true, &VKT9::passFigurativeMove},  // passes over the next row
    {"M~", false, &VKT9::figurativeMove},
    {"S$$S", false, &VKT9::spaceOrDollar},
    {"EM", false, &VKT9::keepMessageOperands},
    {"SMRM", false, &VKT9::errorMessages},
    {"RH", false, &VKT9::rejectHighlight},
    {"+^", false, &VKT9::digitArithmetic},
    {"-^", false, &VKT9::digitArithmetic},
    {"ID", false, &VKT9::ifDate},
    {"LTLU", false, &VKT9::tableLookup},
    {"CPCE", false, &VKT9::computeStatement},
    {"DSDB", false, &VKT9::displayStatements},
    {"AC", false, &VKT9::acceptStatement},
    {"AS", true, &VKT9::acceptStatus},  // goes on for some data bases
    {"GTPTFR", true, &VKT9::idmsGetPut},  // under IDMS, ends only when the get/put was done
    {"CS", false, &VKT9::closeStatement},
    {"GTGMPTPM", false, &VKT9::getPutMessage},
    {"PU", false, &VKT9::pcbStatement},
    {"RD", false, &VKT9::receiveBlock},
    {"RQWQUQDQSQ", true, &VKT9::cicsQueue},  // under CICS
    {"RQWQDQSQ", true, &VKT9::idmsQueue},    // under IDMS
    {"RP", false, &VKT9::reportPerform},
    {"IYIRNYNRI\x9b", false, &VKT9::setCondition},
    {"I~N~", false, &VKT9::figurativeCondition},
    {"AP", false, &VKT9::applyStatement},
    {"DNDX", false, &VKT9::numericDefault},
    {"CL", false, &VKT9::clearStatement},
    {"LALBTATB", false, &VKT9::keepQualifier},
    {"SP", false, &VKT9::spListStart},
    {"SS", false, &VKT9::ssStatement},
    {"  ", true, &VKT9::spListEntry},  // an SP list entry under DL1
    {"RICG", false, &VKT9::conversationStart},
    {"UE", true, &VKT9::appcVerb},
    {"PAGAHA", false, &VKT9::sendReceive},
    {"CV", false, &VKT9::conversationVerb},
    // the message codes
    // "ET" on a unit without an access section goes on to the transaction state
    {"AKSKDKFKLKFNLNFFLFFLLLFPLPFGLGFRFCLCFHLHFSLSFMLMDTETRBFXLXGXFACOCCEAXADFPJAFALDLOBUTDGPOFDPNSOSXAX", true,
     &VKT9::messageStatement},
    {"CACDEPCNC2", false, &VKT9::callStatement},
    {"QDQR", true, &VKT9::qualifierEqual},  // become "QE", on
    {"QOQFQNQGQLQEQPQXQY", true, &VKT9::qualification},  // under DL/I
    {"1P1T1C", true, &VKT9::dliScheduling},  // under DL/I
    {"RL", false, &VKT9::relationalKey},
    {"B*K*R*U*V*SY", true, &VKT9::terminalKeys},  // under CICS or IMS
    // screen field attributes ("DZ" with the other IDMS map codes)
    {"H*B*C*L*D*P*U*S*A*R*K*BKDAJ*T*O*DPDZ", false, &VKT9::fieldAttributeStatement},
    {"MF", true, &VKT9::idmsMapField},  // under IDMS
    {"TMTNTZBTET", false, &VKT9::trimOrStateStatement},
    {"9X", false, &VKT9::rawLine},
    {"?S", false, &VKT9::fileStatement},
    {"OF", false, &VKT9::fileStatement},
    {"?G", false, &VKT9::startStatement},
    {"RR?R", false, &VKT9::fileStatement},
    {"WR", false, &VKT9::fileStatement},
    {"WSRSCF", false, &VKT9::fileStatement},
    {"?X", false, &VKT9::stringStatement},
    {"CM", false, &VKT9::commit},
    {"ES", false, &VKT9::sectionEnd},
    {"E-", false, &VKT9::scopeTerminator},
};
// clang-format on

bool VKT9::codeMatches(std::string_view codes, std::string_view code) {
  if (codes.empty()) return true;
  for (std::size_t i = 0; i + 1 < codes.size(); i += 2) {
    bool match = true;
    for (std::size_t k = 0; k < 2; ++k) {
      const char want = codes[i + k];
      if (want == '~') continue;
      if (want == '^' ? (code[k] < '0' || code[k] > '9') : code[k] != want) match = false;
    }
    if (match) return true;
  }
  return false;
}

// True when a row names the code itself (the rows that take every code
// do not count).
bool VKT9::rowNamesCode(std::string_view code) {
  for (const Row& row : kMainLine)
    if (!row.codes.empty() && row.handler != nullptr && codeMatches(row.codes, code)) return true;
  return false;
}

void VKT9::dispatchStatement() {
  const GenLinkage& r = lk();
  const DesignRecordInHand inHand(r.ch(RECORD_SOURCE_CODE), statementRecordKey(r));
  if (dispatchHook_) dispatchHook_(r);
  r.clear(MESSAGE_PERFORM_SW);  // alias MESSAGE-VERB-FLAG
  if (!r.blank(STATEMENT_CODE)) spListActive_ = 'N';
  if (!r.is(STATEMENT_CODE, "EZ")) {
    // A statement handed over as a template with its operands.
    if (!r.blank(OPERAND_SLOT_2)) {
      call("VKRK5A        ");
      r.move(STATEMENT_LINE, TEMPLATE_LINE.part(1, 64));
    } else if (!r.blank(OPERAND_SLOT_1)) {
      call("VKRK5         ");
      r.move(STATEMENT_LINE, TEMPLATE_LINE.part(1, 64));
    }
    fillNameClassSlots();
    // A code the design language does not hold would be lost without a word.
    const std::string_view code = r.text(STATEMENT_CODE);
    if (code[0] != ' ' && code[1] != '@' && !knownStatementCode(code) && !rowNamesCode(code)) {
      forcedError(unknownStatementError(code));
      commonEnd();
      return;
    }
    // A literal without its closing "!" would open a COBOL literal that
    // never ends.
    if (const std::string cut = cutLiteralInStatement(r); !cut.empty()) {
      forcedError(cut);
      commonEnd();
      return;
    }
    bool skip = false;
    for (const Row& row : kMainLine) {
      if (skip) {
        skip = false;
        continue;
      }
      if (!codeMatches(row.codes, r.text(STATEMENT_CODE))) continue;
      if (row.handler == nullptr) continue;
      const Go go = (this->*row.handler)();
      if (go == Go::Leave) return;
      if (go == Go::End) break;
      skip = go == Go::SkipNext;
    }
  }
  commonEnd();
}

// The name-class words in an operand ("NAME-Z@@@@@" in its characters
// 2-12, a suffix behind) build the class's name for the name services and
// leave the slot word in the operand.
void VKT9::fillNameClassSlots() {
  const GenLinkage& r = lk();
  struct NameClass {
    std::string_view word;
    Field base, target;
    std::string_view slot;
  };
  const NameClass classes[] = {
      {"NAME-A@@@@@", NAME_A_BASE, RECORD_NAME, "A@@@@@"},  // aliases NAME-CLASS-A-BASE, -A-NAME
      {"NAME-Z@@@@@", Z_SLOT_NAME, Z_SLOT_NAME, "Z@@@@@"},
      {"NAME-X@@@@@", X_SLOT_NAME, X_SLOT_NAME, "X@@@@@"},
      {"NAME-ZX@@@@", ZX_SLOT_NAME, ZX_SLOT_NAME, "ZX@@@@"},
  };
  for (uint32_t from : {3u, 33u, 35u}) {
    const Field operand = STATEMENT_LINE.part(from, 30);
    r.move(NAME_CLASS_WORK, operand);
    for (const NameClass& c : classes) {
      // Tested in place: nearly no operand holds a class word.
      if (r.text(NAME_CLASS_WORK).substr(1, 11) != c.word) continue;
      const std::string work(r.text(NAME_CLASS_WORK));
      r.set(BASE_NAME_BLOCK, padded(r.text(c.base), 30) + work.substr(12, 10));  // alias VERB-OPERAND-1
      r.move(TEXT_WORK, BASE_NAME_BLOCK);
      call("VKRKX         ");
      r.move(c.target, TEXT_WORK.part(1, 30));
      r.set(operand, c.slot);
    }
  }
  r.clear(NAME_CLASS_WORK);
}

void VKT9::commonEnd() {
  const GenLinkage& r = lk();
  r.set(FIELD_NAME_LENGTH, "00");  // alias NAME-LENGTH
  if (r.is(SENTENCE_END, ".") || r.is(SENTENCE_END, ";")) {
    r.set(CONDITION_DEPTH, "00");
    r.set(CONDITION_DEPTH_2, "00");
    r.set(LINE_AREA_CODE, '2');
  }
  r.move(PREVIOUS_OP, STATEMENT_CODE);  // alias LAST-STATEMENT-CODE
  r.clear(STATEMENT_LINE);
}

// The length step: NAME-LENGTH for the verb and condition generators, the
// two operands and the indentation taken together (two digits).
VKT9::Go VKT9::lengthStep() {
  const GenLinkage& r = lk();
  const Field operands[] = {STATEMENT_OPERAND_1, STATEMENT_OPERAND_2, CONDITION_OPERAND_2};
  const Field lengths[] = {OPERAND_1_LENGTH, OPERAND_2_LENGTH, OPERAND_3_LENGTH};
  for (int i = 0; i < 3; ++i) {
    r.move(FLD_VALUE, operands[i]);  // alias EDIT-OPERAND-NAME
    classifyOperandEdit();
    r.move(lengths[i], FIELD_NAME_LENGTH);
  }
  long long length = r.num(OPERAND_1_LENGTH) + r.num(OPERAND_2_LENGTH);
  const char indent = r.ch(LINE_AREA_CODE);
  if (indent >= '3' && indent <= '9') length += 4 * (indent - '0' - 2);
  r.setNum(FIELD_NAME_LENGTH, length % 100);
  return Go::On;
}

// The operand preparation: the statement's operands into the verb operand
// fields in the layout its code calls for, family words expanded.
VKT9::Go VKT9::operandPreparation() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  const bool condition = codeMatches("IFORNDIDTHWVP$A#O#", code);
  // aliases VERB-OPERAND-1, -2, -3; CONDITION-OPERATOR, CONDITION-OPERAND
  r.move(BASE_NAME_BLOCK, STATEMENT_OPERAND_1);
  if (condition) {
    moveText(parenWork_, r.text(STATEMENT_OPERAND_1));
    r.move(OPERAND_2, STATEMENT_RELATION);
    r.move(PREPARED_OPERAND_3, CONDITION_OPERAND_2);
  } else if (codeMatches("OCNCIC", code)) {
    r.move(OPERAND_2, CONDITION_OPERAND_2);
    r.move(PREPARED_OPERAND_3, STATEMENT_RELATION);
  } else {
    r.move(OPERAND_2, STATEMENT_OPERAND_2);
  }
  // Leading parentheses of a condition's subject stay in front of the
  // expanded name.
  if (condition && parenWork_[0] == '(') {
    int count = 0;
    while (count < 30 && parenWork_[count] == '(') ++count;
    parenCount_ = count;
    if (count <= 4) r.set(BASE_NAME_BLOCK, std::string_view(parenWork_ + count, 30 - count));
  }
  r.move(SUBST_WORD, BASE_NAME_BLOCK.part(1, 40));  // alias PREFIX-NAME
  r.set(XP_PCB_SW, 'X');                            // alias PREFIX-OVERRIDE-SWITCH
  expandNamePrefix();
  r.move(BASE_NAME_BLOCK, SUBST_WORD);
  if (parenCount_ >= 1 && parenCount_ <= 4) {
    const std::size_t count = static_cast<std::size_t>(parenCount_);
    moveText(std::span<char>(parenWork_ + count, 30 - count), r.text(SUBST_WORD).substr(0, 30 - count));
    r.set(BASE_NAME_BLOCK, std::string_view(parenWork_, 30));
  }
  parenCount_ = 0;
  for (const Field& operand : {OPERAND_2, PREPARED_OPERAND_3}) {
    r.move(SUBST_WORD, operand);
    expandNamePrefix();
    r.move(operand, SUBST_WORD);
  }
  if (codeMatches("MCMI+C-CXC/CNCOCIC", code) && r.ch(OPERAND_2.part(3, 1)) == 'H')
    r.set(OPERAND_2.part(3, 1), 'F');
  r.move(OPERAND_1_COPY, BASE_NAME_BLOCK.part(1, 30));  // aliases SAVED-OPERAND-1 .. 3
  r.move(OPERAND_2_COPY, OPERAND_2.part(1, 30));
  r.move(OPERAND_3_COPY, PREPARED_OPERAND_3.part(1, 30));
  return Go::On;
}

}  // namespace vrx
