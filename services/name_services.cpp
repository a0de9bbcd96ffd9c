// Name, token and qualifier services of VKIO: GTNAME and GTOKEN turn a name
// reference ("@" and eleven digits: owner, JLJEX record key, entry number)
// into the 30-character name it points to, GQUAL finds the qualifier of the
// same owner, and GENAME shortens a data name of 31 to 40 characters to a
// unique 30-character name, recording each shortening in JLJXR. The
// name-store steps also serve the name-reference expansion of PJLGAZ.
#include <cstring>

#include "common/records.h"
#include "platform/console/console.h"
#include "services/vkio.h"

namespace vrx {

namespace {

constexpr std::size_t kEntry = 36;
constexpr std::size_t kEntries = 100;

// Family placeholder words of the name store and the prefix each takes.
struct Family {
  std::string_view word;
  Field prefix;
};
constexpr Family kFamilies[] = {
    {"WNAME", WNAME_PREFIX}, {"CNAME", CNAME_PREFIX}, {"GNAME", GNAME_PREFIX}, {"JNAME", CNAME_PREFIX},
    {"KNAME", GNAME_PREFIX}, {"FNAME", FNAME_PREFIX}, {"ENAME", CNAME_PREFIX}, {"HNAME", GNAME_PREFIX},
    {"RNAME", GNAME_PREFIX}, {"BNAME", CNAME_PREFIX}, {"YNAME", GNAME_PREFIX},
};
// "NOT " forms exist for the first seven families only.
constexpr std::size_t kNotFamilies = 7;

bool endsWord(char c) { return c == '-' || c == ' '; }

}  // namespace

// The entry's name with its family placeholder word turned into the prefix
// of the family (the name store's own mapping of families to prefixes).
void VKIO::prefixSubstitution() {
  char* name = workEntry_.data() + 6;
  for (const Family& f : kFamilies) {
    if (std::memcmp(name, f.word.data(), 5) == 0 && endsWord(name[5])) {
      std::memcpy(name, lk().bytes(f.prefix).data(), 5);
      return;
    }
  }
  if (std::memcmp(name, "NOT ", 4) != 0) return;
  for (std::size_t i = 0; i < kNotFamilies; ++i) {
    const Family& f = kFamilies[i];
    if (std::memcmp(name + 4, f.word.data(), 5) == 0 && endsWord(name[9])) {
      std::memcpy(name + 4, lk().bytes(f.prefix).data(), 5);
      return;
    }
  }
}

// Entry `entryIndex_` of the record in JLGEX-RECORD into the work entry.
// Entry numbers outside 1-100 name no entry and give a blank one.
static void copyEntry(const GenLinkage& lk, unsigned index, std::array<char, 36>& entry) {
  if (index < 1 || index > kEntries) {
    entry.fill(' ');
    return;
  }
  std::memcpy(entry.data(), lk.bytes(JLGEX_RECORD).data() + 6 + kEntry * (index - 1), kEntry);
}

void VKIO::locateEntry(std::string_view reference) {
  const GenLinkage& r = lk();
  const std::string_view key = reference.substr(5, 3);
  if (key != std::string_view(currentStoreKey_.data(), 3)) {
    // Position JLJEX at the record that holds the entry.
    char digits[3];
    putDigits(digits, readDigits(key));
    std::memcpy(r.bytes(JLGEX_RECORD).data(), digits, 3);
    std::memcpy(jljexBuffer_.data(), digits, 3);
    r.set(JLGEX_START_SW, '1');
    getJljex();
    std::memcpy(currentStoreKey_.data(), key.data(), 3);
  }
  entryIndex_ = static_cast<unsigned>(readDigits(reference.substr(8, 3)));
  std::memcpy(keptOwner_.data(), reference.data(), 5);
  copyEntry(r, entryIndex_, workEntry_);
  prefixSubstitution();
}

void VKIO::nextEntry() {
  const GenLinkage& r = lk();
  auto readOn = [&] {
    r.set(JLGEX_START_SW, 'N');
    getJljex();
    std::memcpy(currentStoreKey_.data(), r.bytes(JLGEX_RECORD).data(), 3);
    entryIndex_ = 1;
  };
  r.clear(JLGEX_END);
  ++entryIndex_;
  if (entryIndex_ >= kEntries + 1) readOn();
  // The count is compared, as three characters, with the two bytes of the
  // index and a blank.
  const unsigned char index[3] = {static_cast<unsigned char>(entryIndex_ >> 8),
                                  static_cast<unsigned char>(entryIndex_ & 0xff), ' '};
  if (std::memcmp(index, r.bytes(JLGEX_RECORD).data() + 3, 3) > 0) readOn();
  copyEntry(r, entryIndex_, workEntry_);
  prefixSubstitution();
  const std::string_view owner(workEntry_.data(), 5);
  if (readDigits(owner) != readDigits(std::string_view(keptOwner_.data(), 5))) r.set(JLGEX_END, "E ");
}

void VKIO::gtName() {
  const GenLinkage& r = lk();
  locateEntry(r.text(JLGAR_KEY).substr(2, 11));
  r.set(JLGAR_KEY.part(2, 36), entryName());
}

void VKIO::gtoken() {
  const GenLinkage& r = lk();
  locateEntry(r.text(TOKEN_REFERENCE).substr(1, 11));
  r.set(TOKEN_NAME, entryName());
}

void VKIO::gqual() {
  const GenLinkage& r = lk();
  for (;;) {
    nextEntry();
    if (r.is(JLGEX_END, "E ")) return;
    if (entryType() == 'Q') {
      r.set(QUALIFIER_NAME, entryName());
      return;
    }
  }
}

// Looks up the JLJXR record of `type` whose name part begins with `key`;
// true when the get found it, with its record in `found`.
bool VKIO::xrLookup(char type, std::string_view key, std::string_view& found) {
  const GenLinkage& r = lk();
  std::string record(JLGXR_RECORD.len, ' ');
  record[0] = type;
  record.replace(1, key.size(), key);
  r.set(JLGXR_RECORD, record);
  r.set(JLGXR_START_SW, '1');
  getJlgxr();
  found = r.text(JLGXR_RECORD);
  return r.blank(JLGXR_END) && found.substr(1, key.size()) == key;
}

// One shortening, searchable both ways: "C" short then long name, "G" long
// then short name. A record that exists already is left as it is.
void VKIO::xrRecord(std::string_view shortName, std::string_view longName) {
  const GenLinkage& r = lk();
  std::string record;
  record.reserve(JLGXR_RECORD.len);
  record.append("C").append(shortName).append(longName);
  r.set(JLGXR_RECORD, record);
  writeJljxr();
  record.clear();
  record.append("G").append(longName).append(shortName);
  r.set(JLGXR_RECORD, record);
  writeJljxr();
}

// A genuine 30-character name keeps itself, even when an earlier long name
// was shortened to the same 30 characters: the two then share one name in
// the generated program, which the user must hear of.
void VKIO::warnSharedShortName(std::string_view name) {
  std::string_view found;
  if (!xrLookup('C', name, found)) return;
  const std::string_view other = found.substr(31, 40);
  if (trimRight(other) == trimRight(name)) return;
  console::display("GENAME WARNING: " + std::string(trimRight(name)) + " IS ALSO THE SHORT NAME OF " +
                   std::string(trimRight(other)));
}

void VKIO::gename() {
  const GenLinkage& r = lk();
  const std::string longName(r.text(LONG_NAME));
  r.clear(SHORT_NAME);
  if (longName.compare(0, 5, "GO~TO") == 0) return;

  const std::string_view name30 = std::string_view(longName).substr(0, 30);
  if (isBlank(std::string_view(longName).substr(30))) {
    if (longName[29] == ' ') return;
    warnSharedShortName(name30);
    xrRecord(name30, longName);
  }

  std::string_view found;
  if (xrLookup('G', longName, found)) {
    r.set(SHORT_NAME, found.substr(41, 30));
    return;
  }

  // Keep the first 30 - L characters and the last L characters of a name of
  // 30 + L characters, so that role suffixes such as "-X" survive.
  r.set(LONG_NAME_OVERFLOW, std::string_view(longName).substr(30, 10));
  std::size_t overflow = 0;
  while (overflow < 10 && longName[30 + overflow] != ' ') ++overflow;
  r.setNum(OVERFLOW_LENGTH, static_cast<long long>(overflow));
  std::string shortName = longName.substr(0, 30);
  std::size_t step = 30 - overflow;  // 1-based position
  r.setNum(STEP_POSITION, static_cast<long long>(step));
  if (overflow > 0 && shortName[step - 1] == '-' && longName[30] == '-') shortName[step - 1] = 'A';
  shortName.replace(step, overflow, longName, 30, overflow);

  for (;;) {
    if (!xrLookup('C', shortName, found)) {
      r.set(SHORT_NAME, shortName);
      xrRecord(shortName, longName);
      return;
    }
    // Taken: step the character at the step position through A-Z, 0-9;
    // a 9 (or a character that is neither) moves the step one place left.
    for (;;) {
      if (step < 1) {
        // Every name at these positions is taken: give the last one tried.
        r.set(SHORT_NAME, shortName);
        return;
      }
      char& c = shortName[step - 1];
      if (c >= 'A' && c < 'Z') {
        ++c;
      } else if (c == 'Z') {
        c = '0';
      } else if (c >= '0' && c < '9') {
        ++c;
      } else {
        --step;
        r.setNum(STEP_POSITION, static_cast<long long>(step));
        continue;
      }
      r.setNum(STEP_CHARACTER, static_cast<unsigned char>(c));
      break;
    }
  }
}

}  // namespace vrx
