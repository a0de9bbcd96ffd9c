// The stand-in for the workstation COBOL checker.
//
// One check per process: the command tail names the source, a DIRECTIVES
// file and "PREPROCESS(" entries (also in the directives file, options
// after the name). The first preprocessor it can load (a library in the
// current folder, a full path, or by name from the toolset's folder; a
// test may register a scripted program under the name) supplies the
// source: it is called the way the checker calls preprocessors (first call
// with the file name, then once per line until the end-of-source code).
// Entries for outside products (the CICS product's preprocessor, XDB) are
// logged and passed over. Every line is written with its code and column to
// the check log (the file named by VRX_CHECK_LOG); then the close entries of
// the loaded preprocessors are called, a fatal stop included, and GnuCOBOL
// checks the lines (cobc -fsyntax-only, dialect from the directives).
// With the XDB preprocessor option "P(<folder>\XDB)" it only prepares the
// source's embedded SQL and writes the result to "$$$.$$$" in the current
// folder.
#pragma once

#include <string>
#include <vector>

namespace vrx::checker {

// Returns the exit status: 0 when cobc found no errors.
int runCheck(const std::vector<std::string>& words);

}  // namespace vrx::checker
