// SPDX-License-Identifier: GPL-3.0-or-later
// The running program's own folder, and the user's home folder, as paths
// taken from the system itself rather than from decoded text.
#pragma once

#include <filesystem>

namespace kelm {

// The folder of the running executable; empty when the system does not say.
std::filesystem::path executableFolder();

// The user's home folder (HOME, on Windows USERPROFILE); empty when unset.
std::filesystem::path homeFolder();

} // namespace kelm
