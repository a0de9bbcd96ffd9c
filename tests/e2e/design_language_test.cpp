// The design-language reference (docs/DESIGN-LANGUAGE.md) and the tutorial
// (docs/TUTORIAL.md) are read as a user reads them:
//
// - every example design they show (a fenced block after a line
//   `<!-- example NAME FILE [from OTHER] -->`, one block a work file's text;
//   `from` starts from another example's files, a later line of the same key
//   replacing the earlier one) is imported and generated through the real
//   libraries, and every line of a block after `<!-- gives NAME -->` must be
//   a line of the program (blanks squeezed, as tests/designs/ checks);
// - every row of a statement table ("COBOL it gives" and "shown in") whose
//   COBOL cell shows a line must find it in the program of the design it
//   names: an example of the two files or a folder of tests/designs/;
// - a block after `<!-- same-as FILE -->` (a run's expected output the
//   tutorial shows) must be that file of the source tree, line for line;
// - every statement code, record kind, owner kind and type code that a
//   design text under tests/designs/, examples/ or the tutorial uses (its
//   JLJAB records, and the statement lines of its stored members in JLJAT)
//   must have its entry in the reference.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "common/record_kinds.h"
#include "common/text.h"
#include "platform/files/files.h"
#include "tests/support/design_folders.h"
#include "tests/support/records_fixture.h"
#include "tests/support/run_tool.h"

namespace vrx::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(VRX_SOURCE_DIR);
const fs::path kReference = kSource / "docs" / "DESIGN-LANGUAGE.md";
const fs::path kTutorial = kSource / "docs" / "TUTORIAL.md";

std::vector<std::string> readLines(const fs::path& p) {
  std::vector<std::string> out;
  std::ifstream in(p);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// The texts between backticks in a table cell.
std::vector<std::string> spans(const std::string& cell) {
  std::vector<std::string> out;
  for (std::size_t at = cell.find('`'); at != std::string::npos;) {
    const std::size_t end = cell.find('`', at + 1);
    if (end == std::string::npos) break;
    out.push_back(cell.substr(at + 1, end - at - 1));
    at = cell.find('`', end + 1);
  }
  return out;
}

std::vector<std::string> cells(const std::string& row) {
  std::vector<std::string> out;
  std::string cur;
  bool inCode = false;
  for (std::size_t i = 1; i < row.size(); ++i) {
    const char ch = row[i];
    if (ch == '`') inCode = !inCode;
    if (ch == '|' && !inCode) {
      out.push_back(std::string(trim(cur)));
      cur.clear();
    } else {
      cur += ch;
    }
  }
  return out;
}

// One work file's text: lines in order, a design or member record replacing
// the record of the same key.
struct WorkText {
  std::vector<std::string> lines;
  void add(const std::string& line, bool keyed) {
    if (keyed && line.size() >= 17) {
      for (auto& l : lines)
        if (l.size() >= 17 && l.compare(0, 17, line, 0, 17) == 0) {
          l = line;
          return;
        }
    }
    lines.push_back(line);
  }
};

struct Example {
  std::map<std::string, WorkText> files;  // file name (JLJAB ...) -> text
  std::vector<std::string> gives;
};

struct ShownLine {
  std::string design, line, where;
};

struct Docs {
  std::map<std::string, Example> examples;
  std::vector<ShownLine> shown;
  std::vector<std::string> problems;
};

void readDoc(const fs::path& path, Docs& docs) {
  const std::vector<std::string> lines = readLines(path);
  std::size_t cobolColumn = 0, shownColumn = 0;
  bool inTable = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    const std::string where = path.filename().string() + ":" + std::to_string(i + 1);
    if (l.rfind("<!-- example ", 0) == 0 || l.rfind("<!-- gives ", 0) == 0 || l.rfind("<!-- same-as ", 0) == 0) {
      std::vector<std::string> w;
      std::istringstream marker(l.substr(5, l.find("-->") - 5));
      for (std::string x; marker >> x;) w.push_back(x);
      // the fenced block that follows
      std::size_t open = i + 1;
      while (open < lines.size() && lines[open].rfind("```", 0) != 0) ++open;
      std::vector<std::string> block;
      std::size_t close = open + 1;
      for (; close < lines.size() && lines[close].rfind("```", 0) != 0; ++close) block.push_back(lines[close]);
      if (open >= lines.size() || close >= lines.size()) {
        docs.problems.push_back(where + ": no fenced block after the marker");
        continue;
      }
      if (w[0] == "example" && w.size() >= 3) {
        Example& ex = docs.examples[w[1]];
        if (w.size() >= 5 && w[3] == "from") {
          const auto base = docs.examples.find(w[4]);
          if (base == docs.examples.end()) docs.problems.push_back(where + ": no example " + w[4] + " before it");
          else if (ex.files.empty()) ex.files = base->second.files;
        }
        const bool keyed = w[2] == "JLJAB" || w[2] == "JLJAT";
        for (const auto& b : block)
          if (!trim(b).empty()) ex.files[w[2]].add(b, keyed);
      } else if (w[0] == "gives" && w.size() >= 2) {
        for (const auto& b : block)
          if (!trim(b).empty()) docs.examples[w[1]].gives.push_back(b);
      } else if (w[0] == "same-as" && w.size() >= 2) {
        // a block that shows a file of the source tree as it stands (a run's expected output)
        std::vector<std::string> file;
        for (const auto& f : readLines(kSource / w[1])) file.push_back(std::string(trimRight(f)));
        std::vector<std::string> shown;
        for (const auto& b : block) shown.push_back(std::string(trimRight(b)));
        if (file != shown) docs.problems.push_back(where + ": the block is not " + w[1] + " as it stands");
      } else {
        docs.problems.push_back(where + ": a marker without its names");
      }
      i = close;
      continue;
    }
    if (l.rfind("|", 0) != 0) {
      inTable = false;
      continue;
    }
    const std::vector<std::string> c = cells(l);
    if (!inTable) {
      inTable = true;
      cobolColumn = shownColumn = 0;
      for (std::size_t k = 0; k < c.size(); ++k) {
        if (c[k] == "COBOL it gives") cobolColumn = k + 1;
        if (c[k] == "shown in") shownColumn = k + 1;
      }
      continue;
    }
    if (cobolColumn == 0 || shownColumn == 0 || c.size() < std::max(cobolColumn, shownColumn)) continue;
    const std::vector<std::string> cobol = spans(c[cobolColumn - 1]);
    const std::vector<std::string> design = spans(c[shownColumn - 1]);
    if (cobol.empty()) continue;
    if (design.size() != 1) {
      docs.problems.push_back(where + ": a COBOL line without the one design that shows it");
      continue;
    }
    for (const auto& line : cobol) docs.shown.push_back({design[0], line, where});
  }
}

