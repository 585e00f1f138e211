// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the titles of one title-set information file through the DVD
// library's functions: the title store of the file loaded last, the title
// texts, and the source picture size read from the file itself.
#pragma once

#include "core/calc/framerate.h"
#include "core/dvd/titles.h"
#include "platform/dvdimage.h"    // DvdImageError
#include "platform/readfailure.h" // FileReadError

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelm {

struct TTitleInfo {
    std::uint32_t PgcInfo = 0;
    std::array<std::uint8_t, 4> PlayTime{}; // hours, minutes, seconds, frames
    std::unique_ptr<std::uint8_t[]> Buffer;
};

// The titles of the file loaded last. Nothing in the program reads it back:
// it is kept because the loader fills it as the DVD library's callers do, and
// tests read it to see what the library reported.
struct TitleStore {
    std::vector<TTitleInfo> TitleInfos;
    std::int32_t TitleCount = 0;
    void reset();
};

// The title video attributes at 0x200 and 0x201 (the bytes at 0x100 describe
// the menus, all zero on a disc without menus). nullopt when the file cannot
// be read that far.
std::optional<std::array<std::uint8_t, 2>>
readTitleVideoAttributes(const std::filesystem::path& file);

struct IfoTitles {
    std::vector<std::string> texts; // in the file's order
    // One per text: the rate named by the frame-rate bits of that title's
    // playback time; nullopt when the bits name none.
    std::vector<std::optional<FrameRate>> frameRates;
    std::optional<PictureSize> picture;
    // Why the file (or the image) could not be read, when it is there but
    // could not be; it then gives no titles.
    std::optional<FileReadError> unread;
};

// The most titles one load puts into the list: as many as one title set can
// hold (its count is 16 bits). No DVD comes near it over all its title sets;
// an image of one title set linked under hundreds of names does.
inline constexpr std::size_t kMaxLoadTitles = 65535;

// A load that would hold more than kMaxLoadTitles titles, refused before the
// list changes: "<source> holds more than 65535 titles, more than any DVD;
// none were loaded".
class TooManyTitlesError : public std::runtime_error {
public:
    explicit TooManyTitlesError(std::string source);
    const std::string& source() const { return source_; } // the file, folder or image, bytes
    static const char* const kTail;                       // what follows the source's name
private:
    std::string source_;
};

// Reads the picture bytes, resets the store and fills it through ifoOpen,
// ifoGetNumPGCI, ifoGetPGCIInfo and ifoClose. A file the library cannot open
// gives no texts; one that is there but cannot be read says why (`unread`).
IfoTitles loadIfoTitles(const std::filesystem::path& file, TitleStore& store);

// As above, from a title-set file's bytes held in memory.
IfoTitles loadIfoTitles(std::span<const std::uint8_t> bytes, TitleStore& store);

// A name ending in ".iso" (any case): a DVD image.
bool isDvdImageName(const std::filesystem::path& file);

// The titles of every title set of a DVD image, one entry per "vts*.ifo"
// file of its VIDEO_TS folder in name order with case ignored, as a folder of
// title files loads them. Nothing for an image without title sets, or a file
// that is no UDF or ISO 9660 image; DvdImageError (platform/dvdimage.h),
// naming the image, when its file system is damaged or of a kind not
// supported; one entry saying why (`unread`) when the image cannot be read.
// Each of these loads reads title sets only while they hold no more than
// `maxTitles` titles together, and throws TooManyTitlesError past that.
std::vector<IfoTitles> loadImageTitles(const std::filesystem::path& image, TitleStore& store,
                                       std::size_t maxTitles = kMaxLoadTitles);

// The titles of every title file of `dir` (bytes, with a closing separator),
// one entry per file in name order with case ignored; or, when `dir` is an
// image the DVD search found (see isImageFind), the image's.
std::vector<IfoTitles> loadFolderTitles(const std::string& dir, TitleStore& store,
                                        std::size_t maxTitles = kMaxLoadTitles);

// What one chosen file gives, as "Open IFO" loads it: a DVD image's title
// sets (see isDvdImageName), else the file's own titles.
std::vector<IfoTitles> loadFileTitles(const std::filesystem::path& file, TitleStore& store,
                                      std::size_t maxTitles = kMaxLoadTitles);

} // namespace kelm
