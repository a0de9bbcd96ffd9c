// The date test and the table look-ups that the statement translator
// (VKT9) and the statement generator (VKX7) write alike: IF DATE ("ID"),
// the description look-up "LU" and the table look-up "LT" on the
// generated program's general table TBGMB.
#include "translate/shared/table_statements.h"

#include <string>

#include "common/records.h"
#include "translate/shared/date_arithmetic.h"
#include "translate/shared/statement_lines.h"

namespace vrx::shared {

namespace {

const Field STORED_BLOCK_NAME = MEMBER_NAME;
// A quotation mark, the table identifier, a quotation mark (the marks
// are the run's initial value).
const Field QUOTED_CODE{QUOTE_OPEN.rec, QUOTE_OPEN.off, 4, Enc::Text};
const Field DATE_RELATION{Rec::Operand, 0x0e0d, 2, Enc::Text};  // first two characters of SAVED-OPERAND-2
const Field DATE_OPERATOR_TEXT = TARGET_NAME_SAVE;
const Field DATE_OPERATOR{Rec::Operand, 0x0eff, 2, Enc::Text};  // the relational operator of the final IF
const Field DATE_TEST_MARK = THIRD_OPERAND_SW;
const Field FOUR_DIGIT_YEAR_SWITCH = FOUR_DIGIT_YR_SAVE;
constexpr uint32_t kQueueEntryWidth = 66;

// Entries are counted from 1 and lie 66 characters apart, so a wrong width would make neighbouring
// statements overlap.
void queue(const GenLinkage& r, int n, std::string_view text) {
  r.set(STATEMENT_QUEUE.part(1, kQueueEntryWidth).entry(static_cast<uint32_t>(n), kQueueEntryWidth), text);
}

// Lays a statement out in the design's columns: a two-character code, operand 1 padded to 30,
// operand 2 from column 33. With "MD" and "ABGDE-DUE", the second operand still starts in column
// 33.
std::string statement(std::string_view code, std::string_view operand1, std::string_view operand2 = {}) {
  return (std::string(code) + padded(trimRight(operand1), 30) + std::string(trimRight(operand2))).substr(0, 64);
}

// The table identifier is two characters of a code; a literal mark among
// them ("!ST!") would give the MOVE an open literal, which no compiler
// takes: the statement is not written and the program says why.
bool tableIdentifierIsCode(StatementHost& host, StatementServices& services) {
  const GenLinkage& r = host.records();
  const std::string_view id = r.text(OPERAND_1_COPY.part(1, 2));
  if (id.find_first_of("!'\"") == std::string_view::npos) return true;
  services.forcedError(std::string(r.text(STATEMENT_CODE)) + " TABLE ID HOLDS A QUOTE MARK");
  return false;
}

// Only the two middle characters of the four-character field are replaced, so identifier ST
// becomes "ST" with the quotation marks already standing there.
void moveTableId(StatementHost& host) {
  const GenLinkage& r = host.records();
  r.set(QUOTED_CODE.part(2, 2), std::string(r.text(OPERAND_1_COPY.part(1, 2))));
  moveLine(host, std::string(r.text(QUOTED_CODE)), "TBGMB-TABLE-ID");
}

// Style '2' holds for this one call. The caller's style is put back because later comment steps of
// the same statement may still depend on it.
void heldComment(StatementHost& host) {
  const GenLinkage& r = host.records();
  const char commentStyle = r.ch(COMMENT_STYLE);  // alias COMMENT-KIND
  r.set(COMMENT_STYLE, '2');
  host.callByName("VKT1A         ");
  r.set(COMMENT_STYLE, commentStyle);
}

}  // namespace

void descriptionLookup(StatementHost& host, StatementServices& services) {
  const GenLinkage& r = host.records();
  if (!tableIdentifierIsCode(host, services)) return;
  // The call carries nothing but a program name, so the block name has to be in the shared record
  // beforehand.
  r.set(STORED_BLOCK_NAME, "XC400");
  host.callByName("VKX8          ");
  const std::string prefix(r.blank(FNAME_PREFIX) ? r.text(WNAME_PREFIX) : r.text(FNAME_PREFIX));
  // Five characters of prefix, a hyphen and 24 of the operand make exactly 30, the width of a
  // statement operand: "ABGDE" and "STATE" give "ABGDE-STATE".
  const std::string itemName = padded(prefix, 5) + "-" + std::string(r.text(OPERAND_2_COPY.part(1, 24)));
  auto descriptionName = [&] {
    // "-DESC" lands behind the blank-padded 30 characters, in columns 31-35; the name used is what
    // VKRKX leaves in the work field.
    r.set(TEXT_WORK, itemName.substr(0, 30) + "-DESC");  // alias NAME-WORK
    host.callByName("VKRKX         ");
    return std::string(r.text(TEXT_WORK.part(1, 40)));
  };
  // Blanked ahead of the read, so an old description does not remain when the final move is not
  // reached.
  moveLine(host, "SPACES", descriptionName());
  moveTableId(host);
  moveLine(host, itemName, "TBGMB-REST-OF-KEY");
  queue(r, 1, "FKTBGMB");
  queue(r, 2, "ISTBGMB-STATUS");
  services.emitQueue();
  // The whole line is set before its second operand, which lies inside it; the other order would
  // wipe the operand out.
  r.set(STATEMENT_LINE, "M TBGMB-FUNC");
  const std::string description = descriptionName();
  r.set(STATEMENT_OPERAND_2, description.substr(0, 30));
  services.closeStatement();
  closeStatementComment(host);
}

bool tableLookupMoves(StatementHost& host, StatementServices& services) {
  const GenLinkage& r = host.records();
  if (!tableIdentifierIsCode(host, services)) return false;
  r.set(COMMENT_LINE, "LOOK-UP TABLE ON THE INDICATED KEY.");
  heldComment(host);
  if (!r.is(CONDITION_DEPTH, "00")) {  // alias IF-DEPTH
    // A period on one of the key moves would end the open IF before the caller's read. It waits in
    // SAVED_SENTENCE_END, and nothing here puts it back; at depth 00 the sentence end is left
    // alone.
    r.move(SAVED_SENTENCE_END, SENTENCE_END);
    r.clear(SENTENCE_END);
  }
  // Copied out first, because moveTableId runs the MOVE generator through the shared operand
  // fields before the key is used.
  const std::string key(r.text(OPERAND_2_COPY));
  moveTableId(host);
  moveLine(host, key, "TBGMB-REST-OF-KEY");
  return true;
}

void ifDate(StatementHost& host, StatementServices& services) {
  const GenLinkage& r = host.records();
  // The three operands are copied because the calls below reuse the shared fields they come from.
  const std::string operand1(r.text(BASE_NAME_BLOCK));    // alias VERB-OPERAND-1
  const std::string relation(r.text(OPERAND_2));          // alias VERB-OPERAND-2
  const std::string operand3(r.text(PREPARED_OPERAND_3));  // alias VERB-OPERAND-3
  const bool validity = equalsPadded(relation, "V") || equalsPadded(relation, "NV");
  // An operand beginning "@" is a token reference, not a field name, so its date type is not
  // checked. In a validity test the third operand is no second date and is passed over as well.
  if (operand1[0] != '@') dateTypeKnown(host, "ID", operand1.substr(0, 30));
  if (!validity && operand3[0] != '@') dateTypeKnown(host, "ID", operand3.substr(0, 30));
  auto token = [&](std::string_view reference) {
    r.set(TOKEN_REFERENCE, reference.substr(0, 12));  // alias TOKEN-REQUEST
    host.callByName("VKIO    GTOKEN");
    return std::string(r.text(TOKEN_NAME));  // alias TOKEN-RESULT
  };
  auto squeezed = [&](std::string_view text) {
    r.set(TEXT_WORK, text);  // alias NAME-WORK
    host.callByName("VKRJX         ");
    return std::string(r.text(TEXT_WORK.part(1, 72)));
  };

  // Comment line 1.
  if (validity && !isBlank(operand3)) {
    // Both placeholders are "%", and each VKRK5 call is given its value in slot 1, so the slot is
    // refilled between the two calls.
    r.set(TEMPLATE_LINE, "IF DATE % %");
    r.set(OPERAND_SLOT_1, operand1);
    host.callByName("VKRK5         ");
    r.set(OPERAND_SLOT_1, operand3);
    host.callByName("VKRK5         ");
  } else {
    r.set(TEMPLATE_LINE, "IF DATE %");
    const std::string name = squeezed(operand1);
    r.set(OPERAND_SLOT_1, operand1[0] == '@' ? token(operand1) : name);
    host.callByName("VKRK5         ");
  }
  // Saved now, since the second comment line is built in the same template field.
  r.move(COMMENT_LINE, TEMPLATE_LINE.part(1, 62));
  // Comment line 2.
  r.set(TEMPLATE_LINE, "     V. % ?");
  r.set(OPERAND_SLOT_1, relation);
  if (operand3[0] == '@')
    r.set(OPERAND_SLOT_2, token(operand3));
  else
    r.set(OPERAND_SLOT_2, squeezed(validity ? std::string_view{} : std::string_view(operand3)));
  host.callByName("VKRK5A        ");
  // A blank slot 2, as in a validity test, can leave the "?" standing; it is turned into a blank
  // so that it does not show in the comment.
  char* line = r.bytes(TEMPLATE_LINE).data();
  for (uint32_t i = 0; i < TEMPLATE_LINE.len; ++i)
    if (line[i] == '?') line[i] = ' ';
  r.move(COMMENT_LINE.entry(2, 62), TEMPLATE_LINE.part(1, 62));
  heldComment(host);

  // Operands.
  r.set(OPERAND_1_COPY, operand1.substr(0, 30));
  // The copies are filled before VKVXX and VKWUX run, and the statements below read operand 1 from
  // its copy afterwards. OPERAND_3_COPY is not filled in this function, yet the comparison takes
  // its second date from there.
  r.set(OPERAND_2_COPY, relation.substr(0, 30));
  r.set(DATE_OPERATOR_TEXT, relation.substr(0, 30));
  r.set(DATE_OPERATOR, relation.substr(0, 2));
  host.callByName("VKVXX         ");
  host.callByName("VKWUX         ");

  if (validity) {
    // The mark stands while both queues of the validity test are translated and is cleared after
    // the last one; an early return in between would leave it set for later statements.
    r.set(DATE_TEST_MARK, 'I');
    // Kept apart from the operand copy because the relation is needed again after the first queue
    // has been translated.
    r.move(DATE_RELATION, OPERAND_2_COPY.part(1, 2));
    queue(r, 1, statement("MD", r.text(OPERAND_1_COPY), "TBTXX-DATE-S"));
    queue(r, 2, "M5TBTXX-DATE-FLAG");
    queue(r, 3, "DOX9-DATE");
    queue(r, 4, statement("M ", "TBTXX-ALPHA-MO", "TBTXX-DATER-MO"));
    queue(r, 5, "MSTBTXX-DATE-FLAG");
    queue(r, 6, "DOX9-DATE");
    services.emitQueue();
    if (r.is(FOUR_DIGIT_YEAR_SWITCH, "X")) moveLine(host, "SPACE", "TBTXX-DATE-FOUR-DIGIT-YR-SW");
    // Relation "V" tests the flag with IS, "NV" with the opposite NS.
    queue(r, 1, r.is(DATE_RELATION, "V ") ? "ISTBTXX-DATE-FLAG" : "NSTBTXX-DATE-FLAG");
    services.emitQueue();
    r.clear(DATE_TEST_MARK);
  } else {
    // The first date goes to TBTXX-DAYS-2 and the second to TBTXX-DAYS-SINCE, so the relation
    // keeps the order of the design: with "GT", the IF asks whether the first day number is
    // greater than the second.
    queue(r, 1, statement("MD", r.text(OPERAND_1_COPY), "TBTXX-DAYS-2"));
    queue(r, 2, statement("MD", r.text(OPERAND_3_COPY), "TBTXX-DAYS-SINCE"));
    queue(r, 3, "IF" + padded("TBTXX-DAYS-2", 30) + std::string(r.text(DATE_OPERATOR)) + "TBTXX-DAYS-SINCE");
    services.emitQueue();
  }
  closeStatementComment(host);
}

}  // namespace vrx::shared
