#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Authors small DVDs with ffmpeg, spumux and dvdauthor into OUT, for the
# tests of what a title set holds: run once by the build (on the build host,
# also for the Windows build, whose tests under Wine cannot run these
# programs). A few seconds of tiny pictures each, so it takes seconds.
#   make_dvds.sh GENISOIMAGE DVD_DATA OUT
#
#   DISC/VIDEO_TS/     the disc as dvdauthor wrote it (with its VOBs)
#   DISC.iso           its image (genisoimage -dvd-video)
#   DISC.lsdvd         `lsdvd -a -s -c -v -Oy DISC` (when lsdvd is there)
#   DISC.pictures      "VTS_nn WIDTH HEIGHT" of each title set's video, by ffprobe
#   dvd1.lsdvd ...     lsdvd of each test disc of DVD_DATA (information files only)
#
#   pal    VTS 1: 352x288 4:3, en AC3 2.0 and de MPEG 2.0, subtitles fr and it,
#                 title 1 of three chapters, title 2 of two
#          VTS 2: 720x576 16:9, en AC3 5.1 and fr LPCM 2.0, two chapters
#   ntsc   VTS 1: 352x240 4:3, es AC3 2.0 and LPCM 2.0 without a language,
#                 subtitles en, two chapters
#          VTS 2: 704x480 16:9, en AC3 5.1 and ja MPEG 2.0, one chapter
#          VTS 3: 352x480 4:3, de AC3 5.1, subtitles de, fr and nl, one chapter
set -euo pipefail
GENISOIMAGE="$1"
DATA="$2"
OUT="$3"

STAGE="$(mktemp -d)"
trap 'rm -rf "$STAGE"' EXIT
rm -rf "$OUT"
mkdir -p "$OUT"
cd "$STAGE"

# clip NAME pal|ntsc WIDTHxHEIGHT ASPECT SECONDS AUDIO...
# AUDIO is CODEC:CHANNELS, CODEC one of ac3, mp2, lpcm.
clip() {
    local name="$1" standard="$2" size="$3" aspect="$4" seconds="$5"
    shift 5
    local rate=25 target=pal-dvd
    if [ "$standard" = ntsc ]; then
        rate=30000/1001 target=ntsc-dvd
    fi
    local inputs=(-f lavfi -i "testsrc=size=$size:rate=$rate")
    local maps=(-map 0:v) codecs=() i=0
    for audio in "$@"; do
        local codec="${audio%%:*}" channels="${audio##*:}"
        inputs+=(-f lavfi -i "sine=frequency=$((440 + 110 * i)):sample_rate=48000")
        maps+=(-map "$((i + 1)):a")
        case "$codec" in
        ac3) codecs+=("-c:a:$i" ac3 "-b:a:$i" 64k) ;;
        mp2) codecs+=("-c:a:$i" mp2 "-b:a:$i" 64k) ;;
        lpcm) codecs+=("-c:a:$i" pcm_dvd) ;;
        esac
        codecs+=("-ac:a:$i" "$channels")
        i=$((i + 1))
    done
    ffmpeg -v error "${inputs[@]}" "${maps[@]}" -t "$seconds" -target "$target" -s "$size" \
        -aspect "$aspect" -b:v 200k "${codecs[@]}" -y "$name.mpg"
}

# subtitle IN OUT STREAMS: IN with STREAMS subpicture streams added by spumux.
subtitle() {
    local in="$1" out="$2" streams="$3" s
    cp "$in" sub0.mpg
    for ((s = 0; s < streams; s++)); do
        spumux -s "$s" spu.xml <"sub$s.mpg" >"sub$((s + 1)).mpg" 2>>spumux.log
    done
    mv "sub$streams.mpg" "$out"
}

ffmpeg -v error -f lavfi -i color=c=white:size=64x32 -frames:v 1 -y spu.png
cat >spu.xml <<'XML'
<subpictures><stream><spu start="00:00:00.50" end="00:00:01.50" image="spu.png"/></stream></subpictures>
XML

