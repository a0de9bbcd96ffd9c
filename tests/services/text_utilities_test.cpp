// The text utilities VKRJX, VKRK4 and VKRK8 and the data-name builder VKRKX.
#include <string>

#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

class TextUtilities : public GenTest {
 protected:
  std::string run(std::string_view program, std::string_view text) {
    lk().set(TEXT_WORK, text);
    callProgram(program);
    return std::string(trimRight(lk().text(TEXT_WORK)));
  }
};

TEST_F(TextUtilities, SqueezeKeepsLiteralsAndClosesThePeriod) {
  struct Case {
    std::string_view in, out;
  };
  const Case cases[] = {
      {"MOVE   A    TO   B .", "MOVE A TO B."},
      {"MOVE A TO B.", "MOVE A TO B."},
      {".", "."},
      {"MOVE \"A  B\"   TO C", "MOVE \"A  B\" TO C"},
      {"MOVE 'A  B'   TO C .", "MOVE 'A  B' TO C."},
      {"   LEADING", " LEADING"},
  };
  for (const Case& c : cases) EXPECT_EQ(run("VKRJX", c.in), c.out) << c.in;
  EXPECT_TRUE(lk().is(PERIOD_PAIR, ".."));
}

// The text is read up to SQUEEZE-LIMIT (130): words and runs of blanks of
// any length, wherever they lie; a quotation mark and an apostrophe switch
// one and the same quote state; a literal left open keeps its blanks, and
// its blank before a period is no closing blank.
TEST_F(TextUtilities, SqueezeOverTheWholeLimit) {
  lk().setNum(SQUEEZE_LIMIT, 130);
  const std::string a40(40, 'A'), b20(20, 'B');
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {a40 + std::string(50, ' ') + b20 + "  .", a40 + " " + b20 + "."},
      {std::string(120, ' ') + "X", " X"},
      {std::string(125, 'A') + "  BCDEFGH", std::string(125, 'A') + " BCD"},
      {"MOVE \"IT'S   A\"    TO B", "MOVE \"IT'S A\"    TO B"},
      {"MOVE 'A\"  B   TO C", "MOVE 'A\" B TO C"},
      {"MOVE \"AB    .", "MOVE \"AB    ."},
      {"  \"  \"  .", " \"  \"."},
      {"DISPLAY " + std::string(110, ' ') + "\"X   Y", "DISPLAY \"X   Y"},
  };
  for (const Case& c : cases) EXPECT_EQ(run("VKRJX", c.in), c.out) << c.in;
}

// A text with no literal, whatever the work area held before: words of any
// length and runs of blanks wherever they lie against each other, a text
// that fills the whole limit, one cut at the limit (72 for a joined
// statement line), and a limit short of the text's first word. The work
// area is left holding the same text as TEXT-WORK.
TEST_F(TextUtilities, SqueezeUnquotedTextsOfEveryShape) {
  const std::string a15(15, 'A'), b16(16, 'B'), c17(17, 'C'), d31(31, 'D');
  struct Case {
    std::string in;
    long long limit;
    std::string out;
  };
  const Case cases[] = {
      {a15 + std::string(17, ' ') + "PQ " + d31 + " .", 130, a15 + " PQ " + d31 + "."},
      {b16 + " " + b16 + "  " + c17 + std::string(16, ' ') + "X", 130, b16 + " " + b16 + " " + c17 + " X"},
      {std::string(130, 'Z'), 130, std::string(130, 'Z')},
      {std::string(15, ' ') + "Y" + std::string(16, ' ') + "Z .", 130, " Y Z."},
      {"MOVE      " + d31 + "TO        " + d31 + std::string(17, ' ') + ".", 110,
       "MOVE " + d31 + "TO " + d31 + "."},
      {d31 + std::string(37, ' ') + "AB CD", 72, d31 + " AB C"},
      {"ABCDEFGH IJ", 5, "ABCDE"},
      {"A B C D E F G H I J K L M N O P Q R S", 130, "A B C D E F G H I J K L M N O P Q R S"},
  };
  for (const Case& c : cases) {
    lk().set(SQUEEZE_WORK, std::string(150, '#'));
    lk().setNum(SQUEEZE_LIMIT, c.limit);
    EXPECT_EQ(run("VKRJX", c.in), c.out) << c.in;
    EXPECT_EQ(trimRight(lk().text(SQUEEZE_WORK)), c.out) << c.in;
  }
}

