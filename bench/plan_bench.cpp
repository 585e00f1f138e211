// SPDX-License-Identifier: GPL-3.0-or-later
// A plan of the whole film in a running process (Google Benchmark): the
// search for the largest bitrate that fits, for plans from the simplest to
// one of many tracks and parts, and the sheet that explains one.
#include "core/calc/plan.h"
#include "core/calc/plansheet.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kelm;

PlanInputs inputs(const char* target, Container container, std::int32_t parts,
                  std::initializer_list<const char*> audio, std::int64_t subtitleBytes) {
    PlanInputs in;
    in.milliseconds = (2 * 3600 + 5 * 60 + 10) * 1000;
    in.timeSource = "typed";
    in.target = parseTarget(target).target.value();
    in.container = container;
    in.parts = parts;
    for (const char* text : audio) {
        in.audio.push_back(parseAudioTrack(text).track.value());
    }
    if (subtitleBytes != 0) {
        in.subtitles.push_back({subtitleBytes});
        in.subtitles.push_back({subtitleBytes});
    }
    in.reserve = parseReserve("1%").reserve.value();
    return in;
}

void plan(benchmark::State& state, const PlanInputs& in) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(makePlan(in));
    }
}

void sheet(benchmark::State& state, const PlanInputs& in) {
    const Plan p = makePlan(in);
    for (auto _ : state) {
        benchmark::DoNotOptimize(makePlanSheet(p));
    }
}

const PlanInputs kAviOnCd = inputs("cd700", Container::Avi, 1, {"mp3:128"}, 0);
const PlanInputs kMatroskaOnDvd =
    inputs("dvd+r", Container::Matroska, 2, {"ac3:448", "aac:96"}, 40'000);
const PlanInputs kMp4InParts =
    inputs("cd700", Container::Mp4, 3, {"aac:128", "ac3:384", "aac:64"}, 40'000);

BENCHMARK_CAPTURE(plan, avi_one_cd, kAviOnCd)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(plan, mkv_dvd_two_parts, kMatroskaOnDvd)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(plan, mp4_three_cds, kMp4InParts)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sheet, mkv_dvd_two_parts, kMatroskaOnDvd)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
