// The COPY statement of a "W$" design record and its continuation records
// (SUPPRESS, REPLACING ... BY ...): one generated line per record, only the
// last with the statement's period. The record after the group is left
// current (JLGAD-END-SW "X" when the records ended).
#include "frame/skeleton/vkrcx.h"

namespace vrx {

namespace {
// COPY statements of one group at the most: the design records are bounded.
constexpr int kCopyGroupLimit = 99999;
}  // namespace

void VKRCX::copyGroup() { writeCopyGroup(kCopyGroupLimit); }

}  // namespace vrx
