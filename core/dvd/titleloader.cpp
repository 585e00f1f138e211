// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dvd/titleloader.h"

#include "platform/pathtext.h"
#include "platform/vstrip.h"

#include <fstream>

namespace kelm {

namespace {
constexpr std::streamoff kTitleVideoAttributes = 0x200;
} // namespace

void TitleStore::reset() {
    for (TTitleInfo& info : TitleInfos) {
        info.Buffer.reset();
    }
    TitleInfos.clear();
    TitleCount = 0;
}

std::optional<std::array<std::uint8_t, 2>>
readTitleVideoAttributes(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::array<char, 2> bytes{};
    if (!in.seekg(kTitleVideoAttributes) || !in.read(bytes.data(), bytes.size())) {
        return std::nullopt;
    }
    return std::array<std::uint8_t, 2>{static_cast<std::uint8_t>(bytes[0]),
                                       static_cast<std::uint8_t>(bytes[1])};
}

IfoTitles loadIfoTitles(const std::filesystem::path& file, TitleStore& store) {
    IfoTitles result;
    const auto attributes = readTitleVideoAttributes(file);
    store.reset();

    const std::uint32_t handle = ifoOpen(pathToBytes(file).c_str(), 0);
    if (handle != 0) {
        const std::uint32_t count = ifoGetNumPGCI(handle);
        store.TitleCount = static_cast<std::int32_t>(count);
        store.TitleInfos.resize(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            TTitleInfo& info = store.TitleInfos[i];
            info.PgcInfo = ifoGetPGCIInfo(handle, i, info.PlayTime.data());
            result.texts.push_back(
                formatTitleTime(info.PlayTime[0], info.PlayTime[1], info.PlayTime[2]));
        }
    }
    ifoClose(handle);

    if (attributes) {
        result.picture = pictureSizeFromAttributes((*attributes)[0], (*attributes)[1]);
    }
    return result;
}

} // namespace kelm
