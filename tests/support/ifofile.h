// SPDX-License-Identifier: GPL-3.0-or-later
// A title-set information file made to order: the identifier, the video
// attributes of a PAL 720 x 576 picture, and one program chain per playing
// time, in the layout the reader expects (chain table at sector 1); and the
// hostile disc of one such file of 65,535 chains linked under many names.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kelm::test {

// A file's bytes, as a title file's reader takes them.
inline std::vector<std::uint8_t> bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string makeIfo(const std::vector<std::array<int, 3>>& times) {
    constexpr std::size_t kTable = 2048;
    constexpr std::size_t kChainSize = 16;
    const std::size_t count = times.size();
    const std::size_t chains = 8 + 8 * count; // chains start after the search pointers
    std::string bytes(kTable + chains + kChainSize * count, '\0');
    const auto put32 = [&bytes](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (24 - 8 * i));
        }
    };
    const auto bcd = [](int v) { return static_cast<char>((v / 10) << 4 | (v % 10)); };
    bytes.replace(0, 12, "DVDVIDEO-VTS");
    put32(0xCC, 1);      // the chain table's sector
    bytes[0x200] = 0x10; // PAL
    bytes[0x201] = 0x00; // 720 wide
    bytes[kTable] = static_cast<char>(count >> 8);
    bytes[kTable + 1] = static_cast<char>(count & 0xFF);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t chain = chains + kChainSize * i;
        put32(kTable + 8 + 8 * i + 4, static_cast<std::uint32_t>(chain));
        bytes[kTable + chain + 4] = bcd(times[i][0] % 100);
        bytes[kTable + chain + 5] = bcd(times[i][1]);
        bytes[kTable + chain + 6] = bcd(times[i][2]);
    }
    return bytes;
}

// A title-set file of `count` program chains that are all the same chain
// (`time`): 65,535 of them take 526 kB, as a hostile disc has them.
inline std::string makeIfoOfOneChain(const std::array<int, 3>& time, std::size_t count) {
    std::string bytes = makeIfo({time});
    constexpr std::size_t kTable = 2048;
    const std::string chain = bytes.substr(kTable + 16); // after the table head and its one pointer
    bytes.resize(kTable);
    const std::uint32_t chainAt = static_cast<std::uint32_t>(8 + 8 * count);
    bytes += static_cast<char>(count >> 8);
    bytes += static_cast<char>(count & 0xFF);
    bytes.append(6, '\0');
    for (std::size_t i = 0; i < count; ++i) {
        bytes.append(4, '\0');
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes += static_cast<char>(chainAt >> shift);
        }
    }
    return bytes + chain;
}

// The hostile disc of many title sets: one title-set file of 65,535 program
// chains sharing one chain (526 kB), linked under `names` names
// (VTS00001.IFO, VTS00002.IFO, ...) in `folder`. Empty when made, else why not.
inline std::string makeLinkedTitleSets(const std::filesystem::path& folder, int names = 240) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path first = folder / "VTS00001.IFO";
    std::ofstream(first, std::ios::binary) << makeIfoOfOneChain({1, 30, 0}, 65535);
    for (int i = 2; i <= names; ++i) {
        char name[24];
        std::snprintf(name, sizeof name, "VTS%05d.IFO", i);
        std::error_code ec;
        std::filesystem::create_hard_link(first, folder / name, ec);
        if (ec) {
            return "this system makes no hard links (" + ec.message() + ")";
        }
    }
    return {};
}

} // namespace kelm::test
