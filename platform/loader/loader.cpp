#include "platform/loader/loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/console/console.h"

namespace vrx::loader {
namespace {

struct Entry {
  ProgramFactory make = nullptr;
  bool empty = false;
  std::unique_ptr<Program> instance;
  unsigned created = 0;  // order of creation, for the close entries
};

struct Registry {
  std::map<std::string, Entry, std::less<>> programs;
  std::map<std::string, Program*, std::less<>> testPrograms;
  std::map<std::string, std::string, std::less<>> options;
  std::map<std::string, void*, std::less<>> libraries;  // handles by path
  unsigned nextCreated = 1;
};

Registry& registry() {
  static Registry r;
  return r;
}

std::string programName(std::string_view name) {
  const auto end = name.find(' ');
  return std::string(name.substr(0, end));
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
      if (!dir.empty()) out.emplace_back(dir);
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
  const std::string file = programName(libraryName) + ".so";
  for (const auto& dir : libraryFolders()) {
    std::error_code ec;
    const auto candidate = std::filesystem::absolute(std::filesystem::path(dir) / file, ec);
    if (ec || !std::filesystem::exists(candidate, ec)) continue;
    return loadLibraryFile(candidate.string(), error);
  }
  if (error) *error = "no library " + file + " in the toolset's library folder";
  return false;
}

Program* find(std::string_view rawName) {
  const std::string name = programName(rawName);
  auto& reg = registry();
  if (auto t = reg.testPrograms.find(name); t != reg.testPrograms.end()) return t->second;
  Entry* entry = lookup(name);
  if (!entry) {
    loadLibrary(name);
    entry = lookup(name);
    if (!entry) return nullptr;
  }
  if (!entry->instance) {
    entry->instance = entry->make();
    entry->created = reg.nextCreated++;
  }
  return entry->instance.get();
}

bool exists(std::string_view name) { return find(name) != nullptr; }

bool isEmptyProgram(std::string_view rawName) {
  find(rawName);
  Entry* entry = lookup(programName(rawName));
  return entry && entry->empty;
}

int16_t call(std::string_view name, Params params) {
  Program* program = find(name);
  if (!program) {
    console::error("PROGRAM NOT FOUND: " + programName(name) +
                   " - no loaded library holds it and no library of that name is in the toolset's folder");
    callCloseEntries();
    std::exit(3);
  }
  return program->enter(params);
}

int16_t callCloseEntries() {
  std::vector<Entry*> made;
  for (auto& [name, entry] : registry().programs)
    if (entry.instance && entry.instance->hasCloseEntry()) made.push_back(&entry);
  std::sort(made.begin(), made.end(), [](Entry* a, Entry* b) { return a->created > b->created; });
  int16_t rc = 0;
  for (Entry* e : made)
    if (int16_t r = e->instance->closeEntry(); r != 0) rc = r;
  for (auto& [name, program] : registry().testPrograms)
    if (program->hasCloseEntry())
      if (int16_t r = program->closeEntry(); r != 0) rc = r;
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
  registry().testPrograms[programName(name)] = program;
}

void unregisterTestProgram(std::string_view name) {
  registry().testPrograms.erase(programName(name));
}

void clearTestPrograms() { registry().testPrograms.clear(); }

void resetInstances() {
  for (auto& [name, entry] : registry().programs) entry.instance.reset();
}

}  // namespace vrx::loader
