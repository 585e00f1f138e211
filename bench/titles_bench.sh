#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A title-set file with 65,535 program chains: kelmcalc-cli titles (best of
# RUNS, whole process) and "Open IFO" into the window's title list.
#   bench/titles_bench.sh [RUNS]      (default 5)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

ensure_packages "${BUILD_PACKAGES[@]}"
configure_and_build "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

RUNS="${1:-5}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
"$BUILD_DIR/bench/make_fixture" ifo "$WORK/VTS_01_0.IFO" 65535

best=""
for ((i = 0; i < RUNS; i++)); do
    start=$(date +%s%N)
    "$BUILD_DIR/cli/kelmcalc-cli" titles "$WORK/VTS_01_0.IFO" >/dev/null
    ms=$(( ($(date +%s%N) - start) / 1000000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
done
echo "kelmcalc-cli titles: $best ms (best of $RUNS)"
printf 'window, Open IFO:   '
XDG_RUNTIME_DIR="$WORK" "$BUILD_DIR/bench/window_bench" titles "$WORK/VTS_01_0.IFO"
