// The sort facility: key order over several fields and directions, byte
// exact records, statuses of misplaced RELEASE and RETURN, the return code.
#include "platform/files/sort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vrx::test {
namespace {

using files::SortFile;
using files::SortKey;
using files::Status;

// Releases every record from the input procedure and collects the sorted ones in the output
// procedure. Both run inside the call to sort, so they can hold the locals by reference.
std::vector<std::string> sortAll(SortFile& s, const std::vector<std::string>& in, int* rc = nullptr) {
  std::vector<std::string> out;
  const int r = s.sort(
      [&] {
        for (const auto& r : in) EXPECT_EQ(s.release(r).text(), "00");
      },
      [&] {
        // The area must have the record's length, and the question marks would show up in the
        // result if a return left bytes unfilled.
        std::string area(s.recordLength(), '?');
        while (s.returnRecord(area).text() == "00") out.push_back(area);
        // The loop stops at any status but 00, so this tells the regular end from a failure.
        EXPECT_EQ(s.status().text(), "10");
      });
  if (rc) *rc = r;
  return out;
}

TEST(SortFacility, OrdersByEachKeyFieldInTurnAndKeepsReleaseOrderOfEqualKeys) {
  // key 1: positions 0-1 ascending, key 2: position 2 descending; 3-5 not a key
  SortFile s(6, {SortKey{0, 2, true}, SortKey{2, 1, false}});
  int rc = -1;
  const auto out = sortAll(s, {"BB1one", "AA1two", "BB9thr", "AA5fou", "AA5fiv", "AB0six"}, &rc);
  EXPECT_EQ(rc, 0);
  // The AA records come first, with 5 before 1 because the second key descends. AA5fou stays ahead
  // of AA5fiv as released, although its bytes would sort later.
  EXPECT_EQ(out, (std::vector<std::string>{"AA5fou", "AA5fiv", "AA1two", "AB0six", "BB9thr", "BB1one"}));
}

TEST(SortFacility, RecordsComeBackByteForByteAndHighValuesSortLast) {
  SortFile s(4, {SortKey{0, 4, true}});
  // The explicit length keeps the leading zero byte, which would otherwise end the literal. Bytes
  // have to compare as unsigned, or the FF record would come first.
  std::string packed("\x00\x12\x3c\n", 4), high(4, '\xff'), text = "AB C";
  const auto out = sortAll(s, {high, text, packed});
  EXPECT_EQ(out, (std::vector<std::string>{packed, text, high}));
}

TEST(SortFacility, ReleaseAndReturnOutsideTheirProceduresFailTheSort) {
  SortFile s(3, {SortKey{0, 3, true}});
  std::string area(3, ' ');
  EXPECT_EQ(s.returnRecord(area).text(), "47");
  EXPECT_EQ(s.release("ABC").text(), "48");

  struct Case {
    const char* what;
    std::function<void(SortFile&)> input, output;
    std::string status;
  };
  // An empty function stands for a procedure that does nothing.
  std::vector<Case> cases = {
      {"RETURN in the input procedure",
       [](SortFile& f) {
         std::string a(3, ' ');
         f.returnRecord(a);
       },
       {},
       "47"},
      {"RELEASE in the output procedure", {}, [](SortFile& f) { f.release("XYZ"); }, "48"},
      {"record of another length", [](SortFile& f) { f.release("ABCD"); }, {}, "44"},
      {"RETURN after the end was reported",
       {},
       [](SortFile& f) {
         std::string a(3, ' ');
         f.returnRecord(a);
         // No record was released, so the call before this one already reports the end, and this
         // one goes past it.
         f.returnRecord(a);
       },
       "46"},
  };
  for (auto& c : cases) {
    // A new file for each case keeps a failure status from reaching the next one.
    SortFile f(3, {SortKey{0, 3, true}});
    const int rc = f.sort(
        [&] {
          if (c.input) c.input(f);
        },
        [&] {
          if (c.output) c.output(f);
        });
    EXPECT_EQ(rc, 16) << c.what;
    EXPECT_EQ(f.status().text(), c.status) << c.what;
  }
}

TEST(SortFacility, TheEndOfTheRecordsIsNoFailureAndAnEmptySortEndsAtOnce) {
  SortFile s(2, {SortKey{0, 2, true}});
  int rc = -1;
  // The output procedure still runs without records, and its first return gives status 10.
  EXPECT_TRUE(sortAll(s, {}, &rc).empty());
  EXPECT_EQ(rc, 0);
  // a second sort on the same file starts afresh
  EXPECT_EQ(sortAll(s, {"ZZ", "AA"}, &rc), (std::vector<std::string>{"AA", "ZZ"}));
  EXPECT_EQ(rc, 0);
}

TEST(SortFacility, AKeyOutsideTheRecordIsRefused) {
  // Positions 8 to 10 reach one past the last position, 9, of a record of 10. The next line has a
  // key of length zero.
  EXPECT_THROW(SortFile(10, {SortKey{8, 3, true}}), std::invalid_argument);
  EXPECT_THROW(SortFile(10, {SortKey{0, 0, true}}), std::invalid_argument);
}

}  // namespace
}  // namespace vrx::test
