// SPDX-License-Identifier: GPL-3.0-or-later
// kelmcalc-cli titles: the title list as "Open IFO" fills it for one file or
// image, or as a disc folder's title files fill it together.
#include "cli/commands.h"

#include "cli/escape.h"
#include "cli/messages.h"
#include "core/dvd/dvdsearch.h"
#include "core/dvd/titlelist.h"
#include "platform/pathtext.h"

#include <filesystem>
#include <memory>
#include <ostream>

namespace kelm::cli {

Runner addTitlesCommand(CLI::App& app) {
    auto path = std::make_shared<std::string>();
    CLI::App* cmd = app.add_subcommand(
        "titles",
        "Titles of one vts*.ifo file, or of every vts*.ifo file of a folder or a DVD image");
    cmd->add_option("PATH", *path, "A title-set information file, a folder or an .iso image")
        ->required();

    return [path](std::ostream& out, std::ostream& err) {
        if (const auto problem = titlePathProblem(*path)) {
            err << "kelmcalc-cli: PATH: " << *problem << '\n';
            return kExitBadInput;
        }
        std::error_code ec;
        const std::filesystem::path target = pathFromBytes(*path);
        const bool folder = std::filesystem::is_directory(target, ec);
        TitleList titles;
        TitleList::Loaded loaded;
        try {
            // A DVD's own folder stands for its VIDEO_TS folder.
            loaded = folder ? titles.loadFolder(titleFolderOf(withSeparator(*path)))
                            : titles.loadFile(target, true);
        } catch (const DvdImageError& e) {
            err << "kelmcalc-cli: PATH: " << damagedImageText(e) << '\n';
            return kExitBadInput;
        } catch (const TooManyTitlesError& e) {
            err << "kelmcalc-cli: PATH: " << tooManyTitlesText(e) << '\n';
            return kExitBadInput;
        }
        // What was read is listed; what could not be read is named after it.
        if (!titles.items().empty()) {
            for (const std::string& item : titles.items()) {
                out << item << '\n';
            }
            out << "selected: " << titles.items().back() << '\n';
            if (loaded.picture) {
                out << "picture: " << loaded.picture->width << " x " << loaded.picture->height
                    << '\n';
            }
        }
        for (const FileReadError& e : loaded.unread) {
            err << "kelmcalc-cli: PATH: " << unreadText(e) << '\n';
        }
        if (titles.items().empty() && loaded.unread.empty()) {
            err << "kelmcalc-cli: PATH: no titles in '" << escapedName(*path) << "'\n";
        }
        return titles.items().empty() || !loaded.unread.empty() ? kExitBadInput : kExitOk;
    };
}

} // namespace kelm::cli
