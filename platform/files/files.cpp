#include "platform/files/files.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/text.h"
#include "platform/console/console.h"
#include "platform/loader/loader.h"

namespace vrx::files {
namespace fs = std::filesystem;

namespace {
constexpr Status kOk{'0', '0'};
constexpr Status kEnd{'1', '0'};
constexpr Status kSequence{'2', '1'};
constexpr Status kDuplicate{'2', '2'};
constexpr Status kNoRecord{'2', '3'};
constexpr Status kPermanent{'3', '0'};
constexpr Status kTooLong{'3', '4'};
constexpr Status kMissing{'3', '5'};
constexpr Status kNoPermission{'3', '7'};
constexpr Status kWrongLength{'3', '9'};
constexpr Status kAlreadyOpen{'4', '1'};
constexpr Status kNotOpen{'4', '2'};
constexpr Status kNoCurrent{'4', '3'};
constexpr Status kNoPosition{'4', '6'};
constexpr Status kNotInput{'4', '7'};
constexpr Status kNotOutput{'4', '8'};
constexpr Status kNotInputOutput{'4', '9'};

std::string trimmedPath(const std::string& p) {
  const auto end = p.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : p.substr(0, end + 1);
}

std::string relativeNumber(long n) {
  char num[32];
  std::snprintf(num, sizeof num, "%010ld", n);
  return num;
}

// Each open that writes gets a temporary name of its own, so two opens of
// one path (or two processes) never write into one temporary file.
std::string tempNameFor(const std::string& path) {
  static unsigned serial = 0;
  return path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(++serial);
}

// The temporaries of the open output streams, by path, for the signal
// handler: fixed slots it can read without allocating. A slot is taken
// only after its path is in place, and given back before the file moves.
constexpr std::size_t kTemporarySlots = 32;
constexpr std::size_t kTemporaryPath = 4096;
// Every member has its start value ({}), so the slots are zero bytes in
// .bss from the start: no code runs at load to clear them and no page of
// the 128 KB is touched before an output open takes its slot.
struct TemporarySlot {
  std::atomic<bool> used{false};
  char path[kTemporaryPath]{};
};
constinit TemporarySlot gTemporaries[kTemporarySlots];

int holdTemporary(const std::string& path) {
  if (path.size() >= kTemporaryPath) return -1;
  for (std::size_t i = 0; i < kTemporarySlots; ++i) {
    TemporarySlot& t = gTemporaries[i];
    if (t.used.load()) continue;
    std::memcpy(t.path, path.c_str(), path.size() + 1);
    t.used.store(true);
    return static_cast<int>(i);
  }
  return -1;  // more open outputs than slots: that temporary is left to the next run
}

void releaseTemporary(int slot) {
  if (slot >= 0) gTemporaries[slot].used.store(false);
}

void removeTemporariesAndEnd(int signal) {
  for (TemporarySlot& t : gTemporaries)
    if (t.used.load()) ::unlink(t.path);
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

// The whole file into `data`; false when it cannot be read. `size` (the
// size the file had when it was identified) is reserved first, so a large
// file is not copied from buffer to growing buffer.
bool readWhole(const std::string& path, std::string& data, off_t size) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return false;
  data.clear();
  if (size > 0) data.reserve(static_cast<std::size_t>(size));
  char chunk[1 << 16];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, in)) > 0) data.append(chunk, n);
  const bool ok = !std::ferror(in);
  std::fclose(in);
  return ok;
}

// The same into a buffer of its own, read straight into it: the buffer is
// of the size the file had when it was identified, and one byte more, by
// which a file that grew since shows (it is then read on as above).
bool readWhole(const std::string& path, std::unique_ptr<char[]>& bytes, std::size_t& length, off_t size) {
  const std::size_t expected = size > 0 ? static_cast<std::size_t>(size) : 0;
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return false;
  bytes = std::make_unique_for_overwrite<char[]>(expected + 1);
  length = std::fread(bytes.get(), 1, expected + 1, in);
  const bool ok = !std::ferror(in);
  std::fclose(in);
  if (!ok) return false;
  if (length <= expected) return true;
  std::string data;
  if (!readWhole(path, data, size)) return false;
  bytes = std::make_unique_for_overwrite<char[]>(data.size());
  std::memcpy(bytes.get(), data.data(), data.size());
  length = data.size();
  return true;
}

// VRX_FILE_CACHE=off: every input open reads its file again and output is
// held in memory until the close (the plain path, for comparisons).
bool cacheOn() {
  const char* v = std::getenv("VRX_FILE_CACHE");
  return !(v && (std::strcmp(v, "off") == 0 || std::strcmp(v, "0") == 0));
}

// What a file on disk is: its contents are taken as unchanged while all of
// these are.
struct Identity {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  long long mtime = 0, ctime = 0;
  bool operator==(const Identity&) const = default;
};

bool identify(const std::string& path, Identity& id, bool& regular) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return false;
  regular = S_ISREG(st.st_mode);
  id = {st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec,
        st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec};
  return true;
}

