// The statement generator: one program built twice. VKX7 generates a stored
// statement block (the JLJAT lines of the block code in TEXT-BLOCK-CODE);
// VKVXY generates the one statement its caller put in STATEMENT-LINE (or, when
// an operand slot is not blank, in TEMPLATE-LINE with its placeholders). Both
// prepare each statement's operands and dispatch it on its code to the verb
// generators and statement families, and both hold their own copy of the
// statement services. Called by name with the twelve common records; the
// return code is that of the last program called.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/loader/gen_program.h"
#include "translate/generator_support.h"
#include "translate/statement_services.h"

namespace vrx {

class StatementGenerator : public GenProgram, public StatementHost {
 public:
  // `name` is the first four characters of the program's name, kept at the
  // head of its working storage ("VKX7" or "VKVX").
  StatementGenerator(std::string_view name, bool blockMode);

  // StatementHost
  const GenLinkage& records() const override { return lk(); }
  void callByName(std::string_view callName) override { call(callName); }
  // A statement a family or service composes (STATEMENT-LINE as they set
  // it), bounded in depth like the family's own composed statements.
  void translateStatement() override;

 protected:
  void run() override;

 private:
  // Dispatch rows: which codes a row takes and under which option.
  enum class Option : uint8_t { None, Ims, Cics, IdmsDc, Idms, Dl1, Dl1Schedule, Dl1Only, CicsOrIms };
  enum class Match : uint8_t { Codes, FirstLetterM, SignAndDigit, FirstLetterIOrN, SearchKeyContinuation };
  using Step = void (StatementGenerator::*)();
  struct Row {
    Match match;
    std::string_view codes;  // two characters a code
    Option option;
    Step step;
    std::string_view family;  // what a row of later work will generate
  };
  static const Row kDispatch[];

  void oneTimeInitialisation();
  // Stored block: the lines of the block, one statement at a time.
  struct Activation {
    std::string blockKey;  // TEXT-BLOCK-KEY of the block
    char savedMode;        // GENERATION-MODE of its caller
    std::string operand;   // OPERAND-SLOT 1 as its caller left it
  };
  void generateBlock();
  void generateBlockLines();
  void generateBlockLine(const Activation& own);
  void resumeBlock(const Activation& own, std::string_view lineKey, std::string_view conditions);
  void lookAheadInCondition();
  void repositionOnCurrentLine(std::string_view blockKey);
  // One statement: STATEMENT-LINE through operand preparation and dispatch,
  // then the end of statement.
  void generateStatement();
  bool prepareAndDispatch();
  void endOfStatement();

  // Operand preparation.
  void namePlaceholders();
  void measureOperands();
  void prepareOperands();
  void rewriteOperand(const Field& operand, bool subject);
  bool whereList();
  bool commentCode();
  void dispatch();
  bool optionHolds(Option option) const;
  bool rowTakes(const Row& row, std::string_view code) const;

  // Template filling that leaves OPERAND-SLOT 1 holding the last text used.
  void fillTemplate(bool withFurtherSlots);

  // Dispatch steps.
  void moveStatement();     // VKV1
  void performStatement();  // VKV8
  bool recognisedBeforeVerbs();
  void idmsRetrieval();           // F$, L$
  void qualificationStatement();  // QO, QF, QG ... (DL/I)
  void relationalKey();           // RL
  // IDMS-DC queues, scratch and storage areas, the terminal line, the task
  // end and the map request (translate/stmtgen/idms_dc_queues.cpp).
  void idmsDcQueue();
  void idmsDcGetPut();
  void idmsDcTaskOrMap();
  void imsRollbackBlock();
  void keepingStatement(const std::function<void()>& generate);
  // RD and PU: stored blocks (translate/shared/block_statements.h).
  void receiveBlock();
  // SQ, WQ, RQ, UQ, DQ under CICS (translate/stmtgen/queue_statements.cpp).
  void cicsQueueStatement();
  // K* B* R* U* V* SY under CICS or IMS (translate/shared/attribute_statements.h).
  void extendedAttribute();
  // H* C* B* L* D* ... outside the extended ones (translate/shared/field_attributes.cpp).
  void fieldAttribute();
  void mapPadCharacter();
  // ?G: START on a generic key (translate/stmtgen/generic_key.cpp).
  void genericKeyStart();
  void pcbStatement();

  // --- statement families (translate/stmtgen/) ---
  // TEMPLATE-LINE := `text`, put through VKIO (slots fill "%" and "?").
  void put(std::string_view text);
  void putWith(std::string_view text, std::string_view slot1, std::string_view slot2 = {});
  // Another statement of the design language, generated through
  // this program's statement procedure.
  void generateComposed(std::string_view line);
  // The lines of STATEMENT-QUEUE as composed statements: the operand slots
  // the caller filled are used up, so none of them is filled again.
  void emitComposedQueue();
  void clearOperandSlots();

  // Prelude: the END-CALL of an open C2 call; continuation lines of open
  // statements and the closing of those statements (true: complete).
  void closeOpenCall();
  bool openStatements();
  bool doConditionPrelude();

  // EVALUATE, WHEN, END-EVALUATE and their continuation lines.
  void evaluateFamily();
  void evaluateLine();
  void whenLine();
  void endEvaluateLine();
  void subjectContinuation();
  void objectContinuation();
  void putAtEvaluateIndent(std::string_view text);
  void raiseEvaluateIndent();
  // The attention-key steps.
  void evaluateKey();
  void keySubject();
  void imsSubjectLines(std::string_view firstTemplate);
  enum class WhenForm : uint8_t { When, Continued };
  void whenKey(WhenForm form);
  void whenKeySecond();
  bool imsKeyRefused(std::string_view operand);
  std::string aidName(std::string_view operand) const;
  void endEvaluate();

