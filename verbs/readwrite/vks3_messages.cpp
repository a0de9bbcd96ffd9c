// VKS3: the get and put paragraphs of terminal and message files. Under
// CICS stored blocks chosen by the screen's send options; under IMS the
// message destination and length, the records sent through each PCB and
// the segments of a multi-segment message.
#include "verbs/readwrite/vks3.h"

#include <cctype>

namespace vrx {

using namespace readwrite;

namespace {

bool oneOf(std::string_view v, std::initializer_list<std::string_view> list) {
  for (std::string_view s : list)
    if (equalsPadded(v, s)) return true;
  return false;
}

// Anything that is not two digits reads as zero: "07" gives 7, while "7 " and a blank field give
// 0. A blank segment count therefore fails the tests for two or more segments, and a blank PCB
// count gives a loop with no passes.
uint32_t twoDigits(std::string_view s) {
  if (s.size() < 2 || !std::isdigit(static_cast<unsigned char>(s[0])) ||
      !std::isdigit(static_cast<unsigned char>(s[1])))
    return 0;
  return static_cast<uint32_t>((s[0] - '0') * 10 + (s[1] - '0'));
}

// Keeps only the last two digits: 7 gives "07" and 123 gives "23".
std::string digits2(uint32_t n) {
  return std::string{static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

// Entries count from 1. Inside an entry this code reads the code at positions 1 to 8, the message
// length at 18 to 21, the destination at 30 to 37 and the segment count at 48 to 49.
Field messageEntry(uint32_t n) { return SCREEN_OBJECT_ENTRY.entry(n, kMessageEntryWidth); }

}  // namespace

// ERASE-SWITCH "X" unless the O9 attribute gives 1 both for its first and
// its second value.
void VKS3::eraseDecision() {
  lk().clear(kEraseSwitch);
  // Without an O9 attribute the switch stays blank, and cicsPut reads a blank switch as ERASE.
  if (!fileAttribute("O9")) return;
  const std::string text(lk().text(JLGAD_TEXT));
  const auto one = [](std::string_view v) { return equalsPadded(v, "1") || equalsPadded(v, " 1") || equalsPadded(v, "01"); };
  const bool first = text.compare(0, 2, "1 ") == 0 || text.compare(0, 2, " 1") == 0 || text.compare(0, 2, "01") == 0;
  if (!(first && one(std::string_view(text).substr(32, 34)))) lk().set(kEraseSwitch, 'X');
}

uint32_t VKS3::segmentsOf(uint32_t entry) const {
  return twoDigits(lk().text(messageEntry(entry).part(48, 2)));
}

// The entry of the code (a prefix and three blanks), from entry 1 up to the
// first blank one; not found: the entry where the search stopped.
uint32_t VKS3::messageEntryOf(std::string_view code, bool& found) const {
  const std::string key = padded(code, 8);
  found = false;
  for (uint32_t n = 1; n <= kMessageEntries; ++n) {
    const Field name = messageEntry(n).part(1, 8);
    // The blank test stands before the compare, so a blank code is never reported as found, and
    // entries behind the first blank one are never looked at.
    if (lk().blank(name)) return n;
    if (lk().text(name) == key) {
      found = true;
      return n;
    }
  }
  return 0;  // all full, none matches: a single-segment message
}

// --- CICS ---

void VKS3::cicsGet() {
  lk().clear(MEMBER_WORDS);
  lk().clear(JLGAT_CURRENT_2);
  // A blank program style is treated like the five listed ones; any other style takes XP800.
  const bool plain = lk().blank(PROGRAM_STYLE) || oneOf(lk().text(PROGRAM_STYLE), {"PSEUDO", "CALLED", "TARVO", "AUTO", "NO"});
  block(plain ? "XP801   " : "XP800   ");
  const long long count = lk().num(kScreenOptionCount);
  // The count comes from linkage, so the second bound keeps the scan inside the table when the
  // count is larger than the table.
  for (long long n = 1; n <= count && n <= kScreenOptionEntries; ++n) {
    const Field e = kScreenOptionEntry.entry(static_cast<uint32_t>(n), 16);
    // The entry must carry the screen's X prefix at 1 to 5 and ASIS from position 6. Each entry
    // that matches brings its own XP817.
    if (lk().text(e.part(1, 5)) != lk().text(XNAME_PREFIX) || !equalsPadded(lk().text(e.part(6, 8)), "ASIS")) continue;
    lk().clear(MEMBER_WORDS);
    block("XP817   ");
    lk().clear(MEMBER_WORDS);
  }
  translate();
}

void VKS3::cicsPut() {
  // ERASE is chosen in two cases: the screen is the first called one, or eraseDecision left the
  // switch blank. With "X" in the switch, any other screen gets NOERASE.
  const bool erase = lk().text(CNAME_PREFIX) == lk().text(FIRST_CALLED_CODE) || lk().blank(kEraseSwitch);  // ALTERNATE-PREFIX
  // The choice is parked in a field of its own because the option loop clears MEMBER_WORDS. It
  // goes back there only after XP844, just ahead of XP840.
  lk().set(kSavedSendOption, erase ? "ERASE" : "NOERASE");
  lk().clear(MEMBER_WORDS);
  lk().clear(JLGAT_CURRENT_2);
  lk().set(kSendRecordWord, lk().is(DEBUG_WORD, "SITEPGM") ? "RECORD" : "");
  const long long count = lk().num(kScreenOptionCount);
  for (long long n = 1; n <= count && n <= kScreenOptionEntries; ++n) {
    const Field e = kScreenOptionEntry.entry(static_cast<uint32_t>(n), 16);
    const std::string_view code = lk().text(e.part(1, 5));
    // An entry counts when it holds either the screen's own X prefix or the literal word CNAME.
    if (code != lk().text(XNAME_PREFIX) && code != "CNAME") continue;
    const std::string_view word = lk().text(e.part(6, 8));
    struct Option {
      const char* word;
      const char* block;
    };
    // DATA is a known option without a block: its empty name only clears the member words. A word
    // missing from this table changes nothing.
    static constexpr Option kOptions[] = {{"MAP", "XP842   "},     {"DATAR", "XP836   "}, {"ERASE", "XP841   "},
                                          {"NOERASE", "XP839   "}, {"MAPNO", "XP864   "}, {"ERASEAUP", "XP843   "},
                                          {"ROUTE", "XP837   "},   {"DATA", ""}};
    for (const Option& o : kOptions) {
      if (!equalsPadded(word, o.word)) continue;
      lk().clear(MEMBER_WORDS);
      if (*o.block != '\0') block(o.block);
      break;
    }
  }
  block("XP844   ");
  lk().set(MEMBER_WORDS, lk().text(kSavedSendOption));
  block("XP840   ");
  // XP080 gets RECORD or blanks here, so the erase word must already have been used by XP840.
  lk().set(MEMBER_WORDS, lk().text(kSendRecordWord));
  block("XP080   ");
  lk().clear(MEMBER_WORDS);
  translate();
}

// --- IMS ---

void VKS3::imsGet() {
  const bool alt = siteIs("ALT-DLI-SITE.");
  if (lk().ch(IMS_INSERT_SW) == 'X') {  // parameter form
    pend("M", "WNAME-GU", "JNAME-IMS-OP-CODE");
    pend("IS", "JNAME-PARM-CNT-IND");
    flush();
    lk().set(SENTENCE_END, '.');
    statement("M3", "JNAME-PARM-CNT");
    pend("MS", "JNAME-PARM-CNT-IND");
    pend("MZ", "WNAME-IO-PCB-1-REC-CNT");
    const uint32_t pcbs = twoDigits(lk().text(kPcbCountA)) + twoDigits(lk().text(kPcbCountB));
    for (uint32_t n = 2; n <= pcbs; ++n) pendFilled("MZWNAME-IO-PCB-##-REC-CNT", digits2(n));
    block("XV802   ");
    block("XP811   ");
    translate();
    return;
  }
  const bool pseudo = lk().is(PROGRAM_STYLE, "PSEUDO");
  // messageEntry_ must already point at this screen's entry. A count of 0 or 1 means a
  // single-segment message.
  const bool multi = segmentsOf(messageEntry_) >= 2;
  pend("NS", "DMSXX-BYPASS-READ");
  pend("MS", "IT");
  flush();
  // The target is the PG 110 below, behind the read blocks. The two numbers must change together,
  // and so must the pair 210.
  ended("GO", "110");
  if (lk().ch(kMessageCountSw) == 'X') statement("MS", "CNAME-MOD-SW");
  if (multi && !pseudo) statement("I1", "CNAME-XMSG-IN");
  // Pseudo style takes the 804 block alone and no CNAME-XMSG-IN line before it. Other styles take
  // the 803 block, followed by the 804 block only for several segments.
  if (pseudo) {
    block(alt ? "XU804   " : "XP804   ");
  } else {
    block(alt ? "XU803   " : "XP803   ");
    if (multi) block(alt ? "XU804   " : "XP804   ");
  }
  statement("PG", "110");
  if (multi) {
    statement("N1", "CNAME-XMSG-IN");
    ended("GO", "210");
  }
  pend("M", "WNAME-NSA-MSG-LENGTH", "CNAME-MSG-LENGTH");
  pend("M", "WNAME-NSA-ATTR", "CNAME-ATTR");
  // Anything but "000" counts as having transaction codes, a blank field included. The message is
  // then moved in two parts, transaction code and data.
  const bool transaction = !lk().is(DATA_WORD_DIGITS, "000");  // TRANSACTION-CODE-COUNT
  if (lk().ch(PFK_SW) == 'X') {
    block("XT460   ");
    if (!transaction) {
      pend("M", "WNAME-NSA-PFK-MSG", "CNAME-MESSAGE");
    } else {
      pend("M", "WNAME-NSA-SCREEN-TRAN-CD", "CNAME-TRAN-CD");
      pend("M", "WNAME-NSA-SCREEN-DATA", "CNAME-MESSAGE");
    }
    pend("XT");
    pend("EL");
  }
  if (!transaction) {
    flush();
    statement("M", "WNAME-NSA-MSG-2", "CNAME.");
  } else {
    pend("M", "WNAME-NSA-MSG-3", "CNAME-MESSAGE");
    pend("M", "WNAME-NSA-TRAN-CD-3", "CNAME-TRAN-CD");
    flush();
  }
  ended("XT");
  if (multi) {
    statement("PG", "210");
    const std::string c(lk().text(CNAME_PREFIX));
    // The first segment is handled under 110, so this starts at 2. A count of "03" writes tests
    // for EQ02 and EQ03 that fill -SEG02 and -SEG03. The limit of 99 keeps the number within two
    // digits.
    for (uint32_t n = 2; n <= segmentsOf(messageEntry_) && n <= 99; ++n) {
      statement("IF", "CNAME-XMSG-IN", "EQ" + digits2(n));
      ended("M", "WNAME-NSA-MSG", c + "-SEG" + digits2(n));
    }
  }
  translate();
}

void VKS3::imsPut() {
  const std::string c(lk().text(CNAME_PREFIX));
  bool found = false;
  const uint32_t entry = messageEntryOf(c, found);
  // Entry 0 means a full table without a match and gives one segment. When the search stopped at a
  // blank entry, the count is read from that entry, although found is false.
  const uint32_t segments = entry == 0 ? 1 : segmentsOf(entry);
  if (found) {
    // VKRK4 works on TEXT_WORK with this pair, so both must be set before the call; the quoted
    // destination is then taken from TEXT_WORK.
    lk().set(ENCLOSE_PAIR, "\"\"");
    lk().set(TEXT_WORK, lk().text(messageEntry(entry).part(30, 8)));
    call("VKRK4         ");
    statementFilled("M %", lk().text(TEXT_WORK).substr(0, 30), "WNAME-TPXX-MOD-DEST");
    // The length from the table is written only for a message of fewer than two segments.
    if (segments < 2) statementFilled("M +%", lk().text(messageEntry(entry).part(18, 4)), "CNAME-MSG-LENGTH");
  }
  if (lk().ch(IMS_INSERT_SW) == 'X') {
    statement("IS", "JNAME-PARM-CNT-IND");
    lk().set(SENTENCE_END, '.');
    statement("M4", "JNAME-PARM-CNT");
    statement("I1", "JNAME-PCB-NO");
    block("XV802   ");
    statement("+1", "WNAME-IO-PCB-1-REC-CNT");
    block("XV812   ");
    // pcbLoops reads its starting number from linkage. It begins at 02 because PCB 1 was dealt
    // with by the statements above.
    lk().set(kPcbNumber, "02");
    lk().set(kPcbIndex, "01");
    pcbLoops();
  } else {
    segmentLoop(entry, segments);
  }
  translate();
}

void VKS3::pcbLoops() {
  // The PCB number runs on through both groups, while the index starts again at 01 in each. With
  // counts 02 and 01, XV803 is written for numbers 02 and 03 with indexes 01 and 02, then XV804
  // for number 04 with index 01.
  for (const auto& [count, code] : {std::pair{kPcbCountA, "XV803   "}, std::pair{kPcbCountB, "XV804   "}}) {
    lk().set(kPcbIndex, "01");
    const uint32_t last = twoDigits(lk().text(count));
    for (uint32_t i = 1; i <= last; ++i) {
      const std::string number(lk().text(kPcbNumber));
      statement("IF", "JNAME-PCB-NO", "= " + number);
      statementFilled("IFWNAME-IO-PCB-##-REC-CNT", number, "GTZERO");
      lk().set(SENTENCE_END, '.');
      statement("M", "WNAME-PURGE", "JNAME-IMS-OP-CODE");
      statement("IF", "JNAME-PCB-NO", "= " + number);
      // The index and the number must be in place before the block is requested, and are advanced
      // only after it.
      lk().set(SRBA_VALUE, std::string(lk().text(kPcbIndex)) + " ");  // the PCB value of the block
      lk().set(MISC_VALUE, number);                                    // BLOCK-SHORT-VALUE
      block(code);
      lk().set(kPcbIndex, digits2((twoDigits(lk().text(kPcbIndex)) + 1) % 100));
      lk().set(kPcbNumber, digits2((twoDigits(number) + 1) % 100));
    }
  }
}

void VKS3::segmentLoop(uint32_t entry, uint32_t segments) {
  const std::string c(lk().text(CNAME_PREFIX));
  const bool multi = segments >= 2;
  const bool alt = siteIs("ALT-DLI-SITE.");
  // A single-segment message makes one pass. Otherwise there is one pass for each segment, and
  // each pass scans the whole option table again.
  const uint32_t passes = multi ? std::min<uint32_t>(segments, 99) : 1;
  (void)entry;
  for (uint32_t n = 1; n <= passes; ++n) {
    lk().set(SEG_VALUE, digits2(n));
    lk().set(SEGN_VALUE, c + "-SEG" + digits2(n));
    if (n == 1) {
      // The code is padded to 30 before the suffix is added, and VKRKX closes the gap. Code ABCDE
      // gives ABCDE-MSG-LENGTH here, and ABCDE-SEG02-LL in the second pass.
      lk().set(TEXT_WORK, padded(c, 30) + "-MSG-LENGTH");
      call("VKRKX         ");
      lk().set(MISC2_VALUE, lk().text(TEXT_WORK).substr(0, 30));
      lk().set(MISC3_VALUE, std::string(lk().text(WNAME_PREFIX)) + "-TPXX-MOD-DEST");
    } else {
      lk().set(TEXT_WORK, padded(c + "-SEG" + digits2(n), 30) + "-LL");
      call("VKRKX         ");
      lk().set(MISC2_VALUE, lk().text(TEXT_WORK).substr(0, 30));
      // Only the first segment carries the destination; clearing the field keeps the first pass's
      // name out of later blocks.
      lk().clear(MISC3_VALUE);
    }
    bool ownBlock = false;
    const long long count = lk().num(kScreenOptionCount);
    for (long long k = 1; k <= count && k <= kScreenOptionEntries; ++k) {
      lk().setNum(kScreenOptionIndex, k);
      const Field e = kScreenOptionEntry.entry(static_cast<uint32_t>(k), 16);
      if (lk().text(e.part(1, 5)) != c) continue;
      const std::string word(lk().text(e.part(6, 8)));
      if (word == padded(c, 8)) {
        // The screen's own block is written once per pass, even if the table lists the screen's
        // code again.
        if (ownBlock) continue;
        ownBlock = true;
        if (alt && multi) block("XU797   ");
        else if (multi) block(n == 1 ? "XP797   " : "XP798   ");
        else block(alt ? "XU795   " : "XP795   ");
        continue;
      }
      if (isBlank(word)) continue;
      std::string shortValue = word.substr(0, 5);
      // The third character becomes J, so ABCDE gives ABJDE. A word of three characters or fewer
      // leaves positions 4 and 5 blank and is skipped below.
      shortValue[2] = 'J';
      lk().set(MISC_VALUE, shortValue);  // BLOCK-SHORT-VALUE
      if (shortValue[3] == ' ' && shortValue[4] == ' ') continue;
      if (alt && multi) {
        block("XU807   ");
      } else if (multi) {
        block(n == 1 ? "XP807   " : "XP821   ");
      } else if (lk().text(kLastPurgeScreen) != c) {
        // Remembering the screen limits this block to one for a run of option entries of the same
        // screen.
        lk().set(kLastPurgeScreen, c);
        if (alt) {
          block("XU802   ");
        } else {
          // The attribute lookup works with the same key area, so the key is saved before it and
          // put back afterwards.
          const std::string saved(lk().text(JLGAD_KEY));
          const bool printer = attribute('G', padded(c, 8), "O5") &&
                               oneOf(attributeText(1, 8), {"3270P", "SCSI", "SCS1"});
          lk().set(JLGAD_KEY, saved);
          // Exactly one of the two fields is filled: PURGE in MEMBER_WORDS for a printer, NOPURGE
          // in JLGAT_CURRENT_2 for other terminals. Both are cleared after the block so that later
          // blocks do not inherit them.
          if (printer) {
            lk().set(MEMBER_WORDS, "PURGE");
            lk().clear(JLGAT_CURRENT_2);
          } else {
            lk().clear(MEMBER_WORDS);
            lk().set(JLGAT_CURRENT_2, "NOPURGE");
          }
          block("XP802   ");
          lk().clear(MEMBER_WORDS);
          lk().clear(JLGAT_CURRENT_2);
        }
      }
    }
  }
}

}  // namespace vrx
