// SPDX-License-Identifier: GPL-3.0-or-later
// A program's output as lines, and the one line a script would pick by its
// label.
#pragma once

#include <string>
#include <vector>

namespace kelm::test {

inline std::vector<std::string> linesOf(const std::string& out) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < out.size();) {
        const std::size_t end = out.find('\n', at);
        lines.push_back(out.substr(at, end - at));
        at = end == std::string::npos ? out.size() : end + 1;
    }
    return lines;
}

// The one line that starts with `label`; empty when there is none or more.
inline std::string lineWith(const std::string& out, const std::string& label) {
    std::string found;
    int count = 0;
    for (const std::string& line : linesOf(out)) {
        if (line.starts_with(label)) {
            found = line;
            ++count;
        }
    }
    return count == 1 ? found : std::string();
}

} // namespace kelm::test
