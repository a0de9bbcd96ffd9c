#include "translate/shared/start_on_key.h"

#include <string>

#include "common/records.h"
#include "platform/loader/gen_program.h"
#include "translate/shared/statement_lines.h"

namespace vrx::shared {

namespace {

// START on a key.
const Field ACCESS_METHOD = ACCESS_KIND;
const Field SQL_WORK_NAME = SELECT_NAME;
const Field KEY_CLAUSE_SWITCH = FILE_KEYS_SW;
const Field GENERIC_KEY_NAME = KEY_DATA_NAME;
const Field USING_NAME = OPERAND_2_SAVE.part(1, 20);
const Field KEY_FOUND_SWITCH = KEY_NAME_FOUND_SW;
const Field FILE_DESIGN_CODE = XNAME_PREFIX;
const Field JLJAD_KEY_KIND = ACCESS_TYPE_LETTER;
const Field USING_SOURCE = SET_NAME_WORK;
const Field PUT_LINE_MODE = LINE_SOURCE_SW;
}  // namespace

void startOnKey(StatementHost& host, bool statusWithoutKeyClause) {
  const GenLinkage& r = host.records();
  const std::string kind(trimRight(r.text(ACCESS_METHOD)));
  const bool indexed = kind == "IS" || kind == "IR";
  const bool vsamOrRelative = kind == "VI" || kind == "VS" || kind == "RR" || kind == "RS";
  const bool keyClause = r.is(KEY_CLAUSE_SWITCH, "X");
  const std::string prefix(trimRight(r.text(JNAME_PREFIX)));
  const std::string phrase = indexed ? "INVALID KEY  " : "KEY NOT LESS ";
  const std::string sqlName(trimRight(r.text(SQL_WORK_NAME)));
  // Join mode: the put-line function takes the line from NAME-WORK with
  // its blanks closed up.
  auto putJoined = [&](std::string_view text) {
    const long long limit = r.num(SQUEEZE_LIMIT);
    r.set(TEXT_WORK, text);
    r.setNum(SQUEEZE_LIMIT, 72);
    r.set(PUT_LINE_MODE, 'J');
    clearOperandSlots(r);
    put(host, text);
    r.setNum(SQUEEZE_LIMIT, limit);
  };
  // The START takes its key and status from the unit of the last access
  // statement: a file the last "?S" named that is another unit's (its
  // five-character SELECT name is not that unit's file name) would be
  // started on a key it does not hold, or leave its status elsewhere.
  if (sqlName.size() == 5 && !prefix.empty() && sqlName != prefix) {
    writeForcedError(r, "START " + sqlName + ": THE LAST ACCESS STATEMENT BEFORE IT IS NOT ON " + sqlName,
                     [&host](std::string_view name) { host.callByName(name); });
    return;
  }
  if (sqlName.empty() || sqlName == prefix || sqlName.size() <= 8) {
    std::string line = padded("START", 6) + padded(prefix, 9);
    if (!sqlName.empty() && sqlName != prefix) line = padded("START", 6) + padded(sqlName, 9);
    putJoined(line + phrase);
  } else {
    putJoined(("START " + sqlName).substr(0, 60));
    putJoined(phrase);
  }
  if (!indexed) {
    shiftIndent(r, +1);
    r.move(FILE_DESIGN_CODE, GNAME_PREFIX);
    // The keys are the file object's own records, under the owner kind the
    // file is a unit of: G, I, K or L, looked up in that order as every
    // unit is (the design key last read is the program's statement, whose
    // object holds none).
    r.move(USING_NAME, USING_SOURCE);
    r.set(KEY_FOUND_SWITCH, 'N');
    for (const char ownerKind : {'G', 'I', 'K', 'L'}) {
      r.set(JLJAD_KEY_KIND, ownerKind);
      host.callByName("VKSEX3        ");
      if (!r.is(KEY_FOUND_SWITCH, "N")) break;
    }
    if (r.is(KEY_FOUND_SWITCH, "N")) {
      // The lines make the compile fail where the statement stands.
      const std::string usingName(trimRight(r.text(USING_NAME)));
      r.setNum(RETURN_CODE_OVERRIDE, 4000);  // alias FORCED-ERROR-CODE
      for (const std::string& line : {std::string("FORCED COBOL ERROR"),
                                      "FIND GENERIC SPECIFIED KEY = " + usingName + " FOR USING",
                                      std::string(" NAME THAT IS NOT A KEY OF THE RECORD"),
                                      std::string("COMPARE USING NAME TO QTR KEY NAME")})
        putJoined(line);
      r.set(MESSAGE_LINE, "FIND GENERIC SPECIFIED KEY = " + usingName + " NOT A KEY");
      host.callByName("VKIO    X1DISP");
      printDesignRecord(r, [&host](std::string_view name) { host.callByName(name); });
    }
    std::string keyLine = kind == "RR" || kind == "RS" ? prefix + "-COUNT"
                                                        : std::string(trimRight(r.text(GENERIC_KEY_NAME)));
    if (keyClause) keyLine = padded(keyLine, 30) + (vsamOrRelative ? "." : "INVALID KEY");
    putJoined(keyLine);
  }
  if (keyClause ? vsamOrRelative : !statusWithoutKeyClause) return;
  shiftIndent(r, +1);
  r.set(BASE_NAME_BLOCK, "!NF!");  // alias PREPARED-OPERAND-1
  r.set(OPERAND_2, prefix + "-STATUS");
  r.set(SENTENCE_END, '.');
  host.callByName("VKV1          ");
  r.set(CONDITION_DEPTH, "00");  // alias IF-DEPTH
  r.set(CONDITION_DEPTH_2, "00");  // alias LOOP-DEPTH
  r.set(LINE_AREA_CODE, '2');  // alias INDENT-LEVEL
}

}  // namespace vrx::shared
