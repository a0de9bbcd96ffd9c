// Fuzz target: the text form of the design work files. The first byte
// picks the work file, the rest is its text. A text that imports must
// export and import again to the same work files, byte for byte.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_support.h"
#include "host/design_text.h"

namespace fs = std::filesystem;

namespace {
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const auto& table = vrx::host::generationWorkFiles();
  const auto& file = table[data[0] % table.size()];
  const std::string text = vrx::fuzz::freshScratch("text");
  const std::string design = vrx::fuzz::freshScratch("design");
  {
    std::ofstream out(fs::path(text) / file.textFileName(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  if (!vrx::host::importDesign(text, design, table).ok) return 0;

  const std::string again = vrx::fuzz::freshScratch("again");
  const std::string second = vrx::fuzz::freshScratch("second");
  if (!vrx::host::exportDesign(design, again, table).ok) std::abort();  // what imports must export
  if (!vrx::host::importDesign(again, second, table).ok) std::abort();
  for (const auto& f : table)
    if (slurp(fs::path(design) / f.fileName) != slurp(fs::path(second) / f.fileName)) std::abort();
  return 0;
}
