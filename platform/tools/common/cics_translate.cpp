#include "platform/tools/common/cics_translate.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "common/text.h"
#include "platform/tools/common/cics_copy.h"

namespace vrx::cics {

namespace {

constexpr std::size_t kWidth = 80;
constexpr std::size_t kTextBegin = 7;  // column 8
constexpr std::size_t kTextEnd = 72;   // after column 72

bool isComment(const std::string& line) {
  const char indicator = line[6];
  return indicator == '*' || indicator == '/' || indicator == 'D' || indicator == 'd';
}

// The word equals `keyword` (upper case) in any case.
bool sameWord(std::string_view word, std::string_view keyword) {
  if (word.size() != keyword.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = word[i] >= 'a' && word[i] <= 'z' ? static_cast<char>(word[i] - 'a' + 'A') : word[i];
    if (c != keyword[i]) return false;
  }
  return true;
}

// One word, literal or separator period of the program text: where it
// stands (kept small: a long program has hundreds of thousands).
struct Token {
  enum Kind : std::uint8_t { Word, Literal, Period };
  std::uint32_t line;
  std::uint8_t begin, end;  // the columns [begin, end) of the line
  Kind kind;
};

// A character that ends a word: a separator or the start of a literal.
bool ends(char c) {
  switch (c) {
    case ' ': case ',': case ';': case '(': case ')': case '\'': case '"':
      return true;
    default:
      return false;
  }
}

Token token(std::size_t line, std::size_t begin, std::size_t end, Token::Kind kind) {
  return {static_cast<std::uint32_t>(line), static_cast<std::uint8_t>(begin), static_cast<std::uint8_t>(end), kind};
}

// The program text's tokens. A literal open at column 72 goes on after the
// first quote of a continuation line ("-" in column 7).
std::vector<Token> tokenize(const std::vector<std::string>& lines) {
  std::vector<Token> tokens;
  char quote = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (isComment(line)) continue;
    std::size_t pos = kTextBegin;
    if (quote && line[6] == '-') {
      const std::size_t resume = line.find(quote, kTextBegin);
      pos = resume == std::string::npos || resume >= kTextEnd ? kTextEnd : resume + 1;
    } else {
      quote = 0;
    }
    std::size_t literalBegin = pos;
    while (pos < kTextEnd) {
      const char c = line[pos];
      if (quote) {
        if (c != quote) {
          ++pos;
          continue;
        }
        if (pos + 1 < kTextEnd && line[pos + 1] == quote) {
          pos += 2;
          continue;
        }
        quote = 0;
        ++pos;
        tokens.push_back(token(i, literalBegin, pos, Token::Literal));
        continue;
      }
      if (c == ' ' || c == ',' || c == ';' || c == '(' || c == ')') {
        ++pos;
        continue;
      }
      if (c == '*' && pos + 1 < kTextEnd && line[pos + 1] == '>') break;  // a comment to the end of the line
      if (c == '\'' || c == '"') {
        quote = c;
        literalBegin = pos++;
        continue;
      }
      const auto separatorPeriod = [&](std::size_t at) {
        return line[at] == '.' && (at + 1 == kTextEnd || line[at + 1] == ' ');
      };
      if (separatorPeriod(pos)) {
        tokens.push_back(token(i, pos, pos + 1, Token::Period));
        ++pos;
        continue;
      }
      const std::size_t begin = pos;
      while (pos < kTextEnd && !ends(line[pos]) && !separatorPeriod(pos)) ++pos;
      tokens.push_back(token(i, begin, pos, Token::Word));
    }
    if (quote) tokens.push_back(token(i, literalBegin, kTextEnd, Token::Literal));
  }
  return tokens;
}

// What the translation needs to know of one program.
struct Program {
  std::optional<std::size_t> dataDivision;         // line of the header
  std::optional<std::size_t> linkageEnd;           // line that ends the LINKAGE SECTION header
  std::optional<std::size_t> sectionAfterLinkage;  // first COMMUNICATION, REPORT or SCREEN header
  bool anySection = false;
  bool commarea = false, block = false;  // 01 DFHCOMMAREA, 01 DFHEIBLK declared
  std::optional<std::size_t> procedure;  // line of the PROCEDURE DIVISION header
  std::optional<std::size_t> using_;     // token index of its USING
  std::optional<std::size_t> headerEnd;  // token index of its period
  bool namesBlock = false;               // DFHEIBLK in its USING phrase
  bool inProcedure = false;
};

struct Statement {
  std::size_t first, begin;  // line and column of EXEC
  std::size_t last, end;     // line and column after END-EXEC (and its period)
  bool period;
};

std::string sourceLine(std::size_t column, std::string_view text) {
  return padded(std::string(column - 1, ' ') + std::string(text), kWidth);
}

// The line with its program text outside [from, to) blanked.
std::string keepText(std::string line, std::size_t from, std::size_t to) {
  for (std::size_t i = kTextBegin; i < kTextEnd; ++i)
    if (i < from || i >= to) line[i] = ' ';
  return line;
}

bool blankText(const std::string& line, std::size_t from, std::size_t to) {
  return isBlank(std::string_view(line).substr(from, to > from ? to - from : 0));
}

class Translator {
 public:
  Translator(std::vector<std::string> source, bool markers) : markers_(markers), lines_(std::move(source)) {
    for (auto& l : lines_) l.resize(kWidth, ' ');
  }

