// VKSEX's key paths of a keyed file: for the prime key and each alternate
// key the key data name, the browse-switch name, the count-field name and
// the position words, and the browse-path block of the first browse access
// that uses the path; and the next file record of the run.
#include <algorithm>
#include <string>

#include "common/design_key.h"
#include "dbaccess/vksex.h"

namespace vrx {

namespace {
constexpr int kGroupRecordLimit = 10000;
// The offset of the count field divided by the entry width bounds the entry number. The loops
// below take the smaller of this and the stored count, so a count that is too large cannot carry
// them past that bound.
constexpr long long kLastEntry = ACCESS_TABLE_COUNT.off / access_entry::kWidth;

// Only an access with one of these codes can receive a browse-path block; addKeyPath passes over
// entries with other codes.
bool browseCode(std::string_view code) {
  for (std::string_view c : {"FN", "LN", "FP", "LP", "FG", "LG", "FM", "LM", "FS", "LS", "FC", "LC", "FF", "FL",
                             "LF", "LL"})
    if (c == code) return true;
  return false;
}
}  // namespace

Field VKSEX::entryPart(uint32_t n, access_entry::Part p) const {
  return ACCESS_ENTRY.entry(n, access_entry::kWidth).part(p.from, p.width);
}

void VKSEX::prepareKeyPath() {
  // The reads below move the design key off the caller's group, so it is saved here and put back
  // at the end, which both branches reach.
  const std::string saved = saveDesignKey();
  setDesignKey(lk(), JLGAD_KEY, lk().ch(ACCESS_TYPE_LETTER), lk().text(XNAME_PREFIX), "LN", 0);
  const bool named = readFirst("LN") && (lk().is(JLGAD_TEXT, "YES") || lk().is(JLGAD_TEXT, "Y"));
  lk().set(W_QUALIFY_OFF_SW, named ? 'X' : ' ');  // NAME-MODE-SW

  // These kinds take a single path and read no key-field record; the others walk the "R1" group,
  // where each key has a record of its own.
  const bool numbered = kind("RR") || kind("RS") || kind("VS");
  if (numbered) {
    keyPath(false);
  } else {
    setDesignKey(lk(), JLGAD_KEY, lk().ch(ACCESS_TYPE_LETTER), lk().text(XNAME_PREFIX), "R1", 0);
    lk().set(JLGAD_START_SW, '1');
    for (int n = 0; readNext() && withinBound(n, kGroupRecordLimit, "RECORDS READ", JLGAD_RECORD_KEY); ++n) {
      // An asterisk in position 33 marks a key record. keyPath then reads the record after it as
      // the key field, so the two loops share one read position.
      if (lk().text(JLGAD_TEXT)[32] != '*') continue;
      lk().set(FCTNM_VALUE, lk().text(JLGAD_TEXT).substr(0, 30));  // OBJECT-DATA-NAME-2
      if (!keyPath(true)) break;
    }
    // This pass must follow the key records: it serves the unit's entries that no key record
    // marked, using the values saved for the prime key.
    const long long count = std::min(lk().num(ACCESS_TABLE_COUNT), kLastEntry);
    for (long long i = 2; i <= count; ++i) findKeyPath(static_cast<uint32_t>(i));
  }
  restoreDesignKey(saved);
}

// One path; false when the key record has no key-field record after it.
bool VKSEX::keyPath(bool readKeyField) {
  if (lk().blank(FCTNM_VALUE)) lk().set(FCTNM_VALUE, lk().text(SLOT_A_NAME));  // OBJECT-DATA-NAME
  const bool prime = lk().text(FCTNM_VALUE) == lk().text(SLOT_A_NAME);
  const std::string unit(trimRight(lk().text(GNAME_PREFIX))), record(trimRight(lk().text(JNAME_PREFIX)));
  // Only an alternate key gets a switch name of its own: record CUST and key ALTKEY give
  // CUST-BROWSE-SW-ALTKEY, cut at 30 characters.
  if (!prime)
    lk().set(BROWSE_SW_NAME, (record + "-BROWSE-SW-" + std::string(trimRight(lk().text(FCTNM_VALUE)))).substr(0, 30));
  if (readKeyField) {
    if (!readNext()) return false;
    // The name is built in place as unit, hyphen, field: unit CUST1 and field ACCT-NO give
    // CUST1-ACCT-NO.
    lk().set(KEY_DATA_NAME.part(7, 24), lk().text(JLGAD_TEXT).substr(0, 24));
    lk().set(KEY_DATA_NAME.part(1, 5), unit);
    lk().set(KEY_DATA_NAME.part(6, 1), '-');
  }
  const bool nameMode = lk().ch(W_QUALIFY_OFF_SW) == 'X';
  const std::string lastText(lk().text(JLGAD_TEXT).substr(0, 30));
  std::string qualifiedKey;
  if (nameMode) {
    lk().set(RECORD_NAME, lastText);  // NAME-REG-NAME
    qualifiedKey = padded(std::string(trimRight(lk().text(KEY_DATA_NAME).substr(6, 24))) + " OF " + unit, 58);
    lk().set(RECORD_PREFIX, unit);
  }
  if (lk().ch(WSCPY_SW) != 'X') {  // WORK-RECORD-SW
    lk().set(RECORD_PREFIX, unit);
    // The full name must be copied to the register before the next line replaces KEY_DATA_NAME
    // with the marker.
    lk().set(RECORD_NAME, nameMode ? std::string_view(lastText) : lk().text(KEY_DATA_NAME));
    lk().set(KEY_DATA_NAME, "R@@@@C");
    if (nameMode) qualifiedKey = padded("R@@@@C", 58);
  } else {
    lk().set(RECORD_NAME, lastText);
    std::string qualifier;
    // Batch qualifies by the record qualifier, else the record prefix; online by the work-record
    // name, else the unit.
    if (!online())
      qualifier = lk().blank(RECORD_QUALIFIER) ? record : std::string(lk().text(RECORD_QUALIFIER));
    else
      qualifier = lk().blank(WSCPY_VALUE) ? unit : std::string(lk().text(WSCPY_VALUE));  // WORK-RECORD-NAME
    lk().set(SECOND_NAME, qualifier);  // NAME-REG-NAME-2
    lk().set(KEY_DATA_NAME, "R@@@@D");
    qualifiedKey = padded("R@@@@D", 58);
  }
  lk().set(GTEQ_VALUE, kind("IR") || kind("IS") || kind("VS") || kind("RS") ? "" : "GTEQ");
  const std::string count = record + "-COUNT";
  if (kind("VI") || kind("IR")) {
    // For these kinds the count field is the key itself. KEY_DATA_NAME already holds a marker
    // here, and in name mode the marker first goes through VKRJX in the work line.
    if (nameMode) {
      lk().set(TEXT_WORK, qualifiedKey);  // WORK-LINE
      callProgram("VKRJX");
      lk().set(RDFLD_VALUE, lk().text(TEXT_WORK).substr(0, 40));  // COUNT-NAME
    } else {
      lk().set(RDFLD_VALUE, lk().text(KEY_DATA_NAME));
    }
    lk().clear(SRBA_VALUE);
  } else if (kind("IS")) {
    lk().set(RDFLD_VALUE, count);
    lk().clear(SRBA_VALUE);
  } else if (kind("RR") || kind("RS")) {
    lk().clear(SRBA_VALUE);
    lk().set(SRRN_VALUE, "RRN");
    lk().clear(GTEQ_VALUE);
    lk().set(RDFLD_VALUE, count);
  } else if (kind("VS")) {
    lk().set(SRBA_VALUE, "RBA");
    lk().clear(SRRN_VALUE);
    lk().clear(GTEQ_VALUE);
    lk().set(RDFLD_VALUE, count);
  }
  // Each later alternate key overwrites these fields, so the prime key's values are kept for the
  // entries findKeyPath serves afterwards.
  if (prime) {
    keyPathSave_.count = lk().text(RDFLD_VALUE);
    keyPathSave_.positions = lk().text(SRBA_VALUE.part(1, 10));  // POSITION-WORDS
    keyPathSave_.keyName = lk().text(KEY_DATA_NAME);
    keyPathSave_.registers = lk().text(RECORD_PREFIX.part(1, 70));  // NAME-REG-PREFIX .. NAME-REG-NAME-2
  }
  addKeyPath(2, false, prime);
  return true;
}

// The path block for the first browse access of the unit that wants it.
void VKSEX::addKeyPath(uint32_t from, bool other, bool prime) {
  const long long count = std::min(lk().num(ACCESS_TABLE_COUNT), kLastEntry);
  const std::string_view path = lk().text(FCTNM_VALUE);
  for (long long i = from; i <= count; ++i) {
    const uint32_t n = static_cast<uint32_t>(i);
    if (!lk().is(entryPart(n, access_entry::kEntryClass), "DB") ||
        lk().text(entryPart(n, access_entry::kAreaWord)) != lk().text(GNAME_PREFIX))
      continue;
    const Field name = entryPart(n, access_entry::kObjectName);
    // A blank object name means the prime key. The name is stored in the table itself, so later
    // searches see it too.
    if (isFileKind() && !kind("GS") && !kind("GI") && lk().blank(name))
      lk().set(name, lk().text(SLOT_A_NAME).substr(0, 20));
    // The entry holds 20 characters of the name and the path 30, so a path name with anything
    // after position 20 matches no entry.
    if (!other && (lk().text(name) != path.substr(0, 20) || !isBlank(path.substr(20, 10)))) continue;
    if (!browseCode(lk().text(entryPart(n, access_entry::kAccessCode)))) continue;
    // Under ISPF the search ends before the entry is marked or a block is written.
    if (online() && monitor("ISPF.")) return;
    lk().set(MISC2_VALUE, lk().text(name));  // BLOCK-TEXT-1
    // The mark tells findKeyPath that this entry's path exists, which keeps it from asking for a
    // second block.
    lk().set(entryPart(n, access_entry::kNsaSw), 'S');
    if (other) {
      lk().set(RDFLD_VALUE, keyPathSave_.count);
      lk().set(SRBA_VALUE.part(1, 10), keyPathSave_.positions);
      lk().set(MISC2_VALUE, otherEntryName_);
    }
    if (kind("RR") || kind("RS")) {
      lk().set(SRRN_VALUE, "RRN");
      lk().set(RDFLD_VALUE, std::string(trimRight(lk().text(JNAME_PREFIX))) + "-COUNT");
    }
    block(other || prime ? "XP826" : "XP828");
    return;
  }
}

// Gives an unmarked entry of the unit its path, either by sharing one already written for the same
// object name or by asking for a new block.
void VKSEX::findKeyPath(uint32_t i) {
  const auto ofUnit = [&](uint32_t n) {
    return lk().text(entryPart(n, access_entry::kAreaWord)) == lk().text(GNAME_PREFIX);
  };
  if (!ofUnit(i) || lk().ch(entryPart(i, access_entry::kNsaSw)) == 'S') return;
  const long long count = std::min(lk().num(ACCESS_TABLE_COUNT), kLastEntry);
  const std::string_view name = lk().text(entryPart(i, access_entry::kObjectName));
  for (long long k = 2; k <= count; ++k) {
    const uint32_t n = static_cast<uint32_t>(k);
    // If entries 2 and 5 both name ALTKEY and 2 is marked, 5 only takes over the mark and no
    // second block is written.
    if (ofUnit(n) && lk().text(entryPart(n, access_entry::kObjectName)) == name &&
        lk().ch(entryPart(n, access_entry::kNsaSw)) == 'S') {
      lk().set(entryPart(i, access_entry::kNsaSw), 'S');
      return;
    }
  }
  otherEntryName_ = padded(name, 30);
  // The last alternate key left its own name and registers here, so the prime key's are put back
  // before the block is written.
  lk().set(KEY_DATA_NAME, keyPathSave_.keyName);
  lk().set(RECORD_PREFIX.part(1, 70), keyPathSave_.registers);
  addKeyPath(i, true, false);
}

// GET-FILE-RECORD: the next JLJAB record of the run; a record with a blank
// status and blank code gives its name.
void VKSEX::objectParagraph() {
  callProgram("VKIO    GJLGAB");
  // The code fills positions 1 and 2 and the name starts at position 3. For any other record the
  // name field keeps its earlier value.
  if (lk().blank(JLGAB_STATUS) && lk().blank(JLGAB_TEXT.part(1, 2))) {
    lk().clear(JLGAB_FOUND_SW);  // JLGAB-END-SW
    lk().set(FILE_RECORD_NAME, lk().text(JLGAB_TEXT).substr(2, 30));
  }
}

}  // namespace vrx
