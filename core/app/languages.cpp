#include "core/app/languages.h"

#include <algorithm>
#include <cctype>

namespace kelm {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

std::vector<std::string> listLanguageFiles(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() >= 5 && lower(name.substr(name.size() - 5)) == ".lang") {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = lower(a);
        const std::string lb = lower(b);
        return la != lb ? la < lb : a < b;
    });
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
