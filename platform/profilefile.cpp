// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profilefile.h"

#include "platform/encoding.h"
#include "platform/nameorder.h"
#include "platform/pathtext.h"

#include <algorithm>
#include <fstream>
#include <unordered_set>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kelm {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Section and key names fold as the host's names do (nameorder.h).
std::string lowered(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), foldCase);
    return out;
}

// FNV-1a over the folded name.
std::uint32_t nameHash(std::string_view name) {
    std::uint32_t h = 2166136261U;
    for (char c : name) {
        h ^= static_cast<unsigned char>(foldCase(c));
        h *= 16777619U;
    }
    return h;
}

std::optional<std::string_view> sectionNameOf(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() != '[') {
        return std::nullopt;
    }
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return trim(line.substr(1, close - 1));
}

struct Line {
    std::string_view text; // without its end
    std::size_t next;      // start of the next line
};

Line lineAt(std::string_view bytes, std::size_t start) {
    const std::size_t brk = bytes.find_first_of("\r\n", start);
    if (brk == std::string_view::npos) {
        return {bytes.substr(start), bytes.size()};
    }
    const std::size_t endLength =
        bytes[brk] == '\r' && brk + 1 < bytes.size() && bytes[brk + 1] == '\n' ? 2 : 1;
    return {bytes.substr(start, brk - start), brk + endLength};
}

// A value as the host reads it back: blanks around it dropped, one pair of
// matching quotes removed, at most kMaxProfileValueChars characters.
std::string parsedValue(std::string_view raw) {
    raw = trim(raw);
    if (raw.size() >= 2 && (raw.front() == '"' || raw.front() == '\'') &&
        raw.back() == raw.front()) {
        raw = raw.substr(1, raw.size() - 2);
    }
    return std::string(firstChars(raw, kMaxProfileValueChars));
}

// The form to store so that parsedValue gives `value` back (line breaks aside).
std::string storedForm(std::string_view value) {
    std::string out(value);
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    const bool loosesEnds = !out.empty() && (isBlank(out.front()) || isBlank(out.back()));
    const bool looksQuoted =
        out.size() >= 2 && (out.front() == '"' || out.front() == '\'') && out.back() == out.front();
    if (loosesEnds || looksQuoted) {
        out = '"' + out + '"';
    }
    return out;
}

} // namespace

ProfileDocument ProfileDocument::fromBytes(std::string bytes) {
    ProfileDocument doc;
    if (std::string_view(bytes).substr(0, kBom.size()) == kBom) {
        doc.bom_ = true;
        bytes.erase(0, kBom.size());
    }
    doc.bytes_ = std::move(bytes);
    const std::string_view all = doc.bytes_;

    // At most one key a "=", so the index never grows by copying itself.
    doc.keys_.reserve(static_cast<std::size_t>(std::count(all.begin(), all.end(), '=')));
    std::unordered_set<std::string> seen;
    constexpr std::uint32_t kNone = UINT32_MAX;
    std::uint32_t current = kNone; // the section being read, if a first one
    std::size_t afterLastText = 0; // end of its last line that is not blank
    const auto closeSection = [&] {
        if (current != kNone) {
            doc.sections_[current].insertAt = afterLastText;
        }
    };
    for (std::size_t start = 0; start < all.size();) {
        const Line line = lineAt(all, start);
        if (const auto name = sectionNameOf(line.text)) {
            closeSection();
            current = kNone;
            if (seen.insert(lowered(*name)).second) {
                current = static_cast<std::uint32_t>(doc.sections_.size());
                doc.sections_.push_back({std::string(*name), 0, {}});
            }
            afterLastText = line.next;
        } else if (current != kNone && !trim(line.text).empty()) {
            afterLastText = line.next;
            const std::size_t equals = line.text.find('=');
            if (equals != std::string_view::npos) {
                doc.keys_.push_back({current, nameHash(trim(line.text.substr(0, equals))), start});
            }
        }
        start = line.next;
    }
    closeSection();
    std::sort(doc.keys_.begin(), doc.keys_.end());
    return doc;
}

