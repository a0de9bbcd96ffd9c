// VKWCX: the COBOL I/O statement of one record-level file statement: READ
// (NEXT, INTO, KEY IS), WRITE and REWRITE (FROM), DELETE, the AT END or
// INVALID KEY clause and the status move after it, and for files of
// variable format with several record layouts the record-type chain. The
// statement's option word (OPERAND-2) chooses the statement:
//   PM  READ without INTO      IW  WRITE ... FROM     IR  REWRITE ... FROM
//   ID  DELETE                 IN  READ ... NEXT      IS  READ with KEY IS
//   SEQ, VS, TAPE, CARD, DSKET READ of that kind (AT END)
//   VI, RR, RS and others      READ of a keyed file (INVALID KEY)
// The statement is laid out in a compact area (the file is named by its
// J-class prefix alone and has no record options) or a named one.
#include <string>

#include "common/records.h"
#include "statements/record_types.h"

namespace vrx {

namespace {

// Place `text` at positions from..from+width-1 (1-based) of `area`.
void place(std::string& area, std::size_t from, std::size_t width, std::string_view text) {
  area.replace(from - 1, width, padded(text, width));
}
void blankOut(std::string& area, std::size_t from, std::size_t to) { place(area, from, to - from + 1, ""); }

constexpr std::size_t kCompactWidth = 74;
constexpr std::size_t kNamedWidth = 96;

}  // namespace

class VKWCX final : public RecordTypeWriter {
 protected:
  void run() override;

 private:
  bool keyword(std::string_view k) const { return lk().is(OPERAND_2, k); }
  bool sequentialKeyword() const {
    for (std::string_view k : {"SEQ", "IN", "VS", "TAPE", "CARD", "DSKET", "PM"})
      if (keyword(k)) return true;
    return false;
  }
  bool readStatement() const { return !keyword("IW") && !keyword("IR") && !keyword("ID"); }
  bool keyedRead() const {
    const char c = lk().ch(KEY_PART_COUNT);
    return keyword("IS") && c >= '1' && c <= '9';
  }
  bool compactArea() const {
    return lk().is(SELECT_NAME, lk().text(JNAME_PREFIX)) && lk().blank(RECORD_QUALIFIER) &&
           lk().blank(RECORD_AREA_NAME) && (lk().ch(WSCPY_SW) != 'X' || lk().blank(WSCPY_VALUE));
  }
  bool suppressNext() const { return accessCode() == "FK" || accessCode() == "LK"; }

  // Both areas end the same way; false when the statement is complete.
  bool compact();
  bool named();
  void statusAndEnd();
  ChainStatement chainOf(bool compactForm) const;
  // READ ... KEY IS: the statement and its key one level deeper.
  void keyedReadStatement(std::string_view statement);

