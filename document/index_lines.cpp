// The lines of the index and vocabulary, one sorted JLJAG record at a time.
//
// An entry has up to three terms and a page number. A term already shown
// by the entry before is not repeated: its page goes on a line of leader
// dots alone, lined up under the dots of the term's own line. The first
// entry opens the chapter; a new initial letter prints a divider line.
#include "document/vrxac.h"

namespace vrx::document {

void Vrxac::indexEntry() {
  const Text<200>& r = jljagRecord;
  if (r.col(1) == 'T' || isBlank(r.cols(2, 151))) return;

  printSuppression = kBlank;
  tocMark = kBlank;  // the index itself files no index entries
  setTitles("INDEX", ". INDEX");
  // the chapter's own printing may use the record area
  const Text<200> entry = r;
  if (lineCounter == 99) {
    chapterPage();
    if (controlCard.col(49) < '4') {
      pageStarted = 'X';
      prefaceName = "INDEX   ";
      chapterPreface();
    }
  }
  auto pageCheck = [&] {
    if (lineCounter >= pageLength) chapterPage();
  };
  pageCheck();
  jljagRecord = entry.view();

  const std::string_view term1 = entry.cols(2, 51), term2 = entry.cols(52, 101), term3 = entry.cols(102, 151);
  const std::string lastTerm1(lastIndexTerms.cols(1, 50));
  if (equalsPadded(term1, "VOCABULARY") && equalsPadded(lastTerm1, "VOCABULARY") &&
      lastIndexTerms.cols(51, 100) == term2)
    return;  // a vocabulary word is listed once, on its first page

  if (term1[0] != kBlank && term1[0] != lastIndexLetter) {
    lastIndexLetter = term1[0];
    Text<29> letterLine;
    letterLine.put(25, "-");
    letterLine.setCol(27, lastIndexLetter);
    letterLine.put(29, "-");
    extraSpacing = 1;
    printText(letterLine.view(), 2);
  }
  pageCheck();

  // A line that ends the entry carries the page number and the leader.
  auto finish = [&] {
    std::string page(entry.cols(152, 156));
    for (std::size_t i = 0; i < 4 && page[i] == '0'; ++i) page[i] = kBlank;
    indexLine.put(61, page);
    indexLeader();
    printText(indexLine.view());
  };
  // One level of the entry, its term at `column` unless the last entry
  // showed it; true when the entry goes on at the next level.
  auto level = [&](std::size_t column, std::string_view term, std::size_t lastFrom, std::string_view next) {
    pageCheck();
    indexLine.clear();
    if (lastIndexTerms.cols(lastFrom, lastFrom + 49) != term) {
      indexLine.put(column, term);
      lastIndexTerms.putField(lastFrom + 50, 150, "");
      if (!isBlank(next)) {
        printText(indexLine.view());  // the term alone introduces the deeper ones
        return true;
      }
    } else if (!isBlank(next)) {
      return true;
    }
    finish();
    return false;
  };
  if (level(1, term1, 1, term2) && level(6, term2, 51, term3)) {
    pageCheck();
    indexLine.clear();
    if (lastIndexTerms.cols(101, 150) != term3) indexLine.put(11, term3);
    finish();
  }
  lastIndexTerms = entry.cols(2, 151);
}

// Dots from column 58 back to one blank after the text; a line without
// text takes its dots from where the last line with text began them.
void Vrxac::indexLeader() {
  Text<65> work = indexLine;
  int p = 58;
  if (!isBlank(work.cols(1, 58))) leaderStart = 1;
  while (p >= 1 && p >= leaderStart) {
    if (work.col(static_cast<std::size_t>(p)) == kBlank) {
      work.setCol(static_cast<std::size_t>(p), '.');
      --p;
      continue;
    }
    ++p;
    if (p < 59) {
      leaderStart = p + 1;
      work.setCol(static_cast<std::size_t>(p), kBlank);
    }
    break;
  }
  indexLine = work;
}

}  // namespace vrx::document