std::optional<std::size_t> ProfileDocument::findSection(std::string_view name) const {
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        if (equalIgnoringCase(sections_[i].name, name)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<ProfileDocument::Found> ProfileDocument::findKey(std::size_t section,
                                                               std::string_view key) const {
    const KeyEntry probe{static_cast<std::uint32_t>(section), nameHash(key), 0};
    for (auto it = std::lower_bound(keys_.begin(), keys_.end(), probe);
         it != keys_.end() && it->section == probe.section && it->hash == probe.hash; ++it) {
        const auto line = static_cast<std::size_t>(it->line);
        const std::string_view text = lineAt(bytes_, line).text;
        if (equalIgnoringCase(trim(text.substr(0, text.find('='))), key)) {
            return Found{true, line, 0};
        }
    }
    const auto& added = sections_[section].added;
    for (std::size_t i = 0; i < added.size(); ++i) {
        if (equalIgnoringCase(added[i].first, key)) {
            return Found{false, 0, i};
        }
    }
    return std::nullopt;
}

std::string_view ProfileDocument::stored(std::size_t section, const Found& found) const {
    if (!found.inFile) {
        return sections_[section].added[found.added].second;
    }
    if (const auto it = replaced_.find(found.line); it != replaced_.end()) {
        return it->second;
    }
    const std::string_view text = lineAt(bytes_, found.line).text;
    return text.substr(text.find('=') + 1);
}

std::optional<std::string> ProfileDocument::rawValue(std::string_view section,
                                                     std::string_view key) const {
    const auto s = findSection(section);
    if (!s) {
        return std::nullopt;
    }
    const auto found = findKey(*s, key);
    if (!found) {
        return std::nullopt;
    }
    return parsedValue(stored(*s, *found));
}

std::optional<std::string> ProfileDocument::value(std::string_view section,
                                                  std::string_view key) const {
    auto raw = rawValue(section, key);
    if (raw) {
        *raw = displayUtf8(*raw);
    }
    return raw;
}

void ProfileDocument::setValue(std::string_view section, std::string_view key,
                               std::string_view text) {
    if (value(section, key) != text) {
        write(section, key, text);
    }
}

void ProfileDocument::setRawValue(std::string_view section, std::string_view key,
                                  std::string_view bytes) {
    if (rawValue(section, key) != bytes) {
        write(section, key, bytes);
    }
}

void ProfileDocument::write(std::string_view section, std::string_view key,
                            std::string_view bytes) {
    std::string value = storedForm(bytes);
    const auto s = findSection(section);
    if (!s) {
        sections_.push_back({std::string(section), std::string::npos, {}});
        sections_.back().added.emplace_back(std::string(key), std::move(value));
        return;
    }
    const auto found = findKey(*s, key);
    if (!found) {
        sections_[*s].added.emplace_back(std::string(key), std::move(value));
    } else if (found->inFile) {
        replaced_[found->line] = std::move(value);
    } else {
        sections_[*s].added[found->added].second = std::move(value);
    }
}

std::string ProfileDocument::toBytes() const {
    // Reserved to the byte, so a large file is never copied twice over.
    std::size_t extra = kBom.size() + kLineEnd.size();
    for (const auto& [line, value] : replaced_) {
        extra += value.size() + kLineEnd.size();
    }
    for (const Section& s : sections_) {
        extra += s.name.size() + 2 + 2 * kLineEnd.size();
        for (const auto& [key, value] : s.added) {
            extra += key.size() + 1 + value.size() + kLineEnd.size();
        }
    }
    std::string out;
    out.reserve(bytes_.size() + extra);
    if (bom_) {
        out += kBom;
    }
    const std::size_t bodyStart = out.size();
    const auto breakLine = [&] {
        if (out.size() > bodyStart && out.back() != '\n' && out.back() != '\r') {
            out += kLineEnd;
        }
    };
    const auto addKeys = [&](const Section& section) {
        for (const auto& [key, value] : section.added) {
            out.append(key).append("=").append(value).append(kLineEnd);
        }
    };

    // The file's bytes, with rewritten lines and added keys merged in by offset.
    std::size_t copied = 0;
    auto edit = replaced_.begin();
    auto section = sections_.begin();
    const auto isInsert = [](const Section& s) {
        return s.insertAt != std::string::npos && !s.added.empty();
    };
    for (;;) {
        while (section != sections_.end() && !isInsert(*section)) {
            ++section;
        }
        const bool haveEdit = edit != replaced_.end();
        const bool haveInsert = section != sections_.end();
        if (!haveEdit && !haveInsert) {
            break;
        }
        if (haveInsert && (!haveEdit || section->insertAt <= edit->first)) {
            out.append(bytes_, copied, section->insertAt - copied);
            copied = section->insertAt;
            breakLine();
            addKeys(*section);
            ++section;
        } else {
            out.append(bytes_, copied, edit->first - copied);
            const Line line = lineAt(bytes_, edit->first);
            out.append(line.text.substr(0, line.text.find('=') + 1)).append(edit->second);
            out.append(kLineEnd);
            copied = line.next;
            ++edit;
        }
    }
    out.append(bytes_, copied, std::string::npos);

    for (const Section& s : sections_) {
        if (s.insertAt == std::string::npos) {
            breakLine();
            out.append("[").append(s.name).append("]").append(kLineEnd);
            addKeys(s);
        }
    }
    return out;
}

ProfileDocument loadProfile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return {};
    }
    std::string bytes;
    const auto size = std::filesystem::file_size(file, ec);
    if (!ec) {
        bytes.resize(static_cast<std::size_t>(size));
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    return ProfileDocument::fromBytes(std::move(bytes));
}

namespace {

ProfileWriteError writeError(const std::filesystem::path& file) {
    return ProfileWriteError("Unable to write to " + displayUtf8(pathToBytes(file)));
}

#ifdef _WIN32

// Like the host's profile functions: a read-only file is not written.
bool mayReplace(const std::filesystem::path& file) {
    const DWORD attributes = GetFileAttributesW(file.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) == 0;
}

// A new file beside `file` that no one else has: CREATE_NEW never opens an
// existing file or link.
HANDLE createTempBeside(const std::filesystem::path& file, std::filesystem::path& temp) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = file;
        temp += L".tmp" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(GetTickCount64()) + L"-" + std::to_wstring(++counter);
        const HANDLE h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
            return h;
        }
    }
    return INVALID_HANDLE_VALUE;
}

