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
// vkvex_conversations.cpp; the moves into the data-access block and the
// search-key work moves in vkvex_parameters.cpp. Returns the return code of
// the last program it called.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

namespace vkvex {

// `value` is one of the words, compared on the whole blank-padded field.
inline bool oneOf(std::string_view value, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words)
    if (equalsPadded(value, w)) return true;
  return false;
}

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

// A quotation mark, SET_NAME_WORK (20 characters) and a quotation mark.
inline constexpr Field kQuotedLiteral{Rec::Statement, 2812, 22, Enc::Text};
// 20 entries of a unit name (8) and its data-name prefix (5).
inline constexpr Field kUnitPrefixTable{Rec::Statement, 4315, 260, Enc::Text};
inline constexpr Field kKeyNameWork{Rec::Statement, 4283, 30, Enc::Text};   // key name from the key table
inline constexpr Field kKeyFieldWork{Rec::GenWork, 281, 30, Enc::Text};     // key field being inspected
inline constexpr Field kEntryRecordKey{Rec::IoRequest, 290, 14, Enc::Text};   // JLJAD record current on entry
inline constexpr Field kEntryRequestKey{Rec::IoRequest, 304, 14, Enc::Text};  // and the request key
// What FIND ALL leaves for END ALL and EXIT ALL.
inline constexpr Field kFindAllNumber{Rec::NameTable, 2796, 4, Enc::Text};
inline constexpr Field kFindAllSavedPrefixes{Rec::NameTable, 32433, 10, Enc::Text};  // J and G prefix
inline constexpr Field kFindAllCursorName{Rec::NameTable, 35030, 19, Enc::Text};     // "-" and 18 of the table
inline constexpr Field kFindAllGPrefix{Rec::NameTable, 35049, 5, Enc::Text};
inline constexpr Field kFindAllPrefixes{Rec::GenWork, 9612, 35, Enc::Text};  // MISC1 and MISC2 values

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
  void genericIndexBlock();
  void sqlTableForm();
  void accessParameters();
  void accessCall();
  void findAll();
  void endFindAll();
  void exitFindAll();

  // --- data-access block and search keys (vkvex_parameters.cpp) ---
  void moveQuoted(std::string_view text, std::string_view target);
  void starredSetCheck();
  void fsaNameLookup();
  void unitPrefixLookup();
  void inspect(std::string_view field, std::string_view phrase);
  void inspectEach(std::string_view field, std::string_view characters);
  void keyWorkConversion();
  void restoreKeyWork();
  bool keyName(uint32_t segment, uint32_t slot, std::string_view code, char kind, std::string& name);
  std::string keyFieldName(std::string_view code, std::string_view name) const;
  void beforeMoves();
  void afterMoves();
  void keepEntryPosition();
  void readEntryPositionAgain();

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
  // The access-table key field and its work field, from the key-work
  // conversion to its restore.
  std::string convertedKeyField_, convertedWorkField_;
};

}  // namespace vrx
