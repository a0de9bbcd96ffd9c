// vrx document: prepares one documentation run and starts it, as the front
// end does. DESIGN is a design folder (the work files under fixed names,
// as `vrx import` writes them) or a design in the text form, which is
// imported first into a fresh folder (or into --output DIR); without DESIGN
// the bundled example is documented. The host puts the file names into the
// three areas, calls VRXAC by name and then every close entry (so every
// file is closed and moved into place), and reports where the manual and
// the message file are. The exit status is 1 when the run ended on an
// error message, 2 when the run could not start.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/text.h"
#include "host/commands.h"
#include "host/design_text.h"
#include "platform/files/files.h"
#include "platform/loader/loader.h"

namespace vrx::host {
namespace {

namespace fs = std::filesystem;

constexpr int kExitEndedOnMessage = 1;
constexpr int kExitRefused = 2;

int usage() {
  std::fprintf(stderr, "usage: vrx document [DESIGN] [--output DIR]\n");
  return kExitRefused;
}

// The names in the file-name table, relative to the design folder where
// the run works.
constexpr std::string_view kManual = "MANUAL.PRN";
struct Entry {
  int number;
  std::string_view file;
};
constexpr Entry kEntries[] = {
    {6, "JLJAB.FIL"}, {8, "JLJBR.FIL"}, {10, "JLJRO.FIL"}, {24, "JLJAS.FIL"}, {35, "JLLDC.FIL"}, {40, "JLJAT.FIL"},
};
constexpr std::string_view kMessages = "JLJA3.FIL";  // JLJAS.FIL with "3" four places before the end

// A documentation control card when the design has none: the library name
// from the folder's name and, when the generation's first card names a
// program (columns 16-20), that program's manual.
std::string defaultControlCard(const fs::path& design) {
  std::string library = upper(design.filename().string());
  for (char& c : library)
    if (c == ' ') c = '-';
  std::string card = padded("$" + library.substr(0, 7), 80);
  const auto generation = files::readLines((design / "JLLXX.FIL").string());
  if (!generation.empty()) card.replace(15, 5, padded(generation.front(), 80).substr(15, 5));
  return std::string(trimRight(card));
}

bool prepareDesign(const fs::path& design, std::string& error) {
  std::error_code ec;
  for (std::string_view name : {"JLJAB", "JLJAT"}) {
    const WorkFile* f = findWorkFile(designWorkFiles(), name);
    if (!fs::exists(design / f->fileName, ec)) {
      error = "vrx document: the design folder " + design.string() + " has no " + std::string(f->fileName) +
              " (the run reads it)";
      return false;
    }
  }
  // The statistics and the two further design files are created empty when
  // the design has none.
  for (std::string_view name : {"JLJAS", "JLJBR", "JLJRO"}) {
    const WorkFile* f = findWorkFile(designWorkFiles(), name);
    if (fs::exists(design / f->fileName, ec)) continue;
    if (!files::writeIndexedFile((design / f->fileName).string(), f->recordLength, f->key, {}).ok()) {
      error = "vrx document: cannot create " + (design / f->fileName).string();
      return false;
    }
  }
  const fs::path cards = design / "JLLDC.FIL";
  if (!fs::exists(cards, ec) || fs::file_size(cards, ec) == 0) {
    const std::string card = defaultControlCard(design);
    files::File out(files::Org::LineSequential, 80);
    files::Status s = out.open(cards.string(), files::OpenMode::Output);
    if (s.ok()) s = out.write(card);
    if (s.ok()) s = out.close();
    if (!s.ok()) {
      error = "vrx document: cannot write the control card file " + cards.string();
      return false;
    }
    std::printf("vrx document: no documentation control card in the design; JLLDC.FIL now holds \"%s\"\n",
                card.c_str());
  }
  return true;
}

std::string makeFolder(const char* prefix) {
  std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  return mkdtemp(buf.data()) ? std::string(buf.data()) : std::string();
}

}  // namespace
}  // namespace vrx::host

int runDocumentCommand(int argc, char** argv) {
  using namespace vrx;
  using namespace vrx::host;
  std::string given, output;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--output" && i + 1 < argc)
      output = argv[++i];
    else if (arg.rfind("--", 0) == 0 || !given.empty())
      return usage();
    else
      given = arg;
  }

  std::error_code ec;
  fs::path design;
  const std::string source = given.empty() ? examplesFolder() : given;
  if (!fs::is_directory(source, ec)) {
    std::fprintf(stderr, "vrx document: %s is not a design folder\n", source.c_str());
    return kExitRefused;
  }
  if (!fs::exists(fs::path(source) / "JLJAB.FIL", ec) && !fs::exists(fs::path(source) / "JLJAB.TXT", ec)) {
    std::fprintf(stderr,
                 "vrx document: %s holds neither a design (JLJAB.FIL) nor a design in the text form (JLJAB.TXT)\n",
                 source.c_str());
    return kExitRefused;
  }
  if (fs::exists(fs::path(source) / "JLJAB.FIL", ec)) {
    if (!output.empty()) return usage();  // a design folder is documented in place
    design = fs::absolute(source, ec);
  } else {
    // The text form: imported into a folder of its own first.
    const std::string folder = output.empty() ? makeFolder("vrx-document-") : output;
    if (folder.empty()) {
      std::fprintf(stderr, "vrx document: cannot create a folder for the design\n");
      return kExitRefused;
    }
    const Outcome imported = importDesign(source, folder, designWorkFiles());
    if (!imported.ok) {
      std::fprintf(stderr, "%s\n", imported.message.c_str());
      return kExitRefused;
    }
    design = fs::absolute(folder, ec);
    std::printf("vrx document: %s imported into %s\n", given.empty() ? "the bundled example" : source.c_str(),
                design.string().c_str());
  }
  design = design.lexically_normal();

  std::string error;
  if (!prepareDesign(design, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return kExitRefused;
  }
  fs::current_path(design, ec);
  if (ec) {
    std::fprintf(stderr, "vrx document: cannot work in %s\n", design.string().c_str());
    return kExitRefused;
  }
  // Files left by an earlier run would be read as this run's.
  fs::remove(kManual, ec);
  fs::remove(kMessages, ec);

  std::vector<char> area1(32, ' '), area2(88, ' '), area3(2402, ' ');
  moveText(area2, kManual);
  for (const auto& e : kEntries)
    moveText(std::span<char>(area3).subspan(2 + 60 * static_cast<std::size_t>(e.number - 1), 60), e.file);
  const Area areas[] = {Area(area1), Area(area2), Area(area3)};
  const int16_t rc = loader::call("VRXAC", Params(areas));
  loader::callCloseEntries();

  for (const auto& line : files::readLines(std::string(kMessages))) {
    const std::string_view text = trim(line);
    if (!text.empty()) std::printf("message: %s\n", std::string(text).c_str());
  }
  if (fs::exists(kManual, ec)) std::printf("vrx document: manual %s\n", (design / kManual).string().c_str());
  if (fs::exists(kMessages, ec)) std::printf("vrx document: messages %s\n", (design / kMessages).string().c_str());
  if (rc != 0) {
    std::printf("vrx document: the run ended on an error message (return code %d)\n", rc);
    return rc >= 12 ? kExitRefused : kExitEndedOnMessage;
  }
  return 0;
}
