#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A plan of the whole film: in a running process (bench/plan_bench, Google
# Benchmark), kelmcalc-cli plan as a whole process (hyperfine) beside
# kelmcalc-cli bitrate, and the Qt window's plan dialog from a key press to
# its new frame (bench/plan_dialog_bench, offscreen).
#   bench/plan_bench.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

ensure_packages "${BUILD_PACKAGES[@]}" libbenchmark-dev hyperfine
configure_and_build "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

"$BUILD_DIR/bench/plan_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
"$BUILD_DIR/bench/plan_dialog_bench" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true
CLI="$BUILD_DIR/cli/kelmcalc-cli"
hyperfine --warmup 20 --runs 200 -N \
    "$CLI bitrate --time 2:05:10 --audio 128" \
    "$CLI plan --time 2:05:10 --target cd700 --container avi --audio mp3:128" \
    "$CLI plan --time 2:05:10 --target dvd+r --parts 2 --container mkv --audio ac3:448 aac:96 --subtitle 40 --sheet"
