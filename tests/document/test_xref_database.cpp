// Database, queue and task statements of the statement chain: the
// data-access verbs' operands and the BIND, FREE, SET, ACCEPT, RETURN, KEY
// and KEEP families, which record whole tokens at fixed places.
#include "tests/document/xref_chain_fixture.h"

namespace vrx::document::test {
namespace {

using Database = ChainFixture;

TEST_F(Database, DataAccessStatementsUseTheRecordAndOneMoreToken) {
  expectCases({
      {"FIND NEXT ORDER-REC USING ORDER-KEY", {"ORDER-REC U", "ORDER-KEY U"}},
      {"STORE ORDER-REC", {"ORDER-REC U"}},
      {"FIND CALC CUSTOMER", {"CALC U", "CUSTOMER U"}},
      {"FIND ORDER-REC CURRENT", {"ORDER-REC U"}},
      {"ADD AMOUNT-A TO TOTAL-A", {"AMOUNT-A U"}},
      {"LOCK RECORD ORDER-REC", {"RECORD U", "ORDER-REC U"}},
      {"OBTAIN ORDER-REC", {}},
      {"DELETE ABE01-ITEM-A ITEM-B ITEM-C", {"ITEM-A U", "ITEM-B U"}},  // whole tokens
  });
}

TEST_F(Database, BindAndFree) {
  expectCases({
      {"BIND MAP ORDER-MAP", {"ORDER-MAP U"}},
      {"BIND CUSTOMER", {"CUSTOMER U"}},
      {"BIND RUN-UNIT", {}},
      {"BIND TASK", {}},
      {"FREE ALL", {}},
      {"FREE WORK-AREA", {"WORK-AREA U"}},
      {"FREE", {}},
  });
}

TEST_F(Database, SetWriteReadAndQueueUpdates) {
  expectCases({
      {"WRITE QUEUE MSG-RECORD", {"MSG-RECORD A"}},
      {"READ X", {}},
      {"SET FLAG-A TO ON", {}},  // only TO, which is filed as nothing
      {"SET FLAG-B DATA-C", {"DATA-C U"}},
      {"READ MOVE A-1 TO B-1", {"A-1 A"}},  // no later family sees the line
      {"UPDATE QUEUE Q-REC", {"Q-REC A"}},
      {"UPDATE Q-DATA", {"Q-DATA U"}},  // the MOVE family's
  });
}

TEST_F(Database, AcceptAndReturn) {
  expectCases({
      {"ACCEPT X FROM DATE", {}},
      {"ACCEPT IDMS TASK-CODE INTO WS-CODE", {"WS-CODE A"}},
      {"ACCEPT IDMS SYSVERSION WS-VERSION", {"WS-VERSION A"}},
      {"ACCEPT IDMS REC-KEY FROM ORDER-REC", {"REC-KEY A", "ORDER-REC U"}},
      {"ACCEPT IDMS A-1 B-1", {"A-1 A", "B-1 U"}},
      {"RETURN CUST-KEY FROM CUST-INDEX", {"CUST-KEY A", "CUST-INDEX U"}},
      {"RETURN A-2 B-2", {"A-2 A", "B-2 U"}},
  });
}

TEST_F(Database, KeyAndKeep) {
  expectCases({
      {"KEY INTO KEY-FIELD", {"KEY-FIELD A"}},
      {"TEST SWITCH-A", {"SWITCH-A A"}},
      {"INITVAL SWITCH-B SWITCH-C", {"SWITCH-B A"}},
      {"USING LOW-VALUES", {}},
      {"NOTIFY", {}},
      {"KEEP EXCLUSIVE CUSTOMER", {"CUSTOMER U"}},
      {"KEEP CURRENT ALL", {}},
      {"KEEP EXCLUSIVE CURRENT CUSTOMER", {"CURRENT U"}},
      {"KEEP EXCLUSIVE,CURRENT ORDER-REC", {"ORDER-REC U"}},
      {"KEEP LONGTERM ALL", {}},
  });
}

}  // namespace
}  // namespace vrx::document::test
