#include "platform/vstrip.h"

namespace kelm {

namespace {
bool layerStarted = false;
}

std::uint8_t aspi_Init() {
    layerStarted = true;
    return 1;
}

void aspi_Done() { layerStarted = false; }

} // namespace kelm
