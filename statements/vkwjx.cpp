// VKWJX: the FILE-CONTROL entry of one file: its design comment lines, the
// SELECT line and the ASSIGN, ORGANIZATION, ACCESS, key and FILE STATUS
// clauses its access kind, target dialect, operating system and the
// workstation target call for. VKWJXA copies the comment records of one
// record type of the file's design object as comment lines.
#include <string>

#include "common/design_key.h"
#include "common/records.h"
#include "common/text.h"
#include "statements/line_writer.h"

namespace vrx {

namespace {

constexpr std::size_t kKeyFieldWidth = 30;
constexpr std::size_t kWorkstationNameWidth = 88;

// JLGAD-KEY := the file object's records of one type, from the first.
void startObjectRecords(const GenLinkage& lk, std::string_view type) {
  setDesignKey(lk, JLGAD_KEY, lk.ch(ACCESS_TYPE_LETTER), std::string(lk.text(XNAME_PREFIX)) + "   ", type, 0);
  lk.set(JLGAD_START_SW, '1');
}

std::string_view markerOf(const GenLinkage& lk) { return lk.text(JLGAD_TEXT.part(33, 34)); }
std::string_view keyFieldOf(const GenLinkage& lk) { return lk.text(JLGAD_TEXT.part(1, 30)); }

// Text up to its first blank.
std::string_view toFirstBlank(std::string_view text) { return text.substr(0, text.find(' ')); }

}  // namespace

class VKWJXA final : public LineWriter {
 protected:
  void run() override {
    lk().move(RT_KEY_SAVE, JLGAD_KEY);  // GEN-CONTROL-AREA 251-264
    const char level = lk().ch(LINE_AREA_CODE);
    startObjectRecords(lk(), lk().text(COMMENT_RECORD_TYPE));
    for (;;) {
      call("VKIO    GJLGAD");
      if (!lk().blank(JLGAD_FOUND_SW)) break;
      lk().set(JLGAD_START_SW, 'N');
      // At level "0" 65 characters are written: the prefix and 60 of the text.
      lk().set(LINE_AREA_CODE, '0');
      putText(commentPrefix_ + std::string(lk().text(JLGAD_TEXT.part(1, 66))));
    }
    lk().move(JLGAD_KEY, RT_KEY_SAVE);
    // A line writer puts the caller's level back: the FD lines after a "DN"
    // block stay where they belong.
    lk().set(LINE_AREA_CODE, level);
  }

 private:
  std::string commentPrefix_ = "*DM  ";  // COMMENT-PREFIX
};

class VKWJX final : public LineWriter {
 protected:
  void run() override;

 private:
  enum class Kind { Sequential, Sort, Direct, Vs, Rs, Is, Ir, Vi, Rr, Other };
  Kind kind() const;
  bool dialectIs(std::string_view d) const { return lk().is(DIALECT_OPTION, d); }
  bool languagePer() const { return lk().is(PERIOD_OPTION, "PER"); }  // LANGUAGE-SUFFIX
  bool workstation() const { return !lk().blank(OUTPUT_MODE); }       // WORKSTATION-TARGET-SW
  bool layoutNamed() const { return !lk().blank(RECORD_AREA_NAME); }  // RECORD-LAYOUT-NAME

  void put(std::string_view templ, std::string_view slot1) { putWithOperand(templ, slot1); }
  // A template whose "%" is filled before the put (the quoted ASSIGN forms).
  void putFilled(std::string_view templ, std::string_view slot1);

  void sequentialEntry(Kind k, bool seqLike);
  void keyedEntry(Kind k);
  void primeKeyName(Kind k);
  void statusLine(bool period);
  void accessLine();
  void alternateKeys();
  void keyTail(Kind k);
  void workstationAssign(Kind k);
  void statusOfFileName() { put("FILE STATUS #####-STATUS.", currentFileName_); }

