// SPDX-License-Identifier: GPL-3.0-or-later
// Our own stand-in for the DVD library the program talks to: the start and
// stop of its drive layer and its title functions, with 32-bit handles,
// counts and results. Title-set files are read through the operating system
// by our bounds-checked reader, so starting the layer needs no hardware.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kelm {

// Non-zero when the layer started; aspi_Done is owed only then.
std::uint8_t aspi_Init();
void aspi_Done();

// Opens a title-set information file; 0 when it is not one or is missing.
// `path` is the path's bytes (see pathToBytes); `flags` is always 0. A file
// that is there but cannot be read raises FileReadError (as the library's
// errors do, it ends the load; platform/readfailure.h).
std::uint32_t ifoOpen(const char* path, std::uint32_t flags);

// As ifoOpen, for a title-set file's bytes already in memory (a file of a
// DVD image); the bytes are copied. Our addition to the library's calls.
std::uint32_t ifoOpenMemory(const std::uint8_t* data, std::size_t size);

// The number of program chains (titles) of an open file; 0 for handle 0.
std::uint32_t ifoGetNumPGCI(std::uint32_t handle);

// Writes hours, minutes, seconds and the frames byte of chain `index` to
// time[0..3] and returns the chain's offset in its table; 0 when the handle
// or index is unknown (time is then left alone).
std::uint32_t ifoGetPGCIInfo(std::uint32_t handle, std::uint32_t index, std::uint8_t* time);

// Releases a handle; handle 0 and unknown handles are harmless.
std::uint32_t ifoClose(std::uint32_t handle);

} // namespace kelm
