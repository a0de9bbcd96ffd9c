// A whole generation run whose neighbouring programs are recording
// stand-ins: every request the driver hands VKVXY (the statement as VKVXY
// takes it, with its sentence end and name operand), every member of VKX7
// and VKX8, and the calls of the other programs, in order. A test sets, call
// by call, what a program leaves (SKIP-BLOCK-SW, CONDITION-DEPTH, the file
// attributes of VKRGX) through `effect`. The lines the driver puts itself
// are read back from the generated source.
#pragma once

#include <algorithm>

#include "platform/files/files.h"
#include "tests/driver/driver_fixture.h"

namespace vrx::test {

struct Request {
  std::string program;
  std::string statement;    // VKVXY: the filled template or STATEMENT-LINE, trailing blanks dropped
  char sentenceEnd = ' ';   // SENTENCE-END
  std::string target;       // STATEMENT-TARGET
  std::string member;       // VKX7, VKX8: MEMBER-NAME
  std::string words;        // MEMBER-WORDS word 1
  std::size_t linesBefore;  // lines put before the call
  bool operator==(std::string_view s) const { return statement == s; }
};

class ProcedureTest : public DriverRunTest {
 protected:
  // realMoves: the real MOVE generator VKV1 writes its lines into the source.
  explicit ProcedureTest(bool realMoves = false) {
    recordCalls({"VKR1", "VKR8", "VKRCX", "VKS3", "VKS5", "VKS1", "VKTA", "VKT4A", "VKT5"});
    for (std::string name : {"VKSGX", "VKVXY", "VKX7", "VKX8", "VKT9", "VKT1A", "VKT1B", "VKWBX", "VKWKX",
                             "VKWLX", "VKVXZ", "VKRGX", "VKRHX", "VKV1"}) {
      if (realMoves && name == "VKV1") continue;
      standIns_.push_back(std::make_unique<StandIn>(name, [this, name](Params p) {
        const GenLinkage l(p);
        Request r{name,
                  "",
                  l.ch(SENTENCE_END),
                  std::string(trimRight(l.text(STATEMENT_TARGET))),
                  std::string(trimRight(l.text(MEMBER_NAME))),
                  std::string(trimRight(l.text(MEMBER_WORDS))),
                  lines.size()};
        if (name == "VKVXY") {
          // As VKVXY takes it: a filled template when an operand slot is
          // set (the filler blanks the slots), else STATEMENT-LINE.
          if (!l.blank(OPERAND_SLOT_1) || !l.blank(OPERAND_SLOT_2)) {
            r.statement = fill(std::string(trimRight(l.text(TEMPLATE_LINE))), l);
            l.clear(OPERAND_SLOT_1);
            l.clear(OPERAND_SLOT_2);
            l.set(STATEMENT_LINE, r.statement);
          } else {
            r.statement = trimRight(l.text(STATEMENT_LINE));
          }
        }
        log.push_back(r);
        if (effect) effect(name, l);
        return int16_t{0};
      }));
    }
    onCall["VKR1"] = [this](const GenLinkage& l) {
      if (tpProgram) l.set(TP_PROGRAM_SW, 'X');
    };
  }

  // The first control card with card column 15 (list the statements).
  void firstCardListing(std::string_view program) {
    card(padded("GENERATE", 14) + "Y" + std::string(program));
  }

  // "#" takes the next character of slot 1, "%" all of it, "?" slot 2.
  static std::string fill(std::string t, const GenLinkage& l) {
    const std::string s1(trimRight(l.text(OPERAND_SLOT_1))), s2(trimRight(l.text(OPERAND_SLOT_2)));
    std::string out;
    std::size_t next = 0;
    for (char c : t) {
      if (c == '#')
        out += next < s1.size() ? s1[next++] : ' ';
      else if (c == '%')
        out += s1;
      else if (c == '?')
        out += s2;
      else
        out += c;
    }
    return std::string(trimRight(out));
  }

  // The requests of one program, in order.
  std::vector<Request> of(std::string_view program) const {
    std::vector<Request> out;
    for (const Request& r : log)
      if (r.program == program) out.push_back(r);
    return out;
  }
  std::vector<std::string> statements() const {
    std::vector<std::string> out;
    for (const Request& r : of("VKVXY")) out.push_back(r.statement);
    return out;
  }
  std::vector<std::string> members() const {
    std::vector<std::string> out;
    for (const Request& r : log)
      if (r.program == "VKX7" || r.program == "VKX8") out.push_back(r.member);
    return out;
  }
  // The requests from the first VKVXY request `from` on, up to the next
  // call of `until` (not included).
  std::vector<Request> slice(std::string_view from, std::string_view until) const {
    auto at = std::find_if(log.begin(), log.end(), [&](const Request& r) { return r.statement == from; });
    auto end = std::find_if(at, log.end(), [&](const Request& r) { return r.program == until; });
    return std::vector<Request>(at, end);
  }
  static std::vector<std::string> texts(const std::vector<Request>& rs) {
    std::vector<std::string> out;
    for (const Request& r : rs)
      out.push_back(r.program == "VKVXY"                         ? r.statement
                    : r.program == "VKX7" || r.program == "VKX8" ? r.program + " " + r.member
                                                                 : r.program);
    return out;
  }

  // The generated source from column 7, trailing blanks dropped.
  std::vector<std::string> source() const {
    std::vector<std::string> out;
    for (const std::string& line : files::readLines(dir.file("SOURCE.CBL")))
      out.emplace_back(trimRight(line.size() > 6 ? std::string_view(line).substr(6) : std::string_view()));
    return out;
  }
  // Source lines without their leading blanks.
  std::vector<std::string> sourceTexts() const {
    std::vector<std::string> out;
    for (const std::string& line : source()) out.emplace_back(trim(line));
    return out;
  }
  static long count(const std::vector<std::string>& v, std::string_view s) {
    return std::count(v.begin(), v.end(), std::string(s));
  }

  std::vector<Request> log;
  std::function<void(const std::string&, const GenLinkage&)> effect;
  bool tpProgram = false;

 private:
  std::vector<std::unique_ptr<StandIn>> standIns_;
};

}  // namespace vrx::test
