// SPDX-License-Identifier: GPL-3.0-or-later
// kelmcalc-cli frame: the output resolution and, with --rule, the "100th rule"
// bitrate, as the frame-size page shows them.
#include "cli/commands.h"

#include "cli/escape.h"
#include "core/app/settings.h"
#include "core/calc/framesize.h"
#include "core/common/intconv.h"

#include <array>
#include <memory>
#include <ostream>

namespace kelm::cli {

namespace {

struct FrameState {
    FrameSizeInputs inputs{"", "", std::string(firstStartValue("OutputScreenX")),
                           std::string(firstStartValue("Percentual"))};
    bool rule = false;
    std::array<FieldOption, 4> fields{{
        {"msx", "--film-width", "Film picture width", &inputs.filmWidth},
        {"msy", "--film-height", "Film picture height", &inputs.filmHeight},
        {"osx", "--display-width", "Display width in pixels", &inputs.displayWidth},
        {"pg", "--percent", "Percentage of the display size", &inputs.percent},
    }};
};

} // namespace

Runner addFrameCommand(CLI::App& app) {
    auto state = std::make_shared<FrameState>();
    CLI::App* cmd = app.add_subcommand("frame", "Output resolution and the \"100th rule\" bitrate");
    addFieldOptions(cmd, state->fields);
    cmd->get_option("--film-width")->required();
    cmd->get_option("--film-height")->required();
    cmd->add_flag("--rule", state->rule, "Also print the \"100th rule\" bitrate");

    return [state](std::ostream& out, std::ostream& err) {
        try {
            const FrameSize size = computeFrameSize(state->inputs);
            out << frameSizeText(size) << '\n';
            if (state->rule) {
                out << intToStr(hundredthRuleBitrate(size)) << '\n';
            }
            return kExitOk;
        } catch (const ConvertError& e) {
            err << "kelmcalc-cli: " << optionForField(state->fields, e.field()) << ": "
                << escapedName(e.what()) << '\n';
        }
        return kExitBadInput;
    };
}

} // namespace kelm::cli
