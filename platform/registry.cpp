// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace kelm {

namespace {

#ifdef _WIN32

class WinRegistryKey final : public RegistryKey {
public:
    explicit WinRegistryKey(HKEY key) : key_(key) {}
    ~WinRegistryKey() override { RegCloseKey(key_); }
    WinRegistryKey(const WinRegistryKey&) = delete;
    WinRegistryKey& operator=(const WinRegistryKey&) = delete;

    void writeDword(const std::string& name, std::uint32_t value) override {
        const DWORD data = value;
        const LONG rc = RegSetValueExA(key_, name.c_str(), 0, REG_DWORD,
                                       reinterpret_cast<const BYTE*>(&data), sizeof data);
        if (rc != ERROR_SUCCESS) {
            throw RegistryError("Failed to set data for '" + name + "'");
        }
    }

private:
    HKEY key_;
};

class WinRegistry final : public Registry {
public:
    std::unique_ptr<RegistryKey> openUserKey(const std::string& path) override {
        HKEY key = nullptr;
        // Setting one value needs no more than KEY_SET_VALUE.
        if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_SET_VALUE, &key) !=
            ERROR_SUCCESS) {
            return nullptr;
        }
        return std::make_unique<WinRegistryKey>(key);
    }
};

#else

// No codec keys exist outside Windows: nothing opens, nothing is written.
class NoRegistry final : public Registry {
public:
    std::unique_ptr<RegistryKey> openUserKey(const std::string&) override { return nullptr; }
};

#endif

} // namespace

std::unique_ptr<Registry> makeHostRegistry() {
#ifdef _WIN32
    return std::make_unique<WinRegistry>();
#else
    return std::make_unique<NoRegistry>();
#endif
}

} // namespace kelm
