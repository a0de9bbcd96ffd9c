// VKRGX: the access-type resolver. A caller that has read a file-usage
// record of the program (JLJAB kind A2, B2 or C2) into JLGAB-TEXT calls
// VKRGX, which turns it into the words and fields by which every later
// generator decides how that file, data base or message queue is reached:
// the access kind, the TP-context and data-base-kind words, the type
// letter of the file's design group, and the fields of the group's option
// records (file names, external name, copy names, checkpoint-area length,
// message length).
//
// After the call the JLJAD key holds the group's type letter and name and
// the kind of the last option read, so that callers can read further
// options of the same group by changing only the kind. Writes no line and
// no message.
#include <initializer_list>

#include "frame/access/access_program.h"

namespace vrx {

namespace {
bool isAny(std::string_view text, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words)
    if (equalsPadded(text, w)) return true;
  return false;
}

constexpr uint32_t kCheckpointAreaWidth = 35;
constexpr long long kCheckpointAreas = 6;
constexpr uint32_t kMessageTargetWidth = 30;
constexpr long long kMessageTargets = 30;
}  // namespace

class VKRGX final : public AccessProgram {
 protected:
  void mainLine() override;

 private:
  bool kindIs(std::initializer_list<std::string_view> words) const {
    return isAny(lk().text(ACCESS_KIND), words);
  }

  void designGroup();
  void recordingMode();
  void accessKindFromGroup();
  void accessWords();
  void keyedFile();
  void vsamExtend();
  void idmsRecordCode();
  void namePrefixOption();
  void fileNameOption();
  void cicsMapNames();
  void imsPrinter();
  void tpScreenOption();
  void externalNameOption();
  void recordAreaOptions();
  void copyOption();
  void defaultExternalName();
  void copyNameOverride();
  void literalOption();
  void checkpointAreaLength();
  void messageLength();

  // The 5-character prefix followed by 25 blanks, as the 30-character
  // names of the tables are compared with it.
  std::string prefixName(const Field& prefix) const { return padded(lk().text(prefix), 30); }
};

VRX_PROGRAM(VKRGX, VKRGX);

void VKRGX::mainLine() {
  call("VKRHX");
  designGroup();
  recordingMode();
  accessKindFromGroup();
  accessWords();
  keyedFile();
  vsamExtend();
  idmsRecordCode();
  namePrefixOption();
  fileNameOption();
  cicsMapNames();
  imsPrinter();
  tpScreenOption();
  externalNameOption();
  recordAreaOptions();
  copyOption();
  defaultExternalName();
  copyNameOverride();
  literalOption();
  if (!lk().is(DATABASE_OPTION, "DL1.")) return;
  checkpointAreaLength();
  messageLength();
}

// The group under the first type letter that has an A1 option ('L' when
// none has); every later option is read under it.
void VKRGX::designGroup() {
  findDesignGroup();
  lk().move(ACCESS_TYPE_LETTER, keyType(JLGAD_KEY));
  lk().set(UNIT_DESCRIPTION, option(1, 50));  // ACCESS-GROUP-TEXT
  if (!lk().blank(FILE_EXTERNAL_NAME)) lk().move(UNIT_DESCRIPTION, FILE_EXTERNAL_NAME);
}

void VKRGX::recordingMode() {
  readGroupOption("P2");
  const char mode = option(1, 1)[0];
  lk().set(RECORD_FORMAT, mode == 'V' || mode == 'U' ? mode : 'F');  // RECORDING-MODE
}

// A file-usage record without a record class takes its access kind from
// the group's P1 option; the option's text then stands for the file-usage
// text. Without a P1 option the file-usage text stays and the kind stays
// blank (the defaults below apply).
void VKRGX::accessKindFromGroup() {
  if (!isBlank(lk().text(RECORD_USE_TEXT).substr(16, 6))) return;
  if (!readGroupOption("P1")) return;
  std::string text = optionText();
  dataBaseLink(text);
  lk().set(ACCESS_KIND, text.substr(0, 7));  // ACCESS-KIND-WORD
  call("VKACC");
  lk().set(RECORD_USE_TEXT, text);
  lk().set(VSAM_INDEX_WORD, lk().text(RECORD_USE_TEXT).substr(8, 6));  // ACCESS-QUALIFIER
}

