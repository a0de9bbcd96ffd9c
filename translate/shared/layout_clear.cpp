// CLEAR ("CL"): every elementary field of a record's layout set to its
// initial value (SPACES, ZEROS or its VALUE), or, after a decision-table
// head, each field repaired ("NV", "NN") or one value replaced by another.
// Fields inside OCCURS tables are not cleared in line: each table gets a
// CLEAR-TABLE entry and a DO of the out-of-line paragraph that
// GENERATE-CLEAR-PARAGRAPHS writes for it later.
#include <algorithm>
#include <array>
#include <string>

#include "common/records.h"
#include "common/text.h"
#include "translate/shared/layout_statements.h"
#include "translate/shared/layout_fields.h"

namespace vrx::shared {


namespace {

const Field FIELD_OCCURS_COUNT = FIELD_I_OCCURS;
const Field FIELD_VALUE = ITEM_VALUE.part(1, 45);
const Field FIELD_VALUE_CODE = ITEM_PICTURE_TEXT;
const Field FIELD_GROUP_NAME = W_QUALIFY_NAME;
const Field QUALIFY_SWITCH = W_QUALIFY_OFF_SW;
const Field SEARCH_CLASS = DOMAIN_PICTURE_CODE.part(1, 1);
const Field LINK_SWITCH = TP_PROGRAM_SW;
const Field ACCESS_METHOD = ACCESS_KIND;

constexpr std::string_view kNoCount = "0    ";
constexpr std::string_view kNumericClasses = "N9PQUBSCK";

bool isDigits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return !s.empty();
}

bool numericClass(char c) { return c != ' ' && kNumericClasses.find(c) != std::string_view::npos; }

std::string statement(std::string_view code, std::string_view operand1, std::string_view operand2 = {}) {
  return (std::string(code) + padded(trimRight(operand1), 30) + std::string(trimRight(operand2))).substr(0, 64);
}

}  // namespace

// CLEAR-RECORD
void LayoutStatements::clearRecord() {
  const GenLinkage& r = lk();
  const std::string keptG(r.text(GNAME_PREFIX)), keptC(r.text(CNAME_PREFIX)), keptF(r.text(FNAME_PREFIX));
  // The record's definition (VKWPX) sets the access kind from the cleared
  // record's own: given back at the end, so a CLEAR changes no later
  // statement's access form.
  const std::string keptAccess(r.text(ACCESS_METHOD));
  r.move(CLEAR_RECORD_NAME, BASE_NAME_BLOCK.part(1, 30));  // alias VERB-OPERAND-1
  r.move(NAME_CLASS_A_PREFIX, CLEAR_RECORD_NAME.part(1, 5));
  const bool nested = !r.is(NESTING_LEVEL, "00");
  if (nested) {
    r.move(SAVED_SENTENCE_END, SENTENCE_END);
    r.clear(SENTENCE_END);
  }
  r.clear(SKIP_GROUP_SWITCH);
  for (const Field& f : {OCCURS_COUNT_1, OCCURS_COUNT_2, OCCURS_COUNT_3}) r.set(f, kNoCount);
  for (const Field& f : {OCCURS_LEVEL_1, OCCURS_LEVEL_2, OCCURS_LEVEL_3, SKIP_GROUP_LEVEL}) r.set(f, "00");
  r.set(OCCURS_DEPTH, "000");

  // The comment block: "CLEAR" and the record, then the decision line.
  r.set(TEXT_WORK, padded("CLEAR", 25) + std::string(r.text(OPERAND_1_COPY)));  // alias NAME-WORK
  call("VKRJX         ");
  r.move(COMMENT_LINE, TEXT_WORK.part(1, 62));
  if (!r.blank(CONDITION_HOLD_LINE)) {
    r.move(TEXT_WORK, CONDITION_HOLD_LINE);
    call("VKRJX         ");
    r.move(COMMENT_LINE.entry(2, 62), TEXT_WORK.part(1, 62));
  }
  const char commentStyle = r.ch(COMMENT_STYLE);  // alias COMMENT-MODE
  r.set(COMMENT_STYLE, '2');
  call("VKT1A         ");
  r.set(COMMENT_STYLE, commentStyle);

  // The record's definition and the range of its field lines.
  r.clear(OPERAND_2);  // alias VERB-OPERAND-2
  call("VKWPX         ");
  if (r.is(QUALIFY_SWITCH, "X")) r.set(NAME_CLASS_B_SWITCH, 'X');
  r.setNum(sequenceOf(JLGAB_KEY), r.num(FIELD_RANGE_FROM));  // alias JLJAB-REQUEST-KEY
  const std::string definition(r.text(JLGAB_KEY));
  const bool db2 = r.is(DATABASE_OPTION, "DB2.") || r.is(DATABASE_OPTION, "DB2");  // alias DATA-BASE-KIND
  const bool idms = r.is(DATABASE_OPTION, "IDMS.");
  bool columnsOnly = false;  // COLUMN-FIELDS-ONLY
  if (definition[0] == 'L' && db2) {
    const std::string operand(r.text(OPERAND_1_COPY));
    r.set(JLGAD_KEY.part(1, 1), 'L');
    r.set(JLGAD_KEY.part(2, 8), operand.substr(0, 8));
    r.set(G9X_REQUEST_GROUP, "GL");
    call("VKIO    G9X   ");
    const std::string_view text = r.text(JLGAD_TEXT.part(1, 66));
    columnsOnly = r.blank(JLGAD_FOUND_SW) && (equalsPadded(text, "Y") || equalsPadded(text, "YES"));
  }
  r.clear(IDMS_R2_TEXT);
  if (idms) {
    r.set(JLGAD_KEY, definition);
    r.set(G9X_REQUEST_GROUP, "R2");
    call("VKIO    G9X   ");
    if (r.blank(JLGAD_FOUND_SW)) r.move(IDMS_R2_TEXT, JLGAD_TEXT.part(1, 30));
  }
  r.set(JLGAD_KEY, definition);  // alias JLJAD-REQUEST-KEY
  r.set(JLGAD_START_SW, '1');    // alias JLJAD-FIRST-READ
  clearWalk(columnsOnly, db2, idms);

  // End.
  if (nested && r.is(SAVED_SENTENCE_END, ".")) {
    r.set(SENTENCE_END, '.');
    call("VKWXX         ");
  }
  call("VKWSX         ");
  r.clear(CONDITION_HOLD_LINE);
  closeStatementComment();
  r.set(GNAME_PREFIX, keptG);
  r.set(CNAME_PREFIX, keptC);
  r.set(FNAME_PREFIX, keptF);
  r.set(ACCESS_METHOD, keptAccess);
  return;
}

