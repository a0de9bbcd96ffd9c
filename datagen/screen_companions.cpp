// The companions of screen and message fields (length and attribute items,
// the FILLER groups of repeated fields, the IMS MESSAGE group, extended
// attributes), then IDMS record copies, name prefixes and the hand-over of
// batch items to VKU8.
#include <cstdio>

#include "datagen/shared_paragraphs.h"
#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

namespace {

// Only the exact name FILLER fails here. A blank name still counts as named, so the ISPF column
// step tests for blank separately.
bool named(const GenLinkage& lk) { return !lk.is(ITEM_NAME, "FILLER"); }

// A field with a picture (not a group, not "0").
bool pictured(const GenLinkage& lk) {
  // The first character decides. recordHead presets the code to " 00000 ", which starts with a
  // blank, so an item counts as having no picture until a code is filled in.
  const char c = lk.ch(ITEM_PICTURE_CODE);
  return c != ' ' && c != '0';
}

bool eligible(const GenLinkage& lk) { return pictured(lk) && named(lk) && !lk.is(ITEM_LEVEL, "10"); }

}  // namespace

// There is one save area, not a stack: a second hold overwrites the first. Level and OCCURS count
// are not saved, so a caller that changes them must look after them itself.
void VKR8::holdField() {
  lk().move(SAVED_VALUE, ITEM_VALUE_TEXT);
  lk().move(ITEM_BASE_NAME, ITEM_NAME);
  lk().move(SAVED_PICTURE, ITEM_PICTURE_TEXT);
  lk().set(HELD_PICTURE_CODE, lk().text(ITEM_PICTURE_CODE));
}

// Restoring leaves the save area as it was, so it can be done twice for one hold, and
// ITEM_BASE_NAME stays usable for building further names.
void VKR8::restoreField() {
  lk().move(ITEM_NAME, ITEM_BASE_NAME);
  lk().move(ITEM_VALUE_TEXT, SAVED_VALUE);
  lk().set(ITEM_PICTURE_CODE, lk().text(HELD_PICTURE_CODE).substr(0, ITEM_PICTURE_CODE.len));
  lk().move(ITEM_PICTURE_TEXT, SAVED_PICTURE);
}

// A companion: `base` and `suffix` through VKRKX, then VKT5 at the current
// level.
void VKR8::writeCompanion(std::string_view base, std::string_view suffix, std::string_view code,
                          std::string_view value) {
  // Code, name and value of the current item are overwritten here, so the field must have been
  // held before the call.
  lk().set(ITEM_PICTURE_CODE, code);
  lk().set(ITEM_NAME, builtName(base, suffix));
  lk().set(ITEM_VALUE_TEXT, value);
  call("VKT5");
}

// A level-14 FILLER group before a repeated field (OCCURS `occurs`, none
// when blank); the field is held around it and its level stays 14.
void VKR8::fillerGroup(std::string_view occurs) {
  holdField();
  lk().clear(ITEM_PICTURE_TEXT);
  lk().clear(ITEM_PICTURE_CODE);
  lk().clear(ITEM_VALUE_TEXT);
  // This one field spans level and name. restoreField brings the name back but not the level,
  // which is how the 14 stays for the field that follows.
  lk().set(ITEM_LEVEL_NAME, "14FILLER");
  if (!occurs.empty()) lk().set(ITEM_OCCURS_COUNT, occurs);
  call("VKT5");
  // The count works as a small state machine. With a count of 05, the first field gets a FILLER
  // with OCCURS 05 and leaves "X"; the next eligible field gets a plain FILLER, which ends the
  // repetition, and leaves blank.
  lk().set(CARRIED_OCCURS_COUNT, occurs.empty() ? "" : "X");
  // Without this the OCCURS of the group would also stay set for the field itself.
  lk().clear(ITEM_OCCURS_COUNT);
  restoreField();
}

