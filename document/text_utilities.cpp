// Text operations shared by chapters of the manual body: squeezing blanks
// or quotes out of WORK-TEXT, splitting a detail text into words, filling
// the placeholders of a stored layout text and framing a table line at its
// column stops. None of them prints.
#include <algorithm>

#include "document/vrxac.h"

namespace vrx::document {

namespace {
void squeeze(Text<250>& text, Text<250>& result, std::size_t span, char removed) {
  result.clear();
  std::size_t out = 1;
  for (std::size_t i = 1; i <= span; ++i)
    if (text.col(i) != removed) result.setCol(out++, text.col(i));
  text = result.view();
}
}  // namespace

void Vrxac::squeezeBlanks() { squeeze(workText, workResult, 150, kBlank); }
void Vrxac::squeezeQuotes() { squeeze(workText, workResult, 100, '"'); }

void Vrxac::splitWords() {
  const std::string_view text = jljad.text().substr(0, 66);
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == kBlank) ++pos;
  for (auto& w : wordTable) w.clear();
  for (std::size_t word = 0; word < wordTable.size() && pos < text.size(); ++word) {
    const std::size_t start = pos;
    while (pos < text.size() && text[pos] != kBlank) ++pos;
    wordTable[word] = text.substr(start, pos - start);
    while (pos < text.size() && text[pos] == kBlank) ++pos;
  }
  wordPosition = static_cast<int>(pos) + 1;
}

void Vrxac::fillTextLine() {
  if (substitutionValue.is("GNAME"))
    substitutionValue = currentObjectName.view().substr(0, 5);
  else if (substitutionValue.is("MISC1"))
    substitutionValue = requestAreaFields[0].view().substr(0, 5);
  else if (substitutionValue.is("MISC2"))
    substitutionValue = requestAreaFields[1].view().substr(0, 5);
  else if (substitutionValue.is("MISC3"))
    substitutionValue = requestAreaFields[2].view().substr(0, 5);

  std::size_t next = 1;  // the character of the value the next "#" takes
  for (std::size_t i = 1; i <= 72; ++i) {
    const char c = textLine.col(i);
    if (c == '#') {
      textLine.setCol(i, next <= 72 ? substitutionValue.col(next) : kBlank);
      ++next;
    } else if (c == '%') {
      const std::string value(trimRight(substitutionValue.view()));
      const std::string rest(textLine.cols(i + 1, 72));
      Text<72> filled(textLine.view().substr(0, i - 1));
      filled.put(i, value + rest);
      textLine = filled.view();
      substitutionValue.clear();
      return;
    }
  }
  substitutionValue.clear();
}

void Vrxac::frameTableLine() {
  Text<250>& out = workResult;
  out.clear();
  const int width = std::clamp(textWidth, 0, 250);
  if (width == 0) return;
  const std::size_t w = static_cast<std::size_t>(width);
  out.setCol(1, frameCharacter);
  out.setCol(w, frameCharacter);
  std::size_t col = 2;
  std::size_t stops = 0;
  for (std::size_t i = 1; i + 1 <= w && i <= 250; ++i) {
    const char c = workText.col(i);
    if (c != tabCharacter) {
      if (col <= 250) out.setCol(col, c);
      ++col;
      continue;
    }
    if (stops >= columnStops.size()) break;
    const Text<2>& stop = columnStops[stops++];
    std::size_t target = 0;
    if (allDigits(stop.view()))
      target = static_cast<std::size_t>(readDigits(stop.view()));
    else if (stop.col(1) >= 'A' && stop.col(1) <= 'K' && stop.col(2) >= '0' && stop.col(2) <= '9')
      target = 100 + 10 * static_cast<std::size_t>(stop.col(1) - 'A') +
               static_cast<std::size_t>(stop.col(2) - '0');
    if (target == 0) break;
    // a stop beyond the frame ends the line: nothing is written past it
    if (target > w) break;
    out.setCol(target, frameCharacter);
    col = target + 1;
  }
  out.setCol(w, frameCharacter);
}

}  // namespace vrx::document
