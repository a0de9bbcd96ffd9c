// CORRESPONDING statements ("MC", "MI", "+C", "-C", "XC", "/C", "OC",
// "NC"): the generated program gets no CORRESPONDING phrase. The target
// record's layout is walked (JLJAD), and for each of its fields the source
// record's layout (JLJAB, read ahead 200 records at a time); fields whose
// names agree, qualifier parts ("LA", "TA", "LB", "TB") left out, become
// one MOVE, arithmetic or condition line per pair through the verb's
// generator. "MI" also clears every target field without a partner.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/records.h"
#include "common/text.h"
#include "translate/shared/layout_statements.h"
#include "translate/shared/layout_fields.h"

namespace vrx::shared {


namespace {

const Field GTNAME_WORK = JLGAR_KEY.part(2, 36);
const Field JLJAD_RESUME_KEY = RT_KEY_SAVE;
const Field COMMENT_MODE = COMMENT_STYLE;
const Field EDIT_MOVE_FLAG = DOMAIN_FIELD_SW;
const Field LAYOUT_MORE_SWITCH = SOURCE_TABLE_OVERFLOW;
const Field SOURCE_TABLE_INDEX = R8_NAME_COUNT;
const Field REPEAT_COUNT_WORK{GROUP_REPEAT.rec, GROUP_REPEAT.off, 4, Enc::Text};

constexpr std::string_view kNumericClasses = "N9PQUBSCK";

struct Verb {
  std::string_view code, word, connector, program;
};
constexpr Verb kVerbs[] = {
    {"MC", "MOVE", " TO   ", "VKV1"},    {"MI", "MOVE INITIALIZE", " TO   ", "VKV1"}, {"+C", "ADD", " TO   ", "VKV2"},
    {"-C", "SUBTRACT", " FROM ", "VKV3"}, {"XC", "MULTIPLY", " BY   ", "VKV4"},        {"/C", "DIVIDE", " INTO ", "VKV5"},
    {"OC", "IF/OR", "", "VKVAX"},        {"NC", "IF/AND ", "", "VKVAX"},
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool twoDigits(std::string_view s) { return s.size() >= 2 && isDigit(s[0]) && isDigit(s[1]); }
bool fieldLevel(std::string_view level) { return twoDigits(level) || level == "B " || level == "D "; }
// An edit type fit for arithmetic: a numeric class and a three-digit
// length.
bool arithmeticType(std::string_view type) {
  return type.size() >= 4 && kNumericClasses.find(type[0]) != std::string_view::npos && type[0] != ' ' &&
         isDigit(type[1]) && isDigit(type[2]) && isDigit(type[3]);
}
// A name that begins with `lead` and ends with `trail` (a blank qualifier
// always matches).
bool qualified(std::string_view name, std::string_view lead, std::string_view trail) {
  const std::string n(trimRight(name)), l(trimRight(lead)), t(trimRight(trail));
  if (n.compare(0, l.size(), l) != 0) return false;
  return t.empty() || (n.size() >= t.size() && n.compare(n.size() - t.size(), t.size(), t) == 0);
}
// The name without its qualifier parts.
std::string stemOf(std::string_view name, std::string_view lead, std::string_view trail) {
  std::string n(trimRight(name));
  const std::size_t l = trimRight(lead).size(), t = trimRight(trail).size();
  if (l + t >= n.size()) return {};
  return n.substr(l, n.size() - l - t);
}

// An OCCURS stack of four two-digit levels and the repeat depth of a
// repeated group.
struct OccursStack {
  std::array<std::string, 4> entry{"  ", "  ", "  ", "  "};
  int depth = 0;
  bool set(int i) const { return entry[static_cast<std::size_t>(i)] != "  "; }
  // An item closes the tables at or below its level.
  void close(std::string_view level) {
    for (std::size_t i = 0; i < 4; ++i) {
      if (entry[i] == "  " || entry[i] < level) continue;
      if (i == 0 && depth > 0) {
        --depth;
        for (std::size_t k = 1; k < 4; ++k) entry[k] = "  ";
      } else {
        for (std::size_t k = i; k < 4; ++k) entry[k] = "  ";
      }
      return;
    }
  }
  void push(std::string_view level) {
    for (std::string& e : entry)
      if (e == "  ") {
        e = level;
        return;
      }
  }
};

std::string text(const std::array<char, 30>& a) { return std::string(trimRight(std::string_view(a.data(), a.size()))); }
std::string text(const std::array<char, 40>& a) { return std::string(trimRight(std::string_view(a.data(), a.size()))); }

}  // namespace

void LayoutStatements::correspondingMoves() {
  corresponding();
  lk().clear(LIST_OPERAND_AREA);
}

// "OC" and "NC" never end the sentence: the condition stays open.
void LayoutStatements::correspondingConditions() {
  lk().clear(SENTENCE_END);
  return corresponding();
}

void LayoutStatements::corresponding() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  const Verb* verb = nullptr;
  for (const Verb& v : kVerbs)
    if (v.code == code) verb = &v;
  if (verb == nullptr) return;
  const bool condition = code == "OC" || code == "NC";

