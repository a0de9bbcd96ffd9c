// vrx import / vrx export: not complete yet.
#include <cstdio>

#include "host/commands.h"

int runImportCommand(int, char**) {
  std::fprintf(stderr, "vrx import: not built yet\n");
  return 2;
}

int runExportCommand(int, char**) {
  std::fprintf(stderr, "vrx export: not built yet\n");
  return 2;
}
