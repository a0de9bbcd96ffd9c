// The BILLING chapter: every documented report, screen, input, file,
// database and program with the charge units of its "X1" billing record,
// a total per kind and for the system, then the billing recap and the
// system summary with the project's estimates.
//
// The chapter is one sequence: the five object blocks, the database total
// (only when the database block ran), the program block, the system total,
// the recap and the summary. The counters are kindTotals (storage.h).
#include "document/vrxac.h"

namespace vrx::document {

namespace {

// A number in `width` print positions with leading zeros blanked; a
// number too long keeps its last digits, as a move to the column does.
std::string edited(long value, std::size_t width) { return zeroSuppressed(value < 0 ? -value : value, width); }

// tenths as ZZZ.9 (three integer digits kept, the point, one digit)
std::string tenths(long value) {
  std::string s = zeroSuppressed(value / 10 % 1000, 3);
  if (s == "  0") s = "   ";
  return s + "." + std::to_string(value % 10);
}

// hundredths with `integers` integer positions: Z(n).99
std::string hundredths(long value, std::size_t integers) {
  const long whole = value / 100;
  const std::string s = whole == 0 ? std::string(integers, ' ') : zeroSuppressed(whole, integers);
  const long cents = value % 100;
  return s + "." + static_cast<char>('0' + cents / 10) + static_cast<char>('0' + cents % 10);
}

// n / d to the nearest tenth, halves away from zero: n x 100 / d, then
// plus 5 and / 10
long roundedTenths(long n, long d) {
  const long h = n * 100 / d;
  return (h < 0 ? h - 5 : h + 5) / 10;
}

// n / d to the nearest hundredth, a half going up: n x 1000 / d, then / 10
// with one more when the dropped digit is 5 or more
long roundedHundredths(long n, long d) {
  const long t = n * 1000 / d;
  return t / 10 + (t % 10 >= 5 ? 1 : 0);
}

// the share of charged objects, to the nearest whole per cent (a half up)
long percentage(long charged, long total) {
  if (total == 0) return 0;
  return (charged * 1000 / total + 5) / 10;
}

struct BillingKind {
  char kind;
  std::string_view heading, totalLabel;
};
constexpr BillingKind kBillingKinds[] = {
    {'F', "--- REPORTS ---", "REPORT TOTAL"}, {'G', "--- SCREENS ---", "SCREEN TOTAL"},
    {'I', "--- INPUTS ---", "INPUT TOTAL"},   {'K', "--- FILES ---", "FILE TOTAL"},
    {'L', "-- DATABASE --", "DATABASE TOTAL"}, {'M', "--- PROGRAMS ---", "PROGRAM TOTAL"},
};
constexpr std::string_view kRecapLabels[] = {"REPORTS", "SCREENS", "INPUTS", "FILES", "DATABASES", "PROGRAMS"};

}  // namespace

void Vrxac::getChargeUnits() {
  const std::string_view units = jljad.text().substr(0, 5);
  std::size_t last = 5;
  while (last > 0 && units[last - 1] == kBlank) --last;
  // right-justified, blanks (inner ones too) read as zeros
  std::string work(5 - last, '0');
  work += units.substr(0, last);
  for (char& c : work)
    if (c == kBlank) c = '0';
  billingUnits = allDigits(work) ? static_cast<int>(readDigits(work)) : 0;
}

void Vrxac::billingTotalLine(std::string_view label, long count) {
  Text<68> line;
  line.putField(4, 61, label);
  line.put(62, edited(count, 7));
  printLine_.clear();
  printLine_.put(1, line.view());
  printLine();
}

void Vrxac::billingObject(std::size_t entry) {
  const char kind = jljab.kind();
  const std::string name(jljab.objectName());
  const std::string title(jljab.text().substr(0, 50));
  startJljad(kind, name, "X1");
  if (jljad.objectChanged != kBlank) return;  // no billing record: not listed, not counted
  if (kind == 'M') {
    numberField = jljad.text().substr(7, 5);
    rightJustifyNumber();
    estimateLinesOfCode += static_cast<long>(readDigits(numberField.view()));
  }
  getChargeUnits();
  auto& k = kindTotals[entry];
  if (billingUnits == 0) {
    ++k[kNoChargeCount];
  } else {
    ++k[kChargeCount];
    k[kChargeUnits] += billingUnits;
  }
  kindUnitsTotal += billingUnits;
  grandUnitsTotal += billingUnits;
  if (lineCounter >= pageLength) chapterPage();
  Text<68> line;
  line.setCol(1, '.');
  line.put(3, name);
  line.setCol(12, '-');
  line.put(14, title);
  line.put(64, edited(billingUnits, 5));
  printText(line.view());
}

bool Vrxac::billingKindBlock(char kind, std::size_t entry, std::string_view headingText) {
  if (!present(kind) || !selected(kind)) return false;
  printLine_.clear();
  printLine_.put(1, headingText);
  if (kind == 'M') extraSpacing = 1;
  lineAdvance = 2;
  printLine();
  startJljab(kind, "", "");
  for (; jljab.kindEnded == kBlank; readJljab()) {
    jljab.request = 'N';
    if (!catalogueItemCounts()) continue;
    billingObject(entry);
  }
  return true;
}

void Vrxac::billingChapter() {
  if (billingFlag != 'Y' || !wholeSystem()) return;
  setTitles("BILLING", ". BILLING");
  chapterPage();
  printLine_.clear();
  printLine_.setCol(1, '=');
  if (controlCard.col(49) < '4') {
    pageStarted = 'X';
    prefaceName = "BILL    ";
    chapterPreface();
  }

  for (std::size_t entry = 0; entry < 6; ++entry) {
    const BillingKind& b = kBillingKinds[entry];
    if (!billingKindBlock(b.kind, entry, b.heading)) continue;
    lineAdvance = 2;
    billingTotalLine(b.totalLabel, kindUnitsTotal);
    kindUnitsTotal = 0;
    lineAdvance = 2;
  }

  // the system total, single spaced
  Text<69> rule;
  rule.put(62, "--------");
  printText(rule.view());
  billingTotalLine("", grandUnitsTotal);
  printText(rule.view());

  billingRecap();
  systemSummary();
}

void Vrxac::billingRecap() {
  for (auto& k : kindTotals) {
    recapTotals[kChargeCount] += k[kChargeCount];
    recapTotals[kChargeUnits] += k[kChargeUnits];
    recapTotals[kNoChargeCount] += k[kNoChargeCount];
  }
  recapTotals[kTotalCount] += recapTotals[kChargeCount] + recapTotals[kNoChargeCount];
  recapTotals[kTotalUnits] += recapTotals[kChargeUnits];
  for (auto& k : kindTotals) {
    k[kTotalCount] += k[kChargeCount] + k[kNoChargeCount];
    k[kTotalUnits] += k[kChargeUnits] + k[kNoChargeUnits];
  }

  chapterPage();
  printText("   BILLING RECAP");
  printText("                      CHARGE        NO CHARGE      TOTAL      PCT");
  auto recapLine = [&](std::string_view label, const std::array<long, 6>& c) {
    Text<65> line;
    line.putField(9, 20, label);
    line.put(21, edited(c[kChargeCount], 3));
    line.put(25, edited(c[kChargeUnits], 7));
    line.put(35, edited(c[kNoChargeCount], 3));
    line.put(39, edited(c[kNoChargeUnits], 7));
    line.put(49, edited(c[kTotalCount], 3));
    line.put(53, edited(c[kTotalUnits], 7));
    line.put(63, edited(percentage(c[kChargeCount], c[kTotalCount]), 3));
    printText(line.view());
  };
  for (std::size_t entry = 0; entry < 6; ++entry) recapLine(kRecapLabels[entry], kindTotals[entry]);
  printText("                    --- -------   --- -------   --- -------   ---");
  recapLine("TOTAL", recapTotals);
}

void Vrxac::systemSummary() {
  printTocMark("SYSTEM SUMMARY", "");
  printText("   SYSTEM SUMMARY", 2);

  const std::string_view n = overheadNumbers.view();
  const long team = readDigits(n.substr(0, 2)), persons = readDigits(n.substr(2, 2));
  const long elapsed = readDigits(n.substr(4, 3)), work = readDigits(n.substr(7, 3));
  Text<43> teamLine;
  teamLine.put(6, "TEAM SIZE");
  teamLine.put(16, edited(team, 2));
  teamLine.put(19, "PERSONS (");
  teamLine.put(28, edited(persons, 2));
  teamLine.put(31, "PERSON DAYS)");
  printText(teamLine.view());

  printText("            DAYS     WEEKS     MONTHS", 2);
  auto estimateLine = [&](std::string_view label, long days, long perWeek, long perMonth) {
    Text<37> line;
    line.put(1, label);
    line.put(13, edited(days % 10000, 4));
    line.put(22, tenths(roundedTenths(days, perWeek)));
    line.put(33, tenths(roundedTenths(days, perMonth)));
    printText(line.view());
  };
  estimateLine("ELAPSED", elapsed, 7, 30);
  estimateLine("WORK", work, 5, 20);
  estimateLine("PERSON", persons * work, 5, 20);

  printText("PRODUCT", 2);
  const long programs = kindTotals[5][kTotalCount], products = recapTotals[kTotalCount];
  auto productLine = [&](std::string_view label, long value, std::string_view tail) {
    Text<66> line;
    line.put(5, label);
    line.put(30, edited(value, 7));
    line.put(37, tail);
    printText(line.view());
  };
  productLine("APPLICATION MANUAL PAGES", pageCounter, " + APPENDICES");
  productLine("PRODUCTS", products, "");
  productLine("PROGRAMS", programs, "");
  productLine("LINES OF CODE", estimateLinesOfCode, "");

  printText("               PER DAY     PER MO.     PER PERSON DAY", 2);
  // every division is guarded: no work days (or no persons) is a zero rate
  auto rateLine = [&](std::string_view label, long q) {
    Text<47> line;
    line.put(1, label);
    line.put(16, hundredths(work == 0 ? 0 : roundedHundredths(q, work), 4));
    line.put(26, hundredths(work == 0 ? 0 : roundedHundredths(q * 20, work), 6));
    line.put(38, hundredths(work == 0 || persons == 0 ? 0 : roundedHundredths(q, work * persons), 7));
    printText(line.view());
  };
  rateLine("PROGRAMS", programs);
  rateLine("PRODUCTS", products);
  rateLine("LINES OF CODE", estimateLinesOfCode);
}

}  // namespace vrx::document
