#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a disc holds, one process each, against lsdvd on the same DVD image:
# `kelmcalc-cli streams` (plain and --json) against `lsdvd -a -s -c -v`,
# `kelmcalc-cli titles` against `lsdvd`, and a program that does nothing
# (/bin/true) for what starting a process costs alone. The commands run in
# turn, one after the other, for ROUNDS rounds (bench/alternate.cpp); prints
# each one's median in milliseconds and our medians over lsdvd's. Images:
# the commercial test disc (9 title sets) and the DVD the build authored
# with streams, subtitles and chapters (tests/support/make_dvds.sh).
#   bench/streams_bench.sh [ROUNDS]      (default 301)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" bc
configure_and_build "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

ROUNDS="${1:-301}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
genisoimage -quiet -dvd-video -V shadok1 -o "$WORK/shadok1.iso" "$ROOT/tests/data/dvd/shadok1"
IMAGES=("$WORK/shadok1.iso" "$BUILD_DIR/tests/dvds/pal.iso")
CLI="$BUILD_DIR/cli/kelmcalc-cli"

for image in "${IMAGES[@]}"; do
    echo "$(basename "$image"): median milliseconds of $ROUNDS alternated runs"
    results="$("$BUILD_DIR/bench/alternate" "$ROUNDS" \
        "$CLI" streams "$image" -- "$CLI" streams "$image" --json -- \
        lsdvd -a -s -c -v "$image" -- "$CLI" titles "$image" -- lsdvd "$image" -- /bin/true)"
    echo "$results" | sed 's/^/  /'
    median() { echo "$results" | sed -n "${1}p" | cut -d' ' -f1; }
    echo "  streams / lsdvd -a -s -c -v: $(echo "scale=2; $(median 1) / $(median 3)" | bc)"
    echo "  streams --json / lsdvd -a -s -c -v: $(echo "scale=2; $(median 2) / $(median 3)" | bc)"
    echo "  titles / lsdvd: $(echo "scale=2; $(median 4) / $(median 5)" | bc)"
done
