// Checker directives and command: the directives file ("D$$" in the output
// folder) with the dialect, listing and "PREPROCESS(" entries, and the one
// checker command, assembled at fixed positions and then squeezed.
#include <cstdlib>
#include <filesystem>

#include "checkanim/vrxan.h"
#include "common/text.h"
#include "platform/process/paths.h"
#include "platform/process/process.h"

namespace vrx {

namespace {
// Put `text` at 1-based position `pos` of `field`, cut at `width`.
void put(std::string& field, std::size_t pos, std::string_view text, std::size_t width) {
  // The piece has exactly the width it replaces, so later columns do not move and a short text
  // blanks the rest of its slot.
  const std::string piece = padded(text, width);
  field.replace(pos - 1, width, piece);
}

struct DialectLines {
  char code;
  std::string_view first, second;
  char cicsCode;
};
// Dialect '5' writes two records, NOOSVS and then VSC2(3). Dialect '0' writes none but still
// supplies '2' as the first character of the CICS option word.
constexpr DialectLines kDialects[] = {
    {'0', "", "", '2'},        {'1', "OSVS", "", 'O'},    {'2', "ANS85", "", 'O'},
    {'3', "VSC2(1)", "", '1'}, {'4', "VSC2(2)", "", '2'}, {'5', "NOOSVS", "VSC2(3)", '3'},
};

// The library directive's CICS option word when the CICS product's
// preprocessor is not used.
std::string_view dfhOptionWord(char dialect, char database) {
  // Database '3' is tested first and has its own pair of words; with database '1' the dialect
  // makes no difference.
  const bool osvsOrAnsi = dialect == '1' || dialect == '2';
  if (database == '3') return osvsOrAnsi ? "DFHQDO00" : "DFHQD200";
  if (database == '1') return "DFH00200";
  return osvsOrAnsi ? "DFH00O00" : "DFH00200";
}
}  // namespace

void VRXAN::writeDirective(std::string_view text) {
  std::string record = padded(text, 100);
  directivesFile_.write(record);
}

// Needs programName_ set and the output folder current, since the names built here are relative.
// Fixed columns keep the parts of the command apart until the final squeeze: verb 1-14, operand
// 15-74, options from 75, directives name 198-297, preprocessor entries from 298, and the
// semicolon at 361.
void VRXAN::buildDirectives() {
  // Filling with blanks keeps each field's length, which the column writes below rely on.
  checkerCommand_.assign(checkerCommand_.size(), ' ');
  xdbDirective_.assign(xdbDirective_.size(), ' ');
  libraryDirective_.assign(libraryDirective_.size(), ' ');
  cicsOptionWord_.assign(cicsOptionWord_.size(), ' ');
  const std::string directivesName(trimRight(setNameSuffix(programName_, "D$$")));
  if (const auto host = paths::hostPath(directivesName)) directivesFile_.open(*host, files::OpenMode::Output);

  std::string operand(60, ' ');
  if (kind() == 'G') {
    operand = setNameSuffix(programName_, "G$$").substr(0, 60);
    // This fills libraryDirective_, so it must come after the blanking above and before the VRXP1
    // replacement below.
    installLibraries();
  }
  std::string_view verb = "COBOL";
  if (kind() == 'C' && target() == '2') verb = "PMFCICS CHECK";
  if (kind() == 'C' && target() == '3') verb = "PCICSVS CHECK";
  put(checkerCommand_, 1, verb, 14);
  const bool cicsVerbTarget = target() == '2' || target() == '3';
  if (kind() == 'C' && (database() == '1' || database() == '3')) {
    if (cicsVerbTarget)
      put(checkerCommand_, 75, " VSC2 DB2", 9);
    else if ((target() == '0' || target() == '4') && database() == '1')
      xdbDirective_ = padded("PREPROCESS($XDBDIR\\XDB)", xdbDirective_.size());
  }
  // A refusal does not stop this method; the main line tests xdbRefused_ afterwards and ends the
  // check before the checker runs.
  if (kind() == 'C' && target() == '1' && database() == '1') xdbRefused_ = !runXdbStep();
  if (kind() == 'C' && (database() == '0' || database() == '2') && cicsVerbTarget)
    put(checkerCommand_, 75, " VSC2", 9);
  if (kind() == 'C') {
    // After the XDB step, "$S$" holds the text saved before preprocessing and "C$$" is the
    // translator's input, so the checker is given the saved text.
    const bool saved = target() == '1' && database() == '1';
    operand = setNameSuffix(programName_, saved ? "$S$" : "C$$").substr(0, 60);
  }
  if (verb == "COBOL") {
    // The list is 13 characters and takes the place of 13 blanks, so the operand stays at 60:
    // "PROG.C$$" becomes "PROG.C$$,NUL,NUL,NUL,". A name over 47 characters leaves too few blanks
    // and goes without the list.
    const std::size_t p = operand.find(std::string(13, ' '));
    if (p != std::string::npos && p < 48) operand.replace(p, 13, ",NUL,NUL,NUL,");
  }
  put(checkerCommand_, 15, operand, 60);

  writeDirective("ERRQ");
  for (const auto& d : kDialects) {
    if (d.code != dialect()) continue;
    if (!d.first.empty()) writeDirective(d.first);
    if (!d.second.empty()) writeDirective(d.second);
    dialectCicsCode_ = d.cicsCode;
  }
  if (csiOption() == 'Y') writeDirective("CSI");
  if (analyzeOption() == 'Y') writeDirective("ANALYZE");
  if (listOption() == '0') writeDirective("NOLIST");
  if (listOption() == '1') writeDirective("LIST");
  if (listOption() == '2') writeDirective("LIST()");
  if (xrefOption() == 'Y') writeDirective("XREF");
  if (refOption() == 'Y') writeDirective("REF");
  writeDirective("ANIM");
  writeDirective("NOGNT");
  if (database() == '3') writeSqlDirectives();

  // The slot is filled exactly by the longest name that the main line accepts: 12 characters
  // before it, 87 of name and the closing quote make 100.
  put(checkerCommand_, 198, " DIRECTIVES\"" + directivesName + "\"", 100);

  if (verb == "COBOL" && (target() == '1' || cicsVerbTarget)) {
    const char* cics = std::getenv("CICS");
    const std::string cicsDirectory = cics && *cics ? std::string(cics) : "C:\\MFCICS";
    const std::string prepLibrary = cicsDirectory.substr(0, cicsDirectory.find(' ')) + "\\CICSPREP.LBR";
    bool switchOn = target() == '1';
    if (cicsVerbTarget) {
      const auto host = paths::hostPath(prepLibrary);
      std::error_code ec;
      // For targets '2' and '3' the preprocessor is used only if its library file exists;
      // otherwise the option word goes behind the library name in the directive.
      switchOn = host && std::filesystem::is_regular_file(*host, ec);
      if (!switchOn) put(libraryDirective_, 61, dfhOptionWord(dialect(), database()), 8);
    }
    if (switchOn) {
      cicsPrepOn_ = true;
      // Dialect '5' with database '1' gives "3UZNNYN". The seven characters fill the rest of the
      // 34-column slot at 298.
      cicsOptionWord_ = std::string(1, dialectCicsCode_) + "UZNN" +
                        (database() == '1' || database() == '3' ? "Y" : "N") + "N";
      for (std::size_t at = libraryDirective_.find("VRXP1"); at != std::string::npos && at < 56;
           at = libraryDirective_.find("VRXP1", at + 5))
        libraryDirective_.replace(at, 5, "VRXP3");
    }
  }
  if (cicsPrepOn_) {
    if (target() == '1' && kind() == 'C') {
      std::string directive = nameFoundLibrary(libraryFile("VRXP5"));
      // VRXP4 is not searched for: its path is the one found for VRXP5 with the name exchanged.
      if (database() == '1')
        if (const auto at = directive.find("VRXP5"); at != std::string::npos)
          directive.replace(at, 5, "VRXP4");
      writeDirective(directive);
    } else if (target() == '1' && kind() == 'G') {
      writeDirective(nameFoundLibrary(libraryFile("VRXP2")));
      // VRXP2 has just been named in the directives file, so the installed library's entry is
      // cleared and not written as well.
      libraryDirective_.assign(libraryDirective_.size(), ' ');
    } else if (cicsVerbTarget) {
      put(checkerCommand_, 298, "PREPROCESS($CICS\\CICSPREP) " + cicsOptionWord_, 34);
    }
  } else {
    put(checkerCommand_, 298, "", 35);
  }
  libraryDirective_ = squeezeBlanks(libraryDirective_).substr(0, libraryDirective_.size());
  if (!isBlank(libraryDirective_)) {
    // With the CICS preprocessor on, the library entry follows it in the command; otherwise it
    // becomes a directive record.
    if (cicsPrepOn_)
      put(checkerCommand_, 333, libraryDirective_.substr(0, 28), 28);
    else
      writeDirective(libraryDirective_.substr(0, 60));
  }
  // Set before squeezing, because column 361 exists only in the unsqueezed layout.
  checkerCommand_[360] = ';';
  checkerCommand_ = squeezeBlanks(checkerCommand_).substr(0, checkerCommand_.size());
  if (!isBlank(xdbDirective_)) writeDirective(xdbDirective_);
  // The checker reads this file by name in the next step, so it must be complete and closed by
  // then.
  if (directivesFile_.isOpen()) directivesFile_.close();
}

// The command goes whole to the checker: no length limit cuts off its
// directives or preprocessor entries.
void VRXAN::runChecker() {
  if (database() == '3') process::runCommand("STARTDBM");
  // The status becomes the exit code: a negative or absent one gives 2, and larger values are
  // capped at 255.
  checkStatus_ = process::runCommand(checkerCommand_);
}

// Runs of blanks become one, and a semicolon overwrites the last character written, normally that
// blank: "AB  ;" becomes "AB;". The result has 500 characters, so callers cut it to their field.
std::string VRXAN::squeezeBlanks(std::string_view text) {
  const std::string in = padded(text, 500);
  std::string out(500, ' ');
  std::size_t j = 0;  // 1-based position of the last character written
  bool previousBlank = false;
  for (char c : in) {
    if (previousBlank && c == ' ') continue;
    if (c == ';' && j > 0) {
      out[j - 1] = c;
    } else if (c == ';') {
      out[0] = c;
    } else {
      out[j++] = c;
    }
    previousBlank = c == ' ';
  }
  return out;
}

}  // namespace vrx
