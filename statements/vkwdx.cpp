// VKWDX: the WRITE statement of a design write statement for files
// of every kind: the INVALID KEY clause (not for the sequential kinds) and
// the move after it (ZEROS to the tally for the counting kinds, the quoted
// IK to the status field for the others), the record-type chain of a file
// of variable format with several record layouts, and at the sequence-check
// site the call of the site's check routine before a write to a SEQSC or
// SEQNC file. The file's access kind decides the clause.
#include <string>

#include "common/records.h"
#include "statements/record_types.h"

namespace vrx {

namespace {

void place(std::string& area, std::size_t from, std::size_t width, std::string_view text) {
  area.replace(from - 1, width, padded(text, width));
}

// The first blank of positions from..to becomes the statement's period.
void periodAtFirstBlank(std::string& area, std::size_t from, std::size_t to) {
  const std::size_t blank = area.find(' ', from - 1);
  if (blank != std::string::npos && blank < to) area[blank] = '.';
}

constexpr std::size_t kCompactWidth = 74;
constexpr std::size_t kNamedWidth = 96;

}  // namespace

class VKWDX final : public RecordTypeWriter {
 protected:
  void run() override;

 private:
  bool kind(std::string_view k) const { return lk().is(ACCESS_KIND, k); }
  bool mbp() const { return lk().is(DIALECT_OPTION, "MBP-COBOL."); }
  bool sequentialKind() const {
    for (std::string_view k : {"VS", "SEQ", "TAPE", "CARD", "DSKET", "TRANS"})
      if (kind(k)) return true;
    return mbp();
  }
  bool countingKind() const {
    for (std::string_view k : {"VS", "SEQ", "RS", "TAPE", "CARD", "DSKET"})
      if (kind(k)) return true;
    return mbp();
  }
  bool compactArea() const {
    return lk().is(SELECT_NAME, lk().text(JNAME_PREFIX)) && lk().blank(RECORD_QUALIFIER) &&
           lk().blank(RECORD_AREA_NAME) && (lk().ch(WSCPY_SW) != 'X' || lk().blank(WSCPY_VALUE));
  }
  std::string clause() const {
    if (keyedVsam()) return ".";
    return sequentialKind() ? "" : " INVALID KEY";
  }
  void sequenceCheck(const std::string& suffix, bool throughStatementGenerator);
  ChainStatement chain(const std::string& clauseText, bool compactForm) const {
    ChainStatement s;
    s.read = false;
    s.verb = "WRITE";
    s.clause = clauseText;
    s.compact = compactForm;
    return s;
  }
  void compact();
  void named();
  void end();
};

void VKWDX::run() {
  prepareRecordTypes();
  if (compactArea())
    compact();
  else
    named();
  end();
}

// CALL of the check routine USING the check field (the W-class prefix
// followed by -SEQ-CHECK or -NOSEQ-CHECK), the record area and the file.
void VKWDX::sequenceCheck(const std::string& suffix, bool throughStatementGenerator) {
  lk().set(SITE_RECORD_PREFIX, unitName());
  lk().set(SITE_RECORD_SUFFIX, suffix);
  if (!kind("SEQSC") && !kind("SEQNC")) return;
  const std::string routine = sequenceCheckRoutine();
  // The name-class word WNAME stands for the W-class prefix.
  const std::string checkWord =
      std::string(trimRight(lk().text(WNAME_PREFIX))) + (kind("SEQSC") ? "-SEQ-CHECK" : "-NOSEQ-CHECK");
  const std::string savedStatement(lk().text(STATEMENT_LINE));
  const std::string savedOperand1(lk().text(BASE_NAME_BLOCK));
  const std::string savedOperand2(lk().text(OPERAND_2));
  const char savedEnd = lk().ch(SENTENCE_END);
  // The call's last arguments follow it: it ends no sentence.
  lk().clear(SENTENCE_END);
  lk().set(STATEMENT_LINE, "CA");
  lk().set(STATEMENT_OPERAND_1, routine);
  lk().set(STATEMENT_OPERAND_2, checkWord);
  lk().set(BASE_NAME_BLOCK, routine);
  lk().set(OPERAND_2, checkWord);
  lk().clear(OPERAND_SLOT_1);
  lk().clear(OPERAND_SLOT_2);
  call(throughStatementGenerator ? "VKVXY         " : "VKWEX         ");
  stepLevel(+1);
  putText(lk().text(SITE_RECORD_PREFIX.part(1, 25)));
  putText(jPrefix());
  stepLevel(-1);
  lk().set(STATEMENT_LINE, savedStatement);
  lk().set(BASE_NAME_BLOCK, savedOperand1);
  lk().set(OPERAND_2, savedOperand2);
  lk().set(SENTENCE_END, savedEnd);
}

void VKWDX::compact() {
  std::string area(kCompactWidth, ' ');
  const bool variableRecord = lk().ch(RECORD_FORMAT) == 'V' || lk().ch(RECORD_FORMAT) == 'U';
  place(area, 1, 8, "WRITE   ");
  place(area, 14, 5, jPrefix());
  place(area, 19, 14, variableRecord ? "-V FROM " : "-R FROM ");
  place(area, 33, 5, unitName());
  const std::string suffix = accessSuffix();
  place(area, 38, 20, suffix);
  if (kind("SEQ")) periodAtFirstBlank(area, 38, 57);
  const std::string clauseText = clause();
  if (sequenceCheckSite()) sequenceCheck(suffix, true);
  recordTypeChain(chain(clauseText, true));
  putJoined(area.substr(0, 57));
  putText(trimLeft(clauseText));
}

void VKWDX::named() {
  std::string area(kNamedWidth, ' ');
  const bool variableRecord = lk().ch(RECORD_FORMAT) == 'V' || lk().ch(RECORD_FORMAT) == 'U';
  const std::string j(trimRight(jPrefix()));
  place(area, 1, 8, "WRITE   ");
  place(area, 9, 30, j + (variableRecord ? "-V" : "-R"));
  place(area, 39, 6, " FROM ");
  if (!lk().blank(RECORD_QUALIFIER) && lk().ch(RECORD_FORMAT) != 'V') place(area, 9, 30, lk().text(RECORD_QUALIFIER));
  const std::string suffix = accessSuffix();
  std::string target = std::string(trimRight(unitName())) + suffix;
  if (lk().ch(WSCPY_SW) == 'X') target = lk().blank(WSCPY_VALUE) ? unitName() : std::string(lk().text(WSCPY_VALUE));
  if (trimRight(target) == "-C") target = std::string(trimRight(unitName())) + "-C";
  if (trimRight(target) == "-") target.clear();
  place(area, 50, 30, target);
  if (kind("SEQ")) periodAtFirstBlank(area, 50, 79);
  const std::string clauseText = clause();
  if (sequenceCheckSite()) sequenceCheck(suffix, false);
  recordTypeChain(chain(clauseText, false));
  putJoined(area.substr(0, 79));
  stepLevel(+1);
  putText(trimLeft(clauseText));
}

void VKWDX::end() {
  if (keyedVsam()) {
    endSentence();
    return;
  }
  stepLevel(kind("SEQ") ? -1 : +1);
  if (kind("SEQ")) {
    endSentence();
    return;
  }
  if (countingKind()) {
    // The program's own tally item exists only where the working storage
    // declares it; elsewhere the compiler's TALLY serves.
    const bool ownTally = lk().is(DIALECT_OPTION, "COBOL-II.") || mbp() || lk().is(PERIOD_OPTION, "PER");
    const std::string tally = ownTally ? std::string(trimRight(lk().text(WNAME_PREFIX))) + "-TALLY" : "TALLY";
    moveStatement("ZEROS", tally, '.');
  } else {
    statusMove("!IK!", '.');
  }
  endSentence();
}

VRX_PROGRAM(VKWDX, VKWDX);

}  // namespace vrx
