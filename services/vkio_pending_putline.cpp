// Requests still to be written: the put-line request, the name, token and
// qualifier services and the X4 trace outputs. Each does nothing until its
// own file replaces it here.
#include "services/vkio.h"

namespace vrx {

void VKIO::putJlgaz() {}
void VKIO::gtName() {}
void VKIO::gename() {}
void VKIO::gtoken() {}
void VKIO::gqual() {}
void VKIO::jljcx4() {}
void VKIO::jljx4o() {}

}  // namespace vrx
