// VKR1E: the message statements of a TP program (GT/GM get, PT/PM put, NT
// new destination), its queue statements, the C-forms of PT/PM/PA and the
// message table of the get/put section. A put of the message area with no
// put to the NSA area before it gets a comment in the generated program.
#include "frame/scanner/vkr1e.h"

namespace vrx {

namespace {
// This one limit bounds two tables: the operands of message gets, 30 characters each, and the
// put-message entries, 60 characters each.
constexpr long long kMessageTable = 30;
constexpr long long kMessageEntries = 150;
constexpr uint32_t kMessageWidth = 16;  // code 2, operand 1 (5), operand 2 (8), flag
// A plain prefix test, unlike equalsPadded: whatever follows the head is accepted, so a message
// code may stand after "MESSAGE".
bool startsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }
}  // namespace

void VKR1E::imsMessageStatements() {
  if (dliDataBase()) {
    if (code() == "GT" && imsProgram() && equalsPadded(op2(), "MESSAGE")) {
      lk().set(IDMS_SCHEMA_SW, 'X');  // HLPI-SW
      lk().set(IMS_MESSAGE_SW, 'X');
    }
    if (codeIs("GT", "GM") && equalsPadded(op2(), "MESSAGE")) {
      lk().set(IMS_SCREEN_SW, 'X');  // MESSAGE-ACCESS-SW
      // SCREEN-NAME-COUNT and -ENTRY are GET-MESSAGE-COUNT and -TABLE.
      const long long n = lk().num(SCREEN_NAME_COUNT) + 1;
      // Names are added without a duplicate test. The 31st is dropped and the count stays at 30,
      // so the index never passes the table's end.
      if (n > kMessageTable) {
        lk().setNum(SCREEN_NAME_COUNT, kMessageTable);
      } else {
        lk().setNum(SCREEN_NAME_COUNT, n);
        lk().set(SCREEN_NAME_ENTRY.entry(static_cast<uint32_t>(n), 30), op1());
      }
    }
  }
  if (codeIs("PT", "PM")) putMessage();
  if (code() == "NT" && imsProgram() && lk().ch(RS_AUTO_SW) == 'X' && !equalsPadded(op1(), "MYSELF") &&
      !isBlank(op1()))
    newDestination();
}

// MESSAGE-NAME-ENTRY, -COUNT and PUT-MESSAGE-INDEX are the put-message
// table: first and second operand (30 each) of each PT/PM.
void VKR1E::putMessage() {
  // Scans up to the first blank entry. For a message put, the first filled entry normally settles
  // the outcome: duplicate, no code, NSA entry completed, or comment. Other puts scan on for a
  // duplicate and are added if none is found. With an empty table even a message put is simply
  // added.
  const bool message = startsWith(op1(), "MESSAGE");
  if (message || op2(7) == "NSA    ") {
    lk().set(IMS_SCREEN_SW, 'X');  // MESSAGE-ACCESS-SW
    lk().set(PUT_MESSAGE_SW, 'X');
  }
  auto entry = [](long long n) { return MESSAGE_NAME_ENTRY.entry(static_cast<uint32_t>(n), 60); };
  for (long long i = 1; i <= kMessageTable; ++i) {
    lk().setNum(PUT_MESSAGE_INDEX, i);
    if (lk().blank(entry(i).part(1, 30))) break;
    if (lk().text(entry(i)) == std::string(op1()) + std::string(op2())) return;
    if (!message) continue;
    // The code is characters 9 to 13 of the operand: "MESSAGE ABCDE" gives "ABCDE".
    const std::string_view messageCode = op1().substr(8, 5);
    if (isBlank(messageCode)) return;
    const long long last = lk().num(MESSAGE_NAME_COUNT);
    // The last entry is an NSA put still waiting for its message. Its "NSA" gives way to the code
    // (5) and the start of this operand 2 (25), which fill the 30 characters exactly, so no new
    // entry is made.
    if (last >= 1 && last <= kMessageTable && lk().is(entry(last).part(31, 30), "NSA")) {
      lk().set(entry(last).part(31, 30), std::string(messageCode) + std::string(op2(25)));
      return;
    }
    // An overrun count is pulled back to 30 before it may index an entry; the next pass then sees
    // a usable last entry.
    if (last > kMessageTable) {
      lk().setNum(MESSAGE_NAME_COUNT, kMessageTable);
      continue;
    }
    discardedPutComment();
    return;
  }
  const long long n = lk().num(MESSAGE_NAME_COUNT) + 1;
  if (n > kMessageTable) {
    lk().setNum(MESSAGE_NAME_COUNT, kMessageTable);
  } else {
    lk().setNum(MESSAGE_NAME_COUNT, n);
    lk().set(entry(n), std::string(op1()) + std::string(op2()));
  }
  // Only this path resets the index; the early returns leave it at the entry where the scan
  // stopped.
  lk().setNum(PUT_MESSAGE_INDEX, 0);
}

