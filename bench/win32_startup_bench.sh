#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the Win32 window under Wine: the time from starting
# kelmcalc.exe to its window being mapped on an Xvfb display, and its
# resident memory once shown, against a bare Win32 window with the same
# controls (bench/win32_bare_window.cpp), alternated in one run. Wine runs in
# a prefix of its own with one persistent server started first (as a
# Windows session has its services running), managing its windows itself
# (no window manager). Uses the builds of scripts/test-windows
# (build-windows/build) and of bench/mapwait (build/).
#   bench/win32_startup_bench.sh [RUNS]      (default 21 of each)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

ensure_packages xvfb bc
WIN_BUILD="$ROOT/build-windows/build"
[ -f "$WIN_BUILD/win32/kelmcalc.exe" ] || { echo "run scripts/test-windows first" >&2; exit 1; }
cmake --build "$WIN_BUILD" --target win32_bare_window >/dev/null
cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" --target mapwait >/dev/null

RUNS="${1:-21}"
WORK="$(mktemp -d)"
mkdir -p "$WORK/prog"
# A copy of its own, so no settings or language file of the build is read.
# Stripped, as the packages ship them.
for program in win32/kelmcalc.exe bench/win32_bare_window.exe; do
    x86_64-w64-mingw32-strip -o "$WORK/prog/$(basename "$program")" "$WIN_BUILD/$program"
done
export WINEPREFIX="$WORK/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
Xvfb :78 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
trap 'wineserver --kill >/dev/null 2>&1; kill $XVFB 2>/dev/null; rm -rf "$WORK"' EXIT
export DISPLAY=:78
mkdir -p "$WINEPREFIX"
wineserver --persistent
wineboot --init </dev/null >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
wine cmd /c exit </dev/null >/dev/null 2>&1

run() { # run PROGRAM.exe: prints "ms kB"
    (cd "$WORK/prog" && "$BUILD_DIR/bench/mapwait" --any /usr/lib/wine/wine64 "$1")
}
run "$WORK/prog/kelmcalc.exe" >/dev/null # the first start loads Wine's libraries
: >"$WORK/kelm" && : >"$WORK/bare"
for ((i = 0; i < RUNS; i++)); do
    run "$WORK/prog/kelmcalc.exe" >>"$WORK/kelm"
    run "$WORK/prog/win32_bare_window.exe" >>"$WORK/bare"
done
median() { sort -n -k"$2" "$1" | awk -v c="$2" '{v[NR]=$c} END {print v[int((NR+1)/2)]}'; }
km=$(median "$WORK/kelm" 1); bm=$(median "$WORK/bare" 1)
kr=$(median "$WORK/kelm" 2); br=$(median "$WORK/bare" 2)
echo "median of $RUNS runs each"
printf 'start to window mapped: kelmcalc.exe %s ms, bare Win32 window %s ms, ratio %.2f\n' \
    "$km" "$bm" "$(echo "$km / $bm" | bc -l)"
printf 'resident memory shown:  kelmcalc.exe %s kB, bare Win32 window %s kB, ratio %.2f\n' \
    "$kr" "$br" "$(echo "$kr / $br" | bc -l)"
