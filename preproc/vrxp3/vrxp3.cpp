// VRXP3: hands back the prepared source (the checked name with the suffix
// "$$$") and completes a CICS or DL/I program on the way: the CICS members
// DFHAID and DFHBMSCA are expanded from the current folder or the COBCPY
// folders after their COPY line (itself commented out), a COPY DLIUIB line
// becomes the DL/I interface block, a dummy switch is declared after the
// working-storage header and set after every X4 statement line holding
// EXEC CICS, and the CICS library is called after the PROCEDURE DIVISION
// USING header (after END DECLARATIVES when declaratives follow it), as a
// sentence of its own. Every line goes through the X4-line classification.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "common/text.h"
#include "platform/console/console.h"
#include "platform/files/files.h"
#include "platform/loader/program.h"
#include "preproc/common/interface.h"
#include "preproc/common/x4_lines.h"

namespace vrx {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDliBlock[] = {
    "01   DLIUIB.",
    "02 UIBPCBAL PICTURE S9(8) USAGE IS COMPUTATIONAL.",
    "02 UIBRCODE.",
    "03 UIBFCTR PICTURE X(01).",
    "88 FCNORESP  VALUE X'00'.",
    "88 FCINVREQ  VALUE X'08'.",
    "88 FCNOTOPEN VALUE X'0C'.",
    "03 UIBDLTR PICTURE X(01).",
    "88 DLPSBNF   VALUE X'01'.",
    "88 DLPSBSCH  VALUE X'03'.",
    "88 DLPSBFAIL VALUE X'05'.",
    "88 DLTERMNS  VALUE X'07'.",
    "88 DLFUNCNS  VALUE X'08'.",
    "88 DLMPS     VALUE X'09'.",
    "88 DLTASKNA  VALUE X'02'.",
};
constexpr int kDliBlockLines = static_cast<int>(std::size(kDliBlock));

std::string at(std::size_t column, std::string_view text) {
  return padded(std::string(column - 1, ' ') + std::string(text), pp::kLineWidth);
}

bool contains(std::string_view line, std::string_view text) {
  return line.find(text) != std::string_view::npos;
}

// The path search: the current folder first, then each folder of COBCPY
// (separated by ":" or ";"). A path that does not fit the 60-character
// result counts as not found.
std::optional<std::string> searchCopyPath(const std::string& name) {
  std::vector<std::string> folders{"."};
  if (const char* cobcpy = std::getenv("COBCPY")) {
    std::string_view rest(cobcpy);
    while (!rest.empty()) {
      const auto sep = rest.find_first_of(":;");
      if (sep != 0) folders.emplace_back(rest.substr(0, sep));
      if (sep == std::string_view::npos) break;
      rest.remove_prefix(sep + 1);
    }
  }
  for (const auto& folder : folders) {
    std::error_code ec;
    const fs::path candidate = fs::absolute(fs::path(folder) / name, ec);
    if (!ec && fs::is_regular_file(candidate, ec) && candidate.string().size() < 60)
      return candidate.string();
  }
  return std::nullopt;
}

}  // namespace

class VRXP3 final : public Program {
 public:
  VRXP3() {
    (void)wsBegins_;
    (void)wsEnds_;
  }

  int16_t enter(Params params) override {
    const pp::PpCall call(params);
    if (call.firstCall()) {
      checkFile_.setName(pp::replaceExtension(call.line(), "$$$"));
      checkFile_.readRequest();  // opens the file, reads nothing
      call.setFirstStatus();
      inCopy_ = false;
      dummyMove_ = false;
    } else {
      nextLine(call);
    }
    call.blankIdentification();
    return 0;
  }

  bool hasCloseEntry() const override { return true; }
  int16_t closeEntry() override {
    checkFile_.close();
    if (memberFile_.isOpen()) memberFile_.close();
    return 0;
  }

 private:
  void nextLine(const pp::PpCall& call) {
    if (insertCall_) {
      insertCall_ = false;
      call.setLine(pp::cicsLibraryCallLine());
      call.setLineCode(pp::kCode1);
      x4_.statementColumn = 0;
      return;
    }
    bool ended = false;
    if (holdLine_)
      holdLine_ = false;  // the line the call went before
    else if (!uibInsert_)
      ended = nextSourceLine();
    if (callBefore_) {
      callBefore_ = false;
      holdLine_ = true;
      call.setLine(pp::cicsLibraryCallLine());
      call.setLineCode(pp::kCode1);
      x4_.statementColumn = 0;
      return;
    }
    call.setColumn(x4_.statementColumn);
    if (ended) {
      call.setLine({});
      call.setLineCode(pp::kEndOfSource);
      return;
    }
    if (pp::isX4Line(checkLine_)) {
      const char code = pp::classifyX4Line(checkLine_, x4_);
      call.setLine(checkLine_);
      call.setLineCode(code);
      if (code == pp::kCode2 && contains(checkLine_, "EXEC CICS")) dummyMove_ = true;
      return;
    }
    passSourceLine(call);
  }

