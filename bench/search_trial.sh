#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A long start-up search as a new user meets it: a starting folder of
# 200,000 folders (made at run time, no DVD in it) and no depth limit. For
# each run, the time from starting the program to its progress window being
# mapped, and from Escape pressed in that window to the main window being
# mapped (bench/searchwait); for reference, the start-up to the main window
# with an empty starting folder (bench/mapwait). The Qt window under Xvfb,
# and, when scripts/test-windows has built it, kelmcalc.exe under Wine in
# Xvfb (a prefix of its own, one persistent Wine server, Wine managing its
# windows). Prints the median and the slowest of each. With --pictures, it
# also takes the progress window of each, a second into the search, into
# docs/screenshots/search.png (Windows on the left, Linux on the right).
#   bench/search_trial.sh [--pictures] [RUNS] [FOLDERS]   (default 7 runs, 200000 folders)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

PICTURES=""
if [ "${1:-}" = "--pictures" ]; then
    PICTURES="$ROOT/docs/screenshots"
    shift
fi
ensure_packages "${BUILD_PACKAGES[@]}" xvfb xauth xdotool imagemagick
cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" --target kelmcalc searchwait mapwait make_fixture >/dev/null

RUNS="${1:-7}"
FOLDERS="${2:-200000}"
WORK="$(mktemp -d)"
PIDS=()
cleanup() {
    WINEPREFIX="$WORK/prefix" wineserver --kill >/dev/null 2>&1 || true
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$WORK"
}
trap cleanup EXIT
mkdir -p "$WORK/home" "$WORK/runtime" "$WORK/prog" "$WORK/empty"
chmod 700 "$WORK/runtime"
"$BUILD_DIR/bench/make_fixture" tree "$WORK/Videos" "$FOLDERS"
echo "starting folder: $(find "$WORK/Videos" -type d | wc -l) folders, no depth limit"

# settings FILE START: a user's settings with this starting folder.
settings() {
    printf '[Settings]\r\nStartDir=%s\r\nDirLevel=-1\r\n' "$2" >"$1"
}
median() { sort -n -k"$2" "$1" | awk -v c="$2" '{v[NR]=$c} END {print v[int((NR+1)/2)]}'; }
slowest() { sort -n -k"$2" "$1" | tail -1 | awk -v c="$2" '{print $c}'; }
# picture DISPLAY FILE FOLDER PROGRAM...: the progress window of a run of
# PROGRAM in FOLDER, a second in.
picture() {
    local display="$1" file="$2" folder="$3" id="" pid
    shift 3
    (cd "$folder" && exec env DISPLAY="$display" HOME="$WORK/home" \
        XDG_RUNTIME_DIR="$WORK/runtime" "$@" >/dev/null 2>&1) &
    pid=$!
    for _ in $(seq 200); do
        id="$(DISPLAY="$display" xdotool search --onlyvisible --name "Searching for DVDs" \
            2>/dev/null | head -1 || true)"
        [ -n "$id" ] && break
        sleep 0.05
    done
    [ -n "$id" ] || { echo "no progress window on $display" >&2; kill "$pid"; return 1; }
    sleep 1
    DISPLAY="$display" import -window "$id" "$file"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
report() { # report NAME TRIALS STARTS
    printf '%s, median of %s (slowest):\n' "$1" "$RUNS"
    printf '  start to progress window: %s ms (%s)\n' "$(median "$2" 1)" "$(slowest "$2" 1)"
    printf '  Escape to main window:    %s ms (%s)\n' "$(median "$2" 2)" "$(slowest "$2" 2)"
    printf '  start to main window, no search (reference): %s ms (%s)\n' \
        "$(median "$3" 1)" "$(slowest "$3" 1)"
}

# Linux: the Qt window, a copy of its own beside its settings.
cp "$BUILD_DIR/gui/kelmcalc" "$WORK/prog/"
Xvfb :79 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
PIDS+=($!)
sleep 1
qt() { # qt TOOL ARGS...: runs a tool on the Qt window's display and home
    (cd "$WORK/home" && DISPLAY=:79 HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/runtime" "$@")
}
: >"$WORK/qt-trials" && : >"$WORK/qt-starts"
for ((i = 0; i < RUNS; i++)); do
    settings "$WORK/prog/KelmCalc6.ini" "$WORK/Videos/"
    qt "$BUILD_DIR/bench/searchwait" "Searching for DVDs" "Kelm's Calc" \
        "$WORK/prog/kelmcalc" >>"$WORK/qt-trials"
    settings "$WORK/prog/KelmCalc6.ini" "$WORK/empty/"
    qt "$BUILD_DIR/bench/mapwait" "$WORK/prog/kelmcalc" >>"$WORK/qt-starts"
done
report "Linux, Qt window (Xvfb)" "$WORK/qt-trials" "$WORK/qt-starts"
if [ -n "$PICTURES" ]; then
    settings "$WORK/prog/KelmCalc6.ini" "$WORK/Videos/"
    picture :79 "$WORK/linux.png" "$WORK/home" "$WORK/prog/kelmcalc"
fi

# Windows: kelmcalc.exe under Wine, when it was built.
EXE="$ROOT/build-windows/build/win32/kelmcalc.exe"
if [ ! -f "$EXE" ]; then
    echo "Wine: no $EXE (run scripts/test-windows first)"
    exit 0
fi
mkdir -p "$WORK/winprog"
cp "$EXE" "$WORK/winprog/"
export WINEPREFIX="$WORK/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
Xvfb :80 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
PIDS+=($!)
export DISPLAY=:80
sleep 1
mkdir -p "$WINEPREFIX"
wineserver --persistent
wineboot --init </dev/null >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
wine cmd /c exit </dev/null >/dev/null 2>&1
windows() { echo "Z:$1" | tr / '\\'; }
settings "$WORK/winprog/KelmCalc6.ini" "$(windows "$WORK/empty/")"
"$BUILD_DIR/bench/mapwait" --any "$(command -v wine)" "$WORK/winprog/kelmcalc.exe" >/dev/null
: >"$WORK/wine-trials" && : >"$WORK/wine-starts"
for ((i = 0; i < RUNS; i++)); do
    settings "$WORK/winprog/KelmCalc6.ini" "$(windows "$WORK/Videos/")"
    (cd "$WORK/winprog" && "$BUILD_DIR/bench/searchwait" --any "Searching for DVDs" \
        "Kelm's Calc" "$(command -v wine)" "$WORK/winprog/kelmcalc.exe") >>"$WORK/wine-trials"
    settings "$WORK/winprog/KelmCalc6.ini" "$(windows "$WORK/empty/")"
    (cd "$WORK/winprog" && "$BUILD_DIR/bench/mapwait" --any "$(command -v wine)" \
        "$WORK/winprog/kelmcalc.exe") >>"$WORK/wine-starts"
done
report "Windows, kelmcalc.exe under Wine (Xvfb)" "$WORK/wine-trials" "$WORK/wine-starts"
if [ -n "$PICTURES" ]; then
    settings "$WORK/winprog/KelmCalc6.ini" "$(windows "$WORK/Videos/")"
    picture :80 "$WORK/windows.png" "$WORK/winprog" wine kelmcalc.exe
    convert "$WORK/windows.png" \( "$WORK/linux.png" -background white -gravity west \
        -splice 10x0 \) -background white -gravity north +append "$PICTURES/search.png"
    echo "picture: $PICTURES/search.png"
fi
