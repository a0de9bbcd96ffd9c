// VKRSX: registrations in the performed-routine table (template or
// prepared name, default paragraph number, the 500-entry limit) and the
// summary of the table functions whose W1- routines were registered.
//
// The program keeps its W1- list for the whole run (the library stays
// loaded), so every test uses table codes of its own.
#include <string>

#include "tests/translate/generator_fixture.h"

namespace vrx::test {
namespace {

const Field kFunctionList{Rec::Operand, 177, 25 * 26, Enc::Text};
const Field kFunctionCount{Rec::Operand, 840, 3, Enc::Digits};

class RoutineTable : public GeneratorTest {
 protected:
  RoutineTable() { lk().setNum(FRAME_TABLE_COUNT, 1); }
  void registerTemplate(std::string_view templ, std::string_view slot, std::string_view parent,
                        std::string_view suffix = {}) {
    lk().set(TEMPLATE_LINE, templ);
    lk().set(OPERAND_SLOT_1, slot);
    lk().set(PARA_PARENT, parent);
    lk().set(PARA_SUFFIX, suffix);
    callProgram("VKRSX");
  }
  void registerName(std::string_view name, std::string_view parent = "M1-MAINLINE",
                    std::string_view suffix = "010") {
    lk().clear(OPERAND_SLOT_1);
    lk().set(BASE_NAME_BLOCK, name);
    lk().set(PARA_PARENT, parent);
    lk().set(PARA_SUFFIX, suffix);
    callProgram("VKRSX");
  }
  std::string stored(uint32_t n) { return std::string(lk().text(FRAME_TABLE_NAME.part(1, 55).entry(n, 55))); }
  // The caller's list: one entry per table code, all flags blank.
  void functionList(const std::vector<std::string>& codes) {
    lk().clear(kFunctionList);
    for (uint32_t i = 0; i < codes.size(); ++i) lk().set(kFunctionList.part(i * 25 + 1, 5), codes[i]);
    lk().setNum(kFunctionCount, static_cast<long long>(codes.size()));
  }
  std::string flags(uint32_t entry) { return std::string(lk().text(kFunctionList.part((entry - 1) * 25 + 12, 14))); }
  void summary() {
    lk().setNum(FRAME_TABLE_COUNT, -999);
    callProgram("VKRSX");
  }
};

TEST_F(RoutineTable, RegistrationsFillTheNextEntry) {
  registerTemplate("G-READ-#####", "CUSTG", "G-GET-CUSTG");
  EXPECT_EQ(lk().num(FRAME_TABLE_COUNT), 2);
  EXPECT_EQ(stored(2), padded("G-READ-CUSTG", 25) + padded("G-GET-CUSTG", 25) + "010  ");
  // With a blank slot the prepared name is the routine; a given paragraph
  // number stays.
  registerName("X1-DISPLAY", "ENTRY POINT", "020");
  registerName("Z1-EOJ");
  EXPECT_EQ(stored(3), padded("X1-DISPLAY", 25) + padded("ENTRY POINT", 25) + "020  ");
  EXPECT_EQ(std::string(lk().text(PARA_PARENT)), padded("M1-MAINLINE", 25));
  EXPECT_EQ(lk().num(FRAME_TABLE_COUNT), 4);
}

TEST_F(RoutineTable, TheFiveHundredthEntryIsTheLast) {
  lk().setNum(FRAME_TABLE_COUNT, 499);
  registerName("G-PUT-LASTX");
  EXPECT_EQ(lk().num(FRAME_TABLE_COUNT), 500);
  EXPECT_EQ(stored(500).substr(0, 11), "G-PUT-LASTX");
  registerName("G-PUT-OVERX");
  EXPECT_EQ(lk().num(FRAME_TABLE_COUNT), 500);
  EXPECT_EQ(stored(500).substr(0, 11), "G-PUT-LASTX");
  // A count below zero addresses no entry: nothing is stored.
  lk().setNum(FRAME_TABLE_COUNT, -5);
  registerName("G-PUT-NEGAT");
  EXPECT_EQ(lk().num(FRAME_TABLE_COUNT), -5);
}

TEST_F(RoutineTable, SummaryMarksTheTableFunctionsInUse) {
  registerName("W1-SEARCH-CUSAB");
  EXPECT_EQ(stored(2).substr(0, 15), "W1-SEARCH-CUSAB");  // in the frame table too
  registerName("W1-NEXT-CUSAB");
  registerName("W1-RESET-CUSAB");
  registerName("W1-LAST-ORDAB");
  registerName("W1-PRINT-ORDAB");  // no table function
  registerName("W1-SORT-PRDAB");   // no entry for its table in the list

  functionList({"ORJAB", "CUJAB"});
  summary();
  EXPECT_EQ(lk().num(FRAME_TABLE_COUNT), -999);
  //                       001...........014
  EXPECT_EQ(flags(2), std::string("  Y      Y   Y"));  // SEARCH 003, NEXT 010, RESET 014
  EXPECT_EQ(flags(1), std::string("            Y "));  // LAST 013
  EXPECT_EQ(std::string(lk().text(JNAME_PREFIX)), "PRJAB");

  functionList({"ORJAB", "CUJAB"});
  lk().setNum(kFunctionCount, 0);
  summary();
  EXPECT_EQ(flags(1), std::string(14, ' '));
  EXPECT_EQ(flags(2), std::string(14, ' '));
}

TEST_F(RoutineTable, TheTableRoutineListKeepsFourHundredNinetyNine) {
  // However many were kept before, 499 more fill the list.
  for (int i = 0; i < 499; ++i) {
    lk().setNum(FRAME_TABLE_COUNT, 1);
    registerName("W1-ADD-FL" + std::to_string(100 + i % 900).substr(0, 3));
  }
  lk().setNum(FRAME_TABLE_COUNT, 1);
  registerName("W1-SORT-ZZXYZ");
  EXPECT_EQ(stored(2).substr(0, 13), "W1-SORT-ZZXYZ");  // the frame table still takes it
  functionList({"ZZJYZ"});
  summary();
  EXPECT_EQ(flags(1), std::string(14, ' '));
}

}  // namespace
}  // namespace vrx::test
