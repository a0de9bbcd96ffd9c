// End of job: the detail index and the cross reference of shortened names,
// the program analysis with its verb counts, the closing of the work files
// and the run's results for the front end. Entered from the end of the
// generation and from the invalid-program path; it ends the run.
#include <cstdlib>

#include "common/records.h"
#include "driver/vrxag.h"
#include "platform/loader/loader.h"

namespace vrx {

namespace {

// ZZZZ9-style edit of the last `width` digits of a value, without its sign.
std::string editCount(long long value, std::size_t width) {
  long long v = std::llabs(value);
  long long mod = 1;
  for (std::size_t i = 0; i < width; ++i) mod *= 10;
  return zeroSuppressed(v % mod, width);
}

// Percentage of x in y, rounded half away from zero: "  0" when y is zero.
std::string linePercentage(long long x, long long y) {
  if (y == 0) return "  0";
  long long q = x * 1000 / y;
  q = q >= 0 ? q + 5 : q - 5;
  return editCount(q / 10, 3);
}

// Percentage of c in the verb total, truncated.
std::string verbPercentage(long long c, long long total) {
  if (total == 0) return "  0";
  return editCount(c * 100 / total, 3);
}

void place(std::string& line, std::size_t position, std::string_view text) {
  line.replace(position - 1, text.size(), text);
}

}  // namespace

void GenerationRun::endOfJob() {
  closeInputFiles();
  callProgram("VKT1C");
  detailIndex();
  lk().set(PROGRAM_PREFIX_COPY, lk().text(GEN_PROGRAM_NAME).substr(0, 5));
  // Programs whose third letter is G or C get neither the cross reference
  // nor the analysis.
  const char third = lk().text(GEN_PROGRAM_NAME)[2];
  if (third != 'G' && third != 'C') {
    crossReference();
    programAnalysis();
  }
  closeAndEnd();
}

void GenerationRun::closeInputFiles() {
  static constexpr CloseRequest kInputs[] = {
      {JLGAB_OPEN_SW, JLGAB_START_SW, "VKIO    RJLJAB"},
      {JLGAD_OPEN_SW, JLGAD_START_SW, "VKIO    RJLJAD"},
      {JLGAR_OPEN_SW, JLGAR_START_SW, "VKIO    RJLJAR"},
      {JLGAT_OPEN_SW, JLGAT_START_SW, "VKIO    RJLJAT"},
  };
  closeIfOpen(kInputs);
}

void GenerationRun::closeIfOpen(std::span<const CloseRequest> files) {
  for (const auto& f : files) {
    if (lk().ch(f.open) != '1') continue;
    lk().set(f.close, 'C');
    call(f.request);
  }
}

// The detail index: a banner with the program's prefix, then one line per
// contents entry from entry 2 until the first blank title.
void GenerationRun::detailIndex() {
  lk().setNum(CONTENTS_SUB, 2);
  lk().set(TEMPLATE_LINE, "*  ##### DETAIL INDEX");
  lk().set(OPERAND_SLOT_1, lk().text(GEN_PROGRAM_NAME));
  callProgram("VKRK5");
  callProgram("VKTA");
  lk().clear(OPERAND_SLOT_1);

  lk().setNum(CONTENTS_SUB, 2);
  lk().set(LINE_AREA_CODE, '0');
  while (lk().num(CONTENTS_SUB) < 501) {
    const auto sub = static_cast<uint32_t>(lk().num(CONTENTS_SUB));
    lk().move(CONTENTS_ENTRY, CONTENTS_ENTRY.entry(sub, CONTENTS_ENTRY.len));
    if (lk().blank(CONTENTS_TITLE)) break;
    if (!allDigits(lk().text(CONTENTS_LEVEL))) lk().set(CONTENTS_LEVEL, '0');
    if (!allDigits(lk().text(CONTENTS_LINE_NUMBER))) lk().set(CONTENTS_LINE_NUMBER, "0000000");

    std::string line(CONTENTS_PRINT_LINE.len, ' ');
    line[0] = '*';
    const char level = lk().ch(CONTENTS_LEVEL);
    const std::size_t titleAt = level == '1' ? 4 : level == '2' ? 8 : level == '3' ? 12 : 16;
    place(line, titleAt, lk().text(CONTENTS_TITLE));
    place(line, 49, lk().text(CONTENTS_ENTRY_KEYWORD));
    place(line, 57, zeroSuppressed(lk().num(CONTENTS_LINE_NUMBER), 7));
    lk().set(CONTENTS_PRINT_LINE, line);

    lk().move(TEMPLATE_LINE, CONTENTS_PRINT_LINE);
    lk().set(CONTENTS_LEVEL, '0');
    putTemplate();
    lk().setNum(CONTENTS_SUB, sub + 1);
  }
}

// The cross reference of the names that had to be shortened: the "G"
// records of JLJXR, in key order.
bool GenerationRun::crossReference() {
  put("*");
  put("*");
  put("* 30 CHARACTER CROSS REFERENCE");
  lk().set(OPERAND_SLOT_1, "TRUNCATED NAME");
  put("* ORIGINAL NAME                     %");
  lk().clear(OPERAND_SLOT_1);
  put("*");

  lk().set(JLGXR_START_SW, '1');
  auto rec = lk().bytes(JLGXR_RECORD);
  std::fill(rec.begin(), rec.end(), '\0');
  rec[0] = 'G';
  for (;;) {
    call("VKIO    GJLGXR");
    lk().set(JLGXR_START_SW, 'N');
    if (!lk().blank(JLGXR_END) || lk().text(JLGXR_RECORD)[0] != 'G') return true;
    std::string nameLine = padded("*", 73);
    place(nameLine, 3, lk().text(JLGXR_RECORD).substr(1, 40));
    std::string shortLine = padded("*", 62);
    place(shortLine, 33, lk().text(JLGXR_RECORD).substr(41, 30));
    put(nameLine);
    put(shortLine);
    put("*");
  }
}

void GenerationRun::programAnalysis() {
  lk().set(CONTENTS_LEVEL, '0');
  put("*");
  put("*");
  lk().set(OPERAND_SLOT_1, "DATA DIV.   PROC DIV.");
  put("* PROGRAM ANALYSIS         %");
  lk().clear(OPERAND_SLOT_1);

  std::string line = padded("*", ANALYSIS_LINE.len);
  auto counts = [&](std::string_view label, long long a, long long b, long long c) {
    place(line, 4, label);
    place(line, 17, editCount(a, 5));
    place(line, 27, editCount(b, 5));
    place(line, 39, editCount(c, 5));
  };
  auto emit = [&] {
    lk().set(ANALYSIS_LINE, line);
    lk().move(TEMPLATE_LINE, ANALYSIS_LINE);
    putTemplate();
  };

  // The counters are read as they stand at each line: the put-line
  // request counts every line put, these lines included.
  auto source = [&](int column) {
    const Field f[3] = {SOURCE_LINES_TOTAL, SOURCE_LINES_DATA, SOURCE_LINES_PROC};
    return lk().num(f[column]);
  };
  lk().setNum(SOURCE_LINES_TOTAL, source(0) + 3);
  lk().setNum(SOURCE_LINES_PROC, source(2) + 3);
  counts("SOURCE LINES ", source(0), source(1), source(2));
  emit();

  auto percentages = [&](const Field(&x)[3]) {
    place(line, 23, linePercentage(lk().num(x[0]), source(0)));
    place(line, 33, linePercentage(lk().num(x[1]), source(1)));
    place(line, 45, linePercentage(lk().num(x[2]), source(2)));
  };
  const Field coded[3] = {CODED_LINES_TOTAL, CODED_LINES_DATA, CODED_LINES_PROC};
  counts("       CODED ", lk().num(coded[0]), lk().num(coded[1]), lk().num(coded[2]));
  percentages(coded);
  place(line, 26, "%");
  place(line, 36, "%");
  place(line, 48, "%");
  emit();

  lk().setNum(GENERATED_LINES_TOTAL, source(0) - lk().num(coded[0]) - 2);
  lk().setNum(GENERATED_LINES_DATA, source(1) - lk().num(coded[1]));
  lk().setNum(GENERATED_LINES_PROC, source(2) - lk().num(coded[2]) - 2);
  const Field generated[3] = {GENERATED_LINES_TOTAL, GENERATED_LINES_DATA, GENERATED_LINES_PROC};
  counts("   GENERATED ", lk().num(generated[0]), lk().num(generated[1]), lk().num(generated[2]));
  percentages(generated);
  emit();

  if (lk().ch(VERB_COUNT_SW) != 'T') return;
  lk().setNum(VERB_TOTAL_DISPLAY, std::llabs(lk().num(VERB_TOTAL)));
  put("*");
  line = padded("*", ANALYSIS_LINE.len);
  lk().set(ANALYSIS_LINE, line);
  put("* VERB COUNTS");
  struct Verb {
    std::string_view label;
    Field counter;
  };
  static constexpr Verb kVerbs[] = {
      {"MOVE COUNT   ", MOVE_COUNT},    {"ADD COUNT    ", ADD_COUNT},     {"SUB COUNT    ", SUB_COUNT},
      {"MULT COUNT   ", MULT_COUNT},    {"DIV COUNT    ", DIV_COUNT},     {"PERFORM COUNT", PERFORM_COUNT},
      {"GO COUNT     ", GO_COUNT},      {"IF COUNT     ", IF_COUNT},      {"COMPUTE COUNT", COMPUTE_COUNT},
      {"EXAMINE COUNT", EXAMINE_COUNT}, {"DISPLAY COUNT", DISPLAY_COUNT},
  };
  const long long total = lk().num(VERB_TOTAL_DISPLAY);
  for (const auto& verb : kVerbs) {
    const long long c = lk().num(verb.counter);
    place(line, 4, verb.label);
    place(line, 17, editCount(c, 5));
    place(line, 23, verbPercentage(c, total));
    emit();
  }
}

// Closing the work files and the run's results: the generated line count
// and card column 56 in run-state area 1, saved with "SV" so that the front
// end's "RS" after the run reads them.
void GenerationRun::closeAndEnd() {
  static constexpr CloseRequest kBefore[] = {
      {JLGAS_OPEN_SW, JLGAS_CLOSE_SW, "VKIO    WJLJAS"},
      {JLGXR_OPEN_SW, JLGXR_START_SW, "VKIO    RJLJXR"},
      {JLGEX_OPEN_SW, JLGEX_START_SW, "VKIO    RJLJEX"},
  };
  static constexpr CloseRequest kAfter[] = {
      {PRINT_OPEN_SW, PRINT_CLOSE_SW, "VKIO    X1DISP"},
      {JLJX4_OPEN_SW, JLJX4_START_SW, "VKIO    RJLJX4"},
      {CX4_OPEN_SW, CX4_CLOSE_SW, "VKIO    JLJCX4"},
      {X4O_OPEN_SW, X4O_CLOSE_SW, "VKIO    JLJX4O"},
  };
  closeIfOpen(kBefore);
  lk().set(JLGAZ_CLOSE_SW, 'C');
  call("VKIO    WJLJAZ");
  closeIfOpen(kAfter);

  putDigits(Area(runState1).subspan(0, 5), lk().num(JLGAZ_LINE_COUNT) % 100000);
  runState1[5] = lk().text(CONTROL_CARD)[55];
  const int16_t beforeSave = returnCode_;
  runState3[0] = 'S';
  runState3[1] = 'V';
  const Area areas[] = {Area(runState1), Area(runState2), Area(runState3)};
  loader::call("VRXVG", Params(areas));
  returnCode_ = beforeSave;

  if (const long long override = lk().num(RETURN_CODE_OVERRIDE); override != 0)
    returnCode_ = static_cast<int16_t>(override);
  endRun();
}

}  // namespace vrx
