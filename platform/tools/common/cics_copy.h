// The copy members a CICS system gives the programs it translates
// (DFHEIBLK, DFHAID, DFHBMSCA), kept as stand-ins in the toolset's folder
// under cics-copy/ (platform/tools/CICSCOPY/).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vrx::cics {

// The folder of the members; empty when the toolset has none.
std::string copyFolder();
// The lines of one member (NAME.cpy); empty when it cannot be read.
std::vector<std::string> member(std::string_view name);

}  // namespace vrx::cics
