// VKVEX: the conversation verbs on a conversation partner. Under APPC the
// generated program fills its data-access block and performs its own
// conversation paragraph G-ACC-APPC-<file>; under CPI-C, EHLLAPI and named
// pipes it fills the file's conversation record and calls the product
// routine with the record and the data areas.
#include <initializer_list>

#include "verbs/vkvex/vkvex.h"

namespace vrx {

using namespace vkvex;

namespace {

// Turns one conversation statement into program text: a comment box, the moves that prepare the
// request, and a PERFORM or CALL that carries it out. conversation() is the dispatcher: the access
// kind, then the statement code, picks one of four generators, and each finishes with
// accessStatementEnd(). They communicate through the shared linkage record, where operands,
// options, areas and lengths are fields that helpers read, fill and blank. Order therefore
// matters: lengths are zeroed before they are looked up, and operand fields are cleared only after
// their values have been used.
constexpr std::string_view kRoutine = "DMSXX-ROUTINE";
constexpr std::string_view kSetName = "DMSXX-SET-NAME";
constexpr std::string_view kAppcOption = "DMSXX-APPC-OPTION";
constexpr std::string_view kAppcSetName = "DMSXX-APPC-SET-NAME";

struct Verb {
  std::string_view code, comment, routine;
};
// Maps a statement code to its comment template and routine code. Three codes change on the way:
// PA becomes PT, GA becomes GT and HA becomes FR; the rest pass through as they are. In the
// template, % takes the access kind and ##### the file prefix.
constexpr Verb kVerbs[] = {
    {"PA", "% SEND - #####", "PT"},    {"GA", "% RECEIVE - #####", "GT"},  {"HA", "% DISCONNECT - #####", "FR"},
    {"CG", "% CONNECT - #####", "CG"}, {"CV", "% CONVERSE - #####", "CV"}, {"RI", "% REDIRECT - #####", "RI"},
    {"UE", "% ISSUE - #####", "UE"},
};

// Returns null for a code outside the table, so callers must test the result; they fall back on
// the statement code itself or on an empty comment.
const Verb* verbOf(std::string_view code) {
  for (const Verb& v : kVerbs)
    if (v.code == code) return &v;
  return nullptr;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

std::string VKVEX::verbComment() {
  const Verb* v = verbOf(lk().text(STATEMENT_CODE));
  return v ? filled(v->comment, lk().text(ACCESS_KIND), lk().text(GNAME_PREFIX)) : "";
}

void VKVEX::conversation() {
  const GenLinkage& r = lk();
  const std::string_view code = r.text(STATEMENT_CODE);
  if (r.is(ACCESS_KIND, "APPC")) {
    // SX needs no file, hence its own generator. Any code not named here goes to the send/receive
    // path, even one absent from kVerbs.
    if (code == "SX")
      appcSyncPoint();
    else if (code == "CV" || code == "RI" || code == "CG")
      appcConverse();
    else
      appcSendReceive();
  } else {
    routineConversation();
  }
}

// "INVITE" or "LAST" goes first; both words, quoted, or SPACES.
void VKVEX::optionWords() {
  const GenLinkage& r = lk();
  std::string one(r.text(kConversationOption1)), two(r.text(kConversationOption2));
  // Only the second word is tested, since a first word of INVITE or LAST is already in place. With
  // "CONFIRM" and "LAST" the two swap, and LAST is cut or padded to ten characters so that the
  // other word starts at a fixed column.
  if (equalsPadded(two, "INVITE") || equalsPadded(two, "LAST")) {
    std::string moved = two.substr(0, 8) + "  ";
    two = one;
    one = moved;
  }
  if (isBlank(one) && isBlank(two))
    move("SPACES", kAppcOption);
  else
    move(quoted(one + two), kAppcOption);
  // Cleared once used, so that the next statement does not inherit these options.
  r.clear(kConversationOption1);
  r.clear(kConversationOption2);
}

// Looks up the length of each area that is filled and is not simply the file's own record name. A
// failed lookup leaves the length field untouched, so callers must set both to "00000" first. The
// lookups move the design position, which is why it is saved and restored around them.
void VKVEX::areaLengths() {
  const GenLinkage& r = lk();
  const std::string g(trimRight(r.text(GNAME_PREFIX)));
  auto given = [&](const Field& area) { return !r.blank(area) && !equalsPadded(r.text(area), g); };
  saveDesignPosition();
  if (given(kConversationArea1) && lookUp('K', r.text(kConversationArea1).substr(0, 8), "P3"))
    r.set(kConversationLength1, designLine().substr(0, 5));
  if (given(kConversationArea2) && lookUp('K', r.text(kConversationArea2).substr(0, 8), "P3"))
    r.set(kConversationLength2, designLine().substr(0, 5));
  restoreDesignPosition();
}

// Moves the first 45 characters of the data code's design line to the file's -LENGTH field. If the
// lookup finds nothing, no move is generated.
void VKVEX::dataLength() {
  const GenLinkage& r = lk();
  saveDesignPosition();
  if (lookUp('K', std::string(r.text(kConversationDataCode)) + "  ", "P3"))
    move(designLine().substr(0, 45), std::string(trimRight(r.text(JNAME_PREFIX))) + "-LENGTH");
  restoreDesignPosition();
}

// Leaves the two length fields and the data code alone; whoever uses those has to reset them.
void VKVEX::blankConversation() {
  const GenLinkage& r = lk();
  r.clear(kConversationArea1);
  r.clear(kConversationArea2);
  r.clear(kConverseDirection);
  r.clear(kConversationOption1);
  r.clear(kConversationOption2);
}

// APPC send, receive, free and issue.
void VKVEX::appcSendReceive() {
  const GenLinkage& r = lk();
  const Verb* v = verbOf(r.text(STATEMENT_CODE));
  commentBox(verbComment());
  moveLiteral(v ? v->routine : r.text(STATEMENT_CODE), kRoutine);
  optionWords();
  const std::string dataCode(r.text(kConversationDataCode));
  const bool hasData = !isBlank(dataCode);
  // Must come before the clear below, because dataLength() reads the data code from the linkage
  // record, not from the local copy.
  if (hasData) dataLength();
  r.clear(kConversationDataCode);
  move(hasData ? quoted(dataCode + std::string(14, ' ')) : "SPACES", kSetName);
  putLine(periodRule() ? "PERFORM G-ACC-APPC-%." : "PERFORM G-ACC-APPC-%", r.text(GNAME_PREFIX));
  accessStatementEnd();
}

// Both operand slots are blanked because the template line is handed straight to VKIO here,
// without putLine() to fill them.
void VKVEX::appcSyncPoint() {
  const GenLinkage& r = lk();
  const bool rollback = r.is(STATEMENT_OPERAND_1, "ROLLBACK");
  commentBox(rollback ? "APPC SYNCPOINT ROLLBACK" : "APPC SYNCPOINT");
  moveLiteral(rollback ? "SR" : "SP", kRoutine);
  r.clear(OPERAND_SLOT_1);
  r.clear(OPERAND_SLOT_2);
  r.set(TEMPLATE_LINE, periodRule() ? "PERFORM G-ACC-APPC-SYNCPOINT." : "PERFORM G-ACC-APPC-SYNCPOINT");
  call("VKIO    PJLGAZ");
  accessStatementEnd();
}

// APPC converse, redirect and connect.
void VKVEX::appcConverse() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  const std::string g(r.text(GNAME_PREFIX));
  const std::string j(trimRight(r.text(JNAME_PREFIX)));
  commentBox(verbComment());
  if (code == "CV" || code == "CG") moveLiteral(code, kRoutine);
  if (code == "CG") moveLiteral("C", j + "-OP-CODE");
  // A redirect first performs the paragraph with FR, the same routine code as a disconnect, and
  // only then moves the new side information. It therefore skips the PERFORM at the end.
  if (code == "RI") {
    moveLiteral("FR", kRoutine);
    move("SPACES", kSetName);
    move("SPACES", kAppcOption);
    putLine("PERFORM G-ACC-APPC-%", g);  // never with a period: the moves follow
    move(j + (r.is(kConversationOption1, "DYNAMIC") ? "-DYNAMIC-SIDE-INFO" : "-DEFAULT-SIDE-INFO"),
         j + "-CURR-SIDE-INFO");
  }
  // "00000" means that no length was found; the moves below then use the file's -LENGTH field
  // instead.
  r.set(kConversationLength1, "00000");
  r.set(kConversationLength2, "00000");
  const std::string gTrim(trimRight(g));
  auto given = [&](const Field& area) { return !r.blank(area) && !equalsPadded(r.text(area), gTrim); };
  if (code == "CV") {
    if (given(kConversationArea1) || given(kConversationArea2)) areaLengths();
    const bool receive = r.is(kConverseDirection, "R");
    const std::string receiveLength = j + "-RECEIVE-USING-LENGTH", sendLength = j + "-SEND-USING-LENGTH";
    const std::string length1(r.text(kConversationLength1)), length2(r.text(kConversationLength2));
    // The first area belongs to the receive side when the direction is R, otherwise to the send
    // side. Without R, lengths "00080" and "00000" move 00080 to -SEND-USING-LENGTH and the
    // -LENGTH field to -RECEIVE-USING-LENGTH.
    move(length1 == "00000" ? j + "-LENGTH" : length1, receive ? receiveLength : sendLength);
    if (length2 != "00000")
      move(length2, receiveLength);
    else
      move(j + "-LENGTH", receive ? sendLength : receiveLength);

    const std::string area1(trimRight(r.text(kConversationArea1).substr(0, 20)));
    const std::string area2(trimRight(r.text(kConversationArea2).substr(0, 20)));
    if (area1.empty()) {
      move("SPACES", kSetName);
      move("SPACES", kAppcSetName);
    } else {
      // The set names follow the same rule: the send area goes to DMSXX-SET-NAME and the receive
      // area to DMSXX-APPC-SET-NAME, so direction R swaps them.
      moveLiteral(area1, receive ? kAppcSetName : kSetName);
      if (!area2.empty())
        moveLiteral(area2, receive ? kSetName : kAppcSetName);
      else
        move("SPACES", receive ? kSetName : kAppcSetName);
    }
    move("SPACES", kAppcOption);
  }
  if (code == "RI") {
    blankConversation();
  } else {
    putLine(periodRule() ? "PERFORM G-ACC-APPC-%." : "PERFORM G-ACC-APPC-%", g);
  }
  accessStatementEnd();
}

// CPI-C, EHLLAPI and named pipes: the conversation record and the call.
void VKVEX::routineConversation() {
  const GenLinkage& r = lk();
  const std::string code(r.text(STATEMENT_CODE));
  const Verb* v = verbOf(code);
  const std::string g(r.text(GNAME_PREFIX));
  const std::string gTrim(trimRight(g));
  const std::string j(trimRight(r.text(JNAME_PREFIX)));
  commentBox(verbComment());
  moveLiteral(v ? v->routine : std::string_view(code), j + "-ACTION-CODE");

  const std::string option1(trimRight(r.text(kConversationOption1)));
  const std::string option2(trimRight(r.text(kConversationOption2)));
  // The first option decides: when it is blank, both option fields get SPACES. A second option is
  // moved only for PA.
  if (code == "PA" || code == "UE" || code == "RI") {
    if (!option1.empty()) {
      moveLiteral(option1, j + "-OPTION1");
    } else {
      move("SPACES", j + "-OPTION1");
      move("SPACES", j + "-OPTION2");
    }
  }
  if (code == "PA" && !option1.empty()) {
    if (!option2.empty())
      moveLiteral(option2, j + "-OPTION2");
    else
      move("SPACES", j + "-OPTION2");
  }

  // The lengths start at zeros, as under APPC, so that an area without a
  // length record never moves what an earlier statement left.
  r.set(kConversationLength1, "00000");
  r.set(kConversationLength2, "00000");
  auto given = [&](const Field& area) { return !r.blank(area) && !equalsPadded(r.text(area), gTrim); };
  const bool given1 = given(kConversationArea1), given2 = given(kConversationArea2);
  const bool transfer = code == "PA" || code == "GA" || code == "CV";
  if ((given1 || given2) && transfer) areaLengths();
  const std::string_view direction = r.text(kConverseDirection);
  if (transfer) {
    const std::string receiveLength = j + "-RECEIVE-USING-LENGTH", sendLength = j + "-SEND-USING-LENGTH";
    // PA sends and GA receives; CV counts its first area as sent unless the direction is R. The
    // other side of a CV is filled just below.
    const bool toSend = code == "PA" || (code == "CV" && direction != "R");
    const std::string target = toSend ? sendLength : receiveLength;
    move(given1 ? std::string(r.text(kConversationLength1)) : j + "-LENGTH", target);
    if (code == "CV") {
      if (given2)
        move(std::string(r.text(kConversationLength2)), receiveLength);
      else
        move(j + "-LENGTH", direction == "R" ? sendLength : receiveLength);
    }
  }

  // Any access kind other than CPI-C and EHLLAPI gets the named-pipe routine. The CALL carries no
  // period, since the USING line written later completes the statement.
  const std::string_view routine = r.is(ACCESS_KIND, "CPI-C")     ? "CALL 'CPICRT'"
                                   : r.is(ACCESS_KIND, "EHLLAPI") ? "CALL 'EHLRTN'"
                                                                  : "CALL 'NMPRTN'";
  r.clear(OPERAND_SLOT_1);
  r.clear(OPERAND_SLOT_2);
  r.set(TEMPLATE_LINE, routine);
  call("VKIO    PJLGAZ");

  const std::string area1(trimRight(r.text(kConversationArea1)));
  const std::string area2(trimRight(r.text(kConversationArea2)));
  std::string templ;
  std::string slot2, slot3;
  // These verbs transfer no data, so they pass the conversation record alone, whatever the area
  // fields hold.
  if (code == "HA" || code == "CG" || code == "RI" || code == "UE") {
    templ = "     USING #####C";
  } else if (area1.empty()) {
    if (code == "CV") {
      templ = "     USING #####C % ?";
      slot2 = gTrim;
    } else {
      templ = "     USING #####C %";
    }
  } else if (area2.empty()) {
    // With a single area, the direction sets its place in the parameter list: after the % item for
    // R, before it for S, and by itself otherwise.
    if (direction == "R") {
      templ = "     USING #####C % ?";
      slot2 = area1;
    } else if (direction == "S") {
      templ = "     USING #####C ? %";
      slot2 = area1;
    } else {
      templ = "     USING #####C ?";
      slot2 = area1;
    }
  } else {
    templ = "     USING #####C ? ?";
    slot2 = area1;
    slot3 = area2;
  }
  if (periodRule()) templ += ".";
  putLine(templ, g, slot2, slot3);
  // Has to follow the template choice, because direction is a view of the linkage field being
  // blanked here.
  blankConversation();
  accessStatementEnd();
}

}  // namespace vrx
