// Base of the program frame generator's programs: the call step of
// GenProgram, the few ways they put lines and read options, and a way for
// tests to run one step of a program on a set of records.
#pragma once

#include <cstring>
#include <functional>
#include <string_view>

#include "common/records.h"
#include "frame/site_settings.h"
#include "platform/loader/gen_program.h"

namespace vrx {

class FrameProgram : public GenProgram {
 public:
  // Runs `step` instead of the main line, on `params` (tests of the
  // shared steps). Returns the program's return code.
  int16_t perform(Params params, const std::function<void()>& step);

 protected:
  void run() final;
  virtual void mainLine() = 0;

  // TEMPLATE-LINE := text, then VKIO "PJLGAZ".
  void put(std::string_view text);
  // The same with OPERAND-SLOT(1) := operand for its "%" or "#####".
  void put(std::string_view text, std::string_view operand);
  // DISPLAY-TEXT := message, then VKIO "X1DISP".
  void display(std::string_view message);
  // One option of the program: JLJAB ("G5X") or JLJAD ("G9X"), type "M",
  // PROGRAM-NAME, the option kind. True when it exists; its text is in
  // JLGAB-TEXT or JLGAD-TEXT.
  bool readOption(std::string_view kind);
  bool readDesignOption(std::string_view kind);

  bool siteIs(frame::SiteSetting s) const { return frame::siteIs(lk(), s); }

  // MOVE of field `from` into field `to`, two fields that do not overlap:
  // cut or blank-padded as GenLinkage::move, the widths known where it is
  // written, so that the copy takes no library call (the moves the scan
  // makes for every statement).
  void moveApart(const Field& to, const Field& from) const {
    const std::size_t n = to.len < from.len ? to.len : from.len;
    char* const target = lk().bytes(to).data();
    std::memcpy(target, lk().bytes(from).data(), n);
    if (to.len > n) std::memset(target + n, ' ', to.len - n);
  }

  // DATA-NAME-LENGTH (and NAME-LENGTH-WORK) of DATA-NAME, and
  // DOMAIN-CLASS-SW of PICTURE-CODE: "X" for a domain class or a class
  // letter the data-item writer does not know.
  void measureDataName();

  // The next JLJAD record (JLGAD-START-SW "N"); true when one was read.
  bool readNextDesignRecord();
  // The COPY statement of a "W$" design record and its continuation
  // records (SUPPRESS, REPLACING ... BY ...): one generated line per
  // record, only the last with the statement's period; at most `limit`
  // statements. The record after the group is left current (JLGAD-END-SW
  // "X" when the records ended).
  void writeCopyGroup(int limit);

 private:
  const std::function<void()>* step_ = nullptr;
};

}  // namespace vrx
