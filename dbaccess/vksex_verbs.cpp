// VKSEX's verb words of an access: the short verb line that names the
// access in words, the DL/I function code and its command words, the
// segment name from the design and the DL/I key work moves; and the IDMS
// verb line (OBTAIN, FIND, ERASE, MODIFY, STORE ...) with its record name.
#include <string>

#include "dbaccess/vksex.h"

namespace vrx {

namespace {
constexpr int kGroupRecordLimit = 10000;

struct Row {
  std::string_view code, option, verb;
  bool longLine = false;
};

// IDMS verbs by access code and option ("*": any other option).
constexpr Row kObtain[] = {
    {"FK", "DUP", "OBTAIN DUPLICATE"},
    {"FK", "CURR", "OBTAIN CURRENT"},
    {"FK", "GET", "GET"},
    {"FK", "SEQ", "OBTAIN SEQUENCE"},
    {"FK", "DBKEY", "OBTAIN"},
    {"FK", "FINDCURR", "FIND CURRENT"},
    {"FK", "EMPTY", "IF"},
    {"FK", "NOTEMPTY", "IF"},
    {"FK", "MEM", "IF"},
    {"FK", "NOTMEM", "IF NOT"},
    {"FK", "*", "OBTAIN CALC"},
    {"LK", "DUP", "OBTAIN KEEP DUPLICATE", true},
    {"LK", "CURR", "OBTAIN KEEP CURRENT"},
    {"LK", "FINDCURR", "FIND KEEP CURRENT"},
    {"LK", "SEQ", "OBTAIN KEEP SEQUENCE"},
    {"LK", "DBKEY", "OBTAIN KEEP"},
    {"LK", "EXCLUSIV", "OBTAIN KEEP EXCLUSIVE CALC"},
    {"LK", "*", "OBTAIN KEEP CALC"},
    {"FX", "*", "OBTAIN"},
    {"LX", "EXCLUSIV", "OBTAIN KEEP EXCLUSIVE"},
    {"LX", "*", "OBTAIN  KEEP"},
    {"FF", "*", "OBTAIN FIRST"},
    {"LF", "EXCLUSIV", "OBTAIN KEEP FIRST EXCLUSIVE"},
    {"LF", "*", "OBTAIN KEEP FIRST"},
    {"FL", "*", "OBTAIN LAST"},
    {"LL", "EXCLUSIV", "OBTAIN KEEP LAST EXCLUSIVE"},
    {"LL", "*", "OBTAIN KEEP LAST"},
    {"FN", "*", "OBTAIN NEXT"},
    {"GX", "*", "OBTAIN NEXT"},
    {"FM", "*", "OBTAIN DUPLICATE"},
    {"LM", "*", "OBTAIN KEEP DUPLICATE", true},
    {"LN", "EXCLUSIV", "OBTAIN KEEP NEXT EXCLUSIVE"},
    {"LN", "*", "OBTAIN KEEP NEXT"},
    {"FP", "*", "OBTAIN PRIOR"},
    {"LP", "EXCLUSIV", "OBTAIN KEEP PRIOR EXCLUSIVE"},
    {"LP", "*", "OBTAIN KEEP PRIOR"},
};
constexpr Row kFind[] = {
    {"FK", "*", "FIND CALC"},        {"LK", "*", "FIND KEEP CALC"}, {"FF", "*", "FIND FIRST"},
    {"LF", "*", "FIND KEEP FIRST"},  {"FL", "*", "FIND LAST"},      {"LL", "*", "FIND KEEP LAST"},
    {"FM", "*", "FIND DUPLICATE"},   {"LM", "*", "FIND KEEP DUPLICATE", true},
    {"FX", "*", "FIND"},             {"LX", "*", "FIND  KEEP"},     {"FN", "*", "FIND NEXT"},
    {"GX", "*", "FIND NEXT"},        {"LN", "*", "FIND KEEP NEXT"}, {"FP", "*", "FIND PRIOR"},
    {"LP", "*", "FIND KEEP PRIOR"},
};

struct Function {
  std::string_view codes[4];
  std::string_view function, words;
};
constexpr Function kFunctions[] = {
    {{"FK", "FG", "FF", "FL"}, "GU", "GET UNIQUE"},   {{"FN", "FM"}, "GN", "GET NEXT"},
    {{"FC", "FS"}, "GNP", "GET NEXT IN PARENT"},      {{"LK", "LG", "LF", "LL"}, "GHU", "GET UNIQUE"},
    {{"LN", "LM"}, "GHN", "GET NEXT"},                {{"LC", "LS"}, "GHNP", "GET NEXT IN PARENT"},
    {{"AK"}, "ISRT", "INSERT"},                       {{"AI"}, "ISRT", "LOAD"},
    {{"SK"}, "REPL", "REPLACE"},                      {{"DK"}, "DLET", "DELETE"},
    {{"PO"}, "POS", "FIND POSITION"},                 {{"FD"}, "FLD", "FIND FIELD"},
};

constexpr std::string_view kAtCodes[] = {"AK", "SK", "DK", "FK", "LK", "FN", "LN", "FF", "LF", "FL",
                                         "LL", "FP", "LP", "FG", "LG", "FR", "FC", "LC", "FH", "LH",
                                         "FS", "LS", "FM", "LM", "GT", "PT", "GM", "PM", "PO", "FD"};

// The DL/I call function of an access code; null for a code that has none.
const Function* dliFunction(std::string_view code) {
  for (const Function& f : kFunctions)
    for (std::string_view c : f.codes)
      if (!c.empty() && c == code) return &f;
  return nullptr;
}

bool oneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
  for (std::string_view c : codes)
    if (c == code) return true;
  return false;
}
}  // namespace

