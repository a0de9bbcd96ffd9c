// The skim of the design records: a pass that only looks at the records
// GJLGAB or GJLGAD hand out, run through VKIO's skim and run by the
// requests themselves, must see the same records and leave VKIO the same:
// every common record byte for byte (read counters, record areas, statuses,
// switches, CLOSED-FILE-COUNT) and the file where the next request finds it.
#include <cstdlib>
#include <functional>

#include "services/design_skim.h"
#include "tests/services/design_files_fixture.h"

namespace vrx::test {
namespace {

class DesignSkim : public VkioFilesTest {
 protected:
  struct Outcome {
    std::vector<std::string> seen;  // record, result and found switch of each record the look saw
    GenRecords after;               // the records when the pass ended
    GenRecords next;                // and after one more request of the file
  };
  struct File {
    DesignFile file;
    const char* request;
    Field startSw, key, record, result, foundSw, readCount;
  };
  static constexpr int kSettleNone = -1;

  // A fresh run: new VKIO, fresh records, the design in place.
  void freshRun(const std::vector<std::string>& design) {
    loader::callCloseEntries();
    loader::resetInstances();
    records.reset();
    lk().set(PATH_PRINT, printPath());
    lk().set(PATH_JLJAB, dir.file("JLJAB.FIL"));
    lk().set(PATH_JLJAT, dir.file("JLJAT.FIL"));
    writeDesign("JLJAB.FIL", design);
  }

  // `start` readies the file (or leaves it unopened); the look stops at a
  // record whose found switch is not blank or whose owner is not PROG1, or
  // after `stopAfter` records; at record `settleAt` it settles and reads
  // the other file in between, or (`readsOn`) reads on in the same file,
  // as a step that reads a group of its own does.
  Outcome pass(const File& f, const std::vector<std::string>& design, const std::function<void()>& start,
               bool skim, int stopAfter = 1000, int settleAt = kSettleNone, bool readsOn = false) {
    freshRun(design);
    start();
    Outcome out;
    int n = 0;
    auto look = [&](SkimmedRecord& r) {
      out.seen.push_back(std::string(r.record) + "|" + std::string(r.result, 2) + "|" + r.foundSw);
      if (r.foundSw != ' ' || r.key().substr(1, 8) != "PROG1   ") return false;
      if (n == settleAt) {
        r.settle();
        const bool ab = f.file == DesignFile::Jljab;
        if (readsOn) {
          readOn(f.startSw, f.request);
          out.seen.push_back("read on: " + std::string(lk().text(f.record)));
        } else
          position(ab ? JLGAD_START_SW : JLGAB_START_SW, ab ? JLGAD_KEY : JLGAB_KEY,
                 designKey('M', "PROG2", "X3", 1), ab ? "GJLGAD" : "GJLGAB");
      }
      return ++n < stopAfter;
    };
    int16_t rc = 0;
    if (skim) {
      skimDesignRecords(lk(), f.file, rc, look, [&] { vkio(f.request); });
    } else {
      for (;;) {
        readOn(f.startSw, f.request);
        SkimmedRecord r;
        r.record = lk().text(f.record);
        r.result[0] = lk().text(f.result)[0];
        r.result[1] = lk().text(f.result)[1];
        r.foundSw = lk().ch(f.foundSw);
        if (!look(r) || !r.found()) break;
      }
    }
    out.after = records;
    readOn(f.startSw, f.request);
    out.next = records;
    return out;
  }

  static void expectSame(GenRecords a, GenRecords b, const std::string& what) {
    for (int r = 1; r <= 12; ++r) {
      const Area x = a.record(static_cast<Rec>(r));
      const Area y = b.record(static_cast<Rec>(r));
      ASSERT_EQ(x.size(), y.size());
      for (std::size_t i = 0; i < x.size(); ++i)
        ASSERT_EQ(x[i], y[i]) << what << ": record " << r << " offset " << i;
    }
  }

