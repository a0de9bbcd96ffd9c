/*
 * Ties what a test sets up to object lifetimes: constructors create the folder or register the
 * program, and destructors undo it.
 */
#include "tests/support/records_fixture.h"

#include <atomic>
#include <random>

namespace vrx::test {

TempDir::TempDir() {
  // The counter keeps apart folders made in one process; the random number does so between
  // processes.
  static std::atomic<unsigned> counter{0};
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() /
          ("vrx-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // The error_code overload reports a failed removal instead of throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

StandIn::StandIn(std::string name, std::function<int16_t(Params)> onCall)
    : name_(std::move(name)), onCall_(std::move(onCall)) {
  loader::registerTestProgram(name_, this);
}

StandIn::~StandIn() { loader::unregisterTestProgram(name_); }

int16_t StandIn::enter(Params params) {
  ++calls;
  if (params.size() == 12) functionCodes.emplace_back(GenLinkage(params).text(FUNCTION_CODE));
  return onCall_ ? onCall_(params) : 0;
}

GenTest::GenTest() { loader::resetInstances(); }

GenTest::~GenTest() {
  // The members records and dir outlive this body, so close entries still find the scratch folder.
  loader::callCloseEntries();
  loader::resetInstances();
  loader::clearTestPrograms();
}

int16_t GenTest::callProgram(std::string_view name) { return loader::call(name, records.params()); }

int16_t GenTest::vkio(std::string_view function) {
  lk().set(FUNCTION_CODE, function);
  return callProgram("VKIO");
}

}  // namespace vrx::test
