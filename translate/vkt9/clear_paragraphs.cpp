// The out-of-line record-clear paragraphs: one paragraph per CLEAR-TABLE
// entry, with the loops over up to three subscripts I, J and K composed
// as statements and translated, and one clearing line per elementary
// field of the table item's layout read from JLJAD.
#include <string>

#include "common/records.h"
#include "common/text.h"
#include "translate/vkt9/templates.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

namespace {

// The parts of a CLEAR-TABLE entry.
struct ClearEntry {
  // Positions count from 1 and must stay in step with the 126-character entry size used in
  // generateClearParagraphs. The parts overlap on purpose: holdLine covers value and replacement
  // together, so one blank test shows that neither was given.
  Field whole;
  Field value() const { return whole.part(1, 30); }
  Field replacement() const { return whole.part(33, 30); }
  Field holdLine() const { return whole.part(1, 62); }
  Field key() const { return whole.part(63, 14); }
  // Three counts of five characters lie side by side: n = 1 gives position 77, n = 2 gives 82 and
  // n = 3 gives 87, ending at 91 just before groupName. They bound I, J and K in that order.
  Field count(int n) const { return whole.part(77 + 5 * static_cast<uint32_t>(n - 1), 5); }
  Field groupName() const { return whole.part(92, 30); }
  Field prefix() const { return whole.part(122, 5); }
};

// These constants are second names for shared linkage fields, not storage of their own, so a write
// through one changes the field under its other name as well.
const Field LAYOUT_ITEM_TEXT = DESIGN_LINE_WORK;
const Field EDIT_OPERAND_NAME = FLD_VALUE;
const Field OPERAND_EDIT_TYPE = FIELD_CLASS_WORD;
const Field ITEM_OCCURS_MARK = POSITION_CODE;
const Field FIELD_OCCURS_COUNT = FIELD_I_OCCURS;
const Field QUALIFY_SWITCH = W_QUALIFY_OFF_SW;
const Field SEARCH_ZERO_FLAG = FIELD_CLEAR_CLASS;
const Field SEARCH_CLASS = DOMAIN_PICTURE_CODE.part(1, 1);
const Field G9X_REQUEST_GROUP = ATTRIBUTE_CODE;
const Field MAP_FIELD_WORK = SLOT_SUFFIX;
const Field REPEAT_COUNT_WORK{GROUP_REPEAT.rec, GROUP_REPEAT.off, 4};  // over GROUP-REPEAT and LINE-COUNTDOWN
const Field LINK_SWITCH = TP_PROGRAM_SW;

// A count with this text marks a subscript that is not in use; clearFieldLine derives the number
// of subscripts from it.
constexpr std::string_view kUnusedDepth = "0    ";

// Lays out a statement as a two-character code, the first operand in 30 characters, then the rest.
// The longest case is IF with "GT" and a 30-character group name: 2 + 30 + 2 + 30 = 64, the
// cut-off length. One-letter codes such as "M " keep their blank so that the operand still starts
// in column 3.
std::string statement(std::string_view code, std::string_view operand1, std::string_view rest = {}) {
  return (std::string(code) + padded(trimRight(operand1), 30) + std::string(trimRight(rest))).substr(0, 64);
}

// Empty text is not a number, which keeps std::stoll from being given an empty string.
bool isDigits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return !s.empty();
}

// Looks at characters 2 to 4 only, so "NAME" matches through "AME". The edit type must not be
// empty, as substr(1, 3) would throw.
bool nameLike(std::string_view editType) {
  const std::string_view middle = editType.substr(1, 3);
  return middle == "AME" || middle == "TAT" || middle == "T  " || middle == "NAM";
}

bool numericClass(char c, std::string_view letters) { return letters.find(c) != std::string_view::npos; }

}  // namespace

