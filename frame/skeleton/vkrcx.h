// VKRCX: the frame driver. The generation driver calls it once per run,
// after the data structures (VKR8) and before the read/write section
// (VKS3). It writes the fixed frame around the designer's logic: general
// areas and standard variables, TP-monitor control items, program areas,
// the end of working storage, the linkage section, the procedure division
// header, the prologue sections of the program's TP monitor and the first
// mainline statements, and then hands the program's procedures to VKT9.
// Every line leaves through VKIO "PJLGAZ", directly or through a line
// writer. Returns the return code of the last program it called.
#pragma once

#include "frame/frame_program.h"

namespace vrx {

class VKRCX final : public FrameProgram {
 public:
  // Shared steps of the frame's sections.
  // The queued statements (after the pending comment lines) to VKVXY; the
  // queue is blank afterwards.
  void flushStatementQueue();
  // STATEMENT-TEXT with the sentence-end mark set, then "ES".
  void endSentence();
  // DATA-NAME-LENGTH of DATA-NAME, and DOMAIN-CLASS-SW of PICTURE-CODE.
  using FrameProgram::measureDataName;
  // A FILLER area of FILLER-LENGTH as items of at most 999 through VKT5.
  void fillerItems();

  // The first sections of working storage.
  // The GENERAL AREAS banner, the first special site's records, the
  // C-class blocks, the subscripts block, TBTXX and the date and time
  // blocks.
  void generalAreas();
  // The WORK AREAS 01 level with the standard variables and the language
  // and operating-system blocks.
  void workAreasAndStandardVariables();

  // The procedure division header and its USING list.
  void procedureDivisionHeader();

 protected:
  void mainLine() override;

 private:
  void tpMonitorControl();
  void programAreas();
  void endOfWorkingStorage();
  void linkageSection();
  void overheadSection();
  void tpMonitorPrologue();
  void imsPrologueAndMainline();

  // Steps of the general areas and standard variables.
  void siteRecords();
  void standardVariables();
  void cicsReturnItems();
  void bitTranslateBlock();
  // BLOCK-CODE := code, then VKX6.
  void expandBlock(std::string_view code);
  // A data item through VKT5: level, name, picture code, value (blank:
  // none) and redefinition code.
  void standardItem(std::string_view level, std::string_view name, std::string_view picture,
                    std::string_view value = {}, std::string_view redefines = {});
  // The same at the level and name already set.
  void item(std::string_view picture, std::string_view value, std::string_view redefines = {});

  // Steps of the procedure header.
  bool scratchpadProgram() const;
  bool online() const;
  bool dliOrDb2() const;
  void usingList();
  void pcbUsingEntries();
  void passedAreaUsingLines();

  char savedNoPrefix_ = ' ';  // SAVED-NO-PREFIX: UNPREFIXED-NAMES-SW around the SCA item
  char usingPassedSw_ = ' ';  // USING-PASSED-SW: "Y" gives "ENTRY %" without USING
  // RI-KIND: the first three characters of the program's RI option.
  std::string riKind_ = "   ";
};

}  // namespace vrx
