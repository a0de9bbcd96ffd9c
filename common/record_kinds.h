// The record kinds (key columns 11-12) a program's own design records can
// hold: every kind that one of the system's programs reads under a
// program's key, the generator's, the documentation generator's and those
// of the other subsystems. The list is generous on purpose (a kind read
// under another owner kind, or a trace kind, is taken as well): a kind
// named here is never reported, and one outside it is read by no program,
// so its record is lost without a word (XE typed for X3).
#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

namespace vrx {

inline constexpr std::string_view kProgramRecordKinds[] = {
    "1B", "1C", "1R", "8C", "9W", "@@", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "AC", "AK", "B1", "B2",
    "B5", "B6", "BE", "BY", "C1", "C2", "C3", "C4", "C9", "CB", "CG", "CI", "CP", "CV", "CW", "D1", "D2", "D3",
    "D5", "D6", "DB", "DD", "DE", "DI", "DK", "DM", "DO", "DP", "DS", "DT", "DU", "DW", "DZ", "E1", "EC", "ED",
    "EQ", "ES", "ET", "FD", "FE", "FG", "FK", "FL", "FN", "FP", "FR", "G1", "GA", "GB", "GC", "GD", "GI", "GL",
    "GO", "GS", "GT", "I2", "I7", "IC", "IF", "IR", "IS", "L1", "LA", "LC", "LG", "LK", "LN", "LR", "LU", "M1",
    "M2", "MF", "MR", "MS", "MX", "N1", "N2", "N3", "N7", "ND", "NO", "O1", "O2", "O5", "O6", "O7", "O9", "OC",
    "OD", "OP", "OQ", "OR", "OU", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P9", "PA", "PB", "PC", "PD", "PE",
    "PF", "PG", "PI", "PM", "PO", "PP", "PR", "PT", "PV", "PW", "PX", "PY", "Q1", "Q2", "Q6", "QQ", "R0", "R1",
    "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "RA", "RB", "RC", "RD", "RE", "RI", "RO", "RR", "RS", "RT",
    "S1", "S2", "S5", "S6", "SC", "SK", "SO", "SQ", "SU", "T1", "T2", "T3", "T4", "TA", "TB", "TI", "TM", "TN",
    "TO", "TP", "TR", "TV", "TZ", "U2", "U3", "U4", "UE", "US", "VA", "VD", "VH", "VI", "VP", "VR", "VS", "VU",
    "W$", "W2", "X0", "X1", "X2", "X3", "X4", "X8", "XQ", "XT",
};

// The list is searched by halves (every record of a program is looked up).
static_assert(std::is_sorted(std::begin(kProgramRecordKinds), std::end(kProgramRecordKinds)),
              "the record kinds stand in their order");

// The sort groups' kinds (H2 to HZ) and the control break H1 are known as a
// range.
inline bool programRecordKindKnown(std::string_view kind) {
  if (kind.size() != 2) return false;
  if (kind[0] == 'H' && ((kind[1] >= '1' && kind[1] <= '9') || (kind[1] >= 'A' && kind[1] <= 'Z'))) return true;
  return std::binary_search(std::begin(kProgramRecordKinds), std::end(kProgramRecordKinds), kind);
}

}  // namespace vrx
