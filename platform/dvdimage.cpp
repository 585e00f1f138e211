// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dvdimage.h"

#include "platform/pathtext.h"

#include <cstring>
#include <functional>
#include <memory>

#ifdef KELM_HAVE_LIBCDIO
#include <cdio/iso9660.h>
#include <cdio/logging.h>
#include <cdio/udf.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kelm {

#ifdef KELM_HAVE_LIBCDIO

namespace {

constexpr std::uint64_t kBlock = 2048;

// A damaged image is no reason to write to the terminal: its files are
// simply not there.
void quietLibrary() {
    static const bool quiet = [] {
        cdio_log_set_handler([](cdio_log_level_t, const char*) {});
        return true;
    }();
    (void)quiet;
}

// The image library's view of an image, in the process that reads it: one
// pass over a folder, handing on each wanted file's bytes as it comes.
using FileSink = std::function<bool(const std::string& name,
                                    const std::optional<std::vector<std::uint8_t>>& bytes)>;

class DvdImage {
public:
    virtual ~DvdImage() = default;
    virtual bool readFolder(std::string_view folder, const NameFilter& wanted,
                            const FileSink& sink) = 0;
};

std::string path(std::string_view folder) {
    std::string out;
    out += '/';
    out += folder;
    return out;
}

class UdfImage final : public DvdImage {
public:
    UdfImage(udf_t* udf, udf_dirent_t* root) : udf_(udf), root_(root) {}
    ~UdfImage() override {
        udf_dirent_free(root_);
        udf_close(udf_);
    }
    UdfImage(const UdfImage&) = delete;
    UdfImage& operator=(const UdfImage&) = delete;

    bool readFolder(std::string_view folder, const NameFilter& wanted,
                    const FileSink& sink) override {
        udf_dirent_t* dir = udf_fopen(root_, path(folder).c_str());
        if (dir == nullptr) {
            return true;
        }
        bool ok = true;
        if (udf_is_dir(dir)) {
            // udf_readdir frees each entry as it moves on, and the last at the end.
            udf_dirent_t* entry = udf_opendir(dir);
            while (entry != nullptr) {
                const char* name = udf_get_filename(entry);
                if (name != nullptr && *name != '\0' && !udf_is_dir(entry) && wanted(name)) {
                    if (!sink(name, read(entry))) {
                        udf_dirent_free(entry);
                        ok = false;
                        break;
                    }
                }
                entry = udf_readdir(entry);
            }
        }
        udf_dirent_free(dir);
        return ok;
    }

private:
    static std::optional<std::vector<std::uint8_t>> read(udf_dirent_t* file) {
        const std::uint64_t length = udf_get_file_length(file);
        if (length > kMaxImageFileBytes) {
            return std::nullopt;
        }
        const std::uint64_t blocks = (length + kBlock - 1) / kBlock;
        std::vector<std::uint8_t> buffer(blocks * kBlock);
        const ssize_t got =
            blocks == 0 ? 0 : udf_read_block(file, buffer.data(), static_cast<size_t>(blocks));
        if (got < 0 || static_cast<std::uint64_t>(got) < length) {
            return std::nullopt;
        }
        buffer.resize(length);
        return buffer;
    }

    udf_t* udf_;
    udf_dirent_t* root_;
};

class IsoImage final : public DvdImage {
public:
    explicit IsoImage(iso9660_t* iso) : iso_(iso) {}
    ~IsoImage() override { iso9660_close(iso_); }
    IsoImage(const IsoImage&) = delete;
    IsoImage& operator=(const IsoImage&) = delete;

    bool readFolder(std::string_view folder, const NameFilter& wanted,
                    const FileSink& sink) override {
        CdioList_t* list = iso9660_ifs_readdir(iso_, path(folder).c_str());
        if (list == nullptr) {
            return true;
        }
        bool ok = true;
        for (CdioListNode_t* node = _cdio_list_begin(list); node != nullptr && ok;
             node = _cdio_list_node_next(node)) {
            const auto* stat = static_cast<const iso9660_stat_t*>(_cdio_list_node_data(node));
            if (stat == nullptr || stat->type != iso9660_stat_s::_STAT_FILE) {
                continue;
            }
            std::string name = stat->filename;
            if (const auto version = name.rfind(';'); version != std::string::npos) {
                name.erase(version); // the ";1" version
            }
            if (wanted(name)) {
                ok = sink(name, read(stat->lsn, stat->size));
            }
        }
        iso9660_filelist_free(list);
        return ok;
    }

private:
    std::optional<std::vector<std::uint8_t>> read(lsn_t lsn, std::uint64_t size) const {
        if (size > kMaxImageFileBytes) {
            return std::nullopt;
        }
        const std::uint64_t blocks = (size + kBlock - 1) / kBlock;
        std::vector<std::uint8_t> buffer(blocks * kBlock);
        if (blocks > 0 &&
            iso9660_iso_seek_read(iso_, buffer.data(), lsn, static_cast<long>(blocks)) !=
                static_cast<long>(blocks * kBlock)) {
            return std::nullopt;
        }
        buffer.resize(size);
        return buffer;
    }

