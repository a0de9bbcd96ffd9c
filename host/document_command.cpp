// vrx document: not built yet; the documentation run replaces this file.
#include <cstdio>

#include "host/commands.h"

int runDocumentCommand(int, char**) {
  std::fprintf(stderr, "vrx document: not built yet\n");
  return 2;
}
