// VKRHX: the file-usage step. A caller that has read a file-usage record
// (a JLJAB record of kind A2, B2 or C2 of the program, or a report or sort
// record) into JLGAB-TEXT calls VKRHX, which copies it into RECORD-USE-TEXT
// and derives from it the access kind as designed, the record-use words,
// the external-name fields and the family of name prefixes of the file,
// and records a name alias when the file's prefix is not its group name.
//
// File-usage text: 1-5 group name; 9-16 alternate name (its first five
// characters are the R name when 9-16 are not blank); 17-22 record class
// (the access kind as designed); 23-28 and 29-33 record-use words; 35-58
// external name; 59-66 assign word (taken when 60-66 are not blank).
#include "frame/access/access_program.h"

namespace vrx {

namespace {
constexpr uint32_t kAliasEntries = 25;
constexpr uint32_t kAliasWidth = 10;

// The prefix with its third character (the family letter) replaced.
std::string withFamily(std::string_view prefix, char family) {
  std::string p(prefix);
  p[2] = family;
  return p;
}
}  // namespace

class VKRHX final : public FrameProgram {
 protected:
  void mainLine() override;

 private:
  void recordAlias();
};

VRX_PROGRAM(VKRHX, VKRHX);

void VKRHX::mainLine() {
  lk().clear(RECORD_USE_WORD_2);

  // The JLJAD record the caller read last: "MS" and "DE" reach a data base.
  const Field designText = access::kOptionText;
  if (access::textIs(lk().text(designText), "MS")) {
    lk().set(designText, "DB");
    lk().set(FSA_SW, 'X');  // DB-LINK-MS-SW
  } else if (access::textIs(lk().text(designText), "DE")) {
    lk().set(designText, "DB");
    lk().set(POS_AREA_SW, 'X');  // DB-LINK-DE-SW
  }

  lk().set(RECORD_USE_TEXT, lk().text(JLGAB_TEXT).substr(0, 66));
  const std::string use(lk().text(RECORD_USE_TEXT));
  const auto at = [&use](std::size_t p, std::size_t n) { return std::string_view(use).substr(p - 1, n); };

  lk().set(RNAME_PREFIX, isBlank(at(9, 8)) ? at(1, 5) : at(9, 5));
  lk().set(ACCESS_KIND, at(17, 6));  // ACCESS-KIND-WORD: the record class and a blank
  lk().set(RECORD_USE_WORD_1, at(23, 6));
  lk().set(RECORD_USE_WORD_2, at(29, 5));
  lk().set(FILE_EXTERNAL_NAME, at(35, 24));
  if (isBlank(at(60, 7))) {
    lk().clear(ASSIGN_NAME);  // ASSIGN-QUALIFIER
  } else {
    lk().set(ASSIGN_NAME, at(59, 8));
  }

  const std::string r(lk().text(RNAME_PREFIX));
  const char family = r[2];
  lk().set(GNAME_PREFIX, r);
  if (family == 'C') {
    lk().set(CNAME_PREFIX, r);
    lk().set(C_GROUP_PREFIX, r);
  }
  lk().set(JNAME_PREFIX, withFamily(r, family == 'G' ? 'J' : family == 'C' ? 'C' : 'L'));
  if (family == 'H') {
    lk().set(HNAME_PREFIX, r);
    lk().set(FNAME_PREFIX, withFamily(r, 'F'));
    lk().set(KNAME_PREFIX, withFamily(r, 'K'));
    lk().set(ENAME_PREFIX, withFamily(r, 'E'));
    lk().move(JNAME_PREFIX, KNAME_PREFIX);
  }
  if (family == 'C') {
    lk().set(ENAME_PREFIX, withFamily(r, 'E'));
    lk().set(FNAME_PREFIX, withFamily(r, 'F'));
  }
  lk().set(XNAME_PREFIX, lk().text(JLGAB_TEXT).substr(0, 5));  // GNAME-SAVE

  recordAlias();
  returnCode_ = 0;
}

// A file whose prefix is not its group name: the prefix and the group name
// it stands for go into the next free entry of the alias table, while it
// has one.
void VKRHX::recordAlias() {
  if (lk().text(GNAME_PREFIX) == lk().text(XNAME_PREFIX)) return;
  const long long used = lk().num(NAME_ALIAS_INDEX);
  if (used >= kAliasEntries) return;
  lk().setNum(NAME_ALIAS_INDEX, used + 1);
  lk().set(NAME_ALIAS_TABLE.entry(static_cast<uint32_t>(used + 1), kAliasWidth),
           std::string(lk().text(GNAME_PREFIX)) + std::string(lk().text(XNAME_PREFIX)));
}

}  // namespace vrx
