// The dispatcher's own rows of the second half: the hand-overs to the
// INSPECT, ELSE and file-statement generators, the code changes that send
// a statement on as another code, the rows that only end a statement, and
// the CLOSE statement.
#include <string>

#include "common/records.h"
#include "translate/shared/attribute_statements.h"
#include "translate/shared/file_statements.h"
#include "translate/shared/statement_codes.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

namespace {
const Field CICS_IMS_KEY_SWITCH = EXTENDED_ATTRIBUTES_SW;
}  // namespace

VKT9::Go VKT9::inspectStatement() {
  call("VKV9          ");
  return Go::End;
}

VKT9::Go VKT9::elseStatement() {
  call("VKVPX         ");
  return Go::End;
}

// "IC" is "NC" from here on: the CORRESPONDING conditions of both codes.
VKT9::Go VKT9::correspondingAnd() {
  lk().set(STATEMENT_CODE, "NC");
  return Go::On;
}

// "QD" and "QR" are qualification statements of the kind "QE".
VKT9::Go VKT9::qualifierEqual() {
  lk().set(STATEMENT_CODE, "QE");
  return Go::On;
}

// "MF" is no figurative move: the row after this one is passed over.
VKT9::Go VKT9::passFigurativeMove() { return Go::SkipNext; }

// The extended attributes of a screen field under CICS and IMS: written
// only when the program's screens have them, and no later row takes them
// either way.
VKT9::Go VKT9::terminalKeys() {
  const GenLinkage& r = lk();
  if (!isCics() && !isIms()) return Go::On;
  if (!r.blank(CICS_IMS_KEY_SWITCH)) shared::extendedAttribute(*this);
  return Go::End;
}

// "MF" under IDMS: the map prefix, then the screen-attribute statement.
VKT9::Go VKT9::idmsMapField() {
  const GenLinkage& r = lk();
  if (!isIdmsMonitor()) {
    // The map's pad character means nothing under the other monitors: the
    // statement would be lost without a word.
    forcedError(statementNotForKindError("MF"));
    return Go::End;
  }
  r.move(GNAME_PREFIX, BASE_NAME_BLOCK.part(1, 5));  // alias VERB-OPERAND-1
  fieldAttributes();
  return Go::End;
}

// "CS": the close through the file's own read, write or access routine,
// written as the statement generator writes it.
VKT9::Go VKT9::closeStatement() {
  shared::closeFile(*this);
  return Go::End;
}

// The file and record statements ("?S", "OF", "RR", "?R", "WR", "WS", "RS",
// "CF") of the file statement generators.
VKT9::Go VKT9::fileStatement() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  if (code == "?S") {
    // The file the next "?G" positions; its SELECT entry stands in
    // FILE-CONTROL already, and one written here would stand in the
    // procedure.
    r.move(SELECT_NAME, BASE_NAME_BLOCK.part(1, 30));  // aliases FILE-OPERAND, VERB-OPERAND-1
  } else if (code == "OF") {
    call("VKWAX         ");
  } else if (code == "RR" || code == "?R") {
    shared::recordStatement(*this, false);
  } else if (code == "WR") {
    shared::recordStatement(*this, true);
  } else if (code == "WS") {
    call("VKWKX         ");
  } else if (code == "RS") {
    call("VKWLX         ");
  } else {
    call("VKWBX         ");
  }
  return Go::End;
}

}  // namespace vrx
