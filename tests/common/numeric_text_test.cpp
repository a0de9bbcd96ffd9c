// Packed decimal, big-endian integers, display digits and fixed-width text.
#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "common/linkage.h"
#include "common/numeric.h"
#include "common/records.h"
#include "common/text.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

std::string bytes(std::initializer_list<int> b) {
  std::string s;
  for (int c : b) s.push_back(static_cast<char>(c));
  return s;
}

TEST(Packed, WritesAndReadsTheStandardForms) {
  struct Case {
    long long value;
    char positiveSign;
    std::string packed;
  };
  const Case cases[] = {
      {0, 'F', bytes({0x00, 0x0f})},
      {7, 'F', bytes({0x00, 0x7f})},
      {123, 'F', bytes({0x12, 0x3f})},
      {123, 'C', bytes({0x12, 0x3c})},
      {-123, 'F', bytes({0x12, 0x3d})},
      {999, 'F', bytes({0x99, 0x9f})},
      {12345, 'F', bytes({0x12, 0x34, 0x5f})},
      {-1, 'C', bytes({0x00, 0x00, 0x1d})},
  };
  for (const auto& c : cases) {
    std::string out(c.packed.size(), '\x55');
    putPacked(out, c.value, c.positiveSign);
    EXPECT_EQ(out, c.packed) << c.value;
    EXPECT_EQ(readPacked(c.packed), c.value) << c.value;
  }
  // Other sign and digit nibbles a run time meets: B is negative, A and E
  // positive; a digit nibble above 9 reads as zero.
  EXPECT_EQ(readPacked(bytes({0x12, 0x3b})), -123);
  EXPECT_EQ(readPacked(bytes({0x12, 0x3a})), 123);
  EXPECT_EQ(readPacked(bytes({0x1a, 0x3e})), 103);
  EXPECT_EQ(readPacked(bytes({0xa1, 0x2f})), 12);
  // Nine bytes, seventeen digits: every one kept.
  const std::string nine = bytes({0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x34, 0x56, 0x7c});
  EXPECT_EQ(readPacked(nine), 12'345'678'901'234'567);
  std::string out(9, '\0');
  putPacked(out, 12'345'678'901'234'567, 'C');
  EXPECT_EQ(out, nine);
  EXPECT_EQ(packedDigits(3), 5);
}

TEST(Packed, LongFieldsKeepTheirLowOrderDigits) {
  // Ten bytes hold 19 digits, one more than a long long holds safely.
  const std::string nines = bytes({0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x9f});
  EXPECT_EQ(readPacked(nines), 999'999'999'999'999'999);
  std::string wide(12, '\0');
  putPacked(wide, LLONG_MIN);  // its magnitude is representable only unsigned
  EXPECT_EQ(static_cast<unsigned char>(wide.back()) & 0x0f, 0x0d);
  EXPECT_EQ(readDigits(std::string(25, '9')), 999'999'999'999'999'999);
}

// A counter ADD 1: the high-order digit is lost, a positive result signs F.
TEST(Packed, AddOneCarriesAndWraps) {
  struct Case {
    std::string before, after;
  };
  const Case cases[] = {
      {bytes({0x00, 0x00, 0x0f}), bytes({0x00, 0x00, 0x1f})},
      {bytes({0x00, 0x00, 0x9f}), bytes({0x00, 0x01, 0x0f})},
      {bytes({0x00, 0x99, 0x9f}), bytes({0x01, 0x00, 0x0f})},
      {bytes({0x09, 0x99, 0x9f}), bytes({0x10, 0x00, 0x0f})},
      {bytes({0x99, 0x99, 0x9f}), bytes({0x00, 0x00, 0x0f})},  // 99999 + 1 keeps five digits
      {bytes({0x12, 0x3c}), bytes({0x12, 0x4f})},               // C positive, written F
      {bytes({0x00, 0x12, 0x3d}), bytes({0x00, 0x12, 0x2d})},  // -123 + 1
      {bytes({0x00, 0x00, 0x1d}), bytes({0x00, 0x00, 0x0f})},  // -1 + 1
      {bytes({0x1a, 0x3f}), bytes({0x10, 0x4f})},               // a stray half-byte reads 0
      {bytes({0x9f}), bytes({0x0f})},
  };
  for (const auto& c : cases) {
    std::string field = c.before;
    addOnePacked(field);
    EXPECT_EQ(field, c.after);
  }
  // Every value of a three-byte counter steps as a read, add and write would.
  std::string stepped(3, '\0'), written(3, '\0');
  putPacked(stepped, 0);
  for (long long v = 0; v < 100000; ++v) {
    addOnePacked(stepped);
    putPacked(written, (v + 1) % 100000);
    ASSERT_EQ(stepped, written) << v;
  }
}

TEST(BigEndian, WritesAndReadsUnsignedIntegers) {
  struct Case {
    uint64_t value;
    std::string be;
  };
  const Case cases[] = {
      {0, bytes({0, 0})}, {28, bytes({0, 28})}, {0x1234, bytes({0x12, 0x34})},
      {0xffff, bytes({0xff, 0xff})}, {0x01020304, bytes({1, 2, 3, 4})}, {200, bytes({200})},
  };
  for (const auto& c : cases) {
    std::string out(c.be.size(), '?');
    putBigEndian(out, c.value);
    EXPECT_EQ(out, c.be) << c.value;
    EXPECT_EQ(readBigEndian(c.be), c.value) << c.value;
  }
}

TEST(Text, MovesAndComparisonsOnTheFullWidth) {
  std::string field(6, 'X');
  moveText(field, "AB");
  EXPECT_EQ(field, "AB    ");
  moveText(field, "ABCDEFGH");
  EXPECT_EQ(field, "ABCDEF") << "cut at the width";
  EXPECT_EQ(padded("G5X", 6), "G5X   ");
  EXPECT_TRUE(equalsPadded("G5X   ", "G5X"));
  EXPECT_FALSE(equalsPadded("G5XA  ", "G5X"));
  EXPECT_FALSE(equalsPadded("G5X", "G5X   X"));
  EXPECT_TRUE(isBlank("   "));
  EXPECT_TRUE(isBlank(""));
  EXPECT_EQ(trim("  A B  "), "A B");
  EXPECT_EQ(trimRight("    "), "");
  EXPECT_EQ(upper("russian"), "RUSSIAN");
}

TEST(Text, BlankPaddedAndTrimTestsLookAtEveryCharacter) {
  // Every length around the eight-character steps, with one character that
  // is not a blank at each place in turn.
  for (std::size_t len = 0; len <= 40; ++len) {
    const std::string blanks(len, ' ');
    EXPECT_TRUE(isBlank(blanks)) << len;
    EXPECT_TRUE(equalsPadded(blanks, "")) << len;
    EXPECT_EQ(trimmedLength(blanks), 0u) << len;
    for (std::size_t at = 0; at < len; ++at) {
      for (const char c : {'X', '\0', '\t', '\xa0'}) {
        std::string text = blanks;
        text[at] = c;
        EXPECT_EQ(trimmedLength(text), at + 1) << len << " at " << at;
        EXPECT_EQ(trimRight(text).size(), at + 1) << len << " at " << at;
        EXPECT_FALSE(isBlank(text)) << len << " at " << at;
        EXPECT_FALSE(equalsPadded(text, "")) << len << " at " << at;
        EXPECT_EQ(equalsPadded(text, text.substr(0, at + 1)), true) << len << " at " << at;
        EXPECT_FALSE(equalsPadded(text, blanks.substr(0, at + 1))) << len << " at " << at;
      }
    }
  }
}


TEST(Text, AMoveOfEveryLengthPadsAndMayOverlapItsSource) {
  // Every value length into every field width around the copy and fill
  // steps, and moves within one buffer whose source and field overlap
  // (a field moved onto itself or a neighbour), forward and back.
  std::string value(150, ' ');
  for (std::size_t i = 0; i < value.size(); ++i) value[i] = static_cast<char>('A' + i % 26);
  for (std::size_t width = 1; width <= 140; ++width) {
    for (std::size_t len = 0; len <= width + 2; ++len) {
      std::string field(width + 2, '*');  // a guard character at each end
      moveText(std::span<char>(field.data() + 1, width), std::string_view(value.data(), len));
      const std::size_t kept = std::min(len, width);
      EXPECT_EQ(field, "*" + value.substr(0, kept) + std::string(width - kept, ' ') + "*")
          << "width " << width << " length " << len;
    }
  }
  for (std::size_t len = 1; len <= 100; ++len) {
    for (const std::size_t shift : {1u, 3u, 8u, 17u, 40u}) {
      for (const bool forward : {true, false}) {
        std::string buffer = value;
        const std::size_t from = forward ? 0 : shift, to = forward ? shift : 0;
        std::string expected = buffer;
        std::memmove(expected.data() + to, expected.data() + from, len);
        moveText(std::span<char>(buffer.data() + to, len), std::string_view(buffer.data() + from, len));
        EXPECT_EQ(buffer, expected) << "length " << len << " shift " << shift << (forward ? " forward" : " back");
      }
    }
  }
}
TEST(Text, DisplayDigits) {
  struct Case {
    long long value;
    std::size_t width;
    std::string digits, suppressed;
  };
  const Case cases[] = {
      {0, 3, "000", "  0"}, {5, 3, "005", "  5"}, {120, 3, "120", "120"},
      {12345, 3, "345", "345"},  // cut on the left, as a MOVE does
      {-42, 4, "0042", "  42"},
  };
  for (const auto& c : cases) {
    std::string out(c.width, '?');
    putDigits(out, c.value);
    EXPECT_EQ(out, c.digits) << c.value;
    EXPECT_EQ(zeroSuppressed(c.value, c.width), c.suppressed) << c.value;
  }
  EXPECT_EQ(readDigits(" 12"), 12) << "blanks read as zeros";
  EXPECT_EQ(readDigits("1A2"), 102);
  EXPECT_TRUE(allDigits("0123"));
  EXPECT_FALSE(allDigits("01 3"));
  EXPECT_FALSE(allDigits(""));
}

// The first set a process makes lives apart from the later ones (in this
// file's order, it is this test's `first`): every set starts with the same
// bytes, blank but for the start values, whatever an earlier set holds, and
// a reset set starts over the same.
TEST(Linkage, EverySetStartsTheSame) {
  auto bytesOf = [](const GenRecords& r) {
    std::vector<std::string> all;
    for (const Area& a : r.params()) all.emplace_back(a.begin(), a.end());
    return all;
  };
  auto scribble = [](GenRecords& r) {
    for (int n = 1; n <= 12; ++n) std::ranges::fill(r.record(static_cast<Rec>(n)), 'X');
  };
  GenRecords first;
  const std::vector<std::string> start = bytesOf(first);
  EXPECT_EQ(start[10].find_first_not_of(' ', 0x400), std::string::npos) << "the speed table's entries start blank";
  scribble(first);
  GenRecords later;
  EXPECT_EQ(bytesOf(later), start);
  const GenRecords snapshot = later;
  scribble(later);
  EXPECT_EQ(bytesOf(snapshot), start);
  first.reset();
  EXPECT_EQ(bytesOf(first), start);
}

TEST(Linkage, FieldsByEncoding) {
  GenRecords records;
  const GenLinkage& lk = records.linkage();
  lk.setNum(MOVE_COUNT, 123);  // packed, 3 bytes
  EXPECT_EQ(lk.num(MOVE_COUNT), 123);
  EXPECT_EQ(lk.bytes(MOVE_COUNT)[2], '\x3f');
  lk.setNum(FRAME_RUN_COUNT, 28);  // big-endian, 2 bytes
  EXPECT_EQ(lk.text(FRAME_RUN_COUNT), bytes({0, 28}));
  lk.setNum(STATEMENT_LEVEL, 7);  // display digits
  EXPECT_EQ(lk.text(STATEMENT_LEVEL), "07");
  lk.set(FUNCTION_CODE, "G5X");
  EXPECT_TRUE(lk.is(FUNCTION_CODE, "G5X"));
  EXPECT_EQ(lk.text(FUNCTION_CODE), "G5X   ");
}

TEST(Linkage, RecordSizes) {
  GenRecords records;
  const std::size_t exact[][2] = {{2, 10993}, {3, 38778}, {5, 55614}, {6, 40767}, {7, 9047}, {12, 57080}};
  for (auto [r, size] : exact) EXPECT_EQ(records.record(static_cast<Rec>(r)).size(), size) << r;
  // The others are "at most" sizes: room for every offset programs name.
  for (int r : {1, 4, 8, 9, 10, 11}) EXPECT_GE(records.record(static_cast<Rec>(r)).size(), 8192u) << r;
}

TEST(Linkage, ACopyOfTheRecordsIsASnapshot) {
  GenRecords records;
  records.linkage().set(FUNCTION_CODE, "BEFORE");
  const GenRecords snapshot = records;
  records.linkage().set(FUNCTION_CODE, "AFTER ");
  EXPECT_EQ(GenLinkage(snapshot.params()).text(FUNCTION_CODE), "BEFORE");
  GenRecords other;
  other = records;
  records.linkage().set(FUNCTION_CODE, "LATER ");
  EXPECT_EQ(other.linkage().text(FUNCTION_CODE), "AFTER ");
}

TEST(Linkage, AShortParameterListLeavesTheMissingRecordsEmpty) {
  GenRecords records;
  records.linkage().set(FUNCTION_CODE, "G5X");  // GEN-CONTROL-AREA, record 1
  GenLinkage copy;
  {
    const Params all = records.params();
    const std::array<Area, 3> three{all[0], all[1], all[2]};
    const GenLinkage shortList{Params(three)};
    EXPECT_EQ(shortList.text(FUNCTION_CODE), "G5X   ");
    EXPECT_EQ(shortList.record(Rec::IoRequest).size(), 10993u);
    EXPECT_TRUE(shortList.record(Rec::DomainWork).empty());
    EXPECT_TRUE(shortList.record(Rec::NameTable).empty());
    EXPECT_EQ(shortList.params().size(), 12u);
    copy = shortList;
  }
  // The copy holds the areas of its own, the caller's list gone.
  EXPECT_EQ(copy.text(FUNCTION_CODE), "G5X   ");
  EXPECT_TRUE(copy.record(Rec::GenWork).empty());
  EXPECT_TRUE(GenLinkage().record(Rec::GenControl).empty());
}

}  // namespace
}  // namespace vrx::test