  void passSourceLine(const pp::PpCall& call) {
    if (pp::isEndStorageMarker(checkLine_)) x4_.endStorageSeen = true;
    call.setLineCode(pp::kCode1);
    x4_.statementColumn = 0;
    if (contains(checkLine_, "DLIUIB.") && contains(checkLine_, "COPY")) {
      // The block is there once per check: a second COPY DLIUIB has none
      // left and goes back commented out.
      if (uibLineNo_ >= kDliBlockLines) {
        std::string line = checkLine_;
        line[6] = '*';
        call.setLine(line);
        return;
      }
      uibInsert_ = true;
      call.setLine(at(12, kDliBlock[uibLineNo_]));
      if (++uibLineNo_ == kDliBlockLines) uibInsert_ = false;
      return;
    }
    call.setLine(checkLine_);
  }

  // Takes the next line into CHECK-LINE; true when the check file ended.
  bool nextSourceLine() {
    if (!checkFile_.isOpen()) {
      checkFile_.readRequest();
      return false;
    }
    if (contains(checkLine_, "WORKING-STORAGE SECTION.") && checkLine_[6] == ' ') {
      checkLine_ = at(8, "77 NEB-DUMMY-SW  PIC X(01).");
      return false;
    }
    if (dummyMove_) {
      checkLine_ = at(8, "MOVE SPACES TO NEB-DUMMY-SW");
      dummyMove_ = false;
      return false;
    }
    if (inCopy_) {
      char record[pp::kLineWidth];
      const files::Status s = memberFile_.readNext(record);
      if (s.cls() == '0') {
        checkLine_.assign(record, sizeof record);
        return false;
      }
      // The end of the member (or a read that fails): the check file goes on.
      inCopy_ = false;
      memberFile_.close();
    }
    checkFile_.readRequest();
    checkFile_.takeEndFlag();
    if (checkFile_.atEnd()) return true;
    if (!checkFile_.readRecord()) return false;
    checkLine_ = checkFile_.currentLine();
    if (contains(checkLine_, "DFHAID") && contains(checkLine_, "COPY"))
      startCopyMember("DFHAID.CPY");
    else if (contains(checkLine_, "DFHBMSCA.") && contains(checkLine_, "COPY"))
      startCopyMember("DFHBMSCA.CPY");
    else
      placeCall(callPlace_.next(checkLine_));
    return false;
  }

  void placeCall(pp::LibraryCallPlace::Place place) {
    insertCall_ = place == pp::LibraryCallPlace::Place::AfterThisLine;
    callBefore_ = place == pp::LibraryCallPlace::Place::BeforeThisLine;
  }

  void startCopyMember(std::string_view member) {
    inCopy_ = true;
    checkLine_[6] = '*';
    std::string name(member);
    auto path = searchCopyPath(name);
    if (!path) {
      // DFHAID. names the file DFHAID without an extension.
      name = name.substr(0, name.find('.') + 1);
      path = searchCopyPath(name.substr(0, name.size() - 1));
    }
    if (!path) {
      std::string shown = name + '\0';
      console::display("COPYBOOK " + padded(shown, 30) + " NOT FOUND IN " + std::string("COBCPY\0", 7) +
                       " VARIABLE");
      inCopy_ = false;
      return;
    }
    // A member that cannot be opened adds no lines.
    if (!memberFile_.open(*path, files::OpenMode::Input).ok()) inCopy_ = false;
  }

  const char wsBegins_[28] = "WORKING-STORAGE BEGINS HERE";
  pp::InputFile checkFile_{"ERROR OPENING CHECK FILE"};
  files::File memberFile_{files::Org::LineSequential, pp::kLineWidth};
  std::string checkLine_ = std::string(pp::kLineWidth, ' ');
  pp::X4State x4_;
  bool inCopy_ = false;
  bool dummyMove_ = false;
  bool insertCall_ = false;
  bool callBefore_ = false;  // the call goes before the line just read
  bool holdLine_ = false;    // that line is handed back on the next call
  pp::LibraryCallPlace callPlace_;
  bool uibInsert_ = false;
  int uibLineNo_ = 0;  // never reset: the block is handed back once
  const char wsEnds_[26] = "WORKING-STORAGE ENDS HERE";
};

VRX_PROGRAM(VRXP3, VRXP3);

}  // namespace vrx
