// The records a run files in JLJAS besides the manual: captured manual
// lines numbered by kind, and the run record of a run that asks for it.
#include <functional>

#include "platform/clock/clock.h"
#include "platform/files/files.h"
#include "tests/document/document_fixture.h"

namespace vrx::document::test {
namespace {

struct CaptureRun : Vrxac {
  std::function<void(CaptureRun&)> duringBilling;
  std::function<void(CaptureRun&)> beforeRunRecord;
  Text<84> beforeRecord, runRecord;
  int runRecords = 0;
  void billingChapter() override {
    if (duringBilling) duringBilling(*this);
  }
  void writeRunRecord() override {
    if (beforeRunRecord) beforeRunRecord(*this);
    beforeRecord = jljasRecord;
    Vrxac::writeRunRecord();
    runRecord = jljasRecord;
    ++runRecords;
  }
  // prints a line with a capture kind and answers the sequence it was given
  std::string capture(char kind, std::string_view text) {
    captureKind = kind;
    printText(text);
    return std::string(jljasRecord.cols(9, 14));
  }
};

class RunRecord : public DocumentFixture {
 protected:
  RunRecord() {
    clock::fix({2026, 1, 5, 9, 8, 7, 0});
    addOverhead();
  }
  ~RunRecord() override { clock::release(); }
  void prepareStatistics() {
    ASSERT_TRUE(files::writeIndexedFile(path("JLJAS.DAT"), kDesignRecordLength, {1, 24}, {}).ok());
  }
  std::vector<std::string> statistics() const { return files::readLines(path("JLJAS.DAT")); }
  static std::string card(char runRecordOption) {
    std::string c(80, ' ');
    c.replace(0, 8, "$LIBRARY");
    c[52] = runRecordOption;
    return c;
  }
};

TEST_F(RunRecord, CapturedLinesAreNumberedFromZeroForEachRunOfAKind) {
  prepareStatistics();
  cards = {card('0')};
  CaptureRun p;
  std::vector<std::string> sequences;
  const std::string first = "  FIRST CAPTURED LINE, WHOSE TEXT RUNS PAST THE SIXTY-FIRST CHARACTER OF THE LINE";
  p.duringBilling = [&](CaptureRun& r) {
    sequences.push_back(r.capture('A', first));
    sequences.push_back(r.capture('A', "  SECOND"));
    sequences.push_back(r.capture('B', "  THIRD"));
    sequences.push_back(r.capture('A', "  FOURTH"));
    sequences.push_back(r.capture('A', "  FIFTH"));
    r.captureKind = ' ';
  };
  run(&p);
  EXPECT_EQ(sequences, (std::vector<std::string>{"000000", "000001", "000000", "000000", "000001"}));
  EXPECT_EQ(p.runRecords, 0) << "column 53 is not 1";

  // the first record as filed: kind, blank, the start value's blanks and
  // zeros around the sequence, the printed line's characters 3-61
  const auto recs = statistics();
  ASSERT_FALSE(recs.empty());
  Text<84> expected(std::string(8, ' ') + std::string(17, '0'));
  expected.setCol(2, 'A');
  expected.put(9, "000000");
  expected.put(26, first.substr(2, 59));
  EXPECT_EQ(recs.front(), expected.str());
  // a return to kind A numbers from 000000 again: its records take the
  // keys of the first ones, which the file already holds
  EXPECT_EQ(recs.size(), 3u);
  const auto m = messages();
  EXPECT_EQ(std::count(m.begin(), m.end(), " JLJAS OPEN FOR I-O"), 1);
  EXPECT_EQ(m.back(), " VRXAC - EOJ.") << "a duplicate key does not end the run";
}

TEST_F(RunRecord, TheRunRecordKeepsWhatTheLastCapturedLineLeft) {
  prepareStatistics();
  cards = {card('1')};
  CaptureRun p;
  p.duringBilling = [](CaptureRun& r) {
    r.capture('C', "  " + std::string(59, 'Q'));
    r.captureKind = ' ';
  };
  p.beforeRunRecord = [](CaptureRun& r) {
    r.captureKind = 'C';  // the manual's last lines are captured
    r.recordsReadTotal = 123456;
    r.pageCounter = 37;
    r.writtenCount = 4321;
  };
  run(&p);
  ASSERT_EQ(p.runRecords, 1);
  const Text<84>& r = p.runRecord;
  EXPECT_EQ(r.cols(2, 3), "A1");
  EXPECT_EQ(r.cols(4, 8), "VRXAC");
  EXPECT_EQ(r.cols(9, 14), "260105") << "the start date as YYMMDD";
  EXPECT_EQ(r.cols(15, 20), "090807");
  EXPECT_EQ(r.cols(27, 46), "10.18.16MAY 12, 1993");
  EXPECT_EQ(r.cols(47, 51), "23456") << "the low-order digits of the count";
  EXPECT_EQ(r.cols(57, 60), "0000");
  EXPECT_EQ(r.cols(61, 64), "0037");
  EXPECT_EQ(r.cols(65, 69), "04321");
  EXPECT_EQ(r.cols(70, 75), "090807");
  // what the captured line left stays where the run record puts nothing
  EXPECT_EQ(r.cols(21, 25), p.beforeRecord.cols(21, 25));
  EXPECT_EQ(r.col(26), 'Q');
  EXPECT_EQ(r.cols(52, 56), "QQQQQ");
  EXPECT_EQ(r.cols(76, 84), "QQQQQQQQQ");

  // the manual's closing line is captured after the run record, and its
  // record keeps the program's name
  const auto recs = statistics();
  const bool closingLine = std::any_of(recs.begin(), recs.end(), [](const std::string& rec) {
    return rec.size() == 84 && rec[1] == 'C' && rec.substr(3, 5) == "VRXAC";
  });
  EXPECT_TRUE(closingLine);
  EXPECT_TRUE(std::any_of(recs.begin(), recs.end(), [](const std::string& rec) { return rec.substr(1, 7) == "A1VRXAC"; }));
}

}  // namespace
}  // namespace vrx::document::test
