// Request steps shared by the report generators.
#include "screens/reports/report_program.h"

namespace vrx::reports {

namespace {
// Each queue entry is 66 characters wide although a request fills only 64, so entry n starts at (n
// - 1) * 66 + 1; entry 3 starts at 133.
constexpr uint32_t kPendingEntry = 66;
constexpr uint32_t kPendingEntries = 10;
const Field kSecondPart = STATEMENT_LINE.part(33, 32);
}  // namespace

void ReportProgram::request(std::string_view literal, std::string_view second) {
  lk().set(STATEMENT_LINE, literal.substr(0, 64));
  // The second operand overwrites positions 33-64, so a literal used with one must keep its own
  // text within 32 characters.
  if (!second.empty()) lk().set(kSecondPart, second.substr(0, 32));
  call("VKVXY         ");
}

void ReportProgram::requestEnded(std::string_view literal, std::string_view second) {
  lk().set(STATEMENT_LINE, literal.substr(0, 64));
  if (!second.empty()) lk().set(kSecondPart, second.substr(0, 32));
  endSentence();
}

void ReportProgram::endSentence() {
  lk().set(SENTENCE_END, '.');
  call("VKVXY         ");
  clearSlots();  // the "ES" is a literal request
  lk().set(STATEMENT_LINE, "ES");
  call("VKVXY         ");
  // Left set, the period would also end the next plain request, because request() does not touch
  // this field.
  lk().clear(SENTENCE_END);  // the requests that follow go on in a new sentence
}

void ReportProgram::templateRequest(std::string_view templ, std::string_view slot1, std::string_view second) {
  std::string line(templ.substr(0, 64));
  if (!second.empty()) {
    // Padding or cutting the first part to exactly 32 characters puts the second operand at
    // position 33, where request() also puts it.
    line.resize(32, ' ');
    line += std::string(second.substr(0, 32));
  }
  lk().set(TEMPLATE_LINE, line);
  lk().set(OPERAND_SLOT_1, slot1);
  call("VKVXY         ");
  clearSlots();
}

void ReportProgram::pend(std::string_view literal, std::string_view second) {
  for (uint32_t n = 1; n <= kPendingEntries; ++n) {
    const Field entry = STATEMENT_QUEUE.part((n - 1) * kPendingEntry + 1, kPendingEntry);
    // The first blank entry is taken, so the queue has no gaps and flush() may stop at the first
    // blank one.
    if (!lk().blank(entry)) continue;
    lk().set(entry.part(1, 64), literal.substr(0, 64));
    if (!second.empty()) lk().set(entry.part(33, 32), second.substr(0, 32));
    return;
  }
  // A full table is written out first: no request is lost.
  flush();
  // The retry ends at once, because flush() has blanked the table and entry 1 is free.
  pend(literal, second);
}

void ReportProgram::flush() {
  if (!lk().blank(QUEUE_COMMENT_SW)) {
    call("VKT1A         ");
    lk().clear(QUEUE_COMMENT_SW);
  }
  for (uint32_t n = 1; n <= kPendingEntries; ++n) {
    // The index is set before the entry is tested, so after a partly filled queue it points at the
    // first blank entry.
    lk().setNum(QUEUE_INDEX, n);
    const Field entry = STATEMENT_QUEUE.part((n - 1) * kPendingEntry + 1, kPendingEntry);
    if (lk().blank(entry)) break;
    lk().move(STATEMENT_LINE, entry.part(1, 64));
    call("VKVXY         ");
  }
  lk().clear(STATEMENT_QUEUE);
}

void ReportProgram::block(std::string_view code) {
  lk().set(GEN_REQUEST_CODE, code);
  call("VKX7          ");
}

std::string ReportProgram::filled(std::string_view templ, std::string_view slot1, std::string_view slot2) {
  lk().set(TEMPLATE_LINE, templ);
  lk().set(OPERAND_SLOT_1, slot1);
  lk().set(OPERAND_SLOT_2, slot2);
  call(slot2.empty() ? "VKRK5         " : "VKRK5A        ");
  clearSlots();
  return trimmed(lk().text(TEMPLATE_LINE));
}

std::string ReportProgram::suffixed(std::string_view name, std::string_view suffix) {
  std::string work(trimmed(name).substr(0, 30));
  // The name always occupies 30 characters, which puts the suffix at position 31 whatever the
  // name's length.
  work.resize(30, ' ');
  work += std::string(suffix.substr(0, 10));
  lk().set(TEXT_WORK, work);
  call("VKRKX         ");
  return trimmed(lk().text(TEXT_WORK).substr(0, 30));
}

void ReportProgram::clearSlots() {
  lk().clear(OPERAND_SLOT_1);
  lk().clear(OPERAND_SLOT_2);
  lk().clear(OPERAND_SLOT_3);
}

}  // namespace vrx::reports
