// The whole-line tests and rewrites of the put-line path take sixteen
// characters a step, the last step overlapping the one before: a mark must
// be seen, counted and rewritten at every column, the last four included.
#include <gtest/gtest.h>

#include <string>

#include "services/text_steps.h"

namespace vrx::test {
namespace {

constexpr std::size_t kLine = 132;

// The one pass's three answers as bits: 1 and 2 for the marks, 4 for an
// escape.
unsigned lineMarksAndEscapes(const char* line, char mark1, char mark2, std::size_t end = kLine) {
  const LineMarkMasks m = lineMarkMasks(line, mark1, mark2, end);
  return (m.mark1 != 0 ? 1u : 0u) | (m.mark2 != 0 ? 2u : 0u) | (m.outside != 0 ? 4u : 0u);
}

TEST(LineScan, AMarkIsSeenCountedAndRewrittenAtEveryColumn) {
  for (std::size_t at = 0; at < kLine; ++at) {
    std::string line(kLine, ' ');
    EXPECT_TRUE(lineIsBlank(line.data()));
    EXPECT_EQ((lineMarks<'~', '!', '@'>(line.data())), 0u);
    EXPECT_FALSE(lineMayHoldEscapes(line.data()));
    line[at] = '~';
    EXPECT_FALSE(lineIsBlank(line.data())) << at;
    for (std::size_t from = 0; from <= kLine; ++from)
      EXPECT_EQ(lineIsBlankFrom(line.data(), from), from > at) << at << " from " << from;
    EXPECT_EQ((lineMarks<'~', '!', '@'>(line.data())), 1u) << at;
    EXPECT_EQ((lineMarks<'!', '@', '~'>(line.data())), 4u) << at;
    // The one pass of marks and escapes: "~" is seen as a possible escape.
    struct MarkCase { char c; unsigned found; };
    for (const MarkCase mark : {MarkCase{'~', 4u}, MarkCase{'!', 1u}, MarkCase{'@', 2u}, MarkCase{'`', 4u}}) {
      line[at] = mark.c;
      EXPECT_EQ(lineMarksAndEscapes(line.data(), '!', '@'), mark.found) << at << " " << mark.c;
    }
    line[at] = '~';
    for (const char escape : {'`', '~', '\x01', '\x02'}) {
      line[at] = escape;
      EXPECT_TRUE(lineMayHoldEscapes(line.data())) << at;
    }
    line[at] = '~';
    const std::size_t other = kLine - 1 - at;

    line[other] = '!';
    std::string expected(kLine, ' ');
    expected[other] = '"';
    lineReplace<'~', ' ', '!', '"'>(line.data());
    EXPECT_EQ(line, expected) << at;
    // A pair alone leaves every other character as it is.
    line.assign(kLine, ' ');
    line[at] = '!';
    line[other] = '~';
    expected.assign(kLine, ' ');
    expected[at] = '"';
    expected[other] = '~';
    lineReplace<'!', '"'>(line.data());
    EXPECT_EQ(line, expected) << at;
  }
}

TEST(LineScan, TheTextEndsAfterItsLastCharacterThatIsNotBlank) {
  std::string line(kLine, ' ');
  EXPECT_EQ(lineTextEnd(line.data()), 0u);
  for (std::size_t at = 0; at < kLine; ++at) {
    line.assign(kLine, ' ');
    line[0] = 'A';
    line[at] = 'Z';
    EXPECT_EQ(lineTextEnd(line.data()), at + 1) << at;
    // A scan that stops at the text's end still sees a mark at its last
    // character.
    line[at] = '@';
    EXPECT_EQ((lineMarks<'~', '!', '@'>(line.data(), at + 1)), 4u) << at;
    EXPECT_EQ(lineMarksAndEscapes(line.data(), '!', '@', at + 1), 2u) << at;
    line[at] = '`';
    EXPECT_TRUE(lineMayHoldEscapes(line.data(), at + 1)) << at;
    EXPECT_EQ(lineMarksAndEscapes(line.data(), '!', '@', at + 1), 4u) << at;
  }
}

TEST(LineScan, AFindSeesEveryColumnBetweenItsStartAndItsEnd) {
  for (std::size_t at = 0; at < kLine; ++at) {
    std::string line(kLine, ' ');
    line[at] = '%';
    EXPECT_EQ(lineFind(line.data(), '%'), at) << at;
    EXPECT_EQ(lineFind(line.data(), '%', at), at) << at;            // the end is not looked at
    EXPECT_EQ(lineFind(line.data(), '%', kLine, at), at) << at;     // the start is
    EXPECT_EQ(lineFind(line.data(), '%', kLine, at + 1), kLine) << at;
  }
}

TEST(LineScan, ALongFieldIsBlankOnlyWhenEachOfItsCharactersIs) {
  for (const std::size_t n : {std::size_t{10}, std::size_t{16}, std::size_t{30}, std::size_t{66}, std::size_t{72}}) {
    std::string field(n, ' ');
    EXPECT_TRUE(longFieldIsBlank(field)) << n;
    for (std::size_t at = 0; at < n; ++at) {
      field.assign(n, ' ');
      field[at] = 'X';
      EXPECT_FALSE(longFieldIsBlank(field)) << n << " at " << at;
    }
  }
}

TEST(LineScan, TheQuotesAreCountedUpToTheTextsEnd) {
  // Two quotes, the second at every column: the count from a column is odd
  // between them, whatever end of the text the caller gives.
  for (std::size_t second = 1; second < kLine; ++second) {
    std::string line(kLine, ' ');
    line[0] = '"';
    line[second] = '"';
    for (std::size_t from = 0; from < kLine; ++from) {
      const bool odd = from >= 1 && from <= second;
      EXPECT_EQ(oddCountFrom(line.data(), from, '"', second + 1), odd) << second << " from " << from;
      EXPECT_EQ(oddCountFrom(line.data(), from, '"'), odd) << second << " from " << from;
    }
  }
}

TEST(LineScan, UpperCaseTextHoldsNoEscape) {
  // What a generated line is made of never reads as an escape.
  std::string line(kLine, ' ');
  const std::string_view text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789 '\"+-*/=<>$,;:.()&_%?@#!";
  for (std::size_t at = 0; at + text.size() <= kLine; at += text.size()) line.replace(at, text.size(), text);
  EXPECT_FALSE(lineMayHoldEscapes(line.data()));
  EXPECT_EQ(lineMarksAndEscapes(line.data(), '!', '@'), 3u);  // the marks, no escape
}

TEST(LineScan, OnePassTellsEachCharacterOutsideTheTextRange) {
  // Every byte value, at the first column, within the text and at the
  // last: only one outside X'20'-X'5F' sets the escape bit, as the escape
  // test itself says.
  for (int c = 0; c < 256; ++c) {
    for (const std::size_t at : {std::size_t{0}, std::size_t{37}, kLine - 1}) {
      std::string line(kLine, 'A');
      line[at] = static_cast<char>(c);
      const bool outside = c < 0x20 || c > 0x5f;
      const unsigned found = lineMarksAndEscapes(line.data(), '!', '@');
      EXPECT_EQ((found & 4u) != 0, outside) << c << " at " << at;
      EXPECT_EQ(lineMayHoldEscapes(line.data()), outside) << c << " at " << at;
      EXPECT_EQ(found & 3u, c == '!' ? 1u : c == '@' ? 2u : 0u) << c << " at " << at;
    }
  }
}

TEST(LineScan, TheMaskOfTheFirst64ColumnsHasABitForEach) {
  for (std::size_t at = 0; at < kLine; ++at) {
    std::string line(kLine, ' ');
    line[at] = 'N';
    line[kLine - 1] = 'N';
    EXPECT_EQ(lineMask64(line.data(), 'N'), at < 64 ? std::uint64_t{1} << at : 0u) << at;
  }
}

}  // namespace
}  // namespace vrx::test
