// Where-used entries and the small field routines the chapters share.
//
// Every where-used work record passes through addWhereUsedEntry(): words
// of design code that are not data names are dropped, the record
// gets its usage class, and for the extended list its segment and
// condition marks, before it is written to the JLJAM work file.
#include "document/vrxac.h"
#include "document/xref_words.h"

namespace vrx::document {

void Vrxac::addWhereUsedEntry() {
  Text<201>& r = referenceRecord;
  const std::string_view name = r.cols(1, 25);
  const std::string_view code = r.cols(32, 33);
  if (code == "X4") {
    if (literalDelimiter(name[0])) return;
    static constexpr std::string_view kNotNames[] = {"AND",         "OF",         "QUOTE",  "TO",
                                                     "ZERO",        "ZEROES",     "ZEROS",  "SPACES",
                                                     "HIGH-VALUES", "LOW-VALUES", "FILLER", "LUES"};
    for (std::string_view w : kNotNames)
      if (equalsPadded(name, w)) return;
    if (isBlank(name)) return;
    // a name of digits alone (up to its first space) is a literal
    const std::string copy = std::string(name) + "      ";
    bool literal = true;
    for (char c : copy) {
      if (c == kBlank) break;
      if (c < '0' || c > '9') {
        literal = false;
        break;
      }
    }
    if (literal) return;
  }

  const bool definition = code == "DE" || code == "DD";
  char usage = kBlank;
  switch (r.col(29)) {
    case 'H':
    case 'C':
      usage = definition ? '1' : '2';
      break;
    case 'I':
      usage = definition ? '3' : '4';
      break;
    case 'G':
      usage = definition ? '5' : '6';
      break;
    case 'X':
      usage = definition ? '7' : '8';
      break;
    default:
      break;
  }
  r.setCol(26, usage);

  if (controlCard.col(13) == '2' && definition) {
    const std::string_view level = r.cols(39, 45);
    if (level == "88     ")
      r.putField(39, 45, "AS COND");
    else if (isBlank(level) || level == "0      ")
      r.putField(39, 45, "AS SEG ");
  }

  jljamRecord = r.view().substr(0, 135);
  writeWorkOutput(jljam);
}

void Vrxac::rightJustifyNumber() {
  Text<5>& f = numberField;
  if (f.blank()) {
    f = "00000";
    return;
  }
  while (f.col(5) == kBlank) {
    for (std::size_t i = 5; i > 1; --i) f.setCol(i, f.col(i - 1));
    f.setCol(1, '0');
  }
  if (!allDigits(f.view())) f = "00000";
}

void Vrxac::measureTextLength() {
  textLength = 40;
  while (textLength > 0 && text40.col(static_cast<std::size_t>(textLength)) == kBlank) --textLength;
}

}  // namespace vrx::document
