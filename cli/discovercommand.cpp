// SPDX-License-Identifier: GPL-3.0-or-later
// kelmcalc-cli discover: what the window's start-up search does with the
// drives and the starting folder, as text.
#include "cli/commands.h"

#include "cli/escape.h"
#include "cli/messages.h"
#include "cli/searchcount.h"
#include "core/app/settings.h"
#include "core/common/intconv.h"
#include "core/dvd/discovery.h"
#include "core/dvd/titlelist.h"
#include "core/dvd/titles.h"
#include "platform/drives.h"
#include "platform/exepath.h"
#include "platform/pathtext.h"

#include <iterator>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace kelm::cli {

namespace {

struct DiscoverState {
    CLI::Option* startGiven = nullptr;
    std::string start = defaultStartFolder(pathToBytes(homeFolder()));
    std::string depth{firstStartValue("DirLevel")};
    bool noDrives = false;
    bool noDir = false;
    std::vector<std::string> drives;
};

} // namespace

Runner addDiscoverCommand(CLI::App& app) {
    auto state = std::make_shared<DiscoverState>();
    CLI::App* cmd = app.add_subcommand(
        "discover", "The start-up DVD search: the drives, then the starting folder");
    state->startGiven =
        cmd->add_option("--start", state->start, "Starting folder; empty: no folder search")
            ->capture_default_str();
    cmd->add_option("--depth", state->depth, "Subfolder depth limit (negative: no limit)")
        ->capture_default_str();
    cmd->add_flag("--no-drives", state->noDrives, "Do not search the drives");
    cmd->add_flag("--no-dir", state->noDir, "Do not search the starting folder");
    cmd->add_option("--drive", state->drives,
                    "Search this folder as a drive instead of the optical drives (repeatable)");

    return [state](std::ostream& out, std::ostream& err) {
        // A folder given that is not there must not read as "nothing found".
        std::vector<std::pair<const char*, std::string>> given;
        if (state->startGiven->count() > 0 && !state->start.empty()) {
            given.emplace_back("--start", state->start);
        }
        for (const std::string& drive : state->drives) {
            given.emplace_back("--drive", drive);
        }
        for (const auto& [option, folder] : given) {
            if (const auto problem = folderProblem(folder)) {
                err << "kelmcalc-cli: " << option << ": " << *problem << '\n';
                return kExitBadInput;
            }
        }
        DiscoveryInput input;
        std::vector<std::string> drives = state->drives;
        if (drives.empty() && !state->noDrives) {
            drives = makeHostDriveList()->cdromDrives();
        }
        for (const std::string& drive : drives) {
            input.drives.push_back({drive, true});
        }
        input.searchDrives = !state->noDrives;
        input.searchFolder = !state->noDir;
        input.startFolder = state->start;
        input.depthLimit = state->depth;

        // The title list the window would hold: every load adds to it.
        TitleList titles;
        std::vector<FileReadError> unread;
        DiscoveryOutcome outcome;
        {
            SearchCount count(err); // its line goes before anything else is written
            outcome = discoverDvds(
                input,
                [&titles, &unread](const std::string& dir) {
                    TitleList::Loaded loaded = titles.loadFolder(dir);
                    std::move(loaded.unread.begin(), loaded.unread.end(),
                              std::back_inserter(unread));
                    return titles.items().size();
                },
                count.progress());
        }
        if (outcome.error) {
            try {
                std::rethrow_exception(outcome.error);
            } catch (const ConvertError& e) {
                err << "kelmcalc-cli: --depth: " << escapedName(e.what()) << '\n';
            } catch (const std::exception& e) {
                err << "kelmcalc-cli: " << escapedName(e.what()) << '\n';
            }
            return kExitBadInput;
        }
        for (const std::string& dir : outcome.foundDirs) {
            out << "found: " << escapedName(dir) << '\n';
        }
        if (outcome.loadedDir) {
            out << "load: " << escapedName(*outcome.loadedDir) << '\n';
        }
        if (outcome.drive) {
            out << "drive: " << escapedName(*outcome.drive) << '\n';
        }
        if (!titles.items().empty()) {
            out << "selected: " << titles.items().back() << '\n';
        }
        out << "ask: " << (outcome.asksToChoose() ? "yes" : "no") << '\n';
        if (outcome.loadError) {
            try {
                std::rethrow_exception(outcome.loadError);
            } catch (const DvdImageError& e) {
                err << "kelmcalc-cli: " << damagedImageText(e) << '\n';
            } catch (const TooManyTitlesError& e) {
                err << "kelmcalc-cli: " << tooManyTitlesText(e) << '\n';
            }
        }
        for (const FileReadError& e : unread) {
            err << "kelmcalc-cli: " << unreadText(e) << '\n';
        }
        return outcome.loadError || !unread.empty() ? kExitBadInput : kExitOk;
    };
}

} // namespace kelm::cli
