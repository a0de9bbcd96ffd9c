// Fixture of the statement translator's tests: VKT9 in place of its empty
// declaration, the design files and generated source of the test, and
// recording stand-ins for the programs VKT9 hands work to. VKWXX and VKT7
// stand-ins leave what the translator relies on: the sentence state reset
// (and VKWXX's "." through the real put-line request); VKT1A's the comment
// table empty again.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/numeric.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "tests/support/generated_lines.h"
#include "translate/vkt9/vkt9.h"

namespace vrx::test {

// A design statement line: code, operand 1 in characters 3-32, the rest
// from 33 (trailing blanks dropped; fields and records pad it again).
inline std::string st(std::string_view code, std::string_view op1 = {}, std::string_view rest = {}) {
  return std::string(trimRight(std::string(code) + padded(op1, 30) + std::string(rest)));
}

struct TranslatorCall {
  std::string program, function;
  std::string operand1, operand2, operand3;  // VERB-OPERAND-1 .. 3
  std::string sentenceEnd, indent, nesting, paragraphOperand, templateLine, commentLine1;
  std::string nameLength, commentMode;
};

class Vkt9Test : public GenTest {
 protected:
  Vkt9Test() {
    loadGeneratorLibraries();
    loader::registerTestProgram("VKT9", &vkt9);
    for (const char* name : {"VKV1", "VKV2", "VKV3", "VKV4", "VKV5", "VKV7", "VKV8", "VKVAX", "VKWVX", "VKTA",
                             "VKT1A", "VKWXX", "VKT7", "VKVPX", "VKT1", "VKT1B", "VKT1C"})
      standIns.push_back(std::make_unique<StandIn>(name, [this, name](Params p) { return record(name, p); }));
    lk().set(LINE_AREA_CODE, "2");
    lk().set(SYSTEM_OPTION, "OS.");
    lk().set(GEN_PROGRAM_NAME, "PROG1");
  }
  ~Vkt9Test() override { loader::unregisterTestProgram("VKT9"); }

  int16_t close() { return vkt9.enter(lk().params()); }
  void dispatch(std::string_view statement) {
    lk().set(STATEMENT_LINE, statement);
    vkt9.dispatchStatementOn(lk().params());
  }

  std::vector<TranslatorCall> callsOf(std::string_view program) const {
    std::vector<TranslatorCall> out;
    for (const TranslatorCall& c : calls)
      if (c.program == program) out.push_back(c);
    return out;
  }
  // The comments, MOVEs and PERFORMs handed to their writers, in order
  // ("!" is the program's quote until the line is put); with `elses` the
  // ELSEs too.
  std::vector<std::string> writerSteps(bool elses = false) const {
    std::vector<std::string> out;
    for (const TranslatorCall& c : calls) {
      if (c.program == "VKT1A") out.push_back("* " + c.commentLine1);
      if (c.program == "VKV1") out.push_back("MOVE " + c.operand1 + " TO " + c.operand2);
      if (c.program == "VKV8") out.push_back("PERFORM " + c.operand1);
      if (elses && c.program == "VKVPX") out.push_back("ELSE");
    }
    return out;
  }
  std::vector<std::string> programs() const {
    std::vector<std::string> out;
    for (const TranslatorCall& c : calls) out.push_back(c.program);
    return out;
  }

  // A JLJUX record: key name, kind letter, sequence, the source line from
  // its column 7.
  // `tp` "C": a line for CICS programs only, not applying here.
  void siteLine(std::string_view name, char kind, int sequence, std::string_view line, char tp = ' ') {
    std::string rec = " " + padded(name, 30) + kind + std::string(16, ' ') + "   " + padded(line, 80);
    rec[32] = tp;
    putPacked(std::span<char>(rec.data() + 48, 3), sequence);
    jljux.push_back(rec);
  }
  // Write the design files (JLJUX beside JLJAT) and point the records at
  // them.
  void writeDesign() {
    design.write(lk());
    std::sort(jljux.begin(), jljux.end(),
              [](const std::string& a, const std::string& b) { return a.compare(1, 50, b, 1, 50) < 0; });
    ASSERT_EQ(files::writeIndexedFile(dir.file("JLJUX.FIL"), 131, {1, 50}, jljux).text(), "00");
  }
  // The lines of the generated source from column 7, trimmed, with the
  // column each begins in.
  std::vector<std::pair<std::size_t, std::string>> written() {
    std::vector<std::pair<std::size_t, std::string>> out;
    for (const SourceLine& l : source.lines(lk()))
      out.emplace_back(l.firstColumn(), std::string(trimLeft(l.text())));
    return out;
  }

  VKT9 vkt9;
  DesignFiles design{dir};
  GeneratedSource source{dir, lk()};
  std::vector<std::string> jljux;
  std::vector<TranslatorCall> calls;
  std::vector<std::unique_ptr<StandIn>> standIns;
  std::map<std::string, int16_t> returnCodes;  // what a stand-in returns
  // what a stand-in does besides recording
  std::map<std::string, std::function<void(const GenLinkage&)>> effects;

 private:
  int16_t record(std::string_view name, Params p) {
    GenLinkage l(p);
    auto t = [&](const Field& f) { return std::string(trimRight(l.text(f))); };
    calls.push_back({std::string(name), t(FUNCTION_CODE), t(BASE_NAME_BLOCK), t(OPERAND_2),
                     t(PREPARED_OPERAND_3), std::string(l.text(SENTENCE_END)),
                     std::string(l.text(LINE_AREA_CODE)), t(CONDITION_DEPTH) + t(CONDITION_DEPTH_2),
                     t(PARAGRAPH_OPERAND), t(TEMPLATE_LINE), t(COMMENT_LINE), t(FIELD_NAME_LENGTH),
                     t(COMMENT_STYLE)});
    auto sentenceLevel = [&] {
      if (!l.is(SENTENCE_END, ".") && !l.is(SENTENCE_END, ";")) return;
      l.set(CONDITION_DEPTH, "00");
      l.set(CONDITION_DEPTH_2, "00");
      l.set(LINE_AREA_CODE, "2");
    };
    if (name == "VKWXX") {
      l.set(TEMPLATE_LINE, ".");
      l.set(FUNCTION_CODE, "PJLGAZ");
      loader::call("VKIO", p);
      sentenceLevel();
    } else if (name == "VKT1A") {  // the lines written, the table empty again
      for (uint32_t n = 1; n <= 50; ++n) l.set(COMMENT_LINE.entry(n, 62), std::string(62, 'X'));
      l.clear(COMMENT_STYLE);
    } else if (name == "VKT7") {
      l.move(PREVIOUS_PARAGRAPH, CURRENT_PARAGRAPH);
      l.move(CURRENT_PARAGRAPH, PARAGRAPH_OPERAND.part(1, 4));
      l.set(SENTENCE_END, ".");
      sentenceLevel();
    }
    if (const auto effect = effects.find(std::string(name)); effect != effects.end()) effect->second(l);
    const auto rc = returnCodes.find(std::string(name));
    return rc == returnCodes.end() ? 0 : rc->second;
  }
};

}  // namespace vrx::test
