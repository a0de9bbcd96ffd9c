#include "platform/screen/screen.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/text.h"
#include "platform/console/console.h"

namespace vrx::screen {
namespace {

// The double-line frame in code page 437 and in UTF-8.
enum Frame { TopLeft, Horizontal, TopRight, Vertical, BottomLeft, BottomRight };
constexpr const char* kCp437[] = {"\xC9", "\xCD", "\xBB", "\xBA", "\xC8", "\xBC"};
constexpr const char* kUtf8[] = {"\u2554", "\u2550", "\u2557", "\u2551", "\u255A", "\u255D"};

bool cp437() {
  const char* cp = std::getenv("VRX_SCREEN_CODEPAGE");
  return cp && std::string_view(cp) == "437";
}

const char* frame(Frame f) { return cp437() ? kCp437[f] : kUtf8[f]; }

bool onTerminal() { return ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO); }

// The terminal's own settings while a key is read; put back on every
// return and by the signal handler below when the run is ended meanwhile.
struct termios savedTerminal;
volatile sig_atomic_t terminalChanged = 0;

void restoreTerminal() {
  if (terminalChanged) {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
    terminalChanged = 0;
  }
}

extern "C" void restoreAndRaise(int sig) {
  restoreTerminal();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

// One byte of standard input, unbuffered so that a tool started next reads
// the rest of a pipe; -1 at the end of the input.
int readByte() {
  unsigned char c;
  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, &c, 1);
    if (n == 1) return c;
    if (n < 0 && errno == EINTR) continue;
    return -1;
  }
}

// One key without Enter on a terminal, one byte otherwise.
int readKey() {
  if (!::isatty(STDIN_FILENO)) return readByte();
  if (::tcgetattr(STDIN_FILENO, &savedTerminal) != 0) return readByte();
  static bool handlersSet = false;
  if (!handlersSet) {
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(sig, restoreAndRaise);
    std::atexit(restoreTerminal);
    handlersSet = true;
  }
  struct termios raw = savedTerminal;
  raw.c_lflag &= ~(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  terminalChanged = 1;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  const int c = readByte();
  restoreTerminal();
  if (c >= 0x20 && c < 0x7f) {
    const char echo[3] = {static_cast<char>(c), '\r', '\n'};
    (void)!::write(STDOUT_FILENO, echo, sizeof echo);
  }
  return c;
}

// A line of input without its newline; false at the end of the input with
// nothing read.
bool readLine(std::string& out) {
  out.clear();
  for (;;) {
    const int c = readByte();
    if (c < 0) return !out.empty();
    if (c == '\n') return true;
    if (c != '\r') out += static_cast<char>(c);
  }
}

void moveCursor(int row, int column) {
  if (!onTerminal()) return;
  std::printf("\x1b[%d;%dH", row, column);
  std::fflush(stdout);
}

// The screen the questions were laid out for has 25 lines and output
// scrolls at its bottom: on a taller terminal a row counts from the
// bottom 25 lines, so the answer line stays just above the last line.
int rowFromBottom(int row) {
  struct winsize ws {};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_row <= 25) return row;
  return ws.ws_row - 25 + row;
}

std::string repeat(const char* piece, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) out += piece;
  return out;
}

}  // namespace

std::string doubleLine(std::size_t count) { return repeat(frame(Horizontal), count); }

std::vector<std::string> boxLines(std::size_t width, std::initializer_list<std::string_view> texts) {
  std::vector<std::string> out;
  out.push_back(frame(TopLeft) + doubleLine(width - 2) + frame(TopRight));
  // A text longer than the box keeps its end: the frame stands after it.
  for (auto text : texts)
    out.push_back(frame(Vertical) + (" " + padded(text, std::max(width - 3, text.size()))) + frame(Vertical));
  out.push_back(frame(BottomLeft) + doubleLine(width - 2) + frame(BottomRight));
  return out;
}

void line(std::string_view text) { console::display(text); }

void prompt(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

void showBox(std::size_t width, std::initializer_list<std::string_view> texts, Around around) {
  if (around != Around::None) line(" ");
  for (const auto& l : boxLines(width, texts)) line(l);
  if (around == Around::Blanks) line(" ");
}

char askYesNo() {
  for (;;) {
    moveCursor(rowFromBottom(24), 1);
    const int key = readKey();
    if (key == 'Y' || key == 'y') return 'Y';
    if (key == 'N' || key == 'n' || key < 0) return 'N';
    line("Please enter Y or N");
    line(" ");
  }
}

void waitForEnter() {
  std::string ignored;
  readLine(ignored);
}

std::string enterAt(int row, int column, std::size_t width) {
  moveCursor(row, column);
  std::string text;
  readLine(text);
  return padded(text, width);
}

std::optional<std::string> readEntry() {
  std::string text;
  if (!readLine(text)) return std::nullopt;
  return text;
}

void clearScreen() {
  if (!::isatty(STDOUT_FILENO)) return;
  std::fputs("\x1b[2J\x1b[H", stdout);
  std::fflush(stdout);
}

}  // namespace vrx::screen