bool writeAll(HANDLE h, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 30));
        DWORD written = 0;
        if (!WriteFile(h, bytes.data() + done, chunk, &written, nullptr) || written == 0) {
            return false;
        }
        done += written;
    }
    return true;
}

void replaceFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::path temp;
    const HANDLE h = createTempBeside(file, temp);
    if (h == INVALID_HANDLE_VALUE) {
        throw writeError(file);
    }
    bool ok = writeAll(h, bytes);
    ok = FlushFileBuffers(h) != 0 && ok; // on disk before it replaces the old file
    ok = CloseHandle(h) != 0 && ok;
    ok = ok && MoveFileExW(temp.c_str(), file.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!ok) {
        DeleteFileW(temp.c_str());
        throw writeError(file);
    }
}

// Windows cannot rename over a file another handle holds, so the lock is
// taken on a hidden companion file that is never replaced.
class ProfileLock {
public:
    explicit ProfileLock(const std::filesystem::path& file) {
        std::filesystem::path lockFile = file;
        lockFile += L".lock";
        handle_ = CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (handle_ != INVALID_HANDLE_VALUE) {
            OVERLAPPED whole{};
            if (!LockFileEx(handle_, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
                CloseHandle(handle_);
                handle_ = INVALID_HANDLE_VALUE;
            }
        }
    }
    ~ProfileLock() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            OVERLAPPED whole{};
            UnlockFileEx(handle_, 0, MAXDWORD, MAXDWORD, &whole);
            CloseHandle(handle_);
        }
    }
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

#else

// Read-only as on Windows (no write permission for anyone), or not writable
// by this user as the system decides it.
bool mayReplace(const std::filesystem::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 && (info.st_mode & 0222) != 0 &&
           ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void replaceFile(const std::filesystem::path& file, const std::string& bytes, mode_t mode) {
    // mkstemp creates the file exclusively under a fresh name: a link or a
    // FIFO planted at a fixed name, or a copy saving at the same time, is
    // never touched.
    std::string temp = file.native() + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        throw writeError(file);
    }
    bool ok = writeAll(fd, bytes);
    ok = ::fchmod(fd, mode) == 0 && ok;
    ok = ::fsync(fd) == 0 && ok; // on disk before it replaces the old file
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        throw writeError(file);
    }
}

// An advisory lock on the settings file itself. A save renames a new file
// over the locked one, so after waiting the lock is checked to be on the file
// the path names now, and taken again when it is not.
class ProfileLock {
public:
    explicit ProfileLock(const std::filesystem::path& file) {
        for (;;) {
            // Non-blocking, so a FIFO at the path cannot hang the open.
            fd_ = ::open(file.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
            if (fd_ < 0) {
                return; // the save itself will report what is wrong
            }
            struct stat held {};
            if (::fstat(fd_, &held) != 0 || !S_ISREG(held.st_mode)) {
                release();
                return;
            }
            int rc = 0;
            do {
                rc = ::flock(fd_, LOCK_EX);
            } while (rc != 0 && errno == EINTR);
            if (rc != 0) {
                release(); // no locks here (some network file systems): save unlocked
                return;
            }
            struct stat now {};
            if (::stat(file.c_str(), &now) == 0 && now.st_dev == held.st_dev &&
                now.st_ino == held.st_ino) {
                return;
            }
            release(); // replaced while we waited: lock the file there now
        }
    }
    ~ProfileLock() { release(); }
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

private:
    void release() {
        if (fd_ >= 0) {
            ::close(fd_); // also drops the lock
            fd_ = -1;
        }
    }
    int fd_ = -1;
};

#endif

} // namespace

void saveProfile(const std::filesystem::path& file, const ProfileDocument& document) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    const bool exists = std::filesystem::exists(status);
    if (exists && (!std::filesystem::is_regular_file(status) || !mayReplace(file))) {
        throw writeError(file);
    }
#ifdef _WIN32
    replaceFile(file, document.toBytes());
#else
    struct stat info {};
    const mode_t mode =
        exists && ::stat(file.c_str(), &info) == 0 ? (info.st_mode & 07777) : newFileMode();
    replaceFile(file, document.toBytes(), mode);
#endif
}

void updateProfile(const std::filesystem::path& file,
                   const std::function<void(ProfileDocument&)>& change) {
    const ProfileLock lock(file);
    ProfileDocument document = loadProfile(file);
    change(document);
    document.keys_ = {};
    saveProfile(file, document);
}

} // namespace kelm
