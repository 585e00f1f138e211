#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reading the titles of whole discs: our reader against lsdvd, on the same
# copies of the test discs, in one run. Prints milliseconds per disc: our
# reader over the whole tree in one process (ifo_tree_bench), lsdvd once per
# disc as it works, and kelmcalc-cli titles once per disc for comparison.
#   bench/ifo_bench.sh [COPIES]      (default 100 copies of each test disc)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

ensure_packages "${BUILD_PACKAGES[@]}" lsdvd bc
configure_and_build "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

COPIES="${1:-100}"
TREE="$(mktemp -d)"
trap 'rm -rf "$TREE"' EXIT
for disc in "$ROOT"/tests/data/dvd/*/; do
    name="$(basename "$disc")"
    for ((i = 0; i < COPIES; i++)); do
        mkdir -p "$TREE/$name-$i"
        cp -r "$disc/VIDEO_TS" "$TREE/$name-$i/"
    done
done
DISCS=("$TREE"/*/)
CLI="$BUILD_DIR/cli/kelmcalc-cli"

# time_per_disc COMMAND...: runs COMMAND DISC for every disc; ms per disc.
time_per_disc() {
    local start end disc
    start=$(date +%s%N)
    for disc in "${DISCS[@]}"; do
        "$@" "$disc" >/dev/null 2>&1 || true
    done
    end=$(date +%s%N)
    echo "scale=3; ($end - $start) / 1000000 / ${#DISCS[@]}" | bc
}

titles() { "$CLI" titles "$1/VIDEO_TS"; }

time_per_disc titles >/dev/null # warm the page cache
reader=$("$BUILD_DIR/bench/ifo_tree_bench" "$TREE" | sed 's/.*, \([0-9.]*\) ms per disc/\1/')
cli=$(time_per_disc titles)
theirs=$(time_per_disc lsdvd)
echo "discs: ${#DISCS[@]}"
echo "our reader (one process): $reader ms per disc"
echo "lsdvd (one per disc):     $theirs ms per disc"
echo "kelmcalc-cli titles:      $cli ms per disc"
echo "lsdvd / our reader: $(echo "scale=1; $theirs / $reader" | bc)"
