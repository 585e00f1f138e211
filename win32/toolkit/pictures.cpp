// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/toolkit/pictures.h"

#include "win32/toolkit/scale.h"

#include <map>
#include <utility>

namespace kelm {

std::wstring pictureResource(std::string_view name) {
    std::wstring resource = L"PICTURE_";
    for (const char c : name) {
        if (c == '-') {
            resource += L'_';
        } else if (c >= 'a' && c <= 'z') {
            resource += static_cast<wchar_t>(c - 'a' + 'A');
        } else {
            resource += static_cast<wchar_t>(c);
        }
    }
    return resource;
}

HICON pictureIcon(std::string_view name, int designSize, int dpi) {
    static std::map<std::pair<std::string, int>, HICON> made;
    const int size = Scale{dpi}.scaled(designSize);
    const auto key = std::make_pair(std::string(name), size);
    if (const auto it = made.find(key); it != made.end()) {
        return it->second;
    }
    auto* icon =
        static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), pictureResource(name).c_str(),
                                      IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    made.emplace(key, icon);
    return icon;
}

} // namespace kelm
