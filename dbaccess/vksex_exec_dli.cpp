// VKSEX's EXEC DLI command of the high-level DL/I interface: the command
// word, the PCB number, FIRST/LAST, one SEGMENT clause per level with its
// WHERE and FIELDLENGTH, the FROM or INTO area with SEGLENGTH, LOCKED and
// END-EXEC, then the command's status block.
#include <string>

#include "common/design_key.h"
#include "dbaccess/vksex.h"

namespace vrx {

namespace {
constexpr int kPcbEntries = 20;
constexpr int kGroupRecordLimit = 10000;
constexpr uint32_t kLevelWidth = 40;
constexpr int kLevelLimit = 15;
constexpr uint32_t kDomainEntries = 150;  // what fits the record after the search slot

std::string withJ(std::string_view prefix) {
  std::string p = padded(prefix.substr(0, std::min<std::size_t>(prefix.size(), 5)), 5);
  p[2] = 'J';
  return std::string(trimRight(p));
}

long long digitsOf(std::string_view s) {
  long long n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return 0;  // non-numeric digit fields count as zero
    n = n * 10 + (c - '0');
  }
  return n;
}
}  // namespace

void VKSEX::execDliCommand() {
  const std::string verb(lk().text(NUMBER_WORK_2));  // ACCESS-VERB-CODE
  putText("EXEC DLI");
  indent(+1);
  putText(lk().text(HLPI_FUNCTION_LINE));
  indent(+1);

  // The PCB number: the PCB name's place in the PCB table; 21 when absent.
  const std::string_view pcbName = lk().text(PCB_NAME);
  int counter = 1;
  for (; counter <= kPcbEntries; ++counter)
    if (isBlank(pcbName.substr(5)) && lk().text(R8_NAME_ENTRY.entry(static_cast<uint32_t>(counter), 5)) ==
                                          pcbName.substr(0, 5))
      break;
  char number[8];
  std::snprintf(number, sizeof number, "%02d", counter);
  putText("USING PCB(%)", number);

  if (verb[1] == 'F') putText("FIRST");
  if (verb[1] == 'L') putText("LAST");
  execDliSegments();
  if (verb[0] == 'L') putText("LOCKED");
  indent(-1);
  putText("END-EXEC");

  const std::string_view key = lk().text(OPERAND_2_SAVE);  // KEY-OPTION
  if (!isDataBaseType("HLPI.") && !isDataBaseType("HLPIDB2.") && (verb == "FG" || verb == "LG") &&
      !isBlank(key) && !equalsPadded(key, "NOKEY"))
    statement("M ", "JNAME-WORK2", "  ", "JNAME-ROO-" + std::string(trimRight(key)));
  block("XP350");
}

