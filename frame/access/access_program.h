// Base of the programs that resolve a file's access from its design group
// (VKRGX, VKRGX4): the group look-up under its type letter and the reads of
// the group's option records.
//
// A file's design group is the set of JLJAD records of one type letter
// ('G', 'I', 'K' or 'L') and the 5-character group name. Each option is
// the group's first record of a two-character kind, read with VKIO "G9X";
// an option that does not exist reads as blanks.
#pragma once

#include <string>
#include <string_view>

#include "common/design_key.h"
#include "frame/frame_program.h"

namespace vrx {

namespace access {

// The text of an option record: JLGAD-TEXT is 66 characters for the
// access steps.
inline constexpr Field kOptionText = JLGAD_TEXT.part(1, 66);

// A text of 66 characters is exactly `word`, blank-padded.
inline bool textIs(std::string_view text, std::string_view word) { return equalsPadded(text, word); }

}  // namespace access

class AccessProgram : public FrameProgram {
 protected:
  // The group named by GNAME-SAVE: JLGAD-KEY-NAME := GNAME-SAVE and three
  // blanks; the type letters G, I, K and L are tried in this order until
  // one has an A1 option; when none has, the key keeps 'L'. True when an
  // A1 option was found (its text is then option(1, 66)).
  bool findDesignGroup();

  // Reads the option `kind` of the group the JLJAD key names. True when it
  // exists; option() then gives its text, else blanks.
  bool readGroupOption(std::string_view kind);
  // Positions p..p+n-1 (1-based) of the option last read: blanks when it
  // does not exist.
  std::string option(std::size_t p, std::size_t n) const { return optionText_.substr(p - 1, n); }
  // The whole 66-character text of the option last read, or blanks.
  const std::string& optionText() const { return optionText_; }
  bool optionFound() const { return optionFound_; }

  // A P1 text that is exactly "MS" or "DE" reaches a data base: it becomes
  // "DB" and the matching switch is set (FSA-SW for MS, the position-area
  // switch for DE). Works on `text` (66 characters).
  void dataBaseLink(std::string& text);

 private:
  std::string optionText_ = std::string(66, ' ');
  bool optionFound_ = false;
};

}  // namespace vrx
