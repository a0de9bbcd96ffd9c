// Helpers shared by the fuzz targets: a scratch folder of the process's own
// and the split of one fuzz input into the text files of a design.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vrx::fuzz {

// A folder of this process under the system's temporary folder, made on the
// first call and emptied on every call.
std::string freshScratch(const std::string& name);

// A design in one input: "=NAME" lines open the text file NAME.TXT, the
// lines after it are its records ('=LIBRARY.LST' opens the library request
// itself). Bytes before the first "=" line are
// dropped. The seeds are written in this form (scripts/fuzz.sh).
std::vector<std::pair<std::string, std::string>> splitDesign(const uint8_t* data, std::size_t size);

// Writes the files of a split design into `folder`; false when a name is
// not a plain file name (the fuzz input never writes outside the folder).
bool writeDesignText(const std::string& folder,
                     const std::vector<std::pair<std::string, std::string>>& files);

}  // namespace vrx::fuzz
