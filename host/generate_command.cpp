// vrx generate: not complete yet.
#include <cstdio>

#include "host/commands.h"

int runGenerateCommand(int, char**) {
  std::fprintf(stderr, "vrx generate: not built yet\n");
  return 2;
}