  // INITIALIZE, STRING, UNSTRING, SET and their closing.
  void openStatementFamily();
  void initializeLine();
  void stringLine();
  void unstringLine();
  void setLine();
  bool openStatementContinuation();
  void closeOpenStatements();
  void closingPeriod(bool sectionToo);
  void periodOnly();

  // Statements written from the generator's own templates.
  void conversionStatement();
  void setTrueStatement();
  void continueStatement();
  void endPerformStatement();
  void endIfStatement();
  void scopeEnd(std::string_view word);
  void nextSentenceStatement();
  void commitStatement();
  void onStatement();
  void freeLineStatement();

  // EXEC CICS, EXEC SQL, ELSE NEXT SENTENCE and GOBACK.
  void execCicsStatement();
  void execSqlStatement();
  void elseNextSentence();
  void gobackStatement();
  void nextTransaction();
  void serviceReload();
  void dliSchedule();
  void transactionState();
  void copyOrDliStatement();
  void acceptStatus();
  void dateArithmetic();
  void testHeader();
  void blockCall();
  void closeFile();
  void copyStatement();
  void execDliBlock();

  // Conditions on terminal keys, before VKVAX.
  void keyCondition();

  // COMPUTE.
  void computeStatement();
  // translate/stmtgen/table_lookups.cpp: ID, LU, LT.
  void ifDateStatement();
  void descriptionLookup();
  void tableLookup();
  void shiftIndent(int by);  // INDENT-LEVEL, one digit

  // CALL, ENTRY, CANCEL and EXEC CICS LINK.
  void callStatement();

  // DISPLAY, APPLY, default to zero, error messages, IDMS set tests.
  void displayStatement();
  bool displayLiteralCutOff();
  void displayUpon();
  void applyStatement();
  void defaultToZero();
  void messageStatement();
  void idmsSetTest();

  // MOVE, arithmetic and conditions with operand lists in continuation lines.
  bool takesContinuedList(std::string_view code) const;
  bool continuedList();

  // Data-base, checkpoint and conversation statements.
  enum class PendingLine : uint8_t { Done, Wait, GoOn };
  void conversationVerbCheck();
  PendingLine pendingConversationLine();
  void generatePendingVerb(bool keepLine);
  void waitForNextLine();
  void conversationStatement();
  void getPutMessage();
  void accessStatement();
  void imsCheckpoint();
  void searchKeyList();
  void searchKeyEntry();
  void searchKeyEntryAt(uint32_t n);

  // CLEAR, the corresponding statements and update corresponding
  // (translate/shared/layout_statements.h, shared with VKT9).
  void clearStatement();
  void correspondingStatement();
  void updateCorresponding();

  // ACCEPT with field editing, trim and eliminate, string building
  // (translate/stmtgen/edit_statements.cpp).
  void acceptStatement();
  void trimStatement();
  void stringBuilding();

  // Leading zeros and item updates.
  void leadingZeros();
  void updateItem();

  // Section start.
  void sectionStatement();
  void sectionStatistics();
  void sectionStatusTest();
  void sectionUserCode(std::string_view name);

  // Hand-offs to the verb and file generators.
  void callProgram(std::string_view program);
  void editMoveStatement();
  void addStatement();
  void subtractStatement();
  void multiplyStatement();
  void divideStatement();
  void paragraphStatement();
  void loopStatement();
  void goToStatement();
  void jumpStatement();
  void conditionStatement();
  void furtherCondition();
  void spaceCondition();
  void conditionNameTest();
  void inspectStatement();
  void elseStatement();
  void reportPerform();
  void selectStatement();
  void fileStatement();
  void figurativeMove();
  void digitArithmetic();
  void memoStatement();
  void searchKeySwitch();
  void endOfSentence();
  void figurativeOperands();
  void joinNameQualifier();

  std::array<char, 4> programName_;
  const bool blockMode_;
  char firstCallSwitch_ = '\0';
  char savedGenerationMode_ = ' ';
  char spListSwitch_ = ' ';
  int blocksStarted_ = 0;  // blocks begun in the run, to see a line start one
  int blockDepth_ = 0;     // blocks being generated, one inside another
  static constexpr int kBlockDepthLimit = 16;
  // Open statements of the families.
  char savedEvaluateSentenceEnd_ = ' ';
  char savedIndent_ = '0';  // INDENT-LEVEL at the outermost EVALUATE; "0": none open
  char setOpen_ = ' ';
  char addressOfOpen_ = ' ';
  char execPeriodSwitch_ = ' ';
  char periodWritten_ = ' ';
  char doSavedIndent_ = '2';
  char innerStatementSwitch_ = 'N';
  // A conversation verb waiting for the line after it, with its operands.
  char conversationPending_ = ' ';
  std::array<std::string, 5> pendingVerbContext_;
  bool leaveWithoutEnd_ = false;
  bool idmsDcDone_ = true;  // false: the statement goes on to the next rows
  // The statement being generated owns the blank-coded lines after it (?X):
  // the statements it composes take none of them as a continued list.
  bool ownLinesFollow_ = false;
  int composedDepth_ = 0;  // composed statements being generated
  static constexpr int kComposedDepthLimit = 16;
  StatementServices services_{*this};
  GeneratorSupport support_{*this};
};

class VKX7 final : public StatementGenerator {
 public:
  VKX7() : StatementGenerator("VKX7", true) {}
};

class VKVXY final : public StatementGenerator {
 public:
  VKVXY() : StatementGenerator("VKVX", false) {}
};

}  // namespace vrx
