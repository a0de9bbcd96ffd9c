#include "common/linkage.h"

#include <algorithm>
#include <cstdlib>

namespace vrx {

GenLinkage::GenLinkage(Params params) {
  assert(params.size() == areas_.size());
  // A short parameter list leaves the missing records empty rather than
  // reading past the caller's list.
  std::copy_n(params.begin(), std::min(params.size(), areas_.size()), areas_.begin());
}

long long GenLinkage::num(const Field& f) const {
  switch (f.enc) {
    case Enc::Digits: return readDigits(text(f));
    case Enc::Packed: return readPacked(bytes(f));
    case Enc::Binary: return static_cast<long long>(readBigEndian(bytes(f)));
    case Enc::Text: return readDigits(text(f));
  }
  return 0;
}

void GenLinkage::setNum(const Field& f, long long value) const {
  switch (f.enc) {
    case Enc::Packed: putPacked(bytes(f), value); return;
    case Enc::Binary:
      assert(value >= 0);
      putBigEndian(bytes(f), static_cast<uint64_t>(value));
      return;
    case Enc::Digits:
    case Enc::Text: putDigits(bytes(f), value); return;
  }
}

GenRecords::GenRecords() {
  for (std::size_t i = 0; i < store_.size(); ++i) store_[i].assign(kRecordSizes[i + 1], kBlank);
  bindAreas();
  applyStartValues(linkage_);
}

GenRecords::GenRecords(const GenRecords& other) : store_(other.store_) { bindAreas(); }

GenRecords& GenRecords::operator=(const GenRecords& other) {
  // Same sizes on both sides: copy the bytes, the views stay valid.
  for (std::size_t i = 0; i < store_.size(); ++i) store_[i] = other.store_[i];
  bindAreas();
  return *this;
}

void GenRecords::bindAreas() {
  for (std::size_t i = 0; i < store_.size(); ++i) areas_[i] = Area(store_[i]);
  linkage_ = GenLinkage(Params(areas_.data(), areas_.size()));
}

void GenRecords::reset() {
  for (auto& r : store_) std::fill(r.begin(), r.end(), kBlank);
  applyStartValues(linkage_);
}

}  // namespace vrx
