// Test support: a fresh set of common records, a scratch folder, calls by
// name, and recording stand-ins for neighbouring programs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/linkage.h"
#include "common/records.h"
#include "platform/loader/loader.h"

namespace vrx::test {

// A scratch folder removed when the test ends.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// A stand-in program registered under a name for the test's lifetime. Each
// call runs `onCall` (when set) and is counted; FUNCTION-CODE is recorded
// for generator programs.
class StandIn : public Program {
 public:
  explicit StandIn(std::string name, std::function<int16_t(Params)> onCall = {});
  ~StandIn() override;
  int16_t enter(Params params) override;
  int calls = 0;
  std::vector<std::string> functionCodes;

 private:
  std::string name_;
  std::function<int16_t(Params)> onCall_;
};

// Base fixture for tests of generator programs: fresh records, fresh
// program instances, no test programs left behind.
class GenTest : public ::testing::Test {
 protected:
  GenTest();
  ~GenTest() override;
  GenLinkage& lk() { return records.linkage(); }
  // Call a program by name with these records.
  int16_t callProgram(std::string_view name);
  // Call VKIO with a function string.
  int16_t vkio(std::string_view function);

  GenRecords records;
  TempDir dir;
};

}  // namespace vrx::test
