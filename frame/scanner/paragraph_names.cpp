// VKR1E: the section and paragraph of the generated program in which each
// statement will stand, and the paragraphs a statement needs (an access
// paragraph, the report paragraphs, the date and checkpoint routines, a
// performed paragraph), registered with VKRSX for the routine generators.
// Also the title and control words of TI and CB statements.
#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "common/design_key.h"
#include "frame/scanner/vkr1e.h"

namespace vrx {

namespace {
// CURRENT-PARAGRAPH-NAME, its hyphen and PARAGRAPH-NUMBER.
constexpr Field kParagraphFull{CURRENT_PARAGRAPH_NAME.rec, CURRENT_PARAGRAPH_NAME.off, 33, Enc::Text};
// TEXT-WORK and SQUEEZE-WORK, which stand one after the other: what VKRKX
// leaves of a build.
constexpr Field kBuiltWork{TEXT_WORK.rec, TEXT_WORK.off, TEXT_WORK.len + SQUEEZE_WORK.len, Enc::Text};
static_assert(SQUEEZE_WORK.rec == TEXT_WORK.rec && SQUEEZE_WORK.off == TEXT_WORK.off + TEXT_WORK.len);
// BASE-NAME-BLOCK is RECORD-NAME, NAME-SUFFIX its RECORD-NAME-SUFFIX;
// LOOP-AUX-COUNT, LOOP-NUMBER and STATEMENT-LEVEL are FILE-STEP-COUNT-1,
// FILE-STEP-COUNT-2 and DO-RETURN-NUMBER.
}  // namespace

void VKR1E::sectionName(std::string_view tmpl, char levelDigit) {
  lk().set(TEMPLATE_LINE, tmpl);
  const std::string_view name = lk().text(keyOwner(JLGAD_RECORD_KEY));  // JLGAD-NAME
  if (levelDigit != ' ')
    lk().set(OPERAND_SLOT_1, std::string(name.substr(0, 5)) + levelDigit);
  else
    lk().set(OPERAND_SLOT_1, name);
  call("VKRK5");
  lk().set(CURRENT_PARAGRAPH_NAME, lk().text(TEMPLATE_LINE).substr(0, 30));
}

// The name VKRKX builds from the current name, a hyphen and the number.
// It stands in TEXT-WORK until the next name is built there. VKRKX's
// result depends on the name, the suffix block and the squeeze limit alone;
// a name it shortened through the name services is built again each time.
std::string_view VKR1E::builtParagraphName() {
  lk().set(PARAGRAPH_NAME_HYPHEN, '-');
  BuiltName& b = lastBuilt_;
  static_assert(sizeof b.paragraph == kParagraphFull.len && sizeof b.block == BASE_NAME_BLOCK.len &&
                sizeof b.limit == SQUEEZE_LIMIT.len && sizeof b.work == kBuiltWork.len);
  // Every statement asks: the held bytes are compared and given back whole.
  const auto keep = [this](auto& kept, const Field& f) { std::memcpy(kept.data(), lk().bytes(f).data(), kept.size()); };
  // A quiet statement's scan has asked already (nothing it does since
  // changes what the name is built from).
  if (std::exchange(heldAsked_, false) || builtNameHeld(false)) {
    std::memcpy(lk().bytes(kBuiltWork).data(), b.work.data(), b.work.size());
    return lk().text(TEXT_WORK).substr(0, 45);
  }
  keep(b.paragraph, kParagraphFull);
  keep(b.block, BASE_NAME_BLOCK);
  b.blankBlock = lk().blank(BASE_NAME_BLOCK);
  keep(b.limit, SQUEEZE_LIMIT);
  lk().set(TEXT_WORK, lk().text(kParagraphFull));  // NAME-BUILD-AREA
  call("VKRKX");
  // Shortened by the name services only when the squeezed name filled 30
  // characters; then the name services see every request.
  b.held = lk().ch(SQUEEZE_WORK.part(30, 1)) == ' ' && lk().text(TEXT_WORK) == lk().text(SQUEEZE_WORK);
  keep(b.work, kBuiltWork);
  return lk().text(TEXT_WORK).substr(0, 45);
}

// Whether the name asked for now is the one held, with the hyphen in
// place (it is put before the name is asked for) and, when `blankBlock`,
// with BASE-NAME-BLOCK blank, as it is when a statement that names
// nothing asks.
bool VKR1E::builtNameHeld(bool blankBlock) const {
  const BuiltName& b = lastBuilt_;
  if (!b.held) return false;
  constexpr std::size_t kHyphen = PARAGRAPH_NAME_HYPHEN.off - CURRENT_PARAGRAPH_NAME.off;
  static_assert(PARAGRAPH_NAME_HYPHEN.rec == CURRENT_PARAGRAPH_NAME.rec && kHyphen < kParagraphFull.len);
  const char* const paragraph = lk().bytes(kParagraphFull).data();
  if (std::memcmp(b.paragraph.data(), paragraph, kHyphen) != 0 || b.paragraph[kHyphen] != '-' ||
      std::memcmp(b.paragraph.data() + kHyphen + 1, paragraph + kHyphen + 1, b.paragraph.size() - kHyphen - 1) != 0)
    return false;
  if (std::memcmp(b.limit.data(), lk().bytes(SQUEEZE_LIMIT).data(), b.limit.size()) != 0) return false;
  if (blankBlock) return b.blankBlock;
  return std::memcmp(b.block.data(), lk().bytes(BASE_NAME_BLOCK).data(), b.block.size()) == 0;
}

// Steps A to C and the loop steps of D, for the codes they concern.
void VKR1E::namingSteps(bool loop) {
  const char type = lk().ch(keyType(JLGAD_KEY));
  const bool doCode = codeIs("DO", "4 ", "DW", "DU", "DI");

  // A. The section a module's statements stand in.
  if ((type == 'G' || type == 'I' || type == 'K') && doCode) {
    const std::string_view kind = lk().text(keyKind(JLGAD_RECORD_KEY));  // JLGAD-KIND
    sectionName(kind == "GA" || kind == "GB" || kind == "X3" ? "G-GET-#####" : "G-PUT-#####", ' ');
  } else if (type == 'L' && doCode) {
    sectionName("G-ACC-#####", ' ');
  }
  if (code() == "1 ") {
    lk().setNum(LOOP_AUX_COUNT, 0);
    lk().setNum(LOOP_NUMBER, 0);
    lk().setNum(SCAN_PARAGRAPH_NUMBER, 0);
    const char level = op2()[0];
    lk().clear(PARA_SUFFIX);
    if (equalsPadded(op1(), "D"))
      sectionName("H-REPORT-#####", ' ');
    else if (equalsPadded(op1(), "H"))
      sectionName("H-HEAD-#####", ' ');
    else if (equalsPadded(op1(), "F") && level >= '0' && level <= '9')
      sectionName("H-#####-L#", level);
    else if (equalsPadded(op1(), "F") && level == 'F')
      sectionName("H-#####-FINAL", ' ');
  }

  // B. The paragraph the statement needs.
  auto reference = [&](std::string_view name) { lk().set(BASE_NAME_BLOCK, name); };
  if (code() == "SC") {
    lk().setNum(LOOP_AUX_COUNT, 0);
    lk().setNum(LOOP_NUMBER, 0);
    lk().setNum(SCAN_PARAGRAPH_NUMBER, 0);
    lk().set(CURRENT_PARAGRAPH_NAME, op1());
    lk().set(PARA_SUFFIX, "010  ");
  } else if (code() == "PG") {
    lk().set(PARA_SUFFIX, op1(5));
  } else if (code() == "DO") {
    reference(op1());
  } else if (paragraphAccessCode(code())) {
    reference("G-ACC-");
    lk().set(NAME_SUFFIX, op1(10));
  } else if (code() == "RP") {
    reference("H-REPORT-");
  } else if (codeIs("LT", "LU")) {
    reference("G-GET-TBGMA");
  } else if (code() == "1C" && imsProgram()) {
    reference("X9-CHECKPOINT");
  } else if (code() == "EM" && op2()[8] != '"') {
    reference(op2());
  } else if (codeIs("MD", "ID", "+D", "-D")) {
    reference("X9-DATE");
  }

  // C. Title, control words, suffix.
  if (code() == "TI") lk().set(TITLE_TEXT, op1(24));
  if (code() == "CB") {
    lk().set(CONTROL_WORD_1, op1(8));
    lk().set(CONTROL_WORD_2, op2(8));
  }
  if (codeIs("RP", "GT", "PT", "PM", "GM", "BT", "ET") && !equalsPadded(op2(), "MESSAGE") &&
      !equalsPadded(op2(), "NSA"))
    lk().set(NAME_SUFFIX, op1(10));
  if (lk().is(BASE_NAME_BLOCK, "G-ACC-")) lk().set(BASE_NAME_BLOCK, "G-ACC-MESSAGE");

  // D. The paragraphs of DO loops and the paragraph that performs them.
  if (loop) {
    lk().setNum(LOOP_NUMBER, lk().num(LOOP_NUMBER) + 1);
    lk().setNum(LOOP_AUX_COUNT, lk().num(LOOP_AUX_COUNT) + 1);
    lk().setNum(SCAN_PARAGRAPH_NUMBER, lk().num(LOOP_NUMBER));
    lk().set(BASE_NAME_BLOCK, builtParagraphName());
  } else if (code() == "ED") {
    // An ED without its loop leaves the level at zero.
    lk().setNum(LOOP_AUX_COUNT, std::max(0LL, lk().num(LOOP_AUX_COUNT) - 1));
    lk().setNum(SCAN_PARAGRAPH_NUMBER, lk().num(STATEMENT_LEVEL));
  }
}

// `namingCode` is false for a code that none of steps A to C and no loop
// step looks at: such a statement only takes the parent paragraph.
void VKR1E::paragraphNames(bool namingCode) {
  lk().clear(BASE_NAME_BLOCK);  // RECORD-NAME
  const bool loopCode = namingCode && codeIs("4 ", "DW", "DU", "DI");
  if (namingCode) namingSteps(loopCode);

  const long long level = lk().num(LOOP_AUX_COUNT);
  // Kept aside from the name builder's work: every statement passes here.
  std::array<char, 25> kept;
  static_assert(PARA_PARENT.len == kept.size() && CURRENT_PARAGRAPH_NAME.len >= kept.size());
  std::memcpy(kept.data(), lk().bytes(CURRENT_PARAGRAPH_NAME).data(), kept.size());
  const std::string_view current(kept.data(), kept.size());
  // The parent's 25 characters, moved by their known width (a built name
  // stands in TEXT-WORK, apart from PARA-PARENT, and holds 45).
  const auto setParent = [this](std::string_view name) {
    std::memcpy(lk().bytes(PARA_PARENT).data(), name.data(), PARA_PARENT.len);
  };
  // At level 1 and below the parent is set again below, whatever the
  // paragraph number: the current name is put first only above level 1.
  if (level > 1) setParent(current);
  if (level == 1) {
    setParent(loopCode ? current : builtParagraphName());
  } else if (level < 1) {
    if (loopCode) {
      lk().setNum(SCAN_PARAGRAPH_NUMBER, lk().num(SCAN_PARAGRAPH_NUMBER) - 1);
      setParent(builtParagraphName());
      lk().setNum(SCAN_PARAGRAPH_NUMBER, lk().num(SCAN_PARAGRAPH_NUMBER) + 1);
    } else {
      setParent(builtParagraphName());
    }
  }

  // E. Registering.
  if (!lk().blank(BASE_NAME_BLOCK)) {
    call("VKRSX");
    lk().clear(BASE_NAME_BLOCK);
  }
}

}  // namespace vrx
