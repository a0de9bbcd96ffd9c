// VKT9's entry and paragraph close, and the small paragraphs every part of
// the translator performs: the edit-class measure, the family-prefix
// expansion, the indentation step and the name-qualifier join.
#include "translate/vkt9/vkt9.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/field_classes.h"
#include "common/records.h"
#include "translate/shared/statement_lines.h"
#include "translate/vkt9/templates.h"

namespace vrx {

VRX_PROGRAM(VKT9, VKT9);

int16_t VKT9::enterAs(Entry entry, Params params) {
  entry_ = entry;
  return enter(params);
}

void VKT9::run() {
  // A call back into VKT9 while it runs (VKX7 translating a stored block)
  // is an ordinary entry again.
  const Entry entry = entry_;
  entry_ = Entry::Close;
  if (firstCallSwitch_ != '\xff') {
    firstCallSwitch_ = '\xff';
    services_.oneTimeInitialisation();  // alias FIRST-CALL-RESET
  }
  switch (entry) {
    case Entry::Dispatch:
      dispatchStatement();
      return;
    case Entry::SectionStart:
      sectionStart();
      return;
    case Entry::Close:
      closeParagraph();
      return;
  }
}

// CLOSE-PARAGRAPH: the owed terminators, the site's lines, the EXIT
// paragraph and the out-of-line work the paragraph leaves.
void VKT9::closeParagraph() {
  const GenLinkage& r = lk();
  writeOwedTerminators();
  if (r.is(PARAGRAPH_OPEN, "0")) {
    r.set(SENTENCE_END, keptSentenceEnd_);
    return;
  }
  const std::string name(r.text(PARAGRAPH_NAME));
  if (!r.is(PARAGRAPH_NAME, "Z1-EOJ")) {
    const std::string_view group = nameClassOf(name);
    if (!group.empty()) insertSiteLines(group, 'L');
    insertSiteLines(name, 'L');
  }
  // A lone period put last already ends the sentence.
  if (!r.is(TEMPLATE_LINE, ".") && !r.is(SENTENCE_END, ".")) call("VKWXX         ");
  r.set(LINE_AREA_CODE, '1');  // alias INDENT-LEVEL
  put(vkt9::kExitParagraph, name);
  r.set(LINE_AREA_CODE, '2');
  r.set(SENTENCE_END, '.');
  r.set(CONDITION_DEPTH, "00");    // alias NESTING-LEVEL
  r.set(CONDITION_DEPTH_2, "00");  // alias INNER-NESTING-LEVEL
  r.set(PARAGRAPH_OPEN, '0');
  if (!r.is(LOOP_COUNT, "00") && r.blank(LOOP_GENERATION_BUSY)) generateLoopParagraphs();
  if (!r.is(CLEAR_COUNT, "000") && r.blank(LOOP_GENERATION_BUSY)) generateClearParagraphs();
  if (r.is(OUTPUT_MODE, "G")) r.set(X4_SOURCE_SW, 'B');  // aliases SECOND-OUTPUT-MODE, BLOCK-END-MARK
}

// The COBOL II terminators still owed, unless a continuation line may yet
// come (no statement waiting and the statement source not at its end).
void VKT9::writeOwedTerminators() {
  const GenLinkage& r = lk();
  if (!r.is(DIALECT_OPTION, vkt9::kCobolTwo)) return;  // alias COBOL-DIALECT
  switch (r.ch(RECORD_SOURCE_CODE)) {                  // alias STATEMENT-SOURCE
    case 'B':
      sourceGroupEnd_ = r.ch(JLGAB_FOUND_SW);
      break;
    case 'T':
      sourceGroupEnd_ = r.ch(JLGAT_FOUND_SW);
      break;
    case 'D':
      sourceGroupEnd_ = r.ch(JLGAD_FOUND_SW);
      break;
    default:
      break;
  }
  struct Owed {
    Field pending;
    std::string_view line;
  };
  const Owed owed[] = {{END_STRING_PENDING, vkt9::kEndString},
                       {END_UNSTRING_PENDING, vkt9::kEndUnstring},
                       {END_CALL_PENDING, vkt9::kEndCall}};
  for (const Owed& o : owed) {
    if (r.blank(STATEMENT_CODE) && sourceGroupEnd_ == ' ') continue;
    if (!r.is(o.pending, "X")) continue;
    r.clear(o.pending);
    r.set(TEMPLATE_LINE, o.line);
    keptSentenceEnd_ = r.ch(SENTENCE_END);
    r.set(SENTENCE_END, '.');
    call("VKIO    PJLGAZ");
  }
}

// The standard name class of a paragraph or section: the JLJUX group whose
// lines every paragraph of the class gets.
std::string_view VKT9::nameClassOf(std::string_view paragraphName) {
  static constexpr std::array<std::string_view, 15> kClasses{
      "G-ACC",  "G-READ", "G-WRITE", "G-PUT",   "G-GET",   "H-REPORT", "Y1-INPUT", "H-HEAD",
      "G-MOVE", "Y-SORT", "H-RESET", "G-RESET", "H-ALIGN", "G-CLEAR",  "Y2-OUTPUT"};
  const std::string_view lead = paragraphName.substr(0, 20);
  for (std::string_view c : kClasses) {
    if (lead.substr(0, c.size()) != c) continue;
    if (c == "G-ACC" && trimRight(paragraphName) == "G-ACC-ERRORS") continue;
    return c;
  }
  return {};
}

// One group of the site's inserted lines (kind "L" before an EXIT
// paragraph, "F" at a section head), each put unchanged from column 7.
// The indentation in force is given back afterwards: a closing period or
// the section's first statement must not land in the indicator column.
void VKT9::insertSiteLines(std::string_view name, char kind) {
  const GenLinkage& r = lk();
  const char indent = r.ch(LINE_AREA_CODE);
  r.set(JLGUX_SEARCH_NAME, name.substr(0, 30));
  r.set(JLGUX_SEARCH_KIND, kind);
  r.set(JLGUX_START_SW, '1');  // alias JLJUX-RESTART
  r.setNum(JLGUX_SEARCH_SEQ, 0);
  for (;;) {
    call("VKIO    GJLGUX");
    if (r.is(JLGUX_TARGET_SW, "X")) {  // alias JLJUX-SKIP: not for this target
      r.set(JLGUX_START_SW, 'N');
      r.clear(JLGUX_TARGET_SW);
      continue;
    }
    if (!r.blank(JLGUX_FOUND_SW)) break;  // alias JLJUX-GROUP-END
    r.set(LINE_AREA_CODE, '0');
    r.set(TEMPLATE_LINE, r.text(JLGUX_TEXT));
    call("VKIO    PJLGAZ");
    r.set(JLGUX_START_SW, 'N');
  }
  r.set(LINE_AREA_CODE, indent);
}

// CLASSIFY-OPERAND-EDIT: the operand's length, and whether its edit type
// needs an edit move.
void VKT9::classifyOperandEdit() {
  const GenLinkage& r = lk();
  r.setNum(FIELD_NAME_LENGTH, static_cast<long long>(trimRight(r.text(FLD_VALUE)).size()));
  // FIELD-CLASS-WORD: alias OPERAND-EDIT-TYPE.
  r.set(DOMAIN_FIELD_SW, isMeasuredClass(r.text(FIELD_CLASS_WORD)) ? 'X' : ' ');  // alias EDIT-MOVE-FLAG
}

// EXPAND-NAME-PREFIX: a family word at the front of SUBST-WORD becomes the
// generated program's prefix; the J override applies once; IT becomes the
// name it stands for.
void VKT9::expandNamePrefix() {
  const GenLinkage& r = lk();
  const Field name = SUBST_WORD;  // alias PREFIX-NAME
  const Field head = name.part(1, 5);
  if (r.text(name).substr(1, 4) == "NAME") {
    struct Family {
      char letter;
      Field prefix;
    };
    static const Family kFamilies[] = {
        {'W', WNAME_PREFIX}, {'C', CNAME_PREFIX},           {'G', GNAME_PREFIX}, {'J', JNAME_PREFIX},
        {'K', KNAME_PREFIX}, {'F', FNAME_PREFIX},           {'E', ENAME_PREFIX}, {'H', HNAME_PREFIX},
        {'R', RNAME_PREFIX}, {'B', BNAME_VALUE.part(1, 5)}, {'Y', YNAME_PREFIX}};
    const char letter = r.ch(name);
    for (const Family& f : kFamilies) {
      if (f.letter != letter) continue;
      r.move(head, f.prefix);
      if (letter == 'J') r.set(JNAME_SEEN_SW, 'X');  // alias JNAME-USED
      break;
    }
  }
  // aliases JNAME-OVERRIDE-ONCE, PREFIX-OVERRIDE-SWITCH, JNAME-OVERRIDE-PREFIX
  if (r.is(JNAME_SEEN_SW, "X") && r.is(XP_RECORD_SW, "X") && r.is(XP_PCB_SW, "X")) {
    r.set(PCB_PREFIX.part(3, 1), 'J');
    r.move(head, PCB_PREFIX);
    r.clear(XP_RECORD_SW);
  }
  r.clear(JNAME_SEEN_SW);
  r.clear(XP_PCB_SW);
  if (r.is(head, "IT")) {
    if (r.is(IT_SUBSCRIPT_SW, "Y"))  // alias IT-NAME-SWITCH
      r.set(name, "Q-IT-Q-SUB");
    else
      r.move(name, IT_NAME);  // alias IT-REFERENCE-NAME
  }
}

// The one step that takes INDENT-LEVEL deeper: one digit, never past "9"
// (levels 5 and up all start in column 24).
void VKT9::raiseIndent(int steps) {
  const char c = lk().ch(LINE_AREA_CODE);
  const int level = (c >= '0' && c <= '9') ? c - '0' : 0;
  lk().set(LINE_AREA_CODE, static_cast<char>('0' + std::min(level + steps, 9)));
}

// Name, "-" and NAME-QUALIFIER joined into one data name by VKRKX; the
// joined name becomes the first operand and the qualifier is used up.
void VKT9::joinNameQualifier() {
  const GenLinkage& r = lk();
  if (r.blank(STATEMENT_TARGET)) return;       // alias NAME-QUALIFIER
  const Field assembly = SUBSCRIPT_JOIN_AREA;  // alias ASSEMBLY-LINE
  r.move(assembly.part(1, 30), STATEMENT_OPERAND_1);
  r.set(assembly.part(31, 30), "-");
  r.move(assembly.part(61, 30), STATEMENT_TARGET);
  r.move(TEXT_WORK, assembly);  // alias NAME-WORK
  call("VKRKX         ");
  r.move(STATEMENT_OPERAND_1, TEXT_WORK.part(1, 30));
  r.move(BASE_NAME_BLOCK, STATEMENT_OPERAND_1);  // alias VERB-OPERAND-1
  r.clear(STATEMENT_TARGET);
}

// The dashed line that closes a statement's comment, under the comment
// styles "0" and "1" (COMMENT-STYLE, the site's statement-comment switch).
void VKT9::closeStatementComment() { shared::closeStatementComment(*this); }

void VKT9::putTemplate(std::string_view text) {
  lk().set(TEMPLATE_LINE, text);
  call("VKIO    PJLGAZ");
}

// A template whose "%" the put-line request fills from slot 1.
void VKT9::put(std::string_view text, std::string_view operand) {
  lk().set(OPERAND_SLOT_1, operand.substr(0, OPERAND_SLOT_1.len));
  putTemplate(text);
}

}  // namespace vrx
