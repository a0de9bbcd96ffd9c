#include "common/linkage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace vrx {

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
