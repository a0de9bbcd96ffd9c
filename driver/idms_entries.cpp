// The IDMS entries: the schema entry after "SCHEMA SECTION." and the MAP
// SECTION with one entry per screen file of an IDMS-DC program.
#include "common/design_key.h"
#include "common/records.h"
#include "driver/file_fields.h"
#include "driver/vrxag.h"

namespace vrx {

using namespace driver;

// Builds IDMS statements by filling shared linkage fields, not by passing text between methods.
// Both methods put a pattern in TEMPLATE_LINE, with OPERAND_SLOT_1 for "%" and OPERAND_SLOT_2 for
// "?", before putTemplate writes it. Design look-ups leave their result in JLGAD_TEXT, so a value
// needed later is copied out before the next read.
void GenerationRun::idmsSchemaEntries() {
  if (lk().ch(IDMS_SCHEMA_SW) != 'X' || !lk().is(DATABASE_OPTION, "IDMS.")) return;
  if (!lookUp('M', programOwner(), "RA")) return;
  lk().set(SCHEMA_TEXT, lk().text(JLGAD_TEXT).substr(0, 60));
  lk().set(LINE_AREA_CODE, '2');
  const std::string_view schema = lk().text(SCHEMA_TEXT).substr(0, 30);
  const std::string_view subschema = lk().text(SCHEMA_TEXT).substr(30, 30);
  // Schema "PAYSCH" with subschema "PAYSUB" gives DB PAYSUB WITHIN PAYSCH; with a blank subschema
  // the schema itself takes the first slot.
  if (isBlank(subschema)) {
    lk().set(TEMPLATE_LINE, "DB %.");
    lk().set(OPERAND_SLOT_1, schema);
  } else {
    lk().set(TEMPLATE_LINE, "DB % WITHIN ?.");
    lk().set(OPERAND_SLOT_1, subschema);
    lk().set(OPERAND_SLOT_2, schema);
  }
  lk().set(CONTENTS_LEVEL, '3');
  putTemplate();
}

void GenerationRun::idmsMapEntries() {
  if (!lk().is(TP_MONITOR_OPTION, "IDMS.") || !underTpMonitor()) return;
  for (std::string_view kind : {"A2", "B2", "C2"}) {
    lk().set(keyKind(JLGAB_KEY), kind);
    // Sequence 0 and start switch '1' restart the browse for each kind; 'N' after a hit makes the
    // next call continue it.
    lk().setNum(keySequence(JLGAB_KEY), 0);
    lk().set(JLGAB_START_SW, '1');
    for (;;) {
      call("VKIO    GJLGAB");
      if (!lk().blank(JLGAB_FOUND_SW)) break;
      lk().set(JLGAB_START_SW, 'N');
      lk().set(PROGRAM_PREFIX_COPY, lk().text(JLGAB_TEXT).substr(0, 5));
      if (lk().text(PROGRAM_PREFIX_COPY)[2] != 'C') continue;
      // The switch outlives the kind loop, so the heading appears once, and only when a screen
      // file turns up.
      if (lk().blank(MAP_HEAD_SW)) {
        lk().set(MAP_HEAD_SW, 'X');
        lk().set(CONTENTS_KEYWORD, "MAP");
        lk().set(CONTENTS_LEVEL, '2');
        lk().set(CONTENTS_TITLE, "MAPS");
        lk().set(TEMPLATE_LINE, "          M A P S");
        callProgram("VKTA");
        const char area = lk().ch(LINE_AREA_CODE);
        const bool digit = area >= '1' && area <= '9';
        // Only the section header goes one area lower, such as '2' for a current '3'; the entries
        // need the old value back.
        if (digit) lk().set(LINE_AREA_CODE, static_cast<char>(area - 1));
        put("MAP SECTION.");
        if (digit) lk().set(LINE_AREA_CODE, area);
      }
      const std::string screen(lk().text(JLGAB_TEXT).substr(0, 8));
      const bool named = lookUp('G', screen, "R6");
      const std::string mapName = named ? std::string(lk().text(JLGAD_TEXT).substr(0, 66)) : "NO MAP NAME";
      lk().set(ATTRIBUTE_CODE, "VR");
      // Reuses the type and owner lookUp put in JLGAD_KEY, so a map without a name can still get a
      // version.
      call("VKIO    G9X   ");
      if (lk().blank(JLGAD_FOUND_SW)) {
        lk().set(OPERAND_SLOT_2, lk().text(JLGAD_TEXT).substr(0, 66));
        lk().set(TEMPLATE_LINE, "MAP % VERSION ? TYPE IS STANDARD.");
      } else {
        lk().set(TEMPLATE_LINE, "MAP % TYPE IS STANDARD.");
      }
      lk().set(OPERAND_SLOT_1, mapName);
      putTemplate();
    }
  }
}

}  // namespace vrx
