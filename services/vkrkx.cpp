#include "services/vkrkx.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

#include "common/records.h"
#include "services/text_steps.h"

namespace vrx {

VRX_PROGRAM(VKRKX, VKRKX);

namespace {

constexpr std::string_view kBlanks10 = "          ";
constexpr std::string_view kKnown[] = {"-L", "-Z", "-E", "-X", "-F", "-P", "-C", "-H", "-V", "-NI"};

// The characters of the name at positions from..from+n-1 (1-based).
inline std::string_view at(const std::array<char, 40>& n, std::size_t from, std::size_t len) {
  return {n.data() + from - 1, len};
}
inline void put(std::array<char, 40>& n, std::size_t from, std::string_view s) {
  std::memcpy(n.data() + from - 1, s.data(), s.size());
}

}  // namespace

bool VKRKX::knownSuffix() const {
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

// A name handed over already joined and longer than 30 characters (a
// prefixed field name with its role suffix behind it) is taken apart again
// when its last word is a known suffix that a cut at 30 would leave as a
// bare hyphen or lose: the suffix is then placed inside the limit as one
// given apart is, the same name the statements build for it. Cut at 30,
// the name would end in a hyphen, or the field's -L, -F, -Z and -E items
// would share one name.
void VKRKX::splitJoinedSuffix() {
  const std::string_view whole(name_.data(), name_.size());
  const std::size_t end = trimRight(whole).size();
  if (end <= 30 || whole.substr(0, end).find(' ') != std::string_view::npos) return;
  const std::size_t hyphen = whole.substr(0, end).rfind('-');
  if (hyphen == std::string_view::npos || hyphen == 0 || hyphen > 30 || hyphen + 2 <= 30) return;
  const std::string suffix(whole.substr(hyphen, end - hyphen));
  if (std::find(std::begin(kKnown), std::end(kKnown), suffix) == std::end(kKnown)) return;
  const std::string base(whole.substr(0, hyphen));
  name_.fill(' ');
  put(name_, 1, base);
  put(name_, 31, suffix);
}

void VKRKX::run() {
  const GenLinkage& l = lk();
  char* text = l.bytes(TEXT_WORK).data();
  std::memcpy(name_.data(), text, name_.size());
  splitJoinedSuffix();
  std::memcpy(text, name_.data(), name_.size());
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
