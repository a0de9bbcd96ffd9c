// VKWWX2: the three companion names of a screen-field operand, with the
// suffixes "-L", "-E" and "-F" (built by VKRKX), each followed by the
// operand's subscript when it has one. The operand is in WORK-LINE, a name
// or a name, a blank and a parenthesized subscript; the names are left in
// SUFFIX-NAME-L, -E and -F. Writes no line; returns the return code of the
// last program it called. OPERAND-1, through which the names are built,
// is given back as it came: the callers keep their operand there.
#include <algorithm>
#include <string>

#include "common/records.h"
#include "platform/loader/gen_program.h"

namespace vrx {

namespace {

constexpr std::size_t kResult = 50;
const Field kResults[] = {SUFFIX_NAME_L, SUFFIX_NAME_E, SUFFIX_NAME_F};
constexpr std::string_view kSuffixes[] = {"-L", "-E", "-F"};

std::size_t before(std::string_view text, char c) {
  const std::size_t p = text.find(c);
  return p == std::string_view::npos ? text.size() : p;
}

}  // namespace

class VKWWX2 final : public GenProgram {
 protected:
  void run() override {
    const GenLinkage& r = lk();
    returnCode_ = 0;
    for (const Field& f : kResults) r.clear(f);
    const std::string operand1(r.text(BASE_NAME_BLOCK));
    build();
    r.set(BASE_NAME_BLOCK, operand1);
  }

 private:
  void build() {
    const GenLinkage& r = lk();
    const std::string line(r.text(TEXT_WORK));  // alias WORK-LINE
    if (before(line, ')') >= 81) {
      suffixedNames(line);
      return;
    }
    const std::size_t c = before(line, '(');
    r.clear(SUBSCRIPT_SAVE);
    if (c >= 1 && c <= line.size()) r.set(SUBSCRIPT_SAVE, std::string_view(line).substr(c - 1, 30));
    const std::size_t blank = before(line, ' ');
    suffixedNames(line.substr(0, std::min(blank + 1, line.size())));
    const std::size_t p = 1 + before(r.text(SUFFIX_NAME_L), ' ');
    r.setNum(SUBSCRIPT_INSERT_POS, static_cast<long long>(p));
    for (const Field& f : kResults) {
      if (p <= kResult) {
        const std::size_t room = std::min<std::size_t>(30, kResult - p + 1);
        r.set(f.part(static_cast<uint32_t>(p), static_cast<uint32_t>(room)),
              r.text(SUBSCRIPT_SAVE).substr(0, room));
      }
      r.move(TEXT_WORK, f);
      call("VKRJX         ");
      r.set(f, r.text(TEXT_WORK).substr(0, kResult));
    }
  }

  void suffixedNames(std::string_view operand) {
    const GenLinkage& r = lk();
    for (int k = 0; k < 3; ++k) {
      const std::string result = padded(operand.substr(0, std::min(operand.size(), kResult)), kResult);
      r.set(BASE_NAME_BLOCK, std::string_view(result).substr(0, BASE_NAME_BLOCK.len));
      r.set(NAME_SUFFIX, kSuffixes[k]);
      r.move(TEXT_WORK, BASE_NAME_BLOCK);
      call("VKRKX         ");
      r.set(kResults[k], r.text(TEXT_WORK).substr(0, kResult));
    }
  }
};

VRX_PROGRAM(VKWWX2, VKWWX2);

}  // namespace vrx
