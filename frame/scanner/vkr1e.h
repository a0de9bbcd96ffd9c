// VKR1E: the statement scanner. VKR1 calls it once for each specification
// statement of the program (STATEMENT-TEXT: code, operand 1, operand 2)
// before the frame is written; it records in the common records what the
// statement needs (accesses, SSA paths, conversation and message
// statements, feature switches, paragraphs) for the generators that run
// later. It writes no generated line and returns 0. Its pending switches
// carry from call to call for the whole run.
#pragma once

#include <string>

#include "frame/frame_program.h"

namespace vrx {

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

 protected:
  void mainLine() override;

 private:
  bool moduleDigitCode() const;
  void conversationFileLookup();
  bool pendingConversation();
  void ssaPathsAndSetSearches();
  void imsMessageStatements();
  void featureAndQueueStatements();
  void messageForms();
  bool accessEntry();
  void highLevelQualification();
  void deviceClassAndFromLookup();
  void storeAccessEntry();
  void featureSwitchesAndDateFormats();
  void paragraphNames();
};

}  // namespace vrx
