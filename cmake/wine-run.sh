#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program of the build under Wine, for the tests and their
# discovery. Now and then, on a loaded machine, Wine exits at once with an
# error status and without starting the program: not a byte of output, where
# every test program prints its header first. Such a start is listed in
# $KELM_WINE_RESTARTS (scripts/test-windows prints the list at the end) and
# the program is started once more; any run of the program itself, passing
# or failing, stands as it is.
set -u
out="$(mktemp)"
err="$(mktemp)"
trap 'rm -f "$out" "$err"' EXIT
wine "$@" </dev/null >"$out" 2>"$err"
status=$?
if [ "$status" -ne 0 ] && [ ! -s "$out" ] && [ ! -s "$err" ]; then
    if [ -n "${KELM_WINE_RESTARTS:-}" ]; then
        echo "status $status, not started: $*" >>"$KELM_WINE_RESTARTS"
    fi
    echo "wine-run: Wine did not start $1 (status $status); starting it again" >&2
    wine "$@" </dev/null >"$out" 2>>"$err"
    status=$?
fi
cat "$out"
cat "$err" >&2
exit "$status"
