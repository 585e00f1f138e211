// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc/bitratesheet.h"

#include "core/common/intconv.h"

#include <array>
#include <limits>
#include <string_view>

namespace kelm {

namespace {

// Intermediate floating-point values are shown to six decimals.
constexpr int kShownDecimals = 6;

std::string num(std::int64_t value) {
    return std::to_string(value);
}

std::string real(long double value) {
    return decimalText(value, kShownDecimals);
}

// "+1500", "-700", "+0".
std::string signedNum(std::int64_t value) {
    return (value < 0 ? "" : "+") + num(value);
}

std::string rowRange(const DezaraRow& row, std::string_view unit) {
    if (row.from == std::numeric_limits<std::int32_t>::min()) {
        return "up to " + num(row.to) + " " + std::string(unit);
    }
    if (row.to == std::numeric_limits<std::int32_t>::max()) {
        return num(row.from) + " " + std::string(unit) + " and more";
    }
    return num(row.from) + " to " + num(row.to) + " " + std::string(unit);
}

template <std::size_t N>
std::string optionName(const std::array<std::string_view, N>& items, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) {
        return "none selected";
    }
    return std::string(items[static_cast<std::size_t>(index)]);
}

void runningTimeLines(std::vector<std::string>& out, const RunningTime& t) {
    out.push_back("running time: H = " + num(t.hours) + " h, M = " + num(t.minutes) + " min, S = " +
                  num(t.seconds) + " s (the first three runs of digits of the running-time field)");
}

// Returns the formula's result.
std::int32_t cbrLines(std::vector<std::string>& out, const RunningTime& t, const DiscFields& disc) {
    const CbrSteps s = cbrSteps(t, disc);
    out.push_back("method: " + std::string(kMethodNames[0]));
    out.push_back("B = ncd x size x 1000 = " + num(disc.ncd) + " x " + num(disc.size) +
                  " x 1000 = " + num(s.totalKb) +
                  " kB (the formula counts 1000 kB a MB; 32-bit integers)");
    out.push_back("T = H x 3600 + M x 60 + S = " + num(t.hours) + " x 3600 + " + num(t.minutes) +
                  " x 60 + " + num(t.seconds) + " = " + num(s.totalSeconds) +
                  " s (3600 s an hour, 60 s a minute)");
    out.push_back("B / T = " + num(s.totalKb) + " / " + num(s.totalSeconds) + " = " +
                  real(s.perSecond) + " kB/s");
    out.push_back("x = B / T x 8 = " + real(s.x) + " kbit/s (8 bits a byte)");
    out.push_back("v = x truncated toward zero = " + num(s.truncated) + " kbit/s");
    out.push_back("v - audio = " + num(s.truncated) + " - " + num(disc.audio) + " = " +
                  num(s.result) + " kbit/s (audio from the audio field)");
    return s.result;
}

// Returns the formula's result.
std::int32_t dezaraLines(std::vector<std::string>& out, const RunningTime& t,
                         const BitrateInputs& in) {
    const auto [disc, output] = dezaraFields(in);
    const DezaraSteps s = dezaraSteps(t, disc, output, in.options);

    out.push_back("method: " + std::string(kMethodNames[1]));
    out.push_back("A = (audio / 8) x 60 = (" + num(disc.audio) + " / 8) x 60 = " +
                  num(s.audioTerm) + " (integer division; audio from the audio field)");
    std::string minutes = "m = H x 60 + M = " + num(t.hours) + " x 60 + " + num(t.minutes);
    if (t.seconds != 0) {
        minutes += " + 1 (S = " + num(t.seconds) + ": a started minute counts whole)";
    }
    out.push_back(minutes + " = " + num(s.minutes) + " min");
    out.push_back("g = ncd x size = " + num(disc.ncd) + " x " + num(disc.size) + " = " +
                  num(s.totalMb) + " MB");
    out.push_back("N = g x 1000 - A x m = " + num(s.totalMb) + " x 1000 - " + num(s.audioTerm) +
                  " x " + num(s.minutes) + " = " + num(s.n));
    out.push_back("f = N / (m x " + decimalText(kDezaraFactor, 2) + ") = " + num(s.n) + " / " +
                  real(s.divisor) + " = " + real(s.quotient) +
                  ", rounded to the nearest (halves to even) = " + num(s.base) + " (" +
                  decimalText(kDezaraFactor, 2) + ": the heuristic's factor)");
    std::string width = "r = osx x pg / 100 = " + num(output.osx) + " x " + num(output.pg) +
                        " / 100 = " + num(s.rawWidth) + " px";
    if (s.width != s.rawWidth) {
        width += ", limited to " + num(s.width) + " px";
    }
    out.push_back(width + " (the frame-size page's display width and percentage; at most " +
                  num(kDezaraWidthLimit) + ")");
    out.push_back("q = r / 16 = " + num(s.widthStep) + " (integer division)");
    out.push_back("w = " + (s.widthStep >= 43
                                ? std::string("0 (q is 43 or more)")
                                : "21 - q / 2 = " + real(21.0L - s.widthStep / 2.0L) +
                                      ", rounded (halves to even) = " + num(s.widthTerm)));
    out.push_back("d = f - 500 + 500 x w = " + num(s.base) + " - 500 + 500 x " + num(s.widthTerm) +
                  " = " + num(s.afterWidth));
    out.push_back("screen format " + optionName(kScreenFormats, in.options.formatScreen) + ": d " +
                  signedNum(s.formatOffset) + " = " + num(s.afterFormat) + " (Dezara options)");
    out.push_back("movement " + optionName(kFiveSteps, in.options.movIndex) + ": d " +
                  signedNum(s.movementOffset) + " = " + num(s.afterMovement) +
                  " (Dezara options; 1 high .. 5 low)");
    out.push_back("brightness " + optionName(kFiveSteps, in.options.brightness) + ": d " +
                  signedNum(s.brightnessOffset) + " = " + num(s.afterBrightness) +
                  " (Dezara options; 1 dark .. 5 light)");
    out.push_back("duration, m = " + num(s.minutes) + " (" + rowRange(s.duration, "min") + "): d " +
                  signedNum(s.duration.amount) + " = " + num(s.afterDuration));
    std::string capacity =
        "capacity, g = " + num(s.totalMb) + " MB (" + rowRange(s.capacity, "MB") + "): ";
    if (s.capacity.replaces) {
        capacity += "d replaced by f " + signedNum(s.capacity.amount);
    } else {
        capacity += "d " + signedNum(s.capacity.amount);
    }
    out.push_back(capacity + " = " + num(s.afterCapacity));
    out.push_back("limits: not below f = " + num(s.base) + ", not above " +
                  num(kDezaraResultLimit) + " = " + num(s.result));
    return s.result;
}

FitReport fitOf(const RunningTime& t, const DiscFields& disc, std::int32_t bitrate,
                const FrameRateChoice& rate) {
    FitReport report;
    report.bitrate = bitrate;
    report.frameRate = rate;
    report.file = predictFile(runningSeconds(t), bitrate, disc.audio, rate.rate);
    report.capacity = cdCapacity(disc.ncd, disc.size);
    report.verdict = fitVerdict(report.file.fileBytes, report.capacity.bytes);
    return report;
}

void fileLines(std::vector<std::string>& out, const FitReport& r, std::int32_t formulaAudio) {
    const FilePrediction& f = r.file;
    out.push_back("predicted file: AVI, MP3 audio at a constant bitrate");
    out.push_back("seconds = H x 3600 + M x 60 + S = " + num(f.seconds) + " s");
    out.push_back("frame rate: " + frameRateText(f.frameRate) + ", " +
                  frameRateSourceText(r.frameRate.source));
    std::string frames =
        "frames = " + num(f.seconds) + " s x " + frameRateName(f.frameRate) + " fps";
    if (f.frameRate.denominator != 1) {
        frames = "frames = " + num(f.seconds) + " s x " + num(f.frameRate.numerator) + " / " +
                 num(f.frameRate.denominator) + " fps, a started frame counting whole";
    }
    out.push_back(frames + " = " + num(f.frames));
    std::string video = "video = " + num(f.videoKbps) + " kbit/s x 1000 / 8 x " + num(f.seconds) +
                        " s = " + num(f.videoBytes) + " bytes (1 kbit = 1000 bits, 8 bits a byte)";
    if (r.bitrate < 0) {
        video += "; a bitrate below 0 counts as 0";
    }
    out.push_back(video);
    std::string audio = "audio = " + num(f.audioKbps) + " kbit/s x 1000 / 8 x " + num(f.seconds) +
                        " s = " + num(f.audioBytes) + " bytes";
    if (formulaAudio < 0) {
        audio += "; a bitrate below 0 counts as 0";
    }
    out.push_back(audio);
    out.push_back("chunks = " + num(f.frames) + " video (one a frame) + " + num(f.audioChunks) +
                  " audio (one a second) = " + num(f.chunks));
    out.push_back("overhead = " + num(f.chunks) + " x " + num(kAviChunkBytes) + " = " +
                  num(f.overheadBytes) +
                  " bytes (AVI: an 8-byte chunk header and a 16-byte index entry a chunk)");
    out.push_back(std::string(kFileSizeLabel) + num(f.fileBytes) + " bytes");

    const CdCapacity& c = r.capacity;
    if (c.disc) {
        out.push_back("one CD: " + num(c.sizeMb) + " is the " + num(c.disc->minutes) +
                      "-minute CD-R: " + num(c.disc->minutes) + " min x 60 x " +
                      num(kCdSectorsPerSecond) + " = " + num(c.disc->sectors) + " sectors of " +
                      num(kCdSectorBytes) + " bytes = " + num(c.bytesPerCd) +
                      " bytes (75 sectors a second)");
    } else {
        out.push_back("one CD: " + num(c.sizeMb) + " x " + num(kBytesPerMb) + " = " +
                      num(c.bytesPerCd) +
                      " bytes (no CD-R of this size: a MB counted as the formulas count it)");
    }
    out.push_back(std::string(kCapacityLabel) + num(c.bytes) + " bytes (" + num(c.cds) + " x " +
                  num(c.bytesPerCd) + ")");

    const FitVerdict& v = r.verdict;
    std::string margin = "margin = capacity - file size = " + num(v.marginBytes) +
                         " bytes = " + megabytesText(v.marginBytes) + " MB";
    if (v.marginPercent) {
        margin += " = " + decimalText(*v.marginPercent, 2) + " % of the capacity";
    }
    margin += v.fits ? (v.marginBytes == 0 ? " (exactly full)" : " (left free)")
                     : " (too large by " + num(-v.marginBytes) + " bytes)";
    out.push_back(margin + "; 1 MB = 1000000 bytes");
    out.push_back(std::string(kFitsLabel) + (v.fits ? "yes" : "no"));
}

} // namespace