// The records of an indexed file as an input open reads them: the file's
// bytes and the records' offsets in key order. Shared by every input open
// of the file while it is unchanged on disk; never written.
struct Snapshot {
  Identity id;
  std::size_t recordLength = 0;
  KeySpec key;
  std::unique_ptr<char[]> bytes;  // the file as read, `length` bytes
  std::size_t length = 0;
  std::vector<std::uint32_t> order;
  std::string_view data() const { return {bytes.get(), length}; }
  std::string_view keyAt(std::size_t i) const { return {bytes.get() + order[i] + key.offset, key.length}; }
  std::string_view recordAt(std::size_t i) const { return {bytes.get() + order[i], recordLength}; }
  // Below zero, zero or above as the key of record i sorts before, equals or
  // after `k`. A key of 8 to 16 characters (every design file's) and a `k`
  // as long compare as two big-endian words, the second overlapping the
  // first: the order memcmp gives, without the library call.
  [[gnu::always_inline]] int compareKey(std::size_t i, std::string_view k) const {
    const char* a = bytes.get() + order[i] + key.offset;
    if (k.size() != key.length || key.length < 8 || key.length > 16) return keyAt(i).compare(k);
    const auto word = [](const char* p) {
      std::uint64_t v;
      std::memcpy(&v, p, 8);
      if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
      return v;
    };
    std::uint64_t x = word(a), y = word(k.data());
    if (x == y) {
      x = word(a + key.length - 8);
      y = word(k.data() + key.length - 8);
    }
    return x < y ? -1 : x > y ? 1 : 0;
  }
  // Whether the key of record i equals `k` (of the key's length): a key of 8
  // to 16 characters as two overlapping words, unordered.
  [[gnu::always_inline]] bool keyEquals(std::size_t i, std::string_view k) const {
    if (key.length < 8 || key.length > 16) return keyAt(i) == k;
    const char* a = bytes.get() + order[i] + key.offset;
    std::uint64_t x1, x2, y1, y2;
    std::memcpy(&x1, a, 8);
    std::memcpy(&y1, k.data(), 8);
    std::memcpy(&x2, a + key.length - 8, 8);
    std::memcpy(&y2, k.data() + key.length - 8, 8);
    return x1 == y1 && x2 == y2;
  }
  // First record whose key is not less than `k`. Most starts ask for a
  // record near the position (the record just read, the one after it, a
  // few records back): the search gallops out from `near`, doubling its
  // step, and halves the range it brackets, so a key d records away costs
  // about 2 log d compares and the record just read two.
  std::size_t lowerBound(std::string_view k, std::size_t near) const {
    const std::size_t n = order.size();
    near = std::min(near, n);
    // The record just read again, or the one before it (a reader putting
    // its position back after a look at the next record): the keys are
    // unique, so an equal key is the first not less.
    if (k.size() == key.length) {
      if (near > 0 && compareKey(near - 1, k) == 0) return near - 1;
      if (near > 1 && compareKey(near - 2, k) == 0) return near - 2;
    }
    return gallop(k, near);
  }
  // The search outward from `near` (at most the record count).
  std::size_t gallop(std::string_view k, std::size_t near) const {
    const std::size_t n = order.size();
    // The answer lies in [lo, hi].
    std::size_t lo = 0, hi = n;
    if (near < n && compareKey(near, k) < 0) {
      lo = near + 1;
      for (std::size_t step = 1;; step *= 2) {
        const std::size_t probe = near + step;
        if (probe >= n) break;
        if (compareKey(probe, k) >= 0) {
          hi = probe;
          break;
        }
        lo = probe + 1;
      }
    } else {
      hi = near;
      for (std::size_t step = 1; hi > 0; step *= 2) {
        const std::size_t probe = near >= step ? near - step : 0;
        if (compareKey(probe, k) < 0) {
          lo = probe + 1;
          break;
        }
        hi = probe;
        if (probe == 0) break;
      }
    }
    return lowerBound(k, lo, hi);
  }
  std::size_t lowerBound(std::string_view k) const { return lowerBound(k, 0, order.size()); }
  std::size_t lowerBound(std::string_view k, std::size_t lo, std::size_t hi) const {
    while (lo < hi) {
      const std::size_t mid = lo + (hi - lo) / 2;
      if (compareKey(mid, k) < 0) lo = mid + 1; else hi = mid;
    }
    return lo;
  }
};

// The snapshots of the files read in this process, by path.
std::map<std::string, std::shared_ptr<const Snapshot>, std::less<>>& snapshots() {
  static std::map<std::string, std::shared_ptr<const Snapshot>, std::less<>> cache;
  return cache;
}

// A file this process wrote is read afresh by its next input open.
void forget(const std::string& path) { snapshots().erase(path); }

