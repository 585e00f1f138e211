// The subcommands of kelmcalc-cli. Each registers its options on the parser
// and returns the function that runs it, which returns the exit status.
#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <iosfwd>

namespace kelm::cli {

// Exit statuses shared by every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 1;
inline constexpr int kExitUsage = 2;

using Runner = std::function<int(std::ostream& out, std::ostream& err)>;

Runner addBitrateCommand(CLI::App& app);
Runner addFrameCommand(CLI::App& app);
Runner addTitlesCommand(CLI::App& app);
Runner addScanCommand(CLI::App& app);

} // namespace kelm::cli
