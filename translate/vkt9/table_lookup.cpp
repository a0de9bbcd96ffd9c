// Table look-ups on the generated program's general table TBGMB: "LU"
// reads the entry of a table identifier and a key field and moves its
// function text into the key field's description field; "LT" reads the
// entry of a table identifier and a key value.
#include <string>

#include "common/records.h"
#include "translate/vkt9/vkt9.h"

namespace vrx {

namespace {

const Field STORED_BLOCK_NAME = MEMBER_NAME;
// A quotation mark, the table identifier, a quotation mark (the marks
// are the run's initial value).
const Field QUOTED_CODE{QUOTE_OPEN.rec, QUOTE_OPEN.off, 4, Enc::Text};

}  // namespace

VKT9::Go VKT9::tableLookup() {
  const GenLinkage& r = lk();
  const std::string table(r.text(OPERAND_1_COPY.part(1, 2)));  // alias SAVED-OPERAND-1
  auto move = [&](std::string_view from, std::string_view to) {
    r.set(BASE_NAME_BLOCK, from);  // alias VERB-OPERAND-1
    r.set(OPERAND_2, to);          // alias VERB-OPERAND-2
    call("VKV1          ");
  };
  auto moveTableId = [&] {
    r.set(QUOTED_CODE.part(2, 2), table);
    move(r.text(QUOTED_CODE), "TBGMB-TABLE-ID");
  };
  if (r.is(STATEMENT_CODE, "LU")) {
    r.set(STORED_BLOCK_NAME, "XC400");
    call("VKX8          ");
    const std::string prefix(r.blank(FNAME_PREFIX) ? r.text(WNAME_PREFIX) : r.text(FNAME_PREFIX));
    const std::string itemName = padded(prefix, 5) + "-" + std::string(r.text(OPERAND_2_COPY.part(1, 24)));
    auto descriptionName = [&] {
      r.set(TEXT_WORK, itemName.substr(0, 30) + "-DESC");  // alias NAME-WORK
      call("VKRKX         ");
      return std::string(r.text(TEXT_WORK.part(1, 40)));
    };
    move("SPACES", descriptionName());
    moveTableId();
    move(itemName, "TBGMB-REST-OF-KEY");
    queue(1, "FKTBGMB");
    queue(2, "ISTBGMB-STATUS");
    services_.emitQueue();  // alias TRANSLATE-QUEUED-STATEMENTS
    r.set(STATEMENT_LINE, "M TBGMB-FUNC");
    const std::string description = descriptionName();
    r.set(STATEMENT_OPERAND_2, description.substr(0, 30));
    services_.closeStatement();  // alias TRANSLATE-LAST-IN-SENTENCE
  } else {
    r.set(COMMENT_LINE, "LOOK-UP TABLE ON THE INDICATED KEY.");
    const char commentStyle = r.ch(COMMENT_STYLE);  // alias COMMENT-MODE
    r.set(COMMENT_STYLE, '2');
    call("VKT1A         ");
    r.set(COMMENT_STYLE, commentStyle);
    if (!r.is(CONDITION_DEPTH, "00")) {  // alias NESTING-LEVEL
      r.move(SAVED_SENTENCE_END, SENTENCE_END);
      r.clear(SENTENCE_END);
    }
    const std::string key(r.text(OPERAND_2_COPY));  // alias SAVED-OPERAND-2
    moveTableId();
    move(key, "TBGMB-REST-OF-KEY");
    dispatchText("FKTBGMB");
  }
  closeStatementComment();
  return Go::End;
}

}  // namespace vrx
