// IDMS-DC statements that are no data-base requests, written the same way
// by the statement generator and the statement translator: the queue
// statements, the get, put and free of scratch areas, storage areas and
// the terminal line, the task end and the map request. Their lines are
// built whole and put with empty operand slots, so nothing in an operand
// is taken for a placeholder.
#include "translate/shared/idms_dc_statements.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/records.h"
#include "translate/shared/continuation_lines.h"
#include "translate/generator_support.h"
#include "translate/shared/layout_statements.h"
#include "translate/shared/statement_lines.h"

namespace vrx::shared {

namespace {

std::string trimmed(std::string_view text) { return std::string(trimRight(text)); }

// A code's J form ("ABS01" -> "ABJ01"), the whole operand.
std::string jForm(std::string_view operand) {
  std::string name = trimmed(operand);
  if (name.size() >= 3) name[2] = 'J';
  return name;
}

std::string commasOff(std::string text) {
  std::replace(text.begin(), text.end(), ',', ' ');
  return text;
}

std::string firstPeriodOff(std::string text) {
  const std::size_t at = text.find('.');
  if (at != std::string::npos) text[at] = ' ';
  return text;
}

bool sentenceEnds(const GenLinkage& r) { return r.is(SENTENCE_END, "."); }

// Inside a sentence a line loses its first period.
std::string byEnd(const GenLinkage& r, std::string text) {
  return sentenceEnds(r) ? text : firstPeriodOff(std::move(text));
}

void putLine(StatementHost& host, std::string_view text) {
  const GenLinkage& r = host.records();
  clearOperandSlots(r);
  r.set(TEMPLATE_LINE, text);
  host.callByName("VKIO    PJLGAZ");
}

// ENQUEUE: the resource of the design's Q6 record, else the code's queue
// name (`j`); the length field is named by the code's five-character J
// form (`prefix`).
void enqueue(StatementHost& host, EnqueueWords choice, const std::string& j, const std::string& prefix) {
  const GenLinkage& r = host.records();
  const std::string op2 = trimmed(r.text(STATEMENT_OPERAND_2));
  std::vector<std::string> words;
  for (std::size_t at = 0; at < op2.size();) {
    const std::size_t end = std::min(op2.find(' ', at), op2.size());
    if (end > at) words.push_back(op2.substr(at, end - at));
    at = end + 1;
  }
  const std::string wait = words.empty() ? "" : words.front();
  const std::string further = words.size() < 2 ? "" : choice == EnqueueWords::Second ? words[1] : words.back();
  const std::string savedRecordKey(r.text(JLGAD_RECORD_KEY)), savedSearchKey(r.text(JLGAD_KEY));
  GeneratorSupport support(host);
  const std::string resource = support.lookUpCode('K', r.text(STATEMENT_OPERAND_1), "Q6")
                                   ? trimmed(r.text(JLGAD_TEXT).substr(0, 66))
                                   : j + "-QID";
  putReaderBack(host, true, savedRecordKey, savedSearchKey, 'N');
  const bool exclusive = wait == "EXCLUSIVE" || further == "EXCLUSIVE";
  const std::string head = wait == "WAIT" ? "ENQUEUE WAIT NAME " : "ENQUEUE NAME ";
  putLine(host, byEnd(r, head + resource + " LENGTH " + prefix + "-LENGTH " + (exclusive ? "EXCLUSIVE." : ". ")));
}

// DELETE SCRATCH: a second operand goes on one level deeper and takes the
// sentence's period after its last word (a clause of several words keeps
// them apart).
void deleteScratch(StatementHost& host, const std::string& j, const std::string& op2) {
  const GenLinkage& r = host.records();
  const std::string line = "DELETE SCRATCH AREA ID " + j + "-SCRID.";
  putLine(host, sentenceEnds(r) && op2.empty() ? line : firstPeriodOff(line));
  if (op2.empty()) return;
  shiftIndent(r, +1);
  putLine(host, sentenceEnds(r) ? op2 + "." : op2);
  shiftIndent(r, -1);
}

// The last line of GET STORAGE and WRITE LINE TO TERMINAL: with a
// continuation line it goes without its period and the continuation's
// second operand follows after `word`.
void lastLineOrContinuation(StatementHost& host, const std::string& line, std::string_view word) {
  const GenLinkage& r = host.records();
  ContinuationLines lines(host);
  if (!lines.follows()) {
    putLine(host, byEnd(r, line));
    return;
  }
  putLine(host, firstPeriodOff(line));
  lines.read();
  putLine(host, byEnd(r, std::string(word) + " " + trimmed(r.text(STATEMENT_OPERAND_2)) + "."));
}

}  // namespace

void idmsDcQueue(StatementHost& host, EnqueueWords words) {
  const GenLinkage& r = host.records();
  const std::string code(r.text(STATEMENT_CODE));
  const std::string op1 = trimmed(r.text(STATEMENT_OPERAND_1));
  const std::string op2 = trimmed(r.text(STATEMENT_OPERAND_2));
  const std::string j = jForm(op1);
  const std::string prefix = j.substr(0, std::min<std::size_t>(5, j.size()));
  if (code == "RQ" || code == "WQ") r.set(JNAME_PREFIX, prefix);
  if (code == "DQ") {
    putLine(host, byEnd(r, "DELETE QUEUE ID " + j + "-QID" + (op2.empty() ? "" : " " + op2) + "."));
  } else if (code == "RQ") {
    putLine(host, "GET QUEUE ID " + j + "-QID " + commasOff(op2));
    shiftIndent(r, +1);
    putLine(host, "INTO " + op1 + " TO " + op1 + "-END");
    putLine(host, byEnd(r, "RETURN LENGTH INTO " + prefix + "-LENGTH."));
    shiftIndent(r, -1);
  } else if (code == "WQ") {
    putLine(host, "PUT QUEUE ID " + j + "-QID " + op2);
    shiftIndent(r, +1);
    putLine(host, byEnd(r, "FROM " + op1 + " TO " + op1 + "-END."));
    shiftIndent(r, -1);
  } else if (code == "SQ") {
    enqueue(host, words, j, prefix);
    r.set(JNAME_PREFIX, prefix);
  }
}

bool idmsDcGetPutFree(StatementHost& host) {
  const GenLinkage& r = host.records();
  const std::string code(r.text(STATEMENT_CODE));
  const std::string op1 = trimmed(r.text(STATEMENT_OPERAND_1));
  const std::string op2 = trimmed(r.text(STATEMENT_OPERAND_2));
  const std::string j = jForm(op1);
  const std::string savedRecordKey(r.text(JLGAD_RECORD_KEY)), savedSearchKey(r.text(JLGAD_KEY));
  GeneratorSupport support(host);
  const bool found = support.lookUpCode('K', r.text(STATEMENT_OPERAND_1), "P1");
  const std::string kind = found ? trimmed(r.text(JLGAD_TEXT).substr(0, 64)) : "";
  putReaderBack(host, true, savedRecordKey, savedSearchKey, 'N');
  const bool scratch = kind == "SCRATCH" || kind == "SCRTCH";
  // Designs name a storage area STORAGE, STOR or STORE.
  const bool storage = kind == "STORAGE" || kind == "STOR" || kind == "STORE";
  const bool line = kind == "LINE";
  if (!scratch && !storage && !line) return false;
  if (code == "GT" && (scratch || line)) {
    // A scratch area and the terminal line are read alike.
    putLine(host, scratch ? "GET SCRATCH AREA ID " + j + "-SCRID" : std::string("READ LINE FROM TERMINAL"));
    shiftIndent(r, +1);
    if (!op2.empty()) putLine(host, commasOff(op2));
    putLine(host, "INTO " + op1 + " TO " + op1 + "-END");
    putLine(host, byEnd(r, "RETURN LENGTH INTO " + j + "-LENGTH."));
    shiftIndent(r, -1);
  } else if (code == "PT" && scratch) {
    putLine(host, "PUT SCRATCH AREA ID " + j + "-SCRID");
    shiftIndent(r, +1);
    putLine(host, byEnd(r, "FROM " + op1 + " TO " + op1 + "-END."));
    shiftIndent(r, -1);
  } else if (code == "FR" && scratch) {
    deleteScratch(host, j, op2);
  } else if (code == "GT" && storage) {
    putLine(host, "GET STORAGE FOR " + op1 + " TO " + op1 + "-END");
    shiftIndent(r, +1);
    if (!op2.empty()) putLine(host, commasOff(op2));
    lastLineOrContinuation(host, "STGID " + j + "-STGID.", "VALUE IS");
    shiftIndent(r, -1);
  } else if (code == "FR" && storage) {
    putLine(host, byEnd(r, "FREE STORAGE STGID " + j + "-STGID."));
  } else if (code == "PT" && line) {
    putLine(host, "WRITE LINE TO TERMINAL");
    shiftIndent(r, +1);
    if (!op2.empty()) putLine(host, commasOff(op2));
    lastLineOrContinuation(host, "FROM " + op1 + " TO " + op1 + "-END.", "HEADER");
    shiftIndent(r, -1);
  }
  // PUT of a storage area and FREE of the line have no statement.
  return true;
}

namespace {

void idmsDcTaskEnd(StatementHost& host) {
  const GenLinkage& r = host.records();
  const std::string op1 = trimmed(r.text(STATEMENT_OPERAND_1));
  const std::string op2 = trimmed(r.text(STATEMENT_OPERAND_2));
  if (op1 == "DC") {
    putLine(host, byEnd(r, "DC RETURN."));
    return;
  }
  const std::string_view code = r.text(STATEMENT_OPERAND_1);
  const bool program = code[0] != ' ' && code[2] == 'X' && code[5] == ' ';  // a design code of a program
  if (!program) {
    const std::string task = op1 == "MYSELF" ? trimmed(r.text(UPGM_VALUE)) : op1;  // alias OWN-TASK-CODE
    putLine(host, byEnd(r, "DC RETURN NEXT TASK CODE " + task + "."));
    return;
  }
  // A program: its name in quotation marks, the USING list one name a
  // line after it.
  const std::string transfer = "TRANSFER CONTROL TO !" + op1 + "!" + (op2.empty() ? "" : " " + op2) + ".";
  ContinuationLines lines(host);
  if (!lines.follows()) {
    putLine(host, byEnd(r, transfer));
    return;
  }
  putLine(host, firstPeriodOff(transfer));
  putLine(host, "  USING");
  shiftIndent(r, +1);
  // Bounded by the lines of the statement's file.
  for (long n = 0; n < 100000; ++n) {
    lines.read();
    const std::string first = trimmed(r.text(STATEMENT_OPERAND_1));
    const std::string second = trimmed(r.text(STATEMENT_OPERAND_2));
    const std::string name = first + (second.empty() ? "" : " " + second) + ".";
    if (lines.follows()) {
      putLine(host, firstPeriodOff(name));
      continue;
    }
    putLine(host, byEnd(r, name));
    break;
  }
  shiftIndent(r, -1);
}

void idmsDcMapRequest(StatementHost& host) {
  const GenLinkage& r = host.records();
  const std::string op1 = trimmed(r.text(STATEMENT_OPERAND_1));
  const std::string op2 = trimmed(r.text(STATEMENT_OPERAND_2));
  putLine(host, op1 + " MAP " + op2);
  ContinuationLines lines(host);
  bool more = lines.follows();
  // Bounded by the lines of the statement's file.
  for (long n = 0; more && n < 100000; ++n) {
    std::string line = lines.read();
    const std::size_t first = line.find_first_not_of(' ');
    if (first != std::string::npos && line.compare(first, 3, "IF ") == 0) {
      r.setNum(IF_COUNT, (r.num(IF_COUNT) + 1) % 1000);  // alias IF-STATEMENT-COUNT
      r.setNum(CONDITION_DEPTH, (r.num(CONDITION_DEPTH) + 1) % 100);     // alias IF-DEPTH
      r.setNum(CONDITION_DEPTH_2, (r.num(CONDITION_DEPTH_2) + 1) % 100);  // alias LOOP-DEPTH
      r.clear(SENTENCE_END);
      if (!r.is(LINE_AREA_CODE, "7")) shiftIndent(r, +1);
    }
    more = lines.follows();
    if (!more && sentenceEnds(r)) {
      // The period after the last word; a blank last line gets it alone.
      const std::size_t last = line.find_last_not_of(' ');
      line = last == std::string::npos ? "." : line.substr(0, last + 1) + ".";
    }
    putLine(host, line);
  }
}

}  // namespace

void idmsDcTaskOrMap(StatementHost& host) {
  if (host.records().is(STATEMENT_CODE, "SI"))
    idmsDcMapRequest(host);
  else
    idmsDcTaskEnd(host);
}

}  // namespace vrx::shared
