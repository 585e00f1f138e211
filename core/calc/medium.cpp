// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc/medium.h"

#include "core/calc/bytecount.h"

#include <algorithm>
#include <limits>

namespace kelm {

namespace {

struct SizeUnit {
    std::string_view name;
    std::int64_t bytes;
};
constexpr std::int64_t kKilo = 1000;
constexpr std::int64_t kKibi = 1024;
constexpr std::array<SizeUnit, 9> kSizeUnits{{
    {"kB", kKilo},
    {"KB", kKilo},
    {"MB", kKilo* kKilo},
    {"GB", kKilo* kKilo* kKilo},
    {"TB", kKilo* kKilo* kKilo* kKilo},
    {"KiB", kKibi},
    {"MiB", kKibi* kKibi},
    {"GiB", kKibi* kKibi* kKibi},
    {"TiB", kKibi* kKibi* kKibi* kKibi},
}};
constexpr int kSizeDecimals = 6;
constexpr std::int64_t kBytesPerReserveMb = 1'000'000;
constexpr std::int64_t kMillion = 1'000'000;

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::optional<Decimal> parseDecimal(std::string_view text, int maxFraction) {
    Decimal d;
    bool digits = false;
    bool point = false;
    int fraction = 0;
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        if (point && ++fraction > maxFraction) {
            return std::nullopt;
        }
        if (d.units > (kMax - (c - '0')) / 10 || (point && d.scale > kMax / 10)) {
            return std::nullopt;
        }
        d.units = d.units * 10 + (c - '0');
        if (point) {
            d.scale *= 10;
        }
        digits = true;
    }
    if (!digits) {
        return std::nullopt;
    }
    return d;
}

std::int64_t scaleDecimal(const Decimal& d, std::int64_t multiplier, bool roundUp) {
    // units × multiplier may leave 64 bits where the result does not:
    // divide the whole and the fraction apart.
    const std::int64_t whole = checkedMul(d.units / d.scale, multiplier);
    const std::int64_t rest = checkedMul(d.units % d.scale, multiplier);
    const std::int64_t part = roundUp ? divideUp(rest, d.scale) : rest / d.scale;
    return checkedAdd(whole, part);
}

Target presetTarget(const MediumPreset& preset) {
    Target t;
    t.preset = preset;
    if (preset.sectors == 0) {
        t.bytes = kFat32FileLimit;
        t.fileLimitOnly = true;
    } else {
        t.bytes = preset.sectors * kDiscSectorBytes;
        t.fileSystem = preset.fileSystem;
    }
    return t;
}

std::optional<MediumPreset> mediumPreset(std::string_view name) {
    for (const MediumPreset& preset : kMediumPresets) {
        if (preset.name == name) {
            return preset;
        }
    }
    return std::nullopt;
}

ParsedTarget parseTarget(std::string_view text) {
    ParsedTarget parsed;
    if (const auto preset = mediumPreset(text)) {
        parsed.target = presetTarget(*preset);
        return parsed;
    }
    const std::string_view size = trimmed(text);
    const auto unit = std::find_if(kSizeUnits.begin(), kSizeUnits.end(), [&](const SizeUnit& u) {
        return size.size() > u.name.size() && size.ends_with(u.name);
    });
    if (unit == kSizeUnits.end()) {
        parsed.problem = "is neither a preset nor a size with its unit (such as 700MB or 4GiB)";
        return parsed;
    }
    const auto number =
        parseDecimal(trimmed(size.substr(0, size.size() - unit->name.size())), kSizeDecimals);
    if (!number) {
        parsed.problem = "is neither a preset nor a size with its unit (such as 700MB or 4GiB)";
        return parsed;
    }
    Target t;
    try {
        t.bytes = scaleDecimal(*number, unit->bytes, false);
    } catch (const CalcError&) {
        parsed.problem = "is beyond 64-bit byte counts";
        return parsed;
    }
    if (t.bytes <= 0) {
        parsed.problem = "holds no byte";
        return parsed;
    }
    t.given = std::string(text);
    parsed.target = t;
    return parsed;
}

const FileSystemInfo* fileSystemInfo(FileSystem kind) {
    for (const FileSystemInfo& info : kFileSystems) {
        if (info.kind == kind) {
            return &info;
        }
    }
    return nullptr;
}

FileSystemLoad fileSystemLoad(FileSystem kind, std::span<const std::int64_t> files) {
    FileSystemLoad load;
    const FileSystemInfo* info = fileSystemInfo(kind);
    if (info == nullptr) {
        return load;
    }
    load.sectors =
        info->fixedSectors + info->sectorsPerFile * static_cast<std::int64_t>(files.size());
    load.bytes = checkedMul(load.sectors, kDiscSectorBytes);
    for (const std::int64_t file : files) {
        const std::int64_t rest = file % kDiscSectorBytes;
        load.bytes = checkedAdd(load.bytes, rest == 0 ? 0 : kDiscSectorBytes - rest);
    }
    return load;
}

ParsedReserve parseReserve(std::string_view text) {
    ParsedReserve parsed;
    Reserve r;
    r.given = std::string(text);
    std::string_view value = trimmed(text);
    const bool percent = value.ends_with('%');
    if (percent) {
        value.remove_suffix(1);
    } else if (value.ends_with("MB")) {
        value.remove_suffix(2);
    }
    const auto number = parseDecimal(trimmed(value), kSizeDecimals);
    if (!number) {
        parsed.problem = "is neither megabytes (10, 10MB) nor a percentage (2%)";
        return parsed;
    }
    try {
        if (percent) {
            r.kind = Reserve::Kind::Percent;
            r.percentMillionths = scaleDecimal(*number, kMillion, true);
            if (r.percentMillionths > 100 * kMillion) {
                parsed.problem = "is more than 100 %";
                return parsed;
            }
        } else {
            r.kind = Reserve::Kind::Bytes;
            r.bytes = scaleDecimal(*number, kBytesPerReserveMb, true);
        }
    } catch (const CalcError&) {
        parsed.problem = "is beyond 64-bit byte counts";
        return parsed;
    }
    parsed.reserve = r;
    return parsed;
}

std::int64_t reserveBytes(const Reserve& reserve, std::int64_t capacity) {
    switch (reserve.kind) {
    case Reserve::Kind::Bytes:
        return reserve.bytes;
    case Reserve::Kind::Percent:
        return divideUp(checkedMul(capacity, reserve.percentMillionths), 100 * kMillion);
    case Reserve::Kind::None:
        break;
    }
    return 0;
}

} // namespace kelm
