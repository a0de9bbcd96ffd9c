// Fixture of the system-routines tests: VKSGX's steps run one at a time
// on the records, with stand-ins for the programs it hands its routines
// to. Every stand-in call becomes one event, in call order: a VKX7
// expansion is its block code and, after a "/", the selection word; a VKX8
// expansion "X8 " and the code; a VKVXY statement "S " and its text; any
// other call its program name. Put lines go through the real VKIO.
#pragma once

#include <string>
#include <vector>

#include "common/text.h"
#include "frame/routines/vksgx.h"
#include "tests/frame/frame_fixture.h"

namespace vrx::test {

class SystemRoutinesTest : public FrameTest {
 protected:
  SystemRoutinesTest() {
    log.standIn({"VKX7", "VKT9", "VKVXY", "VKX8", "VKWAX", "VKT1A", "VKRSX", "VKT1C", "VKTA"});
    log.onCall = [this](const LoggedCall& c, const GenLinkage& l) {
      if (c.program == "VKX7") {
        std::string e(trimRight(l.text(MEMBER_NAME)));
        if (!l.blank(MEMBER_WORDS)) e += "/" + std::string(trimRight(l.text(MEMBER_WORDS)));
        events.push_back(e);
      } else if (c.program == "VKX8") {
        events.push_back("X8 " + std::string(trimRight(l.text(MEMBER_NAME))));
      } else if (c.program == "VKVXY") {
        events.push_back("S " + std::string(trimRight(l.text(STATEMENT_LINE))));
      } else {
        events.push_back(c.program);
      }
      if (onStandIn) onStandIn(c, l);
    };
  }
  VKSGX& vksgx() { return program<VKSGX>("VKSGX"); }
  template <class Step>
  void perform(Step step) {
    VKSGX& p = vksgx();
    p.perform(records.params(), [&p, step] { (p.*step)(); });
  }
  // A statement as VKVXY sees it: operator, operand 1 (30), operand 2.
  static std::string statement(std::string_view op, std::string_view operand1, std::string_view operand2) {
    return "S " + std::string(trimRight(padded(op, 2) + padded(operand1, 30) + std::string(operand2)));
  }

  // Each generated line: the column where its text starts, and the text.
  static std::vector<std::pair<std::size_t, std::string>> placed(const std::vector<SourceLine>& lines) {
    std::vector<std::pair<std::size_t, std::string>> out;
    for (const SourceLine& l : lines) {
      const std::size_t column = l.firstColumn();
      out.emplace_back(column, column == 0 ? std::string() : l.text().substr(column - 7));
    }
    return out;
  }

  CallLog log;
  std::vector<std::string> events;
  std::function<void(const LoggedCall&, const GenLinkage&)> onStandIn;
};

}  // namespace vrx::test
