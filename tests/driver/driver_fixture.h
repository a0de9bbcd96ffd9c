// A whole generation run in the test process: design work files in a
// scratch folder, a stand-in run-state store that hands their paths to the
// driver, the real VKIO behind a recording wrapper (every line the driver
// puts and every message it shows, in order), and recording stand-ins for
// the neighbouring programs.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/numeric.h"
#include "driver/vrxag.h"
#include "platform/files/files.h"
#include "services/vkio.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {

inline std::string keyOf(char type, std::string_view owner, std::string_view kind, long long seq) {
  std::string key = std::string(1, type) + padded(owner, 8) + padded(kind, 2) + std::string(3, '\0');
  putPacked(std::span<char>(key).subspan(11, 3), seq);
  return key;
}

class DriverRunTest : public GenTest {
 protected:
  // A design record of JLJAB (also read as JLJAD) or of JLJAT.
  void design(char type, std::string_view owner, std::string_view kind, long long seq,
              std::string_view text) {
    jljab_.push_back(" " + keyOf(type, owner, kind, seq) + padded(text, 69));
  }
  void storedOption(long long seq, std::string_view text) {
    jljat_.push_back(" " + keyOf('1', "XA010", "A3", seq) + padded(text, 69));
  }
  void card(std::string_view text) { cards_.emplace_back(text); }
  // The first control card naming the program in columns 16-20.
  void firstCard(std::string_view program, std::string_view rest = {}) {
    card(padded("GENERATE", 15) + std::string(program) + std::string(rest));
  }
  void userWorkingStorage(long long seq, std::string_view text) {
    std::string r = " " + padded("WORKING-STORAGE", 30) + "F" + std::string(16, ' ') + std::string(3, '\0');
    putPacked(std::span<char>(r).subspan(48, 3), seq);
    jljux_.push_back(r + padded(text, 80));
  }
  void crossReference(char kind, std::string_view original, std::string_view truncated) {
    jljxr_.push_back(std::string(1, kind) + padded(original, 40) + padded(truncated, 30));
  }

  // Stand-ins for programs the driver calls: each call is logged by name.
  void recordCalls(std::initializer_list<std::string_view> names) {
    for (auto n : names) {
      std::string name(n);
      standIns_.push_back(std::make_unique<StandIn>(name, [this, name](Params p) {
        calls.push_back(name);
        auto it = onCall.find(name);
        if (it != onCall.end()) it->second(GenLinkage(p));
        return int16_t{0};
      }));
    }
  }

  // Writes the files and runs VRXAG once; returns its return code.
  int16_t runDriver() {
    writeFiles();
    VKIO* real = &vkioInstance_;
    vkioWrapper_ = std::make_unique<StandIn>("VKIO", [this, real](Params p) {
      const GenLinkage l(p);
      const std::string fn(l.text(FUNCTION_CODE));
      if (fn == "PJLGAZ") {
        lines.push_back(filledTemplate(l));
        calls.push_back("PUT");
        if (!passLinesToVkio) return int16_t{0};
      }
      if (fn == "X1DISP" && l.ch(PRINT_CLOSE_SW) != 'C')
        messages.emplace_back(trimRight(l.text(MESSAGE_LINE)));
      if (fn == "WJLJAZ" && l.ch(JLGAZ_CLOSE_SW) == 'C' && closeLineCount >= 0) {
        l.setNum(JLGAZ_LINE_COUNT, closeLineCount);
        return int16_t{0};
      }
      return real->enter(p);
    });
    runState_ = std::make_unique<StandIn>("VRXVG", [this](Params p) {
      std::string area3(p[2].data(), p[2].size());
      if (area3.compare(0, 2, "RS") == 0) {
        moveText(p[0], "00000");
        moveText(p[1], dir.file("SOURCE.CBL"));
        fillBlanks(p[2]);
        auto at = [&](std::size_t pos, std::string_view file) {
          moveText(p[2].subspan(pos - 1, 60), dir.file(std::string(file)));
        };
        at(303, "JLJAB.FIL");
        at(423, "JLJAR.FIL");
        at(663, "JLJEX.FIL");
        at(783, "JLJXR.FIL");
        at(963, "PRINT.LST");
        at(1383, "JLJAS.FIL");
        at(2043, "JLLXX.FIL");
        at(2223, "JLJX4.FIL");
        at(2343, "JLJAT.FIL");
      } else if (area3.compare(0, 2, "SV") == 0) {
        savedArea1 = std::string(p[0].data(), p[0].size());
        ++saves;
      }
      return int16_t{0};
    });
    const int16_t rc = loader::call("VRXAG", Params());
    driver_ = dynamic_cast<VRXAG*>(loader::find("VRXAG"));
    return rc;
  }

  // The driver's own records after the run.
  const GenLinkage& driverRecords() { return driver_->records().linkage(); }

  // Lines put, trailing blanks dropped.
  std::vector<std::string> lines;
  std::vector<std::string> messages;
  std::vector<std::string> calls;  // stand-in names and "PUT", in order
  std::map<std::string, std::function<void(const GenLinkage&)>> onCall;
  std::string savedArea1;
  int saves = 0;
  long long closeLineCount = -1;  // >= 0: the line count the source close leaves
  // false: lines are only recorded, so the contents table and the line
  // counters stay as the test set them
  bool passLinesToVkio = true;

 private:
  // "%" takes slot 1 as the template filler would (the put-line request
  // fills it).
  static std::string filledTemplate(const GenLinkage& l) {
    std::string t(trimRight(l.text(TEMPLATE_LINE)));
    const auto pct = t.find('%');
    if (pct != std::string::npos && !l.blank(OPERAND_SLOT_1))
      t.replace(pct, 1, trimRight(l.text(OPERAND_SLOT_1)));
    return t;
  }

  void writeFiles() {
    auto indexed = [&](const char* name, std::size_t len, files::KeySpec key,
                       const std::vector<std::string>& recs) {
      ASSERT_TRUE(files::writeIndexedFile(dir.file(name), len, key, recs).ok()) << name;
    };
    indexed("JLJAB.FIL", 84, {1, 14}, jljab_);
    indexed("JLJAT.FIL", 84, {1, 14}, jljat_);
    indexed("JLJUX.FIL", 131, {1, 50}, jljux_);
    indexed("JLJAR.FIL", 90, {1, 37}, {});
    indexed("JLJEX.FIL", 3606, {0, 3}, {});
    indexed("JLJX4.FIL", 86, {1, 16}, {});
    indexed("JLJXR.FIL", 71, {0, 71}, jljxr_);
    indexed("JLJAS.FIL", 84, {1, 24}, {});
    files::File cards(files::Org::LineSequential, 80);
    ASSERT_TRUE(cards.open(dir.file("JLLXX.FIL"), files::OpenMode::Output).ok());
    for (const auto& c : cards_) ASSERT_TRUE(cards.write(padded(c, 80)).ok());
    ASSERT_TRUE(cards.close().ok());
  }

  std::vector<std::string> jljab_, jljat_, jljux_, jljxr_, cards_;
  std::vector<std::unique_ptr<StandIn>> standIns_;
  std::unique_ptr<StandIn> vkioWrapper_, runState_;
  VKIO vkioInstance_;
  VRXAG* driver_ = nullptr;
};

}  // namespace vrx::test
