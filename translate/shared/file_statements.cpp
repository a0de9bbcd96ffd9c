#include "translate/shared/file_statements.h"

#include <string>
#include <vector>

#include "common/design_key.h"
#include "common/records.h"
#include "translate/shared/statement_lines.h"

namespace vrx::shared {

namespace {

const Field NAME_QUALIFIER = STATEMENT_TARGET;
const Field COMMENT_KIND = COMMENT_STYLE;
constexpr int kStatusEntries = 10;

bool oneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words)
    if (word == w) return true;
  return false;
}

// A list of two-character codes separated by "/" (characters 3, 6 ... 27
// each "/" or blank) moves as one literal.
bool twoCharacterCodes(std::string_view list) {
  for (std::size_t i = 2; i < 27; i += 3)
    if (list[i] != '/' && list[i] != ' ') return false;
  return true;
}

// The entries of the list: operand 1, going on in operand 2 only after a
// "/" at its end. An entry longer than its width is cut, and the character
// after it dropped.
std::vector<std::string> statusEntries(std::string_view first, std::string_view second, std::size_t width) {
  std::vector<std::string> entries(1);
  std::string text(first);
  bool inSecond = false;
  for (std::size_t i = 0; entries.size() <= kStatusEntries;) {
    if (i >= text.size()) {
      if (inSecond || text.back() != '/') break;
      text = second;
      inSecond = true;
      i = 0;
      continue;
    }
    const char c = text[i];
    if (c == ' ') break;
    if (c == '/') {
      entries.emplace_back();
      ++i;
      continue;
    }
    if (entries.back().size() == width) {
      entries.emplace_back();
      ++i;  // the character after a full entry is dropped
      continue;
    }
    entries.back() += c;
    ++i;
  }
  while (!entries.empty() && entries.back().empty()) entries.pop_back();
  if (entries.size() > kStatusEntries) entries.resize(kStatusEntries);
  return entries;
}

std::string fourDigits(int n) {
  char d[8];
  std::snprintf(d, sizeof d, "%04d", n % 10000);
  return d;
}

}  // namespace

void acceptStatus(StatementHost& host) {
  const GenLinkage& r = host.records();
  const std::string first(r.text(STATEMENT_OPERAND_1));
  if (r.is(DATABASE_OPTION, "IDMS.") || isBlank(first) || twoCharacterCodes(first)) {
    std::string source = "SPACES";
    if (!isBlank(first)) {
      r.set(TEXT_WORK, trimRight(first));
      r.set(ENCLOSE_PAIR, "''");
      host.callByName("VKRK4         ");
      source = trimRight(r.text(TEXT_WORK));
    }
    moveLine(host, source, "DMSXX-ACCEPT-STATUSES");
    return;
  }
  acceptStatusList(host);
}

void acceptStatusList(StatementHost& host) {
  const GenLinkage& r = host.records();
  const std::string first(r.text(STATEMENT_OPERAND_1));
  const std::size_t width = r.is(DATABASE_OPTION, "ORACLE.") || r.is(DATABASE_OPTION, "SYBASE.") ? 5 : 4;
  int db2 = 0, other = 0;
  for (const std::string& entry :
       statusEntries(first, r.text(STATEMENT_LINE).substr(32, 32), width)) {
    // A doubled slash holds no code: its MOVE would have no source.
    if (entry.empty()) continue;
    const bool signedCode = entry[0] == '+' || entry[0] == '-';
    const bool number = entry.find_first_not_of("+-0123456789") == std::string::npos;
    // A code that is no number is a literal, never a data name.
    const std::string source = number ? entry : "'" + entry + "'";
    const std::string target = signedCode ? "DMSXX-DB2-ACCEPT-STATUS (" + fourDigits(++db2) + ")"
                                          : "DMSXX-ACCEPT-STATUS (" + fourDigits(++other) + ")";
    moveLine(host, source, target);
  }
}

