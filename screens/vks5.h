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
  void writePtStep();
  void translateDesignGroup(std::string_view type);
  // Hand the current record and the rest of its group to VKVXZ.
  void translateRecords(std::string_view type);
  // Start a JLJAD group of the object (kind OBJECT-KIND, name UNIT-NAME) and
  // get its first record; true when found.
  bool firstDesignRecord(std::string_view type);

  // --- later steps, not written yet ---
  void receiveFields() {}                         // the receive field loop
  void writeSendSection() {}                      // the G-PUT section
  void writeClearSections(uint32_t /*entry*/) {}  // ISPF clear and reset sections

  std::string str(const Field& f) const { return std::string(lk().text(f)); }
  bool fourMonitors() const;
  bool tpKindIs(std::string_view kind) const;
  uint32_t segmentCount() const;

  uint16_t messageEntry_ = 0;  // n of the message field table, kept from object to object
  uint16_t index_ = 0;
  uint16_t later_ = 0;
};

}  // namespace vrx
