// VKR1E: the statement scanner. VKR1 calls it once for each design
// statement of the program (STATEMENT-TEXT: code, operand 1, operand 2)
// before the frame is written; it records in the common records what the
// statement needs (accesses, SSA paths, conversation and message
// statements, feature switches, paragraphs) for the generators that run
// later. It writes no generated line and returns 0. Its pending switches
// carry from call to call for the whole run.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "frame/frame_program.h"
#include "services/design_skim.h"

namespace vrx {

namespace frame {
// The option scan hands the scanner the statements of its skim of JLJAB
// before VKIO stands at their record (services/design_skim.h): set while
// the scanner runs on such a statement, which it then settles before any
// step that may call a program or look at JLJAB. Null otherwise.
inline SkimmedRecord* unsettledStatement = nullptr;
}  // namespace frame

class VKR1E final : public FrameProgram {
 public:
  // What a look-up of another design record found: the first JLJAD
  // record of the wanted type, name and kind, if any.
  struct LookedUp {
    bool found = false;
    std::string kind;
    std::string text;  // 66 characters
  };
  // Reads the first record of type, name and kind in the middle of the
  // caller's pass over JLJAD, then puts the caller's place back: its next
  // "GJLGAD" reads the record after its own, as if nothing had been read.
  // `clearOperand` blanks the 30-character operand that VKRGX5 uses.
  LookedUp lookUpDesignRecord(char type, std::string_view name, std::string_view kind, bool clearOperand);

  // The two-character access codes one after the other.
  static constexpr std::string_view kAccessCodes =
      "AKSKDKFKLKFNLNFFLFFLLLFPLPFG"
      "LGFRFCLCFHLHFSLSFMLMGTPTGMPM"
      "DTETRBUTSODFPJAFALDLOBDGFXLX"
      "FACOCCGXFDPOPNPAGASXHAUECVAX";
  // Statement-code classes.
  static bool accessCode(std::string_view code);           // the 56 access codes
  static bool storedAccessCode(std::string_view code);     // without CV
  static bool paragraphAccessCode(std::string_view code);  // without CV, SO and SX

 protected:
  void mainLine() override;

 private:
  bool moduleDigitCode() const;
  bool everyStatementStepsOnly() const;
  void conversationFileLookup();
  bool pendingConversation();
  void ssaPathsAndSetSearches();
  void imsMessageStatements();
  void featureAndQueueStatements();
  void messageForms();
  void aroundMessageForms(bool messageStep);
  bool accessEntry();
  void highLevelQualification();
  void deviceClassAndFromLookup();
  void storeAccessEntry();
  void tableLookupEntry();
  void featureSwitchesAndDateFormats(bool featureCode);
  void paragraphNames(bool namingCode);
  void namingSteps(bool loop);

  // The statement: its code and the first n characters of its operands.
  std::string_view code() const { return lk().text(STATEMENT_CODE); }
  std::string_view op1(std::size_t n = 30) const { return lk().text(STATEMENT_OPERAND_1).substr(0, n); }
  std::string_view op2(std::size_t n = 30) const { return lk().text(STATEMENT_OPERAND_2).substr(0, n); }
  // The code is one of the two-character codes: compared in place, each
  // code a pair of characters known where it is asked (the scan asks this
  // many times of every statement).
  template <std::size_t... N>
  bool codeIs(const char (&... codes)[N]) const {
    static_assert(((N == 3) && ...), "a statement code is two characters");
    const std::string_view here = code();
    const char first = here[0], second = here[1];
    return ((first == codes[0] && second == codes[1]) || ...);
  }
  bool imsProgram() const { return lk().is(TP_MONITOR_OPTION, "IMS."); }
  bool cicsProgram() const { return lk().is(TP_MONITOR_OPTION, "CICS."); }
  bool idms() const { return lk().is(DATABASE_OPTION, "IDMS."); }
  bool dliDataBase() const;
  bool hlpiDataBase() const;
  bool appc() const { return lk().is(ACCESS_KIND, "APPC"); }  // ACCESS-KIND-WORD

  // Conversations.
  void conversationKind(std::string_view name, bool rename);
  bool conversationStatements();
  // SSA paths and set searches.
  void storePathItem(long long item);
  void storeSetSearchItem(long long item);
  // Messages.
  void putMessage();
  void newDestination();
  void discardedPutComment();
  void messageBlockCForm();
  void messageLookUp();
  bool nextStatementNamesAnotherMessage();
  // Access entries.
  void logicalRecordLookUp();
  void fromLineLookUp();
  // Paragraph names.
  void sectionName(std::string_view tmpl, char levelDigit);
  std::string_view builtParagraphName();
  bool builtNameHeld(bool blankBlock) const;
  // `stepsOnly` is set when the statement takes the steps every statement
  // takes alone (a module's digit code leaves it as it is).
  bool quietStatement(bool& stepsOnly) const;

  // The scanner's own switches, kept from call to call for the whole run.
  bool pendingVerb_ = false;
  bool pendingSend_ = false;
  bool pendingReceive_ = false;
  char pathContinuation_ = ' ';       // 'Y' while continuation lines belong to the SP statement
  char setSearchContinuation_ = ' ';  // 'Y' while they belong to the SS statement
  char logicalRecord_ = ' ';          // 'L' when the last access named an IDMS logical record

  // The last paragraph name VKRKX built, with what it was built from: every
  // statement of a paragraph asks for the same name again.
  struct BuiltName {
    bool held = false;
    bool blankBlock = false;           // the block was blank
    std::array<char, 33> paragraph{};  // CURRENT-PARAGRAPH-NAME, hyphen, number
    std::array<char, 45> block{};      // BASE-NAME-BLOCK (the suffix words VKRKX looks at)
    std::array<char, 2> limit{};       // SQUEEZE-LIMIT
    std::array<char, 300> work{};      // TEXT-WORK and SQUEEZE-WORK after the build
  };
  BuiltName lastBuilt_;
  // quietStatement found that the statement asks for the held name.
  mutable bool heldAsked_ = false;
};

}  // namespace vrx
