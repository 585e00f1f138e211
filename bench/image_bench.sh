#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Titles straight from DVD images against lsdvd IMAGE.iso (which reads images
# through libdvdread), on the same images of the test discs, in one run:
# our reader in one process (image_tree_bench), kelmcalc-cli titles once per
# image, lsdvd once per image, and a program that does nothing (/bin/true)
# for what starting a process costs alone. Prints milliseconds per image
# (the best of RUNS passes over all images).
#   bench/image_bench.sh [RUNS]      (default 10)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

ensure_packages "${BUILD_PACKAGES[@]}" lsdvd genisoimage bc
configure_and_build "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

RUNS="${1:-10}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
for disc in dvd1 dvd2 shadok1; do
    genisoimage -quiet -dvd-video -V "$disc" -o "$WORK/$disc.iso" "$ROOT/tests/data/dvd/$disc"
done
IMAGES=("$WORK"/*.iso)
CLI="$BUILD_DIR/cli/kelmcalc-cli"

# best_per_image COMMAND...: the best of RUNS passes of COMMAND IMAGE over
# every image, in milliseconds per image.
best_per_image() {
    local best="" start end image run
    for ((run = 0; run < RUNS; run++)); do
        start=$(date +%s%N)
        for image in "${IMAGES[@]}"; do
            "$@" "$image" >/dev/null 2>&1
        done
        end=$(date +%s%N)
        if [ -z "$best" ] || [ $((end - start)) -lt "$best" ]; then best=$((end - start)); fi
    done
    echo "scale=2; $best / 1000000 / ${#IMAGES[@]}" | bc
}

inproc=$("$BUILD_DIR/bench/image_tree_bench" "$RUNS" "${IMAGES[@]}")
cli=$(best_per_image "$CLI" titles)
theirs=$(best_per_image lsdvd)
nothing=$(best_per_image /bin/true)
echo "milliseconds per image (best of $RUNS):"
echo "  our reader, one process:            $inproc"
echo "  kelmcalc-cli titles, one per image: $cli"
echo "  lsdvd, one per image:               $theirs"
echo "  /bin/true, one per image:           $nothing"