    iso9660_t* iso_;
};

std::unique_ptr<DvdImage> openDvdImage(const std::filesystem::path& image) {
    quietLibrary();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(image, ec)) {
        return nullptr;
    }
    const std::string name = pathToBytes(image);
    if (udf_t* udf = udf_open(name.c_str())) {
        if (udf_dirent_t* root = udf_get_root(udf, true, 0)) {
            return std::make_unique<UdfImage>(udf, root);
        }
        udf_close(udf);
    }
    if (iso9660_t* iso = iso9660_open(name.c_str())) {
        return std::make_unique<IsoImage>(iso);
    }
    return nullptr;
}

// How long a child may take over one image.
constexpr auto kReadTime = std::chrono::seconds(10);

bool writeAll(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The child's side: every wanted file of the folder, as length-prefixed records.
int readIntoPipe(const std::filesystem::path& image, std::string_view folder,
                 const NameFilter& wanted, int out) {
    // A crash here ends this process only, quietly.
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        std::signal(signal, SIG_DFL);
    }
    const std::unique_ptr<DvdImage> disc = openDvdImage(image);
    if (!disc) {
        return 0;
    }
    // Gathered and written at once: title files are small, and every write
    // to the pipe is a switch between the two processes.
    std::string records;
    const auto append = [&records](const void* data, std::size_t size) {
        records.append(static_cast<const char*>(data), size);
    };
    disc->readFolder(
        folder, wanted,
        [&](const std::string& name, const std::optional<std::vector<std::uint8_t>>& bytes) {
            const std::uint64_t nameSize = name.size();
            const std::uint64_t size = bytes ? bytes->size() : UINT64_MAX;
            append(&nameSize, sizeof nameSize);
            append(name.data(), name.size());
            append(&size, sizeof size);
            if (bytes) {
                append(bytes->data(), bytes->size());
            }
            return true;
        });
    return writeAll(out, records.data(), records.size()) ? 0 : 1;
}

// The parent's side: everything the child wrote, or nullopt when it did not
// end well in time.
std::optional<std::string> collect(pid_t child, int in) {
    std::string data;
    const auto deadline = std::chrono::steady_clock::now() + kReadTime;
    bool ended = false;
    while (!ended) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        pollfd wait{in, POLLIN, 0};
        if (left <= 0 || ::poll(&wait, 1, static_cast<int>(left)) == 0) {
            ::kill(child, SIGKILL); // a loop on a damaged image
            break;
        }
        char buffer[1 << 16];
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n > 0) {
            data.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            ended = true;
        }
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return data;
}

std::vector<ImageFile> parseRecords(std::string_view data) {
    std::vector<ImageFile> files;
    const auto take = [&data](void* out, std::size_t n) {
        if (data.size() < n) {
            return false;
        }
        std::memcpy(out, data.data(), n);
        data.remove_prefix(n);
        return true;
    };
    while (!data.empty()) {
        std::uint64_t nameSize = 0;
        std::uint64_t size = 0;
        if (!take(&nameSize, sizeof nameSize) || nameSize > data.size()) {
            return {};
        }
        ImageFile file{std::string(data.substr(0, nameSize)), std::nullopt};
        data.remove_prefix(nameSize);
        if (!take(&size, sizeof size)) {
            return {};
        }
        if (size != UINT64_MAX) {
            if (size > data.size() || size > kMaxImageFileBytes) {
                return {};
            }
            const auto* first = reinterpret_cast<const std::uint8_t*>(data.data());
            file.bytes.emplace(first, first + size);
            data.remove_prefix(size);
        }
        files.push_back(std::move(file));
    }
    return files;
}

} // namespace

std::vector<ImageFile> readDvdImageFolder(const std::filesystem::path& image,
                                          std::string_view folder, const NameFilter& wanted) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(image, ec)) {
        return {};
    }
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return {};
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        ::_exit(readIntoPipe(image, folder, wanted, pipeEnds[1]));
    }
    ::close(pipeEnds[1]);
    const std::optional<std::string> data = collect(child, pipeEnds[0]);
    ::close(pipeEnds[0]);
    return data ? parseRecords(*data) : std::vector<ImageFile>{};
}

bool canReadDvdImages() {
    return true;
}

#else

std::vector<ImageFile> readDvdImageFolder(const std::filesystem::path&, std::string_view,
                                          const NameFilter&) {
    return {};
}

bool canReadDvdImages() {
    return false;
}

#endif

} // namespace kelm
