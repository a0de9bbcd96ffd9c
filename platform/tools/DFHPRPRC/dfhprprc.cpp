// The stand-in for the CICS product's preprocessor programs (DFH00O00,
// DFH00200, DFHQDO00, DFHQD200, DFHQXO00, DFHQX200), called by VRXP1 with a
// function byte and a 75-column line. The call with function X'00' names
// the file to read (up to its first blank); every later call returns its
// next line, column 6 marking it: a blank for a line to hand on, X'02' for
// a line to drop, X'00' (with the line blank) once the file has ended.
// The lines are the program translated as the CICS OS/2 translator
// stand-in translates it (platform/tools/common/cics_translate.h): the
// lines of each EXEC CICS statement are dropped and the call that stands
// for it follows, and the program is given the execute interface block,
// the commarea and the members DFHAID and DFHBMSCA. What cannot be
// translated is said on the console and left as it was.
#include "common/text.h"
#include "platform/console/console.h"
#include "platform/files/line_records.h"
#include "platform/loader/program.h"
#include "platform/process/paths.h"
#include "platform/tools/common/cics_translate.h"

namespace vrx {
namespace {

constexpr std::size_t kWidth = 75;

class CicsPreprocessor final : public Program {
 public:
  int16_t enter(Params params) override {
    if (params.size() < 2 || params[0].empty() || params[1].size() < kWidth) return 12;
    char& function = params[0][0];
    const std::span<char> line = params[1].subspan(0, kWidth);
    if (function == '\x00') {
      start(view(line));
      return 0;
    }
    std::string out = next();
    moveText(line, out);
    return 0;
  }

 private:
  void start(std::string_view name) {
    lines_.clear();
    next_ = 0;
    const std::string_view first = name.substr(0, name.find(' '));
    const auto host = paths::hostPath(first);
    auto source = host ? files::readRecords(*host, 80) : std::nullopt;
    if (!source) {
      console::display("CICS preprocessor stand-in: cannot open " + std::string(first));
      return;
    }
    cics::Translation translation = cics::translateProgram(std::move(*source), false);
    for (const auto& error : translation.errors) console::display("CICS preprocessor stand-in: " + error);
    lines_ = std::move(translation.lines);
  }

  std::string next() {
    std::string line(kWidth, ' ');
    if (next_ >= lines_.size()) {
      line[5] = '\x00';
      return line;
    }
    const cics::TranslatedLine& out = lines_[next_++];
    line = out.text.substr(0, kWidth);
    line[5] = out.kind == cics::TranslatedLine::Kind::Statement ? '\x02' : ' ';
    return line;
  }

  std::vector<cics::TranslatedLine> lines_;
  std::size_t next_ = 0;
};

const ProgramRegistration<CicsPreprocessor> r1{"DFH00O00"};
const ProgramRegistration<CicsPreprocessor> r2{"DFH00200"};
const ProgramRegistration<CicsPreprocessor> r3{"DFHQDO00"};
const ProgramRegistration<CicsPreprocessor> r4{"DFHQD200"};
const ProgramRegistration<CicsPreprocessor> r5{"DFHQXO00"};
const ProgramRegistration<CicsPreprocessor> r6{"DFHQX200"};

}  // namespace
}  // namespace vrx
