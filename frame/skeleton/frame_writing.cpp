// The frame driver's ways of writing that its sections share: statement
// requests and the statement queue, stored blocks, comment lines, 01 levels
// and COPY records, literal lines at a margin, and the reads of the
// program's design records.
#include "common/design_key.h"
#include "frame/skeleton/vkrcx.h"

namespace vrx {

namespace {
// Two characters of code, 30 of operand 1 and the remaining 34 for operand 2.
constexpr uint32_t kQueueEntryWidth = 66;
constexpr uint32_t kOperandWidth = 30;

std::string statementText(std::string_view code, std::string_view op1, std::string_view op2) {
  return padded(code, 2) + padded(op1, kOperandWidth) + std::string(op2);
}
}  // namespace

// Operand 1 is padded so that operand 2 starts at position 33 of the line.
void VKRCX::statement(std::string_view code, std::string_view op1, std::string_view op2) {
  lk().set(STATEMENT_LINE, statementText(code, op1, op2));
  call("VKVXY");
}

// Only fills the slot; the caller flushes the queue afterwards. n counts from 1, so slot 2 starts
// at position 67.
void VKRCX::queue(uint32_t n, std::string_view code, std::string_view op1, std::string_view op2) {
  lk().set(STATEMENT_QUEUE.part((n - 1) * kQueueEntryWidth + 1, kQueueEntryWidth),
           statementText(code, op1, op2));
}

void VKRCX::sentence(std::string_view code, std::string_view op1) {
  lk().set(STATEMENT_LINE, statementText(code, op1, {}));
  endSentence();
}

// VKRK5 works on TEMPLATE_LINE in place, so the result is read back from there and cut to the
// statement line's length.
void VKRCX::prefixedSourceLine(std::string_view templ) {
  lk().set(TEMPLATE_LINE, templ);
  lk().move(OPERAND_SLOT_1, WNAME_PREFIX);
  call("VKRK5");
  lk().set(STATEMENT_LINE, lk().text(TEMPLATE_LINE).substr(0, STATEMENT_LINE.len));
  call("VKVXY");
}

void VKRCX::procedureBlock(std::string_view code) {
  lk().set(MEMBER_NAME, code);  // BLOCK-CODE
  call("VKX7");
}

void VKRCX::commentBlock(std::string_view code) {
  lk().set(MEMBER_NAME, code);
  call("VKX8");
}

void VKRCX::commentLines(char style, std::string_view first, std::string_view second) {
  lk().set(COMMENT_LINE.entry(1, 62), first);
  if (!second.empty()) lk().set(COMMENT_LINE.entry(2, 62), second);
  lk().set(COMMENT_STYLE, style);
  call("VKT1A");
}

void VKRCX::recordLevel(std::string_view name) {
  lk().set(BASE_NAME_BLOCK, name);  // RECORD-NAME
  call("VKT4A");
}

void VKRCX::copyRecord(std::string_view item, std::string_view member) {
  lk().set(INCLUDE_OWNER_NAME, item);  // COPY-ITEM-NAME
  lk().set(COPY_MEMBER_NAME, member);
  call("VKT4B");
  // Set after VKT4B, so that the write sees '1' whatever that call left.
  lk().set(LINE_AREA_CODE, '1');
  call("VKIO    PJLGAZ");
}

void VKRCX::putAt(char margin, std::string_view text, std::string_view operand) {
  lk().set(LINE_AREA_CODE, margin);
  if (operand.empty())
    put(text);
  else
    put(text, operand);
}

// Start switch '1' makes this a read by key; 'N' then lets readNextRecord() go on from it. A blank
// JLGAD_FOUND_SW means a record was found.
bool VKRCX::readProgramRecords(std::string_view kind) {
  setDesignKey(lk(), JLGAD_KEY, 'M', lk().text(GEN_PROGRAM_NAME), kind, 0);
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  lk().set(JLGAD_START_SW, 'N');
  return lk().blank(JLGAD_FOUND_SW);
}

bool VKRCX::readNextRecord() {
  lk().set(JLGAD_START_SW, 'N');
  call("VKIO    GJLGAD");
  return lk().blank(JLGAD_FOUND_SW);
}

// Restores the position after other reads have moved JLGAD_KEY. It returns no result, so a caller
// that needs one must test JLGAD_FOUND_SW.
void VKRCX::readAgain(const Field& savedKey) {
  lk().move(JLGAD_KEY, savedKey);
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  lk().set(JLGAD_START_SW, 'N');
}

}  // namespace vrx
