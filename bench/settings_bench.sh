#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Large settings files through the main window (offscreen): its start (the
# settings read, the language applied) and its close (the settings saved),
# with the peak memory, for 100 MB of comments, 20 MB of empty lines and a
# million keys, beside an empty file for the program's own baseline.
#   bench/settings_bench.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

ensure_packages "${BUILD_PACKAGES[@]}"
configure_and_build "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
MAKE="$BUILD_DIR/bench/make_fixture"
BENCH="$BUILD_DIR/bench/window_bench"

printf '[Settings]\r\n' >"$WORK/empty.ini"
"$MAKE" comments "$WORK/comments.ini" 100
"$MAKE" blank "$WORK/blank.ini" 20
"$MAKE" keys "$WORK/keys.ini" 1000000
for file in empty comments blank keys; do
    size=$(du -m --apparent-size "$WORK/$file.ini" | cut -f1)
    printf '%-9s %4s MB: ' "$file" "$size"
    XDG_RUNTIME_DIR="$WORK" "$BENCH" settings "$WORK/$file.ini"
done
