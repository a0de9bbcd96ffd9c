// VKVEX: GET and PUT of a message, a screen or the NSA screen: the comment
// box and the moves that prepare the program's message routine
// G-ACC-MESSAGE and its PERFORM, or only the send type, counters and
// flags, leaving the PERFORM of the file's get or put paragraph to the
// caller (GET-PUT-PERFORM-SWITCH "X").
#include <initializer_list>

#include "verbs/vkvex/vkvex.h"

namespace vrx {

using namespace vkvex;

namespace {

constexpr std::string_view kSetName = "DMSXX-SET-NAME";
constexpr std::string_view kRoutine = "DMSXX-ROUTINE";
constexpr std::string_view kQuotedX = "\"X\"";  // QUOTED-LETTER

}  // namespace

// The send-type field of the file named by the first operand.
void VKVEX::sendTypeField(std::string_view word) {
  const std::string field = filled("#####-XSND-TYPE", lk().text(STATEMENT_OPERAND_1)).substr(0, OPERAND_2.len);
  if (word.empty())
    move("SPACES", field);
  else
    moveLiteral(word, field);
}

// Under IDMS-DC the send type goes to the screen before the get or put.
void VKVEX::idmsSendType() {
  const GenLinkage& r = lk();
  const std::string word(trimRight(r.text(OPERAND_2)));
  const bool known = r.is(STATEMENT_CODE, "PT")
                         ? oneOf(word, {"YES", "NO", "ERASE", "ATTRIBUTE", "NEWPAGE", "LITERALS"})
                         : oneOf(word, {"YES", "NO"});
  sendTypeField(known ? word : "");
}

void VKVEX::getMessage() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  const std::string target(trimRight(r.text(BASE_NAME_BLOCK)));
  commentBox(filled("GET MESSAGE - INTO #####-NSA-SCREEN", r.text(WNAME_PREFIX)));
  if (target.empty()) {
    move("SPACES", kSetName);
    moveLiteral(code, kRoutine);
  } else {
    moveLiteral(target, kSetName);
    move("!GT!", kRoutine);  // GT for GM too
  }
  perform("G-ACC-MESSAGE");
}

// PUT MESSAGE: to the IO PCB, or to the alternate PCB named after the word.
void VKVEX::putMessage() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  r.set(MESSAGE_OPERAND_WORK, r.text(BASE_NAME_BLOCK).substr(0, MESSAGE_OPERAND_WORK.len));  // alias MESSAGE-WORD
  const std::string word(r.text(MESSAGE_OPERAND_WORK));
  const bool alternate = word[7] != ' ';
  const std::string pcb(trimRight(std::string_view(word).substr(8, 5)));
  std::string comment = alternate ? filled("PUT MESSAGE - PCB     = % ?", pcb, "(ALTERNATE)")
                                  : filled("PUT MESSAGE - PCB     = % ?", "IO PCB");
  for (char& c : comment)
    if (c == '?') c = ' ';
  commentBox(comment);

  r.setNum(ACCESS_POINT_NUMBER, (r.num(ACCESS_POINT_NUMBER) + 1) % 10000);  // alias FAILURE-POINT-NUMBER
  move(r.text(ACCESS_POINT_NUMBER), std::string(trimRight(r.text(WNAME_PREFIX))) + "-DL1-FAILURE");
  moveLiteral(code, kRoutine);
  moveLiteral(alternate ? pcb : "MESSAGE", kSetName);
  perform("G-ACC-MESSAGE");
}

void VKVEX::nsaPut() {
  const GenLinkage& r = lk();
  const std::string area(trimRight(r.text(BASE_NAME_BLOCK)));
  commentBox(filled("PUT MESSAGE - IO AREA = %", area));
  moveLiteral(area, "DMSXX-MSG-NAME");
  restore();
}

