// VKS5: the get/put section generator, called once per run by the driver
// after the read/write section. It writes the "G E T / P U T" banner, one
// receive (G-GET-) and send (G-PUT-) pair per screen or message object,
// hands data-base, file and conversation objects to VKSEX, and closes with
// the message-routing and error sections. Nearly all of its text goes out
// as statement requests to VKVXY and model requests to VKX7, in call order.
// Its return code is that of the last program it called.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

class VKS5 final : public GenProgram {
 protected:
  void run() override;

 private:
  // --- shared request steps (vks5.cpp) ---
  // STATEMENT-LINE := the literal (and a second literal from position 33);
  // call VKVXY.
  void request(std::string_view literal, std::string_view second = {});
  // The same, then "ES" with SENTENCE-END ".".
  void requestEnded(std::string_view literal, std::string_view second = {});
  // A template request: TEMPLATE-LINE and the operand slots; VKVXY fills it.
  void templateRequest(std::string_view templ, std::string_view slot1, std::string_view slot2 = {},
                       std::string_view slot3 = {});
  void clearSlots();
  // Set SENTENCE-END "." and call VKVXY on the request in place, then "ES".
  void endSentence();
  // Queue one request in the first free entry of STATEMENT-QUEUE.
  void pend(std::string_view literal, std::string_view second = {});
  // Comment first when asked, then the queued requests in order; all ten
  // entries blank afterwards.
  void flush();
  // GEN-REQUEST-CODE := code; call VKX7.
  void block(std::string_view code);
  // The error-field message request in the program's language.
  void setErrorFieldMessage(std::string_view target);
  // "XP242" (or "XP248") and "XP245" under the DL/I option.
  void dliStatusBlock1();
  void dliStatusBlock2();
  bool dliOption() const;

  // --- main line (vks5.cpp) ---
  void writeBanner();
  void writeImsAccessSection();
  void writeMessageAccessSection();
  void setMessageLengthWord();
  void pairMessageNames();
  void writeMessageRouting(uint32_t entry);
  void setSelectionWords();
  void writeErrorSection();
  void writeErrorBlocks();
  void writeDatabaseErrorBlocks();

  // --- passes over the design objects (vks5_objects.cpp) ---
  void runPass(std::string_view type);
  void runObject(std::string_view type);
  bool receivesImsObject(std::string_view type);
  void writeXvBlocks();
  void runDatabasePass();

  // --- G-GET frame (vks5_objects.cpp) ---
  void writeReceiveSection();
  bool beginReceive();  // false: the object goes straight to the end
  void readDesignOptions();
  void setFillCharacter();
  void writeErrorResets();
  void writeVerifyCounters();
  void writeSegmentStart();
  void endReceive();
  void writeEndStatements(uint32_t entry, bool matched);
  void writeEndRequests(uint32_t entry, bool matched);
  void writePtStep();
  void translateDesignGroup(std::string_view type);
  // Hand the current record and the rest of its group to VKVXZ.
  void translateRecords(std::string_view type);
  // Start a JLJAD group of the object (kind OBJECT-KIND, name UNIT-NAME) and
  // get its first record; true when found.
  bool firstDesignRecord(std::string_view type);

  // --- field loops of the receive and send sections (vks5_fields.cpp) ---
  void receiveFields();
  // Blank the loop state of a field loop.
  void clearLoopState();
  // The loop over the layout lines; sending_ selects the send variant.
  void runFieldLoop();
  // Get the next layout line and decode it; false at the end of the layout.
  bool nextLayoutLine();
  void endFieldLoop();
  void handleLayoutLine();
  bool skipsLine(const std::string& text);
  bool handleGroupLevels(const std::string& level);  // true: the line is done
  void writeSegmentBreak();
  void setSubscriptList();
  void setFieldNames();
  bool lookUpEditType();  // true: the field is numeric
  bool eligibleField() const;
  void receiveAlphanumeric(bool qualified);
  void receiveDateBlocks(bool qualified);
  void receiveNumeric(bool qualified);
  void setDigitCountRequests();
  // Loop paragraphs: open and close of the three levels.
  void openLoop(char level);
  void closeLoop(char level);
  void tally();
  // A loop paragraph name from its G-GET form: the operands CNAME, the group
  // and subgroup numbers filled in, and "-F<field number>" when asked.
  std::string loopName(std::string_view getTemplate, bool withField);
  // The G-GET paragraph template in the form of the section being written.
  std::string sectionForm(std::string_view getTemplate) const;
  // NAME + SUFFIX joined by VKRKX (first 30 characters).
  std::string suffixed(std::string_view name, std::string_view suffix);
  std::string prefixedSuffixed(std::string_view name, std::string_view suffix);
  // A template request of one operand: filled here, handed to VKVXY.
  void filledRequest(std::string_view templ, std::string_view slot1, std::string_view second = {});
  void filledRequestEnded(std::string_view templ, std::string_view slot1);
  std::string filled(std::string_view templ, std::string_view slot1, std::string_view slot2 = {},
                     std::string_view slot3 = {});
  bool numericEditType() const;  // edit type begins "N" or "9" and is not "NAME"

  // --- the G-PUT section (vks5_put.cpp) ---
  void writeSendSection();
  // The head; false when the object has no field loop. `ended`: nothing
  // follows the head (a COPY member, an object of the access generator).
  bool beginSend(bool& ended);
  void putFieldBlocks(bool numeric);
  void putAcceptRegister(std::string_view name, bool qualified);
  void endSend();
  void writeImsMessageEnd();
  void writeTransactionCode();
  void writeCursor();
  void writeSend();
  void closeSend();

  // --- ISPF clear, reset and clear-occurs sections (vks5_clear.cpp) ---
  void writeClearSections(uint32_t entry);
  void writeClearSection();
  void writeResetSection();
  void writeClearOccursSection();
  // Walk the screen's X3 lines through VKRFX and VKR9D; `field` is called
  // for every line that describes a field or group.
  template <typename Step>
  void walkClearLines(Step field);
  bool clearFieldLine();  // decode the current X3 line; false: it writes nothing
  void clearGroup();
  void clearField();
  void clearAttributes(bool repeated, const std::string& subscript);
  bool repeatedGroup() const;

  std::string str(const Field& f) const { return std::string(lk().text(f)); }
  bool fourMonitors() const;
  bool tpKindIs(std::string_view kind) const;
  uint32_t segmentCount() const;

  bool sending_ = false;      // the field loop writes the send section
  bool tableFiller_ = false;  // the line is a filler entry of the layout field table
  bool hasRepeatedGroup_ = false;  // the ISPF screen being cleared has a repeated group
  uint16_t messageEntry_ = 0;  // n of the message field table, kept from object to object
  uint16_t index_ = 0;
  uint16_t later_ = 0;
};

}  // namespace vrx
