#include "platform/loader/loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/console/console.h"

namespace vrx::loader {

std::uint32_t detail::resolutionEpoch = 1;

namespace {

struct Entry {
  ProgramFactory make = nullptr;
  bool empty = false;
  std::unique_ptr<Program> instance;
  unsigned created = 0;  // order of creation, for the close entries
};

struct NameHash {
  using is_transparent = void;
  // Program names have at most eight characters: their bytes are the hash.
  std::size_t operator()(std::string_view s) const {
    if (s.size() > 8) return std::hash<std::string_view>{}(s);
    std::uint64_t v = s.size();
    for (const char c : s) v = (v << 8) ^ static_cast<unsigned char>(c);
    return static_cast<std::size_t>(v * 0x9E3779B97F4A7C15ULL);
  }
};

struct Registry {
  std::map<std::string, Entry, std::less<>> programs;
  // Names already resolved to their program (a stand-in or an instance):
  // a call by a known name looks up nothing else and allocates nothing.
  // Emptied whenever a registration or an instance changes.
  std::unordered_map<std::string, Program*, NameHash, std::equal_to<>> resolved;
  // The last names called, by their eight blank-padded bytes: most calls
  // name one of a few programs, and this spares them the hash look-up.
  struct Recent {
    std::uint64_t name = 0;
    Program* program = nullptr;
  };
  std::array<Recent, 16> recent{};
  // Emptied whenever a registration or an instance changes.
  void forget();
  std::map<std::string, Program*, std::less<>> testPrograms;
  std::map<std::string, std::string, std::less<>> options;
  std::map<std::string, void*, std::less<>> libraries;  // handles by path
  std::string lastLoadError;  // why the last library load failed
  unsigned nextCreated = 1;
  bool closing = false;  // the close entries are running
};

Registry& registry() {
  static Registry r;
  return r;
}

// The last name looked up, as its caller wrote it (four to eight
// characters, taken as two four-byte halves that may overlap): a caller
// that calls one program over and over, the driver its VKIO requests,
// needs nothing more than a compare. Outside the registry, so that the
// compare reaches it without the registry's first-use test.
struct LastAsked {
  std::uint32_t head = 0, tail = 0;
  std::size_t size = 0;
  Program* program = nullptr;
};
constinit LastAsked lastAsked{};

// A name of four to eight characters as the last one asked for is kept.
inline LastAsked asAsked(std::string_view rawName, Program* program) {
  LastAsked asked{0, 0, rawName.size(), program};
  std::memcpy(&asked.head, rawName.data(), 4);
  std::memcpy(&asked.tail, rawName.data() + rawName.size() - 4, 4);
  return asked;
}

void Registry::forget() {
  resolved.clear();
  recent.fill({});
  lastAsked = {};
  if (++detail::resolutionEpoch == 0) detail::resolutionEpoch = 1;
}

std::string programName(std::string_view name) {
  const auto end = name.find(' ');
  return std::string(name.substr(0, end));
}

// A name that could reach outside the library folder is never loaded.
bool loadableName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

std::string executableFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

Entry* lookup(const std::string& name) {
  auto& programs = registry().programs;
  auto it = programs.find(name);
  return it == programs.end() ? nullptr : &it->second;
}

}  // namespace

void registerProgram(std::string_view name, ProgramFactory make, bool empty) {
  registry().forget();
  auto& programs = registry().programs;
  auto it = programs.find(name);
  if (it != programs.end()) {
    // A real program replaces an empty stand-in of the same name; otherwise
    // the first registration holds (a library loaded twice registers twice).
    if (it->second.empty && !empty) {
      it->second.make = make;
      it->second.empty = false;
      it->second.instance.reset();
    }
    return;
  }
  programs.emplace(std::string(name), Entry{make, empty, nullptr, 0});
}

std::vector<std::string> libraryFolders() {
  std::vector<std::string> out;
  if (const char* path = std::getenv("VRX_LIBRARY_PATH"); path && *path) {
    std::string_view rest(path);
    while (!rest.empty()) {
      const auto colon = rest.find(':');
      const auto dir = rest.substr(0, colon);
      // Relative entries would depend on the current folder: skipped.
      if (!dir.empty() && dir.front() == '/') out.emplace_back(dir);
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
    return out;
  }
  if (auto exe = executableFolder(); !exe.empty()) out.push_back(exe);
  return out;
}

bool loadLibraryFile(const std::string& path, std::string* error) {
  auto& libs = registry().libraries;
  if (libs.count(path)) return true;
  if (!std::filesystem::path(path).is_absolute()) {
    if (error) *error = "library path is not absolute: " + path;
    return false;
  }
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (!handle) {
    if (error) *error = dlerror();
    return false;
  }
  libs.emplace(path, handle);
  return true;
}

bool loadLibrary(std::string_view libraryName, std::string* error) {
  auto fail = [&](std::string why) {
    registry().lastLoadError = why;
    if (error) *error = std::move(why);
    return false;
  };
  const std::string name = programName(libraryName);
  if (!loadableName(name)) return fail("\"" + std::string(libraryName) + "\" is not a library name");
  const std::string file = name + ".so";
  for (const auto& dir : libraryFolders()) {
    std::error_code ec;
    const auto candidate = std::filesystem::path(dir) / file;
    if (!std::filesystem::exists(candidate, ec)) continue;
    std::string why;
    if (loadLibraryFile(candidate.string(), &why)) return true;
    return fail(why);
  }
  return fail("no library " + file + " in the toolset's library folder");
}

namespace {

Program* findByKey(std::string_view rawName);
Program* findByName(std::string_view rawName, Registry::Recent* slot, std::uint64_t key);

// The program of the name last looked up when `rawName` is that name, else
// null; inline in `call` as well: the driver's requests are calls by name,
// nearly all of one program.
// Whether `rawName` is the name last looked up: the name kept is emptied
// (size 0) or names a program found, so a match has its program.
inline bool isLastAsked(std::string_view rawName) {
  const std::size_t size = rawName.size();
  if (size < 4 || size > 8) return false;
  const LastAsked asked = asAsked(rawName, nullptr);
  const LastAsked& last = lastAsked;
  return last.size == size && last.head == asked.head && last.tail == asked.tail;
}
inline Program* lastAskedFor(std::string_view rawName) { return isLastAsked(rawName) ? lastAsked.program : nullptr; }

// The look-up of a name other than the last, which it then is.
[[gnu::noinline]] Program* findAskedAgain(std::string_view rawName) {
  Program* found = findByKey(rawName);
  if (found && rawName.size() >= 4 && rawName.size() <= 8) lastAsked = asAsked(rawName, found);
  return found;
}

inline Program* findAsked(std::string_view rawName) {
  if (Program* kept = lastAskedFor(rawName)) return kept;
  return findAskedAgain(rawName);
}

}  // namespace

Program* find(std::string_view rawName) { return findAsked(rawName); }

namespace {

Program* findByKey(std::string_view rawName) {
  auto& reg = registry();
  // The name's bytes up to its first blank, blank-padded to eight; a name
  // of more than eight characters takes the look-up below.
  std::uint64_t key = 0;
  bool shortName = true;
  if (std::endian::native == std::endian::little && rawName.size() >= 8) {
    // All eight bytes at once (the call step passes eight): the first
    // blank and every byte after it become blanks.
    constexpr std::uint64_t kBlanks = 0x2020202020202020ULL, kOnes = 0x0101010101010101ULL;
    std::memcpy(&key, rawName.data(), 8);
    const std::uint64_t x = key ^ kBlanks;  // a zero byte where a blank is
    const std::uint64_t firstBlank = (x - kOnes) & ~x & (kOnes << 7);
    if (firstBlank == 0) {
      shortName = rawName.size() == 8 || rawName[8] == ' ';
    } else {
      const std::uint64_t kept = (std::uint64_t{1} << (std::countr_zero(firstBlank) & ~7)) - 1;
      key = (key & kept) | (kBlanks & ~kept);
    }
  } else {
    char bytes[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    std::size_t n = 0;
    while (n < rawName.size() && rawName[n] != ' ') {
      if (n == 8) {
        shortName = false;
        break;
      }
      bytes[n] = rawName[n];
      ++n;
    }
    std::memcpy(&key, bytes, 8);
  }
  Registry::Recent& slot = reg.recent[(key * 0x9E3779B97F4A7C15ULL) >> 60];
  if (shortName && slot.program && slot.name == key) return slot.program;
  return findByName(rawName, shortName ? &slot : nullptr, key);
}

// The look-up behind the recent names, kept out of line so that the common
// call above stays a few instructions.
[[gnu::noinline]] Program* findByName(std::string_view rawName, Registry::Recent* slot, std::uint64_t key) {
  auto& reg = registry();
  if (auto r = reg.resolved.find(rawName.substr(0, rawName.find(' '))); r != reg.resolved.end()) {
    if (slot) *slot = {key, r->second};
    return r->second;
  }
  const std::string name = programName(rawName);
  Program* found = nullptr;
  if (auto t = reg.testPrograms.find(name); t != reg.testPrograms.end()) {
    found = t->second;
  } else {
    Entry* entry = lookup(name);
    if (!entry) {
      if (loadLibrary(name)) reg.lastLoadError = name + ".so does not hold it";
      entry = lookup(name);
      if (!entry) return nullptr;
    }
    if (!entry->instance) {
      entry->instance = entry->make();
      entry->created = reg.nextCreated++;
    }
    found = entry->instance.get();
  }
  reg.resolved.emplace(name, found);
  return found;
}

}  // namespace

bool exists(std::string_view name) { return find(name) != nullptr; }

Program* findLoaded(std::string_view rawName) {
  const std::string name = programName(rawName);
  auto& reg = registry();
  if (auto t = reg.testPrograms.find(name); t != reg.testPrograms.end()) return t->second;
  Entry* entry = lookup(name);
  if (!entry) return nullptr;
  if (!entry->instance) {
    entry->instance = entry->make();
    entry->created = reg.nextCreated++;
  }
  return entry->instance.get();
}

bool isEmptyProgram(std::string_view rawName) {
  find(rawName);
  Entry* entry = lookup(programName(rawName));
  return entry && entry->empty;
}

namespace {

// Out of line, so that a call that finds its program sets up nothing of it.
[[noreturn, gnu::noinline, gnu::cold]] void endRunOnUnknownName(std::string_view name) {
  const std::string shown = programName(name).empty() ? "\"" + std::string(name) + "\"" : programName(name);
  console::error("PROGRAM NOT FOUND: " + shown + " - " + registry().lastLoadError);
  callCloseEntries();
  std::exit(3);
}

// The call of a name other than the last: out of line, so that a call of
// the last name saves nothing on its way to the program.
[[gnu::noinline]] int16_t callAskedAgain(std::string_view name, Params params) {
  Program* program = findAskedAgain(name);
  if (!program) endRunOnUnknownName(name);
  return program->enter(params);
}

}  // namespace

int16_t call(std::string_view name, Params params) {
  if (isLastAsked(name)) return lastAsked.program->enter(params);
  return callAskedAgain(name, params);
}

int16_t callCloseEntries() {
  // A close entry that ends the run (a file error, an unknown program)
  // comes back here: no second round; what is still open is closed as the
  // process ends.
  auto& reg = registry();
  if (reg.closing) return 0;
  reg.closing = true;
  std::vector<Entry*> made;
  for (auto& [name, entry] : reg.programs)
    if (entry.instance && entry.instance->hasCloseEntry()) made.push_back(&entry);
  std::sort(made.begin(), made.end(), [](Entry* a, Entry* b) { return a->created > b->created; });
  int16_t rc = 0;
  for (Entry* e : made)
    if (int16_t r = e->instance->closeEntry(); r != 0) rc = r;
  std::vector<Program*> standIns;
  for (auto& [name, program] : reg.testPrograms)
    if (program->hasCloseEntry()) standIns.push_back(program);
  for (Program* p : standIns)
    if (int16_t r = p->closeEntry(); r != 0) rc = r;
  reg.closing = false;
  return rc;
}

void setProgramOptions(std::string_view name, std::string options) {
  registry().options[programName(name)] = std::move(options);
}

std::string programOptions(std::string_view name) {
  auto& opts = registry().options;
  auto it = opts.find(programName(name));
  return it == opts.end() ? std::string() : it->second;
}

void registerTestProgram(std::string_view name, Program* program) {
  registry().forget();
  registry().testPrograms[programName(name)] = program;
}

void unregisterTestProgram(std::string_view name) {
  registry().forget();
  registry().testPrograms.erase(programName(name));
}

void clearTestPrograms() {
  registry().forget();
  registry().testPrograms.clear();
}

void resetInstances() {
  registry().forget();
  for (auto& [name, entry] : registry().programs) entry.instance.reset();
}

}  // namespace vrx::loader
