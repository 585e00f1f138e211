// Between Qt's texts and the standard library's paths, without a detour
// through the locale's narrow encoding.
#pragma once

#include <QString>

#include <filesystem>

namespace kelm {

inline std::filesystem::path toPath(const QString& text) {
#ifdef _WIN32
    return std::filesystem::path(text.toStdWString());
#else
    return std::filesystem::path(text.toStdString());
#endif
}

} // namespace kelm