// GENERATE-CLEAR-PARAGRAPHS
void VKT9::generateClearParagraphs() {
  // The walk below reuses the generation mode, the verb operand and the reader keys, so they are
  // saved here and put back after the loop. A new exit from this method must go through that
  // restore too.
  const GenLinkage& r = lk();
  r.move(SAVED_EXTENDED_FLAG, GENERATION_MODE);  // alias EXTENDED-OPERAND-FLAG
  r.clear(GENERATION_MODE);
  r.move(SAVED_VERB_OPERAND, BASE_NAME_BLOCK.part(1, 30));
  r.move(GENERATOR_JLGAB_RECORD_KEY, JLGAB_RECORD_KEY);
  r.move(GENERATOR_JLGAB_KEY, JLGAB_KEY);
  r.move(GENERATOR_JLGAD_RECORD_KEY, JLGAD_RECORD_KEY);
  r.move(GENERATOR_JLGAD_KEY, JLGAD_KEY);
  r.set(LOOP_GENERATION_BUSY, 'X');
  r.move(SAVED_CLEAR_PARAGRAPH_NAME, PARAGRAPH_NAME);
  r.set(CLEAR_INDEX, "000");
  r.clear(SKIP_GROUP_SWITCH);
  // The table holds 50 entries at most.
  const long long count = std::min(r.num(CLEAR_COUNT), 50LL);
  for (;;) {
    // A nonzero index means the previous pass left a paragraph open. Its loop is closed here with
    // the jump back to 310, after the field lines, and the skip switch is cleared because
    // clearEntryFields sets it but never resets it.
    if (!r.is(CLEAR_INDEX, "000")) {
      dispatchText("GO310");
      closeParagraph();
      r.clear(SKIP_GROUP_SWITCH);
    }
    const long long index = r.num(CLEAR_INDEX) + 1;
    // An empty table comes here on the first pass and writes no paragraph. The count goes back to
    // zero and the paragraph number to 50, so the first entry of the next run gets 51.
    if (index > count) {
      r.set(CLEAR_COUNT, "000");
      r.set(CLEAR_NUMBER_2, "50");
      r.set(CLEAR_PARAGRAPH_NUMBER, "50");
      r.clear(LOOP_GENERATION_BUSY);
      break;
    }
    r.setNum(CLEAR_INDEX, index);
    // The number stays within two digits: 99 is followed by 0.
    r.setNum(CLEAR_PARAGRAPH_NUMBER, (r.num(CLEAR_PARAGRAPH_NUMBER) + 1) % 100);
    r.move(LOOP_PARAGRAPH_NUMBER, CLEAR_PARAGRAPH_NUMBER);
    const ClearEntry entry{CLEAR_TABLE_ENTRY.entry(static_cast<uint32_t>(index), 126)};
    clearParagraphScaffolding(entry.whole);
    // Qualified names ("YES" in the record's LN line) or prefixed ones.
    r.move(JLGAD_KEY, entry.key());  // alias JLJAD-REQUEST-KEY
    r.set(G9X_REQUEST_GROUP, "LN");
    call("VKIO    G9X");
    const std::string_view style = r.text(JLGAD_TEXT.part(1, 66));
    r.set(QUALIFY_SWITCH, equalsPadded(style, "YES") || equalsPadded(style, "Y") ? 'X' : ' ');
    // Set again after the LN read, so that the walk starts from the entry's own key whatever that
    // read left in the field.
    r.move(JLGAD_KEY, entry.key());
    r.set(JLGAD_START_SW, '1');
    // Sorts above any two-digit level, since std::string compares characters as unsigned. The
    // table item itself therefore passes the bounds test before its real level is known.
    r.set(CLEAR_LEVEL, "\xff\xff");
    clearEntryFields(entry.whole);
  }
  r.clear(QUALIFY_SWITCH);
  putReaderBack(false, r.text(GENERATOR_JLGAB_RECORD_KEY), r.text(GENERATOR_JLGAB_KEY), 'N');
  putReaderBack(true, r.text(GENERATOR_JLGAD_RECORD_KEY), r.text(GENERATOR_JLGAD_KEY), 'N');
  r.set(BASE_NAME_BLOCK, padded(r.text(SAVED_VERB_OPERAND), 45));
  r.move(GENERATION_MODE, SAVED_EXTENDED_FLAG);
}