  // 1. Operands. The "@" results of an earlier statement are not this one's.
  CorrespondingOperand source, target;
  services.clearAtOperands();
  for (int which = 0; which < 2; ++which) {
    const Field saved = which == 0 ? OPERAND_1_COPY : OPERAND_2_COPY;
    if (r.ch(saved) != '@') continue;
    CorrespondingOperand& o = which == 0 ? source : target;
    o.alias = trimRight(r.text(saved));
    r.set(GTNAME_WORK, r.text(saved));
    services.namePartIndex.fill(' ');
    services.resolveAtOperand();
    const std::string name(trimRight(std::string_view(services.resolvedName.data(), 30)));
    o.qualifier = text(services.resolvedQualifier[static_cast<std::size_t>(which)]);
    o.subscript = text(services.resolvedSubscript[static_cast<std::size_t>(which)][0]);
    o.secondSubscript = !text(services.resolvedSubscript[static_cast<std::size_t>(which)][1]).empty() ||
                        services.tooManySubscripts[static_cast<std::size_t>(which)] == 'X';
    r.set(saved, name);
    r.set(which == 0 ? STATEMENT_OPERAND_1 : STATEMENT_OPERAND_2, name);
    const Field verbOperand = which == 0 ? BASE_NAME_BLOCK : OPERAND_2;
    r.set(verbOperand, o.qualifier.empty() ? name : o.qualifier.substr(0, 5) + "-" + name);
  }
  const std::string record1(r.text(OPERAND_1_COPY)), record2(r.text(OPERAND_2_COPY)), relation(r.text(OPERAND_3_COPY));
  const std::string keptG(r.text(GNAME_PREFIX)), keptC(r.text(CNAME_PREFIX)), keptF(r.text(FNAME_PREFIX)),
      keptJ(r.text(JNAME_PREFIX)), keptAccess(r.text(ACCESS_KIND)), keptKey(r.text(JLGAD_RECORD_KEY));
  // The elementary-only switch: SQL tables whose "GL" record reads "Y" pair
  // only their columns.
  bool elementaryOnly = false;
  const std::string keptRequest(r.text(JLGAD_KEY));
  const char keptStart = r.ch(JLGAD_START_SW);
  const bool db2Kind = r.is(DATABASE_OPTION, "DB2") || r.is(DATABASE_OPTION, "DB2.");
  if (db2Kind) {
    for (const std::string& name : {source.qualifier.empty() ? record1 : source.qualifier,
                                    target.qualifier.empty() ? record2 : target.qualifier}) {
      r.set(JLGAD_KEY.part(1, 1), 'L');
      r.set(JLGAD_KEY.part(2, 8), padded(std::string_view(name).substr(0, std::min<std::size_t>(8, name.size())), 8));
      r.set(JLGAD_KEY.part(10, 2), "GL");
      r.setNum(sequenceOf(JLGAD_KEY), 0);
      r.set(JLGAD_START_SW, '1');
      call("VKIO    GJLGAD");
      const std::string_view found = r.text(JLGAD_TEXT.part(1, 66));
      if (r.blank(JLGAD_FOUND_SW) && (equalsPadded(found, "Y") || equalsPadded(found, "YES"))) {
        elementaryOnly = true;
        break;
      }
    }
  }
  const bool nested = !r.is(NESTING_LEVEL, "00");
  if (nested) {
    r.move(SAVED_SENTENCE_END, SENTENCE_END);
    r.clear(SENTENCE_END);
  }
  r.clear(PREVIOUS_OP);       // alias LAST-STATEMENT-CODE
  r.set(FIRST_NEXT_CODE, "* ");  // alias COMMENT-MARK