Docs readDocs() {
  // the tutorial first: the reference's examples may start from its designs
  Docs docs;
  if (fs::exists(kTutorial)) readDoc(kTutorial, docs);
  readDoc(kReference, docs);
  return docs;
}

// One generated design: its program's lines (columns 8 on, squeezed) and
// what the run said.
struct Generated {
  std::vector<std::string> program;
  std::string output;
  int status = -1;
};

// A design named in a table: a folder of tests/designs/, or of examples/.
fs::path designFolder(const std::string& name) {
  const fs::path designs = kSource / "tests" / "designs" / name;
  return fs::exists(designs / "CHECKS") ? designs : kSource / "examples" / name;
}

class DesignLanguage : public ::testing::Test {
 protected:
  const Generated& generated(const Docs& docs, const std::string& name) {
    auto done = cache.find(name);
    if (done != cache.end()) return done->second;
    fs::path text;
    const auto ex = docs.examples.find(name);
    if (ex != docs.examples.end()) {
      text = dir.path() / ("text-" + name);
      fs::create_directories(text);
      for (const auto& [file, work] : ex->second.files) {
        std::ofstream out(text / (file + ".TXT"), std::ios::binary);
        for (const auto& l : work.lines) out << l << "\n";
      }
      if (!ex->second.files.count("LIBRARY")) {
        std::ofstream out(text / "LIBRARY.LST");
        out << "# the site standard library\n*\n";
      }
    } else {
      text = designFolder(name);
    }
    Generated g;
    const std::string design = dir.file("design-" + name);
    const ToolRun imported = runTool("vrx", {"import", text.string(), design}, {}, "", dir.path().string());
    g.output = imported.output;
    if (imported.status == 0) {
      const ToolRun run = runTool("vrx", {"generate", design}, {{"VRX_CLOCK", "2026-03-02 09:30:00"}}, "",
                                  dir.path().string(), false, true);
      g.output += run.output;
      g.status = run.status;
      const std::string mark = "vrx generate: source ";
      const auto at = run.output.find(mark);
      if (at != std::string::npos) {
        const std::string source =
            run.output.substr(at + mark.size(), run.output.find('\n', at) - at - mark.size());
        for (const auto& l : files::readLines(source))
          g.program.push_back(squeezed(l.size() > 7 ? l.substr(7) : ""));
      }
    }
    return cache.emplace(name, std::move(g)).first->second;
  }

  static bool holds(const Generated& g, const std::string& line) {
    const std::string w = squeezed(line);
    return std::any_of(g.program.begin(), g.program.end(),
                       [&](const std::string& l) { return l.find(w) != std::string::npos; });
  }

  TempDir dir;
  std::map<std::string, Generated> cache;
};

