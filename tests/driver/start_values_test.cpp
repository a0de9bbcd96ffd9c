// The driver's initial storage: the start values every run begins with.
#include <gtest/gtest.h>

#include "common/linkage.h"
#include "common/records.h"

namespace vrx::test {
namespace {

// Positions 1109-1118 of GEN-WORK-AREA: three quoted slots whose middle
// characters the callers fill.
struct QuoteByte { uint32_t position; char value; };
constexpr QuoteByte kQuoteBytes[] = {{1109, '"'}, {1110, ' '}, {1111, '"'}, {1112, '"'}, {1113, ' '},
                                     {1114, ' '}, {1115, '"'}, {1116, '"'}, {1117, ' '}, {1118, '"'}};

TEST(StartValues, QuoteCharactersHoldDoubleQuotesAroundBlankMiddles) {
  GenRecords fresh;
  for (auto [position, value] : kQuoteBytes) {
    const Field byte{Rec::GenWork, position - 1, 1, Enc::Text};
    EXPECT_EQ(fresh.linkage().text(byte), std::string(1, value)) << position;
  }
}

TEST(StartValues, ResetRestoresTheQuoteCharacters) {
  GenRecords records;
  records.linkage().set(QUOTE_PAIR.part(2, 1), 'X');
  records.linkage().set(QUOTE_OPEN, ' ');
  records.reset();
  EXPECT_EQ(records.linkage().text(QUOTE_PAIR), "\" \"");
  EXPECT_EQ(records.linkage().text(QUOTE_OPEN), "\"");
}

}  // namespace
}  // namespace vrx::test
