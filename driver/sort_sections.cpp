// The sort sections of the generated procedure: for each sort group of the
// design, the SORT statement with its keys and procedures, the input
// procedure that releases the records and the output procedure that
// returns them.
#include "common/records.h"
#include "driver/file_fields.h"
#include "driver/procedure_fields.h"
#include "driver/site_settings.h"
#include "driver/vrxag.h"

namespace vrx {

using namespace driver;

namespace {

// One string per sort, cut into eight two-character record kinds whose position gives the role: 1
// the sort, 2 input lines, 3 input file, 4 output lines, 5 output records, 7 keys, 8 the sort file
// record.
constexpr std::string_view kSortGroups[] = {"H2H3H4H5H6H7H8H9", "HBHCHDHEHFHGHHHI", "HKHLHMHNHOHPHQHR",
                                            "HSHTHUHVHWHXHYHZ"};

}  // namespace

// TEMPLATE_LINE and OPERAND_SLOT_1 are shared areas that each call overwrites, so a caller that
// needs their old content must copy it first.
void GenerationRun::templated(std::string_view templateText, std::string_view slot1) {
  lk().set(TEMPLATE_LINE, templateText);
  lk().set(OPERAND_SLOT_1, slot1);
  callProgram("VKVXY");
}

// A sort without a record of its first kind returns early from sortSection and does not stop the
// ones after it.
void GenerationRun::sortSections() {
  for (std::size_t n = 0; n < std::size(kSortGroups); ++n) {
    lk().set(SORT_CODE_LIST, kSortGroups[n]);
    sortSection(kSortGroups[n], "SORT" + std::to_string(n + 1));
  }
}

void GenerationRun::sortSection(std::string_view group, std::string_view ownSection) {
  // Numbers count from 1: kind(3) of the first group is the two characters at offset 4, H4.
  auto kind = [&](int n) { return group.substr(static_cast<std::size_t>(n - 1) * 2, 2); };
  // kindExists leaves its record in JLGAB_TEXT, where the next lookup replaces it. The prefix is
  // therefore copied out before kind 1 is looked up, and the sort's own text is copied before the
  // keys are read.
  const std::string sortFilePrefix(kindExists(kind(8)) ? lk().text(JLGAB_TEXT).substr(0, 5) : "");
  lk().set(SORT_FILE_PREFIX, sortFilePrefix);
  if (!kindExists(kind(1))) return;
  const std::string sortText(lk().text(JLGAB_TEXT));
  // The sort's errors, the release of its own sections among them, name
  // its sort record.
  const DesignRecordInHand sortRecord('B', lk().text(JLGAB_RECORD_KEY));

  lk().set(CONTENTS_KEYWORD, "SORT");
  lk().set(STATEMENT_TARGET, sortText.substr(0, 30));
  statement("SCY-SORT");
  templated("DS!##### OPEN FOR SORTING!", sortText);
  // Without the sort-file record the SD has no record and both procedures
  // would name a blank unit: a design error, said in the program.
  if (isBlank(sortFilePrefix))
    forcedError("SORT " + std::string(trimRight(sortText.substr(0, 5))) + " HAS NO SORT FILE RECORD " +
                std::string(kind(8)));
  const bool ownCode = siteIs(lk(), Site::SortOwnCode);
  if (ownCode) sortOwnCode(ownSection);

  const std::string prefix = sortText.substr(0, 5);
  lk().set(SORT_PREFIX, prefix);
  lk().set(LINE_AREA_CODE, '2');
  lk().set(OPERAND_SLOT_1, prefix);
  put("SORT ##### ON");
  lk().set(LINE_AREA_CODE, '3');
  bool anyKey = false;
  // Keys are written in the order of their records, which matters because COBOL treats the first
  // key of a SORT as the major one. The view `key` points at the record in hand and is used up
  // before the next read.
  for (bool found = kindExists(kind(7)); found; found = lk().blank(JLGAB_FOUND_SW)) {
    anyKey = true;
    const std::string_view key = lk().text(JLGAB_TEXT);
    const bool descending = key[30] == 'D' || key[32] == 'D';
    // With prefix SRT01 and key CUST-NO, a blank switch gives SRT01-CUST-NO; otherwise the name is
    // qualified, CUST-NO OF SRT01. The two slots swap roles between the branches.
    if (lk().blank(W_QUALIFY_OFF_SW)) {
      lk().set(OPERAND_SLOT_1, prefix);
      lk().set(OPERAND_SLOT_2, key.substr(0, 30));
      put(descending ? "DESCENDING #####-?" : "ASCENDING  #####-?");
    } else {
      lk().set(OPERAND_SLOT_1, key.substr(0, 30));
      lk().set(OPERAND_SLOT_2, prefix);
      put(descending ? "DESCENDING % OF ?" : "ASCENDING % OF ?");
    }
    lk().set(LINE_AREA_CODE, '3');
    lk().set(JLGAB_START_SW, 'N');
    call("VKIO    GJLGAB");
  }
  // A COBOL file SORT needs at least one key, so a design that names none gets the prefix's KEY-1.
  if (!anyKey) {
    lk().set(OPERAND_SLOT_1, prefix);
    put("ASCENDING #####-KEY-1");
  }
  lk().set(OPERAND_SLOT_1, prefix);
  put("INPUT PROCEDURE  Y1-INPUT-#####");
  lk().set(OPERAND_SLOT_1, prefix);
  put("OUTPUT PROCEDURE Y2-OUTPUT-#####.");
  lk().set(LINE_AREA_CODE, '2');

  templated(request("M !##### CLOSED - COUNT      !", "WNAME-END-MSG"), prefix);
  // IBM COBOL reports a failed sort in the special register SORT-RETURN, which both branches test
  // after the SORT. At the own-code site the only further statement queued is the one that
  // concerns +200 and WNAME-ABORT.
  if (!ownCode) {
    queue({request("M WNAME-SORT-COUNT", "WNAME-END-COUNT"), "DSWNAME-END-MESSAGE", "NZSORT-RETURN",
           request("M SORT-RETURN", "DMSXX-RETURN-CODE"), "M9WNAME-ABORT"});
  } else {
    queue({"NZSORT-RETURN", request("M +200", "WNAME-ABORT")});
  }
  sentence("DOZ1-EOJ");
  statement("MZWNAME-SORT-COUNT");
  callProgram("VKT9");

  sortInputProcedure(kind(2), kind(3), prefix, sortFilePrefix);
  callProgram("VKT9");
  sortOutputProcedure(kind(4), kind(5), prefix, sortFilePrefix);
  callProgram("VKT9");
  lk().set(JLGAB_START_SW, 'N');
}

// The RELEASE through VKWKX, or the RETURN through VKWLX, of the sort
// `prefix` from `source`.
void GenerationRun::sortTransfer(std::string_view program, std::string_view prefix, std::string_view source) {
  lk().set(BASE_NAME.part(1, 45), prefix);
  lk().set(OPERAND_2, source);
  callProgram(program);
}

void GenerationRun::sortInputProcedure(std::string_view linesKind, std::string_view fileKind,
                                       const std::string& prefix, const std::string& sortFilePrefix) {
  lk().set(STATEMENT_TARGET, prefix);
  statement("SCY1-INPUT");
  // A file record takes precedence: the procedure then reads that file and releases from it, and
  // the input lines are ignored. With neither kind, only the section head is written.
  if (kindExists(fileKind)) {
    const std::string fileText(lk().text(JLGAB_TEXT));
    templated("GT#####", fileText);
    templated("NS#####-STATUS", fileText);
    statement("MSIT");
    lk().set(SENTENCE_END, '.');
    statement("XT");
    sortTransfer("VKWKX", prefix, fileText.substr(0, 40));
    queue({"+1WNAME-SORT-COUNT", "GO010"});
    return;
  }
  if (!kindExists(linesKind)) return;
  lk().setNum(PARAGRAPH_NUMBER, 10);
  lk().clear(FIRST_GO_WRITTEN_SW);
  for (;;) {
    // The paragraph's statements: up to a THEN line or the kind's end.
    std::string thenKey;
    // Leaving the paragraph goes to EXIT unless a THEN line below puts in the number of the
    // paragraph that follows.
    lk().set(EXIT_TARGET, "EXIT");
    lk().clear(EXIT_TARGET_NUMBER_SW);
    while (lk().blank(JLGAB_FOUND_SW)) {
      const std::string text(lk().text(JLGAB_TEXT));
      lk().set(SUFFIX_JOIN_AREA, text.substr(0, 60));
      callProgram("VKRKX");
      const bool then = lk().is(INPUT_LINE_NAME, "THEN");
      if (then) {
        // Paragraphs go up by ten and wrap within three digits: 10 becomes 20, and 990 becomes 0.
        // From here on PARAGRAPH_NUMBER already names the next paragraph, which the GO back below
        // has to allow for.
        lk().setNum(PARAGRAPH_NUMBER, (lk().num(PARAGRAPH_NUMBER) + 10) % 1000);
        lk().set(EXIT_TARGET, lk().text(PARAGRAPH_NUMBER));
        lk().set(EXIT_TARGET_NUMBER_SW, 'X');
        // Kept to find this record again once the paragraph has been closed; an empty key later
        // means that no THEN was met and this was the last paragraph.
        thenKey = lk().text(JLGAB_RECORD_KEY);
      }
      lk().set(LINE_AREA_CODE, '2');
      templated("DO%", text.substr(0, 30));
      // The break comes after the DO, so the THEN line gets its own DO as well.
      if (then) break;
      lk().set(JLGAB_START_SW, 'N');
      call("VKIO    GJLGAB");
    }
    templated("NS#####-STATUS", sortFilePrefix);
    statement("MSIT");
    lk().set(SENTENCE_END, '.');
    templated("GO%", trimRight(lk().text(EXIT_TARGET)));
    statement("NZWNAME-ABORT");
    sentence("XT");
    statement(request("IFWNAME-SORT-SW", "NE!DR!"));
    sortTransfer("VKWKX", prefix, sortFilePrefix);
    lk().set(SENTENCE_END, '.');
    statement("+1WNAME-SORT-COUNT");
    std::string back = "010";
    if (lk().blank(FIRST_GO_WRITTEN_SW)) {
      lk().set(FIRST_GO_WRITTEN_SW, 'X');
    } else {
      // Each paragraph loops to its own start. The first is always 010. If the second ends in
      // THEN, the number is already 30 and 10 is taken off, giving 020; if it is the last, the
      // number is still 20 and is used as it is.
      const long long number = lk().num(PARAGRAPH_NUMBER);
      putDigits(back, lk().ch(EXIT_TARGET_NUMBER_SW) == 'X' ? number - 10 : number);
    }
    statement("GO" + back);
    if (thenKey.empty()) return;
    templated("PG%", lk().text(PARAGRAPH_NUMBER));
    // The statements of the next paragraph follow the THEN line.
    lk().set(JLGAB_KEY, thenKey);
    // Two reads are needed: the first, by key, returns the THEN line again and the second steps
    // past it. With one read the THEN line would be handled twice and open yet another paragraph.
    lk().set(JLGAB_START_SW, '1');
    call("VKIO    GJLGAB");
    lk().set(JLGAB_START_SW, 'N');
    call("VKIO    GJLGAB");
  }
}

void GenerationRun::sortOutputProcedure(std::string_view outputKind, std::string_view recordKind,
                                        const std::string& prefix, const std::string& sortFilePrefix) {
  lk().set(STATEMENT_TARGET, prefix);
  statement("SCY2-OUTPUT");
  statement("NZWNAME-ABORT");
  sentence("XT");
  templated("NS#####-STATUS", sortFilePrefix);
  sentence("XT");
  sortTransfer("VKWLX", prefix, sortFilePrefix);
  lk().set(LINE_AREA_CODE, '3');
  lk().set(TEMPLATE_LINE, "ME#####-STATUS");
  lk().set(OPERAND_SLOT_1, sortFilePrefix);
  translateSentence();
  templated("NE#####-STATUS", sortFilePrefix);
  // "M <prefix>-R" and "<sort file prefix>." as the two operands.
  lk().set(TEMPLATE_LINE, "M #####-R");
  lk().set(OPERAND_SLOT_1, prefix);
  callProgram("VKRK5");
  // Copied before TEMPLATE_LINE is used again for the second operand. The statement is the two
  // 32-character pieces joined, so the second operand starts at position 33.
  const std::string first(lk().text(TEMPLATE_LINE).substr(0, 32));
  lk().set(TEMPLATE_LINE, "#####.");
  lk().set(OPERAND_SLOT_1, sortFilePrefix);
  callProgram("VKRK5");
  sentence(first + std::string(lk().text(TEMPLATE_LINE).substr(0, 32)));

  // Output lines take precedence, and the output records below are used only when there are none.
  if (kindExists(outputKind)) {
    while (lk().blank(JLGAB_FOUND_SW)) {
      lk().set(LINE_AREA_CODE, '2');
      templated("DO%", lk().text(JLGAB_TEXT));
      lk().set(JLGAB_START_SW, 'N');
      call("VKIO    GJLGAB");
    }
    statement("GO010");
    return;
  }
  for (bool found = kindExists(recordKind); found; found = lk().blank(JLGAB_FOUND_SW)) {
    const std::string text(lk().text(JLGAB_TEXT));
    templated("NS#####-STATUS", sortFilePrefix);
    lk().set(SENTENCE_END, '.');
    statement("XT");
    // The third character of the record text chooses the verb: H gives RP, anything else PT.
    queue({request("MC" + sortFilePrefix, text.substr(0, 34)),
           (text[2] == 'H' ? "RP" : "PT") + text.substr(0, 30)});
    statement("GO010");
    lk().set(JLGAB_START_SW, 'N');
    call("VKIO    GJLGAB");
  }
}

// At the site whose sorts come from the program's own sections: the lines
// of section SORT1 .. SORT4 among the program's X3 statements, up to the
// next section, as procedure text through VKVXZ.
void GenerationRun::sortOwnCode(std::string_view section) {
  // Reads the program's X3 statements from the first one. Lines before the wanted section are
  // skipped, and if the section is not there nothing is written and no error is raised.
  setDesignKey(JLGAD_KEY, 'M', programOwner(), "X3");
  lk().set(JLGAD_START_SW, '1');
  bool inSection = false;
  for (;;) {
    call("VKIO    GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    if (!lk().blank(JLGAD_FOUND_SW)) return;
    const std::string_view text = lk().text(JLGAD_TEXT);
    const bool sectionLine = text.substr(0, 2) == "SC";
    if (inSection) {
      if (sectionLine) return;
      lk().set(DESIGN_GROUP_TYPE, "X3");
      lk().set(RECORD_SOURCE_CODE, 'D');
      callProgram("VKVXZ");
    } else if (sectionLine && equalsPadded(text.substr(2, 28), section) && isBlank(text.substr(30))) {
      inSection = true;
    }
  }
}

}  // namespace vrx
