// Fixture of the VKVEX tests: one statement handed over as the statement
// generator does, and the generated statement lines read back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/translate/generator_fixture.h"

namespace vrx::test {

class VkvexStatementTest : public GeneratorTest {
 protected:
  using Lines = std::vector<std::string>;

  // One statement with both operands, as written and as prepared.
  void statement(std::string_view code, std::string_view op1, std::string_view op2 = {}, char end = '.') {
    lk().set(STATEMENT_CODE, code);
    lk().set(STATEMENT_OPERAND_1, op1);
    lk().set(STATEMENT_OPERAND_2, op2);
    lk().set(BASE_NAME_BLOCK, op1);
    lk().set(OPERAND_2, op2);
    lk().set(OPERAND_1_COPY, op1);
    lk().set(OPERAND_2_COPY, op2);
    lk().set(SENTENCE_END, end);
    lk().clear(GET_PUT_PERFORM_SW);
    callProgram("VKVEX");
  }
  // The statement lines (comment lines left out), blanks squeezed.
  Lines statements() {
    Lines out;
    for (const std::string& t : texts())
      if (!t.empty() && t[0] != '*') out.push_back(t);
    return out;
  }
};

}  // namespace vrx::test
