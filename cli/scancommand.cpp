// SPDX-License-Identifier: GPL-3.0-or-later
// kelmcalc-cli scan: the folders holding title files below DIR, in search order.
#include "cli/commands.h"

#include "cli/escape.h"
#include "cli/messages.h"
#include "cli/searchcount.h"
#include "core/common/intconv.h"
#include "core/dvd/dvdsearch.h"

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace kelm::cli {

namespace {

struct ScanState {
    std::string dir;
    std::string depth = "1";
    bool null = false;
};

} // namespace

Runner addScanCommand(CLI::App& app) {
    auto state = std::make_shared<ScanState>();
    CLI::App* cmd = app.add_subcommand(
        "scan", "Folders holding vts*.ifo files, and DVD images, searched from DIR");
    cmd->add_option("DIR", state->dir, "Starting folder")->required();
    cmd->add_option("--depth", state->depth, "Subfolder depth limit (negative: no limit)")
        ->capture_default_str();
    cmd->add_flag("-0,--null", state->null,
                  "End each folder with a NUL byte and print it as it is, for scripts");

    return [state](std::ostream& out, std::ostream& err) {
        if (state->dir.empty()) {
            err << "kelmcalc-cli: DIR: the empty text names no folder\n";
            return kExitBadInput;
        }
        // A mistyped or unlistable folder must not read as "nothing found".
        if (const auto problem = folderProblem(state->dir)) {
            err << "kelmcalc-cli: DIR: " << *problem << '\n';
            return kExitBadInput;
        }
        std::vector<std::string> found;
        try {
            SearchCount count(err); // its line is gone before anything else is written
            DvdSearch search(state->depth, count.progress());
            search.ScanForIfoDirs(state->dir, 0);
            found = std::move(search.FoundDirs);
        } catch (const ConvertError& e) {
            err << "kelmcalc-cli: --depth: " << escapedName(e.what()) << '\n';
            return kExitBadInput;
        }
        for (const std::string& find : found) {
            if (state->null) {
                out << find << '\0';
            } else {
                out << escapedName(find) << '\n';
            }
        }
        return kExitOk;
    };
}

} // namespace kelm::cli
