// Our own stand-in for the DVD library the program talks to: start and stop
// of its drive layer. The title functions read information files through the
// operating system, so starting the layer needs no hardware.
#pragma once

#include <cstdint>

namespace kelm {

// Non-zero when the layer started; aspi_Done is owed only then.
std::uint8_t aspi_Init();
void aspi_Done();

} // namespace kelm
