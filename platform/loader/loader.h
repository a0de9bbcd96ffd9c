// Load-by-name program calls.
//
// A call by name looks in every loaded library's programs; when none holds
// the name it loads the library named like the program ("<NAME>.so") from
// the toolset's library folder: the folders of VRX_LIBRARY_PATH (colon
// separated, absolute paths only) or, when it is unset, the folder of the
// running executable. The current folder is never searched, and a name
// holding "/" is never loaded. A name that cannot be found ends the
// run with a message naming it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/loader/program.h"

namespace vrx::loader {

// Call program `name` (blank-padded or not; it ends at the first blank).
int16_t call(std::string_view name, Params params);

// Changes whenever a name could come to resolve to another program (a
// registration, a test stand-in, a reset of the instances). A caller that
// keeps what `find` gave it uses it only while this is unchanged; it is
// never 0.
namespace detail {
extern std::uint32_t resolutionEpoch;
}
inline std::uint32_t resolutionEpoch() { return detail::resolutionEpoch; }

// The program's instance (created on first use), loading its library when
// needed; nullptr when no library holds it.
Program* find(std::string_view name);
bool exists(std::string_view name);
// The program registered under `name` (by a loaded library or a test),
// never loading a library for it; nullptr when none is.
Program* findLoaded(std::string_view name);
// True when the program found under `name` is an empty stand-in.
bool isEmptyProgram(std::string_view name);

// Load a library by its name from the toolset's library folder. Returns
// false (and says why in `error`) when it cannot be loaded.
bool loadLibrary(std::string_view libraryName, std::string* error = nullptr);
// Load a library from an absolute path, for programs that must come from a
// configured product folder.
bool loadLibraryFile(const std::string& path, std::string* error = nullptr);

// The folders searched for libraries.
std::vector<std::string> libraryFolders();

// Call the close entry of every program instance that has one, latest
// created first; returns the last nonzero return code.
int16_t callCloseEntries();

// Options handed to a program by whoever starts it (the checker hands a
// preprocessor the words after its name in the PREPROCESS entry).
void setProgramOptions(std::string_view name, std::string options);
std::string programOptions(std::string_view name);

// --- for tests ---
// Put `program` in place of whatever `name` would find (the caller keeps it
// alive while registered).
void registerTestProgram(std::string_view name, Program* program);
void unregisterTestProgram(std::string_view name);
void clearTestPrograms();
// Drop every program instance, so the next call starts with fresh working
// storage (as a fresh load would).
void resetInstances();

}  // namespace vrx::loader
