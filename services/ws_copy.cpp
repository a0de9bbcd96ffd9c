// The working-storage copy step of VKIO. While the generated working
// storage is written (WS-COPY-SW "X"), the line writer hands each line to
// this step, which reads the data-description entries: the level number,
// the data name and the VALUE clause on the line that follows. For every
// item with a VALUE it records a reset statement of two or three lines
// (MOVE value / TO name / OF record) as "#" records of JLJXR, numbered in
// the order written; PRESWS writes them back into the generated program.
//
// The scan position p counts from 1 at column 7: the character under the
// scan is in column 6 + p. Columns beyond 72 read as blanks.
#include <utility>

#include "common/records.h"
#include "common/text.h"
#include "platform/console/console.h"
#include "services/vkio.h"

namespace vrx {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isQuote(char c) { return c == '\'' || c == '"'; }

}  // namespace

char VKIO::wsScan(std::size_t p) const {
  const std::size_t at = 5 + p;
  return at < wsLineCopy_.size() ? wsLineCopy_[at] : ' ';
}

void VKIO::wsCopyStep() {
  const GenLinkage& r = lk();
  if (r.ch(JLGAZ_LINE.part(7, 1)) == '*') return;  // comments change nothing
  wsLineCopy_ = std::string(r.text(JLGAZ_LINE.part(1, 72)));
  if (r.ch(VALUE_PENDING_SW) == 'Y')
    wsValueStart(1);
  else if (r.ch(VALUE_SEEK_SW) == 'Y')
    wsValueSearch(1);
  else
    wsLevelSearch(1);
}

void VKIO::wsLevelSearch(std::size_t p) {
  const GenLinkage& r = lk();
  for (;; ++p) {
    if (p >= 62) return;
    const char a = wsScan(p + 1), b = wsScan(p + 2);
    if (wsScan(p) == ' ' && isDigit(a) && isDigit(b) && !(a == '8' && b == '8') && wsScan(p + 3) == ' ')
      break;
  }
  wsLevelNumber_ = {wsScan(p + 1), wsScan(p + 2)};
  wsValueCarried_.clear();
  r.clear(RESET_NAME);
  r.clear(RESET_VALUE);
  p += 4;
  if (p >= 66) return;
  while (wsScan(p) == ' ') {
    if (++p >= 66) return;
  }
  if (wsLevelNumber_ == "01") wsRecordSetUp(p);

  // The name: a name of more than 30 characters is passed over; one of 30
  // that a blank ends is taken.
  std::string name;
  while (wsScan(p) != ' ') {
    if (name.size() == RESET_NAME.len) return;
    name += wsScan(p);
    if (++p >= 66) return;
  }
  r.set(RESET_NAME, name);
  r.setNum(WS_COPY_COUNT, static_cast<long long>(name.size()) + 1);
  if (r.is(RESET_NAME, "FILLER")) return;
  r.set(VALUE_SEEK_SW, 'Y');
  r.set(VALUE_PENDING_SW, 'N');
  r.set(VALUE_QUOTE_SW, 'N');
}

// A level-01 line: look up the "LN" record of the record's owner, which
// says whether the record's items are qualified by the record's name.
void VKIO::wsRecordSetUp(std::size_t p) {
  const GenLinkage& r = lk();
  r.clear(RESET_RECORD_NAME);
  r.clear(QUALIFY_PREFIX);
  auto nameFromScan = [&] {
    std::string s;
    for (std::size_t i = 0; i < 31; ++i) s += wsScan(p + i);
    return s;
  };
  level01Name_ = nameFromScan();
  char type;
  std::string owner = level01Name_.substr(0, 5);
  switch (owner[2]) {
    case 'E':
    case 'F':
      owner[2] = 'H';
      type = 'F';
      break;
    case 'W':
      owner[2] = 'X';
      type = 'M';
      break;
    case 'C':
      type = 'G';
      break;
    case 'G':
      type = 'L';
      break;
    default:
      return;
  }

  const char savedStart = r.ch(JLGAD_START_SW);
  const std::string savedRecordKey(r.text(JLGAD_RECORD_KEY));
  const std::string savedKey(r.text(JLGAD_KEY));

  std::string key = std::string(1, type) + owner + "   LN";
  key += std::string{'\0', '\0', '\x0f'};
  r.set(JLGAD_KEY, key);
  r.set(JLGAD_START_SW, '1');
  getJlgad();

  const std::string_view text = r.text(JLGAD_RECORD.part(16, 66));
  if ((r.blank(JLGAD_FOUND_SW) && equalsPadded(text, "Y")) || equalsPadded(text, "YES")) {
    level01Name_ = nameFromScan();
    r.set(RESET_RECORD_NAME, level01Name_);
    r.set(QUALIFY_PREFIX, std::string_view(level01Name_).substr(0, 5));
  }

  r.set(JLGAD_KEY, savedRecordKey);
  r.set(JLGAD_START_SW, '1');
  getJlgad();
  r.set(JLGAD_START_SW, savedStart);
  r.set(JLGAD_KEY, savedKey);
}