  // 2. Comment.
  auto part = [&](const CorrespondingOperand& o, const std::string& record, const Field& lead, const Field& trail) {
    std::string p = padded((o.alias.empty() ? record : o.alias).substr(0, 27), 27);
    if (!r.blank(lead) || !r.blank(trail)) {
      p.replace(11, 5, padded(record.substr(0, 5), 5));
      if (!r.blank(lead)) {
        p.replace(0, 10, r.text(lead));
        p[10] = '<';
      }
      if (!r.blank(trail)) {
        p[16] = '>';
        p.replace(17, 10, r.text(trail));
      }
    }
    return p;
  };
  const std::string sourcePart = part(source, record1, QUALIFIER_LA, QUALIFIER_TA);
  std::string targetPart = part(target, record2, QUALIFIER_LB, QUALIFIER_TB);
  const std::string connector = condition ? padded(relation.substr(0, 6), 6) : std::string(verb->connector);
  const std::string heading = padded("START CORRESPONDING ", 25) + padded(verb->word, 30);
  std::string thirdLine;
  if (!source.alias.empty() || !target.alias.empty()) {
    thirdLine = targetPart;
    targetPart = std::string(27, ' ');
  }
  r.set(TEXT_WORK, sourcePart + connector + targetPart);  // alias NAME-WORK
  r.setNum(SQUEEZE_LIMIT, 150);                            // alias NAME-WORK-LENGTH: the whole work field
  call("VKRJX         ");
  r.set(COMMENT_LINE.entry(1, 62), heading);
  r.move(COMMENT_LINE.entry(2, 62), TEXT_WORK.part(1, 62));
  if (!thirdLine.empty()) r.set(COMMENT_LINE.entry(3, 62), thirdLine);
  const char commentMode = r.ch(COMMENT_MODE);
  r.set(COMMENT_MODE, '2');
  call("VKT1A         ");
  r.set(COMMENT_MODE, commentMode);

  // 3. An operand with a second subscript is refused: the statement ends
  // after its comment, through the end of section 9 (nothing positioned,
  // so no VKWSX).
  const bool refused = source.secondSubscript || target.secondSubscript;
  bool anyPair = false;
  if (!refused) {
    // 4. Set-up.
    call("VKWPX         ");
    anyPair = correspondingWalk(record1, record2, relation, source, target, elementaryOnly);
  }

  // A condition that pairs no fields writes no IF: the E- or EL after it
  // would stand without one. Two fields instead of two records, or records
  // without items at level 15, are a design error of the statement.
  if (condition && codeMatches("OCNC", r.text(STATEMENT_CODE)))
    services.forcedError("CORRESPONDING CONDITION PAIRS NO FIELDS OF " + std::string(trimRight(record1)) + " AND " +
                         std::string(trimRight(record2)));
  // A move or an arithmetic that pairs no fields writes nothing (MI only
  // clears the target): two fields instead of two records, or no names
  // that agree. The message names the verb: MOVE for MC and MI, ADD,
  // SUBTRACT, MULTIPLY or DIVIDE for +C, -C, XC and /C.
  const std::string pairingCode(r.text(STATEMENT_CODE));
  if (!refused && !anyPair && oneOfPadded(pairingCode, {"MC", "MI", "+C", "-C", "XC", "/C"}))
    services.forcedError("CORRESPONDING " + std::string(codeMatches("MCMI", pairingCode) ? "MOVE" : verb->word) +
                         " PAIRS NO FIELDS OF " + std::string(trimRight(record1)) + " AND " +
                         std::string(trimRight(record2)));