  const File files_[2] = {
      {DesignFile::Jljab, "GJLGAB", JLGAB_START_SW, JLGAB_KEY, JLGAB_RECORD, JLGAB_RESULT, JLGAB_FOUND_SW,
       JLGAB_READ_COUNT},
      {DesignFile::Jljad, "GJLGAD", JLGAD_START_SW, JLGAD_KEY, JLGAD_RECORD, JLGAD_RESULT, JLGAD_FOUND_SW,
       JLGAD_READ_COUNT},
  };
  std::string rec(std::string_view owner, std::string_view kind, int seq, std::string_view text) {
    return designRecord(designKey('M', owner, kind, seq), text);
  }
};

TEST_F(DesignSkim, SkimAndRequestsLeaveVkioTheSame) {
  const std::vector<std::string> withNext = {rec("PROG1", "X3", 1, "SCMAIN-LINE"), rec("PROG1", "X3", 2, "M 1 TO A"),
                                             rec("PROG1", "X3", 3, "DS!DONE!"), rec("PROG2", "X3", 1, "DS!OTHER!")};
  const std::vector<std::string> toEnd(withNext.begin(), withNext.begin() + 3);
  // Type L kind R1: the "NOKEY" record a request passes over, here after
  // a record the look settles at.
  const std::vector<std::string> nokey = {
      designRecord(designKey('L', "PROG1", "R1", 1), "KEY-A"), designRecord(designKey('L', "PROG1", "R1", 2), "KEY-B"),
      designRecord(designKey('L', "PROG1", "R1", 3), "NOKEY"), designRecord(designKey('L', "PROG1", "R1", 4), "KEY-C")};
  const std::vector<std::string> emptyKey = {rec("PROG0", "A1", 0, "OTHER"), rec("PROG2", "X3", 1, "DS!OTHER!")};
  struct Row {
    const char* what;
    std::vector<std::string> design;
    bool positioned;        // positioned at PROG1 X3 first, else the file is not open yet
    std::size_t expectSeen; // records the look sees
    int stopAfter = 1000;
    int settleAt = kSettleNone;
    const char* language = "";
    bool readsOn = false;
    char type = 'M';  // the type of the key positioned at
  };
  const Row rows[] = {
      {"a key that ends before the end of the file", withNext, true, 3},
      {"a key whose records run to the end of the file", toEnd, true, 3},
      {"an empty key", emptyKey, true, 1},
      {"a file not open yet", withNext, false, 4},
      {"a look that stops inside the key", withNext, true, 1, 1},
      {"a look that settles and reads the other file", withNext, true, 3, 1000, 0},
      {"a comma language: the requests themselves", withNext, true, 3, 1000, kSettleNone, "FRENCH"},
      {"a look that settles and reads on in the same file", withNext, true, 3, 1000, 0, "", true},
      {"a NOKEY record after a record the look settles at", nokey, true, 3, 1000, 0, "", false, 'L'},
  };
  ASSERT_NE(dynamic_cast<DesignRecordSkim*>(loader::find("VKIO")), nullptr) << "the skim is VKIO's own";
  for (const File& f : files_) {
    for (const Row& row : rows) {
      const std::string what = std::string(f.request) + ", " + row.what;
      auto start = [&] {
        lk().set(LANGUAGE_WORD, row.language);
        if (row.positioned) {
          position(f.startSw, f.key, designKey(row.type, "PROG1", row.type == 'L' ? "R1" : "X3", 1), f.request);
        } else {
          lk().set(f.key, designKey('M', "PROG1", "X3", 0));
        }
      };
      const Outcome byRequests = pass(f, row.design, start, false, row.stopAfter, row.settleAt, row.readsOn);
      const Outcome bySkim = pass(f, row.design, start, true, row.stopAfter, row.settleAt, row.readsOn);
      EXPECT_EQ(byRequests.seen.size(), row.expectSeen) << what;
      EXPECT_EQ(bySkim.seen, byRequests.seen) << what;
      expectSame(bySkim.after, byRequests.after, what + ", when the pass ended");
      expectSame(bySkim.next, byRequests.next, what + ", after the next request");
    }
  }
}

// What the walk leaves, from the design: the program's three records read,
// the last in the area, and at the end of the file the close.
TEST_F(DesignSkim, WalkToTheEndLeavesTheLastRecordCountedAndTheFileClosed) {
  const std::vector<std::string> design = {rec("PROG1", "X3", 1, "SCMAIN-LINE"), rec("PROG1", "X3", 2, "M 1 TO A"),
                                           rec("PROG1", "X3", 3, "DS!DONE!")};
  freshRun(design);
  position(JLGAB_START_SW, JLGAB_KEY, designKey('M', "PROG1", "X3", 1), "GJLGAB");
  std::vector<std::string> seen;
  int16_t rc = 0;
  skimDesignRecords(
      lk(), DesignFile::Jljab, rc,
      [&](SkimmedRecord& r) {
        seen.emplace_back(r.found() ? r.text().substr(0, 11) : "end");
        return r.found() && seen.size() < 2;
      },
      [&] { vkio("GJLGAB"); });
  EXPECT_EQ(seen, (std::vector<std::string>{"M 1 TO A   ", "DS!DONE!   "}));
  EXPECT_EQ(lk().text(JLGAB_RECORD), design[2]);
  // The positioning counts its read and its find, each read on one more.
  EXPECT_EQ(lk().num(JLGAB_READ_COUNT), 4);
  EXPECT_EQ(lk().text(JLGAB_OPEN_SW), "1");
  seen.clear();
  skimDesignRecords(
      lk(), DesignFile::Jljab, rc,
      [&](SkimmedRecord& r) {
        seen.emplace_back(r.found() ? r.text().substr(0, 11) : "end");
        return true;
      },
      [&] { vkio("GJLGAB"); });
  EXPECT_EQ(seen, (std::vector<std::string>{"end"}));
  EXPECT_EQ(lk().text(JLGAB_RESULT), "E ");
  EXPECT_EQ(lk().text(JLGAB_OPEN_SW), "0");
  EXPECT_EQ(trim(lk().text(CLOSED_FILE_COUNT)), "4");
}

// A request VKIO does in place (a read-on handing out the record ahead, a
// positioning that reads the record its START found) leaves every common
// record as the request's full steps do. The full steps run with the file
// layer's cache off: with no snapshot, no record is handed out in place.
TEST_F(DesignSkim, RequestsInPlaceLeaveVkioAsTheFullSteps) {
  const std::vector<std::string> withNext = {rec("PROG1", "X3", 1, "SCMAIN-LINE"), rec("PROG1", "X3", 2, "M 1 TO A"),
                                             rec("PROG1", "X3", 3, "DS!DONE!"), rec("PROG2", "X3", 1, "DS!OTHER!")};
  const std::vector<std::string> nokey = {
      designRecord(designKey('L', "PROG1", "R1", 1), "KEY-A"), designRecord(designKey('L', "PROG1", "R1", 2), "NOKEY"),
      designRecord(designKey('L', "PROG1", "R1", 3), "KEY-B"), rec("PROG1", "X3", 1, "SCMAIN-LINE")};
  // A step: START-SW "1" positions at the key; any other START-SW reads on.
  struct Step {
    char startSw;
    std::string key;
  };
  const std::string prog1 = designKey('M', "PROG1", "X3", 1), prog1Seq2 = designKey('M', "PROG1", "X3", 2),
                    prog2 = designKey('M', "PROG2", "X3", 1), missing = designKey('M', "PROG1", "X3", 9),
                    past = designKey('M', "ZZZZ", "X3", 1), nokeyFirst = designKey('L', "PROG1", "R1", 1),
                    nokeySecond = designKey('L', "PROG1", "R1", 2);
  struct Row {
    const char* what;
    std::vector<std::string> design;
    std::vector<Step> steps;
    const char* language = "";
  };
  const Row rows[] = {
      {"read on over the key's end, to the end of the file and on after it",
       withNext,
       {{'1', prog1}, {'N', ""}, {'N', ""}, {'N', ""}, {'N', ""}, {'N', ""}, {'N', ""}}},
      {"read on with START-SW blank", withNext, {{'1', prog1}, {' ', ""}, {' ', ""}}},
      {"a close request after a read on", withNext, {{'1', prog1}, {'N', ""}, {'C', ""}, {'N', ""}}},
      {"a NOKEY record of the key passed over", nokey, {{'1', nokeyFirst}, {'N', ""}, {'N', ""}, {'N', ""}}},
      {"a positioning at a NOKEY record, which it passes over", nokey, {{'1', nokeySecond}, {'N', ""}}},
      {"positionings at the record read, the one before, one missing and one past the end",
       withNext,
       {{'1', prog1Seq2}, {'N', ""}, {'1', prog1Seq2}, {'1', prog1}, {'1', missing}, {'N', ""}, {'1', prog2},
        {'1', past}, {'N', ""}, {'1', prog1}}},
      {"a comma language", withNext, {{'1', prog1}, {'N', ""}, {'N', ""}}, "FRENCH"},
  };
  for (const File& f : files_) {
    for (const Row& row : rows) {
      auto run = [&](bool cache) {
        if (!cache) ::setenv("VRX_FILE_CACHE", "off", 1);
        freshRun(row.design);
        lk().set(LANGUAGE_WORD, row.language);
        std::vector<GenRecords> after;
        for (const Step& step : row.steps) {
          if (step.startSw == '1') {
            position(f.startSw, f.key, step.key, f.request);
          } else {
            lk().set(f.startSw, step.startSw);
            vkio(f.request);
          }
          after.push_back(records);
        }
        ::unsetenv("VRX_FILE_CACHE");
        return after;
      };
      const std::vector<GenRecords> inPlace = run(true), fullSteps = run(false);
      ASSERT_EQ(inPlace.size(), fullSteps.size());
      for (std::size_t i = 0; i < inPlace.size(); ++i)
        expectSame(inPlace[i], fullSteps[i], std::string(f.request) + ", " + row.what + ", step " + std::to_string(i + 1));
    }
  }
}

}  // namespace
}  // namespace vrx::test