void VKSEX::execDliSegments() {
  const std::string saved = saveDesignKey();
  const std::string verb(lk().text(NUMBER_WORK_2));
  const bool hlpiKind = hlpi();
  const bool nsa = lk().ch(entryField(access_entry::kNsaSw)) == 'X';
  const bool levelList = lk().ch(entryField(access_entry::kHierarchySw)) == 'X';
  const std::vector<SsaLevel> levels = ssaLevels(false);
  const std::string savedUnit(lk().text(GNAME_PREFIX));
  for (std::size_t i = levels.size(); i-- > 0;) {
    const bool first = i == 0;  // level 01, the accessed segment
    const SsaLevel& level = levels[i];
    // A designer-given SSA name has no segment of its own to name.
    if (level.segment == "XXXXXXXX") continue;
    if (!first && (verb == "SK" || verb == "DK" || verb == "AI")) continue;
    const std::string segment = level.segment.substr(0, 5);
    lk().set(PROGRAM_PREFIX_COPY, segment);                    // LEVEL-SEGMENT
    lk().set(OPERAND_2_SAVE, level.qualifier.substr(0, 21));  // KEY-OPTION
    nsaKeySw_ = ' ';
    if (hlpiKind && nsa) nsaLevelKey();
    if (hlpiKind && levelList) levelKey();

    setDesignKey(lk(), JLGAD_KEY, 'L', segment, "R2", 0);
    const bool found = readFirst("R2");
    putText("SEGMENT(%)", found ? trimRight(lk().text(JLGAD_TEXT).substr(0, 32)) : trimRight(segment));

    const std::string_view key = lk().text(OPERAND_2_SAVE);
    const bool keyed = !equalsPadded(key, "NOKEY") && !equalsPadded(key, "NOSSA");
    const bool noWhere =
        first && (verb == "FM" || verb == "LM" || verb == "FS" || verb == "LS" || verb == "SK" || verb == "DK" ||
                  verb == "AK");
    if (keyed && !noWhere) {
      lk().set(GNAME_PREFIX, segment);
      execDliWhere();
      lk().set(GNAME_PREFIX, savedUnit);
    }
    const std::string_view area = (verb == "AK" || verb == "SK" || verb == "DK") ? "FROM(%)" : "INTO(%)";
    if (first) {
      putText(first && (verb == "AK" || verb == "SK" || verb == "DK") ? "FROM(%)" : "INTO(%)",
              trimRight(segment));
      setDesignKey(lk(), JLGAD_KEY, 'L', segment, "P3", 0);
      if (readFirst("P3")) putText("SEGLENGTH(%)", trimRight(lk().text(JLGAD_TEXT).substr(0, 66)));
    } else if (nsa && nsaKeySw_ == 'X') {
      putText(area, trimRight(segment));
    }
  }
  restoreDesignKey(saved);
}

void VKSEX::execDliWhere() {
  std::string key(lk().text(OPERAND_2_SAVE));  // KEY-OPTION (21)
  if (const std::size_t slash = key.find('/'); slash != std::string::npos)
    key = padded(key.substr(slash + 1), key.size());
  lk().set(OPERAND_2_SAVE, key);
  const std::string unit(trimRight(lk().text(GNAME_PREFIX)));

  setDesignKey(lk(), JLGAD_KEY, 'L', unit, "R1", 0);
  lk().set(JLGAD_START_SW, '1');
  bool anyKey = false, found = false;
  std::string longName, shortName;
  for (int n = 0; readNext() && withinBound(n, kGroupRecordLimit, "RECORDS READ", JLGAD_RECORD_KEY); ++n) {
    const std::string_view text = lk().text(JLGAD_TEXT);
    if (text[32] != '*') continue;
    anyKey = true;
    if (text.substr(0, 21) == std::string_view(key).substr(0, 21)) {
      found = true;
      longName = trimRight(text.substr(0, 21));
      shortName = trimRight(text.substr(0, 8));
      break;
    }
  }
  if (!anyKey || !found) {
    putText("WHERE(%)", isBlank(key) ? withJ(unit) + "-WHERE" : std::string(trimRight(key)));
    return;
  }
  // The relation given for the key when the entry's own unit and key are
  // these; else equality.
  std::string relation = "=";
  const std::string_view entryRelation = lk().text(entryField(access_entry::kRelationOperator));
  if (equalsPadded(lk().text(entryField(access_entry::kAreaWord)), unit) && !isBlank(entryRelation))
    relation = trimRight(entryRelation);
  putText("WHERE (" + longName + " " + relation + " " + withJ(unit) + "-VAL-" + shortName + ")");
  if (!cobol2()) {
    char length[12];
    std::snprintf(length, sizeof length, "%05lld", keyFieldLength() % 100000);
    putText("FIELDLENGTH(%)", length);
  }
}

