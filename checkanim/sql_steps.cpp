// The SQL preparation steps. Database "1": the XDB preprocessor runs over
// the prepared source through the checker and its output ("$$$.$$$") takes
// the prepared source's place for the check; the exit stage puts the saved
// text back. Database "3": the database the program is bound to and the
// database-manager question give the SQL directives.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "checkanim/vrxan.h"
#include "common/text.h"
#include "platform/process/paths.h"
#include "platform/process/process.h"
#include "platform/screen/screen.h"

namespace vrx {
namespace fs = std::filesystem;

namespace {
constexpr std::string_view kXdbOutput = "$$$.$$$";
constexpr std::string_view kXdbCommand = "COBOL.EXE ";
constexpr std::string_view kXdbOption = "  P($XDBDIR\\XDB) NOCHECK DEBUG;";
constexpr std::size_t kXdbCommandWidth = 80;
constexpr int16_t kXdbNotRun = 1;
const std::string kElevenBlanks(11, ' ');

bool isRegularFile(std::string_view name) {
  const auto host = paths::hostPath(name);
  std::error_code ec;
  return host && fs::is_regular_file(*host, ec);
}

// A database name: one to eight letters, digits, "@", "#" or "$", not
// beginning with a digit. Nothing else can reach the SQLDB( directive.
bool isDatabaseName(std::string_view name) {
  if (name.empty() || name.size() > 8 || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '@' && c != '#' && c != '$') return false;
  return true;
}

void showInvalidEntry() {
  screen::line(kElevenBlanks);
  screen::line("INVALID DATA ENTERED");
  screen::line(kElevenBlanks);
}
}  // namespace

namespace {
// The check log of the run (VRX_CHECK_LOG), where the checker writes its
// lines too.
void appendCheckLog(std::string_view line) {
  const char* file = std::getenv("VRX_CHECK_LOG");
  if (!file || !*file) return;
  if (FILE* f = std::fopen(file, "a")) {
    std::fprintf(f, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fclose(f);
  }
}
}  // namespace

bool VRXAN::runXdbStep() {
  showXdbStart();
  const std::string source = sourcePath();
  const std::string prepared = setNameSuffix(source, kind() == 'G' ? "$$$" : "C$$").substr(0, 80);
  // The XDB command holds 80 characters. One that cannot hold the source
  // operand and the preprocessor option would leave the SQL unprepared and
  // the check would report on a program it never saw whole: the step is
  // not run, the user and the check log are told why, and the check ends
  // with an error status.
  const std::string command = std::string(kXdbCommand) + prepared.substr(0, prepared.find(' ')) + std::string(kXdbOption);
  if (command.size() > kXdbCommandWidth) {
    const std::string why = "THE COMMAND WOULD HAVE " + std::to_string(command.size()) + " CHARACTERS, AT MOST " +
                            std::to_string(kXdbCommandWidth);
    screen::showBox(why.size() + 3, {"XDB STEP NOT RUN:", why, "SHORTEN THE SOURCE PATH."});
    appendCheckLog("XDB STEP NOT RUN: " + why + ": " + command);
    returnCode_ = kXdbNotRun;
    return false;
  }
  preparedSourceName_ = prepared.substr(0, preparedSourceName_.size());
  savedSourceName_ = setNameSuffix(source, "$S$").substr(0, savedSourceName_.size());
  xdbStepRan_ = true;
  const std::string preparedName(trimRight(preparedSourceName_));
  // Without a saved copy the exit stage could not put the text back: the
  // prepared source is then left as it is.
  const bool saved = copyLineFile(preparedName, trimRight(savedSourceName_));

  // Output an earlier run left behind must not stand for this run's.
  std::error_code ec;
  fs::remove(std::string(kXdbOutput), ec);
  const bool stale = fs::exists(std::string(kXdbOutput), ec);

  process::runCommand(command);
  if (saved && !stale && fs::is_regular_file(std::string(kXdbOutput), ec))
    copyLineFile(kXdbOutput, preparedName);
  return true;
}

// The saved copy goes back over the prepared source in one rename, and only
// when it is there: a failed save never costs the prepared source.
void VRXAN::restorePreparedSource() {
  if (isBlank(preparedSourceName_) || isBlank(savedSourceName_)) return;
  const std::string saved(trimRight(savedSourceName_));
  if (!isRegularFile(saved)) return;
  const auto from = paths::hostPath(saved);
  const auto to = paths::hostPath(trimRight(preparedSourceName_));
  std::error_code ec;
  if (from && to) fs::rename(*from, *to, ec);
}

std::string VRXAN::askDatabaseName() {
  for (;;) {
    showDatabaseName();
    const auto entry = screen::readEntry();
    if (!entry) return {};  // the answers ran out
    const std::string name(trim(*entry));
    if (isDatabaseName(name)) return name;
    showInvalidEntry();
  }
}

void VRXAN::writeSqlDirectives() {
  const std::string source = sourcePath();
  const std::string fileName = source.substr(paths::fileNameStart(source));
  const std::string program = fileName.substr(0, fileName.find('.'));
  std::string access = padded(program, 31);
  if (const auto blank = access.find(' '); blank != std::string::npos) access[blank] = ')';
  std::string bind = padded(program, 35);
  if (const auto at = bind.find("     "); at != std::string::npos && at < 31) bind.replace(at, 5, ".BND)");

  const std::string database = askDatabaseName();
  std::string sqlLine = "SQL";
  char answer = ' ';
  while (answer != 'Y' && answer != 'N') {
    screen::clearScreen();
    showDatabaseManagerQuestion();
    screen::prompt("=>");
    const char entry = screen::enterAt(6, 4, 1)[0];
    if (entry == ' ' || entry == 'N' || entry == 'n') {
      answer = 'N';
    } else if (entry == 'Y' || entry == 'y') {
      answer = 'Y';
      sqlLine = "SQL(IBMES1DBM)";
    } else {
      showInvalidEntry();
    }
    for (int i = 0; i < 7; ++i) screen::line(kElevenBlanks);
  }
  writeDirective("NOSQLPASS");
  writeDirective(sqlLine);
  writeDirective("SQLACCESS(" + access);
  writeDirective("SQLBIND(" + bind);
  if (!database.empty()) writeDirective("SQLDB(" + database + ")");
  writeDirective("SQLDB2");
}

}  // namespace vrx
