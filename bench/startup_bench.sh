#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up under Xvfb: the time from starting a program to its window being
# mapped, and its resident memory once shown, for kelmcalc and for a Qt form
# of the same size that shows text (a caption, an edit field and a button),
# alternated in one run with an empty home and no drives. Prints the medians
# and their ratios, and for reference a bare window with nothing in it.
#   bench/startup_bench.sh [RUNS]      (default 21 of each)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

ensure_packages "${BUILD_PACKAGES[@]}" xvfb xauth bc
configure_and_build "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

RUNS="${1:-21}"
WORK="$(mktemp -d)"
mkdir -p "$WORK/home" "$WORK/runtime" "$WORK/prog"
chmod 700 "$WORK/runtime"
# A copy of its own, so no settings or language file of the build is read.
cp "$BUILD_DIR/gui/kelmcalc" "$WORK/prog/"
Xvfb :77 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null; rm -rf "$WORK"' EXIT
# Ready once its socket is there (a loaded machine takes more than a second).
for _ in $(seq 100); do
    [ -S /tmp/.X11-unix/X77 ] && break
    sleep 0.1
done

run() { # run PROGRAM: prints "ms kB"
    (cd "$WORK/home" && DISPLAY=:77 HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/runtime" \
        "$BUILD_DIR/bench/mapwait" "$@")
}
: >"$WORK/kelm" && : >"$WORK/bare" && : >"$WORK/text"
for ((i = 0; i < RUNS; i++)); do
    run "$WORK/prog/kelmcalc" >>"$WORK/kelm"
    run "$BUILD_DIR/bench/bare_window" --form >>"$WORK/bare"
    run "$BUILD_DIR/bench/bare_window" >>"$WORK/text"
done
median() { sort -n -k"$2" "$1" | awk -v c="$2" '{v[NR]=$c} END {print v[int((NR+1)/2)]}'; }
km=$(median "$WORK/kelm" 1); bm=$(median "$WORK/bare" 1)
kr=$(median "$WORK/kelm" 2); br=$(median "$WORK/bare" 2)
echo "median of $RUNS runs each"
printf 'start to window mapped: kelmcalc %s ms, Qt form with text %s ms, ratio %.2f\n' \
    "$km" "$bm" "$(echo "$km / $bm" | bc -l)"
printf 'resident memory shown:  kelmcalc %s kB, Qt form with text %s kB, ratio %.2f\n' \
    "$kr" "$br" "$(echo "$kr / $br" | bc -l)"
printf 'for reference, a bare window with nothing in it: %s ms, %s kB\n' \
    "$(median "$WORK/text" 1)" "$(median "$WORK/text" 2)"
