// VKSEX's record-type steps for a file of several record layouts: the
// types loaded once per unit at the section head, the record length of
// each type at the first call and the move of the record into its type's
// area at the section close (online programs whose unit is in the file
// table). The table, the lookup and the key conditions are the READ and
// WRITE generators' (common/record_types.h), with a table of VKSEX's own.
#include <algorithm>
#include <string>

#include "dbaccess/vksex.h"

namespace vrx {

namespace {
constexpr uint32_t kFileEntryWidth = 13;
}  // namespace

// The "ES" that ends the open IF chain of the record types.
void VKSEX::endRecordTypeSentence() {
  lk().set(SENTENCE_END, '.');
  statement("ES", "");
  callProgram("VKWXX");
}

void VKSEX::recordTypes() {
  recordTypesLoadedSw_ = ' ';
  if (recordTypeTable_.prepare(lk(), [this](std::string_view callName) { callProgram(callName); }))
    recordTypesLoadedSw_ = 'X';
}

void VKSEX::recordTypeConditions(const RecordTypeTable::RecordType& t) {
  lk().clear(STATEMENT_QUEUE);  // PENDING-STATEMENTS
  lk().clear(STATEMENT_LINE);   // STATEMENT-REQUEST
  for (std::size_t k = 0; k < RecordTypeTable::kKeysPerType; ++k) {
    const RecordTypeTable::Key& key = t.keys[k];
    if (isBlank(key.name)) break;
    const RecordTypeTable::Condition c = recordTypeTable_.conditionOf(lk(), key, k == 0, false, false);
    RecordTypeTable::setRegisters(lk(), c);
    statement(k == 0 ? "IF" : "ND", c.keyWord, c.value.empty() ? "" : "EQ", c.value);
  }
}

// The record length of each type, after the length move of the first call.
void VKSEX::recordLengthMoves() {
  const long long index = RecordTypeTable::lookupFile(lk());
  if (index >= RecordTypeTable::kNoFileEntry || lk().blank(GNAME_PREFIX) || !online()) return;
  lk().setNum(RECORD_TYPE_LOOP, 1);
  fileRoutineSw_ = 'X';
  const auto& types = recordTypeTable_.types();
  const bool inUse = lk().ch(RECORD_FORMAT) == 'V' && lk().ch(RECORD_HEADER_SW) == 'X';  // RECORD-TYPE-FILES-SW
  const std::size_t count = inUse ? std::min(types.size(), RecordTypeTable::kTypeLimit) : 0;
  for (std::size_t k = 0; k < count && !isBlank(types[k].name); ++k) {
    lk().setNum(RECORD_TYPE_LOOP, static_cast<long long>(k + 1));
    if (fileRoutineSw_ == 'X') {
      fileRoutineSw_ = ' ';
      statement("IF", "DMSXX-ROUTINE", "EQ", "!AK!");
      statement("OR", "IT", "EQ", "!SK!");
    } else {
      statement("EL", "");
    }
    recordTypeConditions(types[k]);
    statement("M ", types[k].code, "  ", "JNAME-LENGTH");
  }
  lk().setNum(RECORD_TYPE_LOOP, 121);
  if (fileRoutineSw_ == 'X') return;
  endRecordTypeSentence();
}

// The move of the record into the area of its type, for each type an
// "M1" line opened: at the section close of an object whose file request
// was written.
void VKSEX::recordTypeMoves() {
  const long long index = lk().num(LINE_NUMBER_COUNT);  // FILE-TABLE-INDEX
  if (!lk().is(MEMBER_NAME, "XP881") || fileRoutinesWantedSw_ != 'X' || index < 1 ||
      index >= RecordTypeTable::kNoFileEntry || !online())
    return;
  if (lk().ch(LINE_NUMBER_ENTRY.entry(static_cast<uint32_t>(index), kFileEntryWidth).part(6, 1)) != 'N') return;
  lk().setNum(RECORD_TYPE_LOOP, 1);
  fileRoutineSw_ = 'X';
  const auto& types = recordTypeTable_.types();
  const bool inUse = lk().ch(RECORD_FORMAT) == 'V' && lk().ch(RECORD_HEADER_SW) == 'X';
  const std::size_t count = inUse ? std::min(types.size(), RecordTypeTable::kTypeLimit) : 0;
  const std::string unit(trimRight(lk().text(GNAME_PREFIX)));
  for (std::size_t k = 0; k < count; ++k) {
    lk().setNum(RECORD_TYPE_LOOP, static_cast<long long>(k + 1));
    const RecordTypeTable::RecordType& t = types[k];
    if (t.m1Flag != 'N') continue;
    if (fileRoutineSw_ == 'X') {
      fileRoutineSw_ = ' ';
      lk().clear(STATEMENT_QUEUE);
      statement("IF", "DMSXX-ROUTINE", "NE", "!AK!");
      statement("ND", "IT", "NE", "!SK!");
    } else {
      statement("EL", "");
    }
    recordTypeConditions(t);
    const std::string target = (unit + "-" + std::string(trimRight(t.name))).substr(0, 30);
    statement("M ", unit, "  ", target);
  }
  lk().setNum(RECORD_TYPE_LOOP, 121);
  if (fileRoutineSw_ == 'X') return;
  endRecordTypeSentence();
  if (lk().ch(SENTENCE_END) == '.' || lk().ch(SENTENCE_END) == ';') {
    lk().set(CONDITION_DEPTH, "00");
    lk().set(CONDITION_DEPTH_2, "00");
    lk().set(LINE_AREA_CODE, '2');  // INDENT-LEVEL
  }
}

}  // namespace vrx
