// VRXLC: the listing program. The line writer calls it with two areas: the
// 132-character generated line and the 88-character path of the generated
// source. It keeps every line it is given in a listing file beside the
// generated source: the source path with its file-name extension replaced
// by ".LST" (".LST" appended when the name has none). The listing is
// started afresh by the first line of a load and closed by the close entry.
// It returns 0.
#include <algorithm>
#include <set>
#include <string>

#include "common/text.h"
#include "platform/files/files.h"
#include "platform/loader/program.h"

namespace vrx {

namespace {

std::string listingName(std::string_view sourcePath) {
  const std::string_view path = trimRight(sourcePath);
  const std::size_t slash = path.find_last_of("\\/");
  const std::size_t from = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = path.find('.', from);
  return std::string(path.substr(0, dot == std::string_view::npos ? path.size() : dot)) + ".LST";
}

}  // namespace

class VRXLC final : public Program {
 public:
  int16_t enter(Params params) override {
    if (params.size() < 2) return 0;
    const std::string name = listingName(view(params[1]));
    if (!listing_.isOpen() || listing_.path() != name) {
      if (listing_.isOpen()) files::checked(listing_, "CLOSE", listing_.close());
      // The first line of a load starts the listing; a later one under the
      // same name (after a close) goes on with it.
      const files::OpenMode mode = opened_.count(name) ? files::OpenMode::Extend : files::OpenMode::Output;
      files::checked(name, "OPEN", listing_.open(name, mode));
      opened_.insert(name);
    }
    files::checked(listing_, "WRITE",
                   listing_.write(params[0].first(std::min<std::size_t>(params[0].size(), 132))));
    return 0;
  }
  bool hasCloseEntry() const override { return true; }
  int16_t closeEntry() override {
    if (listing_.isOpen()) files::checked(listing_, "CLOSE", listing_.close());
    return 0;
  }

 private:
  files::File listing_{files::Org::LineSequential, 132};
  std::set<std::string> opened_;
};

VRX_PROGRAM(VRXLC, VRXLC);

}  // namespace vrx
