// The VRXAN executable: the command tail is the driver's command-line
// record. After the main entry returns the driver's second entry runs
// (through the loader's close entries), so every file still open is closed
// and moved into place; the driver's return code is the exit status.
#include <string>

#include "platform/loader/loader.h"

int main(int argc, char** argv) {
  std::string tail;
  for (int i = 1; i < argc; ++i) tail += std::string(i > 1 ? " " : "") + argv[i];
  vrx::loader::setProgramOptions("VRXAN", tail);
  const int16_t rc = vrx::loader::call("VRXAN", {});
  vrx::loader::callCloseEntries();
  return rc;
}