// The access kind's defaults and the TP-context and data-base-kind words.
void VKRGX::accessWords() {
  const bool online = lk().is(TP_PROGRAM_SW, "X");  // ONLINE-PROGRAM-SW
  if (kindIs({"VS", "VI", "RR", "RS", "IR", "IS"}) && online && lk().is(TP_MONITOR_OPTION, "IMS.  "))
    lk().set(ACCESS_KIND, "DB");
  if (siteIs(frame::SiteSetting::Value1) && lk().blank(ACCESS_KIND)) lk().set(ACCESS_KIND, "SEQSC");
  if (lk().blank(ACCESS_KIND)) lk().set(ACCESS_KIND, "SEQ");

  const std::string word(lk().text(ACCESS_KIND).substr(0, 6));
  // TABLE-ACCESS-MODE: VKACC sets it only when a second data base chose
  // the access; a table view of a program with one SQL data base is as
  // much a relational table, and a later file that is none must not keep
  // the mode of the one before.
  if (kindIs({"TV"}))
    lk().set(ACCESS_KIND_WORD, "TV");
  else if (lk().is(ACCESS_KIND_WORD, "TV"))
    lk().clear(ACCESS_KIND_WORD);
  lk().set(FILE_TP_WORD, word);   // TP-CONTEXT-WORD
  lk().set(DATABASE_KIND, word);  // DATABASE-KIND-WORD
  if (online && isAny(word, {"VS", "VI", "RR", "RS", "IR", "IS"}))
    lk().set(FILE_TP_WORD, "T" + word.substr(0, 2));

  if (lk().is(FILE_TP_WORD, "TP")) {
    static constexpr std::pair<std::string_view, std::string_view> kMonitors[] = {
        {"CICS. ", "CICS"}, {"IMS.  ", "IMS"}, {"IDMS. ", "IDMSDC"}, {"ISPF. ", "ISPF"}};
    for (const auto& [option, monitor] : kMonitors)
      if (lk().is(TP_MONITOR_OPTION, option)) lk().set(FILE_TP_WORD, monitor);
  }
  if (lk().is(DATABASE_KIND, "DB") || lk().is(DATABASE_KIND, "TV")) {
    static constexpr std::pair<std::string_view, std::string_view> kDatabases[] = {
        {"DL1.", "DL1"}, {"IDMS.", "IDMS"}, {"DB2.", "DB2"}, {"ORACLE.", "ORACLE"}, {"SYBASE.", "SYBASE"}};
    for (const auto& [option, kind] : kDatabases)
      if (lk().is(DATABASE_OPTION, option)) lk().set(DATABASE_KIND, kind);
  }
  if (lk().is(FILE_TP_WORD, "CICS")) lk().move(JNAME_PREFIX, GNAME_PREFIX);
}

// Keyed files: the file name of the R1 option's first line (marked '*' at
// text position 33) and the first 20 characters of the line after it.
void VKRGX::keyedFile() {
  lk().clear(FILE_KEYS_SW);  // KEYED-ACCESS-SW
  lk().clear(SLOT_A_NAME);   // ACCESS-FILE-NAME
  lk().clear(R1_CONTINUATION_TEXT);
  if (!kindIs({"VI", "VS", "IS", "IR", "GI", "RR", "RS"})) return;
  lk().set(FILE_KEYS_SW, 'X');
  if (!readGroupOption("R1") || option(33, 1) != "*") return;
  lk().set(SLOT_A_NAME, option(1, 30));
  lk().set(JLGAD_START_SW, 'N');
  call("VKIO    GJLGAD");
  if (lk().blank(JLGAD_FOUND_SW) && lk().text(access::kOptionText)[32] != '*')
    lk().set(R1_CONTINUATION_TEXT, lk().text(access::kOptionText).substr(0, 20));
}

void VKRGX::vsamExtend() {
  lk().clear(EXTEND_SW);  // VSAM-PE-OPTION-SW
  if (kindIs({"VS"}) && readGroupOption("PE")) lk().set(EXTEND_SW, 'X');
}

// An IDMS record of type L: its C1 option's first four characters,
// zero-filled on the left, are the record code unless they are all digits.
void VKRGX::idmsRecordCode() {
  if (!kindIs({"DB"}) || !lk().is(DATABASE_OPTION, "IDMS.") || !lk().is(ACCESS_TYPE_LETTER, "L")) return;
  if (!readGroupOption("C1") || !isBlank(option(5, 28))) {
    lk().clear(IDMS_C1_CODE);
    return;
  }
  lk().set(ZERO_FILL_FIELD, option(1, 4));  // FILLER-LENGTH
  call("VKRK8");
  if (allDigits(lk().text(ZERO_FILL_FIELD))) {
    lk().clear(IDMS_C1_CODE);
  } else {
    lk().move(IDMS_C1_CODE, ZERO_FILL_FIELD);
  }
}

