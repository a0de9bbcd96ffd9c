// VKX4: a stored block with national-language variants is read under the
// code of the program's language. A caller puts the block code into
// BLOCK-CODE and calls VKX4 before expanding the block; only four blocks
// have variants, and only the first letter of their code changes.
#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

class VKX4 final : public GenProgram {
 protected:
  void run() override {
    struct Variant {
      std::string_view code;
      std::string_view language;  // COUNTRY-OPTION, as spelled
      char letter;
    };
    static constexpr Variant kVariants[] = {
        {"XP121", "ITALIAN", 'I'}, {"XP121", "PORTUGESE", 'I'}, {"XP121", "FRENCH", 'F'},
        {"XP121", "DANISH", 'N'},  {"XP740", "FRENCH", 'F'},    {"XP129", "FRENCH", 'F'},
        {"XP129", "DANISH", 'N'},  {"XP129", "ENGLISH", 'X'},   {"XP300", "FRENCH", 'F'},
        {"XP300", "DANISH", 'N'},  {"XP300", "ENGLISH", 'X'}};
    for (const Variant& v : kVariants)
      if (lk().is(MEMBER_NAME, v.code) && lk().is(LANGUAGE_WORD, v.language)) {  // BLOCK-CODE, COUNTRY-OPTION
        lk().bytes(MEMBER_NAME)[0] = v.letter;
        return;
      }
  }
};

VRX_PROGRAM(VKX4, VKX4);

}  // namespace vrx
