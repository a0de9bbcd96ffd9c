// The index lines of one object kind: name, user name and title of every
// title record, for the objects of the run's selection and member list,
// with a new page when the page is full.
#include <functional>

#include "platform/loader/loader.h"
#include "tests/document/list_fixture.h"

namespace vrx::document::test {
namespace {

struct IndexRun : Vrxac {
  std::function<void(IndexRun&)> hook;
  void billingChapter() override {
    printArea("*BEGIN*");
    if (hook) hook(*this);
    printArea("*END*");
  }
  void listKind(char kind) {
    jljad.setKey(kind, "", "");
    chapterIndexByEntries();
  }
};

std::string card(std::string_view book = {}) {
  std::string c(80, ' ');
  c.replace(0, 8, "$LIBRARY");
  c.replace(15, book.size(), book);
  return c;
}

std::string indexLine(std::string_view name, std::string_view user, std::string_view title) {
  Cols c;
  c.at(5, name).at(11, "-");
  if (!user.empty()) c.at(13, user).at(21, " - ");
  c.at(24, title);
  return std::string(trimRight(c.text));
}

class ObjectIndex : public ListFixture {
 protected:
  std::vector<std::string> printed(IndexRun& p) {
    run(&p);
    auto lines = after("*BEGIN*");
    lines.resize(std::find(lines.begin(), lines.end(), "*END*") - lines.begin());
    return lines;
  }
  void files() {
    design.push_back(designRecord('K', "CUSTFILE", "A1", 0, "CUSTOMER MASTER FILE"));
    design.push_back(designRecord('K', "CUSTFILE", "C1", 0, "PAYCUST1 THE USER NAME"));
    design.push_back(designRecord('K', "ORDRS", "A1", 0, std::string(50, 'T') + "CUT"));
    design.push_back(designRecord('K', "ORDRS", "X0", 0, "SYS02"));
    design.push_back(designRecord('M', "PROG1", "A1", 0, "THE PROGRAM"));
    design.push_back(designRecord('M', "PROG1", "A2", 0, "ORDRS"));
  }
};

TEST_F(ObjectIndex, OneLinePerTitleRecordWithUserNameAndTitle) {
  files();
  cards = {card()};
  IndexRun p;
  p.hook = [](IndexRun& r) {
    r.listKind('K');
    r.printArea("*NEXT*");
    r.listKind('F');  // no report: nothing
  };
  const auto lines = printed(p);
  EXPECT_EQ(lines, (std::vector<std::string>{indexLine("CUSTF", "PAYCUST1", "CUSTOMER MASTER FILE"),
                                             indexLine("ORDRS", "", std::string(50, 'T')), "*NEXT*"}));
}

TEST_F(ObjectIndex, SelectionAndMemberListLeaveObjectsOut) {
  struct Case {
    std::string book, selection;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"", "SYS02", {"CUSTF", "ORDRS"}},  // CUSTFILE has no selection record: in every selection
      {"", "SYS09", {"CUSTF"}},
      {"PROG1", "", {"ORDRS"}},  // only the program's members
      {"PROG1", "SYS09", {}},    // both tests apply
      {"BOOK", "", {}},          // a book has no member list
  };
  for (const auto& c : cases) {
    loader::resetInstances();
    design.clear();
    addOverhead();
    files();
    cards = {card(c.book)};
    IndexRun p;
    std::string nameAfter;
    p.hook = [&](IndexRun& r) {
      r.systemSelection = c.selection;
      r.jljab.record.replace(2, 8, "ABCDEFGH");
      r.listKind('K');
      nameAfter = r.jljab.record.substr(2, 8);
    };
    const auto lines = printed(p);
    std::vector<std::string> names;
    for (const auto& l : lines)
      if (l.size() > 10 && l[10] == '-') names.push_back(l.substr(4, 5));
    EXPECT_EQ(names, c.names) << c.book << "/" << c.selection;
    if (!c.selection.empty() && c.book.empty()) {
      EXPECT_EQ(nameAfter, "ABCDE   ");
    }
  }
}

TEST_F(ObjectIndex, AFullPageStartsANewPageBeforeTheLine) {
  files();
  cards = {card()};
  IndexRun p;
  p.hook = [](IndexRun& r) {
    r.lineCounter = r.pageLength;
    r.listKind('K');
  };
  const auto lines = printed(p);
  ASSERT_FALSE(lines.empty());
  // the page heading comes first, then the line
  const auto first =
      std::find(lines.begin(), lines.end(), indexLine("CUSTF", "PAYCUST1", "CUSTOMER MASTER FILE"));
  ASSERT_NE(first, lines.end());
  bool heading = false;
  for (auto l = lines.begin(); l != first; ++l) heading = heading || l->find("TITLE:") != std::string::npos;
  EXPECT_TRUE(heading);
}

}  // namespace
}  // namespace vrx::document::test
