// SPDX-License-Identifier: GPL-3.0-or-later
// A second program saving the same settings file: `profile_saver FILE NAME
// ROUNDS` counts "count" up by one and sets NAME to the round, once per
// round, each a whole locked read-change-write. Exit status 1 on any error.
#include "platform/commandline.h"
#include "platform/pathtext.h"
#include "platform/profilefile.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    std::string error;
    const auto args = kelm::utf8Arguments(argc, argv, error);
    if (!args || args->size() != 4) {
        std::cerr << "usage: profile_saver FILE NAME ROUNDS\n";
        return 2;
    }
    const std::filesystem::path file = kelm::pathFromBytes((*args)[1]);
    const std::string name = (*args)[2];
    const int rounds = std::stoi((*args)[3]);
    try {
        for (int round = 1; round <= rounds; ++round) {
            kelm::updateProfile(file, [&](kelm::ProfileDocument& doc) {
                const int count = std::stoi(doc.value("S", "count").value_or("0"));
                doc.setValue("S", "count", std::to_string(count + 1));
                doc.setValue("S", name, std::to_string(round));
            });
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
