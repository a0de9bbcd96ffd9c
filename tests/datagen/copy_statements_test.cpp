// COPY statements of the record layouts: the COPY line with its library,
// SUPPRESS and REPLACING lines, and the record read ahead, which is worked
// next.
#include "tests/datagen/datagen_fixture.h"

namespace vrx::test {
namespace {

class CopyStatementsTest : public DatagenTest {
 protected:
  // A file unit whose layout is `lines`; the generated lines (trimmed:
  // the unit's own 01 line, then the layout's) and the items written (a
  // batch item at level 02).
  void run(const std::vector<std::string>& lines) {
    unitRecord("A2", 0, "FILE1", {"VS", "", "", "FILE"});
    layout('G', "FILE1", lines);
    runVkr8();
    for (const std::string& t : source.texts(lk())) texts_.emplace_back(trim(t));
  }
  static std::string copy(std::string_view member, std::string_view library = {}) {
    return padded("W$", 2) + padded(member, 30) + std::string(library);
  }
  static std::string option(std::string_view word, std::string_view text = {}) {
    return "  " + padded(word, 30) + std::string(text);
  }
  std::vector<std::string> texts_;
};

TEST_F(CopyStatementsTest, CopyLineAndTheItemAfterIt) {
  run({line("05", "BEFORE", "X001"), copy("ABC"), line("05", "AFTER", "X001")});
  EXPECT_EQ(texts_, (std::vector<std::string>{"01  ABCDE.", "COPY ABC."}));
  EXPECT_EQ(items("VKU8"), (std::vector<std::string>{"02 BEFORE X001", "02 AFTER X001"}));
}

TEST_F(CopyStatementsTest, LibraryAndSuppress) {
  run({copy("ABC", "LIB"), option("SUPPRESS"), line("05", "AFTER", "X001")});
  EXPECT_EQ(texts_, (std::vector<std::string>{"01  ABCDE.", "COPY ABC OF LIB", "SUPPRESS."}));
  EXPECT_EQ(items("VKU8"), (std::vector<std::string>{"02 AFTER X001"}));
}

TEST_F(CopyStatementsTest, TwoCopyRecordsInARow) {
  run({copy("ABC"), copy("DEF"), line("05", "AFTER", "X001")});
  EXPECT_EQ(texts_, (std::vector<std::string>{"01  ABCDE.", "COPY ABC.", "COPY DEF."}));
  EXPECT_EQ(items("VKU8"), (std::vector<std::string>{"02 AFTER X001"}));
}

TEST_F(CopyStatementsTest, Replacing) {
  run({copy("ABC"), option("REPLACING", "X"), line("  ", "Y"), line("05", "AFTER", "X001")});
  EXPECT_EQ(texts_, (std::vector<std::string>{"01  ABCDE.", "COPY ABC", "REPLACING  X BY Y."}));
  EXPECT_EQ(items("VKU8"), (std::vector<std::string>{"02 AFTER X001"}));
}

TEST_F(CopyStatementsTest, MlengthEndsTheStatementAndPeriodsInNamesAreBlanked) {
  run({copy("A.B", "L.C"), option("SUPPRESS"), option("MLENGTH"), line("05", "AFTER", "X001")});
  EXPECT_EQ(texts_, (std::vector<std::string>{"01  ABCDE.", "COPY A B OF L C", "SUPPRESS."}));
}

TEST_F(CopyStatementsTest, CopyAtTheEndOfTheRecords) {
  run({line("05", "BEFORE", "X001"), copy("ABC", "LIB")});
  EXPECT_EQ(texts_, (std::vector<std::string>{"01  ABCDE.", "COPY ABC OF LIB."}));
  EXPECT_EQ(items("VKU8"), (std::vector<std::string>{"02 BEFORE X001"}));
}

}  // namespace
}  // namespace vrx::test
