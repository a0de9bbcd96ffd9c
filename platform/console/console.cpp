/*
 * Routes each line to the innermost live Capture, or to the standard streams when there is none.
 */
#include "platform/console/console.h"

#include <cstdio>

namespace vrx::console {
namespace {
Capture* active = nullptr;
}

void display(std::string_view line) {
  if (active) {
    active->lines_.emplace_back(line);
    return;
  }
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void error(std::string_view line) {
  if (active) {
    active->lines_.emplace_back(line);
    return;
  }
  // Display lines still buffered go out before the report.
  std::fflush(stdout);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
}

// Captures nest through outer_, so they must end in reverse order of their making.
Capture::Capture() : outer_(active) { active = this; }
Capture::~Capture() { active = outer_; }

bool Capture::contains(std::string_view text) const {
  for (const auto& l : lines_)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace vrx::console
