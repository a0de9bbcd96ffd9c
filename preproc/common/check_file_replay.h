// The check-file replay preprocessor: hands the checker, one line per call,
// the lines of the prepared copy of the program under check (its check
// file: the checked file's name with another suffix), tagging X4 statement
// lines. VRXP0 reads the "$$$" copy; VRXP2 reads the "O$$" copy of the
// translated source and replaces every line holding the EIBFN condition by
// the EIBFN guard line.
#pragma once

#include <string_view>

#include "platform/loader/program.h"
#include "preproc/common/interface.h"
#include "preproc/common/x4_lines.h"

namespace vrx::pp {

class CheckFileReplay : public Program {
 public:
  enum class Variant { Plain, EibfnGuard };
  CheckFileReplay(std::string_view suffix, Variant variant);

  int16_t enter(Params params) override;
  bool hasCloseEntry() const override { return true; }
  int16_t closeEntry() override;

 private:
  void firstCall(const PpCall& call);
  void nextLine(const PpCall& call);
  void passCheckLine(const PpCall& call);
  void replaceGuardedLine(const PpCall& call) const;

  const char wsBegins_[28] = "WORKING-STORAGE BEGINS HERE";
  std::string_view suffix_;
  Variant variant_;
  InputFile checkFile_{"ERROR OPENING CHECK FILE"};
  X4State x4_;
  const char wsEnds_[26] = "WORKING-STORAGE ENDS HERE";
};

// The EIBFN guard line that stands for a line holding the EIBFN condition.
std::string eibfnGuardLine();

}  // namespace vrx::pp
