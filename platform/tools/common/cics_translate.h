// The translation the CICS stand-ins make of a COBOL program: the CICS OS/2
// translator (CICSTRAN) writes it to its output file, the CICS product's
// preprocessor programs (DFHPRPRC.LBR) hand it to VRXP1 line by line.
//
// The program is read as COBOL, not as text: program text is columns 8-72
// of lines that are no comment (column 7 "*", "/" or "D"), outside
// literals (continued literals included) and before a "*>" comment. Each
// EXEC CICS ... END-EXEC statement of a procedure division becomes comment
// lines (the statement's lines with "*" in column 7) and the call that
// stands for it; the text before the statement on its first line and after
// it on its last stays in lines of its own. Every program, nested ones
// included, gets the execute interface block DFHEIBLK and a one-byte
// DFHCOMMAREA (when it declares none) first in its linkage section, the
// DATA DIVISION and LINKAGE SECTION headers made where it has none (after
// FILE, WORKING-STORAGE and LOCAL-STORAGE, before COMMUNICATION, REPORT and
// SCREEN), and DFHEIBLK first in its procedure header's USING phrase (with
// DFHCOMMAREA when it has none), wherever in the header the phrase stands.
// The members DFHAID and DFHBMSCA follow their COPY lines, commented out.
// Every line the translation leaves alone is kept as it was, all 80
// columns.
#pragma once

#include <string>
#include <vector>

namespace vrx::cics {

struct TranslatedLine {
  enum class Kind {
    Kept,       // a line of the program as it was
    Statement,  // a line of an EXEC CICS statement, turned into a comment
    Added,      // a line the translation wrote (the call, the block, a changed line)
  };
  std::string text;  // 80 columns
  Kind kind;
};

struct Translation {
  std::vector<TranslatedLine> lines;
  // What could not be translated, one message a line (no "ERROR" prefix):
  // the statements named are left as they were, so that the check reports
  // them.
  std::vector<std::string> errors;
};

// `markers`: the line "*--END-EXEC" after each statement's comment lines.
Translation translateProgram(std::vector<std::string> source, bool markers);

}  // namespace vrx::cics