// On the line after a name's line: find its VALUE, or the next item's level
// number, which ends the search.
void VKIO::wsValueSearch(std::size_t p) {
  const GenLinkage& r = lk();
  for (;; ++p) {
    if (p >= 61) {
      r.set(VALUE_SEEK_SW, 'N');
      return;
    }
    if (std::string_view(wsLineCopy_).substr(5 + p, 7) == " VALUE ") break;
    if (wsScan(p) == ' ' && isDigit(wsScan(p + 1)) && isDigit(wsScan(p + 2)) && wsScan(p + 3) == ' ') {
      r.set(VALUE_SEEK_SW, 'N');
      wsLevelSearch(p);
      return;
    }
  }
  r.set(VALUE_PENDING_SW, 'Y');
  r.set(VALUE_QUOTE_SW, 'N');
  r.set(WS_COPY_COUNT, "001");
  p += 7;
  if (p >= 66) return;  // the value is on the next line
  wsValueStart(p);
}

void VKIO::wsValueStart(std::size_t p) {
  const GenLinkage& r = lk();
  for (;; ++p) {
    if (p >= 67) return;  // the value is on the next line
    if (wsScan(p) != ' ') break;
  }
  if (isQuote(wsScan(p))) r.set(VALUE_QUOTE_SW, 'Y');
  wsValueCharacters(p);
}

// The value runs to its first blank, or to a period that no digit follows
// (1.5 is one value). A literal in apostrophes or quotation marks runs to
// its closing mark, doubled marks inside it included, also when a prefix
// such as X stands before it. The figurative word ALL keeps the literal or
// word that follows it.
void VKIO::wsValueCharacters(std::size_t p) {
  const GenLinkage& r = lk();
  std::string value = std::exchange(wsValueCarried_, {});
  char quote = 0;  // the mark of the literal being taken
  // An ALL carried from the line before has its blanks behind it already:
  // the first blank after the word it repeats ends the value.
  bool afterAll = false;
  for (;;) {
    const char c = wsScan(p);
    if (quote == 0 && isQuote(c)) {
      quote = c;
    } else if (quote != 0 && c == quote) {
      if (wsScan(p + 1) == quote) {
        value += c;  // a doubled mark stands for one mark of the literal
        ++p;
      } else {
        value += c;
        r.set(RESET_VALUE, std::string_view(value).substr(0, RESET_VALUE.len));
        if (value.size() > RESET_VALUE.len) return wsValueTooLong();
        return wsValueEnd();  // a literal ends the value
      }
    }
    value += c;
    if (value.size() > RESET_VALUE.len) {
      r.set(RESET_VALUE, std::string_view(value).substr(0, RESET_VALUE.len));
      return wsValueTooLong();
    }
    r.set(RESET_VALUE, value);
    if (++p >= 66) {
      // ALL with nothing but blanks after it on the line: what it repeats
      // is on the next line, as a value after a VALUE at a line end is.
      if (quote == 0 && trimRight(value) == "ALL") return wsValueCarry();
      return wsValueTooLong();  // a character in column 71 or 72
    }
    if (quote != 0) continue;
    const char next = wsScan(p);
    if (next == ' ' && value == "ALL") afterAll = true;
    if (afterAll && next == ' ') {
      // blanks between ALL and what it repeats
      continue;
    }
    if (afterAll && value.back() == ' ') afterAll = false;
    if (next == ' ' || (next == '.' && !isDigit(wsScan(p + 1)))) return wsValueEnd();
  }
}

void VKIO::wsValueTooLong() {
  const GenLinkage& r = lk();
  console::display("**ERRAG VALUE TOO LONG FOR RESET RESIDENT");
  console::display(r.text(RESET_VALUE));
  r.set(VALUE_SEEK_SW, 'N');
  r.set(VALUE_PENDING_SW, 'N');
  r.set(VALUE_QUOTE_SW, 'N');
}

void VKIO::wsValueCarry() {
  wsValueCarried_ = "ALL ";
  lk().set(VALUE_PENDING_SW, 'Y');
}

void VKIO::wsValueEnd() {
  const GenLinkage& r = lk();
  r.set(VALUE_SEEK_SW, 'N');
  r.set(VALUE_PENDING_SW, 'N');
  r.set(VALUE_QUOTE_SW, 'N');
  if (r.ch(IMS_PSEUDO_SW) == 'X' && r.is(RESET_NAME, "DMSXX-SPA-SW")) return;
  wsRecordLine(RESET_MOVE_LINE);
  if (r.blank(RESET_RECORD_NAME) || r.text(RESET_NAME.part(1, 5)) == r.text(QUALIFY_PREFIX)) {
    r.set(RESET_TO_END, '.');
    wsRecordLine(RESET_TO_LINE);
    return;
  }
  r.clear(RESET_TO_END);
  wsRecordLine(RESET_TO_LINE);
  wsRecordLine(RESET_OF_LINE);
}

// One reset line becomes the next "#" record of JLJXR; the caller's
// JLJXR start switch is kept, so the record is written, not a close.
void VKIO::wsRecordLine(const Field& line) {
  const GenLinkage& r = lk();
  r.move(PRESTORED_TEXT, line);
  r.setNum(PRESTORED_SEQUENCE, r.num(PRESTORED_SEQUENCE) + 1);
  r.move(JLGXR_RECORD, PRESTORED_LINE);
  const char start = r.ch(JLGXR_START_SW);
  r.clear(JLGXR_START_SW);
  writeJljxr();
  r.set(JLGXR_START_SW, start);
}

}  // namespace vrx
