// Requests still to be written: the line writer, get-next requests, kind
// positioning, JLJAS and the working-storage copy step. Each does nothing
// until its own file replaces it here.
#include "services/vkio.h"

namespace vrx {

void VKIO::getJlgad() {}
void VKIO::getJlgat() {}
void VKIO::getJlgab() {}
void VKIO::getJlgux() {}
void VKIO::getJlgar() {}
void VKIO::putJlgas() {}
void VKIO::presws() {}
void VKIO::g5x() {}
void VKIO::g9x() {}
void VKIO::writeJljas() {}
void VKIO::writeJljaz() {}
void VKIO::getJlgxr() {}

}  // namespace vrx
