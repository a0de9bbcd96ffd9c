// GEN-LINKAGE: the twelve common records every generator program receives by
// reference and passes on, unchanged and in order, to every program it calls.
//
// GenRecords owns a set (the driver's working storage, or a test's fresh
// set); GenLinkage is the view a program works on during one call.
#pragma once

#include <array>
#include <cassert>
#include <span>
#include <string>
#include <string_view>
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
  GenLinkage() = default;
  explicit GenLinkage(Params params);

  Area record(Rec r) const { return areas_[static_cast<int>(r) - 1]; }
  Params params() const { return {areas_.data(), areas_.size()}; }

  Area bytes(const Field& f) const {
    assert(f.end() <= record(f.rec).size());
    return record(f.rec).subspan(f.off, f.len);
  }

  std::string_view text(const Field& f) const { return view(bytes(f)); }
  char ch(const Field& f) const { return bytes(f)[0]; }
  // Full-width comparison with the value blank-padded.
  bool is(const Field& f, std::string_view value) const { return equalsPadded(text(f), value); }
  bool blank(const Field& f) const { return isBlank(text(f)); }

  void set(const Field& f, std::string_view value) const {
    assert(value.size() <= f.len && "text does not fit its field");
    moveText(bytes(f), value);
  }
  void set(const Field& f, char c) const { set(f, std::string_view(&c, 1)); }
  void clear(const Field& f) const { fillBlanks(bytes(f)); }
  // Copy one field into another (MOVE): blank-padded or cut to the target.
  void move(const Field& to, const Field& from) const { moveText(bytes(to), text(from)); }

  long long num(const Field& f) const;
  void setNum(const Field& f, long long value) const;

 private:
  std::array<Area, 12> areas_{};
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
  std::array<std::vector<char>, 12> store_;
  std::array<Area, 12> areas_{};
  GenLinkage linkage_;

  void bindAreas();
};

// Start values of the common records: what a fresh set holds before a run
// (numeric control fields zero, group markers, defaults other Parts rely
// on). Defined in common/records/start_values.cpp.
void applyStartValues(const GenLinkage& lk);

}  // namespace vrx
