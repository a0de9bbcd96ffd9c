// VKIO: the I/O program. Every generator program reads the design work
// files and the control cards, puts generated lines and uses the name,
// token, display and print services through it. A caller puts a function
// string into FUNCTION-CODE and calls VKIO with the twelve common records;
// VKIO runs the one request named and leaves its results in the records.
// Its files, their positions and its one-time switches live here from the
// first call to the end of the run.
//
// The requests are member functions defined in files named for what they
// do (design files, line writer, get-next, put-line, name services ...).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/files/files.h"
#include "platform/loader/gen_program.h"

namespace vrx {

class VKIO final : public GenProgram {
 public:
  VKIO();
  bool hasCloseEntry() const override { return true; }
  // The second entry point: close every open file in the order of the file
  // list and return VKIO's return code.
  int16_t closeEntry() override;

 protected:
  void run() override;

 private:
  // Thrown by abort() inside a request; caught in run(): the abort ends the
  // call of VKIO, never the request's caller.
  struct AbortRequest {};

  void fileSetUp();
  void perCallSetUp();
  void runSetUp();

  // --- the requests, in the order of the dispatch table ---
  void getJlgad();     // GJLGAD
  void getJlgat();     // GJLGAT
  void putJlgaz();     // PJLGAZ
  void getJlgab();     // GJLGAB
  void gtName();       // GTNAME
  void getJlgux();     // GJLGUX
  void getJlgar();     // GJLGAR
  void putJlgas();     // PJLGAS
  void presws();       // PRESWS
  void g5x();          // G5X
  void g9x();          // G9X
  void readJljab();    // RJLJAB
  void readJljad();    // RJLJAD
  void readJljar();    // RJLJAR
  void readJljat();    // RJLJAT
  void readJljx4();    // RJLJX4
  void jljcx4();       // JLJCX4
  void jljx4o();       // JLJX4O
  void writeJljas();   // WJLJAS
  void writeJljaz();   // WJLJAZ
  void readJllxx();    // RJLLXX
  void x1disp();       // X1DISP
  void getJlgxr();     // GJLGXR
  void gename();       // GENAME
  void gtoken();       // GTOKEN
  void gqual();        // GQUAL
  void readJljxr();    // RJLJXR
  void readJljex();    // RJLJEX

  void unknownRequest();

  // Message printing and abort.
  void printMessage(std::string_view text);  // MESSAGE-LINE := text, then X1DISP
  [[noreturn]] void abort();

  // --- one-time switches and the run's copy of SOURCE-PATH ---
  bool fileSetUpDone_ = false;
  bool runSetUpDone_ = false;
  std::string sourcePathCopy_ = std::string(88, ' ');

  // --- file names: input names 64 characters (a 60-character path and 4
  // blanks), output names 88 ---
  std::string nameJllxx_, nameJljab_, nameJljar_, nameJljxr_, nameJljex_, nameJljas_,
      namePrint_, nameJljx4_, nameJljat_, nameJljux_;

  // --- the files, in the order of the file list (the close entry closes
  // them in this order) ---
  files::File controlCards_{files::Org::LineSequential, 80};
  files::File jljab_{files::Org::Indexed, 84, {1, 14}};
  files::File jljad_{files::Org::Indexed, 84, {1, 14}};
  files::File jljx4_{files::Org::Indexed, 86, {1, 16}};
  files::File jljar_{files::Org::Indexed, 90, {1, 37}};
  files::File jljat_{files::Org::Indexed, 84, {1, 14}};
  files::File jljxr_{files::Org::Indexed, 71, {0, 71}};
  files::File jljex_{files::Org::Indexed, 3606, {0, 3}};
  files::File jljux_{files::Org::Indexed, 131, {1, 50}};
  files::File source_{files::Org::LineSequential, 80};
  files::File secondOutput_{files::Org::LineSequential, 80};
  files::File jljcx4Out_{files::Org::LineSequential, 80};
  files::File jljx4oOut_{files::Org::LineSequential, 80};
  files::File jljas_{files::Org::Indexed, 84, {1, 24}};
  files::File print_{files::Org::LineSequential, 133};

  // --- storage of the design-file requests ---

  // --- storage of the line writer, get-next, kind-positioning, JLJAS and
  // working-storage copy requests ---

  // --- storage of the put-line request, name services and trace outputs ---
};

}  // namespace vrx