// The file's records in key order, or the open status that refuses it
// ("37" unreadable, "39" a size or a key that does not fit).
Status readSnapshot(const std::string& path, const Identity& id, std::size_t recordLength, KeySpec key,
                    std::shared_ptr<const Snapshot>& out) {
  auto& cache = snapshots();
  if (auto it = cache.find(path); it != cache.end()) {
    const Snapshot& s = *it->second;
    if (s.id == id && s.recordLength == recordLength && s.key.offset == key.offset && s.key.length == key.length) {
      out = it->second;
      return kOk;
    }
    cache.erase(it);
  }
  auto snap = std::make_shared<Snapshot>();
  snap->id = id;
  snap->recordLength = recordLength;
  snap->key = key;
  if (!readWhole(path, snap->bytes, snap->length, id.size)) return kNoPermission;
  const std::string_view data = snap->data();
  const std::size_t stride = recordLength + 1;
  if (data.size() % stride != 0 || data.size() / stride > UINT32_MAX / stride) return kWrongLength;
  snap->order.reserve(data.size() / stride);
  bool sorted = true;
  for (std::size_t off = 0; off < data.size(); off += stride) {
    if (data[off + recordLength] != '\n') return kWrongLength;
    snap->order.push_back(static_cast<std::uint32_t>(off));
    const std::size_t n = snap->order.size();
    if (n > 1 && snap->compareKey(n - 2, snap->keyAt(n - 1)) >= 0) sorted = false;
  }
  if (!sorted) {
    std::stable_sort(snap->order.begin(), snap->order.end(), [&](std::uint32_t a, std::uint32_t b) {
      return std::string_view(data.data() + a + key.offset, key.length) <
             std::string_view(data.data() + b + key.offset, key.length);
    });
    for (std::size_t i = 1; i < snap->order.size(); ++i)
      if (snap->keyAt(i - 1) == snap->keyAt(i)) return kWrongLength;  // a duplicate key
  }
  out = snap;
  cache[path] = std::move(snap);
  return kOk;
}

// A run killed before its close leaves its temporary (<file>.tmp<pid>-<n>)
// beside the file. No run reads it, but the next output open of the same
// file removes it once its process is gone, so killed runs leave no litter.
// The folder is read with readdir and each name looked at in place: most
// names are not temporaries, and a path object for each would cost more than
// the test.
void removeStaleTemporaries(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const std::string prefix = path.substr(slash == std::string::npos ? 0 : slash + 1) + ".tmp";
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const auto allDigits = [](std::string_view s) { return s.find_first_not_of("0123456789") == std::string_view::npos; };
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name(entry->d_name);
    if (name.size() <= prefix.size() || !name.starts_with(prefix)) continue;
    // the owner's process number, then "-" and the open's number
    const std::string_view rest = name.substr(prefix.size());
    const std::string_view digits = rest.substr(0, rest.find('-'));
    const std::string_view serial = digits.size() < rest.size() ? rest.substr(digits.size() + 1) : std::string_view();
    if (digits.empty() || digits.size() > 9 || !allDigits(digits)) continue;
    if (serial.size() > 9 || !allDigits(serial)) continue;
    pid_t owner = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), owner);
    if (owner != ::getpid() && ::kill(owner, 0) != 0 && errno == ESRCH) std::remove((folder + "/" + std::string(name)).c_str());
  }
  ::closedir(dir);
}
}  // namespace

// Keyed and sequential files are held in memory while open: the records in
// key order for indexed files, in file order otherwise. Output is written
// to a temporary file on close and moved over the original.
struct File::Impl {
  // indexed: key -> record; relative: number (as 10 digits) -> record
  std::map<std::string, std::string> byKey;
  // The position is a key, not a record, so records written or deleted in
  // an input-output open are met (or missed) by READ NEXT as their keys say.
  // Fresh: before any START or read (reading begins at the first record);
  // Positioned: the next record is the first key not less than posKey
  // (after a START) or greater than it (after a read); Lost: a START or a
  // random read found nothing or the end was read, so a READ NEXT has no
  // position.
  enum class Where { Fresh, Positioned, Lost } where = Where::Fresh;
  std::string posKey;
  bool posInclusive = false;
  std::map<std::string, std::string>::iterator nextRecord() {
    return posInclusive ? byKey.lower_bound(posKey) : byKey.upper_bound(posKey);
  }
  void positionAt(const std::string& key, bool inclusive) {
    where = Where::Positioned;
    posKey = key;
    posInclusive = inclusive;
  }
  std::string currentKey;  // key of the last record read (rewrite/delete)
  bool haveCurrent = false;
  // sequential and line sequential
  std::vector<std::string> records;
  std::size_t next = 0;
  bool dirty = false;
  std::string out;  // text written to a line-sequential output held until the close

  // An input open of an indexed file reads from the file's shared snapshot;
  // its position is the index of the next record in key order.
  std::shared_ptr<const Snapshot> snap;
  std::size_t snapNext = 0;
  // Record i of the snapshot into `record`; the next READ NEXT reads the
  // record after it.
  Status takeSnapshotRecord(std::size_t i, std::span<char> record) {
    std::copy_n(snap->recordAt(i).data(), std::min(record.size(), snap->recordLength), record.data());
    haveCurrent = true;
    where = Where::Positioned;
    snapNext = i + 1;
    return kOk;
  }

