// The table routines: for each table of the table-usage list, the
// work-table routines (blocks XQ100 to XQ131) when the program keeps its
// tables in a CICS or ISPF work table, then the routine groups its
// function flags select (blocks XP650 to XP743), with one record block per
// "TA" and "TR" design record for the put and add functions.
#include <array>
#include <cctype>

#include "common/design_key.h"
#include "frame/routines/vksgx.h"

namespace vrx {

namespace {
constexpr uint32_t kUsageEntryWidth = 25;
// Only the last two digits of the subscript address an entry.
constexpr long long kUsageEntries = 99;
// The record blocks of a table: bounded by the 5-digit sequence of a key.
constexpr int kRecordsPerPass = 99999;

constexpr int kSort = 1, kPut = 2, kSearch = 3, kReturn = 4, kBinary = 5, kAdd = 6, kDelete = 7,
              kReplace = 8, kPrevious = 9, kNext = 10, kGeneric = 11, kFirst = 12, kLast = 13,
              kReset = 14;

// Tables whose G name writes no second record pass after the spill routines.
constexpr std::array<std::string_view, 14> kNoSecondPass = {
    "VRGTB", "VRGTC", "VRGTD", "VRGTE", "VRGTF", "VRGTG", "VRGTH",
    "VRGTI", "VRGTJ", "VRGT5", "VRGT6", "VRGT7", "VRGT8", "VRGT9"};

Field usage(const Field& f, int entry) { return f.entry(static_cast<uint32_t>(entry), kUsageEntryWidth); }
}  // namespace

long long VKSGX::tableUsageCount() const {
  const std::string_view count = lk().text(TABLE_USAGE_COUNT);
  for (char c : count)
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
  const long long n = lk().num(TABLE_USAGE_COUNT);
  return n > kUsageEntries ? kUsageEntries : n;
}

bool VKSGX::flag(int entry, int function) const {
  return lk().ch(usage(TABLE_USAGE_FLAGS, entry).part(static_cast<uint32_t>(function), 1)) == 'Y';
}

void VKSGX::setFlag(int entry, int function) {
  lk().set(usage(TABLE_USAGE_FLAGS, entry).part(static_cast<uint32_t>(function), 1), 'Y');
}

char VKSGX::spill(int entry) const { return lk().ch(usage(TABLE_USAGE_SPILL, entry)); }

void VKSGX::spillOperand(int entry) { lk().set(MISC1_VALUE, std::string(1, spill(entry)) + "    "); }

void VKSGX::spillWord(int entry) { lk().set(MEMBER_WORDS, spill(entry) != ' ' ? "SPILL" : "NOSPILL"); }

void VKSGX::restoreNames() {
  lk().move(GNAME_PREFIX, SYSRTN_SAVED_GNAME);
  lk().move(JNAME_PREFIX, SYSRTN_SAVED_JNAME);
}

void VKSGX::blockGroup(int entry, std::initializer_list<std::string_view> codes) {
  for (std::string_view code : codes) {
    restoreNames();
    spillOperand(entry);
    expand(code);
  }
  call("VKT9");
}

void VKSGX::tableRoutines() {
  lk().setNum(TABLE_USAGE_INDEX, 0);
  const long long count = tableUsageCount();
  for (long long n = 1; n <= count && tableFunctionSw_; ++n) {
    lk().setNum(TABLE_USAGE_INDEX, n);
    const auto entry = static_cast<int>(n);
    lk().move(JNAME_PREFIX, usage(TABLE_USAGE_NAME, entry));
    lk().move(XNAME_PREFIX, usage(TABLE_USAGE_NAME_2, entry));  // GNAME-SAVE
    workTableRoutines(entry);
    flagSelectedGroups(entry);
  }
}

void VKSGX::workTableRoutines(int entry) {
  const bool cicsOrIspf = lk().is(TP_MONITOR_OPTION, "CICS.") || lk().is(TP_MONITOR_OPTION, "ISPF.");
  const bool workTable = (lk().is(TP_PROGRAM_SW, "X") && cicsOrIspf && lk().is(WORK_TABLE_POINTER_SW, "X")) ||
                         lk().is(OPERAND_1_COPY, "VRGWT");  // ONLINE-PROGRAM-SW, TABLE-OPERAND
  if (!workTable) return;

  // A work table carries out every function but sort, search and reset.
  for (int f : {kReturn, kDelete, kFirst, kLast, kNext, kAdd, kPut, kBinary, kReplace, kGeneric, kPrevious})
    setFlag(entry, f);
  lk().move(GNAME_PREFIX, XNAME_PREFIX);
  lk().move(SYSRTN_SAVED_GNAME, XNAME_PREFIX);
  lk().move(SYSRTN_SAVED_JNAME, JNAME_PREFIX);

  const std::string_view monitorWord = lk().is(TP_MONITOR_OPTION, "CICS.") ? "CICS" : "ISPF";
  enum Names { kAsSet, kRestore, kReload };
  struct Block {
    std::string_view code;
    Names names;
    bool monitor;
  };
  static constexpr std::array<Block, 22> kBlocks = {{
      {"XQ100", kAsSet, false},  {"XQ105", kRestore, false}, {"XQ106", kReload, true},
      {"XQ110", kRestore, false}, {"XQ111", kReload, true},  {"XQ115", kRestore, false},
      {"XQ116", kReload, true},  {"XQ117", kReload, true},  {"XQ118", kReload, true},
      {"XQ119", kReload, true},  {"XQ120", kReload, true},  {"XQ121", kReload, true},
      {"XQ122", kReload, true},  {"XQ123", kReload, false}, {"XQ124", kReload, true},
      {"XQ125", kReload, true},  {"XQ126", kReload, true},  {"XQ127", kReload, true},
      {"XQ128", kReload, true},  {"XQ129", kReload, false}, {"XQ130", kReload, true},
      {"XQ131", kReload, true},
  }};
  for (const Block& b : kBlocks) {
    if (b.names == kReload) lk().move(XNAME_PREFIX, usage(TABLE_USAGE_NAME_2, entry));
    if (b.names != kAsSet) restoreNames();
    if (b.monitor) lk().set(MEMBER_WORDS, monitorWord);
    expand(b.code);
    if (b.monitor) lk().clear(MEMBER_WORDS);
  }
}

void VKSGX::flagSelectedGroups(int entry) {
  auto any = [&](std::initializer_list<int> functions) {
    for (int f : functions)
      if (flag(entry, f)) return true;
    return false;
  };
  const bool spilled = spill(entry) != ' ';

  // A put with spill code sorts, searches binary and adds as well.
  if (spilled && flag(entry, kPut))
    for (int f : {kSort, kBinary, kAdd}) setFlag(entry, f);

  lk().move(GNAME_PREFIX, JNAME_PREFIX);
  lk().move(CNAME_PREFIX, JNAME_PREFIX);
  spillWord(entry);
  const Field family = GNAME_PREFIX.part(3, 1);
  lk().set(family, lk().ch(family) == 'L' ? 'I' : 'G');
  lk().move(SYSRTN_SAVED_GNAME, GNAME_PREFIX);
  lk().move(SYSRTN_SAVED_JNAME, JNAME_PREFIX);

  if (any({kSort, kSearch, kBinary, kAdd, kDelete, kReplace, kGeneric})) expandThenTranslate("XP700");
  if (any({kPut, kAdd})) recordRoutines(entry);

  longNamesSw_ = false;
  if (lk().is(MEMBER_WORDS, "NOSPILL")) lk().clear(MEMBER_WORDS);

  if (flag(entry, kSearch)) expandThenTranslate("XP704");

  spillWord(entry);  // stays through the last-function group
  if (any({kReturn, kFirst, kLast})) {
    lk().move(MISC2_VALUE, GNAME_PREFIX);
    expand("XP705");
    for (std::string_view code : {"XP737", "XP741", "XP736"}) {
      restoreNames();
      lk().move(XNAME_PREFIX, SYSRTN_SAVED_JNAME);
      expand(code);
    }
    call("VKT9");
  }
  if (any({kBinary, kDelete, kSearch, kReplace, kGeneric, kAdd})) {
    for (std::string_view code : {"XP707", "XP708"}) {
      restoreNames();
      lk().move(MISC2_VALUE, SYSRTN_SAVED_GNAME);
      lk().move(MISC3_VALUE, SYSRTN_SAVED_JNAME);
      spillOperand(entry);
      expand(code);
    }
    call("VKT9");
  }
  const bool spillWordSet = lk().is(MEMBER_WORDS, "SPILL");
  if (flag(entry, kAdd) || (spillWordSet && flag(entry, kPut))) blockGroup(entry, {"XP709", "XP710", "XP711"});
  if (flag(entry, kDelete)) blockGroup(entry, {"XP712", "XP713", "XP714", "XP738", "XP742", "XP739"});
  if (flag(entry, kReplace)) blockGroup(entry, {"XP726", "XP743", "XP727"});
  if (flag(entry, kPrevious)) blockGroup(entry, {"XP717", "XP718"});
  if (flag(entry, kNext) || (lk().is(MEMBER_WORDS, "SPILL") && flag(entry, kReturn))) {
    // Here the spill code is the block's parameter.
    for (std::string_view code : {"XP719", "XP720"}) {
      restoreNames();
      lk().set(MISC_VALUE, std::string(1, spill(entry)));  // BLOCK-PARAMETER-1
      expand(code);
    }
    call("VKT9");
  }
  if (flag(entry, kGeneric)) blockGroup(entry, {"XP722", "XP721"});
  if (flag(entry, kFirst)) expandThenTranslate("XP723");
  if (flag(entry, kLast)) {
    restoreNames();
    spillOperand(entry);
    expand(lk().is(DIALECT_OPTION, "COBOL-II.") ? "XP731" : "XP728");  // LANGUAGE-OPTION
    dialectWordRestore();
    blockGroup(entry, {"XP729"});
  }

  lk().clear(MEMBER_WORDS);
  if (spilled && flag(entry, kReset)) {
    lk().set(MEMBER_WORDS, "SPILL");
    spillOperand(entry);
  }
  if (flag(entry, kReset)) {
    restoreNames();
    expandThenTranslate("XP701");
  }
  lk().clear(MEMBER_WORDS);
}

// The put and add routines: blocks XP702 and XP698, the record blocks of
// the table's "TA" and "TR" records, the spill routines the first time,
// and XP703.
void VKSGX::recordRoutines(int entry) {
  const bool spilled = spill(entry) != ' ';
  for (std::string_view code : {"XP702", "XP698"}) {
    if (spilled) spillOperand(entry);
    lk().set(MEMBER_WORDS, spilled ? "SPILL" : "NOSPILL");
    expand(code);
  }
  if (lk().blank(MEMBER_WORDS)) lk().set(MEMBER_WORDS, "NOSPILL");

  recordPasses(entry);
  if (!lk().is(SYSRTN_PASS_SW, "X")) {
    // Spill routines: only for the first table that comes here, when it
    // has a spill code.
    lk().set(MEMBER_WORDS, "SPILL");
    expand("XP699");
    restoreNames();
    lk().move(XNAME_PREFIX, SYSRTN_SAVED_JNAME);
    expand("XP697");
    lk().set(SYSRTN_PASS_SW, 'X');
    bool secondPass = true;
    for (std::string_view name : kNoSecondPass) secondPass = secondPass && !lk().is(GNAME_PREFIX, name);
    if (secondPass) recordPasses(entry);
  }
  spillWord(entry);
  expandThenTranslate("XP703");
  lk().clear(MEMBER_WORDS);
}

// The "TA" pass, then the "TR" pass; NAME-TABLE-INDEX counts them.
void VKSGX::recordPasses(int entry) {
  for (int kind = 1; kind <= 2; ++kind) {
    lk().setNum(NAME_TABLE_INDEX, kind);
    recordPass(entry);
  }
  lk().setNum(NAME_TABLE_INDEX, 3);
}

void VKSGX::recordPass(int entry) {
  if (spill(entry) == ' ') lk().set(SYSRTN_PASS_SW, 'X');
  restoreNames();
  lk().set(FNAME_PREFIX, std::string(1, spill(entry)) + "    ");
  lk().move(XNAME_PREFIX, usage(TABLE_USAGE_NAME_2, entry));  // GNAME-SAVE

  // Long names: the table's "LN" record says "YES" or "Y".
  const std::string table(lk().text(XNAME_PREFIX));
  const char type = table[2] == 'I' ? 'I' : 'K';
  const Field text = JLGAD_TEXT.part(1, 66);
  setDesignKey(lk(), JLGAD_KEY, type, table + "   ", "LN", 0);
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  longNamesSw_ = lk().blank(JLGAD_FOUND_SW) && (lk().is(text, "YES") || lk().is(text, "Y"));

  const bool tableRecords = lk().num(NAME_TABLE_INDEX) == 1;
  setDesignKey(lk(), JLGAD_KEY, type, table + "   ", tableRecords ? "TA" : "TR", 0);
  lk().set(JLGAD_START_SW, '1');
  for (int n = 0; withinBound(n, kRecordsPerPass, "RECORDS READ", JLGAD_RECORD_KEY); ++n) {
    call("VKIO    GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    if (!lk().blank(JLGAD_FOUND_SW)) return;
    if (longNamesSw_) {
      lk().set(NAME_A_BASE, lk().text(text).substr(0, NAME_A_BASE.len));  // LONG-NAME
      lk().set(text, "A@@@@@");
      lk().move(RECORD_PREFIX, GNAME_PREFIX);  // LONG-NAME-PREFIX
    }
    const bool later = lk().is(SYSRTN_PASS_SW, "X");
    expand(tableRecords ? (later ? "XP650" : "XP654") : (later ? "XP652" : "XP656"));
  }
}

}  // namespace vrx
