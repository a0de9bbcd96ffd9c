// Console display: trace lines, table-limit messages and run-time error
// reports. Tests capture what is displayed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vrx::console {

// One display line (standard output).
void display(std::string_view line);
// A run-time error report (standard error).
void error(std::string_view line);

// While a Capture lives, display and error lines go into it instead.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(std::string_view text) const;
  void clear() { lines_.clear(); }

 private:
  friend void display(std::string_view);
  friend void error(std::string_view);
  std::vector<std::string> lines_;
  Capture* outer_;
};

}  // namespace vrx::console