  // A line-sequential output or extend open writes into its temporary file
  // as it goes. The newline that ends the last line is held back, so that
  // an overprint can put a carriage return in its place.
  std::FILE* stream = nullptr;
  std::string tempPath;
  int temporarySlot = -1;  // its slot for the signal handler, or -1
  bool streamFailed = false;
  // The lines are gathered in a block of this open's own and handed to the
  // stream a block at a time: a line costs a copy, not a library call. Only
  // this open writes the stream, so the unlocked form needs no lock. The
  // temporary file is renamed over the file only at the close, so no reader
  // of the path sees lines sooner or later than before.
  // The block, its fill and the held newline are the file's own
  // (File::LineBlock), so that the common write of a line is inline.
  static constexpr std::size_t kBlock = File::LineBlock::kSize;
  std::unique_ptr<char[]> block;
  File::LineBlock gathered;
  std::size_t& used = gathered.used;
  bool& newlineHeld = gathered.newlineHeld;
  void flushBlock() {
    if (used != 0 && fwrite_unlocked(block.get(), 1, used, stream) != used) streamFailed = true;
    used = 0;
  }
  void put(char c) {
    if (used == kBlock) flushBlock();
    block[used++] = c;
  }
  void put(std::string_view text) {
    if (text.empty()) return;
    if (text.size() > kBlock - used) {
      flushBlock();
      if (text.size() >= kBlock) {
        if (fwrite_unlocked(text.data(), 1, text.size(), stream) != text.size()) streamFailed = true;
        return;
      }
    }
    std::memcpy(block.get() + used, text.data(), text.size());
    used += text.size();
  }
  void releaseNewline() {
    if (newlineHeld) put('\n');
    newlineHeld = false;
  }
  // Opens the temporary file and copies `existing` (an extend) into it;
  // false leaves the output held in memory.
  bool startStream(const std::string& path, std::string_view existing) {
    tempPath = tempNameFor(path);
    stream = std::fopen(tempPath.c_str(), "wb");
    if (!stream) return false;
    temporarySlot = holdTemporary(tempPath);
    static constexpr std::size_t kBuffer = 1 << 16;
    std::setvbuf(stream, nullptr, _IOFBF, kBuffer);
    block = std::make_unique_for_overwrite<char[]>(kBlock);
    gathered.data = block.get();
    if (!existing.empty()) {
      // a last line without its newline must not run into the first new one
      if (existing.back() == '\n') existing.remove_suffix(1);
      put(existing);
      newlineHeld = true;
    }
    return true;
  }
  // An extend writes its lines straight after the file's own, which stay
  // where they are: no copy, and no new file put in the old one's place
  // (the file system would write out and free a whole file for every
  // extend). A last newline is written again, or turned into the carriage
  // return of an overprint; a last line without one gets one before the
  // first new line. False when the file cannot be written in place.
  bool startAppend(const std::string& path, off_t size) {
    stream = std::fopen(path.c_str(), "r+b");
    if (!stream) return false;
    char last = 0;
    if (size > 0 && (std::fseek(stream, static_cast<long>(size - 1), SEEK_SET) != 0 ||
                     std::fread(&last, 1, 1, stream) != 1)) {
      std::fclose(stream);
      stream = nullptr;
      return false;
    }
    const long at = static_cast<long>(last == '\n' ? size - 1 : size);
    if (std::fseek(stream, at, SEEK_SET) != 0) {
      std::fclose(stream);
      stream = nullptr;
      return false;
    }
    appending = true;
    block = std::make_unique_for_overwrite<char[]>(kBlock);
    gathered.data = block.get();
    newlineHeld = size > 0;
    return true;
  }
  bool appending = false;
  ~Impl() {
    if (stream) {
      std::fclose(stream);
      if (!appending) std::remove(tempPath.c_str());
    }
    releaseTemporary(temporarySlot);
  }
};

File::File(Org org, std::size_t recordLength, KeySpec key)
    : org_(org), recordLength_(recordLength), key_(key) {
  if (org_ == Org::Indexed && key_.length == 0) key_ = {0, recordLength_};
}

File::~File() {
  if (open_) close();
}

