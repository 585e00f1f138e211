// kelmcalc-cli scan: the folders holding title files below DIR, in search order.
#include "cli/commands.h"

#include "core/common/intconv.h"
#include "core/dvd/dvdsearch.h"

#include <memory>
#include <ostream>

namespace kelm::cli {

Runner addScanCommand(CLI::App& app) {
    auto dir = std::make_shared<std::string>();
    auto depth = std::make_shared<std::string>("1");
    CLI::App* cmd = app.add_subcommand("scan", "Folders holding vts*.ifo files, searched from DIR");
    cmd->add_option("DIR", *dir, "Starting folder")->required();
    cmd->add_option("--depth", *depth, "Subfolder depth limit (negative: no limit)")
        ->capture_default_str();

    return [=](std::ostream& out, std::ostream& err) {
        DvdSearch search([depth] { return *depth; }, [](const std::string&) {});
        try {
            search.ScanForIfoDirs(*dir, 0);
        } catch (const ConvertError& e) {
            err << "kelmcalc-cli: --depth: " << e.what() << '\n';
            return kExitBadInput;
        }
        for (const std::string& found : search.FoundDirs) {
            out << found << '\n';
        }
        return kExitOk;
    };
}

} // namespace kelm::cli
