// Ad hoc table declarations: a table-view unit whose "R2" line reads ADHOC
// lists further tables ("R5" lines); each that the module does not define
// ("C2" lines of the program) and that was not declared before gets a DB2
// table declaration of its own, under the listed table's prefix.
#include <algorithm>

#include "datagen/vkr8.h"

namespace vrx {

using namespace datagen;

namespace {

constexpr std::size_t kDeclaredTables = 500;
// Bound on the "R5" lines of one unit: every line is re-read by its key
// after a declaration, so a key that does not read back must not loop.
constexpr int kListedTables = 1000;

void readFirst(const GenLinkage& lk, std::string_view kind, std::string_view name, std::string_view type) {
  lk.set(JLJAD_KEY_KIND, kind);
  lk.set(JLJAD_KEY_NAME, name);
  lk.set(JLJAD_KEY_TYPE, type);
  lk.setNum(keySequence(JLGAD_KEY), 0);
  lk.set(JLGAD_START_SW, '1');
}

}  // namespace

void VKR8::declareAdhocTables() {
  readFirst(lk(), "L", lk().text(PROGRAM_PREFIX), "R2");
  callVkio("GJLGAD");
  if (!lk().blank(JLGAD_FOUND_SW) || !lk().is(DESIGN_RECORD_DATA.part(1, 32), "ADHOC")) return;
  readFirst(lk(), "L", lk().text(PROGRAM_PREFIX), "R5");
  callVkio("GJLGAD");
  for (int n = 0; lk().blank(JLGAD_FOUND_SW) && withinBound(n, kListedTables, "RECORDS READ", JLGAD_RECORD_KEY); ++n) declareAdhocTable();
}

// One listed table (its "R5" line is current); the next "R5" line is read
// at the end.
void VKR8::declareAdhocTable() {
  const auto rereadListLine = [this](const std::string& key) {
    lk().set(JLGAD_KEY, key);
    lk().set(JLGAD_START_SW, '1');
    callVkio("GJLGAD");
  };
  if (moduleListPendingSw_ == 'Y') {
    moduleListPendingSw_ = 'N';
    const std::string listLine(lk().text(JLGAD_RECORD_KEY));
    readFirst(lk(), "M", lk().text(PROGRAM_NAME), "C2");
    callVkio("GJLGAD");
    declaredTables_.clear();
    while (lk().blank(JLGAD_FOUND_SW)) {
      lk().set(JLGAD_START_SW, 'N');
      if (declaredTables_.size() < kDeclaredTables)
        declaredTables_.emplace_back(lk().text(DESIGN_RECORD_DATA).substr(0, 8));
      callVkio("GJLGAD");
    }
    rereadListLine(listLine);
  }
  const std::string table(lk().text(DESIGN_RECORD_DATA).substr(0, 8));
  if (std::find(declaredTables_.begin(), declaredTables_.end(), table) == declaredTables_.end()) {
    if (declaredTables_.size() < kDeclaredTables) declaredTables_.push_back(table);
    const std::string savedPrefix(lk().text(PROGRAM_PREFIX));
    lk().set(PROGRAM_PREFIX, table.substr(0, 5));
    const std::string listLine(lk().text(JLGAD_RECORD_KEY));
    declareDb2Table();
    lk().set(PROGRAM_PREFIX, savedPrefix);
    rereadListLine(listLine);
  }
  lk().set(JLGAD_START_SW, 'N');
  callVkio("GJLGAD");
}

}  // namespace vrx
