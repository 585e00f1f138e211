// SPDX-License-Identifier: GPL-3.0-or-later
// The real registry (Windows; under Wine in the cross build): values written
// through our layer read back with the plain API, and a key that is missing
// is never created.
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <optional>

#ifdef _WIN32
#include <windows.h>
#endif

namespace kelm {
namespace {

#ifdef _WIN32

constexpr const char* kKey = "Software\\KelmCalcTest\\Codec";

std::optional<DWORD> readDword(const char* key, const char* name) {
    DWORD value = 0;
    DWORD size = sizeof value;
    DWORD type = 0;
    if (RegGetValueA(HKEY_CURRENT_USER, key, name, RRF_RT_ANY, &type, &value, &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD) {
        return std::nullopt;
    }
    return value;
}

TEST(HostRegistry, WritesDwordsIntoExistingKeysOnly) {
    HKEY created = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &created, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(created);

    const auto registry = makeHostRegistry();
    {
        const auto key = registry->openUserKey(kKey);
        ASSERT_NE(key, nullptr);
        key->writeDword("rc_bitrate", static_cast<std::uint32_t>(-111000));
    }
    EXPECT_EQ(readDword(kKey, "rc_bitrate"), static_cast<DWORD>(-111000));

    EXPECT_EQ(registry->openUserKey("Software\\KelmCalcTest\\Missing"), nullptr);
    HKEY probe = nullptr;
    EXPECT_NE(
        RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\KelmCalcTest\\Missing", 0, KEY_READ, &probe),
        ERROR_SUCCESS); // not created by the attempt
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\KelmCalcTest");
}

#endif

} // namespace
} // namespace kelm
