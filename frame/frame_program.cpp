/*
 * Runs a frame program through enter, whose call to run executes either the derived main line or
 * the one step that perform stored. The output helpers fill linkage fields first and then call
 * VKIO, which works from those fields. The readers set a key or start switch, call VKIO and take a
 * blank found switch as success. writeCopyGroup joins both sides, holding a line in TEMPLATE_LINE
 * while it reads one record ahead.
 */
#include "frame/frame_program.h"

#include <algorithm>
#include <array>

#include "common/field_classes.h"
#include "common/design_key.h"

namespace vrx {

// Only the address of step is kept, so it is dropped again once enter returns, even if run never
// took it.
int16_t FrameProgram::perform(Params params, const std::function<void()>& step) {
  step_ = &step;
  const int16_t rc = enter(params);
  step_ = nullptr;
  return rc;
}

void FrameProgram::run() {
  if (step_ == nullptr) {
    mainLine();
    return;
  }
  // A step run on its own may call programs that enter this one again;
  // those calls run the main line.
  const std::function<void()>* step = step_;
  step_ = nullptr;
  (*step)();
}

void FrameProgram::put(std::string_view text) {
  lk().set(TEMPLATE_LINE, text);
  call("VKIO    PJLGAZ");
}

void FrameProgram::put(std::string_view text, std::string_view operand) {
  lk().set(OPERAND_SLOT_1, operand);
  put(text);
}

void FrameProgram::display(std::string_view message) {
  lk().set(MESSAGE_LINE, message);
  call("VKIO    X1DISP");
}

bool FrameProgram::readOption(std::string_view kind) {
  setDesignKey(lk(), JLGAB_KEY, 'M', lk().text(GEN_PROGRAM_NAME), "  ", 0);
  lk().set(ATTRIBUTE_CODE, kind);
  call("VKIO    G5X   ");
  return lk().blank(JLGAB_FOUND_SW);
}

bool FrameProgram::readDesignOption(std::string_view kind) {
  setDesignKey(lk(), JLGAD_KEY, 'M', lk().text(GEN_PROGRAM_NAME), "  ", 0);
  lk().set(ATTRIBUTE_CODE, kind);
  call("VKIO    G9X   ");
  return lk().blank(JLGAD_FOUND_SW);
}

void FrameProgram::measureDataName() {
  const std::string_view name = lk().text(FLD_VALUE);  // DATA-NAME
  // Trailing blanks are not counted but inner ones are: "AB C  " gives 4, and an all-blank name
  // gives 0.
  long long length = static_cast<long long>(name.size());
  while (length >= 1 && name[length - 1] == ' ') --length;
  lk().setNum(CARD_SCAN_INDEX, length);    // NAME-LENGTH-WORK
  lk().setNum(FIELD_NAME_LENGTH, length);  // DATA-NAME-LENGTH

  lk().set(DOMAIN_FIELD_SW, isMeasuredClass(lk().text(FIELD_CLASS_WORD)) ? 'X' : ' ');  // DOMAIN-CLASS-SW
}

bool FrameProgram::readNextDesignRecord() {
  lk().set(JLGAD_START_SW, 'N');
  call("VKIO    GJLGAD");
  return lk().blank(JLGAD_FOUND_SW);
}

void FrameProgram::writeCopyGroup(int limit) {
  // Evaluated at each use, so after a read these helpers see the new record.
  auto text = [this] { return lk().text(JLGAD_TEXT).substr(0, 66); };
  auto isCopy = [&] { return lk().blank(JLGAD_FOUND_SW) && text().starts_with("W$"); };
  auto isContinuation = [&] { return lk().blank(JLGAD_FOUND_SW) && text().starts_with("  "); };
  // The line so far without its period: the statement goes on.
  auto putOpen = [this] {
    // Works on a copy and blanks every period, not just the last one.
    std::string line(lk().text(TEMPLATE_LINE));
    std::replace(line.begin(), line.end(), '.', ' ');
    put(line);
  };
  // Each W$ record uses up one of the limit, including those that leave the body early by
  // continue.
  for (int n = 0; isCopy() && n < limit; ++n) {
    const std::string member(text().substr(2, 30));
    const std::string library(text().substr(32, 34));
    if (isBlank(library)) {
      lk().set(TEMPLATE_LINE, "COPY %.");
      lk().set(OPERAND_SLOT_1, member);
      call("VKRK5");
    } else {
      lk().set(TEMPLATE_LINE, "COPY % OF ?.");
      lk().set(OPERAND_SLOT_1, member);
      lk().set(OPERAND_SLOT_2, library);
      call("VKRK5A");
    }
    readNextDesignRecord();
    // The finished COPY line is still in TEMPLATE_LINE here. Without a continuation it goes out
    // with its period; otherwise putOpen removes the period first.
    if (!isContinuation()) {
      call("VKIO    PJLGAZ");
      continue;  // another W$ record starts its own statement
    }
    putOpen();
    if (equalsPadded(text().substr(2, 30), "SUPPRESS")) {
      lk().set(TEMPLATE_LINE, "SUPPRESS.");
      readNextDesignRecord();
      if (!isContinuation()) {
        call("VKIO    PJLGAZ");
        continue;
      }
      putOpen();
    }
    if (equalsPadded(text().substr(2, 30), "REPLACING")) {
      lk().set(TEMPLATE_LINE, "REPLACING  % BY ?.");
      lk().set(OPERAND_SLOT_1, text().substr(32, 34));
      // The replaced text came from positions 33-66 of the REPLACING record; the BY text comes
      // from positions 3-32 of the next one.
      if (readNextDesignRecord()) {
        lk().set(OPERAND_SLOT_2, text().substr(2, 30));
        call("VKRK5A");
        call("VKIO    PJLGAZ");
        readNextDesignRecord();
      } else {
        call("VKIO    PJLGAZ");
      }
    }
  }
}

}  // namespace vrx
