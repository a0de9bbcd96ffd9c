// VKT7: the paragraph header generator. Writes the header of a paragraph
// of the generated procedure division in Area A: a paragraph name, or a
// paragraph number joined to the section name (PAYROLL-UPDATE-010), with
// its period. Resets the sentence state, has the held comment lines
// written under the header and, when statistics are asked for, moves the
// header's text to DMSXX-ERROR-MSG so that the running program can tell
// where it was. Returns the return code of the last program it called.
#include <string>

#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

namespace {

constexpr Field kTarget = PARAGRAPH_OPERAND;        // GO-TO-TARGET
constexpr Field kSectionName = PARAGRAPH_NAME;      // SECTION-NAME
constexpr Field kUntracedSection = OPTION_TEXT_1;   // UNTRACED-SECTION-NAME
constexpr Field kStatistics = VERB_COUNT_SW;        // STATISTICS-OPTION
constexpr Field kHeldComment = COMMENT_LINE;        // first HELD-COMMENT-LINE
constexpr Field kLineBuffer = SUBSCRIPT_JOIN_AREA;  // section (30), "-" and 29 blanks, paragraph (30)

}  // namespace

class VKT7 final : public GenProgram {
 protected:
  void run() override {
    const GenLinkage& r = lk();
    returnCode_ = 0;
    r.setNum(PARAGRAPH_COUNT, (r.num(PARAGRAPH_COUNT) + 1) % 100000);
    std::string work;
    if (r.text(kTarget)[4] != ' ') {
      work = padded(r.text(kTarget), TEXT_WORK.len);
      work[work.find(' ')] = '.';
    } else {
      r.move(PREVIOUS_PARAGRAPH, CURRENT_PARAGRAPH);
      r.set(CURRENT_PARAGRAPH, r.text(kTarget).substr(0, 4));
      std::string buffer =
          std::string(r.text(kSectionName)) + "-" + std::string(29, ' ') + std::string(r.text(kTarget));
      buffer += ' ';
      buffer[buffer.find(' ', 60)] = '.';
      buffer.resize(kLineBuffer.len);
      r.set(kLineBuffer, buffer);
      work = padded(buffer, TEXT_WORK.len);
    }
    r.set(TEXT_WORK, work);
    r.set(LINE_SOURCE_SW, 'K');  // PUT-LINE-MODE: every blank closed up
    r.set(LINE_AREA_CODE, '1');
    call("VKIO    PJLGAZ");
    r.set(LINE_AREA_CODE, '2');
    r.set(SENTENCE_END, '.');
    r.set(CONDITION_DEPTH, "00");
    r.set(CONDITION_DEPTH_2, "00");
    if (!r.is(kHeldComment, std::string(kHeldComment.len, 'X'))) call("VKT1A         ");
    traceMove();
  }

 private:
  // MOVE "<header>" TO DMSXX-ERROR-MSG for the paragraphs the statistics
  // follow (headers from M to W).
  void traceMove() {
    const GenLinkage& r = lk();
    if (!r.is(kStatistics, "T") || r.text(kSectionName) == r.text(kUntracedSection)) return;
    for (char& c : r.bytes(TEXT_WORK))
      if (c == '.') c = ' ';
    const char first = r.ch(TEXT_WORK);
    if (first < 'M' || first > 'W') return;
    r.set(ENCLOSE_PAIR, "\"\"");
    call("VKRK4         ");
    r.set(BASE_NAME_BLOCK, r.text(TEXT_WORK).substr(0, BASE_NAME_BLOCK.len));
    r.set(OPERAND_2, "DMSXX-ERROR-MSG");
    call("VKV1          ");
  }
};

VRX_PROGRAM(VKT7, VKT7);

}  // namespace vrx
