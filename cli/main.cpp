// kelmcalc-cli: the calculator's formulas for scripts. Field values are texts
// converted exactly as the window converts them.
#include "cli/commands.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace kelm::cli;
    CLI::App app{"Kelm's Calc: video bitrate for a DVD film on CDs", "kelmcalc-cli"};
    app.set_version_flag("--version", std::string("kelmcalc-cli 6.1 (Kelm's Calc SIX.1a)"));
    app.require_subcommand(1);

    const Runner bitrate = addBitrateCommand(app);
    const Runner frame = addFrameCommand(app);
    const Runner titles = addTitlesCommand(app);
    const Runner scan = addScanCommand(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "kelmcalc-cli: " << e.what() << '\n';
        std::cerr
            << "usage: kelmcalc-cli bitrate|frame|titles|scan [options]   (--help for more)\n";
        return kExitUsage;
    }

    if (app.got_subcommand("bitrate")) {
        return bitrate(std::cout, std::cerr);
    }
    if (app.got_subcommand("frame")) {
        return frame(std::cout, std::cerr);
    }
    if (app.got_subcommand("titles")) {
        return titles(std::cout, std::cerr);
    }
    if (app.got_subcommand("scan")) {
        return scan(std::cout, std::cerr);
    }
    return kExitUsage;
}
