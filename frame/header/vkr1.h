// VKR1: the head of every generated program. The generation driver calls
// it once per run, after its first read of the program's design records
// and before it writes "ENVIRONMENT DIVISION.". It builds the speed table
// when the first control card asks for it, checks the boilerplate file's
// stamp against its own, reads the program's options, and writes the
// compiler option lines of a DOS program, the identification division
// header, the options comment block and the heading lines.
#pragma once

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
};

}  // namespace vrx
