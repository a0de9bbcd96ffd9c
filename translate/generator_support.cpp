/*
 * Looks ahead in the design records, looks up design codes and edits the template line in place.
 * Everything passes through the host's current records, so results stay there for the caller and
 * the next call overwrites them. The look-ahead and the code lookup share the JLGAD key, while
 * reading a continuation line moves the JLGAB side on. A caller therefore tests for a continuation
 * first and reads it afterwards.
 */
#include "translate/generator_support.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/records.h"

namespace vrx {

bool GeneratorSupport::continuationFollows() {
  const GenLinkage& r = lk();
  r.move(JLGAD_KEY.part(1, 9), JLGAB_RECORD.part(2, 9));
  r.set(JLGAD_KEY.part(10, 2), "X3");
  // The continuation must carry the next sequence number: after statement 37 the key asks for 38.
  putPacked(r.bytes(JLGAD_KEY.part(12, 3)), readPacked(r.bytes(JLGAB_RECORD.part(13, 3))) + 1);
  r.set(JLGAD_START_SW, '1');
  host_.callByName("VKIO    GJLGAD");
  // No record (the file ends, or there is none of that key) is no
  // continuation, though the read leaves DESIGN-LINE blank then.
  return r.blank(JLGAD_FOUND_SW) && r.text(JLGAD_TEXT).substr(0, 2) == "  ";
}

void GeneratorSupport::readContinuationLine() {
  const GenLinkage& r = lk();
  r.set(JLGAB_START_SW, 'N');
  host_.callByName("VKIO    GJLGAB");
  r.set(STATEMENT_LINE, r.text(JLGAB_TEXT).substr(0, 64));
}

bool GeneratorSupport::lookUpCode(char kind, std::string_view operand, std::string_view type) {
  const GenLinkage& r = lk();
  r.set(ATTRIBUTE_CODE, type);
  r.set(JLGAD_KEY.part(1, 1), kind);
  // Only the first eight characters of a longer operand count; the key beyond position 9 keeps its
  // former content.
  r.set(JLGAD_KEY.part(2, 8), operand.substr(0, std::min<std::size_t>(8, operand.size())));
  host_.callByName("VKIO    G9X   ");
  return r.blank(JLGAD_FOUND_SW);
}

void GeneratorSupport::replaceFirst(std::string_view from, std::string_view to) {
  char* line = lk().bytes(TEMPLATE_LINE).data();
  const std::string_view text(line, TEMPLATE_LINE.len);
  const std::size_t at = text.find(from);
  // Overwrites without shifting the rest, so both strings must be equally long, as " ?." and ".  "
  // are. Without a match the line stays as it is.
  if (at != std::string_view::npos) std::memcpy(line + at, to.data(), to.size());
}

void GeneratorSupport::periodOff(bool whateverTheSentenceEnd) {
  if (whateverTheSentenceEnd || !lk().is(SENTENCE_END, ".")) replaceFirst(".", " ");
}

void GeneratorSupport::periodOn() {
  if (lk().is(SENTENCE_END, ".")) replaceFirst(" ", ".");
}

void GeneratorSupport::dropLastOperand() { replaceFirst(" ?.", ".  "); }
void GeneratorSupport::dropOnlyOperand() { replaceFirst(" %.", ".  "); }

void GeneratorSupport::commasOff(const Field& field) {
  for (char& c : lk().bytes(field))
    if (c == ',') c = ' ';
}

void GeneratorSupport::deeper() {
  const char c = lk().ch(LINE_AREA_CODE);
  // The level is one digit: '9' stays '9', and a character that is no digit is left alone.
  if (c >= '0' && c < '9') lk().set(LINE_AREA_CODE, static_cast<char>(c + 1));
}

void GeneratorSupport::shallower() {
  const char c = lk().ch(LINE_AREA_CODE);
  if (c > '0' && c <= '9') lk().set(LINE_AREA_CODE, static_cast<char>(c - 1));
}

void GeneratorSupport::statementEcho() {
  const GenLinkage& r = lk();
  host_.callByName("VKRK5A        ");
  r.set(COMMENT_LINE, r.text(TEMPLATE_LINE).substr(0, 62));
  r.set(COMMENT_STYLE, '2');
  host_.callByName("VKT1A         ");
}

}  // namespace vrx