  // 9. End of the statement.
  const std::string finalCode(r.text(STATEMENT_CODE));
  if (!codeMatches("OCIFORNCNDP$A#O#", finalCode) && nested && r.is(SAVED_SENTENCE_END, ".")) {
    r.set(SENTENCE_END, '.');
    call("VKWXX         ");
  }
  closeStatementComment();
  if (!refused) {
    r.set(JLJAD_RESUME_KEY, keptKey);
    r.clear(SUBSCRIPT_1);
    r.clear(SUBSCRIPT_2);
    call("VKWSX         ");
  } else if (db2Kind) {
    putReaderBack(true, keptKey, keptRequest, keptStart);  // after the "GL" look-up
  }
  r.set(GNAME_PREFIX, keptG);
  r.set(CNAME_PREFIX, keptC);
  r.set(FNAME_PREFIX, keptF);
  r.set(JNAME_PREFIX, keptJ);
  r.set(ACCESS_KIND, keptAccess);
  return;
}

// The records of a record list: up to five prefixes, each followed by a
// period; each positioned by VKWPX as a source operand of its own (its
// owner, base record and layout, the whole layout as its range). The
// caller's operands and the keys VKWPX keeps for VKWSX are given back.
std::vector<LayoutStatements::SourceRecord> LayoutStatements::listRecords(const std::string& list) {
  const GenLinkage& r = lk();
  std::vector<SourceRecord> records;
  const std::string keptOperand1(r.text(BASE_NAME_BLOCK)), keptOperand2(r.text(OPERAND_2));
  const std::string keptSourceKey(r.text(SAVED_JLGAB_KEY)), keptTargetKey(r.text(RT_KEY_SAVE));
  const std::string keptMode(r.text(W_QUALIFY_OFF_SW)), keptMode1(r.text(OPERAND_1_NAME_MODE));
  const std::string keptAccess(r.text(ACCESS_KIND));
  for (std::size_t at = 0, n = 0; n < 5 && at + 5 <= list.size(); at += 6, ++n) {
    const std::string prefix(trimRight(std::string_view(list).substr(at, 5)));
    if (prefix.size() < 5) break;  // blank: the list is used up
    r.set(BASE_NAME_BLOCK, prefix);
    r.clear(OPERAND_2);
    call("VKWPX         ");
    records.push_back({prefix, std::string(r.text(JLGAB_KEY)), r.num(FIELD_RANGE_FROM), r.num(FIELD_RANGE_TO),
                       r.is(NAME_CLASS_A_SWITCH, "X")});
    if (at + 5 >= list.size() || list[at + 5] != '.') break;
  }
  r.set(BASE_NAME_BLOCK, keptOperand1);
  r.set(OPERAND_2, keptOperand2);
  r.set(SAVED_JLGAB_KEY, keptSourceKey);
  r.set(RT_KEY_SAVE, keptTargetKey);
  r.set(W_QUALIFY_OFF_SW, keptMode);
  r.set(OPERAND_1_NAME_MODE, keptMode1);
  r.set(ACCESS_KIND, keptAccess);
  return records;
}

// 5.-8. The walks: the target layout outside, the source layout inside,
// for each target field until its partner is found.
bool LayoutStatements::correspondingWalk(const std::string& record1, const std::string& record2, const std::string& relation,
                             const CorrespondingOperand& source, const CorrespondingOperand& target,
                             bool elementaryOnly) {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  const bool moves = code == "MC" || code == "MI";
  const bool condition = code == "OC" || code == "NC";
  const bool db2 = r.is(DATABASE_OPTION, "DB2.");
  const bool ims = isIms();
  const Field targetRangeFirst{OPERAND_2_RANGE.rec, OPERAND_2_RANGE.off, 3, Enc::Packed};
  const long long targetFirst = r.num(targetRangeFirst), targetLast = r.num(lastOf(OPERAND_2_RANGE));
  const long long sourceFirst = r.num(FIELD_RANGE_FROM), sourceLast = r.num(FIELD_RANGE_TO);
  const bool slotA = r.is(NAME_CLASS_A_SWITCH, "X"), slotB = r.is(NAME_CLASS_B_SWITCH, "X");
  const char requestKind = r.ch(JLGAD_KEY);
  const std::string targetStart(r.text(JLGAD_KEY));
  const std::string la(trimRight(r.text(QUALIFIER_LA))), ta(trimRight(r.text(QUALIFIER_TA)));
  const std::string lb(trimRight(r.text(QUALIFIER_LB))), tb(trimRight(r.text(QUALIFIER_TB)));
  auto prefixOf = [](const std::string& qualifier, const std::string& record) {
    std::string p = padded(std::string_view(qualifier.empty() ? record : qualifier).substr(0, 5), 5);
    if (p[2] == 'H') p[2] = 'F';
    return std::string(trimRight(p));
  };
  const std::string sourcePrefix = prefixOf(source.qualifier, record1);
  const std::string targetPrefix = prefixOf(target.qualifier, record2);
  auto imsName = [](std::string_view name) {
    return oneOfPadded(name, {"DATE1", "DATE2", "DATE3", "DATE4", "LTSEQ", "LTNAME", "LPAGENO", "LTMSG", "TIME", "SEG"});
  };
  auto joined = [&](const std::string& name, bool xSuffix) {
    std::string work = padded(name, 33);
    if (xSuffix) work += "-X";
    r.set(BASE_NAME_BLOCK, work);  // VKRKX looks at its characters 34-35
    r.set(TEXT_WORK, work);        // alias NAME-WORK
    r.setNum(SQUEEZE_LIMIT, 150);  // alias NAME-WORK-LENGTH
    call("VKRKX         ");
    return std::string(trimRight(r.text(TEXT_WORK.part(1, 45))));
  };
  // The source records: the one VKWPX positioned, or each record of a
  // record list ("ABGC1.ABGC2.", character 6 a period) positioned in turn.
  const bool recordList = record1.size() > 5 && record1[5] == '.';
  std::vector<SourceRecord> sourceRecords;
  if (recordList)
    sourceRecords = listRecords(record1);
  else
    sourceRecords.push_back({sourcePrefix, std::string(r.text(JLGAB_KEY)), sourceFirst, sourceLast, slotA});
  bool reload = true;  // LAYOUT-RELOAD-SWITCH: the first inner walk loads the table
  bool anyPair = false;  // a pair of fields was found
  OccursStack targets;
  // Bounded by the target layout, once per block of 200 source records.
  for (;;) {
    call("VKIO    GJLGAD");
    r.set(JLGAD_START_SW, 'N');
    if (!r.blank(JLGAD_FOUND_SW) || r.num(sequenceOf(JLGAD_RECORD_KEY)) > targetLast) {
      // A record list loads each record's layout whole in its own walk.
      if (recordList) r.clear(LAYOUT_MORE_SWITCH);
      if (!r.is(LAYOUT_MORE_SWITCH, "X")) return anyPair;
      reload = true;
      targets = OccursStack{};
      r.set(JLGAD_KEY, targetStart);
      r.setNum(sequenceOf(JLGAD_KEY), 0);
      r.set(JLGAD_START_SW, '1');
      continue;
    }
    const std::string text(r.text(JLGAD_TEXT.part(1, 66)));
    const std::string recordKey(r.text(JLGAD_RECORD_KEY));
    const long long sequence = r.num(sequenceOf(JLGAD_RECORD_KEY));
    if (text.substr(0, 2) == "8C" || text.substr(0, 2) == "9W") continue;
    const bool repeated = recordKey[0] == 'G' && text.substr(0, 2) == "10";
    const std::string keptRepeat(r.text(REPEAT_COUNT_WORK));
    if (repeated) r.set(REPEAT_COUNT_WORK, "0000");
    r.set(LAYOUT_ITEM_TEXT, text);
    call("VKRFX         ");
    if (repeated) {
      const std::string count(r.text(REPEAT_COUNT_WORK.part(3, 2)));
      r.set(REPEAT_COUNT_WORK, keptRepeat);
      if (count != "00" && twoDigits(count)) targets.depth = std::stoi(count);
    }
    const std::string level(r.text(ITEM_LEVEL));
    if (!fieldLevel(level)) continue;
    targets.close(level);
    if (elementaryOnly && r.blank(OPERAND_EDIT_TYPE)) continue;
    const std::string name(trimRight(r.text(EDIT_OPERAND_NAME)));
    const std::string targetType(r.text(OPERAND_EDIT_TYPE));
    if (!qualified(name, lb, tb)) continue;
    std::string mark(r.text(ITEM_OCCURS_MARK));
    if (targets.depth > 0 && !targets.set(0)) {
      --targets.depth;
      targets.entry[0] = "10";
    } else if (mark != "OC" && mark != "RO") {
      // An OCCURS clause may stand on the next record.
      const std::string request(r.text(JLGAD_KEY));
      call("VKIO    GJLGAD");
      if (r.blank(JLGAD_FOUND_SW) && codeMatches("ODOCRO", r.text(JLGAD_TEXT.part(1, 2)))) mark = "OC";
      putReaderBack(true, recordKey, request, 'N');
    }
    if (mark == "OC" || mark == "RO") targets.push(level);
    if (targetFirst != 0 && sequence <= targetFirst) continue;
    if (targets.set(1) || targets.set(0) != !target.subscript.empty()) continue;
    if (requestKind == 'G' && (level == "10" || level == "05")) continue;
    if (name == "C" || name == "DATA" || name == "FILLER") continue;
    if (ims && recordKey[0] == 'G' && imsName(name)) continue;
    if (oneOfPadded(level, {"88", "66", "67"})) continue;

    // 6. The inner walk over the source layout; in record-list mode over
    // each record of the list until the target item has its partner.
    bool paired = false;
    for (const SourceRecord& from : sourceRecords) {
    if (paired) break;
    const std::string& sourcePrefix = from.prefix;
    const long long sourceFirst = from.first, sourceLast = from.last;
    const bool slotA = from.slotA;
    const char sourceKind = from.key[0];
    if (recordList) {
      // Each record's layout is loaded from its start, block by block.
      r.set(JLGAB_KEY, from.key);
      r.clear(LAYOUT_MORE_SWITCH);
      reload = true;
    }
    r.setNum(SOURCE_TABLE_INDEX, 0);
    r.set(JLGAB_START_SW, '1');
    OccursStack sources;
    for (;;) {
      if (reload) {
        reload = false;
        services.loadSourceTable();
      }
      const long long index = r.num(SOURCE_TABLE_INDEX) + 1;
      r.setNum(SOURCE_TABLE_INDEX, index);
      services.fetchSourceItem();
      if (recordList && !r.blank(JLGAB_FOUND_SW) && r.is(LAYOUT_MORE_SWITCH, "X")) {
        // The next block of this record's layout.
        services.loadSourceTable();
        r.setNum(SOURCE_TABLE_INDEX, 1);
        services.fetchSourceItem();
      }
      if (!r.blank(JLGAB_FOUND_SW) || r.num(sequenceOf(JLGAB_RECORD_KEY)) > sourceLast) break;
      const std::string item(r.text(JLGAB_TEXT.part(1, 66)));
      const long long sourceSequence = r.num(sequenceOf(JLGAB_RECORD_KEY));
      const std::string sourceLevel = item.substr(0, 2);
      if (!fieldLevel(sourceLevel) || oneOfPadded(sourceLevel, {"88", "66", "67"}) || item.substr(0, 2) == "8C") continue;
      sources.close(sourceLevel);
      const std::string sourceField(trimRight(item.substr(2, 30)));
      if (!qualified(sourceField, la, ta)) continue;
      const std::string repeat = item.substr(56, 2);
      std::string sourceMark = item.substr(47, 2);
      if (sourcePrefix.size() >= 3 && sourcePrefix[2] == 'C' && sourceLevel == "10" && !isBlank(repeat) &&
          !sources.set(0)) {
        sources.depth = twoDigits(repeat) ? std::stoi(repeat) - 1 : 0;
        sources.entry[0] = "10";
      } else if (sourceMark != "OC" && sourceMark != "RO" && index + 1 <= 200) {
        // Entry 200 holds the clause record that follows the 199th.
        const Field next = SOURCE_ITEM_ENTRY.entry(static_cast<uint32_t>(index + 1), 69).part(1, 2);
        if (codeMatches("ODOCRO", r.text(next))) sourceMark = "OC";
      }
      if (sourceMark == "OC" || sourceMark == "RO") sources.push(sourceLevel);
      if (sourceFirst != 0 && sourceSequence <= sourceFirst) continue;
      if (sources.set(1) || sources.set(0) != !source.subscript.empty()) continue;
      if (oneOfPadded(sourceField, {"C", "KEY", "FILLER", "DATA"})) continue;
      if (ims && sourceKind == 'G' && imsName(sourceField)) continue;
      if (sourceKind == 'G' && (sourceLevel == "10" || sourceLevel == "05")) continue;
      if (stemOf(name, lb, tb) != stemOf(sourceField, la, ta)) continue;

      // 7. A pair of fields.
      const std::string sourceType = item.substr(32, 7);
      r.set(NAME_CLASS_A_PREFIX, sourcePrefix);
      r.set(NAME_CLASS_B_PREFIX, targetPrefix);
      std::string sourceName = slotA ? sourceField : sourcePrefix + "-" + sourceField;
      std::string targetName = slotB ? name : targetPrefix + "-" + name;
      if (moves) {
        const bool toNumeric = sourceType[0] == 'X' && std::string_view("N9PQ").find(targetType[0]) != std::string_view::npos;
        if (toNumeric && requestKind == 'L' && db2) continue;  // next source item
        sourceName = joined(sourceName, false);
        targetName = joined(targetName, toNumeric);
      }
      paired = true;
      // An arithmetic pairs numeric fields only, as COBOL's CORRESPONDING
      // does: a pair of names on text fields writes nothing.
      if (code.size() == 2 && code[1] == 'C' && !moves && !condition &&
          !(arithmeticType(sourceType) && arithmeticType(targetType)))
        break;  // no arithmetic on these fields
      anyPair = true;
      if (!source.subscript.empty()) r.set(SUBSCRIPT_1, source.subscript);
      if (!target.subscript.empty()) r.set(SUBSCRIPT_2, target.subscript);
      r.clear(EDIT_MOVE_FLAG);
      for (const std::string& type : {targetType, sourceType}) {
        r.set(SEARCH_KEY, padded(type, 7) + " ");
        call("VKW1SRCH      ");
        if (codeMatches("D T S ", std::string(1, r.ch(SEARCH_DATE_FLAG)) + " ")) {
          r.set(EDIT_MOVE_FLAG, 'X');
          break;
        }
      }
      r.set(BASE_NAME_BLOCK, sourceName);
      r.set(OPERAND_2, targetName);
      if (slotB) {
        r.set(NAME_CLASS_B_NAME, targetName);
        r.set(OPERAND_2, "B@@@@@");
      }
      if (slotA) {
        r.set(NAME_CLASS_A_NAME, sourceName);
        r.set(BASE_NAME_BLOCK, "A@@@@@");
      }
      if (r.is(EDIT_MOVE_FLAG, "X")) {
        if (moves) {
          const std::string kept1(r.text(OPERAND_1_COPY)), kept2(r.text(OPERAND_2_COPY));
          call("VKWVX         ");
          r.set(OPERAND_1_COPY, kept1);
          r.set(OPERAND_2_COPY, kept2);
        }
        break;
      }
      if (condition || codeMatches("ORND", r.text(STATEMENT_CODE))) {
        // The first pair opens the condition, each further one extends it.
        const std::string current(r.text(STATEMENT_CODE));
        const bool orForm = current == "OC" || current == "OR";
        if (current == "OC" || current == "NC") r.set(STATEMENT_CODE, "IF");
        r.set(PREPARED_OPERAND_3, r.text(OPERAND_2));
        r.set(OPERAND_2, relation);
        call("VKVAX         ");
        r.set(STATEMENT_CODE, orForm ? "OR" : "ND");
      } else {
        for (const Verb& v : kVerbs)
          if (v.code == code) call(padded(v.program, 14));
      }
      break;
    }
    }
    // In record-list mode a field without a partner in any record of the
    // list is left as it is.
    if (paired || code != "MI" || recordList) continue;

    // 8. "MI": a target field without a partner is cleared.
    if (targets.set(1) || targets.set(0) != !target.subscript.empty()) continue;
    if (targetType[0] == ' ' || targetType[0] == '0' || name == "FILLER") continue;
    const std::string cleared = std::string(trimRight(record2.substr(0, 5))) + "-" + name;
    r.set(SEARCH_KEY, padded(targetType, 7) + " ");
    call("VKW1SRCH      ");
    // A type found without a clearing value is cleared by its class, as a
    // type that is not found.
    const bool numeric = kNumericClasses.find(targetType[0]) != std::string_view::npos;
    std::string_view value = numeric ? "ZEROS" : "SPACES";
    if (r.blank(SEARCH_RESULT) && r.is(SEARCH_ZERO_FLAG, "S")) value = "SPACES";
    if (r.blank(SEARCH_RESULT) && r.is(SEARCH_ZERO_FLAG, "Z")) value = "ZEROS";
    r.set(BASE_NAME_BLOCK, value);
    r.set(OPERAND_2, cleared);
    if (slotB) {
      r.set(NAME_CLASS_B_NAME, name);
      r.set(OPERAND_2, "B@@@@@");
    }
    if (!target.subscript.empty()) r.set(SUBSCRIPT_2, target.subscript);
    call("VKV1          ");
  }
}

}  // namespace vrx::shared
