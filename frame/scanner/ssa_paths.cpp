// VKR1E: the SSA paths (SP) and set searches (SS) of a DL/I program, with
// their continuation lines, and the qualification that a high-level DL/I
// Q statement states for the access after it.
#include "frame/scanner/vkr1e.h"

namespace vrx {

namespace {
constexpr uint32_t kPathWidth = 212;   // a used flag, 15 items of 14, 1 more
constexpr uint32_t kSearchWidth = 600;  // 15 items of 40
constexpr long long kGroups = 20;
constexpr long long kItems = 15;
}  // namespace

bool VKR1E::dliDataBase() const {
  const bool db2 = lk().is(DATABASE_OPTION, "DB2.");
  const bool dliDb2 = lk().is(DATABASE_OPTION_COPY, "DLIDB2.");  // SECOND-DATABASE-OPTION
  if (db2 && !dliDb2) return false;
  return lk().is(DATABASE_OPTION, "DL1.") || lk().is(DATABASE_OPTION, "HLPI.") || dliDb2 ||
         lk().is(DATABASE_OPTION_COPY, "HLPIDB2.");
}

bool VKR1E::hlpiDataBase() const {
  return lk().is(DATABASE_OPTION, "HLPI.") || lk().is(DATABASE_OPTION_COPY, "HLPIDB2.");
}

void VKR1E::storePathItem(long long item) {
  const Field group = PATH_GROUP.entry(static_cast<uint32_t>(lk().num(SSA_PATH_COUNT) % 100), kPathWidth);
  const uint32_t at = 2 + 14 * static_cast<uint32_t>(item - 1);
  lk().set(group.part(at, 5), op1(5));
  lk().set(group.part(at + 5, 4), op2(4));
}

void VKR1E::storeSetSearchItem(long long item) {
  const Field search = LEVEL_LIST.entry(static_cast<uint32_t>(lk().num(SET_SEARCH_COUNT)), kSearchWidth);
  const uint32_t at = 1 + 40 * static_cast<uint32_t>(item - 1);
  lk().set(search.part(at, 8), op1(8));
  lk().set(search.part(at + 8, 30), op2(30));
}

void VKR1E::ssaPathsAndSetSearches() {
  if (!dliDataBase()) return;
  if (!lk().blank(STATEMENT_CODE)) {
    pathContinuation_ = 'N';
    setSearchContinuation_ = 'N';
  }
  if (code() == "SP") {
    lk().set(SSA_TABLE_USED_SW, 'X');
    // The table has 20 paths: a further one would be written over the
    // set searches, so it is reported and not recorded.
    if (lk().num(SSA_PATH_COUNT) >= kGroups) {
      display(" SSA TABLE FULL");
      return;
    }
    lk().setNum(SSA_PATH_COUNT, lk().num(SSA_PATH_COUNT) + 1);
    lk().setNum(SSA_ITEM_COUNT, 1);
    lk().set(SSA_PATH_KEY, lk().text(JLGAB_RECORD_KEY));
    lk().set(SP_LIST_OPEN, 'X');  // SSA-PATH-SW
    pathContinuation_ = 'Y';
    storePathItem(1);
  } else if (code() == "SS") {
    if (lk().num(SET_SEARCH_COUNT) >= kGroups) {
      display("TABLE FULL THERE IS A LIMIT OF 20 SET SEARCHS");
      return;
    }
    lk().setNum(SET_SEARCH_COUNT, lk().num(SET_SEARCH_COUNT) + 1);
    lk().setNum(SET_SEARCH_ITEM_COUNT, 1);
    lk().set(X4_FILE_ORDER_SW, 'X');  // SET-SEARCH-SW
    setSearchContinuation_ = 'Y';
    storeSetSearchItem(1);
    const Field search =
        LEVEL_LIST.entry(static_cast<uint32_t>(lk().num(SET_SEARCH_COUNT)), kSearchWidth);
    const Field pathNumber{search.rec, search.off + 38, 2, Enc::Binary};
    lk().setNum(pathNumber, lk().ch(SP_LIST_OPEN) == 'X' ? lk().num(SSA_PATH_COUNT) : 0);
  } else if (lk().blank(STATEMENT_CODE)) {
    if (pathContinuation_ == 'Y') {
      if (lk().num(SSA_ITEM_COUNT) >= kItems) {
        display(" SSA TABLE FULL");
        return;
      }
      lk().setNum(SSA_ITEM_COUNT, lk().num(SSA_ITEM_COUNT) + 1);
      storePathItem(lk().num(SSA_ITEM_COUNT));
    } else if (setSearchContinuation_ == 'Y') {
      if (lk().num(SET_SEARCH_ITEM_COUNT) >= kItems) {
        display(" SSA TABLE FULL");
        return;
      }
      lk().setNum(SET_SEARCH_ITEM_COUNT, lk().num(SET_SEARCH_ITEM_COUNT) + 1);
      storeSetSearchItem(lk().num(SET_SEARCH_ITEM_COUNT));
    }
  }
}

void VKR1E::highLevelQualification() {
  if (!hlpiDataBase()) return;
  struct Operator {
    const char* code;
    const char* sign;
  };
  // QL is "less", as its DL/I form (LT) is: a not sign before "<" would ask
  // for the opposite, and no WHERE clause takes that operator.
  static constexpr Operator kOperators[] = {{"QE", " ="},    {"QG", " >"}, {"QL", " <"},
                                            {"QN", "\xAA="}, {"QX", "<="}, {"QY", ">="}};
  for (const Operator& o : kOperators) {
    if (code() != o.code) continue;
    lk().set(HLPI_QUAL_OPERATOR, o.sign);
    lk().set(HLPI_QUAL_FIELD, op1(5));
    lk().set(HLPI_QUAL_VALUE, op2(20));
    return;
  }
  lk().clear(HLPI_QUAL_OPERATOR);
  lk().clear(HLPI_QUAL_FIELD);
  lk().clear(HLPI_QUAL_VALUE);
}

}  // namespace vrx
