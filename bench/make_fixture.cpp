// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the large files the benchmarks read:
//   make_fixture ifo FILE CHAINS          a title-set file with CHAINS titles
//   make_fixture comments FILE MB         a settings file of MB megabytes of comments
//   make_fixture blank FILE MB            ... of MB megabytes of empty lines
//   make_fixture keys FILE COUNT          ... with COUNT keys in its section
//   make_fixture linked FOLDER NAMES      one title set of 65,535 titles linked
//                                         under NAMES names in FOLDER
//   make_fixture folder IMAGE OUT KIND    IMAGE with its VIDEO_TS folder (KIND
//                                         "honest" or "crc") or its root folder
//                                         ("root-honest", "root-crc") grown to
//                                         1 MB of identifiers, sealed honestly
//                                         or claiming CRCs past themselves
//   make_fixture tree DIR COUNT           COUNT empty folders below DIR, 500 in
//                                         each folder of its first level
#include "tests/support/ifofile.h"
#include "tests/support/imagepatch.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string readAll(const char* file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "folder") {
        const std::string kind = argv[4];
        std::string bytes = readAll(argv[2]);
        const bool root = kind.rfind("root-", 0) == 0;
        const std::size_t entry =
            root ? kelm::test::udfRootEntry(bytes) : kelm::test::udfEntry(bytes, "VIDEO_TS");
        kelm::test::growFolder(bytes, entry, 1024 * 1024, kind.ends_with("crc"));
        std::ofstream(argv[3], std::ios::binary) << bytes;
        return 0;
    }
    if (argc != 4) {
        std::fputs("usage: make_fixture ifo|comments|blank|keys|linked|tree FILE N\n"
                   "       make_fixture folder IMAGE OUT honest|crc|root-honest|root-crc\n",
                   stderr);
        return 2;
    }
    const std::string kind = argv[1];
    if (kind == "linked") {
        const std::string why = kelm::test::makeLinkedTitleSets(argv[2], std::stoi(argv[3]));
        std::fputs(why.empty() ? "" : (why + "\n").c_str(), stderr);
        return why.empty() ? 0 : 1;
    }
    const long n = std::stol(argv[3]);
    if (kind == "tree") {
        const std::filesystem::path top = argv[2];
        std::filesystem::path level;
        for (long i = 0; i < n; ++i) {
            if (i % 501 == 0) {
                level = top / ("d" + std::to_string(i / 501));
                std::filesystem::create_directories(level);
            } else {
                std::filesystem::create_directory(level / ("e" + std::to_string(i % 501)));
            }
        }
        return 0;
    }
    std::ofstream out(argv[2], std::ios::binary);
    if (kind == "ifo") {
        std::vector<std::array<int, 3>> times;
        for (long i = 0; i < n; ++i) {
            times.push_back({static_cast<int>(i % 10), static_cast<int>(i / 10 % 60),
                             static_cast<int>(i % 60)});
        }
        out << kelm::test::makeIfo(times);
        return 0;
    }
    const long bytes = n * 1024 * 1024;
    out << "[Settings]\r\nAudioBitrate=128\r\n";
    if (kind == "comments") {
        const std::string line = "; " + std::string(76, 'x') + "\r\n";
        for (long written = 0; written < bytes; written += static_cast<long>(line.size())) {
            out << line;
        }
    } else if (kind == "blank") {
        for (long written = 0; written < bytes; written += 2) {
            out << "\r\n";
        }
    } else if (kind == "keys") {
        for (long i = 0; i < n; ++i) {
            out << "Key" << i << '=' << i << "\r\n";
        }
    } else {
        return 2;
    }
    out << "CDsize=650\r\n";
    return 0;
}