// The paragraph's header and its loops over I, J and K, composed as
// statements.
void VKT9::clearParagraphScaffolding(const Field& whole) {
  const GenLinkage& r = lk();
  const ClearEntry entry{whole};
  auto count = [&](int n) { return std::string(r.text(entry.count(n))); };
  // Queues the statements from position 1, emits them, and only then closes the sentence with the
  // last one; the order of the calls is the order of the written code.
  auto group = [&](std::initializer_list<std::string> queued, std::string_view last) {
    int n = 1;
    for (const std::string& s : queued) queue(n++, s);
    services_.emitQueue();  // alias TRANSLATE-QUEUED-STATEMENTS
    r.set(STATEMENT_LINE, last);
    services_.closeStatement();  // alias TRANSLATE-LAST-IN-SENTENCE
  };
  group({statement("SC", r.text(SAVED_CLEAR_PARAGRAPH_NAME)), statement("MZ", "I", "J"), statement("MZ", "K"),
         statement("M ", count(2), "L"), statement("IZ", "L")},
        "GO310");
  group({statement("M ", count(1), "L"), statement("IZ", "L")}, "GO210");
  group({statement("PG", "110"), statement("+1", "I"), statement("IF", "I", "GT" + count(1)), statement("MZ", "I")},
        "XT");
  group({statement("PG", "210"), statement("+1", "J"), statement("IF", "J", "GT" + count(2)), statement("MZ", "J")},
        "GO110");
  // A group name, when present, takes the place of the third count as the upper limit of K.
  const std::string limit = r.blank(entry.groupName()) ? count(3) : std::string(r.text(entry.groupName()));
  // Must come last: the field lines written next fall under 310 and form the body of the K loop.
  group({statement("PG", "310"), statement("+1", "K"), statement("IF", "K", "GT" + limit), statement("MZ", "K")},
        "GO210");
}

