// GEN-LINKAGE: the twelve common records every generator program receives by
// reference and passes on, unchanged and in order, to every program it calls.
//
// GenRecords owns a set (the driver's working storage, or a test's fresh
// set); GenLinkage is the view a program works on during one call.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/numeric.h"
#include "common/records/field.h"
#include "common/text.h"

namespace vrx {

using Area = std::span<char>;
// The parameters of a call by name: every parameter is an area passed by
// reference.
using Params = std::span<const Area>;

class GenLinkage {
 public:
  static constexpr std::size_t kRecords = 12;

  GenLinkage() : areas_(kNoRecords.data()) {}
  // Inline, every call of a program makes one: a full list is viewed where
  // the caller keeps it (the areas are passed by reference, so nothing is
  // copied); a short list, a caller's fault, is copied, the missing records
  // left empty rather than read past the caller's list.
  explicit GenLinkage(Params params) {
    if (params.size() >= kRecords) {
      areas_ = params.data();
      return;
    }
    own_.areas = {};
    for (std::size_t i = 0; i < params.size(); ++i) own_.areas[i] = params[i];
    areas_ = own_.areas.data();
  }
  GenLinkage(const GenLinkage& other) { copyFrom(other); }
  GenLinkage& operator=(const GenLinkage& other) {
    if (this != &other) copyFrom(other);
    return *this;
  }

  Area record(Rec r) const { return areas_[static_cast<int>(r) - 1]; }
  Params params() const { return {areas_, kRecords}; }

  Area bytes(const Field& f) const {
    assert(f.end() <= record(f.rec).size());
    return record(f.rec).subspan(f.off, f.len);
  }

  std::string_view text(const Field& f) const { return view(bytes(f)); }
  char ch(const Field& f) const { return bytes(f)[0]; }
  // Full-width comparison with the value blank-padded.
  bool is(const Field& f, std::string_view value) const { return equalsPadded(text(f), value); }
  bool blank(const Field& f) const { return isBlank(text(f)); }

  [[gnu::always_inline]] void set(const Field& f, std::string_view value) const {
    assert(value.size() <= f.len && "text does not fit its field");
    moveText(bytes(f), value);
  }
  void set(const Field& f, char c) const { set(f, std::string_view(&c, 1)); }
  [[gnu::always_inline]] void clear(const Field& f) const { fillBlanks(bytes(f)); }
  // Copy one field into another (MOVE): blank-padded or cut to the target.
  [[gnu::always_inline]] void move(const Field& to, const Field& from) const { moveText(bytes(to), text(from)); }

  // Inline, so that a field known where it is used costs only its own
  // encoding; the counters and switches are mostly 2- and 4-byte integers,
  // taken here at once.
  long long num(const Field& f) const {
    switch (f.enc) {
      case Enc::Digits:
      case Enc::Text: return readDigits(text(f));
      case Enc::Packed: return readPacked(bytes(f));
      case Enc::Binary: {
        const Area b = bytes(f);
        if (b.size() == 2) return (byteAt(b, 0) << 8) | byteAt(b, 1);
        if (b.size() == 4)
          return static_cast<long long>((std::uint32_t{byteAt(b, 0)} << 24) | (byteAt(b, 1) << 16) |
                                        (byteAt(b, 2) << 8) | byteAt(b, 3));
        return static_cast<long long>(readBigEndian(b));
      }
    }
    return 0;
  }
  void setNum(const Field& f, long long value) const {
    switch (f.enc) {
      case Enc::Packed: putPacked(bytes(f), value); return;
      case Enc::Binary: {
        assert(value >= 0);
        const Area b = bytes(f);
        const auto v = static_cast<std::uint64_t>(value);
        if (b.size() == 2 && v < (std::uint64_t{1} << 16)) {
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

 private:
  static unsigned byteAt(const Area& a, std::size_t i) { return static_cast<unsigned char>(a[i]); }

  void copyFrom(const GenLinkage& other) {
    if (other.areas_ == other.own_.areas.data()) {
      own_.areas = other.own_.areas;
      areas_ = own_.areas.data();
    } else {
      areas_ = other.areas_;
    }
  }

  static constexpr std::array<Area, kRecords> kNoRecords{};

  // The twelve areas: the caller's list, or own_ for a short one.
  const Area* areas_;
  // Left unset unless a short list is copied into it: a full list, every
  // call's, costs one pointer.
  union Own {
    Own() {}
    std::array<Area, kRecords> areas;
  } own_;
};

class GenRecords {
 public:
  GenRecords();  // a fresh set: every record blank, then the start values
  // A copy owns its own bytes (a snapshot), never a view of the original's.
  GenRecords(const GenRecords& other);
  GenRecords& operator=(const GenRecords& other);
  void reset();

  GenLinkage& linkage() { return linkage_; }
  Params params() const { return linkage_.params(); }
  Area record(Rec r) { return linkage_.record(r); }

 private:
  // The records' bytes: the process's first set (see linkage.cpp) or these
  // twelve buffers, which are empty then.
  std::array<std::vector<char>, 12> store_;
  std::array<Area, 12> areas_{};
  GenLinkage linkage_;

  // The views on `first` (the first set's bytes) or, when null, on store_.
  void bindAreas(char* first);
};

// Start values of the common records: what a fresh set holds before a run
// (numeric control fields zero, group markers, defaults other Parts rely
// on). Defined in common/records/start_values.cpp.
void applyStartValues(const GenLinkage& lk);

}  // namespace vrx
