#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program of the build under Wine, for the tests and their
# discovery. Now and then, on a loaded machine, Wine fails on its own: it
# exits at once with an error status and without starting the program (not a
# byte of output, where every test program prints its header first), or its
# loader dies of a Unix signal (a program of ours that crashes ends with a
# Windows exception code, which Wine turns into an exit status; only Wine
# itself dies of SIGSEGV). Such a run is listed in $KELM_WINE_RESTARTS
# (scripts/test-windows prints the list at the end) and the program is
# started once more; any run of the program itself, passing or failing,
# stands as it is.
set -u
out="$(mktemp)"
err="$(mktemp)"
trap 'rm -f "$out" "$err"' EXIT
wine "$@" </dev/null >"$out" 2>"$err"
status=$?
why=""
if [ "$status" -ne 0 ] && [ ! -s "$out" ] && [ ! -s "$err" ]; then
    why="not started"
elif [ "$status" -gt 128 ]; then
    why="Wine died of signal $((status - 128))"
fi
if [ -n "$why" ]; then
    if [ -n "${KELM_WINE_RESTARTS:-}" ]; then
        echo "status $status, $why: $*" >>"$KELM_WINE_RESTARTS"
    fi
    echo "wine-run: $why running $1 (status $status); starting it again" >&2
    : >"$out"
    wine "$@" </dev/null >"$out" 2>>"$err"
    status=$?
fi
cat "$out"
cat "$err" >&2
exit "$status"
