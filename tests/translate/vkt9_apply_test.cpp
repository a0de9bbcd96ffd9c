// APPLY ("AP") and the numeric default ("DN", "DX").
#include "tests/translate/vkt9_block.h"

namespace vrx::test {
namespace {

// Checks which programs the translator calls, and with what operands, for APPLY and for the
// numeric defaults DN and DX. The calls gather in the fixture's list; handed() turns them into
// comparable Handed values, leaving out the comment calls to VKT1A, so that a test can compare
// order, operands and sentence end at once.
struct Handed {
  std::string program, operand1, operand2, operand3, sentenceEnd;
  bool operator==(const Handed&) const = default;
};
void PrintTo(const Handed& h, std::ostream* os) {
  *os << h.program << "(" << h.operand1 << "|" << h.operand2 << "|" << h.operand3 << "|" << h.sentenceEnd << ")";
}

class Vkt9Apply : public Vkt9Block {
 protected:
  Vkt9Apply() {
    lk().set(WNAME_PREFIX, "ABXPR");
    writeDesign();
  }
  std::vector<Handed> handed() const {
    std::vector<Handed> out;
    for (const TranslatorCall& c : calls)
      if (c.program != "VKT1A") out.push_back({c.program, c.operand1, c.operand2, c.operand3, c.sentenceEnd});
    return out;
  }
};

TEST_F(Vkt9Apply, ApplyUsesUpTheSmallerAmount) {
  // inside an IF block the statement still ends the sentence
  lk().set(CONDITION_DEPTH, "01");
  lk().set(SENTENCE_END, " ");
  dispatch(st("AP", "PAYMENT", "BALANCE"));
  ASSERT_EQ(callsOf("VKT1A").size(), 1u);
  EXPECT_EQ(callsOf("VKT1A")[0].commentLine1, "APPLY PAYMENT TO BALANCE");
  // The NG branch sets PAYMENT to zero, the other one BALANCE: 30 against 100 clears PAYMENT, 100
  // against 30 clears BALANCE. Only the sixth call carries the period, since an earlier one would
  // end the sentence inside the IF.
  EXPECT_EQ(handed(), (std::vector<Handed>{{"VKVAX", "PAYMENT", "NG", "BALANCE", " "},
                                           {"VKV3", "PAYMENT", "BALANCE", "BALANCE", " "},
                                           {"VKV1", "ZERO", "PAYMENT", "BALANCE", " "},
                                           {"VKVPX", "ZERO", "PAYMENT", "BALANCE", " "},
                                           {"VKV3", "BALANCE", "PAYMENT", "BALANCE", " "},
                                           {"VKV1", "ZERO", "BALANCE", "BALANCE", "."}}));
  EXPECT_EQ(lk().text(CONDITION_DEPTH), "00");
}

TEST_F(Vkt9Apply, NumericDefaultOfBothCodes) {
  for (const char* code : {"DN", "DX"}) {
    calls.clear();
    // Set again for each code, so that DX starts from the same open block as DN.
    lk().set(CONDITION_DEPTH, "01");
    lk().set(SENTENCE_END, " ");
    std::vector<std::string> seen;
    vkt9.onDispatch([&](const GenLinkage& l) { seen.push_back(std::string(trimRight(l.text(STATEMENT_LINE)))); });
    dispatch(st(code, "WNAME-AMOUNT"));
    // The callback refers to seen, which ends with this pass of the loop, so it is replaced by an
    // empty one here.
    vkt9.onDispatch({});
    EXPECT_EQ(seen, (std::vector<std::string>{st(code, "WNAME-AMOUNT"), st("NN", "WNAME-AMOUNT"), "MZIT", "ES"}))
        << code;
    ASSERT_GE(calls.size(), 2u) << code;
    EXPECT_EQ(calls[0].program, "VKVAX");
    EXPECT_EQ(calls[0].operand1, "ABXPR-AMOUNT");
    EXPECT_EQ(calls[0].operand2, "NN");
    EXPECT_EQ(calls[1].program, "VKV1");
    EXPECT_EQ(calls[1].operand1, "ZEROS");
    EXPECT_EQ(calls[1].sentenceEnd, ".");
  }
}

}  // namespace
}  // namespace vrx::test
