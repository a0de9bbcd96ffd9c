// VKVEX: the writing helpers, the design-record look-ups, the dispatch of a
// statement to its family, the file look-up, the product error and the two
// shared endings (statement end and access-statement end).
#include "verbs/vkvex/vkvex.h"

#include <initializer_list>

#include "common/design_key.h"

namespace vrx {

using namespace vkvex;

namespace {

// Design-list entries of one kind a program may have: a bound on the walk.
constexpr int kMaxListEntries = 10000;

}  // namespace

// --- writing ---

void VKVEX::moveLiteral(std::string_view text, std::string_view target) {
  const GenLinkage& r = lk();
  r.set(TEXT_WORK, text);  // alias WORK-LINE
  r.set(ENCLOSE_PAIR, "\"\"");
  r.setNum(SQUEEZE_LIMIT, TEXT_WORK.len);  // alias NAME-WORK-LENGTH
  call("VKRK4         ");
  r.set(BASE_NAME_BLOCK, r.text(TEXT_WORK).substr(0, BASE_NAME_BLOCK.len));
  r.set(OPERAND_2, target);
  call("VKV1          ");
}

void VKVEX::move(std::string_view source, std::string_view target) {
  const std::string s(source), t(target);  // either may be a view of the operands
  lk().set(BASE_NAME_BLOCK, s);
  lk().set(OPERAND_2, t);
  call("VKV1          ");
}

void VKVEX::addOne(std::string_view target) {
  const std::string t(target);
  lk().set(BASE_NAME_BLOCK, "1");
  lk().set(OPERAND_2, t);
  call("VKV2          ");
}

void VKVEX::perform(std::string_view paragraph) {
  lk().set(BASE_NAME_BLOCK, paragraph);
  lk().clear(OPERAND_2);
  call("VKV8          ");
}

void VKVEX::commentBox(std::string_view text) {
  lk().set(COMMENT_STYLE, '2');  // alias COMMENT-KIND
  lk().set(COMMENT_LINE, text.substr(0, std::min<std::size_t>(text.size(), COMMENT_LINE.len)));
  call("VKT1A         ");
}

std::string VKVEX::filled(std::string_view templ, std::string_view slot1, std::string_view slot2,
                          std::string_view slot3) {
  const GenLinkage& r = lk();
  const std::string a(slot1), b(slot2), c(slot3);
  r.set(TEMPLATE_LINE, templ);
  r.set(OPERAND_SLOT_1, a);
  r.set(OPERAND_SLOT_2, b);
  r.set(OPERAND_SLOT_3, c);
  call(b.empty() && c.empty() ? "VKRK5         " : "VKRK5A        ");
  r.clear(OPERAND_SLOT_1);
  r.clear(OPERAND_SLOT_2);
  r.clear(OPERAND_SLOT_3);
  return std::string(trimRight(r.text(TEMPLATE_LINE)));
}

void VKVEX::putLine(std::string_view templ, std::string_view slot1, std::string_view slot2,
                    std::string_view slot3) {
  const std::string line = filled(templ, slot1, slot2, slot3);
  lk().set(TEMPLATE_LINE, line);
  call("VKIO    PJLGAZ");
}

void VKVEX::restore() {
  lk().move(BASE_NAME_BLOCK, OPERAND_1_COPY);
  lk().move(OPERAND_2, OPERAND_2_COPY);
}

bool VKVEX::periodRule() const { return lk().is(SENTENCE_END, ".") || lk().is(SAVED_SENTENCE_END, "."); }

// --- design records ---

bool VKVEX::lookUp(char kind, std::string_view name, std::string_view type) {
  const std::string n(name);
  setDesignKey(lk(), JLGAD_KEY, kind, n, type, 0);
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  return lk().blank(JLGAD_FOUND_SW);  // alias JLJAD-END-SWITCH
}

std::string VKVEX::designLine() const { return std::string(lk().text(JLGAD_TEXT).substr(0, 66)); }

void VKVEX::saveDesignPosition() {
  heldAdRecordKey_ = std::string(lk().text(JLGAD_RECORD_KEY));
  heldAdSearchKey_ = std::string(lk().text(JLGAD_KEY));
  heldAdStart_ = lk().ch(JLGAD_START_SW);
}

void VKVEX::restoreDesignPosition() {
  lk().set(JLGAD_KEY, heldAdRecordKey_);
  lk().set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  lk().set(JLGAD_KEY, heldAdSearchKey_);
  lk().set(JLGAD_START_SW, heldAdStart_);
}

// --- frame ---

void VKVEX::run() {
  returnCode_ = 0;
  if (!initialised_) initialised_ = true;  // nothing to set up
  savedAbKeys_ = false;
  // The design record current on entry (the statement's own) and the
  // request key: the access-statement end makes them current again, as
  // look-ups of every path may move the position.
  savedAdSearchKey_ = std::string(lk().text(JLGAD_KEY));
  savedAdRecordKey_ = std::string(lk().text(JLGAD_RECORD_KEY));
  // The G prefix the statement found; the access-statement end puts it back.
  lk().move(PROGRAM_PREFIX_COPY, GNAME_PREFIX);  // alias SAVED-G-PREFIX
  dispatch();
}

void VKVEX::dispatch() {
  const GenLinkage& r = lk();
  const bool idms = r.is(DATABASE_OPTION, "IDMS.");
  auto code = [&r] { return r.text(STATEMENT_CODE); };
  auto codeIs = [&](std::initializer_list<std::string_view> codes) { return oneOf(code(), codes); };

  // 1. IDMS navigation without a file operand.
  if (idms && codeIs({"FN", "FF", "FL", "FP", "LN", "LF", "LL", "LP"})) {
    r.set(GNAME_PREFIX, r.text(BASE_NAME_BLOCK).substr(0, 5));
    if (r.blank(GNAME_PREFIX)) {
      idmsNavigation();
      return;
    }
  }
  // 2. IDMS-DC get and put: the caller performs the paragraph.
  if (r.is(TP_MONITOR_OPTION, "IDMS. ")) {
    saveDesignPosition();
    const bool found = lookUp('K', r.text(STATEMENT_OPERAND_1).substr(0, 8), "P1");
    const bool sendTypeKept = found && designLine().substr(0, 2) == "SE";
    restoreDesignPosition();
    if (!sendTypeKept && codeIs({"PT", "GT"})) idmsSendType();
    if (codeIs({"GT", "PT"})) {
      r.set(GET_PUT_PERFORM_SW, 'X');
      r.move(BASE_NAME_BLOCK, STATEMENT_OPERAND_1);
      return;
    }
  }
  // 3. The access method of a conversation partner.
  conversationMethod();
  // 4. A subset-pointer name under DL/I.
  if (r.is(STATEMENT_CODE, "PN") && r.is(DATABASE_OPTION, "DL1.")) {
    r.set(SCAN_PENDING_CODE, r.text(STATEMENT_OPERAND_2).substr(0, 5));  // alias SUBSET-POINTER-NAME
    return;
  }
  const bool cics = r.is(TP_MONITOR_OPTION, "CICS. ");
  // 5. An ISPF screen.
  if (r.is(TP_MONITOR_OPTION, "ISPF. ") && r.text(BASE_NAME_BLOCK)[2] == 'C' && codeIs({"GT", "PT"})) {
    r.set(GET_PUT_PERFORM_SW, 'X');
    return;
  }
  r.clear(POINTER_SW);  // alias POINTER-ACCESS-SWITCH
  // 7, 8. BMS options mean nothing without CICS.
  if (!cics && codeIs({"PT"}) &&
      oneOf(r.text(OPERAND_2), {"MAP", "DATA", "ERASE", "ERASEAUP", "NOERASE", "DATAR", "ROUTE", "MAPNO"}))
    return;
  if (!cics && codeIs({"GT"}) && r.is(OPERAND_2, "ASIS")) return;
  // 9. From here on several statements may stand for one.
  r.clear(MESSAGE_PERFORM_SW);
  r.set(MULTI_STATEMENT_SW, 'X');
  if (!r.is(CONDITION_DEPTH, "00")) {
    r.move(SAVED_SENTENCE_END, SENTENCE_END);
    r.clear(SENTENCE_END);
  }
  // 10, 11. GET and PUT MESSAGE.
  if (r.is(OPERAND_2, "MESSAGE") && codeIs({"GT", "GM"})) {
    getMessage();
    statementEnd();
    return;
  }
  if (r.text(BASE_NAME_BLOCK).substr(0, 7) == "MESSAGE" && codeIs({"PT", "PM"})) {
    putMessage();
    statementEnd();
    return;
  }
  // 12. PUT to the NSA screen: the comment and the message name first.
  r.move(OPERAND_2, OPERAND_2_COPY);
  if (r.text(OPERAND_2).substr(0, 7) == "NSA    " && codeIs({"PT", "PM"})) nsaPut();

  enum class Next { AccessMode, Access } next = Next::AccessMode;
  // 13. IDMS ready and rollback.
  if (idms && codeIs({"RB"})) {
    statementEnd();
    return;
  }
  if (idms && codeIs({"RY"})) {
    next = Next::AccessMode;
  } else if (r.is(TP_PROGRAM_SW, "X") && cics && codeIs({"GT", "PT"}) && r.is(OPERAND_2, "MESSAGE")) {
    next = Next::AccessMode;  // 14
  } else if (codeIs({"UE"})) {  // 15
    std::string g(r.text(STATEMENT_OPERAND_2).substr(0, 5));
    r.set(GNAME_PREFIX, g);
    g[2] = 'J';
    r.set(JNAME_PREFIX, g);
    next = Next::Access;
  } else if (codeIs({"SX"})) {  // 16
    r.set(ACCESS_KIND, "APPC");
    next = Next::Access;
  } else if (!fileLookup()) {  // 17
    if (r.is(OPERAND_2, "NSA")) {
      r.clear(ACCESS_KIND);
    } else {
      productError();
      accessStatementEnd();
      return;
    }
  }
  if (next == Next::AccessMode) {
    if (codeIs({"EA", "XA"})) {  // 18
      r.set(ACCESS_KIND_WORD, "TV");  // alias TABLE-ACCESS-MODE
      next = Next::Access;
    } else {
      const bool screen = (r.text(BASE_NAME_BLOCK)[2] == 'C' && cics) || r.is(OPERAND_2, "NSA");  // 19
      const bool defined = oneOf(r.text(ACCESS_KIND), {"VI", "VS", "RS", "RR", "IS", "IR", "DB", "DBU", "DBL",
                                                        "", "TPS", "GS", "GI", "LIST", "TABLE", "LINKT", "TV",
                                                        "APPC", "CPI-C", "EHLLAPI", "NPIPE"});
      // An access of a file whose kind names no access method (a "VSAM" in
      // place of VI or VS) has nothing to generate: said in the program,
      // never left out. Gets and puts go on as messages.
      if (!screen && !defined && r.blank(TP_PROGRAM_SW) && !codeIs({"GT", "GM", "PT", "PM"})) {
        forcedError(std::string(code()) + " " + std::string(trimRight(r.text(BASE_NAME_BLOCK).substr(0, 8))) +
                    ": ACCESS KIND " + std::string(trimRight(r.text(ACCESS_KIND))) + " NOT KNOWN");
        accessStatementEnd();
        return;
      }
      // An online ISPF dialog's access section ends before a file's
      // requests: a read or write of a VSAM, relative or indexed file would
      // perform a section that does nothing, its status never set.
      const bool fileKind = oneOf(r.text(ACCESS_KIND), {"VI", "VS", "RS", "RR", "IS", "IR"});
      if (!screen && fileKind && r.is(TP_PROGRAM_SW, "X") && r.is(TP_MONITOR_OPTION, "ISPF. ") &&
          !codeIs({"GT", "GM", "PT", "PM"})) {
        forcedError(std::string(code()) + " " + std::string(trimRight(r.text(BASE_NAME_BLOCK).substr(0, 8))) +
                    ": FILE ACCESS IS NOT GENERATED IN AN ISPF DIALOG");
        accessStatementEnd();
        return;
      }
      if (screen || !defined) {  // 21
        terminalFile();
        accessStatementEnd();
        return;
      }
      next = Next::Access;  // 20
    }
  }
  accessStatement();  // 22
}

// The access method of a conversation file comes from its description;
// the get, put and free of such a file become receive, send and free.
void VKVEX::conversationMethod() {
  const GenLinkage& r = lk();
  saveDesignPosition();
  const Field& operand = r.is(STATEMENT_CODE, "UE") ? STATEMENT_OPERAND_2 : STATEMENT_OPERAND_1;
  const bool found = lookUp('K', r.text(operand).substr(0, 8), "P1");
  const std::string line = designLine();
  if (found && oneOf(r.text(STATEMENT_CODE), {"PT", "GT", "FR", "UE", "SX", "RI", "CG", "CV"}) &&
      oneOf(line, {"APPC", "EHLLAPI", "NPIPE", "CPI-C"})) {
    r.set(ACCESS_KIND, line.substr(0, 7));
    if (r.is(STATEMENT_CODE, "PT")) r.set(STATEMENT_CODE, "PA");
    else if (r.is(STATEMENT_CODE, "GT")) r.set(STATEMENT_CODE, "GA");
    else if (r.is(STATEMENT_CODE, "FR")) r.set(STATEMENT_CODE, "HA");
  }
  restoreDesignPosition();
}

// The file named by the first operand in the program's file lists A2, B2
// and C2; the resolver sets its access method.
bool VKVEX::fileLookup() {
  const GenLinkage& r = lk();
  savedAbSearchKey_ = std::string(r.text(JLGAB_KEY));
  savedAbRecordKey_ = std::string(r.text(JLGAB_RECORD_KEY));
  savedAbKeys_ = true;
  r.clear(SELECTION_FOUND_SW);  // alias FILE-FOUND-SWITCH
  for (std::string_view type : {"A2", "B2", "C2"}) {
    if (!r.blank(SELECTION_FOUND_SW)) break;
    fileListLookup(type);
  }
  r.set(JLGAB_KEY, savedAbRecordKey_);
  r.set(JLGAB_START_SW, '1');
  call("VKIO    GJLGAB");
  r.set(JLGAB_KEY, savedAbSearchKey_);
  r.set(JLGAB_START_SW, 'N');
  return !r.blank(SELECTION_FOUND_SW);
}

void VKVEX::fileListLookup(std::string_view type) {
  const GenLinkage& r = lk();
  const std::string name(r.text(OPERAND_1_COPY).substr(0, 8));
  setDesignKey(r, JLGAB_KEY, 'M', r.text(GEN_PROGRAM_NAME), type, 0);
  r.set(JLGAB_START_SW, '1');
  for (int n = 0; n < kMaxListEntries; ++n) {
    call("VKIO    GJLGAB");
    r.set(JLGAB_START_SW, 'N');
    if (!r.blank(JLGAB_FOUND_SW) || r.text(keyKind(JLGAB_RECORD_KEY)) != type) return;
    const std::string_view text = r.text(JLGAB_TEXT);
    // Columns 9-16 name the file when they are given; columns 1-8 only
    // when they are not, so one file's short name never finds another.
    const std::string_view second = text.substr(8, 8);
    if (second == name || (isBlank(second) && text.substr(0, 8) == name)) {
      call("VKRGX         ");
      r.set(SELECTION_FOUND_SW, 'X');
      return;
    }
  }
}

// A file in none of the program's lists: the generated program does not
// compile at this statement.
void VKVEX::productError() {
  const GenLinkage& r = lk();
  r.set(COMMENT_STYLE, '2');
  r.set(COMMENT_LINE, "INVALID OPERATION -");
  r.set(COMMENT_LINE.entry(2, COMMENT_LINE.len), "(PRODUCT NOT DEFINED)");
  call("VKT1A         ");
  r.clear(OPERAND_SLOT_1);
  r.clear(OPERAND_SLOT_2);
  r.set(TEMPLATE_LINE, "FORCED COBOL ERROR - CHECK TARVO SYNTAX.");
  r.setNum(RETURN_CODE_OVERRIDE, 4000);  // alias FORCED-ERROR-CODE
  call("VKIO    PJLGAZ");
  // The print file names the unit the program does not know.
  r.set(MESSAGE_LINE, "UNIT " + std::string(trimRight(r.text(STATEMENT_OPERAND_1))) + " OF STATEMENT " +
                          std::string(trimRight(r.text(STATEMENT_CODE))) + " IS IN NONE OF THE PROGRAM'S FILE LISTS");
  call("VKIO    X1DISP");
  // and the statement's record, as every forced error names it
  if (const std::string& record = DesignRecordInHand::current(); !record.empty()) {
    r.set(MESSAGE_LINE, "DESIGN RECORD " + record);
    call("VKIO    X1DISP");
  }
}

// FIND or OBTAIN (KEEP for the L codes) NEXT/FIRST/PRIOR/LAST WITHIN the set.
void VKVEX::idmsNavigation() {
  const GenLinkage& r = lk();
  const std::string_view code = r.text(STATEMENT_CODE);
  const char which = code[1];
  const std::string_view word = which == 'N' ? "NEXT" : which == 'F' ? "FIRST" : which == 'P' ? "PRIOR" : "LAST";
  std::string verb = r.text(BASE_NAME_BLOCK).substr(8, 8) == "POINTER " ? "FIND" : "OBTAIN";
  if (code[0] == 'L') verb += " KEEP";
  std::string templ = verb + " " + std::string(word) + " WITHIN %";
  if (r.is(SENTENCE_END, ".")) templ += ".";
  putLine(templ, trimRight(r.text(OPERAND_2)));
}

void VKVEX::statementEnd() {
  const GenLinkage& r = lk();
  if (!r.is(CONDITION_DEPTH, "00")) {
    if (oneOf(r.text(NEXT_STATEMENT_CODE), {"SC", "PG", "ES", "RT"}))
      r.set(SENTENCE_END, '.');
    else
      r.move(SENTENCE_END, SAVED_SENTENCE_END);
  }
  r.clear(MULTI_STATEMENT_SW);
}

void VKVEX::accessStatementEnd() {
  const GenLinkage& r = lk();
  r.move(GNAME_PREFIX, PROGRAM_PREFIX_COPY);
  if (oneOf(r.text(keyKind(JLGAB_RECORD_KEY)), {"A2", "B2", "C2", "D2"})) call("VKRGX         ");
  // The statement's own design record: read again so that the caller
  // reads on where it was.
  r.set(JLGAD_KEY, savedAdRecordKey_);
  r.set(JLGAD_START_SW, '1');
  call("VKIO    GJLGAD");
  r.set(JLGAD_START_SW, 'N');
  r.set(JLGAD_KEY, savedAdSearchKey_);
  statementEnd();
}

VRX_PROGRAM(VKVEX, VKVEX);

}  // namespace vrx
