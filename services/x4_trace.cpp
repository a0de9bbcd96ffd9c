// The trace outputs of output mode "G": the requests JLJCX4 and JLJX4O,
// which write 80-column lines to their own files, and the trace-line step
// that the line writer runs on every generated line. The JLJCX4 output gets
// every generated line with the X4 lines of the design statements between
// them (as comment lines marked "X4    " or "X4X   "); the JLJX4O output
// gets the X4 lines without marks, with the program's family prefixes.
#include <algorithm>
#include <cstring>

#include "common/records.h"
#include "services/vkio.h"

namespace vrx {

namespace {

// Width of the line areas in storage; writeTraceOutput passes only the first 80 columns on to the
// files.
constexpr std::size_t kLine = 132;
// A group's records are numbered by a three-digit sequence: no read-on
// passes more records than that.
constexpr int kGroupRecords = 1000;

bool contains(std::string_view text, std::string_view word) {
  return text.find(word) != std::string_view::npos;
}

// Family letters in the order the JLJX4O prefix step treats them.
struct Family {
  char letter;
  Field prefix;
};
// One family is finished over the whole line before the next begins, so a later row also sees the
// prefixes that earlier rows have put in.
constexpr Family kX4oFamilies[] = {
    {'E', ENAME_PREFIX}, {'F', FNAME_PREFIX}, {'H', HNAME_PREFIX}, {'K', KNAME_PREFIX},
    {'R', RNAME_PREFIX}, {'W', WNAME_PREFIX}, {'G', GNAME_PREFIX}, {'J', JNAME_PREFIX},
    {'C', CNAME_PREFIX}, {'X', XNAME_PREFIX}, {'Y', YNAME_PREFIX},
};

// Replace `from` by `to` (same length) at starts 1..lastStart of `line`,
// going on behind each replacement.
void replaceAll(char* line, std::string_view from, std::string_view to, std::size_t lastStart) {
  // The compare reads from.size() characters at each start, so lastStart must leave room for them:
  // with 132 columns, 127 starts suit a word of 6, 126 one of 7 and 128 one of 5.
  for (std::size_t p = 0; p < lastStart;) {
    if (std::memcmp(line + p, from.data(), from.size()) == 0) {
      std::memcpy(line + p, to.data(), to.size());
      p += from.size();
    } else {
      ++p;
    }
  }
}

}  // namespace

void VKIO::jljcx4() { writeTraceOutput(false); }
void VKIO::jljx4o() { writeTraceOutput(true); }

// The first request opens the file, even when it is a close request, so a close with nothing
// written still creates the output. The result for the trace file itself goes into its status
// field, while the second output, used for JLJX4O only, goes through files::checked.
void VKIO::writeTraceOutput(bool x4o) {
  const GenLinkage& r = lk();
  files::File& file = x4o ? jljx4oOut_ : jljcx4Out_;
  const std::string& name = x4o ? nameJljx4o_ : nameJljcx4_;
  const Field& lineCount = x4o ? JLJX4O_LINE_COUNT : JLJCX4_LINE_COUNT;
  const Field& openCount = x4o ? JLJX4O_OPEN_COUNT : JLJCX4_OPEN_COUNT;
  const Field& status = x4o ? JLJX4O_STATUS : JLJCX4_STATUS;
  const Field& openSw = x4o ? JLJX4O_OPEN_SW : JLJCX4_OPEN_SW;
  const Field& closeSw = x4o ? JLJX4O_CLOSE_SW : JLJCX4_CLOSE_SW;
  const Field& line = x4o ? JLJX4O_LINE : JLJCX4_LINE;
  const bool second = x4o && r.ch(SECOND_OUTPUT_SW) == 'G';
  const std::string& secondName = nameSecondOutput_.empty() ? sourcePathCopy_ : nameSecondOutput_;

  if (r.ch(openSw) != '1') {
    r.set(openSw, '1');
    r.setNum(lineCount, 0);
    r.setNum(openCount, (r.num(openCount) + 1) % 65536);
    r.set(status, file.open(name, files::OpenMode::Output).text());
    if (second) files::checked(secondName, "OPEN", secondOutput_.open(secondName, files::OpenMode::Output));
  }
  if (r.ch(closeSw) == 'C') {
    if (file.isOpen()) file.close();
    r.set(status, "E ");
    r.set(openSw, '0');
    if (second && secondOutput_.isOpen()) files::checked(secondOutput_, "CLOSE", secondOutput_.close());
  } else {
    if (x4o) {
      // Callers may leave a comment mark in column 7 of the JLJX4O line; it is blanked here,
      // before the prefixes go in and the line is written.
      r.bytes(line)[6] = ' ';
      x4oPrefixStep();
    }
    const std::string_view columns = r.text(line).substr(0, 80);
    r.set(status, file.write(columns).text());
    if (second) files::checked(secondOutput_, "WRITE", secondOutput_.write(columns));
  }
  // The count goes up on each request, a close included, and starts again at 0 after 4294967295.
  r.setNum(lineCount, (r.num(lineCount) + 1) % 4294967296LL);
}

// Family placeholder words of a JLJX4O line become the program's prefixes,
// in three passes so that a word already in its slot form is not taken
// twice: "ENAME-" and " ENAME " become the slot form "E@@@@", which then
// takes the prefix.
void VKIO::x4oPrefixStep() {
  // With the prefix "AB1CD", "ENAME-NO" becomes "E@@@@-NO" and then "AB1CD-NO". The last pass also
  // takes a slot form that already stood in the line.
  char* line = lk().bytes(JLJX4O_LINE).data();
  for (const Family& f : kX4oFamilies) {
    const char l = f.letter;
    const char dash[] = {l, 'N', 'A', 'M', 'E', '-'};
    const char dashSlot[] = {l, '@', '@', '@', '@', '-'};
    replaceAll(line, {dash, 6}, {dashSlot, 6}, 127);
    const char free[] = {' ', l, 'N', 'A', 'M', 'E', ' '};
    const char freeSlot[] = {' ', l, '@', '@', '@', '@', ' '};
    replaceAll(line, {free, 7}, {freeSlot, 7}, 126);
    const char slot[] = {l, '@', '@', '@', '@'};
    replaceAll(line, {slot, 5}, lk().text(f.prefix), 128);
  }
}

// Puts one X4 text in columns 8-71 of both outputs, cut or padded to 64 characters. The mark goes
// in columns 1-6 and 73-78 of the JLJCX4 line only, and must have at least six characters because
// six are copied unchecked.
void VKIO::writeX4Line(std::string_view text64, std::string_view mark) {
  const GenLinkage& r = lk();
  char* cx4 = r.bytes(JLJCX4_LINE).data();
  char* x4o = r.bytes(JLJX4O_LINE).data();
  const std::size_t n = std::min<std::size_t>(text64.size(), 64);
  std::memset(cx4 + 7, ' ', 64);
  std::memcpy(cx4 + 7, text64.data(), n);
  std::memset(x4o + 7, ' ', 64);
  std::memcpy(x4o + 7, text64.data(), n);
  std::memcpy(cx4, mark.data(), 6);
  cx4[6] = '*';
  std::memcpy(cx4 + 72, mark.data(), 6);
  std::memset(cx4 + 78, ' ', kLine - 78);
  std::memset(x4o, ' ', 6);
  jljcx4();
  jljx4o();
}

void VKIO::traceLine() {
  const GenLinkage& r = lk();
  char* gaz = r.bytes(JLGAZ_LINE).data();
  const std::string_view code = r.text(X4_STATEMENT_CODE);
  // Asked afresh at each use, because the steps below move LAST_TRACED_KEY: after sectionLineStep
  // it turns true, and the same line goes on to sectionMatchStep.
  auto sameKey = [&] { return r.text(X4_DESIGN_KEY) == r.text(LAST_TRACED_KEY); };

  // A return inside this block ends only the X4 work for the line; control still reaches the write
  // of the generated line below it.
  [&] {
    // The marker text replaces the generated line in JLGAZ-LINE itself, so the caller's line area
    // is changed too.
    if (r.ch(MARKER_LINE_SW) == 'X') {
      std::memset(gaz, ' ', kLine);
      std::memcpy(gaz, "SET   *", 7);
      std::memcpy(gaz + 7, r.bytes(MARKER_TEXT).data(), MARKER_TEXT.len);
      return;
    }
    if (r.ch(X4_COPY_SW) == 'X') {
      x4CopyStep();
      return;
    }
    // The header at column 8 switches the design trace on, and its own line already passes the
    // next test.
    if (std::memcmp(gaz + 7, "PROCEDURE DIVISION", 18) == 0) x4ProcedureHeaderSeen_ = true;
    if (!x4ProcedureHeaderSeen_ || r.ch(X4_STOP_SW) == 'X') return;

    // JLJAB closed: only the rest of the last group.
    if (r.ch(JLGAB_OPEN_SW) == '0' && code != "PT") {
      if (r.is(JLJX4_STATUS, "E ") || !sameKey()) return;
      // startReadOn clears x4ReadOnSw_, so the rest of a group is written once, however many lines
      // still follow.
      if (x4ReadOnSw_) startReadOn(false);
      return;
    }
    // A pending text waits for the end of a run of comment lines.
    if (gaz[6] == '*' && !isBlank(pendingX4Text_)) return;
    // X4_TEXT may have been overwritten since the text was held, so it is put back before
    // x4LineStep reads it. A blank pendingX4Text_ means that nothing is held.
    if (!isBlank(pendingX4Text_)) {
      r.set(X4_TEXT, pendingX4Text_);
      x4LineStep();
      pendingX4Text_.assign(66, ' ');
    }
    // At other levels the design record stays as last taken, so lines generated there are traced
    // to the same record.
    if (r.is(STATEMENT_LEVEL, "00"))
      r.move(X4_DESIGN_RECORD, r.ch(X4_SOURCE_SW) == 'B' ? JLGAB_RECORD : JLGAD_RECORD);

    if (r.ch(X4_SOURCE_SW) == 'B' && x4JljabEndSw_ == 'X') {
      // The end of JLJAB is acted on once. Unless the code or a new key in file order lets the
      // line go on, it only brings out the rest of the last group.
      x4JljabEndSw_ = ' ';
      const bool goOn =
          code == "PT" || code == "DU" || code == "DW" || (r.ch(X4_FILE_ORDER_SW) == 'X' && !sameKey());
      if (!goOn) {
        if (r.blank(LAST_TRACED_KEY)) return;
        if (x4ReadOnSw_) startReadOn(false);
        return;
      }
    }

    const std::string_view kind = r.text(X4_DESIGN_KIND);
    if (kind != "X3" && kind != "PC" && kind != "PD" && kind != "GC" && kind != "GD") return;
    // Two-digit codes such as "05" get no X4 lines; a code such as "1A" goes on.
    const bool digits = code[0] >= '0' && code[0] <= '9' && code[1] >= '0' && code[1] <= '9';
    if (digits || code == "B " || code == "A " || code == "1 ") return;

    const bool codeBlank = isBlank(code);
    // The rest of the previous group must come out before x4LookupStep sets a new JLJX4 key, which
    // would lose the place to read on from. lineWrittenSw_ still tells here whether an X4 text
    // with ELSE IF was written since it was last cleared, and so selects the kind of read-on; it
    // may be cleared only afterwards.
    if (!sameKey() && x4ReadOnSw_ && !codeBlank) startReadOn(lineWrittenSw_);
    lineWrittenSw_ = false;
    if (!sameKey() && !codeBlank) {
      if (code == "SC")
        sectionLineStep();
      else
        x4LookupStep();
    }
    if (sameKey() && code == "SC" && !isBlank(x4SectionLine_)) sectionMatchStep();
  }();

  // When x4LineStep has set the switch, it has already written the generated line ahead of its
  // text.
  if (!lineWrittenSw_) {
    r.move(JLJCX4_LINE, JLGAZ_LINE);
    jljcx4();
  }
}

// Start switch "N" makes the reads go on behind the current record instead of starting at a key.
// After an ELSE IF the rest carries the mark "X4    ", otherwise "X4X   ".
void VKIO::startReadOn(bool afterElseIf) {
  x4ReadOnSw_ = false;
  lk().set(JLJX4_START_SW, 'N');
  if (afterElseIf)
    x4ReadOnStep();
  else
    x4xReadOnStep();
}

void VKIO::x4LookupStep() {
  const GenLinkage& r = lk();
  const std::string_view code = r.text(X4_STATEMENT_CODE);
  // These codes leave before LAST_TRACED_KEY is moved, so the previous group stays the last one
  // traced.
  for (std::string_view none : {"PI", "VA", "SN", "OC", "RE", "RO", "MA", "MP"})
    if (code == none) return;
  r.move(LAST_TRACED_KEY, X4_DESIGN_KEY);
  const bool fileOrder = r.ch(X4_FILE_ORDER_SW) == 'X';
  // In file order, the record already read beyond the previous group supplies the key of the next
  // one, in place of the design record's key.
  if (r.ch(JLJX4_FOUND_SW) == 'X' && fileOrder) {
    r.move(X4_DESIGN_KEY, JLJX4_RECORD.part(2, 14));
    r.set(X4_DESIGN_KIND, "X3");
  }
  char* key = r.bytes(JLJX4_KEY).data();
  std::memcpy(key, r.bytes(X4_DESIGN_KEY).data(), 14);
  // The last two key bytes are packed-decimal zero, the lowest value of the three-digit sequence,
  // so the read starts at the head of the group.
  key[14] = '\x00';
  key[15] = '\x0f';
  r.set(JLJX4_START_SW, '1');
  if (r.is(JLJX4_STATUS, "E ") && r.ch(JLJX4_OPEN_SW) == '0' && (code == "DU" || code == "DW"))
    r.set(JLJX4_OPEN_SW, '2');
  getJljx4();
  if (r.ch(JLJX4_FOUND_SW) != ' ') return;
  // An X4 text would split a run of generated comment lines, so it is held until traceLine meets a
  // line without "*" in column 7. Statements that are comments themselves are not held back.
  if (r.bytes(JLGAZ_LINE)[6] == '*' && code != "* " && code != "**") {
    pendingX4Text_ = r.text(X4_TEXT);
    return;
  }
  pendingX4Text_.assign(66, ' ');
  x4LineStep();
  if (fileOrder) {
    // LAST_TRACED_KEY still holds the design record's own key, saved at the top; it must go back
    // to X4_DESIGN_KEY before the JLJX4 key overwrites it.
    r.move(X4_DESIGN_KEY, LAST_TRACED_KEY);
    r.set(JLJX4_KEY.part(10, 2), "X3");
    r.move(LAST_TRACED_KEY, JLJX4_KEY.part(1, 14));
  }
}

void VKIO::x4LineStep() {
  const GenLinkage& r = lk();
  const std::string_view text = r.text(X4_TEXT);
  std::size_t elseIf = 0;
  // The last start tried is offset 59, where the seven characters of ELSE IF end at character 66
  // of the text.
  for (std::size_t p = 0; p < 60;) {
    if (text.compare(p, 7, "ELSE IF") == 0) {
      ++elseIf;
      p += 7;
    } else {
      ++p;
    }
  }
  if (elseIf > 0) {
    // The generated line goes ahead of an X4 line that holds ELSE IF.
    lineWrittenSw_ = true;
    r.move(JLJCX4_LINE, JLGAZ_LINE);
    jljcx4();
  }
  // The group's remaining records are now owed; traceLine has them written when the key changes or
  // JLJAB ends.
  x4ReadOnSw_ = true;
  if (r.ch(PERFORMING_FORM_SW) == 'X' && text.substr(0, 2) != "* " && text.substr(0, 2) != "**") {
    // The lead-in has 14 characters, which leaves 50 of the 64 for the text.
    std::string performing = " * PERFORMING ";
    if (!isBlank(text)) performing.append(trimLeft(text).substr(0, 50));
    writeX4Line(padded(performing, 64), "X4    ");
    return;
  }
  writeX4Line(text.substr(0, 64), "X4    ");
}

// Writes the group's remaining records up to a blank text or a found switch that is not blank. The
// record that ended the loop stays in X4_TEXT for the test behind it.
void VKIO::x4xReadOnStep() {
  const GenLinkage& r = lk();
  for (int n = 0; n < kGroupRecords; ++n) {
    getJljx4();
    if (r.ch(JLJX4_FOUND_SW) != ' ' || r.blank(X4_TEXT)) break;
    writeX4Line(r.text(X4_TEXT).substr(0, 64), "X4X   ");
  }
  // A record of a following group that sets a queue is written with the
  // group it ends.
  if (r.ch(JLJX4_FOUND_SW) == 'X' && !r.blank(X4_TEXT) &&
      r.text(JLJX4_RECORD.part(13, 3)) != r.text(X4_DESIGN_RECORD.part(13, 3))) {
    const std::string_view text = r.text(X4_TEXT);
    // x4LineStep turns x4ReadOnSw_ on again after startReadOn cleared it, so the records behind
    // this one can be read on by a later line.
    if (contains(text, "SET") && contains(text, "QUEUE")) x4LineStep();
  }
  // With JLJAB closed, this status makes traceLine leave its closed-file branch at once for the
  // lines that follow.
  if (r.ch(JLGAB_OPEN_SW) == '0') r.set(JLJX4_STATUS, "E ");
}

// Unlike x4xReadOnStep, this neither looks at the record behind the group nor changes the JLJX4
// status.
void VKIO::x4ReadOnStep() {
  const GenLinkage& r = lk();
  for (int n = 0; n < kGroupRecords; ++n) {
    getJljx4();
    if (r.ch(JLJX4_FOUND_SW) != ' ' || r.blank(X4_TEXT)) return;
    writeX4Line(r.text(X4_TEXT).substr(0, 64), "X4    ");
  }
}

void VKIO::sectionLineStep() {
  const GenLinkage& r = lk();
  // A header still waiting for its generated line is kept. For the name "A100" the text becomes
  // "A100 SECTION.", to be compared by sectionMatchStep.
  if (isBlank(x4SectionLine_)) {
    const std::string_view name = r.text(X4_DESIGN_NAME);
    const std::string line = std::string(name.substr(0, name.find(' '))) + " SECTION.";
    x4SectionLine_ = padded(line, 80);
  }
  r.move(LAST_TRACED_KEY, X4_DESIGN_KEY);
  x4ReadOnSw_ = true;
}

void VKIO::sectionMatchStep() {
  if (lk().text(JLGAZ_LINE).substr(7, 64) != std::string_view(x4SectionLine_).substr(0, 64)) return;
  const std::size_t period = x4SectionLine_.find('.');
  // The period is needed for the compare but dropped from the X4 line. Blanking x4SectionLine_
  // afterwards makes the header match once and lets the next section be set up.
  if (period != std::string::npos) x4SectionLine_[period] = ' ';
  writeX4Line(std::string_view(x4SectionLine_).substr(0, 64), "X4    ");
  x4SectionLine_.assign(80, ' ');
}

void VKIO::x4CopyStep() {
  const GenLinkage& r = lk();
  if (r.ch(X4_BANNER_SW) == 'X') {
    r.set(X4_BANNER_SW, ' ');
    linkageBannerStep();
  }
  r.move(JLJCX4_LINE, JLGAZ_LINE);
  char* cx4 = r.bytes(JLJCX4_LINE).data();
  // The "*" in column 7 turns this copy into a comment; traceLine then writes the line itself
  // behind it.
  std::memcpy(cx4, "X4    *", 7);
  std::memcpy(cx4 + 72, "X4    ", 6);
  std::memset(cx4 + 78, ' ', kLine - 78);
  r.move(JLJX4O_LINE, JLGAZ_LINE);
  std::memset(r.bytes(JLJX4O_LINE).data(), ' ', 6);
  jljcx4();
  jljx4o();
}

void VKIO::linkageBannerStep() {
  const GenLinkage& r = lk();
  static constexpr std::string_view kStars = "X4    *.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*";
  static constexpr std::string_view kTitle = "X4              L I N K A G E   S E C T I O N";
  for (std::string_view text : {kStars, kTitle, kStars}) {
    r.set(JLJCX4_LINE, text);
    r.set(JLJCX4_LINE.part(73, 6), "X4");
    // The title text has a blank in column 7, so the mark is set here to make it a comment like
    // the star lines.
    r.bytes(JLJCX4_LINE)[6] = '*';
    jljcx4();
    r.set(JLJX4O_LINE, text);
    r.clear(JLJX4O_LINE.part(1, 6));
    jljx4o();
  }
}

}  // namespace vrx
