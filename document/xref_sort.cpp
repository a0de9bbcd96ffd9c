// The sorts of the where-used list, the index and the JLJAH listing.
//
// Earlier passes write their records unordered to a work file; each sort
// closes the file's output side, reads the records back through the work
// file's reader into the run time's sort, and hands them in key order to
// the chapter's line printer. An empty work file gives no sort and no
// lines. A failed sort leaves its chapter incomplete; the run goes on.
#include <algorithm>
#include <functional>

#include "document/vrxac.h"
#include "platform/files/sort.h"

namespace vrx::document {

namespace {

struct WorkSort {
  std::string_view sortFile;  // the sort work file's name, for the file-error report
  std::size_t length;         // sort record length
  std::vector<files::SortKey> keys;
};

// Steps shared by the three sorts. `read` is the record area the work
// file's reader fills; `area` the one the printer reads, the sorted record
// at its front and blanks after it. An empty work file gives no sort.
void sortWorkFile(Vrxac& p, WorkFileBlock& w, const WorkSort& spec, std::span<const char> read,
                  std::span<char> area, const std::function<void()>& prepare,
                  const std::function<void()>& entry, const std::function<void()>& atEnd = {}) {
  if (w.count == 0) return;
  w.request = 'C';
  p.writeWorkOutput(w);
  w.request = ' ';
  w.status = "  ";
  prepare();

  files::SortFile sort(spec.length, spec.keys);
  const auto input = [&] {
    for (;;) {
      p.readWorkInput(w);
      if (w.status == "E ") return;
      sort.release(read.first(spec.length));
      if (sort.sortReturn() != 0) return;
    }
  };
  const auto output = [&] {
    std::string sorted(spec.length, ' ');
    for (;;) {
      const files::Status s = files::checked(spec.sortFile, "RETURN", sort.returnRecord(sorted));
      if (sort.sortReturn() != 0) return;
      if (s.atEnd()) break;
      std::fill(area.begin(), area.end(), kBlank);
      std::copy_n(sorted.begin(), std::min(sorted.size(), area.size()), area.begin());
      entry();
    }
    if (atEnd) atEnd();
  };
  p.sortReturn = sort.sort(input, output);
}

}  // namespace

void Vrxac::whereUsedListing() { sortWhereUsedRecords(); }
void Vrxac::indexChapter() { sortIndexRecords(); }

void Vrxac::sortWhereUsedRecords() {
  const WorkSort spec{"$JLSAB.$$$", 135, {{0, 25}, {25, 1}, {26, 5}, {38, 30}}};
  sortWorkFile(
      *this, jljam, spec, jljamRecord.c, referenceRecord.c, [&] { nameCount = 0; },
      [&] { whereUsedEntry(); });
}

void Vrxac::sortIndexRecords() {
  const WorkSort spec{"$JLSAG.$$$", 200, {{1, 155}}};
  sortWorkFile(
      *this, jljag, spec, jljagRecord.c, jljagRecord.c, [&] { lineCounter = 99; }, [&] { indexEntry(); });
}

// The printer closes its last group on a record of all HIGH-VALUES after
// the last one, also when the file held a single record.
void Vrxac::sortJljahRecords() {
  const WorkSort spec{"$JLSAH.$$$", 55, {{0, 13}}};
  sortWorkFile(
      *this, jljah, spec, jljahRecord.c, std::span<char>(jljahRecord.c).first(55),
      [&] {
        lineCounter = 99;
        jljahGroupKey.clear();
      },
      [&] { jljahListingEntry(); },
      [&] {
        std::fill_n(jljahRecord.c.begin(), 55, '\xff');
        jljahListingEntry();
      });
}

}  // namespace vrx::document