void VKSEX::verbWords() {
  lk().set(DLI_FUNCTION_LINE.part(1, 5), lk().text(WNAME_PREFIX));
  lk().set(DLI_FUNCTION_LINE.part(6, 1), '-');
  const std::string code(lk().text(NUMBER_WORK_2));  // ACCESS-VERB-CODE
  const Field line = ENTRY_CLAUSE_WORK;              // SHORT-VERB-LINE

  std::string_view verb;
  if (code[0] == 'L')
    verb = "LOCK";
  else if (code == "FR")
    verb = "FREE";
  else if (code == "FC")
    verb = "FIND CH";
  else if (code == "FS")
    verb = "FIND SI";
  else if (code == "FM")
    verb = "FIND MO";
  else if (code[0] == 'F')
    verb = "FIND";
  else if (code[0] == 'C' || code[0] == 'A')
    verb = "CREATE";
  else if (code[0] == 'S')
    verb = "STORE";
  else if (code[0] == 'D')
    verb = "DELETE";
  else if (code[0] == 'I')
    verb = "INSERT";
  else if (code[0] == 'R')
    verb = "REMOVE";
  lk().set(line.part(1, 7), verb);

  std::string_view qualifier;
  switch (code[1]) {
    case 'N': qualifier = "NEXT"; break;
    case 'G': qualifier = "GENERI"; break;
    case 'L': qualifier = "LAST"; break;
    case 'P': qualifier = "PRIOR"; break;
    case 'F': qualifier = "FIRST"; break;
    default:
      if (code == "PO") qualifier = "FIND P";
      if (code == "FD") qualifier = "FIND F";
  }
  lk().set(line.part(8, 6), qualifier);

  if (dliPath()) {
    if (const Function* f = dliFunction(code)) {
      lk().set(DLI_FUNCTION_LINE.part(7, 10), f->function);
      lk().set(HLPI_FUNCTION_LINE, f->words);
    }
  }
  for (std::string_view c : kAtCodes)
    if (c == code) lk().set(line.part(34, 5), "AT");
  lk().set(line.part(14, 20),
           oneOf(code, {"AK", "SK", "FR"}) ? lk().text(RECORD_NAME_WORK) : lk().text(XP_OWNER_NAME));
}

