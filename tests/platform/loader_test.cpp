// The loader: calls by name, libraries only from the toolset's folder,
// test registrations, close entries and the end of a run on an unknown name.
#include "platform/loader/loader.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/files/files.h"
#include "tests/support/records_fixture.h"

VRX_EMPTY_PROGRAM(VXTEMPTY);
VRX_EMPTY_PROGRAM(VXTEMPT2);

namespace vrx::test {
namespace {

const std::string kTestLibFolder = std::string(VRX_BIN_DIR) + "/testlib";

// Sets VRX_LIBRARY_PATH (and the current folder) for one test.
class LoaderTest : public ::testing::Test {
 protected:
  LoaderTest() : cwd_(std::filesystem::current_path()) {
    if (const char* p = std::getenv("VRX_LIBRARY_PATH")) saved_ = p;
    loader::resetInstances();
  }
  ~LoaderTest() override {
    loader::callCloseEntries();
    loader::resetInstances();
    loader::clearTestPrograms();
    setenv("VRX_LIBRARY_PATH", saved_.c_str(), 1);
    std::filesystem::current_path(cwd_);
  }
  void libraryPath(const std::string& p) { setenv("VRX_LIBRARY_PATH", p.c_str(), 1); }

  std::filesystem::path cwd_;
  std::string saved_;
  TempDir dir;
};

int16_t callWithOneArea(std::string_view name, std::string& area) {
  const Area areas[] = {Area(area)};
  return loader::call(name, Params(areas));
}

TEST_F(LoaderTest, CallByNameLoadsTheLibraryNamedLikeTheProgram) {
  libraryPath(dir.path().string() + ":" + kTestLibFolder);  // searched in order
  std::string area(10, ' ');
  EXPECT_EQ(callWithOneArea("VXTLIB  ", area), 7) << "the callee's return code comes back";
  EXPECT_EQ(area, "VXTLIB 1  ");
  EXPECT_EQ(callWithOneArea("VXTLIB", area), 7);
  EXPECT_EQ(area, "VXTLIB 2  ") << "one instance per load: working storage carries over";

  console::Capture out;
  EXPECT_EQ(loader::callCloseEntries(), 0);
  EXPECT_EQ(out.lines(), std::vector<std::string>{"VXTLIB CLOSED"});
}

TEST_F(LoaderTest, LibrariesComeOnlyFromTheLibraryFolder) {
  std::filesystem::current_path(kTestLibFolder);  // VXTLIB.so is in the current folder
  struct Case {
    std::string path, name;
  };
  const Case cases[] = {
      {dir.path().string(), "VXTLIB"},           // not in the configured folder
      {".", "VXTLIB"},                          // a relative entry is not used
      {"", "VXTLIB"},                            // unset: the executable's folder
      {dir.path().string(), "../testlib/VXTLIB"},  // a name never leads elsewhere
      {kTestLibFolder, "./VXTLIB"},
  };
  for (const auto& c : cases) {
    if (c.path.empty()) unsetenv("VRX_LIBRARY_PATH");
    else libraryPath(c.path);
    std::string why;
    EXPECT_FALSE(loader::loadLibrary(c.name, &why)) << c.path << " " << c.name;
    EXPECT_FALSE(why.empty());
  }
  libraryPath(kTestLibFolder);
  EXPECT_TRUE(loader::loadLibrary("VXTLIB"));
}

TEST_F(LoaderTest, UnknownNameEndsTheRunWithAMessageNamingIt) {
  libraryPath(dir.path().string());
  std::string area(10, ' ');
  EXPECT_EXIT(callWithOneArea("VXNOSUCH", area), ::testing::ExitedWithCode(3),
              "PROGRAM NOT FOUND: VXNOSUCH");
}

// Writes one record to a file it keeps open; its close entry closes it.
class OpenWriter final : public Program {
 public:
  explicit OpenWriter(std::string path) : path_(std::move(path)) {}
  int16_t enter(Params) override {
    file_.open(path_, files::OpenMode::Output);
    file_.write(std::string("WRITTEN BEFORE THE END"));
    return 0;
  }
  bool hasCloseEntry() const override { return true; }
  int16_t closeEntry() override {
    file_.close();
    return 0;
  }

