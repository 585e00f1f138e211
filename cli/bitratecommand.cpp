// kelmcalc-cli bitrate: the video bitrate exactly as the result panel shows it.
#include "cli/commands.h"

#include "core/calc/videobitrate.h"
#include "core/common/intconv.h"

#include <map>
#include <memory>
#include <ostream>

namespace kelm::cli {

namespace {

// The window's control names, as the core reports them, to the options here.
std::string optionForField(const std::string& field) {
    static const std::map<std::string, std::string> names{
        {"Times", "--time"},  {"ncd", "--cds"},   {"size", "--size"},
        {"audio", "--audio"}, {"osx", "--width"}, {"pg", "--percent"},
    };
    const auto it = names.find(field);
    return it == names.end() ? field : it->second;
}

} // namespace

Runner addBitrateCommand(CLI::App& app) {
    auto inputs = std::make_shared<BitrateInputs>();
    auto method = std::make_shared<std::string>("cbr");
    auto format = std::make_shared<std::string>("1:1");
    auto movement = std::make_shared<int>(3);
    auto brightness = std::make_shared<int>(3);

    CLI::App* cmd =
        app.add_subcommand("bitrate", "Video bitrate in kbit/s, as the window shows it");
    cmd->add_option("--time", inputs->times, "Running time, e.g. \"1h 45m 30s\" or \"1:45:30\"")
        ->required();
    cmd->add_option("--cds", inputs->ncd, "Number of CDs")->capture_default_str();
    cmd->add_option("--size", inputs->size, "Size of one CD in MB")->capture_default_str();
    cmd->add_option("--audio", inputs->audio, "Audio bitrate in kbit/s")->capture_default_str();
    cmd->add_option("--method", *method, "Formula")
        ->check(CLI::IsMember({"cbr", "dezara"}))
        ->capture_default_str();
    cmd->add_option("--width", inputs->osx, "Display width in pixels (dezara)")
        ->capture_default_str();
    cmd->add_option("--percent", inputs->pg, "Percentage of the display size (dezara)")
        ->capture_default_str();
    cmd->add_option("--format", *format, "Screen format (dezara)")
        ->check(CLI::IsMember({"1:1", "4:3", "16:9"}))
        ->capture_default_str();
    cmd->add_option("--movement", *movement, "1 = high movement .. 5 = low (dezara)")
        ->check(CLI::Range(1, 5))
        ->capture_default_str();
    cmd->add_option("--brightness", *brightness, "1 = dark .. 5 = light (dezara)")
        ->check(CLI::Range(1, 5))
        ->capture_default_str();

    return [=](std::ostream& out, std::ostream& err) {
        BitrateInputs in = *inputs;
        in.algorithm =
            static_cast<int>(*method == "dezara" ? BitrateMethod::Dezara : BitrateMethod::Cbr);
        in.options.formatScreen = *format == "1:1" ? 0 : *format == "4:3" ? 1 : 2;
        in.options.movIndex = *movement - 1;
        in.options.brightness = *brightness - 1;
        try {
            const std::optional<std::int32_t> result = computeVideoBitrate(in);
            if (!result) {
                err << "kelmcalc-cli: --time: '" << in.times << "' gives no running time\n";
                return kExitBadInput;
            }
            out << intToStr(*result) << '\n';
            return kExitOk;
        } catch (const ConvertError& e) {
            err << "kelmcalc-cli: " << optionForField(e.field()) << ": " << e.what() << '\n';
        } catch (const CalcError& e) {
            err << "kelmcalc-cli: the calculation has no result in range (" << e.what() << ")\n";
        }
        return kExitBadInput;
    };
}

} // namespace kelm::cli
