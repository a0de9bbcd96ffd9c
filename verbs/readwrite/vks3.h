// VKS3: the read/write section generator, called once per generated
// program by the driver after the program frame. It writes the "R E A D /
// W R I T E" banner and, for every file of the program read or written with
// plain COBOL file I/O, a get paragraph (G-READ-) and a put paragraph
// (G-WRITE-), for every report file its line-writing paragraph, and for
// the terminal and message files of the TP monitors their message I/O.
// Nearly all of its text goes out as statement lines to VKVXY and stored
// blocks to VKX7, in call order; the file statements (OPEN, CLOSE, READ,
// WRITE) are the file generators'. Returns the return code of the last
// program it called.
#pragma once

#include <string>
#include <string_view>

#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

namespace readwrite {

// Fields of the common records this program uses that no catalogue names.
inline constexpr Field kSavedSendOption{Rec::GenWork, 2497, 8, Enc::Text};   // the send option of the CICS put side (ERASE/NOERASE)
inline constexpr Field kEraseSwitch{Rec::GenWork, 2505, 1, Enc::Text};       // "X": the screen is sent without ERASE
inline constexpr Field kIspfScreenWord{Rec::GenWork, 2536, 4, Enc::Text};    // handed to block XP892
inline constexpr Field kScreenOptionIndex{Rec::GenWork, 3166, 3, Enc::Digits};
inline constexpr Field kScreenOptionCount{Rec::GenWork, 3169, 3, Enc::Digits};  // "000": none
inline constexpr Field kMessageCountSw{Rec::GenWork, 7935, 1, Enc::Text};    // MESSAGE-COUNT-SWITCH
inline constexpr Field kKPrefixCopy{Rec::GenWork, 56, 5, Enc::Text};         // the report's K prefix from its O1 code
inline constexpr Field kKeptGPrefix{Rec::Operand, 3848, 5, Enc::Text};       // the file's G prefix, kept
inline constexpr Field kLastPurgeScreen{Rec::Operand, 3853, 5, Enc::Text};   // C prefix of the last XP802 block
inline constexpr Field kOutputProgram{Rec::Operand, 13, 8, Enc::Text};       // report: O5 output program (alias CLOSE_COUNT_SKIP)
inline constexpr Field kLineLength{Rec::Operand, 21, 5, Enc::Text};          // report: P3 line length
inline constexpr Field kPrintFile{Rec::Operand, 26, 35, Enc::Text};          // report: PF file code (5) and name (30)
inline constexpr Field kScreenResetSw{Rec::Operand, 8722, 1, Enc::Text};     // "X": an ISPF get performs the screen reset
inline constexpr Field kPcbNumber{Rec::Operand, 2389, 2, Enc::Digits};
inline constexpr Field kPcbIndex{Rec::Operand, 2391, 2, Enc::Digits};
inline constexpr Field kPcbCountB{Rec::Operand, 2393, 2, Enc::Digits};
inline constexpr Field kPcbCountA{Rec::Operand, 2395, 2, Enc::Digits};
inline constexpr Field kReportIdText{Rec::Statement, 4699, 9, Enc::Text};    // C1 text of a report
inline constexpr Field kP7Text{Rec::Statement, 4015, 25, Enc::Text};         // P7 text of a file
inline constexpr Field kWriteTemplate{Rec::DataWork, 138, 40, Enc::Text};    // the report's write template
inline constexpr Field kFilledWrite{Rec::DataWork, 178, 40, Enc::Text};      // and its filled copy
inline constexpr Field kSendRecordWord{Rec::IoRequest, 794, 6, Enc::Text};   // "RECORD" for a site program
inline constexpr Field kScreenOptionEntry{Rec::NameTable, 54278, 16, Enc::Text};  // code (5), option word (8)
inline constexpr uint32_t kScreenOptionEntries = 175;  // as many as the record holds
inline constexpr uint32_t kMessageEntries = 20;
inline constexpr uint32_t kMessageEntryWidth = 93;

}  // namespace readwrite

class VKS3 final : public GenProgram {
 protected:
  void run() override;

 private:
  // --- statement lines and blocks (vks3.cpp) ---
  // STATEMENT-LINE := code, operand 1 (30), operand 2 (from position 33).
  static std::string line(std::string_view code, std::string_view op1 = {}, std::string_view op2 = {});
  void statement(std::string_view code, std::string_view op1 = {}, std::string_view op2 = {});
  // With SENTENCE-END "." and then "ES".
  void ended(std::string_view code, std::string_view op1 = {}, std::string_view op2 = {});
  // Into the first free entry of the pending-statement table.
  void pend(std::string_view code, std::string_view op1 = {}, std::string_view op2 = {});
  // A template statement filled with the slot through VKRK5.
  std::string filled(std::string_view templ, std::string_view slot);
  // A filled template as the statement line (code and operand 1), with
  // operand 2 from position 33 when given.
  void statementFilled(std::string_view templ, std::string_view slot, std::string_view op2 = {});
  void pendFilled(std::string_view templ, std::string_view slot, std::string_view op2 = {});
  void flush();
  void block(std::string_view code);
  void comment(std::string_view code);  // an XC text through VKX8
  void translate() { call("VKT9          "); }
  // One line through the put-line function, at the indentation in force.
  void putLine(std::string_view text);
  // The file generators: PREPARED-OPERAND-1 and -2, then the call.
  void fileStatement(std::string_view program, std::string_view op1, std::string_view op2);
  void closeCount(std::string_view prefix);  // VKU2
  // VKRSX: the performed paragraph as a template with its slot.
  void registerParagraph(std::string_view parent, std::string_view templ, std::string_view slot);

  // --- design records ---
  bool attribute(char kind, std::string_view code, std::string_view type);
  bool fileAttribute(std::string_view type);  // of the current data file
  std::string attributeText(std::size_t from, std::size_t width) const;
  bool accessIs(std::string_view method) const;
  bool organisationIs(std::string_view word) const;
  bool siteIs(std::string_view site) const;

  // --- the passes (vks3.cpp) ---
  void filePass(std::string_view type);
  void file(std::string_view type);
  bool imsGetSide();

  // --- data files (vks3_files.cpp) ---
  std::string fileNameOperand() const;
  std::string paragraphPrefix() const;
  void getParagraph(std::string_view type);
  void putParagraph(std::string_view type);
  void externalInit(bool getSide);
  void openStatusCheck(std::string_view family);
  void readStatement();
  void sequenceCheck();
  void recordMoves();

  // --- reports (vks3_reports.cpp) ---
  void reportPass();
  void report();
  void reportParagraphs();
  void reportPrintFile();
  void reportPageSkip(bool t1);
  void reportNormalLine(bool t1);

  // --- TP message files (vks3_messages.cpp) ---
  void eraseDecision();
  void cicsGet();
  void cicsPut();
  void imsGet();
  void imsPut();
  void pcbLoops();
  void segmentLoop(uint32_t entry, uint32_t segments);
  uint32_t segmentsOf(uint32_t entry) const;
  uint32_t messageEntryOf(std::string_view code, bool& found) const;

  std::string type_;          // record type of the pass: A2, B2, C2, D2
  bool external_ = false;     // EXTERNAL-FILE-SWITCH
  uint32_t messageEntry_ = 1; // the file's entry of the message table
};

}  // namespace vrx