// The dispatcher's "CL" row: the CLEAR, then the list operands used up.
void LayoutStatements::clearStatement(bool generatorForm) {
  generatorForm_ = generatorForm;
  clearRecord();
  lk().clear(LIST_OPERAND_AREA);
}

// The field loop: one field line of the record per pass.
void LayoutStatements::clearWalk(bool columnsOnly, bool db2, bool idms) {
  const GenLinkage& r = lk();
  const bool cics = r.is(TP_MONITOR_OPTION, "CICS. ");
  const bool ims = r.is(TP_MONITOR_OPTION, "IMS.  ");
  const bool ispf = r.is(TP_MONITOR_OPTION, "ISPF. ");
  const char requestKind = r.ch(JLGAD_KEY);
  const long long lastSequence = r.num(FIELD_RANGE_TO);
  int screenCountdown = 0;      // repeated screen lines still to skip
  bool retake = false;          // the same line once more (a screen item with its own OCCURS)
  std::string retakeCount;      // that item's count
  std::string previousLevel = "00";
  bool previousOccurs = false;
  auto depth = [&] { return r.num(OCCURS_DEPTH); };
  auto resetTables = [&] {
    r.set(OCCURS_DEPTH, "000");
    for (const Field& f : {OCCURS_LEVEL_1, OCCURS_LEVEL_2, OCCURS_LEVEL_3, CLEAR_TABLE_LEVEL}) r.set(f, "00");
    for (const Field& f : {OCCURS_COUNT_1, OCCURS_COUNT_2, OCCURS_COUNT_3}) r.set(f, kNoCount);
    r.clear(SKIP_GROUP_SWITCH);
  };
  auto shiftCounts = [&](std::string_view newest) {
    r.move(OCCURS_COUNT_1, OCCURS_COUNT_2);
    r.move(OCCURS_COUNT_2, OCCURS_COUNT_3);
    r.set(OCCURS_COUNT_3, newest);
  };
  for (;;) {
    // A line is taken again once: whatever this pass does with it, the
    // next pass reads the next line.
    const bool retaken = retake;
    retake = false;
    if (!retaken) {
      call("VKIO    GJLGAD");
      if (!r.blank(JLGAD_FOUND_SW)) return;
      if (r.num(sequenceOf(JLGAD_RECORD_KEY)) > lastSequence) return;
    }
    r.set(JLGAD_START_SW, 'N');
    r.move(LAYOUT_ITEM_TEXT, JLGAD_TEXT.part(1, 66));
    const std::string line(r.text(LAYOUT_ITEM_TEXT));
    const std::string level = line.substr(0, 2);
    const std::string name(trimRight(line.substr(2, 30)));
    const std::string clause = line.substr(47, 2);
    const std::string number = line.substr(54, 4);
    const bool screenRecord = r.ch(JLGAD_RECORD_KEY) == 'G';
    if (!(isDigits(level) || level == "B " || level == "D ")) continue;
    if (oneOfPadded(level, {"88", "66", "67"})) continue;
    if (name == "FILLER" && clause != "OC" && clause != "RO") continue;
    if (name.empty() || name == "CICS-TRAN-CODE" || name == "TRAN-CD") continue;
    if (columnsOnly && isBlank(line.substr(32, 7))) continue;
    if (r.is(LINK_SWITCH, "X") && ims &&
        oneOfPadded(name, {"DATE1", "DATE2", "DATE3", "DATE4", "TIME", "LTSEQ", "LTNAME", "LPAGENO", "LTMSG"}))
      continue;
    if ((level == "B " || level == "D ") && oneOfPadded(name, {"ACCEPT-DATE", "PAGE-CTR", "ACCEPT-TIME"})) continue;
    call("VKRFX         ");
    call("VKR9D         ");
    if (ims && screenRecord &&
        oneOfPadded(name, {"DATE1", "DATE2", "DATE3", "DATE4", "LTSEQ", "LTNAME", "LPAGENO", "LTMSG", "TIME", "SEG"}))
      continue;
    const std::string itemLevel(r.text(ITEM_LEVEL));
    const std::string mark(r.text(ITEM_OCCURS_MARK));
    const std::string editType(r.text(OPERAND_EDIT_TYPE));
    std::string count(r.text(FIELD_OCCURS_COUNT));
    bool occurs = mark == "OC" || mark == "RO";

    // A screen item with its own OCCURS: its marker blanked, the line
    // taken again as a screen table.
    if (!retaken && requestKind == 'G' && (cics || ims) && itemLevel == "10" && mark == "OC" && clause == "OC" &&
        isDigits(number)) {
      r.set(JLGAD_TEXT.part(48, 2), "  ");
      retake = true;
      retakeCount = count;
      continue;
    }
    if (retaken) shiftCounts(retakeCount);
    // Screen tables: a level-10 item without a clause and with a line
    // count in its description stands for that many screen lines.
    const bool screen = cics || (ims && screenRecord);
    if (screen && itemLevel == "10" && !occurs && isBlank(clause)) {
      if (screenCountdown > 0) {
        --screenCountdown;
        continue;
      }
      if (isDigits(number)) {
        occurs = true;
        count = padded(number.substr(2, 2), 5);
        screenCountdown = std::stoi(number) - 1;
      }
    }
    // Tables closed by an item that is not deeper.
    if (depth() > 0 && itemLevel <= std::string(r.text(OCCURS_LEVEL_1)) &&
        !(screenCountdown > 0 && itemLevel == "10"))
      resetTables();
    if (occurs && depth() >= 3 && r.is(OCCURS_LEVEL_3, itemLevel)) r.setNum(OCCURS_DEPTH, depth() - 1);
    if (occurs && depth() >= 2 && r.is(OCCURS_LEVEL_2, itemLevel)) r.setNum(OCCURS_DEPTH, depth() - 1);
    if (occurs) {
      if (r.is(OCCURS_COUNT_3, kNoCount) || (previousLevel >= itemLevel && previousOccurs))
        r.set(OCCURS_COUNT_3, count);
      else
        shiftCounts(count);
      r.setNum(OCCURS_DEPTH, depth() + 1);
      const Field levels[] = {OCCURS_LEVEL_1, OCCURS_LEVEL_2, OCCURS_LEVEL_3};
      r.set(levels[std::min<long long>(depth(), 3) - 1], itemLevel);
      r.set(SKIP_GROUP_SWITCH, 'X');
      r.set(SKIP_GROUP_LEVEL, itemLevel);
    }
    previousLevel = itemLevel;
    previousOccurs = occurs;
    if (!occurs && depth() > 0) {
      const bool dropTwo = screenCountdown > 0 && depth() == 3 && !isBlank(editType) && !isBlank(mark) &&
                           itemLevel <= std::string(r.text(OCCURS_LEVEL_3));
      if (!dropTwo) continue;
      r.set(OCCURS_DEPTH, "001");
      r.move(OCCURS_COUNT_3, OCCURS_COUNT_1);
      r.set(OCCURS_COUNT_1, kNoCount);
      r.set(OCCURS_COUNT_2, kNoCount);
    }
    if (occurs && r.is(SKIP_GROUP_SWITCH, "X")) {
      registerClearTable(itemLevel);
      continue;
    }
    // Group items are cleared through their elementary fields.
    if (isBlank(editType)) continue;
    // A G layout is a screen's only in an online program: a batch program
    // under the same monitor option clears its files' fields.
    clearField(level, name, editType, db2, idms, (cics || ims || ispf) && r.is(LINK_SWITCH, "X"));
  }
}

