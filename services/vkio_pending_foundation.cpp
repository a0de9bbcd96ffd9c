// Requests still to be written: the design-file requests, message printing
// and the abort, and the close entry.
#include "services/vkio.h"

namespace vrx {

void VKIO::readJljab() {}
void VKIO::readJljad() {}
void VKIO::readJljar() {}
void VKIO::readJljat() {}
void VKIO::readJljx4() {}
void VKIO::readJllxx() {}
void VKIO::readJljxr() {}
void VKIO::readJljex() {}
void VKIO::x1disp() {}
void VKIO::printMessage(std::string_view) {}
void VKIO::abort() { throw AbortRequest{}; }
int16_t VKIO::closeEntry() { return returnCode_; }

}  // namespace vrx
