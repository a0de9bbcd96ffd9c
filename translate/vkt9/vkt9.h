// VKT9, the statement translator. A call by name closes the generated
// paragraph that is open (owed scope terminators, the site's inserted
// lines, the EXIT paragraph) and then writes the out-of-line paragraphs the
// closed paragraph needs. DISPATCH-STATEMENT translates one statement of
// the TARVO statement language; it runs the statement down one ordered
// table of tests (the main line), each row a step or a handler of one
// statement family.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/loader/gen_program.h"
#include "translate/statement_services.h"

namespace vrx {

class VKT9 final : public GenProgram, public StatementHost {
 public:
  VKT9() : services_(*this) {}

  // Entries for tests: one DISPATCH-STATEMENT, or one SECTION-START, on
  // the given records. A nested call by name (VKX7 calling back) is an
  // ordinary entry again.
  int16_t dispatchStatementOn(Params params) { return enterAs(Entry::Dispatch, params); }
  int16_t sectionStartOn(Params params) { return enterAs(Entry::SectionStart, params); }
  // Test hook: called with the records at the start of every dispatch.
  void onDispatch(std::function<void(const GenLinkage&)> hook) { dispatchHook_ = std::move(hook); }
  // The call name as the call step left it.
  std::string_view callName() const { return {callName_.data(), callName_.size()}; }

  // The switches of open constructs kept in working storage: the families
  // that open the constructs set them, the scope step of the main line
  // closes them (tests set them here too).
  struct OpenConstructs {
    char setSwitch = ' ';       // SET-SWITCH: a SET is open
    char addressPending = ' ';  // ADDRESS-PENDING: a SET ... ADDRESS OF is open
    char endExecPeriod = ' ';   // END-EXEC-PERIOD-SWITCH: END-EXEC written without the owed period
    char lengthPending = ' ';   // LENGTH-PENDING: a CICS command line ended with LENGTH
    char periodWritten = ' ';   // PERIOD-WRITTEN-SWITCH: INITIALIZE put the period itself
  };
  OpenConstructs& openConstructs() { return open_; }

  // What the shared statement services need of the program.
  const GenLinkage& records() const override { return lk(); }
  void callByName(std::string_view name) override { call(name); }
  void translateStatement() override { dispatchStatement(); }

 protected:
  void run() override;

 private:
  enum class Entry { Close, Dispatch, SectionStart };
  // How a main-line row leaves a statement: on down the line, on past the
  // next row, to the common end, or out of the dispatcher without the
  // common end.
  enum class Go { On, SkipNext, End, Leave };
  using Handler = Go (VKT9::*)();
  // One row of the main line. `codes` is a run of two-character codes
  // ("M MN"); "~" in a code matches any character, "^" a digit (no
  // statement code holds either; "?" and "#" are code characters, as in
  // "?S" and "A#"); an empty
  // run matches every statement. A row without a handler is work of a
  // later statement family: a step passes the statement on, a handler row
  // ends it with nothing written.
  struct Row {
    std::string_view codes;
    bool step;
    Handler handler;
  };
  static const Row kMainLine[];

  int16_t enterAs(Entry entry, Params params);

  // Paragraph close (entry).
  void closeParagraph();
  void writeOwedTerminators();
  void insertSiteLines(std::string_view name, char kind);
  static std::string_view nameClassOf(std::string_view paragraphName);

  // Dispatcher.
  void dispatchStatement();
  void fillNameClassSlots();
  void commonEnd();
  static bool codeMatches(std::string_view codes, std::string_view code);
  static bool rowNamesCode(std::string_view code);  // a row of the main line names the code

  // Common paragraphs.
  void classifyOperandEdit();
  void expandNamePrefix();
  void raiseIndent(int steps);
  void joinNameQualifier();
  void putTemplate(std::string_view text);
  void closeStatementComment();
  void put(std::string_view text, std::string_view operand);

  // Main-line rows written by a shared routine: the kind tests of the rows
  // that apply under one TP monitor or data-base kind (kind_rows.cpp), SR,
  // the IDMS-DC and CICS queue rows, the DL/I rows and RL.
  bool isIdmsMonitor() const;
  bool isDliKind(bool hlpiDb2Only) const;
  Go serviceReload();
  Go idmsGetPut();
  Go cicsQueue();
  Go idmsQueue();
  Go qualification();
  Go relationalKey();
  Go dliScheduling();
  // IDMS-DC task end and map request (translate/vkt9/idms_dc_statements.cpp).
  Go idmsDcTaskOrMap();

  // The dispatcher's own rows of the second half.
  Go inspectStatement();
  Go elseStatement();
  Go correspondingAnd();
  Go qualifierEqual();
  Go passFigurativeMove();
  Go terminalKeys();
  Go idmsMapField();
  Go closeStatement();
  Go fileStatement();

  // CONVERT; conversation verbs; data-base routing, IMS checkpoints and
  // IDMS retrieval; COMPUTE; set conditions; RD and the SP list.
  Go convertStatement();
  Go conversationRecoding();
  Go conversationCompletion();
  void completeWithoutLine(bool cv);
  Go dataBaseRouting();
  Go imsCheckpoint();
  Go idmsRetrieval();
  Go computeStatement();
  Go callStatement();
  Go execCicsStatement();
  Go copyStatement();
  Go execDliBlock();
  Go elseNextSentence();
  Go gobackStatement();
  Go execSqlStatement();
  Go transferStatement();
  Go storedBlockStatement();
  Go setCondition();
  Go receiveBlock();
  Go spListStart();
  Go spListEntry();

  // CORRESPONDING statements and update corresponding
  // (translate/shared/layout_statements.h, shared with the statement generator).
  Go correspondingMoves();
  Go correspondingConditions();
  Go updateCorresponding();

