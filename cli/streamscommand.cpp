// SPDX-License-Identifier: GPL-3.0-or-later
// kelmcalc-cli streams: what the title sets of a file, a folder or an image
// hold: their picture, audio and subtitle streams, and each title's running
// time and chapters.
#include "cli/commands.h"

#include "cli/escape.h"
#include "cli/streamsoutput.h"
#include "platform/pathtext.h"

#include <filesystem>
#include <memory>
#include <ostream>

namespace kelm::cli {

namespace {

struct StreamsState {
    std::string path;
    bool json = false;
};

} // namespace

Runner addStreamsCommand(CLI::App& app) {
    auto state = std::make_shared<StreamsState>();
    CLI::App* cmd = app.add_subcommand(
        "streams", "Picture, audio and subtitle streams and chapters of the title sets of a "
                   "vts*.ifo file, a folder or a DVD image");
    cmd->add_option("PATH", state->path, "A title-set information file, a folder or an .iso image")
        ->required();
    cmd->add_flag("--json", state->json, "Write JSON for scripts");

    return [state](std::ostream& out, std::ostream& err) {
        std::error_code ec;
        const std::filesystem::path target = pathFromBytes(state->path);
        if (!std::filesystem::exists(target, ec)) {
            err << "kelmcalc-cli: PATH: '" << escapedName(state->path) << "' does not exist\n";
            return kExitBadInput;
        }
        std::vector<TitleSetFile> sets;
        try {
            sets = readTitleSetsAt(target);
        } catch (const DvdImageError& e) {
            err << "kelmcalc-cli: PATH: " << damagedImageText(e) << '\n';
            return kExitBadInput;
        }
        if (sets.empty()) {
            err << "kelmcalc-cli: PATH: no title sets in '" << escapedName(state->path) << "'\n";
            return kExitBadInput;
        }
        // A damaged file is told, never half described.
        bool damaged = false;
        for (const TitleSetFile& set : sets) {
            if (!set.info) {
                err << "kelmcalc-cli: PATH: '" << escapedName(set.name)
                    << "' is a damaged title-set file: " << escapedName(set.error) << '\n';
                damaged = true;
            }
        }
        if (damaged) {
            return kExitBadInput;
        }
        if (state->json) {
            writeStreamsJson(out, sets);
        } else {
            writeStreamsText(out, sets);
        }
        return kExitOk;
    };
}

} // namespace kelm::cli
