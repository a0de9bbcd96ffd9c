// The text screen and keyboard of the interactive tools.
//
// Boxed one-line status screens in a double-line frame, Yes/No questions
// answered by one key, the Enter-to-terminate wait and free-text entries.
// Screens go to standard output and answers come from standard input, so a
// terminal, tmux and a test with piped input all work:
// - the frame is written as UTF-8 box-drawing characters, or as the
//   code-page 437 bytes when the setting VRX_SCREEN_CODEPAGE is "437";
// - on a terminal a Yes/No answer is one key (the terminal is put back
//   after every read, and on every exit); from a pipe it is one byte;
// - screen positions are ANSI cursor moves, written on a terminal only.
// At the end of the input a Yes/No question takes "N", so a run whose
// answers run out ends instead of asking for ever.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vrx::screen {

// Lines of a boxed screen of width `width` (characters per line): the top
// border, one line per text (frame, a blank, the text blank-padded to
// width - 3, frame) and the bottom border, in the configured encoding. A
// longer text is not cut; the frame follows it.
std::vector<std::string> boxLines(std::size_t width, std::initializer_list<std::string_view> texts);

// Which lines holding one blank stand around a box.
enum class Around { Blanks, None, BlankBefore };
void showBox(std::size_t width, std::initializer_list<std::string_view> texts,
             Around around = Around::Blanks);

// One output line, and text written without ending the line (a prompt).
void line(std::string_view text);
void prompt(std::string_view text);

// A horizontal border of `count` double lines.
std::string doubleLine(std::size_t count);

// Ask until the key is Y, y, N or n ("Please enter Y or N" after any other
// key); returns 'Y' or 'N'.
char askYesNo();

// Read one line (the user presses Enter); the text is not used.
void waitForEnter();

// Read a field of `width` characters at screen line `row`, column `column`
// (1-based); returns the text blank-padded to the width.
std::string enterAt(int row, int column, std::size_t width);

// Read one line of free text; nothing at the end of the input, so a
// question that asks again can stop when the answers run out.
std::optional<std::string> readEntry();

// Clear the screen (done here, not by a command processor).
void clearScreen();

}  // namespace vrx::screen