// GET and PUT on a terminal file, a CICS screen or the NSA screen.
void VKVEX::terminalFile() {
  const GenLinkage& r = lk();
  const std::string_view code = r.text(STATEMENT_CODE);
  const bool get = code == "GT" || code == "GM";
  const bool put = code == "PT" || code == "PM";
  const bool cics = r.is(TP_MONITOR_OPTION, "CICS. ");
  const bool ims = r.is(TP_MONITOR_OPTION, "IMS.  ");

  if (get && r.is(OPERAND_2, "NSA")) {
    const std::string target(trimRight(r.text(BASE_NAME_BLOCK)));
    commentBox(filled("GET MESSAGE - #####-NSA-SCREEN TO ?", r.text(WNAME_PREFIX), target));
    if (r.is(ACCESS_KIND, "TP")) {  // the get paragraph reads the screen
      r.set(kSavedNsaOperands, std::string(r.text(BASE_NAME_BLOCK).substr(0, 30)) +
                                   std::string(r.text(OPERAND_2).substr(0, 30)));
      move(kQuotedX, "DMSXX-BYPASS-READ");
      r.set(OPERAND_1_COPY, r.text(kSavedNsaOperands).substr(0, 30));
      r.set(OPERAND_2_COPY, r.text(kSavedNsaOperands).substr(30, 30));
      restore();
      r.set(GET_PUT_PERFORM_SW, 'X');
    } else {
      std::string nsaTarget(r.text(BASE_NAME_BLOCK).substr(0, 30));
      const auto blank = nsaTarget.find(' ');
      if (blank != std::string::npos) nsaTarget[blank] = '.';
      r.set(W_QUALIFY_SAVE, nsaTarget);  // alias NSA-TARGET
      move(filled("#####-NSA-SCREEN", r.text(WNAME_PREFIX)), nsaTarget);
      r.clear(GET_PUT_PERFORM_SW);
    }
    return;
  }

  // Send type under CICS.
  if (cics && !r.blank(TP_PROGRAM_SW)) {
    const std::string word(trimRight(r.text(OPERAND_2)));
    if (code == "PT")
      sendTypeField(oneOf(word, {"MAP", "DATA", "ERASE", "ERASEAUP", "NOERASE", "DATAR", "ROUTE", "MAPNO"}) ? word
                                                                                                           : "");
    else if (code == "GT")
      sendTypeField(word == "ASIS" ? word : "");
  }
  // IMS message counters.
  if (ims && r.is(kMessageCountSw, "X")) {
    const std::string c(r.text(CNAME_PREFIX));
    if (code == "PM") {
      addOne(filled("#####-XMSG-OUT", c));
      restore();
    } else if (code == "PT") {
      move("1", filled("#####-XMSG-OUT", c));
      restore();
    } else if (code == "GM") {
      addOne(filled("#####-XMSG-IN", c));
      restore();
    } else if (code == "GT") {
      move("1", filled("#####-XMSG-IN", c));
      restore();
    }
  }
  if (ims && put) {
    // The purge flag of a printer unit.
    const std::string c(r.text(CNAME_PREFIX));
    saveDesignPosition();
    if (lookUp('G', c + "   ", "O5") && oneOf(designLine(), {"3270P", "SCSI", "SCS1"})) {
      const std::string flag = filled("#####-PURGE-FLAG", c).substr(0, OPERAND_2.len);
      move(r.is(kOperand1Option, "NOPURGE") ? kQuotedX : "SPACES", flag);
    }
    restoreDesignPosition();
    r.clear(kOperand1Option);
    restore();
    // The data-set name of the put.
    if (r.is(OPERAND_2, "MESSAGE") || r.is(OPERAND_2, "NSA")) {
      r.clear(GET_PUT_PERFORM_SW);
    } else {
      r.set(GET_PUT_PERFORM_SW, 'X');
      const std::string first(trimRight(r.text(BASE_NAME_BLOCK)));
      std::string second(r.text(OPERAND_2));
      if (isBlank(second) || r.text(BASE_NAME_BLOCK) == second + "     ") {
        moveLiteral(first, kSetName);
      } else {
        second[2] = 'J';
        moveLiteral(trimRight(second), kSetName);
      }
    }
  }
  restore();
  if ((ims && get) || cics) r.set(GET_PUT_PERFORM_SW, 'X');
}

}  // namespace vrx
