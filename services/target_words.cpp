// The target-word step of GJLGUX: a JLJUX record carries its target as
// one-character codes (TP monitor, database, operating system); this step
// spells them out as option words for the generators that read the record.
#include "common/records.h"
#include "services/vkio.h"

namespace vrx {

void VKIO::targetWordsStep() {
  const GenLinkage& r = lk();
  r.clear(UX_TP_MONITOR_WORD);
  r.clear(UX_DATABASE_WORD);
  r.clear(UX_SYSTEM_WORD);
  const std::string_view record = r.text(JLGUX_RECORD);

  switch (record[32]) {
    case '*':
    case ' ':
      r.set(UX_TP_MONITOR_WORD, "*");
      break;
    case 'C':
      r.set(UX_TP_MONITOR_WORD, "CICS.");
      break;
    case 'N':
      r.set(UX_TP_MONITOR_WORD, "NONE");
      break;
    case 'I':
      r.set(UX_TP_MONITOR_WORD, "IMS.");
      break;
    default:
      break;
  }
  switch (record[33]) {
    case '*':
    case ' ':
      r.set(UX_DATABASE_WORD, "*");
      break;
    case '1':
      r.set(UX_DATABASE_WORD, "DL1.");
      break;
    case '2':
      r.set(UX_DATABASE_WORD, "DB2.");
      break;
    case '3':
      r.set(UX_DATABASE_WORD, "DLIDB2.");
      break;
    case '4':
      r.set(UX_DATABASE_WORD, "HLPIDB2.");
      break;
    default:
      break;
  }
  const std::string_view system = record.substr(34, 6);
  if (system == "D     ")
    r.set(UX_SYSTEM_WORD, "DOS.");
  else if (system == "O     ")
    r.set(UX_SYSTEM_WORD, "OS.");
}

}  // namespace vrx
