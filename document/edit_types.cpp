// The edit types VRXAC knows (domain names such as "MMDDYY", "SSN", "AMT")
// and their lookup for the record-layout and data-definition lines.
//
// A row: name (1-8), stored length (9-10), picture (11-22), shown length
// (23-24), class (25: date, time, other), storage (26-27), digits (28-30),
// decimals (31-32), part lengths (33-35), split-display flag (36-37),
// separated form (38-49).
#include <array>

#include "document/vrxac.h"

namespace vrx::document {

namespace {
// Searched in row order; the first equal name wins.
constexpr std::array<std::string_view, 91> kEditTypes = {
    "DDMMMYY 07DD/MMM/YY   09DSX007  32201DD/MMM/YY   ",  // 1
    // 2: the four-digit year, named YR like the other such rows (under row
    // 1's name the lookup could never return it)
    "DDMMMYR 09DD/MMM/YYYY 11DSX009  32201DD/MMM/YYYY ",  // 2
    "DDMMYY  06DD/MM/YY    08DSX006  22201DD/MM/YY    ",  // 3
    "DDMMYYP 04DD/MM/YY    08DZP0070022200DD/MM/YY    ",  // 4
    "DDMMYYQ 04DD/MM/YY    08DZQ0070022200DD/MM/YY    ",  // 5
    "DDMMYYU 04DD/MM/YY    08DZU0060022200DD/MM/YY    ",  // 6
    "MMDDYY  06MM/DD/YY    08DSX006  22201MM/DD/YY    ",  // 7
    "MMDDYYP 04MM/DD/YY    08DZP0070022200MM/DD/YY    ",  // 8
    "MMDDYYQ 04MM/DD/YY    08DZQ0070022200MM/DD/YY    ",  // 9
    "MMDDYYU 04MM/DD/YY    08DZU0060022200MM/DD/YY    ",  // 10
    "YYMMDD  06YY/MM/DD    08DSX006  22201YY/MM/DD    ",  // 11
    "YYMMDDP 04YY/MM/DD    08DZP0070022200YY/MM/DD    ",  // 12
    "YYMMDDQ 04YY/MM/DD    08DZQ0070022200YY/MM/DD    ",  // 13
    "YYMMDDU 04YY/MM/DD    08DZU0060022200YY/MM/DD    ",  // 14
    "YMMDD   05Y/MM/DD     07DSX005  22101Y/MM/DD     ",  // 15
    "YMMDDP  03Y/MM/DD     07DZP0050022100Y/MM/DD     ",  // 16
    "YMMDDQ  03Y/MM/DD     07DZQ0050022100Y/MM/DD     ",  // 17
    "YMMDDU  03Y/MM/DD     07DZU0050022100Y/MM/DD     ",  // 18
    "DDMMY   05DD/MM/Y     07DSX005  22101DD/MM/Y     ",  // 19
    "DDMMYP  03DD/MM/Y     07DZP0050022100DD/MM/Y     ",  // 20
    "DDMMYQ  03DD/MM/Y     07DZQ0050022100DD/MM/Y     ",  // 21
    "DDMMYU  03DD/MM/Y     07DZU0050022100DD/MM/Y     ",  // 22
    "MMDDY   05MM/DD/Y     07DSX005  22101MM/DD/Y     ",  // 23
    "MMDDYP  03MM/DD/Y     07DZP0050022100MM/DD/Y     ",  // 24
    "MMDDYQ  03MM/DD/Y     07DZQ0050022100MM/DD/Y     ",  // 25
    "MMDDYU  03MM/DD/Y     07DZU0050022100MM/DD/Y     ",  // 26
    "DDMMYR  08DD/MM/YYYY  10DSX008  22401DD/MM/YYYY  ",  // 27
    "DDMMYRP 05DD/MM/YYYY  10DZP0090022400DD/MM/YYYY  ",  // 28
    "DDMMYRQ 05DD/MM/YYYY  10DZQ0090022400DD/MM/YYYY  ",  // 29
    "DDMMYRU 05DD/MM/YYYY  10DZU0080022400DD/MM/YYYY  ",  // 30
    "MMDDYR  08MM/DD/YYYY  10DSX008  22401MM/DD/YYYY  ",  // 31
    "MMDDYRP 05MM/DD/YYYY  10DZP0090022400MM/DD/YYYY  ",  // 32
    "MMDDYRQ 05MM/DD/YYYY  10DZQ0090022400MM/DD/YYYY  ",  // 33
    "MMDDYRU 05MM/DD/YYYY  10DZU0080022400MM/DD/YYYY  ",  // 34
    "YRMMDD  08YYYY/MM/DD  10DSX008  22401YYYY/MM/DD  ",  // 35
    "YRMMDDP 05YYYY/MM/DD  10DZP0090022400YYYY/MM/DD  ",  // 36
    "YRMMDDQ 05YYYY/MM/DD  10DZQ0090022400YYYY/MM/DD  ",  // 37
    "YRMMDDU 05YYYY/MM/DD  10DZU0090022400YYYY/MM/DD  ",  // 38
    "YYDDD   05YY/DDD      06DSX005  03201YY/DDD      ",  // 39
    "YYDDDP  03YY/DDD      06DZP0050003200YY/DDD      ",  // 40
    "YYDDDQ  03YY/DDD      06DZQ0050003200YY/DDD      ",  // 41
    "YYDDDU  03YY/DDD      06DZU0050003200YY/DDD      ",  // 42
    "YYMM    04YY/MM       05DSX004  20201YY/MM       ",  // 43
    "YYMMP   03YY/MM       05DZP0050020200YY/MM       ",  // 44
    "YYMMQ   03YY/MM       05DZQ0050020200YY/MM       ",  // 45
    "YYMMU   03YY/MM       05DZU0040020200YY/MM       ",  // 46
    "MMYY    04MM/YY       05DSX004  20201MM/YY       ",  // 47
    "MMYYP   03MM/YY       05DZP0050020200MM/YY       ",  // 48
    "MMYYQ   03MM/YY       05DZQ0050020200MM/YY       ",  // 49
    "MMYYU   03MM/YY       05DZU0040020200MM/YY       ",  // 50
    "MMDD    04MM/DD       05DSX004  20201MM/DD       ",  // 51
    "MMM     03MMM         03DSX003  30000MMM         ",  // 52
    "MMMYR   07MMM/YYYY    08DSX007  30401MMM/YYYY    ",  // 53
    "HHMMSS  06HH:MM:SS    08TSX006  22201HH:MM:SS    ",  // 54
    "HHMMSSP 04HH:MM:SS    08TZP0070022200HH:MM:SS    ",  // 55
    "HHMMSSQ 04HH:MM:SS    08TZQ0070022200HH:MM:SS    ",  // 56
    "HHMMSSU 04HH:MM:SS    08TZU0060022200HH:MM:SS    ",  // 57
    "HHMM    04HH:MM       05TSX004  22001HH:MM       ",  // 58
    "HHMMP   03HH:MM       05TZP0050022000HH:MM       ",  // 59
    "HHMMQ   03HH:MM       05TZQ0050022000HH:MM       ",  // 60
    "HHMMU   03HH:MM       05TZU0040022000HH:MM       ",  // 61
    "SSN     09NNN-NN-NNNN 11SSX009  00001NNN-NN-NNNN ",  // 62
    "SSNP    05NNN-NN-NNNN 11SZP0090000000NNN-NN-NNNN ",  // 63
    "SSNQ    05NNN-NN-NNNN 11SZQ0090000000NNN-NN-NNNN ",  // 64
    "SSNU    05NNN-NN-NNNN 11SZU0090000000NNN-NN-NNNN ",  // 65
    "SIN     09NNN-NNN-NNN 11SSX009  00001NNN-NNN-NNN ",  // 66
    "SINP    05NNN-NNN-NNN 11SZP0090000000NNN-NNN-NNN ",  // 67
    "SINQ    05NNN-NNN-NNN 11SZQ0090000000NNN-NNN-NNN ",  // 68
    "SINU    05NNN-NNN-NNN 11SZU0090000000NNN-NNN-NNN ",  // 69
    "TEL     10NNN-NNN-NNNN12SSX010  33401NNN-NNN-NNNN",  // 70
    "TELP    06NNN-NNN-NNNN12SZP0110000000NNN-NNN-NNNN",  // 71
    "TELQ    06NNN-NNN-NNNN12SZQ0110000000NNN-NNN-NNNN",  // 72
    "TELU    06NNN-NNN-NNNN12SZU0110000000NNN-NNN-NNNN",  // 73
    "AMT     11ZZZZZZZZZ.9912SZ90090200000            ",  // 74
    "AMTP    06            12SZP0090200000            ",  // 75
    "CNT     09ZZZZZZZZ9   09SZ90090000000            ",  // 76
    "CNTP    05            09SZP0090000000            ",  // 77
    "PCT     05ZZZ.99      06SZ90030200000            ",  // 78
    "PCTP    03            06SZP0030200000            ",  // 79
    "WGT     09ZZZZZZZZ9   09SZ90090000000            ",  // 80
    "WGTP    05            09SZP0090000000            ",  // 81
    "IND     01X           01SSX001  00000X           ",  // 82
    "STATUS  02XX          02SSX002  00000XX          ",  // 83
    "NAME    35            35SSX035  00000            ",  // 84
    "ADDR    35            35SSX035  00000            ",  // 85
    "CITY    20            20SSX020  00000            ",  // 86
    "ST      02XX          02SSX002  00000XX          ",  // 87
    "COUNTRY 20            20SSX020  00000            ",  // 88
    "ZIP     05NNNNN       05SZN005  00000NNNNN       ",  // 89
    "SNAME   10XXXXXXXXXX  10SSX010  00000XXXXXXXXXX  ",  // 90
    "BOOLEAN 00            00SSX     00000            ",  // 91
};
}  // namespace

// The entry serves as both input and output. The caller puts a name in columns 1-8 of
// editTypeEntry and gets the whole row back in the same place, or a blank entry when the name is
// unknown. editTypeResult tells the two apart: blank for found, NF for not found. A caller that
// still needs the name after a failed lookup must keep its own copy.
void Vrxac::lookUpEditType() {
  // Cleared first because the successful path never sets it; otherwise an NF from an earlier
  // lookup would still stand after a good one.
  editTypeResult.clear();
  // This is a view of the entry's own characters, not a copy, so the entry must not be changed
  // while the search is still comparing against it. Both assignments to it come after the last
  // comparison that uses the name.
  const std::string_view name = editTypeEntry.cols(1, 8);
  for (std::string_view row : kEditTypes) {
    // All eight characters have to agree, padding included, so a short name never matches a longer
    // one that starts the same way: MMDDYY followed by two blanks passes over MMDDYYP, and SSN
    // passes over SSNP. A blank name matches no row, since each row has a name, and ends as NF.
    if (row.substr(0, 8) == name) {
      // For MMDDYYP the entry now reads: stored length 04, picture MM/DD/YY, shown length 08,
      // class D, storage ZP, digits 007, decimals 00, parts 222, flag 00. Not every column is
      // filled in every row: MMDDYY has blank decimals, AMTP has a blank picture, and BOOLEAN has
      // neither digits nor decimals. Code that reads a number from these columns has to allow for
      // blanks.
      editTypeEntry = row;
      return;
    }
  }
  // The name is wiped along with the rest, so a caller that goes on to read lengths or the picture
  // finds blanks instead of columns left from before.
  editTypeEntry.clear();
  // Set after the loop only, so NF means that every row was compared.
  editTypeResult = "NF";
}

}  // namespace vrx::document
