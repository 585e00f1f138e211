// SPDX-License-Identifier: GPL-3.0-or-later
// kelmcalc-cli bitrate: the video bitrate exactly as the result panel shows it,
// and with --sheet the sum step by step and whether the file fits the CDs.
#include "cli/commands.h"

#include "cli/escape.h"
#include "core/app/settings.h"
#include "core/calc/bitratesheet.h"
#include "core/calc/framerate.h"
#include "core/calc/videobitrate.h"
#include "core/common/intconv.h"

#include <array>
#include <memory>
#include <ostream>

namespace kelm::cli {

namespace {

struct BitrateState {
    BitrateInputs inputs = firstStartBitrateInputs();
    std::string method = "cbr";
    std::string format{kScreenFormats[DezaraOptions{}.formatScreen]};
    int movement = DezaraOptions{}.movIndex + 1;
    int brightness = DezaraOptions{}.brightness + 1;
    bool sheet = false;
    std::string frameRate{kPalFrameRateName};
    std::array<FieldOption, 6> fields{{
        {"Times", "--time", "Running time, e.g. \"1h 45m 30s\" or \"1:45:30\"", &inputs.times},
        {"ncd", "--cds", "Number of CDs", &inputs.ncd},
        {"size", "--size", "Size of one CD in MB", &inputs.size},
        {"audio", "--audio", "Audio bitrate in kbit/s", &inputs.audio},
        {"osx", "--width", "Display width in pixels (dezara)", &inputs.osx},
        {"pg", "--percent", "Percentage of the display size (dezara)", &inputs.pg},
    }};
};

int indexOf(std::span<const std::string_view> items, std::string_view item) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == item) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

Runner addBitrateCommand(CLI::App& app) {
    auto state = std::make_shared<BitrateState>();
    CLI::App* cmd =
        app.add_subcommand("bitrate", "Video bitrate in kbit/s, as the window shows it");
    addFieldOptions(cmd, state->fields);
    cmd->get_option("--time")->required();
    cmd->add_option("--method", state->method, "Formula")
        ->check(CLI::IsMember({"cbr", "dezara"}))
        ->capture_default_str();
    cmd->add_option("--format", state->format, "Screen format (dezara)")
        ->check(
            CLI::IsMember(std::vector<std::string>(kScreenFormats.begin(), kScreenFormats.end())))
        ->capture_default_str();
    const int steps = static_cast<int>(kFiveSteps.size());
    cmd->add_option("--movement", state->movement, "1 = high movement .. 5 = low (dezara)")
        ->check(CLI::Range(1, steps))
        ->capture_default_str();
    cmd->add_option("--brightness", state->brightness, "1 = dark .. 5 = light (dezara)")
        ->check(CLI::Range(1, steps))
        ->capture_default_str();
    cmd->add_flag("--sheet", state->sheet,
                  "Then every step of the sum, the predicted file and whether it fits");
    const CLI::Option* frameRate =
        cmd->add_option("--frame-rate", state->frameRate, "Frames a second of the film (the sheet)")
            ->check(
                CLI::IsMember({std::string(kPalFrameRateName), std::string(kNtscFrameRateName)}))
            ->capture_default_str();

    return [state, frameRate](std::ostream& out, std::ostream& err) {
        BitrateInputs in = state->inputs;
        in.algorithm = static_cast<int>(state->method == "dezara" ? BitrateMethod::Dezara
                                                                  : BitrateMethod::Cbr);
        in.options.formatScreen = indexOf(kScreenFormats, state->format);
        in.options.movIndex = state->movement - 1;
        in.options.brightness = state->brightness - 1;
        try {
            const std::optional<std::int32_t> result = computeVideoBitrate(in);
            if (!result) {
                err << "kelmcalc-cli: --time: '" << escapedName(in.times)
                    << "' gives no running time\n";
                return kExitBadInput;
            }
            if (!state->sheet) {
                out << intToStr(*result) << '\n';
                return kExitOk;
            }
            // The sheet says whether the rate was chosen or is the default.
            const FrameRateChoice rate{*frameRateFromName(state->frameRate),
                                       frameRate->count() > 0 ? FrameRateSource::Given
                                                              : FrameRateSource::Assumed};
            const std::optional<BitrateSheet> sheet = makeBitrateSheet(in, *result, rate);
            if (!sheet->fit) {
                err << "kelmcalc-cli: the predicted file is beyond 64-bit byte counts\n";
                return kExitBadInput;
            }
            out << intToStr(*result) << '\n' << sheetText(*sheet);
            return kExitOk;
        } catch (const ConvertError& e) {
            err << "kelmcalc-cli: " << optionForField(state->fields, e.field()) << ": "
                << escapedName(e.what()) << '\n';
        } catch (const CalcError& e) {
            err << "kelmcalc-cli: the calculation has no result in range (" << e.what() << ")\n";
        }
        return kExitBadInput;
    };
}

} // namespace kelm::cli
