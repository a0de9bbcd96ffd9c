// The file handler: statuses, positions, independent opens, file forms on
// disk and the temporary file of output opens.
#include "platform/files/files.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/records_fixture.h"

namespace vrx::test {
namespace {

using files::File;
using files::OpenMode;
using files::Org;

constexpr std::size_t kLen = 12;
constexpr files::KeySpec kKey{0, 4};

std::string rec(std::string_view key, std::string_view text) { return padded(std::string(key) + std::string(text), kLen); }

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeRaw(const std::string& path, const std::string& data) {
  std::ofstream(path, std::ios::binary) << data;
}

class FilesTest : public ::testing::Test {
 protected:
  // An indexed file of keys AAAA, CCCC, EEEE.
  std::string indexedFile() {
    const std::string path = dir.file("keyed.dat");
    EXPECT_TRUE(files::writeIndexedFile(path, kLen, kKey,
                                        {rec("EEEE", "five"), rec("AAAA", "one"), rec("CCCC", "three")})
                    .ok());
    return path;
  }
  std::string readNext(File& f, files::Status* status = nullptr) {
    std::string r(kLen, '?');
    const auto s = f.readNext(r);
    if (status) *status = s;
    return s.ok() ? r : std::string(s.text());
  }
  TempDir dir;
};

TEST_F(FilesTest, IndexedStartFindsTheFirstKeyNotLess) {
  const std::string path = indexedFile();
  struct Case {
    std::string key, status, next;
  };
  const Case cases[] = {
      {"AAAA", "00", rec("AAAA", "one")},   {"BBBB", "00", rec("CCCC", "three")},
      {"CC", "00", rec("CCCC", "three")},   {"    ", "00", rec("AAAA", "one")},
      {"EEEE", "00", rec("EEEE", "five")},  {"EEEF", "23", "46"},  // nothing: no position
      {"ZZZZ", "23", "46"},
  };
  for (const auto& c : cases) {
    File f(Org::Indexed, kLen, kKey);
    ASSERT_TRUE(f.open(path, OpenMode::Input).ok());
    // A record read before the START must not come back after a failed one.
    readNext(f);
    EXPECT_EQ(f.start(c.key).text(), c.status) << c.key;
    EXPECT_EQ(readNext(f), c.next) << c.key;
    f.close();
  }
}

// A START and READ NEXT at a key the file holds, the record looked at in
// place, leave the open as the two would; a key it does not hold exactly
// (or a short one) is left to them, the position unmoved.
TEST_F(FilesTest, IndexedStartAtAHeldKeyReadsItsRecordInPlace) {
  const std::string path = indexedFile();
  struct Case {
    std::string key, record, next;  // record: "" when the key is not held
  };
  const Case cases[] = {
      {"AAAA", rec("AAAA", "one"), rec("CCCC", "three")}, {"CCCC", rec("CCCC", "three"), rec("EEEE", "five")},
      {"EEEE", rec("EEEE", "five"), "10"},                {"BBBB", "", rec("CCCC", "three")},
      {"CC", "", rec("CCCC", "three")},                    {"ZZZZ", "", rec("CCCC", "three")},
  };
  for (const auto& c : cases) {
    File f(Org::Indexed, kLen, kKey);
    ASSERT_TRUE(f.open(path, OpenMode::Input).ok());
    readNext(f);  // stands after AAAA
    const std::uint64_t moves = f.moves();
    const char* held = f.startAndReadHeld(c.key);
    EXPECT_EQ(held ? std::string(held, kLen) : "", c.record) << c.key;
    EXPECT_EQ(f.moves(), moves + (held ? 2 : 0)) << c.key;
    EXPECT_EQ(readNext(f), c.next) << c.key;
    f.close();
  }
}

// READ NEXT in place reads on as READ NEXT does and leaves its end, where
// it reads nothing, to READ NEXT.
TEST_F(FilesTest, IndexedReadNextInPlaceReadsOnToTheEnd) {
  File f(Org::Indexed, kLen, kKey);
  ASSERT_TRUE(f.open(indexedFile(), OpenMode::Input).ok());
  const std::uint64_t moves = f.moves();
  std::string read;
  while (const char* held = f.readNextHeld()) read += std::string(held, kLen) + "|";
  EXPECT_EQ(read, rec("AAAA", "one") + "|" + rec("CCCC", "three") + "|" + rec("EEEE", "five") + "|");
  EXPECT_EQ(f.moves(), moves + 3);
  EXPECT_EQ(readNext(f), "10");
  EXPECT_EQ(f.readNextHeld(), nullptr) << "no position after the end";
  EXPECT_EQ(f.start("CCCC").text(), "00");
  ASSERT_NE(f.readNextHeld(), nullptr);
  EXPECT_EQ(readNext(f), rec("EEEE", "five"));
}

// From wherever the file stands, a START finds the first key not less than
// its own, the key near the position or far from it, before or after it.
TEST_F(FilesTest, IndexedStartFromAnyPositionFindsTheFirstKeyNotLess) {
  const std::string path = dir.file("many.dat");
  auto key = [](int n) {
    std::string k = std::to_string(n);
    return "K" + std::string(3 - k.size(), '0') + k;
  };
  std::vector<std::string> records;  // the even keys K000 .. K398
  for (int n = 0; n < 400; n += 2) records.push_back(rec(key(n), "#" + std::to_string(n)));
  ASSERT_TRUE(files::writeIndexedFile(path, kLen, kKey, records).ok());
  File f(Org::Indexed, kLen, kKey);
  ASSERT_TRUE(f.open(path, OpenMode::Input).ok());
  for (const int from : {0, 2, 114, 396, 398}) {
    for (int n = 0; n < 399; ++n) {
      ASSERT_EQ(f.start(key(from)).text(), "00");
      readNext(f);  // stands after the record K<from>
      ASSERT_EQ(f.start(key(n)).text(), "00") << from << " " << n;
      const int found = n % 2 == 0 ? n : n + 1;
      EXPECT_EQ(readNext(f), rec(key(found), "#" + std::to_string(found))) << "from " << from << ", key " << n;
    }
    EXPECT_EQ(f.start("A").text(), "00");
    EXPECT_EQ(readNext(f), rec("K000", "#0"));
    EXPECT_EQ(f.start(key(399)).text(), "23") << "no key at or after it";
    EXPECT_EQ(readNext(f), "46");
  }
}

// Keys as long as a design record's (14 characters, the sequence number
// packed in the last three): they sort as their bytes do, unsigned, whether
// they differ in the first eight characters, in the last or only in a
// packed byte above X'7F'; a START back at the record just read, or at the
// one before it, finds it again.
TEST_F(FilesTest, IndexedStartOrdersLongKeysByTheirBytes) {
  constexpr std::size_t kLongLen = 20;
  constexpr files::KeySpec kLongKey{1, 14};
  const std::string path = dir.file("long.dat");
  const std::vector<std::string> keys = {
      std::string("MABXBM   X3\x00\x01\x0f", 14), std::string("MABXBM   X3\x00\x7f\x0f", 14),
      std::string("MABXBM   X3\x00\x80\x0f", 14), std::string("MABXBM   X3\x99\x99\x9f", 14),
      std::string("MABXBN   X3\x00\x01\x0f", 14), std::string("N\xff       X3\x00\x01\x0f", 14)};
  std::vector<std::string> records;
  for (std::size_t i = 0; i < keys.size(); ++i)
    records.push_back(padded(" " + keys[keys.size() - 1 - i] + std::to_string(keys.size() - 1 - i), kLongLen));
  ASSERT_TRUE(files::writeIndexedFile(path, kLongLen, kLongKey, records).ok());
  File f(Org::Indexed, kLongLen, kLongKey);
  ASSERT_TRUE(f.open(path, OpenMode::Input).ok());
  auto next = [&] {
    std::string r(kLongLen, '?');
    return f.readNext(r).ok() ? r.substr(1, 14) : std::string("none");
  };
  for (std::size_t at = 0; at < keys.size(); ++at) {
    // In key order from the first record.
    ASSERT_EQ(f.start(keys[0]).text(), "00");
    for (std::size_t i = 0; i <= at; ++i) EXPECT_EQ(next(), keys[i]) << at << " " << i;
    // Back at the record just read and at the one before it.
    EXPECT_EQ(f.start(keys[at]).text(), "00");
    EXPECT_EQ(next(), keys[at]) << "again " << at;
    if (at > 0) {
      next();
      EXPECT_EQ(f.start(keys[at - 1]).text(), "00");
      EXPECT_EQ(next(), keys[at - 1]) << "one back " << at;
    }
    // A key between two records finds the second.
    std::string between = keys[at];
    between.back() = static_cast<char>(between.back() + 1);
    const files::Status s = f.start(between);
    if (at + 1 < keys.size()) {
      EXPECT_EQ(s.text(), "00");
      EXPECT_EQ(next(), keys[at + 1]) << "after " << at;
    } else {
      EXPECT_EQ(s.text(), "23");
    }
  }
}

TEST_F(FilesTest, IndexedReadNextRunsInKeyOrderToTheEnd) {
  const std::string path = indexedFile();
  File f(Org::Indexed, kLen, kKey);
  ASSERT_TRUE(f.open(path, OpenMode::Input).ok());
  EXPECT_EQ(readNext(f), rec("AAAA", "one"));
  EXPECT_EQ(readNext(f), rec("CCCC", "three"));
  EXPECT_EQ(readNext(f), rec("EEEE", "five"));
  EXPECT_EQ(readNext(f), "10");
  EXPECT_EQ(readNext(f), "46") << "a read past the end has no position";
  EXPECT_EQ(f.start("AAAA").text(), "00") << "a START positions again";
  EXPECT_EQ(readNext(f), rec("AAAA", "one"));
}

TEST_F(FilesTest, InputOutputChangesAreSeenByThatOpenAndKeptOnClose) {
  const std::string path = indexedFile();
  File f(Org::Indexed, kLen, kKey);
  ASSERT_TRUE(f.open(path, OpenMode::InputOutput).ok());
  EXPECT_EQ(f.write(rec("BBBB", "two")).text(), "00");
  EXPECT_EQ(f.write(rec("CCCC", "again")).text(), "22");
  EXPECT_EQ(f.start("B").text(), "00");
  EXPECT_EQ(readNext(f), rec("BBBB", "two")) << "a record written in this open is found";
  // Written ahead of the position: the next READ NEXT reaches it.
  EXPECT_EQ(f.write(rec("BBBC", "two+")).text(), "00");
  EXPECT_EQ(readNext(f), rec("BBBC", "two+"));
  EXPECT_EQ(f.rewrite(rec("CCCC", "THREE")).text(), "00");
  EXPECT_EQ(f.rewrite(rec("DDDD", "none")).text(), "23");
  EXPECT_EQ(readNext(f), rec("CCCC", "THREE")) << "a rewrite is seen";
  EXPECT_EQ(f.remove("EEEE").text(), "00");
  EXPECT_EQ(f.remove("EEEE").text(), "23");
  EXPECT_EQ(readNext(f), "10") << "a deleted record is gone";
  std::string keyed = rec("BBBB", "");
  EXPECT_EQ(f.readKey(keyed).text(), "00");
  EXPECT_EQ(keyed, rec("BBBB", "two"));
  ASSERT_TRUE(f.close().ok());

  std::vector<std::string> after;
  ASSERT_TRUE(files::readFixedFile(path, kLen, after).ok());
  EXPECT_EQ(after, (std::vector<std::string>{rec("AAAA", "one"), rec("BBBB", "two"), rec("BBBC", "two+"),
                                             rec("CCCC", "THREE")}));
}

TEST_F(FilesTest, TwoOpensOfOneFileKeepTheirOwnPositions) {
  const std::string path = indexedFile();
  File a(Org::Indexed, kLen, kKey), b(Org::Indexed, kLen, kKey);
  ASSERT_TRUE(a.open(path, OpenMode::Input).ok());
  ASSERT_TRUE(b.open(path, OpenMode::Input).ok());
  EXPECT_EQ(readNext(a), rec("AAAA", "one"));
  EXPECT_EQ(b.start("EEEE").text(), "00");
  EXPECT_EQ(readNext(a), rec("CCCC", "three"));
  EXPECT_EQ(readNext(b), rec("EEEE", "five"));
  EXPECT_EQ(b.start("ZZZZ").text(), "23");
  EXPECT_EQ(readNext(a), rec("EEEE", "five")) << "b's failed START leaves a alone";
  EXPECT_EQ(readNext(b), "46");
}

TEST_F(FilesTest, BadFilesGiveAFailureStatus) {
  struct Case {
    const char* name;
    std::string data;  // "-": no file at all
    Org org;
    const char* status;
  };
  const std::string good = rec("AAAA", "one") + "\n" + rec("BBBB", "two") + "\n";
  const Case cases[] = {
      {"truncated", good.substr(0, good.size() - 5), Org::Indexed, "39"},
      {"no last newline", good.substr(0, good.size() - 1), Org::Indexed, "39"},
      {"longer records", padded("AAAA", kLen + 3) + "\n", Org::Indexed, "39"},
      {"shorter records", padded("AAAA", kLen - 2) + "\n" + padded("BBBB", kLen - 2) + "\n", Org::Sequential, "39"},
      {"duplicate keys", rec("AAAA", "one") + "\n" + rec("AAAA", "two") + "\n", Org::Indexed, "39"},
      {"missing", "-", Org::Indexed, "35"},
      {"missing", "-", Org::LineSequential, "35"},
  };
  for (const auto& c : cases) {
    const std::string path = dir.file(std::string(c.name) + ".dat");
    if (c.data != "-") writeRaw(path, c.data);
    File f(c.org, kLen, kKey);
    EXPECT_EQ(f.open(path, OpenMode::Input).text(), c.status) << c.name;
    EXPECT_FALSE(f.isOpen()) << c.name;
    std::string r(kLen, ' ');
    EXPECT_TRUE(f.readNext(r).failed()) << c.name << ": reading a file that did not open";
    EXPECT_EQ(f.close().text(), "42") << c.name;
  }
  File none(Org::Indexed, kLen, kKey);
  EXPECT_EQ(none.open(dir.file("no-folder/x.dat"), OpenMode::Output).text(), "35");
  EXPECT_EQ(none.open("   ", OpenMode::Input).text(), "35");
}

TEST_F(FilesTest, OperationsOutsideTheirModeFail) {
  const std::string path = indexedFile();
  std::string r(kLen, ' ');
  File never(Org::Indexed, kLen, kKey);
  EXPECT_TRUE(never.readNext(r).failed());
  EXPECT_TRUE(never.start("AAAA").failed());
  EXPECT_TRUE(never.write(rec("ZZZZ", "")).failed());
  File in(Org::Indexed, kLen, kKey);
  ASSERT_TRUE(in.open(path, OpenMode::Input).ok());
  EXPECT_EQ(in.open(path, OpenMode::Input).text(), "41");
  EXPECT_EQ(in.write(rec("ZZZZ", "")).text(), "48");
  EXPECT_EQ(in.rewrite(rec("AAAA", "")).text(), "49");
  in.close();
  File out(Org::Indexed, kLen, kKey);
  ASSERT_TRUE(out.open(dir.file("new.dat"), OpenMode::Output).ok());
  EXPECT_EQ(out.readNext(r).text(), "47");
  EXPECT_EQ(out.write(rec("BBBB", "")).text(), "00");
  EXPECT_EQ(out.write(rec("AAAA", "")).text(), "21") << "an output open writes in key order";
  EXPECT_EQ(out.write(rec("BBBB", "")).text(), "22");
}

TEST_F(FilesTest, OutputGoesToATemporaryFileMovedIntoPlaceOnClose) {
  const std::string path = dir.file("out.dat");
  writeRaw(path, rec("OLD ", "data") + "\n");
  for (OpenMode mode : {OpenMode::Output, OpenMode::InputOutput, OpenMode::Extend}) {
    const std::string before = contents(path);
    File f(Org::Sequential, kLen);
    ASSERT_TRUE(f.open(path, mode).ok());
    ASSERT_TRUE(f.write(rec("NEW ", "data")).ok());
    EXPECT_EQ(contents(path), before) << "nothing reaches the file before the close";
    ASSERT_TRUE(f.close().ok());
    EXPECT_NE(contents(path), before);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      EXPECT_EQ(entry.path().filename(), "out.dat") << "no temporary file is left";
  }
  // An output open with nothing written still replaces the file.
  File f(Org::Sequential, kLen);
  ASSERT_TRUE(f.open(path, OpenMode::Output).ok());
  ASSERT_TRUE(f.close().ok());
  EXPECT_EQ(contents(path), "");
  // The destructor closes an open file.
  {
    File g(Org::Sequential, kLen);
    ASSERT_TRUE(g.open(path, OpenMode::Output).ok());
    ASSERT_TRUE(g.write(rec("LAST", "")).ok());
  }
  EXPECT_EQ(contents(path), rec("LAST", "") + "\n");
}

TEST_F(FilesTest, LineSequentialTrimsOnWriteAndPadsOnRead) {
  const std::string path = dir.file("lines.txt");
  File out(Org::LineSequential, 8);
  ASSERT_TRUE(out.open(path, OpenMode::Output).ok());
  for (std::string line : {"ONE     ", "  TWO   ", "        ", "EIGHT..."}) ASSERT_TRUE(out.write(line).ok());
  ASSERT_TRUE(out.close().ok());
  EXPECT_EQ(contents(path), "ONE\n  TWO\n\nEIGHT...\n");

  writeRaw(path, "ONE\r\nLONGER THAN EIGHT\n\nlast");
  File in(Org::LineSequential, 8);
  ASSERT_TRUE(in.open(path, OpenMode::Input).ok());
  std::vector<std::string> got;
  std::string r(8, '?');
  while (in.readNext(r).ok()) got.push_back(r);
  EXPECT_EQ(got, (std::vector<std::string>{"ONE     ", "LONGER T", "        ", "last    "}));
  EXPECT_EQ(in.readNext(r).text(), "46");

  // Extend adds after the last line, even one without its newline.
  File ext(Org::LineSequential, 8);
  ASSERT_TRUE(ext.open(path, OpenMode::Extend).ok());
  ASSERT_TRUE(ext.write(std::string("MORE")).ok());
  ASSERT_TRUE(ext.close().ok());
  EXPECT_EQ(files::readLines(path).back(), "MORE");
  EXPECT_EQ(files::readLines(path).size(), 5u);
}

TEST_F(FilesTest, LineSequentialInputOutputKeepsItsRecords) {
  const std::string path = dir.file("lines.txt");
  writeRaw(path, "ONE\nTWO\nTHREE\n");
  File f(Org::LineSequential, 8);
  ASSERT_TRUE(f.open(path, OpenMode::InputOutput).ok());
  std::string r(8, ' ');
  ASSERT_TRUE(f.readNext(r).ok());
  ASSERT_TRUE(f.readNext(r).ok());
  ASSERT_TRUE(f.rewrite(std::string("2       ")).ok());
  ASSERT_TRUE(f.close().ok());
  EXPECT_EQ(contents(path), "ONE\n2\nTHREE\n");
}

TEST_F(FilesTest, AnOutputOpenRemovesTheTemporaryOfAKilledRun) {
  const std::string path = dir.file("out.dat");
  // pid 999999999 runs nowhere (above the kernel's pid limit); our own is live
  const std::string stale = path + ".tmp999999999";
  const std::string other = dir.file("other.dat.tmp999999999");
  writeRaw(stale, "half a file");
  writeRaw(other, "not ours");
  File f(Org::Sequential, kLen);
  ASSERT_TRUE(f.open(path, OpenMode::Output).ok());
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(other)) << "only the temporaries of the file opened";
  ASSERT_TRUE(f.close().ok());
}

// A path without a folder (as the programs name RUNSTATE.LST) looks in the
// working folder.
TEST_F(FilesTest, AnOutputOpenByNameAloneRemovesTheTemporaryBesideIt) {
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  writeRaw("RUNSTATE.LST.tmp999999999-3", "half a file");
  File f(Org::LineSequential, kLen);
  const bool opened = f.open("RUNSTATE.LST", OpenMode::Output).ok();
  const bool removed = !std::filesystem::exists("RUNSTATE.LST.tmp999999999-3");
  f.close();
  std::filesystem::current_path(before);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(removed);
}

// A run stopped by a signal while it writes removes the temporary file of
// its open output and ends by that signal; the file keeps what it held.
TEST_F(FilesTest, ASignalEndsTheRunWithoutItsTemporaryFile) {
  const std::string path = dir.file("SOURCE.CBL");
  for (int signal : {SIGTERM, SIGINT}) {
    writeRaw(path, "BEFORE\n");
    EXPECT_EXIT(
        {
          files::removeTemporariesOnSignals();
          File f(Org::LineSequential, 80);
          if (!f.open(path, OpenMode::Output).ok() || !f.write(std::string("HALF A PROGRAM")).ok()) std::_Exit(3);
          std::raise(signal);
          std::_Exit(4);
        },
        ::testing::KilledBySignal(signal), "");
    EXPECT_EQ(contents(path), "BEFORE\n") << signal;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      EXPECT_EQ(entry.path().filename(), "SOURCE.CBL") << "no temporary file is left";
  }
}

TEST_F(FilesTest, PrintAdvancingForms) {
  struct Case {
    const char* name;
    int advance;  // lines; -1 for a page advance
    std::string expected;
  };
  const Case cases[] = {
      {"one line", 1, "FIRST\nSECOND\n"},
      {"three lines", 3, "FIRST\n\n\nSECOND\n"},
      {"page", -1, "FIRST\n\fSECOND\n"},
      {"overprint", 0, "FIRST\rSECOND\n"},
  };
  for (const auto& c : cases) {
    const std::string path = dir.file("print.txt");
    File f(Org::LineSequential, 10);
    ASSERT_TRUE(f.open(path, OpenMode::Output).ok());
    ASSERT_TRUE(f.writeAdvancing(padded("FIRST", 10), 1).ok());
    const std::string second = padded("SECOND", 10);
    ASSERT_TRUE((c.advance < 0 ? f.writeAfterPage(second) : f.writeAdvancing(second, c.advance)).ok());
    ASSERT_TRUE(f.close().ok());
    EXPECT_EQ(contents(path), c.expected) << c.name;
  }
  File f(Org::LineSequential, 10);
  ASSERT_TRUE(f.open(dir.file("long.txt"), OpenMode::Output).ok());
  EXPECT_EQ(f.writeAdvancing(std::string(11, 'X'), 1).text(), "34");
}

TEST_F(FilesTest, ALineWriteOnceLinesGoOutRefusesALongRecordAndWritesAnEmptyOne) {
  // After the first line the writes go into the open's block: a record
  // longer than the file's is refused there as well, and an empty one is
  // an empty line, before the first line or after it.
  const std::string path = dir.file("lines.txt");
  File f(Org::LineSequential, 10);
  ASSERT_TRUE(f.open(path, OpenMode::Output).ok());
  ASSERT_TRUE(f.writeLine(std::span<const char>(), 0).ok());
  ASSERT_TRUE(f.writeLine(padded("FIRST", 10), 5).ok());
  ASSERT_TRUE(f.writeLine(padded("SECOND", 10), 10).ok());
  EXPECT_EQ(f.writeLine(std::string(11, 'X'), 11).text(), "34");
  ASSERT_TRUE(f.writeLine(std::span<const char>(), 0).ok());
  ASSERT_TRUE(f.writeLine(padded("LAST", 10), 4).ok());
  ASSERT_TRUE(f.close().ok());
  EXPECT_EQ(contents(path), "\nFIRST\nSECOND\n\nLAST\n");
}

TEST_F(FilesTest, RelativeFilesByRecordNumber) {
  const std::string path = dir.file("rel.dat");
  File out(Org::Relative, kLen);
  ASSERT_TRUE(out.open(path, OpenMode::Output).ok());
  out.relativeKey = 0;
  ASSERT_TRUE(out.write(rec("R1", "")).ok());
  ASSERT_TRUE(out.write(rec("R2", "")).ok()) << "number zero appends each time";
  out.relativeKey = 5;
  ASSERT_TRUE(out.write(rec("R5", "")).ok());
  EXPECT_EQ(out.write(rec("R5", "again")).text(), "22");
  ASSERT_TRUE(out.close().ok());

  File in(Org::Relative, kLen);
  ASSERT_TRUE(in.open(path, OpenMode::InputOutput).ok());
  std::string r(kLen, ' ');
  EXPECT_EQ(readNext(in), rec("R1", ""));
  EXPECT_EQ(in.relativeKey, 1);
  EXPECT_EQ(readNext(in), rec("R2", ""));
  EXPECT_EQ(readNext(in), rec("R5", "")) << "empty slots 3 and 4 are skipped";
  EXPECT_EQ(in.relativeKey, 5);
  EXPECT_EQ(readNext(in), "10");
  in.relativeKey = 4;
  EXPECT_EQ(in.readKey(r).text(), "23");
  in.relativeKey = 2;
  EXPECT_EQ(in.readKey(r).text(), "00");
  EXPECT_EQ(in.rewrite(rec("R2", "new")).text(), "00");
  EXPECT_EQ(in.start("0000000002").text(), "00");
  EXPECT_EQ(readNext(in), rec("R2", "new"));
  EXPECT_EQ(in.start("6").text(), "23");
  EXPECT_EQ(readNext(in), "46");
  ASSERT_TRUE(in.close().ok());
}

TEST_F(FilesTest, RecordSequentialReadRewriteAndExtend) {
  const std::string path = dir.file("seq.dat");
  // Packed bytes (a newline among them) are safe: records are cut by length.
  const std::string packed = padded(std::string("P\n\x0c\x1d", 4), kLen);
  ASSERT_TRUE(files::writeIndexedFile(path, kLen, {}, {rec("S1", ""), packed}).ok());
  File f(Org::Sequential, kLen);
  ASSERT_TRUE(f.open(path, OpenMode::InputOutput).ok());
  std::string r(kLen, ' ');
  EXPECT_EQ(f.rewrite(rec("S0", "")).text(), "43") << "no record read yet";
  EXPECT_EQ(readNext(f), rec("S1", ""));
  EXPECT_EQ(f.rewrite(rec("S1", "changed")).text(), "00");
  EXPECT_EQ(readNext(f), packed);
  EXPECT_EQ(readNext(f), "10");
  EXPECT_EQ(readNext(f), "46");
  ASSERT_TRUE(f.close().ok());

  File e(Org::Sequential, kLen);
  ASSERT_TRUE(e.open(path, OpenMode::Extend).ok());
  ASSERT_TRUE(e.write(rec("S3", "")).ok());
  ASSERT_TRUE(e.close().ok());
  std::vector<std::string> all;
  ASSERT_TRUE(files::readFixedFile(path, kLen, all).ok());
  EXPECT_EQ(all, (std::vector<std::string>{rec("S1", "changed"), packed, rec("S3", "")}));
}

TEST_F(FilesTest, CheckedEndsTheRunOnAFailureNamingFileAndStatus) {
  EXPECT_EQ(files::checked("CARDS.DAT", "OPEN", files::Status('1', '0')).text(), "10");
  EXPECT_EXIT(files::checked("/tmp/CARDS.DAT   ", "OPEN", files::Status('3', '5')), ::testing::ExitedWithCode(2),
              "VRX FILE ERROR: OPEN of /tmp/CARDS.DAT ended with status 35");
}

// The file layer's cache (VRX_FILE_CACHE): input opens of an indexed file
// share one index of the file while it is unchanged, and line-sequential
// output goes to its temporary file as it is written. Every outcome must be
// what the plain path (the setting "off") gives.
class FileCacheTest : public FilesTest {
 protected:
  // What `script` leaves in its transcript, with the cache off and on.
  std::pair<std::string, std::string> offAndOn(const std::function<void(std::string&)>& script) {
    std::string off, on;
    ::setenv("VRX_FILE_CACHE", "off", 1);
    script(off);
    ::unsetenv("VRX_FILE_CACHE");
    script(on);
    return {off, on};
  }
  ~FileCacheTest() override { ::unsetenv("VRX_FILE_CACHE"); }
};

TEST_F(FileCacheTest, KeyedReadsGiveTheSameStatusesAndRecords) {
  const std::string path = indexedFile();
  // Each open reads on from a fresh position; the steps name their keys.
  struct Step {
    char op;  // S start, N read next, K random read, C close and open again
    std::string key;
  };
  const std::vector<Step> steps = {
      {'N', ""},     {'N', ""},     {'N', ""},     {'N', ""},     {'N', ""},     {'C', ""},
      {'S', "CC"},   {'N', ""},     {'N', ""},     {'S', "ZZZZ"}, {'N', ""},     {'S', "    "},
      {'N', ""},     {'K', "EEEE"}, {'N', ""},     {'K', "BBBB"}, {'N', ""},     {'C', ""},
      {'K', "CCCC"}, {'N', ""},     {'S', "AAAA"}, {'N', ""},     {'S', "AAAAA"}, {'N', ""}};
  const auto [off, on] = offAndOn([&](std::string& out) {
    File f(Org::Indexed, kLen, kKey);
    out += std::string(f.open(path, OpenMode::Input).text()) + ";";
    for (const Step& step : steps) {
      std::string r = padded(step.key, kLen);
      files::Status s;
      switch (step.op) {
        case 'S': s = f.start(step.key); break;
        case 'K': s = f.readKey(r); break;
        case 'C': f.close(); s = f.open(path, OpenMode::Input); break;
        default: s = f.readNext(r); break;
      }
      const bool read = step.op == 'N' || step.op == 'K';
      out += std::string(1, step.op) + step.key + "=" + std::string(s.text()) + (read && s.ok() ? r : "") + ";";
    }
  });
  EXPECT_EQ(on, off);
  EXPECT_NE(off.find(";SCC=00;N=00" + rec("CCCC", "three") + ";"), std::string::npos) << off;  // the transcript reads as the file
}

TEST_F(FileCacheTest, OpensKeepTheirOwnPositionsAndSeeTheFileAsItIsNow) {
  const std::string path = indexedFile();
  const auto [off, on] = offAndOn([&](std::string& out) {
    ASSERT_TRUE(files::writeIndexedFile(path, kLen, kKey, {rec("AAAA", "one"), rec("CCCC", "three")}).ok());
    File a(Org::Indexed, kLen, kKey), b(Org::Indexed, kLen, kKey);
    auto read = [&](File& f) { out += readNext(f) + "|"; };
    ASSERT_TRUE(a.open(path, OpenMode::Input).ok());
    ASSERT_TRUE(b.open(path, OpenMode::Input).ok());
    read(a);
    read(a);
    read(b);
    a.close();
    // Written again by another open of this process, then from outside it
    // (same size): the next open reads what the file holds now, while the
    // open that stayed open reads on as it began.
    {
      File w(Org::Indexed, kLen, kKey);
      ASSERT_TRUE(w.open(path, OpenMode::InputOutput).ok());
      ASSERT_TRUE(w.write(rec("BBBB", "two")).ok());
      ASSERT_TRUE(w.close().ok());
    }
    ASSERT_TRUE(a.open(path, OpenMode::Input).ok());
    read(a);
    read(a);
    read(b);
    a.close();
    writeRaw(path, rec("AAAA", "uno") + "\n" + rec("BBBB", "dos") + "\n" + rec("CCCC", "tres") + "\n");
    ASSERT_TRUE(a.open(path, OpenMode::Input).ok());
    for (int i = 0; i < 4; ++i) read(a);
    read(b);
  });
  EXPECT_EQ(on, off);
  EXPECT_EQ(off, rec("AAAA", "one") + "|" + rec("CCCC", "three") + "|" + rec("AAAA", "one") + "|" +  //
                     rec("AAAA", "one") + "|" + rec("BBBB", "two") + "|" + rec("CCCC", "three") + "|" +  //
                     rec("AAAA", "uno") + "|" + rec("BBBB", "dos") + "|" + rec("CCCC", "tres") + "|10|10|");
  // (b read AAAA, then CCCC of the file as it was when b opened, then its end.)
}

TEST_F(FileCacheTest, FilesThatDoNotFitGiveTheSameOpenStatus) {
  struct Case {
    const char* name;
    std::string data;
    const char* status;
  };
  const Case cases[] = {
      {"in key order", rec("AAAA", "") + "\n" + rec("BBBB", "") + "\n", "00"},
      {"out of key order", rec("BBBB", "") + "\n" + rec("AAAA", "") + "\n", "00"},
      {"a duplicate key", rec("AAAA", "1") + "\n" + rec("AAAA", "2") + "\n", "39"},
      {"a duplicate key out of order", rec("BBBB", "") + "\n" + rec("AAAA", "") + "\n" + rec("BBBB", "") + "\n", "39"},
      {"a short record", rec("AAAA", "") + "\nAAA\n", "39"},
      {"no newline after a record", rec("AAAA", "") + "X", "39"},
      {"empty", "", "00"},
  };
  for (const Case& c : cases) {
    const std::string path = dir.file("bad.dat");
    const auto [off, on] = offAndOn([&](std::string& out) {
      writeRaw(path, c.data);
      File f(Org::Indexed, kLen, kKey);
      const files::Status s = f.open(path, OpenMode::Input);
      out = std::string(s.text());
      if (s.ok()) out += readNext(f) + readNext(f) + readNext(f);
    });
    EXPECT_EQ(on, off) << c.name;
    EXPECT_EQ(off.substr(0, 2), c.status) << c.name;
  }
  const auto [off, on] = offAndOn([&](std::string& out) {
    File f(Org::Indexed, kLen, kKey);
    out = std::string(f.open(dir.file("missing.dat"), OpenMode::Input).text());
  });
  EXPECT_EQ(off, "35");
  EXPECT_EQ(on, "35");
}

TEST_F(FileCacheTest, PrintOutputIsTheSameWrittenAsItGoesOrAtTheClose) {
  // Steps: a number advances that many lines (0 overprints), "P" a page, "E"
  // closes and opens again for extend, "R" closes and replaces the file
  // with a last line that has no newline, then extends it; "L" writes a
  // line after one line as the generated source's writer does, saying
  // where its text ends at the latest (at it, behind it or past the
  // record), which must write what a write after one line does.
  std::vector<std::vector<std::string>> scripts = {
      {"1", "1", "0", "3", "P", "1"},
      {"0", "0", "1"},
      {"P", "0", "E", "0", "1", "E"},
      {"1", "E", "E", "P"},
      {"2", "R", "0", "1"},
      {"R", "1"},
      {"E", "1", "E", "0"},
      {"E", "0", "1"},
      {},
      {"L", "L", "0", "L", "P", "L"},
      {"1", "L", "E", "L", "0", "L", "R", "L"},
  };
  // Lines enough to fill the output's block several times, with overprints
  // and an extend of a file longer than a block among them.
  std::vector<std::string> many, manyLines;
  for (int i = 0; i < 15000; ++i) many.push_back(i == 8000 ? "E" : i % 997 == 0 ? "0" : "1");
  for (int i = 0; i < 15000; ++i) manyLines.push_back(i == 9000 ? "E" : i % 997 == 0 ? "0" : i % 5 == 0 ? "1" : "L");
  scripts.push_back(many);
  scripts.push_back(manyLines);
  const auto run = [&](const std::vector<std::string>& script, bool lineWrites, std::string& out) {
    const std::string path = dir.file("print.prn");
    std::filesystem::remove(path);
    File f(Org::LineSequential, 10);
    ASSERT_TRUE(f.open(path, OpenMode::Output).ok());
    int n = 0;
    for (const std::string& step : script) {
      const std::string text = "LINE " + std::to_string(++n);
      const std::string line = padded(text, 10);
      if (step == "L") {
        ASSERT_TRUE((lineWrites ? f.writeLine(line, text.size() + n % 7) : f.writeAdvancing(line, 1)).ok());
      } else if (step == "E" || step == "R") {
        ASSERT_TRUE(f.close().ok());
        if (step == "R") writeRaw(path, "KEPT\nNO NEWLINE");
        ASSERT_TRUE(f.open(path, OpenMode::Extend).ok());
      } else if (step == "P") {
        ASSERT_TRUE(f.writeAfterPage(line).ok());
      } else {
        ASSERT_TRUE(f.writeAdvancing(line, std::stoi(step)).ok());
      }
    }
    ASSERT_TRUE(f.close().ok());
    out = contents(path);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << "a temporary file is left";
  };
  for (const auto& script : scripts) {
    std::string steps;
    for (const std::string& s : script) steps += s + " ";
    const auto [off, on] = offAndOn([&](std::string& out) { run(script, false, out); });
    const auto [lineOff, lineOn] = offAndOn([&](std::string& out) { run(script, true, out); });
    EXPECT_EQ(on, off) << steps.substr(0, 80);
    EXPECT_EQ(lineOff, off) << steps.substr(0, 80);
    EXPECT_EQ(lineOn, on) << steps.substr(0, 80);
  }
  // An extend open that writes nothing leaves the file as it was.
  const std::string path = dir.file("kept.prn");
  writeRaw(path, "AS IT WAS");
  const auto [off, on] = offAndOn([&](std::string& out) {
    File f(Org::LineSequential, 10);
    ASSERT_TRUE(f.open(path, OpenMode::Extend).ok());
    ASSERT_TRUE(f.close().ok());
    out = contents(path);
  });
  EXPECT_EQ(off, "AS IT WAS");
  EXPECT_EQ(on, "AS IT WAS");
}

}  // namespace
}  // namespace vrx::test