// The companions go out through VKT5 in a fixed order: MESSAGE group, FILLER group, length,
// attribute, extended attributes. They share the item's own linkage fields, hence the holding and
// restoring between steps. The field itself is not written here; GoOn passes the item to the next
// steps, EndOfItem drops it.
VKR8::Item VKR8::screenCompanions() {
  call("VKRDXB");
  const bool cics = lk().is(TP_MONITOR, "CICS");
  const bool ims = lk().is(TP_MONITOR, "IMS");
  const bool ispf = lk().is(TP_MONITOR, "ISPF");
  const bool reca = lk().is(ACCESS_KIND, "RECA");
  if (ispf && !lk().blank(ITEM_NAME) && named(lk())) {
    const long long column = allDigits(lk().text(FIELD_COLUMN)) ? lk().num(FIELD_COLUMN) : 0;
    // A named ISPF field takes one column more than its length, for its attribute position.
    lk().setNum(FIELD_COLUMN, (column + 1) % 100);
  }
  {
    const long long column = allDigits(lk().text(FIELD_COLUMN)) ? lk().num(FIELD_COLUMN) : 0;
    const long long length = allDigits(lk().text(FIELD_LENGTH)) ? lk().num(FIELD_LENGTH) % 100 : 0;
    // The column wraps at 100 and non-numeric text counts as 0. Column 75 with length 132 gives 75
    // + 32 = 107, stored as 7.
    lk().setNum(FIELD_COLUMN, (column + length) % 100);
  }
  if (ims && lk().is(MESSAGE_GROUP_SW, "X")) {
    const long long index = lk().num(DOMAIN_WORK_INDEX);
    // The entries are 39 bytes apart, so index 2 reads the byte at offset 174. A kind of "T"
    // leaves the switch on, and the group waits for a later item.
    const Field kind{Rec::DomainWork, static_cast<uint32_t>(96 + 39 * index), 1, Enc::Text};
    if (!lk().is(kind, "T")) {
      lk().clear(MESSAGE_GROUP_SW);
      holdField();
      // holdField does not save the level, and "10MESSAGE" overwrites it, so it is kept
      // separately.
      lk().move(HELD_LEVEL, ITEM_LEVEL);
      lk().set(ITEM_LEVEL_NAME, "10MESSAGE");
      lk().clear(ITEM_PICTURE_TEXT);
      lk().clear(ITEM_PICTURE_CODE);
      call("VKT5");
      lk().move(ITEM_LEVEL, HELD_LEVEL);
      restoreField();
    }
  }
  // This item has already moved the column on, but it gets no companions and goes no further.
  if (lk().is(ITEM_NAME, "CICS-TRAN-CODE")) return Item::EndOfItem;
  if (cics) {
    lk().set(LENGTH_COMPANION_CODE, lk().is(SYNC_LENGTH_SW, "Y") ? "S00400" : "B00400");
  } else {
    lk().set(LENGTH_COMPANION_CODE, "X001");
  }
  lk().set(ATTRIBUTE_COMPANION_CODE, "X001");

  const bool cicsOrIms = cics || ims;
  const bool domainItems = lk().is(DOMAIN_ITEMS_SW, "X");
  // Clearing the switch makes VKRDXC run for the first suitable item after it is set, not for the
  // rest of the line.
  if (cicsOrIms && named(lk()) && pictured(lk()) && !domainItems && lk().is(LINE_START_SW, "X")) {
    lk().clear(LINE_START_SW);
    call("VKRDXC");
  }
  // Levels are two characters, so text order matches numeric order: "05" sorts below "11". A group
  // found here turns on the switch that makes level-15 items group members instead of plain
  // fields.
  if (cicsOrIms && named(lk()) && lk().text(ITEM_LEVEL) >= std::string_view("11") && !pictured(lk())) {
    lk().set(CICS_GROUP_SW, 'X');
    if (lk().is(LINE_START_SW, "X")) {
      lk().clear(LINE_START_SW);
      call("VKRDXC");
    }
  }
  // With domain items, VKRDXC runs for each named field with a picture, whatever the line-start
  // switch says.
  if (ims && domainItems && named(lk()) && pictured(lk())) {
    lk().clear(LINE_START_SW);
    call("VKRDXC");
  }
  if ((ispf && lk().is(WRITE_AS_IS_SW, "Y")) || (ims && !lk().is(ATTRIBUTE_BYTES_SW, "Y"))) return Item::GoOn;

  const bool screen = cics || ims || ispf || reca;
  // Both flags are taken now because writing a companion overwrites the name and picture code they
  // test. They exclude each other: one needs the group switch at "X", the other needs it blank.
  const bool groupMember = named(lk()) && lk().is(ITEM_LEVEL, "15") && lk().is(CICS_GROUP_SW, "X");
  const bool field = eligible(lk()) && lk().blank(CICS_GROUP_SW);
  if ((cics || ims || ispf) && field) {
    // "X" must be tested first, since it is not blank either and would otherwise be passed on as
    // an OCCURS count.
    if (lk().is(CARRIED_OCCURS_COUNT, "X")) {
      fillerGroup("");
      lk().set(ITEM_LEVEL, "14");
    } else if (!lk().blank(CARRIED_OCCURS_COUNT)) {
      fillerGroup(lk().text(CARRIED_OCCURS_COUNT));
      lk().set(ITEM_LEVEL, "14");
    }
  }
  bool held = false;
  if (screen && (field || groupMember)) {
    lk().clear(LINE_START_SW);
    lk().set(COMPANION_WRITTEN_SW, 'X');
    holdField();
    held = true;
    lk().set(HELD_FIELD_NAME, lk().text(ITEM_NAME));
    lk().clear(ITEM_PICTURE_TEXT);
    writeCompanion(lk().text(ITEM_BASE_NAME), lk().text(LENGTH_SUFFIX), lk().text(LENGTH_COMPANION_CODE),
                   lk().text(LENGTH_ITEM_VALUE));
  }
  // Members below level 15 get no length or attribute item; they are only held, so that later
  // steps can restore them.
  if (screen && named(lk()) && lk().text(ITEM_LEVEL) >= std::string_view("16") && lk().is(CICS_GROUP_SW, "X")) {
    holdField();
    held = true;
  }
  // ISPF fields get the length companion but no attribute companion. The other cases all imply
  // `screen`, so the field has been held above.
  if ((cicsOrIms || (reca && !ispf)) && (field || groupMember))
    writeCompanion(lk().text(HELD_FIELD_NAME).substr(0, 30), lk().text(ATTRIBUTE_SUFFIX),
                   lk().text(ATTRIBUTE_COMPANION_CODE), lk().text(ATTRIBUTE_ITEM_VALUE));

  const std::string_view heldCode = lk().text(HELD_PICTURE_CODE);
  if (named(lk()) && (ims || (cics && (isBlank(heldCode) || (heldCode[0] == '0' && isBlank(heldCode.substr(1))))))) {
    // An item that was not held must not be restored: the save area would still carry an earlier
    // item.
    if (held) restoreField();
  }
  if (screen && held && field) {
    restoreField();
    // The first qualifying field wins; once the name is filled, later fields leave it alone.
    if (lk().blank(FIRST_SCREEN_FIELD) && lk().text(UNIT_PREFIX) == lk().text(ITEM_UNIT_PREFIX) &&
        !lk().is(HELD_FIELD_NAME, "CICS-TRAN-CODE") && !lk().is(HELD_FIELD_NAME, "C") &&
        !lk().is(FIELD_MESSAGE_KIND, "E*") && !lk().is(FIELD_MESSAGE_KIND, "W*") && !lk().is(ITEM_LEVEL, "88"))
      lk().set(FIRST_SCREEN_FIELD, lk().text(HELD_FIELD_NAME).substr(0, 30));
  }
  if (ims && lk().is(ITEM_LEVEL, "10")) return Item::GoOn;

  // Extended attributes take their base name from the field held last.
  // An item that was not held (a "LINKA" item outside CICS and IMS) is
  // held first, so that its companions carry its own name.
  const bool linka = lk().is(ACCESS_KIND, "LINKA");
  if ((cicsOrIms || reca || linka) && !lk().blank(EXTENDED_ATTRIBUTE_SW) && pictured(lk())) {
    if (!named(lk())) return Item::GoOn;
    // Outside CICS and IMS the four items keep the picture code that is in the linkage at this
    // point.
    if (cics) lk().set(ITEM_PICTURE_CODE, "X001");
    if (ims) lk().set(ITEM_PICTURE_CODE, "X002");
    if (!held) holdField();
    lk().clear(ITEM_VALUE_TEXT);
    lk().clear(ITEM_CLAUSE_KIND);
    lk().clear(ITEM_PICTURE_TEXT);
    const std::string code(lk().text(ITEM_PICTURE_CODE));
    for (std::string_view suffix : {"-C", "-P", "-H", "-V"}) {
      lk().set(ITEM_PICTURE_CODE, code);
      // The name is built from the held base, because ITEM_NAME already carries the suffix of the
      // previous pass.
      lk().set(ITEM_NAME, builtName(lk().text(ITEM_BASE_NAME), suffix));
      call("VKT5");
    }
    restoreField();
  }
  return Item::GoOn;
}

