// VKS5: request steps and the main line (banner, passes, IMS-DC and message
// access sections, error section). The object passes are in
// vks5_objects.cpp.
#include "screens/vks5.h"

#include <algorithm>
#include <array>

#include "common/design_key.h"

namespace vrx {

namespace {
// Entry n of the queue starts at (n - 1) * 66 + 1, so entry 3 starts at position 133. A request
// fills the first 64 positions of its entry.
constexpr uint32_t kQueueEntry = 66;
constexpr uint32_t kQueueEntries = 10;
constexpr uint32_t kFileOptionEntry = 7;
constexpr uint32_t kFileOptionEntries = 50;
constexpr uint32_t kAccessEntry = 193;
// Signed, like the entry number it bounds: zero or a negative number then fails the range test
// instead of wrapping to a large one.
constexpr long long kAccessEntries = 200;

constexpr std::array<std::string_view, 6> kEuropean = {"FRENCH",    "DANISH", "ITALIAN",
                                                       "PORTUGESE", "GERMAN", "EUROPE"};

// The second literal takes positions 33-64 of the line, so a first literal sent with one has 32
// characters at most before it is overwritten.
const Field kSecondPart = STATEMENT_LINE.part(33, 32);

}  // namespace

// --- shared request steps ---

void VKS5::request(std::string_view literal, std::string_view second) {
  lk().set(STATEMENT_LINE, literal);
  // Must follow the set of the whole line, which would otherwise write over the second literal.
  if (!second.empty()) lk().set(kSecondPart, second);
  call("VKVXY         ");
}

void VKS5::requestEnded(std::string_view literal, std::string_view second) {
  lk().set(STATEMENT_LINE, literal);
  if (!second.empty()) lk().set(kSecondPart, second);
  endSentence();
}

void VKS5::templateRequest(std::string_view templ, std::string_view slot1, std::string_view slot2,
                           std::string_view slot3) {
  lk().set(TEMPLATE_LINE, templ);
  lk().set(OPERAND_SLOT_1, slot1);
  lk().set(OPERAND_SLOT_2, slot2);
  lk().set(OPERAND_SLOT_3, slot3);
  call("VKVXY         ");
  // The slots are shared with other requests, so they are emptied at once to keep these operands
  // out of the next one.
  clearSlots();
}

void VKS5::clearSlots() {
  lk().clear(OPERAND_SLOT_1);
  lk().clear(OPERAND_SLOT_2);
  lk().clear(OPERAND_SLOT_3);
}

void VKS5::endSentence() {
  lk().set(SENTENCE_END, '.');
  call("VKVXY         ");
  clearSlots();  // the "ES" is a literal request
  lk().set(STATEMENT_LINE, "ES");
  call("VKVXY         ");
}

void VKS5::pend(std::string_view literal, std::string_view second) {
  // A blank entry counts as free. Entries are taken from the front, so the queue has no gaps, and
  // flush relies on that.
  for (uint32_t n = 1; n <= kQueueEntries; ++n) {
    const Field entry = STATEMENT_QUEUE.part((n - 1) * kQueueEntry + 1, kQueueEntry);
    if (!lk().blank(entry)) continue;
    lk().set(entry.part(1, 64), literal);
    if (!second.empty()) lk().set(entry.part(33, 32), second);
    return;
  }
  // A full table is written out first: no request is lost.
  flush();
  // Goes one level deep: flush has blanked the table, so the repeated call stores the request in
  // entry 1. The ten earlier requests have already gone out, which keeps the order.
  pend(literal, second);
}

void VKS5::flush() {
  // The switch asks for one comment ahead of the queued requests. It is honoured even when the
  // queue is empty, then cleared so that the next flush does not repeat it.
  if (!lk().blank(QUEUE_COMMENT_SW)) {
    call("VKT1A         ");
    lk().clear(QUEUE_COMMENT_SW);
  }
  for (uint32_t n = 1; n <= kQueueEntries; ++n) {
    // Set before the blank test, so after three queued requests the index is left at 4, and after
    // a full table at 10.
    lk().setNum(QUEUE_INDEX, n);
    const Field entry = STATEMENT_QUEUE.part((n - 1) * kQueueEntry + 1, kQueueEntry);
    if (lk().blank(entry)) break;
    lk().move(STATEMENT_LINE, entry.part(1, 64));
    call("VKVXY         ");
  }
  lk().clear(STATEMENT_QUEUE);
}

void VKS5::block(std::string_view code) {
  // The code stays in MEMBER_NAME after the call; run blanks it before the error section.
  lk().set(MEMBER_NAME, code);  // GEN-REQUEST-CODE
  call("VKX7          ");
}

void VKS5::setErrorFieldMessage(std::string_view target) {
  // Only fills the statement line; the caller still has to send it. Both messages are 31
  // characters long, so they end before the target at position 33.
  lk().set(STATEMENT_LINE, lk().is(LANGUAGE_WORD, "FRENCH") ? "M !CHAMPS SURBRILLANT INVALIDE!"
                                                            : "M !HIGHLIGHTED FIELDS IN ERROR!");
  lk().set(kSecondPart, target);
}

bool VKS5::dliOption() const { return lk().ch(DLI_OPTION_SW) == 'X' || lk().ch(DLI_OPTION_SW) == 'Y'; }

void VKS5::dliStatusBlock1() { block(dliOption() ? "XP242" : "XP248"); }

// Writes nothing without the option, whereas the first status block is written either way with a
// different code.
void VKS5::dliStatusBlock2() {
  if (dliOption()) block("XP245");
}

// --- main line ---

void VKS5::run() {
  // Read once, so the switch set here and the one set at the end of the run depend on the same
  // answer.
  const bool workstation = lk().ch(OUTPUT_MODE) == 'G';  // WORKSTATION-TARGET-SW
  if (workstation) lk().set(X4_SOURCE_SW, 'D');
  writeBanner();

  runPass("A2");
  runPass("B2");
  // This extra pass has a fixed place between B2 and C2. The option words are compared with their
  // closing period.
  if (lk().is(DATABASE_OPTION, "ORACLE.") || lk().is(DATABASE_OPTION, "SYBASE.")) runDatabasePass();
  runPass("C2");
  runPass("D2");

  lk().set(THIRD_OPERAND_SW, 'Y');  // IO-REQUEST-AREA 10971
  writeImsAccessSection();
  if (lk().ch(IMS_SCREEN_SW) == 'X' || lk().ch(WS_COPY_SW) == 'X') writeMessageAccessSection();
  // Comes before XP220 so that the block finds the words set. The error section blanks
  // MEMBER_WORDS again, but JLGAT_CURRENT_2 keeps its word until a later step replaces it.
  setSelectionWords();
  if (lk().ch(NUMERIC_EDIT_USED_SW) == 'X') {
    block("XP220");
    call("VKT9          ");
  }
  lk().clear(MEMBER_NAME);
  if (lk().ch(IDMS_SCHEMA_SW) == 'X' || lk().ch(ERROR_SECTION_SW) == 'X') writeErrorSection();

  if (workstation) lk().set(X4_SOURCE_SW, 'B');
  lk().clear(BLOCK_GENERATION_SW);  // DESIGN-LINE-SW-2
}

void VKS5::writeBanner() {
  call("VKT1C         ");
  lk().set(CONTENTS_KEYWORD, "G/P");
  lk().set(CONTENTS_TITLE, "GET/PUT");
  lk().set(CONTENTS_LEVEL, '2');  // XREF-CLASS
  lk().set(TEMPLATE_LINE, std::string(15, ' ') + "G E T / P U T");
  call("VKTA          ");
}

void VKS5::writeImsAccessSection() {
  const bool imsAccess = lk().ch(WS_COPY_SW) == 'X';  // IMS-ACCESS-SW
  // The section is written for IMS access or for the PSEUDO program kind; the two differ in the
  // screen request and in the model block.
  if (!imsAccess && !lk().is(IMS_PROGRAM_KIND, "PSEUDO")) return;
  request("SCG-ACC-IMS-DC");
  if (imsAccess) {
    lk().set(TEMPLATE_LINE, "MS%-NSA-SCREEN");
    lk().move(OPERAND_SLOT_1, WNAME_PREFIX);
    call("VKRK5         ");
    request(str(TEMPLATE_LINE).substr(0, 64));
  }
  // Selects the variant of the block that follows and is cleared after it, so that the word does
  // not reach a later block.
  lk().set(MEMBER_WORDS, lk().ch(IMS_PSEUDO_SW) == 'X' ? "SPA" : "NOSPA");
  block(imsAccess ? "XP822" : "XP813");
  lk().clear(MEMBER_WORDS);
}

// The message access section routes each message to its G-PUT section.
void VKS5::writeMessageAccessSection() {
  pend("SCG-ACC-MESSAGE");
  pend("IFDMSXX-ROUTINE", "EQ!PT!");
  pend("ORDMSXX-ROUTINE", "EQ!PM!");
  // GO500 is sent directly, so the three queued requests must go out first or they would land
  // behind it.
  flush();
  requestEnded("GO500");
  setMessageLengthWord();

  const auto screens = static_cast<uint32_t>(lk().num(SCREEN_NAME_COUNT));
  // Stops at the count, at the 30 entries of the table or at the first blank name, whichever comes
  // first.
  for (uint32_t n = 1; n <= screens && n <= 30; ++n) {
    const Field entry = SCREEN_NAME_ENTRY.entry(n, 30);
    if (lk().blank(entry)) break;
    lk().set(ENCLOSE_PAIR, "\"\"");
    lk().move(TEXT_WORK, entry);
    call("VKRK4         ");
    // "EQ" and 30 characters make 32, exactly the width of the second part.
    request("IFDMSXX-SET-NAME", "EQ" + str(TEXT_WORK).substr(0, 30));
    std::string name = str(entry);
    // A five-character name gets a period straight after it: "ABCDE " becomes "ABCDE.". A name
    // with a sixth character is left as it is.
    if (name[5] == ' ') name[5] = '.';
    requestEnded("M WNAME-NSA-SCREEN", name);
  }
  request("PG500");

  // Must run before the routing loop, which chooses its branch by the second names settled here.
  pairMessageNames();
  const auto count = static_cast<uint32_t>(lk().num(MESSAGE_NAME_COUNT));
  for (uint32_t i = 1; i <= count && i <= 30; ++i) writeMessageRouting(i);
  call("VKT9          ");
}

void VKS5::setMessageLengthWord() {
  setDesignKey(lk(), JLGAB_KEY, 'M', str(GEN_PROGRAM_NAME), "R0", 0);
  lk().set(ATTRIBUTE_CODE, "R0");  // G9X-RECORD-TYPE
  // '1' marks the first read for the key, and the switch goes back to 'N' after it. A blank
  // JLGAB_FOUND_SW means the record was found; otherwise the length word keeps its earlier value.
  lk().set(JLGAB_START_SW, '1');
  call("VKIO    G5X   ");
  lk().set(JLGAB_START_SW, 'N');
  if (lk().blank(JLGAB_FOUND_SW)) {
    lk().set(NUMBER_WORK, str(JLGAB_TEXT).substr(0, 5));
    call("VKR8IA        ");
    // Takes characters 2-5 of the five-character work number: "00120" gives "0120".
    lk().set(MESSAGE_LENGTH_WORD, str(NUMBER_WORK).substr(1, 4));
  }
  if (lk().ch(MESSAGE_LENGTH_PLUS_SW) == 'X') {
    // The remainder keeps the length within four digits: 120 becomes 156.
    lk().setNum(MESSAGE_LENGTH_WORD, (lk().num(MESSAGE_LENGTH_WORD) + 36) % 10000);
  }
  lk().set(MISC_VALUE, str(MESSAGE_LENGTH_WORD) + " ");  // OPEN-DIRECTION
  lk().set(MEMBER_WORDS, lk().ch(IMS_PSEUDO_SW) == 'X' ? "SPA" : "NOSPA");
  block("XP805");
  lk().clear(MEMBER_WORDS);
}

// A message of class C without a second name takes the class-G second name
// of the first later entry of the same message name.
void VKS5::pairMessageNames() {
  const auto count = static_cast<uint32_t>(std::min<long long>(lk().num(MESSAGE_NAME_COUNT), 30));
  for (uint32_t i = 1; i <= count; ++i) {
    const Field entry = MESSAGE_NAME_ENTRY.entry(i, 60);
    const Field name = entry.part(1, 30), second = entry.part(31, 30);
    // The third character of a name is its class. Only a class-C entry whose second name is blank
    // looks for a partner.
    if (str(name)[2] != 'C' || !lk().blank(second)) continue;
    for (uint32_t j = i + 1; j <= count; ++j) {
      const Field later = MESSAGE_NAME_ENTRY.entry(j, 60);
      if (str(later.part(1, 30)) != str(name) || str(later.part(31, 30))[2] != 'G') continue;
      lk().move(second, later.part(31, 30));
      // Moved, not copied, so one second name serves one entry. The later entry now has a blank
      // second name and may itself take one from further down when the outer loop reaches it.
      lk().clear(later.part(31, 30));
      break;
    }
  }
}

void VKS5::writeMessageRouting(uint32_t i) {
  const Field entry = MESSAGE_NAME_ENTRY.entry(i, 60);
  const std::string name = str(entry.part(1, 30));
  const std::string second = str(entry.part(31, 30));
  if (isBlank(name)) return;
  for (uint32_t j = 1; j < i; ++j) {
    // The full 60 characters are compared, so the same message name with a different second name
    // is still routed.
    if (str(MESSAGE_NAME_ENTRY.entry(j, 60)) == str(entry)) return;
  }
  const char nameClass = name[2];
  // Returns before the exit request, so such an entry leaves no text at all.
  if (isBlank(second) && nameClass == 'G') return;

  // The blocks take the second name from its sixth character, and its
  // characters 11-30 as the module name; nothing past the entry is read.
  const std::string afterPrefix = second.substr(5, 25);
  const std::string modName = second.substr(10, 20);
  // Works on its own copy of the prefix and changes the third character: "ABGDE" becomes "ABJDE".
  const auto jPrefix = [&](std::string prefix) {
    prefix[2] = 'J';
    return prefix;
  };
  if (nameClass == 'G') {
    lk().set(GNAME_PREFIX, name.substr(0, 5));  // UNIT-NAME
    lk().set(PROGRAM_PREFIX_COPY, jPrefix(second.substr(0, 5)));
    lk().set(MISC_VALUE, jPrefix(second.substr(0, 5)));
    lk().set(W_QUALIFY_SAVE, afterPrefix);
    lk().clear(MISC2_VALUE);
    // The module name decides the variant: blank selects GMSG, anything else GMSGMOD with the name
    // passed along.
    if (isBlank(modName)) {
      lk().set(MEMBER_WORDS, "GMSG");
    } else {
      lk().set(MEMBER_WORDS, "GMSGMOD");
      lk().set(MODNAME_VALUE, modName);  // MESSAGE-MOD-NAME
    }
    block("XP810");
  } else if (name.substr(0, 5) == "WHATP") {
    lk().set(MEMBER_WORDS, "WHATP");
    lk().set(MISC_VALUE, jPrefix(str(R8_NAME_ENTRY)));
    block("XP810");
    lk().clear(MEMBER_WORDS);
  } else if (nameClass == 'C' && second[2] == 'G') {
    lk().set(GNAME_PREFIX, name.substr(0, 5));
    lk().set(W_QUALIFY_SAVE, afterPrefix);
    lk().clear(MISC2_VALUE);
    // With a module name, XP824 goes out ahead of the XP810 that both cases get.
    if (!isBlank(modName)) {
      lk().set(MISC_VALUE, jPrefix(second.substr(0, 5)));
      lk().set(MODNAME_VALUE, modName);
      block("XP824");
    }
    // Needed here as well, because the setting above is skipped when the module name is blank.
    lk().set(MISC_VALUE, jPrefix(second.substr(0, 5)));
    lk().set(MEMBER_WORDS, "GMSG");
    block("XP810");
  } else {
    lk().set(ENCLOSE_PAIR, "\"\"");
    lk().set(TEXT_WORK, "#####");
    call("VKRK4         ");
    lk().move(TEMPLATE_LINE, TEXT_WORK);
    lk().set(OPERAND_SLOT_1, name);
    call("VKRK5         ");
    pend("IFDMSXX-MSG-NAME", "= " + str(TEMPLATE_LINE).substr(0, 30));
    pend("IFDMSXX-SET-NAME", "= !MESSAGE!");
    pend("M DMSXX-MSG-NAME", "DMSXX-SET-NAME");
    lk().set(TEMPLATE_LINE, "DOG-PUT-#####");
    lk().set(OPERAND_SLOT_1, name);
    call("VKRK5         ");
    // Kept in a local because the same request is queued twice, once on each side of XT and EL.
    const std::string perform = str(TEMPLATE_LINE).substr(0, 64);
    pend(perform);
    pend("XT");
    pend("EL");
    pend(perform);
    // The object name of the current access entry; an entry number outside
    // the table names none.
    const long long access = lk().num(CONTENTS_SUB);  // ACCESS-ENTRY-NUMBER
    // Blanked first, so an entry number outside 1-200 leaves no name from an earlier message.
    lk().clear(SET_NAME_WORK);
    if (access >= 1 && access <= kAccessEntries) {
      lk().move(SET_NAME_WORK, ACCESS_ENTRY.entry(static_cast<uint32_t>(access), kAccessEntry).part(8, 20));  // OBJECT-NAME
    }
    // Sends the queued requests before the direct exit request below, which would otherwise
    // overtake them.
    flush();
  }
  requestEnded("GOG-ACC-MESSAGE-EXIT");
}

void VKS5::setSelectionWords() {
  // The dialect is tested first, so COBOL-II gives COBOL2 even under CICS. Under CICS with another
  // dialect the period option is not consulted.
  const bool cobol2 = lk().is(DIALECT_OPTION, "COBOL-II.");
  if (cobol2) {
    lk().set(MEMBER_WORDS, "COBOL2");
  } else if (lk().is(TP_MONITOR_OPTION, "CICS. ")) {
    lk().set(MEMBER_WORDS, "OTHER");
  } else {
    lk().set(MEMBER_WORDS, lk().is(PERIOD_OPTION, "PER") ? "COBOL2" : "OTHER");
  }
  // A language word outside the list gives AMERICAN.
  const bool european = std::any_of(kEuropean.begin(), kEuropean.end(),
                                    [this](std::string_view word) { return lk().is(LANGUAGE_WORD, word); });
  lk().set(JLGAT_CURRENT_2, european ? "EUROPEAN  " : "AMERICAN  ");  // GEN-REQUEST-WORD-3
}

void VKS5::writeErrorSection() {
  lk().clear(MEMBER_WORDS);
  if (lk().ch(FILE_OPTION_SW) == 'X') {
    block("XP264");
    lk().clear(MEMBER_WORDS);
  }
  // The unit's file option: the search ends at a blank name or the 50th entry.
  for (uint32_t n = 1; n < kFileOptionEntries; ++n) {
    const Field entry = FILE_OPTION_TABLE.part((n - 1) * kFileOptionEntry + 1, kFileOptionEntry);
    if (lk().blank(entry.part(1, 5))) break;
    if (str(entry.part(1, 5)) != str(GNAME_PREFIX)) continue;
    // Only "FE" is passed on; any other option of the matching unit leaves the words blank.
    if (str(entry.part(6, 2)) == "FE") lk().set(MEMBER_WORDS, "FE");
    break;
  }
  // For APPC the "FE" word serves XP249 and is then cleared. For other kinds it stays set for the
  // blocks further on.
  if (lk().is(ACCESS_KIND, "APPC")) {
    block("XP249");
    lk().clear(MEMBER_WORDS);
  }
  call("VKT1C         ");
  const bool errorDisplay = lk().ch(JLKXX_CALL_COPY) == 'Y';  // ERROR-DISPLAY-SW
  if (errorDisplay) {
    lk().set(BASE_NAME_BLOCK, "X1-DISPLAY");
    lk().set(PARA_PARENT, "G-ACC-ERRORS");
    call("VKRSX         ");
  }
  if (lk().blank(IDMS_SCHEMA_SW)) {
    lk().set(BASE_NAME_BLOCK, "Z1-EOJ");
    call("VKRSX         ");
  }
  const bool online = lk().ch(TP_PROGRAM_SW) == 'X';
  // Two separate routes lead to XP799: an IDMS data base with the schema switch on, or the IDMS
  // monitor with an online program.
  if ((lk().is(DATABASE_OPTION, "IDMS.") && lk().ch(IDMS_SCHEMA_SW) == 'X') ||
      (lk().is(TP_MONITOR_OPTION, "IDMS. ") && online)) {
    block("XP799");
    call("VKT9          ");
  }
  request("SCG-ACC-ERRORS");
  // Sets the code directly instead of through block, because this one goes to VKX8 and not to
  // VKX7.
  lk().set(MEMBER_NAME, "XC180");
  call("VKX8          ");
  writeErrorBlocks();
  writeDatabaseErrorBlocks();
}

void VKS5::writeErrorBlocks() {
  const bool online = lk().ch(TP_PROGRAM_SW) == 'X';
  const bool errorDisplay = lk().ch(JLKXX_CALL_COPY) == 'Y';
  if (lk().is(DIALECT_OPTION, "COBOL-II.")) lk().set(MEMBER_WORDS, "COBOL-II");
  if (lk().ch(ACCEPT_STATUS_SW) == 'X') lk().set(JLGAT_CURRENT_2, "ACCEPT-ST ");
  if (errorDisplay) lk().set(JLGAT_CURRENT_3, "DISPLAY   ");  // GEN-REQUEST-WORD-4
  if (lk().ch(ERROR_SECTION_SW) == 'X') {
    // One block at most: XP230 for a program that is not online, XP231 for ISPF, XP235 or XP236
    // for CICS. An online program under another monitor gets none.
    if (!online) {
      block("XP230");
    } else if (lk().is(TP_MONITOR_OPTION, "ISPF. ")) {
      block("XP231");
    } else if (lk().is(TP_MONITOR_OPTION, "CICS. ")) {
      block(lk().is(PROGRAM_STYLE, "SCRATCHPAD") ? "XP236" : "XP235");
    }
  }
  // Replaces the COBOL-II word, but only after the error-section block above has used it.
  if (lk().ch(FSA_SW) == 'X') lk().set(MEMBER_WORDS, "FSA");
  if (lk().ch(G_KIND_ACCESS_SW) == 'X') {  // DISPLAY-SECTION-SW
    if (errorDisplay) lk().set(JLGAT_CURRENT_3, "DISPLAY   ");
    block("XP240");
  }
  if (lk().ch(ACCEPT_STATUS_SW) == 'X') lk().set(JLGAT_CURRENT_2, "ACCEPT-ST ");
}

void VKS5::writeDatabaseErrorBlocks() {
  const bool online = lk().ch(TP_PROGRAM_SW) == 'X';
  const bool dbAccess = lk().ch(IDMS_SCHEMA_SW) == 'X';
  const bool dbSection = lk().ch(IDMS_RECORD_SW) == 'X';  // DB-SECTION-SW
  const bool errorDisplay = lk().ch(JLKXX_CALL_COPY) == 'Y';
  const bool cics = lk().is(TP_MONITOR_OPTION, "CICS. ");
  const auto dbIs = [&](std::string_view type) { return lk().is(DATABASE_OPTION, type); };
  const auto subtypeIs = [&](std::string_view type) { return lk().is(DATABASE_OPTION_COPY, type); };

  // The first matching branch wins, so the narrower cases come first. HLPI with the HLPIDB2
  // subtype takes the first branch under CICS; without CICS it falls through to XP250.
  if (dbSection) {
    if ((dbIs("HLPI.") || dbIs("DB2.")) && subtypeIs("HLPIDB2.") && cics) {
      block("XP256");
      dliStatusBlock1();
      dliStatusBlock2();
      block("XP246");
    } else if (dbIs("DL1.") && !subtypeIs("DLIDB2.") && cics && online) {
      block("XP255");
    } else if ((dbIs("DL1.") || dbIs("HLPI.")) && !subtypeIs("DLIDB2.")) {
      block("XP250");
      if (online) {
        block("XP251");
      } else {
        lk().set(LINE_AREA_CODE, '2');  // INDENT-LEVEL
        if (errorDisplay) lk().set(JLGAT_CURRENT_3, "DISPLAY   ");
        block("XP252");
      }
    } else if (dbIs("DB2.") && !subtypeIs("DLIDB2.") && dbAccess) {
      // With the DL/I option a program that is not online gets XP242, XP245, XP246, and an online
      // one XP242, XP246. Without the option both get XP248, XP246.
      dliStatusBlock1();
      if (!online) dliStatusBlock2();
      block("XP246");
    } else if (subtypeIs("DLIDB2.") && dbAccess) {
      if (online) {
        block(cics ? "XP257" : "XP256");
        dliStatusBlock1();
        block("XP246");
      } else {
        block("XP256");
        block("XP252");
        dliStatusBlock1();
        dliStatusBlock2();
        block("XP246");
      }
    }
  }
  const bool sqlServer = dbIs("ORACLE.") || dbIs("SYBASE.");
  // Follows the chain above instead of joining it. A program that is not online gets RD003 and
  // RD004; an online one gets the first status block and RD004.
  if (dbSection && dbAccess && sqlServer) {
    lk().set(MEMBER_WORDS, dbIs("ORACLE.") ? "ORACLE" : "SYBASE");
    if (!online) {
      block("RD003");
    } else {
      dliStatusBlock1();
    }
    block("RD004");
  }
  const bool idms = dbIs("IDMS.");
  // Also removes the ORACLE or SYBASE word left by the step above when neither the monitor nor the
  // data base is IDMS.
  lk().set(MEMBER_WORDS, (lk().is(TP_MONITOR_OPTION, "IDMS. ") || idms) ? "IDMS" : "");
  if (idms) {
    // Written in both cases, so a word left by an earlier step does not reach the IDMS blocks.
    lk().set(JLGAT_CURRENT_2, lk().ch(ACCEPT_STATUS_SW) == 'X' ? "ACCEPT-ST " : "");
    if (dbSection) {
      if (online) {
        block("XP227");
      } else {
        if (errorDisplay) lk().set(JLGAT_CURRENT_3, "DISPLAY   ");
        block("XP228");
      }
    }
  }
  lk().clear(MEMBER_WORDS);
  call("VKT9          ");
}

VRX_PROGRAM(VKS5, VKS5);

}  // namespace vrx