  // Main-line steps and handlers of this program.
  Go lengthStep();
  Go operandPreparation();
  Go doConditionLines();
  Go verbPreparation();
  void extendedOperandStep();
  Go moveVerb();
  Go editMoveVerb();
  Go addVerb();
  Go subtractVerb();
  Go multiplyVerb();
  Go divideVerb();
  Go sectionStatement();
  Go onStatement();
  Go setTrueStatement();
  Go continueStatement();
  Go paragraphStatement();
  Go doStatement();
  Go callVerb(std::string_view program);

  // Scope terminators and comment lines.
  Go callEnd();
  Go commentLines();
  Go constructEnds();
  bool scopeEndAfterComment();

  // END-PERFORM, END-IF, NEXT SENTENCE, jumps and conditions.
  Go scopeTerminator();
  Go sectionEnd();
  Go nextSentence();
  Go goTo();
  Go loopJump();
  Go loopStartJump();
  Go condition();
  Go connector();
  void attentionKeyConversion();

  // Figurative-constant operands.
  void figurativeOperands();

  // Figurative moves, digit arithmetic, list operands, raw lines, COMMIT.
  Go figurativeMove();
  Go figurativeCondition();
  Go digitArithmetic();
  Go spaceOrDollar();
  Go keepMessageOperands();
  Go keepQualifier();
  Go ssStatement();
  Go rejectHighlight();
  void errorMessageStep();
  void screenAttributeStep();
  Go fieldAttributeStatement();
  void composeStatement(std::string_view line);
  Go dateArithmetic();
  Go decisionTable();
  Go trimOrStateStatement();
  Go pcbStatement();
  Go acceptStatement();
  Go startStatement();
  Go loopRestatement();
  Go stringStatement();
  void fieldAttributes();
  Go rawLine();
  Go commit();

  // EVALUATE, WHEN and END-EVALUATE.
  Go evaluateContinuation();
  Go evaluateStatement();
  void evaluatePfkey();
  void pfkeySubjectLine();
  void subjectLine(std::string_view one, std::string_view two);
  bool keyLine(int form);
  void raiseEvaluateLevel();
  void writeEndEvaluate();
  void putAtEvaluateLevel(std::string_view text);
  std::string imsKeyField(std::string_view suffix) const;
  static bool isKeyWord(std::string_view operand);
  bool isCics() const;
  bool isIms() const;

  // STRING and UNSTRING; INITIALIZE and SET.
  Go stringStatements();
  Go unstringStatements();
  Go initializeStatements();
  Go setStatements();
  void putPhrase(std::string_view one, std::string_view two);

  // DISPLAY and STOP; leading blanks to zeros.
  Go displayStatements();
  Go leadingBlanksToZeros();

  // ACCEPT STATUS, get/put and report PERFORMs, conversation and message
  // hand-overs.
  Go acceptStatus();
  void moveStatusList();
  void sqlStatusMoves();
  Go getPutMessage();
  Go reportPerform();
  Go conversationStart();
  Go appcVerb();
  Go sendReceive();
  Go conversationVerb();
  Go messageStatement();
  bool unitWithAccessSection(std::string_view name);
  void closeSpList();

  // Table look-ups.
  Go tableLookup();

  // IF DATE.
  Go ifDate();

  // CLEAR (translate/shared/layout_statements.h).
  Go clearStatement();

  // Error-message statements.
  Go errorMessages();

  // APPLY and the numeric default.
  Go applyStatement();
  Go numericDefault();

  // Update-if-present.
  Go updateIfPresent();
  void elseBeforeMove(const std::function<void()>& dispatchElse);

  // Section start.
  void sectionStart();
  void writeStatistics();
  void statusCheck();
  void userCode();

  // Out-of-line DO-loop paragraphs.
  void generateLoopParagraphs();
  void generateClearParagraphs();
  void clearParagraphScaffolding(const Field& entry);
  void clearEntryFields(const Field& entry);
  void clearFieldLine(const Field& entry);
  bool nextLoopGroup();
  void countedLoopControl();
  void translateLoopBody();
  void lookAheadInBody();
  void dispatchBodyStatement();
  void readNextBodyRecord();
  void putReaderBack(bool jljad, std::string_view recordKey, std::string_view requestKey, char startSw);
  void queue(int n, std::string_view statement);
  void dispatchText(std::string_view statement);

  StatementServices services_;
  Entry entry_ = Entry::Close;
  std::function<void(const GenLinkage&)> dispatchHook_;

  // Working storage kept from call to call.
  char firstCallSwitch_ = '\0';
  char keptSentenceEnd_ = ' ';
  char sourceGroupEnd_ = ' ';
  char spListActive_ = 'N';
  char nestedDispatchSwitch_ = 'N';
  char doSavedLevel_ = '2';
  char nestedDoSwitch_ = ' ';
  bool textPending_ = false;
  char parenWork_[30] = {};
  int parenCount_ = 0;
  OpenConstructs open_;
  char evaluateOuterLevel_ = '0';  // EVALUATE-OUTER-LEVEL: INDENT-LEVEL at the outermost EVALUATE
  char conversationPending_ = ' ';  // CONVERSATION-PENDING: a conversation verb waits for its next line
  char statusListWork_[30] = {};    // STATUS-LIST-WORK: operand of an ACCEPT STATUS
  char evaluateSavedEnd_ = ' ';
  // The statement in hand owns the blank-coded lines after it ("?X"): the
  // statements it composes take none of them as continuation lines.
  bool ownLinesFollow_ = false;    // EVALUATE-SAVED-END: the outermost EVALUATE's sentence end
};

}  // namespace vrx