void VKRGX::namePrefixOption() {
  const bool yes =
      readGroupOption("LN") && (access::textIs(optionText(), "YES") || access::textIs(optionText(), "Y"));
  lk().set(W_QUALIFY_OFF_SW, yes ? 'X' : ' ');  // UNPREFIXED-NAMES-SW
}

// VS, GI and HV files: the name of the C1 option, else the J prefix.
void VKRGX::fileNameOption() {
  if (!kindIs({"VS", "GI", "HV"})) return;
  if (readGroupOption("C1") && !isBlank(option(1, 32))) {
    if (kindIs({"HV"})) {
      lk().set(HV_ACCESS_NAME, option(1, 16));
    } else {
      lk().set(SLOT_A_NAME, option(1, 30));  // ACCESS-FILE-NAME
    }
  } else if (lk().blank(SLOT_A_NAME)) {
    lk().set(SLOT_A_NAME, prefixName(JNAME_PREFIX));
  }
}

// CICS map names; a name that begins with the group name takes the C
// prefix instead, whatever the access kind.
void VKRGX::cicsMapNames() {
  if (lk().is(FILE_TP_WORD, "CICS")) {
    readGroupOption("R6");
    lk().set(SMAP_VALUE, option(1, 8));  // CICS-R6-NAME
    readGroupOption("R7");
    lk().set(MAPST_VALUE, option(1, 8));  // CICS-R7-NAME
  }
  for (const Field& name : {SMAP_VALUE, MAPST_VALUE})
    if (lk().text(name.part(1, 5)) == lk().text(XNAME_PREFIX)) lk().move(name.part(1, 5), CNAME_PREFIX);
}

void VKRGX::imsPrinter() {
  lk().clear(PRINTER_DEVICE_SW);
  if (!lk().is(FILE_TP_WORD, "IMS") || !readGroupOption("O5")) return;
  lk().set(PROGRAM_PREFIX_COPY, option(1, 5));  // MESSAGE-BLOCK-CODE
  if (lk().is(PROGRAM_PREFIX_COPY, "3270P") || lk().is(PROGRAM_PREFIX_COPY, "SCS1"))
    lk().set(PRINTER_DEVICE_SW, 'X');
}

void VKRGX::tpScreenOption() {
  lk().clear(SKIP_FIELD_NAME);  // O6-OPTION-TEXT
  lk().clear(PFK_SW);           // O6-OPTION-SW
  if (!kindIs({"TP"}) || !readGroupOption("O6")) return;
  lk().set(PFK_SW, 'X');
  lk().set(MESSAGE_LENGTH_PLUS_SW, 'X');  // O6-OPTION-MARK, never cleared here
  if (!isBlank(option(33, 34))) lk().set(SKIP_FIELD_NAME, option(33, 30));
}

// The P7 option names the file's external name and assign word when the
// file-usage record gave no assign word. Without a P7 option the external
// name of the file-usage record stays.
void VKRGX::externalNameOption() {
  if (!lk().blank(ASSIGN_NAME) || !readGroupOption("P7")) return;  // ASSIGN-QUALIFIER
  lk().set(FILE_EXTERNAL_NAME, option(1, 25));
  lk().set(P7_OPTION_PREFIX, option(1, 5));
  lk().set(ASSIGN_NAME, option(33, 12));
}

// The record area (PT) and the names of the FD line and its record (PS).
void VKRGX::recordAreaOptions() {
  lk().clear(RECORD_AREA_NAME);  // PT-OPTION-TEXT
  if (readGroupOption("PT")) lk().set(RECORD_AREA_NAME, option(1, 30));
  readGroupOption("PS");
  lk().set(SELECT_NAME, option(1, 30));  // PS-OPTION-NAME
  if (lk().blank(SELECT_NAME)) lk().set(SELECT_NAME, prefixName(JNAME_PREFIX));
  lk().set(RECORD_QUALIFIER, option(33, 30));  // PS-OPTION-NAME-2
}

