// SPDX-License-Identifier: GPL-3.0-or-later
// Fakes of the host services that need no toolkit and no test framework:
// the clipboard, the registry, the shell's "open" and the drive list. Each
// records what the program did with it, and can be told to fail.
#pragma once

#include "platform/drives.h"
#include "platform/registry.h"
#include "window/host.h"

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelm::test {

class FakeClipboard final : public Clipboard {
public:
    void setText(std::string_view value) override {
        if (fail) {
            throw std::runtime_error("Cannot open clipboard");
        }
        text = value;
        ++sets;
    }
    std::string text = "(untouched)";
    int sets = 0;
    bool fail = false;
};

// An in-memory registry: only the listed keys exist; writes to a refused
// value fail. Every write and every open key is recorded.
class FakeRegistry final : public Registry {
public:
    struct Write {
        std::string key;
        std::string name;
        std::uint32_t value;
        bool operator==(const Write&) const = default;
    };

    std::unique_ptr<RegistryKey> openUserKey(const std::string& path) override {
        if (existing.count(path) == 0) {
            return nullptr;
        }
        ++openKeys;
        return std::make_unique<Key>(*this, path);
    }

    std::set<std::string> existing;
    std::set<std::string> refused; // value names whose writes fail
    std::vector<Write> writes;
    int openKeys = 0; // keys opened and not yet closed

private:
    class Key final : public RegistryKey {
    public:
        Key(FakeRegistry& owner, std::string path) : owner_(owner), path_(std::move(path)) {}
        ~Key() override { --owner_.openKeys; }
        Key(const Key&) = delete;
        Key& operator=(const Key&) = delete;
        void writeDword(const std::string& name, std::uint32_t value) override {
            if (owner_.refused.count(name) != 0) {
                throw RegistryError("Failed to set data for '" + name + "'");
            }
            owner_.writes.push_back({path_, name, value});
        }

    private:
        FakeRegistry& owner_;
        std::string path_;
    };
};

class FakeShellOpen final : public ShellOpen {
public:
    void open(std::string_view target) override { opened.emplace_back(target); }
    std::vector<std::string> opened;
};

class FakeDrives final : public DriveList {
public:
    std::vector<std::string> cdromDrives() override { return drives; }
    std::vector<std::string> drives;
};

inline const std::string kXvidKey = "Software\\GNU\\XviD";
inline const std::string kDivxKey = "Software\\DivXNetworks\\DivX4Windows";

} // namespace kelm::test
