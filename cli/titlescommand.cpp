// SPDX-License-Identifier: GPL-3.0-or-later
// kelmcalc-cli titles: the title list as "Open IFO" fills it for one file or
// image, or as a disc folder's title files fill it together.
#include "cli/commands.h"

#include "cli/escape.h"
#include "core/dvd/dvdsearch.h"
#include "core/dvd/titleloader.h"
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
        std::error_code ec;
        const std::filesystem::path target = pathFromBytes(*path);
        const bool folder = std::filesystem::is_directory(target, ec);
        if (!folder && !std::filesystem::exists(target, ec)) {
            err << "kelmcalc-cli: PATH: '" << escapedName(*path) << "' does not exist\n";
            return kExitBadInput;
        }
        TitleStore store;
        std::vector<std::string> items;
        std::optional<PictureSize> picture;
        const auto add = [&](IfoTitles titles) {
            insertTitles(items, std::move(titles.texts));
            if (titles.picture) {
                picture = titles.picture;
            }
        };
        try {
            // A DVD's own folder stands for its VIDEO_TS folder.
            for (IfoTitles& titles :
                 folder ? loadFolderTitles(titleFolderOf(withSeparator(*path)), store)
                        : loadFileTitles(target, store)) {
                add(std::move(titles));
            }
        } catch (const DvdImageError& e) {
            err << "kelmcalc-cli: PATH: " << damagedImageText(e) << '\n';
            return kExitBadInput;
        }
        if (items.empty()) {
            err << "kelmcalc-cli: PATH: no titles in '" << escapedName(*path) << "'\n";
            return kExitBadInput;
        }
        for (const std::string& item : items) {
            out << item << '\n';
        }
        out << "selected: " << items.back() << '\n';
        if (picture) {
            out << "picture: " << picture->width << " x " << picture->height << '\n';
        }
        return kExitOk;
    };
}

} // namespace kelm::cli
