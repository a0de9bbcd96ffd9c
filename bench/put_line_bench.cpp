// Throughput of the put-line request: 100,000 typical generated lines
// (filled operands, family words, a name-class slot, a folded statement and
// a comment) through VKIO "PJLGAZ" to the generated source, in lines per
// second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/linkage.h"
#include "common/records.h"
#include "platform/loader/loader.h"

namespace vrx {
namespace {

// Sets the names and prefixes once in a linkage record, then changes only the template, operand
// and area fields before each call. Every call to the loaded program goes through the same record,
// so the fields must be filled before the function code is passed on. One timed round writes all
// the lines and closes the source; the folder is removed only after the last round.
constexpr int kLines = 100000;

struct Line {
  std::string_view tmpl, slot1, slot2;
  char area;
};

// The loop picks entries by i % 8, so each of the eight goes out 12,500 times in a round of
// 100,000. Changing the mix changes what the rate measures.
constexpr Line kTypical[] = {
    {"MOVE % TO ?", "SPACE", "WNAME-CUSTOMER-NAME", '2'},
    {"IF % = ?", "WNAME-STATUS-CODE", "!00!", '2'},
    {"ADD 1 TO WNAME-RECORD-COUNT.", "", "", '3'},
    {"PERFORM #####-READ-CUSTOMER THRU #####-READ-CUSTOMER-EXIT.", "JNAME", "", '3'},
    {"MOVE A@@@@@-FLAG TO WNAME-LAST-FLAG.", "", "", '4'},
    {"DISPLAY !CUSTOMER NUMBER ! WNAME-CUSTOMER-NUMBER ! NOT FOUND IN MASTER FILE! UPON CONSOLE.", "", "",
     '2'},
    {"* READ THE NEXT CUSTOMER RECORD", "", "", '0'},
    {"05  WNAME-CUSTOMER-NAME       PIC X(30).", "", "", '1'},
};

void putLines(benchmark::State& state) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("vrx-put-line-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  GenRecords records;
  GenLinkage& lk = records.linkage();
  lk.set(SOURCE_PATH, (dir / "PROG.CBL").string());
  lk.set(WNAME_PREFIX, "WAB01");
  lk.set(JNAME_PREFIX, "JAB01");
  lk.set(RECORD_PREFIX, "GAB01");
  lk.set(RECORD_NAME, "CUSTOMER");
  lk.set(FAMILY_WORD_SW, 'X');

  auto vkio = [&](std::string_view function) {
    lk.set(FUNCTION_CODE, function);
    loader::call("VKIO", records.params());
  };
  for (auto _ : state) {
    for (int i = 0; i < kLines; ++i) {
      const Line& line = kTypical[i % std::size(kTypical)];
      lk.set(TEMPLATE_LINE, line.tmpl);
      // Both slots are set even when empty, because the record still holds the previous line's
      // operands.
      lk.set(OPERAND_SLOT_1, line.slot1);
      lk.set(OPERAND_SLOT_2, line.slot2);
      lk.set(LINE_AREA_CODE, line.area);
      vkio("PJLGAZ");
    }
    // Close the source; the next round writes it anew.
    lk.set(JLGAZ_CLOSE_SW, 'C');
    vkio("WJLJAZ");
    // The switch goes back to blank so that the next round's calls do not run with the close
    // request still set.
    lk.set(JLGAZ_CLOSE_SW, ' ');
  }
  state.counters["lines/s"] = benchmark::Counter(
      static_cast<double>(kLines) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // Close entries run before the folder is deleted, while its files still exist.
  loader::callCloseEntries();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

BENCHMARK(putLines)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace vrx

BENCHMARK_MAIN();
