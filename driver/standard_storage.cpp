// The standard working-storage items every generated program of a kind
// needs: boilerplate members through VKX6, single level-10 items through
// VKT5, the file-active switches of a CICS program, the database account
// and password words, and the database members.
#include "common/design_key.h"
#include "common/records.h"
#include "driver/file_fields.h"
#include "driver/site_settings.h"
#include "driver/vrxag.h"

namespace vrx {

using namespace driver;

namespace {

const Field kMemberWord1 = MEMBER_WORDS;
const Field kMemberWord2 = JLGAT_CURRENT_2;
const Field kMemberWord3 = JLGAT_CURRENT_3;

}  // namespace

void GenerationRun::member(std::string_view name) {
  lk().set(MEMBER_NAME, name);
  callProgram("VKX6");
}

void GenerationRun::standardWorkingStorage() {
  const auto db = [&](std::string_view v) { return lk().is(DATABASE_OPTION, v); };
  const auto dbCopy = [&](std::string_view v) { return lk().is(DATABASE_OPTION_COPY, v); };
  const auto tpMonitor = [&](std::string_view v) { return lk().is(TP_MONITOR_OPTION, v); };

  const bool appc = lk().ch(APPC_SW) == 'X';
  const char domainSw = lk().ch(DOMAIN_FIELD_SW);
  if (appc) {
    lk().set(kMemberWord3, "APPC");
    lk().clear(DOMAIN_FIELD_SW);
  }
  lk().clear(kMemberWord1);
  if (lk().is(DIALECT_OPTION, "COBOL-II.")) lk().set(kMemberWord2, "COBOL-II");
  if (lk().ch(FROM_FIELD_SW) == 'X') lk().set(kMemberWord3, "FROM-FLD");
  lk().set(DEPENDING_NAME_SW, 'X');
  member("XP190");
  if (appc) lk().set(DOMAIN_FIELD_SW, domainSw);

  lk().clear(kMemberWord1);
  if (db("IDMS.")) member("XP225");

  const auto item = [&](std::string_view name, std::string_view cls) {
    lk().set(ITEM_LEVEL, "10");
    lk().set(FLD_VALUE, name);
    lk().clear(ITEM_VALUE);
    lk().set(FIELD_CLASS_WORD, cls);
    callProgram("VKT5");
  };
  const bool dli = db("HLPI.") || db("DL1.") || dbCopy("HLPIDB2.") || dbCopy("DLIDB2.");
  if (lk().ch(R8_TABLE_END_SW) == 'X') item("HOLD-SET-NAME", "X020   ");
  if (lk().ch(IMS_SCREEN_SW) == 'X' || lk().ch(WS_COPY_SW) == 'X') item("MSG-NAME", "X020   ");
  if (lk().ch(FSA_SW) == 'X') item("FSA-NAME", "X020   ");
  if (tpMonitor("IMS.")) item("SPA-SW", "X001   ");
  if (dli && tpMonitor("CICS.")) item("OPEN-SW", "X001   ");
  if (db("DL1.")) item("WORK5", "X005   ");
  if (tpMonitor("IMS.")) item("BYPASS-READ", "X001   ");
  if (db("DB2.") && !dbCopy("DLIDB2.") && !dbCopy("HLPIDB2."))
    item("RETURN-CODE", "B00900 ");
  else
    item("RETURN-CODE", "9005   ");
  // Abend mode D ends an aborted run by dividing by zero: the end of job
  // moves zeros to COUNT1 and divides it into COUNT2, and the program must
  // hold both (named as they stand).
  if (lk().is(ABEND_OPTION, "D")) {
    const char asIs = lk().ch(NAME_PREFIX_OFF_SW);
    lk().set(NAME_PREFIX_OFF_SW, 'X');
    item("COUNT1", "B00400 ");
    item("COUNT2", "B00400 ");
    lk().set(NAME_PREFIX_OFF_SW, asIs);
  }

  if (underTpMonitor() && tpMonitor("CICS.")) {
    item("FILE-ACTIVE-SW", "");
    const long long last = lk().num(ACCESS_TABLE_COUNT);
    for (long long n = 2; n <= last && n <= kAccessTableLast; ++n) {
      const Field entry = ACCESS_ENTRY.entry(static_cast<uint32_t>(n), kAccessEntryWidth);
      const std::string_view e = lk().text(entry);
      if (e.substr(27, 2) != "FD" || e[4] == 'C') continue;
      lk().set(FILE_ACTIVE_NAME.part(1, 5), e.substr(2, 5));
      lk().set(FILE_ACTIVE_NAME.part(7, 14), "FILE-ACTIVE-SW");
      lk().set(ITEM_LEVEL, "15");
      lk().move(FLD_VALUE, FILE_ACTIVE_NAME);
      lk().clear(ITEM_VALUE);
      lk().set(FIELD_CLASS_WORD, "X001   ");
      callProgram("VKT5");
    }
    lk().set(ITEM_LEVEL, "15");
    lk().clear(FLD_VALUE);
    lk().clear(ITEM_VALUE);
    lk().set(FIELD_CLASS_WORD, "X001   ");
    callProgram("VKT5");
  }

  if (lk().ch(SECOND_TP_SW) == 'X') member("XP188");
  member(db("IDMS.") ? "XP191" : "XP192");
  if (dli && lk().text(CONTROL_CARD)[64] == '1') member("XP198");

  lk().set(MISC2_VALUE, "NOACCOUNT");
  lk().set(MISC3_VALUE, defaultPassword());
  lk().set(ATTRIBUTE_CODE, "RB");
  call("VKIO    G5X   ");
  if (lk().blank(JLGAB_RESULT)) {
    lk().set(JLGAD_TEXT, lk().text(JLGAB_TEXT).substr(0, 66));
    lk().set(MISC2_VALUE, lk().text(JLGAD_TEXT).substr(0, 30));
    lk().set(MISC3_VALUE, lk().text(JLGAD_TEXT).substr(32, 30));
  }

  lk().clear(kMemberWord1);
  // HLPI with DB2 reaches its tables through EXEC SQL as DL/I with DB2
  // does: it needs the SQL access block and the SQLCA as much.
  if (dbCopy("DLIDB2.") || dbCopy("HLPIDB2.") || db("DB2.")) {
    member("XU198");
    member("XU197");
  } else if (db("DL1.")) {
    member("XU198");
  } else if (db("IDMS.")) {
    member("XU200");
  } else if (db("ORACLE.") || db("SYBASE.")) {
    member("RD007");
  } else {
    member("XU198");
  }
  if (lk().ch(FSA_SW) == 'X' && (db("DL1.") || dbCopy("DLIDB2."))) member("XU202");

  bool database = false;
  const long long last = lk().num(ACCESS_TABLE_COUNT);
  for (long long n = 1; n <= last && n <= kAccessTableLast; ++n)
    if (lk().text(ACCESS_ENTRY.entry(static_cast<uint32_t>(n), kAccessEntryWidth)).substr(191, 2) == "DB")
      database = true;
  if (database && (lk().is(ACCESS_KIND_WORD, "TV") || dbCopy("DB2.") || dbCopy("DLIDB2.") || dbCopy("HLPIDB2.") ||
                   dbCopy("ORACLE.") || dbCopy("SYBASE."))) {
    lk().set(MEMBER_NAME, "XP206");
    callProgram("VKX7");
  }
}

}  // namespace vrx