// The COPY member of the record (P9): under copy style PER a text "NO-01"
// or a name at 3-32 sets P9-PER-SW, and "NO-01" then names no member.
void VKRGX::copyOption() {
  lk().clear(P9_PER_SW);
  lk().clear(WSCPY_SW);  // P9-OPTION-SW
  lk().clear(P9_OPTION_TEXT);
  if (!readGroupOption("P9")) return;
  lk().set(WSCPY_SW, 'X');
  std::string member = option(33, 34);
  const bool per = lk().is(PERIOD_OPTION, "PER");  // COPY-STYLE-OPTION
  if (equalsPadded(member, "NO-01") && per) {
    lk().set(P9_PER_SW, 'X');
    member = std::string(34, ' ');
  }
  if (!isBlank(option(3, 30)) && per) lk().set(P9_PER_SW, 'X');
  if (!isBlank(member)) lk().set(P9_OPTION_TEXT, member.substr(0, 30));
}

// No external name from the file-usage record or P7: the J prefix between
// quotes.
void VKRGX::defaultExternalName() {
  if (!lk().blank(FILE_EXTERNAL_NAME)) return;
  lk().set(TEXT_WORK, lk().text(JNAME_PREFIX));  // NAME-BUILD-AREA
  lk().set(ENCLOSE_PAIR, "\"\"");                // DELIMITER-PAIR
  call("VKRK4");
  lk().set(FILE_EXTERNAL_NAME, lk().text(TEXT_WORK).substr(0, 25));
}

void VKRGX::copyNameOverride() {
  if (!lk().is(WSCPY_SW, "X")) return;  // P9-OPTION-SW
  readGroupOption("CW");
  lk().set(WSCPY_VALUE, option(1, 30));  // COPY-ITEM-OVERRIDE
}

// The P8 text as a literal between the template language's quote "!",
// its blanks removed.
void VKRGX::literalOption() {
  lk().clear(P8_OPTION_LITERAL);
  if (!readGroupOption("P8")) return;
  lk().set(P8_OPTION_LITERAL, "!" + option(1, 10) + ".!");
  lk().set(TEXT_WORK, lk().text(P8_OPTION_LITERAL));  // NAME-BUILD-AREA
  call("VKRKX");
  lk().set(P8_OPTION_LITERAL, lk().text(TEXT_WORK).substr(0, 13));
}

// A DL/I checkpoint area named after the file's group takes the group's P3
// length when it has none yet (six entries at most are searched).
void VKRGX::checkpointAreaLength() {
  if (!lk().is(TP_RECORD_SW, "X")) return;
  const std::string name = prefixName(GNAME_PREFIX);
  for (long long n = 1; n <= lk().num(CHKP_AREA_COUNT) && n <= kCheckpointAreas; ++n) {
    lk().setNum(CHKP_AREA_INDEX, n);
    const auto entry = static_cast<uint32_t>(n);
    if (!lk().is(CHKP_AREA_NAME.entry(entry, kCheckpointAreaWidth), name)) continue;
    const Field length = CHKP_AREA_LENGTH.entry(entry, kCheckpointAreaWidth);
    if (!lk().blank(length)) continue;
    readGroupOption("P3");
    lk().set(length, option(1, 5));
    return;
  }
}

// A GET-MESSAGE target named after the file's group raises the message
// length to the group's P3 length (thirty targets at most are searched).
void VKRGX::messageLength() {
  if (!lk().is(IMS_SCREEN_SW, "X") || !lk().is(MESSAGE_LENGTH_REQUEST_SW, "X")) return;  // MESSAGE-ACCESS-SW
  const std::string name = prefixName(GNAME_PREFIX);
  for (long long n = 1; n <= lk().num(SCREEN_NAME_COUNT) && n <= kMessageTargets; ++n) {  // GET-MESSAGE-COUNT
    lk().setNum(SCREEN_NAME_INDEX, n);                                                    // GET-MESSAGE-INDEX
    if (!lk().is(SCREEN_NAME_ENTRY.entry(static_cast<uint32_t>(n), kMessageTargetWidth), name)) continue;
    readGroupOption("P3");
    lk().set(NUMBER_WORK, option(1, 5));
    call("VKR8IA");
    // A length that is not a number raises nothing.
    if (allDigits(lk().text(NUMBER_WORK)) && lk().num(NUMBER_WORK) > lk().num(MESSAGE_LENGTH_WORD))
      lk().set(MESSAGE_LENGTH_WORD, lk().text(NUMBER_WORK).substr(1, 4));
    return;
  }
}

}  // namespace vrx