// Enters the name "WHATP" at most once, however many NT statements ask for it. Only the first
// operand of the entry is written.
void VKR1E::newDestination() {
  lk().set(IMS_SCREEN_SW, 'X');  // MESSAGE-ACCESS-SW
  lk().set(PUT_MESSAGE_SW, 'X');
  for (long long i = 1; i <= kMessageTable; ++i) {
    const Field first = MESSAGE_NAME_ENTRY.entry(static_cast<uint32_t>(i), 60).part(1, 30);
    lk().setNum(PUT_MESSAGE_INDEX, i);
    if (lk().blank(first)) break;
    if (lk().is(first, "WHATP")) return;
  }
  const long long n = lk().num(MESSAGE_NAME_COUNT) + 1;
  if (n > kMessageTable) {
    lk().setNum(MESSAGE_NAME_COUNT, kMessageTable);
    return;
  }
  lk().setNum(MESSAGE_NAME_COUNT, n);
  lk().set(MESSAGE_NAME_ENTRY.entry(static_cast<uint32_t>(n), 60).part(1, 30), "WHATP");
}

void VKR1E::discardedPutComment() {
  lk().set(COMMENT_LINE.entry(1, 62), "DISCARDED PUT MESSAGE WITH NO ");
  lk().set(COMMENT_LINE.entry(2, 62), "PRECEDING MOVE TO NSA");
  lk().set(COMMENT_LINE.entry(3, 62), "TEXT WAS = " + std::string(op1()));
  lk().set(COMMENT_STYLE, '2');
  call("VKT1A");
}

void VKR1E::featureAndQueueStatements() {
  if (code() == "CN") lk().clear(CANCEL_AFTER_CALL_SW);  // NO-CN-RECORD-SW
  if (code() == "AS" || (code() == "GX" && idms())) lk().set(ACCEPT_STATUS_SW, 'X');  // AS-RECORD-SW
  if (!codeIs("RQ", "WQ", "UQ", "DQ", "SQ")) return;
  lk().set(SCREEN_QUEUE_SW, 'X');                // QUEUE-STATEMENT-SW
  lk().set(PICTURE_CODE_WORK, op1(8));           // DATE-FORMAT as work field
  if (op1()[2] != 'C' || !cicsProgram()) return;
  // QUEUE-TABLE-INDEX is CICS-QUEUE-COUNT; names after the tenth are counted only.
  const long long n = lk().num(QUEUE_TABLE_INDEX) + 1;
  lk().setNum(QUEUE_TABLE_INDEX, n);
  // The bound guards the table while the count runs on: the third name goes to positions 17 to 24,
  // an eleventh nowhere.
  if (n <= 10) lk().set(QUEUE_UNIT_TABLE.part(1 + 8 * static_cast<uint32_t>(n - 1), 8), op1(8));
}

// Copying operand 1 into a blank operand 2 also lets a PT or PM pass the operand test of
// messageForms, if that runs afterwards.
void VKR1E::messageBlockCForm() {
  if (!codeIs("PT", "PM", "PA")) return;
  lk().set(PROGRAM_PREFIX_COPY, op1(5));  // MESSAGE-BLOCK-CODE
  if (op1()[2] == 'C' && isBlank(op2())) lk().set(STATEMENT_OPERAND_2, op1());
}

void VKR1E::messageForms() {
  if ((codeIs("PT", "PM") && !isBlank(op2())) || (code() == "GT" && equalsPadded(op2(), "ASIS")))
    messageLookUp();
}

