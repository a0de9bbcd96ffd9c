// Name-reference expansion of the put-line request: each "@" and eleven
// digits in a template line points to an entry of the name store and is
// written as that name with its qualifiers and subscripts. Texts that grow
// past the break column are folded on the way.
#include <algorithm>
#include <cstring>

#include "common/records.h"
#include "services/text_steps.h"
#include "services/vkio.h"

namespace vrx {

namespace {

constexpr std::size_t kLine = 132;

bool allDigitChars(const char* p, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (p[i] < '0' || p[i] > '9') return false;
  return true;
}

// A name as the expansion writes it: up to its first blank.
std::string_view wordOf(std::string_view name) { return name.substr(0, name.find(' ')); }

}  // namespace

std::size_t VKIO::appendToBuffer(std::size_t out, std::string_view text) {
  for (char c : text) {
    if (out >= kLine) break;
    foldBuffer_[out++] = c;
  }
  return out;
}

// FOLD-LINE on the text being built; returns where the text goes on.
std::size_t VKIO::foldBufferAt(std::size_t out) {
  commentFold_ = lk().ch(TEMPLATE_LINE) == '*';
  if (commentFold_) indentColumn_ = 1;
  std::size_t last = lineTextEnd(foldBuffer_.data());
  if (!foldOnce(last)) return out;
  if (last == 0) return 0;
  // The "@" marks the end of the name inserted last: go on at the blank
  // before it.
  return foldBuffer_[last - 1] == '@' ? last - 2 : last;
}

void VKIO::nameReferenceExpansion() {
  const GenLinkage& r = lk();
  char* line = r.bytes(TEMPLATE_LINE).data();
  // "%" become "`" (the line writer turns them back) so that names can be
  // put in with the template filler.
  std::replace(line, line + kLine, '%', '`');
  std::array<char, 132> input;
  std::memcpy(input.data(), line, kLine);
  foldBuffer_.fill(' ');

  std::size_t in = 0, out = 0;
  while (in < kLine) {
    const char c = input[in];
    if (c != '@') {
      if (out < kLine) foldBuffer_[out++] = c;
      ++in;
      continue;
    }
    if (in + 11 >= kLine || !allDigitChars(input.data() + in + 1, 11)) {
      // Not a reference: "~" is written as "@" by the line writer.
      if (out < kLine) foldBuffer_[out++] = '~';
      ++in;
      continue;
    }
    out = expandReference(std::string_view(input.data(), kLine), in, out);
  }
  std::memcpy(line, foldBuffer_.data(), kLine);
}

std::size_t VKIO::expandReference(std::string_view input, std::size_t& in, std::size_t out) {
  const GenLinkage& r = lk();
  const std::string_view reference = input.substr(in + 1, 11);
  const std::size_t at = out;
  appendToBuffer(out, "% @");

  in += 12;
  const std::size_t suffixStart = in;
  while (in < kLine && in - suffixStart < 39) {
    const char c = input[in];
    if (c == '.' || c == ')' || c == ' ') break;
    ++in;
  }
  const std::string_view suffix = input.substr(suffixStart, in - suffixStart);
  const bool shortForm =
      suffix.substr(0, 2) == "-L" || (suffix.size() >= 2 && (suffix[1] == 'F' || suffix[1] == 'E'));

  locateEntry(reference);
  const char type = entryType();
  if (type == 'L') return referenceLineBreak(at);
  // Other kinds of entry are not written; the text goes on over them.
  if (type != 'R') return at;

  std::string name(entryName());
  if (shortForm) name.replace(28, 2, "  ");
  std::string operand(trimRight(name));
  operand.append(suffix);
  // The filler puts the name at the "%" written for it.
  char* line = r.bytes(TEMPLATE_LINE).data();
  std::memcpy(line, foldBuffer_.data(), kLine);
  r.set(OPERAND_SLOT_1, std::string_view(operand).substr(0, OPERAND_SLOT_1.len));
  fillOperand();
  std::memcpy(foldBuffer_.data(), line, kLine);
  out = std::min(kLine, at + operand.size());

  // Qualifiers of the same owner.
  std::string qualifiers;
  for (;;) {
    out = foldBufferAt(out);
    nextEntry();
    if (r.is(JLGEX_END, "E ") || entryType() != 'Q') break;
    const std::string_view q = wordOf(entryName());
    out = appendToBuffer(out, " OF ");
    out = appendToBuffer(out, q);
    qualifiers.append(q);
  }
  if (qualifiers.size() == 5 && qualifiers[2] == 'C') out = appendToBuffer(out, "-C30");
  if (r.is(JLGEX_END, "E ")) return out;

  // Subscripts: "(" list ")" after an "S" entry, a blank-separated list
  // after a "P" entry.
  const char start = entryType();
  if (start != 'S' && start != 'P') return appendToBuffer(out, " ");
  out = appendToBuffer(out, start == 'S' ? " (" : " ");
  out = appendToBuffer(out, wordOf(entryName()));
  for (;;) {
    nextEntry();
    if (r.is(JLGEX_END, "E ")) break;
    const char t = entryType();
    if (t == 'T') {
      out = appendToBuffer(out, " OF ");
    } else if (t == 'S' || t == 'P') {
      out = appendToBuffer(out, " ");
    } else {
      break;
    }
    out = appendToBuffer(out, wordOf(entryName()));
  }
  return appendToBuffer(out, start == 'S' ? ")" : " ");
}

// An "L" entry (a literal line): the text before the reference is written
// as a line of its own, then a line with the entry's name and that of the
// entry after it; the expansion starts again on an empty buffer.
std::size_t VKIO::referenceLineBreak(std::size_t at) {
  const GenLinkage& r = lk();
  char* line = r.bytes(TEMPLATE_LINE).data();
  std::memset(line, ' ', kLine);
  std::memcpy(line + indentColumn_ - 1, foldBuffer_.data(), std::min(at, kLine - (indentColumn_ - 1)));
  putNumberedLine(std::string_view(line, 124));

  std::string text(kLine - 6, ' ');
  text.replace(6, 30, entryName());
  nextEntry();
  if (!r.is(JLGEX_END, "E ")) text.replace(36, 30, entryName());
  if (quoteCharacter_ == '\'') toApostrophes(text.data(), text.size());
  putNumberedLine(text);

  foldBuffer_.fill(' ');
  std::memset(line, ' ', kLine);
  return 0;
}

}  // namespace vrx
