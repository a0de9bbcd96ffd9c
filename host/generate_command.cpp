// vrx generate: prepares one generation run and starts it, as the front end
// does. The design folder holds the work files under fixed names; the host
// puts their paths and the source path into the three run-state areas,
// saves them with VRXVG ("SV"), calls VRXAG by name, restores the areas
// after the run ("RS") to read the line count the driver left, calls every
// close entry (so every open file, the print file included, is closed and
// moved into place), and reports the run from the print file.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/text.h"
#include "host/commands.h"
#include "host/design_text.h"
#include "host/generate_run.h"
#include "host/source_faults.h"
#include "platform/files/files.h"
#include "platform/loader/loader.h"

namespace vrx::host {

namespace fs = std::filesystem;

namespace {

constexpr int kExitRefused = 2;  // bad arguments or a design folder the run cannot use
constexpr int kExitNotGenerated = 1;

int usage() {
  std::fprintf(stderr, "usage: vrx generate [DESIGN-FOLDER] [--second-output C|G] [--source PATH]\n");
  return kExitRefused;
}

}  // namespace

RunSetup prepareRun(const std::string& designFolder, const GenerateOptions& options) {
  RunSetup setup;
  std::error_code ec;
  const fs::path design = fs::absolute(designFolder, ec);
  if (!fs::is_directory(design, ec)) {
    setup.error = "vrx generate: " + designFolder + " is not a design folder";
    return setup;
  }
  setup.designFolder = design.lexically_normal().string();
  // The run writes its source, print file and name stores there.
  if (::access(design.c_str(), W_OK) != 0) {
    setup.error = "vrx generate: design folder " + designFolder + " is not writable";
    return setup;
  }

  // The files the run opens for input must be there; the two it opens for
  // input-output are created empty.
  for (std::string_view name : {"JLJAB", "JLJAR", "JLJAT", "JLJUX", "JLJEX", "JLJX4", "JLLXX"}) {
    const WorkFile* f = findWorkFile(generationWorkFiles(), name);
    if (!fs::exists(design / f->fileName, ec)) {
      setup.error = "vrx generate: the design folder " + designFolder + " has no " +
                    std::string(f->fileName) + " (the run reads it)";
      return setup;
    }
  }
  for (std::string_view name : {"JLJXR", "JLJAS"}) {
    const WorkFile* f = findWorkFile(generationWorkFiles(), name);
    if (fs::exists(design / f->fileName, ec)) continue;
    if (!files::writeIndexedFile((design / f->fileName).string(), f->recordLength, f->key, {}).ok()) {
      setup.error = "vrx generate: cannot create " + (design / f->fileName).string();
      return setup;
    }
  }

  // The source is named after the program of the first control card.
  fs::path source;
  if (!options.sourcePath.empty()) {
    source = fs::absolute(options.sourcePath, ec).lexically_normal();
  } else {
    // Only the first card is looked at.
    const std::string cards = readWholeFile(design / "JLLXX.FIL");
    const std::string_view first = std::string_view(cards).substr(0, cards.find('\n'));
    std::string name = cards.empty() ? "" : std::string(trim(padded(first, 80).substr(15, 5)));
    const bool plain = !name.empty() && name.find_first_not_of(
                                            "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                                            "abcdefghijklmnopqrstuvwxyz-_") == std::string::npos;
    source = design / ((plain ? name : std::string("SOURCE")) + ".CBL");
  }
  // Paths are passed relative to the design folder (the run works there)
  // where that is shorter.
  std::string sourceText = source.string();
  const fs::path relative = source.lexically_relative(design);
  if (!relative.empty() && relative.native().rfind("..", 0) != 0) sourceText = relative.string();
  if (sourceText.size() > 88) {
    setup.error = "vrx generate: the source path " + source.string() + " has " +
                  std::to_string(sourceText.size()) + " characters; it must fit in 88";
    return setup;
  }
  if (sourceText.find(' ') != std::string::npos) {
    setup.error = "vrx generate: the source path " + sourceText + " holds a blank, which ends a path";
    return setup;
  }
  setup.sourcePath = source.string();
  fs::create_directories(source.parent_path(), ec);

  // Run-state area 1: "00000", blanks, the second-output letter in 7.
  setup.area1.fill(' ');
  std::memcpy(setup.area1.data(), "00000", 5);
  if (options.secondOutput) setup.area1[6] = options.secondOutput;
  setup.area2.fill(' ');
  moveText(setup.area2, sourceText);
  // Run-state area 3: the work-file paths at their positions; the field at
  // 2283 stays blank.
  setup.area3.fill(' ');
  struct Place {
    std::size_t position;
    std::string_view file;
  };
  static constexpr Place kPaths[] = {
      {303, "JLJAB.FIL"},  {423, "JLJAR.FIL"},  {663, "JLJEX.FIL"},  {783, "JLJXR.FIL"},  {963, "PRINT.LST"},
      {1383, "JLJAS.FIL"}, {2043, "JLLXX.FIL"}, {2223, "JLJX4.FIL"}, {2343, "JLJAT.FIL"},
  };
  for (const auto& p : kPaths) moveText(std::span<char>(setup.area3).subspan(p.position - 1, 60), p.file);
  setup.printPath = (design / "PRINT.LST").string();
  return setup;
}

RunReport runGeneration(RunSetup& setup) {
  RunReport report;
  std::error_code ec;
  // The run works in the design folder, where its relative paths point.
  fs::current_path(setup.designFolder, ec);
  if (ec) {
    report.error = "vrx generate: cannot work in " + setup.designFolder;
    return report;
  }
  // A print file left by an earlier run would be read as this run's.
  fs::remove(setup.printPath, ec);
  // A run stopped by the user leaves no temporary source behind.
  files::removeTemporariesOnSignals();
  // The stored members the site library holds: one the run expands and the
  // design lacks is a design error (LIBRARY.LST forgotten or short).
  if (!std::getenv("VRX_SITE_LIBRARY_MEMBERS")) setenv("VRX_SITE_LIBRARY_MEMBERS", siteLibraryMemberNames().c_str(), 1);
  if (!std::getenv("VRX_RUNSTATE_LOG")) setenv("VRX_RUNSTATE_LOG", "RUNSTATE.LST", 1);

  // Files older than the run are an earlier run's.
  const auto runStart = fs::file_time_type::clock::now() - std::chrono::seconds(1);
  const Area areas[] = {Area(setup.area1), Area(setup.area2), Area(setup.area3)};
  setup.area3[0] = 'S';
  setup.area3[1] = 'V';
  loader::call("VRXVG", Params(areas));
  loader::call("VRXAG", Params());
  setup.area3[0] = 'R';
  setup.area3[1] = 'S';
  loader::call("VRXVG", Params(areas));
  loader::callCloseEntries();

  report.lineCount = std::string(setup.area1.data(), 5);
  const std::string print = readWholeFile(setup.printPath);
  for (std::size_t at = 0; at < print.size();) {
    const std::size_t end = std::min(print.find('\n', at), print.size());
    const std::string_view text = trim(std::string_view(print).substr(at, end - at));
    if (!text.empty()) report.messages.emplace_back(text);
    at = end + 1;
  }
  // The ends of a run without a program, and the failures of the work files.
  static constexpr std::string_view kNotGenerated[] = {"NO CONTROL CARD", "NO INPUT - RUN TERMINATED",
                                                       "INVALID PROGRAM ON SYSTEM CONTROL - PROCESSING ENDED",
                                                       "OPEN ERROR", "INVALID I/O OPERATION"};
  for (const auto& m : report.messages) {
    for (std::string_view end : kNotGenerated)
      if (m.find(end) != std::string::npos) report.generated = false;
    if (m.starts_with("PROGRAM ") && m.ends_with(" NOT IN THE DESIGN")) report.generated = false;
  }
  // The source path holds the program, or (output mode "G", set by a Z
  // card) the second output, the program then going to the name with
  // "C$$" after its first full stop.
  const fs::path source(setup.sourcePath);
  const std::string name = source.filename().string();
  const std::size_t dot = name.find('.');
  std::vector<fs::path> outputs = {source};
  if (dot != std::string::npos) outputs.push_back(source.parent_path() / (name.substr(0, dot + 1) + "C$$"));
  for (const auto& p : outputs)
    if (fs::exists(p, ec) && fs::last_write_time(p, ec) >= runStart) report.outputs.push_back(p.string());
  if (report.outputs.empty()) report.generated = false;
  // A run that generated no program leaves no source: what its end of job
  // wrote (the index of an empty program) would pass for one.
  if (!report.generated) {
    for (const auto& out : report.outputs) fs::remove(out, ec);
    report.outputs.clear();
  }
  // One read of each source finds its forced errors and, in a program,
  // the fault no step reported.
  for (const auto& out : report.outputs) {
    std::optional<SourceFault> fault;
    for (auto& e : findForcedErrors(out, out.ends_with(".CBL") ? &fault : nullptr))
      report.forcedErrors.push_back(std::move(e));
    if (fault) report.sourceFaults.emplace_back(out, *fault);
  }
  return report;
}

std::vector<ForcedError> findForcedErrors(const std::string& sourcePath, std::optional<SourceFault>* fault) {
  // The fault's lines follow the first one: "MISSING ENDDO OR ENDFOR",
  // "STATEMENT <code> NOT GENERATED" ..., ended by "CHECK ... SYNTAX".
  // The source is read in blocks, a line a view (one line of look-ahead):
  // nothing holds the whole program.
  constexpr std::size_t kMostLines = 6;
  static constexpr std::string_view kMark = "FORCED COBOL ERROR";
  std::vector<ForcedError> found;
  LineReader lines(sourcePath);
  std::string_view line;
  std::size_t number = 0;
  SourceFaultScan scan;
  NextInBlock quotes(NextInBlock::quote), moves(NextInBlock::move);
  NextInBlock marks([](const char* from, const char* end) {
    const void* at = memmem(from, static_cast<std::size_t>(end - from), kMark.data(), kMark.size());
    return at ? static_cast<const char*>(at) : end;
  });
  const auto next = [&] {
    if (!lines.next(line)) return false;
    ++number;
    // The scan is shown only the lines it could find a fault in.
    if (fault && !scan.found() && (scan.literalOpen() || quotes.holds(lines, line) || moves.holds(lines, line)))
      scan.line(line, number);
    return true;
  };
  const auto columns = [](std::string_view l) { return l.size() > 7 ? l.substr(7, 65) : std::string_view(); };
  // The fault's lines end with "CHECK ... SYNTAX" or with the period of
  // a one-sentence form; a comment line or a section header is past them.
  const auto ends = [](std::string_view t) {
    return t.find("SYNTAX") != std::string_view::npos || (!t.empty() && t.back() == '.');
  };
  bool have = next();
  while (have) {
    if (!marks.holds(lines, line) || (line.size() > 6 && line[6] == '*') ||
        columns(line).find(kMark) == std::string_view::npos) {
      have = next();
      continue;
    }
    std::string_view t = trim(columns(line));
    ForcedError e{sourcePath, {{number, std::string(t)}}};
    bool ended = ends(t);
    have = next();
    // A line that is not one of the fault's is looked at again as a line of its own.
    while (have && !ended && e.lines.size() < kMostLines) {
      const bool comment = line.size() > 6 && (line[6] == '*' || line[6] == '/');
      t = trim(columns(line));
      if (comment || t.empty() || t.find(" SECTION.") != std::string_view::npos) break;
      e.lines.emplace_back(number, std::string(t));
      ended = ends(t);
      have = next();
    }
    found.push_back(std::move(e));
  }
  if (fault) *fault = scan.result();
  return found;
}

}  // namespace vrx::host

int runGenerateCommand(int argc, char** argv) {
  using namespace vrx::host;
  std::string design;
  GenerateOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--second-output" && i + 1 < argc) {
      const std::string v = argv[++i];
      if (v != "C" && v != "G") return usage();
      options.secondOutput = v[0];
    } else if (arg == "--source" && i + 1 < argc) {
      options.sourcePath = argv[++i];
    } else if (arg.rfind("--", 0) == 0 || !design.empty()) {
      return usage();
    } else {
      design = arg;
    }
  }

  std::string importedFrom;  // the text form this command imported itself
  if (design.empty()) {
    // The bundled example, imported into a fresh design folder.
    char tmpl[] = "/tmp/vrx-example-XXXXXX";
    if (!mkdtemp(tmpl)) {
      std::fprintf(stderr, "vrx generate: cannot create a folder for the example\n");
      return kExitRefused;
    }
    design = tmpl;
    const Outcome imported = importDesign(examplesFolder(), design, generationWorkFiles());
    if (!imported.ok) {
      std::fprintf(stderr, "%s\n", imported.message.c_str());
      return kExitRefused;
    }
    std::printf("vrx generate: the bundled example, imported into %s\n", design.c_str());
    importedFrom = examplesFolder();
  }

  RunSetup setup = prepareRun(design, options);
  if (!setup.error.empty()) {
    std::fprintf(stderr, "%s\n", setup.error.c_str());
    return kExitRefused;
  }
  const RunReport report = runGeneration(setup);
  if (!report.error.empty()) {
    std::fprintf(stderr, "%s\n", report.error.c_str());
    return kExitRefused;
  }
  for (const auto& m : report.messages) {
    std::printf("print: %s\n", m.c_str());
    // Where this command imported the text itself, the record's line in it.
    if (!importedFrom.empty() && m.starts_with("DESIGN RECORD ")) {
      const std::string rest = m.substr(14);
      const std::size_t blank = rest.find(' ');
      if (blank == std::string::npos) continue;
      const std::string file = (fs::path(importedFrom) / rest.substr(0, blank)).string();
      const std::string key = " " + rest.substr(blank + 1);
      const auto lines = vrx::files::readLines(file);
      for (std::size_t n = 0; n < lines.size(); ++n)
        if (lines[n].starts_with(key)) std::printf("%s:%zu: the design record\n", file.c_str(), n + 1);
    }
  }
  if (!report.generated) {
    std::printf("vrx generate: no program generated (see %s)\n", setup.printPath.c_str());
    return kExitNotGenerated;
  }
  for (const auto& out : report.outputs) std::printf("vrx generate: source %s\n", out.c_str());
  std::printf("vrx generate: %s generated lines\n", report.lineCount.c_str());
  if (!report.forcedErrors.empty()) {
    // The program holds a design error: it cannot compile, so the run failed.
    for (const auto& e : report.forcedErrors)
      for (const auto& [number, text] : e.lines) std::printf("%s:%zu: %s\n", e.source.c_str(), number, text.c_str());
    std::printf("vrx generate: %zu forced COBOL error%s in the program\n", report.forcedErrors.size(),
                report.forcedErrors.size() == 1 ? "" : "s");
    // A member the site library holds and the design left out: the
    // designer's fix is the design's request list, not the program.
    for (const auto& m : report.messages)
      if (m.starts_with("STORED MEMBER ")) {
        std::printf("vrx generate: the site library holds the stored members named above; the design asks "
                    "for them in its %s (a line \"*\" asks for every member)\n",
                    std::string(kLibraryRequestFile).c_str());
        break;
      }
    return kExitNotGenerated;
  }
  // The last check: a quote mark the design holds where no literal can
  // stand, or an operand left empty, which no step reported, leaves a
  // program that cannot compile.
  for (const auto& [out, fault] : report.sourceFaults)
    std::printf("%s:%zu: %s\n", out.c_str(), fault.line, fault.what.c_str());
  if (!report.sourceFaults.empty()) {
    std::printf(
        "vrx generate: the program cannot compile: a design text it copies holds a quote mark (!) where no "
        "literal can stand, or an operand is missing\n");
    return kExitNotGenerated;
  }
  return 0;
}