// The storage length of the key's fields: the records after the key record
// up to the next key record.
long long VKSEX::keyFieldLength() {
  long long total = 0;
  const bool ibm = lk().is(COMPUTER_OPTION, "IBM.");  // MACHINE-WORD
  for (int n = 0; readNext() && withinBound(n, kGroupRecordLimit, "RECORDS READ", JLGAD_RECORD_KEY); ++n) {
    const std::string_view text = lk().text(JLGAD_TEXT);
    if (text[32] == '*') break;
    lk().set(DESIGN_LINE_WORK, text.substr(0, 66));  // FIELD-RECORD
    const std::string_view type = text.substr(32, 7);
    const long long integer = digitsOf(text.substr(33, 3)), decimals = digitsOf(text.substr(36, 2));
    long long n10 = integer + decimals;
    const char letter = type[0];
    static constexpr std::string_view kCountWords[] = {"PCT",  "PCTP", "SSN",  "SSNP",   "SSNQ", "SSNU", "SIN",
                                                       "SINP", "SINQ", "SINU", "STATUS", "ST",   "SNAME"};
    bool counted = false;
    for (std::string_view w : kCountWords)
      if (equalsPadded(type, w)) counted = true;
    if (counted || letter == 'X' || letter == '9' || letter == 'N') {
      total += n10;
    } else if (letter == 'P') {
      total += n10 / 2 + 1;
    } else if (letter == 'Q' || letter == 'U') {
      total += ibm ? n10 / 2 + 1 : (n10 + 1) / 2;
    } else if (letter == 'B' || letter == 'S') {
      total += n10 < 5 ? 2 : n10 < 10 ? 4 : 8;
    } else if (letter == 'O' || letter == 'I') {
      total += 4;
    } else {
      // DOMAIN-TABLE-SEARCH: the field type's own entry gives its decimals.
      const std::string slot = padded(type, 8);
      const long long count = std::min<long long>(lk().num(DOMAIN_TABLE_COUNT), kDomainEntries);
      bool inTable = false;
      // The count includes the search slot: the table's entries are 2 to it.
      for (long long e = 2; e <= count; ++e) {
        const Field entry = SEARCH_ENTRY.entry(static_cast<uint32_t>(e), SEARCH_ENTRY.len);
        if (lk().text(entry).substr(0, 8) != slot) continue;
        lk().set(SEARCH_ENTRY, lk().text(entry));
        n10 = integer + digitsOf(lk().text(entry).substr(10, 2));
        inTable = true;
        break;
      }
      if (!inTable) {
        lk().clear(SEARCH_ENTRY);
        n10 = decimals;
      }
      total += n10;
    }
  }
  return total;
}

void VKSEX::nsaLevelKey() {
  const std::string saved = saveDesignKey();
  lk().set(JLGAD_KEY, lk().text(entryField(access_entry::kStatusListKey)));
  lk().set(JLGAD_START_SW, '1');
  for (int n = 0; readNext() && withinBound(n, kGroupRecordLimit, "RECORDS READ", JLGAD_RECORD_KEY); ++n) {
    const std::string_view text = lk().text(JLGAD_TEXT);
    if (text.substr(2, 5) != lk().text(PROGRAM_PREFIX_COPY)) continue;  // LEVEL-SEGMENT
    nsaKeySw_ = 'X';
    if (!isBlank(text.substr(32, 30))) lk().set(OPERAND_2_SAVE, text.substr(32, 21));
    break;
  }
  restoreDesignKey(saved);
}

void VKSEX::levelKey() {
  const Field groupField{entryField(access_entry::kLevelListGroup).rec,
                         entryField(access_entry::kLevelListGroup).off, 2, Enc::Binary};
  const long long group = lk().num(groupField);
  if (group < 1 || group > 20) return;
  const Field list = LEVEL_LIST.entry(static_cast<uint32_t>(group), LEVEL_LIST.len);
  const std::string segment = padded(lk().text(PROGRAM_PREFIX_COPY), 8);
  for (int n = 1; n <= kLevelLimit; ++n) {
    const std::string_view level = lk().text(list.part((n - 1) * kLevelWidth + 1, kLevelWidth));
    if (level.substr(0, 8) != segment && !equalsPadded(level.substr(0, 8), "/")) continue;
    if (!isBlank(level.substr(8, 30))) lk().set(OPERAND_2_SAVE, level.substr(8, 21));
    return;
  }
}

}  // namespace vrx
