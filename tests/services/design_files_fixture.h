// Design work files for VKIO tests: keys of type, owner, kind and packed
// sequence, records of 84 characters, files written through the file layer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/numeric.h"
#include "common/text.h"
#include "platform/files/files.h"
#include "tests/support/records_fixture.h"

namespace vrx::test {

inline std::string designKey(char type, std::string_view owner, std::string_view kind, int sequence) {
  std::string key(1, type);
  key += padded(owner, 8);
  key += padded(kind, 2);
  std::string seq(3, '\0');
  putPacked(seq, sequence);
  return key + seq;
}

// Position 1 precedes the key; the text (statement code first) from 16.
inline std::string designRecord(const std::string& key, std::string_view text) {
  return " " + key + padded(text, 69);
}

// The text of a design record from its statement code and two texts.
inline std::string designText(std::string_view code, std::string_view textA, std::string_view textB = {}) {
  return padded(code, 2) + padded(textA, 30) + padded(textB, 34);
}

class VkioFilesTest : public GenTest {
 protected:
  VkioFilesTest() {
    lk().set(PATH_PRINT, printPath());
    lk().set(PATH_JLJAB, dir.file("JLJAB.FIL"));
    lk().set(PATH_JLJAR, dir.file("JLJAR.FIL"));
    lk().set(PATH_JLJAT, dir.file("JLJAT.FIL"));
    lk().set(PATH_JLJX4, dir.file("JLJX4.FIL"));
    lk().set(PATH_JLJEX, dir.file("JLJEX.FIL"));
    lk().set(PATH_JLJXR, dir.file("JLJXR.FIL"));
    lk().set(PATH_JLLXX, dir.file("JLLXX.FIL"));
  }
  std::string printPath() const { return dir.file("PRINT.LST"); }
  // The print file as it stands once VKIO's close entry has closed it (an
  // open print file reaches its place on close).
  std::vector<std::string> printed() {
    loader::callCloseEntries();
    return files::readLines(printPath());
  }

  void writeDesign(const std::string& name, const std::vector<std::string>& records,
                   std::size_t length = 84, files::KeySpec key = {1, 14}) {
    ASSERT_EQ(files::writeIndexedFile(dir.file(name), length, key, records).text(), "00");
  }
  // Position a keyed file: START-SW "1" and the key, then the request.
  void position(const Field& startSw, const Field& keyField, const std::string& key,
                std::string_view request) {
    lk().set(startSw, '1');
    lk().set(keyField, key);
    vkio(request);
  }
  void readOn(const Field& startSw, std::string_view request) {
    lk().set(startSw, 'N');
    vkio(request);
  }
};

}  // namespace vrx::test
