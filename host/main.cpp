// vrx: the front end's stand-in. Dispatches one subcommand per process.
#include <cstdio>
#include <cstring>

#include "host/commands.h"

namespace {

void usage() {
  std::fprintf(stderr,
               "usage: vrx generate [DESIGN-FOLDER] [--second-output C|G]\n"
               "       vrx import TEXT-FOLDER DESIGN-FOLDER\n"
               "       vrx export DESIGN-FOLDER TEXT-FOLDER\n"
               "       vrx document ...\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    usage();
    return 2;
  }
  const char* cmd = argv[1];
  // Each command gets the arguments from its own name on, so that name is its argv[0]: "vrx import
  // A B" arrives with argc 3 and "import", "A", "B". What the command returns becomes the exit
  // code.
  if (std::strcmp(cmd, "generate") == 0) return runGenerateCommand(argc - 1, argv + 1);
  if (std::strcmp(cmd, "import") == 0) return runImportCommand(argc - 1, argv + 1);
  if (std::strcmp(cmd, "export") == 0) return runExportCommand(argc - 1, argv + 1);
  if (std::strcmp(cmd, "document") == 0) return runDocumentCommand(argc - 1, argv + 1);
  // Help that was asked for ends with 0; a missing or unknown command ends with 2.
  if (std::strcmp(cmd, "--help") == 0 || std::strcmp(cmd, "help") == 0) {
    usage();
    return 0;
  }
  std::fprintf(stderr, "vrx: unknown command '%s'\n", cmd);
  usage();
  return 2;
}