// An OCCURS table of the record: its CLEAR-TABLE entry and the DO of the
// out-of-line paragraph that clears it.
void LayoutStatements::registerClearTable(std::string_view itemLevel) {
  const GenLinkage& r = lk();
  r.set(CLEAR_TABLE_LEVEL, itemLevel);
  const long long n = r.num(CLEAR_COUNT) + 1;
  if (n > 50) {
    // The table is full: this table stays uncleared, and the run says so.
    r.set(CLEAR_COUNT, "050");
    r.set(MESSAGE_LINE, "CLEAR TABLE LIMIT OF 50 REACHED - " + std::string(trimRight(r.text(FIELD_GROUP_NAME))) +
                            " NOT CLEARED");
    call("VKIO    X1DISP");
    return;
  }
  r.setNum(CLEAR_COUNT, n);
  r.set(CLEAR_TABLE_ENTRY.entry(static_cast<uint32_t>(n), 126),
        std::string(r.text(CONDITION_HOLD_LINE)) + std::string(r.text(JLGAD_RECORD_KEY)) +
            std::string(r.text(OCCURS_COUNT_1)) + std::string(r.text(OCCURS_COUNT_2)) +
            std::string(r.text(OCCURS_COUNT_3)) + std::string(r.text(FIELD_GROUP_NAME)) +
            std::string(r.text(CLEAR_RECORD_NAME.part(1, 5))));
  r.setNum(CLEAR_NUMBER_2, (r.num(CLEAR_NUMBER_2) + 1) % 100);
  r.move(LOOP_PARAGRAPH_NUMBER, CLEAR_NUMBER_2);
  const Field paragraph = r.blank(LOOP_GENERATION_BUSY) ? PARAGRAPH_NAME : SAVED_PARAGRAPH_NAME;
  dispatchText(statement("DO", r.text(paragraph)));
}

