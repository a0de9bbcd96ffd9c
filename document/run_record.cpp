// The records VRXAC files in JLJAS besides the manual: the run record of a
// run that asks for it (control-card column 53 "1") and, while a capture is
// active, a copy of each manual line. Both build in the one JLJAS record
// area and set only their own positions; the rest stays as it was.
#include <cstdio>

#include "document/vrxac.h"
#include "platform/clock/clock.h"

namespace vrx::document {

namespace {
}  // namespace

void Vrxac::writeCapturedLine() {
  jljasRecord.setCol(2, captureKind);
  jljasRecord.setCol(3, kBlank);
  // each run of lines of one kind is numbered from 000000
  if (captureKind == lastCaptureKind) {
    captureSequence = (captureSequence + 1) % 1000000;
  } else {
    lastCaptureKind = captureKind;
    captureSequence = 0;
  }
  jljasRecord.put(9, digitText(captureSequence, 6));
  jljas.request = '1';
  writeStatistics();
}

void Vrxac::writeRunRecord() {
  jljasRecord.put(2, "A1");
  jljasRecord.put(4, "VRXAC");
  // the run stamp holds the start as MM/DD/YY and HHMMSS
  jljasRecord.put(9, runStamp.cols(7, 8));
  jljasRecord.put(11, runStamp.cols(1, 2));
  jljasRecord.put(13, runStamp.cols(4, 5));
  jljasRecord.put(15, runStamp.cols(9, 14));
  jljasRecord.put(27, "10.18.16MAY 12, 1993");
  jljasRecord.put(47, digitText(recordsReadTotal, 5));
  jljasRecord.put(57, "0000");
  jljasRecord.put(61, digitText(pageCounter, 4));
  jljasRecord.put(65, digitText(writtenCount, 5));
  const clock::Moment now = clock::now();
  char time[16];
  std::snprintf(time, sizeof time, "%02d%02d%02d", now.hour % 100, now.minute % 100, now.second % 100);
  jljasRecord.put(70, time);
  writeStatistics();
}

}  // namespace vrx::document
