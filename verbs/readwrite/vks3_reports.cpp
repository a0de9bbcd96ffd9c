// VKS3: the report pass. For each report file the paragraph that puts one
// print line: open on first use ("OPEN FOR REPORTING"), close on request,
// and the line after a page skip (first line of a page) or after the
// report's carriage-control count. Reports of an output program, reports
// kept in an IMS sequential data base and the site print forms take stored
// blocks instead.
#include "verbs/readwrite/vks3.h"

#include "common/design_key.h"

namespace vrx {

using namespace readwrite;

namespace {
// The report's write template when nothing gave it one: the report file's
// record (K prefix) written from the report's print record (F prefix: the
// carriage-control byte and the print data).
constexpr std::string_view kStandardWriteTemplate = "WRITE #####-R FROM #####-PRINT-RECORD";

std::string withThird(std::string code, char c) {
  code.resize(5, ' ');
  code[2] = c;
  return code;
}
}  // namespace

void VKS3::reportPass() {
  type_ = "D2";
  setDesignKey(lk(), JLGAB_KEY, 'M', lk().text(GEN_PROGRAM_NAME), "D2", 0);
  lk().set(JLGAB_START_SW, '1');
  for (;;) {
    call("VKIO    GJLGAB");
    lk().set(JLGAB_START_SW, 'N');
    if (!lk().blank(JLGAB_FOUND_SW)) break;
    if (lk().text(keyKind(JLGAB_RECORD_KEY)) != "D2") break;
    external_ = lk().text(JLGAB_TEXT)[57] == 'Y';
    report();
  }
}

void VKS3::reportParagraphs() {
  const std::string code = withThird(std::string(lk().text(KNAME_PREFIX)), 'H');  // the report code
  // (a) H-REPORT-<code> performs G-PUT-<H prefix>.
  std::string name = "H-REPORT-" + std::string(21, ' ') + code;
  lk().set(TEXT_WORK, name);
  call("VKRKX         ");
  const std::string reportName(lk().text(TEXT_WORK).substr(0, 25));
  lk().set(PARA_PARENT, reportName);
  lk().set(PARA_SUFFIX, "010");
  lk().set(TEMPLATE_LINE, "G-PUT-#####");
  lk().set(OPERAND_SLOT_1, lk().text(HNAME_PREFIX));
  call("VKRSX         ");
  // (b) H-SPACE-<code> performs itself; (c) and is performed by H-REPORT-.
  const std::string space = filled("H-SPACE-#####", code).substr(0, 25);
  lk().set(PARA_PARENT, space);
  lk().set(TEMPLATE_LINE, "H-SPACE-#####");
  lk().set(OPERAND_SLOT_1, code);
  call("VKRSX         ");
  lk().set(PARA_PARENT, "H-REPORT-");
  lk().set(TEMPLATE_LINE, "H-SPACE-#####");
  lk().set(OPERAND_SLOT_1, code);
  call("VKRSX         ");
  // (d) the display routine.
  if (lk().ch(JLKXX_CALL_COPY) == 'Y') {  // X1-DISPLAY-PERFORM-SWITCH
    lk().clear(OPERAND_SLOT_1);
    lk().set(BASE_NAME_BLOCK, "X1-DISPLAY");
    call("VKRSX         ");
  }
  lk().clear(OPERAND_SLOT_1);
}

// The PF attribute names a file the report is also kept in: an access
// table entry for it.
void VKS3::reportPrintFile() {
  const std::string code(lk().text(kPrintFile.part(1, 5)));
  lk().clear(ACCESS_ENTRY);
  lk().set(ACCESS_ENTRY.part(1, 2), "AK");
  lk().set(ACCESS_ENTRY.part(3, 5), code);
  lk().set(ACCESS_ENTRY.part(28, 2), "DB");
  lk().clear(ACCESS_ENTRY.part(44, 10));
  lk().bytes(ACCESS_ENTRY.part(55, 2))[0] = '\0';
  lk().bytes(ACCESS_ENTRY.part(55, 2))[1] = '\0';
  lk().move(ACCESS_ENTRY.part(158, 14), JLGAB_RECORD_KEY);
  lk().set(ACCESS_ENTRY.part(192, 2), "VI");
  lk().set(RECORD_USE_TEXT, code);  // ACCESS-OPERAND-WORK
  call("VKRRX         ");
}

void VKS3::report() {
  call("VKRHX         ");
  reportParagraphs();
  lk().move(STATEMENT_TARGET, KNAME_PREFIX);
  statement("SC", "G-WRITE");

  const std::string r(lk().text(RNAME_PREFIX)), h(lk().text(HNAME_PREFIX));
  const std::string rKey = padded(r, 8), hKey = padded(h, 8);
  lk().set(kReportIdText, attribute('F', rKey, "C1") ? attributeText(33, 9) : std::string());
  if (siteIs("SPECIAL-PRINT-A.")) comment("XC138   ");
  if (siteIs("SPECIAL-PRINT-B.")) comment("XC139   ");
  comment("XC135   ");

  const bool ims = lk().is(TP_MONITOR_OPTION, "IMS.  ");
  if (ims) {
    if (attribute('F', hKey, "P1")) {
      lk().set(ACCESS_KIND, attributeText(1, 7));
      call("VKACC         ");
    }
    if (lk().ch(TP_RECORD_SW) == 'X' && (accessIs("GS") || accessIs("GI"))) {
      block(siteIs("ALT-DLI-SITE.") ? "XU196   " : "XP196   ");
      lk().set(LINE_AREA_CODE, '2');
      block("XP207   ");
      translate();
      return;
    }
  }

  // The output program is kept from the report before when this one names
  // none: a report without an O5 attribute has no output program.
  lk().set(kOutputProgram, attribute('F', hKey, "O5") ? attributeText(1, 8) : std::string());
  lk().set(kLineLength, attribute('F', hKey, "P3") ? attributeText(1, 5) : std::string("132"));
  if (attribute('F', hKey, "PF")) {
    lk().set(kPrintFile, attributeText(1, 35));
    reportPrintFile();
  }
  if (attribute('F', hKey, "O1")) {
    const std::string o1 = attributeText(1, 6);
    if (o1[5] == ' ' && o1[2] == 'H') {
      lk().set(KNAME_PREFIX, withThird(o1.substr(0, 5), 'K'));
      lk().move(kKPrefixCopy, KNAME_PREFIX);
    }
  }
  const bool outputProgram = !lk().blank(kOutputProgram);
  const bool hbx = attribute('F', rKey, "D1") && attributeText(1, 3) == "HBX";

  if (external_) {
    statement("IF", "KNAME-EXT-INIT-SW", "NE!INITIALIZE!");
    statement("II", "KNAMEC");
    statement("M", "!INITIALIZE!", "IT");
    const char kind = lk().ch(ACCESS_TYPE_LETTER);
    if (attribute(kind, lk().text(XNAME_PREFIX), "P3")) statement("M", attributeText(1, 30), "KNAME-LENGTH");
    statement("E-");
  }

  pend("IF", "KNAME-OPEN-SW", "NE!1!");
  pend("M", "!1!", "IT");
  pend("MZ", "KNAME-COUNT");
  pend("+1", "KNAME-ITER");
  if (!hbx && !outputProgram) pendFilled("DS!##### OPEN FOR REPORTING!", lk().text(KNAME_PREFIX));

  if (outputProgram && lk().ch(TP_PROGRAM_SW) == 'X') {
    flush();
    ended("MZ", lk().is(DIALECT_OPTION, "COBOL-II.") ? "WNAME-TALLY" : "TALLY");
  } else if (!siteIs("SPECIAL-PRINT-B.")) {
    fileStatement("VKWAX", lk().text(KNAME_PREFIX), "OUTPUT");
    openStatusCheck("KNAME");
  }
  flush();

  statement("IF", "KNAME-OP-CODE", "= !C!");
  closeCount(lk().text(KNAME_PREFIX));
  if (!siteIs("SPECIAL-PRINT-B.") && !outputProgram) fileStatement("VKWBX", lk().text(KNAME_PREFIX), "");
  pend("ME", "KNAME-STATUS");
  pend("M", "!0!", "KNAME-OPEN-SW");
  flush();
  ended("XT");
  // Every call that does not close the report prints one line: counted
  // here, before the forms of printing part, so that the close message
  // (KNAME-COUNT, cleared at the open) tells the lines the report printed.
  ended("+1", "KNAME-COUNT");

  if (siteIs("SPECIAL-PRINT-A.")) {
    block("XP216   ");
  } else if (siteIs("SPECIAL-PRINT-B.")) {
    block("XP217   ");
  } else if (hbx) {
    lk().set(MEMBER_WORDS, lk().is(DIALECT_OPTION, "COBOL-II.") ? "COBII" : "COBVS");
    block("XP203   ");
    lk().clear(MEMBER_WORDS);
  } else {
    // Without a template the paragraph would hold the AFTER ADVANCING lines
    // with no WRITE before them.
    if (lk().blank(kWriteTemplate)) lk().set(kWriteTemplate, kStandardWriteTemplate);
    const bool t1 = attribute('F', rKey, "T1");
    reportPageSkip(t1);
    reportNormalLine(t1);
  }
  lk().set(LINE_AREA_CODE, '2');
  block("XP207   ");
  translate();
}

void VKS3::reportPageSkip(bool t1) {
  if (siteIs("SEQ-CHECK-SITE.")) {
    for (std::string_view text :
         {"CALL !VE000600! USING", "    WNAME-NOSEQ-CHECK", "    FNAME-PRINT-DATA", "    KNAME ."})
      statement("9X", text);
  }
  statement("IF", "FNAME-CC", "= !F!");
  // The write template with the K and F prefixes.
  lk().set(TEMPLATE_LINE, lk().text(kWriteTemplate));
  lk().set(OPERAND_SLOT_1, std::string(lk().text(KNAME_PREFIX)) + std::string(lk().text(FNAME_PREFIX)));
  call("VKRK5         ");
  lk().clear(OPERAND_SLOT_1);
  lk().set(kFilledWrite, lk().text(TEMPLATE_LINE).substr(0, kFilledWrite.len));

  const std::string t1Text = t1 ? attributeText(1, 30) : std::string();
  const std::string t1Code = t1Text.substr(0, 5);
  if (t1) {
    statement("M", "!" + std::string(lk().text(HNAME_PREFIX)) + "!", t1Code + "-REPORT-ID");
    statement("M", "!F!", t1Code + "-CCN-X");
    statement("M", "FNAME-PRINT-DATA", t1Code + "-PRINT-LINE");
    statement("SK", t1Text);
  } else if (!lk().blank(kOutputProgram)) {
    lk().set(MISC2_VALUE, lk().text(kPrintFile.part(1, 5)));
    lk().set(MISC3_VALUE, lk().text(kPrintFile.part(6, 30)));
    block("XP942   ");
  } else {
    lk().set(LINE_AREA_CODE, '3');
    putLine(lk().text(kFilledWrite));
  }
  const bool noSkip = lk().is(SYSTEM_OPTION, "RPS.") || lk().is(SYSTEM_OPTION, "PICK.");
  putLine(noSkip ? "    MOVE ZEROS TO TALLY." : "    AFTER ADVANCING PAGE-HEAD");
  lk().set(CONDITION_DEPTH, "01");
  lk().set(CONDITION_DEPTH_2, "01");
  lk().clear(SENTENCE_END);
  pend("M1", "FNAME-LINE-CTR");
  pend("MS", "FNAME-CC");
  flush();
  ended("XT");
}

void VKS3::reportNormalLine(bool t1) {
  const bool found = attribute('F', padded(lk().text(RNAME_PREFIX), 8), "T1");
  (void)t1;
  if (found) {
    const std::string t1Text = attributeText(1, 30);
    const std::string t1Code = t1Text.substr(0, 5);
    statement("M", "!" + std::string(lk().text(HNAME_PREFIX)) + "!", t1Code + "-REPORT-ID");
    statement("M", "FNAME-CCN", std::string(trimRight(t1Text).substr(0, 26)) + "-CCN");
    statement("M", "FNAME-PRINT-DATA", t1Code + "-PRINT-LINE");
    statement("SK", t1Text);
  } else if (!lk().blank(kOutputProgram)) {
    lk().set(MISC2_VALUE, lk().text(kPrintFile.part(1, 5)));
    lk().set(MISC3_VALUE, lk().text(kPrintFile.part(6, 30)));
    block("XP944   ");
  } else {
    lk().set(LINE_AREA_CODE, '2');
    lk().set(TEMPLATE_LINE, lk().text(kWriteTemplate));
    lk().set(OPERAND_SLOT_1, std::string(lk().text(KNAME_PREFIX)) + std::string(lk().text(FNAME_PREFIX)));
    call("VKIO    PJLGAZ");
    lk().set(TEMPLATE_LINE, "    AFTER ADVANCING #####-CCN LINES.");
    lk().set(OPERAND_SLOT_1, lk().text(FNAME_PREFIX));
    call("VKIO    PJLGAZ");
    lk().clear(OPERAND_SLOT_1);
  }
}

}  // namespace vrx
