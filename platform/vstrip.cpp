// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/vstrip.h"

#include "platform/ifoparser.h"
#include "platform/pathtext.h"

#include <map>
#include <vector>

namespace kelm {

namespace {

struct OpenIfo {
    std::vector<PgcTime> titles;
};

// Handles of the open files; single-threaded like the rest of the program.
std::map<std::uint32_t, OpenIfo>& openFiles() {
    static std::map<std::uint32_t, OpenIfo> files;
    return files;
}

std::uint32_t nextHandle = 0;

// A handle for the titles read from `source`; 0 when it is no title-set file.
std::uint32_t open(ByteSource& source) {
    std::optional<std::vector<PgcTime>> titles = parseIfoTitles(source);
    if (!titles) {
        return 0;
    }
    do {
        ++nextHandle; // skips 0 and handles still open after a wrap
    } while (nextHandle == 0 || openFiles().count(nextHandle) != 0);
    openFiles()[nextHandle] = OpenIfo{std::move(*titles)};
    return nextHandle;
}

} // namespace

// Files are read through the operating system: there is no drive layer to
// start or stop, so starting always succeeds.
std::uint8_t aspi_Init() {
    return 1;
}

void aspi_Done() {}

std::uint32_t ifoOpen(const char* path, std::uint32_t /*flags*/) {
    if (path == nullptr) {
        return 0;
    }
    const std::unique_ptr<ByteSource> source = openFileSource(pathFromBytes(path));
    return source ? open(*source) : 0;
}

std::uint32_t ifoOpenMemory(const std::uint8_t* data, std::size_t size) {
    if (data == nullptr && size != 0) {
        return 0;
    }
    MemorySource source(data, size);
    return open(source);
}

std::uint32_t ifoGetNumPGCI(std::uint32_t handle) {
    const auto it = openFiles().find(handle);
    return it == openFiles().end() ? 0 : static_cast<std::uint32_t>(it->second.titles.size());
}

std::uint32_t ifoGetPGCIInfo(std::uint32_t handle, std::uint32_t index, std::uint8_t* time) {
    const auto it = openFiles().find(handle);
    if (it == openFiles().end() || index >= it->second.titles.size() || time == nullptr) {
        return 0;
    }
    const PgcTime& t = it->second.titles[index];
    time[0] = t.hours;
    time[1] = t.minutes;
    time[2] = t.seconds;
    time[3] = t.frames;
    return t.pgcOffset;
}

std::uint32_t ifoClose(std::uint32_t handle) {
    openFiles().erase(handle);
    return 0;
}

} // namespace kelm
