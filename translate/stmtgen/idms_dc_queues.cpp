// IDMS-DC queue statements (DQ, RQ, WQ, SQ) and the scratch and storage
// forms of GT, PT and FR: the kind of the object GT, PT or FR names is
// looked up in the design; other objects go on to the message and access
// statements.
#include <algorithm>
#include <string>
#include <vector>

#include "common/records.h"
#include "translate/shared_statements.h"
#include "translate/statement_generator.h"

namespace vrx {

namespace {

std::string trimmed(std::string_view text) { return std::string(trimRight(text)); }

// The code's J form ("ABS01" -> "ABJ01"), the whole operand.
std::string jForm(std::string_view operand) {
  std::string name = trimmed(operand);
  if (name.size() >= 3) name[2] = 'J';
  return name;
}

std::string commasOff(std::string text) {
  for (char& c : text)
    if (c == ',') c = ' ';
  return text;
}

}  // namespace

// The line `text` put with its period only at a sentence end.
void StatementGenerator::putEnding(std::string text) {
  if (!lk().is(SENTENCE_END, ".")) {
    const std::size_t at = text.find('.');
    if (at != std::string::npos) text[at] = ' ';
  }
  put(text);
}

bool StatementGenerator::readFirstDesignLine(char kind, std::string_view code, std::string_view type) {
  const GenLinkage& r = lk();
  r.set(JLGAD_KEY.part(1, 1), kind);
  r.set(JLGAD_KEY.part(2, 8), code.substr(0, std::min<std::size_t>(8, code.size())));
  r.set(JLGAD_KEY.part(10, 2), type);
  putPacked(r.bytes(JLGAD_KEY.part(12, 3)), 0);
  r.set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  return r.blank(JLGAD_FOUND_SW);
}

void StatementGenerator::restoreDesignPosition(const std::string& recordKey, const std::string& searchKey) {
  const GenLinkage& r = lk();
  r.set(JLGAD_KEY, recordKey);
  r.set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  r.set(JLGAD_START_SW, 'N');
  r.set(JLGAD_KEY, searchKey);
}

void StatementGenerator::idmsDcQueue() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  const std::string op1 = trimmed(r.text(STATEMENT_OPERAND_1));
  const std::string op2 = trimmed(r.text(STATEMENT_OPERAND_2));
  const std::string j = jForm(op1);
  r.clear(OPERAND_SLOT_1);
  r.clear(OPERAND_SLOT_2);
  r.clear(OPERAND_SLOT_3);
  if (code == "DQ") {
    putEnding("DELETE QUEUE ID " + j + "-QID" + (op2.empty() ? "" : " " + op2) + ".");
  } else if (code == "RQ") {
    put("GET QUEUE ID " + j + "-QID " + commasOff(op2));
    shiftIndent(1);
    put("INTO " + op1 + " TO " + op1 + "-END");
    putEnding("RETURN LENGTH INTO " + j + "-LENGTH.");
    shiftIndent(-1);
  } else if (code == "WQ") {
    put("PUT QUEUE ID " + j + "-QID " + op2);
    shiftIndent(1);
    putEnding("FROM " + op1 + " TO " + op1 + "-END.");
    shiftIndent(-1);
  } else if (code == "SQ") {
    enqueueStatement(op2, j);
  }
}

// SQ: the resource of the design's Q6 record, else the code's queue name;
// WAIT and EXCLUSIVE among the words of operand 2.
void StatementGenerator::enqueueStatement(const std::string& op2, const std::string& j) {
  const GenLinkage& r = lk();
  std::vector<std::string> words;
  for (std::size_t at = 0; at < op2.size();) {
    const std::size_t end = std::min(op2.find(' ', at), op2.size());
    if (end > at) words.push_back(op2.substr(at, end - at));
    at = end + 1;
  }
  const std::string slot2 = words.empty() ? "" : words.front();
  const std::string slot3 = words.size() > 1 ? words.back() : "";
  const std::string savedRecordKey(r.text(JLGAD_RECORD_KEY));
  const std::string savedSearchKey(r.text(JLGAD_KEY));
  const std::string resource =
      readFirstDesignLine('K', r.text(STATEMENT_OPERAND_1), "Q6") ? trimmed(r.text(JLGAD_TEXT).substr(0, 66)) : j + "-QID";
  restoreDesignPosition(savedRecordKey, savedSearchKey);
  r.set(JNAME_PREFIX, j.substr(0, std::min<std::size_t>(5, j.size())));
  const bool exclusive = slot2 == "EXCLUSIVE" || slot3 == "EXCLUSIVE";
  const std::string head = slot2 == "WAIT" ? "ENQUEUE WAIT NAME " : "ENQUEUE NAME ";
  putEnding(head + resource + " LENGTH " + j + "-LENGTH " + (exclusive ? "EXCLUSIVE." : ". "));
}

// GT, PT, FR: the object's kind from its P1 design record.
void StatementGenerator::idmsDcGetPut() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  const std::string op1 = trimmed(r.text(STATEMENT_OPERAND_1));
  const std::string op2 = trimmed(r.text(STATEMENT_OPERAND_2));
  const std::string j = jForm(op1);
  const std::string savedRecordKey(r.text(JLGAD_RECORD_KEY));
  const std::string savedSearchKey(r.text(JLGAD_KEY));
  const bool found = support_.lookUpCode('K', r.text(STATEMENT_OPERAND_1), "P1");
  const std::string kind = found ? trimmed(r.text(JLGAD_TEXT).substr(0, 64)) : "";
  restoreDesignPosition(savedRecordKey, savedSearchKey);
  const bool scratch = kind == "SCRATCH" || kind == "SCRTCH";
  const bool storage = kind == "STORAGE" || kind == "STOR";
  const bool line = kind == "LINE";
  idmsDcDone_ = scratch || storage || line;
  if (!idmsDcDone_) return;
  r.clear(OPERAND_SLOT_1);
  r.clear(OPERAND_SLOT_2);
  r.clear(OPERAND_SLOT_3);
  if (line || code == "FR") {
    // The terminal-line forms and the release forms have no lines here
    // yet: said in the program.
    if (!(line && code == "FR") && !(storage && code == "PT")) services_.statementNotGenerated();
    return;
  }
  if (code == "GT" && scratch) {
    put("GET SCRATCH AREA ID " + j + "-SCRID");
    shiftIndent(1);
    if (!op2.empty()) put(commasOff(op2));
    put("INTO " + op1 + " TO " + op1 + "-END");
    putEnding("RETURN LENGTH INTO " + j + "-LENGTH.");
    shiftIndent(-1);
  } else if (code == "PT" && scratch) {
    put("PUT SCRATCH AREA ID " + j + "-SCRID");
    shiftIndent(1);
    putEnding("FROM " + op1 + " TO " + op1 + "-END.");
    shiftIndent(-1);
  } else if (code == "GT" && storage) {
    put("GET STORAGE FOR " + op1 + " TO " + op1 + "-END");
    shiftIndent(1);
    if (!op2.empty()) put(commasOff(op2));
    const std::string stgid = "STGID " + j + "-STGID.";
    if (!support_.continuationFollows()) {
      putEnding(stgid);
    } else {
      put(stgid.substr(0, stgid.size() - 1));
      support_.readContinuationLine();
      putEnding("VALUE IS " + trimmed(r.text(STATEMENT_OPERAND_2)) + ".");
    }
    shiftIndent(-1);
  }
  // PT of a storage area: nothing to write.
}

}  // namespace vrx
