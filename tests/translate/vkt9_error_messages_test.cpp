// The error-message statements "SM", "RM" and "RH".
#include "tests/translate/vkt9_block.h"

namespace vrx::test {
namespace {

// One recorded generator call cut down to the fields these tests compare. sentenceEnd is part of
// it because the tests turn on which call receives the period and which receives a blank.
struct Handed {
  std::string program, operand1, operand2, sentenceEnd;
  bool operator==(const Handed&) const = default;
};
// GoogleTest finds this printer by argument-dependent lookup, so it must stay in the namespace of
// Handed; a failed comparison then shows program(operand1|operand2|sentenceEnd).
void PrintTo(const Handed& h, std::ostream* os) {
  *os << h.program << "(" << h.operand1 << "|" << h.operand2 << "|" << h.sentenceEnd << ")";
}

class Vkt9ErrorMessages : public Vkt9Block {
 protected:
  Vkt9ErrorMessages() {
    lk().set(WNAME_PREFIX, "ABXPR");
    lk().set(SEPARATOR_LITERAL, "\" \"");  // QUOTED-CHARACTER as the driver sets it
    lk().set(ERROR_MESSAGE_FIELD, "ERR-MSG");
    lk().set(ERROR_MESSAGE_PARAGRAPH, "P900-SHOW");
    standIns.push_back(std::make_unique<StandIn>("VKWWX2", [](Params p) {
      GenLinkage l(p);
      l.set(SUFFIX_NAME_E, std::string(trimRight(l.text(TEXT_WORK).substr(0, 30))) + "-E");
      return int16_t{0};
    }));
    writeDesign();
  }
  // Keeps the order of the calls, so a comparison with an expected list also checks the sequence
  // of moves and PERFORM.
  std::vector<Handed> handed() const {
    std::vector<Handed> out;
    for (const TranslatorCall& c : calls) out.push_back({c.program, c.operand1, c.operand2, c.sentenceEnd});
    return out;
  }
};

TEST_F(Vkt9ErrorMessages, MessageMovesAndPerform) {
  struct Case {
    std::string statement;
    const char* nesting;
    const char* dataField;
    std::vector<Handed> expected;
  };
  const Case cases[] = {
      {st("SM", "\"BAD DATE\""), "00", "", {{"VKV1", "\"BAD DATE\"", "ERR-MSG", "."}}},
      // the data moves only when there is a data field
      {st("RM", "\"BAD DATE\"", "IN-DATE"), "00", "", {{"VKV1", "\"BAD DATE\"", "ERR-MSG", "."},
                                                   {"VKV8", "P900-SHOW", "", "."}}},
      {st("RM", "\"BAD DATE\"", "IN-DATE"), "00", "ERR-DATA", {{"VKV1", "\"BAD DATE\"", "ERR-MSG", "."},
                                                          {"VKV1", "IN-DATE", "ERR-DATA", "."},
                                                          {"VKV8", "P900-SHOW", "", "."}}},
      // inside an IF only the PERFORM takes the sentence end
      {st("RM", "\"BAD DATE\"", "IN-DATE"), "01", "ERR-DATA", {{"VKV1", "\"BAD DATE\"", "ERR-MSG", " "},
                                                          {"VKV1", "IN-DATE", "ERR-DATA", " "},
                                                          {"VKV8", "P900-SHOW", "", "."}}},
  };
  for (const Case& c : cases) {
    calls.clear();
    lk().set(CONDITION_DEPTH, c.nesting);
    // Set again for each case, so that no case depends on the sentence end the previous statement
    // left behind.
    lk().set(SENTENCE_END, ".");
    lk().set(ERROR_DATA_FIELD, c.dataField);
    dispatch(c.statement);
    EXPECT_EQ(handed(), c.expected) << c.statement << c.nesting;
  }
}

TEST_F(Vkt9ErrorMessages, FieldInError) {
  for (const char* nesting : {"01", "00"}) {
    calls.clear();
    lk().set(CONDITION_DEPTH, nesting);
    lk().set(SENTENCE_END, ".");
    dispatch(st("RH", "AMOUNT"));
    // At nesting 01 a period after any of the first four calls would close the surrounding IF, so
    // they get a blank and only the last call carries the period. At nesting 00 each call ends its
    // own sentence.
    const char* held = std::string_view(nesting) == "01" ? " " : ".";
    EXPECT_EQ(handed(), (std::vector<Handed>{{"VKV1", "\"X\"", "ABXPR-TPXX-ANY-ERROR", held},
                                             {"VKV1", "!X!", "AMOUNT-E", held},
                                             {"VKV2", "+1", "ABXPR-VERIFY-COUNT", held},
                                             // highlighting off: the tally cleared in its place
                                             {"VKV1", "ZEROS", "TALLY", "."}}))
        << nesting;
    // The blank handed to the inner calls is temporary: the statement must leave the caller's
    // period in place.
    EXPECT_EQ(lk().text(SENTENCE_END), ".") << nesting;
  }
}

}  // namespace
}  // namespace vrx::test
