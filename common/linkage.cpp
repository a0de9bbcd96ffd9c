#include "common/linkage.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

namespace vrx {

namespace {

// The first set of records a process makes (the driver's, in a run) lives in
// storage that starts blank in the library file itself. Its pages are mapped
// from the file as a program first touches them: a page only read is shared
// with the file's cached copy, and only a page written gets a private copy.
// A set on the heap must write all twelve records (about 95 pages) to blank
// them, and most of those pages, the speed table's above all, are never
// written by a small run. Later sets (snapshots, tests) take the heap. The
// sanitizer builds keep every record on the heap, where each has its own
// guard zones.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VRX_RECORDS_ON_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(VRX_RECORDS_ON_HEAP)
char* takeFirstSet() { return nullptr; }
#else
constexpr std::size_t kPage = 4096;
constexpr std::size_t kFirstSetSize = [] {
  std::size_t total = 0;
  for (std::size_t i = 1; i <= 12; ++i) total += kRecordSizes[i];
  return total;
}();

struct alignas(kPage) BlankSet {
  char bytes[kFirstSetSize];
};
// A page at a time: the compiler's limit on one loop's steps is below the
// set's size.
consteval BlankSet blankSet() {
  BlankSet s{};
  for (std::size_t page = 0; page < kFirstSetSize; page += kPage)
    for (std::size_t i = page; i < std::min(kFirstSetSize, page + kPage); ++i) s.bytes[i] = kBlank;
  return s;
}

constinit BlankSet gFirstSet = blankSet();
std::atomic<bool> gFirstSetTaken{false};

// The first set's bytes, once per process; nullptr after that (its bytes are
// no longer blank once a program has written them).
char* takeFirstSet() { return gFirstSetTaken.exchange(true) ? nullptr : gFirstSet.bytes; }
#endif

}  // namespace

GenRecords::GenRecords() {
  char* first = takeFirstSet();
  if (!first)
    for (std::size_t i = 0; i < store_.size(); ++i) store_[i].assign(kRecordSizes[i + 1], kBlank);
  bindAreas(first);
  applyStartValues(linkage_);
}

GenRecords::GenRecords(const GenRecords& other) {
  for (std::size_t i = 0; i < store_.size(); ++i) store_[i].assign(other.areas_[i].begin(), other.areas_[i].end());
  bindAreas(nullptr);
}

GenRecords& GenRecords::operator=(const GenRecords& other) {
  // Same sizes on both sides: copy the bytes, the views stay valid.
  for (std::size_t i = 0; i < areas_.size(); ++i) std::copy(other.areas_[i].begin(), other.areas_[i].end(), areas_[i].begin());
  return *this;
}

void GenRecords::bindAreas(char* first) {
  for (std::size_t i = 0; i < areas_.size(); ++i) {
    if (first) {
      areas_[i] = Area(first, kRecordSizes[i + 1]);
      first += kRecordSizes[i + 1];
    } else {
      areas_[i] = Area(store_[i]);
    }
  }
  linkage_ = GenLinkage(Params(areas_.data(), areas_.size()));
}

void GenRecords::reset() {
  for (const Area& r : areas_) std::fill(r.begin(), r.end(), kBlank);
  applyStartValues(linkage_);
}

}  // namespace vrx