std::int64_t runningSeconds(const RunningTime& t) {
    return std::int64_t{t.hours} * 3600 + std::int64_t{t.minutes} * 60 + t.seconds;
}

std::optional<FitReport> checkFit(const BitrateInputs& in, std::int32_t bitrate,
                                  const FrameRateChoice& rate) {
    const std::optional<RunningTime> time = readRunningTime(in.times);
    if (!time) {
        return std::nullopt;
    }
    return fitOf(*time, cbrFields(in), bitrate, rate);
}

std::optional<BitrateSheet> makeBitrateSheet(const BitrateInputs& in, std::int32_t bitrate,
                                             const FrameRateChoice& rate) {
    const std::optional<RunningTime> time = readRunningTime(in.times);
    if (!time) {
        return std::nullopt;
    }
    BitrateSheet sheet;
    std::vector<std::string>& out = sheet.lines;
    runningTimeLines(out, *time);
    std::optional<std::int32_t> formula;
    switch (in.algorithm) {
    case static_cast<int>(BitrateMethod::Cbr):
        formula = cbrLines(out, *time, cbrFields(in));
        break;
    case static_cast<int>(BitrateMethod::Dezara):
        formula = dezaraLines(out, *time, in);
        break;
    default:
        out.push_back("method: none selected, so no formula runs");
        break;
    }
    if (formula) {
        out.push_back("result: " + num(*formula) + " kbit/s");
    }
    if (formula != bitrate) {
        out.push_back("bitrate judged: " + num(bitrate) + " kbit/s, as given" +
                      (formula ? " (the formula gives " + num(*formula) + ")" : ""));
    }
    const DiscFields disc = cbrFields(in);
    try {
        sheet.fit = fitOf(*time, disc, bitrate, rate);
    } catch (const CalcError&) {
        out.push_back(std::string(kFileSizeLabel) +
                      "out of range (beyond 64-bit byte counts): no prediction");
        return sheet;
    }
    fileLines(out, *sheet.fit, disc.audio);
    return sheet;
}

std::string sheetText(const BitrateSheet& sheet) {
    std::string text;
    for (const std::string& line : sheet.lines) {
        text += line;
        text += '\n';
    }
    return text;
}

} // namespace kelm