// IDMS record copies and name prefixes; an item of a program without TP
// monitor is written by VKU8 under its own name and picture; TP items lose
// FILLERs and lines and go on to the last item steps.
VKR8::Item VKR8::handOver() {
  if (lk().is(OUTPUT_MODE, "G")) lk().set(X4_COPY_SW, 'X');  // ITEM-STEP-MODE, ITEM-STEP-MARK
  const bool idms = lk().is(DATABASE_OPTION, "IDMS.");
  if (idms) {
    if (lk().is(ACCESS_KIND_MODIFIER, "L")) {
      std::string line(lk().text(IDMS_COPY_LINE));
      const std::size_t at = line.find("IDMS   ");
      if (at != std::string::npos && at < 40) {
        // Both texts are seven characters long, so the columns behind them do not shift.
        line.replace(at, 7, "IDMS LR");
        lk().set(IDMS_COPY_LINE, line);
      }
    } else {
      lk().set(IDMS_COPY_LINE, "05 COPY IDMS");
    }
  }
  if (lk().is(IDMS_SCHEMA_SW, "X") && idms && lk().is(ACCESS_KIND, "DB") && lk().is(ITEM_LEVEL, "05")) {
    lk().set(ITEM_NO_PREFIX_SW, 'X');
    lk().set(REDEFINING_RECORD_SW, 'X');
    const std::string record(lk().text(CURRENT_RECORD_NAME));
    lk().set(IDMS_COPY_LINE.part(17, 30), record);
    periodAtFirstBlank(IDMS_COPY_LINE.part(17, 30));
    lk().set(TEMPLATE_LINE, lk().text(IDMS_COPY_LINE));
    callVkio("PJLGAZ");
    lk().clear(ITEM_NO_PREFIX_SW);
    // With this switch on, the COPY line stands alone: the switch is used up and the REDEFINES
    // line is skipped.
    if (lk().is(NO_PREFIX_SW, "X")) {
      lk().clear(NO_PREFIX_SW);
      return Item::LeaveRecords;
    }
    // For record ORDER the line takes ORDER-G as the new name and "ORDER." as the record
    // redefined.
    lk().set(IDMS_REDEFINES_LINE.part(4, 30), builtName(record, "-G"));
    lk().set(IDMS_REDEFINES_LINE.part(45, 30), record);
    periodAtFirstBlank(IDMS_REDEFINES_LINE.part(45, 30));
    lk().set(TEMPLATE_LINE, lk().text(IDMS_REDEFINES_LINE));
    callVkio("PJLGAZ");
    return Item::EndOfItem;
  }
  if (idms && lk().is(ACCESS_KIND, "DB") && !lk().is(ITEM_LEVEL, "05")) {
    const std::string_view number = lk().text(IDMS_ELEMENT_PREFIX).substr(1, 4);
    // A blank or all-zero number keeps the current prefix: 0000 changes nothing, 0120 replaces it.
    if (!isBlank(number) && !(allDigits(number) && readDigits(number) == 0)) lk().move(NAME_PREFIX, IDMS_ELEMENT_PREFIX);
  }
  // This has to come before level 05 is turned into 02 below, or the level test would no longer
  // match.
  if (lk().is(ITEM_NAME, "C") && lk().is(NO_PREFIX_SW, "X") &&
      (lk().is(ITEM_LEVEL, "05") || (lk().is(ITEM_LEVEL, "07") && lk().is(ACCESS_KIND, "TABLE"))))
    lk().set(ITEM_NAME, std::string(lk().text(NAME_PREFIX)) + "-C");
  if (lk().is(ITEM_LEVEL, "05")) lk().set(ITEM_LEVEL, "02");
  if (lk().is(ITEM_LEVEL, "02") && !lk().blank(NO_PREFIX_SW)) {
    const std::string_view name = lk().text(ITEM_NAME);
    const std::size_t digits = name.find(' ', 2);
    // One to three digits after "C-" qualify. "C-12" has its blank at position 4 and gets the
    // prefix; "C-1234" has it at 6 and stays.
    if (name.substr(0, 2) == "C-" && digits != std::string_view::npos && digits >= 3 && digits <= 5 &&
        allDigits(name.substr(2, digits - 2)))
      lk().set(ITEM_NAME, std::string(lk().text(NAME_PREFIX)) + "-" + std::string(trimRight(name)));
  }
  lk().clear(DESCRIPTION_WORK_FIELD);
  // Any other monitor value takes this path too, IDMSDC included, not just a blank one.
  if (!isOneOf(lk(), TP_MONITOR, {"CICS", "IMS", "ISPF"})) {
    if ((lk().is(ACCESS_KIND, "TV") || lk().is(CURRENT_ACCESS_CODE, "TV")) && lk().ch(ITEM_CLASS) == 'K')
      lk().set(ITEM_CLASS, 'B');
    writeThroughVku8();
    return Item::EndOfItem;
  }
  if (lk().is(IDMS_SCHEMA_SW, "X") && idms && lk().is(IDMS_RECORD_SW, "X")) lk().clear(ITEM_NO_PREFIX_SW);
  // An ISPF FILLER goes on: the last item steps write the flag item that
  // takes its attribute position, then the FILLER itself.
  if (lk().is(ITEM_NAME, "FILLER") && !lk().is(TP_MONITOR, "ISPF")) return Item::EndOfItem;
  if (lk().is(ITEM_LEVEL, "10")) {
    lk().clear(EDIT_COMPANION_SW);
    return Item::EndOfItem;
  }
  if (lk().is(TP_MONITOR, "ISPF")) {
    // Each switch that is on takes one position from an unnamed item without a value: X005 at
    // column 20 becomes X004 at column 19, and X003 at 18 if both are on.
    for (const Field& sw : {ISPF_FILLER_FLAG_SW, ISPF_FILLER_SW_2}) {
      if (!(lk().is(sw, "Y") && lk().blank(ITEM_VALUE_TEXT) && lk().blank(ITEM_NAME))) continue;
      const std::string_view length = lk().text(ITEM_PICTURE_CODE).substr(1, 3);
      const long long shorter = (allDigits(length) ? readDigits(length) : 0) - 1;
      char digits[24];
      std::snprintf(digits, sizeof digits, "%03lld", shorter < 0 ? -shorter : shorter);
      lk().set(ITEM_PICTURE_CODE.part(2, 3), digits);
      const long long column = allDigits(lk().text(FIELD_COLUMN)) ? lk().num(FIELD_COLUMN) : 0;
      lk().setNum(FIELD_COLUMN, column >= 1 ? column - 1 : 1 - column);
      // A length of 1 is used up completely, so the item is dropped and the switch goes off;
      // longer items leave it on.
      if (shorter < 1) {
        lk().clear(sw);
        return Item::EndOfItem;
      }
    }
  }
  return Item::GoOn;
}

// The first blank of `f` becomes a period.
void VKR8::periodAtFirstBlank(const Field& f) {
  std::string text(lk().text(f));
  const std::size_t blank = text.find(' ');
  // Text that fills the whole field has no blank and is left unchanged.
  if (blank == std::string::npos) return;
  text[blank] = '.';
  lk().set(f, text);
}

}  // namespace vrx
