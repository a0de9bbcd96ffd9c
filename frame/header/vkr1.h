// VKR1: the head of every generated program. The generation driver calls
// it once per run, after its first read of the program's design records
// and before it writes "ENVIRONMENT DIVISION.". It builds the speed table
// when the first control card asks for it, checks the boilerplate file's
// stamp against its own, reads the program's options, and writes the
// compiler option lines of a DOS program, the identification division
// header, the options comment block and the heading lines.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "frame/frame_program.h"

namespace vrx {

class VKR1 final : public FrameProgram {
 public:
  // The stamp JLJAT's block A0001 is compared with: this build's.
  static std::string_view ownCompileStamp();
  static constexpr std::string_view kVersionLevel = "2.7.02";
  static constexpr std::string_view kCsdLevel = "2.7.02";

 protected:
  void mainLine() override;

 private:
  // The text equals one of the words, blank-padded.
  static bool isAny(std::string_view text, std::initializer_list<std::string_view> words);
  // JLGAB-TEXT positions p to p+n-1 of the record last read.
  std::string_view optionText(std::size_t p, std::size_t n) const;
  // Reads the program's records of `kind` from the first, calling `each`
  // for every record of the group.
  void forEachRecord(std::string_view kind, const std::function<void()>& each);

  void speedTable();
  void boilerplateStampCheck();
  void optionRecords();
  void compilerOptionLines();
  void identificationHeader();
  void siteOptionS1();
  void fileUsageAndOptionScan();
  void standardParagraphNames();
  void optionsCommentBlock();
  void headingLines();

  // Option records, one step each.
  void objectComputerOption();
  void databaseConnection();
  void explainOption();
  void restartOption();
  void transactionCode();
  void alternatePcbCount(std::string_view kind, const Field& count);
  void idmsMode();
  void tpMonitorMode();
  void onlineWhenCalledByScreen();
  void regionMode();
  void s5Option();

  // Design option scan and the PY table.
  void pyTable();
  void qualifyPyName(uint32_t entry);
  void fileUsageFlags();
  void designOptionScan();
  void fileListRecord(char kind);   // an A2, B2, C2 or D2 record of the scan
  void optionRecord(bool cobol2);   // an X3 record of the scan
  void fileLookup();
  void handToScanner(std::string_view key);

  // Options comment block.
  void optionRow(std::string_view label);
  void commentaryLevelRow();
  void displayControlRow();

  // Standard paragraph names.
  void registerParagraph(std::string_view name, std::optional<std::string_view> parent,
                         std::optional<std::string_view> suffix);
  void sortParagraphs(std::string_view codes);
  std::string filled(std::string_view templateLine, std::string_view operand);

  void narrative();
  void storedLines();

  std::string encyclopediaName_ = std::string(32, ' ');  // option ET
  std::string reText_ = std::string(14, ' ');            // option RE, first 14
};

}  // namespace vrx