// The field walk of one entry: one clearing line per elementary field of
// the table item's layout.
void VKT9::clearEntryFields(const Field& whole) {
  const GenLinkage& r = lk();
  const ClearEntry entry{whole};
  const bool cics = r.is(TP_MONITOR_OPTION, vkt9::kCicsMonitor);
  const bool ims = r.is(TP_MONITOR_OPTION, vkt9::kImsMonitor);
  // Bounded by the design group: each pass reads one record.
  for (;;) {
    call("VKIO    GJLGAD");
    if (!r.blank(JLGAD_FOUND_SW)) return;
    r.move(LAYOUT_ITEM_TEXT, JLGAD_TEXT.part(1, 66));
    // The first read uses '1', set by the caller; the following ones use 'N'.
    r.set(JLGAD_START_SW, 'N');
    const std::string line(r.text(LAYOUT_ITEM_TEXT));
    const std::string level = line.substr(0, 2);
    const std::string name(trimRight(line.substr(2, 30)));
    const std::string clause = line.substr(47, 2);
    const bool dataLevel = isDigits(level) || level == "B " || level == "D ";
    if (!dataLevel || level == "88" || level == "66") continue;
    // A FILLER with an OC or RO clause is kept because it can be the table item or a table that
    // bounds the walk.
    if ((name == "FILLER" && clause != "OC" && clause != "RO") || name == "CICS-TRAN-CODE" || name.empty()) continue;
    if (r.is(LINK_SWITCH, "X") && ims &&
        oneOfPadded(name, {"DATE1", "DATE2", "DATE3", "DATE4", "TIME", "LTSEQ", "LTNAME", "LPAGENO", "LTMSG"}))
      continue;
    if ((level == "B " || level == "D ") && oneOfPadded(name, {"ACCEPT-DATE", "PAGE-CTR", "ACCEPT-TIME"})) continue;
    call("VKRFX         ");
    call("VKR9D         ");
    const std::string itemLevel(r.text(ITEM_LEVEL));
    const std::string mark(r.text(ITEM_OCCURS_MARK));
    const std::string editType(r.text(OPERAND_EDIT_TYPE));
    const bool occurs = mark == "OC" || mark == "RO";
    // Repeated screen lines: a level-10 line with a repeat count.
    const bool screen = (r.ch(JLGAD_RECORD_KEY) == 'G' && ims) || cics;
    if (screen && itemLevel == "10" && mark == "  ") {
      r.move(MAP_FIELD_WORK, LAYOUT_ITEM_TEXT.part(48, 11));
      const std::string repeat(r.text(MAP_FIELD_WORK.part(8, 4)));
      if (!isBlank(repeat)) {
        r.set(REPEAT_COUNT_WORK, repeat);
        if (isDigits(repeat)) {
          r.set(FIELD_OCCURS_COUNT, repeat.substr(0, 2) + "   ");
          r.setNum(Field{REPEAT_COUNT_WORK.rec, REPEAT_COUNT_WORK.off, 4, Enc::Digits},
                   (std::stoll(repeat) + 1) % 10000);
        }
      }
      const Field countdown = REPEAT_COUNT_WORK.part(3, 2);
      const std::string down(r.text(countdown));
      if (down >= "01") {
        const long long n = isDigits(down) ? std::stoll(down) - 1 : 0;
        r.setNum(Field{countdown.rec, countdown.off, 2, Enc::Digits}, n);
        if (n == 0) return;
      }
    }
    // The structure's bounds (levels compared as characters).
    const std::string clearLevel(r.text(CLEAR_LEVEL));
    // A further table at the same or a deeper level ends the walk, so its fields are not cleared
    // with this entry's subscripts.
    if (occurs && clearLevel <= itemLevel) return;
    const bool ownRecord = r.text(JLGAD_RECORD_KEY) == r.text(entry.key());
    const bool noEditType = isBlank(editType);
    // The entry's own record sets the level that bounds the walk. A group that occurs goes on to
    // its fields, while an elementary table item falls through and is cleared itself.
    if (ownRecord) {
      if (!occurs) r.set(SKIP_GROUP_SWITCH, 'X');
      r.set(CLEAR_LEVEL, itemLevel);
      if (noEditType && occurs) continue;
    } else {
      const bool skipping = r.is(SKIP_GROUP_SWITCH, "X");
      // With a table at level 05, a field at 10 is cleared, an elementary field at 05 is passed
      // over, and a group at 05 or anything at 03 ends the walk. If the entry's own item did not
      // occur, the skip switch is on and elementary fields at 05 are cleared as well.
      if (clearLevel >= itemLevel) {
        if (occurs) return;
        if (!skipping && (noEditType || editType[0] == '0')) return;
      }
      if (clearLevel == itemLevel && !occurs && !skipping) continue;
      if (clearLevel > itemLevel) return;
    }
    // Elementary fields only.
    if (noEditType || editType[0] == '0' || clause == "RE") continue;
    // The search comes before clearFieldLine, which tests SEARCH_ZERO_FLAG and SEARCH_CLASS.
    r.set(SEARCH_KEY, editType + " ");
    call("VKW1SRCH      ");
    clearFieldLine(whole);
  }
}