// The statements of one field, by the subject of the decision line.
void LayoutStatements::clearField(std::string_view level, std::string_view name, std::string_view editType, bool db2,
                      bool idms, bool screenMonitor) {
  const GenLinkage& r = lk();
  const std::string prefix(trimRight(r.text(CLEAR_RECORD_NAME.part(1, 5))));
  const std::string target = prefix + "-" + std::string(name);
  const std::string subject(r.text(CONDITION_HOLD_LINE.part(1, 30)));
  const char cls = editType.empty() ? ' ' : editType[0];
  const bool cItem = level == "05" && name == "C";
  // The statement that ends a repair's sentence also ends the decision
  // line's life ("ES"); the line is kept for the record's further fields,
  // which would otherwise be cleared instead of repaired.
  const std::string holdLine(r.text(CONDITION_HOLD_LINE));
  auto endSentence = [&](std::string_view last) {
    r.set(STATEMENT_LINE, last);
    services.closeStatement();  // alias TRANSLATE-LAST-IN-SENTENCE
    r.set(CONDITION_HOLD_LINE, holdLine);
  };
  auto repairNumeric = [&](std::string_view field) {
    dispatchText(statement("NN", field));
    endSentence("MZIT");
  };
  auto slotA = [&] {
    if (!r.is(NAME_CLASS_A_SWITCH, "X") || cItem) return target;
    r.set(NAME_CLASS_A_NAME, name);
    return std::string("A@@@@@");
  };
  auto moveTo = [&](std::string_view value, std::string_view to) {
    r.set(BASE_NAME_BLOCK, value);
    r.set(OPERAND_2, to);
    call("VKV1          ");
  };
  auto slotB = [&](std::string_view plain) {
    if (!r.is(NAME_CLASS_B_SWITCH, "X") || cItem) return std::string(plain);
    r.move(NAME_CLASS_B_PREFIX, CLEAR_RECORD_NAME.part(1, 5));
    r.set(NAME_CLASS_B_NAME, name);
    return std::string("B@@@@@");
  };

  if (equalsPadded(subject, "NV")) {
    if (cls == 'X') return;
    const std::string field = slotA();
    r.set(SEARCH_KEY, padded(editType, 7) + " ");
    call("VKW1SRCH      ");
    if (numericClass(r.ch(SEARCH_CLASS)) || numericClass(cls)) {
      repairNumeric(field);
    } else if (r.is(SEARCH_DATE_FLAG, "D")) {
      const std::string date = r.is(NAME_CLASS_A_SWITCH, "X") ? std::string(name) : target;
      // The IF DATE test queues statements of its own, so it is translated
      // before the moves are queued (it would overwrite them in the queue).
      dispatchText(statement("ID", date, "NV"));
      queue(1, statement("M ", "WNAME-ACCEPT-DATE-MO", "TBTXX-DATE-MMDDYY-MO"));
      queue(2, statement("M ", "WNAME-ACCEPT-DATE-DY", "TBTXX-DATE-MMDDYY-DY"));
      queue(3, statement("M ", "WNAME-ACCEPT-DATE-YR", "TBTXX-DATE-MMDDYY-YR"));
      queue(4, statement("MD", "TBTXX-DATE-MMDDYY", date));
      services.emitQueue();  // alias TRANSLATE-QUEUED-STATEMENTS
      endSentence(r.is(DIALECT_OPTION, "COBOL-II.") ? "MZWNAME-TALLY" : "MZTALLY");
    }
    return;
  }
  if (equalsPadded(subject, "NN")) {
    if (generatorForm_) {
      if (padded(editType, 7).substr(1, 3) == "AME") return;
      if (cls != ' ' && std::string_view("N9PQUC").find(cls) != std::string_view::npos) repairNumeric(slotA());
      return;
    }
    if (equalsPadded(editType, "NAME")) return;
    if (numericClass(cls)) repairNumeric(slotA());
    return;
  }
  if (isBlank(subject)) {
    std::string value;
    if (r.is(ITEM_OCCURS_MARK, "VA") && !oneOfPadded(r.text(FIELD_VALUE_CODE), {"E*", "D*", "Y*", "Z*", "W*"})) {
      value = trimRight(r.text(FIELD_VALUE));
    } else {
      const std::string middle = padded(editType, 7).substr(1, 3);
      if (middle == "AME" || middle == "TAT" || middle == "T  " || middle == "NAM")  // NAME, STATUS, ST, SNAME
        value = "SPACES";
      else if (numericClass(cls) || r.is(SEARCH_ZERO_FLAG, "Z"))
        value = "ZEROS";
      else
        value = "SPACES";
    }
    if (idms && cItem) {
      if (!r.blank(IDMS_R2_TEXT)) moveTo(value, r.text(IDMS_R2_TEXT));
      return;
    }
    if ((level == "10" || level == "05") && r.ch(JLGAD_KEY) == 'G' && screenMonitor) return;
    std::string to = target;
    if (equalsPadded(r.text(HNAME_PREFIX), r.text(CLEAR_RECORD_NAME)))
      to = std::string(trimRight(r.text(FNAME_PREFIX))) + "-" + std::string(name);
    moveTo(value, slotB(to));
    return;
  }
  // Conditional replacement of the subject value by the result value.
  if (cls != 'X' && cls != 'N' && cls != '9') return;
  const bool numeric = cls == 'N' || cls == '9';
  if (db2 && r.ch(JLGAD_KEY) == 'L' && numeric) return;
  std::string compared = target;
  if (numeric && !equalsPadded(editType, "NAME")) {
    // The alphanumeric view as the data division names it: the name and
    // "-X" joined by VKRKX (three joined parts shorten a long name
    // otherwise, "...-AMNT1X" for "...-AMNT-X").
    r.set(TEXT_WORK, padded(target, 30) + "-X");
    call("VKRKX         ");
    compared = trimRight(r.text(TEXT_WORK.part(1, 30)));
  }
  // An IDMS record without its record name gets no statement at all: its
  // IF alone would take the next statement as its body.
  if (idms && cItem && r.blank(IDMS_R2_TEXT)) {
    r.set(MESSAGE_LINE, "NO R2");
    call("VKIO    X1DISP");
    return;
  }
  r.set(BASE_NAME_BLOCK, compared);
  r.set(OPERAND_2, "=");
  r.move(PREPARED_OPERAND_3, CONDITION_HOLD_LINE.part(1, 30));  // alias VERB-OPERAND-3
  call("VKVAX         ");
  std::string replacement(trimRight(r.text(CONDITION_HOLD_LINE.part(33, 30))));
  if (replacement == "NULL") replacement = numericClass(cls) ? "ZEROS" : "SPACES";
  if (idms && cItem) {
    moveTo(replacement, r.text(IDMS_R2_TEXT));
    return;
  }
  r.set(SENTENCE_END, '.');
  moveTo(replacement, slotB(compared));
}

}  // namespace vrx::shared
