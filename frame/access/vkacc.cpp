// VKACC: the data-base choice of one access in a program that reaches two
// data bases. VKRGX and VKRGX4 call it right after they set the access kind
// from the group's P1 option; by that kind ("DB" a DL/I data base, "TV" an
// SQL table) it sets DATABASE-OPTION for the access and the mixed-access
// words that the access generators test.
#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

class VKACC final : public GenProgram {
 protected:
  void run() override {
    struct Choice {
      std::string_view second;  // SECOND-DATABASE-OPTION
      std::string_view kind;    // ACCESS-KIND-WORD
      std::string_view database;
      std::string_view mixed;  // MIXED-DB-ACCESS-KIND; empty: stays blank
      std::string_view hlpi;   // HLPI-DB-ACCESS-KIND; empty: unchanged
    };
    static constexpr Choice kChoices[] = {
        {"DL1.", "DB", "DL1.", "DB", ""},       {"DB2.", "TV", "DB2.", "TV", "TV"},
        {"ORACLE.", "TV", "ORACLE.", "TV", ""}, {"SYBASE.", "TV", "SYBASE.", "TV", ""},
        {"DLIDB2.", "DB", "DL1.", "DB", ""},    {"DLIDB2.", "TV", "DB2.", "TV", ""},
        {"HLPIDB2.", "TV", "DB2.", "TV", "TV"}, {"HLPIDB2.", "DB", "HLPI.", "", "DB"},
    };
    returnCode_ = 0;
    lk().clear(ACCESS_KIND_WORD);  // MIXED-DB-ACCESS-KIND
    for (const Choice& c : kChoices) {
      if (!lk().is(DATABASE_OPTION_COPY, c.second) || !lk().is(ACCESS_KIND, c.kind)) continue;
      lk().set(DATABASE_OPTION, c.database);
      lk().set(ACCESS_KIND_WORD, c.mixed);
      if (!c.hlpi.empty()) lk().set(ACCESS_KIND_WORD_2, c.hlpi);  // HLPI-DB-ACCESS-KIND
      return;
    }
  }
};

VRX_PROGRAM(VKACC, VKACC);

}  // namespace vrx