Status File::open(const std::string& rawPath, OpenMode mode) {
  ++moves_;
  if (open_) return kAlreadyOpen;
  const std::string path = trimmedPath(rawPath);
  if (path.empty()) return kMissing;
  auto impl = std::make_unique<Impl>();
  std::error_code ec;
  Identity id;
  bool regular = false;
  const bool exists = identify(path, id, regular) && regular;
  if (mode == OpenMode::Input && !exists) return kMissing;
  if (mode == OpenMode::InputOutput && !exists && org_ == Org::LineSequential) return kMissing;

  const bool cache = cacheOn();
  const bool readExisting = exists && mode != OpenMode::Output;
  const bool stream = cache && org_ == Org::LineSequential && (mode == OpenMode::Output || mode == OpenMode::Extend);
  if (readExisting && cache && org_ == Org::Indexed && mode == OpenMode::Input) {
    if (const Status s = readSnapshot(path, id, recordLength_, key_, impl->snap); !s.ok()) return s;
  } else if (readExisting && stream && mode == OpenMode::Extend && impl->startAppend(path, id.size)) {
    // an extend in place: the lines already there are not read
  } else if (readExisting && stream) {
    // The lines already there go first into the temporary file.
    std::string data;
    if (!readWhole(path, data, id.size)) return kNoPermission;
    if (!impl->startStream(path, data)) impl->out = data.empty() || data.back() == '\n' ? data : data + '\n';
  } else if (readExisting) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return kNoPermission;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (org_ == Org::LineSequential) {
      std::size_t start = 0;
      while (start < data.size()) {
        auto nl = data.find('\n', start);
        if (nl == std::string::npos) nl = data.size();
        std::string line = data.substr(start, nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > recordLength_) line.resize(recordLength_);
        line.resize(recordLength_, ' ');
        impl->records.push_back(std::move(line));
        start = nl + 1;
      }
      if (mode == OpenMode::Extend) {
        impl->out = data;
        // a last line without its newline must not run into the first new one
        if (!impl->out.empty() && impl->out.back() != '\n') impl->out += '\n';
      }
    } else {
      const std::size_t stride = recordLength_ + 1;
      if (data.size() % stride != 0) return kWrongLength;
      for (std::size_t off = 0; off < data.size(); off += stride) {
        if (data[off + recordLength_] != '\n') return kWrongLength;
        std::string rec = data.substr(off, recordLength_);
        if (org_ == Org::Indexed) {
          std::string key = rec.substr(key_.offset, key_.length);
          if (!impl->byKey.emplace(std::move(key), std::move(rec)).second) return kWrongLength;
        } else if (org_ == Org::Relative) {
          if (rec.find_first_not_of('\0') != std::string::npos)
            impl->byKey.emplace(relativeNumber(static_cast<long>(off / stride + 1)), std::move(rec));
        } else {
          impl->records.push_back(std::move(rec));
        }
      }
    }
  }
  if (mode != OpenMode::Input) removeStaleTemporaries(path);
  if (!readExisting && mode != OpenMode::Input) {
    // a new (or replaced) file: make sure its folder can take it
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ec)) return kMissing;
    impl->dirty = true;  // an output open creates the file even when nothing is written
    // Without a temporary file the output is held until the close, which
    // then reports what keeps it from being written.
    if (stream) impl->startStream(path, {});
  }
  impl_ = std::move(impl);
  path_ = path;
  mode_ = mode;
  open_ = true;
  return kOk;
}

Status File::close() {
  ++moves_;
  if (!open_) return kNotOpen;
  open_ = false;
  lineBlock_ = nullptr;
  blockRecordLength_ = 0;
  Status result = kOk;
  if (impl_->stream && impl_->appending) {
    // An extend that wrote nothing leaves the file as it was.
    Impl& m = *impl_;
    if (m.dirty) {
      m.releaseNewline();
      m.flushBlock();
      if (std::fflush(m.stream) != 0 || std::ferror(m.stream)) m.streamFailed = true;
    }
    if (std::fclose(m.stream) != 0) m.streamFailed = true;
    m.stream = nullptr;
    if (m.dirty) forget(path_);
    if (m.streamFailed) result = kPermanent;
    impl_.reset();
    return result;
  }
  if (impl_->stream) {
    Impl& m = *impl_;
    m.releaseNewline();
    m.flushBlock();
    if (std::fflush(m.stream) != 0 || std::ferror(m.stream)) m.streamFailed = true;
    if (std::fclose(m.stream) != 0) m.streamFailed = true;
    m.stream = nullptr;
    releaseTemporary(m.temporarySlot);
    m.temporarySlot = -1;
    std::error_code ec;
    if (!m.dirty) {
      fs::remove(m.tempPath, ec);  // an extend that wrote nothing leaves the file as it was
    } else {
      if (!m.streamFailed) fs::rename(m.tempPath, path_, ec);
      if (ec || m.streamFailed) {
        fs::remove(m.tempPath, ec);
        result = kPermanent;
      }
      forget(path_);
    }
    impl_.reset();
    return result;
  }
  if (mode_ != OpenMode::Input && impl_->dirty) {
    const std::string temp = tempNameFor(path_);
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      if (!out) {
        impl_.reset();
        return kNoPermission;
      }
      if (org_ == Org::LineSequential) {
        // An input-output open rewrites the records it read in place; lines
        // it wrote follow them.
        if (mode_ == OpenMode::InputOutput)
          for (const auto& rec : impl_->records) {
            const auto end = rec.find_last_not_of(' ');
            out << (end == std::string::npos ? std::string() : rec.substr(0, end + 1)) << '\n';
          }
        out << impl_->out;
      } else if (org_ == Org::Relative) {
        long expect = 1;
        for (const auto& [num, rec] : impl_->byKey) {
          const long n = std::stol(num);
          for (; expect < n; ++expect) out << std::string(recordLength_, '\0') << '\n';
          out << rec << '\n';
          expect = n + 1;
        }
      } else if (org_ == Org::Indexed) {
        for (const auto& [key, rec] : impl_->byKey) out << rec << '\n';
      } else {
        for (const auto& rec : impl_->records) out << rec << '\n';
      }
      if (!out.flush()) result = kPermanent;
    }
    std::error_code ec;
    if (result.ok()) fs::rename(temp, path_, ec);
    if (ec || !result.ok()) {
      fs::remove(temp, ec);
      result = kPermanent;
    }
    forget(path_);
  }
  impl_.reset();
  return result;
}