TEST_F(TextUtilities, EncloseAndZeroFill) {
  lk().set(ENCLOSE_PAIR, "()");
  EXPECT_EQ(run("VKRK4", "WS-IX"), "(WS-IX)");
  lk().set(ENCLOSE_PAIR, " )");
  EXPECT_EQ(run("VKRK4", ""), "");
  lk().set(ENCLOSE_PAIR, "()");
  std::string longText(140, 'A');
  EXPECT_EQ(run("VKRK4", longText), "(" + std::string(129, 'A') + ")" + std::string(10, 'A'));

  struct Case {
    std::string_view in, out;
  };
  const Case fills[] = {{"12  ", "0012"}, {"7   ", "0007"}, {"    ", "    "}, {"1234", "1234"}};
  for (const Case& c : fills) {
    lk().set(ZERO_FILL_FIELD, c.in);
    callProgram("VKRK8");
    EXPECT_EQ(lk().text(ZERO_FILL_FIELD), c.out) << c.in;
  }
}

class DataNameBuilder : public GenTest {
 protected:
  std::string build(std::string_view base, std::string_view suffix) {
    lk().set(BASE_NAME, base);
    lk().set(NAME_SUFFIX, suffix);
    lk().set(TEXT_WORK, padded(base, 30) + std::string(suffix));
    callProgram("VKRKX");
    return std::string(trimRight(lk().text(TEXT_WORK)));
  }
};

TEST_F(DataNameBuilder, PlacesKnownSuffixesWithinThirtyCharacters) {
  // The name service answers with a marker so that a call shows.
  StandIn vkio("VKIO", [this](Params) {
    lk().set(SHORT_NAME, lk().text(LONG_NAME).substr(0, 30));
    return 0;
  });
  const std::string base30 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
  struct Case {
    std::string base, suffix, expected;
    int gename;
  };
  const Case cases[] = {
      {"ORDER-AMOUNT1", "-X", "ORDER-AMOUNT1-X", 0},
      {base30, "-X", "ABCDEFGHIJKLMNOPQRSTUVWXYZ12-X", 1},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ1-Z", "-X", "ABCDEFGHIJKLMNOPQRSTUVWXYZ-Z-X", 1},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ12-Z", "-X", "ABCDEFGHIJKLMNOPQRSTUVWXYZ-Z-X", 1},
      {"ACCEPT-DATE", "-MO-X", "ACCEPT-DATE-MO-X", 0},
      {"ACCEPT-DATE", "-DY-X", "ACCEPT-DATE-DY-X", 0},
      {"ACCEPT-DATE", "-YR-X", "ACCEPT-DATE-YR-X", 0},
      {"ABCDEFGHIJKLMNOPQRSTUVWXY", "-M", "ABCDEFGHIJKLMNOPQRSTUVWXY-M", 0},
      {"ABGDE-GHIJKLMNOPQRSTUVWXYZ1234", "-M", "ABGDE-GHIJKLMNOPQRSTUVWXYZ1234", 1},
  };
  for (const Case& c : cases) {
    const int before = vkio.calls;
    EXPECT_EQ(build(c.base, c.suffix), c.expected) << c.base << c.suffix;
    EXPECT_EQ(vkio.calls - before, c.gename) << c.base << c.suffix;
  }
}

// A prefixed name handed over with its suffix joined on and more than 30
// characters long keeps the suffix inside the limit, as one given apart
// does, when a cut at 30 would leave a bare hyphen or lose the suffix; a
// cut that keeps more than the hyphen stays as it was.
TEST_F(DataNameBuilder, AJoinedSuffixPastThirtyIsPlacedInsideTheLimit) {
  StandIn vkio("VKIO", [this](Params) {
    lk().set(SHORT_NAME, lk().text(LONG_NAME).substr(0, 30));
    return 0;
  });
  struct Case {
    std::string joined, expected;
  };
  const Case cases[] = {
      {"ABCCI-CUSTOMER-BALANCE-AMOUNT-L", "ABCCI-CUSTOMER-BALANCE-AMOUN-L"},
      {"ABCCI-CUSTOMER-BALANCE-AMOUNT-E", "ABCCI-CUSTOMER-BALANCE-AMOUN-E"},
      {"ABCCI-CUSTOMER-BALANCE-AMOUNTS-Z", "ABCCI-CUSTOMER-BALANCE-AMOUN-Z"},
      {"ABCCI-CUSTOMER-BALANCE-AMOUNT-NI", "ABCCI-CUSTOMER-BALANCE-AMOU-NI"},
      {"ABCCI-CUSTOMER-BALANCE-AMOUN-NI", "ABCCI-CUSTOMER-BALANCE-AMOUN-N"},
  };
  for (const Case& c : cases) {
    lk().clear(BASE_NAME_BLOCK);
    lk().set(TEXT_WORK, c.joined);
    callProgram("VKRKX");
    const std::string name(trimRight(lk().text(TEXT_WORK)));
    EXPECT_EQ(name, c.expected) << c.joined;
    EXPECT_NE(name.back(), '-') << c.joined;
  }
}

}  // namespace
}  // namespace vrx::test