  Translation run() {
    tokens_ = tokenize(lines_);
    parse();
    for (const auto& p : programs_) shapeProgram(p);
    for (const auto& s : statements_) translateStatement(s);
    Translation out;
    out.errors = errors_;
    out.lines.reserve(lines_.size() + 64);
    const auto put = [&](std::map<std::size_t, Lines>& edits, std::size_t i) {
      if (const auto it = edits.find(i); it != edits.end())
        for (auto& l : it->second) out.lines.push_back(std::move(l));
    };
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      put(before_, i);
      if (replaced_.contains(i))
        put(replaced_, i);
      else
        out.lines.push_back({std::move(lines_[i]), TranslatedLine::Kind::Kept});  // no token is read any more
      put(after_, i);
    }
    return out;
  }

 private:
  using Lines = std::vector<TranslatedLine>;

  std::string_view text(const Token& t) const {
    return t.kind == Token::Word ? std::string_view(lines_[t.line]).substr(t.begin, t.end - t.begin) : "";
  }
  bool word(std::size_t t, std::string_view w) const { return t < tokens_.size() && sameWord(text(tokens_[t]), w); }
  bool period(std::size_t t) const { return t < tokens_.size() && tokens_[t].kind == Token::Period; }
  std::size_t nextPeriod(std::size_t t) const {
    while (t < tokens_.size() && tokens_[t].kind != Token::Period) ++t;
    return t;
  }
  std::string lineNumber(std::size_t line) const { return "line " + std::to_string(line + 1); }

  void parse() {
    std::vector<std::size_t> open;  // the programs being read, nested ones last
    for (std::size_t t = 0; t < tokens_.size(); ++t) {
      if ((word(t, "IDENTIFICATION") || word(t, "ID")) && word(t + 1, "DIVISION") && period(t + 2)) {
        // A program ends at END PROGRAM; one that has no procedure division
        // yet contains none.
        if (!open.empty() && !programs_[open.back()].inProcedure) open.pop_back();
        programs_.emplace_back();
        open.push_back(programs_.size() - 1);
        t += 2;
        continue;
      }
      if (word(t, "END") && word(t + 1, "PROGRAM")) {
        if (!open.empty()) open.pop_back();
        t = nextPeriod(t);
        continue;
      }
      if (open.empty()) continue;
      Program& p = programs_[open.back()];
      if (p.inProcedure)
        t = procedureToken(t);
      else
        t = dataToken(p, t);
    }
  }

  std::size_t dataToken(Program& p, std::size_t t) {
    const Token& tok = tokens_[t];
    if (word(t, "DATA") && word(t + 1, "DIVISION") && period(t + 2)) {
      p.dataDivision = tok.line;
      return t + 2;
    }
    if (word(t + 1, "SECTION") && period(t + 2)) {
      static constexpr std::string_view kBefore[] = {"FILE", "WORKING-STORAGE", "LOCAL-STORAGE"};
      static constexpr std::string_view kAfter[] = {"COMMUNICATION", "REPORT", "SCREEN"};
      const auto named = [&](std::string_view n) { return sameWord(text(tok), n); };
      const bool linkage = named("LINKAGE");
      const bool before = std::any_of(std::begin(kBefore), std::end(kBefore), named);
      const bool after = std::any_of(std::begin(kAfter), std::end(kAfter), named);
      if (linkage && !p.linkageEnd) p.linkageEnd = tokens_[t + 2].line;
      if (after && !p.sectionAfterLinkage) p.sectionAfterLinkage = tok.line;
      p.anySection = p.anySection || linkage || before || after;
      return t + 2;
    }
    if ((text(tok) == "01" || text(tok) == "1") && t + 1 < tokens_.size()) {
      if (word(t + 1, "DFHCOMMAREA")) p.commarea = true;
      if (word(t + 1, "DFHEIBLK")) p.block = true;
      return t;
    }
    if (word(t, "COPY") && (word(t + 1, "DFHAID") || word(t + 1, "DFHBMSCA")) && period(t + 2)) {
      copyMember(t);
      return t + 2;
    }
    if (word(t, "PROCEDURE") && word(t + 1, "DIVISION")) {
      p.procedure = tok.line;
      p.inProcedure = true;
      const std::size_t end = nextPeriod(t);
      if (end < tokens_.size()) p.headerEnd = end;
      for (std::size_t u = t + 2; u < end; ++u) {
        if (word(u, "USING") && !p.using_) p.using_ = u;
        if (word(u, "DFHEIBLK")) p.namesBlock = true;
      }
      return end;
    }
    return t;
  }

