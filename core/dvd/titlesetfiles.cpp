// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dvd/titlesetfiles.h"

#include "core/dvd/dvdsearch.h"
#include "core/dvd/titleloader.h"
#include "platform/dvdimage.h"
#include "platform/pathtext.h"

namespace kelm {

namespace {

TitleSetFile readTitleSet(std::string name, ByteSource* source) {
    TitleSetFile file{std::move(name), std::nullopt, {}};
    if (source == nullptr) {
        file.error = "it cannot be read";
        return file;
    }
    try {
        file.info = readTitleSetInfo(*source);
    } catch (const IfoError& e) {
        file.error = e.what();
    }
    return file;
}

TitleSetFile readTitleSetFile(const std::filesystem::path& path) {
    const std::unique_ptr<ByteSource> source = openFileSource(path);
    return readTitleSet(pathToBytes(path.filename()), source.get());
}

} // namespace

std::vector<TitleSetFile> readImageTitleSets(const std::filesystem::path& image) {
    std::vector<TitleSetFile> sets;
    const std::unique_ptr<DvdImage> disc = DvdImage::open(image);
    if (!disc) {
        return sets;
    }
    for (const ImageEntry& file : imageTitleFiles(*disc)) {
        const std::optional<std::vector<std::uint8_t>> bytes = disc->read(file);
        if (!bytes) {
            sets.push_back({file.name, std::nullopt, "it is larger than any title-set file"});
            continue;
        }
        MemorySource source(bytes->data(), bytes->size());
        sets.push_back(readTitleSet(file.name, &source));
    }
    return sets;
}

std::vector<TitleSetFile> readFolderTitleSets(const std::string& dir) {
    if (isImageFind(dir)) {
        return readImageTitleSets(pathFromBytes(dir));
    }
    std::vector<TitleSetFile> sets;
    for (const std::string& name : ifoFileNames(dir)) {
        sets.push_back(readTitleSetFile(pathFromBytes(dir + name)));
    }
    return sets;
}

std::vector<TitleSetFile> readFileTitleSets(const std::filesystem::path& file) {
    if (isDvdImageName(file)) {
        return readImageTitleSets(file);
    }
    return {readTitleSetFile(file)};
}

std::vector<TitleSetFile> readTitleSetsAt(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        return readFolderTitleSets(titleFolderOf(withSeparator(pathToBytes(path))));
    }
    return readFileTitleSets(path);
}

} // namespace kelm
