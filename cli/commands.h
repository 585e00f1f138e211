// SPDX-License-Identifier: GPL-3.0-or-later
// The subcommands of kelmcalc-cli. Each registers its options on the parser
// and returns the function that runs it, which returns the exit status.
#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <iosfwd>
#include <span>
#include <string>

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
Runner addDiscoverCommand(CLI::App& app);
Runner addStreamsCommand(CLI::App& app);
Runner addPlanCommand(CLI::App& app);

// An option that stands for one of the window's fields: the core names a
// field that does not convert by its control name, the message by the option.
struct FieldOption {
    const char* field;  // the control's name, as the core reports it
    const char* option; // "--cds"
    const char* help;
    std::string* value; // filled with the field's default beforehand
};

void addFieldOptions(CLI::App* command, std::span<const FieldOption> options);
std::string optionForField(std::span<const FieldOption> options, const std::string& field);

} // namespace kelm::cli
