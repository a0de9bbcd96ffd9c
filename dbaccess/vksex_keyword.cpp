// VKSEX8A: the keyword phrase of the designer's access language for the
// access code of the current access-table entry, left in the third word of
// the entry comment words (CALL-STATEMENT). It writes no line and calls no
// program.
#include <string_view>

#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

class VKSEX8A final : public GenProgram {
 protected:
  void run() override {
    static constexpr std::string_view kPhrases[][2] = {
        {"FG", "FIND GENERIC"}, {"FF", "FIND FIRST"},   {"FN", "FIND NEXT"},  {"DK", "DELETE KEY"},
        {"AK", "ADD KEY"},      {"AF", "ADD FIELD"},    {"AL", "ADD LIST"},   {"DF", "DELETE FIELD"},
        {"DT", "DELETE SET"},   {"GT", "GET"},          {"PT", "PUT"},        {"OB", "ORDER BY"},
        {"PJ", "PUT JOURNAL"},  {"RY", "READY"},
    };
    // Entry n of the access table; a number past the table finds no code.
    const long long n = lk().num(CONTENTS_SUB);  // ACCESS-ENTRY-NUMBER
    std::string_view code;
    if (n >= 1 && n <= ACCESS_TABLE_COUNT.off / 193)
      code = lk().text(ACCESS_ENTRY.entry(static_cast<uint32_t>(n), 193).part(1, 2));
    std::string_view phrase = "INVALID";
    for (const auto& [c, p] : kPhrases)
      if (c == code) {
        phrase = p;
        break;
      }
    lk().set(SUBSCRIPT_JOIN_AREA.part(61, 30), phrase);  // CALL-STATEMENT's third word
  }
};

VRX_PROGRAM(VKSEX8A, VKSEX8A);

}  // namespace vrx
