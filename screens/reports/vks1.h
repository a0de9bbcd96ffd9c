// VKS1: the reports section generator, called once per program by the
// driver after the get/put section. For every report of the program's
// design (its JLJAB "D2" records) it writes the control section
// H-REPORT-<report> (first-time work, control-break test, footings, final,
// detail print) and the sections that print the report's heading, reset,
// alignment, page-footing, control-footing and final lines. Statements go
// to VKVXY as requests, catalogue blocks to VKX7, line ends to VKS2, moves
// of composite fields to VKS1A, the designer's own records of a line to
// VKVXZ and the designer's statements of each section to VKT9.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "screens/reports/report_program.h"

namespace vrx {

class VKS1 final : public reports::ReportProgram {
 protected:
  void run() override;

 private:
  // --- the report and its scans (vks1.cpp) ---
  bool firstReport();
  void writeBanner();
  void writeReport();
  void preScan();
  void readNameMode();
  void registerNames();
  void registerName(std::string_view templ);
  void registerControlLevels();
  // Position at the first JLJAD record of the report of the given type;
  // true when there is one.
  bool firstRecord(std::string_view type);
  bool nextRecord();
  // Decode the current X3 record through VKRFX.
  void decode();
  // The control word of the current "H1" record through VKRKX; blank: none.
  std::string controlWord();

  // --- the control section (vks1.cpp) ---
  void writeControlSection();
  void writeFirstItems();
  void writeAcceptMove(std::string_view name);
  void writeHoldFields();
  void writeSpecialForms();
  void writeFirstTimeBlock();
  void writeBreakTest();
  void writeFootingPerforms();
  void writeFinal();
  void writeHeadingBlock();

  // --- sections of the lines (vks1_lines.cpp) ---
  void writeLineSections();
  void writeHeadingSection();
  void writeResetSection();
  void writeAlignmentSection();
  void writePageFootingSection();
  void writeControlFooting(int level);
  void writeFinalSection();
  // The lines of type CURRENT-LINE-TYPE (heading lines: `heading`).
  void lineGroup(bool heading);
  void openLine(bool heading, bool& first);
  void closeLine();
  // The footing lines that a level (digit) or the final ('F') takes.
  void footingLines(char code);
  // One record of an open line: field, image, passed over or designer's.
  void lineRecord();
  void field();
  void holdMove(const std::string& name, char code, bool detail);
  // The name of a field's item in its line record, as the driver declares
  // it: the heading and footing copies carry their line's suffix.
  std::string lineItemName(const std::string& base, char type, char code);
  // The record of the open line ("<E>-D-02", "<E>-F-003").
  std::string lineRecordName() const;
  // A move into the open line's item, qualified by its line record when
  // another line declares an item of the same name.
  void lineMove(std::string_view literal, const std::string& target, bool ended);
  void clearHold(const std::string& name, char code);
  void checkEditType();
  void resetMove();

  // A request naming the report: "#####" becomes H-CLASS-PREFIX.
  std::string named(std::string_view templ) const;
  void sentence(std::string_view literal, std::string_view second = {});
  void qualified(std::string_view literal);
  void setRegisters(std::string_view prefixA, std::string_view nameA, std::string_view prefixB,
                    std::string_view nameB);
  bool levelSet(int n) const;
  int levelDigit() const;
  bool specialForm(int n) const;

  int highestLevel_ = 0;
  // Line records whose type letter no section prints (a TOTAL line): the
  // line's name and its record's key, which the forced error names.
  std::vector<std::pair<std::string, std::string>> unprintedLines_;
  // Other faults of the layout the pre-scan finds: the message and the key
  // of the record, written in the control section.
  std::vector<std::pair<std::string, std::string>> layoutErrors_;
  // The fields that stand on a heading or footing line: a detail line that
  // prints one of them leaves its value for the line's copy.
  std::set<std::string> copiedFields_;
  // The items of the report's line records by name, with the number of
  // lines that declare one: a name two lines declare is qualified.
  std::map<std::string, int> lineItems_;
  // The detail lines that print a field, counted down as the detail
  // section prints them: the field is cleared after the last of them.
  std::map<std::string, int> detailPrints_;
  // The line item that the move being written names more than once.
  std::string qualifier_;
  // Every field of the report's lines: a break field must be one of them.
  std::set<std::string> lineFields_;
  int footingNumber_ = 0;   // footing lines met in the current scan
  int groupLineNumber_ = 0; // lines of the group's type met in the current scan
  bool lineOpen_ = false;   // a line of the group is being built
  bool inLine_ = false;     // the records belong to a line that is printed
};

}  // namespace vrx