bool VKSEX::dliWorkMoves() {
  const std::string code(lk().text(NUMBER_WORK_2));
  const std::string_view key = lk().text(OPERAND_2_SAVE);  // KEY-OPTION (21)
  // The segment name of the key's "R1" record.
  objectKey("R1");
  lk().set(JLGAD_START_SW, '1');
  for (int n = 0; readNext() && withinBound(n, kGroupRecordLimit, "RECORDS READ", JLGAD_RECORD_KEY); ++n) {
    const std::string_view text = lk().text(JLGAD_TEXT);
    if (text[32] != '*' || text.substr(0, 21) != key || !isBlank(text.substr(21, 11))) continue;
    if (isBlank(text.substr(34, 30))) continue;
    lk().set(ENTRY_CLAUSE_WORK.part(14, 20),
             oneOf(code, {"AK", "SK", "FR"}) ? lk().text(RECORD_NAME_WORK) : text.substr(34, 20));
    break;
  }

  const std::string k(trimRight(key));
  if (isDataBaseType("DL1.") && !k.empty() && k != "NOKEY" && k != "NOSSA") {
    if (oneOf(code, {"AK", "FS", "LS", "FM", "LM"})) {
      setPending(1, "M ", "JNAME-BBQ-" + k, "  ", "JNAME-WORK2");
      setPending(2, "MS", "JNAME-BBQ-" + k, "", "");
      flushPending();
    } else if (code == "FG" || code == "LG") {
      setPending(1, "M ", "JNAME-ROO-" + k, "  ", "JNAME-WORK2");
      setPending(2, "M ", "!GE!", "  ", "JNAME-ROO-" + k);
      flushPending();
    } else if (oneOf(code, {"FF", "LF", "FL", "LL"})) {
      setPending(1, "M ", "JNAME-CCF-" + k, "  ", "DMSXX-WORK5");
      setPending(2, "EX", "JNAME-CCF-" + k, "  ",
                 code[1] == 'F' ? "REPLACING FIRST !-! BY !F!" : "REPLACING FIRST !-! BY !L!");
      flushPending();
    }
  }
  // A free of a DL/I data base writes no call.
  if (dliPath() && code == "FR") return false;
  // A code no DL/I function stands for (FIND PRIOR, UNLOAD TABLE, a VERIFY
  // ...) would call with the function the entry before it left: a forced
  // error. The end of a transaction (ET) is one too: a DL/I data base's
  // changes are committed by the checkpoint statements (1C), and a design
  // that ends a transaction on it would otherwise lose the statement
  // without a word.
  if (dliPath() && dliFunction(code) == nullptr) {
    noStatementFor("DL/I CALL");
    return false;
  }
  return true;
}

bool VKSEX::idmsVerb() {
  lk().set(DLI_FUNCTION_LINE.part(1, 5), lk().text(WNAME_PREFIX));
  lk().clear(LONG_VERB_LINE);  // IDMS-VERB-LINE
  const std::string code(lk().text(NUMBER_WORK_2));
  const std::string option(lk().text(entryField(access_entry::kClauseOption)));
  const auto optionIs = [&](std::string_view o) { return equalsPadded(option, o); };

  std::string_view verb;
  bool longLine = false;
  const auto pick = [&](const auto& rows) {
    for (const Row& r : rows) {
      if (r.code != code) continue;
      if (r.option != "*" && !optionIs(r.option)) continue;
      verb = r.verb;
      longLine = r.longLine;
      return true;
    }
    return false;
  };
  bool found;
  if (lk().ch(POINTER_SW) == 'Y') {
    lk().set(POINTER_SW, ' ');
    found = pick(kFind);
  } else if (code == "FK" && lk().ch(LOGICAL_RECORD_SW) == 'L') {
    verb = "OBTAIN";
    found = true;
  } else {
    found = pick(kObtain);
  }
  if (!found) {
    if (code == "DK")
      verb = "ERASE";
    else if (code == "SK")
      verb = "MODIFY";
    else if (code == "AK")
      verb = "STORE";
    else if (code == "FH")
      verb = optionIs("POINTER") ? "FIND OWNER" : "OBTAIN OWNER";
    else if (code == "LH")
      verb = optionIs("POINTER") ? "FIND KEEP OWNER" : "OBTAIN KEEP OWNER";
  }
  // A code no IDMS verb stands for (UNLOAD TABLE, SORT, a VERIFY code ...)
  // would leave the record's name alone on the verb line.
  if (verb.empty()) {
    noStatementFor("IDMS VERB");
    return false;
  }
  lk().set(LONG_VERB_LINE.part(1, static_cast<uint32_t>(verb.size())), verb);
  if (longLine) longVerbLineSw_ = 'Y';

  const std::string name(lk().text(entryField(access_entry::kObjectName)));
  const std::string area = padded(lk().text(entryField(access_entry::kAreaWord)), 20);
  const bool noName = code == "FH" || code == "LH" ||
                      ((code == "FK" || code == "LK") && (optionIs("CURR") || optionIs("FINDCURR")) &&
                       !isBlank(name) && name != area);
  if (!noName) {
    if (optionIs("EXCLUSIV") || longVerbLineSw_ == 'Y') {
      lk().set(LONG_VERB_LINE.part(30, 20), lk().text(RECORD_NAME_WORK));
      longVerbLineSw_ = 'Y';
    } else {
      lk().set(LONG_VERB_LINE.part(21, 20), lk().text(RECORD_NAME_WORK));
    }
  }
  if (longVerbLineSw_ != 'Y') lk().set(ENTRY_CLAUSE_WORK, lk().text(LONG_VERB_LINE).substr(0, 38));
  return true;
}

}  // namespace vrx