Status File::readNext(std::span<char> record) {
  ++moves_;
  if (!open_ || mode_ == OpenMode::Output || mode_ == OpenMode::Extend) return kNotInput;
  Impl& m = *impl_;
  m.haveCurrent = false;
  if (m.snap) {
    if (m.where == Impl::Where::Lost) return kNoPosition;
    const std::size_t i = m.where == Impl::Where::Fresh ? 0 : m.snapNext;
    if (i >= m.snap->order.size()) {
      m.where = Impl::Where::Lost;
      return kEnd;
    }
    return m.takeSnapshotRecord(i, record);
  }
  if (org_ == Org::Indexed || org_ == Org::Relative) {
    if (m.where == Impl::Where::Lost) return kNoPosition;
    const auto it = m.where == Impl::Where::Fresh ? m.byKey.begin() : m.nextRecord();
    if (it == m.byKey.end()) {
      m.where = Impl::Where::Lost;
      return kEnd;
    }
    std::copy_n(it->second.data(), std::min(record.size(), recordLength_), record.data());
    m.currentKey = it->first;
    m.haveCurrent = true;
    if (org_ == Org::Relative) relativeKey = std::stol(it->first);
    m.positionAt(it->first, false);
    return kOk;
  }
  if (m.next >= m.records.size()) {
    if (m.next > m.records.size()) return kNoPosition;
    ++m.next;
    return kEnd;
  }
  const std::string& rec = m.records[m.next++];
  std::copy_n(rec.data(), std::min(record.size(), recordLength_), record.data());
  m.haveCurrent = true;
  return kOk;
}

File::RecordsAhead File::recordsAhead() const {
  RecordsAhead ahead;
  if (!open_ || mode_ != OpenMode::Input || !impl_->snap || impl_->where == Impl::Where::Lost) return ahead;
  const Snapshot& snap = *impl_->snap;
  const std::size_t from = impl_->where == Impl::Where::Fresh ? 0 : std::min(impl_->snapNext, snap.order.size());
  ahead.data_ = snap.bytes.get();
  ahead.order_ = snap.order.data() + from;
  ahead.count_ = snap.order.size() - from;
  ahead.length_ = snap.recordLength;
  return ahead;
}

void File::passOver(std::size_t n) {
  ++moves_;
  if (n == 0 || !open_ || mode_ != OpenMode::Input || !impl_->snap || impl_->where == Impl::Where::Lost) return;
  Impl& m = *impl_;
  const std::size_t from = m.where == Impl::Where::Fresh ? 0 : m.snapNext;
  if (from + n > m.snap->order.size()) return;
  m.haveCurrent = true;
  m.where = Impl::Where::Positioned;
  m.snapNext = from + n;
}

const char* File::readNextHeld() {
  if (!open_ || mode_ != OpenMode::Input || !impl_->snap || impl_->where == Impl::Where::Lost) return nullptr;
  Impl& m = *impl_;
  const std::size_t i = m.where == Impl::Where::Fresh ? 0 : m.snapNext;
  if (i >= m.snap->order.size()) return nullptr;
  ++moves_;
  m.haveCurrent = true;
  m.where = Impl::Where::Positioned;
  m.snapNext = i + 1;
  return m.snap->recordAt(i).data();
}

Status File::start(std::string_view key) {
  ++moves_;
  if (!open_ || mode_ == OpenMode::Output || mode_ == OpenMode::Extend) return kNotInput;
  if (org_ != Org::Indexed && org_ != Org::Relative) return kNoPosition;
  Impl& m = *impl_;
  m.haveCurrent = false;
  if (m.snap) {
    const std::size_t i = m.snap->lowerBound(key.substr(0, std::min(key.size(), key_.length)), m.snapNext);
    if (i == m.snap->order.size()) {
      m.where = Impl::Where::Lost;  // nothing at or after the key: no stale record follows
      return kNoRecord;
    }
    m.where = Impl::Where::Positioned;
    m.snapNext = i;
    return kOk;
  }
  const std::string k = org_ == Org::Relative
                            ? relativeNumber(std::atol(std::string(key).c_str()))
                            : std::string(key.substr(0, std::min(key.size(), key_.length)));
  const auto it = m.byKey.lower_bound(k);
  if (it == m.byKey.end()) {
    m.where = Impl::Where::Lost;  // nothing at or after the key: no stale record follows
    return kNoRecord;
  }
  m.positionAt(it->first, true);
  return kOk;
}

File::StartRead File::startAndRead(std::string_view key, std::span<char> record) {
  const Status started = start(key);
  if (started.ok() && impl_->snap) {
    // start() left the position at a record of the snapshot: READ NEXT
    // would pass its tests and take that record.
    ++moves_;
    impl_->haveCurrent = false;
    return {started, impl_->takeSnapshotRecord(impl_->snapNext, record)};
  }
  return {started, readNext(record)};
}

