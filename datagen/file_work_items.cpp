// The file work items of a unit, after its data-set items: the work fields
// of the access kinds that need them, the paging-control and key items of
// a VSAM indexed file without record layout, and the status items; three
// flags for later programs. An APPC unit whose conversation record is
// wanted goes on with its profile record, every other unit with its
// storage files.
#include "datagen/shared_paragraphs.h"
#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

namespace {

inline constexpr Field FILE_TYPE_FLAG = MISC1_VALUE;
inline constexpr Field RECORD_COPY_AREA = RECORD_USE_TEXT;
inline constexpr Field APPC_RECORD_SW = APPC_SW;

}  // namespace

VKR8::UnitStep VKR8::fileWorkItems() {
  // The first items take the level and prefix in force.
  if (isOneOf(lk(), ACCESS_KIND,
              {"DB", "VS", "VI", "RR", "RS", "LIST", "IS", "IR", "GI", "GS", "FP", "DBL", "TV"})) {
    itemNamed("WORK2", "X002");
    itemNamed("WORK5", "X005");
    itemNamed("WORK20", "X020");
  }

  lk().set(FILE_TYPE_FLAG, lk().is(JLJAB_RECORD_TYPE, "B2") || lk().is(JLJAB_RECORD_TYPE, "C2") ? "1" : "0");
  lk().move(RECORD_COPY_AREA, JLJAB_RECORD_DATA);
  lk().set(MISC_AT_VALUE, lk().text(JLJAB_RECORD_DATA).substr(22, 6) == "EXCL  " ? "X" : "");

  const bool noLayoutIndex = lk().is(ACCESS_KIND, "VI") && lk().is(ACCESS_QUALIFIER, "NO");
  const bool ispf = lk().is(TP_OPTION, "ISPF.");
  if (noLayoutIndex) {
    itemNamed("PAGE-CONTROL-READ-SW", "N001");
    itemNamed("CONTROL-REC-LENGTH", "9005", "+75");
    if (ispf) itemNamed("KEY", "X023");
  }
  lk().move(NAME_PREFIX, PROGRAM_PREFIX);
  if (noLayoutIndex && !ispf) {
    itemNamed("KEY", "");
    item("15BROWSE-KEY", "X008");
    item("15MAIN-KEY", "X015");
  }

  if (lk().is(CURRENT_ACCESS_CODE, "TV")) item("10FIND-STATUS", "X002");
  // A unit whose J and G prefixes are one (a screen, a DL/I segment) has its
  // status item already among its work items: a second would make the name
  // ambiguous, and STATUS-CODE can only redefine the item right before it,
  // so both are left out.
  const bool repeated = statusItemWritten(lk().text(NAME_PREFIX));
  if (!repeated) item("10STATUS", "X002");
  const bool appcKind = lk().is(ACCESS_KIND, "APPC");
  const bool appcRecord = lk().is(APPC_RECORD_SW, "X");
  if (!repeated && !appcRecord && !appcKind) {
    lk().set(ITEM_NO_PREFIX_SW, 'X');
    lk().set(ITEM_CLAUSE_KIND, "RE");
    item("10STATUS-CODE", "X002");
    lk().clear(ITEM_NO_PREFIX_SW);
    lk().clear(ITEM_CLAUSE_KIND);
  }
  return appcRecord && appcKind ? UnitStep::AppcProfile : UnitStep::StorageFiles;
}

}  // namespace vrx
