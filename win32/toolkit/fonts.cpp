// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/toolkit/fonts.h"

#include "win32/toolkit/scale.h"
#include "win32/toolkit/widetext.h"
#include "window/rules/fontfaces.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace kelm {

bool ResolvedFont::operator<(const ResolvedFont& other) const {
    return std::tie(family, pixelHeight, bold, underline) <
           std::tie(other.family, other.pixelHeight, other.bold, other.underline);
}

ResolvedFont mergedFont(const ResolvedFont& base, const FontDesign& design) {
    ResolvedFont font = base;
    if (!design.family.empty()) {
        font.family = wideText(design.family);
    }
    if (design.pixelHeight > 0) {
        font.pixelHeight = design.pixelHeight;
    }
    font.bold = design.bold;
    font.underline = design.underline;
    return font;
}

ResolvedFont defaultFont() {
    // "MS Shell Dlg 2" is the system's dialog face (Tahoma, Segoe UI...).
    return {L"MS Shell Dlg 2", 11, false, false};
}

namespace {

int CALLBACK noteFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool hasFamily(const std::wstring& family) {
    if (family.size() >= LF_FACESIZE) {
        return false;
    }
    LOGFONTW query{};
    query.lfCharSet = DEFAULT_CHARSET;
    family.copy(query.lfFaceName, family.size());
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &query, noteFamily, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

} // namespace

std::wstring installedFamily(const std::wstring& family) {
    static std::map<std::wstring, std::wstring> known;
    if (const auto it = known.find(family); it != known.end()) {
        return it->second;
    }
    // The dialog face is a name the font mapper resolves, not a family.
    const std::wstring chosen =
        family == defaultFont().family
            ? family
            : wideText(chosenFace(utf8Text(family), [](std::string_view face) {
                  return hasFamily(wideText(face));
              }));
    known.emplace(family, chosen);
    return chosen;
}

HFONT gdiFont(const ResolvedFont& font, int dpi) {
    static std::map<std::pair<ResolvedFont, int>, HFONT> made;
    const auto key = std::make_pair(font, dpi);
    if (const auto it = made.find(key); it != made.end()) {
        return it->second;
    }
    LOGFONTW log{};
    // A negative height is the character height, as the design gives it.
    log.lfHeight = -Scale{dpi}.scaled(font.pixelHeight);
    log.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    log.lfUnderline = font.underline ? TRUE : FALSE;
    log.lfCharSet = DEFAULT_CHARSET;
    log.lfQuality = DEFAULT_QUALITY;
    const std::wstring family = installedFamily(font.family);
    family.copy(log.lfFaceName, std::min<std::size_t>(family.size(), LF_FACESIZE - 1));
    HFONT handle = CreateFontIndirectW(&log);
    made.emplace(key, handle);
    return handle;
}

} // namespace kelm
