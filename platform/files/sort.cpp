/*
 * Runs a sort as a small state machine: the input procedure fills the record list through
 * release(), the list is sorted in place, and the output procedure drains it through
 * returnRecord(). The phase decides which of the two calls is accepted, and a failure in the input
 * procedure skips the ordering and the output.
 */
#include "platform/files/sort.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace vrx::files {

SortFile::SortFile(std::size_t recordLength, std::vector<SortKey> keys)
    : recordLength_(recordLength), keys_(std::move(keys)) {
  // With 80-byte records, offset 70 and length 10 just fit; length 11 is refused. The comparison
  // in sort() relies on this.
  for (const SortKey& k : keys_)
    if (k.length == 0 || k.offset + k.length > recordLength_)
      throw std::invalid_argument("sort key outside the sort record");
}

// Successes pass through here too: they replace the status but leave an earlier 16 standing until
// the next sort().
Status SortFile::fail(Status s) {
  status_ = s;
  if (s.failed()) sortReturn_ = 16;
  return s;
}

int SortFile::sort(const std::function<void()>& input, const std::function<void()>& output) {
  records_.clear();
  next_ = 0;
  endReported_ = false;
  sortReturn_ = 0;
  status_ = Status{};

  phase_ = Phase::Input;
  if (input) input();
  if (sortReturn_ != 0) {
    phase_ = Phase::Idle;
    records_.clear();
    return sortReturn_;
  }

  auto less = [&](const std::string& a, const std::string& b) {
    for (const SortKey& k : keys_) {
      const int c = std::memcmp(a.data() + k.offset, b.data() + k.offset, k.length);
      if (c != 0) return k.ascending ? c < 0 : c > 0;
    }
    // Equal keys must compare as not less, for descending keys too, or the sort's ordering rule
    // breaks.
    return false;
  };
  std::stable_sort(records_.begin(), records_.end(), less);

  phase_ = Phase::Output;
  status_ = Status{};
  if (output) output();
  phase_ = Phase::Idle;
  records_.clear();
  return sortReturn_;
}

Status SortFile::release(std::span<const char> record) {
  if (phase_ != Phase::Input) return fail(Status{'4', '8'});
  if (record.size() != recordLength_) return fail(Status{'4', '4'});
  records_.emplace_back(record.data(), record.size());
  return fail(Status{});
}

Status SortFile::returnRecord(std::span<char> record) {
  if (phase_ != Phase::Output) return fail(Status{'4', '7'});
  if (next_ >= records_.size()) {
    // The first call past the end gives "10" and sets the flag; the next gives "46".
    if (endReported_) return fail(Status{'4', '6'});
    endReported_ = true;
    return fail(Status{'1', '0'});
  }
  const std::string& r = records_[next_++];
  // a shorter area takes the front of the record, a longer one is padded
  const std::size_t n = std::min(record.size(), r.size());
  std::memcpy(record.data(), r.data(), n);
  std::fill(record.begin() + static_cast<std::ptrdiff_t>(n), record.end(), ' ');
  return fail(Status{});
}

}  // namespace vrx::files