 private:
  std::string path_;
  files::File file_{files::Org::LineSequential, 40};
};

TEST_F(LoaderTest, UnknownNameCallsTheCloseEntriesBeforeTheRunEnds) {
  libraryPath(dir.path().string());
  const std::string path = dir.file("out.txt");
  EXPECT_EXIT(
      {
        OpenWriter writer(path);
        loader::registerTestProgram("VXWRITER", &writer);
        std::string area(10, ' ');
        callWithOneArea("VXWRITER", area);
        callWithOneArea("VXNOSUCH", area);
      },
      ::testing::ExitedWithCode(3), "VXNOSUCH");
  EXPECT_EQ(files::readLines(path), std::vector<std::string>{"WRITTEN BEFORE THE END"})
      << "the open file was closed and moved into place";
}

std::vector<std::string> closeOrder;

template <char Tag>
class Closer final : public Program {
 public:
  int16_t enter(Params) override { return 0; }
  bool hasCloseEntry() const override { return true; }
  int16_t closeEntry() override {
    closeOrder.push_back(std::string(1, Tag));
    return Tag == 'B' ? 4 : 0;
  }
};

TEST_F(LoaderTest, CloseEntriesRunLatestCreatedFirst) {
  loader::registerProgram("VXCLOSEA", [] () -> std::unique_ptr<Program> {
    return std::make_unique<Closer<'A'>>();
  }, false);
  loader::registerProgram("VXCLOSEB", [] () -> std::unique_ptr<Program> {
    return std::make_unique<Closer<'B'>>();
  }, false);
  closeOrder.clear();
  ASSERT_NE(loader::find("VXCLOSEB"), nullptr);
  ASSERT_NE(loader::find("VXCLOSEA"), nullptr);
  EXPECT_EQ(loader::callCloseEntries(), 4) << "a nonzero return code of a close entry is reported";
  EXPECT_EQ(closeOrder, (std::vector<std::string>{"A", "B"}));
}

TEST_F(LoaderTest, ANameEndsAtItsFirstBlankWhateverItsLength) {
  // Names of every length up to eight, written bare, blank-padded, or with
  // text after the blank, each reach their own program, the calls
  // alternating so that no name is reached only because it came last.
  const std::vector<std::string> names = {"V", "VX", "VXN", "VXNM", "VXNM5", "VXNM56", "VXNM567", "VXNM5678"};
  std::vector<std::unique_ptr<StandIn>> standIns;
  for (std::size_t i = 0; i < names.size(); ++i)
    standIns.push_back(std::make_unique<StandIn>(names[i], [i](Params) -> int16_t { return static_cast<int16_t>(i + 1); }));
  GenRecords records;
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      const std::string& n = names[i];
      const auto rc = static_cast<int16_t>(i + 1);
      EXPECT_EQ(loader::call(n, records.params()), rc) << n;
      EXPECT_EQ(loader::call(n + std::string(8 - n.size(), ' '), records.params()), rc) << n;
      EXPECT_EQ(loader::call(n + " XYZ", records.params()), rc) << n;
    }
  }
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(standIns[i]->calls, 6) << names[i];
  EXPECT_EQ(loader::find("VXNM56789"), nullptr) << "nine characters are another name";
}

TEST_F(LoaderTest, TestRegistrationReplacesAnEmptyProgram) {
  GenRecords records;
  ASSERT_TRUE(loader::isEmptyProgram("VXTEMPTY"));
  EXPECT_EQ(loader::call("VXTEMPTY", records.params()), 0);
  {
    StandIn standIn("VXTEMPTY", [](Params) -> int16_t { return 9; });
    EXPECT_EQ(loader::call("VXTEMPTY", records.params()), 9);
    EXPECT_EQ(standIn.calls, 1);
  }
  EXPECT_EQ(loader::call("VXTEMPTY", records.params()), 0) << "the empty program is back";

  // A real program of the same name, from a library loaded later, replaces
  // the empty one.
  loader::registerProgram("VXTEMPT2", [] () -> std::unique_ptr<Program> {
    return std::make_unique<Closer<'R'>>();
  }, false);
  EXPECT_FALSE(loader::isEmptyProgram("VXTEMPT2"));
}

}  // namespace
}  // namespace vrx::test