  std::size_t procedureToken(std::size_t t) {
    if (!word(t, "EXEC") || !word(t + 1, "CICS")) return t;
    std::size_t e = t + 2;
    while (e < tokens_.size() && !word(e, "END-EXEC") && !word(e, "EXEC")) ++e;
    if (!word(e, "END-EXEC")) {
      errors_.push_back(lineNumber(tokens_[t].line) + ": EXEC CICS without END-EXEC; left as it was");
      return e - 1;
    }
    Statement s{tokens_[t].line, tokens_[t].begin, tokens_[e].line, tokens_[e].end, false};
    if (period(e + 1) && tokens_[e + 1].line == s.last) {
      s.period = true;
      s.end = tokens_[++e].end;
    }
    statements_.push_back(s);
    return e;
  }

  // A COPY line of a CICS member that stands alone on its line becomes a
  // comment followed by the member.
  void copyMember(std::size_t t) {
    const std::size_t line = tokens_[t].line;
    const bool alone = (t == 0 || tokens_[t - 1].line != line) &&
                       (t + 3 >= tokens_.size() || tokens_[t + 3].line != line);
    if (!alone || tokens_[t + 2].line != line || replaced_.contains(line)) return;
    const auto member = cics::member(upper(text(tokens_[t + 1])));
    if (member.empty()) return;  // left for the compiler's copy path
    Lines lines{{commented(lines_[line]), TranslatedLine::Kind::Added}};
    for (const auto& m : member) lines.push_back({padded(m, kWidth), TranslatedLine::Kind::Added});
    replaced_[line] = std::move(lines);
  }

  static std::string commented(std::string line) {
    line[6] = '*';
    return line;
  }

  void shapeProgram(const Program& p) {
    if (!p.procedure) return;
    Lines block;
    if (!p.block) {
      const auto member = cics::member("DFHEIBLK");
      if (member.empty() && !blockMissingSaid_) {
        blockMissingSaid_ = true;
        errors_.push_back("no DFHEIBLK.cpy in the toolset's cics-copy folder");
      }
      for (const auto& m : member) block.push_back({padded(m, kWidth), TranslatedLine::Kind::Added});
    }
    if (!p.commarea) block.push_back({sourceLine(8, "01  DFHCOMMAREA          PIC X(1)."), TranslatedLine::Kind::Added});
    if (p.linkageEnd) {
      auto& at = after_[*p.linkageEnd];
      at.insert(at.begin(), block.begin(), block.end());
    } else {
      block.insert(block.begin(), {sourceLine(8, "LINKAGE SECTION."), TranslatedLine::Kind::Added});
      if (!p.dataDivision && !p.anySection)
        block.insert(block.begin(), {sourceLine(8, "DATA DIVISION."), TranslatedLine::Kind::Added});
      auto& at = before_[p.sectionAfterLinkage ? *p.sectionAfterLinkage : *p.procedure];
      at.insert(at.end(), block.begin(), block.end());
    }
    if (!p.namesBlock) usingPhrase(p);
  }

