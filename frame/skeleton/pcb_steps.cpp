// The frame driver's PCB steps: the IMS PCB mask blocks of a program whose
// first PCB is a terminal PCB, the PCB-present test, and the walk over the
// program's PCB records that writes, per record, what the caller's mode
// asks for: pointer items (310, 320), the PCB 01 levels of the linkage
// section (300), and the entries of the USING list (330, 340, 350, 200).
#include "common/design_key.h"
#include "frame/skeleton/vkrcx.h"

namespace vrx {

namespace {
// A PCB occurs at most 99 times (two digits).
constexpr int kLargestOccurrence = 99;

// Adding 100 and dropping the first digit keeps the leading zero: 7 becomes 107 and then "07".
// Values above 99 keep their last two digits, and n must not be negative.
std::string twoDigitText(long long n) { return std::to_string(100 + n % 100).substr(1); }
}  // namespace

// One read under the program's R8 key answers the question, and the result stays in pcbPresentSw_.
void VKRCX::pcbPresentTest() {
  pcbPresentSw_ = 'N';
  setDesignKey(lk(), JLGAB_KEY, 'M', lk().text(GEN_PROGRAM_NAME), "R8", 0);
  // A start switch of '1' goes with the first read of a key and 'N' with the reads after it;
  // pcbLines() follows the same order.
  lk().set(JLGAB_START_SW, '1');
  call("VKIO    GJLGAB");
  lk().set(JLGAB_START_SW, 'N');
  // A blank found switch means that a record was read.
  if (lk().blank(JLGAB_FOUND_SW)) pcbPresentSw_ = 'Y';
}

void VKRCX::pcbMaskBlocks() {
  if (!online() || !lk().is(TP_MONITOR_OPTION, "IMS.  ")) return;
  auto firstPcbIsTerminal = [this] {
    readOption("R8");
    lk().set(PCB_TEXT, lk().text(JLGAB_TEXT).substr(0, PCB_TEXT.len));
    return equalsPadded(lk().text(PCB_TEXT).substr(32, 32), "T");
  };
  auto modifiableBlocks = [this] {
    // The index counts up while the remaining count runs down: a count of "03" expands XV155 for
    // 01, 02 and 03. The test stands at the end, so the body runs at least once, and callers must
    // first check that the count is "01" or more.
    lk().set(BLOCK_INDEX, "01");                               // IO-PCB-COUNT
    lk().move(BLOCK_REMAINING, ALT_MOD_IO_PCB_COUNT);          // PCB-COUNT-WORK
    for (int n = 0; n < kLargestOccurrence; ++n) {
      lk().set(SRBA_VALUE, std::string(lk().text(BLOCK_INDEX)) + " ");  // NUMBER-TEXT
      lk().set(OPERAND_SLOT_1, "SRBA");
      expandBlock("XV155");
      lk().setNum(BLOCK_REMAINING, std::max<long long>(lk().num(BLOCK_REMAINING) - 1, 0));
      lk().setNum(BLOCK_INDEX, (lk().num(BLOCK_INDEX) + 1) % 100);
      if (lk().text(BLOCK_REMAINING) < "01") break;
    }
  };
  // True when the step ends here.
  auto terminalBranch = [&] {
    lk().set(NAME_PREFIX_OFF_SW, 'X');
    expandBlock("XV153");
    // The counts are compared as text. A blank sorts below the digits, so an empty count field
    // means none, just like "00".
    const bool altIo = lk().text(BLOCK_REPEAT_COUNT) >= "01";  // ALT-IO-PCB-COUNT
    const bool altMod = lk().text(ALT_MOD_IO_PCB_COUNT) >= "01";
    if (altIo) {
      call("VKRCX4");
      if (altMod) modifiableBlocks();
      return true;
    }
    if (altMod) modifiableBlocks();
    return false;
  };
  const bool hlpi = lk().is(IDMS_SCHEMA_SW, "X");
  // A true result ends the step. A false one lets the tests below run the branch under their own
  // conditions, and with IDMS_SCHEMA_SW on, the last of them does not ask for a terminal PCB.
  if (firstPcbIsTerminal() && terminalBranch()) return;
  if (!hlpi && lk().is(LINKAGE_POINTER_MODE, "X") && firstPcbIsTerminal() && terminalBranch()) return;
  if (hlpi) terminalBranch();
}

void VKRCX::pcbLines(std::string_view mode) {
  // Other data bases write nothing here, so callers such as pcbUsingEntries() need no test of
  // their own for that.
  if (!(lk().is(DATABASE_OPTION, "DL1.") || lk().is(DATABASE_OPTION, "DB2.") || lk().is(DATABASE_OPTION, "DLIDB2.")))
    return;
  lk().set(PCB_LINE_MODE, mode);
  const bool ims = lk().is(TP_MONITOR_OPTION, "IMS.  ");
  const bool cicsOnline = online() && lk().is(TP_MONITOR_OPTION, "CICS. ");
  const bool alternate = lk().is(IMS_INSERT_SW, "X");  // ALT-PCB-SW
  // Each call sets the key and start switch anew, so every mode walks the records from the first
  // one.
  setDesignKey(lk(), JLGAB_KEY, 'M', lk().text(GEN_PROGRAM_NAME), "R8", 0);
  lk().set(JLGAB_START_SW, '1');

  // These helpers look at the record now in JLGAB_TEXT. Their views show the next record after the
  // next VKIO read, so a value needed longer must be copied.
  auto text = [this] { return lk().text(JLGAB_TEXT).substr(0, 66); };
  auto typeWord = [this] { return lk().text(JLGAB_TEXT).substr(32, 32); };
  auto isPointer = [this] { return equalsPadded(lk().text(JLGAB_TEXT).substr(32, 34), "POINTER"); };
  // The PCB's code with its third character replaced.
  auto derived = [this](bool hij) {
    // With hij true, ABHDE becomes ABKDE, ABIDE becomes ABLDE, and any other third character
    // becomes J. With hij false it becomes J in every case.
    std::string code(lk().text(JLGAB_TEXT).substr(0, 5));
    const char c = code[2];
    code[2] = hij ? (c == 'H' ? 'K' : c == 'I' ? 'L' : 'J') : 'J';
    return code;
  };
  // An empty second operand selects VKRK5 and leaves OPERAND_SLOT_2 as it was. The result is
  // copied out of TEMPLATE_LINE, so it survives the next use of that area.
  auto filled = [this](std::string_view templ, std::string_view op1, std::string_view op2 = {}) {
    lk().set(TEMPLATE_LINE, templ);
    lk().set(OPERAND_SLOT_1, op1);
    if (!op2.empty()) lk().set(OPERAND_SLOT_2, op2);
    call(op2.empty() ? "VKRK5" : "VKRK5A");
    return std::string(lk().text(TEMPLATE_LINE).substr(0, 30));
  };
  auto pointerItem = [&](std::string_view templ, bool setLevel, std::string_view picture = "B00800 ") {
    lk().set(FLD_VALUE, filled(templ, derived(false)));
    if (setLevel) lk().set(ITEM_LEVEL, "10");
    lk().set(FIELD_CLASS_WORD, picture);
    call("VKT5");
  };
  // The same choice serves modes 310 and 320, which keeps the names of the two sets of pointer
  // items in step.
  const bool bll = lk().is(LINKAGE_POINTER_MODE, "X") && !lk().is(IDMS_SCHEMA_SW, "X");
  auto mode310 = [&](bool pointerChoice) {
    std::string templ = bll ? "#####-BLL-POINTER" : "#####-PCB-POINTER";
    if (pointerChoice && isPointer() && templ == "#####-PCB-POINTER") templ = "#####-POINTER";
    pointerItem(templ, false);
  };
  auto mode320 = [&] {
    pointerItem(bll ? "#####-B-BLL-POINTER" : "#####-B-PCB-POINTER", true);
    if (lk().is(DIALECT_OPTION, "COBOL-II.")) {
      lk().set(POSITION_CODE, "RE");  // a pointer redefining the item before
      pointerItem("#####-B-PCB-PNTR", true, "O00800 ");
      // Without this clear, the next item would be written as a redefinition too.
      lk().clear(POSITION_CODE);
    }
  };
  auto copyLine = [&] {
    lk().set(LINE_AREA_CODE, '1');
    lk().set(INCLUDE_OWNER_NAME, filled("PCB-%", text().substr(0, 5)));
    lk().set(COPY_MEMBER_NAME, lk().text(PCB_TEXT).substr(32, 30));
    call("VKT4B");
    call("VKIO    PJLGAZ");
  };
  auto ioPcbArea = [this] {
    lk().set(IO_PCB_AREA_SW, 'X');
    put("IO-PCB-AREA");
  };
  // The two-digit occurrence count of the PCB, tidied by VKRK7.
  auto occurrences = [this] {
    // The type word doubles as the count: its first two characters are either digits or the start
    // of a type such as T. "03" gives PCB_NUMBER "00003" and a result of 3; a type letter gives
    // "00000" and 0.
    lk().set(NUMBER_WORK_2, lk().text(JLGAB_TEXT).substr(32, 2));  // TWO-DIGIT-WORK
    call("VKRK7");
    lk().set(PCB_SUBSCRIPT, "01");  // PCB-OCCURRENCE
    const std::string digits(lk().text(NUMBER_WORK_2));
    lk().set(PCB_NUMBER, "000" + (allDigits(digits) ? digits : std::string("00")));  // PCB-OCCURRENCE-COUNT
    return allDigits(digits) ? std::stoll(digits) : 0LL;
  };
  auto blockWithNames = [this](std::string_view code) {
    // The switch is blanked only for this expansion and then put back, so the caller's setting
    // holds for later blocks.
    const char kept = lk().ch(W_QUALIFY_OFF_SW);
    lk().set(W_QUALIFY_OFF_SW, ' ');
    expandBlock(code);
    lk().set(W_QUALIFY_OFF_SW, kept);
  };
  auto maskLoop = [&](long long count) {
    const std::string prefix(lk().text(W_TEST_NAME));  // DATA-NAME-PREFIX
    // Only a count above 1 gives numbered names: 3 writes suffixes 01 to 03, while 0 and 1 share
    // the single unnumbered form below. usingLoop() splits at the same point, so that the USING
    // list names the areas written here.
    if (count > 1) {
      for (long long n = 1; n <= count && n <= kLargestOccurrence; ++n) {
        lk().set(PCB_SUBSCRIPT, twoDigitText(n));
        lk().set(BASE_NAME_BLOCK, filled("#####-PCB-?", prefix, twoDigitText(n)));
        call("VKT4A");
        lk().set(MISC_VALUE, twoDigitText(n));  // BLOCK-PARAMETER-1
        blockWithNames("XP184");
      }
      return;
    }
    const std::string_view type = typeWord();
    // Mode 300 sets no new prefix for these two types, so going on would build a mask under an
    // earlier PCB's name.
    if (equalsPadded(type, "T") || equalsPadded(type, "I")) return;
    lk().set(BASE_NAME_BLOCK, filled("#####-PCB", prefix));
    call("VKT4A");
    blockWithNames(equalsPadded(type, "G") ? "XP194" : "XP193");
  };
  auto usingLoop = [&](long long count) {
    const std::string code(lk().text(PCB_CODE_SAVE));
    if (count > 1) {
      for (long long n = 1; n <= count && n <= kLargestOccurrence; ++n) {
        // The number goes into the second slot directly, because put() is handed only the code.
        lk().set(OPERAND_SLOT_2, twoDigitText(n));
        put("#####-PCB-?", code);
      }
      return;
    }
    const std::string_view type = typeWord();
    if (equalsPadded(type, "T")) return;
    const std::string templ = equalsPadded(type, "I") ? "#####-IO-PCB-AREA" : "#####-PCB";
    if (equalsPadded(text().substr(0, 32), "NODB")) return;
    put(templ, code);
  };
  auto altLines = [&](const Field& count, std::string_view templ) {
    lk().move(BLOCK_REMAINING, count);  // PCB-COUNT-WORK
    lk().set(BLOCK_INDEX, "01");        // IO-PCB-COUNT
    // A count below "01" lists nothing: the linkage section has no such area.
    for (int n = 0; n < kLargestOccurrence && lk().text(BLOCK_REMAINING) >= "01"; ++n) {
      lk().set(OPERAND_SLOT_1, std::string(lk().text(BLOCK_INDEX)) + "   ");
      putAt('3', templ);
      lk().setNum(BLOCK_REMAINING, std::max<long long>(lk().num(BLOCK_REMAINING) - 1, 0));
      lk().setNum(BLOCK_INDEX, (lk().num(BLOCK_INDEX) + 1) % 100);
      if (lk().text(BLOCK_REMAINING) < "01") break;
    }
    // The entries were written with area code '3'; the area goes back to '2' even when the count
    // listed nothing.
    lk().set(LINE_AREA_CODE, '2');
  };

  // The walk normally ends when a read finds no record; the bound stops it if that never happens.
  for (int records = 0; withinBound(records, 10000, "RECORDS READ", JLGAB_RECORD_KEY); ++records) {
    lk().set(PCB_SUBSCRIPT, "00");
    call("VKIO    GJLGAB");
    lk().set(JLGAB_START_SW, 'N');
    const bool found = lk().blank(JLGAB_FOUND_SW);
    if (alternate) {
      if (!found) return;
      if (mode == "330") {
        lk().set(PCB_TEXT, text().substr(0, PCB_TEXT.len));
        if (ims && (online() || equalsPadded(typeWord(), "T"))) {
          put("IO-PCB-AREA");
          lk().set(LINE_AREA_CODE, '2');
        }
        return;
      }
      // The alternate entries come from the count fields and not from the records, so one found
      // record is enough and the walk stops.
      if (mode == "340") return altLines(BLOCK_REPEAT_COUNT, "ALT-IO-PCB-AREA-##");
      if (mode == "350") return altLines(ALT_MOD_IO_PCB_COUNT, "ALT-MOD-IO-PCB-AREA-##");
      if (mode == "310") {
        if (!isBlank(text())) mode310(false);
      } else if (mode == "320") {
        if (!isBlank(text())) mode320();
      } else if (mode == "300") {
        if (isBlank(text())) continue;
        lk().set(PCB_TEXT, text().substr(0, PCB_TEXT.len));
        if (equalsPadded(typeWord(), "T")) continue;
        lk().set(W_TEST_NAME, derived(false));
        // Modes 300 and 200 must derive the name alike, here with derived(false), or the USING
        // list would name an area that the linkage section lacks. The branch without alternate
        // PCBs uses derived(true) in both.
        lk().set(BASE_NAME_BLOCK, filled("#####-PCB", derived(false)));
        call("VKT4A");
        expandBlock("XP193");
      } else if (mode == "200") {
        lk().set(PCB_TEXT, text().substr(0, PCB_TEXT.len));
        if (isBlank(text()) || equalsPadded(typeWord(), "T")) continue;
        put("    #####-PCB", derived(false));
      } else {
        copyLine();
      }
      continue;
    }
    // Mode 330 returns after its first record, so a miss in that mode means the program has no PCB
    // record; an online IMS program still gets its IO-PCB.
    if (!found) {
      if (ims && mode == "330" && online()) ioPcbArea();
      return;
    }
    // Under CICS online a POINTER record is left out of modes 320, 300 and 200. Mode 310 still
    // writes its item, under the pointer name chosen in mode310().
    const bool skipPointer = isPointer() && cicsOnline;
    if (mode == "330") {
      lk().set(PCB_TEXT, text().substr(0, PCB_TEXT.len));
      if (ims && (online() || equalsPadded(typeWord(), "T") || riKind_ == "BMP")) ioPcbArea();
      return;
    }
    if (mode == "310") {
      if (!isBlank(text())) mode310(true);
    } else if (mode == "320") {
      if (!isBlank(text()) && !skipPointer) mode320();
    } else if (mode == "300") {
      if (isBlank(text()) || skipPointer) continue;
      lk().set(PCB_TEXT, text().substr(0, PCB_TEXT.len));
      const std::string_view type = typeWord();
      // The prefix must be in W_TEST_NAME before maskLoop() runs, as it is read from there.
      if (!equalsPadded(type, "T") && !equalsPadded(type, "I")) lk().set(W_TEST_NAME, derived(true));
      maskLoop(occurrences());
    } else if (mode == "200") {
      lk().set(PCB_TEXT, text().substr(0, PCB_TEXT.len));
      if (isBlank(text()) || skipPointer) continue;
      if (!equalsPadded(typeWord(), "T")) lk().set(OPERAND_SLOT_1, derived(true));
      // The code is saved before occurrences() calls out, and usingLoop() takes it from the saved
      // field.
      lk().set(PCB_CODE_SAVE, lk().text(OPERAND_SLOT_1).substr(0, 5));
      usingLoop(occurrences());
    } else {
      copyLine();
    }
  }
}

}  // namespace vrx