// The clearing statement of one field.
void VKT9::clearFieldLine(const Field& whole) {
  const GenLinkage& r = lk();
  const ClearEntry entry{whole};
  const int depths = !r.is(entry.count(1), kUnusedDepth) ? 3 : !r.is(entry.count(2), kUnusedDepth) ? 2 : 1;
  const bool qualified = r.is(QUALIFY_SWITCH, "X");
  static constexpr std::string_view kQualified[] = {"? OF ? (K)", "? OF ? (J K)", "? OF ? (I J K)"};
  static constexpr std::string_view kPrefixed[] = {"?-? (K)", "?-? (J K)", "?-? (I J K)"};
  r.set(TEMPLATE_LINE, (qualified ? kQualified : kPrefixed)[depths - 1]);
  // The two name slots swap with the style: the field name comes first in "? OF ?", the prefix
  // first in "?-?".
  r.move(OPERAND_SLOT_2, qualified ? EDIT_OPERAND_NAME : entry.prefix());
  r.move(OPERAND_SLOT_3, qualified ? entry.prefix() : EDIT_OPERAND_NAME);
  std::string prefixes;
  for (int i = 0; i < depths; ++i) prefixes += padded(r.text(WNAME_PREFIX), 5);
  r.set(OPERAND_SLOT_1, prefixes);
  call("VKRK5A        ");
  r.move(SUBSCRIPTED_NAME, TEMPLATE_LINE.part(1, 60));
  const std::string editType(r.text(OPERAND_EDIT_TYPE));
  const char cls = editType[0];
  const std::string subscripted(trimRight(r.text(SUBSCRIPTED_NAME)));
  // Both slots are set on each call, so a line with one operand does not pick up the second
  // operand of an earlier line.
  auto putLine = [&](std::string_view text, std::string_view one, std::string_view two = {}) {
    r.set(OPERAND_SLOT_1, one);
    r.set(OPERAND_SLOT_2, two);
    putTemplate(text);
  };
  // The MOVE is indented one step under its IF and its period ends the sentence; the old indent is
  // then restored for the next field.
  auto guardedZeros = [&] {
    putLine("IF % NOT NUMERIC", subscripted);
    const char indent = r.ch(LINE_AREA_CODE);
    raiseIndent(1);
    putLine("MOVE ZEROS TO %.", subscripted);
    r.set(LINE_AREA_CODE, indent);
  };
  // With neither value nor replacement, the field is cleared by its class alone. The nameLike test
  // must come first: "NAME" begins with N and would otherwise get ZEROS.
  if (r.blank(entry.holdLine())) {
    std::string_view value = "SPACES";
    if (nameLike(editType))
      value = "SPACES";
    else if (numericClass(cls, "N9PQUBSK") || r.is(SEARCH_ZERO_FLAG, "Z"))
      value = "ZEROS";
    putLine("MOVE % TO ?.", value, subscripted);
    return;
  }
  if (r.is(entry.value(), "NV")) {
    if (cls == 'X') return;
    if (numericClass(r.ch(SEARCH_CLASS), "N9PQU") || numericClass(cls, "N9PQU")) guardedZeros();
    return;
  }
  if (r.is(entry.value(), "NN")) {
    if (nameLike(editType)) return;
    if (numericClass(cls, "N9PQUBSK")) guardedZeros();
    return;
  }
  if (cls != 'X' && cls != 'N' && cls != '9') return;
  std::string compare = subscripted;
  if (cls == 'N' || cls == '9') {
    // The alphanumeric view before its subscript, named as the data
    // division names it: the name and "-X" joined by VKRKX (a bare "-X"
    // made a 31-character name of a long one).
    const std::size_t paren = compare.find(" (");
    // For example "AB-QTY (J K)" is split at " (", becomes "AB-QTY-X" and gets its subscript back
    // as "AB-QTY-X (J K)". The MOVE further down uses this same view as its target.
    r.set(TEXT_WORK, padded(compare.substr(0, paren), 30) + "-X");
    call("VKRKX         ");
    const std::string view(trimRight(r.text(TEXT_WORK.part(1, 30))));
    compare = paren == std::string::npos ? view : view + compare.substr(paren);
  }
  r.set(COMPARE_NAME, compare);
  putLine("IF % = ?", compare, trimRight(r.text(entry.value())));
  const char indent = r.ch(LINE_AREA_CODE);
  raiseIndent(1);
  // NULL is no value an item takes: it stands for the cleared value of the
  // item's class, as in the CLEAR written in line.
  std::string replacement(trimRight(r.text(entry.replacement())));
  if (replacement == "NULL") replacement = cls == 'X' ? "SPACES" : "ZEROS";
  putLine("MOVE % TO ?.", replacement, compare);
  r.set(LINE_AREA_CODE, indent);
}

}  // namespace vrx
