// The sort facility: a SORT with an input and an output procedure.
//
// The input procedure hands records over with release(), the records are
// ordered by the key fields, and the output procedure takes them back in
// key order with returnRecord(). Records are kept byte for byte (packed
// fields and HIGH-VALUES too) and compared as unsigned characters, field by
// field, each ascending or descending. Records equal in every key field come
// out in the order they were released.
//
// Statuses (sort-file statuses of standard COBOL):
//   "00" success            "10" RETURN after the last record
//   "44" RELEASE of a record whose length is not the sort record's
//   "46" RETURN after the end was reported
//   "47" RETURN outside the output procedure
//   "48" RELEASE outside the input procedure
// A RELEASE or RETURN with a status of "3" or above fails the sort: its
// return code (SORT-RETURN) becomes 16, and the running procedure should
// leave at once. The end of the records ("10") is no failure.
//
// The records are held in memory; no sort work file is written.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/files/files.h"

namespace vrx::files {

struct SortKey {
  std::size_t offset = 0;  // 0-based position in the record
  std::size_t length = 0;
  bool ascending = true;
};

class SortFile {
 public:
  // Keys in order of significance; each must lie inside the record.
  SortFile(std::size_t recordLength, std::vector<SortKey> keys);

  // SORT ... INPUT PROCEDURE input OUTPUT PROCEDURE output. Returns the
  // sort's return code: 0, or 16 when a RELEASE or RETURN failed.
  int sort(const std::function<void()>& input, const std::function<void()>& output);

  Status release(std::span<const char> record);
  Status returnRecord(std::span<char> record);

  Status status() const { return status_; }
  int sortReturn() const { return sortReturn_; }
  std::size_t recordLength() const { return recordLength_; }

 private:
  enum class Phase { Idle, Input, Output };
  Status fail(Status s);

  std::size_t recordLength_;
  std::vector<SortKey> keys_;
  std::vector<std::string> records_;
  std::size_t next_ = 0;
  bool endReported_ = false;
  Phase phase_ = Phase::Idle;
  Status status_;
  int sortReturn_ = 0;
};

}  // namespace vrx::files
