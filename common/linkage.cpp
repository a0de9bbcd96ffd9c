#include "common/linkage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace vrx {

GenLinkage::GenLinkage(Params params) {
  assert(params.size() == areas_.size());
  // A short parameter list leaves the missing records empty rather than
  // reading past the caller's list. The full list (every call) is copied
  // as one block of known size.
  if (params.size() >= areas_.size())
    std::memcpy(static_cast<void*>(areas_.data()), params.data(), sizeof areas_);
  else
    std::copy_n(params.begin(), params.size(), areas_.begin());
}

namespace {

// The counters and switches of the records are mostly 2- and 4-byte
// integers: taken here at once, the rest byte by byte.
inline unsigned byteAt(const Area& a, std::size_t i) { return static_cast<unsigned char>(a[i]); }

}  // namespace

long long GenLinkage::num(const Field& f) const {
  switch (f.enc) {
    case Enc::Digits: return readDigits(text(f));
    case Enc::Packed: return readPacked(bytes(f));
    case Enc::Binary: {
      const Area b = bytes(f);
      if (b.size() == 2) return (byteAt(b, 0) << 8) | byteAt(b, 1);
      if (b.size() == 4)
        return static_cast<long long>((std::uint32_t{byteAt(b, 0)} << 24) | (byteAt(b, 1) << 16) |
                                      (byteAt(b, 2) << 8) | byteAt(b, 3));
      return static_cast<long long>(readBigEndian(b));
    }
    case Enc::Text: return readDigits(text(f));
  }
  return 0;
}

void GenLinkage::setNum(const Field& f, long long value) const {
  switch (f.enc) {
    case Enc::Packed: putPacked(bytes(f), value); return;
    case Enc::Binary: {
      assert(value >= 0);
      const Area b = bytes(f);
      const auto v = static_cast<uint64_t>(value);
      if (b.size() == 2 && v < (1u << 16)) {
        b[0] = static_cast<char>(v >> 8);
        b[1] = static_cast<char>(v);
        return;
      }
      if (b.size() == 4 && v < (std::uint64_t{1} << 32)) {
        b[0] = static_cast<char>(v >> 24);
        b[1] = static_cast<char>(v >> 16);
        b[2] = static_cast<char>(v >> 8);
        b[3] = static_cast<char>(v);
        return;
      }
      putBigEndian(b, v);
      return;
    }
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
