// vrx import TEXT-FOLDER DESIGN-FOLDER and vrx export DESIGN-FOLDER
// TEXT-FOLDER: the text form of a design and its work files, the generation's
// and the documentation's.
#include <cstdio>
#include <string>

#include "host/commands.h"
#include "host/design_text.h"

namespace {

int transfer(int argc, char** argv, const char* usage,
             vrx::host::Outcome (*step)(const std::string&, const std::string&,
                                        const std::vector<vrx::host::WorkFile>&)) {
  if (argc != 3) {
    std::fprintf(stderr, "%s\n", usage);
    return 2;
  }
  const vrx::host::Outcome o = step(argv[1], argv[2], vrx::host::designWorkFiles());
  if (!o.ok) {
    std::fprintf(stderr, "%s\n", o.message.c_str());
    return o.refused ? 2 : 1;
  }
  return 0;
}

}  // namespace

int runImportCommand(int argc, char** argv) {
  return transfer(argc, argv, "usage: vrx import TEXT-FOLDER DESIGN-FOLDER", vrx::host::importDesign);
}

int runExportCommand(int argc, char** argv) {
  return transfer(argc, argv, "usage: vrx export DESIGN-FOLDER TEXT-FOLDER", vrx::host::exportDesign);
}