  std::string currentFileName_ = std::string(30, ' ');    // CURRENT-FILE-NAME
  std::string keyFieldName_ = std::string(kKeyFieldWidth, ' ');  // key-field-name save
  std::string directKeyPrefix_ = std::string(5, ' ');     // DIRECT-KEY-PREFIX
  std::string workstationName_;                            // path and file name
};

VKWJX::Kind VKWJX::kind() const {
  struct Word {
    std::string_view word;
    Kind kind;
  };
  static constexpr Word kWords[] = {
      {"PRINTER", Kind::Sequential}, {"SEQ", Kind::Sequential}, {"TAPE", Kind::Sequential},
      {"CARD", Kind::Sequential},    {"DSKET", Kind::Sequential}, {"REMOTE", Kind::Sequential},
      {"SORT", Kind::Sort},          {"DIRECT", Kind::Direct},  {"VS", Kind::Vs},
      {"RS", Kind::Rs},              {"IS", Kind::Is},          {"IR", Kind::Ir},
      {"VI", Kind::Vi},              {"RR", Kind::Rr}};
  for (const Word& w : kWords)
    if (lk().is(OPERAND_2, w.word)) return w.kind;
  return Kind::Other;
}

void VKWJX::putFilled(std::string_view templ, std::string_view slot1) {
  lk().set(TEMPLATE_LINE, templ);
  lk().set(OPERAND_SLOT_1, slot1.substr(0, OPERAND_SLOT_1.len));
  call("VKRK5         ");
  putLine();
}

void VKWJX::run() {
  lk().set(COMMENT_RECORD_TYPE, "DM");
  currentFileName_ = lk().text(BASE_NAME_BLOCK.part(1, 30));  // OPERAND-1
  call("VKWJXA        ");

  lk().set(LINE_AREA_CODE, '2');
  lk().set(CONTENTS_LEVEL, '3');  // XREF-CLASS
  put("SELECT %", lk().text(SELECT_NAME));
  lk().set(LINE_AREA_CODE, '3');

  if (dialectIs("MBP-COBOL.")) {
    if (lk().blank(ASSIGN_NAME)) {
      // The P7 record is the file object's, whatever key the caller left.
      startObjectRecords(lk(), "P7");
      lk().set(ATTRIBUTE_CODE, "P7");  // G9X-RECORD-TYPE
      call("VKIO    G9X   ");
      if (lk().blank(JLGAD_FOUND_SW)) lk().set(ASSIGN_NAME, lk().text(JLGAD_TEXT.part(33, 12)));
    }
    // A file without a P7 name is assigned under its own name, and the name
    // used goes with the entry: "DISK- " names no file, and a name kept for
    // the next entry would put two files on one data set.
    if (lk().blank(ASSIGN_NAME))
      lk().set(ASSIGN_NAME, trimRight(lk().text(BASE_NAME_BLOCK)).substr(0, ASSIGN_NAME.len));
    putFilled("ASSIGN TO !DISK-%!.", lk().text(ASSIGN_NAME));
    lk().clear(ASSIGN_NAME);
    lk().set(LINE_AREA_CODE, '2');
    return;
  }
  // A DOS program's files are assigned as an OS program's: a SELECT without
  // its ASSIGN clause is no entry any compiler reads.
  if (!lk().is(SYSTEM_OPTION, "OS.") && !lk().is(SYSTEM_OPTION, "DOS.")) {  // OS-OPTION
    lk().set(LINE_AREA_CODE, '2');
    return;
  }
  if (!lk().blank(ASSIGN_NAME)) {
    lk().move(BASE_NAME_BLOCK, ASSIGN_NAME);
    lk().clear(ASSIGN_NAME);
  }

  const Kind k = kind();
  switch (k) {
    case Kind::Sequential:
      sequentialEntry(k, lk().is(OPERAND_2, "SEQ") || lk().is(OPERAND_2, "PRINTER") || lk().is(OPERAND_2, "REMOTE"));
      break;
    case Kind::Sort:
      put("ASSIGN TO UT-S-%.", lk().text(BASE_NAME_BLOCK));
      break;
    case Kind::Direct:
      put("ASSIGN TO DA-W-%", lk().text(BASE_NAME_BLOCK));
      lk().set(TEMPLATE_LINE, "ACCESS IS RANDOM");
      putLine();
      primeKeyName(k);
      put("ACTUAL KEY %.", lk().text(KEY_DATA_NAME));
      break;
    default:
      keyedEntry(k);
      break;
  }
  lk().set(LINE_AREA_CODE, '2');
}

void VKWJX::sequentialEntry(Kind k, bool seqLike) {
  const bool controlFile = lk().is(BASE_NAME_BLOCK, "JLKXX");
  const std::string name(controlFile ? lk().text(DISPLAY_SET_OPTION) : lk().text(BASE_NAME_BLOCK));
  if (seqLike && workstation()) {
    lk().set(OPERAND_SLOT_1, name);
    workstationAssign(k);
    return;
  }
  if (languagePer()) {
    put("ASSIGN TO UT-S-%", name);
    statusOfFileName();
  } else {
    put("ASSIGN TO UT-S-%.", name);
  }
}

void VKWJX::keyedEntry(Kind k) {
  const std::string_view file = lk().text(BASE_NAME_BLOCK);
  const auto plain = [&](std::string_view text) { putText(text); };
  switch (k) {
    case Kind::Vs:
    case Kind::Rs:
      if (workstation()) {
        lk().set(OPERAND_SLOT_1, file);
        workstationAssign(k);
        return;
      }
      put(k == Kind::Vs ? "ASSIGN TO UT-AS-%" : "ASSIGN TO %", std::string(file));
      plain(k == Kind::Vs ? "ORGANIZATION IS SEQUENTIAL" : "ORGANIZATION IS RELATIVE");
      plain("ACCESS IS SEQUENTIAL");
      statusLine(true);
      return;
    case Kind::Is:
    case Kind::Ir:
      primeKeyName(k);
      put("ASSIGN TO DA-DISK-I-%", lk().text(BASE_NAME_BLOCK));
      plain(k == Kind::Is ? "ACCESS IS SEQUENTIAL" : "ACCESS IS RANDOM");
      put("NOMINAL KEY IS %", lk().text(KEY_DATA_NAME));
      break;
    case Kind::Vi:
    case Kind::Rr:
      if (workstation()) {
        lk().set(OPERAND_SLOT_1, file);
        workstationAssign(k);
      } else {
        primeKeyName(k);
        put("ASSIGN TO %", lk().text(BASE_NAME_BLOCK));
        plain(k == Kind::Vi ? "ORGANIZATION IS INDEXED" : "ORGANIZATION IS RELATIVE");
        statusLine(false);
        accessLine();
      }
      if (k == Kind::Vi) alternateKeys();
      break;
    default:
      break;
  }
  keyTail(k);
}

// KEY-DATA-NAME: the prefix, "-" and the first key record's field name
// ("KEY" when the file has none).
void VKWJX::primeKeyName(Kind k) {
  startObjectRecords(lk(), "R1");
  lk().clear(KEY_DATA_NAME);
  // A DIRECT file's prefix comes from its own "*" record; without one it is
  // the unit name, never the prefix of a file met before.
  directKeyPrefix_ = std::string(lk().text(GNAME_PREFIX));
  for (;;) {
    call("VKIO    GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    if (!lk().blank(JLGAD_FOUND_SW)) {
      lk().set(KEY_DATA_NAME.part(7, 24), "KEY");
      break;
    }
    if (equalsPadded(markerOf(lk()), "*")) {
      if (k == Kind::Direct) directKeyPrefix_ = lk().text(JLGAD_TEXT.part(1, 5));
      continue;
    }
    lk().set(KEY_DATA_NAME.part(7, 24), lk().text(JLGAD_TEXT.part(1, 24)));
    if (layoutNamed()) keyFieldName_ = keyFieldOf(lk());
    break;
  }
  lk().set(KEY_DATA_NAME.part(1, 5), k == Kind::Direct ? std::string_view(directKeyPrefix_) : lk().text(GNAME_PREFIX));
  lk().set(KEY_DATA_NAME.part(6, 1), '-');
}

void VKWJX::statusLine(bool period) {
  if (dialectIs("COBOL-II.")) {
    lk().set(OPERAND_SLOT_2, lk().text(JNAME_PREFIX));
    put(period ? "FILE STATUS %-STATUS ?-VSAM-STATUS." : "FILE STATUS %-STATUS ?-VSAM-STATUS",
        lk().text(JNAME_PREFIX));
    return;
  }
  put(period ? "FILE STATUS #####-STATUS." : "FILE STATUS #####-STATUS", lk().text(JNAME_PREFIX));
}

void VKWJX::accessLine() {
  const bool sequential = lk().is(keyKind(JLGAB_KEY), "B2") && lk().is(FILE_KEYS_SW, "X");  // JLGAB-KEY-TYPE
  putText(sequential ? "ACCESS IS SEQUENTIAL" : "ACCESS IS DYNAMIC");
}

void VKWJX::alternateKeys() {
  startObjectRecords(lk(), "R1");
  bool primeSkipped = false;
  bool unique = false;  // UNIQUE-KEY-SW: once set, for every later key of the file
  const std::string prefix(lk().text(JNAME_PREFIX));
  for (;;) {
    call("VKIO    GJLGAD");
    lk().set(JLGAD_START_SW, 'N');
    if (!lk().blank(JLGAD_FOUND_SW)) break;
    const std::string_view marker = markerOf(lk());
    if (equalsPadded(marker, "*")) continue;
    if (equalsPadded(marker, "*UNIQUE")) {
      unique = true;
      continue;
    }
    if (!lk().blank(FILE_KEYS_SW) && !primeSkipped) {
      primeSkipped = true;
      continue;
    }
    if (lk().blank(FILE_KEYS_SW) && isBlank(marker)) continue;

    const std::string field(keyFieldOf(lk()));
    const std::string altKeyName = prefix + "-" + (layoutNamed() ? std::string(6, ' ') + field : field);  // ALT-KEY-NAME
    putText("ALTERNATE KEY IS");
    lk().set(LINE_AREA_CODE, static_cast<char>(lk().ch(LINE_AREA_CODE) + 1));
    std::string_view word;
    if (!layoutNamed()) {
      lk().set(RECORD_PREFIX, prefix);
      lk().set(RECORD_NAME, lk().is(W_QUALIFY_OFF_SW, "X") ? field : altKeyName.substr(0, 30));
      word = "R@@@@C";
    } else {
      if (!lk().blank(RECORD_QUALIFIER)) {
        lk().set(RECORD_NAME, field);
        lk().move(SECOND_NAME, RECORD_QUALIFIER);
      } else {
        lk().set(RECORD_NAME, altKeyName.substr(0, 30));
        lk().set(SECOND_NAME, prefix);
      }
      word = "R@@@@D";
    }
    putText(word);
    if (!unique) putText("WITH DUPLICATES");
    lk().set(LINE_AREA_CODE, static_cast<char>(lk().ch(LINE_AREA_CODE) - 1));
  }
}

void VKWJX::keyTail(Kind k) {
  const std::string prefix(lk().text(JNAME_PREFIX));
  if (lk().is(W_QUALIFY_OFF_SW, "X") && !layoutNamed()) {  // NAME-MODE-SW
    lk().set(RECORD_PREFIX, prefix);
    lk().set(RECORD_NAME, lk().text(KEY_DATA_NAME.part(7, 24)));
    lk().set(KEY_DATA_NAME, "R@@@@@");
  }
  if (k == Kind::Rr) {
    put("RELATIVE KEY IS %-COUNT.", "JNAME");
  } else {
    std::string slot;
    if (lk().is(KEY_DATA_NAME, "R@@@@@")) {
      lk().set(RECORD_PREFIX, prefix);
      slot = "R@@@@@";
    } else if (!layoutNamed()) {
      lk().set(KEY_DATA_NAME.part(1, 5), prefix);
      lk().move(RECORD_NAME, KEY_DATA_NAME);
      lk().set(RECORD_PREFIX, prefix);
      slot = "R@@@@C";
    } else {
      lk().set(RECORD_NAME, keyFieldName_);
      if (!lk().blank(RECORD_QUALIFIER))
        lk().move(SECOND_NAME, RECORD_QUALIFIER);
      else
        lk().set(SECOND_NAME, prefix);
      slot = "R@@@@D";
    }
    if (slot != "R@@@@@") lk().set(KEY_DATA_NAME, slot);
    put("RECORD KEY IS %.", slot);
  }
  lk().set(KEY_DATA_NAME.part(6, 1), '-');
}

// ASSIGN TO the file in the workstation's file folder; slot 1 holds the
// name the entry would assign otherwise.
void VKWJX::workstationAssign(Kind k) {
  const std::string file(toFirstBlank(lk().text(BASE_NAME_BLOCK)));
  std::string joined = file;
  const bool shortName = lk().ch(BASE_NAME_BLOCK.part(6, 1)) == ' ';
  bool join = lk().is(BASE_NAME_BLOCK, "JLKXX");
  if (!join && shortName && file.size() >= 3) {
    char& third = joined[2];
    if (third == 'G' || third == 'J' || third == 'K') {
      if (third == 'J') third = 'G';
      if (third == 'K') third = 'H';
      join = true;
    }
  }
  if (join) {
    workstationName_ = padded(std::string(toFirstBlank(lk().text(SOURCE_DIRECTORY))) + joined, kWorkstationNameWidth);
    lk().set(OPERAND_SLOT_1, std::string_view(workstationName_).substr(0, OPERAND_SLOT_1.len));
  }
  const bool seqLike = k == Kind::Sequential;
  lk().set(TEMPLATE_LINE, seqLike && !languagePer() ? "ASSIGN TO !%.DAT!." : "ASSIGN TO !%.DAT!");
  call("VKRK5         ");
  putLine();
  if (seqLike) {
    if (languagePer()) statusOfFileName();
    return;
  }
  switch (k) {
    case Kind::Vs:
      putText("ORGANIZATION IS SEQUENTIAL");
      putText("ACCESS IS SEQUENTIAL");
      statusLine(true);
      break;
    case Kind::Rs:
      putText("ORGANIZATION IS RELATIVE");
      putText("ACCESS IS SEQUENTIAL");
      statusLine(true);
      break;
    default:  // VI, RR: the alternate keys and the key tail follow
      primeKeyName(k);
      putText(k == Kind::Vi ? "ORGANIZATION IS INDEXED" : "ORGANIZATION IS RELATIVE");
      statusLine(false);
      accessLine();
      break;
  }
}

VRX_PROGRAM(VKWJXA, VKWJXA);
VRX_PROGRAM(VKWJX, VKWJX);

}  // namespace vrx