  std::string verb_;
  std::string clause_;
  std::string next_;
};

void VKWCX::run() {
  prepareRecordTypes();
  clause_.clear();
  next_.clear();
  const bool done = compactArea() ? compact() : named();
  if (done) return;
  statusAndEnd();
}

RecordTypeWriter::ChainStatement VKWCX::chainOf(bool compactForm) const {
  ChainStatement s;
  s.read = readStatement();
  s.verb = std::string(trimRight(verb_));
  s.positioning = next_;
  s.clause = clause_;
  s.keyedRead = keyedRead();
  s.compact = compactForm;
  return s;
}

void VKWCX::keyedReadStatement(std::string_view statement) {
  putJoined(statement);
  stepLevel(+1);
  putWithOperand("KEY IS %.", lk().text(KEY_DATA_NAME));
  stepLevel(-1);
  // The period after the key ends the sentence.
  endSentence();
}

bool VKWCX::compact() {
  lk().setNum(LINE_NUMBER_COUNT, 0);  // FILE-TABLE-INDEX
  std::string area(kCompactWidth, ' ');
  const std::string j = jPrefix();
  verb_ = "READ    ";
  place(area, 1, 8, verb_);
  place(area, 14, 5, j);
  if (!keyword("PM")) {
    place(area, 19, 14, " INTO ");
    const bool variableRecord = lk().ch(RECORD_FORMAT) == 'V' || lk().ch(RECORD_FORMAT) == 'U';
    if (keyword("IW") || keyword("IR")) {
      verb_ = keyword("IW") ? "WRITE   " : "REWRITE ";
      place(area, 1, 8, verb_);
      place(area, 19, 14, variableRecord ? "-V FROM " : "-R FROM ");
    }
    place(area, 33, 5, unitName());
    const std::string suffix = accessSuffix();
    place(area, 38, 20, suffix);
    if (sequenceCheckSite()) {
      lk().set(SITE_RECORD_PREFIX, unitName());
      lk().set(SITE_RECORD_SUFFIX, suffix);
    }
    if (keyword("ID")) {
      area.assign(kCompactWidth, ' ');
      verb_ = "DELETE  ";
      place(area, 1, 8, verb_);
      place(area, 19, 14, j);
    }
  }
  if (readStatement() && variableFormat() && typesLoaded_) blankOut(area, 19, 57);
  if (readStatement() && sequentialKeyword()) clause_ = " AT END";
  if (keyedRead()) {
    if (variableFormat() && typesLoaded_) {
      recordTypeChain(chainOf(true));
    } else {
      keyedReadStatement(area.substr(0, 57));
    }
    return true;
  }
  if (clause_.empty() && !sequentialKeyword()) clause_ = " INVALID KEY";
  if (keyword("IN")) {
    place(area, 9, 5, j);
    place(area, 14, 5, " NEXT");
    next_ = "NEXT";
  } else if (readStatement() && (keyword("IS") || keyword("VS") || keyword("VI") || keyword("RR") || keyword("RS")) &&
             !suppressNext()) {
    place(area, 9, 5, j);
    place(area, 14, 5, " NEXT");
    next_ = "NEXT";
  }
  if (keyedVsam()) clause_ = ".";
  if (clause_ != " AT END") recordTypeChain(chainOf(true));
  putJoined(area.substr(0, 57));
  putText(trimLeft(clause_));
  return false;
}

bool VKWCX::named() {
  std::string area(kNamedWidth, ' ');
  const std::string j(trimRight(jPrefix()));
  const bool variableRecord = lk().ch(RECORD_FORMAT) == 'V' || lk().ch(RECORD_FORMAT) == 'U';
  verb_ = "READ    ";
  place(area, 1, 8, verb_);
  place(area, 45, 5, "INTO ");
  place(area, 9, 30, lk().blank(SELECT_NAME) ? std::string_view(j) : lk().text(SELECT_NAME));
  if (keyword("PM")) {
    blankOut(area, 45, 49);
  } else {
    if (keyword("IW") || keyword("IR")) {
      verb_ = keyword("IW") ? "WRITE   " : "REWRITE ";
      place(area, 1, 8, verb_);
      place(area, 45, 5, "FROM ");
      place(area, 9, 30,
            lk().blank(RECORD_QUALIFIER) ? j + (variableRecord ? "-V" : "-R") : std::string(lk().text(RECORD_QUALIFIER)));
    }
    if (keyword("ID")) {
      blankOut(area, 1, 79);
      verb_ = "DELETE  ";
      place(area, 1, 8, verb_);
    }
    std::string target = unitName();
    const std::string suffix = accessSuffix();
    target = std::string(trimRight(target)) + suffix;
    if (lk().ch(WSCPY_SW) == 'X') target = lk().blank(WSCPY_VALUE) ? unitName() : std::string(lk().text(WSCPY_VALUE));
    if (!readStatement() && !lk().blank(SELECT_NAME)) target = lk().text(SELECT_NAME);
    if (!lk().blank(RECORD_AREA_NAME)) target = lk().text(RECORD_AREA_NAME);
    // DELETE names its file: the SELECT name, else the J-class prefix.
    if (keyword("ID")) target = lk().blank(SELECT_NAME) ? j : std::string(lk().text(SELECT_NAME));
    if (trimRight(target) == "-") target.clear();
    place(area, 50, 30, target);
    if (sequenceCheckSite()) {
      lk().set(SITE_RECORD_PREFIX, unitName());
      lk().set(SITE_RECORD_SUFFIX, suffix);
    }
  }
  if (readStatement() && variableFormat() && typesLoaded_) blankOut(area, 45, 79);
  if (readStatement() && sequentialKeyword()) clause_ = " AT END";
  if (keyedRead()) {
    if (variableFormat() && typesLoaded_) {
      recordTypeChain(chainOf(false));
    } else {
      keyedReadStatement(area.substr(0, 79));
    }
    return true;
  }
  if (clause_.empty() && !sequentialKeyword()) clause_ = " INVALID KEY";
  if (readStatement() && (keyword("IN") || keyword("IS") || keyword("VS") || keyword("VI") || keyword("RR") ||
                          keyword("RS")) &&
      !suppressNext()) {
    place(area, 39, 6, " NEXT ");
    next_ = "NEXT";
  }
  if (keyedVsam()) clause_ = ".";
  if (clause_ != " AT END") recordTypeChain(chainOf(false));
  putJoined(area.substr(0, 79));
  stepLevel(+1);
  putText(trimLeft(clause_));
  return false;
}

void VKWCX::statusAndEnd() {
  if (keyedVsam()) {
    endSentence();
    return;
  }
  const std::string keyword(lk().text(OPERAND_2));
  const bool sequential = sequentialKeyword();
  stepLevel(+1);
  statusMove(sequential ? "!E !" : "!NF!", '.');
  endSentence();
  lk().set(OPERAND_2, keyword);
  if (clause_ == " AT END") recordTypeChain(chainOf(compactArea()));
  if (variableFormat() && typesLoaded_) {
    const std::string from = lk().blank(RECORD_QUALIFIER)
                                 ? std::string(trimRight(jPrefix().substr(0, jPrefix().find(' ')))) + "-V"
                                 : std::string(lk().text(RECORD_QUALIFIER));
    const std::string to = lk().blank(WSCPY_VALUE) ? unitName() : std::string(lk().text(WSCPY_VALUE));
    lk().set(FIRST_OPERAND_ONLY_SW, 'X');  // MOVE-OPTION-SW
    moveStatement(from, to, '.');
    endSentence();
    lk().set(OPERAND_2, keyword);
    // The end of the open scope: "ES" through the statement generator.
    const std::string savedStatement(lk().text(STATEMENT_LINE));
    lk().set(TEMPLATE_LINE, "ES");
    lk().set(STATEMENT_LINE, "ES");
    call("VKVXY         ");
    lk().set(STATEMENT_LINE, savedStatement);
  }
}

VRX_PROGRAM(VKWCX, VKWCX);

}  // namespace vrx
