// kelmcalc-cli frame: the output resolution and, with --rule, the "100th rule"
// bitrate, as the frame-size page shows them.
#include "cli/commands.h"

#include "core/calc/framesize.h"
#include "core/common/intconv.h"

#include <map>
#include <memory>
#include <ostream>

namespace kelm::cli {

namespace {

std::string optionForField(const std::string& field) {
    static const std::map<std::string, std::string> names{
        {"msx", "--film-width"},
        {"msy", "--film-height"},
        {"osx", "--display-width"},
        {"pg", "--percent"},
    };
    const auto it = names.find(field);
    return it == names.end() ? field : it->second;
}

} // namespace

Runner addFrameCommand(CLI::App& app) {
    auto inputs = std::make_shared<FrameSizeInputs>();
    inputs->displayWidth = "800";
    inputs->percent = "75";
    auto rule = std::make_shared<bool>(false);

    CLI::App* cmd = app.add_subcommand("frame", "Output resolution and the \"100th rule\" bitrate");
    cmd->add_option("--film-width", inputs->filmWidth, "Film picture width")->required();
    cmd->add_option("--film-height", inputs->filmHeight, "Film picture height")->required();
    cmd->add_option("--display-width", inputs->displayWidth, "Display width in pixels")
        ->capture_default_str();
    cmd->add_option("--percent", inputs->percent, "Percentage of the display size")
        ->capture_default_str();
    cmd->add_flag("--rule", *rule, "Also print the \"100th rule\" bitrate");

    return [=](std::ostream& out, std::ostream& err) {
        try {
            const FrameSize size = computeFrameSize(*inputs);
            out << frameSizeText(size) << '\n';
            if (*rule) {
                out << intToStr(hundredthRuleBitrate(size)) << '\n';
            }
            return kExitOk;
        } catch (const ConvertError& e) {
            err << "kelmcalc-cli: " << optionForField(e.field()) << ": " << e.what() << '\n';
        }
        return kExitBadInput;
    };
}

} // namespace kelm::cli
