// Fuzz target: the file handler's opens and reads over arbitrary file
// bytes (wrong lengths, missing newlines, unsorted or duplicate keys).
// Byte 0 picks the organisation and the open mode, byte 1 the record
// length, byte 2 the key; the rest is the file as it lies on disk.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_support.h"
#include "platform/files/files.h"

namespace fs = std::filesystem;
using namespace vrx::files;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const Org org = static_cast<Org>(data[0] % 4);
  const OpenMode mode = (data[0] >> 2) % 2 ? OpenMode::InputOutput : OpenMode::Input;
  const std::size_t length = 1 + data[1] % 64;
  KeySpec key{data[2] % length, 1 + (data[2] >> 4) % length};
  if (key.offset + key.length > length) key.length = length - key.offset;
  const fs::path path = fs::path(vrx::fuzz::freshScratch("files")) / "DATA.FIL";
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data + 3), static_cast<std::streamsize>(size - 3));
  }
  File f(org, length, key);
  if (!f.open(path.string(), mode).ok()) return 0;
  std::string rec(length, ' ');
  int reads = 0;
  while (f.readNext(rec).ok() && ++reads < 10000) {
    if (mode == OpenMode::InputOutput && reads % 3 == 0) f.rewrite(rec);
    if (mode == OpenMode::InputOutput && reads % 5 == 0) f.remove(rec.substr(key.offset, key.length));
  }
  f.start(std::string(length, 'A'));
  f.readNext(rec);
  f.readKey(rec);
  f.write(rec);
  f.close();
  // what was written back must open again
  File again(org, length, key);
  if (again.open(path.string(), OpenMode::Input).ok()) {
    while (again.readNext(rec).ok()) {
    }
    again.close();
  }
  return 0;
}
