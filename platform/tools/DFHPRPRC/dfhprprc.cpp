// The stand-in for the CICS product's preprocessor programs (DFH00O00,
// DFH00200, DFHQDO00, DFHQD200, DFHQXO00, DFHQX200), called by VRXP1 with a
// function byte and a 75-column line. The call with function X'00' names
// the file to read (up to its first blank); every later call returns its
// next line, column 6 marking it: a blank for a line to hand on, X'02' for
// a line to drop, X'00' (with the line blank) once the file has ended. The
// lines of a live EXEC CICS ... END-EXEC statement are dropped but the
// last, which becomes the call that stands for the statement.
#include "common/text.h"
#include "platform/console/console.h"
#include "platform/files/files.h"
#include "platform/loader/program.h"
#include "platform/process/paths.h"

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
    if (file_.isOpen()) file_.close();
    inStatement_ = false;
    const std::string_view first = name.substr(0, name.find(' '));
    const auto host = paths::hostPath(first);
    if (!host || !file_.open(*host, files::OpenMode::Input).ok())
      console::display("CICS preprocessor stand-in: cannot open " + std::string(first));
  }

  std::string next() {
    char record[80];
    if (!file_.isOpen() || !file_.readNext(record).ok()) {
      if (file_.isOpen()) file_.close();
      std::string end(kWidth, ' ');
      end[5] = '\x00';
      return end;
    }
    std::string line(record, kWidth);
    line[5] = ' ';
    if (!inStatement_ && line[6] != '*' && line.find("EXEC CICS") != std::string::npos) inStatement_ = true;
    if (!inStatement_) return line;
    const std::size_t end = line.find("END-EXEC");
    if (end == std::string::npos) {
      line[5] = '\x02';
      return line;
    }
    inStatement_ = false;
    const bool period = end + 8 < line.size() && line[end + 8] == '.';
    return padded(std::string("           CALL 'DFHEI1'") + (period ? "." : ""), kWidth);
  }

  files::File file_{files::Org::LineSequential, 80};
  bool inStatement_ = false;
};

const ProgramRegistration<CicsPreprocessor> r1{"DFH00O00"};
const ProgramRegistration<CicsPreprocessor> r2{"DFH00200"};
const ProgramRegistration<CicsPreprocessor> r3{"DFHQDO00"};
const ProgramRegistration<CicsPreprocessor> r4{"DFHQD200"};
const ProgramRegistration<CicsPreprocessor> r5{"DFHQXO00"};
const ProgramRegistration<CicsPreprocessor> r6{"DFHQX200"};

}  // namespace
}  // namespace vrx
