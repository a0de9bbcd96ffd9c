// Fixture of the program frame tests: fresh records with the driver's
// initial storage (generation defaults and template lines), the design
// files and generated source of the test, and a call log of stand-ins
// whose return codes a test chooses.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "driver/vrxag.h"
#include "platform/files/files.h"
#include "tests/support/generated_lines.h"

namespace vrx::test {

// One call a stand-in saw: the program and, for VKIO, its function string.
struct LoggedCall {
  std::string program;
  std::string function;
  bool operator==(const LoggedCall&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const LoggedCall& c) {
  return os << c.program << (c.function.empty() ? "" : " " + c.function);
}

// Stand-ins that log every call into one list. Each returns what
// `returnCode` says for the call's place in the log (1-based), 0 unless
// set; `onCall` lets a test answer a call (a VKIO read, say).
class CallLog {
 public:
  void standIn(const std::vector<std::string>& programs) {
    for (const std::string& name : programs)
      standIns_.push_back(std::make_unique<StandIn>(name, [this, name](Params p) -> int16_t {
        GenLinkage lk(p);
        LoggedCall c{name, name == "VKIO" ? std::string(trimRight(lk.text(FUNCTION_CODE))) : ""};
        calls.push_back(c);
        if (onCall) onCall(c, lk);
        return returnCode ? returnCode(static_cast<int>(calls.size())) : int16_t{0};
      }));
  }
  std::vector<LoggedCall> calls;
  std::function<int16_t(int)> returnCode;
  std::function<void(const LoggedCall&, const GenLinkage&)> onCall;

 private:
  std::vector<std::unique_ptr<StandIn>> standIns_;
};

class FrameTest : public GenTest {
 protected:
  FrameTest() {
    loadGeneratorLibraries();
    initialRecords();
  }
  // The records as the driver hands them over, and fresh program
  // instances: a case of a table starts from here (VKIO keeps its files'
  // state in the records).
  void initialRecords() {
    loader::resetInstances();
    records.reset();
    GenerationRun::initialValues(lk());
    lk().set(GEN_PROGRAM_NAME, "ABXPR");
    lk().set(WNAME_PREFIX, "ABWPR");
    lk().set(UPGM_VALUE, "ABXPR");  // PROGRAM-ID-NAME
    // Where `source` reads the generated lines back.
    lk().set(SOURCE_PATH, dir.file("PROG.CBL"));
    lk().set(PATH_PRINT, dir.file("PRINT.LST"));
  }
  // VKR1 on a design of the case's own (`records` writes its JLJAB and
  // JLJAT records; `preset` runs just before the call): the texts, from
  // column 7, of the lines it generated.
  std::vector<std::string> runVkr1(const std::function<void(DesignFiles&)>& records,
                                   const std::function<void()>& preset = {}) {
    initialRecords();
    TempDir caseDir;
    DesignFiles files(caseDir);
    if (records) records(files);
    files.write(lk());
    GeneratedSource src(caseDir, lk());
    if (preset) preset();
    callProgram("VKR1");
    return src.texts(lk());
  }
  // The program `name` of the loaded libraries, to run one of its steps.
  template <class P>
  P& program(const char* name) {
    return *dynamic_cast<P*>(loader::find(name));
  }
  std::vector<SourceLine> lines() { return source.lines(lk()); }
  // Lines of the print file, after closing it.
  std::vector<std::string> printed();

  DesignFiles design{dir};
  GeneratedSource source{dir, lk()};
};

inline std::vector<std::string> FrameTest::printed() {
  lk().set(PRINT_CLOSE_SW, 'C');
  vkio("X1DISP");
  lk().clear(PRINT_CLOSE_SW);
  std::vector<std::string> out;
  for (const std::string& l : files::readLines(dir.file("PRINT.LST"))) out.emplace_back(trimRight(l));
  return out;
}

}  // namespace vrx::test
