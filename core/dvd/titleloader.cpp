// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dvd/titleloader.h"

#include "core/dvd/dvdsearch.h"
#include "platform/dvdimage.h"
#include "platform/encoding.h"
#include "platform/nameorder.h"
#include "platform/pathtext.h"
#include "platform/vstrip.h"
#include "platform/wildcard.h"

#include <algorithm>
#include <fstream>

namespace kelm {

namespace {

constexpr std::streamoff kTitleVideoAttributes = 0x200;

// The titles of an open handle (0: none) into the store, with the picture
// size from the attribute bytes.
IfoTitles titlesOf(std::uint32_t handle,
                   const std::optional<std::array<std::uint8_t, 2>>& attributes,
                   TitleStore& store) {
    IfoTitles result;
    if (handle != 0) {
        const std::uint32_t count = ifoGetNumPGCI(handle);
        store.TitleCount = static_cast<std::int32_t>(count);
        store.TitleInfos.resize(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            TTitleInfo& info = store.TitleInfos[i];
            info.PgcInfo = ifoGetPGCIInfo(handle, i, info.PlayTime.data());
            result.texts.push_back(
                formatTitleTime(info.PlayTime[0], info.PlayTime[1], info.PlayTime[2]));
            result.frameRates.push_back(frameRateFromPlaybackFrames(info.PlayTime[3]));
        }
    }
    ifoClose(handle);
    if (attributes) {
        result.picture = pictureSizeFromAttributes((*attributes)[0], (*attributes)[1]);
    }
    return result;
}

// Counts a title set's titles against what is left of a load's.
void spend(std::size_t& left, const IfoTitles& titles, const std::string& source) {
    if (titles.texts.size() > left) {
        throw TooManyTitlesError(source);
    }
    left -= titles.texts.size();
}

} // namespace

const char* const TooManyTitlesError::kTail =
    " holds more than 65535 titles, more than any DVD; none were loaded";

TooManyTitlesError::TooManyTitlesError(std::string source)
    : std::runtime_error(displayName(source) + kTail), source_(std::move(source)) {}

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
    const auto attributes = readTitleVideoAttributes(file);
    store.reset();
    std::uint32_t handle = 0;
    std::optional<FileReadError> unread;
    try {
        handle = ifoOpen(pathToBytes(file).c_str(), 0);
    } catch (const FileReadError& e) {
        unread = e; // as a file the library did not open, told
    }
    IfoTitles titles = titlesOf(handle, attributes, store);
    titles.unread = std::move(unread);
    return titles;
}

IfoTitles loadIfoTitles(std::span<const std::uint8_t> bytes, TitleStore& store) {
    std::optional<std::array<std::uint8_t, 2>> attributes;
    if (bytes.size() >= static_cast<std::size_t>(kTitleVideoAttributes) + 2) {
        attributes = {bytes[kTitleVideoAttributes], bytes[kTitleVideoAttributes + 1]};
    }
    store.reset();
    return titlesOf(ifoOpenMemory(bytes.data(), bytes.size()), attributes, store);
}

bool isDvdImageName(const std::filesystem::path& file) {
    return matchesPattern(pathToBytes(file.filename()), kImagePattern);
}

std::vector<IfoTitles> loadImageTitles(const std::filesystem::path& image, TitleStore& store,
                                       std::size_t maxTitles) {
    std::vector<IfoTitles> sets;
    const std::string source = pathToBytes(image);
    try {
        const std::unique_ptr<DvdImage> disc = DvdImage::open(image);
        if (!disc) {
            return sets;
        }
        // The title files as a folder's are taken, read one at a time.
        for (const ImageEntry& file : imageTitleFiles(*disc)) {
            const std::optional<std::vector<std::uint8_t>> bytes = disc->read(file);
            sets.push_back(bytes ? loadIfoTitles(*bytes, store) : IfoTitles{});
            spend(maxTitles, sets.back(), source);
        }
    } catch (const FileReadError& e) {
        // The image itself cannot be read: what was read of it is kept.
        IfoTitles unread;
        unread.unread = e;
        sets.push_back(std::move(unread));
    }
    return sets;
}

std::vector<IfoTitles> loadFolderTitles(const std::string& dir, TitleStore& store,
                                        std::size_t maxTitles) {
    if (isImageFind(dir)) {
        return loadImageTitles(pathFromBytes(dir), store, maxTitles);
    }
    std::vector<IfoTitles> sets;
    for (const std::string& name : ifoFileNames(dir)) {
        sets.push_back(loadIfoTitles(pathFromBytes(dir + name), store));
        spend(maxTitles, sets.back(), dir);
    }
    return sets;
}

std::vector<IfoTitles> loadFileTitles(const std::filesystem::path& file, TitleStore& store,
                                      std::size_t maxTitles) {
    if (isDvdImageName(file)) {
        return loadImageTitles(file, store, maxTitles);
    }
    std::vector<IfoTitles> sets;
    sets.push_back(loadIfoTitles(file, store));
    spend(maxTitles, sets.back(), pathToBytes(file));
    return sets;
}

} // namespace kelm
