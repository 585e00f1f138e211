#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The worst discs a reader may meet, against the test disc they are made
# from: one title set of 65,535 titles linked under 240 names (a folder, and
# genisoimage images of it with ISO 9660 alone and with UDF), and dvd1's
# image with its VIDEO_TS or root folder grown to the 1 MB a reader takes,
# its 26,000 identifiers sealed honestly or each claiming a CRC over the
# 65,535 bytes after it. For each: kelmcalc-cli titles (and discover), the
# window's "Open IFO" and its start with the disc in the starting folder;
# milliseconds (best of RUNS) and peak memory.
#   bench/hostile_bench.sh [RUNS]      (default 5)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

ensure_packages "${BUILD_PACKAGES[@]}" genisoimage time
configure_and_build "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

RUNS="${1:-5}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
CLI="$BUILD_DIR/cli/kelmcalc-cli"
FIXTURE="$BUILD_DIR/bench/make_fixture"
WINDOW="$BUILD_DIR/bench/window_bench"

mkdir -p "$WORK/linked" "$WORK/dvd1"
"$FIXTURE" linked "$WORK/linked/VIDEO_TS" 240
genisoimage -quiet -o "$WORK/linked-iso9660.iso" "$WORK/linked"
genisoimage -quiet -udf -o "$WORK/linked-udf.iso" "$WORK/linked"
genisoimage -quiet -dvd-video -V dvd1 -o "$WORK/dvd1.iso" "$ROOT/tests/data/dvd/dvd1"
for kind in honest crc root-honest root-crc; do
    "$FIXTURE" folder "$WORK/dvd1.iso" "$WORK/folder-$kind.iso" "$kind"
done

# measure COMMAND...: "MS ms, MB MB": the best time of RUNS runs and the
# peak resident memory of the last.
measure() {
    local best="" start ms kb
    for ((i = 0; i < RUNS; i++)); do
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1 || true
        ms=$(( ($(date +%s%N) - start) / 1000000 ))
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    done
    /usr/bin/time -o "$WORK/rss" -f '%M' "$@" >/dev/null 2>&1 || true
    kb=$(tail -n 1 "$WORK/rss")
    echo "$best ms, $((kb / 1024)) MB"
}

# What the program says of a disc, on one line.
says() {
    "$CLI" titles "$1" 2>&1 | tail -n 1 | sed "s|$WORK/||g" | cut -c1-100
}

# The window's start with the disc alone in its starting folder.
start_folder() {
    local disc="$1" folder="$WORK/start-$(basename "$1")"
    mkdir -p "$folder"
    ln -sfn "$disc" "$folder/$(basename "$disc")"
    echo "$folder"
}

window() {
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$WORK" "$WINDOW" "$@" 2>/dev/null
}

for disc in "$WORK/linked/VIDEO_TS" "$WORK/linked-iso9660.iso" "$WORK/linked-udf.iso" \
    "$WORK/dvd1.iso" "$WORK"/folder-*.iso; do
    name="${disc#"$WORK"/}"
    folder=$(start_folder "$disc")
    echo "$name: $(says "$disc")"
    echo "  kelmcalc-cli titles:   $(measure "$CLI" titles "$disc")"
    echo "  kelmcalc-cli discover: $(measure "$CLI" discover --no-drives --start "$folder")"
    if [ -f "$disc" ]; then
        echo "  window, Open IFO:      $(window titles "$disc")"
    fi
    echo "  window, start:         $(window start "$folder")"
done
