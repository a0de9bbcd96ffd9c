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
                   l.set(KEY_NAME_FOUND_SW, keyFound_ ? 'Y' : 'N');
                   l.set(KEY_DATA_NAME, "ABG01-ACCT-KEY");
                   searched = std::string(1, l.ch(ACCESS_TYPE_LETTER)) + std::string(trimRight(l.text(XNAME_PREFIX)));
                   return int16_t{0};
                 }};
  std::string searched;  // the design object whose keys were looked through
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
}

}  // namespace
}  // namespace vrx::test
