// The translated-source merge: the checker is handed the CICS translator's
// output (the work file: the checked name with the suffix "CBL" in the
// COBWRK folder), while every line stays related to the untranslated
// source (the check file, the checked name itself). A work line equal to
// the current check line (columns 8-80) goes back with code space; the
// translation of a live EXEC statement of the check file, and the SQL
// communication area include, with code 2 and the statement's column; any
// other work line with code 1. VRXP4 ends a translated statement one line
// after its END-EXEC line (EXEC CICS, and EXEC SQL after the PROCEDURE
// DIVISION header); VRXP5 at the translator's marker line "*--END-EXEC"
// (EXEC CICS only).
#pragma once

#include <string>
#include <string_view>

#include "platform/loader/program.h"
#include "preproc/common/interface.h"

namespace vrx::pp {

class TranslatedMerge : public Program {
 public:
  enum class Variant { EndExec, Marker };
  explicit TranslatedMerge(Variant variant);

  int16_t enter(Params params) override;
  bool hasCloseEntry() const override { return true; }
  int16_t closeEntry() override;

 private:
  void firstCall(const PpCall& call);
  void buildWorkFileName(std::string_view checkedName);
  void readCheckLine();
  void readWorkLine();
  void chooseLine(const PpCall& call);
  void translatedStatement(const PpCall& call);
  void skipExecStatement();
  void fixCopyLines();
  void fixSectionHeaders();
  void fixProcedureHeader();
  void handBack(const PpCall& call, const std::string& line, char code);

  const char wsBegins_[28] = "WORKING-STORAGE BEGINS HERE";
  Variant variant_;
  InputFile checkFile_{"ERROR OPENING CHECK FILE"};
  InputFile workFile_{"ERROR OPENING CHECK FILE"};
  std::string checkLine_ = std::string(kLineWidth, ' ');  // CHECK-LINE
  std::string workLine_ = std::string(kLineWidth, ' ');   // WORK-LINE
  int16_t returnCode_ = 0;                                // 0, or -1 when COBWRK is not set
  int statementColumn_ = 0;
  bool idFound_ = false;
  bool holdCheck_ = false;
  bool execSkipped_ = false;
  bool endExecSeen_ = false;
  bool procedureSeen_ = false;
  bool sqlcaPassed_ = false;
  int execSqlCount_ = 0;
  bool handedBack_ = false;  // a step of this call has handed its line back
  const char wsEnds_[26] = "WORKING-STORAGE ENDS HERE";
};

}  // namespace vrx::pp
