// VKVEX: the message, conversation and data-access statement generator.
// Called by name by the statement generator and the statement translator
// once for each GET/PUT of a message or screen, each conversation verb
// (APPC, CPI-C, EHLLAPI, named pipes) and each access function on a file.
// It writes comment boxes through VKT1A, MOVE/ADD/PERFORM statements
// through VKV1, VKV2 and VKV8, a few fixed lines through the put-line
// function, or decides that its caller performs the file's get or put
// paragraph (GET-PUT-PERFORM-SWITCH "X"). The frame and dispatch are in
// vkvex.cpp, the message and screen rules in vkvex_messages.cpp, the access
// functions in vkvex_access.cpp and the conversation verbs in
// vkvex_conversations.cpp. Returns zero.
#pragma once

#include <string>
#include <string_view>

#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

namespace vkvex {

// Fields of the common records this program uses that no catalogue names.
inline constexpr Field kOperand1Option = OPERAND_1_COPY.part(9, 7);               // "NOPURGE" after the message word
inline constexpr Field kSavedNsaOperands{Rec::GenWork, 281, 60, Enc::Text};      // both operands held across the NSA get
inline constexpr Field kMessageCountSw{Rec::GenWork, 7935, 1, Enc::Text};        // "X": IMS message counters are kept
inline constexpr Field kAccessStatementCount{Rec::IoRequest, 820, 3, Enc::Packed};  // +1 per access statement
inline constexpr Field kConversationOption1 = CONVERSATION_VERB_OPTION.part(1, 10);
inline constexpr Field kConversationOption2 = CONVERSATION_VERB_OPTION.part(11, 10);
inline constexpr Field kConversationDataCode = CONVERSATION_OBJECT_SHORT;       // data record code of an APPC send/receive
inline constexpr Field kConversationArea1 = CONVERSATION_OBJECT_1;
inline constexpr Field kConversationArea2 = CONVERSATION_OBJECT_2;
inline constexpr Field kConversationLength1{Rec::NameTable, 56744, 5, Enc::Text};
inline constexpr Field kConversationLength2{Rec::NameTable, 56749, 5, Enc::Text};
inline constexpr Field kConverseDirection = CONVERSATION_ID_FLAG;                // "R" or "S"

}  // namespace vkvex

class VKVEX final : public GenProgram {
 protected:
  void run() override;

 private:
  // --- writing (vkvex.cpp) ---
  void moveLiteral(std::string_view text, std::string_view target);
  void move(std::string_view source, std::string_view target);
  void addOne(std::string_view target);
  void perform(std::string_view paragraph);
  void commentBox(std::string_view text);
  // A template filled from the slots (VKRK5, or VKRK5A with slot 2).
  std::string filled(std::string_view templ, std::string_view slot1, std::string_view slot2 = {},
                     std::string_view slot3 = {});
  void putLine(std::string_view templ, std::string_view slot1 = {}, std::string_view slot2 = {},
               std::string_view slot3 = {});
  void restore();
  bool periodRule() const;

  // --- design records (vkvex.cpp) ---
  bool lookUp(char kind, std::string_view name, std::string_view type);
  void saveDesignPosition();
  void restoreDesignPosition();
  std::string designLine() const;

  // --- frame (vkvex.cpp) ---
  void dispatch();
  void conversationMethod();
  bool fileLookup();
  void fileListLookup(std::string_view type);
  void productError();
  void idmsNavigation();
  void statementEnd();
  void accessStatementEnd();

  // --- messages and screens (vkvex_messages.cpp) ---
  void idmsSendType();   // rule A
  void getMessage();     // rule B
  void putMessage();     // rule C
  void nsaPut();         // rule D
  void terminalFile();   // rules E to K
  void sendTypeField(std::string_view word);

  // --- access functions (vkvex_access.cpp) ---
  void accessStatement();
  void accessPath();
  void sqlTableForm();
  void accessParameters();
  void accessCall();

  // --- conversations (vkvex_conversations.cpp) ---
  void conversation();
  void appcSendReceive();
  void appcSyncPoint();
  void appcConverse();
  void routineConversation();
  void optionWords();
  void areaLengths();
  void dataLength();
  void blankConversation();
  std::string verbComment();

  bool initialised_ = false;
  std::string tableVerb_;  // the table verb of the last table access
  bool savedAbKeys_ = false;
  std::string savedAbSearchKey_, savedAbRecordKey_, savedAdSearchKey_, savedAdRecordKey_;
  std::string heldAdRecordKey_, heldAdSearchKey_;
  char heldAdStart_ = ' ';
};

}  // namespace vrx
