// VKVXY: ?G, the START of the current file on a generic key, by the file's
// access kind and key clause; a USING name that is no key of the record is
// reported in the generated program.
#include "tests/translate/stmtgen_fixture.h"

namespace vrx::test {
namespace {

class GenericKey : public StmtGenTest {
 protected:
  GenericKey() {
    lk().set(SYSTEM_OPTION, "OS.");
    lk().set(JNAME_PREFIX, "ABJ01");
    lk().set(GNAME_PREFIX, "ABG01");
    lk().set(SET_NAME_WORK, "ACCT-KEY");
  }
  void key(bool found) {
    keyFound_ = found;
  }
  bool keyFound_ = true;
  StandIn vksex3{"VKSEX3", [this](Params p) {
                   GenLinkage l(p);
                   const char ownerKind = l.ch(ACCESS_TYPE_LETTER);
                   if (keyFound_ && ownerKind == keysUnder_) l.set(KEY_NAME_FOUND_SW, 'Y');
                   l.set(KEY_DATA_NAME, "ABG01-ACCT-KEY");
                   searched = std::string(1, ownerKind) + std::string(trimRight(l.text(XNAME_PREFIX)));
                   kindsSearched += ownerKind;
                   return int16_t{0};
                 }};
  std::string searched;       // the design object whose keys were looked through last
  std::string kindsSearched;  // the owner kinds looked through, in turn
  char keysUnder_ = 'G';      // the owner kind the file's key records stand under
};

TEST_F(GenericKey, IndexedFileGetsInvalidKeyAndNotFound) {
  lk().set(ACCESS_KIND, "IS");
  statement("?G");
  EXPECT_EQ(texts(), (Lines{"START ABJ01 INVALID KEY", "MOVE 'NF' TO ABJ01-STATUS."}));
  EXPECT_TRUE(lk().is(CONDITION_DEPTH, "00"));
}

TEST_F(GenericKey, VsamFileWithKeyClauseEndsOnTheKeyLine) {
  lk().set(ACCESS_KIND, "VS");
  lk().set(FILE_KEYS_SW, 'X');
  statement("?G");
  EXPECT_EQ(texts(), (Lines{"START ABJ01 KEY NOT LESS", "ABG01-ACCT-KEY."}));
  // the keys are looked for among the file's own records, whatever the
  // design key the statement was read under
  EXPECT_EQ(searched, "GABG01");
}

// A file whose records stand under owner kind K (a batch file, as the
// design language puts it) has its keys found there: the kinds are looked
// through in the order every unit is looked up, G, I, K, L.
TEST_F(GenericKey, KeysOfAFileUnderAnotherOwnerKindAreFound) {
  lk().set(ACCESS_KIND, "VI");
  lk().set(FILE_KEYS_SW, 'X');
  keysUnder_ = 'K';
  statement("?G");
  EXPECT_EQ(texts(), (Lines{"START ABJ01 KEY NOT LESS", "ABG01-ACCT-KEY."}));
  EXPECT_EQ(kindsSearched, "GIK");
  EXPECT_EQ(searched, "KABG01");
  EXPECT_NE(lk().num(RETURN_CODE_OVERRIDE), 4000);
}

// The file the last ?S named is not the unit of the last access statement,
// whose key and status the START would take: a design error, and no START.
TEST_F(GenericKey, FileOfAnotherUnitThanTheLastAccessIsReported) {
  lk().set(ACCESS_KIND, "VI");
  lk().set(FILE_KEYS_SW, 'X');
  lk().set(SELECT_NAME, "ABJ02");
  statement("?G");
  EXPECT_EQ(texts(), (Lines{"FORCED COBOL ERROR", "START ABJ02: THE LAST ACCESS STATEMENT BEFORE IT IS NOT ON", "ABJ02",
                            "CHECK TARVO SYNTAX"}));
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
  EXPECT_EQ(kindsSearched, "");
}

TEST_F(GenericKey, RelativeFileStartsOnItsCount) {
  lk().set(ACCESS_KIND, "RR");
  lk().set(FILE_KEYS_SW, 'X');
  statement("?G");
  EXPECT_EQ(texts(), (Lines{"START ABJ01 KEY NOT LESS", "ABJ01-COUNT."}));
}

TEST_F(GenericKey, UsingNameThatIsNoKeyIsReported) {
  lk().set(ACCESS_KIND, "VS");
  lk().set(FILE_KEYS_SW, 'X');
  key(false);
  statement("?G");
  EXPECT_EQ(texts(), (Lines{"START ABJ01 KEY NOT LESS", "FORCED COBOL ERROR",
                            "FIND GENERIC SPECIFIED KEY = ACCT-KEY FOR USING", "NAME THAT IS NOT A KEY OF THE RECORD",
                            "COMPARE USING NAME TO QTR KEY NAME", "ABG01-ACCT-KEY."}));
  EXPECT_EQ(lk().num(RETURN_CODE_OVERRIDE), 4000);
  // no owner kind holds the name
  EXPECT_EQ(kindsSearched, "GIKL");
}

}  // namespace
}  // namespace vrx::test
