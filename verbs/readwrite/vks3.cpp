// VKS3: statement lines, stored blocks and calls it shares among its
// steps, the attribute look-ups, and the main line with the passes over
// the program's file lists. The paragraphs of data files are in
// vks3_files.cpp, of reports in vks3_reports.cpp, of TP message files in
// vks3_messages.cpp.
#include "verbs/readwrite/vks3.h"

#include <algorithm>
#include <initializer_list>

#include "common/design_key.h"

namespace vrx {

using namespace readwrite;

namespace {
// Turns the program's file records into get and put paragraphs, in three passes (A2, B2, C2) ahead
// of the report pass. Text leaves by two routes: statement() hands a line to VKVXY at once, while
// pend() parks it in a table of ten entries until flush() sends it. The order of the text
// therefore hangs on flushing before a direct line: block(), comment(), fileStatement() and
// closeCount() do so themselves, statement(), ended() and putLine() do not. The attribute look-ups
// share one record area, so a found text must be taken before the next look-up.
constexpr uint32_t kQueueEntries = 10;
// A line fills at most 64 of these characters (2 + 30 + 32), and pend() leaves the last two alone.
// Positions count from 1: entry 2 starts at 67.
constexpr uint32_t kQueueEntry = 66;

// Access methods whose files the data-base, table, queue and conversation
// generators write.
constexpr std::string_view kNotHere[] = {
    "DB",    "RECORD", "SORT",   "DBU",  "TABLE",  "LINK",    "QUEUE", "VI",    "VS",    "IS",  "FP",  "RS",
    "RR",    "GI",     "GS",     "IR",   "HV",     "LIST",    "DBL",   "RECA",  "LINKA", "LINKT", "LINK01",
    "SCRATCH", "STORAGE", "LINE", "SCRTCH", "STORE", "TV",    "APPC",  "CPI-C", "NPIPE", "EHLLAPI"};
}  // namespace

// --- statement lines and blocks ---

std::string VKS3::line(std::string_view code, std::string_view op1, std::string_view op2) {
  // Too long operands are cut without notice, at 30 and 32 characters. Operand 1 is padded so that
  // operand 2 starts at position 33 even when operand 1 is empty.
  std::string l = padded(code, 2) + padded(op1.substr(0, std::min<std::size_t>(op1.size(), 30)), 30);
  l += op2.substr(0, std::min<std::size_t>(op2.size(), 32));
  return l;
}

void VKS3::statement(std::string_view code, std::string_view op1, std::string_view op2) {
  lk().set(STATEMENT_LINE, line(code, op1, op2));
  call("VKVXY         ");
}

void VKS3::ended(std::string_view code, std::string_view op1, std::string_view op2) {
  // Set ahead of the line it is meant for. Lines still pending must be flushed before this call,
  // or they would come out after the full stop.
  lk().set(SENTENCE_END, '.');
  statement(code, op1, op2);
  statement("ES");
}

void VKS3::pend(std::string_view code, std::string_view op1, std::string_view op2) {
  for (uint32_t n = 1; n <= kQueueEntries; ++n) {
    const Field entry = STATEMENT_QUEUE.part((n - 1) * kQueueEntry + 1, kQueueEntry);
    if (!lk().blank(entry)) continue;
    lk().set(entry.part(1, 64), line(code, op1, op2));
    return;
  }
  // A full table is written out first: no line is lost.
  flush();
  // The table has just been cleared, so the second try takes entry 1 and the call nests one level
  // only.
  pend(code, op1, op2);
}

std::string VKS3::filled(std::string_view templ, std::string_view slot) {
  lk().set(TEMPLATE_LINE, templ);
  lk().set(OPERAND_SLOT_1, slot);
  call("VKRK5         ");
  // Emptied again so that a later template line does not find this prefix in the slot.
  lk().clear(OPERAND_SLOT_1);
  std::string text(lk().text(TEMPLATE_LINE).substr(0, 64));
  return text;
}

void VKS3::statementFilled(std::string_view templ, std::string_view slot, std::string_view op2) {
  const std::string t = filled(templ, slot);
  // The filled text is cut by position: 1-2 code, 3-32 operand 1, the rest operand 2 unless one is
  // given. "SE##### (KIND)" with operand 2 "17" gives code SE, the filled "##### (KIND)" and 17 at
  // position 33.
  statement(t.substr(0, 2), t.substr(2, 30), op2.empty() ? std::string_view(t).substr(32) : op2);
}

void VKS3::pendFilled(std::string_view templ, std::string_view slot, std::string_view op2) {
  const std::string t = filled(templ, slot);
  pend(t.substr(0, 2), t.substr(2, 30), op2.empty() ? std::string_view(t).substr(32) : op2);
}

void VKS3::flush() {
  if (!lk().blank(QUEUE_COMMENT_SW)) {
    call("VKT1A         ");
    lk().clear(QUEUE_COMMENT_SW);
  }
  for (uint32_t n = 1; n <= kQueueEntries; ++n) {
    const Field entry = STATEMENT_QUEUE.part((n - 1) * kQueueEntry + 1, kQueueEntry);
    // pend() fills from the front, so the first blank entry marks the end of the lines.
    if (lk().blank(entry)) break;
    lk().move(STATEMENT_LINE, entry.part(1, 64));
    call("VKVXY         ");
  }
  lk().clear(STATEMENT_QUEUE);
}

void VKS3::block(std::string_view code) {
  flush();
  lk().set(MEMBER_NAME, code);  // TEXT-BLOCK-CODE
  call("VKX7          ");
}

void VKS3::comment(std::string_view code) {
  flush();
  lk().set(MEMBER_NAME, code);
  call("VKX8          ");
}

void VKS3::putLine(std::string_view text) {
  lk().clear(OPERAND_SLOT_1);
  lk().set(TEMPLATE_LINE, text);
  call("VKIO    PJLGAZ");
}

void VKS3::fileStatement(std::string_view program, std::string_view op1, std::string_view op2) {
  flush();
  lk().set(BASE_NAME_BLOCK, op1);  // PREPARED-OPERAND-1
  lk().set(OPERAND_2, op2);        // PREPARED-OPERAND-2
  // Programs are called by a name of 14 characters, so the short name is padded to the width of
  // the literals used elsewhere.
  call(padded(program, 14));
}

void VKS3::closeCount(std::string_view prefix) {
  flush();
  lk().set(PROGRAM_PREFIX_COPY, prefix);
  call("VKU2          ");
}

void VKS3::registerParagraph(std::string_view parent, std::string_view templ, std::string_view slot) {
  lk().set(PARA_PARENT, parent);
  lk().set(PARA_SUFFIX, "010");
  lk().set(TEMPLATE_LINE, templ);
  lk().set(OPERAND_SLOT_1, slot);
  call("VKRSX         ");
  lk().clear(OPERAND_SLOT_1);
}

// --- design records ---

bool VKS3::attribute(char kind, std::string_view code, std::string_view type) {
  setDesignKey(lk(), JLGAD_KEY, kind, code, type, 0);
  lk().set(ATTRIBUTE_CODE, type);  // LOOKUP-TYPE
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    G9X   ");
  // With the start switch back at N a following read goes on from this record, which recordMoves()
  // relies on. The record stays in JLGAD_TEXT for attributeText(); a blank found switch means it
  // was found.
  lk().set(JLGAD_START_SW, 'N');
  return lk().blank(JLGAD_FOUND_SW);
}

bool VKS3::fileAttribute(std::string_view type) {
  return attribute(lk().ch(ACCESS_TYPE_LETTER), lk().text(XNAME_PREFIX), type);  // FILE-DESIGN-CODE
}

std::string VKS3::attributeText(std::size_t from, std::size_t width) const {
  return std::string(lk().text(JLGAD_TEXT).substr(from - 1, width));
}

bool VKS3::accessIs(std::string_view method) const { return lk().is(ACCESS_KIND, method); }
bool VKS3::organisationIs(std::string_view word) const { return lk().is(FILE_TP_WORD, word); }
bool VKS3::siteIs(std::string_view site) const { return lk().is(SITE_OPTION, site); }

// --- main line ---

void VKS3::run() {
  returnCode_ = 0;
  call("VKT1C         ");
  lk().set(CONTENTS_KEYWORD, "I/O");
  lk().set(CONTENTS_TITLE, "READ/WRITE");
  lk().set(CONTENTS_LEVEL, '2');
  lk().set(TEMPLATE_LINE, "R E A D / W R I T E");
  call("VKTA          ");

  for (std::string_view type : {"A2", "B2", "C2"}) filePass(type);
  reportPass();
}

void VKS3::filePass(std::string_view type) {
  type_ = std::string(type);
  setDesignKey(lk(), JLGAB_KEY, 'M', lk().text(GEN_PROGRAM_NAME), type, 0);
  lk().set(JLGAB_START_SW, '1');
  for (;;) {
    call("VKIO    GJLGAB");
    lk().set(JLGAB_START_SW, 'N');
    if (!lk().blank(JLGAB_FOUND_SW)) break;  // JLJAB-END-SWITCH
    // The read runs on past the last record of this type into the next kind, so a changed kind
    // ends the pass just as the end switch does.
    if (lk().text(keyKind(JLGAB_RECORD_KEY)) != type) break;
    file(type);
  }
}

void VKS3::file(std::string_view type) {
  if (lk().text(JLGAB_TEXT)[0] == ' ') return;
  // Index 57 is position 58 of the record text.
  external_ = lk().text(JLGAB_TEXT)[57] == 'Y';
  lk().set(MESSAGE_LENGTH_REQUEST_SW, 'X');
  call("VKRGX         ");
  lk().clear(MESSAGE_LENGTH_REQUEST_SW);
  if (lk().ch(JLGAB_RECORD_KEY) == 'G') {  // a screen: its C prefix names the work areas
    lk().move(GNAME_PREFIX, CNAME_PREFIX);
    lk().move(JNAME_PREFIX, CNAME_PREFIX);
  }

  const char queueOption = lk().ch(OPTION_I_SW);
  // QUEUE is also in kNotHere, so this block is all that file() writes for a queue file; no
  // paragraph follows.
  if (accessIs("QUEUE") && !lk().is(TP_MONITOR_OPTION, "IDMS. ") && queueOption != 'X' && queueOption != 'Y') {
    block("XP950   ");
    translate();
  }

  const bool elsewhere = std::any_of(std::begin(kNotHere), std::end(kNotHere),
                                     [this](std::string_view m) { return accessIs(m); });
  if (!elsewhere) {
    // Taken after the screen case above, so for a screen the kept prefix is its C prefix.
    lk().move(kKeptGPrefix, GNAME_PREFIX);
    // A2 gets the get side, B2 the put side, C2 both with the get side first. Under SCRATCHPAD
    // with CICS an A2 or C2 file gets neither, while a B2 file keeps its put side.
    bool putSide = type == "B2" || type == "C2";
    if (type == "A2" || type == "C2") {
      if (lk().is(PROGRAM_STYLE, "SCRATCHPAD") && organisationIs("CICS")) {
        putSide = false;
      } else if (!organisationIs("IMS") || imsGetSide()) {
        getParagraph(type);
      }
    }
    if (putSide) putParagraph(type);
  }
  // Cleared after each file handled, so that a send option does not carry over to the next one.
  lk().clear(kSavedSendOption);
}

// The file's entry of the message table: found with its mark, the get side
// is written; found without, none; not found, it is written with entry 1.
bool VKS3::imsGetSide() {
  bool found = false;
  // Padded because the comparison below is with the full eight characters of the entry.
  const std::string code = padded(lk().text(XNAME_PREFIX), 8);
  messageEntry_ = 1;
  for (uint32_t n = 1; n <= kMessageEntries; ++n) {
    const Field entry = SCREEN_OBJECT_ENTRY.entry(n, kMessageEntryWidth);
    if (lk().text(entry.part(1, 8)) == code) {
      found = true;
      messageEntry_ = n;
      break;
    }
  }
  // The mark is looked at only for a file that has an entry; entry 1, the fallback, is not tested.
  return !found || lk().ch(SCREEN_OBJECT_ENTRY.entry(messageEntry_, kMessageEntryWidth).part(46, 1)) == 'X';
}

}  // namespace vrx

namespace vrx {
VRX_PROGRAM(VKS3, VKS3);
}  // namespace vrx