TEST_F(DesignLanguage, ExamplesGiveTheLinesTheDocsShow) {
  const Docs docs = readDocs();
  for (const auto& p : docs.problems) ADD_FAILURE() << p;
  ASSERT_FALSE(docs.examples.empty());
  for (const auto& [name, ex] : docs.examples) {
    if (ex.files.empty()) {
      ADD_FAILURE() << "lines shown for " << name << ", which no example defines";
      continue;
    }
    // an example stored as a whole-program design is that design, record for record
    const fs::path stored = kSource / "tests" / "designs" / name;
    for (const auto& [file, work] : ex.files) {
      if (!fs::exists(stored / "CHECKS")) break;
      std::vector<std::string> shown = work.lines, design;
      for (const auto& l : readLines(stored / (file + ".TXT")))
        if (!trim(l).empty()) design.push_back(std::string(trimRight(l)));
      for (auto& l : shown) l = std::string(trimRight(l));
      std::sort(shown.begin(), shown.end());
      std::sort(design.begin(), design.end());
      EXPECT_EQ(shown, design) << name << ": " << file << " differs from " << (stored / (file + ".TXT"));
    }
    const Generated& g = generated(docs, name);
    ASSERT_FALSE(g.program.empty()) << name << " generated no program:\n" << g.output;
    EXPECT_EQ(g.status, 0) << name << ":\n" << g.output;
    for (const auto& line : ex.gives) EXPECT_TRUE(holds(g, line)) << name << " has no line \"" << line << "\"";
  }
}

TEST_F(DesignLanguage, StatementTablesShowLinesOfTheDesignsTheyName) {
  const Docs docs = readDocs();
  ASSERT_FALSE(docs.shown.empty());
  for (const auto& s : docs.shown) {
    if (!docs.examples.count(s.design) && !fs::exists(designFolder(s.design) / "JLJAB.TXT")) {
      ADD_FAILURE() << s.where << ": no example or design " << s.design;
      continue;
    }
    const Generated& g = generated(docs, s.design);
    EXPECT_TRUE(holds(g, s.line)) << s.where << ": " << s.design << " has no line \"" << s.line << "\"";
  }
}

// The entries of the reference: the texts between backticks in the first
// cell (and, for record kinds, the owners in the second) of the tables
// under a level-2 heading.
struct Entries {
  std::set<std::string> statementCodes, ownerKinds, typeCodes, layoutCodes, reportCodes;
  std::set<std::pair<char, std::string>> recordKinds;
};

Entries readEntries() {
  Entries e;
  std::string section;
  for (const auto& l : readLines(kReference)) {
    if (l.rfind("## ", 0) == 0) section = l.substr(3);
    if (l.rfind("|", 0) != 0 || l.rfind("|---", 0) == 0) continue;
    const std::vector<std::string> c = cells(l);
    if (c.empty()) continue;
    const std::vector<std::string> first = spans(c[0]);
    auto addAll = [&](std::set<std::string>& to) {
      for (auto s : first) to.insert(std::string(trimRight(s)));
    };
    if (section == "Statement codes") addAll(e.statementCodes);
    else if (section == "Owner kinds") addAll(e.ownerKinds);
    else if (section == "Type codes") addAll(e.typeCodes);
    else if (section == "Layouts") addAll(e.layoutCodes);
    else if (section == "Report layouts") addAll(e.reportCodes);
    else if (section == "Record kinds" && c.size() > 1)
      for (const auto& kind : first)
        for (const auto& owner : spans(c[1]))
          if (owner.size() == 1) e.recordKinds.insert({owner[0], kind});
  }
  // A range like `H2`...`H9` names the kinds between.
  return e;
}

bool listed(const std::set<std::string>& entries, const std::string& code) {
  if (entries.count(code)) return true;
  // `M0`...`M9` and `+0`...`+9` style ranges: the code's first character and a digit
  if (code.size() == 2 && std::isdigit(static_cast<unsigned char>(code[1])))
    return entries.count(std::string{code[0], '0'}) && entries.count(std::string{code[0], '9'});
  return false;
}

// A range of record kinds `H2`...`H9`: both ends listed, same first letter.
bool kindListed(const Entries& e, char owner, const std::string& kind) {
  if (e.recordKinds.count({owner, kind})) return true;
  for (const auto& [o, low] : e.recordKinds) {
    if (o != owner || low.size() != 2 || low[0] != kind[0] || low[1] > kind[1]) continue;
    for (const auto& [o2, high] : e.recordKinds)
      if (o2 == owner && high.size() == 2 && high[0] == kind[0] && high[1] >= kind[1] && high != low) return true;
  }
  return false;
}