const char* File::startAndReadHeld(std::string_view key) {
  if (!open_ || mode_ != OpenMode::Input || !impl_->snap || key.size() != key_.length) return nullptr;
  Impl& m = *impl_;
  const Snapshot& snap = *m.snap;
  // Most ask for the record just read, or the one before it (a reader
  // putting its position back after a look at the next record): those two
  // are tested for the key first, the search left for the others.
  std::size_t i = std::min(m.snapNext, snap.order.size());
  if (i > 0 && snap.keyEquals(i - 1, key)) {
    i -= 1;
  } else if (i > 1 && snap.keyEquals(i - 2, key)) {
    i -= 2;
  } else {
    i = snap.gallop(key, i);
    if (i == snap.order.size() || !snap.keyEquals(i, key)) return nullptr;
  }
  moves_ += 2;  // the START and the READ NEXT
  m.haveCurrent = true;
  m.where = Impl::Where::Positioned;
  m.snapNext = i + 1;
  return snap.recordAt(i).data();
}

Status File::readKey(std::span<char> record) {
  ++moves_;
  if (!open_ || mode_ == OpenMode::Output || mode_ == OpenMode::Extend) return kNotInput;
  Impl& m = *impl_;
  m.haveCurrent = false;
  if (org_ != Org::Indexed && org_ != Org::Relative) return readNext(record);
  if (m.snap) {
    const std::string_view k(record.data() + key_.offset, key_.length);
    const std::size_t i = m.snap->lowerBound(k);
    if (i == m.snap->order.size() || m.snap->keyAt(i) != k) {
      m.where = Impl::Where::Lost;
      return kNoRecord;
    }
    return m.takeSnapshotRecord(i, record);
  }
  const std::string k = org_ == Org::Relative
                            ? relativeNumber(relativeKey)
                            : std::string(record.data() + key_.offset, key_.length);
  auto it = m.byKey.find(k);
  if (it == m.byKey.end()) {
    m.where = Impl::Where::Lost;
    return kNoRecord;
  }
  std::copy_n(it->second.data(), std::min(record.size(), recordLength_), record.data());
  m.currentKey = it->first;
  m.haveCurrent = true;
  m.positionAt(it->first, false);
  return kOk;
}

Status File::write(std::span<const char> record) {
  ++moves_;
  if (!open_ || mode_ == OpenMode::Input) return kNotOutput;
  if (org_ == Org::LineSequential) return writeAdvancing(record, 1);  // the line as it stands
  Impl& m = *impl_;
  std::string rec(record.data(), std::min(record.size(), recordLength_));
  rec.resize(recordLength_, ' ');
  m.dirty = true;
  switch (org_) {
    case Org::Indexed: {
      std::string key = rec.substr(key_.offset, key_.length);
      if (mode_ == OpenMode::Output && !m.byKey.empty() && key <= m.byKey.rbegin()->first)
        return m.byKey.count(key) ? kDuplicate : kSequence;
      if (!m.byKey.emplace(std::move(key), std::move(rec)).second) return kDuplicate;
      return kOk;
    }
    case Org::Relative: {
      // A record number of zero appends after the highest record and stays
      // zero, so a loop of writes appends record after record.
      const long n =
          relativeKey > 0 ? relativeKey : (m.byKey.empty() ? 1 : std::stol(m.byKey.rbegin()->first) + 1);
      if (!m.byKey.emplace(relativeNumber(n), std::move(rec)).second) return kDuplicate;
      return kOk;
    }
    case Org::Sequential:
      m.records.push_back(std::move(rec));
      return kOk;
    case Org::LineSequential:
      return writeAdvancing(record, 1);
  }
  return kPermanent;
}

Status File::rewrite(std::span<const char> record) {
  ++moves_;
  if (!open_ || mode_ != OpenMode::InputOutput) return kNotInputOutput;
  Impl& m = *impl_;
  std::string rec(record.data(), std::min(record.size(), recordLength_));
  rec.resize(recordLength_, ' ');
  if (org_ == Org::Indexed) {
    auto it = m.byKey.find(rec.substr(key_.offset, key_.length));
    if (it == m.byKey.end()) return kNoRecord;
    it->second = std::move(rec);
  } else if (org_ == Org::Relative) {
    auto it = m.byKey.find(relativeNumber(relativeKey));
    if (it == m.byKey.end()) return kNoRecord;
    it->second = std::move(rec);
  } else {
    if (!m.haveCurrent || m.next == 0) return kNoCurrent;
    m.records[m.next - 1] = std::move(rec);
  }
  m.dirty = true;
  return kOk;
}

Status File::remove(std::string_view key) {
  ++moves_;
  if (!open_ || mode_ != OpenMode::InputOutput) return kNotInputOutput;
  if (org_ != Org::Indexed && org_ != Org::Relative) return kNoCurrent;
  Impl& m = *impl_;
  const std::string k = org_ == Org::Relative ? relativeNumber(relativeKey)
                                              : std::string(key.substr(0, std::min(key.size(), key_.length)));
  auto it = m.byKey.find(k);
  if (it == m.byKey.end()) return kNoRecord;
  m.byKey.erase(it);
  m.dirty = true;
  return kOk;
}

