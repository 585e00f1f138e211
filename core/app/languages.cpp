#include "core/app/languages.h"

#include "platform/filesearch.h"

#include <algorithm>

namespace kelm {

std::vector<std::string> listLanguageFiles(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Hidden entries and folders count too, so this is not the DVD search's listing.
        if (matchesPattern(name, "*.lang")) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end(), nameOrderLess);
    return names;
}

bool isBareFileName(std::string_view name) {
    return !name.empty() && name.find_first_of("/\\") == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

std::map<std::string, std::string> readCaptions(const IniFile& file,
                                                std::span<const std::string_view> controls) {
    std::map<std::string, std::string> captions;
    for (std::string_view control : controls) {
        std::string caption = file.readString(kLanguageSection, control, "");
        if (!caption.empty()) {
            captions.emplace(control, std::move(caption));
        }
    }
    return captions;
}

} // namespace kelm
