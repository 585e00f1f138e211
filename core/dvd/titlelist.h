// SPDX-License-Identifier: GPL-3.0-or-later
// The title list as the program keeps it: the title texts in list order
// (see core/dvd/titles.h), which one is selected, the picture size the last
// load found, each title's frame rate, and the title store of the file
// loaded last, and when asked the details of each title (its chapters,
// aspect and audio tracks, and what it carries for a plan). The window shows
// it in `Times`; the command line prints it.
#pragma once

#include "core/dvd/titlecontents.h"
#include "core/dvd/titleloader.h"
#include "core/dvd/titlerates.h"
#include "core/dvd/titlesetfiles.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelm {

class TitleList {
public:
    // Whether each title's details are read too (the title sets are then
    // read a second time, by the reader of what they hold).
    enum class Details : std::uint8_t { Skip, Read };
    explicit TitleList(Details details = Details::Skip) : readDetails_(details == Details::Read) {}

    // What one load changed besides the items.
    struct Loaded {
        std::optional<PictureSize> picture; // of the last title set that had one
        // The files (or the image) that are there but could not be read, in
        // the order met; what the others held is in the list.
        std::vector<FileReadError> unread;
    };

    // One file as "Open IFO" loads it (a DVD image's every title set), after
    // emptying the list when `clear`.
    Loaded loadFile(const std::filesystem::path& file, bool clear);
    // Every title file of a found folder (bytes, with a closing separator),
    // added to what the list holds.
    Loaded loadFolder(const std::string& dir);
    // A damaged image (DvdImageError) or more than kMaxLoadTitles titles in
    // the list (TooManyTitlesError) throws before the list changes.

    const std::vector<std::string>& items() const { return items_; }
    // The last item, normally the longest title; -1 when the list is empty.
    int selected() const { return static_cast<int>(items_.size()) - 1; }
    // The details of item `index` ("3 chapters, 16:9, 2 audio: en AC3 5.1");
    // empty when they were not read, or its title set is damaged.
    const std::string& detailsOf(int index) const;
    // What item `index` carries (its streams and chapters); null when its
    // details were not read.
    const TitleContents* contentsOf(int index) const;
    const TitleStore& store() const { return store_; }
    // The frame rate of a running-time text, and where it came from.
    FrameRateChoice frameRateOf(std::string_view runningTime) const {
        return rates_.choiceFor(runningTime);
    }

private:
    Loaded add(std::vector<IfoTitles> sets, const std::vector<TitleSetFile>& details);
    // What the title sets of a load hold, when details are read; nothing
    // when they cannot be read (the titles still load as before).
    template <typename Read> std::vector<TitleSetFile> detailsFrom(Read&& read) const;

    bool readDetails_ = false;
    std::vector<std::string> items_;
    struct TitleDetails {
        std::string text;
        std::optional<TitleContents> contents;
    };
    std::vector<TitleDetails> details_; // beside items_
    TitleFrameRates rates_;
    TitleStore store_;
};

// The files a load could not read, told after what it read is shown: each
// "Unable to read <path>: <reason>", one a line.
class UnreadFilesError : public std::runtime_error {
public:
    explicit UnreadFilesError(const std::vector<FileReadError>& unread);
};

} // namespace kelm
