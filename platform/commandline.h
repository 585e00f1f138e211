// SPDX-License-Identifier: GPL-3.0-or-later
// A command-line program's arguments and output as UTF-8 bytes on every host.
// On Windows the narrow argv is in the console's code page and loses what it
// cannot hold, so the arguments are taken from the wide command line instead.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kelm {

// The arguments, program name first; nullopt with `error` set when one of
// them is not valid text.
std::optional<std::vector<std::string>> utf8Arguments(int argc, char** argv, std::string& error);

// Makes the console show UTF-8 output as text (Windows); nothing elsewhere.
void useUtf8Console();

// Whether standard error goes to a terminal (a console on Windows), where a
// person reads it as it comes, rather than to a file or a pipe.
bool errorIsTerminal();

} // namespace kelm