// The access kind and the list (A2 read, B2 written, C2 both) of a file of
// the program, from its file lists; a file listed without a kind anywhere
// counts as sequential. Nothing when the program lists no such file. The
// design key is put back on the statement's own line.
FileUse fileUse(StatementHost& host, std::string_view name) {
  const GenLinkage& r = host.records();
  const std::string current(r.text(JLGAD_RECORD_KEY));
  std::string kind, role;
  for (std::string_view type : {"A2", "B2", "C2"}) {
    setDesignKey(r, JLGAD_KEY, 'M', r.text(GEN_PROGRAM_NAME), type, 0);
    r.set(JLGAD_START_SW, '1');
    for (int n = 0; kind.empty() && n < 10000; ++n) {
      host.callByName("VKIO    GJLGAD");
      r.set(JLGAD_START_SW, 'N');
      if (!r.blank(JLGAD_FOUND_SW)) break;
      const std::string_view text = r.text(JLGAD_TEXT);
      const std::string_view firstName = trimRight(text.substr(0, 8)), secondName = trimRight(text.substr(8, 8));
      if ((secondName.empty() || secondName != name) && (firstName.empty() || firstName != name)) continue;
      role = type;
      kind = trimRight(text.substr(16, 6));
      if (kind.empty()) {
        setDesignKey(r, JLGAD_KEY, 'K', firstName, "P1", 0);
        r.set(JLGAD_START_SW, '1');
        host.callByName("VKIO    GJLGAD");
        if (r.blank(JLGAD_FOUND_SW)) kind = trimRight(r.text(JLGAD_TEXT).substr(0, 6));
        // A file listed without a kind anywhere counts as sequential (so
        // the close does not leave it open without a word).
        if (kind.empty()) kind = "SEQ";
      }
    }
    if (!kind.empty()) break;
  }
  // JLJAD back on the statement's own line.
  r.set(JLGAD_KEY, current);
  r.set(JLGAD_START_SW, '1');
  host.callByName("VKIO    GJLGAD");
  r.set(JLGAD_START_SW, 'N');
  return {kind, role};
}

void recordStatement(StatementHost& host, bool write) {
  const GenLinkage& r = host.records();
  const std::string name(trimRight(r.text(STATEMENT_OPERAND_1)));
  const FileUse use = fileUse(host, name);
  const std::string kind(r.text(ACCESS_KIND)), g(r.text(GNAME_PREFIX)), j(r.text(JNAME_PREFIX));
  if (!use.kind.empty()) {
    r.set(GNAME_PREFIX, name.substr(0, std::min<std::size_t>(5, name.size())));
    r.set(JNAME_PREFIX, jUnit(name));
    if (write) r.set(ACCESS_KIND, use.kind);
  }
  host.callByName(write ? "VKWDX         " : "VKWCX         ");
  r.set(ACCESS_KIND, kind);
  r.set(GNAME_PREFIX, g);
  r.set(JNAME_PREFIX, j);
}

void closeFile(StatementHost& host) {
  const GenLinkage& r = host.records();
  const std::string name(trimRight(r.text(STATEMENT_OPERAND_1)));
  r.set(COMMENT_LINE.part(1, 62), "CLOSE FOR FILE - " + name.substr(0, 45));
  r.set(COMMENT_KIND, '2');
  r.setNum(HELD_COMMENT_COUNT, 1);
  host.callByName("VKT1A         ");
  r.setNum(HELD_COMMENT_COUNT, 0);
  const std::string prefix(trimRight(jUnit(name)));
  const auto [kind, role] = fileUse(host, name);
  if (kind.empty() ||
      oneOf(kind, {"SORT", "RECORD", "TABLE", "CICS", "LINK", "IMS", "TP", "TPS", "QUEUE", "TR", "RECA", "LINKA",
                   "ISPF", "LINKT", "LINK01", "LINE", "SCRTCH", "STORE"}))
    return;

  const bool keyed = oneOf(kind, {"VI", "VS", "RR", "RS", "IR", "IS", "GI", "GS"});
  const bool written = role == "B2";
  const bool guarded = !written || oneOf(kind, {"VS", "VI", "RS", "RR", "GI", "GS", "SEQ", "TAPE", "DIRECT", "CARD",
                                                "SEQSC", "SEQNC"});
  const char sentenceEnd = r.ch(SENTENCE_END);
  auto translate = [&](std::string_view line) {
    r.set(STATEMENT_LINE, line);
    host.translateStatement();
  };
  r.clear(SENTENCE_END);
  if (guarded) translate(padded("IF" + prefix + "-OPEN-SW", 32) + "= !1!");
  translate(padded("M !C!", 32) + prefix + "-OP-CODE");
  r.set(NAME_QUALIFIER, keyed ? name : prefix);
  const std::string perform = keyed ? "DOG-ACC" : written ? "DOG-WRITE" : "DOG-READ";
  std::string last = perform;
  // Under COBOL II the IF the close opened ends with END-IF; the END-IF is
  // written only when the IF was.
  if (r.is(DIALECT_OPTION, "COBOL-II.") && guarded) {
    r.clear(SENTENCE_END);
    translate(perform);
    last = "E-";
  }
  // The close's own IF is the only one open: its sentence ends here.
  if (r.is(CONDITION_DEPTH, "01")) {
    r.set(SENTENCE_END, '.');
    translate(last);
    r.set(CONDITION_DEPTH, "00");
    return;
  }
  r.set(SENTENCE_END, sentenceEnd);
  translate(last);
}

}  // namespace vrx::shared
