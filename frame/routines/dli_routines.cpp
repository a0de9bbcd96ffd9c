// The DL/I checkpoint and restart routines of IMS and CICS programs that
// reach DL/I: X9-RESET-WS with the reset lines collected during the run,
// X9-CHECKPOINT and X9-RESTART with the moves of the checkpoint-area
// lengths and the DL/I call, as a CALL of CBLTDLI or, for the high-level
// interface, as EXEC DLI, each closed by its stored block.
#include <array>
#include <string>

#include "frame/routines/vksgx.h"

namespace vrx {

namespace {
constexpr uint32_t kQueueEntryWidth = 66;
constexpr uint32_t kAreaEntryWidth = 35;
constexpr int kAreasWritten = 6;

struct NameClass {
  std::string_view word;
  Field prefix;
};
const std::array<NameClass, 11> kNameClasses = {{
    {"WNAME", WNAME_PREFIX}, {"CNAME", CNAME_PREFIX}, {"GNAME", GNAME_PREFIX},
    {"JNAME", JNAME_PREFIX}, {"KNAME", KNAME_PREFIX}, {"FNAME", FNAME_PREFIX},
    {"ENAME", ENAME_PREFIX}, {"HNAME", HNAME_PREFIX}, {"RNAME", RNAME_PREFIX},
    {"BNAME", BNAME_VALUE.part(1, 5)}, {"YNAME", YNAME_PREFIX},
}};

Field areaLength(int area) { return CHKP_AREA_LENGTH.entry(static_cast<uint32_t>(area), kAreaEntryWidth); }
Field areaNameField(int area) { return CHKP_AREA_NAME.entry(static_cast<uint32_t>(area), kAreaEntryWidth); }
}  // namespace

bool VKSGX::dliProgram() const {
  if (!lk().is(TP_MONITOR_OPTION, "IMS.") && !lk().is(TP_MONITOR_OPTION, "CICS.")) return false;
  for (std::string_view db : {"HLPI.", "DL1.", "DLI.", "DL1DB2.", "DLIDB2.", "DB2."})
    if (lk().is(DATABASE_OPTION, db)) return true;
  for (std::string_view db : {"DL1.", "DLI.", "DL1DB2.", "DLIDB2.", "DB2.", "HLPIDB2."})
    if (lk().is(DATABASE_OPTION_COPY, db)) return true;  // SECOND-DATABASE-OPTION
  return false;
}

bool VKSGX::highLevelInterface() const {
  return lk().is(DATABASE_OPTION, "HLPI.") || lk().is(DATABASE_OPTION_COPY, "HLPIDB2.");
}

bool VKSGX::checkpointRoutine() {
  // The main line performs the reset section whenever the RS option is
  // set, whatever the data base: it is written before the DL/I test.
  if (lk().is(WS_COPY_SW, "X")) {  // RS-OPTION-SW
    statement("SCX9-RESET-WS");
    call("VKIO    PRESWS");
  }
  if (!dliProgram()) return false;
  if (!lk().is(TP_RECORD_SW, "X")) return true;

  // The heading of X9-CHECKPOINT and the move of the checkpoint id.
  lk().set(STATEMENT_QUEUE.part(1, kQueueEntryWidth), "SCX9-CHECKPOINT");
  lk().set(TEMPLATE_LINE, "M %");
  lk().move(OPERAND_SLOT_1, CHKP_ID_VALUE);
  call("VKRK5");
  lk().set(STATEMENT_LINE, lk().text(TEMPLATE_LINE).substr(0, STATEMENT_LINE.len));
  lk().set(STATEMENT_OPERAND_2, "DMSXX-CHKP-ID");
  lk().move(STATEMENT_QUEUE.part(kQueueEntryWidth + 1, kQueueEntryWidth), STATEMENT_LINE);
  flushStatementQueue();

  const int areas = checkpointAreas();
  const char margin = lk().ch(LINE_AREA_CODE);
  if (!highLevelInterface()) {
    dliCallForm("CHKP", "DMSXX-CHKP-ID", areas);
  } else if (lk().num(CHKP_AREA_COUNT) == 0) {
    put("EXEC DLI CHKP");
    put("  ID(DMSXX-CHKP-ID)");
    put("END-EXEC.");
  } else {
    put("EXEC DLI SYMCHKP");
    lk().set(LINE_AREA_CODE, margin >= '0' && margin <= '7' ? static_cast<char>(margin + 2) : '9');
    put("ID(DMSXX-CHKP-ID)");
    for (int i = 1; i <= areas; ++i) highLevelAreaLines(i);
    lk().set(LINE_AREA_CODE, margin);
    put("END-EXEC.");
  }
  closeDliRoutine("XP823");
  return true;
}

void VKSGX::restartRoutine() {
  if (lk().is(XP610_SW, "X")) {
    lk().move(MISC2_VALUE, XP610_OPERAND_1);
    lk().move(MISC3_VALUE, XP610_OPERAND_2);
    expand("XP610");
  }
  if (!lk().is(RESTART_RECORD_SW, "X")) return;
  statement("SCX9-RESTART");
  const int areas = checkpointAreas();
  const char margin = lk().ch(LINE_AREA_CODE);
  if (!highLevelInterface()) {
    dliCallForm("XRST", "DMSXX-XRST-ID", areas);
  } else {
    put("EXEC DLI XRST");
    lk().set(LINE_AREA_CODE, margin >= '0' && margin <= '7' ? static_cast<char>(margin + 2) : '9');
    put("MAXLENGTH(DMSXX-CHKP-LENGTH-MAX)");
    put("ID(DMSXX-CHKP-ID)");
    for (int i = 1; i <= areas; ++i) highLevelAreaLines(i);
    lk().set(LINE_AREA_CODE, margin);
    put("END-EXEC.");
  }
  closeDliRoutine("XP796");
}

// The areas are the entries up to the first that is past six, past the
// count, or unnamed. Each length, "100" when blank, is right-justified
// with zeros and moved to DMSXX-CHKP-LENGTH-AREAi; the largest (compared
// as characters) to DMSXX-CHKP-LENGTH-MAX.
int VKSGX::checkpointAreas() {
  int areas = 0;
  const long long count = lk().num(CHKP_AREA_COUNT);
  while (areas < kAreasWritten && areas < count && !lk().blank(areaNameField(areas + 1))) ++areas;

  lk().set(CHKP_LENGTH_MAX, "00000");
  for (int i = 1; i <= areas; ++i) {
    lk().setNum(CHKP_AREA_INDEX, i);
    const Field length = areaLength(i);
    if (lk().blank(length)) lk().set(length, "100");
    lk().move(NUMBER_WORK, length);
    call("VKR8IA");
    lk().move(length, NUMBER_WORK);
    if (lk().text(length) > lk().text(CHKP_LENGTH_MAX)) lk().move(CHKP_LENGTH_MAX, length);

    lk().set(DIGIT_WORK, static_cast<char>('0' + i));
    lk().set(STATEMENT_LINE, "M");
    lk().move(STATEMENT_OPERAND_1, length);
    lk().set(TEMPLATE_LINE, "DMSXX-CHKP-LENGTH-AREA#");
    lk().move(OPERAND_SLOT_1, DIGIT_WORK);
    call("VKRK5");
    lk().set(STATEMENT_OPERAND_2, lk().text(TEMPLATE_LINE).substr(0, STATEMENT_OPERAND_2.len));
    call("VKVXY");
  }
  lk().set(STATEMENT_LINE, "M");
  lk().move(STATEMENT_OPERAND_1, CHKP_LENGTH_MAX);
  lk().set(STATEMENT_OPERAND_2, "DMSXX-CHKP-LENGTH-MAX");
  call("VKVXY");
  return areas;
}

// A name-class word at the start of OPERAND-NAME-WORK becomes its prefix;
// a J name of a PCB takes the PCB's prefix; IT its subscripted or plain
// name.
void VKSGX::nameClassStep() {
  const Field name = SUBST_WORD;  // OPERAND-NAME-WORK
  const Field head = name.part(1, 5);
  if (lk().text(name).substr(1, 4) == "NAME") {
    for (const NameClass& c : kNameClasses) {
      if (lk().text(head) != c.word) continue;
      lk().move(head, c.prefix);
      if (c.word == "JNAME") lk().set(JNAME_SEEN_SW, 'X');
      break;
    }
  }
  if (lk().is(JNAME_SEEN_SW, "X") && lk().is(XP_RECORD_SW, "X") && lk().is(XP_PCB_SW, "X")) {
    // XP-RECORD-SW is PCB-PREFIX-SW, XP-PCB-SW PCB-JNAME-SW.
    lk().set(PCB_PREFIX.part(3, 1), 'J');
    lk().move(head, PCB_PREFIX);
    lk().clear(XP_RECORD_SW);
  }
  lk().clear(JNAME_SEEN_SW);
  lk().clear(XP_PCB_SW);
  if (lk().text(head) == "IT   ") {
    if (lk().is(IT_SUBSCRIPT_SW, "Y"))
      lk().set(name, "Q-IT-Q-SUB");
    else
      lk().move(name, IT_NAME);
  }
}

void VKSGX::areaName(int area) {
  lk().set(DIGIT_WORK, static_cast<char>('0' + area));
  lk().move(SUBST_WORD, areaNameField(area));
  nameClassStep();
}

void VKSGX::dliCallForm(std::string_view function, std::string_view idName, int areas) {
  lk().set(LINE_AREA_CODE, '2');
  lk().set(TEXT_WORK, "CBLTDLI");  // NAME-BUILD-AREA
  lk().set(ENCLOSE_PAIR, "\"\"");  // DELIMITER-PAIR
  call("VKRK4");
  lk().set(OPERAND_SLOT_1, lk().text(TEXT_WORK).substr(0, OPERAND_SLOT_1.len));
  put("CALL % USING");
  lk().set(LINE_AREA_CODE, '3');
  put("#####-" + std::string(function), lk().text(WNAME_PREFIX));
  put("IO-PCB-AREA");
  put("DMSXX-CHKP-LENGTH-MAX");
  // Without areas the id is the call's last item and ends the sentence:
  // the section's exit paragraph follows it.
  put(areas == 0 ? std::string(idName) + "." : std::string(idName));
  for (int i = 1; i <= areas; ++i) {
    put("DMSXX-CHKP-LENGTH-AREA#", std::string(1, static_cast<char>('0' + i)));
    areaName(i);
    lk().set(TEMPLATE_LINE, lk().text(SUBST_WORD));
    if (i == areas) {
      const std::string_view line = lk().text(TEMPLATE_LINE);
      const std::size_t blank = line.find(' ');
      if (blank != std::string_view::npos) lk().set(TEMPLATE_LINE.part(static_cast<uint32_t>(blank) + 1, 1), '.');
    }
    call("VKIO    PJLGAZ");
  }
}

void VKSGX::highLevelAreaLines(int area) {
  areaName(area);
  lk().move(OPERAND_SLOT_1, SUBST_WORD);
  lk().move(OPERAND_SLOT_2, DIGIT_WORK);
  lk().set(TEMPLATE_LINE, "AREA?(%)");
  call("VKRK5A");
  call("VKIO    PJLGAZ");

  lk().set(TEMPLATE_LINE, "DMSXX-CHKP-LENGTH-AREA%");
  lk().move(OPERAND_SLOT_1, DIGIT_WORK);
  call("VKRK5");
  lk().move(OPERAND_SLOT_2, DIGIT_WORK);
  lk().set(OPERAND_SLOT_1, lk().text(TEMPLATE_LINE).substr(0, OPERAND_SLOT_1.len));
  lk().set(TEMPLATE_LINE, "LENGTH?(%)");
  call("VKRK5");
  call("VKIO    PJLGAZ");  // fills the "?" with the digit
}

void VKSGX::closeDliRoutine(std::string_view block) {
  lk().set(SENTENCE_END, '.');
  lk().set(CONDITION_DEPTH, "00");    // NESTING-COUNT-1
  lk().set(CONDITION_DEPTH_2, "00");  // NESTING-COUNT-2
  lk().set(LINE_AREA_CODE, '2');
  lk().set(MEMBER_WORDS, highLevelInterface() ? "HLPI." : "NOHLPI.");
  expandThenTranslate(block);
}

}  // namespace vrx
