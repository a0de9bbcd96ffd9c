#include "frame/access/access_program.h"

namespace vrx {

bool AccessProgram::findDesignGroup() {
  lk().set(keyOwner(JLGAD_KEY), std::string(lk().text(XNAME_PREFIX)) + "   ");  // GNAME-SAVE
  for (char type : {'G', 'I', 'K', 'L'}) {
    lk().set(keyType(JLGAD_KEY), type);
    if (readGroupOption("A1")) return true;
  }
  return false;
}

bool AccessProgram::readGroupOption(std::string_view kind) {
  lk().set(ATTRIBUTE_CODE, kind);  // LOOKUP-KIND
  call("VKIO    G9X   ");
  optionFound_ = lk().blank(JLGAD_FOUND_SW);
  // A read that finds no record of the kind may leave another record's
  // text in the record area: it counts as blanks.
  optionText_ = optionFound_ ? std::string(lk().text(access::kOptionText)) : std::string(66, ' ');
  return optionFound_;
}

void AccessProgram::dataBaseLink(std::string& text) {
  if (access::textIs(text, "MS")) {
    text = padded("DB", 66);
    lk().set(FSA_SW, 'X');  // DB-LINK-MS-SW
  } else if (access::textIs(text, "DE")) {
    text = padded("DB", 66);
    lk().set(POS_AREA_SW, 'X');  // DB-LINK-DE-SW
  }
}

}  // namespace vrx