# author DISC STANDARD: the disc from DISC.xml, then its image and what
# lsdvd and ffprobe say of it.
author() {
    local disc="$1" standard="$2"
    VIDEO_FORMAT="$standard" dvdauthor -x "$disc.xml" >"$disc.log" 2>&1 || {
        cat "$disc.log" >&2
        exit 1
    }
    mkdir -p "$OUT/$disc"
    cp -r "$disc/VIDEO_TS" "$OUT/$disc/"
    "$GENISOIMAGE" -quiet -dvd-video -V "$disc" -o "$OUT/$disc.iso" "$disc"
    if command -v lsdvd >/dev/null; then
        # Its python form on standard output; libdvdread's notes go to standard error.
        lsdvd -a -s -c -v -Oy "$disc" >"$OUT/$disc.lsdvd" 2>/dev/null
    fi
    local vob
    for vob in "$disc"/VIDEO_TS/VTS_*_1.VOB; do
        local set
        set="$(basename "$vob" _1.VOB)"
        echo "$set $(ffprobe -v error -select_streams v:0 -show_entries stream=width,height \
            -of csv=p=0 "$vob" | tr ',' ' ')" >>"$OUT/$disc.pictures"
    done
}

clip pal1 pal 352x288 4:3 3 ac3:2 mp2:2
subtitle pal1.mpg pal1s.mpg 2
clip pal2 pal 720x576 16:9 2 ac3:6 lpcm:2
cat >pal.xml <<'XML'
<dvdauthor dest="pal">
 <vmgm/>
 <titleset>
  <titles>
   <video format="pal" aspect="4:3"/>
   <audio lang="en"/><audio lang="de"/>
   <subpicture lang="fr"/><subpicture lang="it"/>
   <pgc><vob file="pal1s.mpg" chapters="0,0:01,0:02"/></pgc>
   <pgc><vob file="pal1s.mpg"/><vob file="pal1s.mpg"/></pgc>
  </titles>
 </titleset>
 <titleset>
  <titles>
   <video format="pal" aspect="16:9"/>
   <audio lang="en"/><audio lang="fr"/>
   <pgc><vob file="pal2.mpg" chapters="0,0:01"/></pgc>
  </titles>
 </titleset>
</dvdauthor>
XML
author pal PAL

clip ntsc1 ntsc 352x240 4:3 2 ac3:2 lpcm:2
subtitle ntsc1.mpg ntsc1s.mpg 1
clip ntsc2 ntsc 704x480 16:9 1 ac3:6 mp2:2
clip ntsc3 ntsc 352x480 4:3 1 ac3:6
subtitle ntsc3.mpg ntsc3s.mpg 3
cat >ntsc.xml <<'XML'
<dvdauthor dest="ntsc">
 <vmgm/>
 <titleset>
  <titles>
   <video format="ntsc" aspect="4:3"/>
   <audio lang="es"/><audio/>
   <subpicture lang="en"/>
   <pgc><vob file="ntsc1s.mpg" chapters="0,0:01"/></pgc>
  </titles>
 </titleset>
 <titleset>
  <titles>
   <video format="ntsc" aspect="16:9"/>
   <audio lang="en"/><audio lang="ja"/>
   <pgc><vob file="ntsc2.mpg"/></pgc>
  </titles>
 </titleset>
 <titleset>
  <titles>
   <video format="ntsc" aspect="4:3"/>
   <audio lang="de"/>
   <subpicture lang="de"/><subpicture lang="fr"/><subpicture lang="nl"/>
   <pgc><vob file="ntsc3s.mpg"/></pgc>
  </titles>
 </titleset>
</dvdauthor>
XML
author ntsc NTSC

if command -v lsdvd >/dev/null; then
    for disc in dvd1 dvd2 shadok1; do
        lsdvd -a -s -c -v -Oy "$DATA/$disc" >"$OUT/$disc.lsdvd" 2>/dev/null
    done
fi

touch "$OUT/made"
