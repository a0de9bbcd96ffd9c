// The message file and the end of every run.
//
// writeMessage() is the one way to the message file: each record is a
// space, the 80 characters of the message line and 52 spaces. endOfRun()
// finishes the manual, closes every open file with its close message,
// writes "VRXAC - EOJ." and closes the message file.
#include <cassert>
#include <filesystem>

#include "document/vrxac.h"

namespace vrx::document {

void Vrxac::writeMessage() {
  files::File& f = *fMessage_;
  if (messageFileOpen != '1') {
    messageFileOpen = '1';  // set before the open: a failed open is not retried
    messageCount = 0;
    files::checked(nameMessage, "OPEN", f.open(nameMessage, files::OpenMode::Output));
  }
  Text<133> record;
  record.put(2, messageLine.view());
  files::checked(nameMessage, "WRITE", f.writeAdvancing(record.c, 1));
  ++messageCount;
}

void Vrxac::message(std::string_view text) {
  messageLine = text;
  writeMessage();
}

void Vrxac::endOfRun() {
  // A manual that was never started is not created for the end of the run.
  if (printStarted) {
    levelChangeMarks.setCol(2, '1');
    printLine();
  }
  auto closeDesign = [&](DesignFileBlock& b) {
    if (b.openSwitch != '1') return;
    b.request = 'C';
    designAccess(b);
  };
  auto closeWorkFile = [&](WorkFileBlock& w) {
    if (w.openSwitch == '1') closeWork(w);
  };
  closeDesign(jljab);
  closeDesign(jljad);
  closeDesign(jljaf);
  closeWorkFile(jljag);
  closeWorkFile(jljam);
  closeDesign(jljat);
  closeDesign(jljro);
  closeWorkFile(jljcl);
  keepCardFile();
  closeWorkFile(jljas);
  manualWriter('C');
  // the two files the ten above leave out
  closeDesign(jljbr);
  closeWorkFile(jljah);

  message("VRXAC - EOJ.");
  if (messageFileOpen == '1') {
    files::checked(nameMessage, "CLOSE", fMessage_->close());
    messageFileOpen = ' ';
  }
  removeWorkFolder();
}

// The definition cards are output, not scratch: the run's card file goes
// beside the manual as JLJCL.CRD before the work folder is removed. A run
// that wrote no cards leaves no card file there (an earlier run's would
// pass for this one's).
void Vrxac::keepCardFile() {
  std::error_code ec;
  if (workFolder.empty() || nameManual.empty()) return;
  const std::string cards = workPath(jljcl.name);
  const std::filesystem::path kept = std::filesystem::path(nameManual).parent_path() / kCardFileName;
  if (!std::filesystem::exists(cards, ec)) {
    std::filesystem::remove(kept, ec);
    return;
  }
  std::filesystem::copy_file(cards, kept, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) message("JLJCL NOT KEPT AS " + kept.string().substr(0, 60));
}

// The second entry point: whatever is still open is closed (and so moved
// into place) without further messages, and the work folder goes.
void Vrxac::closeAllQuietly() {
  for (auto* f : {&fJljab_, &fJljad_, &fJljaf_, &fJljat_, &fJljbr_, &fJljro_, &fJljam_, &fJljah_, &fJljag_,
                  &fJljcl_, &fJljas_, &fManual_, &fMessage_, &fControl_})
    if (*f && (*f)->isOpen()) (*f)->close();
  for (DesignFileBlock* b : {&jljab, &jljad, &jljaf, &jljat, &jljbr, &jljro}) b->openSwitch = '0';
  for (WorkFileBlock* w : {&jljam, &jljah, &jljag, &jljcl, &jljas}) w->openSwitch = '0';
  manualOpen = '0';
  messageFileOpen = ' ';
  controlOpen = '0';
  removeWorkFolder();
}

}  // namespace vrx::document
