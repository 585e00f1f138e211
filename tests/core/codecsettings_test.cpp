// SPDX-License-Identifier: GPL-3.0-or-later
// The codec settings' writes: which values, in which order, in which units,
// and what a refused write stops. The fake registry everywhere; on
// Windows (under Wine in the cross build) also the real HKEY_CURRENT_USER,
// below a test key of its own so that no codec's settings are touched.
#include "core/calc/codecsettings.h"
#include "tests/support/fakeservices.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace kelm {
namespace {

const std::string kXvid = "Software\\GNU\\XviD";
const std::string kDivx = "Software\\DivXNetworks\\DivX4Windows";

using test::FakeRegistry;
using Writes = std::vector<FakeRegistry::Write>;

TEST(CodecSettings, WritesEachValueWhereItsKeyOpens) {
    struct Case {
        const char* name;
        std::set<std::string> existing;
        std::int32_t bitrate;
        Writes writes;
    };
    const Case cases[] = {
        {"both keys",
         {kXvid, kDivx},
         756,
         {{kXvid, "rc_bitrate", 756000}, {kDivx, "Bitrate", 756000}, {kXvid, "bitrate", 756}}},
        {"xvid only", {kXvid}, 1299, {{kXvid, "rc_bitrate", 1299000}, {kXvid, "bitrate", 1299}}},
        {"divx only", {kDivx}, 1299, {{kDivx, "Bitrate", 1299000}}},
        {"neither", {}, 1299, {}},
        {"negative",
         {kXvid, kDivx},
         -111,
         {{kXvid, "rc_bitrate", static_cast<std::uint32_t>(-111000)},
          {kDivx, "Bitrate", static_cast<std::uint32_t>(-111000)},
          {kXvid, "bitrate", static_cast<std::uint32_t>(-111)}}},
        // × 1000 wraps at 32 bits; the kbit/s value does not need to.
        {"wraps",
         {kXvid},
         2'147'484,
         {{kXvid, "rc_bitrate", 2'147'484'000u}, {kXvid, "bitrate", 2'147'484u}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRegistry registry;
        registry.existing = c.existing;
        writeCodecBitrate(registry, c.bitrate);
        EXPECT_EQ(registry.writes, c.writes);
        EXPECT_EQ(registry.openKeys, 0);
    }
}

TEST(CodecSettings, ARefusedWriteStopsTheWritesAfterIt) {
    struct Case {
        const char* refused;
        Writes before; // what was written before the refusal
    };
    const Case cases[] = {
        {"rc_bitrate", {}},
        {"Bitrate", {{kXvid, "rc_bitrate", 756000}}},
        // XviD 1.x's value comes last: the older values are all written.
        {"bitrate", {{kXvid, "rc_bitrate", 756000}, {kDivx, "Bitrate", 756000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        FakeRegistry registry;
        registry.existing = {kXvid, kDivx};
        registry.refused = {c.refused};
        EXPECT_THROW(writeCodecBitrate(registry, 756), RegistryError);
        EXPECT_EQ(registry.writes, c.before);
        EXPECT_EQ(registry.openKeys, 0); // closed after the error too
    }
}

#ifdef _WIN32

// The host's registry with every path below a test key of its own.
class BelowTestKey final : public Registry {
public:
    explicit BelowTestKey(std::string top) : top_(std::move(top)) {}
    std::unique_ptr<RegistryKey> openUserKey(const std::string& path) override {
        return host_->openUserKey(top_ + "\\" + path);
    }

private:
    std::string top_;
    std::unique_ptr<Registry> host_ = makeHostRegistry();
};

std::optional<DWORD> readDword(const std::string& key, const char* name) {
    DWORD value = 0;
    DWORD size = sizeof value;
    DWORD type = 0;
    if (RegGetValueA(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_ANY, &type, &value, &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD) {
        return std::nullopt;
    }
    return value;
}

TEST(CodecSettings, RealRegistryGetsBothXvidValues) {
    // Apart from the host layer's own test key: the two tests run at once.
    const std::string top = "Software\\KelmCalcCodecTest";
    const std::string xvid = top + "\\" + kXvid;
    HKEY created = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, xvid.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &created, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(created);

    BelowTestKey registry(top);
    writeCodecBitrate(registry, 756);
    EXPECT_EQ(readDword(xvid, "rc_bitrate"), DWORD{756000});
    EXPECT_EQ(readDword(xvid, "bitrate"), DWORD{756});
    HKEY probe = nullptr;
    EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, (top + "\\" + kDivx).c_str(), 0, KEY_READ, &probe),
              ERROR_SUCCESS); // a missing key is not created
    RegDeleteTreeA(HKEY_CURRENT_USER, top.c_str());
}

#endif

} // namespace
} // namespace kelm
