#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The saved-DVD search over a generated tree of about 20,000 folders with
# title files at depths 0 to 3: kelmcalc-cli scan with limit 3 against
# find -maxdepth 3 -iname 'vts*.ifo', in the same run. Best of RUNS each.
#   bench/scan_bench.sh [RUNS]      (default 5)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

ensure_packages "${BUILD_PACKAGES[@]}" bc
configure_and_build "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

RUNS="${1:-5}"
TREE="$(mktemp -d)"
trap 'rm -rf "$TREE"' EXIT

# 140 folders at depth 1, 140 below each at depth 2, one at depth 3 under every
# twentieth; a title file in the root and in every 97th folder.
touch "$TREE/VTS_01_0.IFO"
n=0
for ((a = 0; a < 140; a++)); do
    mkdir "$TREE/d$a"
    for ((b = 0; b < 140; b++)); do
        dir="$TREE/d$a/e$b"
        mkdir "$dir"
        n=$((n + 1))
        if ((n % 20 == 0)); then mkdir "$dir/f"; fi
        if ((n % 97 == 0)); then touch "$dir/VTS_01_0.IFO"; fi
        if ((n % 97 == 50)); then touch "$dir/f/vts_02_0.ifo" 2>/dev/null || true; fi
    done
    if ((a % 7 == 0)); then touch "$TREE/d$a/Vts_03_0.Ifo"; fi
done
folders=$(find "$TREE" -type d | wc -l)

best_ms() {
    local best="" start end ms i
    for ((i = 0; i < RUNS; i++)); do
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        ms=$(((end - start) / 1000000))
        if [ -z "$best" ] || ((ms < best)); then best=$ms; fi
    done
    echo "$best"
}

"$BUILD_DIR/cli/kelmcalc-cli" scan "$TREE" --depth 3 >/dev/null # warm the cache
ours=$(best_ms "$BUILD_DIR/cli/kelmcalc-cli" scan "$TREE" --depth 3)
theirs=$(best_ms find "$TREE" -maxdepth 3 -iname 'vts*.ifo')
echo "folders: $folders"
echo "kelmcalc-cli scan --depth 3:            $ours ms"
echo "find -maxdepth 3 -iname 'vts*.ifo':     $theirs ms"
echo "ratio (ours / find): $(echo "scale=2; $ours / $theirs" | bc)"
