// SPDX-License-Identifier: GPL-3.0-or-later
// The registry below HKEY_CURRENT_USER, as far as the codec settings need it:
// open an existing key for setting values (never creating it) and write a
// 32-bit value. Only Windows has one; elsewhere no key ever opens.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace kelm {

class RegistryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An open key; destroying it closes the key, also after an error.
class RegistryKey {
public:
    virtual ~RegistryKey() = default;
    // Writes a REG_DWORD value; throws RegistryError when the write is refused.
    virtual void writeDword(const std::string& name, std::uint32_t value) = 0;
};

class Registry {
public:
    virtual ~Registry() = default;
    // nullptr when the key is missing or does not open with the right to set a value.
    virtual std::unique_ptr<RegistryKey> openUserKey(const std::string& path) = 0;
};

// The host's registry: the Windows API on Windows, an empty registry elsewhere.
std::unique_ptr<Registry> makeHostRegistry();

} // namespace kelm
