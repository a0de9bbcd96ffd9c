// VKSGX: the system-routines section of every generated program. The
// generation driver calls it once per run, after the reports section and
// a title line: the banner, then the routines the program's design calls
// for (table routines, translate-table and display routines, the
// option-selected routines, the DL/I checkpoint and restart routines),
// nearly all expanded from stored text blocks by VKX7. Returns the return
// code of the last program it called.
#pragma once

#include <string>
#include <string_view>

#include "frame/frame_program.h"

namespace vrx {

class VKSGX final : public FrameProgram {
 public:
  // The steps of the main line, in order.
  void banner();
  // Which table functions the program uses (writes nothing).
  void tableFunctionUsage();
  // For each table of the table-usage list: the work-table routines, then
  // the groups its function flags select.
  void tableRoutines();
  // The translate-table routine and the display routine X1-DISPLAY.
  void translateAndDisplayRoutines();
  // B1-ESTABLISH-ADDRESS, which the CICS prologue performs.
  void addressRoutine();
  void optionSelectedRoutines();
  // The DL/I checkpoint routine (X9-RESET-WS, X9-CHECKPOINT). False when
  // the program needs no further routine.
  bool checkpointRoutine();
  // The DL/I restart routine (X9-RESTART).
  void restartRoutine();

  // A name-class word at the start of OPERAND-NAME-WORK becomes its
  // prefix; a J name of a PCB takes the PCB's prefix; IT its name.
  void nameClassStep();

  bool tableFunctionSeen() const { return tableFunctionSw_; }

 protected:
  void mainLine() override;

 private:
  // Shared ways of writing.
  // BLOCK-CODE := code (and three spaces), then VKX7.
  void expand(std::string_view code);
  void expandThenTranslate(std::string_view code);
  // STATEMENT-TEXT := text, then VKVXY.
  void statement(std::string_view text);
  // The statement queue (after the pending comment lines) to VKVXY.
  void flushStatementQueue();
  // KEYWORD-SLOT-1 := "COBII" or "COBVS", its first five kept; and back.
  void dialectWordStep();
  void dialectWordRestore();

  // Table function usage.
  void scanAccessTable();
  void scanDataNames();
  void recordUse();

  // Table routines of entry `entry` of the table-usage list.
  long long tableUsageCount() const;
  bool flag(int entry, int function) const;
  void setFlag(int entry, int function);
  void workTableRoutines(int entry);
  void flagSelectedGroups(int entry);
  void recordRoutines(int entry);
  void recordPasses(int entry);
  void recordPass(int entry);
  void restoreNames();
  char spill(int entry) const;
  void spillOperand(int entry);
  void spillWord(int entry);
  // Restore names, spill operand, expand each block; VKT9 after the last.
  void blockGroup(int entry, std::initializer_list<std::string_view> codes);

  // Checkpoint and restart routines.
  bool dliProgram() const;
  bool highLevelInterface() const;
  // Areas written (0..6), their length moves and the largest length.
  int checkpointAreas();
  // OPERAND-NAME-WORK of area i after the name-class step.
  void areaName(int area);
  // The CALL form of the DL/I call: function word "CHKP" or "XRST".
  void dliCallForm(std::string_view function, std::string_view idName, int areas);
  // The AREA and LENGTH lines of the high-level form.
  void highLevelAreaLines(int area);
  void closeDliRoutine(std::string_view block);

  // Own working storage, kept for the load.
  bool tableFunctionSw_ = false;
  std::string dialectWordSave_ = "     ";
  bool longNamesSw_ = false;
};

}  // namespace vrx