// Entries of MESSAGE-TABLE: code (2), operand 1 (5), operand 2 (8), flag.
void VKR1E::messageLookUp() {
  auto entry = [](long long n) { return MESSAGE_TABLE.entry(static_cast<uint32_t>(n), kMessageWidth); };
  lk().clear(MESSAGE_RESOLVED_SW);
  lk().setNum(MESSAGE_SCAN_INDEX, 0);
  for (;;) {
    const long long index = lk().num(MESSAGE_SCAN_INDEX) + 1;
    if (index > kMessageEntries) break;
    lk().setNum(MESSAGE_SCAN_INDEX, index);
    // An NSA put is stored with operand 2 equal to operand 1, which is the mark by which a later
    // message put recognises it.
    if (equalsPadded(op2(), "NSA")) lk().set(STATEMENT_OPERAND_2, op1());
    lk().set(MESSAGE_OPERAND_WORK, op2(13));
    const std::string messageCode(lk().text(MESSAGE_OPERAND_WORK).substr(8, 5));
    // After this the operand holds the bare code, so from the second pass on it no longer starts
    // with "MESSAGE" and is matched as an ordinary operand.
    if (!isBlank(messageCode)) lk().set(STATEMENT_OPERAND_2, messageCode);
    const bool message = startsWith(lk().text(MESSAGE_OPERAND_WORK), "MESSAGE");
    const long long count = lk().num(MESSAGE_TABLE_COUNT);
    if (message && isBlank(messageCode)) {
      if (count > 0) {
        lk().set(entry(count).part(16, 1), 'X');
        break;
      }
      // With an empty table there is nothing to flag: the passes run out at the limit and no entry
      // is stored.
      continue;
    }
    if (lk().blank(MESSAGE_RESOLVED_SW) && message && index == 1 && imsProgram() && count > 0) {
      const Field last = entry(count);
      const std::string lastOp1(lk().text(last.part(3, 5)));
      // With last entry "ABCDE" / "ABCDE   " and a blank flag, a put of "MESSAGE Q1234" turns
      // operand 2 into "Q1234   " and sets the flag, so the pair shares one entry.
      const bool nsaPut = lk().text(last.part(8, 8)) == lastOp1 + "   " && lk().ch(last.part(16, 1)) == ' ';
      if (nsaPut) {
        lk().set(last.part(8, 8), messageCode + "   ");
        lk().set(last.part(16, 1), 'X');
        lk().setNum(MESSAGE_SCAN_INDEX, 0);
        break;
      }
      lk().set(MESSAGE_RESOLVED_SW, 'X');
      // Without a waiting NSA put, the message takes the last entry's operand 1, and the search
      // below compares with that.
      lk().set(STATEMENT_OPERAND_1, lastOp1);
    }
    // No entry matched, so index is count + 1 and becomes the new count. A full table ends the
    // loop first, and the statement is not stored.
    if (index > count) {
      lk().clear(MESSAGE_RESOLVED_SW);
      lk().setNum(MESSAGE_TABLE_COUNT, index);
      lk().set(entry(index).part(1, 2), code());
      lk().set(entry(index).part(3, 5), op1(5));
      lk().set(entry(index).part(8, 8), op2(8));
      break;
    }
    const Field e = entry(index);
    // Entries hold only 5 and 8 characters, so a longer operand must not match on its truncated
    // start.
    if (lk().text(e.part(3, 5)) == op1(5) && isBlank(op1().substr(5)) && lk().text(e.part(8, 8)) == op2(8) &&
        isBlank(op2().substr(8))) {
      // Scanning on past the match can end in a second, identical entry, which leaves a fresh last
      // entry for the message that follows.
      if (nextStatementNamesAnotherMessage()) continue;
      break;
    }
  }
  lk().clear(MESSAGE_RESOLVED_SW);
}

// Whether the statement after this one (design records of kind RD passed
// over) is a put of another message of the same code.
bool VKR1E::nextStatementNamesAnotherMessage() {
  // The read moves the JLGAD position, so its record key is kept here and the file is positioned
  // on it again at the end.
  lk().set(LOOKUP_RECORD_KEY_SAVE, lk().text(JLGAD_RECORD_KEY));
  lk().set(JLGAD_KEY, lk().text(JLGAB_RECORD_KEY));
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  lk().set(JLGAD_START_SW, 'N');
  call("VKIO    GJLGAD");
  // The design file is finite, but the pass is bounded all the same.
  for (int guard = 0; lk().blank(JLGAD_FOUND_SW) && lk().text(JLGAD_TEXT).substr(0, 2) == "RD" &&
                      withinBound(guard, 100000, "RECORDS READ", JLGAD_RECORD_KEY);
       ++guard)
    call("VKIO    GJLGAD");
  bool found = false;
  const long long count = lk().num(MESSAGE_TABLE_COUNT);
  if (lk().blank(JLGAD_FOUND_SW) && count > 0) {
    const std::string_view text = lk().text(JLGAD_TEXT);
    const std::string lastOp2(lk().text(MESSAGE_TABLE.entry(static_cast<uint32_t>(count), kMessageWidth).part(8, 8)));
    // Operand 2 starts at offset 32 of the record and its message code at 40. The code is compared
    // with the table's last entry, not with the one that matched.
    found = text.substr(0, 2) == code() && startsWith(text.substr(32, 13), "MESSAGE") &&
            std::string(text.substr(40, 5)) + "   " != lastOp2;
  }
  // The answer is already worked out, because this read can replace the text it was taken from.
  lk().set(JLGAD_KEY, lk().text(LOOKUP_RECORD_KEY_SAVE));
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  lk().set(JLGAD_START_SW, 'N');
  return found;
}

}  // namespace vrx