Status File::writeAdvancing(std::span<const char> record, int lines) {
  if (!open_ || mode_ == OpenMode::Input) return kNotOutput;
  if (org_ != Org::LineSequential) return write(record);
  if (record.size() > recordLength_) return kTooLong;
  return putLine(std::string_view(record.data(), trimmedLength(std::string_view(record.data(), record.size()))),
                 lines);
}

Status File::writeLineOutOfBlock(std::span<const char> record, std::size_t textEnd) {
  if (!open_ || mode_ == OpenMode::Input || org_ != Org::LineSequential || record.size() > recordLength_)
    return writeAdvancing(record, 1);
  const std::size_t end = std::min(textEnd, record.size());
  const Status s = putLine(std::string_view(record.data(), trimmedLength(std::string_view(record.data(), end))), 1);
  // The output is marked written now: the next lines may go straight into
  // the block.
  if (impl_->stream) {
    lineBlock_ = &impl_->gathered;
    blockRecordLength_ = recordLength_;
  }
  return s;
}

Status File::putLine(std::string_view text, int lines) {
  Impl& m = *impl_;
  m.dirty = true;
  if (m.stream) {
    if (lines == 1 && text.size() < Impl::kBlock - m.used) {
      // The common line: the held newline and the text go into the block
      // with one test for room.
      char* to = m.block.get() + m.used;
      if (m.newlineHeld) *to++ = '\n';
      // An empty line may come with no text at all (a null place).
      if (!text.empty()) std::memcpy(to, text.data(), text.size());
      m.used = static_cast<std::size_t>(to + text.size() - m.block.get());
      m.newlineHeld = true;
      return kOk;
    }
    if (lines <= 0) {
      m.newlineHeld = false;  // overprint: the carriage return takes the newline's place
      m.put('\r');
    } else {
      m.releaseNewline();
      for (int i = 1; i < lines; ++i) m.put('\n');
    }
    m.put(text);
    m.newlineHeld = true;
    return kOk;
  }
  if (lines <= 0) {
    // Overprint: the record goes over the line before it, so that line's
    // newline becomes a carriage return.
    if (!m.out.empty() && m.out.back() == '\n') m.out.pop_back();
    m.out += '\r';
  } else {
    for (int i = 1; i < lines; ++i) m.out += '\n';
  }
  m.out.append(text);
  m.out += '\n';
  m.dirty = true;
  return kOk;
}

Status File::writeAfterPage(std::span<const char> record) {
  if (!open_ || mode_ == OpenMode::Input) return kNotOutput;
  if (record.size() > recordLength_) return kTooLong;
  Impl& m = *impl_;
  if (m.stream) {
    m.releaseNewline();
    m.put('\f');
  } else {
    m.out += '\f';
  }
  return writeAdvancing(record, 1);
}

namespace {
bool ending = false;
}

Status checked(std::string_view fileName, std::string_view operation, Status s) {
  if (!s.failed()) return s;
  console::error("VRX FILE ERROR: " + std::string(operation) + " of " + trimmedPath(std::string(fileName)) +
                 " ended with status " + std::string(s.text()));
  if (!ending) {
    ending = true;
    loader::callCloseEntries();
  }
  std::exit(2);
}

Status checked(const File& file, std::string_view operation, Status s) {
  return checked(file.path(), operation, s);
}

Status writeIndexedFile(const std::string& path, std::size_t recordLength, KeySpec key,
                        const std::vector<std::string>& records) {
  File f(key.length ? Org::Indexed : Org::Sequential, recordLength, key);
  Status s = f.open(path, OpenMode::Output);
  if (!s.ok()) return s;
  std::vector<std::string> sorted;
  for (const auto& r : records) {
    std::string rec = r;
    rec.resize(recordLength, ' ');
    sorted.push_back(std::move(rec));
  }
  if (key.length)
    std::stable_sort(sorted.begin(), sorted.end(), [&](const std::string& a, const std::string& b) {
      return a.compare(key.offset, key.length, b, key.offset, key.length) < 0;
    });
  for (const auto& r : sorted) {
    s = f.write(r);
    if (!s.ok()) {
      f.close();
      return s;
    }
  }
  return f.close();
}

Status readFixedFile(const std::string& path, std::size_t recordLength, std::vector<std::string>& records) {
  File f(Org::Sequential, recordLength);
  Status s = f.open(path, OpenMode::Input);
  if (!s.ok()) return s;
  std::string rec(recordLength, ' ');
  while ((s = f.readNext(rec)).ok()) records.push_back(rec);
  f.close();
  return s.atEnd() ? kOk : s;
}

std::vector<std::string> readLines(const std::string& path) {
  std::vector<std::string> out;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) out.push_back(line);
  return out;
}

void removeTemporariesOnSignals() {
  struct sigaction action{};
  action.sa_handler = removeTemporariesAndEnd;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

}  // namespace vrx::files
