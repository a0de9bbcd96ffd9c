#include "frame/frame_program.h"

#include "common/design_key.h"

namespace vrx {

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

}  // namespace vrx
