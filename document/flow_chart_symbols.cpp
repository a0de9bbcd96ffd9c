// The device symbols of the flow chart's file entries: five rows of twelve
// characters at chartRow, chartColumn, chosen by the entry's device (the
// access methods TABLE, QUEUE and TAPE name the device themselves). A disk
// shows the first four characters of its device word in its middle row.
#include <array>

#include "document/vrxac.h"

namespace vrx::document {

namespace {
using Symbol = std::array<std::string_view, 5>;
constexpr Symbol kTape = {"   .-*-.    ", "  *     *   ", " ( TAPE  ) ", "  *     *   ", "   .-*-.    "};
constexpr Symbol kReport = {"XXXXXXXXXXXX", "XX         X", "XX REPORT  X", "XX    .-XX/ ", "XXX--/      "};
constexpr Symbol kScreen = {" XXXXXXXXXX ", "(X        X)", "X  SCREEN  X", "(X        X)", " XXXXXXXXXX "};
constexpr Symbol kTable = {"XXXXXXXXXXX ", "X         X ", " X TABLE X  ", "  X     X   ", "   XXXXX    "};
constexpr Symbol kQueue = {"----------- ", "            ", "   FILE     ", "            ", "----------- "};
constexpr Symbol kCard = {" /XXXXXXXXXX", "X          X", "X   CARD   X", "X          X", "XXXXXXXXXXXX"};
}  // namespace

void Vrxac::drawFileSymbol() {
  if (fdAccess.is("TABLE") || fdAccess.is("QUEUE") || fdAccess.is("TAPE")) fdDevice = fdAccess.view();
  Symbol disk = {" XXXXXXXXXXX", "(X       X( ", "", "(X       X( ", " XXXXXXXXXXX"};
  const Symbol* symbol = &kCard;
  if (fdDevice.is("DISK") || fdDevice.is("3330") || fdDevice.is("3340") || fdDevice.is("3350")) {
    diskSymbolMiddle.put(4, fdDevice.cols(1, 4));
    disk[2] = diskSymbolMiddle.view();
    symbol = &disk;
  } else if (fdDevice.is("TAPE")) {
    symbol = &kTape;
  } else if (fdDevice.is("PRINT")) {
    symbol = &kReport;
  } else if (fdDevice.is("SCREEN")) {
    symbol = &kScreen;
  } else if (fdDevice.is("TABLE")) {
    symbol = &kTable;
  } else if (fdDevice.is("QUEUE") || fdDevice.is("COMM")) {
    symbol = &kQueue;
  }
  chartTextLength = 12;
  chartDirection = 'H';
  for (std::size_t i = 0; i < symbol->size(); ++i) {
    if (i > 0) ++chartRow;
    chartLine = (*symbol)[i];
    placeChartText();
  }
  chartRow -= 4;
}

}  // namespace vrx::document