TEST_F(DesignLanguage, ReferenceNamesEveryCodeTheDesignsUse) {
  const Entries e = readEntries();
  ASSERT_FALSE(e.statementCodes.empty());
  // the design texts: every JLJAB.TXT under tests/designs/ and examples/, and the tutorial's examples
  std::vector<std::pair<std::string, std::vector<std::string>>> texts;
  for (const char* root : {"tests/designs", "examples"})
    for (const auto& f : fs::recursive_directory_iterator(kSource / root))
      if (f.path().filename() == "JLJAB.TXT" || f.path().filename() == "JLJAT.TXT") texts.push_back({fs::relative(f.path(), kSource).string(), readLines(f.path())});
  Docs tutorial;
  if (fs::exists(kTutorial)) readDoc(kTutorial, tutorial);
  for (const auto& [name, ex] : tutorial.examples)
    if (ex.files.count("JLJAB")) texts.push_back({"TUTORIAL.md " + name, ex.files.at("JLJAB").lines});
  ASSERT_GT(texts.size(), 10u);

  std::set<std::string> missing;
  for (const auto& [file, lines] : texts) {
    for (const auto& raw : lines) {
      if (raw.size() < 12) continue;
      const char owner = raw[1];
      const std::string kind = raw.substr(10, 2);
      const std::string text = raw.size() > 17 ? raw.substr(17) : "";
      // the code is two columns; the cent sign of the set-empty test is one column of two bytes
      const std::size_t codeBytes = text.size() > 2 && static_cast<unsigned char>(text[1]) == 0xC2 ? 3 : 2;
      const std::string code = std::string(trimRight(padded(text, codeBytes)));
      if (!e.ownerKinds.count(std::string(1, owner))) missing.insert("owner kind " + std::string(1, owner) + " (" + file + ")");
      if (!kindListed(e, owner, kind)) missing.insert("record kind " + kind + " under " + owner + " (" + file + ")");
      // a stored member's line: a statement, or a data-item line (level and type code); its
      // control and selector lines (second character "@"), the stored options and the lines of
      // a comment block (a member "XC...", written as comment text) are no statements
      const bool member = owner == '1' && kind == "A3" && raw.compare(2, 8, "XA010   ") != 0 &&
                          raw.compare(2, 2, "XC") != 0;
      if (member && code.size() == 2 && code[1] != '@') {
        const bool level = std::isdigit(static_cast<unsigned char>(code[0])) &&
                           std::isdigit(static_cast<unsigned char>(code[1]));
        if (!level && !listed(e.statementCodes, code)) missing.insert("statement code " + code + " (" + file + ")");
        continue;
      }
      if (kind != "X3" || code.empty()) continue;
      if (owner == 'M') {
        if (!listed(e.statementCodes, code)) missing.insert("statement code " + code + " (" + file + ")");
      } else if (owner == 'F') {
        if (!listed(e.reportCodes, code) && !listed(e.statementCodes, code))
          missing.insert("report line code " + code + " (" + file + ")");
      } else {
        const bool level = std::isdigit(static_cast<unsigned char>(code[0])) && code.size() == 2 &&
                           std::isdigit(static_cast<unsigned char>(code[1]));
        if (!level && !e.layoutCodes.count(code)) missing.insert("layout line code " + code + " (" + file + ")");
        const std::string type(trimRight(text.size() > 32 ? text.substr(32, 7) : ""));
        if (type.empty()) continue;
        const bool classed = type.size() >= 4 && std::all_of(type.begin() + 1, type.begin() + 4, ::isdigit);
        const std::string entry = type == "C001" || type == "C002" ? type : classed ? type.substr(0, 1) : type;
        if (!e.typeCodes.count(entry)) missing.insert("type code " + entry + " (" + file + ")");
      }
    }
  }
  std::string all;
  for (const auto& m : missing) all += "  " + m + "\n";
  EXPECT_TRUE(missing.empty()) << "no entry in docs/DESIGN-LANGUAGE.md for:\n" << all;
}

// The generator reports a program's record of a kind no program reads: the
// reference's kinds under M must all be known to it, and a typing error of
// one (XE for X3, 3X, a lower-case x3) must not.
TEST_F(DesignLanguage, TheGeneratorKnowsEveryProgramRecordKindTheReferenceLists) {
  const Entries e = readEntries();
  std::size_t underM = 0;
  for (const auto& [owner, kind] : e.recordKinds) {
    if (owner != 'M') continue;
    ++underM;
    EXPECT_TRUE(programRecordKindKnown(kind)) << "record kind " << kind << " of docs/DESIGN-LANGUAGE.md";
  }
  EXPECT_GT(underM, 20u);
  for (const char* typo : {"XE", "3X", "x3", "X", "ZZ"}) EXPECT_FALSE(programRecordKindKnown(typo)) << typo;
}

}  // namespace
}  // namespace vrx::test
