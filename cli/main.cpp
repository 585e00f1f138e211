// SPDX-License-Identifier: GPL-3.0-or-later
// kelmcalc-cli: the calculator's formulas for scripts. Field values are texts
// converted exactly as the window converts them.
#include "cli/commands.h"

#include "cli/escape.h"
#include "kelm/buildinfo.h"
#include "platform/commandline.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

// "--opt=" gives the option the empty text; the parser would otherwise take
// it as a missing value, or take the next argument as its value.
std::vector<std::string> withEmptyValuesSplit(const std::vector<std::string>& args) {
    std::vector<std::string> out;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (arg == "--") {
            optionsEnded = true;
        }
        if (!optionsEnded && arg.size() > 3 && arg.rfind("--", 0) == 0 && arg.back() == '=' &&
            arg.find('=') == arg.size() - 1) {
            out.push_back(arg.substr(0, arg.size() - 1));
            out.emplace_back();
        } else {
            out.push_back(arg);
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    using namespace kelm::cli;
    kelm::useUtf8Console();
    std::string badArgument;
    const auto args = kelm::utf8Arguments(argc, argv, badArgument);
    if (!args) {
        std::cerr << "kelmcalc-cli: " << badArgument << '\n';
        return kExitUsage;
    }

    CLI::App app{"Kelm's Calc: video bitrate for a DVD film on CDs", "kelmcalc-cli"};
    // "/time" is a path on POSIX and a file argument everywhere, never an option.
    app.allow_windows_style_options(false);
    app.set_version_flag("--version", std::string("kelmcalc-cli ") + kelm::kVersion + " (" +
                                          kelm::kApplicationTitle + ")");
    app.require_subcommand(1);

    // A script runs one command a call: when the first argument names one,
    // only its options are built (the larger part of starting up); anything
    // else builds them all, for help and usage.
    const std::pair<const char*, Runner (*)(CLI::App&)> known[] = {
        {"bitrate", addBitrateCommand},   {"frame", addFrameCommand},
        {"titles", addTitlesCommand},     {"scan", addScanCommand},
        {"discover", addDiscoverCommand}, {"streams", addStreamsCommand},
        {"plan", addPlanCommand},
    };
    const std::string first = args->size() > 1 ? (*args)[1] : std::string();
    const bool named =
        std::any_of(std::begin(known), std::end(known),
                    [&first](const auto& command) { return first == command.first; });
    std::vector<std::pair<const char*, Runner>> commands;
    for (const auto& [name, add] : known) {
        if (!named || first == name) {
            commands.emplace_back(name, add(app));
        }
    }

    // CLI11 takes the arguments last first, without the program name.
    std::vector<std::string> reversed = withEmptyValuesSplit(
        std::vector<std::string>(args->begin() + (args->empty() ? 0 : 1), args->end()));
    std::reverse(reversed.begin(), reversed.end());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // The parser checks values and required options before it reports
        // what it did not know, but "-t" for "--time" is the mistake to name.
        std::vector<std::string> unknown = app.remaining(true);
        // The message joins them last first; they are named as they were typed.
        std::reverse(unknown.begin(), unknown.end());
        // The message quotes what was typed.
        std::cerr << "kelmcalc-cli: "
                  << escapedName(unknown.empty() ? e.what() : CLI::ExtrasError(unknown).what())
                  << '\n';
        std::cerr << "usage: kelmcalc-cli bitrate|frame|titles|streams|scan|discover|plan [options]"
                     "   (--help for more)\n";
        return kExitUsage;
    }

    for (const auto& [name, run] : commands) {
        if (app.got_subcommand(name)) {
            // Nothing a file holds may end the program unsaid.
            try {
                return run(std::cout, std::cerr);
            } catch (const std::bad_alloc&) {
                std::cout.flush();
                std::cerr << "kelmcalc-cli: out of memory\n";
            } catch (const std::exception& e) {
                std::cout.flush();
                std::cerr << "kelmcalc-cli: " << escapedName(e.what()) << '\n';
            }
            return kExitBadInput;
        }
    }
    return kExitUsage;
}
