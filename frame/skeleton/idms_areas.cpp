// The frame driver's IDMS steps of working storage: the area table with
// one switch item per distinct area of the program's records, and the COPY
// lines of the subschema control and names blocks.
#include <vector>

#include "common/design_key.h"
#include "frame/skeleton/vkrcx.h"

namespace vrx {

namespace {
constexpr uint32_t kAreaEntryWidth = 68;
constexpr long long kAreaEntries = 50;
}  // namespace

// Three walks over the record-usage records (B2 and C2 for update, A2 for
// retrieval); each (record, area) pair gets an entry of the area table, each
// new area a switch item under XX-AREA-SWITCH. The table holds 50 entries:
// pairs beyond them are not entered, and an area first met there gets no
// switch.
void VKRCX::idmsAreaSwitches() {
  bool firstArea = true;  // FIRST-AREA-SW
  const struct {
    const char* kind;
    const char* usage;
  } walks[] = {{"B2", "UPDATE"}, {"C2", "UPDATE"}, {"A2", "RETRIEVAL"}};
  for (const auto& walk : walks) {
    setDesignKey(lk(), JLGAB_KEY, 'M', lk().text(GEN_PROGRAM_NAME), walk.kind, 0);
    lk().set(JLGAB_START_SW, '1');
    call("VKIO    GJLGAB");
    lk().set(JLGAB_START_SW, 'N');
    for (; lk().blank(JLGAB_FOUND_SW); call("VKIO    GJLGAB")) {
      const std::string usageText(lk().text(JLGAB_TEXT).substr(0, 66));
      lk().set(RECORD_USE_TEXT, usageText);
      const std::string recordName = usageText.substr(0, 8);
      const std::string_view cls = std::string_view(usageText).substr(16, 6);
      if (!(isBlank(cls) || equalsPadded(cls, "DB") || equalsPadded(cls, "DBL"))) continue;
      setDesignKey(lk(), JLGAD_KEY, 'L', recordName, "  ", 0);
      lk().set(ATTRIBUTE_CODE, "P1");  // LOOKUP-KIND
      call("VKIO    G9X   ");
      const std::string_view p1 = lk().text(JLGAD_TEXT).substr(0, 66);
      if (!lk().blank(JLGAD_FOUND_SW) || !(equalsPadded(p1, "DB") || equalsPadded(p1, "DBL"))) continue;
      setDesignKey(lk(), JLGAD_KEY, 'L', recordName, "R7", 0);
      for (bool found = (lk().set(JLGAD_START_SW, '1'), call("VKIO    GJLGAD"), lk().blank(JLGAD_FOUND_SW));
           found; found = readNextRecord()) {
        const std::string area(lk().text(JLGAD_TEXT).substr(0, 30));
        const long long count = allDigits(lk().text(IDMS_AREA_COUNT)) ? lk().num(IDMS_AREA_COUNT) : 0;
        if (count >= kAreaEntries) continue;
        std::string usage = walk.usage;
        bool known = false;
        for (long long n = 1; n <= count && !known; ++n) {
          const std::string_view entry = lk().text(IDMS_AREA_ENTRY.entry(static_cast<uint32_t>(n), kAreaEntryWidth));
          if (entry.substr(0, 30) == area && isBlank(lk().text(JLGAD_TEXT).substr(30, 36))) {
            known = true;
            usage = std::string(entry.substr(38, 30));
          }
        }
        lk().setNum(IDMS_AREA_COUNT, count + 1);
        lk().set(IDMS_AREA_ENTRY.entry(static_cast<uint32_t>(count + 1), kAreaEntryWidth),
                 area + recordName + padded(usage, 30));
        if (known) continue;
        if (firstArea) {
          firstArea = false;
          recordLevel("XX-AREA-SWITCH");
        }
        lk().set(TEMPLATE_LINE, "10%-SW");
        lk().set(OPERAND_SLOT_1, area);
        call("VKRK5");
        lk().set(ITEM_LEVEL_NAME, lk().text(TEMPLATE_LINE).substr(0, ITEM_LEVEL_NAME.len));
        item("X001   ", "");
      }
    }
  }
}

void VKRCX::idmsSubschemaCopies() {
  std::string mode = "DML";  // SUBSCHEMA-MODE
  if (readProgramRecords("SC")) {
    const std::string_view text = lk().text(JLGAD_TEXT).substr(0, 66);
    if (equalsPadded(text, "LR")) mode = "LR";
    if (equalsPadded(text, "MIXED")) mode = "MIXED";
  }
  if (lk().is(DATABASE_OPTION, "IDMS.") && lk().is(IDMS_SCHEMA_SW, "X")) {  // HLPI-SW
    lk().set(LINE_AREA_CODE, '2');
    std::vector<std::string_view> lines;
    if (mode == "LR")
      lines = {"COPY IDMS SUBSCHEMA-CTRL.", "COPY IDMS SUBSCHEMA-LR-CTRL.", "COPY IDMS SUBSCHEMA-LR-NAMES."};
    else if (mode == "DML")
      lines = {"COPY IDMS SUBSCHEMA-NAMES.", "COPY IDMS SUBSCHEMA-CTRL."};
    else
      lines = {"COPY IDMS SUBSCHEMA-CTRL.", "COPY IDMS SUBSCHEMA-NAMES.", "COPY IDMS SUBSCHEMA-LR-CTRL.",
               "COPY IDMS SUBSCHEMA-LR-NAMES."};
    for (std::string_view line : lines) put(line);
  }
  if (lk().is(TP_MONITOR_OPTION, "IDMS. ") && lk().is(IDMS_DC_AID_SW, "X")) put("COPY IDMS DC-AID-CONDITION-NAMES.");
}

}  // namespace vrx
