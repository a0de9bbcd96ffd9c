// The object narrative lookup: the first object kind with a description.
#include <algorithm>
#include <functional>

#include "tests/document/list_fixture.h"

namespace vrx::document::test {
namespace {

// Runs the object narrative search inside a document run and records which keys reach the
// narrative item. The chapter hook puts the requested name in jljab, calls printObjectNarrative
// and keeps the resulting line spacing. The overridden printNarrative notes keys only while inHook
// is set, so calls from other chapters do not count.
struct LookupRun : Vrxac {
  std::string name;
  std::vector<std::string> printed;  // the jljad keys handed to the narrative item
  int spacing = -1;
  bool inHook = false;
  void printNarrative() override {
    if (inHook) printed.push_back(std::string(1, jljad.keyKind()) + std::string(trimRight(jljad.keyName())));
  }
  void billingChapter() override {
    jljab.record = designRecord('X', name, "A1", 0, "");
    inHook = true;
    printObjectNarrative();
    inHook = false;
    spacing = lineAdvance;
  }
};

class ObjectLookup : public ListFixture {};

TEST_F(ObjectLookup, TheFirstKindWithADescriptionIsPrinted) {
  design.push_back(designRecord('R', "OBJ1", "B1", 0, "AS A RULE"));
  design.push_back(designRecord('K', "OBJ1", "B1", 0, "AS A FILE"));
  design.push_back(designRecord('M', "OBJ2", "B2", 0, "NO DESCRIPTION"));
  std::sort(design.begin(), design.end());
  cards = {"$LIBRARY"};
  struct Case {
    std::string name;
    std::vector<std::string> printed;
  };
  // OBJ1 has a B1 record under both K and R, and only K is printed; OBJ2 has just a B2 record and
  // prints nothing.
  for (const Case& c : {Case{"OBJ1", {"KOBJ1"}}, Case{"OBJ2", {}}, Case{"NONE", {}}}) {
    LookupRun p;
    p.name = c.name;
    run(&p);
    EXPECT_EQ(p.printed, c.printed) << c.name;
    EXPECT_EQ(p.spacing, 2) << c.name;
  }
}

}  // namespace
}  // namespace vrx::document::test
