#include "services/vkrkx.h"

#include <cstring>
#include <string_view>

#include "common/records.h"
#include "services/text_steps.h"

namespace vrx {

VRX_PROGRAM(VKRKX, VKRKX);

namespace {

constexpr std::string_view kBlanks10 = "          ";

// The characters of the name at positions from..from+n-1 (1-based).
inline std::string_view at(const std::array<char, 40>& n, std::size_t from, std::size_t len) {
  return {n.data() + from - 1, len};
}
inline void put(std::array<char, 40>& n, std::size_t from, std::string_view s) {
  std::memcpy(n.data() + from - 1, s.data(), s.size());
}

}  // namespace

bool VKRKX::knownSuffix() const {
  static constexpr std::string_view kKnown[] = {"-L", "-Z", "-E", "-X", "-F", "-P", "-C", "-H", "-V", "-NI"};
  const std::string_view suffix = at(name_, 31, 10);
  for (std::string_view k : kKnown)
    if (suffix.substr(0, k.size()) == k && isBlank(suffix.substr(k.size()))) return true;
  return false;
}

// The known suffixes always end at position 30: they overwrite the last
// characters of a long base and stand after blanks behind a short one.
void VKRKX::placeSuffix() {
  const std::string_view suffix = at(name_, 31, 10);
  const bool x = suffix.substr(0, 2) == "-X";
  if (x && (at(name_, 28, 2) == "-Z" || at(name_, 29, 2) == "-Z")) {
    put(name_, 27, "-Z");
    put(name_, 29, "-X");
  } else if (suffix.substr(0, 3) == "-NI") {
    put(name_, 28, "-NI");
  } else if (lk().is(BASE_NAME, "ACCEPT-DATE") && lk().text(NAME_SUFFIX).substr(3, 2) == "-X") {
    // The parts of the accepted date keep their part word before the -X.
    put(name_, 29, "-X");
    const std::string_view s = lk().text(NAME_SUFFIX);
    for (std::string_view part : {"-MO-X", "-DY-X", "-YR-X"}) {
      if (equalsPadded(s, part)) {
        put(name_, 26, part.substr(0, 3));
        break;
      }
    }
  } else {
    put(name_, 29, suffix.substr(0, 2));
  }
  put(name_, 31, kBlanks10);
}

void VKRKX::run() {
  const GenLinkage& l = lk();
  char* text = l.bytes(TEXT_WORK).data();
  std::memcpy(name_.data(), text, name_.size());
  if (l.text(NAME_SUFFIX).substr(3, 2) == "-X") {
    put(name_, 31, kBlanks10);
    put(name_, 31, "-X");
  }

  if (knownSuffix()) {
    placeSuffix();
    std::memcpy(text, name_.data(), name_.size());
  } else if (std::string_view("GJCHX").find(text[2]) != std::string_view::npos && text[5] == '-' &&
             text[29] != ' ') {
    // A full-length name of these unit families keeps no further suffix.
    std::memset(text + 30, ' ', 10);
  }

  removeBlanks(l);
  if (text[29] == ' ') return;  // 29 characters or fewer

  l.set(LONG_NAME, std::string_view(text, 40));
  call("VKIO    GENAME");
  if (!l.blank(SHORT_NAME)) {
    std::memset(text, ' ', TEXT_WORK.len);
    std::memcpy(text, l.bytes(SHORT_NAME).data(), SHORT_NAME.len);
  }
}

}  // namespace vrx
