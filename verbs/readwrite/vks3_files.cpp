// VKS3: the get (G-READ-) and put (G-WRITE-) paragraphs of a data file:
// open on the first call with its status check, the read or write of one
// record and its count, the close when the caller's operation code is "C".
// Terminal and message files turn to their message I/O here.
#include "verbs/readwrite/vks3.h"

#include <algorithm>
#include <cctype>

namespace vrx {

using namespace readwrite;

// Builds the COBOL text of the two paragraphs line by line. Each is first registered under its
// callers and given its head, then left early for a TP monitor or a PR or PW attribute; what
// remains is plain file I/O. The generated paragraphs of a file work on the same JNAME fields:
// JNAME-OPEN-SW lets the first call open the file, and the close sets it to 0, so that a later
// call opens again. Queued lines must be flushed before any step that writes directly, or the
// COBOL comes out in the wrong order.
std::string VKS3::fileNameOperand() const {
  return std::string(lk().blank(SELECT_NAME) ? lk().text(JNAME_PREFIX) : lk().text(SELECT_NAME));  // SQL-WORK-NAME
}

// For a screen file the choice makes no difference, as file() has put the C prefix into both
// fields.
std::string VKS3::paragraphPrefix() const {
  return std::string(organisationIs("CICS") ? lk().text(GNAME_PREFIX) : lk().text(JNAME_PREFIX));
}

// --- get paragraph ---

void VKS3::getParagraph(std::string_view type) {
  // Copies, not views: they keep their value if a called program changes the linkage fields.
  const std::string g(lk().text(GNAME_PREFIX)), j(lk().text(JNAME_PREFIX));
  registerParagraph("G-GET-" + g, "G-READ-#####", paragraphPrefix());
  registerParagraph("Z1-EOJ", "G-READ-#####", paragraphPrefix());

  if (fileAttribute("PR")) {
    lk().set(STATEMENT_TARGET, j);  // NAME-QUALIFIER
    statement("SC", "G-READ");
    call("VKRIX         ");
    return;
  }
  eraseDecision();
  // Blank when the file has no P7 record, so that the text of an earlier file does not stay
  // behind. The look-up must come before attributeText(), which reads the record it found.
  lk().set(kP7Text, fileAttribute("P7") ? attributeText(1, 25) : std::string());
  lk().set(STATEMENT_TARGET, paragraphPrefix());
  statement("SC", "G-READ");

  if (organisationIs("CICS")) {
    cicsGet();
    return;
  }
  // A file with access SEQ goes on to the plain file I/O below even under IDMS.
  if (lk().is(TP_MONITOR_OPTION, "IDMS. ") && !accessIs("SEQ")) {
    block("XP960   ");
    translate();
    return;
  }
  if (organisationIs("IMS")) {
    imsGet();
    return;
  }
  if (organisationIs("ISPF")) {
    statement("M", "WNAME-ISPF-PASSED-SCREEN", "GNAME.");
    if (lk().ch(kScreenResetSw) == 'X') statementFilled("DOG-RESET-#####", lk().text(CNAME_PREFIX));
    return;
  }

  comment("XC150   ");
  if (external_) externalInit(true);

  // Open on first use.
  pend("IF", "JNAME-OPEN-SW", "NE!1!");
  pend("M", "!1!", "IT");
  pend("MZ", "JNAME-COUNT");
  pend("MS", "JNAME-STATUS");
  pend("+1", "JNAME-ITER");
  pendFilled(type == "C2" ? "DS!##### OPEN FOR I-O!" : "DS!##### OPEN FOR INPUT!", j);
  // The test leaves out the first character of the literal and looks at the next ten; the whole
  // literal is then passed as operand 2.
  if (!isBlank(lk().text(P8_OPTION_LITERAL).substr(1, 10))) {  // FILE-PACK-NAME
    pendFilled("SE##### (KIND)", j, "17");
    pendFilled("SE##### (PACKNAME)", j, lk().text(P8_OPTION_LITERAL));
  }
  // Sends the queued lines first, so the open-switch test and the message stand ahead of the OPEN.
  fileStatement("VKWAX", fileNameOperand(), type == "C2" && accessIs("SEQ") ? "I-O" : "INPUT");
  openStatusCheck("JNAME");

  // Close request, else read.
  pend("IF", "JNAME-OP-CODE", "= !C!");
  pend("ME", "JNAME-STATUS");
  pend("EL");
  readStatement();
  pend("NE", "JNAME-STATUS");
  pend("+1", "JNAME-COUNT");
  // The next two steps write with statement(); without this flush their lines would come out ahead
  // of the status test and the count.
  flush();
  sequenceCheck();
  recordMoves();
  // The count, the sequence check and the moves stand between the NE line on JNAME-STATUS and this
  // EL, the close after it.
  statement("EL");

  closeCount(j);
  fileStatement("VKWBX", fileNameOperand(), "");
  pend("ME", "GNAME-STATUS");
  pend("ME", "JNAME-STATUS");
  pend("MS", "JNAME-OP-CODE");
  flush();
  ended("M", "!0!", "JNAME-OPEN-SW");
  translate();
}

void VKS3::externalInit(bool getSide) {
  flush();
  statement("IF", "JNAME-EXT-INIT-SW", "NE!INITIALIZE!");
  // Only the get side of a SEQ file with record format V takes CL; the put side takes II in every
  // case.
  const bool close = getSide && lk().is(RECORD_FORMAT, "V") && accessIs("SEQ");  // ACCESS-LETTER
  statement(close ? "CL" : "II", "GNAMEC");
  statement("M", "!INITIALIZE!", "IT");
  statement("E-");
}

// Status check of the open: a status other than "00" (or blank) stops the
// run with a message.
void VKS3::openStatusCheck(std::string_view family) {
  const std::string f(family);
  pend("IF", f + "-STATUS", "EQ!00!");
  pend("OR", "IT", "EQSPACES");
  pend("MS", "IT");
  pend("EL");
  pend("M", "!0!", f + "-OPEN-SW");
  pendFilled("DS!##### OPEN ERROR!", f == "KNAME" ? lk().text(KNAME_PREFIX) : lk().text(JNAME_PREFIX));
  pend("DS", f + "-STATUS");
  pend("M9", "WNAME-ABORT");
  flush();
  // The full stop also ends the caller's IF on the open switch, so the operation code is tested on
  // later calls too, not just on the opening one.
  ended("DO", "Z1-EOJ");
}

void VKS3::readStatement() {
  const bool pm = fileAttribute("PM");
  std::string kind = pm ? std::string("PM") : std::string(trimRight(lk().text(ACCESS_KIND)));
  // At this site the two checked kinds are read as plain SEQ; sequenceCheck() adds the check after
  // the read.
  if (siteIs("SEQ-CHECK-SITE.") && (kind == "SEQSC" || kind == "SEQNC")) kind = "SEQ";
  // This look-up replaces the PM record in the shared area, which is why recordMoves() looks PM up
  // again.
  lk().set(WSCPY_VALUE, fileAttribute("CW") ? attributeText(1, 30) : std::string());  // the READ generator's CW text
  fileStatement("VKWCX", lk().text(JNAME_PREFIX), kind);
}

void VKS3::sequenceCheck() {
  if (!siteIs("SEQ-CHECK-SITE.") || !(accessIs("SEQSC") || accessIs("SEQNC"))) return;
  statement("CA", "VE000600", accessIs("SEQSC") ? "WNAME-SEQ-CHECK" : "WNAME-NOSEQ-CHECK");
  // Kept within 0 to 8 so that the next level is still one digit. From '2' the two lines go out at
  // '3' and the code returns to '2'; a '9' counts as 8 and is left at '8'.
  const int level = std::clamp(lk().ch(LINE_AREA_CODE) - '0', 0, 8);
  lk().set(LINE_AREA_CODE, static_cast<char>('0' + level + 1));
  putLine(lk().text(SITE_RECORD_PREFIX.part(1, 25)));
  putLine(lk().text(JNAME_PREFIX));
  lk().set(LINE_AREA_CODE, static_cast<char>('0' + level));
}

// One MOVE per PM record numbered below 11: the file's field to the
// program's copy of it.
void VKS3::recordMoves() {
  if (!fileAttribute("PM")) return;
  const std::string j(lk().text(JNAME_PREFIX)), g(lk().text(GNAME_PREFIX));
  for (int guard = 0; guard < 1000; ++guard) {
    const std::string text(lk().text(JLGAD_TEXT));
    // Both characters must be digits before they are compared as text, so "00" to "10" pass.
    // Another record is skipped but does not end the loop.
    const bool number = std::isdigit(static_cast<unsigned char>(text[0])) &&
                        std::isdigit(static_cast<unsigned char>(text[1])) && text.compare(0, 2, "11") < 0;
    if (number) {
      // The name starts at position 3, behind the number. A text of "07TOTAL" yields a move from
      // the J prefix with "-TOTAL" to the G prefix with "-TOTAL".
      const std::string field(trimRight(text.substr(2, 30)));
      statement("M", j + "-" + field, g + "-" + field);
    }
    call("VKIO    GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    if (!lk().blank(JLGAD_FOUND_SW)) break;
  }
}

// --- put paragraph ---

void VKS3::putParagraph(std::string_view type) {
  const std::string g(lk().text(GNAME_PREFIX)), j(lk().text(JNAME_PREFIX));
  registerParagraph("G-PUT-" + g, "G-WRITE-#####", paragraphPrefix());
  registerParagraph("Z1-EOJ", "G-WRITE-#####", paragraphPrefix());
  lk().set(STATEMENT_TARGET, paragraphPrefix());
  statement("SC", "G-WRITE");

  if (lk().is(TP_MONITOR_OPTION, "IDMS. ") && !accessIs("SEQ")) {
    block("XP961   ");
    translate();
    return;
  }
  if (organisationIs("IMS")) {
    imsPut();
    return;
  }
  if (organisationIs("CICS")) {
    cicsPut();
    return;
  }
  if (organisationIs("ISPF")) {
    lk().set(VAR1_VALUE, lk().text(kIspfScreenWord));
    lk().set(MEMBER_WORDS, lk().text(kSavedSendOption));  // BLOCK-PARAMETER
    block("XP892   ");
    // Cleared once the block is out, so that the parameter does not reach a later block.
    lk().clear(MEMBER_WORDS);
    lk().clear(JLGAT_CURRENT_2);
    return;
  }

  comment("XC160   ");
  if (fileAttribute("PW")) {
    call("VKRIX         ");
    return;
  }
  lk().set(kP7Text, fileAttribute("P7") ? attributeText(1, 25) : std::string());
  if (external_) externalInit(false);

  lk().set(LINE_AREA_CODE, '2');
  pend("IF", "JNAME-OPEN-SW", "NE!1!");
  pend("M", "!1!", "IT");
  pend("MZ", "JNAME-COUNT");
  pend("+1", "JNAME-ITER");
  pendFilled("DS!##### OPEN FOR OUTPUT!", j);

  // Tested before PE, so a TAPE file opens as OUTPUT whatever its PE record says.
  if (accessIs("TAPE")) {
    fileStatement("VKWAX", fileNameOperand(), "OUTPUT");
  } else if (fileAttribute("PE")) {
    fileStatement("VKWAX", fileNameOperand(), attributeText(1, 40));
  } else {
    fileStatement("VKWAX", fileNameOperand(), type == "C2" ? "I-O" : "OUTPUT");
  }
  lk().set(SENTENCE_END, '.');
  call("VKWXX         ");

  // Can go out directly because each branch above ended in fileStatement(), which emptied the
  // queue.
  statement("IF", "JNAME-OP-CODE", "EQ!C!");
  // For a C2 file the VKWBX call is made by its get paragraph, not here.
  if (type != "C2") fileStatement("VKWBX", fileNameOperand(), "LOCK");
  closeCount(j);
  pend("ME", "JNAME-STATUS");
  pend("M", "!0!", "JNAME-OPEN-SW");
  pend("MS", "JNAME-OP-CODE");
  pend("EL");
  // Stands after the EL, so a call with operation code C closes and writes no record.
  fileStatement("VKWDX", j, lk().text(ACCESS_KIND));
  pend("IS", "JNAME-STATUS");
  pend("OR", "IT", "EQ!00!");
  flush();
  // The count stands under the status test just queued, and the full stop ends that test together
  // with the IF on the operation code.
  ended("+1", "JNAME-COUNT");
  translate();
}

}  // namespace vrx
