// The name-class word substitution that the record-fetch step and the
// generation driver share: a word "xNAME" in SUBST-WORD takes the program's
// prefix of class x, a J-class word of a PCB record takes the PCB prefix,
// and "IT" takes the current IT name (or its subscripted form).
#pragma once

#include "common/linkage.h"
#include "common/records.h"
#include "common/text.h"

namespace vrx {

inline void substituteNameWord(const GenLinkage& r) {
  const Area word = r.bytes(SUBST_WORD);
  struct Class {
    char letter;
    Field prefix;
  };
  static constexpr Class kClasses[] = {
      {'W', WNAME_PREFIX}, {'C', CNAME_PREFIX},           {'G', GNAME_PREFIX}, {'J', JNAME_PREFIX},
      {'K', KNAME_PREFIX}, {'F', FNAME_PREFIX},           {'E', ENAME_PREFIX}, {'H', HNAME_PREFIX},
      {'R', RNAME_PREFIX}, {'B', BNAME_VALUE.part(1, 5)}, {'Y', YNAME_PREFIX},
  };
  if (view(word).substr(1, 4) == "NAME") {
    for (const Class& c : kClasses) {
      if (word[0] != c.letter) continue;
      moveText(word.first(5), r.text(c.prefix));
      if (c.letter == 'J') r.set(JNAME_SEEN_SW, 'X');
      break;
    }
  }
  if (r.ch(JNAME_SEEN_SW) == 'X' && r.ch(XP_RECORD_SW) == 'X' && r.ch(XP_PCB_SW) == 'X') {
    r.set(PCB_PREFIX_SW, 'J');
    moveText(word.first(5), r.text(PCB_PREFIX));
    r.clear(XP_RECORD_SW);
  }
  r.clear(JNAME_SEEN_SW);
  r.clear(XP_PCB_SW);
  if (view(word).substr(0, 5) == "IT   ") {
    if (r.ch(IT_SUBSCRIPT_SW) == 'Y')
      r.set(SUBST_WORD, "Q-IT-Q-SUB");
    else
      r.set(SUBST_WORD, r.text(IT_NAME));
  }
}

}  // namespace vrx