  // DFHEIBLK first in the USING phrase, or a phrase of DFHEIBLK and
  // DFHCOMMAREA before the header's period. What followed on that line
  // goes on in a line of its own.
  void usingPhrase(const Program& p) {
    if (!p.using_ && !p.headerEnd) return;
    const Token& at = tokens_[p.using_ ? *p.using_ : *p.headerEnd];
    const std::string& line = lines_[at.line];
    if (replaced_.contains(at.line)) {
      errors_.push_back(lineNumber(at.line) + ": no DFHEIBLK in the procedure header");
      return;
    }
    const std::size_t cut = p.using_ ? at.end : at.begin;
    const std::string insert = p.using_ ? " DFHEIBLK" : " USING DFHEIBLK DFHCOMMAREA.";
    const std::size_t restFrom = at.end;  // after USING, or after the period
    const std::string head(trimRight(std::string_view(line).substr(0, cut)));
    Lines lines;
    std::string changed = line;
    for (std::size_t i = kTextBegin; i < kTextEnd; ++i) changed[i] = ' ';
    if (head.size() + insert.size() <= kTextEnd) {
      changed.replace(0, head.size() + insert.size(), head + insert);
      lines.push_back({changed, TranslatedLine::Kind::Added});
    } else {
      changed.replace(0, head.size(), head);
      lines.push_back({changed, TranslatedLine::Kind::Added});
      lines.push_back({sourceLine(12, std::string(trimLeft(insert))), TranslatedLine::Kind::Added});
    }
    if (!blankText(line, restFrom, kTextEnd)) {
      // The rest of a USING list goes on in Area B; anything else (a
      // statement after the header, say) stays in its columns, where the
      // translation of a statement finds it.
      const std::size_t after = p.headerEnd ? *p.headerEnd + 1 : tokens_.size();
      const bool listOnly = p.using_ && (after >= tokens_.size() || tokens_[after].line != at.line);
      const std::string rest(trim(std::string_view(line).substr(restFrom, kTextEnd - restFrom)));
      if (listOnly && 11 + rest.size() <= kTextEnd) {
        lines.push_back({sourceLine(12, rest), TranslatedLine::Kind::Added});
      } else {
        lines.push_back({keepText(line, restFrom, kTextEnd), TranslatedLine::Kind::Added});
        ownColumns_.insert(at.line);
      }
    }
    replaced_[at.line] = std::move(lines);
  }

  void translateStatement(const Statement& s) {
    // The statement's first line may already be taken by the procedure
    // header or by a statement before it on that line, when the text left
    // after them stands in its own columns in their last line: that line is
    // translated further.
    for (std::size_t i = s.first; i <= s.last; ++i)
      if (replaced_.contains(i) && !(i == s.first && ownColumns_.contains(i))) {
        errors_.push_back(lineNumber(s.first) + ": EXEC CICS shares its line; left as it was");
        return;
      }
    Lines first;
    std::string text = lines_[s.first];
    if (replaced_.contains(s.first)) {
      first = std::move(replaced_[s.first]);
      text = std::move(first.back().text);
      first.pop_back();
      ownColumns_.erase(s.first);
    }
    if (!blankText(text, kTextBegin, s.begin))
      first.push_back({keepText(text, kTextBegin, s.begin), TranslatedLine::Kind::Added});
    for (std::size_t i = s.first; i <= s.last; ++i) {
      Lines& into = i == s.first ? first : replaced_[i];
      into.push_back({commented(i == s.first ? text : lines_[i]), TranslatedLine::Kind::Statement});
    }
    replaced_[s.first] = std::move(first);
    Lines& last = replaced_[s.last];
    if (markers_) last.push_back({sourceLine(7, "*--END-EXEC"), TranslatedLine::Kind::Added});
    last.push_back({sourceLine(12, "CALL 'DFHEI1'"), TranslatedLine::Kind::Added});
    last.push_back({sourceLine(12, s.period ? "END-CALL." : "END-CALL"), TranslatedLine::Kind::Added});
    const std::string& lastText = s.first == s.last ? text : lines_[s.last];
    if (!blankText(lastText, s.end, kTextEnd)) {
      last.push_back({keepText(lastText, s.end, kTextEnd), TranslatedLine::Kind::Added});
      ownColumns_.insert(s.last);
    }
  }

  bool markers_;
  std::vector<std::string> lines_;
  std::vector<Token> tokens_;
  std::vector<Program> programs_;
  std::vector<Statement> statements_;
  // What goes before, instead of and after a line of the program, by its index.
  std::map<std::size_t, Lines> before_, after_, replaced_;
  // The lines whose replacement ends with what is left of the line, in its
  // own columns.
  std::set<std::size_t> ownColumns_;
  std::vector<std::string> errors_;
  bool blockMissingSaid_ = false;
};

}  // namespace

Translation translateProgram(std::vector<std::string> source, bool markers) {
  return Translator(std::move(source), markers).run();
}

}  // namespace vrx::cics
