// Message printing and the abort: X1DISP prints MESSAGE-LINE on the run's
// print file; the abort, taken after the message lines of an open failure,
// closes the design files that are open and ends the call of VKIO. Also the
// close entry, through which the run time closes every file at the end.
#include <string>

#include "common/records.h"
#include "services/vkio.h"

namespace vrx {

void VKIO::x1disp() {
  if (!lk().is(PRINT_OPEN_SW, "1")) {
    lk().set(PRINT_OPEN_SW, '1');
    lk().setNum(PRINT_LINE_COUNT, 0);
    if (!print_.isOpen()) openPrintFile();
  } else if (!print_.isOpen()) {
    // The abort closed the file and left its switch: the message lines of
    // the run continue in the same file.
    openPrintFile();
  }
  if (lk().is(PRINT_CLOSE_SW, "C") && lk().is(PRINT_OPEN_SW, "1")) {
    lk().set(PRINT_OPEN_SW, ' ');
    files::checked(print_, "CLOSE", print_.close());
    return;
  }
  std::string record(lk().text(PRINT_CONTROL));
  record += lk().text(MESSAGE_LINE);
  record.append(52, ' ');
  files::checked(print_, "WRITE", print_.writeAdvancing(record, 1));
  lk().setNum(PRINT_LINE_COUNT, (lk().num(PRINT_LINE_COUNT) + 1) % 100000);
}

void VKIO::openPrintFile() {
  // Created by the first open of the run, extended by every later one, so
  // a reopened print file keeps the lines already printed.
  const auto mode = printOpenedOnce_ ? files::OpenMode::Extend : files::OpenMode::Output;
  namesFromPaths();
  const std::string label = isBlank(namePrint_) ? std::string("the print file (PATH-PRINT is blank)") : namePrint_;
  files::checked(label, "OPEN", print_.open(namePrint_, mode));
  printOpenedOnce_ = true;
}

void VKIO::printMessage(std::string_view text) {
  lk().set(MESSAGE_LINE, text);
  x1disp();
}

void VKIO::abort() {
  // The open switches stay as they are; a file the abort closed reports its
  // later reads and closes through its status, never as a run-time error.
  static constexpr const KeyedFile* kClosed[] = {&kJljab, &kJljad, &kJljar, &kJljat};
  for (const KeyedFile* f : kClosed) {
    files::File& file = this->*f->file;
    if (lk().is(f->openSw, "1") && file.isOpen()) lk().set(f->status, file.close().text());
  }
  if (lk().is(PRINT_OPEN_SW, "1") && print_.isOpen()) files::checked(print_, "CLOSE", print_.close());
  throw AbortRequest{};
}

int16_t VKIO::closeEntry() {
  // The file list order; the records may be gone by now, so only the files
  // themselves are touched.
  files::File* const kFiles[] = {&controlCards_, &jljab_,  &jljad_,       &jljx4_,      &jljar_,
                                 &jljat_,        &jljxr_,  &jljex_,       &jljux_,      &source_,
                                 &secondOutput_, &jljcx4Out_, &jljx4oOut_, &jljas_,      &print_};
  for (files::File* file : kFiles) {
    if (file->isOpen()) file->close();
  }
  return returnCode_;
}

}  // namespace vrx
