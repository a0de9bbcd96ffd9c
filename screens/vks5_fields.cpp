// VKS5: the field loop of the receive (G-GET-) and send (G-PUT-) sections.
// It walks the object's layout line by line: loop paragraphs for repeated
// groups (indexes L, I and K of the generated program, innermost closed
// first), the paragraphs of IMS message segments, designer lines placed in
// the layout, and the model blocks that receive each field. The send
// section's own field blocks are in vks5_put.cpp.
#include <algorithm>

#include "common/design_key.h"
#include "dbaccess/layout_fields.h"
#include "screens/vks5.h"
#include "screens/vks5_fields.h"

namespace vrx {

using namespace vks5;

namespace {
// Lines of one layout: more than a layout can hold; a design file that
// never ends its group stops here.
constexpr uint32_t kMaxLayoutLines = 20000;
// Upper bound for an index into the layout field table. nextLayoutLine and eligibleField both
// check for 1 to 200 before they read an entry, as the index fields can hold other values.
constexpr uint32_t kLayoutEntries = 200;
}  // namespace

// --- small steps ---

std::string VKS5::sectionForm(std::string_view getTemplate) const {
  std::string s(getTemplate);
  if (sending_) {
    // The replacement has the same length, so columns in the name stay put: "PGG-GET-%-G?" becomes
    // "PGG-PUT-%-G?" and "GOG-GET-" becomes "GOG-PUT-". A template without "G-GET" passes through
    // unchanged.
    const std::size_t at = s.find("G-GET");
    if (at != std::string::npos) s.replace(at, 5, "G-PUT");
  }
  return s;
}

std::string VKS5::filled(std::string_view templ, std::string_view slot1, std::string_view slot2,
                         std::string_view slot3) {
  // TEMPLATE_LINE is both input and output: the called program fills the template in place, and
  // the result is read back from the same field after the slots are cleared.
  lk().set(TEMPLATE_LINE, templ);
  lk().set(OPERAND_SLOT_1, slot1);
  lk().set(OPERAND_SLOT_2, slot2);
  lk().set(OPERAND_SLOT_3, slot3);
  // One operand goes to VKRK5; as soon as the second or third slot holds text, VKRK5A is called
  // instead.
  call(slot2.empty() && slot3.empty() ? "VKRK5         " : "VKRK5A        ");
  clearSlots();
  return trimmed(lk().text(TEMPLATE_LINE));
}

void VKS5::filledRequest(std::string_view templ, std::string_view slot1, std::string_view second) {
  const std::string line = filled(templ, slot1);
  // A request's first part is cut to 64 characters; a longer filled line loses its tail without
  // notice.
  request(line.substr(0, std::min<std::size_t>(line.size(), 64)), second);
}

void VKS5::filledRequestEnded(std::string_view templ, std::string_view slot1) {
  const std::string line = filled(templ, slot1);
  requestEnded(line.substr(0, std::min<std::size_t>(line.size(), 64)));
}

std::string VKS5::suffixed(std::string_view name, std::string_view suffix) {
  // VKRKX expects the name in columns 1 to 30 and the suffix from column 31, hence the padding.
  // The joined name comes back in the first 30 columns, and a suffix longer than 10 characters is
  // cut.
  std::string work(trimmed(name).substr(0, 30));
  work.resize(30, ' ');
  work += std::string(suffix.substr(0, 10));
  lk().set(TEXT_WORK, work);
  call("VKRKX         ");
  return trimmed(lk().text(TEXT_WORK).substr(0, 30));
}

// A field's companion name as it stands behind the unit's prefix and its
// hyphen ("GNAME-", "CNAME-"): the suffix is placed so that the whole name
// keeps to 30 characters, as the data description places it. A short name
// takes the suffix as suffixed() gives it.
std::string VKS5::prefixedSuffixed(std::string_view name, std::string_view suffix) {
  constexpr std::size_t kRoom = 24;  // 30 less the prefix and its hyphen
  const std::string base(trimmed(name).substr(0, 30));
  // With "-X", a 22-character name still fits (22 + 2 = 24) and goes through suffixed(). A
  // 23-character name is cut to 22 by the last line, so the result is 24 characters again.
  if (base.size() + suffix.size() <= kRoom) return suffixed(base, suffix);
  // "-X" behind an edited "-Z" name keeps the "-Z" before it.
  if (suffix == "-X" && base.size() >= 2 && base.ends_with("-Z"))
    return base.substr(0, std::min(base.size() - 2, kRoom - 4)) + "-Z-X";
  return base.substr(0, kRoom - std::min(kRoom, suffix.size())) + std::string(suffix);
}

bool VKS5::numericEditType() const {
  // "NAME" is an edit type that begins with N but is not numeric, so it is ruled out by its full
  // text.
  const char first = lk().ch(FIELD_EDIT_TYPE);
  return (first == 'N' || first == '9') && !lk().is(FIELD_EDIT_TYPE, "NAME");
}

// --- loop paragraphs ---

std::string VKS5::loopName(std::string_view getTemplate, bool withField) {
  // The name depends on the current GROUP_NUMBER and SUBGROUP_NUMBER, and on LOOP_FIELD_NUMBER
  // when withField is set. A loop must therefore be closed before these change, or its closing
  // go-to and end paragraph would not match its head.
  std::string name =
      filled(sectionForm(getTemplate), "CNAME", str(GROUP_NUMBER), str(SUBGROUP_NUMBER));
  if (withField) {
    // "-F" and the field number from the 21st character of the name.
    name.resize(20, ' ');
    name += "-F" + str(LOOP_FIELD_NUMBER);
  }
  // The name is also left in PARAGRAPH_WORK, without the "-END" that openLoop and closeLoop append
  // to K names afterwards.
  lk().set(PARAGRAPH_WORK, name);
  return name;
}

void VKS5::tally() { request(lk().is(DIALECT_OPTION, "COBOL-II.") ? "MZWNAME-TALLY" : "MZTALLY"); }

void VKS5::openLoop(char level) {
  // The index letter is part of the requests: level L gives "+1L" and "IFL". The count is read
  // when the head is written, so the level's count field must be filled before this call.
  const std::string index(1, level);
  std::string head, exit;
  const Field* count = nullptr;
  switch (level) {
    case 'L':
      head = loopName("PGG-GET-%-G?", false);
      exit = loopName("GOG-GET-%-G?-END", false);
      count = &L_LOOP_COUNT;
      break;
    case 'I':
      head = loopName("PGG-GET-%-G?-?", false);
      exit = loopName("GOG-GET-%-G?-?-END", false);
      count = &I_LOOP_COUNT;
      break;
    default:
      head = loopName("PGG-GET-%-G?-?", true);
      exit = loopName("GOG-GET-%-G?-?", true) + "-END";
      count = &K_LOOP_COUNT;
      break;
  }
  request(head);
  // The index is stepped before it is tested, and the exit is taken once it is greater than the
  // count. With a count of 5, the pass that raises the index to 6 leaves the loop.
  request("+1" + index);
  request("IF" + index, "GT+" + trimmed(str(*count)));
  request("MZIT");
  requestEnded(exit);
}

void VKS5::closeLoop(char level) {
  switch (level) {
    case 'K': {
      // The loop goes back to its head; the paragraph after it is the one
      // its exit test goes to.
      std::string back = loopName("GOG-GET-%-G?-?", true);
      requestEnded(back);
      // Swapping the first two characters turns the go-to "GOG-GET-..." into the paragraph
      // "PGG-GET-...", which with "-END" is the exit name that openLoop('K') wrote.
      back.replace(0, 2, "PG");
      request(back + "-END");
      lk().clear(K_LOOP_COUNT);
      lk().clear(K_OPEN_SW);
      break;
    }
    case 'I':
      requestEnded(loopName("GOG-GET-%-G?-?", false));
      request(loopName("PGG-GET-%-G?-?-END", false));
      lk().clear(I_OPEN_SW);
      break;
    default:
      requestEnded(loopName("GOG-GET-%-G?", false));
      request(loopName("PGG-GET-%-G?-END", false));
      lk().clear(L_OPEN_SW);
      break;
  }
  tally();
}

// --- the loop ---

void VKS5::clearLoopState() {
  lk().clear(SUBSCRIPT_LIST);
  for (const Field& sw : {L_PENDING_SW, I_PENDING_SW, L_OPEN_SW, I_OPEN_SW, K_OPEN_SW}) lk().clear(sw);
  lk().clear(GROUP_OCCURS);
  // The two countdown fields start at "00" and not at blanks, because handleGroupLevels compares
  // L_REMAINING with "00" to see that no group is running.
  lk().set(GROUP_OCCURS_START, "00");
  lk().set(L_REMAINING, "00");
  lk().clear(L_LOOP_COUNT);
  lk().clear(K_LOOP_COUNT);
  lk().clear(I_LOOP_COUNT);
}

void VKS5::receiveFields() {
  sending_ = false;
  // writeSegmentBreak adds 10 before it uses this number, so its first numbered paragraph after
  // this start is 110.
  lk().set(FIELD_PARAGRAPH_NUMBER, "100");
  setDesignKey(lk(), JLGAD_KEY, lk().ch(ACCESS_TYPE_LETTER), str(UNIT_NAME), "X3", 0);
  // '1' asks for the first line under the key; after the first read the switch goes to 'N' so that
  // later reads carry on from there.
  lk().set(JLGAD_START_SW, '1');
  lk().clear(NUMBERED_PARAGRAPH_SW);
  lk().clear(SEGMENT_LOOP_MARK);
  clearLoopState();
  lk().move(OBJECT_PREFIX, UNIT_NAME);
  // With a domain layout one record is read here and VKR9E is called; from then on nextLayoutLine
  // takes its lines from VKR9F instead of reading the file.
  if (lk().ch(DOMAIN_LAYOUT_SW) == 'X') {
    call("VKIO    GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    call("VKR9E         ");
  }
  lk().set(SEGMENT_COUNTER, "00");
  runFieldLoop();
}

void VKS5::runFieldLoop() {
  for (uint32_t n = 0; n < kMaxLayoutLines; ++n) {
    if (!nextLayoutLine()) break;
    handleLayoutLine();
  }
  // The end step runs both when the layout is used up and when the line limit stops the loop, so
  // open loops get their closing paragraphs either way.
  endFieldLoop();
}

bool VKS5::nextLayoutLine() {
  lk().set(SUBSCRIPTED_FIELD_SW, 'N');
  tableFiller_ = false;
  const bool domain = lk().ch(DOMAIN_LAYOUT_SW) == 'X';
  if (domain) {
    call("VKR9F         ");
  } else {
    call("VKIO    GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
  }
  // A switch that is not blank means there is no further line. It is tested before the text or the
  // table index is used.
  if (!lk().blank(JLGAD_FOUND_SW)) return false;  // JLGAD-END-SW

  // A filler entry of the layout field table stands for the positions
  // after a repeated group. The index is the table's only while the
  // layout comes from the table.
  const long long index = lk().num(DELIVER_INDEX);
  if (domain && index >= 1 && index <= kLayoutEntries && layout::isFiller(lk(), static_cast<uint32_t>(index))) {
    // VKRFX is not run for such an entry, so the fields it would describe are set by hand.
    // tableFiller_ then makes handleLayoutLine treat the entry as a data line whatever JLGAD_TEXT
    // holds.
    lk().clear(FIELD_EDIT_TYPE);
    lk().set(ITEM_LEVEL_NAME, "10FILLER");
    lk().clear(ITEM_PICTURE_TEXT);
    lk().clear(FIELD_DESCRIPTION);
    lk().clear(FIELD_I_OCCURS);
    tableFiller_ = true;
    return true;
  }
  const std::string text = str(JLGAD_TEXT);
  // Lines without a two-digit level, such as designer lines and remarks, go on without a field
  // description; handleLayoutLine sorts them by their text.
  if (!twoDigits(text)) return true;
  if (sending_ && text.compare(0, 2, "88") == 0) return true;  // condition names are not sent
  // Both are cleared before VKRFX runs so that a repeat count from the line before cannot open a
  // loop for this one.
  lk().clear(GROUP_OCCURS);
  lk().clear(K_LOOP_COUNT);
  call("VKRFX         ");
  // Level 05 lines are not passed to VKR9D. UNKNOWN_ATTRIBUTE_SW is cleared before the call
  // because handleGroupLevels reads it to decide whether a receive line can be passed over.
  if (!lk().is(FIELD_LEVEL, "05") && twoDigits(str(FIELD_LEVEL))) {
    lk().clear(UNKNOWN_ATTRIBUTE_SW);
    call("VKR9D         ");
  }
  return true;
}

void VKS5::endFieldLoop() {
  lk().clear(SUBSCRIPT_LIST);
  lk().set(RECEIVE_VERIFY_MARK, 'N');
  // Loops that are still open when the layout ends are closed here, innermost first, so that their
  // paragraphs nest properly. L is closed whatever L_REMAINING says.
  if (lk().ch(K_OPEN_SW) == '1') closeLoop('K');
  if (lk().ch(I_OPEN_SW) == '1') closeLoop('I');
  if (lk().ch(L_OPEN_SW) == '1') {
    closeLoop('L');
    lk().clear(GROUP_OCCURS);
    lk().set(GROUP_OCCURS_START, "00");
    lk().set(L_REMAINING, "00");
  }
  // This is the common end paragraph that the go-tos of writeSegmentBreak lead to. Both places
  // build the name with the same suffixed() call and must stay in step.
  if (tpKindIs("IMS") && segmentCount() >= 2) {
    request(sectionForm("PGG-GET-") + suffixed(str(OBJECT_PREFIX), "-SEGXX"));
  }
}

void VKS5::handleLayoutLine() {
  const std::string text = str(JLGAD_TEXT);
  const std::string code = text.substr(0, 2);
  const bool filler = lk().is(FIELD_NAME, "FILLER");
  const bool dataLine = twoDigits(code) || tableFiller_;

  // The name is saved before other programs are called for this line; setFieldNames puts it back
  // before it derives the companion names.
  lk().move(CURRENT_FIELD_NAME, FIELD_NAME);
  if (!filler) {
    if (lk().ch(NAME_MODE_SW) == 'X') {
      lk().set(IT_NAME, "A@@@@@");
      lk().move(NAME_REG_PREFIX, OBJECT_PREFIX);
      lk().move(NAME_REG_NAME, FIELD_NAME);
    } else {
      lk().set(IT_NAME, str(OBJECT_PREFIX) + "-" + trimmed(str(FIELD_NAME)));
    }
  }

  // The order of the tests matters: record headers and remarks have no level digits either, and
  // would be handed to VKVXZ as designer lines if they were not dropped first.
  if (skipsLine(text)) return;
  if (!dataLine) {
    if (sending_) return;  // designer lines belong to the receive section
    // SUBSCRIPT_LIST still holds the list of the last field that got blocks, as setSubscriptList
    // runs further down. A designer line is thus marked as subscripted when it follows a field
    // inside a loop.
    if (!lk().blank(SUBSCRIPT_LIST)) lk().set(SUBSCRIPTED_FIELD_SW, 'Y');
    lk().set(RECORD_SOURCE_CODE, 'D');
    lk().set(BLOCK_GENERATION_SW, 'D');  // DESIGN-LINE-SW-2
    lk().clear(SCREEN_TEXT_SW);
    lk().set(DESIGN_GROUP_TYPE, "X3");
    // The switch is on just for this one call and is cleared straight after, so that it does not
    // affect later requests.
    lk().set(THIRD_OPERAND_SW, 'Y');  // IO-REQUEST-AREA 10971
    call("VKVXZ         ");
    lk().clear(THIRD_OPERAND_SW);
    return;
  }

  const std::string level = str(FIELD_LEVEL);
  const std::string name = trimmed(str(FIELD_NAME));
  // These names and fillers leave before handleGroupLevels, so they neither close an open loop nor
  // open a pending one.
  if (tpKindIs("IMS") &&
      oneOf(name, {"DATE1", "DATE2", "DATE3", "DATE4", "TIME", "LTSEQ", "LTNAME", "LPAGENO", "LTMSG"})) {
    return;
  }
  if (filler) return;
  if (level == "15") {
    if (lk().ch(NAME_MODE_SW) == 'X') {
      lk().move(NAME_REG_PREFIX, OBJECT_PREFIX);
      lk().move(NAME_REG_NAME, FIELD_NAME);
    } else {
      lk().set(LEVEL15_NAME, name);
    }
  }
  if (lk().ch(FIELD_SKIP_SW) == 'X') return;
  if (!sending_ && (lk().ch(FIELD_EDIT_CODE) == 'A' || lk().ch(FIELD_EDIT_CODE) == 'X')) return;
  if (sending_) {
    if (name == "TRAN-CD" && !lk().blank(FIELD_DESCRIPTION)) {
      lk().set(TRAN_CODE_VALUE, str(FIELD_DESCRIPTION).substr(0, 11));
    }
    if (level == "05" && !tpKindIs("IMS")) return;
    if (tpKindIs("IMS") && name == "C") return;
  }

  // The count must go up before handleGroupLevels, since writeSegmentBreak reads it there: the
  // first 05 line gives 1 and writes no break, the second gives 2 and does. After 99 it wraps to
  // 0.
  if (tpKindIs("IMS") && segmentCount() >= 2 && level == "05") {
    lk().setNum(SEGMENT_COUNTER, (lk().num(SEGMENT_COUNTER) + 1) % 100);
  }
  if (handleGroupLevels(level)) return;

  // From here the order is fixed. The loops are now open, so the subscript list is right; the
  // names come next; the lookup sets LOOKUP_CLASS, which the receive blocks read. A list that is
  // not blank selects the subscripted variant of a block.
  setSubscriptList();
  setFieldNames();
  const bool numeric = lookUpEditType();
  const bool qualified = !lk().blank(SUBSCRIPT_LIST);
  if (sending_) {
    putFieldBlocks(numeric);
  } else if (numeric) {
    receiveNumeric(qualified);
  } else {
    receiveAlphanumeric(qualified);
  }
}

bool VKS5::skipsLine(const std::string& text) {
  const std::string code = text.substr(0, 2);
  if (sending_ && (code == "8C" || code == "88")) return true;
  if (twoDigits(code) && !lk().blank(SKIP_FIELD_NAME) && str(FIELD_NAME) == str(SKIP_FIELD_NAME)) return true;
  if (code == "MF" && !lk().is(TP_MONITOR_OPTION, "IDMS. ")) return true;
  if (code == "* " || code == "**") {
    // The receive section copies a remark into its output, cut to 64 characters; the send section
    // drops it.
    if (!sending_) request(text.substr(0, 64));  // a comment line of the section
    return true;
  }
  // A record header of the layout (M1, MR, M2) opens a record: it is no
  // designer statement ("M1" would be handed on as a MOVE with no target).
  return oneOf(code, {"*D", "*E", "OC", "VA", "PI", "M1", "MR", "M2"});
}

// Closes, groups, loop heads and segments; true when the line needs no
// field blocks.
bool VKS5::handleGroupLevels(const std::string& level) {
  // A level 15 line ends just the K loop of the field before it, while 10 and 05 also end I, and L
  // once its countdown is used up. This must come before the level 10 step below, which resets the
  // numbers the closing names are built from.
  if (level == "10" || level == "05" || level == "15") {
    if (lk().ch(K_OPEN_SW) == '1') closeLoop('K');
  }
  if (level == "10" || level == "05") {
    if (lk().ch(I_OPEN_SW) == '1') closeLoop('I');
    if (lk().ch(L_OPEN_SW) == '1' && lk().is(L_REMAINING, "00")) closeLoop('L');
  }

  if (level == "10") {
    const std::string prefix = str(FIELD_NAME).substr(0, 2);
    lk().clear(I_PENDING_SW);
    lk().set(LOOP_FIELD_NUMBER, "00");
    // The subgroup number is the first two characters of the field name. A new L group's number
    // waits in GROUP_NUMBER_NEXT and replaces GROUP_NUMBER when the loop is opened.
    lk().set(SUBGROUP_NUMBER, prefix);
    if (lk().blank(GROUP_NUMBER)) lk().set(GROUP_NUMBER, prefix);
    if (!lk().blank(GROUP_OCCURS)) {
      // Level 10 marks a loop as pending and writes nothing. The head is written at the first
      // level 15 line that gets past the early returns, so a group whose fields all drop out
      // leaves no empty loop.
      lk().set(L_PENDING_SW, '1');
      lk().move(L_REMAINING, GROUP_OCCURS_START);
      lk().move(L_LOOP_COUNT, GROUP_OCCURS);
      lk().set(GROUP_NUMBER_NEXT, prefix);
    }
    if (!lk().blank(FIELD_I_OCCURS)) {
      lk().set(I_PENDING_SW, '1');
      lk().move(I_LOOP_COUNT, FIELD_I_OCCURS);
    }
    // L_REMAINING counts the level 10 lines the L loop still covers. Starting at 03, the first
    // line leaves 02, the second 01 and the third 00; the next level 10 line finds "00" and closes
    // the loop. A start of "00", or one that is not numeric, cancels the pending loop.
    if (lk().is(L_REMAINING, "00") || !twoDigits(str(L_REMAINING))) {
      lk().clear(L_PENDING_SW);
    } else {
      lk().setNum(L_REMAINING, lk().num(L_REMAINING) - 1);
    }
    return true;
  }

  if (level == "15") {
    const char editCode = lk().ch(FIELD_EDIT_CODE);
    if (!sending_ && lk().blank(UNKNOWN_ATTRIBUTE_SW)) {
      if (editCode == 'W') return true;
      // For IMS, and for CICS with screen option 1 or 2, a plain 'X' field without a fill
      // character or an R or F edit code needs no receive block, so it returns before any loop is
      // opened for it.
      const bool screenInput =
          tpKindIs("IMS") || (tpKindIs("CICS") && (lk().ch(SCREEN_IO_OPTION) == '1' || lk().ch(SCREEN_IO_OPTION) == '2'));
      if (screenInput && editCode != 'R' && editCode != 'F' && lk().ch(FIELD_EDIT_TYPE) == 'X' &&
          lk().blank(FILL_CHARACTER)) {
        return true;
      }
    }
    // K is marked open and numbered here, but its head is written last, after L and I, so that the
    // loops nest from the outside in. The number must be raised first because the head's name
    // contains it.
    if (!lk().blank(K_LOOP_COUNT)) {
      lk().set(K_OPEN_SW, '1');
      lk().setNum(LOOP_FIELD_NUMBER, (lk().num(LOOP_FIELD_NUMBER) + 1) % 100);
    }
    if (lk().ch(L_PENDING_SW) == '1') {
      lk().clear(L_PENDING_SW);
      lk().set(L_OPEN_SW, '1');
      lk().move(GROUP_NUMBER, GROUP_NUMBER_NEXT);
      openLoop('L');
    }
    if (lk().ch(I_PENDING_SW) == '1') {
      lk().clear(I_PENDING_SW);
      lk().set(I_OPEN_SW, '1');
      openLoop('I');
    }
    if (lk().ch(K_OPEN_SW) == '1') openLoop('K');
    // A received 'W' field that did not return above may have opened loops for the fields after
    // it, but gets no blocks itself.
    return !sending_ && editCode == 'W';
  }

  if (level == "05") {
    if (tpKindIs("IMS") && segmentCount() >= 2) writeSegmentBreak();
    // A record or segment line has no field of its own to move.
    return true;
  }
  // Condition names have no storage of their own.
  return level == "88";
}

void VKS5::writeSegmentBreak() {
  const long long counter = lk().num(SEGMENT_COUNTER);
  if (counter >= 2) {
    // When the switch is on, a numbered paragraph is written ahead of the break; the number goes
    // up by 10 and stays within three digits, so 990 is followed by 0.
    if (lk().ch(NUMBERED_PARAGRAPH_SW) == 'X') {
      lk().setNum(FIELD_PARAGRAPH_NUMBER, (lk().num(FIELD_PARAGRAPH_NUMBER) + 10) % 1000);
      request("PG" + str(FIELD_PARAGRAPH_NUMBER));
      lk().clear(NUMBERED_PARAGRAPH_SW);
    }
  }
  lk().clear(SEGMENT_LOOP_MARK);
  lk().clear(FIELD_I_OCCURS);
  if (counter < 2) return;

  const std::string last = suffixed(str(OBJECT_PREFIX), "-SEGXX");
  requestEnded(sectionForm("GOG-GET-") + last);
  // The current name is copied before the number in it is raised: the head below needs this
  // segment, while the closing go-to needs the next one.
  const std::string segment = trimmed(str(SEGN_VALUE));  // SEGMENT-NAME
  const std::string head = sectionForm("PGG-GET-") + segment;
  const std::string test = twoParts(sending_ ? "IFCNAME-XMSG-OUT" : "IFCNAME-XMSG-IN", "NE" + str(SEGMENT_COUNTER));
  // The segment number in SEGMENT-NAME counts on.
  std::string next = str(SEGN_VALUE);
  // The number stands in the 10th and 11th characters: 09 becomes 10, and 99 becomes 00. A name
  // without two digits there is left as it is.
  if (twoDigits(next.substr(9, 2))) {
    const int n = ((next[9] - '0') * 10 + (next[10] - '0') + 1) % 100;
    next[9] = static_cast<char>('0' + n / 10);
    next[10] = static_cast<char>('0' + n % 10);
    lk().set(SEGN_VALUE, next);
  }
  if (sending_) {
    pend(head);
    pend(test);
    flush();
  } else {
    request(head);
    request(test);
  }
  // With three segments, the break for segment 2 tests for 02 and otherwise goes to the paragraph
  // of segment 3; the break for segment 3 has no successor and goes to the "-SEGXX" end paragraph.
  const bool more = segmentCount() > static_cast<uint32_t>(counter);
  requestEnded(sectionForm("GOG-GET-") + (more ? trimmed(str(SEGN_VALUE)) : last));
}

void VKS5::setSubscriptList() {
  const bool l = lk().ch(L_OPEN_SW) == '1', i = lk().ch(I_OPEN_SW) == '1', k = lk().ch(K_OPEN_SW) == '1';
  std::string list;
  if (l || i || k) {
    list = "(";
    if (l) list += "L ";
    if (i) list += "I ";
    if (k) list += "K ";
    // Each index adds a trailing blank, and the last blank is overwritten by the bracket: L and K
    // open give "(L K)". With no loop open the list stays empty, and callers take that as not
    // subscripted.
    list.back() = ')';
  }
  lk().set(SUBSCRIPT_LIST, list);
}

void VKS5::setFieldNames() {
  lk().move(FIELD_NAME, CURRENT_FIELD_NAME);
  layout::classifyDomain(lk());
  const std::string name = trimmed(str(FIELD_NAME));
  const std::string x = prefixedSuffixed(name, "-X");
  const std::string z = prefixedSuffixed(name, "-Z");
  // Built from z and not from the name, so that both suffixes survive: a 30-character name gives
  // 22 characters plus "-Z", and from that 20 characters plus "-Z-X", each 24 long.
  const std::string zx = prefixedSuffixed(z, "-X");
  if (lk().ch(NAME_MODE_SW) == 'X') {
    lk().move(NAME_REG_PREFIX, OBJECT_PREFIX);
    lk().set(NAME_REG_NAME, name);
    lk().set(HOLD_NAME, "A@@@@@");
    lk().set(NAME_Z, "Z@@@@@");
    lk().set(NAME_X, "X@@@@@");
    lk().set(NAME_Z_X, "ZX@@@@");
    return;
  }
  lk().set(NAME_X, x);
  lk().set(NAME_Z, z);
  lk().set(NAME_Z_X, zx);
  lk().set(HOLD_NAME, name);
  lk().set(NAME_X_SLOT, x);
  lk().set(NAME_Z_SLOT, z);
  lk().set(NAME_Z_X_SLOT, zx);
}

bool VKS5::lookUpEditType() {
  lk().move(GEN_REQUEST_WORD, FILE_TP_WORD);  // OBJECT-TP-KIND
  lk().set(SEARCH_KEY, str(FIELD_EDIT_TYPE) + " ");
  call("VKW1SRCH      ");
  // A blank SEARCH_RESULT means the type was found. Class P or Z makes the field numeric;
  // otherwise the first letter of the edit type decides, so a type missing from the table can
  // still be numeric.
  const bool found = lk().blank(SEARCH_RESULT);
  const char cls = lk().ch(LOOKUP_CLASS);
  return (found && (cls == 'P' || cls == 'Z')) || numericEditType();
}

bool VKS5::eligibleField() const {
  const std::string name = trimmed(str(FIELD_NAME));
  const char first = lk().ch(FIELD_EDIT_TYPE);
  if (name == "FILLER" || first == ' ' || first == '0' || !twoDigits(str(FIELD_LEVEL))) return false;
  if (name == "CICS-TRAN-CODE" || name == "TRAN-CD") return false;
  if (lk().ch(DOMAIN_LAYOUT_SW) == 'X' && !lk().is(IMS_PROGRAM_KIND, "PSEUDO")) {
    // With a domain layout, a 'T' in position 36 of the field's table entry rules the field out.
    // An index outside the table skips this test and the field stays eligible.
    const long long index = lk().num(MARK_INDEX);
    if (index >= 1 && index <= kLayoutEntries &&
        lk().ch(layout::entry(static_cast<uint32_t>(index)).part(36, 1)) == 'T') {
      return false;
    }
  }
  return true;
}

// --- receive blocks ---

void VKS5::receiveAlphanumeric(bool qualified) {
  if (!lk().blank(FILL_CHARACTER) && eligibleField()) {
    // OPEN_DIRECTION and FILL_WORD are inputs of the block that follows. FILL_WORD is cleared
    // after it so that later blocks do not pick it up.
    lk().set(OPEN_DIRECTION, std::string(1, lk().ch(FILL_CHARACTER)) + "    ");
    lk().set(FILL_WORD, "SPACES");
    block(qualified ? "XT232" : "XT230");
    lk().clear(FILL_WORD);
  }
  const bool ispf = tpKindIs("ISPF");
  if (!ispf && lk().ch(SCREEN_IO_OPTION) != '1' && lk().ch(SCREEN_IO_OPTION) != '2') {
    lk().set(GEN_REQUEST_WORD, !lk().blank(DATAONLY_SW) && tpKindIs("CICS") ? "DATAONLY  " : "NORMEDIT  ");
    if (!tpKindIs("IMS")) block(qualified ? "XT220" : "XT225");
  }
  // GEN_REQUEST_WORD goes back to the TP word here, because the step above may have replaced it
  // with an edit word for its own block.
  lk().move(GEN_REQUEST_WORD, FILE_TP_WORD);

  const char editCode = lk().ch(FIELD_EDIT_CODE);
  const bool verify = lk().ch(VERIFY_OPTION_SW) == 'Y';
  const char cls = lk().ch(LOOKUP_CLASS);
  const bool dateClass = cls == 'D' || cls == 'T' || cls == 'S';
  if (editCode == 'R' && verify) {
    if (tpKindIs("IDMSDC")) {
      block(qualified ? "XT236" : "XT238");
    } else {
      block(qualified ? "XT223" : "XT226");
    }
  }
  if (editCode == 'F' && verify) {
    const std::string digits = str(FIELD_DIGITS);
    // The length comes from the first source that has one: FIELD_DIGITS when it is all digits, so
    // "012" is used as it stands, then the looked-up length for a D, T or S class, and otherwise
    // 1.
    const std::string count = allDigitsText(digits) ? digits : dateClass ? str(LOOKUP_LENGTH) : "1";
    lk().set(TEMPLATE_LINE, "M ####");
    lk().set(OPERAND_SLOT_1, count);
    call("VKRK5         ");
    clearSlots();
    request(trimmed(str(TEMPLATE_LINE).substr(0, 32)), "J");
    block(qualified ? "XT222" : "XT227");
  }
  if (editCode == 'A' || editCode == 'X' || !dateClass) return;
  receiveDateBlocks(qualified);
}

// Dates, times and class "S" fields: the hold name, the separators of the
// display mask, and the two blocks that take the field apart.
void VKS5::receiveDateBlocks(bool qualified) {
  const bool registerMode = lk().ch(NAME_MODE_SW) == 'X';
  // In register mode the HOLDF name takes the place of the field's own prefix and name, so both
  // are saved here and restored at the end of the method.
  const std::string savedPrefix = str(NAME_REG_PREFIX), savedName = str(NAME_REG_NAME);
  if (registerMode) {
    lk().set(OPERAND_2, "A@@@@@");
    lk().move(NAME_REG_PREFIX, UNIT_NAME);
    lk().set(NAME_REG_NAME, "HOLDF");
  } else {
    lk().set(OPERAND_2, trimmed(str(UNIT_NAME)) + "-HOLDF");
  }
  call("VKWUX         ");
  const char separators = lk().ch(SEPARATOR_COUNT);
  // Read after VKWUX has run. One to nine separators give a REPLACING phrase as the second part of
  // the request; any other value gives the plain "9X " request.
  if (separators >= '1' && separators <= '9') {
    lk().set(TEMPLATE_LINE, "REPLACING ALL ### BY SPACE");
    lk().set(OPERAND_SLOT_1, str(SEPARATOR_LITERAL));
    call("VKRK5         ");
    clearSlots();
    lk().set(BLOCK_REQUEST_1, twoParts("EXWNAME-TPXX-WORK8", trimmed(str(TEMPLATE_LINE))));
  } else {
    lk().set(BLOCK_REQUEST_1, "9X ");
  }
  // The word tells the block whether it handles a date or another class, and is set back to the TP
  // word right after.
  lk().set(GEN_REQUEST_WORD, lk().ch(LOOKUP_CLASS) == 'D' ? "DATE" : "NODATE");
  block(qualified ? "XT275" : "XT270");
  lk().move(GEN_REQUEST_WORD, FILE_TP_WORD);
  const bool verify = lk().ch(VERIFY_OPTION_SW) == 'Y';
  const bool ispf = tpKindIs("ISPF");
  // An ISPF field that meets none of the rules gets no second block.
  if (!qualified && verify) {
    block("XT280");
  } else if (!qualified && !ispf) {
    block("XT293");
  } else if (verify) {
    block("XT285");
  } else if (!ispf) {
    block("XT294");
  }
  if (registerMode) {
    lk().set(NAME_REG_PREFIX, savedPrefix);
    lk().set(NAME_REG_NAME, savedName);
  }
}

void VKS5::setDigitCountRequests() {
  const std::string digits = str(FIELD_DIGITS), decimals = str(FIELD_DECIMALS);
  lk().clear(BLOCK_REQUEST_1);
  // Comparing as text works because both sides are digit strings of the same width; it leaves out
  // "000" here and "00" below.
  if (allDigitsText(digits) && digits >= "001") {
    lk().set(BLOCK_REQUEST_1, twoParts("M " + digits, "WNAME-TPXX-INT-COUNT"));
  }
  if (allDigitsText(decimals) && decimals >= "01") {
    const std::string decimalCount = twoParts("M " + decimals, "WNAME-TPXX-DEC-COUNT");
    // Without an integer count the decimal count moves up into the first request. Digits "007"
    // with decimals "02" fill both requests; digits "000" with decimals "02" fill just the first.
    // The unused request is cleared so that nothing from an earlier field remains.
    if (lk().blank(BLOCK_REQUEST_1)) {
      lk().set(BLOCK_REQUEST_1, decimalCount);
      lk().clear(BLOCK_REQUEST_2);
    } else {
      lk().set(BLOCK_REQUEST_2, decimalCount);
    }
  } else {
    lk().clear(BLOCK_REQUEST_2);
  }
}

void VKS5::receiveNumeric(bool qualified) {
  lk().set(NUMERIC_EDIT_USED_SW, 'X');
  if (tpKindIs("IDMSDC")) {
    if (qualified) {
      block("XT512");
    } else {
      // An unsubscripted IDMSDC field needs no block: a single move from the "-P" name to the
      // "-Z-X" name is requested directly.
      const std::string base = filled("%-?", str(OBJECT_PREFIX), trimmed(str(FIELD_NAME)));
      const std::string packed = suffixed(base, "-P");
      const std::string zoned = suffixed(base, "-Z-X");
      request("M " + packed, zoned);
    }
  }
  const char editCode = lk().ch(FIELD_EDIT_CODE);
  if (editCode != 'W' && editCode != 'E' && !lk().blank(FILL_CHARACTER)) {
    lk().set(FILL_WORD, "SPACES");
    lk().set(OPEN_DIRECTION, std::string(1, lk().ch(FILL_CHARACTER)));
    block(qualified ? "XT240" : "XT235");
    lk().clear(FILL_WORD);
  }
  const bool verifyKind = editCode == 'R' || editCode == 'F';
  if (!verifyKind) {
    // The DATAONLY block comes in addition to XT255 or XT250, not in place of it, since CICS also
    // passes the ISPF test below.
    if (!lk().blank(DATAONLY_SW) && tpKindIs("CICS")) block(qualified ? "XT254" : "XT249");
    if (!tpKindIs("ISPF")) block(qualified ? "XT255" : "XT250");
  } else {
    // Edit code R gives "!R!" and F gives "!F!"; the request then moves that literal to the verify
    // kind field.
    lk().set(SEPARATOR_LITERAL, std::string("!") + editCode + "!");  // the quoted code
    request("M " + str(SEPARATOR_LITERAL), "WNAME-TPXX-VER-KIND");
  }
  // The count requests must be stored before the final block below is asked for. The mark set next
  // stays at 'Y' until endFieldLoop sets it to 'N'.
  setDigitCountRequests();
  lk().set(RECEIVE_VERIFY_MARK, 'Y');
  const bool verify = lk().ch(VERIFY_OPTION_SW) == 'Y';
  const bool cobol2 = lk().is(DIALECT_OPTION, "COBOL-II.");
  // Code R has its own four blocks, chosen by subscript and verify. For the other codes verify
  // takes precedence over the dialect, so the COBOL-II blocks XT296 and XT297 are used when verify
  // is off.
  if (editCode == 'R') {
    block(qualified ? (verify ? "XT615" : "XT610") : (verify ? "XT605" : "XT600"));
  } else if (!qualified) {
    block(verify ? "XT260" : cobol2 ? "XT296" : "XT290");
  } else {
    block(verify ? "XT265" : cobol2 ? "XT297" : "XT291");
  }
}

}  // namespace vrx
