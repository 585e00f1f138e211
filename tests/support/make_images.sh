#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the DVD images the image tests read, with genisoimage, into OUT: run
# by the build (on the build host, also for the Windows build, whose tests
# under Wine cannot run genisoimage themselves).
#   make_images.sh GENISOIMAGE DVD_DATA OUT
#
#   DISC.iso           -dvd-video: UDF with its ISO 9660 bridge, as on a disc
#   DISC-iso9660.iso   ISO 9660 alone
#   lower.iso          UDF; video_ts/ and its files named in lower case
#   lower-iso9660.iso  ISO 9660 alone, names in lower case
#   names.iso          UDF; VIDEO_TS/ with names of one byte (Latin-1) and
#                      of two (Cyrillic) a character besides a title file
#   film.iso           UDF; dvd2 with 2 MB of video besides (VTS_01_1.VOB)
#   data.iso           UDF; no VIDEO_TS folder
#   notitles.iso       UDF; VIDEO_TS/ whose title files are empty or no title files
#   sparable.iso       mkudffs (udftools), when installed: the UDF of a DVD-RW,
#                      whose partition is sparable
#   vat.iso            mkudffs: the UDF of a CD-R written in sessions, with a
#                      virtual allocation table
set -euo pipefail
GENISOIMAGE="$1"
DATA="$2"
OUT="$3"

STAGE="$(mktemp -d)"
trap 'rm -rf "$STAGE"' EXIT
mkdir -p "$OUT"
make() {
    "$GENISOIMAGE" -quiet "$@"
}

for disc in dvd1 dvd2 shadok1; do
    make -dvd-video -V "$disc" -o "$OUT/$disc.iso" "$DATA/$disc"
    make -V "$disc" -o "$OUT/$disc-iso9660.iso" "$DATA/$disc"
done

mkdir -p "$STAGE/lower/video_ts"
for file in "$DATA"/dvd1/VIDEO_TS/*; do
    name="$(basename "$file")"
    cp "$file" "$STAGE/lower/video_ts/${name,,}"
done
make -udf -o "$OUT/lower.iso" "$STAGE/lower"
make -allow-lowercase -o "$OUT/lower-iso9660.iso" "$STAGE/lower" 2>/dev/null

mkdir -p "$STAGE/names/VIDEO_TS"
cp "$DATA/dvd2/VIDEO_TS/VTS_01_0.IFO" "$STAGE/names/VIDEO_TS/"
printf 'x' >"$STAGE/names/VIDEO_TS/Café.txt"
printf 'x' >"$STAGE/names/VIDEO_TS/Фильм.txt"
make -udf -input-charset utf-8 -o "$OUT/names.iso" "$STAGE/names"

mkdir -p "$STAGE/film/VIDEO_TS"
cp "$DATA"/dvd2/VIDEO_TS/* "$STAGE/film/VIDEO_TS/"
head -c $((2 * 1024 * 1024)) /dev/zero >"$STAGE/film/VIDEO_TS/VTS_01_1.VOB"
make -udf -o "$OUT/film.iso" "$STAGE/film"

mkdir -p "$STAGE/data/films"
printf 'no VIDEO_TS here\n' >"$STAGE/data/films/readme.txt"
make -udf -o "$OUT/data.iso" "$STAGE/data"

mkdir -p "$STAGE/notitles/VIDEO_TS"
: >"$STAGE/notitles/VIDEO_TS/VTS_01_0.IFO"
printf 'DVDVIDEO-VTS but nothing more' >"$STAGE/notitles/VIDEO_TS/VTS_02_0.IFO"
make -udf -o "$OUT/notitles.iso" "$STAGE/notitles"

# Kinds of UDF that hold together but that no DVD-Video disc uses.
MKUDFFS="$(command -v mkudffs || command -v /usr/sbin/mkudffs || true)"
if [ -n "$MKUDFFS" ]; then
    rm -f "$OUT/sparable.iso" "$OUT/vat.iso"
    "$MKUDFFS" --media-type=dvdrw --new-file "$OUT/sparable.iso" 2048 >/dev/null
    "$MKUDFFS" --media-type=cdr --new-file "$OUT/vat.iso" 300 >/dev/null
fi

touch "$OUT/made"
